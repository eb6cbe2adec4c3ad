#!/bin/sh
# Runs a command on the display that start-xvfb.sh started for STATE_DIR.
#   with-display.sh STATE_DIR COMMAND [ARGUMENT...]
set -eu
state=$1
shift
if [ ! -s "$state/display" ]; then
    echo "No display in $state: its Xvfb did not start." >&2
    exit 1
fi
DISPLAY=$(cat "$state/display")
export DISPLAY
exec "$@"
