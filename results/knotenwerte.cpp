#include "results/knotenwerte.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"

raktuellemaxima aktuellemaxima;

namespace {

// sqrt(a^2 + b^2) without overflow: the larger magnitude times sqrt(1 + q^2).
double betrag(double a, double b) {
    a = std::fabs(a);
    b = std::fabs(b);
    const double gross = std::max(a, b);
    const double klein = std::min(a, b);
    if (klein == 0.0) {
        return gross;
    }
    const double q = klein / gross;
    return gross * std::sqrt(1.0 + q * q);
}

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

void elementgradientenberechnen(bool alleboeden) {
    auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    std::fill_n(d.knotengradx.begin() + 1, n, 0.0);
    std::fill_n(d.knotengrady.begin() + 1, n, 0.0);
    std::fill_n(d.elementeproknoten.begin() + 1, n, 0);
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        if (!nimmtteil(e, alleboeden)) {
            continue;
        }
        tvektor3 abc{};
        for (int j = 0; j < 3; ++j) {
            abc[static_cast<std::size_t>(j)] = d.potential[knotenvon(e, j)];
        }
        if (!cramer(elementmatrix(e), abc) && !gleichungssystemloesen(elementmatrix(e), abc)) {
            continue;                          // told once per element, as the solver does
        }
        for (int j = 0; j < 3; ++j) {
            const std::size_t k = knotenvon(e, j);
            d.knotengradx[k] += -abc[0];
            d.knotengrady[k] += -abc[1];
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

void knotenwerteberechnen(bool alleboeden) {
    auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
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
    std::vector<std::int32_t> gezaehlt(n + 1, 0);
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
