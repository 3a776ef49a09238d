#!/usr/bin/env bash
# Installs the Debian package as a user would and uses the installed program as an ordinary user: started from
# the menu entry in a folder that user cannot write, under a real X server and window manager, it times an
# activity and is closed through the window manager. Checks that it ended and that the data and settings files
# are where an installed program keeps them. Needs root (it installs the package and adds the user).
# The program carries the name tallymar for its whole life, so that pgrep -x tallymar finds it from start to end.
# Usage: installed.sh <package file>
set -Eeuo pipefail
# A step that fails where no check says why (a failed command substitution, a read at the end of its input) still
# says what failed.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND (exit status $?)" >&2' ERR

package="$(realpath "$1")"
user=tallymar-check
work="$(mktemp -d)"
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib/x-session.sh"

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$work/../tallymar-package-failure.png" 2>/dev/null &&
            echo "screen at the failure: $(realpath "$work/../tallymar-package-failure.png")" >&2
    fi
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "run as root: the package is installed into the system"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null || fail "the package did not install"
dpkg-deb -c "$package" >"$work/contents"
grep -q "usr/share/man/man1/tallymar.1.gz" "$work/contents" || fail "the package holds no manual page"
for file in /usr/bin/tallymar /usr/libexec/tallymar/tallymar /usr/libexec/tallymar/command/tallymar \
    /usr/share/applications/org.tallymar.Tallymar.desktop \
    /usr/share/metainfo/org.tallymar.Tallymar.metainfo.xml /usr/share/icons/hicolor/scalable/apps/tallymar.svg; do
    [ -s "$file" ] || fail "$file is not installed"
done

id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
home="$(getent passwd "$user" | cut -d: -f6)"
rm -rf "$home/.config/tallymar" "$home/.local/share/tallymar"
# Runs a command as the user; setpriv and env replace themselves by the command.
as_user() {
    setpriv --reuid="$user" --regid="$user" --init-groups -- env -i HOME="$home" USER="$user" PATH=/usr/bin:/bin \
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$@"
}
# The same, replacing the calling (sub)shell.
exec_as_user() {
    exec setpriv --reuid="$user" --regid="$user" --init-groups -- env -i HOME="$home" USER="$user" \
        PATH=/usr/bin:/bin DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$@"
}

start_x_server 1920x1080x24 -ac
openbox >/dev/null 2>&1 &
pids+=($!)
poll 20 wmctrl -m || fail "the window manager did not start"
as_user test ! -w /usr/bin || fail "the user can write the program's folder"
as_user test ! -w / || fail "the user can write the root folder"

window_of() {
    wmctrl -lp | awk -v pid="$1" '$3 == pid { print $1; exit }'
}
has_window() {
    [ -n "$(window_of "$1")" ]
}
# Gone, or ended and waiting for this script to collect it.
has_ended() {
    local state
    state="$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" || return 0
    [ -z "$state" ] || [ "$state" = Z ]
}
title_of() {
    wmctrl -l | awk -v id="$1" '$1 == id { $1 = $2 = $3 = ""; sub(/^ +/, ""); print }'
}
# The command of the menu entry: its Exec line, whose quoting is the shell's once the entry's own backslash
# escapes are undone.
entry=/usr/share/applications/org.tallymar.Tallymar.desktop
menu_command="$(sed -n 's/^Exec=//p' "$entry" | sed 's/\\\\/\\/g')"
[ -n "$menu_command" ] || fail "the menu entry has no Exec line"

# Starts the program the way the desktop's menu does, in /, and sets `launched` to its process id: every step on
# the way (the user's shell, the entry's sh -c, the program the user runs) replaces itself by the next, so this
# process is the program. A watch writes each name the process carries to names-<pid>.
start_from_menu() {
    (cd / && exec_as_user sh -c "exec $menu_command" >/dev/null 2>&1) &
    launched=$!
    pids+=("$launched")
    watch_names "$launched" > "$work/names-$launched" &
    pids+=($!)
}
# Prints each name a process carries, once as it takes it, until the process has ended.
watch_names() {
    local name last=""
    while ! has_ended "$1"; do
        name="$(cat "/proc/$1/comm" 2>/dev/null)" || break
        if [ "$name" != "$last" ]; then
            echo "$name"
            last="$name"
        fi
        sleep 0.002
    done
}
# Once the launchers have replaced themselves, the process is tallymar to its end and nothing else.
check_names() {
    local names
    names="$(grep -vxE 'bash|setpriv|env|sh' "$work/names-$1" | tr '\n' ' ')" || true
    [ "$names" = "tallymar " ] && [ "$(tail -n 1 "$work/names-$1")" = tallymar ] ||
        fail "the program carried other names than tallymar: $(tr '\n' ' ' <"$work/names-$1")"
}
found_by_name() {
    pgrep -u "$user" -x tallymar | grep -qx "$1"
}
close_and_wait() {
    found_by_name "$1" || fail "pgrep -x tallymar does not find the program before it closes"
    wmctrl -i -c "$2"
    poll 20 has_ended "$1" || fail "the program did not end when its window was closed"
    wait "$1" || fail "the program ended with exit status $?"
    check_names "$1"
}

data="$home/.local/share/tallymar"
settings="$home/.config/tallymar/TY.ini"

# A first start creates the data folder; closing writes the data files there and the settings file in the
# user's configuration folder, none of them beside the program or in the folder it started in.
start_from_menu
first="$launched"
poll 30 found_by_name "$first" || fail "pgrep -x tallymar does not find the program started from the menu"
poll 30 has_window "$first" || fail "the main window did not appear"
window="$(window_of "$first")"
class="$(xprop -id "$window" WM_CLASS)"
[[ "$class" == *'"Tallymar"'* ]] || fail "the window class is not the menu entry's: $class"
[ -d "$data" ] || fail "the data folder $data was not created"
close_and_wait "$first" "$window"
[ -f "$data/TYDESC.DAT" ] && [ -f "$data/TYUSER.DAT" ] || fail "the data files are not in $data: $(ls -A "$data")"
grep -q "^FormWidth=" "$settings" || fail "the window size is not in $settings"
[ ! -e /usr/bin/TY.ini ] && [ ! -e /TY.ini ] && [ ! -e /TYUSER.DAT ] || fail "files were written beside the program or in /"
[ "$(stat -c %U "$data/TYUSER.DAT" "$settings" | sort -u)" = "$user" ] || fail "the files do not belong to the user"

# A run: an activity is clicked, timed for a few ticks of one second and stopped by closing the window.
printf 'K1|Write minutes|\r\n' | as_user tee "$data/TYDESC.DAT" >/dev/null
printf '\n[Settings]\nUpdateTimeSpend=1\n' | as_user tee -a "$settings" >/dev/null
start_from_menu
second="$launched"
poll 30 has_window "$second" || fail "the main window did not appear again"
window="$(window_of "$second")"
read -r left top < <(wmctrl -lG | awk -v id="$window" '$1 == id { print $3, $4 }')
# The first row of the day list lies about 120 pixels below the window's top; a few heights around it are
# tried, since fonts may differ a little. Selecting the row shows the activity in the title.
for offset in 120 114 126 108 132; do
    xdotool mousemove $((left + 100)) $((top + offset)) click 1
    if poll 2 sh -c "wmctrl -l | grep -q '^$window .*Write minutes'"; then
        break
    fi
done
poll 10 sh -c "wmctrl -l | grep -Eq '^$window .*Write minutes / [0-9:]*:0[3-9]$'" ||
    fail "the activity was not timed; the title is: $(title_of "$window")"
close_and_wait "$second" "$window"
awk -F'|' '$2 == "K1" && $3 != "0" { found = 1 } END { exit !found }' "$data/TYUSER.DAT" || fail "the timed run is not in the day records: $(cat "$data/TYUSER.DAT")"
echo "PASS"
