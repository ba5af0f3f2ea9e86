/*
 * Runs menu commands, a key press and a mouse message against the main drawing of a freshly loaded
 * example and checks the drawing's state and the headless menu bar. Each test loads its example
 * before it takes hold of the drawing, then sends its input through the shell's own entry points.
 * Check marks and greying are read from the newest bar in oberflaeche.leisten, beeps from the
 * counter in system.
 */
#include <gtest/gtest.h>

#include "shell/befehle.h"
#include "shell/routing.h"
#include "shell/zeichnungsblatt.h"
#include "tests/dienste.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/shell/shell_hilfe.h"

namespace zeichnungswerkzeug_test {

// The drawing toggle of the view menu and the keys and right button the
// view hands to the active drawing.

namespace {

using zeichnungswerkzeugtest = tmalertest;

rbeispielvorgabe waerme() {
    rbeispielvorgabe w;
    w.kennung = "WUZONEUWIN95_03";
    w.systemart = 4;
    w.zeitschritte = 2;
    w.waerme = true;
    return w;
}

// Reads the check mark from the last bar. A missing bar and a missing entry for n both give false,
// so a false result alone doesn't prove that the item exists.
bool haken(const theadlessoberflaeche& o, int n) {
    if (o.leisten.empty()) {
        return false;
    }
    const auto& h = o.leisten.back().haken;
    const auto i = h.find(n);
    return i != h.end() && i->second;
}

// Flow data has the toggle as 506, heat data as 406. Running the same command twice must take the
// drawing from inactive to active and back, with the check mark following each time and no beep.
TEST_F(zeichnungswerkzeugtest, zeichnungumschalten) {
    const struct {
        bool waermedaten;
        int n;
    } faelle[] = {{false, 506}, {true, 406}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        ASSERT_TRUE(laden(beispiel(f.waermedaten ? "w.kvr" : "s.kvr", f.waermedaten ? waerme() : rbeispielvorgabe{})));
        auto& z = *blattobjekte.hauptzeichnung->drwlet();
        ASSERT_FALSE(z.aktiv());
        system->piepser = 0;
        befehlausfuehren(f.n);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_TRUE(z.aktiv());
        EXPECT_EQ(aktuellezeichnung, &z);
        EXPECT_TRUE(haken(oberflaeche, f.n));
        befehlausfuehren(f.n);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_FALSE(z.aktiv());
        EXPECT_FALSE(haken(oberflaeche, f.n));
    }
}

// The tool window's close box (the window ends as the system ends it): the
// drawing goes inactive and the menu item loses its check mark.
TEST_F(zeichnungswerkzeugtest, schliessfeldnimmtdenhaken) {
    tdienste eigene;
    eigene.setze(zeichnungsumgebung, &shellzeichnungsumgebung);   // as the program's start wires it
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    auto& z = *blattobjekte.hauptzeichnung->drwlet();
    befehlausfuehren(506);
    ASSERT_TRUE(z.aktiv());
    ASSERT_TRUE(haken(oberflaeche, 506));
    const auto leiste = oberflaeche.ikonenleisten.find(static_cast<std::uintptr_t>(z.werkzeugfenster().fenster));
    ASSERT_NE(leiste, oberflaeche.ikonenleisten.end());
    ASSERT_NE(leiste->second.empfaenger, nullptr);
    leiste->second.empfaenger->fensterzerstoert();
    EXPECT_FALSE(z.aktiv());
    EXPECT_FALSE(haken(oberflaeche, 506));
    // The item opens it again.
    befehlausfuehren(506);
    EXPECT_TRUE(z.aktiv());
    EXPECT_TRUE(haken(oberflaeche, 506));
}

TEST_F(zeichnungswerkzeugtest, ohnezeichnungpiepstundgraut) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    for (const tdarstellung m : {tdarstellung::dreieck3d, tdarstellung::raster3d}) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(m)));
        // The mode is set without a view command, so the greying checked below comes from running
        // 506 itself.
        ergebnisdaten.darstellungsmodus = m;
        system->piepser = 0;
        befehlausfuehren(506);
        EXPECT_EQ(system->piepser, 1);
        EXPECT_FALSE(blattobjekte.hauptzeichnung->aktiv());
        const auto& grau = oberflaeche.leisten.back().grau;
        // at() throws for a missing key, so the entry's presence is asserted first.
        ASSERT_TRUE(grau.count(506));
        EXPECT_TRUE(grau.at(506));
    }
}

TEST_F(zeichnungswerkzeugtest, tastenundrechtetastereichendiezeichnung) {
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    befehlausfuehren(506);
    auto& z = *blattobjekte.hauptzeichnung->drwlet();
    ASSERT_TRUE(z.aktiv());
    tlinie_drwlet l;
    l.x2 = l.y2 = 1;
    const int a = tzeichnungsprobe::objekte(z).addline(l);
    const int b = tzeichnungsprobe::objekte(z).addline(l);
    // The two lines are identical; janein alone decides that the delete key (0x2E) takes a and
    // leaves b.
    tzeichnungsprobe::objekte(z).get(a).janein = 1;
    z.setzeartcad(DWLbewegen_);
    tastegedrueckt(0x2E, false);
    EXPECT_TRUE(z.objekte().get(a).geloescht);
    EXPECT_FALSE(z.objekte().get(b).geloescht);
    tzeichnungsprobe::objekte(z).get(b).janein = 1;
    // b is still selected here, so the check below shows that the right button dropped the
    // selection.
    mausnachricht(tmausart::rechtsauf, 10, 20);
    EXPECT_FALSE(z.etwasselektiert());
}

}  // namespace

}  // namespace zeichnungswerkzeug_test
