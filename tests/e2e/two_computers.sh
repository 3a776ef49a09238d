#!/usr/bin/env bash
# Two computers share the data folder through a real file-sync tool: two Syncthing instances on this machine, on
# 127.0.0.1 only (no discovery, no relays, no NAT), each sharing its own folder with the other. In each folder a
# driver works as the window program does (the same store, watcher and merge): it times and corrects activities
# on today and yesterday, partly the same records as the other side at the same time, and saves every few
# seconds. Once both have stopped timing, the folders must settle within a bounded time on the same day records,
# holding every second both sides added, with no conflict copy left beside the data files and neither side still
# rewriting them.
# Usage: two_computers.sh <path of the program>; the driver is named by TALLYMAR_SYNC_DRIVER.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/english.sh"

driver="${TALLYMAR_SYNC_DRIVER:?the driver program is named by TALLYMAR_SYNC_DRIVER}"
work_seconds="${TALLYMAR_SYNC_WORK_SECONDS:-40}"
settle_limit=150
quiet_seconds=12

command -v syncthing >/dev/null || {
    echo "FAIL: syncthing is not installed (scripts/setup installs it)" >&2
    exit 1
}

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for side in a b; do
        echo "--- folder $side:" >&2
        ls -la "$work/$side/data" >&2 || true
        cat "$work/$side/data/TYUSER.DAT" >&2 || true
        echo "--- driver $side:" >&2
        tail -n 20 "$work/$side/driver.log" >&2 || true
        echo "--- syncthing $side:" >&2
        rest "$side" /rest/db/status?folder=tallymar >&2 || true
        echo >&2
        tail -n 20 "$work/$side/syncthing.log" >&2 || true
    done
    exit 1
}
poll() {
    local deadline=$((SECONDS + $1))
    shift
    while ((SECONDS < deadline)); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# A loopback port nobody listens on.
used_ports=" "
free_port() {
    local port
    while :; do
        port=$((20000 + RANDOM % 30000))
        if [[ "$used_ports" != *" $port "* ]] && ! ss -Htln "sport = :$port" | grep -q .; then
            used_ports+="$port "
            echo "$port"
            return
        fi
    done
}

export LC_ALL=C.UTF-8
export STNOUPGRADE=1 STNODEFAULTFOLDER=1
today=$(($(date -u -d "$(date +%F)" +%s) / 86400 + 25569))
yesterday=$((today - 1))

declare -A device gui_port sync_port apikey
for side in a b; do
    mkdir -p "$work/$side/home" "$work/$side/data"
    device[$side]="$(syncthing generate --home="$work/$side/home" --no-default-folder 2>&1 |
        sed -n 's/.*Device ID: *\([A-Z0-9-]*\).*/\1/p' | head -n 1)"
    [ -n "${device[$side]}" ] || fail "syncthing generate gave no device ID for $side"
    gui_port[$side]="$(free_port)"
    sync_port[$side]="$(free_port)"
    apikey[$side]="tallymar-test-$side-$RANDOM$RANDOM"
done

# Each instance's whole configuration: its REST interface and its listener on loopback, every way of finding or
# reaching other devices off, the other instance known by its address, and the one shared folder.
write_config() {
    local side="$1" other="$2"
    # The configuration is written whole, in the version of the generated one.
    local version
    version="$(sed -n 's/.*<configuration version="\([0-9]*\)".*/\1/p' "$work/$side/home/config.xml")"
    cat >"$work/$side/home/config.xml" <<EOF
<configuration version="$version">
    <folder id="tallymar" label="tallymar" path="$work/$side/data" type="sendreceive" rescanIntervalS="5"
            fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <maxConflicts>10</maxConflicts>
        <device id="${device[a]}"></device>
        <device id="${device[b]}"></device>
    </folder>
    <device id="${device[$side]}" name="$side" compression="metadata" introducer="false">
        <address>dynamic</address>
    </device>
    <device id="${device[$other]}" name="$other" compression="metadata" introducer="false">
        <address>tcp://127.0.0.1:${sync_port[$other]}</address>
    </device>
    <gui enabled="true" tls="false">
        <address>127.0.0.1:${gui_port[$side]}</address>
        <apikey>${apikey[$side]}</apikey>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:${sync_port[$side]}</listenAddress>
        <globalAnnounceServer></globalAnnounceServer>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <startBrowser>false</startBrowser>
        <crashReportingEnabled>false</crashReportingEnabled>
    </options>
</configuration>
EOF
}
write_config a b
write_config b a

# An answer of the REST interface, without blanks and line breaks.
rest() {
    local side="$1" path="$2"
    curl -fsS --max-time 5 --noproxy '*' -H "X-API-Key: ${apikey[$side]}" \
        "http://127.0.0.1:${gui_port[$side]}$path" | tr -d ' \n'
}

# The program's temporary files stay out of the other folder; so do the lock of the folder and the conflict
# copies, which the computer that made them takes back in.
for side in a b; do
    printf '.*.tmp-*\n.TY.lock\n*.sync-conflict-*\n' >"$work/$side/data/.stignore"
    mkdir "$work/$side/data/.stfolder"
done
# Computer a holds the records; computer b receives them through the sync tool before anyone works.
printf 'K1|Write minutes|\r\nK2|Read the post|\r\nK3|Plan the week|\r\n' >"$work/a/data/TYDESC.DAT"
printf '%s\r\n' "$yesterday|K1|0.0416666666666667|from before|" "$yesterday|K2|0||" "$yesterday|K3|0||" \
    "$today|K1|0.0104166666666667||" "$today|K2|0||" "$today|K3|0||" >"$work/a/data/TYUSER.DAT"
cp "$work/a/data/TYUSER.DAT" "$work/initial.DAT"

started=$(date +%s)
for side in a b; do
    syncthing serve --home="$work/$side/home" --no-browser --no-restart --no-upgrade \
        >"$work/$side/syncthing.log" 2>&1 &
    pids+=($!)
done
for side in a b; do
    poll 30 rest "$side" /rest/system/ping || fail "syncthing $side did not answer"
done
# A sync tool that meets two versions made at once keeps the losing one as a conflict copy, as a user's setup
# does by default; with none allowed it deletes it, and no program could keep that side's work.
for side in a b; do
    rest "$side" /rest/config/folders/tallymar | grep -q '"maxConflicts":10' ||
        fail "syncthing $side does not keep conflict copies"
done
# Nothing but loopback: every socket the instances listen on is on 127.0.0.1.
listening="$(ss -Htulnp | grep -F syncthing || true)"
if grep -v -E '127\.0\.0\.1:[0-9]+ ' <<<"$listening" | grep -q .; then
    fail "a syncthing instance listens beyond 127.0.0.1: $listening"
fi
connected() {
    rest a /rest/system/connections | grep -q "\"${device[b]}\":{[^}]*\"connected\":true"
}
poll 60 connected || fail "the two syncthing instances did not connect"
same_files() {
    cmp -s "$work/a/data/TYUSER.DAT" "$work/b/data/TYUSER.DAT" &&
        cmp -s "$work/a/data/TYDESC.DAT" "$work/b/data/TYDESC.DAT"
}
poll 60 same_files || fail "the data files did not reach computer b"

for side in a b; do
    "$driver" "$work/$side/data" "$side" "$work_seconds" "$work/$side/tally" >"$work/$side/driver.log" 2>&1 &
    pids+=($!)
    eval "driver_$side=\$!"
done
# The work, then the folders settle: the same records on both sides, no conflict copy beside the data files,
# both sync instances idle with nothing left to fetch, and neither file written for a while.
poll $((work_seconds + 30)) test -e "$work/a/tally" -a -e "$work/b/tally" || fail "the drivers did not finish their work"
work_done=$(date +%s)

conflict_copies() {
    find "$work/a/data" "$work/b/data" -maxdepth 1 -type f \( -name '*sync-conflict*' -o -name '*conflicted copy*' \)
}
synced_idle() {
    local side
    for side in a b; do
        local status
        status="$(rest "$side" /rest/db/status?folder=tallymar)"
        grep -q '"state":"idle"' <<<"$status" && grep -q '"needTotalItems":0,' <<<"$status" || return 1
    done
}
fingerprint() {
    stat -c '%Y.%y %s' "$work/a/data/TYUSER.DAT" "$work/b/data/TYUSER.DAT" "$work/a/data/TYDESC.DAT" \
        "$work/b/data/TYDESC.DAT"
    md5sum "$work/a/data/TYUSER.DAT" "$work/b/data/TYUSER.DAT" | cut -d' ' -f1
}
settled_at=""
last=""
quiet_since=$(date +%s)
while (($(date +%s) - work_done < settle_limit)); do
    now="$(fingerprint)"
    if [ "$now" != "$last" ]; then
        last="$now"
        quiet_since=$(date +%s)
    elif (($(date +%s) - quiet_since >= quiet_seconds)) && same_files && [ -z "$(conflict_copies)" ] &&
        synced_idle; then
        settled_at=$(date +%s)
        break
    fi
    sleep 1
done
[ -n "$settled_at" ] || fail "the folders did not settle within $settle_limit s of the end of the work"

# The session ends both programs; their last save finds nothing new to write.
before="$(fingerprint)"
kill -TERM "$driver_a" "$driver_b"
wait "$driver_a" || fail "driver a ended with an error"
wait "$driver_b" || fail "driver b ended with an error"
after="$(fingerprint)"
[ "$after" = "$before" ] || fail "the last save of a driver rewrote a data file: before $before, after $after"

# Every record holds what it held before plus what each side added to it.
declare -A expected
while IFS='|' read -r day key time _; do
    expected["$day|$key"]="$(awk -v t="$time" 'BEGIN { printf "%d", t * 86400000 + (t < 0 ? -0.5 : 0.5) }')"
done < <(tr -d '\r' <"$work/initial.DAT")
for side in a b; do
    while IFS='|' read -r day key milliseconds _; do
        expected["$day|$key"]=$((${expected["$day|$key"]:-0} + milliseconds))
    done <"$work/$side/tally"
done
declare -A found
while IFS='|' read -r day key time _; do
    [ -z "${found["$day|$key"]:-}" ] || fail "the record of day $day and $key is there twice"
    found["$day|$key"]="$(awk -v t="$time" 'BEGIN { printf "%d", t * 86400000 + (t < 0 ? -0.5 : 0.5) }')"
done < <(tr -d '\r' <"$work/a/data/TYUSER.DAT")
for record in "${!expected[@]}"; do
    [ "${found[$record]:-missing}" = "${expected[$record]}" ] ||
        fail "the record $record holds ${found[$record]:-nothing} ms, not ${expected[$record]} ms (a: $(tr '\n' ' ' <"$work/a/tally"); b: $(tr '\n' ' ' <"$work/b/tally"))"
done
((${#found[@]} == ${#expected[@]})) || fail "the day records hold records nobody made"

echo "PASS: work ${work_seconds} s, settled $((settled_at - work_done)) s after it, $(($(date +%s) - started)) s in all"
