#!/usr/bin/env bash
# Fails when a C++ file includes a folder its own folder may not use
# (include_layers.txt beside this script says what each may use), and when the
# #include lines run in a circle between folders. Each folder of model/ and
# platform/ counts on its own, every other top-level folder as one.
set -euo pipefail
rules=$(dirname "$(readlink -f "$0")")/include_layers.txt
cd "$1"

folder_of() {
    case $1 in
    model/*/* | platform/*/*) echo "${1%/*}" | cut -d/ -f1-2 ;;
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
                echo "$from $to $file"
            fi
        done
done | sort -u >"$edges"

declare -A may_use
while read -r folder patterns; do
    may_use[${folder%:}]=$patterns
done < <(grep -v '^[[:space:]]*\(#\|$\)' "$rules")

# The patterns are matched against folder names, never expanded to files.
set -f
failed=0
while read -r from to file; do
    if [ -z "${may_use[$from]+set}" ]; then
        echo "$file: the folder $from has no line in include_layers.txt" >&2
        failed=1
        continue
    fi
    allowed=0
    for pattern in ${may_use[$from]}; do
        if [[ $to == $pattern ]]; then
            allowed=1
            break
        fi
    done
    if [ $allowed = 0 ]; then
        echo "$file: $from may not include $to" >&2
        failed=1
    fi
done <"$edges"
[ $failed = 0 ] || exit 1

# tsort fails on a circle and names its folders, one circle after another.
if ! loops=$(cut -d' ' -f1-2 "$edges" | sort -u | tsort 2>&1 >/dev/null); then
    echo "$loops" | awk '
        function show() { if (n > 0) { printf "include circle:"; for (i = 1; i <= n; ++i) printf " %s ->", node[i]; print " " node[1] } n = 0 }
        /input contains a loop:$/ { show(); next }
        { sub(/^tsort: /, ""); node[++n] = $0 }
        END { show() }' >&2
    exit 1
fi
echo "$(cut -d' ' -f1-2 "$edges" | sort -u | wc -l) include edges between folders, each allowed, no circle"
