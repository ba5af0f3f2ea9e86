/*
 * Exercises the record dialog: its elements, the dialog template made from them, input checking,
 * focus and cancelling. The tests fill the shared satzdialog through dialogelement; the fixture's
 * ausfuehren then queues a scripted answer, lays the dialog out and runs it on a headless dialog
 * service. That service logs the runs, and lauf returns the latest one with its template, messages
 * and controls. Element numbers start at 1 and come back as the result when a button closes the
 * dialog.
 */
#include "base/dialogs/satzdialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/geraet.h"
#include "base/zahltext.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace satzdialog_test {

namespace {

// Control ids are element numbers plus 100, so element 2 is control 102. The plain 2 in some
// clicks is the cancel command instead.
constexpr int id(int nr) { return nr + 100; }

// Assembles the expected template bytes in chained calls; numbers are stored low byte first.
struct tbytes {
    std::vector<std::uint8_t> b;
    tbytes& w(std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    // Low word first: 0x90C808C0 becomes the bytes C0 08 C8 90.
    tbytes& dw(std::uint32_t v) { return w(static_cast<std::uint16_t>(v)).w(static_cast<std::uint16_t>(v >> 16)); }
    // Widens each byte to a 16-bit character and adds the terminating zero. This fits ASCII texts;
    // a multi-byte character would be split.
    tbytes& s(std::string_view t) {
        for (char c : t) w(static_cast<std::uint8_t>(c));
        return w(0);
    }
    // Item records in a dialog template start on 4-byte boundaries.
    tbytes& pad() {
        while (b.size() % 4) b.push_back(0);
        return *this;
    }
};

// Records the paint lock and the running flag while the dialog runs.
struct tbeobachtet : theadlessdialoge {
    std::vector<bool> sperre, laeuft;
    // Takes both flags before the base class plays the answers, that is, while dialogausfuehren is
    // still at work.
    int ausfuehren(std::span<const std::uint8_t> v, tfensterid b, tdialogablauf& a) override {
        sperre.push_back(geraetezustand.dialoglaeuft);
        laeuft.push_back(satzdialogzustand.laeuft);
        return theadlessdialoge::ausfuehren(v, b, a);
    }
};

class satzdialogtest : public ::testing::Test {
protected:
    tbeobachtet dialoge;
    // Borrowed from the platform, so it outlives the fixture. The cast requires that a headless
    // system is installed when the fixture is created.
    theadlesssystem& system = *static_cast<theadlesssystem*>(plattform.system);
    tdialog& d = satzdialog;
    tdienste dienste;

    void SetUp() override {
        geraetezustandzuruecksetzen();
        satzdialogzustand = {};
        satzdialogzustand.standardtitel = "KRUV";
        dienste.setze(&dialoge);
        // The screen size has to be in place before elements are added, because their coordinates
        // are scaled to it.
        system.masse = {1280, 960, 1280, 960};
        dialoge.messbar = false;
        dialoginit(d);
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        // The system object is shared, so a size changed by one test must not reach the next.
        system.masse = {1280, 960, 1280, 960};
        satzdialogzustand = {};
    }
    // r starts at -99, so a result that was never written stands out.
    int ausfuehren(tdialogantwort antwort) {
        dialoge.antworten.push_back(std::move(antwort));
        dialoglayout(d, 0);
        int r = -99;
        dialogausfuehren(d, r, false);
        return r;
    }
    rdialoglauf& lauf() { return dialoge.laeufe.back(); }
};

TEST_F(satzdialogtest, vorlagebyteweise) {
    dialogtitel(d, "Netz", true);
    EXPECT_EQ(dialogelement(d, 40, 80, true, 1, "Hallo"), 1);
    EXPECT_EQ(dialogelement(d, 40, 120, true, 8, "OK"), 2);
    ASSERT_EQ(ausfuehren(tdialogantwort().klick(id(2))), 2);
    tbytes e;
    // A header with 2 items, title and font, then one record per element. 0xFFFF announces a
    // window class given by number. The y values 80 and 120 arrive as 7 and 27, so a distance of
    // 40 becomes 20.
    e.dw(0x90C808C0).dw(0).w(2).w(10).w(10).w(53).w(49).w(0).w(0).s("Netz").w(8).s("ms sans serif");
    e.pad().dw(0x50000000).dw(0).w(14).w(7).w(28).w(12).w(101).w(0xFFFF).w(0x0082).s("Hallo").w(0);
    e.pad().dw(0x50000001).dw(0).w(14).w(27).w(16).w(12).w(102).w(0xFFFF).w(0x0080).s("OK").w(0);
    EXPECT_EQ(lauf().vorlage, e.b);
    // dialoginit brings the default caption back.
    dialoginit(d);
    dialogelement(d, 40, 120, true, 7, "OK");
    ausfuehren(tdialogantwort().klick(id(1)));
    EXPECT_EQ(lauf().titel, "KRUV");
}

TEST_F(satzdialogtest, artenundfelder) {
    struct rfall { int art; const char* text; int gespeichert; std::uint16_t klasse; std::uint32_t stil; const char* gezeigt; };
    // Kinds 15 and 16 are stored as the boxes 5 and 6 but lose their text. Trailing blanks are
    // dropped, and a box gets one leading blank whether its text had two or none.
    const rfall faelle[] = {
        {1, "Text  ", 1, 0x82, 0x50000000, "Text"},
        {2, "12", 2, 0x81, 0x50810080, "12"},
        {3, "1.5", 3, 0x81, 0x50810080, "1.5"},
        {5, "  an ", 5, 0x80, 0x50000003, " an"},
        {6, "aus", 6, 0x80, 0x50000003, " aus"},
        {15, "weg", 5, 0x80, 0x50000003, " "},
        {16, "weg", 6, 0x80, 0x50000003, " "},
        {7, "Abbruch", 7, 0x80, 0x50000000, "Abbruch"},
        {9, "Weiter", 9, 0x80, 0x50000000, "Weiter"},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.art);
        dialoginit(d);
        dialogelement(d, 40, 80, true, f.art, f.text);
        dialogelement(d, 40, 200, true, 7, "Ende");
        ausfuehren(tdialogantwort().klick(2));
        EXPECT_EQ(d.a[1].art, f.gespeichert);
        const rsteuerelement* e = lauf().element(id(1));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->klasse, f.klasse);
        EXPECT_EQ(e->stil, f.stil);
        // Reads the text back from the template bytes, not from the finished run. The " " in the
        // table stands for a text that comes back empty.
        rdialoglauf gezeigt;
        ASSERT_TRUE(vorlagelesen(lauf().vorlage, gezeigt));
        EXPECT_EQ(gezeigt.element(id(1))->text, std::string(f.gezeigt) == " " ? "" : f.gezeigt);
        if (f.gespeichert == 5 || f.gespeichert == 6) {
            EXPECT_EQ(e->angekreuzt, f.gespeichert == 5);
        }
    }
}

TEST_F(satzdialogtest, reellesfeldnimmtformatausdemtext) {
    struct rfall { const char* text; int komma, expo; };
    // The digits after the point or comma give the decimals. Without an exponent the second value
    // is -1; otherwise it is the exponent without its sign, so "e-03" gives 3 and "E+5" gives 5.
    const rfall faelle[] = {{"1.250", 3, -1}, {"2.5e-03", 1, 3}, {"12", 0, -1}, {"2,25", 2, -1}, {"1E+5", 0, 5}};
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.text);
        dialoginit(d);
        dialogelement(d, 40, 80, true, 3, f.text);
        EXPECT_EQ(d.a[1].kommastellen, f.komma);
        EXPECT_EQ(d.a[1].myexpoformat, f.expo);
    }
}

// Element 5 is the OK button, and a click on it closes the dialog once all fields hold plain valid
// numbers. A wrong value brings a message, a formula is replaced by its result, and in both cases
// the dialog stays open for the next scripted step.
TEST_F(satzdialogtest, validierungundformeln) {
    dialogelement(d, 40, 80, true, 2, "1");
    dialogelement(d, 40, 120, true, 3, "1.000");
    dialogelement(d, 40, 160, true, 3, "2.5e-03");
    dialogelement(d, 40, 200, true, 6, "x");
    dialogelement(d, 40, 240, true, 8, "OK");
    // 40000 in the first field, an integer field.
    auto a = tdialogantwort().text(id(1), "40000").klick(id(5));
    // A formula in the real field: replaced with 3 decimals, the dialog stays open.
    a.text(id(1), "7").text(id(2), "2*pi").klick(id(5));
    // In the exponent field: 4 decimals, written with 1 digit; then "q" fails.
    a.text(id(3), "1/8").klick(id(5)).text(id(2), "q").klick(id(5));
    // The script ends with the rejected "q", so no click was accepted and the run reports that it
    // has no answer left.
    ASSERT_EQ(ausfuehren(a), dialogohneantwort);
    const std::vector<std::string> erwartet = {
        "Ganze Zahl|Eingabefehler in Eingabebox Nr. 1 ! Zahl ist zu groß (maximal 32767)",
        "Reelle Zahl|Eingabefehler in Eingabebox Nr. 2 !"};
    EXPECT_EQ(lauf().meldungen, erwartet);
    // One beep for 40000 and one for "q"; replacing a formula is silent.
    EXPECT_EQ(lauf().piepser, 2);
    EXPECT_EQ(lauf().element(id(3))->text, exponenttext(0.125, 1));
    // Confirmed values, ticked box and 1e40 too large.
    ASSERT_EQ(ausfuehren(tdialogantwort().text(id(2), "2*pi").klick(id(5)).kreuz(id(4), true).klick(id(5))), 5);
    // 2*pi with the three decimals of "1.000". The first click put it into the field, the second
    // confirmed it together with the ticked box.
    EXPECT_EQ(d.a[2].stri, "6.283");
    EXPECT_TRUE(d.a[4].sch);
    ausfuehren(tdialogantwort().text(id(2), "1e40").klick(id(5)));
    EXPECT_EQ(lauf().meldungen, (std::vector<std::string>{"Reelle Zahl|Eingabefehler in Eingabebox Nr. 2 ! Zahl ist zu groß (maximal 1E38)"}));
}

TEST_F(satzdialogtest, schliessfeldundfokus) {
    dialogelement(d, 40, 80, true, 5, "a");
    dialogelement(d, 40, 120, true, 8, "OK");
    // Without a kind-7 button the cancel command returns 1; with one it returns that button's
    // element number, 3 in the second half.
    EXPECT_EQ(ausfuehren(tdialogantwort().klick(2)), 1);
    EXPECT_TRUE(d.keincancelbutton);
    EXPECT_EQ(lauf().fokus, id(2));            // only boxes and buttons: the default button
    dialoginit(d);
    EXPECT_FALSE(d.keincancelbutton);
    dialogelement(d, 40, 80, true, 2, "1");
    dialogelement(d, 40, 120, true, 8, "OK");
    dialogelement(d, 140, 120, true, 7, "Abbruch");
    EXPECT_EQ(ausfuehren(tdialogantwort().text(id(1), "40000").klick(2)), 3);   // Esc reads nothing
    EXPECT_EQ(d.a[1].stri, "1");
    EXPECT_EQ(lauf().fokus, 0);
}

TEST_F(satzdialogtest, malsperreundlaufmerker) {
    dialogelement(d, 40, 80, true, 7, "Ende");
    ausfuehren(tdialogantwort().klick(id(1)));
    geraetezustand.dialoglaeuft = true;       // an enclosing dialog forbids painting
    ausfuehren(tdialogantwort().klick(id(1)));
    // The lock goes back to its value from before the run instead of being cleared, so the
    // enclosing dialog keeps its own.
    EXPECT_TRUE(geraetezustand.dialoglaeuft);
    geraetezustand.dialoglaeuft = false;
    EXPECT_EQ(dialoge.sperre, (std::vector<bool>{true, true}));
    EXPECT_EQ(dialoge.laeuft, (std::vector<bool>{true, true}));
    EXPECT_FALSE(satzdialogzustand.laeuft);
    // With true as the last argument nothing runs: r keeps its 42 and no third run is logged.
    int r = 42;
    dialogausfuehren(d, r, true);
    EXPECT_EQ(r, 42);
    EXPECT_EQ(dialoge.laeufe.size(), 2u);
    dialoge.erzeugenscheitert = true;
    dialogausfuehren(d, r, false);
    EXPECT_EQ(r, dialognichterzeugt);
}

TEST_F(satzdialogtest, kleinerschirmundvollerdatensatz) {
    system.masse = {640, 299, 640, 299};
    satzdialogzustand.schirmhoehe = 0;          // measured again
    dialoginit(d);
    dialogelement(d, 40, 80, true, 1, "x");
    EXPECT_EQ(d.a[1].x, 30);                    // 40 * 300 / 400
    EXPECT_EQ(d.a[1].y, 60);
    dialoginit(d);
    // An accepted element returns its number. Once the record is full, dialogelement returns 0 and
    // leaves the count as it is.
    for (int i = 1; i <= satzdialogmaxitems; ++i) ASSERT_EQ(dialogelement(d, 0, i, true, 1, "x"), i);
    EXPECT_EQ(dialogelement(d, 0, 0, true, 1, "x"), 0);
    EXPECT_EQ(d.anz, satzdialogmaxitems);
}

}  // namespace

}  // namespace satzdialog_test
