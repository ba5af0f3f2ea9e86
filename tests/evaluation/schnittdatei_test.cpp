/*
 * Checks the text forms of a section: the definition block that schnittdateitext writes and
 * schnittdateiauslesen reads, and the ASCII table from schnittasciitext. The tests fill the global
 * schnittobjekt and ergebnisdaten directly and work on strings, so no results are loaded from
 * disk. Since both objects outlive a test, SetUp has to bring them to a known state first. The
 * expected files are put together line by line from zeilen and the settings in kopf, independently
 * of the writer under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/textzeilen.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/schnitt.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "tests/dienste.h"

namespace schnittdatei_test {

namespace {

// Ends the last line with CR LF too, so the results can be joined to longer texts and compared
// byte for byte with the writer's output.
std::string zeilen(const std::vector<std::string>& z) {
    std::string t;
    for (const auto& s : z) {
        t += s + "\r\n";
    }
    return t;
}

class schnittdateitest : public ::testing::Test {
protected:
    // Handed to dienste by address, so it is declared first and destroyed after it.
    tauswertungsumgebung stumm;
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&stumm);
        // A fatal failure here keeps the test body from running on arrays that were not created.
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        // The highest node number a definition may name: 30 is still taken, 31 empties the list.
        ergebnisdaten.kkn = 30;
        schnittobjekt.allesnullsetzen();
    }
    void TearDown() override { dienste.zuruecksetzen(); }
    // The block's 14 settings lines as the file holds them.
    static std::vector<std::string> kopf(std::int32_t n) {
        return {"1", "6", "5", "5", "6", "5", " 2.50000000000000E-0001", "5", "3", " 1.00000000000000E+0001",
                " 2.00000000000000E+0001", "-3.30000000000000E+0000", " 4.40000000000000E+0002", std::to_string(n)};
    }
};

// Written and read again: the text as the block's table gives it (the
// window as x1, x2, y1, y2), every field back, the same bytes again.
TEST_F(schnittdateitest, hinundzurueck) {
    // mitstuetzlinien is not set below: the 5 on its line of the expected text is what SetUp's
    // resets leave. The four window values all differ, so a swap of x2 and y1 would show.
    auto& s = schnittobjekt;
    s.aktu_alle = 1;
    s.mitgitternetz = 6;
    s.ynull = 0.25;
    s.schichtinfarbe = 6;
    s.mitschichten = 6;
    s.ynullverwenden = 5;
    s.mitzeiten = 5;
    s.art_ext = 3;
    s.xm1schn = 10;
    s.ym1schn = -3.3;
    s.xm2schn = 20;
    s.ym2schn = 440;
    s.anzpotknoten = 3;
    s.potknoten[1] = 7;
    // Equal to kkn, the largest node number that survives reading.
    s.potknoten[2] = 30;
    s.potknoten[3] = 1;
    // aktu_alle, grid, support lines, use y(0), layers, in colour, y(0), ...
    const std::string erwartet = zeilen({"KRUVSCHN V01", "1", "6", "5", "5", "6", "6", " 2.50000000000000E-0001", "5",
                                         "3", " 1.00000000000000E+0001", " 2.00000000000000E+0001",
                                         "-3.30000000000000E+0000", " 4.40000000000000E+0002", "3", "7", "30", "1"});
    const std::string text = schnittdateitext(s);
    EXPECT_EQ(text, erwartet);
    tkruvschn t;
    t.allesnullsetzen();
    ASSERT_TRUE(schnittdateiauslesen(text, t));
    EXPECT_EQ(t.aktu_alle, 1);
    EXPECT_EQ(t.mitgitternetz, 6);
    EXPECT_EQ(t.mitstuetzlinien, 5);
    EXPECT_EQ(t.ynullverwenden, 5);
    EXPECT_EQ(t.mitschichten, 6);
    EXPECT_EQ(t.schichtinfarbe, 6);
    EXPECT_EQ(t.ynull, 0.25);
    EXPECT_EQ(t.mitzeiten, 5);
    EXPECT_EQ(t.art_ext, 3);
    EXPECT_EQ(t.xm1schn, 10);
    EXPECT_EQ(t.xm2schn, 20);
    // Exact comparison holds because the 15 significant digits in the file lead back to the same
    // double.
    EXPECT_EQ(t.ym1schn, -3.3);
    EXPECT_EQ(t.ym2schn, 440);
    ASSERT_EQ(t.anzpotknoten, 3);
    EXPECT_EQ(t.potknoten[2], 30);
    EXPECT_EQ(schnittdateitext(t), text);
    // An empty section: 14 lines after the identifier, the last 0.
    s.anzpotknoten = 0;
    // The node slots still hold 7, 30 and 1; the writer has to go by the count alone.
    const std::string leer = schnittdateitext(s);
    tzeilenleser f(leer);
    std::string_view z;
    int n = 0;
    while (f.zeile(z)) {
        ++n;
    }
    EXPECT_EQ(n, 15);
    // Relies on z keeping the last line after zeile has returned false.
    EXPECT_EQ(z, "0");
    ASSERT_TRUE(schnittdateiauslesen(leer, t));
    // t still had three nodes from the first reading, so the 0 must come from the file.
    EXPECT_EQ(t.anzpotknoten, 0);
}

// Texts that are no definition file or a damaged block: refused, the
// section as it was. A node beyond the mesh empties the list, the settings
// are taken.
TEST_F(schnittdateitest, ungeeignet) {
    const std::string block = zeilen(kopf(3)) + zeilen({"4", "5", "6"});
    struct rfall {
        const char* name;
        std::string text;
        bool gut;
        std::int32_t knoten;                   // the count afterwards
    };
    // Refusal and an emptied list are different outcomes: node 31 exceeds kkn = 30 and gives true
    // with count 0, while node 0 gives false and leaves the two old nodes.
    const std::vector<rfall> faelle = {
        {"gut", "KRUVSCHN V01\r\n" + block, true, 3},
        {"nurlf", "KRUVSCHN V01\n" + zeilen(kopf(1)) + "9\n", true, 1},
        {"leerzeichen", "KRUVSCHN V01 \r\n" + block, false, 2},
        {"kleinbuchstaben", "kruvschn v01\r\n" + block, false, 2},
        {"ganglinien", "KRUVZEIT V02\r\n" + block, false, 2},
        {"leer", "", false, 2},
        {"drittergrosserknoten", "KRUVSCHN V01\r\n" + zeilen(kopf(3)) + zeilen({"4", "5", "31"}), true, 0},
        {"201", "KRUVSCHN V01\r\n" + zeilen(kopf(201)), false, 2},
        {"negativ", "KRUVSCHN V01\r\n" + zeilen(kopf(-1)), false, 2},
        {"knotennull", "KRUVSCHN V01\r\n" + zeilen(kopf(2)) + zeilen({"4", "0"}), false, 2},
        {"fehlt", "KRUVSCHN V01\r\n" + zeilen(kopf(3)) + zeilen({"4", "5"}), false, 2},
        {"keinezahl", "KRUVSCHN V01\r\n" + zeilen(kopf(2)) + zeilen({"4", "x"}), false, 2},
        {"fensterkeinezahl", "KRUVSCHN V01\r\n1\r\n6\r\n5\r\n5\r\n6\r\n5\r\n0\r\n5\r\n3\r\nabc\r\n", false, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto& s = schnittobjekt;
        // Set anew for each case, because an accepted text before it has overwritten the global
        // section.
        s.allesnullsetzen();
        s.anzpotknoten = 2;
        s.potknoten[1] = 11;
        s.potknoten[2] = 12;
        s.xm1schn = 99;
        EXPECT_EQ(schnittdateiauslesen(f.text, s), f.gut);
        EXPECT_EQ(s.anzpotknoten, f.knoten);
        // 10 is x1 from kopf; 99 is a marker that no text contains.
        EXPECT_EQ(s.xm1schn, f.gut ? 10 : 99);
        if (!f.gut) {
            // In "knotennull", "fehlt" and "keinezahl" a valid first node 4 comes before the
            // error, so 11 shows that it was not stored on the way.
            EXPECT_EQ(s.potknoten[1], 11);
        }
    }
}

// The ASCII table read by a parser of its own: "t = " and the time, the
// heading, one row per node of x, y (10 wide, 4 decimals) and the value
// (20 wide, 6 decimals); quantity 0 gives 0.
TEST_F(schnittdateitest, asciitabelle) {
    auto& d = ergebnisdaten;
    d.kkn = 4;
    for (std::size_t k = 1; k <= 4; ++k) {
        // 0.125 and 2.5 are exact in binary and fit into four decimals, which allows the
        // coordinates to be compared exactly below.
        d.knotenx[k] = 100.0 * static_cast<double>(k) + 0.125;
        d.knoteny[k] = -2.5 * static_cast<double>(k);
        d.potential[k] = 1234.5678905 + static_cast<double>(k);
    }
    d.aktuellezeit = 86400;
    auto& s = schnittobjekt;
    s.anzpotknoten = 3;
    // Starts at node 2, so that a table listing nodes 1 to 3 instead of the section's would fail.
    s.potknoten[1] = 2;
    s.potknoten[2] = 3;
    s.potknoten[3] = 4;
    for (std::int32_t art : {1, 0}) {
        SCOPED_TRACE(art);
        s.art_ext = art;
        const std::string text = schnittasciitext(s);
        std::vector<std::string> z;
        for (std::size_t a = 0; a < text.size();) {
            const std::size_t e = text.find("\r\n", a);
            // A last line without CR LF fails here as well.
            ASSERT_NE(e, std::string::npos);
            z.push_back(text.substr(a, e - a));
            a = e + 2;
        }
        ASSERT_EQ(z.size(), 5u);
        EXPECT_EQ(z[0], "t = " + zeitstr(86400));
        EXPECT_EQ(z[1], "x /y /" + s.getwertstr());
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& r = z[i + 2];
            // 10 + 2 + 10 + 2 + 20 characters, the twos being the blanks between columns.
            ASSERT_EQ(r.size(), 44u) << r;
            EXPECT_EQ(r.substr(10, 2), "  ");
            EXPECT_EQ(r.substr(22, 2), "  ");
            // Row 0 belongs to node 2, as set in potknoten above.
            const std::size_t k = i + 2;
            EXPECT_EQ(std::stod(r.substr(0, 10)), d.knotenx[k]);
            EXPECT_EQ(r.substr(0, 10).find('.'), 5u);   // "  200.1250"
            EXPECT_EQ(std::stod(r.substr(12, 10)), d.knoteny[k]);
            const std::string w = r.substr(24, 20);
            EXPECT_EQ(w.size() - w.find('.') - 1, 6u);
            // 5e-7 is half a unit of the sixth decimal, the rounding of the printed value.
            EXPECT_NEAR(std::stod(w), art == 1 ? d.potential[k] : 0.0, 5e-7);
        }
    }
}

}  // namespace

}  // namespace schnittdatei_test
