#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "results/ergebnisdaten.h"
#include "tests/dienste.h"
#include "tools/beispielnetz/beispielnetz.h"

// Records what the result model asked of the program around it.
struct taufzeichnendeumgebung : tergebnisumgebung {
    std::vector<std::string> meldungen;        // "titel|zeilen|knoepfe"
    std::deque<int> antworten;                 // buttons pressed in turn; then 1
    std::vector<std::string> statustexte;
    std::vector<tdarstellung> neuaufbauten;
    int neuzeichnungen = 0;
    int daumenkinostopps = 0;
    int plotflags = 0;
    int geaendert = 0;
    bool zeitantwort = true;
    double zeitwert = 0;
    bool maximalantwort = true;

    int meldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe) override;
    void mauszeiger(tmauszeiger) override {}
    void statustext(int, std::string_view text) override { statustexte.emplace_back(text); }
    void plotflagszuruecksetzen() override { ++plotflags; }
    void bildneuaufbauen(tdarstellung modus) override { neuaufbauten.push_back(modus); }
    void neuzeichnen() override { ++neuzeichnungen; }
    void daumenkinostoppen() override { ++daumenkinostopps; }
    void auswertunggeaendert() override { ++geaendert; }
    bool zeitabfragen(double& zeit) override;
    bool maximalwertedialog(bool&, bool&, bool&) override { return maximalantwort; }
};

// Fresh arrays and state per test, messages recorded, one temporary file.
class ergebnistest : public ::testing::Test {
protected:
    taufzeichnendeumgebung umgebung;
    std::string pfad;
    tdienste dienste;

    void SetUp() override;
    void TearDown() override;

    // Writes the bytes to pfad.
    void schreiben(const std::vector<unsigned char>& bytes);
    void schreiben(const rbeispielvorgabe& v) { schreiben(beispieldatei(v)); }
    // Loads pfad through the reader, which takes its name and time stamp.
    bool laden(bool still = false);
    // Loads and builds the time index.
    bool ladenmitzeiten();
};

// Every value of the static part (time 0) against the generator.
void statischpruefen(const rbeispielvorgabe& v);
// The values of one time against the generator.
void zeitwertepruefen(const rbeispielvorgabe& v, double t, std::int32_t schritt);
// A few numbers that change with any load: equal before and after a refused file.
std::vector<double> fingerabdruck();
