// Every fill kind of the hatch polygon on a concave polygon, and two
// neighbouring areas hatched one by one, drawn on the recording surface and
// written as SVG to look at (kruv_schraffuren.svg in the temporary folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/abbildung.h"
#include "base/stift.h"
#include "graphics/formen.h"
#include "graphics/schraff.h"
#include "tests/graphics/blatt.h"

namespace schraffbild_test {

namespace {

using schraffbildtest = tblatttest;

// A picture tile: a small framed square with a diagonal.
struct tkachel : tbildkachel {
    // The place given through putrx and putry before painting; paint draws relative to it, towards
    // larger x and smaller y. The strokes keep a margin of 1 inside the 12 by 9 tile, so the
    // frames of neighbouring tiles do not touch.
    double rx = 0, ry = 0;
    double getrb() override { return 12; }
    double getrh() override { return 9; }
    void putrx(double x) override { rx = x; }
    void putry(double y) override { ry = y; }
    void paint(int) override {
        positn(rx + 1, ry - 1);
        join(rx + 11, ry - 1);
        join(rx + 11, ry - 8);
        join(rx + 1, ry - 8);
        join(rx + 1, ry - 1);
        join(rx + 11, ry - 8);
    }
};

// Strokes are stored from index 1: each array starts with an unused 0, and anzs does not count it.
// The cross with two strokes thus has arrays of three entries and anzs = 2. xra and yra are the
// size of the cell the symbol is laid out in.
tschraffsymbol symbol(std::vector<std::array<int, 4>> striche, int xra, int yra) {
    tschraffsymbol s;
    s.xra = xra;
    s.yra = yra;
    s.anzs = static_cast<std::int32_t>(striche.size());
    s.x1 = s.y1 = s.x2 = s.y2 = {0};
    for (const auto& [a, b, c, d] : striche) {
        s.x1.push_back(a);
        s.y1.push_back(b);
        s.x2.push_back(c);
        s.y2.push_back(d);
    }
    return s;
}

// init first, so one polygon can be used again for each fill without keeping points or settings
// from the one before. The coordinates stay within 5 to 95 and fit the 0 to 100 map of every
// field.
void stern(tschraff& p) {
    p.init();
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {10, 10}, {50, 25}, {90, 5}, {80, 50}, {95, 90}, {55, 70}, {50, 95}, {35, 60}, {5, 75}, {25, 45}}) {
        p.add(x, y);
    }
}

// A picture test: the checks only make sure that each kind draws something and reports no message,
// while the look is judged from the SVG.
TEST_F(schraffbildtest, jedefuellungart) {
    auto& z = abbildung;
    geraetezustand.clientbereich = {0, 0, 760, 1100};
    z.einheitenjepixel = 12;
    z.einheitenjepixelzoom = 12;
    grinit("", geraetbildschirm, false, 297, 210.0 / 297);
    // Red rises from 0 to 210 and blue falls from 200 to 60, so the pens can be told apart and the
    // values stay within a byte.
    for (int i = 0; i < 8; ++i) {
        stiftzustand.stifttabelle[static_cast<std::size_t>(i)] = {0.25f, static_cast<std::uint8_t>(i * 30), 0,
                                                       static_cast<std::uint8_t>(200 - i * 20)};
    }
    stiftzustand.farbtabelle[4] = {255, 230, 150};
    const tschraffsymbol kreuz = symbol({{0, 5, 10, 5}, {5, 0, 5, 10}}, 10, 10);
    const tschraffsymbol ziegel = symbol({{0, 0, 20, 0}, {0, 5, 20, 5}, {0, 0, 0, 5}, {10, 5, 10, 10}}, 20, 10);
    const tschraffsymbol dreieck = symbol({{0, 0, 10, 0}, {10, 0, 5, 8}, {5, 8, 0, 0}}, 10, 8);
    tkachel kachel;
    // Some entries hold the symbols and the tile by reference, so these must be declared before
    // the list and live as long as it is used.
    const std::vector<std::function<void(tschraff&)>> arten = {
        [](tschraff& p) { p.schraffieren(30, 3, 0); },
        [](tschraff& p) { p.schraffierenmitstrichel({1, -45, 3.0f, 4, 1}); },
        [](tschraff& p) { p.schraffierenmitstrichelklein(0.5, {2, 80, 3.0f, 5, 0}); },
        [](tschraff& p) { p.schraffierenalt(60, 3, 0); },
        [](tschraff& p) { p.charschraffieren("+", 20, 6, 5, 0); },
        [&kreuz](tschraff& p) { p.symbolschraffieren(kreuz, 2.5, -30, 6, 6, 0); },
        [&ziegel](tschraff& p) { p.symbolfuellen(ziegel, 8, 15); },
        [](tschraff& p) { p.charzufallsschraffieren("*", 7, 25); },
        [&dreieck](tschraff& p) { p.symbolzufallsschraffieren(dreieck, 3, 7); },
        [&kachel](tschraff& p) { p.bitmapschraffieren(kachel); },
        [](tschraff& p) { p.farbfuellenmitfarbe(5); },
    };
    tschraff p;
    // Four fields to a row, from the top down; k / 4 is an integer division and gives the row. The
    // last kind, k = 10, lands in column 2 of row 2 at x = 0.72, y = 0.02, which leaves column 3
    // of that row free for the two neighbours.
    for (std::size_t k = 0; k < arten.size(); ++k) {
        const double x = 0.03 + static_cast<double>(k % 4) * 0.345, y = 0.68 - static_cast<double>(k / 4) * 0.33;
        pspace(x, x + 0.3, y, y + 0.3);
        map(0, 100, 0, 100);
        setzestift(static_cast<int>(k % 7) + 1);
        stern(p);
        // Taken before the fill and compared before umrahmen, so the outline cannot hide a fill
        // that draws nothing. At least four new entries are required.
        const std::size_t vorher = flaeche.liste.size();
        arten[k](p);
        EXPECT_GT(flaeche.liste.size(), vorher + 3) << k;
        setzestift(1);
        p.umrahmen();
    }
    // Two neighbours, filled and hatched one by one: the lines run on.
    pspace(0.03 + 3 * 0.345, 1.38, 0.02, 0.32);
    map(0, 100, 0, 100);
    // Both share the line (45, 10), (55, 60), (40, 95), so a gap or a shift between the hatchings
    // would show there.
    tschraff links, rechts;
    // The pairs hold pointers, so the loop fills links and rechts themselves and not copies.
    for (auto [q, punkte] : {std::pair{&links, std::vector<std::pair<double, double>>{{5, 5}, {45, 10}, {55, 60},
                                                                                     {40, 95}, {10, 80}}},
                             std::pair{&rechts, std::vector<std::pair<double, double>>{{45, 10}, {95, 5}, {90, 90},
                                                                                      {40, 95}, {55, 60}}}}) {
        q->init();
        for (const auto& [px, py] : punkte) {
            q->add(px, py);
        }
    }
    // Both areas are filled before either is hatched, and the outlines come last, so no fill can
    // cover lines already drawn.
    links.farbfuellendirekt(220, 240, 255);
    rechts.farbfuellendirekt(255, 225, 225);
    setzestift(3);
    links.schraffieren(30, 4, 0);
    // Same angle and distance as for links; with other values the lines could not meet at the
    // common edge.
    rechts.schraffieren(30, 4, 0);
    setzestift(1);
    links.umrahmen();
    rechts.umrahmen();
    const std::string svg = flaeche.svg(1100, 760);
    // The temporary stream is closed at the end of this statement. Whether the file could be
    // written is not checked.
    std::ofstream((std::filesystem::temp_directory_path() / "kruv_schraffuren.svg").string()) << svg;
    EXPECT_TRUE(gesammeltemeldungen().empty());
    // No fill may leave its polygon behind as the clip polygon in force.
    EXPECT_TRUE(plotzustand.ohneclippolygon);
}

}  // namespace

}  // namespace schraffbild_test
