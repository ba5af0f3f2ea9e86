// Arbitrary bytes as a DXF file imported into a drawing twice: once fitted
// into the picture and moved to both edges, once removed again with
// "A&lle löschen". No crash; every object of the drawing stays finite; the
// second import leaves the drawing's objects as they were.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drawing/editor/drawletdxf.h"
#include "drawing/editor/zeichnung.h"
#include "platform/headless/dialoge.h"
#include "platform/plattform.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace {

bool endlich(const tobjekt_drwlet& o) {
    if (o.linie && !(std::isfinite(o.linie->x1) && std::isfinite(o.linie->y1) && std::isfinite(o.linie->x2) &&
                     std::isfinite(o.linie->y2))) {
        return false;
    }
    if (o.texte && !(std::isfinite(o.texte->x1) && std::isfinite(o.texte->y1) && std::isfinite(o.texte->gross))) {
        return false;
    }
    if (o.polyg) {
        for (std::int32_t i = 1; i <= o.polyg->pyg.getanz(); ++i) {
            if (!std::isfinite(o.polyg->pyg.getxwert(i)) || !std::isfinite(o.polyg->pyg.getywert(i))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static theadlessdialoge dialoge;
    plattform.dialoge = &dialoge;
    dialoge.messbar = false;
    cadversion() = 3;
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    tdrwlet d("Fuzz", tfensterid{}, 3);
    d.initgrundwerte("plan", 0, 100, 50, 300, 150, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
    tlinie_drwlet l;
    l.x1 = 7;
    l.x2 = 8;
    (void)tzeichnungsprobe::objekte(d).addline(l);
    tdrawletdxf x;
    // Smaller limits than the program's, the same checks.
    x.maxdatensaetze = 300'000;
    x.maxblockdaten = 100'000;
    x.ziel = &d;
    for (const bool alle : {false, true}) {
        x.dxfvoll = x.dxfunten = x.dxflinks = 5;
        const int vorher = d.objekte().count();
        x.ersternr = vorher + 1;
        tdxfspeicher quelle(text);
        x.einlesen(quelle);
        dialoge.laeufe.clear();
        dialoge.antworten.clear();
        if (!x.vollstaendiggeladen) {
            dialoge.antworten.push_back(tdialogantwort().klick(102));
        }
        dialoge.antworten.push_back(tdialogantwort().klick(alle ? 114 : 113));
        x.dxfmeldung();
        if (alle && x.ausgang == tdrawletdxf::tausgang::alleloeschen && d.objekte().count() != vorher) {
            std::abort();
        }
        for (int i = 0; i < d.objekte().count(); ++i) {
            if (!endlich(tzeichnungsprobe::objekte(d).get(i))) {
                std::abort();
            }
        }
    }
    dialoge.laeufe.clear();
    dialoge.antworten.clear();
    return 0;
}
