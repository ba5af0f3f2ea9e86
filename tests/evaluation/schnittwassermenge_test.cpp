#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/kantenweg.h"
#include "evaluation/schnitt.h"
#include "base/zahltext.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "tests/dienste.h"
#include "tests/evaluation/meldungen.h"

namespace schnittwassermenge_test {

namespace {

struct tspion : tauswertungsumgebung {
    int zurueckgesetzt = 0;
    void schnittganglinienzuruecksetzen() override { ++zurueckgesetzt; }
};

const double nan = std::numeric_limits<double>::quiet_NaN();

// Hand-made meshes with one soil, potentials given as a function of (x, y).
class schnittwassermengetest : public ::testing::Test {
protected:
    tmeldungen meldungen;
    tspion spion;
    tdienste dienste;

    void SetUp() override {
        dienste.setze(&meldungen).setze(&spion);
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        schnittobjekt.allesnullsetzen();
        spion.zurueckgesetzt = 0;
        auto& d = ergebnisdaten;
        d.systemart = 6;
        d.sicker = 0;
        d.boeden[1].khx = 2e-4;
        d.boeden[1].khy = 5e-5;
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        knotenelementindexverwerfen();
    }
    static void netz(const std::vector<std::pair<double, double>>& knoten,
                     const std::vector<std::array<std::int32_t, 3>>& dreiecke) {
        auto& d = ergebnisdaten;
        d.kkn = static_cast<std::int32_t>(knoten.size());
        d.kel = static_cast<std::int32_t>(dreiecke.size());
        projektaendern().ergebnisdateiname = "hand" + std::to_string(d.kkn) + "_" + std::to_string(d.kel);
        for (std::size_t i = 0; i < knoten.size(); ++i) {
            d.knotenx[i + 1] = knoten[i].first;
            d.knoteny[i + 1] = knoten[i].second;
        }
        for (std::size_t e = 0; e < dreiecke.size(); ++e) {
            for (std::size_t j = 0; j < 3; ++j) {
                d.elementknoten[3 * e + 1 + j] = dreiecke[e][j];
            }
            d.elementboden[e + 1] = 1;
        }
        knotenelementindexverwerfen();
    }
    // nx x ny cells over [x0, x0 + breite] x [0, hoehe], diagonals lower
    // left to upper right, counter-clockwise; node (i, j) = j (nx + 1) + i + 1.
    static void rechteck(std::int32_t nx, std::int32_t ny, double x0, double breite, double hoehe) {
        std::vector<std::pair<double, double>> k;
        for (std::int32_t j = 0; j <= ny; ++j) {
            for (std::int32_t i = 0; i <= nx; ++i) {
                k.emplace_back(x0 + breite * i / nx, hoehe * j / ny);
            }
        }
        std::vector<std::array<std::int32_t, 3>> e;
        for (std::int32_t j = 0; j < ny; ++j) {
            for (std::int32_t i = 0; i < nx; ++i) {
                const std::int32_t bl = j * (nx + 1) + i + 1, br = bl + 1, tl = bl + nx + 1, tr = tl + 1;
                e.push_back({bl, br, tr});
                e.push_back({bl, tr, tl});
            }
        }
        netz(k, e);
    }
    template <class F>
    static void potential(F&& f) {
        auto& d = ergebnisdaten;
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            d.potential[static_cast<std::size_t>(k)] = f(d.knotenx[static_cast<std::size_t>(k)],
                                                         d.knoteny[static_cast<std::size_t>(k)]);
        }
    }
    static void setze(const std::vector<std::int32_t>& k) {
        auto& s = schnittobjekt;
        s.anzpotknoten = static_cast<std::int32_t>(k.size());
        std::copy(k.begin(), k.end(), s.potknoten.begin() + 1);
    }
    // The vertical section up column i of the rectangle.
    static void senkrecht(std::int32_t nx, std::int32_t ny, std::int32_t i, bool aufwaerts = true) {
        std::vector<std::int32_t> k;
        for (std::int32_t j = 0; j <= ny; ++j) {
            k.push_back(j * (nx + 1) + i + 1);
        }
        if (!aufwaerts) {
            std::reverse(k.begin(), k.end());
        }
        setze(k);
    }
    // Every element at a section node assembled, the side by the element's
    // centroid against the vertical line x = x0.
    static double allesamknoten(double x0) {
        const auto& d = ergebnisdaten;
        const auto& s = schnittobjekt;
        double rechts = 0, links = 0;
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            const auto q = tkruvschn::elementfluss(e);
            double mitte = 0, summe = 0;
            for (int j = 0; j < 3; ++j) {
                const std::int32_t n = d.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)];
                mitte += d.knotenx[static_cast<std::size_t>(n)] / 3;
                for (std::int32_t i = 1; i <= s.anzpotknoten; ++i) {
                    if (s.potknoten[static_cast<std::size_t>(i)] == n) {
                        summe += q[static_cast<std::size_t>(j)];
                    }
                }
            }
            (mitte > x0 ? rechts : links) += summe;
        }
        return 0.5 * (rechts - links);
    }
};

// Closed forms. Kind 6, h = h0 - i x: S = K i H for a section upwards (the
// flow to +x), -K i H downwards; with the unsaturated table at full
// saturation and a time factor. Kind 7, the same field: the flow through
// the cylinder at r0 is 2 pi r0 K i H, exact for the mean-radius elements.
TEST_F(schnittwassermengetest, geschlossenefelder) {
    struct rfall {
        const char* name;
        std::int32_t art;
        std::int32_t spalte;                   // of 8 cells from x0 = 10, 4 m wide
        bool aufwaerts;
        std::int32_t sicker;
        double faktor;                         // the time factor of the soil
    };
    const rfall faelle[] = {
        {"art6", 6, 4, true, 0, 1.0},          {"art6abwaerts", 6, 3, false, 0, 1.0},
        {"art6gesaettigt", 6, 5, true, 1, 1.0}, {"art6zeitfaktor", 6, 2, true, 1, 0.25},
        {"art6sicker0", 6, 2, true, 0, 0.25},  {"art7r1", 7, 1, true, 0, 1.0},
        {"art7r4", 7, 4, true, 0, 1.0},        {"art7r7", 7, 7, true, 1, 1.0},
    };
    const double i = 0.003, h = 6.0, k = 2e-4;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto& d = ergebnisdaten;
        d.systemart = f.art;
        d.sicker = f.sicker;
        d.aktuellezeit = 50;
        auto& b = d.boeden[1];
        b.kpktkr = 2;
        b.fpwkr[1] = -10;
        b.fpwkr[2] = -1;
        b.fkr[1] = 0.01;
        b.fkr[2] = 1;
        b.kpktdurch = 2;
        b.fdurchzeit[1] = 0;
        b.fdurchzeit[2] = 100;
        b.fdurchwert[1] = b.fdurchwert[2] = f.faktor;
        rechteck(8, 6, 10, 4, h);
        potential([&](double x, double) { return 10 - i * x; });   // pressure head > 0 everywhere
        senkrecht(8, 6, f.spalte, f.aufwaerts);
        const auto s = schnittobjekt.schnittwassermenge(false);
        ASSERT_TRUE(s.has_value());
        const double r0 = 10 + 0.5 * f.spalte;
        const double dicke = f.art == 6 ? 1.0 : 2 * std::numbers::pi * r0;
        const double faktor = f.sicker == 0 ? 1.0 : f.faktor;
        const double erwartet = (f.aufwaerts ? 1 : -1) * dicke * k * i * h * faktor;
        EXPECT_NEAR(*s, erwartet, 1e-11 * std::abs(erwartet));
        EXPECT_TRUE(meldungen.gezeigt.empty());
        EXPECT_EQ(schnittobjekt.anzpotknoten, 7);
        // The structured mesh: every element at the section nodes is met,
        // and each neighbour of two segments is counted once.
        EXPECT_NEAR(*s, (f.aufwaerts ? 1 : -1) * allesamknoten(r0), 1e-11 * std::abs(erwartet));
    }
}

// Thiem: h = Q / (2 pi K H) ln r, kind 7; the section at r0 over the
// thickness gives -Q, closer at each halving of the mesh.
TEST_F(schnittwassermengetest, thiemkonvergiert) {
    auto& d = ergebnisdaten;
    d.systemart = 7;
    const double q = 0.01, h = 10, k = 2e-4;
    double letzter = 1e300;
    for (std::int32_t n : {10, 20, 40, 80}) {
        SCOPED_TRACE(n);
        rechteck(n, 2, 1, 99, h);
        potential([&](double r, double) { return 50 + q / (2 * std::numbers::pi * k * h) * std::log(r); });
        senkrecht(n, 2, n / 2);                // r0 = 50.5
        const auto s = schnittobjekt.schnittwassermenge(false);
        ASSERT_TRUE(s.has_value());
        const double fehler = std::abs(*s + q) / q;
        EXPECT_LT(fehler, letzter / 1.9);
        letzter = fehler;
    }
    EXPECT_LT(letzter, 1e-3);
}

// A fan of five triangles at the middle node on one side: the method takes
// the triangles along the segments and those across their other sides, so
// it differs from the assembly of all elements at the node by exactly the
// middle triangle's flux there.
TEST_F(schnittwassermengetest, faecherlaesstmittleresdreieckaus) {
    netz({{0, 0}, {0, 2}, {0, 4}, {2, 0}, {2, 1.5}, {2, 2.5}, {2, 4}, {-2, 0}, {-2, 2}, {-2, 4}},
         {{2, 1, 4}, {2, 4, 5}, {2, 5, 6}, {2, 6, 7}, {3, 2, 7}, {1, 2, 9}, {1, 9, 8}, {2, 3, 10}, {2, 10, 9}});
    potential([](double x, double y) { return 3 + 0.2 * x + 0.1 * y; });
    setze({1, 2, 3});
    const auto s = schnittobjekt.schnittwassermenge(false);
    ASSERT_TRUE(s.has_value());
    const double mitte = tkruvschn::elementfluss(3)[0];   // element 3 at node 2
    EXPECT_NE(mitte, 0);
    EXPECT_DOUBLE_EQ(allesamknoten(0) - *s, 0.5 * mitte);
}

// Failures and small sections: no segment gives 0 (the box shows it); a
// segment along the boundary or between nodes of no common element gives
// the box once and no value, and the section stays.
TEST_F(schnittwassermengetest, randundkleineschnitte) {
    rechteck(4, 2, 0, 4, 2);
    potential([](double x, double) { return 10 - 0.5 * x; });
    const std::string rand =
        "Fehler|Schnitt verläuft zumindest teilweise über|einen Systemrand. Das erzeugt fehlerhafte|Wassermengen "
        "!||OK      |";
    struct rfall {
        const char* name;
        std::vector<std::int32_t> knoten;
        bool wert;
    };
    const rfall faelle[] = {
        {"leer", {}, true},
        {"einknoten", {3}, true},
        {"randlinks", {1, 6, 11}, false},      // the left boundary: no element on its left
        {"randunten", {2, 3, 4}, false},
        {"teilweiserand", {3, 8, 13, 14}, false},   // along the top at the end
        {"keinnachbar", {3, 13}, false},       // two rows apart
        {"knotenzweimal", {3, 3}, false},
        {"innen", {3, 8, 13}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.gezeigt.clear();
        spion.zurueckgesetzt = 0;
        setze(f.knoten);
        const auto s = schnittobjekt.schnittwassermenge(true);
        EXPECT_EQ(s.has_value(), f.wert);
        EXPECT_EQ(schnittobjekt.anzpotknoten, static_cast<std::int32_t>(f.knoten.size()));
        EXPECT_EQ(spion.zurueckgesetzt, 0);
        ASSERT_EQ(meldungen.gezeigt.size(), 1u);
        if (!f.wert) {
            EXPECT_EQ(meldungen.gezeigt[0], rand);
        } else if (f.knoten.size() < 2) {
            EXPECT_EQ(*s, 0);
            EXPECT_EQ(meldungen.gezeigt[0], "Info|Zeit = " + zeitstr(0) + "|Wassermenge durch den Schnitt = " +
                                                zahltext(0.0, 16, 0) + "||OK           |");
        }
    }
}

// The relative permeability as a table of cases, and how C is formed: only
// values above 0 count (not a number is left out too), sicker 0 gives 3.
TEST_F(schnittwassermengetest, relativedurchlaessigkeit) {
    auto& d = ergebnisdaten;
    auto& b = d.boeden[1];
    b.kpktkr = 3;
    b.fpwkr[1] = -4;
    b.fpwkr[2] = -2;
    b.fpwkr[3] = -1;
    b.fkr[1] = 0.0;
    b.fkr[2] = 0.5;
    b.fkr[3] = 0.9;
    const struct {
        double u;
        double kr;
    } tabelle[] = {{0, 1}, {3, 1}, {-4.5, -1}, {-4, 0}, {-3, 0.25}, {-2, 0.5}, {-1.5, 0.7}, {-1, 1}, {-0.5, 1}};
    for (const auto& t : tabelle) {
        EXPECT_DOUBLE_EQ(tkruvschn::relativedurchlaessigkeit(1, t.u), t.kr) << t.u;
    }
    EXPECT_EQ(tkruvschn::relativedurchlaessigkeit(1, nan), -1);
    EXPECT_EQ(tkruvschn::relativedurchlaessigkeit(0, 0), -1);
    EXPECT_EQ(tkruvschn::relativedurchlaessigkeit(maxboeden + 1, 0), -1);

    // One triangle; pressure heads give kr 1, 0.25 and (through a table
    // value that is not a number) NaN: C = 1.25.
    netz({{0, 0}, {1, 0}, {0, 1}}, {{1, 2, 3}});
    d.potential[1] = 0 + 0.5;                  // u = 0.5: 1
    d.potential[2] = 0 - 3;                    // u = -3: 0.25
    d.potential[3] = 1 - 1.5;                  // u = -1.5: between -2 and -1
    d.sicker = 0;
    const auto voll = tkruvschn::elementfluss(1);
    d.sicker = 1;
    b.fkr[3] = nan;
    const auto teil = tkruvschn::elementfluss(1);
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_DOUBLE_EQ(teil[j], voll[j] * 1.25 / 3) << j;
    }
    // Every head below the table: no flow, unless sicker is 0.
    for (std::size_t k = 1; k <= 3; ++k) {
        d.potential[k] = d.knoteny[k] - 10;
    }
    for (const double q : tkruvschn::elementfluss(1)) {
        EXPECT_EQ(q, 0);
    }
    d.sicker = 0;
    EXPECT_NE(tkruvschn::elementfluss(1)[0], 0);
}

}  // namespace

}  // namespace schnittwassermenge_test
