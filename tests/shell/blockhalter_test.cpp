/*
 * Checks that block loaders take older and current text layouts, write them back as expected and
 * stop exactly where the next block begins. The tests pass their text through one helper, which
 * appends an end marker, loads the block, looks for the marker and returns the saved text for
 * comparison. Legend blocks are expected to come back in the current layout, while drawings are
 * expected to come back character for character. The soil legend also writes to the shared result
 * data, so its two loads run in a fixed order on the same object.
 */
#include "shell/blockhalter.h"

#include <gtest/gtest.h>

#include "base/textzeilen.h"
#include "legends/allgemeinlegende.h"
#include "legends/bodenlegende.h"
#include "legends/ganglinienfortschrittlegende.h"
#include "results/ergebnisdaten.h"
#include "tests/legends/legendentexte.h"

namespace blockhalter_test {

namespace {

// Real numbers go through standardrealtext on both sides, so input and expected text have the same
// number format.
std::string r(double x) { return standardrealtext(x); }

// Loads the block from text followed by a line "ENDE": true when it was
// taken and the reader stands at that line; the block as saved then.
bool laden(ttextblock& b, const std::string& t, std::string& gespeichert, int form = 2) {
    // The marker is appended without a separator, so t has to end with its own line break.
    const std::string mitende = t + "ENDE\r\n";
    tzeilenleser f(mitende);
    // On a refusal gespeichert keeps its former content; callers compare it only after a true
    // result.
    if (!b.load(f, form)) {
        return false;
    }
    std::string_view z;
    if (!f.zeile(z) || z != "ENDE") {
        // A false result alone would look like a refusal, and a case that expects one would pass.
        // The added failure keeps a block that was taken but read too short or too far from going
        // unnoticed.
        ADD_FAILURE() << "the next block does not start in step: \"" << z << "\"";
        return false;
    }
    tzeilenschreiber s;
    b.save(s);
    gespeichert = s.nehmen();
    return true;
}

// Blocks of older layouts are written in the current one.
TEST(blockhalter, aeltereformen) {
    std::string g;
    tallgemeinlegende allgemein;
    ASSERT_TRUE(laden(allgemein, text({r(20), "5", r(35), r(275), "50", "2", "Titel", "6"}), g));
    // The old sixth line "2" holds one field; saving adds the missing ones, "0 # 6 # 255 # 255 #
    // 255". The other lines come back unchanged.
    EXPECT_EQ(g, text({r(20), "5", r(35), r(275), "50", "2 # 0 # 6 # 255 # 255 # 255 # ", "Titel", "6"}));

    tganglinienfortschrittlegende fortschritt;
    ASSERT_TRUE(laden(fortschritt,
                      text({"6", r(1), r(2), r(3), r(4), r(5), "T", r(6), "1 2 3", "5", "2", "5", "6"}), g));
    EXPECT_EQ(g.substr(0, g.find("\r\n")), "6\t255\t255\t255\t");

    // Soil legend: line 3 of the older form, line 4 without a TAB, three colours.
    tbodenlegende boden;
    // A value other than the expected 0, so the check after loading shows that the block itself
    // set the time unit.
    ergebnisdaten.zeiteinheit = 2;
    const std::string alt = text({r(25), "5", "5", "6", r(60), r(255), "3", "1 2 3", "4 5 6", "7 8 9"});
    ASSERT_TRUE(laden(boden, alt, g));
    EXPECT_EQ(ergebnisdaten.zeiteinheit, 0);
    EXPECT_EQ(ergebnisdaten.dimensionmeter, 5);
    tzeilenleser z(g);
    std::string_view zeile;
    std::vector<std::string> zeilen;
    while (z.zeile(zeile)) {
        zeilen.emplace_back(zeile);
    }
    // 7 leading lines and 50 colours make 57, although the input named only 3 colours. An
    // assertion, because fixed indices into the list follow.
    ASSERT_EQ(zeilen.size(), 57u);
    EXPECT_EQ(zeilen[2], "5 # 0 # 5 # ");
    EXPECT_EQ(zeilen[3], "6\t255\t255\t255\t");
    EXPECT_EQ(zeilen[6], "50");
    // Colours start at index 7, so the third one is at 7 + 2 = 9 and colour 11 at 7 + 10 = 17.
    EXPECT_EQ(zeilen[9], "7 8 9");
    EXPECT_EQ(zeilen[17], "255 208 0");           // own colour 11 keeps its default
    // An empty third field: the dimension follows the time unit; colours
    // beyond 50 are passed over.
    std::string viele = text({r(25), "5", "5 # 2 #  # ", "5\t0\t0\t255\t", r(60), r(255), "52", "1 2 3"});
    // The text already holds colour 1, so 51 more lines reach the announced 52.
    for (int i = 2; i <= 52; ++i) {
        viele += "300 2 3\r\n";
    }
    // Colours 51 and 52 have to be read although they are not kept; otherwise the helper would
    // find "300 2 3" where it expects the marker.
    ASSERT_TRUE(laden(boden, viele, g));
    EXPECT_EQ(ergebnisdaten.zeiteinheit, 2);
    // The load before left 5 here, so the 6 can only come from this one.
    EXPECT_EQ(ergebnisdaten.dimensionmeter, 6);
    // 300 - 256 = 44. Index 49 is colour 50, the last one kept.
    EXPECT_EQ(boden.bodenfarben[49].r, 44);        // the low byte of 300
    EXPECT_EQ(boden.myrgb.b, 255);
}

// Drawings: every kind of record is framed as the drawing reads it, so the
// block after it starts in step.
TEST(blockhalter, zeichnungsrahmen) {
    // The fixed part between the identifier and the records: 1 + 15 + 6 = 22 lines.
    std::vector<std::string_view> standard = {"3"};
    for (int i = 0; i < 15; ++i) {
        standard.push_back("0");
    }
    for (int i = 0; i < 6; ++i) {
        standard.push_back("0 0 0");
    }
    // Puts the identifier, the fixed lines and the records together. The lambda holds standard by
    // reference and needs it filled before the first call.
    auto block = [&](std::string_view kopf, std::initializer_list<std::string_view> rest) {
        std::string t = std::string(kopf) + "\r\n";
        for (auto z : standard) {
            t += std::string(z) + "\r\n";
        }
        return t + text(rest);
    };
    // After the fixed part come the number of records and, for each record, its kind, its number
    // of lines and the lines. The line count includes counts inside the record: a font set of 2
    // entries has 1 + 4 * 2 = 9 lines, one of 27 would have 1 + 4 * 27 = 109.
    const struct {
        const char* name;
        std::string text;
        bool gut;
    } faelle[] = {
        {"empty drawing", block("DRWLET0005", {"1", "6", "1", "0   #"}), true},
        {"line with a surplus line", block("DRWLET0005", {"1", "1 & 3", "2", "a", "b"}), true},
        {"line of count 0 reads its one line", block("DRWLET0005", {"1", "1", "0", "a"}), true},
        {"text with its coded form", block("DRWLET0005", {"1", "2 & 1", "2\t3\t97\t98\t99\t", "werte", "abc"}), true},
        {"picture of the newer format", block("DRWLET0005", {"1", "3 & 1", "2 ## 1", "c:\\bild.png", "0 0 1 1 6 6 1 100"}),
         true},
        {"polygon with its symbol line", block("DRWLET0005", {"1", "4 & 1", "10", "a", "b", "c", "d", "e", "f", "2", "p",
                                                              "q", "symbol"}),
         true},
        {"polygon of an older version", block("DRWLET0005", {"1", "4", "9", "a", "b", "c", "d", "e", "f", "2", "p", "q"}),
         true},
        {"Bezier curve without its symbol line", block("DRWLET0005", {"1", "5", "11", "1", "2", "3", "4", "5", "6",
                                                                      "7", "8", "9", "10", "11"}),
         true},
        {"table of 1 column and 1 row", block("DRWLET0005", {"1", "7", "22", "x", "y", "1", "i", "i", "i", "i", "z",
                                                             "t", "1", "name", "s", "m", "r", "r", "c", "c", "c", "c",
                                                             "h1", "h2", "tiefe"}),
         true},
        {"diagram of 1 pair", block("DRWLET0005", {"1", "8", "15", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                   "11", "12", "13", "1", "paar"}),
         true},
        {"unknown kind with its lines", block("DRWLET0005", {"1", "12 & 4", "2", "x", "y"}), true},
        {"font set", block("DRWLET0005", {"1", "6", "9", "2   #", "0 Nummer", "Arial", "1  Artset", "1 2 3", "1 Nummer",
                                          "STANDARD.STZ", "0  Artset", " "}),
         true},
        {"open-ended form", block("DRWLET0005", {"-9876", "1 & 1", "1", "a", "nach", "0 & 0"}), true},
        {"older drawing form", text({"2 DRWLET0003", "t1", "x", "t2", "y", "1", "linie", "0 0 0", "1", "bild",
                                     "werte"}),
         true},
        {"unknown identifier", text({"DRAWING", "1"}), false},
        {"kind 0 in a counted drawing", block("DRWLET0005", {"1", "0", "1"}), false},
        {"table of 9 columns", block("DRWLET0005", {"1", "7", "22", "x", "y", "9"}), false},
        {"diagram of 101 pairs", block("DRWLET0005", {"1", "8", "115", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                      "10", "11", "12", "13", "101"}),
         false},
        {"font set of 27 entries", block("DRWLET0005", {"1", "6", "109", "27   #"}), false},
        {"record count beyond the block", block("DRWLET0005", {"3", "1", "1", "a"}), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new holder for each case, so nothing from the drawing before can show up in the saved
        // text.
        tzeichnunghalter h(false);
        std::string g;
        EXPECT_EQ(laden(h.zeichnung(), f.text, g), f.gut);
        if (f.gut) {
            EXPECT_EQ(g, f.text);                // written back as it came
        }
    }
    // The title block's older form.
    tzeichnunghalter kopf(true);
    std::string g;
    const std::string alt = text({"KOPCAD0004", "1.4", r(420), "1 2 3 4 5 6 7 8", "kopf", "0", "0 0 0", "1 2 3", "0"});
    ASSERT_TRUE(laden(kopf.zeichnung(), alt, g));
    // Unlike the older legends, this older form is not converted: identifier and lines are written
    // back as they were read.
    EXPECT_EQ(g, alt);
}

}  // namespace

}  // namespace blockhalter_test
