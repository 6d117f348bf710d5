# Runs the simulator with bad arguments and checks the usage line and the exit status.
foreach(args "--until;oops" "--data;.;--rnd;missing-draws.txt;--second;0;--until;5" "--bogus;1")
    execute_process(COMMAND "${SIM}" ${args}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 2)
        message(FATAL_ERROR "'${args}': exit status ${status}, expected 2")
    endif()
    if(NOT err MATCHES "usage: wordtumbler-sim --data DIR --rnd FILE --second S --until MS")
        message(FATAL_ERROR "'${args}': no usage line in: ${err}")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "'${args}': wrote to standard output: ${out}")
    endif()
endforeach()
