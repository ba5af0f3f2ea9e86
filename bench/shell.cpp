// The shell at full capacity (225000 nodes and elements): loading a result
// file with everything the load does beside reading, one time step, and the
// painter's mesh and isoline pictures onto a recording surface.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/geraet.h"
#include "base/schrift.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/aufzeichnung.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/headless/zaehlflaeche.h"
#include "platform/plattform.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "shell/blattobjekte.h"
#include "shell/laden.h"
#include "shell/maler.h"
#include "shell/zustand.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(int) override {}
};

const std::string& vollerbrunnen() {
    static std::string pfad;
    if (pfad.empty()) {
        pfad = (std::filesystem::temp_directory_path() / "kruv_bench_shell_voll.kvr").string();
        rbeispielvorgabe v;
        v.systemart = 5;
        v.nx = 375;
        v.ny = 300;
        v.zusatzknoten = maxknoten - 376 * 301;
        v.feld = 1;
        v.zeitschritte = 2;
        if (!beispieldateischreiben(v, pfad)) {
            std::fputs("cannot write the sample file\n", stderr);
            std::exit(1);
        }
        static tstill still;
        ergebnisumgebung = &still;
        if (!ergebnisdatenanlegen()) {
            std::exit(1);
        }
        hauptplot = std::make_unique<tnew3d>();
        blattobjekteanlegen();
    }
    return pfad;
}

bool laden() {
    programmzustand.keinedaten = true;
    return benanntedateieinlesen(vollerbrunnen(), true);
}

void dateiladen(benchmark::State& state) {
    vollerbrunnen();
    for (auto _ : state) {
        if (!laden()) {
            state.SkipWithError("refused");
        }
    }
}
BENCHMARK(dateiladen)->Unit(benchmark::kMillisecond);

void naechsterschritt(benchmark::State& state) {
    if (!laden()) {
        state.SkipWithError("refused");
    }
    for (auto _ : state) {
        ergebnisdaten.aktuellezeit = 0;
        if (!naechsterzeitschritt()) {
            state.SkipWithError("step");
        }
    }
}
BENCHMARK(naechsterschritt)->Unit(benchmark::kMillisecond);


void malen(benchmark::State& state) {
    if (!laden()) {
        state.SkipWithError("refused");
    }
    ergebnisdaten.aktuellezeit = 0;
    naechsterzeitschritt();
    tzaehlflaeche flaeche;
    auto& g = geraetezustand;
    g.aktuellerdc = &flaeche;
    g.clientbereich = {0, 0, 1000, 1200};
    g.einheitenjepixel = g.einheitenjepixelzoom = 12768.0 / 1000;
    if (state.range(0) == 4 && !isolinienaufsetzen(false)) {
        state.SkipWithError("isolines");
    }
    ergebnisdaten.darstellungsmodus = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) {
        bildzeichnen("", false);
    }
    state.counters["linien"] = static_cast<double>(flaeche.linien) / static_cast<double>(state.iterations());
    state.counters["polygone"] = static_cast<double>(flaeche.polygone) / static_cast<double>(state.iterations());
    g.aktuellerdc = nullptr;
}
BENCHMARK(malen)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    static theadlesssystem system;
    static theadlessdateisystem dateisystem;
    static theadlessschriften schriften;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    plattform.schriften = &schriften;
    schriftslotsinit();
    // The vector font the plotting layer needs.
    geraetezustand.programmordner =
        (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources" / "laufzeit").string() + "/";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
