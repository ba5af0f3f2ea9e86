// The 3D view: viewing transform and projection, the face list with its
// walls sorted by distance, and the drawing from the farthest face to the
// nearest, with its settings and label dialogs.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "graphics/formen.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/ergebnisdaten.h"
#include "results/plot3d.h"

namespace {

void augefehler() {
    ergebnisumgebung->meldung("Fehler", "Ungeeignete Lage des \"Auges\" !|", "  OK  |");
}

// Eye coordinates of p: along the eye's x, y and viewing axes.
inline void augekoordinaten(const rdreidbild& b, double x, double y, double z, double& xs, double& ys, double& zs) {
    // The offset from the eye is projected onto the three axes by scalar products. The results are
    // lengths only if uu, vv and vpn are unit vectors, which koordwandeln ensures before it calls
    // this.
    const double dx = x - b.cop.x, dy = y - b.cop.y, dz = z - b.cop.z;
    xs = dx * b.uu.x + dy * b.uu.y + dz * b.uu.z;
    ys = dx * b.vv.x + dy * b.vv.y + dz * b.vv.z;
    zs = dx * b.vpn.x + dy * b.vpn.y + dz * b.vpn.z;
}

// Projection of one point; false when a perspective has it not in front of
// the eye (behind it, points would come out mirrored).
inline bool projizieren(const rdreidbild& b, double x, double y, double z, double& xa, double& ya) {
    double xs = 0, ys = 0, zs = 0;
    augekoordinaten(b, x, y, z, xs, ys, zs);
    if (b.projektion == 5) {
        // Written as a negation so that a depth that is not a number is rejected too. The division
        // below gives the perspective: xs = 2 at depth 4 lands at 0.5.
        if (!(zs > 0)) {
            return false;
        }
        xs /= zs;
        ys /= zs;
    }
    if (!std::isfinite(xs) || !std::isfinite(ys)) {
        return false;
    }
    // The outputs are written on success only, so a caller's earlier values survive a false.
    xa = xs;
    ya = ys;
    return true;
}

// Depth of a point along the viewing axis.
inline double tiefe(const rdreidbild& b, double x, double y, double z) {
    return (x - b.cop.x) * b.vpn.x + (y - b.cop.y) * b.vpn.y + (z - b.cop.z) * b.vpn.z;
}

// A face with this doubled area in projection faces the eye, or is seen
// edge-on. Perspective divides the picture coordinates by the depth: the
// area is taken back to the depth of the face, so that the tolerance
// means the same as in the world units of a parallel projection (at a few
// hundred metres every small face would pass as edge-on otherwise).
inline bool zugewandt(const rdreidbild& b, double flaeche, double t1, double t2, double t3) {
    // Example: a doubled area of 2 at depth 200 shrinks to 2 / 40000 = 0.00005 in the picture;
    // multiplied by 200 * 200 it is 2 again. For a tilted face the mean depth of the three points
    // is an approximation.
    if (b.projektion == 5) {
        const double t = (t1 + t2 + t3) / 3;
        flaeche *= t * t;
    }
    return flaeche > sichtbargrenze;
}

// Sort key together with the position before sorting. Through the position the same order can be
// applied to all arrays of the face list.
struct rschluessel {
    double r;
    std::int32_t i;
};

// Quicksort with the middle element as pivot; recursion on the smaller part
// keeps the stack short, and sorting disjoint parts in another order gives
// the same result.
void schnellsortieren(rschluessel* a, std::int32_t l, std::int32_t r) {
    // l and r are both inclusive. The loop goes on with the larger part while the smaller one is
    // handed to the recursion, so the depth grows with the logarithm of the number of faces.
    while (l < r) {
        std::int32_t i = l, j = r;
        const double x = a[(l + r) / 2].r;
        do {
            while (a[i].r < x) {
                ++i;
            }
            while (x < a[j].r) {
                --j;
            }
            // Equal keys are exchanged as well, so faces at the same distance may change their
            // order. The drawing must not depend on it.
            if (i <= j) {
                std::swap(a[i], a[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j) {
                schnellsortieren(a, l, j);
            }
            l = i;
        } else {
            if (i < r) {
                schnellsortieren(a, i, r);
            }
            r = j;
        }
    }
}

template <class T>
void umordnen(std::vector<T>& v, const std::vector<rschluessel>& s, std::vector<T>& hilfe) {
    // Counts the unused entry 0. v may be longer than this, as the face arrays are sized for the
    // largest picture; the rest behind the last face stays untouched.
    const std::size_t n = s.size();
    hilfe.resize(n);
    // The result is gathered in hilfe, because writing into v at once would overwrite values that
    // a later position still needs.
    for (std::size_t k = 1; k < n; ++k) {
        hilfe[k] = v[static_cast<std::size_t>(s[k].i)];
    }
    std::copy(hilfe.begin() + 1, hilfe.end(), v.begin() + 1);
}

}  // namespace

bool t3d::koordwandeln(const rdreidsystem& s, rdreidbild& b) {
    if (s.kknrect >= max3dpunkte + 1) {
        ergebnisumgebung->meldung("Fehler", "System zu komplex !|", "OK      |");
        return false;
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    // Cleared at the start, so that a return on an error leaves b marked as unusable.
    b.bildgueltig = false;
    b.anzflaechen = 0;
    double sx = 0, sy = 0, sz = 0;
    std::int64_t ecken = 0;
    // The centre is the mean over the triangle corners, so a node shared by six triangles counts
    // six times, and nodes without a triangle do not count at all.
    for (std::int32_t e = 1; e <= s.kelrect; ++e) {
        for (int k = 1; k <= 3; ++k) {
            const auto p = static_cast<std::size_t>(s.punkt(e, k));
            sx += s.xrect[p];
            sy += s.yrect[p];
            sz += s.zrect[p];
            ++ecken;
        }
    }
    if (ecken == 0) {
        ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
        return false;
    }
    b.xyzm = {sx / static_cast<double>(ecken), sy / static_cast<double>(ecken), sz / static_cast<double>(ecken)};
    b.cop = {xaug, yaug, zaug, 1};
    b.vrp = {b.xyzm[0], b.xyzm[1], b.xyzm[2], 1};
    // The viewing axis runs from the eye to the centre. If both coincide it has no length,
    // normieren fails and the eye is reported as unsuitable.
    b.vpn = punktdifferenz(b.vrp, b.cop);
    b.vup = {0, 0, 1, 1};
    b.projektion = schalter(artproj == schalterja);
    b.bildsystem = s.dreideesystem;
    bool gut = normieren(b.vpn);
    if (gut) {
        // Kept as a unit vector, because flaechensortieren takes its scalar product with the face
        // normals as brightness.
        b.vpnshade = b.vpn;
        b.scalar = skalarprodukt(b.vpn, b.vup);
        // The part of the vertical along the viewing axis is removed, which leaves an up direction
        // at right angles to it. For vpn = (0, 0.6, -0.8) the scalar is -0.8 and vv becomes (0,
        // 0.48, 0.36), after normalising (0, 0.8, 0.6).
        b.vv = {b.vup.x - b.scalar * b.vpn.x, b.vup.y - b.scalar * b.vpn.y, b.vup.z - b.scalar * b.vpn.z, 1};
        // An eye straight above or below the centre leaves no up direction.
        gut = std::sqrt(skalarprodukt(b.vv, b.vv)) > 1e-9 && normieren(b.vv);
    }
    if (gut) {
        // This order of the factors makes the picture's x axis point to the right: looking along
        // +y with z up gives (1,0,0). Exchanged factors would mirror the picture and turn the sign
        // of every area that decides what faces the eye.
        b.uu = kreuzprodukt(b.vpn, b.vv);
        gut = normieren(b.uu);
    }
    if (!gut) {
        ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
        augefehler();
        return false;
    }
    // The offset stands in the last row, so points are multiplied as rows from the left: first
    // moved by the eye, then turned by rot, whose columns are the three axes.
    b.tt = einheitsmatrix();
    b.tt[3] = {-b.cop.x, -b.cop.y, -b.cop.z, 1};
    b.rot = matrix3d{};
    const point3d achsen[3] = {b.uu, b.vv, b.vpn};
    for (std::size_t j = 0; j < 3; ++j) {
        b.rot[0][j] = achsen[j].x;
        b.rot[1][j] = achsen[j].y;
        b.rot[2][j] = achsen[j].z;
    }
    b.rot[3][3] = 1;
    b.viewmat = matrixprodukt(b.tt, b.rot);
    b.vrpprime = malmatrix(b.vrp, b.viewmat);
    const auto n = static_cast<std::size_t>(s.kknrect) + 1;
    // xytr holds the projected surface nodes, xytrun the same nodes at the height of the zero
    // plane. Both are indexed by node number.
    b.xytr.x.assign(n, 0.0);
    b.xytr.y.assign(n, 0.0);
    b.xytrun.x.assign(n, 0.0);
    b.xytrun.y.assign(n, 0.0);
    b.intensen.assign(1, 0.0);
    for (std::int32_t e = 1; e <= s.kelrect; ++e) {
        for (int k = 1; k <= 3; ++k) {
            const auto p = static_cast<std::size_t>(s.punkt(e, k));
            // The nodes are reached through the triangles, so a raster node outside the mesh stays
            // at 0 and cannot cause the error. A single corner that cannot be projected, on the
            // surface or on the zero plane, rejects the whole view.
            if (!projizieren(b, s.xrect[p], s.yrect[p], s.zrect[p], b.xytr.x[p], b.xytr.y[p]) ||
                !projizieren(b, s.xrect[p], s.yrect[p], hnull, b.xytrun.x[p], b.xytrun.y[p])) {
                ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
                augefehler();
                return false;
            }
        }
    }
    b.bildgueltig = true;
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    return true;
}

// Projects a point with the picture now shown. Unlike projizieren it overwrites xa and ya on
// failure too, with xminrect and yminrect, so the result has to be tested before the numbers are
// used.
bool t3d::perspecwerteberechnen(double xe, double ye, double ze, double& xa, double& ya) const {
    if (bildgueltig && projizieren(*this, xe, ye, ze, xa, ya)) {
        return true;
    }
    xa = xminrect;
    ya = yminrect;
    return false;
}

// Finds the outer edges of the system, on which the walls stand. An edge counts as inner when
// another triangle runs through it in the opposite direction; this presumes that neighbours are
// oriented alike. The result stays valid with flag_sbrarect until another triangle list arrives.
void t3d::polycheckrect(rdreidsystem& s) {
    if (s.flag_sbrarect) {
        return;
    }
    const std::int32_t n = std::clamp(s.kelrect, 0, max3dpunkte);
    for (std::size_t k = 1; k <= 4; ++k) {
        // Each edge starts as an outer one with the flag 1. Row 4 starts at 1 as well and gains
        // one per shared edge, so 4 means that all three edges have a neighbour.
        s.strichrect[k].assign(static_cast<std::size_t>(n) + 1, 1);
        s.strichrect[k][0] = 0;
    }
    // Every directed edge with its triangle, sorted: the later triangles
    // that run an edge of triangle i backwards are found without a scan.
    struct rkante {
        std::uint64_t schluessel;
        std::int32_t element;
    };
    // The start node fills the upper and the end node the lower half, so the two directions of an
    // edge have different keys. The detour over the unsigned 32-bit type keeps sign bits out of
    // the upper half.
    const auto schluessel = [](std::int32_t von, std::int32_t nach) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(von)) << 32) | static_cast<std::uint32_t>(nach);
    };
    // Within one key the triangle number decides, which lets the search below begin behind
    // triangle i.
    const auto vor = [](const rkante& a, const rkante& b) {
        return a.schluessel != b.schluessel ? a.schluessel < b.schluessel : a.element < b.element;
    };
    std::vector<rkante> kanten;
    kanten.reserve(static_cast<std::size_t>(n) * 3);
    for (std::int32_t e = 1; e <= n; ++e) {
        for (int k = 1; k <= 3; ++k) {
            kanten.push_back({schluessel(s.punkt(e, k), s.punkt(e, k % 3 + 1)), e});
        }
    }
    std::sort(kanten.begin(), kanten.end(), vor);
    auto& s4 = s.strichrect[4];
    std::vector<std::int32_t> spaeter;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (s4[static_cast<std::size_t>(i)] >= 4) {
            continue;
        }
        // The first corner is repeated at the end, so edge k runs from a[k] to a[k + 1] for k = 3
        // as well.
        const std::int32_t a[5] = {0, s.punkt(i, 1), s.punkt(i, 2), s.punkt(i, 3), s.punkt(i, 1)};
        spaeter.clear();
        for (int k = 1; k <= 3; ++k) {
            const auto schl = schluessel(a[k + 1], a[k]);
            // Searching for i + 1 skips triangle i and all earlier ones. Pairs with an earlier
            // triangle were dealt with when that triangle was i.
            auto it = std::lower_bound(kanten.begin(), kanten.end(), rkante{schl, i + 1}, vor);
            for (; it != kanten.end() && it->schluessel == schl; ++it) {
                spaeter.push_back(it->element);
            }
        }
        // Ascending and without repeats, as two triangles can share more than one edge. The order
        // matters because the counter stops the comparison at 4: with more than two triangles on
        // an edge, the lowest numbers are paired first.
        std::sort(spaeter.begin(), spaeter.end());
        spaeter.erase(std::unique(spaeter.begin(), spaeter.end()), spaeter.end());
        for (const std::int32_t j : spaeter) {
            if (s4[static_cast<std::size_t>(i)] >= 4) {
                break;
            }
            const std::int32_t b[5] = {0, s.punkt(j, 1), s.punkt(j, 2), s.punkt(j, 3), s.punkt(j, 1)};
            // Unlike the plan's outline, every pair of edges is compared.
            for (int k = 1; k <= 3; ++k) {
                // Edge m - 1 of triangle j runs from b[m - 1] to b[m]. For i = (1,5,2) and j =
                // (5,6,2) the match comes at k = 2 and m = 4: 5 to 2 in i is 2 to 5 in j, so edge
                // 2 of i and edge 3 of j lose their wall.
                for (int m = 2; m <= 4; ++m) {
                    if (a[k] == b[m] && a[k + 1] == b[m - 1]) {
                        s.strichrect[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = 0;
                        s.strichrect[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(j)] = 0;
                        ++s4[static_cast<std::size_t>(i)];
                        ++s4[static_cast<std::size_t>(j)];
                    }
                }
            }
        }
    }
    s.flag_sbrarect = true;
}

// Builds the list of faces to be drawn: first the triangles that face the eye, then the walls
// between the outer edges and the zero plane, finally sorted by distance. ifl0 tells them apart: a
// triangle number is positive, a wall has 0 or -1.
bool t3d::flaechensortieren(const rdreidsystem& s, rdreidbild& b) {
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    const auto platz = static_cast<std::size_t>(max3dpunkte) + 1;
    // Room for the largest picture at once, because the faces are written by index below and the
    // exact number is known only at the end.
    for (auto* v : {&b.intensen, &b.rad}) {
        v->resize(platz);
    }
    for (auto* v : {&b.ifl0, &b.ifl1, &b.ifl2, &b.ifl3}) {
        v->resize(platz);
    }
    std::int32_t n = 0;
    // Common exit when the list is full: the count goes back to 0 so that no half-filled list is
    // left in use, and the pointer is restored before the message appears.
    auto zuvielflaechen = [&] {
        b.anzflaechen = 0;
        ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
        ergebnisumgebung->meldung("Fehler", "System für Hidden-Surface zu komplex !|", "  OK  |");
        return false;
    };
    const auto& px = b.xytr.x;
    const auto& py = b.xytr.y;
    for (std::int32_t i = 1; i <= s.kelrect; ++i) {
        const auto a = static_cast<std::size_t>(s.punkt(i, 1));
        const auto bb = static_cast<std::size_t>(s.punkt(i, 2));
        const auto c = static_cast<std::size_t>(s.punkt(i, 3));
        const point3d pa{s.xrect[a], s.yrect[a], s.zrect[a], 1};
        const point3d pb{s.xrect[bb], s.yrect[bb], s.zrect[bb], 1};
        const point3d pc{s.xrect[c], s.yrect[c], s.zrect[c], 1};
        if (!zugewandt(b, flaeche2(px[a], py[a], px[bb], py[bb], px[c], py[c]), tiefe(b, pa.x, pa.y, pa.z),
                       tiefe(b, pb.x, pb.y, pb.z), tiefe(b, pc.x, pc.y, pc.z))) {
            continue;
        }
        // The normal is formed from world coordinates, not from the picture, so the perspective
        // does not distort the brightness.
        point3d normale = kreuzprodukt(punktdifferenz(pb, pa), punktdifferenz(pc, pa));
        if (!normieren(normale)) {
            continue;                          // no normal: no face
        }
        if (n >= max3dpunkte) {
            return zuvielflaechen();
        }
        ++n;
        const auto f = static_cast<std::size_t>(n);
        const double cx = (pa.x + pb.x + pc.x) * 0.333333333;
        const double cy = (pa.y + pb.y + pc.y) * 0.333333333;
        // The height part is that of the eye alone and the same for all faces, so the order
        // depends on the horizontal distance of the centres. Eye (0,0,10) and centre (3,4) give
        // the root of 9 + 16 + 100, about 11.18.
        b.rad[f] = std::sqrt((b.cop.x - cx) * (b.cop.x - cx) + (b.cop.y - cy) * (b.cop.y - cy) + b.cop.z * b.cop.z);
        // The normal of a visible face points against the viewing axis, so the product is close to
        // -1 for a face seen straight on and close to 0 for one seen at a flat angle.
        b.intensen[f] = skalarprodukt(normale, b.vpnshade);
        b.ifl0[f] = i;
        b.ifl1[f] = static_cast<std::int32_t>(a);
        b.ifl2[f] = static_cast<std::int32_t>(bb);
        b.ifl3[f] = static_cast<std::int32_t>(c);
    }
    if (n > 0) {
        // The brightness of the triangles is stretched to the range 0 to 1: the face seen most
        // directly gets 0, the flattest view 1. This happens before the walls are added, whose
        // fixed 0 would otherwise shift the scale.
        const auto anf = b.intensen.begin() + 1, end = b.intensen.begin() + 1 + n;
        const double mn = *std::min_element(anf, end), mx = *std::max_element(anf, end);
        if (mx > mn) {
            for (auto it = anf; it != end; ++it) {
                *it = (*it - mn) / (mx - mn);
            }
        }
    }
    if (mitwaende == schalterja && s.flag_sbrarect) {
        const auto& ux = b.xytrun.x;
        const auto& uy = b.xytrun.y;
        for (std::int32_t i = 1; i <= s.kelrect; ++i) {
            for (int k = 1; k <= 3; ++k) {
                // An inner edge has a neighbour and gets no wall.
                if (s.strichrect[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] == 0) {
                    continue;
                }
                const auto d = static_cast<std::size_t>(s.punkt(i, k));
                const auto e = static_cast<std::size_t>(s.punkt(i, k % 3 + 1));
                // Foot of d, foot of e and top of e stand for the whole wall. Its three points lie
                // at different depths, so each depth is worked out for its own height.
                const bool vorn = zugewandt(b, flaeche2(ux[d], uy[d], ux[e], uy[e], px[e], py[e]),
                                            tiefe(b, s.xrect[d], s.yrect[d], hnull),
                                            tiefe(b, s.xrect[e], s.yrect[e], hnull),
                                            tiefe(b, s.xrect[e], s.yrect[e], s.zrect[e]));
                // Where the surface lies below the zero plane the wall is run through in the other
                // direction and the area changes its sign. The comparison at e lets such walls
                // through.
                if (!(vorn || py[e] < uy[e])) {
                    continue;
                }
                // A wall takes two entries, so room for both is checked before the first is
                // written.
                if (n + 2 > max3dpunkte) {
                    return zuvielflaechen();
                }
                const double mx = (s.xrect[d] + s.xrect[e]) * 0.5, my = (s.yrect[d] + s.yrect[e]) * 0.5;
                // The same formula as for the triangles, taken at the middle of the edge, so that
                // walls and triangles can be sorted in one list.
                const double r =
                    std::sqrt((b.cop.x - mx) * (b.cop.x - mx) + (b.cop.y - my) * (b.cop.y - my) + b.cop.z * b.cop.z);
                // Both halves carry the same end nodes and the same distance; 0 and -1 tell
                // wandzeichnen which triangle of the quadrilateral to fill. ifl3 has no meaning
                // for walls.
                for (const std::int32_t haelfte : {0, -1}) {
                    ++n;
                    const auto f = static_cast<std::size_t>(n);
                    b.rad[f] = r;
                    b.intensen[f] = 0;
                    b.ifl0[f] = haelfte;
                    b.ifl1[f] = static_cast<std::int32_t>(d);
                    b.ifl2[f] = static_cast<std::int32_t>(e);
                    b.ifl3[f] = 0;
                }
            }
        }
    }
    b.anzflaechen = n;
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    if (n == 0) {
        // Answer 2 is the second button, Abbruch. With OK the view counts as computed although its
        // face list is empty.
        if (ergebnisumgebung->meldung("Fehler", "Keine Fläche des Feldes sichtbar !|", "  OK  | Abbruch |") == 2) {
            return false;
        }
    } else if (n > 1) {
        sortieren(b);
    }
    return true;
}

// Sorts the face list by ascending distance, so the farthest face stands last. zeichnen runs
// through the list backwards.
void t3d::sortieren(rdreidbild& b) {
    const std::int32_t n = b.anzflaechen;
    if (n < 2) {
        return;
    }
    std::vector<rschluessel> s(static_cast<std::size_t>(n) + 1);
    for (std::int32_t f = 1; f <= n; ++f) {
        s[static_cast<std::size_t>(f)] = {b.rad[static_cast<std::size_t>(f)], f};
    }
    schnellsortieren(s.data(), 1, n);
    std::vector<double> hd;
    std::vector<std::int32_t> hi;
    // All six arrays describe the same face at the same index and must be moved by the same order.
    // An array added to the face list needs its line here.
    umordnen(b.rad, s, hd);
    umordnen(b.intensen, s, hd);
    umordnen(b.ifl0, s, hi);
    umordnen(b.ifl1, s, hi);
    umordnen(b.ifl2, s, hi);
    umordnen(b.ifl3, s, hi);
}

namespace {

// A line between two points of the world, skipped when either end is not
// in front of the eye.
template <class P>
void linie3d(const P& projektion, double x1, double y1, double z1, double x2, double y2, double z2) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (projektion(x1, y1, z1, ax, ay) && projektion(x2, y2, z2, bx, by)) {
        positn(ax, ay);
        join(bx, by);
    }
}

}  // namespace

// Draws the enclosing box before the faces and returns the extent of the system. zeichnen needs
// the extent for the axes and the caption as well, so it is worked out even if the box is switched
// off.
void t3d::paintquader(double& zmin, double& zmax, double& xmin, double& xmax, double& ymin, double& ymax) {
    xmin = ymin = zmin = 1e20;
    xmax = ymax = zmax = -1e20;
    for (std::int32_t e = 1; e <= kelrect; ++e) {
        for (int k = 1; k <= 3; ++k) {
            const auto p = static_cast<std::size_t>(punkt(e, k));
            xmin = std::min(xmin, xrect[p]);
            xmax = std::max(xmax, xrect[p]);
            ymin = std::min(ymin, yrect[p]);
            ymax = std::max(ymax, yrect[p]);
            zmin = std::min(zmin, zrect[p]);
            zmax = std::max(zmax, zrect[p]);
        }
    }
    // The lower limits move inwards by a thousandth of the extent, 0 to 10 becoming 0.01 to 10.
    // The caller gets the moved values.
    zmin += 0.001 * (zmax - zmin);
    xmin += 0.001 * (xmax - xmin);
    ymin += 0.001 * (ymax - ymin);
    if (mitquader == schalternein || kelrect < 1) {
        return;
    }
    setzestift(ifblk);
    const auto p = [this](double x, double y, double z, double& a, double& b) {
        return perspecwerteberechnen(x, y, z, a, b);
    };
    // Four edges in the front plane and four in the back one; the loop after this adds the four
    // that join them, which makes the twelve edges of the box.
    for (const double y : {ymin, ymax}) {
        linie3d(p, xmin, y, zmin, xmin, y, zmax);
        linie3d(p, xmin, y, zmax, xmax, y, zmax);
        linie3d(p, xmax, y, zmax, xmax, y, zmin);
        linie3d(p, xmax, y, zmin, xmin, y, zmin);
    }
    for (const double x : {xmin, xmax}) {
        for (const double z : {zmin, zmax}) {
            linie3d(p, x, ymin, z, x, ymax, z);
        }
    }
}

// Repeats the upper frame of the box after the faces, because they have been painted over the
// lines of paintquader. The pen is the one the caller has set.
void t3d::paintquadersecond(double /*zmin*/, double zmax, double xmin, double xmax, double ymin, double ymax) {
    if (mitquader == schalternein || kelrect < 1) {
        return;
    }
    const auto p = [this](double x, double y, double z, double& a, double& b) {
        return perspecwerteberechnen(x, y, z, a, b);
    };
    linie3d(p, xmin, ymin, zmax, xmin, ymax, zmax);
    linie3d(p, xmin, ymax, zmax, xmax, ymax, zmax);
    linie3d(p, xmax, ymax, zmax, xmax, ymin, zmax);
    linie3d(p, xmax, ymin, zmax, xmin, ymin, zmax);
}

// Fits the picture window around the projected box xmin3d to zmax3d. It needs the picture the
// window is meant for, as the projection of the shown view is used.
void t3d::fensterausbox() {
    double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
    bool allevorn = true;
    const auto nehmen = [&](double x, double y) {
        x1 = std::min(x1, x);
        x2 = std::max(x2, x);
        y1 = std::min(y1, y);
        y2 = std::max(y2, y);
    };
    for (const double x : {xmin3d, xmax3d}) {
        for (const double y : {ymin3d, ymax3d}) {
            for (const double z : {zmin3d, zmax3d}) {
                double a = 0, b = 0;
                if (perspecwerteberechnen(x, y, z, a, b)) {
                    nehmen(a, b);
                } else {
                    allevorn = false;
                }
            }
        }
    }
    if (!allevorn && bildgueltig) {
        // Corners behind the eye have no place in the picture: the
        // projected points frame it instead.
        for (std::int32_t e = 1; e <= kelrect; ++e) {
            for (int k = 1; k <= 3; ++k) {
                const auto p = static_cast<std::size_t>(punkt(e, k));
                nehmen(xytr.x[p], xytr.y[p]);
                nehmen(xytrun.x[p], xytrun.y[p]);
            }
        }
    }
    if (x1 > x2 || y1 > y2) {
        return;                                // nothing projected: the window stays
    }
    // A picture without width would make the window empty, so it is widened to 1 around its
    // position; the height is treated in the same way.
    if (!(x2 > x1)) {
        x1 -= 0.5;
        x2 += 0.5;
    }
    if (!(y2 > y1)) {
        y1 -= 0.5;
        y2 += 0.5;
    }
    // A margin of two hundredths on each side. The second line already works with the moved x1: 0
    // to 100 becomes -2 and then 100 + 0.02 * 102 = 102.04.
    x1 -= 0.02 * (x2 - x1);
    x2 += 0.02 * (x2 - x1);
    y1 -= 0.02 * (y2 - y1);
    y2 += 0.02 * (y2 - y1);
    x1m3d = x1;
    x2m3d = x2;
    y1m3d = y1;
    y2m3d = y2;
}

void t3d::bild_ko_3d() {
    if (kelrect < 1) {
        return;
    }
    // The window is fitted to the data again, so limits entered by the user no longer hold.
    fensterbehalten = false;
    xmin3d = ymin3d = 1e20;
    xmax3d = ymax3d = -1e20;
    // The height range starts from the zero plane, not from 1e20, so that the feet of the walls
    // lie in the window even if all values are above them.
    zmin3d = zmax3d = hnull;
    for (std::int32_t e = 1; e <= kelrect; ++e) {
        for (int k = 1; k <= 3; ++k) {
            const auto p = static_cast<std::size_t>(punkt(e, k));
            xmin3d = std::min(xmin3d, xrect[p]);
            xmax3d = std::max(xmax3d, xrect[p]);
            ymin3d = std::min(ymin3d, yrect[p]);
            ymax3d = std::max(ymax3d, yrect[p]);
            zmin3d = std::min(zmin3d, zrect[p]);
            zmax3d = std::max(zmax3d, zrect[p]);
        }
    }
    fensterausbox();
}

void t3d::holexybild3d(double& xm13d, double& ym13d, double& xm23d, double& ym23d) const {
    xm13d = x1m3d;
    ym13d = y1m3d;
    xm23d = x2m3d;
    ym23d = y2m3d;
}

// Takes the window over as it is, without a check of the order, and does not touch
// fensterbehalten.
void t3d::gebexybild3d(double xm13d, double ym13d, double xm23d, double ym23d) {
    x1m3d = xm13d;
    y1m3d = ym13d;
    x2m3d = xm23d;
    y2m3d = ym23d;
}

void rdreidwerte::pruefen() {
    // The sizes are tenths of the number shown in the dialog, so the range 5 to 50 corresponds to
    // entries from 0.5 to 5 mm.
    for (double* g : {&imag_pflarect, &imag_wertrect}) {
        *g = std::clamp(*g, 5.0, 50.0);
        // std::clamp hands back a value that is not a number unchanged, as its comparisons are all
        // false. The negated test catches it.
        if (!(*g >= 5.0)) {
            *g = 5.0;  // not a number
        }
    }
    // Whatever a switch holds, a value other than schalterja is turned into the regular one for
    // off.
    for (std::int32_t* s :
         {&mitnetz, &mitwaende, &mitquader, &mitschatten, &pflarectbeschriften, &wertrectbeschriften}) {
        *s = schalter(*s == schalterja);
    }
}

void rdreideinstellungen::pruefen() {
    skala.pruefen();
    // The number of colours is taken from the scale after its own check, so it follows from
    // corrected values.
    skala.anzcolfla = skala.anzahl(tfarbbild::dreidansicht);
    leiste.pruefen();
    dreid.pruefen();
}

// The casts assign the base parts of the view only; system, picture and window keep their state.
void t3d::dreideinstellungensetzen(const rdreideinstellungen& e) {
    farbskala() = e.skala;
    static_cast<rfarbleiste&>(*this) = e.leiste;
    static_cast<rdreidwerte&>(*this) = e.dreid;
}

// Edits the label settings in e and nothing else. On Abbruch e is as before, so the caller can go
// on with it whatever the result.
bool t3d::rectbeschriftung(rdreideinstellungen& e) {
    rdreidwerte& w = e.dreid;
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "3D-Grafik", 0);
    d.add(0, 0, "Beschriftung", dialogart::text, 0);
    const int pfla =
        d.add(0, 30, "Pflaster&werte eintragen", tdiazuvo::setze56(w.pflarectbeschriften == schalterja), 0);
    const int gpfla =
        d.feldzeile(220, 400, 30, "Schriftgröße [mm]", zahltext(w.imag_pflarect / 10, 5, 1), dialogart::zahlfeld);
    const int wert = d.add(0, 60, "Punkt&namen eintragen", tdiazuvo::setze56(w.wertrectbeschriften == schalterja), 0);
    const int gwert =
        d.feldzeile(220, 400, 60, "Schriftgröße [mm]", zahltext(w.imag_wertrect / 10, 5, 1), dialogart::zahlfeld);
    d.add(0, 96, uebersetzedialog("Schriftgröße Farbleiste") + uebersetzedialog(" [mm]"), dialogart::text, 1);
    const int gleiste = farbleistengroessefeld(d, 400, 96, e.leiste.imag_farbleiste);
    d.verkn(pfla, wert);
    const int ok = d.okabbruchzeile(140, 0, "&OK      ", 160, "&Abbruch ");
    if (d.doit(false) != ok || ok == 0) {
        return false;
    }
    w.pflarectbeschriften = d.getbool56(pfla);
    w.wertrectbeschriften = d.getbool56(wert);
    const auto groesse = [&](int feld, double& ziel) {
        double g = ziel / 10;
        d.getdoub(feld, g);
        // Back from millimetres to the stored unit. An entry of 0.2 gives 2 here and is raised to
        // 5 by pruefen, so the dialog shows 0.5 next time.
        ziel = g * 10;
    };
    groesse(gpfla, w.imag_pflarect);
    groesse(gwert, w.imag_wertrect);
    w.pruefen();
    farbleistengroesselesen(d, gleiste, e.leiste.imag_farbleiste);
    return true;
}

// Copies the label settings alone, for the case that the main dialog is cancelled after its label
// dialog was confirmed.
void t3d::beschriftungsetzen(const rdreideinstellungen& e) {
    pflarectbeschriften = e.dreid.pflarectbeschriften;
    wertrectbeschriften = e.dreid.wertrectbeschriften;
    imag_pflarect = e.dreid.imag_pflarect;
    imag_wertrect = e.dreid.imag_wertrect;
    imag_farbleiste = e.leiste.imag_farbleiste;
}

bool t3d::einstellungsdialog() {
    // The dialog edits a copy; only OK puts it back.
    rdreideinstellungen e = dreideinstellungen();
    rfarbskala& s = e.skala;
    rdreidwerte& w = e.dreid;
    // Each button except OK and Abbruch changes the copy and shows the dialog again with the new
    // contents. A return ends the loop.
    for (;;) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, uebersetzedialog(wertname), 1);
        tfarbskalafelder skala;
        skala.bereich(d, s, "Wert (minimal)", "Wert (maximal)", [](double v) { return zahltext(v, 15, 4); });
        const int wand = d.addfarbbutton(8, 150, "&Wandfarbe         ", dialogart::knopf, "XXXXX", w.rotrect,
                                         w.gruenrect, w.blaurect, 0);
        skala.farben(d, s, 150, 180, "Anzahl Farben (0 => weiß)", 260);
        const int beschr = d.add(8, 300, "&Beschriftung einstellen", dialogart::knopf, 0);
        const int netzk = d.add(8, 330, "mit &Netz", tdiazuvo::setze56(w.mitnetz == schalterja), 0);
        const int waendek = d.add(160, 330, "mit Wän&den", tdiazuvo::setze56(w.mitwaende == schalterja), 0);
        const int quaderk =
            d.add(8, 356, "mit umschließenden &Quader", tdiazuvo::setze56(w.mitquader == schalterja), 0);
        const int schattenk =
            d.add(8, 382, "S&chattieren von Farbe 1 nach 2", tdiazuvo::setze56(w.mitschatten == schalterja), 0);
        d.addumrahmung({.links = 0, .oben = 300, .zeichen = 40, .unten = 382}, "Weitere Einstellungen", 0);
        const int abbruch = d.add(0, 430, "&Abbruch ", dialogart::abbruch, 0);
        const int ok = d.add(160, 430, "&OK      ", dialogart::ok, 0);
        const int knopf = d.doit(false);
        if (knopf <= 0 || knopf == abbruch ||
            (knopf != ok && knopf != wand && knopf != beschr && !skala.istknopf(knopf))) {
            // Abbruch drops the scale, the colours and the switches; the
            // labels keep what their own dialog confirmed.
            beschriftungsetzen(e);
            return false;
        }
        // The fields are read before the button is acted on, otherwise entries typed before a
        // press on a colour or label button would be lost when the dialog is built again.
        skala.lesen(d, s);
        w.mitnetz = d.getbool56(netzk);
        w.mitwaende = d.getbool56(waendek);
        w.mitquader = d.getbool56(quaderk);
        w.mitschatten = d.getbool56(schattenk);
        // Sets the limits of the scale to the extremes of the shown values, taken over the
        // triangle corners so that raster nodes outside the mesh do not pull in their 0.
        if (knopf == skala.extrem && kelrect > 0) {
            double mn = 1e300, mx = -1e300;
            for (std::int32_t el = 1; el <= kelrect; ++el) {
                for (int k = 1; k <= 3; ++k) {
                    const double v = zrect[static_cast<std::size_t>(punkt(el, k))];
                    mn = std::min(mn, v);
                    mx = std::max(mx, v);
                }
            }
            // A constant field would give a scale without width: 5 to 5 becomes 5 to 5.0001.
            if (mx - mn <= 1e-6) {
                mx = mn + 1e-4;
            }
            s.hminfarb = mn;
            s.hmaxfarb = mx;
        }
        // Warnings only: fewer bands draw white faces, more are cut.
        const rfarbskalamaengel maengel = s.maengel(tfarbbild::dreidansicht);
        // Follows the search for faults, which has to see the numbers as entered; here they are
        // brought into range.
        e.pruefen();
        // Shading runs continuously between two colours and uses no bands, so their faults do not
        // matter then.
        if (w.mitschatten != schalterja) {
            if (maengel.zuwenige) {
                ergebnisumgebung->meldung("Fehler", "Anzahl Farben < 4 !|", "  OK  |");
            }
            if (maengel.zuviele) {
                ergebnisumgebung->meldung("Fehler", "Anzahl Farben >= " + ganzzahltext(100, 1) + " !|", "  OK  |");
            }
            if (maengel.leer) {
                ergebnisumgebung->meldung("Fehler", "Maximalwert <= Minimalwert !|", "  OK  |");
            }
        }
        if (knopf == wand) {
            farbdialog(w.rotrect, w.gruenrect, w.blaurect, "Wandfarbe", false);
            continue;
        }
        if (skala.farbewaehlen(knopf, s)) {
            continue;
        }
        if (knopf == beschr) {
            rectbeschriftung(e);
            continue;
        }
        if (knopf == skala.extrem) {
            continue;
        }
        // The settings come first because ansichtberechnen reads mitwaende from the members. The
        // picture is built in neubild_, so on failure the old one remains on display while the new
        // settings are kept.
        dreideinstellungensetzen(e);
        if (!ansichtberechnen(*this, neubild_)) {
            return false;
        }
        bilduebernehmen(neubild_);
        // Must follow the exchange of the pictures, as the window is projected with the shown one.
        bild_ko_3d();
        return true;
    }
}

bool t3d::flaechendarstellen(bool quest, std::int32_t nifblk, std::int32_t nifrot) {
    // With quest the call just runs the dialog and stores its result; drawing takes a second call
    // without it.
    if (quest) {
        return einstellungsdialog();
    }
    ifblk = nifblk;
    ifrot = nifrot;
    return zeichnen();
}

// Fills one half of a wall; the list holds two entries for each wall, and together they cover it.
void t3d::wandzeichnen(std::int32_t f) {
    const auto i = static_cast<std::size_t>(f);
    const auto d = static_cast<std::size_t>(ifl1[i]), e = static_cast<std::size_t>(ifl2[i]);
    // Corners: zero plane d, zero plane e, surface e, surface d.
    const double ex[4] = {xytrun.x[d], xytrun.x[e], xytr.x[e], xytr.x[d]};
    const double ey[4] = {xytrun.y[d], xytrun.y[e], xytr.y[e], xytr.y[d]};
    // Half 0 takes the corners 0, 1, 2 and the other half 2, 3, 0, so both meet along the diagonal
    // from 0 to 2. The fill arrays xx and yy count from 1.
    const int start = ifl0[i] == 0 ? 0 : 2;
    for (std::size_t k = 1; k <= 3; ++k) {
        const auto q = static_cast<std::size_t>((start + static_cast<int>(k) - 1) % 4);
        xx[k] = ex[q];
        yy[k] = ey[q];
    }
    // Entry 0 of the colour table also belongs to the bands and the white faces. It is lent to the
    // wall colour for this one fill and then put back.
    auto& eintrag = stiftzustand.farbtabelle[0];
    const rcolor_ext vorher = eintrag;
    eintrag = {rotrect, gruenrect, blaurect};
    farbfuellung(3, 1);
    eintrag = vorher;
}

void t3d::flaechezeichnen(std::int32_t f, int n, const double hsv1[3], const double hsv2[3]) {
    const auto i = static_cast<std::size_t>(f);
    const auto a = static_cast<std::size_t>(ifl1[i]), b = static_cast<std::size_t>(ifl2[i]),
               c = static_cast<std::size_t>(ifl3[i]);
    // With bands, the colour changes inside the triangle: farbabfrage gets the values at the
    // corners together with their picture positions and the band limits in hlf.
    if (n > 0 && mitschatten != schalterja) {
        farbabfrage(zrect[a], zrect[b], zrect[c], xytr.x[a], xytr.x[b], xytr.x[c], xytr.y[a], xytr.y[b], xytr.y[c], n,
                    hlf.data());
        return;
    }
    if (mitschatten == schalterja) {
        // 0 stands for the second colour and 1 for the first: with hues 200 and 0, t = 0.25 gives
        // 50. startmitblau turns the direction round.
        double t = intensen[i];
        if (startmitblau == schalterja) {
            t = std::clamp(1 - t, 0.0, 1.0);
        }
        rcolor_ext& eintrag = stiftzustand.farbtabelle[0];
        hsvzurgb(eintrag.r, eintrag.g, eintrag.b, hsv2[0] + t * (hsv1[0] - hsv2[0]), hsv2[1] + t * (hsv1[1] - hsv2[1]),
                 hsv2[2] + t * (hsv1[2] - hsv2[2]));
    }
    // Reached for shaded faces and when there are no bands. In the second case entry 0 is the
    // white that zeichnen has set.
    xx[1] = xytr.x[a], yy[1] = xytr.y[a];
    xx[2] = xytr.x[b], yy[2] = xytr.y[b];
    xx[3] = xytr.x[c], yy[3] = xytr.y[c];
    farbfuellung(3, 1);
}

// Draws the whole view from the stored picture: box, faces from back to front, upper frame,
// labels, axes, caption and colour bar. False means that the user has broken it off with the right
// mouse button.
bool t3d::zeichnen() {
    graph3dinit();
    if (!bildgueltig) {
        return true;                           // no picture of the loaded data
    }
    map(x1m3d, x2m3d, y1m3d, y2m3d);
    pspace(xp1, xp2, yp1, yp2);
    ctrmag(imag_farbleiste);
    cspace(xp1, xp2, yp1, yp2);
    // Values from a dialog or a file: no bands draw white faces.
    const int n = baender(tfarbbild::dreidansicht);
    if (n > 0) {
        bandgrenzen(n);
        farbverlauf(startmitblau == schalterja, rot1, gruen1, blau1, rot2, gruen2, blau2, n);
    } else {
        stiftzustand.farbtabelle[0] = {255, 255, 255};
    }
    if (auto* s = stifteintrag(1)) {
        s->r = s->g = s->b = 0;
    }
    if (auto* s = stifteintrag(2)) {
        s->r = 255;
        s->g = s->b = 0;
    }
    setzestift(ifblk);
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    double zmin = 0, zmax = 0, xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    paintquader(zmin, zmax, xmin, xmax, ymin, ymax);
    double hsv1[3] = {0, 0, 0}, hsv2[3] = {0, 0, 0};
    rgbzuhsv(rot1, gruen1, blau1, hsv1[0], hsv1[1], hsv1[2]);
    rgbzuhsv(rot2, gruen2, blau2, hsv2[0], hsv2[1], hsv2[2]);
    // The kind the picture was made of: loading clears the system's kind
    // after the picture is set up again.
    const bool geschlossen = mitdreieckrect == schalterja || bildsystem == tdreideesystem::dreiecke;
    // Later fills cover earlier ones, so starting with the farthest face hides what lies behind
    // nearer ones.
    for (std::int32_t f = anzflaechen; f >= 1; --f) {
        const auto i = static_cast<std::size_t>(f);
        if (ifl0[i] <= 0) {
            wandzeichnen(f);
            if (rechtemaustasteabbruch()) {
                ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
                return false;
            }
            const auto d = static_cast<std::size_t>(ifl1[i]), e = static_cast<std::size_t>(ifl2[i]);
            const double ex[4] = {xytrun.x[d], xytrun.x[e], xytr.x[e], xytr.x[d]};
            const double ey[4] = {xytrun.y[d], xytrun.y[e], xytr.y[e], xytr.y[d]};
            // Each half draws the full outline of the wall. The fill of the second half covers
            // part of the first outline, and by drawing all four edges again it works in whichever
            // order sorting has left the two.
            const int start = ifl0[i] == 0 ? 0 : 2;
            positn(ex[start], ey[start]);
            for (int k = 1; k <= 4; ++k) {
                const auto q = static_cast<std::size_t>((start + k) % 4);
                join(ex[q], ey[q]);
            }
            continue;
        }
        flaechezeichnen(f, n, hsv1, hsv2);
        if (rechtemaustasteabbruch()) {
            ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
            return false;
        }
        if (mitnetz != schalternein) {
            const auto a = static_cast<std::size_t>(ifl1[i]), b = static_cast<std::size_t>(ifl2[i]),
                       c = static_cast<std::size_t>(ifl3[i]);
            // The net line runs over three corners and leaves one side open. In a raster cell the
            // odd triangle goes c, a, b and the even one a, b, c; with (1,5,2) and (5,6,2) the
            // open side is the diagonal between 2 and 5 both times.
            const std::size_t folge[3] = {ifl0[i] % 2 == 1 ? c : a, ifl0[i] % 2 == 1 ? a : b,
                                          ifl0[i] % 2 == 1 ? b : c};
            positn(xytr.x[folge[0]], xytr.y[folge[0]]);
            join(xytr.x[folge[1]], xytr.y[folge[1]]);
            join(xytr.x[folge[2]], xytr.y[folge[2]]);
            // In a triangle mesh all three sides belong to the net, so the line is closed.
            if (geschlossen) {
                join(xytr.x[folge[0]], xytr.y[folge[0]]);
            }
        }
    }
    setzestift(ifblk);
    paintquadersecond(zmin, zmax, xmin, xmax, ymin, ymax);
    if (pflarectbeschriften == schalterja) {
        ctrmag(imag_pflarect);
        ctrori(0);
        // Here booldreid means that the label of a node is still to be written. It is cleared at
        // the first visit, so a node shared by several triangles is labelled once.
        std::fill(booldreid.begin(), booldreid.end(), 1);
        for (std::int32_t e = 1; e <= kelrect; ++e) {
            for (int k = 1; k <= 3; ++k) {
                const auto p = static_cast<std::size_t>(punkt(e, k));
                if (booldreid[p] == 0) {
                    continue;
                }
                booldreid[p] = 0;
                positn(xytr.x[p], xytr.y[p]);
                linefd(0.5);
                tcscen(zahltext(zrect[p], 1, 2), 1);
            }
        }
    }
    punktebeschriften();
    setzestift(ifrot);
    ctrmag(imag_farbleiste);
    const auto p = [this](double x, double y, double z, double& a, double& b) {
        return perspecwerteberechnen(x, y, z, a, b);
    };
    // The axes start at the lower corner of the box on the zero plane. If either end cannot be
    // projected, both line and letter are left out.
    const auto achse = [&](double x, double y, double z, const char* name) {
        double ax = 0, ay = 0, bx = 0, by = 0;
        if (p(xmin, ymin, hnull, ax, ay) && p(x, y, z, bx, by)) {
            positn(ax, ay);
            join(bx, by);
            typecs(name, 1);
        }
    };
    // The lengths are a tenth of the extent in x and y and a fifth of it in height, so they follow
    // the size of the system.
    achse(xmin + 0.1 * (xmax - xmin), ymin, hnull, "x");
    achse(xmin, ymin + 0.1 * (ymax - ymin), hnull, "y");
    achse(xmin, ymin, hnull + 0.2 * (zmax - zmin), "z");
    setzestift(ifblk);
    ctrori(0);
    // From here the coordinates run from 0 to 1 in the strip above the picture, so anything placed
    // by projected coordinates has to be drawn before this.
    cspace(0, 10, 0, 10);
    map(0, 1, 0, 1);
    pspace(xp1, xp2, yp2, 1.0);
    ctrmag(imag_farbleiste);
    // Cleared on each drawing, so that the texts are empty when the caption is written into the
    // picture itself.
    dreidtext1.clear();
    dreidtext2.clear();
    const std::string zeile1 = uebersetzegraphik("\"Lage\" des Auges (x/y/z) = ") + zahltext(xaug, 1, 3) + " / " +
                               zahltext(yaug, 1, 3) + " / " + zahltext(zaug, 1, 3);
    const std::string zeile2 = uebersetzegraphik("Nullebene = ") + zahltext(hnull, 1, 3) + "      " +
                               uebersetzegraphik("min. / max. Wert = ") + zahltext(zmin, 1, 3) + " / " +
                               zahltext(zmax, 1, 3);
    if (mittextautoinanlge == schalterja) {
        positn(0.05, 0.3);
        typecs(zeile1, 1);
        // Back to the start of the first line, then one and a half lines on; after typecs the
        // position is no longer at the margin.
        positn(0.05, 0.3);
        linefd(1.5);
        typecs(zeile2, 1);
    } else {
        dreidtext1 = zeile1;
        dreidtext2 = zeile2;
    }
    // Under shading the colours stand for the direction of a face and not for a value, so a scale
    // of values would be out of place.
    if (n > 0 && mitschatten != schalterja) {
        farbleiste(n, imag_farbleiste, 0, [](double w, int mehr) { return zahltext(w, 5, 2 + mehr); });
    }
    bildende();
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    setzestift(ifblk);
    return true;
}
