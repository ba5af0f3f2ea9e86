// Reads arbitrary bytes as a companion file with the drawings attached to
// their blocks as the program's start attaches them: a file not taken
// changes nothing a companion file of the state would hold, nor the
// drawings; what a file of the state read would hold reads back and
// writes out again byte for byte.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/zeichnungsanhang.h"
#include "results/ergebnisdaten.h"
#include "shell/begleitdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    (void)zeichnungsanhang::umgebung();
    if (!ergebnisdatenanlegen()) {
        return 0;
    }
    zeichnungsanhang::anschliessen();
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::string vorher = begleittext(4), zeichnungenvorher = zeichnungsanhang::zeichnungstexte();
    if (!begleitdateilesen(text) &&
        (begleittext(4) != vorher || zeichnungsanhang::zeichnungstexte() != zeichnungenvorher)) {
        __builtin_trap();
    }
    for (int v = 1; v <= 4; ++v) {
        const std::string t = begleittext(v);
        if (!begleitdateilesen(t) || begleittext(v) != t) {
            __builtin_trap();
        }
    }
    return 0;
}
