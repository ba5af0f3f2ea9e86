// The test sheet drawn through the GDI surface into a bitmap; pixels are
// checked at known places and the picture is written as a BMP file
// (kruv_testblatt_gdi.bmp in the temporary folder) to look at.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/abbildung.h"
#include "platform/win32/gdiflaeche.h"
#include "platform/win32/schriften.h"
#include "tests/graphics/blatt.h"
#include "tests/graphics/testblatt.h"

namespace plot_win32_test {

namespace {

constexpr int bildbreite = 1100;
constexpr int bildhoehe = 760;

// A white 32-bit top-down DIB in a memory DC.
class tdibbild {
public:
    tdibbild() : dc_(nullptr) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = bildbreite;
        bi.bmiHeader.biHeight = -bildhoehe;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(dc_.hdc(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
        bits_ = static_cast<std::uint32_t*>(bits);
        auswahl_ = SelectObject(dc_.hdc(), bitmap_.get());
        RECT r{0, 0, bildbreite, bildhoehe};
        FillRect(dc_.hdc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~tdibbild() { SelectObject(dc_.hdc(), auswahl_); }
    HDC hdc() const { return dc_.hdc(); }
    COLORREF pixel(int x, int y) const { return GetPixel(dc_.hdc(), x, y); }
    bool weiss(int x, int y) const { return pixel(x, y) == RGB(255, 255, 255); }
    int farbigim(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                n += weiss(x, y) ? 0 : 1;
            }
        }
        return n;
    }
    void bmpschreiben(const std::string& pfad) const {
        GdiFlush();
        BITMAPFILEHEADER kopf{};
        BITMAPINFOHEADER info{};
        info.biSize = sizeof(info);
        info.biWidth = bildbreite;
        info.biHeight = -bildhoehe;
        info.biPlanes = 1;
        info.biBitCount = 32;
        info.biCompression = BI_RGB;
        const DWORD bytes = bildbreite * bildhoehe * 4;
        kopf.bfType = 0x4D42;
        kopf.bfOffBits = sizeof(kopf) + sizeof(info);
        kopf.bfSize = kopf.bfOffBits + bytes;
        if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
            std::fwrite(&kopf, sizeof(kopf), 1, f);
            std::fwrite(&info, sizeof(info), 1, f);
            std::fwrite(bits_, 1, bytes, f);
            std::fclose(f);
        }
    }

private:
    tspeicherdc dc_;
    tgdiobjekt<HBITMAP> bitmap_;
    HGDIOBJ auswahl_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

// Pixel of a user point in the sheet's main window.
int pixx(double x) {
    return bildschirmpixelx(geraetrunden(static_cast<double>(geraetx(x))));
}
int pixy(double y) {
    return bildschirmpixely(geraetrunden(static_cast<double>(geraety(y))));
}

class plotwin32 : public tblatttest {
protected:
    twin32schriften gdischriften;
    void SetUp() override {
        tblatttest::SetUp();
        dienste.setze(&gdischriften);
    }
};

TEST_F(plotwin32, testblattimbitmap) {
    tdibbild bild;
    const HGDIOBJ altschrift = GetCurrentObject(bild.hdc(), OBJ_FONT);
    const HGDIOBJ altstift = GetCurrentObject(bild.hdc(), OBJ_PEN);
    {
        tgdiflaeche f(bild.hdc());
        auto& z = geraetezustand;
        z.aktuellerdc = &f;
        z.clientbereich = {0, 0, bildhoehe, bildbreite};
        abbildung.einheitenjepixel = 12;
        abbildung.einheitenjepixelzoom = 12;
        testblattzeichnen();
        pspace(0.05, 1.36, 0.05, 0.95);        // the main window again, to find the pixels
        map(0, 130, 0, 90);
        z.aktuellerdc = nullptr;
    }
    EXPECT_EQ(GetCurrentObject(bild.hdc(), OBJ_FONT), altschrift);
    EXPECT_EQ(GetCurrentObject(bild.hdc(), OBJ_PEN), altstift);
    bild.bmpschreiben((std::filesystem::temp_directory_path() / "kruv_testblatt_gdi.bmp").string());

    // Solid line, pen 1 (0, 0, 200).
    EXPECT_EQ(bild.pixel(pixx(30), pixy(85)), RGB(0, 0, 200));
    // Dashed row: a dash at 1 unit, a gap at 1.65 units (unit 5 sheet mm).
    const double einheit = 5 * 130.0 / (1.31 * 297);   // user x units per dash unit
    EXPECT_FALSE(bild.weiss(pixx(5 + 0.6 * einheit), pixy(80)));
    EXPECT_TRUE(bild.weiss(pixx(5 + 1.65 * einheit), pixy(80)));
    // Fills with their colours, the framed one with its outline.
    EXPECT_EQ(bild.pixel(pixx(77), pixy(77)), RGB(255, 200, 0));
    EXPECT_EQ(bild.pixel(pixx(97), pixy(77)), RGB(0, 160, 255));
    EXPECT_EQ(bild.pixel(pixx(117), pixy(77)), RGB(120, 220, 120));
    // The fan is cut by the triangle: its horizontal line shows inside only.
    EXPECT_FALSE(bild.weiss(pixx(90), pixy(40)));
    EXPECT_TRUE(bild.weiss(pixx(75), pixy(40)));
    EXPECT_TRUE(bild.weiss(pixx(127), pixy(40)));
    // Thick line of 5 strokes: several pixel rows.
    int reihen = 0;
    for (int dy = -6; dy <= 6; ++dy) {
        reihen += bild.weiss(pixx(30), pixy(50) + dy) ? 0 : 1;
    }
    EXPECT_GE(reihen, 3);
    // Texts: the vector text row of size 45 and the Windows-font row carry ink.
    EXPECT_GT(bild.farbigim(pixx(5), pixy(27) - 14, pixx(60), pixy(27) + 4), 100);
    EXPECT_GT(bild.farbigim(pixx(5), pixy(18) - 14, pixx(45), pixy(18) + 6), 50);
    // Axis labels left of the small diagram's picture space (texts are
    // clipped to the character space, not to the picture space).
    pspace(0.75, 1.05, 0.1, 0.3);
    map(0, 7, 0, 5);
    EXPECT_GT(bild.farbigim(pixx(-0.9), pixy(5), pixx(-0.1), pixy(0)), 20);
    // Nothing outside the sheet's frame.
    EXPECT_EQ(bild.farbigim(0, 0, bildbreite - 1, 5), 0);
}

}  // namespace

}  // namespace plot_win32_test
