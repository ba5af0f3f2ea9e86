#!/usr/bin/env bash
# Sets up, builds the program and starts it under Wine, with a result file
# when one is given. Without a display it runs inside Xvfb and saves a
# screenshot to build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")"
./tools/einrichten.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$(nproc)" --target kruv
./tools/wine.sh prefix
datei=()
if [ $# -gt 0 ]; then
    datei=("$(realpath "$1")")
fi
exe=build/win64/bin/kruv.exe
if [ -n "${DISPLAY:-}" ]; then
    exec env WINEPREFIX="$PWD/build/wineprefix" WINEDEBUG=-all wine "$exe" "${datei[@]}"
fi
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    export WINEPREFIX="$PWD/build/wineprefix" WINEDEBUG=-all
    wine "$0" "$@" >build/run.log 2>&1 &
    sleep "${KRUV_WARTEN:-8}"
    xwd -root -silent | convert xwd:- build/screenshot.png
    wineserver -k >/dev/null 2>&1 || true' "$exe" "${datei[@]}"
echo "Screenshot: build/screenshot.png"
