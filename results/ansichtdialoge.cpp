/*
 * Runs the dialogs that choose which isolines are drawn and how large the picture is, and handles
 * the mouse wheel. The dialogs share hauptdialog: each one initialises it, adds its controls, runs
 * doit and then reads the controls back. The choices go into global state such as ansicht,
 * ergebnisdaten and titelangaben, and false tells the caller that nothing is to be shown. The two
 * layer dialogs end in schichtvorgaben, which computes the node values, whereas differenzisolinien
 * prepares the plot and requests the redraw itself.
 */
#include "results/ansichtdialoge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zielwahl.h"
#include "base/zuletzt.h"
#include "graphics/plot.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/netzsicht.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

// Keeps the view settings between calls, so that a dialog opens with the choices made last.
ransicht ansicht;

namespace {

void neuzeichnen() {
    ergebnisumgebung->neuzeichnen();
}

std::string uebersetzt(std::string_view text) {
    return std::string(text);                  // the builder and the message box translate
}

// Layer values per node and their isoline defaults.
void schichtvorgaben(int art) {
    // art selects the quantity: 1 UKGwl, 2 OKGwl, 3 OKDs, 4 OKGwl minus UKGwl, anything else OKDs
    // minus OKGwl. With two nodes or fewer it returns at once and the previous values and limits
    // stay.
    auto& d = ergebnisdaten;
    if (d.kkn <= 2) {
        return;
    }
    // The limits start the wrong way round so that the first node replaces both.
    double mn = 1e20, mx = -1e20;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        // Nodes count from 1 to kkn, and the arrays are indexed with that same number. With OKGwl
        // 12.5 and UKGwl 4.0, art 4 stores 8.5.
        const auto i = static_cast<std::size_t>(k);
        double w = 0;
        switch (art) {
        case 1: w = d.ukgwl[i]; break;
        case 2: w = d.okgwl[i]; break;
        case 3: w = d.okds[i]; break;
        case 4: w = d.okgwl[i] - d.ukgwl[i]; break;
        default: w = d.okds[i] - d.okgwl[i]; break;
        }
        d.schichtwert[i] = w;
        mn = std::min(mn, w);
        mx = std::max(mx, w);
    }
    tkrig::getisoaminmaxbstd(mn, mx, ansicht.schichtabstand);
    ansicht.schichtmin = mn;
    ansicht.schichtmax = mx;
}

}  // namespace

bool isolinienartdialog() {
    auto& d = ergebnisdaten;
    // Where there is no choice, true lets the caller go on with the type already set.
    if (!ansicht.isoartwaehlbar) {
        return true;
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Art der Isolinien", 0);
    // A stored value outside 1 to 3 is pulled into range, so that one button is always
    // preselected: 0 selects Potentiale.
    const int groesse = std::clamp(d.isoliniengroesse, 1, 3);
    const int p = dia.add(8, 0, "Potentiale", tdiazuvo::setze56(groesse == 1), 0);
    const int g = dia.add(8, 26, "Geschwindigkeiten", tdiazuvo::setze56(groesse == 2), 0);
    const int r = dia.add(8, 52, "Gradienten", tdiazuvo::setze56(groesse == 3), 0);
    dia.nureiner(1, 1, p, r);
    const int ok = dia.okabbruchzeile(90, 0, "&OK      ", 130, "&Abbruch ");
    if (dia.doit(false) != ok) {
        return false;
    }
    // Only two buttons are asked; Potentiale is what remains when neither is set.
    d.isoliniengroesse = dia.getbool(g) ? 2 : (dia.getbool(r) ? 3 : 1);
    return true;
}

bool schichtgrenzenisolinien() {
    const auto& d = ergebnisdaten;
    const bool mitds = d.systemart == 0 || d.systemart == 4;
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Isolinien von Schichtgrenzen", 0);
    dia.add(0, 0, "Isolinien von Schichtgrenzen", dialogart::text, 0);
    // The OKDs button exists for system types 0 and 4 only. Otherwise ds is -1, which no accepted
    // button can equal because results of 0 or less are refused below.
    const int ds = mitds ? dia.add(0, 30, "OKDs          ", dialogart::knopf, 0) : -1;
    const int ok = dia.add(130, 30, "OKGwl         ", dialogart::ok, 0);
    const int uk = dia.add(260, 30, "UKGwl         ", dialogart::knopf, 0);
    const int abbruch = dia.add(390, 30, "&Abbruch       ", dialogart::abbruch, 0);
    // 3D takes precedence over colour, so at most one of the two flags is true and "normal" is
    // preselected when both are false.
    const bool drei = ansicht.schicht3d == 5, farbe = !drei && ansicht.schichtfarbig == schalterja;
    const int normal = dia.add(8, 70, "&normal   ", tdiazuvo::setze56(!drei && !farbe), 0);
    const int farbig = dia.add(130, 70, "&farbig   ", tdiazuvo::setze56(farbe), 0);
    const int dreid = dia.add(260, 70, "&3D   ", tdiazuvo::setze56(drei), 0);
    dia.nureiner(1, 1, normal, dreid);
    const int knopf = dia.doit(false);
    // Nothing has been written up to here, so cancelling keeps the previous settings and title.
    if (knopf == abbruch || knopf <= 0 || (knopf != ds && knopf != ok && knopf != uk)) {
        return false;
    }
    ansicht.schichtfarbig = dia.getbool56(farbig);
    ansicht.schicht3d = dia.getbool56(dreid);
    // The button pressed sets the title name and the art number together; they must stay in step,
    // or the title would name another layer than the one drawn. The starting value 2 belongs to
    // OKGwl.
    int art = 2;
    if (knopf == uk) {
        titelangaben.schichtname = "UKGwl";
        art = 1;
    } else if (knopf == ds) {
        titelangaben.schichtname = "OKDs";
        art = 3;
    } else {
        titelangaben.schichtname = "OKGwl";
    }
    schichtvorgaben(art);
    return true;
}

bool schichtdickeisolinie() {
    const auto& d = ergebnisdaten;
    const bool mitds = d.systemart == 0 || d.systemart == 4;
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Schichtdicke als Isolinie", 0);
    const int gwl = dia.add(0, 0, "&OKGwl - UKGwl      ", dialogart::ok, 0);
    const int ds = mitds ? dia.add(180, 0, "OK&Ds  - OKGwl      ", dialogart::knopf, 0) : -1;
    const int abbruch = dia.add(360, 0, "&Abbruch            ", dialogart::abbruch, 0);
    const int farbig = dia.add(8, 40, "&farbig   ", tdiazuvo::setze56(ansicht.schichtfarbig == schalterja), 0);
    const int knopf = dia.doit(false);
    // When the second button was not offered, ds is -1 and the test for 0 or less has already
    // caught that value.
    if (knopf == abbruch || knopf <= 0 || (knopf != gwl && knopf != ds)) {
        return false;
    }
    ansicht.schichtfarbig = dia.getbool56(farbig);
    // 5 and 4 are the two thickness cases of schichtvorgaben; the title names the same
    // subtraction.
    if (knopf == ds) {
        titelangaben.schichtname = "OKDs - OKGwl";
        schichtvorgaben(5);
    } else {
        titelangaben.schichtname = "OKGwl - UKGwl";
        schichtvorgaben(4);
    }
    return true;
}

bool differenzisolinien(tkrig& plot) {
    auto& d = ergebnisdaten;
    // The limits over all times are needed below. If they are not known yet, the user is asked
    // first, and answer 2, the second button, leaves before anything is read.
    if (allezeiten.differenzenbekannt == schalternein) {
        const std::string zeilen = uebersetzt("Datei muss komplett neu eingelesen werden!|") +
                                   uebersetzt("Soll das jetzt geschehen ?|");
        if (ergebnisumgebung->meldung("Bestätigen", zeilen, uebersetzt("   ja   | Abbruch |")) == 2) {
            return false;
        }
        (void)maximalwerteallerzeiten(false, true);
        (void)zeitschritteinlesen(false, false);
    }
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Differenzisolinien", 0);
    dia.add(0, 0, uebersetzedialog("Differenzisolinien zu den Potentialen der Zeit: ") + zeitstr(0), dialogart::text,
            1);
    const int farbig = dia.add(8, 30, "&farbig", tdiazuvo::setze56(ansicht.differenzfarbig == schalterja), 0);
    const int ok = dia.okabbruchzeile(70, 0, "&OK       ", 130, "&Abbruch  ");
    if (dia.doit(false) != ok) {
        return false;
    }
    ansicht.differenzfarbig = dia.getbool56(farbig);
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Positive values mean a potential above the start: 31.2 against 30.0 gives 1.2.
        d.potentialdifferenz[i] = d.potential[i] - d.potentialstart[i];
    }
    // The proposal works on local copies, so the limits in allezeiten stay as they are for the
    // colour branch and for later calls.
    double mn = allezeiten.differenzmin, mx = allezeiten.differenzmax, abst = 1;
    isolinienvorgaben(mn, mx, abst);
    const rnetzsicht netz = netzsicht(d);
    if (ansicht.differenzfarbig == schalterja) {
        // Colouring uses the unmodified limits from allezeiten, not mn and mx as left by
        // isolinienvorgaben.
        plot.hminfarb = allezeiten.differenzmin;
        plot.hmaxfarb = allezeiten.differenzmax;
        if (!plot.initflaechenfarben(0, "Differenzisolinien", netz, d.potentialdifferenz.data(), "Differenzisolinien",
                                     laengeneinheitstr(true), plot.farbbalken_text_eintragen)) {
            return false;
        }
        // Set only after the plot was initialised, and before the redraw is requested; a failure
        // returns above with the old display mode intact.
        d.darstellungsmodus = tdarstellung::differenzfarbe;
        neuzeichnen();
        return true;
    }
    auto& e = ansicht.differenzeinstellungen;
    e.imagbrun = plan.schriftgroesserest;
    if (!plot.initsmoothisolinie(0, false, e, netz, d.potentialdifferenz.data(), ansicht.differenzmax,
                                 ansicht.differenzmin, ansicht.differenzabstand, 1.0, 1.0, mn, mx, abst,
                                 "Differenzisolinien")) {
        return false;
    }
    // The accepted limits and spacing are kept only on success, and are handed to
    // initsmoothisolinie again at the next call.
    ansicht.differenzmin = mn;
    ansicht.differenzmax = mx;
    ansicht.differenzabstand = abst;
    d.darstellungsmodus = tdarstellung::differenzisolinien;
    neuzeichnen();
    return true;
}

bool zoomdialog() {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Zoom", 0);
    const int feld =
        dia.feldzeile(0, 200, 0, "aktuellen Bildzoom von", zahltext(ansicht.bildzoom, 7, 3), dialogart::zahlfeld);
    // The default button: Enter takes the value typed.
    const int nehmen = dia.add(300, 0, "nehmen", dialogart::ok, 0);
    // The same strings serve as button captions and as values, parsed further down, so a caption
    // cannot differ from the zoom it sets.
    constexpr const char* vorgaben[] = {"0.4", "0.6", "0.8", "1.0", "1.5", "2.5", "4.0", "8.0"};
    int knoepfe[8] = {};
    for (int i = 0; i < 8; ++i) {
        knoepfe[i] = dia.add(60 * i, 40, vorgaben[i], dialogart::knopf, 1);
    }
    const int abbruch = dia.add(0, 80, "&Abbruch   ", dialogart::abbruch, 0);
    const int knopf = dia.doit(false);
    if (knopf == abbruch || knopf <= 0) {
        return false;
    }
    // Starts from the current zoom, so the value is defined even if getdoub leaves it alone.
    double wert = ansicht.bildzoom;
    dia.getdoub(feld, wert);
    // Both limits are allowed. Written as a negated range, the test also refuses a NaN, for which
    // every comparison is false.
    if (!(wert >= 0.4 && wert <= 16.0)) {
        ergebnisumgebung->meldung("Fehler", "Zoomfaktor < 0.4 bzw. > 16.0 !|", " OK |");
        return false;
    }
    // A negative number marks "no value yet"; if neither the OK button nor a preset supplies one,
    // the function leaves without changing the zoom.
    double neu = -1;
    if (knopf == nehmen) {
        neu = wert;
    }
    for (int i = 0; i < 8; ++i) {
        if (knopf == knoepfe[i]) {
            (void)textzuzahl(vorgaben[i], neu, true);
        }
    }
    if (neu < 0) {
        return false;
    }
    ansicht.bildzoom = neu;
    auto& z = geraetezustand;
    // A larger zoom means fewer units per pixel: 10 units at zoom 2.5 become 4. The division
    // starts from the unzoomed scale, so repeated changes do not add up.
    abbildung.einheitenjepixelzoom = abbildung.einheitenjepixel / ansicht.bildzoom;
    // The offsets belong to the old scale and go back to zero. No redraw is requested here; that
    // is left to the caller.
    z.rollversatz = {0, 0};
    z.ansichtversatz = {0, 0};
    z.rollposition = {0, 0};
    return true;
}

bool mausrad(int delta, int x, int y) {
    const bool strg = strggedrueckt(), umschalt = shiftgedrueckt();
    // Without Ctrl or Shift the wheel scrolls; a delta of 0 counts as downwards.
    if (!strg && !umschalt) {
        ergebnisumgebung->rollen(delta > 0);
        return true;
    }
    const double s = delta > 0 ? 1.0 : -1.0;
    auto& p = plan;
    // The edges of the plan are the default. mausradfenster receives f and may point it at another
    // window, so the references below are bound only after that call and the rest works for either
    // case.
    rfensterbezug f{&p.xm1, &p.xm2, &p.ym1, &p.ym2};
    const bool istplan = !ergebnisumgebung->mausradfenster(f);
    double& l = *f.links;
    double& r = *f.rechts;
    double& u = *f.unten;
    double& o = *f.oben;
    if (strg && umschalt) {
        // Moves both edges by 5 percent of the width, which keeps the scale: 0 to 200 becomes 10
        // to 210.
        const double dx = s * 0.05 * (r - l);
        l += dx;
        r += dx;
    } else if (umschalt) {
        const double dy = s * 0.05 * (o - u);
        u += dy;
        o += dy;
    } else {
        if (istplan) {
            // The plotting layer on the plan, so that the cursor maps as drawn;
            // nothing is drawn meanwhile.
            {
                tzielwahl ohneflaeche(nullptr);
                planzeichnungsinit(false);
            }
            ergebnisumgebung->zeichnunggroessevorher(r - l, o - u);
        }
        const auto& z = geraetezustand;
        // The cursor's world position depends on the current mapping, so for the plan it must be
        // computed after the initialisation above.
        const double ux = pixelzuweltx(x, z.rollversatz.x, abbildung.einheitenjepixelzoom);
        const double uy = pixelzuwelty(y, z.rollversatz.y, abbildung.einheitenjepixelzoom);
        // The two factors are reciprocal, so one notch in and one notch out restore the window
        // apart from rounding.
        const double fak = delta > 0 ? 0.9 : 1 / 0.9;
        // Each edge's distance to the cursor is scaled, so the point under the cursor stays put.
        // With edges 0 and 100, the cursor at 25 and factor 0.9, the new edges are 2.5 and 92.5,
        // and 25 still lies a quarter of the way across.
        l = ux - (ux - l) * fak;
        r = ux + (r - ux) * fak;
        u = uy - (uy - u) * fak;
        o = uy + (o - uy) * fak;
        if (istplan) {
            // Counterpart of the call made before the change; it gets the new width and height, so
            // it has to follow the four assignments.
            ergebnisumgebung->zeichnunggroessenachher(r - l, o - u, true);
        }
    }
    neuzeichnen();
    return true;
}
