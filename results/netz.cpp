/*
 * Draws a triangle mesh in plan, either with every triangle outlined or reduced to its outer
 * outline and the boundaries between soils. The drawing methods keep the caller's pointers in
 * members, so the arrays must outlive their use here. polycheck works out which edges remain
 * visible and stores that in strich; polyplot draws from these flags, and umriss can put a soil
 * fill underneath. The flags are kept until setzeflagsbrfalse, which must therefore be called
 * before a different mesh or soil assignment is drawn.
 */
#include "results/netz.h"

#include <algorithm>

#include "base/dialogs/farben.h"
#include "base/geraet.h"
#include "base/stift.h"
#include "base/zuletzt.h"
#include "graphics/formen.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/ergebnisdaten.h"

tnetz::tnetz() {
    // One slot more than maxelemente, because triangles are numbered from 1. strich[0] stays empty
    // and must not be indexed.
    for (int k = 1; k <= 4; ++k) {
        strich[static_cast<std::size_t>(k)].assign(static_cast<std::size_t>(maxelemente) + 1, 0);
    }
    boa = nullptr;
    aaaaws = 2;
    tnetz::setzeflagsbrfalse();
}

// Clearing flag_sbr is what makes the next polycheck compute the flags again; the old ones stay in
// strich until then.
void tnetz::setzeflagsbrfalse() {
    t3d::setzeflagsbrfalse();
    flag_sbr = false;
}

namespace {

struct rkante {
    std::uint64_t schluessel;                  // from node << 32 | to node
    std::int32_t element;
};

// The casts through the unsigned 32-bit type keep a negative number from spreading its sign bits
// into the half of the other node. The key keeps the direction: 2 to 7 and 7 to 2 differ.
inline std::uint64_t kantenschluessel(std::int32_t von, std::int32_t nach) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(von)) << 32) | static_cast<std::uint32_t>(nach);
}

}  // namespace

// A shared edge traversed in opposite directions by two triangles of one
// soil is inner and not drawn. Every earlier triangle is compared with the
// later ones in order; the later triangles that share a reversed edge are
// found through a sorted edge index instead of a scan, which gives the same
// matches in the same order.
void tnetz::polycheck() {
    if (flag_sbr) {
        return;
    }
    ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
    // strich has room for maxelemente triangles only; those beyond are neither flagged nor drawn
    // by polyplot.
    const std::int32_t n = std::clamp(kel, 0, maxelemente);
    for (int k = 1; k <= 4; ++k) {
        std::fill(strich[static_cast<std::size_t>(k)].begin(), strich[static_cast<std::size_t>(k)].end(), 0);
    }
    // Every edge starts as drawn. strich[4] also starts at 1 and rises by one per match, so 4
    // means that all three edges have found a partner.
    for (std::int32_t e = 1; e <= n; ++e) {
        for (int k = 1; k <= 4; ++k) {
            strich[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)] = 1;
        }
    }
    std::vector<rkante> kanten;
    kanten.reserve(static_cast<std::size_t>(n) * 3);
    for (std::int32_t e = 1; e <= n; ++e) {
        for (int k = 1; k <= 3; ++k) {
            // k % 3 + 1 is the next corner, 1 to 2 to 3 to 1, so each triangle enters its edges in
            // its own sense of rotation. Neighbours match only if they are numbered in the same
            // sense, since only then do they run through the shared edge in opposite directions.
            kanten.push_back({kantenschluessel(knoten(e, k), knoten(e, k % 3 + 1)), e});
        }
    }
    // The element number as second criterion is needed by the lower_bound below, which enters a
    // group of equal edges at a given triangle.
    std::sort(kanten.begin(), kanten.end(), [](const rkante& a, const rkante& b) {
        return a.schluessel != b.schluessel ? a.schluessel < b.schluessel : a.element < b.element;
    });
    auto& s4 = strich[4];
    std::vector<std::int32_t> spaeter;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (s4[static_cast<std::size_t>(i)] >= 4) {
            continue;
        }
        const std::int32_t a[5] = {0, knoten(i, 1), knoten(i, 2), knoten(i, 3), knoten(i, 1)};
        // Without a soil array all triangles count as one soil, and only the outer outline
        // remains.
        const std::int32_t s = boa ? boa[i] : 0;
        spaeter.clear();
        for (int k = 1; k <= 3; ++k) {
            const auto schl = kantenschluessel(a[k + 1], a[k]);
            // Starting at element i + 1 skips i and all earlier triangles, so each pair is handled
            // once, from its lower number.
            auto it = std::lower_bound(kanten.begin(), kanten.end(), rkante{schl, i + 1},
                                       [](const rkante& x, const rkante& y) {
                                           return x.schluessel != y.schluessel ? x.schluessel < y.schluessel
                                                                               : x.element < y.element;
                                       });
            for (; it != kanten.end() && it->schluessel == schl; ++it) {
                spaeter.push_back(it->element);
            }
        }
        // The three edges deliver their hits one after another. Sorting restores ascending
        // triangle order, and removing repeats keeps a triangle that shares two edges with i from
        // being matched twice.
        std::sort(spaeter.begin(), spaeter.end());
        spaeter.erase(std::unique(spaeter.begin(), spaeter.end()), spaeter.end());
        for (std::int32_t j : spaeter) {
            if (s4[static_cast<std::size_t>(i)] >= 4) {
                break;
            }
            if ((boa ? boa[j] : 0) != s) {
                continue;
            }
            const std::int32_t b[5] = {0, knoten(j, 1), knoten(j, 2), knoten(j, 3), knoten(j, 1)};
            bool gefunden = false;
            for (int k = 1; k <= 3 && !gefunden; ++k) {
                for (int m = 2; m <= 4 && !gefunden; ++m) {
                    // With triangle 1 = (1, 2, 3) and triangle 2 = (3, 2, 4), k = 2 and m = 2
                    // match: 2 to 3 here is 3 to 2 there. This clears edge 2 of triangle 1 and
                    // edge 1 of triangle 2, and both counters go from 1 to 2.
                    if (a[k] == b[m] && a[k + 1] == b[m - 1]) {
                        strich[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = 0;
                        strich[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(j)] = 0;
                        ++s4[static_cast<std::size_t>(i)];
                        ++s4[static_cast<std::size_t>(j)];
                        gefunden = true;
                    }
                }
            }
        }
    }
    flag_sbr = true;
    ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
}

// Takes the mesh over and flags its edges.
void tnetz::netzuebernehmen(std::int32_t nkel, const double* px_, const double* py_, const std::int32_t* pinz,
                            const std::int32_t* pboa) {
    // The pointers are replaced on each call, but polycheck returns at once while flag_sbr is set.
    // The flags then still describe the mesh they were computed for.
    kel = nkel;
    x_ = px_;
    y_ = py_;
    inzdreid = pinz;
    boa = pboa;
    polycheck();
}

// While valid flags exist, nothing is taken over at all, not even the pointers or the triangle
// count.
void tnetz::polycheckmituebergabe(std::int32_t nkel, const double* px_, const double* py_, const std::int32_t* pinz,
                                  const std::int32_t* pboa) {
    if (flag_sbr) {
        return;
    }
    netzuebernehmen(nkel, px_, py_, pinz, pboa);
}

// An edge between two soils keeps its flag in both triangles and is therefore drawn twice, once in
// each direction.
void tnetz::polyplot(std::int32_t nkel, const double* px_, const double* py_, const std::int32_t* pinz,
                     const std::int32_t* pboa) {
    netzuebernehmen(nkel, px_, py_, pinz, pboa);
    const std::int32_t n = std::clamp(kel, 0, maxelemente);
    for (std::int32_t e = 1; e <= n; ++e) {
        for (int k = 1; k <= 3; ++k) {
            if (strich[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)] != 0) {
                const std::int32_t p = knoten(e, k);
                const std::int32_t q = knoten(e, k % 3 + 1);
                positn(x_[p], y_[p]);
                join(x_[q], y_[q]);
            }
        }
    }
}

// Needs no edge flags, so it neither calls polycheck nor limits the count to maxelemente.
// Triangles drawn before a stop remain in the picture.
bool tnetz::procnetz(char /*druckweg*/, std::int32_t nkel, std::int32_t nkkn, const double* px_, const double* py_,
                     const std::int32_t* pinz) {
    kel = nkel;
    kkn = nkkn;
    x_ = px_;
    y_ = py_;
    inzdreid = pinz;
    for (std::int32_t e = 1; e <= kel; ++e) {
        if (rechtemaustasteabbruch()) {
            return false;
        }
        const std::int32_t a = knoten(e, 1), b = knoten(e, 2), c = knoten(e, 3);
        positn(x_[a], y_[a]);
        join(x_[b], y_[b]);
        join(x_[c], y_[c]);
        join(x_[a], y_[a]);
    }
    return true;
}

void tnetz::netz(std::int32_t nkel, std::int32_t nkkn, const double* px_, const double* py_, const std::int32_t* pinz,
                 const std::int32_t* pboa, double nxp1, double nyp1, double nxp2, double nyp2, double nxm1, double nym1,
                 double nxm2, double nym2) {
    kel = nkel;
    kkn = nkkn;
    x_ = px_;
    y_ = py_;
    inzdreid = pinz;
    boa = pboa;
    xp1 = nxp1;
    yp1 = nyp1;
    xp2 = nxp2;
    yp2 = nyp2;
    xm1 = nxm1;
    ym1 = nym1;
    xm2 = nxm2;
    ym2 = nym2;
    graph3dinit();
    ctrmag(imag_farbleiste);
    // The result is not used: after a stop by the right button the axes are still drawn and the
    // picture is still finished.
    procnetz(geraetezustand.ausgabegeraet == geraetbildschirm ? 'n' : 'j', kel, kkn, x_, y_, inzdreid);
    cspace(0, 10, 0, 10);
    ctrmag(imag_axes);
    achsenmittitel(xoff_string_plotnetz, yoff_string_plotnetz);
    ctrmag(imag_farbleiste);
    bildende();
}

// Without a soil array every triangle is white, so a fill is still possible.
rcolor_ext tnetz::getbodenfarbe(std::int32_t iel) {
    return boa != nullptr ? ergebnisumgebung->bodenfarbe(boa[iel]) : rcolor_ext{255, 255, 255};
}

void tnetz::dreieckfuellen(std::int32_t iel, rcolor_ext farbe) {
    // Colour numbers start at 1 and the table at 0, so this entry is colour farbanzahl. It may be
    // restored only after farbfuellung has drawn with it.
    auto& eintrag = stiftzustand.farbtabelle[farbanzahl - 1];
    const rcolor_ext alt = eintrag;
    eintrag = farbe;
    for (int k = 1; k <= 3; ++k) {
        const std::int32_t p = knoten(iel, k);
        xx[static_cast<std::size_t>(k)] = x_[p];
        yy[static_cast<std::size_t>(k)] = y_[p];
    }
    xx[4] = xx[1];
    yy[4] = yy[1];
    farbfuellung(4, farbanzahl);
    eintrag = alt;
}

void tnetz::umriss(bool farbig, std::int32_t nkel, std::int32_t nkkn, const double* px_, const double* py_,
                   const std::int32_t* pinz, const std::int32_t* pboa, double nxm1, double nxm2, double nym1,
                   double nym2, double nxp1, double nxp2, double nyp1, double nyp2) {
    kel = nkel;
    kkn = nkkn;
    x_ = px_;
    y_ = py_;
    inzdreid = pinz;
    boa = pboa;
    // The flags are settled here; the polycheck reached again through polyplot then finds flag_sbr
    // set and returns.
    polycheck();
    graph3dinit();
    xm1 = nxm1;
    xm2 = nxm2;
    ym1 = nym1;
    ym2 = nym2;
    xp1 = nxp1;
    xp2 = nxp2;
    yp1 = nyp1;
    yp2 = nyp2;
    map(xm1, xm2, ym1, ym2);
    pspace(xp1, xp2, yp1, yp2);
    ctrmag(imag_axes);
    achsenmittitel(xoff_string_plotnetz, yoff_string_plotnetz);
    if (farbig) {
        std::int32_t hoechste = 0;
        for (std::int32_t e = 1; e <= kel; ++e) {
            hoechste = std::max(hoechste, boa ? boa[e] : 0);
        }
        // Rounds the highest soil number up to a multiple of 4: 5 becomes 8, while 8 and 0 stay.
        if (hoechste % 4 != 0) {
            hoechste += 4 - hoechste % 4;
        }
        regenbogenfarben(startmitblau == 5, hoechste);
        for (std::int32_t e = 1; e <= kel; ++e) {
            if (rechtemaustasteabbruch()) {
                return;
            }
            dreieckfuellen(e, getbodenfarbe(e));
        }
    }
    // The lines come after the fill, which would otherwise cover them.
    polyplot(kel, x_, y_, inzdreid, boa);
    bildende();
}
