#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/dialogs/abbruch.h"
#include "drawing/editor/zeichnung.h"
#include "platform/headless/dialoge.h"
#include "shell/befehle.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/shell/shell_hilfe.h"

namespace dxfimport_test {

// A DXF map into the plan drawing as the user brings it in: the drawing
// shown from the view menu, the import button of its tool window, the
// report's fit, then undo by its button.

namespace {

using dxfimporttest = tmalertest;

TEST_F(dxfimporttest, karteindieplanzeichnung) {
    theadlessdialoge dialoge;
    dienste.setze(&dialoge);
    dialoge.messbar = false;
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    (void)zeichnen(ergebnisdaten.darstellungsmodus);
    befehlausfuehren(506);
    auto& z = *blattobjekte.hauptzeichnung->drwlet();
    ASSERT_TRUE(z.aktiv());
    ASSERT_LT(plan.xm1, plan.xm2);
    ASSERT_LT(plan.ym1, plan.ym2);
    // A map 2 wide and 1 high in its own coordinates, far from the plan.
    const std::string datei = (ordner / "karte.dxf").string();
    std::ofstream(datei, std::ios::binary) << "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
                                              "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n-5000\r\n 20\r\n7000\r\n"
                                              " 11\r\n-4998\r\n 21\r\n7001\r\n"
                                              "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    dialoge.antworten.push_back(tdialogantwort().klick(116));             // the reader's settings
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(110, true).kreuz(111, true).kreuz(112, true).klick(113));   // fit, both edges
    system->piepser = 0;
    EXPECT_TRUE(z.werkzeugbefehl(131));
    abbruchdialog.reset();
    EXPECT_EQ(system->piepser, 0);
    ASSERT_EQ(z.objekte().count(), 1);
    const tlinie_drwlet& l = *z.objekte().get(0).linie;
    const double f = std::min((plan.xm2 - plan.xm1) / 2, (plan.ym2 - plan.ym1) / 1);
    EXPECT_NEAR(l.x1, plan.xm1, 1e-6);
    EXPECT_NEAR(l.y1, plan.ym1, 1e-6);
    EXPECT_NEAR(l.x2, plan.xm1 + 2 * f, 1e-6);
    EXPECT_NEAR(l.y2, plan.ym1 + f, 1e-6);
    EXPECT_FALSE(blattobjekte.hauptzeichnung->gesichert());
    EXPECT_TRUE(z.werkzeugbefehl(108));
    EXPECT_TRUE(z.objekte().get(0).geloescht);
}

}  // namespace

}  // namespace dxfimport_test
