// Triangulation of scattered points: a sweep outward from a point near the
// middle, in the order of the distance from it, joins each point to the
// hull edges it sees, and every edge whose opposite corner lies inside the
// circumcircle of the triangle on its other side is flipped until none is
// left. The distances are compared exactly, so each point lies outside the
// hull of those before it (they lie in the disk its distance spans); the
// hull grows round, so an exact grid needs no more flips per point than
// scattered points (a sweep along x meets a grid's columns as long straight
// fronts and flips each new fan across them). The orientation test is
// exact, so no triangle is flat or turned; a flip needs the circle test to
// be positive beyond its rounding bound, so every flip is a true
// improvement (the flipping ends) and points on one circle keep the
// triangles they have: the net never overlaps and always covers the hull.
// It is the Delaunay triangulation up to rounding: where four points lie on
// one circle or within rounding of it, the diagonal the sweep drew stays,
// and a triangle may hold the fourth point inside its circumcircle by an
// in-circle determinant up to kreisfehler (about 1.1e-15) of the sum of
// the determinant's terms' magnitudes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <numeric>
#include <vector>

#include "results/ergebnisdaten.h"
#include "results/iso.h"

namespace {

constexpr std::int32_t maxdreiecke = 225000;
constexpr std::int32_t nachbarnjepunkt = 100;  // edges per point
constexpr std::int32_t kein = -1;

struct rpunkt {
    double x = 0, y = 0;
};

// ---------------------------------------------------------------- predicates

constexpr double epsilon = std::numeric_limits<double>::epsilon() / 2;  // 2^-53
constexpr double orientfehler = (3 + 16 * epsilon) * epsilon;
constexpr double kreisfehler = (10 + 96 * epsilon) * epsilon;

// a + b = s + f exactly.
void summe(double a, double b, double& s, double& f) {
    s = a + b;
    const double bv = s - a, av = s - bv;
    f = (a - av) + (b - bv);
}

// a * b = p + f exactly (Dekker's split; the coordinates are scaled to at
// most 1, so nothing overflows).
void produkt(double a, double b, double& p, double& f) {
    constexpr double teiler = 134217729.0;  // 2^27 + 1
    p = a * b;
    double c = teiler * a;
    const double ah = c - (c - a), al = a - ah;
    c = teiler * b;
    const double bh = c - (c - b), bl = b - bh;
    f = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// An exact sum of doubles as a list of parts of growing magnitude that do
// not overlap; its sign is that of its largest part.
class tsumme {
public:
    void dazu(double b) {
        std::size_t n = 0;
        double q = b;
        for (std::size_t i = 0; i < anzahl_; ++i) {
            double s = 0, f = 0;
            summe(q, teile_[i], s, f);
            q = s;
            if (f != 0) {
                teile_[n++] = f;
            }
        }
        if (q != 0) {
            teile_[n++] = q;
        }
        anzahl_ = n;
    }
    // Adds u v (or -u v), exactly.
    void produktdazu(double u, double v, bool minus) {
        double p = 0, f = 0;
        produkt(u, v, p, f);
        dazu(minus ? -p : p);
        dazu(minus ? -f : f);
    }
    int vorzeichen() const {
        if (anzahl_ == 0) {
            return 0;
        }
        return teile_[anzahl_ - 1] > 0 ? 1 : -1;
    }

private:
    std::array<double, 16> teile_{};
    std::size_t anzahl_ = 0;
};

// The sign of twice the signed area of a, b, c: positive when c lies left
// of a->b. Exact.
int orientierung(const rpunkt& a, const rpunkt& b, const rpunkt& c) {
    const double links = (a.x - c.x) * (b.y - c.y), rechts = (a.y - c.y) * (b.x - c.x);
    const double det = links - rechts;
    const double schranke = orientfehler * (std::fabs(links) + std::fabs(rechts));
    if (det > schranke) {
        return 1;
    }
    if (-det > schranke) {
        return -1;
    }
    // ax by - ax cy - ay bx + ay cx + bx cy - by cx, each product exact.
    tsumme s;
    s.produktdazu(a.x, b.y, false);
    s.produktdazu(a.x, c.y, true);
    s.produktdazu(a.y, b.x, true);
    s.produktdazu(a.y, c.x, false);
    s.produktdazu(b.x, c.y, false);
    s.produktdazu(b.y, c.x, true);
    return s.vorzeichen();
}

// The square of the distance from c to a; genau when no step rounded.
double abstandquadrat(const rpunkt& a, const rpunkt& c, bool& genau) {
    double dx = 0, dy = 0, fx = 0, fy = 0, xx = 0, yy = 0, fxx = 0, fyy = 0, d = 0, fd = 0;
    summe(a.x, -c.x, dx, fx);
    summe(a.y, -c.y, dy, fy);
    produkt(dx, dx, xx, fxx);
    produkt(dy, dy, yy, fyy);
    summe(xx, yy, d, fd);
    genau = fx == 0 && fy == 0 && fxx == 0 && fyy == 0 && fd == 0;
    return d;
}

// The sign of |a - c|^2 - |b - c|^2. Exact.
int abstandvergleich(const rpunkt& a, const rpunkt& b, const rpunkt& c) {
    bool ga = false, gb = false;
    const double da = abstandquadrat(a, c, ga), db = abstandquadrat(b, c, gb);
    // Each square of a distance is within 4 units of rounding of its value.
    const double schranke = (4 + 16 * epsilon) * epsilon * (da + db);
    if (da - db > schranke || (ga && gb && da > db)) {
        return 1;
    }
    if (db - da > schranke || (ga && gb && da < db)) {
        return -1;
    }
    if (ga && gb) {
        return 0;
    }
    // ax^2 + ay^2 - bx^2 - by^2 - 2 cx (ax - bx) - 2 cy (ay - by) with the
    // coordinates themselves; each product exact (2 c is exact).
    tsumme s;
    s.produktdazu(a.x, a.x, false);
    s.produktdazu(a.y, a.y, false);
    s.produktdazu(b.x, b.x, true);
    s.produktdazu(b.y, b.y, true);
    s.produktdazu(2 * c.x, a.x, true);
    s.produktdazu(2 * c.x, b.x, false);
    s.produktdazu(2 * c.y, a.y, true);
    s.produktdazu(2 * c.y, b.y, false);
    return s.vorzeichen();
}

// The distinct points (the first of equal ones) in the order of the sweep:
// the point nearest the middle of their box first, then by the distance
// from it, equal distances by number.
std::vector<std::int32_t> sweepfolge(const std::vector<rpunkt>& p) {
    const auto n = static_cast<std::int32_t>(p.size()) - 1;
    std::vector<std::int32_t> folge(static_cast<std::size_t>(n));
    std::iota(folge.begin(), folge.end(), 1);
    const auto punkt = [&p](std::int32_t i) -> const rpunkt& { return p[static_cast<std::size_t>(i)]; };
    std::stable_sort(folge.begin(), folge.end(), [&](std::int32_t a, std::int32_t b) {
        return punkt(a).x < punkt(b).x || (punkt(a).x == punkt(b).x && punkt(a).y < punkt(b).y);
    });
    // A point in the place of another adds nothing.
    folge.erase(std::unique(folge.begin(), folge.end(),
                            [&](std::int32_t a, std::int32_t b) {
                                return punkt(a).x == punkt(b).x && punkt(a).y == punkt(b).y;
                            }),
                folge.end());
    if (folge.size() < 3) {
        return folge;
    }
    double xmin = punkt(folge.front()).x, xmax = punkt(folge.back()).x;
    double ymin = punkt(folge.front()).y, ymax = ymin;
    for (const std::int32_t i : folge) {
        ymin = std::min(ymin, punkt(i).y);
        ymax = std::max(ymax, punkt(i).y);
    }
    const double mx = xmin / 2 + xmax / 2, my = ymin / 2 + ymax / 2;
    const auto naechste = std::min_element(folge.begin(), folge.end(), [&](std::int32_t a, std::int32_t b) {
        const double da = std::hypot(punkt(a).x - mx, punkt(a).y - my);
        const double db = std::hypot(punkt(b).x - mx, punkt(b).y - my);
        return da < db || (da == db && a < b);
    });
    const rpunkt c = punkt(*naechste);
    // Sorted by the rounded squares first; runs whose neighbours lie within
    // the rounding of each other are put in exact order.
    std::vector<double> d(p.size(), 0);
    for (const std::int32_t i : folge) {
        const double dx = punkt(i).x - c.x, dy = punkt(i).y - c.y;
        d[static_cast<std::size_t>(i)] = dx * dx + dy * dy;
    }
    const auto abstand = [&d](std::int32_t i) { return d[static_cast<std::size_t>(i)]; };
    std::sort(folge.begin(), folge.end(), [&](std::int32_t a, std::int32_t b) {
        return abstand(a) < abstand(b) || (abstand(a) == abstand(b) && a < b);
    });
    constexpr double nah = (10 + 64 * epsilon) * epsilon;
    for (std::size_t a = 0; a < folge.size();) {
        std::size_t e = a + 1;
        while (e < folge.size() && abstand(folge[e]) - abstand(folge[e - 1]) <=
                                       nah * (abstand(folge[e]) + abstand(folge[e - 1]))) {
            ++e;
        }
        if (e - a > 1) {
            std::sort(folge.begin() + static_cast<std::ptrdiff_t>(a), folge.begin() + static_cast<std::ptrdiff_t>(e),
                      [&](std::int32_t u, std::int32_t w) {
                          const int v = abstandvergleich(punkt(u), punkt(w), c);
                          return v < 0 || (v == 0 && u < w);
                      });
        }
        a = e;
    }
    return folge;
}

// d lies inside the circle through the counter-clockwise a, b, c, and the
// test says so beyond its rounding bound.
bool sicherimkreis(const rpunkt& a, const rpunkt& b, const rpunkt& c, const rpunkt& d) {
    const double adx = a.x - d.x, ady = a.y - d.y;
    const double bdx = b.x - d.x, bdy = b.y - d.y;
    const double cdx = c.x - d.x, cdy = c.y - d.y;
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy, alift = adx * adx + ady * ady;
    const double cdxady = cdx * ady, adxcdy = adx * cdy, blift = bdx * bdx + bdy * bdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady, clift = cdx * cdx + cdy * cdy;
    const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                             (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                             (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    return det > kreisfehler * permanent;
}

// ---------------------------------------------------------------- the net

// Triangles as corner lists; half-edge e runs from ecken[e] to the next
// corner of its triangle, gegen[e] is the same edge in the neighbour (kein
// on the hull).
class tflipnetz {
public:
    explicit tflipnetz(const std::vector<rpunkt>& p)
        : p_(p), naechster_(p.size(), kein), voriger_(p.size(), kein), hullkante_(p.size(), kein),
          aufhuelle_(p.size(), 0) {}

    // The distinct points of the run in the order of sweepfolge; false when
    // a limit is met.
    [[nodiscard]] bool aufbauen(const std::vector<std::int32_t>& folge);
    const std::vector<std::int32_t>& ecken() const { return ecken_; }
    // The number of edges at each point (indexed like the points).
    std::vector<std::int32_t> kantenzahlen() const {
        std::vector<std::int32_t> k(p_.size(), 0);
        for (std::size_t e = 0; e < ecken_.size(); ++e) {
            // An inner edge once, from its half-edge of the lower number.
            if (gegen_[e] == kein || gegen_[e] > static_cast<std::int32_t>(e)) {
                ++k[static_cast<std::size_t>(ecken_[e])];
                ++k[static_cast<std::size_t>(ecke(nach(static_cast<std::int32_t>(e))))];
            }
        }
        return k;
    }

private:
    std::int32_t dreieck(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t ga, std::int32_t gb,
                         std::int32_t gc);
    void verbinden(std::int32_t a, std::int32_t b) {
        gegen_[static_cast<std::size_t>(a)] = b;
        if (b != kein) {
            gegen_[static_cast<std::size_t>(b)] = a;
        }
    }
    [[nodiscard]] bool legalisieren();
    const rpunkt& punkt(std::int32_t i) const { return p_[static_cast<std::size_t>(i)]; }
    std::int32_t ecke(std::int32_t e) const { return ecken_[static_cast<std::size_t>(e)]; }
    static std::int32_t nach(std::int32_t e) { return e - e % 3 + (e + 1) % 3; }
    static std::int32_t vor(std::int32_t e) { return e - e % 3 + (e + 2) % 3; }
    // The bucket of the direction from the first point to point i.
    std::size_t fach(std::int32_t i) const;
    void eintragen(std::int32_t i) { faecher_[fach(i)] = i; }
    // A hull corner in about the direction of point i; ersatz when no
    // bucket holds one.
    std::int32_t huellecke(std::int32_t i, std::int32_t ersatz) const;

    const std::vector<rpunkt>& p_;
    std::vector<std::int32_t> ecken_, gegen_;
    std::vector<std::int32_t> naechster_, voriger_, hullkante_;  // the hull, counter-clockwise
    std::vector<char> aufhuelle_;                                // the point is a hull corner
    rpunkt mitte_;                                               // the first point of the sweep
    std::vector<std::int32_t> faecher_;                          // hull corners by direction
    std::vector<std::int32_t> stapel_;                           // edges to test
    std::int64_t kippungen_ = 0, kippgrenze_ = 0;
};

std::int32_t tflipnetz::dreieck(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t ga, std::int32_t gb,
                                std::int32_t gc) {
    const auto t = static_cast<std::int32_t>(ecken_.size());
    ecken_.insert(ecken_.end(), {a, b, c});
    gegen_.insert(gegen_.end(), {kein, kein, kein});
    verbinden(t, ga);
    verbinden(t + 1, gb);
    verbinden(t + 2, gc);
    return t;
}

// Flips every edge on the stack whose quadrilateral is not Delaunay, and
// then the four edges round each flip.
bool tflipnetz::legalisieren() {
    while (!stapel_.empty()) {
        const std::int32_t a = stapel_.back();
        stapel_.pop_back();
        const std::int32_t b = gegen_[static_cast<std::size_t>(a)];
        if (b == kein) {
            continue;
        }
        const std::int32_t al = nach(a), ar = vor(a), bl = vor(b), br = nach(b);
        const std::int32_t p0 = ecke(ar), pr = ecke(a), pl = ecke(al), p1 = ecke(bl);
        if (!sicherimkreis(punkt(p0), punkt(pr), punkt(pl), punkt(p1))) {
            continue;
        }
        // Every flip is a true improvement, so the count is finite; the
        // bound only guards against inputs beyond the exact arithmetic.
        if (++kippungen_ > kippgrenze_) {
            return false;
        }
        ecken_[static_cast<std::size_t>(a)] = p1;
        ecken_[static_cast<std::size_t>(b)] = p0;
        const std::int32_t gbl = gegen_[static_cast<std::size_t>(bl)], gar = gegen_[static_cast<std::size_t>(ar)];
        verbinden(a, gbl);
        verbinden(b, gar);
        verbinden(ar, bl);
        // A hull edge that moved to another half-edge.
        if (gbl == kein) {
            hullkante_[static_cast<std::size_t>(p1)] = a;
        }
        if (gar == kein) {
            hullkante_[static_cast<std::size_t>(p0)] = b;
        }
        stapel_.insert(stapel_.end(), {a, al, b, br});
    }
    return true;
}

std::size_t tflipnetz::fach(std::int32_t i) const {
    const double dx = punkt(i).x - mitte_.x, dy = punkt(i).y - mitte_.y;
    const double betrag = std::fabs(dx) + std::fabs(dy);
    if (!(betrag > 0)) {
        return 0;
    }
    // A measure of the angle, rising from 0 to 1 once round.
    const double q = dx / betrag;
    const double w = (dy > 0 ? 3 - q : 1 + q) / 4;
    const auto n = faecher_.size();
    return std::min(static_cast<std::size_t>(w * static_cast<double>(n)), n - 1);
}

std::int32_t tflipnetz::huellecke(std::int32_t i, std::int32_t ersatz) const {
    const std::size_t n = faecher_.size(), f = fach(i);
    for (std::size_t j = 0; j < n; ++j) {
        const std::int32_t e = faecher_[(f + j) % n];
        if (e != kein && aufhuelle_[static_cast<std::size_t>(e)] != 0) {
            return e;
        }
    }
    return ersatz;
}

bool tflipnetz::aufbauen(const std::vector<std::int32_t>& folge) {
    const std::size_t m = folge.size();
    kippgrenze_ = 100 * static_cast<std::int64_t>(m) + 1000000;
    // The first point off the line through the first two; before it all
    // lie on that line (on both sides of the first).
    std::size_t k = 2;
    while (k < m && orientierung(punkt(folge[0]), punkt(folge[1]), punkt(folge[k])) == 0) {
        ++k;
    }
    if (k >= m) {
        return true;  // all on one line: no triangle
    }
    mitte_ = punkt(folge[0]);
    faecher_.assign(static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(m)))), kein);
    // The points on the line in order along it.
    std::vector<std::int32_t> linie(folge.begin(), folge.begin() + static_cast<std::ptrdiff_t>(k));
    std::sort(linie.begin(), linie.end(), [this](std::int32_t a, std::int32_t b) {
        return punkt(a).x < punkt(b).x || (punkt(a).x == punkt(b).x && punkt(a).y < punkt(b).y);
    });
    // A triangulation of m points has fewer than 2 m triangles; the limit is
    // on the triangles made (below), so an exact grid of more than half as
    // many points as the limit still meshes.
    const std::size_t erwartet = std::min(2 * m, static_cast<std::size_t>(maxdreiecke) + 1);
    ecken_.reserve(3 * erwartet);
    gegen_.reserve(3 * erwartet);
    std::int32_t q = folge[k];
    // The fan from q over the points on the line; the hull runs round it
    // counter-clockwise.
    const bool links = orientierung(punkt(linie[0]), punkt(linie[1]), punkt(q)) > 0;
    std::int32_t erste = kein, letzte = kein;
    for (std::size_t i = 0; i + 1 < k; ++i) {
        const std::int32_t u = linie[i], w = linie[i + 1];
        std::int32_t t = kein;
        if (links) {
            // (u, w, q): u->w on the hull, w->q next, q->u previous.
            t = dreieck(u, w, q, kein, kein, letzte == kein ? kein : letzte + 1);
            hullkante_[static_cast<std::size_t>(u)] = t;
            if (letzte != kein) {
                stapel_.push_back(t + 2);
            }
        } else {
            // (w, u, q): w->u on the hull, u->q previous, q->w next.
            t = dreieck(w, u, q, kein, letzte == kein ? kein : letzte + 2, kein);
            hullkante_[static_cast<std::size_t>(w)] = t;
            if (letzte != kein) {
                stapel_.push_back(t + 1);
            }
        }
        erste = erste == kein ? t : erste;
        letzte = t;
    }
    const auto ring = [this](std::int32_t a, std::int32_t b) {
        naechster_[static_cast<std::size_t>(a)] = b;
        voriger_[static_cast<std::size_t>(b)] = a;
    };
    const std::int32_t ende = linie[k - 1];
    if (links) {
        for (std::size_t i = 0; i + 1 < k; ++i) {
            ring(linie[i], linie[i + 1]);
        }
        ring(ende, q);
        ring(q, linie[0]);
        hullkante_[static_cast<std::size_t>(ende)] = letzte + 1;
        hullkante_[static_cast<std::size_t>(q)] = erste + 2;
    } else {
        for (std::size_t i = k - 1; i > 0; --i) {
            ring(linie[i], linie[i - 1]);
        }
        ring(linie[0], q);
        ring(q, ende);
        hullkante_[static_cast<std::size_t>(linie[0])] = erste + 1;
        hullkante_[static_cast<std::size_t>(q)] = letzte + 2;
    }
    if (!legalisieren()) {
        return false;
    }
    for (std::size_t i = 0; i < k; ++i) {
        aufhuelle_[static_cast<std::size_t>(linie[i])] = 1;
        eintragen(linie[i]);
    }
    aufhuelle_[static_cast<std::size_t>(q)] = 1;
    eintragen(q);
    // The sweep: each point lies outside the hull so far (no point before
    // it is farther from the first), and a hull corner in about its
    // direction from the first point is near an edge it sees.
    std::size_t hullgroesse = k + 1;
    for (std::size_t j = k + 1; j < m; ++j) {
        const std::int32_t vorher = q;
        q = folge[j];
        const auto sieht = [&](std::int32_t v) {
            return orientierung(punkt(v), punkt(naechster_[static_cast<std::size_t>(v)]), punkt(q)) < 0;
        };
        std::int32_t s = voriger_[static_cast<std::size_t>(huellecke(q, vorher))];
        for (std::size_t n = 0; n < hullgroesse && !sieht(s); ++n) {
            s = naechster_[static_cast<std::size_t>(s)];
        }
        if (!sieht(s)) {
            return false;
        }
        for (std::size_t n = 0; n < hullgroesse && sieht(voriger_[static_cast<std::size_t>(s)]); ++n) {
            s = voriger_[static_cast<std::size_t>(s)];
        }
        // A triangle (w, v, q) on every edge v->w that q sees.
        std::int32_t v = s, vorige = kein, erstes = kein;
        std::size_t entfernt = 0;
        do {
            if (v != s) {
                aufhuelle_[static_cast<std::size_t>(v)] = 0;  // now inside
            }
            const std::int32_t w = naechster_[static_cast<std::size_t>(v)];
            const std::int32_t t = dreieck(w, v, q, hullkante_[static_cast<std::size_t>(v)], vorige, kein);
            stapel_.push_back(t);
            erstes = erstes == kein ? t : erstes;
            vorige = t + 2;
            v = w;
            ++entfernt;
        } while (sieht(v) && entfernt < hullgroesse);
        if (ecken_.size() / 3 > static_cast<std::size_t>(maxdreiecke)) {
            return false;
        }
        hullkante_[static_cast<std::size_t>(s)] = erstes + 1;
        hullkante_[static_cast<std::size_t>(q)] = vorige;
        ring(s, q);
        ring(q, v);
        aufhuelle_[static_cast<std::size_t>(q)] = 1;
        eintragen(q);
        eintragen(s);
        hullgroesse = hullgroesse + 2 - entfernt;
        if (!legalisieren()) {
            return false;
        }
    }
    // Once more over every inner edge: the sweep's flips are local.
    for (std::size_t e = 0; e < gegen_.size(); ++e) {
        if (gegen_[e] > static_cast<std::int32_t>(e)) {
            stapel_.push_back(static_cast<std::int32_t>(e));
        }
    }
    return legalisieren();
}

// Hourglass (and, with messages, the status text) while the run lasts.
class tarbeitsanzeige {
public:
    explicit tarbeitsanzeige(bool hinweise) : hinweise_(hinweise) {
        ergebnisumgebung->mauszeiger(tmauszeiger::sanduhr);
        if (hinweise_) {
            ergebnisumgebung->statustext(1, "Triangulation");
        }
    }
    ~tarbeitsanzeige() {
        if (hinweise_) {
            ergebnisumgebung->statustext(1, "");
        }
        ergebnisumgebung->mauszeiger(tmauszeiger::pfeil);
    }
    tarbeitsanzeige(const tarbeitsanzeige&) = delete;
    tarbeitsanzeige& operator=(const tarbeitsanzeige&) = delete;

private:
    bool hinweise_;
};

}  // namespace

bool tiso::autonetz(std::int32_t& newkel, std::int32_t newkkn, std::int32_t nmaxkel, std::int32_t* pinz,
                    const double* px_, const double* py_, std::int32_t* boa_) {
    maxkel = nmaxkel;
    if (newkkn <= 2 || newkel < 0 || pinz == nullptr || px_ == nullptr || py_ == nullptr || boa_ == nullptr) {
        return false;
    }
    double groesste = 0;
    for (std::int32_t i = 1; i <= newkkn; ++i) {
        if (!std::isfinite(px_[i]) || !std::isfinite(py_[i])) {
            return false;
        }
        groesste = std::max({groesste, std::fabs(px_[i]), std::fabs(py_[i])});
    }
    const tarbeitsanzeige anzeige(mitautonetzhinweisen == schalterja);
    std::int32_t gemacht = 0;
    try {
        // Scaled by a power of two (exact) to at most 1, so that the exact
        // products of the orientation test cannot overflow.
        int exponent = 0;
        if (groesste > 0) {
            (void)std::frexp(groesste, &exponent);
        }
        const auto n = static_cast<std::size_t>(newkkn);
        std::vector<rpunkt> p(n + 1);
        for (std::size_t i = 1; i <= n; ++i) {
            p[i] = {std::ldexp(px_[i], -exponent), std::ldexp(py_[i], -exponent)};
        }
        const std::vector<std::int32_t> folge = sweepfolge(p);
        std::vector<std::int32_t> ecken;
        if (folge.size() >= 3) {
            tflipnetz netz(p);
            if (!netz.aufbauen(folge)) {
                return false;
            }
            const std::vector<std::int32_t> kanten = netz.kantenzahlen();
            if (std::any_of(kanten.begin(), kanten.end(), [](std::int32_t k) { return k > nachbarnjepunkt; })) {
                return false;
            }
            ecken = netz.ecken();
        }
        gemacht = static_cast<std::int32_t>(ecken.size() / 3);
        // The caller's arrays hold nmaxkel triangles.
        if (gemacht > maxdreiecke || gemacht > nmaxkel - newkel) {
            return false;
        }
        for (std::int32_t e = 0; e < gemacht; ++e) {
            const std::int32_t z = newkel + e + 1;
            const auto t = static_cast<std::size_t>(3 * e);
            pinz[3 * z - 2] = ecken[t];
            pinz[3 * z - 1] = ecken[t + 1];
            pinz[3 * z] = ecken[t + 2];
            boa_[z] = 1;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    newkel += gemacht;
    aktlinien = 0;
    kel = newkel;
    kkn = newkkn;
    inzdreid = pinz;
    x_ = px_;
    y_ = py_;
    boa = boa_;
    return true;
}
