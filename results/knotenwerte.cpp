#include "results/knotenwerte.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/parallel.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

namespace {


// sqrt(a^2 + b^2) without overflow: the larger magnitude times sqrt(1 + q^2).
// Free of branches, so that loops over the nodes run in vector registers.
inline double betrag(double a, double b) {
    a = std::fabs(a);
    b = std::fabs(b);
    const double gross = std::max(a, b);
    const double klein = std::min(a, b);
    const double q = klein / gross;
    const double wert = gross * std::sqrt(1.0 + q * q);
    return klein == 0.0 ? gross : wert;
}

#if defined(__SSE2__)
// betrag of two pairs at once: std::max(a, b) is maxpd(b, a), std::min(a, b)
// minpd(b, a), so NaNs and signed zeros come out as in the scalar code.
inline __m128d betrag2(__m128d a, __m128d b) {
    const __m128d vorzeichen = _mm_set1_pd(-0.0);
    a = _mm_andnot_pd(vorzeichen, a);
    b = _mm_andnot_pd(vorzeichen, b);
    const __m128d gross = _mm_max_pd(b, a);
    const __m128d klein = _mm_min_pd(b, a);
    const __m128d q = _mm_div_pd(klein, gross);
    const __m128d wert = _mm_mul_pd(gross, _mm_sqrt_pd(_mm_add_pd(_mm_set1_pd(1.0), _mm_mul_pd(q, q))));
    const __m128d null = _mm_cmpeq_pd(klein, _mm_setzero_pd());
    return _mm_or_pd(_mm_and_pd(null, gross), _mm_andnot_pd(null, wert));
}
#endif

std::size_t knotenvon(std::int32_t e, int j) {
    return static_cast<std::size_t>(ergebnisdaten.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)]);
}

// Cramer's rule: each component is the determinant with that column replaced
// by the right-hand side, times 1 / determinant. False when singular.
inline bool cramer(const tmatrix3& a, tvektor3& b) {
    const double det = determinante3(a);
    if (det == 0.0) {
        return false;
    }
    const double faktor = 1.0 / det;
    tvektor3 x{};
    for (std::size_t spalte = 0; spalte < 3; ++spalte) {
        tmatrix3 m = a;
        for (std::size_t z = 0; z < 3; ++z) {
            m[z][spalte] = b[z];
        }
        x[spalte] = determinante3(m) * faktor;
    }
    b = x;
    return true;
}

}  // namespace

tmatrix3 elementmatrix(std::int32_t e) {
    const auto& d = ergebnisdaten;
    tmatrix3 m{};
    for (int j = 0; j < 3; ++j) {
        const std::size_t k = knotenvon(e, j);
        m[static_cast<std::size_t>(j)] = {d.knotenx[k], d.knoteny[k], 1.0};
    }
    return m;
}

bool gleichungssystemloesen(const tmatrix3& a, tvektor3& b) {
    if (!cramer(a, b)) {
        // Loaded meshes hold no degenerate triangle; other callers get false
        // and the program goes on.
        ergebnisumgebung->meldung("Fehler", "Determinante singulär => | Gleichungssystem nicht lösbar |",
                                  "   OK    |");
        return false;
    }
    return true;
}

namespace {

// Gradient (a, b) of the plane through the potentials of element e by the
// same Cramer steps as gleichungssystemloesen; false when singular.
inline bool elementgradient(const double* x, const double* y, std::size_t k0, std::size_t k1, std::size_t k2,
                            double p0, double p1, double p2, double& a, double& b) {
    const tmatrix3 m{{{x[k0], y[k0], 1.0}, {x[k1], y[k1], 1.0}, {x[k2], y[k2], 1.0}}};
    const double det = determinante3(m);
    if (det == 0.0) {
        return false;
    }
    const double faktor = 1.0 / det;
    tmatrix3 ma = m;
    ma[0][0] = p0;
    ma[1][0] = p1;
    ma[2][0] = p2;
    tmatrix3 mb = m;
    mb[0][1] = p0;
    mb[1][1] = p1;
    mb[2][1] = p2;
    a = determinante3(ma) * faktor;
    b = determinante3(mb) * faktor;
    return true;
}

// The factor elementgradient takes of element e: 1 / determinant.
inline double elementfaktor(const double* x, const double* y, std::size_t k0, std::size_t k1, std::size_t k2) {
    const tmatrix3 m{{{x[k0], y[k0], 1.0}, {x[k1], y[k1], 1.0}, {x[k2], y[k2], 1.0}}};
    return 1.0 / determinante3(m);
}

// elementgradient with the factor known. An infinite factor (a determinant
// of 0, or too small to invert) takes the steps of elementgradient.
inline bool elementgradient(const double* x, const double* y, std::size_t k0, std::size_t k1, std::size_t k2,
                            double p0, double p1, double p2, double faktor, double& a, double& b) {
    if (std::isinf(faktor)) {
        return elementgradient(x, y, k0, k1, k2, p0, p1, p2, a, b);
    }
    tmatrix3 ma{{{p0, y[k0], 1.0}, {p1, y[k1], 1.0}, {p2, y[k2], 1.0}}};
    tmatrix3 mb{{{x[k0], p0, 1.0}, {x[k1], p1, 1.0}, {x[k2], p2, 1.0}}};
    a = determinante3(ma) * faktor;
    b = determinante3(mb) * faktor;
    return true;
}

}  // namespace

namespace {

bool nimmtteil(const rknotenfelder& f, bool alle, std::size_t e) {
    return alle || f.boden[e] != f.ausgeschlossen;
}

// Element gradients averaged to the nodes; a singular element is told once
// and left out.
void elementgradienten(const rknotenfelder& f, bool alle) {
    const auto n = static_cast<std::size_t>(f.kkn);
    const auto kel = static_cast<std::size_t>(f.kel);
    std::fill_n(f.gx + 1, n, 0.0);
    std::fill_n(f.gy + 1, n, 0.0);
    std::fill_n(f.anzahl + 1, n, 0);
    const double* x = f.x;
    const double* y = f.y;
    const double* p = f.potential;
    for (std::size_t e = 1; e <= kel; ++e) {
        if (!nimmtteil(f, alle, e)) {
            continue;
        }
        const auto k0 = static_cast<std::size_t>(f.knoten[3 * e - 2]);
        const auto k1 = static_cast<std::size_t>(f.knoten[3 * e - 1]);
        const auto k2 = static_cast<std::size_t>(f.knoten[3 * e]);
        double a = 0;
        double b = 0;
        if (!elementgradient(x, y, k0, k1, k2, p[k0], p[k1], p[k2], a, b)) {
            tvektor3 abc{p[k0], p[k1], p[k2]};
            const tmatrix3 m{{{x[k0], y[k0], 1.0}, {x[k1], y[k1], 1.0}, {x[k2], y[k2], 1.0}}};
            if (!gleichungssystemloesen(m, abc)) {
                continue;                      // told once per element
            }
            a = abc[0];
            b = abc[1];
        }
        for (const std::size_t k : {k0, k1, k2}) {
            f.gx[k] += -a;
            f.gy[k] += -b;
            ++f.anzahl[k];
        }
    }
    for (std::size_t k = 1; k <= n; ++k) {
        if (f.anzahl[k] > 0) {
            f.gx[k] /= f.anzahl[k];
            f.gy[k] /= f.anzahl[k];
        }
    }
}

}  // namespace

void elementgradientenberechnen(bool alleboeden) {
    // Velocities asked for stay those of that request.
    knotenfeldersichern();
    const rknotenfelder f = knotenfelder(ergebnisdaten);
    elementgradienten(f, alleboeden || f.ausgeschlossen < 0);
}

namespace {

// Elements per range below which a loop stays in one thread.
constexpr std::size_t mindestelemente = 16384;

// The terms each node adds in a derivation split over the threads,
// computed apart from the adding. Kept between calls.
struct rknotenwertepuffer {
    std::vector<relementterm> terme;
};
rknotenwertepuffer knotenwertepuffer;

// Sums over their counts and the magnitudes of m nodes, 0-based, for one
// pair of components. A node without elements has sums of exactly 0, which
// stay 0 over 1.
void mittelundbetrag(double* vx, double* vy, const std::int32_t* anzahl, std::size_t m, double* v) {
    std::size_t k = 0;
#if defined(__SSE2__)
    // Two nodes per step; every lane gives the bits of the scalar code below.
    const __m128d eins = _mm_set1_pd(1.0);
    for (; k + 2 <= m; k += 2) {
        const __m128i ganz = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(anzahl + k));
        const __m128d c = _mm_max_pd(_mm_cvtepi32_pd(ganz), eins);
        const __m128d ux = _mm_div_pd(_mm_loadu_pd(vx + k), c);
        const __m128d uy = _mm_div_pd(_mm_loadu_pd(vy + k), c);
        _mm_storeu_pd(vx + k, ux);
        _mm_storeu_pd(vy + k, uy);
        _mm_storeu_pd(v + k, betrag2(ux, uy));
    }
#endif
    for (; k < m; ++k) {
        const double c = anzahl[k] > 0 ? static_cast<double>(anzahl[k]) : 1.0;
        vx[k] /= c;
        vy[k] /= c;
        v[k] = betrag(vx[k], vy[k]);
    }
}

// Both pairs, velocities and gradients.
void mittelundbetrag(double* vx, double* vy, double* gx, double* gy, const std::int32_t* anzahl, std::size_t m,
                     double* v, double* g) {
    mittelundbetrag(vx, vy, anzahl, m, v);
    mittelundbetrag(gx, gy, anzahl, m, g);
}

// The same for nodes von..bis of f's arrays.
void knotenmittel(const rknotenfelder& f, std::size_t von, std::size_t bis) {
    if (bis < von) {
        return;
    }
    mittelundbetrag(f.vx + von, f.vy + von, f.gx + von, f.gy + von, f.anzahl + von, bis - von + 1, f.v + von,
                    f.g + von);
}

// Velocities and gradients summed to the nodes in one pass over the
// elements; each sum takes its terms in element order, as the separate
// passes do. False at the first singular element, with the sums unfinished.
bool knotensummen(const rknotenfelder& f, bool alle) {
    const auto n = static_cast<std::size_t>(f.kkn);
    double* vx = f.vx;
    double* vy = f.vy;
    double* gx = f.gx;
    double* gy = f.gy;
    std::int32_t* anzahl = f.anzahl;
    std::fill_n(vx + 1, n, 0.0);
    std::fill_n(vy + 1, n, 0.0);
    std::fill_n(gx + 1, n, 0.0);
    std::fill_n(gy + 1, n, 0.0);
    std::fill_n(anzahl + 1, n, 0);
    const auto kel = static_cast<std::size_t>(f.kel);
    for (std::size_t e = 1; e <= kel; ++e) {
        if (!nimmtteil(f, alle, e)) {
            continue;
        }
        const auto k0 = static_cast<std::size_t>(f.knoten[3 * e - 2]);
        const auto k1 = static_cast<std::size_t>(f.knoten[3 * e - 1]);
        const auto k2 = static_cast<std::size_t>(f.knoten[3 * e]);
        double a = 0;
        double b = 0;
        if (!elementgradient(f.x, f.y, k0, k1, k2, f.potential[k0], f.potential[k1], f.potential[k2], a, b)) {
            return false;
        }
        const double ux = f.evx[e];
        const double uy = f.evy[e];
        for (const std::size_t k : {k0, k1, k2}) {
            vx[k] += ux;
            vy[k] += uy;
            gx[k] += -a;
            gy[k] += -b;
            ++anzahl[k];
        }
    }
    return true;
}

// The elements of each node in element order, a node twice in one element
// counted twice: the order in which a pass over the elements reaches it.
// Built once per mesh and kept while the element nodes stay the same.
// It stands beside the mesh's own index (ergebnisdaten.knotenelemente, the
// edge walk's) on purpose: it is checked against a copy of the element
// nodes within the parallel pass that computes the element terms, so every
// derivation proves it belongs to the arrays it reads at no extra pass, and
// it is kept with the derivation's other work buffers. The mesh's index is
// trusted by its counts, dropped at each load and skips node numbers
// outside the mesh.
struct rknotenelemente {
    std::int32_t kel = -1, kkn = -1;
    std::vector<std::int32_t> knoten;          // the element nodes it was built from
    std::vector<std::int32_t> anfang;          // node k's elements at [anfang[k], anfang[k + 1])
    std::vector<std::int32_t> elemente;
};
rknotenelemente knotenelemente;

const rknotenelemente& knotenelementindexbauen(std::int32_t kel, std::int32_t kkn, const std::int32_t* knoten) {
    auto& x = knotenelemente;
    const std::size_t m = 3 * static_cast<std::size_t>(kel);
    x.kel = -1;                                // unfinished until built
    x.knoten.assign(knoten + 1, knoten + 1 + m);
    x.anfang.assign(static_cast<std::size_t>(kkn) + 2, 0);
    for (std::size_t i = 0; i < m; ++i) {
        ++x.anfang[static_cast<std::size_t>(x.knoten[i]) + 1];
    }
    for (std::size_t k = 1; k + 1 < x.anfang.size(); ++k) {
        x.anfang[k + 1] += x.anfang[k];
    }
    x.elemente.resize(m);
    std::vector<std::int32_t> stelle(x.anfang.begin(), x.anfang.end() - 1);
    for (std::size_t i = 0; i < m; ++i) {
        const auto k = static_cast<std::size_t>(x.knoten[i]);
        x.elemente[static_cast<std::size_t>(stelle[k]++)] = static_cast<std::int32_t>(i / 3 + 1);
    }
    x.kel = kel;
    x.kkn = kkn;
    return x;
}

const rknotenelemente& knotenelementindex(std::int32_t kel, std::int32_t kkn, const std::int32_t* knoten) {
    const auto& x = knotenelemente;
    const std::size_t m = 3 * static_cast<std::size_t>(kel);
    if (x.kel == kel && x.kkn == kkn && std::equal(knoten + 1, knoten + 1 + m, x.knoten.begin())) {
        return x;
    }
    return knotenelementindexbauen(kel, kkn, knoten);
}

// The terms of elements 1..kel split over the threads, the velocities from
// geschwindigkeit(e, vx, vy) (every element), the potentials from
// potential(k). With gleich, the same pass tells whether the element nodes
// are those the index was built from. False at a singular element that
// takes part, with the terms unfinished.
template <class G, class P>
bool elementterme(const rknotenfelder& f, bool alle, G geschwindigkeit, P potential, relementterm* terme,
                  bool* gleich, const double* faktor = nullptr) {
    const auto kel = static_cast<std::size_t>(f.kel);
    const auto& index = knotenelemente;
    const std::int32_t* alt = gleich != nullptr && index.kel == f.kel && index.kkn == f.kkn ? index.knoten.data()
                                                                                             : nullptr;
    std::atomic<bool> singulaer{false};
    std::atomic<bool> anders{alt == nullptr};
    parallelbereiche(kel, mindestelemente, [&](std::size_t, std::size_t von, std::size_t bis) {
        if (alt != nullptr && !std::equal(f.knoten + 1 + 3 * von, f.knoten + 1 + 3 * bis, alt + 3 * von)) {
            anders = true;
        }
        for (std::size_t e = von + 1; e <= bis; ++e) {
            relementterm& t = terme[e];
            geschwindigkeit(e, t.vx, t.vy);
            if (!nimmtteil(f, alle, e)) {
                continue;
            }
            const auto k0 = static_cast<std::size_t>(f.knoten[3 * e - 2]);
            const auto k1 = static_cast<std::size_t>(f.knoten[3 * e - 1]);
            const auto k2 = static_cast<std::size_t>(f.knoten[3 * e]);
            double a = 0;
            double b = 0;
            const double p0 = potential(k0);
            const double p1 = potential(k1);
            const double p2 = potential(k2);
            if (faktor != nullptr ? !elementgradient(f.x, f.y, k0, k1, k2, p0, p1, p2, faktor[e], a, b)
                                  : !elementgradient(f.x, f.y, k0, k1, k2, p0, p1, p2, a, b)) {
                singulaer = true;
                return;
            }
            t.gx = -a;
            t.gy = -b;
        }
    });
    if (gleich != nullptr) {
        *gleich = !anders;
    }
    return !singulaer;
}

// The terms of node k's elements that take part, summed in element order,
// and their count.
struct rknotensumme {
    double vx = 0, vy = 0, gx = 0, gy = 0;
    std::int32_t anzahl = 0;
};

rknotensumme knotensumme(const rknotenfelder& f, bool alle, const std::int32_t* anfang, const std::int32_t* elemente,
                         const relementterm* terme, std::size_t k) {
    rknotensumme z;
    for (std::int32_t i = anfang[k]; i < anfang[k + 1]; ++i) {
        const auto e = static_cast<std::size_t>(elemente[i]);
        if (!nimmtteil(f, alle, e)) {
            continue;
        }
        const relementterm& t = terme[e];
        z.vx += t.vx;
        z.vy += t.vy;
        z.gx += t.gx;
        z.gy += t.gy;
        ++z.anzahl;
    }
    return z;
}

// Each node sums the terms of its elements in element order, so every node
// takes the same terms in the same order as in one pass; ranges of nodes
// over the threads.
void knotensummenausterme(const rknotenfelder& f, bool alle, const rknotenelemente& index, const relementterm* terme) {
    const std::int32_t* anfang = index.anfang.data();
    const std::int32_t* elemente = index.elemente.data();
    parallelbereiche(static_cast<std::size_t>(f.kkn), mindestelemente,
                     [&](std::size_t, std::size_t von, std::size_t bis) {
                         for (std::size_t k = von + 1; k <= bis; ++k) {
                             const rknotensumme z = knotensumme(f, alle, anfang, elemente, terme, k);
                             f.vx[k] = z.vx;
                             f.vy[k] = z.vy;
                             f.gx[k] = z.gx;
                             f.gy[k] = z.gy;
                             f.anzahl[k] = z.anzahl;
                         }
                         knotenmittel(f, von + 1, bis);
                     });
}

// The same split over the threads: first every element's terms, then the
// nodes' sums. G and P give the element velocities and the potentials as
// in elementterme.
template <class G, class P>
bool knotensummenparallel(const rknotenfelder& f, bool alle, G geschwindigkeit, P potential) {
    relementterm* terme = elementtermpuffer(static_cast<std::size_t>(f.kel));
    bool gleich = false;
    if (!elementterme(f, alle, geschwindigkeit, potential, terme, &gleich)) {
        return false;
    }
    const rknotenelemente& index = gleich ? knotenelemente : knotenelementindexbauen(f.kel, f.kkn, f.knoten);
    knotensummenausterme(f, alle, index, terme);
    return true;
}

bool knotensummenparallel(const rknotenfelder& f, bool alle) {
    const double* p = f.potential;
    return knotensummenparallel(
        f, alle,
        [&f](std::size_t e, double& vx, double& vy) {
            vx = f.evx[e];
            vy = f.evy[e];
        },
        [p](std::size_t k) { return p[k]; });
}

// A singular element: velocities and gradients count different elements,
// and the solver tells the user about each singular one.
void einzelnableiten(const rknotenfelder& f, bool alle) {
    const auto n = static_cast<std::size_t>(f.kkn);
    const auto kel = static_cast<std::size_t>(f.kel);
    std::fill_n(f.vx + 1, n, 0.0);
    std::fill_n(f.vy + 1, n, 0.0);
    std::fill_n(f.anzahl + 1, n, 0);
    for (std::size_t e = 1; e <= kel; ++e) {
        if (!nimmtteil(f, alle, e)) {
            continue;
        }
        for (int j = 0; j < 3; ++j) {
            const auto k = static_cast<std::size_t>(f.knoten[3 * e - 2 + static_cast<std::size_t>(j)]);
            f.vx[k] += f.evx[e];
            f.vy[k] += f.evy[e];
            ++f.anzahl[k];
        }
    }
    for (std::size_t k = 1; k <= n; ++k) {
        if (f.anzahl[k] > 0) {
            f.vx[k] /= f.anzahl[k];
            f.vy[k] /= f.anzahl[k];
        }
    }
    elementgradienten(f, alle);
    for (std::size_t k = 1; k <= n; ++k) {
        f.v[k] = betrag(f.vx[k], f.vy[k]);
        f.g[k] = betrag(f.gx[k], f.gy[k]);
    }
}

}  // namespace

rknotenfelder knotenfelder(rergebnisdaten& d) {
    rknotenfelder f;
    f.kel = d.kel;
    f.kkn = d.kkn;
    f.knoten = d.elementknoten.data();
    f.boden = d.elementboden.data();
    f.ausgeschlossen = d.bodenausschluss == schalterja ? d.ausgeschlossenerboden : -1;
    f.x = d.knotenx.data();
    f.y = d.knoteny.data();
    f.potential = d.potential.data();
    f.evx = d.elementvx.data();
    f.evy = d.elementvy.data();
    f.vx = d.knotenvx.roh().data();
    f.vy = d.knotenvy.roh().data();
    f.gx = d.knotengradx.roh().data();
    f.gy = d.knotengrady.roh().data();
    f.v = d.knotenv.roh().data();
    f.g = d.knotengrad.roh().data();
    f.anzahl = d.elementeproknoten.roh().data();
    return f;
}

void knotenfelderableiten(const rknotenfelder& f, bool alleboeden) {
    const bool alle = alleboeden || f.ausgeschlossen < 0;
    const auto n = static_cast<std::size_t>(f.kkn);
    const bool parallel = parallelteile(static_cast<std::size_t>(f.kel), mindestelemente) > 1;
    if (parallel ? knotensummenparallel(f, alle) : knotensummen(f, alle)) {
        if (!parallel) {
            knotenmittel(f, 1, n);
        }
        return;
    }
    einzelnableiten(f, alle);
}

rknotenelementbezug knotenelementbezug(const rknotenfelder& f) {
    const rknotenelemente& index = knotenelementindex(f.kel, f.kkn, f.knoten);
    return {index.anfang.data(), index.elemente.data()};
}

namespace {

// Potential of node k from a step's bytes.
struct rpotentialaus {
    const unsigned char* potentiale;
    double operator()(std::size_t k) const {
        double w;
        std::memcpy(&w, potentiale + 8 * (k - 1), 8);
        return w;
    }
};

}  // namespace

relementterm* elementtermpuffer(std::size_t kel) {
    auto& p = knotenwertepuffer;
    if (p.terme.size() < kel + 1) {
        p.terme.resize(kel + 1);
    }
    return p.terme.data();
}

void elementfaktorenaus(const rknotenfelder& f, double* faktor) {
    parallelbereiche(static_cast<std::size_t>(f.kel), mindestelemente,
                     [&](std::size_t, std::size_t von, std::size_t bis) {
        for (std::size_t e = von + 1; e <= bis; ++e) {
            faktor[e] = elementfaktor(f.x, f.y, static_cast<std::size_t>(f.knoten[3 * e - 2]),
                                      static_cast<std::size_t>(f.knoten[3 * e - 1]),
                                      static_cast<std::size_t>(f.knoten[3 * e]));
        }
    });
}

bool elementtermeaus(const rknotenfelder& f, bool alleboeden, const unsigned char* drei,
                     const unsigned char* potentiale, const double* faktor, relementterm* terme) {
    const bool alle = alleboeden || f.ausgeschlossen < 0;
    const rpotentialaus potential{potentiale};
    return elementterme(f, alle, rgeschwindigkeitaus(drei, f.boden), potential, terme, nullptr, faktor);
}

void knotenbetraegeaus(const rknotenfelder& f, bool alleboeden, const rknotenelementbezug& bezug,
                       const relementterm* terme, std::size_t von, std::size_t bis, double* v, double* g) {
    const bool alle = alleboeden || f.ausgeschlossen < 0;
    const std::int32_t* anfang = bezug.anfang;
    const std::int32_t* elemente = bezug.elemente;
    constexpr std::size_t stueck = 256;
    double vx[stueck], vy[stueck], gx[stueck], gy[stueck];
    std::int32_t anzahl[stueck];
    for (std::size_t erster = von; erster < bis; erster += stueck) {
        const std::size_t m = std::min(stueck, bis - erster);
        for (std::size_t i = 0; i < m; ++i) {
            const rknotensumme z = knotensumme(f, alle, anfang, elemente, terme, erster + i + 1);
            vx[i] = z.vx;
            vy[i] = z.vy;
            gx[i] = z.gx;
            gy[i] = z.gy;
            anzahl[i] = z.anzahl;
        }
        mittelundbetrag(vx, vy, gx, gy, anzahl, m, v + (erster - von), g + (erster - von));
    }
}

void knotenwerteberechnen(bool alleboeden) {
    auto& d = ergebnisdaten;
    ++d.knotenwertestand;
    d.knotenfelderoffen = alleknotenfelder;
    d.knotenfelderohneboden = ausschlussboden(alleboeden);
}

std::int32_t ausschlussboden(bool alleboeden) {
    const auto& d = ergebnisdaten;
    return alleboeden || d.bodenausschluss != schalterja ? -1 : d.ausgeschlossenerboden;
}

namespace {

// The velocity group alone: each node sums the velocities of its elements
// that take part in element order, then the averages and magnitudes come
// from the velocity lanes of mittelundbetrag, as in the derivation of all
// fields.
// Node k's velocity sums over its elements that take part, in element
// order; the count of those elements.
inline std::int32_t knotengeschwindigkeitssumme(const rknotenfelder& f, bool alle, const std::int32_t* anfang,
                                                const std::int32_t* elemente, std::size_t k, double& vx, double& vy) {
    vx = 0;
    vy = 0;
    std::int32_t z = 0;
    for (std::int32_t j = anfang[k]; j < anfang[k + 1]; ++j) {
        const auto e = static_cast<std::size_t>(elemente[j]);
        if (!nimmtteil(f, alle, e)) {
            continue;
        }
        vx += f.evx[e];
        vy += f.evy[e];
        ++z;
    }
    return z;
}

void knotengeschwindigkeitenableiten(const rknotenfelder& f, bool alle, const std::int32_t* anfang,
                                     const std::int32_t* elemente, std::size_t von, std::size_t bis) {
    constexpr std::size_t stueck = 256;
    std::int32_t anzahl[stueck];
    for (std::size_t erster = von + 1; erster <= bis; erster += stueck) {
        const std::size_t m = std::min(stueck, bis + 1 - erster);
        for (std::size_t i = 0; i < m; ++i) {
            const std::size_t k = erster + i;
            anzahl[i] = knotengeschwindigkeitssumme(f, alle, anfang, elemente, k, f.vx[k], f.vy[k]);
        }
        mittelundbetrag(f.vx + erster, f.vy + erster, anzahl, m, f.v + erster);
    }
}

// The index is checked against the element nodes within the same pass, a
// share of the elements with each range of nodes; when they differ it is
// built anew and the pass made again.
void knotengeschwindigkeitenableiten(const rknotenfelder& f) {
    if (f.kkn <= 0) {
        return;
    }
    const bool alle = f.ausgeschlossen < 0;
    const auto& alt = knotenelemente;
    const bool gezaehlt = alt.kel == f.kel && alt.kkn == f.kkn;
    const rknotenelemente& index = gezaehlt ? alt : knotenelementindexbauen(f.kel, f.kkn, f.knoten);
    const auto kel = static_cast<std::size_t>(f.kel);
    const auto kkn = static_cast<std::size_t>(f.kkn);
    std::atomic<bool> anders{false};
    parallelbereiche(kkn, mindestelemente, [&](std::size_t, std::size_t von, std::size_t bis) {
        const std::size_t e0 = kel * von / kkn, e1 = kel * bis / kkn;
        if (gezaehlt && !std::equal(f.knoten + 1 + 3 * e0, f.knoten + 1 + 3 * e1, index.knoten.begin() + 3 * e0)) {
            anders = true;
        }
        knotengeschwindigkeitenableiten(f, alle, index.anfang.data(), index.elemente.data(), von, bis);
    });
    if (anders) {
        const rknotenelemente& neu = knotenelementindexbauen(f.kel, f.kkn, f.knoten);
        parallelbereiche(kkn, mindestelemente, [&](std::size_t, std::size_t von, std::size_t bis) {
            knotengeschwindigkeitenableiten(f, alle, neu.anfang.data(), neu.elemente.data(), von, bis);
        });
    }
}

// Where the derivation of all fields puts the velocities when only the
// gradient group is still to be derived.
struct rgeschwindigkeitsablage {
    std::vector<double> vx, vy, v;
};
rgeschwindigkeitsablage geschwindigkeitsablage;

}  // namespace

void offeneknotenfelderableiten(std::uint8_t gruppen) {
    auto& d = ergebnisdaten;
    const std::uint8_t offen = d.knotenfelderoffen;
    if ((offen & gruppen) == 0) {
        return;
    }
    rknotenfelder f = knotenfelder(d);
    f.ausgeschlossen = d.knotenfelderohneboden;
    if ((offen & gruppen & knotengradienten) == 0) {
        // Only the velocities are wanted (and pending).
        d.knotenfelderoffen = static_cast<std::uint8_t>(offen & ~knotengeschwindigkeiten);
        knotengeschwindigkeitenableiten(f);
        return;
    }
    d.knotenfelderoffen = 0;
    if ((offen & knotengeschwindigkeiten) == 0) {
        // The velocities derived before stay as they are.
        auto& a = geschwindigkeitsablage;
        const auto n = static_cast<std::size_t>(f.kkn) + 1;
        for (auto* w : {&a.vx, &a.vy, &a.v}) {
            if (w->size() < n) {
                w->resize(n);
            }
        }
        f.vx = a.vx.data();
        f.vy = a.vy.data();
        f.v = a.v.data();
    }
    knotenfelderableiten(f, false);
}

void knotengeschwindigkeitaus(const rknotenelementbezug& bezug, std::int32_t ohneboden, std::size_t k, double& vx,
                              double& vy) {
    const auto& d = ergebnisdaten;
    rknotenfelder f;
    f.boden = d.elementboden.data();
    f.ausgeschlossen = ohneboden;
    f.evx = d.elementvx.data();
    f.evy = d.elementvy.data();
    const std::int32_t z = knotengeschwindigkeitssumme(f, ohneboden < 0, bezug.anfang, bezug.elemente, k, vx, vy);
    const double c = z > 0 ? static_cast<double>(z) : 1.0;
    vx /= c;
    vy /= c;
}

bool knotengradientaus(const rknotenelementbezug& bezug, std::int32_t ohneboden, std::size_t k, double& gx,
                       double& gy) {
    const auto& d = ergebnisdaten;
    const double* x = d.knotenx.data();
    const double* y = d.knoteny.data();
    const double* p = d.potential.data();
    const std::int32_t* knoten = d.elementknoten.data();
    const std::int32_t* boden = d.elementboden.data();
    gx = 0;
    gy = 0;
    std::int32_t z = 0;
    for (std::int32_t j = bezug.anfang[k]; j < bezug.anfang[k + 1]; ++j) {
        const auto e = static_cast<std::size_t>(bezug.elemente[j]);
        if (ohneboden >= 0 && boden[e] == ohneboden) {
            continue;
        }
        const auto k0 = static_cast<std::size_t>(knoten[3 * e - 2]);
        const auto k1 = static_cast<std::size_t>(knoten[3 * e - 1]);
        const auto k2 = static_cast<std::size_t>(knoten[3 * e]);
        double a = 0;
        double b = 0;
        if (!elementgradient(x, y, k0, k1, k2, p[k0], p[k1], p[k2], a, b)) {
            return false;
        }
        gx += -a;
        gy += -b;
        ++z;
    }
    const double c = z > 0 ? static_cast<double>(z) : 1.0;
    gx /= c;
    gy /= c;
    return true;
}

void knotengeschwindigkeit(const rknotenelementbezug& bezug, std::size_t k, double& vx, double& vy) {
    const auto& d = ergebnisdaten;
    if ((d.knotenfelderoffen & knotengeschwindigkeiten) == 0) {
        vx = d.knotenvx.roh()[k];
        vy = d.knotenvy.roh()[k];
        return;
    }
    knotengeschwindigkeitaus(bezug, d.knotenfelderohneboden, k, vx, vy);
}

void knotengradient(const rknotenelementbezug& bezug, std::size_t k, double& gx, double& gy) {
    const auto& d = ergebnisdaten;
    if ((d.knotenfelderoffen & knotengradienten) != 0 && knotengradientaus(bezug, d.knotenfelderohneboden, k, gx, gy)) {
        return;
    }
    // Derived, or a singular element: the fields, derived with their messages.
    gx = d.knotengradx[k];
    gy = d.knotengrady[k];
}

// Each node sums the contributions of its elements in element order and,
// within an element, in node-position order: one pass over the elements
// gives the same sums as a pass over all elements per node. Ranges of
// nodes in parallel, each node through its list of elements.
void wassergehalteaus(const double* potential, double* ziel) {
    auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    const std::int32_t* boden = d.elementboden.data();
    const double* y = d.knoteny.data();
    const rknotenelemente& index = knotenelementindex(d.kel, d.kkn, d.elementknoten.data());
    const std::int32_t* anfang = index.anfang.data();
    const std::int32_t* elemente = index.elemente.data();
    parallelbereiche(n, mindestelemente, [&](std::size_t, std::size_t von, std::size_t bis) {
        for (std::size_t k = von + 1; k <= bis; ++k) {
            const double h = potential[k] - y[k];
            double summe = 0;
            std::int32_t anzahl = 0;
            for (std::int32_t i = anfang[k]; i < anfang[k + 1]; ++i) {
                const tbod& b = d.boeden[static_cast<std::size_t>(boden[elemente[i]])];
                wassergehaltbeitrag(b, h, summe, anzahl);
            }
            ziel[k] = anzahl > 0 ? summe / anzahl : 0.0;
        }
    });
}

void wassergehalteberechnen() {
    auto& d = ergebnisdaten;
    if (!mitwassergehalten()) {
        return;
    }
    wassergehalteaus(d.potential.data(), d.knotenwert.data());
}

namespace {

// The box of element e from its nodes, the first node's x and y widened by
// the second and third.
inline void elementbox(const std::int32_t* knoten, const double* x, const double* y, std::size_t e,
                       relementcache& c) {
    auto k = static_cast<std::size_t>(knoten[3 * e - 2]);
    double xmin = x[k], xmax = x[k], ymin = y[k], ymax = y[k];
    for (std::size_t j = 1; j < 3; ++j) {
        k = static_cast<std::size_t>(knoten[3 * e - 2 + j]);
        xmin = std::min(xmin, x[k]);
        xmax = std::max(xmax, x[k]);
        ymin = std::min(ymin, y[k]);
        ymax = std::max(ymax, y[k]);
    }
    c.xmin = xmin;
    c.xmax = xmax;
    c.ymin = ymin;
    c.ymax = ymax;
}

}  // namespace

void elementboxenberechnen() {
    auto& d = ergebnisdaten;
    ++d.knotenwertestand;
    ++d.elementboxenstand;
    const std::int32_t* knoten = d.elementknoten.data();
    const double* x = d.knotenx.data();
    const double* y = d.knoteny.data();
    relementcache* cache = d.elementcache.data();
    parallelbereiche(static_cast<std::size_t>(d.kel), mindestelemente,
                     [&](std::size_t, std::size_t von, std::size_t bis) {
        for (std::size_t e = von + 1; e <= bis; ++e) {
            elementbox(knoten, x, y, e, cache[e]);
        }
    });
}

void elementcacheneuaufbauen() {
    auto& d = ergebnisdaten;
    const std::int32_t* knoten = d.elementknoten.data();
    const double* x = d.knotenx.data();
    const double* y = d.knoteny.data();
    relementcache* cache = d.elementcache.data();
    const auto kel = static_cast<std::size_t>(d.kel);
    parallelbereiche(d.elementcache.size(), mindestelemente, [&](std::size_t, std::size_t von, std::size_t bis) {
        for (std::size_t e = von; e < bis; ++e) {
            cache[e] = relementcache{};
            if (e >= 1 && e <= kel) {
                elementbox(knoten, x, y, e, cache[e]);
            }
        }
    });
}

double durchlaessigkeitsfaktor(std::int32_t boden, double zeit) {
    if (boden < 1 || boden > maxboeden) {
        return 1.0;
    }
    const tbod& b = ergebnisdaten.boeden[static_cast<std::size_t>(boden)];
    for (std::int32_t i = 2; i <= b.kpktdurch; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double t1 = b.fdurchzeit[k - 1];
        const double t2 = b.fdurchzeit[k];
        if (t1 <= zeit && zeit <= t2) {
            if (t1 == t2) {
                return b.fdurchwert[k - 1];
            }
            return b.fdurchwert[k - 1] + (b.fdurchwert[k] - b.fdurchwert[k - 1]) / (t2 - t1) * (zeit - t1);
        }
    }
    return 1.0;
}

double maxgeschwindigkeit() {
    return (allezeiten.allezeitenzustand & 4) != 0 ? allezeiten.geschwindigkeitmax : allezeiten.aktuell.geschwindigkeit;
}

double maxgradient() {
    return (allezeiten.allezeitenzustand & 4) != 0 ? allezeiten.gradientmax : allezeiten.aktuell.gradient;
}

double maxwassermenge() {
    const auto& a = allezeiten;
    if ((a.allezeitenzustand & 8) != 0 && a.summiertewassermengen != schalterja) {
        return a.deckschichtmengen == schalterja ? a.wassermengedeckmax : a.wassermengemax;
    }
    return allezeiten.aktuell.wassermenge;
}
