#include "results/knotenwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/parallel.h"
#include "ergebnis_hilfe.h"
#include "results/zeitschritte.h"

namespace knotenwerte_test {

namespace {

// Uniform flow: every node gradient is the slope of the plane.
TEST_F(ergebnistest, gleichfoermigestroemung) {
    rbeispielvorgabe v;
    v.nx = 6;
    v.ny = 5;
    v.boeden = 1;
    schreiben(v);
    ASSERT_TRUE(laden());
    const auto& d = ergebnisdaten;
    const double vx = beispielboden(v, 1).khx * 0.001 / beispielboden(v, 1).neff;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
        ASSERT_NEAR(d.knotengradx[k], 0.001, 1e-12) << k;
        ASSERT_NEAR(d.knotengrady[k], 0.0, 1e-12) << k;
        ASSERT_NEAR(d.knotengrad[k], 0.001, 1e-12) << k;
        ASSERT_EQ(d.knotenvx[k], vx) << k;
        ASSERT_EQ(d.knotenvy[k], 0.0);
        ASSERT_EQ(d.knotenv[k], vx);
    }
    // The lower right corner lies in one element, an inner node in six.
    EXPECT_EQ(d.elementeproknoten[static_cast<std::size_t>(v.nx + 1)], 1);
    EXPECT_EQ(d.elementeproknoten[static_cast<std::size_t>(v.nx + 3)], 6);
}

// Nodes of excluded elements only get 0; all soils bring them back.
TEST_F(ergebnistest, bodenausschluss) {
    rbeispielvorgabe v;
    v.nx = 4;
    v.ny = 2;
    v.boeden = 4;                              // one soil per cell column
    schreiben(v);
    ASSERT_TRUE(laden());
    auto& d = ergebnisdaten;
    d.bodenausschluss = schalterja;
    d.ausgeschlossenerboden = 1;
    knotenwerteberechnen(false);
    EXPECT_EQ(d.knotenv[1], 0.0);              // left edge: only soil-1 elements
    EXPECT_EQ(d.knotengrad[1], 0.0);
    EXPECT_EQ(d.elementeproknoten[1], 0);
    EXPECT_GT(d.knotenv[3], 0.0);
    knotenwerteberechnen(true);
    EXPECT_GT(d.knotenv[1], 0.0);
}

// Opposite velocities cancel at a shared node.
TEST_F(ergebnistest, entgegengesetztegeschwindigkeiten) {
    rbeispielvorgabe v;
    v.nx = 1;
    v.ny = 1;
    schreiben(v);
    ASSERT_TRUE(laden());
    auto& d = ergebnisdaten;
    d.elementvx[1] = 2.5;
    d.elementvy[1] = -1;
    d.elementvx[2] = -2.5;
    d.elementvy[2] = 1;
    knotenwerteberechnen(false);
    EXPECT_EQ(d.knotenvx[1], 0.0);             // node 1 is in both elements
    EXPECT_EQ(d.knotenv[1], 0.0);
    EXPECT_DOUBLE_EQ(d.knotenv[2], std::hypot(2.5, 1.0));
}

// The reference: for every node, every element and node position in order.
std::vector<double> wassergehaltelangsam() {
    const auto& d = ergebnisdaten;
    std::vector<double> w(static_cast<std::size_t>(d.kkn) + 1, 0.0);
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const double h = d.potential[static_cast<std::size_t>(k)] - d.knoteny[static_cast<std::size_t>(k)];
        double summe = 0;
        int anzahl = 0;
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            for (int j = 0; j < 3; ++j) {
                if (d.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)] != k) {
                    continue;
                }
                const tbod& b = d.boeden[static_cast<std::size_t>(d.elementboden[static_cast<std::size_t>(e)])];
                for (std::size_t m = 2; m <= static_cast<std::size_t>(b.kpktnw); ++m) {
                    if (b.fpwnw[m - 1] <= h && h < b.fpwnw[m]) {
                        summe += b.fnw[m - 1] + (b.fnw[m] - b.fnw[m - 1]) / (b.fpwnw[m] - b.fpwnw[m - 1]) * (h - b.fpwnw[m - 1]);
                        ++anzahl;
                        break;
                    }
                    if (h >= 0) {
                        summe += b.fnw[static_cast<std::size_t>(b.kpktnw)];
                        ++anzahl;
                        break;
                    }
                }
            }
        }
        w[static_cast<std::size_t>(k)] = anzahl > 0 ? summe / anzahl : 0.0;
    }
    return w;
}

TEST_F(ergebnistest, wassergehaltewieuebereallelemente) {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.nx = 12;
    v.ny = 10;
    v.hoehe = 20;                              // pressure heads from -10 to +10: every table interval
    v.breite = 50;
    v.boeden = 4;
    v.feld = 1;
    v.zeitschritte = 1;
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    ASSERT_TRUE(naechsterzeitschritt());
    wassergehalteberechnen();
    const auto soll = wassergehaltelangsam();
    const auto& d = ergebnisdaten;
    int oben = 0, unten = 0, innen = 0;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
        ASSERT_EQ(d.knotenwert[k], soll[k]) << k;
        const double h = d.potential[k] - d.knoteny[k];
        (h >= 0 ? oben : h < -10 ? unten : innen) += 1;
    }
    EXPECT_GT(oben, 0);
    EXPECT_GT(innen, 0);
    // Above the last table point: the table's last water content.
    EXPECT_EQ(d.knotenwert[1], beispielboden(v, 1).fnw[4]);
}

// The derived fields of one step: node fields, water contents, boxes.
struct rabgeleitet {
    std::vector<double> werte;
    std::vector<std::int32_t> anzahl;
};

rabgeleitet abgeleitet() {
    auto& d = ergebnisdaten;
    knotenwerteberechnen(false);
    wassergehalteberechnen();
    elementboxenberechnen();
    rabgeleitet a;
    const auto n = static_cast<std::size_t>(d.kkn) + 1;
    for (const auto* f : {&d.knotenvx, &d.knotenvy, &d.knotenv, &d.knotengradx, &d.knotengrady, &d.knotengrad,
                          &d.knotenwert}) {
        a.werte.insert(a.werte.end(), f->begin(), f->begin() + static_cast<std::ptrdiff_t>(n));
    }
    for (std::size_t e = 1; e <= static_cast<std::size_t>(d.kel); ++e) {
        const auto& c = d.elementcache[e];
        a.werte.insert(a.werte.end(), {c.xmin, c.xmax, c.ymin, c.ymax});
    }
    a.anzahl.assign(d.elementeproknoten.begin(), d.elementeproknoten.begin() + static_cast<std::ptrdiff_t>(n));
    return a;
}

// Split over threads, every node sums its elements in element order: the
// same bits as in one pass, for each kind of sum (leaky aquifer, water
// contents, an excluded soil), the static part and a step.
TEST_F(ergebnistest, threadsgebengleichebits) {
    struct rfall {
        std::int32_t systemart;
        bool ausschluss;
    };
    for (const rfall f : {rfall{0, false}, rfall{6, false}, rfall{5, true}}) {
        SCOPED_TRACE(testing::Message() << "kind " << f.systemart << (f.ausschluss ? ", soil 2 excluded" : ""));
        rbeispielvorgabe v;
        v.systemart = f.systemart;
        v.nx = 200;                            // enough elements and nodes for several ranges
        v.ny = 170;
        v.hoehe = 20;
        v.boeden = 5;
        v.feld = 1;
        v.zeitschritte = 1;
        schreiben(v);
        ASSERT_TRUE(ladenmitzeiten());
        auto& d = ergebnisdaten;
        d.bodenausschluss = f.ausschluss ? schalterja : schalternein;
        d.ausgeschlossenerboden = 2;
        for (int zeit = 0; zeit < 2; ++zeit) {
            parallelvorgeben(1);
            const rabgeleitet einer = abgeleitet();
            parallelvorgeben(5);
            const rabgeleitet mehrere = abgeleitet();
            parallelvorgeben(0);
            ASSERT_EQ(einer.werte.size(), mehrere.werte.size());
            EXPECT_EQ(std::memcmp(einer.werte.data(), mehrere.werte.data(), 8 * einer.werte.size()), 0) << zeit;
            EXPECT_EQ(einer.anzahl, mehrere.anzahl) << zeit;
            if (zeit == 0) {
                ASSERT_TRUE(naechsterzeitschritt());
            }
        }
    }
}

TEST_F(ergebnistest, wassergehaltenurfuerart67) {
    rbeispielvorgabe v;
    v.systemart = 2;
    schreiben(v);
    ASSERT_TRUE(laden());
    ergebnisdaten.knotenwert[1] = 7;
    wassergehalteberechnen();
    EXPECT_EQ(ergebnisdaten.knotenwert[1], 7.0);
}

TEST_F(ergebnistest, durchlaessigkeitsfaktor) {
    rbeispielvorgabe v;
    v.kennung = "KRUVNEUWIN95_T03";
    schreiben(v);
    ASSERT_TRUE(laden());
    EXPECT_TRUE(durchlaessigkeitzeitabhaengig());
    constexpr struct {
        std::int32_t boden;
        double zeit, faktor;
    } faelle[] = {
        {1, -1, 1.0}, {1, 0, 1.0}, {1, 50, 0.75}, {1, 100, 0.5}, {1, 150, 0.65}, {1, 200, 0.8},
        {1, 201, 1.0}, {2, 50, 1.0}, {0, 50, 1.0}, {51, 50, 1.0}, {-3, 50, 1.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.boden) + " " + std::to_string(f.zeit));
        EXPECT_DOUBLE_EQ(durchlaessigkeitsfaktor(f.boden, f.zeit), f.faktor);
    }
    // Equal neighbouring times give the value of the interval that ends there.
    ergebnisdaten.boeden[2].kpktdurch = 2;
    ergebnisdaten.boeden[2].fdurchzeit[1] = 5;
    ergebnisdaten.boeden[2].fdurchzeit[2] = 5;
    ergebnisdaten.boeden[2].fdurchwert[1] = 0.25;
    ergebnisdaten.boeden[2].fdurchwert[2] = 0.75;
    EXPECT_EQ(durchlaessigkeitsfaktor(2, 5), 0.25);
}

TEST_F(ergebnistest, gleichungssystem) {
    tmatrix3 a = {{{2, 1, 1}, {1, 3, 2}, {1, 0, 0}}};
    tvektor3 b = {4, 5, 6};
    ASSERT_TRUE(gleichungssystemloesen(a, b));
    EXPECT_NEAR(b[0], 6, 1e-12);
    EXPECT_NEAR(b[1], 15, 1e-12);
    EXPECT_NEAR(b[2], -23, 1e-12);
    // Singular: a message, false, the right-hand side unchanged, no exit.
    tmatrix3 s = {{{1, 2, 1}, {2, 4, 1}, {3, 6, 1}}};
    tvektor3 c = {1, 2, 3};
    EXPECT_FALSE(gleichungssystemloesen(s, c));
    EXPECT_EQ(c[0], 1.0);
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0],
              "Fehler|Determinante singulär => | Gleichungssystem nicht lösbar ||   OK    |");
}

TEST_F(ergebnistest, flaecheundboxen) {
    EXPECT_EQ(dreiecksflaeche(0, 4, 0, 0, 0, 3), 6.0);
    EXPECT_EQ(dreiecksflaeche(0, 0, 4, 0, 3, 0), -6.0);
    rbeispielvorgabe v;
    schreiben(v);
    ASSERT_TRUE(laden());
    const auto& c = ergebnisdaten.elementcache[2];   // upper triangle of the first cell
    EXPECT_EQ(c.xmin, 0.0);
    EXPECT_EQ(c.xmax, v.breite / v.nx);
    EXPECT_EQ(c.ymin, 0.0);
    EXPECT_EQ(c.ymax, v.hoehe / v.ny);
    // The generated triangles run counter-clockwise.
    for (std::int32_t e = 1; e <= ergebnisdaten.kel; ++e) {
        const auto m = elementmatrix(e);
        ASSERT_GT(dreiecksflaeche(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1]), 0.0);
    }
}

TEST_F(ergebnistest, maximawerte) {
    aktuellemaxima = {3, 4, 5};
    allezeiten.geschwindigkeitmax = 30;
    allezeiten.gradientmax = 40;
    allezeiten.wassermengemax = 50;
    allezeiten.wassermengedeckmax = 60;
    EXPECT_EQ(maxgeschwindigkeit(), 3.0);
    EXPECT_EQ(maxwassermenge(), 5.0);
    allezeiten.allezeitenzustand = 1 + 4 + 8;
    EXPECT_EQ(maxgeschwindigkeit(), 30.0);
    EXPECT_EQ(maxgradient(), 40.0);
    EXPECT_EQ(maxwassermenge(), 50.0);
    allezeiten.deckschichtmengen = schalterja;
    EXPECT_EQ(maxwassermenge(), 60.0);
    allezeiten.summiertewassermengen = schalterja;
    EXPECT_EQ(maxwassermenge(), 5.0);
    aktuellemaxima = {};
}

}  // namespace

}  // namespace knotenwerte_test
