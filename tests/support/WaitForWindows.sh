# Waiting for a program's windows on the X server of $DISPLAY, sourced by the scripts that drive
# a program with real keys (XTEST). The program's process ID is in $pid.

fail() {
    echo "$*" >&2
    [ -z "${pid:-}" ] || kill "$pid" 2>/dev/null
    exit 1
}

# Waits up to 30 seconds for a visible window whose caption matches, and puts the pointer on it:
# with no window manager, the keyboard goes where the pointer is.
wait_for_window() {
    tries=0
    while :; do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        tries=$((tries + 1))
        [ $tries -lt 300 ] || fail "no window \"$1\" came"
        kill -0 "$pid" 2>/dev/null || fail "the program ended before \"$1\" came"
        sleep 0.1
    done
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 4))
}

# Presses a key on a dialog that a script plays on, until a window whose caption matches comes.
# A played dialog takes no keys until the run hands it over, which shows nothing: a key that came
# too soon is dropped, and pressed again after three seconds, for up to 30 seconds.
press_until_window() {
    tries=0
    while :; do
        xdotool key "$1"
        waited=0
        while [ $waited -lt 30 ]; do
            [ -n "$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1)" ] && break 2
            kill -0 "$pid" 2>/dev/null || fail "the program ended before \"$2\" came"
            waited=$((waited + 1))
            sleep 0.1
        done
        tries=$((tries + 1))
        [ $tries -lt 10 ] || fail "no window \"$2\" came"
    done
    wait_for_window "$2"
}

# Waits up to 30 seconds for the program to end; its status is then in $status.
wait_for_end() {
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -lt 300 ] || fail "the program did not end"
        sleep 0.1
    done
    wait "$pid"
    status=$?
}
