#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "base/schalter.h"
#include "results/glatt.h"
#include "results/iso.h"
#include "results/plan.h"
#include "results/plot3d.h"

namespace bildeinstellungen_test {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double unendlich = std::numeric_limits<double>::infinity();

// The 3D view's label sizes (tenths of a millimetre) stay within 5..50.
TEST(bildeinstellungen, dreidschriftgroessen) {
    const struct {
        double eingabe, soll;
    } faelle[] = {{20, 20},    {5, 5},    {4.99, 5}, {0, 5},          {-3, 5},        {50, 50},
                  {50.01, 50}, {800, 50}, {nan, 5},  {unendlich, 50}, {-unendlich, 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        rdreidwerte w;
        w.imag_pflarect = f.eingabe;
        w.imag_wertrect = f.eingabe;
        w.pruefen();
        EXPECT_EQ(w.imag_pflarect, f.soll);
        EXPECT_EQ(w.imag_wertrect, f.soll);
        // Nothing else is touched.
        rdreidwerte rest = w;
        rest.imag_pflarect = rest.imag_wertrect = 20;
        EXPECT_EQ(rest, rdreidwerte{});
    }
}

// The band count each picture keeps, through the check of its dialog's
// settings: the plan 2..99, the 3D view up to 99 (fewer than 4 kept, they
// draw white faces).
TEST(bildeinstellungen, baenderjebild) {
    const struct {
        std::int32_t eingabe, plan, dreid;
    } faelle[] = {{-5, 2, -5}, {0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {4, 4, 4}, {99, 99, 99}, {100, 99, 99}, {5000, 99, 99}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        rfarbplaneinstellungen p;
        p.skala.anzcolfla = f.eingabe;
        p.pruefen();
        EXPECT_EQ(p.skala.anzcolfla, f.plan);
        rdreideinstellungen d;
        d.skala.anzcolfla = f.eingabe;
        d.pruefen();
        EXPECT_EQ(d.skala.anzcolfla, f.dreid);
    }
    // The 3D check takes the label sizes too; neither touches the rest.
    rdreideinstellungen d;
    d.dreid.imag_wertrect = 99;
    d.pruefen();
    EXPECT_EQ(d.dreid.imag_wertrect, 50);
    d.dreid.imag_wertrect = 20;
    EXPECT_EQ(d, rdreideinstellungen{});
    rfarbplaneinstellungen p;
    p.pruefen();
    EXPECT_EQ(p, rfarbplaneinstellungen{});
}

// The colour bar's text size from millimetres: above 0 (0.1 mm else), 6 mm
// at most, in tenths of a millimetre.
TEST(bildeinstellungen, farbleistengroesse) {
    const struct {
        double mm, soll;
    } faelle[] = {{2.5, 25}, {0.1, 1}, {0, 1}, {-2, 1}, {nan, 1}, {6, 60}, {6.01, 60}, {9, 60}, {unendlich, 60}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.mm);
        EXPECT_DOUBLE_EQ(rfarbleiste::groesse(f.mm), f.soll);
    }
}

// The isolines' method 0..2 and intensity 0..3; their label size 6 mm at most.
TEST(bildeinstellungen, isolinien) {
    const struct {
        std::int32_t verfahren, stuetz, sollverfahren, sollstuetz;
    } faelle[] = {{0, 0, 0, 0}, {2, 3, 2, 3}, {-1, -1, 0, 0}, {3, 4, 2, 3}, {1, 2, 1, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.verfahren) + " " + std::to_string(f.stuetz));
        risoeinstellungen e;
        e.isoverfahren = f.verfahren;
        e.zwstuetz = f.stuetz;
        e.pruefen();
        EXPECT_EQ(e.isoverfahren, f.sollverfahren);
        EXPECT_EQ(e.zwstuetz, f.sollstuetz);
    }
    const struct { double mm, soll; } groessen[] = {{3, 30}, {6, 60}, {7, 60}, {0, 0}};
    for (const auto& g : groessen) {
        SCOPED_TRACE(g.mm);
        EXPECT_DOUBLE_EQ(risoeinstellungen::schriftgroesse(g.mm), g.soll);
    }
}

// The mesh picture: element and soil numbers exclude each other, the soil
// numbers give way; the reset gives the switches a loaded file starts with.
TEST(bildeinstellungen, netzbild) {
    const std::int32_t ja = schalterja, nein = schalternein;
    const struct {
        std::int32_t element, boden, sollboden;
    } faelle[] = {{ja, ja, nein}, {ja, nein, nein}, {nein, ja, ja}, {nein, nein, nein}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.element) + " " + std::to_string(f.boden));
        rnetzbildwerte w;
        w.netzfarbig = nein;
        w.netzknotennummern = ja;
        w.netzelementnummern = f.element;
        w.netzbodennummern = f.boden;
        w.pruefen();
        EXPECT_EQ(w.netzelementnummern, f.element);
        EXPECT_EQ(w.netzbodennummern, f.sollboden);
        EXPECT_EQ(w.netzfarbig, nein);
        EXPECT_EQ(w.netzknotennummern, ja);
    }
    rplan p;
    p.netzfarbig = nein;
    p.netzknotennummern = p.netzelementnummern = ja;
    p.xp2 = 0.5;
    p.netzbildzuruecksetzen();
    EXPECT_EQ(p.netzbild(), (rnetzbildwerte{ja, nein, nein, nein}));
    EXPECT_EQ(p.xp2, 0.5);  // the rest of the plan stays
}

}  // namespace

}  // namespace bildeinstellungen_test
