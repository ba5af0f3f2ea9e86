#!/usr/bin/env bash
# Installs what the builds and tests need (Debian packages), only what is missing.
set -euo pipefail
pakete=(cmake ninja-build g++ clang libgtest-dev libgmock-dev googletest libbenchmark-dev ccache
        g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 xvfb xauth x11-apps imagemagick
        hershey-fonts-data fonts-wine fonts-liberation python3-shapely python3-scipy python3-ezdxf gdal-bin
        libstb-dev python3-pil python3-reportlab poppler-utils libjpeg-turbo-progs
        wngerman wamerican wbritish)
fehlend=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installing: ${fehlend[*]}"
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
fi
