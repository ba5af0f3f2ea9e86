/*
 * Checks how the character sets of a drawing are written as a text block and read back onto the
 * slots of the running program. Helpers fill the global schriftzustand, eintrag builds stored
 * entries, and lies passes a block to zeichensaetzelesen. Reading looks for a loaded slot that
 * fits an entry, else loads the set into a free one, and notes the slot in the map z under the
 * stored number. Slots, plot state and program folders are global, so the fixture resets them
 * around each test.
 */
#include "drawing/model/zeichensaetze.h"

#include <filesystem>

#include "base/programm.h"
#include "base/schrift.h"
#include "graphics/plot.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/system.h"
#include "tests/dienste.h"
#include "tests/testdaten.h"

namespace zeichensaetze_test {

namespace {

namespace fs = std::filesystem;

const std::string standardstz = testdaten() + "/../../resources/laufzeit/STANDARD.STZ";

// The assignments at the end dereference schriftslots[s], so schriftstandard(s) has to run before
// them. Fields not named here keep what that call leaves in them.
void windowsslot(int s, const std::string& name, std::int32_t gewicht, std::uint8_t kursiv) {
    auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
    c = std::make_unique<t_char_vec>();
    c->charname = name;
    c->artset = 1;
    c->charsetgeladen = true;
    schriftstandard(s);
    schriftzustand.schriftslots[static_cast<std::size_t>(s)]->lfFaceName = name;
    schriftzustand.schriftslots[static_cast<std::size_t>(s)]->lfWeight = gewicht;
    schriftzustand.schriftslots[static_cast<std::size_t>(s)]->lfItalic = kursiv;
}

// A vector set has artset 0 and its full path as charname. No font record is made here, so
// gewicht(s) must not be asked for such a slot.
void vektorslot(int s, const std::string& pfad) {
    auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
    c = std::make_unique<t_char_vec>();
    c->charname = pfad;
    c->artset = 0;
    c->charsetgeladen = true;
}

std::int32_t gewicht(int s) {
    return schriftzustand.schriftslots[static_cast<std::size_t>(s)]->lfWeight;
}

// One stored entry of a block.
std::string eintrag(int slot, const std::string& name, int art, int gewicht = 400, int kursiv = 0) {
    // Four lines: slot number, name, artset and font numbers. For art 1 the last line holds 13
    // numbers, the first being the height (-16), the fifth the weight, the sixth the italic flag;
    // for other sets it is a single blank but still counts. A block of k entries thus takes 1 + 4k
    // lines with its count line.
    return std::to_string(slot) + " Nummer des Zeichensatznamens\r\n" + name + "\r\n" + std::to_string(art) +
           "  Artset\r\n" +
           (art == 1 ? "-16 0 0 0 " + std::to_string(gewicht) + " " + std::to_string(kursiv) + " 0 0 0 0 0 0 34"
                     : std::string(" ")) +
           "\r\n";
}

class zeichensaetze : public ::testing::Test {
protected:
    theadlessdateisystem dateisystem;
    theadlesssystem system;
    tdienste dienste;
    fs::path ordner;

    void SetUp() override {
        dienste.setze(&dateisystem).setze(&system);
        schriftzustandzuruecksetzen();
        plotzustand.standardgeladen = true;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the test, so tests do not share files. Remains of an aborted run are
        // removed, because fs::copy_file without options fails on an existing target.
        ordner = fs::temp_directory_path() / (std::string("zsatz_") + info->name());
        fs::remove_all(ordner);
        for (const char* o : {"prog", "start", "datei"}) {
            fs::create_directories(ordner / o);
        }
        programminfo.programmordner = (ordner / "prog" / "").string();
        programminfo.startordner = (ordner / "start" / "").string();
    }
    void TearDown() override {
        schriftzustandzuruecksetzen();
        plotzustandzuruecksetzen();
        plotzustand.standardgeladen = false;
        programminfo.programmordner.clear();
        programminfo.startordner.clear();
        fs::remove_all(ordner);
    }
    // Reads the block with a marker line behind it. Unless the result is fehlerhaft, even a
    // refused block must leave the reader exactly on the marker, so that what follows can still be
    // read.
    tzeichensatzergebnis lies(const std::string& block, tucollec_zkazkb& z, std::int32_t& zeilen,
                              const std::string& rest = "weiter\r\n") {
        const std::string ftext = block + rest;
        tzeilenleser f(ftext);
        const tzeichensatzergebnis e = zeichensaetzelesen(f, (ordner / "datei" / "plan.dlt").string(), z, zeilen);
        std::string_view n;
        if (e != tzeichensatzergebnis::fehlerhaft) {
            EXPECT_TRUE(f.zeile(n) && n == "weiter") << "not in step";
            // The marker itself has been read too, hence one line more.
            EXPECT_EQ(f.gelesen(), zeilen + 1);
        }
        return e;
    }
};

}  // namespace

TEST_F(zeichensaetze, schreibtdiebelegtenslots) {
    windowsslot(0, "Arial", 400, 0);
    vektorslot(1, "C:\\Programm\\STANDARD.STZ");
    windowsslot(5, "Courier New", 700, 1);
    schriftzustand.zeichensaetze[3] = std::make_unique<t_char_vec>();  // not loaded
    tzeilenschreiber f;
    zeichensaetzeschreiben(f);
    // The count is the number of loaded slots, not the highest slot number. Of the vector set only
    // the file name is stored, without its folder.
    EXPECT_EQ(f.text(),
              "3   #\r\n"
              "0 Nummer des Zeichensatznamens\r\nArial\r\n1  Artset\r\n255 0 0 0 400 0 0 0 0 0 0 0 34\r\n"
              "1 Nummer des Zeichensatznamens\r\nSTANDARD.STZ\r\n0  Artset\r\n \r\n"
              "5 Nummer des Zeichensatznamens\r\nCourier New\r\n1  Artset\r\n255 0 0 0 700 1 0 0 0 0 0 0 34\r\n");
    // Read back by the running program, every slot maps onto itself.
    tucollec_zkazkb z = tucollec_zkazkb::identitaet();
    std::int32_t zeilen = 0;
    EXPECT_EQ(lies(f.text(), z, zeilen), tzeichensatzergebnis::gut);
    EXPECT_EQ(zeilen, 13);
    EXPECT_EQ(z.w, tucollec_zkazkb::identitaet().w);
}

TEST_F(zeichensaetze, gewicht10passtundwird400) {
    windowsslot(0, "Arial", 400, 0);
    windowsslot(2, "Verdana", 700, 0);
    windowsslot(3, "Arial", 700, 1);
    windowsslot(4, "Arial", 700, 0);
    tucollec_zkazkb z = tucollec_zkazkb::identitaet();
    std::int32_t zeilen = 0;
    // Weight 10, not italic: slot 0 is the first Arial not italic; it keeps
    // 400. Italic weight 10: slot 3, whose 700 becomes 400. Verdana keeps 700.
    ASSERT_EQ(lies("2 #\r\n" + eintrag(7, "arial", 1, 10, 0) + eintrag(8, "ARIAL", 1, 10, 1), z, zeilen),
              tzeichensatzergebnis::gut);
    // Case does not matter in names. Slot 4 would fit this entry too, but slot 0 comes earlier.
    EXPECT_EQ(z[7], 0);
    EXPECT_EQ(z[8], 3);
    EXPECT_EQ(gewicht(3), 400);
    EXPECT_EQ(gewicht(2), 700);
    EXPECT_EQ(gewicht(4), 700);
    // Weight 700 not italic matches slot 4 only; without "#" names alone
    // decide and slot 0 matches.
    ASSERT_EQ(lies("1 #\r\n" + eintrag(9, "Arial", 1, 700, 0), z, zeilen), tzeichensatzergebnis::gut);
    EXPECT_EQ(z[9], 4);
    ASSERT_EQ(lies("1\r\n" + eintrag(9, "Arial", 1, 700, 0), z, zeilen), tzeichensatzergebnis::gut);
    EXPECT_EQ(z[9], 0);
    EXPECT_EQ(gewicht(4), 700);
}

TEST_F(zeichensaetze, fehlendeschriftkommtindenerstenfreienslot) {
    windowsslot(0, "Arial", 400, 0);
    vektorslot(1, "C:\\P\\STANDARD.STZ");
    windowsslot(2, "Times", 400, 0);
    windowsslot(3, "times", 400, 0);  // shared name: 2 and 3 are free
    tucollec_zkazkb z = tucollec_zkazkb::identitaet();
    std::int32_t zeilen = 0;
    // Verdana is not loaded and needs a slot. Slot 0 holds the only Arial and stays; slots 2 and 3
    // hold one name twice, so slot 2 can be given up. The second entry finds slot 1 by file name,
    // whatever folder and case the loaded path has.
    ASSERT_EQ(lies("2 #\r\n" + eintrag(0, "Verdana", 1, 600, 1) + eintrag(1, "standard.stz", 0), z, zeilen),
              tzeichensatzergebnis::gut);
    EXPECT_EQ(z[0], 2);
    EXPECT_EQ(z[1], 1);
    const auto& c = *schriftzustand.zeichensaetze[2];
    EXPECT_EQ(c.charname, "Verdana");
    EXPECT_TRUE(c.charsetgeladen);
    EXPECT_EQ(c.artset, 1);
    EXPECT_EQ(schriftzustand.schriftslots[2]->lfFaceName, "Verdana");
    EXPECT_EQ(gewicht(2), 600);
    EXPECT_EQ(schriftzustand.schriftslots[2]->lfItalic, 1);
    EXPECT_EQ(schriftzustand.schriftslots[2]->lfHeight, -16);
    // Times in slot 3 is alone now: the slots not in use come next.
    ASSERT_EQ(lies("2 #\r\n" + eintrag(4, "Tahoma", 1) + eintrag(5, "Calibri", 1), z, zeilen),
              tzeichensatzergebnis::gut);
    EXPECT_EQ(z[4], 4);
    EXPECT_EQ(z[5], 5);
    ASSERT_TRUE(schriftzustand.schriftslots[4]);
}

TEST_F(zeichensaetze, vektorsatzausprogrammstartoderdateiordner) {
    tucollec_zkazkb z = tucollec_zkazkb::identitaet();
    std::int32_t zeilen = 0;
    // The folders are filled in reverse order of preference, and each newly added copy wins over
    // the earlier ones. This fixes the search order as program, start, file folder.
    fs::copy_file(standardstz, ordner / "datei" / "MEIN.STZ");
    ASSERT_EQ(lies("1 #\r\n" + eintrag(3, "MEIN.STZ", 0), z, zeilen), tzeichensatzergebnis::gut);
    EXPECT_EQ(z[3], 0);
    EXPECT_EQ(schriftzustand.zeichensaetze[0]->charname, (ordner / "datei" / "MEIN.STZ").string());
    EXPECT_EQ(schriftzustand.zeichensaetze[0]->artset, 0);
    // Otherwise the set just loaded could be matched by its name and no folder would be searched.
    schriftzustandzuruecksetzen();
    fs::copy_file(standardstz, ordner / "start" / "MEIN.STZ");
    ASSERT_EQ(lies("1 #\r\n" + eintrag(3, "MEIN.STZ", 0), z, zeilen), tzeichensatzergebnis::gut);
    EXPECT_EQ(schriftzustand.zeichensaetze[0]->charname, (ordner / "start" / "MEIN.STZ").string());
    schriftzustandzuruecksetzen();
    fs::copy_file(standardstz, ordner / "prog" / "MEIN.STZ");
    ASSERT_EQ(lies("1 #\r\n" + eintrag(3, "MEIN.STZ", 0), z, zeilen), tzeichensatzergebnis::gut);
    EXPECT_EQ(schriftzustand.zeichensaetze[0]->charname, (ordner / "prog" / "MEIN.STZ").string());
    // A set found nowhere: False, the slots mapped before stay mapped.
    schriftzustandzuruecksetzen();
    z = tucollec_zkazkb::identitaet();
    // Arial gets slot 0 and FEHLT.STZ fails, yet both entries are consumed: 1 + 2 * 4 = 9 lines.
    const std::string ftext = "2 #\r\n" + eintrag(6, "Arial", 1) + eintrag(7, "FEHLT.STZ", 0);
    tzeilenleser f(ftext);
    EXPECT_EQ(zeichensaetzelesen(f, (ordner / "datei" / "plan.dlt").string(), z, zeilen),
              tzeichensatzergebnis::keinplatz);
    EXPECT_EQ(z[6], 0);
    EXPECT_EQ(zeilen, 9);
}

TEST_F(zeichensaetze, keinfreierslot) {
    // Distinct names in all slots leave none unused and none shared, so "Neu" finds no place and
    // z[2] keeps the 2 of the identity.
    for (int s = 0; s < schriftslotanzahl; ++s) {
        windowsslot(s, "Schrift " + std::to_string(s), 400, 0);
    }
    tucollec_zkazkb z = tucollec_zkazkb::identitaet();
    std::int32_t zeilen = 0;
    EXPECT_EQ(lies("2 #\r\n" + eintrag(1, "Schrift 25", 1) + eintrag(2, "Neu", 1), z, zeilen),
              tzeichensatzergebnis::keinplatz);
    EXPECT_EQ(z[1], 25);
    EXPECT_EQ(z[2], 2);
}

TEST_F(zeichensaetze, beschaedigteblockewerdenimschrittabgelehnt) {
    windowsslot(0, "Arial", 400, 0);
    const tucollec_zkazkb id = tucollec_zkazkb::identitaet();
    std::string langer = "27 #\r\n";
    // i % 26 keeps the slot numbers within 0 to 25, so it is the number of entries, 27, that goes
    // too far.
    for (int i = 0; i < 27; ++i) {
        langer += eintrag(i % 26, "Neu" + std::to_string(i), 1);
    }
    // In turn: a slot number above 25, one below 0, three font numbers in place of 13, an artset
    // that is no number, an italic value of 256 that does not fit a byte, and too many entries.
    // The line counts are complete, so lies can check the position after the refusal.
    const std::string faelle[] = {
        "1 #\r\n" + eintrag(26, "Neu", 1),
        "1 #\r\n" + eintrag(-1, "Neu", 1),
        "1 #\r\n1 Nummer\r\nNeu\r\n1  Artset\r\n1 2 3\r\n",
        "1 #\r\n1 Nummer\r\nNeu\r\nx  Artset\r\n \r\n",
        "1 #\r\n1 Nummer\r\nNeu\r\n1  Artset\r\n0 0 0 0 400 256 0 0 0 0 0 0 0\r\n",
        langer,
    };
    for (const std::string& b : faelle) {
        tucollec_zkazkb z = id;
        std::int32_t zeilen = 0;
        EXPECT_EQ(lies(b, z, zeilen), tzeichensatzergebnis::abgelehnt) << b.substr(0, 30);
        EXPECT_EQ(z.w, id.w);
        // Arial holds slot 0, so slot 1 is the first that an entry taken over too early would
        // fill.
        EXPECT_FALSE(schriftzustand.zeichensaetze[1]) << "a slot changed";
    }
    // Unreadable count: no entries; a block cut short: out of step.
    tucollec_zkazkb z = id;
    std::int32_t zeilen = 0;
    EXPECT_EQ(lies("x #\r\n", z, zeilen), tzeichensatzergebnis::gut);
    EXPECT_EQ(zeilen, 1);
    // The count promises two entries, but with an empty rest the text ends after one.
    EXPECT_EQ(lies("2 #\r\n" + eintrag(1, "Neu", 1), z, zeilen, ""), tzeichensatzergebnis::fehlerhaft);
}

}  // namespace zeichensaetze_test
