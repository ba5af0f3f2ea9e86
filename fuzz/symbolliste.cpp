// Reads a hatch symbol file from arbitrary bytes: a damaged file is refused
// whole and leaves the given list as it was; a good one gives symbols whose
// stroke arrays match their counts.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "drawing/model/symbolliste.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    std::vector<tcollecschraffsymbol> symbole(1);
    symbole[0].name = "alt";
    if (!symboltextlesen(text, symbole)) {
        if (symbole.size() != 1 || symbole[0].name != "alt") {
            std::abort();
        }
        return 0;
    }
    for (const auto& s : symbole) {
        const auto n = static_cast<std::size_t>(s.sym.anzs) + 1;
        if (s.sym.anzs < 0 || s.sym.x1.size() != n || s.sym.y1.size() != n || s.sym.x2.size() != n ||
            s.sym.y2.size() != n) {
            std::abort();
        }
    }
    TSymbolliste liste;
    for (const auto& s : symbole) {
        (void)liste.addsymbol(s);
        (void)liste.symbolnummer(s.name);
    }
    return 0;
}
