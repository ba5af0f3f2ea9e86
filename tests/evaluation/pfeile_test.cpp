#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/pfeile.h"
#include "results/einheitentexte.h"
#include "results/elementsuche.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "tests/dienste.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace pfeile_test {

namespace {

struct rpfeil {
    double px, py, ax, ay;
};

class tpfeilprotokoll : public tpfeilziel {
public:
    std::vector<rpfeil> pfeile;
    int spalten = 0;
    int abbrechennach = -1;
    void pfeil(double px, double py, double ax, double ay) override { pfeile.push_back({px, py, ax, ay}); }
    bool abbrechen() override {
        ++spalten;
        return abbrechennach >= 0 && abbrechennach-- == 0;
    }
};

class pfeiletest : public ::testing::Test {
protected:
    tergebnisumgebung stumm;
    tdienste dienste;
    std::string pfad;

    void SetUp() override {
        dienste.setze(&stumm);
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        allezeiten = {};
        titelangaben = {};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad = (std::filesystem::temp_directory_path() / (std::string("pfeile_") + info->name() + ".kvr")).string();
    }
    void TearDown() override {
        std::filesystem::remove(pfad);
        dienste.zuruecksetzen();
    }
    void laden(const rbeispielvorgabe& v) {
        ASSERT_TRUE(beispieldateischreiben(v, pfad));
        tbufstream s;
        ASSERT_TRUE(ergebnisdateilesen(s, pfad, projektaendern(), true));
        s.schliessen();
        zeitenlesen(projektaendern());
        auto& p = plan;
        const auto& d = ergebnisdaten;
        p.xm1 = d.knotenxmin - 10, p.xm2 = d.knotenxmax + 10;
        p.ym1 = d.knotenymin - 10, p.ym2 = d.knotenymax + 10;
    }
    static std::vector<rpfeil> pfeile() {
        EXPECT_TRUE(pfeildialog(false, true));
        tpfeilprotokoll z;
        pfeileberechnen(z);
        return z.pfeile;
    }
};

rbeispielvorgabe gleichfoermig() {
    rbeispielvorgabe v;
    v.boeden = 1;
    v.nx = 10;
    v.ny = 5;
    return v;
}
// Seepage velocity of the uniform field (Darcy flux over neff of soil 1)
// and its gradient -dh/dx.
constexpr double vgleich = 1e-4 * 0.001 / (0.1 + 0.05);
constexpr double ggleich = 0.001;

// Uniform flow in one soil: every element, node and raster arrow is the
// velocity (or -grad h) times its scale; both scales give the arrow length.
TEST_F(pfeiletest, gleichfoermigestroemung) {
    laden(gleichfoermig());
    auto& a = auswertungseinstellungen;
    a.maxpfeillaenge = 40;
    struct {
        const char* name;
        std::int32_t knoten, raster;
        bool gradient;
        std::size_t anzahl;
    } const faelle[] = {
        {"elemente", 6, 6, false, 100}, {"knoten", 5, 6, false, 66}, {"raster", 6, 5, false, 0},
        {"elementgradient", 6, 6, true, 100}, {"knotengradient", 5, 6, true, 66}, {"rastergradient", 6, 5, true, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        a.pfeileanknoten = f.knoten;
        a.pfeileimraster = f.raster;
        titelangaben.pfeilegradienten = f.gradient;
        const std::vector<rpfeil> p = pfeile();
        const double wert = f.gradient ? ggleich : vgleich;
        const double massstab = f.gradient ? a.gradientenmassstab : a.geschwindigkeitsmassstab;
        EXPECT_NEAR(massstab * wert, 40, 1e-9);
        if (f.anzahl > 0) {
            EXPECT_EQ(p.size(), f.anzahl);
        } else {
            EXPECT_GT(p.size(), 100u);
        }
        for (const rpfeil& q : p) {
            EXPECT_NEAR(q.ax, wert * massstab, 1e-9);
            EXPECT_NEAR(q.ay, 0, 1e-9);
        }
    }
}

// An isotropic well: every element arrow points at the well and its length
// times the distance is the same everywhere.
TEST_F(pfeiletest, brunnen) {
    rbeispielvorgabe v;
    v.feld = 1;
    v.isotrop = true;
    v.boeden = 1;
    v.nx = 20;
    v.ny = 10;
    laden(v);
    const std::vector<rpfeil> p = pfeile();
    ASSERT_EQ(p.size(), 400u);
    const double mx = 0.5 * v.breite, my = 0.5 * v.hoehe;
    const double bezug = std::hypot(p[0].ax, p[0].ay) * std::hypot(mx - p[0].px, my - p[0].py);
    for (const rpfeil& q : p) {
        const double dx = mx - q.px, dy = my - q.py;
        const double r = std::hypot(dx, dy), l = std::hypot(q.ax, q.ay);
        EXPECT_NEAR((q.ax * dx + q.ay * dy) / (l * r), 1, 1e-12);
        EXPECT_NEAR(l * r / bezug, 1, 1e-12);
    }
    // The element nearest the well has the largest velocity: its arrow has the full length.
    double laengste = 0;
    for (const rpfeil& q : p) {
        laengste = std::max(laengste, std::hypot(q.ax, q.ay));
    }
    EXPECT_NEAR(laengste, auswertungseinstellungen.maxpfeillaenge, 1e-12);
}

TEST_F(pfeiletest, geometrie) {
    struct {
        double px, py, ax, ay;
        rpfeilgeometrie soll;
    } const faelle[] = {
        {1, 2, 4, 0, {-1, 2, 1, 2, 3, 2, 1, 2.6, 1, 1.4}},
        {0, 0, 0, 2, {0, -1, 0, 0, 0, 1, -0.3, 0, 0.3, 0}},
        {5, 5, 0, 0, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
    };
    for (const auto& f : faelle) {
        const rpfeilgeometrie g = pfeilgeometrie(f.px, f.py, f.ax, f.ay);
        const double ist[] = {g.schwanzx, g.schwanzy, g.basisx, g.basisy, g.spitzex,
                              g.spitzey,  g.ecke1x,   g.ecke1y, g.ecke2x, g.ecke2y};
        const double soll[] = {f.soll.schwanzx, f.soll.schwanzy, f.soll.basisx, f.soll.basisy, f.soll.spitzex,
                               f.soll.spitzey,  f.soll.ecke1x,   f.soll.ecke1y, f.soll.ecke2x, f.soll.ecke2y};
        for (int i = 0; i < 10; ++i) {
            EXPECT_NEAR(ist[i], soll[i], 1e-15) << i;
        }
    }
}

// Equal length: two different vectors both get the arrow length, zero stays zero.
TEST_F(pfeiletest, gleichelaenge) {
    laden(gleichfoermig());
    auto& d = ergebnisdaten;
    auto& a = auswertungseinstellungen;
    a.pfeilegleichlang = 5;
    a.maxpfeillaenge = 7;
    d.elementvx[1] = 3e-5, d.elementvy[1] = 4e-5;
    d.elementvx[2] = 0, d.elementvy[2] = 0;
    const std::vector<rpfeil> p = pfeile();
    EXPECT_NEAR(p[0].ax, 7 * 0.6, 1e-12);
    EXPECT_NEAR(p[0].ay, 7 * 0.8, 1e-12);
    EXPECT_EQ(p[1].ax, 0);
    EXPECT_EQ(p[1].ay, 0);
    EXPECT_NEAR(std::hypot(p[2].ax, p[2].ay), 7, 1e-12);
}

// Linear node values are met exactly inside and on edges; the outside gives nothing.
TEST_F(pfeiletest, interpolation) {
    laden(gleichfoermig());
    auto& d = ergebnisdaten;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        d.knotenvx.aendern()[i] = 2 + 0.5 * d.knotenx[i] - 0.25 * d.knoteny[i];
        d.knotenvy.aendern()[i] = -1 + 0.125 * d.knotenx[i];
    }
    telementsuche suche;
    suche.aufbauen();
    struct {
        double x, y;
        bool gut;
    } const faelle[] = {
        {37.5, 12.5, true}, {531.25, 377, true}, {999.5, 499.0, true}, {50, 50, true},
        {50, 0, true},      {100, 40, true},     {1000.5, 10, false}, {-0.5, 10, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x);
        double wx = 0, wy = 0;
        std::int32_t e = 0;
        EXPECT_EQ(rasterwertinterpolieren(suche, 1, 1, wx, e, f.x, f.y), f.gut);
        if (f.gut) {
            EXPECT_TRUE(rasterwertinterpolieren(suche, 1, 2, wy, e, f.x, f.y));
            EXPECT_NEAR(wx, 2 + 0.5 * f.x - 0.25 * f.y, 1e-9);
            EXPECT_NEAR(wy, -1 + 0.125 * f.x, 1e-9);
            EXPECT_TRUE(elementhaelt(e, f.x, f.y));
            for (std::int32_t f2 = 1; f2 < e; ++f2) {
                EXPECT_FALSE(elementhaelt(f2, f.x, f.y));
            }
        }
    }
    // The gradient: node velocities times neff / kh of the holder's soil.
    double g = 0;
    std::int32_t e = 0;
    ASSERT_TRUE(rasterwertinterpolieren(suche, 2, 1, g, e, 37.5, 12.5));
    const tbod& b = d.boeden[1];
    EXPECT_NEAR(g, (2 + 0.5 * 37.5 - 0.25 * 12.5) * b.neff / b.khx, 1e-9);
}

// A raster lined up with the mesh: points on a shared inner edge, on a
// corner or on the outer edge get their arrow from the first element in
// number order that holds them, edges included; a point outside gets none.
// Element 1 is flat and holds nothing. The mesh (dyadic corners, so edges
// are exact): a square of side 4 around the centre node 3, its top
// quarter left out.
TEST_F(pfeiletest, rasterpunktaufkante) {
    auto& d = ergebnisdaten;
    const double x[] = {0, 0, 4, 2, 0, 4}, y[] = {0, 0, 0, 2, 4, 4};
    const std::int32_t ecken[][3] = {{1, 3, 5}, {1, 2, 3}, {2, 5, 3}, {4, 1, 3}};
    d.kkn = 5;
    d.kel = 4;
    for (std::size_t k = 1; k <= 5; ++k) {
        d.knotenx[k] = x[k], d.knoteny[k] = y[k];
        d.knotenvx.aendern()[k] = 1 + 0.5 * x[k] - 0.25 * y[k];
        d.knotenvy.aendern()[k] = 2 - 0.125 * x[k];
    }
    for (std::size_t e = 1; e <= 4; ++e) {
        for (std::size_t j = 0; j < 3; ++j) {
            d.elementknoten[3 * e - 2 + j] = ecken[e - 1][j];
        }
        d.elementboden[e] = 1;
    }
    elementboxenberechnen();
    // The raster starts 0.0001 inside the node extent: at 0, spacing 0.25.
    d.knotenxmin = d.knotenymin = -0.0001;
    d.knotenxmax = d.knotenymax = 4.0001;
    plan.xm1 = plan.ym1 = -1, plan.xm2 = plan.ym2 = 5;
    auto& a = auswertungseinstellungen;
    a.pfeileimraster = 5;
    a.pfeilrasterx = a.pfeilrastery = 0.25;
    a.geschwindigkeitsmassstab = 2;
    tpfeilprotokoll z;
    pfeileberechnen(z);
    ASSERT_EQ(a.pfeilrasterx, 0.25);
    telementsuche suche;
    suche.aufbauen();
    struct {
        const char* name;
        double x, y;
        std::int32_t element;                  // 0: no arrow
    } const faelle[] = {
        {"inner edge 1-3", 1, 1, 2},   {"inner edge 2-3", 3, 1, 2}, {"outer edge 3-4", 1, 3, 4},
        {"corner 3", 2, 2, 2},         {"outer corner 1", 0, 0, 2}, {"outer edge 3-5", 3, 3, 3},
        {"outer edge 1-2", 2, 0, 2},   {"inside", 0.5, 0.25, 2},    {"outside, notch", 2, 3, 0},
        {"outside, notch", 3, 3.25, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto p = std::find_if(z.pfeile.begin(), z.pfeile.end(),
                                    [&f](const rpfeil& q) { return q.px == f.x && q.py == f.y; });
        std::int32_t e = 0;
        double w = 0;
        const bool gefunden = rasterwertinterpolieren(suche, 1, 1, w, e, f.x, f.y);
        if (f.element == 0) {
            EXPECT_EQ(p, z.pfeile.end());
            EXPECT_FALSE(gefunden);
            continue;
        }
        ASSERT_NE(p, z.pfeile.end());
        EXPECT_NEAR(p->ax, 2 * (1 + 0.5 * f.x - 0.25 * f.y), 1e-12);
        EXPECT_NEAR(p->ay, 2 * (2 - 0.125 * f.x), 1e-12);
        EXPECT_TRUE(gefunden);
        EXPECT_EQ(e, f.element);
    }
    // Just outside the outer edge 3-5 by the least step.
    std::int32_t e = 0;
    double w = 0;
    EXPECT_FALSE(rasterwertinterpolieren(suche, 1, 1, w, e, 3, std::nextafter(3.0, 4.0)));
    EXPECT_TRUE(rasterwertinterpolieren(suche, 1, 1, w, e, 3, std::nextafter(3.0, 2.0)));
    EXPECT_EQ(e, 3);
    // Every raster point of the mesh gets its arrow: 16 x 16 points less
    // the notch above the two edges from corner 3 (points with y > 2 and
    // y > 4 - x, y > x, so not on them).
    std::size_t innen = 0;
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 16; ++j) {
            const double px = 0.25 * i, py = 0.25 * j;
            innen += !(py > px && py > 4 - px);
        }
    }
    EXPECT_EQ(z.pfeile.size(), innen);
}

// The raster spacing is kept between the shrunk extent / 99.1 and / 10.1 and stored.
TEST_F(pfeiletest, rasterabstand) {
    laden(gleichfoermig());
    auto& a = auswertungseinstellungen;
    a.pfeileimraster = 5;
    const double bx = 1000 - 0.0002, by = 500 - 0.0002;
    struct {
        double x, y, sollx, solly;
    } const faelle[] = {
        {0.1, 0.1, bx / 99.1, by / 99.1},
        {1e6, 1e6, bx / 10.1, by / 10.1},
        {50, 20, 50, 20},
    };
    for (const auto& f : faelle) {
        a.pfeilrasterx = f.x;
        a.pfeilrastery = f.y;
        const std::vector<rpfeil> p = pfeile();
        EXPECT_DOUBLE_EQ(a.pfeilrasterx, f.sollx);
        EXPECT_DOUBLE_EQ(a.pfeilrastery, f.solly);
        EXPECT_FALSE(p.empty());
    }
    // The right button stops before the second column.
    tpfeilprotokoll voll;
    pfeileberechnen(voll);
    tpfeilprotokoll z;
    z.abbrechennach = 1;
    pfeileberechnen(z);
    EXPECT_EQ(z.spalten, 2);
    ASSERT_FALSE(z.pfeile.empty());
    EXPECT_EQ(z.pfeile.size(), static_cast<std::size_t>(std::count_if(voll.pfeile.begin(), voll.pfeile.end(),
                                                                      [](const rpfeil& q) { return q.px < 1; })));
}

// The limit is strict, nodes on the window border are left out, centroids
// outside the window are kept, one negative pressure head skips an element.
TEST_F(pfeiletest, auslassen) {
    laden(gleichfoermig());
    auto& a = auswertungseinstellungen;
    auto& d = ergebnisdaten;
    a.maxpfeillaenge = 10;
    a.pfeilenurkurz = 5;
    a.pfeilgrenzlaenge = 10;
    EXPECT_EQ(pfeile().size(), 100u);
    a.pfeilgrenzlaenge = 9.999;
    EXPECT_EQ(pfeile().size(), 0u);
    a.pfeilenurkurz = 6;
    // The window's left edge on the first node column: 6 nodes fewer.
    a.pfeileanknoten = 5;
    plan.xm1 = 0;
    EXPECT_EQ(pfeile().size(), 60u);
    a.pfeileanknoten = 6;
    plan.xm1 = 200;                            // centroids at x < 200 lie outside
    EXPECT_EQ(pfeile().size(), 100u);
    // Excluding the one soil leaves no element arrow.
    d.bodenausschluss = 5;
    d.ausgeschlossenerboden = 1;
    EXPECT_EQ(pfeile().size(), 0u);
}

TEST_F(pfeiletest, ungesaettigt) {
    rbeispielvorgabe v = gleichfoermig();
    v.systemart = 2;
    laden(v);
    auto& d = ergebnisdaten;
    d.sicker = 1;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        d.potential[static_cast<std::size_t>(k)] = 1000;
    }
    // Node 1 in the first two elements gets a negative pressure head.
    d.potential[1] = d.knoteny[1] - 1;
    EXPECT_EQ(pfeile().size(), 98u);
    auswertungseinstellungen.pfeileungesaettigt = 5;
    EXPECT_EQ(pfeile().size(), 100u);
}

// All velocities zero: both maxima are 1e-20.
TEST_F(pfeiletest, allesnull) {
    laden(gleichfoermig());
    auto& d = ergebnisdaten;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        d.elementvx[static_cast<std::size_t>(e)] = d.elementvy[static_cast<std::size_t>(e)] = 0;
    }
    pfeilmaximaberechnen(false);
    EXPECT_EQ(allezeiten.aktuell.geschwindigkeit, 1e-20);
    EXPECT_EQ(allezeiten.aktuell.gradient, 1e-20);
    for (const rpfeil& q : pfeile()) {
        EXPECT_EQ(q.ax, 0);
    }
}

}  // namespace

}  // namespace pfeile_test
