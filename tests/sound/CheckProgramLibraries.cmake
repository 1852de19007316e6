# Fails when the program names a multimedia or sound-server library among the
# libraries it needs at load time: those belong to the sound module only.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM}
                OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
if(NOT needed)
    message(FATAL_ERROR "no NEEDED entries in ${PROGRAM}")
endif()
foreach(entry IN LISTS needed)
    if(entry MATCHES "Multimedia|libpulse|libasound|libsndfile")
        message(FATAL_ERROR "The program loads a sound library at start: ${entry}")
    endif()
endforeach()
