#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "base/bufstream.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/kantenweg.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/einheitentexte.h"
#include "results/zeitschritte.h"
#include "tests/dienste.h"
#include "tests/evaluation/meldungen.h"
#include "tests/graphics/blatt.h"
#include "tools/beispielnetz/beispielnetz.h"

// A sheet with a result file of the sample generator loaded through the
// reader: messages noted, the test's evaluation environment installed, the
// evaluation state reset. The file has a name of this run and test of its
// own, since other build folders share the temporary folder.
class tergebnistest : public tblatttest {
protected:
    tmeldungen meldungen;
    std::string pfad;

    // Call from SetUp with the environment the test watches (it must live
    // as long as the test).
    void anfangen(tauswertungsumgebung& umgebung, std::string_view vorsilbe) {
        tblatttest::SetUp();
        dienste_.setze(&meldungen).setze(&umgebung);
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        allezeiten = {};
        knotenelementindexverwerfen();
        zeitanzeige = {};
        static const std::string lauf = std::to_string(std::random_device{}());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad = (std::filesystem::temp_directory_path() /
                ("kruv_" + std::string(vorsilbe) + "_" + lauf + "_" + info->name() + ".kvr"))
                   .string();
    }
    void TearDown() override {
        std::filesystem::remove(pfad);
        dienste_.zuruecksetzen();
        knotenelementindexverwerfen();
        tblatttest::TearDown();
    }
    void laden(const rbeispielvorgabe& v) {
        ASSERT_TRUE(beispieldateischreiben(v, pfad));
        tbufstream s;
        ASSERT_TRUE(ergebnisdateilesen(s, pfad, projektaendern(), true));
        s.schliessen();
        zeitenlesen(projektaendern());
        knotenwerteberechnen(true);
    }

private:
    tdienste dienste_;
};
