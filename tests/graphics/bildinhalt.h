#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/geraet.h"
#include "graphics/plot.h"
#include "platform/headless/aufzeichnung.h"

// What a recorded picture holds, read back for the tests that assert it:
// its strokes by pen colour, its fills by colour, its texts, and world
// points as view pixels the way the plotting layer maps them.

// A box of view pixels; empty until a point is added.
struct rbildkasten {
    int xmin = 1 << 30, xmax = -(1 << 30), ymin = 1 << 30, ymax = -(1 << 30);
    bool leer() const { return xmin > xmax; }
    void dazu(int x, int y) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    // k lies inside this box widened by rand pixels.
    bool enthaelt(const rbildkasten& k, int rand) const {
        return !k.leer() && k.xmin >= xmin - rand && k.xmax <= xmax + rand && k.ymin >= ymin - rand &&
               k.ymax <= ymax + rand;
    }
    int mittex2() const { return xmin + xmax; }  // twice the centre, exact
    int mittey2() const { return ymin + ymax; }
};

inline std::ostream& operator<<(std::ostream& o, const rbildkasten& k) {
    return o << "[" << k.xmin << ".." << k.xmax << " x " << k.ymin << ".." << k.ymax << "]";
}

// The view pixel of the world point (x, y) under the current mapping.
inline rpixelpunkt weltpixel(double x, double y) {
    return {bildschirmpixelx(static_cast<double>(geraetx(x))), bildschirmpixely(static_cast<double>(geraety(y)))};
}

// The pixel box of the world rectangle with corners (x1, y1) and (x2, y2).
inline rbildkasten weltkasten(double x1, double y1, double x2, double y2) {
    rbildkasten k;
    for (const rpixelpunkt p : {weltpixel(x1, y1), weltpixel(x2, y2)}) {
        k.dazu(p.x, p.y);
    }
    return k;
}

// The lines drawn while the pen had colour f.
inline std::vector<rprimitiv> strichein(const taufzeichnung& a, rcolor_ext f) {
    std::vector<rprimitiv> l;
    bool an = false;
    for (const auto& p : a.liste) {
        if (p.art == tprimitivart::stift) {
            an = p.farbe == f;
        } else if (p.art == tprimitivart::nullstift) {
            an = false;
        } else if (p.art == tprimitivart::linie && an) {
            l.push_back(p);
        }
    }
    return l;
}

// The polygons filled with colour f.
inline std::vector<rprimitiv> flaechenin(const taufzeichnung& a, rcolor_ext f) {
    std::vector<rprimitiv> v;
    for (const auto& p : a.alle(tprimitivart::polygon)) {
        if (p.farbe == f && !p.punkte.empty()) {
            v.push_back(p);
        }
    }
    return v;
}

// The box of lines (both ends), rasters (their rectangle) and polygons
// (their points).
inline rbildkasten kastenvon(const std::vector<rprimitiv>& v) {
    rbildkasten k;
    for (const auto& p : v) {
        if (p.art == tprimitivart::linie || p.art == tprimitivart::raster) {
            k.dazu(p.a, p.b);
            k.dazu(p.c, p.d);
        } else {
            for (const auto& q : p.punkte) {
                k.dazu(q.x, q.y);
            }
        }
    }
    return k;
}
inline rbildkasten kastenvon(const rprimitiv& p) { return kastenvon(std::vector<rprimitiv>{p}); }

// The distance in pixels of the point q from the segment from a to b.
inline double abstand(rpixelpunkt q, rpixelpunkt a, rpixelpunkt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double n = dx * dx + dy * dy;
    const double t = n > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / n, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y);
}

// ... from the segment of line l.
inline double abstand(rpixelpunkt q, const rprimitiv& l) { return abstand(q, {l.a, l.b}, {l.c, l.d}); }

// The smallest distance of q from any of the lines.
inline double abstand(rpixelpunkt q, const std::vector<rprimitiv>& linien) {
    double d = 1e300;
    for (const auto& l : linien) {
        d = std::min(d, abstand(q, l));
    }
    return d;
}

// Texts drawn with a system font: the surface gets one character at a
// time, each clipped on its own. A run joins the characters that follow
// each other with nothing but font, colour and clip changes between them,
// each less than 1.2 font heights from the one before; it keeps the place
// of its first character.
struct rtextlauf {
    std::string text;
    int x = 0, y = 0;
};

inline std::vector<rtextlauf> textlaeufe(const taufzeichnung& a) {
    std::vector<rtextlauf> v;
    bool imlauf = false;
    int hoehe = 16, x = 0, y = 0;
    for (const auto& p : a.liste) {
        if (p.art == tprimitivart::schrift) {
            hoehe = p.a == 0 ? 16 : std::abs(p.a);
        } else if (p.art == tprimitivart::text) {
            if (!imlauf || std::hypot(p.a - x, p.b - y) > 1.2 * hoehe) {
                v.push_back({"", p.a, p.b});
            }
            v.back().text += p.text;
            x = p.a;
            y = p.b;
            imlauf = true;
        } else if (p.art != tprimitivart::textfarbe && p.art != tprimitivart::cliprechteck) {
            imlauf = false;
        }
    }
    return v;
}

// The runs reading s.
inline std::vector<rtextlauf> textlaeufe(const taufzeichnung& a, std::string_view s) {
    std::vector<rtextlauf> v;
    for (const auto& l : textlaeufe(a)) {
        if (l.text == s) {
            v.push_back(l);
        }
    }
    return v;
}
