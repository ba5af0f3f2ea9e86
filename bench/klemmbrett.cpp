// Pasting drawing objects from a clipboard text of about 1,000,000 bytes
// against loading the same objects from a drawing file. The figure is the
// ratio to that anchor measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/geraet.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/textzeilen.h"
#include "bench/benchmarkstart.h"
#include "bench/messung.h"
#include "drawing/editor/zeichnung.h"
#include "graphics/plot.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/headless/zwischenablage.h"
#include "platform/plattform.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace {

// Times two ways of bringing the same objects into one drawing: pasting a clipboard text and
// loading a drawing file, both held in memory. The constructor installs the headless services,
// fills the drawing, and keeps its contents once as clipboard text and once as file text. The
// benchmark then runs both paths by turns on that shared drawing, checks that each yields the full
// object count, and reports the ratio of their best times.
struct rumgebung {
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlessschriften schriften;
    theadlesszwischenablage ablage;
    std::unique_ptr<tdrwlet> zeichnung;
    std::string text, datei;
    int objekte = 0;
    rumgebung() {
        plattform.system = &system;
        plattform.dateisystem = &dateisystem;
        plattform.schriften = &schriften;
        plattform.zwischenablage = &ablage;
        schriftslotsinit();
        programminfo.programmordner = std::string(KRUV_BENCHORDNER) + "/../resources/laufzeit/";
        geraetezustand.clientbereich = {0, 0, 760, 1100};
        grinit("", geraetbildschirm, false, 297, 1);
        zeichnung = std::make_unique<tdrwlet>("bench", tfensterid{}, 3);
        zeichnung->initgrundwerte("bench", 0, 0, 0, 1000, 1000, 0.05, 0.05, 0.95, 0.95, 1, 1, 420, 297, 6, false);
        zeichnung->show(0);
        // Lines and texts inside the window until the text nears the limit
        // (texts reach about 75 units to the right of their point).
        while (text.size() < kurzoder<std::size_t>(900000, 20000)) {
            // The size is tested only between batches of 500, so the final text may pass the limit
            // by up to one batch. The counter objekte runs on across batches, which continues the
            // positions and captions.
            for (int k = 0; k < 500; ++k, ++objekte) {
                // x stays in 10..910 and y in 10..970. Object 200 gives 1462 mod 900 = 562, so x =
                // 572, and y = 10 + 634 = 644. The longest line adds 11 in x and 7 in y, still
                // below 1000.
                const double x = 10 + std::fmod(objekte * 7.31, 900.0), y = 10 + std::fmod(objekte * 3.17, 960.0);
                // Objects 3, 7, 11 and so on are texts: 125 texts and 375 lines in a batch.
                if (objekte % 4 == 3) {
                    ttexte_drwlet t;
                    t.x1 = x;
                    t.y1 = y;
                    t.chsetnr = 1;
                    t.s_s_t = "Pegel " + std::to_string(objekte);
                    TObjektliste& liste = tzeichnungsprobe::objekte(*zeichnung);
                    liste.get(liste.addtext(t)).janein = 1;
                } else {
                    tlinie_drwlet l;
                    l.x1 = x;
                    l.y1 = y;
                    l.x2 = x + 5 + objekte % 7;
                    l.y2 = y + 3 + objekte % 5;
                    TObjektliste& liste = tzeichnungsprobe::objekte(*zeichnung);
                    liste.get(liste.addline(l)).janein = 1;
                }
            }
            if (!zeichnung->klemmbrettspeichern(false)) {
                std::abort();
            }
            // Replaces the text of the previous batch instead of appending to it.
            text = *ablage.privat;
        }
        ablage.privat = text;
        // Inside the window, so that a paste asks nothing.
        zeichnung->getpaint_sel_umriss(false);
        if (zeichnung->auswahl().xsel1() < 0 || zeichnung->auswahl().ysel1() < 0 ||
            zeichnung->auswahl().xsel2() > 1000 || zeichnung->auswahl().ysel2() > 1000) {
            std::fprintf(stderr, "objects reach outside the window\n");
            std::abort();
        }
        // Saved before any paste or load has touched the drawing, so the file holds the same
        // objects as the clipboard text.
        tzeilenschreiber f;
        zeichnung->save(f, false, true);
        datei = f.nehmen();
    }
};

// Built on the first call, which BM_klemmbrett makes before its rounds, so the setup stays out of
// both times.
rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

void dateiladen() {
    auto& u = umgebung();
    tzeilenleser f(u.datei);
    (void)u.zeichnung->load(f, false, false, false, false, false, false, true);
}

void einfuegen() {
    auto& u = umgebung();
    // Without emptying the drawing first, the paste would add to the objects of the preceding load
    // and the count check would fail. The emptying is part of the measured time.
    u.zeichnung->nullsetzen();
    (void)u.zeichnung->klemmbrettladen();
}

void BM_klemmbrett(benchmark::State& state) {
    auto& u = umgebung();
    tmessreihe r;
    r.neu("laden", dateiladen);
    r.neu("einfuegen", einfuegen);
    for (auto _ : state) {
        r.laufen();
    }
    // Both bring every object: the paste as the file.
    einfuegen();
    const int eingefuegt = u.zeichnung->objekte().count();
    dateiladen();
    const int geladen = u.zeichnung->objekte().count();
    benchmarkpruefen(state, eingefuegt == u.objekte && geladen == u.objekte,
                     "the paste or the load did not bring every object");
    // A paste of 30 ms against a load of 20 ms gives 1.5. The goal is only printed; a slower paste
    // does not fail the run.
    const double v = r.zeit("einfuegen") / r.zeit("laden");
    state.counters["einfuegen_zu_laden"] = v;
    std::printf("paste of %zu bytes (%d objects) / loading them from a drawing file: %.2f (goal <= 1.5)\n",
                u.text.size(), u.objekte, v);
    std::printf("paste %.2f ms, load %.2f ms (best of the rounds)\n", 1e3 * r.zeit("einfuegen"), 1e3 * r.zeit("laden"));
    std::printf("load: %s\n", maschinenlast().c_str());
}

// One iteration is enough, because the repeated rounds are run inside tmessreihe.
BENCHMARK(BM_klemmbrett)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchmarkhauptprogramm(argc, argv); }
