/*
 * Drives the cancel windows through a headless dialog service: queued pump steps play the user's
 * clicks, queued answers play the confirmation dialog, and the service records windows, focus
 * changes and view locks. The typical path is construct, start, poll for a cancel, end, and then
 * compare the recordings. The fixture resets the global device state before it enters the view
 * handle, and drops the global dialogs while the service is still installed. The last test samples
 * the running-dialog flag for three kinds of dialogs.
 */
#include "base/dialogs/abbruch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dialogs/diaxalu.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/satzdialog.h"
#include "base/geraet.h"
#include "platform/headless/dialoge.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace abbruch_test {

namespace {

// Items of the confirmation dialog have control ids 100 above their item number, so id(3) is 103.
// The cancel window's own controls are addressed by plain ids, with 10 for the button.
constexpr int id(int nr) { return nr + 100; }
const tfensterid ansicht{42};

using tart = rfensterschritt::tart;
// The steps of one poll in which the user presses the cancel button, control 10.
std::vector<rfensterschritt> knopf() { return {{tart::befehl, 10}}; }

class abbruchtest : public ::testing::Test {
protected:
    theadlessdialoge dialoge;

    // The view handle is set after the reset so that the reset cannot undo it. starten later uses
    // it as the owner of the window and as the window to lock.
    void SetUp() override {
        geraetezustandzuruecksetzen();
        geraetezustand.ansichtfenster = ansicht;
        dienste.setze(&dialoge);
        dialoge.messbar = false;
    }
    void TearDown() override {
        abbruchdialog.reset();
        abbruchdialog2.reset();
        dienste.zuruecksetzen();
    }
    // The window created last, also after it was destroyed, because the record stays. At least one
    // dialog must have been started, since back() needs a non-empty list.
    rnichtmodal& fenster() { return dialoge.nichtmodale.back(); }
    // Pumps queued for polls 1 ... n with the given steps at the given polls.
    void pumpen(int n, std::vector<std::pair<int, std::vector<rfensterschritt>>> an) {
        // A poll without an entry gets an empty step list and still uses up its place: pumpen(3,
        // {{3, knopf()}}) queues nothing, nothing, click. If a poll number occurs twice, the later
        // entry wins.
        for (int i = 1; i <= n; ++i) {
            std::vector<rfensterschritt> s;
            for (const auto& [nr, schritte] : an) {
                if (nr == i) s = schritte;
            }
            dialoge.pumpschritte.push_back(s);
        }
    }
    // Declared after dialoge and so destroyed before it: the service object outlives the
    // registration that points to it.
    tdienste dienste;
};

TEST_F(abbruchtest, vorlagen) {
    // kx to kstil describe the button, control 10. anzahl counts all elements including that
    // button.
    struct rfall { tabbruchvorlage art; std::uint32_t stil; int cx, cy; size_t anzahl; const char* schrift; int kx, ky, kcx, kcy; std::uint32_t kstil; };
    const rfall faelle[] = {
        {tabbruchvorlage::zweizeilen, 0x90C808C4, 220, 63, 3, "MS Sans Serif", 82, 40, 58, 14, 0x50010301},
        {tabbruchvorlage::dreizeilen, 0x90C808C4, 220, 86, 4, "MS Shell Dlg", 63, 63, 97, 15, 0x50010001},
        {tabbruchvorlage::vierzeilen, 0x90C808C4, 220, 100, 5, "MS Shell Dlg", 62, 79, 97, 14, 0x50010001},
        {tabbruchvorlage::ohnefrage, 0x90C808C0, 237, 63, 3, "MS Sans Serif", 89, 35, 58, 14, 0x50010300},
    };
    for (const rfall& f : faelle) {
        // Height plus width identifies the failing row: the sums 283, 306, 320 and 300 are all
        // different.
        SCOPED_TRACE(f.cy + f.cx);
        rdialoglauf l;
        ASSERT_TRUE(vorlagelesen(abbruchvorlage(f.art), l));
        EXPECT_EQ(l.stil, f.stil);
        EXPECT_EQ(l.cx, f.cx);
        EXPECT_EQ(l.cy, f.cy);
        EXPECT_EQ(l.schrift, f.schrift);
        EXPECT_EQ(l.schriftgroesse, 8);
        ASSERT_EQ(l.elemente.size(), f.anzahl);
        const rsteuerelement* k = l.element(10);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->klasse, 0x0080);
        EXPECT_EQ(k->stil, f.kstil);
        EXPECT_EQ(k->x, f.kx);
        EXPECT_EQ(k->y, f.ky);
        EXPECT_EQ(k->cx, f.kcx);
        EXPECT_EQ(k->cy, f.kcy);
        // Text lines are numbered from 1 and the button is counted too, so the last line has the
        // element count minus one: 5 elements make it control 4.
        const rsteuerelement* z = l.element(static_cast<int>(f.anzahl) - 1);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->klasse, 0x0082);
        EXPECT_EQ(z->stil & 0xF, 1u);          // centred text
    }
}

TEST_F(abbruchtest, ohnefensternichtsundkeinepumpe) {
    tabbruchdialog a("DXF-Import", "x", "y");
    a.setzefragetext("vorher", 1);             // no window yet: no effect
    a.setzetext("z", 1, 1);
    EXPECT_FALSE(a.abbrechen());
    // Polling without a window must not run the pump at all, so the call dispatches no messages.
    EXPECT_EQ(dialoge.pumpen, 0);
    EXPECT_FALSE(a.binaktiv());
    a.beenden();
    EXPECT_TRUE(dialoge.freigaben.empty());
    a.starten(2);
    // The question set before the start was dropped, so the default text is still in place.
    EXPECT_EQ(a.fragetext, "Berechnung wirklich abbrechen ?");
}

TEST_F(abbruchtest, startenwaehltdasfensterundsperrtdieansicht) {
    struct rfall { int zeilen, inbenutzung, fensterzeilen; size_t elemente; };
    // The requested count is clamped to 1 ... 4, and the window offers at least two lines. Asking
    // for 7 gives 4 lines in use and 5 elements; asking for 0 gives 1 line in use in the two-line
    // window with 3 elements.
    const rfall faelle[] = {{1, 1, 2, 3}, {2, 2, 2, 3}, {3, 3, 3, 4}, {4, 4, 4, 5}, {7, 4, 4, 5}, {0, 1, 2, 3}};
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.zeilen);
        tabbruchdialog a("Titel", "", "");
        a.starten(f.zeilen);
        ASSERT_TRUE(a.binaktiv());
        EXPECT_EQ(a.anzahltextzeilen, f.inbenutzung);
        EXPECT_EQ(a.maxanzahltextzeilen, f.fensterzeilen);
        EXPECT_EQ(fenster().lauf.elemente.size(), f.elemente);
        EXPECT_EQ(fenster().besitzer, ansicht);
        EXPECT_EQ(fenster().lauf.titel, "Titel");
        EXPECT_EQ(fenster().lauf.element(10)->text, "Abbrechen");
        EXPECT_EQ(fenster().lauf.element(1)->text, "");
        // Each entry pairs a window with its new enabled state: false locks the view, true
        // releases it.
        EXPECT_EQ(dialoge.freigaben.back(), (std::pair<tfensterid, bool>{ansicht, false}));
        a.starten(3);                           // a window exists: nothing
        EXPECT_EQ(a.anzahltextzeilen, f.inbenutzung);
        a.setzetext("Zeile", f.inbenutzung, 1);
        a.setzetext("weg", f.inbenutzung + 1, 1);
        EXPECT_EQ(a.mytexte[static_cast<size_t>(f.inbenutzung)], "Zeile");
        EXPECT_EQ(fenster().lauf.element(f.inbenutzung)->text, "Zeile");
        a.setzefenstertext("Neu", 1);
        EXPECT_EQ(fenster().lauf.titel, "Neu");
        a.beenden();
        EXPECT_FALSE(a.binaktiv());
        EXPECT_TRUE(dialoge.nichtmodale.back().zerstoert);
        EXPECT_EQ(dialoge.freigaben.back(), (std::pair<tfensterid, bool>{ansicht, true}));
        // An ordinary end keeps the window position, unlike the close box, which leaves the flag
        // false.
        EXPECT_TRUE(a.altepositionvorhanden);
    }
}

// A long loop polls the window; the first cancel is declined, the second confirmed.
TEST_F(abbruchtest, schleifehaeltnachderbestaetigung) {
    abbruchdialog = std::make_unique<tabbruchdialog>("", "", "");
    tabbruchdialog& a = *abbruchdialog;
    a.starten(2);
    a.setzefragetext("DXF-Import abbrechen ?", 1);
    a.setzefenstertext("DXF-Import", 1);
    pumpen(20, {{5, knopf()}, {8, {{tart::rechtsklick, 0}}}});
    dialoge.antworten.push_back(tdialogantwort().klick(id(3)));     // "&nein      "
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));     // "&ja        "
    int schritte = 0;
    geraetezustand.dialoglaeuft = true;        // the window reacts even under another dialog's paint lock
    // The bound only ends a run in which no cancel is ever reported.
    for (int i = 0; i < 1000000; ++i) {
        if (a.abbrechen()) {
            break;
        }
        ++schritte;
        EXPECT_TRUE(dialogaktiv());
    }
    geraetezustand.dialoglaeuft = false;
    // Polls 1 to 4 are quiet, poll 5 asks and gets "nein", so it still counts; 6 and 7 are quiet
    // again. Poll 8 asks by right click, gets "ja" and breaks before the increment, which leaves
    // 7.
    EXPECT_EQ(schritte, 7);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    for (rdialoglauf& l : dialoge.laeufe) {
        EXPECT_EQ(l.titel, "Bestätigen");
        EXPECT_EQ(l.element(id(1))->text, "DXF-Import abbrechen ?");
        EXPECT_EQ(l.element(id(2))->text, "&ja");
        EXPECT_EQ(l.element(id(3))->text, "&nein");
    }
    // The question runs through the shared hauptdialog, whose myhwnd afterwards equals the handle
    // of the cancel window.
    EXPECT_EQ(hauptdialog.myhwnd, a.hdlgwinabbr);
    EXPECT_EQ(dialoge.fokusse, std::vector<tfensterid>{a.hdlgwinabbr});   // back after "nein"
    a.beenden();
    EXPECT_FALSE(dialogaktiv());
}

TEST_F(abbruchtest, escapenichtsschliessfeldsofort) {
    tabbruchdialog a("T", "", "");
    a.starten(2);
    pumpen(2, {{1, {{tart::befehl, 2}, {tart::befehl, 1}}}, {2, {{tart::schliessen, 0}}}});
    EXPECT_FALSE(a.abbrechen());               // Esc and OK ids do nothing
    EXPECT_TRUE(a.abbrechen());                // the close box: taken without asking
    EXPECT_TRUE(dialoge.laeufe.empty());
    // Closing destroys the window and releases the view at once, yet the dialog counts as active
    // until beenden, so the caller still has to end it.
    EXPECT_TRUE(a.binaktiv());                 // until beenden
    EXPECT_TRUE(fenster().zerstoert);
    EXPECT_EQ(dialoge.freigaben.back(), (std::pair<tfensterid, bool>{ansicht, true}));
    a.setzetext("x", 1, 1);                    // no window to show it: harmless
    a.beenden();
    EXPECT_FALSE(a.binaktiv());
    // The window was already gone when beenden ran, and no old position is on record.
    EXPECT_FALSE(a.altepositionvorhanden);
}

TEST_F(abbruchtest, bestaetigungbeilaufendemhauptdialog) {
    tabbruchdialog a("T", "", "");
    a.starten(2);
    pumpen(1, {{1, knopf()}});
    tdiazuvo anderer;
    laufenderdialog = &anderer;                // its items must not be overwritten: taken as asked
    EXPECT_TRUE(a.abbrechen());
    // Cleared before anderer leaves its scope, as the global would otherwise point to a destroyed
    // object.
    laufenderdialog = nullptr;
    EXPECT_TRUE(dialoge.laeufe.empty());
}

TEST_F(abbruchtest, ohnebestaetigung) {
    abbruchdialog2 = std::make_unique<tabbruchdialog2>("Mehrere Dateien drucken", "Datei 1", "a.da3");
    tabbruchdialog2& a = *abbruchdialog2;
    EXPECT_FALSE(a.abbrechenohnedia());
    a.starten();
    EXPECT_EQ(fenster().lauf.titel, "Mehrere Dateien drucken");
    EXPECT_EQ(fenster().lauf.element(1)->text, "Datei 1");
    EXPECT_EQ(fenster().lauf.element(2)->text, "a.da3");
    EXPECT_EQ(fenster().lauf.element(10)->text, "&abbrechen");
    a.setzetext("b.da3", 2, 1);
    a.setzetext("nie", 3, 1);
    EXPECT_EQ(fenster().lauf.element(2)->text, "b.da3");
    EXPECT_FALSE(dialogaktiv());               // only the first class counts
    // Only the third poll carries the click, so the first two must return false.
    pumpen(3, {{3, knopf()}});
    EXPECT_FALSE(a.abbrechenohnedia());
    EXPECT_FALSE(a.abbrechenohnedia());
    EXPECT_TRUE(a.abbrechenohnedia());         // at once, nothing asked
    EXPECT_TRUE(dialoge.laeufe.empty());
    a.beenden();
    EXPECT_TRUE(fenster().zerstoert);
    // The whole list is compared: exactly one lock at the start and one release at the end.
    EXPECT_EQ(dialoge.freigaben, (std::vector<std::pair<tfensterid, bool>>{{ansicht, false}, {ansicht, true}}));
}

// Records dialogaktiv while a dialog of each kind runs.
struct taktivmerker : theadlessdialoge {
    std::vector<bool> aktiv;
    int ausfuehren(std::span<const std::uint8_t> v, tfensterid b, tdialogablauf& a) override {
        // Sampled before the base class plays the dialog, so the entry shows the state the caller
        // had set up for the run.
        aktiv.push_back(dialogaktiv());
        return theadlessdialoge::ausfuehren(v, b, a);
    }
};

TEST_F(abbruchtest, dialogaktivfuerjedenbaukasten) {
    taktivmerker m;
    tdienste merker;
    // Replaces the plain headless service from SetUp, so that all three runs pass through m.
    merker.setze(&m);
    EXPECT_FALSE(dialogaktiv());
    tdiazuvo erster;
    erster.init(tfensterid{}, "T", 1);
    erster.add(40, 80, "x", 7, 1);
    erster.doit(false);
    tdiaxalu zweiter;
    zweiter.init(tfensterid{}, "T", 1);
    zweiter.add(40, 80, "x", 7, 1);
    zweiter.doit();
    tdialog satz;
    dialoginit(satz);
    dialogelement(satz, 40, 80, true, 7, "x");
    dialoglayout(satz, 0);
    int r = 0;
    dialogausfuehren(satz, r, false);
    // One entry per run, in the order of the calls. The checks before and after show that the flag
    // is up only during a run.
    EXPECT_EQ(m.aktiv, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(dialogaktiv());
}

}  // namespace

}  // namespace abbruch_test
