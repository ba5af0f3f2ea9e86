#include "platform/headless/dialogschriften.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/dialoge.h"

namespace dialogschriften_test {

namespace {

const rdialogschrift vorlage{"ms sans serif", 8}, arial{"arial", 9};

// Widths of whole lines as Wine's DrawText gives them in each setup's
// dialog fonts (measured there; the text of a caption the Liberation setup
// cut), against what the recorder measures with the fonts' tables.
TEST(dialogschriften, zeilenbreitenwiewine) {
    const struct {
        const char* name;
        std::span<const rdialogschriftbild> bilder;
        rdialogschrift schrift;
        int breite, zeichenbreite, zeichenhoehe;
    } faelle[] = {
        {"dejavu", dejavudialogschriften(), vorlage, 194, 7, 13},
        {"liberation", liberationdialogschriften(), vorlage, 168, 6, 12},
        {"dejavu arial", dejavudialogschriften(), arial, 187, 7, 14},
        {"liberation arial", liberationdialogschriften(), arial, 187, 7, 14},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        theadlessdialoge d;
        d.schriftbilder = f.bilder;
        rdialogschriftmass m;
        ASSERT_TRUE(d.schriftmessen(f.schrift, m));
        EXPECT_EQ(m.zeichenbreite, f.zeichenbreite);
        EXPECT_EQ(m.zeichenhoehe, f.zeichenhoehe);
        int w = 0;
        ASSERT_TRUE(d.textbreite("Wassermengen zwischen 2 Zeiten", f.schrift, w));
        EXPECT_EQ(w, f.breite);
        // The access key's mark is not drawn.
        ASSERT_TRUE(d.textbreite("Wassermengen zwischen 2 &Zeiten", f.schrift, w));
        EXPECT_EQ(w, f.breite);
    }
}

// Each character its own width: a line of narrow letters is narrower than
// one of as many wide ones, umlauts and the euro sign are measured, a
// character not measured counts as the average, and a font without a table
// keeps the recorder's fixed width.
TEST(dialogschriften, jedeszeichenseinebreite) {
    theadlessdialoge d;
    d.schriftbilder = liberationdialogschriften();
    const rdialogschriftbild* b = d.schriftbild(vorlage);
    ASSERT_NE(b, nullptr);
    int schmal = 0, breit = 0;
    ASSERT_TRUE(d.textbreite("iiii", vorlage, schmal));
    ASSERT_TRUE(d.textbreite("WWWW", vorlage, breit));
    EXPECT_EQ(schmal, 4 * b->breite(u'i'));
    EXPECT_EQ(breit, 4 * b->breite(u'W'));
    EXPECT_LT(2 * schmal, breit);
    EXPECT_GT(b->breite(u' '), 0);
    EXPECT_EQ(b->breite(u'\u00FC'), b->breite(u'u'));
    EXPECT_GT(b->breite(u'\u20AC'), 0);
    EXPECT_EQ(b->breite(u'\u4E00'), b->mass.zeichenbreite);
    int w = 0;
    ASSERT_TRUE(d.textbreite("abc", {"courier new", 10}, w));
    EXPECT_EQ(w, 3 * d.zeichenbreite);
    rdialogschriftmass m;
    ASSERT_TRUE(d.schriftmessen({"courier new", 10}, m));
    EXPECT_EQ(m.zeichenbreite, d.schriftmass.zeichenbreite);
}

}  // namespace

}  // namespace dialogschriften_test
