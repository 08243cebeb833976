# A test executable whose process hangs after its tests have passed fails within seconds, says so,
# and shows where its threads stand, or says why it cannot.
# cmake -DPROGRAM=... -P hangingend.cmake
execute_process(COMMAND "${PROGRAM}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code
    TIMEOUT 50)
set(said "${out}${err}")
if(NOT code STREQUAL "1"
        OR NOT said MATCHES "PASS   : HangingEndTest::passes\\(\\)"
        OR NOT said MATCHES "FAIL!  : every test has run, but the process has not ended 1 s later")
    message(FATAL_ERROR "exit ${code}, said:\n${said}")
endif()
# The stacks, or the word that there are none (no gdb, or one that may not attach).
if(NOT said MATCHES "HangingEnd::~HangingEnd" AND NOT said MATCHES "\\(no stacks: ")
    message(FATAL_ERROR "neither a stack that shows the hanging end nor a word why not:\n${said}")
endif()
