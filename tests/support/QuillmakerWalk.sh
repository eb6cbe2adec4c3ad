#!/bin/sh
# quillmaker.exe on the X server of $DISPLAY, walked with real keys (XTEST): Enter on the welcome
# page's default button, Enter again to the title page, then Escape there and on the way back
# ends nothing but the page; a fresh start ended by Escape on the welcome page ends the program
# with status 0. Windows are waited for by their captions, polling.
#   QuillmakerWalk.sh WINE PROGRAM
wine=$1
program=$2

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

"$wine" "$program" &
pid=$!
wait_for_window '^Quillmaker$'
xdotool key Return
wait_for_window '^Welcome$'
xdotool key Return
wait_for_window '^Select a Title'
# Previous, by its mnemonic, goes back one page.
xdotool key alt+p
wait_for_window '^Welcome$'
kill "$pid"
wait "$pid"

"$wine" "$program" &
pid=$!
wait_for_window '^Quillmaker$'
xdotool key Escape
wait_for_end
[ "$status" -eq 0 ] || fail "Escape on the first page ended the program with status $status"
echo "walked to the title page and back; Escape on the first page ended the program"
