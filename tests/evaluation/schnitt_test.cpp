#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/kantenweg.h"
#include "evaluation/schnitt.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"
#include "tests/evaluation/ergebnistest.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace schnitt_test {

namespace {

// Counts the section's calls to the hydrographs.
struct tspion : tauswertungsumgebung {
    int zurueckgesetzt = 0;
    int direkt = 0;                            // drawings on the view outside a paint
    void schnittganglinienzuruecksetzen() override { ++zurueckgesetzt; }
    void ansichtdirekt(const std::function<void()>&) override { ++direkt; }
};

class schnitttest : public tergebnistest {
protected:
    tspion spion;

    void SetUp() override {
        anfangen(spion, "schnitt");
        schnittobjekt.allesnullsetzen();
    }
    // A mesh by hand: nodes (x, y) from 1, triangles of node numbers.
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
        }
        knotenelementindexverwerfen();
    }
    static std::vector<std::int32_t> liste() {
        const auto& s = schnittobjekt;
        return {s.potknoten.begin() + 1, s.potknoten.begin() + 1 + s.anzpotknoten};
    }
    static void setze(const std::vector<std::int32_t>& k) {
        auto& s = schnittobjekt;
        s.anzpotknoten = static_cast<std::int32_t>(k.size());
        std::copy(k.begin(), k.end(), s.potknoten.begin() + 1);
    }
};

rbeispielvorgabe quadrat() {
    rbeispielvorgabe v;
    v.nx = v.ny = 4;
    v.breite = v.hoehe = 1000;
    v.boeden = 1;
    return v;
}

// The walk from the list's last node towards a target: the 4 x 4 mesh of
// 250 m squares (diagonals lower left to upper right), a concave mesh and
// a strip longer than 200 nodes.
TEST_F(schnitttest, kantenweg) {
    struct rfall {
        const char* name;
        int netzart;                           // 0 square 4 x 4, 1 concave, 2 strip of 260 cells
        std::vector<std::int32_t> vorher;
        std::int32_t ziel;
        bool gelingt;
        std::vector<std::int32_t> nachher;
        int zurueck;                           // resets of the hydrographs
    };
    const auto bis = [](std::int32_t n) {
        std::vector<std::int32_t> k(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) {
            k[static_cast<std::size_t>(i)] = i + 1;
        }
        return k;
    };
    const std::vector<rfall> faelle = {
        {"gerade", 0, {1}, 5, true, {1, 2, 3, 4}, 3},
        {"diagonale", 0, {1}, 25, true, {1, 7, 13, 19}, 3},
        {"gleichstand: niedrigstes dreieck, dann ecke", 0, {13}, 21, true, {13, 12, 17, 16}, 3},
        {"nachbar: kein zwischenknoten", 0, {1, 2}, 7, true, {1, 2}, 0},
        {"letzter knoten noch einmal", 0, {1, 2}, 2, false, {1, 2}, 0},
        {"rand versperrt", 1, {1}, 6, false, {1}, 1},
        // The list would need 260 nodes: every appended node is dropped.
        {"mehr als 200 knoten", 2, {1}, 261, false, {1}, 200},
        // 199 nodes after the walk; the click appends the target as the 200th.
        {"genau 200 knoten", 2, {1}, 200, true, bis(199), 198},
        // A full list fails even when the target is the next node.
        {"volle liste", 2, bis(200), 202, false, bis(200), 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.netzart == 0) {
            laden(quadrat());
        } else if (f.netzart == 1) {
            // The notch between node 1 and node 6: every way first leads away.
            netz({{0, 0}, {-1, 0}, {-1, 1}, {-1, -1}, {3, -1}, {3, 0}}, {{1, 3, 2}, {2, 4, 5}, {2, 5, 6}});
        } else {
            rbeispielvorgabe v;
            v.nx = 260;
            v.ny = 1;
            v.breite = 2600;
            v.hoehe = 10;
            v.boeden = 1;
            laden(v);
        }
        setze(f.vorher);
        spion.zurueckgesetzt = 0;
        EXPECT_EQ(schnittobjekt.knotenwegsuchen(f.ziel), f.gelingt);
        EXPECT_EQ(liste(), f.nachher);
        EXPECT_EQ(spion.zurueckgesetzt, f.zurueck);
    }
}

TEST_F(schnitttest, nachbarn) {
    laden(quadrat());
    EXPECT_TRUE(knotenbenachbart(1, 2));
    EXPECT_TRUE(knotenbenachbart(1, 7));       // the diagonal of the first cell
    EXPECT_FALSE(knotenbenachbart(2, 6));
    EXPECT_FALSE(knotenbenachbart(1, 1));
    EXPECT_FALSE(knotenbenachbart(1, 26));     // no such node
}

// Right click in mode 36 removes exactly one node; outside mode 36 nothing
// is taken. Reset and "neue" reach the hydrographs.
TEST_F(schnitttest, rechtsklick) {
    laden(quadrat());
    setze({1, 2, 3});
    ergebnisdaten.darstellungsmodus = tdarstellung::netz;
    EXPECT_FALSE(schnittobjekt.wmrbuttondown(0, 0));
    EXPECT_EQ(liste().size(), 3u);
    ergebnisdaten.darstellungsmodus = tdarstellung::schnittknoten;
    spion.zurueckgesetzt = 0;
    EXPECT_TRUE(schnittobjekt.wmrbuttondown(0, 0));
    EXPECT_EQ(liste(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(spion.zurueckgesetzt, 1);
    EXPECT_EQ(spion.direkt, 2);                // drawn over, then drawn again
    setze({});
    EXPECT_TRUE(schnittobjekt.wmrbuttondown(0, 0));
    EXPECT_TRUE(liste().empty());
    EXPECT_EQ(spion.zurueckgesetzt, 1);
    schnittobjekt.allesnullsetzen();
    EXPECT_EQ(spion.zurueckgesetzt, 2);
}

// Uniform flow: potential h = h0 - i (x - 500) along the bottom row. Every
// quantity at the nodes, the running distance, the labels.
TEST_F(schnitttest, werteundgroessen) {
    rbeispielvorgabe v = quadrat();
    v.systemart = 2;                           // vertical: pressure is allowed
    laden(v);
    setze({1, 7, 13, 14, 15});
    auto& s = schnittobjekt;
    const auto& d = ergebnisdaten;
    for (std::int32_t art = 1; art <= 8; ++art) {
        SCOPED_TRACE(art);
        ASSERT_TRUE(s.einezeitvorbereiten(false, art));
        for (std::int32_t i = 1; i <= s.anzpotknoten; ++i) {
            const auto k = static_cast<std::size_t>(s.potknoten[static_cast<std::size_t>(i)]);
            const double erwartet[] = {0,
                                       d.potential[k],
                                       d.potential[k] - d.knoteny[k],
                                       d.knotenvx[k],
                                       d.knotenvy[k],
                                       d.knotengradx[k],
                                       d.knotengrady[k],
                                       std::hypot(d.knotenvx[k], d.knotenvy[k]),
                                       std::hypot(d.knotengradx[k], d.knotengrady[k])};
            EXPECT_EQ(s.mywerte[static_cast<std::size_t>(i)], erwartet[art]);
        }
    }
    const double diag = std::hypot(250.0, 250.0);
    EXPECT_EQ(s.abstd[1], 0);
    EXPECT_EQ(s.abstd[2], diag);
    EXPECT_EQ(s.abstd[3], 2 * diag);
    EXPECT_EQ(s.abstd[5], 2 * diag + 500);
    // Along the straight part the potential falls by i per metre.
    ASSERT_TRUE(s.einezeitvorbereiten(false, 1));
    EXPECT_NEAR((s.mywerte[5] - s.mywerte[3]) / (s.abstd[5] - s.abstd[3]),
                (beispielpotential(v, 1000, 500, 0) - beispielpotential(v, 500, 500, 0)) / 500, 1e-12);
    struct rtext {
        std::int32_t art;
        std::string text;
    };
    for (const auto& t : std::vector<rtext>{{1, " Potential [m]"}, {2, " Druck [m]"}, {5, " Gradient ix"},
                                            {6, " Gradient iy"}, {8, " Gradient i"}}) {
        s.art_ext = t.art;
        EXPECT_EQ(s.getwertstr(), t.text);
    }
    titelangaben.wasserstandbegriff = 5;
    s.art_ext = 1;
    EXPECT_EQ(s.getwertstr(), " Wasserstand [m]");
    titelangaben = {};
}

// Pressure on horizontal kinds is refused; the quantity stays.
TEST_F(schnitttest, druckhorizontal) {
    for (std::int32_t art : {0, 1, 4, 5, 2, 3}) {
        SCOPED_TRACE(art);
        rbeispielvorgabe v = quadrat();
        v.systemart = art;
        laden(v);
        setze({1, 2});
        schnittobjekt.art_ext = 1;
        meldungen.gezeigt.clear();
        const bool horizontal = art == 0 || art == 1 || art == 4 || art == 5;
        EXPECT_EQ(schnittobjekt.einezeitvorbereiten(false, 2), !horizontal);
        EXPECT_EQ(schnittobjekt.art_ext, horizontal ? 1 : 2);
        if (horizontal) {
            ASSERT_EQ(meldungen.gezeigt.size(), 1u);
            EXPECT_EQ(meldungen.gezeigt[0],
                      "Fehler|Druckdarstellung bei horizontal ebenen|Systemen ist unsinnig !||   OK   |");
        }
    }
}

// The diagram window: all values equal, the base value, the layers.
TEST_F(schnitttest, fenster) {
    rbeispielvorgabe v = quadrat();
    v.systemart = 2;
    laden(v);
    auto& s = schnittobjekt;
    setze({1, 6, 11});                         // x = 0: one potential along the section
    ASSERT_TRUE(s.einezeitvorbereiten(false, 1));
    s.bild_ko_schn();
    const double h = s.mywerte[1];
    EXPECT_EQ(s.xm1schn, -0.05 * 500);
    EXPECT_EQ(s.xm2schn, 500 + 0.05 * 500);
    EXPECT_EQ(s.ym1schn, h - 1);
    EXPECT_EQ(s.ym2schn, h + 1);
    // y(0) with support lines widens the range down to it.
    s.mitstuetzlinien = 5;
    s.ynullverwenden = 5;
    s.ynull = h - 10;
    s.bild_ko_schn();
    EXPECT_DOUBLE_EQ(s.ym1schn, h - 10 - 0.5);
    EXPECT_DOUBLE_EQ(s.ym2schn, h + 0.5);
    // Horizontal systems take in the aquifer base and top.
    v.systemart = 1;
    laden(v);
    s.ynullverwenden = 6;
    ASSERT_TRUE(s.einezeitvorbereiten(false, 1));
    s.bild_ko_schn();
    const auto& d = ergebnisdaten;
    double unten = 1e20, oben = -1e20;
    for (std::size_t k : {1u, 6u, 11u}) {
        unten = std::min({unten, d.ukgwl[k], d.potential[k]});
        oben = std::max({oben, d.okgwl[k], d.potential[k]});
    }
    EXPECT_DOUBLE_EQ(s.ym1schn, unten - 0.05 * (oben - unten));
    EXPECT_DOUBLE_EQ(s.ym2schn, oben + 0.05 * (oben - unten));
    // Fewer than two nodes: the message, False.
    setze({1});
    meldungen.gezeigt.clear();
    EXPECT_FALSE(s.werteauswaehlen(false));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], "Fehler|Keine Schnittführung festgelegt !||   OK   |");
}

}  // namespace

}  // namespace schnitt_test
