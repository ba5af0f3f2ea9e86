/*
 * Checks the nearest-node search, the mouse mode that reports values under the pointer, and the
 * information boxes of the results part. The fixture lays a small mesh with a linear field into
 * the global result data, sets the window and plan, and turns the heat switch on. The tests then
 * call the functions directly and read back what the environment recorded: status texts, messages
 * and dialog runs. rohesuche serves as the reference for the search, and welt supplies the
 * expected world position for a pixel.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/abbildung.h"
#include "base/zahltext.h"
#include "graphics/plot.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/einzelwerte.h"
#include "tests/results/plan_hilfe.h"

namespace einzelwerte_test {

namespace {

class einzelwertetest : public tplantest {
protected:
    reinzelwerte einzelwerte;
    // The base SetUp comes first, so it cannot overwrite the window, plan and mesh set below.
    void SetUp() override {
        tplantest::SetUp();
        ansichtzuruecksetzen();
        einzelwerte = {};
        geraetezustand.clientbereich = {0, 0, 600, 800};
        auto& p = plan;
        p.xm1 = 0, p.xm2 = 1000, p.ym1 = 0, p.ym2 = 500;
        // 10 by 5 cells give 11 * 6 = 66 nodes and 10 * 5 * 2 = 100 triangles, the counts
        // infokaesten expects in its message.
        netz(10, 5, 1000, 500, 2, [](double x, double y) { return 10 + 0.01 * x + 0.002 * y; });
        auto& d = ergebnisdaten;
        d.stroemungsdaten = false;
        d.waermedaten = schalterja;
    }
    // The world point under a pixel, as the plan maps it.
    void welt(int x, int y, double& ux, double& uy) {
        // The scroll offset and scale are read after this call, so they belong to the current plan
        // and window.
        planzeichnungsinit(false);
        const auto& z = geraetezustand;
        ux = pixelzuweltx(x, z.rollversatz.x, abbildung.einheitenjepixelzoom);
        uy = pixelzuwelty(y, z.rollversatz.y, abbildung.einheitenjepixelzoom);
    }
};

// Visits all nodes from 1 to kkn; the strict comparison keeps the lower number on equal distances,
// and an empty mesh gives 0.
std::int32_t rohesuche(double px, double py) {
    const auto& d = ergebnisdaten;
    double beste = 0;
    std::int32_t knoten = 0;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const double dx = d.knotenx[static_cast<std::size_t>(k)] - px;
        const double dy = d.knoteny[static_cast<std::size_t>(k)] - py;
        const double r = std::sqrt(dx * dx + dy * dy);
        if (knoten == 0 || r < beste) {
            beste = r;
            knoten = k;
        }
    }
    return knoten;
}

TEST_F(einzelwertetest, naechsterknoten) {
    auto& d = ergebnisdaten;
    // Equal distances: the lower node number, wherever it stands.
    d.kkn = 4;
    // From (1, 0) nodes 2 and 3 are both 1 away, so 2 wins. From (1, 2.6) node 4 is 2.4 away and
    // nodes 2 and 3 about 2.79.
    const double x[] = {50, 2, 0, 1}, y[] = {50, 0, 0, 5};
    for (std::size_t k = 1; k <= 4; ++k) {
        d.knotenx[k] = x[k - 1];
        d.knoteny[k] = y[k - 1];
    }
    EXPECT_EQ(naechsterknoten(1, 0), 2);
    EXPECT_EQ(naechsterknoten(1, 2.6), 4);
    d.kkn = 0;
    EXPECT_EQ(naechsterknoten(1, 0), 0);
    // The pruned search finds what the full one finds, also on coarse grids
    // with many equal distances.
    std::mt19937 zufall(7);
    for (int satz = 0; satz < 20; ++satz) {
        std::uniform_int_distribution<int> n(1, 400);
        d.kkn = n(zufall);
        std::uniform_real_distribution<double> lage(-100, 100);
        for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
            // Odd rounds snap to multiples of 20, 11 values per axis and so 121 places; with more
            // nodes than that some share a place and the lower number has to win.
            d.knotenx[k] = satz % 2 ? std::round(lage(zufall) / 20) * 20 : lage(zufall);
            d.knoteny[k] = satz % 2 ? std::round(lage(zufall) / 20) * 20 : lage(zufall);
        }
        for (int q = 0; q < 100; ++q) {
            // Snapping to multiples of 10 puts points midway between grid nodes, for example 10
            // between 0 and 20, which provokes ties.
            const double px = satz % 2 ? std::round(lage(zufall) / 10) * 10 : lage(zufall);
            const double py = satz % 2 ? std::round(lage(zufall) / 10) * 10 : lage(zufall);
            ASSERT_EQ(naechsterknoten(px, py), rohesuche(px, py)) << satz << " " << px << " " << py;
        }
    }
}

// Moves update the status bar once per position; a left click also opens
// the value box; other modes leave the message to the others.
TEST_F(einzelwertetest, modus37) {
    auto& d = ergebnisdaten;
    d.darstellungsmodus = tdarstellung::isolinien;
    EXPECT_FALSE(einzelwertklick(einzelwerte, 1, 300, 420));
    EXPECT_TRUE(umgebung.statustexte.empty());
    EXPECT_TRUE(dialoge.laeufe.empty());
    ASSERT_TRUE(einzelwertemodus(einzelwerte));
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::einzelwertabfrage);
    double ux = 0, uy = 0;
    welt(300, 420, ux, uy);
    EXPECT_TRUE(einzelwertklick(einzelwerte, 0, 300, 420));
    EXPECT_EQ(umgebung.statustexte, (std::vector<std::string>{"2: x = " + zahltext(ux, 10, 2) + "  y = " + zahltext(uy, 10, 2) +
                                                     "   "}));
    // The same pixel again is still handled, hence true, but adds no second status text.
    EXPECT_TRUE(einzelwertklick(einzelwerte, 0, 300, 420));
    EXPECT_EQ(umgebung.statustexte.size(), 1u);
    EXPECT_TRUE(dialoge.laeufe.empty());
    EXPECT_TRUE(einzelwertklick(einzelwerte, 2, 300, 420));
    EXPECT_TRUE(dialoge.laeufe.empty());
    EXPECT_TRUE(einzelwertklick(einzelwerte, 1, 300, 420));
    EXPECT_EQ(umgebung.statustexte.size(), 1u);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    // The reference search from the same world point names the expected node, so the box is
    // checked without relying on naechsterknoten.
    const std::int32_t k = rohesuche(ux, uy);
    ASSERT_GT(k, 0);
    const auto i = static_cast<std::size_t>(k);
    const auto& lauf = dialoge.laeufe[0];
    EXPECT_EQ(lauf.titel, "Einzelwerte");
    ASSERT_GE(lauf.elemente.size(), 5u);
    EXPECT_EQ(lauf.elemente[0].text, " Werte am Knoten " + std::to_string(k) + "   Zeit = " + zeitstr(0));
    EXPECT_EQ(lauf.elemente[1].text, " x = " + zahltext(d.knotenx[i], 10, 3));
    EXPECT_EQ(lauf.elemente[2].text, " y = " + zahltext(d.knoteny[i], 10, 3));
    EXPECT_EQ(lauf.elemente[3].text, " Temperatur = " + zahltext(d.potential[i], 14, 4));
    // Contaminant files: the concentration; a new position updates the status bar first.
    d.waermedaten = schalternein;
    EXPECT_TRUE(einzelwertklick(einzelwerte, 1, 40, 700));
    EXPECT_EQ(umgebung.statustexte.size(), 2u);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[1].elemente[3].text.rfind(" Konzentration = ", 0), 0u);
    // Entering the mode again shows the same position once more.
    ASSERT_TRUE(einzelwertemodus(einzelwerte));
    EXPECT_TRUE(einzelwertklick(einzelwerte, 0, 40, 700));
    EXPECT_EQ(umgebung.statustexte.size(), 3u);
}

TEST_F(einzelwertetest, infokaesten) {
    auto& d = ergebnisdaten;
    transportsysteminfo();
    d.waermedaten = schalternein;
    transportsysteminfo();
    const std::string rest = "|mit 100 Dreieckselementen und 66 Knoten | Zeit = " + zeitstr(0) + "||OK    |";
    EXPECT_EQ(umgebung.meldungen,
              (std::vector<std::string>{"Info|Wärmetransport|System" + rest, "Info|Schadstofftransport|System" + rest}));
    maximalgroesseninfo();
    // transportsysteminfo reports through meldungen, so this box is the first dialog run recorded.
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    const auto& m = dialoge.laeufe[0];
    EXPECT_EQ(m.titel, "Maximal");
    EXPECT_EQ(m.elemente[1].text, "Anzahl Elemente = 225000");
    EXPECT_EQ(m.elemente[2].text, "Anzahl Knoten = 225000");
    EXPECT_EQ(m.elemente[3].text, "Anzahl Höhenlinien = 100");
    // The explanation: Abbruch gives false, OK true.
    dialoge.antworten.push_back(tdialogantwort().klick(id(8)));
    EXPECT_FALSE(einzelwerteerklaeren());
    dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
    EXPECT_TRUE(einzelwerteerklaeren());
    EXPECT_EQ(dialoge.laeufe.back().titel, "Einzelwerte");
}

}  // namespace

}  // namespace einzelwerte_test
