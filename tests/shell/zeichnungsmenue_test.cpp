#include "shell/zeichnungsblatt.h"

#include "base/abbildung.h"
#include "base/programm.h"
#include "base/zielwahl.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "shell/befehle.h"
#include "shell/start.h"
#include "tests/shell/shell_hilfe.h"

namespace zeichnungsmenue_test {

namespace {

// The 3D dialogs: the eye's OK, the settings' OK.
constexpr int augeok = 113, einstellungok = 121;

// The shell's services as the start installs them, the 3D dialogs answered
// from a script, the painter on a recording surface.
class zeichnungsmenuetest : public tshelltest {
protected:
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    taufzeichnung flaeche;
    theadlessschriften schriften;
    tgrafikaufnahme grafik;

    void SetUp() override {
        tshelltest::SetUp();
        tbasisumgebung* const box = basisumgebung;
        diensteanschliessen(*fensterumgebung);
        dienste.setze(box).setze(&dialoge).setze(&eingabe);
        dialoge.messbar = false;
        plotzustandzuruecksetzen();
        textzustandzuruecksetzen();
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        dienste.setze(&schriften).setze(&grafik);
        programminfo.programmordner = laufzeitordner();
        geraetezustand.clientbereich = {0, 0, 700, 1000};
        abbildung.einheitenjepixel = abbildung.einheitenjepixelzoom = 12768.0 / 700;
    }
    // What the view's paint handler does: the menu first, then the picture.
    void malen() {
        menuefuermalen();
        const tzielwahl ziel(&flaeche);
        flaeche.liste.clear();
        EXPECT_TRUE(bildzeichnen("x.cad", false));
    }
    bool grau(int n) { return oberflaeche.leisten.back().grau[n]; }
};

// "Drawlet-&CAD zuerst zeichnen" is greyed while a 3D view is shown, which
// hides the plan's drawing, and comes back with the next plan picture; the
// command shows the drawing's note in either state.
TEST_F(zeichnungsmenuetest, zuerstzeichnenjeansicht) {
    const struct {
        bool waerme;
        int eintrag;
    } faelle[] = {{false, 505}, {true, 405}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        rbeispielvorgabe v;
        if (f.waerme) {
            v.kennung = "WUZONEUWIN95_03";
            v.systemart = 4;
            v.zeitschritte = 2;
            v.waerme = true;
        }
        ASSERT_TRUE(laden(beispiel(f.waerme ? "w.kvr" : "s.kvr", v)));
        tdrwlet& haupt = *blattobjekte.hauptzeichnung->drwlet();
        befehlausfuehren(203);
        haupt.show(0);
        malen();
        EXPECT_FALSE(grau(f.eintrag));
        EXPECT_TRUE(haupt.aktiv());
        // The note leaves the picture as it was.
        malen();
        const auto bild = flaeche.liste;
        befehlausfuehren(f.eintrag);
        malen();
        EXPECT_EQ(flaeche.liste.size(), bild.size());
        EXPECT_TRUE(flaeche.liste == bild);

        dialoge.antworten.push_back(tdialogantwort().klick(augeok));
        dialoge.antworten.push_back(tdialogantwort().klick(einstellungok));
        befehlausfuehren(207);
        ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::dreieck3d);
        malen();
        EXPECT_TRUE(grau(f.eintrag));
        EXPECT_FALSE(haupt.aktiv());
        system->meldungen.clear();
        system->piepser = 0;
        befehlausfuehren(f.eintrag);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_EQ(system->meldungen.size(), 1u);

        befehlausfuehren(203);                 // the outline
        ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::umriss);
        malen();
        EXPECT_FALSE(grau(f.eintrag));
    }
}

}  // namespace

}  // namespace zeichnungsmenue_test
