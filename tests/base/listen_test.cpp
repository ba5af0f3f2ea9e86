/*
 * Checks two lists that keep numbers as text in strings. MyAdd returns a position from 0, whereas
 * MyGet counts from 1, and a missing or damaged entry reads as 0.
 */
#include "base/listen.h"

#include <gtest/gtest.h>

namespace listen_test {

TEST(listen, ganzzahlliste) {
    TIntegerList l;
    EXPECT_EQ(l.MyAdd(7), 0);
    // Written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(l.MyAdd(-2147483647 - 1), 1);
    EXPECT_EQ(l.MyAdd(2147483647), 2);
    EXPECT_EQ(l.strings[0], "7");
    EXPECT_EQ(l.MyGet(1), 7);
    EXPECT_EQ(l.MyGet(2), -2147483647 - 1);
    EXPECT_EQ(l.MyGet(3), 2147483647);
    for (const int nr : {0, -1, 4, 2147483647}) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(l.MyGet(nr), 0);
    }
    l.strings.push_back("12abc");              // a damaged entry reads as 0
    EXPECT_EQ(l.MyGet(4), 0);
}

TEST(listen, reellelistebehaelt15stellen) {
    TDoubleList l;
    EXPECT_EQ(l.MyAdd(1.5), 0);
    // A blank in the sign's place, 14 decimals and a four-digit exponent.
    EXPECT_EQ(l.strings[0], " 1.50000000000000E+0000");
    const double werte[] = {0.1, -3600.25, 1e-300, 86400.0 * 365, 123456789.012345};
    for (const double w : werte) {
        l.MyAdd(w);
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Entry 1 is the 1.5 added above, so werte[0] is entry 2.
        EXPECT_EQ(l.MyGet(i + 2), werte[i]);   // 15 significant digits suffice for these
    }
    EXPECT_EQ(l.MyGet(0), 0);
    EXPECT_EQ(l.MyGet(7), 0);
}

TEST(listen, differenz) {
    TDoubleList l;
    for (const double w : {1.0, 2.5, 4.0}) {
        l.MyAdd(w);
    }
    l.MyAdd(10.0);
    // A second argument of 0 means the next entry: 10 - 4 = 6. Otherwise it names the entry to
    // subtract from.
    EXPECT_EQ(l.MyGetDiff(3, 0), 6.0);         // entry 4 minus entry 3
    EXPECT_EQ(l.MyGetDiff(1, 3), 3.0);
    EXPECT_EQ(l.MyGetDiff(3, 1), -3.0);
    l.strings.pop_back();
    EXPECT_EQ(l.MyGetDiff(3, 0), 0.0);         // only three entries
    EXPECT_EQ(l.MyGetDiff(0, 1), 0.0);
    // The following number would overflow an int; the result must still be 0.
    EXPECT_EQ(l.MyGetDiff(2147483647, 0), 0.0);
    l.strings[1] = "kaputt";
    // A damaged entry makes the whole difference 0, not 0 - 1 = -1.
    EXPECT_EQ(l.MyGetDiff(1, 0), 0.0);
}

}  // namespace listen_test
