#!/bin/sh
# Undo and redo of receipt files in the real program under a window manager,
# keyboard only, with a desktop trash of the test's own: a receipt attached
# in Data > Receipts goes to the trash with Ctrl+Z and comes back with Ctrl+Y;
# a file removed comes back from the trash with Ctrl+Z, once a file that took
# its name meanwhile, which the undo names and leaves, is gone; the receipt
# folder and the saved trip are then byte for byte as before.
# Usage: xvfb_undo_receipts.sh <kelvora executable> <kelvora-cli> [screenshot]
set -eu

exe=$1
cli=$2
shot=${3:-}

for tool in openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "missing $tool: run tools/setup.sh" >&2
        exit 1
    fi
done

if [ "${KELVORA_UNDO_RECEIPTS_INSIDE:-}" != 1 ]; then
    export KELVORA_UNDO_RECEIPTS_INSIDE=1
    exec "$(dirname "$0")/with_xvfb.sh" 1280x900x24 "$0" "$exe" "$cli" "$shot"
fi

. "$(dirname "$0")/x_session.sh"
. "$(dirname "$0")/x_keys.sh"
# The trash the program moves files to is the test's.
export XDG_DATA_HOME="$work/share"
trash="$XDG_DATA_HOME/Trash"

cat >"$work/taxi.json" <<'TRIP'
{"traveler": "Ann Lee", "baseCurrency": "US $",
 "currencies": ["US $", "", "", "", "", "", "", "", "", ""],
 "rates": ["1.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"],
 "transportation": [{"date": "03/01/94", "receipt": "114", "currency": "US $",
                     "amount": "42.50", "mode": "Taxi"}]}
TRIP
trip="$work/taxi.kvr"
folder="$work/taxi.receipts"
"$cli" build "$work/taxi.json" "$trip"
cp "$trip" "$work/opened.kvr"
mkdir "$folder"
printf 'page one' >"$folder/114.png"
printf 'the scanned bill' >"$work/bill.png"

# What the receipt folder holds, name and bytes.
folder_state() { (cd "$folder" 2>/dev/null && for f in *; do printf '%s:' "$f"; cat "$f"; echo; done) || echo missing; }
before=$(folder_state)

start_under_openbox "$trip"

# Attach bill.png to the taxi ride: Enter on the transaction, then the file
# dialog takes the typed path.
keys_in "$main" alt+d r
wait_for 50 has_window "Receipts" || fail "Data > Receipts did not open"
keys_in "Receipts" Home Return
wait_for 50 has_window "Attach Receipt" || fail "Enter on the transaction did not ask for a file"
keys_in "Attach Receipt" ctrl+a
xdotool type --delay 20 "$work/bill.png"
xdotool key Return
wait_for 50 test -f "$folder/114-2.png" || fail "the receipt was not attached as 114-2.png"
keys_in "Receipts" Escape
wait_for 50 no_window "Receipts" || fail "Escape did not close the receipts"

# Ctrl+Z: the copy goes to the trash; Ctrl+Y brings it back from there.
keys_in "$main" ctrl+z
wait_for 50 test ! -e "$folder/114-2.png" || fail "Ctrl+Z left the attached copy"
[ "$(folder_state)" = "$before" ] || fail "after Ctrl+Z the folder holds $(folder_state)"
[ -f "$trash/files/114-2.png" ] || fail "the attached copy is not in the trash"
keys_in "$main" ctrl+y
wait_for 50 test -f "$folder/114-2.png" || fail "Ctrl+Y did not bring the copy back"
[ ! -e "$trash/info/114-2.png.trashinfo" ] || fail "the copy brought back is still listed in the trash"
cmp -s "$folder/114-2.png" "$work/bill.png" || fail "the copy brought back is not the file attached"

# Remove 114.png: Delete, Yes.
attached=$(folder_state)
keys_in "$main" alt+d r
wait_for 50 has_window "Receipts" || fail "Data > Receipts did not open again"
keys_in "Receipts" Home Down Delete
wait_for 50 has_window "Kelvora" || fail "Delete did not ask"
keys_in "Kelvora" alt+y
wait_for 50 test ! -e "$folder/114.png" || fail "Remove left 114.png"
keys_in "Receipts" Escape
wait_for 50 no_window "Receipts" || fail "Escape did not close the receipts"

# A file of that name there again: Ctrl+Z says so and replaces nothing;
# once the name is free, Ctrl+Z brings the file back.
printf 'a stranger' >"$folder/114.png"
keys_in "$main" ctrl+z
wait_for 50 has_window "Kelvora" || fail "Ctrl+Z onto a name taken said nothing"
[ -n "$shot" ] && import -window root "$shot"
keys_in "Kelvora" Return
wait_for 50 no_window "Kelvora" || fail "Enter did not close the message"
[ "$(cat "$folder/114.png")" = "a stranger" ] || fail "the undo replaced the file in its way"
rm "$folder/114.png"
keys_in "$main" ctrl+z
wait_for 50 test -f "$folder/114.png" || fail "Ctrl+Z did not bring 114.png back"
[ "$(folder_state)" = "$attached" ] || fail "after Ctrl+Z the folder holds $(folder_state)"

# Both undone, saved: the folder and the trip file as at the start.
keys_in "$main" ctrl+z ctrl+s
sleep 1
[ "$(folder_state)" = "$before" ] || fail "undone twice, the folder holds $(folder_state)"
cmp -s "$trip" "$work/opened.kvr" || fail "undone and saved, the trip file is not the one opened"
echo "undo and redo by the keyboard took an attached receipt to the trash and back, and a removed one back from the trash"
