#!/usr/bin/env bash
# Renders the PNG icons from their SVG sources. The PNGs are committed, so the
# build does not need this; run it after changing an SVG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" hicolor/scalable/apps/kelvora.svg \
        -o "hicolor/${size}x${size}/apps/kelvora.png"
done

# The window icons of the report and row windows, at the sizes a title bar,
# a task bar and the window list ask for.
mkdir -p windows
for name in kelvora-report kelvora-rows; do
    for size in 16 24 32 48; do
        rsvg-convert -w "$size" -h "$size" "$name.svg" -o "windows/$name-$size.png"
    done
done
