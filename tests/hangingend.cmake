# A test executable whose process hangs after its tests have passed fails within seconds, says so,
# and shows where its threads stand when gdb is there to tell.
# cmake -DPROGRAM=... -P hangingend.cmake
execute_process(COMMAND "${PROGRAM}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code
    TIMEOUT 50)
set(said "${out}${err}")
if(NOT code STREQUAL "1"
        OR NOT said MATCHES "PASS   : HangingEndTest::passes\\(\\)"
        OR NOT said MATCHES "FAIL!  : every test has run, but the process has not ended 1 s later")
    message(FATAL_ERROR "exit ${code}, said:\n${said}")
endif()
find_program(gdb gdb)
if(gdb AND NOT said MATCHES "HangingEnd::~HangingEnd")
    message(FATAL_ERROR "no stack shows the hanging end:\n${said}")
endif()
