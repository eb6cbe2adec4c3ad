# Sourced by the package tests: a fresh Wine prefix of the test's own, its server ended by that
# shellcheck shell=bash
# prefix alone when the test ends, and the sample run played by an unpacked or installed player.
# The caller sets WINE, WINESERVER and WORK (the test's scratch folder, made anew).

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Ends this prefix's server, and waits until it is gone, whatever the test's outcome.
end_prefix() {
    WINEPREFIX=$WORK/prefix "$WINESERVER" -k 2>/dev/null
    WINEPREFIX=$WORK/prefix "$WINESERVER" -w 2>/dev/null
}

# Makes the prefix and starts its server and its own programs, their output in files: they
# outlive the commands that start them, and would hold the test's pipes open.
start_prefix() {
    rm -rf "$WORK" && mkdir -p "$WORK" || fail "no scratch folder $WORK"
    export WINEPREFIX=$WORK/prefix WINEDEBUG=-all
    # No .NET or HTML engine to offer, and no menu entries on the host for the shortcuts made.
    export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
    trap end_prefix EXIT
    "$WINE" wineboot -i </dev/null >"$WORK/wineboot.log" 2>&1 || fail "no Wine prefix"
    "$WINESERVER" -w
    "$WINESERVER" -p </dev/null >"$WORK/wineserver.log" 2>&1 || fail "no wineserver"
    "$WINE" wineboot </dev/null >>"$WORK/wineboot.log" 2>&1 || fail "the prefix did not start"
}

# A passed test leaves nothing: its prefix's server ends first, as it is found by the prefix.
finish() {
    end_prefix
    rm -rf "$WORK"
}

windows_variable() {  # NAME: the value of %NAME% in the prefix
    "$WINE" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}

# The Unix path of a Windows path in the prefix.
unix_path() {
    "$WINE" winepath -u "$1" 2>/dev/null | tr -d '\r'
}

# Plays the sample run of the programs' folder DIR (a Windows path) with its quillmaker-play.exe
# on a fresh copy of the sample's drive, and compares the transcript and the page with the
# scenario's expected ones, which the Linux player writes too. SCENARIO: that scenario's folder.
play_sample() {  # DIR SCENARIO NAME
    local dir=$1 scenario=$2 played=$WORK/$3
    local sample
    sample=$(unix_path "$dir\\sample-run")
    [ -f "$sample/script" ] || fail "no sample run in $dir"
    rm -rf "$played" && mkdir -p "$played" && cp -R "$sample/files/." "$played" ||
        fail "no copy of the sample's drive"
    "$WINE" "$dir\\quillmaker-play.exe" --drive "C=Z:$played/c" --cwd 'C:\WEB' \
        "$dir\\sample-run\\script" </dev/null >"$played/transcript" 2>"$played/errors" ||
        fail "$dir\\quillmaker-play.exe ended with status $?: $(cat "$played/errors")"
    diff -u "$scenario/transcript" "$played/transcript" || fail "the sample run's transcript"
    for file in homepage.htm ME.GIF; do
        cmp "$scenario/expected/c/web/$file" "$played/c/web/$file" || fail "the sample's $file"
    done
}

# Starts quillmaker.exe of the programs' folder DIR in the folder FROM (Windows paths), as its
# shortcut or a double click in a folder window starts it, recording, and prints the folder
# line's folder, quoted: where the wizard runs. It is ended once that line is written.
started_folder() {  # DIR FROM
    local recording=$WORK/prefix/drive_c/started.qms tries=0 pid
    rm -f "$recording" "$recording.partial"
    (cd "$(unix_path "$2")" && exec "$WINE" "$1\\quillmaker.exe" --record 'C:\started.qms') \
        </dev/null >>"$WORK/started.log" 2>&1 &
    pid=$!
    until grep -qs '^folder ' "$recording.partial"; do
        tries=$((tries + 1))
        if [ "$tries" -ge 300 ]; then
            kill "$pid" 2>/dev/null
            fail "quillmaker.exe started in $2 wrote no folder line within a minute"
        fi
        sleep 0.2
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    sed -n 's/^folder //p' "$recording.partial"
}
