// The fills of the hatch polygon: parallel hatching, rows and scatters of
// characters and symbols, pattern and picture tilings, outlines and solid
// colour fills.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>

#include "base/abbildung.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/stift.h"
#include "base/zuletzt.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/schraff.h"
#include "graphics/text.h"
#include "platform/plattform.h"
#include "platform/system.h"

namespace {

// Sheet millimetres to user units: sy user units per metre of sheet; u
// corrects distances along x.
struct rumrechnung {
    double sx = 0, sy = 0, u = 1;
    double mm(double laenge) const { return laenge * sy / 1000; }
};

rumrechnung umrechnung() {
    rumrechnung r;
    getmassstab(r.sx, r.sy);
    r.u = r.sx / r.sy;
    return r;
}

bool endlich(double a) {
    return std::isfinite(a);
}

// Snaps a box bound down (unten) or up to the next multiple of schritt
// and one step beyond.
double einrasten(double wert, double schritt, bool unten) {
    const double r = std::nearbyint(wert / schritt) * schritt;
    return unten ? r - std::fabs(schritt) : r + std::fabs(schritt);
}

// A value stepping from start by schritt while below ende. The k-th value
// is computed from the start, and a step too small to move the value ends
// the run, so it always ends.
template <class F>
bool schritte(double start, double ende, double schritt, F tun) {
    double vorher = 0;
    for (std::int64_t k = 0;; ++k) {
        const double w = start + static_cast<double>(k) * schritt;
        if (!(w < ende) || (k > 0 && w == vorher)) {
            return true;
        }
        vorher = w;
        if (!tun(w)) {
            return false;
        }
    }
}

// The hatch lines over the box for an angle a (radians, -pi/2..pi/2), the
// spacing d and grid offset o in user y units. With einrasten the box is
// first snapped to the line distances, a value counting as 0 up to
// grenze; the lines of all boxes then lie on one grid. zeichne(x1, y1, x2,
// y2) returns false to stop; so does this.
template <class F>
bool hatchlinien(double a, double d, double o, double u, double xmin, double xmax, double ymin, double ymax,
                 bool raster, double grenze, F zeichne) {
    const double sn = std::sin(a), cs = std::cos(a);
    const double tg = sn / cs;
    if (std::fabs(a) <= std::numbers::pi / 4) {
        const double v = u * d / sn;
        if (raster && std::fabs(sn) > grenze) {
            xmin = einrasten(xmin, v, true);
            xmax = einrasten(xmax, v, false);
        }
        const double t = d / cs;
        if (raster && std::fabs(t) > grenze) {
            ymin = einrasten(ymin, t, true);
            ymax = einrasten(ymax, t, false);
        }
        const double w = o / cs;
        const double r = (xmax - xmin) * tg / u;
        if (tg >= 0) {
            return schritte(ymin - r - w, ymax, t, [&](double y0) { return zeichne(xmin, y0, xmax, y0 + r); });
        }
        return schritte(ymin - w, ymax - r, t, [&](double y0) { return zeichne(xmax, y0 + r, xmin, y0); });
    }
    const double v = u * d / sn;
    if (raster && std::fabs(v) > grenze) {
        xmin = einrasten(xmin, v, true);
        xmax = einrasten(xmax, v, false);
    }
    if (raster && std::fabs(cs) > grenze) {
        const double t = d / cs;
        ymin = einrasten(ymin, t, true);
        ymax = einrasten(ymax, t, false);
    }
    const double w = u * o / sn;
    const double s = (ymax - ymin) * u / tg;
    if (tg >= 0) {
        return schritte(xmin - w, xmax + s, std::fabs(v), [&](double x0) { return zeichne(x0, ymax, x0 - s, ymin); });
    }
    return schritte(xmin + s - w, xmax, std::fabs(v), [&](double x0) { return zeichne(x0 - s, ymin, x0, ymax); });
}

// The part of the segment a-b inside the box; false when none is. Near
// +-90 degrees a hatch line over the snapped box is d / cos a long (1e17
// spacings at 90), and along such a line neither the crossings with the
// outline nor a parameter from end to end could tell places apart. So the
// segment is cut in the axis it runs longer in: there an end cut off takes
// the box's edge exactly, and the other coordinate follows from the nearer
// end with a slope of at most 1.
bool imrahmen(double& xa, double& ya, double& xb, double& yb, double xmin, double xmax, double ymin, double ymax) {
    const bool steil = std::fabs(yb - ya) > std::fabs(xb - xa);
    if (steil) {
        std::swap(xa, ya);
        std::swap(xb, yb);
        std::swap(xmin, ymin);
        std::swap(xmax, ymax);
    }
    const bool rueckwaerts = xa > xb;
    if (rueckwaerts) {
        std::swap(xa, xb);
        std::swap(ya, yb);
    }
    const double m = xb > xa ? (yb - ya) / (xb - xa) : 0;
    const auto yvon = [&](double x) { return x - xa <= xb - x ? ya + (x - xa) * m : yb - (xb - x) * m; };
    double x1 = xa, y1 = ya, x2 = xb, y2 = yb;
    if (x1 < xmin) {
        x1 = xmin;
        y1 = yvon(x1);
    }
    if (x2 > xmax) {
        x2 = xmax;
        y2 = yvon(x2);
    }
    if (m == 0) {
        if (y1 < ymin || y1 > ymax) {
            return false;
        }
    } else {
        // y runs one way along the segment: cut where it leaves the box.
        const double ein = m > 0 ? ymin : ymax, aus = m > 0 ? ymax : ymin;
        if ((y1 - ein) * m < 0) {
            x1 += (ein - y1) / m;
            y1 = ein;
        }
        if ((y2 - aus) * m > 0) {
            x2 -= (y2 - aus) / m;
            y2 = aus;
        }
    }
    if (!(x1 < x2)) {
        return false;
    }
    if (rueckwaerts) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (steil) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    xa = x1;
    ya = y1;
    xb = x2;
    yb = y2;
    return true;
}

// Angles above 90 lose 180, below -90 gain 180, until within -90..90.
double hatchwinkel(double neig_grad) {
    if (std::fabs(neig_grad) > 1e6) {
        neig_grad = std::fmod(neig_grad, 180.0);
    }
    while (neig_grad > 90) {
        neig_grad -= 180;
    }
    while (neig_grad < -90) {
        neig_grad += 180;
    }
    return neig_grad;
}

// Angles beyond +-90 lose whole multiples of 90 towards zero.
double reihenwinkel(double neig_grad) {
    if (neig_grad > 90) {
        neig_grad -= 90 * std::trunc(neig_grad / 90);
    } else if (neig_grad < -90) {
        neig_grad += 90 * std::trunc(-neig_grad / 90);
    }
    return neig_grad;
}

// The scatter generator: state * 134775813 + 1 modulo 2^32, values in [0, 1).
struct tzufall {
    std::uint32_t zustand = 0;
    double naechster() {
        zustand = zustand * 134775813u + 1u;
        return zustand / 4294967296.0;
    }
};

// Strokes of a symbol that exist in all four arrays.
std::int32_t strichzahl(const tschraffsymbol& sym) {
    const auto n = std::min({sym.x1.size(), sym.y1.size(), sym.x2.size(), sym.y2.size()});
    return n == 0 ? 0 : std::min(sym.anzs, static_cast<std::int32_t>(n - 1));
}

void zeichenbereichzurueck() {
    const auto& p = abbildung.zeichenbereichpixel;
    clipbereichsetzen(p.links, p.oben, p.breite, p.hoehe);
}

constexpr double mindestzelle = 0.01;          // smallest tiling cell in user units
constexpr double hoechstezellen = 1e9;         // cells per row or column of a tiling

}  // namespace

// ---------------------------------------------------------------- kernel clip polygon

void tschraff::clippolygonsetzen(bool ohnegeraeteclip) {
    bildbereicherneuern();
    auto puffer = std::make_unique<tfillpoly>();
    initpoly(*puffer);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        addpoly(*puffer, x[i], y[i]);
    }
    static_cast<void>(clippoly(*puffer, 2));
    const auto& z = geraetezustand;
    // Screen and printer trim with the device's clip region alone, so
    // strokes are not split against the polygon as well.
    if (ohnegeraeteclip &&
        ((z.ausgabegeraet == geraetbildschirm && !z.metadateiausgabe) || z.ausgabegeraet == geraetdrucker)) {
        plotzustand.ohneclippolygon = true;
    }
}

void tschraff::clippolygonende() {
    bildbereicherneuern();
    plotzustand.ohneclippolygon = true;
    zeichenbereichzurueck();
}

// ---------------------------------------------------------------- hatching

void tschraff::schraffieren(double neig_grad, double abstd_mm, double dabstd_mm) {
    if (!(abstd_mm > 0) || !endlich(abstd_mm) || !endlich(dabstd_mm) || !endlich(neig_grad) || anz < 3) {
        return;
    }
    const rumrechnung m = umrechnung();
    const double d = m.mm(abstd_mm), o = m.mm(dabstd_mm);
    if (!(d > 0) || !endlich(d) || !endlich(o) || !endlich(m.u) || !(m.u > 0)) {
        return;
    }
    const double a = hatchwinkel(neig_grad) * std::numbers::pi / 180;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    fuellrahmen(xmin, xmax, ymin, ymax);
    hatchlinien(a, d, o, m.u, xmin, xmax, ymin, ymax, true, 0.0, [&](double xa, double ya, double xb, double yb) {
        // A spacing far below the polygon's size makes lines by the million.
        if (rechtemaustasteabbruch()) {
            return false;
        }
        if (!imrahmen(xa, ya, xb, yb, xmin, xmax, ymin, ymax)) {
            return true;
        }
        xclip1 = xa;
        yclip1 = ya;
        xclip2 = xb;
        yclip2 = yb;
        const bool alt = plotzustand.ohneclippolygon;
        plotzustand.ohneclippolygon = false;
        myverbinde(xa, ya, xb, yb);
        plotzustand.ohneclippolygon = alt;
        return true;
    });
}

void tschraff::schraffierenmitstrichel(const tschraffstrichelung& nstrich) {
    setstrichelung(nstrich.artst, nstrich.lstrich);
    schraffieren(nstrich.neig, nstrich.abstd, nstrich.dabstd);
    setstrichelung(0, 2.0);
}

void tschraff::schraffierenmitstrichelklein(double fak, const tschraffstrichelung& nstrich) {
    setstrichelung(nstrich.artst, fak * nstrich.lstrich);
    schraffieren(nstrich.neig, fak * nstrich.abstd, nstrich.dabstd);
    setstrichelung(0, 3.0);
}

void tschraff::schraffierenalt(double neig_grad, double abstd_mm, double dabstd_mm) {
    if (!(abstd_mm > 0) || !endlich(abstd_mm) || !endlich(dabstd_mm) || !endlich(neig_grad) || anz < 1) {
        return;
    }
    const rumrechnung m = umrechnung();
    const double d = m.mm(abstd_mm), o = m.mm(dabstd_mm);
    if (!(d > 0) || !endlich(d) || !endlich(o) || !endlich(m.u) || !(m.u > 0)) {
        return;
    }
    const double a = hatchwinkel(neig_grad) * std::numbers::pi / 180;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    fuellrahmen(xmin, xmax, ymin, ymax);
    if (mitclippen) {
        clippolygonsetzen(false);
    }
    hatchlinien(a, d, o, m.u, xmin, xmax, ymin, ymax, false, 0.0, [](double xa, double ya, double xb, double yb) {
        if (rechtemaustasteabbruch()) {
            return false;
        }
        positn(xa, ya);
        join(xb, yb);
        return true;
    });
    if (mitclippen) {
        bildbereicherneuern();
    }
}

// ---------------------------------------------------------------- rows of characters and symbols

namespace {

// Rows as the hatch lines with the box snapped (1e-5 counting as 0),
// asking the right button before each row; platz(x, y) is called at the
// distances 0, e, 2e, ... along each row.
template <class F>
void reihen(double neig_grad, double d, double o, double e, double u, double xmin, double xmax, double ymin,
            double ymax, F platz) {
    const double a = reihenwinkel(neig_grad) * std::numbers::pi / 180;
    hatchlinien(a, d, o, u, xmin, xmax, ymin, ymax, true, 1e-5, [&](double xa, double ya, double xb, double yb) {
        if (rechtemaustasteabbruch()) {
            return false;
        }
        const double laenge = hypotsicher(xb - xa, yb - ya);
        if (!(laenge > 0)) {
            return true;
        }
        const double ex = (xb - xa) / laenge, ey = (yb - ya) / laenge;
        std::int64_t zaehler = 0;
        return schritte(0.0, laenge, e, [&](double s) {
            // A long row of close places is stoppable within the row too.
            if (++zaehler % 4096 == 0 && rechtemaustasteabbruch()) {
                return false;
            }
            platz(xa + s * ex, ya + s * ey);
            return true;
        });
    });
}

}  // namespace

void tschraff::charschraffieren(std::string_view c, double neig_grad, double abstd_mm, double abstdchar_mm,
                                double dabstd_mm) {
    // A character spacing of 0 would never move along the row.
    if (!(abstd_mm > 0) || !(abstdchar_mm > 0) || !endlich(abstd_mm) || !endlich(abstdchar_mm) ||
        !endlich(dabstd_mm) || !endlich(neig_grad) || anz < 1) {
        return;
    }
    const rumrechnung m = umrechnung();
    const double d = m.mm(abstd_mm), o = m.mm(dabstd_mm), e = m.mm(abstdchar_mm);
    if (!(d > 0) || !(e > 0) || !endlich(d) || !endlich(e) || !endlich(o) || !endlich(m.u) || !(m.u > 0)) {
        return;
    }
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    fuellrahmen(xmin, xmax, ymin, ymax);
    if (mitclippen) {
        clippolygonsetzen(true);
    }
    const std::string zeichen(c);
    reihen(neig_grad, d, o, e, m.u, xmin, xmax, ymin, ymax, [&](double px, double py) {
        if (punktistdrin(px, py, false)) {
            positn(px, py);
            linefd(0.5);
            tcscen(zeichen, 0);
        }
    });
    if (mitclippen) {
        clippolygonende();
    }
}

void tschraff::symbolschraffieren(const tschraffsymbol& sym, double symgroesse, double neig_grad, double abstd_mm,
                                  double abstdchar_mm, double dabstd_mm) {
    if (!(abstd_mm > 0) || !(abstdchar_mm > 0) || !endlich(abstd_mm) || !endlich(abstdchar_mm) ||
        !endlich(dabstd_mm) || !endlich(neig_grad) || !endlich(symgroesse) || sym.xra <= 0 || anz < 1) {
        return;
    }
    const rumrechnung m = umrechnung();
    const double d = m.mm(abstd_mm), o = m.mm(dabstd_mm), e = m.mm(abstdchar_mm);
    if (!(d > 0) || !(e > 0) || !endlich(d) || !endlich(e) || !endlich(o) || !endlich(m.u) || !(m.u > 0)) {
        return;
    }
    const double f = m.mm(symgroesse) / sym.xra;
    const std::int32_t striche = strichzahl(sym);
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    fuellrahmen(xmin, xmax, ymin, ymax);
    if (mitclippen) {
        clippolygonsetzen(true);
    }
    reihen(neig_grad, d, o, e, m.u, xmin, xmax, ymin, ymax, [&](double px, double py) {
        for (std::size_t k = 1; k <= static_cast<std::size_t>(striche); ++k) {
            positn(px + sym.x1[k] * f, py + sym.y1[k] * f);
            join(px + sym.x2[k] * f, py + sym.y2[k] * f);
        }
    });
    if (mitclippen) {
        clippolygonende();
    }
}

// ---------------------------------------------------------------- random scatter

namespace {

// Places count + 1 points inside the polygon at the generator's positions
// in the box, unless 101 misses in a row or the right button come first.
template <class D, class F>
void streuen(double dichte, double flaeche, double xmin, double xmax, double ymin, double ymax, D drin, F platz) {
    double n = std::fabs(flaeche) / (dichte * dichte);
    if (!(n >= 0)) {
        n = 0;
    }
    n = std::min(n, 100000.0);
    const std::int32_t anzahl = std::max(static_cast<std::int32_t>(std::nearbyint(n)), 10);
    tzufall zufall;
    std::int32_t gesetzt = 0, fehlschuesse = 0;
    for (;;) {
        ++fehlschuesse;
        const double px = xmin + zufall.naechster() * (xmax - xmin);
        const double py = ymin + zufall.naechster() * (ymax - ymin);
        if (drin(px, py)) {
            platz(px, py);
            ++gesetzt;
            fehlschuesse = 0;
        }
        if (gesetzt > anzahl || rechtemaustasteabbruch() || fehlschuesse > 100) {
            return;
        }
    }
}

}  // namespace

void tschraff::charzufallsschraffieren(std::string_view c, double dichte_mm, double rmag) {
    if (!(dichte_mm > 0) || !endlich(dichte_mm) || anz < 1) {
        return;
    }
    const rumrechnung m = umrechnung();
    const double g = m.mm(dichte_mm);
    const double flaeche = calcflaeche();
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    fuellrahmen(xmin, xmax, ymin, ymax);
    if (mitclippen) {
        clippolygonsetzen(true);
    }
    ctrmag(rmag);
    const std::string zeichen(c);
    streuen(
        g, flaeche, xmin, xmax, ymin, ymax, [this](double px, double py) { return punktistdrin(px, py, false); },
        [&](double px, double py) {
            positn(px, py);
            linefd(0.5);
            tcscen(zeichen, 0);
        });
    if (mitclippen) {
        clippolygonende();
    }
}

void tschraff::symbolzufallsschraffieren(const tschraffsymbol& sym, double symgroesse, double dichte_mm) {
    if (!(dichte_mm > 0) || !endlich(dichte_mm) || !endlich(symgroesse) || sym.xra <= 0 || anz < 1) {
        return;
    }
    const rumrechnung m = umrechnung();
    const double g = m.mm(dichte_mm);
    const double f = m.mm(symgroesse) / sym.xra;
    const std::int32_t striche = strichzahl(sym);
    const double flaeche = calcflaeche();
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    fuellrahmen(xmin, xmax, ymin, ymax);
    if (mitclippen) {
        clippolygonsetzen(true);
    }
    const double hx = f * sym.xra / 2, hy = f * sym.yra / 2;
    streuen(
        g, flaeche, xmin, xmax, ymin, ymax, [this](double px, double py) { return punktistdrin(px, py, false); },
        [&](double px, double py) {
            for (std::size_t k = 1; k <= static_cast<std::size_t>(striche); ++k) {
                positn(px - hx + sym.x1[k] * f, py - hy + sym.y1[k] * f);
                join(px - hx + sym.x2[k] * f, py - hy + sym.y2[k] * f);
            }
        });
    if (mitclippen) {
        clippolygonende();
    }
}

// ---------------------------------------------------------------- tilings

void tschraff::symbolfuellen(const tschraffsymbol& sym, double symgroesse, double neig_grad) {
    if (!endlich(symgroesse) || !endlich(neig_grad) || sym.xra <= 0 || sym.yra <= 0 || anz < 1) {
        return;
    }
    const rumrechnung m = umrechnung();
    const double cx = symgroesse * m.sx / 1000, cy = symgroesse * m.sy / 1000;
    if (!(cx > mindestzelle) || !(cy > mindestzelle)) {
        return;
    }
    double grad = reihenwinkel(neig_grad);
    if (grad < 0) {
        grad += 90;
    }
    const double a = grad * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    double bx1 = 1e20, bx2 = -1e20, by1 = 1e20, by2 = -1e20;
    minmaxbestimmen(bx1, bx2, by1, by2, 0);
    epsx = 1e-8 * std::fabs(bx2 - bx1);
    epsy = 1e-8 * std::fabs(by2 - by1);
    const double breite = bx2 - bx1, hoehe = by2 - by1;
    double ni = std::nearbyint((breite + 2 * hoehe * s * c) / cx) + 1;
    double nj = std::nearbyint((hoehe + 2 * breite * s * c) / cy) + 1;
    if (grad > 45) {
        std::swap(ni, nj);
    }
    // Cells by the billion come only from broken sizes; such a tiling is
    // not drawn.
    if (!(ni >= 0 && ni <= hoechstezellen && nj >= 0 && nj <= hoechstezellen)) {
        return;
    }
    if (mitclippen) {
        clippolygonsetzen(true);
    }
    const double x0 = bx1 + breite * s * s, y0 = by1 - breite * s * c;
    const std::int32_t striche = strichzahl(sym);
    const auto ibis = static_cast<std::int64_t>(ni), jbis = static_cast<std::int64_t>(nj);
    bool weiter = true;
    for (std::int64_t i = 0; i <= ibis && weiter; ++i) {
        for (std::int64_t j = 0; j <= jbis && weiter; ++j) {
            const auto di = static_cast<double>(i), dj = static_cast<double>(j);
            const double ox = x0 + di * cx * c - dj * cy * s;
            const double oy = y0 + dj * cy * c + di * cx * s;
            if (!(ox > bx1 - cx && ox < bx2 + cx && oy > by1 - cy && oy < by2 + cy)) {
                continue;
            }
            for (std::size_t k = 1; k <= static_cast<std::size_t>(striche); ++k) {
                const double xa = sym.x1[k] * cx / sym.xra, ya = sym.y1[k] * cy / sym.yra;
                const double xb = sym.x2[k] * cx / sym.xra, yb = sym.y2[k] * cy / sym.yra;
                positn(ox + xa * c - ya * s, oy + xa * s + ya * c);
                join(ox + xb * c - yb * s, oy + xb * s + yb * c);
            }
            weiter = !rechtemaustasteabbruch();
        }
    }
    if (mitclippen) {
        clippolygonende();
    }
}

void tschraff::bitmapschraffieren(tbildkachel& bittmapp) {
    // A tile of width or height 0 would never move on.
    const double w0 = bittmapp.getrb(), h0 = bittmapp.getrh();
    if (!(w0 != 0) || !(h0 != 0) || !endlich(w0) || !endlich(h0)) {
        return;
    }
    auto puffer = std::make_unique<tfillpoly>();
    initpoly(*puffer);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        addpoly(*puffer, x[i], y[i]);
    }
    if (!clippoly(*puffer, 2)) {
        plattform.system->piepen();
        zeichenbereichzurueck();
        return;
    }
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    fuellrahmen(xmin, xmax, ymin, ymax);
    if (w0 < 0) {
        std::swap(xmin, xmax);
    }
    if (h0 < 0) {
        std::swap(ymin, ymax);
    }
    auto kacheln = [&] {
        auto vor = [](double wert, double ende, bool abwaerts) { return abwaerts ? wert > ende : wert < ende; };
        for (double px = xmin; vor(px, xmax, w0 < 0);) {
            for (double py = ymin; vor(py, ymax, h0 < 0);) {
                const double h = bittmapp.getrh();
                bittmapp.putrx(px);
                bittmapp.putry(py + h);
                bittmapp.paint(1);
                const double neu = py + bittmapp.getrh();
                if (!(neu != py) || !endlich(neu)) {
                    break;
                }
                py = neu;
            }
            const double neu = px + bittmapp.getrb();
            if (!(neu != px) || !endlich(neu) || rechtemaustasteabbruch()) {
                return;
            }
            px = neu;
        }
    };
    kacheln();
    if (stiftzustand.weissmodus) {
        kacheln();
    }
    zeichenbereichzurueck();
    plotzustand.ohneclippolygon = true;
}

// ---------------------------------------------------------------- outlines

void tschraff::umrahmen() {
    verschieberahmen(0, 0);
}

void tschraff::verschieberahmen(double rx, double ry) {
    if (anz < 1) {
        return;
    }
    positn(x[1] + rx, y[1] + ry);
    for (std::size_t i = 2; i <= static_cast<std::size_t>(anz); ++i) {
        join(x[i] + rx, y[i] + ry);
    }
    join(x[1] + rx, y[1] + ry);
}

void tschraff::umrahmen_ohne_1() {
    if (anz < 1) {
        return;
    }
    positn(x[1], y[1]);
    for (std::size_t i = 2; i <= static_cast<std::size_t>(anz); ++i) {
        join(x[i], y[i]);
    }
}

// ---------------------------------------------------------------- colour fills

void tschraff::farbfuellungmit(std::int32_t farbe) {
    auto puffer = std::make_unique<tfillpoly>();
    initpoly(*puffer);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(anz); ++i) {
        addpoly(*puffer, x[i], y[i]);
    }
    fuellepoly(*puffer, farbe);
}

void tschraff::farbfuellenmitfarbe(std::int32_t ifarbe) {
    farbfuellungmit(ifarbe);
}

// Colour 1 of the table lends its place and is given back.
void tschraff::farbfuellen(rcolor_ext farbstift) {
    rcolor_ext& eins = stiftzustand.farbtabelle[0];
    const rcolor_ext alt = eins;
    eins = farbstift;
    farbfuellungmit(1);
    stiftzustand.farbtabelle[0] = alt;
}

void tschraff::farbfuellendirekt(std::uint8_t nr, std::uint8_t ng, std::uint8_t nb) {
    farbfuellen({nr, ng, nb});
}

void tschraff::farbfuellenmitstift(std::int32_t istift) {
    const rstifttype_ext* stift = stifteintrag(istift);
    if (stift == nullptr) {
        return;
    }
    farbfuellen({stift->r, stift->g, stift->b});
}
