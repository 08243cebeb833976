# Started with a display that is named but cannot be opened, on X11 and on Wayland, in the
# environment or on the command line, the program says so in one line naming it and ends with a
# failure code, rather than aborting inside the window toolkit.
# cmake -DPROGRAM=... -DWORK_DIR=... -P unopenabledisplay.cmake

# An X display number that no server holds, and a runtime folder without a Wayland socket.
set(number 99)
while(EXISTS "/tmp/.X11-unix/X${number}" OR EXISTS "/tmp/.X${number}-lock")
    math(EXPR number "${number} + 1")
endwhile()
set(runtime "${WORK_DIR}/unopenable-display")
file(REMOVE_RECURSE "${runtime}")
file(MAKE_DIRECTORY "${runtime}")
file(CHMOD "${runtime}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# expect_one_line(case display [ENVIRONMENT var=value | --unset=var...] [ARGUMENTS words...])
function(expect_one_line case display)
    cmake_parse_arguments(PARSE_ARGV 2 run "" "" "ENVIRONMENT;ARGUMENTS")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${run_ENVIRONMENT} "${PROGRAM}"
        ${run_ARGUMENTS}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 20)
    string(STRIP "${err}" err)
    string(FIND "${err}" "${display}" named)
    if(NOT code EQUAL 1 OR NOT out STREQUAL "" OR err MATCHES "\n" OR named EQUAL -1)
        message(SEND_ERROR "${case}: exit ${code}, said: ${out}${err}")
    endif()
endfunction()

expect_one_line(X11 "DISPLAY=:${number}"
    ENVIRONMENT --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM "DISPLAY=:${number}")
expect_one_line(Wayland "WAYLAND_DISPLAY=zirmo-no-such-socket"
    ENVIRONMENT --unset=DISPLAY QT_QPA_PLATFORM=wayland "XDG_RUNTIME_DIR=${runtime}"
    WAYLAND_DISPLAY=zirmo-no-such-socket)
# The command line's display and platform win over the environment's, and are the ones named.
expect_one_line("X11 on the command line" "-display :${number}, -platform xcb"
    ENVIRONMENT --unset=WAYLAND_DISPLAY --unset=DISPLAY QT_QPA_PLATFORM=wayland
    ARGUMENTS -platform xcb -display :${number})
