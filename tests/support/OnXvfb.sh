#!/bin/sh
# Runs a command on an X server of its own: Xvfb on the first free display, which it names
# itself, ended by its PID once the command is done. The command's status is the script's.
# With WINESERVER set, the Wine prefix's server is ended before the X server: it keeps the
# display's windows, and a later run brings an X server of its own.
dir=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
xvfb=$!
# Xvfb writes the display's number once it takes connections.
while [ ! -s "$dir/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$dir/log" >&2
        rm -rf "$dir"
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(cat "$dir/display") "$@"
status=$?
[ -z "${WINESERVER:-}" ] || "$WINESERVER" -k
kill "$xvfb"
wait "$xvfb"
rm -rf "$dir"
exit $status
