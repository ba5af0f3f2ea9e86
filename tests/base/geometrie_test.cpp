/*
 * Checks the plane geometry helpers: angles and powers, slopes and line equations, crossings of
 * lines and segments, polygon clipping, rectangle overlap, the mapping from world to pixel
 * coordinates and the text form of powers of ten. Most cases sit at the edges, where a plain
 * formula would divide by zero, overflow or lose a sign. The crossing functions write their point
 * through references even when they return false, and the clipper changes its polygon in place.
 * The pixel test works on the global view state, which it resets before and after use.
 */
#include "base/geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "base/abbildung.h"
#include "base/geraet.h"

namespace geometrie_test {

// The last angle case has y = -0.0 and still expects +pi, where std::atan2 would return -pi. The
// origin has no direction and gives 0.
TEST(geometrie, winkelundpotenzen) {
    constexpr double pi = std::numbers::pi;
    constexpr struct {
        double y, x, winkel;
    } winkel[] = {
        {0, -1, pi}, {-1, 0, -pi / 2}, {0, 0, 0}, {1, 0, pi / 2}, {1, 1, pi / 4}, {1, -1, 3 * pi / 4},
        {-1, -1, -3 * pi / 4}, {-1, 1, -pi / 4}, {0, 1, 0}, {-0.0, -1, pi},
    };
    for (const auto& f : winkel) {
        SCOPED_TRACE(testing::Message() << f.y << " " << f.x);
        EXPECT_DOUBLE_EQ(arctan2(f.y, f.x), f.winkel);
    }
    // Squaring 3e200 would overflow a double, and squaring 3e-200 below would underflow to zero,
    // so the function cannot simply take the root of the sum of squares.
    EXPECT_DOUBLE_EQ(hypotsicher(3e200, 4e200), 5e200);
    EXPECT_EQ(hypotsicher(-3, 0), 3);
    EXPECT_EQ(hypotsicher(0, 0), 0);
    EXPECT_DOUBLE_EQ(hypotsicher(3e-200, -4e-200), 5e-200);
    EXPECT_EQ(potenz(2, -2), 0.25);
    // A negative base with a fractional exponent gives NaN, whereas a whole exponent, as in
    // (-2)^3, keeps the sign.
    EXPECT_TRUE(std::isnan(potenz(-8, 1.0 / 3)));
    EXPECT_EQ(potenz(0, 0.5), 0);
    EXPECT_EQ(potenz(-2, 3), -8);
    EXPECT_EQ(potenz(5, 0), 1);
    EXPECT_DOUBLE_EQ(potenz(4, 0.5), 2);
    EXPECT_EQ(potenz(2, 1e300), HUGE_VAL);     // whole but too large for the square loop
    EXPECT_EQ(ganzzahlpotenz(2, 10), 1024);
    // The smallest 32-bit integer has no positive counterpart, so negating the exponent in the
    // same type would overflow. It is even, which is why base -1 gives 1 in the next check.
    EXPECT_EQ(ganzzahlpotenz(2, -2147483647 - 1), 0);
    EXPECT_EQ(ganzzahlpotenz(-1, -2147483647 - 1), 1);
    EXPECT_EQ(ganzzahlpotenz(3, 0), 1);
    EXPECT_DOUBLE_EQ(gradzubogen(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(tangens(std::numbers::pi / 4), 1);
    // Zero counts as positive, so the result can be used as a factor without wiping out the
    // product.
    EXPECT_EQ(vorzeichen(0), 1);
    EXPECT_EQ(vorzeichen(-0.5), -1);
}

TEST(geometrie, steigungundgeraden) {
    // Neither special slope is exact: a horizontal line gets 1e-16, and a vertical one the height
    // difference divided by 1e-16, so 2 / 1e-16 = 2e16. Only two equal points give 0.
    EXPECT_EQ(steigung(0, 5, 10, 5), 1e-16);   // horizontal: not 0
    EXPECT_EQ(steigung(1, 1, 1, 1), 0);
    EXPECT_EQ(steigung(1, 1, 1, 3), 2e16);
    EXPECT_EQ(steigung(0, 0, 2, 1), 0.5);
    double m = 0, b = 0;
    geradengleichung(m, b, 1, 1, 3, 5);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(b, -1);
    // A vertical line gets the slope 1e10 here, not the value from steigung. The intercept follows
    // from the first point: 0 - 1e10 * 2 = -2e10.
    geradengleichung(m, b, 2, 0, 2, 1);
    EXPECT_EQ(m, 1e10);
    EXPECT_EQ(b, -2e10);
}

TEST(geometrie, schnitte) {
    // The point is expected for a miss too. There the lines y = x and y = 3 - x meet at (1.5,
    // 1.5), outside both segments, so streckenschnitt returns false while geradenschnitt returns
    // true. An end point that touches counts as a hit.
    constexpr struct {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool treffer;
        double sx, sy;
    } faelle[] = {
        {"cross", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
        {"touch at end", 0, 0, 1, 1, 1, 1, 2, 0, true, 1, 1},
        {"miss", 0, 0, 1, 1, 3, 0, 4, -1, false, 1.5, 1.5},
        {"vertical", 1, -1, 1, 1, 0, 0, 2, 0, true, 1, 0},
        {"second vertical", 0, 0, 2, 0, 1, -1, 1, 1, true, 1, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        double sx = 0, sy = 0;
        EXPECT_EQ(streckenschnitt(sx, sy, f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4, f.y4), f.treffer);
        EXPECT_NEAR(sx, f.sx, 1e-9);
        EXPECT_NEAR(sy, f.sy, 1e-9);
        EXPECT_TRUE(geradenschnitt(sx, sy, f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4, f.y4));
    }
    double sx = 0, sy = 0;
    EXPECT_FALSE(streckenschnitt(sx, sy, 0, 0, 1, 0, 0, 1, 1, 1));   // parallel
    EXPECT_EQ(sx, fernpunkt);
    // The height 0.5 lies halfway between the two lines, and the tiny slope given to horizontal
    // lines is carried out to the far x.
    EXPECT_EQ(sy, 0.5 + 1e-16 * (fernpunkt - 0));
    EXPECT_FALSE(geradenschnitt(sx, sy, 0, 0, 0, 1, 1, 0, 1, 1));     // parallel, steep
    EXPECT_EQ(sy, fernpunkt);
}

// Parallel and collinear pairs never cross, whichever way each segment
// runs; the point is then far away.
TEST(geometrie, parallelekreuzennie) {
    // Overlapping segments on one line share many points but no single crossing, so they count as
    // parallel. The cases vary the direction of each segment because a sign that depends on it
    // must not change the answer.
    constexpr struct {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
    } faelle[] = {
        {"vertical collinear, opposite, overlapping", 0, 0, 0, 10, 0, 20, 0, 5},
        {"vertical collinear, opposite, reversed", 0, 10, 0, 0, 0, 5, 0, 20},
        {"vertical collinear, same way", 0, 0, 0, 10, 0, 5, 0, 20},
        {"vertical collinear, same way down", 0, 10, 0, 0, 0, 20, 0, 5},
        {"vertical collinear, touching", 0, 0, 0, 10, 0, 20, 0, 10},
        {"vertical collinear, apart", 0, 0, 0, 10, 0, 30, 0, 20},
        {"vertical parallel, opposite", 0, 0, 0, 10, 3, 10, 3, 0},
        {"vertical parallel, same way", 0, 0, 0, 10, 3, 0, 3, 10},
        {"horizontal collinear, opposite", 0, 0, 10, 0, 20, 0, 5, 0},
        {"horizontal collinear, same way", 0, 0, 10, 0, 5, 0, 20, 0},
        {"horizontal parallel, opposite", 0, 0, 10, 0, 10, 3, 0, 3},
        {"diagonal collinear, opposite", 0, 0, 10, 10, 20, 20, 5, 5},
        {"diagonal collinear, same way", 0, 0, 10, 10, 5, 5, 20, 20},
        {"falling collinear, opposite", 0, 10, 10, 0, 20, -10, 5, 5},
        {"diagonal parallel, opposite", 0, 0, 10, 10, 10, 12, 0, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each pair also runs with the segments swapped, since the result must not depend on which
        // comes first.
        for (const bool getauscht : {false, true}) {
            double sx = 0, sy = 0;
            if (getauscht) {
                EXPECT_FALSE(streckenschnitt(sx, sy, f.x3, f.y3, f.x4, f.y4, f.x1, f.y1, f.x2, f.y2));
            } else {
                EXPECT_FALSE(streckenschnitt(sx, sy, f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4, f.y4));
            }
            EXPECT_GT(std::max(std::fabs(sx), std::fabs(sy)), 1e15);
            EXPECT_FALSE(geradenschnitt(sx, sy, f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4, f.y4));
            EXPECT_GT(std::max(std::fabs(sx), std::fabs(sy)), 1e15);
        }
    }
}

namespace {

// Copies the points into the fixed array of the polygon. The size is not checked, so the list must
// fit that array.
tfillpoly vieleck(const std::vector<rpolypunkt>& punkte) {
    tfillpoly p;
    p.anzahl = static_cast<std::int32_t>(punkte.size());
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        p.punkte[i] = punkte[i];
    }
    return p;
}

// Returns only the points in use, which makes results comparable with a list. The count must not
// be negative.
std::vector<rpolypunkt> punkte(const tfillpoly& p) {
    return {p.punkte.begin(), p.punkte.begin() + p.anzahl};
}

} // namespace

TEST(geometrie, polygonclippen) {
    tfillpoly p = vieleck({{20, 20}, {30, 20}, {25, 30}});
    polygonclippen(p, 0, 0, 10, 10);           // wholly outside
    EXPECT_EQ(p.anzahl, 0);
    // Two points enclose no area, so the result is empty although both lie inside.
    p = vieleck({{1, 1}, {5, 5}});
    polygonclippen(p, 0, 0, 10, 10);
    EXPECT_EQ(p.anzahl, 0);
    p = vieleck({{1, 1}, {5, 1}, {5, 5}});
    polygonclippen(p, 0, 0, 10, 10);           // wholly inside, edges inclusive
    EXPECT_EQ(punkte(p), (std::vector<rpolypunkt>{{1, 1}, {5, 1}, {5, 5}}));
    p = vieleck({{-10, -10}, {20, -10}, {20, 20}, {-10, 20}});
    polygonclippen(p, 0, 0, 10, 10);           // a square over the rectangle
    ASSERT_EQ(p.anzahl, 4);
    for (const rpolypunkt& q : punkte(p)) {
        EXPECT_TRUE((q.x == 0 || q.x == 10) && (q.y == 0 || q.y == 10));
    }
    p = vieleck({{0, 0}, {20, 0}, {0, 20}});
    polygonclippen(p, 0, 0, 10, 10);           // a triangle cut to a pentagon
    // The slanted edge x + y = 20 passes exactly through the corner (10, 10). Two clipping edges
    // each yield that point, and the duplicate stays in the list.
    EXPECT_EQ(punkte(p), (std::vector<rpolypunkt>{{0, 10}, {0, 0}, {10, 0}, {10, 10}, {10, 10}}));
    p = vieleck({{-5, 5}, {5, -5}, {15, 5}, {5, 15}});
    polygonclippen(p, 0, 0, 10, 10);           // a diamond: corners cut off
    // Each side of the diamond runs through one corner of the rectangle, so each corner appears
    // twice. The order of the points is part of the expectation.
    EXPECT_EQ(punkte(p), (std::vector<rpolypunkt>{{0, 10}, {0, 10}, {0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}}));
    p = vieleck({{0, 0}, {2, 1}, {2, 3}});
    polygonclippen(p, 1, -100, 100, 100);      // crossings at y 1.5 and 0.5: halves to even
    EXPECT_EQ(punkte(p), (std::vector<rpolypunkt>{{1, 2}, {1, 0}, {2, 1}, {2, 3}}));
    p = vieleck({{-10, -10}, {20, -10}, {20, 20}, {-10, 20}});
    polygonclippen(p, 0.5, 0.5, 9.5, 9.5);     // crossings off the grid stay on the boundary
    // The boundary values themselves are rounded halves to even: 0.5 becomes 0 and 9.5 becomes 10.
    EXPECT_EQ(punkte(p), (std::vector<rpolypunkt>{{0, 10}, {0, 0}, {10, 0}, {10, 10}}));
    p.anzahl = -5;                             // a damaged count
    polygonclippen(p, 0, 0, 10, 10);
    EXPECT_EQ(p.anzahl, 0);
}

TEST(geometrie, rechtecke) {
    constexpr struct {
        rganzrechteck a, b;
        bool ueber;
    } faelle[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, true},
        {{10, 10, 0, 0}, {15, 15, 5, 5}, true},   // corners in any order
        {{0, 0, 10, 10}, {10, 0, 20, 10}, true},  // a shared edge
        {{0, 0, 10, 10}, {11, 0, 20, 10}, false},
        {{0, 0, 10, 10}, {0, 11, 10, 20}, false},
        {{-5, -5, 0, 0}, {0, 0, 5, 5}, true},     // mended: meeting only at (0, 0)
        {{1, 1, 2, 2}, {1, 1, 2, 2}, true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(rechteckeueberlappen(f.a, f.b), f.ueber);
        // Overlap must be symmetric, so each pair is tested both ways round.
        EXPECT_EQ(rechteckeueberlappen(f.b, f.a), f.ueber);
    }
}

TEST(geometrie, weltzupixel) {
    geraetezustandzuruecksetzen();
    // The first two values are the origin of the client area, the third its height. Pixel y grows
    // downwards while world y grows upwards, so y is taken off the height: 400 + 7 - 20 - 16 =
    // 371.
    geraetezustand.clientbereich = {10, 20, 400, 600};
    geraetezustand.rollversatz = {5, 7};
    abbildung.einheitenjepixel = 2;
    abbildung.einheitenjepixelzoom = 1;   // zoom 2
    EXPECT_EQ(weltzupixelx(100, 50, 10, 3), 10 - 5 + 2 * (3 + 5));
    EXPECT_EQ(weltzupixely(100, 50, 10, 3), 400 + 7 - 20 - 2 * (3 + 5));
    // The rounding applies to the whole sum: 10 - 5 + 2 * 1.25 = 7.5 gives 8. Rounding 2.5 first
    // would give 7.
    EXPECT_EQ(weltzupixelx(51.25, 50, 1, 0), 8);   // 7.5: halves to even
    // The quotient overflows to infinity, which has no integer value; it gives 0, as does the zero
    // scale in the next check.
    EXPECT_EQ(weltzupixelx(1e300, 0, 1e-10, 0), 0);
    EXPECT_EQ(weltzupixelx(1, 0, 0, 0), 0);
    geraetezustandzuruecksetzen();
}

TEST(geometrie, exponentformattext) {
    // The leading blank holds the place of the minus sign, so positive and negative numbers line
    // up. The exponent part is left out when the exponent is 0, as for 2.
    EXPECT_EQ(exponentformattext(1500, 1), " 1.5 \xC2\xB7 10\\h+3\\e");
    EXPECT_EQ(exponentformattext(2, 1), " 2.0");
    EXPECT_EQ(exponentformattext(-0.00125, 2), "-1.25 \xC2\xB7 10\\h-3\\e");
    EXPECT_EQ(exponentformattext(1.0 / 0.0, 2), "       +Inf");
}

}  // namespace geometrie_test
