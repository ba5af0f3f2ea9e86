#pragma once
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "base/dialogs/uebersetzer.h"

// The tools of a drawing and the buttons of its tool window: a new tool is
// its value here, its button's id and its row in the buttons' table (the
// rest of its places: docs/architecture.md, "Adding a tool").

// The tools. The switches of rwerkzeug (drawing/editor/werkzeug.cpp) name
// each one: a new one fails to build until it is placed there.
enum DWLtartcad : std::int32_t {
    DWLnichts_ = 0,
    DWLsololinie_ = 1,
    DWLxlinie_ = 2,
    DWLylinie_ = 3,
    DWLrechteck_ = 4,
    DWLtext_ = 5,
    DWLbitmap_ = 6,
    DWLkreis_ = 7,
    DWLpolyline_ = 8,
    DWLbewegen_ = 9,
    DWLknotmove_ = 10,
    DWLtabelle_ = 11,
    DWLdiagramm_ = 12,
    DWLspezial_ = 13,
    DWLTrimmen_ = 14,
    DWLKnacken_ = 15,
};

// The command ids of the tool window's buttons (its clicks send them). An
// id, once given, stays its button's: a new button takes an id no button
// has had, wherever it stands in the window.
namespace knopf {
enum : int {
    markieren = 101,
    knotenverschieben = 102,
    loeschen = 103,
    ausschneiden = 104,
    kopieren = 105,
    einfuegen = 106,
    allesmarkieren = 107,
    rueckgaengig = 108,
    wiederherstellen = 109,
    linie = 110,
    xlinie = 111,
    ylinie = 112,
    polylinie = 113,
    polygon = 114,
    knacken = 115,
    trimmen = 116,
    rechteck = 117,
    kreis = 118,
    fuellpolygon = 119,
    bezier = 120,
    text = 121,
    zeichensaetze = 122,
    grafik = 123,
    tabelle = 124,
    diagramm = 125,
    fangen = 126,
    raster = 127,
    manipulieren = 128,
    drehen = 129,
    vervielfaeltigen = 130,
    dxf = 131,
    laden = 132,
    speichern = 133,
    stift1 = 134,
    stift2 = 135,
    stift3 = 136,
    stifte = 137,
    stile = 138,
    einstellungen = 139,
    ohneshift = 140,
    info = 141,
    spezial = 142,
    ebenen = 143,
    ebenehoch = 144,
    ebenerunter = 145,
};
}  // namespace knopf

// The buttons' table, one row a button, in the window's order: the window
// shows every row of the drawing's level, in rows of its columns; a button
// that chooses a tool is taken by rwerkzeug::knopfwahl, the others by
// tdrwlet::knopfbefehl (drawing/editor/befehle.cpp). A row's picture is
// drawn by the picture table (base/dialogs/ikonenbilder.cpp); the tests
// check that each one is there and looks like no other.

// Where a button shows.
enum class tknopfstufe : std::uint8_t {
    immer,
    ebenen,                                    // from level 2 on (the layers)
    ebenenwechsel,                             // from level 2 on, with a status bar field for the layer
};

struct rwerkzeugknopf {
    int id;                                    // a name of knopf::
    const char* tooltip;
    const char* bild;
    const char* graubild;                      // the picture while greyed, or null
    DWLtartcad werkzeug = DWLnichts_;          // the tool it chooses at once; none: a command
    tknopfstufe stufe = tknopfstufe::immer;
};

inline constexpr rwerkzeugknopf werkzeugknopftabelle[] = {
    {knopf::markieren, "Objekte markieren", "MIKONMOVE", nullptr, DWLbewegen_},
    {knopf::knotenverschieben, "Knoten verschieben / Senkrechte erzeugen", "MIKONKNOTMOVE", nullptr, DWLknotmove_},
    {knopf::loeschen, "löschen", "MIKONDELE", nullptr},
    {knopf::ausschneiden, "Ausschneiden", "MIKONCUT", "MIKONCUTDISABLE"},
    {knopf::kopieren, "Kopieren", "MIKONCOPY", "MIKONCOPYDISABLE"},
    {knopf::einfuegen, "Einfügen", "MIKONINSERT", "MIKONINSERTDISABLE"},
    {knopf::allesmarkieren, "Alles markieren", "MIKONALLES", nullptr},
    {knopf::rueckgaengig, "Rückgängig", "MIKONUNDO", "MIKONUNDODISABLE"},
    {knopf::wiederherstellen, "Wiederherstellen", "MIKONREDO", "MIKONREDODISABLE"},
    {knopf::linie, "einzelne Linie", "MIKONLINE", nullptr, DWLsololinie_},
    {knopf::xlinie, "horizontale Linie", "MIKONHLIN", nullptr, DWLxlinie_},
    {knopf::ylinie, "vertikale Linie", "MIKONVLIN", nullptr, DWLylinie_},
    {knopf::polylinie, "Polygonlinien", "MIKONPOLY", nullptr, DWLpolyline_},
    {knopf::polygon, "Polygon", "MIKONPLYGESCH", nullptr, DWLpolyline_},
    {knopf::knacken, "Linien knacken", "MIKONKNACKEN", nullptr, DWLKnacken_},
    {knopf::trimmen, "Linien trimmen", "MIKONTRIMMEN", nullptr, DWLTrimmen_},
    {knopf::rechteck, "Rechteck", "MIKONRECK", nullptr, DWLrechteck_},
    {knopf::kreis, "Kreis", "MIKONKREI", nullptr, DWLkreis_},
    {knopf::fuellpolygon, "Polygon (gefüllt, ...)", "MIKONPOLYFUELL", nullptr, DWLpolyline_},
    {knopf::bezier, "Bezierspline", "MIKONBEZIER", nullptr, DWLpolyline_},
    {knopf::text, "Text", "MIKONTEXT", nullptr, DWLtext_},
    {knopf::zeichensaetze, "Zeichensätze", "MIKONFONT", nullptr},
    {knopf::grafik, "Grafik", "MIKONBITM", nullptr, DWLbitmap_},
    {knopf::tabelle, "Tabelle", "MIKONTABELLE", nullptr, DWLtabelle_},
    {knopf::diagramm, "Diagramm", "MIKONDIAGRAMM", nullptr, DWLdiagramm_},
    {knopf::fangen, "Linienendpunkte einfangen", "MIKONFANG", nullptr},
    {knopf::raster, "Raster einstellen", "MIKONRASTER", nullptr},
    {knopf::manipulieren, "Objekte manipulieren", "MIKONZOOM", nullptr},
    {knopf::drehen, "Ausgewählte Objekte drehen", "MIKONDREHEN", nullptr},
    {knopf::vervielfaeltigen, "Vervielfältigen", "MIKONREPEAT", "MIKONREPEATDISABLE"},
    {knopf::dxf, "DXF-Import", "MIKONDXF", nullptr},
    {knopf::laden, "laden", "MIKONLOAD", nullptr},
    {knopf::speichern, "speichern", "MIKONSAVE", nullptr},
    {knopf::stift1, "Stift 1", "MIKONLIN1", nullptr},
    {knopf::stift2, "Stift 2", "MIKONLIN2", nullptr},
    {knopf::stift3, "Stift 3", "MIKONLIN3", nullptr},
    {knopf::stifte, "Stifte 1,2,3 ändern", "MIKONSTIF", nullptr},
    {knopf::stile, "Stile", "MIKONSTYLE", "MIKONSTYLEDISABLE"},
    {knopf::einstellungen, "Einstellungen", "MIKONCHAN", nullptr},
    {knopf::ohneshift, "CAD ohne Shifttaste", "MIKONSHIFT", nullptr},
    {knopf::info, "Info", "MIKONINFO", nullptr},
    // The special figures choose their tool once their dialog is confirmed.
    {knopf::spezial, "Spezialfunktionen", "MIKONSPEZIAL", nullptr},
    {knopf::ebenen, "Ebenen", "MIKONEBENEN", nullptr, DWLnichts_, tknopfstufe::ebenen},
    {knopf::ebenehoch, "Ebene hoch", "MIKONEBENEUP", nullptr, DWLnichts_, tknopfstufe::ebenenwechsel},
    {knopf::ebenerunter, "Ebene runter", "MIKONEBENEDOWN", nullptr, DWLnichts_, tknopfstufe::ebenenwechsel},
};

// The number of buttons, and the highest button number (id - 100).
inline constexpr int werkzeugknopfanzahl = static_cast<int>(std::size(werkzeugknopftabelle));
constexpr int hoechsteknopfnummer() {
    int n = 0;
    for (const auto& k : werkzeugknopftabelle) {
        n = k.id - 100 > n ? k.id - 100 : n;
    }
    return n;
}

// The row of button id; null for an id no button has.
constexpr const rwerkzeugknopf* knopfzeile(int id) {
    for (const auto& k : werkzeugknopftabelle) {
        if (k.id == id) {
            return &k;
        }
    }
    return nullptr;
}

// Each id once and above 100, each picture a name of its own.
constexpr bool werkzeugknoepfestimmen() {
    for (std::size_t i = 0; i < std::size(werkzeugknopftabelle); ++i) {
        const auto& a = werkzeugknopftabelle[i];
        if (a.id <= 100 || a.bild == nullptr) {
            return false;
        }
        for (std::size_t k = i + 1; k < std::size(werkzeugknopftabelle); ++k) {
            const auto& b = werkzeugknopftabelle[k];
            if (a.id == b.id || std::string_view(a.bild) == b.bild) {
                return false;
            }
        }
    }
    return true;
}
static_assert(werkzeugknoepfestimmen(), "a button's id or picture stands twice");

// The button's tooltip in the user's language.
inline std::string werkzeugknopftooltip(const rwerkzeugknopf& k) { return uebersetzedialog(k.tooltip); }
