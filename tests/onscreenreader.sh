#!/usr/bin/env bash
# Runs a command under the screen reader Orca, on the X server that ondisplay.sh has started, and
# then takes down what it started:
#
#     bash tests/ondisplay.sh orca COMMAND [ARGUMENT...]
#
# Orca gets a session bus and an accessibility bus of its own, and a speech server whose only
# voice writes the text it is given to a file instead of sounding it. The command learns where
# Orca notes each text it speaks from ZIRMO_SCREEN_READER_SPEECH (its debug file, lines
# "SPEECH OUTPUT: '...'"), and its Qt programs take part in accessibility. Orca runs once per user
# and refuses to start beside another one, so this waits for any other Orca of the user to end.
# The exit code is the command's.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "$0: no X server (run it through tests/ondisplay.sh)" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/zirmo-screenreader.XXXXXX")
pids=()
# Orca first, then its speech server and buses, each given time to end: Orca says goodbye over
# the buses that it would otherwise wait for.
stopOne() {
    local pid=$1 _
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 60); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stopOne "${pids[i]}"; done 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "$0: $1" >&2
    for log in "$dir"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# Everything that Orca and the speech server write stays in the folder of this run.
home=$dir/home
mkdir -p -m 700 "$dir/run"
mkdir -p "$home/.config/speech-dispatcher/modules" "$home/.local/share" "$home/.cache" "$dir/prefs"
export XDG_RUNTIME_DIR=$dir/run
readerEnv=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    XDG_CACHE_HOME="$home/.cache" GSETTINGS_BACKEND=memory)

dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$dir/bus" </dev/null \
    >"$dir/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$dir/bus" ] && break
    sleep 0.05
done
[ -s "$dir/bus" ] || fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately </dev/null >"$dir/atspi.log" 2>&1 &
pids+=($!)

# The speech server's one voice: a generic module whose synthesizer appends the text to a file.
cat >"$home/.config/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "textlog" "sd_generic" "textlog.conf"
DefaultModule textlog
LanguageDefaultModule "en" "textlog"
CONF
cat >"$home/.config/speech-dispatcher/modules/textlog.conf" <<CONF
GenericExecuteSynth "echo \'\$DATA\' >> $dir/spoken.txt"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
CONF
"${readerEnv[@]}" speech-dispatcher -s -t 0 -c unix_socket \
    -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" </dev/null >"$dir/speechd.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.05
done

# Orca writes its debug file in blocks; its customisations, read at its start, make it write each
# line at once, so that a test reads what was spoken as soon as it is spoken.
cat >"$dir/prefs/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
PY
speech=$dir/orca-debug.txt
otherOrca() { pgrep -u "$(id -u)" -x orca >/dev/null; }
started=""
for attempt in 1 2 3 4 5 6; do
    # Another Orca of the user (another run, or the person's own) may end soon.
    for _ in $(seq 600); do
        otherOrca || break
        sleep 0.1
    done
    otherOrca && fail "another Orca of this user is running, and Orca runs once per user"
    rm -f "$speech"
    "${readerEnv[@]}" orca --debug-file="$speech" -u "$dir/prefs" </dev/null >"$dir/orca.log" 2>&1 &
    orca=$!
    for _ in $(seq 300); do
        grep -q "SPEECH OUTPUT: 'Screen reader on" "$speech" 2>/dev/null && { started=1; break; }
        kill -0 $orca 2>/dev/null || break
        sleep 0.1
    done
    if [ -n "$started" ]; then
        pids+=($orca)
        break
    fi
    kill $orca 2>/dev/null || true
    wait $orca 2>/dev/null || true
done
[ -n "$started" ] || fail "Orca did not start"

export ZIRMO_SCREEN_READER_SPEECH=$speech QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
"$@" || status=$?
exit $status
