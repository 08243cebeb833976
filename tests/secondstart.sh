#!/usr/bin/env bash
# One program per desktop session: a second start hands itself to the running program and ends
# with status 0, and under a window manager the running program's main menu is the active window
# again, though another program has had the keyboard and a key press since (the window manager's
# guard against focus stealing). A start without a session bus is a program of its own, at once
# and without a message.
#
#     bash tests/secondstart.sh PROGRAM APP_ID
#
# The program gets a session bus of the test's own, so that it never meets the person's.
set -uo pipefail
program=$1
appId=$2
dir=$(mktemp -d "${TMPDIR:-/tmp}/zirmo-secondstart.XXXXXX")
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$dir"
}
trap cleanup EXIT
fail() {
    echo "secondstart: $*" >&2
    local log
    for log in "$dir"/*.err; do
        [ -s "$log" ] && { echo "${log##*/}:" >&2; cat "$log" >&2; }
    done
    exit 1
}
# Waits up to 20 s for a command to succeed.
waitFor() {
    local _
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
running() { kill -0 "$1" 2>/dev/null; }

# A runtime folder of its own too: Qt asks for one, and no bus of the person's is found in it.
export XDG_RUNTIME_DIR=$dir
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/bus" </dev/null \
    >/dev/null 2>&1 &
pids+=($!)
waitFor test -s "$dir/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
noBus=unix:path=$dir/no-bus

nameTaken() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$appId" 2>/dev/null | grep -q 'boolean true'
}

# Under a window manager on X11 the windows are checked as the window manager sees them.
windows=no
if [ "${QT_QPA_PLATFORM:-}" = xcb ] &&
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    windows=yes
fi
activeWindow() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*'; }
# Whether the active window is the main menu of the program with that process id.
mainMenuActive() {
    local window
    window=$(activeWindow) && [ "$window" != 0x0 ] || return 1
    xprop -id "$window" _NET_WM_PID 2>/dev/null | grep -q "= $1\$" &&
        xprop -id "$window" WM_NAME 2>/dev/null | grep -q '3\. lecke'
}
userTime() {
    local window timeWindow
    window=$(activeWindow)
    timeWindow=$(xprop -id "$window" _NET_WM_USER_TIME_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*')
    xprop -id "${timeWindow:-$window}" _NET_WM_USER_TIME | grep -o '[0-9]*$'
}

if [ $windows = yes ]; then
    # XTEST's first key moves the keyboard to its own device, which every program sees with the
    # time of that key; later keys reach only the window that has the keyboard.
    xdotool key x
fi
"$program" 2>"$dir/first.err" &
first=$!
pids+=("$first")
waitFor nameTaken || fail "the first program took no name on the session bus"
if [ $windows = yes ]; then
    waitFor mainMenuActive $first || fail "the first program's main menu never became active"
fi

# Without a session bus: a program of its own.
DBUS_SESSION_BUS_ADDRESS=$noBus "$program" 2>"$dir/nobus.err" &
other=$!
pids+=("$other")
if [ $windows = yes ]; then
    menu=""
    findMenu() {
        menu=$(xdotool search --all --onlyvisible --pid $other --name '3\. lecke' | head -n 1)
        [ -n "$menu" ]
    }
    waitFor findMenu || fail "a start without a session bus opened no main menu"
else
    sleep 2
fi
running $other || fail "a start without a session bus ended"
[ -s "$dir/nobus.err" ] && fail "a start without a session bus said something"

# Each second start: from a terminal (no startup id), and from a launcher that made its startup
# id just after the person's last key in the other program.
for launch in terminal launcher; do
    if [ $windows = yes ]; then
        xdotool windowactivate --sync "$menu" 2>/dev/null
        waitFor mainMenuActive $other || fail "$launch: the other program did not take the keyboard"
        xdotool key x
        sleep 0.2
    fi
    startupId=()
    if [ $launch = launcher ]; then
        launchTime=1
        [ $windows = yes ] && launchTime=$(($(userTime) + 1))
        startupId=(env "DESKTOP_STARTUP_ID=launcher/zirmo/$$-0-test_TIME$launchTime")
    fi
    timeout 20 "${startupId[@]}" "$program" 2>"$dir/second.err"
    status=$?
    [ $status -eq 0 ] || fail "$launch: the second start ended with status $status"
    [ -s "$dir/second.err" ] && fail "$launch: the second start said something"
    running $first || fail "$launch: the first program ended"
    running $other || fail "$launch: the program without a session bus ended"
    if [ $windows = yes ]; then
        waitFor mainMenuActive $first ||
            fail "$launch: the running program's main menu did not become active" \
                "(active: $(activeWindow))"
    fi
done
echo "secondstart: passed (windows checked: $windows)"
