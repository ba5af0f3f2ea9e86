#include "legends/allgemeinlegende.h"

#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "shell/auswertung.h"
#include "shell/auswertungsdatei.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "tests/shell/legenden_hilfe.h"

namespace allgemeinlegende_test {

// The general legend as a user reaches it: the menu item, a double click
// on the legend, and the evaluation file.

namespace {

constexpr int id(int nr) {
    return nr + 100;
}

// Items of the legend's dialog.
constexpr int gang = 2, kopf = 4, datei = 15, ok = 17, abbruch = 18;

class allgemeinlegendebefehle : public tlegendenbefehlstest {
protected:
    tallgemeinlegende& legende() { return bloecke().allgemeinlegende; }
    void beispielladen(bool waerme = false) {
        legendenbeispiel(waerme ? "allgemeinwaerme.kvr" : "allgemein.kvr", 2, waerme);
    }
    // The middle of the box the last picture measured.
    std::pair<int, int> mitte() {
        const auto& l = legende();
        return {pixelx((l.xllegende + l.xrlegende) / 2), pixely((l.yulegende + l.yolegende) / 2)};
    }
};

// Flow 511 and heat 411 open "Allgemein (Werte in mm)" instead of beeping;
// OK redraws and clears the saved flag, Abbruch leaves everything.
TEST_F(allgemeinlegendebefehle, menue) {
    for (bool waerme : {false, true}) {
        SCOPED_TRACE(waerme);
        projektaendern().datengesichert = true;
        beispielladen(waerme);
        ASSERT_EQ(ergebnisdaten.stroemungsdaten, !waerme);
        const int befehl = waerme ? 411 : 511;
        projektaendern().datengesichert = true;
        system->neuzeichnungen.clear();
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch)));
        befehlausfuehren(befehl);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(dialoge.laeufe[0].titel, "Allgemein (Werte in mm)");
        EXPECT_TRUE(projekt.datengesichert);
        EXPECT_TRUE(system->neuzeichnungen.empty());
        dialoge.antworten.push_back(tdialogantwort().auswahl(id(datei), 1).klick(id(ok)));
        befehlausfuehren(befehl);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_FALSE(projekt.datengesichert);
        EXPECT_FALSE(system->neuzeichnungen.empty());
        EXPECT_EQ(legende().mitdateinamen, 1);
    }
}

// A double click on the drawn legend opens its dialog; the heading typed
// there is drawn on the next picture (a line more: the box grows down).
// Beside the legend nothing opens.
TEST_F(allgemeinlegendebefehle, doppelklickueberschrift) {
    beispielladen();
    (void)zeichnen(tdarstellung::netz);
    auto& l = legende();
    ASSERT_LT(l.xllegende, l.xrlegende);
    ASSERT_LT(l.yulegende, l.yolegende);
    const double unten = l.yulegende;
    mausnachricht(tmausart::linksdoppel, pixelx(l.xrlegende) + 20, mitte().second);
    EXPECT_TRUE(dialoge.laeufe.empty());
    dialoge.antworten.push_back(tdialogantwort().text(id(kopf), "Mein Kopf").klick(id(ok)));
    const auto [x, y] = mitte();
    mausnachricht(tmausart::linksdoppel, x, y);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Allgemein (Werte in mm)");
    EXPECT_EQ(l.ueberschrift, "Mein Kopf");
    EXPECT_FALSE(projekt.datengesichert);
    (void)zeichnen(tdarstellung::netz);
    EXPECT_LT(l.yulegende, unten);
    // Hidden: not drawn, not found.
    l.boollegende = 6;
    (void)zeichnen(tdarstellung::netz);
    const auto [x2, y2] = mitte();
    mausnachricht(tmausart::linksdoppel, x2, y2);
    EXPECT_EQ(dialoge.laeufe.size(), 1u);
}

// The legend asked into the hydrograph diagram, the evaluation saved and
// the file opened again: the switch and the heading are back, and the
// legend takes a double click in mode 12.
TEST_F(allgemeinlegendebefehle, auswertungbehaeltlegende) {
    sicherungskopiewaehlen(projektaendern());
    beispielladen();
    dialoge.antworten.push_back(tdialogantwort()
                                    .kreuz(id(gang), true)
                                    .text(id(kopf),
                                          "Gr\xC3\xBC"
                                          "ne Wiese")
                                    .klick(id(ok)));
    befehlausfuehren(511);
    ASSERT_EQ(legende().allgemeinlegende_auch_ganglinien, 5);
    legende().xleg = 50.25;
    befehlausfuehren(102);
    EXPECT_TRUE(projekt.datengesichert);
    const std::string name = projekt.ergebnisdateiname;
    legende().null();
    ASSERT_TRUE(laden(name));
    EXPECT_EQ(legende().allgemeinlegende_auch_ganglinien, 5);
    EXPECT_EQ(legende().ueberschrift,
              "Gr\xC3\xBC"
              "ne Wiese");
    EXPECT_EQ(legende().xleg, 50.25);
    ergebnisdaten.darstellungsmodus = tdarstellung::ganglinien;
    EXPECT_FALSE(legende().inaktiv());
}

}  // namespace

}  // namespace allgemeinlegende_test
