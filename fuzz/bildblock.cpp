// Reads arbitrary text as the old single-picture block, taken and passed
// over: no crash, and passing over reads the same lines as taking it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drawing/model/bildsatz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    tzeilenleser a(text), b(text), c(text);
    tbittmap bild("*");
    const bool genommen = bildload(bild, a, true, 1.5);
    tbittmap zwei("*");
    const bool uebergangen = bildload(zwei, b, false, 0);
    const bool dummy = bilddummyload(c);
    if (uebergangen != dummy || b.gelesen() != c.gelesen() || (genommen && a.gelesen() != b.gelesen())) {
        std::abort();
    }
    if (genommen) {
        tzeilenschreiber s;
        bildsave(bild, s);
    }
    return 0;
}
