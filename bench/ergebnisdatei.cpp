// Reading a full-capacity result file (225000 nodes and elements, 10 time
// steps) against reading the same bytes with one fread, and the derived node
// fields at capacity.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "results/beispielnetz.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"

namespace {

// Kinds 0..7 of a flow file; 8 a transport file of kind 4 (nothing derived).
rbeispielvorgabe vollvorgabe(std::int32_t art) {
    rbeispielvorgabe v;
    v.systemart = art;
    if (art == 8) {
        v.kennung = "WUZONEUWIN95_03";
        v.systemart = 4;
    }
    v.nx = 375;
    v.ny = 300;
    v.zusatzknoten = maxknoten - 376 * 301;
    v.feld = 1;
    v.zeitschritte = 10;
    return v;
}

// Writes the file once per kind and loads it with its time index.
const std::string& vorbereiten(std::int32_t art) {
    static std::string pfade[9];
    std::string& pfad = pfade[art];
    if (pfad.empty()) {
        pfad = (std::filesystem::temp_directory_path() / ("kruv_bench_art" + std::to_string(art) + ".kvr")).string();
        if (!beispieldateischreiben(vollvorgabe(art), pfad)) {
            std::fputs("cannot write the sample file\n", stderr);
            std::exit(1);
        }
    }
    if (!ergebnisdatenanlegen()) {
        std::exit(1);
    }
    if (ergebnisdaten.ergebnisdateiname != pfad) {
        ergebnisdaten.ergebnisdateiname = pfad;
        ergebnisdaten.ladedateialter = dateialter(pfad);
        zeitenlesen();
    }
    return pfad;
}

void einfread(benchmark::State& state, std::int64_t von, std::int64_t bytes) {
    const std::string& pfad = ergebnisdaten.ergebnisdateiname;
    std::vector<unsigned char> puffer(static_cast<std::size_t>(bytes));
    for (auto _ : state) {
        std::FILE* f = std::fopen(pfad.c_str(), "rb");
        std::fseek(f, static_cast<long>(von), SEEK_SET);
        benchmark::DoNotOptimize(std::fread(puffer.data(), 1, puffer.size(), f));
        std::fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void fread_statischteil(benchmark::State& state) {
    vorbereiten(4);
    einfread(state, 0, ergebnisdaten.zeitpositionsliste.MyGet(1) - 8);
}
BENCHMARK(fread_statischteil)->Unit(benchmark::kMillisecond);

void statischteil(benchmark::State& state) {
    vorbereiten(4);
    for (auto _ : state) {
        tbufstream s;
        if (!ergebnisdateioeffnen(s, true)) {
            state.SkipWithError("refused");
        }
    }
    state.SetBytesProcessed(state.iterations() * (ergebnisdaten.zeitpositionsliste.MyGet(1) - 8));
}
BENCHMARK(statischteil)->Unit(benchmark::kMillisecond);

void statischteilundzeitindex(benchmark::State& state) {
    vorbereiten(4);
    for (auto _ : state) {
        zeitenlesen();
    }
    if (ergebnisdaten.zeitliste.GetCount() != 10) {
        state.SkipWithError("index");
    }
}
BENCHMARK(statischteilundzeitindex)->Unit(benchmark::kMillisecond);

void fread_zeitschritt(benchmark::State& state) {
    vorbereiten(4);
    einfread(state, ergebnisdaten.zeitpositionsliste.MyGet(5), zeitschrittgroesse());
}
BENCHMARK(fread_zeitschritt)->Unit(benchmark::kMillisecond);

// One step into the arrays, without and with the derived node fields.
void zeitschritt(benchmark::State& state) {
    vorbereiten(4);
    const bool abgeleitet = state.range(0) != 0;
    for (auto _ : state) {
        tbufstream s(ergebnisdaten.ergebnisdateiname, stlesen);
        s.setposition(ergebnisdaten.zeitpositionsliste.MyGet(5));
        if (abgeleitet) {
            if (!zeitschrittlesen(s)) {
                state.SkipWithError("step");
            }
        } else {
            // The step's blocks alone, as zeitschrittlesen reads them.
            const auto n = static_cast<std::size_t>(ergebnisdaten.kkn);
            const auto e = static_cast<std::size_t>(ergebnisdaten.kel);
            static std::vector<unsigned char> p(zeitschrittgroesse());
            s.read(p.data(), static_cast<std::int32_t>(8 * n));
            s.read(p.data(), static_cast<std::int32_t>(e));
            s.read(p.data(), static_cast<std::int32_t>(24 * e));
            s.read(p.data(), static_cast<std::int32_t>(16 * n));
        }
    }
    state.SetBytesProcessed(state.iterations() * zeitschrittgroesse());
}
BENCHMARK(zeitschritt)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same for a transport file: no node fields are derived, so these time
// the reading alone.
void fread_statischteil_transport(benchmark::State& state) {
    vorbereiten(8);
    einfread(state, 0, ergebnisdaten.zeitpositionsliste.MyGet(1) - 8);
}
BENCHMARK(fread_statischteil_transport)->Unit(benchmark::kMillisecond);

void statischteil_transport(benchmark::State& state) {
    vorbereiten(8);
    for (auto _ : state) {
        tbufstream s;
        if (!ergebnisdateioeffnen(s, true)) {
            state.SkipWithError("refused");
        }
    }
}
BENCHMARK(statischteil_transport)->Unit(benchmark::kMillisecond);

void fread_zeitschritt_transport(benchmark::State& state) {
    vorbereiten(8);
    einfread(state, ergebnisdaten.zeitpositionsliste.MyGet(5), zeitschrittgroesse());
}
BENCHMARK(fread_zeitschritt_transport)->Unit(benchmark::kMillisecond);

void zeitschritt_transport(benchmark::State& state) {
    vorbereiten(8);
    for (auto _ : state) {
        tbufstream s(ergebnisdaten.ergebnisdateiname, stlesen);
        s.setposition(ergebnisdaten.zeitpositionsliste.MyGet(5));
        if (!zeitschrittlesen(s)) {
            state.SkipWithError("step");
        }
    }
}
BENCHMARK(zeitschritt_transport)->Unit(benchmark::kMillisecond);

void elementboxen(benchmark::State& state) {
    vorbereiten(4);
    for (auto _ : state) {
        elementboxenberechnen();
    }
}
BENCHMARK(elementboxen)->Unit(benchmark::kMillisecond);

void knotenwerte(benchmark::State& state) {
    vorbereiten(4);
    for (auto _ : state) {
        knotenwerteberechnen(false);
    }
}
BENCHMARK(knotenwerte)->Unit(benchmark::kMillisecond);

void wassergehalte(benchmark::State& state) {
    vorbereiten(6);
    for (auto _ : state) {
        wassergehalteberechnen();
    }
}
BENCHMARK(wassergehalte)->Unit(benchmark::kMillisecond);

void maximaallerzeiten(benchmark::State& state) {
    vorbereiten(6);
    for (auto _ : state) {
        maximalwerteallerzeiten(false, true);
    }
}
BENCHMARK(maximaallerzeiten)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
