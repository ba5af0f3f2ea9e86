// Reads a custom-colour block from arbitrary text lines: a damaged block is
// refused whole, a good one advances by exactly 17 lines.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/dialogs/farben.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    std::vector<std::string> zeilen(1);
    for (size_t i = 0; i < groesse; ++i) {
        if (daten[i] == '\n') {
            zeilen.emplace_back();
        } else {
            zeilen.back() += static_cast<char>(daten[i]);
        }
    }
    farbzustandzuruecksetzen();
    const auto vorher = farbzustand.eigenefarben;
    std::size_t zeile = 0;
    if (eigenefarbenlesen(zeilen, zeile)) {
        if (zeile != 17) {
            std::abort();
        }
        for (const auto f : farbzustand.eigenefarben) {
            if (f > 0xFFFFFF) {
                std::abort();
            }
        }
    } else if (zeile != 0 || farbzustand.eigenefarben != vorher) {
        std::abort();
    }
    return 0;
}
