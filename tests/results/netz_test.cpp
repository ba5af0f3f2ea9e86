/*
 * Checks the edge flags, the drawn lines and the soil colours of tnetz on small generated meshes.
 * A test lets netz fill ergebnisdaten, alters nodes or soils there, and passes the same arrays on
 * through kx, ky, inz and boden. Drawing tests call pixelblatt first and then read the lines back
 * from flaeche. Flags are compared with a slow pairwise reference, drawings by counting lines.
 * Because polyplot keeps its flags between calls, changed soils only show after setzeflagsbrfalse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "base/stift.h"
#include "results/netz.h"
#include "tests/results/plan_hilfe.h"

namespace netz_test {

namespace {

using netztest = tplantest;

// The pairwise comparison of every triangle with every later one, as the
// edge flags are defined; the indexed search must give the same flags.
std::array<std::vector<std::int16_t>, 5> referenzflags(std::int32_t kel, const std::int32_t* inz,
                                                       const std::int32_t* boa) {
    // Entries 1 to 3 hold the edge flags, 1 for an edge to draw and 0 for a matched one; entry 4
    // counts matches. Entry 0 stays empty because edges and triangles count from 1.
    std::array<std::vector<std::int16_t>, 5> s;
    for (int k = 1; k <= 4; ++k) {
        s[static_cast<std::size_t>(k)].assign(static_cast<std::size_t>(kel) + 1, 0);
    }
    for (std::int32_t e = 1; e <= kel; ++e) {
        for (int k = 1; k <= 4; ++k) {
            s[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)] = 1;
        }
    }
    // Node k (1 to 3) of triangle e; triangle 2 uses inz[4] to inz[6].
    auto kn = [&](std::int32_t e, int k) { return inz[3 * e - 3 + k]; };
    for (std::int32_t i = 1; i <= kel; ++i) {
        // The counter starts at 1, so 4 means three matches. It can pass 4, since a later triangle
        // j is still counted when already full, hence >= here.
        if (s[4][static_cast<std::size_t>(i)] >= 4) {
            continue;
        }
        // The first node is repeated at the end so that edge k runs from a[k] to a[k + 1] for k =
        // 3 too.
        const std::int32_t a[5] = {0, kn(i, 1), kn(i, 2), kn(i, 3), kn(i, 1)};
        for (std::int32_t j = i + 1; j <= kel && s[4][static_cast<std::size_t>(i)] < 4; ++j) {
            if (boa[j] != boa[i]) {
                continue;
            }
            const std::int32_t b[5] = {0, kn(j, 1), kn(j, 2), kn(j, 3), kn(j, 1)};
            bool gefunden = false;
            for (int k = 1; k <= 3 && !gefunden; ++k) {
                for (int m = 2; m <= 4 && !gefunden; ++m) {
                    // Edges match only when run in opposite directions, as neighbours of equal
                    // orientation do. With nodes 1, 2, 3 and 3, 2, 4, edge 2 of the first (2 to 3)
                    // meets edge 1 of the second (3 to 2) at k = 2, m = 2.
                    if (a[k] == b[m] && a[k + 1] == b[m - 1]) {
                        s[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = 0;
                        s[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(j)] = 0;
                        ++s[4][static_cast<std::size_t>(i)];
                        ++s[4][static_cast<std::size_t>(j)];
                        gefunden = true;
                    }
                }
            }
        }
    }
    return s;
}

TEST_F(netztest, kantenflagswiepaarweiservergleich) {
    // Several soils, one triangle turned round, and a duplicated triangle
    // (three triangles on one edge): the flags equal the pairwise definition.
    netz(12, 9, 1200, 900, 4, [](double, double) { return 0.0; });
    auto& d = ergebnisdaten;
    // Swaps nodes 2 and 3 of triangle 40, which reverses all its edges.
    std::swap(d.elementknoten[3 * 40 - 1], d.elementknoten[3 * 40]);
    d.kel += 1;
    // The copy of triangle 7 has the same orientation, so it matches the neighbours of 7 but not 7
    // itself.
    for (int j = 0; j < 3; ++j) {
        d.elementknoten[static_cast<std::size_t>(3 * d.kel - 2 + j)] = d.elementknoten[static_cast<std::size_t>(3 * 7 - 2 + j)];
    }
    d.elementboden[static_cast<std::size_t>(d.kel)] = d.elementboden[7];
    // Scattering soil 3 over every fifth triangle adds soil borders inside the mesh.
    for (std::int32_t e = 1; e <= d.kel; e += 5) {
        d.elementboden[static_cast<std::size_t>(e)] = 3;
    }
    tnetz n;
    n.polycheckmituebergabe(d.kel, kx(), ky(), inz(), boden());
    const auto r = referenzflags(d.kel, inz(), boden());
    for (int k = 1; k <= 4; ++k) {
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            ASSERT_EQ(n.strich[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)],
                      r[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)])
                << "edge " << k << " of " << e;
        }
    }
}

// Lines as unordered pixel pairs with their count.
std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, int> kanten(const std::vector<rprimitiv>& linien) {
    std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, int> m;
    for (const auto& l : linien) {
        auto a = std::pair{l.a, l.b}, b = std::pair{l.c, l.d};
        // Ordering the end points lets the same edge drawn from either side fall on one key.
        if (b < a) {
            std::swap(a, b);
        }
        ++m[{a, b}];
    }
    return m;
}

TEST_F(netztest, umrissundbodengrenzen) {
    struct rfall {
        int boeden;
        bool drehen;
        std::size_t linien;
    };
    // 4 x 3 cells: outline 14 edges; two soils split at x = 2 add 3 inner
    // edges drawn twice; a turned triangle adds its two inner edges twice
    // (by itself and by its neighbours).
    constexpr rfall faelle[] = {{1, false, 14}, {2, false, 14 + 2 * 3}, {1, true, 14 + 4}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.boeden * 10 + f.drehen);
        netz(4, 3, 4000, 3000, f.boeden, [](double, double) { return 0.0; });
        auto& d = ergebnisdaten;
        if (f.drehen) {
            std::swap(d.elementknoten[3 * 10 - 1], d.elementknoten[3 * 10]);   // inner triangle 10
        }
        pixelblatt();
        tnetz n;
        n.polyplot(d.kel, kx(), ky(), inz(), boden());
        EXPECT_EQ(flaeche.linien().size(), f.linien);
        int doppelt = 0;
        for (const auto& [kante, anzahl] : kanten(flaeche.linien())) {
            doppelt += anzahl == 2;
        }
        // Lines beyond the 14 of the outline come in pairs: 20 lines give 3 doubled edges, 18 give
        // 2.
        EXPECT_EQ(doppelt, static_cast<int>(f.linien - 14) / 2);
    }
}

TEST_F(netztest, alteflagsbisflagszuruecksetzen) {
    netz(4, 3, 4000, 3000, 1, [](double, double) { return 0.0; });
    auto& d = ergebnisdaten;
    pixelblatt();
    tnetz n;
    n.polyplot(d.kel, kx(), ky(), inz(), boden());
    const auto vorher = flaeche.linien().size();
    // Other soils without resetting: the old flags are drawn.
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        // A soil of its own for each triangle rules out any match, so fresh flags must give all 3
        // * kel edges.
        d.elementboden[static_cast<std::size_t>(e)] = e;
    }
    // Emptied before each redraw so that the count covers one drawing only.
    flaeche.liste.clear();
    n.polyplot(d.kel, kx(), ky(), inz(), boden());
    EXPECT_EQ(flaeche.linien().size(), vorher);
    n.setzeflagsbrfalse();
    flaeche.liste.clear();
    n.polyplot(d.kel, kx(), ky(), inz(), boden());
    EXPECT_EQ(flaeche.linien().size(), static_cast<std::size_t>(3 * d.kel));
    // No triangles: nothing drawn, the flags valid.
    n.setzeflagsbrfalse();
    flaeche.liste.clear();
    n.polyplot(0, kx(), ky(), inz(), boden());
    EXPECT_TRUE(flaeche.linien().empty());
    EXPECT_TRUE(n.flag_sbr);
}

TEST_F(netztest, bodenfarbeundnetzabbruch) {
    netz(2, 1, 2000, 1000, 1, [](double, double) { return 0.0; });
    auto& d = ergebnisdaten;
    // Soil numbers count from 1 and the table from 0, so soil 5 reads entry 4; 0 and 101 are
    // expected to give white.
    stiftzustand.farbtabelle[4] = {10, 20, 30};
    tnetz n;
    n.boa = boden();
    for (auto [s, f] : {std::pair{5, rcolor_ext{10, 20, 30}}, std::pair{0, rcolor_ext{255, 255, 255}},
                        std::pair{101, rcolor_ext{255, 255, 255}}}) {
        d.elementboden[1] = s;
        EXPECT_EQ(n.getbodenfarbe(1), f) << s;
    }
    pixelblatt();
    // One pending right click cancels the first call before any line is drawn. The second call
    // succeeds without a reset here, so the click must have been used up.
    eingabe.rechteklicks = 1;
    EXPECT_FALSE(n.procnetz('n', d.kel, d.kkn, kx(), ky(), inz()));
    EXPECT_TRUE(flaeche.linien().empty());
    EXPECT_TRUE(n.procnetz('n', d.kel, d.kkn, kx(), ky(), inz()));
    EXPECT_EQ(flaeche.linien().size(), static_cast<std::size_t>(3 * d.kel));
}

}  // namespace

}  // namespace netz_test
