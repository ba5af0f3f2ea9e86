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
    if (!wahl) {
        return false;
    }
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

bool tdrwlet::werkzeugbefehl(int id) {
    if (dialogaktiv()) {
        plattform.system->piepen();
        return false;
    }
    bool neumalen = false;
    if (getartcad() == DWLpolyline_ && werkzeug_.senkrechte.aktiv()) {
        auswahl_.arbeitsobjektsetzen(-1);
        werkzeug_.senkrechte.beenden();
        allesabwaehlen();
        setzeartcad(DWLknotmove_);
        neumalen = true;
    }
    if (getpolyline()) {
        (void)wmrbuttondown(maus_.xmaus1, maus_.ymaus1);
    }
    werkzeug_.knopfeinrasten(id);
    const bool werkzeug = rwerkzeug::inwerkzeuggruppe(id);
    if (werkzeug && id != 142 && etwasselektiert()) {
        zeichnungsumgebung->ansichtdirekt([this] {
            paint_sel_umriss(false, trastermodus::nichtxor);
            zeichenmodus(trastermodus::kopieren);
        });
        allesabwaehlen();
    }
    // A tool's button is taken by the tools' own rules; the others are commands.
    const int befehl = werkzeugwaehlen(id) ? 0 : id;
    bool ergebnis = true;
    switch (befehl) {
    case 0: break;
    case 103: {
        if (keineobjekte()) {
            plattform.system->piepen();
            ergebnis = false;
            break;
        }
        if (shifttastegedrueckt()) {
            (void)objektartenloeschen();
            break;
        }
        bool geloescht = false;
        (void)selektierteloeschen(geloescht);
        // Everything goes in one undo step.
        if (!geloescht &&
            mymessagebox("Bestätigen", "Alle Objekte löschen ?|", "  ja  | nein |", 1, false) == 1) {
            (void)alleobjekteloeschen();
        }
        break;
    }
    case 104:
    case 105: ergebnis = klemmbrettspeichern(id == 104); break;
    case 106: ergebnis = klemmbrettladen(); break;
    case 107: allesmarkieren(); break;
    case 108: ergebnis = undobefehl(); break;
    case 109: ergebnis = redobefehl(); break;
    case 122: zeichensaetzeladen(); break;
    case 126:
        werkzeug_.einfangensetzen(!werkzeug_.einfangen());
        if (werkzeug_.einfangen()) {
            zeichnungsumgebung->statustext(1, "Linienendpunkte einfangen");
        }
        break;
    case 127: rastereinstellen(); break;
    case 128: ergebnis = zoomeobjekte(); break;
    case 129: ergebnis = objektedrehen(); break;
    case 130: ergebnis = objektevervielfaeltigen(); break;
    case 131: ergebnis = dxfladen(); break;
    case 132: ergebnis = laden(false, false); break;
    case 133:
        if (getartcad() == DWLbewegen_ && etwasselektiert()) {
            const int w = basisumgebung->uebersetztemeldungsbox("Bestätigen", "Alle ausgewählten Objekte speichern ?|",
                                                                "ja    |nein  |", 1);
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
    case 134:
    case 135:
    case 136: stiftwaehlen(id - 133); break;
    case 137: aenderestiftbreiten(); break;
    case 138: ergebnis = stileaendern(); break;
    case 140: {
        werkzeug_.ohneshifttastesetzen(werkzeug_.ohneshifttaste() == schalterja ? schalternein : schalterja);
        const std::int32_t ohneshifttaste = werkzeug_.ohneshifttaste();
        zeichnungsumgebung->statustext(
            1, ohneshifttaste == schalterja ? "CAD ohne Shifttaste einleiten" : "CAD mit Shifttaste einleiten");
        break;
    }
    case 142:
        if (spezialfunktionendialog()) {
            werkzeug_.spezialwaehlen();
            maus_.lbuttonunten = false;
            maus_.rbuttonunten = false;
            zeichnungsumgebung->mauszeiger(tmauszeiger::sanduhr);
        }
        break;
    case 139: setikonleiste(); break;
    case 141: infodialog(); break;
    case 143: ebenendialog(); break;
    case 144:
    case 145:
        if (ucollec.statusbarfeld > 0) {
            (void)ebenewechseln(id == 144, shifttastegedrueckt());
            zeichnungsumgebung->statustext(ucollec.statusbarfeld, getebenentext());
        }
        break;
    default: ergebnis = false; break;
    }
    if (neumalen) {
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    const tknopfauffrischung auffrischung(*this);
    knoepfeauffrischen();
    return ergebnis;
}
