#!/usr/bin/env bash
# Fails when translations/*.ts are not up to date with the texts of the sources; scripts/update-translations
# brings them up to date.
set -euo pipefail
root=$1
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$root"/scripts/update-translations "$fresh"
status=0
for catalogue in "$root"/translations/*.ts; do
    if ! diff -u "$catalogue" "$fresh/$(basename "$catalogue")"; then
        status=1
    fi
done
if [ "$status" -ne 0 ]; then
    echo "The translations are out of date with the sources: run scripts/update-translations" >&2
fi
exit "$status"
