/*
 * Draws velocity or gradient arrows on the plan: vectors are read from the result fields, turned
 * into gradients by soil when asked, scaled, filtered and handed to a tpfeilziel.
 * pfeilmaximaberechnen has to come first, as it derives the node fields and stores the maxima of
 * the step. From these massstaebe makes the scales at the end of pfeildialog, and pfeileberechnen
 * then picks raster, node or element placement. pfeilezeichnen refreshes the maxima but draws with
 * the scales the dialog left. Settings, maxima and pen 4 are global state shared by dialog and
 * drawing.
 */
#include "evaluation/pfeile.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "graphics/formen.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/einheitentexte.h"
#include "results/elementsuche.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"

namespace {

// A reference to the live settings, so what is written through it, as in rasterpfeile and
// pfeildialoglesen, stays in force afterwards.
auto& aw() { return auswertungseinstellungen; }

// Corner j (0..2) of element e. The node list is 1-based with three entries per element: element 1
// has entries 1 to 3, element 2 has 4 to 6. Neither argument is checked here.
std::size_t knoten(std::int32_t e, int j) {
    return static_cast<std::size_t>(ergebnisdaten.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)]);
}

// The soil number is clamped, so a number outside 0..maxboeden reads the first or last record
// instead of indexing past the table.
const tbod& bodenvon(std::int32_t e) {
    const auto& d = ergebnisdaten;
    const std::int32_t s = d.elementboden[static_cast<std::size_t>(e)];
    return d.boeden[static_cast<std::size_t>(std::clamp(s, 0, maxboeden))];
}

// neff / kh of a soil; a soil without permeability has no gradient to show.
double gradientfaktor(double neff, double kh) { return kh != 0.0 ? neff / kh : 0.0; }

// Darcy's law backwards: velocity times neff is the flux, and divided by the permeability of its
// own axis it gives the gradient. With neff 0.25 and khx 0.5, a velocity of 2 gives gx = 1.
void elementgradient(std::int32_t e, double& gx, double& gy) {
    const auto& d = ergebnisdaten;
    const tbod& b = bodenvon(e);
    gx = d.elementvx[static_cast<std::size_t>(e)] * gradientfaktor(b.neff, b.khx);
    gy = d.elementvy[static_cast<std::size_t>(e)] * gradientfaktor(b.neff, b.khy);
}

// Compares the element's raw soil number, not the clamped one of bodenvon. With the switch off no
// element is excluded, whatever number is set.
bool ausgeschlossen(std::int32_t e) {
    const auto& d = ergebnisdaten;
    return d.bodenausschluss == schalterja && d.elementboden[static_cast<std::size_t>(e)] == d.ausgeschlossenerboden;
}

// Kinds of a vertical plane with a seepage surface: arrows where the
// pressure head is negative are left out unless asked for.
bool ungesaettigtpruefen() {
    const auto& d = ergebnisdaten;
    const bool vertikal = d.systemart == 2 || d.systemart == 3 || d.systemart == 6 || d.systemart == 7;
    return vertikal && d.sicker == 1 && aw().pfeileungesaettigt == schalternein;
}

// Potential minus elevation is the pressure head at node k: potential 4.5 at y = 5 gives -0.5,
// unsaturated. A head of exactly 0 still counts as saturated.
bool ungesaettigt(std::size_t k) {
    const auto& d = ergebnisdaten;
    return d.potential[k] - d.knoteny[k] < 0;
}

// The plane through the nodal values of element e at (x, y).
bool ebenenwert(std::int32_t e, int art, int komponente, double x, double y, double& wert);

// The scaled arrow of a value vector; false when the limit leaves it out.
bool pfeilvektor(double wx, double wy, double massstab, double& ax, double& ay) {
    // With equal lengths the scale is ignored and the vector is brought to maxpfeillaenge: (3, 4)
    // at length 10 becomes (6, 8). A zero vector has no direction and stays zero, which also
    // avoids the division by 0.
    const auto& a = aw();
    if (a.pfeilegleichlang == schalterja) {
        const double b = std::hypot(wx, wy);
        ax = b != 0.0 ? wx * a.maxpfeillaenge / b : 0.0;
        ay = b != 0.0 ? wy * a.maxpfeillaenge / b : 0.0;
    } else {
        ax = wx * massstab;
        ay = wy * massstab;
    }
    // The limit is compared with the length as drawn, not with the velocity. An arrow exactly as
    // long as the limit is kept.
    return !(a.pfeilenurkurz == schalterja && std::hypot(ax, ay) > a.pfeilgrenzlaenge);
}

// min and max allow the window's corners to be given in either order. A point on the border counts
// as outside, and just the arrow's centre is tested, so the ends of an arrow may reach beyond the
// window.
bool imweltfenster(double x, double y) {
    const auto& p = plan;
    return std::min(p.xm1, p.xm2) < x && x < std::max(p.xm1, p.xm2) && std::min(p.ym1, p.ym2) < y &&
           y < std::max(p.ym1, p.ym2);
}

// Spacing of the raster over an extent: no fewer than 11, no more than 100 points.
double rasterabstand(double abstand, double ausdehnung) {
    // Over an extent of 100 a spacing of 20 is cut to about 9.9, which puts 11 points at 0 to 99.
    if (ausdehnung / 10.1 < abstand) {
        abstand = ausdehnung / 10.1;
    }
    // Over an extent of 100 a spacing of 0.5 is raised to about 1.009, which makes 100 points. A
    // spacing of 0 over a positive extent divides to infinity and is raised as well; a negative
    // one passes unchanged and is left to the caller's check.
    if (ausdehnung / abstand > 99.1) {
        abstand = ausdehnung / 99.1;
    }
    return abstand;
}

// One arrow per raster point that lies in an element. The spacings adjusted to the mesh are
// written back into the settings, so the next dialog shows the values really used.
void rasterpfeile(tpfeilziel& z, bool gradient, double massstab) {
    auto& a = aw();
    const auto& d = ergebnisdaten;
    // The raster begins and ends slightly inside the mesh's bounding box, so its first and last
    // points do not fall exactly on the outer edges.
    const double xmin = d.knotenxmin + 0.0001, xmax = d.knotenxmax - 0.0001;
    const double ymin = d.knotenymin + 0.0001, ymax = d.knotenymax - 0.0001;
    a.pfeilrasterx = rasterabstand(a.pfeilrasterx, xmax - xmin);
    a.pfeilrastery = rasterabstand(a.pfeilrastery, ymax - ymin);
    // A mesh without extent, or a spacing that is no number, gives no raster.
    if (!(a.pfeilrasterx > 0) || !(a.pfeilrastery > 0)) {
        return;
    }
    // The search structure is built once ahead of the loops and then serves every raster point.
    telementsuche suche;
    suche.aufbauen();
    const bool pruefen = ungesaettigtpruefen();
    const int art = gradient ? 2 : 1;
    for (double x = xmin; x < xmax; x += a.pfeilrasterx) {
        if (z.abbrechen()) {
            return;
        }
        for (double y = ymin; y < ymax; y += a.pfeilrastery) {
            double wx = 0, wy = 0;
            std::int32_t e = 0;
            // Both components from the one element that holds the point.
            if (!rasterwertinterpolieren(suche, art, 1, wx, e, x, y) || !ebenenwert(e, art, 2, x, y, wy)) {
                continue;
            }
            double ax = 0, ay = 0;
            if (!pfeilvektor(wx, wy, massstab, ax, ay)) {
                continue;
            }
            // One corner with negative pressure head is enough to drop the arrow, even if the
            // point itself lies in the saturated part of the element.
            if (pruefen && (ungesaettigt(knoten(e, 0)) || ungesaettigt(knoten(e, 1)) || ungesaettigt(knoten(e, 2)))) {
                continue;
            }
            if (imweltfenster(x, y)) {
                z.pfeil(x, y, ax, ay);
            }
        }
    }
}

// Reads the node fields that pfeilmaximaberechnen has derived, so that has to run first. Nodes are
// numbered from 1 to kkn.
void knotenpfeile(tpfeilziel& z, bool gradient, double massstab) {
    const auto& d = ergebnisdaten;
    const bool pruefen = ungesaettigtpruefen();
    for (std::int32_t i = 1; i <= d.kkn; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double wx = gradient ? d.knotengradx[k] : d.knotenvx[k];
        const double wy = gradient ? d.knotengrady[k] : d.knotenvy[k];
        double ax = 0, ay = 0;
        if (!pfeilvektor(wx, wy, massstab, ax, ay) || (pruefen && ungesaettigt(k))) {
            continue;
        }
        if (imweltfenster(d.knotenx[k], d.knoteny[k])) {
            z.pfeil(d.knotenx[k], d.knoteny[k], ax, ay);
        }
    }
}

// Uses the element's own constant vector, without interpolation; elements of the excluded soil and
// those with an unsaturated corner are passed over.
void elementpfeile(tpfeilziel& z, bool gradient, double massstab) {
    const auto& d = ergebnisdaten;
    const bool pruefen = ungesaettigtpruefen();
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        if (ausgeschlossen(e)) {
            continue;
        }
        double wx = d.elementvx[static_cast<std::size_t>(e)], wy = d.elementvy[static_cast<std::size_t>(e)];
        if (gradient) {
            elementgradient(e, wx, wy);
        }
        double ax = 0, ay = 0;
        const std::size_t k0 = knoten(e, 0), k1 = knoten(e, 1), k2 = knoten(e, 2);
        if (!pfeilvektor(wx, wy, massstab, ax, ay) ||
            (pruefen && (ungesaettigt(k0) || ungesaettigt(k1) || ungesaettigt(k2)))) {
            continue;
        }
        // The centroid is the mean of the corners: (0, 0), (3, 0) and (0, 3) give (1, 1).
        const double px = (d.knotenx[k0] + d.knotenx[k1] + d.knotenx[k2]) / 3;
        const double py = (d.knoteny[k0] + d.knoteny[k1] + d.knoteny[k2]) / 3;
        z.pfeil(px, py, ax, ay);
    }
}

// The settings the dialog may change, for its Abbruch.
struct rpfeilstand {
    // A full copy of the settings, so later writes through aw() leave it untouched.
    rauswertungseinstellungen a;
    bool gradienten = false;
    std::int32_t allezeitenzustand = 0;
    std::int32_t bodenfarben = 6, bodenausschluss = schalternein, ausgeschlossenerboden = 1;
    // Pen 4 stands at index 3, as the pen table counts from 0.
    rstifttype_ext stift4;

    // The braces fill the members in the order of their declaration, so a new member needs its
    // value at the same place here and a line in zurueck; otherwise Abbruch would not bring it
    // back.
    static rpfeilstand jetzt() {
        const auto& d = ergebnisdaten;
        return {aw(),
                titelangaben.pfeilegradienten,
                allezeiten.allezeitenzustand,
                auswertungsumgebung->bodenfarbenhinterlegen(),
                d.bodenausschluss,
                d.ausgeschlossenerboden,
                stiftzustand.stifttabelle[3]};
    }
    void zurueck() const {
        auto& d = ergebnisdaten;
        aw() = a;
        titelangaben.pfeilegradienten = gradienten;
        allezeiten.allezeitenzustand = allezeitenzustand;
        auswertungsumgebung->setzebodenfarbenhinterlegen(bodenfarben);
        d.bodenausschluss = bodenausschluss;
        d.ausgeschlossenerboden = ausgeschlossenerboden;
        stiftzustand.stifttabelle[3] = stift4;
    }
};

// The item numbers dia.add returned. 0 marks an item that was not added, which pfeildialoglesen
// checks for the optional ones before it reads them.
struct rpfeilitems {
    int alle = 0, aktuell = 0, laenge = 0, gradienten = 0, knoten = 0, spitzen = 0, farbe = 0;
    int kurz = 0, grenze = 0, ungesaettigt = 0, gleich = 0, raster = 0, rx = 0, ry = 0;
    int bodenfarben = 0, ausschluss = 0, bodennr = 0, ok = 0;
};

// Fills hauptdialog from the current settings from top to bottom, with y as the running row.
// pfeildialog calls it anew in every round, so changed maxima and colours show up.
rpfeilitems pfeildialogbauen(bool bodenfarbenangebot) {
    const auto& a = aw();
    const auto& d = ergebnisdaten;
    const auto& z = allezeiten;
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, "Geschwindigkeiten + Gradienten", 0);
    rpfeilitems i;
    int y = 0;
    dia.add(8, y, "Maximale Sickergeschwindigkeit / Gradient beträgt:", dialogart::text, 0);
    y += 26;
    // Bit 1 of the state says that the maxima over all times are known, bit 4 that they are to be
    // used: 5 means known and in use, 1 known but the current step is taken.
    const bool bestimmt = (z.allezeitenzustand & 1) != 0;
    const bool nutzen = (z.allezeitenzustand & 4) != 0;
    if (!bestimmt) {
        const int t = dia.add(16, y, "    für alle Zeiten: nicht bestimmt", dialogart::text, 0);
        dia.setzeaktiv(t, false);
    } else {
        i.alle = dia.add(16, y,
                         "    für a&lle Zeiten: " + zahltext(z.geschwindigkeitmax, 12, 0) + " / " +
                             zahltext(z.gradientmax, 12, 0) + " nehmen",
                         tdiazuvo::setze56(nutzen), 0);
    }
    y += 26;
    i.aktuell = dia.add(16, y,
                        "    für die a&ktuelle Zeit: " + zahltext(allezeiten.aktuell.geschwindigkeit, 12, 0) + " / " +
                            zahltext(allezeiten.aktuell.gradient, 12, 0) + " nehmen ",
                        tdiazuvo::setze56(!(bestimmt && nutzen)), 0);
    // The two lines exclude each other; without known maxima for all times there is just the one,
    // and nothing to couple.
    if (i.alle > 0) {
        dia.nureiner(1, 1, i.alle, i.aktuell);
    }
    y += 36;
    dia.add(8, y, "Länge des maximalen", dialogart::text, 0);
    y += 20;
    i.laenge = dia.feldzeile(8, 240, y, "Strömungspfeils:", zahltext(a.maxpfeillaenge, 10, 3), dialogart::zahlfeld);
    y += 32;
    i.gradienten =
        dia.add(8, y, "Gradienten anstatt Geschwindigkeiten", tdiazuvo::setze56(titelangaben.pfeilegradienten), 0);
    y += 26;
    i.knoten =
        dia.add(8, y, "Geschwindigkeitspfeile an den Knoten", tdiazuvo::setze56(a.pfeileanknoten == schalterja), 0);
    y += 26;
    i.spitzen = dia.add(8, y, "Pfeilspitzen farbig", tdiazuvo::setze56(a.pfeilespitzenfarbig == schalterja), 0);
    const rstifttype_ext& s = stiftzustand.stifttabelle[3];
    i.farbe = dia.addfarbbutton(240, y, "Pfeil&farbe ", dialogart::knopf, "DDD", s.r, s.g, s.b, 0);
    y += 32;
    i.kurz =
        dia.add(8, y, "Geschwindigkeit darstellen, wenn Länge < ", tdiazuvo::setze56(a.pfeilenurkurz == schalterja), 0);
    i.grenze = dia.add(380, y, zahltext(a.pfeilgrenzlaenge, 10, 3), dialogart::zahlfeld, 1);
    dia.setzeswapaktiv(i.grenze, i.kurz, a.pfeilenurkurz == schalterja);
    y += 26;
    // The same four system kinds as in ungesaettigtpruefen. For the others the item number stays 0
    // and the setting keeps its value.
    if (d.systemart == 2 || d.systemart == 3 || d.systemart == 6 || d.systemart == 7) {
        i.ungesaettigt =
            dia.add(8, y, "Pfeile in ungesättigter Zone", tdiazuvo::setze56(a.pfeileungesaettigt == schalterja), 0);
        y += 26;
    }
    i.gleich = dia.add(8, y, "Alle gleiche Länge", tdiazuvo::setze56(a.pfeilegleichlang == schalterja), 0);
    y += 50;
    const trahmenmarke raster = dia.umrahmungab();
    i.raster = dia.add(16, y, "im Raster darstellen", tdiazuvo::setze56(a.pfeileimraster == schalterja), 0);
    y += 26;
    const int tx = dia.add(16, y, "Raster x [m]", dialogart::text, 0);
    i.rx = dia.add(240, y, zahltext(a.pfeilrasterx, 11, 3), dialogart::zahlfeld, 1);
    y += 26;
    const int ty = dia.add(16, y, "Raster y [m]", dialogart::text, 0);
    i.ry = dia.add(240, y, zahltext(a.pfeilrastery, 11, 3), dialogart::zahlfeld, 1);
    for (int n : {tx, i.rx, ty, i.ry}) {
        dia.setzeswapaktiv(n, i.raster, a.pfeileimraster == schalterja);
    }
    y += 36;
    dia.addumrahmung(raster, "Raster", 0);
    y += 10;
    if (bodenfarbenangebot) {
        i.bodenfarben = dia.add(8, y, "Bodenfarben hinterlegen",
                                tdiazuvo::setze56(auswertungsumgebung->bodenfarbenhinterlegen() == schalterja), 0);
        y += 26;
    }
    i.ausschluss = dia.add(8, y, "Für Boden-Nr. nicht anwenden", tdiazuvo::setze56(d.bodenausschluss == schalterja), 0);
    y += 26;
    const int tb = dia.add(16, y, "Boden-Nr:", dialogart::text, 0);
    i.bodennr = dia.add(240, y, ganzzahltext(d.ausgeschlossenerboden, 3), dialogart::ganzzahlfeld, 1);
    dia.setzeswapaktiv(tb, i.ausschluss, d.bodenausschluss == schalterja);
    dia.setzeswapaktiv(i.bodennr, i.ausschluss, d.bodenausschluss == schalterja);
    y += 40;
    i.ok = dia.okabbruchzeile(y, 0, "&OK      ", 150, "&Abbruch ");
    return i;
}

// Reads the dialog into the settings; the pass's soil exclusion as it was read.
void pfeildialoglesen(const rpfeilitems& i) {
    auto& a = aw();
    auto& d = ergebnisdaten;
    auto& z = allezeiten;
    const tdiazuvo& dia = hauptdialog;
    // Switches bit 4 alone and leaves bit 1 as it is: state 5 with the current time chosen becomes
    // 1, state 1 with all times chosen becomes 5.
    if ((z.allezeitenzustand & 4) != 0 && dia.getbool(i.aktuell)) {
        z.allezeitenzustand &= ~4;
    } else if (i.alle > 0 && (z.allezeitenzustand & 1) != 0 && dia.getbool(i.alle)) {
        z.allezeitenzustand |= 4;
    }
    ergebnisumgebung->auswertunggeaendert();
    dia.getdoub(i.laenge, a.maxpfeillaenge);
    // Written as a negated comparison so that a value that is no number is replaced too. 0 becomes
    // 0.001, while a negative length of sufficient size is kept.
    if (!(std::fabs(a.maxpfeillaenge) >= 0.001)) {
        a.maxpfeillaenge = 0.001;
    }
    titelangaben.pfeilegradienten = dia.getbool(i.gradienten);
    a.pfeileanknoten = dia.getbool56(i.knoten);
    a.pfeilespitzenfarbig = dia.getbool56(i.spitzen);
    a.pfeilenurkurz = dia.getbool56(i.kurz);
    // The limit is taken over when its switch is on; otherwise the former value survives for the
    // next time. The raster spacings and the soil number below are handled alike.
    if (a.pfeilenurkurz == schalterja) {
        dia.getdoub(i.grenze, a.pfeilgrenzlaenge);
    }
    if (i.ungesaettigt > 0) {
        a.pfeileungesaettigt = dia.getbool56(i.ungesaettigt);
    }
    a.pfeilegleichlang = dia.getbool56(i.gleich);
    a.pfeileimraster = dia.getbool56(i.raster);
    if (a.pfeileimraster == schalterja) {
        dia.getdoub(i.rx, a.pfeilrasterx);
        dia.getdoub(i.ry, a.pfeilrastery);
        a.pruefen();
    }
    if (i.bodenfarben > 0) {
        auswertungsumgebung->setzebodenfarbenhinterlegen(dia.getbool56(i.bodenfarben));
    }
    d.bodenausschluss = dia.getbool56(i.ausschluss);
    if (d.bodenausschluss == schalterja) {
        dia.getint(i.bodennr, d.ausgeschlossenerboden);
    }
}

// A maximum of 0 or less scales by 1e-20.
double nenner(double m) { return m > 0 ? m : 1e-20; }

// Plan length per unit of velocity or gradient: with a length of 2 and a maximum of 0.5 the scale
// is 4, and the largest arrow is drawn 2 long. Both are set, so switching between the two kinds
// needs no new calculation.
void massstaebe() {
    auto& a = aw();
    a.geschwindigkeitsmassstab = a.maxpfeillaenge / nenner(maxgeschwindigkeit());
    a.gradientenmassstab = a.maxpfeillaenge / nenner(maxgradient());
}

}  // namespace

// The head takes the front half of the arrow, so its base falls on (px, py), and each corner lies
// 0.15 of the length to the side. For (10, 0) centred on (0, 0): tail (-5, 0), tip (5, 0), corners
// (0, 1.5) and (0, -1.5). A zero vector shrinks to a point.
rpfeilgeometrie pfeilgeometrie(double px, double py, double ax, double ay) {
    rpfeilgeometrie g;
    g.schwanzx = px - ax / 2;
    g.schwanzy = py - ay / 2;
    g.spitzex = px + ax / 2;
    g.spitzey = py + ay / 2;
    g.basisx = g.spitzex - 0.5 * ax;
    g.basisy = g.spitzey - 0.5 * ay;
    const double qx = 0.3 * 0.5 * -ay, qy = 0.3 * 0.5 * ax;
    g.ecke1x = g.basisx + qx;
    g.ecke1y = g.basisy + qy;
    g.ecke2x = g.basisx - qx;
    g.ecke2y = g.basisy - qy;
    return g;
}

void tplotpfeile::pfeil(double px, double py, double ax, double ay) {
    const rpfeilgeometrie g = pfeilgeometrie(px, py, ax, ay);
    if (aw().pfeilespitzenfarbig == schalterja) {
        // One buffer for every call: the points are many and the buffer large.
        static const auto puffer = std::make_unique<tfillpoly>();
        tfillpoly& poly = *puffer;
        // The buffer keeps its contents between calls, so it is reset before the points of this
        // head go in.
        initpoly(poly);
        addpoly(poly, g.spitzex, g.spitzey);
        addpoly(poly, g.ecke1x, g.ecke1y);
        addpoly(poly, g.ecke2x, g.ecke2y);
        // The tip is added again to close the outline.
        addpoly(poly, g.spitzex, g.spitzey);
        fuellepoly(poly, 1);
        // Pen 4 is selected again after the fill, so that shaft and outline are drawn with it.
        setzestift(4);
    }
    // The shaft ends at the base of the head, then both flanks are drawn from the tip and the last
    // line closes the base.
    positn(g.schwanzx, g.schwanzy);
    join(g.basisx, g.basisy);
    positn(g.spitzex, g.spitzey);
    join(g.ecke1x, g.ecke1y);
    positn(g.spitzex, g.spitzey);
    join(g.ecke2x, g.ecke2y);
    join(g.ecke1x, g.ecke1y);
}

bool tplotpfeile::abbrechen() { return rechtemaustasteabbruch(); }

bool punktimdreieck(bool randzulassen, double x1, double y1, double x2, double y2, double x3, double y3, double x,
                    double y) {
    // Each area joins the point with one edge, and all share a sign when it lies inside. The
    // corners must run counter-clockwise, as a clockwise triangle turns the signs. In (0, 0), (1,
    // 0), (0, 1) the point (0.5, 0) makes f1 zero, so it counts with randzulassen alone.
    const double f1 = dreiecksflaeche(x, x1, x2, y, y1, y2);
    const double f2 = dreiecksflaeche(x, x2, x3, y, y2, y3);
    const double f3 = dreiecksflaeche(x, x3, x1, y, y3, y1);
    return randzulassen ? f1 >= 0 && f2 >= 0 && f3 >= 0 : f1 > 0 && f2 > 0 && f3 > 0;
}

bool elementhaelt(std::int32_t e, double x, double y) {
    const auto& d = ergebnisdaten;
    // Tested before knoten is called, which would index the node list with any number it is given.
    if (e < 1 || e > d.kel) {
        return false;
    }
    const std::size_t a = knoten(e, 0), b = knoten(e, 1), c = knoten(e, 2);
    // A point on an edge or corner shared by elements belongs to the first
    // of them; a flat element would take it and give no plane.
    if (!(dreiecksflaeche(d.knotenx[a], d.knotenx[b], d.knotenx[c], d.knoteny[a], d.knoteny[b], d.knoteny[c]) > 0)) {
        return false;
    }
    return elemententhaelt(e, x, y);
}

bool rasterwertinterpolieren(const telementsuche& suche, int art, int komponente, double& wert,
                             std::int32_t& element, double x, double y) {
    const std::int32_t e = suche.erstes(x, y, elementhaelt);
    // Element numbers start at 1, so 0 means that no element holds the point; wert and element
    // then stay as they were.
    if (e == 0) {
        return false;
    }
    // Handed out so that the caller can take the second component from the same element, as
    // rasterpfeile does with ebenenwert.
    element = e;
    return ebenenwert(e, art, komponente, x, y, wert);
}

namespace {

// Solves a*x + b*y + c = value for the three corners and evaluates the plane at (x, y). Whether
// the point lies in the element is not checked; outside it the plane is simply extended.
bool ebenenwert(std::int32_t e, int art, int komponente, double x, double y, double& wert) {
    const auto& d = ergebnisdaten;
    const tbod& b = bodenvon(e);
    // Gradients are formed from the nodal velocities with the soil of this element, so a node
    // shared by two soils enters each element with that element's own factor.
    const double faktor = art == 2 ? gradientfaktor(b.neff, komponente == 1 ? b.khx : b.khy) : 1.0;
    const auto& v = komponente == 1 ? d.knotenvx : d.knotenvy;
    const tmatrix3 m = elementmatrix(e);
    const double det = determinante3(m);
    // Corners on one line determine no plane; leaving here avoids the division by 0 and keeps wert
    // unchanged.
    if (det == 0.0) {
        return false;
    }
    tvektor3 w{};
    for (int j = 0; j < 3; ++j) {
        w[static_cast<std::size_t>(j)] = v[knoten(e, j)] * faktor;
    }
    // Cramer: each coefficient is the determinant with its column replaced.
    tvektor3 abc{};
    for (std::size_t s = 0; s < 3; ++s) {
        // A fresh copy for each column, as the column replaced in the previous round must not
        // remain.
        tmatrix3 t = m;
        for (std::size_t z = 0; z < 3; ++z) {
            t[z][s] = w[z];
        }
        abc[s] = determinante3(t) / det;
    }
    // Values 1, 3 and 5 at (0, 0), (1, 0) and (0, 1) give a = 2, b = 4, c = 1, and at (0.25, 0.5)
    // the result is 3.5.
    wert = abc[0] * x + abc[1] * y + abc[2];
    return true;
}

}  // namespace

void pfeilmaximaberechnen(bool mitausschluss) {
    const auto& d = ergebnisdaten;
    knotenwerteberechnen(false);
    double v = 0, g = 0;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        if (mitausschluss && ausgeschlossen(e)) {
            continue;
        }
        const auto i = static_cast<std::size_t>(e);
        v = std::max(v, std::sqrt(d.elementvx[i] * d.elementvx[i] + d.elementvy[i] * d.elementvy[i]));
        double gx = 0, gy = 0;
        elementgradient(e, gx, gy);
        g = std::max(g, std::hypot(gx, gy));
    }
    // Without any flow, or with every element excluded, the maximum becomes 1e-20 instead of 0, so
    // it can be divided by.
    allezeiten.aktuell.geschwindigkeit = v > 0 ? v : 1e-20;
    allezeiten.aktuell.gradient = g > 0 ? g : 1e-20;
}

// The raster setting goes before the node setting, and elements are used when neither is on. The
// maxima and scales must be up to date, as nothing is recalculated here.
void pfeileberechnen(tpfeilziel& z) {
    const auto& a = aw();
    const bool gradient = titelangaben.pfeilegradienten;
    const double massstab = gradient ? a.gradientenmassstab : a.geschwindigkeitsmassstab;
    if (a.pfeileimraster == schalterja) {
        rasterpfeile(z, gradient, massstab);
    } else if (a.pfeileanknoten == schalterja) {
        knotenpfeile(z, gradient, massstab);
    } else {
        elementpfeile(z, gradient, massstab);
    }
}

bool pfeildialog(bool mitdialog, bool bodenfarbenangebot) {
    if (!mitdialog) {
        pfeilmaximaberechnen(false);
        massstaebe();
        return true;
    }
    auto& d = ergebnisdaten;
    pfeilmaximaberechnen(false);
    // Taken before the first round, so Abbruch undoes the changes of all rounds, including a new
    // pen colour.
    const rpfeilstand vorher = rpfeilstand::jetzt();
    std::int32_t ausschluss = d.bodenausschluss, boden = d.ausgeschlossenerboden;
    for (;;) {
        const rpfeilitems i = pfeildialogbauen(bodenfarbenangebot);
        const int knopf = hauptdialog.doit(false);
        // Any button other than OK and the colour button counts as Abbruch, and its entries are
        // not read.
        if (knopf != i.ok && knopf != i.farbe) {
            vorher.zurueck();
            return false;
        }
        pfeildialoglesen(i);
        // A new soil number matters while the exclusion is on: going from 3 to 4 with the switch
        // off leaves the maxima as they are.
        const bool anders =
            d.bodenausschluss != ausschluss || (d.bodenausschluss == schalterja && d.ausgeschlossenerboden != boden);
        ausschluss = d.bodenausschluss;
        boden = d.ausgeschlossenerboden;
        // The maxima shown no longer fit the exclusion, so they are determined again and the
        // dialog returns, even after OK, for the user to see them.
        if (anders) {
            pfeilmaximaberechnen(true);
            continue;
        }
        if (knopf == i.farbe) {
            (void)stiftfarbdialog(4, "Pfeile", false);
            continue;
        }
        break;
    }
    // The scales wait for the final OK because they depend on the arrow length, which each round
    // may change.
    massstaebe();
    return true;
}

bool pfeilezeichnen(bool vollstaendig) {
    const auto& p = plan;
    pfeilmaximaberechnen(true);
    auswertungsumgebung->systemraenderpruefen();
    planzeichnungsinit(true);
    map(p.xm1, p.xm2, p.ym1, p.ym2);
    pspace(p.xp1, p.xp2, p.yp1, p.yp2);
    ctrmag(p.schriftgroesserest);
    if (vollstaendig && auswertungsumgebung->bodenfarbenhinterlegen() == schalterja) {
        // The soil colours go first, so the arrows lie on top of them.
        bodenfarbenzeichnen(true);
    }
    setzestift(4);
    // tplotpfeile fills the heads with colour 1, so that entry is lent the colour of pen 4 while
    // the arrows are drawn. It has to be put back afterwards, or later drawing in colour 1 would
    // appear in the arrow colour.
    auto& farbe1 = stiftzustand.farbtabelle[0];
    const rcolor_ext alt = farbe1;
    const rstifttype_ext& s = stiftzustand.stifttabelle[3];
    farbe1 = {s.r, s.g, s.b};
    tplotpfeile ziel;
    pfeileberechnen(ziel);
    farbe1 = alt;
    if (vollstaendig) {
        // Borders and axes follow in pen 1 after the arrows; the short form leaves them out along
        // with the soil colours.
        setzestift(1);
        if (aw().mitsystemraendern == schalterja) {
            auswertungsumgebung->systemraenderzeichnen();
        }
        ctrmag(p.schriftgroesseachsen);
        achsen(false);
    }
    return true;
}
