// Reads arbitrary text as the clipboard records of drawing objects: no
// crash, and every record taken writes back as one that reads to the same
// lines.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/klemmbrett.h"
#include "drawing/model/objektsatz.h"

namespace {

bool artgueltig(std::int32_t a) {
    return a >= 1 && a <= 8 && a != 6;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    tklemmbrett ck;
    ck.zeichenketten = klemmbrettzeilen(text);
    for (int i = 0; i < 64; ++i) {
        std::int32_t art = 0;
        if (!ck.getint(art) || !artgueltig(art)) {
            return 0;
        }
        tobjekt_drwlet o;
        if (myreadklemm(o, static_cast<tcollecart>(art), ck, 0, 0) != tsatzergebnis::gut) {
            return 0;
        }
        tklemmbrett eins;
        mywriteklemm(o, eins);
        eins.setcountaufnull();
        std::int32_t a2 = 0;
        tobjekt_drwlet zwei;
        if (!eins.getint(a2) || a2 != art ||
            myreadklemm(zwei, static_cast<tcollecart>(a2), eins, 0, 0) != tsatzergebnis::gut || !eins.istleer()) {
            std::abort();
        }
        tklemmbrett drei;
        mywriteklemm(zwei, drei);
        if (drei.zeichenketten != eins.zeichenketten) {
            std::abort();
        }
    }
    return 0;
}
