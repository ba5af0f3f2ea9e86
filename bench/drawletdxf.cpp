// DXF import into a drawing: 100 000 entities (lines, texts, polylines)
// read into the drawing, fitted into its picture, moved to both edges and
// recorded as one undo step, against the same file through the reader
// with sinks that do nothing. Figures are ratios to that anchor measured
// in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/benchmarkstart.h"
#include "bench/kopflos.h"
#include "bench/messung.h"
#include "drawing/editor/drawletdxf.h"
#include "drawing/editor/zeichnung.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace {

// Sets how many entities datei() writes and also what BM_dxfimport expects to be read. Both go
// through this function, so the check holds for the full and the short count alike.
int befehle() { return kurzoder(100000, 2000); }

// Takes over the four callbacks of tdxf with empty bodies, so a run through it costs the reading
// alone, with nothing stored.
struct tleer : tdxf {
    void addierelinie(tlinie_drwlet&, std::int32_t) override {}
    void addieretext(ttexte_drwlet&, std::int32_t) override {}
    void addierepolygon(tpolygon_drwlet&, std::int32_t) override {}
    void dxfmeldung() override {}
};

// One DXF group: the code on a line of its own, then its value, each ended by CR LF. gruppe(8,
// "0") gives "8", "0" on two lines.
std::string gruppe(int code, const std::string& wert) { return std::to_string(code) + "\r\n" + wert + "\r\n"; }

std::string zahl(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.6f", v);
    return b;
}

std::string datei() {
    std::string t = gruppe(0, "SECTION") + gruppe(2, "ENTITIES");
    for (int i = 0; i < befehle(); ++i) {
        // Takes whole multiples of 990 off again, so x stays within 990 units above 3500000
        // however large i gets. For i = 200: 1462 - 990 = 472, giving 3500472. y wraps the same
        // way above 5800000.
        const double x = 3500000 + (i * 7.31) - 990.0 * static_cast<int>(i * 7.31 / 990.0);
        const double y = 5800000 + (i * 3.17) - 990.0 * static_cast<int>(i * 3.17 / 990.0);
        // Of every ten entities the last is a text, the one before it a polyline and the other
        // eight are lines: 80000, 10000 and 10000 in a full run.
        if (i % 10 == 9) {
            t += gruppe(0, "TEXT") + gruppe(8, "0") + gruppe(10, zahl(x)) + gruppe(20, zahl(y)) + gruppe(40, "2.5") +
                 gruppe(1, "P" + std::to_string(i));
        } else if (i % 10 == 8) {
            t += gruppe(0, "LWPOLYLINE") + gruppe(8, "0") + gruppe(90, "4") + gruppe(70, "1");
            for (int k = 0; k < 4; ++k) {
                // k = 0 to 3 gives the offsets (0,0), (4,0), (0,3) and (4,3) from x, y.
                t += gruppe(10, zahl(x + (k % 2) * 4)) + gruppe(20, zahl(y + (k / 2) * 3));
            }
        } else {
            // The remainders vary the lengths: i = 12 ends 5 + 5 = 10 to the right and 3 + 2 = 5
            // up.
            t += gruppe(0, "LINE") + gruppe(8, "0") + gruppe(10, zahl(x)) + gruppe(20, zahl(y)) +
                 gruppe(11, zahl(x + 5 + i % 7)) + gruppe(21, zahl(y + 3 + i % 5));
        }
    }
    return t + gruppe(0, "ENDSEC") + gruppe(0, "EOF");
}

struct rumgebung {
    tkopflosedienste dienste;
    // Refers into dienste, so dienste must stay declared before it.
    theadlessdialoge& dialoge = dienste.dialoge;
    std::string text = datei();
    rumgebung() {
        cadversion() = 3;
    }
};

rumgebung& umgebung() {
    static rumgebung u;
    return u;
}

// Volatile, so the compiler can't drop the read of the imported object that is stored here.
double volatile senke = 0;
// What the last runs brought: the reader's entities, the import's objects
// and undo steps.
int gelesen = 0, importiert = 0, undoschritte = 0;

void lesen() {
    auto& u = umgebung();
    tleer d;
    d.einstellungen.mitstandardfarbelinien = 6;
    tdxfspeicher q(u.text);
    d.einlesen(q);
    gelesen = d.getanzbefehle();
}

void importieren() {
    auto& u = umgebung();
    tdrwlet z("bench", tfensterid{}, 3);
    z.initgrundwerte("bench", 0, 0, 0, 1000, 700, 0.05, 0.05, 0.95, 0.95, 1, 1, 420, 297, 6, false);
    // zeichnungsdxf() hands out an object that outlives this function, so its settings and target
    // are set anew on every run.
    tdrawletdxf& d = zeichnungsdxf();
    d.einstellungen.mitstandardfarbelinien = 6;
    d.ziel = &z;
    d.dxfvoll = d.dxfunten = d.dxflinks = 5;
    d.ersternr = 1;
    tdxfspeicher q(u.text);
    d.einlesen(q);
    u.dialoge.laeufe.clear();
    // The answer is queued before dxfmeldung(), which brings up the report; laeufe is emptied
    // first so that entries don't pile up over the rounds.
    u.dialoge.antworten.push_back(tdialogantwort().klick(113));   // the report's OK
    d.dxfmeldung();
    // z is local and ends with this function; the importer must not keep a pointer to it.
    d.ziel = nullptr;
    importiert = z.objekte().count();
    undoschritte = z.undoschritte().count();
    senke = tzeichnungsprobe::objekte(z).get(0).getx1();
}

void BM_dxfimport(benchmark::State& state) {
    // Builds the DXF text before the series starts, so generating it falls into neither figure.
    umgebung();
    tmessreihe r;
    r.neu("lesen", lesen);
    r.neu("importieren", importieren);
    for (auto _ : state) {
        r.laufen();
    }
    benchmarkpruefen(state, gelesen == befehle() && importiert >= befehle() && undoschritte == 1,
                     "the reader or the import did not take every entity in one undo step");
    const double v = r.zeit("importieren") / r.zeit("lesen");
    state.counters["import_zu_leser"] = v;
    std::printf("DXF import of %d entities into a drawing (fit, edges, undo):\n", befehle());
    verhaeltniszeile("reader with empty sinks (anchor)", r.zeit("lesen"), r.zeit("lesen"), 0);
    verhaeltniszeile("import through tdrawletdxf", r.zeit("importieren"), r.zeit("lesen"), 1.5);
    std::printf("load: %s\n", maschinenlast().c_str());
}

// One iteration is enough, since r.laufen() does the measuring and the figures come from the
// series, not from the benchmark's own clock.
BENCHMARK(BM_dxfimport)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchmarkhauptprogramm(argc, argv); }
