// Triangulation of scattered points by an advancing front: each open edge
// takes the point that sees it under the largest angle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "results/ergebnisdaten.h"
#include "results/iso.h"

namespace {

constexpr std::int32_t maxdreiecke = 225000;
constexpr std::int32_t maxoffenekanten = 225000;
constexpr std::size_t nachbarnjepunkt = 100;   // processed edges per point
constexpr double linkstoleranz = 1e-4;         // twice the smallest triangle area

struct rpunkt {
    double x = 0, y = 0;
};

// Twice the signed area of A, B, P: positive when P lies left of A->B.
double links(const rpunkt& a, const rpunkt& b, const rpunkt& p) {
    return (b.y - a.y) * (b.x + a.x) + (p.y - b.y) * (p.x + b.x) + (a.y - p.y) * (a.x + p.x);
}

// Twice the cosine of the angle at P over A-B.
double winkelwert(const rpunkt& a, const rpunkt& b, const rpunkt& p) {
    const double pa = (p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y);
    const double pb = (p.x - b.x) * (p.x - b.x) + (p.y - b.y) * (p.y - b.y);
    const double ab = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    return (pa + pb - ab) / std::sqrt(pa * pb);
}

// The sine of the angle at A between A->P and A->B; 0 when degenerate.
double seitensinus(const rpunkt& a, const rpunkt& b, const rpunkt& p) {
    const double lp = std::hypot(p.x - a.x, p.y - a.y), lb = std::hypot(b.x - a.x, b.y - a.y);
    if (lp == 0 || lb == 0) {
        return 0;
    }
    const double c = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (lp * lb);
    if (std::fabs(c) >= 1) {
        return 0;
    }
    return std::sqrt(1 - c * c);
}

// The points in square cells, so that the searches below look only near an
// edge and give what a scan over all points gives.
class tgitter {
public:
    tgitter(const std::vector<rpunkt>& p, std::int32_t n) {
        double xmin = p[1].x, xmax = xmin, ymin = p[1].y, ymax = ymin;
        for (std::int32_t i = 2; i <= n; ++i) {
            xmin = std::min(xmin, p[static_cast<std::size_t>(i)].x);
            xmax = std::max(xmax, p[static_cast<std::size_t>(i)].x);
            ymin = std::min(ymin, p[static_cast<std::size_t>(i)].y);
            ymax = std::max(ymax, p[static_cast<std::size_t>(i)].y);
        }
        x0_ = xmin;
        y0_ = ymin;
        const double ausdehnung = std::max(xmax - xmin, ymax - ymin);
        // About two points per cell over the box.
        const double flaeche = std::max((xmax - xmin) * (ymax - ymin), ausdehnung * ausdehnung / n);
        zelle_ = std::sqrt(2 * flaeche / n);
        if (zelle_ > 0 && std::isfinite(zelle_)) {
            spalten_ = std::clamp(static_cast<std::int32_t>(std::min((xmax - xmin) / zelle_, 4096.0)) + 1, 1, 4096);
            zeilen_ = std::clamp(static_cast<std::int32_t>(std::min((ymax - ymin) / zelle_, 4096.0)) + 1, 1, 4096);
            zelle_ = std::max({zelle_, (xmax - xmin) / spalten_ * (1 + 1e-12), (ymax - ymin) / zeilen_ * (1 + 1e-12)});
        }
        if (!(zelle_ > 0) || !std::isfinite(zelle_)) {
            // All points in one place, or a range beyond the numbers: one
            // cell, searched whole.
            zelle_ = 1;
            spalten_ = zeilen_ = 1;
            einezelle_ = true;
        }
        anfang_.assign(static_cast<std::size_t>(spalten_) * static_cast<std::size_t>(zeilen_) + 1, 0);
        std::vector<std::int32_t> zelle(static_cast<std::size_t>(n) + 1, 0);
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto& q = p[static_cast<std::size_t>(i)];
            zelle[static_cast<std::size_t>(i)] = index(spalte(q.x), zeile(q.y));
            ++anfang_[static_cast<std::size_t>(zelle[static_cast<std::size_t>(i)]) + 1];
        }
        for (std::size_t k = 1; k < anfang_.size(); ++k) {
            anfang_[k] += anfang_[k - 1];
        }
        inhalt_.resize(static_cast<std::size_t>(n));
        std::vector<std::int32_t> fuell(anfang_.begin(), anfang_.end() - 1);
        for (std::int32_t i = 1; i <= n; ++i) {
            inhalt_[static_cast<std::size_t>(fuell[static_cast<std::size_t>(zelle[static_cast<std::size_t>(i)])]++)] = i;
        }
    }

    std::int32_t spalte(double wert) const { return stelle((wert - x0_) / zelle_, spalten_); }
    std::int32_t zeile(double wert) const { return stelle((wert - y0_) / zelle_, zeilen_); }
    static std::int32_t stelle(double q, std::int32_t anzahl) {
        if (!(q >= 0)) {
            return 0;
        }
        return q >= anzahl ? anzahl - 1 : static_cast<std::int32_t>(q);
    }
    std::int32_t index(std::int32_t s, std::int32_t z) const { return z * spalten_ + s; }

    // The points of cell (s, z).
    template <class F>
    void zelleablaufen(std::int32_t s, std::int32_t z, F f) const {
        const auto k = static_cast<std::size_t>(index(s, z));
        for (auto j = anfang_[k]; j < anfang_[k + 1]; ++j) {
            f(inhalt_[static_cast<std::size_t>(j)]);
        }
    }

    double zelle_ = 1, x0_ = 0, y0_ = 0;
    std::int32_t spalten_ = 1, zeilen_ = 1;
    bool einezelle_ = false;                   // one cell that need not cover the points

private:
    std::vector<std::int32_t> anfang_, inhalt_;
};

struct rdritter {
    std::int32_t punkt = 0;                    // 0: no point left of the edge
    bool gleichstand = false;                  // another point sees the edge under the same angle
};

// Among the points P with links(A, B, P) > 1e-4 the one with the smallest
// angle value; among equal values the smallest side sine at A, then the
// highest number (as a scan over the points in order keeps it). The cells
// are searched in rings round the edge's middle; a ring ends the search
// once no point in it can see the edge under a larger angle.
rdritter dritterpunkt(const tgitter& g, const std::vector<rpunkt>& p, std::int32_t ia, std::int32_t ib) {
    const rpunkt& a = p[static_cast<std::size_t>(ia)];
    const rpunkt& b = p[static_cast<std::size_t>(ib)];
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double lab = std::hypot(b.x - a.x, b.y - a.y);
    const double h = lab / 2;
    const double nx = -(b.y - a.y) / lab, ny = (b.x - a.x) / lab;   // unit normal to the left

    rdritter r;
    double bestwert = 0, bestsinus = 0, bests = std::numeric_limits<double>::infinity();
    auto pruefen = [&](std::int32_t i) {
        if (i == ia || i == ib) {
            return;
        }
        const rpunkt& q = p[static_cast<std::size_t>(i)];
        if (!(links(a, b, q) > linkstoleranz)) {
            return;
        }
        const double w = winkelwert(a, b, q);
        const double sn = seitensinus(a, b, q);
        bool nehmen = false;
        if (r.punkt == 0 || w < bestwert) {
            nehmen = true;
            r.gleichstand = false;
        } else if (w == bestwert) {
            r.gleichstand = true;
            nehmen = sn < bestsinus || (sn == bestsinus && i > r.punkt);
        }
        if (!nehmen) {
            return;
        }
        r.punkt = i;
        bestwert = w;
        bestsinus = sn;
        // Where the circle through A, B and the point has its centre, along
        // the normal: a smaller value is a larger angle.
        const double qx = q.x - mx, qy = q.y - my;
        const double hoehe = qx * nx + qy * ny;
        bests = hoehe > 0 ? (qx * qx + qy * qy - h * h) / (2 * hoehe) : std::numeric_limits<double>::infinity();
    };

    const std::int32_t s0 = g.spalte(mx), z0 = g.zeile(my);
    const std::int32_t rmax = std::max({s0, g.spalten_ - 1 - s0, z0, g.zeilen_ - 1 - z0});
    const double c = g.zelle_;
    for (std::int32_t ring = 0; ring <= rmax; ++ring) {
        if (r.punkt != 0 && ring >= 1) {
            // Every point in this ring or beyond lies at least rho from the
            // middle; its circle centre lies at least (rho² - h²) / (2 rho)
            // along the normal.
            const double rho = (ring - 1) * c;
            if (rho > h && (rho * rho - h * h) / (2 * rho) > bests + 1e-9 * (std::fabs(bests) + h + c)) {
                break;
            }
        }
        auto zelle = [&](std::int32_t s, std::int32_t z) {
            if (s < 0 || z < 0 || s >= g.spalten_ || z >= g.zeilen_) {
                return;
            }
            if (g.einezelle_) {
                g.zelleablaufen(s, z, pruefen);
                return;
            }
            // A cell wholly right of the edge holds no candidate.
            const double x1 = g.x0_ + s * c - a.x, y1 = g.y0_ + z * c - a.y;
            const double ex = b.x - a.x, ey = b.y - a.y;
            const double k1 = ex * y1 - ey * x1, k2 = ex * y1 - ey * (x1 + c);
            const double k3 = ex * (y1 + c) - ey * x1, k4 = ex * (y1 + c) - ey * (x1 + c);
            if (std::max({k1, k2, k3, k4}) < -1e-9 * lab * c) {
                return;
            }
            g.zelleablaufen(s, z, pruefen);
        };
        if (ring == 0) {
            zelle(s0, z0);
            continue;
        }
        for (std::int32_t s = s0 - ring; s <= s0 + ring; ++s) {
            zelle(s, z0 - ring);
            zelle(s, z0 + ring);
        }
        for (std::int32_t z = z0 - ring + 1; z <= z0 + ring - 1; ++z) {
            zelle(s0 - ring, z);
            zelle(s0 + ring, z);
        }
    }
    return r;
}

// The closest pair i < j; at equal distances the last pair in the order
// (1, 2), (1, 3), ..., (2, 3), ... A sweep over the points sorted by x.
std::pair<std::int32_t, std::int32_t> naechstespaar(const std::vector<rpunkt>& p, std::int32_t n) {
    std::vector<std::int32_t> folge(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        folge[static_cast<std::size_t>(i)] = i + 1;
    }
    std::sort(folge.begin(), folge.end(), [&p](std::int32_t a, std::int32_t b) {
        return p[static_cast<std::size_t>(a)].x < p[static_cast<std::size_t>(b)].x;
    });
    double best = std::numeric_limits<double>::infinity();
    std::pair<std::int32_t, std::int32_t> paar{0, 0};
    for (std::size_t k = 0; k < folge.size(); ++k) {
        const rpunkt& a = p[static_cast<std::size_t>(folge[k])];
        for (std::size_t m = k + 1; m < folge.size(); ++m) {
            const rpunkt& b = p[static_cast<std::size_t>(folge[m])];
            const double dx = b.x - a.x;
            if (dx * dx > best) {
                break;
            }
            const double dy = b.y - a.y;
            const double d = dx * dx + dy * dy;
            const std::pair<std::int32_t, std::int32_t> neu{std::min(folge[k], folge[m]), std::max(folge[k], folge[m])};
            if (d < best || (d == best && neu > paar)) {
                best = d;
                paar = neu;
            }
        }
    }
    return paar;
}

// In triangle a, b, c (counter-clockwise) or on its border.
bool imdreieck(const rpunkt& a, const rpunkt& b, const rpunkt& c, const rpunkt& q) {
    return links(a, b, q) >= 0 && links(b, c, q) >= 0 && links(c, a, q) >= 0;
}

// Hourglass (and, with messages, the status text) while the run lasts.
class tarbeitsanzeige {
public:
    explicit tarbeitsanzeige(bool hinweise) : hinweise_(hinweise) {
        ergebnisumgebung->mauszeiger(1);
        if (hinweise_) {
            ergebnisumgebung->statustext(1, "Triangulation");
        }
    }
    ~tarbeitsanzeige() {
        if (hinweise_) {
            ergebnisumgebung->statustext(1, "");
        }
        ergebnisumgebung->mauszeiger(0);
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
    for (std::int32_t i = 1; i <= newkkn; ++i) {
        if (!std::isfinite(px_[i]) || !std::isfinite(py_[i])) {
            return false;
        }
    }
    const tarbeitsanzeige anzeige(mitautonetzhinweisen == schalterja);
    try {
        const auto n = static_cast<std::size_t>(newkkn);
        std::vector<rpunkt> p(n + 1);
        for (std::size_t i = 1; i <= n; ++i) {
            p[i] = {px_[i], py_[i]};
        }
        // ll: the points each point has a processed edge with.
        std::vector<std::int32_t> ll(n * nachbarnjepunkt + nachbarnjepunkt, 0);
        std::vector<std::uint8_t> llanz(n + 1, 0);
        auto inliste = [&](std::int32_t a, std::int32_t b) {
            const auto* l = &ll[static_cast<std::size_t>(a) * nachbarnjepunkt];
            return std::find(l, l + llanz[static_cast<std::size_t>(a)], b) != l + llanz[static_cast<std::size_t>(a)];
        };
        auto eintragen = [&](std::int32_t a, std::int32_t b) {
            auto& k = llanz[static_cast<std::size_t>(a)];
            if (k >= nachbarnjepunkt) {
                return false;
            }
            ll[static_cast<std::size_t>(a) * nachbarnjepunkt + k] = b;
            ++k;
            return true;
        };

        const auto [c, b] = naechstespaar(p, newkkn);
        if (c == 0) {
            return false;
        }
        const tgitter gitter(p, newkkn);
        std::deque<std::pair<std::int32_t, std::int32_t>> front;
        std::vector<std::int32_t> dreiecke;    // three points per triangle of this run
        bool umgekehrt = false;
        front.emplace_back(c, b);
        bool ersteskante = true;
        while (!front.empty()) {
            const auto [ka, kb] = front.front();
            front.pop_front();
            const bool erste = ersteskante;
            ersteskante = false;
            if (inliste(ka, kb)) {
                continue;
            }
            if (!erste && (!eintragen(ka, kb) || !eintragen(kb, ka))) {
                return false;
            }
            const rdritter dr = dritterpunkt(gitter, p, ka, kb);
            if (dr.punkt == 0) {
                if (erste && dreiecke.empty() && !umgekehrt) {
                    // All points lie right of the first edge: start again
                    // from its other side.
                    std::fill(llanz.begin(), llanz.end(), 0);
                    umgekehrt = true;
                    ersteskante = true;
                    front.clear();
                    front.emplace_back(kb, ka);
                }
                continue;
            }
            const std::int32_t kp = dr.punkt;
            const rpunkt& pa = p[static_cast<std::size_t>(ka)];
            const rpunkt& pb = p[static_cast<std::size_t>(kb)];
            const rpunkt& pp = p[static_cast<std::size_t>(kp)];
            if (dr.gleichstand) {
                // Points on one circle: the triangle must not overlap one made before.
                const rpunkt s{(pa.x + pb.x + pp.x) * eindrittel, (pa.y + pb.y + pp.y) * eindrittel};
                auto nah = [&s](const rpunkt& e) { return rpunkt{e.x + 0.001 * (s.x - e.x), e.y + 0.001 * (s.y - e.y)}; };
                const rpunkt proben[4] = {s, nah(pa), nah(pb), nah(pp)};
                bool ueberlappt = false;
                for (std::size_t t = 0; t < dreiecke.size() && !ueberlappt; t += 3) {
                    const rpunkt& d1 = p[static_cast<std::size_t>(dreiecke[t])];
                    const rpunkt& d2 = p[static_cast<std::size_t>(dreiecke[t + 1])];
                    const rpunkt& d3 = p[static_cast<std::size_t>(dreiecke[t + 2])];
                    for (const auto& q : proben) {
                        if (imdreieck(d1, d2, d3, q)) {
                            ueberlappt = true;
                            break;
                        }
                    }
                }
                if (ueberlappt) {
                    continue;
                }
            }
            if (inliste(ka, kp) || inliste(kb, kp)) {
                continue;
            }
            const auto gemacht = static_cast<std::int32_t>(dreiecke.size() / 3);
            // The caller's arrays hold nmaxkel triangles.
            if (gemacht >= maxdreiecke || newkel + gemacht >= nmaxkel) {
                return false;
            }
            const std::int32_t e = newkel + gemacht + 1;
            pinz[3 * e - 2] = ka;
            pinz[3 * e - 1] = kb;
            pinz[3 * e] = kp;
            boa_[e] = 1;
            dreiecke.insert(dreiecke.end(), {ka, kb, kp});
            if (gemacht == 0) {
                front.emplace_back(kb, ka);
            }
            front.emplace_front(kp, kb);
            front.emplace_front(ka, kp);
            if (front.size() > static_cast<std::size_t>(maxoffenekanten)) {
                return false;
            }
        }
        newkel += static_cast<std::int32_t>(dreiecke.size() / 3);
    } catch (const std::bad_alloc&) {
        return false;
    }
    aktlinien = 0;
    kel = newkel;
    kkn = newkkn;
    inzdreid = pinz;
    x_ = px_;
    y_ = py_;
    boa = boa_;
    return true;
}
