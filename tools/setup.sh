#!/usr/bin/env bash
# Installs the Debian packages Kelvora needs, in two tiers:
#   tools/setup.sh run    what building and running the program and kelvora-cli need
#   tools/setup.sh test   that and every tool the tests, benchmarks, fuzzing and the
#                         package checks need (the default)
# Idempotent and quick when everything is already there. As a user other than
# root it installs through sudo.
set -euo pipefail

tier=${1:-test}
case "$tier" in
run | test) ;;
*)
    echo "usage: tools/setup.sh [run|test]" >&2
    exit 2
    ;;
esac

# Building: the compiler, CMake and Ninja, and the libraries the programs link
# (Qt with its PDF module, ICU, the print server's client library, X11, JSON
# for kelvora-cli, text recognition and qpdf for reading receipts). Running:
# the report's printer fonts and the text recognition's English, German and
# French data.
run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev qt6-pdf-dev zlib1g-dev
    nlohmann-json3-dev libcups2-dev libx11-dev
    # reading receipts: text recognition with its English, German and French
    # data, the image library it cleans pictures up with, and the XML an
    # e-invoice carries inside its PDF
    libtesseract-dev libleptonica-dev tesseract-ocr-eng tesseract-ocr-deu tesseract-ocr-fra
    libqpdf-dev
    # receipts taken as TIFF and WebP (Qt's plugins) and HEIC (libheif)
    qt6-image-formats-plugins libheif-dev
    # the XML files of the euro reference rates, and the zip files of their CSV
    libexpat1-dev libarchive-dev
    fonts-liberation2 fontconfig
    # the translations: lupdate and lrelease for the build, Qt's own German
    # and French texts (file and print dialogs, message-box buttons) at run time
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

test_packages=(
    git
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format-16
    # the sanitizer tree's linker: a quarter of the default one's time
    lld
    xvfb xauth poppler-utils desktop-file-utils dpkg-dev file groff-base
    imagemagick x11-utils
    # the command-line tests measure the tool's peak memory
    time
    # the check that no files call each other in a circle
    python3
    # the window-manager smoke test: a window manager, keys sent to the program
    openbox xdotool
    iso-codes
    # print jobs: a print server with a PDF printer for the tests that send real jobs
    cups cups-client cups-ipp-utils printer-driver-cups-pdf
    # the installed tree and the Debian package: checks and the desktop's type database
    lintian appstream shared-mime-info xdg-utils libglib2.0-bin
)

packages=("${run_packages[@]}")
if [ "$tier" = test ]; then
    packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
