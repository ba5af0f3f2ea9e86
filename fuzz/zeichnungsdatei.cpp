// Reads arbitrary text as a drawing file and as the host-file block of the
// layer bit sets, the font slots as the program's start and an earlier file
// leave them: no crash; a refused file leaves the drawing and the font
// slots as they were, and a drawing read writes out as a file that reads
// back whole.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/programm.h"
#include "base/schrift.h"
#include "base/textzeilen.h"
#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"

namespace {

// No box is shown: every question is answered "nein".
struct tstill : tbasisumgebung {
    int meldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
    int uebersetztemeldungsbox(std::string_view, std::string_view, std::string_view, int) override { return 2; }
};

struct tstillegrafik : tgrafikumgebung {
    void meldung(std::string_view, std::string_view) override {}
    void dateimeldung(std::string_view, std::string_view) override {}
};

// Every slot: its set (name, kind, glyph strokes) and its Windows font.
std::string slots() {
    std::string t;
    for (int s = 0; s < schriftslotanzahl; ++s) {
        const auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
        const auto& lf = schriftzustand.schriftslots[static_cast<std::size_t>(s)];
        t += c ? c->charname + (c->charsetgeladen ? " geladen " : " leer ") + std::to_string(c->artset) : "-";
        if (c) {
            for (const rglyphe& g : c->c) {
                t += " " + std::to_string(g.anzahl);
            }
        }
        t += lf ? " " + lf->lfFaceName + " " + std::to_string(lf->lfWeight) + " " + std::to_string(lf->lfItalic) : " -";
        t += "\n";
    }
    return t;
}

std::string gespeichert(tdrwlet& d) {
    tzeilenschreiber f;
    d.save(f, false, true);
    return f.nehmen();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    static tstill still;
    static tstillegrafik grafik;
    static theadlesssystem system;
    static theadlessdateisystem dateisystem;
    static theadlessschriften schriften;
    basisumgebung = &still;
    grafikumgebung = &grafik;
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    plattform.schriften = &schriften;
    programminfo.programmordner = KRUV_LAUFZEIT;
    schriftzustandzuruecksetzen();
    schriftslotsinit();
    textslotsstarten();
    plotzustand.standardgeladen = true;
    // As an earlier file may leave them: two slots of one name, both free
    // for the next file's sets.
    for (int s = 2; s <= 3; ++s) {
        auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
        if (!c) {
            c = std::make_unique<t_char_vec>();
        }
        c->charname = "Arial";
        c->artset = 1;
        c->charsetgeladen = true;
        schriftstandard(s);
        schriftzustand.schriftslots[static_cast<std::size_t>(s)]->lfItalic = static_cast<std::uint8_t>(s == 3);
    }
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    cadversion() = 3;
    tdrwlet d("Fuzz", tfensterid{}, 3);
    tlinie_drwlet l;
    l.x1 = 7;
    (void)tzeichnungsprobe::objekte(d).addline(l);
    const std::string vorher = gespeichert(d), slotsvorher = slots();
    const bool alt = !text.empty() && (daten[0] & 1) != 0;
    tzeichnungsprobe::kommeausladen(d) = alt;
    tzeilenleser f(text);
    if (!d.load(f, (groesse & 2) != 0, false, false, false, true, false, true)) {
        if (gespeichert(d) != vorher || slots() != slotsvorher) {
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
