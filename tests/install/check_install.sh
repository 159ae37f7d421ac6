#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree:
# the files a desktop user and the package need, the launcher, the trip file's
# type as the desktop sees it, the software centre's description, the icons at
# their sizes, the help file as the installed program finds it (with the
# documentation left out too), the man pages, the licence and the changelog,
# the thumbnailer, and the installed kelvora-cli.
# Usage: check_install.sh BUILD_DIR FIND_HELP_EXE VERSION SOURCE_DIR
set -uo pipefail

build=$1
find_help=$2
version=$3
source=$4

prefix=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
# A home and desktop folders of the test's own: nothing reaches the user's.
export HOME=$prefix/home XDG_CONFIG_HOME=$prefix/config XDG_DATA_HOME=$prefix/data \
    XDG_CACHE_HOME=$prefix/cache XDG_STATE_HOME=$prefix/state XDG_RUNTIME_DIR=$prefix/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset KELVORA_CONFIG_DIR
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
guide=$prefix/share/kelvora/help/kelvora.html
metainfo=$prefix/share/metainfo/io.github.kelvora.kelvora.metainfo.xml
for file in share/kelvora/help/kelvora.html share/doc/kelvora/kelvora.html \
    share/kelvora/help/kelvora.de.html share/doc/kelvora/kelvora.de.html \
    share/applications/kelvora.desktop share/thumbnailers/kelvora.thumbnailer \
    share/bash-completion/completions/kelvora-cli \
    share/man/man1/kelvora.1.gz share/man/man1/kelvora-cli.1.gz \
    share/doc/kelvora/copyright share/doc/kelvora/changelog.gz \
    share/mime/packages/kelvora.xml "${metainfo#"$prefix/"}" \
    share/icons/hicolor/scalable/apps/kelvora.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-kelvora-trip.svg; do
    [ -f "$prefix/$file" ] || fail "$file is missing"
done

# Every picture the guide shows is installed beside it, and beside its copy.
if [ -f "$guide" ]; then
    for image in $(grep -o 'src="[^"]*"' "$guide" | sed 's/^src="//; s/"$//'); do
        for folder in share/kelvora/help share/doc/kelvora; do
            [ -f "$prefix/$folder/$image" ] || fail "the guide's $image is missing in $folder"
        done
    done
fi

# Installed without DESTDIR, the installation itself told the desktop of the
# trip's type and the launcher.
[ -f "$prefix/share/mime/mime.cache" ] || fail "make install did not update the type database"
[ -f "$prefix/share/applications/mimeinfo.cache" ] ||
    fail "make install did not update the launchers' database"

for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/kelvora mimetypes/application-x-kelvora-trip; do
        png=$prefix/share/icons/hicolor/${size}x${size}/$icon.png
        if [ ! -f "$png" ]; then
            fail "the ${size}x${size} icon $icon is missing"
        elif ! file "$png" | grep -q "PNG image data, $size x $size,"; then
            fail "the ${size}x${size} icon $icon is $(file -b "$png")"
        fi
    done
done

launcher=$prefix/share/applications/kelvora.desktop
if ! messages=$(desktop-file-validate "$launcher" 2>&1) || [ -n "$messages" ]; then
    fail "desktop-file-validate: $messages"
fi
grep -qx 'Exec=kelvora %F' "$launcher" || fail "the launcher does not hand kelvora the files to open"
grep -qx 'Icon=kelvora' "$launcher" || fail "the launcher does not name the kelvora icon"
grep -qx 'StartupNotify=true' "$launcher" || fail "the launcher does not ask for the startup notice"

# The desktop as the package's triggers leave it: the type database and the
# launchers' type cache rebuilt, the installed tree first in the data folders.
# xdg-mime asks the type database (through gio) on this desktop.
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database failed"
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database failed"
desktop() {
    XDG_DATA_DIRS=$prefix/share:/usr/share XDG_DATA_HOME=$prefix/data \
        XDG_CONFIG_HOME=$prefix/config XDG_CURRENT_DESKTOP=GNOME "$@"
}
trips=$prefix/trips
mkdir -p "$trips"
if "$prefix/bin/kelvora-cli" build "$source/resources/help/sample-trip.json" "$trips/sample.kvr" \
    >/dev/null 2>&1; then
    # A trip by its name, a trip without its extension by its content, and a
    # file that only looks like a trip by its name.
    cp "$trips/sample.kvr" "$trips/sample"
    printf 'not a trip\n' >"$trips/notes.txt"
    # Header texts longer than any dialog lets one type still leave it a trip.
    printf '{"organization": "%03000d"}' 0 >"$trips/long.json"
    "$prefix/bin/kelvora-cli" build "$trips/long.json" "$trips/long-header" >/dev/null 2>&1 ||
        fail "the installed kelvora-cli cannot build a trip with a long header"
    for case in "sample.kvr application/x-kelvora-trip" "sample application/x-kelvora-trip" \
        "long-header application/x-kelvora-trip" "notes.txt text/plain"; do
        read -r name expected <<<"$case"
        type=$(desktop xdg-mime query filetype "$trips/$name" 2>&1)
        [ "$type" = "$expected" ] || fail "xdg-mime takes $name for '$type', not $expected"
    done
else
    fail "the installed kelvora-cli cannot build the sample trip"
fi
# The thumbnailer, run as a file manager runs it: its Exec line with the
# trip, the picture and the size put in.
thumbnailer=$prefix/share/thumbnailers/kelvora.thumbnailer
if [ -f "$thumbnailer" ] && [ -f "$trips/sample.kvr" ]; then
    grep -qx 'MimeType=application/x-kelvora-trip;' "$thumbnailer" ||
        fail "the thumbnailer is not for trip files"
    exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
    exec_line=${exec_line//%i/$trips/sample.kvr}
    exec_line=${exec_line//%o/$trips/thumbnail.png}
    exec_line=${exec_line//%s/128}
    read -r -a words <<<"$exec_line"
    words[0]=$prefix/bin/${words[0]}
    if ! messages=$("${words[@]}" 2>&1); then
        fail "the thumbnailer failed: $messages"
    elif ! file "$trips/thumbnail.png" | grep -Eq 'PNG image data, [0-9]+ x 128,'; then
        fail "the thumbnail is $(file -b "$trips/thumbnail.png")"
    fi
fi
opener=$(desktop xdg-mime query default application/x-kelvora-trip 2>&1)
[ "$opener" = "kelvora.desktop" ] || fail "trip files open with '$opener', not kelvora.desktop"

# The software centre's description, with its launcher and icon in the tree;
# the pictures' addresses cannot be fetched here.
if ! messages=$(appstreamcli validate-tree --no-net "$prefix" 2>&1); then
    fail "appstreamcli validate-tree: $messages"
fi
newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | sed 's/.*version="//; s/"$//')
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', not $version"

# The licence: the copyright file in Debian's machine-readable form holds the
# text of LICENSE, and the guide and the man pages name it.
copyright=$prefix/share/doc/kelvora/copyright
if [ -f "$copyright" ]; then
    head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in the machine-readable format"
    grep -qx 'License: MIT' "$copyright" || fail "the copyright file does not name the MIT licence"
    # The licence paragraph is the last one that begins "License: MIT".
    licence=$(awk '/^License: MIT$/ { text = ""; next } { text = text $0 "\n" } END { printf "%s", text }' \
        "$copyright" | sed 's/^ //; s/^\.$//')
    expected=$(sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE")
    [ "$licence" = "$expected" ] || fail "the copyright file's licence text is not that of LICENSE"
fi
grep -q 'MIT' "$source/LICENSE" || fail "LICENSE is not the MIT licence"
grep -q 'MIT License' "$guide" || fail "the guide does not name the licence"
for page in kelvora.1.gz kelvora-cli.1.gz; do
    zcat "$prefix/share/man/man1/$page" | grep -q 'MIT' || fail "$page does not name the licence"
done

# The Debian source package's files say the same: its version is this one,
# its copyright file the installed one.
debian_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version 2>&1)
[ "$debian_version" = "$version" ] ||
    fail "debian/changelog is at version '$debian_version', not $version"
cmp -s "$source/debian/copyright" "$copyright" ||
    fail "debian/copyright differs from the copyright file the build installs"

# The changelog, as Debian reads it, begins with this version.
changes=$(zcat "$prefix/share/doc/kelvora/changelog.gz" | head -n1)
[ "$changes" = "kelvora ($version) unstable; urgency=medium" ] ||
    fail "the changelog begins with '$changes', not this version"

found=$("$find_help" "$prefix/bin/kelvora")
[ "$found" = "$guide" ] || fail "the installed program finds its help in '$found', not $guide"
# A system that leaves documentation out, as dpkg's path-exclude does.
rm -rf "$prefix/share/doc"
found=$("$find_help" "$prefix/bin/kelvora")
[ "$found" = "$guide" ] || fail "without share/doc the installed program finds its help in '$found'"

for page in kelvora.1.gz kelvora-cli.1.gz; do
    if ! messages=$(zcat "$prefix/share/man/man1/$page" | groff -man -ww -z -Tutf8 2>&1) ||
        [ -n "$messages" ]; then
        fail "$page: $messages"
    fi
done

# The installed program starts and keeps running (it finds its libraries and
# plug-ins); its profile goes into the temporary tree.
if [ -x "$prefix/bin/kelvora" ]; then
    QT_QPA_PLATFORM=offscreen \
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
manual=$(zcat "$prefix/share/man/man1/kelvora-cli.1.gz" | groff -man -Tutf8 -P-cbou 2>/dev/null)
for command in check dump build recalc rates sort csv report mileage per-diem reference-rates; do
    grep -qw -- "$command" <<<"$help" || fail "kelvora-cli --help does not list $command"
    grep -q -- "kelvora-cli $command" <<<"$manual" || fail "the man page does not describe $command"
done

exit $((failures > 0))
