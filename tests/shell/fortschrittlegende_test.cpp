#include <algorithm>

#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "legends/ganglinienfortschrittlegende.h"
#include "legends/legendeneinstellungen.h"
#include "platform/headless/dialoge.h"
#include "results/zeitschritte.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/routing.h"
#include "tests/shell/legenden_hilfe.h"

namespace fortschrittlegende_test {

// The hydrograph progress legend as a user reaches it: the menu item with
// its dialog, the painter, and the evaluation file.

namespace {

constexpr int id(int nr) {
    return nr + 100;
}

// Items of the dialog with two points of potentials in a vertical
// instationary system.
constexpr int ein = 1, schrift = 15, liste = 22, rohr = 24, rohrbreite = 26, ok = 27, abbruch = 28;

class fortschrittlegendebefehle : public tlegendenbefehlstest {
protected:
    tganglinienfortschrittlegende& legende() { return bloecke().ganglinienfortschrittlegende; }
    void beispielladen(const std::string& name, bool waerme = false) {
        rbeispielvorgabe v;
        v.systemart = waerme ? 4 : 6;
        v.waerme = waerme;
        if (waerme) {
            v.kennung = "WUZONEUWIN95_03";
        }
        v.zeitschritte = 3;
        v.nx = 10;
        v.ny = 4;
        v.boeden = 1;
        ASSERT_TRUE(laden(beispiel(name, v)));
        auto& g = ganglinienobjekt;
        g.anzahlknoten = 2;
        g.knotennummern[1] = 6;
        g.knotennummern[2] = 17;
    }
};

// Flow 518 and heat 415 open "Ganglinienfortschritt" instead of beeping;
// the box starts hidden after a load with its title and grabbable edges.
// A title of 8 mm is kept as 5 mm, a stand pipe of width 0 as 0.001; the
// list picks the point.
TEST_F(fortschrittlegendebefehle, menueunddialog) {
    beispielladen("rohr.kvr");
    auto& l = legende();
    auto& e = legendeneinstellungen;
    EXPECT_EQ(l.boollegende, 6);
    EXPECT_EQ(l.getueberschrift(), "Ganglinienfortschritt");
    EXPECT_TRUE(l.mitiline);
    projektaendern().datengesichert = true;
    dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch)));
    befehlausfuehren(518);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    const auto& lauf = dialoge.laeufe[0];
    EXPECT_EQ(lauf.titel, "Ganglinienfortschritt");
    EXPECT_TRUE(projekt.datengesichert);
    const auto text = [&](int n) {
        for (const auto& el : lauf.elemente) {
            if (el.id == id(n)) {
                return el.text;
            }
        }
        return std::string("?");
    };
    EXPECT_EQ(text(schrift - 1),
              "Schriftgr\xC3\xB6\xC3\x9F"
              "e [mm] (\xC3\x9C"
              "berschrift):");
    EXPECT_NE(text(rohr).find("Standrohr darstellen"), std::string::npos);
    EXPECT_EQ(text(ok).substr(0, 3), "&OK");

    dialoge.antworten.push_back(tdialogantwort()
                                    .kreuz(id(ein), true)
                                    .text(id(schrift), "8")
                                    .auswahl(id(liste), 1)
                                    .kreuz(id(rohr), true)
                                    .text(id(rohrbreite), "0")
                                    .klick(id(ok)));
    befehlausfuehren(518);
    EXPECT_EQ(system->piepser, 0);
    EXPECT_FALSE(projekt.datengesichert);
    EXPECT_EQ(l.boollegende, 5);
    EXPECT_EQ(l.rmag, 50);
    EXPECT_EQ(l.myaktwert, 2);
    EXPECT_EQ(e.standrohr, 5);
    EXPECT_EQ(e.standrohrbreite, 0.001);

    // Heat: the same dialog, without the stand pipe.
    beispielladen("waerme.kvr", true);
    EXPECT_EQ(l.boollegende, 6);
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(id(24)));
    befehlausfuehren(415);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Ganglinienfortschritt");
    EXPECT_EQ(system->piepser, 0);
}

// Painting at a later time collects the values of all times and reads the
// current step again; the box changed, the evaluation saved and opened
// again: as left.
TEST_F(fortschrittlegendebefehle, zeitschrittundauswertung) {
    sicherungskopiewaehlen(projektaendern());
    beispielladen("rohr.kvr");
    auto& d = ergebnisdaten;
    auto& l = legende();
    l.setboollegende(5);
    l.myaktwert = 2;
    l.xleg = 123.5;
    l.fstift = {1, 2, 3};
    ASSERT_TRUE(naechsterzeitschritt());
    const double t = d.aktuellezeit;
    ASSERT_GT(t, 0);
    const double h = d.potential[17];
    EXPECT_EQ(ganglinienobjekt.flag_knoten, 6);
    (void)zeichnen(tdarstellung::isolinien);
    EXPECT_EQ(ganglinienobjekt.flag_knoten, 5);
    EXPECT_EQ(d.aktuellezeit, t);
    EXPECT_EQ(d.potential[17], h);
    EXPECT_GE(ganglinienobjekt.anzahlzeiten, 2);

    befehlausfuehren(102);
    const std::string name = projekt.ergebnisdateiname;
    projektaendern().datengesichert = true;
    beispielladen("anders.kvr");
    EXPECT_EQ(l.boollegende, 6);
    projektaendern().datengesichert = true;
    ASSERT_TRUE(laden(name));
    EXPECT_EQ(l.boollegende, 5);
    EXPECT_EQ(l.xleg, 123.5);
    EXPECT_EQ(l.myaktwert, 2);
    EXPECT_EQ(l.fstift, (rcolor_ext{1, 2, 3}));
}

// The point's mark is drawn with the plan only: where the picture is a 3D
// view or the section diagram the plan's world window is not the picture's,
// and a mark there would stand at a place that means nothing. The box is
// drawn in all of them.
TEST_F(fortschrittlegendebefehle, markenurmitdemplan) {
    beispielladen("rohr.kvr");
    auto& l = legende();
    constexpr int implan = 23;
    // The legend hidden, or shown for point 2 with its mark in the plan or
    // without.
    const auto einstellen = [&](bool gezeigt, bool marke) {
        tdialogantwort a;
        a.kreuz(id(ein), gezeigt);
        if (gezeigt) {
            a.auswahl(id(liste), 1).kreuz(id(implan), marke);
        }
        dialoge.antworten.push_back(a.klick(id(ok)));
        befehlausfuehren(518);
        ASSERT_NE(dialoge.laeufe.back().element(id(implan))->text.find("Knotennummer in Hauptgraphik"),
                  std::string::npos);
        ASSERT_EQ(l.boollegende, gezeigt ? 5 : 6);
        if (gezeigt) {
            ASSERT_EQ(legendeneinstellungen.knotenimplan, marke ? 5 : 6);
            ASSERT_EQ(l.myaktwert, 2);
        }
    };
    // The 3D view set up through its dialogs (eye, settings).
    dialoge.antworten.push_back(tdialogantwort().klick(id(13)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(21)));
    befehlausfuehren(207);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::dreieck3d);
    const struct {
        const char* name;
        tdarstellung modus;
        std::int32_t zaun;
        bool marke;
    } faelle[] = {
        {"isolines", tdarstellung::isolinien, 6, true},
        {"section as a fence in the plan", tdarstellung::schnitt, 5, true},
        {"section diagram", tdarstellung::schnitt, 6, false},
        {"3D view", tdarstellung::dreieck3d, 6, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auswertungseinstellungen.zaundarstellung = f.zaun;
        einstellen(false, false);
        const auto ohne = zeichnen(f.modus);
        einstellen(true, false);
        const auto kasten = zeichnen(f.modus);
        einstellen(true, true);
        const auto mitmarke = zeichnen(f.modus);
        EXPECT_FALSE(kasten == ohne);
        EXPECT_EQ(mitmarke != kasten, f.marke);
    }
}

}  // namespace

}  // namespace fortschrittlegende_test
