#include "legends/bodenlegende.h"

#include <algorithm>
#include <fstream>

#include "base/textzeilen.h"
#include "legends/farbewaehlen.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "results/einheitentexte.h"
#include "shell/auswertung.h"
#include "shell/auswertungsdatei.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "tests/shell/legenden_hilfe.h"

namespace bodenlegende_test {

// The soil legend as a user reaches it: the menu item, a double click on
// the legend, the colour set editor, and the evaluation file.

namespace {

constexpr int id(int nr) {
    return nr + 100;
}

// Items of the legend's dialog and of the editor on 50 colours.
constexpr int eintragen = 1, liste = 13, ok = 16, bodenfarbenknopf = 17, abbruch = 18;
constexpr int editorok = 1;
constexpr int farbknopf(int i) {
    return 6 + 2 * i;
}

class bodenlegendebefehle : public tlegendenbefehlstest {
protected:
    void SetUp() override {
        tlegendenbefehlstest::SetUp();
        farbewaehlenzustandzuruecksetzen();
    }
    tbodenlegende& legende() { return bloecke().bodenlegende; }
    void beispielladen(bool waerme = false) {
        legendenbeispiel(waerme ? "waerme.kvr" : "boeden.kvr", 3, waerme);
        bloecke().duvtlegende.boollegende = 6;  // its box and label boxes would be counted with the fills
    }
    // Fills of the plan's mesh in element order.
    std::vector<rcolor_ext> netzfarben() {
        std::vector<rcolor_ext> f;
        for (const auto& p : zeichnen(tdarstellung::netz)) {
            if (p.art == tprimitivart::polygon) {
                f.push_back(p.farbe);
            }
        }
        return f;
    }
};

// Flow 512 and heat 412 open "Bodenlegende" instead of beeping; OK redraws
// and clears the saved flag, Abbruch leaves everything.
TEST_F(bodenlegendebefehle, menue) {
    for (bool waerme : {false, true}) {
        SCOPED_TRACE(waerme);
        projektaendern().datengesichert = true;  // no question before the next file
        beispielladen(waerme);
        ASSERT_EQ(ergebnisdaten.stroemungsdaten, !waerme);
        const int befehl = waerme ? 412 : 512;
        projektaendern().datengesichert = true;
        system->neuzeichnungen.clear();
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch)));
        befehlausfuehren(befehl);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(dialoge.laeufe[0].titel, "Bodenlegende");
        EXPECT_TRUE(projekt.datengesichert);
        EXPECT_TRUE(system->neuzeichnungen.empty());
        dialoge.antworten.push_back(tdialogantwort().auswahl(id(liste), 1).klick(id(ok)));
        befehlausfuehren(befehl);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_FALSE(projekt.datengesichert);
        EXPECT_FALSE(system->neuzeichnungen.empty());
        EXPECT_EQ(ergebnisdaten.zeiteinheit, 1);
        EXPECT_EQ(durchlaessigkeitseinheitstr(), "[m/s]");
    }
}

// A double click on the drawn legend opens its dialog; "&Bodenfarben  "
// opens the editor, soil 3 gets a new colour, and after OK the plan's
// soil-3 triangles are filled with it. Beside the legend nothing opens.
TEST_F(bodenlegendebefehle, doppelklickundbodenfarbe) {
    beispielladen();
    plan.netzfarbig = 5;
    (void)zeichnen(tdarstellung::netz);
    auto& l = legende();
    ASSERT_LT(l.xllegende, l.xrlegende);
    ASSERT_LT(l.yulegende, l.yolegende);
    const int x = pixelx((l.xllegende + l.xrlegende) / 2), y = pixely((l.yulegende + l.yolegende) / 2);
    mausnachricht(tmausart::linksdoppel, pixelx(l.xrlegende) + 20, y);
    EXPECT_TRUE(dialoge.laeufe.empty());
    const rcolor_ext neu{12, 34, 56};
    standarddialoge.farbantworten.push_back({true, neu});
    dialoge.antworten.push_back(tdialogantwort().klick(id(bodenfarbenknopf)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(farbknopf(3))));
    dialoge.antworten.push_back(tdialogantwort().klick(id(editorok)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(ok)));
    mausnachricht(tmausart::linksdoppel, x, y);
    ASSERT_EQ(dialoge.laeufe.size(), 4u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Bodenlegende");
    EXPECT_EQ(dialoge.laeufe[1].titel, "Bodenfarben");
    EXPECT_EQ(l.getfarbestift(3), neu);
    const auto f = netzfarben();
    const auto& d = ergebnisdaten;
    ASSERT_GE(f.size(), static_cast<std::size_t>(d.kel));
    std::size_t boden3 = 0;
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const bool drei = d.elementboden[static_cast<std::size_t>(e)] == 3;
        boden3 += drei ? 1 : 0;
        EXPECT_EQ(f[static_cast<std::size_t>(e - 1)] == neu, drei) << e;
    }
    EXPECT_GT(boden3, 0u);
    // The legend's swatch of soil 3 follows the background fill and two swatches.
    ASSERT_GE(f.size(), static_cast<std::size_t>(d.kel) + 4);
    EXPECT_EQ(f[static_cast<std::size_t>(d.kel) + 3], neu);
}

// A hidden legend, a diagram mode or a file without elements: nothing is
// drawn and a double click finds nothing.
TEST_F(bodenlegendebefehle, nichtsichtbar) {
    beispielladen();
    auto& l = legende();
    const auto& d = ergebnisdaten;
    // The mesh, the soil legend's background and swatches, the general
    // legend's background.
    const std::size_t mit = netzfarben().size();
    EXPECT_EQ(mit, static_cast<std::size_t>(d.kel) + 4 + 1);
    const int x = pixelx((l.xllegende + l.xrlegende) / 2), y = pixely((l.yulegende + l.yolegende) / 2);
    l.boollegende = 6;
    EXPECT_EQ(netzfarben().size(), static_cast<std::size_t>(d.kel) + 1);
    mausnachricht(tmausart::linksdoppel, x, y);
    EXPECT_TRUE(dialoge.laeufe.empty());
    l.boollegende = 5;
    ergebnisdaten.darstellungsmodus = tdarstellung::ganglinien;
    EXPECT_FALSE(l.finden(x, y));
}

// Two soil colours and the time unit changed, the evaluation saved, the
// file opened again: legend, colours and units as they were left.
TEST_F(bodenlegendebefehle, auswertungbehaeltlegende) {
    sicherungskopiewaehlen(projektaendern());
    beispielladen();
    standarddialoge.farbantworten.push_back({true, {1, 2, 3}});
    standarddialoge.farbantworten.push_back({true, {4, 5, 6}});
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(liste), 2).klick(id(bodenfarbenknopf)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(farbknopf(1))));
    dialoge.antworten.push_back(tdialogantwort().klick(id(farbknopf(2))));
    dialoge.antworten.push_back(tdialogantwort().klick(id(editorok)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(ok)));
    befehlausfuehren(512);
    ASSERT_EQ(legende().getfarbestift(2), (rcolor_ext{4, 5, 6}));
    legende().xleg = 123.25;
    befehlausfuehren(102);
    EXPECT_TRUE(projekt.datengesichert);
    const std::string name = projekt.ergebnisdateiname;
    // Something else in between, then the file again.
    legende().null();
    ASSERT_TRUE(laden(name));
    EXPECT_EQ(legende().getfarbestift(1), (rcolor_ext{1, 2, 3}));
    EXPECT_EQ(legende().getfarbestift(2), (rcolor_ext{4, 5, 6}));
    EXPECT_EQ(legende().xleg, 123.25);
    EXPECT_EQ(legende().boollegende, 5);
    EXPECT_EQ(ergebnisdaten.zeiteinheit, 2);
    EXPECT_EQ(zeiteinheitlangstr(), "Tage");
}

// A damaged evaluation file hides the legend and leaves its colours.
TEST_F(bodenlegendebefehle, beschaedigteauswertung) {
    sicherungskopiewaehlen(projektaendern());
    beispielladen();
    befehlausfuehren(102);
    const std::string name = projekt.ergebnisdateiname;
    const std::string da3 = auswertungsdateiname(name);
    { std::ofstream(da3, std::ios::binary | std::ios::trunc) << "KRUVDa3 V09\r\nkaputt\r\n"; }
    legende().bodenfarben[0] = {7, 7, 7};
    boxen = {};
    ASSERT_TRUE(laden(name));
    EXPECT_FALSE(boxen.gezeigt.empty());
    EXPECT_EQ(legende().boollegende, 6);
    EXPECT_EQ(legende().bodenfarben[0], (rcolor_ext{7, 7, 7}));
}

}  // namespace

}  // namespace bodenlegende_test
