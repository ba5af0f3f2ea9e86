// Evaluates arbitrary text as a formula; the first byte picks the decimals.
#include <cstdint>
#include <string_view>

#include "base/formel.h"
#include "base/zahltext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (groesse == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    tformelfehler fehler = tformelfehler::keiner;
    const std::string ergebnis = formelauswerten(text, daten[0] % 20 - 1, fehler);
    // A result is a number text that reads back; a refusal gives a reason.
    double wert = 0;
    if (ergebnis.empty() != (fehler != tformelfehler::keiner) || (!ergebnis.empty() && !textzuzahl(ergebnis, wert, true))) {
        __builtin_trap();
    }
    return 0;
}
