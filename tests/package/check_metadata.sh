#!/bin/bash
# Checks the desktop integration files as they stand in the source tree.
#
#   check_metadata.sh metainfo <data folder> <project version>
#       the AppStream metainfo passes appstreamcli (without the network), is named after
#       its id, starts the menu entry, shows the menu entry's icon and lists the
#       project's version among its releases
#   check_metadata.sh desktop <data folder>
#       the menu entry passes desktop-file-validate
set -u

mode=$1
data=$2

fail() {
    echo "FAIL [$mode]: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is missing: install the Debian package $2 (scripts/setup.sh test does)"
}

entry="$data/wordtumbler.desktop"
[ -f "$entry" ] || fail "no menu entry $entry"

case "$mode" in
    metainfo)
        version=$3
        need appstreamcli appstream
        shopt -s nullglob
        files=("$data"/*.metainfo.xml)
        [ "${#files[@]}" -eq 1 ] || fail "expected one metainfo file in $data, found ${#files[@]}"
        metainfo=${files[0]}
        appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"
        # The few facts the validator cannot see: how the file ties to the others.
        value() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo" | head -1; }
        id=$(value id)
        [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] ||
            fail "$(basename "$metainfo") is not named after its id $id"
        [ "$(value launchable)" = "$(basename "$entry")" ] ||
            fail "the metainfo launches '$(value launchable)', not $(basename "$entry")"
        [ "$(value icon)" = "$(sed -n 's/^Icon=//p' "$entry")" ] ||
            fail "the metainfo icon '$(value icon)' is not the menu entry's icon"
        [ "$(value binary)" = "$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")" ] ||
            fail "the metainfo names the program '$(value binary)', the menu entry another"
        grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
            fail "no release $version with a date in $metainfo"
        ;;
    desktop)
        need desktop-file-validate desktop-file-utils
        output=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $output"
        # Hints are not failures to the tool, but a clean entry gives none.
        [ -z "$output" ] || fail "desktop-file-validate: $output"
        ;;
    *)
        fail "unknown check"
        ;;
esac
echo "PASS [$mode]"
