#pragma once
// The start of the benchmarks built on Google Benchmark. With --kurz (see
// bench/messung.h) each of them is measured once.
#include <benchmark/benchmark.h>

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

// The whole run of a benchmark program without figures of its own.
inline int benchmarkhauptprogramm(int argc, char** argv) {
    if (!benchmarkstarten(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
