// The section location legend's soil-coloured triangles against the plan's
// soil fill, on the full-capacity mesh (225000 triangles) of the same file
// and in the same run: the legend draws every triangle into its small box,
// the plan into the sheet. Both go to a surface that only counts, so the
// figure is the cost of our drawing path, not of rasterising.
//
//   bench_schnittlegende [file.kvr]
//
// Best of 5 rounds.
#include "legends/schnittlegende.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "bench/messung.h"
#include "graphics/plot.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/headless/zaehlflaeche.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"

namespace {

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

// The capacity mesh of the sample generator, static part only, under a
// name of this benchmark's own.
std::string netzdatei(int argc, char** argv, bool& eigene) {
    eigene = false;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') {
            return argv[i];
        }
    }
    eigene = true;
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.feld = 1;
    v.boeden = 7;
    v.bodenjeelement = true;
    const std::string pfad =
        (std::filesystem::temp_directory_path() / ("kruv_bench_schnittlegende_" + std::to_string(::getpid()) + ".kvr"))
            .string();
    if (!beispieldateischreiben(v, pfad)) {
        std::fputs("cannot write the sample file\n", stderr);
        std::exit(1);
    }
    return pfad;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    static theadlesssystem system;
    static theadlessschriften schriften;
    static theadlessdateisystem dateisystem;
    static tstill still;
    static tzaehlflaeche flaeche;
    plattform.system = &system;
    plattform.schriften = &schriften;
    plattform.dateisystem = &dateisystem;
    ergebnisumgebung = &still;
    geraetezustandzuruecksetzen();
    schriftslotsinit();
    programminfo.programmordner = std::string(KRUV_BENCHORDNER) + "/../resources/laufzeit/";
    geraetezustand.aktuellerdc = &flaeche;
    geraetezustand.clientbereich = {0, 0, 800, 1200};
    abbildung.einheitenjepixel = 12768.0 / 800;
    abbildung.einheitenjepixelzoom = abbildung.einheitenjepixel;
    if (!ergebnisdatenanlegen()) {
        return 2;
    }
    bool eigene = false;
    const std::string pfad = netzdatei(argc, argv, eigene);
    {
        tbufstream s;
        if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
            std::fprintf(stderr, "%s: refused\n", pfad.c_str());
            return 3;
        }
    }
    auto& d = ergebnisdaten;
    planzuruecksetzen();
    plan.netzfarbig = 5;
    d.darstellungsmodus = tdarstellung::schnittallezeiten;  // a section diagram: the legend shows

    tschnittlegende legende;
    legende.ubergebewerte(420, 297, 1, 1);
    long long legendenpolygone = 0, planpolygone = 0;
    tmessreihe m;
    m.neu("legende", [&] {
        grinit("", geraetbildschirm, false, 297, 1);
        flaeche.polygone = 0;
        legende.paint(nullptr);
        legendenpolygone = flaeche.polygone;
    });
    m.neu("plan", [&] {
        grinit("", geraetbildschirm, false, 297, 1);
        pspace(0.1, 1.3, 0.05, 0.95);
        map(d.knotenxmin, d.knotenxmax, d.knotenymin, d.knotenymax);
        flaeche.polygone = 0;
        bodenfarbenzeichnen(true);
        planpolygone = flaeche.polygone;
    });
    m.laufen(5);
    std::printf("soil fill of %d triangles (load %s): legend %lld polygons, plan %lld polygons\n", d.kel,
                maschinenlast().c_str(), legendenpolygone, planpolygone);
    verhaeltniszeile("location legend's triangles / the plan's soil fill", m.zeit("legende"), m.zeit("plan"), 1.2);
    if (eigene) {
        std::filesystem::remove(pfad);
    }
    return legendenpolygone >= d.kel && planpolygone >= d.kel ? 0 : 1;
}
