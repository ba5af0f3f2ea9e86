#include <gtest/gtest.h>

#include "base/abbildung.h"
#include "graphics/plot.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/zeitschritte.h"
#include "tests/results/plan_hilfe.h"

namespace ansicht_test {

namespace {

class ansichttest : public tplantest {
protected:
    void SetUp() override {
        tplantest::SetUp();
        ansichtzuruecksetzen();
        allezeiten = {};
        geraetezustand.clientbereich = {0, 0, 600, 800};
    }
    // The world point under a pixel, as the plan maps it.
    void welt(int x, int y, double& ux, double& uy) {
        planzeichnungsinit(false);
        const auto& z = geraetezustand;
        ux = pixelzuweltx(x, z.rollversatz.x, abbildung.einheitenjepixelzoom);
        uy = pixelzuwelty(y, z.rollversatz.y, abbildung.einheitenjepixelzoom);
    }
};

// Items: 1, 2 field, 3 "nehmen", 4..11 presets, 12 Abbruch.
TEST_F(ansichttest, zoom) {
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "20").klick(id(9)));
    EXPECT_FALSE(zoomdialog());
    EXPECT_EQ(umgebung.meldungen.back(), "Fehler|Zoomfaktor < 0.4 bzw. > 16.0 !|| OK |");
    EXPECT_EQ(ansicht.bildzoom, 1.0);
    abbildung.einheitenjepixel = 2;
    geraetezustand.rollversatz = {5, 7};
    dialoge.antworten.push_back(tdialogantwort().klick(id(9)));
    ASSERT_TRUE(zoomdialog());
    EXPECT_EQ(ansicht.bildzoom, 2.5);
    EXPECT_EQ(abbildung.einheitenjepixelzoom, 0.8);
    EXPECT_EQ(geraetezustand.rollversatz, (rpaar{0, 0}));
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "3,25").klick(id(3)));
    ASSERT_TRUE(zoomdialog());
    EXPECT_EQ(ansicht.bildzoom, 3.25);
    dialoge.antworten.push_back(tdialogantwort().klick(id(12)));
    EXPECT_FALSE(zoomdialog());
}

TEST_F(ansichttest, mausrad) {
    auto& p = plan;
    p.xm1 = 0, p.xm2 = 1000, p.ym1 = 0, p.ym2 = 700;
    // Without a key the wheel scrolls (the shell's tests); the window stays.
    EXPECT_TRUE(mausrad(120, 10, 10));
    EXPECT_EQ(p.xm2, 1000);
    // Ctrl, wheel up: 90 % about the point under the cursor, which stays.
    eingabe.gedrueckt = {ttaste::strg};
    double ux = 0, uy = 0, nx = 0, ny = 0;
    welt(300, 420, ux, uy);
    EXPECT_TRUE(mausrad(120, 300, 420));
    EXPECT_NEAR(p.xm2 - p.xm1, 900, 1e-9);
    EXPECT_NEAR(p.ym2 - p.ym1, 630, 1e-9);
    welt(300, 420, nx, ny);
    EXPECT_NEAR(nx, ux, 1e-9);
    EXPECT_NEAR(ny, uy, 1e-9);
    EXPECT_TRUE(mausrad(-120, 300, 420));
    EXPECT_NEAR(p.xm2 - p.xm1, 1000, 1e-9);
    // Ctrl and Shift, wheel down: 5 % of the width to the left.
    p.xm1 = 0, p.xm2 = 1000;
    eingabe.gedrueckt = {ttaste::strg, ttaste::shift};
    EXPECT_TRUE(mausrad(-120, 300, 420));
    EXPECT_DOUBLE_EQ(p.xm1, -50);
    EXPECT_DOUBLE_EQ(p.xm2, 950);
    eingabe.gedrueckt = {ttaste::shift};
    const double ym1 = p.ym1;
    EXPECT_TRUE(mausrad(120, 300, 420));
    EXPECT_NEAR(p.ym1 - ym1, 0.05 * (p.ym2 - p.ym1), 1e-9);
}

// Until a load has the velocity and gradient defaults the kind is not
// asked (the choice itself: the shell's tests).
TEST_F(ansichttest, isolinienartvordemladen) {
    EXPECT_TRUE(isolinienartdialog());
    EXPECT_TRUE(dialoge.laeufe.empty());
}

TEST_F(ansichttest, schichtgrenzen) {
    netz(4, 4, 400, 400, 1, [](double x, double) { return x; });
    auto& d = ergebnisdaten;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        d.ukgwl[i] = d.knotenx[i] / 100;         // 0 .. 4
        d.okgwl[i] = 10 + d.knoteny[i] / 10;      // 10 .. 50
    }
    // A kind-1 file: no "OKDs" button. Items: 1, 2 OKGwl, 3 UKGwl,
    // 4 Abbruch, 5..7 normal, colour, 3D.
    d.systemart = 1;
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(6), true).klick(id(3)));
    ASSERT_TRUE(schichtgrenzenisolinien());
    for (const auto& e : dialoge.laeufe.back().elemente) {
        EXPECT_NE(e.text.rfind("OKDs", 0), 0u) << e.text;
    }
    EXPECT_EQ(titelangaben.schichtname, "UKGwl");
    EXPECT_EQ(ansicht.schichtfarbig, 5);
    EXPECT_EQ(ansicht.schicht3d, 6);
    EXPECT_EQ(d.schichtwert[static_cast<std::size_t>(d.kkn)], 4);
    EXPECT_EQ(ansicht.schichtmax, 4);
    EXPECT_NEAR(ansicht.schichtabstand, 0.2, 1e-15);   // 4 / 7 = 0.57: leading 5 becomes 2
    // Thickness OKGwl - UKGwl.
    dialoge.antworten.push_back(tdialogantwort().klick(id(1)));
    ASSERT_TRUE(schichtdickeisolinie());
    EXPECT_EQ(titelangaben.schichtname, "OKGwl - UKGwl");
    EXPECT_EQ(d.schichtwert[1], 10);
    // At most two nodes: the values and defaults stay.
    d.kkn = 2;
    const double alt = ansicht.schichtmax;
    d.schichtwert[1] = -7;
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));
    ASSERT_TRUE(schichtgrenzenisolinien());
    EXPECT_EQ(d.schichtwert[1], -7);
    EXPECT_EQ(ansicht.schichtmax, alt);
}

TEST_F(ansichttest, differenzenerstnachfrage) {
    netz(2, 2, 100, 100, 1, [](double x, double) { return x; });
    tkrig plot;
    umgebung.antworten = {2};
    EXPECT_FALSE(differenzisolinien(plot));
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0],
              "Bestätigen|Datei muss komplett neu eingelesen werden!|Soll das jetzt geschehen ?||   ja   | Abbruch |");
    EXPECT_TRUE(dialoge.laeufe.empty());
    EXPECT_EQ(ergebnisdaten.potentialdifferenz[1], 0);
}

}  // namespace

}  // namespace ansicht_test
