/*
 * Checks how time steps of a result file are indexed, read, stepped through and scanned for
 * extremes. The tests that need a file describe a sample in an rbeispielvorgabe, write it with
 * schreiben() and load it with ladenmitzeiten(), which must come first because it fills the lists
 * of times and file positions. Steps and scans then work on the shared ergebnisdaten, projekt and
 * allezeiten, so the order of calls within a test decides what the arrays hold. The expected
 * values come from the sample generator's own formulas or, for the scan, from schrittweise(),
 * which visits the steps one at a time. umgebung plays the user: it supplies the answers to
 * questions and records messages, status texts and redraws.
 */
#include "results/zeitschritte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "base/parallel.h"
#include "ergebnis_hilfe.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/knotenwerte.h"

namespace zeitschritte_test {

namespace {

// The common small sample, of kind 4 with 5 by 4 cells. Callers change the kind or the identifier
// afterwards, before the file is written. The steps lie 10 apart, so 4 steps have the times 10,
// 20, 30 and 40; the initial state at time 0 is not counted as a step.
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
    ASSERT_EQ(projekt.zeitliste.GetCount(), 4);
    ASSERT_EQ(projekt.zeitpositionsliste.GetCount(), 4);
    std::int32_t i = 0;
    for (const auto& x : a) {
        if (x.name == "zeit") {
            ++i;
            // The stored position lies behind the step's 8-byte time value, so a reader placed
            // there starts with the step's data and must take the time from zeitliste.
            EXPECT_EQ(projekt.zeitpositionsliste.MyGet(i), x.anfang + 8);
            EXPECT_EQ(projekt.zeitliste.MyGet(i), beispielzeit(v, i));
        }
    }
    EXPECT_EQ(letztezeit(), 40.0);
    // The lists count from 1. An index of 0 or one past the end gives 0.0 instead of failing.
    EXPECT_EQ(projekt.zeitliste.MyGet(0), 0.0);
    EXPECT_EQ(projekt.zeitliste.MyGet(5), 0.0);
    // With the times 10, 20, 30, 40, a second argument of 0 measures to the following entry: 20 -
    // 10 = 10 for entry 1, and 0 for entry 4, which has none. A given entry is measured to
    // directly: 40 - 10 = 30.
    EXPECT_EQ(projekt.zeitliste.MyGetDiff(1, 0), 10.0);
    EXPECT_EQ(projekt.zeitliste.MyGetDiff(1, 4), 30.0);
    EXPECT_EQ(projekt.zeitliste.MyGetDiff(4, 0), 0.0);
    // The arrays hold the initial state after the index was built.
    EXPECT_EQ(d.aktuellezeit, 0.0);
    statischpruefen(v);
    // The status line shows the text while the index is built and must be blank again at the end.
    EXPECT_EQ(umgebung.statustexte.front(), "Zeiten lesen");
    EXPECT_EQ(umgebung.statustexte.back(), "");
}

// With an empty time list both directions have nowhere to go. They must refuse and leave the
// loaded arrays untouched, which the fingerprint taken before the calls shows.
TEST_F(ergebnistest, stationaeredateiohneschritte) {
    rbeispielvorgabe v = instationaer(0, 0);
    v.systemart = 1;
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    EXPECT_EQ(projekt.zeitliste.GetCount(), 0);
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
        // The chosen time has to follow the step read, as a later read without a question starts
        // from it.
        EXPECT_EQ(d.gewaehltezeit, beispielzeit(v, i));
        zeitwertepruefen(v, beispielzeit(v, i), i);
    }
    EXPECT_EQ(umgebung.daumenkinostopps, 0);
    EXPECT_FALSE(naechsterzeitschritt());      // at the last step: stops the flip-book
    // Only the refused move at the end stops the flip-book; the three moves before it left the
    // count at 0.
    EXPECT_EQ(umgebung.daumenkinostopps, 1);
    EXPECT_EQ(d.aktuellezeit, 30.0);
    ASSERT_TRUE(vorherigerzeitschritt());
    EXPECT_EQ(d.aktuellezeit, 20.0);
    zeitwertepruefen(v, 20.0, 2);
    ASSERT_TRUE(vorherigerzeitschritt());
    ASSERT_TRUE(vorherigerzeitschritt());      // from the first step to the initial state
    EXPECT_EQ(d.aktuellezeit, 0.0);
    statischpruefen(v);
    // Three moves forward and three back redraw once each. The two refused moves, before the first
    // step and behind the last, add nothing.
    EXPECT_EQ(umgebung.neuzeichnungen, 6);
}

// Back from the last step to the initial state, which reads the loaded
// file's static part again: every value of it for every kind and version,
// the mesh and its element search as they were.
TEST_F(ergebnistest, anfangszustandjederart) {
    struct rart {
        std::string_view kennung;
        std::int32_t systemart;
        bool waerme;
    };
    // Each row pairs a file identifier with a kind, since both influence which parts the file
    // holds. The same identifier appears with several kinds, and kind 1 with several identifiers.
    constexpr rart arten[] = {
        {"KRUVNEUWIN95_T04", 0, false}, {"KRUVNEUWIN95_T04", 1, false}, {"KRUVNEUWIN95_T02", 2, false},
        {"KRUVNEUWIN95_T03", 3, false}, {"KRUVNEUWIN95_T04", 4, false}, {"KRUVNEUWIN95", 5, false},
        {"RT4fuerDA1", 6, false},       {"KRUVNEUWIN95_T03", 7, false}, {"WUZONEUWIN95_03", 1, true},
        {"WUZONEUWIN95", 1, false},
    };
    for (const rart& a : arten) {
        SCOPED_TRACE(testing::Message() << a.kennung << " kind " << a.systemart);
        rbeispielvorgabe v = instationaer(1, 2);
        v.kennung = std::string(a.kennung);
        v.systemart = a.systemart;
        v.waerme = a.waerme;
        v.bodenjeelement = true;
        schreiben(v);
        ASSERT_TRUE(ladenmitzeiten());
        auto& d = ergebnisdaten;
        // Going back in time leaves the mesh alone, so the element search must not be built anew;
        // an unchanged stamp shows that.
        const std::uint64_t boxenstand = d.elementboxenstand;
        // Without the question, zeitschritteinlesen() takes its time from gewaehltezeit, so
        // setting it here jumps straight to step 2 without reading step 1.
        d.gewaehltezeit = letztezeit();
        ASSERT_TRUE(zeitschritteinlesen(false, false));
        zeitwertepruefen(v, beispielzeit(v, 2), 2);
        // Two moves are needed: from 20 to 10, then from the first step to the initial state.
        ASSERT_TRUE(vorherigerzeitschritt());
        ASSERT_TRUE(vorherigerzeitschritt());
        EXPECT_EQ(d.aktuellezeit, 0.0);
        statischpruefen(v);
        EXPECT_TRUE(d.elementaktiv.empty());
        EXPECT_EQ(d.elementboxenstand, boxenstand);
    }
}

// One part of a step read alone, of every kind of file: the bits the whole
// step puts into the arrays, the stream at the step's end (the next time
// value follows), the arrays as they were; no quantities without a flow
// part; a step cut off by the end of the file is not read.
TEST_F(ergebnistest, schrittteilwieganzerschritt) {
    struct rart {
        std::string_view kennung;
        std::int32_t systemart;
    };
    constexpr rart arten[] = {
        {"KRUVNEUWIN95_T04", 4}, {"KRUVNEUWIN95_T04", 0}, {"KRUVNEUWIN95_T03", 0},
        {"KRUVNEUWIN95_T04", 1}, {"KRUVNEUWIN95_T02", 2}, {"RT4fuerDA1", 6},
        {"WUZONEUWIN95", 1},
    };
    for (const rart& a : arten) {
        SCOPED_TRACE(testing::Message() << a.kennung << " kind " << a.systemart);
        rbeispielvorgabe v = instationaer(2, 3);
        v.kennung = std::string(a.kennung);
        v.systemart = a.systemart;
        schreiben(v);
        ASSERT_TRUE(ladenmitzeiten());
        auto& d = ergebnisdaten;
        const auto n = static_cast<std::size_t>(d.kkn);
        // Kinds 0 and 4 have a second quantity per node, the one in wassermengedeck. For the
        // others the deck buffer is not compared.
        const bool leaky = d.systemart == 0 || d.systemart == 4;
        const std::int32_t schritte = projekt.zeitliste.GetCount();
        ASSERT_EQ(schritte, 3);
        for (std::int32_t k = 1; k <= schritte; ++k) {
            SCOPED_TRACE(k);
            // Taken anew for each step, because the whole step read at the end of the previous
            // pass has changed the arrays.
            const auto vorher = fingerabdruck();
            // Nodes count from 1, hence n + 1 places. The filler -1 shows whether a part was
            // written to the caller's buffer at all.
            std::vector<double> potential(n + 1, -1), menge(n + 1, -1), deck(n + 1, -1);
            tbufstream s(projekt.ergebnisdateiname, stlesen);
            ASSERT_TRUE(s.setposition(projekt.zeitpositionsliste.MyGet(k)));
            ASSERT_TRUE(zeitschrittteillesen(s, tschrittteil::potential, potential.data()));
            double naechste = 0;
            ASSERT_EQ(s.doubread(naechste), 8);
            // Reading the potentials alone must still move the stream over the rest of the step.
            // What follows is the next step's time or, behind the last step, the end value -1.
            EXPECT_EQ(naechste, k < schritte ? projekt.zeitliste.MyGet(k + 1) : -1.0);
            ASSERT_TRUE(s.setposition(projekt.zeitpositionsliste.MyGet(k)));
            // The return value tells whether the file has a flow part. Without one, the stream
            // position is not checked, as no step was read through.
            ASSERT_EQ(zeitschrittteillesen(s, tschrittteil::wassermengen, menge.data(), deck.data()),
                      d.stroemungsdaten);
            if (d.stroemungsdaten) {
                ASSERT_EQ(s.doubread(naechste), 8);
                EXPECT_EQ(naechste, k < schritte ? projekt.zeitliste.MyGet(k + 1) : -1.0);
            }
            // Must be checked before zeitschrittlesen() below, which is meant to change the
            // arrays.
            EXPECT_EQ(fingerabdruck(), vorher);
            ASSERT_TRUE(s.setposition(projekt.zeitpositionsliste.MyGet(k)));
            ASSERT_TRUE(zeitschrittlesen(s));
            // Slot 0 belongs to no node, so the comparison starts at 1. Comparing bytes demands
            // the same bits, not just nearly equal numbers.
            EXPECT_EQ(std::memcmp(&potential[1], &d.potential[1], 8 * n), 0);
            if (d.stroemungsdaten) {
                EXPECT_EQ(std::memcmp(&menge[1], &d.wassermenge[1], 8 * n), 0);
                if (leaky) {
                    EXPECT_EQ(std::memcmp(&deck[1], &d.wassermengedeck[1], 8 * n), 0);
                }
            }
        }
        // The last step cut off: nothing read, the arrays as they were.
        std::filesystem::resize_file(pfad, static_cast<std::uintmax_t>(projekt.zeitpositionsliste.MyGet(3) + 8));
        // The arrays still hold step 3 from the loop above, read while the file was whole.
        const auto vorher = fingerabdruck();
        std::vector<double> potential(n + 1, -1);
        tbufstream s(projekt.ergebnisdateiname, stlesen);
        ASSERT_TRUE(s.setposition(projekt.zeitpositionsliste.MyGet(3)));
        EXPECT_FALSE(zeitschrittteillesen(s, tschrittteil::potential, potential.data()));
        // The caller's buffer must also stay as it was: a failed read may not leave a partly
        // filled result.
        EXPECT_EQ(potential[1], -1);
        EXPECT_EQ(fingerabdruck(), vorher);
    }
}

TEST_F(ergebnistest, zeitschritteinlesen) {
    const rbeispielvorgabe v = instationaer(2, 3);
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    auto& d = ergebnisdaten;
    // Between two steps: the later one.
    umgebung.zeitwert = 15;
    // umgebung.zeitwert is the time the user enters. With steps at 10, 20 and 30, the entry 15
    // leads to 20.
    ASSERT_TRUE(zeitschritteinlesen(true, true));
    EXPECT_EQ(d.aktuellezeit, 20.0);
    zeitwertepruefen(v, 20.0, 2);
    EXPECT_EQ(umgebung.geaendert, 1);
    // Above the last step: the last one, and the user is told.
    umgebung.zeitwert = 1000;
    ASSERT_TRUE(zeitschritteinlesen(true, false));
    EXPECT_EQ(d.aktuellezeit, 30.0);
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    // The message names the largest time available, formatted by the same zeitstr() the program
    // uses, so the test does not depend on the number format.
    EXPECT_EQ(umgebung.meldungen[0], "Info|Maximale Zeit = " + zeitstr(30.0) + "||OK      |");
    // Time 0: the initial state.
    umgebung.zeitwert = 0;
    ASSERT_TRUE(zeitschritteinlesen(true, false));
    EXPECT_EQ(d.aktuellezeit, 0.0);
    statischpruefen(v);
    // Abbruch changes nothing.
    umgebung.zeitantwort = false;
    // Chosen but not read: cancelling leaves the arrays at time 0 while this 10 stays, and the
    // read without the question below picks it up.
    d.gewaehltezeit = 10;
    EXPECT_FALSE(zeitschritteinlesen(true, false));
    EXPECT_EQ(d.aktuellezeit, 0.0);
    // Without the question the chosen time is read, and the hydrograph
    // diagram falls back to the mesh.
    d.darstellungsmodus = tdarstellung::ganglinien;
    ASSERT_TRUE(zeitschritteinlesen(false, false));
    EXPECT_EQ(d.aktuellezeit, 10.0);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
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
    // The index was built from the whole file and still lists three steps. The move therefore does
    // not stop at the end of the list but tries to read step 2, of which only 100 bytes are left.
    std::filesystem::resize_file(pfad, static_cast<std::uintmax_t>(projekt.zeitpositionsliste.MyGet(2) + 100));
    EXPECT_FALSE(naechsterzeitschritt());
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_NE(umgebung.meldungen[0].find("Datei endet vorzeitig !|"), std::string::npos);
    EXPECT_EQ(fingerabdruck(), vorher);
    // The time must still be that of step 1, or the display would label the old values with the
    // time of the step that failed.
    EXPECT_EQ(ergebnisdaten.aktuellezeit, 10.0);
}

TEST_F(ergebnistest, anzeigeaktualisieren) {
    const rbeispielvorgabe v = instationaer(2, 2);
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    auto& d = ergebnisdaten;
    // Marks cached values as valid in one element inside the mesh and in the last one, each with a
    // different flag. Both must be cleared by the step, so the reset has to cover both flags and
    // run to the end of the elements; otherwise values of the old step would be used with the new
    // potentials.
    d.elementcache[7].potentialgueltig = 1;
    d.elementcache[static_cast<std::size_t>(d.kel)].geschwindigkeitgueltig = 1;
    // In this mode the step must also bring the differences up to date: potential of the step
    // minus potentialstart, node by node.
    d.darstellungsmodus = tdarstellung::differenzisolinien;
    ASSERT_TRUE(naechsterzeitschritt());
    EXPECT_EQ(d.elementcache[7].potentialgueltig, 0);
    EXPECT_EQ(d.elementcache[static_cast<std::size_t>(d.kel)].geschwindigkeitgueltig, 0);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
        ASSERT_EQ(d.potentialdifferenz[k], d.potential[k] - d.potentialstart[k]);
    }
    // Streamlines along a line do not outlast a refresh, so the display falls back to the mesh.
    d.darstellungsmodus = tdarstellung::stromlinienstrecke;
    anzeigeaktualisieren(false);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
    // The 3D view keeps its mode but asks the environment to build it anew. A count of 1 shows
    // that the two refreshes before did not ask for it.
    d.darstellungsmodus = tdarstellung::dreieck3d;
    anzeigeaktualisieren(false);
    ASSERT_EQ(umgebung.neuaufbauten.size(), 1u);
    EXPECT_EQ(umgebung.neuaufbauten[0], tdarstellung::dreieck3d);
}

TEST_F(ergebnistest, maximaallerzeiten) {
    const rbeispielvorgabe v = instationaer(2, 4);   // rises linearly in time
    schreiben(v);
    ASSERT_TRUE(ladenmitzeiten());
    const auto& a = allezeiten;
    EXPECT_TRUE(maximalwerteallerzeiten(false, false));
    // 15 marks maxima that may be used. It stays 0 when the file lacks its end value, as two tests
    // below show.
    EXPECT_EQ(a.allezeitenzustand, 15);
    EXPECT_EQ(a.summenvorhanden, schalterja);
    EXPECT_EQ(a.differenzenbekannt, schalterja);
    EXPECT_EQ(a.zeitenanzahl, 4);
    // The field rises with time, so the highest potential must lie in the last step, at 40, and
    // the lowest in the initial state. The generator gives the same bits as the file, which allows
    // exact comparison.
    double hoechster = -1e300, tiefster = 1e300;
    for (std::int32_t k = 1; k <= beispielknotenanzahl(v); ++k) {
        hoechster = std::max(hoechster, beispielpotential(v, beispielx(v, k), beispiely(v, k), 40));
        tiefster = std::min(tiefster, beispielpotential(v, beispielx(v, k), beispiely(v, k), 0));
    }
    EXPECT_EQ(a.potentialmax, hoechster);
    EXPECT_EQ(a.potentialmaxzeit, 40.0);
    EXPECT_EQ(a.potentialmin, tiefster);
    EXPECT_EQ(a.potentialminzeit, 0.0);
    // The potential rises by 0.01 per unit of time at a node: 0.4 after 40. The tolerance covers
    // the rounding of the subtraction.
    EXPECT_NEAR(a.differenzmax, 0.01 * 40, 1e-12);
    // Trapezoid sums of the quantities over all times.
    const auto& d = ergebnisdaten;
    double summe = 0;
    for (std::int32_t i = 1; i <= 4; ++i) {
        // Each of the four intervals adds the mean of the quantities at its two ends times its
        // length 10. The first interval begins at time 0, so the initial state counts too.
        summe += (beispielmenge(v, 1, beispielzeit(v, i - 1)) + beispielmenge(v, 1, beispielzeit(v, i))) / 2 * 10;
    }
    EXPECT_DOUBLE_EQ(d.summenmenge[1], summe);
    // The arrays hold the initial state again.
    EXPECT_EQ(d.aktuellezeit, 0.0);
    statischpruefen(v);
    // A second call without need does not scan.
    umgebung.statustexte.clear();
    // False here means that nothing was done, not that something failed; the empty status texts
    // confirm it. The second argument forces a new scan, which begins with time number 0, the
    // initial state.
    EXPECT_FALSE(maximalwerteallerzeiten(false, false));
    EXPECT_TRUE(umgebung.statustexte.empty());
    EXPECT_TRUE(maximalwerteallerzeiten(false, true));
    EXPECT_EQ(umgebung.statustexte.front(), "Zeit-Nr. 0");
}

// The extremes over all times as the steps read one by one give them.
struct rextreme {
    // The starting values are part of the expected result, because extremepruefen() compares
    // exactly. A kind without layers keeps 10000 and 0 for thickness and depth, and the time of
    // the largest velocity stays -1 if no step after the initial state exceeds it.
    double potentialmin = 0, potentialmax = 0, potentialminzeit = 0, potentialmaxzeit = 0;
    double geschwindigkeitmax = 0, geschwindigkeitmaxzeit = -1, gradientmax = 0;
    double wassermengemax = 0, wassermengedeckmax = 0, wassergehaltmin = 0, wassergehaltmax = 0;
    double maechtigkeitmin = 10000, maechtigkeitmax = 0, flurabstandmin = 10000, flurabstandmax = 0;
    double differenzmin = 0, differenzmax = 0;
};

// Must be called at the initial state, since it only moves forward, and leaves the arrays at the
// last step. Callers rely on that to start the scan from a later step.
rextreme schrittweise() {
    auto& d = ergebnisdaten;
    rextreme x;
    const bool gehalte = mitwassergehalten();
    const bool leaky = d.systemart == 0 || d.systemart == 4;
    const bool schichten = leaky || d.systemart == 1 || d.systemart == 5;
    for (std::int32_t schritt = 0; schritt <= projekt.zeitliste.GetCount(); ++schritt) {
        if (schritt > 0) {
            EXPECT_TRUE(naechsterzeitschritt());
        }
        const double t = d.aktuellezeit;
        // Fills knotenwert with the water contents of the current step. Without this call the loop
        // below would read values of an earlier step.
        wassergehalteberechnen();
        for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
            const double h = d.potential[k];
            // The first node of the initial state opens the ranges of potential and water content.
            // Starting from 0 would be wrong where every potential is above 0: the minimum would
            // stay 0.
            if (schritt == 0 && k == 1) {
                x.potentialmin = x.potentialmax = h;
                x.wassergehaltmin = x.wassergehaltmax = gehalte ? d.knotenwert[1] : 0.0;
            }
            // Within the initial state only a larger value counts, but in later steps an equal one
            // does too, so ties go to the latest time. If the maximum is the same at 0, 10, 20 and
            // 30, the time becomes 30.
            if (schritt == 0 ? h > x.potentialmax : h >= x.potentialmax) {
                x.potentialmax = h;
                x.potentialmaxzeit = t;
            }
            if (schritt == 0 ? h < x.potentialmin : h <= x.potentialmin) {
                x.potentialmin = h;
                x.potentialminzeit = t;
            }
            // Unlike the potential, an equal velocity does not replace the time, so the earliest
            // step wins. A maximum from the initial state keeps -1 as its time.
            if (d.knotenv[k] > x.geschwindigkeitmax) {
                x.geschwindigkeitmax = d.knotenv[k];
                x.geschwindigkeitmaxzeit = schritt > 0 ? t : x.geschwindigkeitmaxzeit;
            }
            // The running value must be the first argument: std::max and std::min return the first
            // one when a comparison with a NaN fails, so such a value is passed over. Swapped, one
            // NaN would replace the extreme.
            x.gradientmax = std::max(x.gradientmax, d.knotengrad[k]);
            x.wassermengemax = std::max(x.wassermengemax, std::fabs(d.wassermenge[k]));
            if (leaky) {
                x.wassermengedeckmax = std::max(x.wassermengedeckmax, std::fabs(d.wassermengedeck[k]));
            }
            if (gehalte) {
                x.wassergehaltmin = std::min(x.wassergehaltmin, d.knotenwert[k]);
                x.wassergehaltmax = std::max(x.wassergehaltmax, d.knotenwert[k]);
            }
            // The initial state has no difference to itself. As both limits start at 0, the range
            // contains 0 in any case.
            if (schritt > 0) {
                x.differenzmin = std::min(x.differenzmin, h - d.potentialstart[k]);
                x.differenzmax = std::max(x.differenzmax, h - d.potentialstart[k]);
                if (schichten) {
                    // Thickness is limited by the top okgwl: with the base at 4 and the top at 10,
                    // a potential of 12 gives 6 and one of 8 gives 4. Having h first keeps a NaN a
                    // NaN, so that node is passed over instead of counting with its full layer.
                    const double dicke = std::min(h, d.okgwl[k]) - d.ukgwl[k];
                    // The depth is measured from okds for kinds 0 and 4 and from okgwl for 1 and
                    // 5. It turns negative where the potential lies above that level: 10 - 12 =
                    // -2.
                    const double flur = (leaky ? d.okds[k] : d.okgwl[k]) - h;
                    x.maechtigkeitmin = std::min(x.maechtigkeitmin, dicke);
                    x.maechtigkeitmax = std::max(x.maechtigkeitmax, dicke);
                    x.flurabstandmin = std::min(x.flurabstandmin, flur);
                    x.flurabstandmax = std::max(x.flurabstandmax, flur);
                }
            }
        }
    }
    return x;
}

// Exact comparison is intended: the scan has to find the very values of the single steps, not
// values close to them.
void extremepruefen(const rextreme& soll) {
    const auto& a = allezeiten;
    EXPECT_EQ(a.potentialmin, soll.potentialmin);
    EXPECT_EQ(a.potentialmax, soll.potentialmax);
    EXPECT_EQ(a.potentialminzeit, soll.potentialminzeit);
    EXPECT_EQ(a.potentialmaxzeit, soll.potentialmaxzeit);
    EXPECT_EQ(a.geschwindigkeitmax, soll.geschwindigkeitmax);
    EXPECT_EQ(a.geschwindigkeitmaxzeit, soll.geschwindigkeitmaxzeit);
    EXPECT_EQ(a.gradientmax, soll.gradientmax);
    EXPECT_EQ(a.wassermengemax, soll.wassermengemax);
    EXPECT_EQ(a.wassermengedeckmax, soll.wassermengedeckmax);
    EXPECT_EQ(a.wassergehaltmin, soll.wassergehaltmin);
    EXPECT_EQ(a.wassergehaltmax, soll.wassergehaltmax);
    EXPECT_EQ(a.maechtigkeitmin, soll.maechtigkeitmin);
    EXPECT_EQ(a.maechtigkeitmax, soll.maechtigkeitmax);
    EXPECT_EQ(a.flurabstandmin, soll.flurabstandmin);
    EXPECT_EQ(a.flurabstandmax, soll.flurabstandmax);
    EXPECT_EQ(a.differenzmin, soll.differenzmin);
    EXPECT_EQ(a.differenzmax, soll.differenzmax);
}

// The scan reads every step into its own arrays: its maxima are those of
// the steps read one by one, and the arrays hold the initial state after
// it, water contents included, also when it starts at a later step.
TEST_F(ergebnistest, maximawiedieschritte) {
    // The three kinds cover the branches of schrittweise(): 0 has layers and deck quantities, 5
    // has layers only, 6 has neither.
    for (const std::int32_t art : {0, 5, 6}) {
        SCOPED_TRACE(testing::Message() << "kind " << art);
        rbeispielvorgabe v;
        v.systemart = art;
        v.nx = 200;                            // enough for several ranges of threads
        v.ny = 170;
        v.hoehe = 20;
        v.boeden = 4;
        v.feld = 1;
        v.zeitschritte = 3;
        schreiben(v);
        ASSERT_TRUE(ladenmitzeiten());
        // schrittweise() counts the deck quantities of kind 0 in any case, so the scan has to
        // include them for the two results to be comparable.
        allezeiten.deckschichtmengen = schalterja;
        const rextreme soll = schrittweise();
        ASSERT_EQ(ergebnisdaten.aktuellezeit, 30.0);
        ASSERT_TRUE(maximalwerteallerzeiten(false, true));
        EXPECT_EQ(allezeiten.allezeitenzustand, 15);
        extremepruefen(soll);
        // Makes sure the largest velocity lies in a step after the initial state. Otherwise the
        // comparison of its time would only match -1 with -1.
        EXPECT_GT(soll.geschwindigkeitmaxzeit, 0.0);
        // The initial state, with its own node fields and water contents.
        auto& d = ergebnisdaten;
        EXPECT_EQ(d.aktuellezeit, 0.0);
        statischpruefen(v);
        // Copies of what the scan left behind, taken before both fields are computed again from
        // the initial state. Equal values afterwards show that the scan did not leave node fields
        // of a later step.
        const std::vector<double> v0(d.knotenv.begin(), d.knotenv.begin() + d.kkn + 1);
        const std::vector<double> w0(d.knotenwert.begin(), d.knotenwert.begin() + d.kkn + 1);
        knotenwerteberechnen(false);
        wassergehalteberechnen();
        EXPECT_TRUE(std::equal(v0.begin(), v0.end(), d.knotenv.begin()));
        EXPECT_TRUE(std::equal(w0.begin(), w0.end(), d.knotenwert.begin()));
    }
}

// Nodes split into ranges over threads: the extremes and sums of one
// thread, also where a step holds values that are no numbers (every
// extreme passes them over) and the largest value lies in several ranges.
TEST_F(ergebnistest, maximaingleichenbereichen) {
    for (const std::int32_t art : {0, 6}) {
        SCOPED_TRACE(testing::Message() << "kind " << art);
        rbeispielvorgabe v;
        v.systemart = art;
        v.nx = 250;                            // nodes for three ranges of five threads
        v.ny = 200;
        v.hoehe = 20;
        v.feld = 1;
        v.zeitschritte = 2;
        schreiben(v);
        ASSERT_TRUE(ladenmitzeiten());
        auto& d = ergebnisdaten;
        const auto n = static_cast<std::int64_t>(d.kkn);
        {
            // Step 2: nodes 1 and n / 2 no number, the quantity of node 2
            // neither; the largest potential at a node of each range.
            std::FILE* f = std::fopen(pfad.c_str(), "r+b");
            // The mode r+b overwrites single values in place; the file keeps its length, so the
            // positions in the index still hold.
            ASSERT_NE(f, nullptr);
            const std::int64_t anfang = projekt.zeitpositionsliste.MyGet(2);
            const double nan = std::numeric_limits<double>::quiet_NaN();
            const double hoch = 1e6;
            // Length of one node's quantity record: kind 0 stores two doubles, kind 6 one.
            const std::int64_t satz = art == 0 ? 16 : 8;
            // Offset of the quantities from the start of the step: a potential of 8 bytes per
            // node, one byte per element if activity flags are stored, then 24 bytes per element.
            // With 6 nodes, 4 elements and no flags this is 48 + 96 = 144, and for kind 0 the
            // record of node 2 begins at 160.
            const std::int64_t mengen = 8 * n + (d.mitelementaktiv ? d.kel : 0) + 24 * std::int64_t{d.kel};
            // Potentials are addressed from 0, so offset 8 * i belongs to node i + 1. The three
            // high values lie near the start, just past the first third and near the end, one in
            // each of three equal ranges.
            const std::pair<std::int64_t, double> werte[] = {
                {8 * 0, nan}, {8 * (n / 2), nan}, {mengen + satz, nan},
                {8 * 10, hoch}, {8 * (n / 3 + 7), hoch}, {8 * (n - 5), hoch}};
            for (const auto& [stelle, wert] : werte) {
                ASSERT_EQ(std::fseek(f, static_cast<long>(anfang + stelle), SEEK_SET), 0);
                ASSERT_EQ(std::fwrite(&wert, 8, 1, f), 1u);
            }
            std::fclose(f);
            // Loaded again so that the steps are read from the changed file, beginning at its
            // initial state.
            ASSERT_TRUE(ladenmitzeiten());
        }
        allezeiten.deckschichtmengen = schalterja;
        const rextreme soll = schrittweise();
        // Confirms that the offsets hit the potentials. With a wrong offset the comparison below
        // could pass without testing the ties.
        ASSERT_EQ(soll.potentialmax, 1e6);
        std::vector<double> summen[2];
        for (const std::size_t threads : {1, 5}) {
            parallelvorgeben(threads);
            ASSERT_TRUE(maximalwerteallerzeiten(false, true));
            parallelvorgeben(0);
            extremepruefen(soll);
            // Copied because the next pass writes its sums into the same array.
            summen[threads == 1 ? 0 : 1].assign(d.summenmenge.begin(), d.summenmenge.begin() + n + 1);
        }
        // Compares bytes, since a sum that is no number would not equal itself under ==.
        EXPECT_EQ(std::memcmp(summen[0].data(), summen[1].data(), 8 * summen[0].size()), 0);
    }
}

// An element without area, made after loading: the scan and a step read
// derive their node fields one element after the other, with the
// solver's message for it, and give the bits of one thread.
TEST_F(ergebnistest, elementohneflaeche) {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = 200;                                // elements for two ranges
    v.ny = 100;
    v.hoehe = 20;
    v.feld = 1;
    v.zeitschritte = 2;
    schreiben(v);
    struct rlauf {
        std::vector<double> felder;
        std::size_t meldungen = 0;
        rallezeiten maxima;
    };
    rlauf laeufe[2];
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Loading again restores the mesh and the initial state, so both passes start alike.
        ASSERT_TRUE(ladenmitzeiten());
        auto& d = ergebnisdaten;
        // Entries 1 and 2 are the first two corners of element 1. Putting the second on the place
        // of the first leaves that element without area; other elements sharing the moved node
        // change shape too.
        const auto k1 = static_cast<std::size_t>(d.elementknoten[1]);
        const auto k2 = static_cast<std::size_t>(d.elementknoten[2]);
        d.knotenx[k2] = d.knotenx[k1];
        d.knoteny[k2] = d.knoteny[k1];
        umgebung.meldungen.clear();
        parallelvorgeben(i == 0 ? 1 : 5);
        // Results are kept and checked only after the thread setting is taken back. A failing
        // ASSERT leaves the test at once and would otherwise carry the setting into the tests that
        // follow.
        const bool gescannt = maximalwerteallerzeiten(false, true, true);
        const bool gelesen = naechsterzeitschritt();
        parallelvorgeben(0);
        ASSERT_TRUE(gescannt);
        ASSERT_TRUE(gelesen);
        rlauf& l = laeufe[i];
        const auto n = static_cast<std::ptrdiff_t>(d.kkn) + 1;
        for (const auto* f : {&d.knotenvx, &d.knotenvy, &d.knotenv, &d.knotengradx, &d.knotengrady, &d.knotengrad}) {
            l.felder.insert(l.felder.end(), f->begin(), f->begin() + n);
        }
        l.meldungen = umgebung.meldungen.size();
        l.maxima = allezeiten;
    }
    // Without at least one message the equal counts below would prove nothing about the element
    // without area.
    EXPECT_GT(laeufe[0].meldungen, 0u);
    EXPECT_EQ(laeufe[0].meldungen, laeufe[1].meldungen);
    ASSERT_EQ(laeufe[0].felder.size(), laeufe[1].felder.size());
    EXPECT_EQ(std::memcmp(laeufe[0].felder.data(), laeufe[1].felder.data(), 8 * laeufe[0].felder.size()), 0);
    const rallezeiten& a = laeufe[0].maxima;
    const rallezeiten& b = laeufe[1].maxima;
    EXPECT_EQ(a.geschwindigkeitmax, b.geschwindigkeitmax);
    EXPECT_EQ(a.geschwindigkeitmaxzeit, b.geschwindigkeitmaxzeit);
    EXPECT_EQ(a.gradientmax, b.gradientmax);
    EXPECT_EQ(a.potentialmax, b.potentialmax);
    EXPECT_EQ(a.allezeitenzustand, 15);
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
    // The missing end value does not cost a step: both are indexed. The scan runs and returns
    // true, but its state stays 0, so the maxima do not count as usable.
    EXPECT_EQ(projekt.zeitliste.GetCount(), 2);
    EXPECT_TRUE(maximalwerteallerzeiten(true, false));
    EXPECT_EQ(allezeiten.allezeitenzustand, 0);
    EXPECT_EQ(umgebung.neuzeichnungen, 0);     // no dialog without maxima
}

// A last step cut off: the scan counts only the steps it read.
TEST_F(ergebnistest, maximaletzterschrittabgeschnitten) {
    const rbeispielvorgabe v = instationaer(2, 3);
    auto bytes = beispieldatei(v);
    // Cut before loading, unlike in schrittspaeterabgeschnitten, so the index itself leaves out
    // step 3 and no read fails later.
    bytes.resize(bytes.size() - 8 - 100);      // the end value and part of step 3
    schreiben(bytes);
    ASSERT_TRUE(ladenmitzeiten());
    EXPECT_EQ(projekt.zeitliste.GetCount(), 2);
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
    // The first file must leave a minimum other than 0, or a leftover could not be told from the
    // empty range expected below.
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
    ergebnisdaten.darstellungsmodus = tdarstellung::farbe;
    umgebung.maximalantwort = false;
    // Cancelling the dialog returns false, yet the scan was done and its result stays usable.
    EXPECT_FALSE(maximalwerteallerzeiten(true, false));
    EXPECT_EQ(allezeiten.allezeitenzustand, 15);
    umgebung.maximalantwort = true;
    EXPECT_TRUE(maximalwerteallerzeiten(true, false));
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
    // One redraw in total: it comes from the confirmed dialog, while the cancelled one caused
    // none.
    EXPECT_EQ(umgebung.neuzeichnungen, 1);
}

TEST_F(ergebnistest, positionenueberzweigigabyte) {
    tpositionsliste l;
    // 5 * 2^31 = 10737418240 does not fit into 32 bits. A list that cut its entries to that width
    // would give back another number.
    l.MyAdd(std::int64_t{5} << 31);
    EXPECT_EQ(l.MyGet(1), std::int64_t{5} << 31);
    EXPECT_EQ(l.MyGet(2), 0);
}

}  // namespace

}  // namespace zeitschritte_test
