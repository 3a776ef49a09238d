#!/usr/bin/env bash
# Starts the program as a user would: in a real X server with a window manager, in an empty folder. Checks that
# its window appears, that a second start in the same folder is refused without touching any file (also when
# a signal ends it while its box is up), that closing
# the window through the window manager writes the data files and the window size, that a killed instance
# does not block the next start, and that a signal from the ending session saves the day records.
# Usage: startup.sh <path of the program>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/english.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/program-copy.sh"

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

# The id of the first window that the process owns.
window_of() {
    wmctrl -lp | awk -v pid="$1" '$3 == pid { print $1; exit }'
}
has_window() {
    [ -n "$(window_of "$1")" ]
}
frame_known() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q "="
}
has_ended() {
    ! kill -0 "$1" 2>/dev/null
}
# A listing of every file with its size, time and content, to show that nothing changed.
snapshot() {
    (cd "$work" && find . -type f -print0 | sort -z | xargs -0 -r stat -c '%n %s %y' &&
        find . -type f -print0 | sort -z | xargs -0 -r md5sum)
}
# The main window, not a message box: titled Tallymar and at least 500 pixels wide.
is_main_window() {
    wmctrl -lG | awk -v id="$1" '$1 == id && $5 >= 500 && $NF == "Tallymar" { found = 1 } END { exit !found }'
}

# The settings file lives beside the program file: a copy of the program keeps this test's settings its own.
mkdir "$work/bin" "$work/data"
copy_program "$program" "$work/bin"

start_x_server 1280x1024x24
openbox >/dev/null 2>&1 &
pids+=($!)
poll 20 wmctrl -m || fail "the window manager did not start"

export QT_QPA_PLATFORM=xcb
cd "$work/data"
printf 'K0|Plan the week|\r\n' > TYDESC.DAT
"$work/bin/tallymar" &
first=$!
pids+=("$first")
poll 30 has_window "$first" || fail "the main window did not appear"
main_window="$(window_of "$first")"
poll 10 frame_known "$main_window" || fail "the window manager gave the window no frame"
is_main_window "$main_window" || fail "the first start showed no main window titled Tallymar"
[ "$(cat "/proc/$first/comm")" = tallymar ] || fail "the program runs as $(cat "/proc/$first/comm"), not tallymar"

# A second start in the same folder shows the error box and ends once the user closes it.
before="$(snapshot)"
"$work/bin/tallymar" &
second=$!
pids+=("$second")
poll 30 has_window "$second" || fail "the second start showed no error box"
box="$(window_of "$second")"
wmctrl -l | grep -q "^$box .* Tallymar$" || fail "the error box is not titled Tallymar"
wmctrl -i -c "$box"
poll 10 has_ended "$second" || fail "the second start did not end"
status=0
wait "$second" || status=$?
[ "$status" -ne 0 ] || fail "the second start ended as if it had run"
[ "$(snapshot)" = "$before" ] || fail "the second start changed files"
has_ended "$first" && fail "the first instance ended"

# A second start ended by a signal while its box is up ends without writing anything: it owns no records.
# (A background job of a script ignores SIGINT, so Ctrl+C is not tried here.)
for signal in TERM HUP; do
    "$work/bin/tallymar" &
    second=$!
    pids+=("$second")
    poll 30 has_window "$second" || fail "the second start showed no error box"
    kill -"$signal" "$second"
    poll 10 has_ended "$second" || fail "the second start did not end on SIG$signal"
    wait "$second" || true
    [ "$(snapshot)" = "$before" ] || fail "SIG$signal to the second start changed files"
done
has_ended "$first" && fail "the first instance ended"

# Closing through the window manager runs the shut-down sequence, which stores the outer size: the window's
# size plus the frame the window manager drew around it.
read -r width height < <(wmctrl -lG | awk -v id="$main_window" '$1 == id { print $5, $6 }')
read -r left right top bottom < <(xprop -id "$main_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
outer_width=$((width + left + right))
outer_height=$((height + top + bottom))
# Without a settings file the window is 570 x 570 pixels, frame included.
((outer_width == 570 && outer_height == 570)) || fail "the window is $outer_width x $outer_height, not 570 x 570"
wmctrl -i -c "$main_window"
poll 10 has_ended "$first" || fail "the main window did not close"
wait "$first" || fail "the program ended with an error"
[ -f TYDESC.DAT ] || fail "TYDESC.DAT was not written"
[ -f TYUSER.DAT ] || fail "TYUSER.DAT was not written"
grep -qx "FormWidth=$outer_width" "$work/bin/TY.ini" || fail "TY.ini does not hold the width $outer_width: $(cat "$work/bin/TY.ini")"
grep -qx "FormHeight=$outer_height" "$work/bin/TY.ini" || fail "TY.ini does not hold the height $outer_height: $(cat "$work/bin/TY.ini")"

# An instance killed outright leaves nothing that blocks the next start.
"$work/bin/tallymar" &
killed=$!
pids+=("$killed")
poll 30 has_window "$killed" || fail "the restarted window did not appear"
kill -9 "$killed"
poll 10 has_ended "$killed" || fail "the killed instance did not end"
"$work/bin/tallymar" &
next=$!
pids+=("$next")
poll 30 has_window "$next" || fail "the start after a killed instance showed no window"
is_main_window "$(window_of "$next")" || fail "the start after a killed instance was refused"
wmctrl -i -c "$(window_of "$next")"
poll 10 has_ended "$next" || fail "the last instance did not close"

# A session that ends the program with a signal still gets its records saved: the activity of the catalogue is
# seeded for today in memory at start-up, and only that save brings it into TYUSER.DAT.
rm -f TYUSER.DAT
printf 'K1|Write minutes|\r\n' > TYDESC.DAT
"$work/bin/tallymar" &
signalled=$!
pids+=("$signalled")
poll 30 has_window "$signalled" || fail "the window did not appear before the signal"
kill -TERM "$signalled"
poll 10 has_ended "$signalled" || fail "the program did not end on SIGTERM"
wait "$signalled" || fail "the program ended with an error on SIGTERM"
grep -q "|K1|0||" TYUSER.DAT || fail "SIGTERM did not save the day records: $(cat TYUSER.DAT)"

echo "PASS"
