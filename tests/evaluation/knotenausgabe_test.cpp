#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "base/parallel.h"
#include "base/zahltext.h"
#include "evaluation/knotenausgabe.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "tests/dienste.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace knotenausgabe_test {

namespace {

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

// The raster file read apart from its writer: lines of blank-separated numbers.
std::vector<std::vector<double>> rasterlesen(const std::string& text) {
    std::vector<std::vector<double>> zeilen;
    std::size_t p = 0;
    while (p < text.size()) {
        const std::size_t e = text.find("\r\n", p);
        EXPECT_NE(e, std::string::npos) << "line without CR LF";
        std::istringstream z(text.substr(p, e - p));
        std::vector<double> werte;
        for (double w = 0; z >> w;) {
            werte.push_back(w);
        }
        zeilen.push_back(werte);
        p = e + 2;
    }
    return zeilen;
}

class knotenausgabetest : public ::testing::Test {
protected:
    tstill still;
    tdienste dienste;
    std::string pfad;

    void SetUp() override {
        dienste.setze(&still);
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        allezeiten = {};
        titelangaben = {};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad = (std::filesystem::temp_directory_path() / (std::string("knoten_") + info->name() + ".kvr")).string();
    }
    void TearDown() override {
        std::filesystem::remove(pfad);
        dienste.zuruecksetzen();
    }
    void laden(const rbeispielvorgabe& v) {
        ASSERT_TRUE(beispieldateischreiben(v, pfad));
        tbufstream s;
        ASSERT_TRUE(ergebnisdateilesen(s, pfad, projektaendern(), true));
        s.schliessen();
        zeitenlesen(projektaendern());
    }
};

// A linear field 10 + 3 x - 2 y over 7 x 3 m: every raster point of 70 x
// 30 steps is there (steps of 0.1 added up pass 7 and 3 and would lose the
// last column and row) and exact to the 4 decimals written; points beyond
// the mesh are 0.
TEST_F(knotenausgabetest, rasterlinear) {
    rbeispielvorgabe v;
    v.nx = 7, v.ny = 3, v.breite = 7, v.hoehe = 3;
    laden(v);
    auto& d = ergebnisdaten;
    const auto f = [](double x, double y) { return 10 + 3 * x - 2 * y; };
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
        d.potential[k] = f(d.knotenx[k], d.knoteny[k]);
    }
    const struct {
        double xmax, ymax;
        std::int32_t nx, ny;
    } faelle[] = {{7, 3, 7, 3}, {7, 3, 70, 30}, {14, 6, 28, 12}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.nx);
        const std::string text = asciirastertext(0, 0, fall.xmax, fall.ymax, fall.nx, fall.ny);
        const auto r = rasterlesen(text);
        ASSERT_EQ(r.size(), static_cast<std::size_t>(fall.nx + 1));
        for (std::size_t i = 0; i < r.size(); ++i) {
            ASSERT_EQ(r[i].size(), static_cast<std::size_t>(fall.ny + 1)) << i;
            for (std::size_t j = 0; j < r[i].size(); ++j) {
                const double x = fall.xmax * static_cast<double>(i) / fall.nx;
                const double y = fall.ymax * static_cast<double>(j) / fall.ny;
                const bool drin = x <= 7 + 1e-12 && y <= 3 + 1e-12;
                EXPECT_NEAR(r[i][j], drin ? f(x, y) : 0.0, 0.5e-4 + 1e-12) << x << " " << y;
            }
        }
        // 10 characters with 4 decimals and a blank per value.
        EXPECT_EQ(text.find("\r\n"), static_cast<std::size_t>(11 * (fall.ny + 1)));
    }
}

// On an edge shared by elements 1 and 2 of the first cell (the diagonal),
// the higher-numbered element's plane gives the value.
TEST_F(knotenausgabetest, gemeinsamekantehoeheres) {
    rbeispielvorgabe v;
    v.nx = 2, v.ny = 2, v.breite = 2, v.hoehe = 2;
    laden(v);
    auto& c = ergebnisdaten.elementcache;
    for (std::size_t e = 1; e <= 2; ++e) {
        c[e].a = 0, c[e].b = 0, c[e].c = 100.0 * e;
        c[e].potentialgueltig = 1;
    }
    double w = -1;
    interpoliereknotenwert(w, 0.5, 0.5);
    EXPECT_EQ(w, 200);
    interpoliereknotenwert(w, 0.75, 0.25);    // inside element 1 only
    EXPECT_EQ(w, 100);
    interpoliereknotenwert(w, 5, 5);
    EXPECT_EQ(w, 0);
}

// The raster text as the single-point interpolation gives it.
std::string rastereinzeln(double xmin, double ymin, double xmax, double ymax, std::int32_t nx, std::int32_t ny) {
    std::string t;
    for (std::int32_t i = 0; i <= nx; ++i) {
        const double x = i == nx ? xmax : xmin + i * ((xmax - xmin) / nx);
        for (std::int32_t j = 0; j <= ny; ++j) {
            const double y = j == ny ? ymax : ymin + j * ((ymax - ymin) / ny);
            double w = -1;
            interpoliereknotenwert(w, x, y);
            t += zahltext(w, 10, 4) + " ";
        }
        t += "\r\n";
    }
    return t;
}

// A raster over a curved field (the pumping well) on a mesh of 4800
// elements, larger than the mesh so that points fall outside: the rows
// worked in parallel give the bytes of one thread, and every value is the
// single-point interpolation of its point written with zahltext. The
// element planes are cleared before each run, so each run fits them anew
// (as after a step). A second file of another extent searched next must
// not meet the first file's element index.
TEST_F(knotenausgabetest, rasterparallelwieeinzelpunkte) {
    rbeispielvorgabe v;
    v.nx = 60, v.ny = 40, v.breite = 600, v.hoehe = 400, v.feld = 1;
    laden(v);
    auto& d = ergebnisdaten;
    const auto ebenenweg = [&] {
        for (auto& c : d.elementcache) {
            c.potentialgueltig = 0;
        }
    };
    const double xmin = -7.5, ymin = 3.25, xmax = 640, ymax = 395.5;
    const std::int32_t nx = 53, ny = 37;
    ebenenweg();
    const std::string erwartet = rastereinzeln(xmin, ymin, xmax, ymax, nx, ny);
    ASSERT_NE(erwartet.find("    0.0000 "), std::string::npos) << "no point outside the mesh";
    for (const std::size_t threads : {std::size_t{1}, std::size_t{3}, std::size_t{8}}) {
        SCOPED_TRACE(threads);
        parallelvorgeben(threads);
        ebenenweg();
        const std::string text = asciirastertext(xmin, ymin, xmax, ymax, nx, ny);
        parallelvorgeben(0);
        EXPECT_EQ(text, erwartet);
    }
    // Twice the extent and a linear field: the search must reach x = 1200.
    rbeispielvorgabe w;
    w.nx = 12, w.ny = 8, w.breite = 1200, w.hoehe = 800;
    laden(w);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(d.kkn); ++k) {
        d.potential[k] = 5 + 0.25 * d.knotenx[k];
    }
    ebenenweg();
    const auto r = rasterlesen(asciirastertext(0, 0, 1200, 800, 4, 2));
    ASSERT_EQ(r.size(), 5u);
    for (std::size_t i = 0; i < r.size(); ++i) {
        ASSERT_EQ(r[i].size(), 3u);
        for (const double wert : r[i]) {
            EXPECT_NEAR(wert, 5 + 0.25 * 300.0 * static_cast<double>(i), 1e-9) << i;
        }
    }
}

// Every element's plane the constant of its number: each raster value
// names the element that gave it. Rasters through the nodes and along the
// edges (several holders: the highest wins), finer and coarser than the
// mesh, reversed and of no width, with one thread and with several: every
// point has the holder of the single-point search.
TEST_F(knotenausgabetest, rasterhalterwieeinzelpunkte) {
    rbeispielvorgabe v;
    v.nx = 12, v.ny = 8, v.breite = 1200, v.hoehe = 800;
    laden(v);
    auto& c = ergebnisdaten.elementcache;
    for (std::size_t e = 1; e <= static_cast<std::size_t>(ergebnisdaten.kel); ++e) {
        c[e].a = c[e].b = 0, c[e].c = static_cast<double>(e);
        c[e].potentialgueltig = 1;
    }
    const struct {
        double xmin, ymin, xmax, ymax;
        std::int32_t nx, ny;
    } faelle[] = {
        {0, 0, 1200, 800, 24, 16},             // nodes, edges and diagonals
        {0, 0, 1200, 800, 240, 160},
        {-100, -50, 1300, 850, 7, 3},          // coarse, partly outside
        {1200, 800, 0, 0, 24, 16},             // falling coordinates
        {300, 0, 300, 800, 5, 16},             // no width
        {0.1, 799.9, 1199.9, 0.1, 30, 20},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.xmin << " " << f.ymin << " " << f.xmax << " " << f.ymax);
        const std::string erwartet = rastereinzeln(f.xmin, f.ymin, f.xmax, f.ymax, f.nx, f.ny);
        for (const std::size_t threads : {std::size_t{1}, std::size_t{8}}) {
            parallelvorgeben(threads);
            const std::string text = asciirastertext(f.xmin, f.ymin, f.xmax, f.ymax, f.nx, f.ny);
            parallelvorgeben(0);
            EXPECT_EQ(text, erwartet) << threads;
        }
    }
}

// The lines of the value box by system kind and with the sums.
TEST_F(knotenausgabetest, einzelwertzeilen) {
    const struct {
        std::int32_t art;
        std::int32_t summen, gueltig;
        std::vector<std::string> anfaenge;     // the start of each line, in order
    } faelle[] = {
        {1, 6, 6, {" Werte am Knoten 5", "x [m] = ", "y [m] = ", "Potential [m] = ", "Wassermenge [", "vx [", "vy [",
                   "Gradient ix  = ", "Gradient iy  = "}},
        {4, 5, 5, {" Werte am Knoten 5   Zeit [", "x [", "y [", "Potential [", "Wassermenge (h/v) [",
                   "Wassermengen zwischen den Zeiten: ", "Q (h/v) [m³] = ", "vx [", "vy [", "Gradient ix", "Gradient iy"}},
        {6, 5, 6, {" Werte am Knoten 5   Zeit [", "x [", "y [", "Potential [", "Druck [m] = ",
                   "Volumetrischer Wassergehalt [-] = ", "Wassermenge [", "Aufsummierte Wassermenge [m³] = ", "vx [",
                   "vy [", "Gradient ix", "Gradient iy"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        rbeispielvorgabe v;
        v.systemart = f.art;
        v.zeitschritte = f.art >= 4 ? 2 : 0;
        laden(v);
        auto& d = ergebnisdaten;
        allezeiten.summenvorhanden = f.summen;
        titelangaben.summengueltig = f.gueltig;
        d.summenmenge[5] = 1234.5;
        d.knotenvx.aendern()[5] = 3, d.knotenvy.aendern()[5] = 4;
        const auto z = einzelwertezeilen(5);
        ASSERT_EQ(z.size(), f.anfaenge.size());
        for (std::size_t i = 0; i < z.size(); ++i) {
            EXPECT_EQ(z[i].rfind(f.anfaenge[i], 0), 0u) << z[i];
        }
        EXPECT_EQ(z[1], "x [m] = " + zahltext(d.knotenx[5], 1, 4));
        const std::string v5 = geschwindigkeitseinheitstr(false);
        EXPECT_EQ(z[z.size() - 4], "vx [" + v5 + "] = " + zahltext(3, 13, 0) + "\t==> v [" + v5 + "] = " +
                                       zahltext(5, 13, 0));
        if (f.art == 6) {
            EXPECT_EQ(z[4], "Druck [m] = " + zahltext(d.potential[5] - d.knoteny[5], 1, 4));
            EXPECT_EQ(z[7], "Aufsummierte Wassermenge [m³] = " + exponenttext(1234.5, 4));
        }
    }
}

}  // namespace

}  // namespace knotenausgabe_test
