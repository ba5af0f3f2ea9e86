#include "shell/ikonen.h"

#include <set>
#include <string>
#include <vector>

#include "base/dialogs/ikonenbilder.h"
#include "platform/headless/dialoge.h"
#include "shell/befehle.h"
#include "shell/routing.h"
#include "tests/shell/shell_hilfe.h"

namespace ikonen_test {

namespace {

constexpr std::uint32_t cmd = 0x0111, taste = 0x0100;

// The frame's two bars, filled as at start-up.
class ikonentest : public tshelltest {
protected:
    theadlessdialoge dialoge;

    void SetUp() override {
        tshelltest::SetUp();
        dienste.setze(&dialoge);
        dialoge.messbar = false;
        geraetezustand.ansichtfenster = tfensterid{7};
        fensterteile.ikonenleiste = std::make_unique<tsmarty>("QOR-KRUV", tfensterid{1}, 3);
        fensterteile.ikonenleiste3d = std::make_unique<tsmart2>("3D", tfensterid{1}, 2);
        ikonenbelegen();
        ikonen3dbelegen();
    }
    tsmarty& leiste() { return *fensterteile.ikonenleiste; }
    tsmart2& leiste3d() { return *fensterteile.ikonenleiste3d; }
    bool dreidsichtbar() {
        const auto f = leiste3d().hhwndback;
        return f != tfensterid{} && oberflaeche.lebend.count(static_cast<std::uintptr_t>(f)) != 0;
    }
    void schalter3d(bool an) {
        dialoge.antworten.push_back(tdialogantwort().kreuz(101, an).klick(102));
    }
};

// Every button of the main bar sends its message to the view; with heat
// data the menu's own print numbers and the numbers above 300 lowered by 100.
TEST_F(ikonentest, hauptleistejedaten) {
    const struct {
        rknopfnachricht stroemung, waerme;
        const char* tooltip;
    } knoepfe[] = {
        {{cmd, 101}, {cmd, 101}, "Datei laden"},
        {{cmd, 102}, {cmd, 102}, "Datei speichern"},
        {{cmd, 103}, {cmd, 103}, "Datei speichern unter"},
        {{cmd, 111}, {cmd, 109}, "Drucken"},
        {{cmd, 110}, {cmd, 108}, "Drucker einstellen"},
        {{cmd, 506}, {cmd, 406}, "Drawlet-CAD"},
        {{cmd, 507}, {cmd, 407}, "CAD für Kopfdaten"},
        {{taste, 27}, {taste, 27}, "\"entzoomen\""},
        {{cmd, 9997}, {cmd, 9897}, "Zoom (-)"},
        {{cmd, 9998}, {cmd, 9898}, "Zoom (+)"},
        {{cmd, 9999}, {cmd, 9899}, "Bereich kopieren / drucken"},
        {{cmd, 202}, {cmd, 202}, "Netz"},
        {{cmd, 203}, {cmd, 203}, "Umriss"},
        {{0x80F, 0}, {0x80F, 0}, "Farbe ein/aus"},
        {{cmd, 205}, {cmd, 205}, "Isolinien"},
        {{cmd, 206}, {cmd, 206}, "Isolinien farbig"},
        {{cmd, 207}, {cmd, 207}, "Isolinien 3D"},
        {{0x80E, 0}, {0x80E, 0}, "Ganglinienpunkte"},
        {{0x80D, 0}, {0x80D, 0}, "Ganglinien darstellen"},
        {{0x810, 0}, {0x810, 0}, "Schnitt definieren"},
        {{0x811, 0}, {0x811, 0}, "Schnitt darstellen"},
        {{0x812, 0}, {0x812, 0}, "\"Daumenkino\""},
        {{0x80A, 0}, {0x80A, 0}, "Zeit wählen"},
        {{0x80B, 0}, {0x80B, 0}, "Vorheriger Zeitschritt"},
        {{0x80C, 0}, {0x80C, 0}, "Nächster Zeitschritt"},
        {{cmd, 805}, {cmd, 705}, "Hilfe"},
    };
    ASSERT_EQ(leiste().anzikons, 26);
    rbeispielvorgabe v;
    v.systemart = 5;
    v.zeitschritte = 2;
    ASSERT_TRUE(laden(beispiel("fluss.kvr", v)));
    for (int i = 1; i <= 26; ++i) {
        SCOPED_TRACE(i);
        const auto& k = knoepfe[i - 1];
        EXPECT_EQ(leiste().knopfnachricht(i), k.stroemung);
        EXPECT_EQ(leiste().tooltip(i), k.tooltip);
        EXPECT_NE(leiste().knoepfe[static_cast<std::size_t>(i)].iconbt, 0u);
    }
    rbeispielvorgabe w;
    w.kennung = "WUZONEUWIN95_03";
    w.waerme = true;
    ASSERT_TRUE(laden(beispiel("waerme.kvr", w)));
    ASSERT_FALSE(ergebnisdaten.stroemungsdaten);
    for (int i = 1; i <= 26; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(leiste().knopfnachricht(i), knoepfe[i - 1].waerme);
    }
    // Back to flow data: the print buttons follow the menu again.
    ASSERT_TRUE(laden(beispiel("fluss2.kvr", v)));
    EXPECT_EQ(leiste().knopfnachricht(4), (rknopfnachricht{cmd, 111}));
    EXPECT_EQ(leiste().knopfnachricht(5), (rknopfnachricht{cmd, 110}));
}

// Every button of both bars has a picture that is drawn and like no other
// button's (the built-in ones' disabled pictures among them), and a button
// that sends a command finds it in each state of data.
TEST(leistenbilder, jederknopfeigenesbildundeinenbefehl) {
    std::vector<std::string> namen;
    for (const rikonenart& a : eingebauteikonen()) {
        namen.emplace_back(a.bild);
        if (a.bilddis != nullptr) {
            namen.emplace_back(a.bilddis);
        }
    }
    const std::size_t eingebaut = namen.size();
    for (const auto leiste : {hauptleistenknoepfe(), dreidleistenknoepfe()}) {
        for (const rleistenknopf& k : leiste) {
            const rikonenart* art = eingebauteikone(k.eingebaut);
            SCOPED_TRACE(art != nullptr ? art->text : k.text != nullptr ? k.text : "?");
            if (art == nullptr) {
                ASSERT_NE(k.bild, nullptr);
                ASSERT_NE(k.text, nullptr);
                namen.emplace_back(k.bild);
            }
            if (k.aktion != taktion::keine) {
                EXPECT_EQ(k.nachricht, knopfbefehl);
                for (const auto stand : {tbefehlsstand::stroemung, tbefehlsstand::waerme}) {
                    EXPECT_NE(befehlsnummer(stand, k.aktion), 0);
                }
            }
        }
    }
    EXPECT_GT(namen.size(), eingebaut);
    std::set<std::vector<std::uint32_t>> bilder;
    for (const auto& n : namen) {
        SCOPED_TRACE(n);
        std::vector<std::uint32_t> p;
        ASSERT_TRUE(ikonenpixel(n, p));
        EXPECT_TRUE(bilder.insert(p).second) << "the same picture as another button's";
    }
}

TEST_F(ikonentest, dreidleiste) {
    const struct {
        std::uint32_t msg;
        const char* tooltip;
    } knoepfe[] = {
        {0x809, "Rotationswinkel"},  {0x801, "Rotation um x(+)"}, {0x802, "Rotation um x(-)"},
        {0x803, "Rotation um y(+)"}, {0x804, "Rotation um y(-)"}, {0x805, "Rotation um z(+)"},
        {0x806, "Rotation um z(-)"}, {0x807, "entfernen"},        {0x808, "annähern"},
    };
    ASSERT_EQ(leiste3d().anzikons, 9);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(leiste3d().knopfnachricht(i), (rknopfnachricht{knoepfe[i - 1].msg, 0, 0}));
        EXPECT_EQ(leiste3d().tooltip(i), knoepfe[i - 1].tooltip);
    }
}

// The time buttons with stationary flow data: three beep, the step
// buttons change nothing.
TEST_F(ikonentest, zeitknoepfestationaer) {
    rbeispielvorgabe v;
    v.systemart = 1;
    ASSERT_TRUE(laden(beispiel("stationaer.kvr", v)));
    const double zeit = ergebnisdaten.aktuellezeit;
    for (int knopf : {23, 19, 18, 24, 25}) {
        privatnachricht(leiste().knopfnachricht(knopf).msg);
    }
    EXPECT_EQ(system->piepser, 3);
    EXPECT_TRUE(gesendet.empty());
    EXPECT_EQ(ergebnisdaten.aktuellezeit, zeit);
    EXPECT_TRUE(boxen.gezeigt.empty());
}

// "Symbolleiste 3D" through 509: the bar appears with a 3D mode, is made
// once, hides on leaving it; switched off outside a 3D mode the setting is
// only stored until the next paint.
TEST_F(ikonentest, symbolleiste3d) {
    rbeispielvorgabe v;
    ASSERT_TRUE(laden(beispiel("fluss.kvr", v)));
    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    leiste3dbeimalen();
    EXPECT_FALSE(programmzustand.leiste3derzeugt);
    EXPECT_FALSE(dreidsichtbar());

    ergebnisdaten.darstellungsmodus = tdarstellung::dreieck3d;
    leiste3dbeimalen();
    EXPECT_TRUE(programmzustand.leiste3derzeugt);
    EXPECT_TRUE(dreidsichtbar());
    const std::size_t gemacht = oberflaeche.ikonenleisten.size();

    // Off in mode 10: hidden at once.
    schalter3d(false);
    befehlausfuehren(509);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Symbolleiste 3D");
    EXPECT_EQ(dialoge.laeufe[0].element(101)->text, " Smartikon-Fenster bei 3D-Graphiken");
    EXPECT_EQ(programmzustand.leiste3dzeigen, 6);
    EXPECT_FALSE(dreidsichtbar());
    leiste3dbeimalen();
    EXPECT_FALSE(dreidsichtbar());

    // Abbruch changes nothing.
    dialoge.antworten.push_back(tdialogantwort().kreuz(101, true).klick(103));
    befehlausfuehren(509);
    EXPECT_EQ(programmzustand.leiste3dzeigen, 6);
    EXPECT_FALSE(dreidsichtbar());

    // On again: shown; the buttons were made once.
    schalter3d(true);
    befehlausfuehren(509);
    EXPECT_EQ(programmzustand.leiste3dzeigen, 5);
    EXPECT_TRUE(dreidsichtbar());
    EXPECT_TRUE(programmzustand.leiste3derzeugt);
    EXPECT_GE(oberflaeche.ikonenleisten.size(), gemacht);

    // Off outside a 3D mode: stored; the next paint hides the bar.
    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    schalter3d(false);
    befehlausfuehren(509);
    EXPECT_EQ(programmzustand.leiste3dzeigen, 6);
    EXPECT_TRUE(dreidsichtbar());
    leiste3dbeimalen();
    EXPECT_FALSE(dreidsichtbar());
    EXPECT_EQ(system->piepser, 0);
}

}  // namespace

}  // namespace ikonen_test
