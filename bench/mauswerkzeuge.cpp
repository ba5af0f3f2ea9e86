// The mouse tools of the drawing component: one step of moving 10 000
// selected lines against painting them once, and the rubber-band selection
// over 100 000 objects against a flat loop over their extents. Figures are
// ratios to their anchors measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/benchmarkstart.h"
#include "bench/kopflos.h"
#include "bench/messung.h"
#include "drawing/editor/zeichnung.h"
#include "graphics/plot.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace {

int bewegt() { return kurzoder(10000, 500); }
int gesamt() { return kurzoder(100000, 5000); }

struct rumgebung {
    tkopflosedienste dienste;
    tzaehlflaeche flaeche;
    std::unique_ptr<tdrwlet> klein, gross;     // 10 000 lines all selected; 100 000 objects
    std::vector<tlinie_drwlet> saetze;
    rumgebung() {
        zaehlbildschirm(flaeche);
        klein = neuezeichnung(bewegt());
        gross = neuezeichnung(gesamt());
        klein->setaktiv(true);                 // show() leaves only the last one active
        klein->setzeartcad(DWLbewegen_);
        for (int i = 0; i < gesamt(); ++i) {
            saetze.push_back(beispiellinie(i, 990.0, false));
        }
        // Everything selected, the select tool pressed inside the frame.
        for (int i = 0; i < bewegt(); ++i) {
            tzeichnungsprobe::objekte(*klein).get(i).janein = 1;
        }
        klein->setes_ist_was_selektiert(true);
        klein->getpaint_sel_umriss(false);
        const int mx = klein->weltzupixelx((klein->auswahl().xsel1() + klein->auswahl().xsel2()) / 2);
        const int my = klein->weltzupixely((klein->auswahl().ysel1() + klein->auswahl().ysel2()) / 2);
        (void)klein->wmlbuttondown(mx, my);
        mausx = mx;
        mausy = my;
    }
    std::unique_ptr<tdrwlet> neuezeichnung(int n) {
        auto d = std::make_unique<tdrwlet>("bench", tfensterid{}, 3);
        d->initgrundwerte("bench", 0, 0, 0, 1000, 1000, 0.05, 0.05, 0.95, 0.95, 1, 1, 420, 297, 6, false);
        d->show(0);
        d->setzeartcad(DWLbewegen_);
        (void)d->werkzeugbefehl(140);  // the tools on plain clicks
        for (int i = 0; i < n; ++i) {
            (void)tzeichnungsprobe::objekte(*d).addline(beispiellinie(i, 990.0, false));
        }
        return d;
    }
    int mausx = 0, mausy = 0;
    int schritt = 0;
};

rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

// One step of the move: the mouse goes one pixel right or back left.
void bewegschritt() {
    auto& u = umgebung();
    u.schritt = 1 - u.schritt;
    (void)u.klein->wmmousemove(u.mausx + u.schritt, u.mausy);
}

void einmalmalen() { umgebung().klein->paint_zuletzt(); }

// A rubber band over the lower left quarter: its release selects the
// objects inside and shows their frame.
constexpr double bandx1 = 10, bandy1 = 10, bandx2 = 500, bandy2 = 500;

// The objects the last band selected, and those the flat loop found inside.
int gewaehlt = 0, innen = 0;

// The selection of the last band undone (outside the figure).
void abwaehlen() { umgebung().gross->allesabwaehlen(); }

void gummiband() {
    auto& u = umgebung();
    auto& d = *u.gross;
    // The rubber band set up as its press leaves it, outside the figure.
    auto& m = tzeichnungsprobe::maus(d);
    m.xmaus1 = m.xmaus2 = d.weltzupixelx(bandx1);
    m.ymaus1 = m.ymaus2 = d.weltzupixely(bandy1);
    m.lbuttonunten = true;
    m.mausbewegt = true;
    (void)d.wmlbuttonup(d.weltzupixelx(bandx2), d.weltzupixely(bandy2));
    gewaehlt = 0;
    const TObjektliste& liste = tzeichnungsprobe::objekte(d);
    for (int i = 0; i < liste.count(); ++i) {
        gewaehlt += liste.get(i).janein == 1 ? 1 : 0;
    }
}

void umfaengeflach() {
    auto& u = umgebung();
    const double xa = u.gross->pixelzuweltx(u.gross->weltzupixelx(bandx1));
    const double xb = u.gross->pixelzuweltx(u.gross->weltzupixelx(bandx2));
    const double ya = u.gross->pixelzuwelty(u.gross->weltzupixely(bandy1));
    const double yb = u.gross->pixelzuwelty(u.gross->weltzupixely(bandy2));
    int n = 0;
    for (const auto& l : u.saetze) {
        n += std::min(l.x1, l.x2) >= xa && std::max(l.x1, l.x2) <= xb && std::min(l.y1, l.y2) >= ya &&
                     std::max(l.y1, l.y2) <= yb
                 ? 1
                 : 0;
    }
    innen = n;
}

void BM_mauswerkzeuge(benchmark::State& state) {
    tmessreihe r;
    r.neu("einmalmalen", einmalmalen);
    r.neu("bewegschritt", bewegschritt);
    r.neu("umfaengeflach", umfaengeflach);
    r.neu("abwaehlen", abwaehlen);
    r.neu("gummiband", gummiband);
    for (auto _ : state) {
        r.laufen();
    }
    benchmarkpruefen(state, gewaehlt > 0 && gewaehlt == innen, "the band did not select the objects inside it");
    const double bewegen = r.zeit("bewegschritt") / r.zeit("einmalmalen");
    const double band = r.zeit("gummiband") / r.zeit("umfaengeflach");
    state.counters["bewegschritt_zu_malen"] = bewegen;
    state.counters["gummiband_zu_flach"] = band;
    std::printf("one move step of %d selected lines / painting them once: %.2f (goal <= 2.5)\n", bewegt(), bewegen);
    std::printf("rubber-band selection over %d objects / flat extent loop: %.2f (goal <= 3)\n", gesamt(), band);
    verhaeltniszeile("paint 10 000 selected lines once (anchor)", r.zeit("einmalmalen"), r.zeit("einmalmalen"), 0);
    verhaeltniszeile("one move step of them", r.zeit("bewegschritt"), r.zeit("einmalmalen"), 2.5);
    verhaeltniszeile("flat extent loop over 100 000 lines (anchor)", r.zeit("umfaengeflach"), r.zeit("umfaengeflach"), 0);
    verhaeltniszeile("rubber-band selection over them", r.zeit("gummiband"), r.zeit("umfaengeflach"), 3);
    std::printf("load: %s\n", maschinenlast().c_str());
}

BENCHMARK(BM_mauswerkzeuge)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchmarkhauptprogramm(argc, argv); }
