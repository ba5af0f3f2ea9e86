/*
 * Draws a small plan of the mesh in a legend box and marks on it where the section runs or where
 * the hydrograph points lie. mybild_ko works out a window around all nodes in the proportions of
 * the box, and externpaint draws into it from back to front: soil colours, mesh, then the marks.
 * The display mode in ergebnisdaten decides whether the legend takes part and which marks appear.
 * The dialog and the load and save pair maintain the box settings plus one size of their own, that
 * of the point texts.
 */
#include "legends/schnittlegende.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "legends/legendenfelder.h"
#include "results/ergebnisdaten.h"
#include "results/netz.h"
#include "results/netzsicht.h"
#include "results/plan.h"

namespace {

std::size_t ix(std::int32_t i) {
    return static_cast<std::size_t>(i);
}

bool knotengueltig(std::int32_t k) {
    return k >= 1 && k <= ergebnisdaten.kkn;
}

}  // namespace

// True means the legend stays out; the three modes named here are the ones externpaint
// distinguishes when it chooses the marks.
bool tschnittlegende::keineaktionfuermich() const {
    const auto m = ergebnisdaten.darstellungsmodus;
    return !(m == tdarstellung::ganglinien || m == tdarstellung::schnitt || m == tdarstellung::schnittallezeiten);
}

void tschnittlegende::mybild_ko(double& nxma, double& nyma, double& nxmb, double& nymb) {
    const auto& d = ergebnisdaten;
    // The limits start reversed so that the first node sets both ends.
    nxma = nyma = 1e20;
    nxmb = nymb = -1e20;
    for (std::int32_t i = 1; i <= d.kkn; ++i) {
        nxma = std::min(nxma, d.knotenx[ix(i)]);
        nxmb = std::max(nxmb, d.knotenx[ix(i)]);
        nyma = std::min(nyma, d.knoteny[ix(i)]);
        nymb = std::max(nymb, d.knoteny[ix(i)]);
    }
    double w = nxmb - nxma;
    if (!(w > 0)) {
        w = 1;
    }
    nxma -= 0.1 * w;
    nxmb += 0.1 * w;
    double h = nymb - nyma;
    // A mesh without height counts as 1 high, which opens a margin and keeps w / h below from
    // dividing by zero.
    if (!(h > 0)) {
        h = 1;
    }
    nyma -= 0.1 * h;
    nymb += 0.1 * h;
    // The plan keeps its proportions inside the box.
    w = nxmb - nxma;
    h = nymb - nyma;
    const double r = getverhxp12yp12();
    // One side is widened about its middle and neither is cut, so the whole mesh stays visible.
    // With w = h = 12, r = 2 makes the window 24 wide, while r = 0.5 makes it 24 high.
    if (r >= w / h) {
        const double m = (nxma + nxmb) / 2;
        nxma = m - r * h / 2;
        nxmb = m + r * h / 2;
    } else {
        const double m = (nyma + nymb) / 2;
        nyma = m - w / r / 2;
        nymb = m + w / r / 2;
    }
    // A second margin, taken from the adjusted window so that the proportions hold: a width of 24
    // becomes 28.8.
    const double rx = 0.1 * (nxmb - nxma), ry = 0.1 * (nymb - nyma);
    nxma -= rx;
    nxmb += rx;
    nyma -= ry;
    nymb += ry;
    if (nxmb == nxma) {
        nxma = 0;
        nxmb = 10;
    }
    if (nymb == nyma) {
        nyma = 0;
        nymb = 10;
    }
}

// Fills the triangles in their soil colours. False means the user broke off with the right mouse
// button, and externpaint then draws nothing more.
bool tschnittlegende::bodenfarben() {
    const auto& d = ergebnisdaten;
    const rnetzsicht n = netzsicht(d);
    ergebnisumgebung->bodenfarbeninit();
    const auto poly = std::make_unique<tfillpoly>();
    // Colour entry 100 is a shared slot: it is overwritten for each triangle and must hold the
    // soil colour before fuellepoly is called with 100.
    rcolor_ext* farbe = farbeintrag(100);
    for (std::int32_t e = 1; e <= n.kel; ++e) {
        // The queue asked every 64 triangles, as the plan's fill asks it.
        if (e % 64 == 1 && rechtemaustasteabbruch()) {
            return false;
        }
        // The node table counts from 1 with three entries per triangle: triangle 1 has entries 1
        // to 3, triangle 2 starts at 3 * 2 - 2 = 4.
        const std::int32_t* k = n.inz + 3 * ix(e) - 2;
        // A node number outside 1..kkn would index past the coordinates, so the triangle is left
        // out.
        if (!knotengueltig(k[0]) || !knotengueltig(k[1]) || !knotengueltig(k[2])) {
            continue;
        }
        *farbe = ergebnisumgebung->bodenfarbe(n.boden[e]);
        initpoly(*poly);
        // The first corner is added again at the end to close the outline.
        for (int i : {0, 1, 2, 0}) {
            addpoly(*poly, n.x[k[i]], n.y[k[i]]);
        }
        fuellepoly(*poly, 100);
    }
    return true;
}

// Draws the section through its nodes in the pen set by the caller, marks the ends 1 and 2, and
// leaves pen 1 selected.
void tschnittlegende::schnittlinie() {
    const auto& s = schnittobjekt;
    // Entries count from 1, so the last usable index is size - 1; an empty list gives -1 and the
    // loop does not run.
    const std::int32_t n = std::min<std::int32_t>(s.anzpotknoten, static_cast<std::int32_t>(s.potknoten.size()) - 1);
    std::vector<std::int32_t> knoten;
    for (std::int32_t i = 1; i <= n; ++i) {
        // Invalid nodes are dropped before drawing, so the line bridges them: 5, 0, 9 is joined
        // directly from 5 to 9.
        if (knotengueltig(s.potknoten[ix(i)])) {
            knoten.push_back(s.potknoten[ix(i)]);
        }
    }
    if (knoten.empty()) {
        return;
    }
    ctrmag(rmagpkt);
    const auto punkt = [](std::int32_t k) {
        return std::pair{ergebnisdaten.knotenx[ix(k)], ergebnisdaten.knoteny[ix(k)]};
    };
    positn(punkt(knoten.front()).first, punkt(knoten.front()).second);
    for (std::size_t i = 1; i < knoten.size(); ++i) {
        join(punkt(knoten[i]).first, punkt(knoten[i]).second);
    }
    // The end marks come after the line so that they lie on top of it. With a single node both are
    // written at the same place.
    for (const auto& [k, text] : {std::pair{knoten.front(), "1"}, std::pair{knoten.back(), "2"}}) {
        positn(punkt(k).first, punkt(k).second);
        linefd(0.5);
        tcscenhintergrunddirekt(text);
    }
    setzestift(1);
}

// Writes the label of each shown hydrograph row at its node, in the pen of its curve, and leaves
// pen 1 selected.
void tschnittlegende::ganglinienpunkte() {
    auto& g = ganglinienobjekt;
    const auto& d = ergebnisdaten;
    const auto& a = auswertungseinstellungen;
    ctrmag(rmagpkt);
    std::int32_t von = 1, bis = std::min(g.anzahlknoten, maxganglinienpunkte);
    // A positive aktwertnr narrows the loop to that one row; otherwise rows 1 to anzahlknoten run,
    // capped at maxganglinienpunkte.
    if (g.aktwertnr > 0) {
        von = bis = std::min(g.aktwertnr, maxganglinienpunkte);
    }
    for (std::int32_t k = von; k <= bis; ++k) {
        const std::int32_t knoten = g.knotennummern[ix(k)];
        // A row is skipped when its switch is 6 (off) or its node is not in the mesh.
        if (g.darstellen[ix(k)] == 6 || !knotengueltig(knoten)) {
            continue;
        }
        if (a.alteganglinienform == schalterja) {
            setzestift(3);
        } else {
            // Pens count from 0 and rows from 1, so row 1 takes pen entry 0. The old form uses pen
            // 3 for all rows instead.
            const auto& s = a.ganglinienstifte[ix(k - 1)];
            setzestiftdirekt(s.r, s.g, s.b, s.penwidth);
        }
        positn(d.knotenx[ix(knoten)], d.knoteny[ix(knoten)]);
        linefd(0.5);
        tcscenweissdirekt(g.getknotenbezeichnung(k), false);
    }
    setzestift(1);
}

void tschnittlegende::externpaint() {
    const auto& d = ergebnisdaten;
    const auto m = d.darstellungsmodus;
    // The fill comes first because it would cover the mesh and the marks. Breaking off returns
    // before the text background and the dashing are changed, so nothing has to be put back.
    if (plan.netzfarbig == schalterja && !bodenfarben()) {
        return;
    }
    if (plot_) {
        const rnetzsicht n = netzsicht(d);
        plot_->polyplot(n.kel, n.x, n.y, n.inz, n.boden);
    }
    setstrichelung(1, 2.0);
    setzestift(7);
    // The white text background is global state; it is saved here and restored after the marks.
    const int weiss = textzustand.texthintergrundweiss;
    textzustand.texthintergrundweiss = schalterja;
    const bool schnitt = ganglinienobjekt.binqschnitt();
    // Tells whether the hydrographs belong to a section: then its line is drawn, otherwise the
    // single points.
    if ((m == tdarstellung::schnitt && auswertungseinstellungen.zaundarstellung == 6) ||
        m == tdarstellung::schnittallezeiten || (m == tdarstellung::ganglinien && schnitt)) {
        schnittlinie();
    }
    if (m == tdarstellung::ganglinien && !schnitt) {
        ganglinienpunkte();
    }
    textzustand.texthintergrundweiss = weiss;
    setstrichelung(0, 2.0);
}

// Runs the settings dialog until OK or cancel. The colour button also takes over the entered
// values, then the loop builds the dialog anew with them; a later cancel does not undo such a
// round.
bool tschnittlegende::defmitdia() {
    auto& dia = hauptdialog;
    for (;;) {
        const bool gezeigt = boollegende == schalterja;
        (void)dia.init(geraetezustand.ansichtfenster, "Schnittf\xC3\xBChrung (Werte in mm)", 0);
        const int ein = dia.add(0, 0, "Legende eintragen", tdiazuvo::setze56(gezeigt), 0);
        const auto [tu, iu, tx, ix_, tb, ib, ty, iy, th, ih] = kastenfelder(dia, getlaengedatensatzbesch());
        const int tm = dia.add(0, 126,
                               "Schriftgr\xC3\xB6\xC3\x9F"
                               "e [mm] (\xC3\x9C"
                               "berschrift):",
                               dialogart::text, 0);
        const int im = dia.add(270, 126, zahltext(rmag * 0.1, 5, 1), dialogart::zahlfeld, 0);
        const int tp = dia.add(0, 160,
                               "Schriftgr\xC3\xB6\xC3\x9F"
                               "e [mm] (Punkte):",
                               dialogart::text, 0);
        const int ip = dia.add(270, 160, zahltext(rmagpkt * 0.1, 5, 1), dialogart::zahlfeld, 0);
        const int hg = dia.addfarbbutton(0, 186, "Hintergrundfarbe", dialogart::knopf, "DDD", weisstift.r, weisstift.g,
                                         weisstift.b, 0);
        const int ok = dia.okabbruchzeile(234, 0, "&OK         ", 150, "&Abbruch    ");
        // These fields follow the switch for showing the legend.
        for (int i : {tu, iu, tx, ix_, tb, ib, ty, iy, th, ih, tm, im, tp, ip, hg}) {
            dia.setzeswapaktiv(i, ein, gezeigt);
        }
        const int r = dia.doit(false);
        if (r != ok && r != hg) {
            return false;  // Abbruch, the close box or no dialog
        }
        boollegende = dia.getbool56(ein);
        // With the legend switched off the other fields are not read, so their old settings
        // survive.
        if (boollegende == schalterja) {
            // Unchanged, the heading stays as stored (a default heading in German).
            if (const std::string neu = dialogohnefolgeblanks(dia.gettxt(iu)); neu != uebersetzedialog(ueberschrift)) {
                ueberschrift = neu;
            }
            double w[] = {xleg, yleg, bleg, hleg, rmag * 0.1, rmagpkt * 0.1};
            // Same order as w: x, y, width, height, then the two text sizes. kastenfelder returns
            // the width before y, so the order there differs.
            const int felder[] = {ix_, iy, ib, ih, im, ip};
            for (std::size_t i = 0; i < std::size(w); ++i) {
                dia.getdoub(felder[i], w[i]);
            }
            // All six values are taken or none: a single one that is not finite leaves position
            // and sizes as they were.
            if (std::all_of(std::begin(w), std::end(w), [](double v) { return std::isfinite(v); })) {
                xleg = w[0];
                yleg = w[1];
                bleg = w[2];
                hleg = w[3];
                // The dialog shows mm while the members hold tenths of mm: 3.5 is stored as 35.
                rmag = w[4] * 10;
                rmagpkt = w[5] * 10;
            }
            if (r == hg) {
                // The colour is chosen on a copy, so a cancelled colour dialog leaves the
                // background unchanged.
                rcolor_ext c = weisstift;
                if (farbdialogname(c.r, c.g, c.b, "Hintergrundfarbe", false)) {
                    weisstift = c;
                }
            }
        }
        ergebnisumgebung->auswertunggeaendert();
        if (r == ok) {
            return true;
        }
    }
}

// The point text size follows the base block as one more line, in the order savenew writes it. If
// the base block fails, that line is not read.
bool tschnittlegende::loadnew(tzeilenleser& f) {
    return turschnittlegende::loadnew(f) && legendenreal(f, rmagpkt);
}

void tschnittlegende::savenew(tzeilenschreiber& f) const {
    turschnittlegende::savenew(f);
    f.real(rmagpkt);
}
