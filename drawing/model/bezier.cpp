/*
 * Turns the points of a drawing object into a Bezier curve and the curve into a polygon, whose
 * area and perimeter can then be taken. For kinds 0 and 1 the points are first converted to a
 * control polygon of three cubics, and kind 0 also shifts it until the curve passes close to the
 * inner points; the other kinds use the four points directly as one cubic. The control polygon
 * must be filled successfully before a point of kind 0 or 1 is evaluated.
 */
#include "drawing/model/bezier.h"

#include <algorithm>
#include <cmath>

#include "drawing/model/objekt_drwlet.h"
#include "graphics/schraff.h"

namespace {

// The fit divides the remaining deviation by 16 per sweep for the four
// points of an object; finite points need fewer than 300 sweeps, but
// rounding can keep a join off its point for ever with huge coordinates,
// and a NaN never compares as close.
constexpr int maxdurchlaeufe = 1000;

// Does no range check, so callers must have passed groessegut for the same n and p.
double punkt(std::span<const double> p, int n, int r, int i) {
    return p[static_cast<std::size_t>(r * (n + 1) + i)];
}

// The limits on n are tested first, so the size product cannot overflow. For n = 3 the span needs
// 8 values, exactly one tucollec_bezw4.
bool groessegut(int n, int dims, std::span<const double> p) {
    return n >= 2 && n <= 66 && dims == 2 && p.size() >= static_cast<std::size_t>(2 * (n + 1));
}

} // namespace

std::uint8_t kontrollpolygonbilden(int n, int dims, std::span<const double> p, tkontrollpolygon& q) {
    if (!groessegut(n, dims, p)) {
        return bezgroessefalsch;
    }
    for (int r = 0; r < 2; ++r) {
        auto& z = q.q[static_cast<std::size_t>(r)];
        auto qq = [&z](int k) -> double& { return z[static_cast<std::size_t>(k)]; };
        qq(0) = punkt(p, n, r, 0);
        qq(3 * n) = punkt(p, n, r, n);
        for (int i = 0; i < n; ++i) {
            qq(3 * i + 1) = (2 * punkt(p, n, r, i) + punkt(p, n, r, i + 1)) / 3;
            qq(3 * i + 2) = (punkt(p, n, r, i) + 2 * punkt(p, n, r, i + 1)) / 3;
        }
        // Each join is the mean of its two neighbouring handles, so adjoining segments share a
        // tangent there. Points 0, 6, 6, 0 give handles 4 and 6 around the first join, which lands
        // on 5, not 6.
        for (int i = 1; i < n; ++i) {
            qq(3 * i) = (punkt(p, n, r, i - 1) + 4 * punkt(p, n, r, i) + punkt(p, n, r, i + 1)) / 6;
        }
    }
    return bezfertig;
}

// Compares inner joins only, since the two ends are copied from the points. The tolerance applies
// to x and y separately, not to the distance.
bool kontrollpolygongenau(int n, std::span<const double> p, const tkontrollpolygon& q, double tol) {
    for (int r = 0; r < 2; ++r) {
        for (int i = 1; i < n; ++i) {
            // Written so that a NaN counts as not close.
            if (!(std::fabs(punkt(p, n, r, i) - q.q[static_cast<std::size_t>(r)][static_cast<std::size_t>(3 * i)]) <=
                  tol)) {
                return false;
            }
        }
    }
    return true;
}

std::uint8_t kontrollpolygonanpassen(int n, int dims, std::span<const double> p, double tol, tkontrollpolygon& q) {
    if (tol < 128 * 1e-16) {
        return beztoleranzzuklein;
    }
    if (const std::uint8_t e = kontrollpolygonbilden(n, dims, p, q); e != bezfertig) {
        return e;
    }
    // At least one sweep, then until every join is close to its point.
    for (int durchlauf = 0; durchlauf < maxdurchlaeufe; ++durchlauf) {
        for (int r = 0; r < 2; ++r) {
            auto& z = q.q[static_cast<std::size_t>(r)];
            auto qq = [&z](int k) -> double& { return z[static_cast<std::size_t>(k)]; };
            // These shares equal moving the spline's own control point by 1.5 d, so the tangents
            // at the joins stay continuous. A later join already sees the d / 4 from the one
            // before: if both are off by 1, the second corrects only 0.75 and pushes the first
            // over by 0.1875, hence the repeated sweeps.
            for (int k = 3; k <= 3 * n - 3; k += 3) {
                const double d = punkt(p, n, r, k / 3) - qq(k);
                // The outermost joins are the curve's end points and must not move.
                if (k != 3) {
                    qq(k - 3) += d / 4;
                }
                qq(k - 2) += d / 2;
                qq(k - 1) += d;
                qq(k) += d;
                qq(k + 1) += d;
                qq(k + 2) += d / 2;
                if (k != 3 * n - 3) {
                    qq(k + 3) += d / 4;
                }
            }
        }
        if (kontrollpolygongenau(n, p, q, tol)) {
            return bezfertig;
        }
    }
    return beztoleranzzuklein;
}

std::uint8_t kurvenpunkt(int n, int dims, const tkontrollpolygon& q, double& x, double& y, double t) {
    if (n < 2 || n > bezmaxkontrollsegmente || dims != 2) {
        return bezgroessefalsch;
    }
    if (!(t >= 0)) {                           // a NaN too
        t = 1e-7;
    } else if (t > 1) {
        t = 0.9999999;
    }
    const double nt = n * t;
    const int j = static_cast<int>(std::trunc(nt));
    // Only t = 1 gets here; a segment starting at 3n would read past the last control point.
    if (j >= n) {
        x = q.q[0][static_cast<std::size_t>(3 * n)];
        y = q.q[1][static_cast<std::size_t>(3 * n)];
        return bezfertig;
    }
    // With n = 3 and t = 0.5, nt is 1.5: segment 1, control points 3 to 6, s = 0.5.
    const double s = nt - j;
    const double u = 1 - s;
    const auto k = static_cast<std::size_t>(3 * j);
    const double a = u * u * u, b = 3 * s * u * u, c = 3 * s * s * u, d = s * s * s;
    x = a * q.q[0][k] + b * q.q[0][k + 1] + c * q.q[0][k + 2] + d * q.q[0][k + 3];
    y = a * q.q[1][k] + b * q.q[1][k + 1] + c * q.q[1][k + 2] + d * q.q[1][k + 3];
    return bezfertig;
}

void kubischerpunkt(const tucollec_bezw4& xy, double t, double& x, double& y) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    x = a * xy[0] + b * xy[1] + c * xy[2] + d * xy[3];
    y = a * xy[4] + b * xy[5] + c * xy[6] + d * xy[7];
}

namespace {

// The control polygon of the object's kind; false when the fit is refused.
bool bezierkontrolle(std::int32_t bezarty, const tucollec_bezw4& xy, tkontrollpolygon& q) {
    if (bezarty == 0) {
        return kontrollpolygonanpassen(3, 2, xy, 5.0, q) == bezfertig;
    }
    return kontrollpolygonbilden(3, 2, xy, q) == bezfertig;
}

void kurvenpunktvon(std::int32_t bezarty, const tucollec_bezw4& xy, const tkontrollpolygon& q, double t, double& x,
                    double& y) {
    // The result can be dropped because n = 3 and dims = 2 always pass the size check.
    if (bezarty == 0 || bezarty == 1) {
        (void)kurvenpunkt(3, 2, q, x, y, t);
    } else {
        kubischerpunkt(xy, t, x, y);
    }
}

} // namespace

void bezierpunkt(double& x, double& y, std::int32_t bezarty, const tucollec_bezw4& xy, double t) {
    tkontrollpolygon q;
    if ((bezarty == 0 || bezarty == 1) && !bezierkontrolle(bezarty, xy, q)) {
        return;
    }
    kurvenpunktvon(bezarty, xy, q, t, x, y);
}

bool bezierpolygon(const tbezier_drwlet& b, tschraff& pyg) {
    pyg.init();
    tkontrollpolygon q;
    if ((b.bezarty == 0 || b.bezarty == 1) && !bezierkontrolle(b.bezarty, b.xy, q)) {
        return false;
    }
    double x = 0, y = 0;
    kurvenpunktvon(b.bezarty, b.xy, q, 0, x, y);
    pyg.add(x, y);
    // A count from a file may be anything: the polygon holds 5000 points.
    const std::int32_t segmente = std::min(b.anzahlpunkte, bezmaxpolygonsegmente);
    // A count of zero or less skips the loop, and with it the division, leaving only the start
    // point.
    for (std::int32_t i = 1; i <= segmente; ++i) {
        const double t = std::min(1.0, static_cast<double>(i) / segmente);
        kurvenpunktvon(b.bezarty, b.xy, q, t, x, y);
        pyg.add(x, y);
    }
    return true;
}

// Both results keep the caller's values when the fit is refused.
void bezierflaecheumfang(const tbezier_drwlet& b, double& flaeche, double& umfang) {
    tschraff pyg;
    if (!bezierpolygon(b, pyg)) {
        return;
    }
    flaeche = pyg.calcflaeche();
    umfang = pyg.calcumfang(b.schliessen == 5);
}
