// Writing and reading an evaluation file at capacity (225000 nodes and
// elements: about 1.6 million number lines) against formatting the same
// numbers with to_chars alone into a fresh buffer. At the end a table gives both
// figures as a ratio to that anchor.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/benchmarkstart.h"
#include "results/ergebnisdaten.h"
#include "shell/auswertungsdatei.h"
#include "shell/projektbloecke.h"
#include "shell/zustand.h"

namespace {

// The nodes and elements: the capacity, in a short run a few.
std::int32_t knoten() { return kurzoder(maxknoten, 2000); }
// A function, not a constant: --kurz is read by benchmarkstarten inside main, after the statics
// are set up.
std::int32_t elemente() { return kurzoder(maxelemente, 4000); }
// Five values a node and two an element: 225000 * 5 + 225000 * 2 = 1575000 at capacity, 2000 * 5 +
// 4000 * 2 = 18000 in a short run.
std::int64_t zahlen() { return std::int64_t{knoten()} * 5 + std::int64_t{elemente()} * 2; }

// Becomes main's exit code; SkipWithError alone would not change that.
bool gescheitert = false;

// Called at the start of each benchmark function, which the library may enter several times with
// growing iteration counts: the arrays get the same values again, hauptplot and projektbloecke are
// created once.
void vorbereiten() {
    if (!ergebnisdatenanlegen()) {
        std::exit(1);
    }
    auto& d = ergebnisdaten;
    d.kkn = knoten();
    d.kel = elemente();
    d.kba = 3;
    // Entries count from 1, which also keeps the divisions by i away from zero.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(d.kkn); ++i) {
        d.potential[i] = 100 + static_cast<double>(i) / 7;
        d.wassermenge[i] = static_cast<double>(i) * 1e-5 / 3;
        d.wassermengedeck[i] = -static_cast<double>(i) / 11;
        d.summenmenge[i] = static_cast<double>(i) * 3.3;
        d.summenmengedeck[i] = 1.0 / static_cast<double>(i);
        d.elementvx[i] = 1e-6 * static_cast<double>(i);
        d.elementvy[i] = -2e-6 / static_cast<double>(i);
    }
    if (!hauptplot) {
        hauptplot = std::make_unique<tnew3d>();
    }
    if (!projektbloecke) {
        projektbloecke = std::make_unique<rprojektbloecke>();
    }
}

std::map<std::string, double>& zeiten() {
    static std::map<std::string, double> z;
    return z;
}

// Keeps the mean seconds of one iteration: 2 s over 4 iterations give 0.5. A later call under the
// same name overwrites the earlier one, so the library's last run stands.
void merken(benchmark::State& state, const char* name, double sekunden) {
    zeiten()[name] = sekunden / static_cast<double>(state.iterations());
}

void tochars(benchmark::State& state) {
    vorbereiten();
    double gesamt = 0;
    for (auto _ : state) {
        // A fresh buffer, as the file's text is one.
        const auto t0 = std::chrono::steady_clock::now();
        // Allocating and zeroing count in the time. 25 characters a number suffice: sign, digit,
        // point, 14 digits, e, sign and three exponent digits make 22.
        std::vector<char> puffer(static_cast<std::size_t>(zahlen()) * 25);
        char* p = puffer.data();
        const auto& d = ergebnisdaten;
        for (const auto* v : {&d.potential, &d.wassermenge, &d.wassermengedeck, &d.summenmenge, &d.summenmengedeck,
                              &d.elementvx, &d.elementvy}) {
            for (std::size_t i = 1; i <= static_cast<std::size_t>(d.kkn); ++i) {
                p = std::to_chars(p, p + 25, (*v)[i], std::chars_format::scientific, 14).ptr;
            }
        }
        benchmark::DoNotOptimize(p);
        gesamt += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    merken(state, "to_chars", gesamt);
}
BENCHMARK(tochars)->Unit(benchmark::kMillisecond);

void schreiben(benchmark::State& state) {
    vorbereiten();
    double gesamt = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The returned text dies at the end of this statement, so freeing it is timed as well.
        benchmark::DoNotOptimize(auswertungstext());
        gesamt += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    merken(state, "schreiben", gesamt);
}
BENCHMARK(schreiben)->Unit(benchmark::kMillisecond);

void lesen(benchmark::State& state) {
    vorbereiten();
    // Written once, outside the timing, from the data just prepared.
    const std::string text = auswertungstext();
    double gesamt = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (auswertunglesen(text, false) != tauswertunglesen::gelesen) {
            state.SkipWithError("not read");
            gescheitert = true;
        }
        gesamt += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    merken(state, "lesen", gesamt);
}
BENCHMARK(lesen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!benchmarkstarten(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    auto& z = zeiten();
    // Asked with count, since operator[] would insert a missing name as 0 and the ratio would
    // divide by it. A name is missing when a benchmark filter left that benchmark out.
    if (z.count("to_chars") && z.count("schreiben") && z.count("lesen")) {
        std::printf("\n%-44s %8s\n", "evaluation file at capacity", "ratio");
        std::printf("%-44s %8.2f\n", "writing / to_chars of the same numbers", z["schreiben"] / z["to_chars"]);
        std::printf("%-44s %8.2f\n", "reading / to_chars of the same numbers", z["lesen"] / z["to_chars"]);
    }
    benchmark::Shutdown();
    return gescheitert ? 1 : 0;
}
