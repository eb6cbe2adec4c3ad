#!/bin/bash
# The installer, in a fresh Wine prefix on the display of $DISPLAY, for the current user or for
# all users. An older version, made here from the same script with a file of its own, is
# installed for the other mode, and the silent install removes it and says so; then the older
# version is installed in this mode, and the installer is run over it silently. Then the folder
# holds the programs and no more, the Start menu shortcut and the one installed-programs entry
# are where the mode puts them, the installed player plays the sample run, the installed
# quillmaker.exe shows its welcome page, and started in its folder as the shortcut starts it, it
# goes to the user's Documents. Last, with a file of the user's own in the folder, the uninstaller (the entry's
# uninstall command for the current user, its quiet one for all users) removes all the rest,
# keeps that file and its folder, and says so.
#   InstallerTest.sh WINE WINESERVER MAKENSIS SCRIPT FILE_LIST ICON LICENSE SETUP VERSION
#                    SCENARIO TOOLS MODE WORK
# TOOLS: the folder of window-probe.exe, send-keys.exe and resource-probe.exe; MODE: CurrentUser
# or AllUsers.
set -u
WINE=$1 WINESERVER=$2 makensis=$3 script=$4 file_list=$5 icon=$6 license=$7 setup=$8
version=$9 scenario=${10} tools=${11} mode=${12} WORK=${13}
# shellcheck source=wine-prefix.sh
. "$(dirname "$0")/wine-prefix.sh"

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
old_version=0.9

# One value of the entry, as `reg query` prints it: NAME, its type and the value, in columns.
entry_value() {  # NAME
    "$WINE" reg query "$hive\\$uninstall_key\\Quillmaker" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 \{2,\}REG_[A-Z_]* \{2,\}//p"
}

expect_value() {  # NAME VALUE
    local value
    value=$(entry_value "$1")
    [ "$value" = "$2" ] || fail "the entry's $1 is \"$value\", not \"$2\""
}

entries() {  # HIVE: how many installed-programs entries of that hive are Quillmaker's
    "$WINE" reg query "$1\\$uninstall_key" /s 2>/dev/null | tr -d '\r' |
        grep -c '^ *DisplayName \{2,\}REG_SZ \{2,\}Quillmaker$'
}

install() {  # SETUP [MODE]: silently, in this test's mode or the one given
    local in_mode=${2:-$mode}
    "$WINE" "$1" /S "/$in_mode" </dev/null >"$WORK/setup.log" 2>&1 ||
        fail "$(basename "$1") /S /$in_mode ended with status $?"
}

# The older version: this installer's script, its version number and one file more.
make_older_installer() {
    echo "Notes of Quillmaker $old_version." >"$WORK/OLD-NOTES.txt"
    awk -v file="  File \"/oname=OLD-NOTES.txt\" \"$WORK/OLD-NOTES.txt\"" \
        -v removal='  Delete "$INSTDIR\OLD-NOTES.txt"' '
        /^!macro QUILLMAKER_INSTALL_FILES/ { print; print file; next }
        /^!macro QUILLMAKER_REMOVE_FILES/ { print; print removal; next }
        { print }' "$file_list" >"$WORK/old-files.nsh"
    older_setup=$WORK/quillmaker-$old_version-setup.exe
    "$makensis" -V1 -DVERSION=$old_version "-DFILE_LIST=$WORK/old-files.nsh" "-DICON=$icon" \
        "-DLICENSE=$license" "-DOUTFILE=$older_setup" "$script" >"$WORK/makensis.log" 2>&1 ||
        fail "makensis could not make the older installer: $(cat "$WORK/makensis.log")"
}

# The folder as the installer is to leave it: the file list's files and folders, and the
# uninstaller.
expected_listing() {
    {
        sed -n -e 's/^  Delete "\$INSTDIR\\\(.*\)"$/\1/p' -e 's/^  RMDir "\$INSTDIR\\\(.*\)"$/\1/p' \
            "$file_list"
        echo Uninstall.exe
    } | LC_ALL=C sort
}

listing() {  # UNIX_DIR: its files and folders, in Windows' form
    (cd "$1" && find . -mindepth 1 | sed -e 's|^\./||' -e 's|/|\\|g' | LC_ALL=C sort)
}

# Polls, for at most a minute, until the command succeeds.
await() {  # WHAT COMMAND...
    local what=$1 tries=0
    shift
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -lt 300 ] || fail "no $what within a minute"
        sleep 0.2
    done
}

check_welcome_page() {
    "$WINE" "$dir\\quillmaker.exe" </dev/null >"$WORK/quillmaker.log" 2>&1 &
    local pid=$!
    "$WINE" "$tools/window-probe.exe" --process quillmaker.exe --timeout 30000 \
        >"$WORK/welcome" 2>&1
    local probed=$?
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ "$probed" -eq 0 ] || fail "the installed quillmaker.exe showed no dialog: $(cat "$WORK/welcome")"
    tr -d '\r' <"$WORK/welcome" >"$WORK/welcome.txt"
    head -n 1 "$WORK/welcome.txt" | grep -q "^dialog	Quillmaker	" &&
        grep -q "	Button	&Begin >	" "$WORK/welcome.txt" ||
        fail "the installed quillmaker.exe did not show its welcome page: $(cat "$WORK/welcome.txt")"
}

# The uninstall command as the system's list of programs runs it: the uninstaller copies itself
# away and returns at once; its copy goes on.
run_command() {  # COMMAND: "PROGRAM" ARGUMENT...
    local program=${1#\"}
    program=${program%%\"*}
    local arguments=${1#\""$program"\"}
    # shellcheck disable=SC2086 # the arguments are words, as the system splits them
    "$WINE" "$program" $arguments </dev/null >>"$WORK/uninstall.log" 2>&1 ||
        fail "$1 ended with status $?"
}

# The interactive uninstall: Enter on its confirmation page, then the message that the folder
# stays, read by the window probe, and Enter on it.
uninstall_interactively() {
    run_command "$(entry_value UninstallString)"
    # The copy that goes on is Un.exe, in a folder of the temporary folder.
    "$WINE" "$tools/window-probe.exe" --process Un.exe --timeout 30000 >"$WORK/confirm" 2>&1 ||
        fail "the uninstaller showed no window: $(cat "$WORK/confirm")"
    local caption
    caption=$(head -n 1 "$WORK/confirm" | tr -d '\r' | cut -f 2)
    "$WINE" "$tools/send-keys.exe" --caption "$caption" Enter >/dev/null 2>&1 ||
        fail "no Enter on the uninstaller's page \"$caption\""
    local message_caption="Quillmaker $version Uninstall"
    "$WINE" "$tools/window-probe.exe" --caption "$message_caption" --timeout 30000 \
        >"$WORK/message" 2>&1 || fail "the uninstaller said nothing of the folder it kept"
    tr -d '\r' <"$WORK/message" >"$WORK/message.txt"
    grep -qF "The folder ${dir//\\/\\\\} stays, with the files in it that Quillmaker did not put there." \
        "$WORK/message.txt" || fail "the uninstaller's message: $(cat "$WORK/message.txt")"
    "$WINE" "$tools/send-keys.exe" --caption "$message_caption" Enter >/dev/null 2>&1 ||
        fail "no Enter on the uninstaller's message"
}

uninstalled() { [ ! -e "$unix_dir/Uninstall.exe" ] && [ ! -e "$unix_dir/sample-run" ]; }

# Where a mode installs: its hive, its folder, its Start menu folder, and the words for it.
places() {  # MODE: sets hive, dir, menu and users
    case $1 in
        CurrentUser)
            hive=HKCU users="for the current user"
            dir="$(windows_variable LOCALAPPDATA)\\Programs\\Quillmaker"
            menu="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
            ;;
        AllUsers)
            hive=HKLM users="for all users"
            dir="$(windows_variable ProgramW6432)\\Quillmaker"
            menu="$(windows_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
            ;;
        *) fail "no such mode: $1" ;;
    esac
}

start_prefix
case $mode in
    CurrentUser) other_mode=AllUsers ;;
    AllUsers) other_mode=CurrentUser ;;
esac
places "$other_mode"
other_hive=$hive other_dir=$dir other_users=$users
other_shortcut=$(unix_path "$menu")/Quillmaker.lnk
places "$mode"
unix_dir=$(unix_path "$dir")
shortcut=$(unix_path "$menu")/Quillmaker.lnk
make_older_installer

echo "-- $version for $mode over $old_version $other_users: the other is removed first"
install "$older_setup" "$other_mode"
[ "$(entries "$other_hive")" -eq 1 ] && [ -f "$other_shortcut" ] ||
    fail "the older version is not installed $other_users"
install "$setup"
[ "$(entries "$hive")" -eq 1 ] && [ "$(entries "$other_hive")" -eq 0 ] ||
    fail "$(entries "$hive") entries in $hive and $(entries "$other_hive") in $other_hive, not one in $hive"
[ ! -e "$(unix_path "$other_dir")" ] || fail "$other_dir is left"
[ ! -e "$other_shortcut" ] || fail "the shortcut $other_users is left"
grep -qxF "Removed Quillmaker $old_version $other_users from $other_dir." <(tr -d '\r' <"$WORK/setup.log") ||
    fail "the silent install did not say what it removed: $(cat "$WORK/setup.log")"

echo "-- the older version $old_version, then $version over it, for $mode"
install "$older_setup"
expect_value DisplayVersion $old_version
[ -f "$unix_dir/OLD-NOTES.txt" ] || fail "the older version is not in $dir"
install "$setup"
expect_value DisplayVersion "$version"
[ "$(entries "$hive")" -eq 1 ] && [ "$(entries "$other_hive")" -eq 0 ] ||
    fail "$(entries "$hive") entries in $hive and $(entries "$other_hive") in $other_hive, not one in $hive"

echo "-- the folder, the shortcut and the entry"
diff -u <(expected_listing) <(listing "$unix_dir") || fail "$dir does not hold the programs alone"
[ -f "$shortcut" ] || fail "no shortcut $menu\\Quillmaker.lnk"
grep -aqF "$dir\\quillmaker.exe" "$shortcut" || fail "the shortcut does not lead to $dir\\quillmaker.exe"
expect_value DisplayName Quillmaker
expect_value Publisher "the Quillmaker authors"
expect_value InstallLocation "$dir"
expect_value DisplayIcon "$dir\\quillmaker.exe,0"
expect_value UninstallString "\"$dir\\Uninstall.exe\" /$mode"
expect_value QuietUninstallString "\"$dir\\Uninstall.exe\" /S /$mode"
# The uninstaller describes itself as one, not as the installer that put it there.
"$WINE" "$tools/resource-probe.exe" "$dir\\Uninstall.exe" 2>&1 | tr -d '\r' >"$WORK/uninstaller.shown"
grep -qxF "FileDescription	Quillmaker $version Uninstall" "$WORK/uninstaller.shown" ||
    fail "what Uninstall.exe shows of itself: $(cat "$WORK/uninstaller.shown")"
size=$(entry_value EstimatedSize)
installed_kib=$(du -sk --apparent-size "$unix_dir" | cut -f 1)
[ $((size)) -gt $((installed_kib / 2)) ] && [ $((size)) -le "$installed_kib" ] ||
    fail "EstimatedSize $size KiB, for $installed_kib KiB installed"

echo "-- the installed programs"
play_sample "$dir" "$scenario" played
check_welcome_page
# The shortcut starts the wizard in its own folder, which it leaves for the user's Documents.
# The folder is one of the shortcut's counted strings, its count read as a character or not.
strings -el "$shortcut" | dir=$dir awk '$0 == ENVIRON["dir"] || substr($0, 2) == ENVIRON["dir"] {
    found = 1 } END { exit !found }' || fail "the shortcut does not start in $dir"
documents="$(windows_variable USERPROFILE)\\Documents"
started=$(started_folder "$dir" "$dir")
[ "$started" = "\"${documents//\\/\\\\}\"" ] ||
    fail "quillmaker.exe started in $dir runs in $started, not $documents"

echo "-- the uninstaller, with a file of the user's own in the folder"
echo "The user's own notes." >"$unix_dir/my-notes.txt"
if [ "$mode" = CurrentUser ]; then
    uninstall_interactively
else
    run_command "$(entry_value QuietUninstallString)"
fi
await "uninstall" uninstalled
[ -d "$unix_dir" ] || fail "the uninstaller removed $dir, and the user's file in it"
[ "$(listing "$unix_dir")" = my-notes.txt ] || fail "$dir holds $(listing "$unix_dir")"
[ "$(cat "$unix_dir/my-notes.txt")" = "The user's own notes." ] || fail "the user's file changed"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
[ "$(entries "$hive")" -eq 0 ] || fail "the entry is left in $hive"
echo "Installed for $mode over $old_version, played, started and uninstalled: passed"
finish
