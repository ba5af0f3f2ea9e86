#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "base/abbildung.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/linearpot.h"
#include "evaluation/viereck.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "results/einheitentexte.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "shell/routing.h"
#include "tests/shell/shell_hilfe.h"

namespace wassermengenauswertung_test {

// The water quantities inside a quadrilateral and along a node polyline as
// the user reaches them: 211 with the pie dialog's follow-up, then the
// mouse in the plan, Return for the polyline.

namespace {

constexpr int id(int nr) { return nr + 100; }

// Pie dialog of a file without sums: 18 "im &Viereck", 19 "entlang
// &Schnitt", 20 OK. Polyline start dialog: 5 "&Farbe", 7 the width, 8
// "&Schnitt laden", then "&vorher. Schnitt" when offered, then OK.
constexpr int imviereck = 18, entlangschnitt = 19, kreisok = 20;
constexpr int schnittladen = 8;

class wassermengenauswertung : public tmalertest {
protected:
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    tshellergebnisumgebung ergebnis;
    tshellauswertungsumgebung auswertung;

    void SetUp() override {
        tmalertest::SetUp();
        auswertungseinstellungenzuruecksetzen();
        dienste.setze(&dialoge).setze(&eingabe).setze(&ergebnis).setze(auswertungsumgebung, &auswertung);
        dialoge.messbar = false;
        geraetezustand.ansichtfenster = tfensterid{7};
    }
    // The view pixel of a world point, as the plan maps a click back.
    static std::pair<int, int> pixel(double wx, double wy) {
        const auto& p = plan;
        const auto& z = geraetezustand;
        rplanfaktoren f;
        f.berechnen(abbildung.blattfaktor, p.xp1, p.yp1, p.xp2, p.yp2, p.xm1, p.ym1, p.xm2, p.ym2);
        const double r = abbildung.einheitenjepixelzoom / abbildung.einheitenjepixel;
        const double gx = (wx - p.xm1) / f.fakx + f.xpp1;
        const double gy = (wy - p.ym1) / f.faky + f.ypp1;
        const int x = static_cast<int>(std::lround(gx / r)) - z.rollversatz.x + z.clientbereich.links;
        const int y = z.clientbereich.hoehe + z.rollversatz.y - z.clientbereich.oben - static_cast<int>(std::lround(gy / r));
        return {x, y};
    }
    static void klick(double wx, double wy, bool links = true) {
        const auto [x, y] = pixel(wx, wy);
        mausnachricht(tmausart::bewegung, x, y);
        mausnachricht(links ? tmausart::linksab : tmausart::rechtsab, x, y);
        mausnachricht(links ? tmausart::linksauf : tmausart::rechtsauf, x, y);
    }
    static void knotenklick(std::int32_t k) {
        const auto& d = ergebnisdaten;
        klick(d.knotenx[static_cast<std::size_t>(k)], d.knoteny[static_cast<std::size_t>(k)]);
    }
    // The texts of the last dialog run.
    std::vector<std::string> texte() const {
        std::vector<std::string> t;
        for (const auto& e : dialoge.laeufe.back().elemente) {
            t.push_back(e.text);
        }
        return t;
    }
    bool enthaelt(const std::string& text) const {
        const auto t = texte();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // 211 with the follow-up chosen in the pie dialog; then the polyline's
    // start dialog pressing knopf.
    void wassermengen(int folge, int knopf = 0) {
        dialoge.antworten.push_back(tdialogantwort().kreuz(id(folge), true).klick(id(kreisok)));
        if (knopf > 0) {
            dialoge.antworten.push_back(tdialogantwort().klick(id(knopf)));
        }
        befehl_stroemung(211);
    }
};

rbeispielvorgabe netz(std::int32_t feld) {
    rbeispielvorgabe v;
    v.feld = feld;
    v.nx = 10;
    v.ny = 6;
    v.boeden = 1;
    return v;
}

// 211, "im &Viereck", four clicks: the box of the sums. Around the well
// of a steady file: its rate alone; around the whole uniform field: in =
// out. A quadrilateral given clockwise gives the message and no box.
TEST_F(wassermengenauswertung, viereck) {
    struct {
        const char* name;
        std::int32_t feld;
        double x1, y1, x2, y2;
        double positiv, negativ;
    } const faelle[] = {
        {"well", 1, 400, 200, 600, 300, 0, -0.01},
        {"uniform field, all nodes", 0, -50, -50, 1050, 550, 7 * 0.001, -7 * 0.001},
        {"uniform field, inflow side", 0, -50, -50, 50, 550, 7 * 0.001, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(laden(beispiel(std::string(f.name) + ".kvr", netz(f.feld))));
        const std::string e = wassermengeneinheitstr();
        wassermengen(imviereck);
        ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::wassermengen);
        ASSERT_TRUE(wassermengenviereck.aktiv);
        const std::size_t vorher = dialoge.laeufe.size();
        klick(f.x1, f.y1);
        klick(f.x2, f.y1);
        klick(f.x2, f.y2);
        EXPECT_EQ(dialoge.laeufe.size(), vorher);
        klick(f.x1, f.y2);
        ASSERT_EQ(dialoge.laeufe.size(), vorher + 1);
        EXPECT_EQ(dialoge.laeufe.back().titel, "Wassermengen");
        EXPECT_TRUE(enthaelt("Wassermengen innerhalb des Vierecks"));
        EXPECT_TRUE(enthaelt("positiv [" + e + "]: " + exponenttext(f.positiv, 6)));
        EXPECT_TRUE(enthaelt("negativ [" + e + "]: " + exponenttext(f.negativ, 6)));
        EXPECT_TRUE(enthaelt("Summe [" + e + "]: " + exponenttext(f.negativ + f.positiv, 6)));
        EXPECT_FALSE(enthaelt("Aufsummierte Wassermengen innerhalb des Vierecks"));
    }
    // Clockwise: refused at the third corner, picking goes on.
    boxen.gezeigt.clear();
    const std::size_t vorher = dialoge.laeufe.size();
    klick(0, 0);
    klick(0, 500);
    klick(1000, 500);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Links herum anklicken !||&OK    |");
    EXPECT_EQ(wassermengenviereck.anz, 0);
    // Another command ends the picking: clicks are offered elsewhere.
    befehl_stroemung(203);
    klick(0, 0);
    EXPECT_EQ(wassermengenviereck.anz, 0);
    EXPECT_EQ(dialoge.laeufe.size(), vorher);
    // Loading another file switches it off.
    ASSERT_TRUE(laden(beispiel("nochmal.kvr", netz(1))));
    EXPECT_FALSE(wassermengenviereck.aktiv);
}

// Kind 0 with the quantities through the covering layer: the first dialog
// chooses them, the box is titled for them and sums them.
TEST_F(wassermengenauswertung, viereckdeckschicht) {
    rbeispielvorgabe v = netz(0);
    v.systemart = 0;
    ASSERT_TRUE(laden(beispiel("deck.kvr", v)));
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(2), true).klick(id(3)));
    // The pie dialog has its note line first: everything one further.
    dialoge.antworten.push_back(tdialogantwort().klick(id(kreisok + 1)));
    befehl_stroemung(211);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::wassermengen);
    klick(250, 100);
    klick(750, 100);
    klick(750, 400);
    klick(250, 400);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Wassermengen durch die Deckschicht");
    double positiv = 0, negativ = 0;
    for (std::int32_t k = 1; k <= beispielknotenanzahl(v); ++k) {
        const double x = beispielx(v, k), y = beispiely(v, k), q = beispielmengedeck(v, k, 0);
        if (x > 250 && x < 750 && y > 100 && y < 400) {
            (q >= 0 ? positiv : negativ) += q;
        }
    }
    ASSERT_NE(positiv + negativ, 0);
    const std::string e = wassermengeneinheitstr();
    EXPECT_TRUE(enthaelt("positiv [" + e + "]: " + exponenttext(positiv, 6)));
    EXPECT_TRUE(enthaelt("negativ [" + e + "]: " + exponenttext(negativ, 6)));
}

// The summed quantities of 212 appear below the current ones.
TEST_F(wassermengenauswertung, viereckaufsummiert) {
    rbeispielvorgabe v = netz(1);
    v.systemart = 5;
    v.zeitschritte = 3;
    ASSERT_TRUE(laden(beispiel("brunnenzeit.kvr", v)));
    zeitanzeige.zeitstellen = 0;
    // Interval 0 to 30 (all three steps); pie dialog with sums: OK is 21.
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "0").text(id(4), "30").klick(id(5)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(kreisok + 1)));
    befehl_stroemung(212);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::wassermengen);
    klick(400, 200);
    klick(600, 200);
    klick(600, 300);
    klick(400, 300);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Wassermengen");
    // The initial state: no quantity yet; the sum is the trapezoid rule
    // over the well's rate.
    double summe = 0, vorige = 0;
    for (std::int32_t s = 1; s <= 3; ++s) {
        const double t = beispielzeit(v, s), q = beispielmenge(v, 39, t);
        summe += 0.5 * (vorige + q) * 10;
        vorige = q;
    }
    ASSERT_EQ(beispielmenge(v, 39, 0), 0);
    EXPECT_TRUE(enthaelt("Aufsummierte Wassermengen innerhalb des Vierecks"));
    EXPECT_TRUE(enthaelt("negativ [L³]: " + exponenttext(summe, 6)));
    EXPECT_TRUE(enthaelt("positiv [L³]: " + exponenttext(0, 6)));
}

// 211, "entlang &Schnitt": clicks along the inflow side of the uniform
// field (a walk fills the nodes between), the line drawn in mode 22, a
// right click drops the last node, Return shows the sums and empties the
// list; "&vorher. Schnitt" brings it back.
TEST_F(wassermengenauswertung, schnitt) {
    const rbeispielvorgabe v = netz(0);
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    const std::int32_t spalte = v.nx + 1;
    auto& s = wassermengenschnitt;
    wassermengen(entlangschnitt, schnittladen + 1);
    ASSERT_EQ(dialoge.laeufe.back().titel, "Wassermengen im Schnitt");
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::wassermengenlinie);
    ASSERT_TRUE(s.aktiv);
    knotenklick(1);
    knotenklick(1 + v.ny * spalte);            // the top of the inflow side: a walk
    ASSERT_EQ(s.anzpotknoten, v.ny + 1);
    for (std::int32_t i = 1; i <= s.anzpotknoten; ++i) {
        EXPECT_EQ(s.potknoten[static_cast<std::size_t>(i)], 1 + (i - 1) * spalte);
    }
    knotenklick(2 + v.ny * spalte);            // a neighbour, then dropped
    EXPECT_EQ(s.anzpotknoten, v.ny + 2);
    klick(0, 0, false);
    EXPECT_EQ(s.anzpotknoten, v.ny + 1);
    // The last node again beeps.
    knotenklick(1 + v.ny * spalte);
    EXPECT_EQ(system->piepser, 1);
    // Mode 22: the pies, then the line and its numbers.
    const auto zaehle = [](const std::vector<rprimitiv>& b, tprimitivart art) {
        return std::count_if(b.begin(), b.end(), [art](const rprimitiv& p) { return p.art == art; });
    };
    const std::vector<rprimitiv> bild = zeichnen(tdarstellung::wassermengenlinie),
                                 kreise = zeichnen(tdarstellung::wassermengen);
    EXPECT_GE(zaehle(bild, tprimitivart::linie), zaehle(kreise, tprimitivart::linie) + v.ny);
    EXPECT_TRUE(std::any_of(bild.begin(), bild.end(), [](const rprimitiv& p) {
        return p.art == tprimitivart::stift && p.farbe == rcolor_ext{0, 255, 0};
    }));
    ergebnisdaten.darstellungsmodus = tdarstellung::wassermengenlinie;
    const std::size_t vorher = dialoge.laeufe.size();
    tastegedrueckt(13, false);
    ASSERT_EQ(dialoge.laeufe.size(), vorher + 1);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Wassermengen");
    EXPECT_TRUE(enthaelt("Wassermengen entlang des Schnitts"));
    const double q = (v.ny + 1) * 0.001;
    EXPECT_TRUE(enthaelt("positiv [L³/T]: " + exponenttext(q, 6)));
    EXPECT_TRUE(enthaelt("Summe [L³/T]: " + exponenttext(q, 6)));
    EXPECT_FALSE(enthaelt("Mindestens 1 Knoten war mehrmals im Schnitt vorhanden."));
    EXPECT_EQ(s.anzpotknoten, 0);
    EXPECT_EQ(s.oldanzpotknoten, v.ny + 1);
    // "&vorher. Schnitt" (now offered as item 9, OK is 10).
    wassermengen(entlangschnitt, 9);
    EXPECT_TRUE(enthaelt("&vorher. Schnitt"));
    EXPECT_EQ(s.anzpotknoten, v.ny + 1);
    // Back and forth: node 1 + spalte twice, evaluated once, with the note.
    knotenklick(2 + v.ny * spalte);
    knotenklick(1 + v.ny * spalte);
    EXPECT_EQ(s.anzpotknoten, v.ny + 3);
    tastegedrueckt(13, false);
    EXPECT_TRUE(enthaelt("Mindestens 1 Knoten war mehrmals im Schnitt vorhanden."));
    EXPECT_TRUE(enthaelt("Die entsprechenden Knoten wurden nur einmal ausgewertet."));
    EXPECT_TRUE(enthaelt("positiv [L³/T]: " + exponenttext(q, 6)));
    // Fewer than two nodes: Return is not taken.
    ASSERT_EQ(s.anzpotknoten, 0);
    const std::size_t laeufe = dialoge.laeufe.size();
    tastegedrueckt(13, false);
    EXPECT_EQ(dialoge.laeufe.size(), laeufe);
}

// ".fes" files through the start dialog and the result box: saved with
// "&Schnitt speichern", loaded with "&Schnitt laden  "; a file of another
// mesh is refused with its message and the polyline starts empty.
TEST_F(wassermengenauswertung, fesdatei) {
    const rbeispielvorgabe v = netz(0);
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    auto& s = wassermengenschnitt;
    wassermengen(entlangschnitt, schnittladen + 1);
    knotenklick(1);
    knotenklick(2);
    knotenklick(3);
    const std::string fes = (ordner / "linie.fes").string();
    standarddialoge.dateiantworten.push_back({true, fes + std::string(1, '\0'), 1});
    // The result box: four lines, then "&Schnitt speichern".
    dialoge.antworten.push_back(tdialogantwort().klick(id(5)));
    tastegedrueckt(13, false);
    {
        // Closed again before the program opens the file (Windows shares no open file).
        std::ifstream f(fes, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, std::string(feskennung) + "\r\n3\r\n1\r\n2\r\n3\r\n");
    }
    // Loaded again through the start dialog.
    standarddialoge.dateiantworten.push_back({true, fes + std::string(1, '\0'), 1});
    wassermengen(entlangschnitt, schnittladen);
    EXPECT_EQ(s.anzpotknoten, 3);
    EXPECT_EQ(s.potknoten[3], 3);
    // A node beyond the mesh.
    {
        std::ofstream g(fes, std::ios::binary);
        g << feskennung << "\r\n2\r\n1\r\n" << ergebnisdaten.kkn + 1 << "\r\n";
    }
    boxen.gezeigt.clear();
    standarddialoge.dateiantworten.push_back({true, fes + std::string(1, '\0'), 1});
    wassermengen(entlangschnitt, schnittladen);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Schnitt nicht kompatibel !||OK      |");
    EXPECT_EQ(s.anzpotknoten, 0);
    EXPECT_EQ(s.oldanzpotknoten, 0);
    EXPECT_TRUE(s.aktiv);
    // One node: refused without a message, the polyline starts empty.
    {
        std::ofstream g(fes, std::ios::binary);
        g << feskennung << "\r\n1\r\n1\r\n";
    }
    boxen.gezeigt.clear();
    standarddialoge.dateiantworten.push_back({true, fes + std::string(1, '\0'), 1});
    wassermengen(entlangschnitt, schnittladen);
    EXPECT_TRUE(boxen.gezeigt.empty());
    EXPECT_EQ(s.anzpotknoten, 0);
    // Another identifier.
    {
        std::ofstream g(fes, std::ios::binary);
        g << "FE-Schnitt für Wassermengen\r\n1\r\n1\r\n";
    }
    boxen.gezeigt.clear();
    standarddialoge.dateiantworten.push_back({true, fes + std::string(1, '\0'), 1});
    wassermengen(entlangschnitt, schnittladen);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Datei ungeeignet !||OK      |");
    EXPECT_EQ(s.anzpotknoten, 0);
}

// A walk that would pass the list's limit of 56250 nodes fails and leaves
// the list as before; a click on a neighbour of a full list gives the
// message and appends nothing.
TEST_F(wassermengenauswertung, listengrenze) {
    const rbeispielvorgabe v = netz(0);
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    auto& s = wassermengenschnitt;
    wassermengen(entlangschnitt, schnittladen + 1);
    s.anzpotknoten = maxpotknoten - 1;
    std::fill(s.potknoten.begin() + 1, s.potknoten.begin() + maxpotknoten, 1);
    EXPECT_FALSE(s.knotenwegsuchen(1 + v.ny * (v.nx + 1)));   // five nodes on the way
    EXPECT_EQ(s.anzpotknoten, maxpotknoten - 1);
    // The limit is tested before the target: one node on the way is one too many.
    EXPECT_FALSE(s.knotenwegsuchen(3));
    EXPECT_EQ(s.anzpotknoten, maxpotknoten - 1);
    s.anzpotknoten = maxpotknoten - 2;
    EXPECT_TRUE(s.knotenwegsuchen(3));
    EXPECT_EQ(s.anzpotknoten, maxpotknoten - 1);
    EXPECT_EQ(s.potknoten[static_cast<std::size_t>(maxpotknoten - 1)], 2);
    s.anzpotknoten = maxpotknoten;
    s.potknoten[static_cast<std::size_t>(maxpotknoten)] = 1;
    // Nothing recorded: the list's 56250 numbers are drawn on no surface.
    geraetezustand.aktuellerdc = nullptr;
    knotenklick(2);
    geraetezustand.aktuellerdc = &flaeche;
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Zu viele Knoten !||OK      |");
    EXPECT_EQ(s.anzpotknoten, maxpotknoten);
}

}  // namespace

}  // namespace wassermengenauswertung_test
