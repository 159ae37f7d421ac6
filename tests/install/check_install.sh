#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree:
# the files a desktop user and the package need, the launcher, the icons at
# their sizes, the help file as the installed program finds it, the man pages
# and the installed kelvora-cli.
# Usage: check_install.sh BUILD_DIR FIND_HELP_EXE VERSION
set -uo pipefail

build=$1
find_help=$2
version=$3

prefix=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log" >&2
    rm -f "$prefix.log"
    echo "FAIL: cmake --install" >&2
    exit 1
fi
rm -f "$prefix.log"

for program in bin/kelvora bin/kelvora-cli; do
    [ -x "$prefix/$program" ] || fail "$program is missing or not executable"
done
guide=$prefix/share/doc/kelvora/kelvora.html
for file in share/doc/kelvora/kelvora.html share/applications/kelvora.desktop \
    share/man/man1/kelvora.1 share/man/man1/kelvora-cli.1 \
    share/icons/hicolor/scalable/apps/kelvora.svg; do
    [ -f "$prefix/$file" ] || fail "$file is missing"
done

# Every picture the guide shows is installed beside it.
if [ -f "$guide" ]; then
    for image in $(grep -o 'src="[^"]*"' "$guide" | sed 's/^src="//; s/"$//'); do
        [ -f "$prefix/share/doc/kelvora/$image" ] || fail "the guide's $image is missing"
    done
fi

for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kelvora.png
    if [ ! -f "$icon" ]; then
        fail "the ${size}x${size} icon is missing"
    elif ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
        fail "the ${size}x${size} icon is $(file -b "$icon")"
    fi
done

launcher=$prefix/share/applications/kelvora.desktop
if ! messages=$(desktop-file-validate "$launcher" 2>&1) || [ -n "$messages" ]; then
    fail "desktop-file-validate: $messages"
fi
grep -qx 'Exec=kelvora' "$launcher" || fail "the launcher does not start plain kelvora"
grep -qx 'Icon=kelvora' "$launcher" || fail "the launcher does not name the kelvora icon"

found=$("$find_help" "$prefix/bin/kelvora")
[ "$found" = "$guide" ] || fail "the installed program looks for its help in $found, not $guide"

for page in kelvora.1 kelvora-cli.1; do
    if ! messages=$(groff -man -ww -z -Tutf8 "$prefix/share/man/man1/$page" 2>&1) ||
        [ -n "$messages" ]; then
        fail "$page: $messages"
    fi
done

# The installed program starts and keeps running (it finds its libraries and
# plug-ins); its profile goes into the temporary tree.
if [ -x "$prefix/bin/kelvora" ]; then
    XDG_CONFIG_HOME=$prefix/config QT_QPA_PLATFORM=offscreen \
        timeout 4 "$prefix/bin/kelvora" >"$prefix/kelvora.log" 2>&1
    status=$?
    [ "$status" -eq 124 ] || fail "the installed kelvora ended with status $status: $(cat "$prefix/kelvora.log")"
fi

cli=$prefix/bin/kelvora-cli
printed=$("$cli" --version 2>&1) || fail "kelvora-cli --version failed: $printed"
case "$printed" in
*"$version"*) ;;
*) fail "kelvora-cli --version prints '$printed', not version $version" ;;
esac
help=$("$cli" --help 2>&1) || fail "kelvora-cli --help failed: $help"
manual=$(groff -man -Tutf8 -P-cbou "$prefix/share/man/man1/kelvora-cli.1" 2>/dev/null)
for command in check dump build recalc rates sort csv report; do
    grep -qw -- "$command" <<<"$help" || fail "kelvora-cli --help does not list $command"
    grep -q -- "kelvora-cli $command" <<<"$manual" || fail "the man page does not describe $command"
done

exit $((failures > 0))
