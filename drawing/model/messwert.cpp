/*
 * Gives a diagram object its start values, copies and compares it, and works out and draws its
 * frame. Copying leaves the target's regression results alone and comparing ignores them, so these
 * derived numbers count neither as content nor as a change. The frame hangs from its upper left
 * corner: links and oben fix it, breite runs to the right and tiefe runs down to oben - tiefe.
 */
#include "drawing/model/messwert.h"

#include <algorithm>

#include "base/dialogs/uebersetzer.h"
#include "graphics/formen.h"

void initdiagrammstyle(tucollecdiagrammstyledaten& a) {
    a = {};
}

tucollecmesswert::tucollecmesswert() {
    null();
}

void tucollecmesswert::null() {
    initdiagrammstyle(a);
    min_xmesswert = 0;
    max_xmesswert = 20;
    d_xmesswert = 5;
    min_xlogmesswert = 0.01;
    min_ymesswert = 0;
    max_ymesswert = 20;
    d_ymesswert = 5;
    min_ylogmesswert = 0.01;
    links = oben = 0;
    breite = tiefe = 10;
    dtiefe = 2;
    anzwerte = 0;
    aregre = bregre = korrel = xquer = yquer = 0;
    nregre = 0;
    xmessname = uebersetzedialog("Messwert");
    ymessname = uebersetzedialog("Messwert y");
    myname = uebersetzedialog("Diagramm");
    // All 100 pairs get start values although anzwerte is 0: when the count is raised later, pair
    // 7 appears with mwy 7 and mwx 0.
    for (int i = 1; i <= diagrammwerte; ++i) {
        mwy[static_cast<std::size_t>(i)] = i;
        mwx[static_cast<std::size_t>(i)] = 0;
    }
}

void tucollecmesswert::umrissbestimmen(double& xmin, double& ymin, double& xmax, double& ymax) const {
    // Either side may be negative, so both edges go into the least and the greatest: links 5 with
    // breite -3 gives 2 to 5.
    const double xa = links, xb = links + breite;
    const double ya = oben - tiefe, yb = oben;
    xmin = std::min({xmin, xa, xb});
    xmax = std::max({xmax, xa, xb});
    ymin = std::min({ymin, ya, yb});
    ymax = std::max({ymax, ya, yb});
}

void tucollecmesswert::kopieren(tucollecmesswert& ziel, const tucollecmesswert& quelle) {
    // The assignment of the whole object would overwrite these six results, so they are put aside
    // and written back; a member added to the class is copied without a change here.
    const double aregre = ziel.aregre, bregre = ziel.bregre, korrel = ziel.korrel;
    const double xquer = ziel.xquer, yquer = ziel.yquer;
    const std::int32_t nregre = ziel.nregre;
    ziel = quelle;
    ziel.aregre = aregre;
    ziel.bregre = bregre;
    ziel.korrel = korrel;
    ziel.xquer = xquer;
    ziel.yquer = yquer;
    ziel.nregre = nregre;
}

bool diagrammegleich(const tucollecmesswert& a, const tucollecmesswert& b) {
    return a.a == b.a && a.min_xmesswert == b.min_xmesswert && a.min_xlogmesswert == b.min_xlogmesswert &&
           a.max_xmesswert == b.max_xmesswert && a.d_xmesswert == b.d_xmesswert &&
           a.min_ymesswert == b.min_ymesswert && a.min_ylogmesswert == b.min_ylogmesswert &&
           a.max_ymesswert == b.max_ymesswert && a.d_ymesswert == b.d_ymesswert && a.links == b.links &&
           a.oben == b.oben && a.breite == b.breite && a.tiefe == b.tiefe && a.dtiefe == b.dtiefe &&
           a.anzwerte == b.anzwerte && a.myname == b.myname && a.ymessname == b.ymessname &&
           a.xmessname == b.xmessname && a.mwy == b.mwy && a.mwx == b.mwx;
}

void tucollecmesswert::rahmen() const {
    verschieberahmen(0, 0);
}

void tucollecmesswert::verschieberahmen(double drx, double dry) const {
    ::rechteck(0, links + drx, links + breite + drx, oben - tiefe + dry, oben + dry);
}
