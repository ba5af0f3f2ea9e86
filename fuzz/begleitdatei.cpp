// Reads arbitrary bytes as a companion file with the keepers of the
// components' blocks; then what a file of the state read would hold must
// read back.
#include <cstdint>
#include <memory>
#include <string_view>

#include "results/ergebnisdaten.h"
#include "shell/begleitdatei.h"
#include "shell/projektbloecke.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (!ergebnisdatenanlegen()) {
        return 0;
    }
    projektbloecke = std::make_unique<rprojektbloecke>();
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    (void)begleitdateilesen(text);
    for (int v = 1; v <= 4; ++v) {
        if (!begleitdateilesen(begleittext(v))) {
            __builtin_trap();
        }
    }
    return 0;
}
