#include "legends/krfulegende.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/dateien.h"
#include "base/stift.h"
#include "base/textzeilen.h"
#include "evaluation/auswertungseinstellungen.h"
#include "legends/legendeneinstellungen.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "tests/graphics/blatt.h"
#include "tests/legends/legendentexte.h"

namespace krfulegende_test {

namespace {

constexpr rcolor_ext rot{255, 0, 0}, gruen{0, 200, 0};

// Soil 1 red, soil 2 green, the rest grey.
struct tfarbumgebung : tergebnisumgebung {
    rcolor_ext bodenfarbe(std::int32_t boden) override {
        return boden == 1 ? rot : boden == 2 ? gruen : rcolor_ext{90, 90, 90};
    }
};

class krfulegendetest : public tblatttest {
protected:
    tfarbumgebung farben;

    void SetUp() override {
        tblatttest::SetUp();
        dienste.setze(&farben);
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        legendeneinstellungenzuruecksetzen();
        allezeiten = {};
        auto& d = ergebnisdaten;
        d.systemart = 2;
        d.stroemungsdaten = true;
        d.darstellungsmodus = tdarstellung::netz;
        boeden(2);
    }
    // n elements of soils 1..n.
    static void boeden(std::int32_t n) {
        auto& d = ergebnisdaten;
        d.kel = n;
        d.kba = n;
        for (std::int32_t e = 1; e <= n; ++e) {
            d.elementboden[static_cast<std::size_t>(e)] = e;
        }
    }
    // Table of soil s: pressure heads and kr values.
    static void krtabelle(std::int32_t s, std::initializer_list<std::pair<double, double>> punkte) {
        auto& b = ergebnisdaten.boeden[static_cast<std::size_t>(s)];
        b.kpktkr = 0;
        for (const auto& [p, w] : punkte) {
            ++b.kpktkr;
            b.fpwkr[static_cast<std::size_t>(b.kpktkr)] = p;
            b.fkr[static_cast<std::size_t>(b.kpktkr)] = w;
        }
    }
    static void ktabelle(std::int32_t s, std::initializer_list<std::pair<double, double>> punkte) {
        auto& b = ergebnisdaten.boeden[static_cast<std::size_t>(s)];
        b.kpktdurch = 0;
        for (const auto& [t, w] : punkte) {
            ++b.kpktdurch;
            b.fdurchzeit[static_cast<std::size_t>(b.kpktdurch)] = t;
            b.fdurchwert[static_cast<std::size_t>(b.kpktdurch)] = w;
        }
    }
    // The legend painted on the screen's recording.
    std::vector<rprimitiv> malen(tkrfulegende& l) {
        grinit("", geraetbildschirm, false, 297, 1);
        l.ubergebewerte(420, 297, 1.0, 1);
        flaeche.liste.clear();
        l.paint();
        return flaeche.liste;
    }
    // The texts the legend writes into a drawing file.
    std::vector<std::string> texte(tkrfulegende& l) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string pfad =
            (std::filesystem::temp_directory_path() / (std::string("kruv_krfulegende_") + info->name() + ".dlt"))
                .string();
        EXPECT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
        grinit("", geraetzeichnung, false, 297, 1);
        l.ubergebewerte(420, 297, 1.0, 1);
        l.paint();
        EXPECT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
        auto t = zeichnungstexte(pfad);
        std::filesystem::remove(pfad);
        return t;
    }
    static std::vector<rprimitiv> linienin(const std::vector<rprimitiv>& p, rcolor_ext farbe) {
        std::vector<rprimitiv> l;
        rcolor_ext stift{};
        for (const auto& x : p) {
            if (x.art == tprimitivart::stift) {
                stift = x.farbe;
            } else if (x.art == tprimitivart::linie && stift == farbe) {
                l.push_back(x);
            }
        }
        return l;
    }
};

// Which legends take part: kr and nw in the vertical and rotational kinds
// of flow results, k wherever a soil of flow results has a k table; none of
// them in the hydrograph diagram, the section over all times, or the
// section of one time drawn as a diagram.
TEST_F(krfulegendetest, teilnahme) {
    auto& d = ergebnisdaten;
    auto& a = auswertungseinstellungen;
    constexpr bool senkrecht[] = {false, false, true, true, false, false, true, true};
    const struct {
        tdarstellung modus;
        std::int32_t zaun;
        bool bild;
    } modi[] = {{tdarstellung::netz, 6, true},
                {tdarstellung::isolinien, 6, true},
                {tdarstellung::ganglinien, 6, false},
                {tdarstellung::schnitt, 6, false},
                {tdarstellung::schnitt, 5, true},
                {tdarstellung::schnittallezeiten, 5, false},
                {tdarstellung::schnittallezeiten, 6, false},
                {tdarstellung::schnittfuehrung, 6, true}};
    tkrfulegende kr;
    tnwfulegende nw;
    tduvtlegende k;
    for (std::int32_t art = 0; art <= 7; ++art) {
        for (bool stroemung : {true, false}) {
            for (bool mitk : {false, true}) {
                for (const auto& m : modi) {
                    SCOPED_TRACE(testing::Message()
                                 << "art " << art << " stroemung " << stroemung << " k " << mitk << " modus "
                                 << int{darstellungsbyte(m.modus)} << " zaun " << m.zaun);
                    d.systemart = art;
                    d.stroemungsdaten = stroemung;
                    d.boeden[2].kpktdurch = mitk ? 2 : 0;
                    d.darstellungsmodus = m.modus;
                    a.zaundarstellung = m.zaun;
                    const bool funktion = stroemung && senkrecht[art] && m.bild;
                    EXPECT_EQ(kr.keineaktionfuermich(), !funktion);
                    EXPECT_EQ(nw.keineaktionfuermich(), !funktion);
                    EXPECT_EQ(k.keineaktionfuermich(), !(stroemung && mitk && m.bild));
                }
            }
        }
    }
    // Taking no part: no paint and no hit, even when shown.
    d.stroemungsdaten = true;
    d.systemart = 1;
    d.darstellungsmodus = tdarstellung::netz;
    krtabelle(1, {{-10, 0.01}, {0, 1}});
    EXPECT_TRUE(malen(kr).empty());
    EXPECT_FALSE(kr.finden(2000, 20000 - 2000));
    d.systemart = 2;
    EXPECT_FALSE(malen(kr).empty());
    // A mesh without soils draws nothing.
    boeden(0);
    EXPECT_TRUE(malen(kr).empty());
}

// Windows: automatic suction axis twice widened by a tenth; pwmax;
// zero width; k rounded to 1, 2, 5 steps and widened once more when
// narrow; a lower bound of 0 drawn as 0.01.
TEST_F(krfulegendetest, fenster) {
    tkrfulegende kr;
    kr.achsenauto = 5;
    krtabelle(1, {{-5, 0.1}, {-1, 0.5}, {0, 1}});
    krtabelle(2, {{-2, 0.1}, {0, 1}});
    double xa = 0, ya = 0, xb = 0, yb = 0;
    kr.mybild_ko(xa, ya, xb, yb);
    EXPECT_EQ(xa, 0);
    EXPECT_DOUBLE_EQ(xb, 6.05);
    EXPECT_EQ(ya, 0);
    EXPECT_EQ(yb, 1.0001);
    // Tables of pressure heads above 0 only: the largest suction counts
    // from 0, so the axis runs from 0 to 0.11 and never turns round.
    for (const double druck : {0.1, 1.0, 7.5}) {
        SCOPED_TRACE(druck);
        krtabelle(1, {{druck, 1}});
        krtabelle(2, {{druck, 1}, {2 * druck, 1}});
        kr.mybild_ko(xa, ya, xb, yb);
        EXPECT_EQ(xa, 0);
        EXPECT_DOUBLE_EQ(xb, 0.11);
    }
    kr.achsenauto = 6;
    kr.pwmax = 3.5;
    kr.mybild_ko(xa, ya, xb, yb);
    EXPECT_EQ(xb, 3.5);
    kr.pwmax = 0;
    kr.mybild_ko(xa, ya, xb, yb);
    EXPECT_EQ(xb, 10);

    tduvtlegende k;
    struct rfall {
        const char* name;
        std::initializer_list<std::pair<double, double>> punkte;
        double tmax;
        double xb, ya, yb;
    };
    const rfall faelle[] = {
        // y 0.5 .. 1.0001: 0.5 .. 2, only 1.5 wide: 5.
        {"enggewertet", {{0, 1}, {100, 0.5}}, -1, 121, 0.5, 5},
        // y 1 .. 30: 1 .. 50 (33 up); x up to the highest potential's time.
        {"weit", {{0, 3}, {50, 30}}, 200, 242, 1, 50},
        // A lower bound of 0 has no step: it stays 0.
        {"null", {{0, 0}, {10, 8}}, -1, 12.1, 0, 10},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ktabelle(1, f.punkte);
        allezeiten.allezeitenzustand = f.tmax < 0 ? 0 : 1;
        allezeiten.potentialmaxzeit = f.tmax < 0 ? 999 : f.tmax;
        k.mybild_ko(xa, ya, xb, yb);
        EXPECT_EQ(xa, 0);
        EXPECT_DOUBLE_EQ(xb, f.xb);
        EXPECT_DOUBLE_EQ(ya, f.ya);
        EXPECT_DOUBLE_EQ(yb, f.yb);
    }
    // Drawn on a log axis from 0.01.
    ASSERT_FALSE(malen(k).empty());
    EXPECT_EQ(k.yma, 0.01);
}

// All soils equal: pen 1 and the note; one soil: never the note;
// different tables in soil colours (5) or in pen 1 (6) without the note.
TEST_F(krfulegendetest, gleichheit) {
    const std::string notiz = "Funktion f\xC3\xBCr alle B\xC3\xB6"
                              "den gleich";
    const rcolor_ext stift1{0, 0, 0};
    struct rfall {
        const char* name;
        std::int32_t boeden;
        bool gleichetabellen;
        std::int32_t bodenfarbe;
        bool notiz;
        bool rot;
    } const faelle[] = {
        {"ein Boden", 1, true, 5, false, true},
        {"gleich", 2, true, 5, true, false},
        {"verschieden, Stift 1", 2, false, 6, false, false},
        {"verschieden, Bodenfarben", 2, false, 5, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        boeden(f.boeden);
        krtabelle(1, {{-10, 0.01}, {-5, 0.1}, {0, 1}});
        krtabelle(2, {{-10, 0.01}, {-5, f.gleichetabellen ? 0.1 : 0.3}, {0, 1}});
        tkrfulegende kr;
        kr.stiftmitbodenfarbe = f.bodenfarbe;
        kr.mypenwidth = 0.5f;
        const auto t = texte(kr);
        EXPECT_EQ(std::count(t.begin(), t.end(), notiz), f.notiz ? 1 : 0);
        EXPECT_EQ(t.front(), "kr = f(u)");
        const auto p = malen(kr);
        EXPECT_EQ(linienin(p, rot).empty(), !f.rot);
        EXPECT_EQ(linienin(p, gruen).empty(), !(f.rot && f.boeden == 2));
        if (!f.rot) {
            EXPECT_GE(linienin(p, stift1).size(), 4u);
        }
    }
}

// The k curve runs on from its last time (100) at the value 1 up to the
// time of the highest potential (200); the current time is marked in
// pen 7 unless switched off.
TEST_F(krfulegendetest, kfortsetzung) {
    stifteintrag(7)->r = 1;
    stifteintrag(7)->g = 2;
    stifteintrag(7)->b = 3;
    ktabelle(1, {{0, 0.5}, {50, 0.5}, {100, 0.5}});
    ktabelle(2, {{0, 2}, {300, 2}});
    allezeiten.allezeitenzustand = 1;
    allezeiten.potentialmaxzeit = 200;
    ergebnisdaten.aktuellezeit = 60;
    tduvtlegende k;
    k.stiftmitbodenfarbe = 5;
    auto p = malen(k);
    const auto l = linienin(p, rot);
    // Curve segments (horizontal at 0.5), then the vertical and the run at 1.
    int x0 = 1 << 30, x100 = -(1 << 30);
    const rprimitiv* senkrecht = nullptr;
    const rprimitiv* weiter = nullptr;
    for (const auto& s : l) {
        if (s.a == s.c) {
            senkrecht = &s;
        }
    }
    ASSERT_NE(senkrecht, nullptr);
    for (const auto& s : l) {
        if (s.b == s.d && s.b == std::max(senkrecht->b, senkrecht->d)) {
            x0 = std::min({x0, s.a, s.c});
        }
        if (s.b == s.d && s.b == std::min(senkrecht->b, senkrecht->d)) {
            weiter = &s;
        }
        if (s.b == s.d && s.b == std::max(senkrecht->b, senkrecht->d)) {
            x100 = std::max({x100, s.a, s.c});
        }
    }
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(senkrecht->a, x100);
    const int x200 = std::max(weiter->a, weiter->c);
    EXPECT_EQ(std::min(weiter->a, weiter->c), x100);
    EXPECT_NEAR(x200 - x100, x100 - x0, 1);
    // Soil 2 ends beyond 200: no run-on.
    int senkrechtgruen = 0;
    for (const auto& s : linienin(p, gruen)) {
        senkrechtgruen += s.a == s.c ? 1 : 0;
    }
    EXPECT_EQ(senkrechtgruen, 0);
    const auto marke = linienin(p, {1, 2, 3});
    ASSERT_EQ(marke.size(), 1u);
    EXPECT_EQ(marke[0].a, marke[0].c);
    EXPECT_NEAR(marke[0].a - x0, (x100 - x0) * 0.6, 1);
    legendeneinstellungen.zeitstricheintragen = 6;
    EXPECT_TRUE(linienin(malen(k), {1, 2, 3}).empty());
}

// Value labels of the log axis: the lower bound first, exponent form above
// 9999 and below 0.002, no two closer than 1.8 lines: a low box drops some.
TEST_F(krfulegendetest, logbeschriftung) {
    ktabelle(1, {{0, 0.001}, {10, 20000}});
    tduvtlegende k;
    k.hleg = 200;
    const auto t = texte(k);
    // Title, then the labels from the lower bound up, then the time axis.
    ASSERT_GE(t.size(), 10u);
    EXPECT_EQ(t[0], "k = f(t)");
    EXPECT_EQ(t[1], " 1E-3");
    // 0.002 is not below 0.002; 20000 up 10 % gives the upper bound 50000.
    const std::vector<std::string> soll = {" 1E-3", "0.002", "0.005", "0.01", "0.02",  "0.05",  "0.1",  "0.2",
                                           "0.5",   "1",     "2",     "5",    "10",    "20",    "50",   "100",
                                           "200",   "500",   "1000",  "2000", "5000",  " 1E+4", " 2E+4", " 5E+4"};
    const std::vector<std::string> hoch(t.begin() + 1, t.begin() + 1 + static_cast<std::ptrdiff_t>(soll.size()));
    EXPECT_EQ(hoch, soll);
    k.hleg = 40;
    const auto n = texte(k);
    EXPECT_EQ(n[1], " 1E-3");
    const auto zahl = [](const std::vector<std::string>& v) {
        return std::count_if(v.begin(), v.end(), [](const std::string& s) {
            return s.find('E') != std::string::npos || (!s.empty() && s[0] >= '0' && s[0] <= '9');
        });
    };
    EXPECT_LT(zahl(n), zahl(t));
}

// Edge grips within 1 mm in the mover's sheet frame; the width and height
// stay at 25 mm or more; hidden: nothing.
TEST_F(krfulegendetest, kanten) {
    tkrfulegende kr;
    kr.ubergebewerte(420, 297, 1.0, 1);
    kr.xleg = 100;
    kr.yleg = 50;
    kr.bleg = 60;
    kr.hleg = 40;
    EXPECT_TRUE(kr.mitiline);
    // Client pixels of a sheet point: 12768 / 297 pixels per millimetre.
    const auto px = [](double x) { return static_cast<int>(std::lround(x * 12768 / 297)); };
    const auto py = [](double y) { return 20000 - static_cast<int>(std::lround(y * 12768 / 297)); };
    const double b = 420.0 / 297;
    struct rfall {
        const char* name;
        double x, y;
        std::int32_t itab;
    } const faelle[] = {
        {"1 mm inside the right edge", 159.05, 70, 2},
        {"inside", 150, 70, 1},
        {"top edge", 130, 90.5, 3},
        {"above right of the corner", 160.5, 90.5, 4},
        {"outside", 162, 70, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::int32_t itab = -1;
        double x1 = 0, y1 = 0, dx = 0, dy = 0, dxd = 0, dyd = 0;
        kr.findenfuerverschieben(itab, x1, y1, dx, dy, dxd, dyd, px(f.x), py(f.y), {0, b, 0, 1, 0, 420, 0, 297});
        EXPECT_EQ(itab, f.itab);
        if (itab >= 2) {
            EXPECT_EQ(dxd, 100);
            EXPECT_EQ(dyd, 50);
        }
    }
    kr.breitesetzen(110);
    EXPECT_EQ(kr.bleg, 25);
    kr.hoehesetzen(60);
    EXPECT_EQ(kr.hleg, 25);
    kr.boollegende = 6;
    std::int32_t itab = -1;
    double x1 = 0, y1 = 0, dx = 0, dy = 0, dxd = 0, dyd = 0;
    kr.findenfuerverschieben(itab, x1, y1, dx, dy, dxd, dyd, px(120), py(60), {0, b, 0, 1, 0, 420, 0, 297});
    EXPECT_EQ(itab, 0);
}

// The block byte for byte: four -1 lines whatever the reserve values, the
// pen width as a single, the title in Windows-1252; read back to the same
// bytes.
TEST_F(krfulegendetest, blockbytes) {
    tnwfulegende l;
    l.boollegende = 6;
    l.myrgb = {1, 2, 3};
    l.xleg = 330;
    l.yleg = -0.5;
    l.rmaguebe = 25;
    l.rmagaxes = 18;
    l.achsenauto = 5;
    l.pwmax = 12.5;
    l.mypenwidth = 0.3f;
    l.stiftmitbodenfarbe = 5;
    l.myrdmy2 = 7;
    l.ueberschrift = "Wassergehalt \xC3\xBC";
    tzeilenschreiber s;
    l.save(s);
    const std::string soll = text({"6\t1\t2\t3\t", " 3.30000000000000E+0002", "-5.00000000000000E-0001",
                                   " 6.00000000000000E+0001", " 4.00000000000000E+0001", " 2.50000000000000E+0001",
                                   " 1.80000000000000E+0001", "5", " 1.25000000000000E+0001",
                                   " 3.00000011920929E-0001", "5", "-1", "-1", "-1", "-1", "Wassergehalt \xFC"});
    EXPECT_EQ(s.text(), soll);
    EXPECT_EQ(l.myrdmy2, -1);
    tduvtlegende zwei;
    tzeilenleser f(soll);
    ASSERT_TRUE(zwei.load(f, 2));
    EXPECT_TRUE(f.ende());
    EXPECT_EQ(zwei.ueberschrift, l.ueberschrift);
    EXPECT_EQ(zwei.mypenwidth, 0.3f);
    tzeilenschreiber t;
    zwei.save(t);
    EXPECT_EQ(t.text(), soll);
}

// Line 1 without a TAB is the show switch alone (0 when unreadable); an
// unreadable field keeps its value; the reserve lines are reals; a pen
// width beyond 5 is held at 5; every missing line refuses.
TEST_F(krfulegendetest, blockformen) {
    const rcolor_ext grau{9, 9, 9}, weiss{255, 255, 255};
    const auto rest = [](std::string_view reserve) {
        return text({r(1), r(2), r(30), r(40), r(5), r(6), "6 x", r(8), r(99), "5", std::string(reserve), "-1",
                     "-1.0", "-1", "T"});
    };
    struct rfall {
        const char* name;
        std::string zeile1;
        std::int32_t gezeigt;
        rcolor_ext farbe;
    } const faelle[] = {
        {"sechs", "6", 6, weiss},
        {"keinezahl", "x", 0, weiss},
        {"schlechtesfeld", "6\tx\t7\t8\t", 6, {255, 7, 8}},
        {"niedrigesbyte", "5\t300\t0\t0\t", 5, {44, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tkrfulegende l;
        l.boollegende = 3;
        l.myrgb = grau;
        const std::string block = text({f.zeile1}) + rest(" -1.00000000000000E+0000");
        tzeilenleser leser(block);
        ASSERT_TRUE(l.load(leser, 2));
        EXPECT_TRUE(leser.ende());
        EXPECT_EQ(l.boollegende, f.gezeigt);
        EXPECT_EQ(l.myrgb, f.farbe);
        EXPECT_EQ(l.xleg, 1);
        EXPECT_EQ(l.hleg, 40);
        EXPECT_EQ(l.rmaguebe, 5);
        EXPECT_EQ(l.rmagaxes, 6);
        EXPECT_EQ(l.achsenauto, 6);
        EXPECT_EQ(l.pwmax, 8);
        EXPECT_EQ(l.mypenwidth, 5.0f);
        EXPECT_EQ(l.stiftmitbodenfarbe, 5);
        EXPECT_EQ(l.ueberschrift, "T");
    }
    const std::string ganz = text({"5\t"}) + rest("-1");
    tzeilenleser z(ganz);
    std::vector<std::string_view> zeilen;
    std::string_view zeile;
    while (z.zeile(zeile)) {
        zeilen.push_back(zeile);
    }
    ASSERT_EQ(zeilen.size(), 16u);
    for (std::size_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        std::string kurz;
        for (std::size_t i = 0; i < n; ++i) {
            kurz += std::string(zeilen[i]) + "\r\n";
        }
        tkrfulegende l;
        tzeilenleser leser(kurz);
        EXPECT_FALSE(l.load(leser, 2));
    }
    // A number line that holds none refuses too.
    tkrfulegende l;
    const std::string ohnezahl =
        text({"5\t", r(1), r(2), r(3), r(4), r(5), r(6), "x", r(8), r(9), "5", "-1", "-1", "-1", "-1", "T"});
    tzeilenleser leser(ohnezahl);
    EXPECT_FALSE(l.load(leser, 2));
}

// The defaults of the three and the reset that keeps the title.
TEST_F(krfulegendetest, vorgaben) {
    tkrfulegende kr;
    tnwfulegende nw;
    tduvtlegende k;
    const struct {
        tkrfulegende* l;
        double x;
        std::int32_t auto_;
        const char* titel;
        const char* zeichen;
    } faelle[] = {{&kr, 60, 6, "kr = f(u)", "kr"}, {&nw, 125, 6, "nw = f(u)", "nw"}, {&k, 190, 5, "k = f(t)", "k"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        auto& l = *f.l;
        l.xleg = 1;
        l.bleg = 2;
        l.pwmax = 3;
        l.myrgb = {1, 1, 1};
        l.boollegende = 6;
        l.ueberschrift = "eigener";
        l.null(true);
        EXPECT_EQ(l.xleg, f.x);
        EXPECT_EQ(l.yleg, 35);
        EXPECT_EQ(l.bleg, 60);
        EXPECT_EQ(l.hleg, 40);
        EXPECT_EQ(l.rmaguebe, 20);
        EXPECT_EQ(l.rmagaxes, 20);
        EXPECT_EQ(l.achsenauto, f.auto_);
        EXPECT_EQ(l.stiftmitbodenfarbe, 6);
        EXPECT_EQ(l.pwmax, 10.01);
        EXPECT_EQ(l.boollegende, 5);
        EXPECT_EQ(l.myrgb, (rcolor_ext{255, 255, 255}));
        EXPECT_EQ(l.mykrnwtext, f.zeichen);
        EXPECT_EQ(l.ueberschrift, "eigener");
        EXPECT_TRUE(l.mitiline);
    }
    EXPECT_EQ(tkrfulegende().ueberschrift, "kr = f(u)");
    EXPECT_EQ(tnwfulegende().ueberschrift, "nw = f(u)");
    EXPECT_EQ(tduvtlegende().ueberschrift, "k = f(t)");
}

}  // namespace

}  // namespace krfulegende_test
