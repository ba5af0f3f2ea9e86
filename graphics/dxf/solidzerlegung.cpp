/*
 * Splits a filled outline into triangles and quadrilaterals in the corner order of a DXF SOLID. A
 * convex outline becomes a fan round its first point. Another one is swept upwards in strips
 * between the heights of its vertices and edge crossings, and in each strip the winding sum of the
 * edges tells where the inside begins and ends. Pieces bounded by the same two edges in
 * neighbouring strips are joined before they are appended to the result.
 */
#include "graphics/dxf/solidzerlegung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

double kreuz(const rdxfpunkt& a, const rdxfpunkt& b, const rdxfpunkt& c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// A non-horizontal edge, lower end first; richtung +1 when the outline runs
// upwards along it.
struct rkante {
    double xu, yu, xo, yo;
    int richtung;
    // At and beyond the ends the stored x comes back exactly, so pieces that meet at a vertex
    // share the same corner without rounding.
    double xbei(double y) const {
        if (y <= yu) {
            return xu;
        }
        if (y >= yo) {
            return xo;
        }
        return xu + (y - yu) * (xo - xu) / (yo - yu);
    }
};

// The heights where the edges cross each other inside both of them.
void kreuzungshoehen(const std::vector<rkante>& k, std::vector<double>& hoehen) {
    // Edges sorted by their lower end: only pairs overlapping in y are tried.
    std::vector<std::uint32_t> nach(k.size());
    for (std::uint32_t i = 0; i < nach.size(); ++i) {
        nach[i] = i;
    }
    std::sort(nach.begin(), nach.end(), [&](std::uint32_t a, std::uint32_t b) { return k[a].yu < k[b].yu; });
    for (std::size_t i = 0; i < nach.size(); ++i) {
        const rkante& a = k[nach[i]];
        for (std::size_t j = i + 1; j < nach.size() && k[nach[j]].yu < a.yo; ++j) {
            const rkante& b = k[nach[j]];
            const double y1 = std::max(a.yu, b.yu), y2 = std::min(a.yo, b.yo);
            if (!(y1 < y2)) {
                continue;
            }
            const double d1 = a.xbei(y1) - b.xbei(y1), d2 = a.xbei(y2) - b.xbei(y2);
            // The distance between the edges changes sign only if they cross in between: d1 = -2
            // at height 0 and d2 = 2 at height 10 give 0 + 10 * -2 / -4 = 5. Edges that merely
            // touch at an end of the overlap add nothing, as that height is a vertex already.
            if ((d1 < 0 && d2 > 0) || (d1 > 0 && d2 < 0)) {
                const double y = y1 + (y2 - y1) * d1 / (d1 - d2);
                if (y > y1 && y < y2) {
                    hoehen.push_back(y);
                }
            }
        }
    }
}

}  // namespace

bool istkonvex(std::span<const rdxfpunkt> p) {
    const std::size_t n = p.size();
    if (n < 3) {
        return false;
    }
    int vorzeichen = 0;
    double drehung = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const rdxfpunkt& a = p[i];
        const rdxfpunkt& b = p[(i + 1) % n];
        const rdxfpunkt& c = p[(i + 2) % n];
        const double k = kreuz(a, b, c);
        const int s = k > 0 ? 1 : (k < 0 ? -1 : 0);
        // Points on a straight line give 0 and do not decide the sense of rotation.
        if (s != 0) {
            if (vorzeichen != 0 && s != vorzeichen) {
                return false;
            }
            vorzeichen = s;
        }
        const double d = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
        // The turning angles add up to 2 pi for one round and to 4 pi for a five-pointed star; the
        // limit of 3 pi below lies between them.
        drehung += std::atan2(k, d);
    }
    // One way round once: a star turns the same way but twice.
    return vorzeichen != 0 && std::fabs(drehung) < 3 * std::numbers::pi;
}

void solidzerlegen(std::span<const rdxfpunkt> punkte, std::vector<tsolid>& solids) {
    const std::size_t n = punkte.size();
    if (n < 3) {
        return;
    }
    // A NaN would break the ordering that the sorts below rely on, so such an outline yields no
    // pieces.
    for (const rdxfpunkt& q : punkte) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
            return;
        }
    }
    if (istkonvex(punkte)) {
        // Quadrilaterals of a fan: corners a, b, d, c for the piece a, b, c, d.
        for (std::size_t i = 1; i + 1 < n; i += 2) {
            // Six points give the pieces 0, 1, 2, 3 and 0, 3, 4, 5. With five the second is the
            // triangle 0, 3, 4, its last corner doubled.
            const rdxfpunkt& a = punkte[0];
            const rdxfpunkt& b = punkte[i];
            const rdxfpunkt& c = punkte[i + 1];
            if (i + 2 < n) {
                solids.push_back({a, b, punkte[i + 2], c});
            } else {
                solids.push_back({a, b, c, c});
            }
        }
        return;
    }
    // Trapezoids between the heights of all vertices and crossings; each
    // keeps growing upwards while the same two edges bound it.
    std::vector<rkante> kanten;
    std::vector<double> hoehen;
    kanten.reserve(n);
    hoehen.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const rdxfpunkt& a = punkte[i];
        const rdxfpunkt& b = punkte[(i + 1) % n];
        hoehen.push_back(a.y);
        // A horizontal edge bounds no strip sideways and is left out; its height has been noted
        // above.
        if (a.y < b.y) {
            kanten.push_back({a.x, a.y, b.x, b.y, 1});
        } else if (a.y > b.y) {
            kanten.push_back({b.x, b.y, a.x, a.y, -1});
        }
    }
    kreuzungshoehen(kanten, hoehen);
    std::sort(hoehen.begin(), hoehen.end());
    hoehen.erase(std::unique(hoehen.begin(), hoehen.end()), hoehen.end());

    std::vector<std::uint32_t> nachunten(kanten.size());
    for (std::uint32_t i = 0; i < nachunten.size(); ++i) {
        nachunten[i] = i;
    }
    std::sort(nachunten.begin(), nachunten.end(),
              [&](std::uint32_t a, std::uint32_t b) { return kanten[a].yu < kanten[b].yu; });

    struct roffen {
        std::uint32_t links, rechts;
        double yu;
    };
    std::vector<roffen> offen, neu;
    std::vector<std::uint32_t> aktiv;
    std::vector<std::pair<double, std::uint32_t>> reihe;
    const auto schliessen = [&](const roffen& o, double yo) {
        const rkante& l = kanten[o.links];
        const rkante& r = kanten[o.rechts];
        const rdxfpunkt a{l.xbei(o.yu), o.yu}, b{r.xbei(o.yu), o.yu};
        const rdxfpunkt c{l.xbei(yo), yo}, d{r.xbei(yo), yo};
        // A piece without width at both ends covers nothing and is dropped; width at one end is
        // enough, as for a triangle.
        if (b.x - a.x > 0 || d.x - c.x > 0) {
            solids.push_back({a, b, c, d});
        }
    };
    std::size_t naechste = 0;
    for (std::size_t s = 0; s + 1 < hoehen.size(); ++s) {
        const double y1 = hoehen[s], y2 = hoehen[s + 1];
        while (naechste < nachunten.size() && kanten[nachunten[naechste]].yu <= y1) {
            aktiv.push_back(nachunten[naechste++]);
        }
        std::erase_if(aktiv, [&](std::uint32_t k) { return kanten[k].yo <= y1; });
        // Edges do not cross inside a strip, so their order at half height holds for all of it. At
        // its lower or upper end several could share one x.
        const double ym = 0.5 * (y1 + y2);
        reihe.clear();
        for (std::uint32_t k : aktiv) {
            reihe.emplace_back(kanten[k].xbei(ym), k);
        }
        std::sort(reihe.begin(), reihe.end());
        neu.clear();
        int umlauf = 0;
        std::uint32_t links = 0;
        for (const auto& [x, k] : reihe) {
            const int vorher = umlauf;
            umlauf += kanten[k].richtung;
            // A piece runs from where the sum leaves 0 to where it returns. Sums of 1, 2, 1, 0
            // give one piece, so an overlap is filled once; an inner ring running the other way
            // gives 1, 0, 1, 0 and stays a hole.
            if (vorher == 0 && umlauf != 0) {
                links = k;
            } else if (vorher != 0 && umlauf == 0) {
                neu.push_back({links, k, y1});
            }
        }
        // A piece bounded by the same two edges as below grows on.
        for (roffen& o : neu) {
            const auto alt = std::find_if(offen.begin(), offen.end(), [&](const roffen& a) {
                return a.links == o.links && a.rechts == o.rechts;
            });
            if (alt != offen.end()) {
                o.yu = alt->yu;
                // Marks the lower piece as continued, so that the next loop does not close it at
                // this height.
                alt->links = alt->rechts = static_cast<std::uint32_t>(-1);
            }
        }
        for (const roffen& o : offen) {
            if (o.links != static_cast<std::uint32_t>(-1)) {
                schliessen(o, y1);
            }
        }
        std::swap(offen, neu);
    }
    if (!hoehen.empty()) {
        for (const roffen& o : offen) {
            schliessen(o, hoehen.back());
        }
    }
}
