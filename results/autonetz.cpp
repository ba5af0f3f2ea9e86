// Triangulation of scattered points: a sweep in the order of x (then y)
// joins each point to the hull edges it sees, and every edge whose opposite
// corner lies inside the circumcircle of the triangle on its other side is
// flipped until none is left, which gives the Delaunay triangulation. The
// orientation test is exact, so no triangle is flat or turned; a flip needs
// the circle test to be positive beyond its rounding bound, so every flip is
// a true improvement (the flipping ends) and points on one circle keep the
// triangles they have: the net never overlaps and always covers the hull.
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
    const auto glied = [&s](double u, double v, bool minus) {
        double p = 0, f = 0;
        produkt(u, v, p, f);
        s.dazu(minus ? -p : p);
        s.dazu(minus ? -f : f);
    };
    glied(a.x, b.y, false);
    glied(a.x, c.y, true);
    glied(a.y, b.x, true);
    glied(a.y, c.x, false);
    glied(b.x, c.y, false);
    glied(b.y, c.x, true);
    return s.vorzeichen();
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
        : p_(p), naechster_(p.size(), kein), voriger_(p.size(), kein), hullkante_(p.size(), kein) {}

    // The sorted, distinct points of the run; false when a limit is met.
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

    const std::vector<rpunkt>& p_;
    std::vector<std::int32_t> ecken_, gegen_;
    std::vector<std::int32_t> naechster_, voriger_, hullkante_;  // the hull, counter-clockwise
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

bool tflipnetz::aufbauen(const std::vector<std::int32_t>& folge) {
    const std::size_t m = folge.size();
    kippgrenze_ = 100 * static_cast<std::int64_t>(m) + 1000000;
    // The first point off the line through the first two; before it all
    // lie on that line, in order along it.
    std::size_t k = 2;
    while (k < m && orientierung(punkt(folge[0]), punkt(folge[1]), punkt(folge[k])) == 0) {
        ++k;
    }
    if (k >= m) {
        return true;  // all on one line: no triangle
    }
    // A triangulation of m points has fewer than 2 m triangles.
    if (m > static_cast<std::size_t>(maxdreiecke) / 2 + 2) {
        return false;
    }
    ecken_.reserve(6 * m);
    gegen_.reserve(6 * m);
    std::int32_t q = folge[k];
    // The fan from q over the points on the line; the hull runs round it
    // counter-clockwise.
    const bool links = orientierung(punkt(folge[0]), punkt(folge[1]), punkt(q)) > 0;
    std::int32_t erste = kein, letzte = kein;
    for (std::size_t i = 0; i + 1 < k; ++i) {
        const std::int32_t u = folge[i], w = folge[i + 1];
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
    const std::int32_t ende = folge[k - 1];
    if (links) {
        for (std::size_t i = 0; i + 1 < k; ++i) {
            ring(folge[i], folge[i + 1]);
        }
        ring(ende, q);
        ring(q, folge[0]);
        hullkante_[static_cast<std::size_t>(ende)] = letzte + 1;
        hullkante_[static_cast<std::size_t>(q)] = erste + 2;
    } else {
        for (std::size_t i = k - 1; i > 0; --i) {
            ring(folge[i], folge[i - 1]);
        }
        ring(folge[0], q);
        ring(q, ende);
        hullkante_[static_cast<std::size_t>(folge[0])] = erste + 1;
        hullkante_[static_cast<std::size_t>(q)] = letzte + 2;
    }
    if (!legalisieren()) {
        return false;
    }
    // The sweep: each point lies outside the hull so far (it is the
    // greatest yet), and the point before it is a hull corner next to an
    // edge it sees.
    std::size_t hullgroesse = k + 1;
    for (std::size_t j = k + 1; j < m; ++j) {
        const std::int32_t vorher = q;
        q = folge[j];
        const auto sieht = [&](std::int32_t v) {
            return orientierung(punkt(v), punkt(naechster_[static_cast<std::size_t>(v)]), punkt(q)) < 0;
        };
        std::int32_t s = vorher;
        if (!sieht(s)) {
            s = voriger_[static_cast<std::size_t>(vorher)];
            for (std::size_t n = 0; n < hullgroesse && !sieht(s); ++n) {
                s = naechster_[static_cast<std::size_t>(s)];
            }
            if (!sieht(s)) {
                return false;
            }
        }
        for (std::size_t n = 0; n < hullgroesse && sieht(voriger_[static_cast<std::size_t>(s)]); ++n) {
            s = voriger_[static_cast<std::size_t>(s)];
        }
        // A triangle (w, v, q) on every edge v->w that q sees.
        std::int32_t v = s, vorige = kein, erstes = kein;
        std::size_t entfernt = 0;
        do {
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
        std::vector<std::int32_t> folge(n);
        std::iota(folge.begin(), folge.end(), 1);
        std::stable_sort(folge.begin(), folge.end(), [&p](std::int32_t a, std::int32_t b) {
            const rpunkt& u = p[static_cast<std::size_t>(a)];
            const rpunkt& w = p[static_cast<std::size_t>(b)];
            return u.x < w.x || (u.x == w.x && u.y < w.y);
        });
        // A point in the place of another adds nothing.
        folge.erase(std::unique(folge.begin(), folge.end(),
                                [&p](std::int32_t a, std::int32_t b) {
                                    return p[static_cast<std::size_t>(a)].x == p[static_cast<std::size_t>(b)].x &&
                                           p[static_cast<std::size_t>(a)].y == p[static_cast<std::size_t>(b)].y;
                                }),
                    folge.end());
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
