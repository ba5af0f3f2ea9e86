#include "evaluation/ganglinien.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "base/abbildung.h"
#include "base/textcodec.h"
#include "base/zielwahl.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/schnitt.h"
#include "platform/headless/dialoge.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/routing.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace ganglinien_test {

namespace {

class ganglinienbefehle : public tmalertest {
protected:
    tplandialoge dialoge;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        auswertungseinstellungenzuruecksetzen();
        ganglinienobjekt = tkruvzeit();
        schnittobjekt.allesnullsetzen();
        sicherungskopiewaehlen(projektaendern());
    }
    // The view pixel of node k as the picking maps it back.
    static std::pair<int, int> pixel(std::int32_t k) {
        {
            tzielwahl ohneflaeche(nullptr);
            planzeichnungsinit(false);
        }
        const auto& z = geraetezustand;
        const auto& d = ergebnisdaten;
        const auto umkehren = [](double ziel, const std::function<double(int)>& welt) {
            const double w0 = welt(0), w1 = welt(1000);
            return static_cast<int>(std::lround((ziel - w0) / (w1 - w0) * 1000));
        };
        const int x = umkehren(d.knotenx[static_cast<std::size_t>(k)],
                               [&](int p) { return pixelzuweltx(p, z.rollversatz.x, abbildung.einheitenjepixelzoom); });
        const int y = umkehren(d.knoteny[static_cast<std::size_t>(k)],
                               [&](int p) { return pixelzuwelty(p, z.rollversatz.y, abbildung.einheitenjepixelzoom); });
        return {x, y};
    }
    static void klick(std::int32_t k, bool links = true) {
        const auto [x, y] = pixel(k);
        mausnachricht(links ? tmausart::linksab : tmausart::rechtsab, x, y);
    }
    static std::vector<std::int32_t> liste() {
        const auto& g = ganglinienobjekt;
        return {g.knotennummern.begin() + 1, g.knotennummern.begin() + 1 + g.anzahlknoten};
    }
    static std::size_t linien(const std::vector<rprimitiv>& p) {
        return static_cast<std::size_t>(
            std::count_if(p.begin(), p.end(), [](const rprimitiv& q) { return q.art == tprimitivart::linie; }));
    }
    // The two dialogs of 405 answered with OK; the quantity ticked by its text.
    void definieren(const std::string& groesse = "") {
        dialoge.knopf("&OK       ");
        dialoge.plan([groesse](const rdialoglauf& l) {
            tdialogantwort a;
            if (!groesse.empty()) {
                a.kreuz(tplandialoge::id(l, groesse), true);
            }
            return a.klick(tplandialoge::id(l, "&OK      "));
        });
    }
};

rbeispielvorgabe brunnenfeld() {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.feld = 1;
    v.zeitschritte = 3;
    v.nx = 10;
    v.ny = 4;
    v.boeden = 1;
    return v;
}

// As the user goes on a well field: 405 with its help and the quantity,
// clicks on three nodes (one twice, one removed and added again), 406 with
// its two dialogs shows the diagram, F9 refits it, 407 shows the points.
TEST_F(ganglinienbefehle, definierenunddarstellen) {
    const rbeispielvorgabe v = brunnenfeld();
    const std::string datei = beispiel("brunnen.kvr", v);
    ASSERT_TRUE(laden(datei));
    auto& d = ergebnisdaten;
    auto& g = ganglinienobjekt;
    dialoge.knopf("&Abbruch   ");
    befehlausfuehren(405);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
    definieren("Potential      ");
    befehlausfuehren(405);
    ASSERT_EQ(dialoge.laeufe.back().titel, "Knoten definieren");
    // Kind 5 offers neither pressure nor water content nor the section flow.
    for (const auto& e : dialoge.laeufe.back().elemente) {
        EXPECT_NE(ohneblanks(e.text), "Druck");
        EXPECT_NE(ohneblanks(e.text), "Wa&ssergehalt");
        EXPECT_NE(ohneblanks(e.text), "q (Schnitt)");
    }
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinienpunkte);
    const std::int32_t b = (v.ny / 2) * (v.nx + 1) + v.nx / 2 + 1;
    klick(1);
    klick(b);
    klick(13);
    klick(b);                                  // twice
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Knoten bereits vorhanden !||   OK   |");
    klick(b, false);                           // removed: 13 moves into its slot
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{1, 13}));
    klick(b);
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{1, 13, b}));
    EXPECT_GT(linien(zeichnen(tdarstellung::ganglinienpunkte)), 0u);
    // 406: every point shown, OK; the settings dialog, OK.
    dialoge.knopf("&OK      ");
    dialoge.knopf("&OK         ");
    befehlausfuehren(406);
    ASSERT_GE(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Einstellen");
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinien);
    EXPECT_EQ(g.anzahlzeiten, 4);
    EXPECT_EQ(g.aktwertnr, 0);
    EXPECT_EQ(d.lesezeit, 0);
    EXPECT_EQ(d.aktuellezeit, 0);
    EXPECT_EQ(g.werte[3][4], beispielpotential(v, beispielx(v, b), beispiely(v, b), beispielzeit(v, 3)));
    EXPECT_EQ(g.minzeit, 0);
    EXPECT_GT(linien(zeichnen(tdarstellung::ganglinien)), 3u);
    // F9 refits the window; 603 sets it by hand.
    g.minwert = 1e6;
    befehlausfuehren(601);
    EXPECT_LT(g.minwert, g.werte[3][4]);
    dialoge.plan([](const rdialoglauf& l) {
        const int feld = l.elemente.at(static_cast<std::size_t>(
            std::distance(l.elemente.begin(), std::find_if(l.elemente.begin(), l.elemente.end(), [](const auto& e) {
                              return ohneblanks(e.text) == "minimale  Zeit";
                          })) + 1)).id;
        return tdialogantwort().text(feld, "-5").klick(tplandialoge::id(l, "&OK       "));
    });
    befehlausfuehren(603);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Bildkoordinaten");
    EXPECT_EQ(g.minzeit, -5);
    EXPECT_EQ(system->piepser, 0);
    befehlausfuehren(407);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinienlage);
    EXPECT_GT(linien(zeichnen(tdarstellung::ganglinienlage)), 0u);
    // Saved with the evaluation file and loaded again: the points and the
    // diagram come back, the values read anew.
    boxen.gezeigt.clear();
    d.darstellungsmodus = tdarstellung::ganglinien;
    befehlausfuehren(102);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    ganglinienobjekt = tkruvzeit();
    ASSERT_TRUE(laden(datei));
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{1, 13, b}));
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinien);
    EXPECT_EQ(g.anzahlzeiten, 4);
    EXPECT_EQ(g.minzeit, -5);
    EXPECT_EQ(d.lesezeit, 0);
}

// Loading another file empties the points; 406 without points and on a
// stationary file gives its message and stays in the plan.
TEST_F(ganglinienbefehle, ohnepunkteundohnezeiten) {
    rbeispielvorgabe v = brunnenfeld();
    v.zeitschritte = 0;
    ASSERT_TRUE(laden(beispiel("stationaer.kvr", v)));
    auto& d = ergebnisdaten;
    befehlausfuehren(406);
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Keine Ganglinienpunkte definiert !||   OK   |");
    definieren();
    befehlausfuehren(405);
    klick(4);
    befehlausfuehren(406);
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Keine Zeitdaten vorhanden !!!!!!||   OK   |");
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinienpunkte);
    EXPECT_EQ(d.lesezeit, 0);
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", brunnenfeld())));
    EXPECT_EQ(ganglinienobjekt.anzahlknoten, 0);
    EXPECT_EQ(ganglinienobjekt.anzahlzeiten, -1);
}

// An instationary file without stored steps whose time list ends with the
// time 0: 406 says so, as for the ending -1.
TEST_F(ganglinienbefehle, ohnezeitenmitnullende) {
    rbeispielvorgabe v = brunnenfeld();
    v.zeitschritte = 0;
    v.endwert = false;
    std::vector<unsigned char> bytes = beispieldatei(v);
    bytes.insert(bytes.end(), 8, 0);  // the time 0.0
    const std::string datei = (ordner / "nullende.kvr").string();
    {
        std::ofstream f(datei, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_TRUE(laden(datei));
    ASSERT_EQ(projekt.zeitliste.GetCount(), 0);
    definieren();
    befehlausfuehren(405);
    klick(4);
    boxen.gezeigt.clear();
    befehlausfuehren(406);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Keine Zeitdaten vorhanden !!!!!!||   OK   |");
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::ganglinienpunkte);
    EXPECT_EQ(ganglinienobjekt.flag_knoten, 6);
    EXPECT_EQ(ganglinienobjekt.anzahlknoten, 1);
}

// Heat files: 303 to 305 are the same commands; 305 refuses without points.
TEST_F(ganglinienbefehle, waermedateien) {
    rbeispielvorgabe v;
    v.kennung = "WUZONEUWIN95_03";
    v.waerme = true;
    v.feld = 2;
    v.zeitschritte = 2;
    v.nx = 6;
    v.ny = 3;
    ASSERT_TRUE(laden(beispiel("waerme.kvr", v)));
    auto& d = ergebnisdaten;
    ASSERT_FALSE(d.stroemungsdaten);
    boxen.gezeigt.clear();
    befehlausfuehren(305);
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Keine Ganglinienpunkte definiert !||OK      |");
    definieren();
    befehlausfuehren(303);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinienpunkte);
    klick(5);
    dialoge.knopf("&OK      ");
    dialoge.knopf("&OK         ");
    befehlausfuehren(304);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinien);
    EXPECT_EQ(ganglinienobjekt.getwertstr(), " Temperatur");
    ganglinienobjekt.maxwert = -1e6;           // 501 refits the diagram
    befehlausfuehren(501);
    EXPECT_GT(ganglinienobjekt.maxwert, ganglinienobjekt.werte[1][3]);
    EXPECT_EQ(ganglinienobjekt.werte[1][3], beispielpotential(v, beispielx(v, 5), beispiely(v, 5), beispielzeit(v, 2)));
    befehlausfuehren(305);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinienlage);
    EXPECT_EQ(system->piepser, 0);
}

// The pens dialog from the settings dialog: "laden" takes a file into the
// working copies, "Abbruch" of the settings dialog leaves the pens as they
// were; "fertig" keeps them.
TEST_F(ganglinienbefehle, stifteunddatei) {
    const rbeispielvorgabe v = brunnenfeld();
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
    auto& g = ganglinienobjekt;
    definieren();
    befehlausfuehren(405);
    klick(1);
    const std::string datei = (ordner / "rot.kvr_1").string();
    {
        tganglinienstiftfeld s = standardganglinienstifte();
        tganglinienstrichfeld st = standardganglinienstriche();
        s[0] = {1.25f, 1, 2, 3};
        const std::string text = stiftdateitext(s, st);
        std::FILE* f = std::fopen(datei.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    g.stifname = datei;
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    const auto vorher = auswertungseinstellungen.ganglinienstifte[0];
    // 406: OK; Einstellen: pens; pens: laden, then fertig; Einstellen: Abbruch.
    dialoge.knopf("&OK      ");
    dialoge.knopf("Stifte und Strichelung");
    dialoge.knopf("laden        ");
    dialoge.knopf("fertig       ");
    dialoge.knopf("&Abbruch    ");
    befehlausfuehren(406);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Einstellen");
    EXPECT_EQ(auswertungseinstellungen.ganglinienstifte[0].r, vorher.r);
    EXPECT_EQ(auswertungseinstellungen.ganglinienstifte[0].penwidth, vorher.penwidth);
    // Again, with OK at the end: the loaded pens stay.
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    dialoge.knopf("&OK      ");
    dialoge.knopf("Stifte und Strichelung");
    dialoge.knopf("laden        ");
    dialoge.knopf("fertig       ");
    dialoge.knopf("&OK         ");
    befehlausfuehren(406);
    EXPECT_EQ(auswertungseinstellungen.ganglinienstifte[0].r, 1);
    EXPECT_EQ(auswertungseinstellungen.ganglinienstifte[0].penwidth, 1.25f);
    // A file of 41 pens is refused with the message; nothing changes.
    {
        std::FILE* f = std::fopen(datei.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string text = "KRUV Stifte und Strichelung_V2\r\n41\r\n";
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    dialoge.knopf("&OK      ");
    dialoge.knopf("Stifte und Strichelung");
    dialoge.knopf("laden        ");
    dialoge.knopf("fertig       ");
    dialoge.knopf("&OK         ");
    boxen.gezeigt.clear();
    befehlausfuehren(406);
    ASSERT_FALSE(boxen.gezeigt.empty());
    EXPECT_EQ(boxen.gezeigt.front(), "Fehler|Datei ungeeignet!||OK      |");
    EXPECT_EQ(auswertungseinstellungen.ganglinienstifte[0].r, 1);
}

// Point names are cut and padded by characters, not bytes: the rows of the
// pens dialog hold 20 characters, the colour dialog's title the row's
// label, a typed name (up to the 253 characters of its field) whole.
TEST_F(ganglinienbefehle, namenzeichenweise) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", brunnenfeld())));
    auto& g = ganglinienobjekt;
    const std::string lang = [] {
        std::string t;
        for (int i = 0; i < 253; ++i) {  // the most the name field takes
            t += "\xC3\xA4";             // ä
        }
        return t;
    }();
    const struct {
        std::int32_t knoten;
        std::string name, zeile;
    } faelle[] = {
        {1,
         "Brunnenmessstelle S\xC3\xBC"
         "d",
         "Brunnenmessstelle S\xC3\xBC"},
        {13, "Pegel \xC3\xB6", "Pegel \xC3\xB6             "},
        {24, "Grundwassermessstelle 7", "Grundwassermessstell"},
        {35, lang, std::string(utf8anfang(lang, 20))},
    };
    dialoge.knopf("&OK       ");
    dialoge.plan([](const rdialoglauf& l) {
        return tdialogantwort()
            .kreuz(tplandialoge::id(l, "Knoten mit Namen kennzeichnen"), true)
            .klick(tplandialoge::id(l, "&OK      "));
    });
    befehlausfuehren(405);
    ASSERT_EQ(g.knotenmitnamenkennzeichnen, 5);
    for (const auto& f : faelle) {
        dialoge.plan([name = f.name](const rdialoglauf& l) {
            return tdialogantwort()
                .text(tplandialoge::id(l, "Bezeichnung:", 1), name)
                .klick(tplandialoge::id(l, "&OK      "));
        });
        klick(f.knoten);
    }
    ASSERT_EQ(g.anzahlknoten, 4);
    EXPECT_EQ(g.pktnamen[4], lang);
    // 406: points OK; Einstellen: pens; pens: the first row's colour, then
    // Abbruch; Einstellen: Abbruch.
    std::vector<std::string> zeilen;
    dialoge.knopf("&OK      ");
    dialoge.knopf("Stifte und Strichelung");
    dialoge.plan([&](const rdialoglauf& l) {
        for (const auto& f : faelle) {
            const auto e = std::find_if(l.elemente.begin(), l.elemente.end(), [&](const rsteuerelement& s) {
                return s.text.rfind(std::string(utf8anfang(f.name, 5)), 0) == 0;
            });
            zeilen.push_back(e == l.elemente.end() ? std::string() : e->text);
        }
        return tdialogantwort().klick(tplandialoge::id(l, zeilen.front()));
    });
    dialoge.knopf("Abbruch      ");
    dialoge.knopf("&Abbruch    ");
    befehlausfuehren(406);
    ASSERT_EQ(zeilen.size(), std::size(faelle));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        // The dialog's texts come without their trailing blanks.
        EXPECT_EQ(zeilen[i], ohneblanks(faelle[i].zeile));
        EXPECT_TRUE(utf8gueltig(zeilen[i]));
    }
    ASSERT_EQ(standarddialoge.farbtitel.size(), 1u);
    EXPECT_EQ(standarddialoge.farbtitel[0], "Farbe: Brunnenmessstelle S\xC3\xBC");
}

}  // namespace

namespace {

rbeispielvorgabe saeule() {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.zeitschritte = 3;
    v.zeitabstand = 100;                       // the soil's time factor: 1, 0.5, 0.8, then 1
    v.nx = 10;
    v.ny = 4;
    v.boeden = 1;
    return v;
}

// The hydrograph of the section flow as the user goes: a section up the
// middle column, 405 with "q (Schnitt)", the points dialog, the settings.
// The field stands still, so each column follows the time factor of its
// own step. A section along the bottom edge shows its box once and reads
// nothing; the section stays.
TEST_F(ganglinienbefehle, schnittwassermenge) {
    ASSERT_TRUE(laden(beispiel("saeule.kvr", saeule())));
    auto& d = ergebnisdaten;
    auto& g = ganglinienobjekt;
    auto& s = schnittobjekt;
    s.anzpotknoten = 5;
    for (std::int32_t j = 0; j < 5; ++j) {
        s.potknoten[static_cast<std::size_t>(j + 1)] = j * 11 + 6;
    }
    const auto art = [&](std::int32_t n) {
        definieren("q (Schnitt)   ");
        for (std::int32_t i = 0; i < n; ++i) {
            dialoge.knopf(i == 0 ? "OK     " : "&OK         ");
        }
        befehlausfuehren(405);
    };
    art(2);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinien);
    EXPECT_EQ(g.knoten_art, 8);
    ASSERT_EQ(g.anzahlzeiten, 4);
    const double q0 = g.werte[1][1];
    EXPECT_GT(q0, 0);
    const double faktor[] = {1.0, 0.5, 0.8, 1.0};
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_NEAR(g.werte[1][k], q0 * faktor[k - 1], 1e-12 * q0) << k;
    }
    EXPECT_EQ(d.aktuellezeit, 0);
    EXPECT_EQ(q0, s.schnittwassermenge(false).value_or(-1));

    const std::size_t vorher = boxen.gezeigt.size();
    s.anzpotknoten = 3;
    for (std::int32_t j = 1; j <= 3; ++j) {
        s.potknoten[static_cast<std::size_t>(j)] = j;
    }
    g.zuruecksetzen();
    art(0);
    ASSERT_EQ(boxen.gezeigt.size(), vorher + 1);
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Schnitt verläuft zumindest teilweise über|einen Systemrand. Das "
                                    "erzeugt fehlerhafte|Wassermengen !||OK      |");
    EXPECT_EQ(s.anzpotknoten, 3);
    EXPECT_EQ(g.flag_knoten, 6);
    EXPECT_EQ(d.aktuellezeit, 0);
    EXPECT_EQ(d.potential[20], d.potentialstart[20]);
}

// "q (Schnitt)" is offered only with a section of two nodes or more; where
// the current quantity is not offered "Potential" is ticked. A refused
// choice of the section flow leaves the user's points and quantity.
TEST_F(ganglinienbefehle, schnittwassermengenurmitschnitt) {
    ASSERT_TRUE(laden(beispiel("saeule.kvr", saeule())));
    auto& g = ganglinienobjekt;
    auto& s = schnittobjekt;
    definieren("Potential      ");
    befehlausfuehren(405);
    klick(1);
    klick(13);
    klick(24);
    const std::vector<std::int32_t> punkte{1, 13, 24};
    ASSERT_EQ(liste(), punkte);
    const auto schnittsetzen = [&](std::int32_t n) {
        s.anzpotknoten = n;
        for (std::int32_t j = 0; j < n; ++j) {
            s.potknoten[static_cast<std::size_t>(j + 1)] = j * 11 + 6;
        }
    };
    // The quantity dialog as built: whether "q (Schnitt)" is offered, and
    // the radio button ticked.
    const auto angebot = [&] {
        dialoge.knopf("&OK       ");
        dialoge.knopf("&Abbruch ");
        befehlausfuehren(405);
        const rdialoglauf& l = dialoge.laeufe.back();
        EXPECT_EQ(l.titel, "Knoten definieren");
        bool schnitt = false, potential = false;
        for (const auto& e : l.elemente) {
            schnitt = schnitt || ohneblanks(e.text) == "q (Schnitt)";
            potential = potential || (ohneblanks(e.text) == "Potential" && e.angekreuzt);
        }
        return std::pair{schnitt, potential};
    };
    const struct {
        std::int32_t knoten;
        bool angeboten;
    } faelle[] = {{0, false}, {1, false}, {2, true}, {5, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knoten);
        schnittsetzen(f.knoten);
        EXPECT_EQ(angebot().first, f.angeboten);
        EXPECT_EQ(liste(), punkte);
    }
    // Chosen on a section along the system's edge: its flow is refused
    // with the box, and nothing is lost.
    s.anzpotknoten = 3;
    for (std::int32_t j = 1; j <= 3; ++j) {
        s.potknoten[static_cast<std::size_t>(j)] = j;
    }
    const std::size_t boxenvorher = boxen.gezeigt.size();
    definieren("q (Schnitt)   ");
    befehlausfuehren(405);
    ASSERT_EQ(boxen.gezeigt.size(), boxenvorher + 1);
    EXPECT_EQ(boxen.gezeigt.back().rfind("Fehler|Schnitt verl\xC3\xA4uft zumindest teilweise", 0), 0u);
    EXPECT_EQ(liste(), punkte);
    EXPECT_EQ(g.knoten_art, 1);
    EXPECT_EQ(g.flag_knoten, 6);
    schnittsetzen(5);
    // Taken: one curve of the section flow. Without the section the
    // quantity is no longer offered and "Potential" is ticked.
    definieren("q (Schnitt)   ");
    dialoge.knopf("OK     ");
    dialoge.knopf("&OK         ");
    befehlausfuehren(405);
    EXPECT_EQ(g.knoten_art, 8);
    EXPECT_EQ(g.anzahlknoten, 1);
    schnittsetzen(1);
    const auto [schnitt, potential] = angebot();
    EXPECT_FALSE(schnitt);
    EXPECT_TRUE(potential);
}

}  // namespace

namespace {

std::string dateitext(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    return inhalt.str();
}

// 408 writes the definition file, 409 reads it back into emptied
// hydrographs and shows the points (13). With heat results 306 refuses
// while no point is defined and 307 refuses the flow file.
TEST_F(ganglinienbefehle, knotendatei) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", brunnenfeld())));
    auto& d = ergebnisdaten;
    auto& g = ganglinienobjekt;
    g.anzahlknoten = 2;
    g.knotennummern[1] = 13;
    g.knotennummern[2] = 1;
    g.pktnamen[1] = "Süd";
    g.darstellen[2] = 6;
    g.knotenmitnamenkennzeichnen = 5;
    const std::string datei = (ordner / "punkte.knt").string();
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehlausfuehren(408);
    const std::string text = dateitext(datei);
    EXPECT_EQ(text, gangliniendateitext(g, true));
    EXPECT_EQ(text.rfind("KRUVZEIT V02\r\n", 0), 0u);
    EXPECT_EQ(g.knotenname, datei);
    g = tkruvzeit();
    g.knotenname = datei;
    d.darstellungsmodus = tdarstellung::netz;
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehlausfuehren(409);
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{13, 1}));
    EXPECT_EQ(g.pktnamen[1], "Süd");
    EXPECT_EQ(g.darstellen[2], 6);
    EXPECT_EQ(g.flag_knoten, 6);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::ganglinienlage);

    rbeispielvorgabe w = brunnenfeld();
    w.kennung = "WUZONEUWIN95_03";
    w.waerme = true;
    ASSERT_TRUE(laden(beispiel("waerme.kvr", w)));
    g = tkruvzeit();
    g.knotenname = datei;
    d.darstellungsmodus = tdarstellung::netz;
    const std::size_t vorher = boxen.gezeigt.size();
    befehlausfuehren(306);
    ASSERT_EQ(boxen.gezeigt.size(), vorher + 1);
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Keine Ganglinienpunkte definiert !||OK      |");
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehlausfuehren(307);
    ASSERT_EQ(boxen.gezeigt.size(), vorher + 2);
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Datei ungeeignet !||OK    |");
    EXPECT_EQ(g.anzahlknoten, 0);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
    EXPECT_EQ(system->piepser, 0);
}

}  // namespace

}  // namespace ganglinien_test
