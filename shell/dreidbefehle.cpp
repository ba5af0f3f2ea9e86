/*
 * Sets up, rebuilds and adjusts the 3D view that the main plot draws from the mesh and its node
 * values. The commands go through aufsetzen and then flaechendarstellen, while dreidneuaufbauen
 * refreshes an existing picture without dialogs. The functions share hauptplot, ergebnisdaten and
 * plan, and return early when there is no plot.
 */
#include "shell/dreidbefehle.h"

#include "base/zielwahl.h"
#include "graphics/plot.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/netzsicht.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/info.h"
#include "shell/zustand.h"

namespace {

std::string wertname() {
    const auto& d = ergebnisdaten;
    if (d.stroemungsdaten) {
        return "Potentiale";
    }
    // Reached only without flow data; any switch value other than schalterja gives concentrations.
    return d.waermedaten == schalterja ? "Temperaturen" : "Konzentrationen";
}

// The seepage switch cuts pictures where the value lies below the node's
// y, an elevation only in vertical and rotationally symmetric systems.
std::int32_t sickerschalter() {
    const auto& d = ergebnisdaten;
    const bool vertikal = d.systemart == 2 || d.systemart == 3 || d.systemart == 6 || d.systemart == 7;
    // A system of kind 2, 3, 6 or 7 passes d.sicker on; kind 1, for example, gives 0 even if
    // d.sicker is set.
    return vertikal ? d.sicker : 0;
}

bool aufsetzen(tnew3d& h, bool raster, const std::string& name, const double* werte) {
    const rnetzsicht n = netzsicht(ergebnisdaten);
    const auto& p = plan;
    if (raster) {
        return h.initrechteck(name, n.kel, n.kkn, n.inz, n.x, n.y, werte, p.xp1, p.yp1, p.xp2, p.yp2);
    }
    return h.initdreieck(name, n.kel, n.kkn, n.inz, n.x, n.y, werte, p.xp1, p.yp1, p.xp2, p.yp2);
}

}  // namespace

void dreidbefehl(bool raster) {
    if (!hauptplot || ergebnisdaten.kel < 1) {
        return;
    }
    auto& h = *hauptplot;
    if (!aufsetzen(h, raster, wertname(), ergebnisdaten.potential.data())) {
        return;
    }
    // Tests the lowest bit alone: a state of 3 takes the range of all time steps, a state of 2
    // does not. The range is set after the set-up and before flaechendarstellen, so that the
    // latter works with it.
    if ((allezeiten.allezeitenzustand & 1) != 0) {
        h.hminfarb = allezeiten.potentialmin;
        h.hmaxfarb = allezeiten.potentialmax;
    }
    // flaechendarstellen runs first, and its false gives the mesh whatever raster says. With true,
    // raster picks between raster3d and dreieck3d.
    ergebnisdaten.darstellungsmodus = !h.flaechendarstellen(true, 1, 7) ? tdarstellung::netz
                                      : raster                          ? tdarstellung::raster3d
                                                                        : tdarstellung::dreieck3d;
    ansichtneuzeichnen();
}

bool schichtdreidaufsetzen() {
    if (!hauptplot || ergebnisdaten.kel < 1) {
        return false;
    }
    auto& h = *hauptplot;
    // A refused set-up skips flaechendarstellen. Neither the display mode nor the redraw is
    // handled here; both are left to the caller.
    return aufsetzen(h, true, titelangaben.schichtname, ergebnisdaten.schichtwert.data()) &&
           h.flaechendarstellen(true, 1, 7);
}

bool dreidneuaufbauen(tdarstellung modus) {
    if (!hauptplot || (modus != tdarstellung::dreieck3d && modus != tdarstellung::raster3d)) {
        return false;
    }
    auto& h = *hauptplot;
    const auto& d = ergebnisdaten;
    const auto& p = plan;
    const rnetzsicht n = netzsicht(d);
    const double* werte = d.potential.data();
    // Copies, because the next call changes the object these texts belong to.
    const std::string t1 = h.farbbalken_text_1, t2 = h.farbbalken_text_2;
    h.initflaechenfarbennachladen(sickerschalter(), "", n, werte, t1, t2, h.farbbalken_text_eintragen);
    if (modus == tdarstellung::raster3d) {
        return h.updaterechteck("", n.kel, n.kkn, n.inz, n.x, n.y, werte, p.xp1, p.yp1, p.xp2, p.yp2);
    }
    return h.updatedreieck("", n.kel, n.kkn, n.inz, n.x, n.y, werte, p.xp1, p.yp1, p.xp2, p.yp2);
}

bool dreidbildkoordinaten() {
    if (!ist3d() || !hauptplot) {
        return false;
    }
    hauptplot->bild_ko_3d();
    return true;
}

bool dreidkoordinatenhand() {
    if (!ist3d() || !hauptplot) {
        return false;
    }
    // Window and picture are renewed only after a change, but the result is true either way: it
    // tells that a 3D view was shown, not that something changed.
    if (hauptplot->bild3daendern()) {
        blattfensterberechnen();
        ansichtneuzeichnen();
    }
    return true;
}

bool dreidmausradfenster(rfensterbezug& f) {
    if (!ist3d() || !hauptplot) {
        return false;
    }
    auto& h = *hauptplot;
    // f points into the plot itself, so writing through it moves the window directly; it is valid
    // only while this plot exists.
    f = {&h.x1m3d, &h.x2m3d, &h.y1m3d, &h.y2m3d};
    h.fensterbehalten = true;  // the wheel moves or zooms the window
    // The plotting layer as the 3D drawing sets it up; nothing is drawn.
    tzielwahl ohneflaeche(nullptr);
    // ohneflaeche stays in scope until the return, so all three calls run without a surface. map
    // takes the 3D window's coordinates, pspace the place on the sheet.
    planzeichnungsinit(true);
    map(h.x1m3d, h.x2m3d, h.y1m3d, h.y2m3d);
    pspace(h.xp1, h.xp2, h.yp1, h.yp2);
    return true;
}
