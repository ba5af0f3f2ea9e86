// Reads arbitrary bytes as a hydrograph pen file; a refused file leaves
// both arrays alone, a read one writes back to a text that reads the same.
#include <cstdint>
#include <string>
#include <string_view>

#include "evaluation/ganglinien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    tganglinienstiftfeld stifte = standardganglinienstifte();
    tganglinienstrichfeld striche = standardganglinienstriche();
    const std::string vorher = stiftdateitext(stifte, striche);
    if (!stiftdateiauslesen(text, stifte, striche)) {
        if (stiftdateitext(stifte, striche) != vorher) {
            __builtin_trap();
        }
        return 0;
    }
    const std::string geschrieben = stiftdateitext(stifte, striche);
    tganglinienstiftfeld a = standardganglinienstifte();
    tganglinienstrichfeld b = standardganglinienstriche();
    if (!stiftdateiauslesen(geschrieben, a, b) || stiftdateitext(a, b) != geschrieben) {
        __builtin_trap();
    }
    return 0;
}
