#include <algorithm>
#include <array>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/plattform.h"
#include "platform/system.h"

// The tool window of a drawing: its layout, its window and buttons, and the
// pressed states of its button groups.

tdrwlet::rwerkzeuglayout tdrwlet::werkzeuglayout(int nspalten) {
    rwerkzeuglayout l;
    l.knoepfe = cadversion() == 1 ? 42 : ucollec.statusbarfeld != 0 ? 45 : 43;
    // Columns outside 1..45 (an old settings file) count as one.
    const int c = nspalten >= 1 && nspalten <= maxknoepfe ? nspalten : 1;
    if (l.knoepfe < c) {
        l.spalten = 1;
        l.zeilen = l.knoepfe;
    } else {
        l.spalten = c;
        l.zeilen = (l.knoepfe + c - 1) / c;
    }
    return l;
}

bool tdrwlet::setzespalten(int n) {
    if (n < 1 || n > maxknoepfe) {
        return false;
    }
    spalten_ = n;
    return true;
}

namespace {

struct rknopf {
    const char* text;                          // tooltip
    const char* bild;
    const char* graubild;                      // greyed picture, or null
};

// Buttons j = 1..45 at [j - 1].
constexpr std::array<rknopf, tdrwlet::maxknoepfe> knoepfe = {{
    {"Objekte markieren", "MIKONMOVE", nullptr},
    {"Knoten verschieben / Senkrechte erzeugen", "MIKONKNOTMOVE", nullptr},
    {"löschen", "MIKONDELE", nullptr},
    {"Ausschneiden", "MIKONCUT", "MIKONCUTDISABLE"},
    {"Kopieren", "MIKONCOPY", "MIKONCOPYDISABLE"},
    {"Einfügen", "MIKONINSERT", "MIKONINSERTDISABLE"},
    {"Alles markieren", "MIKONALLES", nullptr},
    {"Rückgängig", "MIKONUNDO", "MIKONUNDODISABLE"},
    {"Wiederherstellen", "MIKONREDO", "MIKONREDODISABLE"},
    {"einzelne Linie", "MIKONLINE", nullptr},
    {"horizontale Linie", "MIKONHLIN", nullptr},
    {"vertikale Linie", "MIKONVLIN", nullptr},
    {"Polygonlinien", "MIKONPOLY", nullptr},
    {"Polygon", "MIKONPLYGESCH", nullptr},
    {"Linien knacken", "MIKONKNACKEN", nullptr},
    {"Linien trimmen", "MIKONTRIMMEN", nullptr},
    {"Rechteck", "MIKONRECK", nullptr},
    {"Kreis", "MIKONKREI", nullptr},
    {"Polygon (gefüllt, ...)", "MIKONPOLYFUELL", nullptr},
    {"Bezierspline", "MIKONBEZIER", nullptr},
    {"Text", "MIKONTEXT", nullptr},
    {"Zeichensätze", "MIKONFONT", nullptr},
    {"Grafik", "MIKONBITM", nullptr},
    {"Tabelle", "MIKONTABELLE", nullptr},
    {"Diagramm", "MIKONDIAGRAMM", nullptr},
    {"Linienendpunkte einfangen", "MIKONFANG", nullptr},
    {"Raster einstellen", "MIKONRASTER", nullptr},
    {"Objekte manipulieren", "MIKONZOOM", nullptr},
    {"Ausgewählte Objekte drehen", "MIKONDREHEN", nullptr},
    {"Vervielfältigen", "MIKONREPEAT", "MIKONREPEATDISABLE"},
    {"DXF-Import", "MIKONDXF", nullptr},
    {"laden", "MIKONLOAD", nullptr},
    {"speichern", "MIKONSAVE", nullptr},
    {"Stift 1", "MIKONLIN1", nullptr},
    {"Stift 2", "MIKONLIN2", nullptr},
    {"Stift 3", "MIKONLIN3", nullptr},
    {"Stifte 1,2,3 ändern", "MIKONSTIF", nullptr},
    {"Stile", "MIKONSTYLE", "MIKONSTYLEDISABLE"},
    {"Einstellungen", "MIKONCHAN", nullptr},
    {"CAD ohne Shifttaste", "MIKONSHIFT", nullptr},
    {"Info", "MIKONINFO", nullptr},
    {"Spezialfunktionen", "MIKONSPEZIAL", nullptr},
    {"Ebenen", "MIKONEBENEN", nullptr},
    {"Ebene hoch", "MIKONEBENEUP", nullptr},
    {"Ebene runter", "MIKONEBENEDOWN", nullptr},
}};

}  // namespace

// ---------------------------------------------------------------- the window

bool tdrwlet::createikons(int sc) {
    auto& w = werkzeugfenster_;
    // A window made earlier goes first (its closing is no user's).
    if (w.fenster != tfensterid{}) {
        const tfensterid alt = w.fenster;
        w.fenster = {};
        plattform.oberflaeche->fensterzerstoeren(alt);
    }
    if (!w.bildergeladen) {
        w.bildergeladen = true;
        for (int j = 1; j <= maxknoepfe; ++j) {
            const auto& k = knoepfe[static_cast<std::size_t>(j - 1)];
            w.bilder[static_cast<std::size_t>(j)] = plattform.oberflaeche->ikonenbild(k.bild).bitmap;
            if (k.graubild != nullptr) {
                w.graubilder[static_cast<std::size_t>(j)] = plattform.oberflaeche->ikonenbild(k.graubild).bitmap;
            }
        }
    }
    const rwerkzeuglayout l = werkzeuglayout(spalten_);
    my_anzikons = l.knoepfe;
    int bw = 0, bh = 0;
    for (int j = 1; j <= my_anzikons && bw == 0; ++j) {
        if (const auto b = w.bilder[static_cast<std::size_t>(j)]; b != 0) {
            const rbild m = plattform.oberflaeche->bildmasse(b);
            bw = m.breite;
            bh = m.hoehe;
        }
    }
    const int titelh = plattform.oberflaeche->titelhoehe();
    w.platz.x = std::max(0, plattform.oberflaeche->bildschirmbreite() - l.spalten * bw);
    w.platz.y = 2 * titelh;
    w.platz.breite = l.spalten * bw + 5;
    w.platz.hoehe = titelh + l.zeilen * bh + 3;

    werkzeug_.knoepfeanfang();
    setzeartcad(DWLsololinie_);

    deskname = "DRWLETCLASS" + titel_;
    rleistenplan p;
    p.klasse = deskname;
    p.titel = werkzeugfenstertitel();
    p.klassensymbol = "DRAWLETSYMBOL";
    p.schwebend = true;
    p.untenrechts = true;
    p.schliessfeld = !(l.spalten < 2 || sc != 0);
    p.besitzer = hhwnd_;
    p.ziel = hhwnd_;
    p.breite = w.platz.breite + 10;
    p.hoehe = w.platz.hoehe + 10;
    int inreihe = 0, reihe = 0;
    for (int j = 1; j <= my_anzikons; ++j) {
        const auto b = w.bilder[static_cast<std::size_t>(j)];
        if (b == 0) {
            continue;                          // a missing picture leaves its button out
        }
        if (inreihe == l.spalten) {
            inreihe = 0;
            ++reihe;
        }
        p.knoepfe.push_back({rwerkzeug::knopfid(j), inreihe * bw, reihe * bh, bw, bh,
                             uebersetzedialog(knoepfe[static_cast<std::size_t>(j - 1)].text)});
        ++inreihe;
    }
    for (int j = 1; j <= maxknoepfe; ++j) {
        w.grau[static_cast<std::size_t>(j)] = knopfgrau(j);
        w.gedrueckt[static_cast<std::size_t>(j)] = werkzeug_.knopfgedrueckt(j);
    }
    w.fenster = plattform.oberflaeche->leisteerzeugen(p, w);
    // Without a window (no platform to make one) the drawing works all the same.
    return true;
}

void tdrwlet::destroyfenster() {
    const tfensterid f = werkzeugfenster_.fenster;
    werkzeugfenster_.fenster = {};
    if (f != tfensterid{}) {
        plattform.oberflaeche->fensterzerstoeren(f);
    }
    werkzeugfensterzu();
}

void tdrwlet::werkzeugfensterzu() {
    if (etwasselektiert()) {
        zeichnungsumgebung->ansichtdirekt([this] {
            paint_sel_umriss(false, trastermodus::nichtxor);
            zeichenmodus(trastermodus::kopieren);
        });
    }
    allesabwaehlen();
    setzeartcad(DWLnichts_);
    werkzeug_.setaktiv(false);
    zeichnungsumgebung->statustext(1, "");
    zeichnungsumgebung->statustext(ucollec.statusbarfeld, "");
}

bool tdrwlet::knopfgrau(int j) const {
    switch (j) {
    case 6: return !checkklemmbrett();
    case 4:
    case 5:
    case 30:
    case 38: return !etwasselektiert();
    case 8: return undoliste.count() == 0;
    case 9: return redoliste.count() == 0;
    default: return false;
    }
}

void tdrwlet::knopffreigeben(int, bool) { knoepfeauffrischen(); }

void tdrwlet::knopftooltip(int knopf, std::string_view text) {
    if (werkzeugfenster_.fenster != tfensterid{} && knopf >= 1 && knopf <= my_anzikons) {
        plattform.oberflaeche->knopftooltip(werkzeugfenster_.fenster, rwerkzeug::knopfid(knopf), text);
    }
}

bool tdrwlet::checkklemmbrett() const {
    if (auffrischtiefe_ > 0 && klemmbrettgemerkt_ >= 0) {
        return klemmbrettgemerkt_ == 1;
    }
    auto* k = zeichnungsklemmbrett();
    const bool ja = k != nullptr && k->checkklemmbrett();
    if (auffrischtiefe_ > 0) {
        klemmbrettgemerkt_ = ja ? 1 : 0;
    }
    return ja;
}

void tdrwlet::knoepfeauffrischen() {
    auto& w = werkzeugfenster_;
    for (int j = 1; j <= maxknoepfe; ++j) {
        const auto i = static_cast<std::size_t>(j);
        const bool g = knopfgrau(j), d = werkzeug_.knopfgedrueckt(j);
        if (g != w.grau[i] || d != w.gedrueckt[i]) {
            w.grau[i] = g;
            w.gedrueckt[i] = d;
            if (w.fenster != tfensterid{} && j <= my_anzikons && w.bilder[i] != 0) {
                plattform.oberflaeche->knopfneuzeichnen(w.fenster, rwerkzeug::knopfid(j));
            }
        }
    }
}

// ---------------------------------------------------------------- the buttons

tdrwlet::twerkzeugfenster::~twerkzeugfenster() {
    ende = true;
    if (fenster != tfensterid{}) {
        const tfensterid f = fenster;
        fenster = {};
        plattform.oberflaeche->fensterzerstoeren(f);
    }
    for (int j = 1; j <= maxknoepfe; ++j) {
        for (const auto b : {bilder[static_cast<std::size_t>(j)], graubilder[static_cast<std::size_t>(j)]}) {
            if (b != 0) {
                plattform.oberflaeche->bildfreigeben(b);
            }
        }
    }
}

bool tdrwlet::twerkzeugfenster::klickgesperrt() {
    return dialogaktiv() || geraetezustand.dialoglaeuft || geraetezustand.systemdialogoffen;
}

std::uintptr_t tdrwlet::twerkzeugfenster::knopfbild(int knopf) {
    const int j = knopf - 100;
    if (ende || j < 1 || j > zeichnung.my_anzikons) {
        return 0;
    }
    const auto i = static_cast<std::size_t>(j);
    return zeichnung.knopfgrau(j) && graubilder[i] != 0 ? graubilder[i] : bilder[i];
}

bool tdrwlet::twerkzeugfenster::knopfgedrueckt(int knopf) {
    const int j = knopf - 100;
    return !ende && j >= 1 && j <= zeichnung.my_anzikons && zeichnung.werkzeug().knopfgedrueckt(j);
}

bool tdrwlet::twerkzeugfenster::knopfklick(int knopf) {
    if (ende) {
        return true;
    }
    (void)zeichnung.werkzeugbefehl(knopf);
    return true;
}

// A double click on the background: the settings dialog.
void tdrwlet::twerkzeugfenster::doppelklick() {
    if (!ende) {
        zeichnung.setikonleiste();
    }
}

// The window's end: closed by the user (destroyfenster forgets the window
// before it destroys it, and then does the rest itself).
void tdrwlet::twerkzeugfenster::fensterzerstoert() {
    if (ende || fenster == tfensterid{}) {
        return;
    }
    fenster = {};
    zeichnung.werkzeugfensterzu();
    zeichnungsumgebung->werkzeugfenstergeschlossen();
}
