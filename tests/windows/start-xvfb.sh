#!/bin/sh
# Starts an Xvfb of a test run's own, on a display number that it picks itself, and leaves in
# STATE_DIR its display (display, as ":N") and its process ID (pid) for with-display.sh and
# stop-xvfb.sh. Returns once the server takes clients.
#   start-xvfb.sh STATE_DIR
set -eu
state=$1
mkdir -p "$state"
[ ! -s "$state/pid" ] || sh "$(dirname "$0")/stop-xvfb.sh" "$state"
rm -f "$state/display" "$state/number" "$state/pid"
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing; scripts/setup installs it." >&2
    exit 1
fi
# The server's output goes to files: it outlives this script, and would hold the test's pipes.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/number" \
    </dev/null >"$state/xvfb.log" 2>&1 &
echo $! >"$state/pid"
# Xvfb writes its number and a line end once it is ready; polled, for at most 30 seconds.
tries=0
until [ -s "$state/number" ] && [ -z "$(tail -c 1 "$state/number")" ]; do
    if ! kill -0 "$(cat "$state/pid")" 2>/dev/null || [ $tries -ge 600 ]; then
        echo "Xvfb did not start:" >&2
        cat "$state/xvfb.log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done
echo ":$(cat "$state/number")" >"$state/display"
echo "Xvfb $(cat "$state/pid") on $(cat "$state/display")"
