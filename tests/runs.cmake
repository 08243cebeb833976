# Read by CTest, before the tests of a directory: how a test that starts the program runs.
# The platform comes from the environment, offscreen where the environment names none. With
# ZIRMO_TEST_DISPLAY=openbox, xfwm4, mutter or kwin every such test runs on a private X server of its own
# under that window manager (ondisplay.sh).
set(zirmo_launcher "")
set(zirmo_platform "")
if(NOT "$ENV{ZIRMO_TEST_DISPLAY}" STREQUAL "")
    set(zirmo_launcher bash "${CMAKE_CURRENT_LIST_DIR}/ondisplay.sh" "$ENV{ZIRMO_TEST_DISPLAY}")
elseif("$ENV{QT_QPA_PLATFORM}" STREQUAL "")
    set(zirmo_platform "QT_QPA_PLATFORM=offscreen")
endif()

# zirmo_run(name timeout environment command...)
function(zirmo_run name timeout environment)
    add_test("${name}" ${zirmo_launcher} ${ARGN})
    set(environment ${zirmo_platform} ${environment})
    set_tests_properties("${name}" PROPERTIES TIMEOUT "${timeout}")
    if(environment)
        set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${environment}")
    endif()
endfunction()
