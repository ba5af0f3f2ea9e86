#include <algorithm>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "tests/shell/shell_hilfe.h"

namespace bilder_test {

// The pictures of the evaluation menu as a user reaches them: a file
// loaded through "&Laden", then the commands, their dialogs answered.

namespace {

constexpr int id(int nr) { return nr + 100; }

class bildertest : public tmalertest {
protected:
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    tshellergebnisumgebung ergebnis;

    void SetUp() override {
        tmalertest::SetUp();
        ansichtzuruecksetzen();
        dienste.setze(&dialoge).setze(&eingabe).setze(&ergebnis);
        dialoge.messbar = false;
        objekteanlegen();
        dateilisteneun();
        auto& g = geraetezustand;
        g.ansichtfenster = tfensterid{7};
        g.clientrechteck = {0, 0, 700, 1000};  // as measured for the view of the painter's tests
        g.bildschirmhoehe = 1000;
    }
    // The item of a dialog run with this text (blanks around it aside); 0
    // when there is none.
    static int element(const rdialoglauf& lauf, std::string_view text) {
        for (const auto& e : lauf.elemente) {
            const auto a = e.text.find_first_not_of(' '), z = e.text.find_last_not_of(' ');
            if (a != std::string::npos && std::string_view(e.text).substr(a, z - a + 1) == text) {
                return e.id;
            }
        }
        return 0;
    }
    static std::string feld(const rdialoglauf& lauf, int nr) {
        for (const auto& e : lauf.elemente) {
            if (e.id == id(nr)) {
                return e.text;
            }
        }
        return "?";
    }
    // The extremes of the potentials now loaded.
    static std::pair<double, double> potentialextreme() {
        const auto& d = ergebnisdaten;
        const auto a = d.potential.begin() + 1, e = d.potential.begin() + d.kkn + 1;
        return {*std::min_element(a, e), *std::max_element(a, e)};
    }
};

// Isoline-kind dialog items: 1..3 Potentiale, Geschwindigkeiten, Gradienten,
// 4 OK, 5 Abbruch. Isoline dialog (Min/Max, dashes and soil colours on):
// 2 min, 4 max, 5 Min/Max, 7 spacing, 15 OK. Colour-fill dialog with a
// colour-bar text and no seepage box: 2 min, 4 max, 20 OK.
constexpr int artok = 4, isook = 15, farbeok = 20;

// A well file, flow kinds 0 and 4: 205 offers the kind; velocities show
// their own range in the isoline and the colour dialog, and the bar names
// the velocity unit.
TEST_F(bildertest, brunnengeschwindigkeiten) {
    for (std::int32_t art : {0, 4}) {
        SCOPED_TRACE(art);
        rbeispielvorgabe v;
        v.systemart = art;
        v.feld = 1;
        v.nx = 12;
        v.ny = 8;
        v.zeitschritte = art == 4 ? 3 : 0;
        ASSERT_TRUE(laden(beispiel("brunnen" + std::to_string(art) + ".kvr", v)));
        dialoge.laeufe.clear();
        const auto& a = allezeiten;
        ASSERT_LT(a.geschwindigkeitmin, a.geschwindigkeitmax);
        // Abbruch in the kind dialog changes nothing.
        dialoge.antworten.push_back(tdialogantwort().kreuz(id(3), true).klick(id(5)));
        befehl_stroemung(205);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(ergebnisdaten.isoliniengroesse, 1);
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().kreuz(id(2), true).klick(id(artok)));
        dialoge.antworten.push_back(tdialogantwort().klick(id(isook)));
        befehl_stroemung(205);
        ASSERT_EQ(dialoge.laeufe.size(), 2u);
        EXPECT_EQ(dialoge.laeufe[0].titel, "Art der Isolinien");
        const auto& iso = dialoge.laeufe[1];
        EXPECT_EQ(iso.titel, "Isolinien:  Geschwindigkeiten");
        EXPECT_EQ(element(iso, "&OK"), id(isook));
        const auto& b = programmzustand.geschwindigkeitsbereich;
        EXPECT_EQ(b.max, a.geschwindigkeitmax);
        EXPECT_EQ(feld(iso, 4), tkrig::isowerttext(a.geschwindigkeitmax));
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::isolinien);
        EXPECT_EQ(hauptplot->hminfarb, a.geschwindigkeitmin);
        EXPECT_EQ(hauptplot->hmaxfarb, a.geschwindigkeitmax);

        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(id(artok)));
        dialoge.antworten.push_back(tdialogantwort().klick(id(farbeok)));
        befehl_stroemung(206);
        ASSERT_EQ(dialoge.laeufe.size(), 2u);
        const auto& farbe = dialoge.laeufe[1];
        EXPECT_EQ(farbe.titel, "Geschwindigkeiten in Farbe");
        EXPECT_EQ(element(farbe, "&OK"), id(farbeok));
        EXPECT_EQ(feld(farbe, 2), tiso::bereichtext(a.geschwindigkeitmin));
        EXPECT_EQ(feld(farbe, 4), tiso::bereichtext(a.geschwindigkeitmax));
        // Read back on OK: the small velocities keep their value.
        EXPECT_NEAR(hauptplot->hmaxfarb, a.geschwindigkeitmax, 1e-6 * a.geschwindigkeitmax);
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::farbe);
        EXPECT_EQ(hauptplot->farbbalken_text_1, "Geschwindigkeiten");
        EXPECT_EQ(hauptplot->farbbalken_text_2, geschwindigkeitseinheitstr(true));
        EXPECT_NE(hauptplot->farbbalken_text_2, "[-]");
        EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    }
}

// A stationary file: potentials in colour offer the potential range and
// OK is taken; the isolines offer that range and draw.
TEST_F(bildertest, stationaerpotentiale) {
    rbeispielvorgabe v;
    v.systemart = 1;
    v.feld = 1;
    ASSERT_TRUE(laden(beispiel("stationaer.kvr", v)));
    const auto [mn, mx] = potentialextreme();
    ASSERT_LT(mn, mx);
    dialoge.antworten.push_back(tdialogantwort().klick(id(artok)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(farbeok)));
    befehl_stroemung(206);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[1].titel, "Potentiale in Farbe");
    EXPECT_EQ(feld(dialoge.laeufe[1], 2), tiso::bereichtext(mn));
    EXPECT_EQ(feld(dialoge.laeufe[1], 4), tiso::bereichtext(mx));
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::farbe);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();

    dialoge.antworten.push_back(tdialogantwort().klick(id(artok)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(isook)));
    befehl_stroemung(205);
    ASSERT_EQ(dialoge.laeufe.size(), 4u);
    EXPECT_EQ(programmzustand.potentialbereich.max, mx);
    EXPECT_EQ(feld(dialoge.laeufe[3], 4), tkrig::isowerttext(mx));
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::isolinien);
    hauptplot->kettenaufzeichnen = true;
    zeichnen(tdarstellung::isolinien);
    EXPECT_GE(hauptplot->ketten.size(), 3u);
}

// The soil colours of the mesh belong to the soil legend: a colour fill
// before leaves them alone; with automatic colours they are a rainbow over
// the soil count rounded up to a multiple of 4.
TEST_F(bildertest, bodenfarbengehoerenderbodenlegende) {
    rbeispielvorgabe v;
    v.systemart = 1;
    v.feld = 1;
    ASSERT_TRUE(laden(beispiel("stationaer.kvr", v)));
    const auto& d = ergebnisdaten;
    std::int32_t hoechster = 0;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        hoechster = std::max(hoechster, d.elementboden[static_cast<std::size_t>(e)]);
    }
    ASSERT_GE(hoechster, 2);
    auto& legende = bloecke().bodenlegende;
    bloecke().duvtlegende.boollegende = 6;  // its box and label boxes would be counted with the fills
    plan.netzfarbig = 5;
    auto fuellungen = [&](tdarstellung modus) {
        std::vector<rcolor_ext> f;
        for (const auto& p : zeichnen(modus)) {
            if (p.art == tprimitivart::polygon) {
                f.push_back(p.farbe);
            }
        }
        return f;
    };
    std::array<rcolor_ext, 100> regenbogen{};
    regenbogenfarben(std::span<rcolor_ext>(regenbogen), false, (hoechster + 3) / 4 * 4);
    const struct {
        std::int32_t automatisch;
        const rcolor_ext* farben;              // soil i at [i - 1]
    } faelle[] = {{6, legende.bodenfarben.data()}, {5, regenbogen.data()}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.automatisch);
        legende.bodenfarbenautomatisch = fall.automatisch;
        (void)fuellungen(tdarstellung::farbe);  // the colour fill's gradient goes into the colour table
        const auto f = fuellungen(tdarstellung::netz);
        // The mesh, then the soil legend: its background and one swatch per
        // soil, in the same colours; the general legend's background last.
        ASSERT_EQ(f.size(), static_cast<std::size_t>(d.kel + 1 + hoechster + 1));
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            const auto boden = d.elementboden[static_cast<std::size_t>(e)];
            EXPECT_EQ(f[static_cast<std::size_t>(e - 1)], fall.farben[boden - 1]) << e;
        }
        for (std::int32_t b = 1; b <= hoechster; ++b) {
            EXPECT_EQ(f[static_cast<std::size_t>(d.kel + b)], fall.farben[b - 1]) << b;
        }
    }
    legende.bodenfarbenautomatisch = 6;
}

// After a coloured difference picture the potentials in colour offer the
// potential range again, not the difference range.
TEST_F(bildertest, potentialenachdifferenzen) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.feld = 2;
    v.zeitschritte = 3;
    ASSERT_TRUE(laden(beispiel("zeit.kvr", v)));
    // Difference dialog: 2 "&farbig", 3 OK.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(2), true).klick(id(3)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(farbeok)));
    befehl_stroemung(417);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::differenzfarbe);
    EXPECT_NEAR(hauptplot->hmaxfarb, allezeiten.differenzmax, 1e-4);
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(id(artok)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(farbeok)));
    befehl_stroemung(206);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(feld(dialoge.laeufe[1], 2), tiso::bereichtext(allezeiten.potentialmin));
    EXPECT_EQ(feld(dialoge.laeufe[1], 4), tiso::bereichtext(allezeiten.potentialmax));
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::farbe);
}

// 707 with "Werte für &Isolinien verwenden": the isoline ranges and the
// colour range go back to the maxima of all times. The dialog is built on
// the second builder: the isoline dialog's items stay readable.
TEST_F(bildertest, maximalwertefuerisolinien) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.feld = 2;
    v.zeitschritte = 3;
    ASSERT_TRUE(laden(beispiel("zeit.kvr", v)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(artok)));
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "0").text(id(4), "5").text(id(7), "1").klick(id(isook)));
    befehl_stroemung(205);
    ASSERT_EQ(programmzustand.potentialbereich.max, 5);
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(2), true).klick(id(3)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(farbeok)));
    befehl_stroemung(417);
    ASSERT_NEAR(hauptplot->hmaxfarb, allezeiten.differenzmax, 1e-4);
    const std::string isofeld = hauptdialog.gettxt(2);
    // Closed once to see the items, then OK with the isoline box ticked.
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    befehl_stroemung(707);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    const auto lauf = dialoge.laeufe[0];
    EXPECT_EQ(lauf.titel, "Maximalwerte aller Zeiten");
    const int iso = element(lauf, "Werte für &Isolinien verwenden");
    const int ok = element(lauf, "&OK");
    ASSERT_NE(iso, 0);
    ASSERT_NE(ok, 0);
    EXPECT_EQ(programmzustand.potentialbereich.max, 5);
    dialoge.antworten.push_back(tdialogantwort().kreuz(iso, true).klick(ok));
    befehl_stroemung(707);
    const auto& a = allezeiten;
    EXPECT_EQ(programmzustand.potentialbereich.max, a.potentialmax);
    EXPECT_GT(programmzustand.potentialbereich.abstd, 0);
    EXPECT_EQ(programmzustand.geschwindigkeitsbereich.max, a.geschwindigkeitmax);
    EXPECT_EQ(hauptplot->hminfarb, a.potentialmin);
    EXPECT_EQ(hauptplot->hmaxfarb, a.potentialmax);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
    EXPECT_EQ(hauptdialog.gettxt(2), isofeld);
}

// The wheel: in mode 6 it belongs to the magnifier; otherwise the plain
// wheel scrolls the zoomed sheet one line. Esc and F2 set the scroll bars
// again.
TEST_F(bildertest, radundrollbalken) {
    ASSERT_TRUE(laden(beispiel("b.kvr", {})));
    // Zoom dialog: 9 is the preset 2.5.
    dialoge.antworten.push_back(tdialogantwort().klick(id(9)));
    befehl_stroemung(501);
    ASSERT_EQ(ansicht.bildzoom, 2.5);
    const auto vorher = geraetezustand.rollversatz;
    // Mode 6: the magnifier takes the wheel (its own test has the details).
    EXPECT_TRUE(mausrad(-120, 10, 10, false));
    geraetezustand.rollversatz = vorher;
    programmzustand.mausradmodus = 5;          // the registry store's value
    system->rollbalken.clear();
    EXPECT_TRUE(mausrad(120, 10, 10, false));
    EXPECT_NE(geraetezustand.rollversatz, vorher);
    EXPECT_EQ(system->rollbalken.size(), 1u);
    const auto oben = geraetezustand.rollversatz;
    EXPECT_TRUE(mausrad(-120, 10, 10, false));
    EXPECT_EQ(geraetezustand.rollversatz, vorher);
    EXPECT_TRUE(mausrad(120, 10, 10, false));
    EXPECT_EQ(geraetezustand.rollversatz, oben);
    // F2 keeps the zoom and the place; Esc goes back to the whole sheet.
    system->rollbalken.clear();
    tastegedrueckt(taste::f2, false);
    ASSERT_EQ(system->rollbalken.size(), 1u);
    EXPECT_EQ(system->rollbalken[0].vpos, geraetezustand.rollposition.vertikal);
    EXPECT_EQ(geraetezustand.rollversatz, oben);
    tastegedrueckt(taste::escape, false);
    ASSERT_EQ(system->rollbalken.size(), 2u);
    EXPECT_EQ(geraetezustand.rollversatz, (rpaar{0, 0}));
    EXPECT_EQ(ansicht.bildzoom, 1.0);
    EXPECT_EQ(system->rollbalken[1].vpos, geraetezustand.rollposition.vertikal);
}

// "&Laden" builds the menu bar once, with the file at the top of the
// recent-file list.
TEST_F(bildertest, einmenueproladen) {
    const std::string a = beispiel("a.kvr", {}), b = beispiel("b.kvr", {});
    ASSERT_TRUE(laden(a));
    const auto vorher = oberflaeche.leisten.size();
    standarddialoge.dateiantworten.push_back({true, b + std::string(1, '\0'), 1});
    befehl_stroemung(101);
    ASSERT_EQ(projekt.ergebnisdateiname, b);
    EXPECT_EQ(oberflaeche.leisten.size(), vorher + 1);
    EXPECT_EQ(dateiliste.eintraege[0], b);
    const auto datei = menue()[0].eintraege;
    EXPECT_TRUE(std::any_of(datei.begin(), datei.end(),
                            [](const auto& e) { return e.text.find("b.kvr") != std::string::npos; }));
}

// Concentrations: 209 counts the negative node values and sets them to 0
// when the user agrees.
TEST_F(bildertest, negativekonzentrationen) {
    rbeispielvorgabe v;
    v.kennung = "WUZONEUWIN95_03";
    v.systemart = 4;
    v.zeitschritte = 2;
    ASSERT_TRUE(laden(beispiel("k.kvr", v)));
    ASSERT_FALSE(ergebnisdaten.stroemungsdaten);
    auto& d = ergebnisdaten;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        d.potential[static_cast<std::size_t>(k)] = std::max(d.potential[static_cast<std::size_t>(k)], 0.5);
    }
    befehl_waerme(209);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Info|An keinem Knoten negative Konzentrationen vorhanden !||OK      |");
    d.potential[2] = -1;
    d.potential[5] = -0.25;
    d.darstellungsmodus = tdarstellung::farbe;
    boxen = {};
    boxen.antworten = {2};
    befehl_waerme(209);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Bestätigen|Negative Konzentrationen an 2 Knoten auf \"0\" setzen ?||ja      |nein    |");
    EXPECT_EQ(d.potential[2], -1);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::farbe);
    boxen = {};
    befehl_waerme(209);
    ASSERT_EQ(boxen.gezeigt.size(), 2u);
    EXPECT_EQ(boxen.gezeigt[1], "Info|An 2 Knoten negative Konzentrationen auf \"0\" gesetzt !||OK      |");
    EXPECT_EQ(d.potential[2], 0);
    EXPECT_EQ(d.potential[5], 0);
    EXPECT_GE(d.potential[1], 0.5);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
}

// Kinds 6 and 7: 214 draws the water contents as isolines, 215 in colour
// with their range of all times.
TEST_F(bildertest, wassergehalte) {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.zeitschritte = 2;
    ASSERT_TRUE(laden(beispiel("w.kvr", v)));
    const auto& a = allezeiten;
    const auto& d = ergebnisdaten;
    dialoge.antworten.push_back(tdialogantwort().klick(id(isook)));
    befehl_stroemung(214);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Isolinien:  Wassergehalte");
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::wassergehaltisolinien);
    hauptplot->kettenaufzeichnen = true;
    zeichnen(tdarstellung::wassergehaltisolinien);
    EXPECT_FALSE(hauptplot->ketten.empty());
    // The colour fill: no seepage box here, so OK is item 20.
    dialoge.antworten.push_back(tdialogantwort().klick(id(farbeok)));
    befehl_stroemung(215);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[1].titel, "Wassergehalte in Farbe");
    EXPECT_EQ(feld(dialoge.laeufe[1], 2), tiso::bereichtext(a.wassergehaltmin));
    EXPECT_EQ(feld(dialoge.laeufe[1], 4), tiso::bereichtext(a.wassergehaltmax));
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::wassergehaltfarbe);
    EXPECT_EQ(hauptplot->farbbalken_text_2, "[-]");
    const auto netz = zeichnen(tdarstellung::netz);
    EXPECT_GT(zeichnen(tdarstellung::wassergehaltfarbe).size(), netz.size());
    EXPECT_EQ(system->piepser, 0);
}

// What a load resets, and the drawings a command ends the pending action
// of: all four in every state.
TEST_F(bildertest, ladenundbefehlsvorspann) {
    rbeispielvorgabe w;
    w.kennung = "WUZONEUWIN95_03";
    w.systemart = 4;
    w.zeitschritte = 2;
    w.waerme = true;
    zeitanzeige.monatsbeginn = 3;
    titelangaben.summengueltig = 5;
    ASSERT_TRUE(laden(beispiel("w.kvr", w)));
    EXPECT_EQ(zeitanzeige.monatsbeginn, 0);
    EXPECT_EQ(titelangaben.summengueltig, 6);
    protokollobjekte();
    befehl_waerme(203);
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "schnittzeichnung:reset"), 1);
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "zeitzeichnung:reset"), 1);
    ASSERT_TRUE(laden(beispiel("s.kvr", {})));
    protokoll.clear();
    befehl_stroemung(203);
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "schnittzeichnung:reset"), 1);
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "zeitzeichnung:reset"), 1);
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "hauptzeichnung:reset"), 1);
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "kopfzeichnung:reset"), 1);
}

}  // namespace

}  // namespace bilder_test
