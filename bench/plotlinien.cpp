// The plotting layer's hot paths: isoline-like polylines of many short
// joins (solid, dashed, three strokes) and vector-font text, drawn onto a
// surface that only counts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "base/stift.h"
#include "bench/benchmarkstart.h"
#include "bench/kopflos.h"
#include "graphics/plot.h"
#include "graphics/text.h"

namespace {

struct rumgebung {
    tkopflosedienste dienste;
    tzaehlflaeche flaeche;
    rumgebung() {
        zaehlbildschirm(flaeche);
        pspace(0.05, 1.36, 0.05, 0.95);
        map(0, 1000, 0, 1000);
    }
};

rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

// A wavy polyline of n joins across the picture.
void polylinie(int n) {
    positn(0, 500);
    for (int i = 1; i <= n; ++i) {
        const double x = 1000.0 * i / n;
        join(x, 500 + 300 * std::sin(x / 37));
    }
}

// Each join inside the picture gives a line, dashes fewer, the strokes of
// a multiple line more.
void linien(benchmark::State& state, int art, int striche) {
    auto& u = umgebung();
    setstrichelung(art, 2.0);
    stiftzustand.strichanzahl = striche;
    stiftzustand.strichabstand = 6000;
    for (auto _ : state) {
        polylinie(static_cast<int>(state.range(0)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    const double jepolylinie = static_cast<double>(u.flaeche.linien) / static_cast<double>(state.iterations());
    state.counters["linien"] = jepolylinie;
    const auto n = static_cast<double>(state.range(0));
    benchmarkpruefen(state,
                     striche > 0 ? jepolylinie >= striche * n
                     : art > 0   ? jepolylinie > 0 && jepolylinie < n
                                 : jepolylinie == n,
                     "the polyline's lines are not what its style draws");
    u.flaeche.linien = 0;
    setstrichelung(0, 5.0);
    stiftzustand.strichanzahl = 0;
}

void BM_durchgezogen(benchmark::State& state) { linien(state, 0, 0); }
void BM_gestrichelt(benchmark::State& state) { linien(state, 1, 0); }
void BM_dreifach(benchmark::State& state) { linien(state, 0, 3); }

void BM_vektortext(benchmark::State& state) {
    auto& u = umgebung();
    const std::string text = "Potential 123.45 m ü. NN";
    u.flaeche.linien = 0;
    for (auto _ : state) {
        positn(100, 100);
        typecs(text, 1);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(text.size()));
    benchmarkpruefen(state, u.flaeche.linien > 0, "the text drew no strokes");
    u.flaeche.linien = 0;
}

BENCHMARK(BM_durchgezogen)->Arg(100000);
BENCHMARK(BM_gestrichelt)->Arg(100000);
BENCHMARK(BM_dreifach)->Arg(100000);
BENCHMARK(BM_vektortext);

}  // namespace

int main(int argc, char** argv) { return benchmarkhauptprogramm(argc, argv); }
