#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "results/ergebnisdaten.h"

// Node quantities derived from the arrays of ergebnisdaten, and the small
// numerical routines around them.

using tmatrix3 = std::array<std::array<double, 3>, 3>;
using tvektor3 = std::array<double, 3>;

// Determinant by the rule of Sarrus.
inline double determinante3(const tmatrix3& a) {
    return a[0][0] * a[1][1] * a[2][2] + a[0][1] * a[1][2] * a[2][0] + a[0][2] * a[1][0] * a[2][1] -
           a[0][2] * a[1][1] * a[2][0] - a[0][0] * a[1][2] * a[2][1] - a[0][1] * a[1][0] * a[2][2];
}
// The matrix of the rows (x, y, 1) of element e: a zero determinant marks a
// degenerate triangle, which no loaded file contains.
tmatrix3 elementmatrix(std::int32_t e);
// Solves a x = b in place by Cramer's rule. A singular matrix shows the
// message and gives false with b unchanged.
[[nodiscard]] bool gleichungssystemloesen(const tmatrix3& a, tvektor3& b);

struct rergebnisdaten;

// The arrays the node fields are derived from and into, 1-based: those of
// ergebnisdaten, or the scan over all times' own.
struct rknotenfelder {
    std::int32_t kel = 0, kkn = 0;
    const std::int32_t* knoten = nullptr;      // 3e-2, 3e-1, 3e
    const std::int32_t* boden = nullptr;
    std::int32_t ausgeschlossen = -1;          // the excluded soil, -1 for none
    const double* x = nullptr;
    const double* y = nullptr;
    const double* potential = nullptr;
    const double* evx = nullptr;
    const double* evy = nullptr;
    double* vx = nullptr;
    double* vy = nullptr;
    double* gx = nullptr;
    double* gy = nullptr;
    double* v = nullptr;
    double* g = nullptr;
    std::int32_t* anzahl = nullptr;
};
rknotenfelder knotenfelder(rergebnisdaten& d);
// Node velocities, gradients and magnitudes, split over the threads; every
// node sums its elements in element order, so the bits do not depend on the
// number of threads.
void knotenfelderableiten(const rknotenfelder& f, bool alleboeden);

// The velocity of element e over its soil's effective porosity from the
// file's records of three Doubles at drei (1-based elements).
struct rgeschwindigkeitaus {
    const unsigned char* drei;
    const std::int32_t* boden;
    std::array<double, maxboeden + 1> neff{};

    rgeschwindigkeitaus(const unsigned char* d, const std::int32_t* b) : drei(d), boden(b) {
        for (std::size_t s = 0; s <= maxboeden; ++s) {
            neff[s] = ergebnisdaten.boeden[s].neff;
        }
    }
    void operator()(std::size_t e, double& vx, double& vy) const {
        const double n = neff[static_cast<std::size_t>(boden[e])];
        // A soil without effective porosity keeps the file's velocity
        // rather than an infinite one.
#if defined(__SSE2__)
        // x and y in one division of the pair: each lane the bits of its own.
        const __m128d xy = _mm_loadu_pd(reinterpret_cast<const double*>(drei + 24 * (e - 1)));
        const __m128d q = n != 0.0 ? _mm_div_pd(xy, _mm_set1_pd(n)) : xy;
        _mm_storel_pd(&vx, q);
        _mm_storeh_pd(&vy, q);
#else
        double x = 0;
        double y = 0;
        std::memcpy(&x, drei + 24 * (e - 1), 8);
        std::memcpy(&y, drei + 24 * (e - 1) + 8, 8);
        vx = n != 0.0 ? x / n : x;
        vy = n != 0.0 ? y / n : y;
#endif
    }
};

// The terms one element adds to its nodes: velocity over neff and the
// negative gradient of the potential.
struct relementterm {
    double vx = 0, vy = 0, gx = 0, gy = 0;
};
// The elements of each node in element order, built or checked against
// f's element nodes when asked; valid while they stay unchanged.
struct rknotenelementbezug {
    const std::int32_t* anfang = nullptr;      // node k's elements at [anfang[k], anfang[k + 1])
    const std::int32_t* elemente = nullptr;
};
rknotenelementbezug knotenelementbezug(const rknotenfelder& f);
// The same from the mesh's own index, valid while it stands.
inline rknotenelementbezug knotenelementbezug(const rknotenelementindex& x) {
    return {x.anfang.data(), x.elemente.data()};
}
// Node k's velocity as knotenvx and knotenvy give it. While the velocities
// are still to be derived, this node's alone are, by the same steps from
// the same arrays, and the fields stay to be derived. bezug: that of the
// element nodes in memory.
void knotengeschwindigkeit(const rknotenelementbezug& bezug, std::size_t k, double& vx, double& vy);
// The same for the gradient (knotengradx, knotengrady).
void knotengradient(const rknotenelementbezug& bezug, std::size_t k, double& gx, double& gy);
// Node k's velocity and gradient from the arrays as they are now, by the
// steps that derive the fields without the soil ohneboden (-1 none): the
// same bits, whatever is asked for or derived. The gradient is false at a
// singular element of the node, which only the derivation of the fields
// reports.
void knotengeschwindigkeitaus(const rknotenelementbezug& bezug, std::int32_t ohneboden, std::size_t k, double& vx,
                              double& vy);
[[nodiscard]] bool knotengradientaus(const rknotenelementbezug& bezug, std::int32_t ohneboden, std::size_t k,
                                     double& gx, double& gy);
// What the gradient of each element 1..kel of f's mesh takes from its
// coordinates alone, for elementtermeaus while they stay unchanged.
void elementfaktorenaus(const rknotenfelder& f, double* faktor);
// The terms of elements 1..kel into terme (1-based) from the kel velocity
// records of three Doubles at drei and the kkn potentials at potentiale
// (the file's bytes), split over the threads; f's potential and element
// velocities are not read. False at the first singular element that takes
// part, with terme unfinished.
[[nodiscard]] bool elementtermeaus(const rknotenfelder& f, bool alleboeden, const unsigned char* drei,
                                   const unsigned char* potentiale, const double* faktor, relementterm* terme);
// The buffer of element terms (1..kel) the derivations split over the
// threads fill; a caller may fill it for its own use between them.
relementterm* elementtermpuffer(std::size_t kel);
// The velocity and gradient magnitudes of nodes von + 1 .. bis into v and g
// (v[0] is node von + 1): the bits knotenfelderableiten gives knotenv and
// knotengrad from the same terms.
void knotenbetraegeaus(const rknotenfelder& f, bool alleboeden, const rknotenelementbezug& bezug,
                       const relementterm* terme, std::size_t von, std::size_t bis, double* v, double* g);

// Asks for the node velocities, gradients and magnitudes of the arrays as
// they are now, with all soils or without the excluded one: they are
// derived on first use (tknotenfeld).
void knotenwerteberechnen(bool alleboeden);
// The soil such a request leaves out of the averages, -1 none.
std::int32_t ausschlussboden(bool alleboeden);
void elementgradientenberechnen(bool alleboeden);
void wassergehalteberechnen();
// The contribution of one element of soil b to the water content of a node
// at pressure head h, added to summe and counted: the first table interval
// holding h, else the last table value for h >= 0, else nothing.
inline void wassergehaltbeitrag(const tbod& b, double h, double& summe, std::int32_t& anzahl) {
    for (std::int32_t m = 2; m <= b.kpktnw; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (b.fpwnw[i - 1] <= h && h < b.fpwnw[i]) {
            summe += b.fnw[i - 1] + (b.fnw[i] - b.fnw[i - 1]) / (b.fpwnw[i] - b.fpwnw[i - 1]) * (h - b.fpwnw[i - 1]);
            ++anzahl;
            return;
        }
        if (h >= 0) {
            summe += b.fnw[static_cast<std::size_t>(b.kpktnw)];
            ++anzahl;
            return;
        }
    }
}
// The water contents of the given node values into ziel (1-based).
void wassergehalteaus(const double* potential, double* ziel);
void elementboxenberechnen();
// Every per-element cache record back to its start, with the boxes of the
// elements of the loaded mesh.
void elementcacheneuaufbauen();
// Signed area, positive when the corners run counter-clockwise; inline:
// the sums over all elements call it once per element.
inline double dreiecksflaeche(double x1, double x2, double x3, double y1, double y2, double y3) {
    return (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / 2;
}
double durchlaessigkeitsfaktor(std::int32_t boden, double zeit);

// The largest values for the arrows and the water quantities: those of all
// times when they were determined and are used, else those of the current
// time (allezeiten.aktuell).
double maxgeschwindigkeit();
double maxgradient();
double maxwassermenge();
