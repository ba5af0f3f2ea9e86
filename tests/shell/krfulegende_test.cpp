#include "legends/krfulegende.h"

#include <fstream>
#include <sstream>

#include "base/textzeilen.h"
#include "legends/legendeneinstellungen.h"
#include "platform/headless/dialoge.h"
#include "shell/auswertungsdatei.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/routing.h"
#include "tests/shell/legenden_hilfe.h"

namespace krfulegende_test {

// The soil-function legends as a user reaches them: the menu items, a
// double click on the box, the painted sheet and the evaluation file.

namespace {

constexpr int id(int nr) {
    return nr + 100;
}

// Items of the dialogs: kr and nw with the axis row, k with the time mark.
constexpr int eintragen = 1, titel = 3, breite = 7;
constexpr int okkr = 24, abbruchkr = 25;
constexpr int zeitstrich = 19, okk = 22, abbruchk = 23;

class krfulegendebefehle : public tlegendenbefehlstest {
protected:
    tkrfulegende& kr() { return bloecke().krfulegende; }
    // A vertical plane (kind 2) with kr tables, and a k table in soil 1.
    void beispielladen(const std::string& name = "senkrecht.kvr") {
        rbeispielvorgabe v;
        v.systemart = 2;
        v.boeden = 2;
        ASSERT_TRUE(laden(beispiel(name, v)));
    }
    // Primitives drawn inside the box of a legend.
    int imkasten(const std::vector<rprimitiv>& p, const tkrfulegende& l) {
        const int x1 = pixelx(l.xleg), x2 = pixelx(l.xleg + l.bleg);
        const int y1 = pixely(l.yleg + l.hleg), y2 = pixely(l.yleg);
        int n = 0;
        for (const auto& s : p) {
            if (s.art == tprimitivart::linie && s.a > x1 && s.a < x2 && s.c > x1 && s.c < x2 && s.b > y1 &&
                s.b < y2 && s.d > y1 && s.d < y2) {
                ++n;
            }
        }
        return n;
    }
};

// Flow 514, 515 and 516 open the three dialogs instead of beeping;
// Abbruch leaves everything, OK takes the width, clears the saved flag and
// redraws.
TEST_F(krfulegendebefehle, menue) {
    beispielladen();
    const struct {
        int befehl;
        tkrfulegende* l;
        const char* titel;
        int ok, abbruch;
    } faelle[] = {
        {514, &bloecke().krfulegende, "Funktion kr = f(u) (Werte in mm)", okkr, abbruchkr},
        {515, &bloecke().nwfulegende, "Funktion nw = f(u) (Werte in mm)", okkr, abbruchkr},
        {516, &bloecke().duvtlegende, "Funktion k = f(t) (Werte in mm)", okk, abbruchk},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        programmzustand.datengesichert = true;
        system->neuzeichnungen.clear();
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().text(id(breite), "80").klick(id(f.abbruch)));
        befehlausfuehren(f.befehl);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(dialoge.laeufe[0].titel, f.titel);
        EXPECT_EQ(dialoge.laeufe[0].element(id(f.ok))->text, "&OK");
        EXPECT_TRUE(programmzustand.datengesichert);
        EXPECT_TRUE(system->neuzeichnungen.empty());
        EXPECT_EQ(f.l->bleg, 60);
        dialoge.antworten.push_back(tdialogantwort().text(id(breite), "80").klick(id(f.ok)));
        befehlausfuehren(f.befehl);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_FALSE(programmzustand.datengesichert);
        EXPECT_FALSE(system->neuzeichnungen.empty());
        EXPECT_EQ(f.l->bleg, 80);
    }
    // The time mark is switched in the k dialog.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(zeitstrich), false).klick(id(okk)));
    befehlausfuehren(516);
    EXPECT_EQ(legendeneinstellungen.zeitstricheintragen, 6);
}

// The legends are painted on the plan of a vertical plane: the box holds
// the diagram; hidden through the dialog, the box is empty.
TEST_F(krfulegendebefehle, gemalt) {
    beispielladen();
    auto& b = bloecke();
    ASSERT_TRUE(durchlaessigkeitzeitabhaengig());
    auto p = zeichnen(tdarstellung::netz);
    std::vector<int> gezeigt;
    for (tkrfulegende* l : {&b.krfulegende, static_cast<tkrfulegende*>(&b.nwfulegende),
                            static_cast<tkrfulegende*>(&b.duvtlegende)}) {
        SCOPED_TRACE(l->ueberschrift);
        gezeigt.push_back(imkasten(p, *l));
        EXPECT_GT(gezeigt.back(), 20);
    }
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(eintragen), false).klick(id(okkr)));
    befehlausfuehren(514);
    EXPECT_EQ(kr().boollegende, 6);
    // Only the mesh is left in the box.
    EXPECT_LT(imkasten(zeichnen(tdarstellung::netz), kr()), gezeigt[0] - 20);
}

// A double click on the kr box opens its dialog; on a horizontal plane
// (kind 1) the box is neither drawn nor found.
TEST_F(krfulegendebefehle, doppelklick) {
    beispielladen();
    auto& l = kr();
    const int x = pixelx(l.xleg + l.bleg / 2), y = pixely(l.yleg + l.hleg / 2);
    (void)zeichnen(tdarstellung::netz);
    dialoge.antworten.push_back(tdialogantwort().text(id(titel), "Relative Durchl\xC3\xA4ssigkeit").klick(id(okkr)));
    mausnachricht(tmausart::linksdoppel, x, y);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Funktion kr = f(u) (Werte in mm)");
    EXPECT_EQ(l.ueberschrift, "Relative Durchl\xC3\xA4ssigkeit");
    const int gezeigt = imkasten(zeichnen(tdarstellung::netz), l);
    programmzustand.datengesichert = true;
    legendenbeispiel("waagerecht.kvr", 2, false);
    dialoge.laeufe.clear();
    EXPECT_LT(imkasten(zeichnen(tdarstellung::netz), l), gezeigt - 20);
    mausnachricht(tmausart::linksdoppel, x, y);
    EXPECT_TRUE(dialoge.laeufe.empty());
}

// The boxes moved and changed, the evaluation saved, the file opened
// again: as left. A file whose evaluation breaks off after the function
// legends gives them their defaults.
TEST_F(krfulegendebefehle, auswertungbehaeltlegende) {
    sicherungskopiewaehlen();
    beispielladen();
    auto& b = bloecke();
    b.krfulegende.xleg = 123.25;
    b.krfulegende.mypenwidth = 1.5f;
    b.nwfulegende.achsenauto = 5;
    b.duvtlegende.stiftmitbodenfarbe = 5;
    b.duvtlegende.setueberschrift("k \xC3\xBC");
    befehlausfuehren(102);
    const std::string name = ergebnisdaten.ergebnisdateiname;
    b.krfulegende.null(true);
    b.nwfulegende.null(true);
    b.duvtlegende.null(true);
    programmzustand.datengesichert = true;
    ASSERT_TRUE(laden(name));
    EXPECT_EQ(b.krfulegende.xleg, 123.25);
    EXPECT_EQ(b.krfulegende.mypenwidth, 1.5f);
    EXPECT_EQ(b.nwfulegende.achsenauto, 5);
    EXPECT_EQ(b.duvtlegende.stiftmitbodenfarbe, 5);
    EXPECT_EQ(b.duvtlegende.ueberschrift, "k \xC3\xBC");

    // Cut the file two lines after the k block's title.
    const std::string da3 = auswertungsdateiname(name);
    std::string inhalt;
    {
        std::ifstream ein(da3, std::ios::binary);
        std::stringstream s;
        s << ein.rdbuf();
        inhalt = s.str();
    }
    const std::size_t titelzeile = inhalt.find("k \xFC\r\n");
    ASSERT_NE(titelzeile, std::string::npos);
    std::size_t ende = titelzeile;
    for (int i = 0; i < 3; ++i) {
        ende = inhalt.find("\r\n", ende) + 2;
    }
    { std::ofstream(da3, std::ios::binary | std::ios::trunc) << inhalt.substr(0, ende); }
    boxen = {};
    programmzustand.datengesichert = true;
    ASSERT_TRUE(laden(name));
    EXPECT_FALSE(boxen.gezeigt.empty());
    EXPECT_EQ(b.krfulegende.xleg, 60);
    EXPECT_EQ(b.nwfulegende.achsenauto, 6);
    EXPECT_EQ(b.duvtlegende.stiftmitbodenfarbe, 6);
}

}  // namespace

}  // namespace krfulegende_test
