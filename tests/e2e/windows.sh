# The end-to-end tests' ways to wait, find the program's windows and press keys in them
# (sourced by run_e2e.sh and tests/package/run_package.sh).

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    while [ $SECONDS -le $end ]; do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Windows of the program by caption (an exact match), one id per line.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
count_windows() { windows_named "$1" | wc -l; }

window_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# The window with caption $1 and size $2 (e.g. 452x508), if one is shown.
window_sized() {
    local id
    for id in $(windows_named "$1"); do
        if [ "$(window_size "$id")" = "$2" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

menu_window() { window_sized Wordtumbler 452x508; }
prompt_window() { window_sized Wordtumbler 413x160; }
# The game window: "WORDTUMBLER 1.0", then "SCORE: " and the score. It is 800 x 600, or
# the whole screen when the display runs full screen with the picture scaled.
game_window() {
    xdotool search --onlyvisible --name "^(WORDTUMBLER 1.0|SCORE: -?[0-9]+)\$" 2>/dev/null |
        head -1 | grep .
}
menu_shown() { menu_window >/dev/null; }
prompt_shown() { prompt_window >/dev/null; }
game_shown() { game_window >/dev/null; }
no_game() { ! game_shown; }
help_shown() { [ "$(count_windows "HOW TO PLAY WORDTUMBLER")" -ge 1 ]; }

press_in() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key --delay 60 "$@"
}
