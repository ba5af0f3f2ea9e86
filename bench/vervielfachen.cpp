// Multiplying drawing objects: 100 selected objects multiplied 1000 times
// by the tool window's command (its dialog answered) and taken back by
// its undo button, against appending the same 100 000 objects with the
// object list's add operations. The figure is the ratio to that anchor
// measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/geraet.h"
#include "bench/benchmarkstart.h"
#include "bench/kopflos.h"
#include "bench/messung.h"
#include "drawing/editor/zeichnung.h"
#include "graphics/plot.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace {

constexpr int vorlagen = 100;
int mal() { return kurzoder(1000, 20); }

struct rumgebung {
    tkopflosedienste dienste;
    theadlessdialoge& dialoge = dienste.dialoge;
    std::vector<tlinie_drwlet> saetze;
    int anzahlfeld = 0, dxfeld = 0, dyfeld = 0, okknopf = 0;
    rumgebung() {
        geraetezustand.clientbereich = {0, 0, 760, 1100};
        grinit("", geraetbildschirm, false, 297, 1);
        for (int i = 0; i < vorlagen; ++i) {
            saetze.push_back(beispiellinie(i, 490.0, true));
        }
        // The dialog's fields, from one run closed at once.
        tdrwlet z("bench", tfensterid{}, 3);
        einrichten(z);
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        if (z.werkzeugbefehl(130) || dialoge.laeufe.empty()) {
            std::fputs("no multiply dialog\n", stderr);
            std::exit(1);
        }
        for (const auto& e : dialoge.laeufe.back().elemente) {
            if (e.text == "Anzahl Vervielfältigungen:") {
                anzahlfeld = e.id + 1;
            } else if (e.text.rfind("dx", 0) == 0) {
                dxfeld = e.id + 1;
            } else if (e.text.rfind("dy", 0) == 0) {
                dyfeld = e.id + 1;
            } else if (e.text == "&OK") {
                okknopf = e.id;
            }
        }
        if (anzahlfeld == 0 || dxfeld == 0 || dyfeld == 0 || okknopf == 0) {
            std::fputs("multiply dialog without its fields\n", stderr);
            std::exit(1);
        }
        dialoge.laeufe.clear();
    }
    // The drawing with the 100 objects, all selected.
    void einrichten(tdrwlet& z) const {
        z.initgrundwerte("bench", 0, 0, 0, 1000, 1000, 0.05, 0.05, 0.95, 0.95, 1, 1, 420, 297, 6, false);
        z.show(0);
        z.setzeartcad(DWLbewegen_);
        for (const auto& l : saetze) {
            tzeichnungsprobe::objekte(z).get(tzeichnungsprobe::objekte(z).addline(l)).janein = 1;
        }
        z.setes_ist_was_selektiert(true);
    }
};

rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

double volatile senke = 0;
// False once a multiply or its undo did not do all it must.
bool vollstaendig = true;

// The anchor: the same 100 000 copies appended with addline.
void anhaengen() {
    const auto& u = umgebung();
    tdrwlet z("bench", tfensterid{}, 3);
    u.einrichten(z);
    for (int k = 1; k <= mal(); ++k) {
        for (const auto& s : u.saetze) {
            tlinie_drwlet l = s;
            l.x1 += k * 0.5;
            l.x2 += k * 0.5;
            l.y1 += k * 0.25;
            l.y2 += k * 0.25;
            (void)tzeichnungsprobe::objekte(z).addline(l);
        }
    }
    senke = tzeichnungsprobe::objekte(z).get(z.objekte().count() - 1).getx1();
}

// The subject: button 130 with the dialog answered, then button 108.
void vervielfachen() {
    auto& u = umgebung();
    tdrwlet z("bench", tfensterid{}, 3);
    u.einrichten(z);
    u.dialoge.laeufe.clear();
    u.dialoge.antworten.push_back(tdialogantwort()
                                      .text(u.anzahlfeld, std::to_string(mal()))
                                      .text(u.dxfeld, "0.5")
                                      .text(u.dyfeld, "0.25")
                                      .klick(u.okknopf));
    const bool vervielfacht = z.werkzeugbefehl(130) && z.objekte().count() == vorlagen * (mal() + 1);
    // The last copy lies where the anchor puts it.
    const auto& letzte = tzeichnungsprobe::objekte(z).get(z.objekte().count() - 1);
    const auto& vorlage = u.saetze.back();
    const bool versetzt = std::fabs(letzte.getx1() - (std::min(vorlage.x1, vorlage.x2) + mal() * 0.5)) < 1e-9;
    const bool zurueck = z.werkzeugbefehl(108) && tzeichnungsprobe::objekte(z).get(vorlagen).geloescht;
    vollstaendig = vollstaendig && vervielfacht && versetzt && zurueck;
    senke = tzeichnungsprobe::objekte(z).get(0).getx1();
}

void BM_vervielfachen(benchmark::State& state) {
    umgebung();
    tmessreihe r;
    r.neu("anhaengen", anhaengen);
    r.neu("vervielfachen", vervielfachen);
    for (auto _ : state) {
        r.laufen();
    }
    benchmarkpruefen(state, vollstaendig, "a multiply or its undo was incomplete");
    const double v = r.zeit("vervielfachen") / r.zeit("anhaengen");
    state.counters["vervielfachen_zu_anhaengen"] = v;
    std::printf("multiply %d objects %d times and undo / append %d objects: %.2f (goal <= 2)\n", vorlagen, mal(),
                vorlagen * mal(), v);
    verhaeltniszeile("append 100 000 objects with addline (anchor)", r.zeit("anhaengen"), r.zeit("anhaengen"), 0);
    verhaeltniszeile("multiply 100 objects 1000 times and undo", r.zeit("vervielfachen"), r.zeit("anhaengen"), 2);
    std::printf("load: %s\n", maschinenlast().c_str());
}

BENCHMARK(BM_vervielfachen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchmarkhauptprogramm(argc, argv); }
