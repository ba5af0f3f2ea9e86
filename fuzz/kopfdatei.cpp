// Reads arbitrary text as a title block (".KPF", every form): no crash; a
// refused block leaves the title block as it was, and one read writes out
// as a block that reads back whole and the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/textzeilen.h"
#include "base/umgebung.h"
#include "drawing/editor/kopcad.h"
#include "drawing/model/objektsatz.h"
#include "graphics/plot.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace {

// No box is shown: every question is answered "nein".
struct tstill : tbasisumgebung {
    int meldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
    int uebersetztemeldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
};

std::string gespeichert(tkopcad& d) {
    tzeilenschreiber f;
    d.save(f, false, true);
    return f.nehmen();
}

// The records of the objects not deleted.
std::string objekte(tkopcad& d) {
    tzeilenschreiber f;
    for (int i = 0; i < d.objekte().count(); ++i) {
        if (!tzeichnungsprobe::objekte(d).get(i).geloescht) {
            mywrite(d.objekte().get(i), f);
        }
    }
    return f.nehmen();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static tstill still;
    basisumgebung = &still;
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    plotzustand.standardgeladen = true;        // as after the program's start
    cadversion() = 3;
    tkopcad d("Fuzz", tfensterid{}, 3);
    d.kopfbreiteinmm = 297;
    d.zeichenebenesetzen(2);
    tlinie_drwlet l;
    l.x1 = 7;
    (void)tzeichnungsprobe::objekte(d).addline(l);
    const std::string vorher = gespeichert(d), vorherobjekte = objekte(d);
    const bool hinzu = (groesse & 2) != 0, fuerebene = (groesse & 4) != 0;
    tzeilenleser f(text);
    if (!d.load(f, hinzu, false, fuerebene, fuerebene, false, false, true)) {
        if (gespeichert(d) != vorher) {
            std::abort();
        }
        return 0;
    }
    if (fuerebene && !hinzu) {
        // One step takes the load back whole.
        if (d.undoschritte().count() > 1 ||
            (d.undoschritte().count() == 1 && (!d.undobefehl() || objekte(d) != vorherobjekte))) {
            std::abort();
        }
        return 0;
    }
    const std::string eins = gespeichert(d);
    tkopcad zwei("Zwei", tfensterid{}, 3);
    tzeilenleser g(eins);
    if (!zwei.load(g, false, false, false, false, false, false, true)) {
        std::abort();
    }
    const std::string zwo = gespeichert(zwei);
    tkopcad drei("Drei", tfensterid{}, 3);
    tzeilenleser h(zwo);
    if (!drei.load(h, false, false, false, false, false, false, true) || gespeichert(drei) != zwo) {
        std::abort();
    }
    return 0;
}
