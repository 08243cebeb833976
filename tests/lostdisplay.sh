#!/usr/bin/env bash
# The display goes away under the running program, as when the desktop dies: the program says so
# in one line of its own that names the display, prints nothing else and ends with status 1.
#
#     bash tests/lostdisplay.sh DESKTOP SERVER PROGRAM
#
# DESKTOP is one of tests/ondisplay.sh's, on a display of its own; once the program's first window
# shows, SERVER (Xvfb, or the Wayland compositor mutter or weston) is killed. Exits 77 where that
# desktop cannot be started here (scripts/setup --display installs what it needs).
set -euo pipefail
fail() {
    echo "$0: $*" >&2
    exit 1
}

if [ "${1-}" != --on-display ]; then
    [ $# -eq 3 ] || fail "usage: $0 DESKTOP SERVER PROGRAM"
    desktop=$1
    needed=(Xvfb xauth "$2")
    case "$desktop" in
    openbox*) needed+=(openbox) ;;
    *-xwayland) needed+=(Xwayland) ;;
    esac
    for tool in "${needed[@]}"; do
        command -v "$tool" >/dev/null || { echo "skipped: no $tool here"; exit 77; }
    done
    # GNOME's desktops and the dark one load Qt's GTK platform theme.
    case "$desktop" in
    *-dark | mutter-*)
        dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null |
            grep -q "install ok installed" ||
            { echo "skipped: no qt6-gtk-platformtheme here"; exit 77; }
        ;;
    esac
    exec bash "$(dirname "$0")/ondisplay.sh" "$desktop" bash "$0" --on-display "$2" "$3"
fi

# On the display: ondisplay.sh is the parent, and the server one of its children.
server=$(pgrep -P "$PPID" -x "$2") || fail "no $2 among the display's processes"
program=$3
"$program" >"$XDG_RUNTIME_DIR/out" 2>"$XDG_RUNTIME_DIR/err" &
pid=$!
# A first window has been drawn once the program maps the memory it hands its pictures over in:
# the X server's shared memory, or the buffers of Qt's Wayland plugin.
if [ -n "${DISPLAY-}" ]; then
    name=$DISPLAY
    protocol=X11
    picture=/memfd:xorg
else
    name=$WAYLAND_DISPLAY
    protocol=Wayland
    picture=/memfd:wayland-shm
fi
shown() { grep -q "$picture" "/proc/$pid/maps" 2>/dev/null; }
said() { cat "$XDG_RUNTIME_DIR/out" "$XDG_RUNTIME_DIR/err"; }
for _ in $(seq 1200); do
    shown && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its first window showed: $(said)"
    sleep 0.1
done
shown || fail "no window of the program showed in 120 s: $(said)"

kill -KILL "$server"
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "the program still ran 60 s after $2 ended: $(said)"
fi
status=0
wait "$pid" || status=$?
expected="zirmo: lost the connection to the display $name (the $protocol connection broke)"
if [ $status -ne 1 ] || [ -s "$XDG_RUNTIME_DIR/out" ] ||
    [ "$(cat "$XDG_RUNTIME_DIR/err")" != "$expected" ]; then
    fail "$2 killed: exit $status, said: $(said)
instead of: $expected"
fi
