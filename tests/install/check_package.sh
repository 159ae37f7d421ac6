#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder and
# runs lintian on it. No error, warning or informational tag may be left: the
# informational ones are where lintian reports missing hardening.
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

# lintian warns on stderr that it runs as root; its tags go to stdout.
tags=$(lintian --info --fail-on error,warning,info "${packages[0]}" 2>"$work/lintian.log")
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian (status $status)" >&2
    [ -n "$tags" ] && echo "$tags" >&2
    cat "$work/lintian.log" >&2
    exit 1
fi
