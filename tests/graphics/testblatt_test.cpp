// A test sheet with every line kind, thick lines, fills, a clip polygon,
// text sizes in the vector and the Windows font, axes and line marks,
// drawn on the recording surface and written as SVG to look at
// (kruv_testblatt.svg in the temporary folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "base/abbildung.h"
#include "base/zahltext.h"
#include "graphics/formen.h"
#include "graphics/linienmarken.h"
#include "tests/graphics/blatt.h"
#include "tests/graphics/testblatt.h"

namespace testblatt_test {

namespace {

using testblatttest = tblatttest;

TEST_F(testblatttest, allesarteneinesblattes) {
    auto& z = abbildung;
    geraetezustand.clientbereich = {0, 0, 760, 1100};
    z.einheitenjepixel = 12;
    z.einheitenjepixelzoom = 12;
    testblattzeichnen();
    const std::string svg = flaeche.svg(1100, 760);
    std::ofstream((std::filesystem::temp_directory_path() / "kruv_testblatt.svg").string()) << svg;
    EXPECT_GT(flaeche.linien().size(), 1000u);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).size(), 5u);
    EXPECT_EQ(flaeche.alle(tprimitivart::clippoly).size(), 1u);
    EXPECT_FALSE(flaeche.alle(tprimitivart::text).empty());
    EXPECT_TRUE(gesammeltemeldungen().empty());
}

}  // namespace

}  // namespace testblatt_test
