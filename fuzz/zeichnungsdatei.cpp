// Reads arbitrary text as a drawing file and as the host-file block of the
// layer bit sets: no crash; a refused file leaves the drawing as it was,
// and a drawing read writes out as a file that reads back whole.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/textzeilen.h"
#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"

namespace {

// No box is shown: every question is answered "nein".
struct tstill : tbasisumgebung {
    int meldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
    int uebersetztemeldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
};

std::string gespeichert(tdrwlet& d) {
    tzeilenschreiber f;
    d.save(f, false, true);
    return f.nehmen();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static tstill still;
    basisumgebung = &still;
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    cadversion() = 3;
    tdrwlet d("Fuzz", tfensterid{}, 3);
    tlinie_drwlet l;
    l.x1 = 7;
    (void)d.objektliste.addline(l);
    const std::string vorher = gespeichert(d);
    const bool alt = !text.empty() && (daten[0] & 1) != 0;
    d.kommeausladen = alt;
    tzeilenleser f(text);
    if (!d.load(f, (groesse & 2) != 0, false, false, false, true, false, true)) {
        if (gespeichert(d) != vorher) {
            std::abort();
        }
    } else {
        // Written once it may lose what the running program lacks (a font
        // set, a hatch symbol); from then on it stays the same.
        const std::string eins = gespeichert(d);
        tdrwlet zwei("Zwei", tfensterid{}, 3);
        tzeilenleser g(eins);
        if (!zwei.load(g, false, false, false, false, true, false, true)) {
            std::abort();
        }
        const std::string zwo = gespeichert(zwei);
        tdrwlet drei("Drei", tfensterid{}, 3);
        tzeilenleser h(zwo);
        if (!drei.load(h, false, false, false, false, true, false, true) || gespeichert(drei) != zwo) {
            std::abort();
        }
    }
    tzeilenleser b(text);
    (void)d.loadnochwas(b, false);
    tzeilenleser s(text);
    (void)d.loadstandardwerte(s, true);
    return 0;
}
