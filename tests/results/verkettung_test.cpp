#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "results/verkettung.h"

namespace verkettung_test {

namespace {

struct rerwartet {
    std::vector<double> x, y;
    std::vector<bool> vorn;
};

struct rfall {
    std::string name;
    std::vector<rstueck> stuecke;
    std::vector<rerwartet> ketten;
};

TEST(verkettung, ketten) {
    const std::vector<rfall> faelle = {
        {"offen in Folge",
         {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}},
         {{{0, 1, 2, 3}, {0, 0, 0, 0}, {false, false}}}},
        // The chain starts with the first piece and grows before it too.
        {"offen von der Mitte",
         {{1, 0, 2, 0}, {0, 0, 1, 0}, {2, 0, 3, 0}},
         {{{0, 1, 2, 3}, {0, 0, 0, 0}, {true, false}}}},
        // Pieces running the other way join by their other end, at both ends of the chain.
        {"umgekehrt",
         {{1, 0, 2, 0}, {1, 0, 0, 0}, {3, 0, 2, 0}},
         {{{0, 1, 2, 3}, {0, 0, 0, 0}, {true, false}}}},
        {"ring",
         {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}},
         {{{0, 1, 1, 0, 0}, {0, 0, 1, 1, 0}, {false, false, false}}}},
        {"ring gemischt",
         {{0, 0, 1, 0}, {0, 1, 0, 0}, {1, 1, 0, 1}, {1, 0, 1, 1}},
         {{{1, 0, 0, 1, 1}, {1, 1, 0, 0, 1}, {true, true, false}}}},
        // A lower piece that fits only after a higher one: a second pass takes it.
        {"zweiter durchlauf",
         {{1, 0, 2, 0}, {3, 0, 4, 0}, {2, 0, 3, 0}},
         {{{1, 2, 3, 4}, {0, 0, 0, 0}, {false, false}}}},
        {"zwei ketten",
         {{0, 0, 1, 0}, {5, 5, 6, 5}, {1, 0, 2, 0}, {6, 5, 6, 6}},
         {{{0, 1, 2}, {0, 0, 0}, {false}}, {{5, 6, 6}, {5, 5, 6}, {false}}}},
        // A gap wider than the tolerance (1e-5 of the longest piece) splits the chain.
        {"luecke",
         {{0, 0, 1, 0}, {1.001, 0, 2, 0}},
         {{{0, 1}, {0, 0}, {}}, {{1.001, 2}, {0, 0}, {}}}},
        {"leer", {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto ketten = stueckeverketten(f.stuecke, verkettungstoleranz(f.stuecke));
        ASSERT_EQ(ketten.size(), f.ketten.size());
        for (std::size_t i = 0; i < ketten.size(); ++i) {
            EXPECT_EQ(ketten[i].x, f.ketten[i].x) << i;
            EXPECT_EQ(ketten[i].y, f.ketten[i].y) << i;
            EXPECT_EQ(ketten[i].vorn, f.ketten[i].vorn) << i;
        }
    }
}

// The rule read plainly: the chain grows by the lowest free piece from ab
// on that touches its last or first point, tested piece by piece.
std::vector<rstueckkette> langsamverketten(const std::vector<rstueck>& stuecke, double toleranz) {
    auto gleich = [toleranz](double xa, double ya, double xb, double yb) {
        return koordinategleich(xa, xb, toleranz) && koordinategleich(ya, yb, toleranz);
    };
    std::vector<bool> frei(stuecke.size(), true);
    std::vector<rstueckkette> ketten;
    for (std::size_t start = 0; start < stuecke.size(); ++start) {
        if (!frei[start]) {
            continue;
        }
        frei[start] = false;
        std::vector<double> x = {stuecke[start].x1, stuecke[start].x2}, y = {stuecke[start].y1, stuecke[start].y2};
        rstueckkette k;
        std::size_t ab = 0;
        bool verbunden = false;
        for (;;) {
            std::size_t i = ab;
            int fall = 0;
            for (; i < stuecke.size() && fall == 0; ++i) {
                const rstueck& s = stuecke[i];
                if (!frei[i]) {
                    continue;
                }
                fall = gleich(x.back(), y.back(), s.x1, s.y1)     ? 1
                       : gleich(x.back(), y.back(), s.x2, s.y2)   ? 2
                       : gleich(x.front(), y.front(), s.x2, s.y2) ? 3
                       : gleich(x.front(), y.front(), s.x1, s.y1) ? 4
                                                                  : 0;
            }
            if (fall == 0) {
                if (!verbunden) {
                    break;
                }
                ab = 0;
                verbunden = false;
                continue;
            }
            const rstueck& s = stuecke[--i];
            frei[i] = false;
            k.vorn.push_back(fall >= 3);
            if (fall <= 2) {
                x.push_back(fall == 1 ? s.x2 : s.x1);
                y.push_back(fall == 1 ? s.y2 : s.y1);
            } else {
                x.insert(x.begin(), fall == 3 ? s.x1 : s.x2);
                y.insert(y.begin(), fall == 3 ? s.y1 : s.y2);
            }
            ab = i + 1;
            verbunden = true;
        }
        k.x = x;
        k.y = y;
        ketten.push_back(k);
    }
    return ketten;
}

// Pieces between few grid points, so that many meet at one point, run
// either way, close rings, have no length, or end a hair apart (within and
// beyond the tolerance): the chains are those of the plain rule.
TEST(verkettung, wiedieregel) {
    std::mt19937_64 zufall(17);
    for (int fall = 0; fall < 400; ++fall) {
        SCOPED_TRACE(fall);
        std::vector<std::pair<double, double>> punkte(static_cast<std::size_t>(2 + fall % 30));
        for (auto& p : punkte) {
            p = {static_cast<double>(zufall() % 50), static_cast<double>(zufall() % 50)};
        }
        std::vector<rstueck> stuecke(static_cast<std::size_t>(1 + fall % 50));
        for (auto& s : stuecke) {
            auto a = punkte[zufall() % punkte.size()];
            auto b = punkte[zufall() % punkte.size()];
            if (zufall() % 5 == 0) {
                a.first += 1e-9 * static_cast<double>(zufall() % 3);
            }
            if (zufall() % 7 == 0) {
                b.second += 1e-3 * static_cast<double>(zufall() % 3);
            }
            s = {a.first, a.second, b.first, b.second};
        }
        const double toleranz = verkettungstoleranz(stuecke);
        const auto soll = langsamverketten(stuecke, toleranz);
        const auto ist = stueckeverketten(stuecke, toleranz);
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_EQ(ist[i].x, soll[i].x) << i;
            EXPECT_EQ(ist[i].y, soll[i].y) << i;
            EXPECT_EQ(ist[i].vorn, soll[i].vorn) << i;
        }
    }
}

// Each piece added cuts the chain's last segment, also a piece added
// before the first point: that segment is cut again. The first piece is
// cut only by such an addition.
TEST(verkettung, unterteilung) {
    struct rteilfall {
        rstueckkette kette;
        int zwischenpunkte;
        std::vector<double> x;
    };
    const std::vector<rteilfall> faelle = {
        {{{0, 1, 2, 3}, {0, 0, 0, 0}, {true, false}}, 0, {0, 1, 2, 3}},
        {{{0, 1, 2, 3}, {0, 0, 0, 0}, {true, false}}, 1, {0, 1, 1.5, 2, 2.5, 3}},
        {{{0, 4, 8}, {0, 0, 0}, {false}}, 3, {0, 4, 5, 6, 7, 8}},
        {{{0, 1, 2, 6}, {0, 0, 0, 0}, {true, true}}, 1, {0, 1, 2, 4, 5, 6}},
        {{{0, 1}, {0, 0}, {}}, 2, {0, 1}},
    };
    for (const auto& f : faelle) {
        std::vector<double> x, y;
        ketteunterteilen(f.kette, f.zwischenpunkte, x, y);
        EXPECT_EQ(x, f.x);
        EXPECT_EQ(y, std::vector<double>(f.x.size(), 0.0));
        EXPECT_EQ(unterteiltesegmente(f.kette, f.zwischenpunkte), static_cast<std::int64_t>(f.x.size()) - 1);
    }
}

}  // namespace

}  // namespace verkettung_test
