#!/usr/bin/env bash
# Measures the real game under a virtual X server (Linux only: Xvfb, xdotool and /proc):
#   - start-up: from confirming the player's name to the first frame on screen (word
#     list, six tracks, display), read from the program's diagnostic trace;
#   - processor use while a game runs with no key pressed, as a fraction of one core,
#     for the whole process (music synthesis included) and for the game loop's thread.
#
# Usage: tools/measure/measure-game.sh [PROGRAM] [SECONDS]
#   PROGRAM  the built game (default: build/program/wordtumbler)
#   SECONDS  how long to watch the idle game (default: 30)
# Environment: WT_MEASURE_DISPLAY (default :97), SDL_AUDIODRIVER (default: dummy),
#   WT_MEASURE_SHOT (a PNG path: a screenshot at the end of the watch).
set -euo pipefail

program=$(realpath "${1:-build/program/wordtumbler}")
seconds=${2:-30}
display=${WT_MEASURE_DISPLAY:-:97}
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

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
sleep 1

cd "$(dirname "$program")"
WT_TRACE="$trace" "$program" >"$work/stderr.txt" 2>&1 &
game_pid=$!

# The title menu: its PLAY button (next after Help in the tab order), then the name
# prompt, confirmed empty. Keys rather than clicks: they wait in the queue for a busy
# program, where a click may land before the button is there.
wait_for_trace "menu row" 10
menu=$(wait_for_window "Wordtumbler")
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

# The idle game: no key pressed.
ticks_per_second=$(getconf CLK_TCK)
sleep 1
threads0=$(for t in /proc/$game_pid/task/*; do echo "$(basename "$t") $(cpu_ticks "$t/stat")"; done)
process0=$(cpu_ticks "/proc/$game_pid/stat")
loop0=$(cpu_ticks "/proc/$game_pid/task/$game_pid/stat")
start=$(now_ms)
sleep "$seconds"
if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "the game ended during the watch" >&2
    exit 1
fi
process1=$(cpu_ticks "/proc/$game_pid/stat")
threads1=$(for t in /proc/$game_pid/task/*; do
    echo "$(basename "$t") $(cpu_ticks "$t/stat") $(tr ' ' '_' <"$t/comm")"; done)
loop1=$(cpu_ticks "/proc/$game_pid/task/$game_pid/stat")
wall=$(( $(now_ms) - start ))
[[ -n "${WT_MEASURE_SHOT:-}" ]] && import -window root "$WT_MEASURE_SHOT"
awk -v p=$((process1 - process0)) -v l=$((loop1 - loop0)) -v hz="$ticks_per_second" \
    -v wall="$wall" 'BEGIN {
        printf "processor use over %.1f s: whole process %.3f of one core, game loop thread %.3f\n",
               wall / 1000, p / hz / (wall / 1000), l / hz / (wall / 1000) }'
# Where the time went, thread by thread (the music is synthesised on SDL's audio thread).
join <(sort <<<"$threads0") <(sort <<<"$threads1") |
    awk -v hz="$ticks_per_second" -v wall="$wall" '{
        printf "  thread %s (%s): %.3f\n", $1, $4, ($3 - $2) / hz / (wall / 1000) }'
