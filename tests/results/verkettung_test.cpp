#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/verkettung.h"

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
