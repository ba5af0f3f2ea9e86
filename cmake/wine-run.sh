#!/usr/bin/env bash
# Runs one Windows program under Wine with the build's own prefix.
# Wine's helper processes inherit standard output, so the program writes to a
# file and the file is printed once the program has ended; a pipe to ctest
# would otherwise stay open after the test.
set -u
here=$(cd "$(dirname "$0")" && pwd)
: "${WINEPREFIX:=$here/../build/wineprefix}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
out=$(mktemp)
wine "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"
rm -f "$out"
exit $rc
