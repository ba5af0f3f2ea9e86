#include "graphics/formen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/stift.h"
#include "graphics/linienmarken.h"
#include "tests/graphics/blatt.h"

namespace formen_test {

namespace {

using formentest = tblatttest;

int py(double y) { return 20000 - static_cast<int>(std::nearbyint(y)); }

TEST_F(formentest, rechteckmitoffenerseite) {
    geraeteblatt();
    rechteck(1, 5000, 0, 3000, 1000);
    auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].a, 0);
    EXPECT_EQ(l[0].b, py(1000));
    EXPECT_EQ(l[2].c, 5000);
    EXPECT_EQ(l[2].d, py(1000));
    for (const auto& s : l) {
        EXPECT_FALSE(s.b == py(1000) && s.d == py(1000));   // the side at y 1000 stays open
    }
    flaeche.liste.clear();
    rechteck(0, 5000, 0, 3000, 1000);
    l = flaeche.linien();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].a, 5000);                   // corners as given
    EXPECT_EQ(l[3].c, 5000);
    EXPECT_EQ(l[3].d, py(3000));
    flaeche.liste.clear();
    rechteck(7, 5000, 0, 3000, 1000);
    EXPECT_TRUE(flaeche.linien().empty());
    schraegkreuz(100, 100, 10, 20);
    l = flaeche.linien();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].b, py(120));
}

TEST(achsen, schritteundbeschriftung) {
    struct rfall {
        double von, bis, x, y;
    };
    const rfall faelle[] = {{0, 7, 1, 1}, {0, 3.2, 0.5, 0.5}, {0, 0.25, 0.02, 0.02}, {0, 5, 1, 0.5},
                            {0, 2, 0.2, 0.2}, {0, 60, 10, 10}, {-50, 0, 10, 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bis - f.von);
        EXPECT_NEAR(xachsenschritt(f.von, f.bis), f.x, 1e-12);
        EXPECT_NEAR(yachsenschritt(f.von, f.bis), f.y, 1e-12);
    }
    EXPECT_EQ(xachsentext(0.00001, 1), "0");
    EXPECT_EQ(xachsentext(7, 1), "7");
    EXPECT_EQ(xachsentext(0.001, 0.0005), "0.0010");
    EXPECT_NE(xachsentext(250000, 50000).find('E'), std::string::npos);
    EXPECT_NE(yachsentext(250000, 50000).find('E'), std::string::npos);
    EXPECT_EQ(yachsentext(2.5, 0.5), "2.5");
}

std::vector<std::string> texteausdatei(const std::string& pfad) {
    std::ifstream ein(pfad);
    std::vector<std::string> z;
    std::string l;
    while (std::getline(ein, l)) {
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
        z.push_back(l);
    }
    std::vector<std::string> texte;
    for (std::size_t i = 0; i + 4 < z.size(); ++i) {
        if (z[i] == "2" && z[i + 1] == "2") {
            texte.push_back(z[i + 3]);
            i += 4;
        }
    }
    return texte;
}

// Labels read back from the drawing file, whole texts in drawing order.
TEST_F(formentest, yachsemitvorzeichenundumgekehrtexachse) {
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_h7_achsen.dlt").string();
    ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
    grinit("", geraetzeichnung, false, 297, 1);
    pspace(0.2, 0.8, 0.2, 0.8);
    map(0, 1, -50, 0);
    yachse(false, 0, "", 0, true);
    map(10.3, 0, 0, 1);
    xachse(false, 0, "", 0);
    ASSERT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
    const std::vector<std::string> erwartet = {"50", "45", "40", "35", "30", "25", "20", "15", "10", "5",
                                               "10", "9",  "8",  "7",  "6",  "5",  "4",  "3",  "2",  "1"};
    EXPECT_EQ(texteausdatei(pfad), erwartet);
    std::filesystem::remove(pfad);
    // On the screen the mark of the first reversed tick (11) is drawn.
    grinit("", geraetbildschirm, false, 297, 1);
    setwindowsschriften(true);
    pspace(0.2, 0.8, 0.2, 0.8);
    map(10.3, 0, 0, 1);
    flaeche.liste.clear();
    xachse(false, 0, "", 0);
    int marken = 0;
    for (const auto& s : flaeche.linien()) {
        marken += s.a == s.c ? 1 : 0;
    }
    EXPECT_EQ(marken, 11);
}

TEST_F(formentest, achsentitel) {
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_h7_titel.dlt").string();
    ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
    grinit("", geraetzeichnung, false, 297, 1);
    pspace(0.2, 0.8, 0.2, 0.8);
    map(0, 7, 0, 5);
    achsenmittitel("Zeit", "Wert");
    abbildung.mitweltkoordinaten = 5;
    achsenmittitel("Nie", "Nie");              // world output: no axes
    ASSERT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
    std::string alle;
    for (const auto& t : texteausdatei(pfad)) {
        alle += t + "|";
    }
    EXPECT_NE(alle.find("Zeit"), std::string::npos);
    EXPECT_NE(alle.find("Wert"), std::string::npos);
    EXPECT_EQ(alle.find("Nie"), std::string::npos);
    std::filesystem::remove(pfad);
}

// The date axis: below each number the date, first at the start, then
// only a day or more after the last one written (hourly units: one date a
// day; daily units: a date at every tick); a start date that does not
// exist gives numbers only.
TEST_F(formentest, datumsachse) {
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_datumsachse.dlt").string();
    struct rfall {
        int tag;
        double tageproeinheit;
        std::vector<std::string> daten;
    };
    const rfall faelle[] = {
        {30, 1.0 / 24, {"30.12.99", "31.12.99"}},   // 0 to 48 hours, the end no tick
        {31, 1.0, {"31.12.99", "01.01.00", "02.01.00", "03.01.00", "04.01.00"}},
        {32, 1.0, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag);
        ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
        grinit("", geraetzeichnung, false, 297, 1);
        pspace(0.2, 0.8, 0.2, 0.8);
        map(0, f.tageproeinheit < 1 ? 48 : 5, 0, 1);
        datumsachse("Zeit", datumsformatsetzen(2000, true), 1999, 12, f.tag, f.tageproeinheit);
        ASSERT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
        std::vector<std::string> daten;
        bool titel = false;
        for (const auto& t : texteausdatei(pfad)) {
            if (t.size() == 8 && t[2] == '.' && t[5] == '.') {
                daten.push_back(t);
            }
            titel = titel || t == "Zeit";
        }
        EXPECT_EQ(daten, f.daten);
        EXPECT_TRUE(titel);
    }
    std::filesystem::remove(pfad);
}

TEST_F(formentest, schmalesfensterverdoppeltdenschritt) {
    grinit("", geraetbildschirm, false, 297, 1);
    pspace(0.1, 0.2, 0.1, 0.5);
    map(0, 10, 0, 1);
    const double w = textbreite("000.0");
    double schritt = 1;
    while (schritt < w) {
        schritt *= 2;
    }
    ASSERT_GT(schritt, 1);
    setwindowsschriften(true);                 // labels as texts, marks as the only lines
    flaeche.liste.clear();
    xachse(false, 0, "", 0);
    int marken = 0;
    for (const auto& s : flaeche.linien()) {
        marken += s.a == s.c ? 1 : 0;
    }
    EXPECT_EQ(marken, static_cast<int>(std::ceil(10 / schritt)));
}

TEST_F(formentest, gegebenerschrittnullzeichnetnurdieachse) {
    geraeteblatt();
    xachse(false, 1, "", 0);
    EXPECT_EQ(flaeche.linien().size(), 1u);
    flaeche.liste.clear();
    yachse(false, 1, "", -5, false);           // raised to 1e-10: capped, not endless
    EXPECT_LE(flaeche.linien().size(), 20001u);
}

// Near the largest double a step no longer moves the tick, and a window
// beyond it has no scale: the axes write no more labels than fit on the
// sheet (the drawing file keeps each label whole).
TEST_F(formentest, achsennahedemgroesstendouble) {
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_achsen_gross.dlt").string();
    const double g = 1.7e308;
    const struct {
        const char* name;
        double xmin, xmax, ymin, ymax;
    } faelle[] = {
        {"ein ulp", g, std::nextafter(g, 2 * g), g, std::nextafter(g, 2 * g)},
        {"ohne massstab", -g, std::numeric_limits<double>::infinity(), -g, std::numeric_limits<double>::infinity()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
        grinit("", geraetzeichnung, false, 297, 1);
        pspace(0.2, 0.8, 0.2, 0.8);
        map(f.xmin, f.xmax, f.ymin, f.ymax);
        // A label on the sheet in device units; none without a scale.
        const double etikett = textbreite("000.0") * abbildung.massstabx;
        const double breite = abbildung.bildbereich.x2 - abbildung.bildbereich.x1;
        const double hoehe = abbildung.bildbereich.y2 - abbildung.bildbereich.y1;
        const double zeile = textzustand.zeilenhoehe;
        xachse(false, 0, "", 0);
        ASSERT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
        EXPECT_LE(texteausdatei(pfad).size(), etikett > 0 ? breite / etikett + 2 : 2);
        // Upright labels a line high; never fewer than the nominal step's 16.
        ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
        yachse(false, 0, "", 0, false);
        ASSERT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
        EXPECT_LE(texteausdatei(pfad).size(), std::max(16.0, hoehe / zeile + 2));
    }
    std::filesystem::remove(pfad);
}

TEST_F(formentest, pfeilspitze) {
    geraeteblatt();
    positn(1000, 1000);
    joinmitpfeil(2000, 1000, 0, 0.5, false, false, 1, 2, 3, false);
    EXPECT_EQ(flaeche.linien().size(), 1u);
    EXPECT_TRUE(flaeche.alle(tprimitivart::polygon).empty());
    flaeche.liste.clear();
    positn(1000, 1000);
    joinmitpfeil(2000, 1000, 100, 0.5, true, false, 1, 2, 3, false);
    const auto p = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].farbe, (rcolor_ext{1, 2, 3}));
    const std::vector<rpixelpunkt> spitze = {{1900, py(975)}, {1900, py(1025)}, {2000, py(1000)}};
    EXPECT_EQ(p[0].punkte, spitze);
    EXPECT_EQ(flaeche.linien().size(), 4u);   // the line and the outline
    EXPECT_EQ(stiftzustand.farbtabelle[0], (rcolor_ext{255, 255, 255}));
    // Limited to the line's length.
    flaeche.liste.clear();
    positn(1000, 1000);
    joinmitpfeil(1050, 1000, 100, 0.5, false, true, 0, 0, 0, false);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon)[0].punkte[0].x, 1000);
}

// One user y unit is ten user x units on the sheet: the head is as long as
// its length in x units and as wide as asked, in every direction, and the
// end strokes stand across the line with their length in x units.
TEST_F(formentest, pfeilundendstricheungleichemassstaebe) {
    geraeteblatt();
    map(0, 12768, 0, 1276.8);
    struct rfall {
        double dx, dy;                         // user units
    };
    const rfall faelle[] = {{1000, 0}, {0, 100}, {100, 10}, {-300, 40}, {0, -50}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.dx << ", " << f.dy);
        flaeche.liste.clear();
        positn(5000, 500);
        joinmitpfeil(5000 + f.dx, 500 + f.dy, 100, 0.5, false, false, 0, 0, 0, false);
        const auto p = flaeche.alle(tprimitivart::polygon);
        ASSERT_EQ(p.size(), 1u);
        const auto& e = p[0].punkte;
        ASSERT_EQ(e.size(), 3u);
        const double mx = (e[0].x + e[1].x) / 2.0, my = (e[0].y + e[1].y) / 2.0;
        EXPECT_NEAR(std::hypot(e[2].x - mx, e[2].y - my), 100, 1.5);                 // device units
        EXPECT_NEAR(std::hypot(e[1].x - e[0].x, e[1].y - e[0].y), 50, 1.5);
        EXPECT_NEAR((e[2].x - mx) * (e[1].x - e[0].x) + (e[2].y - my) * (e[1].y - e[0].y), 0, 150);  // square on the sheet
        flaeche.liste.clear();
        endstriche(5000, 500, 5000 + f.dx, 500 + f.dy, 50);
        const auto l = flaeche.linien();
        ASSERT_EQ(l.size(), 2u);
        const double lx = f.dx, ly = f.dy * 10;  // the line in device units, y upwards
        const double sx = l[0].c - l[0].a, sy = -(l[0].d - l[0].b);
        EXPECT_NEAR(lx * sx + ly * sy, 0, 2 * std::hypot(lx, ly));
        if (f.dx == 0 || f.dy == 0) {
            EXPECT_NEAR(std::hypot(sx, sy), 100, 1.5);
        }
    }
}

TEST_F(formentest, endstricheundgriffe) {
    geraeteblatt();
    positn(7, 7);
    endstriche(1000, 1000, 2000, 1000, 0);
    EXPECT_TRUE(flaeche.linien().empty());
    EXPECT_EQ(abbildung.aktpunktx, 7);
    endstriche(1000, 1000, 2000, 1000, 50);
    auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].a, 1000);
    EXPECT_EQ(l[0].c, 1000);
    EXPECT_EQ(l[0].b, py(950));
    EXPECT_EQ(l[0].d, py(1050));
    flaeche.liste.clear();
    griffquadrat(5, 4, 3000, 3000);
    l = flaeche.linien();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].a, 2998);
    EXPECT_EQ(l[0].c, 3003);
    EXPECT_EQ(l[0].b, py(3000) - 2 + 1);
    EXPECT_EQ(flaeche.alle(tprimitivart::stift).front().a, 0);
    geraetezustand.ausgabegeraet = geraetdrucker;
    flaeche.liste.clear();
    griffquadrat(5, 4, 3000, 3000);
    EXPECT_TRUE(flaeche.liste.empty());
}

TEST_F(formentest, linieinrechteck) {
    geraeteblatt();
    linieinrechteck(0, 0, 100, 50, 200, 200, 400, 400);
    EXPECT_TRUE(flaeche.linien().empty());
    linieinrechteck(0, 300, 1000, 300, 200, 200, 400, 400);
    const auto l = flaeche.linien();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].a, 200);
    EXPECT_EQ(l[0].c, 400);
    EXPECT_TRUE(plotzustand.ohneclippolygon);
}

// A segment lying on an edge of the rectangle is drawn whole, whichever edge
// and whichever way it runs.
TEST_F(formentest, linieinrechteckaufderkante) {
    struct rfall {
        double xa, ya, xb, yb;
    };
    const rfall faelle[] = {
        {200, 250, 200, 350}, {200, 350, 200, 250},   // left edge
        {400, 250, 400, 350}, {400, 350, 400, 250},   // right edge
        {250, 200, 350, 200}, {350, 200, 250, 200},   // bottom edge
        {250, 400, 350, 400}, {350, 400, 250, 400},   // top edge
    };
    geraeteblatt();
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.xa << "," << f.ya << " -> " << f.xb << "," << f.yb);
        flaeche.liste.clear();
        linieinrechteck(f.xa, f.ya, f.xb, f.yb, 200, 200, 400, 400);
        const auto l = flaeche.linien();
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(std::abs(l[0].c - l[0].a) + std::abs(l[0].d - l[0].b), 100);
        EXPECT_EQ(std::min(l[0].a, l[0].c), static_cast<int>(std::min(f.xa, f.xb)));
        EXPECT_EQ(std::min(l[0].b, l[0].d), py(std::max(f.ya, f.yb)));
    }
}

}  // namespace

}  // namespace formen_test
