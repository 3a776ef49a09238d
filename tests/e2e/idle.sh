#!/usr/bin/env bash
# Reads the X server's idle time as the program does, in a real X server: it grows while nobody touches the
# keyboard or the mouse and starts again from zero at a key press.
# Usage: idle.sh <path of the program>; the reader is named by TALLYMAR_IDLE_PROBE.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/english.sh"

probe="${TALLYMAR_IDLE_PROBE:?the idle reader is not named}"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/lib/x-session.sh"

start_x_server 640x480x24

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
