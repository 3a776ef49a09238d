#!/usr/bin/env bash
# Reads the X server's idle time as the program does, in a real X server: it grows while nobody touches the
# keyboard or the mouse and starts again from zero at a key press.
# Usage: idle.sh <path of the program>; the reader is named by TALLYMAR_IDLE_PROBE.
set -euo pipefail

probe="${TALLYMAR_IDLE_PROBE:?the idle reader is not named}"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command every 0.1 s until it succeeds or the seconds run out.
poll() {
    local seconds="$1"
    shift
    local tries=$((seconds * 10))
    for ((i = 0; i < tries; i++)); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

for number in $(seq 90 199); do
    if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
        break
    fi
done
export DISPLAY=":$number"
# Without -noreset the server starts afresh, idle time included, whenever its last client leaves.
Xvfb "$DISPLAY" -screen 0 640x480x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
poll 20 xdpyinfo || fail "the X server did not start"

idle_at_least() {
    local idle
    idle="$("$probe")" && [ "$idle" -ge "$1" ]
}

"$probe" >/dev/null || fail "the idle time cannot be read"
poll 10 idle_at_least 1500 || fail "the idle time does not grow: $("$probe")"
before="$("$probe")"
xdotool key shift
after="$("$probe")"
echo "idle before the key press: $before ms, after: $after ms"
[ "$after" -lt 1000 ] && [ "$after" -lt "$before" ] || fail "a key press did not reset the idle time"
echo "PASS"
