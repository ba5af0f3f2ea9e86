/*
 * Tests a tdrwlet without a real window: pixel and world mapping, catching, painting passes,
 * status text, activation, picks, the text dialog and the special figures. The fixture fills the
 * global mapping and device state by hand, installs headless services and a spy, and gives each
 * test a fresh drawing. Tests insert objects through tzeichnungsprobe, set the mouse fields or
 * queue dialog answers, call the drawing and read back objects, flags, recorded primitives or
 * status texts. Answers must be queued before the call that opens the dialog. Object indices count
 * from 0, but the picked line in maus() counts from 1, with 0 for none.
 */
#include "drawing/editor/zeichnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "graphics/plot.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/standarddialoge.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/graphics/blatt.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace zeichnung_test {

namespace {

// What the drawings told the program: status texts and repaints.
struct tzeichnungsspion : tzeichnungsumgebung {
    std::vector<std::pair<int, std::string>> status;
    int neuzeichnen = 0;
    void statustext(int teil, std::string_view text) override { status.emplace_back(teil, std::string(text)); }
    void ansichtneuzeichnen() override { ++neuzeichnen; }
};

// The plan of the tests: world 0..100 x 0..50 on the frame 0.1..0.9 x
// 0.1..0.5 of a sheet 297 mm high, one pixel per device unit / 100.
struct rwelt {
    double xm1 = 0, ym1 = 0, xm2 = 100, ym2 = 50;
    double xp1 = 0.1, yp1 = 0.1, xp2 = 0.9, yp2 = 0.5;
};

class zeichnung : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    tzeichnungsspion spion;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;

    // The order matters: global state is reset before the services go in, the scale is written
    // after grinit so that the test's values are the ones that stand, and welt comes last because
    // it needs the drawing.
    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&eingabe).setze(&dialoge).setze(&standard).setze(zeichnungsumgebung, &spion);
        dialoge.messbar = false;
        grinit("", geraetbildschirm, false, 297, 1);
        auto& z = abbildung;
        // 100 device units a pixel and 0.01 pixels a unit are one scale written twice, so they
        // have to change together, as they do in genau. At this scale the sheet's 12768 units take
        // about 127.7 pixels.
        z.einheitenjepixel = 100;
        z.einheitenjepixelzoom = 100;
        z.pixeljeeinheit = 0.01;
        geraetezustand.clientbereich = {0, 0, 1000, 1500};
        d = std::make_unique<tdrwlet>("Test", tfensterid{}, 3);
        welt({});
    }
    // Runs the setup backwards. The drawing goes while its services still stand, and the services
    // are taken out before the fixture's members, to which they point, are destroyed.
    void TearDown() override {
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
    void welt(const rwelt& w) {
        d->initgrundwerte("plan", 0, w.xm1, w.ym1, w.xm2, w.ym2, w.xp1, w.yp1, w.xp2, w.yp2, 1.0, 1.0, 420, 297, 6,
                          false);
    }
    // Puts the object into the list directly, which does not mark the drawing as changed;
    // loeschenunterdemzeiger relies on that. A tuep of 0 makes a line, 1 an open rectangle, 2 a
    // filled rectangle and 3 a circle. The returned index counts from 0.
    int linie(double x1, double y1, double x2, double y2, int tuep = 0, int ebene = 1) {
        return testlinie(*d, x1, y1, x2, y2, tuep, ebene);
    }
    // Like linie, this bypasses the text dialog and leaves no undo step, so bearbeitenundloeschen
    // can expect a count of 0 before its first change.
    int text(const std::string& s, double x, double y) {
        ttexte_drwlet t;
        t.x1 = x;
        t.y1 = y;
        t.s_s_t = s;
        t.chsetnr = 1;
        t.gross = 5;
        return tzeichnungsprobe::objekte(*d).addtext(t);
    }
    // One world unit a pixel: the frame is the whole sheet height, 128
    // pixels, and the world 0..128 (or from x0, y0); y = 1500 - pixel row.
    void genau(double x0 = 0, double y0 = 0) {
        auto& z = abbildung;
        z.einheitenjepixel = z.einheitenjepixelzoom = 12768.0 / 128;
        z.pixeljeeinheit = 128 / 12768.0;
        welt({x0, y0, x0 + 128, y0 + 128, 0, 0, 1, 1});
    }
    // px and py use the drawing's own mapping, so tests can name mouse points in world units. The
    // result is a whole pixel: under genau whole world units survive this, fractions do not.
    int px(double x) const { return d->weltzupixelx(x); }
    int py(double y) const { return d->weltzupixely(y); }
    // Counts every line recorded since the list was last cleared, so a test that paints more than
    // once has to clear flaeche.liste in between.
    std::size_t linien() const { return flaeche.alle(tprimitivart::linie).size(); }
};

// ---------------------------------------------------------------- mapping

TEST_F(zeichnung, pixelundweltumrechnung) {
    struct rfall {
        double zoom;
        int rollx, rolly, links, oben;
    };
    const rfall faelle[] = {{1, 0, 0, 0, 0}, {0.5, 0, 0, 0, 0}, {2, 0, 0, 0, 0},
                            {2, 150, 40, 0, 0}, {1, 0, 0, 12, 30}, {0.5, 70, 300, 5, 9}};
    for (const auto& f : faelle) {
        auto& z = abbildung;
        // Zooming in means fewer device units a pixel: zoom 2 gives 100 / 2 = 50, zoom 0.5 gives
        // 200. einheitenjepixel itself keeps the unzoomed scale.
        z.einheitenjepixelzoom = z.einheitenjepixel / f.zoom;
        geraetezustand.rollversatz = {f.rollx, f.rolly};
        geraetezustand.clientbereich = {f.links, f.oben, 1000, 1500};
        welt({});
        SCOPED_TRACE(f.zoom);
        for (const int p : {0, 37, 500, 999}) {
            // Sheet device units of the pixel, then the frame's share of the world.
            const double ux = (p + f.rollx - f.links) * z.einheitenjepixelzoom;
            // Pixel rows count downwards and world y upwards, so the row is subtracted here while
            // x adds it; the roll offset is added in both.
            const double uy = (1000 + f.rolly - p - f.oben) * z.einheitenjepixelzoom;
            // With zoom 2, rollx 150 and pixel 500, ux is 650 * 50 = 32500. Less the frame's left
            // edge at 1276.8 and divided by its width of 10214.4 this is 3.0568, so world x is
            // about 305.68, well outside the window. The mapping does not clip.
            const double wx = (ux - 0.1 * 12768) / (0.8 * 12768) * 100;
            const double wy = (uy - 0.1 * 12768) / (0.4 * 12768) * 50;
            EXPECT_NEAR(d->pixelzuweltx(p), wx, 1e-9);
            EXPECT_NEAR(d->pixelzuwelty(p), wy, 1e-9);
            // A pixel turned into world units and back must be the same pixel, also outside the
            // frame: at zoom 1 without offsets pixel 0 lies at world x -12.5.
            EXPECT_EQ(d->weltzupixelx(d->pixelzuweltx(p)), p);
            EXPECT_EQ(d->weltzupixely(d->pixelzuwelty(p)), p);
        }
        // Four pixels at zoom 1 are 400 device units of the frame's 10214.4, about 3.92 of the 100
        // world units; zoom 2 halves that.
        EXPECT_NEAR(d->vierpixelx(), 4 / f.zoom * 100 * 100 / (0.8 * 12768), 1e-12);
    }
}

// A world window or a frame without width would leave the scale without a usable quotient. In both
// cases mx_mx falls back to 1, and the conversions have to stay finite instead of handing infinity
// or NaN to the callers.
TEST_F(zeichnung, entartetesfenster) {
    rwelt w;
    w.xm2 = w.xm1;                             // no world width
    welt(w);
    EXPECT_EQ(d->bild().mx_mx, 1.0);
    EXPECT_EQ(d->pixelzuweltx(400), 0.0);
    w = {};
    w.xp2 = w.xp1;                             // no frame width
    welt(w);
    EXPECT_EQ(d->bild().mx_mx, 1.0);
    EXPECT_TRUE(std::isfinite(d->pixelzuweltx(400)));
    EXPECT_TRUE(std::isfinite(d->vierpixelx()));
}

// ---------------------------------------------------------------- catching

TEST_F(zeichnung, mauspunktfangen) {
    genau();
    linie(10, 10, 31, 21);
    struct rfall {
        const char* name;
        DWLtartcad werkzeug;
        bool einfangen, raster;
        double x, y;                           // the mouse point
        double wx, wy;                         // the point handed back
        bool ergebnis, gefangen;
    };
    // Under genau a world unit is a pixel, so the distances can be read off: (18, 10) is 8 from
    // the end (10, 10) and is caught, (19, 10) is 9 away and is not. The gridded points fit steps
    // of 2 with halves going to the even number: 19 / 2 = 9.5 becomes 10, hence 20, and 13 / 2 =
    // 6.5 becomes 6, hence 12. A caught end wins over the grid, so (31, 21) keeps its odd values.
    const rfall faelle[] = {
        {"plain", DWLsololinie_, false, false, 21, 22, 21, 22, false, false},
        {"caught 8 pixels away", DWLsololinie_, true, false, 18, 10, 10, 10, true, true},
        {"9 pixels: outside", DWLsololinie_, true, false, 19, 10, 19, 10, false, false},
        {"outside: the grid", DWLsololinie_, true, true, 19, 13, 20, 12, true, false},
        {"grid halves to even", DWLrechteck_, false, true, 3, 1, 4, 0, true, false},
        {"caught end not gridded", DWLsololinie_, true, true, 33, 22, 31, 21, true, true},
        {"text tool neither", DWLtext_, true, true, 11, 11, 11, 11, false, false},
        {"knot moving catches", DWLknotmove_, true, false, 30, 20, 31, 21, true, true},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->setzeartcad(c.werkzeug);
        tzeichnungsprobe::werkzeug(*d).einfangensetzen(c.einfangen);
        // Here 5 turns the grid on and 6 turns it off; this is not a plain truth value, so 0 and 1
        // must not be put in its place.
        d->einstellungen.mitraster = c.raster ? 5 : 6;
        int x = px(c.x), y = py(c.y);
        bool gefangen = false;
        double wx = 0, wy = 0;
        // The result says that the point was moved, by catching or by the grid; gefangen is true
        // only for catching. A gridded point therefore gives true and false.
        EXPECT_EQ(d->mauspunktfangen(x, y, gefangen, wx, wy, true), c.ergebnis);
        EXPECT_EQ(gefangen, c.gefangen);
        EXPECT_EQ(wx, c.wx);
        EXPECT_EQ(wy, c.wy);
        // x and y are passed in and out: after the call they are the pixel of the world point
        // handed back, so the pointer position and the world point agree.
        EXPECT_EQ(x, px(c.wx));
        EXPECT_EQ(y, py(c.wy));
    }
}

TEST_F(zeichnung, achsensperrenjestufeundwerkzeug) {
    struct rfall {
        int stufe;
        DWLtartcad werkzeug;
        ttaste taste;
        bool xbleibt, ybleibt;
    };
    // The key names the axis along which the mouse may still move: with y held, x stays at the
    // start's 100, with x held, y stays at 200. Level 1 has no such lock, nor has the rectangle
    // tool at level 3.
    const rfall faelle[] = {
        {3, DWLsololinie_, ttaste::y, true, false}, {3, DWLsololinie_, ttaste::x, false, true},
        {3, DWLpolyline_, ttaste::x, false, true},  {1, DWLsololinie_, ttaste::x, false, false},
        {3, DWLrechteck_, ttaste::x, false, false},
    };
    for (const auto& c : faelle) {
        cadversion() = c.stufe;
        d->setzeartcad(c.werkzeug);
        tzeichnungsprobe::maus(*d).xmaus1 = 100;
        tzeichnungsprobe::maus(*d).ymaus1 = 200;
        eingabe.gedrueckt = {c.taste};
        int x = 300, y = 400;
        bool gefangen = false;
        double wx = 0, wy = 0;
        (void)d->mauspunktfangen(x, y, gefangen, wx, wy, true);
        EXPECT_EQ(x == 100, c.xbleibt) << c.stufe << " " << c.werkzeug;
        EXPECT_EQ(y == 200, c.ybleibt) << c.stufe << " " << c.werkzeug;
    }
}

TEST_F(zeichnung, linienendenfinden) {
    double xn = 7, yn = 8, ab = 1e20;
    // With no line in the drawing, the point and the distance passed in must come back untouched.
    EXPECT_FALSE(d->linienendenfinden(xn, yn, ab, 1, 1));
    EXPECT_EQ(xn, 7);
    EXPECT_EQ(ab, 1e20);
    linie(0, 0, 10, 0);
    linie(2, 0, 10, 10);                        // start as near as the first one's end? no: farther
    linie(0, 2, 5, 5);
    // From (1, 1) the ends (0, 0), (2, 0) and (0, 2) all lie at the square root of 2. The first
    // line's end wins because a later one that is only equally near does not replace it.
    EXPECT_TRUE(d->linienendenfinden(xn, yn, ab, 1, 1));
    EXPECT_EQ(xn, 0);                           // (0, 0) and (0, 2)... (0, 0) is nearer
    EXPECT_EQ(yn, 0);
    // A knot being moved does not catch itself.
    d->setzeartcad(DWLknotmove_);
    // The work object counts from 1, so this is the line that starts at (0, 0). With its ends left
    // out, (2, 0) of the second line comes first.
    tzeichnungsprobe::auswahl(*d).arbeitsobjektsetzen(1);
    // Set back to a huge value so that the distance found by the first search cannot limit the
    // second one.
    ab = 1e20;
    EXPECT_TRUE(d->linienendenfinden(xn, yn, ab, 1, 1));
    EXPECT_EQ(xn, 2);                           // equally near as (0, 2): the earlier keeps it
    EXPECT_EQ(yn, 0);
}

// ---------------------------------------------------------------- painting

TEST_F(zeichnung, durchgaengejeebene) {
    struct rfall {
        bool gezeigt, vorn, zuerst;
        bool gemalt;
    };
    // A layer is painted in exactly one pass: with its bit set in the zuzerst_zuletzt mask by
    // paint_zuletzt, otherwise by paint_zuerst. A layer whose display bit is clear appears in
    // neither, whatever the other mask says.
    const rfall faelle[] = {{true, true, true, false},   {true, true, false, true},  {true, false, true, true},
                            {true, false, false, false}, {false, true, false, false}, {false, false, true, false}};
    linie(10, 10, 90, 40, 0, 3);
    for (const auto& c : faelle) {
        // Layers count from 1 and bits from 0, so layer 3 has bit 2.
        const std::int32_t bit = 1 << 2;
        d->set_drwlet_ebenen_darstellen_bits(c.gezeigt ? bit : 0);
        d->set_drwlet_zuzerst_zuletzt_bits(c.vorn ? bit : 0);
        flaeche.liste.clear();
        c.zuerst ? d->paint_zuerst() : d->paint_zuletzt();
        EXPECT_EQ(linien() > 0, c.gemalt) << c.gezeigt << c.vorn << c.zuerst;
    }
}

TEST_F(zeichnung, leerezeichnungmaltnichts) {
    d->paint_zuerst();
    d->paint_zuletzt();
    EXPECT_EQ(linien(), 0u);
}

TEST_F(zeichnung, umrisseinersenkrechtenlinie) {
    const int i = linie(20, 10, 20, 30);
    tzeichnungsprobe::objekte(*d).get(i).janein = 1;
    d->getpaint_sel_umriss(false);
    // A vertical line has no width, so its outline is widened on both sides: 0.2 of about 3.92
    // world units is 0.78, giving roughly 19.22 to 20.78. The height of 20 needs no such margin
    // and stays exact.
    const double m = 0.2 * d->vierpixelx();     // 0.8 pixel
    EXPECT_NEAR(d->auswahl().xsel1(), 20 - m, 1e-12);
    EXPECT_NEAR(d->auswahl().xsel2(), 20 + m, 1e-12);
    EXPECT_EQ(d->auswahl().ysel1(), 10);
    EXPECT_EQ(d->auswahl().ysel2(), 30);
}

TEST_F(zeichnung, auswahlgriffe) {
    struct rfall {
        const char* name;
        bool gespiegelt;
        double dx;
        std::int32_t geraet;
        std::size_t linien;
    };
    // The 36 lines are nine grips of four sides each, which is why grip 1 starts at index 0, grip
    // 2 at 4 and the rotation grip at 32. On the printer no grips are drawn at all.
    const rfall faelle[] = {{"plain", false, 20, geraetbildschirm, 36},
                            {"mirrored", true, 20, geraetbildschirm, 36},
                            {"zero extent", false, 0, geraetbildschirm, 36},
                            {"printer", false, 20, geraetdrucker, 0}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        geraetezustand.ausgabegeraet = c.geraet;
        d->initghost(true);
        if (c.gespiegelt) {
            // Done after initghost so that the mirrored window is the one in force while the grips
            // are drawn.
            map(100, 0, 0, 50);
        }
        flaeche.liste.clear();
        d->selektionsgriffezeichnen(8, 8, 40, 10, c.dx, 10);
        const auto l = flaeche.alle(tprimitivart::linie);
        ASSERT_EQ(l.size(), c.linien);
        // The printer row records no lines, and the checks below index into the list.
        if (l.empty()) {
            continue;
        }
        // Corner grip 1 to the left of the frame's lower left corner, grip 2
        // right of its right edge: at least a quarter grip apart.
        const int links = std::min(px(40), px(40 + c.dx));
        // With no extent the frame counts as 2 pixels wide, a quarter of the 8-pixel grip, so that
        // the left and right grips do not fall on one another.
        const int breite = std::max(std::abs(px(40 + c.dx) - px(40)), 2);
        EXPECT_NEAR(l[0].a, links - 8, 1);
        EXPECT_NEAR(l[4].a, links + breite, 1);
        EXPECT_NEAR(l[0].b, py(10), 1);
        // The rotation grip two grip heights below the lower middle.
        EXPECT_NEAR(l[32].b, py(10) + 16, 1);
    }
}

TEST_F(zeichnung, koordinatenanzeige) {
    struct rfall {
        std::int32_t bits;
        DWLtartcad werkzeug;
        bool knopf;
        std::string text;
    };
    // The start at world (10, 10), the mouse at (40, 50).
    const rfall faelle[] = {
        {0, DWLsololinie_, true, ""},
        {1, DWLrechteck_, false, "Rechteck  "},
        {2, DWLsololinie_, false, " x/y[m]: 40.00 / 50.00"},
        {7, DWLrechteck_, true, "Rechteck   x/y[m]: 40.00 / 50.00 B:30.00 H:40.00"},
        {12, DWLkreis_, true, " dx:30.00 dy:40.00 D:50.00"},
        {16, DWLsololinie_, true, " W:53.1°"},
        {16, DWLtext_, true, ""},
    };
    genau();
    d->show(0);
    for (const auto& c : faelle) {
        d->setzeartcad(c.werkzeug);
        d->einstellungen.mitzusatzkoordangabe = c.bits;
        tzeichnungsprobe::maus(*d).lbuttonunten = c.knopf;
        tzeichnungsprobe::maus(*d).xmaus1 = px(10);
        tzeichnungsprobe::maus(*d).ymaus1 = py(10);
        // Cleared just before the call, so that texts from show or the tool change do not count.
        // Even with no bits set one text must arrive, an empty one.
        spion.status.clear();
        d->showkoord(px(40), py(50));
        ASSERT_EQ(spion.status.size(), 1u);
        EXPECT_EQ(spion.status[0].first, 1);
        EXPECT_EQ(spion.status[0].second, c.text) << c.bits;
    }
}

// ---------------------------------------------------------------- activation, shared objects

TEST_F(zeichnung, nureineaktiv) {
    // Making a drawing does not make it the current one; only show does, and it deactivates the
    // drawing shown before. hide on an inactive drawing must not clear the global pointer, which
    // belongs to another one by then.
    tdrwlet zweite("Zweite", tfensterid{}, 3);
    EXPECT_EQ(aktuellezeichnung, nullptr);
    d->show(0);
    EXPECT_TRUE(d->aktiv());
    zweite.show(0);
    EXPECT_FALSE(d->aktiv());
    EXPECT_EQ(aktuellezeichnung, &zweite);
    d->hide();                                 // inactive: nothing
    EXPECT_EQ(aktuellezeichnung, &zweite);
}

// The clipboard is shared by the drawings and must outlive each of them. If the temporary drawing
// took it along when destroyed, k would dangle and a later paste would read freed memory.
TEST_F(zeichnung, klemmbrettbleibtnachfreigabe) {
    d->show(0);
    tDrwletKlemmbrett* k = zeichnungsklemmbrett();
    ASSERT_NE(k, nullptr);
    {
        tdrwlet zeitweilig("Export", tfensterid{}, 3);   // as an export makes one
        zeitweilig.show(0);
    }
    ASSERT_EQ(zeichnungsklemmbrett(), k);
    EXPECT_EQ(k->klem_kennnung, "DWL-Klemmbrett 07");
    d->show(0);
    EXPECT_EQ(zeichnungsklemmbrett(), k);
}

// Switching on clears both masks, so a layer is shown in neither pass until its bits are set.
// Switching off sets all bits in both, which puts every layer into the last pass.
TEST_F(zeichnung, zuerstzuletztschalter) {
    d->setmitdrwletzuerstzuletzt(true);
    EXPECT_EQ(d->get_drwlet_ebenen_darstellen_bits(), 0);
    EXPECT_EQ(d->get_drwlet_zuzerst_zuletzt_bits(), 0);
    linie(10, 10, 90, 40);
    d->paint_zuerst();
    d->paint_zuletzt();
    EXPECT_EQ(linien(), 0u);
    d->setmitdrwletzuerstzuletzt(false);
    EXPECT_EQ(d->get_drwlet_ebenen_darstellen_bits(), tdrwlet::allebits);
    EXPECT_EQ(d->get_drwlet_zuzerst_zuletzt_bits(), tdrwlet::allebits);
}

TEST_F(zeichnung, setzeundoendetauswahlundpolylinie) {
    const int i = linie(10, 10, 90, 40);
    d->show(0);
    d->setzeartcad(DWLpolyline_);
    d->setpolyline(true);
    tzeichnungsprobe::objekte(*d).get(i).janein = 1;
    d->setes_ist_was_selektiert(true);
    d->setzeundo(false);
    EXPECT_FALSE(d->getpolyline());
    EXPECT_FALSE(d->etwasselektiert());
    EXPECT_FALSE(d->getes_ist_was_selektiert());
    // The spy is not reset in this test, so the 1 also says that show and the setters above asked
    // for no repaint.
    EXPECT_EQ(spion.neuzeichnen, 1);
}

// ---------------------------------------------------------------- picks

TEST_F(zeichnung, linienwahl) {
    struct rfall {
        const char* name;
        double x, y;
        bool flaechen;
        int erwartet;
    };
    linie(10, 10, 90, 10);                     // 1
    linie(10, 10, 90, 10);                     // 2: drawn later, on top
    linie(20, 30, 40, 45, 1);                  // 3: open rectangle
    linie(60, 30, 80, 45, 2, 5);               // 4: filled rectangle on layer 5, hidden below
    linie(60, 30, 65, 30, 3);                  // 5: circle of radius 5
    // The line lies at y = 10: one pixel beside it still hits, two pixels miss. Where two lines
    // coincide the later one is picked. Inside a rectangle or circle there is a hit only if areas
    // count; (62, 31) is about 2.2 from the circle's centre, within its radius of 5. The point
    // (75, 44) lies only in the rectangle on the hidden layer 5.
    const rfall faelle[] = {{"later line", 50, 11, false, 2}, {"beside", 50, 12, false, 0},
                            {"rectangle only with areas", 30, 40, false, 0}, {"rectangle", 30, 40, true, 3},
                            {"circle", 62, 31, true, 5},       {"hidden layer", 75, 44, true, 0}};
    genau();
    d->set_drwlet_ebenen_darstellen_bits(tdrwlet::allebits & ~(1 << 4));
    for (const auto& c : faelle) {
        // A value that is no object here, so that a miss has to write the 0 itself rather than
        // leave an old pick standing.
        tzeichnungsprobe::maus(*d).aktlinie = 99;
        EXPECT_EQ(d->liniefinden(px(c.x), py(c.y), c.flaechen), c.erwartet > 0) << c.name;
        EXPECT_EQ(d->maus().aktlinie, c.erwartet) << c.name;
    }
}

// At 32.5 million a single precision float moves in steps of 2, too coarse for a pick of about one
// unit. The pick has to work in double all the way: one unit beside the line hits, six miss.
TEST_F(zeichnung, linienwahlbeigrossenkoordinaten) {
    // A small window far from the origin: the pick square is 1.28 wide.
    genau(32'500'000, 5'650'000);
    linie(32'500'010, 5'650'064, 32'500'100, 5'650'064);
    EXPECT_TRUE(d->liniefinden(px(32'500'050), py(5'650'065), false));
    EXPECT_EQ(d->maus().aktlinie, 1);
    EXPECT_FALSE(d->liniefinden(px(32'500'050), py(5'650'070), false));
    EXPECT_EQ(d->maus().aktlinie, 0);
}

TEST_F(zeichnung, loeschenunterdemzeiger) {
    genau();
    linie(10, 10, 90, 10);
    linie(10, 30, 90, 30);
    d->show(0);
    d->setzeartcad(DWLsololinie_);
    // Leaves aktlinie at 1. The delete that follows between the lines must make its own search and
    // not remove this older pick.
    ASSERT_TRUE(d->liniefinden(px(50), py(10), false));   // an earlier pick
    EXPECT_FALSE(d->objektunterzeigerloeschen(px(50), py(20)));
    EXPECT_FALSE(d->objekte().get(0).geloescht);
    EXPECT_TRUE(d->gesichert());
    EXPECT_TRUE(d->objektunterzeigerloeschen(px(50), py(30)));
    // Deleting only marks the object; it keeps its place in the list, so index 1 stays valid and
    // undo merely has to take the mark away.
    EXPECT_TRUE(d->objekte().get(1).geloescht);
    EXPECT_FALSE(d->gesichert());
    EXPECT_TRUE(tzeichnungsprobe::undo(*d).undo(d->bild().mx_mx, d->bild().my_my, tzeichnungsprobe::objekte(*d),
                                                tzeichnungsprobe::redo(*d)));
    EXPECT_FALSE(d->objekte().get(1).geloescht);
}

TEST_F(zeichnung, textwahl) {
    text("oben", 10, 20);
    text("darüber", 10, 20);
    d->initghost(true);
    EXPECT_TRUE(d->textfinden(px(11), py(20.5), true));
    // Both texts stand at the same place and the later one is picked, counted from 1. xakttext is
    // the distance from the text's origin at x = 10 to the pointer.
    EXPECT_EQ(d->maus().akttext, 2);
    EXPECT_NEAR(d->maus().xakttext, d->pixelzuweltx(px(11)) - 10, 1e-12);
    EXPECT_FALSE(d->textfinden(px(80), py(45), true));
    d->set_drwlet_ebenen_darstellen_bits(0);
    EXPECT_FALSE(d->textfinden(px(11), py(20.5), true));
}

// ---------------------------------------------------------------- text dialog

class textdialog : public zeichnung {
protected:
    // The dialog's layout from a run closed by the close box.
    rdialoglauf erkunden(bool neu) {
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        bool a = false, l = false;
        if (neu) {
            EXPECT_FALSE(d->textdialog(true, 0, a, l, 50, 25));
            EXPECT_TRUE(a);
        } else {
            (void)d->textdialog(false, 1, a, l, 50, 25);
        }
        return dialoge.laeufe.back();
    }
};

TEST_F(textdialog, neuertext) {
    struct rfall {
        const char* name;
        std::string text, groesse;
        bool angelegt;
        float gross;
    };
    // Blanks alone make no text. A size of 40 is not refused but cut to the largest one, 33.
    const rfall faelle[] = {{"blank", "   ", "5", false, 0}, {"plain", "Brunnen 3", "5", true, 5},
                            {"too large", "B", "40", true, 33}};
    const rdialoglauf l = erkunden(true);
    EXPECT_EQ(d->objekte().count(), 0);
    for (const auto& c : faelle) {
        // Empties the drawing for each row, so that the counts of objects and undo steps start
        // from 0 again.
        d->nullsetzen();
        dialoge.antworten.push_back(tdialogantwort()
                                        .text(id(l, "Schriftgröße [mm]:", 1), c.groesse)
                                        .text(id(l, ""), c.text)
                                        .klick(id(l, "&OK")));
        (void)d->neuertext(px(50), py(25));
        ASSERT_EQ(d->objekte().count(), c.angelegt ? 1 : 0) << c.name;
        if (c.angelegt) {
            EXPECT_EQ(d->objekte().get(0).texte->s_s_t, c.text);
            EXPECT_EQ(d->objekte().get(0).texte->gross, c.gross);
            EXPECT_EQ(d->undoschritte().count(), 1);
            EXPECT_FALSE(d->gesichert());
        }
    }
    // Outside the world window no dialog is shown and no text made.
    d->nullsetzen();
    const auto laeufe = dialoge.laeufe.size();
    EXPECT_FALSE(d->neuertext(px(120), py(25)));
    EXPECT_EQ(dialoge.laeufe.size(), laeufe);
}

TEST_F(textdialog, langertextbleibtganz) {
    const std::string lang(260, 'a');
    text(lang + "Ende", 50, 25);
    const rdialoglauf l = erkunden(false);
    // The text has 264 characters but the field holds 200. The dialog must therefore write back
    // only when the field was edited, or the last 64 would be lost on closing.
    EXPECT_EQ(l.elemente[0].text.size(), 200u);
    // Closing with "&fertig" and the field untouched keeps the whole text.
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&fertig")));
    bool a = false, lo = false;
    EXPECT_TRUE(d->textdialog(false, 1, a, lo, 50, 25));
    EXPECT_EQ(d->objekte().get(0).texte->s_s_t, lang + "Ende");
    // An edited field replaces it.
    dialoge.antworten.push_back(tdialogantwort().text(id(l, lang.substr(0, 200)), "kurz").klick(id(l, "&fertig")));
    EXPECT_TRUE(d->textdialog(false, 1, a, lo, 50, 25));
    EXPECT_EQ(d->objekte().get(0).texte->s_s_t, "kurz");
}

TEST_F(textdialog, bearbeitenundloeschen) {
    cadversion() = 3;
    text("Pegel", 50, 25);
    const rdialoglauf l = erkunden(false);
    // Unchanged: no undo step.
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&fertig")));
    // With false as its last argument textfinden opens the dialog on the text it finds and uses up
    // the queued answer; textwahl passes true and gets the pick alone.
    EXPECT_TRUE(d->textfinden(px(51), py(25.5), false));
    EXPECT_EQ(d->undoschritte().count(), 0);
    // Deleted from the dialog: one undo brings it back.
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&löschen")));
    EXPECT_TRUE(d->textfinden(px(51), py(25.5), false));
    EXPECT_TRUE(d->objekte().get(0).geloescht);
    EXPECT_EQ(d->undoschritte().count(), 1);
    EXPECT_TRUE(tzeichnungsprobe::undo(*d).undo(d->bild().mx_mx, d->bild().my_my, tzeichnungsprobe::objekte(*d),
                                                tzeichnungsprobe::redo(*d)));
    EXPECT_FALSE(d->objekte().get(0).geloescht);
}

// ---------------------------------------------------------------- special figures

class figuren : public zeichnung {
protected:
    void SetUp() override {
        zeichnung::SetUp();
        genau();
        d->show(0);
        d->setzeartcad(DWLspezial_);
    }
    // Stands in for a mouse drag: start and end go into the mouse fields as pixels, then the
    // drawing finishes the action. Since the ends pass through whole pixels, the tests use whole
    // world units to get exact figures.
    void zeichnen(double x1, double y1, double x2, double y2) {
        tzeichnungsprobe::maus(*d).xmaus1 = px(x1);
        tzeichnungsprobe::maus(*d).ymaus1 = py(y1);
        tzeichnungsprobe::maus(*d).xmaus2 = px(x2);
        tzeichnungsprobe::maus(*d).ymaus2 = py(y2);
        d->zeichenaktionabschliessen();
    }
    std::vector<std::pair<double, double>> punkte(int i) const {
        std::vector<std::pair<double, double>> p;
        const auto& g = d->objekte().get(i).polyg->pyg;
        // Polygon points count from 1 up to and including getanz.
        for (int k = 1; k <= g.getanz(); ++k) {
            p.emplace_back(g.getxwert(k), g.getywert(k));
        }
        return p;
    }
    std::vector<std::string> texte() const {
        std::vector<std::string> t;
        for (int i = 0; i < d->objekte().count(); ++i) {
            // Asked before texte is read, since the list also holds the polygons of a figure.
            if (tzeichnungsprobe::objekte(*d).get(i).isttext()) {
                t.push_back(d->objekte().get(i).texte->s_s_t);
            }
        }
        return t;
    }
};

TEST_F(figuren, nordpfeil) {
    ASSERT_TRUE(tzeichnungsprobe::werkzeug(*d).spezial.waehlen(1));
    zeichnen(50, 20, 50, 30);
    ASSERT_EQ(d->objekte().count(), 3);
    const auto a = punkte(0);
    ASSERT_EQ(a.size(), 3u);
    // The arrow runs from y = 20 to 30, length 10. Each half is a triangle of its own, with its
    // base corner 0.33 of the length to the side: 50 + 3.3 and 50 - 3.3.
    EXPECT_NEAR(a[1].first, 53.3, 1e-12);              // base corners 3.3 right
    EXPECT_NEAR(punkte(1)[2].first, 46.7, 1e-12);      // ... and left
    EXPECT_NEAR(a[2].second, 22, 1e-12);               // the notch 2 above the base
    EXPECT_EQ(d->objekte().get(2).texte->s_s_t, "N");
    EXPECT_EQ(d->objekte().get(2).texte->wink, 180.0f);
    EXPECT_TRUE(d->etwasselektiert());
    // The finished figure is left selected and the tool has changed, so the second arrow below has
    // to choose DWLspezial_ again.
    EXPECT_EQ(d->getartcad(), DWLbewegen_);
    EXPECT_EQ(d->undoschritte().count(), 1);  // one step for the figure
    // The letter stands half of h3 below the base at 20, so doubling the gap gives h3, whatever
    // the text's size comes to.
    const double h3 = 2 * (20 - tzeichnungsprobe::objekte(*d).get(2).texte->y1);
    EXPECT_GT(h3, 0);

    // A negative notch lies below the base, the letter three pitches back.
    d->nullsetzen();
    d->setzeartcad(DWLspezial_);
    d->figuren.nordpfeileinbuchtung = -0.5;
    zeichnen(50, 20, 50, 30);
    // The notch is a share of the length: -0.5 * 10 = -5, so it lies at 20 - 5 = 15. The letter is
    // then placed a whole h3 below that point.
    EXPECT_NEAR(punkte(0)[2].second, 15, 1e-12);
    EXPECT_NEAR(d->objekte().get(2).texte->y1, 15 - h3, 1e-9);
}

TEST_F(figuren, messlatte) {
    struct rfall {
        const char* name;
        double bis, laenge;
        std::size_t segmente;
        std::vector<std::string> beschriftung;
    };
    // A length of 7 in steps of 2 needs 3.5 segments and gets 4, from 1 to 9; the labels mark both
    // ends of each segment, so there is one more. 120 segments of length 1 are cut to 100, with
    // 101 labels.
    const rfall faelle[] = {{"7 long", 7, 2, 4, {"0", "2", "4", "6", "8"}},
                            {"100 segments at most", 120, 1, 100, {}}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->nullsetzen();
        d->setzeartcad(DWLspezial_);
        ASSERT_TRUE(tzeichnungsprobe::werkzeug(*d).spezial.waehlen(3));
        d->figuren.messlattenlaenge = c.laenge;
        zeichnen(1, 50, 1 + c.bis, 50);
        std::vector<int> polygone;
        for (int i = 0; i < d->objekte().count(); ++i) {
            if (tzeichnungsprobe::objekte(*d).get(i).istpolygon()) {
                polygone.push_back(i);
            }
        }
        ASSERT_EQ(polygone.size(), c.segmente);
        EXPECT_EQ(texte().size(), c.segmente + 1);
        if (!c.beschriftung.empty()) {
            EXPECT_EQ(texte(), c.beschriftung);
            EXPECT_EQ(d->objekte().get(0).polyg->fuellfarbe, d->figuren.messlattenfarbe1);
            EXPECT_EQ(d->objekte().get(1).polyg->fuellfarbe, d->figuren.messlattenfarbe2);
            EXPECT_NEAR(punkte(3)[3].first, 9, 1e-12);   // the last reaches 1 beyond the end
        }
    }
}

TEST_F(figuren, senkrechtemesslattemitoriginalhoehen) {
    ASSERT_TRUE(tzeichnungsprobe::werkzeug(*d).spezial.waehlen(4));
    d->figuren.messlattenlaenge = 10;
    d->figuren.messlatteoriginalhoehe = 5;
    zeichnen(50, 23, 50, 76);
    // With original heights the labels are the world's y values and the staff is widened to whole
    // steps of 10: 23 goes down to 20 and 76 up to 80. The labels come from the top downwards.
    EXPECT_EQ(texte(), (std::vector<std::string>{"80", "70", "60", "50", "40", "30", "20"}));
}

TEST_F(figuren, fundament) {
    ASSERT_TRUE(tzeichnungsprobe::werkzeug(*d).spezial.waehlen(5));
    zeichnen(0, 10, 10, 13);                   // the foundation keeps y1
    ASSERT_EQ(d->objekte().count(), 1);
    // The end's y of 13 is ignored and the line taken as level at 10. The outline is a slab 10
    // wide and 0.8 high with a block 2 wide and 0.8 high on its middle.
    const std::vector<std::pair<double, double>> soll{{0, 10},   {10, 10},  {10, 10.8}, {6, 10.8},
                                                      {6, 11.6}, {4, 11.6}, {4, 10.8},  {0, 10.8}};
    const auto p = punkte(0);
    ASSERT_EQ(p.size(), soll.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].first, soll[i].first, 1e-12) << i;
        EXPECT_NEAR(p[i].second, soll[i].second, 1e-12) << i;
    }
    EXPECT_EQ(d->objekte().get(0).polyg->schraffieren, 1);
    EXPECT_FALSE(d->etwasselektiert());
    // A line of no length builds nothing.
    zeichnen(5, 5, 5, 5);
    EXPECT_EQ(d->objekte().count(), 1);
}

TEST_F(figuren, messlattedialogabschnittslaenge) {
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->messlattedialog());
    const rdialoglauf l = dialoge.laeufe.back();
    dialoge.antworten.push_back(
        tdialogantwort().text(id(l, "Länge der Abschnitte [m]:", 1), "0.1").klick(id(l, "&OK")));
    EXPECT_TRUE(d->messlattedialog());
    // The entry of 0.1 is raised to the smallest segment length, 0.2. OK also chooses the figure:
    // it now stands at 4, the vertical staff, while a fresh rspezialfigur starts at 1.
    EXPECT_EQ(d->figuren.messlattenlaenge, 0.2);
    EXPECT_EQ(d->werkzeug().spezial.welchespezialfunktion(), 4);
}

}  // namespace

}  // namespace zeichnung_test
