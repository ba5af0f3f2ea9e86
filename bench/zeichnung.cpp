// The drawing component over a picture: repainting 100 000 mixed objects
// (lines, open rectangles, dashed lines) against drawing their segments
// straight through the plotting layer, and the search for the nearest line
// end over them against a flat loop over their end points. Figures are
// ratios to their anchors measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/benchmarkstart.h"
#include "bench/kopflos.h"
#include "bench/messung.h"
#include "drawing/editor/zeichnung.h"
#include "graphics/plot.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace {

int objekte() { return kurzoder(100000, 2000); }

struct rumgebung {
    tkopflosedienste dienste;
    tzaehlflaeche flaeche;
    std::unique_ptr<tdrwlet> zeichnung;
    std::vector<tlinie_drwlet> saetze;
    rumgebung() {
        zaehlbildschirm(flaeche);
        zeichnung = std::make_unique<tdrwlet>("bench", tfensterid{}, 3);
        zeichnung->initgrundwerte("bench", 0, 0, 0, 1000, 1000, 0.05, 0.05, 0.95, 0.95, 1, 1, 420, 297, 6, false);
        for (int i = 0; i < objekte(); ++i) {
            const tlinie_drwlet l = beispiellinie(i, 990.0, true);
            saetze.push_back(l);
            (void)tzeichnungsprobe::objekte(*zeichnung).addline(l);
        }
    }
};

rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

// The anchor: every segment of the objects through positn and join, in
// the objects' pens and dashes.
void segmente() {
    auto& u = umgebung();
    u.zeichnung->initghost(true);
    for (const auto& l : u.saetze) {
        setstrichelung(l.artstrichel, l.strichellaenge);
        if (l.tuep == 1) {
            positn(l.x1, l.y1);
            join(l.x2, l.y1);
            join(l.x2, l.y2);
            join(l.x1, l.y2);
            join(l.x1, l.y1);
        } else {
            positn(l.x1, l.y1);
            join(l.x2, l.y2);
        }
    }
    setstrichelung(0, 5.0);
}

// The nearest line end each search found.
double flachx = 0, flachy = 0, suchx = 0, suchy = 0;

void endenflach() {
    auto& u = umgebung();
    double best = 1e300, bx = 0, by = 0;
    for (const auto& l : u.saetze) {
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            const double d = std::hypot(x - 500.3, y - 499.7);
            if (d < best) {
                best = d;
                bx = x;
                by = y;
            }
        }
    }
    flachx = bx;
    flachy = by;
}

void endensuchen() {
    auto& u = umgebung();
    double xn = 0, yn = 0, ab = 1e20;
    (void)u.zeichnung->linienendenfinden(xn, yn, ab, 500.3, 499.7);
    suchx = xn;
    suchy = yn;
}

void BM_zeichnung(benchmark::State& state) {
    auto& u = umgebung();
    tmessreihe r;
    r.neu("segmente", segmente);
    r.neu("neuzeichnen", [&u] { u.zeichnung->paint_zuletzt(); });
    r.neu("endenflach", endenflach);
    r.neu("linienendenfinden", endensuchen);
    for (auto _ : state) {
        r.laufen();
    }
    // The repaint draws the segments the anchor draws.
    u.flaeche.linien = 0;
    segmente();
    const long long segmentlinien = u.flaeche.linien;
    u.flaeche.linien = 0;
    u.zeichnung->paint_zuletzt();
    // The search knows the rectangles' corners too: its end is at least as near.
    benchmarkpruefen(state,
                     segmentlinien > 0 && u.flaeche.linien == segmentlinien &&
                         std::hypot(suchx - 500.3, suchy - 499.7) <= std::hypot(flachx - 500.3, flachy - 499.7),
                     "the repaint or the search of the nearest end is not the anchor's");
    const double malen = r.zeit("neuzeichnen") / r.zeit("segmente");
    const double enden = r.zeit("linienendenfinden") / r.zeit("endenflach");
    state.counters["neuzeichnen_zu_segmenten"] = malen;
    state.counters["linienenden_zu_flach"] = enden;
    std::printf("repaint of %d objects / their segments: %.2f (goal <= 1.5)\n", objekte(), malen);
    std::printf("nearest line end / flat loop over the ends: %.2f (goal <= 3)\n", enden);
    std::printf("load: %s\n", maschinenlast().c_str());
}

BENCHMARK(BM_zeichnung)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchmarkhauptprogramm(argc, argv); }
