/*
 * Checks the conversion between numbers and text in both directions, along with the small text,
 * axis-step, swap and format-setting helpers around it. Most tests walk a table of inputs with
 * expected results; the last two send many random and boundary values through writer and reader
 * and compare what comes back. The parsers are called with a preset target, so that a refusal
 * shows whether it leaves the target alone or sets it to zero. The format settings are global, so
 * the test that changes them has to put them back for the tests that follow.
 */
#include "base/zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace zahltext_test {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// A NaN is unequal even to itself, so results are checked with isnan or by their text, not with
// EXPECT_EQ on the value.
const double keinezahl = std::numeric_limits<double>::quiet_NaN();

// One row holds a label for the failure message, the produced text and the expected one. The
// conversion runs while the table is being built, before the first row is compared.
struct rtextfall {
    const char* name;
    std::string text;
    std::string erwartet;
};

// Takes the table by reference to an array, so its length N is deduced and a new row needs no
// count to be changed.
template <std::size_t N>
void pruefetexte(const rtextfall (&faelle)[N]) {
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.text, f.erwartet);
    }
}

} // namespace

// The width is a minimum, and a longer text is not cut. No more than 15 significant digits are
// given, so 1/3 at 18 decimals ends in three zeros. From 1E15 on the text changes to a short
// exponent form without padding; the limit applies after rounding, so 999999999999999.9 already
// becomes 1E15. With 3 or 4 decimals that form pads the exponent to as many digits, as in E020.
TEST(zahltext, festeform) {
    const rtextfall faelle[] = {
        {"3.14159 10 3", zahltext(3.14159, 10, 3), "     3.142"},
        {"-0.5 8 2", zahltext(-0.5, 8, 2), "   -0.50"},
        {"123456.789 6 2", zahltext(123456.789, 6, 2), "123456.79"},
        {"0.1 1 9", zahltext(0.1, 1, 9), "0.100000000"},
        {"1/3 1 18", zahltext(1.0 / 3, 1, 18), "0.333333333333333000"},
        {"2.5E20 12 2", zahltext(2.5e20, 12, 2), "2.5E20"},
        {"2.5E20 1 3", zahltext(2.5e20, 1, 3), "2.5E020"},
        {"2.5E20 1 9", zahltext(2.5e20, 1, 9), "2.5E20"},
        {"-1E15 1 4", zahltext(-1e15, 1, 4), "-1E0015"},
        {"just below 1E15", zahltext(999999999999999.0, 1, 1), "999999999999999.0"},
        {"rounds up to 1E15", zahltext(999999999999999.9, 1, 1), "1E15"},
        {"carry into integer", zahltext(999.999, 1, 2), "1000.00"},
        {"tiny", zahltext(1e-300, 1, 3), "0.000"},
        {"width equal decimals", zahltext(2.0, 2, 2), "2.00"},
        {"narrow width", zahltext(-12345.5, 3, 1), "-12345.5"},
        {"large decimals clamp", zahltext(0.5, 1, 40), "0.500000000000000000"},
    };
    pruefetexte(faelle);
}

// Decided: halves are rounded away from zero on the value's shortest
// decimal text, first to 15 significant digits, then to the decimals; a
// value that rounds to zero is written without a minus sign.
TEST(zahltext, haelftenundnull) {
    // The double nearest 1.005 lies slightly below it, so rounding the binary value at two
    // decimals would give 1.00. Its shortest text is "1.005", a true half, which rounds up to
    // 1.01. In the exponent form a carry moves the point: 9.95 at two digits becomes 10, written
    // 1.0E+1.
    const rtextfall faelle[] = {
        {"0.125 2", zahltext(0.125, 1, 2), "0.13"},
        {"-0.125 2", zahltext(-0.125, 1, 2), "-0.13"},
        {"2.5 1", zahltext(2.5, 1, 1), "2.5"},
        {"1.005 2", zahltext(1.005, 1, 2), "1.01"},
        {"2.675 2", zahltext(2.675, 1, 2), "2.68"},
        {"0.045 2", zahltext(0.045, 1, 2), "0.05"},
        {"1.00000000000000049 15 digits first", zahltext(1.0000000000000004, 1, 18), "1.000000000000000000"},
        {"-0.001 2", zahltext(-0.001, 6, 2), "  0.00"},
        {"-0.0 2", zahltext(-0.0, 1, 2), "0.00"},
        {"-0.005 2", zahltext(-0.005, 1, 2), "-0.01"},
        {"exponent 2.25 at 2 digits", zahltext(2.25, 10, 0), " 2.3E+0"},
        {"exponent -2.25", zahltext(-2.25, 10, 0), "-2.3E+0"},
        {"exponent -0.0", zahltext(-0.0, 10, 0), " 0.0E+0"},
        {"exponent 9.95 carry", exponenttext(9.95, 1), " 1.0E+1"},
        {"exponent 9.99 carry", exponenttext(9.99, 1), " 1.0E+1"},
    };
    pruefetexte(faelle);
}

// Decided: infinities and not-a-number are right-aligned in the width in
// both forms and read back as themselves.
TEST(zahltext, unendlichundnan) {
    // The spelling tells the form: INF and NAN in the fixed form, +Inf, -Inf and Nan in the
    // exponent form. At width 0 the text takes 23 characters, as a finite number does there.
    const rtextfall faelle[] = {
        {"fixed inf", zahltext(inf, 8, 2), "     INF"},
        {"fixed -inf", zahltext(-inf, 8, 2), "    -INF"},
        {"fixed nan", zahltext(keinezahl, 8, 2), "     NAN"},
        {"fixed inf narrow", zahltext(inf, 1, 2), "INF"},
        {"exponent inf", zahltext(inf, 12, 0), "        +Inf"},
        {"exponent -inf", zahltext(-inf, 0, 0), std::string(19, ' ') + "-Inf"},
        {"exponent nan", exponenttext(keinezahl, 2), "        Nan"},
        {"short", zahltextkurz(inf, 1, 3), "INF"},
    };
    pruefetexte(faelle);
    for (const char* t : {"INF", "  -INF", "+Inf", "-Inf", "Nan", "NAN", "inf"}) {
        SCOPED_TRACE(t);
        double w = 0;
        // With the last argument true a refusal would set w to 0, which is finite, so the next
        // check would fail as well.
        EXPECT_TRUE(textzuzahl(t, w, true));
        EXPECT_FALSE(std::isfinite(w));
    }
    double w = 0;
    ASSERT_TRUE(textzuzahl(zahltext(-inf, 10, 2), w, true));
    EXPECT_EQ(w, -inf);
    // The text has leading blanks here, which the parser has to skip before it can recognise Nan.
    ASSERT_TRUE(textzuzahl(zahltext(keinezahl, 0, 0), w, true));
    EXPECT_TRUE(std::isnan(w));
    EXPECT_EQ(realpruefen("INF"), 1);          // a dialog field never takes them
    EXPECT_EQ(realpruefen("nan"), 1);
}

// Zero decimals select the exponent form, and the width then sets the digits: it counts eight
// characters for sign, point and a four-digit exponent. Width 12 leaves 4 digits, 1.235 for
// 1234.56. The exponent is then written without leading zeros, so the text has 9 characters, not
// 12. Widths below 10, apart from 0, still give two digits. Width 0 stands for 15 digits with the
// exponent kept at four places.
TEST(zahltext, exponentform) {
    const rtextfall faelle[] = {
        {"1234.56 12 0", zahltext(1234.56, 12, 0), " 1.235E+3"},
        {"0.000025 12 0", zahltext(0.000025, 12, 0), " 2.500E-5"},
        {"-7 3 0", zahltext(-7, 3, 0), "-7.0E+0"},
        {"0 10 0", zahltext(0, 10, 0), " 0.0E+0"},
        {"1.5 0 0", zahltext(1.5, 0, 0), " 1.50000000000000E+0000"},
        {"width 26", zahltext(0.1, 26, 0), " 1.00000000000000000E-1"},
        {"width 30", zahltext(-0.1, 30, 0), "    -1.00000000000000000E-1"},
        {"exponent 12", zahltext(1e12, 10, 0), " 1.0E+12"},
        {"exponent -300", zahltext(-1.5e-300, 0, 0), "-1.50000000000000E-0300"},
        {"31415.9 2", exponenttext(31415.9, 2), " 3.14E+4"},
        {"-0.00125 3", exponenttext(-0.00125, 3), "-1.250E-3"},
        {"3 0", exponenttext(3, 0), " 3E+0"},
        {"3.14 0", exponenttext(3.14, 0), " 3.1E+0"},
        {"negative digits", exponenttext(31415.9, -2), " 3.14E+4"},
        {"digits capped", exponenttext(1, 1000), std::string(23, ' ') + " 1.00000000000000000E+0"},
    };
    pruefetexte(faelle);
    // Sign, digit, point, 14 decimals, E, exponent sign and four exponent digits add up to 23.
    EXPECT_EQ(zahltext(1.5, 0, 0).size(), 23u);
}

// The short form drops trailing zeros after the padding: 12.5 at width 8 is first "   12.50" and
// ends up 7 characters long. The automatic form changes to the exponent where the decimals would
// show nothing: 0.0004 at two decimals would read 0.00. Zero takes the exponent form too.
TEST(zahltext, kurzundauto) {
    const rtextfall faelle[] = {
        {"kurz 2.5 1 3", zahltextkurz(2.5, 1, 3), "2.5"},
        {"kurz 3 1 2", zahltextkurz(3, 1, 2), "3"},
        {"kurz 12.5 8 2", zahltextkurz(12.5, 8, 2), "   12.5"},
        {"kurz general", zahltextkurz(2e20, 1, 2), "2E20"},
        {"kurz exponent", zahltextkurz(100, 12, 0), " 1.000E+2"},
        {"kurz 0", zahltextkurz(0, 1, 2), "0"},
        {"auto 0.25 2", zahltextauto(0.25, 2), "0.25"},
        {"auto 0.0004 2", zahltextauto(0.0004, 2), " 4.00E-4"},
        {"auto 0", zahltextauto(0, 2), " 0.00E+0"},
        {"auto -12.345 1", zahltextauto(-12.345, 1), "-12.3"},
        {"ganz -42 5", ganzzahltext(-42, 5), "  -42"},
        {"ganz 123456 3", ganzzahltext(123456, 3), "123456"},
        {"ganz min", ganzzahltext(-2147483647 - 1, 0), "-2147483648"},
    };
    pruefetexte(faelle);
    std::string t;
    ganzzahltextvar(t, 5, 3);
    EXPECT_EQ(t, "  5");
    // The value comes last here, after width and decimals, while zahltext takes it first.
    zahltextvar(t, 10, 3, 3.14159);
    EXPECT_EQ(t, "     3.142");
}

// One comma may stand for the decimal point, a second one is refused. Blanks around the number are
// skipped, a tab or a line feed is not. Too large a number is a failure, while 1e-400 reads as 0.
// The text 1.79769313486232E308 lies above the largest double, but it is what 15 digits make of
// that double, so it is read as the largest double; one more in the last digit is refused.
TEST(zahltext, reelleparsen) {
    constexpr struct {
        std::string_view text;
        bool gut;
        double wert;
    } faelle[] = {
        {"3,5", true, 3.5},       {"1,234,5", false, 0},  {",5", true, 0.5},      {"5,", true, 5},
        {" .5", true, 0.5},       {"1e3", true, 1000},    {"", false, 0},         {"-", false, 0},
        {"12 ", true, 12},        {" 12", true, 12},      {"1 2", false, 0},      {"3.5 m", false, 0},
        {"+2.5E-1", true, 0.25},  {"-.5", true, -0.5},    {"1.", true, 1},        {".", true, 0},
        {"1e", false, 0},         {"1e+", false, 0},      {"e5", false, 0},       {"1..2", false, 0},
        {"\t12", false, 0},       {"0x10", false, 0},     {"1e400", false, 0},    {"-1e400", false, 0},
        {"1e-400", true, 0},       {"1.79769313486232E308", true, 1.7976931348623157e308},
        {"-1.79769313486232E308", true, -1.7976931348623157e308},   {"1.79769313486233E308", false, 0},      {"1.7976931348623157e308", true, 1.7976931348623157e308},
        {"0.1", true, 0.1},       {"--1", false, 0},      {"1,5e2", true, 150},   {"12\n", false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // No row yields 99, so a target still holding it was not written to.
        double w = 99;
        EXPECT_EQ(textzuzahl(f.text, w, true), f.gut);
        EXPECT_EQ(w, f.gut ? f.wert : 0);
        double unveraendert = 99;
        EXPECT_EQ(textzuzahl(f.text, unveraendert, false), f.gut);
        EXPECT_EQ(unveraendert, f.gut ? f.wert : 99);
        double r = 99;
        // textzureal has no flag and sets the target to 0 on a refusal.
        EXPECT_EQ(textzureal(f.text, r), f.gut);
        EXPECT_EQ(r, f.gut ? f.wert : 0);
        long double e = 99;
        EXPECT_EQ(textzuextended(f.text, e, false), f.gut);
        // The expected value is the double widened to long double, so "0.1" has to arrive as the
        // double nearest 0.1, without the finer digits a wider type could hold.
        EXPECT_EQ(e, f.gut ? static_cast<long double>(f.wert) : 99.0L);
    }
}

// The plain form the program writes ([-]digits[.digits]) reads to the
// value strtod gives, and its edges (sign of zero, leading zeros, digits
// beyond a double, overflow, underflow) as any other form does.
TEST(zahltext, schlichteform) {
    // 400 nines are about 1e400, beyond the largest double of about 1.8e308.
    const std::string viele(400, '9');
    const std::string winzig = "0." + std::string(400, '0') + "1";
    const struct {
        std::string text;
        bool gut;
        double wert;
    } faelle[] = {
        {"-0", true, -0.0},
        {"007.50", true, 7.5},
        {"123456789012345678901234567890", true, 1.2345678901234568e29},
        {"0.30000000000000004", true, 0.30000000000000004},
        {viele, false, 0},
        {"-" + viele, false, 0},
        {winzig, false, 0},
        {"1.", true, 1},
        {"-5", true, -5},
        {"- 5", false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 40));
        double w = 99;
        EXPECT_EQ(textzuzahl(f.text, w, false), f.gut);
        if (f.gut) {
            EXPECT_EQ(w, f.wert);
            // -0.0 and 0.0 compare equal, so only the sign bit shows that the minus of "-0" was
            // kept.
            EXPECT_EQ(std::signbit(w), std::signbit(f.wert));
        } else {
            EXPECT_EQ(w, 99);
        }
    }
    // The fixed seed gives the same numbers on each run, so a failing text turns up again.
    std::mt19937_64 zufall(47);
    for (int i = 0; i < 20000; ++i) {
        std::string t = zufall() % 2 != 0 ? "-" : "";
        t += std::to_string(zufall() % 1000000000000ULL);
        if (zufall() % 4 != 0) {
            // Up to 12 digits before the point and 11 after it make 23, more than a double holds,
            // so the rounding of the surplus digits is tested too. to_string writes no leading
            // zeros, so a fraction such as .05 does not occur here.
            t += "." + std::to_string(zufall() % 100000000000ULL);
        }
        double w = 0;
        ASSERT_TRUE(textzuzahl(t, w, false)) << t;
        // Compared for equality, not closeness: a result one step away from strtod's is an error.
        ASSERT_EQ(w, std::strtod(t.c_str(), nullptr)) << t;
        ASSERT_EQ(std::signbit(w), t[0] == '-') << t;
    }
}

// Decided: a number beyond the Single range is a failure; one that rounds
// to the largest Single is taken.
TEST(zahltext, single) {
    // 3.40282346638529E38 is slightly above the largest Single but nearer to it than to the next
    // step, so it is taken. Too small a number becomes 0, and infinity passes as itself.
    constexpr struct {
        std::string_view text;
        bool gut;
        float wert;
    } faelle[] = {
        {"0,1", true, 0.1f},
        {"3.4028234663852886E38", true, std::numeric_limits<float>::max()},
        {"3.40282346638529E38", true, std::numeric_limits<float>::max()},
        {"-3.40282346638529E38", true, -std::numeric_limits<float>::max()},
        {"3.5E38", false, 0},
        {"-1E39", false, 0},
        {"1E300", false, 0},
        {"1E-50", true, 0},
        {"-INF", true, -std::numeric_limits<float>::infinity()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        float w = 7;
        EXPECT_EQ(textzusingle(f.text, w, false), f.gut);
        EXPECT_EQ(w, f.gut ? f.wert : 7.0f);
    }
    // The largest Single written in the file form reads back as itself.
    float w = 0;
    // The value is above 1E15, so zahltext gives the general form with 15 digits, which is the
    // rounded-up text from the table. A plain range check on the double would refuse it.
    ASSERT_TRUE(textzusingle(zahltext(std::numeric_limits<float>::max(), 1, 9), w, true));
    EXPECT_EQ(w, std::numeric_limits<float>::max());
}

// The marks $, 0x and x introduce hexadecimal digits; without one, "ff" is refused. Hexadecimal
// covers the full 32 bits, so $FFFFFFFF is -1, while a ninth digit as in $100000000 is too much.
// Decimal texts have to stay within the signed range.
TEST(zahltext, ganzzahlparsen) {
    constexpr struct {
        std::string_view text;
        bool gut;
        std::int32_t wert;
    } faelle[] = {
        {"42", true, 42},         {" -42 ", true, -42},          {"+7", true, 7},
        {"2147483647", true, 2147483647},                        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"-2147483649", false, 0},     {"99999999999999999999", false, 0},
        {"$ff", true, 255},       {"0x10", true, 16},            {"x1A", true, 26},
        {"$FFFFFFFF", true, -1},  {"$100000000", false, 0},      {"-$10", true, -16},
        {"12abc", false, 0},      {"", false, 0},                {"$", false, 0},
        {"1.0", false, 0},        {"1 2", false, 0},             {"-", false, 0},
        {"0x", false, 0},         {"ff", false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        std::int32_t w = 99;
        EXPECT_EQ(textzuganzzahl(f.text, w, false), f.gut);
        EXPECT_EQ(w, f.gut ? f.wert : 99);
        // After a refusal w still holds 99 from the call before, so a 0 now can only come from
        // this call.
        EXPECT_EQ(textzuganzzahl(f.text, w, true), f.gut);
        EXPECT_EQ(w, f.gut ? f.wert : 0);
        // Set again, as the call above left 0 in w after a refusal and textzulongint's own zero
        // would not be seen.
        w = 99;
        EXPECT_EQ(textzulongint(f.text, w), f.gut);
        EXPECT_EQ(w, f.gut ? f.wert : 0);
    }
}

// Mended: a byte text outside 0..255 is refused instead of keeping its low byte.
TEST(zahltext, byte) {
    constexpr struct {
        std::string_view text;
        bool gut;
        std::uint8_t wert;
    } faelle[] = {
        {"0", true, 0}, {"255", true, 255}, {"300", false, 0}, {"256", false, 0}, {"-1", false, 0},
        {"$ff", true, 255}, {"abc", false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        std::uint8_t b = 9;
        EXPECT_EQ(textzubyte(f.text, b, false), f.gut);
        EXPECT_EQ(b, f.gut ? f.wert : 9);
        // b still holds 9 after a refusal above, so the 0 expected here shows that the flag works.
        EXPECT_EQ(textzubyte(f.text, b, true), f.gut);
        EXPECT_EQ(b, f.gut ? f.wert : 0);
    }
}

// The result is 0 for a good field, 1 for a text that is no number of the kind, and 2 for one out
// of range. The small range is symmetric: -32767 passes and -32768 does not. The large one stops
// one short of the type's end, so 2147483647 already gives 2. Reals are limited somewhere between
// 1E38 and 2E38.
TEST(zahltext, feldpruefungen) {
    constexpr struct {
        std::string_view text;
        int real, klein, gross;
    } faelle[] = {
        {"1,5", 0, 1, 1},         {"1,000,5", 1, 1, 1},       {"2E38", 2, 1, 1},
        {"1E38", 0, 1, 1},        {"-2E38", 2, 1, 1},         {"1e999", 2, 1, 1},
        {"40000", 0, 2, 0},       {"12a", 1, 1, 1},           {"32767", 0, 0, 0},
        {"-32767", 0, 0, 0},      {"-32768", 0, 2, 0},        {"2147483647", 0, 2, 2},
        {"2147483646", 0, 2, 0},  {"-2147483647", 0, 2, 2},   {"-2147483648", 0, 2, 2},
        {"99999999999", 0, 2, 2}, {"", 1, 1, 1},              {" 12 ", 0, 0, 0},
        {",5", 0, 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(realpruefen(f.text), f.real);
        EXPECT_EQ(smallintpruefen(f.text), f.klein);
        EXPECT_EQ(ganzzahlpruefen(f.text), f.gross);
    }
    // These texts name the largest values the checks above accept, with a blank in front so they
    // can follow other words. They have to change together with the limits.
    EXPECT_EQ(ganzzahlgrenztext(true), " 2147483646");
    EXPECT_EQ(ganzzahlgrenztext(false), " 32767");
}

// Widths count characters, not bytes: three umlauts of two bytes each are cut to two whole ones.
// holefeld counts fields from 1 and keeps empty ones, but returns the whole text for any number if
// there is no separator in it. holefeldgetrimmt skips empty fields, so field 2 of "a ;; b" is b,
// and it also splits at line ends. Separators inside quotes do not split, the quotes stay in the
// result, and an open quote runs to the end of the text.
TEST(zahltext, texthelfer) {
    const rtextfall faelle[] = {
        {"trim", leerzeichenweg("  a b  "), "a b"},
        {"trim tab stays", leerzeichenweg(" \ta\t "), "\ta\t"},
        {"trim blanks only", leerzeichenweg("   "), ""},
        {"pad", aufbreitebringen("ab", 4), "ab  "},
        {"cut", aufbreitebringen("abcdef", 3), "abc"},
        {"cut umlaut", aufbreitebringen("\xC3\xA4\xC3\xB6\xC3\xBC", 2), "\xC3\xA4\xC3\xB6"},
        {"pad umlaut", aufbreitebringen("\xC3\xA4", 3), "\xC3\xA4  "},
        {"zero width", aufbreitebringen("abc", 0), ""},
        {"feld 3", holefeld("a;b;;d", 3, ';'), ""},
        {"feld 4", holefeld("a;b;;d", 4, ';'), "d"},
        {"feld 5", holefeld("a;b;;d", 5, ';'), ""},
        {"feld 1", holefeld("a;b;;d", 1, ';'), "a"},
        {"feld 0", holefeld("a;b;;d", 0, ';'), ""},
        {"no separator", holefeld("abc", 7, ';'), "abc"},
        {"no separator 0", holefeld("abc", 0, ';'), "abc"},
        {"getrimmt", holefeldgetrimmt("  a ;; b\t;c", 2, ';'), "b"},
        {"getrimmt 3", holefeldgetrimmt("  a ;; b\t;c", 3, ';'), "c"},
        {"getrimmt past", holefeldgetrimmt("a;b", 3, ';'), ""},
        {"getrimmt 0", holefeldgetrimmt("a;b", 0, ';'), ""},
        {"getrimmt quotes", holefeldgetrimmt("x \"a b\" 'c d' e", 2, ' '), "\"a b\""},
        {"getrimmt quotes 3", holefeldgetrimmt("x \"a b\" 'c d' e", 3, ' '), "'c d'"},
        {"getrimmt lines", holefeldgetrimmt("\r\na\r\nb", 2, ';'), "b"},
        {"getrimmt open quote", holefeldgetrimmt("a \"b c", 2, ' '), "\"b c"},
    };
    pruefetexte(faelle);
}

TEST(zahltext, unicodecodec) {
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape \xA9.
    const std::string omega = "a\xCE\xA9" "b";            // a, capital omega, b
    EXPECT_TRUE(unicodenoetig(omega));
    // The form is the number of UTF-16 units, then each unit in decimal, each field closed by a
    // tab.
    EXPECT_EQ(unicodecodieren(omega), "3\t97\t937\t98\t");
    EXPECT_EQ(unicodedecodieren("3\t97\t937\t98\t", 0), omega);
    // The second argument is the number of tab-separated fields to skip, so a coded text can stand
    // behind other columns of a line.
    EXPECT_EQ(unicodedecodieren("x\ty\t3\t97\t937\t98\t", 2), omega);
    const std::string latin = "\xC3\xA4\xC3\x9F\xC2\xB0 plain";
    EXPECT_FALSE(unicodenoetig(latin));
    // An empty result means that the text can be written as it is; the decoder likewise returns a
    // plain line unchanged.
    EXPECT_EQ(unicodecodieren(latin), "");
    EXPECT_EQ(unicodedecodieren(latin, 0), latin);
    // Characters beyond the first plane go as two units and come back whole.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // The character is 128512. Less 65536 that leaves 62976, which is 61 times 1024 plus 512, so
    // the units are 55296 + 61 and 56320 + 512.
    EXPECT_EQ(unicodecodieren(emoji), "2\t55357\t56832\t");
    EXPECT_EQ(unicodedecodieren(unicodecodieren(emoji), 0), emoji);
    // Mended: a plain text with a tab is encoded, so it survives the trip.
    const std::string tab = "a\tb";
    // unicodenoetig asks only about characters outside the plain range and says no to a tab, yet
    // unicodecodieren still encodes. Whether a text gets encoded cannot be told from unicodenoetig
    // alone.
    EXPECT_FALSE(unicodenoetig(tab));
    EXPECT_EQ(unicodecodieren(tab), "3\t97\t9\t98\t");
    EXPECT_EQ(unicodedecodieren(unicodecodieren(tab), 0), tab);
    // So are line breaks and other control characters: a line cannot carry them.
    const std::string zeilen = std::string("a\r\nb\x01", 5);
    EXPECT_EQ(unicodecodieren(zeilen), "5\t97\t13\t10\t98\t1\t");
    EXPECT_EQ(unicodedecodieren(unicodecodieren(zeilen), 0), zeilen);
    // Damaged lines: the count is bounded by the fields present and ends at
    // the first field that is no number (a claim beyond the last tab gave a
    // NUL character before); a unit 0 or a NUL byte is no character.
    EXPECT_EQ(unicodedecodieren("2000000000\t97\t", 0), "a");
    EXPECT_EQ(unicodedecodieren("4\t", 0), "");
    EXPECT_EQ(unicodedecodieren("3\t97\tx\t98\t", 0), "a");
    EXPECT_EQ(unicodedecodieren("3\t97\t0\t98\t", 0), "ab");
    // The length has to be given, since a string built from the bare literal would end at the NUL.
    EXPECT_EQ(unicodedecodieren(std::string("a\0b", 3), 0), "ab");
    EXPECT_EQ(unicodecodieren(std::string("a\0b", 3)), "2\t97\t98\t");
    // A count that is no number or is negative gives an empty text.
    EXPECT_EQ(unicodedecodieren("x\t97\t", 0), "");
    EXPECT_EQ(unicodedecodieren("-5\t97\t", 0), "");
    EXPECT_EQ(unicodedecodieren("2\t55357\t", 0), "\xEF\xBF\xBD");  // lone surrogate
    // 65601 is 65536 + 65, and 65 is A.
    EXPECT_EQ(unicodedecodieren("1\t65601\t", 0), "A");      // low 16 bits
    // A start behind the last field or before the first gives an empty text.
    EXPECT_EQ(unicodedecodieren("1\t97\t", 5), "");
    EXPECT_EQ(unicodedecodieren("1\t97\t", -1), "");
}

TEST(zahltext, schritthelfer) {
    constexpr struct {
        double a, b, schritt;
    } achsen[] = {
        {0, 37, 2}, {0, 16, 2}, {0, 14, 1}, {0, 55, 5}, {0, 60, 10}, {0, 2500, 200}, {5, 5, 0},
        {37, 0, 2}, {0, 0.037, 0.002}, {0, 1e300, 1e299},
    };
    for (const auto& f : achsen) {
        SCOPED_TRACE(f.b);
        EXPECT_DOUBLE_EQ(achsenschrittweite(f.a, f.b), f.schritt);
    }
    EXPECT_EQ(achsenschrittweite(0, inf), 0);
    EXPECT_EQ(achsenschrittweite(0, keinezahl), 0);
    constexpr struct {
        double x, ab, auf;
    } schritte[] = {
        {3.14, 2, 5}, {-3.14, -5, -2}, {150, 100, 200}, {0, 5, 10}, {500, 500, 1000},
        {1, 1, 2}, {2, 2, 5}, {5, 5, 10}, {-1, -2, -1}, {0.07, 0.05, 0.1},
    };
    for (const auto& f : schritte) {
        SCOPED_TRACE(f.x);
        EXPECT_DOUBLE_EQ(rundeschrittab(f.x), f.ab);
        EXPECT_DOUBLE_EQ(rundeschrittauf(f.x), f.auf);
    }
    // The exponent belongs to a single digit before the point: 31415.9 is 3.14159 times 10^4, and
    // 0.002 is 2 times 10^-3. Zero and infinity give 0.
    EXPECT_EQ(zehnerexponent(31415.9), 4);
    EXPECT_EQ(zehnerexponent(0.002), -3);
    EXPECT_EQ(zehnerexponent(0), 0);
    EXPECT_EQ(zehnerexponent(inf), 0);
    // The fraction is that of the rounded number, without its sign. 2.999 at two decimals is 3.00,
    // so nothing is left of it.
    EXPECT_DOUBLE_EQ(nachkommaanteil(-3.14159, 2), 0.14);
    EXPECT_EQ(nachkommaanteil(2.999, 2), 0);
    EXPECT_DOUBLE_EQ(nachkommaanteil(12.345, 3), 0.345);
    // Mended: a value in the general form has no fraction at these decimals.
    EXPECT_EQ(nachkommaanteil(2.5e20, 2), 0);
    EXPECT_EQ(nachkommaanteil(inf, 2), 0);
}

TEST(zahltext, tauschen) {
    double a = 1, b = 2;
    tauschedouble(a, b);
    EXPECT_EQ(a, 2);
    std::string s = "x", t = "y";
    tauschestring(s, t);
    EXPECT_EQ(s, "y");
    rcolor_ext f{1, 2, 3}, g{4, 5, 6};
    tauschefarbe(f, g);
    EXPECT_EQ(f, (rcolor_ext{4, 5, 6}));
    std::int32_t i = 1, j = 2;
    tauscheinteger(i, j);
    // The second swap undoes the first, so i is 1 again only if both functions work or neither
    // does.
    tauschelongint(i, j);
    EXPECT_EQ(i, 1);
    long double e = 1, h = 2;
    tauscheextended(e, h);
    EXPECT_EQ(e, 2);
}

TEST(zahltext, formateinstellungen) {
    // Declared before dienste and so destroyed after it, as dienste is given the address of this
    // object.
    theadlesssystem deutsch;
    deutsch.dezimaltrenner = ",";
    deutsch.tausendertrenner = ".";
    tdienste dienste;
    dienste.setze(&deutsch);
    formateinstellungenholen();
    // The program always writes a point; a thousands point would eat it.
    EXPECT_EQ(formateinstellungen.dezimaltrenner, ".");
    EXPECT_EQ(formateinstellungen.tausendertrenner, "");
    EXPECT_EQ(zahltext(1.5, 1, 1), "1.5");
    // The regional settings allow any text as thousands separator; only
    // one that cannot be part of a number or a formula is taken.
    const struct {
        const char* system;
        const char* genommen;
    } trenner[] = {
        {"\xE2\x80\xAF", "\xE2\x80\xAF"}, {"'", "'"}, {" ", " "}, {"\xC2\xA0", "\xC2\xA0"}, {"", ""},
        {",", ""}, {"2", ""}, {"e", ""}, {"E", ""}, {"-", ""}, {"(", ""}, {"$", ""}, {"'0", ""},
    };
    for (const auto& t : trenner) {
        SCOPED_TRACE(t.system);
        deutsch.tausendertrenner = t.system;
        // The settings are taken over when this is called, not when the system's fields change, so
        // each row needs its own call.
        formateinstellungenholen();
        EXPECT_EQ(formateinstellungen.tausendertrenner, t.genommen);
    }
    // A system without such settings leaves the program's own.
    dienste.setze(&nulldienste.system);
    formateinstellungenholen();
    EXPECT_EQ(formateinstellungen.tausendertrenner, ",");
    dienste.zuruecksetzen();
    // The settings are global and outlive this test. Left as they are, they would carry over to
    // later tests in the same process.
    formateinstellungenzuruecksetzen();
    EXPECT_EQ(formateinstellungen.dezimaltrenner, ".");
}

namespace {

// Copies the bits instead of casting the pointer, which the aliasing rules do not allow. Any
// pattern is possible, so the result may be an infinity or NaN and callers filter where they need
// a finite number.
double ausbits(std::uint64_t bits) {
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

} // namespace

// The exponent form of width 25 and more carries 17 significant digits and
// gives back every finite double exactly; the 15-digit forms give back every
// value that has at most 15 significant digits, and are stable when read and
// written again.
TEST(zahltext, hinundzurueck) {
    std::mt19937_64 zufall(20261214);
    std::vector<double> werte;
    for (int i = 0; i < 20000; ++i) {
        const double d = ausbits(zufall());
        // About one pattern in 2048 is an infinity or NaN; those are left out because the
        // comparisons below need finite values.
        if (std::isfinite(d)) {
            werte.push_back(d);
        }
    }
    // The powers below about 2.2e-308 are subnormal and hold fewer digits, down to the edge of
    // what can be stored.
    for (int e = -320; e <= 308; ++e) {
        werte.push_back(std::pow(10.0, e));
        werte.push_back(-std::pow(10.0, e));
    }
    for (int i = -2000; i <= 2000; ++i) {
        werte.push_back(i + 0.5);
        werte.push_back((i + 0.5) / 1000);
    }
    werte.push_back(std::numeric_limits<double>::max());
    werte.push_back(std::numeric_limits<double>::denorm_min());
    werte.push_back(std::numeric_limits<double>::min());
    werte.push_back(0.0);
    for (const double d : werte) {
        SCOPED_TRACE(zahltext(d, 26, 0));
        for (const int breite : {25, 26, 30}) {
            double zurueck = 0;
            // Width 25 leaves exactly 17 digits after the eight characters for sign, point and
            // exponent, the least that identifies every double.
            ASSERT_TRUE(textzuzahl(zahltext(d, breite, 0), zurueck, true));
            ASSERT_EQ(zurueck, d);
        }
        // 15 digits: writing what was read gives the same text again.
        const std::string t = zahltext(d, 0, 0);
        double z = 0;
        ASSERT_TRUE(textzuzahl(t, z, true));
        ASSERT_EQ(zahltext(z, 0, 0), t);
        // Rounding to 15 digits is off by at most 5e-15 of the value, and reading adds a little
        // more. For the subnormal values near 1e-320 the product underflows to 0, so they have to
        // come back exactly.
        ASSERT_LE(std::fabs(z - d), std::fabs(d) * 6e-15);
    }
    // Values of at most 15 significant digits come back exactly.
    std::uniform_int_distribution<std::int64_t> mantisse(-999999999999999, 999999999999999);
    // With 290 the largest value is about 1e305, still in range, and with -300 a nonzero value
    // stays clear of the subnormal ones.
    std::uniform_int_distribution<int> exponent(-300, 290);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = std::to_string(mantisse(zufall)) + "e" + std::to_string(exponent(zufall));
        double d = 0;
        ASSERT_TRUE(textzuzahl(text, d, true)) << text;
        double z = 0;
        ASSERT_TRUE(textzuzahl(zahltext(d, 0, 0), z, true));
        ASSERT_EQ(z, d) << text;
    }
    // The fixed form with 18 decimals holds 15 digits from 10^-3 up.
    std::uniform_int_distribution<int> klein(-3, 14);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = std::to_string(mantisse(zufall)) + "e" + std::to_string(klein(zufall) - 14);
        double d = 0;
        ASSERT_TRUE(textzuzahl(text, d, true)) << text;
        // At 1e-3 the digits begin at the third decimal, which leaves 16 of the 18 places, enough
        // for 15 digits. The upper bound is where the fixed form ends.
        if (std::fabs(d) >= 1e-3 && std::fabs(d) < 1e15) {
            double z = 0;
            ASSERT_TRUE(textzuzahl(zahltext(d, 1, 18), z, true));
            ASSERT_EQ(z, d) << text;
        }
    }
    // Decimals written in the fixed form read back exactly when they fit.
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t m = mantisse(zufall) / 1000;   // at most 12 digits
        // Both operands are exact, so the quotient is the double nearest the decimal text, the
        // same one the parser has to find: 1234567 gives 1234.567.
        const double d = static_cast<double>(m) / 1000;
        double z = 0;
        ASSERT_TRUE(textzuzahl(zahltext(d, 1, 3), z, true));
        ASSERT_EQ(z, d) << m;
        // Narrowing moves the value: 0.1 as a Single is about 0.10000000149. Nine decimals write
        // 0.100000001, which is still nearest to that Single.
        float f = static_cast<float>(d);
        float g = 0;
        ASSERT_TRUE(textzusingle(zahltext(f, 1, 9), g, true));
        if (std::fabs(f) >= 1e-3f && std::fabs(f) < 1e6f) {
            ASSERT_EQ(g, f) << m;              // nine decimals carry a Single in this range
        }
    }
}

// Appended, the 15-digit exponent form is zahltext's own, byte for byte:
// random bit patterns, powers of ten, halves that round up at the 15th
// digit and those that carry into the next power, zeros of both signs, the
// ends of the range, no numbers; each appended behind text already there.
TEST(zahltext, angehaengtwiezahltext) {
    std::mt19937_64 zufall(20261217);
    std::vector<double> werte = {0.0,
                                 -0.0,
                                 1.5,
                                 -7,
                                 9.999999999999995,
                                 -9.9999999999999949,
                                 99999999999999.95,
                                 0.12345678901234549,
                                 0.12345678901234551,
                                 1.0000000000000049e-100,
                                 std::numeric_limits<double>::max(),
                                 -std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::min(),
                                 inf,
                                 -inf,
                                 keinezahl};
    for (int i = 0; i < 200000; ++i) {
        // Infinities and NaN stay in here, as only texts are compared below.
        werte.push_back(ausbits(zufall()));
    }
    for (int e = -324; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        // The value just below a power rounds up into it at 15 digits, as 0.9999999999999999
        // becomes 1.00000000000000E+0000. At the ends the list reaches further: 10^-324 is 0 as a
        // double, and 9.5 times 10^308 is infinite.
        werte.insert(werte.end(), {p, -p, std::nextafter(p, 0.0), std::nextafter(p, inf), 9.5 * p, 0.95 * p});
    }
    std::uniform_int_distribution<std::int64_t> mantisse(-9999999999999999, 9999999999999999);
    std::uniform_int_distribution<int> exponent(-320, 300);
    for (int i = 0; i < 100000; ++i) {
        // 16 digits ending in 5: the 15-digit rounding decides at a half.
        const std::string text = std::to_string(mantisse(zufall) / 10 * 10 + 5) + "e" + std::to_string(exponent(zufall));
        // strtod keeps the parser tested elsewhere out of this check, and gives infinity where 16
        // digits with an exponent near 300 exceed the range.
        werte.push_back(std::strtod(text.c_str(), nullptr));
    }
    std::string text = "x";
    for (const double d : werte) {
        // Cuts the text back to the "x", so each value is appended behind the same first character
        // and an overwritten start would show.
        text.resize(1);
        zahltextanhaengen(text, d);
        ASSERT_EQ(text, "x" + zahltext(d, 0, 0)) << zahltext(d, 26, 0);
    }
}

}  // namespace zahltext_test
