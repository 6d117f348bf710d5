#!/bin/bash
# The program asked to quit by a signal, in every state a player can leave it in: it
# closes within a second, a running game's score is committed first, and nothing is left
# half written.
#
#   run_signals.sh <state> <program folder> <screenshot folder> <fixture folder>
#
# States: menu, prompt, help, game, paused, failedstart, message, hangup.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WT_E2E_HELPERS_ONLY=1 source "$here/run_e2e.sh" "$@"

# Sends signal $1 and waits up to a second for the program to end; its exit status is
# then in exit_status.
quit_with() {
    kill "-$1" "$game_pid" 2>/dev/null || fail "the program had already ended"
    local i
    for i in $(seq 1 20); do
        if ! program_running; then
            wait "$game_pid"
            exit_status=$?
            game_pid=""
            return 0
        fi
        sleep 0.05
    done
    fail "SIGTERM/SIGINT: the program still runs a second after $1"
}

expect_clean_exit() {
    [ "$exit_status" -eq 0 ] || fail "exit status $exit_status after $1"
    ls "$folder"/*.new "$folder"/HIGHS.TXT.*.new 2>/dev/null | grep -q . &&
        fail "a half-written file was left: $(ls "$folder"/*.new)"
    return 0
}

start_game() {
    play_as "$1"
    wait_for 20 game_shown || fail "the game window did not appear"
    sleep 1
}

make_folder
case "$scenario" in
    menu)
        start_program
        wait_for 15 menu_shown || fail "the menu did not open"
        quit_with TERM
        expect_clean_exit "SIGTERM at the menu"
        ;;
    prompt)
        start_program
        wait_for 15 menu_shown || fail "the menu did not open"
        press_in "$(menu_window)" Tab Return
        wait_for 10 prompt_shown || fail "PLAY did not ask the name"
        quit_with INT
        expect_clean_exit "SIGINT at the prompt"
        grep -q '^player name' "$folder/trace.log" && fail "a game started after the quit"
        ;;
    help)
        start_program
        wait_for 15 menu_shown || fail "the menu did not open"
        press_in "$(menu_window)" Return
        wait_for 10 help_shown || fail "help did not open"
        quit_with TERM
        expect_clean_exit "SIGTERM with help open"
        ;;
    game | paused)
        start_program
        start_game "Sig"
        if [ "$scenario" = paused ]; then
            press_in "$(game_window)" p
            sleep 0.5
        fi
        quit_with TERM
        expect_clean_exit "SIGTERM in a $scenario game"
        grep -q '^commit score ' "$folder/trace.log" || fail "the game's score was not committed"
        ;;
    failedstart)
        rm -f "$folder/dictionaryout.txt"
        mkdir "$folder/dictionaryout.txt"
        start_program
        play_as "Broken"
        wait_for 15 grep -q '^message: ERROR LOADING' "$folder/trace.log" ||
            fail "no message about the word list"
        local_box=$(xdotool search --onlyvisible --name '^Wordtumbler$' 2>/dev/null | head -1)
        [ -n "$local_box" ] && press_in "$local_box" Return
        sleep 1
        game_shown || fail "the black game window did not stay up"
        quit_with TERM
        expect_clean_exit "SIGTERM with a failed start's window up"
        ;;
    message)
        rm -f "$folder/rondosflute.mid"
        start_program
        play_as "Deaf"
        wait_for 15 grep -q '^message: Error loading music file' "$folder/trace.log" ||
            fail "no message about the music"
        sleep 0.5
        quit_with TERM
        expect_clean_exit "SIGTERM with a message box up"
        ;;
    hangup)
        start_program
        start_game "Hup"
        quit_with HUP
        expect_clean_exit "SIGHUP in a game"
        ;;
    *) fail "unknown state" ;;
esac
echo "PASS [$scenario]"
