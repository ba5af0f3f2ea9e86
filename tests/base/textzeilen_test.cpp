/*
 * Checks how reals, whole numbers, lines and words are written to and read from plain text. Tables
 * of inputs feed the number and word checks, while the line check joins lines with mixed ends and
 * expects the reader to return them one by one. Numbers are written, read back and compared, so
 * writer and reader have to agree on one form. The line writer is held to the same fixed form for
 * reals.
 */
#include "base/textzeilen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace textzeilen_test {

namespace {

// The form is 23 characters wide: a minus or a blank, one digit, the point, 14 decimals, E, a sign
// and four exponent digits. Nan and Inf are right-aligned to that width.
TEST(textzeilen, standardrealform) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {25, " 2.50000000000000E+0001"},
        {-1, "-1.00000000000000E+0000"},
        {0, " 0.00000000000000E+0000"},
        {0.1, " 1.00000000000000E-0001"},
        {2.0 / 3.0, " 6.66666666666667E-0001"},
        {1e-300, " 1.00000000000000E-0300"},
        {-1.7976931348623157e308, "-1.79769313486232E+0308"},
        {123456789012345678.0, " 1.23456789012346E+0017"},
        {nan, "                    Nan"},
        {inf, "                   +Inf"},
        {-inf, "                   -Inf"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const std::string t = standardrealtext(f.wert);
        EXPECT_EQ(t, f.text);
        EXPECT_EQ(t.size(), 23u);
        // What is written reads back as the same number.
        double w = 0;
        ASSERT_TRUE(ersterreal(t, w));
        if (std::isnan(f.wert)) {
            EXPECT_TRUE(std::isnan(w));
        } else if (std::isinf(f.wert)) {
            EXPECT_EQ(w, f.wert);
        } else {
            // Fifteen digits do not restore every double: 2/3 comes back as 0.666666666666667. So
            // the texts are compared instead of the values.
            EXPECT_EQ(standardrealtext(w), t);
        }
    }
}

// What reads as a whole number also reads as a real, but not the reverse: 2147483648 is one beyond
// the signed 32-bit range and 1e3 has an exponent. A real that is too large is refused, one that
// is too small becomes 0.
TEST(textzeilen, zahlenfelder) {
    const struct {
        const char* text;
        bool real, ganz;
        double wert;
    } faelle[] = {
        {" 2.5 ", true, false, 2.5},
        {"\t7\t", true, true, 7},
        {"+4", true, true, 4},
        {"-4", true, true, -4},
        {"1e3", true, false, 1000},
        {"2,5", false, false, 0},
        {"--4", false, false, 0},
        {"+-4", false, false, 0},
        {"", false, false, 0},
        {"0x10", false, false, 0},
        {"5.0abc", false, false, 0},
        {"1e999", false, false, 0},
        {"1e-99999", true, false, 0},
        {"99999999999", true, false, 99999999999},
        {" 0009 ", true, true, 9},
        {"123456789", true, true, 123456789},
        {"1234567890", true, true, 1234567890},
        {"2147483648", true, false, 2147483648},
        {"12 3", false, false, 0},
        {"12a", false, false, 0},
        {" \t ", false, false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        double r = -99;
        std::int32_t g = -99;
        EXPECT_EQ(realfeld(f.text, r), f.real);
        EXPECT_EQ(ganzfeld(f.text, g), f.ganz);
        if (f.real) {
            EXPECT_EQ(r, f.wert);
        } else {
            EXPECT_EQ(r, -99);                 // a refused field leaves the target
        }
    }
    double r = 0;
    std::int32_t g = 0;
    EXPECT_TRUE(realfeld("Nan", r) && std::isnan(r));
    EXPECT_TRUE(erstesganz("  -7\tRest der Zeile", g) && g == -7);
    EXPECT_FALSE(erstesganz("5.0", g));
    EXPECT_TRUE(ersterreal(" 2.5 # 3", r) && r == 2.5);
}

TEST(textzeilen, zeilenenden) {
    tzeilenleser f("a\r\nb\nc\rd\r\n\r\ne");
    std::string_view z;
    std::vector<std::string> zeilen;
    while (f.zeile(z)) {
        zeilen.emplace_back(z);
    }
    EXPECT_EQ(zeilen, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(f.gelesen(), 6);
    EXPECT_TRUE(f.ende());
    // Lines around sixteen bytes, a line end at each place of a block, a
    // last line without its end.
    std::string lang;
    std::vector<std::string> soll;
    for (std::size_t n = 0; n <= 40; ++n) {
        soll.push_back(std::string(n, static_cast<char>('a' + n % 26)));
        lang += soll.back();
        // A lone CR comes after lengths 2, 5, 8 and so on, so the next line has at least three
        // letters and no LF can turn that CR into a pair.
        lang += n % 3 == 0 ? "\r\n" : n % 3 == 1 ? "\n" : "\r";
    }
    lang += "ende";
    soll.emplace_back("ende");
    zeilen.clear();
    tzeilenleser l(lang);
    while (l.zeile(z)) {
        zeilen.emplace_back(z);
    }
    EXPECT_EQ(zeilen, soll);
    tzeilenleser leer("");
    EXPECT_FALSE(leer.zeile(z));
    tzeilenleser kurz("1\r\n");
    // The CR LF after "1" ends that line and starts no second one, so skipping two lines fails.
    EXPECT_FALSE(kurz.ueberspringen(2));
    tzeilenschreiber s;
    s.ganz(-3);
    s.real(1);
    s.zeile("x");
    EXPECT_EQ(s.text(), "-3\r\n 1.00000000000000E+0000\r\nx\r\n");
}

TEST(textzeilen, woerter) {
    using w = std::vector<std::string_view>;
    const struct {
        std::string_view zeile, trenner;
        // A run of separators counts as one, so no empty words arise at the ends or in between.
        w erwartet;
    } faelle[] = {
        {"  1 \t2\t\t 33  ", " \t", {"1", "2", "33"}},
        {"", " \t", {}},
        {" \t ", " \t", {}},
        {"a", " \t", {"a"}},
        // Blank-separated files keep a TAB inside a word.
        {"a\tb  c", " ", {"a\tb", "c"}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(woerter(f.zeile, f.trenner), f.erwartet) << f.zeile;
    }
}

}  // namespace

}  // namespace textzeilen_test
