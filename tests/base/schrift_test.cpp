/*
 * Tests the font slots against a font service without a real system behind it, which counts
 * queries and measurements and answers dialogs from a prepared list. Slots, character sets, widths
 * and ratios live in the global schriftzustand, which the fixture resets around each of its tests.
 * A selection measures a slot once and marks it; an accepted font dialog takes the mark away, so
 * the next selection measures again. The remaining tests cover the POPFONT text, the release of
 * vector character sets, the shortening of face names and the position of centred dialogs.
 */
#include "base/schrift.h"

#include <gtest/gtest.h>

#include "base/geraet.h"
#include "platform/headless/schriften.h"
#include "platform/schriften.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace schrift_test {

namespace {

// Gives each test fresh state with the headless font service in place. Flags a test sets in
// geraetezustand are cleared by the next SetUp, not by TearDown.
class schrift : public ::testing::Test {
protected:
    void SetUp() override {
        geraetezustandzuruecksetzen();
        schriftzustandzuruecksetzen();
        // Comes after both resets and before the slots are set up, so slot 0 is created from clean
        // state.
        dienste.setze(&schriften);
        schriftslotsinit();
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        schriftzustandzuruecksetzen();
    }
    // Declared before dienste, which is given its address, so it is destroyed after it.
    theadlessschriften schriften;
    tdienste dienste;
};

TEST_F(schrift, standardwerte) {
    ASSERT_TRUE(schriftzustand.schriftslots[0]);
    // Setting up creates slot 0 but not slot 5; that one appears with schriftstandard.
    EXPECT_FALSE(schriftzustand.schriftslots[5]);
    schriftstandard(5);
    ASSERT_TRUE(schriftzustand.schriftslots[5]);
    const rlogfont& lf = *schriftzustand.schriftslots[5];
    EXPECT_EQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfPitchAndFamily, 34);
    EXPECT_EQ(lf.lfHeight, 255);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfQuality, 0);
    // Slot numbers outside 0..25 touch nothing.
    schriftstandard(26);
    schriftstandard(-1);
    schriftwaehlen(26, "Arial", -1, -1);
    EXPECT_EQ(schriften.abfragen, 0);
}

TEST_F(schrift, waehlenmisstnureinmal) {
    schriftwaehlen(0, "Arial", -1, -1);
    EXPECT_EQ(schriften.messungen, 1);
    ASSERT_TRUE(schriftzustand.breitengemessen[0]);
    const auto& z = *schriftzustand.zeichensaetze[0];
    EXPECT_EQ(z.artset, 1);
    EXPECT_TRUE(z.charsetgeladen);
    EXPECT_EQ(z.charname, "Arial");
    // A copy, not a reference: it keeps the normal weight when the slot turns bold below, so the
    // last width check still compares with the first measurement.
    rlogfont lf = *schriftzustand.schriftslots[0];
    // Codes 0 to 10000, also where the font has no characters; those entries are 0.
    ASSERT_EQ(schriftzustand.zeichenbreiten[0].size(), 10001u);
    EXPECT_EQ(schriftzustand.zeichenbreiten[0][65], headlessbreite(lf, 65));
    EXPECT_EQ(schriftzustand.zeichenbreiten[0][31], 0);     // below the font's first code
    EXPECT_EQ(schriftzustand.zeichenbreiten[0][256], 0);    // above its last
    // Cell 255, internal leading 25, descent 51: 255 / 179.
    EXPECT_DOUBLE_EQ(schriftzustand.hoehenfaktor[0], 255.0 / 179.0);
    // 3.4 * 179 / 255, about 2.387.
    EXPECT_DOUBLE_EQ(schriftzustand.breitendivisor[0], 3.4 / (255.0 / 179.0));
    // 204 is the ascent: cell height 255 less descent 51.
    EXPECT_DOUBLE_EQ(schriftzustand.schriftoberlaenge[0], 204.0 + 12.0);
    EXPECT_EQ(schriftzustand.schriftascent[0], 204);

    // A second selection, even bold, keeps the earlier widths.
    schriftwaehlen(0, "Arial", 0, 700);
    EXPECT_EQ(schriften.messungen, 1);
    EXPECT_EQ(schriftzustand.zeichenbreiten[0][65], headlessbreite(lf, 65));
    EXPECT_EQ(schriftzustand.schriftslots[0]->lfWeight, 700);
}

// The first measurement lends its ratios and ascent to the slots not yet measured, so they have
// usable values. Only slot 3 is marked as measured; the others still get their own measurement
// when selected.
TEST_F(schrift, erstemessunggiltfuerungemessene) {
    schriftwaehlen(3, "Courier New", -1, -1);
    for (int i = 0; i < schriftslotanzahl; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(schriftzustand.hoehenfaktor[static_cast<size_t>(i)], schriftzustand.hoehenfaktor[3]);
        EXPECT_DOUBLE_EQ(schriftzustand.breitendivisor[static_cast<size_t>(i)], schriftzustand.breitendivisor[3]);
        EXPECT_EQ(schriftzustand.schriftascent[static_cast<size_t>(i)], schriftzustand.schriftascent[3]);
        EXPECT_EQ(schriftzustand.breitengemessen[static_cast<size_t>(i)], i == 3);
    }
    // A later slot measured with other metrics does not overwrite slot 3.
    const double vorher = schriftzustand.hoehenfaktor[3];
    // Changed directly in the slot, so that its own measurement differs from the values borrowed
    // from slot 3.
    schriftzustand.schriftslots[0]->lfWeight = 700;
    schriftwaehlen(0, "", -1, -1);
    EXPECT_DOUBLE_EQ(schriftzustand.hoehenfaktor[3], vorher);
    EXPECT_EQ(schriftzustand.zeichensaetze[0]->charname, "Arial");   // reported by the system
}

TEST_F(schrift, messfehlerlaesstslotungemessen) {
    schriften.messfehler = true;
    schriftwaehlen(0, "Arial", -1, -1);
    EXPECT_FALSE(schriftzustand.breitengemessen[0]);
    // No ratio is derived from a failed measurement; the divisor stays 0.
    EXPECT_EQ(schriftzustand.breitendivisor[0], 0.0);
    // Without a face name and without a context nothing is selected.
    schriftwaehlen(4, "", -1, -1);
    EXPECT_FALSE(schriftzustand.zeichensaetze[4]->charsetgeladen);
}

// A measuring failure still selects a named Windows font; a platform
// without fonts keeps the vector set and shows no dialog.
TEST_F(schrift, ohneschriftendiensthaeltvektorschrift) {
    // Replaces the fixture's service with the one that offers no fonts. Italic and weight are
    // still stored in the slot, but the character set stays a vector set: artset 0 instead of 1.
    dienste.setze(&nulldienste.schriften);
    // Set beforehand to show that a dialog call that fails without a service leaves the flag
    // alone.
    geraetezustand.dialoglaeuft = true;
    schriftwaehlen(0, "Arial", 1, 700);
    EXPECT_EQ(schriftzustand.schriftslots[0]->lfItalic, 1);
    EXPECT_EQ(schriftzustand.schriftslots[0]->lfWeight, 700);
    EXPECT_FALSE(schriftzustand.zeichensaetze[0]->charsetgeladen);
    EXPECT_EQ(schriftzustand.zeichensaetze[0]->artset, 0);
    EXPECT_FALSE(schriftdialog(tfensterid{}, 0));
    EXPECT_TRUE(geraetezustand.dialoglaeuft);
}

// While output goes to a metafile, a selection updates the LOGFONT but asks the service nothing.
// The slot stays unmeasured, so the first selection after the flag is cleared catches up.
TEST_F(schrift, metadateiausgabemisstnicht) {
    geraetezustand.metadateiausgabe = true;
    schriftwaehlen(0, "Arial", 1, -1);
    EXPECT_EQ(schriften.abfragen, 0);
    EXPECT_EQ(schriftzustand.schriftslots[0]->lfItalic, 1);
    EXPECT_FALSE(schriftzustand.zeichensaetze[0]->charsetgeladen);
    geraetezustand.metadateiausgabe = false;
    schriftwaehlen(0, "Arial", -1, -1);
    EXPECT_TRUE(schriftzustand.breitengemessen[0]);
}

TEST_F(schrift, dialogmitokmisstneu) {
    schriftwaehlen(0, "Arial", -1, -1);
    rlogfont gewaehlt = *schriftzustand.schriftslots[0];
    gewaehlt.lfFaceName = "Times New Roman";
    gewaehlt.lfHeight = -16;
    // The answers are prepared before the call; an entry without a value stands for Cancel.
    schriften.dialogantworten.push_back(gewaehlt);
    EXPECT_TRUE(schriftdialog(tfensterid{}, 0));
    ASSERT_EQ(schriften.dialogstarts.size(), 1u);
    // The slot itself holds 255 at this point, which is not what the dialog is given.
    EXPECT_EQ(schriften.dialogstarts[0].lfHeight, 20);          // the size the dialog starts from
    EXPECT_EQ(*schriftzustand.schriftslots[0], gewaehlt);
    // The widths belong to the old font, so accepting a new one must drop the mark; otherwise the
    // next selection would keep them.
    EXPECT_FALSE(schriftzustand.breitengemessen[0]);
    schriftwaehlen(0, "", -1, -1);
    EXPECT_EQ(schriften.messungen, 2);
    EXPECT_EQ(schriftzustand.zeichensaetze[0]->charname, "Times New Roman");
    // The dialog's height of -16 lasts only until the next selection, which sets the measuring
    // height again.
    EXPECT_EQ(schriftzustand.schriftslots[0]->lfHeight, 255);
}

// Cancel must restore the whole LOGFONT, including the height, and keep the mark, so the later
// selection does not measure again.
TEST_F(schrift, abgebrochenerdialoglaesstslot) {
    schriftwaehlen(0, "Arial", -1, -1);
    const rlogfont vorher = *schriftzustand.schriftslots[0];
    schriften.dialogantworten.push_back(std::nullopt);
    EXPECT_FALSE(schriftdialog(tfensterid{}, 0));
    EXPECT_EQ(*schriftzustand.schriftslots[0], vorher);
    EXPECT_TRUE(schriftzustand.breitengemessen[0]);
    schriftwaehlen(0, "Arial", -1, -1);
    EXPECT_EQ(schriften.messungen, 1);
}

TEST_F(schrift, popfontzeilen) {
    schriftstandard(0);
    rlogfont& lf = *schriftzustand.schriftslots[0];
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    lf.lfCharSet = 204;
    lf.lfFaceName = "Courier New";
    std::string text;
    popfontschreiben(text, 0);
    // Twelve numbers: weight stands fourth, italic fifth, character set eighth and pitch last. The
    // slot's height of 255 does not appear. Lines end in CR LF, the last one too.
    EXPECT_EQ(text, "POPFONT Vers. 3.11\r\n0 0 0 700 1 0 0 204 0 0 0 34\r\nCourier New\r\n");
    // A missing LOGFONT is created with the defaults first.
    text.clear();
    popfontschreiben(text, 7);
    EXPECT_EQ(text, "POPFONT Vers. 3.11\r\n0 0 0 400 0 0 0 0 0 0 0 34\r\nArial\r\n");
}

TEST_F(schrift, zeichensatzfreigeben) {
    // The global state owns the set; the reference only saves the long access path.
    t_char_vec& standard = *(schriftzustand.zeichensaetze[1] = std::make_unique<t_char_vec>());
    standard.charname = "STANDARD.STZ";
    standard.charsetgeladen = true;
    standard.c[65] = {10, 1, {{0, 0, 5, 10}}};
    // Slots 0 and 1 are refused, and the set in slot 1 keeps its name and strokes.
    EXPECT_FALSE(zeichensatzfreigeben(1));
    EXPECT_FALSE(zeichensatzfreigeben(0));
    EXPECT_EQ(standard.c[65].anzahl, 1);
    EXPECT_EQ(standard.charname, "STANDARD.STZ");

    t_char_vec& weitere = *(schriftzustand.zeichensaetze[4] = std::make_unique<t_char_vec>());
    weitere.charname = "GOTHIC.STZ";
    weitere.charsetgeladen = true;
    weitere.c[66] = {10, 2, {{0, 0, 5, 10}, {5, 10, 10, 0}}};
    // Releasing empties the set but leaves the object in its slot, so the reference can still be
    // read afterwards.
    EXPECT_TRUE(zeichensatzfreigeben(4));
    EXPECT_EQ(weitere.c[66].anzahl, 0);
    EXPECT_TRUE(weitere.c[66].striche.empty());
    EXPECT_TRUE(weitere.charname.empty());
    EXPECT_FALSE(weitere.charsetgeladen);
    EXPECT_FALSE(zeichensatzfreigeben(26));
}

// The face name field of a Windows LOGFONT has 32 UTF-16 units, one of them for the closing zero.
TEST(logfont, namewirdauf31einheitengekuerzt) {
    const std::string lang(40, 'a');
    EXPECT_EQ(logfontname(lang), std::string(31, 'a'));
    EXPECT_EQ(logfontname("Arial"), "Arial");
    // Umlauts count one unit each; a character outside the BMP counts two
    // and is not split.
    const std::string umlaute = std::string(30, 'a') + "\xC3\xA4\xC3\xB6";
    // 30 letters and one umlaut fill the 31 units, so the second umlaut is dropped.
    EXPECT_EQ(logfontname(umlaute), std::string(30, 'a') + "\xC3\xA4");
    const std::string weit = std::string(30, 'a') + "\xF0\x9F\x98\x80";
    // The emoji would bring the length to 32 units, so it goes as a whole and 30 remain.
    EXPECT_EQ(logfontname(weit), std::string(30, 'a'));
}

TEST(fenstermitte, position) {
    int x = 0;
    int y = 0;
    // Half of the free width, (1920 - 300) / 2 = 810, and a third of the free height, (1080 - 200)
    // / 3 = 293 with the fraction dropped.
    mittelposition(1920, 1080, 300, 200, x, y);
    EXPECT_EQ(x, 810);
    EXPECT_EQ(y, 293);
}

}  // namespace

}  // namespace schrift_test
