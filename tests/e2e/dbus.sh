#!/usr/bin/env bash
# The running window on the session bus and the command line's verbs that ask it, in a bus of this test's own and a
# real X server: each verb and each method, the StateChanged signal, names given in full, in part, unknown and
# ambiguous, a start with no window running, the JSON forms, the exit codes, what the file holds after the window
# closes, and undo of a start made from the command line.
# Usage: dbus.sh <path of the program>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/english.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/program-copy.sh"

if [ -z "${TALLYMAR_OWN_BUS:-}" ]; then
    TALLYMAR_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

program="$1"
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/lib/x-session.sh"
interface_file="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)/org.tallymar.Tallymar1.xml"

# The settings file lives beside the program file: a copy of the program keeps this test's settings its own. A tick
# every second lets the verbs' time show in the file soon.
mkdir "$work/bin" "$work/data" "$work/other"
copy_program "$program" "$work/bin"
printf '[Settings]\nUpdateTimeSpend=1\n' > "$work/bin/TY.ini"
tallymar="$work/bin/tallymar"
# A window opened without a folder named goes where the menu entry's goes: here, under this test's own folder.
export XDG_DATA_HOME="$work/xdg"

start_x_server 1280x1024x24
openbox >/dev/null 2>&1 &
pids+=($!)
poll 20 wmctrl -m || fail "the window manager did not start"
export QT_QPA_PLATFORM=xcb

cd "$work/data"
printf 'K1|Write minutes|\r\nK2|Write report|\r\nK3|Plan the week|\r\nK4|Review|\r\n' > TYDESC.DAT

# Runs the program; keeps its exit code, standard output and standard error in $code, $out and $err.
run() {
    code=0
    "$tallymar" "$@" >"$work/out" 2>"$work/err" || code=$?
    out="$(cat "$work/out")"
    err="$(cat "$work/err")"
}
expect() { # code, then the arguments
    local want="$1"
    shift
    run "$@"
    [ "$code" = "$want" ] || fail "tallymar $* ended with $code, not $want (stderr: $err)"
    [ "$(wc -l <"$work/err")" -le 1 ] || fail "tallymar $* wrote more than one line to stderr: $err"
}
call() { # method, then dbus-send arguments
    local method="$1"
    shift
    dbus-send --session --print-reply --dest=org.tallymar.Tallymar /org/tallymar/Tallymar \
        "org.tallymar.Tallymar1.$method" "$@"
}
window_id() {
    wmctrl -l | awk '$NF != "" { print $1 }' | head -n 1
}
title_is() { # the description, alone or with the time after a tick
    wmctrl -l | grep -Eq " $1( / [0-9:]+)?\$"
}
status_is() {
    [ "$("$tallymar" status)" = "$1" ]
}
running_matches() {
    "$tallymar" status | grep -Eq "^$1 [0-9]+:[0-9]{2}:[0-9]{2}\$"
}
seconds_of() { # description: its seconds today, from the window's list
    "$tallymar" activities --json | jq -r --arg d "$1" '.[] | select(.description == $d) | .time'
}
windows_at_least() {
    [ "$(wmctrl -l | wc -l)" -ge "$1" ]
}
signals_at_least() {
    [ "$(grep -c "member=StateChanged" "$work/signals")" -ge "$1" ]
}
has_gained() { # description, seconds
    [ "$(seconds_of "$1")" -ge "$2" ]
}

# --- No window runs.
expect 0 status
[ "$out" = "Not timing" ] || fail "status without a window said '$out'"
expect 0 status --json
jq -e '.window == false and .running == false and .text == "Not timing" and .class == "stopped"' <<<"$out" >/dev/null ||
    fail "status --json without a window: $out"
expect 0 stop
[ -n "$err" ] || fail "stop without a window said nothing"
expect 3 activities

# --- The exit codes, in a table: code and arguments. The window is not needed for these.
while IFS='|' read -r want arguments; do
    read -r -a words <<<"$arguments"
    expect "$want" "${words[@]}"
done <<'TABLE'
2|start
2|status now
2|stop Review
2|stop --json
2|activities --wait 5
2|start Review --wait soon
2|status --from 2025-01-01
2|status --no-such-option
TABLE
code=0
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$tallymar" status 2>"$work/err" || code=$?
[ "$code" = 3 ] || fail "status without a session bus ended with $code, not 3"
grep -q "session bus" "$work/err" || fail "status without a session bus said: $(cat "$work/err")"

# --- The signal, watched from the start.
dbus-monitor --session "type='signal',sender='org.tallymar.Tallymar'" >"$work/signals" 2>/dev/null &
pids+=($!)

# --- A start with no window running opens the window in this folder and starts the activity, by part of its name.
expect 0 start plan --data-folder "$work/data"
[ "$err" = "Timing Plan the week (0:00:00 today)" ] || fail "start said: $err"
window="$(window_id)"
[ -n "$window" ] || fail "start opened no window"
poll 10 title_is "Plan the week" || fail "the window's title does not name the started activity: $(wmctrl -l)"
running_matches "Plan the week" || fail "status after start: $("$tallymar" status)"
poll 10 grep -q "member=StateChanged" "$work/signals" || fail "no StateChanged signal after start"

# --- The interface the window offers is the one the program ships.
extract() { sed -n '/<interface name="org.tallymar.Tallymar1">/,/<\/interface>/p' | sed 's/^[[:space:]]*//'; }
offered="$(dbus-send --session --print-reply=literal --dest=org.tallymar.Tallymar /org/tallymar/Tallymar \
    org.freedesktop.DBus.Introspectable.Introspect | extract)"
[ -n "$offered" ] && [ "$offered" = "$(extract <"$interface_file")" ] ||
    fail "the introspected interface differs from $interface_file: $offered"

# --- Names: in full (any case), by key, in part, unknown, ambiguous.
expect 0 start "WRITE MINUTES"
[ "$err" = "Timing Write minutes (0:00:00 today)" ] || fail "start in capitals said: $err"
poll 10 title_is "Write minutes" || fail "the title does not follow a start: $(wmctrl -l)"
expect 0 start k2
running_matches "Write report" || fail "start by key: $("$tallymar" status)"
expect 1 start wr
[[ "$err" == *'"Write minutes"'*'"Write report"'* ]] || fail "an ambiguous name did not name its candidates: $err"
expect 1 start "wrte minutes"
[[ "$err" == *'closest'*'"Write minutes"'* ]] || fail "an unknown name did not name the closest: $err"
expect 1 toggle "no such thing at all"
running_matches "Write report" || fail "a failed start changed what runs: $("$tallymar" status)"

# --- Stop and toggle.
grep -c "member=StateChanged" "$work/signals" >"$work/count"
expect 0 stop
[[ "$err" =~ ^Stopped\ Write\ report\ \([0-9]+:[0-9]{2}:[0-9]{2}\ today\)$ ]] || fail "stop said: $err"
status_is "Not timing" || fail "status after stop: $("$tallymar" status)"
expect 0 stop
[ "$err" = "Nothing is being timed" ] || fail "a second stop said: $err"
expect 0 toggle
running_matches "Write report" || fail "toggle did not restart the last activity: $("$tallymar" status)"
expect 0 toggle "write report"
status_is "Not timing" || fail "toggle of the running activity did not stop it: $("$tallymar" status)"
expect 0 toggle plan
running_matches "Plan the week" || fail "toggle of another activity did not start it: $("$tallymar" status)"
# Four changes, four signals: the second stop changed nothing.
poll 10 signals_at_least $(($(cat "$work/count") + 4)) || fail "fewer StateChanged signals than changes"
[ "$(grep -c "member=StateChanged" "$work/signals")" = $(($(cat "$work/count") + 4)) ] ||
    fail "a StateChanged signal for a stop that changed nothing"
grep -q "member=PropertiesChanged" "$work/signals" || fail "no PropertiesChanged signal"

# --- The methods and properties over plain D-Bus.
call Status | grep -q '"Plan the week"' || fail "Status over D-Bus: $(call Status)"
call Activities | grep -q '"Review"' || fail "Activities over D-Bus: $(call Activities)"
call Stop >/dev/null
dbus-send --session --print-reply --dest=org.tallymar.Tallymar /org/tallymar/Tallymar \
    org.freedesktop.DBus.Properties.Get string:org.tallymar.Tallymar1 string:Running | grep -q "boolean false" ||
    fail "the Running property after Stop"
call Toggle string:review | grep -q '"Review"' || fail "Toggle over D-Bus did not start Review"
call Start string:plan >/dev/null
if call Start string:wr 2>"$work/err"; then fail "an ambiguous Start went through"; fi
grep -q "org.tallymar.Tallymar1.Error.AmbiguousActivity" "$work/err" || fail "an ambiguous Start: $(cat "$work/err")"
if call Start string:zzz 2>"$work/err"; then fail "an unknown Start went through"; fi
grep -q "org.tallymar.Tallymar1.Error.UnknownActivity" "$work/err" || fail "an unknown Start: $(cat "$work/err")"
dbus-send --session --print-reply --dest=org.tallymar.Tallymar /org/tallymar/Tallymar \
    org.freedesktop.DBus.Properties.GetAll string:org.tallymar.Tallymar1 | grep -q "$(cd "$work/data" && pwd -P)" ||
    fail "the DataFolder property does not name the data folder"

# --- The JSON forms, against the form the manual documents.
expect 0 status --json
jq -e '(keys == (["activity","class","key","running","since","text","time","tooltip","total_today","window"])) and
       .window == true and .running == true and .activity == "Plan the week" and .key == "K3" and
       (.since | test("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}")) and (.time | type) == "number" and
       (.total_today >= .time) and (.text | startswith("Plan the week ")) and .class == "running"' <<<"$out" \
    >/dev/null || fail "status --json does not have the documented form: $out"
expect 0 activities --json
jq -e 'length == 4 and (map(.description) == ["Plan the week","Review","Write minutes","Write report"]) and
       (map(keys == ["description","key","running","time"]) | all) and (map(select(.running)) | length) == 1' \
    <<<"$out" >/dev/null || fail "activities --json does not have the documented form: $out"
expect 0 activities
[ "$(grep -c . <<<"$out")" = 4 ] && grep -Eq '^\* +[0-9]+:[0-9]{2}:[0-9]{2}  Plan the week$' <<<"$out" ||
    fail "activities: $out"

# --- Undo of a start made from the command line: what ran before runs again, and gets the time the start took.
poll 10 has_gained "Plan the week" 2 || fail "Plan the week gains no time"
plan_before="$(seconds_of "Plan the week")"
expect 0 start "write minutes"
poll 10 has_gained "Write minutes" 2 || fail "Write minutes gains no time"
xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+z
poll 10 running_matches "Plan the week" || fail "undo of the start did not put back what ran: $("$tallymar" status)"
[ "$(seconds_of "Write minutes")" = 0 ] || fail "undo left Write minutes its time: $(seconds_of "Write minutes")"
[ "$(seconds_of "Plan the week")" -ge $((plan_before + 2)) ] || fail "undo did not give the time back to Plan the week"
poll 10 title_is "Plan the week" || fail "the title after undo: $(wmctrl -l)"

# --- Another window, for another folder, waits for the name; the verbs say which window answers.
(cd "$work/other" && cp "$work/data/TYDESC.DAT" . && exec "$tallymar") 2>"$work/second.err" &
pids+=($!)
second=$!
poll 30 windows_at_least 2 || fail "the second window did not appear: $(wmctrl -l; cat "$work/second.err")"
expect 3 status --data-folder "$work/other"
[[ "$err" == *"keeps its data in"* ]] || fail "a status for the other folder said: $err"

# --- The file after closing holds what the verbs timed: Plan the week's time, Write minutes none.
expect 0 stop
shown="$(seconds_of "Plan the week")"
wmctrl -i -c "$window"
poll 10 bash -c '! wmctrl -l | grep -q "^'"$window"' "' || fail "the window did not close"
poll 10 test -s TYUSER.DAT || fail "TYUSER.DAT was not written"
file_seconds() { awk -F'|' -v key="$1" '$2 == key { printf "%d\n", $3 * 86400 + 0.5 }' TYUSER.DAT; }
[ "$(file_seconds K3)" = "$shown" ] || fail "TYUSER.DAT holds $(file_seconds K3) s for Plan the week, not $shown"
[ "$(file_seconds K1)" = 0 ] || fail "TYUSER.DAT holds $(file_seconds K1) s for Write minutes, not 0"

# The second window now answers for its folder.
poll 10 "$tallymar" status --data-folder "$work/other" || fail "the second window did not take over the name"
kill "$second"
poll 10 bash -c "! kill -0 $second" || fail "the second window did not end"

# --- A window that does not answer in time; it opens in the menu entry's folder.
expect 3 start plan --wait 0
[[ "$err" == *"did not answer within 0 seconds"* ]] || fail "start --wait 0 said: $err"
poll 30 test -f "$XDG_DATA_HOME/tallymar/.TY.lock" || fail "start opened no window in \$XDG_DATA_HOME/tallymar"
poll 30 "$tallymar" activities || fail "the window never answered"
late="$(wmctrl -lp | awk 'NR == 1 { print $1 }')"
late_pid="$(wmctrl -lp | awk 'NR == 1 { print $3 }')"
pids+=("$late_pid")
wmctrl -i -c "$late"
poll 10 bash -c "! kill -0 $late_pid" || fail "the late window did not close"
echo "PASS"
