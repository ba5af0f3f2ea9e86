#include <algorithm>

#include "base/stift.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/pfeile.h"
#include "evaluation/wassermengen.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/knotenwerte.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "shell/start.h"
#include "tests/shell/shell_hilfe.h"

namespace pfeile_test {

// The arrows as a user reaches them: a file loaded through "&Laden", then
// 209 or 210 with the arrow dialog answered, then the painter.

namespace {

constexpr int id(int nr) { return nr + 100; }

// Arrow dialog items of a horizontal kind: 6 length, 9 coloured heads,
// 11 "Pfeil&farbe ", 15 raster, 17/19 spacings; with the soil-colour box
// (209) 21 soil exclusion, 23 its number, 24 OK, 25 Abbruch; without it
// (210) everything from the exclusion on one lower.
constexpr int laenge = 6, spitzen = 9, farbknopf = 11, raster = 15, rasterx = 17;
constexpr int ausschluss = 21, ok = 24, abbruch = 25;

class pfeilbefehle : public tmalertest {
protected:
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    tshellergebnisumgebung ergebnis;
    tshellauswertungsumgebung auswertung;

    void SetUp() override {
        tmalertest::SetUp();
        ansichtzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        titelangaben = {};
        dienste.setze(&dialoge).setze(&eingabe).setze(&ergebnis).setze(auswertungsumgebung, &auswertung);
        dialoge.messbar = false;
        objekteanlegen();
        auto& g = geraetezustand;
        g.ansichtfenster = tfensterid{7};
        g.clientrechteck = {0, 0, 700, 1000};
        g.bildschirmhoehe = 1000;
    }
    static std::size_t anzahl(const std::vector<rprimitiv>& p, tprimitivart art) {
        return static_cast<std::size_t>(
            std::count_if(p.begin(), p.end(), [art](const rprimitiv& q) { return q.art == art; }));
    }
};

// 209: the dialog's length, coloured heads, OK: mode 5 with one arrow per
// element (four strokes and a filled head each); then the raster.
TEST_F(pfeilbefehle, pfeileallein) {
    rbeispielvorgabe v;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    auto& a = auswertungseinstellungen;
    const std::vector<rprimitiv> netz = zeichnen(tdarstellung::netz);
    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().text(id(laenge), "25").kreuz(id(spitzen), true).klick(id(ok)));
    befehl_stroemung(209);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Geschwindigkeiten + Gradienten");
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::pfeile);
    EXPECT_EQ(a.maxpfeillaenge, 25);
    EXPECT_EQ(a.geschwindigkeitsmassstab, 25 / allezeiten.aktuell.geschwindigkeit);
    EXPECT_FALSE(projekt.datengesichert);
    const std::vector<rprimitiv> p = zeichnen(tdarstellung::pfeile);
    const std::int32_t kel = ergebnisdaten.kel;
    EXPECT_GE(anzahl(p, tprimitivart::polygon), static_cast<std::size_t>(kel));
    EXPECT_GE(anzahl(p, tprimitivart::linie), 4u * static_cast<std::size_t>(kel));
    // The raster: 11 to 100 columns and rows, spacing stored.
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(raster), true).text(id(rasterx), "0.01").klick(id(ok)));
    befehl_stroemung(209);
    EXPECT_EQ(a.pfeileimraster, 5);
    EXPECT_EQ(a.pfeilrasterx, 0.1);
    const std::vector<rprimitiv> r = zeichnen(tdarstellung::pfeile);
    EXPECT_NEAR(a.pfeilrasterx, (v.breite - 0.0002) / 99.1, 1e-9);
    EXPECT_GT(anzahl(r, tprimitivart::polygon), anzahl(p, tprimitivart::polygon));
}

// Abbruch after the pen colour was changed puts every setting back, pen 4 too.
TEST_F(pfeilbefehle, abbruchstelltzurueck) {
    rbeispielvorgabe v;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    auto& a = auswertungseinstellungen;
    ergebnisdaten.darstellungsmodus = tdarstellung::umriss;
    const rstifttype_ext stift = stiftzustand.stifttabelle[3];
    const double alt = a.maxpfeillaenge;
    standarddialoge.farbantworten.push_back({true, {1, 2, 3}});
    dialoge.antworten.push_back(tdialogantwort().text(id(laenge), "99").klick(id(farbknopf)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch)));
    befehl_stroemung(209);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    ASSERT_EQ(standarddialoge.farbtitel.size(), 1u);
    EXPECT_EQ(a.maxpfeillaenge, alt);
    EXPECT_EQ(stiftzustand.stifttabelle[3], stift);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::umriss);
}

// A changed soil exclusion shows the dialog again with the maxima anew.
TEST_F(pfeilbefehle, bodenausschlusszeigtneu) {
    rbeispielvorgabe v;
    v.boeden = 2;
    ASSERT_TRUE(laden(beispiel("zweiboeden.kvr", v)));
    pfeilmaximaberechnen(false);
    const double beide = allezeiten.aktuell.geschwindigkeit;
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(ausschluss), true).text(id(ausschluss + 2), "2").klick(id(ok)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(ok)));
    befehl_stroemung(209);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::pfeile);
    EXPECT_EQ(ergebnisdaten.bodenausschluss, 5);
    EXPECT_EQ(ergebnisdaten.ausgeschlossenerboden, 2);
    // Seepage velocities k i / neff: soil 1 alone is slower than soil 2.
    EXPECT_NEAR(beide, 2e-4 * 0.001 / 0.2, 1e-18);
    EXPECT_NEAR(allezeiten.aktuell.geschwindigkeit, 1e-4 * 0.001 / 0.15, 1e-18);
}

// 210: isolines, then the arrows over them (mode 7); Abbruch leaves mode 4
// without a repaint.
TEST_F(pfeilbefehle, isolinienmitpfeilen) {
    rbeispielvorgabe v;
    v.feld = 1;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
    constexpr int artok = 4, isook = 15;
    dialoge.antworten.push_back(tdialogantwort().klick(id(artok)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(isook)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(ok - 1)));
    befehl_stroemung(210);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    EXPECT_EQ(dialoge.laeufe[2].titel, "Geschwindigkeiten + Gradienten");
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::isolinienpfeile);
    const std::size_t mit = anzahl(zeichnen(tdarstellung::isolinienpfeile), tprimitivart::linie);
    const std::size_t ohne = anzahl(zeichnen(tdarstellung::isolinien), tprimitivart::linie);
    EXPECT_GE(mit, ohne + 3u * static_cast<std::size_t>(ergebnisdaten.kel));
    dialoge.antworten.push_back(tdialogantwort().klick(id(artok)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(isook)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch - 1)));
    befehl_stroemung(210);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::isolinien);
    EXPECT_EQ(system->piepser, 0);
}

// A time step in mode 5 recomputes maxima and scales: the well grows from
// rest, so with the current maxima the scale of the first step is far
// below that of time 0; with the all-times maxima it stays.
TEST_F(pfeilbefehle, zeitschrittneueskala) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.feld = 1;
    v.zeitschritte = 3;
    ASSERT_TRUE(laden(beispiel("brunnenzeit.kvr", v)));
    auto& a = auswertungseinstellungen;
    ASSERT_NE(allezeiten.allezeitenzustand & 1, 0);
    allezeiten.allezeitenzustand |= 4;
    dialoge.antworten.push_back(tdialogantwort().klick(id(ok)));
    befehl_stroemung(209);
    const double allezeitenmassstab = a.geschwindigkeitsmassstab;
    EXPECT_EQ(allezeitenmassstab, a.maxpfeillaenge / allezeiten.geschwindigkeitmax);
    befehl_stroemung(701);
    EXPECT_EQ(a.geschwindigkeitsmassstab, allezeitenmassstab);
    befehl_stroemung(702);
    // "für die aktuelle Zeit" clears the use flag.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(3), true).klick(id(ok)));
    befehl_stroemung(209);
    EXPECT_EQ(allezeiten.allezeitenzustand & 4, 0);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::pfeile);
    const double vorher = a.geschwindigkeitsmassstab;
    befehl_stroemung(701);
    EXPECT_GT(ergebnisdaten.aktuellezeit, 0);
    EXPECT_LT(a.geschwindigkeitsmassstab, vorher);
    EXPECT_EQ(a.geschwindigkeitsmassstab, a.maxpfeillaenge / allezeiten.aktuell.geschwindigkeit);
}

}  // namespace

namespace {

// Pie dialog items of a flow kind above 3 with sums present: 1 summed box,
// 6 diameter, 7 fill, 9 segments, 10 labels, 12 "Farbe &positiv", 16
// decimals, 20 "entlang &Schnitt", 21 OK, 22 Abbruch. Without sums all one lower.
constexpr int kreisdurchmesser = 6, kreisok = 21;

// 212: the interval dialog, the summation with its message, then the pie
// dialog: mode 2 with one filled circle per node that carries a sum; the
// initial state is in memory again.
TEST_F(pfeilbefehle, wassermengenzwischenzeiten) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.zeitschritte = 3;
    v.nx = 6;
    v.ny = 4;
    ASSERT_TRUE(laden(beispiel("mengen.kvr", v)));
    zeitanzeige.zeitstellen = 0;
    // 1. Zeit 15 lies between the stored times 10 and 20: the sums start at 20.
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "15").text(id(4), "99").klick(id(5)));
    dialoge.antworten.push_back(tdialogantwort().text(id(kreisdurchmesser), "50").klick(id(kreisok)));
    befehl_stroemung(212);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Wassermengen zwischen 2 Zeiten");
    EXPECT_EQ(dialoge.laeufe[1].titel, "Kreisdiagramm der Wassermengen");
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Info|Wassermengen zwischen den Zeiten:|20 und 30 [s]|korrekt ermittelt.||OK      |");
    EXPECT_EQ(allezeiten.summiertewassermengen, 5);
    EXPECT_EQ(titelangaben.summengueltig, 5);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::wassermengen);
    EXPECT_EQ(ergebnisdaten.aktuellezeit, 0);
    EXPECT_EQ(auswertungseinstellungen.kreisdurchmesser, 50);
    const std::size_t mitkreisen = anzahl(zeichnen(tdarstellung::wassermengen), tprimitivart::polygon);
    std::int32_t knoten = 0;
    for (std::int32_t k = 1; k <= ergebnisdaten.kkn; ++k) {
        knoten += ergebnisdaten.summenmenge[static_cast<std::size_t>(k)] != 0;
    }
    EXPECT_EQ(knoten, 2 * (v.ny + 1));
    // Without fill the circles are outlines only.
    auswertungseinstellungen.kreisefuellen = 6;
    EXPECT_EQ(mitkreisen - anzahl(zeichnen(tdarstellung::wassermengen), tprimitivart::polygon),
              static_cast<std::size_t>(knoten));
    EXPECT_EQ(system->piepser, 0);
    // Fewer than two stored times in the interval: the message, no pies.
    boxen.gezeigt.clear();
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "15").text(id(4), "25").klick(id(5)));
    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    befehl_stroemung(212);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0],
              "Fehler|Mit dem angegebenen Zeitintervall werden weniger als 2 Zeiten erfaßt||OK      |");
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
}

// 212 taken as proposed at the program's start: 0 and one day, the second
// cut to the last stored time; the sums over all steps, drawn as pies.
TEST_F(pfeilbefehle, wassermengenzwischenzeitenvorschlag) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.zeitschritte = 3;
    v.nx = 6;
    v.ny = 4;
    ASSERT_TRUE(laden(beispiel("vorschlag.kvr", v)));
    zeitanzeige.zeitstellen = 0;
    dialoge.antworten.push_back(tdialogantwort().klick(id(5)));
    dialoge.antworten.push_back(tdialogantwort().text(id(kreisdurchmesser), "50").klick(id(kreisok)));
    befehl_stroemung(212);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    const auto& felder = dialoge.laeufe[0].elemente;
    ASSERT_GE(felder.size(), 4u);
    EXPECT_EQ(felder[1].text, "0");
    EXPECT_EQ(felder[3].text, "86400");
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Info|Wassermengen zwischen den Zeiten:|0 und 30 [s]|korrekt ermittelt.||OK      |");
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::wassermengen);
    EXPECT_GT(anzahl(zeichnen(tdarstellung::wassermengen), tprimitivart::polygon), 0u);
}

// 211 on a steady file: the pie dialog alone, the current step's quantities.
TEST_F(pfeilbefehle, wassermengen) {
    rbeispielvorgabe v;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(kreisok - 1)));
    befehl_stroemung(211);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::wassermengen);
    EXPECT_EQ(anzahl(zeichnen(tdarstellung::wassermengen), tprimitivart::polygon) > 0, true);
    // Abbruch changes nothing.
    ergebnisdaten.darstellungsmodus = tdarstellung::umriss;
    dialoge.antworten.push_back(tdialogantwort().text(id(kreisdurchmesser - 1), "9").klick(id(kreisok)));
    befehl_stroemung(211);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::umriss);
    EXPECT_EQ(auswertungseinstellungen.kreisdurchmesser, 1);
}

}  // namespace

}  // namespace pfeile_test
