#!/bin/bash
# Plays the real program in a virtual X server, as a player would, with xdotool.
#
#   run_e2e.sh <scenario> <program folder> <screenshot folder> <fixture folder>
#
# Each scenario starts its own Xvfb on a free display and the program on a copy of the
# program folder (with the fixture's tiny word list and prepared "HIGHS.TXT"), and checks
# what the player would see: windows by their captions, the menu rows and scores through
# the program's trace file (WT_TRACE), the files the game writes, and screenshots.
set -u

scenario=$1
program_dir=$2
shots=$3
fixtures=$4

mkdir -p "$shots"
work=$(mktemp -d "${TMPDIR:-/tmp}/wt-e2e-$scenario.XXXXXX")
xvfb_pid=""
game_pid=""

cleanup() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL [$scenario]: $*" >&2
    if [ -n "${folder:-}" ]; then
        echo "--- trace" >&2
        cat "$folder/trace.log" >&2
        echo "--- program output" >&2
        cat "$folder/stderr.log" "$folder/stdout.log" >&2
    fi
    echo "--- windows" >&2
    xdotool search --onlyvisible --name "." 2>/dev/null | while read -r id; do
        echo "$id: $(xdotool getwindowname "$id") $(window_size "$id")"
    done >&2
    exit 1
}

# ---- The X server ---------------------------------------------------------------------

start_x() {
    # Xvfb picks a free display itself and writes its number once it is ready, so tests
    # running side by side never race for the same display.
    local numberfile="$work/display"
    : >"$numberfile"
    # The screen is 1024 x 768 unless WT_E2E_SCREEN names another size ("1920x1080").
    # -noreset: a program started again just after the last one ended must not find the
    # server resetting itself (refusing connections) for lack of clients.
    Xvfb -displayfd 3 -screen 0 "${WT_E2E_SCREEN:-1024x768}x24" -nolisten tcp -noreset \
        3>"$numberfile" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local i
    for i in $(seq 1 100); do
        if [ -s "$numberfile" ]; then
            export DISPLAY=":$(tr -d '[:space:]' <"$numberfile")"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    fail "the X server did not start: $(cat "$work/xvfb.log")"
}

# ---- The program ----------------------------------------------------------------------

# A copy of the program folder: the executable, every data file, the fixture's word list
# and high-score file, and a data folder of its own (XDG_DATA_HOME) for the board dump.
make_folder() {
    folder="$work/program"
    mkdir -p "$folder/tmp"
    cp -p "$program_dir"/* "$folder"/ 2>/dev/null
    rm -f "$folder/HIGHS.TXT" "$folder/testjump.txt" "$folder/TEMP.TXT"
    cp "$fixtures/HIGHS.TXT" "$folder/HIGHS.TXT"
    cp "$fixtures/dictionaryout.txt" "$folder/dictionaryout.txt"
    [ -x "$folder/wordtumbler" ] || fail "no program in $program_dir"
}

# Starts the program in the copied folder, or the command given (with the arguments after
# it), from the root folder so that nothing relies on the working folder. Every test has a
# config folder of its own ($work/config): tests running side by side share no settings,
# and a test's settings last from one start of the program to the next.
start_program() {
    local command=${1:-$folder/wordtumbler}
    shift $(($# > 0 ? 1 : 0))
    (cd / && exec env TMPDIR="$folder/tmp" XDG_DATA_HOME="$folder/data" WT_TRACE="$folder/trace.log" \
        XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$command" "$@" \
        >"$folder/stdout.log" 2>"$folder/stderr.log") &
    game_pid=$!
}

program_running() { kill -0 "$game_pid" 2>/dev/null; }

# Finding the program's windows and pressing keys in them.
source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"

shot() { import -window root "$shots/$1.png" 2>/dev/null || xwd -root -silent >"$shots/$1.xwd"; }

# Compares screenshot $1 with its recording in tests/golden/screens/, pixel for pixel;
# with WT_RECORD_GOLDEN set it records the screenshot instead.
golden_screen() {
    local recorded
    recorded="$(cd "$(dirname "${BASH_SOURCE[0]}")/../golden/screens" && pwd)/$1.png"
    if [ -n "${WT_RECORD_GOLDEN:-}" ]; then
        cp "$shots/$1.png" "$recorded"
        return
    fi
    local differing
    differing=$(compare -metric AE "$recorded" "$shots/$1.png" null: 2>&1)
    [ "$differing" = "0" ] || fail "screenshot $1 differs from $recorded: $differing pixels"
}

# The menu's rows as its last load showed them.
menu_rows() { grep '^menu row ' "$folder/trace.log" | tail -9; }

# Opens the menu, presses PLAY (Tab from Help, then Enter), answers the prompt with $1.
play_as() {
    local name=$1
    wait_for 15 menu_shown || fail "the menu did not open"
    press_in "$(menu_window)" Tab Return
    wait_for 10 prompt_shown || fail "PLAY did not ask the name"
    shot "${scenario}-prompt"
    [ "$scenario" = play ] && golden_screen play-prompt
    local prompt
    prompt=$(prompt_window)
    xdotool windowfocus --sync "$prompt" 2>/dev/null
    xdotool type --delay 60 "$name"
    sleep 0.3
    shot "${scenario}-prompt-typed"
    press_in "$prompt" Return
}

# ---- Pictures of the game -------------------------------------------------------------

# The board area of the game window (game pixels x 430 to 800, y 60 to 600) as a picture,
# scaled back to game pixels when the window shows the game larger.
board_picture() {
    local id=$1 out=$2
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    local left=$((X + 430 * WIDTH / 800)) top=$((Y + 60 * HEIGHT / 600))
    local w=$((370 * WIDTH / 800)) h=$((540 * HEIGHT / 600))
    import -window root -crop "${w}x${h}+${left}+${top}" +repage -resize '370x540!' "$out" \
        2>/dev/null
}

# "left top width height" of what differs between two board pictures, or nothing.
changed_box() {
    convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 12% \
        -trim -format '%X %Y %w %h' info: 2>/dev/null | tr -d '+'
}

# The left edge of the lowest ball on the board (the oldest one still moving is the one
# the keys steer), in board picture pixels; nothing when the board is empty.
lowest_ball_left() {
    local box
    box=$(changed_box "$1" "$2")
    [ -n "$box" ] || return 0
    local top height
    read -r _ top _ height <<<"$box"
    convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 12% \
        -crop "370x30+0+$((top + height - 30))" +repage -trim -format '%X' info: 2>/dev/null |
        tr -d '+'
}

# Waits up to 20 s until the lowest ball in game window $1 stands $2 or more pixels into
# the board area; its left edge is then in ball_left, its picture in $work/ball.png. The
# board as it was a second into the game is $work/empty.png.
wait_for_ball() {
    local end=$((SECONDS + 20))
    ball_left=""
    while [ $SECONDS -le $end ]; do
        board_picture "$1" "$work/ball.png"
        ball_left=$(lowest_ball_left "$work/empty.png" "$work/ball.png")
        [ -n "$ball_left" ] && [ "$ball_left" -ge "$2" ] && return 0
        ball_left=""
        sleep 0.1
    done
    return 1
}

# ---- Scenarios ------------------------------------------------------------------------

scenario_menu() {
    make_folder
    start_program
    wait_for 15 menu_shown || fail "the menu did not open"
    sleep 0.5
    shot menu
    golden_screen menu
    local expected actual
    expected=$(printf '%s\n' \
        'menu row 1: 1)  ACE | 90000' 'menu row 2: 2)  BEA | 80000' \
        'menu row 3: 3)  CAL | 70000' 'menu row 4: 4)  DOT | 60000' \
        'menu row 5: 5)  EVE | 0' 'menu row 6: 6)  FAY | 0' 'menu row 7: 7)  GUS | 0' \
        'menu row 8: 8)  HAL | -5' 'menu row 9: 9)  IVY | -7')
    actual=$(menu_rows)
    [ "$actual" = "$expected" ] || fail "menu rows: got
$actual"

    # Help holds the focus: Enter opens the help window; a second press opens no other.
    press_in "$(menu_window)" Return
    wait_for 10 help_shown || fail "Enter on the new menu did not open help"
    sleep 0.5
    shot help
    golden_screen help
    press_in "$(menu_window)" Return
    sleep 1
    [ "$(count_windows "HOW TO PLAY WORDTUMBLER")" -eq 1 ] || fail "a second help window opened"
    prompt_shown && fail "Enter on the new menu started PLAY"

    # EXIT (Tab twice from Help) closes the menu; the help window keeps the program going.
    press_in "$(menu_window)" Tab Tab Return
    wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Wordtumbler\$' >/dev/null" ||
        fail "EXIT did not close the menu"
    sleep 1
    program_running || fail "the program ended although the help window is open"
    help_shown || fail "EXIT closed the help window"
}

scenario_exit() {
    make_folder
    start_program
    wait_for 15 menu_shown || fail "the menu did not open"
    press_in "$(menu_window)" Tab Tab Return
    wait_for 10 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "EXIT did not end the program"
    wait "$game_pid"
    local status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

scenario_play() {
    make_folder
    start_program
    play_as "Ann Player"
    wait_for 20 game_shown || fail "the game window did not appear"
    local game
    game=$(game_window)
    menu_shown && fail "the menu stayed open during the game"
    # The picture a second into the game: the first ball is still on the entry lane, left
    # of the board area.
    sleep 1
    board_picture "$game" "$work/empty.png"

    # Balls come: the first one rolls into the board area (column 0 starts 40 pixels in).
    wait_for_ball "$game" 40 || fail "no ball came into the board"
    shot play-game
    # Once the lowest ball has come to its column (3, where balls fall when left alone),
    # steer it two columns left.
    wait_for_ball "$game" 150 || fail "no ball came to column 3"
    local before=$ball_left after
    cp "$work/ball.png" "$work/before.png"
    # Each press sets a request that the next frame carries out; presses between two
    # frames count once, so they are spaced.
    press_in "$game" Left
    sleep 0.3
    press_in "$game" Left
    sleep 0.3
    board_picture "$game" "$work/after.png"
    after=$(lowest_ball_left "$work/empty.png" "$work/after.png")
    cp "$work/before.png" "$shots/play-board-before.png"
    cp "$work/after.png" "$shots/play-board-after.png"
    [ -n "$after" ] || fail "the ball left the board area"
    local moved=$((before - after))
    # At least one column (40 pixels) to the left, at most two.
    [ "$moved" -ge 30 ] && [ "$moved" -le 90 ] ||
        fail "Left did not steer the lowest ball: at $before, then $after"
    shot play-steered

    press_in "$game" Escape
    wait_for 15 no_game || fail "Escape did not end the game"
    wait_for 15 menu_shown || fail "the menu did not come back after Escape"
    local dump="$folder/data/Wordtumbler/TEMP.TXT"
    [ -f "$dump" ] || fail "Escape wrote no TEMP.TXT in the player's data folder"
    [ "$(wc -l <"$dump")" -eq 14 ] || fail "TEMP.TXT does not have 14 lines"
    [ -e "$folder/tmp/TEMP.TXT" ] && fail "the board dump went to the shared temporary folder"
    grep -q '^player name: Ann Player$' "$folder/trace.log" || fail "the name was not taken"
}

scenario_gameover() {
    make_folder
    : >"$folder/dictionaryout.txt"  # no word can ever score
    start_program
    play_as "Idle"
    wait_for 20 game_shown || fail "the game window did not appear"
    local started=$SECONDS
    # Left alone, the board fills up to the entry row; GAME OVER falls in, and five
    # seconds later the game ends by itself. Keep the last pictures for the record.
    local i=0
    while game_shown && [ $((SECONDS - started)) -le 200 ]; do
        i=$((i + 1))
        import -window root "$work/over-$((i % 8)).png" 2>/dev/null
        sleep 1
    done
    # Balls come every 2.8 s and about fifty fill the four left columns up to the entry
    # row; GAME OVER then shows for 5 s: some 140 s in all.
    game_shown && fail "the game did not end by itself within 200 seconds"
    local took=$((SECONDS - started))
    # GAME OVER shows for five seconds before the end: the last picture but one.
    cp "$work/over-$(((i - 1 + 8) % 8)).png" "$shots/gameover.png" 2>/dev/null
    wait_for 15 menu_shown || fail "the menu did not come back after GAME OVER"
    echo "game over ended the game after $took s"
    [ "$took" -ge 60 ] || fail "the game ended too early ($took s)"
    grep -q '^commit score 0 ' "$folder/trace.log" || fail "no score committed"
    # 0 points beat the -5 of place 8 (and only that): the name goes in there.
    [ "$(sed -n 15p "$folder/HIGHS.TXT" | tr -d '\r')" = "Idle" ] ||
        fail "a game of 0 points did not take place 8 from -5"
    [ "$(sed -n 17p "$folder/HIGHS.TXT" | tr -d '\r')" = "HAL" ] || fail "HAL did not move down"
}

scenario_score() {
    make_folder
    # Every three-letter string is a word: three balls stacked in a column score.
    printf '%s\r\n' {A..Z}{A..Z}{A..Z} >"$folder/dictionaryout.txt"
    start_program
    play_as "Fifth Place"
    wait_for 20 game_shown || fail "the game window did not appear"
    local game
    game=$(game_window)
    # Wait for a score: the caption shows it.
    local end=$((SECONDS + 60)) scored=""
    while [ $SECONDS -le $end ]; do
        scored=$(xdotool getwindowname "$game" 2>/dev/null | grep -E 'SCORE: [1-9]')
        [ -n "$scored" ] && break
        sleep 0.5
    done
    [ -n "$scored" ] || fail "no word scored within 60 seconds"
    shot score-game
    press_in "$game" Escape
    wait_for 15 menu_shown || fail "the menu did not come back"
    sleep 0.5
    shot score-menu
    grep -q 'table changed' "$folder/trace.log" || fail "the score did not enter the table"
    local line9 line11
    line9=$(sed -n 9p "$folder/HIGHS.TXT" | tr -d '\r')
    line11=$(sed -n 11p "$folder/HIGHS.TXT" | tr -d '\r')
    [ "$line9" = "Fifth Place" ] || fail "place 5 of HIGHS.TXT is '$line9'"
    [ "$line11" = "EVE" ] || fail "the fifth place before the game did not move down: '$line11'"
    [ "$(wc -l <"$folder/HIGHS.TXT")" -eq 20 ] || fail "HIGHS.TXT is not 20 lines"
    menu_rows | grep -q '^menu row 5: 5)  Fifth Place | [1-9][0-9]*$' ||
        fail "the menu does not show the new fifth place"
}

scenario_nomusic() {
    make_folder
    rm -f "$folder/rondosflute.mid"
    start_program
    play_as "Deaf"
    # The message box: the program traces each one it shows; its window (captioned
    # "Wordtumbler", the menu being closed during a game) is then closed with Enter.
    # Where no window can be opened the text goes to the error stream instead.
    local end=$((SECONDS + 20)) seen=""
    while [ $SECONDS -le $end ]; do
        if grep -q 'Error loading music file rondosflute' "$folder/stderr.log"; then
            seen=stream
            break
        fi
        if grep -qx 'message: Error loading music file rondosflute' "$folder/trace.log"; then
            local id
            id=$(xdotool search --onlyvisible --name '^Wordtumbler$' 2>/dev/null | head -1)
            if [ -n "$id" ]; then
                shot nomusic-message
                press_in "$id" Return
                seen=box
                break
            fi
        fi
        sleep 0.3
    done
    [ -n "$seen" ] || fail "no message about the missing music file"
    wait_for 15 menu_shown || fail "the menu did not come back"
    [ "$(grep -c 'Error loading music file' "$folder/stderr.log")" -le 1 ] ||
        fail "the message was shown more than once"
    program_running || fail "the program ended"
}

# Installs the build (program_dir is the build folder here) the way a user installs to
# ~/.local, starts it through the launcher and plays: the installed program finds its
# data and its high-score file in its own folder.
scenario_installed() {
    local prefix="$work/prefix"
    cmake --install "$program_dir" --prefix "$prefix" >"$work/install.log" 2>&1 ||
        fail "cmake --install failed: $(cat "$work/install.log")"
    folder="$prefix/lib/wordtumbler"
    mkdir -p "$folder/tmp"
    cp "$fixtures/HIGHS.TXT" "$folder/HIGHS.TXT"
    local entry="$prefix/share/applications/wordtumbler.desktop"
    grep -qx "Exec=$prefix/bin/wordtumbler" "$entry" || fail "the menu entry does not start the launcher"
    grep -qx "Icon=wordtumbler" "$entry" || fail "the menu entry names no icon"
    local size
    for size in 16 32; do
        file "$prefix/share/icons/hicolor/${size}x$size/apps/wordtumbler.png" |
            grep -q "PNG image data, $size x $size" || fail "no $size-pixel icon"
    done
    start_program "$prefix/bin/wordtumbler"
    wait_for 15 menu_shown || fail "the installed program did not open its menu"
    menu_rows | head -1 | grep -qx 'menu row 1: 1)  ACE | 90000' ||
        fail "the installed program did not read its HIGHS.TXT"
    play_as "Installed"
    wait_for 20 game_shown || fail "the installed program did not start a game"
    sleep 2
    press_in "$(game_window)" Escape
    wait_for 15 menu_shown || fail "the menu did not come back"
    grep -q 'ERROR\|Error' "$folder/stderr.log" && fail "the game reported an error"
    [ -f "$folder/data/Wordtumbler/TEMP.TXT" ] || fail "no board dump"
}

# ---- Window or full screen, going away, the music settings, help beside the menu -------

settings_file() { echo "$work/config/wordtumbler/settings.txt"; }

# The X screen's size, such as 1024x768.
screen_size() { xdpyinfo | awk '/dimensions:/ {print $2; exit}'; }

# Where window $1 stands: "WIDTH HEIGHT X Y".
window_box() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "$WIDTH $HEIGHT $X $Y"
}

# Whether window $1 is $2 large (such as 800x600).
sized() { [ "$(window_box "$1" | awk '{print $1 "x" $2}')" = "$2" ]; }

# Whether the panel has shown $1 ("PAUSED", or "running" again after a pause) $2 times.
panel_shown() { [ "$(grep -cx "panel: $1" "$folder/trace.log")" -eq "$2" ]; }

# Starts the program with the arguments given and plays; the game window's id is then in
# game.
open_game() {
    local name=$1
    shift
    start_program "$folder/wordtumbler" "$@"
    play_as "$name"
    wait_for 20 game_shown || fail "the game window did not appear"
    game=$(game_window)
}

# Ends the game with Escape and the program with EXIT on the menu that comes back.
end_program() {
    press_in "$game" Escape
    wait_for 15 menu_shown || fail "the menu did not come back after Escape"
    exit_program
}

# Presses EXIT on the menu (Tab twice from Help) and waits for the program to end.
exit_program() {
    press_in "$(menu_window)" Tab Tab Return
    wait_for 10 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "EXIT did not end the program"
    wait "$game_pid"
    game_pid=""
}

# F11 switches a game between full screen and a window of the picture's size (800 x 600
# fits the screen), and never pauses it; the choice holds after a restart, while
# --fullscreen and --window choose for one run only.
scenario_windowmode() {
    make_folder
    local screen
    screen=$(screen_size)
    open_game "Switch"
    wait_for 10 sized "$game" "$screen" || fail "the game did not start full screen"
    local expected
    for expected in 800x600 "$screen" 800x600; do
        press_in "$game" F11
        wait_for 10 sized "$game" "$expected" ||
            fail "F11 gave $(window_box "$game"), not $expected"
        shot "windowmode-$expected"
    done
    sleep 1
    panel_shown PAUSED 0 || fail "F11 paused the game"
    grep -qx 'fullscreen=false' "$(settings_file)" || fail "the window was not saved"
    end_program

    # Each start: its arguments, the size its game starts at, and the size F11 then gives
    # (none: F11 is not pressed).
    local run arguments switched
    for run in "|800x600|" "--fullscreen|$screen|" "|800x600|$screen" "--window|800x600|" \
        "|$screen|"; do
        IFS='|' read -r arguments expected switched <<<"$run"
        # shellcheck disable=SC2086
        open_game "Again" $arguments
        wait_for 10 sized "$game" "$expected" ||
            fail "started with '$arguments': $(window_box "$game"), not $expected"
        if [ -n "$switched" ]; then
            press_in "$game" F11
            wait_for 10 sized "$game" "$switched" || fail "F11 gave $(window_box "$game")"
        fi
        end_program
    done
}

# A running game pauses as a pause key pauses it when the player goes away (another window
# takes the focus, or the game window is hidden), and any key resumes it; F11 while
# paused leaves it paused.
scenario_away() {
    make_folder
    open_game "Away"
    xdotool windowfocus --sync "$game"
    sleep 1
    panel_shown PAUSED 0 || fail "the game paused by itself"
    local times=0 way
    for way in focus hide; do
        times=$((times + 1))
        case $way in
            focus)
                xmessage -name wt-elsewhere "Somewhere else" &
                local other_pid=$!
                wait_for 10 bash -c "xdotool search --onlyvisible --classname '^wt-elsewhere\$'" \
                    >/dev/null || fail "no other window opened"
                xdotool windowfocus --sync "$(xdotool search --onlyvisible --classname \
                    '^wt-elsewhere$' | head -1)"
                ;;
            hide) xdotool windowunmap --sync "$game" ;;
        esac
        wait_for 10 panel_shown PAUSED $times || fail "going away ($way) did not pause the game"
        shot "away-$way"
        if [ $way = focus ]; then
            press_in "$game" F11
            wait_for 10 sized "$game" 800x600 || fail "F11 did not switch while paused"
            sleep 1
            panel_shown running 0 || fail "F11 resumed the paused game"
            kill "$other_pid" 2>/dev/null
        else
            xdotool windowmap --sync "$game"
        fi
        press_in "$game" Left
        wait_for 10 panel_shown running $times || fail "a key did not resume the game ($way)"
    done
    end_program
}

# With the music off no track is loaded, so missing music files are no reason to stop a
# game. --no-music turns it off for one run; MUSIC on the menu turns it off for good.
scenario_musicoff() {
    make_folder
    rm -f "$folder"/*.mid "$folder"/*.rmi
    local games=0 run
    for run in --no-music menu restart; do
        case $run in
            --no-music) open_game "Quiet" --no-music ;;
            menu)
                # MUSIC comes after EXIT (Tab three times from Help); Shift+Tab goes back
                # to EXIT.
                start_program
                wait_for 15 menu_shown || fail "the menu did not open"
                press_in "$(menu_window)" Tab Tab Tab Return
                wait_for 5 grep -qx 'music=off' "$(settings_file)" ||
                    fail "MUSIC did not save the music off"
                shot musicoff-menu
                press_in "$(menu_window)" shift+Tab Return
                wait_for 10 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "EXIT did not end it"
                game_pid=""
                continue
                ;;
            restart) open_game "Still quiet" ;;
        esac
        games=$((games + 1))
        wait_for 10 grep -q '^first frame ' "$folder/trace.log" || fail "the game did not run"
        [ "$(grep -cx 'music off' "$folder/trace.log")" -eq $games ] ||
            fail "the music was not off ($run)"
        grep -q '^music on' "$folder/trace.log" && fail "music was loaded ($run)"
        grep -q 'Error loading music' "$folder/trace.log" "$folder/stderr.log" &&
            fail "a missing music file stopped the game ($run)"
        end_program
        if [ $run = --no-music ]; then
            [ -e "$(settings_file)" ] && fail "--no-music was saved"
        fi
    done
}

# Where the screen is wide enough for both, help opens beside the menu, the pair centred
# together; the two do not overlap.
scenario_helpbeside() {
    make_folder
    start_program
    wait_for 15 menu_shown || fail "the menu did not open"
    press_in "$(menu_window)" Return
    wait_for 10 help_shown || fail "Enter on the new menu did not open help"
    sleep 0.5
    shot "helpbeside-$(screen_size)"
    local menu_w menu_h menu_x menu_y help_w help_h help_x help_y screen_w
    read -r menu_w menu_h menu_x menu_y <<<"$(window_box "$(menu_window)")"
    read -r help_w help_h help_x help_y <<<"$(window_box \
        "$(windows_named "HOW TO PLAY WORDTUMBLER" | head -1)")"
    screen_w=$(screen_size | cut -dx -f1)
    [ $((menu_x + menu_w)) -lt "$help_x" ] ||
        fail "help at $help_x overlaps the menu at $menu_x (width $menu_w)"
    [ "$menu_y" -eq "$help_y" ] || fail "the tops are not level: $menu_y and $help_y"
    local left_margin=$menu_x right_margin=$((screen_w - help_x - help_w))
    [ $((left_margin - right_margin)) -le 1 ] && [ $((right_margin - left_margin)) -le 1 ] ||
        fail "the pair is not centred: $left_margin pixels left of it, $right_margin right"
}

# ---- The picture on the screen is the picture of the frame ----------------------------

# Where the game's picture stands in window $1: "WIDTH HEIGHT LEFT TOP", the largest
# 4:3 rectangle centred in it (black bars fill the rest).
picture_box() {
    local w h x y pw ph
    read -r w h x y <<<"$(window_box "$1")"
    pw=$w
    ph=$((w * 3 / 4))
    if [ "$ph" -gt "$h" ]; then
        ph=$h
        pw=$((h * 4 / 3))
    fi
    echo "$pw $ph $((x + (w - pw) / 2)) $((y + (h - ph) / 2))"
}

# How far picture $1 is from picture $2 (both 800 x 600): the mean absolute difference
# over the whole picture, then the largest mean over its 10 x 10-pixel blocks, both on a
# grey scale from 0 to 1.
picture_difference() {
    convert "$1" "$2" -alpha off -compose difference -composite -colorspace gray \
        -scale '80x60!' -format '%[fx:mean] %[fx:maxima]' info: 2>/dev/null
}

# Limits for the picture on the screen, scaled up by the game and back down by the test,
# against the frame's own. Good frames (Xvfb at 1280x1024 and 1920x1080, the game's own
# scaler and the SDL renderer alike) differ by 0.0041 to 0.0048 over the whole picture and
# by 0.058 to 0.061 in the worst block (the edges of the panel's text). Faults found by
# hand: a 40 x 40 square of other pixels gives a worst block of 0.37, balls as they stood
# half a minute earlier 0.48 to 0.54, the lower half of a ball shifted 2 pixels 0.12 to
# 0.20 (4 pixels: 0.28 to 0.35), the whole picture shifted one pixel 0.0095 over the
# whole and 0.26 in the worst block.
kWholeLimit=0.008
kBlockLimit=0.1

# Whether the differences "$1" (as picture_difference prints them) are within the limits.
within_limits() {
    awk -v whole="$kWholeLimit" -v block="$kBlockLimit" \
        '{ exit !($1 != "" && $1 <= whole && $2 <= block) }' <<<"$1"
}

# The largest grey value in the parts of screenshot $1 that window $2 shows outside its
# picture, two pixels away from the picture's edge (where scaling may blend): 0 when the
# bars are black, nothing when there are no bars.
bars_maximum() {
    local w h x y pw ph px py
    read -r w h x y <<<"$(window_box "$2")"
    read -r pw ph px py <<<"$(picture_box "$2")"
    local bars=() m=2
    local above=$((py - y)) below=$((y + h - py - ph)) left=$((px - x)) right=$((x + w - px - pw))
    [ $above -gt $m ] && bars+=("${w}x$((above - m))+$x+$y")
    [ $below -gt $m ] && bars+=("${w}x$((below - m))+$x+$((py + ph + m))")
    [ $left -gt $m ] && bars+=("$((left - m))x$h+$x+$y")
    [ $right -gt $m ] && bars+=("$((right - m))x$h+$((px + pw + m))+$y")
    local bar worst=0 value
    for bar in "${bars[@]}"; do
        value=$(convert "$1" -crop "$bar" +repage -colorspace gray -format '%[fx:maxima]' \
            info: 2>/dev/null)
        worst=$(awk -v a="$worst" -v b="$value" 'BEGIN { print (b > a ? b : a) }')
    done
    [ ${#bars[@]} -gt 0 ] && echo "$worst"
}

# Pauses the running game with p ($1 = PAUSED), or resumes the paused one ($1 = running).
toggle_pause() {
    local times
    times=$(($(grep -cx "panel: $1" "$folder/trace.log") + 1))
    press_in "$game" p
    wait_for 10 panel_shown "$1" "$times" || fail "p did not show '$1'"
}

# Checkpoint $1: the picture the screen shows is the frame's picture, scaled into the
# window, with black bars around it. The game is paused first (unless $2 is "paused":
# it is paused already) so that the two can be taken one after the other, and runs
# again afterwards when the check paused it. The program saves the frame's picture (its
# back buffer) on SIGUSR1 and traces "frame dumped".
check_frame() {
    local name="frames-$frames_run-$1" paused=${2:-}
    [ "$paused" = paused ] || toggle_pause PAUSED
    sleep 0.3
    local times
    times=$(($(grep -cx 'frame dumped' "$folder/trace.log") + 1))
    kill -USR1 "$game_pid"
    wait_for 10 bash -c "[ \$(grep -cx 'frame dumped' '$folder/trace.log') -ge $times ]" ||
        fail "$1: no frame dumped"
    shot "$name"
    convert "$folder/frame.bmp" -alpha off "$shots/$name-frame.png" 2>/dev/null ||
        fail "$1: the frame dump is no picture"
    [ "$(identify -format '%wx%h' "$shots/$name-frame.png")" = 800x600 ] ||
        fail "$1: the frame dump is not 800 x 600"
    local pw ph px py
    read -r pw ph px py <<<"$(picture_box "$game")"
    convert "$shots/$name.png" -crop "${pw}x$ph+$px+$py" +repage -resize '800x600!' \
        "$shots/$name-screen.png" 2>/dev/null
    local difference bars
    difference=$(picture_difference "$shots/$name-screen.png" "$shots/$name-frame.png")
    bars=$(bars_maximum "$shots/$name.png" "$game")
    echo "$1: difference (whole, worst block) $difference; bars ${bars:-none}"
    within_limits "$difference" ||
        fail "$1: the screen differs from the frame by $difference" \
            "(limits $kWholeLimit $kBlockLimit)"
    [ -z "$bars" ] || [ "$bars" = 0 ] || fail "$1: the bars are not black ($bars)"
    [ "$paused" = paused ] || toggle_pause running
}

# Opens a window over the middle of the game's picture and closes it again; $1 names
# the screenshot of the covered game.
cover_game() {
    local w h x y
    read -r w h x y <<<"$(window_box "$game")"
    xmessage -name wt-cover -geometry "$((w / 2))x$((h / 2))+$((x + w / 4))+$((y + h / 4))" \
        "Covering the game" &
    local cover_pid=$!
    wait_for 10 bash -c "xdotool search --onlyvisible --classname '^wt-cover\$'" >/dev/null ||
        fail "no window came over the game"
    sleep 0.5
    shot "frames-$frames_run-$1"
    kill "$cover_pid"
    wait "$cover_pid" 2>/dev/null
    wait_for 10 bash -c "! xdotool search --onlyvisible --classname '^wt-cover\$'" ||
        fail "the covering window did not close"
    sleep 0.5
}

# The picture on the screen against the frame's, full screen, by the way of showing it
# that WT_E2E_RENDERER names (hardware or software; the program chooses without it):
# after a start, with balls moving and landing, after the window was hidden and shown
# again, after another window covered it, paused and running, and at GAME OVER.
scenario_frames() {
    make_folder
    frames_run="$(screen_size)${WT_E2E_RENDERER:+-$WT_E2E_RENDERER}"
    local arguments=()
    [ -n "${WT_E2E_RENDERER:-}" ] && arguments=(--renderer="$WT_E2E_RENDERER")
    WT_FRAME_DUMP="$folder/frame.bmp" open_game "Frames" "${arguments[@]}"
    wait_for 10 sized "$game" "$(screen_size)" || fail "the game did not start full screen"
    if [ -n "${WT_E2E_RENDERER:-}" ]; then
        wait_for 10 grep -qx "display path: $WT_E2E_RENDERER" "$folder/trace.log" ||
            fail "the display did not take the $WT_E2E_RENDERER path"
    fi
    sleep 3
    check_frame start
    # The comparison sees a fault: a ball-sized square of other pixels on the frame.
    convert "$shots/frames-$frames_run-start-frame.png" -fill '#c08040' \
        -draw 'rectangle 600,300 639,339' "$work/fault.png"
    within_limits "$(picture_difference "$shots/frames-$frames_run-start-screen.png" \
        "$work/fault.png")" && fail "the comparison did not see a 40 x 40 square"

    # Balls move and land: steered, dropped and left alone.
    local key
    for key in Left Down Right Down Left Left Down Right; do
        press_in "$game" "$key"
        sleep 2.5
    done
    sleep 3
    check_frame moving

    # Hidden and shown again: the game pauses as the player is away, and the screen
    # shows the whole picture again.
    local times
    times=$(($(grep -cx 'panel: PAUSED' "$folder/trace.log") + 1))
    xdotool windowunmap --sync "$game"
    wait_for 10 panel_shown PAUSED "$times" || fail "hiding the window did not pause the game"
    xdotool windowmap --sync "$game"
    sleep 0.5
    check_frame shown-again paused

    # Covered by another window while paused: nothing changes in the game, yet the screen
    # mends what the other window covered. Then covered while the balls move.
    cover_game covered-paused
    check_frame uncovered-paused paused
    toggle_pause running
    sleep 2
    cover_game covered
    check_frame uncovered

    # GAME OVER: with no words, balls dropped at once fill column 0 up to the entry row.
    # The program traces the moment it begins.
    press_in "$game" Escape
    wait_for 15 menu_shown || fail "the menu did not come back after Escape"
    : >"$folder/dictionaryout.txt"
    play_as "Over"
    wait_for 20 game_shown || fail "the second game window did not appear"
    game=$(game_window)
    local end=$((SECONDS + 150))
    while ! grep -qx 'GAME OVER' "$folder/trace.log" && [ $SECONDS -le $end ] && game_shown; do
        press_in "$game" Down
        sleep 0.3
    done
    grep -qx 'GAME OVER' "$folder/trace.log" || fail "GAME OVER did not come within 150 seconds"
    echo "GAME OVER came after $((SECONDS + 150 - end)) s"
    # It shows for five seconds, paused or not: time enough for one check.
    check_frame gameover
    wait_for 15 no_game || fail "the game did not end by itself after GAME OVER"
    wait_for 15 menu_shown || fail "the menu did not come back after GAME OVER"
    grep -q '^commit score 0' "$folder/trace.log" || fail "GAME OVER committed no score"
}

start_x
# Another script's scenarios run on the helpers above (tests/e2e/run_signals.sh).
[ -n "${WT_E2E_HELPERS_ONLY:-}" ] && return 0
case "$scenario" in
    menu) scenario_menu ;;
    exit) scenario_exit ;;
    play) scenario_play ;;
    gameover) scenario_gameover ;;
    score) scenario_score ;;
    nomusic) scenario_nomusic ;;
    installed) scenario_installed ;;
    windowmode) scenario_windowmode ;;
    away) scenario_away ;;
    musicoff) scenario_musicoff ;;
    helpbeside) scenario_helpbeside ;;
    frames) scenario_frames ;;
    *) fail "unknown scenario" ;;
esac
echo "PASS [$scenario]"
