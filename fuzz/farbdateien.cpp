// Reads arbitrary text as a colour set file and as a custom colours file:
// a refused file changes nothing; a taken set file writes back as a file
// that reads to the same colours.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/dialogs/farben.h"
#include "legends/farbewaehlen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    tfarbsatz farben{};
    farben.fill({1, 2, 3});
    const tfarbsatz vorher = farben;
    if (farbsatztextlesen(text, farben)) {
        tfarbsatz wieder{};
        if (!farbsatztextlesen(farbsatztext(farben), wieder) || wieder != farben) {
            std::abort();
        }
    } else if (farben != vorher) {
        std::abort();
    }
    farbzustandzuruecksetzen();
    const auto eigene = farbzustand.eigenefarben;
    if (eigenefarbentextlesen(text)) {
        for (const auto f : farbzustand.eigenefarben) {
            if (f > 0xFFFFFF) {
                std::abort();
            }
        }
    } else if (farbzustand.eigenefarben != eigene) {
        std::abort();
    }
    return 0;
}
