# Started without any display, the program says so in one line and ends with a failure code,
# rather than aborting inside the window toolkit.
# cmake -DPROGRAM=... -P nodisplay.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=QT_QPA_PLATFORM "${PROGRAM}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 20)
string(STRIP "${err}" err)
if(NOT code EQUAL 1 OR NOT out STREQUAL "" OR err MATCHES "\n" OR NOT err MATCHES "display")
    message(FATAL_ERROR "exit ${code}, said: ${out}${err}")
endif()
