// Reads arbitrary bytes as a section definition file (".sch_kvr") and,
// separately, as the section block of the evaluation file: a refused text
// changes nothing, a read one holds 0..200 nodes within the mesh and is
// written back to a text that reads to the same bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/textzeilen.h"
#include "evaluation/schnitt.h"
#include "results/ergebnisdaten.h"

namespace {

void pruefen(const tkruvschn& s) {
    if (s.anzpotknoten < 0 || s.anzpotknoten > maxschnittknoten) {
        __builtin_trap();
    }
    for (std::int32_t i = 1; i <= s.anzpotknoten; ++i) {
        const std::int32_t k = s.potknoten[static_cast<std::size_t>(i)];
        if (k < 1 || k > ergebnisdaten.kkn) {
            __builtin_trap();
        }
    }
    const std::string geschrieben = schnittdateitext(s);
    tkruvschn w;
    if (!schnittdateiauslesen(geschrieben, w) || schnittdateitext(w) != geschrieben) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    ergebnisdaten.kkn = 1000;
    tkruvschn s;
    s.anzpotknoten = 1;
    s.potknoten[1] = 7;
    s.xm1schn = 3;
    const std::string vorher = schnittdateitext(s);
    if (schnittdateiauslesen(text, s)) {
        pruefen(s);
    } else if (schnittdateitext(s) != vorher) {
        __builtin_trap();
    }
    tkruvschn b;
    b.anzpotknoten = 1;
    b.potknoten[1] = 7;
    tzeilenleser f(text);
    const std::string blockvorher = schnittdateitext(b);
    if (b.soloload(f)) {
        pruefen(b);
    } else if (schnittdateitext(b) != blockvorher) {
        __builtin_trap();
    }
    return 0;
}
