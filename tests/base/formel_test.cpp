/*
 * Checks the formula evaluator from text to text: an expression and a number of decimals go in,
 * and a formatted string and an error code come out. Tables of expressions pin down the grammar,
 * such as how signs, powers, roots and omitted multiplication signs bind, and a second table
 * assigns each kind of bad input its error code. The evaluator reads its separators from the
 * global formateinstellungen, so the fixture resets that state around each test. The last test
 * bounds the nesting depth.
 */
#include "base/formel.h"

#include <gtest/gtest.h>

#include <string>

#include "base/zahltext.h"

namespace formel_test {

namespace {

// Resetting both before and after keeps separators set by one test from reaching the next, and
// keeps out settings left over from elsewhere in the same process.
class formeltest : public ::testing::Test {
protected:
    void SetUp() override { formateinstellungenzuruecksetzen(); }
    void TearDown() override { formateinstellungenzuruecksetzen(); }
};

} // namespace

TEST_F(formeltest, beispiele) {
    // Powers group from the left, so 2^3^2 is 8^2 = 64. A sign binds tighter than a power, so -3^2
    // is 9 and 2*-3^2 is 2*9 = 18. An omitted multiplication sign is accepted next to a closing
    // bracket or before an opening one, as in (2)3^2 = 2*9 = 18. The operator w takes the degree
    // on its left: 3w27 is the cube root of 27.
    const struct {
        const char* ausdruck;
        const char* ergebnis;
    } faelle[] = {
        {"2(3+4)", "14.000"},      {"2^3^2", "64.000"},       {"3w27", "3.000"},
        {"wurzel(16)", "4.000"},   {"sin(30)", "0.500"},      {"kehrwert(4)", "0.250"},
        {"#ff", "255.000"},        {"pi*2", "6.283"},         {"10-2-3", "5.000"},
        {"10-2+3", "11.000"},      {"1,5*2", "3.000"},        {"2*1e-3", "0.002"},
        {"2*-3^2", "18.000"},      {"-3^2", "9.000"},         {"2**3", "8.000"},
        {"6:4", "1.500"},          {"$10", "16.000"},         {"  1 + 2 ", "3.000"},
        {"SIN(90)", "1.000"},      {"cos(60)", "0.500"},      {"tan(45)", "1.000"},
        {"arctan(1)", "45.000"},   {"atan(1)", "45.000"},     {"ln(exp(2))", "2.000"},
        {"ep(0)", "1.000"},        {"k-4", "-0.250"},         {"kehrwert 8", "0.125"},
        {"(1)(2)", "2.000"},       {"(2)3", "6.000"},         {"(2)3^2", "18.000"},
        {"pi(2)", "6.283"},        {"(2)pi", "6.283"},        {"$ff(2)", "510.000"},
        {"2--3", "5.000"},         {"2+-3", "-1.000"},        {"--2", "2.000"},
        {"+-2", "-2.000"},         {"2^-1", "0.500"},         {"2w(16)", "4.000"},
        {"8/2/2", "2.000"},        {"2*3/4", "1.500"},        {".5+,5", "1.000"},
        {"1e+2", "100.000"},       {"1E2", "100.000"},        {"-0,0001", "0.000"},
        {"0.0005", "0.001"},       {"2.675", "2.675"},        {"1/3*3", "1.000"},
        {"1e300*1e8", "1E308"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ausdruck);
        // Starting from an error value proves that success writes keiner, instead of leaving the
        // variable as it was.
        tformelfehler fehler = tformelfehler::bereich;
        EXPECT_EQ(formelauswerten(f.ausdruck, 3, fehler), f.ergebnis);
        EXPECT_EQ(fehler, tformelfehler::keiner);
    }
}

TEST_F(formeltest, dezimalen) {
    EXPECT_EQ(formelauswerten("1/3", 0), "0");
    EXPECT_EQ(formelauswerten("2/3", 0), "1");
    // The steps keep 15 digits whatever number of decimals is asked for. That is why 1/3*3 gives
    // 0.999999999999999 here but 1.000 with 3 decimals, where the final rounding hides the gap.
    EXPECT_EQ(formelauswerten("1/3", 15), "0.333333333333333");
    EXPECT_EQ(formelauswerten("1/3*3", 15), "0.999999999999999");   // each step carries 15 digits
    EXPECT_EQ(formelauswerten("1/4", 17), "0.25");        // beyond 15: trailing zeros go
    EXPECT_EQ(formelauswerten("2", 18), "2");
    EXPECT_EQ(formelauswerten("1/8", 2), "0.13");         // halves away from zero
    EXPECT_EQ(formelauswerten("-1/8", 2), "-0.13");
    // A negative number of decimals acts like 0.
    EXPECT_EQ(formelauswerten("1", -3), "1");
}

TEST_F(formeltest, benutzertrenner) {
    formateinstellungen.dezimaltrenner = std::string(",");   // a literal trips GCC 12's -Wrestrict
    formateinstellungen.tausendertrenner = std::string("'");
    // The point still works as a decimal sign in the input; the setting decides the sign in the
    // output.
    EXPECT_EQ(formelauswerten("1.5*2", 2), "3,00");
    EXPECT_EQ(formelauswerten("1'000,5+1", 1), "1001,5");
    formateinstellungen.dezimaltrenner = std::string(".");
    formateinstellungen.tausendertrenner = std::string(".");  // never eats decimal points
    EXPECT_EQ(formelauswerten("1.5*2", 1), "3.0");
}

TEST_F(formeltest, fehler) {
    // The same slip can end in different codes. 1e999 is already unreadable as a number, while
    // 1e300*1e300 reads well and overflows only in the product. 2pi lacks an operator, although
    // (2)pi is valid.
    const struct {
        std::string ausdruck;
        tformelfehler fehler;
    } faelle[] = {
        {"(1+2", tformelfehler::klammern},         {"1/0", tformelfehler::division},
        {"", tformelfehler::leer},                  {"   ", tformelfehler::leer},
        {")1+2(", tformelfehler::klammern},         {"1+", tformelfehler::operandfehlt},
        {"*2", tformelfehler::operandfehlt},        {"2pi", tformelfehler::operatorfehlt},
        {"2sin(30)", tformelfehler::operatorfehlt}, {"1,000,5", tformelfehler::zahl},
        {"1..2", tformelfehler::zahl},              {"1e", tformelfehler::zahl},
        {"$", tformelfehler::zahl},                 {"$g", tformelfehler::zahl},
        {"2$ff", tformelfehler::operatorfehlt},     {"$ff.5", tformelfehler::zahl},
        {"$12345678901234567", tformelfehler::zahl}, {"x+1", tformelfehler::zeichen},
        {"1\xC2\xB2", tformelfehler::zeichen},      {"(-8)^(1/3)", tformelfehler::bereich},
        {"ln(0)", tformelfehler::bereich},          {"wurzel(-1)", tformelfehler::bereich},
        {"1e300*1e300", tformelfehler::bereich},    {"1e999", tformelfehler::zahl},
        {"0w5", tformelfehler::division},           {"k0", tformelfehler::division},
        {"sin 30", tformelfehler::operandfehlt},    {"w16", tformelfehler::operandfehlt},
        {"()", tformelfehler::klammern},        {"1(", tformelfehler::klammern},
        {"2e+", tformelfehler::zahl},               {"k", tformelfehler::operandfehlt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ausdruck);
        tformelfehler fehler = tformelfehler::keiner;
        // A failure returns an empty string, so callers need the code to learn the reason.
        EXPECT_EQ(formelauswerten(f.ausdruck, 3, fehler), "");
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_FALSE(formelfehlertext(fehler).empty());
    }
}

// Deep nesting is refused, never a stack overflow.
TEST_F(formeltest, tiefeverschachtelung) {
    tformelfehler fehler = tformelfehler::keiner;
    const std::string tief = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_EQ(formelauswerten(tief, 2, fehler), "");
    EXPECT_EQ(fehler, tformelfehler::verschachtelung);
    // Each k opens another level just as a bracket does, so a long chain of them meets the same
    // limit.
    EXPECT_EQ(formelauswerten(std::string(100000, 'k') + "2", 2, fehler), "");
    EXPECT_EQ(fehler, tformelfehler::verschachtelung);
    // The count of signs is even, so they cancel and the result stays positive.
    EXPECT_EQ(formelauswerten(std::string(100000, '-') + "2", 2, fehler), "2.00");   // signs are a loop
    const std::string flach = std::string(50, '(') + "1" + std::string(50, ')');
    EXPECT_EQ(formelauswerten(flach, 1), "1.0");
}

}  // namespace formel_test
