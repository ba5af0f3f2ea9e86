/*
 * Checks three texts of a drawing, its default values, its settings and its level names: writing
 * them, reading them back and refusing damaged ones. Line ends and number forms are part of the
 * format, so written texts are compared by their bytes. Some of the state is in the drawing d,
 * some in the global ucollec, so the fixture resets the global state around each drawing. A
 * refused text must leave everything as it was, which the tests show by writing the state out
 * again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"
#include "tests/dienste.h"

namespace vorgaben_test {

namespace {

const std::string n = "\r\n";

class vorgaben : public ::testing::Test {
protected:
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;

    void SetUp() override {
        zeichnungszustandzuruecksetzen();
        d = std::make_unique<tdrwlet>("Test", tfensterid{}, 3);
    }
    // The reverse of SetUp: the drawing is gone before the global state is reset.
    void TearDown() override {
        d.reset();
        zeichnungszustandzuruecksetzen();
    }
};

// The block of a new drawing, byte for byte: single-precision fields are
// written from their single-precision value.
TEST_F(vorgaben, standardwerteblockbytegenau) {
    const std::string r20 = " 2.00000000000000E+0001", r5 = " 5.00000000000000E+0000";
    // This spelling is the identifier of the format; the reading test shows that "Standardwerte"
    // is refused, so it must not be changed.
    std::string soll = "Drawlet Standatderte 01" + n + "3" + n;
    // 0.2f and 0.35f have no exact binary form and show their error once widened to double, as in
    // 2.00000002980232E-0001; 0.5 is exact.
    for (const char* b : {" 2.00000002980232E-0001", " 3.49999994039536E-0001", " 5.00000000000000E-0001"}) {
        soll += r20 + n + r5 + n + "0" + n + "0" + n + "0 0 0 " + b + n;
    }
    soll += "222 222 222" + n + "0 0 0  2.00000002980232E-0001" + n + "0 0 0  2.00000002980232E-0001" + n + "0 " +
            r5 + n + "6 1 5" + n + "0 45 " + r5 + " " + r5 + "  0.00000000000000E+0000" + n;
    EXPECT_EQ(d->standardwertetext(), soll);
}

TEST_F(vorgaben, standardwertelesen) {
    auto quelle = std::make_unique<tdrwlet>("Quelle", tfensterid{}, 3);
    // The changes are spread over the three pen blocks, so a value read into the wrong one would
    // show.
    quelle->vorlagen.stifte[1] = {0.7f, 1, 2, 3};
    quelle->vorlagen.aktrmag[2] = 35.0f;
    quelle->vorlagen.aktartstrichel[0] = 2;
    quelle->vorlagen.aktmybits1[1] = 128;
    quelle->vorlagen.polygon_drwlet.schraffieren = 4;
    const std::string t = quelle->standardwertetext();
    // Saving resets a hatch kind 4 of the template; loading leaves the template.
    EXPECT_EQ(quelle->vorlagen.polygon_drwlet.schraffieren, 0);
    d->vorlagen.polygon_drwlet.fuellfarbe = {1, 1, 1};
    ASSERT_TRUE(d->standardwertetextlesen(t));
    EXPECT_EQ(d->vorlagen.stifte[1], (rstifttype_ext{0.7f, 1, 2, 3}));
    EXPECT_EQ(d->vorlagen.aktrmag[2], 35.0f);
    EXPECT_EQ(d->vorlagen.aktartstrichel[0], 2);
    EXPECT_EQ(d->vorlagen.aktmybits1[1], 128);
    EXPECT_EQ(d->vorlagen.polygon_drwlet.fuellfarbe, (rcolor_ext{1, 1, 1}));
    // Four pen blocks: three taken, the fourth passed over.
    std::string vier = t;
    const std::size_t p = vier.find(n + "3" + n);
    const std::string r5 = " 5.00000000000000E+0000";
    std::string pen = " 1.00000000000000E+0001" + n + r5 + n + "0" + n + "1" + n + "9 9 9 1.0";
    // The match is 5 characters long: line end, digit, line end. The first one is the count right
    // behind the identifier.
    vier.replace(p, 5, n + "4" + n);
    // The extra block of five lines goes behind the third pen; + 2 steps over the line end that
    // was searched for along with the text.
    vier.insert(vier.find(n + "222 222 222") + 2, pen + n);
    ASSERT_TRUE(d->standardwertetextlesen(vier));
    EXPECT_EQ(d->vorlagen.stifte[1], (rstifttype_ext{0.7f, 1, 2, 3}));
    // Damaged: wrong identifier, a cut, a count below 0: nothing changes.
    const auto vorher = d->standardwertetext();
    // The text closes with a line end, so the search starts 3 characters before the end to find
    // the one before it. The last line is then missing as a whole.
    for (const std::string& kaputt : {"Drawlet Standardwerte 01" + t.substr(t.find(n)), t.substr(0, t.rfind(n, t.size() - 3) + 2),
                                      "Drawlet Standatderte 01" + n + "-1" + n}) {
        EXPECT_FALSE(d->standardwertetextlesen(kaputt));
        EXPECT_EQ(d->standardwertetext(), vorher);
    }
}

TEST_F(vorgaben, einstellungenzeilezweimitundohnetab) {
    const std::string rest = "4" + n + "2" + n + "5" + n + "6" + n + "6" + n + "5" + n + "5" + n;
    (void)d->setzespalten(3);
    d->zeichenebenesetzen(7);
    ASSERT_TRUE(d->einstellungentextlesen("Drawlet Einstellungen 02" + n + "2" + n + rest));
    EXPECT_EQ(d->einstellungen.mitzusatzkoordangabe, 2);
    EXPECT_EQ(d->getspalten(), 3);                   // the old form leaves the columns
    EXPECT_EQ(d->einstellungen.anzkoordstellen, 4);
    EXPECT_EQ(d->einstellungen.anzwinkstellen, 2);
    EXPECT_EQ(d->einstellungen.einfuegenundverschieben, 5);
    EXPECT_EQ(d->einstellungen.bildimmerneuaufbauen, 6);
    EXPECT_EQ(ucollec.verschobenegrafiksuchen, 6);
    EXPECT_TRUE(ucollec.auswahlgleichzeichenebene);
    EXPECT_EQ(d->aktu_auswahlebene(), 7);
    EXPECT_EQ(d->werkzeug().ohneshifttaste(), 5);
    ASSERT_TRUE(d->einstellungentextlesen("Drawlet Einstellungen 02" + n + "1\t4\t" + n + rest));
    EXPECT_EQ(d->einstellungen.mitzusatzkoordangabe, 1);
    EXPECT_EQ(d->getspalten(), 4);
    // A value that is no number gives 0 and leaves the columns at 4, as the text written below
    // shows.
    ASSERT_TRUE(d->einstellungentextlesen("Drawlet Einstellungen 02" + n + "x" + n + rest));
    EXPECT_EQ(d->einstellungen.mitzusatzkoordangabe, 0);
    // Written back: line 2 with its TAB, line 8 a single "5" or "6".
    const std::string t = d->einstellungentext();
    EXPECT_EQ(t, "Drawlet Einstellungen 02" + n + "0\t4\t" + n + rest);
    // A short file changes nothing.
    EXPECT_FALSE(d->einstellungentextlesen("Drawlet Einstellungen 02" + n + "3\t2\t" + n + "9" + n));
    EXPECT_EQ(d->einstellungentext(), t);
}

TEST_F(vorgaben, ebenennamen) {
    // Names are UTF-8 in memory but single bytes in the text: C3 A4 here becomes E4 there.
    ucollec.ebenenname[3] = "Brunnen \xC3\xA4";
    const std::string t = d->ebenennamentext();
    EXPECT_NE(t.find(n + "Brunnen \xE4" + n), std::string::npos);
    // Changed so that the name checked after reading can only come from the text.
    ucollec.ebenenname[3] = "anders";
    ASSERT_TRUE(d->ebenennamentextlesen(t));
    EXPECT_EQ(ucollec.ebenenname[3], "Brunnen \xC3\xA4");
    EXPECT_FALSE(d->ebenennamentextlesen("Ebenenbezeichnung V02" + t.substr(t.find(n))));
    EXPECT_FALSE(d->ebenennamentextlesen(t.substr(0, t.size() - 12)));
    EXPECT_EQ(d->ebenennamentext(), t);
}

}  // namespace

}  // namespace vorgaben_test
