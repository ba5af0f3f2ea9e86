// The water quantities along a node polyline at capacity: 225000
// elements. Figures as ratios to anchors of the same run: the sums of a
// list of 56250 nodes with duplicates to those of 5625 (linear: about 10),
// and a walk across the mesh (corner to corner) to one scan for the
// nearest node.
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/bufstream.h"
#include "bench/messung.h"
#include "evaluation/kantenweg.h"
#include "evaluation/linearpot.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "results/einzelwerte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

namespace {

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

}  // namespace

int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    static theadlesssystem system;
    static theadlessdateisystem dateisystem;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    static tstill still;
    ergebnisumgebung = &still;
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.feld = 1;
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_linearpot.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 2;
    }
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        return 3;
    }
    s.schliessen();
    zeitenlesen(projektaendern());
    auto& d = ergebnisdaten;
    // Every node a quantity, so that no node is passed over.
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        d.wassermenge[static_cast<std::size_t>(k)] = (k % 2 == 0 ? 1.0 : -1.0) * (1 + k % 7);
    }
    auto& l = wassermengenschnitt;
    // Lists that visit every node several times: a node every 3rd of a stretch of kkn / 4.
    const std::int32_t strecke = d.kkn / 4;
    const auto liste = [&](std::int32_t n) {
        l.anzpotknoten = n;
        for (std::int32_t i = 1; i <= n; ++i) {
            l.potknoten[static_cast<std::size_t>(i)] = (3 * i) % strecke + 1;
        }
    };
    double summe = 0;
    const std::int32_t ecke = d.kkn;           // the corner opposite node 1
    bool gefunden = false;
    tmessreihe m;
    m.neu("5625", [&] {
        liste(5625);
        summe += l.summen().positiv;
    });
    m.neu("56250", [&] {
        liste(maxpotknoten);
        summe += l.summen().positiv;
    });
    m.neu("naechster", [&] { summe += naechsterknoten(500, 250); });
    m.neu("weg", [&] {
        l.anzpotknoten = 1;
        l.potknoten[1] = 1;
        gefunden = l.knotenwegsuchen(ecke);
    });
    (void)knotenelementindex();
    m.laufen(5);
    std::printf("\n%d elements, %d nodes; walk corner to corner %s with %d nodes (%g)\n", d.kel, d.kkn,
                gefunden ? "found" : "failed", l.anzpotknoten, summe);
    std::printf("load average %s; best of 5 rounds\n", maschinenlast().c_str());
    verhaeltniszeile("sums of 56250 nodes with duplicates / of 5625", m.zeit("56250"), m.zeit("5625"), 12);
    verhaeltniszeile("walk across the mesh / nearest-node scan", m.zeit("weg"), m.zeit("naechster"), 1);
    std::filesystem::remove(pfad);
    return gefunden ? 0 : 1;
}
