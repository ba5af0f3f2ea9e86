#!/usr/bin/env bash
# Sets up, builds the program and starts it under Wine with a generated
# sample result file: a pumping well, instationary (or the result file
# given). Without a display the isoline picture of the sample is made in
# Xvfb by the end-to-end driver and saved to build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")"
./tools/einrichten.sh
cmake --preset native-release >/dev/null
cmake --build --preset native-release -j "$(nproc)" --target kvrgen
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$(nproc)" --target kruv test_e2e
./tools/wine.sh prefix
mkdir -p build/beispiel
beispiel="$PWD/build/beispiel/brunnen.kvr"
build/native-release/bin/kvrgen --brunnen --out "$beispiel"
datei="$beispiel"
if [ $# -gt 0 ]; then
    datei="$(realpath "$1")"
fi
windows() { echo "Z:${1//\//\\}"; }
export WINEPREFIX="$PWD/build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -n "${DISPLAY:-}" ]; then
    exec wine build/win64/bin/kruv.exe "$(windows "$datei")"
fi
rm -f build/screenshot.bmp build/screenshot.png
if [ $# -gt 0 ]; then
    # A file of the user's: start the program on it and photograph the screen.
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        wine build/win64/bin/kruv.exe "$0" >build/run.log 2>&1 &
        sleep "${KRUV_WARTEN:-15}"
        xwd -root -silent | convert xwd:- build/screenshot.png
        wineserver -k >/dev/null 2>&1 || true' "$(windows "$datei")"
    echo "Screenshot: build/screenshot.png"
    exit 0
fi
export KRUV_DATEI="$(windows "$beispiel")" KRUV_BILD="$(windows "$PWD/build/screenshot.bmp")"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    cd build/win64/bin
    timeout 300 wine test_e2e.exe --gtest_filter=programm.isolinienladenundbeenden >../../run.log 2>&1 || true
    wineserver -k >/dev/null 2>&1 || true'
if [ -f build/screenshot.bmp ]; then
    convert build/screenshot.bmp build/screenshot.png
    echo "Screenshot: build/screenshot.png"
else
    echo "No screenshot; see build/run.log" >&2
    exit 1
fi
