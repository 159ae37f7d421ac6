#!/usr/bin/env bash
# Renders the PNG icons from their SVG sources. The PNGs are committed, so the
# build does not need this; run it after changing an SVG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

# The program's icon and the trip file's icon (which report windows show too),
# at the sizes of the desktop's icon theme.
for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/kelvora mimetypes/application-x-kelvora-trip; do
        mkdir -p "hicolor/${size}x${size}/$(dirname "$icon")"
        rsvg-convert -w "$size" -h "$size" "hicolor/scalable/$icon.svg" \
            -o "hicolor/${size}x${size}/$icon.png"
    done
done

# The row windows' icon, at the sizes a title bar, a task bar and the window
# list ask for.
mkdir -p windows
for size in 16 24 32 48; do
    rsvg-convert -w "$size" -h "$size" kelvora-rows.svg -o "windows/kelvora-rows-$size.png"
done
