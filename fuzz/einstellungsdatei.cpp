// Reads arbitrary bytes as a settings file with the keepers of the legend
// blocks; then the file of the state read must read back.
#include <cstdint>
#include <memory>
#include <string_view>

#include "results/ergebnisdaten.h"
#include "shell/einstellungsdatei.h"
#include "shell/projektbloecke.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (!ergebnisdatenanlegen()) {
        return 0;
    }
    projektbloecke = std::make_unique<rprojektbloecke>();
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    (void)einstellungentextlesen(text);
    if (einstellungentextlesen(einstellungstext()) != teinstellunglesen::gelesen) {
        __builtin_trap();
    }
    return 0;
}
