// Evaluates arbitrary text as a formula with a thousands separator the
// system reports (any text a user can set in the regional settings). A
// result is a number text that reads back, evaluating it again gives the
// same text, and a refusal gives a reason.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/formel.h"
#include "base/zahltext.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"

namespace {

[[noreturn]] void falsch(const char* was, std::string_view text, const std::string& ergebnis) {
    std::fprintf(stderr, "formel: %s: \"%.*s\" -> \"%s\"\n", was, static_cast<int>(text.size()), text.data(),
                 ergebnis.c_str());
    std::abort();
}

}  // namespace

// Input: a byte for the decimals, a byte whose low two bits give the
// separator's length, the separator, the formula.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static theadlesssystem system;
    if (groesse < 2) {
        return 0;
    }
    const int dezimalen = daten[0] % 20 - 1;
    const size_t laenge = std::min<size_t>(daten[1] & 3u, groesse - 2);
    system.tausendertrenner.assign(reinterpret_cast<const char*>(daten + 2), laenge);
    plattform.system = &system;
    formateinstellungenholen();
    const std::string_view text(reinterpret_cast<const char*>(daten + 2 + laenge), groesse - 2 - laenge);
    tformelfehler fehler = tformelfehler::keiner;
    const std::string ergebnis = formelauswerten(text, dezimalen, fehler);
    if (ergebnis.empty() != (fehler != tformelfehler::keiner)) {
        falsch("refusal without reason", text, ergebnis);
    }
    if (ergebnis.empty()) {
        return 0;
    }
    double wert = 0;
    if (!textzuzahl(ergebnis, wert, true)) {
        falsch("result does not read back", text, ergebnis);
    }
    tformelfehler wieder = tformelfehler::keiner;
    if (formelauswerten(ergebnis, dezimalen, wieder) != ergebnis) {
        falsch("result evaluated again differs", text, ergebnis);
    }
    return 0;
}
