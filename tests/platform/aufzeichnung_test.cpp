/*
 * Records two lines, the second under the null pen, and checks that the list keeps all four calls
 * and linien() both lines, while the SVG holds just the first.
 */
#include "platform/headless/aufzeichnung.h"

#include <gtest/gtest.h>

namespace aufzeichnung_test {

TEST(aufzeichnung, behaeltreihenfolgeundzeigtnursichtbarelinien) {
    taufzeichnung a;
    a.stift({255, 0, 0}, 2);
    a.linie(0, 0, 10, 10);
    a.nullstift();
    a.linie(1, 1, 2, 2);
    ASSERT_EQ(a.liste.size(), 4u);
    EXPECT_EQ(a.linien().size(), 2u);
    const std::string s = a.svg(20, 20);
    EXPECT_NE(s.find("x2=\"10\" y2=\"10\" stroke=\"#ff0000\" stroke-width=\"2\""), std::string::npos);
    EXPECT_EQ(s.find("x2=\"2\""), std::string::npos);   // drawn with the null pen
}

}  // namespace aufzeichnung_test
