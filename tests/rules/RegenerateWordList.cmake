# Runs the word-list script into OUTPUT and fails unless the result equals COMMITTED.
execute_process(
    COMMAND "${SH}" "${SCRIPT}" /usr/share/dict/scowl "${OUTPUT}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make_wordlist.sh failed (${result})")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${COMMITTED}"
    RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "data/dictionaryout.txt differs from what make_wordlist.sh makes now")
endif()
