/*
 * A button press enters through werkzeugbefehl, which first settles a polyline in progress and,
 * for a tool other than knopf::spezial, drops the selection. It then offers the id to
 * werkzeugwaehlen and, if that finds no tool, to knopfbefehl, whose switch runs the command. All
 * three work on the tool, mouse and selection state held in tdrwlet. The buttons are refreshed
 * last, after the outcome is known.
 */
#include <algorithm>
#include <array>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/meldung.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/plattform.h"

// The commands of the tool window's buttons.

bool tdrwlet::werkzeugwaehlen(int id) {
    const auto wahl = werkzeug_.knopfwahl(id, objektliste.count());
    // An empty choice means the id belongs to no tool; no state has been set yet, so
    // werkzeugbefehl can still try it as a command.
    if (!wahl) {
        return false;
    }
    // A press begun under the previous tool must not carry on as a drag under the new one.
    maus_.lbuttonunten = false;
    maus_.rbuttonunten = false;
    if (wahl->arbeitsobjekt != rwerkzeug::keinwechsel) {
        auswahl_.arbeitsobjektsetzen(wahl->arbeitsobjekt);
    }
    if (wahl->griffweg) {
        auswahl_.griffvergessen();
    }
    return true;
}

// The command of a button that chooses no tool; false when it only beeped
// or did nothing.
bool tdrwlet::knopfbefehl(int id) {
    bool ergebnis = true;
    switch (id) {
    case knopf::loeschen: {
        if (keineobjekte()) {
            plattform.system->piepen();
            ergebnis = false;
            break;
        }
        if (shifttastegedrueckt()) {
            (void)objektartenloeschen();
            break;
        }
        // Stays false if no selected object was deleted, and only then is the user asked about
        // deleting everything. The button still counts as handled if they decline.
        bool geloescht = false;
        (void)selektierteloeschen(geloescht);
        // Everything goes in one undo step.
        if (!geloescht &&
            mymessagebox("Bestätigen", "Alle Objekte löschen ?|", "  ja  | nein |", 1, false) == 1) {
            (void)alleobjekteloeschen();
        }
        break;
    }
    case knopf::ausschneiden:
    case knopf::kopieren: ergebnis = klemmbrettspeichern(id == knopf::ausschneiden); break;
    case knopf::einfuegen: ergebnis = klemmbrettladen(); break;
    case knopf::allesmarkieren: allesmarkieren(); break;
    case knopf::rueckgaengig: ergebnis = undobefehl(); break;
    case knopf::wiederherstellen: ergebnis = redobefehl(); break;
    case knopf::zeichensaetze: zeichensaetzeladen(); break;
    case knopf::fangen:
        werkzeug_.einfangensetzen(!werkzeug_.einfangen());
        if (werkzeug_.einfangen()) {
            zeichnungsumgebung->statustext(1, "Linienendpunkte einfangen");
        }
        break;
    case knopf::raster: rastereinstellen(); break;
    case knopf::manipulieren: ergebnis = zoomeobjekte(); break;
    case knopf::drehen: ergebnis = objektedrehen(); break;
    case knopf::vervielfaeltigen: ergebnis = objektevervielfaeltigen(); break;
    case knopf::dxf: ergebnis = dxfladen(); break;
    case knopf::laden: ergebnis = laden(false, false); break;
    case knopf::speichern:
        if (getartcad() == DWLbewegen_ && etwasselektiert()) {
            const int w = basisumgebung->uebersetztemeldungsbox("Bestätigen", "Alle ausgewählten Objekte speichern ?|",
                                                                "ja    |nein  |", 1);
            // Answer 1 saves the selection and then drops it, even if saving failed; 2 goes to
            // sichern() as if nothing were selected; any other answer saves nothing and gives
            // false.
            if (w == 1) {
                ergebnis = auswahlsichern();
                zeichnungsumgebung->ansichtdirekt([this] { paint_sel_umriss(false, trastermodus::nichtxor); });
                allesabwaehlen();
            } else {
                ergebnis = w == 2 && sichern();
            }
        } else {
            ergebnis = sichern();
        }
        break;
    case knopf::stift1:
    case knopf::stift2:
    // Relies on the pen ids being consecutive: stift3 is stift1 + 2 and so gives pen 3.
    case knopf::stift3: stiftwaehlen(id - knopf::stift1 + 1); break;
    case knopf::stifte: aenderestiftbreiten(); break;
    case knopf::stile: ergebnis = stileaendern(); break;
    case knopf::ohneshift: {
        werkzeug_.ohneshifttastesetzen(werkzeug_.ohneshifttaste() == schalterja ? schalternein : schalterja);
        const std::int32_t ohneshifttaste = werkzeug_.ohneshifttaste();
        zeichnungsumgebung->statustext(
            1, ohneshifttaste == schalterja ? "CAD ohne Shifttaste einleiten" : "CAD mit Shifttaste einleiten");
        break;
    }
    case knopf::spezial:
        if (spezialfunktionendialog()) {
            werkzeug_.spezialwaehlen();
            maus_.lbuttonunten = false;
            maus_.rbuttonunten = false;
            zeichnungsumgebung->mauszeiger(tmauszeiger::sanduhr);
        }
        break;
    case knopf::einstellungen: setikonleiste(); break;
    case knopf::info: infodialog(); break;
    case knopf::ebenen: ebenendialog(); break;
    case knopf::ebenehoch:
    case knopf::ebenerunter:
        // Without a status bar field the layer is not switched either, yet the result stays true.
        if (ucollec.statusbarfeld > 0) {
            (void)ebenewechseln(id == knopf::ebenehoch, shifttastegedrueckt());
            zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
        }
        break;
    default: ergebnis = false; break;
    }
    return ergebnis;
}

bool tdrwlet::werkzeugbefehl(int id) {
    if (dialogaktiv()) {
        plattform.system->piepen();
        return false;
    }
    bool neumalen = false;
    // Comes before the getpolyline() test, which therefore runs after the mode has changed to
    // DWLknotmove_.
    if (getartcad() == DWLpolyline_ && werkzeug_.senkrechte.aktiv()) {
        auswahl_.arbeitsobjektsetzen(-1);
        werkzeug_.senkrechte.beenden();
        allesabwaehlen();
        setzeartcad(DWLknotmove_);
        neumalen = true;
    }
    // A polyline still being drawn gets a right button press at the last mouse position before the
    // new button acts.
    if (getpolyline()) {
        (void)wmrbuttondown(maus_.xmaus1, maus_.ymaus1);
    }
    werkzeug_.knopfeinrasten(id);
    const bool werkzeug = rwerkzeug::inwerkzeuggruppe(id);
    // The outline is painted before allesabwaehlen(), while there is still a selection to paint.
    // Ids outside the tool group keep their selection, which commands such as saving go on to use.
    if (werkzeug && id != knopf::spezial && etwasselektiert()) {
        zeichnungsumgebung->ansichtdirekt([this] {
            paint_sel_umriss(false, trastermodus::nichtxor);
            zeichenmodus(trastermodus::kopieren);
        });
        allesabwaehlen();
    }
    // A tool's button is taken by the tools' own rules; the others are commands.
    const bool ergebnis = werkzeugwaehlen(id) || knopfbefehl(id);
    // Held back until the command has run, so that the redraw shows its outcome.
    if (neumalen) {
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    // Lives until the function returns, so the refresh below runs while it exists.
    const tknopfauffrischung auffrischung(*this);
    knoepfeauffrischen();
    return ergebnis;
}
