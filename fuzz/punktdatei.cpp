// Reads arbitrary bytes as a streamline point file; a refused file leaves
// the tables alone, a read one holds counts within 0..200 and finite
// values, and its file reads back to the same bytes.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "evaluation/stromlinienpunkte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    static rauswertungseinstellungen a;
    a.startpunktanzahl = 1;
    a.startx[1] = 7;
    a.endquadratanzahl = 0;
    if (!punktdateilesen(text, a)) {
        if (a.startpunktanzahl != 1 || a.startx[1] != 7 || a.endquadratanzahl != 0) {
            __builtin_trap();
        }
        return 0;
    }
    if (a.startpunktanzahl < 0 || a.startpunktanzahl > maxstromlinienpunkte || a.endquadratanzahl < 0 ||
        a.endquadratanzahl > maxstromlinienpunkte) {
        __builtin_trap();
    }
    for (std::size_t i = 1; i <= static_cast<std::size_t>(a.startpunktanzahl); ++i) {
        if (!std::isfinite(a.startx[i]) || !std::isfinite(a.starty[i])) {
            __builtin_trap();
        }
    }
    const std::string geschrieben = punktdateitext(a);
    static rauswertungseinstellungen b;
    if (!punktdateilesen(geschrieben, b) || punktdateitext(b) != geschrieben) {
        __builtin_trap();
    }
    return 0;
}
