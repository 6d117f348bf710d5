#!/bin/sh
# Regenerates the game's word list from Debian's scowl package.
#
#   tools/wordlist/make_wordlist.sh [SCOWL_DIR] [OUTPUT]
#
# SCOWL_DIR defaults to /usr/share/dict/scowl (apt-get install scowl), OUTPUT to
# data/dictionaryout.txt beside this script's repository. The result is committed, so
# the build never needs scowl; run this again only to change the list.
#
# What goes in: the English, American and British word lists up to size 70 (common and
# less common words, no rare or archaic ones), only entries made of the letters a-z, of
# 3 to 7 letters. The letters-only rule keeps out proper names (capitalised), the
# possessives and contractions (apostrophes) and anything accented; the abbreviation,
# contraction and proper-name lists are not read at all. Players see the board in
# upper case, so the list is sorted bytewise (C locale), which is the order the game
# searches in. One word per line, LF line ends, no duplicates.
set -eu

scowl_dir=${1:-/usr/share/dict/scowl}
here=$(cd "$(dirname "$0")" && pwd)
output=${2:-$here/../../data/dictionaryout.txt}
max_entries=60000

if [ ! -d "$scowl_dir" ]; then
    echo "make_wordlist.sh: no scowl word lists in $scowl_dir (apt-get install scowl)" >&2
    exit 1
fi

files=""
for variety in english american british; do
    for size in 10 20 35 40 50 55 60 70; do
        f="$scowl_dir/$variety-words.$size"
        if [ -f "$f" ]; then
            files="$files $f"
        fi
    done
done
if [ -z "$files" ]; then
    echo "make_wordlist.sh: $scowl_dir holds none of the expected *-words.NN lists" >&2
    exit 1
fi

tmp="$output.tmp.$$"
trap 'rm -f "$tmp"' EXIT
# shellcheck disable=SC2086 # $files is a list of paths without blanks
cat $files | LC_ALL=C grep -E '^[a-z]{3,7}$' | LC_ALL=C sort -u > "$tmp"

count=$(wc -l < "$tmp")
if [ "$count" -gt "$max_entries" ]; then
    echo "make_wordlist.sh: $count words, more than the game reads ($max_entries)" >&2
    exit 1
fi
for word in cat dogs quiz words letter jukebox; do
    if ! grep -qx "$word" "$tmp"; then
        echo "make_wordlist.sh: the common word '$word' is missing" >&2
        exit 1
    fi
done

mv "$tmp" "$output"
trap - EXIT
echo "make_wordlist.sh: $count words written to $output"
