#include "results/knotenwerte.h"

#include <algorithm>
#include <cmath>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

raktuellemaxima aktuellemaxima;

namespace {

// Contributions per node of the water contents; kept between calls so that
// a step does not allocate.
struct rgehaltzaehler {
    std::vector<std::int32_t> anzahl;
};
rgehaltzaehler gehaltzaehler;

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

bool nimmtteil(std::int32_t e, bool alleboeden) {
    const auto& d = ergebnisdaten;
    return alleboeden || d.bodenausschluss != schalterja ||
           d.elementboden[static_cast<std::size_t>(e)] != d.ausgeschlossenerboden;
}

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

void elementgradientenberechnen(bool alleboeden) {
    auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    std::fill_n(d.knotengradx.begin() + 1, n, 0.0);
    std::fill_n(d.knotengrady.begin() + 1, n, 0.0);
    std::fill_n(d.elementeproknoten.begin() + 1, n, 0);
    const double* x = d.knotenx.data();
    const double* y = d.knoteny.data();
    const double* p = d.potential.data();
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        if (!nimmtteil(e, alleboeden)) {
            continue;
        }
        const std::size_t k0 = knotenvon(e, 0);
        const std::size_t k1 = knotenvon(e, 1);
        const std::size_t k2 = knotenvon(e, 2);
        double a = 0;
        double b = 0;
        if (!elementgradient(x, y, p, k0, k1, k2, a, b)) {
            tvektor3 abc{p[k0], p[k1], p[k2]};
            if (!gleichungssystemloesen(elementmatrix(e), abc)) {
                continue;                      // told once per element
            }
            a = abc[0];
            b = abc[1];
        }
        for (const std::size_t k : {k0, k1, k2}) {
            d.knotengradx[k] += -a;
            d.knotengrady[k] += -b;
            ++d.elementeproknoten[k];
        }
    }
    for (std::size_t k = 1; k <= n; ++k) {
        if (d.elementeproknoten[k] > 0) {
            d.knotengradx[k] /= d.elementeproknoten[k];
            d.knotengrady[k] /= d.elementeproknoten[k];
        }
    }
}

namespace {

// Velocities and gradients summed to the nodes in one pass over the
// elements; each sum takes its terms in element order, as the separate
// passes do. False at the first singular element, with the sums unfinished.
bool knotensummen(bool alleboeden) {
    auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    double* vx = d.knotenvx.data();
    double* vy = d.knotenvy.data();
    double* gx = d.knotengradx.data();
    double* gy = d.knotengrady.data();
    std::int32_t* anzahl = d.elementeproknoten.data();
    std::fill_n(vx + 1, n, 0.0);
    std::fill_n(vy + 1, n, 0.0);
    std::fill_n(gx + 1, n, 0.0);
    std::fill_n(gy + 1, n, 0.0);
    std::fill_n(anzahl + 1, n, 0);
    const bool alle = alleboeden || d.bodenausschluss != schalterja;
    const std::int32_t ausgeschlossen = d.ausgeschlossenerboden;
    const std::int32_t* knoten = d.elementknoten.data();
    const std::int32_t* boden = d.elementboden.data();
    const double* x = d.knotenx.data();
    const double* y = d.knoteny.data();
    const double* p = d.potential.data();
    const double* evx = d.elementvx.data();
    const double* evy = d.elementvy.data();
    const auto kel = static_cast<std::size_t>(d.kel);
    for (std::size_t e = 1; e <= kel; ++e) {
        if (!alle && boden[e] == ausgeschlossen) {
            continue;
        }
        const auto k0 = static_cast<std::size_t>(knoten[3 * e - 2]);
        const auto k1 = static_cast<std::size_t>(knoten[3 * e - 1]);
        const auto k2 = static_cast<std::size_t>(knoten[3 * e]);
        double a = 0;
        double b = 0;
        if (!elementgradient(x, y, p, k0, k1, k2, a, b)) {
            return false;
        }
        const double ux = evx[e];
        const double uy = evy[e];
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


// Node sums over their counts and the magnitudes, for nodes von..bis. A
// node without elements has sums of exactly 0, which stay 0 over 1.
void knotenmittel(std::size_t von, std::size_t bis) {
    auto& d = ergebnisdaten;
    double* vx = d.knotenvx.data();
    double* vy = d.knotenvy.data();
    double* gx = d.knotengradx.data();
    double* gy = d.knotengrady.data();
    double* v = d.knotenv.data();
    double* g = d.knotengrad.data();
    const std::int32_t* anzahl = d.elementeproknoten.data();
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

}  // namespace

void knotenwerteberechnen(bool alleboeden) {
    auto& d = ergebnisdaten;
    ++d.knotenwertestand;
    const auto n = static_cast<std::size_t>(d.kkn);
    if (knotensummen(alleboeden)) {
        knotenmittel(1, n);
        return;
    }
    // A singular element: velocities and gradients count different elements,
    // and the solver tells the user about each singular one.
    std::fill_n(d.knotenvx.begin() + 1, n, 0.0);
    std::fill_n(d.knotenvy.begin() + 1, n, 0.0);
    std::fill_n(d.elementeproknoten.begin() + 1, n, 0);
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        if (!nimmtteil(e, alleboeden)) {
            continue;
        }
        const auto i = static_cast<std::size_t>(e);
        for (int j = 0; j < 3; ++j) {
            const std::size_t k = knotenvon(e, j);
            d.knotenvx[k] += d.elementvx[i];
            d.knotenvy[k] += d.elementvy[i];
            ++d.elementeproknoten[k];
        }
    }
    for (std::size_t k = 1; k <= n; ++k) {
        if (d.elementeproknoten[k] > 0) {
            d.knotenvx[k] /= d.elementeproknoten[k];
            d.knotenvy[k] /= d.elementeproknoten[k];
        }
    }
    elementgradientenberechnen(alleboeden);
    for (std::size_t k = 1; k <= n; ++k) {
        d.knotenv[k] = betrag(d.knotenvx[k], d.knotenvy[k]);
        d.knotengrad[k] = betrag(d.knotengradx[k], d.knotengrady[k]);
    }
}

// Each node sums the contributions of its elements in element order and,
// within an element, in node-position order: one pass over the elements
// gives the same sums as a pass over all elements per node.
void wassergehalteberechnen() {
    auto& d = ergebnisdaten;
    if (!mitwassergehalten()) {
        return;
    }
    const auto n = static_cast<std::size_t>(d.kkn);
    std::fill_n(d.knotenwert.begin() + 1, n, 0.0);
    std::vector<std::int32_t>& gezaehlt = gehaltzaehler.anzahl;
    gezaehlt.assign(n + 1, 0);
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const tbod& b = d.boeden[static_cast<std::size_t>(d.elementboden[static_cast<std::size_t>(e)])];
        for (int j = 0; j < 3; ++j) {
            const std::size_t k = knotenvon(e, j);
            const double h = d.potential[k] - d.knoteny[k];
            for (std::int32_t m = 2; m <= b.kpktnw; ++m) {
                const auto i = static_cast<std::size_t>(m);
                if (b.fpwnw[i - 1] <= h && h < b.fpwnw[i]) {
                    d.knotenwert[k] += b.fnw[i - 1] + (b.fnw[i] - b.fnw[i - 1]) / (b.fpwnw[i] - b.fpwnw[i - 1]) *
                                                          (h - b.fpwnw[i - 1]);
                    ++gezaehlt[k];
                    break;
                }
                if (h >= 0) {
                    d.knotenwert[k] += b.fnw[static_cast<std::size_t>(b.kpktnw)];
                    ++gezaehlt[k];
                    break;
                }
            }
        }
    }
    for (std::size_t k = 1; k <= n; ++k) {
        d.knotenwert[k] = gezaehlt[k] > 0 ? d.knotenwert[k] / gezaehlt[k] : 0.0;
    }
}

void elementboxenberechnen() {
    auto& d = ergebnisdaten;
    ++d.knotenwertestand;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        relementcache& c = d.elementcache[static_cast<std::size_t>(e)];
        std::size_t k = knotenvon(e, 0);
        c.xmin = c.xmax = d.knotenx[k];
        c.ymin = c.ymax = d.knoteny[k];
        for (int j = 1; j < 3; ++j) {
            k = knotenvon(e, j);
            c.xmin = std::min(c.xmin, d.knotenx[k]);
            c.xmax = std::max(c.xmax, d.knotenx[k]);
            c.ymin = std::min(c.ymin, d.knoteny[k]);
            c.ymax = std::max(c.ymax, d.knoteny[k]);
        }
    }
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
