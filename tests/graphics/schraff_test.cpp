// The hatch polygon's geometry: measures, inside tests, edits and the
// pieces of a clipped segment. Random shapes are compared with shapely by
// tools/schraffvergleich.py.
#include "graphics/schraff.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "graphics/plot.h"
#include "tests/graphics/blatt.h"

namespace schraff_test {

namespace {

using rpunkte = std::vector<std::pair<double, double>>;
using rstueck = std::array<double, 4>;

// A polygon that keeps its inside pieces instead of drawing them.
class tstueckpolygon : public tschraff {
public:
    // The pieces in the order verbindeab reported them, each as x1, y1, x2, y2. They pile up until
    // a test clears the vector, so a polygon that is cut twice needs a clear in between.
    std::vector<rstueck> stuecke;
    // Takes the place of the drawing: a piece that the clipping hands over here ends up in stuecke
    // and nowhere else.
    void verbindeab(double x1, double y1, double x2, double y2) override { stuecke.push_back({x1, y1, x2, y2}); }
};

// Builds the polygon through init and add, so a test gets the state init leaves behind, for
// instance mitclippen true, which a freshly constructed tschraff has false. P picks the recording
// class where the pieces matter.
template <class P = tschraff>
P polygon(const rpunkte& punkte) {
    P p;
    p.init();
    for (const auto& [px, py] : punkte) {
        p.add(px, py);
    }
    return p;
}

// Counter-clockwise, so calcflaeche gives +1; the next constant holds the same corners clockwise
// and gives -1. None of the four shapes repeats its first point, so the last edge is the implied
// closing one.
const rpunkte quadrat = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const rpunkte quadratuhrzeiger = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
const rpunkte raute = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// Three unit squares: the quarter with x > 1 and y > 1 is missing and forms the notch.
const rpunkte lform = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// The tests switch plotzustand.ohneclippolygon, which is global. Resetting it on both sides of a
// test keeps the result independent of the order and leaves nothing behind for other fixtures.
class schraffgeometrie : public ::testing::Test {
protected:
    void SetUp() override { plotzustandzuruecksetzen(); }
    void TearDown() override { plotzustandzuruecksetzen(); }
};

// The area is signed by orientation, while centroid and perimeter are the same both ways round.
// The perimeter is taken with and without the closing edge: the L measures 8, less the 2 from (0,
// 2) back to (0, 0) makes 6. With the first point repeated the closing edge has length zero, so
// both values are 4.
TEST_F(schraffgeometrie, flaecheschwerpunktundumfang) {
    struct rfall {
        const char* name;
        rpunkte punkte;
        double flaeche;
        bool schwerpunkt;
        double xs, ys, umfangmit, umfangohne;
    };
    // The L's centroid is the mean of its three unit squares' centres: (0.5 + 1.5 + 0.5) / 3 = 5/6
    // in x, and likewise in y. Two points count as an edge there and back, 10 with closing and 5
    // without.
    const rfall faelle[] = {
        {"square counter-clockwise", quadrat, 1, true, 0.5, 0.5, 4, 3},
        {"square clockwise", quadratuhrzeiger, -1, true, 0.5, 0.5, 4, 3},
        {"L shape", lform, 3, true, 5.0 / 6, 5.0 / 6, 8, 6},
        {"square with its first point repeated", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, true, 0.5, 0.5, 4, 4},
        {"triangle away from the axes", {{10, 10}, {13, 10}, {10, 16}}, 9, true, 11, 12, 3 + 6 + std::sqrt(45.0),
         3 + std::sqrt(45.0)},
        {"two points", {{0, 0}, {3, 4}}, 0, false, 7, 7, 10, 5},
        {"no points", {}, 0, false, 7, 7, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = polygon(f.punkte);
        EXPECT_NEAR(p.calcflaeche(), f.flaeche, 1e-12);
        // The 7 is a marker: without an area calcschwerpunkt returns false and must leave the
        // caller's values alone, so the degenerate rows expect 7 again.
        double xs = 7, ys = 7;
        EXPECT_EQ(p.calcschwerpunkt(xs, ys), f.schwerpunkt);
        EXPECT_NEAR(xs, f.xs, 1e-12);
        EXPECT_NEAR(ys, f.ys, 1e-12);
        EXPECT_NEAR(p.calcumfang(true), f.umfangmit, 1e-12);
        EXPECT_NEAR(p.calcumfang(false), f.umfangohne, 1e-12);
    }
}

// The comparison is exact, without a tolerance: a last point only 1e-300 away from the first
// leaves the polygon open. Two equal points alone do not count as closed either.
TEST_F(schraffgeometrie, geschlossennurbeigleichemerstenundletztenpunkt) {
    EXPECT_FALSE(polygon({{0, 0}, {1, 0}, {1, 1}}).geschlossen());
    EXPECT_FALSE(polygon({{0, 0}, {1, 0}, {1, 1}, {1e-300, 0}}).geschlossen());
    EXPECT_TRUE(polygon({{0, 0}, {1, 0}, {1, 1}, {0, 0}}).geschlossen());
    EXPECT_FALSE(polygon({{0, 0}, {0, 0}}).geschlossen());
}

// Each point is asked twice, without and with the additional vertical test; ohney and mity are the
// two answers. They differ on the left edge and on the horizontal through vertices.
TEST_F(schraffgeometrie, punktistdrinmitundohnesenkrechtentest) {
    struct rfall {
        const char* name;
        rpunkte punkte;
        double xs, ys;
        bool ohney, mity;
    };
    // The answers without the vertical test fit an odd number of crossings to the left of xs. At
    // (1, 0.5) the square has one, at x = 0, so the right edge is inside; at (0, 0.5) it has none,
    // so the left edge is outside. In the notch of the L there are two, at 0 and 1, which again
    // means outside.
    const rfall faelle[] = {
        {"inside", quadrat, 0.5, 0.5, true, true},
        {"outside the box", quadrat, 1.5, 0.5, false, false},
        // The crossing at xs itself does not count; the vertical test decides.
        {"on the left edge", quadrat, 0, 0.5, false, true},
        {"on the left edge, clockwise", quadratuhrzeiger, 0, 0.8, false, true},
        {"on the left edge, clockwise, low", quadratuhrzeiger, 0, 0.2, false, true},
        {"on the right edge", quadrat, 1, 0.5, true, true},
        // The horizontal through two vertices counts the left one twice.
        {"horizontal through vertices", raute, 0.5, 0, false, true},
        {"in the notch of the L", lform, 1.5, 1.5, false, false},
        {"in the L", lform, 0.5, 1.5, true, true},
        {"two points", {{0, 0}, {1, 1}}, 0.5, 0.5, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = polygon(f.punkte);
        EXPECT_EQ(p.punktistdrin(f.xs, f.ys, false), f.ohney);
        EXPECT_EQ(p.punktistdrin(f.xs, f.ys, true), f.mity);
    }
}

// The last argument is the tolerance. punktliegtaufpoly looks at the edges, punktistpolypkt at the
// corners only: (2, 0) lies on the bottom edge but is no corner.
TEST_F(schraffgeometrie, punktaufpolyundpolypunkt) {
    auto p = polygon({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    EXPECT_TRUE(p.punktliegtaufpoly(2, 0.05, 0.1));
    EXPECT_FALSE(p.punktliegtaufpoly(2, 0.2, 0.1));
    EXPECT_FALSE(p.punktliegtaufpoly(5, 0, 0.1));   // on the line, beyond the edge
    // Vertical edges have no slope: on them between their ends.
    EXPECT_TRUE(p.punktliegtaufpoly(4, 1.5, 0.1));
    // The edge x = 0 runs from the last point (0, 3) to the first, so this also shows that the
    // implied closing edge takes part.
    EXPECT_TRUE(p.punktliegtaufpoly(0, 1.5, 0.1));
    EXPECT_FALSE(p.punktliegtaufpoly(0, 3.5, 0.1));
    auto schraeg = polygon({{0, 0}, {2, 2}, {0, 2}});
    EXPECT_TRUE(schraeg.punktliegtaufpoly(1, 1.05, 0.1));
    EXPECT_FALSE(schraeg.punktliegtaufpoly(1, 1.2, 0.1));
    EXPECT_TRUE(p.punktistpolypkt(4.05, 3, 0.1));
    // 4.25 - 4 is exactly 0.25 in binary, so the strict comparison is tested without any rounding
    // error.
    EXPECT_FALSE(p.punktistpolypkt(4.25, 3, 0.25));   // at eps exactly: not below it
    EXPECT_FALSE(p.punktistpolypkt(2, 0, 0.1));
}

// The distance goes to the nearest point of the outline, which is the foot of the perpendicular if
// it falls on an edge and otherwise a corner. From (13, 14) to the corner (10, 10) the legs are 3
// and 4, giving 5. A single point has no edge, and the result is 0 although the asked point lies
// elsewhere.
TEST_F(schraffgeometrie, abstandzumumriss) {
    struct rfall {
        const char* name;
        rpunkte punkte;
        double xs, ys, abstand;
    };
    const rfall faelle[] = {
        {"inside, near the bottom", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 5, 1, 1},
        {"beyond a corner", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 13, 14, 5},
        // Farther than half the edge length, the foot still lies on the edge.
        {"far above a short edge", {{0, 0}, {2, 0}, {1, -1}}, 1, 5, 5},
        {"two points: the foot on the segment", {{0, 0}, {4, 0}}, 2, 3, 3},
        {"two points: beyond the end", {{0, 0}, {4, 0}}, 7, 4, 5},
        {"one point", {{1, 1}}, 5, 5, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = polygon(f.punkte);
        EXPECT_NEAR(p.calcpunktabstand(f.xs, f.ys), f.abstand, 1e-12);
    }
}

// The kind is 1 for the start inside, 2 for the end inside, 3 for both, 4 for a segment passing
// through and 0 for no contact. With one end inside, that end is the one replaced by the crossing:
// from (2, 2) to (6, 2) the result is (4, 2) and (6, 2), which is the part outside.
TEST_F(schraffgeometrie, schnittpunktarten) {
    struct rfall {
        const char* name;
        double x1, y1, x2, y2;
        int art;
        double xs1, ys1, xs2, ys2;
    };
    // In the through case the crossings come in the order of the polygon's edges, not along the
    // segment: going from x = 6 to x = -2 it meets x = 4 first, yet (0, 1) is returned first.
    const rfall faelle[] = {
        {"both inside", 1, 1, 3, 3, 3, 1, 1, 3, 3},
        {"start inside", 2, 2, 6, 2, 1, 4, 2, 6, 2},
        {"end inside", 6, 2, 2, 2, 2, 6, 2, 4, 2},
        {"through", 6, 1, -2, 1, 4, 0, 1, 4, 1},   // the closing edge comes first
        {"outside", 5, 5, 6, 6, 0, 5, 5, 6, 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        // Starting from zero, the kinds 0 and 3 also prove that the segment's own ends are copied
        // out when nothing is cut.
        double xs1 = 0, ys1 = 0, xs2 = 0, ys2 = 0;
        EXPECT_EQ(p.schnittpunkt(f.x1, f.y1, f.x2, f.y2, xs1, ys1, xs2, ys2), f.art);
        EXPECT_NEAR(xs1, f.xs1, 1e-9);
        EXPECT_NEAR(ys1, f.ys1, 1e-9);
        EXPECT_NEAR(xs2, f.xs2, 1e-9);
        EXPECT_NEAR(ys2, f.ys2, 1e-9);
    }
}

// True means no crossing. Edges that merely share a corner do not count, nor does a repeated first
// point. In the bow tie the two diagonals meet at (0.5, 0.5), which is returned through xs and ys.
// Fewer than three points give false as well, with the crossing set to 0, so false alone does not
// prove a crossing.
TEST_F(schraffgeometrie, ueberschneidungen) {
    double xs = 9, ys = 9;
    EXPECT_TRUE(polygon(quadrat).keineueberschneidung(xs, ys));
    EXPECT_TRUE(polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}).keineueberschneidung(xs, ys));
    EXPECT_FALSE(polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}).keineueberschneidung(xs, ys));
    EXPECT_NEAR(xs, 0.5, 1e-9);
    EXPECT_NEAR(ys, 0.5, 1e-9);
    EXPECT_FALSE(polygon({{0, 0}, {1, 1}}).keineueberschneidung(xs, ys));
    EXPECT_EQ(xs, 0);
    EXPECT_EQ(ys, 0);
}

// Points are numbered from 1, and add returns the new point's number or 0 when it is refused. Slot
// 0 is a working slot that holds the last point added. The capacity goes from 4 to 8 with the
// fifth point and ends at 5000.
TEST_F(schraffgeometrie, kapazitaetundgrenzen) {
    tschraff p;
    EXPECT_EQ(p.cmaxanz, 4);
    EXPECT_FALSE(p.mitclippen);
    EXPECT_EQ(p.getxwert(4), 0.0);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(p.add(i, -i), i);
    }
    EXPECT_EQ(p.cmaxanz, 8);
    EXPECT_EQ(p.getxwert(0), 5);               // the last point added
    for (int i = 6; i <= 5000; ++i) {
        ASSERT_EQ(p.add(i, -i), i);
    }
    EXPECT_EQ(p.cmaxanz, 5000);
    EXPECT_EQ(p.add(1e9, 1e9), 0);             // the 5001st point is refused
    EXPECT_EQ(p.getanz(), 5000);
    EXPECT_EQ(p.getxwert(5000), 5000);
    EXPECT_EQ(p.getxwert(0), 5000);
    // Counts and entries outside the arrays are refused.
    EXPECT_FALSE(p.setzeanz(5001));
    EXPECT_FALSE(p.setzeanz(-1));
    EXPECT_EQ(p.getanz(), 5000);
    p.setzexwert(5001, 7);
    p.setzexwert(-1, 7);
    EXPECT_EQ(p.getxwert(5001), 0.0);
    EXPECT_EQ(p.getxwert(-1), 0.0);
    EXPECT_FALSE(p.knotenhinzufuegen(1));      // full
    // Lowering the count only hides the entries behind it; raising it to 11 again brings point 11
    // back with its old value.
    EXPECT_TRUE(p.setzeanz(10));
    EXPECT_EQ(p.getxwert(11), 11);             // entries beyond the count keep their values
    EXPECT_TRUE(p.setzeanz(11));
    EXPECT_EQ(p.getxwert(11), 11);

    // The arguments are centre, two radii, start and end angle and the number of steps; n steps
    // give n + 1 points.
    p.makekreis(0, 0, 1, 2, 2 * std::numbers::pi, 0, 5000);
    EXPECT_EQ(p.getanz(), 5000);               // 5001 points asked, the last refused
    EXPECT_TRUE(p.mitclippen);
    EXPECT_NEAR(p.getxwert(1), 1, 1e-12);
    // Two steps over a quarter turn give points at 0, 45 and 90 degrees. The second is (cos 45, 2
    // sin 45), since the radii are 1 and 2. The count of 3 shows that the earlier points are
    // replaced and not added to.
    p.makekreis(0, 0, 1, 2, 0, std::numbers::pi / 2, 2);
    ASSERT_EQ(p.getanz(), 3);
    EXPECT_NEAR(p.getxwert(2), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(p.getywert(2), 2 * std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(p.getywert(3), 2, 1e-12);
    // Zero steps must not divide by zero: only the start point is left, at 3 + 1 = 4.
    p.makekreis(3, 4, 1, 1, 0, 1, 0);
    EXPECT_EQ(p.getanz(), 1);
    EXPECT_EQ(p.getxwert(1), 4);
}

TEST_F(schraffgeometrie, initundgemeinsamerursprung) {
    auto p = polygon(quadrat);
    p.setzegleichenursprung(1, 2, 3, 4);
    // polygon has already left mitclippen true, so it is switched off here to let the check after
    // init prove something.
    p.setzeclippen(false);
    EXPECT_TRUE(p.gleicherursprung);
    EXPECT_EQ(p.xur2, 3);
    EXPECT_EQ(p.yur1, 2);
    p.init();
    EXPECT_EQ(p.getanz(), 0);
    EXPECT_EQ(p.cmaxanz, 4);
    EXPECT_TRUE(p.mitclippen);
    EXPECT_FALSE(p.gleicherursprung);
    EXPECT_EQ(p.xur2, 0);
    // Starts at 0 because init must clear the working slot too, not only the points.
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(p.getxwert(i), 0.0);
    }
}

// knotenhinzufuegen(i) puts the midpoint of point i and its predecessor at place i and moves the
// rest up. Valid places are 1 to the present count, so nothing can be appended at the end. For
// place 1 the predecessor is the last point: (4, 2) and (0, 0) give (2, 1).
TEST_F(schraffgeometrie, punkteeinfuegenundloeschen) {
    auto p = polygon({{0, 0}, {4, 0}, {4, 2}});
    EXPECT_FALSE(p.knotenloeschen(2));         // a triangle keeps its points
    EXPECT_FALSE(p.knotenhinzufuegen(0));
    EXPECT_FALSE(p.knotenhinzufuegen(-3));
    EXPECT_FALSE(p.knotenhinzufuegen(4));
    EXPECT_TRUE(p.knotenhinzufuegen(1));       // between the last and the first
    ASSERT_EQ(p.getanz(), 4);
    EXPECT_EQ(p.getxwert(1), 2);
    EXPECT_EQ(p.getywert(1), 1);
    EXPECT_EQ(p.getxwert(2), 0);
    EXPECT_TRUE(p.knotenhinzufuegen(3));       // between points 2 and 3
    ASSERT_EQ(p.getanz(), 5);
    EXPECT_EQ(p.getxwert(3), 2);
    EXPECT_EQ(p.getywert(3), 0);
    EXPECT_EQ(p.getxwert(5), 4);
    EXPECT_EQ(p.getywert(5), 2);
    EXPECT_FALSE(p.knotenloeschen(0));
    EXPECT_FALSE(p.knotenloeschen(6));
    // Allowed now, as there are more than three points; the points behind the gap move down by
    // one.
    EXPECT_TRUE(p.knotenloeschen(1));
    ASSERT_EQ(p.getanz(), 4);
    EXPECT_EQ(p.getxwert(1), 0);
    EXPECT_EQ(p.getxwert(4), 4);
}

// Each of these edits has to treat the working slot 0 like the points, otherwise it would no
// longer match the last one.
TEST_F(schraffgeometrie, drehenspiegelnverschiebenrahmen) {
    auto p = polygon({{3, 5}, {1, 0}});
    p.drehen(0, 0, 90);                        // clockwise
    EXPECT_NEAR(p.getxwert(2), 0, 1e-15);
    EXPECT_NEAR(p.getywert(2), -1, 1e-15);
    EXPECT_NEAR(p.getxwert(0), 0, 1e-15);      // the working slot turns along
    EXPECT_NEAR(p.getxwert(1), 5, 1e-14);
    EXPECT_NEAR(p.getywert(1), -3, 1e-14);
    struct rfall {
        int art;
        double x, y;
    };
    // The first two arguments of spiegeln are sums, not the position of the axis: x becomes 10 -
    // x, so 3 turns into 7, and y becomes 0 - y. Kind 1 mirrors x, 2 mirrors y, 0 both, and other
    // values leave the point as it is.
    for (const auto& f : {rfall{1, 7, 5}, {2, 3, -5}, {0, 7, -5}, {3, 3, 5}, {-1, 3, 5}}) {
        SCOPED_TRACE(f.art);
        auto q = polygon({{3, 5}});
        q.spiegeln(10, 0, f.art);
        EXPECT_EQ(q.getxwert(1), f.x);
        EXPECT_EQ(q.getywert(1), f.y);
        EXPECT_EQ(q.getxwert(0), f.x);
    }
    auto r = polygon({{1, 2}, {-3, 4}});
    r.add_dx_dy(10, 20);
    EXPECT_EQ(r.getxwert(2), 7);
    EXPECT_EQ(r.getywert(1), 22);
    // The box starts inside out, so the result is the same whether the caller's values are widened
    // or replaced.
    double x1 = 100, y1 = 100, x2 = -100, y2 = -100;
    r.getrahmen(x1, y1, x2, y2);
    EXPECT_EQ(x1, 7);
    EXPECT_EQ(y1, 22);
    EXPECT_EQ(x2, 11);
    EXPECT_EQ(y2, 24);
    double xa = 0, xb = 0, ya = 0, yb = 0;     // the caller's box takes part
    // The last argument is taken off y: 22 and 24 become -8 and -6. Together with the caller's
    // zeros this gives -8 to 0, and x goes from 0 to 11.
    r.minmaxbestimmen(xa, xb, ya, yb, 30);
    EXPECT_EQ(xa, 0);
    EXPECT_EQ(xb, 11);
    EXPECT_EQ(ya, -8);
    EXPECT_EQ(yb, 0);
}

// The return value of myverbinde tells whether clipping took place, not whether something was
// drawn: a segment wholly outside gives true and no piece. False means no clip polygon in force or
// fewer than three points.
TEST_F(schraffgeometrie, myverbindegrundfaelle) {
    auto p = polygon<tstueckpolygon>({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_FALSE(p.myverbinde(2, 2, 8, 8));    // no clip polygon in force
    EXPECT_TRUE(p.stuecke.empty());
    p.linie_zeichnen(8, 3, 2, 3);              // linie_zeichnen clips all the same
    ASSERT_EQ(p.stuecke.size(), 1u);
    EXPECT_EQ(p.stuecke[0], (rstueck{2, 3, 8, 3}));   // ascending x
    EXPECT_TRUE(plotzustand.ohneclippolygon);
    EXPECT_NEAR(p.epsx, 1e-8 * 10.02001, 1e-20);   // 10 widened by 0.1 per cent each side
    // The clip line keeps the direction of the call, from 8 to 2, although the piece is reported
    // ascending.
    EXPECT_EQ(p.xclip1, 8);
    EXPECT_EQ(p.yclip2, 3);
    // linie_zeichnen leaves the flag set, so it has to be cleared by hand before myverbinde will
    // clip.
    plotzustand.ohneclippolygon = false;
    p.stuecke.clear();
    EXPECT_TRUE(p.myverbinde(12, 12, 20, 30)); // outside, no crossing
    EXPECT_TRUE(p.stuecke.empty());
    auto zwei = polygon<tstueckpolygon>({{0, 0}, {10, 0}});
    EXPECT_FALSE(zwei.myverbinde(-1, 0, 11, 0));
    EXPECT_TRUE(zwei.stuecke.empty());
}

// Segments in integer pixels through vertices and along edges, in both
// directions: the pieces of the closed inside, whatever the tolerances.
TEST_F(schraffgeometrie, myverbindeanecken) {
    const rpunkte l = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    const rpunkte r = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
    const rpunkte zacke = {{0, 0}, {10, 10}, {20, 0}, {20, 20}, {0, 20}};   // a vertex at (10, 10) pointing up
    struct rfall {
        const char* name;
        const rpunkte* punkte;
        double x1, y1, x2, y2;
        std::vector<rstueck> stuecke;
    };
    // Pieces ascend in x, vertical ones in y, whichever way the segment runs. At y = 5 the two
    // flanks of the upward vertex cut at x = 5 and x = 15, leaving two pieces; at y = 10 both
    // reach the vertex and must come out as one piece from 0 to 20. Touching a vertex from outside
    // gives no piece of length zero.
    const rfall faelle[] = {
        {"through both side vertices of a diamond", &r, -20, 0, 20, 0, {{-10, 0, 10, 0}}},
        {"the same, right to left", &r, 20, 0, -20, 0, {{-10, 0, 10, 0}}},
        {"through top and bottom vertex", &r, 0, 30, 0, -30, {{0, -10, 0, 10}}},
        {"touching a vertex only", &r, -20, 10, 20, 10, {}},
        {"along the bottom edge of the L", &l, -5, 0, 30, 0, {{0, 0, 20, 0}}},
        {"along the left edge, downwards", &l, 0, 25, 0, -5, {{0, 0, 0, 20}}},
        {"along the left edge, upwards", &l, 0, -5, 0, 25, {{0, 0, 0, 20}}},
        {"part of the left edge, downwards", &l, 0, 18, 0, 12, {{0, 12, 0, 18}}},
        {"along the inner edges of the notch", &l, 30, 10, 5, 10, {{5, 10, 20, 10}}},
        {"inner vertical edge", &l, 10, 25, 10, 5, {{10, 5, 10, 20}}},
        {"through the inner corner", &l, -5, 10, 30, 10, {{0, 10, 20, 10}}},
        {"through the notch", &l, -5, 15, 30, 15, {{0, 15, 10, 15}}},
        {"across the upward vertex", &zacke, -5, 10, 25, 10, {{0, 10, 20, 10}}},
        {"under the upward vertex", &zacke, -5, 5, 25, 5, {{0, 5, 5, 5}, {15, 5, 20, 5}}},
        {"from inside to a vertex", &r, 0, 0, 10, 0, {{0, 0, 10, 0}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (bool mittoleranz : {false, true}) {
            // A fresh polygon for each run, as stuecke would otherwise still hold the pieces of
            // the first tolerance.
            auto p = polygon<tstueckpolygon>(*f.punkte);
            if (mittoleranz) {
                p.epsx = p.epsy = 0.5;
            }
            plotzustand.ohneclippolygon = false;
            EXPECT_TRUE(p.myverbinde(f.x1, f.y1, f.x2, f.y2));
            // Compared exactly, including number and order of the pieces; this works because the
            // expected ends are whole numbers.
            EXPECT_EQ(p.stuecke, f.stuecke);
        }
    }
}

// The kernel's clip polygon cuts device segments the same way.
class schraffclip : public tblatttest {};

// The square spans 100 to 500 in both directions. The first segment lies on its left edge and must
// stay whole, the second is cut from 0..700 to 100..500, the third from 600..0 to 500..100.
TEST_F(schraffclip, geraetestreckeentlangderkante) {
    geraeteblatt();
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    for (auto [px, py] : {std::pair{100, 100}, {100, 500}, {500, 500}, {500, 100}}) {   // clockwise
        addpoly(*poly, px, py);
    }
    // Without an accepted clip polygon the segments drawn below would say nothing about clipping,
    // so the test stops here.
    ASSERT_TRUE(clippoly(*poly, 2));
    positn(100, 450);                          // down the left edge, partly
    join(100, 300);
    positn(0, 500);                            // along the top edge through both corners
    join(700, 500);
    positn(300, 600);                          // from above through the top edge
    join(300, 0);
    const auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 3u);
    // The clip polygon holds view pixels (y downwards); pieces ascend.
    EXPECT_EQ(l[0].a, 100);
    // Drawn from 450 down to 300, which is 19550 to 19700 in view pixels and therefore already
    // ascending.
    EXPECT_EQ(l[0].b, 20000 - 450);
    EXPECT_EQ(l[0].d, 20000 - 300);
    EXPECT_EQ(l[1].a, 100);
    EXPECT_EQ(l[1].c, 500);
    EXPECT_EQ(l[2].b, 20000 - 500);
    EXPECT_EQ(l[2].d, 20000 - 100);
    EXPECT_TRUE(plotzustand.clippolygon.clippunktistdrin(300, 20000 - 300));
    EXPECT_FALSE(plotzustand.clippolygon.clippunktistdrin(50, 20000 - 300));
}

// Every edge direction, both ways along it, in both orientations of the
// clip polygon: the piece on the edge is drawn whole.
TEST_F(schraffclip, joinaufjederkante) {
    struct rfall {
        int xa, ya, xb, yb;
    };
    // Each pair of points lies in the middle of an edge, 100 apart and away from the corners, so
    // clipping has no reason to shorten it.
    const rfall faelle[] = {
        {100, 250, 100, 350}, {100, 350, 100, 250}, {500, 250, 500, 350}, {500, 350, 500, 250},
        {250, 100, 350, 100}, {350, 100, 250, 100}, {250, 500, 350, 500}, {350, 500, 250, 500},
    };
    const std::pair<int, int> rechtsherum[] = {{100, 100}, {100, 500}, {500, 500}, {500, 100}};
    for (const bool umgekehrt : {false, true}) {
        geraeteblatt();
        auto poly = std::make_unique<tfillpoly>();
        initpoly(*poly);
        for (int i = 0; i < 4; ++i) {
            // Reading the corners from the back, 3 to 0, turns the orientation round without a
            // second table.
            const auto [px, py] = rechtsherum[umgekehrt ? 3 - i : i];
            addpoly(*poly, px, py);
        }
        ASSERT_TRUE(clippoly(*poly, 2));
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << umgekehrt << ": " << f.xa << "," << f.ya << " -> " << f.xb << ","
                                            << f.yb);
            // linien would otherwise also return the lines of the cases before.
            flaeche.liste.clear();
            positn(f.xa, f.ya);
            join(f.xb, f.yb);
            const auto l = flaeche.linien();
            EXPECT_EQ(l.size(), 1u);
            int laenge = 0;
            for (const auto& s : l) {
                // The edges run parallel to the axes, so one of the two terms is zero and the sum
                // is the length. Adding up the pieces shows whether a failure lost a part or only
                // split the line.
                laenge += std::abs(s.c - s.a) + std::abs(s.d - s.b);
            }
            EXPECT_EQ(laenge, 100);
        }
    }
}

}  // namespace

}  // namespace schraff_test
