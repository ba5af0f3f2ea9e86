// Reads arbitrary text with every number parser and field splitter, and
// writes what was read in every form: no crash, and the forms that promise
// it give the value back.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/zahltext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (groesse < 2) {
        return 0;
    }
    // The remainders keep both values small but let them go below zero: the width runs from -5 to
    // 34 and the decimals from -3 to 20. A first byte of 47 gives 47 % 40 - 5 = 2.
    const int breite = daten[0] % 40 - 5;
    const int dezimalen = daten[1] % 24 - 3;
    const std::string_view text(reinterpret_cast<const char*>(daten + 2), groesse - 2);
    double x = 0;
    // Infinity and NaN stay out; a NaN is unequal even to itself and would fail the comparison
    // below.
    if (textzuzahl(text, x, true) && std::isfinite(x)) {
        double zurueck = 0;
        if (!textzuzahl(zahltext(x, 26, 0), zurueck, true) || zurueck != x) {
            __builtin_trap();
        }
        // Width 0 may round, so the value itself is not compared: the text, read and written
        // again, must be the same text.
        const std::string t = zahltext(x, 0, 0);
        if (!textzuzahl(t, zurueck, true) || zahltext(zurueck, 0, 0) != t) {
            __builtin_trap();
        }
        (void)zahltext(x, breite, dezimalen);
        (void)zahltextkurz(x, breite, dezimalen);
        (void)exponenttext(x, dezimalen);
        (void)zahltextauto(x, dezimalen);
        (void)achsenschrittweite(0, x);
        (void)rundeschrittab(x);
        (void)rundeschrittauf(x);
        (void)zehnerexponent(x);
        (void)nachkommaanteil(x, dezimalen);
    }
    // From here on most results are dropped; these calls only have to return.
    float f = 0;
    (void)textzusingle(text, f, false);
    std::int32_t i = 0;
    if (textzuganzzahl(text, i, true)) {
        std::int32_t j = 0;
        // The integer must survive at every width, negative ones included.
        if (!textzuganzzahl(ganzzahltext(i, breite), j, true) || i != j) {
            __builtin_trap();
        }
    }
    std::uint8_t b = 0;
    (void)textzubyte(text, b, true);
    (void)realpruefen(text);
    (void)smallintpruefen(text);
    (void)ganzzahlpruefen(text);
    (void)aufbreitebringen(text, breite);
    (void)holefeld(text, dezimalen, ';');
    (void)holefeldgetrimmt(text, dezimalen, ' ');
    (void)unicodedecodieren(text, dezimalen);
    (void)unicodecodieren(text);
    return 0;
}
