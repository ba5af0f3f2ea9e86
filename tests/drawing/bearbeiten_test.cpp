/*
 * The editing commands run here without a window: dialogs take their answers from a queue, and
 * keys, mouse and pointer are faked. A command runs its dialogs inside the call, so the answers
 * have to be in dialoge.antworten before it starts. Where a test has to operate a control, it
 * first cancels the dialog, copies the recorded run from dialoge.laeufe and looks up control
 * numbers in it by caption. Commands take 1-based object numbers, while the object list is indexed
 * from 0. Undo is checked by taking a geometry snapshot before a command and comparing it
 * afterwards; the fixture resets the global drawing state before and after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/satzdialog.h"
#include "base/dialogs/uebersetzer.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "graphics/plot.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

namespace bearbeiten_test {

// The editing commands, trim, break, perpendicular and shape conversion of
// a drawing, driven as the tool window and the keys drive them.

namespace {

// Stands in for the surroundings of the drawing: it counts redraws, supplies a pointer position
// set by the test and answers yes/no questions with antwort, keeping their text for later
// comparison.
struct tbearbeitungsspion : tzeichnungsumgebung {
    int neuzeichnen = 0;
    bool zeiger = false;
    int zx = 0, zy = 0;
    std::vector<std::string> fragen;
    bool antwort = true;
    void ansichtneuzeichnen() override { ++neuzeichnen; }
    // The coordinates are written whatever the result; the returned flag says whether there is a
    // pointer position to use, so a test has to set zeiger as well as zx and zy.
    bool zeigerposition(int& x, int& y) override {
        x = zx;
        y = zy;
        return zeiger;
    }
    bool janeinfrage(std::string_view titel, std::string_view text) override {
        fragen.push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(text)));
        return antwort;
    }
};

// Counts the cut requests of the keys (the clipboard is built elsewhere).
class tzaehlzeichnung : public tdrwlet {
public:
    using tdrwlet::tdrwlet;
    int ausschneiden = 0, kopieren = 0, einfuegen = 0;
    bool klemmbrettspeichern(bool schneiden) override {
        // The conditional yields the counter itself, not a copy, so the increment lands in
        // ausschneiden for a cut and in kopieren for a copy.
        ++(schneiden ? ausschneiden : kopieren);
        return true;
    }
    bool klemmbrettladen() override {
        ++einfuegen;
        return true;
    }
};

// Equal to within the rounding of a crossing.
template <std::size_t n>
::testing::AssertionResult nahe(const std::array<double, n>& a, const std::array<double, n>& b) {
    // The tolerance is absolute, 1e-9 in drawing units, and the first index that exceeds it is
    // reported together with both values.
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-9) {
            return ::testing::AssertionFailure() << "at " << i << ": " << a[i] << " != " << b[i];
        }
    }
    return ::testing::AssertionSuccess();
}

// Windows virtual key codes of Delete, Insert and Backspace, as wmkeydown receives them.
constexpr int vkentf = 0x2E, vkeinfg = 0x2D, vkzurueck = 0x08;

// Every point of every object that is not deleted, in list order: the
// geometry an undo must give back.
std::vector<double> geometrie(const TObjektliste& liste) {
    std::vector<double> g;
    for (int i = 0; i < liste.count(); ++i) {
        const auto& o = liste.get(i);
        // A deleted object stays in the list with its mark set, so it has to be skipped here. That
        // lets a snapshot taken after an undo match the earlier one even if the list has grown
        // longer in between.
        if (o.geloescht) {
            continue;
        }
        // The kind goes in first, so an object that changed its kind, for example from rectangle
        // to polygon, differs even where coordinates agree.
        g.push_back(static_cast<double>(o.art));
        if (o.linie) {
            // Ends, tuep and pen width are compared, but not the colour: a test that cares about
            // the colour has to check it separately.
            g.insert(g.end(), {o.linie->x1, o.linie->y1, o.linie->x2, o.linie->y2, double(o.linie->tuep),
                               o.linie->penw});
        }
        if (o.texte) {
            g.insert(g.end(), {o.texte->x1, o.texte->y1, o.texte->gross, double(o.texte->ro)});
        }
        if (o.polyg) {
            // Polygon points are numbered from 1 to getanz() inclusive, unlike the objects of the
            // list.
            for (int k = 1; k <= o.polyg->pyg.getanz(); ++k) {
                g.insert(g.end(), {o.polyg->pyg.getxwert(k), o.polyg->pyg.getywert(k)});
            }
            g.push_back(o.polyg->myumrisstift.penwidth);
        }
    }
    return g;
}

// Holds the drawing under test with its faked services, and the helpers that put objects in
// directly, without going through a command. Those helpers leave no undo step, so undoing
// everything leads back to the objects a test has placed and not to an empty drawing.
class bearbeiten : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    theadlesssystem system;
    tbearbeitungsspion spion;
    tdienste eigene;
    std::unique_ptr<tzaehlzeichnung> d;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        // The services are registered before the drawing is created further down, so that it finds
        // the fakes from its constructor onwards.
        eigene.setze(&eingabe).setze(&dialoge).setze(&standard).setze(&system).setze(zeichnungsumgebung, &spion);
        dialoge.messbar = false;
        zeichnungsansichteinrichten();
        d = std::make_unique<tzaehlzeichnung>("Test", tfensterid{}, 3);
        zeichnungsweltsetzen(*d);
        d->show(0);
    }
    void TearDown() override {
        // The drawing goes first, while the services it was created with are still registered;
        // only then are they and the global state reset.
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
    // A coloured line; its 1-based number.
    int linie(double x1, double y1, double x2, double y2, int tuep = 0) {
        // testlinie gives the 0-based index, the commands want it plus 1. The tuep value decides
        // what the two points mean: 0 is a plain line, 1 and 2 are rectangles given by opposite
        // corners, 3 is a circle given by its centre and a point on the rim.
        const int i = testlinie(*d, x1, y1, x2, y2, tuep);
        auto& l = *tzeichnungsprobe::objekte(*d).get(i).linie;
        l.myrgb = {10, 20, 30};
        l.penw = 0.5f;
        return i + 1;
    }
    // The points keep the order given, which matters to the tests that depend on the edge order.
    // The result is a 1-based number, as for the other helpers.
    int polygon(std::initializer_list<std::array<double, 2>> punkte) {
        tpolygon_drwlet p;
        initpolygon(p);
        p.pyg.init();
        for (const auto& q : punkte) {
            (void)p.pyg.add(q[0], q[1]);
        }
        return tzeichnungsprobe::objekte(*d).addpolygon(p) + 1;
    }
    int text(double x, double y) {
        ttexte_drwlet t;
        t.x1 = x;
        t.y1 = y;
        t.s_s_t = "T";
        t.chsetnr = 1;
        return tzeichnungsprobe::objekte(*d).addtext(t) + 1;
    }
    const tlinie_drwlet& l(int nr) const { return *tzeichnungsprobe::objekte(*d).get(nr - 1).linie; }
    // Sets the selection mark straight in the objects, bypassing the mouse. It adds to what is
    // marked already and clears nothing.
    void waehlen(std::initializer_list<int> nr) {
        for (const int n : nr) {
            tzeichnungsprobe::objekte(*d).get(n - 1).janein = 1;
        }
    }
    // The message boxes shown, "caption|first line".
    std::vector<std::string> meldungen() const {
        std::vector<std::string> m;
        for (const auto& lauf : dialoge.laeufe) {
            for (const auto& e : lauf.elemente) {
                if (e.klasse == 0x0082 && !e.text.empty()) {
                    m.push_back(lauf.titel + "|" + e.text);
                    break;
                }
            }
        }
        return m;
    }
    // Searches the whole history of dialogs, not just the last one. A test that repeats a case in
    // a loop has to clear dialoge.laeufe in between, or a message from an earlier round would
    // satisfy the check.
    bool gemeldet(const std::string& titel, const std::string& text) const {
        for (const auto& lauf : dialoge.laeufe) {
            if (lauf.titel != titel) {
                continue;
            }
            for (const auto& e : lauf.elemente) {
                if (leerzeichenweg(e.text) == text) {
                    return true;
                }
            }
        }
        return false;
    }
    // What counts as a line is left to istrichtigelinie, so rectangles and circles, which are also
    // stored as linie, are not counted as such.
    int linien() const {
        int n = 0;
        for (int i = 0; i < d->objekte().count(); ++i) {
            n += tzeichnungsprobe::objekte(*d).get(i).istrichtigelinie() ? 1 : 0;
        }
        return n;
    }
};

// ---------------------------------------------------------------- trim

TEST_F(bearbeiten, zweilinientrimmen) {
    struct rfall {
        const char* name;
        int wie;
        std::array<double, 4> l1, l2;       // after trimming
    };
    // Line 1 (first picked) runs 0..10 along y = 5 and stops short of the
    // crossing at x = 20; line 2 (second picked) runs from y = 0 to 8 at x = 20.
    const rfall faelle[] = {
        {"Linie 1", 1, {0, 5, 20, 5}, {20, 0, 20, 8}},
        {"Linie 2", 2, {0, 5, 10, 5}, {20, 0, 20, 5}},
        {"beide", 3, {0, 5, 20, 5}, {20, 0, 20, 5}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        d->nullsetzen();
        const int a = linie(0, 5, 10, 5), b = linie(20, 0, 20, 8);
        // With 6 the command asks nothing and takes its choice from befehlswerte; with 5 it shows
        // the dialog. Without this line the command would need a queued answer.
        tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
        d->befehlswerte.bwaswieknacken = f.wie;
        // Starts as true on purpose: the check below then proves that the command itself writes
        // false when nothing was swapped.
        bool getauscht = true;
        const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
        // The order of the arguments is the reverse of picking: the second picked object comes
        // first, the first picked one second.
        ASSERT_TRUE(d->linietrimmen(b, a, getauscht));
        EXPECT_FALSE(getauscht);
        EXPECT_FALSE(d->objektegesichert());
        EXPECT_TRUE(nahe(std::array{l(a).x1, l(a).y1, l(a).x2, l(a).y2}, f.l1));
        EXPECT_TRUE(nahe(std::array{l(b).x1, l(b).y1, l(b).x2, l(b).y2}, f.l2));
        // Runs until undobefehl returns false, so the comparison holds however many steps the trim
        // has recorded.
        while (d->undobefehl()) {
        }
        EXPECT_EQ(geometrie(d->objekte()), vorher);
    }
}

TEST_F(bearbeiten, parallelelinienohneschnittpunkt) {
    // Horizontal lines at y = 5 and y = 8 never meet. Both commands have to refuse, and the trim
    // may not leave an undo step behind, since an undo would then appear to do nothing.
    const int a = linie(0, 5, 10, 5), b = linie(0, 8, 10, 8);
    tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
    const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
    bool getauscht = false;
    EXPECT_FALSE(d->linietrimmen(b, a, getauscht));
    EXPECT_TRUE(gemeldet("Info", "Kein Schnittpunkt gefunden !"));
    EXPECT_EQ(geometrie(d->objekte()), vorher);
    EXPECT_EQ(d->undoschritte().count(), 0);
    EXPECT_FALSE(d->linieknacken(b, a));
    EXPECT_EQ(geometrie(d->objekte()), vorher);
}

// Two vertical lines on one line, running opposite ways and overlapping,
// picked with the mouse in the break and the trim tool: they do not cross.
TEST_F(bearbeiten, kollinearesenkrechtepermaus) {
    // 115 is the button of the break tool and 116 that of the trim tool. The lines share the
    // stretch from y = 20 to 40 at x = 10, so infinitely many points are common and none can serve
    // as the crossing.
    for (const int knopf : {115, 116}) {
        SCOPED_TRACE(knopf);
        d->nullsetzen();
        // Forgets the message of the break round; otherwise the trim round would pass without
        // showing one.
        dialoge.laeufe.clear();
        linie(10, 0, 10, 40);
        linie(10, 60, 10, 20);
        const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
        ASSERT_TRUE(d->werkzeugbefehl(knopf));
        tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
        // Each click has to hit one line only: y = 5 lies on the first line alone and y = 55 on
        // the second alone, outside the overlap from 20 to 40.
        for (const double y : {5.0, 55.0}) {
            d->wmlbuttondown(d->weltzupixelx(10), d->weltzupixely(y));
            d->wmlbuttonup(d->weltzupixelx(10), d->weltzupixely(y));
        }
        EXPECT_TRUE(gemeldet("Info", "Kein Schnittpunkt gefunden !"));
        EXPECT_EQ(geometrie(d->objekte()), vorher);
        EXPECT_EQ(d->undoschritte().count(), 0);
    }
}

TEST_F(bearbeiten, trimmendialogwahl) {
    const int a = linie(0, 5, 10, 5), b = linie(20, 0, 20, 8);
    // 5 makes the dialog appear. The value 3 set next would trim both lines, so the later result
    // shows that the choice in the dialog wins over it.
    tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(5);
    d->befehlswerte.bwaswieknacken = 3;
    bool getauscht = false;
    // Answer 2 cancels. The run is still recorded, which is how the test gets the control numbers
    // for the second, confirmed run.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->linietrimmen(b, a, getauscht));
    // A copy and not a reference, because the dialogs that follow are appended to the same list.
    const rdialoglauf lauf = dialoge.laeufe.back();
    EXPECT_EQ(lauf.titel, "Linie trimmen");
    EXPECT_TRUE(gemeldet("Linie trimmen", "Winkel zwischen beiden Linien = 90.0 °"));
    EXPECT_EQ(l(a).x2, 10);
    // "Linie 2 " and the dialog switched off for the next time.
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(lauf, "Linie 2"), true).kreuz(id(lauf, "Dialogbox weiter zeigen"), false).klick(
            id(lauf, "&OK")));
    EXPECT_TRUE(d->linietrimmen(b, a, getauscht));
    // Both choices outlive the dialog: the picked line is written back to befehlswerte, and the
    // cleared box turns the setting from 5 to 6.
    EXPECT_EQ(d->befehlswerte.bwaswieknacken, 2);
    EXPECT_EQ(d->werkzeug().trimmenknacken.beitrimmendialogzeigen(), 6);
    // With "Linie 2" chosen the first line keeps its end at x = 10, and only the second is cut
    // back from y = 8 to the crossing at y = 5.
    EXPECT_EQ(l(a).x2, 10);
    EXPECT_NEAR(l(b).y2, 5, 1e-9);
}

TEST_F(bearbeiten, anpolygontrimmen) {
    struct rfall {
        const char* name;
        int modus;                          // 5 outside goes, 6 inside goes
        // The line from x = 5 to 15 leaves the square at x = 10. Mode 5 keeps the inner piece 5 to
        // 10, mode 6 the outer piece 10 to 15.
        std::array<double, 4> ergebnis;
    };
    const rfall faelle[] = {
        {"außen", 5, {5, 5, 10, 5}},
        {"innen", 6, {10, 5, 15, 5}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        d->nullsetzen();
        const int p = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        const int a = linie(5, 5, 15, 5);
        tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
        d->befehlswerte.btrimmeninnenaussen = f.modus;
        bool getauscht = false;
        ASSERT_TRUE(d->linietrimmen(a, p, getauscht));
        EXPECT_TRUE(nahe(std::array{l(a).x1, l(a).y1, l(a).x2, l(a).y2}, f.ergebnis));
        ASSERT_TRUE(d->undobefehl());
        // Compared exactly and not with nahe: the undo has to give back the stored coordinates,
        // not recomputed ones.
        EXPECT_EQ((std::array{l(a).x1, l(a).y1, l(a).x2, l(a).y2}), (std::array<double, 4>{5, 5, 15, 5}));
    }
}

TEST_F(bearbeiten, anrechteckundkreistrimmenlaesstkeinhilfspolygon) {
    const int r = linie(0, 0, 10, 10, 1);
    const int a = linie(5, 5, 15, 5);
    tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
    d->befehlswerte.btrimmeninnenaussen = 5;
    bool getauscht = false;
    // The rectangle picked first: the two are swapped.
    ASSERT_TRUE(d->linietrimmen(a, r, getauscht));
    EXPECT_TRUE(getauscht);
    // The edges of a rectangle are worked out through a polygon that may not survive the command.
    // The count stays at 2 and object 0 is still a rectangle.
    EXPECT_EQ(d->objekte().count(), 2);
    EXPECT_TRUE(d->objekte().get(0).istrechteck());
    EXPECT_EQ(l(a).x2, 10);
    const int k = linie(50, 50, 60, 50, 3);   // circle of radius 10
    const int b = linie(50, 50, 70, 50);
    ASSERT_TRUE(d->linietrimmen(b, k, getauscht));
    EXPECT_EQ(d->objekte().count(), 4);
    // Centre (50, 50) and radius 10 put the crossing at x = 60. Mode 5 is still set, so the outer
    // piece from 60 to 70 goes. The count of 4 above is the two older objects plus circle and
    // line.
    EXPECT_NEAR(l(b).x2, 60, 1e-9);
    EXPECT_NEAR(l(b).y2, 50, 1e-9);
}

TEST_F(bearbeiten, allelinientrimmenmitloeschen) {
    const int p = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The four lines cover the four positions against the square: wholly inside, one end inside,
    // wholly outside, and crossing twice with both ends outside. Only the first may be deleted and
    // only the second trimmed.
    const int innen = linie(2, 2, 8, 8);
    const int quer = linie(5, 5, 15, 5);
    const int aussen = linie(20, 20, 30, 30);
    const int durch = linie(-5, 3, 15, 3);
    tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(5);
    d->befehlswerte.btrimmeninnenaussen = 6;
    bool getauscht = false;
    // First of three runs: cancelling the question ends the command and records the button
    // numbers.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->linietrimmen(quer, p, getauscht));
    const rdialoglauf frage = dialoge.laeufe.back();
    EXPECT_EQ(frage.titel, "Bestätigen");
    dialoge.antworten.push_back(tdialogantwort().klick(id(frage, "&Alle")));
    // In the second run "Alle" leads to a further dialog, which is cancelled to record its
    // controls. Nothing may have been deleted at that point.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->linietrimmen(quer, p, getauscht));
    const rdialoglauf loeschen = dialoge.laeufe.back();
    EXPECT_EQ(d->objekte().get(innen - 1).geloescht, false);
    dialoge.antworten.push_back(tdialogantwort().klick(id(frage, "&Alle")));
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(loeschen, "Lösche auch ALLE Linien im Polygon"), true).klick(id(loeschen, "&OK")));
    // The result is false although lines were changed here, so success has to be read from the
    // objects and the messages, not from the return value.
    EXPECT_FALSE(d->linietrimmen(quer, p, getauscht));
    EXPECT_TRUE(d->objekte().get(innen - 1).geloescht);
    // Mode 6 takes away the inner piece, x = 5 to 10, so the line now starts on the edge at x =
    // 10.
    EXPECT_EQ((std::array{l(quer).x1, l(quer).x2}), (std::array<double, 2>{10, 15}));
    // Crossing twice, both ends outside, "innen": left alone.
    EXPECT_EQ((std::array{l(durch).x1, l(durch).x2}), (std::array<double, 2>{-5, 15}));
    EXPECT_EQ(l(aussen).x1, 20);
    // The line that crosses twice and the one outside appear in neither count: one line deleted,
    // one trimmed.
    EXPECT_TRUE(gemeldet("Info", "1 Linien gelöscht"));
    EXPECT_TRUE(gemeldet("Info", "1 Linien getrimmt"));
}

TEST_F(bearbeiten, zweimalschneidendelinieerstekantezaehlt) {
    // Both ends outside, "außen": the start moves to the first crossing in
    // edge order (edge 1 runs from the last point to the first: x = 0).
    const int p = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The line meets the square at x = 0 and x = 10. Only the start moves, from -5 to 0; the other
    // end stays at 15 although it is outside as well.
    const int a = linie(-5, 3, 15, 3);
    tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
    d->befehlswerte.btrimmeninnenaussen = 5;
    bool getauscht = false;
    ASSERT_TRUE(d->linietrimmen(a, p, getauscht));
    EXPECT_TRUE(nahe(std::array{l(a).x1, l(a).y1, l(a).x2}, std::array<double, 3>{0, 3, 15}));
}

// ---------------------------------------------------------------- break

TEST_F(bearbeiten, knackenbeideergibtvierlinieneinschritt) {
    const int a = linie(0, 5, 10, 5), b = linie(5, 0, 5, 10);
    tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
    // 3 breaks both lines, so the crossing at (5, 5) turns two lines into four pieces.
    d->befehlswerte.bwaswieknacken = 3;
    const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
    ASSERT_TRUE(d->linieknacken(b, a));
    EXPECT_EQ(linien(), 4);
    int amkreuz = 0;
    for (int i = 0; i < d->objekte().count(); ++i) {
        // Reading linie without a check is possible because this drawing holds nothing but lines.
        const auto& z = *d->objekte().get(i).linie;
        // Each comparison counts as 0 or 1. Each of the four pieces has one end at the crossing,
        // which makes 4 in all; the other end is an old line end.
        amkreuz += nahe(std::array{z.x1, z.y1}, std::array<double, 2>{5, 5}) +
                   nahe(std::array{z.x2, z.y2}, std::array<double, 2>{5, 5});
        EXPECT_EQ(z.myrgb, (rcolor_ext{10, 20, 30}));
        EXPECT_EQ(z.penw, 0.5f);
    }
    EXPECT_EQ(amkreuz, 4);
    // One step: one undo gives back both whole lines.
    EXPECT_EQ(d->undoschritte().count(), 1);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(geometrie(d->objekte()), vorher);
    // Redo and a second undo show that the step can be passed in both directions without the
    // geometry drifting.
    ASSERT_TRUE(d->redobefehl());
    EXPECT_EQ(linien(), 4);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(geometrie(d->objekte()), vorher);
}

TEST_F(bearbeiten, knackenanrechteck) {
    const int r = linie(0, 0, 10, 10, 2);
    const int a = linie(5, 5, 15, 5);
    // Breaking at a rectangle asks for confirmation first. Cancelling must leave the two objects
    // as they are.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->linieknacken(r, a));
    const rdialoglauf frage = dialoge.laeufe.back();
    EXPECT_EQ(frage.titel, "Bestätigen");
    EXPECT_EQ(d->objekte().count(), 2);
    dialoge.antworten.push_back(tdialogantwort().klick(id(frage, "&ja")));
    ASSERT_TRUE(d->linieknacken(r, a));
    ASSERT_EQ(d->objekte().count(), 3);
    EXPECT_TRUE(d->objekte().get(0).istrechteck());
    // The line breaks at the edge x = 10. The old object keeps the outer piece from 10 to 15, and
    // the inner piece from 5 to 10 is appended as object 3; the rectangle itself is not broken up.
    EXPECT_TRUE(nahe(std::array{l(a).x1, l(a).x2}, std::array<double, 2>{10, 15}));
    EXPECT_TRUE(nahe(std::array{l(3).x1, l(3).x2}, std::array<double, 2>{5, 10}));
    EXPECT_EQ(d->undoschritte().count(), 1);
}

// ---------------------------------------------------------------- perpendicular

TEST_F(bearbeiten, senkrechtewinkelklemmen) {
    const int a = linie(0, 0, 10, 0);
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->senkrechteerzeugen(a, 1));
    const rdialoglauf lauf = dialoge.laeufe.back();
    struct rfall {
        const char* eingabe;
        double winkel;
    };
    // Typed angle and the angle really used: 0 and 2 are raised to 5, -200 is limited to -185,
    // while 90 and -7 pass unchanged.
    const rfall faelle[] = {{"2", 5}, {"-200", -185}, {"0", 5}, {"90", 90}, {"-7", -7}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        // "Anfang" puts the foot at the start of the line. The 1 given to id means the control
        // after the caption, which is the input field and not its label.
        dialoge.antworten.push_back(tdialogantwort()
                                        .kreuz(id(lauf, "Anfang"), true)
                                        .text(id(lauf, "Winkel [°] =", 1), f.eingabe)
                                        .text(id(lauf, "Länge [m] =", 1), "2")
                                        .klick(id(lauf, "&OK")));
        ASSERT_TRUE(d->senkrechteerzeugen(a, 1));
        EXPECT_EQ(d->befehlswerte.winkelsenkrechte, f.winkel);
        // A new line is appended at the end, so the object count is also its number.
        const auto& n = l(d->objekte().count());
        EXPECT_EQ((std::array{n.x1, n.y1}), (std::array<double, 2>{0, 0}));
        // The base line lies along the x axis, so the angle can be used as it is. With length 2,
        // 90 degrees ends at (0, 2) and the limited 5 degrees at about (1.992, 0.174).
        EXPECT_NEAR(n.x2, 2 * std::cos(f.winkel * std::numbers::pi / 180), 1e-12);
        EXPECT_NEAR(n.y2, 2 * std::sin(f.winkel * std::numbers::pi / 180), 1e-12);
    }
}

TEST_F(bearbeiten, lotfusspunkt) {
    double x = 0, y = 0;
    d->befehlswerte.winkelsenkrechte = 90;
    // The results come first, then the two ends of the base, then the point. At 90 degrees the
    // point (4, 7) drops straight down to (4, 0).
    ASSERT_TRUE(d->lotfusspunkt(x, y, 0, 0, 10, 0, 4, 7));
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    d->befehlswerte.winkelsenkrechte = 45;
    // At 45 degrees a point 3 above the base lands 3 to the left of its own x: 4 - 3 = 1.
    ASSERT_TRUE(d->lotfusspunkt(x, y, 0, 0, 10, 0, 4, 3));
    EXPECT_NEAR(x, 1, 1e-12);
    // A base with equal ends has no direction, so there is no foot point and the result is false.
    EXPECT_FALSE(d->lotfusspunkt(x, y, 2, 2, 2, 2, 4, 3));
    // Parallel to the base there is no foot point (no point 1e16 away).
    for (const double w : {180.0, -180.0}) {
        // The sine of pi is about 1.2e-16 in double arithmetic and not 0. A plain test for zero
        // would miss this case and give a point far away, so both signs of 180 are tried.
        d->befehlswerte.winkelsenkrechte = w;
        x = y = 0;
        EXPECT_FALSE(d->lotfusspunkt(x, y, 0, 0, 10, 0, 4, 3));
    }
}

// ---------------------------------------------------------------- shapes

TEST_F(bearbeiten, rechteckundkreiszupolygon) {
    // A text before and one behind the shapes show that a shape is replaced at its own place in
    // the list. Other objects keep their numbers.
    const int vorn = text(1, 1);
    const int r = linie(1, 2, 5, 8, 2);
    const int k = linie(20, 20, 23, 24, 3);  // radius 5
    const int hinten = text(2, 2);
    tzeichnungsprobe::objekte(*d).get(r - 1).janein = 1;
    // The circle is not marked and is converted all the same, so 0 does not restrict the
    // conversion to the selection.
    d->changerechteckzupoly(0);
    d->changekreiszupoly(0);
    ASSERT_EQ(d->objekte().count(), 4);
    EXPECT_TRUE(d->objekte().get(vorn - 1).isttext());
    EXPECT_TRUE(d->objekte().get(hinten - 1).isttext());
    const auto& p = *d->objekte().get(r - 1).polyg;
    ASSERT_EQ(p.pyg.getanz(), 4);
    // The corners run from (x1, y1) along the x direction first: (1, 2), (5, 2), (5, 8), (1, 8).
    EXPECT_EQ((std::array{p.pyg.getxwert(1), p.pyg.getywert(1), p.pyg.getxwert(2), p.pyg.getywert(2),
                          p.pyg.getxwert(3), p.pyg.getywert(3), p.pyg.getxwert(4), p.pyg.getywert(4)}),
              (std::array<double, 8>{1, 2, 5, 2, 5, 8, 1, 8}));
    // This rectangle of kind 2 hands its colour to the fill and gets an outline with zero colour
    // values. The circle below has fuellen 6 and keeps its colour in the outline instead. The pen
    // width 0.5 is kept in both.
    EXPECT_EQ(p.fuellen, 5);
    EXPECT_EQ(p.fuellfarbe, (rcolor_ext{10, 20, 30}));
    EXPECT_EQ(p.myumrisstift, (rstifttype_ext{0.5f, 0, 0, 0}));
    // The selection mark has to survive the conversion, as the new object takes the place of the
    // selected one.
    EXPECT_EQ(d->objekte().get(r - 1).janein, 1);
    const auto& c = *d->objekte().get(k - 1).polyg;
    // The 50 points lie on the radius hypot(3, 4) = 5, and the last repeats the first, as checked
    // at the end. That leaves 49 different corners.
    ASSERT_EQ(c.pyg.getanz(), 50);
    EXPECT_EQ(c.fuellen, 6);
    EXPECT_EQ(c.myumrisstift, (rstifttype_ext{0.5f, 10, 20, 30}));
    for (int i = 1; i <= 50; ++i) {
        EXPECT_NEAR(std::hypot(c.pyg.getxwert(i) - 20, c.pyg.getywert(i) - 20), 5, 1e-9);
    }
    EXPECT_NEAR(c.pyg.getxwert(50), c.pyg.getxwert(1), 1e-9);
    EXPECT_NEAR(c.pyg.getywert(50), c.pyg.getywert(1), 1e-9);
}

// ---------------------------------------------------------------- editing commands

TEST_F(bearbeiten, drehenwandeltnurgewaehlterechtecke) {
    const int a = linie(0, 0, 10, 10, 1);
    const int b = linie(20, 20, 30, 30, 1);
    waehlen({a});
    d->setzeartcad(DWLbewegen_);
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->objektedrehen());
    const rdialoglauf lauf = dialoge.laeufe.back();
    dialoge.antworten.push_back(tdialogantwort().text(id(lauf, "Drehwinkel [°]:", 1), "90").klick(id(lauf, "&OK")));
    ASSERT_TRUE(d->objektedrehen());
    // A turned rectangle can no longer be given by two corners, so it becomes a polygon. The
    // unselected one must not be touched.
    EXPECT_TRUE(d->objekte().get(a - 1).istpolygon());
    EXPECT_TRUE(d->objekte().get(b - 1).istrechteck());
    const auto& p = d->objekte().get(a - 1).polyg->pyg;
    // Turned 90° about (5, 5): (0, 0) goes to (10, 0).
    EXPECT_NEAR(p.getxwert(1), 10, 1e-9);
    EXPECT_NEAR(p.getywert(1), 0, 1e-9);
    ASSERT_TRUE(d->undobefehl());
    // The undo turns the points back, but the object is still a polygon: this one step does not
    // reverse the conversion.
    EXPECT_NEAR(d->objekte().get(a - 1).polyg->pyg.getxwert(1), 0, 1e-12);
}

TEST_F(bearbeiten, drehenohneauswahl) {
    linie(0, 0, 10, 10);
    d->setzeartcad(DWLbewegen_);
    // With nothing selected the command ends with an error message, so no answer for an angle is
    // queued.
    EXPECT_FALSE(d->objektedrehen());
    EXPECT_TRUE(gemeldet("Fehler", "Keine Objekte !"));
}

TEST_F(bearbeiten, vervielfaeltigen) {
    const int a = linie(0, 0, 1, 1), b = text(5, 5);
    linie(50, 50, 60, 60);
    waehlen({a, b});
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->objektevervielfaeltigen());
    const rdialoglauf lauf = dialoge.laeufe.back();
    // The input field follows its caption, hence the 1.
    const int anzahl = id(lauf, "Anzahl Vervielfältigungen:", 1);
    const int ok = id(lauf, "&OK");
    // 0 and 1001 are refused and the dialog comes again, with 1 and 1000.
    dialoge.antworten.push_back(tdialogantwort().text(anzahl, "0").klick(ok));
    dialoge.antworten.push_back(tdialogantwort());            // "Anzahl <= 0 !"
    dialoge.antworten.push_back(tdialogantwort().text(anzahl, "1001").klick(ok));
    dialoge.antworten.push_back(tdialogantwort());            // "Anzahl > 1000 !"
    dialoge.antworten.push_back(tdialogantwort()
                                    .text(anzahl, "3")
                                    .text(id(lauf, "dx [m]:", 1), "2")
                                    .text(id(lauf, "dy [m]:", 1), "1")
                                    .klick(ok));
    ASSERT_TRUE(d->objektevervielfaeltigen());
    EXPECT_TRUE(gemeldet("Fehler", "Anzahl <= 0 !"));
    EXPECT_TRUE(gemeldet("Fehler", "Anzahl > 1000 !"));
    // Three old objects plus three copies of the two selected ones: 3 + 3 * 2 = 9.
    ASSERT_EQ(d->objekte().count(), 9);
    // The selection moves from the originals to the copies, so a following command acts on the new
    // objects.
    EXPECT_EQ(d->objekte().get(a - 1).janein, 0);
    EXPECT_EQ(d->objekte().get(b - 1).janein, 0);
    for (int i = 3; i < 9; ++i) {
        EXPECT_EQ(d->objekte().get(i).janein, 1);
    }
    // The copies are appended round by round, line before text. Number 8 is the line of the third
    // round and is shifted by 3 * (2, 1) = (6, 3).
    EXPECT_EQ(l(8).x1, 6);
    EXPECT_EQ(l(8).y1, 3);
    EXPECT_EQ(d->undoschritte().count(), 1);
    ASSERT_TRUE(d->undobefehl());
    // The undone copies may remain in the list as deleted entries, so the objects without the mark
    // are counted and not the list length.
    int da = 0;
    for (int i = 0; i < d->objekte().count(); ++i) {
        da += tzeichnungsprobe::objekte(*d).get(i).geloescht ? 0 : 1;
    }
    EXPECT_EQ(da, 3);
}

TEST_F(bearbeiten, alleloeschenrueckgaengig) {
    linie(0, 0, 1, 1);
    text(5, 5);
    polygon({{0, 0}, {1, 0}, {1, 1}});
    const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
    ASSERT_TRUE(d->alleobjekteloeschen());
    EXPECT_TRUE(geometrie(d->objekte()).empty());
    EXPECT_FALSE(d->gesichert());
    // Three objects of different kinds go in a single step, so a single undo has to bring them
    // back together.
    EXPECT_EQ(d->undoschritte().count(), 1);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(geometrie(d->objekte()), vorher);
}

TEST_F(bearbeiten, loeschennachart) {
    const int a = linie(0, 0, 1, 1);
    const int t = text(5, 5);
    linie(2, 2, 3, 3);
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->objektartenloeschen());
    rdialoglauf lauf = dialoge.laeufe.back();
    EXPECT_TRUE(gemeldet("Löschen", "3 Objekte insgesamt"));
    const auto* grafikbox = lauf.element(id(lauf, "0 Grafik-Objekte löschen"));
    ASSERT_NE(grafikbox, nullptr);
    // A kind with no objects has its box disabled.
    EXPECT_FALSE(grafikbox->frei);
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(lauf, "2 Linien-Objekte löschen"), false).klick(id(lauf, "&OK")));
    // The result is false even though the text is deleted, so the effect is read from the marks of
    // the objects. The text box was not touched in the answer: it is ticked from the start, and
    // only the lines are taken out.
    EXPECT_FALSE(d->objektartenloeschen());
    EXPECT_FALSE(d->objekte().get(a - 1).geloescht);
    EXPECT_TRUE(d->objekte().get(t - 1).geloescht);
    EXPECT_FALSE(d->gesichert());
}

TEST_F(bearbeiten, stileaendernistrueckgaengigbar) {
    const int a = linie(0, 0, 1, 1), b = linie(2, 2, 3, 3);
    waehlen({a, b});
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->stileaendern());
    const rdialoglauf lauf = dialoge.laeufe.back();
    const int breite = id(lauf, "Stiftbreite [mm]:", 1);
    // The control after the width field is the box that makes the width count; it has to be ticked
    // for the number to be applied. 1.25 is exact as a float, so the result can be compared
    // exactly.
    dialoge.antworten.push_back(tdialogantwort().kreuz(breite + 1, true).text(breite, "1.25").klick(id(lauf, "&OK")));
    ASSERT_TRUE(d->stileaendern());
    EXPECT_EQ(l(a).penw, 1.25f);
    EXPECT_EQ(l(b).penw, 1.25f);
    // An older step stays below this one.
    ASSERT_EQ(d->undoschritte().count(), 1);
    ASSERT_TRUE(d->undobefehl());
    // One undo restores both lines, since the change of all selected objects is a single step.
    EXPECT_EQ(l(a).penw, 0.5f);
    EXPECT_EQ(l(b).penw, 0.5f);
}

TEST_F(bearbeiten, zoomgrenzenundspiegeln) {
    const int a = linie(0, 0, 10, 0);
    const int t = text(4, 4);
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->zoomeobjekte());
    const rdialoglauf lauf = dialoge.laeufe.back();
    const int faktor = id(lauf, "Zoomfaktor:", 1);
    const int ok = id(lauf, "&OK");
    const int liste = id(lauf, "gar nicht");
    const int schrift = id(lauf, "Zoomfaktor auch auf Schriftgrößen anwenden");
    // A refused factor brings an error box and then the dialog again, so each one needs an empty
    // answer for the box in between. The negative factor is accepted although it is below 0.1: it
    // mirrors.
    dialoge.antworten.push_back(tdialogantwort().text(faktor, "0.05").klick(ok));
    dialoge.antworten.push_back(tdialogantwort());
    dialoge.antworten.push_back(tdialogantwort().text(faktor, "6").klick(ok));
    dialoge.antworten.push_back(tdialogantwort());
    dialoge.antworten.push_back(tdialogantwort().text(faktor, "-1").auswahl(liste, 1).kreuz(schrift, false).klick(ok));
    ASSERT_TRUE(d->zoomeobjekte());
    EXPECT_TRUE(gemeldet("Fehler", "Zoomfaktor < 0.1 !"));
    EXPECT_TRUE(gemeldet("Fehler", "Zoomfaktor > 5.0 !"));
    // Mirrored in x about the middle of all objects.
    const double m = d->befehlswerte.zoomx;
    // Factor -1 about m maps x to m - (x - m) = 2m - x, so 0 goes to 2m and 10 goes to 2m - 10.
    EXPECT_NEAR(l(a).x1, 2 * m, 1e-9);
    EXPECT_NEAR(l(a).x2, 2 * m - 10, 1e-9);
    EXPECT_EQ(d->undoschritte().count(), 1);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(l(a).x1, 0);
    // "gar nicht" with the text box: only text sizes, and undone as well.
    const float gross = d->objekte().get(t - 1).texte->gross;
    dialoge.antworten.push_back(tdialogantwort().text(faktor, "2").auswahl(liste, 0).kreuz(schrift, true).klick(ok));
    ASSERT_TRUE(d->zoomeobjekte());
    // Entry 0 of the list leaves the coordinates alone while the ticked box doubles the text size;
    // the line therefore still starts at 0.
    EXPECT_EQ(d->objekte().get(t - 1).texte->gross, 2 * gross);
    EXPECT_EQ(l(a).x1, 0);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(d->objekte().get(t - 1).texte->gross, gross);
}

// ---------------------------------------------------------------- keys and the right button

TEST_F(bearbeiten, tastentabelle) {
    struct rfall {
        const char* name;
        int taste;
        std::vector<ttaste> halten;
        DWLtartcad werkzeug;
        // The value returned does not tell whether the key had an effect: the combinations with
        // Ctrl reach the clipboard and give false, those with Shift reach it and give true.
        bool ergebnis;
        // The polygon starts with 4 knots. Delete alone leaves 3 and Insert alone makes 5; with
        // Ctrl or Shift the same keys go to the clipboard and the count stays at 4.
        int knoten, ausschneiden, einfuegen, kopieren;
    };
    const rfall faelle[] = {
        {"Entf im Knotenwerkzeug", vkentf, {}, DWLknotmove_, true, 3, 0, 0, 0},
        {"Einfg im Knotenwerkzeug", vkeinfg, {}, DWLknotmove_, true, 5, 0, 0, 0},
        {"Strg+Entf schneidet aus", vkentf, {ttaste::strg}, DWLknotmove_, false, 4, 1, 0, 0},
        {"Umschalt+Entf schneidet aus", vkentf, {ttaste::shift, ttaste::linkeshift}, DWLknotmove_, true, 4, 1, 0, 0},
        {"Strg+Einfg kopiert", vkeinfg, {ttaste::strg}, DWLknotmove_, false, 4, 0, 0, 1},
        {"Umschalt+Einfg fügt ein", vkeinfg, {ttaste::shift, ttaste::linkeshift}, DWLknotmove_, true, 4, 0, 1, 0},
        {"Strg+V", 'V', {ttaste::strg}, DWLbewegen_, false, 4, 0, 1, 0},
        {"Strg+X", 'X', {ttaste::strg}, DWLbewegen_, false, 4, 1, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        d->nullsetzen();
        // The counters belong to the drawing object, which lives through the whole loop, so they
        // are set back for each row.
        d->ausschneiden = d->einfuegen = d->kopieren = 0;
        const int p = polygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
        d->setzeartcad(f.werkzeug);
        tzeichnungsprobe::auswahl(*d).arbeitsobjektsetzen(p);
        spion.zeiger = true;
        // The pointer is placed exactly on the corner (40, 0), so the knot keys have something to
        // catch.
        spion.zx = d->weltzupixelx(40);
        spion.zy = d->weltzupixely(0);
        eingabe.gedrueckt = {f.halten.begin(), f.halten.end()};
        EXPECT_EQ(d->wmkeydown(f.taste, 0), f.ergebnis);
        EXPECT_EQ(d->objekte().get(p - 1).polyg->pyg.getanz(), f.knoten);
        EXPECT_EQ(d->ausschneiden, f.ausschneiden);
        EXPECT_EQ(d->einfuegen, f.einfuegen);
        EXPECT_EQ(d->kopieren, f.kopieren);
        // The modifiers of the row are released first, as they would otherwise change the meaning
        // of Alt+Backspace, which has to bring back the 4 knots.
        eingabe.gedrueckt.clear();
        if (f.knoten != 4) {
            eingabe.gedrueckt = {ttaste::alt};
            ASSERT_TRUE(d->wmkeydown(vkzurueck, 0));
            EXPECT_EQ(d->objekte().get(p - 1).polyg->pyg.getanz(), 4);
        }
    }
}

// Delete and Insert in the knot tool catch a knot within 9 pixels of the
// pointer at every zoom of the view, as every other pick does.
TEST_F(bearbeiten, knotentastenfangenjezoomneunpixel) {
    struct rfall {
        double zoom;
        int pixel;
        bool treffer;
    };
    const rfall faelle[] = {
        {1, 8, true}, {1, 12, false}, {2, 8, true}, {2, 12, false}, {0.5, 8, true}, {0.5, 12, false},
    };
    const double einheiten = abbildung.einheitenjepixel;
    for (const auto& f : faelle) {
        for (const int taste : {vkentf, vkeinfg}) {
            SCOPED_TRACE(testing::Message() << "zoom " << f.zoom << ", " << f.pixel << " pixels, key " << taste);
            // A zoom of 2 halves the drawing units per pixel. With a reach fixed in drawing units,
            // 12 pixels at zoom 2 would count like 6 and be caught, and 8 pixels at zoom 0.5 would
            // count like 16 and be missed.
            abbildung.einheitenjepixelzoom = einheiten / f.zoom;
            d->nullsetzen();
            const int p = polygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
            d->setzeartcad(DWLknotmove_);
            tzeichnungsprobe::auswahl(*d).arbeitsobjektsetzen(p);
            spion.zeiger = true;
            // The shift is added after the conversion to pixels, so the distance is the same
            // number of pixels at each zoom.
            spion.zx = d->weltzupixelx(40) + f.pixel;
            spion.zy = d->weltzupixely(0);
            EXPECT_EQ(d->wmkeydown(taste, 0), f.treffer);
            const int knoten = f.treffer ? (taste == vkentf ? 3 : 5) : 4;
            EXPECT_EQ(d->objekte().get(p - 1).polyg->pyg.getanz(), knoten);
            // A miss must not leave an empty undo step.
            EXPECT_EQ(d->undoschritte().count(), f.treffer ? 1 : 0);
        }
    }
    // The scale is shared state outside the drawing, so the old value is put back for the code
    // that runs after this test.
    abbildung.einheitenjepixelzoom = einheiten;
}

TEST_F(bearbeiten, entfloeschtauswahlundaltzuruecknimmt) {
    const int a = linie(0, 0, 1, 1);
    waehlen({a});
    d->setzeartcad(DWLbewegen_);
    EXPECT_TRUE(d->wmkeydown(vkentf, 0));
    EXPECT_TRUE(d->objekte().get(a - 1).geloescht);
    // Backspace undoes only together with Alt; alone it is not used. With Shift added below it
    // becomes redo, which deletes the line again.
    EXPECT_FALSE(d->wmkeydown(vkzurueck, 0));
    eingabe.gedrueckt = {ttaste::alt};
    EXPECT_TRUE(d->wmkeydown(vkzurueck, 0));
    EXPECT_FALSE(d->objekte().get(a - 1).geloescht);
    eingabe.gedrueckt = {ttaste::alt, ttaste::shift, ttaste::linkeshift};
    EXPECT_TRUE(d->wmkeydown(vkzurueck, 0));
    EXPECT_TRUE(d->objekte().get(a - 1).geloescht);
    // Inactive: no key is used.
    d->hide();
    eingabe.gedrueckt = {ttaste::alt};
    EXPECT_FALSE(d->wmkeydown(vkzurueck, 0));
}

TEST_F(bearbeiten, rechtetastelosnachbildzeichnetneu) {
    const int a = linie(0, 0, 1, 1);
    waehlen({a});
    d->einstellungen.bildimmerneuaufbauen = 6;
    // With this set, releasing the right button drops the selection and redraws once. With 0 and
    // no redraw pending the release is still handled, but nothing is drawn.
    tzeichnungsprobe::maus(*d).aktbitmap = 1;
    // Earlier calls may have asked for redraws already, so the counter is compared with its value
    // from here.
    const int vorher = spion.neuzeichnen;
    EXPECT_TRUE(d->wmrbuttonup(0, 0));
    EXPECT_EQ(spion.neuzeichnen, vorher + 1);
    EXPECT_FALSE(d->etwasselektiert());
    tzeichnungsprobe::maus(*d).aktbitmap = 0;
    tzeichnungsprobe::maus(*d).neuzeichnen = false;
    EXPECT_TRUE(d->wmrbuttonup(0, 0));
    EXPECT_EQ(spion.neuzeichnen, vorher + 1);
    d->hide();
    EXPECT_FALSE(d->wmrbuttonup(0, 0));
}

TEST_F(bearbeiten, ebenenwechselnundausgeblendet) {
    // The first argument is the direction, true for upwards; the second picks the selection layer
    // instead of the drawing layer. The drawing layer wraps between 20 and 1.
    ucollec.aktzeichenebene = 20;
    EXPECT_TRUE(d->ebenewechseln(true, false));
    EXPECT_EQ(ucollec.aktzeichenebene, 1);
    EXPECT_TRUE(d->ebenewechseln(false, false));
    EXPECT_EQ(ucollec.aktzeichenebene, 20);
    // The selection layer has one more value, 0, so it wraps between 0 and 20: down from 0 gives
    // 20, up from 20 gives 0.
    ucollec.auswahlebene = 0;
    EXPECT_TRUE(d->ebenewechseln(false, true));
    EXPECT_EQ(ucollec.auswahlebene, 20);
    EXPECT_TRUE(d->ebenewechseln(true, true));
    EXPECT_EQ(ucollec.auswahlebene, 0);
    EXPECT_TRUE(spion.fragen.empty());
    // Layer 2 hidden: No stays on layer 1, Yes shows it.
    ucollec.aktzeichenebene = 1;
    // Layer n has bit n - 1, so clearing the value 2 hides layer 2.
    d->set_drwlet_ebenen_darstellen_bits(tdrwlet::allebits & ~2);
    spion.antwort = false;
    EXPECT_FALSE(d->ebenewechseln(true, false));
    EXPECT_EQ(ucollec.aktzeichenebene, 1);
    ASSERT_EQ(spion.fragen.size(), 1U);
    EXPECT_EQ(spion.fragen[0], "Hinweis|Ebene 2 ist ausgeblendet\nEbene einblenden?");
    spion.antwort = true;
    EXPECT_TRUE(d->ebenewechseln(true, false));
    EXPECT_EQ(ucollec.aktzeichenebene, 2);
    // Answering Yes sets the cleared bit again, so the mask is back to all layers.
    EXPECT_EQ(d->get_drwlet_ebenen_darstellen_bits(), tdrwlet::allebits);
}

// ---------------------------------------------------------------- property

TEST_F(bearbeiten, zufaelligebefehleundallesrueckgaengig) {
    // The seed is fixed and the sequence of this generator is laid down by the standard, so a
    // failing round can be repeated.
    std::mt19937 zufall(4711);
    linie(0, 0, 1, 1);
    waehlen({1});
    d->setzeartcad(DWLbewegen_);
    // One cancelled run, made only to learn the number of the OK button used in the rounds below.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    (void)d->objektedrehen();
    const int ok = id(dialoge.laeufe.back(), "&OK");
    for (int lauf = 0; lauf < 20; ++lauf) {
        SCOPED_TRACE(lauf);
        d->nullsetzen();
        // The start set holds no rectangle on purpose of comparison: turning one makes it a
        // polygon, and an undo of the turn leaves it so, which the kind in the snapshot would
        // show.
        linie(0, 5, 10, 5);
        linie(5, 0, 5, 10);
        linie(30, 30, 34, 33, 3);
        polygon({{0, 0}, {12, 0}, {12, 12}, {0, 12}});
        text(3, 3);
        const auto start = geometrie(tzeichnungsprobe::objekte(*d));
        tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
        const int befehle = 1 + static_cast<int>(zufall() % 30);
        for (int k = 0; k < befehle; ++k) {
            const int n = d->objekte().count();
            // The picks can be the same object twice, a deleted one, or a text; the commands have
            // to cope with each of these without harming the undo list.
            const int a = 1 + static_cast<int>(zufall() % static_cast<unsigned>(n));
            const int b = 1 + static_cast<int>(zufall() % static_cast<unsigned>(n));
            d->befehlswerte.bwaswieknacken = 1 + static_cast<int>(zufall() % 3);
            d->befehlswerte.btrimmeninnenaussen = zufall() % 2 == 0 ? 5 : 6;
            bool getauscht = false;
            switch (zufall() % 5) {
            case 0: (void)d->linietrimmen(b, a, getauscht); break;
            case 1:
                // Breaking at a shape asks a question, which this answer cancels.
                dialoge.antworten.push_back(tdialogantwort().klick(2));
                (void)d->linieknacken(b, a);
                break;
            case 2:
                d->allesabwaehlen();
                tzeichnungsprobe::objekte(*d).get(a - 1).janein = 1;
                d->setzeartcad(DWLbewegen_);
                (void)d->wmkeydown(vkentf, 0);
                break;
            case 3:
                d->allesabwaehlen();
                tzeichnungsprobe::objekte(*d).get(a - 1).janein = 1;
                tzeichnungsprobe::objekte(*d).get(b - 1).janein = 1;
                d->setzeartcad(DWLbewegen_);
                // The angle is set beforehand, so the dialog only has to be confirmed with OK.
                d->befehlswerte.drehwinkel = 30;
                dialoge.antworten.push_back(tdialogantwort().klick(ok));
                (void)d->objektedrehen();
                break;
            default: (void)d->alleobjekteloeschen(); break;
            }
        }
        d->allesabwaehlen();
        // The undo list has a fixed limit that no sequence of commands may exceed.
        ASSERT_LE(d->undoschritte().count(), TUndoliste::maxschritte);
        while (d->undobefehl()) {
        }
        // Once the list is full the start may be out of reach, so only rounds with few enough
        // commands are compared with it.
        if (befehle < TUndoliste::maxschritte - 1) {
            EXPECT_EQ(geometrie(d->objekte()), start);
        }
    }
}

// ---------------------------------------------------------------- tool window

// Level 1 leaves out the three layer buttons, a status bar without a
// layer field the two layer steps; columns beyond the buttons are one.
TEST_F(bearbeiten, werkzeuglayout) {
    struct rfall {
        int stufe, statusbarfeld, spalten;
        // Rows are the buttons divided by the columns, rounded up. With n - 3 buttons in 3 columns
        // that is (n - 3 + 2) / 3 = (n - 1) / 3, and with n - 2 buttons it is n / 3.
        int knoepfe, nspalten, zeilen;
    };
    const int n = tdrwlet::maxknoepfe;
    const rfall faelle[] = {
        {1, 4, 3, n - 3, 3, (n - 1) / 3}, {3, 4, 3, n, 3, (n + 2) / 3},  {3, 0, 3, n - 2, 3, n / 3},
        {3, 0, n - 1, n - 2, 1, n - 2},   {3, 4, n, n, n, 1},            {3, 4, 0, n, 1, n},
        {3, 4, -2, n, 1, n},              {3, 4, n + 1, n, 1, n},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalten);
        // cadversion() gives access to the global level itself, so it can be assigned; together
        // with the status bar field it decides how many buttons there are.
        cadversion() = f.stufe;
        ucollec.statusbarfeld = f.statusbarfeld;
        const auto l = tdrwlet::werkzeuglayout(f.spalten);
        EXPECT_EQ(l.knoepfe, f.knoepfe);
        EXPECT_EQ(l.spalten, f.nspalten);
        EXPECT_EQ(l.zeilen, f.zeilen);
    }
    // Unlike the layout, which falls back to one column, the setter refuses a count outside 1 to n
    // and keeps the 3 from SetUp.
    for (const int s : {0, -1, n + 1}) {
        EXPECT_FALSE(d->setzespalten(s));
        EXPECT_EQ(d->getspalten(), 3);
    }
    EXPECT_TRUE(d->setzespalten(n));
    EXPECT_EQ(d->getspalten(), n);
}

TEST_F(bearbeiten, befehlstabelle) {
    struct rfall {
        int id;
        DWLtartcad werkzeug;
        // farbpoly is -1 when no coloured polygon is being drawn. trimmen is 0 outside the two
        // tools, 1 for trim and 2 for break. Buttons 114 and 119 differ only in whether the
        // polygon is closed.
        int gedrueckt, farbpoly, trimmen;
        bool geschlossen;
    };
    const rfall faelle[] = {
        {101, DWLbewegen_, 101, -1, 0, false},   {102, DWLknotmove_, 102, -1, 0, false},
        {110, DWLsololinie_, 110, -1, 0, false}, {111, DWLxlinie_, 111, -1, 0, false},
        {112, DWLylinie_, 112, -1, 0, false},    {113, DWLpolyline_, 113, -1, 0, false},
        {114, DWLpolyline_, 114, 2, 0, true},    {119, DWLpolyline_, 119, 2, 0, false},
        {115, DWLKnacken_, 115, -1, 2, false},   {116, DWLTrimmen_, 116, -1, 1, false},
        {117, DWLrechteck_, 117, -1, 0, false},  {118, DWLkreis_, 118, -1, 0, false},
        {121, DWLtext_, 121, -1, 0, false},      {123, DWLbitmap_, 123, -1, 0, false},
        {124, DWLtabelle_, 124, -1, 0, false},   {125, DWLdiagramm_, 125, -1, 0, false},
    };
    linie(0, 0, 1, 1);
    linie(0, 0, 2, 2);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        // Something is selected before each button, so the check below shows that choosing a tool
        // drops the selection.
        tzeichnungsprobe::objekte(*d).get(0).janein = 1;
        tzeichnungsprobe::werkzeug(*d).trimmenknacken.dialogzeigensetzen(6);
        // Clears what the break or trim row before has left, so the expected 0 or new value comes
        // from the button of this row.
        tzeichnungsprobe::werkzeug(*d).trimmenknacken.aus();
        EXPECT_TRUE(d->werkzeugbefehl(f.id));
        EXPECT_EQ(d->getartcad(), f.werkzeug);
        EXPECT_EQ(d->werkzeug().werkzeugknopf(), f.gedrueckt);
        EXPECT_EQ(d->werkzeug().polylinie.farbpolynr(), f.farbpoly);
        EXPECT_EQ(d->werkzeug().trimmenknacken.binintrimmenknacken(), f.trimmen);
        EXPECT_EQ(d->werkzeug().polylinie.binpolygongeschlossen(), f.geschlossen);
        EXPECT_FALSE(d->etwasselektiert());
        EXPECT_EQ(d->werkzeug().stiftknopf(), 134);
    }
    // Pens and toggles; a command outside the groups leaves them.
    EXPECT_TRUE(d->werkzeugbefehl(136));
    EXPECT_EQ(d->werkzeug().stiftknopf(), 136);
    EXPECT_FALSE(d->werkzeug().schalterknopf(126));
    EXPECT_TRUE(d->werkzeugbefehl(126));
    EXPECT_TRUE(d->werkzeug().schalterknopf(126));
    EXPECT_TRUE(d->werkzeugbefehl(140));
    EXPECT_TRUE(d->werkzeug().schalterknopf(140));
    EXPECT_TRUE(d->werkzeugbefehl(140));
    EXPECT_FALSE(d->werkzeug().schalterknopf(140));
    // Pens and switches have their own state: the tool chosen last in the table stays pressed.
    EXPECT_EQ(d->werkzeug().werkzeugknopf(), 125);
    // The special functions cancelled: the button stays unpressed.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_TRUE(d->werkzeugbefehl(142));
    EXPECT_EQ(d->werkzeug().werkzeugknopf(), 125);
    EXPECT_EQ(d->getartcad(), DWLdiagramm_);
    // While a dialog runs a button only beeps.
    satzdialogzustand.laeuft = true;
    system.piepser = 0;
    EXPECT_FALSE(d->werkzeugbefehl(101));
    // The flag is global and is reset before the checks, so that later commands do not take a
    // dialog to be running.
    satzdialogzustand.laeuft = false;
    EXPECT_EQ(system.piepser, 1);
    EXPECT_EQ(d->getartcad(), DWLdiagramm_);
}

TEST_F(bearbeiten, allesloeschenknopf) {
    system.piepser = 0;
    // With an empty drawing there is nothing to confirm: the button beeps and returns false
    // without a dialog.
    EXPECT_FALSE(d->werkzeugbefehl(103));
    EXPECT_EQ(system.piepser, 1);
    linie(0, 0, 1, 1);
    linie(0, 0, 2, 2);
    const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    // The cancelled question still counts as a handled command and gives true, so the geometry has
    // to show that nothing was deleted.
    EXPECT_TRUE(d->werkzeugbefehl(103));
    const rdialoglauf frage = dialoge.laeufe.back();
    EXPECT_EQ(frage.titel, "Bestätigen");
    EXPECT_EQ(geometrie(d->objekte()), vorher);
    dialoge.antworten.push_back(tdialogantwort().klick(id(frage, "&ja")));
    EXPECT_TRUE(d->werkzeugbefehl(103));
    EXPECT_TRUE(geometrie(d->objekte()).empty());
    EXPECT_FALSE(d->gesichert());
    // 108 is the undo button; one press brings back what the confirmed deletion removed.
    EXPECT_TRUE(d->werkzeugbefehl(108));
    EXPECT_EQ(geometrie(d->objekte()), vorher);
}

}  // namespace

}  // namespace bearbeiten_test
