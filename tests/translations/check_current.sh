#!/usr/bin/env bash
# Runs lupdate as the target update_translations does, on copies of the .ts
# files, and fails when that would change them: a text of the code that the
# files lack, or a text they keep that the code no longer has.
# Usage: check_current.sh TS_DIR PROJECT_CMAKE GENERATE_SCRIPT LUPDATE OPTIONS...
set -euo pipefail
ts_dir=$1
project=$2
generate=$3
lupdate=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The project CMake wrote lists the sources; its translations become the copies.
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generate"
failures=0
for ts in "$ts_dir"/kelvora_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    sed "s|\"translations\": \[.*\]|\"translations\": [ \"$work/$name\" ]|" "$work/project.json" \
        >"$work/one.json"
    grep -q "\"translations\": \[ \"$work/$name\" \]" "$work/one.json" ||
        { echo "FAIL: cannot point the lupdate project at the copy"; exit 1; }
    if ! "$lupdate" -project "$work/one.json" "$@" >"$work/lupdate.log" 2>&1; then
        cat "$work/lupdate.log"
        exit 1
    fi
    if ! diff -u "$ts" "$work/$name" >"$work/diff"; then
        echo "FAIL: $name is not what lupdate makes of the sources; build update_translations:"
        head -60 "$work/diff"
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
