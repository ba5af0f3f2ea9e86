// Set-up of the 3D view: the system over the mesh triangles or over a
// rectangle raster, the eye proposals and dialog, the plane of a triangle,
// and the box editor of the 3D picture.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "results/ergebnisdaten.h"
#include "results/plot3d.h"

// Everything a set-up may change before it knows whether it succeeds.
struct t3d::rsicherung {
    std::string wertname, farbbalken_text_1, farbbalken_text_2;
    std::int32_t kel = 0, kkn = 0;
    // For the mesh only the addresses are kept, not the values behind them. Putting them back
    // helps as long as the caller's arrays of the earlier call still exist.
    const std::int32_t* inzdreid = nullptr;
    const double* x_ = nullptr;
    const double* y_ = nullptr;
    const double* potdreidee = nullptr;
    double xp1 = 0, xp2 = 0, yp1 = 0, yp2 = 0;
    double x3dmin = 0, y3dmin = 0, z3dmin = 0, x3dmax = 0, y3dmax = 0, z3dmax = 0;
    double x3dmitte = 0, y3dmitte = 0, z3dmitte = 0;
    double hnull = 0, xaug = 0, yaug = 0, zaug = 0;
    std::int32_t artproj = 5, anzux = 0, anzuy = 0, anzuxalt = 0, anzuyalt = 0;
    double xminrect = 0, yminrect = 0, xmaxrect = 0, ymaxrect = 0;
};

// The list fills the struct by position, so its order must match the declaration order of the
// fields. Two neighbours of the same type that are swapped, such as xp2 and yp1, would still
// compile and would come back in the wrong place after a failed set-up.
t3d::rsicherung t3d::sichern() const {
    return {wertname, farbbalken_text_1, farbbalken_text_2, kel, kkn, inzdreid, x_, y_, potdreidee, xp1, xp2, yp1, yp2,
            x3dmin, y3dmin, z3dmin, x3dmax, y3dmax, z3dmax, x3dmitte, y3dmitte, z3dmitte, hnull, xaug, yaug, zaug,
            artproj, anzux, anzuy, anzuxalt, anzuyalt, xminrect, yminrect, xmaxrect, ymaxrect};
}

// Counterpart of sichern. A member that anfangsetzen, the raster dialog or the eye dialog changes
// has to appear in the struct, in sichern and here, or a cancelled set-up leaves it at the new
// value. The triangle boxes, the search raster and the old eye values are not part of the
// snapshot.
void t3d::zuruecksetzen(const rsicherung& s) {
    wertname = s.wertname;
    farbbalken_text_1 = s.farbbalken_text_1;
    farbbalken_text_2 = s.farbbalken_text_2;
    kel = s.kel;
    kkn = s.kkn;
    inzdreid = s.inzdreid;
    x_ = s.x_;
    y_ = s.y_;
    potdreidee = s.potdreidee;
    xp1 = s.xp1, xp2 = s.xp2, yp1 = s.yp1, yp2 = s.yp2;
    x3dmin = s.x3dmin, y3dmin = s.y3dmin, z3dmin = s.z3dmin;
    x3dmax = s.x3dmax, y3dmax = s.y3dmax, z3dmax = s.z3dmax;
    x3dmitte = s.x3dmitte, y3dmitte = s.y3dmitte, z3dmitte = s.z3dmitte;
    hnull = s.hnull, xaug = s.xaug, yaug = s.yaug, zaug = s.zaug;
    artproj = s.artproj;
    anzux = s.anzux, anzuy = s.anzuy, anzuxalt = s.anzuxalt, anzuyalt = s.anzuyalt;
    xminrect = s.xminrect, yminrect = s.yminrect, xmaxrect = s.xmaxrect, ymaxrect = s.ymaxrect;
}

// Takes the arguments over unchecked and keeps the mesh by address; the counts and node numbers
// are tested later, when the system is built. The picture corners arrive as x1, y1, x2, y2,
// whereas the snapshot lists them as xp1, xp2, yp1, yp2.
void t3d::anfangsetzen(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                       const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                       double newxp1, double newyp1, double newxp2, double newyp2) {
    wertname = newwertname;
    farbbalken_text_1.clear();
    farbbalken_text_2.clear();
    kel = newkel;
    kkn = newkkn;
    inzdreid = pinz;
    x_ = px_;
    y_ = py_;
    potdreidee = pot_;
    xp1 = newxp1;
    yp1 = newyp1;
    xp2 = newxp2;
    yp2 = newyp2;
}

namespace {

bool meshgueltig(std::int32_t kel, std::int32_t kkn, const std::int32_t* inz, const double* x, const double* y,
                 const double* w) {
    // The counts are bounded before the loop below forms 3 * kel from one of them.
    if (kel < 0 || kkn < 0 || kel > max3dpunkte || kkn > max3dpunkte) {
        return false;
    }
    if (kel > 0 && (inz == nullptr || x == nullptr || y == nullptr || w == nullptr)) {
        return false;
    }
    // Node numbers count from 1, and the three corners of the triangles fill the entries 1 to 3 *
    // kel; entry 0 is not read. A node number 0 is therefore an error and not the first node.
    for (std::int32_t i = 1; i <= 3 * kel; ++i) {
        if (inz[i] < 1 || inz[i] > kkn) {
            return false;
        }
    }
    return true;
}

void programmierfehler() {
    ergebnisumgebung->meldung("Fehler", "Programmierfehler in dreidee !|", "OK    |");
}

// The flags of the shown system serve a new one with the same triangles.
void flagsuebernehmen(const rdreidsystem& alt, rdreidsystem& neu) {
    // Cleared first, so that each early return below leaves a system without edge flags, for which
    // polycheckrect then works them out afresh.
    neu.flag_sbrarect = false;
    if (!alt.flag_sbrarect || alt.dreideesystem != neu.dreideesystem || alt.kelrect != neu.kelrect) {
        return;
    }
    // Three node numbers per triangle plus the unused entry 0: two triangles give 7 entries. The
    // node numbers alone are compared, since shared edges follow from them; moved nodes or new
    // values at the nodes do not make the flags stale.
    const auto n = static_cast<std::size_t>(3 * neu.kelrect + 1);
    if (alt.inzrect.size() < n || neu.inzrect.size() < n ||
        !std::equal(alt.inzrect.begin(), alt.inzrect.begin() + static_cast<std::ptrdiff_t>(n), neu.inzrect.begin())) {
        return;
    }
    // Rows 1 to 3 hold the flags of the three edges of a triangle, row 4 its counter of shared
    // edges. All four go together, because flag_sbrarect vouches for the whole set.
    for (std::size_t k = 1; k <= 4; ++k) {
        neu.strichrect[k].assign(alt.strichrect[k].begin(),
                                 alt.strichrect[k].begin() + static_cast<std::ptrdiff_t>(neu.kelrect + 1));
    }
    neu.flag_sbrarect = true;
}

// Singles rounded outwards: the box holds the triangle whatever the size of
// the coordinates (rounding to nearest could cut a vertex off).
float nachunten(double v) {
    // The cast goes to the nearest single, which may lie above v. For v = 0.1 it gives about
    // 0.1000000015, so one step down is taken, to about 0.099999994.
    float f = static_cast<float>(v);
    if (static_cast<double>(f) > v) {
        f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    }
    return f;
}

float nachoben(double v) {
    // Mirror image of nachunten: 0.7 becomes about 0.69999999 as a single, lies below v and is
    // moved up one step to about 0.70000005. 0.1 already comes out above v and stays.
    float f = static_cast<float>(v);
    if (static_cast<double>(f) < v) {
        f = std::nextafter(f, std::numeric_limits<float>::infinity());
    }
    return f;
}

}  // namespace

// Copies the mesh one to one into s. The shown system in *this is left alone, so the caller can
// still give up after this point; systemuebernehmen makes s the shown one.
bool t3d::dreieckaufbauen(rdreidsystem& s) {
    s.dreideesystem = tdreideesystem::dreiecke;
    if (!meshgueltig(kel, kkn, inzdreid, x_, y_, potdreidee)) {
        programmierfehler();
        return false;
    }
    s.kelrect = kel;
    s.kknrect = kkn;
    // One more than the node count, because the arrays count from 1: with four nodes, five values
    // are copied and the node numbers index the copies unchanged. Entry 0 of the caller's arrays
    // must therefore be readable.
    const auto n = static_cast<std::size_t>(kkn) + 1;
    s.xrect.assign(x_, x_ + n);
    s.yrect.assign(y_, y_ + n);
    s.zrect.assign(potdreidee, potdreidee + n);
    s.inzrect.assign(inzdreid, inzdreid + 3 * static_cast<std::size_t>(kel) + 1);
    // The unused entry gets a fixed value, since flagsuebernehmen compares the lists from index 0
    // on and a chance value there would make equal meshes look different.
    s.inzrect[0] = 0;
    // Needs the finished triangle list in s, and must run while *this still holds the system shown
    // before.
    flagsuebernehmen(*this, s);
    return true;
}

// Prepares the point search on the source mesh: a bounding box per triangle and the search raster
// over these boxes. Has to run again when the mesh pointers change, because boxes, planes and
// raster describe the triangles they were made from.
void t3d::flaechenrect() {
    const std::int32_t n = std::clamp(kel, 0, max3dpunkte);
    // The list grows but does not shrink, so it may be longer than the present mesh. That is why
    // n, and not the size of elem, goes to the search raster.
    if (elem.size() < static_cast<std::size_t>(n) + 1) {
        elem.resize(static_cast<std::size_t>(n) + 1);
    }
    for (std::int32_t e = 1; e <= n; ++e) {
        auto& r = elem[static_cast<std::size_t>(e)];
        // Marks the plane of the triangle as not yet computed. datenscirect1 has it computed at
        // the first point that falls into the triangle, so triangles without a raster node cost
        // nothing.
        r.hbool = false;
        const std::int32_t a = knoten(e, 1), b = knoten(e, 2), c = knoten(e, 3);
        r.xmin = nachunten(std::min({x_[a], x_[b], x_[c]}));
        r.xmax = nachoben(std::max({x_[a], x_[b], x_[c]}));
        r.ymin = nachunten(std::min({y_[a], y_[b], y_[c]}));
        r.ymax = nachoben(std::max({y_[a], y_[b], y_[c]}));
    }
    suchraster_.aufbauen(elem, n);
}

// Solves the 3 by 3 system aaa * x = bbb by Cramer's rule: unknown s is the determinant with
// column s replaced by bbb, divided by the determinant of aaa. The solution overwrites bbb, while
// aaa stays as it was. On false bbb still holds the right-hand side.
bool t3d::loesen() {
    const auto& a = aaa;
    auto det = [](const std::array<std::array<long double, 3>, 3>& m) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const long double d = det(a);
    // Exactly zero counts as singular; a very narrow triangle with a tiny determinant is still
    // solved.
    if (d == 0) {
        if (!singulaergemeldet_) {
            ergebnisumgebung->meldung("Fehler", "Determinante singulär => | Gleichungssystem nicht lösbar |",
                                      "   OK    |");
        }
        singulaergemeldet_ = true;
        return false;
    }
    std::array<long double, 3> x{};
    for (std::size_t s = 0; s < 3; ++s) {
        // A fresh copy for each unknown, because the previous pass has replaced another column.
        auto m = a;
        for (std::size_t z = 0; z < 3; ++z) {
            m[z][s] = bbb[z];
        }
        x[s] = det(m) / d;
    }
    bbb = x;
    return true;
}

// Finds the plane value = haa * x + hbb * y + hcc through the three corners of triangle i and
// stores it in elem. The members aaa and bbb serve as work space.
void t3d::h_parameter(std::int32_t i) {
    auto& r = elem[static_cast<std::size_t>(i)];
    // The rows relative to the first node: at map coordinates the products
    // of the determinant would otherwise cancel away most digits.
    const std::int32_t erster = knoten(i, 1);
    const long double x1 = x_[erster], y1 = y_[erster];
    for (int k = 1; k <= 3; ++k) {
        const std::int32_t p = knoten(i, k);
        const auto z = static_cast<std::size_t>(k - 1);
        aaa[z] = {x_[p] - x1, y_[p] - y1, 1.0L};
        bbb[z] = potdreidee[p];
    }
    singulaergemeldet_ = false;
    if (loesen()) {
        r.haa = static_cast<double>(bbb[0]);
        r.hbb = static_cast<double>(bbb[1]);
        // The solution holds for coordinates relative to the first node, so the constant is moved
        // back to the origin. Corners (100,0), (101,0), (100,1) with the values 5, 7, 8 give the
        // slopes 2 and 3 and the relative constant 5, hence hcc = 5 - 2 * 100 - 3 * 0 = -195; at
        // (101,0) the plane returns 202 - 195 = 7.
        r.hcc = static_cast<double>(bbb[2] - bbb[0] * x1 - bbb[1] * y1);
    } else {
        // No plane through three points on a line: their mean value.
        r.haa = r.hbb = 0;
        r.hcc = (potdreidee[knoten(i, 1)] + potdreidee[knoten(i, 2)] + potdreidee[knoten(i, 3)]) / 3;
    }
    // Set for the mean value too, so that a degenerate triangle is neither solved nor reported
    // again at the next point.
    r.hbool = true;
}

namespace {

// The point lies in the counter-clockwise triangle or on its border.
inline bool imdreieck(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    // The point forms one triangle with each side, and none of the three doubled areas may fall
    // below the tolerance. For (0,0), (1,0), (0,1) and the point (0.25,0.25) they are 0.25, 0.5
    // and 0.25. Corners listed clockwise turn the signs, and inner points are then not found.
    return flaeche2(x0, y0, x1, y1, x2, y2) >= sichtbargrenze && flaeche2(x0, y0, x2, y2, x3, y3) >= sichtbargrenze &&
           flaeche2(x0, y0, x3, y3, x1, y1) >= sichtbargrenze;
}

// Cheap test ahead of the areas. It has no tolerance of its own: a point outside the box is turned
// down even if imdreieck would still accept it as lying on the border.
inline bool imkasten(const relem3d& r, double x0, double y0) {
    return x0 >= r.xmin && x0 <= r.xmax && y0 >= r.ymin && y0 <= r.ymax;
}

}  // namespace

// Search through all boxes without the search raster; on a common border the triangle with the
// lowest number wins. It relies on elem having been filled by flaechenrect: with an empty list n
// becomes -1, the loop does not run and the result is 0, which means no triangle.
std::int32_t t3d::dreieckbeipunktlinear(double x0, double y0) const {
    const std::int32_t n = std::min<std::int32_t>(kel, static_cast<std::int32_t>(elem.size()) - 1);
    for (std::int32_t e = 1; e <= n; ++e) {
        if (!imkasten(elem[static_cast<std::size_t>(e)], x0, y0)) {
            continue;
        }
        const std::int32_t a = knoten(e, 1), b = knoten(e, 2), c = knoten(e, 3);
        if (imdreieck(x0, y0, x_[a], y_[a], x_[b], y_[b], x_[c], y_[c])) {
            return e;
        }
    }
    return 0;
}

std::int32_t t3d::dreieckbeipunkt(double x0, double y0) {
    // The raster is built on first demand, which is why this search, unlike the linear one, cannot
    // be const.
    if (!suchraster_.gueltig()) {
        flaechenrect();
    }
    for (const std::int32_t e : suchraster_.kandidaten(x0, y0)) {
        if (!imkasten(elem[static_cast<std::size_t>(e)], x0, y0)) {
            continue;
        }
        const std::int32_t a = knoten(e, 1), b = knoten(e, 2), c = knoten(e, 3);
        if (imdreieck(x0, y0, x_[a], y_[a], x_[b], y_[b], x_[c], y_[c])) {
            return e;
        }
    }
    return 0;
}

// Interpolates the value at a point of the mesh. Outside the mesh the result is false and hpot
// keeps what the caller put there.
bool t3d::datenscirect1(double x0, double y0, double& hpot) {
    const std::int32_t e = dreieckbeipunkt(x0, y0);
    if (e == 0) {
        return false;
    }
    auto& r = elem[static_cast<std::size_t>(e)];
    if (!r.hbool) {
        h_parameter(e);
    }
    hpot = r.haa * x0 + r.hbb * y0 + r.hcc;
    return true;
}

// Asks for the cell counts of the raster. The extent must already stand in xminrect to ymaxrect,
// as it is shown here; the members change once the input has passed both checks, so Abbruch or an
// error leaves the earlier counts.
bool t3d::rasterdialog() {
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, uebersetzedialog(wertname), 1);
    d.add(0, 0, uebersetzedialog("3D-Grafik Rechteckraster für ") + uebersetzedialog(wertname), dialogart::text, 1);
    d.add(0, 30, uebersetzedialog("xmin / xmax =  ") + zahltext(xminrect, 1, 3) + " / " + zahltext(xmaxrect, 1, 3),
          dialogart::text, 1);
    d.add(0, 56, uebersetzedialog("ymin / ymax =  ") + zahltext(yminrect, 1, 3) + " / " + zahltext(ymaxrect, 1, 3),
          dialogart::text, 1);
    d.add(0, 90, "Anzahl Pflaster in x:", dialogart::text, 0);
    // Long fields: one row may have up to 112499 cells.
    const int fx = d.addlongint(200, 90, ganzzahltext(anzux, 1), dialogart::ganzzahlfeld);
    d.add(0, 116, "Anzahl Pflaster in y:", dialogart::text, 0);
    const int fy = d.addlongint(200, 116, ganzzahltext(anzuy, 1), dialogart::ganzzahlfeld);
    const int ok = d.okabbruchzeile(156, 0, "&OK       ", 160, "&Abbruch  ");
    if (d.doit(false) != ok) {
        return false;
    }
    std::int32_t nx = anzux, ny = anzuy;
    d.getlint(fx, nx);
    d.getlint(fy, ny);
    if (nx < 1 || ny < 1) {
        ergebnisumgebung->meldung("Fehler", "Fehlerhafte Eingabe !|", "OK     |");
        return false;
    }
    // Nodes and triangles are limited separately: 10 by 5 cells need 11 * 6 = 66 nodes and 2 * 10
    // * 5 = 100 triangles. With a single row the nodes are the tighter limit, 2 * nx + 2 against 2
    // * nx, so neither test covers the other.
    if (static_cast<std::int64_t>(nx + 1) * (ny + 1) >= max3dpunkte + 1 ||
        2 * static_cast<std::int64_t>(nx) * ny > max3dpunkte) {
        ergebnisumgebung->meldung("Fehler", "Zu enge Teilung !|", "OK     |");
        return false;
    }
    anzux = nx;
    anzuy = ny;
    anzuxalt = nx;
    anzuyalt = ny;
    return true;
}

// Lays a regular raster over the extent of the mesh, reads the value at each raster node from the
// triangle below it and keeps the cells whose four corners hit the mesh. Holes and slanted borders
// of the mesh thus come out as missing cells.
bool t3d::rechteckaufbauen(rdreidsystem& s) {
    s.dreideesystem = tdreideesystem::rechtecke;
    if (!meshgueltig(kel, kkn, inzdreid, x_, y_, potdreidee) || kel < 1) {
        programmierfehler();
        return false;
    }
    // The boxes and the search raster must belong to the mesh just passed in before datenscirect1
    // is asked for values.
    flaechenrect();
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    xminrect = yminrect = unendlich;
    xmaxrect = ymaxrect = -unendlich;
    // The extent is taken over the corners of the triangles, so nodes that no triangle uses do not
    // stretch the raster.
    for (std::int32_t i = 1; i <= 3 * kel; ++i) {
        const std::int32_t p = inzdreid[i];
        xminrect = std::min(xminrect, x_[p]);
        xmaxrect = std::max(xmaxrect, x_[p]);
        yminrect = std::min(yminrect, y_[p]);
        ymaxrect = std::max(ymaxrect, y_[p]);
    }
    if (rechteckmitdialog) {
        if (!rasterdialog()) {
            return false;
        }
    } else if (anzux < 1 || anzuy < 1 || static_cast<std::int64_t>(anzux + 1) * (anzuy + 1) >= max3dpunkte + 1 ||
               2 * static_cast<std::int64_t>(anzux) * anzuy > max3dpunkte) {
        return false;                          // counts from a file beyond the raster's limits
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    // Nodes per column. The raster nodes are numbered column by column from 1 as (i - 1) * ny + j:
    // with 2 by 3 cells ny is 4, there are 12 nodes, and the second column starts at number 5.
    const std::int32_t ny = anzuy + 1;
    s.kknrect = (anzux + 1) * ny;
    const auto n = static_cast<std::size_t>(s.kknrect) + 1;
    s.xrect.assign(n, 0.0);
    s.yrect.assign(n, 0.0);
    s.zrect.assign(n, 0.0);
    // booldreid marks the raster nodes that found a triangle. A value 0 in zrect cannot serve as
    // the mark, since 0 is a possible value.
    std::fill(booldreid.begin(), booldreid.end(), 0);
    const double dx = (xmaxrect - xminrect) / anzux, dy = (ymaxrect - yminrect) / anzuy;
    for (std::int32_t i = 1; i <= anzux + 1; ++i) {
        // Within the node extent: rounding must not push the last column out of the mesh.
        const double x = std::min(xminrect + (i - 1) * dx, xmaxrect);
        for (std::int32_t j = 1; j <= ny; ++j) {
            const auto k = static_cast<std::size_t>((i - 1) * ny + j);
            const double y = std::min(yminrect + (j - 1) * dy, ymaxrect);
            s.xrect[k] = x;
            s.yrect[k] = y;
            double h = 0;
            if (datenscirect1(x, y, h)) {
                s.zrect[k] = h;
                booldreid[k] = 1;
            }
        }
    }
    s.inzrect.assign(1, 0);
    s.kelrect = 0;
    for (std::int32_t i = 1; i <= anzux; ++i) {
        for (std::int32_t j = 1; j <= anzuy; ++j) {
            // p is the lower left corner of the cell and q its neighbour in the next column; p + 1
            // and q + 1 lie above them. With ny = 4 the first cell has p = 1 and q = 5.
            const std::int32_t p = (i - 1) * ny + j, q = i * ny + j;
            const auto ok = [&](std::int32_t k) { return booldreid[static_cast<std::size_t>(k)] != 0; };
            if (ok(p) && ok(q) && ok(q + 1) && ok(p + 1)) {
                // Two counter-clockwise triangles per cell, in the example (1,5,2) and (5,6,2).
                // The first one gets an odd number and the second an even one, and zeichnen uses
                // this to leave out the shared diagonal when it draws the net. Another order here
                // would change the picture.
                s.inzrect.insert(s.inzrect.end(), {p, q, p + 1, q, q + 1, p + 1});
                s.kelrect += 2;
            }
        }
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    if (s.kelrect <= 0) {
        ergebnisumgebung->meldung("Fehler", "kelrect <= 0 |", "OK    |");
        return false;
    }
    flagsuebernehmen(*this, s);
    return true;
}

// Proposes zero plane and eye from the extent of the new system. Nodes outside the triangles do
// not count: in a raster they carry the value 0 and would falsify the height range.
void t3d::vorschlaege(const rdreidsystem& s) {
    double xa = 1e20, xe = -1e20, ya = 1e20, ye = -1e20, za = 1e20, ze = -1e20;
    for (std::int32_t e = 1; e <= s.kelrect; ++e) {
        for (int k = 1; k <= 3; ++k) {
            const auto p = static_cast<std::size_t>(s.punkt(e, k));
            xa = std::min(xa, s.xrect[p]);
            xe = std::max(xe, s.xrect[p]);
            ya = std::min(ya, s.yrect[p]);
            ye = std::max(ye, s.yrect[p]);
            za = std::min(za, s.zrect[p]);
            ze = std::max(ze, s.zrect[p]);
        }
    }
    x3dmin = xa, x3dmax = xe, y3dmin = ya, y3dmax = ye, z3dmin = za, z3dmax = ze;
    x3dmitte = (xa + xe) / 2;
    y3dmitte = (ya + ye) / 2;
    z3dmitte = (za + ze) / 2;
    // The zero plane lies a thousandth of the height below the lowest value, at 9.99 for values
    // from 10 to 20, so that walls also have some height at the lowest point.
    hnull = za - 0.001 * (ze - za);
    calcaugwerte();
}

// Places the eye in front of the middle at the length d of the box diagonal, a little to the left,
// and as far above the top as the top is above the zero plane. A box of 2 by 3 by 6 has d = 7: the
// eye goes 0.35 to the left, 7 towards smaller y and 6.006 above the top. hnull must be set
// before.
void t3d::calcaugwerte() {
    const double d = std::sqrt((x3dmax - x3dmin) * (x3dmax - x3dmin) + (y3dmax - y3dmin) * (y3dmax - y3dmin) +
                               (z3dmax - z3dmin) * (z3dmax - z3dmin));
    xaug = x3dmitte - 0.05 * d;
    yaug = y3dmitte - d;
    zaug = z3dmax + (z3dmax - hnull);
}

// Remembers eye and zero plane for the button \"Alte Werte\". The kind of projection is not
// included; augendialog stores it itself.
void t3d::putalteaugwerte() {
    xaugalt = xaug;
    yaugalt = yaug;
    zaugalt = zaug;
    hnullalt = hnull;
}

bool t3d::augendialog(bool rechtecke) {
    for (;;) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, uebersetzedialog(wertname), 1);
        d.add(0, 0, uebersetzedialog("Einstellung 3D für ") + uebersetzedialog(wertname), dialogart::text, 1);
        const int fx = d.feldzeile(0, 220, 36, "Lage des \"Auges\" (x)", zahltext(xaug, 12, 4), dialogart::zahlfeld);
        const int fy = d.feldzeile(0, 220, 62, "Lage des \"Auges\" (y)", zahltext(yaug, 12, 4), dialogart::zahlfeld);
        const int fz = d.feldzeile(0, 220, 88, "Lage des \"Auges\" (z)", zahltext(zaug, 12, 4), dialogart::zahlfeld);
        d.add(0, 124, "Projektionsart:", dialogart::text, 0);
        const int persp = d.add(130, 124, "&perspektivisch", tdiazuvo::setze56(artproj == schalterja), 0);
        const int par = d.add(290, 124, "   pa&rallel   ", tdiazuvo::setze56(artproj != schalterja), 0);
        d.verkn(persp, par);
        const int fh = d.feldzeile(0, 220, 160, rechtecke ? "Nullebene des Systems" : "Nullebene des Systems =",
                                   zahltext(hnull, 12, 4), dialogart::zahlfeld);
        const int ok = d.okabbruchzeile(204, 0, rechtecke ? "&OK         " : "&OK        ", 130,
                                        rechtecke ? "&Abbruch    " : "&Abbruch   ");
        const int alte = d.add(260, 204, rechtecke ? "Alte &Werte" : "A&lte &Werte", dialogart::knopf, 0);
        const int knopf = d.doit(false);
        // The old values go straight into the members and the dialog opens again to show them;
        // they still need an OK.
        if (knopf == alte && alte != 0) {
            xaug = xaugalt;
            yaug = yaugalt;
            zaug = zaugalt;
            hnull = hnullalt;
            artproj = artprojalt;
            continue;
        }
        if (knopf != ok || ok == 0) {
            // \"Alte Werte\" may already have changed the members by now. initsystem takes that
            // back with its snapshot.
            return false;
        }
        double x = xaug, y = yaug, z = zaug, h = hnull;
        d.getdoub(fx, x);
        d.getdoub(fy, y);
        d.getdoub(fz, z);
        d.getdoub(fh, h);
        const std::int32_t art = d.getbool56(persp);
        // Changes below a thousandth are the field's rounding, not the user's.
        if (std::fabs(x - xaug) > 0.001 || std::fabs(y - yaug) > 0.001 || std::fabs(z - zaug) > 0.001 ||
            std::fabs(h - hnull) > 0.001 || art != artproj) {
            // One noticeable change takes over all fields and makes them the new old values. A
            // difference of 0.0004 alone leaves the member at its full precision.
            xaug = x;
            yaug = y;
            zaug = z;
            hnull = h;
            artproj = art;
            putalteaugwerte();
            artprojalt = artproj;
        }
        return true;
    }
}

void t3d::systemuebernehmen(rdreidsystem& s) {
    // After the swap s holds the system shown before, so its memory is reused by the next set-up.
    std::swap(static_cast<rdreidsystem&>(*this), s);
    // The face list belongs to the system it was made from.
    anzflaechen = 0;
    // From here on zeichnen draws nothing until a picture of the new system is taken over.
    bildgueltig = false;
}

// The swap also brings anzflaechen and bildgueltig of the new picture. It therefore has to follow
// systemuebernehmen, which resets both.
void t3d::bilduebernehmen(rdreidbild& b) {
    std::swap(static_cast<rdreidbild&>(*this), b);
}

// The steps build on each other: polycheckrect supplies the edge flags for the walls, koordwandeln
// the eye axes and projected nodes, and flaechensortieren needs both. A failed projection ends the
// chain before the sorting.
bool t3d::ansichtberechnen(rdreidsystem& s, rdreidbild& b) {
    if (mitwaende == schalterja) {
        polycheckrect(s);
    }
    return koordwandeln(s, b) && flaechensortieren(s, b);
}

bool t3d::initsystem(bool rechteck, const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                     const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_, double newxp1,
                     double newyp1, double newxp2, double newyp2) {
    // Taken before anfangsetzen, which already overwrites members.
    const rsicherung alt = sichern();
    anfangsetzen(newwertname, newkel, newkkn, pinz, px_, py_, pot_, newxp1, newyp1, newxp2, newyp2);
    rdreidsystem& s = neusystem_;
    if (!systemaufbauen(rechteck, s)) {
        zuruecksetzen(alt);
        return false;
    }
    // Without the dialog, eye and zero plane keep their present values.
    if (rechteckmitdialog) {
        vorschlaege(s);
        if (!augendialog(rechteck)) {
            zuruecksetzen(alt);
            return false;
        }
    }
    // Reached after all questions are answered. The picture is not computed here; the old one just
    // becomes invalid.
    systemuebernehmen(s);
    return true;
}

// Loads new data into the present view without asking: eye, zero plane and raster counts stay, and
// system and picture are built in the spare objects. The shown ones are exchanged when both have
// succeeded.
bool t3d::updatesystem(bool rechteck, const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                       const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                       double newxp1, double newyp1, double newxp2, double newyp2) {
    const rsicherung alt = sichern();
    rechteckmitdialog = false;
    anfangsetzen(newwertname, newkel, newkkn, pinz, px_, py_, pot_, newxp1, newyp1, newxp2, newyp2);
    const bool gut = systemaufbauen(rechteck, neusystem_) && ansichtberechnen(neusystem_, neubild_);
    // Switched back before the result is looked at, so that a failure does not suppress the
    // dialogs of the next set-up.
    rechteckmitdialog = true;
    if (!gut) {
        zuruecksetzen(alt);
        return false;
    }
    systemuebernehmen(neusystem_);
    bilduebernehmen(neubild_);
    return true;
}

bool t3d::initdreieck(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                      const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_, double newxp1,
                      double newyp1, double newxp2, double newyp2) {
    return initsystem(false, newwertname, newkel, newkkn, pinz, px_, py_, pot_, newxp1, newyp1, newxp2, newyp2);
}

bool t3d::initrechteck(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                       const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                       double newxp1, double newyp1, double newxp2, double newyp2) {
    return initsystem(true, newwertname, newkel, newkkn, pinz, px_, py_, pot_, newxp1, newyp1, newxp2, newyp2);
}

bool t3d::updatedreieck(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                        const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                        double newxp1, double newyp1, double newxp2, double newyp2) {
    return updatesystem(false, newwertname, newkel, newkkn, pinz, px_, py_, pot_, newxp1, newyp1, newxp2, newyp2);
}

bool t3d::updaterechteck(const std::string& newwertname, std::int32_t newkel, std::int32_t newkkn,
                         const std::int32_t* pinz, const double* px_, const double* py_, const double* pot_,
                         double newxp1, double newyp1, double newxp2, double newyp2) {
    return updatesystem(true, newwertname, newkel, newkkn, pinz, px_, py_, pot_, newxp1, newyp1, newxp2, newyp2);
}

bool t3d::bild3daendern() {
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "3D-Bilddaten", 0);
    d.add(0, 0, "Editor 3D-Bilddaten ", dialogart::text, 0);
    const char* namen[6] = {"x (min) [m]:", "x (max) [m]:", "y (min) [m]:", "y (max) [m]:", "z (min) [m]:",
                            "z (max) [m]:"};
    double* werte[6] = {&xmin3d, &xmax3d, &ymin3d, &ymax3d, &zmin3d, &zmax3d};
    int felder[6] = {};
    for (int i = 0; i < 6; ++i) {
        felder[i] = d.feldzeile(0, 160, 36 + 26 * i, namen[i], zahltext(*werte[i], 10, 3), dialogart::zahlfeld);
    }
    const int ok = d.okabbruchzeile(210, 0, "&OK       ", 160, "&Abbruch  ");
    if (d.doit(false) != ok || ok == 0) {
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        // The limits are not compared. Interchanged minimum and maximum give the same window,
        // because fensterausbox takes the extremes over all eight corners.
        d.getdoub(felder[i], *werte[i]);
    }
    fensterausbox();
    // Marks the window as chosen by the user; bild_ko_3d clears the mark when it fits the window
    // anew.
    fensterbehalten = true;
    return true;
}
