/*
 * Shows values of the loaded data in small dialogs and handles the mouse in the single-value mode.
 * The explanation box computes the fields needed, einzelwertemodus switches the mode on, and from
 * then on einzelwertklick turns pixels into world coordinates for the status bar. A left click
 * passes these on to the search for the nearest node, whose values are shown. The two info boxes
 * at the end stand apart from this path.
 */
#include "results/einzelwerte.h"

#include <cmath>
#include <string>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/zahltext.h"
#include "base/zielwahl.h"
#include "graphics/plot.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"

bool einzelwerteerklaeren() {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Einzelwerte", 0);
    dia.textzeilen(0, 0, 20,
                   "Einzelwerte erhalten Sie durch das Positionieren|"
                   "der Maus in der Nähe eines Knotens und durch|"
                   "Drücken der LINKEN Maustaste .|"
                   "Es werden die Einzelwerte des Knotens ausgegeben,|"
                   "der beim Drücken der Maustaste die kürzeste|"
                   "Entfernung zur Mauszeigerspitze aufweist.|",
                   0);
    const int ok = dia.okabbruchzeile(140, 0, "&OK      ", 150, "&Abbruch ");
    // Leaves before anything is computed, so cancelling costs no time and changes no fields.
    if (dia.doit(false) != ok) {
        return false;
    }
    auto& d = ergebnisdaten;
    wassergehalteberechnen();
    if (d.stroemungsdaten && d.bodenausschluss == schalterja) {
        knotenwerteberechnen(true);
    }
    return true;
}

bool einzelwertemodus(reinzelwerte& e) {
    e.einzelwertpositionx = -1;
    e.einzelwertpositiony = -1;
    // einzelwertklick answers only while this mode is set.
    ergebnisdaten.darstellungsmodus = tdarstellung::einzelwertabfrage;
    return true;
}

bool einzelwertklick(reinzelwerte& e, int tasten, int x, int y) {
    if (ergebnisdaten.darstellungsmodus != tdarstellung::einzelwertabfrage) {
        return false;
    }
    // The plotting layer on the plan, so that the cursor maps as drawn;
    // nothing is drawn meanwhile.
    {
        // The object lives just for this block, so the target without a surface covers the plan
        // set-up alone.
        tzielwahl ohneflaeche(nullptr);
        planzeichnungsinit(false);
    }
    const auto& z = geraetezustand;
    // Must follow the plan set-up above, as the scale is read from abbildung. The scroll offset is
    // passed along so that the pixel counts within the scrolled picture.
    const double wx = pixelzuweltx(x, z.rollversatz.x, abbildung.einheitenjepixelzoom);
    const double wy = pixelzuwelty(y, z.rollversatz.y, abbildung.einheitenjepixelzoom);
    // The status text is rewritten only when the pixel changes, so repeated messages at one spot,
    // a click among them, leave it alone.
    if (x != e.einzelwertpositionx || y != e.einzelwertpositiony) {
        ergebnisumgebung->statustext(2, " x = " + zahltext(wx, 10, 2) + "  y = " + zahltext(wy, 10, 2) + "   ");
        e.einzelwertpositionx = x;
        e.einzelwertpositiony = y;
    }
    // Tests the lowest bit: the left button (1) passes, a move (0) and the right button (2) do
    // not.
    if ((tasten & 1) != 0) {
        transporteinzelwertzeigen(wx, wy);
    }
    return true;
}

// Scans all nodes, numbered from 1, and takes the square root only for those that pass a cheap box
// test.
std::int32_t naechsterknoten(double px, double py) {
    const auto& d = ergebnisdaten;
    double beste = 1e30;
    std::int32_t knoten = 0;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double dx = std::abs(d.knotenx[i] - px);
        const double dy = std::abs(d.knoteny[i] - py);
        // Only a node inside the square of the best distance can be nearer.
        if (dx < beste && dy < beste) {
            const double r = std::sqrt(dx * dx + dy * dy);
            // The strict comparison keeps the lower node number among equal distances.
            if (r < beste) {
                beste = r;
                knoten = k;
            }
        }
    }
    return knoten;
}

// Shows the stored values of the nearest node, not values interpolated at the clicked point.
void transporteinzelwertzeigen(double px, double py) {
    const auto& d = ergebnisdaten;
    const std::int32_t k = naechsterknoten(px, py);
    // Without nodes there is nothing to show, and no dialog opens.
    if (k == 0) {
        return;
    }
    const auto i = static_cast<std::size_t>(k);
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Einzelwerte", 0);
    dia.add(0, 0,
            uebersetzedialog(" Werte am Knoten ") + ganzzahltext(k, 1) + uebersetzedialog("   Zeit = ") +
                zeitstr(d.aktuellezeit),
            dialogart::text, 1);
    dia.add(0, 20, " x = " + zahltext(d.knotenx[i], 10, 3), dialogart::text, 1);
    dia.add(0, 40, " y = " + zahltext(d.knoteny[i], 10, 3), dialogart::text, 1);
    const bool waerme = d.waermedaten == schalterja;
    // For transport data the array potential holds the temperature or the concentration;
    // waermedaten decides which word goes with it.
    dia.add(0, 60, uebersetzedialog(waerme ? " Temperatur = " : " Konzentration = ") + zahltext(d.potential[i], 14, 4),
            dialogart::text, 1);
    dia.add(0, 100, "&OK      ", dialogart::ok, 0);
    (void)dia.doit(false);
}

void transportsysteminfo() {
    const auto& d = ergebnisdaten;
    // The title takes the same switch as the node box, so both name the data alike.
    const std::string art = d.waermedaten == schalterja ? "Wärmetransport|System" : "Schadstofftransport|System";
    ergebnisumgebung->meldung("Info",
                              art + "|mit " + ganzzahltext(d.kel, 1) + " Dreieckselementen und " +
                                  ganzzahltext(d.kkn, 1) + " Knoten |" + " Zeit = " + zeitstr(d.aktuellezeit) + "|",
                              "OK    |");
}

void maximalgroesseninfo() {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Maximal", 0);
    dia.add(0, 0, "Folgende Maximalgrößen sind fest eingestellt:", dialogart::text, 0);
    // The words are translated before the number is joined on, since the finished text varies with
    // the number. The limits come from the constants themselves, so the box follows a change of
    // them.
    dia.add(0, 30, uebersetzedialog("Anzahl Elemente = ") + ganzzahltext(maxelemente, 1), dialogart::text, 1);
    dia.add(0, 50, uebersetzedialog("Anzahl Knoten = ") + ganzzahltext(maxknoten, 1), dialogart::text, 1);
    dia.add(0, 70, uebersetzedialog("Anzahl Höhenlinien = ") + ganzzahltext(maxisowerte, 1), dialogart::text, 1);
    dia.add(0, 110, "&OK        ", dialogart::ok, 0);
    (void)dia.doit(false);
}
