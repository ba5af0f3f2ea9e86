// Feeds arbitrary bytes to the ".STZ" vector-font reader; a refused file
// must leave the record untouched.
#include <cstdint>
#include <cstdlib>

#include "graphics/vektorschrift.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static t_char_vec satz;
    satz.sperrung = 4321;
    if (stzlesen(daten, groesse, satz) == tstzergebnis::gut) {
        // A read set is drawable: a positive cap height and all counts in reach.
        if (satz.versalhoehe <= 0 || satz.maxhoehe < satz.versalhoehe) {
            std::abort();
        }
        for (const auto& g : satz.c) {
            if (g.anzahl < 0 || static_cast<std::size_t>(g.anzahl) != g.striche.size()) {
                std::abort();
            }
        }
    } else if (satz.sperrung != 4321) {
        std::abort();
    }
    return 0;
}
