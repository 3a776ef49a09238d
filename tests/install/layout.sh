#!/usr/bin/env bash
# Installs the built program into a staging folder as `cmake --install` does for a package, checks that every
# file a desktop needs is in its place, and runs the desktop entry and metainfo validators on the installed files.
# Usage: layout.sh <build folder>
set -euo pipefail

build="$1"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
usr="$stage/usr"

[ -x "$usr/bin/tallymar" ] || fail "the program is not installed in bin"
# The window program is named tallymar too, so that the process keeps the name; it lies in a private folder.
[ -x "$usr/libexec/tallymar/tallymar" ] || fail "the window program is not installed in libexec/tallymar"
[ -x "$usr/libexec/tallymar/command/tallymar" ] ||
    fail "the command-line program is not installed in libexec/tallymar/command"
[ "$(ls "$usr/bin")" = tallymar ] || fail "bin holds more than the program: $(ls "$usr/bin")"
entry="$usr/share/applications/org.tallymar.Tallymar.desktop"
metainfo="$usr/share/metainfo/org.tallymar.Tallymar.metainfo.xml"
for file in "$entry" "$metainfo" "$usr/share/icons/hicolor/scalable/apps/tallymar.svg" \
    "$usr/share/man/man1/tallymar.1.gz" "$usr/share/doc/tallymar/copyright" \
    "$usr/share/dbus-1/interfaces/org.tallymar.Tallymar1.xml"; do
    [ -s "$file" ] || fail "${file#"$stage"} is not installed"
done
for size in 16 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/tallymar.png"
    [ -s "$icon" ] || fail "the ${size}px icon is not installed"
    kind="$(file -b "$icon")"
    [[ "$kind" == *"PNG image data, $size x $size"* ]] || fail "the ${size}px icon is $kind"
done

desktop-file-validate "$entry" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo is not valid"
grep -qx "StartupWMClass=Tallymar" "$entry" || fail "the desktop entry does not name the window class"
grep -q "<binary>tallymar</binary>" "$metainfo" || fail "the metainfo does not provide the program"

# The manual page reads without warnings and names every option the program offers.
manual="$(MANWIDTH=100 man --warnings -l "$usr/share/man/man1/tallymar.1.gz" 2>&1 >/dev/null)"
[ -z "$manual" ] || fail "the manual page has warnings: $manual"
help="$(QT_QPA_PLATFORM=offscreen "$usr/bin/tallymar" --help 2>/dev/null)"
page="$(zcat "$usr/share/man/man1/tallymar.1.gz" | sed 's/\\-/-/g')"
for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
    [[ "$page" == *"$option"* ]] || fail "the manual page does not mention $option"
done

# The installed program finds its window program, which writes a PDF report of an empty data folder.
mkdir "$stage/data"
QT_QPA_PLATFORM=offscreen "$usr/bin/tallymar" --data-folder "$stage/data" report --from 2001-03-05 --to 2001-03-05 \
    --format pdf --output "$stage/report.pdf" || fail "the installed program did not make a PDF report"
[[ "$(file -b "$stage/report.pdf")" == PDF* ]] || fail "the installed program made no PDF report"
echo "PASS"
