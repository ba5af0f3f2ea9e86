#include "evaluation/viereck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "platform/headless/aufzeichnung.h"
#include "evaluation/auswertungseinstellungen.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "tests/dienste.h"
#include "tests/graphics/blatt.h"
#include "tests/evaluation/meldungen.h"

namespace viereck_test {

namespace {

// Picking with a pixel grid that is the world: view pixel (x, 1000 - y) is
// world point (x, y).
class tprobe : public tfourknot {
public:
    int ausgewertet = 0;
    std::array<double, 5> x{}, y{};
    void tuewas() override {
        ++ausgewertet;
        x = xxx;
        y = yyy;
    }
    void bewege(double wx, double wy) { (void)wmmousemove(static_cast<int>(wx), 1000 - static_cast<int>(wy)); }
    bool klick(double wx, double wy) {
        bewege(wx, wy);
        return wmlbuttondown(static_cast<int>(wx), 1000 - static_cast<int>(wy));
    }
};

class vierecktest : public ::testing::Test {
protected:
    tmeldungen meldungen;
    tdienste dienste;
    tprobe p;

    void SetUp() override {
        dienste.setze(&meldungen);
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        geraetezustandzuruecksetzen();
        planzuruecksetzen();
        allezeiten = {};
        auto& g = abbildung;
        programminfo.programmordner = laufzeitordner();   // the vector font of the inverted lines
        geraetezustand.clientbereich = {0, 0, 1000, 1000};
        g.einheitenjepixel = g.einheitenjepixelzoom = bildschirmeinheiten;
        ASSERT_TRUE(p.info(false, 0, 0, 1, 1, 0, 0, 1, 1, 1, 297, 6, 6));
    }
    void TearDown() override { dienste.zuruecksetzen(); }
};

using tecken = std::array<std::array<double, 2>, 4>;

// Four clicks: accepted (evaluated, no message) or refused with the
// message after the third or the fourth corner; picking starts again.
TEST_F(vierecktest, ecken) {
    struct {
        const char* name;
        tecken e;
        int abgelehntbei;                      // 0: accepted
    } const faelle[] = {
        {"convex counter-clockwise", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, 0},
        {"clockwise", {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}}, 3},
        {"1-2-3 on a line", {{{0, 0}, {5, 0}, {10, 0}, {5, 10}}}, 0},
        {"corner 4 on line 2-3", {{{0, 0}, {10, 0}, {10, 5}, {10, 10}}}, 0},
        {"concave at 1", {{{6, 6}, {10, 0}, {10, 10}, {0, 10}}}, 0},
        {"concave at 2", {{{0, 0}, {4, 6}, {10, 10}, {0, 10}}}, 3},
        {"concave at 3", {{{0, 0}, {10, 0}, {4, 4}, {0, 10}}}, 4},
        {"concave at 4", {{{0, 0}, {10, 0}, {10, 10}, {6, 4}}}, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p.ausgewertet = 0;
        meldungen.gezeigt.clear();
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(p.klick(f.e[static_cast<std::size_t>(i)][0], f.e[static_cast<std::size_t>(i)][1]));
            if (f.abgelehntbei == i + 1) {
                ASSERT_EQ(meldungen.gezeigt.size(), 1u);
                EXPECT_EQ(meldungen.gezeigt[0], "Fehler|Links herum anklicken !||&OK    |");
                break;
            }
        }
        EXPECT_EQ(p.anz, 0);
        EXPECT_EQ(p.ausgewertet, f.abgelehntbei == 0 ? 1 : 0);
        if (f.abgelehntbei == 0) {
            EXPECT_TRUE(meldungen.gezeigt.empty());
            for (std::size_t i = 1; i <= 4; ++i) {
                EXPECT_EQ(p.x[i], f.e[i - 1][0]);
                EXPECT_EQ(p.y[i], f.e[i - 1][1]);
            }
        }
    }
    // A right click with no corner set changes nothing; one after two
    // corners starts the quadrilateral again.
    meldungen.gezeigt.clear();
    EXPECT_TRUE(p.wmrbuttondown(5, 5));
    EXPECT_EQ(p.anz, 0);
    (void)p.klick(0, 0);
    (void)p.klick(10, 0);
    EXPECT_TRUE(p.wmrbuttondown(5, 5));
    EXPECT_EQ(p.anz, 0);
    EXPECT_TRUE(meldungen.gezeigt.empty());
    // Switched off, the clicks are not taken.
    p.aktiv = false;
    EXPECT_FALSE(p.wmlbuttondown(1, 1));
    EXPECT_FALSE(p.wmrbuttondown(1, 1));
    EXPECT_FALSE(p.wmmousemove(2, 2));
}

// A click with no mouse move since the start takes its own position; a
// later click without a move takes the last point of the moves.
TEST_F(vierecktest, klickohnebewegung) {
    EXPECT_TRUE(p.wmlbuttondown(3, 1000 - 4));
    EXPECT_EQ(p.xxx[1], 3);
    EXPECT_EQ(p.yyy[1], 4);
    p.bewege(10, 0);
    EXPECT_TRUE(p.wmlbuttondown(50, 1000 - 50));
    EXPECT_EQ(p.xxx[2], 10);
    EXPECT_EQ(p.yyy[2], 0);
}

// Every line drawn in inverted mode is drawn again: after an accepted,
// a refused or a restarted quadrilateral the plan is as before.
TEST_F(vierecktest, invertiertegehenwieder) {
    taufzeichnung flaeche;
    auto& g = geraetezustand;
    g.aktuellerdc = &flaeche;
    abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = bildschirmeinheiten / 1000;
    ASSERT_TRUE(p.info(false, 0, 0, 1, 1, 0, 0, 1000, 1000, 1, 297, 6, 6));
    const auto gerade = [&flaeche] {
        std::map<std::array<int, 4>, int> anzahl;
        bool invertiert = false;
        for (const rprimitiv& q : flaeche.liste) {
            if (q.art == tprimitivart::rastermodus) {
                invertiert = q.a == 1;  // the record notes not-XOR as 1
            } else if (q.art == tprimitivart::linie && invertiert && (q.a != q.c || q.b != q.d)) {
                std::array<int, 4> l{q.a, q.b, q.c, q.d};
                if (std::make_pair(q.c, q.d) < std::make_pair(q.a, q.b)) {
                    l = {q.c, q.d, q.a, q.b};
                }
                ++anzahl[l];
            }
        }
        flaeche.liste.clear();
        return !anzahl.empty() && std::all_of(anzahl.begin(), anzahl.end(), [](const auto& e) { return e.second % 2 == 0; });
    };
    const tecken gut{{{100, 100}, {500, 120}, {520, 400}, {90, 380}}};
    const tecken rechts{{{100, 100}, {90, 380}, {520, 400}, {500, 120}}};
    const tecken konkav3{{{100, 100}, {500, 100}, {200, 200}, {100, 500}}};
    struct {
        const char* name;
        const tecken& e;
        int klicks;
        bool rechtsklick;
    } const faelle[] = {
        {"accepted", gut, 4, false},       {"refused at corner 3", rechts, 3, false},
        {"refused at corner 4", konkav3, 4, false}, {"right click after two", gut, 2, true},
        {"right click after three", gut, 3, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i < f.klicks; ++i) {
            p.bewege(f.e[static_cast<std::size_t>(i)][0] - 30, f.e[static_cast<std::size_t>(i)][1] + 20);
            (void)p.klick(f.e[static_cast<std::size_t>(i)][0], f.e[static_cast<std::size_t>(i)][1]);
        }
        p.bewege(700, 700);
        if (f.rechtsklick) {
            EXPECT_TRUE(p.wmrbuttondown(700, 300));
        }
        EXPECT_EQ(p.anz, 0);
        EXPECT_TRUE(gerade());
    }
    g.aktuellerdc = nullptr;
}

// Strict containment of a polygon, its outline excluded: on an edge is
// out, else an odd number of crossings of a ray to the right.
bool strengimpolygon(const tecken& e, double px, double py) {
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = e[i];
        const auto& b = e[(i + 1) % 4];
        const double kreuz = (b[0] - a[0]) * (py - a[1]) - (b[1] - a[1]) * (px - a[0]);
        if (kreuz == 0 && std::min(a[0], b[0]) <= px && px <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= py &&
            py <= std::max(a[1], b[1])) {
            return false;
        }
    }
    bool innen = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = e[i];
        const auto& b = e[(i + 1) % 4];
        if ((a[1] > py) != (b[1] > py) && px < (b[0] - a[0]) * (py - a[1]) / (b[1] - a[1]) + a[0]) {
            innen = !innen;
        }
    }
    return innen;
}

std::array<double, 5> spalte(const tecken& e, std::size_t j) {
    return {0, e[0][j], e[1][j], e[2][j], e[3][j]};
}

// Nodes on the outline and the corners are out, nodes on the diagonal
// 1-3 inside the quadrilateral are in; an integer cloud (many nodes on
// edges and the diagonal) agrees with strict containment everywhere.
TEST(viereck, innen) {
    const tecken quadrat{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    const auto x = spalte(quadrat, 0), y = spalte(quadrat, 1);
    struct {
        double x, y;
        bool innen;
    } const faelle[] = {
        {5, 2, true},  {2, 5, true},  {5, 5, true},  {1, 1, true},   {9.5, 9.5, true}, {5, 0, false},
        {10, 5, false}, {0, 0, false}, {10, 10, false}, {11, 11, false}, {-1, -1, false}, {5, 10, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(imviereck(x, y, f.x, f.y), f.innen) << f.x << " " << f.y;
    }
    const tecken formen[] = {
        quadrat,
        {{{6, 6}, {10, 0}, {10, 10}, {0, 10}}},   // concave at corner 1
        {{{0, 0}, {12, 2}, {9, 11}, {1, 7}}},
    };
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> w(-2, 12);
    for (const auto& e : formen) {
        const auto ex = spalte(e, 0), ey = spalte(e, 1);
        for (int i = 0; i < 2000; ++i) {
            const double px = w(zufall), py = w(zufall);
            ASSERT_EQ(imviereck(ex, ey, px, py), strengimpolygon(e, px, py)) << px << " " << py;
        }
    }
    // 1-2-3 on a line: the diagonal is the outline.
    const tecken flach{{{0, 0}, {5, 0}, {10, 0}, {5, 10}}};
    EXPECT_FALSE(imviereck(spalte(flach, 0), spalte(flach, 1), 5, 0));
    EXPECT_TRUE(imviereck(spalte(flach, 0), spalte(flach, 1), 5, 5));
}

// The sums by sign: node quantities of the step, the summed quantities
// only while they are shown, the covering layer for kinds 0 and 4 only.
TEST_F(vierecktest, summen) {
    auto& d = ergebnisdaten;
    const double kx[] = {0, 5, 5, 2, 8, 20, 5};
    const double ky[] = {0, 5, 2, 8, 2, 20, 0};
    const double q[] = {0, -3, 2, 0, 1.5, 100, 7};     // node 5 outside, node 6 on the outline
    const double s[] = {0, -30, 20, 4, 0, 1000, 70};
    const double deck[] = {0, 0.5, -0.25, 0, 0, 9, 9};
    d.kkn = 6;
    for (std::size_t k = 1; k <= 6; ++k) {
        d.knotenx[k] = kx[k], d.knoteny[k] = ky[k];
        d.wassermenge[k] = q[k];
        d.summenmenge[k] = s[k];
        d.wassermengedeck[k] = deck[k];
        d.summenmengedeck[k] = 10 * deck[k];
    }
    const tecken e{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    struct {
        const char* name;
        std::int32_t art, summiert;
        bool deckschicht;
        rviereckssummen soll;
    } const faelle[] = {
        {"step", 1, 6, false, {3.5, -3, 0, 0}},
        {"summed", 5, 5, false, {3.5, -3, 24, -30}},
        {"covering layer", 4, 6, true, {0.5, -0.25, 0, 0}},
        {"covering layer, summed", 0, 5, true, {0.5, -0.25, 5, -2.5}},
        {"covering layer asked in kind 1", 1, 6, true, {3.5, -3, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        d.systemart = f.art;
        allezeiten.summiertewassermengen = f.summiert;
        allezeiten.deckschichtmengen = f.deckschicht ? schalterja : schalternein;
        const rviereckssummen r = viereckssummen(spalte(e, 0), spalte(e, 1));
        EXPECT_DOUBLE_EQ(r.positiv, f.soll.positiv);
        EXPECT_DOUBLE_EQ(r.negativ, f.soll.negativ);
        EXPECT_DOUBLE_EQ(r.summepositiv, f.soll.summepositiv);
        EXPECT_DOUBLE_EQ(r.summenegativ, f.soll.summenegativ);
    }
}

}  // namespace

}  // namespace viereck_test
