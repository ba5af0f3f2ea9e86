/*
 * Prints one picture, spread over as many pages as its zoomed size needs. drucken first runs
 * druckdialog, which makes the printer context, settles zoom, overlap, pages and copies and opens
 * the abort window; then it calls the drawing callback once per page with a shifted origin, and
 * druckende returns to the screen. druckerzustand holds context, copies and abort state, abbildung
 * the printer's size, the zoom and the page offset. Copies and orientation are changed by dropping
 * the context, writing the setting and making a new context, in that order.
 */
#include "graphics/output/drucken.h"

#include <algorithm>
#include <cmath>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "graphics/text.h"
#include "platform/dialoge.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "platform/zeichenflaeche.h"

rdruckerzustand druckerzustand;

// The assignment also releases a printer context still held. An open abort window would merely be
// forgotten, so it has to be gone before.
void druckerzustandzuruecksetzen() {
    druckerzustand = {};
}

namespace {

tdrucker* drucker() { return plattform.drucker; }   // never null

// Whole pages within this many mm need no further one.
constexpr double ganzeseitentoleranz = 1e-6;

// Each page brings its size less the overlap. Example: length 500, page 200, overlap 10: 190
// usable, two whole pages and a rest of 120, so 3. The result 0 means that the length cannot be
// tiled.
int kachelnachse(double laenge, double seite, double ueberlappung) {
    const double nutzbar = seite - ueberlappung;
    // The comparisons are negated so that a NaN fails them too and ends as 0.
    if (!(nutzbar > 0) || !(laenge >= 0) || !std::isfinite(laenge)) {
        return 0;
    }
    const double ganz = std::floor(laenge / nutzbar);
    // A rest within the tolerance is taken as rounding: 400.0000001 mm on 200 mm pages stays at 2.
    double n = laenge - ganz * nutzbar > ganzeseitentoleranz ? ganz + 1 : ganz;
    // A picture of length zero still takes one page.
    n = std::max(n, 1.0);
    // The limit is tested on the double, before the cast, so a huge count cannot overflow the int.
    return n > kachelnhoechstens ? 0 : static_cast<int>(n);
}

// The abort window of a single-picture job.
class tdruckabbruchfenster : public tfensterablauf {
public:
    void beiinit(tfensterid) override {}
    void beischliessen(tfensterid) override {}
    // The button only sets a flag and removes the window; the job stops when abbruchproc or the
    // page loop in drucken sees the flag. Clearing the handle keeps abbruchfensterweg from
    // destroying the window a second time.
    void beibefehl(tfensterid f, int id) override {
        if (id == abbruchfensterknopf) {
            druckerzustand.druckabbruch = true;
            plattform.dialoge->zerstoeren(f);
            druckerzustand.abbruchfenster = {};
        }
    }
    void beirechtsklick(tfensterid) override {}
};
// Lives as long as the program because the non-modal window still needs it after druckdialog has
// returned.
tdruckabbruchfenster abbruchablauf;

// May be called whether or not the window exists: after a click on its button the handle is
// already empty.
void abbruchfensterweg() {
    auto& p = druckerzustand;
    if (p.abbruchfenster != tfensterid{}) {
        plattform.dialoge->zerstoeren(p.abbruchfenster);
    }
    p.abbruchfenster = {};
}

// druckdialog disables the view on success, and drucken enables it again when the job is over.
void ansichtfreigeben(bool an) {
    if (geraetezustand.ansichtfenster != tfensterid{}) {
        plattform.dialoge->fensterfreigeben(geraetezustand.ansichtfenster, an);
    }
}

// A new printer context after a change of the settings; false when none
// could be made.
bool dcneu() {
    // The old context goes first, so two are not held at once. The measures are read again because
    // a new orientation or another printer changes the page size.
    auto& p = druckerzustand;
    p.dc.reset();
    p.dc = druckerdcerzeugen();
    if (!p.dc) {
        return false;
    }
    druckerpruefen(*p.dc);
    return true;
}

std::string t(std::string_view s) { return uebersetzedialog(s); }

// feld is 0 when the dialog showed the number as plain text; the result is then 1. Otherwise the
// entry is limited twice: 200 becomes 127, and with a printer maximum of 99 it becomes 99.
void kopienlesen(const tdiazuvo& d, int feld) {
    auto& p = druckerzustand;
    std::int32_t k = 1;
    if (feld > 0) {
        d.getint(feld, k);
    }
    k = std::clamp<std::int32_t>(k, 1, 127);
    k = std::min<std::int32_t>(k, std::max<std::int32_t>(p.maxkopien, 1));
    p.kopien = static_cast<std::uint16_t>(k);
}

}  // namespace

// Example: 300 × 200 mm at zoom 2 on pages of 210 × 297 mm without overlap needs 3 columns and 2
// rows. If one direction cannot be tiled or the total exceeds the limit, the empty result says
// zero pages.
rkacheln kachelnzaehlen(double zoom, rblattgroesse bild, double seitebreite, double seitehoehe, double ueberlappungx,
                        double ueberlappungy) {
    rkacheln k{kachelnachse(zoom * bild.breite, seitebreite, ueberlappungx),
               kachelnachse(zoom * bild.hoehe, seitehoehe, ueberlappungy)};
    if (k.spalten == 0 || k.zeilen == 0 || static_cast<long long>(k.spalten) * k.zeilen > kachelnhoechstens) {
        return {};
    }
    return k;
}

// Pages count from 1, row by row from the left. Page 5 of 3 columns lies in column 1, row 1 (both
// from 0); with pages of 210 × 297 mm and 10 mm overlap its offset is 200 and 287.
rseitenversatz seitenversatz(int seite, int spalten, double seitebreite, double seitehoehe, double ueberlappungx,
                             double ueberlappungy) {
    // Guards the division and the remainder below against zero columns.
    spalten = std::max(spalten, 1);
    const int spalte = (seite - 1) % spalten;
    const int zeile = (seite - 1) / spalten;
    return {seitebreite * spalte - spalte * ueberlappungx, seitehoehe * zeile - zeile * ueberlappungy};
}

// Takes the tighter direction less half a percent and does not enlarge beyond 1. Example: 420 ×
// 297 mm on 210 × 297 mm gives 0.5 × 0.995 = 0.4975, a width of 208.95 mm that stays inside the
// page. A picture without extent gets 1.
double einpasszoom(rblattgroesse bild, double seitebreite, double seitehoehe) {
    if (!(bild.breite > 0) || !(bild.hoehe > 0)) {
        return 1;
    }
    return std::min(std::min(seitebreite / bild.breite, seitehoehe / bild.hoehe) * 0.995, 1.0);
}

// Also stores port and device name, each cut to 500 bytes; druckerkopienlesen needs both, so it
// has to run after this. Null means that no printer names or no context could be had.
std::unique_ptr<tdruckerdc> druckerdcerzeugen() {
    auto& p = druckerzustand;
    if (!drucker()->namenvorhanden()) {
        return nullptr;
    }
    p.druckerport = std::string(utf8anfang(drucker()->ausgang(), 500));
    p.druckergeraet = std::string(utf8anfang(drucker()->geraetename(), 500));
    return drucker()->dcerzeugen();
}

// Page counts and offsets are worked out from these values, so they have to be refreshed for each
// new context.
void druckerpruefen(tdruckerdc& dc) {
    auto& z = abbildung;
    const rdruckerkennwerte k = dc.kennwerte();
    z.druckerpixelx = k.pixelx;
    z.druckerpixely = k.pixely;
    z.druckerbreitemm = k.breitemm;
    z.druckerhoehemm = k.hoehemm;
    z.druckeraspekt = k.aspekt;
}

// Without printer settings the former values stay. The maximum can be asked only with device and
// port known and is 1 otherwise; the copies are then cut down to it.
void druckerkopienlesen() {
    auto& p = druckerzustand;
    if (!drucker()->einstellungenvorhanden()) {
        return;
    }
    p.hochformat = drucker()->ausrichtung() == 1;
    const int k = drucker()->kopien().value_or(1);
    p.kopien = static_cast<std::uint16_t>(std::clamp(k, 1, 127));
    const int m = !p.druckergeraet.empty() && !p.druckerport.empty()
                      ? drucker()->maxkopien(p.druckergeraet, p.druckerport)
                      : 1;
    p.maxkopien = static_cast<std::uint16_t>(std::clamp(m, 1, 127));
    p.kopien = std::min(p.kopien, p.maxkopien);
}

// Also refreshes the stored device name, which drucken shows in the abort window. Empty when no
// names are available.
std::string druckername() {
    auto& p = druckerzustand;
    if (!drucker()->namenvorhanden()) {
        return {};
    }
    p.druckergeraet = std::string(utf8anfang(drucker()->geraetename(), 500));
    return p.druckergeraet;
}

// Changes the printer's settings only; druckdialog makes a new context afterwards so that the
// number takes effect.
void kopienschreiben() {
    if (drucker()->einstellungenvorhanden()) {
        drucker()->kopiensetzen(druckerzustand.kopien);
    }
}

// 2 stands for landscape and 1 for portrait, matching the test in druckerkopienlesen.
void querformatsetzen() {
    if (drucker()->einstellungenvorhanden()) {
        drucker()->ausrichtungsetzen(2);
    }
}

void hochformatsetzen() {
    if (drucker()->einstellungenvorhanden()) {
        drucker()->ausrichtungsetzen(1);
    }
}

// The flag is raised just while the system's dialog is open; false means that the settings were
// not confirmed.
bool druckereinstellen() {
    auto& z = geraetezustand;
    z.systemdialogoffen = true;
    const bool ok = drucker()->einrichten(z.ansichtfenster);
    z.systemdialogoffen = false;
    return ok;
}

void druckmeldung(std::string_view titel, std::string_view text, std::string_view knoepfe) {
    (void)programmmeldung(t(titel), uebersetze(text, 5, 2), t(knoepfe), 1);
}

// ohnemeldung silences only the notice about a cancelled output; a missing printer is told in
// either case.
void druckabgebrochenmelden(bool ohnemeldung) {
    if (!drucker()->druckerinstalliert()) {
        druckmeldung("Hinweis", "Kein Drucker installiert !|", "OK      |");
    } else if (!ohnemeldung) {
        druckmeldung("Hinweis", "Ausgabe abgebrochen !|", "OK      |");
    }
}

void druckfehlermelden() { druckmeldung("Fehler", "Drucken fehlgeschlagen !|", "OK      |"); }

// On true the context is in p.dc, the abort window is up and the view is disabled, all of which
// drucken has to undo. On false no context is left behind.
bool druckdialog(int& ersteseite, int& letzteseite, int& spalten, rblattgroesse bild) {
    auto& p = druckerzustand;
    auto& z = abbildung;
    // A negative value means not chosen yet and becomes 6, "off".
    if (p.nurseite1 < 0) {
        p.nurseite1 = 6;
    }
    // A cancel of the previous job would otherwise stop this one at once.
    p.druckabbruch = false;
    gdifreigeben();
    p.dc = druckerdcerzeugen();
    if (!p.dc) {
        return false;
    }
    druckerpruefen(*p.dc);
    // Working copies: abbildung receives them only after the loop, so a cancel keeps the former
    // zoom and overlaps.
    double zoom = z.druckzoom, ux = z.ueberlappungx, uy = z.ueberlappungy;
    ersteseite = 1;
    // Each pass builds the dialog anew from the working values. It ends only when OK confirms
    // values that were already shown, so the page count on display is the one printed. Example:
    // zoom changed from 1 to 0.5 and OK shows the new count first; a second OK prints.
    for (;;) {
        const std::uint16_t kopienvorher = p.kopien;
        const double zoomvorher = zoom, uxvorher = ux, uyvorher = uy;
        bool gueltig = true;
        const rkacheln k = kachelnzaehlen(zoom, bild, z.druckerbreitemm, z.druckerhoehemm, ux, uy);
        spalten = k.spalten;
        const int seiten = k.seiten();
        // The last page returns to the full count on each pass, since zoom or paper may have
        // changed it.
        letzteseite = seiten;
        // Read on each pass because the printer set-up or a new context may have changed copies
        // and orientation.
        druckerkopienlesen();

        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, "Drucken", 0);
        d.add(0, 0, t("Ausgabegerät: ") + druckername(), dialogart::text, 1);
        d.add(0, 20,
              t("Ausgabegerät [mm]   x = ") + ganzzahltext(z.druckerbreitemm, 1) +
                  " ; y = " + ganzzahltext(z.druckerhoehemm, 1),
              dialogart::text, 1);
        d.add(0, 40, t("Bild [mm]   x = ") + zahltext(bild.breite, 1, 1) + " ; y = " + zahltext(bild.hoehe, 1, 1),
              dialogart::text, 1);
        d.addumrahmung({.links = 0, .oben = 0, .zeichen = 50, .unten = 40}, "Blattgrößen", 0);
        const int einstellen = d.add(0, 96, "Drucker einstellen / wechseln", dialogart::abbruch, 0);
        const int format = d.add(270, 96, p.hochformat ? "Hoch&format " : "Quer&format ", dialogart::knopf, 0);
        d.addumrahmung({.links = 0, .oben = 96, .zeichen = 50, .unten = 96}, "Drucker", 0);
        const int fzoom = d.feldzeile(0, 170, 152, "Zoomfaktor:", zahltext(zoom, 6, 3), dialogart::zahlfeld);
        const int einpassen = d.add(270, 152, "ein&passen  ", dialogart::knopf, 0);
        d.addtooltiptxt(einpassen, "Zoomfaktor für 1 Seite", 0);
        const int fux = d.feldzeile(0, 170, 180, "Überlappung x [mm]:", zahltext(ux, 6, 3), dialogart::zahlfeld);
        const int fuy = d.feldzeile(0, 170, 208, "Überlappung y [mm]:", zahltext(uy, 6, 3), dialogart::zahlfeld);
        if (seiten == 1) {
            d.add(0, 236, t("Es wird ") + ganzzahltext(seiten, 1) + t(" Seite ausgegeben."), dialogart::text, 1);
        } else {
            d.add(0, 236,
                  t("Ausgabe von ") + ganzzahltext(seiten, 1) + t(" Seiten (") + ganzzahltext(spalten, 1) +
                      t(" nebeneinander)"),
                  dialogart::text, 1);
        }
        // Field numbers stay 0 for items that are not shown; they are read only under the same
        // condition that created them.
        int ferste = 0, fletzte = 0, fnur1 = 0;
        int zeile = 236;
        if (seiten > 1) {
            ferste =
                d.feldzeile(0, 200, 264, "Ausgabe der Seiten", ganzzahltext(ersteseite, 2), dialogart::ganzzahlfeld);
            fletzte = d.feldzeile(250, 300, 264, "bis", ganzzahltext(letzteseite, 2), dialogart::ganzzahlfeld);
            fnur1 = d.add(0, 292, "Nur Seite 1 drucken", tdiazuvo::setze56(p.nurseite1 == schalterja), 0);
            zeile = 292;
        }
        d.addumrahmung({.links = 0, .oben = 152, .zeichen = 50, .unten = zeile}, "Ausgabe einstellen", 0);
        const int kopienzeile = zeile + 56;
        int fkopien = 0;
        // A printer limited to one copy gets plain text; fkopien then stays 0, which kopienlesen
        // takes as one copy.
        if (p.maxkopien < 2) {
            d.add(20, kopienzeile, ganzzahltext(p.kopien, 2), dialogart::text, 1);
        } else {
            fkopien = d.add(20, kopienzeile, ganzzahltext(p.kopien, 2), dialogart::ganzzahlfeld, 0);
        }
        d.addumrahmung({.links = 0, .oben = kopienzeile, .zeichen = 18, .unten = kopienzeile}, "Anzahl Kopien", 0);
        const int ok = d.add(180, kopienzeile, "&OK        ", dialogart::ok, 0);
        const int abbruch = d.add(300, kopienzeile, "&Abbruch   ", dialogart::abbruch, 0);
        d.schliesselement = abbruch;           // Esc and the close box cancel, not the printer set-up
        const int n = d.doit(false);

        // Leaves the pass before the fields are read, so entries typed in this pass are dropped
        // and the dialog returns with the working values.
        if (n == einstellen) {
            if (druckereinstellen()) {
                if (!dcneu()) {
                    return false;
                }
                druckerkopienlesen();
            }
            continue;
        }
        if (n != ok && n != einpassen && n != format) {
            p.dc.reset();                      // the cancel button, Esc, the close box or no dialog
            return false;
        }
        mauszeigersetzen(1);
        // A field left as shown keeps the working value it rounds.
        const auto lesen = [&](int feld, double& wert) {
            // Example: a zoom of 0.33333 is shown as 0.333; untouched, it keeps its full value
            // instead of being cut to the text. Blanks are removed because the shown number is
            // padded.
            if (leerzeichenweg(d.gettxt(feld)) != leerzeichenweg(zahltext(wert, 6, 3))) {
                d.getdoub(feld, wert);
            }
        };
        lesen(fzoom, zoom);
        lesen(fux, ux);
        lesen(fuy, uy);
        if (seiten > 1) {
            std::int32_t e = ersteseite, l = letzteseite;
            d.getint(ferste, e);
            d.getint(fletzte, l);
            ersteseite = e;
            letzteseite = l;
            // The switch overrides the page range just read: with 5, "on", only page 1 is printed.
            p.nurseite1 = d.getbool56(fnur1);
            if (p.nurseite1 == 5) {
                ersteseite = letzteseite = 1;
            }
        } else {
            ersteseite = letzteseite = 1;
        }
        // An overlap of a whole page or more leaves nothing to tile with.
        const bool kacheln = kachelnzaehlen(zoom, bild, z.druckerbreitemm, z.druckerhoehemm, ux, uy).seiten() > 0;
        // Written as negated ranges so that a NaN is refused too. An overlap may reach half the
        // drawn size: zoom 1 and 400 mm allow 200 mm. The pages are checked against the count
        // shown in this pass, not against the one a new zoom would give.
        if (!(zoom >= 0.1 && zoom <= 2) || !(ux >= 0 && ux <= 0.5 * zoom * bild.breite) ||
            !(uy >= 0 && uy <= 0.5 * zoom * bild.hoehe) || !kacheln || ersteseite < 1 || ersteseite > seiten ||
            letzteseite < 1 || letzteseite > seiten || ersteseite > letzteseite) {
            gueltig = false;
            druckmeldung("Hinweis", "Fehlerhafte Eingabe !|", "  OK  |");
        }
        // The copies are taken over even when another entry was refused, so the next pass shows
        // them.
        kopienlesen(d, fkopien);
        if (p.kopien != kopienvorher) {
            p.dc.reset();
            kopienschreiben();
            if (!dcneu()) {
                return false;
            }
        }
        // Clearing gueltig forces another pass, in which the fitted zoom and its page count are
        // shown before anything is printed.
        if (n == einpassen) {
            zoom = einpasszoom(bild, z.druckerbreitemm, z.druckerhoehemm);
            ux = uy = 0;
            gueltig = false;
        } else if (n == format) {
            // The context is dropped before the orientation is written and made anew after it; the
            // new page size then enters the count in the next pass.
            p.dc.reset();
            if (p.hochformat) {
                querformatsetzen();
            } else {
                hochformatsetzen();
            }
            if (!dcneu()) {
                return false;
            }
            gueltig = false;
        }
        mauszeigersetzen(0);
        // OK ends the loop only if zoom and overlaps have moved by less than the three decimals
        // shown.
        if (gueltig && std::abs(zoom - zoomvorher) < 0.001 && std::abs(ux - uxvorher) < 0.001 &&
            std::abs(uy - uyvorher) < 0.001) {
            break;
        }
    }
    z.druckzoom = zoom;
    z.ueberlappungx = ux;
    z.ueberlappungy = uy;
    // Made before the abort procedure is set, because abbruchproc pumps the messages of this
    // window.
    p.abbruchfenster =
        plattform.dialoge->nichtmodalerzeugen(druckabbruchvorlage(), geraetezustand.ansichtfenster, abbruchablauf);
    if (!p.dc->abbruchprozedursetzen(abbruchproc)) {
        abbruchfensterweg();
        p.dc.reset();
        return false;
    }
    // Stays set for the whole job; drucken clears it after the last page.
    geraetezustand.systemdialogoffen = true;
    geraetezustand.aktuellerdc = &p.dc->flaeche();
    ansichtfreigeben(false);
    return true;
}

// Called back during printing; true lets the job go on. Pumping the messages is what allows a
// click on the cancel button to reach beibefehl and set the flag while the program is busy.
// Without a window the flag alone decides.
bool abbruchproc() {
    auto& p = druckerzustand;
    if (p.abbruchfenster != tfensterid{}) {
        plattform.dialoge->nachrichtenpumpen(p.abbruchfenster, p.druckabbruch);
    }
    return !p.druckabbruch;
}

// Builds a dialog template in memory in the layout Windows expects, so the order and width of each
// value count.
std::vector<std::uint8_t> druckabbruchvorlage() {
    // Popup, visible, caption, modal frame; no close box: only the button
    // cancels. Font "MS Sans Serif" 8.
    constexpr std::uint32_t fenster = 0x90C00080 | 0x00000040, kind = 0x50000000;
    constexpr std::uint32_t textmitte = 0x0001, standardknopf = 0x0001, tabstop = 0x00010000;
    tdialogvorlage v;
    v.dwort(fenster);
    v.dwort(0);
    // The number of controls; it has to match the calls of steuer below.
    v.wort(2);
    v.kurz(0);
    v.kurz(0);
    v.kurz(294);
    v.kurz(50);
    // Two zero words: no menu and the standard dialog class.
    v.wort(0);
    v.wort(0);
    v.text(t("Ausgabe"));
    v.wort(8);
    v.text("MS Sans Serif");
    const auto steuer = [&v](std::uint32_t stil, int x, int y, int cx, int cy, int id, std::uint16_t klasse,
                             std::string_view text) {
        // Each control entry has to start on a four-byte boundary; the texts before it can have
        // any length.
        v.ausrichten();
        v.dwort(stil);
        v.dwort(0);
        v.kurz(x);
        v.kurz(y);
        v.kurz(cx);
        v.kurz(cy);
        v.wort(static_cast<std::uint16_t>(id));
        // 0xFFFF announces a class given by number instead of by name: 0x0080 is a button, 0x0082
        // a static text.
        v.wort(0xFFFF);
        v.wort(klasse);
        v.text(text);
        v.wort(0);
    };
    steuer(kind | textmitte, 5, 1, 282, 13, abbruchfenstertext, 0x0082, t("Drucker"));
    steuer(kind | standardknopf | tabstop, 65, 23, 149, 14, abbruchfensterknopf, 0x0080, t("&abbrechen"));
    // b is a member, so without the move the bytes would be copied.
    return std::move(v.b);
}

// The dialog has no cancel button and its result is ignored: the field is read however it was
// closed. The factor is limited to 0.2 to 4, so 10 becomes 4, and a value that is not finite falls
// back to 0.5.
void textfaktorabfragen() {
    auto& z = abbildung;
    z.textfaktor = 0.5;
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "HP-Plotter", 0);
    const int feld =
        d.feldzeile(0, 250, 0, "Skalierungsfaktor für Text = ", zahltext(z.textfaktor, 5, 2), dialogart::zahlfeld);
    d.add(0, 40, "&OK        ", dialogart::ok, 0);
    (void)d.doit(false);
    double f = z.textfaktor;
    d.getdoub(feld, f);
    z.textfaktor = std::isfinite(f) ? std::clamp(f, 0.2, 4.0) : 0.5;
}

// aktuellerdc points to the surface of the context, so it is cleared before the context is
// released.
void druckende(std::int32_t& welchegraphik) {
    auto& z = geraetezustand;
    auto& p = druckerzustand;
    z.aktuellerdc = nullptr;
    p.dc.reset();
    gdifreigeben();
    welchegraphik = geraetbildschirm;
    z.ausgabegeraet = geraetbildschirm;
    if (z.ansichtfenster != tfensterid{}) {
        plattform.dialoge->fensterfokus(z.ansichtfenster);
    }
    if (z.ansichtfenster != tfensterid{}) {
        plattform.system->neuzeichnen(z.ansichtfenster, true);
    }
}

// A refused scaling only beeps and the job continues. The text factor is asked only for a device
// named "HP Plotter" with font slot 0 active; otherwise it stays 1.
void skalierungundtextfaktor(tdruckerdc& dc) {
    auto& z = abbildung;
    z.textfaktor = 1.0;
    if (!dc.skalierungsfaktor()) {
        plattform.system->piepen();
    }
    const std::string geraet = leerzeichenweg(druckerzustand.druckergeraet);
    if (geraet.find("HP Plotter") != std::string::npos && textzustand.aktslot == 0) {
        textfaktorabfragen();
    }
}

void drucken(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik, const std::string& plotname,
             rblattgroesse bild, std::string_view dokumentname, bool ohnemeldung) {
    auto& p = druckerzustand;
    auto& z = abbildung;
    int erste = 1, letzte = 1, spalten = 1;
    // false covers a cancel as well as a missing printer; the message function tells them apart.
    if (!druckdialog(erste, letzte, spalten, bild)) {
        druckabgebrochenmelden(ohnemeldung);
        return;
    }
    if (p.abbruchfenster != tfensterid{}) {
        plattform.dialoge->fenstertext(p.abbruchfenster, abbruchfenstertext, p.druckergeraet);
    }
    welchegraphik = geraetdrucker;
    geraetezustand.ausgabegeraet = geraetdrucker;
    // The reference is valid until druckende releases p.dc; nothing may use it after that.
    tdruckerdc& dc = *p.dc;
    // Refused by the printer, not cancelled by the user.
    bool fehlgeschlagen = false;
    if (dc.dokumentbeginnen(dokumentname)) {
        skalierungundtextfaktor(dc);
        // The first page is begun before the loop, the loop changes pages only between two
        // pictures, and the last page is ended after it. For pages 2 to 4 that makes three begins
        // and three ends.
        bool seitefehler = !dc.seitebeginnen();
        for (int i = erste; !p.druckabbruch && !seitefehler;) {
            const rseitenversatz v =
                seitenversatz(i, spalten, z.druckerbreitemm, z.druckerhoehemm, z.ueberlappungx, z.ueberlappungy);
            // The callback draws the whole picture each time; this offset decides which part of it
            // falls on the page.
            z.seitenversatzx = v.x;
            z.seitenversatzy = v.y;
            geraetezustand.aktuellerdc = &dc.flaeche();
            (void)procallesdarstellen(plotname, true);
            ++i;
            if (i > letzte) {
                break;
            }
            // After a cancel the finished page is ended but no new one is begun.
            if (!dc.seitebeenden()) {
                seitefehler = true;
            } else if (!p.druckabbruch) {
                seitefehler = !dc.seitebeginnen();
            }
        }
        // A factor asked for the plotter must not carry over to the screen or the next job.
        z.textfaktor = 1.0;
        dc.abbruchprozedurentfernen();
        // The document is completed only after an undisturbed run; after an error or a cancel the
        // context is just released in druckende.
        if (!seitefehler && !p.druckabbruch) {
            if (dc.seitebeenden()) {
                dc.dokumentbeenden();
            } else {
                seitefehler = true;
            }
        }
        // A cancel can make page calls fail as well, so a failure counts as the printer's only if
        // the user did not cancel.
        fehlgeschlagen = seitefehler && !p.druckabbruch;
    } else {
        dc.abbruchprozedurentfernen();
        fehlgeschlagen = true;
    }
    // The view is enabled before the abort window goes, because Windows would otherwise activate
    // another program's window.
    ansichtfreigeben(true);
    abbruchfensterweg();
    geraetezustand.systemdialogoffen = false;
    druckende(welchegraphik);
    // Told last, when the screen is the device again and the view accepts input.
    if (fehlgeschlagen) {
        druckfehlermelden();
    }
}
