#pragma once
// The start of the benchmarks built on Google Benchmark. With --kurz (see
// bench/messung.h) each of them is measured once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/messung.h"

// Google Benchmark set up from the arguments; false for one it does not know.
inline bool benchmarkstarten(int argc, char** argv) {
    kurzwahl(argc, argv);
    static char einmal[] = "--benchmark_min_time=0";
    std::vector<char*> a(argv, argv + argc);
    if (kurzlauf) {
        a.push_back(einmal);
    }
    int n = static_cast<int>(a.size());
    a.push_back(nullptr);
    benchmark::Initialize(&n, a.data());
    return !benchmark::ReportUnrecognizedArguments(n, a.data());
}

// Set by a failed check of what a benchmark computed.
inline bool benchmarkfehler = false;

// A check of what a benchmark computed: a failed one ends that benchmark
// with the text and the program's run with a failure code.
inline bool benchmarkpruefen(benchmark::State& state, bool gut, const char* was) {
    if (!gut) {
        benchmarkfehler = true;
        std::fprintf(stderr, "check failed: %s\n", was);
        if (!state.error_occurred()) {
            state.SkipWithError(was);
        }
    }
    return gut;
}

// The whole run of a benchmark program without figures of its own; non-zero
// when a check failed.
inline int benchmarkhauptprogramm(int argc, char** argv) {
    if (!benchmarkstarten(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchmarkfehler ? 1 : 0;
}
