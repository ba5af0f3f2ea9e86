#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "base/bufstream.h"
#include "evaluation/volumen.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace volumen_test {

namespace {

class volumentest : public ::testing::Test {
protected:
    std::string pfad;
    static constexpr double laenge = 40, breite = 10;

    void SetUp() override {
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad = (std::filesystem::temp_directory_path() / (std::string("volumen_") + info->name() + ".kvr")).string();
        // L x W, two soils (left and right half), base 0, top 8.
        rbeispielvorgabe v;
        v.systemart = 1;
        v.nx = 8, v.ny = 4, v.breite = laenge, v.hoehe = breite;
        v.boeden = 2;
        ASSERT_TRUE(beispieldateischreiben(v, pfad));
        tbufstream s;
        ASSERT_TRUE(ergebnisdateilesen(s, pfad, projektaendern(), true));
        s.schliessen();
        auto& d = ergebnisdaten;
        for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
            d.ukgwl[k] = 0;
            d.okgwl[k] = 8;
        }
        d.boeden[1].neff = 0.25;
        d.boeden[2].neff = 0.1;
    }
    void TearDown() override { std::filesystem::remove(pfad); }
    template <class F>
    static void feld(F&& f) {
        auto& d = ergebnisdaten;
        for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
            d.potential[k] = f(d.knotenx[k], d.knoteny[k]);
        }
    }
};

// h = a + alpha x below the top: V = W (a L + alpha L^2 / 2), each half
// with its soil's neff; h above the top: (top - base) A; a dry mesh adds
// nothing (not a negative volume); clockwise elements count the same.
TEST_F(volumentest, volumen) {
    const double a = 2, alpha = 0.1;
    const auto integral = [&](double x1, double x2) {
        return breite * (a * (x2 - x1) + alpha * (x2 * x2 - x1 * x1) / 2);
    };
    feld([&](double x, double) { return a + alpha * x; });
    auto s = volumensummen();
    EXPECT_NEAR(s.volumen, integral(0, laenge), 1e-9);
    EXPECT_NEAR(s.volumenneff, 0.25 * integral(0, 20) + 0.1 * integral(20, 40), 1e-9);
    EXPECT_NEAR(s.flaeche, laenge * breite, 1e-9);
    // Clockwise: the second and third node of every element swapped.
    auto& d = ergebnisdaten;
    for (std::size_t e = 1; e <= static_cast<std::size_t>(d.kel); ++e) {
        std::swap(d.elementknoten[3 * e - 1], d.elementknoten[3 * e]);
    }
    const auto gedreht = volumensummen();
    EXPECT_NEAR(gedreht.volumen, s.volumen, 1e-9);
    EXPECT_NEAR(gedreht.flaeche, s.flaeche, 1e-9);
    feld([](double, double) { return 11.0; });
    EXPECT_NEAR(volumensummen().volumen, 8 * laenge * breite, 1e-9);
    feld([](double, double) { return -3.0; });
    EXPECT_EQ(volumensummen().volumen, 0);
    // One dry node: its element means count it as 0.
    feld([](double x, double y) { return x == 0 && y == 0 ? -30.0 : 3.0; });
    const double zelle = (laenge / 8) * (breite / 4);
    EXPECT_NEAR(volumensummen().volumen, 3 * laenge * breite - 2 * (zelle / 2) * 3.0 / 3, 1e-9);
}

// Mass and heat content: area times the mean node value, exact for a
// linear field; a constant T0 gives T0 A.
TEST_F(volumentest, inhalt) {
    feld([](double x, double y) { return 5 + 0.3 * x - 0.2 * y; });
    const auto s = inhaltssummen();
    EXPECT_NEAR(s.volumen, laenge * breite * (5 + 0.3 * laenge / 2 - 0.2 * breite / 2), 1e-9);
    EXPECT_NEAR(s.flaeche, laenge * breite, 1e-9);
    feld([](double, double) { return 12.5; });
    EXPECT_NEAR(inhaltssummen().volumen, 12.5 * laenge * breite, 1e-9);
}

}  // namespace

}  // namespace volumen_test
