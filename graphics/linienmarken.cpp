/*
 * Draws arrow heads, end strokes, grip squares and clipped lines through the plotting layer's pen
 * moves. Since x and y may have different scales, arrows and end strokes use the ratio of both
 * scales so that right angles stay right angles on the sheet. Colours and pens changed for a
 * marker are put back before the call ends.
 */
#include "graphics/linienmarken.h"

#include <cmath>
#include <memory>

#include "base/abbildung.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/stift.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/schraff.h"

namespace {

struct rverhaeltnis {
    double ryx = 1, rxy = 1;                   // mx / my and my / mx
};

// Both factors stay 1 when a scale is zero or negative, which avoids the division and leaves plain
// user geometry.
rverhaeltnis verhaeltnis() {
    double mx = 0, my = 0;
    getmassstab(mx, my);
    rverhaeltnis v;
    if (mx > 0 && my > 0) {
        v.ryx = mx / my;
        v.rxy = my / mx;
    }
    return v;
}

}  // namespace

// breite is a fraction of the head length, not a distance. With equal scales, a line from (0,0) to
// (10,0), laenge 2 and breite 0.5 give w = 1, base corners (8,-0.5) and (8,0.5) and the tip at
// (10,0).
void joinmitpfeil(double x, double y, double laenge, double breite, bool umriss, bool begrenzen, std::uint8_t r,
                  std::uint8_t g, std::uint8_t b, bool basis) {
    if (laenge <= 0) {
        join(x, y);
        return;
    }
    double x0 = 0, y0 = 0;
    // Must be read before join moves the pen, or the direction of the line is lost.
    aktposition(x0, y0);
    join(x, y);
    // Measured on the sheet in user x units: y distances times ryx. With
    // equal scales this is the plain user geometry.
    const rverhaeltnis v = verhaeltnis();
    const double dx = x - x0, dy = (y - y0) * v.ryx;
    const double l = hypotsicher(dx, dy);
    // Without a length there is no direction; the negated test also catches NaN.
    if (!(l > 0)) {
        return;
    }
    if (begrenzen && laenge > l) {
        laenge = l;
    }
    const double w = breite * laenge;
    const double ux = dx / l, uy = dy / l;
    if (basis) {
        positn(x0 + 0.5 * w * uy, y0 - 0.5 * w * ux * v.rxy);
        join(x0 - 0.5 * w * uy, y0 + 0.5 * w * ux * v.rxy);
    }
    const double a = laenge * ux - 0.5 * w * uy;
    const double bb = (laenge * uy + 0.5 * w * ux) * v.rxy;
    const double c = laenge * ux + 0.5 * w * uy;
    const double d = (laenge * uy - 0.5 * w * ux) * v.rxy;
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    addpoly(*poly, x - a, y - bb);
    addpoly(*poly, x - c, y - d);
    addpoly(*poly, x, y);
    // The fill takes its colour from the table, so the first entry is borrowed and restored before
    // the outline is drawn.
    rcolor_ext& eins = stiftzustand.farbtabelle[0];
    const rcolor_ext alt = eins;
    eins = {r, g, b};
    fuellepoly(*poly, 1);
    eins = alt;
    if (umriss) {
        positn(x, y);
        join(x - a, y - bb);
        join(x - c, y - d);
        join(x, y);
    }
}

// a is half the stroke: with equal scales, (0,0) to (10,0) and a = 2 give a stroke from (0,-2) to
// (0,2) at the start.
void endstriche(double x1, double y1, double x2, double y2, double a) {
    if (a <= 0) {
        return;
    }
    const rverhaeltnis v = verhaeltnis();
    const double phi = arctan2((y2 - y1) * v.ryx, x2 - x1);
    const double dx = x2 - x1, dy = y2 - y1;
    const double l = hypotsicher(dx, dy);
    if (!(l > 0)) {
        return;
    }
    if (v.rxy != 1) {
        a *= std::fabs(std::sin(phi)) * v.rxy + std::fabs(std::cos(phi));
    }
    const double ux = dx / l, uy = dy / l;
    const double px = a * uy * v.ryx, py = -a * ux * v.rxy;
    positn(x1 + px, y1 + py);
    join(x1 - px, y1 - py);
    positn(x2 + px, y2 + py);
    join(x2 - px, y2 - py);
}

void griffquadrat(int breite, int anzahl, double x, double y) {
    const auto& z = abbildung;
    if (geraetezustand.ausgabegeraet != geraetbildschirm) {
        return;
    }
    const long double gx = geraetx(x), gy = geraety(y);
    // Rounding to int needs a value in the 32-bit range; NaN fails the negated test too.
    if ((z.achsenartx == 0 && !(std::fabs(static_cast<double>(gx)) <= 2147483647.0)) ||
        (z.achsenarty == 0 && !(std::fabs(static_cast<double>(gy)) <= 2147483647.0))) {
        return;
    }
    const int px = bildschirmpixelx(geraetrunden(static_cast<double>(gx)));
    const int py = bildschirmpixely(geraetrunden(static_cast<double>(gy)));
    const int x0 = px - breite / 2, y0 = py - anzahl / 2;
    std::uint8_t r = 0, g = 0, b = 0;
    float w = 0;
    stiftdaten(r, g, b, w);
    setzestiftdirekt(0, 0, 0, 0);
    // anzahl is the number of pixel rows, so it sets the height.
    for (int i = 1; i <= anzahl; ++i) {
        linie(x0, y0 + i, x0 + breite, y0 + i);
    }
    setzestiftdirekt(r, g, b, w);
}

// The corners run round the rectangle in order; swapping two neighbours would make the outline
// cross itself.
void linieinrechteck(double xa, double ya, double xb, double yb, double x1, double y1, double x2, double y2) {
    tschraff p;
    p.add(x1, y1);
    p.add(x2, y1);
    p.add(x2, y2);
    p.add(x1, y2);
    p.linie_zeichnen(xa, ya, xb, yb);
}
