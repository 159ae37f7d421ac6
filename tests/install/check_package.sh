#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder, twice,
# and checks that both are the same bytes, that it holds what the desktop and
# the shell need, and that lintian passes it: no error, warning or
# informational tag may be left but the one explained below.
# Usage: check_package.sh BUILD_DIR
set -uo pipefail

build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The second run starts a second later, so a time taken from the clock
# rather than from the sources shows.
for run in first second; do
    mkdir -p "$work/$run"
    [ "$run" = second ] && sleep 1
    if ! cpack --config "$build/CPackConfig.cmake" -B "$work/$run" >"$work/cpack.log" 2>&1; then
        cat "$work/cpack.log" >&2
        echo "FAIL: cpack" >&2
        exit 1
    fi
done
packages=("$work"/first/*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "FAIL: cpack made ${packages[*]}" >&2
    exit 1
fi
second=$work/second/$(basename "${packages[0]}")
if ! cmp -s "${packages[0]}" "$second"; then
    echo "FAIL: two builds of the package differ:" >&2
    diff <(dpkg-deb -c "${packages[0]}") <(dpkg-deb -c "$second") >&2
    exit 1
fi

failures=0
contents=$(dpkg-deb -c "${packages[0]}" | awk '{ print $NF }')
for file in ./usr/share/kelvora/help/kelvora.html ./usr/share/doc/kelvora/kelvora.html \
    ./usr/share/kelvora/help/kelvora.de.html \
    ./usr/share/bash-completion/completions/kelvora-cli ./usr/share/thumbnailers/kelvora.thumbnailer; do
    grep -qx -- "$file" <<<"$contents" || {
        echo "FAIL: the package lacks $file" >&2
        failures=$((failures + 1))
    }
done
[ "$failures" -eq 0 ] || exit 1

# lintian warns on stderr that it runs as root; its tags go to stdout. It
# shows informational tags only when asked, and those are where it reports
# missing hardening, so they are asked for and every one fails the check but
# one: hardly a call of the program becomes a checked one (its read and
# realpath calls take buffers whose size only the running program knows, its
# readlink call one that the compiler checked), so that the program's code
# alone can bring the tag about. Both programs share today's one checked call,
# the statement import's snprintf; kelvora-cli is held to it, so that
# hardening lost from the build still shows there.
accepted='I: kelvora: hardening-no-fortify-functions [usr/bin/kelvora]'
tags=$(lintian --display-info --fail-on none "${packages[0]}" 2>"$work/lintian.log")
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian (status $status)" >&2
    [ -n "$tags" ] && echo "$tags" >&2
    cat "$work/lintian.log" >&2
    exit 1
fi
left=$(grep -v -x -F -e "$accepted" <<<"$tags")
if [ -n "$left" ]; then
    echo "FAIL: lintian tags:" >&2
    echo "$left" >&2
    exit 1
fi
