/*
 * Turns a run of points into a smooth curve of cubic Bezier pieces and draws it, and manages the
 * dash styles of lines. teilbezieriso extends a closed run, gets control points from
 * bezier_kontrollpunkte or the iterating bezier_anpassen, then samples them through bezier_punkt.
 * In w and b the x values come first; the y values start bezpunkte or bezkontrollpunkte entries
 * later. The dialog fills three dash styles, from which waehlestrichelung picks by line number.
 */
#include "results/bezier.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "base/zahltext.h"
#include "graphics/plot.h"
#include "results/glatt.h"

namespace {

bool gueltig(int n, int dim) { return n >= 2 && n <= bezmaxsegmente && dim == 2; }

// Treats p[0..n] as coefficients of a uniform cubic B-spline and writes its Bezier form c[0..3n],
// neighbouring segments sharing a joint c[3k]. Each inner joint is the midpoint of the entries
// beside it, which keeps the slope continuous, but the curve generally misses p[k]: p = 0, 6, 0
// gives c[3] = 4.
void kontrollpolygon(int n, const double* p, double* c) {
    for (int k = 1; k <= n - 1; ++k) {
        c[3 * k - 2] = (2 * p[k - 1] + p[k]) / 3;
        c[3 * k] = (p[k - 1] + 4 * p[k] + p[k + 1]) / 6;
        c[3 * k + 2] = (2 * p[k + 1] + p[k]) / 3;
    }
    c[2] = (2 * p[1] + p[0]) / 3;
    c[3 * n - 2] = (2 * p[n - 1] + p[n]) / 3;
    c[0] = p[0];
    c[3 * n] = p[n];
}

}  // namespace

int bezier_kontrollpunkte(int n, int dim, const double* w, double* b) {
    if (!gueltig(n, dim)) {
        return 1;
    }
    kontrollpolygon(n, w, b);
    kontrollpolygon(n, w + bezpunkte, b + bezkontrollpunkte);
    return 0;
}

// Returns 2 for a tolerance that is too small and 1 for a bad n or dim. The result is 0 even if
// the sweeps end before tol is reached.
int bezier_anpassen(int n, int dim, const double* w, double tol, double* b) {
    if (tol < 128 * 1e-16) {
        return 2;
    }
    const int code = bezier_kontrollpunkte(n, dim, w, b);
    if (code != 0) {
        return code;
    }
    double vorher = HUGE_VAL;
    for (int durchlauf = 0; durchlauf < bezmaxdurchlaeufe; ++durchlauf) {
        for (int achse = 0; achse < 2; ++achse) {
            const double* p = w + achse * bezpunkte;
            double* c = b + achse * bezkontrollpunkte;
            // Raising coefficient k by 1.5 d lifts its joint by exactly d and the entries around
            // it by d, d/2 and d/4, so the joints stay smooth. It also shifts the neighbouring
            // joints, hence the repeated sweeps. The curve's two ends already lie on their points
            // and are left out.
            for (int idx = 3; idx <= 3 * n - 3; idx += 3) {
                const double d = p[idx / 3] - c[idx];
                if (idx != 3) {
                    c[idx - 3] += d / 4;
                }
                c[idx - 2] += d / 2;
                c[idx - 1] += d;
                c[idx] += d;
                c[idx + 1] += d;
                c[idx + 2] += d / 2;
                if (idx != 3 * n - 3) {
                    c[idx + 3] += d / 4;
                }
            }
        }
        double rest = 0;
        for (int achse = 0; achse < 2; ++achse) {
            const double* p = w + achse * bezpunkte;
            const double* c = b + achse * bezkontrollpunkte;
            for (int k = 1; k <= n - 1; ++k) {
                rest = std::max(rest, std::fabs(p[k] - c[3 * k]));
            }
        }
        // Also stops once rounding prevents further progress.
        if (rest <= tol || !(rest < vorher)) {
            break;
        }
        vorher = rest;
    }
    return 0;
}

// t from 0 to 1 spans all n segments equally: n = 4, t = 0.6 gives k = 2, u = 0.4 and the entries
// c[6..9].
int bezier_punkt(int n, int dim, const double* b, double t, double& x, double& y) {
    if (!gueltig(n, dim)) {
        return 1;
    }
    if (t < 0) {
        t = 1e-7;
    }
    if (t > 1) {
        t = 0.9999999;
    }
    const double nt = n * t;
    const int k = static_cast<int>(std::trunc(nt));
    const double u = nt - k;
    auto wert = [&](const double* c) {
        if (k >= n) {
            return c[3 * n];                   // the entries beyond carry weight 0
        }
        const double* q = c + 3 * k;
        return (1 - u) * (1 - u) * ((1 - u) * q[0] + 3 * u * q[1]) + u * u * (3 * (1 - u) * q[2] + u * q[3]);
    };
    x = wert(b);
    y = wert(b + bezkontrollpunkte);
    return 0;
}

bool tkrig::teilbezieriso(int m, double* w, double* b, bool geschlossen) {
    kurvegueltig_ = false;
    int n = m;
    double t0 = 0, t1 = 1;
    if (geschlossen) {
        if (m + 2 > bezmaxsegmente) {
            return false;
        }
        n = m + 2;
        // If w[m] repeats w[0], joint m + 1 now has the same neighbours as joint 1, and drawing
        // only between these two closes the curve. For m = 6, n is 8 and t runs from 0.125 to
        // 0.875. The arrays of the caller are written up to index m + 2.
        w[m + 1] = w[1];
        w[m + 2] = w[2];
        w[bezpunkte + m + 1] = w[bezpunkte + 1];
        w[bezpunkte + m + 2] = w[bezpunkte + 2];
        t0 = 1.0 / n;
        t1 = 1.0 - 1.0 / n;
    }
    const int code =
        einstellungen.isoverfahren == 1 ? bezier_anpassen(n, 2, w, 200 * 1e-16, b) : bezier_kontrollpunkte(n, 2, w, b);
    if (code != 0) {
        return false;
    }
    kurvegueltig_ = true;
    kurvensegmente_ = n;
    kurvet0_ = t0;
    kurvet1_ = t1;
    double x = 0, y = 0;
    if (bezier_punkt(n, 2, b, t0, x, y) != 0) {
        return false;
    }
    positn(x, y);
    // Eight chords per segment; the end t1 is drawn separately after the loop.
    const double schritt = 0.125 / n;
    // Counted steps: repeated addition of the step could miss the end by rounding.
    for (int i = 1;; ++i) {
        const double t = t0 + i * schritt;
        if (!(t < t1)) {
            break;
        }
        if (bezier_punkt(n, 2, b, t, x, y) != 0) {
            return false;
        }
        join(x, y);
    }
    if (bezier_punkt(n, 2, b, t1, x, y) == 0) {
        join(x, y);
    }
    return true;
}

// durch counts from zero: 0, 4, 8 take style 1, odd numbers style 2, and 2, 6 style 3, as in the
// dialog's rows.
void tkrig::waehlestrichelung(int durch) {
    const int r = durch % 4;
    const int stil = (r == 1 || r == 3) ? 2 : (r == 2 ? 3 : 1);
    setstrichelung(artstrichel[static_cast<std::size_t>(stil)], laengestrichel[static_cast<std::size_t>(stil)]);
}

bool tkrig::editstrichelung() { return strichelungbearbeiten(*this); }

// Cancelling returns before the entries are read. A positive button other than OK stores them and
// shows the dialog again with the checked values.
bool tkrig::strichelungbearbeiten(risobildwerte& b) {
    for (;;) {
        tdiazuvo& d = hauptdialog;
        d.init(geraetezustand.ansichtfenster, "Strichelung", 0);
        d.add(200, 0, "Art der Strichelung", dialogart::text, 0);
        d.add(380, 0, "Strichellänge [mm]", dialogart::text, 0);
        const char* zeilen[3] = {"1. / 5. / 9. usw. Linie", "2. / 4. / 6. usw. Linie", "3. / 7. usw. Linie"};
        int listen[4] = {}, felder[4] = {};
        for (int s = 1; s <= 3; ++s) {
            const int y = 30 * s;
            d.add(0, y, zeilen[s - 1], dialogart::text, 0);
            // List positions count from 1, stored styles from 0.
            listen[s] = d.addcombo(200, y, "durchgezogen|gestrichelt|strichpunktiert|punktiert|", 150, 200,
                                   std::clamp(b.artstrichel[static_cast<std::size_t>(s)], 0, 3) + 1, 0);
            felder[s] =
                d.add(380, y, zahltext(b.laengestrichel[static_cast<std::size_t>(s)], 1, 1), dialogart::zahlfeld, 1);
        }
        const int ok = d.add(0, 140, "OK       ", dialogart::ok, 0);
        const int abbruch = d.add(160, 140, "Abbruch  ", dialogart::abbruch, 0);
        const int knopf = d.doit(false);
        if (knopf == abbruch || knopf <= 0) {
            return false;
        }
        for (int s = 1; s <= 3; ++s) {
            const auto i = static_cast<std::size_t>(s);
            b.artstrichel[i] = d.getlistcombosel(listen[s]) - 1;
            double l = 0;
            if (!textzuzahl(d.gettxt(felder[s]), l, true)) {
                l = 0;
            }
            b.laengestrichel[i] = l;
        }
        b.pruefen();
        if (knopf == ok) {
            return true;
        }
    }
}
