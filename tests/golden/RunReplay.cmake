# Plays one recorded scenario on the simulator and compares everything it wrote (the
# report lines, the messages, the jump log and the board dump) byte for byte with the
# recording. With the environment variable WT_RECORD_GOLDEN set, it records instead.
#
#   cmake -DSIM=... -DPROGRAM_DIR=... -DGOLDEN_DIR=... -DWORK_DIR=... -DNAME=...
#         -DDICT=small|full|trigrams -DARGS=... [-DRND=...] [-DKEYS=...] [-DREMOVE=...]
#         -P RunReplay.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
file(GLOB pictures "${PROGRAM_DIR}/*.bmp")
file(COPY ${pictures} DESTINATION "${WORK_DIR}/data")
if(DICT STREQUAL "full")
    file(COPY "${PROGRAM_DIR}/dictionaryout.txt" DESTINATION "${WORK_DIR}/data")
elseif(DICT STREQUAL "trigrams")
    configure_file("${GOLDEN_DIR}/trigrams.txt" "${WORK_DIR}/data/dictionaryout.txt" COPYONLY)
else()
    configure_file("${GOLDEN_DIR}/../fixtures/gameplay/dictionaryout.txt"
        "${WORK_DIR}/data/dictionaryout.txt" COPYONLY)
endif()
foreach(gone IN LISTS REMOVE)
    file(REMOVE "${WORK_DIR}/data/${gone}")
endforeach()

set(command "${SIM}" --data "${WORK_DIR}/data" --rnd "${GOLDEN_DIR}/replays/${RND}")
if(KEYS)
    list(APPEND command --keys "${GOLDEN_DIR}/replays/${KEYS}")
endif()
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${command} ${args}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE messages)

set(record "${out}--- exit status ${status}\n--- messages\n${messages}")
foreach(written testjump.txt TEMP.TXT)
    set(content "")
    if(EXISTS "${WORK_DIR}/data/${written}")
        file(READ "${WORK_DIR}/data/${written}" content)
    endif()
    string(APPEND record "--- ${written}\n${content}")
endforeach()
file(WRITE "${WORK_DIR}/actual.out" "${record}")

set(expected "${GOLDEN_DIR}/replays/${NAME}.out")
if(DEFINED ENV{WT_RECORD_GOLDEN})
    configure_file("${WORK_DIR}/actual.out" "${expected}" COPYONLY)
    message(STATUS "recorded ${expected}")
    return()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${expected}" "${WORK_DIR}/actual.out"
    RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${NAME}: the replay differs from its recording; compare\n"
        "  ${expected}\n  ${WORK_DIR}/actual.out")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
