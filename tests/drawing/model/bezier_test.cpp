/*
 * Checks the curve code on one zigzag of four points with hand-sized numbers: first the control
 * polygons that are built or fitted, then points on the curve, then the vertex polygon, area and
 * perimeter taken from a drawing object. Building or fitting has to come before kurvenpunkt, which
 * reads the filled polygon; bezierpunkt needs only the points and a kind. Other tests pin down
 * limits, bad numbers and what a refused call leaves untouched.
 */
#include "drawing/model/bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "drawing/model/objekt_drwlet.h"
#include "graphics/schraff.h"

namespace bezier_test {

namespace {

// (0, 0), (10, 10), (20, 0), (30, 10).
constexpr tucollec_bezw4 zickzack{0, 10, 20, 30, 0, 10, 0, 10};

// Compares only as many entries as soll holds; the rest of the 601 go unchecked. Three legs give 3
// * 3 + 1 = 10 entries, a join at every third index.
void zeilegleich(const std::array<double, 601>& q, const std::vector<double>& soll) {
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(q[i], soll[i], 1e-3) << "control point " << i;
    }
}

TEST(bezier, kontrollpolygonlockerundstreng) {
    const std::vector<double> x{0, 3.333, 6.667, 10, 13.333, 16.667, 20, 23.333, 26.667, 30};
    tkontrollpolygon q;
    ASSERT_EQ(kontrollpolygonbilden(3, 2, zickzack, q), bezfertig);
    zeilegleich(q.q[0], x);
    // Inner entries lie at the thirds of each leg, and a join is the mean of its neighbours: index
    // 3 is (6.667 + 6.667) / 2, so the curve misses the point's 10 by 3.333.
    zeilegleich(q.q[1], {0, 3.333, 6.667, 6.667, 6.667, 3.333, 3.333, 3.333, 6.667, 10});

    // Both joins start within 5 of their points: still one sweep is made.
    tkontrollpolygon g;
    ASSERT_EQ(kontrollpolygonanpassen(3, 2, zickzack, 5.0, g), bezfertig);
    zeilegleich(g.q[0], x);
    // The numbers fit a sweep that shifts each inner point by 1.5 times its join's miss and uses
    // the result at once: 10 + 1.5 * 3.333 = 15 gives thirds 5 and 10, then 0 - 1.5 * 25 / 6 =
    // -6.25 gives 0.833 and -0.833.
    zeilegleich(g.q[1], {0, 5, 10, 8.958, 7.917, 0.833, 0, -0.833, 4.583, 10});
}

struct rkurvenfall {
    std::int32_t art;
    double t;
    double x, y;
};

TEST(bezier, kurvenpunkte) {
    // At t = 1/3 the first of three legs ends, so kinds 1 and 0 return the join of the built and
    // of the fitted polygon. Kind 2 is one cubic over all four points: y = (0 + 3 * 10 + 3 * 0 +
    // 10) / 8 = 5 at t = 0.5.
    const rkurvenfall faelle[] = {
        {1, 0, 0, 0},         {1, 1.0 / 3, 10, 6.667}, {1, 2.0 / 3, 20, 3.333}, {1, 1, 30, 10},
        {0, 0, 0, 0},         {0, 1.0 / 3, 10, 8.958}, {0, 1, 30, 10},          {2, 0.5, 15, 5},
        {2, 0, 0, 0},         {2, 1, 30, 10},          {7, 0.5, 15, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << f.art << " t " << f.t);
        double x = -1, y = -1;
        bezierpunkt(x, y, f.art, zickzack, f.t);
        EXPECT_NEAR(x, f.x, 1e-3);
        EXPECT_NEAR(y, f.y, 1e-3);
    }
}

TEST(bezier, parameterwirdbegrenzt) {
    tkontrollpolygon q;
    ASSERT_EQ(kontrollpolygonbilden(3, 2, zickzack, q), bezfertig);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, double> faelle[] = {{-1, 1e-7}, {nan, 1e-7}, {2, 0.9999999}};
    for (const auto& [t, ersatz] : faelle) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_EQ(kurvenpunkt(3, 2, q, x1, y1, t), bezfertig);
        ASSERT_EQ(kurvenpunkt(3, 2, q, x2, y2, ersatz), bezfertig);
        // Exact equality is meant: the parameter is replaced before any arithmetic, and NaN goes
        // to the lower bound.
        EXPECT_EQ(x1, x2);
        EXPECT_EQ(y1, y2);
    }
}

TEST(bezier, groessenundtoleranzwerdenabgelehnt) {
    std::vector<double> p(2 * 68, 1.0);
    tkontrollpolygon q;
    // A marker: the three refused calls below must leave it standing.
    q.q[0][0] = 42;
    EXPECT_EQ(kontrollpolygonbilden(67, 2, p, q), bezgroessefalsch);
    EXPECT_EQ(kontrollpolygonbilden(3, 3, zickzack, q), bezgroessefalsch);
    EXPECT_EQ(kontrollpolygonbilden(1, 2, zickzack, q), bezgroessefalsch);
    EXPECT_EQ(q.q[0][0], 42);
    EXPECT_EQ(kontrollpolygonbilden(66, 2, p, q), bezfertig);
    EXPECT_EQ(kontrollpolygonanpassen(3, 2, zickzack, 1e-15, q), beztoleranzzuklein);
    EXPECT_EQ(kurvenpunkt(201, 2, q, p[0], p[1], 0.5), bezgroessefalsch);
}

TEST(bezier, unendlicheundriesigepunkteenden) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double wert;
        bool abgelehnt;
    } faelle[] = {{nan, true}, {inf, true}, {1e308, true}, {1e20, false}, {-1e300, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        tucollec_bezw4 xy = zickzack;
        xy[1] = f.wert;
        // Index 1 is the second point's x and index 5 its y, as the four x values come first.
        xy[5] = -f.wert;
        tkontrollpolygon q;
        const std::uint8_t e = kontrollpolygonanpassen(3, 2, xy, 5.0, q);
        if (f.abgelehnt) {
            EXPECT_EQ(e, beztoleranzzuklein);
            double x = 7, y = 8;
            bezierpunkt(x, y, 0, xy, 0.5);
            EXPECT_EQ(x, 7);
            EXPECT_EQ(y, 8);
        } else {
            // Huge finite values may still miss the tolerance, so only the size error is ruled
            // out.
            EXPECT_NE(e, bezgroessefalsch);
        }
    }
}

TEST(bezier, kurvenpolygon) {
    const struct {
        std::int32_t anzahl;
        std::int32_t punkte;
    } faelle[] = {{25, 26}, {0, 1}, {-3, 1}, {1, 2}, {4999, 5000}, {5000, 5000},
                  {std::numeric_limits<std::int32_t>::max(), 5000}};
    for (std::uint8_t art = 0; art <= 2; ++art) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << "kind " << int{art} << " count " << f.anzahl);
            tbezier_drwlet b;
            b.xy = zickzack;
            b.bezarty = art;
            b.anzahlpunkte = f.anzahl;
            tschraff pyg;
            ASSERT_TRUE(bezierpolygon(b, pyg));
            ASSERT_EQ(pyg.getanz(), f.punkte);
            EXPECT_EQ(b.anzahlpunkte, f.anzahl);
            EXPECT_NEAR(pyg.getxwert(1), 0, 1e-9);
            EXPECT_NEAR(pyg.getywert(1), 0, 1e-9);
            if (f.punkte > 1) {
                // Vertices count from 1, so the last index equals the number of vertices.
                EXPECT_NEAR(pyg.getxwert(f.punkte), 30, 1e-9);
                EXPECT_NEAR(pyg.getywert(f.punkte), 10, 1e-9);
            }
        }
    }
}

TEST(bezier, flaecheundumfang) {
    // One cubic through a triangle-like hull; open leaves out the chord.
    tbezier_drwlet b;
    b.xy = {0, 0, 10, 10, 0, 10, 10, 0};
    b.bezarty = 2;
    b.anzahlpunkte = 100;
    double fo = -1, uo = -1, fz = -1, uz = -1;
    b.schliessen = 6;
    bezierflaecheumfang(b, fo, uo);
    b.schliessen = 5;
    bezierflaecheumfang(b, fz, uz);
    // The chord runs from (10, 0) back to (0, 0), hence 10 more perimeter for 5 than for 6, while
    // the area is the same.
    EXPECT_NEAR(uz - uo, 10, 1e-9);
    EXPECT_NEAR(std::fabs(fz), 60, 0.1);       // 3/5 of the hull's box
    EXPECT_EQ(fo, fz);

    // Kind 0 has to fit its polygon first, which fails on NaN, and both results keep their old
    // values.
    b.bezarty = 0;
    b.xy[1] = std::numeric_limits<double>::quiet_NaN();
    double f = -1, u = -1;
    bezierflaecheumfang(b, f, u);
    EXPECT_EQ(f, -1);
    EXPECT_EQ(u, -1);
}

} // namespace

}  // namespace bezier_test
