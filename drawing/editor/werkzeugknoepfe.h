#pragma once
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "base/dialogs/uebersetzer.h"
#include "drawing/editor/werkzeug.h"

// The tool window's buttons, one row each, in the window's order: the
// window shows every row of the drawing's level, in rows of its columns;
// a button that chooses a tool is taken by rwerkzeug::knopfwahl, the others
// by tdrwlet::werkzeugbefehl. A row's picture is drawn by the picture table
// (base/dialogs/ikonenbilder.cpp); the tests check that each one is there.

// Where a button shows.
enum class tknopfstufe : std::uint8_t {
    immer,
    ebenen,                                    // from level 2 on (the layers)
    ebenenwechsel,                             // from level 2 on, with a status bar field for the layer
};

struct rwerkzeugknopf {
    int id;                                    // a name of knopf:: (drawing/editor/werkzeug.h)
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
