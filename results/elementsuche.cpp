/*
 * Finds the mesh element that holds a point by means of a grid of cells laid over the bounding
 * boxes of the elements. aufbauen lists in each cell the elements whose box reaches it; the
 * lookups then test the elements of the one cell that the point falls in. The grid copies nothing
 * but element numbers and bounds, while the exact test reads ergebnisdaten afresh, so aufbauen
 * must run again after the elements change.
 */
#include "results/elementsuche.h"

#include <algorithm>
#include <cmath>

#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"

bool elemententhaelt(std::int32_t e, double x, double y) {
    const auto& d = ergebnisdaten;
    if (e < 1 || e > d.kel) {
        return false;
    }
    const relementcache& c = d.elementcache[static_cast<std::size_t>(e)];
    // The negated form also turns away a NaN coordinate or box.
    if (!(c.xmin <= x && x <= c.xmax && c.ymin <= y && y <= c.ymax)) {
        return false;
    }
    const auto i = static_cast<std::size_t>(e);
    // Three node numbers per element, counted from 1: element 4 has entries 10, 11 and 12.
    const auto a = static_cast<std::size_t>(d.elementknoten[3 * i - 2]);
    const auto b = static_cast<std::size_t>(d.elementknoten[3 * i - 1]);
    const auto k = static_cast<std::size_t>(d.elementknoten[3 * i]);
    const auto& px = d.knotenx;
    const auto& py = d.knoteny;
    // The point must lie on the same side of all three edges, so the corners have to run in the
    // sense that dreiecksflaeche counts as positive. Zero is allowed, so a point on a common edge
    // belongs to both neighbours.
    return dreiecksflaeche(x, px[a], px[b], y, py[a], py[b]) >= 0 &&
           dreiecksflaeche(x, px[b], px[k], y, py[b], py[k]) >= 0 &&
           dreiecksflaeche(x, px[k], px[a], y, py[k], py[a]) >= 0;
}

namespace {

// Position of e2 in the search order from e: e itself, then e + 1, e - 1, e + 2, ...
std::int64_t rang(std::int32_t e, std::int32_t e2) {
    if (e2 == e) {
        return 0;
    }
    // From e = 10 the elements 11, 9, 12, 8 get 2, 3, 4, 5. The 64-bit sum cannot overflow.
    return e2 > e ? 2 * (std::int64_t{e2} - e) : 2 * (std::int64_t{e} - e2) + 1;
}

std::int32_t zelle(double v, double v0, double w, std::int32_t n) {
    const double q = (v - v0) / w;
    // Catches NaN as well as values left of the grid, so the cast at the end is always within
    // range.
    if (!(q >= 0)) {
        return 0;
    }
    // A point on the far edge belongs to the last cell: with 4 cells of width 2.5 from 0, v = 10
    // gives q = 4 and cell 3.
    if (q >= n) {
        return n - 1;
    }
    return static_cast<std::int32_t>(q);
}

}  // namespace

std::int32_t telementsuche::zellex(double x) const { return zelle(x, x0_, wx_, nx_); }
std::int32_t telementsuche::zelley(double y) const { return zelle(y, y0_, wy_, ny_); }

void telementsuche::aufbauen() {
    const auto& d = ergebnisdaten;
    const std::int32_t kel = d.kel;
    anfang_.clear();
    elemente_.clear();
    // nx_ = 0 marks an empty grid, which the lookups test; it stays so on both early returns
    // below.
    nx_ = ny_ = 0;
    if (kel < 1) {
        return;
    }
    bool erstes = true;
    for (std::int32_t e = 1; e <= kel; ++e) {
        const relementcache& c = d.elementcache[static_cast<std::size_t>(e)];
        if (!(std::isfinite(c.xmin) && std::isfinite(c.xmax) && std::isfinite(c.ymin) && std::isfinite(c.ymax))) {
            continue;                          // such an element holds no point
        }
        if (erstes) {
            x0_ = c.xmin, x1_ = c.xmax, y0_ = c.ymin, y1_ = c.ymax;
            erstes = false;
        }
        x0_ = std::min(x0_, c.xmin), x1_ = std::max(x1_, c.xmax);
        y0_ = std::min(y0_, c.ymin), y1_ = std::max(y1_, c.ymax);
    }
    if (erstes) {
        return;
    }
    // About one cell per element, square in world units.
    const double bx = x1_ - x0_, by = y1_ - y0_;
    // 100 elements on 200 by 50 units give a side of 10, hence 21 by 6 cells.
    const double seite = std::sqrt(std::max(bx * by, 1e-300) / kel);
    nx_ = std::clamp(static_cast<std::int32_t>(bx / seite) + 1, 1, 2048);
    ny_ = std::clamp(static_cast<std::int32_t>(by / seite) + 1, 1, 2048);
    // A width of 1 for a zero extent avoids a division by zero in zelle.
    wx_ = bx > 0 ? bx / nx_ : 1;
    wy_ = by > 0 ? by / ny_ : 1;
    std::vector<std::int32_t> zahl(static_cast<std::size_t>(nx_) * ny_ + 1, 0);
    // Used twice, for counting and for filling; both passes must visit the same pairs, or the
    // lists would not fit their places.
    const auto jede = [&](auto&& tun) {
        for (std::int32_t e = 1; e <= kel; ++e) {
            const relementcache& c = d.elementcache[static_cast<std::size_t>(e)];
            if (!(std::isfinite(c.xmin) && std::isfinite(c.xmax) && std::isfinite(c.ymin) && std::isfinite(c.ymax))) {
                continue;
            }
            for (std::int32_t j = zelley(c.ymin); j <= zelley(c.ymax); ++j) {
                for (std::int32_t i = zellex(c.xmin); i <= zellex(c.xmax); ++i) {
                    tun(static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i), e);
                }
            }
        }
    };
    jede([&](std::size_t z, std::int32_t) { ++zahl[z + 1]; });
    // Counts of 2, 0 and 3 become the starts 0, 2, 2 and the end 5.
    for (std::size_t z = 1; z < zahl.size(); ++z) {
        zahl[z] += zahl[z - 1];
    }
    // Copied before filling, because the second pass moves the entries of zahl forward.
    anfang_ = zahl;
    elemente_.resize(static_cast<std::size_t>(zahl.back()));
    // Elements come in rising number, so each cell's list is ascending; erstes and letztes rely on
    // this.
    jede([&](std::size_t z, std::int32_t e) { elemente_[static_cast<std::size_t>(zahl[z]++)] = e; });
}

// Tries e first, then takes the hit with the lowest rang, as if searching outwards from e. Returns
// 0 where no element holds the point.
std::int32_t telementsuche::finden(double x, double y, std::int32_t e) const {
    if (elemententhaelt(e, x, y)) {
        return e;
    }
    if (nx_ == 0 || !(x >= x0_ && x <= x1_ && y >= y0_ && y <= y1_)) {
        return 0;
    }
    const std::size_t z = static_cast<std::size_t>(zelley(y)) * static_cast<std::size_t>(nx_) +
                          static_cast<std::size_t>(zellex(x));
    std::int32_t beste = 0;
    std::int64_t besterrang = 0;
    for (auto p = static_cast<std::size_t>(anfang_[z]); p < static_cast<std::size_t>(anfang_[z + 1]); ++p) {
        const std::int32_t f = elemente_[p];
        const std::int64_t r = rang(e, f);
        // The rank is compared first, as it is cheaper than the geometric test. From e = 10, hits
        // 8 and 12 have ranks 5 and 4, so 12 wins.
        if ((beste == 0 || r < besterrang) && elemententhaelt(f, x, y)) {
            beste = f;
            besterrang = r;
        }
    }
    return beste;
}

// Returns the lowest number that halt accepts. halt is asked only about elements listed in the
// point's cell, so it must not accept points outside an element's box.
std::int32_t telementsuche::erstes(double x, double y, bool (*halt)(std::int32_t, double, double)) const {
    if (nx_ == 0 || !(x >= x0_ && x <= x1_ && y >= y0_ && y <= y1_)) {
        return 0;
    }
    const std::size_t z = static_cast<std::size_t>(zelley(y)) * static_cast<std::size_t>(nx_) +
                          static_cast<std::size_t>(zellex(x));
    // Each cell lists its elements in ascending number order.
    for (auto p = static_cast<std::size_t>(anfang_[z]); p < static_cast<std::size_t>(anfang_[z + 1]); ++p) {
        if (halt(elemente_[p], x, y)) {
            return elemente_[p];
        }
    }
    return 0;
}

// The counterpart of erstes: walks the list backwards and so returns the highest number accepted.
std::int32_t telementsuche::letztes(double x, double y, bool (*halt)(std::int32_t, double, double)) const {
    if (nx_ == 0 || !(x >= x0_ && x <= x1_ && y >= y0_ && y <= y1_)) {
        return 0;
    }
    const std::size_t z = static_cast<std::size_t>(zelley(y)) * static_cast<std::size_t>(nx_) +
                          static_cast<std::size_t>(zellex(x));
    // p stands one past the entry tested, so the unsigned index never drops below zero.
    for (auto p = static_cast<std::size_t>(anfang_[z + 1]); p > static_cast<std::size_t>(anfang_[z]); --p) {
        if (halt(elemente_[p - 1], x, y)) {
            return elemente_[p - 1];
        }
    }
    return 0;
}
