#!/bin/bash
# The portable zip, unpacked into a fresh prefix's drive, plays the sample run from where it
# lies, and leaves nothing in the registry.
#   PortableZipTest.sh WINE WINESERVER ZIP SCENARIO WORK
set -u
WINE=$1 WINESERVER=$2 zip=$3 scenario=$4 WORK=$5
. "$(dirname "$0")/wine-prefix.sh"

start_prefix
unpacked=$WORK/prefix/drive_c/Portable
mkdir -p "$unpacked" && (cd "$unpacked" && cmake -E tar xf "$zip") || fail "could not unpack $zip"
folder=$(basename "$zip" .zip)
[ -f "$unpacked/$folder/quillmaker.exe" ] || fail "$zip holds no $folder/quillmaker.exe"

play_sample "C:\\Portable\\$folder" "$scenario" played
# The server writes the registry out as it ends.
end_prefix
if grep -il quillmaker "$WORK"/prefix/*.reg; then
    fail "the portable programs wrote to the registry: $(grep -i quillmaker "$WORK"/prefix/*.reg)"
fi
echo "The unpacked zip played the sample run, and left the registry as it was."
finish
