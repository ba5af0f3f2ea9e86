/*
 * Runs two routines that choose an isoline minimum and spacing over one table of ranges and
 * compares their results with stored doubles. Each row feeds both: tkrig::getisoaminmaxbstd first,
 * then isolinienvorgaben on a fresh copy of the same minimum. Most rows expect the same minimum
 * and spacing from both; the others pin down where the two differ, so a change in rounding they
 * share shows up on either side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "results/glatt.h"
#include "results/isoabstand.h"
#include "results/zeitschritte.h"

namespace isoabstand_test {

namespace {

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
constexpr double inf_ = std::numeric_limits<double>::infinity();

// A NaN compares unequal even to itself, so rows that expect NaN need the second test. There is no
// tolerance: a difference in the last bit fails, while 0.0 and -0.0 count as equal.
bool gleich(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The isoline dialog and the time-step ranges give bit for bit what they
// gave before the rounding was shared: the dialog rounds tiny ranges in
// thousandths (0.0002 gets 0.001, not 1) and snaps the minimum one step up
// from the multiple below; the time steps keep the multiple below when
// rounding puts it at the minimum (the case at 2^44).
TEST(isoabstand, beideaufruferwiebisher) {
    struct rfall {
        double min, max;
        // The dialog call may also change the maximum, so it has an expected value of its own: in
        // the row starting at -0x1.cac083126e979p-9 it moves by one last bit.
        double dialogmin, dialogmax, dialogabstand;
        double zeitmin, zeitabstand;
    };
    // Hexadecimal literals give each double exactly, with no decimal rounding. Sixth row: 3.3 to
    // 17 gets spacing 2; the multiple below is 2, one step up gives the minimum 4. With -12 to 30
    // the spacing is 5 and -15 becomes -10. The last rows fix the non-finite cases: a NaN minimum
    // stays NaN with spacing 1, an infinite maximum gives a NaN minimum and an infinite spacing.
    const rfall faelle[] = {
        {0x0p+0, 0x1.cp+2, 0x0p+0, 0x1.cp+2, 0x1p+0, 0x0p+0, 0x1p+0},
        {0x1.4p+2, 0x1.4p+2, 0x1.4p+2, 0x1.4p+2, 0x1p+0, 0x1.4p+2, 0x1p+0},
        {0x0p+0, 0x1.18p+5, 0x0p+0, 0x1.18p+5, 0x1p+1, 0x0p+0, 0x1p+1},
        {0x0p+0, 0x1.ep+5, 0x0p+0, 0x1.ep+5, 0x1.4p+2, 0x0p+0, 0x1.4p+2},
        {0x0p+0, 0x1.18p+6, 0x0p+0, 0x1.18p+6, 0x1.4p+3, 0x0p+0, 0x1.4p+3},
        {0x1.a666666666666p+1, 0x1.1p+4, 0x1p+2, 0x1.1p+4, 0x1p+1, 0x1p+2, 0x1p+1},
        {-0x1.8p+3, 0x1.ep+4, -0x1.4p+3, 0x1.ep+4, 0x1.4p+2, -0x1.4p+3, 0x1.4p+2},
        {0x0p+0, 0x1.0a8f5c28f5c29p+2, 0x0p+0, 0x1.0a8f5c28f5c29p+2, 0x1p-1, 0x0p+0, 0x1p-1},
        {0x1.edd2f1a9fbe77p+6, 0x1.ef27ef9db22d1p+6, 0x1.edd70a3d70a3dp+6, 0x1.ef27ef9db22d1p+6, 0x1.47ae147ae147bp-6, 0x1.edd70a3d70a3dp+6, 0x1.47ae147ae147bp-6},
        {0x1.e848p+19, 0x1.1a49ap+25, 0x0p+0, 0x1.1a49ap+25, 0x1.e848p+20, 0x0p+0, 0x1.e848p+20},
        {0x1.7e43c8800759cp+996, 0x1.1eb2d66005835p+997, 0x1.7e43c8800759cp+996, 0x1.1eb2d66005835p+997, 0x1.31cfd3999f7bp+992, 0x1.7e43c8800759cp+996, 0x1.31cfd3999f7bp+992},
        {0x1.c97055f05c57fp+44, 0x1.c97055f05c589p+44, 0x1.c97055f05c58p+44, 0x1.c97055f05c589p+44, 0x1.0624dd2f1a9fcp-9, 0x1.c97055f05c57fp+44, 0x1.0624dd2f1a9fcp-9},
        {0x0p+0, 0x1.6f0068db8bac7p-11, 0x0p+0, 0x1.6f0068db8bac7p-11, 0x1.a36e2eb1c432dp-14, 0x0p+0, 0x1.a36e2eb1c432dp-14},
        {0x1.a36e2eb1c432dp-13, 0x1.a36e2eb1c432dp-13, 0x0p+0, 0x1.a36e2eb1c432dp-13, 0x1.0624dd2f1a9fcp-10, 0x0p+0, 0x1p+0},
        {-0x1.cac083126e979p-9, -0x1.13404ea4a8c15p-9, -0x1.d7dbf487fcb92p-9, -0x1.13404ea4a8c16p-9, 0x1.a36e2eb1c432dp-13, -0x1.d7dbf487fcb92p-9, 0x1.a36e2eb1c432dp-13},
        {-0x1.f4p+7, -0x1.f29999999999ap+7, -0x1.f4p+7, -0x1.f29999999999ap+7, 0x1.999999999999ap-4, -0x1.f400000000001p+7, 0x1.999999999999ap-4},
        {0x1.0624dd2f1a9fcp-10, 0x1.54c985f06f694p-10, 0x0p+0, 0x1.54c985f06f694p-10, 0x1p+0, 0x0p+0, 0x1p+0},
        {0x1.4p+3, 0x0p+0, 0x1.4p+3, 0x0p+0, 0x1.0624dd2f1a9fcp-10, 0x1.4p+3, 0x1p+0},
        {0x0p+0, 0x1.56e1fc2f8f359p-997, 0x0p+0, 0x1.56e1fc2f8f359p-997, 0x1.0624dd2f1a9fcp-10, 0x0p+0, 0x1p+0},
        {nan_, 0x1.8p+1, nan_, 0x1.8p+1, 0x1p+0, nan_, 0x1p+0},
        {0x0p+0, inf_, nan_, inf_, inf_, nan_, inf_},
    };
    for (const auto& f : faelle) {
        double mn = f.min, mx = f.max, a = 0;
        tkrig::getisoaminmaxbstd(mn, mx, a);
        // std::hexfloat prints the failing values in the table's notation, so a deviation in the
        // last bit can be read off.
        EXPECT_TRUE(gleich(mn, f.dialogmin)) << std::hexfloat << f.min << " " << f.max << ": " << mn;
        EXPECT_TRUE(gleich(mx, f.dialogmax)) << std::hexfloat << f.min << " " << f.max << ": " << mx;
        EXPECT_TRUE(gleich(a, f.dialogabstand)) << std::hexfloat << f.min << " " << f.max << ": " << a;
        // The first call has overwritten mn and a, so both are set anew; the maximum comes from
        // the row, as mx may have changed too.
        mn = f.min;
        a = 0;
        isolinienvorgaben(mn, f.max, a);
        EXPECT_TRUE(gleich(mn, f.zeitmin)) << std::hexfloat << f.min << " " << f.max << ": " << mn;
        EXPECT_TRUE(gleich(a, f.zeitabstand)) << std::hexfloat << f.min << " " << f.max << ": " << a;
    }
}

}  // namespace

}  // namespace isoabstand_test
