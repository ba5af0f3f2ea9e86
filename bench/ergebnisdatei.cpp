// Reading a full-capacity result file (225000 nodes and elements, 10 time
// steps) against reading the same bytes with one fread, and the derived node
// fields at capacity. At the end a table gives each figure as a ratio to
// fread: the total, the reading (decoding, checks, time index) and the
// deriving (node fields, element boxes) in place after the reading.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"
#include "tools/beispielnetz/beispielnetz.h"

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
        tbufstream s;
        if (!ergebnisdateilesen(s, pfad, true)) {
            std::exit(1);
        }
        s.schliessen();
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

// The static part with (1) and without (0) the node fields and boxes.
void statischteil(benchmark::State& state) {
    vorbereiten(4);
    const bool ableiten = state.range(0) != 0;
    for (auto _ : state) {
        tbufstream s;
        if (!ergebnisdateioeffnen(s, true, ableiten)) {
            state.SkipWithError("refused");
        }
    }
    state.SetBytesProcessed(state.iterations() * (ergebnisdaten.zeitpositionsliste.MyGet(1) - 8));
}
BENCHMARK(statischteil)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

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

// One step into the arrays, with (1) and without (0) the derived node
// fields; (2) the step's blocks alone, read as zeitschrittlesen reads them.
void zeitschritt(benchmark::State& state) {
    vorbereiten(4);
    static std::vector<unsigned char> p(static_cast<std::size_t>(zeitschrittgroesse()));
    for (auto _ : state) {
        tbufstream s(ergebnisdaten.ergebnisdateiname, stlesen);
        s.setposition(ergebnisdaten.zeitpositionsliste.MyGet(5));
        if (state.range(0) < 2) {
            if (!zeitschrittlesen(s, state.range(0) != 0)) {
                state.SkipWithError("step");
            }
        } else {
            s.read(p.data(), static_cast<std::int32_t>(p.size()));
        }
    }
    state.SetBytesProcessed(state.iterations() * zeitschrittgroesse());
}
BENCHMARK(zeitschritt)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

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

// Keeps the mean real time of every run by name.
class tverhaeltnisbericht : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> zeiten;     // ms

    // The fastest repetition, or the median when only aggregates are shown.
    void ReportRuns(const std::vector<Run>& laeufe) override {
        for (const Run& l : laeufe) {
            if (l.error_occurred || l.time_unit != benchmark::kMillisecond) {
                continue;
            }
            const std::string name = l.run_name.str();
            const double ms = l.GetAdjustedRealTime();
            if (l.run_type == Run::RT_Iteration) {
                const auto i = zeiten.find(name);
                zeiten[name] = i == zeiten.end() ? ms : std::min(i->second, ms);
            } else if (l.aggregate_name == "median") {
                zeiten[name] = ms;
            }
        }
        ConsoleReporter::ReportRuns(laeufe);
    }

    double zeit(const std::string& name) const {
        const auto i = zeiten.find(name);
        return i == zeiten.end() ? -1.0 : i->second;
    }

    // One line: the figure in ms and as a ratio to fread.
    void zeile(const char* was, double ms, double fread) const {
        if (ms < 0 || fread <= 0) {
            return;
        }
        std::printf("  %-44s %8.3f ms  %6.2fx fread\n", was, ms, ms / fread);
    }

    void tabelle() const {
        const double fs = zeit("fread_statischteil");
        const double gesamt = zeit("statischteilundzeitindex");
        const double zeitindex = gesamt - zeit("statischteil/1");
        std::printf("\nFlow file, kind 4 (fread of the static part %.3f ms):\n", fs);
        zeile("static part and time index, total", gesamt, fs);
        zeile("  reading (decode, checks, time index)", zeit("statischteil/0") + zeitindex, fs);
        zeile("  deriving (node fields, element boxes)", zeit("statischteil/1") - zeit("statischteil/0"), fs);
        const double fz = zeit("fread_zeitschritt");
        std::printf("One flow step (fread of the step %.3f ms):\n", fz);
        zeile("step, total", zeit("zeitschritt/1"), fz);
        zeile("  reading (decode, element velocities)", zeit("zeitschritt/0"), fz);
        zeile("  deriving (node fields)", zeit("zeitschritt/1") - zeit("zeitschritt/0"), fz);
        const double ft = zeit("fread_statischteil_transport");
        std::printf("Transport file, kind 4 (nothing derived but the boxes):\n");
        zeile("static part, total", zeit("statischteil_transport"), ft);
        zeile("step", zeit("zeitschritt_transport"), zeit("fread_zeitschritt_transport"));
        std::printf("Derived fields at capacity, each alone: node fields %.3f ms, element boxes %.3f ms, "
                    "water contents (kind 6) %.3f ms\n",
                    zeit("knotenwerte"), zeit("elementboxen"), zeit("wassergehalte"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    tverhaeltnisbericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    bericht.tabelle();
    benchmark::Shutdown();
    return 0;
}
