// Hydrographs at capacity: 225000 elements of kind 6, 50 stored times, 40
// points. Figures as ratios to the anchor of the same run, reading the 50
// steps once with zeitschrittlesen: the values of all times of the water
// content (per node through its elements, not all elements per point and
// column), of the velocity x and of the gradient x.
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/bufstream.h"
#include "bench/messung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/kantenweg.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    rbeispielvorgabe v;
    v.systemart = 6;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.feld = 1;
    v.boeden = 3;
    v.zeitschritte = kurzoder(50, 3);
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_ganglinien.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 2;
    }
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        return 3;
    }
    s.schliessen();
    zeitenlesen(projektaendern());
    auto& d = ergebnisdaten;
    auto& g = ganglinienobjekt;
    g.anzahlknoten = maxganglinienpunkte;
    for (std::int32_t i = 1; i <= maxganglinienpunkte; ++i) {
        g.knotennummern[static_cast<std::size_t>(i)] = 1 + (i - 1) * (d.kkn - 1) / (maxganglinienpunkte - 1);
    }
    (void)knotenelementindex();
    bool gut = true;
    tmessreihe m;
    m.neu("lesen", [&] {
        for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
            tbufstream t(projekt.ergebnisdateiname, stlesen);
            gut = gut && t.setposition(projekt.zeitpositionsliste.MyGet(k)) && zeitschrittlesen(t);
        }
    });
    for (const std::int32_t art : {5, 2, 6}) {
        m.neu("art" + std::to_string(art), [&, art] {
            g.knoten_art = art;
            gut = g.allezeitenlesen() && gut;
        });
    }
    m.laufen(5);
    // Bit-equal to the scan as written: all elements for each point, at
    // the initial state (column 1) the arrays hold afterwards.
    g.knoten_art = 5;
    gut = g.allezeitenlesen() && gut;
    bool gleich = g.anzahlzeiten == v.zeitschritte + 1;
    for (std::int32_t i = 1; i <= maxganglinienpunkte; ++i) {
        const std::int32_t k = g.knotennummern[static_cast<std::size_t>(i)];
        const double h = d.potential[static_cast<std::size_t>(k)] - d.knoteny[static_cast<std::size_t>(k)];
        double summe = 0;
        std::int32_t anzahl = 0;
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            for (std::int32_t j = 0; j < 3; ++j) {
                if (d.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)] == k) {
                    wassergehaltbeitrag(d.boeden[static_cast<std::size_t>(d.elementboden[static_cast<std::size_t>(e)])],
                                        h, summe, anzahl);
                }
            }
        }
        const double soll = anzahl > 0 ? summe / anzahl : 0.0;
        gleich = gleich && g.werte[static_cast<std::size_t>(i)][1] == soll;
    }
    const double lesen = m.zeit("lesen");
    std::printf("machine load %s, read %s, bit-equal %s\n", maschinenlast().c_str(), gut ? "ok" : "FAILED",
                gleich ? "yes" : "NO");
    std::printf("all times, water content / reading the steps  %8.3f (goal <= 1.2)\n", m.zeit("art5") / lesen);
    std::printf("all times, velocity x / reading the steps     %8.3f (goal <= 1.2)\n", m.zeit("art2") / lesen);
    std::printf("all times, gradient x / reading the steps     %8.3f (goal <= 1.2)\n", m.zeit("art6") / lesen);
    std::filesystem::remove(pfad);
    return gut && gleich ? 0 : 1;
}
