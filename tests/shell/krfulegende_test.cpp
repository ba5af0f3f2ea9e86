#include "legends/krfulegende.h"

#include <cstring>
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
        projektaendern().datengesichert = true;
        system->neuzeichnungen.clear();
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().text(id(breite), "80").klick(id(f.abbruch)));
        befehlausfuehren(f.befehl);
        ASSERT_EQ(dialoge.laeufe.size(), 1u);
        EXPECT_EQ(dialoge.laeufe[0].titel, f.titel);
        EXPECT_EQ(dialoge.laeufe[0].element(id(f.ok))->text, "&OK");
        EXPECT_TRUE(projekt.datengesichert);
        EXPECT_TRUE(system->neuzeichnungen.empty());
        EXPECT_EQ(f.l->bleg, 60);
        dialoge.antworten.push_back(tdialogantwort().text(id(breite), "80").klick(id(f.ok)));
        befehlausfuehren(f.befehl);
        EXPECT_EQ(system->piepser, 0);
        EXPECT_FALSE(projekt.datengesichert);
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

// The k = f(t) legend marks the current time only inside its window: with
// the highest potential at time 0 the window ends near the tables' last
// time 200; a mark at time 500 would stand far right of the box.
TEST_F(krfulegendebefehle, zeitstrichnurimfenster) {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.boeden = 2;
    v.feld = 4;
    v.feldc = 100;
    v.feldbeta = -0.01;  // the potential falls with time
    v.zeitschritte = 50;
    v.zeitabstand = 10;
    ASSERT_TRUE(laden(beispiel("fallend.kvr", v)));
    ASSERT_NE(allezeiten.allezeitenzustand & 1, 0);
    ASSERT_EQ(allezeiten.potentialmaxzeit, 0);
    const auto& k = bloecke().duvtlegende;
    // The lines that the time mark adds: the picture with the mark switched
    // on in the k dialog, less the picture with it switched off.
    const auto strich = [&](bool an) {
        dialoge.antworten.push_back(tdialogantwort().kreuz(id(zeitstrich), an).klick(id(okk)));
        befehlausfuehren(516);
        std::vector<rprimitiv> l;
        for (const auto& q : zeichnen(tdarstellung::netz)) {
            if (q.art == tprimitivart::linie) {
                l.push_back(q);
            }
        }
        return l;
    };
    const struct {
        double zeit;
        bool drin;
    } faelle[] = {{100, true}, {200, true}, {500, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeit);
        while (ergebnisdaten.aktuellezeit < f.zeit) {
            befehlausfuehren(701);
        }
        ASSERT_EQ(ergebnisdaten.aktuellezeit, f.zeit);
        const auto ohne = strich(false);
        auto mit = strich(true);
        ASSERT_LT(k.xmb, 500);
        for (const auto& q : ohne) {
            const auto i = std::find(mit.begin(), mit.end(), q);
            ASSERT_NE(i, mit.end());
            mit.erase(i);
        }
        ASSERT_EQ(mit.size(), f.drin ? 1u : 0u);
        if (f.drin) {
            const auto& q = mit[0];
            EXPECT_EQ(q.a, q.c);
            EXPECT_GT(q.a, pixelx(k.xleg));
            EXPECT_LT(q.a, pixelx(k.xleg + k.bleg));
        }
    }
}

// kr = f(u) and nw = f(u) with every table point at a positive pressure
// head: the automatic suction axis starts at 0 and runs to the right.
TEST_F(krfulegendebefehle, achsenautomatischpositivedruecke) {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.boeden = 2;
    std::vector<rbeispielabschnitt> abschnitte;
    std::vector<unsigned char> bytes = beispieldatei(v, &abschnitte);
    const auto tabellen = std::find_if(abschnitte.begin(), abschnitte.end(),
                                       [](const rbeispielabschnitt& a) { return a.name == "bodentabellen"; });
    ASSERT_NE(tabellen, abschnitte.end());
    // Per soil: 4 kr points, then 4 nw points, each table after its count.
    auto pos = static_cast<std::size_t>(tabellen->anfang);
    for (int boden = 0; boden < v.boeden; ++boden) {
        for (int tabelle = 0; tabelle < 2; ++tabelle) {
            pos += 4;
            for (const double druck : {1.0, 2.0, 5.0, 10.0}) {
                std::memcpy(bytes.data() + pos, &druck, 8);
                pos += 16;
            }
        }
    }
    const std::string datei = (ordner / "positiv.kvr").string();
    {
        std::ofstream o(datei, std::ios::binary);
        o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_TRUE(laden(datei));
    ASSERT_EQ(ergebnisdaten.boeden[1].fpwkr[1], 1.0);
    ASSERT_EQ(ergebnisdaten.boeden[2].fpwnw[4], 10.0);
    constexpr int automatisch = 16;
    for (const auto& [befehl, l] :
         {std::pair{514, &bloecke().krfulegende}, std::pair<int, tkrfulegende*>{515, &bloecke().nwfulegende}}) {
        SCOPED_TRACE(befehl);
        dialoge.antworten.push_back(tdialogantwort().kreuz(id(automatisch), true).klick(id(okkr)));
        befehlausfuehren(befehl);
        ASSERT_EQ(leerzeichenweg(dialoge.laeufe.back().element(id(automatisch))->text), "A&chsen automatisch");
        ASSERT_EQ(l->achsenauto, 5);
        (void)zeichnen(tdarstellung::netz);
        EXPECT_EQ(l->xma, 0);
        EXPECT_GT(l->xmb, 0);
    }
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
    projektaendern().datengesichert = true;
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
    sicherungskopiewaehlen(projektaendern());
    beispielladen();
    auto& b = bloecke();
    b.krfulegende.xleg = 123.25;
    b.krfulegende.mypenwidth = 1.5f;
    b.nwfulegende.achsenauto = 5;
    b.duvtlegende.stiftmitbodenfarbe = 5;
    b.duvtlegende.setueberschrift("k \xC3\xBC");
    befehlausfuehren(102);
    const std::string name = projekt.ergebnisdateiname;
    b.krfulegende.null(true);
    b.nwfulegende.null(true);
    b.duvtlegende.null(true);
    projektaendern().datengesichert = true;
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
    projektaendern().datengesichert = true;
    ASSERT_TRUE(laden(name));
    EXPECT_FALSE(boxen.gezeigt.empty());
    EXPECT_EQ(b.krfulegende.xleg, 60);
    EXPECT_EQ(b.nwfulegende.achsenauto, 6);
    EXPECT_EQ(b.duvtlegende.stiftmitbodenfarbe, 6);
}

}  // namespace

}  // namespace krfulegende_test
