#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <numbers>
#include <random>
#include <vector>

#include "platform/headless/system.h"
#include "results/glatt.h"
#include "results/naechsterpunkt.h"
#include "tests/results/plan_hilfe.h"

namespace drehen_test {

namespace {

struct rauge {
    double x, y, z;
};

class drehentest : public tplantest {
protected:
    tnew3d plot;
    theadlesssystem system;

    void SetUp() override {
        tplantest::SetUp();
        dienste.setze(&system);
        netz(4, 3, 400, 300, 1, [](double x, double y) { return 10 + x / 100 + y / 50; });
        plan.xp1 = 0;
        plan.yp1 = 0;
        plan.xp2 = 1;
        plan.yp2 = 1;
        ergebnisdaten.darstellungsmodus = tdarstellung::dreieck3d;
        plot.xaug = 150;
        plot.yaug = -600;
        plot.zaug = 80;
        plot.hnull = 5;
        const auto& d = ergebnisdaten;
        ASSERT_TRUE(plot.updatedreieck("", d.kel, d.kkn, inz(), kx(), ky(), pot(), 0, 0, 1, 1));
    }
    rauge auge() const { return {plot.xaug, plot.yaug, plot.zaug}; }
    rauge relativ() const { return {plot.xaug - plot.x3dmitte, plot.yaug - plot.y3dmitte, plot.zaug - plot.z3dmitte}; }
    static double laenge(rauge a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
};

// Each rotation turns the eye in its axis' plane by drehwinkel·π/280 about
// the centre; the other coordinate and the distance stay; plus then minus
// comes back.
TEST_F(drehentest, drehtabelle) {
    using tdreh = bool (tnew3d::*)();
    const struct {
        tdreh plus, minus;
        int achse;                             // 0 x, 1 y, 2 z: the coordinate that stays
    } faelle[] = {
        {&tnew3d::rotxplus, &tnew3d::rotxminus, 0},
        {&tnew3d::rotyplus, &tnew3d::rotyminus, 1},
        {&tnew3d::rotzplus, &tnew3d::rotzminus, 2},
    };
    for (const double winkel : {45.0, 100.0}) {
        plot.drehwinkel = winkel;
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.achse);
            const rauge a = auge(), ra = relativ();
            (plot.*f.plus)();
            const rauge b = auge(), rb = relativ();
            EXPECT_EQ(plot.xaugalt, a.x);
            EXPECT_EQ(plot.yaugalt, a.y);
            EXPECT_EQ(plot.zaugalt, a.z);
            const double va[3] = {ra.x, ra.y, ra.z}, vb[3] = {rb.x, rb.y, rb.z};
            const double bleibt[3] = {a.x, a.y, a.z}, jetzt[3] = {b.x, b.y, b.z};
            EXPECT_EQ(jetzt[f.achse], bleibt[f.achse]);
            EXPECT_NEAR(laenge(rb), laenge(ra), 1e-9);
            // The angle within the plane of the two other coordinates.
            const int i = (f.achse + 1) % 3, j = (f.achse + 2) % 3;
            const double w = std::atan2(va[i] * vb[j] - va[j] * vb[i], va[i] * vb[i] + va[j] * vb[j]);
            EXPECT_NEAR(std::fabs(w), winkel * std::numbers::pi / 280, 1e-12);
            (plot.*f.minus)();
            EXPECT_NEAR(plot.xaug, a.x, 1e-12 * laenge(ra));
            EXPECT_NEAR(plot.yaug, a.y, 1e-12 * laenge(ra));
            EXPECT_NEAR(plot.zaug, a.z, 1e-12 * laenge(ra));
        }
    }
    EXPECT_EQ(system.piepser, 0);
    // The rebuilt face list follows the eye.
    EXPECT_GT(plot.anzflaechen, 0);
}

// Closer by 0.8 until the eye lies within half the diagonal: then the
// default eye, with one beep; further away by 1.25 keeps the direction.
TEST_F(drehentest, annaehernundentfernen) {
    const rauge r = relativ();
    plot.calcaugwerteplusminus(1.25);
    EXPECT_NEAR(relativ().x, 1.25 * r.x, 1e-9);
    EXPECT_NEAR(relativ().y, 1.25 * r.y, 1e-9);
    EXPECT_NEAR(relativ().z, 1.25 * r.z, 1e-9);
    const double dx = plot.x3dmax - plot.x3dmin, dy = plot.y3dmax - plot.y3dmin, dz = plot.z3dmax - plot.z3dmin;
    const double diagonale = std::sqrt(dx * dx + dy * dy + dz * dz);
    int schritte = 0;
    while (system.piepser == 0 && schritte < 100) {
        const double vorher = laenge(relativ());
        plot.calcaugwerteplusminus(0.8);
        ++schritte;
        if (system.piepser == 0) {
            EXPECT_GT(laenge(relativ()), 0.5 * diagonale);
            EXPECT_NEAR(laenge(relativ()), 0.8 * vorher, 1e-9);
        } else {
            EXPECT_LE(0.8 * vorher, 0.5 * diagonale);
        }
    }
    EXPECT_EQ(system.piepser, 1);
    plot.calcaugwerte();
    const rauge s = auge();
    EXPECT_EQ(plot.xaug, s.x);
    EXPECT_EQ(plot.yaug, s.y);
    EXPECT_EQ(plot.zaug, s.z);
}

// Outside the 3D modes: a beep and nothing changes, the saved eye included.
TEST_F(drehentest, ohne3dansicht) {
    plot.xaugalt = plot.yaugalt = plot.zaugalt = 7;
    ergebnisdaten.darstellungsmodus = tdarstellung::isolinien;
    const rauge a = auge();
    EXPECT_TRUE(plot.rotxplus());
    plot.calcaugwerteplusminus(0.8);
    EXPECT_FALSE(plot.allgemeindrehen(3, 1.0));
    EXPECT_EQ(system.piepser, 2);
    EXPECT_EQ(plot.xaug, a.x);
    EXPECT_EQ(plot.yaug, a.y);
    EXPECT_EQ(plot.zaug, a.z);
    EXPECT_EQ(plot.xaugalt, 7);
    EXPECT_EQ(plot.zaugalt, 7);
}

// The step-angle dialog: not above 0 gives 1, above 360 gives 360;
// Abbruch keeps the angle.
TEST_F(drehentest, drehwinkeldialog) {
    constexpr int feld = 103, ok = 104, abbruch = 105;
    const struct {
        const char* eingabe;
        double winkel;
    } faelle[] = {{"0", 1.0}, {"-5", 1.0}, {"360", 360.0}, {"400", 360.0}, {"12.5", 12.5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        plot.drehwinkel = 45;
        dialoge.antworten.push_back(tdialogantwort().text(feld, f.eingabe).klick(ok));
        plot.defdrehwinkel();
        EXPECT_EQ(plot.drehwinkel, f.winkel);
    }
    dialoge.antworten.push_back(tdialogantwort().text(feld, "90").klick(abbruch));
    plot.defdrehwinkel();
    EXPECT_EQ(plot.drehwinkel, 12.5);
    dialoge.antworten.push_back(tdialogantwort().klick(abbruch));
    plot.defdrehwinkel();
    ASSERT_FALSE(dialoge.laeufe.empty());
    EXPECT_EQ(dialoge.laeufe.back().titel, "Drehwinkel für 3D");
    EXPECT_EQ(dialoge.laeufe.back().element(feld)->text, "12.500");
}

// The grid answers as the scan, ties included: points on an integer
// lattice asked at half-integer places, and scattered points.
TEST(naechsterpunkt, wiederscan) {
    std::mt19937 zufall(5);
    for (const bool gitter : {true, false}) {
        SCOPED_TRACE(gitter);
        std::vector<double> x(1, 0), y(1, 0);
        std::uniform_real_distribution<double> w(-50, 50);
        const int n = 400;
        for (int i = 1; i <= n; ++i) {
            x.push_back(gitter ? (i - 1) % 20 : w(zufall));
            y.push_back(gitter ? (i - 1) / 20 : w(zufall));
        }
        // Corners of "triangles" in a shuffled order, with repeats and
        // numbers outside the points.
        std::vector<std::int32_t> liste;
        std::uniform_int_distribution<std::int32_t> p(0, n + 2);
        for (int i = 0; i < 3 * n; ++i) {
            liste.push_back(p(zufall));
        }
        tnaechsterpunkt suche;
        suche.aufbauen(x.data(), y.data(), n, liste);
        std::uniform_int_distribution<int> h(-6, 46);
        for (int q = 0; q < 3000; ++q) {
            const double px = gitter ? h(zufall) * 0.5 : w(zufall) * 1.5;
            const double py = gitter ? h(zufall) * 0.5 : w(zufall) * 1.5;
            ASSERT_EQ(suche.suchen(px, py), tnaechsterpunkt::scan(x.data(), y.data(), n, liste, px, py))
                << px << " " << py;
        }
    }
    tnaechsterpunkt leer;
    leer.aufbauen(nullptr, nullptr, 0, {});
    EXPECT_EQ(leer.suchen(1, 2), 0);
}

// Node numbers over the triangles: a node is written once per triangle,
// always at one place. Over the raster: each node of a triangle once; a
// node of no triangle not at all.
TEST_F(drehentest, knotennummern) {
    netz(2, 2, 200, 200, 1, [](double x, double y) { return 10 + x / 50 + y / 100; });
    auto& d = ergebnisdaten;
    d.kkn = 10;                                // node 10 belongs to no triangle
    d.knotenx[10] = 100;
    d.knoteny[10] = 100;
    int dreiecke5 = 0;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        for (int k = 0; k < 3; ++k) {
            dreiecke5 += d.elementknoten[static_cast<std::size_t>(3 * e - 2 + k)] == 5;
        }
    }
    ASSERT_GE(dreiecke5, 4);
    // Text primitives by text, with the numbers (5) or without (6); each
    // character is a primitive of its own.
    const auto texte = [&](bool raster, std::int32_t nummern) {
        plot.xaug = 90;
        plot.yaug = -400;
        plot.zaug = 60;
        plot.hnull = 0;
        plot.anzux = plot.anzuy = 4;
        const bool gut = raster ? plot.updaterechteck("", d.kel, d.kkn, inz(), kx(), ky(), pot(), 0, 0, 1, 1)
                                : plot.updatedreieck("", d.kel, d.kkn, inz(), kx(), ky(), pot(), 0, 0, 1, 1);
        EXPECT_TRUE(gut);
        plot.bild_ko_3d();
        pixelblatt();
        setwindowsschriften(true);
        plot.wertrectbeschriften = nummern;
        EXPECT_TRUE(plot.flaechendarstellen(false, 1, 7));
        return flaeche.alle(tprimitivart::text);
    };
    const auto zusaetzlich = [&](bool raster) {
        std::map<std::string, std::vector<rprimitiv>> mit;
        for (const auto& p : texte(raster, 5)) {
            mit[p.text].push_back(p);
        }
        for (const auto& p : texte(raster, 6)) {
            auto& v = mit[p.text];
            if (!v.empty()) {
                v.erase(v.begin());
            }
        }
        return mit;
    };
    const auto dreieckig = zusaetzlich(false);
    const auto& fuenf = dreieckig.at("5");
    ASSERT_EQ(static_cast<int>(fuenf.size()), dreiecke5);
    for (const auto& p : fuenf) {
        EXPECT_EQ(p.a, fuenf[0].a);
        EXPECT_EQ(p.b, fuenf[0].b);
    }
    const auto gerastert = zusaetzlich(true);
    for (int k = 1; k <= 9; ++k) {
        const auto it = gerastert.find(std::to_string(k));
        ASSERT_NE(it, gerastert.end()) << k;
        EXPECT_EQ(it->second.size(), 1u) << k;
    }
    for (const auto& [text, v] : gerastert) {
        EXPECT_TRUE(v.empty() || (text.size() == 1 && text[0] >= '1' && text[0] <= '9')) << text;
    }
    EXPECT_EQ(system.piepser, 0);
}

}  // namespace

}  // namespace drehen_test
