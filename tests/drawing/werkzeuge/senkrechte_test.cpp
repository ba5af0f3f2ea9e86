#include "drawing/editor/werkzeuge/senkrechte.h"

#include <gtest/gtest.h>

namespace senkrechte_test {

namespace {

TEST(Senkrechte, PlacedByTheMouseUntilEndedAndItsBaseLine) {
    rsenkrechte s;
    EXPECT_FALSE(s.aktiv());
    s.grundliniesetzen(1, 2, 3, 4);
    EXPECT_FALSE(s.aktiv());  // the base alone places nothing
    EXPECT_EQ(s.hilfsenkx1(), 1);
    EXPECT_EQ(s.hilfsenky1(), 2);
    EXPECT_EQ(s.hilfsenkx2(), 3);
    EXPECT_EQ(s.hilfsenky2(), 4);
    s.mitmaus();
    EXPECT_TRUE(s.aktiv());
    EXPECT_EQ(s.bininsenkrechte(), 1);
    s.beenden();
    EXPECT_FALSE(s.aktiv());
    EXPECT_EQ(s.hilfsenkx2(), 3);  // the base stays for the next one
}

}  // namespace

}  // namespace senkrechte_test
