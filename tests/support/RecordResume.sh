#!/bin/sh
# quillmaker.exe --resume and --record on the X server of $DISPLAY: a partial recording of the
# typical run plays up to the paragraph page, the user takes over there with real keys (XTEST)
# and finishes the run; the recording then holds the played lines and the user's, plays back
# headless in quillmaker-play.exe to the same page, and is, but for its first line (the date),
# the recording that the scenario recorded-on-windows plays on both systems. Windows are waited
# for by their captions, polling. Then a recording with a line that does not fit the welcome page
# hands the run over in a box, and what the user does next is recorded after the lines played.
# Last, a recording of a run cancelled on the title page hands that page over as it stood before
# its Escape, which is not played.
#   RecordResume.sh WINE QUILLMAKER PLAYER SCENARIOS
set -u
wine=$1
program=$2
player=$3
scenarios=$4
expected=$scenarios/recorded-on-windows/script

. "$(dirname "$0")/WaitForWindows.sh"

# The run's folders on the prefix's C: drive, where the recording names them.
root=$WINEPREFIX/drive_c/qm-record
rm -rf "$root"
mkdir -p "$root/WEB" "$root/PICS" || fail "cannot make $root"
cp "$scenarios/typical-run/files/c/pics/ME.GIF" "$root/PICS/"
# The recording up to the paragraph page, where it was broken off.
awk '/^enter$/ { exit } { print }' "$expected" >"$root/partial.qms"

cd "$root"
"$wine" "$program" --resume 'C:\qm-record\partial.qms' --record 'C:\qm-record\made.qms' \
    2>"$root/errors" &
pid=$!
# The user: Enter on the paragraph page once it is handed over, then on the bullets, links and
# e-mail pages, the page's name typed on the last page and Enter on Done, the default button, and
# Yes to both boxes.
wait_for_window '^Add some text'
press_until_window Return '^Add a bullet list'
xdotool key Return
for page in '^Add links' '^Provide users'; do
    wait_for_window "$page"
    xdotool key Return
done
wait_for_window '^Interview complete$'
xdotool type homepage.htm
xdotool key Return
wait_for_window '^Confirm output file location$'
xdotool key Return
wait_for_window '^Create Copy of Image File$'
xdotool key Return
wait_for_window '^Quillmaker Summary$'
xdotool key Return
wait_for_end
[ "$status" -eq 0 ] || fail "the run ended with status $status: $(cat "$root/errors")"
[ -s "$root/WEB/homepage.htm" ] || fail "no page was written"
[ ! -e "$root/made.qms.partial" ] || fail "the draft of the recording was left"
tail -n +2 "$root/made.qms" >"$root/made-body"
tail -n +2 "$expected" >"$root/expected-body"
cmp "$root/made-body" "$root/expected-body" ||
    fail "the recording differs: $(diff "$root/expected-body" "$root/made-body")"

# Played back headless, the recording writes the same page again.
mv "$root/WEB/homepage.htm" "$root/first.htm"
rm -f "$root/WEB/ME.GIF"
"$wine" "$player" 'C:\qm-record\made.qms' >"$root/transcript" 2>"$root/errors" ||
    fail "the recording did not play back: $(cat "$root/errors")"
cmp "$root/first.htm" "$root/WEB/homepage.htm" || fail "the page played back differs"

# A line that does not fit: the box tells the user, who takes the welcome page over and leaves by
# Escape; the line is not recorded, the user's Escape is.
handover=$WINEPREFIX/drive_c/qm-handover
rm -rf "$handover"
mkdir -p "$handover/WEB" || fail "cannot make $handover"
printf '%s\n' '# broken off' 'folder "C:\\qm-handover\\WEB"' 'click 1028' 'click 9999' \
    >"$handover/partial.qms"
cd "$handover"
"$wine" "$program" --resume 'C:\qm-handover\partial.qms' --record 'C:\qm-handover\made.qms' \
    2>"$handover/errors" &
pid=$!
wait_for_window '^Welcome$'
wait_for_window '^Quillmaker$'
xdotool key Return
wait_for_window '^Welcome$'
xdotool key Escape
wait_for_end
[ "$status" -eq 0 ] || fail "the handed-over run ended with status $status: $(cat "$handover/errors")"
printf '%s\n' 'folder "C:\\qm-handover\\WEB"' 'click 1028' 'escape' >"$handover/expected-body"
tail -n +2 "$handover/made.qms" >"$handover/made-body"
cmp "$handover/made-body" "$handover/expected-body" ||
    fail "the handed-over recording differs: $(diff "$handover/expected-body" "$handover/made-body")"

# A cancelled run: its last line, the Escape, is left to the user, who goes on to the next page by
# Enter and leaves there.
cancelled=$WINEPREFIX/drive_c/qm-cancelled
rm -rf "$cancelled"
mkdir -p "$cancelled" || fail "cannot make $cancelled"
played='folder "C:\\qm-cancelled"
click 1028
click 1028
type 1009 "Half done"'
printf '%s\n' "$played" escape >"$cancelled/cancelled.qms"
cd "$cancelled"
"$wine" "$program" --resume 'C:\qm-cancelled\cancelled.qms' --record 'C:\qm-cancelled\made.qms' \
    2>"$cancelled/errors" &
pid=$!
wait_for_window '^Select a Title for your WEB page$'
press_until_window Return '^Specify a background color or bitmap$'
xdotool key Escape
wait_for_end
[ "$status" -eq 0 ] || fail "the cancelled run ended with status $status: $(cat "$cancelled/errors")"
printf '%s\n' "$played" enter escape >"$cancelled/expected-body"
tail -n +2 "$cancelled/made.qms" >"$cancelled/made-body"
cmp "$cancelled/made-body" "$cancelled/expected-body" ||
    fail "the cancelled run's recording differs: $(diff "$cancelled/expected-body" "$cancelled/made-body")"
echo "resumed at the paragraph page, finished by keys, recorded, and played back to the same page;"
echo "a line that did not fit handed the run over, and the user's Escape was recorded;"
echo "a cancelled run was handed over on the page it was cancelled on"
