#include "results/zeitschritte.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ergebnis_hilfe.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/knotenwerte.h"

namespace {

rbeispielvorgabe instationaer(std::int32_t feld, std::int32_t schritte) {
    rbeispielvorgabe v;
    v.systemart = 4;
    v.nx = 5;
    v.ny = 4;
    v.feld = feld;
    v.zeitschritte = schritte;
    return v;
}

TEST_F(ergebnistest, zeitindex) {
    const rbeispielvorgabe v = instationaer(2, 4);
    std::vector<rbeispielabschnitt> a;
    schreiben(beispieldatei(v, &a));
    ASSERT_TRUE(ladenmitzeiten());
    const auto& d = ergebnisdaten;
    ASSERT_EQ(d.zeitliste.GetCount(), 4);
    ASSERT_EQ(d.zeitpositionsliste.GetCount(), 4);
    std::int32_t i = 0;
    for (const auto& x : a) {
        if (x.name == "zeit") {
            ++i;
            EXPECT_EQ(d.zeitpositionsliste.MyGet(i), x.anfang + 8);
            EXPECT_EQ(d.zeitliste.MyGet(i), beispielzeit(v, i));
        }
    }
    EXPECT_EQ(letztezeit(), 40.0);
    EXPECT_EQ(d.zeitliste.MyGet(0), 0.0);
    EXPECT_EQ(d.zeitliste.MyGet(5), 0.0);
    EXPECT_EQ(d.zeitliste.MyGetDiff(1, 0), 10.0);
    EXPECT_EQ(d.zeitliste.MyGetDiff(1, 4), 30.0);
    EXPECT_EQ(d.zeitliste.MyGetDiff(4, 0), 0.0);
    // The arrays hold the initial state after the index was built.
    EXPECT_EQ(d.aktuellezeit, 0.0);
    statischpruefen(v);
    EXPECT_EQ(umgebung.statustexte.front(), "Zeiten lesen");
    EXPECT_EQ(umgebung.statustexte.back(), "");
}

TEST_F(ergebnistest, stationaeredateiohneschritte) {
    rbeispielvorgabe v = instationaer(0, 0);
    v.systemart = 1;
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    EXPECT_EQ(ergebnisdaten.zeitliste.GetCount(), 0);
    const auto vorher = fingerabdruck();
    EXPECT_FALSE(naechsterzeitschritt());
    EXPECT_FALSE(vorherigerzeitschritt());
    EXPECT_EQ(fingerabdruck(), vorher);
}

TEST_F(ergebnistest, vorundzurueck) {
    const rbeispielvorgabe v = instationaer(1, 3);
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    auto& d = ergebnisdaten;
    EXPECT_FALSE(vorherigerzeitschritt());     // at the initial state
    for (std::int32_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(naechsterzeitschritt());
        EXPECT_EQ(d.aktuellezeit, beispielzeit(v, i));
        EXPECT_EQ(d.gewaehltezeit, beispielzeit(v, i));
        zeitwertepruefen(v, beispielzeit(v, i), i);
    }
    EXPECT_EQ(umgebung.daumenkinostopps, 0);
    EXPECT_FALSE(naechsterzeitschritt());      // at the last step: stops the flip-book
    EXPECT_EQ(umgebung.daumenkinostopps, 1);
    EXPECT_EQ(d.aktuellezeit, 30.0);
    ASSERT_TRUE(vorherigerzeitschritt());
    EXPECT_EQ(d.aktuellezeit, 20.0);
    zeitwertepruefen(v, 20.0, 2);
    ASSERT_TRUE(vorherigerzeitschritt());
    ASSERT_TRUE(vorherigerzeitschritt());      // from the first step to the initial state
    EXPECT_EQ(d.aktuellezeit, 0.0);
    statischpruefen(v);
    EXPECT_EQ(umgebung.neuzeichnungen, 6);
}

TEST_F(ergebnistest, zeitschritteinlesen) {
    const rbeispielvorgabe v = instationaer(2, 3);
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    auto& d = ergebnisdaten;
    // Between two steps: the later one.
    umgebung.zeitwert = 15;
    ASSERT_TRUE(zeitschritteinlesen(true, true));
    EXPECT_EQ(d.aktuellezeit, 20.0);
    zeitwertepruefen(v, 20.0, 2);
    EXPECT_EQ(umgebung.geaendert, 1);
    // Above the last step: the last one, and the user is told.
    umgebung.zeitwert = 1000;
    ASSERT_TRUE(zeitschritteinlesen(true, false));
    EXPECT_EQ(d.aktuellezeit, 30.0);
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen[0], "Info|Maximale Zeit = " + zeitstr(30.0) + "||OK      |");
    // Time 0: the initial state.
    umgebung.zeitwert = 0;
    ASSERT_TRUE(zeitschritteinlesen(true, false));
    EXPECT_EQ(d.aktuellezeit, 0.0);
    statischpruefen(v);
    // Abbruch changes nothing.
    umgebung.zeitantwort = false;
    d.gewaehltezeit = 10;
    EXPECT_FALSE(zeitschritteinlesen(true, false));
    EXPECT_EQ(d.aktuellezeit, 0.0);
    // Without the question the chosen time is read, and the hydrograph
    // diagram falls back to the mesh.
    d.darstellungsmodus = 12;
    ASSERT_TRUE(zeitschritteinlesen(false, false));
    EXPECT_EQ(d.aktuellezeit, 10.0);
    EXPECT_EQ(d.darstellungsmodus, 1);
}

// A step that the file lost after the index was built: a message, the
// arrays keep the previous step.
TEST_F(ergebnistest, schrittspaeterabgeschnitten) {
    const rbeispielvorgabe v = instationaer(2, 3);
    const auto bytes = beispieldatei(v);
    schreiben(bytes);
    ASSERT_TRUE(ladenmitzeiten());
    ASSERT_TRUE(naechsterzeitschritt());
    const auto vorher = fingerabdruck();
    std::filesystem::resize_file(pfad, static_cast<std::uintmax_t>(ergebnisdaten.zeitpositionsliste.MyGet(2) + 100));
    EXPECT_FALSE(naechsterzeitschritt());
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_NE(umgebung.meldungen[0].find("Datei endet vorzeitig !|"), std::string::npos);
    EXPECT_EQ(fingerabdruck(), vorher);
    EXPECT_EQ(ergebnisdaten.aktuellezeit, 10.0);
}

TEST_F(ergebnistest, anzeigeaktualisieren) {
    const rbeispielvorgabe v = instationaer(2, 2);
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    auto& d = ergebnisdaten;
    d.elementcache[7].potentialgueltig = 1;
    d.elementcache[static_cast<std::size_t>(d.kel)].geschwindigkeitgueltig = 1;
    d.darstellungsmodus = 26;
    ASSERT_TRUE(naechsterzeitschritt());
    EXPECT_EQ(d.elementcache[7].potentialgueltig, 0);
    EXPECT_EQ(d.elementcache[static_cast<std::size_t>(d.kel)].geschwindigkeitgueltig, 0);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
        ASSERT_EQ(d.potentialdifferenz[k], d.potential[k] - d.potentialstart[k]);
    }
    d.darstellungsmodus = 8;
    anzeigeaktualisieren(false);
    EXPECT_EQ(d.darstellungsmodus, 1);
    d.darstellungsmodus = 10;
    anzeigeaktualisieren(false);
    ASSERT_EQ(umgebung.neuaufbauten.size(), 1u);
    EXPECT_EQ(umgebung.neuaufbauten[0], 10);
}

TEST_F(ergebnistest, maximaallerzeiten) {
    const rbeispielvorgabe v = instationaer(2, 4);   // rises linearly in time
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    const auto& a = allezeiten;
    EXPECT_TRUE(maximalwerteallerzeiten(false, false));
    EXPECT_EQ(a.allezeitenzustand, 15);
    EXPECT_EQ(a.summenvorhanden, schalterja);
    EXPECT_EQ(a.differenzenbekannt, schalterja);
    EXPECT_EQ(a.zeitenanzahl, 4);
    double hoechster = -1e300, tiefster = 1e300;
    for (std::int32_t k = 1; k <= beispielknotenanzahl(v); ++k) {
        hoechster = std::max(hoechster, beispielpotential(v, beispielx(v, k), beispiely(v, k), 40));
        tiefster = std::min(tiefster, beispielpotential(v, beispielx(v, k), beispiely(v, k), 0));
    }
    EXPECT_EQ(a.potentialmax, hoechster);
    EXPECT_EQ(a.potentialmaxzeit, 40.0);
    EXPECT_EQ(a.potentialmin, tiefster);
    EXPECT_EQ(a.potentialminzeit, 0.0);
    EXPECT_NEAR(a.differenzmax, 0.01 * 40, 1e-12);
    // Trapezoid sums of the quantities over all times.
    const auto& d = ergebnisdaten;
    double summe = 0;
    for (std::int32_t i = 1; i <= 4; ++i) {
        summe += (beispielmenge(v, 1, beispielzeit(v, i - 1)) + beispielmenge(v, 1, beispielzeit(v, i))) / 2 * 10;
    }
    EXPECT_DOUBLE_EQ(d.summenmenge[1], summe);
    // The arrays hold the initial state again.
    EXPECT_EQ(d.aktuellezeit, 0.0);
    statischpruefen(v);
    // A second call without need does not scan.
    umgebung.statustexte.clear();
    EXPECT_FALSE(maximalwerteallerzeiten(false, false));
    EXPECT_TRUE(umgebung.statustexte.empty());
    EXPECT_TRUE(maximalwerteallerzeiten(false, true));
    EXPECT_EQ(umgebung.statustexte.front(), "Zeit-Nr. 0");
}

// Equal maxima in several steps: the later step's time is reported.
TEST_F(ergebnistest, gleichemaximaspaetesterzeitpunkt) {
    const rbeispielvorgabe v = instationaer(0, 3);   // the same potentials in every step
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    EXPECT_TRUE(maximalwerteallerzeiten(false, false));
    EXPECT_EQ(allezeiten.potentialmaxzeit, 30.0);
    EXPECT_EQ(allezeiten.potentialminzeit, 30.0);
}

TEST_F(ergebnistest, maximaohneendwertnichtverwendet) {
    rbeispielvorgabe v = instationaer(2, 2);
    v.endwert = false;
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    EXPECT_EQ(ergebnisdaten.zeitliste.GetCount(), 2);
    EXPECT_TRUE(maximalwerteallerzeiten(true, false));
    EXPECT_EQ(allezeiten.allezeitenzustand, 0);
    EXPECT_EQ(umgebung.neuzeichnungen, 0);     // no dialog without maxima
}

// A last step cut off: the scan counts only the steps it read.
TEST_F(ergebnistest, maximaletzterschrittabgeschnitten) {
    const rbeispielvorgabe v = instationaer(2, 3);
    auto bytes = beispieldatei(v);
    bytes.resize(bytes.size() - 8 - 100);      // the end value and part of step 3
    schreiben(bytes);
    ASSERT_TRUE(ladenmitzeiten());
    EXPECT_EQ(ergebnisdaten.zeitliste.GetCount(), 2);
    EXPECT_TRUE(maximalwerteallerzeiten(false, false));
    EXPECT_EQ(allezeiten.zeitenanzahl, 2);
    EXPECT_EQ(allezeiten.allezeitenzustand, 0);
}

// A mesh without nodes after one with nodes: the ranges over all times are
// empty, not what the arrays kept of the file before.
TEST_F(ergebnistest, maximaohneknoten) {
    schreiben(instationaer(2, 2));
    ASSERT_TRUE(ladenmitzeiten());
    ASSERT_TRUE(maximalwerteallerzeiten(false, false));
    ASSERT_NE(allezeiten.potentialmin, 0.0);
    rbeispielvorgabe leer = instationaer(0, 2);
    leer.nx = -1;                              // no cells and no nodes
    leer.ny = 0;
    ASSERT_EQ(beispielknotenanzahl(leer), 0);
    schreiben(leer);
    ASSERT_TRUE(ladenmitzeiten());
    EXPECT_TRUE(maximalwerteallerzeiten(false, true));
    EXPECT_EQ(allezeiten.zeitenanzahl, 2);
    EXPECT_EQ(allezeiten.potentialmin, 0.0);
    EXPECT_EQ(allezeiten.potentialmax, 0.0);
    EXPECT_EQ(allezeiten.wassergehaltmin, 0.0);
    EXPECT_EQ(allezeiten.wassergehaltmax, 0.0);
}

TEST_F(ergebnistest, maximadialog) {
    schreiben(instationaer(2, 2));
    ASSERT_TRUE(ladenmitzeiten());
    ergebnisdaten.darstellungsmodus = 6;
    umgebung.maximalantwort = false;
    EXPECT_FALSE(maximalwerteallerzeiten(true, false));
    EXPECT_EQ(allezeiten.allezeitenzustand, 15);
    umgebung.maximalantwort = true;
    EXPECT_TRUE(maximalwerteallerzeiten(true, false));
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, 1);
    EXPECT_EQ(umgebung.neuzeichnungen, 1);
}

TEST_F(ergebnistest, positionenueberzweigigabyte) {
    tpositionsliste l;
    l.MyAdd(std::int64_t{5} << 31);
    EXPECT_EQ(l.MyGet(1), std::int64_t{5} << 31);
    EXPECT_EQ(l.MyGet(2), 0);
}

}  // namespace
