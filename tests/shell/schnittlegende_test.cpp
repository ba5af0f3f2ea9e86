#include "legends/schnittlegende.h"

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

namespace schnittlegende_test {

// The section location legend as a user reaches it: the menu item, a
// double click on the box in a section diagram, and the evaluation file.

namespace {

constexpr int id(int nr) {
    return nr + 100;
}

// Items of the legend's dialog.
constexpr int titel = 3, breite = 7, ok = 18, abbruch = 19;

class schnittlegendebefehle : public tlegendenbefehlstest {
protected:
    tschnittlegende& legende() { return bloecke().schnittlegende; }
    void beispielladen(bool waerme = false) { legendenbeispiel(waerme ? "lagewaerme.kvr" : "lage.kvr", 2, waerme); }
};

// Flow 513 and heat 413 open "Schnittführung (Werte in mm)" instead of
// beeping; the box starts with the title "Lage" and grabbable edges.
TEST_F(schnittlegendebefehle, menue) {
    for (bool waerme : {false, true}) {
        SCOPED_TRACE(waerme);
        projektaendern().datengesichert = true;
        beispielladen(waerme);
        EXPECT_EQ(legende().getueberschrift(), "Lage");
        EXPECT_TRUE(legende().mitiline);
        const int befehl = waerme ? 413 : 513;
        projektaendern().datengesichert = true;
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch)));
        befehlausfuehren(befehl);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(dialoge.laeufe[0].titel, "Schnittf\xC3\xBChrung (Werte in mm)");
        EXPECT_TRUE(projekt.datengesichert);
        dialoge.antworten.push_back(tdialogantwort().text(id(breite), "80").klick(id(ok)));
        befehlausfuehren(befehl);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_FALSE(projekt.datengesichert);
        EXPECT_EQ(legende().bleg, 80);
    }
}

// In the section diagram of all times a double click on the box opens its
// dialog; in the plan's section location (14) the box is neither drawn nor
// found.
TEST_F(schnittlegendebefehle, doppelklick) {
    beispielladen();
    auto& l = legende();
    const int x = pixelx(l.xleg + l.bleg / 2), y = pixely(l.yleg + l.hleg / 2);
    (void)zeichnen(tdarstellung::schnittfuehrung);
    mausnachricht(tmausart::linksdoppel, x, y);
    EXPECT_TRUE(dialoge.laeufe.empty());
    (void)zeichnen(tdarstellung::schnittallezeiten);
    dialoge.antworten.push_back(tdialogantwort().text(id(titel), "Schnitt A").klick(id(ok)));
    mausnachricht(tmausart::linksdoppel, x, y);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(l.getueberschrift(), "Schnitt A");
}

// The box changed, the evaluation saved, the file opened again: as left;
// another file gets the defaults and "Lage".
TEST_F(schnittlegendebefehle, auswertungbehaeltlegende) {
    sicherungskopiewaehlen(projektaendern());
    beispielladen();
    auto& l = legende();
    l.xleg = 123.5;
    l.rmagpkt = 31;
    l.weisstift = {1, 2, 3};
    l.setueberschrift(
        "Gr\xC3\xBC"
        "n");
    befehlausfuehren(102);
    const std::string name = projekt.ergebnisdateiname;
    projektaendern().datengesichert = true;
    beispielladen(true);
    EXPECT_EQ(l.xleg, 330);
    EXPECT_EQ(l.getueberschrift(), "Lage");
    projektaendern().datengesichert = true;
    ASSERT_TRUE(laden(name));
    EXPECT_EQ(l.xleg, 123.5);
    EXPECT_EQ(l.rmagpkt, 31);
    EXPECT_EQ(l.weisstift, (rcolor_ext{1, 2, 3}));
    EXPECT_EQ(l.getueberschrift(),
              "Gr\xC3\xBC"
              "n");
}

}  // namespace

}  // namespace schnittlegende_test
