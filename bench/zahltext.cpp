// Number texts run for every value of every text file and label: writing
// and reading one real in the forms the files use.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/formel.h"
#include "base/zahltext.h"
#include "bench/benchmarkstart.h"

namespace {

std::vector<double> werte() {
    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> mantisse(-10, 10);
    std::uniform_int_distribution<int> exponent(-8, 8);
    std::vector<double> w(4096);
    for (double& x : w) {
        x = mantisse(zufall) * std::pow(10.0, exponent(zufall));
    }
    return w;
}

void festeform(benchmark::State& state) {
    const std::vector<double> w = werte();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zahltext(w[i++ % w.size()], 12, 4));
    }
}
BENCHMARK(festeform);

void exponentform23(benchmark::State& state) {
    const std::vector<double> w = werte();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zahltext(w[i++ % w.size()], 0, 0));
    }
}
BENCHMARK(exponentform23);

void lesen(benchmark::State& state) {
    std::vector<std::string> t;
    for (const double x : werte()) {
        t.push_back(zahltext(x, 0, 0));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        double x = 0;
        benchmark::DoNotOptimize(textzuzahl(t[i++ % t.size()], x, true));
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(lesen);

void formel(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(formelauswerten("2*(3,5+sin(30))^2/kehrwert(4)", 3));
    }
}
BENCHMARK(formel);

} // namespace

int main(int argc, char** argv) { return benchmarkhauptprogramm(argc, argv); }
