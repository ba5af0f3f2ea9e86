// Triangulation of scattered points. Random sets are compared with scipy's
// Delaunay by tools/autonetzvergleich.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "results/iso.h"
#include "tests/results/ergebnis_hilfe.h"

namespace autonetz_test {

namespace {

using rpunkte = std::vector<std::pair<double, double>>;

struct rnetz {
    bool ok = false;
    std::int32_t kel = 0;
    std::vector<std::array<std::int32_t, 3>> dreiecke;
    std::vector<std::int32_t> inz, boa;
};

// Runs autonetz with room for platz triangles after vorher existing ones;
// the arrays carry a mark behind the room.
rnetz vernetzen(tiso& iso, const rpunkte& punkte, std::int32_t platz, std::int32_t vorher = 0) {
    std::vector<double> x{0}, y{0};
    for (const auto& [px, py] : punkte) {
        x.push_back(px);
        y.push_back(py);
    }
    rnetz n;
    n.inz.assign(3 * static_cast<std::size_t>(platz) + 4, -7);
    n.boa.assign(static_cast<std::size_t>(platz) + 2, -7);
    n.kel = vorher;
    n.ok = iso.autonetz(n.kel, static_cast<std::int32_t>(punkte.size()), platz, n.inz.data(), x.data(), y.data(),
                        n.boa.data());
    for (std::int32_t e = vorher + 1; e <= n.kel; ++e) {
        const auto i = static_cast<std::size_t>(3 * e);
        n.dreiecke.push_back({n.inz[i - 2], n.inz[i - 1], n.inz[i]});
    }
    return n;
}

double flaeche2(const rpunkte& p, const std::array<std::int32_t, 3>& d) {
    const auto& a = p[static_cast<std::size_t>(d[0] - 1)];
    const auto& b = p[static_cast<std::size_t>(d[1] - 1)];
    const auto& c = p[static_cast<std::size_t>(d[2] - 1)];
    return (b.first - a.first) * (c.second - a.second) - (c.first - a.first) * (b.second - a.second);
}

// Every triangle counter-clockwise and together exactly the given area
// (twice): no overlap, no gap.
void netzpruefen(const rpunkte& p, const rnetz& n, double flaeche) {
    double summe = 0;
    for (const auto& d : n.dreiecke) {
        EXPECT_GT(flaeche2(p, d), 0) << d[0] << " " << d[1] << " " << d[2];
        summe += flaeche2(p, d);
    }
    EXPECT_NEAR(summe / 2, flaeche, 1e-9 * flaeche);
}

rpunkte faecher(int randpunkte) {
    rpunkte p{{0, 0}};
    for (int k = 0; k < randpunkte; ++k) {
        const double w = 2 * std::numbers::pi * k / randpunkte;
        p.emplace_back(100 * std::cos(w), 100 * std::sin(w));
    }
    return p;
}

using autonetztest = ergebnistest;

TEST_F(autonetztest, kleinefaelle) {
    struct rfall {
        const char* name;
        rpunkte punkte;
        bool ok;
        std::int32_t kel;
        double flaeche;
    };
    const rfall faelle[] = {
        {"three points counter-clockwise", {{0, 0}, {4, 0}, {0, 3}}, true, 1, 6},
        {"three points clockwise", {{0, 0}, {0, 3}, {4, 0}}, true, 1, 6},
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, 2, 100},
        {"square, other order", {{10, 10}, {0, 0}, {0, 10}, {10, 0}}, true, 2, 100},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}, {5, 5}}, true, 0, 0},
        {"two identical points", {{0, 0}, {0, 0}, {1, 1}}, true, 0, 0},
        // The net covers the hull; the caller drops what lies outside.
        {"concave outline", {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}, true, 4, 100},
        {"3 x 3 grid", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, true, 8, 4},
        {"two points", {{0, 0}, {1, 1}}, false, 0, 0},
    };
    tiso iso;
    iso.mitautonetzhinweisen = 6;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const rnetz n = vernetzen(iso, f.punkte, 20);
        EXPECT_EQ(n.ok, f.ok);
        EXPECT_EQ(n.kel, f.kel);
        netzpruefen(f.punkte, n, f.flaeche);
        for (std::int32_t e = 1; e <= n.kel; ++e) {
            EXPECT_EQ(n.boa[static_cast<std::size_t>(e)], 1);
        }
        EXPECT_EQ(n.boa[static_cast<std::size_t>(n.kel) + 1], -7);
        if (n.ok) {
            EXPECT_EQ(iso.kel, n.kel);
            EXPECT_EQ(iso.kkn, static_cast<std::int32_t>(f.punkte.size()));
        }
    }
}

// Four points on a circle: two triangles on one diagonal, never both
// diagonals.
TEST_F(autonetztest, quadratohnegekreuztediagonalen) {
    tiso iso;
    const rpunkte p = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const rnetz n = vernetzen(iso, p, 10);
    ASSERT_TRUE(n.ok);
    ASSERT_EQ(n.kel, 2);
    std::set<std::set<std::int32_t>> ist;
    for (const auto& d : n.dreiecke) {
        ist.insert({d[0], d[1], d[2]});
    }
    const std::set<std::set<std::int32_t>> diagonale13 = {{1, 2, 3}, {1, 3, 4}}, diagonale24 = {{1, 2, 4}, {2, 3, 4}};
    EXPECT_TRUE(ist == diagonale13 || ist == diagonale24);
    netzpruefen(p, n, 1);
}

// Twice the signed area of a, b, c.
double flaeche2(const std::pair<double, double>& a, const std::pair<double, double>& b,
                const std::pair<double, double>& c) {
    return (b.first - a.first) * (c.second - a.second) - (c.first - a.first) * (b.second - a.second);
}

// The convex hull's area and the number of distinct points on its border.
std::pair<double, std::size_t> huelle(rpunkte p) {
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    std::vector<std::pair<double, double>> h;
    for (int gang = 0; gang < 2; ++gang) {
        const std::size_t start = h.size();
        for (const auto& q : p) {
            while (h.size() >= start + 2 && flaeche2(h[h.size() - 2], h.back(), q) <= 0) {
                h.pop_back();
            }
            h.push_back(q);
        }
        h.pop_back();
        std::reverse(p.begin(), p.end());
    }
    double a = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
        const auto& u = h[i];
        const auto& w = h[(i + 1) % h.size()];
        a += u.first * w.second - w.first * u.second;
    }
    // Points on the border: on a hull edge.
    std::size_t rand = 0;
    for (const auto& q : p) {
        for (std::size_t i = 0; i < h.size(); ++i) {
            const auto& u = h[i];
            const auto& w = h[(i + 1) % h.size()];
            const double l = std::hypot(w.first - u.first, w.second - u.second);
            if (std::fabs(flaeche2(u, w, q)) <= 1e-9 * l * l &&
                (q.first - u.first) * (w.first - q.first) + (q.second - u.second) * (w.second - q.second) >= 0) {
                ++rand;
                break;
            }
        }
    }
    return {a / 2, rand};
}

// A sound triangulation of the points: every triangle counter-clockwise, no
// directed edge twice, every edge without a partner on the hull's border,
// the area that of the hull, 2 n - 2 - (points on the border) triangles,
// and no point inside a triangle's circumcircle (beyond rounding).
void triangulationpruefen(const rpunkte& p, const rnetz& n) {
    ASSERT_TRUE(n.ok);
    rpunkte verschieden = p;
    std::sort(verschieden.begin(), verschieden.end());
    verschieden.erase(std::unique(verschieden.begin(), verschieden.end()), verschieden.end());
    const auto [flaeche, rand] = huelle(p);
    EXPECT_EQ(n.kel, static_cast<std::int32_t>(2 * verschieden.size() - 2 - rand));
    netzpruefen(p, n, flaeche);
    const auto punkt = [&p](std::int32_t i) { return p[static_cast<std::size_t>(i - 1)]; };
    std::set<std::pair<std::int32_t, std::int32_t>> kanten;
    for (const auto& d : n.dreiecke) {
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(kanten.insert({d[i], d[(i + 1) % 3]}).second) << d[i] << " " << d[(i + 1) % 3];
        }
    }
    for (const auto& [a, b] : kanten) {
        if (kanten.count({b, a}) == 0) {
            for (const auto& q : p) {
                EXPECT_GE(flaeche2(punkt(a), punkt(b), q), -1e-9 * flaeche) << a << " " << b;
            }
        }
    }
    for (const auto& d : n.dreiecke) {
        const auto a = punkt(d[0]), b = punkt(d[1]), c = punkt(d[2]);
        for (const auto& q : p) {
            const double adx = a.first - q.first, ady = a.second - q.second;
            const double bdx = b.first - q.first, bdy = b.second - q.second;
            const double cdx = c.first - q.first, cdy = c.second - q.second;
            const double det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                               (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                               (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
            EXPECT_LE(det, 1e-9 * flaeche * flaeche) << d[0] << " " << d[1] << " " << d[2];
        }
    }
}

rpunkte ring(int anzahl, double radius, double versatzgrad, double mx = 0, double my = 0) {
    rpunkte p;
    for (int k = 0; k < anzahl; ++k) {
        const double w = (versatzgrad + 360.0 * k / anzahl) * std::numbers::pi / 180;
        p.emplace_back(mx + radius * std::cos(w), my + radius * std::sin(w));
    }
    return p;
}

rpunkte verbinden(std::initializer_list<rpunkte> teile) {
    rpunkte p;
    for (const auto& t : teile) {
        p.insert(p.end(), t.begin(), t.end());
    }
    return p;
}

// Symmetric sets, where many points lie on one circle: one sound net each,
// no overlaps, no holes.
TEST_F(autonetztest, symmetrischepunkte) {
    rpunkte gitter, doppelt;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            gitter.emplace_back(10 * i, 10 * j);
        }
    }
    doppelt = verbinden({gitter, gitter});
    const struct {
        const char* name;
        rpunkte punkte;
    } faelle[] = {
        {"16-point star", verbinden({ring(8, 100, 0), ring(8, 40, 22.5)})},
        {"two aligned rings of 8", verbinden({ring(8, 100, 0), ring(8, 50, 0)})},
        {"two aligned rings and the centre", verbinden({ring(8, 100, 0), ring(8, 50, 0), {{0, 0}}})},
        {"three rings of 12", verbinden({ring(12, 100, 0), ring(12, 60, 15), ring(12, 30, 0)})},
        {"circle of 36", ring(36, 1000, 0, 5e5, 5.6e6)},
        {"5 x 5 grid", gitter},
        {"grid, every point twice", doppelt},
        {"square and centre", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}}},
        {"hexagonal lattice",
         [] {
             rpunkte p;
             for (int j = 0; j < 6; ++j) {
                 for (int i = 0; i < 6; ++i) {
                     p.emplace_back(i + 0.5 * (j % 2), j * std::sqrt(3.0) / 2);
                 }
             }
             return p;
         }()},
    };
    tiso iso;
    iso.mitautonetzhinweisen = 6;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        triangulationpruefen(f.punkte, vernetzen(iso, f.punkte, 400));
    }
}

// Neighbour lists hold 100 processed edges: a centre with 100 neighbours
// is triangulated, one with 101 is refused.
TEST_F(autonetztest, hundertnachbarn) {
    tiso iso;
    iso.mitautonetzhinweisen = 6;
    const rpunkte hundert = faecher(100);
    const rnetz n = vernetzen(iso, hundert, 300);
    EXPECT_TRUE(n.ok);
    EXPECT_EQ(n.kel, 100);
    netzpruefen(hundert, n, 50 * 100 * 100 * std::sin(2 * std::numbers::pi / 100));
    const rnetz m = vernetzen(iso, faecher(101), 300);
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.kel, 0);
}

TEST_F(autonetztest, grenzendesaufrufers) {
    tiso iso;
    iso.mitautonetzhinweisen = 6;
    const rpunkte p = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 4}};
    // Room for two triangles of four: refused, nothing written past the room.
    rnetz n = vernetzen(iso, p, 2);
    EXPECT_FALSE(n.ok);
    EXPECT_EQ(n.kel, 0);
    EXPECT_EQ(n.inz[7], -7);
    EXPECT_EQ(n.boa[3], -7);
    // After existing triangles: appended, the count grows by the new ones.
    n = vernetzen(iso, p, 10, 3);
    EXPECT_TRUE(n.ok);
    EXPECT_EQ(n.kel, 7);
    EXPECT_EQ(n.inz[9], -7);                   // the existing triangles stay
    EXPECT_EQ(n.boa[3], -7);
    netzpruefen(p, n, 100);
    EXPECT_FALSE(vernetzen(iso, {{0, 0}, {1, 0}, {0, std::nan("")}}, 10).ok);
    EXPECT_FALSE(vernetzen(iso, {{0, 0}, {1, 0}, {0, INFINITY}}, 10).ok);
    std::int32_t kel = 0;
    EXPECT_FALSE(iso.autonetz(kel, 3, 10, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(autonetztest, hinweisenurmitschalter5) {
    tiso iso;
    iso.mitautonetzhinweisen = 6;
    EXPECT_TRUE(vernetzen(iso, {{0, 0}, {4, 0}, {0, 3}}, 5).ok);
    EXPECT_TRUE(umgebung.statustexte.empty());
    EXPECT_TRUE(umgebung.meldungen.empty());
    iso.mitautonetzhinweisen = 5;
    EXPECT_TRUE(vernetzen(iso, {{0, 0}, {4, 0}, {0, 3}}, 5).ok);
    ASSERT_EQ(umgebung.statustexte.size(), 2u);
    EXPECT_EQ(umgebung.statustexte[0], "Triangulation");
    EXPECT_EQ(umgebung.statustexte[1], "");
}

// Exact grids of 300 x 300 points, given row by row and column by column:
// every point is a corner, every triangle half a cell (so the net is
// Delaunay), counter-clockwise, and together they cover the grid once.
TEST_F(autonetztest, grossesgitterinbeidenreihenfolgen) {
    constexpr int seite = 300;
    constexpr std::int32_t soll = 2 * (seite - 1) * (seite - 1);
    for (const bool zeilenweise : {true, false}) {
        SCOPED_TRACE(zeilenweise ? "row by row" : "column by column");
        rpunkte p;
        for (int i = 0; i < seite; ++i) {
            for (int j = 0; j < seite; ++j) {
                p.emplace_back(zeilenweise ? j : i, zeilenweise ? i : j);
            }
        }
        tiso iso;
        iso.mitautonetzhinweisen = 6;
        const rnetz n = vernetzen(iso, p, soll);
        ASSERT_TRUE(n.ok);
        ASSERT_EQ(n.kel, soll);
        double summe = 0;
        std::size_t halbezellen = 0;
        std::set<std::pair<std::int32_t, std::int32_t>> kanten;
        bool kantendoppelt = false;
        for (const auto& d : n.dreiecke) {
            const double f = flaeche2(p, d);
            summe += f / 2;
            double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
            for (std::size_t i = 0; i < 3; ++i) {
                const auto& q = p[static_cast<std::size_t>(d[i] - 1)];
                xmin = std::min(xmin, q.first);
                xmax = std::max(xmax, q.first);
                ymin = std::min(ymin, q.second);
                ymax = std::max(ymax, q.second);
                kantendoppelt = !kanten.insert({d[i], d[(i + 1) % 3]}).second || kantendoppelt;
            }
            halbezellen += f == 1 && xmax - xmin == 1 && ymax - ymin == 1 ? 1 : 0;
        }
        EXPECT_EQ(halbezellen, static_cast<std::size_t>(soll));
        EXPECT_FALSE(kantendoppelt);
        EXPECT_EQ(summe, (seite - 1.0) * (seite - 1.0));
    }
}

// The limit is on the triangles made, not on the points: a 336 x 336 exact
// grid (112,896 points, 224,450 triangles) meshes; a 337 x 337 grid would
// make 225,792 and is refused with nothing written, though the caller has
// room for them.
TEST_F(autonetztest, grenzezaehltdreiecke) {
    const struct {
        int seite;
        bool ok;
    } faelle[] = {{336, true}, {337, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.seite);
        rpunkte p;
        for (int i = 0; i < f.seite; ++i) {
            for (int j = 0; j < f.seite; ++j) {
                p.emplace_back(j, i);
            }
        }
        const std::int32_t dreiecke = 2 * (f.seite - 1) * (f.seite - 1);
        tiso iso;
        iso.mitautonetzhinweisen = 6;
        const rnetz n = vernetzen(iso, p, dreiecke);
        EXPECT_EQ(n.ok, f.ok);
        EXPECT_EQ(n.kel, f.ok ? dreiecke : 0);
        if (!f.ok) {
            EXPECT_EQ(n.boa[1], -7);
            continue;
        }
        // Every triangle counter-clockwise and half a cell.
        EXPECT_EQ(std::count_if(n.dreiecke.begin(), n.dreiecke.end(),
                                [&p](const std::array<std::int32_t, 3>& d) { return flaeche2(p, d) == 1; }),
                  dreiecke);
    }
}

// A seeded random set: a triangulation of the hull with every triangle
// counter-clockwise (scipy's Delaunay gives the same triangles, checked by
// the comparison script).
TEST_F(autonetztest, zufallspunkte) {
    std::uint32_t z = 12345;
    auto zufall = [&z] {
        z = z * 1664525u + 1013904223u;
        return z / 4294967296.0;
    };
    rpunkte p;
    for (int i = 0; i < 400; ++i) {
        p.emplace_back(1000 * zufall(), 1000 * zufall());
    }
    tiso iso;
    const rnetz n = vernetzen(iso, p, 1000);
    ASSERT_TRUE(n.ok);
    // Euler: 2 n - 2 - hull points triangles.
    EXPECT_GT(n.kel, 2 * 400 - 2 - 40);
    EXPECT_LT(n.kel, 2 * 400 - 2);
    double summe = 0;
    for (const auto& d : n.dreiecke) {
        EXPECT_GT(flaeche2(p, d), 0);
        summe += flaeche2(p, d) / 2;
    }
    EXPECT_GT(summe, 0.9 * 1000 * 1000);
    EXPECT_LT(summe, 1000 * 1000);
    triangulationpruefen(p, n);
}

}  // namespace

}  // namespace autonetz_test
