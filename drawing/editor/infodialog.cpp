/*
 * Shows the information dialog of the tool window, takes its settings over and carries out the
 * chosen button. Each round rebuilds the dialog from the stored settings, and the buttons for
 * loading, saving, symbols and statistics come back to it, while OK and cancel end it. After a new
 * symbol file is loaded, hatches in the drawing are given new numbers by way of their old symbol
 * names. The statistics count the objects by kind and use the same shared hauptdialog, so the
 * fields have to be read before they are shown.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/schalter.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/symbolliste.h"
#include "platform/plattform.h"
#include "platform/system.h"

// The information and settings dialog of the tool window and its object
// statistics.

namespace {

constexpr int zeile = 28;

// The title: the component's version, one text per level.
std::string versionstext(std::int32_t stufe) {
    switch (stufe) {
    case 1: return "Drawlet-CAD 1";
    case 2: return "Drawlet-CAD 2";
    default: return "Drawlet-CAD 3";
    }
}

// What the symbols tell and how drawing starts, translated as a whole.
constexpr std::string_view hinweise =
    "Informationen über die Bedeutung der Symbole erhalten Sie,|"
    " wenn Sie mit der Maus einen Moment über dem Symbol verweilen.|"
    "Zeichenaktionen leiten Sie ein, wenn Sie parallel zum Drücken|"
    "der linken Maustaste die [Umschalt]-Taste (Shifttaste).|"
    "gedrückt halten. Sie können Zeichenaktionen auch ohne|"
    "Shifttaste einleiten, wenn das entsprechende Symbol aktiviert ist.|";

// The read-outs of the status bar: bits of mitzusatzkoordangabe.
constexpr std::array<std::string_view, 5> anzeigen = {"&Objektname", "&x und y", "&dx und dy", "&Länge", "&Winkel"};

constexpr std::string_view stellen = "0|1|2|3|4|5|6|";

// The order is shared with artentexte and with the counters in objektstatistik: the same index
// means the same kind in all three. A new kind needs an entry at the same place in both tables.
constexpr std::array<tcollecart, 7> arten = {tcollecart::cl_linie_,  tcollecart::cl_text_,  tcollecart::cl_bitmap_,
                                             tcollecart::cl_poly_,   tcollecart::cl_bezier_, tcollecart::cl_tabelle_,
                                             tcollecart::cl_diagramm_};
constexpr std::array<std::string_view, 7> artentexte = {" Linien-Objekte",  " Text-Objekte",     " Grafik-Objekte",
                                                        " Polygon-Objekte", " Bezier-Objekte",   " Tabellen-Objekte",
                                                        " Diagramm-Objekte"};

std::string getrimmt(std::string_view s) {
    const auto a = s.find_first_not_of(" \t");
    // Without this exit, substr would be called with npos as its start and throw for a text that
    // is empty or blank.
    if (a == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(a, s.find_last_not_of(" \t") - a + 1));
}

// A symbol hatch (kind above 3) by the name of its old symbol.
void neunummerieren(std::uint8_t& art, std::int32_t& nr, const std::vector<std::string>& alt) {
    // Symbol numbers start at 1, the names in alt at 0: number 2 looks up alt[1]. If the new list
    // has that name as number 5, nr becomes 5. A number outside alt, a blank name or a name the
    // new list does not know removes the hatch, with kind and number both 0. For kinds up to 3
    // only the number is set to 0.
    if (art > 3) {
        const std::string name =
            nr >= 1 && nr <= static_cast<std::int32_t>(alt.size()) ? getrimmt(alt[static_cast<std::size_t>(nr - 1)])
                                                                    : std::string{};
        const int neu = name.empty() ? 0 : symbolliste.symbolnummer(name);
        if (neu > 0) {
            nr = neu;
            return;
        }
        art = 0;
    }
    nr = 0;
}

// The dialog "Statistik": the objects by kind.
void objektstatistik(const TObjektliste& objektliste, tfensterid fenster) {
    std::array<int, arten.size()> zahl{};
    int gesamt = 0;
    for (int i = 0; i < objektliste.count(); ++i) {
        const tobjekt_drwlet& o = objektliste.get(i);
        const auto k = std::find(arten.begin(), arten.end(), o.art);
        // Deleted objects and kinds without a row are left out of the total too, so the total is
        // the sum of the rows shown.
        if (!o.geloescht && k != arten.end()) {
            ++zahl[static_cast<std::size_t>(k - arten.begin())];
            ++gesamt;
        }
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(fenster, "Statistik", 0);
    dia.add(0, 0, std::to_string(gesamt) + uebersetzedialog(" Objekte insgesamt"), dialogart::text, 1);
    int y = zeile + 10;
    for (std::size_t k = 0; k < arten.size(); ++k) {
        dia.add(0, y, std::to_string(zahl[k]) + uebersetzedialog(artentexte[k]), dialogart::text, 1);
        y += zeile;
    }
    (void)dia.add(0, y + 10, "&OK", dialogart::ok, 0);
    (void)dia.doit(false);
}

}  // namespace

// alt must hold the names in the order of the list that was valid before the change, since the
// objects still carry numbers of that list. Only polygons and Bezier objects have a hatch to
// renumber here. Deleted objects are not skipped, so their numbers follow the new list as well.
void tdrwlet::symbolenachnamen(const std::vector<std::string>& alt) {
    for (int i = 0; i < objektliste.count(); ++i) {
        tobjekt_drwlet& o = objektliste.get(i);
        if (o.art == tcollecart::cl_poly_ && o.polyg) {
            neunummerieren(o.polyg->schraffieren, o.polyg->symbolnr, alt);
        } else if (o.art == tcollecart::cl_bezier_ && o.bezier) {
            neunummerieren(o.bezier->bezschraffieren, o.bezier->symbolnr, alt);
        }
    }
}

void tdrwlet::infodialog() {
    if (dialogaktiv()) {
        plattform.system->piepen();
        return;
    }
    // Values outside 1 to 3 are pulled to the nearest level, so the title and the choice of
    // buttons rest on the same number.
    const std::int32_t stufe = std::clamp(cadversion(), 1, 3);
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, versionstext(stufe), 1);
        int y = dia.textzeilen(0, 0, 20, hinweise, 0);
        y += 60;
        const int yrahmen = y;
        std::array<int, anzeigen.size()> anzeige{};
        // Read-out k belongs to bit k: a stored 5 is 1 + 4 and ticks the first and the third box.
        for (std::size_t k = 0; k < anzeigen.size(); ++k) {
            anzeige[k] =
                dia.add(20, y, anzeigen[k], tdiazuvo::setze56((einstellungen.mitzusatzkoordangabe & (1 << k)) != 0), 0);
            y += zeile;
        }
        dia.add(20, y, "Anzahl Stellen (Koordinaten):", dialogart::text, 0);
        // The entries of the box count from 1 and its digits from 0, so 3 digits select entry 4.
        // The clamp keeps a stored value outside 0 to 6 from selecting an entry that does not
        // exist.
        const int kstellen =
            dia.addcombo(300, y, stellen, 60, 200, std::clamp(einstellungen.anzkoordstellen, 0, 6) + 1, 1);
        y += zeile + 8;
        dia.add(20, y, "Anzahl Stellen (Winkel):", dialogart::text, 0);
        const int wstellen =
            dia.addcombo(300, y, stellen, 60, 200, std::clamp(einstellungen.anzwinkstellen, 0, 6) + 1, 1);
        dia.addumrahmung({.links = 20, .oben = yrahmen, .zeichen = 48, .unten = y}, "Statusleiste mit:", 0);
        y += zeile + 20;
        const int einfuegen = dia.add(0, y, "Nach Einfügen Objekte etwas &verschieben",
                                      tdiazuvo::setze56(einstellungen.einfuegenundverschieben == schalterja), 0);
        y += zeile;
        const int neuaufbau = dia.add(0, y, "Nach Verschieben Bildschirm neu aufbauen",
                                      tdiazuvo::setze56(einstellungen.bildimmerneuaufbauen == schalterja), 0);
        y += zeile;
        const int grafiksuchen = dia.add(0, y, "Verschobene Grafik-Dateien im Ordner der CAD-Datei suchen",
                                         tdiazuvo::setze56(ucollec.verschobenegrafiksuchen == schalterja), 0);
        y += zeile + 16;
        // Below level 2 these buttons are not added and their numbers stay 0, which ist() does not
        // accept as a match.
        int symbole = 0, laden = 0, speichern = 0;
        if (stufe >= 2) {
            symbole = dia.add(0, y, "Neue Symbol-Datei laden", dialogart::ok, 0);
            y += zeile + 44;
            laden = dia.add(20, y, "&Laden     ", dialogart::ok, 0);
            speichern = dia.add(170, y, "&Speichern ", dialogart::ok, 0);
            dia.addumrahmung({.links = 20, .oben = y, .zeichen = 36, .unten = y}, "Einstellungen", 0);
            y += zeile + 20;
        }
        const int ok = dia.okabbruchzeile(y, 0, "&OK", 150, "&Abbruch");
        const int statistik = dia.add(300, y, "&Statistik  ", dialogart::ok, 0);
        const int w = dia.doit(false);
        const auto ist = [w](int k) { return k != 0 && w == k; };
        // Cancel drops only the fields of this round. What an earlier round took over, for example
        // before the statistics were shown, stays in force.
        if (!ist(ok) && !ist(symbole) && !ist(laden) && !ist(speichern) && !ist(statistik)) {
            return;
        }
        // With 37 stored and only the second box ticked, bits becomes 2; 37 without its lower five
        // bits is 32, so 34 is stored.
        std::int32_t bits = 0;
        for (std::size_t k = 0; k < anzeigen.size(); ++k) {
            bits |= dia.getbool(anzeige[k]) ? 1 << k : 0;
        }
        // Bits beyond the five read-outs stay as they were.
        einstellungen.mitzusatzkoordangabe = (einstellungen.mitzusatzkoordangabe & ~31) | bits;
        // Entry 4 gives 3 digits again. A result of 0 would give -1, which the clamp turns into 0
        // digits.
        einstellungen.anzkoordstellen = std::clamp(dia.getlistcombosel(kstellen) - 1, 0, 6);
        einstellungen.anzwinkstellen = std::clamp(dia.getlistcombosel(wstellen) - 1, 0, 6);
        einstellungen.einfuegenundverschieben = dia.getbool56(einfuegen);
        einstellungen.bildimmerneuaufbauen = dia.getbool56(neuaufbau);
        ucollec.verschobenegrafiksuchen = dia.getbool56(grafiksuchen);
        // The fields are already taken over at this point. Saving therefore works with what the
        // dialog shows, and loading is not overwritten by the fields of this round; the next round
        // shows what was loaded.
        if (ist(speichern)) {
            (void)einstellungenspeichern();
        } else if (ist(laden)) {
            (void)einstellungenladen(false);
        } else if (ist(symbole)) {
            // The names have to be copied before the new file is loaded, because afterwards the
            // old numbers in the drawing could no longer be traced to a name. If loading reports
            // false, the objects keep their numbers.
            std::vector<std::string> alt;
            for (int i = 0; i < symbolliste.count(); ++i) {
                alt.push_back(symbolliste.get(i).name);
            }
            if (symbolliste.laodnew()) {
                symbolenachnamen(alt);
                zeichnungsumgebung->ansichtneuzeichnen();
            }
        } else if (ist(statistik)) {
            objektstatistik(objektliste, hhwnd_);
        } else {
            return;
        }
    }
}
