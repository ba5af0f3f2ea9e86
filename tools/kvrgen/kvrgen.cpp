// kvrgen: writes a sample result file "*.kvr" with a structured triangulation
// of a rectangle and analytic fields.
//
//   kvrgen [options] --out FILE
//     --kennung ID      identifier, one of KRUVNEUWIN95, KRUVNEUWIN95_T, RT4fuerDA1,
//                       KRUVNEUWIN95_T02, KRUVNEUWIN95_T03, KRUVNEUWIN95_T04 (default; flow),
//                       WUZONEUWIN95, WUZONEUWIN95_02, WUZONEUWIN95_03 (heat/transport)
//     --art K           system kind 0..7 (default 1; 4..7 instationary)
//     --nx N --ny N     cells in x and y (default 10 x 8): (nx+1)(ny+1) nodes, 2 nx ny elements
//     --zusatzknoten N  unconnected nodes added after the mesh (to reach a node count)
//     --breite W --hoehe H   size of the rectangle in m (default 1000 x 500)
//     --feld F          gleich (uniform flow, default), brunnen (pumping well), zeit (linear in time),
//                       drehend (uniform flux turning at the stored times),
//                       linear (c + alpha x + beta t), dupuit (sqrt(h1^2 - (h1^2 - h2^2) x / breite)),
//                       theis (c - Q / (4 pi T) E1(x^2 S / (4 T t)): a well on the axis x = 0)
//     --c C --alpha A --beta B   the linear field's coefficients (default 0)
//     --h1 H --h2 H     the Dupuit field's heads at x = 0 and x = breite (default 0)
//     --isotrop         khy = khx in every soil
//     --schritte N      number of time steps (default 0: stationary)
//     --dt T            time between steps (default 10)
//     --boeden S        soils 1..50 (default 3)
//     --waerme          transport version 3: heat transport (negative dispersivity)
//     --ohneende        no terminating time value
//     --brunnen         the pumping-well sample: kind 5, 60 x 40 cells, 20 steps
//     --voll            full capacity: 375 x 300 cells and extra nodes, 225000 nodes and elements
#include <cstdio>
#include <string>
#include <string_view>

#include "base/zahltext.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

int fehler(std::string_view text) {
    std::fputs("kvrgen: ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputs("\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    rbeispielvorgabe v;
    std::string ausgabe;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool wert = i + 1 < argc;
        const std::string_view w = wert ? argv[i + 1] : "";
        std::int32_t ganz = 0;
        double reell = 0;
        if (a == "--waerme") {
            v.waerme = true;
        } else if (a == "--isotrop") {
            v.isotrop = true;
        } else if (a == "--ohneende") {
            v.endwert = false;
        } else if (a == "--brunnen") {
            v.systemart = 5;
            v.nx = 60;
            v.ny = 40;
            v.feld = 1;
            v.zeitschritte = 20;
        } else if (a == "--voll") {
            v.nx = 375;
            v.ny = 300;
            v.zusatzknoten = maxknoten - 376 * 301;
        } else if (!wert) {
            return fehler("option without value: " + std::string(a));
        } else if (a == "--out") {
            ausgabe = w;
            ++i;
        } else if (a == "--kennung") {
            v.kennung = w;
            ++i;
        } else if (a == "--feld") {
            if (w == "gleich") {
                v.feld = 0;
            } else if (w == "brunnen") {
                v.feld = 1;
            } else if (w == "zeit") {
                v.feld = 2;
            } else if (w == "drehend") {
                v.feld = 3;
            } else if (w == "linear") {
                v.feld = 4;
            } else if (w == "dupuit") {
                v.feld = 5;
            } else if (w == "theis") {
                v.feld = 6;
            } else {
                return fehler("unknown field: " + std::string(w));
            }
            ++i;
        } else if (a == "--c" || a == "--alpha" || a == "--beta" || a == "--h1" || a == "--h2") {
            if (!textzuzahl(w, reell, false)) {
                return fehler("not a number: " + std::string(w));
            }
            (a == "--c" ? v.feldc : a == "--alpha" ? v.feldalpha : a == "--beta" ? v.feldbeta : a == "--h1" ? v.feldh1
                                                                                                           : v.feldh2) =
                reell;
            ++i;
        } else if (a == "--breite" || a == "--hoehe" || a == "--dt") {
            if (!textzuzahl(w, reell, false) || !(reell > 0)) {
                return fehler("not a positive number: " + std::string(w));
            }
            (a == "--breite" ? v.breite : a == "--hoehe" ? v.hoehe : v.zeitabstand) = reell;
            ++i;
        } else if (a == "--art" || a == "--nx" || a == "--ny" || a == "--zusatzknoten" || a == "--schritte" ||
                   a == "--boeden") {
            if (!textzuganzzahl(w, ganz, false) || ganz < 0) {
                return fehler("not a count: " + std::string(w));
            }
            (a == "--art" ? v.systemart : a == "--nx" ? v.nx : a == "--ny" ? v.ny : a == "--zusatzknoten" ? v.zusatzknoten
                                                                 : a == "--schritte" ? v.zeitschritte
                                                                                     : v.boeden) = ganz;
            ++i;
        } else {
            return fehler("unknown option: " + std::string(a));
        }
    }
    bool bekannt = false;
    for (const char* k : {"KRUVNEUWIN95", "KRUVNEUWIN95_T", "RT4fuerDA1", "KRUVNEUWIN95_T02", "KRUVNEUWIN95_T03",
                          "KRUVNEUWIN95_T04", "WUZONEUWIN95", "WUZONEUWIN95_02", "WUZONEUWIN95_03"}) {
        bekannt = bekannt || v.kennung == k;
    }
    if (!bekannt) {
        return fehler("unknown identifier: " + v.kennung);
    }
    if (ausgabe.empty()) {
        return fehler("no output file (--out FILE)");
    }
    const std::int64_t knoten = (std::int64_t{v.nx} + 1) * (std::int64_t{v.ny} + 1) + v.zusatzknoten;
    if (v.systemart > 7 || v.nx < 1 || v.ny < 1 || v.boeden < 1 || v.boeden > maxboeden || knoten > 10000000 ||
        2 * std::int64_t{v.nx} * v.ny > 10000000) {
        return fehler("kind 0..7, 1..50 soils, at least one cell and at most 10 million nodes and elements");
    }
    if (!beispieldateischreiben(v, ausgabe)) {
        return fehler("cannot write " + ausgabe);
    }
    const std::string text = ausgabe + ": " + ganzzahltext(beispielknotenanzahl(v), 1) + " nodes, " +
                             ganzzahltext(beispielelementanzahl(v), 1) + " elements, " +
                             ganzzahltext(v.zeitschritte, 1) + " steps\n";
    std::fputs(text.c_str(), stdout);
    return 0;
}
