# A test executable given a test function it does not have or an option it does not know fails
# and names it, rather than running nothing; an option's value is not taken for a function.
# cmake -DPROGRAM=... -P arguments.cmake
function(run expected_code expected_output)
    execute_process(COMMAND "${PROGRAM}" ${ARGN}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
    if(NOT code STREQUAL expected_code OR NOT "${out}${err}" MATCHES "${expected_output}")
        message(FATAL_ERROR "${ARGN}: exit ${code}, said:\n${out}${err}")
    endif()
endfunction()

run(1 "Unknown test function: 'fullRunn'" fullRunn)
run(1 "Unknown test function: 'fullRunn'" titlesAndLabels fullRunn)
run(1 "Unknown option: '-medain'" -medain 1)
run(1 "-median needs a value" -median)
run(0 "PASS   : WordSuffixDrillTest::titlesAndLabels\\(1 from the menu\\)" -median 1 titlesAndLabels)
