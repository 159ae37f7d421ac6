#!/bin/sh
# Runs a command on an X server of its own: Xvfb picks a free display itself
# (-displayfd), so test runs side by side never take each other's display.
# Usage: with_xvfb.sh <screen geometry, e.g. 1024x768x24> <command> [args...]
set -eu

geometry=$1
shift
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "skipped: no Xvfb"
    exit 0
fi

work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 "$geometry" 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
# The server writes its display number once it accepts clients.
if ! read -r number <"$work/display"; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
DISPLAY=:$number "$@"
