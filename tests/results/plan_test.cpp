#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "base/geraet.h"
#include "base/stift.h"
#include "results/einheitentexte.h"
#include "results/plan.h"
#include "tests/results/plan_hilfe.h"

namespace plan_test {

namespace {

using plantest = tplantest;

TEST_F(plantest, blattfenster) {
    blattfensterberechnen();
    EXPECT_DOUBLE_EQ(plan.xp1, 50.0 / 297);
    EXPECT_DOUBLE_EQ(plan.xp2, 387.0 / 297);
    EXPECT_DOUBLE_EQ(plan.yp1, 23.0 / 297);
    EXPECT_DOUBLE_EQ(plan.yp2, 264.0 / 297);
    blattfenstergrundberechnen();
    EXPECT_DOUBLE_EQ(plan.xp1, 25.0 / 297);
    EXPECT_DOUBLE_EQ(plan.yp2, 289.0 / 297);
}

TEST_F(plantest, weltfensterquadratisch) {
    // A square extent on a landscape page window widens only x; the centre stays.
    netz(4, 4, 1000, 1000, 1, [](double, double) { return 0.0; });
    weltfensterberechnen();
    const double v = (plan.xp2 - plan.xp1) / (plan.yp2 - plan.yp1);
    EXPECT_DOUBLE_EQ(plan.ym1, -50);
    EXPECT_DOUBLE_EQ(plan.ym2, 1050);
    EXPECT_NEAR(plan.xm2 - plan.xm1, v * 1100, 1e-9);
    EXPECT_NEAR((plan.xm1 + plan.xm2) / 2, 500, 1e-9);
    // A wide extent widens y.
    netz(8, 1, 8000, 100, 1, [](double, double) { return 0.0; });
    weltfensterberechnen();
    EXPECT_DOUBLE_EQ(plan.xm1, -400);
    EXPECT_NEAR(plan.ym2 - plan.ym1, 8800 / v, 1e-9);
    EXPECT_NEAR((plan.ym1 + plan.ym2) / 2, 50, 1e-9);
}

TEST_F(plantest, standardstifte) {
    standardstifte();
    struct rfall {
        int stift;
        rstifttype_ext soll;
    };
    const rfall faelle[] = {{1, {0.2f, 0, 0, 0}},     {6, {0.2f, 200, 60, 170}}, {12, {0.5f, 0, 255, 0}},
                            {14, {0.5f, 255, 0, 0}}, {15, rstifttype_ext{}}};
    for (const auto& f : faelle) {
        EXPECT_EQ(*stifteintrag(f.stift), f.soll) << f.stift;
    }
}

TEST_F(plantest, netzundbodenfarben) {
    // No elements: the edges are drawn at once.
    EXPECT_TRUE(netzkantenzeichnen());
    netz(3, 2, 3000, 2000, 2, [](double, double) { return 0.0; });
    const auto& d = ergebnisdaten;
    plan.xm1 = 0, plan.xm2 = 12768, plan.ym1 = 0, plan.ym2 = 12768;
    pixelblatt();
    bodenfarbenzeichnen(false);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).size(), static_cast<std::size_t>(d.kel));
    EXPECT_EQ(flaeche.linien().size(), static_cast<std::size_t>(3 * d.kel));
    // A right-button press during the fill leaves the edges undrawn.
    flaeche.liste.clear();
    eingabe.rechteklicks = 1;
    bodenfarbenzeichnen(false);
    EXPECT_TRUE(flaeche.linien().empty());
    EXPECT_TRUE(flaeche.alle(tprimitivart::polygon).empty());
}

// The id of the item of a dialog run that shows text (blanks aside).
int idvon(const rdialoglauf& lauf, std::string_view text) {
    for (const auto& e : lauf.elemente) {
        std::string_view t = e.text;
        while (!t.empty() && t.front() == ' ') {
            t.remove_prefix(1);
        }
        while (!t.empty() && t.back() == ' ') {
            t.remove_suffix(1);
        }
        if (t == text) {
            return e.id;
        }
    }
    ADD_FAILURE() << "no item \"" << text << "\"";
    return 0;
}

TEST_F(plantest, netzdialog) {
    plan.netzbodennummern = 5;
    // The items found by their texts, as the user finds them: the dialog
    // closed once by its close box, which changes nothing.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    ASSERT_FALSE(netzeinstellungendialog());
    EXPECT_EQ(plan.netzbodennummern, 5);
    const rdialoglauf lauf = dialoge.laeufe.back();
    const int farbig = idvon(lauf, "&farbig"), element = idvon(lauf, "mit &Element-Nr.");
    const int boden = idvon(lauf, "mit &Boden-Nr."), ok = idvon(lauf, "&OK");
    const int abbruch = idvon(lauf, "&Abbruch"), zeigen = idvon(lauf, "&Netz darstellen");
    dialoge.antworten.push_back(tdialogantwort().kreuz(element, true).klick(zeigen));
    ASSERT_TRUE(netzeinstellungendialog());
    EXPECT_EQ(plan.netzelementnummern, 5);
    EXPECT_EQ(plan.netzbodennummern, 6);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
    dialoge.antworten.push_back(tdialogantwort().kreuz(boden, true).klick(ok));
    ASSERT_TRUE(netzeinstellungendialog());
    EXPECT_EQ(plan.netzelementnummern, 6);
    EXPECT_EQ(plan.netzbodennummern, 5);
    dialoge.antworten.push_back(tdialogantwort().kreuz(farbig, false).klick(abbruch));
    EXPECT_FALSE(netzeinstellungendialog());
    EXPECT_EQ(plan.netzfarbig, 5);
}

TEST_F(plantest, schriftundbegriff) {
    // Items: pairs of text and field (1..12), 13 OK, 14 Abbruch.
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "3,5").text(id(12), "1.2").klick(id(13)));
    ASSERT_TRUE(schriftgroessendialog());
    EXPECT_DOUBLE_EQ(plan.schriftgroesseachsen, 35);
    EXPECT_DOUBLE_EQ(plan.schriftgroesserest, 12);
    EXPECT_DOUBLE_EQ(plan.schriftgroessestromlinien, 15);
    const std::string soll = "Begriff \"Wasserstand\" anstelle von \"Potential\"";
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(1), true).klick(id(2)));
    ASSERT_TRUE(potentialbezeichnungdialog());
    EXPECT_EQ(titelangaben.wasserstandbegriff, 5);
    EXPECT_NE(dialoge.laeufe.back().elemente.front().text.find(soll), std::string::npos);
    titelangaben = {};
}

}  // namespace

namespace {

// Number labels: node numbers in pen 7, element numbers in pen 6 while node
// numbers are shown (pens apply when the mesh is not coloured).
TEST_F(tplantest, nummernstifte) {
    netz(2, 1, 2000, 1000, 1, [](double, double) { return 0.0; });
    standardstifte();
    plan.netzfarbig = 6;
    plan.netzknotennummern = 5;
    plan.netzelementnummern = 5;
    plan.xm1 = -100, plan.xm2 = 2100, plan.ym1 = -100, plan.ym2 = 1100;
    geraetezustand.clientbereich = {0, 0, 1000, 800};
    netzbildzeichnen();
    std::map<std::string, rcolor_ext> farben;
    rcolor_ext farbe{};
    for (const auto& p : flaeche.liste) {
        if (p.art == tprimitivart::textfarbe) {
            farbe = p.farbe;
        } else if (p.art == tprimitivart::text) {
            farben[p.text] = farbe;
        }
    }
    ASSERT_EQ(farben.count("6"), 1u);         // node 6 (there are 4 elements)
    EXPECT_EQ(farben["6"], (rcolor_ext{255, 0, 0}));
    EXPECT_EQ(farben["4"], (rcolor_ext{200, 60, 170}));   // element 4 drawn after node 4
}

}  // namespace

}  // namespace plan_test
