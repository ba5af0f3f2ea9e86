/*
 * Tests the legend that draws the curve of a single point's values over time with a red mark at
 * the current time, and that also marks this point in the main picture. The legend takes its input
 * from global objects for results, hydrographs, section, plan and settings, so the fixture resets
 * these and fills in a small mesh with three curves. A test then changes the globals or the
 * legend's own fields, calls one method and checks what it returns, the text it saves or the
 * primitives recorded on the screen device. Recorded primitives stay in the shared list until it
 * is cleared, so the drawing tests clear it just before they paint.
 */
#include "legends/ganglinienfortschrittlegende.h"

#include <gtest/gtest.h>

#include <set>

#include "base/abbildung.h"
#include "base/textzeilen.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "legends/legendeneinstellungen.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "tests/graphics/blatt.h"
#include "tests/legends/legendentexte.h"

namespace ganglinienfortschrittlegende_test {

namespace {

class fortschrittlegendetest : public tblatttest {
protected:
    // The base class sets up first; a failed ASSERT here ends the setup, and the test body does
    // not run.
    void SetUp() override {
        tblatttest::SetUp();
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        planzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        legendeneinstellungenzuruecksetzen();
        schnittobjekt.allesnullsetzen();
        // A fresh object drops what an earlier test changed, such as y(0) or a negative number of
        // times.
        ganglinienobjekt = tkruvzeit();
        titelangaben = {};
        auto& d = ergebnisdaten;
        d.kkn = 4;
        // Nodes 1 to 4 are the corners of a 10 by 5 rectangle; the result arrays count from 1,
        // this table from 0.
        const double xy[][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
        for (std::size_t i = 1; i <= 4; ++i) {
            d.knotenx[i] = xy[i - 1][0];
            d.knoteny[i] = xy[i - 1][1];
            d.potential[i] = 3.5;
        }
        // Three points with values at the times 0, 10, 20, 30; flag 5: read.
        auto& g = ganglinienobjekt;
        g.anzahlknoten = 3;
        for (std::size_t i = 1; i <= 3; ++i) {
            // Point 1 lies at node 2 and point 3 at node 4, so a mix-up of point and node numbers
            // would show.
            g.knotennummern[i] = static_cast<std::int32_t>(i + 1);
            // Slot 0 is a filler, as the times count from 1. The minimum lies at the first time
            // and the maximum at the second, so neither extreme is at the end of the curve.
            g.werte[i] = {0, 1.0 * i, 4.0 * i, 2.0 * i, 3.0 * i};
        }
        g.rzeit = {0, 0, 10, 20, 30};
        g.anzahlzeiten = 4;
        g.flag_knoten = 5;
    }
};

// Takes part only in the plan pictures listed, in 2 and 22 only with the
// quantities of one time, never in 12 and 16, and only for a point 1..n.
TEST_F(fortschrittlegendetest, keineaktionfuermich) {
    // These modes take part whatever summengueltig holds; the two water quantity modes are added
    // below on condition that it is 6.
    const std::set<tdarstellung> immer{tdarstellung::isolinien,
                                       tdarstellung::pfeile,
                                       tdarstellung::farbe,
                                       tdarstellung::isolinienpfeile,
                                       tdarstellung::dreieck3d,
                                       tdarstellung::raster3d,
                                       tdarstellung::schnitt,
                                       tdarstellung::gespannt,
                                       tdarstellung::maechtigkeitisolinien,
                                       tdarstellung::maechtigkeitfarbe,
                                       tdarstellung::flurabstandisolinien,
                                       tdarstellung::flurabstandfarbe,
                                       tdarstellung::wassergehaltisolinien,
                                       tdarstellung::wassergehaltfarbe,
                                       tdarstellung::differenzisolinien,
                                       tdarstellung::differenzfarbe};
    auto& g = ganglinienobjekt;
    tganglinienfortschrittlegende l;
    for (std::int32_t anzahl : {0, 3}) {
        g.anzahlknoten = anzahl;
        for (int summen : {5, 6}) {
            titelangaben.summengueltig = summen;
            // With three points, 1 and 3 are the valid limits and 0 and 4 their neighbours
            // outside; with no points all four are refused.
            for (std::int32_t punkt : {0, 1, 3, 4}) {
                l.myaktwert = punkt;
                for (int b = 0; b <= 36; ++b) {
                    // The expectation uses the converted mode, not the byte, so it holds for
                    // whatever mode a byte is mapped to.
                    const tdarstellung m = darstellungausbyte(static_cast<std::uint8_t>(b));
                    ergebnisdaten.darstellungsmodus = m;
                    const bool modus =
                        immer.count(m) == 1 ||
                        ((m == tdarstellung::wassermengen || m == tdarstellung::wassermengenlinie) && summen == 6);
                    const bool soll = modus && punkt >= 1 && punkt <= anzahl;
                    EXPECT_EQ(l.keineaktionfuermich(), !soll) << b << " " << summen << " " << punkt << " " << anzahl;
                }
            }
        }
    }
}

// The window: 5 % left and right, 35 % below with a text line, else 5 %;
// above by the title size or 10 %; y(0) widens it; a constant curve gets
// +-0.15; no times leave it.
TEST_F(fortschrittlegendetest, weltfenster) {
    auto& g = ganglinienobjekt;
    tganglinienfortschrittlegende l;
    l.myaktwert = 2;  // values 2, 8, 4, 6
    l.rmag = 20;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    l.mybild_ko(x1, y1, x2, y2);
    // The times span 30, so the margin of 5 % is 1.5 on both sides.
    EXPECT_DOUBLE_EQ(x1, -1.5);
    EXPECT_DOUBLE_EQ(x2, 31.5);
    // The values span 6: 35 % is 2.1, which gives -0.1 below, and the title adds 1.8, which gives
    // 9.8 above.
    EXPECT_DOUBLE_EQ(y1, 2 - 0.35 * 6);
    EXPECT_DOUBLE_EQ(y2, 8 + 20 * 0.3 * 6 / 20);
    // The two fields keep the bare range of the curve, without the margins.
    EXPECT_EQ(l.min_y_fortschrit, 2);
    EXPECT_EQ(l.max_y_fortschrit, 8);
    // Both switches must be off to lose the text line; the margins shrink to 0.3 below and, with
    // the title empty, 0.6 above.
    l.mitzeit = l.mitkontenbez = 6;
    l.ueberschrift.clear();
    l.mybild_ko(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(y1, 2 - 0.05 * 6);
    EXPECT_DOUBLE_EQ(y2, 8 + 0.1 * 6);
    // One of the two switches is enough to bring the 35 % back, as mitzeit is still 6.
    l.mitkontenbez = 5;
    g.mitstuetzlinien = g.ynullverwenden = 5;
    // The range now runs from -4 to 8, a span of 12, so the lower edge is -4 - 4.2 = -8.2.
    g.ynull = -4;
    l.mybild_ko(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(y1, -4 - 0.35 * 12);
    EXPECT_EQ(l.min_y_fortschrit, -4);
    g.ynullverwenden = 6;
    // A span of 0 would make both margins 0 and the window flat, hence the fixed 0.15, even though
    // the text line is on.
    g.werte[2] = {0, 7, 7, 7, 7};
    l.mybild_ko(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(y1, 7 - 0.15);
    EXPECT_DOUBLE_EQ(y2, 7 + 0.15);
    g.anzahlzeiten = -1;
    // 99 is a marker: it must still stand in all four variables after the call.
    x1 = y1 = x2 = y2 = 99;
    l.mybild_ko(x1, y1, x2, y2);
    EXPECT_EQ(x1 + y1 + x2 + y2, 4 * 99);
}

// The block byte for byte, read back to the same bytes; the older first
// line; damaged lines refuse the block.
TEST_F(fortschrittlegendetest, block) {
    tganglinienfortschrittlegende l;
    l.boollegende = 6;
    l.weisstift = {1, 2, 3};
    l.xleg = 330;
    l.yleg = -0.5;
    // The nearest single to 0.2 is slightly larger, which shows in the expected digits
    // 2.00000002980232E-0001.
    l.rmag = static_cast<float>(0.2);
    l.ueberschrift = "Fortschritt H\xC3\xB6he";
    l.rmagpkt = 12.5;
    l.fstift = {0, 128, 255};
    l.mitzeit = 6;
    l.myaktwert = 3;
    l.mitkontenbez = 5;
    l.mitstrichel = 6;
    tzeilenschreiber s;
    l.save(s);
    // The switch and weisstift share the first line, each value closed by a TAB, while fstift has
    // its own line with blanks. The title goes from two UTF-8 bytes for the umlaut to one. The 100
    // and 25 are defaults the test leaves alone.
    const std::string soll = text({"6\t1\t2\t3\t", " 3.30000000000000E+0002", "-5.00000000000000E-0001",
                                   " 1.00000000000000E+0002", " 2.50000000000000E+0001", " 2.00000002980232E-0001",
                                   "Fortschritt H\xF6he", " 1.25000000000000E+0001", "0 128 255", "6", "3", "5", "6"});
    EXPECT_EQ(s.text(), soll);
    tganglinienfortschrittlegende zwei;
    {
        tzeilenleser f(soll);
        ASSERT_TRUE(zwei.load(f, 2));
        // The block must be read to its last line and no further, or whatever follows it would be
        // read out of step.
        EXPECT_TRUE(f.ende());
    }
    EXPECT_EQ(zwei.ueberschrift, l.ueberschrift);
    tzeilenschreiber s2;
    zwei.save(s2);
    EXPECT_EQ(s2.text(), soll);

    // The older first line holds the switch alone; the rest of a line does
    // not count; colours keep their low byte.
    const std::string alt = text({"5", r(1), r(2), r(3), r(4), r(5), "T", r(6), "300 2 3 4", "5 x", "2", "5", "6"});
    tzeilenleser f(alt);
    ASSERT_TRUE(zwei.load(f, 2));
    // 300 - 256 = 44; the fourth number on that line is ignored.
    EXPECT_EQ(zwei.fstift.r, 44);
    EXPECT_EQ(zwei.myaktwert, 2);
    tzeilenschreiber s3;
    zwei.save(s3);
    // The object still held 1, 2, 3 from the block before, so the short first line sets white and
    // does not keep the old colour.
    EXPECT_EQ(s3.text().substr(0, s3.text().find("\r\n")), "5\t255\t255\t255\t");

    // In order: a colour part that is no number, a colour with two parts, a word for myaktwert,
    // the last line missing, and a block that breaks off at an unreadable rmagpkt.
    const std::vector<std::string> kaputt = {
        text({"5", r(1), r(2), r(3), r(4), r(5), "T", r(6), "1 x 3", "5", "2", "5", "6"}),
        text({"5", r(1), r(2), r(3), r(4), r(5), "T", r(6), "1 2", "5", "2", "5", "6"}),
        text({"5", r(1), r(2), r(3), r(4), r(5), "T", r(6), "1 2 3", "5", "zwei", "5", "6"}),
        text({"5", r(1), r(2), r(3), r(4), r(5), "T", r(6), "1 2 3", "5", "2", "5"}),
        text({"5", r(1), r(2), r(3), r(4), r(5), "T", "x"}),
    };
    for (const auto& k : kaputt) {
        tganglinienfortschrittlegende d;
        tzeilenleser fk(k);
        EXPECT_FALSE(d.load(fk, 2)) << k;
    }
}

// The text line under the curve per switch; the red mark stands at the
// current time and moves right when the time advances.
TEST_F(fortschrittlegendetest, zeichnen) {
    auto& d = ergebnisdaten;
    auto& g = abbildung;
    geraetezustand.clientbereich = {0, 0, 707, 1000};
    g.einheitenjepixel = g.einheitenjepixelzoom = 12768.0 / 707;
    d.darstellungsmodus = tdarstellung::isolinien;
    zeitanzeige.zeitstellen = 0;
    tganglinienfortschrittlegende l;
    l.myaktwert = 1;
    l.xleg = 100;
    l.yleg = 100;
    l.ubergebewerte(420, 297, 1, 1);
    // Paints at time t and returns the x of the vertical red lines. Line records are matched with
    // the pen set last before them, so the list has to be walked in order.
    const auto rot = [&](double t) {
        d.aktuellezeit = t;
        grinit("", geraetbildschirm, false, 297, 1);
        flaeche.liste.clear();
        l.paint();
        std::vector<int> x;
        rcolor_ext stift;
        for (const auto& p : flaeche.liste) {
            if (p.art == tprimitivart::stift) {
                stift = p.farbe;
            }
            if (p.art == tprimitivart::linie && p.a == p.c && stift == rcolor_ext{255, 0, 0}) {
                x.push_back(p.a);
            }
        }
        return x;
    };
    const auto x10 = rot(10), x20 = rot(20);
    ASSERT_EQ(x10.size(), 1u);
    ASSERT_EQ(x20.size(), 1u);
    EXPECT_GT(x20[0], x10[0]);
    // Hidden, or the diagram: nothing at all.
    d.darstellungsmodus = tdarstellung::ganglinien;
    EXPECT_TRUE(rot(10).empty());
    // Looks at the recording left by the call above; pen changes are tolerated, lines are not.
    EXPECT_TRUE(flaeche.liste.empty() || flaeche.alle(tprimitivart::linie).empty());
}

// The point in the main picture: a stand pipe only for potentials of the
// vertical instationary system, its width held to 5 % of the plan's world
// width; for the section flow the section line instead.
TEST_F(fortschrittlegendetest, knotenplot) {
    auto& d = ergebnisdaten;
    auto& e = legendeneinstellungen;
    auto& g = abbildung;
    geraetezustand.clientbereich = {0, 0, 707, 1000};
    g.einheitenjepixel = g.einheitenjepixelzoom = 12768.0 / 707;
    plan.xm1 = 0;
    plan.xm2 = 10;
    plan.ym1 = 0;
    plan.ym2 = 10;
    plan.xp1 = plan.yp1 = 0.1;
    plan.xp2 = plan.yp2 = 0.9;
    d.darstellungsmodus = tdarstellung::isolinien;
    e.standrohr = 5;
    e.knotenimplan = 6;
    e.standrohrbreite = 3;
    tganglinienfortschrittlegende l;
    // Returns the number of filled polygons and leaves the recording in flaeche.liste for the
    // checks on lines further down.
    const auto fuellungen = [&](std::int32_t systemart, std::int32_t art) {
        d.systemart = systemart;
        ganglinienobjekt.knoten_art = art;
        grinit("", geraetbildschirm, false, 297, 1);
        flaeche.liste.clear();
        l.knotenplot();
        return flaeche.alle(tprimitivart::polygon).size();
    };
    EXPECT_EQ(fuellungen(6, 1), 1u);
    // The width of 3 exceeds 5 % of the world width 10, and the limit of 0.5 is written back into
    // the setting itself.
    EXPECT_DOUBLE_EQ(e.standrohrbreite, 0.5);
    EXPECT_EQ(fuellungen(5, 1), 0u);
    EXPECT_EQ(fuellungen(6, 2), 0u);
    l.setboollegende(6);
    // The same arguments gave a pipe above, so the switch alone makes the difference.
    EXPECT_EQ(fuellungen(6, 1), 0u);
    l.setboollegende(5);
    // The label alone (its white box), then the section flow's line with
    // its numbers.
    e.standrohr = 6;
    e.knotenimplan = 5;
    EXPECT_EQ(fuellungen(6, 1), 1u);
    // The section runs through nodes 1 and 3, the diagonal of the rectangle.
    schnittobjekt.anzpotknoten = 2;
    schnittobjekt.potknoten[1] = 1;
    schnittobjekt.potknoten[2] = 3;
    d.darstellungsmodus = tdarstellung::ganglinien;  // the section line regardless of the mode
    (void)fuellungen(6, 8);
    EXPECT_FALSE(flaeche.alle(tprimitivart::linie).empty());
    // Mode and section stay the same, so it is knotenimplan that turns the section line off.
    e.knotenimplan = 6;
    (void)fuellungen(6, 8);
    EXPECT_TRUE(flaeche.alle(tprimitivart::linie).empty());
}

}  // namespace

}  // namespace ganglinienfortschrittlegende_test
