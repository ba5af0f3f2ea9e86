#include "legends/bodleg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/formattext.h"
#include "tests/graphics/blatt.h"

namespace bodleg_test {

namespace {

// The sheet in millimetres, texts in the Windows font so that every text
// is one recorded output.
class bodlegtest : public tblatttest {
protected:
    void SetUp() override {
        tblatttest::SetUp();
        grinit("", geraetbildschirm, false, 297, 1);
        pspace(0, 420.0 / 297, 0, 1);
        map(0, 420, 0, 297);
        ctrmag(25);
        flaeche.liste.clear();
    }
    static double zeile() {
        positn(0, 100);
        linefd(1);
        double x = 0, y = 0;
        aktposition(x, y);
        return 100 - y;
    }
    static double vorschub(std::string_view t) {
        positn(0, 0);
        nurmessen(true);
        formattext(t);
        nurmessen(false);
        double x = 0, y = 0;
        aktposition(x, y);
        return x;
    }
    struct rbox {
        double xr = 0, xl = 0, yo = 0, yu = 0, links = 0, oben = 0;
    };
    static rbox malen(tbodleg& t) {
        rbox b;
        t.paint(b.xr, b.xl, b.yo, b.yu, b.links, b.oben);
        return b;
    }
};

// A text with escapes is measured by its formatted advance: "k\thx" is
// narrower than its five characters.
TEST_F(bodlegtest, formatiertgemessen) {
    const double formatiert = vorschub("k\\thx");
    ASSERT_LT(formatiert, textbreite("k\\thx") - 0.1);
    tbodleg t;
    t.init(50, 200, 1);
    t.neuezeile();
    t.add("k\\thx", 1, 0, 0);
    t.neuezeile();
    const rbox b = malen(t);
    // The box ends 4 "w" right of the cell, the cell one "W" and the soil
    // column right of the reference point.
    double feld = 0;
    {
        positn(0, 0);
        gspace(4);
        double y = 0;
        aktposition(feld, y);
    }
    const double boden = std::max(textbreite("Boden"), feld);
    EXPECT_NEAR(b.xr, 50 + textbreite("W") + boden + formatiert + 4 * textbreite("w"), 1e-6);
}

// 151 new rows: the last is ignored and later cells go into row 150.
TEST_F(bodlegtest, hoechstens150zeilen) {
    tbodleg t;
    for (int i = 0; i < 151; ++i) {
        t.neuezeile();
    }
    t.add("spaet", 1, 0, 0);
    EXPECT_EQ(t.anza(), 150);
    EXPECT_EQ(t.zelltexte(150), std::vector<std::string>{"spaet"});
    EXPECT_TRUE(t.zelltexte(151).empty());
    t.deffarbe(151, {1, 2, 3});
    t.deffarbe(0, {1, 2, 3});
    EXPECT_EQ(t.farbe(150), (rcolor_ext{}));
}

// Only the heading rows: the box ends at heading row 2's baseline and only
// the background is filled. A half-height cell in row 2 stands centred
// between the two heading rows.
TEST_F(bodlegtest, nurkopfzeilen) {
    setwindowsschriften(true);
    tbodleg t;
    t.init(50, 200, 1);
    t.neuezeile();
    t.add("A", 1, 0, 0);
    t.neuezeile();
    t.add("C", 1, 0, 0);
    const rbox b = malen(t);
    const double z = zeile();
    EXPECT_NEAR(b.yu, 200 - 1.2 * z, 1e-6);
    EXPECT_NEAR(b.yo, 200 + 1.5 * z, 1e-6);
    EXPECT_NEAR(b.oben, 1.5 * z, 1e-6);
    EXPECT_NEAR(b.links, -textbreite("w"), 1e-6);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).size(), 1u);

    flaeche.liste.clear();
    t.add("N", 1, 1, 0);
    (void)malen(t);
    const auto zeichen = [&](const char* c) {
        const auto texte = flaeche.alle(tprimitivart::text);
        const auto i = std::find_if(texte.begin(), texte.end(), [c](const rprimitiv& p) { return p.text == c; });
        return i == texte.end() ? -1 : i->b;
    };
    const int a = zeichen("A"), n = zeichen("N"), zwei = zeichen("C");
    ASSERT_GE(a, 0);
    ASSERT_GE(n, 0);
    ASSERT_GE(zwei, 0);
    EXPECT_NEAR(n, (a + zwei) / 2.0, 1.0);
}

// The measuring pass draws nothing: each text and swatch comes once, the
// background first; swatch mode 0 shows the row numbers instead.
TEST_F(bodlegtest, einmalgezeichnet) {
    setwindowsschriften(true);
    for (int modus : {1, 0}) {
        SCOPED_TRACE(modus);
        flaeche.liste.clear();
        tbodleg t;
        t.init(50, 200, modus);
        t.defweisstift(true, {1, 2, 3});
        t.neuezeile();
        t.add("Kopf", 1, 0, 0);
        t.neuezeile();
        t.add("Einheit", 1, 0, 0);
        for (int i = 1; i <= 3; ++i) {
            t.neuezeile();
            t.add("Wert" + std::to_string(i), 1, 0, i == 2 ? 1 : 0);
            t.deffarbesolo(i, static_cast<std::uint8_t>(10 * i), 0, 0);
        }
        t.addtextunter("");
        t.addtextunter("Unten");
        (void)malen(t);
        // The Windows font records one text per character, in drawing order.
        std::string gezeichnet;
        for (const auto& p : flaeche.alle(tprimitivart::text)) {
            if (p.text != " ") {
                gezeichnet += p.text;
            }
        }
        EXPECT_EQ(gezeichnet,
                  modus == 1 ? "BodenKopfEinheitWert1Wert2Wert3Unten" : "BodenKopfEinheit1Wert12Wert23Wert3Unten");
        const auto f = flaeche.alle(tprimitivart::polygon);
        ASSERT_EQ(f.size(), modus == 1 ? 4u : 1u);
        EXPECT_EQ(f[0].farbe, (rcolor_ext{1, 2, 3}));
        for (std::size_t i = 1; i < f.size(); ++i) {
            EXPECT_EQ(f[i].farbe, (rcolor_ext{static_cast<std::uint8_t>(10 * i), 0, 0}));
        }
    }
}

}  // namespace

}  // namespace bodleg_test
