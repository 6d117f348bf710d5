# Checks that every C++ source of the project is formatted as .clang-format says:
#   cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P CheckFormat.cmake
if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
    message(FATAL_ERROR "clang-format is missing: install the Debian package clang-format")
endif()
set(folders app bench display music records rules screens system toolkit tools tests)
set(files "")
foreach(folder ${folders})
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "/tests/fuzz/corpus/")
list(LENGTH files count)
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file ${files}
    RESULT_VARIABLE status ERROR_VARIABLE problems)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Not formatted as .clang-format says (run clang-format -i on them):\n"
        "${problems}")
endif()
message(STATUS "${count} files formatted as .clang-format says")
