#!/usr/bin/env bash
# Makes the manual's pictures anew: the program under Wine draws the sample
# well (tests/e2e/sprache_win32_test.cpp, handbuch.bilder) in German and in
# English; the screenshots become small PNGs in docs/handbuch/bilder.
# Needs the win64 build and the Wine prefix (tools/wine.sh prefix).
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/../.." && pwd)
cd "$wurzel"
roh="$wurzel/build/handbuchbilder"
rm -rf "$roh"
mkdir -p "$roh"
export WINEPREFIX="$wurzel/build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export KRUV_HANDBUCHBILDER="Z:${roh//\//\\}\\"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    ./tools/wine.sh start
    cd build/win64/bin
    timeout 900 wine test_e2e.exe --gtest_filter=handbuch.bilder >../../handbuchbilder.log 2>&1
    rc=$?
    cd ../../..
    ./tools/wine.sh stop
    exit $rc' || { echo "the picture run failed: build/handbuchbilder.log" >&2; exit 1; }
ziel="$wurzel/docs/handbuch/bilder"
mkdir -p "$ziel"
for bmp in "$roh"/*.bmp; do
    name=$(basename "$bmp" .bmp)
    convert "$bmp" -resize '900x900>' -colors 96 -strip "PNG8:$ziel/$name.png"
done
ls -l "$ziel"
