/*
 * Holds a polygon as two coordinate arrays and measures it, answers point queries, edits it and
 * cuts segments to it. Points run from index 1 to anz; slot 0 takes a copy of the last point, so
 * edge i runs from i - 1 to i and edge 1 closes the outline. Some edits leave slot 0 behind, so
 * methods that walk the edges through it refresh it first. To draw a clipped line, linie_zeichnen
 * sets the tolerances and switches clipping on in the shared plotzustand, then myverbinde splits
 * the segment and hands the inside pieces to positn and join.
 */
#include "graphics/schraff.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/geometrie.h"
#include "graphics/plot.h"

namespace {

constexpr double fern = 1e20;                  // start of every box search

// Signed area: positive when a, b, c run counterclockwise with y upwards. The sums in calcflaeche
// and calcschwerpunkt depend on the sign.
double dreieckflaeche(double ax, double ay, double bx, double by, double cx, double cy) {
    return 0.5 * ((bx - ax) * (cy - ay) - (cx - ax) * (by - ay));
}

// streckenschnitt with two safeguards: an edge of length zero never
// crosses, and two vertical segments are parallel whichever way each runs
// (the slope of a vertical segment carries the sign of its direction).
bool kreuzt(double& sx, double& sy, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
            double y4) {
    const bool senkrecht1 = std::fabs(x2 - x1) < 1e-16;
    const bool senkrecht2 = std::fabs(x4 - x3) < 1e-16;
    if (senkrecht1 && std::fabs(y2 - y1) < 1e-16) {
        return false;
    }
    if (senkrecht1 && senkrecht2) {
        return false;
    }
    return streckenschnitt(sx, sy, x1, y1, x2, y2, x3, y3, x4, y4);
}

// Zero for parallel vectors. Divided by the length of one vector, it gives the distance of the
// other's tip from that vector's line, which myverbinde uses for edges lying on the segment.
double kreuzprodukt(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// Squared distance of (px, py) from the segment a-b.
double streckenabstand2(double px, double py, double ax, double ay, double bx, double by) {
    const double ex = bx - ax, ey = by - ay;
    const double l2 = ex * ex + ey * ey;
    // Stays 0 for a segment of length zero, which makes the result the squared distance to a.
    double u = 0;
    if (l2 > 0) {
        // The clamp moves a foot beyond an end back to that end. For (0,0)-(10,0) and the point
        // (13,4), u is 1.3 and becomes 1, so the result is 9 + 16 = 25.
        u = std::clamp(((px - ax) * ex + (py - ay) * ey) / l2, 0.0, 1.0);
    }
    const double dx = ax + u * ex - px, dy = ay + u * ey - py;
    return dx * dx + dy * dy;
}

struct rkreuzung {
    double t = 0;                              // position along the segment, 0..1
    double x = 0, y = 0;                       // the point, taken on the edge
};

}  // namespace

tschraff::tschraff() : x(5, 0.0), y(5, 0.0) {}

// cmaxanz is the highest usable index, so the arrays have one slot more for index 0. They never
// shrink here.
bool tschraff::wachsen(std::int32_t neu) {
    if (neu <= cmaxanz) {
        return true;
    }
    // Rounds up to a multiple of four: 5 gives 8, hence 9 slots. The cap can fall below neu, so
    // callers check against maxpunkte beforehand.
    const std::int32_t kap = std::min(maxpunkte, (neu + 3) / 4 * 4);
    x.resize(static_cast<std::size_t>(kap) + 1, 0.0);
    y.resize(static_cast<std::size_t>(kap) + 1, 0.0);
    cmaxanz = kap;
    return true;
}

// Empties the polygon but keeps its capacity. A box fixed by setzegleichenursprung is dropped too.
void tschraff::init() {
    anz = 0;
    std::fill(x.begin(), x.end(), 0.0);
    std::fill(y.begin(), y.end(), 0.0);
    mitclippen = true;
    gleicherursprung = false;
    xur1 = xur2 = yur1 = yur2 = 0;
}

// Returns the index of the new point, or 0 when the polygon is full; 0 is never the index of an
// added point.
std::int32_t tschraff::add(double xaa, double yaa) {
    if (anz >= maxpunkte) {
        return 0;
    }
    wachsen(anz + 1);
    ++anz;
    const auto i = static_cast<std::size_t>(anz);
    x[i] = xaa;
    y[i] = yaa;
    x[0] = xaa;
    y[0] = yaa;
    return anz;
}

// Only changes the count and makes room. Raising it exposes what the slots hold: zeros in new
// ones, old points where the polygon was longer before. Slot 0 is not refreshed.
bool tschraff::setzeanz(std::int32_t inew) {
    if (inew < 0 || inew > maxpunkte) {
        return false;
    }
    wachsen(inew);
    anz = inew;
    return true;
}

// The limit is the capacity, not anz, so slot 0 and slots past the last point can be read. An
// index outside gives 0.0, which looks the same as a real coordinate 0.
double tschraff::getxwert(std::int32_t i) const {
    return i >= 0 && i <= cmaxanz ? x[static_cast<std::size_t>(i)] : 0.0;
}

double tschraff::getywert(std::int32_t i) const {
    return i >= 0 && i <= cmaxanz ? y[static_cast<std::size_t>(i)] : 0.0;
}

// An index beyond the capacity is ignored silently, so setzeanz has to make room before points are
// written this way.
void tschraff::setzexwert(std::int32_t i, double db) {
    if (i >= 0 && i <= cmaxanz) {
        x[static_cast<std::size_t>(i)] = db;
    }
}

void tschraff::setzeywert(std::int32_t i, double db) {
    if (i >= 0 && i <= cmaxanz) {
        y[static_cast<std::size_t>(i)] = db;
    }
}

// Fixes the box that fuellrahmen returns in place of the polygon's own extent, until init clears
// it. The tolerances epsx and epsy then follow from this box as well.
void tschraff::setzegleichenursprung(double nx1, double ny1, double nx2, double ny2) {
    xur1 = nx1;
    yur1 = ny1;
    xur2 = nx2;
    yur2 = ny2;
    gleicherursprung = true;
}

// Makes edge 1 the closing edge. If the last point already repeats the first, that edge just has
// length zero. An empty polygon leaves slot 0 as it is.
void tschraff::letzterpunktnachnull() {
    if (anz >= 1) {
        x[0] = x[static_cast<std::size_t>(anz)];
        y[0] = y[static_cast<std::size_t>(anz)];
    }
}

// ---------------------------------------------------------------- measures

// Each edge adds the trapezoid under it as two triangles.
double tschraff::calcflaeche() {
    letzterpunktnachnull();
    // Counterclockwise outlines come out positive, clockwise ones negative. For (0,0), (2,0),
    // (2,1), (0,1) only the top edge contributes, (2 - 0) * (1 + 1) / 2 = 2.
    double f = 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        f += dreieckflaeche(x[i], 0, x[i - 1], 0, x[i], y[i]);
        f += dreieckflaeche(x[i - 1], 0, x[i - 1], y[i - 1], x[i], y[i]);
    }
    return f;
}

// The trapezoids under the edges weight their triangles' centroids: down
// to the x axis for xs, across to the y axis for ys.
bool tschraff::calcschwerpunkt(double& xs, double& ys) {
    letzterpunktnachnull();
    double fx = 0, sx = 0, fy = 0, sy = 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        const double a1 = dreieckflaeche(x[i], 0, x[i - 1], 0, x[i], y[i]);
        const double a2 = dreieckflaeche(x[i - 1], 0, x[i - 1], y[i - 1], x[i], y[i]);
        fx += a1 + a2;
        // A triangle's centroid is the mean of its corners; the first triangle has two corners at
        // x[i] and one at x[i - 1], the second the reverse.
        sx += a1 * (2 * x[i] + x[i - 1]) / 3 + a2 * (x[i] + 2 * x[i - 1]) / 3;
        const double b1 = dreieckflaeche(0, y[i], 0, y[i - 1], x[i], y[i]);
        const double b2 = dreieckflaeche(0, y[i - 1], x[i - 1], y[i - 1], x[i], y[i]);
        fy += b1 + b2;
        sy += b1 * (2 * y[i] + y[i - 1]) / 3 + b2 * (y[i] + 2 * y[i - 1]) / 3;
    }
    // Without area there is no centroid, and xs and ys keep the caller's values. Otherwise the
    // sign of the area cancels in the quotients, so the direction of the outline does not matter.
    if (fx == 0 || fy == 0) {
        return false;
    }
    xs = sx / fx;
    ys = sy / fy;
    return true;
}

// mitfirst includes the closing edge. For (0,0), (3,0), (3,4) the result is 12 with it and 7 as an
// open line.
double tschraff::calcumfang(bool mitfirst) {
    letzterpunktnachnull();
    double u = 0;
    for (std::size_t i = mitfirst ? 1 : 2; i <= static_cast<std::size_t>(anz); ++i) {
        u += hypotsicher(x[i] - x[i - 1], y[i] - y[i - 1]);
    }
    return u;
}

// Compares exactly and tells only whether the last point repeats the first; the area and the point
// queries close the outline either way.
bool tschraff::geschlossen() const {
    const auto n = static_cast<std::size_t>(anz);
    return anz > 2 && x[n] == x[1] && y[n] == y[1];
}

// Widens the box passed in, so one box can collect several polygons. The caller must start it with
// values; an empty polygon leaves it unchanged.
void tschraff::getrahmen(double& xsel1, double& ysel1, double& xsel2, double& ysel2) const {
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        xsel1 = std::min(xsel1, x[i]);
        ysel1 = std::min(ysel1, y[i]);
        xsel2 = std::max(xsel2, x[i]);
        ysel2 = std::max(ysel2, y[i]);
    }
}

// Widens the given limits as getrahmen does, with abshoehe taken off y only.
void tschraff::minmaxbestimmen(double& xmin, double& xmax, double& ymin, double& ymax, double abshoehe) const {
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        xmin = std::min(xmin, x[i]);
        xmax = std::max(xmax, x[i]);
        ymin = std::min(ymin, y[i] - abshoehe);
        ymax = std::max(ymax, y[i] - abshoehe);
    }
}

// ---------------------------------------------------------------- point queries

bool tschraff::punktistdrin(double xs, double ys, bool auchy) {
    if (anz < 3) {
        return false;
    }
    double xmin = fern, xmax = -fern, ymin = fern, ymax = -fern;
    minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
    if (xs < xmin || xs > xmax || ys < ymin || ys > ymax) {
        return false;
    }
    letzterpunktnachnull();
    const auto n = static_cast<std::size_t>(anz);
    // Counts the edges crossed on the horizontal left of the point; an odd count means inside. In
    // a square from 0 to 4, the point (1,2) has the crossing at x = 0 on its left and the one at x
    // = 4 not, so the count is 1.
    int links = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        double sx = 0, sy = 0;
        if (kreuzt(sx, sy, x[i - 1], y[i - 1], x[i], y[i], xmin, ys, xmax, ys) && sx < xs) {
            ++links;
        }
    }
    if (links % 2 == 1) {
        return true;
    }
    if (!auchy) {
        return false;
    }
    // With auchy, a point the horizontal count rejected gets a second count along its vertical,
    // and an odd result there is enough.
    int unten = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        double sx = 0, sy = 0;
        if (kreuzt(sx, sy, x[i - 1], y[i - 1], x[i], y[i], xs, ymin, xs, ymax) && sy < ys) {
            ++unten;
        }
    }
    return unten % 2 == 1;
}

// Looks at the corner points alone, not at the edges. The comparison is strict, so an eps of 0
// finds nothing.
bool tschraff::punktistpolypkt(double xs, double ys, double eps) const {
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        if (hypotsicher(x[i] - xs, y[i] - ys) < eps) {
            return true;
        }
    }
    return false;
}

bool tschraff::punktliegtaufpoly(double xs, double ys, double eps) {
    letzterpunktnachnull();
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        const double xa = x[i - 1], ya = y[i - 1], xb = x[i], yb = y[i];
        if (xs < std::min(xa, xb) || xs > std::max(xa, xb)) {
            continue;
        }
        if (xa == xb) {
            // The line through a vertical edge has no slope: the point lies
            // on it between the two ends.
            if (ys >= std::min(ya, yb) && ys <= std::max(ya, yb)) {
                return true;
            }
            continue;
        }
        double m = 0, c = 0;
        geradengleichung(m, c, xa, ya, xb, yb);
        // eps limits the vertical distance at xs, not the perpendicular one. On a steep edge this
        // is much stricter: for (0,0)-(1,100) the point (0.51, 50) is off by 1 here, though it
        // lies only about 0.01 from the line.
        if (std::fabs(m * xs + c - ys) < eps) {
            return true;
        }
    }
    return false;
}

// The distance is unsigned, for points inside as well. With fewer than two points it is 0.0, the
// same as for a point on the outline.
double tschraff::calcpunktabstand(double xs, double ys) {
    if (anz < 2) {
        return 0.0;
    }
    letzterpunktnachnull();
    double d = fern;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        // Both ends are measured for each edge, so the perpendicular below matters only where its
        // foot lies between them.
        d = std::min({d, hypotsicher(xs - x[i - 1], ys - y[i - 1]), hypotsicher(xs - x[i], ys - y[i])});
        // The foot of the perpendicular, wherever it falls on the edge.
        const double ex = x[i] - x[i - 1], ey = y[i] - y[i - 1];
        const double l2 = ex * ex + ey * ey;
        if (l2 > 0) {
            const double u = ((xs - x[i - 1]) * ex + (ys - y[i - 1]) * ey) / l2;
            if (u >= 0 && u <= 1) {
                d = std::min(d, hypotsicher(xs - (x[i - 1] + u * ex), ys - (y[i - 1] + u * ey)));
            }
        }
    }
    return d;
}

// Returns 3 when both ends are inside, 1 or 2 when only the first or second is and the outline is
// crossed, 4 when both are outside with two crossings, and otherwise 0. For 1 and 2 the crossing
// replaces the end that is inside.
std::int32_t tschraff::schnittpunkt(double x1, double y1, double x2, double y2, double& xs1, double& ys1,
                                    double& xs2, double& ys2) {
    xs1 = x1;
    ys1 = y1;
    xs2 = x2;
    ys2 = y2;
    const bool in1 = punktistdrin(x1, y1, false);
    const bool in2 = punktistdrin(x2, y2, false);
    if (in1 && in2) {
        return 3;
    }
    const int art = in1 ? 1 : in2 ? 2 : 4;
    letzterpunktnachnull();
    bool erste = false;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        double sx = 0, sy = 0;
        if (!kreuzt(sx, sy, x[i - 1], y[i - 1], x[i], y[i], x1, y1, x2, y2)) {
            continue;
        }
        if (art == 1) {
            xs1 = sx;
            ys1 = sy;
            return 1;
        }
        if (art == 2) {
            xs2 = sx;
            ys2 = sy;
            return 2;
        }
        // The two crossings are taken in edge order, not in order along the segment. After a
        // single one the result is 0, yet xs1 and ys1 already hold that crossing.
        if (!erste) {
            xs1 = sx;
            ys1 = sy;
            erste = true;
        } else {
            xs2 = sx;
            ys2 = sy;
            return 4;
        }
    }
    return 0;
}

// Edges that share an end point (also a repeated point) are not compared.
bool tschraff::keineueberschneidung(double& xschn, double& yschn) {
    // True means no crossing was found. False with the point (0, 0) also stands for fewer than
    // three points, so that point need not be a crossing.
    if (anz < 3) {
        xschn = 0;
        yschn = 0;
        return false;
    }
    letzterpunktnachnull();
    const auto n = static_cast<std::size_t>(anz);
    auto gleich = [this](std::size_t a, std::size_t b) { return x[a] == x[b] && y[a] == y[b]; };
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= n; ++j) {
            // An edge shares its ends with itself, so i == j drops out here too.
            if (gleich(i - 1, j - 1) || gleich(i - 1, j) || gleich(i, j - 1) || gleich(i, j)) {
                continue;
            }
            double sx = 0, sy = 0;
            if (kreuzt(sx, sy, x[i - 1], y[i - 1], x[i], y[i], x[j - 1], y[j - 1], x[j], y[j])) {
                xschn = sx;
                yschn = sy;
                return false;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------- edits

void tschraff::add_dx_dy(double dx, double dy) {
    // Slot 0 is not moved; the edge walks refresh it when they need it.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        x[i] += dx;
        y[i] += dy;
    }
}

// Refuses to go below three points.
bool tschraff::knotenloeschen(std::int32_t inr) {
    if (inr < 1 || inr > anz || anz < 4) {
        return false;
    }
    for (auto i = static_cast<std::size_t>(inr); i < static_cast<std::size_t>(anz); ++i) {
        x[i] = x[i + 1];
        y[i] = y[i + 1];
    }
    return setzeanz(anz - 1);
}

// The new point takes index inr, halfway between that point and its predecessor, which for index 1
// is the last point. With (0,0), (4,0), (4,4), inr 2 puts (2,0) at index 2, and inr 1 puts (2,2)
// at index 1.
bool tschraff::knotenhinzufuegen(std::int32_t inr) {
    if (inr < 1 || inr > maxpunkte || inr > anz || anz >= maxpunkte) {
        return false;
    }
    const auto alt = static_cast<std::size_t>(anz);
    const auto k = static_cast<std::size_t>(inr);
    const std::size_t vor = k == 1 ? alt : k - 1;
    const double xn = (x[vor] + x[k]) / 2, yn = (y[vor] + y[k]) / 2;
    if (!setzeanz(anz + 1)) {
        return false;
    }
    // Runs from the end downwards so that each point is copied before its slot is overwritten.
    for (std::size_t i = alt + 1; i > k; --i) {
        x[i] = x[i - 1];
        y[i] = y[i - 1];
    }
    x[k] = xn;
    y[k] = yn;
    return true;
}

void tschraff::drehen(double xm, double ym, double drehwinkel_grad) {
    // The minus sign makes positive angles turn clockwise with y upwards: 90 degrees about the
    // origin takes (1,0) to (0,-1).
    const double a = -drehwinkel_grad * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    for (std::size_t i = 0; i <= static_cast<std::size_t>(anz); ++i) {
        const double dx = x[i] - xm, dy = y[i] - ym;
        x[i] = xm + dx * c - dy * s;
        y[i] = ym + dx * s + dy * c;
    }
}

// Mirrors about xm / 2 and ym / 2, so the caller passes twice the axis position: with xm = 10, 3
// becomes 7. The selector 0 mirrors both coordinates, 1 only x, 2 only y; other values change
// nothing.
void tschraff::spiegeln(double xm, double ym, std::int32_t x_oder_y) {
    for (std::size_t i = 0; i <= static_cast<std::size_t>(anz); ++i) {
        if (x_oder_y == 0 || x_oder_y == 1) {
            x[i] = xm - x[i];
        }
        if (x_oder_y == 0 || x_oder_y == 2) {
            y[i] = ym - y[i];
        }
    }
}

// Angles are in radians and run upwards after the swap. The old outline is discarded; n parts give
// n + 1 points, so 0 to pi/2 in 2 parts has points at 0, 45 and 90 degrees. A part count of 0 or
// less leaves just the start point.
void tschraff::makekreis(double xm, double ym, double rx, double ry, double phia, double phie,
                         std::int32_t anzteile) {
    if (phia > phie) {
        std::swap(phia, phie);
    }
    anzteile = std::min(anzteile, maxpunkte);
    init();
    add(xm + rx * std::cos(phia), ym + ry * std::sin(phia));
    for (std::int32_t k = 1; k <= anzteile; ++k) {
        const double phi = phia + k * (phie - phia) / anzteile;
        add(xm + rx * std::cos(phi), ym + ry * std::sin(phi));
    }
}

// ---------------------------------------------------------------- clipped segments

bool tschraff::drinoderaufrand(double px, double py, double toleranz) const {
    const double t2 = toleranz * toleranz;
    const auto n = static_cast<std::size_t>(anz);
    bool drin = false;
    // j starts at the last point and trails i, which covers the closing edge without slot 0 and
    // lets the method stay const.
    for (std::size_t i = 1, j = n; i <= n; j = i++) {
        const double xa = x[j], ya = y[j], xb = x[i], yb = y[i];
        if (px >= std::min(xa, xb) - toleranz && px <= std::max(xa, xb) + toleranz &&
            py >= std::min(ya, yb) - toleranz && py <= std::max(ya, yb) + toleranz &&
            streckenabstand2(px, py, xa, ya, xb, yb) <= t2) {
            return true;
        }
        // Half-open rule: a vertex on the point's horizontal counts once.
        if ((ya > py) != (yb > py) && px < xa + (py - ya) * (xb - xa) / (yb - ya)) {
            // Every crossing to the right of the point flips the state. The two ends lie on
            // different sides of the horizontal, so yb - ya is never zero in the division.
            drin = !drin;
        }
    }
    return drin;
}

// The crossings with the outline split the segment; a part is inside when
// its middle is inside or on the outline, and neighbouring inside parts
// make one piece. So a segment through a vertex, whether the outline
// crosses or only touches there, and a segment along an edge are cut
// right whatever the tolerances.
bool tschraff::myverbinde(double x1, double y1, double x2, double y2) {
    // False means that no clipping applies and nothing was drawn. True says the segment was dealt
    // with, even if no part of it was visible.
    if (plotzustand.ohneclippolygon || anz < 3) {
        return false;
    }
    letzterpunktnachnull();
    // Orders the ends left to right, or bottom to top when vertical. A line is therefore cut and
    // drawn the same way whichever end the caller names first.
    if (x2 < x1 || (x2 == x1 && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const auto n = static_cast<std::size_t>(anz);
    double xmin = fern, xmax = -fern, ymin = fern, ymax = -fern;
    minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
    const double toleranz = 1e-9 * std::max(xmax - xmin, ymax - ymin);

    const double dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    std::vector<rkreuzung> k;
    k.reserve(n + 2);
    k.push_back({0, x1, y1});
    if (l2 > 0) {
        const double laenge = std::sqrt(l2);
        for (std::size_t i = 1; i <= n; ++i) {
            const double px = x[i - 1], py = y[i - 1];
            const double ex = x[i] - px, ey = y[i] - py;
            const double nenner = kreuzprodukt(dx, dy, ex, ey);
            const double ax = px - x1, ay = py - y1;
            // Parallel edges and edges of length zero arrive here. The cross product below is the
            // distance from the segment's line times laenge, hence the scaled tolerance.
            if (nenner == 0) {
                // An edge on the segment's line gives its ends.
                if (std::fabs(kreuzprodukt(ax, ay, dx, dy)) <= toleranz * laenge) {
                    for (const auto& [qx, qy] : {std::pair{px, py}, std::pair{x[i], y[i]}}) {
                        const double t = ((qx - x1) * dx + (qy - y1) * dy) / l2;
                        if (t > 0 && t < 1) {
                            k.push_back({t, qx, qy});
                        }
                    }
                }
                continue;
            }
            // Solves start + t * (dx, dy) = edge start + s * (ex, ey). For the segment
            // (0,0)-(10,0) and the edge (4,-1)-(4,3), nenner is 40, t = 16 / 40 = 0.4 and s = 10 /
            // 40 = 0.25, which gives the point (4,0).
            const double t = kreuzprodukt(ax, ay, ex, ey) / nenner;
            const double s = kreuzprodukt(ax, ay, dx, dy) / nenner;
            // t excludes 0 and 1 because the ends are in the list already. s has a small margin so
            // that rounding does not lose a crossing at a vertex on both adjoining edges.
            if (t > 0 && t < 1 && s >= -1e-9 && s <= 1 + 1e-9) {
                // The point is taken on the short edge, not on the long
                // segment (hatch lines reach far beyond the box); an
                // axis-parallel segment keeps its line exactly.
                const double sk = std::clamp(s, 0.0, 1.0);
                k.push_back({t, dx == 0 ? x1 : px + sk * ex, dy == 0 ? y1 : py + sk * ey});
            }
        }
    }
    k.push_back({1, x2, y2});
    // Only the crossings are sorted; the two ends keep first and last place.
    std::sort(k.begin() + 1, k.end() - 1, [](const rkreuzung& a, const rkreuzung& b) { return a.t < b.t; });
    // Neighbouring crossings closer than the tolerances count as one; the
    // ends of the segment stay.
    std::vector<rkreuzung> liste;
    liste.reserve(k.size());
    liste.push_back(k.front());
    for (std::size_t j = 1; j < k.size(); ++j) {
        // epsx and epsy come from the latest fuellrahmen call, so that has to run before this
        // method.
        const bool eins = std::fabs(k[j].x - liste.back().x) < epsx && std::fabs(k[j].y - liste.back().y) < epsy;
        // The second condition keeps the end even when it falls on the start, so the list has at
        // least two entries.
        if (!eins || (j + 1 == k.size() && liste.size() == 1)) {
            liste.push_back(k[j]);
        } else if (j + 1 == k.size()) {
            // The end of the segment replaces a crossing that lies too close to it.
            liste.back() = k[j];
        }
    }
    // Records all the split points, both ends included and whether or not they are inside, from
    // index 1 like the polygon itself.
    anzclip = static_cast<std::int32_t>(liste.size());
    xclip.assign(liste.size() + 1, 0.0);
    yclip.assign(liste.size() + 1, 0.0);
    for (std::size_t j = 0; j < liste.size(); ++j) {
        xclip[j + 1] = liste[j].x;
        yclip[j + 1] = liste[j].y;
    }
    // A segment of length zero has no middle to test; it is drawn as a point if it lies inside or
    // on the outline.
    if (l2 == 0) {
        if (drinoderaufrand(x1, y1, toleranz)) {
            verbindeab(x1, y1, x2, y2);
        }
        return true;
    }
    // von marks where the open inside piece began. For a square from 0 to 10 and a segment from
    // (-5,5) to (15,5), the split points are at x = -5, 0, 10, 15 and the middles -2.5, 5, 12.5
    // are out, in, out, so one piece from 0 to 10 is drawn.
    bool offen = false;
    std::size_t von = 0;
    for (std::size_t j = 1; j < liste.size(); ++j) {
        const rkreuzung& a = liste[j - 1];
        const rkreuzung& b = liste[j];
        if (a.x == b.x && a.y == b.y) {
            continue;                          // a touching vertex: no part
        }
        const bool drin = drinoderaufrand((a.x + b.x) / 2, (a.y + b.y) / 2, toleranz);
        if (drin && !offen) {
            von = j - 1;
            offen = true;
        } else if (!drin && offen) {
            verbindeab(liste[von].x, liste[von].y, a.x, a.y);
            offen = false;
        }
    }
    // A piece still open here reaches the end of the segment.
    if (offen) {
        verbindeab(liste[von].x, liste[von].y, liste.back().x, liste.back().y);
    }
    return true;
}

void tschraff::verbindeab(double x1, double y1, double x2, double y2) {
    positn(x1, y1);
    join(x2, y2);
}

void tschraff::fuellrahmen(double& xmin, double& xmax, double& ymin, double& ymax) {
    if (gleicherursprung) {
        xmin = xur1;
        xmax = xur2;
        ymin = yur1;
        ymax = yur2;
    } else {
        xmin = fern;
        xmax = -fern;
        ymin = fern;
        ymax = -fern;
        minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
        // Adds a margin of about a thousandth on each side. The upper limit already uses the
        // lowered minimum: 0 to 100 becomes -0.1 to 100.1001.
        xmin = xmin - 0.001 * (xmax - xmin);
        xmax = xmax + 0.001 * (xmax - xmin);
        ymin = ymin - 0.001 * (ymax - ymin);
        ymax = ymax + 0.001 * (ymax - ymin);
    }
    // Scaled to the box, so a width of 200 gives 2e-6. The absolute value allows a fixed box whose
    // corners were given in reverse order.
    epsx = 1e-8 * std::fabs(xmax - xmin);
    epsy = 1e-8 * std::fabs(ymax - ymin);
}

void tschraff::linie_zeichnen(double xa, double ya, double xb, double yb) {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // Called for its side effect: myverbinde needs epsx and epsy for this polygon. The box itself
    // is not used further here.
    fuellrahmen(xmin, xmax, ymin, ymax);
    // Keeps the uncut segment in the caller's direction, before myverbinde may swap its own copies
    // of the ends.
    xclip1 = xa;
    yclip1 = ya;
    xclip2 = xb;
    yclip2 = yb;
    // myverbinde returns at once while ohneclippolygon is set, so the flag is cleared for this
    // call and then put back, since the rest of the plotting layer shares it.
    const bool alt = plotzustand.ohneclippolygon;
    plotzustand.ohneclippolygon = false;
    myverbinde(xa, ya, xb, yb);
    plotzustand.ohneclippolygon = alt;
}
