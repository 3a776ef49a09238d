# Shared by the scripts that need a real X server. Source it after declaring the array `pids`, whose processes the
# script's own clean-up ends. A script may define its own `fail` after sourcing this.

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

# Starts an X server of the given screen (e.g. 1280x1024x24, further arguments go to Xvfb) and exports DISPLAY.
# The server picks a free display itself, as a number chosen here could be taken by another test meanwhile; it does
# not reset when its last client leaves, which would refuse the next one for a moment and restart its idle time.
start_x_server() {
    local screen="$1"
    shift
    local display_file
    display_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$display_file" >/dev/null 2>&1 &
    pids+=($!)
    poll 20 test -s "$display_file" || fail "the X server did not start"
    DISPLAY=":$(cat "$display_file")"
    export DISPLAY
    rm -f "$display_file"
    poll 20 xdpyinfo || fail "the X server did not start"
}
