/*
 * Does small plane geometry on doubles and turns world coordinates into screen pixels. Both
 * crossing functions go through linienschnitt, which builds on the capped slopes of steigung;
 * streckenschnitt then adds range checks. polygonclippen works in place, cutting a polygon at one
 * rectangle edge after another. Most functions depend on their arguments alone, but weltzupixelx
 * and weltzupixely also read the shared geraetezustand and abbildung, so the view must be measured
 * before they are used.
 */
#include "base/geometrie.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/runden.h"
#include "base/zahltext.h"

// Takes the angle of the first quadrant from |y/x| and mirrors it by the signs. For y = 1, x = -1
// the base angle pi/4 becomes 3pi/4; for y = -1, x = -1 it becomes -3pi/4. The case x = 0 is
// settled first because of the division.
double arctan2(double y, double x) {
    if (x == 0) {
        if (y > 0) {
            return std::numbers::pi / 2;
        }
        if (y < 0) {
            return -std::numbers::pi / 2;
        }
        return 0;
    }
    const double a = std::atan(std::fabs(y / x));
    if (y >= 0) {
        return x > 0 ? a : std::numbers::pi - a;
    }
    return x > 0 ? -a : a - std::numbers::pi;
}

double hypotsicher(double a, double b) {
    const double x = std::fabs(a);
    const double y = std::fabs(b);
    const double gross = std::max(x, y);
    const double klein = std::min(x, y);
    // Also keeps 0 / 0 out of the division when both sides are zero.
    if (klein == 0) {
        return gross;
    }
    // The quotient is at most 1, so its square cannot overflow: 3e200 and 4e200 give q = 0.75 and
    // 4e200 * 1.25 = 5e200, although 4e200 squared does not fit a double.
    const double q = klein / gross;
    return gross * std::sqrt(1 + q * q);
}

double ganzzahlpotenz(double x, std::int32_t n) {
    // Negated as unsigned, because the smallest int32 has no positive counterpart.
    std::uint32_t rest = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    double ergebnis = 1;
    double faktor = x;
    while (rest != 0) {
        // Each set bit of the exponent multiplies in the matching square: for n = 5 (binary 101)
        // these are x and x^4.
        if (rest & 1u) {
            ergebnis *= faktor;
        }
        faktor *= faktor;
        rest >>= 1;
    }
    return n < 0 ? 1 / ergebnis : ergebnis;
}

double potenz(double basis, double exponent) {
    if (exponent == 0) {
        return 1;
    }
    // Whole exponents are multiplied out, which admits negative bases: (-2)^3 gives -8. The limit
    // keeps the cast to int32 defined; larger exponents fall through to the logarithm below.
    if (std::trunc(exponent) == exponent && std::fabs(exponent) < 2147483647.0) {
        return ganzzahlpotenz(basis, static_cast<std::int32_t>(exponent));
    }
    if (basis == 0) {
        return 0;
    }
    if (basis > 0) {
        return std::exp(exponent * std::log(basis));
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double gradzubogen(double grad) {
    return grad * std::numbers::pi / 180;
}

double tangens(double x) {
    return std::sin(x) / std::cos(x);
}

int vorzeichen(double x) {
    return x >= 0 ? 1 : -1;
}

double steigung(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const bool dxklein = std::fabs(dx) < 1e-16;
    const bool dyklein = std::fabs(dy) < 1e-16;
    if (dxklein && dyklein) {
        return 0;
    }
    if (dxklein) {
        return dy / 1e-16;
    }
    if (dyklein) {
        return 1e-16;
    }
    return dy / dx;
}

namespace {

// The slope routine's stand-in for a vertical segment: dy / 1e-16.
bool senkrecht(double x1, double y1, double x2, double y2) {
    return std::fabs(x2 - x1) < 1e-16 && std::fabs(y2 - y1) >= 1e-16;
}

// The crossing of the lines through both segments; false when parallel.
// Two vertical segments are parallel whichever way each runs: their
// stand-in slopes carry the sign of the direction (+-1.6e16 after arctan
// and tan), which the slope test alone would take for a crossing.
bool linienschnitt(double& sx, double& sy, double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4) {
    // The way through atan and tan caps a slope at about 1.6e16, so a long vertical segment does
    // not get a steeper slope than that.
    const double a1 = std::atan(steigung(x1, y1, x2, y2));
    const double a2 = std::atan(steigung(x3, y3, x4, y4));
    const double s1 = std::tan(a1);
    const double s2 = std::tan(a2);
    if (std::fabs(s2 - s1) < 1e-6 || (senkrecht(x1, y1, x2, y2) && senkrecht(x3, y3, x4, y4))) {
        // The far point lies on the line with slope s1 through the midpoint of the two start
        // points. Gentle slopes run out along x, steep ones along y, and the other coordinate
        // follows from the slope.
        if (std::fabs(s1) <= 0.785398163397448) {
            sx = fernpunkt;
            sy = (y1 + y3) / 2 + s1 * (fernpunkt - (x1 + x3) / 2);
        } else {
            sy = fernpunkt;
            sx = (x1 + x3) / 2 + (fernpunkt - (y1 + y3) / 2) / std::tan(a1);
        }
        return false;
    }
    // A vertical first line hands over its x directly, since the general formula would lose digits
    // in terms of about 1e16. Otherwise both lines are set equal: (0, 0) with slope 1 and (0, 2)
    // with slope -1 give sx = -2 / -2 = 1 and sy = -2 / -2 = 1.
    sx = (x1 == x2) ? x1 : (y1 - y3 - s1 * x1 + s2 * x3) / (s2 - s1);
    sy = (s2 * y1 - s1 * y3 + s2 * s1 * (x3 - x1)) / (s2 - s1);
    return true;
}

// The tolerance of 1e-6 matters for horizontal and vertical segments, whose range in one direction
// is a single value that a computed crossing rarely hits exactly.
bool innerhalb(double a, double b, double w) {
    return std::min(a, b) < w + 1e-6 && std::max(a, b) >= w - 1e-6;
}

} // namespace

// The result of linienschnitt is not needed: for parallel lines the far point fails the range
// checks at ordinary coordinates. Segments that overlap on one common line therefore also give
// false.
bool streckenschnitt(double& sx, double& sy, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4) {
    linienschnitt(sx, sy, x1, y1, x2, y2, x3, y3, x4, y4);
    return innerhalb(x1, x2, sx) && innerhalb(y1, y2, sy) && innerhalb(x3, x4, sx) && innerhalb(y3, y4, sy);
}

bool geradenschnitt(double& sx, double& sy, double x1, double y1, double x2, double y2, double x3, double y3,
                    double x4, double y4) {
    return linienschnitt(sx, sy, x1, y1, x2, y2, x3, y3, x4, y4);
}

void geradengleichung(double& m, double& b, double x1, double y1, double x2, double y2) {
    double dx = x2 - x1;
    // A vertical line gets a very steep slope instead of a division by zero; b is derived from the
    // same m, so the line still passes through the first point up to rounding.
    if (dx == 0) {
        dx = 1e-10;
    }
    m = (y2 - y1) / dx;
    b = y1 - x1 * m;
}

namespace {

struct rpunkt {
    double x = 0, y = 0;
};

enum class tkante { links, unten, rechts, oben };   // x >= xmin, y >= ymin, x <= xmax, y <= ymax

bool drinnen(const rpunkt& p, tkante k, double grenze) {
    switch (k) {
    case tkante::links:  return p.x >= grenze;
    case tkante::unten:  return p.y >= grenze;
    case tkante::rechts: return p.x <= grenze;
    case tkante::oben:   return p.y <= grenze;
    }
    return false;
}

// The crossing of edge s-p (one end inside, one outside) with the boundary
// line, interpolated along the edge: a crossing taken through the slopes of
// the two lines returned the far point for near-parallel pairs.
rpunkt kreuzung(const rpunkt& s, const rpunkt& p, tkante k, double grenze) {
    if (k == tkante::links || k == tkante::rechts) {
        // The ends lie on different sides of the boundary, so the divisor is not zero. An edge
        // from (0, 0) to (10, 5) cut at x = 4 has t = 0.4 and crosses at y = 2.
        const double t = (grenze - s.x) / (p.x - s.x);
        return {grenze, s.y + t * (p.y - s.y)};
    }
    const double t = (grenze - s.y) / (p.y - s.y);
    return {s.x + t * (p.x - s.x), grenze};
}

// Clipping can add corners, so the output is held to the polymaxpunkte entries that the polygon
// can take back.
void anhaengen(std::vector<rpunkt>& aus, const rpunkt& p) {
    if (static_cast<int>(aus.size()) < polymaxpunkte) {
        aus.push_back(p);
    } else {
        aus.back() = p;                        // full: the last point is overwritten
    }
}

std::int32_t ganz(double w) {
    // The negated range test is also true for NaN, so the cast only ever sees a value that fits.
    const double r = naechstganz(w);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max())) {
        return 0;
    }
    return static_cast<std::int32_t>(r);
}

} // namespace

void polygonclippen(tfillpoly& polygon, double xmin, double ymin, double xmax, double ymax, bool genau) {
    const int n = std::clamp(polygon.anzahl, 0, polymaxpunkte);
    if (n < 3) {
        polygon.anzahl = 0;
        return;
    }
    std::vector<rpunkt> punkte;
    for (int i = 1; i <= n; ++i) {
        if (genau) {
            const rgenaupunkt g = polygon.genaupunkt(i);
            punkte.push_back({g.x, g.y});
        } else {
            punkte.push_back({static_cast<double>(polygon.punkt(i).x), static_cast<double>(polygon.punkt(i).y)});
        }
    }
    const struct {
        tkante kante;
        double grenze;
    } schritte[] = {{tkante::links, xmin}, {tkante::unten, ymin}, {tkante::rechts, xmax}, {tkante::oben, ymax}};
    for (const auto& schritt : schritte) {
        if (punkte.size() < 3) {
            break;                             // too few points pass unchanged
        }
        std::vector<rpunkt> aus;
        // Starting from the last point includes the closing edge. Cutting the square (0, 0), (10,
        // 0), (10, 10), (0, 10) at x >= 4 yields (4, 0), (10, 0), (10, 10), (4, 10): an entering
        // edge adds crossing and end point, a leaving edge only the crossing.
        rpunkt s = punkte.back();
        for (const rpunkt& p : punkte) {
            const bool pdrin = drinnen(p, schritt.kante, schritt.grenze);
            const bool sdrin = drinnen(s, schritt.kante, schritt.grenze);
            if (pdrin) {
                if (!sdrin) {
                    anhaengen(aus, kreuzung(s, p, schritt.kante, schritt.grenze));
                }
                anhaengen(aus, p);
            } else if (sdrin) {
                anhaengen(aus, kreuzung(s, p, schritt.kante, schritt.grenze));
            }
            s = p;
        }
        punkte = std::move(aus);
    }
    polygon.anzahl = static_cast<std::int32_t>(punkte.size());
    for (int i = 1; i <= polygon.anzahl; ++i) {
        const rpunkt& q = punkte[static_cast<std::size_t>(i) - 1];
        // Whole and unrounded values are written together because genaupunkt uses the unrounded
        // one only while it lies within half a unit of the whole one.
        polygon.punkt(i) = {ganz(q.x), ganz(q.y)};
        polygon.genau[static_cast<std::size_t>(i) - 1] = {q.x, q.y};
    }
}

bool rechteckeueberlappen(const rganzrechteck& a, const rganzrechteck& b) {
    // Corners are sorted first, then the intersection is taken; 0..10 and 10..20 share the value
    // 10 and count as touching.
    const int links = std::max(std::min(a.links, a.rechts), std::min(b.links, b.rechts));
    const int oben = std::max(std::min(a.oben, a.unten), std::min(b.oben, b.unten));
    const int rechts = std::min(std::max(a.links, a.rechts), std::max(b.links, b.rechts));
    const int unten = std::min(std::max(a.oben, a.unten), std::max(b.oben, b.unten));
    // An intersection that is only the point (0, 0) still counts.
    return rechts >= links && unten >= oben;
}

namespace {

int pixel(double wert) {
    const double r = naechstganz(wert);
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) {
        return 0;
    }
    return static_cast<int>(r);
}

// Is 1 when both values are equal, as ansichtstartwerte leaves them; 20 against 10 doubles
// distances on the screen.
double zoom() {
    return abbildung.einheitenjepixel / abbildung.einheitenjepixelzoom;
}

} // namespace

int weltzupixelx(double x, double x0, double f, double p) {
    const rgeraetezustand& g = geraetezustand;
    // With links 0, scroll offset 50, zoom 2, p = 10, x - x0 = 100 and f = 5 the result is 2 * (10
    // + 20) - 50 = 10.
    return pixel(g.clientbereich.links - g.rollversatz.x + zoom() * (p + (x - x0) / f));
}

int weltzupixely(double y, double y0, double f, double p) {
    const rgeraetezustand& g = geraetezustand;
    // The inverse of the picture's pixel-to-world row: the scroll offset
    // and the client top count as there.
    return pixel(g.clientbereich.hoehe + g.rollversatz.y - g.clientbereich.oben - zoom() * (p + (y - y0) / f));
}

std::string exponentformattext(double x, int stellen) {
    std::string t = exponenttext(x, stellen);
    const std::size_t e = t.find('E');
    if (e == std::string::npos) {
        return t;
    }
    std::int32_t exponent = 0;
    // A power of ten with exponent zero is left out and only the mantissa returned. An exponent
    // that cannot be read stays in the label as text.
    if (textzuganzzahl(std::string_view(t).substr(e + 1), exponent, true) && exponent == 0) {
        return t.substr(0, e);
    }
    return t.substr(0, e) + " \xC2\xB7 10\\h" + t.substr(e + 1) + "\\e";
}
