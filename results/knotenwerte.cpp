#include "results/knotenwerte.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/parallel.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

raktuellemaxima aktuellemaxima;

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
inline bool elementgradient(const double* x, const double* y, const double* p, std::size_t k0, std::size_t k1,
                            std::size_t k2, double& a, double& b) {
    const tmatrix3 m{{{x[k0], y[k0], 1.0}, {x[k1], y[k1], 1.0}, {x[k2], y[k2], 1.0}}};
    const double det = determinante3(m);
    if (det == 0.0) {
        return false;
    }
    const double faktor = 1.0 / det;
    tmatrix3 ma = m;
    ma[0][0] = p[k0];
    ma[1][0] = p[k1];
    ma[2][0] = p[k2];
    tmatrix3 mb = m;
    mb[0][1] = p[k0];
    mb[1][1] = p[k1];
    mb[2][1] = p[k2];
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
        if (!elementgradient(x, y, p, k0, k1, k2, a, b)) {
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
    const rknotenfelder f = knotenfelder(ergebnisdaten);
    elementgradienten(f, alleboeden || f.ausgeschlossen < 0);
}

namespace {

// Elements per range below which a loop stays in one thread.
constexpr std::size_t mindestelemente = 16384;

// Element gradients of a derivation split over the threads: the terms each
// node adds, computed apart from the adding. Kept between calls.
struct rknotenwertepuffer {
    std::vector<double> gx, gy;
};
rknotenwertepuffer knotenwertepuffer;

// Node sums over their counts and the magnitudes, for nodes von..bis. A
// node without elements has sums of exactly 0, which stay 0 over 1.
void knotenmittel(const rknotenfelder& f, std::size_t von, std::size_t bis) {
    double* vx = f.vx;
    double* vy = f.vy;
    double* gx = f.gx;
    double* gy = f.gy;
    double* v = f.v;
    double* g = f.g;
    const std::int32_t* anzahl = f.anzahl;
    std::size_t k = von;
#if defined(__SSE2__)
    // Two nodes per step; every lane gives the bits of the scalar code below.
    const __m128d eins = _mm_set1_pd(1.0);
    for (; k + 1 <= bis; k += 2) {
        const __m128i ganz = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(anzahl + k));
        const __m128d c = _mm_max_pd(_mm_cvtepi32_pd(ganz), eins);
        const __m128d ux = _mm_div_pd(_mm_loadu_pd(vx + k), c);
        const __m128d uy = _mm_div_pd(_mm_loadu_pd(vy + k), c);
        const __m128d hx = _mm_div_pd(_mm_loadu_pd(gx + k), c);
        const __m128d hy = _mm_div_pd(_mm_loadu_pd(gy + k), c);
        _mm_storeu_pd(vx + k, ux);
        _mm_storeu_pd(vy + k, uy);
        _mm_storeu_pd(gx + k, hx);
        _mm_storeu_pd(gy + k, hy);
        _mm_storeu_pd(v + k, betrag2(ux, uy));
        _mm_storeu_pd(g + k, betrag2(hx, hy));
    }
#endif
    for (; k <= bis; ++k) {
        const double c = anzahl[k] > 0 ? static_cast<double>(anzahl[k]) : 1.0;
        vx[k] /= c;
        vy[k] /= c;
        gx[k] /= c;
        gy[k] /= c;
        v[k] = betrag(vx[k], vy[k]);
        g[k] = betrag(gx[k], gy[k]);
    }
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
        if (!elementgradient(f.x, f.y, f.potential, k0, k1, k2, a, b)) {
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
struct rknotenelemente {
    std::int32_t kel = -1, kkn = -1;
    std::vector<std::int32_t> knoten;          // the element nodes it was built from
    std::vector<std::int32_t> anfang;          // node k's elements at [anfang[k], anfang[k + 1])
    std::vector<std::int32_t> elemente;
};
rknotenelemente knotenelemente;

const rknotenelemente& knotenelementindex(std::int32_t kel, std::int32_t kkn, const std::int32_t* knoten) {
    auto& x = knotenelemente;
    const std::size_t m = 3 * static_cast<std::size_t>(kel);
    if (x.kel == kel && x.kkn == kkn && std::equal(knoten + 1, knoten + 1 + m, x.knoten.begin())) {
        return x;
    }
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

// The same split over the threads: first every element's gradient, then
// each node sums the terms of its elements in element order, so every
// node takes the same terms in the same order as in one pass.
bool knotensummenparallel(const rknotenfelder& f, bool alle) {
    const auto kel = static_cast<std::size_t>(f.kel);
    auto& p = knotenwertepuffer;
    if (p.gx.size() < kel + 1) {
        p.gx.resize(kel + 1);
        p.gy.resize(kel + 1);
    }
    double* egx = p.gx.data();
    double* egy = p.gy.data();
    std::atomic<bool> singulaer{false};
    parallelbereiche(kel, mindestelemente, [&](std::size_t, std::size_t von, std::size_t bis) {
        for (std::size_t e = von + 1; e <= bis; ++e) {
            if (!nimmtteil(f, alle, e)) {
                continue;
            }
            const auto k0 = static_cast<std::size_t>(f.knoten[3 * e - 2]);
            const auto k1 = static_cast<std::size_t>(f.knoten[3 * e - 1]);
            const auto k2 = static_cast<std::size_t>(f.knoten[3 * e]);
            double a = 0;
            double b = 0;
            if (!elementgradient(f.x, f.y, f.potential, k0, k1, k2, a, b)) {
                singulaer = true;
                return;
            }
            egx[e] = -a;
            egy[e] = -b;
        }
    });
    if (singulaer) {
        return false;
    }
    const rknotenelemente& index = knotenelementindex(f.kel, f.kkn, f.knoten);
    const std::int32_t* anfang = index.anfang.data();
    const std::int32_t* elemente = index.elemente.data();
    parallelbereiche(static_cast<std::size_t>(f.kkn), mindestelemente, [&](std::size_t, std::size_t von,
                                                                            std::size_t bis) {
        for (std::size_t k = von + 1; k <= bis; ++k) {
            double vx = 0, vy = 0, gx = 0, gy = 0;
            std::int32_t anzahl = 0;
            for (std::int32_t i = anfang[k]; i < anfang[k + 1]; ++i) {
                const auto e = static_cast<std::size_t>(elemente[i]);
                if (!nimmtteil(f, alle, e)) {
                    continue;
                }
                vx += f.evx[e];
                vy += f.evy[e];
                gx += egx[e];
                gy += egy[e];
                ++anzahl;
            }
            f.vx[k] = vx;
            f.vy[k] = vy;
            f.gx[k] = gx;
            f.gy[k] = gy;
            f.anzahl[k] = anzahl;
        }
        knotenmittel(f, von + 1, bis);
    });
    return true;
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
    f.vx = d.knotenvx.data();
    f.vy = d.knotenvy.data();
    f.gx = d.knotengradx.data();
    f.gy = d.knotengrady.data();
    f.v = d.knotenv.data();
    f.g = d.knotengrad.data();
    f.anzahl = d.elementeproknoten.data();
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

void knotenwerteberechnen(bool alleboeden) {
    ++ergebnisdaten.knotenwertestand;
    knotenfelderableiten(knotenfelder(ergebnisdaten), alleboeden);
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

double dreiecksflaeche(double x1, double x2, double x3, double y1, double y2, double y3) {
    return (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / 2;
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
    return (allezeiten.allezeitenzustand & 4) != 0 ? allezeiten.geschwindigkeitmax : aktuellemaxima.geschwindigkeit;
}

double maxgradient() {
    return (allezeiten.allezeitenzustand & 4) != 0 ? allezeiten.gradientmax : aktuellemaxima.gradient;
}

double maxwassermenge() {
    const auto& a = allezeiten;
    if ((a.allezeitenzustand & 8) != 0 && a.summiertewassermengen != schalterja) {
        return a.deckschichtmengen == schalterja ? a.wassermengedeckmax : a.wassermengemax;
    }
    return aktuellemaxima.wassermenge;
}
