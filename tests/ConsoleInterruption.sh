#!/bin/sh
# Ctrl+C typed in the console of the Windows player while it copies a large picture beside the
# page: the copy is given up, its new file removed, and the run ends with the status of a
# process ended by Ctrl+C. Ended by the system instead, without the player's handler, the run
# would leave that new file behind. Wine's console turns a terminal's Ctrl+C into the console's
# Ctrl+C event, so the player runs under a pseudo-terminal that script(1) makes, its script
# typed there, its transcript in a file.
#
# Usage: ConsoleInterruption.sh WINE PLAYER SCENARIO WORK   (SCENARIO: the typical run)
set -u
wine=$1 player=$2 scenario=$3 work=$4
picture=$work/c/pics/ME.GIF
size=1073741824

fail() {
    echo "ConsoleInterruption: $*" >&2
    [ -n "${run:-}" ] && kill -9 "$run" 2>/dev/null
    exit 1
}

rm -rf "$work" && mkdir -p "$work" && cp -R "$scenario/files/." "$work" || fail "no work folder"
# The picture's first bytes, then zeros up to a gibibyte, so that its copy still runs when
# Ctrl+C comes.
truncate -s "$size" "$picture" || fail "no large picture"
mkfifo "$work/.keys" || fail "no pipe for the keys"
script -qfec "exec '$wine' '$player' --drive 'C=Z:$work/c' --cwd 'C:\\WEB' - \
    >'$work/.transcript' 2>'$work/.errors'" /dev/null <"$work/.keys" >/dev/null &
run=$!
exec 3>"$work/.keys"

# Waits until CONDITION holds, while the player runs, for at most a minute; each try first runs
# ACTION when one is given.
await() {
    what=$1 condition=$2 action=${3:-true}
    tries=0
    until $condition; do
        kill -0 "$run" 2>/dev/null || fail "the player ended before $what: $(cat "$work/.errors")"
        tries=$((tries + 1))
        [ "$tries" -lt 300 ] || fail "no $what within a minute"
        $action
        sleep 0.2
    done
}
shown() { grep -q 'dialog 202' "$work/.transcript"; }
asked() { grep -q 'Create Copy of Image File' "$work/.transcript"; }
copying() { [ "$(ls -A "$work/c/web")" != ".keep" ]; }
type_show() { printf 'show\r' >&3; }

# The console drops what is typed before it is set up: "show" is typed until the player shows
# the first dialog.
await "first dialog" shown type_show
# The typical run up to the question before the copy of its picture; Enter ends each line.
sed -n '1,/^answer yes/p' "$scenario/script" | tr '\n' '\r' >&3
await "question" asked
printf 'answer yes\r' >&3
await "copy" copying

printf '\003' >&3
wait "$run"
status=$?
exec 3>&-
# 0xC000013A, of which a Unix parent sees the low byte.
[ "$status" -eq 58 ] || fail "ended with status $status, not by Ctrl+C: $(cat "$work/.errors")"
[ "$(ls -A "$work/c/web")" = ".keep" ] || fail "the page folder holds $(ls -A "$work/c/web")"
[ "$(ls -A "$work/c/pics")" = "ME.GIF" ] && [ "$(stat -c %s "$picture")" -eq "$size" ] ||
    fail "the picture changed"
rm -rf "$work"
