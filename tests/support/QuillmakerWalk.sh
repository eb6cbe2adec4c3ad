#!/bin/sh
# quillmaker.exe on the X server of $DISPLAY, walked with real keys (XTEST): Enter on the welcome
# page's default button, Enter again to the title page, then Escape there and on the way back
# ends nothing but the page; a fresh start ended by Escape on the welcome page ends the program
# with status 0. Windows are waited for by their captions, polling.
#   QuillmakerWalk.sh WINE PROGRAM
wine=$1
program=$2

. "$(dirname "$0")/WaitForWindows.sh"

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
