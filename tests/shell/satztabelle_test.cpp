/*
 * Tests the record tables that describe a project file line by line: a table is read from text
 * into its targets and written back from them. The targets are variables at the top, the
 * evaluation settings, the plan and the project blocks, all shared state that SetUp or the test
 * itself sets to known values first. Text is built by text(), read through lesen(), which also
 * reports the line that follows the records, and written through geschrieben(). The tests go from
 * single values under their rules to versions, full load, appended and reserved lines, the pens,
 * and the return to the old state when a record fails.
 */
#include "shell/satztabelle.h"

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "base/schalter.h"
#include "evaluation/auswertungseinstellungen.h"
#include "shell/projektbloecke.h"
#include "shell/projektstand.h"
#include "tests/shell/shell_hilfe.h"

namespace satztabelle_test {

namespace {

// Targets of the test rows.
std::int32_t ganzwert = 0, zweitesganz = 0;
double realwert = 0;
std::uint8_t bytewert = 0;
std::int32_t& ganzziel() { return ganzwert; }
std::int32_t& zweitesganzziel() { return zweitesganz; }
double& realziel() { return realwert; }
std::uint8_t& byteziel() { return bytewert; }
// A record is given a function that returns its target, not an address. The legend is therefore
// looked up through bloecke() at each call, which matters because SetUp makes new blocks for every
// test.
ttextblock& allgemeinlegende() { return bloecke().allgemeinlegende; }

// Ends each line with CR LF, the last one too: text({"7", "ENDE"}) gives "7\r\nENDE\r\n", and an
// empty list gives an empty file.
std::string text(std::initializer_list<std::string_view> zeilen) {
    std::string t;
    for (auto z : zeilen) {
        t.append(z).append("\r\n");
    }
    return t;
}

std::vector<std::string> zeilen(const std::string& t) {
    std::vector<std::string> z;
    tzeilenleser f(t);
    for (std::string_view l; f.zeile(l);) {
        // The view is copied into a string of its own, since l is assigned anew on the next turn.
        z.emplace_back(l);
    }
    return z;
}

std::string geschrieben(std::span<const rsatz> saetze, int version) {
    tzeilenschreiber f;
    saetzeschreiben(saetze, f, version);
    return f.nehmen();
}

class satztabelletest : public tshelltest {
protected:
    // Settings, blocks and targets outlive a single test, so they are set anew here. The two
    // integers start with different values, 42 and 43, so that a mix-up of their records shows.
    void SetUp() override {
        tshelltest::SetUp();
        auswertungseinstellungenzuruecksetzen();
        projektbloecke = std::make_unique<rprojektbloecke>();
        ganzwert = 42;
        zweitesganz = 43;
        realwert = 4.5;
        bytewert = 7;
    }
    // Reads the table from t as version v; the line after the records
    // when they were read.
    std::optional<std::string> lesen(std::span<const rsatz> saetze, const std::string& t, int v = 1, bool voll = true) {
        // Taken before the first line is read, because saetzelesen goes back to this state when a
        // record does not read.
        tprojektstand vorher(false);
        tzeilenleser f(t);
        rsatzleser k{f, v, voll};
        if (!saetzelesen(saetze, k, vorher)) {
            return std::nullopt;
        }
        std::string_view z;
        // The line left over shows how many lines the records used up. "(end)" means they used
        // them all, while nullopt is kept for a refused table.
        return f.zeile(z) ? std::string(z) : std::string("(end)");
    }
};

// Goes by the kind of the record and does not ask for its target, so it fits only records aimed at
// ganzziel, realziel or byteziel, not one aimed at zweitesganzziel.
double wert(const rsatz& s) {
    switch (s.art) {
    case tsatzart::einbyte: return bytewert;
    case tsatzart::real: return realwert;
    default: return ganzwert;
    }
}

// Compares unequal even to itself, so rows that expect it are checked with isnan and not with
// EXPECT_EQ.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One value a line under its rule: read, refused, or replaced. Before each
// case the integer is 42, the real 4.5 and the byte 7.
TEST_F(satztabelletest, einzelwerte) {
    using tr = tregel;
    // The byte rows show the order of the steps: 300 without a rule becomes 300 - 256 = 44, but -1
    // under negativ becomes 155 and not its low byte 255, so the rule sees the whole number first.
    // Nan tells two rules apart: keinnichtnegativ replaces it, nurnichtnegativ takes it.
    const struct {
        const char* name;
        rsatz satz;
        const char* zeile;  // nullptr: the file ends
        // A value that is replaced or passed over still counts as read; only a line that is no
        // number, or a missing line for a record that is not appended, is refused.
        bool gut;
        // The target afterwards, in refused rows too, where it has to be the value from before the
        // case.
        double wert;
    } faelle[] = {
        {"integer", ganzsatz(ganzziel), "7", true, 7},
        {"integer, rest of the line", ganzsatz(ganzziel), "7 # 8", true, 7},
        {"integer not a number", ganzsatz(ganzziel), "sieben", false, 42},
        {"integer where the file ends", ganzsatz(ganzziel), nullptr, false, 42},
        {"negative replaced", ganzsatz(1, false, tr::negativ, 6, ganzziel), "-3", true, 6},
        {"zero not replaced", ganzsatz(1, false, tr::negativ, 6, ganzziel), "0", true, 0},
        {"year below 1000 replaced", ganzsatz(1, false, tr::unter1000, 1999, ganzziel), "999", true, 1999},
        {"year kept", ganzsatz(1, false, tr::unter1000, 1999, ganzziel), "2011", true, 2011},
        {"real as read", realsatz(realziel), "2.5", true, 2.5},
        {"real not finite as read", realsatz(realziel), "Nan", true, nan},
        {"real not a number", realsatz(realziel), "x", false, 4.5},
        {"finite only: taken", endlichreal(realziel), "-1.25", true, -1.25},
        {"finite only: Nan keeps", endlichreal(realziel), "Nan", true, 4.5},
        {"finite only: -Inf keeps", endlichreal(realziel), "-Inf", true, 4.5},
        {"not >= 0 replaced: negative", realsatz(1, false, tr::keinnichtnegativ, 1, realziel), "-2", true, 1},
        {"not >= 0 replaced: Nan", realsatz(1, false, tr::keinnichtnegativ, 1, realziel), "Nan", true, 1},
        {"not > 0 replaced", realsatz(1, false, tr::nichtpositiv, 0, realziel), "-5", true, 0},
        {"positive taken", realsatz(1, false, tr::nichtpositiv, 0, realziel), "3", true, 3},
        {"negative passed", realsatz(1, false, tr::nurnichtnegativ, 0, realziel), "-1", true, 4.5},
        {"Nan taken", realsatz(1, false, tr::nurnichtnegativ, 0, realziel), "Nan", true, nan},
        {"byte: the low byte", bytesatz(tr::keine, 0, byteziel), "300", true, 44},
        {"byte: negative replaced", bytesatz(tr::negativ, 155, byteziel), "-1", true, 155},
        {"appended integer read", nachtrag(ganzsatz(1, false, tr::negativ, 6, ganzziel)), "5", true, 5},
        {"appended integer replaced", nachtrag(ganzsatz(1, false, tr::negativ, 6, ganzziel)), "-5", true, 6},
        {"appended integer not a number", nachtrag(ganzsatz(1, false, tr::negativ, 6, ganzziel)), "x", false, 42},
        {"appended integer after the file's end", nachtrag(ganzsatz(1, false, tr::negativ, 6, ganzziel)), nullptr, true,
         6},
        {"appended real after the file's end", nachtrag(realsatz(1, false, tr::keinnichtnegativ, 25, realziel)),
         nullptr, true, 25},
        {"appended byte after the file's end", nachtrag(bytesatz(tr::negativ, 155, byteziel)), nullptr, true, 155},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // SetUp runs once for the whole table, so without this a row would start with what the row
        // before it left.
        ganzwert = 42;
        realwert = 4.5;
        bytewert = 7;
        // The line "ENDE" after the value proves that the record takes exactly one line, including
        // any rest such as "# 8".
        const auto danach = lesen({&f.satz, 1}, f.zeile ? text({f.zeile, "ENDE"}) : std::string());
        // Has to end the test on a mismatch, because danach is dereferenced below when the row
        // should read.
        ASSERT_EQ(danach.has_value(), f.gut);
        if (f.gut) {
            EXPECT_EQ(*danach, f.zeile ? "ENDE" : "(end)");
        }
        if (std::isnan(f.wert)) {
            EXPECT_TRUE(std::isnan(wert(f.satz)));
        } else {
            EXPECT_EQ(wert(f.satz), f.wert);
        }
    }
}

// A record of a newer version is neither read nor written in an older one;
// a full-load record's line is passed over when the settings alone are read.
TEST_F(satztabelletest, versionundvoll) {
    const rsatz saetze[] = {
        ganzsatz(ganzziel),
        vollreal(realziel),
        ganzsatz(6, false, tregel::keine, 0, zweitesganzziel),
    };
    // The third record starts with version 6, so version 5 leaves "3" unread and zweitesganz at
    // 43.
    EXPECT_EQ(lesen(saetze, text({"1", "2.5", "3"}), 5), "3");
    EXPECT_EQ(ganzwert, 1);
    EXPECT_EQ(realwert, 2.5);
    EXPECT_EQ(zweitesganz, 43);
    // The line "5.5" is used up without being stored: "6" still reaches the third record, and
    // realwert keeps 2.5 from the read before.
    EXPECT_EQ(lesen(saetze, text({"4", "5.5", "6"}), 6, false), "(end)");
    EXPECT_EQ(ganzwert, 4);
    EXPECT_EQ(realwert, 2.5);
    EXPECT_EQ(zweitesganz, 6);
    // Writing knows no settings-only form, so the full-load real is written in both versions.
    EXPECT_EQ(geschrieben(saetze, 5), text({"4", standardrealtext(2.5)}));
    EXPECT_EQ(geschrieben(saetze, 6), text({"4", standardrealtext(2.5), "6"}));
}

// Appended records: a file may end before any of them, and every one
// after its end gets its replacement, in the full load only; each is
// written after the records before it.
TEST_F(satztabelletest, nachtraege) {
    const rsatz saetze[] = {
        ganzsatz(ganzziel),
        nachtrag(ganzsatz(1, false, tregel::negativ, 6, zweitesganzziel)),
        nachtrag(realsatz(1, true, tregel::keinnichtnegativ, 25, realziel)),
    };
    EXPECT_EQ(lesen(saetze, text({"1", "5", "2.5"})), "(end)");
    EXPECT_EQ(zweitesganz, 5);
    EXPECT_EQ(realwert, 2.5);
    EXPECT_EQ(geschrieben(saetze, 1), text({"1", "5", standardrealtext(2.5)}));
    // The file ends after the second record, so only the real gets its replacement, 25.
    EXPECT_EQ(lesen(saetze, text({"1", "7"})), "(end)");
    EXPECT_EQ(zweitesganz, 7);
    EXPECT_EQ(realwert, 25);
    EXPECT_EQ(lesen(saetze, text({"1"})), "(end)");
    EXPECT_EQ(zweitesganz, 6);
    EXPECT_EQ(lesen(saetze, text({"1", "5"}), 1, false), "(end)");
    EXPECT_EQ(zweitesganz, 5);
    EXPECT_EQ(realwert, 25);  // a full-load value, not the settings'
    // After the reads above the real is already 25, which would look the same kept or replaced; 3
    // tells the two apart.
    realwert = 3;
    EXPECT_EQ(lesen(saetze, text({"1", "5"}), 1, false), "(end)");
    EXPECT_EQ(realwert, 3);
    // The record before them still has to be there.
    EXPECT_EQ(lesen(saetze, std::string()), std::nullopt);
    // A file of a version before theirs ends before them too.
    const rsatz neuer[] = {
        ganzsatz(ganzziel),
        nachtrag(ganzsatz(2, false, tregel::negativ, 6, zweitesganzziel)),
    };
    // Neither 5 nor 6, so the 6 below can only be the replacement.
    zweitesganz = 43;
    // Version 1 is below the record's 2: the line "5" is left for whatever follows, yet the target
    // is still given its replacement 6.
    EXPECT_EQ(lesen(neuer, text({"1", "5"}), 1), "5");
    EXPECT_EQ(zweitesganz, 6);
    EXPECT_EQ(lesen(neuer, text({"1", "5"}), 2), "(end)");
    EXPECT_EQ(zweitesganz, 5);
}

// Reserved lines: read as reals and dropped, written in the file's form.
TEST_F(satztabelletest, reserve) {
    // One reserve record stands for several lines, here three integers of -1, and below two reals
    // of 0.
    const rsatz ganz = reservesatz(1, 3, tsatzart::ganz, -1);
    const rsatz real = reservesatz(1, 2, tsatzart::real, 0);
    EXPECT_EQ(geschrieben({&ganz, 1}, 1), text({"-1", "-1", "-1"}));
    EXPECT_EQ(geschrieben({&real, 1}, 1), text({standardrealtext(0), standardrealtext(0)}));
    // "2.5" and "Nan" pass although the lines are written as integers; in the next check "x" is no
    // number and refuses the whole record.
    EXPECT_EQ(lesen({&ganz, 1}, text({"1", "2.5 # x", "Nan", "ENDE"})), "ENDE");
    EXPECT_EQ(lesen({&ganz, 1}, text({"1", "x", "3", "ENDE"})), std::nullopt);
    // The record needs two lines and is not appended, so a file that ends after one is refused.
    EXPECT_EQ(lesen({&real, 1}, text({"1"})), std::nullopt);
}

// The hydrograph pens: a count up to 40, each pen a colour line (with the
// width always, or as the switch says) and a dash line. Before each case
// pen 1 is 0.4 wide, "10 20 30", dash kind 1 of length 3.
TEST_F(satztabelletest, stifte) {
    const rsatz immer = stiftesatz(1, tstiftbreite::immer);
    const rsatz nachschalter = stiftesatz(1, tstiftbreite::nachschalter);
    using tstift = std::array<double, 6>;  // width, r, g, b, dash kind, dash length of pen 1
    // Refused rows expect exactly this, even where pen 1 was complete in the text before the
    // fault, as in the row whose second pen ends the file.
    constexpr tstift vorher{0.4, 10, 20, 30, 1, 3};
    // Colours keep their low byte, so 256 becomes 0 and -1 becomes 255. The width 1E+300 is finite
    // as a double but too large for a float, so the old 0.4 stays while the rest of the line is
    // taken.
    const struct {
        const char* name;
        const rsatz* satz;
        bool schalter;  // the switch of the widths
        std::string text;
        bool gut;
        tstift stift;
    } faelle[] = {
        {"one pen", &immer, false, text({"1", "1 2 3 0.5", "2 7.5"}), true, {0.5, 1, 2, 3, 2, 7.5}},
        {"colour's low bytes", &immer, false, text({"1", "256 -1 3 0.5", "2 7.5"}), true, {0.5, 0, 255, 3, 2, 7.5}},
        {"no pens", &immer, false, text({"0"}), true, vorher},
        {"41 pens", &immer, false, text({"41", "1 2 3 0.5", "2 7.5"}), false, vorher},
        {"negative count", &immer, false, text({"-1"}), false, vorher},
        {"width not finite", &immer, false, text({"1", "1 2 3 Nan", "2 7.5"}), true, {0.4, 1, 2, 3, 2, 7.5}},
        {"width beyond a float", &immer, false, text({"1", "1 2 3 1E+300", "2 7.5"}), true, {0.4, 1, 2, 3, 2, 7.5}},
        {"length not finite", &immer, false, text({"1", "1 2 3 0.5", "2 -Inf"}), true, {0.5, 1, 2, 3, 2, 3}},
        {"width missing", &immer, true, text({"1", "1 2 3", "2 7.5"}), false, vorher},
        {"switch off: no width", &nachschalter, false, text({"1", "1 2 3", "2 7.5"}), true, {0.4, 1, 2, 3, 2, 7.5}},
        {"switch off: width left", &nachschalter, false, text({"1", "1 2 3 9", "2 7.5"}), true, {0.4, 1, 2, 3, 2, 7.5}},
        {"switch on: width read", &nachschalter, true, text({"1", "1 2 3 0.5", "2 7.5"}), true, {0.5, 1, 2, 3, 2, 7.5}},
        {"switch on: width missing", &nachschalter, true, text({"1", "1 2 3", "2 7.5"}), false, vorher},
        {"kind not a number", &immer, false, text({"1", "1 2 3 0.5", "x 7.5"}), false, vorher},
        {"second pen ends the file", &immer, false, text({"2", "1 2 3 0.5", "2 7.5", "4 5 6 0.5"}), false, vorher},
    };
    auto& a = auswertungseinstellungen;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auswertungseinstellungenzuruecksetzen();
        a.ganglinienstifte[0] = {0.4f, 10, 20, 30};
        a.ganglinienstrich[0] = {1, 3};
        a.stiftemitbreite = schalter(f.schalter);
        // A copy, not a reference, so that the check at the end of the case compares pen 2 with
        // its state before the read.
        const rstifttype_ext zweiter = a.ganglinienstifte[1];
        EXPECT_EQ(lesen({f.satz, 1}, f.text).has_value(), f.gut);
        const auto& s = a.ganglinienstifte[0];
        const auto& d = a.ganglinienstrich[0];
        EXPECT_EQ(s.penwidth, static_cast<float>(f.stift[0]));
        // The width is 0 on both sides because it was compared above as a float; 0.4f widened to
        // double is not equal to 0.4.
        EXPECT_EQ((tstift{0, static_cast<double>(s.r), static_cast<double>(s.g), static_cast<double>(s.b),
                          static_cast<double>(d.artstrichel), d.laengestrichel}),
                  (tstift{0, f.stift[1], f.stift[2], f.stift[3], f.stift[4], f.stift[5]}));
        EXPECT_EQ(a.ganglinienstifte[1].penwidth, zweiter.penwidth);
    }
    // Written: always the 40 pens, the widths as the row says.
    a.ganglinienstifte[39] = {1.25f, 250, 251, 252};
    a.ganglinienstrich[39] = {3, 4.5};
    for (const auto& [satz, ein, breite] : {std::tuple{&immer, false, true}, std::tuple{&nachschalter, false, false},
                                            std::tuple{&nachschalter, true, true}}) {
        a.stiftemitbreite = schalter(ein);
        const std::string t = geschrieben({satz, 1}, 1);
        const auto z = zeilen(t);
        // One line for the count and two for each of the 40 pens: 1 + 2 * 40 = 81. The last pen,
        // index 39, has its colour at 1 + 2 * 39 = 79 and its dash at 80.
        ASSERT_EQ(z.size(), 81u);
        EXPECT_EQ(z[0], "40");
        EXPECT_EQ(z[79], breite ? "250 251 252 " + standardrealtext(1.25) : "250 251 252");
        EXPECT_EQ(z[80], "3 " + standardrealtext(4.5));
        // Clears the pens so that what is found afterwards comes from the text. The switch is not
        // part of the text and has to be set again, or nachschalter could expect the wrong form of
        // the colour line.
        auswertungseinstellungenzuruecksetzen();
        a.stiftemitbreite = schalter(ein);
        ASSERT_EQ(lesen({satz, 1}, t), "(end)");
        EXPECT_EQ(a.ganglinienstifte[39].penwidth, breite ? 1.25f : standardganglinienstifte()[39].penwidth);
        EXPECT_EQ(geschrieben({satz, 1}, 1), t);
        // Without widths the read leaves pen 39 at its standard width, so the values are put back
        // for the next turn, which may expect 1.25.
        a.ganglinienstifte[39] = {1.25f, 250, 251, 252};
        a.ganglinienstrich[39] = {3, 4.5};
    }
}

// A record that does not read puts back what the records before it and the
// caller since it took the state changed; a whole file is kept.
TEST_F(satztabelletest, ruecknahme) {
    const rsatz saetze[] = {
        ganzsatz([]() -> std::int32_t& { return plan.windowsschrift; }),
        blocksatz<allgemeinlegende>(),
        ganzsatz(ganzziel),
    };
    auto& legende = bloecke().allgemeinlegende;
    legende.xleg = 71;
    tzeilenschreiber b;
    // Saves the legend with 71 only to get its lines for the file; it then goes to 35, so a later
    // 71 must have been read.
    legende.save(b);
    legende.xleg = 35;
    plan.windowsschrift = schalternein;
    plan.randlinks = 10;
    // The refused file comes first: it has to leave everything as it was, which is also the start
    // the good file needs.
    for (const bool gut : {false, true}) {
        SCOPED_TRACE(gut);
        tprojektstand vorher(false);
        // Changed after the state was taken at 10, so a refused file has to bring back 10 and not
        // 20.
        plan.randlinks = 20;  // the caller's reset
        // The setting and the legend read well in both files; only the last line differs, so
        // "sieben" fails when two targets have already been changed.
        const std::string t = text({"5"}) + b.text() + text({gut ? "7" : "sieben"});
        tzeilenleser f(t);
        rsatzleser k{f, 1};
        ASSERT_EQ(saetzelesen(saetze, k, vorher), gut);
        EXPECT_EQ(plan.windowsschrift, gut ? schalterja : schalternein);
        EXPECT_EQ(legende.xleg, gut ? 71 : 35);
        EXPECT_EQ(ganzwert, gut ? 7 : 42);
        EXPECT_EQ(plan.randlinks, gut ? 20 : 10);
    }
}

}  // namespace

}  // namespace satztabelle_test
