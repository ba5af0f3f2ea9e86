/*
 * Checks the status bar: its division into parts, the texts in them and the placement of the view
 * when the frame changes size. Weights can be set on a tstatusbar right after construction, but
 * texts take effect once init has created its window. The headless surface records the bar's data
 * and the window positions under their handles, and the tests read them back from there.
 */
#include "base/dialogs/statuszeile.h"

#include <gtest/gtest.h>

#include "base/dialogs/ikonenleiste.h"
#include "base/geraet.h"
#include "platform/headless/oberflaeche.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace statuszeile_test {

namespace {

TEST(statuszeile, rechtekanten) {
    // Each part's width is rounded by itself, with halves going to the even number, and the edges
    // add the widths up. Weights 150, 100, 100 and 60 on 1920 give 702, 468, 468 and 281, which
    // ends at 1919. The sum can also overshoot: a width of 3 ends at 4.
    const struct {
        std::vector<int> gewichte;
        int breite;
        std::vector<int> kanten;
    } faelle[] = {
        {{150, 100, 100, 60}, 1920, {702, 1170, 1638, 1919}},
        {{100}, 1920, {1920}},
        {{1, 1}, 3, {2, 4}},                   // 1.5 goes to the even 2
        {{1, 1, 1, 1}, 10, {2, 4, 6, 8}},      // 2.5 goes to 2 each time
        {{0, 0}, 800, {800, 1600}},            // no weights: no division by zero
    };
    for (const auto& f : faelle) {
        // Parts count from 1, so the weights are shifted by one and slot 0 stays unused.
        std::array<int, statusmaxparts + 1> b{};
        for (std::size_t i = 0; i < f.gewichte.size(); ++i) {
            b[i + 1] = f.gewichte[i];
        }
        EXPECT_EQ(statusrechtekanten(b, static_cast<int>(f.gewichte.size()), f.breite), f.kanten);
    }
}

class statuszeiletest : public ::testing::Test {
protected:
    theadlessoberflaeche oberflaeche;
    const tfensterid rahmen{7}, ansicht{8};
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&oberflaeche);
        // This global names the window that wmsize places between the bars.
        geraetezustand.ansichtfenster = ansicht;
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        geraetezustand.ansichtfenster = {};
    }
};

TEST_F(statuszeiletest, teileundanzahl) {
    EXPECT_EQ(tstatusbar(rahmen, 12, "x").anzparts, 10);
    EXPECT_EQ(tstatusbar(rahmen, 0, "x").anzparts, 1);
    tstatusbar s(rahmen, 4, "Status");
    s.setzebreite(1, 150);
    s.setzebreite(4, 60);
    // Parts run from 1 to 10, so these two calls change nothing.
    s.setzebreite(0, 999);
    s.setzebreite(11, 999);
    EXPECT_FALSE(s.aktiv());
    // Before init there is no window to take the text, and holetext stays empty.
    s.setzetext("ohne Fenster", 1, 1);
    EXPECT_EQ(s.holetext(1), "");
    s.init();
    ASSERT_TRUE(s.aktiv());
    const auto& st = oberflaeche.status.at(static_cast<std::uintptr_t>(s.hwndstatusbar));
    EXPECT_EQ(st.eltern, rahmen);
    // Parts 2 and 3 were given no weight, yet the edges equal those for 150, 100, 100 and 60, so
    // the default is 100.
    EXPECT_EQ(st.rechtekanten, (std::vector<int>{702, 1170, 1638, 1919}));
}

TEST_F(statuszeiletest, texteinteilen) {
    tstatusbar s(rahmen, 4, "Status");
    s.init();
    s.setzetext("Lese Datei", 1, 0);
    s.setzetext("Ebene 3", 4, 1);
    // A bar of 4 has no parts 0 and 5: neither a text nor a redraw is added, and both counts below
    // stay at 2.
    s.setzetext("nie", 0, 1);
    s.setzetext("nie", 5, 1);
    EXPECT_EQ(s.holetext(1), "Lese Datei");
    EXPECT_EQ(s.holetext(4), "Ebene 3");
    EXPECT_EQ(s.holetext(0), "");
    EXPECT_EQ(s.holetext(5), "");
    const auto& st = oberflaeche.status.at(static_cast<std::uintptr_t>(s.hwndstatusbar));
    EXPECT_EQ(st.texte.size(), 2u);
    EXPECT_EQ(st.neuzeichnen, 2);
    s.setzetext("", 1, 1);
    EXPECT_EQ(s.holetext(1), "");
    // Overlong texts are cut to 500 characters, not bytes.
    std::string lang;
    for (int i = 0; i < 600; ++i) {
        lang += "ä";
    }
    s.setzetext(lang, 2, 1);
    // "ä" takes 2 bytes in UTF-8, so 500 characters make 1000 bytes.
    EXPECT_EQ(s.holetext(2).size(), 1000u);
}

TEST_F(statuszeiletest, groessenaenderunglegtansichtzwischendieleisten) {
    oberflaeche.client[7] = {0, 0, 800, 600};
    tsmarty leiste("Kruv", rahmen, 3);
    ikonenleiste = &leiste;
    tstatusbar s(rahmen, 4, "Status");
    s.init();
    // Packed as in WM_SIZE: width in the low word, height in the high word.
    const std::intptr_t lp = 800 | (600 << 16);
    EXPECT_TRUE(s.wmsize(rahmen, 0, lp));
    // The icon bar takes 28 at the top and the status bar 22 at the bottom, which leaves 550 of
    // 600 for the view.
    EXPECT_EQ(oberflaeche.lage[8], (theadlessoberflaeche::rrechteck{0, 28, 800, 600 - 28 - 22}));
    EXPECT_EQ(oberflaeche.lage[static_cast<std::uintptr_t>(s.hwndstatusbar)],
              (theadlessoberflaeche::rrechteck{0, 600 - 22, 800, 22}));

    // Without the status bar the view grows by its height.
    s.deinit();
    EXPECT_FALSE(s.aktiv());
    EXPECT_TRUE(oberflaeche.status.empty());
    s.wmsize(rahmen, 0, lp);
    EXPECT_EQ(oberflaeche.lage[8], (theadlessoberflaeche::rrechteck{0, 28, 800, 600 - 28}));
    // A floating icon bar takes no room in the frame, so the view starts at 0.
    leiste.symbolleiste = leisteschwebend;
    s.wmsize(rahmen, 0, lp);
    EXPECT_EQ(oberflaeche.lage[8], (theadlessoberflaeche::rrechteck{0, 0, 800, 600}));
    // The pointer refers to a local, so it is cleared before leiste is destroyed.
    ikonenleiste = nullptr;
}

}  // namespace

}  // namespace statuszeile_test
