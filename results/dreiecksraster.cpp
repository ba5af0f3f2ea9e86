/*
 * Sorts the bounding boxes of triangles into a uniform grid, so that a point lookup yields a short
 * candidate list instead of a scan over the triangles. Building picks a grid size, counts the
 * entries per bucket, turns the counts into start offsets and then fills one flat list; a lookup
 * returns the slice between two neighbouring offsets. Building and lookup must map coordinates
 * through the same origin, bucket size and grid dimensions, so changed boxes need a new build.
 */
#include "results/dreiecksraster.h"

#include <algorithm>
#include <cmath>

namespace {

// Bucket of a coordinate. Rounding down a monotone expression and clamping
// keep the order of coordinates, so a point inside a box falls in a bucket
// between the buckets of the box's bounds, whatever the rounding.
int fach(double v, double v0, double b, int n) {
    double t = std::floor((v - v0) / b);
    // The negated test also sends NaN to bucket 0. Clamping happens in double because casting an
    // out-of-range value to int is undefined.
    if (!(t >= 0)) {
        t = 0;
    }
    if (t > n - 1) {
        t = n - 1;
    }
    return static_cast<int>(t);
}

}  // namespace

int tdreiecksraster::spalte(double x) const { return fach(x, x0_, bx_, nx_); }
int tdreiecksraster::zeile(double y) const { return fach(y, y0_, by_, ny_); }

void tdreiecksraster::leeren() {
    gueltig_ = false;
    nx_ = ny_ = 0;
    anfang_.clear();
    liste_.clear();
}

void tdreiecksraster::aufbauen(const std::vector<relem3d>& elem, std::int32_t n) {
    leeren();
    n = std::clamp<std::int32_t>(n, 0, static_cast<std::int32_t>(elem.size()) - 1);
    if (n < 1) {
        // No triangles still counts as a valid build; nx_ and ny_ stay 0, which makes lookups
        // return an empty span.
        gueltig_ = true;
        return;
    }
    double xa = elem[1].xmin, xe = elem[1].xmax, ya = elem[1].ymin, ye = elem[1].ymax;
    for (std::int32_t e = 2; e <= n; ++e) {
        const auto& b = elem[static_cast<std::size_t>(e)];
        xa = std::min<double>(xa, b.xmin);
        xe = std::max<double>(xe, b.xmax);
        ya = std::min<double>(ya, b.ymin);
        ye = std::max<double>(ye, b.ymax);
    }
    const double w = xe - xa, h = ye - ya;
    // About one bucket per triangle, in the shape of the extent.
    int nx = 1, ny = 1;
    // With n = 200, w = 2 and h = 1 this gives sqrt(400) = 20 columns, and then 200 / 20 = 10
    // rows.
    const double seiten = w > 0 && h > 0 ? std::sqrt(n * w / h) : 0.0;
    if (std::isfinite(seiten) && seiten > 0) {
        nx = static_cast<int>(std::clamp(seiten, 1.0, 4096.0));
        ny = static_cast<int>(std::clamp(static_cast<double>(n) / nx, 1.0, 4096.0));
    } else if (w > 0) {
        nx = std::min(n, 4096);
    } else if (h > 0) {
        ny = std::min(n, 4096);
    }
    // Coarser while long boxes would list one triangle in too many buckets.
    const std::int64_t grenze = 8 * static_cast<std::int64_t>(n) + 4096;
    // The members are set before counting because spalte and zeile read them. Halving ends at the
    // latest at 1 x 1, where each triangle is listed once.
    for (;;) {
        x0_ = xa;
        y0_ = ya;
        nx_ = nx;
        ny_ = ny;
        bx_ = w > 0 ? w / nx : 1.0;
        by_ = h > 0 ? h / ny : 1.0;
        std::int64_t summe = 0;
        for (std::int32_t e = 1; e <= n && summe <= grenze; ++e) {
            const auto& b = elem[static_cast<std::size_t>(e)];
            summe += static_cast<std::int64_t>(spalte(b.xmax) - spalte(b.xmin) + 1) * (zeile(b.ymax) - zeile(b.ymin) + 1);
        }
        if (summe <= grenze || (nx == 1 && ny == 1)) {
            break;
        }
        nx = std::max(1, nx / 2);
        ny = std::max(1, ny / 2);
    }
    const std::size_t faecher = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    anfang_.assign(faecher + 1, 0);
    for (std::int32_t e = 1; e <= n; ++e) {
        const auto& b = elem[static_cast<std::size_t>(e)];
        const int s0 = spalte(b.xmin), s1 = spalte(b.xmax), z0 = zeile(b.ymin), z1 = zeile(b.ymax);
        for (int z = z0; z <= z1; ++z) {
            for (int s = s0; s <= s1; ++s) {
                // Counts go one slot higher, so the running sum leaves each bucket's start in its
                // own slot: counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
                ++anfang_[static_cast<std::size_t>(z) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(s) + 1];
            }
        }
    }
    for (std::size_t f = 1; f <= faecher; ++f) {
        anfang_[f] += anfang_[f - 1];
    }
    liste_.assign(static_cast<std::size_t>(anfang_[faecher]), 0);
    // Write positions advance in a copy, since lookups need the starts in anfang_ unchanged.
    std::vector<std::int32_t> frei(anfang_.begin(), anfang_.end() - 1);
    for (std::int32_t e = 1; e <= n; ++e) {
        const auto& b = elem[static_cast<std::size_t>(e)];
        const int s0 = spalte(b.xmin), s1 = spalte(b.xmax), z0 = zeile(b.ymin), z1 = zeile(b.ymax);
        for (int z = z0; z <= z1; ++z) {
            for (int s = s0; s <= s1; ++s) {
                auto& f = frei[static_cast<std::size_t>(z) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(s)];
                liste_[static_cast<std::size_t>(f++)] = e;
            }
        }
    }
    gueltig_ = true;
}

// Candidates only share the point's bucket, so the caller still has to test them. Points outside
// the extent get an edge bucket. The span refers to liste_ and is invalid after the next leeren or
// aufbauen.
std::span<const std::int32_t> tdreiecksraster::kandidaten(double x, double y) const {
    if (nx_ < 1 || ny_ < 1) {
        return {};
    }
    const std::size_t f = static_cast<std::size_t>(zeile(y)) * static_cast<std::size_t>(nx_) +
                          static_cast<std::size_t>(spalte(x));
    return {liste_.data() + anfang_[f], liste_.data() + anfang_[f + 1]};
}
