/*
 * Tests the export of hydrographs as a single-point file, as an ASCII table and as a complete data
 * set, together with the rule that turns model times into serial days and minutes. The fixture
 * sets up a small mesh and a start date in global data, punkte() fills g with times and values,
 * and the exporters combine g with those globals. The data set is long and partly variable, so
 * datensatzlesen finds its parts by fixed lines and hands them to the tests as a rdatensatz. Unit
 * and start date must be set before an exporter or date function is called, because these read
 * them from the globals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/auswertungsumgebung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/ganglinienexport.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "tests/graphics/blatt.h"

namespace ganglinienexport_test {

namespace {

// The lines of a file written with CR LF, each checked for its line end.
std::vector<std::string> zeilen(const std::string& text) {
    // Splits at CR LF and drops the line ends. A last line without one is reported and left out,
    // so the result then is shorter than the file.
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t e = text.find("\r\n", a);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_NE(e, std::string::npos) << "line without CR LF at " << a;
        if (e == std::string::npos) {
            break;
        }
        z.push_back(text.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

// A missing line is reported as a failure and gives z.size(), so callers must check the index
// before they use it.
std::size_t finden(const std::vector<std::string>& z, std::string_view zeile, std::size_t ab = 0) {
    for (std::size_t i = ab; i < z.size(); ++i) {
        if (z[i] == zeile) {
            return i;
        }
    }
    ADD_FAILURE() << "no line " << zeile;
    return z.size();
}

// What the data set says about its axes and curves, read by its anchors.
struct rdatensatz {
    // The three integers directly before the legend line and the seven after the axis reals.
    std::vector<std::int32_t> drei, sieben;
    std::string datum1, datum2;
    // Kept as text so that the tests can compare the exact notation, including the leading blank
    // of positive numbers.
    std::string d1, d2, wmin, wmax;            // the reals as written
    std::vector<std::string> namen;
    std::vector<std::vector<std::string>> werte;
};

// Reads by position relative to two anchors, the legend line and the curve count. It suits only
// data sets whose drawing blocks are empty, because it expects exactly twelve lines after the last
// curve.
rdatensatz datensatzlesen(const std::string& text) {
    rdatensatz r;
    const auto z = zeilen(text);
    EXPECT_EQ(z.at(0), "MORVENA DtstzV 27");
    const std::size_t legende = finden(z, "5   Legende f\xfcr MORVENA-Datei");
    // Also catches a legend that was not found, as its index is then z.size(); the tests get an
    // empty rdatensatz and fail on their comparisons.
    if (legende < 3 || legende + 30 > z.size()) {
        return r;
    }
    for (std::size_t i = legende - 3; i < legende; ++i) {
        r.drei.push_back(std::stoi(z[i]));
    }
    EXPECT_EQ(z[legende - 4], "5 # 5 # ");
    // p is the line "305"; the two dates, the day limits and the value limits follow at fixed
    // distances from it.
    const std::size_t p = legende + 9;
    EXPECT_EQ(z[p - 1], "255  255  255");
    EXPECT_EQ(z[p], "305");
    EXPECT_EQ(z[p + 1], "5");
    r.datum1 = z[p + 2];
    r.datum2 = z[p + 3];
    r.d1 = z[p + 4];
    r.d2 = z[p + 5];
    r.wmin = z[p + 6];
    r.wmax = z[p + 7];
    // Starts at p + 9, so the line at p + 8 between the reals and the seven integers is passed
    // over unchecked.
    for (std::size_t i = p + 9; i < p + 16; ++i) {
        r.sieben.push_back(std::stoi(z[i]));
    }
    // The curves: label, x, y, five fixed lines, 1, 5, count, the values.
    std::size_t k = p;
    while (k < z.size() && z[k].find("   Anzahl Ganglinien") == std::string::npos) {
        ++k;
    }
    if (k == z.size()) {
        ADD_FAILURE() << "no curve count";
        return r;
    }
    // The number leads the line and stoi stops at the text behind it, so the label needs no
    // cutting.
    const int kurven = std::stoi(z[k]);
    ++k;
    for (int c = 0; c < kurven && k + 11 <= z.size(); ++c) {
        r.namen.push_back(z[k]);
        EXPECT_EQ(z[k + 3], "5 # 0 # ");
        EXPECT_EQ(z[k + 9], "1");
        EXPECT_EQ(z[k + 10], "5");
        const int n = std::stoi(z[k + 11]);
        // Twelve lines precede the values of a curve, the last of them being the count n; adding n
        // then leads to the next label.
        k += 12;
        r.werte.emplace_back(z.begin() + static_cast<std::ptrdiff_t>(k), z.begin() + static_cast<std::ptrdiff_t>(k + static_cast<std::size_t>(n)));
        k += static_cast<std::size_t>(n);
    }
    // Twelve switches end the file when the drawings hold nothing.
    EXPECT_EQ(z.size(), k + 12);
    return r;
}

class ganglinienexporttest : public tblatttest {
protected:
    void SetUp() override {
        // The base fixture is set up first and taken down last, around the global data used here.
        tblatttest::SetUp();
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        auto& d = ergebnisdaten;
        d.kkn = 10;
        for (std::int32_t k = 1; k <= 10; ++k) {
            // Node k lies at (10k, 20k), so a coordinate in an exported file tells which node it
            // came from.
            d.knotenx[static_cast<std::size_t>(k)] = 10.0 * k;
            d.knoteny[static_cast<std::size_t>(k)] = 20.0 * k;
        }
        // Unit 2 is days: a time of 1.0 is the day after the start.
        d.zeiteinheit = 2;
        zeitanzeige = {};
        zeitanzeige.starttag = 1;
        zeitanzeige.startmonat = 1;
        zeitanzeige.startjahr = 2000;
        zeitanzeige.startstunde = 0;
        g = tkruvzeit();
    }
    void TearDown() override {
        // The globals outlive the fixture, so they are put back for tests that run later in the
        // same program.
        ergebnisdatenzuruecksetzen();
        zeitanzeige = {};
        tblatttest::TearDown();
    }
    // Points at the nodes given, each value of a point from wert(point, time).
    void punkte(const std::vector<std::int32_t>& knoten, const std::vector<double>& zeiten,
                double (*wert)(std::int32_t, std::size_t)) {
        // wert gets the position of the point and of the time, both from 1, and not the node
        // number. Show switches and names stay untouched, so settings made before a second call
        // still hold.
        g.anzahlknoten = static_cast<std::int32_t>(knoten.size());
        g.anzahlzeiten = static_cast<std::int32_t>(zeiten.size());
        // One element more than there are times, because slot 0 is not used.
        g.rzeit.assign(zeiten.size() + 1, 0.0);
        for (std::size_t i = 0; i < zeiten.size(); ++i) {
            g.rzeit[i + 1] = zeiten[i];
        }
        for (std::size_t p = 1; p <= knoten.size(); ++p) {
            g.knotennummern[p] = knoten[p - 1];
            g.werte[p].assign(zeiten.size() + 1, 0.0);
            for (std::size_t i = 1; i <= zeiten.size(); ++i) {
                g.werte[p][i] = wert(static_cast<std::int32_t>(p), i);
            }
        }
    }
    tkruvzeit g;
};

// Serial days and minutes of the day, the expected values computed with
// Python's datetime from 1899-12-30 (timedelta, round()).
TEST_F(ganglinienexporttest, datumsregel) {
    // t counts in einheit from 1 January 2000 at the hour stunde; tag and minute are the expected
    // result.
    struct rfall {
        std::int32_t einheit, stunde;
        double t;
        std::int64_t tag;
        std::int32_t minute;
    };
    // Time is first rounded to whole seconds, then to minutes, where exactly 30 s go down: 90 s
    // give minute 1, and 86370 s give 1439 while 86371 s give 1440. The minute may reach 1440
    // without moving the day on.
    const rfall faelle[] = {
        {3, 0, 1.5, 36571, 0},                 // 45 days of 30-day months
        {2, 0, 0.0, 36526, 0},                 // 1 January 2000
        {0, 0, 59.6, 36526, 1},                // 60 s
        {0, 0, 86370, 36526, 1439},            // 23:59:30
        {0, 0, 86371, 36526, 1440},            // 23:59:31
        {0, 0, 86396, 36526, 1440},            // 23:59:56: still the same day
        {2, 0, 0.99999, 36526, 1440},          // 23:59:59.136 -> 23:59:59
        {0, 0, 0.5, 36526, 0},                 // half a second rounds to even: 0
        {0, 0, 1.5, 36526, 0},                 // 2 s
        {0, 0, 90, 36526, 1},                  // 00:01:30 stays minute 1
        {1, 12, 12, 36527, 0},                 // noon + 12 h
        {1, 23, -24, 36525, 1380},             // a day before the start
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.einheit) + " " + std::to_string(f.t));
        ergebnisdaten.zeiteinheit = f.einheit;
        zeitanzeige.startstunde = f.stunde;
        const rzeitgraphdatum d = zeitgraphdatum(f.t);
        EXPECT_EQ(d.tag, f.tag);
        EXPECT_EQ(d.minute(), f.minute);
    }
    // Halves go to the even second, so 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(zeitgraphsekunden(2.5, 0), 2);
    EXPECT_EQ(zeitgraphsekunden(3.5, 0), 4);
    EXPECT_EQ(zeitgraphsekunden(1.5, 7), 2);   // an unknown unit counts as seconds
    // Huge times are held at a limit and a NaN counts as 0, so neither reaches the conversion to
    // an integer.
    EXPECT_EQ(zeitgraphsekunden(1e300, 0), 100000000000000);
    EXPECT_EQ(zeitgraphsekunden(std::nan(""), 2), 0);
    // The fraction is cut off: 38412.75 is still 1 March, although rounding would give the 2nd.
    EXPECT_EQ(zeitgraphdatumtext(38412.75, "."), "1.3.2005");
    EXPECT_EQ(zeitgraphdatumtext(36525, "/"), "31/12/1999");
}

// Three times of point 7 in days: the last one a breath before midnight
// stays on its day with the minute 1440.
TEST_F(ganglinienexporttest, gngdatei) {
    // Only the second point, node 7, has values other than 0, so exporting the wrong point would
    // show at once.
    punkte({3, 7}, {0.0, 1.5, 2.99999}, [](std::int32_t p, std::size_t i) {
        const double w[] = {12.3456, -0.5, 1234.56789};
        return p == 2 ? w[i - 1] : 0.0;
    });
    // 70 and 140 are the coordinates of node 7, and its number serves as the name while names are
    // off. 2.99999 days are 259199 s, that is day 2 and 86399 s, which round to minute 1440.
    // Values have four decimals.
    const std::string erwartet = "MORVENAGANG V 5.0\r\n"
                                 "0\r\n"
                                 " 3.00000000000000E+0000\r\n"
                                 " 2.00000000000000E-0001\r\n"
                                 " 0.00000000000000E+0000\r\n"
                                 " 7.00000000000000E+0001\r\n"
                                 " 1.40000000000000E+0002\r\n"
                                 "0\r\n"
                                 "0\r\n"
                                 "255\r\n"
                                 "6\r\n"
                                 "7\r\n"
                                 "3\r\n"
                                 "36526  12.3456 0\r\n"
                                 "36527  -0.5000 720\r\n"
                                 "36528  1234.5679 1440\r\n";
    EXPECT_EQ(zeitgraphganglinientext(g, 2), erwartet);
    // Names on: the name unchanged, also an empty one.
    g.knotenmitnamenkennzeichnen = 5;
    g.pktnamen[2] = "Brunnen Süd";
    auto z = zeilen(zeitgraphganglinientext(g, 2));
    // The literal is split because 'd' is a hex digit and would be drawn into the escape.
    EXPECT_EQ(z.at(11), "Brunnen S\xfc" "d");
    g.pktnamen[2].clear();
    z = zeilen(zeitgraphganglinientext(g, 2));
    EXPECT_EQ(z.at(11), "");
    // No times: the file ends after the count.
    punkte({7}, {}, [](std::int32_t, std::size_t) { return 0.0; });
    z = zeilen(zeitgraphganglinientext(g, 1));
    ASSERT_EQ(z.size(), 13u);
    EXPECT_EQ(z[12], "0");
    // Only one point is left, so asking for the second gives an empty text instead of a file.
    EXPECT_EQ(zeitgraphganglinientext(g, 2), "");
}

TEST_F(ganglinienexporttest, asciitabelle) {
    // The value shows its origin: 302 is point 3 at time 2.
    punkte({3, 7, 9}, {0.0, 123.4567}, [](std::int32_t p, std::size_t i) { return p * 100.0 + static_cast<double>(i); });
    // With all points hidden, the time column remains and its heading has no tab behind it.
    g.darstellen[1] = g.darstellen[2] = g.darstellen[3] = 6;
    EXPECT_EQ(ganglinienasciitext(g), "Zeit\r\n     0.000\r\n   123.457\r\n");
    g.darstellen[1] = g.darstellen[3] = 5;
    // Hiding point 2 removes its column completely. Headings are the node numbers 3 and 9, and
    // numbers are right-aligned to ten characters with three decimals.
    EXPECT_EQ(ganglinienasciitext(g), "Zeit\t3\t9\r\n"
                                      "     0.000\t   101.000\t   301.000\r\n"
                                      "   123.457\t   102.000\t   302.000\r\n");
    g.knotenmitnamenkennzeichnen = 5;
    g.pktnamen[1] = "P ä";
    g.pktnamen[3] = "";
    // An empty name keeps its tab, so the headings stay in line with the columns below.
    EXPECT_EQ(zeilen(ganglinienasciitext(g)).at(0), "Zeit\tP \xe4\t");
}

// Value axis, date axis by the span and the first axis day at noon.
TEST_F(ganglinienexporttest, datensatzachsen) {
    rzeitgraphumfeld u;
    // Constant values: v +- 0.01; the hidden point counts too.
    punkte({3, 7}, {0.0, 1.0}, [](std::int32_t, std::size_t) { return 3.0; });
    g.darstellen[2] = 6;
    rdatensatz r = datensatzlesen(zeitgraphdatensatztext(g, u));
    EXPECT_EQ(r.wmin, " 2.99000000000000E+0000");
    EXPECT_EQ(r.wmax, " 3.01000000000000E+0000");
    ASSERT_EQ(r.werte.size(), 2u);
    EXPECT_EQ(r.namen, (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(r.werte[1], (std::vector<std::string>{"36526  3.0000 0", "36527  3.0000 0"}));
    // The values run from 1 to 10, and a tenth of the span, 0.9, is added at both ends: 0.1 and
    // 10.9. Point 2 is still hidden from above and yet supplies the maximum.
    punkte({3, 7}, {0.0, 1.0}, [](std::int32_t p, std::size_t i) { return p == 2 ? 10.0 : static_cast<double>(i); });
    r = datensatzlesen(zeitgraphdatensatztext(g, u));
    EXPECT_EQ(r.wmin, " 1.00000000000000E-0001");
    EXPECT_EQ(r.wmax, " 1.09000000000000E+0001");
    // No point: the start values widened.
    punkte({}, {0.0}, [](std::int32_t, std::size_t) { return 0.0; });
    r = datensatzlesen(zeitgraphdatensatztext(g, u));
    // Minimum and maximum stay at their opposite start values; 0.01 is too small to change 1E20 in
    // a double.
    EXPECT_EQ(r.wmin, " 1.00000000000000E+0020");
    EXPECT_EQ(r.wmax, "-1.00000000000000E+0020");

    // letzte is the last time in days; sieben and drei are the integers expected for the resulting
    // axis length.
    struct rspanne {
        double letzte;
        std::vector<std::int32_t> sieben, drei;
    };
    // The axis runs from the day before the start to the day after the last time, so 27 days give
    // 29. The entries sit on both sides of the two changes, at 30 days and above 750.
    const rspanne spannen[] = {
        {27, {1, 1, 5, 5, 5, 6, 5}, {5, 6, 6}},     // 29 days
        {28, {7, 1, 5, 5, 5, 6, 5}, {5, 6, 6}},     // 30
        {748, {7, 1, 5, 5, 5, 6, 5}, {5, 6, 6}},    // 750
        {749, {7, 3, 6, 6, 5, 6, 5}, {6, 6, 5}},    // 751
    };
    for (const auto& s : spannen) {
        SCOPED_TRACE(s.letzte);
        punkte({4}, {0.0, s.letzte}, [](std::int32_t, std::size_t) { return 1.0; });
        r = datensatzlesen(zeitgraphdatensatztext(g, u));
        EXPECT_EQ(r.d1, " 3.65250000000000E+0004");
        // Compared as numbers, since the end day differs with each case while the start day is
        // fixed.
        EXPECT_EQ(std::stod(r.d2) - std::stod(r.d1), s.letzte + 2);
        EXPECT_EQ(r.sieben, s.sieben);
        EXPECT_EQ(r.drei, s.drei);
        EXPECT_EQ(r.datum1, "31.12.1999");
    }
    // Noon of an even day rounds down, of an odd day up.
    zeitanzeige.startstunde = 12;
    // Without times the axis rests on the start alone. 36526.5 rounds to the even 36526, and one
    // day on either side gives 36525 and 36527.
    punkte({4}, {}, [](std::int32_t, std::size_t) { return 1.0; });
    r = datensatzlesen(zeitgraphdatensatztext(g, u));
    EXPECT_EQ(r.d1, " 3.65250000000000E+0004");
    EXPECT_EQ(r.d2, " 3.65270000000000E+0004");
    zeitanzeige.starttag = 2;
    // 36527.5 rounds up to 36528, so moving the start by one day moves the axis by two.
    r = datensatzlesen(zeitgraphdatensatztext(g, u));
    EXPECT_EQ(r.d1, " 3.65270000000000E+0004");
    EXPECT_EQ(r.d2, " 3.65290000000000E+0004");
    EXPECT_EQ(r.datum1, "2.1.2000");
    EXPECT_EQ(r.datum2, "4.1.2000");
    // No leading zeros; the regional separator.
    zeitanzeige.starttag = 2;
    zeitanzeige.startmonat = 3;
    zeitanzeige.startjahr = 2005;
    zeitanzeige.startstunde = 0;
    r = datensatzlesen(zeitgraphdatensatztext(g, u));
    // The start is 2 March, and the axis begins one day earlier.
    EXPECT_EQ(r.datum1, "1.3.2005");
    u.trenner = "-";
    r = datensatzlesen(zeitgraphdatensatztext(g, u));
    EXPECT_EQ(r.datum2, "3-3-2005");
}

// The drawings' blocks and the shell's values land where they belong.
TEST_F(ganglinienexporttest, datensatzbloecke) {
    punkte({5}, {0.0}, [](std::int32_t, std::size_t) { return 2.0; });
    g.knotenmitnamenkennzeichnen = 5;
    rzeitgraphumfeld u;
    // Each block brings its own line ends and is inserted as it is, so its lines can be counted in
    // the result.
    u.kopfblock = "KOPF\r\n1\r\n";
    u.hauptblock = "HAUPT\r\n";
    u.leerblock = "LEER\r\n";
    u.kopfzuerst = 3;
    u.kopfebenen = 1048575;
    u.hauptzuerst = 0;
    u.hauptebenen = 7;
    const auto z = zeilen(zeitgraphdatensatztext(g, u));
    // The head block follows the first two lines of the file, and its two lines push what comes
    // next to index 4.
    EXPECT_EQ(z.at(2), "KOPF");
    EXPECT_EQ(z.at(3), "1");
    EXPECT_EQ(z.at(4), "0  #");
    EXPECT_EQ(z.at(19), "0  #");
    EXPECT_EQ(z.at(34), "20");
    // The main pair of values stands three times in a row and the head pair once behind it;
    // distinct numbers in u make a swap visible.
    const std::size_t bits = finden(z, "0 # 7 # ");
    EXPECT_EQ(z.at(bits + 1), "0 # 7 # ");
    EXPECT_EQ(z.at(bits + 2), "0 # 7 # ");
    EXPECT_EQ(z.at(bits + 3), "3 # 1048575 # ");
    ASSERT_GE(z.size(), 3u);
    // The main block is written once and the empty block twice, as the very last lines of the
    // file.
    EXPECT_EQ(z[z.size() - 3], "HAUPT");
    EXPECT_EQ(z[z.size() - 2], "LEER");
    EXPECT_EQ(z[z.size() - 1], "LEER");
    // Read with a default environment, because the reader counts on empty blocks. Names are on and
    // the point has none, so the curve remains with an empty label.
    const rdatensatz r = datensatzlesen(zeitgraphdatensatztext(g, rzeitgraphumfeld{}));
    EXPECT_EQ(r.namen, (std::vector<std::string>{""}));
}

}  // namespace

}  // namespace ganglinienexport_test
