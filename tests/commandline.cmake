# The command line: --help and --version answer on standard output, an option or argument the
# program does not know is refused in one line on standard error, and none of them opens a window
# or needs a display; Qt's own options and their values go on to Qt, which here is asked for a
# platform that does not exist and names it.
# cmake -DPROGRAM=... -DVERSION=... -P commandline.cmake

# expect(status stream said arguments...): the exit status, and what the stream (stdout or stderr)
# says, a regular expression of all of it; the other stream says nothing. Started without a
# display, a program that opened its windows would wait for the timeout.
function(expect status stream said)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
        --unset=QT_QPA_PLATFORM "${PROGRAM}" ${ARGN}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 20)
    if(stream STREQUAL "stdout")
        set(silent "${err}")
        set(spoken "${out}")
    else()
        set(silent "${out}")
        set(spoken "${err}")
    endif()
    if(NOT code STREQUAL status OR NOT silent STREQUAL "" OR NOT spoken MATCHES "^${said}\n$")
        message(SEND_ERROR "zirmo ${ARGN}: exit ${code}, said: ${out}${err}")
    endif()
endfunction()

set(usage "Usage: zirmo \\[QT-OPTION\\.\\.\\.\\]\n.*--help.*--version.*-platform NAME.*")
set(try "; try 'zirmo --help'")
expect(0 stdout "${usage}" --help)
expect(0 stdout "${usage}" -h)
expect(0 stdout "zirmo ${VERSION}" --version)
expect(2 stderr "zirmo: unknown option '--bogus'${try}" --bogus)
expect(2 stderr "zirmo: unknown option '-help'${try}" -help)
expect(2 stderr "zirmo: unexpected argument 'exercise3'${try}" exercise3)
expect(2 stderr "zirmo: option '-style' needs a value${try}" -style)
# Qt takes -platform NAME only as two words, so the program does too.
expect(2 stderr "zirmo: unknown option '--platform=offscreen'${try}" --platform=offscreen)
# The line is read before anything opens, even on a platform that would open.
expect(2 stderr "zirmo: unknown option '--bogus'${try}" -platform offscreen --bogus)
expect(2 stderr "zirmo: unexpected argument 'extra'${try}" -platform offscreen -reverse extra)
expect(0 stdout "${usage}" -platform offscreen --help)

set(nosuch "zirmo: cannot open a window with -platform nosuch \\(Could not find [^\n]*")
expect(1 stderr "${nosuch}" -platform nosuch)
expect(1 stderr "${nosuch}" -style fusion -reverse --platformtheme gtk3
    -qwindowgeometry 300x200+10+10 -style=fusion -session 1234_5 -name zirmo -nograb
    -platform nosuch)
