/*
 * Provides the common ground of the result file tests: an environment that records messages and
 * answers questions, a fixture that writes and loads one temporary file, and comparisons of the
 * loaded data with the generator. A test writes generated bytes to pfad, loads them into the
 * global ergebnisdaten and then calls statischpruefen, or zeitwertepruefen after moving to a step.
 * Both compute the expected values anew from the same rbeispielvorgabe and compare them exactly.
 * fingerabdruck condenses the loaded state into numbers by which two moments can be compared.
 */
#include "ergebnis_hilfe.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "base/bufstream.h"
#include "base/dialogs/uebersetzer.h"
#include "results/ergebnisdatei.h"
#include "results/zeitschritte.h"

// Records the three parts joined by bars, after ohnenamenmarken, then takes the next queued
// answer. With an empty queue it returns 1, so tests that queue nothing still run on.
int taufzeichnendeumgebung::meldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe) {
    meldungen.push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(zeilen) + "|" + std::string(knoepfe)));
    if (antworten.empty()) {
        return 1;
    }
    const int a = antworten.front();
    antworten.pop_front();
    return a;
}

bool taufzeichnendeumgebung::zeitabfragen(double& zeit) {
    // On refusal the caller's zeit stays untouched.
    if (zeitantwort) {
        zeit = zeitwert;
    }
    return zeitantwort;
}

void ergebnistest::SetUp() {
    // A failed allocation ends SetUp here, and the framework then skips the test body.
    ASSERT_TRUE(ergebnisdatenanlegen());
    ergebnisdatenzuruecksetzen();
    allezeiten = {};
    dienste.setze(&umgebung);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A name of this run's own: test runs of other build folders share the folder.
    static const std::string lauf = std::to_string(std::random_device{}());
    // Suite and test name keep the files of one run apart; lauf is drawn once per process.
    pfad = (std::filesystem::temp_directory_path() /
            (std::string("kruv_h3_") + lauf + "_" + info->test_suite_name() + "_" + info->name() + ".kvr"))
               .string();
    std::filesystem::remove(pfad);
}

void ergebnistest::TearDown() {
    // The services let go of umgebung while this member still exists.
    dienste.zuruecksetzen();
    std::filesystem::remove(pfad);
}

void ergebnistest::schreiben(const std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // An empty vector leaves an empty file; its data pointer may be null, so fwrite is not called.
    if (!bytes.empty()) {
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    }
    std::fclose(f);
}

bool ergebnistest::laden(bool still) {
    tbufstream s;
    const bool gut = ergebnisdateilesen(s, pfad, projektaendern(), still);
    // The stream must be open exactly when the load succeeded; a refused file may not leave it
    // open.
    EXPECT_EQ(s.offen(), gut);
    return gut;
}

bool ergebnistest::ladenmitzeiten() {
    if (!laden()) {
        return false;
    }
    zeitenlesen(projektaendern());
    return true;
}

// Call it before any step is read, since the potentials and quantities are compared for time 0.
// The ASSERT lines leave this function, not the calling test.
void statischpruefen(const rbeispielvorgabe& v) {
    const auto& d = ergebnisdaten;
    const bool stroemung = beispielstroemung(v);
    const std::int32_t version = beispielversion(v);
    const bool leaky = v.systemart == 0 || v.systemart == 4;
    const bool gwl = leaky || v.systemart == 1 || v.systemart == 5;
    ASSERT_EQ(d.kkn, beispielknotenanzahl(v));
    ASSERT_EQ(d.kel, beispielelementanzahl(v));
    EXPECT_EQ(d.stroemungsdaten, stroemung);
    EXPECT_EQ(d.kennungsversion, version);
    // Transport files of version 1 are expected to give -1 here, whatever kind v asks for.
    EXPECT_EQ(d.systemart, !stroemung && version == 1 ? -1 : v.systemart);
    EXPECT_EQ(d.aktuellezeit, 0.0);
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ASSERT_EQ(d.knotenx[i], beispielx(v, k)) << k;
        ASSERT_EQ(d.knoteny[i], beispiely(v, k)) << k;
        ASSERT_EQ(d.potential[i], beispielpotential(v, d.knotenx[i], d.knoteny[i], 0)) << k;
        if (stroemung) {
            ASSERT_EQ(d.potentialstart[i], d.potential[i]);
            ASSERT_EQ(d.wassermenge[i], beispielmenge(v, k, 0)) << k;
            if (gwl) {
                ASSERT_EQ(d.ukgwl[i], beispielukgwl(v, k));
                ASSERT_EQ(d.okgwl[i], beispielokgwl(v, k));
            }
            if (leaky) {
                ASSERT_EQ(d.okds[i], beispielokds(v, k));
                ASSERT_EQ(d.wassermengedeck[i], beispielmengedeck(v, k, 0));
            }
        }
    }
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const auto i = static_cast<std::size_t>(e);
        for (int j = 0; j < 3; ++j) {
            // Three entries per element, counted from 1: element 1 holds 1 to 3, element 2 holds 4
            // to 6.
            ASSERT_EQ(d.elementknoten[3 * i - 2 + static_cast<std::size_t>(j)], beispielelementknoten(v, e, j));
        }
        ASSERT_EQ(d.elementboden[i], beispielelementboden(v, e));
        if (stroemung) {
            double w[3];
            beispielgeschwindigkeit(v, e, 0, w);
            const double neff = beispielboden(v, d.elementboden[i]).neff;
            ASSERT_EQ(d.vxydicke[3 * i - 2], w[0]);
            ASSERT_EQ(d.vxydicke[3 * i - 1], w[1]);
            ASSERT_EQ(d.vxydicke[3 * i], w[2]);
            // Dividing by neff exactly as the reader is expected to makes an exact comparison
            // possible; 0.5 with neff 0.25 gives 2.
            ASSERT_EQ(d.elementvx[i], w[0] / neff);
            ASSERT_EQ(d.elementvy[i], w[1] / neff);
        }
    }
    EXPECT_EQ(d.kba, v.boeden);                // every soil has elements in the generated meshes
    for (std::int32_t s = 1; s <= d.kba; ++s) {
        SCOPED_TRACE(s);
        const tbod soll = beispielboden(v, s);
        const tbod& ist = d.boeden[static_cast<std::size_t>(s)];
        EXPECT_EQ(ist.bezei, soll.bezei);
        EXPECT_EQ(ist.khx, soll.khx);
        EXPECT_EQ(ist.khy, soll.khy);
        EXPECT_EQ(ist.kv, soll.kv);
        EXPECT_EQ(ist.neff, soll.neff);
        EXPECT_EQ(ist.ss, soll.ss);
        EXPECT_EQ(ist.alph_l, soll.alph_l);
        EXPECT_EQ(ist.alph_t, soll.alph_t);
        EXPECT_EQ(ist.dm, soll.dm);
        EXPECT_EQ(ist.sorp, soll.sorp);
        EXPECT_EQ(ist.lambda, soll.lambda);
        EXPECT_EQ(ist.vol_waermekapazitaet_c_boden, soll.vol_waermekapazitaet_c_boden);
        EXPECT_EQ(ist.waermeleitfaehigkeit_lambda, soll.waermeleitfaehigkeit_lambda);
        EXPECT_EQ(ist.waermedispersion, soll.waermedispersion);
        EXPECT_EQ(ist.kpktkr, soll.kpktkr);
        EXPECT_EQ(ist.kpktnw, soll.kpktnw);
        EXPECT_EQ(ist.kpktdurch, soll.kpktdurch);
        EXPECT_EQ(ist.fpwkr, soll.fpwkr);
        EXPECT_EQ(ist.fkr, soll.fkr);
        EXPECT_EQ(ist.fpwnw, soll.fpwnw);
        EXPECT_EQ(ist.fnw, soll.fnw);
        EXPECT_EQ(ist.fdurchzeit, soll.fdurchzeit);
        EXPECT_EQ(ist.fdurchwert, soll.fdurchwert);
    }
}

void zeitwertepruefen(const rbeispielvorgabe& v, double t, std::int32_t schritt) {
    const auto& d = ergebnisdaten;
    const bool leaky = v.systemart == 0 || v.systemart == 4;
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ASSERT_EQ(d.potential[i], beispielpotential(v, d.knotenx[i], d.knoteny[i], t)) << k;
        if (beispielstroemung(v)) {
            ASSERT_EQ(d.wassermenge[i], beispielmenge(v, k, t)) << k;
            if (leaky) {
                ASSERT_EQ(d.wassermengedeck[i], beispielmengedeck(v, k, t)) << k;
            }
        }
    }
    if (!beispielstroemung(v)) {
        return;
    }
    // Activity flags are expected from version 4 on, for kinds 0 and 4, and after a step has been
    // read; otherwise the array must be empty.
    const bool aktiv = beispielversion(v) >= 4 && leaky && schritt > 0;
    ASSERT_EQ(d.elementaktiv.empty(), !aktiv);
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const auto i = static_cast<std::size_t>(e);
        double w[3];
        beispielgeschwindigkeit(v, e, t, w);
        const double neff = beispielboden(v, d.elementboden[i]).neff;
        // The second component is covered through elementvy below.
        ASSERT_EQ(d.vxydicke[3 * i - 2], w[0]);
        ASSERT_EQ(d.vxydicke[3 * i], w[2]);
        ASSERT_EQ(d.elementvx[i], w[0] / neff);
        ASSERT_EQ(d.elementvy[i], w[1] / neff);
        if (aktiv) {
            ASSERT_EQ(d.elementaktiv[i], beispielaktiv(v, e, schritt));
        }
    }
}

std::vector<double> fingerabdruck() {
    const auto& d = ergebnisdaten;
    // The vector holds 5 + 4 * kkn + 3 * kel numbers and 3 for each entry of boeden, so a
    // different mesh size already makes it unequal.
    std::vector<double> f = {static_cast<double>(d.kel), static_cast<double>(d.kkn), static_cast<double>(d.kba),
                             static_cast<double>(d.systemart), d.stroemungsdaten ? 1.0 : 0.0};
    for (std::size_t i = 1; i <= static_cast<std::size_t>(d.kkn); ++i) {
        f.push_back(d.knotenx[i]);
        f.push_back(d.potential[i]);
        f.push_back(d.wassermenge[i]);
        f.push_back(d.knotenv[i]);
    }
    for (std::size_t i = 1; i <= static_cast<std::size_t>(d.kel); ++i) {
        f.push_back(d.elementknoten[3 * i]);
        f.push_back(d.elementboden[i]);
        f.push_back(d.elementvx[i]);
    }
    for (const auto& b : d.boeden) {
        f.push_back(b.khx);
        f.push_back(b.neff);
        f.push_back(static_cast<double>(b.bezei.size()));
    }
    return f;
}
