#!/bin/sh
# Ends the Xvfb that start-xvfb.sh started for STATE_DIR, by its process ID, and waits for it.
#   stop-xvfb.sh STATE_DIR
set -eu
state=$1
[ -s "$state/pid" ] || exit 0
pid=$(cat "$state/pid")
rm -f "$state/pid" "$state/display"
# Only that server: a process ID left by one that already ended may be another's by now.
[ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ] || exit 0
kill "$pid" 2>/dev/null || exit 0
tries=0
while kill -0 "$pid" 2>/dev/null; do
    if [ $tries -ge 200 ]; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    tries=$((tries + 1))
    sleep 0.05
done
