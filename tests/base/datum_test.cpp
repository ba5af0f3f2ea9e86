/*
 * Checks the conversions between calendar dates, day numbers with a fraction for the time, and
 * text. Day 0 is 30 December 1899. Valid values are converted in both directions, while rejected
 * input must return false and, where checked, leave the output variable unchanged.
 */
#include "base/datum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace datum_test {

namespace {

// 1 March 1900 is 2 + 31 + 28 = 61. For 29 December 1899, 6:00, the whole part is -1 and the
// quarter day is appended as -1.25; a plain sum would give -0.75.
TEST(datum, tagnummern) {
    struct {
        rdatumzeit d;
        double tage;
    } const faelle[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0},       {{1899, 12, 31, 0, 0, 0, 0}, 1},
        {{1900, 1, 1, 0, 0, 0, 0}, 2},         {{1900, 3, 1, 0, 0, 0, 0}, 61},  // 1900 has no 29 February
        {{2000, 2, 29, 0, 0, 0, 0}, 36585},    {{2000, 3, 1, 0, 0, 0, 0}, 36586},
        {{2024, 2, 29, 12, 0, 0, 0}, 45351.5}, {{1970, 1, 1, 6, 0, 0, 0}, 25569.25},
        {{1899, 12, 29, 6, 0, 0, 0}, -1.25},  // before the epoch the fraction counts forward
        {{1899, 12, 30, 18, 0, 0, 0}, 0.75},
    };
    for (const auto& f : faelle) {
        // No case expects -99, so an output that was never written shows up.
        double t = -99;
        ASSERT_TRUE(datumzutagen(f.d, t)) << f.d.jahr << "-" << f.d.monat << "-" << f.d.tag;
        EXPECT_DOUBLE_EQ(t, f.tage);
        rdatumzeit r;
        ASSERT_TRUE(tagezudatum(f.tage, r));
        EXPECT_EQ(r.jahr, f.d.jahr);
        EXPECT_EQ(r.monat, f.d.monat);
        EXPECT_EQ(r.tag, f.d.tag);
        EXPECT_EQ(r.stunde, f.d.stunde);
    }
}

TEST(datum, ungueltigeverweigert) {
    double t = 7;
    // 1900 is divisible by 100 but not by 400, hence no leap year. Hour 24 is refused too, not
    // carried into the next day.
    EXPECT_FALSE(datumzutagen({1900, 2, 29, 0, 0, 0, 0}, t));
    EXPECT_FALSE(datumzutagen({2023, 2, 29, 0, 0, 0, 0}, t));
    EXPECT_FALSE(datumzutagen({2023, 13, 1, 0, 0, 0, 0}, t));
    EXPECT_FALSE(datumzutagen({2023, 1, 1, 24, 0, 0, 0}, t));
    EXPECT_EQ(t, 7);
    rdatumzeit d;
    EXPECT_FALSE(tagezudatum(NAN, d));
    EXPECT_FALSE(tagezudatum(1e12, d));
}

// A fraction just under a day rounds to the next day's midnight, also
// before the epoch.
TEST(datum, sekundenrundung) {
    const rdatumsmuster m;
    // Day 45000 is 15.03.2023.
    EXPECT_EQ(datumzeittext(45000.0 + 86399.6 / 86400, m), "16.03.2023 00:00:00");
    EXPECT_EQ(datumzeittext(45000.0 + 86399.4 / 86400, m), "15.03.2023 23:59:59");
    // Day -1 is 29 December; its fraction .9999999 makes 86399.99 seconds, which rounds to 86400
    // and carries to day 0.
    EXPECT_EQ(datumzeittext(-1.9999999, m), "30.12.1899 00:00:00");
    EXPECT_EQ(datumzeittext(0, m), "30.12.1899 00:00:00");
    EXPECT_EQ(datumzeittext(NAN, m), "");
}

TEST(datum, textehinundzurueck) {
    rdatumsmuster m;
    double t = 0;
    ASSERT_TRUE(textzudatumzeit("29.02.2024 13:45:10", m, t));
    EXPECT_EQ(datumzeittext(t, m), "29.02.2024 13:45:10");
    ASSERT_TRUE(textzudatumzeit(" 1.3.2024 ", m, t));
    EXPECT_EQ(t, 45352);
    // Two-digit years fall into two centuries: 24 becomes 2024, but 70 becomes 1970.
    ASSERT_TRUE(textzudatumzeit("01.03.24 6:05", m, t));
    EXPECT_EQ(datumzeittext(t, m), "01.03.2024 06:05:00");
    ASSERT_TRUE(textzudatumzeit("01.03.70", m, t));
    EXPECT_EQ(datumzeittext(t, m), "01.03.1970 00:00:00");
    t = 5;
    for (const char* falsch :
         {"", "29.02.2023", "1.2", "1.2.2024 25:00", "a.b.c", "1.2.2024 10", "1-2-2024", "1.2.2024 10:00:00:00"}) {
        EXPECT_FALSE(textzudatumzeit(falsch, m, t)) << falsch;
    }
    EXPECT_EQ(t, 5);

    // The pattern governs reading and writing alike: the hyphen refused above is now the
    // separator, and seconds are left out.
    m.datum = "yyyy-MM-dd";
    m.datumstrenner = '-';
    m.zeit = "HH:mm";
    ASSERT_TRUE(textzudatumzeit("2024-02-29 08:30", m, t));
    EXPECT_EQ(datumzeittext(t, m), "2024-02-29 08:30");
}

}  // namespace

}  // namespace datum_test
