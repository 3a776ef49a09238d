#!/usr/bin/env bash
# The data folder shared with another computer through a file-sync tool: while the window is open, the other
# computer's files arrive as a sync tool writes them (a temporary file renamed over the data file), or as a
# conflict copy beside them. Closing the window as a user does must keep both computers' records:
#   1. a day record added on the other computer;
#   2. an activity added on the other computer;
#   3. time timed on both computers on the same record adds up;
#   4. a conflict copy's record reaches the day records, and the copy is set aside.
# Each case runs in a folder of its own; every case is run and reported, and the script fails when one did.
# Usage: other_computer.sh <path of the program>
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

export LC_ALL=en_US.UTF-8
export QT_QPA_PLATFORM=xcb

windows_of() {
    wmctrl -lp | awk -v pid="$1" '$3 == pid { print $1 }'
}
has_window() {
    [ -n "$(windows_of "$1")" ]
}
has_ended() {
    ! kill -0 "$1" 2>/dev/null
}
title_of() {
    wmctrl -l | awk -v id="$1" '$1 == id { $1 = $2 = $3 = ""; sub(/^ +/, ""); print }'
}
# The main window is the widest window of the process.
main_window_of() {
    wmctrl -lpG | awk -v pid="$1" '$3 == pid && $6 > width { width = $6; id = $1 } END { print id }'
}
second_window() {
    [ "$(windows_of "$1" | wc -l)" -ge 2 ]
}

# Today and yesterday as the data files count days: whole days since 30 December 1899.
today=$(($(date -u -d "$(date +%F)" +%s) / 86400 + 25569))
yesterday=$((today - 1))

# Writes a data file as a sync tool does: the whole new content into a temporary file, renamed over the old one.
sync_write() {
    local file="$1"
    shift
    local temporary
    temporary="$(dirname "$file")/.syncthing.$(basename "$file").tmp"
    printf '%s\r\n' "$@" >"$temporary"
    mv -f "$temporary" "$file"
}

# Seconds of a day record's time field, to the nearest second.
seconds_of() {
    awk -v t="$1" 'BEGIN { printf "%d\n", t * 86400 + 0.5 }'
}

start_x_server 1280x1024x24
openbox >/dev/null 2>&1 &
pids+=($!)
poll 20 wmctrl -m || fail "the window manager did not start"

# Starts the program in a case's data folder; its settings file lives beside its own copy of the program.
start_window() {
    local case_dir="$1"
    mkdir -p "$case_dir/data"
    copy_program "$program" "$case_dir/bin"
    printf '[Settings]\nUpdateTimeSpend=1\n' >"$case_dir/bin/TY.ini"
    (cd "$case_dir/data" && exec "$case_dir/bin/tallymar") &
    window_pid=$!
    pids+=("$window_pid")
    poll 30 has_window "$window_pid" || return 1
    main_window="$(main_window_of "$window_pid")"
}

# Closes the boxes the program may show (it tells the user what it merged), then the main window, as a user does.
close_window() {
    local pid="$1"
    for _ in 1 2 3 4 5; do
        local other
        other="$(windows_of "$pid" | grep -v "^$main_window\$" | head -n 1 || true)"
        [ -n "$other" ] || break
        wmctrl -i -c "$other"
        sleep 0.5
    done
    wmctrl -i -c "$main_window"
    poll 20 has_ended "$pid" || return 1
    wait "$pid" || true
}

failures=()
failed() {
    echo "FAIL ($1): $2" >&2
    failures+=("$1")
}

# 1. A day record for yesterday arrives from the other computer while the window is open.
case_record() {
    local dir="$work/record"
    mkdir -p "$dir/data"
    printf 'K1|Write minutes|\r\n' >"$dir/data/TYDESC.DAT"
    printf '%s\r\n' "$today|K1|0.0416666666666667||" >"$dir/data/TYUSER.DAT"
    start_window "$dir" || { failed record "the window did not appear"; return; }
    sync_write "$dir/data/TYUSER.DAT" "$today|K1|0.0416666666666667||" \
        "$yesterday|K1|0.0520833333333333|from the laptop|"
    sleep 3
    close_window "$window_pid" || { failed record "the window did not close"; return; }
    grep -q "^$yesterday|K1|0.0520833333333333|from the laptop|" "$dir/data/TYUSER.DAT" ||
        failed record "the other computer's record is gone: $(cat "$dir/data/TYUSER.DAT")"
    grep -q "^$today|K1|" "$dir/data/TYUSER.DAT" || failed record "today's record is gone"
}

# 2. An activity added on the other computer arrives in the catalogue while the window is open.
case_activity() {
    local dir="$work/activity"
    mkdir -p "$dir/data"
    printf 'K1|Write minutes|\r\n' >"$dir/data/TYDESC.DAT"
    printf '%s\r\n' "$today|K1|0||" >"$dir/data/TYUSER.DAT"
    start_window "$dir" || { failed activity "the window did not appear"; return; }
    sync_write "$dir/data/TYDESC.DAT" "K1|Write minutes|" "K2|Read the post|"
    sleep 3
    close_window "$window_pid" || { failed activity "the window did not close"; return; }
    grep -q "^K2|Read the post|" "$dir/data/TYDESC.DAT" ||
        failed activity "the other computer's activity is gone: $(cat "$dir/data/TYDESC.DAT")"
    grep -q "^K1|Write minutes|" "$dir/data/TYDESC.DAT" || failed activity "the window's activity is gone"
}

# 3. Both computers time "Write minutes" today from 1:00:00: this window a few seconds, the other 30 minutes.
case_timing() {
    local dir="$work/timing"
    mkdir -p "$dir/data"
    printf 'K1|Write minutes|\r\n' >"$dir/data/TYDESC.DAT"
    printf '%s\r\n' "$today|K1|0.0416666666666667||" >"$dir/data/TYUSER.DAT"
    start_window "$dir" || { failed timing "the window did not appear"; return; }
    # Activity > Start/stop starts the day list's first row; the title then shows the activity and its time.
    xdotool windowactivate --sync "$main_window"
    xdotool key --window "$main_window" --clearmodifiers alt+a
    sleep 0.5
    xdotool key --clearmodifiers s
    local started
    started=$(date +%s)
    poll 10 bash -c "wmctrl -l | grep -q 'Write minutes / 1:00:0[3-9]'" ||
        { failed timing "timing did not start: $(title_of "$main_window")"; close_window "$window_pid" || true; return; }
    sync_write "$dir/data/TYUSER.DAT" "$today|K1|0.0625||"
    sleep 3
    close_window "$window_pid" || { failed timing "the window did not close"; return; }
    local elapsed=$(($(date +%s) - started + 1))
    local line time
    line="$(grep "^$today|K1|" "$dir/data/TYUSER.DAT" || true)"
    time="$(seconds_of "$(cut -d'|' -f3 <<<"$line")")"
    # At least the other computer's 1:30:00 plus the three seconds timed here before it arrived; at most what
    # this window can have timed on top.
    if ((time < 5400 + 3 || time > 5400 + elapsed)); then
        failed timing "the record holds $time s, not 5400 s plus this window's 3 to $elapsed s: $line"
    fi
}

# 4. A conflict copy beside the data files holds a record the main file lacks.
case_conflict() {
    local dir="$work/conflict"
    local copy="TYUSER.sync-conflict-20261216-101500-ABCDEF1.DAT"
    mkdir -p "$dir/data"
    printf 'K1|Write minutes|\r\n' >"$dir/data/TYDESC.DAT"
    printf '%s\r\n' "$today|K1|0||" >"$dir/data/TYUSER.DAT"
    printf '%s\r\n' "$today|K1|0||" "$yesterday|K1|0.0104166666666667|from the conflict|" >"$dir/data/$copy"
    start_window "$dir" || { failed conflict "the window did not appear"; return; }
    # The user is told how many records the copy gave; the box is closed as a user does.
    poll 10 second_window "$window_pid" || true
    close_window "$window_pid" || { failed conflict "the window did not close"; return; }
    grep -q "^$yesterday|K1|0.0104166666666667|from the conflict|" "$dir/data/TYUSER.DAT" ||
        failed conflict "the conflict copy's record did not reach the day records: $(cat "$dir/data/TYUSER.DAT")"
    [ ! -e "$dir/data/$copy" ] || failed conflict "the conflict copy still stands beside the data files"
    [ -n "$(find "$dir/data" -name "$copy" -print -quit)" ] || failed conflict "the conflict copy was deleted"
}

for case in ${TALLYMAR_CASES:-record activity timing conflict}; do
    "case_$case"
done

if ((${#failures[@]})); then
    fail "${failures[*]}"
fi
echo "PASS"
