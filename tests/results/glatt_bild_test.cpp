/*
 * Draws the colour fill and then the isolines of one computed field onto the same recording
 * surface, and checks the result only by counting the recorded texts and polygons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "base/abbildung.h"
#include "base/geraet.h"
#include "results/glatt.h"
#include "results/plan.h"
#include "tests/results/plan_hilfe.h"

namespace glatt_bild_test {

namespace {

using glattbildtest = tplantest;

// The whole plan of a well: colour fill with its bar, smoothed isolines
// with labels on white boxes, outline. Written as SVG when KRUV_SVG names
// a file, to look at.
TEST_F(glattbildtest, brunnenplan) {
    // The floor of 1.0 keeps the logarithm finite at the well itself: at (400, 260) the value is
    // 50 + 3 ln(1/300) + 1, about 33.9.
    netz(60, 30, 1000, 500, 3, [](double x, double y) {
        return 50 + 3 * std::log(std::max(std::hypot(x - 400, y - 260), 1.0) / 300) + x / 400;
    });
    auto& z = abbildung;
    z.einheitenjepixel = 12768.0 / 700;
    z.einheitenjepixelzoom = z.einheitenjepixel;
    geraetezustand.clientbereich = {0, 0, 700, 1000};
    standardstifte();
    weltfensterberechnen();
    const auto& d = ergebnisdaten;
    tnew3d plot;
    plot.mx = plot.my = 1;
    plot.initflaechenfarbennachladen(0, "Potentiale", netzxyy(), pot(), "Potentiale", "[m]", 5);
    plot.minmaxbestimmen();
    plot.anzcolfla = 12;
    plot.rot1 = 0, plot.gruen1 = 80, plot.blau1 = 255;
    plot.rot2 = 255, plot.gruen2 = 60, plot.blau2 = 0;
    plot.boolumriss = 5;
    const auto& p = plan;
    // Emptied once, before the fill; the isolines add to the same list, so the counts and the SVG
    // cover both.
    flaeche.liste.clear();
    ASSERT_TRUE(plot.flaechenfarben(p.xp1, p.yp1, p.xp2, p.yp2, p.xm1, p.ym1, p.xm2, p.ym2, 1, 0));
    plot.einstellungen.isoverfahren = 1;
    plot.einstellungen.zwstuetz = 1;
    // 5 switches on and 6 off: the text count below needs the labels.
    plot.einstellungen.mitschrift = 5;
    plot.einstellungen.mitnetzrahmen = 6;
    plot.mitbodenfarbenhinterlegen = 6;
    plot.aaaaws = 1;
    plot.einstellungen.imagbrun = 25;
    // From 45 to 52 in steps of 0.5 gives at most 15 levels.
    ASSERT_TRUE(plot.smoothisolinien(45, 52, 0.5, 1, 2, netzxyy(), pot(), ergebnisdaten.bezvectorw.data(),
                                     ergebnisdaten.bezvectorb.data(), 1, 0));
    const auto texte = flaeche.alle(tprimitivart::text);
    EXPECT_GT(texte.size(), 10u);
    EXPECT_GT(flaeche.alle(tprimitivart::polygon).size(), static_cast<std::size_t>(d.kel));
    // Unset, getenv returns null and no file is written.
    if (const char* ziel = std::getenv("KRUV_SVG")) {
        std::ofstream(ziel) << flaeche.svg(1000, 700);
    }
}

}  // namespace

}  // namespace glatt_bild_test
