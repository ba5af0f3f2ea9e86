/*
 * Checks that rspezialfigur starts at figure 1, accepts the figures 1 to 5 and reports which of
 * them run horizontally or vertically.
 */
#include "drawing/editor/werkzeuge/spezialfigur.h"

#include <gtest/gtest.h>

namespace spezialfigur_test {

namespace {

TEST(Spezialfigur, FiguresOneToFiveAndTheDirectionOfTheirLine) {
    struct rfall {
        std::int32_t figur;
        bool angenommen;
        std::int32_t danach;  // from figure 2 before
        bool waagerecht, senkrecht;
    };
    const rfall faelle[] = {
        {1, true, 1, false, false},  // north arrow
        {2, true, 2, false, false},  // staff at any angle
        {3, true, 3, true, false},   // horizontal staff
        {4, true, 4, false, true},   // vertical staff
        {5, true, 5, true, false},   // foundation
        {0, false, 2, false, false}, {6, false, 2, false, false}, {-1, false, 2, false, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.figur);
        rspezialfigur s;
        EXPECT_EQ(s.welchespezialfunktion(), 1);
        // Figure 2 is chosen first because a fresh object stands at 1: after a refused 0, 6 or -1
        // the 2 must still be there, with neither direction set.
        ASSERT_TRUE(s.waehlen(2));
        EXPECT_EQ(s.waehlen(c.figur), c.angenommen);
        EXPECT_EQ(s.welchespezialfunktion(), c.danach);
        EXPECT_EQ(s.waagerecht(), c.waagerecht);
        EXPECT_EQ(s.senkrecht(), c.senkrecht);
    }
}

}  // namespace

}  // namespace spezialfigur_test
