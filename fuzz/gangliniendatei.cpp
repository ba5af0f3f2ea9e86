// Reads arbitrary bytes as a hydrograph definition file (".knt", flow and
// transport) and, separately, as the hydrograph block of the evaluation
// file in both layouts: a refused text changes nothing, a read one holds
// 0..40 points within the mesh and is written back to a text that reads
// to the same bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/textzeilen.h"
#include "evaluation/ganglinien.h"
#include "results/ergebnisdaten.h"

namespace {

void pruefen(const tkruvzeit& g) {
    if (g.anzahlknoten < 0 || g.anzahlknoten > maxganglinienpunkte || g.aktwertnr < -1 ||
        g.aktwertnr > g.anzahlknoten) {
        __builtin_trap();
    }
    for (std::int32_t i = 1; i <= g.anzahlknoten; ++i) {
        const std::int32_t k = g.knotennummern[static_cast<std::size_t>(i)];
        if (k < 1 || k > ergebnisdaten.kkn) {
            __builtin_trap();
        }
    }
    const std::string geschrieben = gangliniendateitext(g, true);
    tkruvzeit w;
    if (!gangliniendateiauslesen(geschrieben, true, w) || gangliniendateitext(w, true) != geschrieben) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    ergebnisdaten.kkn = 1000;
    for (bool stroemung : {true, false}) {
        static tkruvzeit g;
        g = tkruvzeit();
        g.anzahlknoten = 1;
        g.knotennummern[1] = 7;
        const std::string vorher = gangliniendateitext(g, true);
        if (gangliniendateiauslesen(text, stroemung, g)) {
            pruefen(g);
        } else if (gangliniendateitext(g, true) != vorher) {
            __builtin_trap();
        }
    }
    for (int layout : {1, 2}) {
        static tkruvzeit b;
        b = tkruvzeit();
        tzeilenleser f(text);
        if (b.soloload(f, layout)) {
            pruefen(b);
        }
    }
    return 0;
}
