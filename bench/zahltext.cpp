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

// The generator starts from the constant 7, so every call within a build returns the same 4096
// values and the benchmarks work on equal data. Mantissas of either sign times 10^-8 to 10^8 keep
// magnitudes up to about 1e9.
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

// Every value's text, read back, gives the value to the digits the form
// keeps: 15 significant digits, and the fixed form's four decimals.
bool allezurueck(const std::vector<double>& w, int breite, int dezimalen) {
    for (const double x : w) {
        double y = 0;
        // Four decimals may round by up to 0.00005, so a value such as 3e-8 may come back as 0 in
        // the fixed form; with dezimalen 0 only the relative part remains, 2.5e-13 for 25.
        const double toleranz = (dezimalen > 0 ? 0.5e-4 : 0) + 1e-14 * std::fabs(x);
        // The negated <= also rejects a NaN read back, which a plain > would let through.
        if (!textzuzahl(zahltext(x, breite, dezimalen), y, false) || !(std::fabs(y - x) <= toleranz)) {
            return false;
        }
    }
    return true;
}

void festeform(benchmark::State& state) {
    const std::vector<double> w = werte();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zahltext(w[i++ % w.size()], 12, 4));
    }
    benchmarkpruefen(state, allezurueck(w, 12, 4), "a fixed-form text does not read back");
}
BENCHMARK(festeform);

void exponentform23(benchmark::State& state) {
    const std::vector<double> w = werte();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zahltext(w[i++ % w.size()], 0, 0));
    }
    // Reading back accepts any layout with enough digits, so the text of 25 also pins the leading
    // blank, the 14 decimals and the four-digit exponent.
    benchmarkpruefen(state, allezurueck(w, 0, 0) && zahltext(25, 0, 0) == " 2.50000000000000E+0001",
                     "an exponent-form text does not read back");
}
BENCHMARK(exponentform23);

void lesen(benchmark::State& state) {
    const std::vector<double> w = werte();
    std::vector<std::string> t;
    // The texts are made before the loop so that only reading is timed; t[k] belongs to w[k].
    for (const double x : w) {
        t.push_back(zahltext(x, 0, 0));
    }
    std::size_t i = 0;
    double gelesen = 0;
    std::size_t zuletzt = 0;
    for (auto _ : state) {
        // The index is kept so that the check after the loop compares with the value this text
        // came from.
        zuletzt = i++ % t.size();
        double x = 0;
        benchmark::DoNotOptimize(textzuzahl(t[zuletzt], x, true));
        benchmark::DoNotOptimize(x);
        gelesen = x;
    }
    benchmarkpruefen(state, std::fabs(gelesen - w[zuletzt]) <= 1e-14 * std::fabs(w[zuletzt]),
                     "the last text read is not its value");
}
BENCHMARK(lesen);

void formel(benchmark::State& state) {
    std::string ergebnis;
    for (auto _ : state) {
        // The bracket is 3.5 + 0.5 = 4, and dividing by kehrwert(4) = 0.25 multiplies by 4.
        ergebnis = formelauswerten("2*(3,5+sin(30))^2/kehrwert(4)", 3);
        benchmark::DoNotOptimize(ergebnis);
    }
    // Degrees: 2 * 4^2 * 4.
    benchmarkpruefen(state, ergebnis == "128.000", "the formula's value is not 128");
}
BENCHMARK(formel);

} // namespace

int main(int argc, char** argv) { return benchmarkhauptprogramm(argc, argv); }
