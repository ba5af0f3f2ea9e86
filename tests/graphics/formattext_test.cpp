/*
 * Checks text drawing with inline backslash codes through what it leaves behind: the current
 * position and the strokes and polygons recorded in flaeche. Expected positions come from drawing
 * the same text piece by piece or from measured widths, so no glyph size is fixed here. The
 * recording keeps growing, so a test clears its list before it measures or counts a second
 * drawing. Several tests also check that size, slot, angle or colour 1 is back to its old value
 * after the call.
 */
#include "graphics/formattext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/stift.h"
#include "tests/graphics/blatt.h"

namespace formattext_test {

namespace {

class formattexttest : public tblatttest {
protected:
    void SetUp() override {
        tblatttest::SetUp();
        geraeteblatt();
        ctrmag(30);
    }
    struct rrahmen {
        // Starts inverted so the first line replaces all four values; with no lines recorded it
        // stays inverted, and unten - oben is then -2^31, which still just fits an int.
        int links = 1 << 30, oben = 1 << 30, rechts = -(1 << 30), unten = -(1 << 30);
    };
    rrahmen umriss() const {
        rrahmen r;
        for (const rprimitiv& l : flaeche.linien()) {
            r.links = std::min({r.links, l.a, l.c});
            r.rechts = std::max({r.rechts, l.a, l.c});
            r.oben = std::min({r.oben, l.b, l.d});
            r.unten = std::max({r.unten, l.b, l.d});
        }
        return r;
    }
    // Returns the end x, not the width: the start at 1000 is included, so compare it only with
    // texts also begun at 1000.
    static double endex(std::string_view text) {
        positn(1000, 3000);
        formattext(text);
        double x = 0, y = 0;
        aktposition(x, y);
        EXPECT_NEAR(y, 3000, 1e-6) << text;     // back on the base line
        return x;
    }
};

} // namespace

TEST_F(formattexttest, hochgestelltundzurueck) {
    const double s0 = getctrmag();
    // The reference: m, a smaller 3, /s, all on one base line.
    positn(1000, 3000);
    typecs("m", 1);
    // 0.65 is the size ratio expected of \h and \t; each typecs continues where the one before
    // stopped.
    ctrmag(0.65 * s0);
    typecs("3", 1);
    ctrmag(s0);
    typecs("/s", 1);
    double xsoll = 0, ysoll = 0;
    aktposition(xsoll, ysoll);
    EXPECT_NEAR(endex("m\\h3\\e/s"), xsoll, 1e-6);
    EXPECT_EQ(getctrmag(), s0);
    EXPECT_NEAR(endex("m\\t3\\e/s"), xsoll, 1e-6);
    // Without \e the text ends after the small 3, so the reference is shortened by a full-size
    // "/s".
    EXPECT_NEAR(endex("m\\h3"), xsoll - textbreite("/s"), 1e-6);   // restored at the end
    EXPECT_EQ(getctrmag(), s0);
    // A backslash before anything else is drawn.
    positn(1000, 3000);
    typecs("a\\xb", 1);
    double x = 0, y = 0;
    aktposition(x, y);
    EXPECT_NEAR(endex("a\\xb"), x, 1e-6);
}

TEST_F(formattexttest, hochgestelltliegthoeherundkleiner) {
    positn(1000, 3000);
    typecs("3", 1);
    const rrahmen normal = umriss();
    // umriss spans every recorded line, so the normal 3 has to go first.
    flaeche.liste.clear();
    positn(1000, 3000);
    formattext("\\h3");
    const rrahmen hoch = umriss();
    EXPECT_LT(hoch.unten, normal.unten);       // pixel y grows downward
    EXPECT_LT(hoch.unten - hoch.oben, normal.unten - normal.oben);
    flaeche.liste.clear();
    positn(1000, 3000);
    formattext("\\t3");
    const rrahmen tief = umriss();
    EXPECT_GT(tief.unten, normal.unten);
}

TEST_F(formattexttest, zeichensatzzurueck) {
    ASSERT_TRUE(ladecharset(false, 3, laufzeitordner() + "STANDARD.STZ"));
    const int k0 = textzustand.aktslot;
    // Were slot 3 already current, the checks below would pass even if nothing was switched back.
    ASSERT_NE(k0, 3);
    // No \e here: the end of the text alone has to bring the slot back.
    endex("a\\3b");
    EXPECT_EQ(textzustand.aktslot, k0);
    endex("a\\3b\\ec");
    EXPECT_EQ(textzustand.aktslot, k0);
}

TEST_F(formattexttest, ausrichtungen) {
    const double w = textbreite("Wert 12");
    positn(5000, 3000);
    formattextzentriert("Wert 12", true);
    double x = 0, y = 0;
    aktposition(x, y);
    // Centred text starts at 5000 - w/2, so drawing it ends at 5000 + w/2.
    EXPECT_NEAR(x, 5000 + w / 2, 1e-6);
    positn(5000, 3000);
    formattextrechts("Wert 12", true);
    aktposition(x, y);
    EXPECT_NEAR(x, 5000, 1e-6);
    positn(5000, 3000);
    formattextrechts("m\\h2", true);           // moved back by the width at full size
    aktposition(x, y);
    // The start allows for a full-size 2, but it is drawn at 0.65, so the text ends 1 - 0.65 =
    // 0.35 of its width short of 5000.
    EXPECT_NEAR(x, 5000 - 0.35 * textbreite("2"), 1.0);
}

TEST_F(formattexttest, weissekiste) {
    // Points at the colour entry itself, so reading it after the call shows whether the white was
    // taken back.
    rcolor_ext* farbe = farbeintrag(1);
    ASSERT_NE(farbe, nullptr);
    *farbe = {1, 2, 3};
    positn(5000, 3000);
    formattextmitbox("Box", true);
    EXPECT_EQ(*farbe, (rcolor_ext{1, 2, 3}));  // colour 1 back
    const auto polygone = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(polygone.size(), 1u);
    EXPECT_EQ(polygone[0].farbe, (rcolor_ext{255, 255, 255}));
    double x = 0, y = 0;
    aktposition(x, y);
    EXPECT_NEAR(x, 5000 + textbreite("Box"), 1e-6);
    EXPECT_NEAR(y, 3000, 1e-6);
    flaeche.liste.clear();
    positn(5000, 3000);
    formattextbox("Box");
    aktposition(x, y);
    // Ends half a width past 5000, so this variant centres the text, while formattextmitbox above
    // starts at 5000.
    EXPECT_NEAR(x, 5000 + textbreite("Box") / 2, 1e-6);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).size(), 1u);
}

TEST_F(formattexttest, rahmenundhoehe) {
    const double h = texthoehe();
    EXPECT_NEAR(h, zeilenabstand(), 1e-6);
    const double w = textbreite("abc");
    double ww = textbreite("w");
    // Alignment 2 puts the text's end at x, 1 its middle. Corners run lower left, upper left,
    // upper right, lower right, with half a "w" of margin at each side and 0.3 h below the base
    // line.
    const rtextrahmen r = textrahmenecken("abc", 2, 5000, 3000);
    EXPECT_NEAR(r.startx, 5000 - w, 1e-6);
    EXPECT_NEAR(r.starty, 3000, 1e-6);
    EXPECT_NEAR(r.x[0], r.startx - ww / 2, 1e-6);
    EXPECT_NEAR(r.y[0], 3000 - 0.3 * h, 1e-6);
    EXPECT_NEAR(r.x[1], r.x[0], 1e-6);
    EXPECT_NEAR(r.y[1], 3000 + 1.1 * h, 1e-6);
    EXPECT_NEAR(r.x[2], r.startx + w + ww / 2, 1e-6);
    EXPECT_NEAR(r.y[2], r.y[1], 1e-6);
    EXPECT_NEAR(r.x[3], r.x[2], 1e-6);
    EXPECT_NEAR(r.y[3], r.y[0], 1e-6);
    const rtextrahmen mitte = textrahmenecken("abc", 1, 5000, 3000);
    EXPECT_NEAR(mitte.startx, 5000 - w / 2, 1e-6);
    ctrmag(60);
    EXPECT_NEAR(texthoehe(), 2 * h, 1e-6);
}

TEST_F(formattexttest, bemassung) {
    const double s0 = getctrmag();
    bemassungzeichnen(false, true, true, 1000, 1000, 9000, 1000, 300, 0.3, 0, 0, 0, 0, "8 m");
    EXPECT_FALSE(flaeche.linien().empty());
    EXPECT_EQ(getctrmag(), s0);
    EXPECT_EQ(getctrori(), 0);
    EXPECT_EQ(textzustand.texthintergrundweiss, 6);
    // A long text on a short line is turned and its size comes back.
    flaeche.liste.clear();
    bemassungzeichnen(false, true, false, 1000, 1000, 1600, 1000, 100, 0.3, 0, 0, 0, 0, "ein sehr langer Text");
    EXPECT_EQ(getctrmag(), s0);
    EXPECT_EQ(getctrori(), 0);
    // Given up in mode 1: only the arrows are drawn.
    flaeche.liste.clear();
    bemassungzeichnen(false, true, false, 1000, 1000, 1020, 1000, 5, 0.3, 1, 0, 0, 0, "");
    // The same call with an empty text gives the count without lettering; an equal count below
    // means no stroke of the long text was drawn.
    const auto ohnetext = flaeche.linien().size();
    flaeche.liste.clear();
    bemassungzeichnen(false, true, false, 1000, 1000, 1020, 1000, 5, 0.3, 1, 0, 0, 0, "ein sehr langer Text");
    EXPECT_EQ(flaeche.linien().size(), ohnetext);
    EXPECT_EQ(getctrmag(), s0);
    EXPECT_EQ(getctrori(), 0);
    // Zero length: nothing.
    flaeche.liste.clear();
    bemassungzeichnen(false, true, true, 1000, 1000, 1000, 1000, 300, 0.3, 0, 0, 0, 0, "x");
    // Checks the whole list, not just the lines, so not even a pen change may be recorded.
    EXPECT_TRUE(flaeche.liste.empty());
}

}  // namespace formattext_test
