/*
 * Drives one drawing with simulated mouse, key and dialog input and checks what the gestures leave
 * behind: coordinates, undo steps, selection, status texts and cursors. The helpers turn world
 * coordinates into pixels and hand them to the press, move and release handlers, while a spy
 * records what the drawing reports back. A test first places objects, then chooses the tool,
 * usually picks an object by a click, and drags; the result is read from the object list or as one
 * text from geometrie(). Tests that loop over cases empty the drawing with nullsetzen() before
 * each case. The level cadversion() and the held keys outlast a gesture, so tests that change them
 * put them back themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "graphics/plot.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/standarddialoge.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/graphics/blatt.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace mauswerkzeuge_test {

namespace {

// What the drawing told the program: status texts, repaints, cursors.
struct tmausspion : tzeichnungsumgebung {
    // Part number and text, in the order they were reported. A later text does not replace an
    // earlier one, so a test can look for a text shown in the middle of a drag.
    std::vector<std::pair<int, std::string>> status;
    int neuzeichnen = 0;
    // The cursors as plain numbers, the newest last. Tests compare back() with the number of the
    // expected cursor.
    std::vector<int> zeiger;
    void statustext(int teil, std::string_view text) override { status.emplace_back(teil, std::string(text)); }
    void ansichtneuzeichnen() override { ++neuzeichnen; }
    void mauszeiger(tmauszeiger art) override { zeiger.push_back(static_cast<int>(art)); }
    // Gives an empty text when nothing was reported, because back() on an empty vector is
    // undefined.
    std::string letzterstatus() const { return status.empty() ? std::string() : status.back().second; }
};

// One world unit a pixel, world 0..128 in both axes (as the drawing's own tests set it up).
class mauswerkzeuge : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    tmausspion spion;
    // Declared after the services it is given, so it is destroyed before them and does not outlive
    // what it points to.
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;

    // The state left by earlier tests is reset first and the simulated services are registered
    // before the drawing is built, so whatever the drawing asks for while it is constructed
    // already reaches them.
    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&eingabe).setze(&dialoge).setze(&standard).setze(zeichnungsumgebung, &spion);
        dialoge.messbar = false;
        zeichnungsansichteinrichten();
        d = std::make_unique<tdrwlet>("Test", tfensterid{}, 3);
        zeichnungsweltsetzen(*d);
        // 5 is the mode in which a plain press draws. In mode 6 a press without Shift is refused,
        // as the table of zeichengesten shows, and the other tests press without Shift.
        tzeichnungsprobe::werkzeug(*d).ohneshifttastesetzen(5);
    }
    // Takes down in the reverse order: the drawing goes while its services are still registered,
    // and the shared state is reset once nothing uses it.
    void TearDown() override {
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
    // Pixels are whole numbers, so a world coordinate is rounded on its way into a handler. The
    // tests mostly use whole coordinates and one unit is one pixel, which is why many results can
    // be compared exactly.
    int px(double x) const { return d->weltzupixelx(x); }
    int py(double y) const { return d->weltzupixely(y); }
    // The tool is set once more after show(0), so the choice holds whatever showing the window
    // does to it.
    void werkzeug(DWLtartcad a) {
        d->setzeartcad(a);
        d->show(0);
        d->setzeartcad(a);
    }
    // These three return the handler's answer, true when the drawing used the event. Tests of
    // refused input depend on that answer.
    bool druecken(double x, double y) { return d->wmlbuttondown(px(x), py(y)); }
    bool bewegen(double x, double y) { return d->wmmousemove(px(x), py(y)); }
    bool loslassen(double x, double y) { return d->wmlbuttonup(px(x), py(y)); }
    // Moves in two steps, through the middle and then to the end, so a drag has to cope with more
    // than one move event. The release comes at the point of the last move.
    void ziehen(double x1, double y1, double x2, double y2) {
        druecken(x1, y1);
        bewegen((x1 + x2) / 2, (y1 + y2) / 2);
        bewegen(x2, y2);
        loslassen(x2, y2);
    }
    // Sends no move event, neither before the press nor between press and release. A test that
    // needs the hover to find a grip first has to call bewegen() itself.
    void klick(double x, double y) {
        druecken(x, y);
        loslassen(x, y);
    }
    // Returns the index of the new object. tuep selects the kind: 0 a line, 1 a rectangle, 2 a
    // filled rectangle, 3 a circle, 4 a filled circle. For a circle x1/y1 is the centre and x2/y2
    // a point on the rim, so 64/64 and 104/64 give radius 40.
    int linie(double x1, double y1, double x2, double y2, int tuep = 0, int ebene = 1) {
        return testlinie(*d, x1, y1, x2, y2, tuep, ebene);
    }
    // A key stays down for the events that follow until it is released here or the set is cleared.
    void taste(ttaste t, bool unten) {
        if (unten) {
            eingabe.gedrueckt.insert(t);
        } else {
            eingabe.gedrueckt.erase(t);
        }
    }
    // Object i must be of the line kind, which includes rectangles and circles. A rectangle that
    // was turned has become a polygon and can no longer be read this way.
    const tlinie_drwlet& l(int i) { return *tzeichnungsprobe::objekte(*d).get(i).linie; }
    std::vector<tcollecundoart> schritte() const {
        std::vector<tcollecundoart> v;
        for (int i = 0; i < d->undoschritte().count(); ++i) {
            v.push_back(d->undoschritte().get(i).myakt);
        }
        return v;
    }
    // Deleted objects keep their place in the list, so the selection mark alone is not enough and
    // the deletion mark is tested too.
    int ausgewaehlt() const {
        int n = 0;
        for (int i = 0; i < d->objekte().count(); ++i) {
            n += tzeichnungsprobe::objekte(*d).get(i).janein == 1 && !tzeichnungsprobe::objekte(*d).get(i).geloescht
                     ? 1
                     : 0;
        }
        return n;
    }
    // Every object's coordinates as text, for comparing whole drawings.
    std::string geometrie() const {
        // A line-kind object becomes "L", its tuep and four coordinates; a polygon becomes "P" and
        // its points. Six decimals are written, so the tiny rounding errors of turning an object
        // there and back do not show: 19.9999999999 reads 20.000000. Texts and Bezier curves add
        // nothing, so a change to them goes unnoticed here.
        std::string s;
        for (int i = 0; i < d->objekte().count(); ++i) {
            const auto& o = d->objekte().get(i);
            // A deleted object is left out, so undoing a creation gives the same text whether the
            // object was removed or just marked.
            if (o.geloescht) {
                continue;
            }
            if (o.istlinie()) {
                const auto& k = *o.linie;
                s += "L" + std::to_string(k.tuep) + " " + std::to_string(k.x1) + " " + std::to_string(k.y1) + " " +
                     std::to_string(k.x2) + " " + std::to_string(k.y2) + ";";
            } else if (o.istpolygon()) {
                s += "P";
                // Polygon points are counted from 1 up to and including getanz().
                for (int k = 1; k <= o.polyg->pyg.getanz(); ++k) {
                    s += " " + std::to_string(o.polyg->pyg.getxwert(k)) + "/" + std::to_string(o.polyg->pyg.getywert(k));
                }
                s += ";";
            }
        }
        return s;
    }
    // The invariants after every event.
    void invarianten() {
        // The drawing can be asked in two ways whether something is selected. A gesture that
        // updates one of them and forgets the other is caught here.
        EXPECT_EQ(d->getes_ist_was_selektiert(), d->etwasselektiert());
        EXPECT_LE(d->undoschritte().count(), TUndoliste::maxschritte);
        for (int i = 0; i < d->objekte().count(); ++i) {
            const auto& o = d->objekte().get(i);
            // Deleting sets a mark and leaves the object in the list, so the selection mark has to
            // be cleared as well.
            EXPECT_FALSE(o.geloescht && o.janein == 1);
        }
    }
};

// ---------------------------------------------------------------- drawing tools

TEST_F(mauswerkzeuge, zeichengesten) {
    // One gesture per row. Whether the press was used and whether an object came of it are
    // separate results: a flat rectangle uses the press but leaves no object and no undo step,
    // while with Ctrl the press itself is refused.
    struct rfall {
        const char* name;
        int stufe;
        DWLtartcad werkzeug;
        int ohneshift;                         // 5 no-Shift mode, 6 Shift mode
        bool einfangen, raster;
        std::vector<ttaste> tasten;
        double x1, y1, x2, y2;                 // press and release
        bool gedrueckt;                        // the press was used
        std::string objekte;                   // geometry afterwards
        int undo;
    };
    // The grid row fits a grid of 2 with halves going to the even number: 11 / 2 = 5.5 goes to 6
    // and gives 12, 9 / 2 = 4.5 goes to 4 and gives 8. In the same way 41 becomes 40 and 31
    // becomes 32.
    const rfall faelle[] = {
        {"single line", 1, DWLsololinie_, 5, false, false, {}, 10, 10, 40, 30, true, "L0 10.000000 10.000000 40.000000 30.000000;", 1},
        {"click without moving", 1, DWLsololinie_, 5, false, false, {}, 10, 10, 10, 10, true, "", 0},
        {"horizontal single line", 1, DWLsololinie_, 5, false, false, {}, 10, 10, 40, 10, true, "L0 10.000000 10.000000 40.000000 10.000000;", 1},
        {"flat rectangle: nothing", 1, DWLrechteck_, 5, false, false, {}, 10, 10, 40, 10, true, "", 0},
        {"rectangle", 1, DWLrechteck_, 5, false, false, {}, 10, 10, 40, 30, true, "L1 10.000000 10.000000 40.000000 30.000000;", 1},
        {"circle", 1, DWLkreis_, 5, false, false, {}, 50, 50, 60, 50, true, "L3 50.000000 50.000000 60.000000 50.000000;", 1},
        {"x line ignores y", 1, DWLxlinie_, 5, false, false, {}, 10, 10, 40, 30, true, "L0 10.000000 10.000000 40.000000 10.000000;", 1},
        {"y line ignores x", 1, DWLylinie_, 5, false, false, {}, 10, 10, 40, 30, true, "L0 10.000000 10.000000 10.000000 30.000000;", 1},
        {"X key locks y", 2, DWLsololinie_, 5, false, false, {ttaste::x}, 10, 10, 40, 30, true, "L0 10.000000 10.000000 40.000000 10.000000;", 1},
        {"grid", 1, DWLsololinie_, 5, false, true, {}, 11, 9, 41, 31, true, "L0 12.000000 8.000000 40.000000 32.000000;", 1},
        {"Ctrl: not used", 1, DWLsololinie_, 5, false, false, {ttaste::strg}, 10, 10, 40, 30, false, "", 0},
        {"Shift mode without Shift", 1, DWLsololinie_, 6, false, false, {}, 10, 10, 40, 30, false, "", 0},
        {"Shift mode with Shift", 1, DWLsololinie_, 6, false, false, {ttaste::shift}, 10, 10, 40, 30, true, "L0 10.000000 10.000000 40.000000 30.000000;", 1},
        {"level 2 wants the left Shift", 2, DWLsololinie_, 6, false, false, {ttaste::shift}, 10, 10, 40, 30, false, "", 0},
        {"level 2 left Shift", 2, DWLsololinie_, 6, false, false, {ttaste::linkeshift}, 10, 10, 40, 30, true, "L0 10.000000 10.000000 40.000000 30.000000;", 1},
        {"no tool", 1, DWLnichts_, 5, false, false, {}, 10, 10, 40, 30, false, "", 0},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->nullsetzen();
        cadversion() = c.stufe;
        werkzeug(c.werkzeug);
        // An inactive drawing refuses every press. Activating it by hand makes sure that this row
        // is refused for want of a tool.
        if (c.werkzeug == DWLnichts_) {
            d->setaktiv(true);
        }
        tzeichnungsprobe::werkzeug(*d).ohneshifttastesetzen(c.ohneshift);
        tzeichnungsprobe::werkzeug(*d).einfangensetzen(c.einfangen);
        // 5 switches the grid on, 6 switches it off.
        d->einstellungen.mitraster = c.raster ? 5 : 6;
        eingabe.gedrueckt.clear();
        for (auto t : c.tasten) {
            taste(t, true);
        }
        // Marks the drawing as saved just before the gesture, so the check of objektegesichert()
        // below tells whether this very gesture changed it.
        d->inhostdateigesichert();
        EXPECT_EQ(druecken(c.x1, c.y1), c.gedrueckt);
        bewegen(c.x2, c.y2);
        loslassen(c.x2, c.y2);
        EXPECT_EQ(geometrie(), c.objekte);
        EXPECT_EQ(d->undoschritte().count(), c.undo);
        EXPECT_EQ(d->objektegesichert(), c.undo == 0);
        invarianten();
    }
    eingabe.gedrueckt.clear();
    cadversion() = 1;
}

// All four handlers have to report the event as unused although a drawing tool is chosen. The tool
// is set first and the drawing made inactive afterwards, so choosing the tool cannot undo that.
TEST_F(mauswerkzeuge, inaktivnimmtnichts) {
    werkzeug(DWLsololinie_);
    d->setaktiv(false);
    EXPECT_FALSE(druecken(10, 10));
    EXPECT_FALSE(bewegen(20, 20));
    EXPECT_FALSE(loslassen(20, 20));
    EXPECT_FALSE(d->wmrbuttondown(px(20), py(20)));
    EXPECT_EQ(d->objekte().count(), 0);
}

// Shows that a caught end wins over the grid. The grid is on in both cases, so a press that misses
// the end gives a rounded point and not the raw mouse position.
TEST_F(mauswerkzeuge, linienendefangen) {
    // 5 pixels beside an end the new line starts on it; 10 pixels beside it does not.
    for (const double abstand : {5.0, 10.0}) {
        SCOPED_TRACE(abstand);
        d->nullsetzen();
        linie(50, 50, 80, 50);
        werkzeug(DWLsololinie_);
        tzeichnungsprobe::werkzeug(*d).einfangensetzen(true);
        d->einstellungen.mitraster = 5;
        // The release at 30/21 is far from both ends of the first line, so just the start of the
        // new line is in question. At a distance of 10 the press is at 60/51 and the grid makes it
        // 60/52.
        ziehen(50 + abstand, 51, 30, 21);
        ASSERT_EQ(d->objekte().count(), 2);
        const auto& n = l(1);
        if (abstand == 5) {
            EXPECT_EQ(n.x1, 50);
            EXPECT_EQ(n.y1, 50);
        } else {
            EXPECT_EQ(n.x1, 60);                    // the grid, not the end
            EXPECT_EQ(n.y1, 52);
        }
    }
}

// Ctrl goes down after the press, in the middle of a drag. The move then has to be refused
// completely: no status text, and the stored mouse position stays where the press put it.
TEST_F(mauswerkzeuge, mitctrlbewegtsichnichts) {
    werkzeug(DWLsololinie_);
    druecken(10, 10);
    taste(ttaste::strg, true);
    // The number of texts is taken after the press, which may report something of its own.
    const auto status = spion.status.size();
    EXPECT_FALSE(bewegen(30, 30));
    EXPECT_EQ(spion.status.size(), status);
    EXPECT_EQ(d->maus().xmaus2, px(10));
    taste(ttaste::strg, false);
}

// The polygon buttons of the tool window: 14 "Polygon" makes one open
// polygon, 19 "Polygon (gefüllt, ...)" one with the polygon defaults, 13
// "Polygonlinien" a line per segment; each polygon is one undo step.
TEST_F(mauswerkzeuge, polygonvarianten) {
    // knopf is the command number, which is the button number plus 100: button 14 is command 114.
    // linien counts the lines that remain besides the one placed before the gesture.
    struct rfall {
        const char* name;
        int knopf;
        int segmente;
        int polygone, punkte, linien;
    };
    // Three segments have four corners, hence 4 points. One segment has just two points, and then
    // neither a polygon nor its temporary line may remain.
    const rfall faelle[] = {
        {"open polygon of three segments", 114, 3, 1, 4, 0},
        {"filled polygon", 119, 2, 1, 3, 0},
        {"a single segment is removed", 114, 1, 0, 0, 0},
        {"polygon lines", 113, 3, 0, 0, 3},
    };
    d->show(0);
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->nullsetzen();
        // Makes sure that finishing the polygon gathers just the segments drawn since its start.
        // This line has to survive, which is why 1 is added to the expected line count.
        linie(0, 0, 1, 120);                   // an object before the polygon
        ASSERT_TRUE(d->werkzeugbefehl(c.knopf));
        ASSERT_EQ(d->getartcad(), DWLpolyline_);
        const double xs[] = {10, 40, 40, 10};
        const double ys[] = {10, 10, 40, 40};
        // The first press sets the first corner. Each segment is then a move and a release, and
        // the next one starts with a press at the corner just reached.
        druecken(xs[0], ys[0]);
        for (int k = 1; k <= c.segmente; ++k) {
            bewegen(xs[k], ys[k]);
            loslassen(xs[k], ys[k]);
            EXPECT_TRUE(d->getpolyline());
            // No press follows the last segment. The polyline is waiting at that moment, and the
            // right press ends it.
            if (k < c.segmente) {
                druecken(xs[k], ys[k]);
            }
        }
        // The temporary segments of a polygon leave no steps.
        EXPECT_EQ(d->undoschritte().count(), c.linien);
        EXPECT_TRUE(d->wmrbuttondown(px(xs[c.segmente]), py(ys[c.segmente])));
        EXPECT_FALSE(d->getpolyline());
        EXPECT_EQ(d->objekte().getpolygoncount(), c.polygone);
        EXPECT_EQ(d->objekte().getlinecount(), 1 + c.linien);
        // A polygon gives one step however many segments it has; "Polygonlinien" gives one step
        // per line, here 3, and the right press adds none.
        EXPECT_EQ(d->undoschritte().count(), c.polygone + c.linien);
        if (c.polygone == 1) {
            const auto& p = *tzeichnungsprobe::objekte(*d).last()->polyg;
            ASSERT_EQ(p.pyg.getanz(), c.punkte);
            for (int k = 0; k < c.punkte; ++k) {
                // The arrays count from 0, the polygon's points from 1.
                EXPECT_EQ(p.pyg.getxwert(k + 1), xs[k]);
                EXPECT_EQ(p.pyg.getywert(k + 1), ys[k]);
            }
            // The open polygon has 6 here whatever the defaults say; the filled one takes the
            // value of the polygon defaults.
            EXPECT_EQ(p.schliessen, c.knopf == 114 ? 6 : d->vorlagen.polygon_drwlet.schliessen);
            // Command 108 is undo. A single call has to remove the whole polygon, not just its
            // last segment.
            EXPECT_TRUE(d->werkzeugbefehl(108));
            EXPECT_EQ(d->objekte().getpolygoncount(), 0);
        }
        invarianten();
    }
}

// Without a choice of polygon or Bezier curve the polyline tool makes independent lines, each with
// its own undo step at its release.
TEST_F(mauswerkzeuge, polylinieeinzelnelinien) {
    werkzeug(DWLpolyline_);
    druecken(10, 10);
    bewegen(20, 10);
    loslassen(20, 10);
    druecken(20, 10);
    bewegen(20, 30);
    loslassen(20, 30);
    EXPECT_EQ(geometrie(), "L0 10.000000 10.000000 20.000000 10.000000;L0 20.000000 10.000000 20.000000 30.000000;");
    EXPECT_EQ(schritte(), (std::vector{tcollecundoart::ud_neuesobj_, tcollecundoart::ud_neuesobj_}));
    // A click without moving keeps the polyline going.
    klick(20, 30);
    EXPECT_TRUE(d->getpolyline());
}

// Ending the undo recording in the middle of a polygon must not leave its temporary segments
// behind as separate lines.
TEST_F(mauswerkzeuge, setzeundobeendetpolygonwierechtsklick) {
    werkzeug(DWLpolyline_);
    tzeichnungsprobe::werkzeug(*d).polylinie.waehlen(114, 0);  // an outlined polygon from the first object on
    druecken(10, 10);
    bewegen(40, 10);
    loslassen(40, 10);
    druecken(40, 10);
    bewegen(40, 40);
    loslassen(40, 40);
    // Two segments are placed at this point and no third one has been started. The call itself has
    // to join them into one polygon, without a right press.
    d->setzeundo(false);
    EXPECT_FALSE(d->getpolyline());
    EXPECT_EQ(d->objekte().getlinecount(), 0);  // no loose segments
    EXPECT_EQ(d->objekte().getpolygoncount(), 1);
}

// The counter says which point comes next. The first press takes it to 1, the releases to 2 and 3,
// and the third release makes the curve and sets it back to 0. Until then no curve is in the list.
TEST_F(mauswerkzeuge, bezierpunkte) {
    werkzeug(DWLpolyline_);
    tzeichnungsprobe::werkzeug(*d).bezier.waehlen();
    const double p[4][2] = {{10, 10}, {30, 40}, {60, 40}, {80, 10}};
    druecken(p[0][0], p[0][1]);
    EXPECT_EQ(d->werkzeug().bezier.AktBeziernr(), 1);
    for (int k = 1; k <= 3; ++k) {
        bewegen(p[k][0], p[k][1]);
        loslassen(p[k][0], p[k][1]);
        EXPECT_EQ(d->werkzeug().bezier.AktBeziernr(), k < 3 ? k + 1 : 0);
        EXPECT_EQ(d->objekte().getbeziercount(), k < 3 ? 0 : 1);
        // The third release completes the curve. Another press after it would already begin a new
        // one.
        if (k < 3) {
            druecken(p[k][0], p[k][1]);
        }
    }
    const auto& b = *tzeichnungsprobe::objekte(*d).last()->bezier;
    // The eight numbers hold the four x values first and then the four y values, so point k has
    // its y at k + 4.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(b.xy[static_cast<std::size_t>(k)], p[k][0]);
        EXPECT_EQ(b.xy[static_cast<std::size_t>(k + 4)], p[k][1]);
    }
    EXPECT_EQ(schritte(), std::vector{tcollecundoart::ud_neuesobj_});
}

// ---------------------------------------------------------------- picking and selecting

TEST_F(mauswerkzeuge, auswahlperklick) {
    // The first two lines cover each other exactly, so only their order in the list can decide
    // which one a click takes: the later one lies on top.
    const int unten = linie(10, 20, 60, 20);
    const int oben = linie(10, 20, 60, 20);
    const int versteckt = linie(10, 60, 60, 60, 0, 2);
    const int geloescht = linie(10, 80, 60, 80);
    tzeichnungsprobe::objekte(*d).get(geloescht).geloescht = true;
    // The mask has one bit per layer, and the value 2 belongs to layer 2. Clearing it hides the
    // third line and leaves the others shown.
    d->set_drwlet_ebenen_darstellen_bits(tdrwlet::allebits & ~2);
    werkzeug(DWLbewegen_);
    klick(30, 20);
    EXPECT_EQ(d->objekte().get(oben).janein, 1);  // the topmost wins
    EXPECT_EQ(d->objekte().get(unten).janein, 0);
    EXPECT_TRUE(d->getes_ist_was_selektiert());
    invarianten();
    // Outside the frame: everything deselected.
    klick(30, 60);
    EXPECT_EQ(ausgewaehlt(), 0);
    // The deleted line lies exactly here, as the hidden one lay under the click before. Neither
    // may be picked, so both clicks count as clicks on nothing.
    klick(30, 80);
    EXPECT_EQ(ausgewaehlt(), 0);
    EXPECT_EQ(d->objekte().get(versteckt).janein, 0);
    invarianten();
    // Shift toggles.
    linie(10, 40, 60, 40);
    // Without Shift this click selects the top line alone. The Shift click at y 40 then adds the
    // new line, and the last one at y 20 removes the first again.
    klick(30, 20);
    taste(ttaste::shift, true);
    klick(30, 40);
    EXPECT_EQ(ausgewaehlt(), 2);
    klick(30, 20);
    EXPECT_EQ(ausgewaehlt(), 1);
    // The frame keeps a margin of a fifth of vierpixely around its objects. Its lower y belonged
    // to the line at 20 and now has to be worked out anew from the line at 40.
    EXPECT_EQ(d->auswahl().ysel1(), 40 - std::fabs(0.2 * d->vierpixely()));  // the frame shrank to the rest
    taste(ttaste::shift, false);
    invarianten();
}

// With layer 3 chosen for selecting, the band takes what lies inside it and on that layer. The
// first object fails by its layer, the third by its end at x 90, and the second passes both tests.
TEST_F(mauswerkzeuge, gummibandmitauswahlebene) {
    linie(10, 10, 20, 20, 0, 1);
    linie(30, 10, 40, 20, 0, 3);
    linie(30, 10, 90, 20, 0, 3);               // reaches out of the band
    werkzeug(DWLbewegen_);
    d->auswahlebenesetzen(3);
    ziehen(5, 5, 50, 30);
    EXPECT_EQ(d->objekte().get(0).janein, 0);
    EXPECT_EQ(d->objekte().get(1).janein, 1);
    EXPECT_EQ(d->objekte().get(2).janein, 0);
    EXPECT_TRUE(d->getes_ist_was_selektiert());
    // Selecting changes no object and therefore leaves nothing to undo.
    EXPECT_EQ(d->undoschritte().count(), 0);
    invarianten();
}

// The band over lines of every kind: a line is taken when both ends lie
// inside (a circle: its centre), on a shown layer and not deleted; the
// frame holds the extents of all it took.
TEST_F(mauswerkzeuge, gummibandlinienarten) {
    struct rfall {
        const char* name;
        double x1, y1, x2, y2;
        int tuep, ebene;
        bool geloescht, erwartet;
    };
    // The band runs from 5/5 to 50/30. An end at x 5 lies on its edge and does not count as
    // inside. The first circle is taken although its rim reaches x 70, because its centre 40/15 is
    // inside; the second is left although its rim point 45/15 is inside.
    const rfall faelle[] = {
        {"line inside", 10, 10, 20, 20, 0, 1, false, true},
        {"line reaching out", 10, 10, 60, 20, 0, 1, false, false},
        {"line reaching below", 10, 10, 20, 2, 0, 1, false, false},
        {"line on the edge", 5, 10, 20, 20, 0, 1, false, false},
        {"rectangle inside", 12, 12, 30, 25, 1, 1, false, true},
        {"filled rectangle reaching out", 12, 12, 30, 45, 2, 1, false, false},
        {"circle, centre inside", 40, 15, 70, 15, 3, 1, false, true},
        {"filled circle, centre outside", 60, 15, 45, 15, 4, 1, false, false},
        {"line on a hidden layer", 10, 10, 20, 20, 0, 2, false, false},
        {"deleted line", 10, 10, 20, 20, 0, 1, true, false},
    };
    // All rows go into one drawing and a single band decides them together. The drawing starts
    // empty, so the index of an object is also the index of its row.
    for (const rfall& f : faelle) {
        const int i = linie(f.x1, f.y1, f.x2, f.y2, f.tuep, f.ebene);
        tzeichnungsprobe::objekte(*d).get(i).geloescht = f.geloescht;
    }
    werkzeug(DWLbewegen_);
    d->set_drwlet_ebenen_darstellen_bits(tdrwlet::allebits & ~ucollec.ebenenbit[2]);
    ziehen(5, 5, 50, 30);
    // Starts as a box turned inside out, so the first object taken sets all four sides and later
    // ones can only widen it. The circle reaches from x 10 to 70, so the frame may go beyond the
    // band itself.
    double a = 1e20, b = 1e20, c = -1e20, e = -1e20;
    for (int i = 0; i < d->objekte().count(); ++i) {
        const rfall& f = faelle[static_cast<std::size_t>(i)];
        const auto& o = d->objekte().get(i);
        EXPECT_EQ(o.janein == 1 && !o.geloescht, f.erwartet) << f.name;
        if (f.erwartet) {
            // getumriss() widens the box in place. It is called for the expected objects alone, so
            // a frame that included one of the others would differ.
            EXPECT_TRUE(o.getumriss(a, b, c, e, d->bild().mx_mx, d->bild().my_my)) << f.name;
        }
    }
    EXPECT_TRUE(d->getes_ist_was_selektiert());
    EXPECT_EQ(d->auswahl().xsel1(), a);
    EXPECT_EQ(d->auswahl().ysel1(), b);
    EXPECT_EQ(d->auswahl().xsel2(), c);
    EXPECT_EQ(d->auswahl().ysel2(), e);
    invarianten();
}

// ---------------------------------------------------------------- moving

TEST_F(mauswerkzeuge, verschieben) {
    struct rfall {
        const char* name;
        int stufe;
        std::vector<ttaste> tasten;
        bool raster;
        double dx, dy;                         // the mouse
        double ex, ey;                         // the objects
    };
    // In the grid row the start and end positions are rounded, not the distance: from 30/25 to
    // 37/30 the points fit 30/24 and 36/30 on a grid of 2, so the object moves by 6/6 for a mouse
    // movement of 7/5.
    const rfall faelle[] = {
        {"plain", 1, {}, false, 7, 5, 7, 5},
        {"X keeps y", 2, {ttaste::x}, false, 7, 5, 7, 0},
        {"Y keeps x", 2, {ttaste::y}, false, 7, 5, 0, 5},
        {"X ignored at level 1", 1, {ttaste::x}, false, 7, 5, 7, 5},
        {"grid, halves to even", 1, {}, true, 7, 5, 6, 6},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->nullsetzen();
        cadversion() = c.stufe;
        linie(20, 20, 40, 30);
        werkzeug(DWLbewegen_);
        d->einstellungen.mitraster = c.raster ? 5 : 6;
        // The object has to be selected before it can be dragged. A drag that starts on nothing
        // would open the rubber band.
        klick(30, 25);
        ASSERT_EQ(ausgewaehlt(), 1);
        // The keys go down after the selecting click, so they affect just the drag.
        for (auto t : c.tasten) {
            taste(t, true);
        }
        ziehen(30, 25, 30 + c.dx, 25 + c.dy);
        eingabe.gedrueckt.clear();
        EXPECT_EQ(l(0).x1, 20 + c.ex);
        EXPECT_EQ(l(0).y1, 20 + c.ey);
        EXPECT_EQ(l(0).x2, 40 + c.ex);
        EXPECT_EQ(schritte(), std::vector{tcollecundoart::ud_bewegen_});
        // The undo step of a move keeps the distance and not the old position: x1 holds the shift
        // in x and x2 the shift in y. It is the shift after the locks and the grid, not the one of
        // the mouse.
        EXPECT_EQ(tzeichnungsprobe::undo(*d).last().x1, c.ex);
        EXPECT_EQ(tzeichnungsprobe::undo(*d).last().x2, c.ey);
        EXPECT_FALSE(d->objektegesichert());
        invarianten();
        EXPECT_TRUE(tzeichnungsprobe::undo(*d).undo(1, 1, tzeichnungsprobe::objekte(*d), tzeichnungsprobe::redo(*d)));
        EXPECT_EQ(geometrie(), "L0 20.000000 20.000000 40.000000 30.000000;");
    }
    cadversion() = 1;
}

// A text moved or turned, then the plan zoomed by the wheel (the text
// sizes follow the zoom without an undo step): undo and redo take back and
// repeat the move or turn, the sizes stay as the zoom made them.
TEST_F(mauswerkzeuge, radzoomschriftgroesseueberstehtrueckgaengig) {
    // Both ways of changing the text run through the same zoom. The second text is never selected;
    // it shows that the zoom reaches texts the gesture did not touch.
    for (const bool drehen : {false, true}) {
        SCOPED_TRACE(drehen ? "turned" : "moved");
        d->nullsetzen();
        ttexte_drwlet t;
        t.s_s_t = "A";
        t.gross = 3;
        t.x1 = t.y1 = 20;
        (void)tzeichnungsprobe::objekte(*d).addtext(t);
        t.x1 = t.y1 = 80;
        (void)tzeichnungsprobe::objekte(*d).addtext(t);
        werkzeug(DWLbewegen_);
        ziehen(10, 10, 40, 40);  // the rubber band takes the first text
        ASSERT_EQ(ausgewaehlt(), 1);
        if (drehen) {
            // The first run is cancelled and serves to record the dialog, because the control
            // numbers for the real answer are looked up in that recording. A cancelled command
            // reports false and leaves no undo step.
            dialoge.antworten.push_back(tdialogantwort().klick(2));
            EXPECT_FALSE(d->werkzeugbefehl(129));
            const rdialoglauf lauf = dialoge.laeufe.back();
            dialoge.antworten.push_back(
                tdialogantwort().text(id(lauf, "Drehwinkel [°]:", 1), "90").klick(id(lauf, "&OK")));
            ASSERT_TRUE(d->werkzeugbefehl(129));
        } else {
            ziehen(20, 20, 27, 25);
        }
        // These references are kept through the zoom, undo and redo, so those calls have to change
        // the two texts in place.
        const auto& a = *d->objekte().get(0).texte;
        const auto& b = *d->objekte().get(1).texte;
        // wink is converted because std::array needs one common type when its type is deduced from
        // the values.
        const std::array nachher{a.x1, a.y1, static_cast<double>(a.wink)};
        // Makes sure the gesture changed something; otherwise the undo check below would pass
        // without proving anything.
        ASSERT_NE(nachher, (std::array<double, 3>{20, 20, 0}));
        ASSERT_EQ(d->undoschritte().count(), 1);
        // The wheel halves the plan's world window: every text doubles.
        d->getschriftgroessenanpassen(128, 128);
        // The call before it takes the world window as it was, this one the window after the zoom.
        // 128 / 64 = 2 takes the size from 3 to 6. In the other order there would be no earlier
        // size to compare with.
        d->schriftgroessenanpassen(64, 64, true);
        ASSERT_EQ(a.gross, 6.0f);
        ASSERT_EQ(b.gross, 6.0f);
        // The zoom left no step of its own, so one undo reaches the gesture. A step that restored
        // the whole text would bring back size 3 along with the position.
        ASSERT_TRUE(d->werkzeugbefehl(108));
        EXPECT_EQ((std::array{a.x1, a.y1, static_cast<double>(a.wink)}), (std::array<double, 3>{20, 20, 0}));
        EXPECT_EQ(a.gross, 6.0f);
        EXPECT_EQ(b.gross, 6.0f);
        // Command 109 is redo. It has to repeat the gesture with the present size as well.
        ASSERT_TRUE(d->werkzeugbefehl(109));
        EXPECT_EQ((std::array{a.x1, a.y1, static_cast<double>(a.wink)}), nachher);
        EXPECT_EQ(a.gross, 6.0f);
        EXPECT_EQ(b.gross, 6.0f);
    }
}

// A press that moves nothing must not leave an undo step, otherwise the user would have to undo
// something that never happened.
TEST_F(mauswerkzeuge, leeregestenhinterlassenkeinenschritt) {
    linie(20, 20, 40, 30);
    werkzeug(DWLbewegen_);
    klick(30, 25);
    klick(30, 25 + 0.0);                       // a press inside the frame that does not move
    EXPECT_EQ(d->undoschritte().count(), 0);
    werkzeug(DWLknotmove_);
    klick(40, 30);                             // picks the working object
    ASSERT_EQ(ausgewaehlt(), 1);
    klick(40, 30);                             // a knot press without moving
    EXPECT_EQ(d->undoschritte().count(), 0);
    // The right drag of the placed line without moving.
    d->nullsetzen();
    linie(20, 20, 40, 30);
    werkzeug(DWLsololinie_);
    // The right press on the line records its step at once, before anything has moved. Ending the
    // drag has to take that step away again if the position did not change.
    EXPECT_TRUE(d->wmrbuttondown(px(30), py(25)));
    EXPECT_EQ(d->undoschritte().count(), 1);
    d->rechtsziehenbeenden();
    EXPECT_EQ(d->undoschritte().count(), 0);
    EXPECT_TRUE(d->wmrbuttondown(px(30), py(25)));
    // Now the line moves 5 units to the right, from x 20 to 25, and the step recorded by the press
    // stays.
    bewegen(35, 25);
    d->rechtsziehenbeenden();
    EXPECT_EQ(schritte(), std::vector{tcollecundoart::ud_oldpos_});
    EXPECT_EQ(l(0).x1, 25);
}

// ---------------------------------------------------------------- grips

TEST_F(mauswerkzeuge, griffeskalieren) {
    struct rfall {
        const char* name;
        int griff;
        bool shift;
        double zx, zy;                         // drag of the grip by
        std::string objekte;
        std::string status;
    };
    // The frame of the line is 20/20 .. 60/40; the press lies 2 pixels off
    // the grip's frame point, and the moved edge takes the mouse position.
    const rfall faelle[] = {
        {"corner 3 without Shift", 3, false, 40, -10, "L0 20.000000 20.000000 102.000000 32.000000;",
         "dx = 205.00 %  /  dy = 60.00 %"},
        {"corner 3 with Shift", 3, true, 40, -10, "L0 20.000000 20.000000 102.000000 61.000000;",
         "dx = 205.00 %  /  dy = 205.00 %"},
        {"edge 8 only x", 8, false, 40, 10, "L0 20.000000 20.000000 102.000000 40.000000;",
         "dx = 205.00 %  /  dy = 100.00 %"},
        {"corner 1", 1, false, -20, -10, "L0 -2.000000 8.000000 60.000000 40.000000;",
         "dx = 155.00 %  /  dy = 160.00 %"},
    };
    // Each case selects the line anew, finds the grip by hovering, drags it and then undoes the
    // scaling. For corner 3 the press is at 62/42 and the release at 102/32, so the factors are
    // (102 - 20) / 40 = 2.05 and (32 - 20) / 20 = 0.60. Shift uses the x factor for both
    // directions, and y ends at 20 + 20 * 2.05 = 61.
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->nullsetzen();
        spion.status.clear();
        cadversion() = 1;
        linie(20, 20, 60, 40);
        werkzeug(DWLbewegen_);
        klick(40, 30);
        ASSERT_EQ(ausgewaehlt(), 1);
        // Indexed by the grip number, counted from 1: 1 to 4 are the corners and 8 is the middle
        // of the xsel2 side. The zeros stand for grips that no row uses.
        const double gx[] = {
            0, d->auswahl().xsel1(), d->auswahl().xsel1(), d->auswahl().xsel2(), d->auswahl().xsel2(), 0, 0,
            0, d->auswahl().xsel2()};
        const double gy[] = {0,
                             d->auswahl().ysel1(),
                             d->auswahl().ysel2(),
                             d->auswahl().ysel2(),
                             d->auswahl().ysel1(),
                             0,
                             0,
                             0,
                             (d->auswahl().ysel1() + d->auswahl().ysel2()) / 2};
        // A press a little outside the grip's frame point.
        const double ox = c.griff == 1 ? -2 : 2, oy = (c.griff == 1 || c.griff == 4) ? -2 : (c.griff == 8 ? 0 : 2);
        // For corner 3 this gives 62/42, for side 8 it gives 62/30 and for corner 1 it gives
        // 18/18.
        const double x = gx[c.griff] + ox, y = gy[c.griff] + oy;
        bewegen(x, y);                         // the hover finds the grip
        // Held from here on and not earlier, because Shift at the selecting click would toggle the
        // selection.
        taste(ttaste::shift, c.shift);
        druecken(x, y);
        ASSERT_EQ(d->auswahl().MoveSelKn(), c.griff);
        bewegen(x + c.zx / 2, y + c.zy / 2);
        bewegen(x + c.zx, y + c.zy);
        loslassen(x + c.zx, y + c.zy);
        taste(ttaste::shift, false);
        EXPECT_EQ(geometrie(), c.objekte);
        EXPECT_EQ(schritte(), std::vector{tcollecundoart::ud_zoomen_});
        bool gefunden = false;
        // Looks through all texts, since the release may report another one after the percentages.
        for (const auto& s : spion.status) {
            gefunden = gefunden || s.second == c.status;
        }
        EXPECT_TRUE(gefunden) << spion.letzterstatus();
        // -1 means that no grip is held any more. A grip that stayed held would let later moves go
        // on scaling.
        EXPECT_EQ(d->auswahl().MoveSelKn(), -1);
        invarianten();
        EXPECT_TRUE(tzeichnungsprobe::undo(*d).undo(1, 1, tzeichnungsprobe::objekte(*d), tzeichnungsprobe::redo(*d)));
        EXPECT_EQ(geometrie(), "L0 20.000000 20.000000 60.000000 40.000000;");
    }
}

TEST_F(mauswerkzeuge, rahmenohnebreitewirdverbreitert) {
    linie(50, 20, 50, 60);
    werkzeug(DWLbewegen_);
    klick(50, 40);
    ASSERT_EQ(ausgewaehlt(), 1);
    // A scale factor is the new width divided by the old one, so a width of 0 has none. The frame
    // is set to this by hand, so the test does not depend on the margin a selection adds.
    tzeichnungsprobe::auswahl(*d).rahmensetzen(50, d->auswahl().ysel1(), 50, d->auswahl().ysel2(), 0,
                                               0);  // a frame of zero width
    // 2 units to the right of the frame, where side grip 8 is found.
    druecken(52, 40);
    ASSERT_EQ(d->auswahl().MoveSelKn(), 8);
    bewegen(60, 40);
    // Widened by +1, not mirrored: the moved edge follows the mouse to the right.
    EXPECT_GT(d->auswahl().xsel2(), d->auswahl().xsel1());
    EXPECT_EQ(d->auswahl().xsel2(), 60);
    loslassen(60, 40);
}

// A rectangle stores just two corners and so cannot lie at an angle. The first real turn makes it
// a polygon, and the second rectangle shows that this happens to the selected object alone.
TEST_F(mauswerkzeuge, drehgriff) {
    const int r = linie(20, 20, 60, 40, 1);
    const int fremd = linie(80, 80, 100, 100, 1);
    werkzeug(DWLbewegen_);
    klick(40, 30);
    ASSERT_EQ(ausgewaehlt(), 1);
    const double xm = (d->auswahl().xsel1() + d->auswahl().xsel2()) / 2;
    const double yg = d->auswahl().ysel1() - 2.5 * 2 * std::fabs(d->vierpixely());  // the rotation grip below the frame
    // A press on the grip without turning converts nothing.
    klick(xm, yg);
    EXPECT_TRUE(d->objekte().get(r).istrechteck());
    EXPECT_TRUE(d->objekte().get(fremd).istrechteck());
    EXPECT_EQ(d->undoschritte().count(), 0);
    // A half turn: the grip goes from below the centre to above it.
    druecken(xm, yg);
    ASSERT_EQ(d->auswahl().MoveSelKn(), 9);
    // The centre is 40/30. The mouse goes from below it past the right side at 70/30 to a point
    // above it, which adds up to half a turn.
    bewegen(xm + 30, 30);
    bewegen(xm, 70);
    loslassen(xm, 70);
    EXPECT_TRUE(d->objekte().get(r).istpolygon());
    EXPECT_TRUE(d->objekte().get(fremd).istrechteck());  // only the selected rectangle
    ASSERT_EQ(schritte(), std::vector{tcollecundoart::ud_drehen_});
    // The step keeps the angle in x3, in radians.
    EXPECT_NEAR(tzeichnungsprobe::undo(*d).last().x3, std::numbers::pi, 1e-12);
    EXPECT_NE(spion.letzterstatus().find("Drehwinkel = 180.00 °"), std::string::npos);
    const auto& p = d->objekte().get(r).polyg->pyg;
    EXPECT_NEAR(p.getxwert(1), 60, 1e-9);      // (20, 20) turned by 180° about (40, 30)
    EXPECT_NEAR(p.getywert(1), 40, 1e-9);
    invarianten();
    EXPECT_TRUE(tzeichnungsprobe::undo(*d).undo(1, 1, tzeichnungsprobe::objekte(*d), tzeichnungsprobe::redo(*d)));
    // Undo turns the points back but does not restore the rectangle: the object stays a polygon
    // whose fifth point repeats the first one.
    EXPECT_EQ(geometrie(),
              "P 20.000000/20.000000 60.000000/20.000000 60.000000/40.000000 20.000000/40.000000 20.000000/20.000000;"
              "L1 80.000000 80.000000 100.000000 100.000000;");
}

// ---------------------------------------------------------------- knots

TEST_F(mauswerkzeuge, knotenverschieben) {
    for (const bool raster : {false, true}) {
        SCOPED_TRACE(raster);
        d->nullsetzen();
        linie(20, 20, 60, 40);
        werkzeug(DWLknotmove_);
        d->einstellungen.mitraster = raster ? 5 : 6;
        // In the knot tool the first click only picks the working object. The drag after it takes
        // the knot nearest to the press, here the end at 60/40, and leaves the other end where it
        // is.
        klick(60, 40);
        ASSERT_EQ(ausgewaehlt(), 1);
        ziehen(60, 40, 71, 47);
        // On the grid 71 / 2 = 35.5 goes to 36 and gives 72, and 47 / 2 = 23.5 goes to 24 and
        // gives 48.
        EXPECT_EQ(l(0).x2, raster ? 72 : 71);
        EXPECT_EQ(l(0).y2, raster ? 48 : 47);
        EXPECT_EQ(l(0).x1, 20);
        EXPECT_EQ(schritte(), std::vector{tcollecundoart::ud_knotmove_});
        EXPECT_FALSE(d->objektegesichert());
        EXPECT_TRUE(tzeichnungsprobe::undo(*d).undo(1, 1, tzeichnungsprobe::objekte(*d), tzeichnungsprobe::redo(*d)));
        EXPECT_EQ(geometrie(), "L0 20.000000 20.000000 60.000000 40.000000;");
        invarianten();
    }
}

// A right press in the knot tool on the working line, on a side of the
// working rectangle or polygon or on a chord of the working circle starts
// the perpendicular there ("Mitte": at the middle of that side); at level 1
// it only uses the press.
TEST_F(mauswerkzeuge, senkrechteperrechtsklickaufkante) {
    // The circle is taken as 49 chords of about 7.35 degrees. Chord 3 runs from angle 2s to 3s,
    // with its ends in ka and kb. Its middle lies at 2.5s and slightly inside the circle, at about
    // 39.92 instead of 40.
    const double s = 2 * std::numbers::pi / 49;
    const double r = 40 * std::cos(s / 2);  // the middle of chord 3 of a circle of radius 40
    const double ka[2] = {64 + 40 * std::cos(2 * s), 64 + 40 * std::sin(2 * s)};
    const double kb[2] = {64 + 40 * std::cos(3 * s), 64 + 40 * std::sin(3 * s)};
    struct rfall {
        const char* name;
        int art;  // tuep of a line-kind object, -1 a polygon
        double x1, y1, x2, y2;
        double wx, wy;          // the click that picks the working object
        double rx, ry;          // the right press
        double ax, ay, bx, by;  // the side's ends
    };
    // The order of the two ends gives the side its direction and so decides which way the
    // perpendicular points. A polygon edge carries the number of the point it ends at: edge 3 goes
    // from point 2 to point 3, and edge 1 from the last point back to the first.
    const rfall faelle[] = {
        {"plain line", 0, 10, 100, 60, 100, 35, 100, 30, 100, 10, 100, 60, 100},
        {"side 2 of a rectangle", 1, 10, 10, 50, 50, 30, 30, 50, 30, 50, 10, 50, 50},
        {"side 3 of a filled rectangle", 2, 10, 10, 50, 50, 30, 30, 30, 50, 50, 50, 10, 50},
        {"chord 3 of a circle", 3, 64, 64, 104, 64, 74, 74, 64 + r * std::cos(2.5 * s), 64 + r * std::sin(2.5 * s),
         ka[0], ka[1], kb[0], kb[1]},
        {"edge 3 of a polygon", -1, 0, 0, 0, 0, 30, 30, 50, 30, 50, 10, 50, 50},
        {"edge 1 of a polygon", -1, 0, 0, 0, 0, 30, 30, 10, 35, 10, 50, 10, 10},
    };
    for (const int stufe : {2, 1}) {
        for (const auto& c : faelle) {
            SCOPED_TRACE(testing::Message() << c.name << ", level " << stufe);
            cadversion() = stufe;
            d->nullsetzen();
            if (c.art >= 0) {
                linie(c.x1, c.y1, c.x2, c.y2, c.art);
            } else {
                tpolygon_drwlet p;
                initpolygon(p);
                for (const auto& [x, y] : {std::pair{10.0, 10.0}, {50.0, 10.0}, {50.0, 50.0}, {10.0, 50.0}}) {
                    (void)p.pyg.add(x, y);
                }
                (void)tzeichnungsprobe::objekte(*d).addpolygon(p);
            }
            werkzeug(DWLknotmove_);
            klick(c.wx, c.wy);
            // The working object is numbered from 1, so 1 means the object at index 0.
            ASSERT_EQ(d->auswahl().KNobjektnr(), 1);
            const std::size_t laeufe = dialoge.laeufe.size();
            // Cancels the dialog, whose controls have to be known before it can be filled in. At
            // level 1 no dialog opens, so the answer stays in the queue and is removed below;
            // otherwise the next dialog would receive it.
            dialoge.antworten.push_back(tdialogantwort().klick(2));
            EXPECT_TRUE(d->wmrbuttondown(px(c.rx), py(c.ry)));
            if (stufe == 1) {
                EXPECT_EQ(dialoge.laeufe.size(), laeufe);
                dialoge.antworten.clear();
                continue;
            }
            ASSERT_EQ(dialoge.laeufe.size(), laeufe + 1);
            const rdialoglauf lauf = dialoge.laeufe.back();
            EXPECT_EQ(lauf.titel, "\"Senkrechte\" erzeugen");
            EXPECT_EQ(d->objekte().count(), 1);
            // The working object stays; now answered: 2 units at 90 degrees
            // from the middle.
            ASSERT_EQ(d->auswahl().KNobjektnr(), 1);
            dialoge.antworten.push_back(tdialogantwort()
                                            .kreuz(id(lauf, "Mitte"), true)
                                            .text(id(lauf, "Winkel [°] =", 1), "90")
                                            .text(id(lauf, "Länge [m] =", 1), "2")
                                            .klick(id(lauf, "&OK")));
            EXPECT_TRUE(d->wmrbuttondown(px(c.rx), py(c.ry)));
            ASSERT_EQ(d->objekte().count(), 2);
            const auto& n = l(1);
            const double fx = (c.ax + c.bx) / 2, fy = (c.ay + c.by) / 2;
            // The angle in the dialog is measured from the direction of the side. Side 2 of the
            // rectangle goes from 50/10 to 50/50, that is 90 degrees; 90 more make 180, so the new
            // line runs from 50/30 to 48/30.
            const double b = std::atan2(c.by - c.ay, c.bx - c.ax) + std::numbers::pi / 2;
            EXPECT_NEAR(n.x1, fx, 1e-9);
            EXPECT_NEAR(n.y1, fy, 1e-9);
            EXPECT_NEAR(n.x2, fx + 2 * std::cos(b), 1e-9);
            EXPECT_NEAR(n.y2, fy + 2 * std::sin(b), 1e-9);
            // One step in all: the cancelled dialog left none.
            EXPECT_EQ(schritte(), std::vector{tcollecundoart::ud_neuesobj_});
        }
    }
    cadversion() = 1;
}

// The knot editor of a double click: every answer that changed the object
// is one undo step, marks the drawing unsaved, is shown, and uses the click.
TEST_F(mauswerkzeuge, knoteneditorperdoppelklick) {
    cadversion() = 2;
    tpolygon_drwlet vorlage;
    for (const auto& [x, y] : {std::pair{20.0, 20.0}, {60.0, 20.0}, {60.0, 50.0}, {20.0, 50.0}}) {
        (void)vorlage.pyg.add(x, y);
    }
    const int i = tzeichnungsprobe::objekte(*d).addpolygon(vorlage);
    werkzeug(DWLknotmove_);
    // Queues the answer, marks the drawing as saved and sets the repaint count to 0, so that the
    // checks after a double click concern that one alone. x says where the knot lies at that
    // moment.
    const auto doppelklick = [&](tdialogantwort a, double x = 60) {
        dialoge.antworten.push_back(std::move(a));
        d->inhostdateigesichert();
        spion.neuzeichnen = 0;
        return d->wmlbuttondblclk(px(x), py(20));
    };
    // The first run only finds the buttons: Abbruch changes nothing, no repaint.
    EXPECT_FALSE(doppelklick(tdialogantwort().klick(2)) && spion.neuzeichnen > 0);
    ASSERT_FALSE(dialoge.laeufe.empty());
    const rdialoglauf lauf = dialoge.laeufe.back();
    EXPECT_EQ(d->undoschritte().count(), 0);
    struct rfall {
        const char* name;
        tdialogantwort antwort;
        tcollecundoart schritt;
        int punkte;
    };
    // Built after the first run, because the control numbers come from its recording. The rows
    // build on one another: 4 points, then 5 after the insertion, then 4 again after the deletion.
    const rfall faelle[] = {
        {"moved", tdialogantwort().text(id(lauf, "x [m]:", 1), "70").klick(id(lauf, "&OK        ")),
         tcollecundoart::ud_knotmove_, 4},
        {"inserted", tdialogantwort().klick(id(lauf, " einfügen ")), tcollecundoart::ud_knotinsert_, 5},
        {"deleted", tdialogantwort().klick(id(lauf, " löschen ")), tcollecundoart::ud_knotdelete_, 4},
    };
    const std::string anfang = geometrie();
    // Entry 0 is the drawing before any change and entry k the one after step k. The undo loop
    // below relies on that numbering.
    std::vector<std::string> stufen{anfang};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        // The first row moves the knot from x 60 to 70, so the two later rows have to click at 70
        // to reach it.
        EXPECT_TRUE(doppelklick(c.antwort, c.schritt == tcollecundoart::ud_knotmove_ ? 60 : 70));
        EXPECT_EQ(tzeichnungsprobe::undo(*d).last().myakt, c.schritt);
        EXPECT_FALSE(d->objektegesichert());
        EXPECT_GT(spion.neuzeichnen, 0);
        EXPECT_EQ(d->objekte().get(i).polyg->pyg.getanz(), c.punkte);
        stufen.push_back(geometrie());
    }
    EXPECT_EQ(d->undoschritte().count(), 3);
    // Undo goes back step by step to the start.
    for (int k = 2; k >= 0; --k) {
        // With k = 2 the deletion has just been undone and the drawing has to match entry 2, the
        // one after the insertion. With k = 0 it is back at the start.
        EXPECT_TRUE(tzeichnungsprobe::undo(*d).undo(1, 1, tzeichnungsprobe::objekte(*d), tzeichnungsprobe::redo(*d)));
        EXPECT_EQ(geometrie(), stufen[static_cast<std::size_t>(k)]);
    }
    cadversion() = 1;
}

// ---------------------------------------------------------------- undo of random gestures

TEST_F(mauswerkzeuge, zufallsgestenundalleszurueck) {
    // A fixed seed makes the same gestures come again in each run with the same standard library,
    // so a failing round can be repeated.
    std::mt19937 zufall(46);
    for (int runde = 0; runde < 20; ++runde) {
        SCOPED_TRACE(runde);
        d->nullsetzen();
        linie(20, 20, 50, 40);
        linie(60, 30, 90, 50, 1);
        linie(30, 60, 40, 70, 3);
        const std::string anfang = geometrie();
        werkzeug(DWLbewegen_);
        ziehen(10, 10, 100, 80);               // all selected
        ASSERT_EQ(ausgewaehlt(), 3);
        // 0 moves the objects, 1 scales them at corner 3 and 2 turns them.
        std::uniform_int_distribution<int> art(0, 2), weg(-15, 15);
        const int gesten = std::uniform_int_distribution<int>(1, 30)(zufall);
        int gedreht = 0;
        for (int g = 0; g < gesten; ++g) {
            // Worked out anew for each gesture, because the one before has moved, resized or
            // turned the frame.
            const double mx = (d->auswahl().xsel1() + d->auswahl().xsel2()) / 2,
                         my = (d->auswahl().ysel1() + d->auswahl().ysel2()) / 2;
            const int a = art(zufall);
            if (a == 0) {
                ziehen(mx, my, mx + weg(zufall), my + weg(zufall));
            } else if (a == 1) {
                const double x = d->auswahl().xsel2() + 2, y = d->auswahl().ysel2() + 2;
                // The y part runs from 1 to 16 and so always makes the frame taller. The x part
                // may also make it narrower, by up to 15 units.
                ziehen(x, y, x + weg(zufall), y + std::abs(weg(zufall)) + 1);
            } else {
                const double y = d->auswahl().ysel1() - 5 * std::fabs(d->vierpixely());
                // The mouse goes 10 units further out from the grip while it moves sideways by up
                // to 15.
                ziehen(mx, y, mx + weg(zufall), y - 10);
                ++gedreht;
            }
            invarianten();
            // When a gesture has changed the selection, the frame no longer belongs to the three
            // objects and the round stops there. The steps made so far are still undone and
            // checked.
            if (ausgewaehlt() != 3) {
                break;
            }
        }
        // Takes back one step at a time until the list is empty. The start can be reached only if
        // no step was dropped, so up to 30 steps have to fit into the list.
        while (d->undoschritte().count() > 0) {
            tzeichnungsprobe::undo(*d).undo(1, 1, tzeichnungsprobe::objekte(*d), tzeichnungsprobe::redo(*d));
        }
        std::string erwartet = anfang;
        // A turn makes the rectangle a polygon for good, so after undo the text may differ from
        // the start although the corners are the same. Without a turn it has to match exactly.
        if (gedreht > 0 && geometrie() != anfang) {
            // The rotated rectangle returns as its polygon.
            erwartet = "L0 20.000000 20.000000 50.000000 40.000000;L3 30.000000 60.000000 40.000000 70.000000;"
                       "P 60.000000/30.000000 90.000000/30.000000 90.000000/50.000000 60.000000/50.000000 "
                       "60.000000/30.000000;";
            std::string ist = geometrie();
            // Order in the list is unchanged; compare as sets of parts.
            EXPECT_NE(ist.find("L0 20.000000 20.000000 50.000000 40.000000;"), std::string::npos);
            EXPECT_NE(ist.find("P 60.000000/30.000000 90.000000/30.000000 90.000000/50.000000 60.000000/50.000000 "
                               "60.000000/30.000000;"),
                      std::string::npos);
            EXPECT_NE(ist.find("L3 30.000000 60.000000 40.000000 70.000000;"), std::string::npos);
        } else {
            EXPECT_EQ(geometrie(), erwartet);
        }
    }
}

// ---------------------------------------------------------------- cursors

TEST_F(mauswerkzeuge, zeigerfolgenderzeigertabelle) {
    // The line is selected first, so that there is a frame with grips whose cursors can be tested.
    linie(20, 20, 60, 40);
    werkzeug(DWLbewegen_);
    klick(40, 30);
    struct rfall {
        const char* name;
        double x, y;
        int zeiger;
    };
    const double xm = (d->auswahl().xsel1() + d->auswahl().xsel2()) / 2,
                 ym = (d->auswahl().ysel1() + d->auswahl().ysel2()) / 2;
    // The positions lie 2 units outside the frame for the side and corner grips, and five times
    // vierpixely beyond it for the rotation grip. The inside of the frame, corner 3 and the
    // rotation grip share cursor 5, while the two side grips have one each.
    const rfall faelle[] = {
        {"inside the frame", 40, 30, 5},
        {"outside", 100, 100, 0},
        {"edge grip 5", xm, d->auswahl().ysel1() - 2, 7},
        {"edge grip 6", d->auswahl().xsel1() - 2, ym, 6},
        {"corner grip 3", d->auswahl().xsel2() + 2, d->auswahl().ysel2() + 2, 5},
        {"rotation grip", xm, d->auswahl().ysel1() - 5 * std::fabs(d->vierpixely()), 5},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        bewegen(c.x, c.y);
        ASSERT_FALSE(spion.zeiger.empty());
        EXPECT_EQ(spion.zeiger.back(), c.zeiger);
    }
    // Without a selection there are no grips under the mouse, and the cursor depends on the tool
    // alone.
    d->allesabwaehlen();
    werkzeug(DWLsololinie_);
    bewegen(10, 10);
    EXPECT_EQ(spion.zeiger.back(), 11);
    tzeichnungsprobe::werkzeug(*d).einfangensetzen(true);
    // The changed setting shows at the next move, which is when the cursor is reported.
    bewegen(11, 10);
    EXPECT_EQ(spion.zeiger.back(), 10);
}

}  // namespace

}  // namespace mauswerkzeuge_test
