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

// Four points on a circle: the tie rule and the overlap test keep the
// two diagonals from crossing.
TEST_F(autonetztest, quadratohnegekreuztediagonalen) {
    tiso iso;
    const rpunkte p = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const rnetz n = vernetzen(iso, p, 10);
    ASSERT_TRUE(n.ok);
    ASSERT_EQ(n.kel, 2);
    std::set<std::set<std::int32_t>> soll = {{3, 4, 1}, {3, 1, 2}};
    std::set<std::set<std::int32_t>> ist;
    for (const auto& d : n.dreiecke) {
        ist.insert({d[0], d[1], d[2]});
    }
    EXPECT_EQ(ist, soll);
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
}

}  // namespace

}  // namespace autonetz_test
