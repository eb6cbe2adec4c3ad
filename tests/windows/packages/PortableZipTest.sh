#!/bin/bash
# The portable zip, unpacked into a fresh prefix's drive, on the display of $DISPLAY: its
# programs and CTL3D.DLL show their version and description, the programs their icon at each of
# its sizes; its player plays the sample run from where it lies; its wizard, started in its own
# folder, goes to the user's Documents, and started elsewhere stays; and nothing is left in the
# registry. Its files import only the
# system's own DLLs, as objdump reads them, and its text files have Windows line ends.
#   PortableZipTest.sh WINE WINESERVER ZIP SCENARIO RESOURCE_PROBE VERSION OBJDUMP WORK
set -u
WINE=$1 WINESERVER=$2 zip=$3 scenario=$4 probe=$5 version=$6 objdump=$7 WORK=$8
# shellcheck source=wine-prefix.sh
. "$(dirname "$0")/wine-prefix.sh"

start_prefix
unpacked=$WORK/prefix/drive_c/Portable
mkdir -p "$unpacked" && (cd "$unpacked" && cmake -E tar xf "$zip") || fail "could not unpack $zip"
folder=$(basename "$zip" .zip)
[ -f "$unpacked/$folder/quillmaker.exe" ] || fail "$zip holds no $folder/quillmaker.exe"

# The compiler's runtime is linked in: no libstdc++, libgcc or winpthread DLL to ship.
system_dlls='^(KERNEL32|USER32|GDI32|COMCTL32|comdlg32|msvcrt|SHELL32|ole32)\.dll$'
for file in quillmaker.exe quillmaker-play.exe CTL3D.DLL; do
    imports=$("$objdump" -p "$unpacked/$folder/$file" | sed -n 's/^\tDLL Name: //p')
    [ -n "$imports" ] || fail "objdump read no imports of $file"
    others=$(grep -viE "$system_dlls" <<<"$imports")
    [ -z "$others" ] || fail "$file imports DLLs that Windows does not have: $others"
done
for file in README.txt LICENSE.txt; do
    if grep -qv $'\r$' "$unpacked/$folder/$file"; then
        fail "$file has lines without a CR LF end"
    fi
done

# What each file shows of itself: FILE, its description and its icon's sizes as loaded.
icon_sizes='	16x16	32x32	48x48	256x256'
while IFS='|' read -r file description icon; do
    "$WINE" "$probe" "C:\\Portable\\$folder\\$file" 2>&1 | tr -d '\r' >"$WORK/$file.shown"
    diff -u - "$WORK/$file.shown" <<SHOWN || fail "what $file shows of itself"
ProductName	Quillmaker
ProductVersion	$version
FileVersion	$version
FileDescription	$description
LegalCopyright	Copyright (C) 2026 the Quillmaker authors. MIT License.
CompanyName	the Quillmaker authors
OriginalFilename	$file
icon$icon
SHOWN
done <<FILES
quillmaker.exe|Quillmaker: the homepage wizard|$icon_sizes
quillmaker-play.exe|Quillmaker player: plays the homepage wizard from a script|$icon_sizes
CTL3D.DLL|Quillmaker 3D controls: the dialogs' raised and sunken look|
FILES

play_sample "C:\\Portable\\$folder" "$scenario" played
# A double click on quillmaker.exe in the folder window starts it in its own folder, which it
# leaves for the user's Documents; started anywhere else, it stays there.
documents="$(windows_variable USERPROFILE)\\Documents"
starts=("C:\\Portable\\$folder|$documents" 'C:\Portable|C:\Portable')
for start in "${starts[@]}"; do
    from=${start%%|*} runs_in=${start#*|}
    started=$(started_folder "C:\\Portable\\$folder" "$from")
    [ "$started" = "\"${runs_in//\\/\\\\}\"" ] ||
        fail "quillmaker.exe started in $from runs in $started, not $runs_in"
done
C:\Portable\$folder|$documents
C:\Portable|C:\Portable
STARTS
# The server writes the registry out as it ends.
end_prefix
if grep -il quillmaker "$WORK"/prefix/*.reg; then
    fail "the portable programs wrote to the registry: $(grep -i quillmaker "$WORK"/prefix/*.reg)"
fi
echo "The unpacked zip played the sample run, and left the registry as it was."
finish
