// Reads arbitrary bytes as an evaluation file, in the full load and for the
// display settings alone, with the keepers of the components' blocks: a file
// not taken changes nothing that saving would write; the file of the state
// read reads back and writes out again byte for byte.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "results/ergebnisdaten.h"
#include "shell/auswertungsdatei.h"
#include "shell/projektbloecke.h"
#include "shell/zustand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (!ergebnisdatenanlegen()) {
        return 0;
    }
    // The mesh of the corpus files: 20 nodes, 24 elements, 3 soils.
    auto& d = ergebnisdaten;
    d.kkn = 20;
    d.kel = 24;
    d.kba = 3;
    if (!hauptplot) {
        hauptplot = std::make_unique<tnew3d>();
    }
    projektbloecke = std::make_unique<rprojektbloecke>();
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    // A file that is not taken leaves the state as it was.
    for (const bool nureinstellungen : {true, false}) {
        const std::string vorher = auswertungstext();
        if (auswertunglesen(text, nureinstellungen) != tauswertunglesen::gelesen && auswertungstext() != vorher) {
            __builtin_trap();
        }
    }
    const std::string geschrieben = auswertungstext();
    // What was written reads back, and writes the same again.
    if (auswertunglesen(geschrieben, false) != tauswertunglesen::gelesen || auswertungstext() != geschrieben) {
        __builtin_trap();
    }
    return 0;
}
