/*
 * Checks how a curve is built from four points: waehlen readies the tool, anfangen sets the first
 * point, and punktsetzen adds the other three. AktBeziernr() carries the state: -1 not chosen, 0
 * chosen, 1 to 4 points placed. The points are kept twice, as pixels and as world coordinates, and
 * both are compared after each step.
 */
#include "drawing/editor/werkzeuge/bezier.h"

#include <gtest/gtest.h>

namespace bezier_test {

namespace {

// The pixels of point k are (10 k, 100 + k), its world point (k, -k).
int pkx(int k) { return 10 * k; }
int pky(int k) { return 100 + k; }

TEST(Bezier, FourPointsMakeTheCurveTheThirdStandsInForTheEnd) {
    rbezier b;
    EXPECT_FALSE(b.aktiv());
    EXPECT_FALSE(b.anfangen(pkx(1), pky(1), 1, -1));  // not chosen: no first point
    EXPECT_EQ(b.AktBeziernr(), -1);
    b.waehlen();
    ASSERT_TRUE(b.aktiv());
    ASSERT_EQ(b.AktBeziernr(), 0);
    ASSERT_TRUE(b.anfangen(pkx(1), pky(1), 1, -1));
    EXPECT_FALSE(b.anfangen(pkx(9), pky(9), 9, -9));  // only once
    EXPECT_EQ(b.AktBeziernr(), 1);
    struct rschritt {
        int punkte;  // after the release
        // Five x values, then five y values; the fifth of each stays 0.
        std::array<std::int32_t, 10> pixel;
        tucollec_bezw4 welt;
    };
    // With point 3 the end takes the same place, pixel (30, 103) and world (3, -3). Point 4 moves
    // the world end to (4, -4), while the pixels stay at (30, 103).
    const rschritt schritte[] = {
        {2, {10, 20, 0, 0, 0, 101, 102, 0, 0, 0}, {1, 2, 0, 0, -1, -2, 0, 0}},
        {3, {10, 20, 30, 30, 0, 101, 102, 103, 103, 0}, {1, 2, 3, 3, -1, -2, -3, -3}},
        {4, {10, 20, 30, 30, 0, 101, 102, 103, 103, 0}, {1, 2, 3, 4, -1, -2, -3, -4}},
    };
    // Point 1 was set by anfangen.
    int k = 2;
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.punkte);
        EXPECT_EQ(b.punktsetzen(pkx(k), pky(k), k, -k), s.punkte);
        EXPECT_EQ(b.AktBeziernr(), s.punkte);
        EXPECT_EQ(b.bezwi4(), s.pixel);
        EXPECT_EQ(b.bezierpunkte(), s.welt);
        ++k;
    }
    const rbezier fertig = b;
    EXPECT_EQ(b.punktsetzen(1, 1, 9, 9), 4);  // complete: nothing more taken
    EXPECT_EQ(b, fertig);
    b.beenden();
    EXPECT_EQ(b.AktBeziernr(), 0);  // ready for the next curve
}

TEST(Bezier, EndingAndLeaving) {
    struct rfall {
        const char* name;
        int platziert;  // -1 not chosen, 0 chosen, 1.. points placed
        std::int32_t nachbeenden, nachaus;
    };
    const rfall faelle[] = {
        {"not chosen", -1, -1, -1},
        {"chosen", 0, 0, -1},
        {"one point", 1, 0, -1},
        {"three points", 3, 0, -1},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        rbezier b;
        if (c.platziert >= 0) {
            b.waehlen();
        }
        if (c.platziert >= 1) {
            ASSERT_TRUE(b.anfangen(0, 0, 0, 0));
        }
        for (int k = 2; k <= c.platziert; ++k) {
            ASSERT_EQ(b.punktsetzen(k, k, k, k), k);
        }
        // Copied before beenden, so that aus starts from the same state. A chosen curve goes back
        // to 0 with beenden, ready for another, and to -1 with aus.
        rbezier a = b;
        b.beenden();
        EXPECT_EQ(b.AktBeziernr(), c.nachbeenden);
        a.aus();
        EXPECT_EQ(a.AktBeziernr(), c.nachaus);
        EXPECT_EQ(a.punktsetzen(5, 5, 5, 5), -1);  // no curve: no point
    }
}

}  // namespace

}  // namespace bezier_test
