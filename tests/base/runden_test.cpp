#include "base/runden.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace runden_test {

namespace {

// The same bits as the library's rounding: halves to even on both sides of
// zero, the sign of a zero result, the last fractions below 2^52, whole and
// huge numbers, infinities and no number.
TEST(runden, wiedernaechstganzebibliothek) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double faelle[] = {0.0, -0.0, 0.3, -0.3, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                             -0.49999999999999994, 1e-310, -1e-310, 4503599627370495.5, -4503599627370495.5,
                             4503599627370496.0, 4503599627370497.0, 9007199254740993.0, 1e300, -1e300,
                             2147483647.5, -2147483648.5, inf, -inf};
    for (const double x : faelle) {
        SCOPED_TRACE(x);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(naechstganz(x)), std::bit_cast<std::uint64_t>(std::nearbyint(x)));
    }
    EXPECT_TRUE(std::isnan(naechstganz(std::numeric_limits<double>::quiet_NaN())));
    std::mt19937_64 zufall(5);
    std::uniform_real_distribution<double> pixel(-70000.0, 70000.0);
    std::uniform_int_distribution<std::int64_t> halb(-200000, 200000);
    for (int i = 0; i < 200000; ++i) {
        const double x = i % 2 == 0 ? pixel(zufall) : static_cast<double>(halb(zufall)) / 2;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(naechstganz(x)), std::bit_cast<std::uint64_t>(std::nearbyint(x))) << x;
    }
}

}  // namespace

}  // namespace runden_test
