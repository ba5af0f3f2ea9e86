// Pastes arbitrary text from the clipboard into a drawing: no crash; a
// refused text leaves the drawing, its undo list and the font slots as they
// were; a pasted one adds one object per record, all with finite extents.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/schalter.h"
#include "base/schrift.h"
#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/model/objektsatz.h"
#include "graphics/plot.h"
#include "platform/headless/zwischenablage.h"
#include "platform/plattform.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace {

// No box is shown: every question is answered "nein".
struct tstill : tbasisumgebung {
    int meldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
    int uebersetztemeldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
};

std::string saetze(const tdrwlet& d) {
    tklemmbrett k;
    for (int i = 0; i < d.objekte().count(); ++i) {
        mywriteklemm(d.objekte().get(i), k);
    }
    std::string t;
    for (const auto& z : k.zeichenketten) {
        t += z + "\n";
    }
    return t;
}

std::string slots() {
    std::string t;
    for (int s = 0; s < schriftslotanzahl; ++s) {
        t += slotgeladen(s) ? schriftzustand.zeichensaetze[static_cast<std::size_t>(s)]->charname + "\n" : "-\n";
    }
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static tstill still;
    static theadlesszwischenablage ablage;
    basisumgebung = &still;
    plattform.zwischenablage = &ablage;
    zeichnungszustandzuruecksetzen();
    schriftzustandzuruecksetzen();
    schriftslotsinit();
    plotzustand.standardgeladen = true;        // as after the program's start
    cadversion() = 3;
    tdrwlet d("Fuzz", tfensterid{}, 3);
    d.initgrundwerte("fuzz", 0, 0, 0, 100, 50, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, (groesse & 4) != 0);
    d.einstellungen.einfuegenundverschieben = schalter((groesse & 1) != 0);
    d.show(0);
    tlinie_drwlet l;
    l.x1 = 7;
    (void)tzeichnungsprobe::objekte(d).addline(l);
    const std::string vorher = saetze(d), slotsvorher = slots();
    const int undo = d.undoschritte().count();
    ablage.privat = std::string(reinterpret_cast<const char*>(daten), groesse);
    if (!d.klemmbrettladen()) {
        if (saetze(d) != vorher || slots() != slotsvorher || d.undoschritte().count() != undo) {
            std::abort();
        }
        return 0;
    }
    for (int i = 1; i < d.objekte().count(); ++i) {
        double a = 1e20, b = 1e20, c = -1e20, e = -1e20;
        if (tzeichnungsprobe::objekte(d).get(i).getumriss(a, b, c, e, d.bild().mx_mx, d.bild().my_my) &&
            !(std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(e))) {
            std::abort();
        }
    }
    // What was pasted copies and pastes again as the same records.
    for (int i = 1; i < d.objekte().count(); ++i) {
        tzeichnungsprobe::objekte(d).get(i).janein = 1;
    }
    tzeichnungsprobe::objekte(d).get(0).janein = 0;
    d.einstellungen.einfuegenundverschieben = 6;
    if (!d.klemmbrettspeichern(false)) {
        return 0;                              // too long for the clipboard
    }
    const int n = d.objekte().count();
    if (!d.klemmbrettladen() || d.objekte().count() != 2 * n - 1) {
        std::abort();
    }
    return 0;
}
