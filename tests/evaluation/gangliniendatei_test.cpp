/*
 * Tests the text form of the hydrograph settings in both directions: gangliniendateitext writes a
 * tkruvzeit and gangliniendateiauslesen fills one from text. The cases put texts together from a
 * header line, the block from kopf(), point lines and names, read them into the fixture's g and
 * compare fields or the text written again. The reader also depends on the global ergebnisdaten,
 * whose node count kkn decides which points survive, so the fixture resets it before each test. A
 * text is either accepted, with points outside the mesh removed, or refused with the target left
 * as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/textzeilen.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "results/ergebnisdaten.h"

namespace gangliniendatei_test {

namespace {

// Each entry gets CR LF, the last one too, so an empty string becomes an empty line. Unnamed
// points rely on this, since their name still takes a line.
std::string zeilen(const std::vector<std::string>& z) {
    std::string t;
    for (const auto& s : z) {
        t += s + "\r\n";
    }
    return t;
}

// Reals go through the library's own formatter, so the expected texts fix the order of the lines
// but not the number format itself.
std::string r(double w) { return standardrealtext(w); }

class gangliniendateitest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here ends SetUp and gtest then skips the test body, so no test runs on missing
        // arrays.
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        // Node 1000 is thereby the highest one still in the mesh; the tests use it as the valid
        // edge and 99999 as a point outside.
        ergebnisdaten.kkn = 1000;
        g = tkruvzeit();
    }
    tkruvzeit g;
    // Lines 1 to 11 of the block and the count.
    static std::vector<std::string> kopf(std::int32_t n, std::int32_t aktwert = 0) {
        // n is only written down, never matched with the lines that follow, so a case can announce
        // 41 or -1 points. aktwert is the point shown alone.
        return {"5", "6", "5", r(1.5), "6 # 5 # ", r(0), r(86400), r(-2), r(7.25), std::to_string(aktwert), "4",
                std::to_string(n)};
    }
};

// Written and read again, flow and transport: the same points, switches,
// names (Windows-1252 in the file, the five undefined bytes kept), quantity
// and window, and the same bytes again.
TEST_F(gangliniendateitest, hinundzurueck) {
    // Switches are numbers: 5 is on and 6 is off.
    g.mitnummern = 5;
    g.ynullverwenden = 5;
    g.ynull = 1.5;
    g.mitgitternetz = 6;
    g.mitortshoehedespunktes = 5;
    g.minzeit = 0;
    g.maxzeit = 86400;
    g.minwert = -2;
    g.maxwert = 7.25;
    g.aktwertnr = 2;
    g.knoten_art = 4;
    g.anzahlknoten = 3;
    // Points count from 1 in the number, switch and name arrays alike; the same index ties the
    // three together.
    g.knotennummern[1] = 12;
    g.knotennummern[2] = 7;
    g.knotennummern[3] = 1000;
    g.darstellen[2] = 6;
    g.knotenmitnamenkennzeichnen = 5;
    g.pktnamen[1] = "Brunnen Süd";
    // The literal is split because a hex escape takes in every hex digit after it; "\x813" would
    // be one escape.
    g.pktnamen[3] = "P\xC2\x81" "3";         // U+0081 from the undefined byte 0x81
    for (bool stroemung : {true, false}) {
        SCOPED_TRACE(stroemung);
        const std::string text = gangliniendateitext(g, stroemung);
        // The second name is empty but keeps its line, otherwise the third name would move to
        // point 2.
        EXPECT_EQ(text, zeilen({stroemung ? "KRUVZEIT V02" : "WUZOZEIT V02", "5", "6", "5", r(1.5), "6 # 5 # ", r(0),
                                r(86400), r(-2), r(7.25), "2", "4", "3", "12 # 5 # ", "7 # 6 # ", "1000 # 5 # ", "5",
                                "Brunnen S\xFC" "d", "", "P\x81" "3"}));
        // A fresh object, so what it holds after reading can only come from the text.
        tkruvzeit h;
        ASSERT_TRUE(gangliniendateiauslesen(text, stroemung, h));
        EXPECT_EQ(h.anzahlknoten, 3);
        EXPECT_EQ(h.knotennummern[3], 1000);
        EXPECT_EQ(h.darstellen[2], 6);
        EXPECT_EQ(h.pktnamen[1], "Brunnen Süd");
        EXPECT_EQ(h.pktnamen[3], g.pktnamen[3]);
        EXPECT_EQ(h.aktwertnr, 2);
        EXPECT_EQ(h.knoten_art, 4);
        EXPECT_EQ(h.maxwert, 7.25);
        EXPECT_EQ(h.mitortshoehedespunktes, 5);
        EXPECT_EQ(gangliniendateitext(h, stroemung), text);
        // The other kind of results refuses it.
        tkruvzeit k;
        EXPECT_FALSE(gangliniendateiauslesen(text, !stroemung, k));
    }
}

// Layout 1 with the older single-value lines: no names, names off, each
// point shown; line 5 without "#" leaves the height switch off.
TEST_F(gangliniendateitest, aelterelinien) {
    const std::string text =
        zeilen({"KRUVZEIT V01", "5", "6", "6", r(0), "5", r(0), r(1), r(0), r(1), "0", "1", "2", "7", "9 # 6 # "});
    // Set beforehand to prove that reading an old layout clears names and switches them off
    // instead of leaving earlier values.
    g.pktnamen[1] = "alt";
    g.knotenmitnamenkennzeichnen = 5;
    ASSERT_TRUE(gangliniendateiauslesen(text, true, g));
    EXPECT_EQ(g.anzahlknoten, 2);
    EXPECT_EQ(g.knotennummern[1], 7);
    EXPECT_EQ(g.darstellen[1], 5);
    EXPECT_EQ(g.darstellen[2], 6);
    EXPECT_EQ(g.mitgitternetz, 5);
    EXPECT_EQ(g.mitortshoehedespunktes, 6);
    EXPECT_EQ(g.knotenmitnamenkennzeichnen, 6);
    EXPECT_TRUE(g.pktnamen[1].empty());
    // Writing uses layout 2 even for data read from layout 1, so the point lines gain their switch
    // and the names switch and two empty names are added.
    EXPECT_EQ(gangliniendateitext(g, true), zeilen({"KRUVZEIT V02", "5", "6", "6", r(0), "5 # 6 # ", r(0), r(1), r(0),
                                                    r(1), "0", "1", "2", "7 # 5 # ", "9 # 6 # ", "6", "", ""}));
}

// Points beyond the mesh: 12, 99999 and 7 on 1000 nodes give 7 and 12, each
// with its name and show switch; valid points keep their order; the point
// shown alone outside -1..n falls back to all (0).
TEST_F(gangliniendateitest, bereinigung) {
    // Removing 99999 also brings the rest into ascending order: 12 stood first in the text but
    // ends up in slot 2 behind 7.
    const std::string text = zeilen({"KRUVZEIT V02"}) + zeilen(kopf(3, 3)) +
                             zeilen({"12 # 6 # ", "99999 # 5 # ", "7 # 5 # ", "5", "zwoelf", "weg", "sieben"});
    ASSERT_TRUE(gangliniendateiauslesen(text, true, g));
    ASSERT_EQ(g.anzahlknoten, 2);
    EXPECT_EQ(g.knotennummern[1], 7);
    EXPECT_EQ(g.pktnamen[1], "sieben");
    EXPECT_EQ(g.darstellen[1], 5);
    EXPECT_EQ(g.knotennummern[2], 12);
    EXPECT_EQ(g.pktnamen[2], "zwoelf");
    EXPECT_EQ(g.darstellen[2], 6);
    // maxknoten + 1 marks a slot without a point; the slot freed by the removal must carry it.
    EXPECT_EQ(g.knotennummern[3], maxknoten + 1);
    EXPECT_EQ(g.aktwertnr, 0);                 // 3 is no longer a point
    // With nothing to remove, 12, 1000, 7 stay unsorted. The 41 as point shown alone lies above n
    // = 3 and becomes 0.
    const std::string gueltig =
        zeilen({"KRUVZEIT V02"}) + zeilen(kopf(3, 41)) + zeilen({"12 # 5 # ", "1000 # 5 # ", "7 # 5 # ", "6", "", "", ""});
    ASSERT_TRUE(gangliniendateiauslesen(gueltig, true, g));
    ASSERT_EQ(g.anzahlknoten, 3);
    EXPECT_EQ(g.knotennummern[1], 12);
    EXPECT_EQ(g.knotennummern[2], 1000);
    EXPECT_EQ(g.knotennummern[3], 7);
    EXPECT_EQ(g.aktwertnr, 0);
    // -1 and 3 are the two ends of the accepted range for three points, so they must come back
    // unchanged.
    for (std::int32_t a : {-1, 0, 3}) {
        const std::string t = zeilen({"KRUVZEIT V02"}) + zeilen(kopf(3, a)) +
                              zeilen({"12 # 5 # ", "1000 # 5 # ", "7 # 5 # ", "6", "", "", ""});
        ASSERT_TRUE(gangliniendateiauslesen(t, true, g));
        EXPECT_EQ(g.aktwertnr, a);
    }
}

// Point lines as the writer makes them and as hands or other programs
// may: the node from the field before the first '#', the show switch's
// byte from the next (0 when it is no number, 5 without a '#').
TEST_F(gangliniendateitest, punktzeilen) {
    // The show switch is cut to one byte: 300 - 256 = 44, and -3 + 256 = 253. A '#' followed by
    // nothing or by "6x" gives 0, whereas a line without any '#' gives 5.
    constexpr struct {
        const char* zeile;
        std::int32_t knoten;
        int zeigen;
    } faelle[] = {
        {"12 # 6 # ", 12, 6},
        {"12#6#", 12, 6},
        {"12 # 6", 12, 6},
        {" \t12\t#\t6\t# ", 12, 6},
        {"12 # 6 # 7", 12, 6},
        {"12 #", 12, 0},
        {"12 # # ", 12, 0},
        {"12 # x # ", 12, 0},
        {"12 # 6x # ", 12, 0},
        {"12 # 300 # ", 12, 44},
        {"12 # -3 # ", 12, 253},
        {"12 # +6 # ", 12, 6},
        {"12 # 0000000006 # ", 12, 6},
        {"+12 # 6 # ", 12, 6},
        {"000000012 # 6 # ", 12, 6},
        {"0000000012 # 6 # ", 12, 6},
        {"12", 12, 5},
        {" 12 ", 12, 5},
        {"123456789 # 5 # ", 123456789, 5},
        {"1234567890 # 5 # ", 1234567890, 5},
    };
    // Raises the mesh to the largest possible size, so only numbers above maxknoten are dropped
    // here.
    ergebnisdaten.kkn = maxknoten;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const std::string text =
            zeilen({"KRUVZEIT V02"}) + zeilen(kopf(2)) + zeilen({"7 # 6 # ", f.zeile, "6", "a", "b"});
        ASSERT_TRUE(gangliniendateiauslesen(text, true, g));
        // A number that is too large is still a readable node: the text is accepted and only this
        // point goes.
        const bool drin = f.knoten <= maxknoten;
        ASSERT_EQ(g.anzahlknoten, drin ? 2 : 1);
        EXPECT_EQ(g.knotennummern[1], 7);
        EXPECT_EQ(g.darstellen[1], 6);
        EXPECT_EQ(g.knotennummern[2], drin ? f.knoten : maxknoten + 1);
        EXPECT_EQ(g.darstellen[2], f.zeigen);
    }
    // Without a readable positive node number the whole text is refused, unlike a node that is
    // merely outside the mesh.
    for (const char* zeile : {"x # 6 # ", " # 6 # ", "-12 # 6 # ", "12x # 6 # ", "12 3 # 6 # "}) {
        SCOPED_TRACE(zeile);
        EXPECT_FALSE(
            gangliniendateiauslesen(zeilen({"KRUVZEIT V02"}) + zeilen(kopf(1)) + zeilen({zeile, "6", "a"}), true, g));
    }
}

// Unsuitable texts: refused, the hydrographs as they were, their values too.
TEST_F(gangliniendateitest, ungeeignet) {
    // This block is good in itself, as the last check shows, so the cases built on it fail because
    // of their header alone.
    const std::string block = zeilen(kopf(1)) + zeilen({"9 # 5 # ", "6", "neun"});
    const std::vector<std::pair<const char*, std::string>> faelle = {
        {"leerzeichen", "KRUVZEIT V02 \r\n" + block},
        {"kleinbuchstaben", "kruvzeit v02\r\n" + block},
        {"version3", "KRUVZEIT V03\r\n" + block},
        {"schnitt", "KRUVSCHN V01\r\n" + block},
        {"leer", ""},
        {"41", "KRUVZEIT V02\r\n" + zeilen(kopf(41))},
        {"negativ", "KRUVZEIT V02\r\n" + zeilen(kopf(-1))},
        {"knotennull", "KRUVZEIT V02\r\n" + zeilen(kopf(1)) + zeilen({"0 # 5 # ", "6", ""})},
        {"keinezahl", "KRUVZEIT V02\r\n" + zeilen(kopf(1)) + zeilen({"x", "6", ""})},
        {"namefehlt", "KRUVZEIT V02\r\n" + zeilen(kopf(2)) + zeilen({"9 # 5 # ", "8 # 5 # ", "6", "neun"})},
        {"fensterkeinezahl", "KRUVZEIT V02\r\n5\r\n6\r\n5\r\nabc\r\n"},
    };
    for (const auto& [name, text] : faelle) {
        SCOPED_TRACE(name);
        // Set anew for each case, so that a change made by one text cannot hide or cause a failure
        // in the next.
        g.anzahlknoten = 1;
        g.knotennummern[1] = 5;
        g.pktnamen[1] = "vorher";
        g.minzeit = 3;
        g.darstellen[1] = 6;
        g.anzahlzeiten = 2;
        // Slot 0 is a filler; the two times are 0 and 86400 and belong to the values 1.5 and 2.5.
        g.rzeit = {0, 0, 86400};
        g.werte[1] = {0, 1.5, 2.5};
        // The text covers the saved settings; times and values have no line in it and are
        // therefore compared separately below.
        const std::string vorher = gangliniendateitext(g, true);
        EXPECT_FALSE(gangliniendateiauslesen(text, true, g));
        EXPECT_EQ(gangliniendateitext(g, true), vorher);
        EXPECT_EQ(g.anzahlzeiten, 2);
        EXPECT_EQ(g.rzeit, (std::vector<double>{0, 0, 86400}));
        EXPECT_EQ(g.werte[1], (std::vector<double>{0, 1.5, 2.5}));
        EXPECT_EQ(g.anzahlknoten, 1);
        EXPECT_EQ(g.knotennummern[1], 5);
        EXPECT_EQ(g.pktnamen[1], "vorher");
        EXPECT_EQ(g.minzeit, 3);
    }
    EXPECT_TRUE(gangliniendateiauslesen("KRUVZEIT V02\r\n" + block, true, g));
}

}  // namespace

}  // namespace gangliniendatei_test
