#include "legends/ganglegende.h"

#include <cstdio>
#include <deque>
#include <functional>

#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "platform/headless/dialoge.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/routing.h"
#include "tests/shell/legenden_hilfe.h"
#include "tests/shell/plandialoge.h"

namespace ganglegende_test {

// The hydrograph legend as a user reaches it: the menu item, a double
// click on its box in the hydrograph diagram, the pens of the hydrographs
// through its dialog, and the evaluation file.

namespace {

class ganglegendebefehle : public tlegendenbefehlstest {
protected:
    tplandialoge plan;
    void SetUp() override {
        tlegendenbefehlstest::SetUp();
        dienste.setze(&plan);
        auswertungseinstellungenzuruecksetzen();
        auswertungseinstellungen.alteganglinienform = 6;
        ganglinienobjekt = tkruvzeit();
    }
    void TearDown() override {
        ganglinienobjekt = tkruvzeit();
        tlegendenbefehlstest::TearDown();
    }
    tganglegende& legende() { return bloecke().ganglegende; }
    // A sample with three hydrograph points shown in the diagram (its values
    // not read: the diagram draws nothing but the legends).
    void beispielladen(bool waerme = false) {
        legendenbeispiel(waerme ? "gangwaerme.kvr" : "gang.kvr", 1, waerme);
        auto& g = ganglinienobjekt;
        g.anzahlknoten = 3;
        g.aktwertnr = 0;
        for (std::size_t i = 1; i <= 3; ++i) {
            g.knotennummern[i] = static_cast<std::int32_t>(i);
            g.darstellen[i] = 5;
        }
        auswertungseinstellungen.alteganglinienform = 6;
    }
    std::pair<int, int> mitte() {
        const auto& l = legende();
        return {pixelx(l.links + l.lbreite / 2), pixely(l.oben - l.lhoehe / 2)};
    }
};

// Flow 517 and heat 414 open "Legende Ganglinien"; Abbruch leaves the
// saved flag, OK takes the values with their limits (1 row gives 2, 6 mm
// gives 50 tenths, "oben" beyond the sheet gives the sheet height).
TEST_F(ganglegendebefehle, menuegrenzen) {
    for (bool waerme : {false, true}) {
        SCOPED_TRACE(waerme);
        beispielladen(waerme);
        const int befehl = waerme ? 414 : 517;
        projektaendern().datengesichert = true;
        plan.knopf("&Abbruch     ");
        befehlausfuehren(befehl);
        ASSERT_EQ(plan.laeufe.size(), 1u);
        EXPECT_EQ(plan.laeufe[0].titel, "Legende Ganglinien");
        EXPECT_TRUE(projekt.datengesichert);
        plan.plaene.push_back([](const rdialoglauf& l) {
            return tdialogantwort()
                .text(tplandialoge::id(l, "Anzahl Zeilen:", 1), "1")
                .text(tplandialoge::id(l,
                                       "Schriftgr\xC3\xB6\xC3\x9F"
                                       "e",
                                       1),
                      "6")
                .text(tplandialoge::id(l, "oben:", 1), "1000")
                .text(tplandialoge::id(l, "links: ", 1), "-3")
                .klick(tplandialoge::id(l, "&OK          "));
        });
        system->neuzeichnungen.clear();
        befehlausfuehren(befehl);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_FALSE(projekt.datengesichert);
        EXPECT_FALSE(system->neuzeichnungen.empty());
        EXPECT_EQ(legende().anzzeilen, 2);
        EXPECT_EQ(legende().imaglegende, 50);
        EXPECT_EQ(legende().oben, legende().hoeheinmm);
        EXPECT_EQ(legende().links, 0);
        plan.laeufe.clear();
    }
}

// "Stifte und Strichelung" loads other pens for all 40 hydrographs; the
// dialog's Abbruch puts back every pen and dash of before. With the old
// display form the button is disabled.
TEST_F(ganglegendebefehle, abbruchstellt40stiftewiederher) {
    beispielladen();
    auto& a = auswertungseinstellungen;
    tganglinienstiftfeld s = a.ganglinienstifte;
    tganglinienstrichfeld st = a.ganglinienstrich;
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = {1.5f, static_cast<std::uint8_t>(i), 7, 9};
        st[i] = {static_cast<std::int32_t>(i % 4), 9.5};
    }
    const std::string datei = (ordner / "stifte.stf").string();
    {
        std::FILE* f = std::fopen(datei.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string text = stiftdateitext(s, st);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    const auto stiftevorher = a.ganglinienstifte;
    const auto strichevorher = a.ganglinienstrich;
    const auto geladen = [&] {
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
        plan.knopf("Stifte und Strichelung");
        plan.knopf("laden        ");
        plan.knopf("fertig       ");
    };
    geladen();
    plan.knopf("&Abbruch     ");
    EXPECT_TRUE(legende().defmitdia());  // a pass ended with another button
    ASSERT_EQ(plan.laeufe.size(), 4u);   // the pens' dialog twice: laden, fertig
    EXPECT_EQ(a.ganglinienstifte, stiftevorher);
    for (std::size_t i = 0; i < st.size(); ++i) {
        EXPECT_EQ(a.ganglinienstrich[i].artstrichel, strichevorher[i].artstrichel) << i;
        EXPECT_EQ(a.ganglinienstrich[i].laengestrichel, strichevorher[i].laengestrichel) << i;
    }
    geladen();
    plan.knopf("&OK          ");
    EXPECT_TRUE(legende().defmitdia());
    EXPECT_EQ(a.ganglinienstifte, s);
    EXPECT_EQ(a.ganglinienstrich[3].artstrichel, 3);
    a.alteganglinienform = 5;
    plan.laeufe.clear();
    plan.knopf("&Abbruch     ");
    EXPECT_FALSE(legende().defmitdia());
    ASSERT_EQ(plan.laeufe.size(), 1u);
    const int knopf = tplandialoge::id(plan.laeufe[0], "Stifte und Strichelung");
    EXPECT_FALSE(plan.laeufe[0].element(knopf)->frei);
}

// In the hydrograph diagram the box is drawn and a double click on it
// opens the dialog; in the plan neither.
TEST_F(ganglegendebefehle, doppelklick) {
    beispielladen();
    (void)zeichnen(tdarstellung::ganglinien);
    const auto [x, y] = mitte();
    (void)zeichnen(tdarstellung::netz);
    mausnachricht(tmausart::linksdoppel, x, y);
    EXPECT_TRUE(plan.laeufe.empty());
    (void)zeichnen(tdarstellung::ganglinien);
    plan.plaene.push_back([](const rdialoglauf& l) {
        return tdialogantwort()
            .text(tplandialoge::id(l,
                                   "\xC3\x9C"
                                   "berschrift:",
                                   1),
                  "Pegel")
            .klick(tplandialoge::id(l, "&OK          "));
    });
    mausnachricht(tmausart::linksdoppel, x, y);
    ASSERT_EQ(plan.laeufe.size(), 1u);
    EXPECT_EQ(legende().ueberschrift, "Pegel");
}

// The legend changed, the evaluation saved, the file opened again: as
// left; another file gets the defaults.
TEST_F(ganglegendebefehle, auswertungbehaeltlegende) {
    sicherungskopiewaehlen(projektaendern());
    beispielladen();
    auto& l = legende();
    l.links = 123.5;
    l.oben = 200;
    l.anzzeilen = 7;
    l.hintergrundfarbe = {1, 2, 3};
    l.ueberschrift =
        "P\xC3\xBC"
        "tz";
    befehlausfuehren(102);
    const std::string name = projekt.ergebnisdateiname;
    projektaendern().datengesichert = true;
    beispielladen(true);
    EXPECT_EQ(l.links, 30);
    EXPECT_EQ(l.anzzeilen, 5);
    projektaendern().datengesichert = true;
    ASSERT_TRUE(laden(name));
    EXPECT_EQ(l.links, 123.5);
    EXPECT_EQ(l.oben, 200);
    EXPECT_EQ(l.anzzeilen, 7);
    EXPECT_EQ(l.hintergrundfarbe, (rcolor_ext{1, 2, 3}));
    EXPECT_EQ(l.ueberschrift,
              "P\xC3\xBC"
              "tz");
}

}  // namespace

}  // namespace ganglegende_test
