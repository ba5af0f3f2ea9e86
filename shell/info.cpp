/*
 * Builds the texts the shell shows about the loaded data, decides whether the program may end, and
 * resets, scrolls and repaints the view. The texts are put together from ergebnisdaten, projekt
 * and the drawings in blattobjekte, with each piece translated on its own. The view functions work
 * on the shared offsets in geraetezustand and the scales in abbildung, from which rollbalkenneu
 * derives the scroll bars; whoever changes offsets or zoom has to call it afterwards.
 */
#include "shell/info.h"

#include <array>
#include <string_view>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "shell/blattobjekte.h"
#include "shell/zustand.h"

namespace {

// Indexed by systemart, so the order is fixed: 0 to 3 are the stationary systems, and 4 to 7 the
// same four in time-dependent form.
constexpr std::array<std::string_view, 8> systemtexte = {
    "Horizontal ebenes System (leaky aquifer)",
    "Horizontal ebenes System",
    "Vertikal ebenes System",
    "Rotationssymmetisches System",
    "Horizontal ebenes System (leaky aq.) (instationär)",
    "Horizontal ebenes System (instationär)",
    "Vertikal ebenes System (instationär)",
    "Rotationssymmetisches System (instationär)",
};

// Puts digits in front, last one first: -205 becomes 205, then "5", "05", "205" and finally
// "-205". The do loop runs at least once, so 0 gives "0".
std::string ganzzahl(long long n) {
    std::string s;
    const bool negativ = n < 0;
    // Negating as unsigned also works for the smallest long long, whose positive counterpart does
    // not fit the signed type.
    unsigned long long u = negativ ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
        s.insert(s.begin(), static_cast<char>('0' + u % 10));
        u /= 10;
    } while (u != 0);
    return negativ ? "-" + s : s;
}

}  // namespace

std::string systeminfotext() {
    const auto& d = ergebnisdaten;
    std::string s;
    // Each part translated before the numbers go between them.
    if (d.systemart >= 0 && d.systemart <= 7) {
        s = uebersetzedialog(systemtexte[static_cast<std::size_t>(d.systemart)]);
    }
    s += "|" + uebersetzedialog("mit ") + ganzzahl(d.kel) + uebersetzedialog(" Dreieckselementen und ") +
         ganzzahl(d.kkn) + uebersetzedialog(" Knoten |");
    if (d.systemart < 4) {
        s += uebersetzedialog("Stationäres System|");
    } else {
        s += uebersetzedialog("Zeit [") + zeiteinheitstr() + "] = " + zeitstr(d.aktuellezeit) + "|" +
             ganzzahl(projekt.zeitpositionsliste.GetCount()) + uebersetzedialog(" Zeiten vorhanden|");
    }
    return s;
}

void systeminfo() { programmmeldung("Info", systeminfotext(), "  OK  |", 1); }

// More than a getter: with data loaded it also passes the file name to the main, section and head
// drawings as their title. Without data it returns early and leaves their titles alone.
std::string fenstertitel() {
    if (projekt.keinedaten) {
        return programminfo.programmname;
    }
    std::string t = dateinameohneordner(projekt.ergebnisdateiname);
    // The drawings name their default files after it; the hydrographs' keeps its own.
    const auto& o = blattobjekte;
    for (auto* b : {o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.kopfzeichnung.get()}) {
        // Both the sheet object and its drwlet may be null; such a drawing is passed over.
        if (tdrwlet* z = b != nullptr ? b->drwlet() : nullptr) {
            z->titelsetzen(t);
        }
    }
    return t;
}

std::string ungesichertetexte() {
    std::string s;
    if (!projekt.datengesichert) {
        s += uebersetzedialog("Daten noch nicht gesichert !|");
    }
    const auto& o = blattobjekte;
    for (const auto* z : {o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get()}) {
        if (z && !z->gesichert()) {
            s += uebersetzedialog("Drawlet-CAD-Daten noch nicht gesichert !|");
            // One line stands for all three drawings. With the main and section drawings both
            // unsaved the text still holds it once, while the head drawing below has a line of its
            // own.
            break;
        }
    }
    if (o.kopfzeichnung && !o.kopfzeichnung->gesichert()) {
        s += uebersetzedialog("Kopf-Daten noch nicht gesichert !|");
    }
    return s;
}

// With the result file changed on disk by another program the question is
// still asked when work is unsaved; only then would it be lost.
bool beendenfragen() {
    if (projekt.keinedaten) {
        return true;
    }
    const std::string offen = ungesichertetexte();
    if (offen.empty() && dateialter(projekt.ergebnisdateiname) != projekt.ladedateialter) {
        return true;
    }
    return programmmeldunguebersetzt("Bestätigen", offen + "Wollen Sie wirklich abbrechen ?|", "  ja   | nein  |", 1) ==
           1;
}

void ansichtneuzeichnen() {
    // An empty id means that the view does not exist yet.
    if (geraetezustand.ansichtfenster != tfensterid{}) {
        plattform.system->neuzeichnen(geraetezustand.ansichtfenster, true);
    }
}

void escapeansicht() {
    programmzustand.daumenkinolaeuft = false;
    auto& g = geraetezustand;
    g.rollversatz = {};
    g.rollposition = {0, 0};
    ansicht.bildzoom = 1.0;
    // World units per pixel shrink as the zoom grows: zoom 2 would halve them, and at 1.0 both
    // scales are equal. The scale must be renewed with bildzoom, as rollbalkenneu reads it.
    abbildung.einheitenjepixelzoom = abbildung.einheitenjepixel / ansicht.bildzoom;
    ansichtneuzeichnen();
    rollbalkenneu();
}

// The positions are computed before the bars are set, as the bars take them from rollposition. The
// computation runs even without a view window; just the setting of the bars needs one.
void rollbalkenneu() {
    auto& g = geraetezustand;
    const auto& p = plan;
    rollpositionenberechnen(g.ansichtfenster, g.rollversatz.x, g.rollversatz.y, p.bezugshoehe, p.blatthoehe,
                            p.blattbreite, abbildung.einheitenjepixelzoom, abbildung.einheitenjepixel);
    if (g.ansichtfenster != tfensterid{}) {
        rollbalkensetzen(g.ansichtfenster, g.rollposition.horizontal, 1000, g.rollposition.vertikal, 1000);
    }
}

// Both directions get the same offsets, sheet sizes and scales; the flag merely picks the
// function, and wp goes through unchanged.
void ansichtrollen(bool horizontal, std::uintptr_t wp) {
    auto& g = geraetezustand;
    const auto& p = plan;
    if (horizontal) {
        horizontalrollen(g.ansichtfenster, g.rollversatz.x, g.rollversatz.y, p.bezugshoehe, p.blatthoehe,
                         p.blattbreite, abbildung.einheitenjepixelzoom, abbildung.einheitenjepixel, wp);
    } else {
        vertikalrollen(g.ansichtfenster, g.rollversatz.x, g.rollversatz.y, p.bezugshoehe, p.blatthoehe, p.blattbreite,
                       abbildung.einheitenjepixelzoom, abbildung.einheitenjepixel, wp);
    }
}

// On false, text is left untouched. For flow data the month display wins over the date, and the
// date over the plain time, which alone names its unit: systemart 5 with neither set gives "t = ",
// the time and the unit in brackets.
bool statuszeittext(std::string& text) {
    const auto& d = ergebnisdaten;
    if (projekt.keinedaten) {
        return false;
    }
    const bool datum = zeitanzeige.zeitalsdatum == schalterja;
    if (d.stroemungsdaten) {
        // Systems 0 to 3 are stationary and have no time to show.
        if (d.systemart <= 3) {
            return false;
        }
        if (zeitanzeige.monatsbeginn != 0) {
            text = zeitmonatstr(d.aktuellezeit);
        } else if (datum) {
            text = "t = " + zeitdatumstr(d.aktuellezeit);
        } else {
            text = "t = " + zeitstr(d.aktuellezeit) + " [" + zeiteinheitstr() + "]";
        }
        return true;
    }
    // Heat and transport data take this path whatever their systemart, and ignore the month
    // setting.
    text = "t = " + (datum ? zeitdatumstr(d.aktuellezeit) : zeitstr(d.aktuellezeit));
    return true;
}
