#include "drawing/editor/auswahl.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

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
    s.fes_ist_was_selektiert = rauswahl::etwasgewaehlt(l);
    s.KNobjektnr = 7;
    s.MoveSelKn = 3;
    s.MoveSelKn_Move = 4;
    s.xsel1 = 1;
    s.ysel1 = 2;
    s.xsel2 = 3;
    s.ysel2 = 4;
    return s;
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
        EXPECT_EQ(s.fes_ist_was_selektiert, c.gezeigt);
        EXPECT_EQ(s.KNobjektnr, c.kn);
        EXPECT_EQ(s.MoveSelKn, c.griffeweg ? -1 : 3);
        EXPECT_EQ(s.MoveSelKn_Move, c.griffeweg ? -1 : 4);
        if (!c.angenommen) {
            EXPECT_EQ(s, anfang);
        }
        // The frame is the painter's: no rule moves it.
        EXPECT_EQ(s.xsel1, 1);
        EXPECT_EQ(s.ysel2, 4);
    }
}

TEST(Auswahl, GripsOfTheFrameAndTheirCatchBoxes) {
    rauswahl s;
    s.rahmensetzen(30, 60, 10, 20, 0, 0);
    ASSERT_EQ(s.xsel1, 10);
    ASSERT_EQ(s.ysel1, 20);
    ASSERT_EQ(s.xsel2, 30);
    ASSERT_EQ(s.ysel2, 60);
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
    s.MoveSelZoomFaktorX = s.MoveSelZoomFaktorY = 5;
    s.MoveSelKnX = s.MoveSelKnY = 8;
    const rauswahl vorher = s;
    EXPECT_FALSE(s.griffdruecken(0, 1, 1));
    rauswahl erwartet = vorher;
    erwartet.MoveSelKn = 0;                    // no grip there: only the grip number is taken
    EXPECT_EQ(s, erwartet);
    ASSERT_TRUE(s.griffdruecken(3, 10, 20));
    EXPECT_EQ(s.MoveSelKn, 3);
    EXPECT_EQ(s.MoveSelKnX, 10);
    EXPECT_EQ(s.MoveSelKnY, 20);
    EXPECT_EQ(s.Seldxundo, 20);
    EXPECT_EQ(s.Seldyundo, 40);
    EXPECT_EQ(s.MoveSelZoomFaktorX, 1);
    EXPECT_EQ(s.MoveSelZoomFaktorY, 1);
    ASSERT_TRUE(s.griffdruecken(9, 20, 40));   // the turn starts from the grip below the centre
    EXPECT_EQ(s.MoveSelZoomFaktorX, std::numbers::pi / 2);
    EXPECT_EQ(s.MoveSelZoomFaktorY, -std::numbers::pi / 2);
    s.griffschrittoffen = true;
    s.MoveSelKn_Move = 2;
    s.griffloslassen();
    EXPECT_EQ(s.MoveSelKn, -1);
    EXPECT_EQ(s.MoveSelKn_Move, -1);
    EXPECT_FALSE(s.griffschrittoffen);
    EXPECT_EQ(s.Seldxundo, 20);                // what the release's undo step read stays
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
    s.horizontalverschieben = true;
    EXPECT_EQ(static_cast<int>(s.griffzeiger(0, false)), 6);
    EXPECT_EQ(static_cast<int>(s.griffzeiger(2, false)), 5);  // a grip is no move
    s.horizontalverschieben = false;
    s.vertikalverschieben = true;
    EXPECT_EQ(static_cast<int>(s.griffzeiger(-1, true)), 7);
}

TEST(Auswahl, FrameIsWidenedWhereThinAndHoldsOnlyInnerPoints) {
    rauswahl s;
    s.rahmensetzen(5, 9, 5, 1, 0.5, 0.25);     // a vertical line: widened across only
    EXPECT_EQ(s.xsel1, 4.5);
    EXPECT_EQ(s.xsel2, 5.5);
    EXPECT_EQ(s.ysel1, 1);
    EXPECT_EQ(s.ysel2, 9);
    EXPECT_TRUE(s.imrahmen(5, 5));
    EXPECT_FALSE(s.imrahmen(4.5, 5));          // the border is outside
    EXPECT_FALSE(s.imrahmen(5, 9));
    EXPECT_FALSE(s.imrahmen(6, 5));
    s.xsel1 = 5.5;                             // a frame dragged over its other side
    s.xsel2 = 4.5;
    EXPECT_TRUE(s.imrahmen(5, 5));
}

}  // namespace

}  // namespace auswahl_test
