#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) under a real window manager, then takes both down:
#
#     bash tests/ondisplay.sh openbox|xfwm4|mutter|kwin COMMAND [ARGUMENT...]
#
# Every command gets a server of its own, so tests run side by side never take the keyboard from
# each other. The exit code is the command's. xfwm4 runs with its compositor; xfwm4, mutter and
# kwin get a session bus of their own, so they never meet the person's own desktop.
#
# A Wayland session instead: a Wayland compositor runs nested on the X server, and the command is
# its client, with XWayland (DISPLAY names it) or without (no DISPLAY at all):
#
#     bash tests/ondisplay.sh mutter-wayland|mutter-xwayland|weston|weston-xwayland COMMAND...
#
# ZIRMO_COMPOSITOR_SCREEN then names the X server that shows the compositor's screen, for a
# test that looks at it or types on the compositor's keyboard, and ZIRMO_COMPOSITOR_XAUTHORITY
# its cookie.
#
# Under openbox with the screen reader Orca running (onscreenreader.sh):
#
#     bash tests/ondisplay.sh orca COMMAND [ARGUMENT...]
set -euo pipefail
usage="usage: $0 openbox|xfwm4|mutter|kwin|orca|mutter-wayland|mutter-xwayland|weston|weston-xwayland COMMAND [ARGUMENT...]"
[ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
wm=$1
shift
# NAME-dark: the same under a dark desktop theme, given to Qt as GNOME and Xfce give it (Qt's GTK
# platform theme, with Adwaita's dark variant).
if [[ $wm == *-dark ]]; then
    wm=${wm%-dark}
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
fi
if [ "$wm" = orca ]; then
    wm=openbox
    set -- bash "$(dirname "$0")/onscreenreader.sh" "$@"
fi
case "$wm" in
openbox | xfwm4 | mutter | kwin) ;;
mutter-wayland | mutter-xwayland | weston | weston-xwayland) ;;
*) echo "$usage" >&2; exit 2 ;;
esac

dir=$(mktemp -d "${TMPDIR:-/tmp}/zirmo-display.XXXXXX")
pids=()
bus=""
cleanup() {
    stop
    [ -z "$bus" ] || { kill "$bus" 2>/dev/null; wait "$bus" 2>/dev/null; } || true
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# xfwm4 can deadlock in its own handler of TERM (it quits its main loop from the handler), so
# whatever has not ended 2 s after TERM is killed.
stop() {
    local pid _ alive
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for _ in $(seq 40); do
        alive=0
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        [ $alive -eq 1 ] || break
        sleep 0.05
    done
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    pids=()
}

# The Wayland compositor, nested in a window on the X server, and its XWayland where asked for;
# fails if either does not answer. The command then sees the Wayland session only.
start_compositor() {
    local screen=${ZIRMO_SCREEN:-1920x1200x24} log=$dir/wm.log _ x11=""
    screen=${screen%x*}
    rm -f "$dir/zirmo-wayland"
    case "$wm" in
    mutter-wayland) x11=--no-x11 ;&
    mutter-xwayland)
        NO_AT_BRIDGE=1 XDG_CURRENT_DESKTOP=GNOME MUTTER_DEBUG_DUMMY_MODE_SPECS=$screen \
            mutter --wayland --nested --wayland-display=zirmo-wayland $x11 </dev/null >"$log" 2>&1 &
        ;;
    weston | weston-xwayland)
        [ "$wm" = weston ] || x11=--xwayland
        weston --backend=x11-backend.so --width="${screen%x*}" --height="${screen#*x}" \
            --socket=zirmo-wayland --idle-time=0 $x11 </dev/null >"$log" 2>&1 &
        ;;
    esac
    pids+=($!)
    for _ in $(seq 200); do
        [ -S "$dir/zirmo-wayland" ] && break
        kill -0 "${pids[1]}" 2>/dev/null || return 1
        sleep 0.05
    done
    [ -S "$dir/zirmo-wayland" ] || return 1
    ZIRMO_COMPOSITOR_SCREEN=$DISPLAY ZIRMO_COMPOSITOR_XAUTHORITY=$XAUTHORITY
    export ZIRMO_COMPOSITOR_SCREEN ZIRMO_COMPOSITOR_XAUTHORITY WAYLAND_DISPLAY=zirmo-wayland \
        XDG_SESSION_TYPE=wayland
    case "$wm" in
    mutter-*) export XDG_CURRENT_DESKTOP=GNOME ;;
    esac
    case "$wm" in
    *-xwayland)
        # mutter names its XWayland display in its log and gives it a cookie of its own; weston
        # starts its XWayland on the first client, without a cookie.
        local xwayland=""
        for _ in $(seq 200); do
            xwayland=$(sed -n 's/.*\(Using public X11 display\|xserver listening on display\) \(:[0-9]*\).*/\2/p' "$log" | head -n 1)
            [ -n "$xwayland" ] && break
            sleep 0.05
        done
        [ -n "$xwayland" ] || return 1
        local cookie
        cookie=$(ls "$dir"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
        [ -z "$cookie" ] || export XAUTHORITY=$cookie
        export DISPLAY=$xwayland
        for _ in $(seq 200); do
            xprop -root >/dev/null 2>&1 && return 0
            sleep 0.05
        done
        return 1
        ;;
    *) unset DISPLAY ;;
    esac
}

# Starts the server and the window manager; fails if either does not answer.
start() {
    # A cookie of our own; Xvfb picks a free display number itself and writes it once it listens.
    export XAUTHORITY=$dir/Xauthority
    rm -f "$XAUTHORITY" "$dir/display"
    touch "$XAUTHORITY"
    local cookie
    cookie=$(mcookie)
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 "${ZIRMO_SCREEN:-1920x1200x24}" \
        3>"$dir/display" </dev/null >"$dir/xvfb.log" 2>&1 &
    pids+=($!)
    local _
    for _ in $(seq 100); do
        grep -q '^[0-9]*$' "$dir/display" 2>/dev/null && [ -s "$dir/display" ] && break
        kill -0 "${pids[0]}" 2>/dev/null || return 1
        sleep 0.05
    done
    [ -s "$dir/display" ] || return 1
    export DISPLAY=:$(head -n 1 "$dir/display")
    xauth -q add "$DISPLAY" . "$cookie"
    xprop -root >/dev/null 2>&1 || return 1

    export XDG_RUNTIME_DIR=$dir
    case "$wm" in
    mutter-* | weston*) start_compositor; return ;;
    esac
    # NO_AT_BRIDGE: xfwm4 would start the accessibility bus, which outlives the session bus.
    case "$wm" in
    openbox) openbox --sm-disable </dev/null >"$dir/wm.log" 2>&1 & ;;
    xfwm4) NO_AT_BRIDGE=1 xfwm4 --compositor=on --vblank=off --sm-client-disable </dev/null \
        >"$dir/wm.log" 2>&1 & ;;
    mutter) NO_AT_BRIDGE=1 mutter --x11 --replace --sm-disable </dev/null >"$dir/wm.log" 2>&1 & ;;
    # KWin writes its settings, data and caches; they go into the server's folder, not the
    # person's.
    kwin) XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_CACHE_HOME=$dir/cache \
        NO_AT_BRIDGE=1 kwin_x11 --replace </dev/null >"$dir/wm.log" 2>&1 & ;;
    esac
    pids+=($!)
    # A window manager that follows the freedesktop conventions announces itself on the root
    # window.
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "${pids[1]}" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

if [ "$wm" != openbox ]; then
    # Nothing it starts may hold on to the test's output once the test has ended.
    dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$dir/bus" </dev/null \
        >"$dir/bus.log" 2>&1 &
    bus=$!
    for _ in $(seq 100); do
        [ -s "$dir/bus" ] && break
        sleep 0.05
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
fi

# Another server started at the same moment can take the number this one was given (Xvfb's
# -displayfd is not proof against that), so a start that does not answer is tried again.
for attempt in 1 2 3 4 5; do
    start && break
    stop
    if [ $attempt -eq 5 ]; then
        echo "$0: no X server with $wm" >&2
        cat "$dir/xvfb.log" "$dir/wm.log" >&2 2>/dev/null || true
        exit 1
    fi
done

case "$wm" in
# The program chooses its platform in a Wayland session as a person would start it there.
mutter-* | weston*) unset QT_QPA_PLATFORM; export NO_AT_BRIDGE=1 ;;
*) export QT_QPA_PLATFORM=xcb ;;
esac
status=0
"$@" || status=$?
exit $status
