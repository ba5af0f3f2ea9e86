// Arrows and water-quantity sums at capacity: 225000 elements, 50 stored
// times. Figures as ratios to anchors of the same run: the 100 x 100
// raster paint to the element-arrow paint, and the summation over all
// steps to reading the 50 steps once with zeitschrittlesen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/bufstream.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/pfeile.h"
#include "evaluation/wassermengen.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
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

// The fastest of five paints: the machine is shared.
double paint(long& anzahl) {
    double beste = 1e30;
    for (int i = 0; i < 5; ++i) {
        tzaehler z;
        const auto a = uhr::now();
        pfeileberechnen(z);
        anzahl = z.anzahl;
        beste = std::min(beste, sekunden(a));
    }
    return beste;
}

}  // namespace

int main() {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = 375;
    v.ny = 300;
    v.zeitschritte = 50;
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_bench_pfeile.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 1;
    }
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, true)) {
        return 1;
    }
    s.schliessen();
    zeitenlesen();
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
    // Anchor: the 50 steps read once.
    auto a = uhr::now();
    for (std::int32_t k = 1; k <= d.zeitliste.GetCount(); ++k) {
        tbufstream t(d.ergebnisdateiname, stlesen);
        if (!t.setposition(d.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(t)) {
            return 1;
        }
    }
    const double lesen = sekunden(a);
    double t1 = 0, t2 = 1e30;
    bool abgebrochen = false;
    a = uhr::now();
    const bool gut = wassermengenaufsummieren(abgebrochen, t1, t2);
    const double summe = sekunden(a);
    std::printf("element arrows %ld, raster arrows %ld, summed: %s\n", elemente, raster, gut ? "yes" : "no");
    std::printf("raster paint / element-arrow paint  %8.3f (goal <= 1)\n", rasterzeit / elementzeit);
    std::printf("summation / reading the steps once  %8.3f (goal <= 1.1)\n", summe / lesen);
    std::filesystem::remove(pfad);
    return 0;
}
