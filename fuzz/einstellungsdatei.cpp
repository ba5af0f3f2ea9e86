// Reads arbitrary bytes as a settings file with the drawings attached to
// their blocks as the program's start attaches them: a file not taken
// changes neither the settings nor the drawings; the file of the state read
// reads back and writes out again byte for byte.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/zeichnungsanhang.h"
#include "results/ergebnisdaten.h"
#include "shell/einstellungsdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    (void)zeichnungsanhang::umgebung();
    if (!ergebnisdatenanlegen()) {
        return 0;
    }
    zeichnungsanhang::anschliessen();
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::string vorher = einstellungstext(), zeichnungenvorher = zeichnungsanhang::zeichnungstexte();
    if (einstellungentextlesen(text) != teinstellunglesen::gelesen &&
        (einstellungstext() != vorher || zeichnungsanhang::zeichnungstexte() != zeichnungenvorher)) {
        __builtin_trap();
    }
    const std::string geschrieben = einstellungstext();
    if (einstellungentextlesen(geschrieben) != teinstellunglesen::gelesen || einstellungstext() != geschrieben) {
        __builtin_trap();
    }
    return 0;
}
