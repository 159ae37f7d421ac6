#!/usr/bin/env bash
# Fails when a C++ file of the repository is not as `make format` leaves it.
set -euo pipefail
cd "$1"
clang_format=${CLANG_FORMAT:-clang-format-16}
git ls-files -z '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run --Werror
