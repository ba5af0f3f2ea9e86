/*
 * Cuts segments to the inside of a closed polygon by the even-odd rule and hands the remaining
 * pieces to the derived class through verbindeab. myverbinde splits a segment at its crossings
 * with the outline and asks punktistdrin about the middle of each part. With fewer than three
 * points, or while plotzustand.ohneclippolygon is set, nothing is clipped: clippunktistdrin then
 * accepts every point and myverbinde returns false.
 */
#include "graphics/clippolygon.h"

#include <algorithm>
#include <cmath>

#include "base/geometrie.h"
#include "graphics/plot.h"

bool tclippolygon::punktistdrin(double xs, double ys, bool auchy) const {
    const int n = anz();
    if (n < 3) {
        return false;
    }
    const auto [xmin, xmax] = std::minmax_element(x_.begin(), x_.end());
    const auto [ymin, ymax] = std::minmax_element(y_.begin(), y_.end());
    if (xs < *xmin || xs > *xmax || ys < *ymin || ys > *ymax) {
        return false;
    }
    int links = 0;
    for (int i = 1; i <= n; ++i) {
        // Point 1 is joined to point n, which closes the outline.
        const int vor = i == 1 ? n : i - 1;
        double sx = 0, sy = 0;
        // Only crossings strictly left of the point count. In a square from 0 to 10, the point (5,
        // 5) counts x = 0 but not x = 10, so 1 is odd and it is inside.
        if (streckenschnitt(sx, sy, x(vor), y(vor), x(i), y(i), *xmin, ys, *xmax, ys) && sx < xs) {
            ++links;
        }
    }
    if (links % 2 == 1) {
        return true;
    }
    if (!auchy) {
        return false;
    }
    int unten = 0;
    for (int i = 1; i <= n; ++i) {
        const int vor = i == 1 ? n : i - 1;
        double sx = 0, sy = 0;
        if (streckenschnitt(sx, sy, x(vor), y(vor), x(i), y(i), xs, *ymin, xs, *ymax) && sy < ys) {
            ++unten;
        }
    }
    return unten % 2 == 1;
}

bool tclippolygon::clippunktistdrin(double xs, double ys) const {
    return plotzustand.ohneclippolygon || anz() < 3 || punktistdrin(xs, ys, false);
}

// The crossings split the segment; every part whose middle lies inside is
// drawn, neighbouring inside parts as one piece. A segment through a vertex
// is thereby cut right whether the outline crosses or only touches there.
bool tclippolygon::myverbinde(double x1, double y1, double x2, double y2) {
    if (plotzustand.ohneclippolygon || anz() < 3) {
        return false;
    }
    if (x2 < x1 || (x2 == x1 && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double dx = x2 - x1, dy = y2 - y1;
    const double laenge2 = dx * dx + dy * dy;
    std::vector<double> t{0.0, 1.0};
    if (laenge2 > 0) {
        for (int i = 1; i <= anz(); ++i) {
            const int vor = i == 1 ? anz() : i - 1;
            double sx = 0, sy = 0;
            if (streckenschnitt(sx, sy, x(vor), y(vor), x(i), y(i), x1, y1, x2, y2)) {
                // Position along the segment, 0 at its start and 1 at its end: from (0, 0) to (10,
                // 0), a crossing at (4, 0) gives 40 / 100 = 0.4.
                const double u = ((sx - x1) * dx + (sy - y1) * dy) / laenge2;
                if (u > 0 && u < 1) {
                    t.push_back(u);
                }
            }
        }
    }
    std::sort(t.begin(), t.end());
    bool offen = false;
    double von = 0;
    for (std::size_t k = 1; k < t.size(); ++k) {
        // Edges meeting at a vertex can give the same position twice; such empty parts are
        // skipped.
        if (t[k] <= t[k - 1]) {
            continue;
        }
        const double m = (t[k - 1] + t[k]) / 2;
        const bool drin = punktistdrin(x1 + m * dx, y1 + m * dy, true);
        if (drin && !offen) {
            von = t[k - 1];
            offen = true;
        } else if (!drin && offen) {
            // The part before this one was the last inside, so the piece ends at t[k - 1].
            verbindeab(x1 + von * dx, y1 + von * dy, x1 + t[k - 1] * dx, y1 + t[k - 1] * dy);
            offen = false;
        }
    }
    if (offen) {
        verbindeab(x1 + von * dx, y1 + von * dy, x2, y2);
    } else if (laenge2 == 0 && punktistdrin(x1, y1, true)) {
        verbindeab(x1, y1, x2, y2);
    }
    // True even when no piece was drawn, so the caller does not draw the segment uncut.
    return true;
}
