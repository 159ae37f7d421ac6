#!/usr/bin/env bash
# Fails when the #include lines of the repository's C++ files run in a circle
# between folders: each of platform's folders counts on its own, every other
# top-level folder as one. A circle means two folders that cannot be built,
# read or tested one without the other.
set -euo pipefail
cd "$1"

folder_of() {
    case $1 in
    platform/*/*) echo "${1%/*}" | cut -d/ -f1-2 ;;
    resources/help/*) echo resources/help ;;
    */*) echo "${1%%/*}" ;;
    *) echo . ;;
    esac
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | while read -r file; do
    [ -f "$file" ] || continue
    from=$(folder_of "$file")
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" |
        while read -r included; do
            to=$(folder_of "$included")
            if [ "$to" != "$from" ] && [ "$to" != . ]; then
                echo "$from $to"
            fi
        done
done | sort -u >"$edges"

# tsort fails on a circle and names its folders, one circle after another.
if ! loops=$(tsort "$edges" 2>&1 >/dev/null); then
    echo "$loops" | awk '
        function show() { if (n > 0) { printf "include circle:"; for (i = 1; i <= n; ++i) printf " %s ->", node[i]; print " " node[1] } n = 0 }
        /input contains a loop:$/ { show(); next }
        { sub(/^tsort: /, ""); node[++n] = $0 }
        END { show() }' >&2
    exit 1
fi
echo "$(wc -l <"$edges") include edges between folders, no circle"
