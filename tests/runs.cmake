# Read by CTest, before the tests of a directory: how a test that starts the program runs.
# The platform comes from the environment, offscreen where the environment names none. With
# ZIRMO_TEST_DISPLAY=openbox, xfwm4, mutter or kwin every such test runs on a private X server of
# its own under that window manager (orca: under openbox with the screen reader Orca), and with a
# Wayland compositor's name in a Wayland session of its own (ondisplay.sh).
set(zirmo_launcher "")
set(zirmo_platform "")
# A Wayland display run (mutter-wayland, mutter-xwayland, weston, weston-xwayland) starts only the
# tests about windows: start-up, navigation, the frame, the window manager's view, one
# keyboard-only run of every exercise and the walk on the desktop's own keyboard, and the bell of a
# wrong answer in each drill, heard as the X server's bell with XWayland and as the sound theme's
# bell without. Regular expressions of test names; extend them here.
set(zirmo_window_tests
    "^shell_test\\.(startHandsOverToMainMenu|hourglassFollowsFirstPaint)$"
    "^shell_test\\.(handOverWaitsForInformationMessage|centredPosition)$"
    "^shell_test\\.(everyGotoButton|exerciseThreeFocusStep|titleSuffixAcrossMoves)$"
    "^shell_test\\.(closeReturnsToMainMenu|endClosesBackgroundAndQuitsOnce|closingThroughFrame)$"
    "^shell_test\\.(windowLeftUnderItsMessage|lateClickOnClosedWindow)$"
    "^shell_test\\.(charTogglesLegend|onTopToggles|howToMessage|tabChainFollowsTable)$"
    "^desktop_test\\.(backgroundFillsTheWorkArea|fixedWindowsKeepTheirSize)$"
    "^desktop_test\\.titleBarsOfferOnlyTheWindowsButtons$"
    "^desktop_test\\.maximisedFixedWindowsKeepTheirControls$"
    "^desktop_test\\.(broughtUpWindowIsActive|everyExerciseByKeys|accessKeyBeforeAClick)$"
    "^desktop_test\\.everyMoveLeavesTheKeyboardWithTheWindowBroughtUp$"
    "^(wordsuffix|sentencesuffix|numbers|verbcloze)_test\\.oneBellPerWrongAnswer$")
set(zirmo_run_only "")
set(zirmo_run_skip "")
# The screen-reader run (orca) starts only the tests that listen to it, one at a time: Orca runs
# once per user.
set(zirmo_run_lock "")
if("$ENV{ZIRMO_TEST_DISPLAY}" STREQUAL "orca")
    set(zirmo_run_only "^screenreader_test\\.")
    set(zirmo_run_lock zirmo_screen_reader)
endif()
# weston's X11 window manager maximises the background below its panel, which XWayland's screen
# does not leave out, and counts an invisible shadow of 32 pixels each side in the frame: Qt reads
# 1984x1232 on a 1920x1200 screen, and the work area is not what the background fills.
if("$ENV{ZIRMO_TEST_DISPLAY}" STREQUAL "weston-xwayland")
    set(zirmo_run_skip "^desktop_test\\.backgroundFillsTheWorkArea$")
endif()
if("$ENV{ZIRMO_TEST_DISPLAY}" MATCHES "^(mutter-wayland|mutter-xwayland|weston|weston-xwayland)$")
    list(JOIN zirmo_window_tests "|" zirmo_run_only)
endif()
# A test on a display of its own first waits for its server and its window manager or
# compositor: kwin alone takes up to a minute on a machine of two busy cores.
set(zirmo_display_start 0)
if(NOT "$ENV{ZIRMO_TEST_DISPLAY}" STREQUAL "")
    set(zirmo_launcher bash "${CMAKE_CURRENT_LIST_DIR}/ondisplay.sh" "$ENV{ZIRMO_TEST_DISPLAY}")
    set(zirmo_display_start 120)
elseif("$ENV{QT_QPA_PLATFORM}" STREQUAL "")
    set(zirmo_platform "QT_QPA_PLATFORM=offscreen")
endif()

# zirmo_run(name timeout environment command...)
function(zirmo_run name timeout environment)
    if(zirmo_run_only AND NOT name MATCHES "${zirmo_run_only}")
        return()
    endif()
    if(zirmo_run_skip AND name MATCHES "${zirmo_run_skip}")
        return()
    endif()
    add_test("${name}" ${zirmo_launcher} ${ARGN})
    set(environment ${zirmo_platform} ${environment})
    math(EXPR timeout "${timeout} + ${zirmo_display_start}")
    set_tests_properties("${name}" PROPERTIES TIMEOUT "${timeout}")
    if(environment)
        set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(zirmo_run_lock)
        set_tests_properties("${name}" PROPERTIES RESOURCE_LOCK "${zirmo_run_lock}")
    endif()
endfunction()
