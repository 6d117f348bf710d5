# Runs the program (PROGRAM) with each command line below, with no screen to show a window
# on (a window would fail to open), and checks its exit status and what it printed where.
#
#   cmake -DPROGRAM=<wordtumbler> -DVERSION=<project version> -P CheckCommandLine.cmake

# Each case, its fields apart by "|": the arguments (apart by ","), the exit status, the
# stream that must say something, a pattern it must match, and the stream that must stay
# empty.
set(cases
    "--help|0|out|Usage: wordtumbler \\[OPTION\\]|err"
    "--version|0|out|^Wordtumbler ${VERSION}\n$|err"
    "--window,--help|0|out|--no-music +play without music|err"
    "--bogus|2|err|unknown option '--bogus'.*Usage: wordtumbler|out"
    "--renderer=foo|2|err|unknown renderer 'foo'.*Usage: wordtumbler|out"
    "--window,extra|2|err|unexpected argument 'extra'|out")

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 arguments)
    list(GET fields 1 expected_status)
    list(GET fields 2 speaking)
    list(GET fields 3 pattern)
    list(GET fields 4 silent)
    string(REPLACE "," ";" arguments "${arguments}")
    execute_process(COMMAND "${PROGRAM}" ${arguments}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
    set(said "${${speaking}}")
    set(unsaid "${${silent}}")
    if(NOT status STREQUAL expected_status)
        message(SEND_ERROR "${arguments}: exit status ${status}, not ${expected_status}\n${out}${err}")
        math(EXPR failures "${failures} + 1")
    elseif(NOT said MATCHES "${pattern}")
        message(SEND_ERROR "${arguments}: std${speaking} does not match '${pattern}':\n${said}")
        math(EXPR failures "${failures} + 1")
    elseif(NOT unsaid STREQUAL "")
        message(SEND_ERROR "${arguments}: std${silent} is not empty:\n${unsaid}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} command line(s) went wrong")
endif()
