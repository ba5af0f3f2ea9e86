/*
 * Checks the DXF export by writing real files to the temporary folder and comparing what they
 * hold, line by line or as code/value pairs. Most tests open a file, draw through the plotting
 * layer or call the writer directly, then close it and read the entities back. The writer is one
 * global object, so its settings are reset around each test and must be changed in between.
 * Separate tests cover the splitting of outlines into four-cornered pieces, the colour index
 * table, write failures and the settings dialog, which is driven by answers queued in advance.
 */
#include "graphics/dxf/outdxf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/farben.h"
#include "base/stift.h"
#include "graphics/dxf/acifarben.h"
#include "graphics/dxf/solidzerlegung.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "tests/dienste.h"
#include "tests/fehlerdateisystem.h"
#include "tests/graphics/blatt.h"

namespace outdxf_test {

namespace {

// Dialog items are counted from 1 in the tests, while their control ids start at 101.
constexpr int id(int nr) { return nr + 100; }

// Binary mode keeps CR LF as it stands in the file, which the line splitting depends on. A file
// that cannot be opened reads as an empty string.
std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines of a file written with CR LF; a line without it fails the test.
std::vector<std::string> zeilen(const std::string& pfad) {
    const std::string t = lesen(pfad);
    std::vector<std::string> z;
    std::size_t a = 0;
    // The CR LF after the last line moves a to the end of the text, so no empty line is added
    // behind it. When a line end is missing, the rest is dropped and the lines found so far are
    // returned.
    while (a < t.size()) {
        const std::size_t e = t.find("\r\n", a);
        if (e == std::string::npos) {
            ADD_FAILURE() << "line without CR LF at byte " << a;
            break;
        }
        z.push_back(t.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

// The entities between ENTITIES and its ENDSEC, as code/value pairs.
std::vector<std::pair<std::string, std::string>> entitaeten(const std::vector<std::string>& z) {
    std::vector<std::pair<std::string, std::string>> g;
    std::size_t i = 0;
    // A DXF file alternates code and value lines, so i stays on a code and the section name is
    // looked for in value places only. If it is missing, the second loop does not start and the
    // result is empty.
    while (i + 1 < z.size() && z[i + 1] != "ENTITIES") {
        i += 2;
    }
    // Begins behind the ENTITIES pair. The code is compared as well, so a drawn text that happens
    // to read ENDSEC would not end the list early.
    for (i += 2; i + 1 < z.size() && !(z[i] == "  0" && z[i + 1] == "ENDSEC"); i += 2) {
        g.emplace_back(z[i], z[i + 1]);
    }
    return g;
}

// Signed area by the shoelace sum: positive for anticlockwise corners with y upwards, negative for
// clockwise ones. Parts running in opposite directions cancel, so the bow tie below would give 0
// as a whole and its area has to be summed over the pieces. In tests built on the fixture, the
// recording surface of the same name hides this function.
double flaeche(const std::vector<rdxfpunkt>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const rdxfpunkt& q = p[i];
        // The modulo joins the last corner to the first; an empty outline never gets here and has
        // area 0.
        const rdxfpunkt& r = p[(i + 1) % p.size()];
        a += q.x * r.y - r.x * q.y;
    }
    return a / 2;
}

// The piece's outline: corners 1, 2, 4, 3.
std::vector<rdxfpunkt> umriss(const tsolid& s) {
    return {s[0], s[1], s[3], s[2]};
}

// Even-odd test: counts the edges crossed by a ray from (x, y) to the right. For the notch and the
// point (5, 5) the crossings lie at x = 10, 6.875, 3.125 and 0; two of them are to the right, so
// the point is outside.
bool innen(const std::vector<rdxfpunkt>& p, double x, double y) {
    bool drin = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // Comparing both ends with the same strict > counts a corner at height y for one side only
        // and skips level edges, so the division never sees a zero height.
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
            drin = !drin;
        }
    }
    return drin;
}

// Runs the plotting layer into the global writer instead of the recording, with a temporary file
// of its own that is removed afterwards.
class outdxftest : public tblatttest {
protected:
    std::string pfad;
    void SetUp() override {
        // The base set-up comes first: it resets the device state, and with it would go the client
        // area set below.
        tblatttest::SetUp();
        outdxf.zuruecksetzen();
        grafik.dxfziel = &outdxf;
        // The view record in the file header takes its shape from this area: 800 / 600 gives the
        // expected 1.333333333.
        geraetezustand.clientbereich = {0, 0, 600, 800};
        pfad = (std::filesystem::temp_directory_path() / "kruv_outdxf.dxf").string();
    }
    void TearDown() override {
        outdxf.zuruecksetzen();
        // Removing a file that does not exist only returns false, so tests that leave none behind
        // need no special case.
        std::filesystem::remove(pfad);
        tblatttest::TearDown();
    }
    // An open file and the plotting layer on device 2 with user units equal
    // to device units.
    void oeffnen() {
        ASSERT_TRUE(outdxf.Initplot(pfad, 420, 297));
        grinit("", geraetdxf, false, 297, 1);
        pspace(0, 1, 0, 1);
        // 14270 device units span the sheet height of 297, so 1427 units are 29.7 in the file. The
        // coordinates in the tests are mostly chosen as multiples of that.
        map(0, 14270, 0, 14270);
    }
    std::vector<std::pair<std::string, std::string>> schliessen() {
        // EXPECT rather than ASSERT, as a function that returns a value cannot use the fatal form.
        EXPECT_TRUE(outdxf.closeplot());
        return entitaeten(zeilen(pfad));
    }
};

// Pins the complete file of an empty drawing, including the blanks in front of codes and values.
// The padding differs between the tables, \" 70\" in VPORT but \"  70\" in STYLE, so a change to
// the writer's formatting shows up here first.
TEST_F(outdxftest, dateikopfgenau) {
    ASSERT_TRUE(outdxf.Initplot(pfad, 420, 297));
    EXPECT_TRUE(outdxf.getinit());
    EXPECT_TRUE(outdxf.closeplot());
    EXPECT_FALSE(outdxf.getinit());
    // The white layer has colour -1 here: after a reset its number is 1 and white fills are
    // switched off, which is written as a negative colour.
    const std::vector<std::string> erwartet = {
        "  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0", "ENDSEC", "  0", "SECTION", "  2",
        "TABLES", "  0", "TABLE", "  2", "VPORT", " 70", "     2", "  0", "VPORT", "  2", "*ACTIVE", " 70", "     0",
        " 10", "0.0", " 20", "0.0", " 11", "1.0", " 21", "1.0",
        // Without a world window: the centre (210, 148.5) and the diagonal of
        // the sheet (420 by 297 units) in the view's shape.
        " 12", "210.000000000", " 22", "148.500000000", " 13", "0.0", " 23", "0.0", " 14", "1.0", " 24", "1.0", " 15",
        "0.0", " 25", "0.0", " 16", "0.0", " 26", "0.0", " 36", "1.0", " 17", "0.0", " 27", "0.0", " 37", "0.0", " 40",
        "385.801195566", " 41", "1.333333333", " 42", "50.0", " 43", "0.0", " 44", "0.0", " 50", "0.0", " 51", "0.0",
        " 71", "     0", " 72", "   100", " 73", "     1", " 74", "     1", " 75", "     0", " 76", "     0", " 77",
        "     0", " 78", "     0", "  0", "ENDTAB", "  0", "TABLE", "  2", "STYLE", "  70", "     2", "  0", "STYLE",
        "  2", "STANDARD", "  70", "   0", "  40", "  0.0", "  41", "   0.75", "  50", "   0.0", "  71", "   0", "  42",
        "   3.5", "  3", "romans", "  4", "", "  0", "STYLE", "  2", "GREEKS", "  70", "   64", "  40", "  0.0", "  41",
        "   0.75", "  50", "   0.0", "  71", "   0", "  42", "   3.5", "  3", "greeks", "  4", "", "  0", "ENDTAB",
        "  0", "TABLE", "  2", "LTYPE", "  70", "     4", "  0", "LTYPE", "  2", "DURCHGEZOGEN", "  70", "   64", "  3",
        "Durchgezogene Linie", "  72", "   65", "  73", "   0", "  40", "   0", "  0", "LTYPE", "  2", "GESTRICHELT",
        "  70", "   64", "  3", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", "  72", "   65", "  73", "   2",
        "  40", "   10.0", "  49", "   5.0", "  49", "   -5.0", "  0", "LTYPE", "  2", "STRICHPUNKT", "  70", "   64",
        "  3", "__ . __ . __ . __ . __ . __ . __ . __ . __ . __", "  72", "   65", "  73", "   4", "  40", "   1.0",
        "  49", "   0.5", "  49", "   -0.25", "  49", "   0.0", "  49", "   -0.25", "  0", "LTYPE", "  2", "PUNKT",
        "  70", "   64", "  3", "...............................................", "  72", "   65", "  73", "   2",
        "  40", "   0.25", "  49", "   0.0", "  49", "   -0.25", "  0", "ENDTAB", "  0", "TABLE", "  2", "LAYER",
        "  70", "     4", "  0", "LAYER", "  2", "QORLINIE", "  70", "   0", "  62", "   19", "  6", "DURCHGEZOGEN",
        "  0", "LAYER", "  2", "QORTEXT", "  70", "   0", "  62", "   19", "  6", "DURCHGEZOGEN", "  0", "LAYER", "  2",
        "QORFUELLUNG", "  70", "   0", "  62", "   19", "  6", "DURCHGEZOGEN", "  0", "LAYER", "  2",
        "WEISSERHINTERGRUND", "  70", "   0", "  62", "   -1", "  6", "DURCHGEZOGEN", "  0", "ENDTAB", "  0", "ENDSEC",
        "  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"};
    EXPECT_EQ(zeilen(pfad), erwartet);
    // Without a file nothing happens.
    EXPECT_TRUE(outdxf.closeplot());
}

// The four treatments of pure white fills: the layer table and the fill.
TEST_F(outdxftest, weissefarbflaechen) {
    outdxf.weissnr = 254;
    struct rfall { tweissefarbflaechen art; const char* anzahl; std::vector<std::string> weiss; bool solid; };
    // The first string is the layer's flag value, where 1 freezes it; the second is its colour,
    // negative when the layer is switched off. In the last case the layer is missing from the
    // table, so the count falls from 4 to 3.
    const rfall faelle[] = {
        {tweissefarbflaechen::ausfuellen_, "     4", {"   0", "   254"}, true},
        {tweissefarbflaechen::auschalten_, "     4", {"   0", "   -254"}, true},
        {tweissefarbflaechen::einfrieren_, "     4", {"   1", "   254"}, true},
        {tweissefarbflaechen::nichtdarstellen_, "     3", {}, false},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.anzahl + std::string(f.weiss.empty() ? "" : f.weiss[1]));
        outdxf.weissefarbflaechenfuellen = f.art;
        oeffnen();
        // Fill number 1 takes table entry 0: the numbers passed to rechteckfuellen count from 1,
        // the table from 0.
        stiftzustand.farbtabelle[0] = {255, 255, 255};
        rechteckfuellen(1, 100, 100, 200, 200);
        const auto e = schliessen();
        const std::vector<std::string> z = zeilen(pfad);
        // The first LAYER in the file is the table's name; behind it come the code for the count
        // and the count itself, hence the offset of 2.
        const auto layer = std::find(z.begin(), z.end(), "LAYER");
        ASSERT_NE(layer, z.end());
        EXPECT_EQ(*(layer + 2), f.anzahl);
        // The layer table stands before the entities, so this finds the layer's definition and not
        // a fill that uses it. Its flag follows at +2 and its colour at +4.
        const auto w = std::find(z.begin(), z.end(), "WEISSERHINTERGRUND");
        if (f.weiss.empty()) {
            EXPECT_EQ(w, z.end());
            // With the layer left out, the fill must leave nothing in the entities either; a
            // reference to a layer that is not defined would remain otherwise.
            EXPECT_TRUE(e.empty());
            continue;
        }
        ASSERT_NE(w, z.end());
        EXPECT_EQ(*(w + 2), f.weiss[0]);
        EXPECT_EQ(*(w + 4), f.weiss[1]);
        ASSERT_GE(e.size(), 2u);
        EXPECT_EQ(e[0].second, "SOLID");
        EXPECT_EQ(e[1], (std::pair<std::string, std::string>{"  8", "WEISSERHINTERGRUND"}));
        EXPECT_EQ(e[2].first, " 10");          // no colour line
    }
}

// Lines: colour, line type, pen width; coordinates in sheet units.
TEST_F(outdxftest, linienfarbentypenundstiftbreiten) {
    oeffnen();
    auto& z = stiftzustand;
    z.stiftfarbe = {0, 0, 0};
    z.stiftbreitemm = 0;
    // The first line goes through the plotting layer and takes colour and width from the pen
    // state; the direct calls below carry their own colour, width and line type as arguments.
    positn(1427, 2854);
    join(14270, 0);
    z.stiftfarbe = {255, 0, 0};
    z.strichelart = 1;
    // The last argument picks the line type: 1 gives GESTRICHELT, 2 STRICHPUNKT, 3 PUNKT, and 0
    // DURCHGEZOGEN.
    outdxf.DxfLinie(0, 0, 100, 0, 255, 0, 0, 0, 1);
    outdxf.DxfLinie(0, 0, 100, 0, 0, 0, 255, 0, 2);
    outdxf.DxfLinie(0, 0, 100, 0, 0, 255, 0, 0, 3);
    outdxf.DxfLinie(0, 0, 14270, 0, 0, 0, 0, 0.5f, 0);
    // 5 means yes in the writer's settings. With one colour for all lines, the red line that
    // follows gets no colour entry of its own and is left to its layer.
    outdxf.allelinien1farbig = 5;
    outdxf.DxfLinie(0, 0, 100, 0, 255, 0, 0, 0, 0);
    const auto e = schliessen();
    using p = std::pair<std::string, std::string>;
    const std::vector<p> erste = {{"  0", "LINE"}, {"  8", "QORLINIE"}, {"6", "DURCHGEZOGEN"},
                                  {"10", "29.70000000"}, {" 20", "59.40000000"}, {" 30", "0.0"},
                                  {" 11", "297.00000000"}, {" 21", "0.00000000"}, {" 31", " 0"}};
    ASSERT_GE(e.size(), erste.size());
    // (1427, 2854) becomes (29.7, 59.4) and (14270, 0) becomes (297, 0). Codes are compared as
    // text, so \"6\" and \"10\" without a leading blank belong to the expected format.
    EXPECT_EQ(std::vector<p>(e.begin(), e.begin() + 9), erste);
    std::vector<std::string> typen, farben;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i].first == "6") {
            typen.push_back(e[i].second);
        }
        if (e[i].first == " 62") {
            farben.push_back(e[i].second);
        }
    }
    // Eight entries come from six calls: the five thin lines give one each, while the wide line
    // gives three, for the polyline and its two vertices.
    EXPECT_EQ(typen, (std::vector<std::string>{"DURCHGEZOGEN", "GESTRICHELT", "STRICHPUNKT", "PUNKT", "DURCHGEZOGEN",
                                               "DURCHGEZOGEN", "DURCHGEZOGEN", "DURCHGEZOGEN"}));
    // Red, blue and green only: the black lines and the red one drawn with a single line colour
    // carry no \" 62\" entry.
    EXPECT_EQ(farben, (std::vector<std::string>{"1", "5", "3"}));
    // A 0.5 mm pen: a polyline of two vertices with widths " 0.050".
    const auto poly = std::find(e.begin(), e.end(), p{"  0", "POLYLINE"});
    ASSERT_NE(poly, e.end());
    const std::vector<p> kopf = {{"  0", "POLYLINE"}, {"  8", "QORLINIE"}, {"6", "DURCHGEZOGEN"}, {" 66", "  1"},
                                 {" 40", " 0.050"},   {" 41", " 0.050"},   {" 10", " 0.0"},       {" 20", " 0.0"},
                                 {" 30", " 0.0"},     {" 70", "   0"},     {"  0", "VERTEX"}};
    EXPECT_EQ(std::vector<p>(poly, poly + 11), kopf);
    // The header takes ten pairs and each vertex six, so the second vertex starts at +16, its x
    // follows at +19 and the closing SEQEND at +22.
    EXPECT_EQ(*(poly + 19), (p{"10", "297.00000000"}));
    EXPECT_EQ(*(poly + 22), (p{"  0", "SEQEND"}));
}

TEST_F(outdxftest, texte) {
    oeffnen();
    // Text heights come out at three quarters of the size passed in, 10 as 7.5 and 4 as 3. Angles
    // are written in exponent form, 45 as 4.5E+0001.
    outdxf.DxfTexte(1427, 1427, "Maß 45°", "Arial", 0, 0, 0, 10, 45);
    // The SYMBOL font selects the GREEKS text style, the other font STANDARD. Red adds a colour
    // entry, black does not.
    outdxf.DxfTexte(0, 0, "abc", "SYMBOL", 255, 0, 0, 4, -90);
    // Covers characters outside the single-byte code page: the Cyrillic letters become \\U+
    // escapes with four hex digits, while the euro sign still fits as byte 80 hex. The line break
    // is dropped.
    outdxf.DxfTexte(0, 0, "Глубина\n€", "Arial", 0, 0, 0, 4, 0);
    const auto e = schliessen();
    using p = std::pair<std::string, std::string>;
    const std::vector<p> erwartet = {
        {"  0", "TEXT"}, {"  8", "QORTEXT"}, {" 10", "29.70000000"}, {" 20", "29.70000000"}, {" 30", "0.0"},
        {" 40", "7.50000000"}, {"  1", "Ma\xdf 45\xb0"}, {" 50", " 4.50000000000000E+0001"}, {" 72", "  0"},
        {" 73", "  0"}, {"  7", "STANDARD"},
        {"  0", "TEXT"}, {"  8", "QORTEXT"}, {" 62", "1"}, {" 10", "0.00000000"}, {" 20", "0.00000000"},
        {" 30", "0.0"}, {" 40", "3.00000000"}, {"  1", "abc"}, {" 50", "-9.00000000000000E+0001"}, {" 72", "  0"},
        {" 73", "  0"}, {"  7", "GREEKS"},
        {"  0", "TEXT"}, {"  8", "QORTEXT"}, {" 10", "0.00000000"}, {" 20", "0.00000000"}, {" 30", "0.0"},
        {" 40", "3.00000000"}, {"  1", "\\U+0413\\U+043B\\U+0443\\U+0431\\U+0438\\U+043D\\U+0430\x80"},
        {" 50", " 0.00000000000000E+0000"}, {" 72", "  0"}, {" 73", "  0"}, {"  7", "STANDARD"}};
    EXPECT_EQ(e, erwartet);
}

// Sheet coordinates, world coordinates of a window scaled apart in x and
// y, the user's offset.
TEST_F(outdxftest, blattundweltkoordinaten) {
    // The x offset is added to sheet and world coordinates alike, so each expected x below
    // contains the 1000.
    outdxf.xoffset = 1000;
    oeffnen();
    stiftzustand.stiftbreitemm = 0;
    outdxf.DxfLinie(0, 0, 14270, 1427, 0, 0, 0, 0, 0);
    // World x 3500000 .. 3500100 and y 10 .. 12 on fractions 0.1 .. 0.6 and
    // 0.2 .. 0.4 of a sheet 297 high.
    outdxf.uebergebewerte(3500000, 10, 3500100, 12, 0.1, 0.2, 0.6, 0.4, 297);
    // 8562 / 14270 = 0.6 and 5708 / 14270 = 0.4, so this line runs from the lower left to the
    // upper right corner of the window.
    outdxf.DxfLinie(1427, 2854, 8562, 5708, 0, 0, 0, 0, 0);
    outdxf.inweltkoordinaten = 6;              // sheet coordinates despite the hand-over
    outdxf.DxfLinie(0, 0, 14270, 1427, 0, 0, 0, 0, 0);
    const auto e = schliessen();
    std::vector<double> x, y;
    for (const auto& [c, w] : e) {
        // The code of a line's first x is written without a leading blank, unlike the other three;
        // both spellings have to match exactly to keep x and y in step.
        if (c == "10" || c == " 11") {
            x.push_back(std::stod(w));
        }
        if (c == " 20" || c == " 21") {
            y.push_back(std::stod(w));
        }
    }
    // Three lines with two ends each; indexes 0 and 1 belong to the first line, 2 and 3 to the one
    // in world coordinates, 4 and 5 to the last.
    ASSERT_EQ(x.size(), 6u);
    EXPECT_DOUBLE_EQ(x[0], 1000);
    EXPECT_DOUBLE_EQ(x[1], 1297);
    EXPECT_DOUBLE_EQ(y[1], 29.7);
    // Device 1427 is 0.1 of the picture unit: the window's corners.
    EXPECT_NEAR(x[2], 1000 + 3500000, 1e-6);
    EXPECT_NEAR(y[2], 10, 1e-8);
    EXPECT_NEAR(x[3], 1000 + 3500100, 1e-6);
    EXPECT_NEAR(y[3], 12, 1e-8);
    EXPECT_DOUBLE_EQ(x[4], 1000);
    EXPECT_DOUBLE_EQ(x[5], 1297);
}

// A black fill names colour 19 explicitly, where black lines and texts leave their colour to the
// layer.
TEST_F(outdxftest, fuellungenschwarzundfarbig) {
    oeffnen();
    stiftzustand.farbtabelle[0] = {0, 0, 0};
    stiftzustand.farbtabelle[1] = {255, 0, 0};
    rechteckfuellen(1, 0, 0, 1427, 1427);
    rechteckfuellen(2, 0, 0, 1427, 1427);
    const auto e = schliessen();
    using p = std::pair<std::string, std::string>;
    // The corners go lower left, upper left, lower right, upper right. A SOLID is written in this
    // zigzag order and not round its outline, which is why umriss swaps the last two.
    const std::vector<p> erwartet = {
        {"  0", "SOLID"}, {"  8", "QORFUELLUNG"}, {" 62", "19"}, {" 10", "0.00000000"}, {" 20", "0.00000000"},
        {" 11", "0.00000000"}, {" 21", "29.70000000"}, {" 12", "29.70000000"}, {" 22", "0.00000000"},
        {" 13", "29.70000000"}, {" 23", "29.70000000"}};
    // Eleven pairs per fill; the second one starts at 11, so its colour is at 13.
    ASSERT_EQ(e.size(), 22u);
    EXPECT_EQ(std::vector<p>(e.begin(), e.begin() + 11), erwartet);
    EXPECT_EQ(e[13], (p{" 62", "1"}));
}

// A fill's corners reach the file unrounded, as its lines do: between
// whole device units, and where the picture's box cut the outline (there on
// the box). Device units to sheet mm: 29.7 / 1427.
TEST_F(outdxftest, fuellungenungerundet) {
    oeffnen();
    stiftzustand.farbtabelle[1] = {255, 0, 0};
    rechteckfuellen(2, 100.25, 200.75, 1000.4, 1300.6);
    auto poly = std::make_unique<tfillpoly>();
    initpoly(*poly);
    // The triangle reaches past the picture's box. With box edges at 14270, its slanted side is at
    // about x = 15057 when it reaches the upper edge, beyond the box corner, so the clipped
    // outline is a rectangle with two sides on the box.
    addpoly(*poly, 13000.3, 500.7);
    addpoly(*poly, 20000, 500.7);
    addpoly(*poly, 13000.3, 20000);
    fuellepoly(*poly, 2);
    const auto e = schliessen();
    std::vector<double> x, y;
    for (const auto& [c, w] : e) {
        // Takes the codes \" 10\" to \" 13\" as x and \" 20\" to \" 23\" as y, the four corners of
        // a SOLID, and scales them back to device units.
        if (c.size() == 3 && c[1] == '1' && c[2] >= '0' && c[2] <= '3') {
            x.push_back(std::stod(w) * 1427 / 29.7);
        }
        if (c.size() == 3 && c[1] == '2' && c[2] >= '0' && c[2] <= '3') {
            y.push_back(std::stod(w) * 1427 / 29.7);
        }
    }
    ASSERT_GE(x.size(), 8u);
    ASSERT_EQ(x.size(), y.size());
    const auto eine = [](double w, std::initializer_list<double> werte) {
        for (double v : werte) {
            // Eight decimals in the file are about 2.4e-7 device units after scaling back, well
            // inside this limit, while a corner rounded to whole units would miss by at least
            // 0.25.
            if (std::fabs(w - v) < 1e-5) {
                return true;
            }
        }
        return false;
    };
    const auto& c = abbildung.bildbereichclip;
    // The rectangle comes first in the file and gives the first four corners; everything behind
    // them belongs to the clipped triangle.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(eine(x[i], {100.25, 1000.4})) << x[i];
        EXPECT_TRUE(eine(y[i], {200.75, 1300.6})) << y[i];
    }
    for (std::size_t i = 4; i < x.size(); ++i) {
        EXPECT_TRUE(eine(x[i], {13000.3, c.xoben})) << x[i];
        EXPECT_TRUE(eine(y[i], {500.7, c.yoben})) << y[i];
    }
}

// Pieces of concave, crossing and convex outlines cover them exactly.
TEST(solidzerlegung, deckengenau) {
    struct rfall { const char* name; std::vector<rdxfpunkt> p; std::vector<std::pair<double, double>> innen, aussen; double flaeche; };
    // The areas are worked out by hand: the notch is a square of 100 less a triangle of 10 * 8 / 2
    // = 40; the bow tie is two triangles of 4 that meet at (2, 2). The spike runs up to (4, 8) and
    // back on the same line, so it adds no area to the square of 16.
    const rfall faelle[] = {
        {"notch", {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}, {{5, 1}, {1, 5}, {9, 5}}, {{5, 5}, {5, 9}}, 60},
        {"comb", {{0, 0}, {9, 0}, {9, 5}, {8, 5}, {8, 1}, {7, 1}, {7, 5}, {6, 5}, {6, 1}, {5, 1}, {5, 5}, {4, 5}},
         {{8.5, 4}, {6.5, 4}, {4.5, 4}, {1, 0.5}}, {{7.5, 4}, {5.5, 4}, {1, 3}}, 27},
        {"bow tie", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, {{0.5, 2}, {3.5, 2}}, {{2, 0.5}, {2, 3.5}}, 8},
        {"hexagon", {{2, 0}, {4, 0}, {6, 2}, {4, 4}, {2, 4}, {0, 2}}, {{3, 2}, {0.5, 2}}, {{0.5, 0.5}}, 16},
        {"spike", {{0, 0}, {4, 0}, {4, 4}, {4, 8}, {4, 4}, {0, 4}}, {{2, 2}}, {{4.5, 6}}, 16},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<tsolid> s;
        solidzerlegen(f.p, s);
        double summe = 0;
        for (const tsolid& t : s) {
            // Pieces may run in either direction, so the absolute value is summed; signed areas
            // could cancel.
            summe += std::fabs(flaeche(umriss(t)));
        }
        EXPECT_NEAR(summe, f.flaeche, 1e-9);
        for (const auto& [x, y] : f.innen) {
            int deckend = 0;
            for (const tsolid& t : s) {
                deckend += innen(umriss(t), x, y) ? 1 : 0;
            }
            // Exactly one piece must cover an inner point. Together with the area sum this catches
            // overlaps as well as gaps, since an overlap could otherwise make up for a gap in the
            // sum.
            EXPECT_EQ(deckend, 1) << x << " " << y;
        }
        for (const auto& [x, y] : f.aussen) {
            for (const tsolid& t : s) {
                EXPECT_FALSE(innen(umriss(t), x, y)) << x << " " << y;
            }
        }
    }
    // A convex outline becomes a fan of quadrilaterals.
    std::vector<tsolid> s;
    solidzerlegen(std::vector<rdxfpunkt>{{2, 0}, {4, 0}, {6, 2}, {4, 4}, {2, 4}, {0, 2}}, s);
    // Six corners make a fan of four triangles, and each quadrilateral takes two of them.
    EXPECT_EQ(s.size(), 2u);
}

// Indexes outside 1 to 255 are tested too and must give black instead of reading past the table.
TEST(acifarben, palette) {
    struct rfall { int n; rcolor_ext farbe; };
    const rfall faelle[] = {
        {1, {255, 0, 0}},   {2, {255, 255, 0}},       {5, {0, 0, 255}},         {7, {0, 0, 0}},
        {9, {200, 200, 200}}, {10, {242, 0, 0}},     {19, {0, 0, 0}},          {240, {242, 0, 59}},
        {248, {35, 17, 22}}, {249, {0, 0, 0}},       {250, {0, 0, 0}},         {251, {190, 190, 190}},
        {254, {235, 235, 235}}, {255, {255, 255, 255}}, {0, {0, 0, 0}},        {256, {0, 0, 0}},
        {-3, {0, 0, 0}},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.n);
        EXPECT_EQ(getacifarbe(f.n), f.farbe);
    }
    // The hue steps round the circle about 15 degrees apart.
    double h1 = 0, h2 = 0, s = 0, v = 0;
    // Indexes 20 and 30 are neighbouring hues, as each group of ten shares one; 24 groups from 10
    // to 249 at 15 degrees make the full circle. The tolerance allows for channels rounded to
    // whole numbers.
    const rcolor_ext a = getacifarbe(20), b = getacifarbe(30);
    rgbzuhsv(a.r, a.g, a.b, h1, s, v);
    rgbzuhsv(b.r, b.g, b.b, h2, s, v);
    EXPECT_NEAR(h2 - h1, 15, 0.5);
}

TEST(acifarben, naechsteindex) {
    toutdxf w;
    // Four different numbers, so that a mix-up between lines, texts, fills and white shows in the
    // result.
    w.liniennr = 11;
    w.textnr = 12;
    w.flaechenr = 13;
    w.weissnr = 254;
    struct rfall { int art; rcolor_ext farbe; int nr; };
    const rfall faelle[] = {
        {1, {0, 0, 0}, 11}, {2, {0, 0, 0}, 12}, {3, {0, 0, 0}, 13}, {4, {0, 0, 0}, 254},
        {3, {235, 235, 235}, 254}, {1, {255, 0, 0}, 1}, {1, {0, 0, 255}, 5},
        // Hue 357 lies next to red (hue 0), not at the far end of the circle.
        {1, {255, 0, 13}, 1},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.nr);
        EXPECT_EQ(w.getacinummer(f.art, f.farbe.r, f.farbe.g, f.farbe.b), f.nr);
    }
}

// Files that cannot be made, and a disk that runs full while writing: the
// file of that name keeps its old bytes.
TEST_F(outdxftest, schreibfehler) {
    EXPECT_FALSE(outdxf.Initplot("/nicht/da/x.dxf", 420, 297));
    EXPECT_FALSE(outdxf.getinit());
    ASSERT_EQ(gesammeltemeldungen().size(), 1u);
    EXPECT_EQ(gesammeltemeldungen()[0], "Fehler|Kann Datei |/nicht/da/x.dxf|nicht öffnen !|");
    // Emptied so that the count after the second failure starts again from zero.
    gesammeltemeldungen().clear();
    tfehlerdateisystem voll;
    voll.platz = 5000;
    tdienste eigene;
    eigene.setze(&voll);
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the export begins.
    std::ofstream(pfad, std::ios::binary) << "alt";
    // Opening still succeeds on the full disk; the failure is reported by closeplot, after enough
    // lines have been written to use up the space.
    ASSERT_TRUE(outdxf.Initplot(pfad, 420, 297));
    for (int i = 0; i < 10000; ++i) {
        outdxf.DxfLinie(0, 0, 100, 100, 0, 0, 0, 0, 0);
    }
    EXPECT_FALSE(outdxf.closeplot());
    ASSERT_EQ(gesammeltemeldungen().size(), 1u);
    EXPECT_EQ(gesammeltemeldungen()[0],
              "Fehler|Datei " + pfad + "|konnte nicht vollständig geschrieben werden !|Datenträger ist voll !|");
    EXPECT_EQ(lesen(pfad), "alt");
}

// Items: 1 world box (only after a hand-over), then OEM, factor text and
// field, pen widths, white colour field and button, list, line colour
// field and button, box, text colour field and button, box, x label and
// field, y label and field, OK, Abbruch.
class exportdialogtest : public outdxftest {
protected:
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    void SetUp() override {
        outdxftest::SetUp();
        // Set after the base set-up, which installs the other services on the same object.
        dienste.setze(&dialoge).setze(&standard);
        dialoge.messbar = false;
    }
};

TEST_F(exportdialogtest, einstellungen) {
    // Without a hand-over: 1 OEM, 2, 3 factor, 4 pens, 5, 6 white, 7 list,
    // 8, 9 lines, 10 for all, 11, 12 texts, 13 for all, 14, 15 x, 16, 17 y,
    // 18 OK, 19 Abbruch.
    dialoge.antworten.push_back(tdialogantwort().text(id(3), "-2").klick(id(18)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));               // "Faktor < 0.0 !"
    // "nicht behandeln" disables the white colour button.
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(7), 3).klick(id(9)));   // line colour
    standard.farbantworten.push_back({true, {255, 0, 0}});
    dialoge.antworten.push_back(tdialogantwort()
                                    .kreuz(id(1), true)
                                    .text(id(3), "1,5")
                                    .kreuz(id(4), false)
                                    .auswahl(id(7), 2)
                                    .kreuz(id(10), true)
                                    .text(id(15), "100.5")
                                    .text(id(17), "-7")
                                    .klick(id(18)));
    ASSERT_TRUE(outdxf.dxfdodialog());
    EXPECT_EQ(outdxf.weissnr, 254);
    // The red chosen in the colour dialog is stored as its palette index, 1.
    EXPECT_EQ(outdxf.liniennr, 1);
    // A ticked box is stored as 5 and a cleared one as 6, as the pen widths two lines down show.
    EXPECT_EQ(outdxf.alsanifontausgeben, 5);
    EXPECT_EQ(outdxf.faktorschriftgroesse, 1.5);
    EXPECT_EQ(outdxf.mitstiftbreiten, 6);
    EXPECT_EQ(outdxf.weissefarbflaechenfuellen, tweissefarbflaechen::einfrieren_);
    EXPECT_EQ(outdxf.allelinien1farbig, 5);
    EXPECT_EQ(outdxf.xoffset, 100.5);
    EXPECT_EQ(outdxf.yoffset, -7);
    EXPECT_EQ(dialoge.laeufe[0].titel, "DXF-Export einstellen");
    EXPECT_EQ(standard.farbtitel.back(), "Farbe: Linienfarbe");
    // Four runs: the refused input, its message box, the run that ended with the colour button,
    // and the final OK.
    ASSERT_EQ(dialoge.laeufe.size(), 4u);
    EXPECT_TRUE(dialoge.laeufe[0].element(id(6))->frei);
    // The choice made in a run shows in that run's record: with entry 3 selected, the white colour
    // button is locked in the third run, while it was free in the first.
    EXPECT_FALSE(dialoge.laeufe[2].element(id(6))->frei);
    // Abbruch stores nothing; with a hand-over the world box comes first.
    outdxf.uebergebewerte(0, 0, 1, 1, 0, 0, 1, 1, 297);
    // The world box takes place 1, so every later item moves up by one: the factor field from 3 to
    // 4 and Abbruch from 19 to 20.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(1), false).text(id(4), "9").klick(id(20)));
    EXPECT_FALSE(outdxf.dxfdodialog());
    // The hand-over switched world coordinates on, and the cleared box must not turn this into 6
    // after Abbruch.
    EXPECT_EQ(outdxf.inweltkoordinaten, 5);
    EXPECT_EQ(outdxf.faktorschriftgroesse, 1.5);
}

}  // namespace

}  // namespace outdxf_test
