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

bool tdrwlet::werkzeugbefehl(int id) {
    if (dialogaktiv()) {
        plattform.system->piepen();
        return false;
    }
    bool neumalen = false;
    if (artcad == DWLpolyline_ && bininsenkrechte != 0) {
        KNobjektnr = -1;
        bininsenkrechte = 0;
        allesabwaehlen();
        setzeartcad(DWLknotmove_);
        neumalen = true;
    }
    if (fpolyline) {
        (void)wmrbuttondown(xmaus1, ymaus1);
    }
    knopfeinrasten(id);
    const bool werkzeug = inwerkzeuggruppe(id);
    if (werkzeug && id != 142 && etwasselektiert()) {
        zeichnungsumgebung->ansichtdirekt([this] {
            paint_sel_umriss(false, trastermodus::nichtxor);
            zeichenmodus(trastermodus::kopieren);
        });
        allesabwaehlen();
    }
    auto polylinie = [this] {
        setzeartcad(DWLpolyline_);
        farbpolynr = -1;
        binpolygongeschlossen = false;
        binintrimmenknacken = 0;
        bininsenkrechte = 0;
        beitrimmendialogzeigen = schalterja;
        KNobjektnr = -1;
        MoveSelKn = -1;
        AktBeziernr = -1;
    };
    bool ergebnis = true;
    switch (id) {
    case 101: setzeartcad(DWLbewegen_); break;
    case 102:
        AktBeziernr = -1;
        KNobjektnr = 0;
        binpolygongeschlossen = false;
        binintrimmenknacken = 0;
        bininsenkrechte = 0;
        setzeartcad(DWLknotmove_);
        break;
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
    case 110: setzeartcad(DWLsololinie_); break;
    case 111: setzeartcad(DWLxlinie_); break;
    case 112: setzeartcad(DWLylinie_); break;
    case 113:
    case 114:
    case 119:
        polylinie();
        // The polygons: the segments above this count are their temporary lines.
        if (id == 114 || id == 119) {
            farbpolynr = objektliste.count();
        }
        if (id == 114) {
            binpolygongeschlossen = true;
        }
        break;
    case 115:
    case 116:
        setzeartcad(id == 115 ? DWLKnacken_ : DWLTrimmen_);
        AktBeziernr = -1;
        binpolygongeschlossen = false;
        farbpolynr = -1;
        KNobjektnr = 0;
        binintrimmenknacken = id == 115 ? 2 : 1;
        if (id == 115) {
            beitrimmendialogzeigen = schalterja;
        }
        break;
    case 117: setzeartcad(DWLrechteck_); break;
    case 118: setzeartcad(DWLkreis_); break;
    case 120:
        setzeartcad(DWLpolyline_);
        AktBeziernr = 0;
        KNobjektnr = -1;
        break;
    case 121: setzeartcad(DWLtext_); break;
    case 122: zeichensaetzeladen(); break;
    case 123: setzeartcad(DWLbitmap_); break;
    case 124: setzeartcad(DWLtabelle_); break;
    case 125: setzeartcad(DWLdiagramm_); break;
    case 126:
        einfangen = !einfangen;
        if (einfangen) {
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
        if (artcad == DWLbewegen_ && etwasselektiert()) {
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
    case 140:
        ohneshifttaste = ohneshifttaste == schalterja ? schalternein : schalterja;
        zeichnungsumgebung->statustext(
            1, ohneshifttaste == schalterja ? "CAD ohne Shifttaste einleiten" : "CAD mit Shifttaste einleiten");
        break;
    case 142:
        if (spezialfunktionendialog()) {
            setzeartcad(DWLspezial_);
            werkzeuggedrueckt = 142;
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
