// The section at capacity: 225000 elements, 50 stored times. Figures as
// ratios to anchors of the same run: a walk of 150 nodes to one scan for
// the nearest node, the first picture of all times to reading the 50 steps
// once with zeitschrittlesen (also of the velocity x), and a repaint to
// reading the static part.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/bufstream.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/zielwahl.h"
#include "bench/messung.h"
#include "evaluation/kantenweg.h"
#include "evaluation/schnitt.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "results/einzelwerte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

using uhr = std::chrono::steady_clock;

double sekunden(uhr::time_point a) { return std::chrono::duration<double>(uhr::now() - a).count(); }

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.feld = 1;
    v.zeitschritte = kurzoder(50, 3);
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_schnitt.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 2;
    }
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlessschriften schriften;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    plattform.schriften = &schriften;
    schriftslotsinit();
    const std::string ordner = KRUV_BENCHORDNER;
    programminfo.programmordner = ordner + "/../resources/laufzeit/";
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        return 3;
    }
    s.schliessen();
    zeitenlesen(projektaendern());
    tzielwahl ohneflaeche(nullptr);
    planzeichnungsinit(false);

    // Anchor: one scan for the nearest node.
    auto a = uhr::now();
    const std::int32_t naechster = naechsterknoten(500, 250);
    const double suche = sekunden(a);
    // The walk along the middle row: 150 nodes from its first node (in a
    // short run 20).
    auto& sch = schnittobjekt;
    const std::int32_t erster = v.ny / 2 * (v.nx + 1) + 1, laenge = kurzoder(150, 20);
    a = uhr::now();
    (void)knotenelementindex();
    const double index = sekunden(a);
    sch.anzpotknoten = 1;
    sch.potknoten[1] = erster;
    a = uhr::now();
    const bool gut = sch.knotenwegsuchen(erster + laenge);
    const double weg = sekunden(a);

    // Anchor: the 50 steps read once.
    a = uhr::now();
    for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
        tbufstream t(projekt.ergebnisdateiname, stlesen);
        if (!t.setposition(projekt.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(t)) {
            return 4;
        }
    }
    const double lesen = sekunden(a);
    a = uhr::now();
    {
        tbufstream t;
        if (!ergebnisdateioeffnen(t, true)) {
            return 5;
        }
    }
    const double statisch = sekunden(a);
    sch.art_ext = 1;
    sch.xm2schn = 1000;
    sch.ym1schn = 80;
    sch.ym2schn = 120;
    a = uhr::now();
    sch.paintallezeiten();
    const double erstes = sekunden(a);
    a = uhr::now();
    sch.paintallezeiten();
    const double wieder = sekunden(a);
    // The velocity x of all times: the nodes' values taken alone.
    sch.art_ext = 3;
    schnittzeitenverwerfen();
    a = uhr::now();
    sch.paintallezeiten();
    const double geschwindigkeit = sekunden(a);
    std::printf("nearest node %d, walk %s with %d nodes, times kept %zu\n", naechster, gut ? "found" : "failed",
                sch.anzpotknoten, schnittzeiten.zeiten.size());
    std::printf("150-node walk / nearest-node scan       %8.3f (goal <= 1)\n", weg / suche);
    std::printf("node-element index / nearest-node scan  %8.3f (once per mesh)\n", index / suche);
    std::printf("all times, first / reading the steps    %8.3f (goal <= 1.2)\n", erstes / lesen);
    std::printf("all times, repaint / static part        %8.3f (goal <= 1)\n", wieder / statisch);
    std::printf("all times of vx / reading the steps     %8.3f (goal <= 1.2)\n", geschwindigkeit / lesen);
    std::filesystem::remove(pfad);
    // Every step and the initial state drawn.
    return gut && schnittzeiten.zeiten.size() == static_cast<std::size_t>(v.zeitschritte) + 1 ? 0 : 1;
}
