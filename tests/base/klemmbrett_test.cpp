/*
 * Checks the clipboard classes without a real clipboard. tklemmbrett turns typed values into lines
 * of text, writes them as one block and reads them back through a cursor that moves on line by
 * line. The headless clipboard keeps ordinary and private text in two optional strings, which the
 * tests fill and inspect directly. Further tests cover the decoding of raw blocks, the collector
 * ttextklemmbrett and the table reader tklemmbrett_auslesen. Some tests put a tdienste of their
 * own on top of the fixture's to catch messages and translations.
 */
#include "base/klemmbrett.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/system.h"
#include "platform/headless/zwischenablage.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace klemmbrett_test {

namespace {

// Installs the headless clipboard and a plain environment; a test that needs to see messages
// registers its own environment on top.
class klemmbretttest : public ::testing::Test {
protected:
    void SetUp() override { dienste.setze(&ablage).setze(&ohneprogramm); }
    void TearDown() override { dienste.zuruecksetzen(); }
    theadlesszwischenablage ablage;
    tbasisumgebung ohneprogramm;
    tdienste dienste;
};

} // namespace

TEST_F(klemmbretttest, werteinderreihenfolge) {
    tklemmbrett k;
    k.init();
    const std::string kyrillisch = "Zone \xD0\x96";
    k.plusstr("Text");
    k.plusstr(kyrillisch);
    k.plusstr("a\tb");                         // mended: tabs survive
    k.plusbyte(200);
    k.pluschar(U'\u00E4');
    k.plusint(-12345);
    k.plussint(-100);
    k.pluslint(2147483647);
    k.plussing(0.1f);
    k.plusdoub(0.1);
    k.plusdoub(-2.5e20);
    // Nine decimals show the difference: 0.1f widened to double is 0.10000000149, while the double
    // 0.1 ends in zeros.
    EXPECT_EQ(k.zeichenketten[8], "0.100000001");
    EXPECT_EQ(k.zeichenketten[9], "0.100000000");
    // false selects the private format, so the ordinary text must stay unset.
    ASSERT_TRUE(k.schreiben(false));
    ASSERT_TRUE(ablage.privat.has_value());
    EXPECT_FALSE(ablage.normal.has_value());
    EXPECT_EQ(ablage.privat->substr(0, 6), "Text\r\n");

    // A second object reads the block, so the values can only come from the clipboard. The getters
    // must follow the order of the plus calls, since a line does not record its type.
    tklemmbrett l;
    ASSERT_TRUE(l.lesen());
    std::string s;
    ASSERT_TRUE(l.getstr(s));
    EXPECT_EQ(s, "Text");
    ASSERT_TRUE(l.getstr(s));
    EXPECT_EQ(s, kyrillisch);
    ASSERT_TRUE(l.getstr(s));
    EXPECT_EQ(s, "a\tb");
    std::uint8_t b = 0;
    ASSERT_TRUE(l.getbyte(b));
    EXPECT_EQ(b, 200);
    char32_t c = 0;
    ASSERT_TRUE(l.getchar(c));
    EXPECT_EQ(c, U'\u00E4');
    std::int32_t i = 0;
    ASSERT_TRUE(l.getint(i));
    EXPECT_EQ(i, -12345);
    std::int8_t si = 0;
    ASSERT_TRUE(l.getsint(si));
    EXPECT_EQ(si, -100);
    ASSERT_TRUE(l.getlint(i));
    EXPECT_EQ(i, 2147483647);
    float f = 0;
    ASSERT_TRUE(l.getsing(f));
    EXPECT_EQ(f, 0.1f);
    double d = 0;
    ASSERT_TRUE(l.getdoub(d));
    EXPECT_EQ(d, 0.1);
    ASSERT_TRUE(l.getdoub(d));
    EXPECT_EQ(d, -2.5e20);
    // istleer means that the cursor is past the last line, not that there are no lines;
    // setcountaufnull makes them readable again.
    EXPECT_TRUE(l.istleer());
    EXPECT_FALSE(l.getdoub(d));                // past the last line
    EXPECT_FALSE(l.getint(i));
    l.setcountaufnull();
    EXPECT_FALSE(l.istleer());
}

TEST_F(klemmbretttest, schlechtewertewerdennull) {
    tklemmbrett k;
    // One line for each getter call below, in this order. Unreadable numbers give true and 0, and
    // only the empty line gives false.
    k.zeichenketten = {"12abc", "7", "300", "", "200", "x", "1,5"};
    std::int32_t i = 5;
    EXPECT_TRUE(k.getint(i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(k.getint(i));                  // the next line
    EXPECT_EQ(i, 7);
    std::uint8_t b = 5;
    // 300 - 256 = 44.
    EXPECT_TRUE(k.getbyte(b));                 // outside a byte: its low byte
    EXPECT_EQ(b, 44);
    char32_t c = U'x';
    EXPECT_FALSE(k.getchar(c));                // empty line, cursor moves on
    std::int8_t s = 5;
    // 200 - 256 = -56.
    EXPECT_TRUE(k.getsint(s));                 // 200: the low byte as signed
    EXPECT_EQ(s, -56);
    double d = 5;
    EXPECT_TRUE(k.getdoub(d));
    EXPECT_EQ(d, 0);
    float f = 0;
    // A decimal comma is accepted as well as a point.
    EXPECT_TRUE(k.getsing(f));
    EXPECT_EQ(f, 1.5f);
    // All seven lines are read but still held, so istleer and nichtsdrin differ here.
    EXPECT_TRUE(k.istleer());
    EXPECT_FALSE(k.nichtsdrin());
}

TEST_F(klemmbretttest, lesennurimeigenenformat) {
    ablage.normal = "1\r\n2\r\n";
    tklemmbrett k;
    k.zeichenketten = {"alt"};
    k.mycount = 1;
    // Ordinary text does not count as own data, and the failed read also drops the old lines and
    // sets the cursor back to 0.
    EXPECT_FALSE(k.lesen());
    EXPECT_TRUE(k.nichtsdrin());
    EXPECT_EQ(k.mycount, 0);
    ablage.privat = "a\r\n\r\nb\nc";           // an empty line stays, the last is kept
    ASSERT_TRUE(k.lesen());
    EXPECT_EQ(k.zeichenketten, (std::vector<std::string>{"a", "", "b", "c"}));
    ablage.privat = "a\r\n";
    ASSERT_TRUE(k.lesen());
    EXPECT_EQ(k.zeichenketten, (std::vector<std::string>{"a"}));
    // The length is given because the constructor would otherwise stop at the embedded zero. The 8
    // bytes reach past it to z, which must not appear in the result.
    ablage.privat = std::string("x\r\ny\0z\r\n", 8);   // the block ends at its first zero
    ASSERT_TRUE(k.lesen());
    EXPECT_EQ(k.zeichenketten, (std::vector<std::string>{"x", "y"}));
}

// Blocks as another program may leave them: the text ends at the first
// zero or at the end of the block, whichever comes first.
TEST(ablagetext, blockevonanderenprogrammen) {
    using namespace std::string_literals;
    // Ordinary blocks are UTF-16 with the low byte first and end at a zero unit of two bytes,
    // private ones at a single zero byte. E4 00 is U+00E4 and becomes C3 A4 in UTF-8. An odd last
    // byte is dropped, and a lone surrogate becomes U+FFFD, the bytes EF BF BD. The s suffix keeps
    // the zeros inside the literals.
    const struct {
        const char* name;
        std::string block;
        bool privat;
        std::string text;
    } faelle[] = {
        {"unicode mit ende", "A\0\xE4\0\x16\x04\0\0"s, false, "A\xC3\xA4\xD0\x96"},
        {"unicode ohne ende", "A\0B\0"s, false, "AB"},
        {"ungerade laenge", "A\0B"s, false, "A"},
        {"nach dem ende", "A\0\0\0B\0"s, false, "A"},
        {"einzelnes surrogat", "\x00\xD8" "A\0"s, false, "\xEF\xBF\xBD" "A"},
        {"paar", "\x3D\xD8\x00\xDE"s, false, "\xF0\x9F\x98\x80"},
        {"leer", ""s, false, ""},
        {"eigenes mit ende", "ab\0cd"s, true, "ab"},
        {"eigenes ohne ende", "ab"s, true, "ab"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ablagetext(f.block, f.privat), f.text);
    }
}

TEST_F(klemmbretttest, nurtextundueberlauf) {
    // Static, because a local class cannot use the automatic variables of its function.
    static std::string titel, zeilen, knoepfe;
    struct : tbasisumgebung {
        int uebersetztemeldungsbox(std::string_view t, std::string_view z, std::string_view k, int) override {
            titel = t;
            zeilen = z;
            knoepfe = k;
            return 1;
        }
    } box;
    // Replaces only the environment; the fixture's clipboard stays in use.
    tdienste mit;
    mit.setze(&box);
    tklemmbrett k;
    k.plusstr("eins");
    ASSERT_TRUE(k.schreiben(true));
    EXPECT_EQ(ablage.normal, "eins\r\n");
    // 1000000 bytes with line end and terminating zero fit; one more does not.
    k.init();
    // 999997 characters, 2 for the line end and 1 for the terminating zero make exactly 1000000.
    // The stored string does not count the zero, hence 999999.
    k.plusstr(std::string(999997, 'x'));
    ASSERT_TRUE(k.schreiben(true));
    ASSERT_TRUE(ablage.normal.has_value());
    EXPECT_EQ(ablage.normal->size(), 999999u);
    // Still empty, so the largest permitted text raised no message.
    EXPECT_EQ(titel, "");
    k.zeichenketten[0] += 'x';
    // A marker that shows whether the refused write touched the clipboard.
    ablage.normal = "vorher";
    EXPECT_FALSE(k.schreiben(true));
    EXPECT_TRUE(ablage.normal == "vorher");    // nothing put on the clipboard
    EXPECT_EQ(titel, "Fehler");
    // The literal is split so that the b is not read as a further hex digit of \xBC.
    EXPECT_EQ(zeilen, "Speicher\xC3\xBC" "berlauf !|");
    EXPECT_EQ(knoepfe, "OK      |");
    // A busy clipboard is not reported.
    ablage.gesperrt = true;
    // Removes the overlong line, so that the next result depends on the busy clipboard alone.
    k.init();
    EXPECT_TRUE(k.schreiben(false));
}

TEST_F(klemmbretttest, textklemmbrett) {
    // Static for the use in the local class; the prefixes D: and T: below reveal which translation
    // a text went through.
    static std::string info;
    struct : tbasisumgebung {
        std::string uebersetzedialog(std::string_view t) override { return "D:" + std::string(t); }
        std::string uebersetzeteile(std::string_view t) override { return "T:" + std::string(t); }
        bool bestaetigenbox(std::string_view m, bool) override {
            info = m;
            return true;
        }
    } programm;
    tdienste mit;
    mit.setze(&programm);
    ttextklemmbrett t;
    EXPECT_EQ(t.add("vor init", 0), 1);        // a missing collector is made
    // Discards the line added before, so counting starts again at 1.
    ASSERT_TRUE(t.init());
    EXPECT_EQ(t.add("Zeit", 0), 1);
    // Mode 1 sends the text through uebersetzedialog, mode 0 leaves it as it is.
    EXPECT_EQ(t.add("Zeit", 1), 2);
    EXPECT_EQ(t.nadd("Wert \xCE\xA9"), 3);
    // true asks for the notice after copying; with false the text is copied silently.
    ASSERT_TRUE(t.kopieren(true));
    EXPECT_EQ(ablage.normal, "Zeit\r\nD:Zeit\r\n8\t84\t58\t87\t101\t114\t116\t32\t937\t\r\n");
    EXPECT_EQ(info, "Ins Klemmbrett kopiert.");
    info.clear();
    ASSERT_TRUE(t.kopieren(false));
    EXPECT_EQ(info, "");
}

TEST_F(klemmbretttest, tabelleausderablage) {
    tklemmbrett_auslesen a;
    int n = -1;
    EXPECT_FALSE(a.lesen(n, 100, 2));          // no text on the clipboard
    // A failed read leaves the row count of the caller untouched.
    EXPECT_EQ(n, -1);
    // Mended: the lone 5 is no row.
    ablage.normal = "x;y\r\n1;2\r\n3;4\r\n5\r\n";
    // The heading x;y holds no numbers and is skipped, which leaves two rows.
    ASSERT_TRUE(a.lesen(n, 100, 2));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(a.get_double(1, 1), 1);
    EXPECT_EQ(a.get_double(1, 2), 2);
    EXPECT_EQ(a.get_double(2, 2), 4);
    // Rows and columns count from 1; a position outside the table reads as 0.
    EXPECT_EQ(a.get_double(3, 1), 0);
    EXPECT_EQ(a.get_double(1, 3), 0);
    EXPECT_EQ(a.get_double(0, 1), 0);
    EXPECT_EQ(a.get_double(1, 0), 0);
}

TEST_F(klemmbretttest, tabellenzeilen) {
    // A row counts only when every requested column holds a number: "1 a" and a single 5 give none
    // for two columns, while surplus columns are cut off. Repeated separators count as one.
    const struct {
        const char* text;
        int spalten;
        std::vector<std::vector<double>> zeilen;
    } faelle[] = {
        {"1,5 2,5", 2, {{1.5, 2.5}}},
        {"1,5;2,5", 2, {{1.5, 2.5}}},
        {"1\t\t\t2\n", 2, {{1, 2}}},
        {"  \t 3   4   \n", 2, {{3, 4}}},
        {"1;;2", 2, {{1, 2}}},
        {"5", 1, {{5}}},
        {"5", 2, {}},
        {"1 2 3", 2, {{1, 2}}},
        {"1 a", 2, {}},
        {"Zeit\tWert\r\n0\t1e3\r\n\r\n1\t-2\r\n", 2, {{0, 1000}, {1, -2}}},
        {"1 2", 0, {}},
        {"1;2 3", 2, {{1, 3}}},                // each column tries tab, blank, ";" in turn
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        tklemmbrett_auslesen a;
        EXPECT_EQ(a.tabellelesen(f.text, 100, f.spalten), static_cast<int>(f.zeilen.size()));
        EXPECT_EQ(a.a_double, f.zeilen);
    }
}

TEST_F(klemmbretttest, zeilengrenze) {
    std::string text;
    // Column 2 is twice the row number, so a value tells which row it came from.
    for (int i = 1; i <= 150; ++i) {
        text += std::to_string(i) + "\t" + std::to_string(2 * i) + "\n";
    }
    ablage.normal = text;
    tklemmbrett_auslesen a;
    int n = 0;
    ASSERT_TRUE(a.lesen(n, 100, 2));
    // The limit itself is not reached: 100 allows 99 rows, and 1 or 0 allows none.
    EXPECT_EQ(n, 99);
    EXPECT_EQ(a.get_double(99, 2), 198);
    EXPECT_EQ(a.get_double(100, 1), 0);
    EXPECT_EQ(a.tabellelesen(text, 1, 2), 0);
    EXPECT_EQ(a.tabellelesen(text, 0, 2), 0);
    a.add_delimiter('|');
    // Tab, blank and semicolon are there from the start, the new one is the fourth.
    EXPECT_EQ(a.anzdelimiter(), 4);
    EXPECT_EQ(a.tabellelesen("1|2", 10, 2), 1);
}

}  // namespace klemmbrett_test
