/*
 * Checks the Bezier routines, first as plain functions on flat arrays, then through the isoline
 * code that draws with them. The function tests fill a buffer of points, compute control points
 * from it and evaluate the curve at parameters between 0 and 1. The drawing tests use the plan
 * fixture's sheet and queued dialog answers, and read back the recorded lines and the current
 * pen's dash style.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/stift.h"
#include "results/bezier.h"
#include "results/glatt.h"
#include "tests/results/plan_hilfe.h"

namespace bezier_test {

namespace {

// Both arrays keep all x values first and all y values behind them, so y of point i is at
// bezpunkte + i in w and at bezkontrollpunkte + i in b. The offset is the full capacity, whatever
// n a test passes.
struct tpuffer {
    std::vector<double> w = std::vector<double>(2 * bezpunkte, 0.0);
    std::vector<double> b = std::vector<double>(2 * bezkontrollpunkte, 0.0);
    void punkt(int i, double x, double y) {
        w[static_cast<std::size_t>(i)] = x;
        w[static_cast<std::size_t>(bezpunkte + i)] = y;
    }
};

TEST(bezier, rueckgabecodes) {
    tpuffer p;
    for (int i = 0; i <= 10; ++i) {
        p.punkt(i, i, i * i);
    }
    struct rfall {
        int n, dim;
        int code;
    };
    // n is the index of the last point: 2 and 9999 are the accepted ends, 1 and 10000 the first
    // refused values. Any dim other than 2 gives the same code 1.
    constexpr rfall faelle[] = {{1, 2, 1}, {10000, 2, 1}, {2, 1, 1}, {2, 3, 1}, {2, 2, 0}, {9999, 2, 0}};
    for (const auto& f : faelle) {
        EXPECT_EQ(bezier_kontrollpunkte(f.n, f.dim, p.w.data(), p.b.data()), f.code) << f.n << " " << f.dim;
        double x = 0, y = 0;
        EXPECT_EQ(bezier_punkt(f.n, f.dim, p.b.data(), 0.5, x, y), f.code);
    }
    // A tolerance of 1e-14 is refused with code 2, while 2e-14 is accepted. With n = 1 the result
    // is 1 although the tolerance is acceptable.
    EXPECT_EQ(bezier_anpassen(10, 2, p.w.data(), 1e-14, p.b.data()), 2);
    EXPECT_EQ(bezier_anpassen(10, 2, p.w.data(), 2e-14, p.b.data()), 0);
    EXPECT_EQ(bezier_anpassen(1, 2, p.w.data(), 2e-14, p.b.data()), 1);
}

TEST(bezier, geradeundendpunkte) {
    tpuffer p;
    p.punkt(0, 0, 0);
    p.punkt(1, 1, 2);
    p.punkt(2, 3, 6);
    ASSERT_EQ(bezier_kontrollpunkte(2, 2, p.w.data(), p.b.data()), 0);
    for (int i = 0; i <= 6; ++i) {
        // The three points lie on y = 2x, so the control points must too. Two segments give the
        // indices 0..6.
        EXPECT_DOUBLE_EQ(p.b[static_cast<std::size_t>(bezkontrollpunkte + i)], 2 * p.b[static_cast<std::size_t>(i)]);
    }
    double x = 0, y = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(bezier_punkt(2, 2, p.b.data(), 0, x, y), 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_EQ(bezier_punkt(2, 2, p.b.data(), 1, x, y), 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 6);
    // A parameter outside 0..1 is evaluated just inside the nearer end: -0.5 gives the value at
    // 1e-7 and 1.5 the value at 0.9999999, compared exactly.
    bezier_punkt(2, 2, p.b.data(), -0.5, x, y);
    bezier_punkt(2, 2, p.b.data(), 1e-7, x2, y2);
    EXPECT_EQ(x, x2);
    bezier_punkt(2, 2, p.b.data(), 1.5, x, y);
    bezier_punkt(2, 2, p.b.data(), 0.9999999, x2, y2);
    EXPECT_EQ(y, y2);
}

// The correction ends: near the origin at the tolerance, far from it
// (world coordinates in the millions, where 2e-14 is below the precision
// of a double) after a bounded number of passes, with the curve through
// the points as closely as doubles allow.
TEST(bezier, anpassungendetundtrifft) {
    for (double versatz : {0.0, 4.5e6}) {
        tpuffer p;
        const int n = 40;
        for (int i = 0; i <= n; ++i) {
            p.punkt(i, versatz + 100 * std::cos(i * 0.15), versatz + 80 * std::sin(i * 0.21));
        }
        ASSERT_EQ(bezier_anpassen(n, 2, p.w.data(), 2e-14, p.b.data()), 0);
        for (int k = 1; k < n; ++k) {
            double x = 0, y = 0;
            bezier_punkt(n, 2, p.b.data(), static_cast<double>(k) / n, x, y);
            // Neighbouring doubles near 4.5e6 are about 9e-10 apart, so 1e-11 cannot be asked for
            // there.
            EXPECT_NEAR(x, p.w[static_cast<std::size_t>(k)], versatz == 0 ? 1e-11 : 1e-7);
            EXPECT_NEAR(y, p.w[static_cast<std::size_t>(bezpunkte + k)], versatz == 0 ? 1e-11 : 1e-7);
        }
    }
}

using beziertest = tplantest;

TEST_F(beziertest, geschlossenesquadrat) {
    tkrig k;
    k.einstellungen.isoverfahren = 1;
    tpuffer p;
    const int ecken[5][2] = {{1000, 1000}, {9000, 1000}, {9000, 9000}, {1000, 9000}, {1000, 1000}};
    for (int i = 0; i <= 4; ++i) {
        p.punkt(i, ecken[i][0], ecken[i][1]);
    }
    pixelblatt();
    ASSERT_TRUE(k.teilbezieriso(4, p.w.data(), p.b.data(), true));
    const auto linien = flaeche.linien();
    ASSERT_FALSE(linien.empty());
    EXPECT_NEAR(linien.front().a, linien.back().c, 1);
    EXPECT_NEAR(linien.front().b, linien.back().d, 1);
    for (const auto& e : ecken) {
        double bester = 1e9;
        for (const auto& l : linien) {
            // The recorded lines are in sheet coordinates and are converted back to world
            // coordinates before measuring. Only the start of each line is compared, which
            // suffices because the curve is closed.
            bester = std::min(bester, std::hypot(weltx(l.a) - e[0], welty(l.b) - e[1]));
        }
        EXPECT_LE(bester, 1.5) << e[0] << " " << e[1];
    }
    // Too many segments for the extra points: not drawn.
    flaeche.liste.clear();
    EXPECT_FALSE(k.teilbezieriso(9998, p.w.data(), p.b.data(), true));
    EXPECT_TRUE(flaeche.linien().empty());
}

TEST_F(beziertest, strichelstile) {
    tkrig k;
    k.artstrichel = {0, 1, 2, 3};
    k.laengestrichel = {0, 4.0, 5.0, 6.0};
    pixelblatt();
    // The style runs forward and back with a period of four: 1, 2, 3, 2, then 1 again at index 4.
    constexpr int stil[] = {1, 2, 3, 2, 1, 2, 3};
    for (int durch = 0; durch < 7; ++durch) {
        k.waehlestrichelung(durch);
        EXPECT_EQ(stiftzustand.strichelart, stil[durch]) << durch;
    }
    // A negative index gives the first style; wrapping -3 around the period of four would give 2.
    k.waehlestrichelung(-3);
    EXPECT_EQ(stiftzustand.strichelart, 1);
    // Items: 1, 2, then per row text, list, field (3..11), 12 OK, 13 Abbruch.
    dialoge.antworten.push_back(
        tdialogantwort().auswahl(id(4), 1).text(id(5), "0").auswahl(id(7), 2).text(id(8), "-2").text(id(11), "2,5").klick(id(12)));
    // A length of 0 or below switches the row's style to 0, even where the list chose 1 or 2. Row
    // 3 keeps style 3 and reads the comma in 2,5 as the decimal sign.
    ASSERT_TRUE(k.editstrichelung());
    EXPECT_EQ(k.artstrichel[1], 0);
    EXPECT_EQ(k.laengestrichel[1], 0);
    EXPECT_EQ(k.artstrichel[2], 0);
    EXPECT_EQ(k.artstrichel[3], 3);
    EXPECT_EQ(k.laengestrichel[3], 2.5);
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(10), 0).klick(id(13)));
    EXPECT_FALSE(k.editstrichelung());
    EXPECT_EQ(k.artstrichel[3], 3);
}

}  // namespace

}  // namespace bezier_test
