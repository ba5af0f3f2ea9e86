#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/sickerlinien.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "platform/headless/dateisystem.h"
#include "results/zeitschritte.h"
#include "tools/beispielnetz/beispielnetz.h"
#include "tests/dienste.h"
#include "tests/testdaten.h"

namespace sickerlinien_test {

namespace {

struct tstill : tergebnisumgebung {
    int meldung(std::string_view, std::string_view, std::string_view) override { return 1; }
    void mauszeiger(tmauszeiger) override {}
};

class sickerlinientest : public ::testing::Test {
protected:
    tstill still;
    tdienste dienste;
    std::string pfad;

    void SetUp() override {
        dienste.setze(&still);
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        sickerlinienzuruecksetzen();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad = (std::filesystem::temp_directory_path() / (std::string("sicker_") + info->name() + ".kvr")).string();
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
    // One element of the nodes (0, 0), (1, 0), (0, 1) at y = 0 for the heads;
    // the third node lies at y = 1, so its potential is its head + 1.
    static void element(double ha, double hb, double hc) {
        auto& d = ergebnisdaten;
        d.kkn = 3;
        d.kel = 1;
        const double x[] = {0, 1, 0}, y[] = {0, 0, 1}, h[] = {ha, hb, hc};
        for (std::size_t k = 1; k <= 3; ++k) {
            d.knotenx[k] = x[k - 1];
            d.knoteny[k] = y[k - 1];
            d.potential[k] = h[k - 1] + y[k - 1];
            d.elementknoten[k] = static_cast<std::int32_t>(k);
        }
    }
};

bool gleichesstueck(const rsickerlinienstueck& a, const rsickerlinienstueck& b, double tol) {
    const auto nah = [tol](double p, double q) { return std::fabs(p - q) <= tol; };
    return (nah(a.x1, b.x1) && nah(a.y1, b.y1) && nah(a.x2, b.x2) && nah(a.y2, b.y2)) ||
           (nah(a.x1, b.x2) && nah(a.y1, b.y2) && nah(a.x2, b.x1) && nah(a.y2, b.y1));
}

// Every sign pattern of the three heads A (0, 0), B (1, 0), C (0, 1) gives
// the pieces of the walk over A->B, B->C, C->A; a node at head 0 is the
// crossing point of both of its edges ("++-" crosses B->C at its middle),
// and a node at head 0 between heads of opposite sign joins the crossing on
// the opposite edge, wherever it stands.
TEST_F(sickerlinientest, vorzeichenjedreieck) {
    using s = rsickerlinienstueck;
    const struct {
        const char* name;
        double ha, hb, hc;
        std::vector<s> stuecke;
    } faelle[] = {
        {"+++", 1, 2, 3, {}},
        {"---", -1, -2, -3, {}},
        {"++-", 1, 1, -1, {{0.5, 0.5, 0, 0.5}}},
        {"0+-", 0, 1, -1, {{0, 0, 0.5, 0.5}}},
        {"+0-", 1, 0, -1, {{1, 0, 0, 0.5}}},
        {"+-0", 1, -1, 0, {{0, 1, 0.5, 0}}},
        {"-0+", -3, 0, 1, {{1, 0, 0, 0.75}}},
        {"0++", 0, 1, 2, {{0, 0, 0, 0}}},
        {"+0+", 1, 0, 2, {{1, 0, 1, 0}}},
        {"00+", 0, 0, 1, {{0, 0, 1, 0}, {1, 0, 0, 0}}},
        {"000", 0, 0, 0, {{0, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 0, 0}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        element(f.ha, f.hb, f.hc);
        const auto st = sickerlinienstuecke();
        ASSERT_EQ(st.size(), f.stuecke.size());
        for (std::size_t i = 0; i < st.size(); ++i) {
            EXPECT_EQ(st[i].x1, f.stuecke[i].x1) << i;
            EXPECT_EQ(st[i].y1, f.stuecke[i].y1) << i;
            EXPECT_EQ(st[i].x2, f.stuecke[i].x2) << i;
            EXPECT_EQ(st[i].y2, f.stuecke[i].y2) << i;
        }
    }
}

// Pressure head u = c + alpha x - y on a vertical plane: every piece end
// lies on y = c + alpha x, and the pieces reach from one side to the other.
TEST_F(sickerlinientest, linearesfeld) {
    const struct {
        double c, alpha;
    } faelle[] = {{5.3, 0.0}, {2.1, 0.35}, {9.7, -0.41}, {6.05, 0.013}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.c);
        rbeispielvorgabe v;
        v.systemart = 2;
        v.nx = 16, v.ny = 10, v.breite = 16, v.hoehe = 12;
        v.feld = 4, v.feldc = f.c, v.feldalpha = f.alpha;
        laden(v);
        const auto st = sickerlinienstuecke();
        ASSERT_FALSE(st.empty());
        double xmin = 1e9, xmax = -1e9;
        for (const auto& p : st) {
            EXPECT_NEAR(p.y1, f.c + f.alpha * p.x1, 1e-12);
            EXPECT_NEAR(p.y2, f.c + f.alpha * p.x2, 1e-12);
            xmin = std::min({xmin, p.x1, p.x2});
            xmax = std::max({xmax, p.x1, p.x2});
        }
        EXPECT_EQ(xmin, 0);
        EXPECT_EQ(xmax, 16);
    }
}

// A Dupuit free surface: the pieces are the segments of matplotlib's
// contour at level 0 of the pressure head (tests/data/sickerlinien_dupuit.txt,
// made by tools/sickerreferenz/referenz.py), in any order and direction.
TEST_F(sickerlinientest, dupuitwiematplotlib) {
    std::ifstream ein(testdaten() + "/sickerlinien_dupuit.txt");
    ASSERT_TRUE(ein.good());
    rbeispielvorgabe v;
    v.systemart = 2;
    std::size_t anzahl = 0;
    ein >> v.nx >> v.ny >> v.breite >> v.hoehe >> v.feldh1 >> v.feldh2 >> anzahl;
    v.feld = 5;
    std::vector<rsickerlinienstueck> soll(anzahl);
    for (auto& s : soll) {
        ein >> s.x1 >> s.y1 >> s.x2 >> s.y2;
    }
    ASSERT_TRUE(ein.good());
    laden(v);
    const auto ist = sickerlinienstuecke();
    ASSERT_EQ(ist.size(), soll.size());
    std::vector<bool> genommen(soll.size(), false);
    for (const auto& s : ist) {
        bool gefunden = false;
        for (std::size_t i = 0; i < soll.size() && !gefunden; ++i) {
            if (!genommen[i] && gleichesstueck(s, soll[i], 1e-12)) {
                genommen[i] = gefunden = true;
            }
        }
        EXPECT_TRUE(gefunden) << s.x1 << " " << s.y1 << " " << s.x2 << " " << s.y2;
    }
}

// The trace file as written, and damaged: groups keep their own times, an
// empty group stays empty, the group before "ende" or "#" is closed, a
// file cut off leaves its last group open, bad lines are passed over.
TEST_F(sickerlinientest, spurdateilesen) {
    std::string text;
    element(1, 1, -1);
    text += "#\r\n 1.00000000000000E+0000\r\n";
    sickerlinienschnitte(text);
    text += "#\r\n 2.00000000000000E+0000\r\n#\r\n 3.00000000000000E+0000\r\n";
    sickerlinienschnitte(text);
    sickerlinienschnitte(text);
    text += "ende\r\n#\r\n 9\r\nnext\r\n1 2 3 4\r\n";
    auto b = sickerliniendateilesen(text);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].zeit, 1);
    EXPECT_EQ(b[1].zeit, 2);
    EXPECT_EQ(b[2].zeit, 3);
    EXPECT_EQ(b[0].stuecke.size(), 1u);
    EXPECT_TRUE(b[1].stuecke.empty());
    EXPECT_EQ(b[2].stuecke.size(), 2u);
    EXPECT_EQ(b[0].stuecke[0].x1, 0.5);
    EXPECT_EQ(b[0].stuecke[0].y2, 0.5);
    for (const auto& z : b) {
        EXPECT_TRUE(z.abgeschlossen);
    }
    const struct {
        const char* text;
        std::size_t gruppen, stuecke;
        bool abgeschlossen;
    } faelle[] = {
        {"", 0, 0, false},
        {"#\n5\nnext\n1 2 3 4\n", 1, 1, false},
        {"#\n5\nnext\n1 2 3\nnext\n1 2 x 4\nnext\n1 2 3 4\nende\n", 1, 1, true},
        {"#\nkaputt\nnext\n1 2 3 4\n#", 2, 1, false},
        {"next\n1 2 3 4\nunbekannt\nende", 1, 1, true},
        {"#\r5\rnext\r1 2 3 4\rende\r", 1, 1, true},
        {"#\n5\nnext\n1e999 2 3 4\nende", 1, 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        b = sickerliniendateilesen(f.text);
        ASSERT_EQ(b.size(), f.gruppen);
        if (!b.empty()) {
            EXPECT_EQ(b[0].stuecke.size(), f.stuecke);
            EXPECT_EQ(b.back().abgeschlossen, f.abgeschlossen);
        }
    }
}

// The stored step read for a sampled time: the first at or after it, the
// last one at or beyond the last time.
TEST_F(sickerlinientest, schrittzurzeit) {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.zeitschritte = 4;
    v.zeitabstand = 10;
    laden(v);
    const struct {
        double t;
        std::int32_t k;
    } faelle[] = {{0.5, 1}, {10, 1}, {10.0001, 2}, {29.9, 3}, {40, 4}, {55, 4}};
    for (const auto& f : faelle) {
        EXPECT_EQ(sickerlinienschritt(f.t), f.k) << f.t;
    }
}

// The trace file of a sampling run, byte for byte, against one built from
// each sampled time's step read whole into the arrays and all its elements
// walked: moving lines, nodes exactly on the line in some steps and not in
// others (integer heights and levels), a curved line, steps that stay for
// several samples; the arrays keep what they held before.
TEST_F(sickerlinientest, spurwiejederschrittganz) {
    theadlessdateisystem fs;
    dienste.setze(&fs);
    const struct {
        const char* name;
        std::int32_t systemart, feld;
        double c, alpha, beta, schritt;
        std::int32_t nx = 14, ny = 9;
    } faelle[] = {
        {"moving, tilted", 6, 4, 3, 0.2, 0.05, 4},
        {"nodes on the line", 2, 4, 2, 0, 0.1, 3},
        {"a level line through rows of nodes", 2, 4, 0, 0, 0.1, 7},
        {"Theis", 6, 6, 9, 0, 0, 2.5},
        {"fine mesh: many elements open at once", 6, 4, 3, 0.2, 0.05, 4, 400, 20},
    };
    const std::string spur = pfad + ".sick_sick";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        rbeispielvorgabe v;
        v.systemart = f.systemart;
        v.nx = f.nx, v.ny = f.ny, v.breite = 20, v.hoehe = 12;
        v.feld = f.feld, v.feldc = f.c, v.feldalpha = f.alpha, v.feldbeta = f.beta;
        v.zeitschritte = 10, v.zeitabstand = 10;
        laden(v);
        auto& d = ergebnisdaten;
        const std::vector<double> vorher(d.potential.begin(), d.potential.begin() + d.kkn + 1);
        auswertungseinstellungen.zeitschrittgroesse = f.schritt;
        sickerlinien.sickerliniendatei = spur;
        sickerlinien.sickerlinienzeit = 0;
        ASSERT_TRUE(sickerlinienberechnen());
        std::string ist;
        {
            std::ifstream ein(spur, std::ios::binary);   // closed before the file is removed
            ist.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        }
        EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), d.potential.begin()));
        // The same samples, each step read whole.
        std::string soll;
        double t = 0;
        std::size_t mitstuecken = 0;
        for (;;) {
            t += 0.9999 * f.schritt;
            const std::int32_t k = sickerlinienschritt(t);
            tbufstream s(projekt.ergebnisdateiname, stlesen);
            ASSERT_TRUE(s.setposition(projekt.zeitpositionsliste.MyGet(k)) && zeitschrittlesen(s));
            soll += "#\r\n" + zahltext(t, 0, 0) + "\r\n";
            const std::size_t vor = soll.size();
            sickerlinienschnitte(soll);
            mitstuecken += soll.size() > vor ? 1 : 0;
            if (!(letztezeit() > t)) {
                break;
            }
        }
        soll += "ende\r\n";
        EXPECT_GT(mitstuecken, 10u);
        EXPECT_EQ(ist.size(), soll.size());
        EXPECT_TRUE(ist == soll);
        std::filesystem::remove(spur);
        ASSERT_TRUE(anfangszustandlesen());
    }
}

}  // namespace

}  // namespace sickerlinien_test
