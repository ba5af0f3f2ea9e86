#include <gtest/gtest.h>

#include "drawing/editor/zeichnung.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/zwischenablage.h"
#include "shell/befehle.h"
#include "shell/routing.h"
#include "shell/zeichnungsblatt.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/shell/shell_hilfe.h"

namespace zeichnungsklemmbrett_test {

// Drawing objects through the clipboard as the user reaches it: Ctrl+C,
// Ctrl+X and Ctrl+V on the active drawing, through the view's keys.

namespace {

class zeichnungsklemmbretttest : public tmalertest {
protected:
    theadlesseingabe eingabe;
    theadlesszwischenablage ablage;
    void SetUp() override {
        tmalertest::SetUp();
        dienste.setze(&eingabe).setze(&ablage);
    }
    void strg(int taste) {
        eingabe.gedrueckt = {ttaste::strg};
        tastegedrueckt(taste, true);
        eingabe.gedrueckt.clear();
    }
};

TEST_F(zeichnungsklemmbretttest, kopierenundeinfuegenmitdentasten) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    befehlausfuehren(506);
    auto& z = *blattobjekte.hauptzeichnung->drwlet();
    ASSERT_TRUE(z.aktiv());
    (void)zeichnen(ergebnisdaten.darstellungsmodus);   // the drawing learns the plan's window
    tlinie_drwlet l;
    l.x1 = z.bild().xma + (z.bild().xmb - z.bild().xma) / 4;
    l.y1 = z.bild().yma + (z.bild().ymb - z.bild().yma) / 4;
    l.x2 = z.bild().xma + (z.bild().xmb - z.bild().xma) / 2;
    l.y2 = z.bild().yma + (z.bild().ymb - z.bild().yma) / 2;
    const int a = tzeichnungsprobe::objekte(z).addline(l);

    // Nothing selected: the user's text stays.
    ablage.normal = "Notiz";
    strg('C');
    EXPECT_EQ(ablage.schreibvorgaenge, 0);
    EXPECT_EQ(ablage.normal, "Notiz");

    tzeichnungsprobe::objekte(z).get(a).janein = 1;
    strg('C');
    ASSERT_TRUE(ablage.privat.has_value());
    EXPECT_EQ(ablage.privat->rfind("DWL-Klemmbrett 07\r\n", 0), 0u);

    // Hidden and shown again, the drawing pastes its copy in one undo step.
    befehlausfuehren(506);
    befehlausfuehren(506);
    ASSERT_TRUE(z.aktiv());
    strg('V');
    ASSERT_EQ(z.objekte().count(), 2);
    EXPECT_DOUBLE_EQ(z.objekte().get(1).linie->x1, l.x1);
    EXPECT_DOUBLE_EQ(z.objekte().get(1).linie->y2, l.y2);
    EXPECT_EQ(z.objekte().get(1).janein, 1);
    EXPECT_EQ(z.undoschritte().count(), 1);
    EXPECT_FALSE(z.gesichert());

    // Cut of the copy, then undone.
    strg('X');
    EXPECT_TRUE(z.objekte().get(1).geloescht);
    ASSERT_TRUE(z.undobefehl());
    EXPECT_FALSE(z.objekte().get(1).geloescht);
}

}  // namespace

}  // namespace zeichnungsklemmbrett_test
