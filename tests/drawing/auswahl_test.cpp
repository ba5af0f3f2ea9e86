#include "drawing/editor/auswahl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>

#include "drawing/model/objektliste.h"

namespace auswahl_test {

namespace {

// One object a character: '0' unmarked, '1' marked, '-' deleted, 'x'
// deleted and still marked.
void objekteanlegen(TObjektliste& l, const std::string& marken) {
    for (char c : marken) {
        auto& o = l.get(l.addline(tlinie_drwlet{}));
        o.janein = c == '1' || c == 'x' ? 1 : 0;
        o.geloescht = c == '-' || c == 'x';
    }
}

std::string marken(const TObjektliste& l) {
    std::string s;
    for (int i = 0; i < l.count(); ++i) {
        const auto& o = l.get(i);
        s += o.geloescht ? (o.janein == 1 ? 'x' : '-') : (o.janein == 1 ? '1' : '0');
    }
    return s;
}

// A selection in the middle of a grip drag on working object 7.
rauswahl mitziehen(const TObjektliste& l) {
    rauswahl s;
    s.zeigen(rauswahl::etwasgewaehlt(l));
    s.arbeitsobjektsetzen(7);
    s.rahmensetzen(1, 2, 3, 4, 0, 0);
    EXPECT_TRUE(s.griffdruecken(3, 1, 2));
    s.griffschweben(4);
    return s;
}

// Everything but the grip being dragged.
auto ohnegriff(const rauswahl& s) {
    return std::make_tuple(s.getes_ist_was_selektiert(), s.xsel1(), s.ysel1(), s.xsel2(), s.ysel2(), s.KNobjektnr(),
                           s.KNknotnr(), s.MoveSelKn_Move(), s.MoveSelKnX(), s.MoveSelKnY(), s.MoveSelZoomFaktorX(),
                           s.MoveSelZoomFaktorY(), s.Seldxundo(), s.Seldyundo(), s.griffschrittoffen(),
                           s.horizontalverschieben(), s.vertikalverschieben());
}

TEST(Auswahl, RulesOfSelectAddToggleAndClear) {
    enum taktion { waehlen, abwaehlen, umschalten, leeren };
    struct rfall {
        const char* name;
        const char* vorher;
        taktion aktion;
        int i;
        const char* nachher;
        bool angenommen;                       // the rule's answer; for umschalten: not refused
        bool gezeigt;                          // fes_ist_was_selektiert after
        int kn;                                // KNobjektnr after
        bool griffeweg;                        // the grip drag reset to -1
    };
    const rfall faelle[] = {
        {"select on nothing selected", "000", waehlen, 1, "010", true, true, 2, false},
        {"select adds to the others", "100", waehlen, 2, "101", true, true, 3, false},
        {"select of a marked one keeps it", "010", waehlen, 1, "010", true, true, 2, false},
        {"toggle marks an unmarked one", "100", umschalten, 1, "110", true, true, 2, false},
        {"toggle unmarks, the rest stays shown", "110", umschalten, 1, "100", true, true, 0, true},
        {"toggle unmarks the last one", "010", umschalten, 1, "000", true, false, 0, true},
        {"a deleted mark shows nothing", "x10", umschalten, 1, "x00", true, false, 0, true},
        {"deselect of an unmarked one", "100", abwaehlen, 2, "100", true, true, 0, true},
        {"clear takes every mark", "1x1", leeren, 0, "0-0", true, false, 0, false},
        {"clear of nothing", "00", leeren, 0, "00", true, false, 0, false},
        // Refused: the selection and the marks stay as they were.
        {"select of a deleted object", "-10", waehlen, 0, "-10", false, true, 7, false},
        {"select past the end", "10", waehlen, 2, "10", false, true, 7, false},
        {"select before the start", "10", waehlen, -1, "10", false, true, 7, false},
        {"toggle of a deleted object", "x0", umschalten, 0, "x0", false, false, 7, false},
        {"toggle past the end", "1", umschalten, 1, "1", false, true, 7, false},
        {"deselect past the end", "1", abwaehlen, 5, "1", false, true, 7, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        TObjektliste l;
        objekteanlegen(l, c.vorher);
        rauswahl s = mitziehen(l);
        const rauswahl anfang = s;
        bool angenommen = true;
        switch (c.aktion) {
        case waehlen: angenommen = s.waehlen(l, c.i); break;
        case abwaehlen: angenommen = s.abwaehlen(l, c.i); break;
        case umschalten: {
            const auto u = s.umschalten(l, c.i);
            angenommen = u != rauswahl::tumschaltung::abgelehnt;
            if (angenommen) {
                EXPECT_EQ(u == rauswahl::tumschaltung::gewaehlt, l.get(c.i).janein == 1);
            }
            break;
        }
        case leeren: s.leeren(l); break;
        }
        EXPECT_EQ(angenommen, c.angenommen);
        EXPECT_EQ(marken(l), c.nachher);
        EXPECT_EQ(s.getes_ist_was_selektiert(), c.gezeigt);
        EXPECT_EQ(s.KNobjektnr(), c.kn);
        EXPECT_EQ(s.MoveSelKn(), c.griffeweg ? -1 : 3);
        EXPECT_EQ(s.MoveSelKn_Move(), c.griffeweg ? -1 : 4);
        if (!c.angenommen) {
            EXPECT_EQ(s, anfang);
        }
        // The frame is the painter's: no rule moves it.
        EXPECT_EQ(s.xsel1(), 1);
        EXPECT_EQ(s.ysel2(), 4);
    }
}

TEST(Auswahl, GripsOfTheFrameAndTheirCatchBoxes) {
    rauswahl s;
    s.rahmensetzen(30, 60, 10, 20, 0, 0);
    ASSERT_EQ(s.xsel1(), 10);
    ASSERT_EQ(s.ysel1(), 20);
    ASSERT_EQ(s.xsel2(), 30);
    ASSERT_EQ(s.ysel2(), 60);
    struct rfall {
        int griff;
        double x, y, festx, festy;             // the grip and its fixed point
        double mausx, mausy;                   // a cursor catching it with 2 x 2 boxes
    };
    const rfall faelle[] = {
        {1, 10, 20, 30, 60, 9, 19},  {2, 10, 60, 30, 20, 9, 61},  {3, 30, 60, 10, 20, 31, 61},
        {4, 30, 20, 10, 60, 31, 19}, {5, 20, 20, 20, 60, 20, 19}, {6, 10, 40, 30, 40, 9, 40},
        {7, 20, 60, 20, 20, 20, 61}, {8, 30, 40, 10, 40, 31, 40}, {9, 20, 20, 20, 40, 20, 15},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.griff);
        const auto g = s.griff(c.griff);
        EXPECT_EQ(g.x, c.x);
        EXPECT_EQ(g.y, c.y);
        EXPECT_EQ(g.festx, c.festx);
        EXPECT_EQ(g.festy, c.festy);
        double fx = 0, fy = 0;
        EXPECT_EQ(s.griffbei(c.mausx, c.mausy, 2, 2, fx, fy), c.griff);
        EXPECT_EQ(fx, c.festx);
        EXPECT_EQ(fy, c.festy);
    }
    for (int k : {0, 10, -1}) {
        const auto g = s.griff(k);
        EXPECT_EQ(g.x, 0);
        EXPECT_EQ(g.festy, 0);
    }
    double fx = -1, fy = -1;
    EXPECT_EQ(s.griffbei(20, 40, 2, 2, fx, fy), 0);   // the middle of the frame
    EXPECT_EQ(s.griffbei(8, 18, 2, 2, fx, fy), 0);    // grip 1 on the border of its box
    EXPECT_EQ(fx, -1);                                // a miss leaves the fixed point
    // A mirrored x axis turns the boxes round.
    EXPECT_EQ(s.griffbei(11, 19, -2, 2, fx, fy), 1);
    EXPECT_EQ(s.griffbei(9, 19, -2, 2, fx, fy), 0);
}

TEST(Auswahl, GripPressReleaseAndARefusedPress) {
    rauswahl s;
    s.rahmensetzen(10, 20, 30, 60, 0, 0);
    ASSERT_TRUE(s.griffdruecken(9, 8, 8));  // fixed point and factors away from their start
    s.drehwinkelsetzen(5);
    const rauswahl vorher = s;
    EXPECT_FALSE(s.griffdruecken(0, 1, 1));
    EXPECT_EQ(s.MoveSelKn(), 0);  // no grip there: only the grip number is taken
    EXPECT_EQ(ohnegriff(s), ohnegriff(vorher));
    ASSERT_TRUE(s.griffdruecken(3, 10, 20));
    EXPECT_EQ(s.MoveSelKn(), 3);
    EXPECT_EQ(s.MoveSelKnX(), 10);
    EXPECT_EQ(s.MoveSelKnY(), 20);
    EXPECT_EQ(s.Seldxundo(), 20);
    EXPECT_EQ(s.Seldyundo(), 40);
    EXPECT_EQ(s.MoveSelZoomFaktorX(), 1);
    EXPECT_EQ(s.MoveSelZoomFaktorY(), 1);
    ASSERT_TRUE(s.griffdruecken(9, 20, 40));   // the turn starts from the grip below the centre
    EXPECT_EQ(s.MoveSelZoomFaktorX(), std::numbers::pi / 2);
    EXPECT_EQ(s.MoveSelZoomFaktorY(), -std::numbers::pi / 2);
    s.drehwinkelsetzen(0.5);
    EXPECT_EQ(s.MoveSelZoomFaktorY(), 0.5);
    EXPECT_EQ(s.MoveSelZoomFaktorX(), std::numbers::pi / 2);
    s.griffschrittbeginnen();
    s.griffschweben(2);
    EXPECT_TRUE(s.griffschrittoffen());
    s.griffloslassen();
    EXPECT_EQ(s.MoveSelKn(), -1);
    EXPECT_EQ(s.MoveSelKn_Move(), -1);
    EXPECT_FALSE(s.griffschrittoffen());
    EXPECT_EQ(s.Seldxundo(), 20);  // what the release's undo step read stays
}

TEST(Auswahl, PointerOfEachGripAndOfTheHeldMove) {
    // 5 the move, 6 / 7 across / up and down, 8 / 9 the diagonals.
    const int ohneshift[] = {5, 5, 5, 5, 5, 7, 6, 7, 6, 5};
    const int mitshift[] = {5, 8, 9, 8, 9, 7, 6, 7, 6, 5};
    rauswahl s;
    for (int g = 0; g <= rauswahl::griffzahl; ++g) {
        EXPECT_EQ(static_cast<int>(s.griffzeiger(g, false)), ohneshift[g]) << g;
        EXPECT_EQ(static_cast<int>(s.griffzeiger(g, true)), mitshift[g]) << g;
    }
    EXPECT_EQ(static_cast<int>(s.griffzeiger(-1, false)), 5);
    s.achsensetzen(true, false);
    EXPECT_EQ(static_cast<int>(s.griffzeiger(0, false)), 6);
    EXPECT_EQ(static_cast<int>(s.griffzeiger(2, false)), 5);  // a grip is no move
    s.achsensetzen(false, true);
    EXPECT_EQ(static_cast<int>(s.griffzeiger(-1, true)), 7);
}

TEST(Auswahl, FrameIsWidenedWhereThinAndHoldsOnlyInnerPoints) {
    rauswahl s;
    s.rahmensetzen(5, 9, 5, 1, 0.5, 0.25);     // a vertical line: widened across only
    EXPECT_EQ(s.xsel1(), 4.5);
    EXPECT_EQ(s.xsel2(), 5.5);
    EXPECT_EQ(s.ysel1(), 1);
    EXPECT_EQ(s.ysel2(), 9);
    EXPECT_TRUE(s.imrahmen(5, 5));
    EXPECT_FALSE(s.imrahmen(4.5, 5));          // the border is outside
    EXPECT_FALSE(s.imrahmen(5, 9));
    EXPECT_FALSE(s.imrahmen(6, 5));
    // The left side dragged over the right one: x1 lies right of x2.
    ASSERT_TRUE(s.griffdruecken(6, 5.5, 5));
    s.rahmenskalieren(-1, 1, false);
    ASSERT_EQ(s.xsel1(), 6.5);
    ASSERT_EQ(s.xsel2(), 5.5);
    EXPECT_TRUE(s.imrahmen(6, 5));
    EXPECT_FALSE(s.imrahmen(5, 5));
}

TEST(Auswahl, ScalingByEachGripFromItsFixedPoint) {
    // The frame (10, 20)-(30, 60); the grip pressed with its own fixed point
    // and dragged to (x, y).
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    struct rfall {
        const char* name;
        int griff;
        double x, y;
        bool shift;
        bool angenommen;
        double fx, fy;          // the factors
        double x1, y1, x2, y2;  // the frame after
        double gx, gy;          // its size to that at the press
    };
    const rfall faelle[] = {
        {"corner 1 in by half", 1, 20, 40, false, true, 0.5, 0.5, 20, 40, 30, 60, 0.5, 0.5},
        {"corner 2 out", 2, 0, 80, false, true, 1.5, 1.5, 0, 20, 30, 80, 1.5, 1.5},
        {"corner 3 twice", 3, 50, 100, false, true, 2, 2, 10, 20, 50, 100, 2, 2},
        {"corner 4 in x only", 4, 20, 20, false, true, 0.5, 1, 10, 20, 20, 60, 0.5, 1},
        {"side 5 down", 5, 99, 0, false, true, 1, 1.5, 10, 0, 30, 60, 1, 1.5},
        {"side 6 left", 6, 0, 99, false, true, 1.5, 1, 0, 20, 30, 60, 1.5, 1},
        {"side 7 up", 7, -5, 70, false, true, 1, 1.25, 10, 20, 30, 70, 1, 1.25},
        {"side 8 right", 8, 40, -5, false, true, 1.5, 1, 10, 20, 40, 60, 1.5, 1},
        {"shift keeps a corner's proportions", 3, 50, 30, true, true, 2, 2, 10, 20, 50, 100, 2, 2},
        {"shift on corner 1", 1, 20, 59, true, true, 0.5, 0.5, 20, 40, 30, 60, 0.5, 0.5},
        {"shift leaves a side alone", 8, 40, 99, true, true, 1.5, 1, 10, 20, 40, 60, 1.5, 1},
        {"mirrored through the fixed point", 8, 0, 0, false, true, -0.5, 1, 10, 20, 0, 60, -0.5, 1},
        // Refused: the frame stays as it was.
        {"a point at infinity", 3, unendlich, 40, false, false, 0, 0, 10, 20, 30, 60, 1, 1},
        {"not a number", 6, std::nan(""), 40, false, false, 0, 0, 10, 20, 30, 60, 1, 1},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        rauswahl s;
        s.rahmensetzen(10, 20, 30, 60, 0, 0);
        const auto g = s.griff(c.griff);
        ASSERT_TRUE(s.griffdruecken(c.griff, g.festx, g.festy));
        double fx = 0, fy = 0;
        ASSERT_EQ(s.skalierfaktoren(c.x, c.y, c.shift, fx, fy), c.angenommen);
        if (c.angenommen) {
            EXPECT_EQ(fx, c.fx);
            EXPECT_EQ(fy, c.fy);
            s.rahmenskalieren(fx, fy, c.shift);
            EXPECT_EQ(s.MoveSelZoomFaktorX(), c.fx);
            EXPECT_EQ(s.MoveSelZoomFaktorY(), c.fy);
        }
        EXPECT_EQ(s.xsel1(), c.x1);
        EXPECT_EQ(s.ysel1(), c.y1);
        EXPECT_EQ(s.xsel2(), c.x2);
        EXPECT_EQ(s.ysel2(), c.y2);
        double gx = 0, gy = 0;
        s.groessezumdruck(c.shift, gx, gy);
        EXPECT_EQ(gx, c.gx);
        EXPECT_EQ(gy, c.gy);
    }
}

TEST(Auswahl, AFrameWithoutWidthOrHeightIsOpenedBeforeScaling) {
    rauswahl s;
    s.rahmensetzen(5, 0, 5, 0, 0, 0);
    ASSERT_TRUE(s.griffdruecken(3, 5, 0));
    EXPECT_EQ(s.Seldxundo(), 0);
    double fx = 0, fy = 0;
    ASSERT_TRUE(s.skalierfaktoren(7, 3, false, fx, fy));
    EXPECT_EQ(s.xsel2(), 6);  // opened to one unit
    EXPECT_EQ(s.ysel2(), 1);
    EXPECT_EQ(fx, 2);
    EXPECT_EQ(fy, 3);
    s.rahmenskalieren(fx, fy, false);
    EXPECT_EQ(s.xsel2(), 7);
    EXPECT_EQ(s.ysel2(), 3);
    double gx = 0, gy = 0;
    s.groessezumdruck(false, gx, gy);  // no size at the press: no ratio
    EXPECT_EQ(gx, 1);
    EXPECT_EQ(gy, 1);
}

TEST(Auswahl, WorkingObjectKnotAxisLocksAndTheMovedFrame) {
    TObjektliste l;
    objekteanlegen(l, "000");
    rauswahl s;
    EXPECT_EQ(s.KNobjektnr(), -1);  // none since the tool
    ASSERT_TRUE(s.waehlen(l, 1));
    s.rahmensetzen(0, 0, 4, 4, 0, 0);
    ASSERT_TRUE(s.griffdruecken(1, 4, 4));
    s.griffschweben(2);
    s.knotensuchen();  // a press of the knot tool
    EXPECT_EQ(s.KNobjektnr(), 0);
    EXPECT_EQ(s.KNknotnr(), -1);
    EXPECT_EQ(s.MoveSelKn(), -1);
    EXPECT_EQ(s.MoveSelKn_Move(), -1);
    EXPECT_TRUE(s.getes_ist_was_selektiert());  // the marks stay
    s.knotenwaehlen(2, 5);
    EXPECT_EQ(s.KNobjektnr(), 3);
    EXPECT_EQ(s.KNknotnr(), 5);
    s.arbeitsobjektsetzen(0);
    EXPECT_EQ(s.KNobjektnr(), 0);
    EXPECT_EQ(s.KNknotnr(), 5);  // the knot is the tool's until the next press

    s.achsensetzen(true, false);
    ASSERT_TRUE(s.griffdruecken(3, 0, 0));
    s.griffschrittbeginnen();
    s.druckbeginn();  // a new press: no axis held, no step open
    EXPECT_FALSE(s.horizontalverschieben());
    EXPECT_FALSE(s.vertikalverschieben());
    EXPECT_FALSE(s.griffschrittoffen());
    EXPECT_EQ(s.MoveSelKn(), 3);  // the grip is the press's to set

    s.rahmenverschieben(1.5, -2);
    EXPECT_EQ(s.xsel1(), 1.5);
    EXPECT_EQ(s.ysel1(), -2);
    EXPECT_EQ(s.xsel2(), 5.5);
    EXPECT_EQ(s.ysel2(), 2);

    s.vergessen();  // the drawing emptied
    EXPECT_FALSE(s.getes_ist_was_selektiert());
    EXPECT_EQ(s.KNobjektnr(), -1);
    s.zeigen(true);
    EXPECT_TRUE(s.getes_ist_was_selektiert());
    s.griffvergessen();
    EXPECT_EQ(s.MoveSelKn(), -1);
}

}  // namespace

}  // namespace auswahl_test
