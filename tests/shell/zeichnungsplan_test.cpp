#include <gtest/gtest.h>

#include "results/plan.h"
#include "shell/befehle.h"
#include "shell/zeichnungsblatt.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/shell/shell_hilfe.h"

namespace zeichnungsplan_test {

// The plan's coordinates fitted anew (menu 601) take in the plan drawing's
// objects and adapt its text sizes.

namespace {

using zeichnungsplantest = tmalertest;

TEST_F(zeichnungsplantest, neuekoordinatenumfassendiezeichnung) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    tdrwlet& z = *blattobjekte.hauptzeichnung->drwlet();
    z.einstellungen.neuebildkoordinatenabfragen = 6;
    z.einstellungen.DrawletSchriftgroessenanpassen = 5;
    ttexte_drwlet t;
    inittext(t);
    t.s_s_t = "A";
    t.gross = 4.0f;
    t.x1 = (plan.xm1 + plan.xm2) / 2;
    t.y1 = (plan.ym1 + plan.ym2) / 2;
    const int text = tzeichnungsprobe::objekte(z).addtext(t);
    // Fitted again without further objects: nothing moves, the text stays.
    befehlausfuehren(601);
    const double breite = plan.xm2 - plan.xm1;
    EXPECT_FLOAT_EQ(z.objekte().get(text).texte->gross, 4.0f);
    // A line far right of the mesh: the window takes it in, the
    // horizontal text shrinks with the wider window.
    tlinie_drwlet l;
    l.x1 = t.x1;
    l.y1 = t.y1;
    l.x2 = plan.xm2 + 10 * breite;
    l.y2 = t.y1;
    (void)tzeichnungsprobe::objekte(z).addline(l);
    befehlausfuehren(601);
    EXPECT_GE(plan.xm2, l.x2);
    const double neu = plan.xm2 - plan.xm1;
    EXPECT_NEAR(z.objekte().get(text).texte->gross, 4.0 * breite / neu, 1e-4);
    // A deleted object no longer counts.
    tzeichnungsprobe::objekte(z).get(z.objekte().count() - 1).geloescht = true;
    befehlausfuehren(601);
    EXPECT_NEAR(plan.xm2 - plan.xm1, breite, 1e-9 * breite);
}

}  // namespace

}  // namespace zeichnungsplan_test
