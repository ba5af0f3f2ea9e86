// Arrows and water quantities at capacity: 225000 elements, 50 stored
// times. Figures as ratios to anchors of the same run: the 100 x 100
// raster paint to the element-arrow paint, the painter's pies of 25
// segments at every node to its mesh picture (the figure of bench_shell),
// both onto a counting surface, and the summation over all steps of each
// system kind with sums to reading the bytes it uses
// (bench/wassermengensummen.h).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/abbildung.h"
#include "base/bufstream.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "bench/messung.h"
#include "bench/wassermengensummen.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/pfeile.h"
#include "evaluation/wassermengen.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/headless/zaehlflaeche.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/blattobjekte.h"
#include "shell/laden.h"
#include "shell/maler.h"
#include "shell/zustand.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

using uhr = std::chrono::steady_clock;

double sekunden(uhr::time_point a) { return std::chrono::duration<double>(uhr::now() - a).count(); }

struct tzaehler : tplotpfeile {
    long anzahl = 0;
    void pfeil(double px, double py, double ax, double ay) override {
        ++anzahl;
        tplotpfeile::pfeil(px, py, ax, ay);
    }
    bool abbrechen() override { return false; }
};

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

// The fastest of five paints: the machine is shared.
double paint(long& anzahl) {
    double beste = 1e30;
    for (int i = 0; i < kurzoder(5, 1); ++i) {
        tzaehler z;
        const auto a = uhr::now();
        pfeileberechnen(z);
        anzahl = z.anzahl;
        beste = std::min(beste, sekunden(a));
    }
    return beste;
}

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    threadsvorgeben(argc, argv);
    static theadlesssystem system;
    static theadlessdateisystem dateisystem;
    static theadlessschriften schriften;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    plattform.schriften = &schriften;
    schriftslotsinit();
    // The vector font the plotting layer needs.
    programminfo.programmordner =
        (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources" / "laufzeit").string() + "/";
    static tstill still;
    ergebnisumgebung = &still;
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.zeitschritte = kurzoder(50, 3);
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_pfeile.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 1;
    }
    hauptplot = std::make_unique<tnew3d>();
    blattobjekteanlegen();
    projektaendern().keinedaten = true;
    if (!benanntedateieinlesen(projektaendern(), pfad, true)) {
        return 1;
    }
    auto& d = ergebnisdaten;
    auto& p = plan;
    p.xm1 = d.knotenxmin - 1, p.xm2 = d.knotenxmax + 1, p.ym1 = d.knotenymin - 1, p.ym2 = d.knotenymax + 1;
    auto& w = auswertungseinstellungen;
    (void)pfeildialog(false, true);
    long elemente = 0, raster = 0;
    const double elementzeit = paint(elemente);
    w.pfeileimraster = 5;
    w.pfeilrasterx = w.pfeilrastery = 0.1;     // clamped to 100 x 100
    const double rasterzeit = paint(raster);
    // Pies: a quantity at every node, 25 segments, filled, no labels, no
    // mesh or outline under them; against the mesh picture.
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        d.wassermenge[static_cast<std::size_t>(k)] = (k % 2 == 0 ? 1.0 : -1.0) * (1 + k % 7);
    }
    allezeiten.summiertewassermengen = 6;
    w.kreissegmente = 25;
    w.kreisefuellen = 5;
    w.kreisbeschriften = 6;
    w.kreisnetzeintragen = w.kreissystemraendereintragen = 6;
    tzaehlflaeche flaeche;
    auto& g = geraetezustand;
    g.clientbereich = {0, 0, 1000, 1200};
    abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = 12768.0 / 1000;
    long long netzlinien = 0, kreislinien = 0;
    auto malen = [&](tdarstellung modus, long long& linien) {
        flaeche.linien = 0;
        g.aktuellerdc = &flaeche;
        d.darstellungsmodus = modus;
        (void)bildzeichnen("", false);
        g.aktuellerdc = nullptr;
        linien = flaeche.linien;
    };
    tmessreihe m;
    m.neu("netz", [&] { malen(tdarstellung::netz, netzlinien); });
    m.neu("kreise", [&] { malen(tdarstellung::wassermengen, kreislinien); });
    m.laufen(5);
    std::printf("element arrows %ld, raster arrows %ld\n", elemente, raster);
    std::printf("raster paint / element-arrow paint  %8.3f (goal <= 1)\n", rasterzeit / elementzeit);
    std::printf("lines drawn: mesh %lld, pies %lld (%.1fx)\n", netzlinien, kreislinien,
                static_cast<double>(kreislinien) / static_cast<double>(std::max(netzlinien, 1LL)));
    verhaeltniszeile("pies of 25 segments at every node / mesh picture", m.zeit("kreise"), m.zeit("netz"), 10.0);
    std::filesystem::remove(pfad);
    std::printf("sums of the quantities over %d steps (load %s):\n", v.zeitschritte, maschinenlast().c_str());
    bool gut = true;
    for (const std::int32_t art : {4, 5, 6, 7}) {
        gut = wassermengensummenzeile("summation / reading the time values and quantities", art, v.zeitschritte) &&
              gut;
    }
    return gut && elemente > 0 && raster > 0 && kreislinien > netzlinien ? 0 : 1;
}
