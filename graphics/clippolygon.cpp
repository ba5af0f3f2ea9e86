#include "graphics/clippolygon.h"

#include <algorithm>
#include <cmath>

#include "graphics/plot.h"

namespace {
constexpr double weit = 1.63e16;               // far point of parallel lines

double steigungswinkel(double dx, double dy) {
    if (dx != 0) {
        return std::atan(dy / dx);
    }
    if (dy == 0) {
        return 0;
    }
    return dy > 0 ? std::acos(0.0) : -std::acos(0.0);
}

bool imbereich(double a, double b, double v) {
    return std::min(a, b) < v + 1e-6 && std::max(a, b) >= v - 1e-6;
}
}  // namespace

bool streckenschnittpunkt(double& sx, double& sy, double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4) {
    const double a1 = steigungswinkel(x2 - x1, y2 - y1);
    const double a2 = steigungswinkel(x4 - x3, y4 - y3);
    const double s1 = std::tan(a1);
    const double s2 = std::tan(a2);
    if (std::fabs(s2 - s1) < 1e-6) {
        if (std::fabs(s1) <= 0.785398163397448) {
            sx = weit;
            sy = (y1 + y3) / 2 + s1 * (weit - (x1 + x3) / 2);
        } else {
            sy = weit;
            sx = (x1 + x3) / 2 + (weit - (y1 + y3) / 2) / s1;
        }
    } else {
        sx = x1 == x2 ? x1 : (y1 - y3 - s1 * x1 + s2 * x3) / (s2 - s1);
        sy = (s2 * y1 - s1 * y3 + s2 * s1 * (x3 - x1)) / (s2 - s1);
    }
    return imbereich(x1, x2, sx) && imbereich(y1, y2, sy) && imbereich(x3, x4, sx) && imbereich(y3, y4, sy);
}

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
        const int vor = i == 1 ? n : i - 1;
        double sx = 0, sy = 0;
        if (streckenschnittpunkt(sx, sy, x(vor), y(vor), x(i), y(i), *xmin, ys, *xmax, ys) && sx < xs) {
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
        if (streckenschnittpunkt(sx, sy, x(vor), y(vor), x(i), y(i), xs, *ymin, xs, *ymax) && sy < ys) {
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
            if (streckenschnittpunkt(sx, sy, x(vor), y(vor), x(i), y(i), x1, y1, x2, y2)) {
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
        if (t[k] <= t[k - 1]) {
            continue;
        }
        const double m = (t[k - 1] + t[k]) / 2;
        const bool drin = punktistdrin(x1 + m * dx, y1 + m * dy, true);
        if (drin && !offen) {
            von = t[k - 1];
            offen = true;
        } else if (!drin && offen) {
            verbindeab(x1 + von * dx, y1 + von * dy, x1 + t[k - 1] * dx, y1 + t[k - 1] * dy);
            offen = false;
        }
    }
    if (offen) {
        verbindeab(x1 + von * dx, y1 + von * dy, x2, y2);
    } else if (laenge2 == 0 && punktistdrin(x1, y1, true)) {
        verbindeab(x1, y1, x2, y2);
    }
    return true;
}
