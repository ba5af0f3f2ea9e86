/*
 * Cuts triangles into polygons by value band, fills them, and draws the colour bar with the band
 * values. The bar takes its boundaries from hlf, so hlf must be filled for the same n first, as
 * bandgrenzen does; farbabfrage uses the boundaries its caller passes. Both drawing paths leave
 * their corners in the shared members xx and yy, from index 1, and farbfuellung sends them through
 * the one buffer poly_, so each polygon must be filled before the next is begun.
 */
#include "results/plot3d.h"

#include <algorithm>
#include <cmath>

#include "base/geraet.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "results/ergebnisdaten.h"

t3d::t3d()
    : booldreid(static_cast<std::size_t>(max3dpunkte) + 2, 0), poly_(std::make_unique<tfillpoly>()) {
    t3d::setzeflagsbrfalse();
}

// Defined here because the header only forward declares tfillpoly, and unique_ptr needs the
// complete type to delete it.
t3d::~t3d() = default;

// A new mesh: the next 3D view computes its edge flags anew.
void t3d::setzeflagsbrfalse() {
    flag_sbrarect = false;
    dreideesystem = tdreideesystem::null__;
}

// The limits are the middles of the first and last band, not their edges: 0 to 10 with n = 6 gives
// steps of 2, boundaries -1, 1, 3 up to 11 and middles 0, 2 up to 10. The clamp keeps the divisor
// above zero and the index within hlf.
void t3d::bandgrenzen(int n) {
    n = std::clamp(n, 2, 99);
    const double schritt = (hmaxfarb - hminfarb) / (n - 1);
    for (int i = 0; i <= n; ++i) {
        hlf[static_cast<std::size_t>(i)] = hminfarb + (i - 0.5) * schritt;
    }
}

void t3d::farbleiste(int n, double groesse, double textbreite, const std::function<std::string(double, int)>& text) {
    const auto mitte = [this](int k) {
        return (hlf[static_cast<std::size_t>(k - 1)] + hlf[static_cast<std::size_t>(k)]) / 2;
    };
    // Bands narrower than the format's last digit would share labels; bands
    // of one value get no more digits.
    constexpr int hoechstensmehr = 12;
    // Stays 0 when no z up to the limit tells all neighbours apart.
    int mehr = 0;
    for (int z = 0; z <= hoechstensmehr; ++z) {
        bool getrennt = true;
        for (int k = 2; k <= n && getrennt; ++k) {
            getrennt = text(mitte(k), z) != text(mitte(k - 1), z);
        }
        if (getrennt) {
            mehr = z;
            break;
        }
    }
    map(0, 1, 0, n + 1);
    pspace(xp2, xp2 + 0.05, yp1, yp2);
    if (textbreite > 0) {
        cspace(xp2, xp2 + textbreite, yp1, yp2);
    }
    ctrmag(groesse);
    // Moving 1.5 lines from y = 0 and reading the position back gives the least label distance in
    // band heights.
    positn(0, 0);
    linefd(1.5);
    double gx = 0, grenze = 0;
    aktposition(gx, grenze);
    grenze = std::fabs(grenze);
    double letzte = 0;
    for (int k = 1; k <= n; ++k) {
        xx[1] = 0.05, yy[1] = k - 0.5;
        xx[2] = 0.05, yy[2] = k + 0.5;
        xx[3] = 0.35, yy[3] = k + 0.5;
        xx[4] = 0.35, yy[4] = k - 0.5;
        farbfuellung(4, k);
        positn(0.35, k);
        gspace(0.5);
        double px = 0, py = 0;
        aktposition(px, py);
        // letzte moves only when a label is written: with grenze 2.5 and label heights 1, 2, 3 and
        // so on, bands 3, 6 and 9 are labelled.
        if (std::fabs(py - letzte) > grenze) {
            typecs(text(mitte(k), mehr), 1);
            letzte = py;
        }
    }
}

bool ist3d() {
    const auto m = ergebnisdaten.darstellungsmodus;
    return m == tdarstellung::dreieck3d || m == tdarstellung::raster3d;
}

void t3d::farbfuellung(int anz, int col) {
    initpoly(*poly_);
    for (int i = 1; i <= anz; ++i) {
        addpoly(*poly_, xx[static_cast<std::size_t>(i)], yy[static_cast<std::size_t>(i)]);
    }
    fuellepoly(*poly_, col);
}

namespace {

// The point on the edge from vertex j to vertex i where the value is g.
inline void kante(const double* h, const double* x, const double* y, int i, int j, double g, double& px, double& py) {
    // Equal end values would divide by zero, so vertex j is taken.
    if (h[i] == h[j]) {
        px = x[j];
        py = y[j];
        return;
    }
    px = x[j] + (x[i] - x[j]) / (h[i] - h[j]) * (g - h[j]);
    py = y[j] + (y[i] - y[j]) / (h[i] - h[j]) * (g - h[j]);
}

}  // namespace

void t3d::farbabfrage(double h1, double h2, double h3, double x1, double x2, double x3, double y1, double y2,
                      double y3, int nhl, const double* hl) {
    double h[4] = {0, h1, h2, h3};
    double x[4] = {0, x1, x2, x3};
    double y[4] = {0, y1, y2, y3};
    // The case tests below rely on h[1] <= h[2] <= h[3].
    for (int i = 1; i <= 2; ++i) {
        for (int j = i + 1; j <= 3; ++j) {
            if (h[j] < h[i]) {
                std::swap(h[i], h[j]);
                std::swap(x[i], x[j]);
                std::swap(y[i], y[j]);
            }
        }
    }
    // Only bands whose range touches [h1, h3] can be filled: boundaries are
    // ascending, so the first band is found by bisection (same order, same result).
    int erste = 1;
    {
        int lo = 1, hi = nhl;
        while (lo <= hi) {
            const int m = (lo + hi) / 2;
            if (hl[m] < h[1]) {
                lo = m + 1;
            } else {
                hi = m - 1;
            }
        }
        // The first band whose upper boundary reaches h[1], or nhl + 1, which skips the loop.
        erste = lo;
    }
    for (int k = erste; k <= nhl; ++k) {
        const double l = hl[k - 1];
        const double u = hl[k];
        if (l > h[3]) {
            break;
        }
        int n = 0;
        auto punkt = [&](double px, double py) {
            ++n;
            xx[static_cast<std::size_t>(n)] = px;
            yy[static_cast<std::size_t>(n)] = py;
        };
        auto p = [&](int m, int i, int j) {
            double px = 0, py = 0;
            kante(h, x, y, i, j, hl[m], px, py);
            punkt(px, py);
        };
        if (l <= h[1] && h[3] <= u) {
            punkt(x[1], y[1]);
            punkt(x[2], y[2]);
            punkt(x[3], y[3]);
        } else if (h[1] <= l && h[3] > u) {
            // Up to five corners: values 0, 4, 10 and band 3 to 6 give the points at 3 on edges
            // 1-3 and 1-2, vertex 2, then the points at 6 on edges 2-3 and 1-3.
            p(k - 1, 1, 3);
            if (h[2] >= l) {
                p(k - 1, 1, 2);
                if (h[2] <= u) {
                    punkt(x[2], y[2]);
                }
            } else {
                p(k - 1, 2, 3);
            }
            if (h[2] < u) {
                p(k, 2, 3);
            } else {
                p(k, 1, 2);
            }
            p(k, 1, 3);
        } else if (l < h[3] && h[3] <= u) {
            punkt(x[3], y[3]);
            p(k - 1, 1, 3);
            if (h[2] <= l) {
                p(k - 1, 2, 3);
            } else {
                p(k - 1, 1, 2);
                punkt(x[2], y[2]);
            }
        } else if (l <= h[1] && h[1] <= u) {
            punkt(x[1], y[1]);
            if (h[2] <= u) {
                punkt(x[2], y[2]);
                p(k, 2, 3);
            } else {
                p(k, 1, 2);
            }
            p(k, 1, 3);
        } else {
            // Left over is a band that starts exactly at h[3] and covers no area.
            continue;
        }
        farbfuellung(n, k);
    }
}
