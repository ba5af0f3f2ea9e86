#!/usr/bin/env bash
# Sets up, builds the four builds (native, win64, fuzz, benchmarks) and runs
# every test.
# Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")"
./tools/einrichten.sh || exit 1
jobs=$(nproc)

echo "== native build (Debug, AddressSanitizer, UBSan)"
cmake --preset native >/dev/null && cmake --build --preset native -j "$jobs" || exit 1
echo "== win64 build (MinGW-w64)"
cmake --preset win64 >/dev/null && cmake --build --preset win64 -j "$jobs" || exit 1
echo "== fuzz build (clang libFuzzer), short runs"
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$jobs" || exit 1
echo "== benchmark build (Release)"
cmake --preset native-release >/dev/null && cmake --build --preset native-release -j "$jobs" || exit 1
# One short run per target, as many at once as there are cores. New inputs go
# to the build folder; the committed seeds stay as they are. A slow input is a
# finding too.
fuzzlauf() {
    local z=$1 name neu
    name=$(basename "$z" | sed 's/^fuzz_//')
    neu="build/fuzz/korpus/$name"
    mkdir -p "$neu"
    local args=(-runs=20000 -max_total_time=20 -timeout=10 -artifact_prefix=build/fuzz/ "$neu")
    [ -d "fuzz/korpus/$name" ] && args+=("fuzz/korpus/$name")
    if ! "$z" "${args[@]}" >"build/fuzz/$(basename "$z").log" 2>&1; then
        echo "fuzz target $(basename "$z") failed: build/fuzz/$(basename "$z").log"
        tail -30 "build/fuzz/$(basename "$z").log"
        return 1
    fi
}
export -f fuzzlauf
fuzzrc=0
find build/fuzz/bin -maxdepth 1 -name 'fuzz_*' -type f -executable -print0 | sort -z |
    xargs -0 -r -n 1 -P "$jobs" bash -c 'fuzzlauf "$1"' _ || fuzzrc=1

# Every benchmark once in its short mode: small sizes, one round, its own
# checks; no time is judged.
echo "== benchmarks, short runs"
ctest --preset native-release -j "$jobs"
benchrc=$?

echo "== native tests"
ctest --preset native -j "$jobs"
nativerc=$?

echo "== win64 tests under Wine"
./tools/wine.sh prefix
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    ./tools/wine.sh start
    ctest --preset win64 -j 1
    rc=$?
    ./tools/wine.sh stop
    exit $rc'
winrc=$?

[ $fuzzrc -eq 0 ] || echo "fuzzing found a fault"
[ $benchrc -eq 0 ] || echo "a benchmark failed its short run"
[ $nativerc -eq 0 ] && [ $winrc -eq 0 ] && [ $fuzzrc -eq 0 ] && [ $benchrc -eq 0 ]
