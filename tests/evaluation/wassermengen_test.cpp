#include "evaluation/wassermengen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "base/dialogs/uebersetzer.h"
#include "base/zuletzt.h"
#include "evaluation/auswertungseinstellungen.h"
#include "platform/headless/eingabe.h"
#include "platform/plattform.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"
#include "tests/dienste.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace wassermengen_test {

namespace {

struct tmeldungen : tergebnisumgebung {
    std::vector<std::string> gezeigt;          // "titel|zeilen"
    int meldung(std::string_view titel, std::string_view zeilen, std::string_view) override {
        gezeigt.push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(zeilen)));
        return 1;
    }
    void mauszeiger(tmauszeiger) override {}
};

class wassermengentest : public ::testing::Test {
protected:
    tmeldungen meldungen;
    theadlesseingabe eingabe;
    tdienste dienste;
    std::string pfad;

    void SetUp() override {
        dienste.setze(&meldungen).setze(&eingabe);
        abbruchabfrage = {};
        abbruchabfrage.abstand = std::chrono::milliseconds(0);
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        allezeiten = {};
        titelangaben = {};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad = (std::filesystem::temp_directory_path() / (std::string("mengen_") + info->name() + ".kvr")).string();
    }
    void TearDown() override {
        std::filesystem::remove(pfad);
        dienste.zuruecksetzen();
        abbruchabfrage = {};
    }
    void laden(const rbeispielvorgabe& v, std::size_t abschneiden = 0) {
        ASSERT_TRUE(beispieldateischreiben(v, pfad));
        if (abschneiden > 0) {
            std::filesystem::resize_file(pfad, std::filesystem::file_size(pfad) - abschneiden);
        }
        tbufstream s;
        ASSERT_TRUE(ergebnisdateilesen(s, pfad, projektaendern(), true));
        s.schliessen();
        zeitenlesen(projektaendern());
    }
    // The initial state is in memory again.
    static void anfangszustandpruefen(const rbeispielvorgabe& v) {
        const auto& d = ergebnisdaten;
        EXPECT_EQ(d.aktuellezeit, 0);
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            ASSERT_EQ(d.wassermenge[static_cast<std::size_t>(k)], beispielmenge(v, k, 0)) << k;
        }
    }
};

rbeispielvorgabe instationaer(std::int32_t art = 5) {
    rbeispielvorgabe v;
    v.systemart = art;
    v.zeitschritte = 3;
    v.zeitabstand = 10;
    v.nx = 6;
    v.ny = 4;
    return v;
}

// The inflow nodes carry 0.001 (1 + t): the trapezoid sum is exact.
double zufluss(double t1, double t2) { return 0.001 * ((t2 - t1) + (t2 * t2 - t1 * t1) / 2); }

TEST_F(wassermengentest, summezwischenzeiten) {
    const rbeispielvorgabe v = instationaer();
    laden(v);
    const auto& d = ergebnisdaten;
    struct {
        double t1, t2;
        bool gut;
        double soll1, soll2;
    } const faelle[] = {
        {0, 30, true, 0, 30},                  // from the initial state
        {-5, 30, true, 0, 30},
        {15, 30, true, 20, 30},                // time 1 between stored times
        {0, 25, true, 0, 20},                  // time 2 cut to the earlier stored time
        {10, 20, true, 10, 20},
        {15, 25, false, 20, 20},               // one stored time only
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.t1 * 100 + f.t2);
        meldungen.gezeigt.clear();
        double t1 = f.t1, t2 = f.t2;
        bool abgebrochen = true;
        EXPECT_EQ(wassermengenaufsummieren(abgebrochen, t1, t2), f.gut);
        EXPECT_FALSE(abgebrochen);
        EXPECT_EQ(t1, f.soll1);
        EXPECT_EQ(t2, f.soll2);
        EXPECT_EQ(titelangaben.summengueltig, f.gut ? 5 : 6);
        EXPECT_EQ(allezeiten.summenvorhanden, 5);
        if (!f.gut) {
            ASSERT_EQ(meldungen.gezeigt.size(), 1u);
            EXPECT_EQ(meldungen.gezeigt[0],
                      "Fehler|Mit dem angegebenen Zeitintervall werden weniger als 2 Zeiten erfaßt|");
            continue;
        }
        EXPECT_TRUE(meldungen.gezeigt.empty());
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const double q0 = beispielmenge(v, k, 0);
            const double soll = q0 > 0 ? zufluss(t1, t2) : q0 < 0 ? -zufluss(t1, t2) : 0.0;
            ASSERT_NEAR(d.summenmenge[static_cast<std::size_t>(k)], soll, 1e-15) << k;
        }
        anfangszustandpruefen(v);
    }
}

// The well's rate -0.01 (1 - exp(-t / tau)) against the trapezoid sum over
// the stored times 0, 10, 20, 30 (tau = 10), computed apart in Python:
// sum(dt * (y[i] + y[i + 1]) / 2) = -0.1971891741408013.
// The sums, bit for bit, those of the steps read whole into the arrays, with
// and without the covering layer (its file with the elements' active flags
// in each step), from the initial state and from a stored time.
TEST_F(wassermengentest, summenwieganzeschritte) {
    const struct {
        std::int32_t art;
        double t1, t2;
    } faelle[] = {{5, 0, 30}, {4, 0, 30}, {4, 15, 30}, {0, 10, 25}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << f.art << " from " << f.t1);
        rbeispielvorgabe v = instationaer(f.art);
        v.feld = 2;
        laden(v);
        auto& d = ergebnisdaten;
        const auto n = static_cast<std::size_t>(d.kkn);
        const bool deck = f.art == 0 || f.art == 4;
        // The trapezoids over the steps read whole.
        std::vector<double> summe(n + 1, 0.0), summedeck(n + 1, 0.0);
        std::vector<double> vorige(d.wassermenge.begin(), d.wassermenge.begin() + static_cast<std::ptrdiff_t>(n) + 1);
        std::vector<double> voriged(d.wassermengedeck.begin(),
                                    d.wassermengedeck.begin() + static_cast<std::ptrdiff_t>(n) + 1);
        double a = 0;
        bool erfasst = f.t1 <= 0;
        for (std::int32_t j = 1; j <= projekt.zeitliste.GetCount(); ++j) {
            const double t = projekt.zeitliste.MyGet(j);
            if (t > f.t2) {
                break;
            }
            tbufstream s(projekt.ergebnisdateiname, stlesen);
            ASSERT_TRUE(s.setposition(projekt.zeitpositionsliste.MyGet(j)) && zeitschrittlesen(s));
            if (t >= f.t1) {
                for (std::size_t k = 1; k <= n; ++k) {
                    if (erfasst) {
                        summe[k] += (vorige[k] + d.wassermenge[k]) * (0.5 * (t - a));
                        summedeck[k] += (voriged[k] + d.wassermengedeck[k]) * (0.5 * (t - a));
                    }
                    vorige[k] = d.wassermenge[k];
                    voriged[k] = d.wassermengedeck[k];
                }
                erfasst = true;
            }
            a = t;
        }
        ASSERT_TRUE(anfangszustandlesen());
        double t1 = f.t1, t2 = f.t2;
        bool abgebrochen = true;
        ASSERT_TRUE(wassermengenaufsummieren(abgebrochen, t1, t2));
        for (std::size_t k = 1; k <= n; ++k) {
            ASSERT_EQ(d.summenmenge[k], summe[k]) << k;
            if (deck) {
                ASSERT_EQ(d.summenmengedeck[k], summedeck[k]) << k;
            }
        }
        anfangszustandpruefen(v);
    }
}

TEST_F(wassermengentest, brunnenknoten) {
    rbeispielvorgabe v = instationaer();
    v.feld = 1;
    laden(v);
    double t1 = 0, t2 = 30;
    bool abgebrochen = false;
    ASSERT_TRUE(wassermengenaufsummieren(abgebrochen, t1, t2));
    const std::int32_t brunnen = (v.ny / 2) * (v.nx + 1) + v.nx / 2 + 1;
    EXPECT_NEAR(ergebnisdaten.summenmenge[static_cast<std::size_t>(brunnen)], -0.1971891741408013, 1e-15);
    for (std::int32_t k = 1; k <= ergebnisdaten.kkn; ++k) {
        if (k != brunnen) {
            EXPECT_EQ(ergebnisdaten.summenmenge[static_cast<std::size_t>(k)], 0);
        }
    }
}

// Kind 4: the covering layer is summed too, against the trapezoid of its values.
TEST_F(wassermengentest, deckschicht) {
    const rbeispielvorgabe v = instationaer(4);
    laden(v);
    double t1 = 0, t2 = 30;
    bool abgebrochen = false;
    ASSERT_TRUE(wassermengenaufsummieren(abgebrochen, t1, t2));
    for (std::int32_t k = 1; k <= ergebnisdaten.kkn; ++k) {
        double soll = 0;
        for (int j = 1; j <= 3; ++j) {
            soll += (beispielmengedeck(v, k, 10.0 * (j - 1)) + beispielmengedeck(v, k, 10.0 * j)) * 0.5 * 10;
        }
        EXPECT_NEAR(ergebnisdaten.summenmengedeck[static_cast<std::size_t>(k)], soll, std::fabs(soll) * 1e-12);
    }
    // The pictures use the covering-layer sums when both switches say so.
    allezeiten.deckschichtmengen = 5;
    allezeiten.summiertewassermengen = 5;
    EXPECT_EQ(&wassermengenfeld(), &ergebnisdaten.summenmengedeck);
    allezeiten.summiertewassermengen = 6;
    EXPECT_EQ(&wassermengenfeld(), &ergebnisdaten.wassermengedeck);
    allezeiten.deckschichtmengen = 6;
    EXPECT_EQ(&wassermengenfeld(), &ergebnisdaten.wassermenge);
    allezeiten.summiertewassermengen = 5;
    EXPECT_EQ(&wassermengenfeld(), &ergebnisdaten.summenmenge);
}

// A file cut inside its last step: only the indexed steps are summed.
TEST_F(wassermengentest, abgeschnittenedatei) {
    rbeispielvorgabe v = instationaer();
    v.endwert = false;
    laden(v, 20);
    ASSERT_EQ(projekt.zeitliste.GetCount(), 2);
    double t1 = 0, t2 = 20;
    bool abgebrochen = false;
    ASSERT_TRUE(wassermengenaufsummieren(abgebrochen, t1, t2));
    EXPECT_EQ(t2, 20);
    EXPECT_NEAR(ergebnisdaten.summenmenge[1], zufluss(0, 20), 1e-15);
    anfangszustandpruefen(v);
}

// Shown at a later step, the sums still begin at the initial state's
// quantities, bit for bit those summed from the initial state, and the
// view ends on the initial state; shown at the initial state, they leave it
// as it is.
TEST_F(wassermengentest, summenvoneinemspaeterenschritt) {
    rbeispielvorgabe v = instationaer(4);
    v.feld = 2;
    laden(v);
    auto& d = ergebnisdaten;
    const auto n = static_cast<std::size_t>(d.kkn);
    double t1 = 0, t2 = 30;
    bool abgebrochen = false;
    ASSERT_TRUE(wassermengenaufsummieren(abgebrochen, t1, t2));
    const std::vector<double> summe(d.summenmenge.begin(), d.summenmenge.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    const std::vector<double> summedeck(d.summenmengedeck.begin(),
                                        d.summenmengedeck.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    anfangszustandpruefen(v);
    d.gewaehltezeit = 20;
    ASSERT_TRUE(zeitschritteinlesen(false, false));
    ASSERT_EQ(d.lesezeit, 20);
    ASSERT_EQ(d.wassermenge[1], beispielmenge(v, 1, 20));
    t1 = 0;
    t2 = 30;
    ASSERT_TRUE(wassermengenaufsummieren(abgebrochen, t1, t2));
    for (std::size_t k = 1; k <= n; ++k) {
        ASSERT_EQ(d.summenmenge[k], summe[k]) << k;
        ASSERT_EQ(d.summenmengedeck[k], summedeck[k]) << k;
    }
    EXPECT_EQ(d.lesezeit, 0);
    anfangszustandpruefen(v);
}

// Stored times out of order (10, 30, 20, 40 over the steps written for 10,
// 20, 30, 40): from time 15 the sums start at the step of time 30, pass
// over the step of time 20, which lies before that start, and close with
// the step of time 40 over the 20 time units since the step before it.
TEST_F(wassermengentest, zeitenohneordnung) {
    rbeispielvorgabe v = instationaer(4);
    v.feld = 2;
    v.zeitschritte = 4;
    laden(v);
    {
        std::fstream f(pfad, std::ios::in | std::ios::out | std::ios::binary);
        for (const auto& [schritt, t] : {std::pair{2, 30.0}, {3, 20.0}}) {
            f.seekp(projekt.zeitpositionsliste.MyGet(schritt) - 8);
            f.write(reinterpret_cast<const char*>(&t), 8);
        }
    }
    tbufstream s;
    ASSERT_TRUE(ergebnisdateilesen(s, pfad, projektaendern(), true));
    zeitenlesen(s, projektaendern());
    ASSERT_EQ(projekt.zeitliste.GetCount(), 4);
    ASSERT_EQ(projekt.zeitliste.MyGet(2), 30);
    double t1 = 15, t2 = 100;
    bool abgebrochen = false;
    ASSERT_TRUE(wassermengenaufsummieren(abgebrochen, t1, t2));
    EXPECT_EQ(t1, 30);
    EXPECT_EQ(t2, 100);
    const auto& d = ergebnisdaten;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ASSERT_EQ(d.summenmenge[i], 0.0 + (beispielmenge(v, k, 20) + beispielmenge(v, k, 40)) * (0.5 * (40.0 - 20.0)))
            << k;
        ASSERT_EQ(d.summenmengedeck[i],
                  0.0 + (beispielmengedeck(v, k, 20) + beispielmengedeck(v, k, 40)) * (0.5 * (40.0 - 20.0)))
            << k;
    }
}

// The right button cancels: no valid sums, summenvorhanden 6, the initial state back.
TEST_F(wassermengentest, abbruch) {
    const rbeispielvorgabe v = instationaer();
    laden(v);
    eingabe.rechteklicks = 1;
    double t1 = 0, t2 = 30;
    bool abgebrochen = false;
    EXPECT_FALSE(wassermengenaufsummieren(abgebrochen, t1, t2));
    EXPECT_TRUE(abgebrochen);
    EXPECT_EQ(allezeiten.summenvorhanden, 6);
    EXPECT_EQ(titelangaben.summengueltig, 6);
    EXPECT_TRUE(meldungen.gezeigt.empty());
    anfangszustandpruefen(v);
}

// The largest |Q| gets the diameter, areas follow |Q|, zeros get no circle.
TEST_F(wassermengentest, kreise) {
    rbeispielvorgabe v;
    v.nx = 4;
    v.ny = 2;
    laden(v);
    auto& d = ergebnisdaten;
    auswertungseinstellungen.kreisdurchmesser = 8;
    std::fill(d.wassermenge.begin(), d.wassermenge.end(), 0.0);
    d.wassermenge[2] = 4;
    d.wassermenge[5] = -16;
    d.wassermenge[7] = 1;
    const std::vector<rwassermengenkreis> k = wassermengenkreise();
    ASSERT_EQ(k.size(), 3u);
    EXPECT_DOUBLE_EQ(k[0].r, 2);
    EXPECT_DOUBLE_EQ(k[1].r, 4);
    EXPECT_DOUBLE_EQ(k[2].r, 1);
    EXPECT_EQ(k[1].q, -16);
    EXPECT_EQ(k[1].x, d.knotenx[5]);
    EXPECT_EQ(allezeiten.aktuell.wassermenge, 16);
    // All zero: maximum 1, no circle.
    std::fill(d.wassermenge.begin(), d.wassermenge.end(), 0.0);
    EXPECT_TRUE(wassermengenkreise().empty());
    EXPECT_EQ(allezeiten.aktuell.wassermenge, 1);
}

TEST_F(wassermengentest, beschriftung) {
    struct {
        double q;
        std::int32_t nachkomma;
        const char* text;
        bool formatiert;
    } const faelle[] = {
        {1.23456, 2, "1.23", false},
        {-2.5, 0, "-2", false},
        {1073741823.4, 0, "1073741823", false},
        {1073741823.5, 0, " 1.1 \xC2\xB7 10\\h+9\\e", true},
        {1234.5, -3, " 1.235 \xC2\xB7 10\\h+3\\e", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.q);
        bool formatiert = !f.formatiert;
        EXPECT_EQ(wassermengenbeschriftung(f.q, f.nachkomma, formatiert), f.text);
        EXPECT_EQ(formatiert, f.formatiert);
    }
}

}  // namespace

}  // namespace wassermengen_test
