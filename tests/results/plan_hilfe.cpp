/*
 * Computes a polygon's area from cross products of successive corners, the last wrapping round to
 * the first.
 */
#include "tests/results/plan_hilfe.h"

#include <cmath>

double polygonflaeche(const rprimitiv& p) {
    double a = 0;
    const auto n = p.punkte.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& u = p.punkte[i];
        const auto& v = p.punkte[(i + 1) % n];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    // The sign depends only on orientation.
    return std::fabs(a) / 2;
}
