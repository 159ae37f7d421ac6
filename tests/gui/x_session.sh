# Sourced by the X server tests that drive the program with xdotool: a folder
# of the test's own for its home and desktop folders, the clean-up of what the
# test started ($pid the program, $wm a window manager), and waiting.

work=$(mktemp -d)
pid=
wm=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM
# Neither the window manager nor the program touches the user's own files.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"

# Says what went wrong and which windows were up then.
fail() {
    echo "$*; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ' ')" >&2
    exit 1
}

# Runs the command until it succeeds, for at most $1 tenths of a second.
wait_for() {
    tries=$1
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            fail "the program ended"
        fi
        sleep 0.1
    done
}

# Each test says in window_named how it finds a window by its title.
has_window() { [ -n "$(window_named "$1")" ]; }
no_window() { ! has_window "$1"; }

# Starts openbox (given half a minute on a busy machine), then the program ($exe) on the trip $1 with a settings folder
# of the test's own, and waits for its main window "Kelvora - <name>".
start_under_openbox() {
    openbox >/dev/null 2>&1 &
    wm=$!
    wait_for 300 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
    KELVORA_CONFIG_DIR="$work/kelvora" "$exe" "$1" &
    pid=$!
    main="Kelvora - $(basename "$1")"
    wait_for 200 has_window "$main" || fail "no main window \"$main\""
}
