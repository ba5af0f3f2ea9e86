#include "graphics/plot.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>

#include "base/abbildung.h"
#include "base/stift.h"
#include "tests/graphics/blatt.h"

namespace plot_test {

namespace {

using plottest = tblatttest;

// Pixels of the screen at one pixel per device unit, client height 20000.
int py(int geraety) { return 20000 - geraety; }

TEST_F(plottest, grinitsetztfensterundstrichelzurueck) {
    grinit("", geraetbildschirm, false, 297, 1);
    const auto& z = abbildung;
    EXPECT_EQ(z.geraeteeinheiten, 12768);
    EXPECT_DOUBLE_EQ(z.bildbereich.x1, 0.1 * 12768);
    EXPECT_DOUBLE_EQ(z.bildbereich.y2, 0.95 * 12768);
    EXPECT_EQ(z.benutzerfenster.xmin, 0);
    EXPECT_EQ(z.benutzerfenster.xmax, 1);
    EXPECT_DOUBLE_EQ(z.zeichenbereich.x2, 10 * 12768);
    EXPECT_EQ(z.aktpunktx, -10);
    EXPECT_EQ(z.aktpunkty, -10);
    EXPECT_EQ(stiftzustand.strichelart, 0);
    EXPECT_EQ(stiftzustand.strichellaenge, 5.0);
    EXPECT_NEAR(textzustand.zeichengroesse, 20.001, 1e-12);
    EXPECT_EQ(textzustand.aktslot, 1);
    EXPECT_TRUE(plotzustand.ohneclippolygon);
    EXPECT_EQ(z.letzterendpunkt, (rpaar{-32760, -32760}));
}

// Device units per picture unit and the pixel rectangle of the picture
// space at two sheet sizes.
TEST_F(plottest, geraetevorbereitungjegeraetundblattgroesse) {
    auto& z = abbildung;
    z.druckerpixelx = 4800;
    z.druckerpixely = 6800;
    z.druckerbreitemm = 200;
    z.druckerhoehemm = 287;
    z.seitenversatzx = 10;
    z.seitenversatzy = 20;
    struct rfall {
        int geraet;
        double blattfaktor;
        int einheiten;
    };
    const double a3 = 420.0 / 297;
    const rfall faelle[] = {
        {geraetbildschirm, 1, 12768},
        {geraetbildschirm, a3, static_cast<int>(std::nearbyint(a3 * 12768))},
        {geraetzeichnung, 1, 29700},
        {geraetzeichnung, a3, 42000},
        {geraetdrucker, 1, static_cast<int>(std::nearbyint(6800 * 297.0 / 287))},
        {geraetdrucker, a3, static_cast<int>(std::nearbyint(6800 * 297.0 * a3 / 287))},
        {geraetdxf, 1, 42000},                 // no DXF writer: the units stay as they were
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.geraet * 10 + static_cast<int>(f.blattfaktor));
        z.geraeteeinheiten = 42000;
        grinit("", f.geraet, false, 297, f.blattfaktor);
        EXPECT_EQ(z.geraeteeinheiten, f.einheiten);
        if (f.geraet == geraetdrucker) {
            EXPECT_EQ(z.druckversatzx, 240);
            EXPECT_EQ(z.druckversatzy, static_cast<int>(std::nearbyint(20.0 / 287 * 6800)));
        }
    }
}

TEST_F(plottest, mapverbreitertgleichegrenzenundlogachse) {
    grinit("", geraetbildschirm, false, 297, 1);
    map(3, 3, 0, 1);
    EXPECT_NEAR(abbildung.benutzerfenster.xmax, 3.01, 1e-12);
    pspace(0, 1, 0, 1);
    mapyl(0, 1, 0, 100);
    EXPECT_EQ(abbildung.benutzerfenster.ymin, 1e-9);
    positn(0.5, 100);
    join(0.5, 0);                              // y = 0 ends at ymin
    EXPECT_EQ(abbildung.aktpunkty, 1e-9);
    EXPECT_NEAR(static_cast<double>(abbildung.aktgeraety), 0, 1e-6);
    double x = 0, y = 0;
    positn(0.25, 10);
    aktposition(x, y);
    EXPECT_NEAR(x, 0.25, 1e-12);
    EXPECT_NEAR(y, 10, 1e-9);
}

TEST_F(plottest, strichmusterlaeuftuebergelenkeweiter) {
    geraeteblatt();
    setstrichelung(1, 5.0);
    const double u = 12768.0 / 297 * 5;
    positn(0, 0);
    join(2.6 * u, 0);
    auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].a, 0);
    EXPECT_EQ(l[0].c, std::nearbyint(1.3 * u));
    EXPECT_EQ(l[1].a, std::nearbyint(2.0 * u));
    EXPECT_EQ(l[1].c, std::nearbyint(2.6 * u));
    flaeche.liste.clear();
    join(2.6 * u, 2 * u);                      // the dash goes on for 0.7 units, then a gap
    l = flaeche.linien();
    ASSERT_GE(l.size(), 1u);
    EXPECT_EQ(l[0].b, py(0));
    EXPECT_NEAR(py(0) - l[0].d, 0.7 * u, 1.0);
    // A dashed join to the current point draws nothing; a solid one sends a point.
    flaeche.liste.clear();
    join(2.6 * u, 2 * u);
    EXPECT_TRUE(flaeche.linien().empty());
    setstrichelung(0, 5.0);
    join(2.6 * u, 2 * u);
    ASSERT_EQ(flaeche.linien().size(), 1u);
    EXPECT_EQ(flaeche.linien()[0].a, flaeche.linien()[0].c);
}

TEST_F(plottest, strichmusterarten) {
    geraeteblatt();
    const double u = 12768.0 / 297 * 5;
    struct rfall {
        int art;
        std::vector<double> stuecke;           // drawn pieces over 2 units: start, end
    };
    const rfall faelle[] = {
        {2, {0, 0.9, 1.4, 1.5}},  // over 1.95 units
        {3, {0, 0.1, 0.6, 0.7, 1.2, 1.3, 1.8, 1.9}},
        {7, {0, 0.1, 0.6, 0.7, 1.2, 1.3, 1.8, 1.9}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        flaeche.liste.clear();
        setstrichelung(f.art, 5.0);
        positn(0, 100);
        join(1.95 * u, 100);
        const auto l = flaeche.linien();
        ASSERT_EQ(l.size() * 2, f.stuecke.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_NEAR(l[i].a, f.stuecke[2 * i] * u, 1.0);
            EXPECT_NEAR(l[i].c, f.stuecke[2 * i + 1] * u, 1.0);
        }
    }
}

// Dash lengths and pen widths as files may bring them: a dash below one
// device unit is drawn as one solid line (none was drawn at 0, a negative
// one ran backwards, 1e-9 mm stood for billions of pieces); a negative
// width gives the thinnest pen.
TEST_F(plottest, unbrauchbarestrichelunggeradeundduennsterstift) {
    geraeteblatt();
    const double u = 12768.0 / 297 * 5;
    for (const double laenge : {0.0, -4.0, 1e-9, std::nan("")}) {
        SCOPED_TRACE(laenge);
        flaeche.liste.clear();
        setstrichelung(1, laenge);
        positn(0, 100);
        join(1000 * u, 100);
        const auto l = flaeche.linien();
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].a, 0);
        EXPECT_GT(l[0].c, l[0].a);
    }
    setstrichelung(1, 5.0);
    flaeche.liste.clear();
    positn(0, 100);
    join(10 * u, 100);
    EXPECT_EQ(flaeche.linien().size(), 5u);    // a usable dash still dashes
    flaeche.liste.clear();
    setzestiftdirekt(1, 2, 3, -2.0f);
    ASSERT_FALSE(flaeche.liste.empty());
    EXPECT_EQ(flaeche.liste.front().art, tprimitivart::stift);
    EXPECT_EQ(flaeche.liste.front().a, 0);
}

TEST_F(plottest, dickelinieausparallelenstrichen) {
    geraeteblatt();
    stiftzustand.stifttabelle[0].penwidth = 0;
    setzestift(1);
    newpene(3);
    EXPECT_EQ(stiftzustand.strichanzahl, 3);
    stiftzustand.strichabstand = 10000;      // 10 device units
    positn(1000, 1000);
    join(2000, 1000);
    const auto l = flaeche.linien();
    // Centre, then +1: end -> end', end' -> start'; then -1: start -> start', start' -> end'.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].b, py(1000));
    EXPECT_EQ(l[1].a, 2000);
    EXPECT_EQ(l[1].d, py(1010));
    EXPECT_EQ(l[2].b, py(1010));
    EXPECT_EQ(l[2].c, 1000);
    EXPECT_EQ(l[3].d, py(990));
    EXPECT_EQ(l[4].b, py(990));
    EXPECT_EQ(l[4].c, 2000);
    // An even count closes with one more stroke; a pen change ends it.
    flaeche.liste.clear();
    newpene(2);
    positn(1000, 1000);
    join(1000, 2000);
    EXPECT_EQ(flaeche.linien().size(), 4u);
    setzestift(1);
    EXPECT_EQ(stiftzustand.strichanzahl, 0);
}

TEST_F(plottest, randzeichnetbildbereichohnestrompunktzuaendern) {
    grinit("", geraetbildschirm, false, 297, 1);
    flaeche.liste.clear();
    positn(0.5, 0.5);
    border();
    const auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].a, std::nearbyint(0.1 * 12768));
    EXPECT_EQ(l[0].c, std::nearbyint(0.95 * 12768));
    EXPECT_EQ(abbildung.aktpunktx, 0.5);
}

// Reference: the exact intersection of the segment with the closed rectangle.
bool exaktgeclippt(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax, double ymin,
                   double ymax) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
        } else {
            const double r = q[i] / p[i];
            if (p[i] < 0) {
                t0 = std::max(t0, r);
            } else {
                t1 = std::min(t1, r);
            }
        }
    }
    if (t0 > t1) {
        return false;
    }
    const double ax = x1, ay = y1;
    x1 = ax + t0 * dx;
    y1 = ay + t0 * dy;
    x2 = ax + t1 * dx;
    y2 = ay + t1 * dy;
    return true;
}

TEST(linieclippen, stimmtmitexaktemclipperueberein) {
    std::mt19937 zufall(12345);
    std::uniform_int_distribution<int> w(-3000, 3000);
    const int xmin = -1000, xmax = 1200, ymin = -800, ymax = 900;
    int sichtbar = 0;
    double abweichung = 0;
    for (int k = 0; k < 20000; ++k) {
        int x1 = w(zufall), y1 = w(zufall), x2 = w(zufall), y2 = w(zufall);
        double ex1 = x1, ey1 = y1, ex2 = x2, ey2 = y2;
        const bool exakt = exaktgeclippt(ex1, ey1, ex2, ey2, xmin, xmax, ymin, ymax);
        // Halving with truncation drifts the search off the line by up to
        // about 0.7 units per halving step (12 steps here); segments within
        // that drift of a corner may go either way, the others may not.
        const double drift = 9.0;
        double a1 = x1, b1 = y1, a2 = x2, b2 = y2;
        const bool klarinnen = exaktgeclippt(a1, b1, a2, b2, xmin + drift, xmax - drift, ymin + drift,
                                            ymax - drift) &&
                               std::hypot(a2 - a1, b2 - b1) > 2 * drift;
        double c1 = x1, d1 = y1, c2 = x2, d2 = y2;
        const bool klaraussen = !exaktgeclippt(c1, d1, c2, d2, xmin - drift, xmax + drift, ymin - drift, ymax + drift);
        const bool ergebnis = linieclippen(x1, x2, y1, y2, xmin, xmax, ymin, ymax);
        if (klarinnen) {
            ASSERT_TRUE(ergebnis) << k;
        }
        if (klaraussen) {
            ASSERT_FALSE(ergebnis) << k;
        }
        if (ergebnis && exakt) {
            ++sichtbar;
            // The ends stay within a unit of the rectangle and within the
            // drift of the line.
            const double lx = ex2 - ex1, ly = ey2 - ey1;
            const double l = std::hypot(lx, ly);
            for (const auto& [gx, gy] : {std::array<double, 2>{double(x1), double(y1)},
                                         std::array<double, 2>{double(x2), double(y2)}}) {
                EXPECT_TRUE(gx >= xmin - 1 && gx <= xmax + 1 && gy >= ymin - 1 && gy <= ymax + 1) << k;
                if (l > 0) {
                    const double abstand = std::fabs((gx - ex1) * ly - (gy - ey1) * lx) / l;
                    EXPECT_LE(abstand, drift) << k;
                    abweichung = std::max(abweichung, abstand);
                }
            }
        }
    }
    std::printf("largest distance of a clipped end from the line: %.2f units\n", abweichung);
    EXPECT_GT(sichtbar, 1000);
}

TEST(linieclippen, eckregionistunsichtbar) {
    int x1 = -10, y1 = 9, x2 = 1, y2 = 30;     // left region to upper region past the corner
    EXPECT_FALSE(linieclippen(x1, x2, y1, y2, 0, 10, 0, 10));
    int a1 = 5, b1 = 5, a2 = 6, b2 = 6;
    EXPECT_TRUE(linieclippen(a1, a2, b1, b2, 0, 10, 0, 10));
    EXPECT_EQ(a1, 5);
    EXPECT_EQ(b2, 6);
}

TEST_F(plottest, getmassstabundpixelzuwelt) {
    grinit("", geraetbildschirm, false, 297, 1);
    pspace(0.1, 0.6, 0.2, 0.7);
    map(0, 1000, 0, 500);
    double mx = 0, my = 0;
    getmassstab(mx, my);
    EXPECT_NEAR(mx, 1000 / 0.5 / 297 * 1000, 1e-9);
    EXPECT_NEAR(my, 500 / 0.5 / 297 * 1000, 1e-9);
    // Pixel of user x 500 at one unit per pixel.
    const int pixel = static_cast<int>(std::nearbyint(0.35 * 12768));
    EXPECT_NEAR(pixelzuweltx(pixel, 0, 1), 500, 0.1);
    EXPECT_NEAR(pixelzuwelty(20000 - static_cast<int>(std::nearbyint(0.45 * 12768)), 0, 1), 250, 0.1);
}

TEST_F(plottest, zuweitepunktewerdennichtgezeichnet) {
    geraeteblatt();
    positn(0, 0);
    join(1e12, 0);
    EXPECT_TRUE(flaeche.linien().empty());
    EXPECT_EQ(abbildung.aktpunktx, 1e12);
}

}  // namespace

}  // namespace plot_test
