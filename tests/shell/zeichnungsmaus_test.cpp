#include <gtest/gtest.h>

#include "shell/routing.h"
#include "shell/zeichnungsblatt.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/shell/shell_hilfe.h"

namespace zeichnungsmaus_test {

namespace {

using zeichnungsmaustest = tmalertest;

// The user draws a line on the plan by the view's mouse messages; then
// picks it, moves it and ends with an unmoved right drag.
TEST_F(zeichnungsmaustest, linieueberdiemausnachrichten) {
    dienste.setze(zeichnungsumgebung, &shellzeichnungsumgebung);
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    (void)zeichnen(tdarstellung::netz);
    tdrwlet& d = *blattobjekte.hauptzeichnung->drwlet();
    d.show(0);
    d.setzeartcad(DWLsololinie_);
    tzeichnungsprobe::werkzeug(d).ohneshifttastesetzen(5);
    mausnachricht(tmausart::bewegung, 100, 200);
    EXPECT_EQ(system->zeiger, 11);             // the drawing cursor
    mausnachricht(tmausart::linksab, 100, 200);
    mausnachricht(tmausart::bewegung, 150, 220);
    mausnachricht(tmausart::bewegung, 200, 250);
    mausnachricht(tmausart::linksauf, 200, 250);
    ASSERT_EQ(d.objekte().count(), 1);
    const auto& l = *d.objekte().get(0).linie;
    EXPECT_EQ(l.x1, d.pixelzuweltx(100));
    EXPECT_EQ(l.y1, d.pixelzuwelty(200));
    EXPECT_EQ(l.x2, d.pixelzuweltx(200));
    EXPECT_EQ(l.y2, d.pixelzuwelty(250));
    EXPECT_FALSE(d.gesichert());
    EXPECT_EQ(d.undoschritte().count(), 1);
    // The other drawings took nothing.
    EXPECT_EQ(blattobjekte.schnittzeichnung->drwlet()->objekte().count(), 0);

    // A right press on the line and its release without moving leave no step.
    mausnachricht(tmausart::rechtsab, 150, 225);
    EXPECT_TRUE(d.rbuttondown());
    mausnachricht(tmausart::rechtsauf, 150, 225);
    EXPECT_FALSE(d.rbuttondown());
    EXPECT_EQ(d.undoschritte().count(), 1);

    // Select/move: a click picks it, a drag moves it by the mouse.
    d.setzeartcad(DWLbewegen_);
    mausnachricht(tmausart::linksab, 150, 225);
    mausnachricht(tmausart::linksauf, 150, 225);
    ASSERT_TRUE(d.getes_ist_was_selektiert());
    const double x1 = l.x1;
    mausnachricht(tmausart::bewegung, 150, 225);
    mausnachricht(tmausart::linksab, 150, 225);
    mausnachricht(tmausart::bewegung, 170, 225);
    mausnachricht(tmausart::linksauf, 170, 225);
    EXPECT_DOUBLE_EQ(l.x1 - x1, d.pixelzuweltx(170) - d.pixelzuweltx(150));
    EXPECT_EQ(d.undoschritte().count(), 2);
}

}  // namespace

}  // namespace zeichnungsmaus_test
