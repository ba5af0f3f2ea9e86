/*
 * Answers which listed point lies nearest to a position without measuring the distance to every
 * point. aufbauen copies the usable points, lays a grid over their bounding box and sorts the
 * copies by cell; suchen then walks outwards from the cell of the query, ring by ring, until no
 * closer point can follow. Because the coordinates are copied, aufbauen has to run before suchen
 * and again whenever points or list change. scan uses none of this state and gives the reference
 * answer that suchen must match, ties included.
 */
#include "results/naechsterpunkt.h"

#include <algorithm>
#include <cmath>

namespace {

// The distance exactly as the scan computes it, so that ties stay ties.
double abstand(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

}  // namespace

// The clamp happens in double, before the cast, so a query far outside the grid cannot overflow
// the int. It also puts a point at the right edge, where the quotient reaches nx_, into the last
// column.
int tnaechsterpunkt::zellex(double x) const {
    const double f = std::floor((x - x0_) / hx_);
    return static_cast<int>(std::clamp(f, 0.0, static_cast<double>(nx_ - 1)));
}

int tnaechsterpunkt::zelley(double y) const {
    const double f = std::floor((y - y0_) / hy_);
    return static_cast<int>(std::clamp(f, 0.0, static_cast<double>(ny_ - 1)));
}

void tnaechsterpunkt::aufbauen(const double* x, const double* y, std::int32_t anzahl,
                               const std::vector<std::int32_t>& liste) {
    punkte_.clear();
    zellenanfang_.clear();
    nx_ = ny_ = 0;
    std::vector<std::uint8_t> gesehen(static_cast<std::size_t>(std::max(anzahl, 0)) + 1, 0);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::int32_t p = liste[i];
        // A repeated number is dropped at its first repeat, so rang counts the kept points in list
        // order: the list 7, 3, 7, 5 gives 7, 3 and 5 the ranks 0, 1 and 2.
        if (p < 1 || p > anzahl || gesehen[static_cast<std::size_t>(p)]) {
            continue;
        }
        gesehen[static_cast<std::size_t>(p)] = 1;
        punkte_.push_back({x[p], y[p], p, static_cast<std::int32_t>(punkte_.size())});
    }
    if (punkte_.empty()) {
        return;
    }
    double xmin = punkte_[0].x, xmax = xmin, ymin = punkte_[0].y, ymax = ymin;
    for (const auto& p : punkte_) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // About one point per cell.
    const double n = static_cast<double>(punkte_.size());
    // The lower bound keeps h above zero when the points share one x or y. The upper limit of 4096
    // cells per direction then bounds the table, since such a thin box would ask for far more
    // columns. For 100 points in a 20 by 5 box, h is 1 and the grid has 20 by 5 cells.
    const double bx = std::max(xmax - xmin, 1e-12), by = std::max(ymax - ymin, 1e-12);
    const double h = std::sqrt(bx * by / n);
    nx_ = static_cast<int>(std::clamp(std::ceil(bx / h), 1.0, 4096.0));
    ny_ = static_cast<int>(std::clamp(std::ceil(by / h), 1.0, 4096.0));
    x0_ = xmin;
    y0_ = ymin;
    hx_ = bx / nx_;
    hy_ = by / ny_;
    std::vector<std::int32_t> zelle(punkte_.size());
    zellenanfang_.assign(static_cast<std::size_t>(nx_) * ny_ + 1, 0);
    for (std::size_t i = 0; i < punkte_.size(); ++i) {
        zelle[i] = zelley(punkte_[i].y) * nx_ + zellex(punkte_[i].x);
        // Counting one slot further on lets the running sum below turn counts into starts: cells
        // with 2, 0 and 1 points give 0, 2, 2, 3.
        ++zellenanfang_[static_cast<std::size_t>(zelle[i]) + 1];
    }
    for (std::size_t c = 1; c < zellenanfang_.size(); ++c) {
        zellenanfang_[c] += zellenanfang_[c - 1];
    }
    std::vector<rpunkt> sortiert(punkte_.size());
    std::vector<std::int32_t> frei(zellenanfang_.begin(), zellenanfang_.end() - 1);
    for (std::size_t i = 0; i < punkte_.size(); ++i) {
        sortiert[static_cast<std::size_t>(frei[static_cast<std::size_t>(zelle[i])]++)] = punkte_[i];
    }
    punkte_ = std::move(sortiert);
}

std::int32_t tnaechsterpunkt::suchen(double px, double py) const {
    if (punkte_.empty()) {
        return 0;
    }
    const int cx = zellex(px), cy = zelley(py);
    // The same start value as in scan: points at 1e20 or beyond are never taken, and the answer is
    // then 0 in both.
    double best = 1e20;
    std::int32_t bestrang = -1, bestnummer = 0;
    const double h = std::min(hx_, hy_);
    // Enough rings to reach every cell from any start cell, even a corner.
    const int rmax = std::max(nx_, ny_);
    for (int r = 0; r <= rmax; ++r) {
        // Every point of ring r lies at least (r - 1) cells away; the margin
        // keeps points at the best distance itself in the search.
        if (r >= 2 && (r - 1) * h > best * (1 + 1e-9)) {
            break;
        }
        for (int j = cy - r; j <= cy + r; ++j) {
            if (j < 0 || j >= ny_) {
                continue;
            }
            const bool randzeile = j == cy - r || j == cy + r;
            // Only the first and last row of a ring are walked in full; the rows between
            // contribute just their two end cells, as the inner ones belonged to smaller rings.
            for (int i = cx - r; i <= cx + r; i += randzeile ? 1 : 2 * r) {
                if (i >= 0 && i < nx_) {
                    const auto c = static_cast<std::size_t>(j) * nx_ + i;
                    for (auto k = zellenanfang_[c]; k < zellenanfang_[c + 1]; ++k) {
                        const rpunkt& p = punkte_[static_cast<std::size_t>(k)];
                        const double d = abstand(px, py, p.x, p.y);
                        // Cells are not visited in list order, so rang decides between equal
                        // distances.
                        if (d < best || (d == best && p.rang < bestrang)) {
                            best = d;
                            bestrang = p.rang;
                            bestnummer = p.nummer;
                        }
                    }
                }
                if (r == 0) {
                    break;
                }
            }
        }
    }
    return bestnummer;
}

std::int32_t tnaechsterpunkt::scan(const double* x, const double* y, std::int32_t anzahl,
                                   const std::vector<std::int32_t>& liste, double px, double py) {
    double best = 1e20;
    std::int32_t nummer = 0;
    for (const std::int32_t p : liste) {
        if (p < 1 || p > anzahl) {
            continue;
        }
        const double d = abstand(px, py, x[p], y[p]);
        if (d < best) {
            best = d;
            nummer = p;
        }
    }
    return nummer;
}
