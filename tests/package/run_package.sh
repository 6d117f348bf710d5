#!/bin/bash
# Makes the Debian package of a build, checks what it holds and declares, and plays the
# game it installs, as a player would, in a virtual X server driven with xdotool.
#
#   run_package.sh <build folder> <project version> <fixture folder>
#
# The package is made with cpack into a scratch folder and unpacked with dpkg-deb; the
# game is started through the unpacked launcher. Run as root, the test also installs the
# package with dpkg, plays the game from /usr/bin/wordtumbler as an ordinary user, and
# removes the package again. A wordtumbler package installed before the test is left
# alone, and then that part is skipped.
set -u

build=$1
version=$2
fixtures=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/wt-package.XXXXXX")
# The player may be another user (below), who needs to reach the player's folders here.
chmod 755 "$work"
xvfb_pid=""
game_pid=""
installed_by_test=""
log=""

# dpkg with the arguments after the log file $1, waiting up to a minute while another
# dpkg or apt holds its lock.
dpkg_waiting() {
    local output=$1
    shift
    local end=$((SECONDS + 60))
    while :; do
        dpkg "$@" >"$output" 2>&1 && return 0
        grep -q 'lock' "$output" && [ $SECONDS -le $end ] || return 1
        sleep 2
    done
}
remove_package() { dpkg_waiting "$work/remove.log" -r wordtumbler; }

cleanup() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$installed_by_test" ] && remove_package
    wait 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL [package]: $*" >&2
    if [ -n "$log" ]; then
        echo "--- trace" >&2
        cat "$log/trace.log" >&2
        echo "--- program output" >&2
        cat "$log/stderr.log" "$log/stdout.log" >&2
    fi
    exit 1
}

# ---- The package ----------------------------------------------------------------------

(cd "$build" && timeout 900 cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(find "$work/deb" -maxdepth 1 -name '*.deb')
[ "$(echo "$deb" | grep -c .)" -eq 1 ] || fail "cpack made no single .deb: $deb"
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wordtumbler ] || fail "the package is called '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "the package is in section '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "the package names no maintainer"
[ -n "$(field Description)" ] || fail "the package has no description"

depends=$(field Depends)
echo "Depends: $depends"
# Each entry of Depends on a line of its own, alternatives and versions kept.
depends_lines=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//')
for library in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libfontconfig1; do
    echo "$depends_lines" | grep -q "^$library\( \|$\)" || fail "Depends lacks $library"
done
echo "$depends_lines" | grep -q 'soundfont' || fail "Depends names no soundfont"
for font in fonts-liberation2 fonts-dejavu-core fonts-comic-neue; do
    echo "$depends_lines" | grep -qx "$font" || fail "Depends lacks $font"
done

# Nothing runs when the package is installed or removed: no script touches a home folder.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'preinst|postinst|prerm|postrm')
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"

# What it installs: every path below /usr, the program with its data files in
# /usr/lib/wordtumbler, the launcher, the menu entry, the icons and the metainfo; neither
# the developers' showcase nor anything a run left behind.
contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||')
outside=$(echo "$contents" | grep -v -e '^/$' -e '^/usr$' -e '^/usr/')
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
expected=(/usr/bin/wordtumbler /usr/lib/wordtumbler/wordtumbler
    /usr/lib/wordtumbler/dictionaryout.txt /usr/lib/wordtumbler/dictionaryout-copyright.txt
    /usr/lib/wordtumbler/blueyellow640.bmp "/usr/lib/wordtumbler/q animated.bmp"
    /usr/lib/wordtumbler/rondosflute.mid /usr/lib/wordtumbler/symphony.rmi
    /usr/share/applications/wordtumbler.desktop
    /usr/share/metainfo/io.github.wordtumbler.Wordtumbler.metainfo.xml)
for size in 16 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x$size/apps/wordtumbler.png")
done
for path in "${expected[@]}"; do
    echo "$contents" | grep -qxF "$path" || fail "the package lacks $path"
done
unwanted=$(echo "$contents" | grep -E '/(wordtumbler-showcase|HIGHS\.TXT|testjump\.txt|TEMP\.TXT)$|\.tmp$')
[ -z "$unwanted" ] || fail "the package holds $unwanted"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"

entry="$root/usr/share/applications/wordtumbler.desktop"
grep -qx 'Exec=/usr/bin/wordtumbler' "$entry" || fail "the menu entry does not start /usr/bin/wordtumbler"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the installed menu entry"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
for size in 16 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x$size/apps/wordtumbler.png" |
        grep -q "PNG image data, $size x $size" || fail "no $size-pixel icon"
done

# Waiting, and the windows by caption and size, as the other end-to-end tests have them.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/windows.sh"

# ---- The X server ---------------------------------------------------------------------

numberfile="$work/display"
: >"$numberfile"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
x_ready() {
    [ -s "$numberfile" ] || return 1
    DISPLAY=":$(tr -d '[:space:]' <"$numberfile")"
    export DISPLAY
    xdpyinfo >/dev/null 2>&1
}
wait_for 20 x_ready || fail "the X server did not start: $(cat "$work/xvfb.log")"

# ---- The player -----------------------------------------------------------------------

# Root plays as nobody: a player cannot write the program folder, and a game run as root
# would leave its files there.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# The menu counts as shown once its rows are in the trace.
menu_shown() { menu_window >/dev/null && grep -q '^menu row ' "$log/trace.log" 2>/dev/null; }
program_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# Plays one round through launcher $1 with the player's folders under $2 (home, data,
# configuration, temporary files): the menu, PLAY, a name, a moment of the game, Escape,
# the menu again, and EXIT, after which the program must end by itself. The player's
# data folder holds the fixture's high-score table, whose last places have scores below
# zero: the game's score of 0 enters the table there.
play() {
    local launcher=$1 player=$2
    log="$player/log"
    mkdir -p "$player/home" "$player/data/Wordtumbler" "$player/config" "$player/cache" \
        "$player/tmp" "$log"
    cp "$fixtures/HIGHS.TXT" "$player/data/Wordtumbler/HIGHS.TXT"
    [ "${#as_player[@]}" -eq 0 ] || chown -R nobody:nogroup "$player"
    (cd / && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$player/home" \
        XDG_DATA_HOME="$player/data" XDG_CONFIG_HOME="$player/config" \
        XDG_CACHE_HOME="$player/cache" TMPDIR="$player/tmp" WT_TRACE="$log/trace.log" \
        SDL_AUDIODRIVER=dummy "${as_player[@]}" "$launcher" \
        >"$log/stdout.log" 2>"$log/stderr.log") &
    game_pid=$!
    wait_for 30 menu_shown || fail "$launcher did not open the title menu"
    grep -qx 'menu row 1: 1)  ACE | 90000' "$log/trace.log" ||
        fail "the menu does not show the table in the player's data folder"
    press_in "$(menu_window)" Tab Return
    wait_for 15 prompt_shown || fail "PLAY did not ask the name"
    local prompt
    prompt=$(prompt_window)
    xdotool windowfocus --sync "$prompt" 2>/dev/null
    xdotool type --delay 60 "Packaged"
    sleep 0.3
    press_in "$prompt" Return
    wait_for 20 game_shown || fail "$launcher did not start a game"
    sleep 2
    press_in "$(game_window)" Escape
    wait_for 15 no_game || fail "Escape did not end the game"
    wait_for 15 menu_shown || fail "the menu did not come back after Escape"
    grep -q '^player name: Packaged$' "$log/trace.log" || fail "the name was not taken"
    grep -q '^commit score ' "$log/trace.log" || fail "the game committed no score"
    press_in "$(menu_window)" Tab Tab Return
    wait_for 15 program_ended || fail "EXIT did not end the program"
    wait "$game_pid"
    local status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    grep -q 'ERROR\|Error' "$log/stderr.log" && fail "the game reported an error"
    log=""
}

# The files of the program folder $1, one a line.
folder_files() { (cd "$1" && find . | sort); }

# The round's score went into the table in the player's data folder ($1).
check_player_data() {
    tr -d '\r' <"$1/data/Wordtumbler/HIGHS.TXT" | grep -qx 'Packaged' ||
        fail "the score is not in the player's data folder: $(cat "$1/log/trace.log")"
}

# From the unpacked package, its program folder read-only as it is once installed.
unpacked="$work/unpacked-player"
chmod -R a-w "$root/usr/lib/wordtumbler"
before=$(folder_files "$root/usr/lib/wordtumbler")
play "$root/usr/bin/wordtumbler" "$unpacked"
[ "$(folder_files "$root/usr/lib/wordtumbler")" = "$before" ] ||
    fail "the game wrote into its program folder"
check_player_data "$unpacked"
echo "played from the unpacked package"

# ---- Installed with dpkg --------------------------------------------------------------

if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the package is not installed"
    echo "PASS [package]"
    exit 0
fi
package_present() {
    dpkg-query -W -f='${Status}' wordtumbler 2>/dev/null | grep -q . &&
        ! dpkg-query -W -f='${Status}' wordtumbler 2>/dev/null | grep -q 'not-installed'
}
if package_present; then
    echo "a wordtumbler package is already installed: left alone, not installed again"
    echo "PASS [package]"
    exit 0
fi

installed_by_test=yes
dpkg_waiting "$work/install.log" -i "$deb" || fail "dpkg -i failed: $(cat "$work/install.log")"
[ -x /usr/bin/wordtumbler ] || fail "no /usr/bin/wordtumbler after dpkg -i"

installed_player="$work/installed-player"
before=$(folder_files /usr/lib/wordtumbler)
play /usr/bin/wordtumbler "$installed_player"
[ "$(folder_files /usr/lib/wordtumbler)" = "$before" ] ||
    fail "the game wrote into /usr/lib/wordtumbler"
check_player_data "$installed_player"
echo "played from /usr/bin/wordtumbler"

remove_package || fail "dpkg -r failed: $(cat "$work/remove.log")"
installed_by_test=""
grep -i 'warning' "$work/remove.log" && fail "dpkg -r warned"
[ ! -e /usr/lib/wordtumbler ] || fail "/usr/lib/wordtumbler is still there after dpkg -r"
[ ! -e /usr/bin/wordtumbler ] || fail "/usr/bin/wordtumbler is still there after dpkg -r"
package_present && fail "dpkg still lists the package"
# The player's own files stay.
check_player_data "$installed_player"
echo "PASS [package]"
