// Reads arbitrary text as the default-values, settings and layer-name
// files of a drawing: no crash; a refused text changes nothing, and a text
// taken writes back as one that reads to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "drawing/editor/zeichnung.h"

namespace {

template <class S, class L>
void pruefen(tdrwlet& d, std::string_view text, S schreiben, L lesen) {
    const std::string vorher = (d.*schreiben)();
    if (!(d.*lesen)(text)) {
        if ((d.*schreiben)() != vorher) {
            std::abort();
        }
        return;
    }
    const std::string eins = (d.*schreiben)();
    if (!(d.*lesen)(eins) || (d.*schreiben)() != eins) {
        std::abort();
    }
}


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    cadversion() = 1;
    tdrwlet d("Fuzz", tfensterid{}, 3);
    pruefen(d, text, &tdrwlet::standardwertetext, &tdrwlet::standardwertetextlesen);
    pruefen(d, text, &tdrwlet::einstellungentext, &tdrwlet::einstellungentextlesen);
    pruefen(d, text, &tdrwlet::ebenennamentext, &tdrwlet::ebenennamentextlesen);
    return 0;
}
