#!/bin/sh
# The program on a real X server under a window manager (openbox), driven by
# the keyboard as a user would: the title dialog and a record editor belong to
# the main window and offer no minimize or maximize, minimizing the editor
# takes the main window with it, a message box is wide enough for its
# caption, the keyboard comes back after every dialog, and the help window
# opens beside the main window, as wide as the guide, and closes on Escape.
# Usage: xvfb_window_manager.sh <kelvora executable> <screenshot file>
set -eu

exe=$1
shot=$2

for tool in openbox xdotool xprop xwininfo convert fc-match import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "missing $tool: run tools/setup.sh" >&2
        exit 1
    fi
done

if [ "${KELVORA_WM_INSIDE:-}" != 1 ]; then
    export KELVORA_WM_INSIDE=1
    exec "$(dirname "$0")/with_xvfb.sh" 1280x900x24 "$0" "$exe" "$shot"
fi

. "$(dirname "$0")/x_session.sh"

window_named() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
geometry() { xwininfo -id "$1" | sed -n "s/^ *$2: *//p"; }

# The window a dialog belongs to, as a decimal window id like xdotool's.
owner_of() {
    hex=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
    [ -n "$hex" ] && printf '%d' "$hex"
}

# Fails unless Ctrl+S reaches the main window ($1 says after what): Save As
# comes up, and Escape closes it again.
keys_are_mains() {
    keys_in "$main" ctrl+s
    wait_for 50 has_window "Save As" || fail "Ctrl+S $1 did nothing"
    keys_in "$(window_named "Save As")" Escape
    wait_for 50 no_window "Save As" || fail "Escape did not close Save As"
}

# Fails unless the dialog offers no minimize or maximize: its Motif hints list
# the functions it allows, and without such a list every function is allowed.
no_minimize_or_maximize() {
    hints=$(xprop -id "$2" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
    flags=$(echo "$hints" | cut -d, -f1)
    functions=$(echo "$hints" | cut -d, -f2)
    [ -n "$flags" ] && [ $((flags & 1)) -eq 1 ] && [ $((functions & 0x18)) -eq 0 ] ||
        fail "$1 can be minimized or maximized (Motif hints $hints)"
}

belongs_to_main() {
    [ "$(owner_of "$2")" = "$main" ] || fail "$1 is no window of the main window's"
}

# Presses keys in the active window once the program's window is active.
keys_in() {
    wait_for 50 active_is "$1" || fail "the keyboard did not come back to the window $1"
    shift
    xdotool key --delay 60 "$@"
}

openbox >"$work/openbox.log" 2>&1 &
wm=$!
wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"

printf 'not a trip' >"$work/named.kvr"
KELVORA_CONFIG_DIR="$work/kelvora" "$exe" &
pid=$!

# The title dialog: the main window's, with a title bar and nothing to press.
wait_for 200 has_window "Kelvora Accounting" || fail "no title dialog within 20 s"
wait_for 100 has_window "Kelvora - Kvr1" || fail "no main window \"Kelvora - Kvr1\""
main=$(window_named "Kelvora - Kvr1")
title=$(window_named "Kelvora Accounting")
belongs_to_main "the title dialog" "$title"
no_minimize_or_maximize "the title dialog" "$title"
wait_for 100 no_window "Kelvora Accounting" || fail "the title dialog did not close within 10 s"

# A record editor: the main window's too, and minimizing it does not leave
# the main window blocked with no dialog in view.
keys_in "$main" alt+d t
wait_for 50 has_window "Transport" || fail "Data > Transport opened no editor"
editor=$(window_named "Transport")
belongs_to_main "the Transport editor" "$editor"
no_minimize_or_maximize "the Transport editor" "$editor"
xdotool windowminimize "$editor"
sleep 0.5
if ! viewable "$editor" && viewable "$main"; then
    fail "the editor was minimized alone, leaving the main window blocked"
fi
xdotool windowactivate "$main" 2>/dev/null || true
wait_for 50 viewable "$editor" || fail "the editor did not come back with the main window"
keys_in "$editor" Escape
wait_for 50 no_window "Transport" || fail "Escape did not close the editor"

# After the editor the keys are the main window's again.
keys_are_mains "after the editor"

# A message box with the application's name for its caption is wide enough
# for it in the window manager's bold title font, beside the title buttons.
keys_in "$main" ctrl+o
wait_for 50 has_window "Open" || fail "Ctrl+O opened no file dialog"
open=$(window_named "Open")
wait_for 50 active_is "$open" || fail "the file dialog did not take the keyboard"
xdotool type --delay 20 "$work/named.kvr"
xdotool key Return
caption="Kelvora Windows Application"
wait_for 50 has_window "$caption" || fail "opening a file that is no trip showed no message"
box=$(window_named "$caption")
font=$(fc-match -f '%{file}' 'sans:bold')
text=$(convert -density 96 -font "$font" -pointsize 8 label:"$caption" -format %w info:)
width=$(geometry "$box" Width)
[ "$width" -ge $((text + 64)) ] || fail "the message box is $width pixels wide, its caption $text"
keys_in "$box" Return
wait_for 50 no_window "$caption" || fail "Enter did not close the message box"

keys_are_mains "after the message box"

# The help window beside the main window, as wide as the guide's pictures.
keys_in "$main" F1
wait_for 50 has_window "Kelvora Help" || fail "F1 opened no help window"
help=$(window_named "Kelvora Help")
[ "$(geometry "$help" Width)" -ge 600 ] || fail "the help window is narrower than the guide"
[ "$(geometry "$help" "Absolute upper-left X")" -gt "$(geometry "$main" "Absolute upper-left X")" ] ||
    fail "the help window is not beside or over the main window"
keys_in "$help" Escape
wait_for 50 no_window "Kelvora Help" || fail "Escape did not close the help window"
wait_for 50 active_is "$main" || fail "the keyboard did not come back after the help window"

mkdir -p "$(dirname "$shot")"
import -window root "$shot"
echo "openbox: dialogs owned and not minimizable, message box $width px for a $text px caption"
