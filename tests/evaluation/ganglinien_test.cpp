#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/kantenweg.h"
#include "evaluation/schnitt.h"
#include "graphics/formen.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "tests/evaluation/ergebnistest.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace ganglinien_test {

namespace {

struct tdirekt : tauswertungsumgebung {
    int direkt = 0;
    void ansichtdirekt(const std::function<void()>&) override { ++direkt; }
};

class gangtest : public tergebnistest {
protected:
    tdirekt umgebung;

    void SetUp() override {
        anfangen(umgebung, "gang");
        ganglinienobjekt = tkruvzeit();
        ganglinienobjekt.allesnullsetzen();
    }
    static void punkte(const std::vector<std::int32_t>& k) {
        auto& g = ganglinienobjekt;
        g.anzahlknoten = static_cast<std::int32_t>(k.size());
        std::copy(k.begin(), k.end(), g.knotennummern.begin() + 1);
    }
};

rbeispielvorgabe vorgabe(std::int32_t systemart, std::int32_t feld, std::int32_t schritte) {
    rbeispielvorgabe v;
    v.systemart = systemart;
    v.feld = feld;
    v.zeitschritte = schritte;
    v.nx = 10;
    v.ny = 4;
    v.boeden = 1;
    return v;
}

std::int32_t brunnen(const rbeispielvorgabe& v) { return (v.ny / 2) * (v.nx + 1) + v.nx / 2 + 1; }

// The well field of kind 5 over three steps: a column per step after the
// initial state, the generator's heads at every point and the well's rate,
// also when the view showed a step before; afterwards the arrays hold the
// initial state at time 0 and the cursor is the arrow.
TEST_F(gangtest, allezeitendesbrunnenfelds) {
    const rbeispielvorgabe v = vorgabe(5, 1, 3);
    laden(v);
    auto& d = ergebnisdaten;
    auto& g = ganglinienobjekt;
    const std::int32_t b = brunnen(v);
    punkte({1, b, 7});
    for (const auto& [art, ansicht] : {std::pair{1, 0}, {4, 0}, {1, 2}, {4, 2}}) {
        SCOPED_TRACE(testing::Message() << art << " at step " << ansicht);
        if (ansicht > 0) {
            d.gewaehltezeit = beispielzeit(v, ansicht);
            ASSERT_TRUE(zeitschritteinlesen(false, false));
            ASSERT_EQ(d.lesezeit, beispielzeit(v, ansicht));
        }
        g.knoten_art = art;
        meldungen.zeiger.clear();
        ASSERT_TRUE(g.allezeitenlesen());
        EXPECT_EQ(g.flag_knoten, 5);
        ASSERT_EQ(g.anzahlzeiten, 4);
        EXPECT_EQ(g.rzeit[1], 0);
        for (std::int32_t s = 0; s <= 3; ++s) {
            const double t = beispielzeit(v, s);
            EXPECT_EQ(g.rzeit[static_cast<std::size_t>(s + 1)], t);
            for (std::int32_t i = 1; i <= 3; ++i) {
                const std::int32_t k = g.knotennummern[static_cast<std::size_t>(i)];
                const double soll = art == 1 ? beispielpotential(v, beispielx(v, k), beispiely(v, k), t)
                                             : beispielmenge(v, k, t);
                EXPECT_EQ(g.werte[static_cast<std::size_t>(i)][static_cast<std::size_t>(s + 1)], soll) << i;
            }
        }
        EXPECT_NE(g.werte[2][4], 0.0);
        EXPECT_EQ(d.lesezeit, 0);
        EXPECT_EQ(d.aktuellezeit, 0);
        EXPECT_EQ(d.potential[static_cast<std::size_t>(b)], d.potentialstart[static_cast<std::size_t>(b)]);
        ASSERT_FALSE(meldungen.zeiger.empty());
        EXPECT_EQ(meldungen.zeiger.back(), 0);
    }
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// Uniform flow of kind 6 with one soil: velocities and gradients in closed
// form, the pressure, and the water content from the soil table in the
// three cases inside the table, above its last point and below all.
TEST_F(gangtest, gleichfoermigestroemung) {
    rbeispielvorgabe v = vorgabe(6, 0, 2);
    v.ny = 100;                                // rows 5 m apart
    laden(v);
    auto& g = ganglinienobjekt;
    // Rows 0 (head far above), 51 (about -5 m) and 100 (far below): the
    // middle column of each.
    const auto knoten = [&](std::int32_t zeile) { return zeile * (v.nx + 1) + v.nx / 2 + 1; };
    punkte({knoten(0), knoten(51), knoten(100), knoten(51) + 2});
    const tbod boden = beispielboden(v, 1);
    const double vx = 1e-4 * 0.001 / boden.neff;
    // The table read literally: first interval holding h, else the last
    // value for h >= 0, else nothing.
    const auto gehalt = [&](double h) {
        for (std::size_t m = 2; m <= static_cast<std::size_t>(boden.kpktnw); ++m) {
            if (boden.fpwnw[m - 1] <= h && h < boden.fpwnw[m]) {
                return boden.fnw[m - 1] +
                       (boden.fnw[m] - boden.fnw[m - 1]) / (boden.fpwnw[m] - boden.fpwnw[m - 1]) * (h - boden.fpwnw[m - 1]);
            }
            if (h >= 0) {
                return boden.fnw[static_cast<std::size_t>(boden.kpktnw)];
            }
        }
        return 0.0;
    };
    struct rfall {
        std::int32_t art;
        std::function<double(std::int32_t, double)> soll;
    };
    const auto h = [&](std::int32_t k, double t) { return beispielpotential(v, beispielx(v, k), beispiely(v, k), t) - beispiely(v, k); };
    const rfall faelle[] = {
        {2, [&](std::int32_t, double) { return vx; }},
        {3, [](std::int32_t, double) { return 0.0; }},
        {6, [](std::int32_t, double) { return 0.001; }},
        {7, [](std::int32_t, double) { return 0.0; }},
        {9, [&](std::int32_t, double) { return vx; }},
        {10, [](std::int32_t, double) { return 0.001; }},
        {11, h},
        {5, [&](std::int32_t k, double t) { return gehalt(h(k, t)); }},
    };
    bool innen = false, oben = false, unten = false;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        g.knoten_art = f.art;
        ASSERT_TRUE(g.allezeitenlesen());
        ASSERT_EQ(g.anzahlzeiten, 3);
        for (std::size_t s = 1; s <= 3; ++s) {
            for (std::size_t i = 1; i <= 4; ++i) {
                const std::int32_t k = g.knotennummern[i];
                const double soll = f.soll(k, g.rzeit[s]);
                EXPECT_NEAR(g.werte[i][s], soll, 1e-12 * std::max(1.0, std::fabs(soll))) << i << " " << s;
                if (f.art == 5) {
                    const double u = h(k, g.rzeit[s]);
                    innen = innen || (u >= -10 && u < 0);
                    oben = oben || u >= 0;
                    unten = unten || u < -10;
                }
            }
        }
    }
    EXPECT_TRUE(innen && oben && unten);
    EXPECT_EQ(g.werte[3][2], 0.0);             // below every table point
}

// A stationary file has no steps: the message, nothing read, the arrays at
// the initial state and the arrow cursor.
TEST_F(gangtest, stationaerohnezeiten) {
    laden(vorgabe(1, 0, 0));
    auto& g = ganglinienobjekt;
    punkte({3});
    EXPECT_FALSE(g.allezeitenlesen());
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], "Fehler|Keine Zeitdaten vorhanden !!!!!!||   OK   |");
    EXPECT_EQ(g.flag_knoten, 6);
    EXPECT_EQ(ergebnisdaten.lesezeit, 0);
    EXPECT_EQ(ergebnisdaten.aktuellezeit, 0);
    EXPECT_EQ(meldungen.zeiger.back(), 0);
    // No points at all.
    meldungen.gezeigt.clear();
    g.anzahlknoten = 0;
    EXPECT_FALSE(g.allezeitenlesen());
    EXPECT_EQ(meldungen.gezeigt.at(0), "Fehler|Keine Ganglinienpunkte definiert !||OK      |");
}

// Adding and removing points at world positions: a node twice, the 41st
// point, removing a middle point (the last moves into its slot and takes
// that slot's pen), a right click on no point.
TEST_F(gangtest, punktehinzufuegenundentfernen) {
    const rbeispielvorgabe v = vorgabe(1, 0, 0);
    laden(v);
    auto& g = ganglinienobjekt;
    const auto an = [&](std::int32_t k) { g.knotenhinzufuegen(beispielx(v, k) + 1, beispiely(v, k) - 1); };
    const auto weg = [&](std::int32_t k) { g.knotenentfernen(beispielx(v, k), beispiely(v, k)); };
    for (std::int32_t k : {5, 9, 12, 30}) {
        an(k);
    }
    ASSERT_EQ(g.anzahlknoten, 4);
    an(9);
    EXPECT_EQ(g.anzahlknoten, 4);
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], "Fehler|Knoten bereits vorhanden !||   OK   |");
    const rstifttype_ext stift2 = auswertungseinstellungen.ganglinienstifte[1];
    weg(9);
    EXPECT_EQ(g.anzahlknoten, 3);
    EXPECT_EQ((std::vector<std::int32_t>{g.knotennummern[1], g.knotennummern[2], g.knotennummern[3], g.knotennummern[4]}),
              (std::vector<std::int32_t>{5, 30, 12, 0}));
    EXPECT_EQ(auswertungseinstellungen.ganglinienstifte[1].r, stift2.r);
    weg(40);                                   // no point there
    EXPECT_EQ(g.anzahlknoten, 3);
    for (std::int32_t k = 1; g.anzahlknoten < maxganglinienpunkte; ++k) {
        if (k != 5 && k != 30 && k != 12) {
            an(k);
        }
    }
    meldungen.gezeigt.clear();
    an(50);
    EXPECT_EQ(g.anzahlknoten, 40);
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], "Fehler|Nur 40 Werte zulässig||   OK   |");
    // Names on and an empty name: the label is the node number, which becomes the name.
    g.knotenmitnamenkennzeichnen = 5;
    EXPECT_EQ(g.getknotenbezeichnung(1), "5");
    EXPECT_EQ(g.pktnamen[1], "5");
}

// The pen file: 40 pens round trip (widths through a Single), version 1
// keeps the widths, colours are taken by their low byte, counts 0 and
// below read nothing, a count above 40 and a missing or non-numeric line
// refuse the file and leave both arrays.
TEST_F(gangtest, stiftdatei) {
    tganglinienstiftfeld stifte = standardganglinienstifte();
    tganglinienstrichfeld striche = standardganglinienstriche();
    for (std::size_t i = 0; i < stifte.size(); ++i) {
        stifte[i] = {static_cast<float>(0.1 + 0.37 * static_cast<double>(i)), static_cast<std::uint8_t>(i),
                     static_cast<std::uint8_t>(200 + i), static_cast<std::uint8_t>(3 * i)};
        striche[i] = {static_cast<std::int32_t>(i % 4), 0.5 + static_cast<double>(i) / 3};
    }
    const std::string text = stiftdateitext(stifte, striche);
    EXPECT_EQ(text.substr(0, 36), "KRUV Stifte und Strichelung_V2\r\n40\r\n");
    tganglinienstiftfeld a = standardganglinienstifte();
    tganglinienstrichfeld b = standardganglinienstriche();
    ASSERT_TRUE(stiftdateiauslesen(text, a, b));
    for (std::size_t i = 0; i < stifte.size(); ++i) {
        EXPECT_EQ(a[i].penwidth, stifte[i].penwidth);
        EXPECT_EQ(a[i].r, stifte[i].r);
        EXPECT_EQ(a[i].g, stifte[i].g);
        EXPECT_EQ(a[i].b, stifte[i].b);
        EXPECT_EQ(b[i].artstrichel, striche[i].artstrichel);
        EXPECT_NEAR(b[i].laengestrichel, striche[i].laengestrichel, 1e-13 * striche[i].laengestrichel);   // 15 digits in the file
    }
    EXPECT_EQ(stiftdateitext(a, b), text);
    struct rfall {
        std::string text;
        bool gut;
        rstifttype_ext stift1;                 // pen 1 afterwards
        rganglinienstrich strich1;
    };
    const rstifttype_ext s0 = standardganglinienstifte()[0];
    const rganglinienstrich d0 = standardganglinienstriche()[0];
    const rfall faelle[] = {
        {"KRUV Stifte und Strichelung\r\n1\r\n300 -1 7\r\n2  3.5\r\n", true, {s0.penwidth, 44, 255, 7}, {2, 3.5}},
        {"KRUV Stifte und Strichelung_V2\r\n1\r\n1 2 3  7.5E-0001\r\n1 2\r\n", true, {0.75f, 1, 2, 3}, {1, 2}},
        {"KRUV Stifte und Strichelung_V2\r\n0\r\n", true, s0, d0},
        {"KRUV Stifte und Strichelung_V2\r\n-3\r\n", true, s0, d0},
        {"KRUV Stifte und Strichelung_V2\r\n41\r\n" + text.substr(36) + "1 1 1 1\r\n0 1\r\n", false, s0, d0},
        {"KRUV Stifte und Strichelung_V2\r\n2\r\n1 2 3 0.5\r\n1 2\r\n", false, s0, d0},   // pen 2 missing
        {"KRUV Stifte und Strichelung_V2\r\n1\r\n1 2 drei 0.5\r\n1 2\r\n", false, s0, d0},
        {"KRUV Stifte und Strichelung_V2\r\n1\r\n1 2 3\r\n1 2\r\n", false, s0, d0},          // no width
        {"KRUV Stifte und Strichelung_V2\r\nviele\r\n", false, s0, d0},
        {"KRUV Stifte\r\n1\r\n1 2 3\r\n1 2\r\n", false, s0, d0},
        {"", false, s0, d0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        tganglinienstiftfeld p = standardganglinienstifte();
        tganglinienstrichfeld q = standardganglinienstriche();
        EXPECT_EQ(stiftdateiauslesen(f.text, p, q), f.gut);
        EXPECT_EQ(p[0].penwidth, f.stift1.penwidth);
        EXPECT_EQ(p[0].r, f.stift1.r);
        EXPECT_EQ(p[0].g, f.stift1.g);
        EXPECT_EQ(p[0].b, f.stift1.b);
        EXPECT_EQ(q[0].artstrichel, f.strich1.artstrichel);
        EXPECT_EQ(q[0].laengestrichel, f.strich1.laengestrichel);
        if (!f.gut) {
            EXPECT_EQ(p[1].r, standardganglinienstifte()[1].r);
        }
    }
}

// The window: all points, one point, a constant point in one column
// (widened by 0.15 and 0.1), the elevations and y(0) included, and the
// time axis always from 0.
TEST_F(gangtest, diagrammfenster) {
    const rbeispielvorgabe v = vorgabe(1, 0, 0);
    laden(v);
    auto& g = ganglinienobjekt;
    punkte({3, 4});
    g.anzahlzeiten = 3;
    g.rzeit = {0, 5, 10, 20};
    g.werte[1] = {0, 1, 2, 3};
    g.werte[2] = {0, -4, 8, 2};
    struct rfall {
        std::int32_t aktwertnr;
        std::int32_t hoehe, stuetz, verwenden;
        double ynull;
        std::uint8_t zeige2;
        double minwert, maxwert;
    };
    const double y3 = beispiely(v, 3);
    const rfall faelle[] = {
        {0, 6, 6, 6, 0, 5, -4 - 0.6, 8 + 0.6},
        {1, 6, 6, 6, 0, 5, 1 - 0.1, 3 + 0.1},
        {0, 6, 6, 6, 0, 6, 1 - 0.1, 3 + 0.1},       // point 2 not shown
        {1, 6, 5, 5, 13, 5, 1 - 0.6, 13 + 0.6},     // support lines from y(0) = 13
        {1, 6, 5, 6, 13, 5, 1 - 0.1, 3 + 0.1},      // y(0) not used
        {1, 5, 6, 6, 0, 5, std::min(1.0, y3) - 0.05 * (std::max(3.0, y3) - std::min(1.0, y3)),
         std::max(3.0, y3) + 0.05 * (std::max(3.0, y3) - std::min(1.0, y3))},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(&f - faelle);
        g.aktwertnr = f.aktwertnr;
        g.mitortshoehedespunktes = f.hoehe;
        g.mitstuetzlinien = f.stuetz;
        g.ynullverwenden = f.verwenden;
        g.ynull = f.ynull;
        g.darstellen[2] = f.zeige2;
        g.bild_ko_knot();
        EXPECT_EQ(g.minzeit, 0);
        EXPECT_DOUBLE_EQ(g.maxzeit, 21);
        EXPECT_DOUBLE_EQ(g.minwert, f.minwert);
        EXPECT_DOUBLE_EQ(g.maxwert, f.maxwert);
    }
    // One column of a constant value.
    g.anzahlzeiten = 1;
    g.rzeit = {0, 0};
    g.werte[1] = {0, 7};
    g.aktwertnr = 1;
    g.mitortshoehedespunktes = 6;
    g.mitstuetzlinien = 6;
    g.bild_ko_knot();
    EXPECT_DOUBLE_EQ(g.minzeit, -0.1);
    EXPECT_DOUBLE_EQ(g.maxzeit, 0.1);
    EXPECT_DOUBLE_EQ(g.minwert, 6.85);
    EXPECT_DOUBLE_EQ(g.maxwert, 7.15);
    // Nothing read: the window stays.
    g.anzahlzeiten = -1;
    g.minzeit = 42;
    g.bild_ko_knot();
    EXPECT_EQ(g.minzeit, 42);
}

// Month steps by label width, days per unit, the date format and text.
TEST(ganglinienachsen, schritteunddaten) {
    constexpr struct {
        double breite, schritt;
    } monate[] = {{2.6, 6}, {3, 6}, {3.6, 6}, {4.4, 6}, {5, 6}, {5.5, 12}, {6, 12}, {8.2, 12},
                  {9.4, 12},    {10, 12}, {10.6, 12}, {11, 12}, {11.6, 13}, {1.0, 2}, {1.6, 3}, {0.2, 1}};
    for (const auto& m : monate) {
        SCOPED_TRACE(m.breite);
        EXPECT_EQ(monatsschritt(m.breite), m.schritt);
    }
    constexpr struct {
        std::int32_t dimension;
        double tage;
    } einheiten[] = {{1, 1}, {2, 1.0 / 1440}, {3, 1.0 / 24}, {4, 1}, {5, 30.416666666666668}, {6, 365}};
    for (const auto& e : einheiten) {
        EXPECT_EQ(tageprozeiteinheit(e.dimension), e.tage);
    }
    EXPECT_EQ(datumsformatsetzen(2000, true).kurzdatum, "dd.mm.yy");
    EXPECT_EQ(datumsformatsetzen(1999, false).kurzdatum, "dd.mm.yyyy");
    EXPECT_EQ(datumsformatsetzen(1999, true).zeitformat, "hh:mm:ss");
    EXPECT_EQ(datumsformatsetzen(1999, false).zeittrenner, 0);
    EXPECT_EQ(datumstext(datumsformatsetzen(2024, false), 2024, 2, 28, 1.5), "29.02.24");
    EXPECT_EQ(datumstext(datumsformatsetzen(1999, false), 1999, 12, 31, 1), "01.01.2000");
    EXPECT_EQ(datumstext(datumsformatsetzen(1999, false), 1999, 2, 30, 1), "");
    EXPECT_EQ(datumstext(datumsformatsetzen(1999, false), 1999, 1, 1, 1e300), "");
}

// The diagram on the recording surface: one curve per shown point in its
// pen, the old form in pen 3 for all.
TEST_F(gangtest, kurvenindenstiften) {
    const rbeispielvorgabe v = vorgabe(5, 1, 3);
    laden(v);
    auto& g = ganglinienobjekt;
    punkte({1, brunnen(v), 7});
    g.knoten_art = 1;
    ASSERT_TRUE(g.allezeitenlesen());
    g.aktwertnr = 0;
    g.bild_ko_knot();
    auswertungseinstellungen.alteganglinienform = 6;
    plan.xp1 = 0.1;
    plan.xp2 = 1.3;
    plan.yp1 = 0.1;
    plan.yp2 = 0.9;
    plan.xm1 = plan.ym1 = 0;
    plan.xm2 = plan.ym2 = 1;
    const auto farben = [&] {
        std::vector<rcolor_ext> f;
        rcolor_ext aktuell{};
        std::size_t linien = 0;
        for (const auto& p : flaeche.liste) {
            if (p.art == tprimitivart::stift) {
                if (linien > 0) {
                    f.push_back(aktuell);
                }
                aktuell = p.farbe;
                linien = 0;
            } else if (p.art == tprimitivart::linie) {
                ++linien;
            }
        }
        return f;
    };
    auto& s = auswertungseinstellungen.ganglinienstifte;
    s[1] = {0.5f, 10, 20, 30};
    s[2] = {0.5f, 40, 50, 60};
    const auto hat = [](const std::vector<rcolor_ext>& f, rcolor_ext c) { return std::find(f.begin(), f.end(), c) != f.end(); };
    flaeche.liste.clear();
    g.darstellen[3] = 6;
    g.paintzeitwerte();
    auto f = farben();
    EXPECT_TRUE(hat(f, rcolor_ext{s[0].r, s[0].g, s[0].b}));
    EXPECT_TRUE(hat(f, rcolor_ext{10, 20, 30}));
    EXPECT_FALSE(hat(f, rcolor_ext{40, 50, 60}));   // point 3 is not shown
    // The old form: no point's own pen.
    auswertungseinstellungen.alteganglinienform = 5;
    flaeche.liste.clear();
    g.darstellen[3] = 5;
    g.paintzeitwerte();
    f = farben();
    EXPECT_FALSE(hat(f, rcolor_ext{10, 20, 30}));
    EXPECT_FALSE(hat(f, rcolor_ext{40, 50, 60}));
    // Nothing read: nothing drawn.
    flaeche.liste.clear();
    g.anzahlzeiten = -1;
    g.paintzeitwerte();
    EXPECT_TRUE(flaeche.linien().empty());
}

}  // namespace

}  // namespace ganglinien_test
