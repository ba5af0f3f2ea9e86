/*
 * Tests a legend box that holds a small plan of the mesh: its two stored block forms, mouse hits,
 * the scaling of the mesh into the box, what it draws per display mode, and its dialog. Mesh,
 * display mode, section nodes and hydrograph points sit in global objects, so the fixture resets
 * them and enters a tiny mesh before a test body sets its mode. Drawing is checked either through
 * the text records of a temporary drawing file or through the primitives collected in flaeche. In
 * boollegende and the points' darstellen, 5 means shown and 6 hidden.
 */
#include "legends/schnittlegende.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/stift.h"
#include "base/textzeilen.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "tests/graphics/blatt.h"
#include "tests/legends/legendentexte.h"

namespace schnittlegende_test {

namespace {

// The legend is not a member: the tests create their own, so a changed field cannot reach another
// test. The globals have no such protection and depend on SetUp.
class schnittlegendetest : public tblatttest {
protected:
    // Registered by address in SetUp, so a test can still set rechteklicks afterwards and have
    // paint meet the press.
    theadlesseingabe eingabe;

    void SetUp() override {
        tblatttest::SetUp();
        dienste.setze(&eingabe);
        // A failed ASSERT leaves SetUp, and GoogleTest then skips the test body, so no test runs
        // on a mesh that was never entered.
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        planzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        schnittobjekt.allesnullsetzen();
        ganglinienobjekt.allesnullsetzen();
        abbruchabfrage = {};
        // Four nodes of a 10 x 5 rectangle in two triangles of soils 1 and 2.
        auto& d = ergebnisdaten;
        d.kkn = 4;
        d.kel = 2;
        const double xy[][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
        // The node tables are filled from index 1, the local array from 0, hence i - 1: node 3
        // gets xy[2] = (10, 5).
        for (std::size_t i = 1; i <= 4; ++i) {
            d.knotenx[i] = xy[i - 1][0];
            d.knoteny[i] = xy[i - 1][1];
        }
        // Three node numbers per triangle in one flat list, stored from index 1: entries 1 to 3
        // are triangle 1 (nodes 1, 2, 3), entries 4 to 6 triangle 2 (nodes 1, 3, 4). They share
        // the diagonal from node 1 to node 3.
        const std::int32_t inz[] = {1, 2, 3, 1, 3, 4};
        for (std::size_t i = 0; i < 6; ++i) {
            d.elementknoten[i + 1] = inz[i];
        }
        d.elementboden[1] = 1;
        d.elementboden[2] = 2;
    }
    // The texts the legend writes into a drawing file.
    std::vector<std::string> texte(tschnittlegende& l) {
        // The output file has to be open before paint writes its records and closed before
        // zeichnungstexte reads them, otherwise buffered records could be absent. EXPECT is used
        // because a GoogleTest ASSERT cannot stand in a function that returns a value.
        const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_schnittlegende.dlt").string();
        EXPECT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
        grinit("", geraetzeichnung, false, 297, 1);
        l.paint(nullptr);
        EXPECT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
        auto t = zeichnungstexte(pfad);
        std::filesystem::remove(pfad);
        return t;
    }
};

// Both block forms byte for byte (330, -0.5 and a single-precision 0.2),
// read back to the same bytes.
TEST_F(schnittlegendetest, blockbytes) {
    // Fields not set here show their defaults in the expected text: shown flag 5, width and height
    // 60, point size 15. The title is UTF-8 in memory (C3 A4) but a single byte E4 in the block.
    tschnittlegende l;
    l.xleg = 330;
    l.yleg = -0.5;
    l.rmag = static_cast<float>(0.2);
    l.weisstift = {1, 2, 3};
    l.ueberschrift = "L\xC3\xA4nge";
    tzeilenschreiber neu;
    l.save(neu);
    const std::string sollneu =
        text({"5\t1\t2\t3\t", " 3.30000000000000E+0002", "-5.00000000000000E-0001", " 6.00000000000000E+0001",
              " 6.00000000000000E+0001", " 2.00000002980232E-0001", "L\xE4nge", " 1.50000000000000E+0001"});
    EXPECT_EQ(neu.text(), sollneu);
    // The old form puts xleg first, followed by flag and colour on the same line separated by " #
    // ", and has no line for the point size.
    tzeilenschreiber alt;
    l.altform().save(alt);
    const std::string sollalt =
        text({" 3.30000000000000E+0002 # 5 # 1 # 2 # 3 # ", "-5.00000000000000E-0001", " 6.00000000000000E+0001",
              " 6.00000000000000E+0001", " 2.00000002980232E-0001", "L\xE4nge"});
    EXPECT_EQ(alt.text(), sollalt);
    // The address of the expected text tells which form is in turn, so loading and saving use the
    // same one. ende() shows that load consumed the block to its last line.
    for (const auto* t : {&sollneu, &sollalt}) {
        tschnittlegende zwei;
        tzeilenleser f(*t);
        ASSERT_TRUE(t == &sollneu ? zwei.load(f, 2) : zwei.altform().load(f, 2));
        EXPECT_TRUE(f.ende());
        EXPECT_EQ(zwei.ueberschrift, l.ueberschrift);
        tzeilenschreiber g;
        if (t == &sollneu) {
            zwei.save(g);
        } else {
            zwei.altform().save(g);
        }
        EXPECT_EQ(g.text(), *t);
    }
}

// First lines of both forms: the oldest form, unreadable fields, a short
// line; the point size stays through the old form; a missing line refuses.
TEST_F(schnittlegendetest, blockformen) {
    const rcolor_ext grau{9, 9, 9}, weiss{255, 255, 255};
    struct rfall {
        const char* name;
        bool alt;
        std::string zeile1;
        double xleg;
        std::int32_t gezeigt;
        rcolor_ext farbe;
    };
    // Expected results for damaged first lines. The old form falls back to 5 for the flag, the new
    // one to 0 when the line is no number. A colour part that is absent or unreadable becomes 255,
    // so "6, x, 7, 8" gives {255, 7, 8}.
    const rfall faelle[] = {
        {"alt330", true, r(330), 330, 5, weiss},
        {"altkeinezahl", true, "x", 0, 5, weiss},
        {"altschlechtesfeld", true, "100 # x # 1 # 2 # 3 # ", 100, 5, {1, 2, 3}},
        {"altkurz", true, "100 # 6 # ", 100, 6, weiss},
        {"neusechs", false, "6", 11, 6, weiss},
        {"neuschlechtesfeld", false, "6\tx\t7\t8\t", 11, 6, {255, 7, 8}},
        {"neukeinezahl", false, "x", 11, 0, weiss},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tschnittlegende l;
        // Presets that differ from the fallbacks: grey must turn white where the colour is absent,
        // which shows that load overwrites the old colour instead of keeping it.
        l.xleg = 11;
        l.boollegende = 6;
        l.weisstift = grau;
        l.rmagpkt = 33;
        std::string t = text({f.zeile1});
        // In the new form xleg has a line of its own after the flag line; in the old form it is
        // already part of zeile1.
        if (!f.alt) {
            t += text({r(11)});
        }
        t += text({r(2), r(3), r(4), r(5), "Titel"});
        if (!f.alt) {
            t += text({r(17)});
        }
        tzeilenleser leser(t);
        ASSERT_TRUE(f.alt ? l.altform().load(leser, 2) : l.load(leser, 2));
        EXPECT_TRUE(leser.ende());
        EXPECT_EQ(l.xleg, f.xleg);
        EXPECT_EQ(l.boollegende, f.gezeigt);
        EXPECT_EQ(l.weisstift, f.farbe);
        EXPECT_EQ(l.hleg, 4);
        EXPECT_EQ(l.rmag, 5);
        EXPECT_EQ(l.ueberschrift, "Titel");
        // The old form carries no point size, so the preset 33 survives; the new form reads 17
        // from its last line.
        EXPECT_EQ(l.rmagpkt, f.alt ? 33 : 17);
    }
    tschnittlegende l;
    // Seven lines where the new form needs eight: the point size at the end is absent, so load
    // must return false.
    const std::string kurz = text({"5\t", r(1), r(2), r(3), r(4), r(5), "T"});
    tzeilenleser leser(kurz);
    EXPECT_FALSE(l.load(leser, 2));
    // null() puts xleg back to 330 but leaves the point size as it was.
    l.rmagpkt = 12;
    l.null();
    EXPECT_EQ(l.rmagpkt, 12);
    EXPECT_EQ(l.xleg, 330);
}

// Edges and corner within 1 mm, in this order; the corner only above and
// right of it; nothing when hidden.
TEST_F(schnittlegendetest, kanten) {
    // The box covers x 100 to 160 and y 50 to 90. A hit reports 2 for the right edge, 3 for the
    // top edge and 4 for the corner. (161, 91) is beyond both edges and gives 4, while (160, 90)
    // lies exactly on the corner and gives 2, as the right edge comes first.
    tschnittlegende l;
    l.xleg = 100;
    l.yleg = 50;
    l.bleg = 60;
    l.hleg = 40;
    struct rfall {
        double x, y;
        bool treffer;
        std::int32_t itab;
    } const faelle[] = {
        {161, 70, true, 2}, {159, 70, true, 2}, {162, 70, false, 0}, {130, 91, true, 3},  {130, 89.5, true, 3},
        {161, 91, true, 4}, {160, 90, true, 2}, {130, 70, false, 0}, {161, 49, false, 0}, {99.5, 91, false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << " " << f.y);
        std::int32_t itab = 0;
        double x1 = -1, y1 = -1, dx = -1, dy = -1, dxd = -1, dyd = -1;
        EXPECT_EQ(l.suchelinie(itab, f.x, f.y, x1, y1, dx, dy, dxd, dyd), f.treffer);
        // The box origin is handed back on a miss too, whereas itab is compared only after a hit.
        EXPECT_EQ(dxd, 100);
        EXPECT_EQ(dyd, 50);
        if (f.treffer) {
            EXPECT_EQ(itab, f.itab);
        }
    }
    l.boollegende = 6;
    std::int32_t itab = 0;
    double x1 = 0, y1 = 0, dx = 0, dy = 0, dxd = 0, dyd = 0;
    EXPECT_FALSE(l.suchelinie(itab, 161, 70, x1, y1, dx, dy, dxd, dyd));
    // The smallest width and height.
    tschnittlegende m;
    m.xleg = 100;
    m.yleg = 50;
    // Both setters take the sheet position of the edge, not a size: 110 - 100 = 10 is raised to
    // the minimum width 25, and 200 - 50 = 150 is taken as it is.
    m.breitesetzen(110);
    m.hoehesetzen(200);
    EXPECT_EQ(m.bleg, 25);
    EXPECT_EQ(m.hleg, 150);
    // A NaN position must not get into the width, which stays at 25.
    m.breitesetzen(std::nan(""));
    EXPECT_EQ(m.bleg, 25);
}

// The mover's hit through a scrolled, zoomed view of ratio 0.8: the frame
// line (just left of it) misses, inside moves, near the right edge resizes; hidden
// or in a mode without the legend nothing is found.
TEST_F(schnittlegendetest, verschieben) {
    auto& d = ergebnisdaten;
    auto& g = abbildung;
    d.darstellungsmodus = tdarstellung::schnittallezeiten;
    geraetezustand.clientbereich = {0, 0, 1000, 1000};
    g.einheitenjepixel = 12768.0 / 1000;
    g.einheitenjepixelzoom = 12768.0 / 2000;  // zoom 2
    geraetezustand.rollversatz = {300, 200};
    tschnittlegende l;
    l.setzeiline(true);
    l.ubergebewerte(420, 297, 0.8, 1);
    l.xleg = 100;
    l.yleg = 50;
    l.bleg = 60;
    l.hleg = 40;
    // Client pixel of a sheet point (inverse of the conversion).
    const auto px = [&](double x) {
        return static_cast<int>(std::lround(x * 12768 * 0.8 / (297 * g.einheitenjepixelzoom))) - 300;
    };
    // Pixel rows count downwards and sheet y upwards, so the value is subtracted from the height
    // 1000 and the scroll offset is added: y = 70 gives 1000 - 377 + 200 = 823.
    const auto py = [&](double y) {
        return 1000 - static_cast<int>(std::lround(y * 12768 * 0.8 / (297 * g.einheitenjepixelzoom))) + 200;
    };
    const double b = 420.0 / 297;
    struct rfall {
        double x, y;
        std::int32_t itab;
    } const faelle[] = {{130, 70, 1}, {160.8, 70, 2}, {130, 90.6, 3}, {99.9, 70, 0}, {90, 70, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << " " << f.y);
        // Starts at -1 so that an expected 0 proves the call wrote the result.
        std::int32_t itab = -1;
        double x1 = 0, y1 = 0, dx = 0, dy = 0, dxd = 0, dyd = 0;
        l.findenfuerverschieben(itab, x1, y1, dx, dy, dxd, dyd, px(f.x), py(f.y), {0, b, 0, 1, 0, 420, 0, 297});
        EXPECT_EQ(itab, f.itab);
        // For a move, dxd is the distance from the grabbed point to the box's left edge, about -30
        // for x = 130, and dx is the box width. The tolerance 0.2 covers rounding to whole pixels,
        // as one pixel is about 0.19 mm.
        if (itab == 1) {
            EXPECT_NEAR(x1, f.x, 0.2);
            EXPECT_NEAR(dxd, 100 - x1, 1e-9);
            EXPECT_EQ(dx, 60);
        }
    }
    std::int32_t itab = -1;
    double x1 = 0, y1 = 0, dx = 0, dy = 0, dxd = 0, dyd = 0;
    d.darstellungsmodus = tdarstellung::schnittfuehrung;
    l.findenfuerverschieben(itab, x1, y1, dx, dy, dxd, dyd, px(130), py(70), {0, b, 0, 1, 0, 420, 0, 297});
    EXPECT_EQ(itab, 0);
    EXPECT_FALSE(l.finden(px(130), py(70)));
    // Back to a mode with the legend, so that the hidden flag alone accounts for the next miss.
    d.darstellungsmodus = tdarstellung::schnittallezeiten;
    l.boollegende = 6;
    l.findenfuerverschieben(itab, x1, y1, dx, dy, dxd, dyd, px(130), py(70), {0, b, 0, 1, 0, 420, 0, 297});
    EXPECT_EQ(itab, 0);
}

// The small plan keeps the mesh's proportions in the box; a mesh with one
// x gets a range of width 1 before the widening.
TEST_F(schnittlegendetest, weltfenster) {
    tschnittlegende l;
    l.bleg = 60;
    l.hleg = 60;
    double xa = 0, ya = 0, xb = 0, yb = 0;
    l.mybild_ko(xa, ya, xb, yb);
    // 12 x 6 after 10 %; square box: y widened to 12, then 10 % more.
    EXPECT_NEAR(xb - xa, 12 * 1.2, 1e-9);
    EXPECT_NEAR(yb - ya, 12 * 1.2, 1e-9);
    // Widening goes equally to both sides, so the middle of the mesh, y = 2.5, stays in the middle
    // of the window.
    EXPECT_NEAR((ya + yb) / 2, 2.5, 1e-9);
    auto& d = ergebnisdaten;
    // Collapses the mesh to a vertical line at x = 7, where the x extent is zero and could not
    // serve as a scale.
    for (std::size_t i = 1; i <= 4; ++i) {
        d.knotenx[i] = 7;
    }
    l.mybild_ko(xa, ya, xb, yb);
    EXPECT_NEAR((xa + xb) / 2, 7, 1e-9);
    // y: 5 * 1.2 = 6; x: 0.2 wide, widened to the box's ratio, 6.
    EXPECT_NEAR(xb - xa, 6 * 1.2, 1e-9);
    EXPECT_NEAR(yb - ya, 6 * 1.2, 1e-9);
}

// Per display mode: the title, the section's "1" and "2" or the
// hydrograph points' labels.
TEST_F(schnittlegendetest, modi) {
    auto& d = ergebnisdaten;
    auto& s = schnittobjekt;
    auto& g = ganglinienobjekt;
    auto& a = auswertungseinstellungen;
    // Section and hydrograph use different nodes, so the labels reveal the source: the section
    // runs from node 1 to 3, the hydrograph points are nodes 2, 3 and 4.
    s.anzpotknoten = 2;
    s.potknoten[1] = 1;
    s.potknoten[2] = 3;
    g.anzahlknoten = 3;
    g.knotennummern[1] = 2;
    g.knotennummern[2] = 3;
    g.knotennummern[3] = 4;
    g.darstellen = {};
    g.darstellen[1] = g.darstellen[2] = g.darstellen[3] = 5;
    g.aktwertnr = 0;
    struct rfall {
        const char* name;
        tdarstellung modus;
        std::int32_t zaun, knotenart, aktwertnr;
        std::vector<std::string> soll;
    };
    // aktwertnr 0 labels the shown points, while 3 picks the third entry, node 4. With knoten_art
    // 8 the hydrograph mode labels the section ends instead. In the first case not even the title
    // is drawn.
    const std::vector<rfall> faelle = {
        {"lage", tdarstellung::schnittfuehrung, 6, 1, 0, {}},
        {"zaun", tdarstellung::schnitt, 5, 1, 0, {"Lage"}},
        {"eine zeit", tdarstellung::schnitt, 6, 1, 0, {"Lage", "1", "2"}},
        {"alle zeiten", tdarstellung::schnittallezeiten, 6, 1, 0, {"Lage", "1", "2"}},
        {"ganglinien", tdarstellung::ganglinien, 6, 1, 0, {"Lage", "2", "3", "4"}},
        {"ein punkt", tdarstellung::ganglinien, 6, 1, 3, {"Lage", "4"}},
        {"durchfluss", tdarstellung::ganglinien, 6, 8, 0, {"Lage", "1", "2"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        d.darstellungsmodus = f.modus;
        a.zaundarstellung = f.zaun;
        g.knoten_art = f.knotenart;
        g.aktwertnr = f.aktwertnr;
        tschnittlegende l;
        l.setueberschrift("Lage");
        EXPECT_EQ(texte(l), f.soll);
    }
    // A hidden point, a section of one node (both labels at it).
    d.darstellungsmodus = tdarstellung::ganglinien;
    g.knoten_art = 1;
    g.aktwertnr = 0;
    // Hides the second entry, node 3, which leaves "2" and "4". The empty title adds no text
    // record.
    g.darstellen[2] = 6;
    tschnittlegende l;
    l.setueberschrift("");
    EXPECT_EQ(texte(l), (std::vector<std::string>{"2", "4"}));
    d.darstellungsmodus = tdarstellung::schnittallezeiten;
    s.anzpotknoten = 1;
    EXPECT_EQ(texte(l), (std::vector<std::string>{"1", "2"}));
    s.anzpotknoten = 0;
    EXPECT_TRUE(texte(l).empty());
}

// The soil-coloured triangles on the screen; a right-button press stops
// the contents, frame and title are drawn already.
TEST_F(schnittlegendetest, bodenfarbenundabbruch) {
    auto& d = ergebnisdaten;
    d.darstellungsmodus = tdarstellung::schnittallezeiten;
    schnittobjekt.anzpotknoten = 2;
    schnittobjekt.potknoten[1] = 1;
    schnittobjekt.potknoten[2] = 3;
    *farbeintrag(1) = {10, 20, 30};  // the soil colours without a soil legend
    *farbeintrag(2) = {40, 50, 60};
    grinit("", geraetbildschirm, false, 297, 1);
    tschnittlegende l;
    // Emptied after grinit, so that the indices below count from the legend's own first polygon,
    // its background.
    flaeche.liste.clear();
    l.paint(nullptr);
    auto fuellungen = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(fuellungen.size(), 5u);  // background, two triangles, the boxes of "1" and "2"
    EXPECT_EQ(fuellungen[1].farbe, (rcolor_ext{10, 20, 30}));
    EXPECT_EQ(fuellungen[2].farbe, (rcolor_ext{40, 50, 60}));
    // Line count of the complete drawing, the reference for the interrupted one.
    const std::size_t alle = flaeche.linien().size();
    // One waiting right-button press. The query state is reset as well, so the second paint starts
    // its polling like the first, and the list is emptied so that only this paint is counted.
    eingabe.rechteklicks = 1;
    abbruchabfrage = {};
    flaeche.liste.clear();
    l.paint(nullptr);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).size(), 1u);
    EXPECT_LT(flaeche.linien().size(), alle);
    // The press has been used up by the interruption and cannot stop a later drawing.
    EXPECT_EQ(eingabe.rechteklicks, 0);
}

// The small plan lies inside the box on a 707-row screen, and the box
// stands where its fields say (as SVG to look at).
TEST_F(schnittlegendetest, bild) {
    auto& d = ergebnisdaten;
    d.darstellungsmodus = tdarstellung::schnittallezeiten;
    schnittobjekt.anzpotknoten = 2;
    schnittobjekt.potknoten[1] = 1;
    schnittobjekt.potknoten[2] = 3;
    auto& g = abbildung;
    geraetezustand.clientbereich = {0, 0, 707, 1000};
    // Equal values for both scales mean no zoom, so the plain 707 / 297 conversion below holds.
    g.einheitenjepixel = g.einheitenjepixelzoom = 12768.0 / 707;
    grinit("", geraetbildschirm, false, 297, 1);
    flaeche.liste.clear();
    tschnittlegende l;
    l.setueberschrift("Lage");
    l.xleg = 200;
    l.yleg = 100;
    l.bleg = 80;
    l.hleg = 50;
    l.paint(nullptr);
    const auto fuellungen = flaeche.alle(tprimitivart::polygon);
    ASSERT_GE(fuellungen.size(), 3u);
    // Pixel of a sheet point: 707 rows for 297 mm.
    const auto px = [](double x) { return x * 707 / 297; };
    const auto py = [](double y) { return 707 - y * 707 / 297; };
    // Skips polygon 0, the background, and takes the two triangles. The bounds can be strict
    // because the plan's window is wider than the mesh.
    for (std::size_t i = 1; i < 3; ++i) {
        for (const auto& p : fuellungen[i].punkte) {
            EXPECT_GT(p.x, px(200));
            EXPECT_LT(p.x, px(280));
            // Rows grow downwards, so the upper box edge y = 150 (row 350) is the lower limit and
            // y = 100 (row 469) the upper one.
            EXPECT_GT(p.y, py(150));
            EXPECT_LT(p.y, py(100));
        }
    }
    const auto ziel = std::filesystem::temp_directory_path() / "schnittlegende.svg";
    std::ofstream(ziel) << flaeche.svg(1000, 707);
}

// The dialog: caption, values read back, Abbruch keeps them.
TEST_F(schnittlegendetest, dialog) {
    theadlessdialoge dialoge;
    dienste.setze(&dialoge);
    dialoge.messbar = false;
    const auto id = [](int n) { return n + 100; };
    constexpr int titel = 3, breite = 7, punkte = 15, ok = 18, abbruch = 19;
    tschnittlegende l;
    // Answers are queued before the dialog runs. This one types a width and then cancels, so the
    // default 60 must remain.
    dialoge.antworten.push_back(tdialogantwort().text(id(breite), "99").klick(id(abbruch)));
    EXPECT_FALSE(l.defmitdia());
    EXPECT_EQ(l.bleg, 60);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Schnittf\xC3\xBChrung (Werte in mm)");
    dialoge.antworten.push_back(
        tdialogantwort().text(id(titel), "Neu").text(id(breite), "99").text(id(punkte), "2.5").klick(id(ok)));
    EXPECT_TRUE(l.defmitdia());
    EXPECT_EQ(l.ueberschrift, "Neu");
    EXPECT_EQ(l.bleg, 99);
    // The dialog's 2.5 is stored as 25, ten times the entered value.
    EXPECT_EQ(l.rmagpkt, 25);
}

}  // namespace

}  // namespace schnittlegende_test
