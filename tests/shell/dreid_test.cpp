#include <cmath>
#include <map>

#include "base/abbildung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "base/zielwahl.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "results/ansichtdialoge.h"
#include "shell/befehle.h"
#include "shell/dreidbefehle.h"
#include "shell/maler.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "tests/graphics/blatt.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace dreid_test {

namespace {

constexpr int id(int nr) { return nr + 100; }
// Items of the 3D dialogs: the eye's OK and Abbruch, the settings' OK and
// Abbruch, the raster's OK, the box editor's OK.
constexpr int augeok = 13, augeabbruch = 14, einstellungok = 21, einstellungabbruch = 20, rasterok = 8;
constexpr int boxok = 14;

// The shell's services as the start installs them, 3D dialogs answered
// from a script, the painter on a recording surface.
class dreidbefehletest : public tshelltest {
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
        plan.xp1 = 0.15;
        plan.xp2 = 1.2;
        plan.yp1 = 0.1;
        plan.yp2 = 0.9;
    }
    void TearDown() override {
        uebersetzer.reset();
        tshelltest::TearDown();
    }
    void antwort(int item) { dialoge.antworten.push_back(tdialogantwort().klick(id(item))); }
    // The painter's polygons in the current mode; no beep allowed.
    std::size_t malen() {
        const tzielwahl ziel(&flaeche);
        flaeche.liste.clear();
        system->piepser = 0;
        EXPECT_TRUE(bildzeichnen("x.cad", false));
        EXPECT_EQ(system->piepser, 0);
        return flaeche.alle(tprimitivart::polygon).size();
    }
    tdarstellung modus() const { return ergebnisdaten.darstellungsmodus; }
};

// 207 and 208 set the 3D views up through their dialogs; the painter draws
// them; 601 and 603 recompute and edit their picture window.
TEST_F(dreidbefehletest, stroemung) {
    rbeispielvorgabe v;
    v.feld = 1;
    v.nx = 12;
    v.ny = 8;
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
    const std::size_t netz = malen();
    auto& h = *hauptplot;

    antwort(augeok);
    antwort(einstellungok);
    befehlausfuehren(207);
    EXPECT_EQ(modus(), tdarstellung::dreieck3d);
    EXPECT_EQ(system->piepser, 0);
    ASSERT_GE(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Potentiale");
    EXPECT_EQ(h.dreideesystem, tdreideesystem::dreiecke);
    EXPECT_EQ(h.kelrect, ergebnisdaten.kel);
    // The colour range of all times, as the settings dialog shows it.
    EXPECT_NEAR(h.hminfarb, allezeiten.potentialmin, 0.51e-4);
    EXPECT_NEAR(h.hmaxfarb, allezeiten.potentialmax, 0.51e-4);
    EXPECT_GT(h.anzflaechen, ergebnisdaten.kel / 2);
    EXPECT_GT(malen(), netz);

    // A cancelled eye dialog leaves the picture; a cancelled settings
    // dialog leaves the mesh.
    const std::int32_t flaechen = h.anzflaechen;
    antwort(augeabbruch);
    befehlausfuehren(208);                     // raster dialog unanswered: cancelled
    befehlausfuehren(207);
    EXPECT_EQ(modus(), tdarstellung::dreieck3d);
    EXPECT_EQ(h.anzflaechen, flaechen);
    antwort(augeok);
    antwort(einstellungabbruch);
    befehlausfuehren(207);
    EXPECT_EQ(modus(), tdarstellung::netz);

    antwort(rasterok);
    antwort(augeok);
    antwort(einstellungok);
    befehlausfuehren(208);
    EXPECT_EQ(modus(), tdarstellung::raster3d);
    EXPECT_EQ(h.dreideesystem, tdreideesystem::rechtecke);
    EXPECT_EQ(h.kknrect, 41 * 41);
    EXPECT_GT(malen(), netz);

    // 601: the picture window from the 3D system, not the plan's.
    const double x1 = h.x1m3d, xm1 = plan.xm1;
    h.x1m3d = -1e6;
    system->piepser = 0;
    befehlausfuehren(601);
    EXPECT_EQ(h.x1m3d, x1);
    EXPECT_EQ(plan.xm1, xm1);
    EXPECT_EQ(system->piepser, 0);
    // 603: the box editor.
    antwort(boxok);
    const auto laeufe = dialoge.laeufe.size();
    befehlausfuehren(603);
    ASSERT_EQ(dialoge.laeufe.size(), laeufe + 1);
    EXPECT_EQ(dialoge.laeufe.back().titel, "3D-Bilddaten");
    EXPECT_EQ(system->piepser, 0);

    // Ctrl and the wheel zoom the 3D picture about the cursor.
    eingabe.gedrueckt = {ttaste::strg};
    const double breite = h.x2m3d - h.x1m3d, hoehe = h.y2m3d - h.y1m3d;
    const double pxm1 = plan.xm1, pxm2 = plan.xm2;
    EXPECT_TRUE(mausrad(120, 300, 400));
    EXPECT_NEAR(h.x2m3d - h.x1m3d, 0.9 * breite, 1e-12 * breite);
    EXPECT_NEAR(h.y2m3d - h.y1m3d, 0.9 * hoehe, 1e-12 * hoehe);
    EXPECT_EQ(plan.xm1, pxm1);
    EXPECT_EQ(plan.xm2, pxm2);
    eingabe.gedrueckt.clear();

    // Outside the 3D views 603 edits the plan's window, which needs the frame: here a beep.
    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    system->piepser = 0;
    befehlausfuehren(603);
    EXPECT_EQ(system->piepser, 1);
}

// The layer boundary as a 3D view (219, "&3D   "): mode 30, drawn.
TEST_F(dreidbefehletest, schichtgrenze) {
    rbeispielvorgabe v;
    v.systemart = 1;
    v.nx = 10;
    v.ny = 6;
    ASSERT_TRUE(laden(beispiel("schicht.kvr", v)));
    ansicht.schicht3d = 5;
    antwort(2);                                // "OKGwl         "
    antwort(rasterok);
    antwort(augeok);
    antwort(einstellungok);
    befehlausfuehren(219);
    EXPECT_EQ(modus(), tdarstellung::schichtgrenze3d);
    EXPECT_EQ(hauptplot->wertname, "OKGwl");
    EXPECT_EQ(hauptplot->dreideesystem, tdreideesystem::rechtecke);
    // No colour range is set: the front wall's halves under the raster's
    // 40 edges and the colour bar's 16 boxes at least.
    EXPECT_GE(malen(), 2u * 40 + 16);
    EXPECT_EQ(hauptplot->zrect[1], ergebnisdaten.okgwl[1]);
}

// The numbers written in a column: each text drawn character by character
// (consecutive characters on one line), those starting at the x where the
// most numbers start; in drawing order.
std::vector<std::string> zahlenspalte(const std::vector<rprimitiv>& liste) {
    struct rtext {
        int x = 0, y = 0;
        std::string text;
    };
    std::vector<rtext> texte;
    int letztesx = 0;
    for (const rprimitiv& p : liste) {
        if (p.art != tprimitivart::text) {
            continue;
        }
        if (texte.empty() || p.b != texte.back().y || p.a <= letztesx) {
            texte.push_back({p.a, p.b, {}});
        }
        texte.back().text += p.text;
        letztesx = p.a;
    }
    std::map<int, int> anfaenge;
    const auto zahl = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789.-+E ") == std::string::npos;
    };
    for (const rtext& t : texte) {
        anfaenge[t.x] += zahl(t.text);
    }
    int spalte = 0, meiste = 0;
    for (const auto& [x, n] : anfaenge) {
        if (n > meiste) {
            spalte = x;
            meiste = n;
        }
    }
    std::vector<std::string> z;
    for (const rtext& t : texte) {
        if (t.x == spalte && zahl(t.text)) {
            z.push_back(leerzeichenweg(t.text));
        }
    }
    return z;
}

// A layer boundary that spans 0.01 m (219, "OKGwl"), in colour and as a 3D
// view: the colour bar labels its 16 classes with as many decimals as tell
// neighbouring classes apart, never fewer than two.
TEST_F(dreidbefehletest, farbleistenstellen) {
    rbeispielvorgabe v;
    v.systemart = 1;
    v.nx = 20;
    v.ny = 6;
    v.breite = 5;
    v.hoehe = 3;
    ASSERT_TRUE(laden(beispiel("duenn.kvr", v)));
    tplandialoge plaene;
    dienste.setze(&plaene);
    plaene.messbar = false;
    for (const bool dreid : {false, true}) {
        SCOPED_TRACE(dreid);
        ansicht.schicht3d = dreid ? 5 : 6;
        ansicht.schichtfarbig = 5;
        plaene.knopf("OKGwl");
        if (dreid) {
            plaene.knopf("&OK     ");
            plaene.knopf("&OK      ");
            plaene.knopf("&OK      ");
        } else {
            plaene.knopf("&OK      ");
        }
        befehlausfuehren(219);
        ASSERT_TRUE(plaene.plaene.empty());
        ASSERT_EQ(modus(), dreid ? tdarstellung::schichtgrenze3d : tdarstellung::schichtgrenzefarbe);
        malen();
        const std::vector<std::string> marken = zahlenspalte(flaeche.liste);
        ASSERT_GE(marken.size(), 5u);
        for (std::size_t i = 0; i < marken.size(); ++i) {
            SCOPED_TRACE(marken[i]);
            const auto punkt = marken[i].find('.');
            ASSERT_NE(punkt, std::string::npos);
            EXPECT_GE(marken[i].size() - punkt - 1, 2u);
            if (i > 0) {
                EXPECT_NE(marken[i], marken[i - 1]);
            }
        }
    }
}

// Heat results: 207 and 208 name the temperatures; 501, 503 and the sheet
// format 505 work on the 3D picture.
TEST_F(dreidbefehletest, waerme) {
    rbeispielvorgabe v;
    v.kennung = "WUZONEUWIN95_03";
    v.waerme = true;
    v.nx = 10;
    v.ny = 6;
    ASSERT_TRUE(laden(beispiel("waerme.kvr", v)));
    ASSERT_FALSE(ergebnisdaten.stroemungsdaten);
    antwort(augeok);
    antwort(einstellungok);
    befehlausfuehren(207);
    EXPECT_EQ(modus(), tdarstellung::dreieck3d);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Temperaturen");
    EXPECT_GT(malen(), 50u);
    auto& h = *hauptplot;
    const double x1 = h.x1m3d, xm1 = plan.xm1;
    h.x1m3d = -1e6;
    befehlausfuehren(501);
    EXPECT_EQ(h.x1m3d, x1);
    h.x1m3d = -1e6;
    plan.xm1 = -7;
    befehlausfuehren(505);                     // unanswered: nothing
    int ok = 0;
    for (const auto& e : dialoge.laeufe.back().elemente) {
        if (e.text == "&OK") {
            ok = e.id;
        }
    }
    ASSERT_NE(ok, 0);
    dialoge.antworten.push_back(tdialogantwort().klick(ok));
    befehlausfuehren(505);
    EXPECT_EQ(h.x1m3d, x1);
    EXPECT_EQ(plan.xm1, -7);                   // the plan's window is not the 3D one
    plan.xm1 = xm1;
    antwort(boxok);
    system->piepser = 0;
    befehlausfuehren(503);
    EXPECT_EQ(dialoge.laeufe.back().titel, "3D-Bilddaten");
    EXPECT_EQ(system->piepser, 0);
}

// A new time step rebuilds the shown 3D view with its values.
TEST_F(dreidbefehletest, zeitschritt) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.feld = 2;
    v.zeitschritte = 3;
    v.nx = 8;
    v.ny = 5;
    ASSERT_TRUE(laden(beispiel("zeit.kvr", v)));
    antwort(rasterok);
    antwort(augeok);
    antwort(einstellungok);
    befehlausfuehren(208);
    ASSERT_EQ(modus(), tdarstellung::raster3d);
    auto& h = *hauptplot;
    const double vorher = h.zrect[1];
    befehlausfuehren(701);
    EXPECT_GT(ergebnisdaten.aktuellezeit, 0);
    EXPECT_EQ(modus(), tdarstellung::raster3d);
    EXPECT_TRUE(h.bildgueltig);
    EXPECT_NEAR(h.zrect[1] - vorher, beispielpotential(v, 0, 0, ergebnisdaten.aktuellezeit) - beispielpotential(v, 0, 0, 0),
                1e-9);
    EXPECT_GT(malen(), 100u);
}

}  // namespace

namespace {

// The 3D bar's messages at the view: rotation and eye distance repaint the
// picture, plus then minus gives the eye back; the angle dialog; a beep
// outside the 3D modes.
TEST_F(dreidbefehletest, drehenueberleiste) {
    geraetezustand.ansichtfenster = tfensterid{7};
    rbeispielvorgabe v;
    v.feld = 1;
    v.nx = 12;
    v.ny = 8;
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
    auto& h = *hauptplot;
    antwort(augeok);
    antwort(einstellungok);
    befehlausfuehren(207);
    ASSERT_EQ(modus(), tdarstellung::dreieck3d);
    malen();
    const double x = h.xaug, y = h.yaug, z = h.zaug;
    system->neuzeichnungen.clear();
    for (unsigned m = 0x801; m <= 0x806; m += 2) {
        SCOPED_TRACE(m);
        privatnachricht(m);
        EXPECT_TRUE(h.xaug != x || h.yaug != y || h.zaug != z);
        malen();
        privatnachricht(m + 1);
        EXPECT_NEAR(h.xaug, x, 1e-9);
        EXPECT_NEAR(h.yaug, y, 1e-9);
        EXPECT_NEAR(h.zaug, z, 1e-9);
    }
    EXPECT_EQ(system->neuzeichnungen.size(), 6u);
    const double abstand = std::hypot(h.xaug - h.x3dmitte, h.yaug - h.y3dmitte, h.zaug - h.z3dmitte);
    privatnachricht(0x807);
    EXPECT_NEAR(std::hypot(h.xaug - h.x3dmitte, h.yaug - h.y3dmitte, h.zaug - h.z3dmitte), 1.25 * abstand, 1e-9);
    privatnachricht(0x808);
    EXPECT_NEAR(std::hypot(h.xaug - h.x3dmitte, h.yaug - h.y3dmitte, h.zaug - h.z3dmitte), abstand, 1e-9);
    EXPECT_EQ(system->neuzeichnungen.size(), 8u);
    dialoge.antworten.push_back(tdialogantwort().text(id(3), "90").klick(id(4)));
    privatnachricht(0x809);
    EXPECT_EQ(h.drehwinkel, 90.0);
    EXPECT_EQ(system->piepser, 0);

    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    const double x1 = h.xaug;
    privatnachricht(0x801);
    privatnachricht(0x808);
    EXPECT_EQ(system->piepser, 2);
    EXPECT_EQ(h.xaug, x1);
}

// Every turn and eye step of the 3D bar fits the picture to its frame as
// F9 does; a window the user set (box editor "von Hand", the mouse wheel)
// stays until F9.
TEST_F(dreidbefehletest, drehenpasstbildein) {
    geraetezustand.ansichtfenster = tfensterid{7};
    rbeispielvorgabe v;
    v.feld = 1;
    v.nx = 12;
    v.ny = 8;
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
    auto& h = *hauptplot;
    antwort(augeok);
    antwort(einstellungok);
    befehlausfuehren(207);
    ASSERT_EQ(modus(), tdarstellung::dreieck3d);
    const auto fenster = [&h] { return std::vector<double>{h.x1m3d, h.x2m3d, h.y1m3d, h.y2m3d}; };
    // X+ twice, Y-, Z+, closer, further.
    for (const unsigned m : {0x801u, 0x801u, 0x804u, 0x805u, 0x808u, 0x807u}) {
        SCOPED_TRACE(m);
        const std::vector<double> vorher = fenster();
        privatnachricht(m);
        const std::vector<double> gedreht = fenster();
        EXPECT_NE(gedreht, vorher);
        befehlausfuehren(601);
        EXPECT_EQ(fenster(), gedreht);
    }
    // The box editor with a wider x range: kept through a turn, fitted
    // again after F9.
    dialoge.antworten.push_back(tdialogantwort().text(id(3), zahltext(h.xmin3d - 100, 10, 3)).klick(id(boxok)));
    befehlausfuehren(603);
    const std::vector<double> vonhand = fenster();
    privatnachricht(0x801);
    EXPECT_EQ(fenster(), vonhand);
    befehlausfuehren(601);
    privatnachricht(0x802);
    std::vector<double> gedreht = fenster();
    befehlausfuehren(601);
    EXPECT_EQ(fenster(), gedreht);
    // Zoomed with Ctrl and the wheel: kept through a turn.
    eingabe.gedrueckt = {ttaste::strg};
    EXPECT_TRUE(mausrad(120, 300, 400));
    eingabe.gedrueckt.clear();
    const std::vector<double> gezoomt = fenster();
    privatnachricht(0x803);
    EXPECT_EQ(fenster(), gezoomt);
    EXPECT_EQ(system->piepser, 0);
}

}  // namespace

}  // namespace dreid_test
