/*
 * Runs the settings dialog in a loop: each round builds it anew from the current values, shows it
 * and takes the fields over unless the user cancelled. Load, save and a blank layer name lead to
 * another round, while OK with complete names and cancel leave the loop. The values go straight
 * into ucollec and spalten_, so copies taken before the first round let cancel undo what earlier
 * rounds stored.
 */
#include <array>
#include <string>
#include <vector>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/plattform.h"
#include "platform/system.h"

// The settings dialog of the tool window: the layer names and the columns
// of the tool window.

namespace {

constexpr int zeile = 28;
constexpr int namenlaenge = 100;               // characters of a layer-name field

// An empty text counts as blank too, because the search finds no other character in it either.
bool leername(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// "Bezeichnung ist leer!" and the layers without a name.
void leerenamenmelden(const std::vector<int>& leer) {
    std::string liste;
    for (const int e : leer) {
        // Layers 3 and 7 give "3; 7"; the separator goes before each number but the first.
        liste += (liste.empty() ? "" : "; ") + std::to_string(e);
    }
    const std::string text = uebersetzedialog("Bezeichnung ist leer!") + "|" +
                             uebersetzedialog(leer.size() == 1 ? "Ebene" : "Ebenen") + ": " + liste + "|";
    (void)mymessagebox("Fehler", text, "OK      |", 1, true);
}

}  // namespace

void tdrwlet::setikonleiste() {
    // The dialog is built in the shared hauptdialog, so a second one is refused with a beep while
    // one is open.
    if (dialogaktiv()) {
        plattform.system->piepen();
        return;
    }
    const auto altenamen = ucollec.ebenenname;
    const int altespalten = spalten_;
    const bool stufe3 = cadversion() == 3;
    for (;;) {
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, "Einstellungen", 0);
        std::array<int, ebenenanzahl> namen{};
        std::array<std::string, ebenenanzahl> gezeigt{};
        int laden = 0, speichern = 0;
        int y = 0;
        if (stufe3) {
            y = 44;
            for (int s = 0; s < 2; ++s) {
                dia.add(20 + 330 * s, y, "Nr", dialogart::text, 0);
                dia.add(60 + 330 * s, y, "Bezeichnung", dialogart::text, 0);
            }
            y += zeile;
            for (int e = 1; e <= ebenenanzahl; ++e) {
                // Ten layers stand in one column: layer 13 gives s = 1, x = 350 and the third row,
                // 2 * 28 = 56 below the first.
                const int s = (e - 1) / 10, x = 20 + 330 * s, yz = y + ((e - 1) % 10) * zeile;
                dia.add(x, yz, std::to_string(e), dialogart::text, 1);
                // The text put into the field is kept, as the comparison after the dialog must be
                // made with what the user saw and not with the stored name.
                gezeigt[static_cast<std::size_t>(e - 1)] = std::string(utf16anfang(ebenennamezeigen(e), namenlaenge));
                namen[static_cast<std::size_t>(e - 1)] = dia.addlang(
                    x + 40, yz, gezeigt[static_cast<std::size_t>(e - 1)], dialogart::textfeld, 30, namenlaenge, 1);
            }
            y += 10 * zeile + 10;
            laden = dia.add(20, y, "Bezeichnungen laden    ", dialogart::ok, 0);
            speichern = dia.add(350, y, "Bezeichnungen speichern", dialogart::ok, 0);
            dia.addumrahmung({.links = 20, .oben = 44, .zeichen = 82, .unten = y}, "Ebenenbezeichnungen", 0);
            y += 2 * zeile;
        }
        y += 44;
        const int feld =
            dia.feldzeile(20, 200, y, "Anzahl Spalten = ", ganzzahltext(spalten_, 3), dialogart::ganzzahlfeld);
        dia.addumrahmung({.links = 20, .oben = y, .zeichen = 40, .unten = y}, "Einstellungen: Symbole", 0);
        y += zeile + 20;
        const int ok = dia.okabbruchzeile(y, 0, "&OK      ", 150, "&Abbruch  ");
        const int w = dia.doit(false);
        // laden and speichern stay 0 when the layer block is not shown, so a result of 0 must not
        // count as one of these buttons.
        const auto ist = [w](int k) { return k != 0 && w == k; };
        if (!ist(ok) && !ist(laden) && !ist(speichern)) {
            ucollec.ebenenname = altenamen;
            spalten_ = altespalten;
            break;
        }
        std::vector<int> leer;
        if (stufe3) {
            for (int e = 1; e <= ebenenanzahl; ++e) {
                std::string n = dia.gettxt(namen[static_cast<std::size_t>(e - 1)]);
                // A start name shown in the user's language and left as it was
                // keeps its stored form ("Ebene 3" under "Layer 3").
                if (n == gezeigt[static_cast<std::size_t>(e - 1)] &&
                    n != ucollec.ebenenname[static_cast<std::size_t>(e)]) {
                    continue;
                }
                if (leername(n)) {
                    leer.push_back(e);
                }
                // A blank name is stored as well, so the next round shows the field as the user
                // left it; cancel brings the old name back.
                ucollec.ebenenname[static_cast<std::size_t>(e)] = std::move(n);
            }
        }
        std::int32_t n = spalten_;
        dia.getint(feld, n);
        (void)setzespalten(n);                 // 1..45, anything else leaves the columns
        // Loading is handled before the check for blank names, so a blank field does not keep the
        // user from loading. Saving comes after the check and is not reached with a blank name.
        if (ist(laden)) {
            (void)ebenenbezeichnungload();
            continue;
        }
        if (!leer.empty()) {
            leerenamenmelden(leer);
            continue;
        }
        if (ist(speichern)) {
            (void)ebenenbezeichnungsave();
            continue;
        }
        // The window takes the new columns; the drawing stays active.
        if (spalten_ != altespalten && getaktiv()) {
            (void)createikons(0);
        }
        break;
    }
    if (stufe3) {
        zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
    }
}
