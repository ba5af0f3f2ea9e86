/*
 * Tests the two icon bars, tsmarty and tsmart2, on headless services that keep windows, bitmaps
 * and dialog runs as plain data. A test adds buttons first and then calls createikons, which
 * builds the window from them; the recorded plan shows the resulting layout. The settings dialogs
 * are played from queued answers. Part of the state is global, such as the device state, the
 * running dialog and the status line, so tests must put it back. The picture test at the end works
 * without a bar.
 */
#include "base/dialogs/ikonenleiste.h"

#include <gtest/gtest.h>

#include <set>

#include "base/dialogs/diaxalu.h"
#include "base/dialogs/ikonenbilder.h"
#include "base/dialogs/statuszeile.h"
#include "base/geraet.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/oberflaeche.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace ikonenleiste_test {

namespace {

// Queued dialog answers address an item by its number plus 100.
constexpr int id(int nr) { return nr + 100; }

class ikonenleistetest : public ::testing::Test {
protected:
    theadlessoberflaeche oberflaeche;
    theadlessdialoge dialoge;
    // Refers to the system service that is already installed, which the cast requires to be the
    // headless one. It is not created per test, so SetUp resets its beep counter.
    theadlesssystem& system = *static_cast<theadlesssystem*>(plattform.system);
    const tfensterid rahmen{7};
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&oberflaeche).setze(&dialoge);
        dialoge.messbar = false;
        geraetezustand.ansichtfenster = tfensterid{8};
        system.piepser = 0;
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        geraetezustandzuruecksetzen();
    }
    const theadlessoberflaeche::rikonenleiste& fenster(const tsmarty& l) {
        // A bar without a window has no entry, and at then throws, so createikons must have made
        // one.
        return oberflaeche.ikonenleisten.at(static_cast<std::uintptr_t>(l.hhwndback));
    }
};

TEST_F(ikonenleistetest, eingebautesymbole) {
    tsmarty l("Kruv", rahmen, 3);
    EXPECT_EQ(l.deskname, "KOLVSMICLASSKruv");
    // Buttons are numbered from 1 in the order they are added, and setikon returns that number.
    EXPECT_EQ(l.setikon(2, 273, 101, 0), 1);
    EXPECT_EQ(l.setikon(19, 273, 150, 5), 2);
    EXPECT_EQ(l.setikon(23, 273, 999, 0), 3);   // no such icon: a number, no bitmap
    EXPECT_EQ(l.setikon(12, 273, 160, 0), 4);
    EXPECT_NE(l.knoepfe[1].iconbt, 0u);
    EXPECT_EQ(l.knoepfe[1].iconbtdis, 0u);
    EXPECT_EQ(l.knoepfe[1].smarttext[0], "Datei laden");
    EXPECT_TRUE(l.knoepfe[2].iconbtdisaktiv);
    EXPECT_NE(l.knoepfe[2].iconbtdis, 0u);
    // A button marked disabled shows its disabled picture, otherwise the normal one.
    EXPECT_EQ(l.knopfbild(2), l.knoepfe[2].iconbtdis);
    EXPECT_EQ(l.knoepfe[3].iconbt, 0u);
    EXPECT_FALSE(l.knoepfe[4].iconbtdisaktiv);
    EXPECT_EQ(l.knopfbild(4), l.knoepfe[4].iconbt);
    EXPECT_EQ(l.tooltip(4), "Protokoll");
    // One picture for button 1, two each for buttons 2 and 4, none for button 3.
    EXPECT_EQ(oberflaeche.bilder.size(), 5u);
}

// Bitmaps passed in belong to the bar from then on. That includes those offered after the bar is
// full: they get no button but must be released too, as no picture may be left after the inner
// block.
TEST_F(ikonenleistetest, bitmapsgehoerenderleiste) {
    {
        tsmarty l("Kruv", rahmen, 3);
        l.setikon(1, 273, 101, 0);
        l.setownikontxt(273, 501, 0, oberflaeche.neuesbild(30, 20), "Schnitt", oberflaeche.neuesbild(30, 20));
        l.setownikon(273, 502, 0, oberflaeche.neuesbild(26, 26), 0);
        EXPECT_EQ(l.knoepfe[2].bildbreite, 30);
        EXPECT_EQ(l.knoepfe[2].smarttext[0], "Schnitt");
        EXPECT_EQ(l.knoepfe[3].smarttext[0], "");
        for (int i = 0; i < 40; ++i) {
            l.setownikon(273, 600, 0, oberflaeche.neuesbild(26, 26), 0);
        }
        EXPECT_EQ(l.anzikons, maxikonen);
        l.createikons(12, 0);
        EXPECT_EQ(oberflaeche.lebend.size(), 1u);
    }
    EXPECT_TRUE(oberflaeche.bilder.empty());
    EXPECT_TRUE(oberflaeche.lebend.empty());
}

TEST_F(ikonenleistetest, anordnung) {
    // The floating width is 26 per column used plus 17, the height 26 per row plus 21. Two buttons
    // with three columns allowed stand below each other in a single column, 43 wide and 73 high.
    // Buttons fill a row before the next one begins.
    const struct {
        const char* name;
        int form, spalten, knoepfe;
        int breite, hoehe;
        bool schliessfeld;
        std::vector<std::pair<int, int>> lagen;
    } faelle[] = {
        {"drei spalten zwei knoepfe", leisteschwebend, 3, 2, 26 + 5 + 12, 18 + 2 * 26 + 3, false, {{0, 0}, {0, 26}}},
        {"zwei spalten", leisteschwebend, 2, 3, 2 * 26 + 5 + 12, 18 + 2 * 26 + 3, true, {{0, 0}, {26, 0}, {0, 26}}},
        {"eine spalte", leisteschwebend, 1, 2, 26 + 5 + 12, 18 + 2 * 26 + 3, false, {{0, 0}, {0, 26}}},
        {"horizontal", leistehorizontal, 3, 4, 1920 + 12, 28, false, {{0, 0}, {26, 0}, {52, 0}, {78, 0}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tsmarty l("Kruv", rahmen, f.spalten);
        l.symbolleiste = f.form;
        for (int i = 0; i < f.knoepfe; ++i) {
            l.setikon(1, 273, 101, 0);
        }
        l.createikons(12, 0);
        const auto& p = fenster(l).plan;
        EXPECT_EQ(p.schwebend, f.form == leisteschwebend);
        EXPECT_EQ(p.breite, f.breite);
        EXPECT_EQ(p.hoehe, f.hoehe);
        EXPECT_EQ(p.schliessfeld, f.schliessfeld);
        EXPECT_EQ(p.klasse, "KOLVSMICLASSKruv");
        EXPECT_EQ(p.ziel, tfensterid{8});
        ASSERT_EQ(p.knoepfe.size(), f.lagen.size());
        for (std::size_t i = 0; i < f.lagen.size(); ++i) {
            EXPECT_EQ(p.knoepfe[i].nummer, static_cast<int>(i) + 1);
            EXPECT_EQ(std::make_pair(p.knoepfe[i].x, p.knoepfe[i].y), f.lagen[i]);
            EXPECT_EQ(p.knoepfe[i].tooltip, "Neu");
        }
    }
}

TEST_F(ikonenleistetest, knopfohnebildbehaeltseinenummer) {
    tsmarty l("Kruv", rahmen, 3);
    l.symbolleiste = leistehorizontal;
    l.setikon(1, 273, 101, 0);
    // Type 40 has no picture. The button keeps number 2 but is left out of the plan, so number 3
    // moves up to x 26 and still reports its own number.
    l.setikon(40, 273, 102, 0);
    l.setikon(2, 273, 103, 0);
    l.createikons(12, 0);
    const auto& p = fenster(l).plan;
    ASSERT_EQ(p.knoepfe.size(), 2u);
    EXPECT_EQ(p.knoepfe[1].nummer, 3);
    EXPECT_EQ(p.knoepfe[1].x, 26);
}

TEST_F(ikonenleistetest, neuerstellenersetztdasfenster) {
    tsmarty l("Kruv", rahmen, 3);
    l.setikon(1, 273, 101, 0);
    l.createikons(12, 0);
    const auto erstes = l.hhwndback;
    l.createikons(12, 0);
    EXPECT_NE(l.hhwndback, erstes);
    EXPECT_EQ(oberflaeche.lebend.size(), 1u);
    // Replacing the window must not count as the user closing it, which would switch the bar off.
    EXPECT_EQ(l.symbolleiste, leistehorizontal);
}

TEST_F(ikonenleistetest, ausgeschaltetohnefenster) {
    tsmarty l("Kruv", rahmen, 3);
    l.symbolleiste = leisteaus;
    l.setikon(1, 273, 101, 0);
    l.createikons(12, 0);
    EXPECT_EQ(l.hhwndback, tfensterid{});
    EXPECT_EQ(l.gethoehe(), 0);
    l.symbolleiste = leistehorizontal;
    // The height follows from the chosen form alone; no window has been created here.
    EXPECT_EQ(l.gethoehe(), 28);
}

TEST_F(ikonenleistetest, versatzdernachricht) {
    tsmarty l("Kruv", rahmen, 3);
    l.setikon(1, 273, 501, 9);
    l.setikon(1, 273, 110, 0);
    l.setikon(1, 273, 300, 0);
    EXPECT_EQ(l.knopfnachricht(1), (rknopfnachricht{273, 501, 9}));
    // Only values above the limit are shifted: 501 becomes 401, while 110 and exactly 300 stay.
    // With a limit of -1 all of them are shifted, so 110 becomes 115.
    l.setwparamoffset_grenze(-100, 300);
    EXPECT_EQ(l.knopfnachricht(1), (rknopfnachricht{273, 401, 9}));
    EXPECT_EQ(l.knopfnachricht(2).wparam, 110u);
    EXPECT_EQ(l.knopfnachricht(3).wparam, 300u);
    l.setwparamoffset_grenze(5, -1);
    EXPECT_EQ(l.knopfnachricht(2).wparam, 115u);
    // Button numbers outside 1 to 3 give an empty message.
    EXPECT_EQ(l.knopfnachricht(0), rknopfnachricht{});
    EXPECT_EQ(l.knopfnachricht(4), rknopfnachricht{});
}

TEST_F(ikonenleistetest, klickgesperrtwaehrenddialogen) {
    tsmarty l("Kruv", rahmen, 3);
    EXPECT_FALSE(l.klickgesperrt());
    geraetezustand.dialoglaeuft = true;
    EXPECT_TRUE(l.klickgesperrt());
    // While clicks are locked, a double click only beeps and starts no settings dialog.
    l.doppelklick();
    EXPECT_EQ(system.piepser, 1);
    EXPECT_TRUE(dialoge.laeufe.empty());
    geraetezustand.dialoglaeuft = false;
    geraetezustand.systemdialogoffen = true;
    EXPECT_TRUE(l.klickgesperrt());
    geraetezustand.systemdialogoffen = false;
    // A dialog of either builder is running.
    laufenderzweitdialog = &zweitdialog;
    EXPECT_TRUE(l.klickgesperrt());
    // These pointers are globals set by hand, so each is cleared again before the next check.
    laufenderzweitdialog = nullptr;
    laufenderdialog = &hauptdialog;
    EXPECT_TRUE(l.klickgesperrt());
    laufenderdialog = nullptr;
    EXPECT_FALSE(l.klickgesperrt());
}

TEST_F(ikonenleistetest, schliessenschaltetaus) {
    tsmarty l("Kruv", rahmen, 2);
    l.symbolleiste = leisteschwebend;
    l.setikon(1, 273, 101, 0);
    l.setikon(2, 273, 102, 0);
    l.createikons(12, 0);
    ASSERT_NE(l.hhwndback, tfensterid{});
    // Stands for the user closing the window. The bar has to learn of it, drop its handle and
    // remember that it is off.
    oberflaeche.fensterzerstoeren(l.hhwndback);
    EXPECT_EQ(l.symbolleiste, leisteaus);
    EXPECT_EQ(l.hhwndback, tfensterid{});
}

TEST_F(ikonenleistetest, einstellungsdialog) {
    const struct {
        const char* name;
        int form;                              // 1, 2 or 3: floating, horizontal, off
        const char* spalten;
        int erwartetform, erwartetspalten;
    } faelle[] = {
        {"null spalten", 1, "0", leisteschwebend, 1},
        {"zu viele spalten", 1, "99", leisteschwebend, 25},
        {"horizontal", 2, "3", leistehorizontal, 3},
        {"aus", 3, "4", leisteaus, 3},         // the field is read only while floating is ticked
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tsmarty l("Kruv", rahmen, 3);
        // With 25 buttons on the bar, the entry 99 is cut to 25 columns, while 0 is raised to 1.
        for (int i = 0; i < 25; ++i) {
            l.setikon(1, 273, 101, 0);
        }
        l.createikons(12, 0);
        tstatusbar status(rahmen, 4, "S");
        statuszeile = &status;
        // Drops the messages from building the bar, so that only those caused by the dialog are
        // compared below.
        oberflaeche.groessenachrichten.clear();
        tdialogantwort a;
        // Items 1 to 3 choose the form, 4 holds the columns, 6 switches on the status line and 7
        // confirms.
        a.kreuz(id(f.form), true).text(id(4), f.spalten).kreuz(id(6), true).klick(id(7));
        dialoge.antworten.push_back(a);
        l.doppelklick();
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(dialoge.laeufe[0].titel, "Symbolleiste / Statusleiste");
        EXPECT_EQ(l.symbolleiste, f.erwartetform);
        EXPECT_EQ(l.spalten, f.erwartetspalten);
        EXPECT_EQ(l.hhwndback == tfensterid{}, f.erwartetform == leisteaus);
        if (l.hhwndback != tfensterid{}) {
            EXPECT_EQ(fenster(l).plan.schwebend, f.erwartetform == leisteschwebend);
        }
        EXPECT_TRUE(status.aktiv());
        // The frame window, number 7, is told exactly once to lay itself out again.
        EXPECT_EQ(oberflaeche.groessenachrichten, std::vector<std::uintptr_t>{7});
        dialoge.laeufe.clear();
        // The global must not keep pointing to the local status line after this pass.
        statuszeile = nullptr;
    }
}

TEST_F(ikonenleistetest, abbruchlaesstallesstehen) {
    tsmarty l("Kruv", rahmen, 3);
    l.setikon(1, 273, 101, 0);
    l.createikons(12, 0);
    const auto fensteralt = l.hhwndback;
    tdialogantwort a;
    // The same dialog with changed entries, but left through item 8, which cancels.
    a.kreuz(id(3), true).text(id(4), "7").klick(id(8));
    dialoge.antworten.push_back(a);
    l.setikonleiste();
    EXPECT_EQ(l.symbolleiste, leistehorizontal);
    EXPECT_EQ(l.spalten, 3);
    EXPECT_EQ(l.hhwndback, fensteralt);
    EXPECT_TRUE(oberflaeche.groessenachrichten.empty());
}

TEST_F(ikonenleistetest, zweiteleiste) {
    tsmart2 l("3D", rahmen, 2);
    EXPECT_EQ(l.deskname, "KOLVSMICLASS23D");
    EXPECT_EQ(l.symbolleiste, leisteschwebend);
    l.setikon(14, 273, 701, 0);
    l.setikon(15, 273, 702, 0);
    l.createikons(12, 0);
    EXPECT_TRUE(fenster(l).plan.zweiteleiste);
    // hide removes the window altogether. show builds a new one from the buttons still kept and
    // returns to the floating form.
    l.hide();
    EXPECT_EQ(l.symbolleiste, leisteaus);
    EXPECT_EQ(l.hhwndback, tfensterid{});
    l.show();
    EXPECT_EQ(l.symbolleiste, leisteschwebend);
    ASSERT_NE(l.hhwndback, tfensterid{});

    tdialogantwort a;
    // This dialog is shorter than that of the first bar: item 2 already means off, and item 5
    // confirms.
    a.kreuz(id(2), true).klick(id(5));
    dialoge.antworten.push_back(a);
    l.setikonleiste();
    EXPECT_EQ(dialoge.laeufe.at(0).titel, "Symbolleiste");
    EXPECT_EQ(l.symbolleiste, leisteaus);
    EXPECT_EQ(l.hhwndback, tfensterid{});
}

// Each picture of the built-in buttons, normal and disabled, is drawn
// and differs from every other.
TEST(ikonenbilder, jedesbildistanders) {
    std::vector<const char*> namen;
    for (const rikonenart& a : eingebauteikonen()) {
        namen.push_back(a.bild);
        if (a.bilddis != nullptr) {
            namen.push_back(a.bilddis);
        }
    }
    EXPECT_EQ(namen.size(), 28u);
    // Equal pictures collapse into one entry of the set, so equal counts prove that all of them
    // differ.
    std::set<std::vector<std::uint32_t>> bilder;
    for (const char* n : namen) {
        SCOPED_TRACE(n);
        std::vector<std::uint32_t> p;
        ASSERT_TRUE(ikonenpixel(n, p));
        EXPECT_EQ(p.size(), static_cast<std::size_t>(ikonenbildgroesse * ikonenbildgroesse));
        bilder.insert(p);
    }
    EXPECT_EQ(bilder.size(), namen.size());
    std::vector<std::uint32_t> p{1};
    // An unknown name is refused and leaves the output vector unchanged.
    EXPECT_FALSE(ikonenpixel("SMIKONGIBTSNICHT", p));
    EXPECT_EQ(p, std::vector<std::uint32_t>{1});
}

}  // namespace

}  // namespace ikonenleiste_test
