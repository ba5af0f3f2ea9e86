// The hatch polygon's fills on a sheet of 1:1000 (one sheet millimetre is
// one user unit): hatch lines, rows, scatters, tilings, outlines and
// colour fills, with the state each leaves and the guards against values
// that would never end.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "base/stift.h"
#include "base/zuletzt.h"
#include "graphics/schraff.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/system.h"
#include "tests/graphics/blatt.h"

namespace schraffieren_test {

namespace {

using rpunkte = std::vector<std::pair<double, double>>;
using rstueck = std::array<double, 4>;

// Keeps the pieces of hatch lines and the inside questions of the fills.
class tprotokollpolygon : public tschraff {
public:
    std::vector<rstueck> stuecke;
    std::vector<std::tuple<double, double, bool>> proben;
    void verbindeab(double x1, double y1, double x2, double y2) override { stuecke.push_back({x1, y1, x2, y2}); }
    bool punktistdrin(double xs, double ys, bool auchy) override {
        const bool drin = tschraff::punktistdrin(xs, ys, auchy);
        proben.emplace_back(xs, ys, drin);
        return drin;
    }
    int gesetzt() const {
        int n = 0;
        for (const auto& p : proben) {
            n += std::get<2>(p) ? 1 : 0;
        }
        return n;
    }
};

tprotokollpolygon polygon(const rpunkte& punkte) {
    tprotokollpolygon p;
    p.init();
    for (const auto& [px, py] : punkte) {
        p.add(px, py);
    }
    return p;
}

struct tkachelattrappe : tbildkachel {
    double b = 10, h = 5;
    double rx = 0, ry = 0;
    std::vector<std::pair<double, double>> gemalt;
    double getrb() override { return b; }
    double getrh() override { return h; }
    void putrx(double x) override { rx = x; }
    void putry(double y) override { ry = y; }
    void paint(int ebene) override {
        EXPECT_EQ(ebene, 1);
        gemalt.emplace_back(rx, ry);
    }
};

class schraffierentest : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlesssystem system;

    void SetUp() override {
        tblatttest::SetUp();
        dienste.setze(&eingabe).setze(&system);
        abbruchabfrage = {};
        abbruchabfrage.abstand = std::chrono::milliseconds(0);
        // 297 user units over the sheet height: 1 mm of sheet = 1 unit.
        grinit("", geraetbildschirm, false, 297, 1);
        pspace(0, 1, 0, 1);
        map(0, 297, 0, 297);
        flaeche.liste.clear();
    }
    void TearDown() override {
        abbruchabfrage = {};
        tblatttest::TearDown();
    }
};

const rpunkte rechteck = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};

// Every piece's direction: the angle of the hatch in degrees, -90..90.
std::set<long> richtungen(const std::vector<rstueck>& stuecke) {
    std::set<long> r;
    for (const auto& s : stuecke) {
        double w = std::atan2(s[3] - s[1], s[2] - s[0]) * 180 / std::numbers::pi;
        if (w > 90.5) {
            w -= 180;
        } else if (w < -89.5) {
            w += 180;
        }
        r.insert(std::lround(w));
    }
    return r;
}

TEST_F(schraffierentest, winkelwerdennormiert) {
    struct rfall {
        double neig;
        long richtung;
    };
    for (const auto& f : {rfall{0, 0}, {180, 0}, {-180, 0}, {270, 90}, {90, 90}, {-90, 90}, {135, -45}, {-135, 45},
                          {405, 45}, {30, 30}, {-60, -60}, {1e300, 0}}) {
        SCOPED_TRACE(f.neig);
        auto p = polygon(rechteck);
        p.schraffieren(f.neig, 5, 0);
        ASSERT_FALSE(p.stuecke.empty());
        if (f.neig != 1e300) {
            EXPECT_EQ(richtungen(p.stuecke), (std::set<long>{f.richtung}));
        }
    }
}

// 5 mm at 1:1000: the lines lie at y = 5k - offset, also along the edges.
TEST_F(schraffierentest, fuenfmillimeterraster) {
    for (double versatz : {0.0, 1.0, -2.0}) {
        SCOPED_TRACE(versatz);
        auto p = polygon(rechteck);
        p.schraffieren(0, 5, versatz);
        std::set<double> y;
        for (const auto& s : p.stuecke) {
            EXPECT_EQ(s[1], s[3]);
            EXPECT_NEAR(s[0], 0, 1e-9);
            EXPECT_NEAR(s[2], 100, 1e-9);
            const double k = (s[1] + versatz) / 5;
            EXPECT_NEAR(k, std::nearbyint(k), 1e-9);
            y.insert(s[1]);
        }
        EXPECT_EQ(y.size(), p.stuecke.size());
        EXPECT_EQ(y.size(), versatz == 0 ? 11u : 10u);   // at 0 the lines y = 0 and y = 50 run along the edges
    }
}

// Neighbouring areas hatched one by one: the lines run on across the common
// edge, also with a common-origin box.
TEST_F(schraffierentest, nachbarnschraffurlaeuftdurch) {
    for (double winkel : {30.0, -30.0, 60.0, -75.0}) {
        for (bool ursprung : {false, true}) {
            SCOPED_TRACE(winkel);
            SCOPED_TRACE(ursprung);
            auto links = polygon({{0, 0}, {37, 0}, {37, 41}, {0, 41}});
            auto rechts = polygon({{37, 0}, {80, 0}, {80, 41}, {37, 41}});
            if (ursprung) {
                links.setzegleichenursprung(-10, -10, 100, 60);
                rechts.setzegleichenursprung(-10, -10, 100, 60);
            }
            links.schraffieren(winkel, 4, 1.5);
            rechts.schraffieren(winkel, 4, 1.5);
            std::vector<double> ausgang, eingang;
            for (const auto& s : links.stuecke) {
                if (std::fabs(s[2] - 37) < 1e-9 && s[3] > 1e-6 && s[3] < 41 - 1e-6) {
                    ausgang.push_back(s[3]);
                }
            }
            for (const auto& s : rechts.stuecke) {
                if (std::fabs(s[0] - 37) < 1e-9 && s[1] > 1e-6 && s[1] < 41 - 1e-6) {
                    eingang.push_back(s[1]);
                }
            }
            ASSERT_GE(ausgang.size(), 3u);
            ASSERT_EQ(ausgang.size(), eingang.size());
            std::sort(ausgang.begin(), ausgang.end());
            std::sort(eingang.begin(), eingang.end());
            for (std::size_t i = 0; i < ausgang.size(); ++i) {
                EXPECT_NEAR(ausgang[i], eingang[i], 1e-9);
            }
        }
    }
}

// Concave polygons hatched along and across their arms, 5 mm apart with
// the grid offset by 2.5 mm (no line along an edge): the pieces worked out
// by hand, each line of the grid cut where the outline crosses it. Random
// shapes at every angle are compared with shapely by
// tools/schraffvergleich.py.
TEST_F(schraffierentest, konkaveformenjewinkel) {
    const rpunkte c = {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 40}, {60, 40}, {60, 60}, {0, 60}};
    const rpunkte kamm = {{0, 0},   {50, 0},  {50, 10}, {10, 10}, {10, 20}, {50, 20}, {50, 30}, {10, 30},
                          {10, 40}, {50, 40}, {50, 50}, {10, 50}, {10, 60}, {50, 60}, {50, 70}, {0, 70}};
    struct rfall {
        const char* name;
        const rpunkte* punkte;
        double winkel;
        std::size_t stuecke;
        double laenge;  // area / spacing
    };
    const rfall faelle[] = {
        {"C at 0", &c, 0, 12, 560},           {"C at 90", &c, 90, 20, 560},         {"C at 270", &c, 270, 20, 560},
        {"C at -90", &c, -90, 20, 560},       {"comb at 0", &kamm, 0, 14, 460},     {"comb at 90", &kamm, 90, 34, 460},
        {"comb at 270", &kamm, 270, 34, 460}, {"comb at -90", &kamm, -90, 34, 460},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = polygon(*f.punkte);
        p.schraffieren(f.winkel, 5, 2.5);
        EXPECT_EQ(p.stuecke.size(), f.stuecke);
        double laenge = 0;
        for (const auto& s : p.stuecke) {
            laenge += std::hypot(s[2] - s[0], s[3] - s[1]);
            // Each piece on a line of the grid, inside the polygon's box.
            const double quer = std::fabs(f.winkel) < 1 ? s[1] : s[0];
            EXPECT_NEAR(std::remainder(quer + 2.5, 5), 0, 1e-9) << quer;
            for (const double w : s) {
                EXPECT_GE(w, -1e-9);
                EXPECT_LE(w, 70 + 1e-9);
            }
        }
        EXPECT_NEAR(laenge, f.laenge, 1e-9);
    }
}

TEST_F(schraffierentest, stilundzustandnachher) {
    auto p = polygon(rechteck);
    p.schraffieren(0, 0, 0);                   // no spacing: nothing
    p.schraffieren(0, -5, 0);
    EXPECT_TRUE(p.stuecke.empty());
    for (bool ohne : {true, false}) {
        plotzustand.ohneclippolygon = ohne;
        p.schraffieren(45, 10, 0);
        EXPECT_EQ(plotzustand.ohneclippolygon, ohne);
    }
    p.stuecke.clear();
    const tschraffstrichelung stil{1, 0, 3.0f, 10, 2};
    p.schraffierenmitstrichel(stil);
    EXPECT_EQ(p.stuecke.size(), 5u);           // y = 8, 18, ..., 48
    EXPECT_EQ(stiftzustand.strichelart, 0);
    EXPECT_EQ(stiftzustand.strichellaenge, 2.0);
    p.stuecke.clear();
    p.schraffierenmitstrichelklein(0.5, stil);  // spacing halved, offset kept
    EXPECT_EQ(p.stuecke.size(), 10u);          // y = 3, 8, ..., 48
    EXPECT_NEAR(p.stuecke.front()[1], 3, 1e-9);
    EXPECT_EQ(stiftzustand.strichellaenge, 3.0);
}

// A spacing far below the polygon's size is stopped by the right button;
// a step too small to move a coordinate ends the lines.
TEST_F(schraffierentest, endlosehatchwirdbeendet) {
    auto p = polygon(rechteck);
    eingabe.rechteklicks = 1;
    p.schraffieren(0, 1e-9, 0);
    EXPECT_TRUE(p.stuecke.empty());
    EXPECT_EQ(eingabe.rechteklicks, 0);
    auto fern = polygon({{0, 1e12}, {100, 1e12}, {100, 1e12 + 1}, {0, 1e12 + 1}});
    fern.schraffieren(0, 1e-6, 0);
    EXPECT_LE(fern.stuecke.size(), 2u);
}

TEST_F(schraffierentest, schraffierenaltueberdenkernclip) {
    auto p = polygon(rechteck);
    p.schraffierenalt(0, 10, 0);
    EXPECT_EQ(flaeche.alle(tprimitivart::clippoly).size(), 1u);
    EXPECT_EQ(flaeche.alle(tprimitivart::clippoly)[0].a, 2);   // winding rule
    EXPECT_EQ(plotzustand.clippolygon.getanz(), 0);            // the picture space is applied again
    EXPECT_TRUE(plotzustand.ohneclippolygon);
    EXPECT_FALSE(flaeche.linien().empty());
    flaeche.liste.clear();
    p.setzeclippen(false);
    p.schraffierenalt(0, 10, 0);
    EXPECT_TRUE(flaeche.alle(tprimitivart::clippoly).empty());
    EXPECT_EQ(flaeche.linien().size(), 6u);    // the whole fill box, y = 0, 10, ..., 50
}

std::vector<std::pair<int, int>> textorte(const taufzeichnung& f) {
    std::vector<std::pair<int, int>> orte;
    for (const auto& t : f.linien()) {
        orte.emplace_back(t.a, t.b);
    }
    return orte;
}

TEST_F(schraffierentest, zeichenreihen) {
    auto p = polygon(rechteck);
    p.charschraffieren("x", 45, 8, 6, 0);
    const auto bei45 = textorte(flaeche);
    EXPECT_FALSE(bei45.empty());
    EXPECT_EQ(flaeche.alle(tprimitivart::clippoly).size(), 1u);
    EXPECT_TRUE(plotzustand.ohneclippolygon);
    EXPECT_EQ(flaeche.liste.back().art, tprimitivart::cliprechteck);   // back to the character space
    flaeche.liste.clear();
    p.charschraffieren("x", 135, 8, 6, 0);
    EXPECT_EQ(textorte(flaeche), bei45);
    // Spacings that would never move on draw nothing.
    flaeche.liste.clear();
    p.proben.clear();
    p.charschraffieren("x", 0, 8, 0, 0);
    p.charschraffieren("x", 0, 0, 6, 0);
    p.charschraffieren("x", 0, 8, -1, 0);
    EXPECT_TRUE(flaeche.liste.empty());
    EXPECT_TRUE(p.proben.empty());
    // The right button ends the rows.
    eingabe.rechteklicks = 1;
    p.charschraffieren("x", 0, 8, 6, 0);
    EXPECT_TRUE(p.proben.empty());
    EXPECT_TRUE(plotzustand.ohneclippolygon);
}

TEST_F(schraffierentest, symbolreihenundmuster) {
    tschraffsymbol sym;
    sym.anzs = 2;
    sym.xra = 10;
    sym.yra = 10;
    sym.x1 = {0, 0, 5};
    sym.y1 = {0, 5, 0};
    sym.x2 = {0, 10, 5};
    sym.y2 = {0, 5, 10};
    auto p = polygon(rechteck);
    p.setzeclippen(false);
    p.symbolschraffieren(sym, 4, 0, 10, 10, 0);
    const auto l = flaeche.linien();
    EXPECT_EQ(l.size() % 2, 0u);
    EXPECT_GT(l.size(), 2u * 5 * 10);
    flaeche.liste.clear();
    p.symbolschraffieren(sym, 4, 0, 10, 0, 0); // no spacing along the rows
    auto nullraster = sym;
    nullraster.xra = 0;
    p.symbolschraffieren(nullraster, 4, 0, 10, 10, 0);
    p.symbolfuellen(nullraster, 4, 0);
    p.symbolfuellen(sym, 0.01, 0);             // a cell of 0.01 units
    p.symbolzufallsschraffieren(nullraster, 4, 5);
    EXPECT_TRUE(flaeche.liste.empty());
    // A symbol whose arrays are shorter than its count draws what exists.
    auto kurz = sym;
    kurz.anzs = 1000;
    p.symbolfuellen(kurz, 10, 0);
    const auto muster = flaeche.linien();
    EXPECT_FALSE(muster.empty());
    flaeche.liste.clear();
    p.symbolfuellen(sym, 10, 0);
    EXPECT_EQ(flaeche.linien(), muster);
    flaeche.liste.clear();
    p.symbolfuellen(sym, 10, -60);             // -60 reduced to 30
    const auto bei30 = flaeche.linien();
    flaeche.liste.clear();
    p.symbolfuellen(sym, 10, 30);
    EXPECT_EQ(flaeche.linien(), bei30);
    flaeche.liste.clear();
    eingabe.rechteklicks = 1;
    p.symbolfuellen(sym, 10, 0);
    EXPECT_EQ(flaeche.linien().size(), 2u);    // one cell, then the button
}

// The scatter starts from seed 0 on every call: the same positions each
// time; count + 1 characters unless 101 misses in a row come first.
TEST_F(schraffierentest, zufallsstreuung) {
    auto p = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    p.charzufallsschraffieren("o", 2, 17);
    // 100 / 2² = 25 characters, plus one.
    EXPECT_EQ(p.gesetzt(), 26);
    EXPECT_EQ(getctrmag(), 17);
    EXPECT_TRUE(plotzustand.ohneclippolygon);
    ASSERT_GE(p.proben.size(), 4u);
    const double golden[4][2] = {{-0.009999997667034622, 0.3044273078157892},
                                 {8.6177142520738, 2.019863296352839},
                                 {2.724673826540627, 6.719983990680803},
                                 {3.183289723579276, 1.611192180016618}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(std::get<0>(p.proben[static_cast<std::size_t>(i)]), golden[i][0]);
        EXPECT_DOUBLE_EQ(std::get<1>(p.proben[static_cast<std::size_t>(i)]), golden[i][1]);
    }
    EXPECT_FALSE(std::get<2>(p.proben[0]));    // left of the square
    const auto erste = p.proben;
    const auto striche = flaeche.linien();
    p.proben.clear();
    flaeche.liste.clear();
    p.charzufallsschraffieren("o", 2, 17);
    EXPECT_EQ(p.proben, erste);
    EXPECT_EQ(flaeche.linien(), striche);
    // Smaller than one density square: 10, plus one.
    auto klein = polygon({{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}});
    klein.charzufallsschraffieren("o", 2, 17);
    EXPECT_EQ(klein.gesetzt(), 11);
    // A sliver the generator hardly hits: 101 misses in a row end it.
    auto duenn = polygon({{0, 0}, {100, 0}, {100, 0.001}, {0, 0.001}});
    duenn.add(0, 50);                          // the box is 50 high, the area a triangle
    duenn.charzufallsschraffieren("o", 200, 17);
    EXPECT_LT(duenn.gesetzt(), 11);
    EXPECT_GE(duenn.proben.size(), 101u);
    auto nichts = polygon(rechteck);
    nichts.charzufallsschraffieren("o", 0, 17);
    EXPECT_TRUE(nichts.proben.empty());
    // Symbols scatter alike, centred on their places.
    tschraffsymbol sym;
    sym.anzs = 1;
    sym.xra = 2;
    sym.yra = 2;
    sym.x1 = {0, 0};
    sym.y1 = {0, 0};
    sym.x2 = {0, 2};
    sym.y2 = {0, 2};
    auto s = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    flaeche.liste.clear();
    s.symbolzufallsschraffieren(sym, 1, 2);
    EXPECT_EQ(s.gesetzt(), 26);
    EXPECT_EQ(flaeche.linien().size(), 26u);
}

TEST_F(schraffierentest, bildkacheln) {
    auto p = polygon({{0, 0}, {30, 0}, {30, 10}, {0, 10}});
    tkachelattrappe bild;
    p.bitmapschraffieren(bild);
    // Box -0.03..30.03 by -0.01..10.01: 4 columns of 3 tiles.
    ASSERT_EQ(bild.gemalt.size(), 12u);
    EXPECT_NEAR(bild.gemalt[0].first, -0.03, 1e-12);
    EXPECT_NEAR(bild.gemalt[0].second, -0.01 + 5, 1e-12);
    EXPECT_NEAR(bild.gemalt[11].first, 29.97, 1e-9);
    EXPECT_TRUE(plotzustand.ohneclippolygon);
    EXPECT_EQ(flaeche.liste.back().art, tprimitivart::cliprechteck);
    bild.gemalt.clear();
    bild.b = -10;                              // runs downwards from the right
    p.bitmapschraffieren(bild);
    ASSERT_EQ(bild.gemalt.size(), 12u);
    EXPECT_NEAR(bild.gemalt[0].first, 30.03003, 1e-9);
    bild.gemalt.clear();
    bild.b = 10;
    stiftzustand.weissmodus = true;          // white mode paints twice
    p.bitmapschraffieren(bild);
    EXPECT_EQ(bild.gemalt.size(), 24u);
    stiftzustand.weissmodus = false;
    bild.gemalt.clear();
    for (double b : {0.0, std::nan("")}) {
        bild.b = b;
        p.bitmapschraffieren(bild);
    }
    bild.b = 10;
    bild.h = 0;
    p.bitmapschraffieren(bild);
    EXPECT_TRUE(bild.gemalt.empty());
    bild.h = 5;
    flaeche.clippolygonfehler = true;
    p.bitmapschraffieren(bild);
    EXPECT_TRUE(bild.gemalt.empty());
    EXPECT_EQ(system.piepser, 1);
}

TEST_F(schraffierentest, umrisseundfarben) {
    auto p = polygon({{10, 10}, {20, 10}, {20, 20}});
    p.umrahmen();
    EXPECT_EQ(flaeche.linien().size(), 3u);
    flaeche.liste.clear();
    p.umrahmen_ohne_1();
    EXPECT_EQ(flaeche.linien().size(), 2u);
    flaeche.liste.clear();
    p.verschieberahmen(1, 0);
    const auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].c, l[0].a);
    EXPECT_EQ(p.getxwert(1), 10);              // the points stay
    tschraff leer;
    flaeche.liste.clear();
    leer.umrahmen();
    leer.umrahmen_ohne_1();
    EXPECT_TRUE(flaeche.linien().empty());

    auto& z = stiftzustand;
    z.farbtabelle[0] = {1, 2, 3};
    z.farbtabelle[6] = {70, 70, 70};
    z.stifttabelle[4] = {0.5f, 40, 50, 60};
    flaeche.liste.clear();
    p.farbfuellenmitstift(5);
    p.farbfuellendirekt(200, 100, 0);
    p.farbfuellen({9, 8, 7});
    p.farbfuellenmitfarbe(7);
    p.farbfuellenmitstift(500);                // no such pen: nothing
    const auto f = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].farbe, (rcolor_ext{40, 50, 60}));
    EXPECT_EQ(f[1].farbe, (rcolor_ext{200, 100, 0}));
    EXPECT_EQ(f[2].farbe, (rcolor_ext{9, 8, 7}));
    EXPECT_EQ(f[3].farbe, (rcolor_ext{70, 70, 70}));
    EXPECT_EQ(f[0].punkte.size(), 3u);
    EXPECT_EQ(z.farbtabelle[0], (rcolor_ext{1, 2, 3}));
}

}  // namespace

}  // namespace schraffieren_test
