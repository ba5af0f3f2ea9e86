/*
 * Leads the user through a DXF import, from the settings and the file choice to the reading and
 * the report. dxfdialoglesen runs these stages in order and stops at the first one that is
 * cancelled or fails; the settings go straight into the tdxf object, so they remain even if the
 * file choice is then cancelled. During the reading, tabbruchfortschritt is handed the running
 * count and entity, shows them in the shared cancel window and answers whether to go on.
 */
#include "drawing/editor/dxfdialog.h"

#include <chrono>
#include <memory>
#include <string_view>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"

namespace {

// The running count and entity in the cancel window, which is asked at the
// spacing of the other long operations: a file of a million entities would
// otherwise spend its time there.
class tabbruchfortschritt : public tdxffortschritt {
public:
    tabbruchfortschritt() : befehlnr_(uebersetzedialog("Befehl-Nr. ")), befehltext_(uebersetzedialog("Befehl: ")) {}

    // True means go on. Without an active cancel window there is nobody to ask, so the answer is
    // true.
    bool weiter(std::int32_t anzbefehle, std::string_view befehl) override {
        tabbruchdialog* a = abbruchdialog.get();
        if (a == nullptr || !a->binaktiv()) {
            return true;
        }
        const auto jetzt = std::chrono::steady_clock::now();
        // Calls before the next due time return without touching the window, so a cancel is
        // noticed at the first call after it. The steady clock keeps the spacing right when the
        // system time is changed.
        if (jetzt < naechsteanzeige_) {
            return true;
        }
        naechsteanzeige_ = jetzt + abbruchabfrage.abstand;
        a->setzetext(befehlnr_ + ganzzahltext(anzbefehle, 0), 1, 1);
        a->setzetext(befehltext_ + std::string(befehl), 2, 1);
        return !a->abbrechen();
    }

private:
    std::string befehlnr_, befehltext_;
    std::chrono::steady_clock::time_point naechsteanzeige_{};
};

}  // namespace

rdxfdateiwahl::rdxfdateiwahl() : name(programminfo.startordner + "NONAME.DXF"), pfad(name) {}

bool dxfeinstellungendialog(rdxfeinstellungen& e) {
    for (;;) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, "DXF-Import einstellen", 0);
        int y = 0;
        // Ticked: the file's texts are in the OEM code page and are converted.
        const int oem =
            d.add(0, y, "Texte in DXF-Datei im &OEM-Format", tdiazuvo::setze56(e.alsanifontlesen == schalternein), 0);
        y += 32;
        const int faktor = d.feldzeile(0, 200, y, "Faktor Schriftgröße [-]:", zahltext(e.faktorschriftgroesse, 7, 4),
                                       dialogart::textfeld);
        y += 32;
        const int stift =
            d.feldzeile(0, 200, y, "Stiftbreite [mm]:", zahltext(e.standardstiftbreite, 7, 4), dialogart::textfeld);
        y += 32;
        const int ohnefuellung = d.add(0, y, "&Befehle \"TRACE\" und \"SOLID\" ohne Füllung",
                                       tdiazuvo::setze56(e.trace_und_solid_alslinien == schalterja), 0);
        y += 36;
        const int linienknopf = d.addfarbbutton(0, y, "Standard-Linienfarbe", dialogart::knopf, "DDD", e.stdline.r,
                                                e.stdline.g, e.stdline.b, 0);
        const int linien = d.add(250, y, "verwenden", tdiazuvo::setze56(e.mitstandardfarbelinien == schalterja), 0);
        y += 32;
        const int textknopf = d.addfarbbutton(0, y, "Standard-Textfarbe  ", dialogart::knopf, "DDD", e.stdtext.r,
                                              e.stdtext.g, e.stdtext.b, 0);
        const int texte = d.add(250, y, "verwenden", tdiazuvo::setze56(e.mitstandardfarbetexte == schalterja), 0);
        y += 32;
        const int fuellknopf = d.addfarbbutton(0, y, "Standard-Füllfarbe  ", dialogart::knopf, "DDD", e.stdpoly.r,
                                               e.stdpoly.g, e.stdpoly.b, 0);
        const int fuellungen =
            d.add(250, y, "verwenden", tdiazuvo::setze56(e.mitstandardfarbefuellung == schalterja), 0);
        y += 48;
        const int ok = d.add(0, y, "&OK      ", dialogart::ok, 0);
        const int abbruch = d.add(150, y, "&Abbruch ", dialogart::abbruch, 0);
        d.swapaktiv(linien, linienknopf);
        d.swapaktiv(texte, textknopf);
        d.swapaktiv(fuellungen, fuellknopf);
        const int knopf = d.doit(false);
        // The three colour buttons end doit too and count as accepting the fields; any other
        // result is a cancel. Cancelling drops the fields of this round, but what earlier rounds
        // stored in e stays.
        if (knopf == abbruch || (knopf != ok && knopf != linienknopf && knopf != textknopf && knopf != fuellknopf)) {
            return false;
        }
        // The box asks for OEM while the setting says ANSI, so it is negated here just as it was
        // when the box was filled.
        e.alsanifontlesen = schalter(!d.getbool(oem));
        e.trace_und_solid_alslinien = d.getbool56(ohnefuellung);
        e.mitstandardfarbelinien = d.getbool56(linien);
        e.mitstandardfarbetexte = d.getbool56(texte);
        e.mitstandardfarbefuellung = d.getbool56(fuellungen);
        double f = e.faktorschriftgroesse, b = e.standardstiftbreite;
        d.getdoub(faktor, f);
        d.getdoub(stift, b);
        // A refused factor leaves both numbers in e unchanged, although the ticks of this round
        // are already stored. A factor of 0 passes.
        if (f < 0) {
            mymessagebox("Fehler", "Faktor < 0.0 !|", "OK      |", 1, false);
            continue;
        }
        e.faktorschriftgroesse = f;
        // A negative width is stored as 0. The value is stored before the question below, so a
        // dialog that comes back shows the wide pen for correction.
        e.standardstiftbreite = b > 0 ? b : 0;
        if (e.standardstiftbreite > 2 &&
            mymessagebox("Bestätigen", "Stiftbreite wirklich > 2.0 mm !|", "OK      |Abbruch|", 1, false) == 2) {
            continue;
        }
        if (knopf == ok) {
            return true;
        }
        // Only a colour button gets this far. After the choice the loop builds the dialog again,
        // now with the new colour on its button.
        const auto waehlen = [](rcolor_ext& farbe, std::string_view name) {
            (void)farbdialog(farbe.r, farbe.g, farbe.b, name, false);
        };
        if (knopf == linienknopf) {
            waehlen(e.stdline, "Linienfarbe");
        } else if (knopf == textknopf) {
            waehlen(e.stdtext, "Textfarbe");
        } else {
            waehlen(e.stdpoly, "Füllfarbe");
        }
    }
}

bool dxfdialoglesen(tdxf& d, rdxfdateiwahl& wahl) {
    if (!dxfeinstellungendialog(d.einstellungen)) {
        return false;
    }
    if (!oeffnendialog(wahl.pfad, wahl.name)) {
        return false;
    }
    // The window is made once and then reused, so its texts are set at every import rather than
    // relying on the constructor's title.
    if (!abbruchdialog) {
        abbruchdialog = std::make_unique<tabbruchdialog>("DXF-Import", "", "");
    }
    abbruchdialog->starten(2);
    abbruchdialog->setzefragetext("DXF-Import abbrechen ?", 0);
    abbruchdialog->setzefenstertext("DXF-Import", 0);
    // d may have served an earlier import, so its count begins again.
    d.anzbefehle = 0;
    tabbruchfortschritt fortschritt;
    const bool gelesen = d.dateieinlesen(wahl.name, &fortschritt);
    if (!gelesen) {
        mymessagebox("Fehler", "Kann Datei |" + alsname(wahl.name) + "|" + "nicht öffnen !|", "OK      |", 1, false);
    }
    // Called on both paths, so the cancel window is closed before the report opens and also after
    // a failure.
    abbruchdialog->beenden();
    if (!gelesen) {
        return false;
    }
    d.dxfmeldung();
    return true;
}
