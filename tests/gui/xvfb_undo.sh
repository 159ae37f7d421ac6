#!/bin/sh
# Undo and redo in the real program under a window manager, keyboard only: a
# meal deleted in the editor comes back with Ctrl+Z once the editor is done,
# Ctrl+Z takes back a sort by date, and after a save Ctrl+Z and Ctrl+Y go
# back and forth; undoing back to the file opened and saving writes that file
# byte for byte, and the trip then closes without asking.
# Usage: xvfb_undo.sh <kelvora executable> <kelvora-cli>
set -eu

exe=$1
cli=$2

for tool in openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "missing $tool: run tools/setup.sh" >&2
        exit 1
    fi
done

if [ "${KELVORA_UNDO_INSIDE:-}" != 1 ]; then
    export KELVORA_UNDO_INSIDE=1
    exec "$(dirname "$0")/with_xvfb.sh" 1280x900x24 "$0" "$exe" "$cli"
fi

. "$(dirname "$0")/x_session.sh"
. "$(dirname "$0")/x_keys.sh"

# The meals' dates in the trip file, in their order.
meal_dates() { "$cli" dump "$trip" | tr -d ' \n' | sed 's/.*"meals":\[\([^]]*\)\].*/\1/' |
    grep -o '"date":"[^"]*"' | tr '\n' ' '; }

# Three meals in dollars, not in date order.
cat >"$work/meals.json" <<'TRIP'
{"traveler": "Ann Lee", "baseCurrency": "US $",
 "currencies": ["US $", "", "", "", "", "", "", "", "", ""],
 "rates": ["1.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"],
 "meals": [{"date": "01/02/96", "currency": "US $", "amount": "10"},
           {"date": "03/05/96", "currency": "US $", "amount": "20"},
           {"date": "02/04/96", "currency": "US $", "amount": "30"}]}
TRIP
trip="$work/meals.kvr"
"$cli" build "$work/meals.json" "$trip"
cp "$trip" "$work/opened.kvr"
opened=$(meal_dates)

start_under_openbox "$trip"

# Saves with Ctrl+S (after the keys given), waits for the save, which puts a
# new file in place, and checks that it lists the meals' dates $1.
save_shows() {
    want=$1
    shift
    old=$(stat -c %i "$trip")
    keys_in "$main" "$@" ctrl+s
    wait_for 50 saved_since "$old" || fail "after $*, Ctrl+S did not save"
    [ "$(meal_dates)" = "$want" ] || fail "after $*, the file lists the meals $(meal_dates), not $want"
}
saved_since() { [ "$(stat -c %i "$trip")" != "$1" ]; }

# The second meal deleted in the editor, Done: Ctrl+Z brings it back.
keys_in "$main" alt+d m
keys_in "Meals" alt+x alt+d alt+o
wait_for 50 no_window "Meals" || fail "Done did not close the editor"
save_shows '"date":"01/02/96" "date":"02/04/96" '
save_shows "$opened" ctrl+z

# Sorted by date, Ctrl+Z: the order kept before, and the very file opened.
sorted='"date":"01/02/96" "date":"02/04/96" "date":"03/05/96" '
save_shows "$sorted" alt+v o d
save_shows "$opened" ctrl+z
cmp -s "$trip" "$work/opened.kvr" || fail "saved after undoing, the file is not the one opened"

# Saved sorted, then Ctrl+Z and Ctrl+Y: the file saved again is the same.
save_shows "$sorted" ctrl+y
cp "$trip" "$work/sorted.kvr"
save_shows "$sorted" ctrl+z ctrl+y
cmp -s "$trip" "$work/sorted.kvr" || fail "Ctrl+Z, Ctrl+Y after the save changed the file"

# Back at the saved state, closing the trip's window asks nothing.
keys_in "$main" ctrl+z ctrl+y ctrl+F4
wait_for 50 has_window "Kelvora" || fail "Ctrl+F4 asked to save the trip as saved, or did not close it"
echo "undo and redo by the keyboard took back a delete and a sort, and the file came back byte for byte"
