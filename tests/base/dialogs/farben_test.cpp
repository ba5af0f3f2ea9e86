/*
 * Checks the conversion between RGB and HSV, the colour ramps, the stored custom colours and the
 * colour dialog's wrapper functions. The conversions run against fixed cases and against each
 * other. Custom colours live in the global farbzustand, so the fixtures that use it reset it
 * before each test. For the dialog tests a headless service takes the place of the system dialog:
 * it plays queued answers and records the titles and start colours it was given.
 */
#include "base/dialogs/farben.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/standarddialoge.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace farben_test {

namespace {

using c = rcolor_ext;

TEST(farben, rgbzuhsv) {
    // Hue is in degrees, saturation and value run from 0 to 1. Grey and black have no hue and
    // report 0. For 255, 0, 128 the hue lies 128/255 of a 60 degree sector below the full circle,
    // about 329.9.
    const struct {
        c farbe;
        double h, s, v;
    } faelle[] = {
        {{255, 0, 0}, 0, 1, 1},     {{0, 0, 255}, 240, 1, 1},       {{128, 128, 128}, 0, 0, 128 / 255.0},
        {{0, 255, 0}, 120, 1, 1},   {{255, 255, 0}, 60, 1, 1},      {{255, 0, 255}, 300, 1, 1},
        {{0, 0, 0}, 0, 0, 0},       {{0, 255, 255}, 180, 1, 1},     {{255, 0, 128}, 360 - 128 / 255.0 * 60, 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.farbe.r) << "," << int(f.farbe.g) << "," << int(f.farbe.b));
        // Starts outside the valid range, so an output that is not written shows up.
        double h = -1, s = -1, v = -1;
        rgbzuhsv(f.farbe.r, f.farbe.g, f.farbe.b, h, s, v);
        EXPECT_NEAR(h, f.h, 1e-9);
        EXPECT_NEAR(s, f.s, 1e-12);
        EXPECT_NEAR(v, f.v, 1e-12);
    }
}

TEST(farben, hsvzurgb) {
    // Hues outside one turn are wrapped: 480 becomes 120, green, and -120 becomes 240, blue.
    const struct {
        double h, s, v;
        c erwartet;
    } faelle[] = {
        {0, 1, 1, {255, 0, 0}},      {120, 1, 1, {0, 255, 0}},     {240, 1, 1, {0, 0, 255}},
        {60, 1, 1, {255, 255, 0}},   {300, 1, 0.5, {128, 0, 128}}, // 127.5 rounds to even
        {30, 1, 1, {255, 128, 0}},   {0, 0, 0.5, {128, 128, 128}}, {77, 0, 1, {255, 255, 255}},
        {0, 2, 3, {255, 0, 0}},      // s and v above 1 count as 1
        {360, 1, 1, {255, 0, 0}},    // a full turn wraps to red
        {480, 1, 1, {0, 255, 0}},    {-120, 1, 1, {0, 0, 255}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.h << " " << f.s << " " << f.v);
        c farbe{1, 2, 3};
        hsvzurgb(farbe.r, farbe.g, farbe.b, f.h, f.s, f.v);
        EXPECT_EQ(farbe, f.erwartet);
    }
    c farbe{1, 2, 3};
    // A hue that is not a number leaves the three channels as they were.
    hsvzurgb(farbe.r, farbe.g, farbe.b, std::nan(""), 1, 1);
    EXPECT_EQ(farbe, (c{1, 2, 3}));
}

TEST(farben, umrechnunghinundzurueck) {
    // The steps 15, 17 and 51 all divide 255, so every channel reaches both 0 and 255. The round
    // trip must be exact, not merely close.
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 51) {
                double h, s, v;
                rgbzuhsv(r, g, b, h, s, v);
                c f{};
                hsvzurgb(f.r, f.g, f.b, h, s, v);
                EXPECT_EQ(f, (c{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}));
            }
        }
    }
}

TEST(farben, regenbogen) {
    std::vector<c> t(100, c{1, 1, 1});
    regenbogenfarben(t, false, 5);
    // Five entries spread the hue evenly from 0 to 240 degrees, 60 apart. Entry 5 lies behind the
    // requested range and keeps its old colour.
    const std::vector<c> erwartet{{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}};
    EXPECT_EQ(std::vector<c>(t.begin(), t.begin() + 5), erwartet);
    EXPECT_EQ(t[5], (c{1, 1, 1}));
    regenbogenfarben(t, true, 5);
    EXPECT_EQ(std::vector<c>(t.begin(), t.begin() + 5), std::vector<c>(erwartet.rbegin(), erwartet.rend()));
    // Even a count of 1 writes two entries, the red and the blue end.
    regenbogenfarben(t, false, 1);
    EXPECT_EQ(t[0], (c{255, 0, 0}));
    EXPECT_EQ(t[1], (c{0, 0, 255}));
    // More entries than the table holds fill the table only.
    regenbogenfarben(t, false, 1000);
    // The ramp is fitted to the 100 entries instead of being cut off. Spread over 1000 entries,
    // number 99 would still have a hue near 24 degrees.
    EXPECT_EQ(t[99], (c{0, 0, 255}));
}

TEST(farben, verlaufundzwischenwert) {
    std::vector<c> t(100);
    // The ramp runs through the hue rather than mixing channels: halfway between blue at 240 and
    // red at 0 lies green at 120.
    farbverlauf(t, false, 0, 0, 255, 255, 0, 0, 3);
    EXPECT_EQ(t[0], (c{0, 0, 255}));
    EXPECT_EQ(t[1], (c{0, 255, 0}));
    EXPECT_EQ(t[2], (c{255, 0, 0}));
    farbverlauf(t, true, 0, 0, 255, 255, 0, 0, 3);
    EXPECT_EQ(t[0], (c{255, 0, 0}));
    EXPECT_EQ(t[2], (c{0, 0, 255}));

    const struct {
        c eins, zwei;
    } paare[] = {{{0, 0, 255}, {255, 0, 0}}, {{255, 0, 0}, {0, 0, 255}}, {{200, 30, 40}, {20, 220, 100}},
                 {{10, 10, 10}, {250, 250, 250}}};
    for (const auto& p : paare) {
        const int n = 5;
        farbverlauf(t, false, p.eins.r, p.eins.g, p.eins.b, p.zwei.r, p.zwei.g, p.zwei.b, n);
        // Positions count from 1, so position 3 equals table entry 2. The loop also tries 0 and n
        // + 1, which must give the end colours.
        for (int i = 0; i <= n + 1; ++i) {
            SCOPED_TRACE(i);
            c f{};
            farbzwischenwert(p.eins.r, p.eins.g, p.eins.b, p.zwei.r, p.zwei.g, p.zwei.b, i, n, f);
            if (i <= 1) {
                EXPECT_EQ(f, p.eins);
            } else if (i >= n) {
                EXPECT_EQ(f, p.zwei);
            } else {
                EXPECT_EQ(f, t[i - 1]);
            }
        }
    }
}

TEST(farben, tabelletauschen) {
    std::vector<c> t{{1, 2, 3}, {4, 5, 6}};
    // Entries are numbered from 1 here; the numbers 0 and 3 lie outside this table of two and
    // change nothing.
    farbtabelletauschen(t, 1, 2);
    EXPECT_EQ(t[0], (c{4, 5, 6}));
    farbtabelletauschen(t, 0, 3);
    EXPECT_EQ(t[0], (c{4, 5, 6}));
}

class eigenefarben : public ::testing::Test {
protected:
    void SetUp() override { farbzustandzuruecksetzen(); }
};

TEST_F(eigenefarben, schreibenundlesen) {
    // The red part sits in the lowest byte: 0xFF is 255, 0x9C is 156, and blue is 0.
    EXPECT_EQ(farbzustand.eigenefarben[0], 0x009CFFu);   // 255, 156, 0
    std::vector<std::string> zeilen{"davor"};
    farbzustand.eigenefarben[3] = 12345;
    eigenefarbenschreiben(zeilen);
    ASSERT_EQ(zeilen.size(), 18u);
    EXPECT_EQ(zeilen[1], "15");
    EXPECT_EQ(zeilen[5], "12345");
    EXPECT_EQ(zeilen[11], "16777215");
    zeilen.push_back("danach");

    farbzustandzuruecksetzen();
    std::size_t z = 1;
    ASSERT_TRUE(eigenefarbenlesen(zeilen, z));
    // The position ends on the line after the block, here "danach", so a caller can go on reading.
    EXPECT_EQ(z, 18u);
    EXPECT_EQ(farbzustand.eigenefarben[3], 12345u);
}

TEST_F(eigenefarben, kurzerblocklaesstrestundueberspringtzeilen) {
    // A highest index of 7 means only eight colours are read. The other eight lines are skipped
    // without being parsed, yet the position still moves by 1 + 16 lines.
    std::vector<std::string> zeilen{"7"};
    for (int i = 0; i < 16; ++i) {
        zeilen.push_back(i < 8 ? std::to_string(i) : "alt");
    }
    std::size_t z = 0;
    ASSERT_TRUE(eigenefarbenlesen(zeilen, z));
    EXPECT_EQ(z, 17u);
    EXPECT_EQ(farbzustand.eigenefarben[7], 7u);
    EXPECT_EQ(farbzustand.eigenefarben[8], 0xFFC0C0u);   // entry 8 as before
}

// A failed read has to leave both the position and every colour alone. This holds even when only
// the last of the 16 values is bad, so no colour may be stored before the whole block has been
// checked.
TEST_F(eigenefarben, beschaedigterblockaendertnichts) {
    const auto gut = [] {
        std::vector<std::string> z{"15"};
        for (int i = 0; i < 16; ++i) {
            z.push_back("1");
        }
        return z;
    };
    // Each case overwrites line zeile with text and then drops kuerzen lines from the end.
    // 16777216 is one more than the largest 24-bit colour.
    const struct {
        const char* name;
        std::size_t zeile;
        const char* text;
        std::size_t kuerzen;
    } faelle[] = {
        {"zu hoher index", 0, "16", 0}, {"kein index", 0, "x", 0},       {"wert kein text", 16, "blau", 0},
        {"wert negativ", 3, "-1", 0},   {"wert zu gross", 5, "16777216", 0}, {"letzte zeile fehlt", 0, "15", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto zeilen = gut();
        zeilen[f.zeile] = f.text;
        zeilen.resize(zeilen.size() - f.kuerzen);
        std::size_t z = 0;
        EXPECT_FALSE(eigenefarbenlesen(zeilen, z));
        EXPECT_EQ(z, 0u);
        EXPECT_EQ(farbzustand.eigenefarben, rfarbzustand{}.eigenefarben);
    }
}

class farbdialoge : public ::testing::Test {
protected:
    theadlessstandarddialoge dialoge;
    tdienste dienste;
    void SetUp() override {
        farbzustandzuruecksetzen();
        dienste.setze(&dialoge);
    }
};

TEST_F(farbdialoge, okuebernimmtabbruchlaesst) {
    std::uint8_t r = 1, g = 2, b = 3;
    // Only one answer is queued. The second call finds none, which counts as a cancel and must
    // keep the colour of the first.
    dialoge.farbantworten.push_back({true, {9, 8, 7}});
    EXPECT_TRUE(farbdialog(r, g, b, "Linie", false));
    EXPECT_EQ((c{r, g, b}), (c{9, 8, 7}));
    EXPECT_FALSE(farbdialog(r, g, b, "Linie", false));
    EXPECT_EQ((c{r, g, b}), (c{9, 8, 7}));
    EXPECT_EQ(dialoge.farbstart.at(0), (c{1, 2, 3}));
    EXPECT_TRUE(farbzustand.farbdialogtitel.empty());

    rstifttype_ext stift;
    stift.penwidth = 0.5f;
    dialoge.farbantworten.push_back({true, {4, 5, 6}});
    EXPECT_TRUE(stiftfarbdialog(stift, "Stift 3", true));
    EXPECT_EQ(stift.r, 4);
    // Only the colour is taken over; the pen width stays as set.
    EXPECT_EQ(stift.b, 6);
    EXPECT_EQ(stift.penwidth, 0.5f);
}

TEST_F(farbdialoge, titel) {
    std::uint8_t r = 0, g = 0, b = 0;
    EXPECT_FALSE(farbdialog(r, g, b, "Linie", false));
    EXPECT_FALSE(farbdialog(r, g, b, "Linie", true));
    EXPECT_FALSE(farbdialogname(r, g, b, "", false));
    EXPECT_FALSE(farbdialogname(r, g, b, "Text", false));
    // With no answers queued every call is cancelled, but its title is still recorded. The title
    // stays empty when the flag is true or when farbdialogname gets an empty name.
    EXPECT_EQ(dialoge.farbtitel, (std::vector<std::string>{"Farbe: Linie", "", "", "Farbe: Text"}));
}

}  // namespace

}  // namespace farben_test
