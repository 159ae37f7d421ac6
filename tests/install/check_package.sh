#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder and
# runs lintian on it. No error, warning or informational tag may be left but
# the one explained below.
# Usage: check_package.sh BUILD_DIR
set -uo pipefail

build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
packages=("$work"/*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "FAIL: cpack made ${packages[*]}" >&2
    exit 1
fi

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
