#!/usr/bin/env bash
# Measures the real game under a virtual X server (Linux only: Xvfb, xdotool and /proc):
#   - memory: the title menu's resident size, before PLAY;
#   - start-up: from confirming the player's name to the first frame on screen (word
#     list, music, display), read from the program's diagnostic trace;
#   - processor use while a game is watched with no key pressed, as a fraction of one
#     core: the whole process (music synthesis included), thread by thread, and the X
#     server's own (it receives every picture the game sends);
#   - the game's resident size at the end of the watch, and its peak;
#   - how late its frames ran (the trace's summary when the game ends).
#
# Usage: tools/measure/measure-game.sh [options] [PROGRAM]
#   PROGRAM           the built game (default: build/program/wordtumbler)
#   --seconds N       how long to watch (default: 30)
#   --screen WxH      the virtual screen (default: 1280x1024); the game runs full screen
#   --state STATE     idle: a game left alone (default); paused: paused at once;
#                     full: a game left alone until a few seconds before GAME OVER, with
#                     no word to make (watched from 100 s in, when about forty balls
#                     stand on the board)
#   --args "..."      the program's own arguments, such as --renderer=hardware
# Environment: SDL_AUDIODRIVER (default: dummy), WT_MEASURE_SHOT (a PNG path: a
# screenshot at the end of the watch).
set -euo pipefail

seconds=30
screen=1280x1024
state=idle
arguments=""
program=""
while (($# > 0)); do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --screen) screen=$2; shift 2 ;;
        --state) state=$2; shift 2 ;;
        --args) arguments=$2; shift 2 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) program=$1; shift ;;
    esac
done
program=$(realpath "${program:-build/program/wordtumbler}")
case $state in idle | paused | full) ;; *) echo "unknown state $state" >&2; exit 2 ;; esac
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trace="$work/trace.txt"
xvfb_pid=""
game_pid=""

cleanup() {
    [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

now_ms() { date +%s%3N; }

# Waits up to $2 seconds for a line matching $1 in the trace.
wait_for_trace() {
    local pattern=$1 deadline=$(($(date +%s) + $2))
    until grep -q "$pattern" "$trace" 2>/dev/null; do
        if (($(date +%s) > deadline)) || ! kill -0 "$game_pid" 2>/dev/null; then
            echo "gave up waiting for '$pattern'" >&2
            [[ -n "${WT_MEASURE_SHOT:-}" ]] && import -window root "$WT_MEASURE_SHOT"
            return 1
        fi
        sleep 0.01
    done
}

# Waits for a window whose name matches $1 and prints its id.
wait_for_window() {
    local id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.05
    done
    echo "no window named '$1'" >&2
    return 1
}

# utime + stime in clock ticks, from a /proc stat file.
cpu_ticks() { awk '{ print $14 + $15 }' "$1"; }
# A /proc status field in MB, such as VmRSS.
status_mb() { awk -v f="$2:" '$1 == f { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# The X server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# A copy of the program folder: the full-board watch needs a word list with no words.
folder="$work/program"
mkdir -p "$folder"
cp -p "$(dirname "$program")"/* "$folder"/ 2>/dev/null || true
[[ $state == full ]] && : >"$folder/dictionaryout.txt"
cd "$folder"
# shellcheck disable=SC2086
WT_TRACE="$trace" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    "$folder/$(basename "$program")" $arguments >"$work/stderr.txt" 2>&1 &
game_pid=$!

# The title menu: its PLAY button (next after Help in the tab order), then the name
# prompt, confirmed empty. Keys rather than clicks: they wait in the queue for a busy
# program, where a click may land before the button is there.
wait_for_trace "menu row" 10
menu=$(wait_for_window "Wordtumbler")
sleep 1
echo "title menu: resident $(status_mb "$game_pid" VmRSS) MB"
xdotool windowfocus --sync "$menu"
xdotool key Tab Return
# Without a window manager the keys go to the window that has the focus: the prompt,
# the second window named like the menu.
for _ in $(seq 200); do
    (($(xdotool search --onlyvisible --name "Wordtumbler" 2>/dev/null | wc -l) >= 2)) && break
    sleep 0.05
done
prompt=$(xdotool search --onlyvisible --name "Wordtumbler" | tail -1)
xdotool windowfocus --sync "$prompt"
confirmed=$(now_ms)
xdotool key Return
wait_for_trace "player name" 10
wait_for_trace "first frame" 20
first=$(grep -m1 "first frame" "$trace" | awk '{ print $3 }')
game=$(wait_for_window "SCORE")
xdotool windowfocus --sync "$game"
echo "start-up to first frame: $((first - confirmed)) ms (from confirming the name)"
grep -m1 "display path" "$trace" || true

case $state in
    paused) xdotool key p; wait_for_trace "panel: PAUSED" 5 ;;
    full) sleep 99 ;;
esac

ticks_per_second=$(getconf CLK_TCK)
sleep 1
threads0=$(for t in /proc/$game_pid/task/*; do echo "$(basename "$t") $(cpu_ticks "$t/stat")"; done)
process0=$(cpu_ticks "/proc/$game_pid/stat")
loop0=$(cpu_ticks "/proc/$game_pid/task/$game_pid/stat")
xvfb0=$(cpu_ticks "/proc/$xvfb_pid/stat")
start=$(now_ms)
sleep "$seconds"
if ! kill -0 "$game_pid" 2>/dev/null || ! xdotool search --onlyvisible --name "SCORE" >/dev/null; then
    echo "the game ended during the watch" >&2
    exit 1
fi
process1=$(cpu_ticks "/proc/$game_pid/stat")
threads1=$(for t in /proc/$game_pid/task/*; do
    echo "$(basename "$t") $(cpu_ticks "$t/stat") $(tr ' ' '_' <"$t/comm")"; done)
loop1=$(cpu_ticks "/proc/$game_pid/task/$game_pid/stat")
xvfb1=$(cpu_ticks "/proc/$xvfb_pid/stat")
wall=$(($(now_ms) - start))
[[ -n "${WT_MEASURE_SHOT:-}" ]] && import -window root "$WT_MEASURE_SHOT"
echo "game ($state, $screen): resident $(status_mb "$game_pid" VmRSS) MB, peak $(status_mb "$game_pid" VmHWM) MB"
awk -v p=$((process1 - process0)) -v l=$((loop1 - loop0)) -v x=$((xvfb1 - xvfb0)) \
    -v hz="$ticks_per_second" -v wall="$wall" 'BEGIN {
        s = wall / 1000
        printf "processor use over %.1f s: whole process %.3f of one core, game loop thread %.3f, X server %.3f\n",
               s, p / hz / s, l / hz / s, x / hz / s }'
# Where the time went, thread by thread (the music is synthesised on SDL's audio thread).
join <(sort <<<"$threads0") <(sort <<<"$threads1") |
    awk -v hz="$ticks_per_second" -v wall="$wall" '{
        printf "  thread %s (%s): %.3f\n", $1, $4, ($3 - $2) / hz / (wall / 1000) }'

# The game ends with Escape (a paused game first resumes: there any key only ends the
# pause); its trace then sums up how late its frames ran.
[[ $state == paused ]] && xdotool key p && sleep 0.2
xdotool key Escape
wait_for_trace "frame lateness" 10 && grep -m1 "frame lateness" "$trace"
