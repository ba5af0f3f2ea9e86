#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "base/bufstream.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/auswertungsumgebung.h"
#include "evaluation/ganglinien.h"
#include "evaluation/ganglinienanalyse.h"
#include "evaluation/kantenweg.h"
#include "evaluation/schnitt.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"
#include "results/zeitschritte.h"
#include "tests/evaluation/ergebnistest.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace schnitttheis_test {

// The flow through a section of a transient radial field: Theis's drawdown
// around a well on the axis of an axisymmetric mesh, read step by step as
// the hydrograph of the section flow reads it, against the closed forms
// q(r, t) = Q e^-u and its time integral Q (t e^-u - a E1(u)), u = a / t,
// a = r^2 S / (4 T).

namespace {

// E1 by its power series up to 1 and by its continued fraction beyond
// (modified Lentz), both to the last few bits of a double.
double e1(double x) {
    if (x <= 1) {
        double summe = 0, glied = 1;
        for (int k = 1; k < 60 && std::fabs(glied) > 1e-20; ++k) {
            glied *= -x / k;
            summe += glied / k;
        }
        return -std::numbers::egamma - std::log(x) - summe;
    }
    constexpr double winzig = 1e-300;
    double b = x + 1, c = 1 / winzig, d = 1 / b, h = d;
    for (int i = 1; i < 200; ++i) {
        const double a = -static_cast<double>(i) * i;
        b += 2;
        d = 1 / (a * d + b);
        c = b + a / c;
        const double schritt = c * d;
        h *= schritt;
        if (std::fabs(schritt - 1) < 1e-16) {
            break;
        }
    }
    return h * std::exp(-x);
}

class schnitttheis : public tergebnistest {
protected:
    tauswertungsumgebung auswertung;

    void SetUp() override {
        anfangen(auswertung, "theis");
        ganglinienobjekt = tkruvzeit();
        ganglinienobjekt.allesnullsetzen();
        schnittobjekt.allesnullsetzen();
    }
    // The hydrograph "q (Schnitt)" of the section up column i over all
    // steps: times and values, column 1 the initial state.
    void schnittganglinie(const rbeispielvorgabe& v, std::int32_t i, std::vector<double>& t, std::vector<double>& q) {
        auto& s = schnittobjekt;
        s.anzpotknoten = v.ny + 1;
        for (std::int32_t j = 0; j <= v.ny; ++j) {
            s.potknoten[static_cast<std::size_t>(j + 1)] = j * (v.nx + 1) + i + 1;
        }
        auto& g = ganglinienobjekt;
        g.anzahlknoten = 1;
        g.knotennummern[1] = s.potknoten[1];
        g.knoten_art = 8;
        ASSERT_TRUE(g.allezeitenlesen());
        ASSERT_EQ(g.anzahlzeiten, v.zeitschritte + 1);
        t.assign(g.rzeit.begin(), g.rzeit.begin() + g.anzahlzeiten + 1);
        q.assign(g.werte[1].begin(), g.werte[1].begin() + g.anzahlzeiten + 1);
    }
};

// A radial aquifer of kind 7, 10 m thick, the section at r0 = 50 m.
rbeispielvorgabe theis(std::int32_t nx, std::int32_t schritte) {
    rbeispielvorgabe v;
    v.systemart = 7;
    v.feld = 6;
    v.feldc = 60;                              // above the top even at the axis: kr = 1 everywhere
    v.breite = 200;
    v.hoehe = 10;
    v.nx = nx;
    v.ny = 2;
    v.boeden = 1;
    v.isotrop = true;
    v.zeitschritte = schritte;
    v.zeitabstand = 5000.0 / schritte;
    return v;
}

constexpr double r0 = 50;

// Values of scipy.special.exp1 (SciPy 1.10.1), both branches and the
// switch between them.
TEST(exponentialintegral, scipywerte) {
    const struct {
        double x, e1;
    } werte[] = {{1e-4, 8.633224704574706},     {0.01, 4.037929576538113},     {0.125, 1.6234256405841687},
                 {0.5, 0.5597735947761608},     {1.0, 0.21938393439552062},    {2.5, 0.024914917870269736},
                 {5.0, 0.0011482955912753257},  {10.0, 4.156968929685325e-06}, {40.0, 1.036773261451657e-19}};
    for (const auto& w : werte) {
        EXPECT_NEAR(e1(w.x), w.e1, 1e-13 * w.e1) << w.x;
    }
}

// The file holds Theis's heads at every node and step, and Darcy's
// velocity of the radial flow at each element's centroid: the fixture
// agrees with the closed form through the E1 above.
TEST_F(schnitttheis, beispieldatei) {
    const rbeispielvorgabe v = theis(40, 4);
    laden(v);
    const rtheis w = beispieltheis(v);
    const auto& d = ergebnisdaten;
    const double neff = beispielboden(v, 1).neff;
    for (std::int32_t schritt = 1; schritt <= 4; ++schritt) {
        SCOPED_TRACE(schritt);
        ASSERT_TRUE(naechsterzeitschritt());
        const double t = beispielzeit(v, schritt);
        ASSERT_EQ(d.aktuellezeit, t);
        for (std::int32_t k = 1; k <= d.kkn; ++k) {
            const double r = d.knotenx[static_cast<std::size_t>(k)];
            if (r > 0) {
                const double h = v.feldc - w.q / (4 * std::numbers::pi * w.t) * e1(r * r * w.s / (4 * w.t * t));
                EXPECT_NEAR(d.potential[static_cast<std::size_t>(k)], h, 1e-12 * v.feldc) << k;
            }
        }
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            double r = 0;
            for (int j = 0; j < 3; ++j) {
                r += d.knotenx[static_cast<std::size_t>(d.elementknoten[static_cast<std::size_t>(3 * e - 2 + j)])] / 3;
            }
            const double vr = -1e-4 * w.q * std::exp(-r * r * w.s / (4 * w.t * t)) / (2 * std::numbers::pi * w.t * r);
            EXPECT_NEAR(d.elementvx[static_cast<std::size_t>(e)] * neff, vr, 1e-12 * std::fabs(vr)) << e;
            EXPECT_EQ(d.elementvy[static_cast<std::size_t>(e)], 0) << e;
        }
    }
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// The bound of the flux's error relative to Q: linear elements whose nodal
// fluxes are taken from both sides of the section are of second order (the
// storage of the two strips cancels to first order), so the error falls
// with (dr / r0)^2; measured 0.32 (dr / r0)^2 on these meshes, from 1.3e-2
// at dr = 10 m to 2.0e-4 at dr = 1.25 m.
double netzschranke(const rbeispielvorgabe& v) {
    const double dr = v.breite / v.nx;
    return 0.5 * (dr / r0) * (dr / r0);
}

// q (Schnitt) at r0 over 20 steps against -Q e^-u (the flow runs to the
// well, against the section's normal) as the mesh is halved: within the
// bound, and each halving takes at least 3.8 off the error.
TEST_F(schnitttheis, schnittflussfolgtexp) {
    double letzter = 0;
    for (const std::int32_t nx : {20, 40, 80, 160}) {
        SCOPED_TRACE(nx);
        const rbeispielvorgabe v = theis(nx, 20);
        laden(v);
        const rtheis w = beispieltheis(v);
        const double a = r0 * r0 * w.s / (4 * w.t);
        std::vector<double> t, q;
        schnittganglinie(v, static_cast<std::int32_t>(r0 / v.breite * nx), t, q);
        EXPECT_NEAR(q[1], 0, 1e-15);           // heads still level
        double fehler = 0;
        for (std::size_t k = 2; k < t.size(); ++k) {
            const double soll = -w.q * std::exp(-a / t[k]);
            fehler = std::max(fehler, std::fabs(q[k] - soll) / w.q);
        }
        EXPECT_LE(fehler, netzschranke(v));
        if (letzter > 0) {
            EXPECT_GE(letzter / fehler, 3.8);
        }
        letzter = fehler;
        EXPECT_TRUE(meldungen.gezeigt.empty());
    }
    EXPECT_LT(letzter, 2.5e-4);
}

// Its integral over [0, 5000 s] by the trapezoids of the analysis tends to
// -Q (t e^-u - a E1(u)): while the steps dominate, each halving of them
// takes at least 3.5 off the error (second order); at 80 steps it lies
// within the finest mesh's bound on q times the time span.
TEST_F(schnitttheis, integraltendiertzurgeschlossenenform) {
    double letzter = 0;
    for (const std::int32_t schritte : {5, 10, 20, 80}) {
        SCOPED_TRACE(schritte);
        const rbeispielvorgabe v = theis(160, schritte);
        laden(v);
        const rtheis w = beispieltheis(v);
        const double a = r0 * r0 * w.s / (4 * w.t);
        std::vector<double> t, q;
        schnittganglinie(v, 40, t, q);
        const rintegral s = schnittintegral(t, q, static_cast<std::int32_t>(t.size() - 1));
        const double ende = t.back(), u = a / ende;
        const double soll = -w.q * (ende * std::exp(-u) - a * e1(u));
        // Only the rounding of level heads at t = 0 is above 0.
        EXPECT_NEAR(s.positiv, 0, 1e-15 * std::fabs(soll));
        const double fehler = std::fabs(s.negativ - soll);
        if (schritte <= 20 && letzter > 0) {
            EXPECT_GE(letzter / fehler, 3.5);
        }
        letzter = fehler;
        if (schritte == 80) {
            EXPECT_LE(fehler, netzschranke(v) * w.q * ende);
        }
    }
}

// The zero crossing of a chord: a flat one (a small flow changing sign over
// a long time) is split like a steep one; equal times add nothing.
TEST(schnittintegral, nulldurchgang) {
    struct rfall {
        const char* name;
        std::vector<double> t, q;              // 1-based
        double positiv, negativ;
    };
    const rfall faelle[] = {
        {"steil", {0, 1, 3}, {0, 5, -1}, 5.0 * (5.0 / 3) / 2, -1.0 * (1.0 / 3) / 2},
        {"flach", {0, 0, 1000}, {0, 1e-6, -3e-6}, 1e-6 * 250 / 2, -3e-6 * 750 / 2},
        {"flachfallend", {0, 0, 86400, 172800}, {0, -2e-5, 2e-5, 2e-5}, 2e-5 * 43200 / 2 + 2e-5 * 86400,
         -2e-5 * 43200 / 2},
        {"gleichezeiten", {0, 1, 1, 3}, {0, -7, 1, 1}, 2, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const rintegral r = schnittintegral(f.t, f.q, static_cast<std::int32_t>(f.t.size() - 1));
        EXPECT_NEAR(r.positiv, f.positiv, 1e-12 * std::fabs(f.positiv));
        EXPECT_NEAR(r.negativ, f.negativ, 1e-12 * std::fabs(f.negativ));
    }
}

}  // namespace

}  // namespace schnitttheis_test
