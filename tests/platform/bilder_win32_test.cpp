#include "platform/win32/bilder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/win32/gdiflaeche.h"
#include "tests/testdaten.h"

namespace bilder_win32_test {

// The system's codecs and the GDI picture blits, on the fixtures of
// tools/bildgen.py.

namespace {

std::vector<std::uint8_t> bytes(const std::string& name) {
    std::ifstream f(testdaten() + "/bilder/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::uint32_t musterfarbe(int x, int y) {
    return static_cast<std::uint32_t>((x * 50 + 5) | ((y * 100 + 10) << 8) | ((250 - x * 40) << 16));
}

// A 40 x 40 white memory bitmap to draw into.
class tbild {
public:
    tbild() : dc_(nullptr) {
        tfensterdc schirm(nullptr);
        bitmap_.reset(CreateCompatibleBitmap(schirm.hdc(), 40, 40));
        auswahl_ = SelectObject(dc_.hdc(), bitmap_.get());
        RECT r{0, 0, 40, 40};
        FillRect(dc_.hdc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~tbild() { SelectObject(dc_.hdc(), auswahl_); }
    HDC hdc() const { return dc_.hdc(); }
    COLORREF pixel(int x, int y) const { return GetPixel(dc_.hdc(), x, y); }

private:
    tspeicherdc dc_;
    tgdiobjekt<HBITMAP> bitmap_;
    HGDIOBJ auswahl_ = nullptr;
};

}  // namespace

TEST(bilder, wicliestdiefixturen) {
    twin32bilder b;
    struct rfall {
        const char* datei;
        tsystembildformat format;
    };
    for (const rfall f : {rfall{"muster.bmp", tsystembildformat::bmp}, {"muster.png", tsystembildformat::png},
                          {"muster.tif", tsystembildformat::tiff}, {"muster.gif", tsystembildformat::gif}}) {
        rraster r;
        ASSERT_EQ(b.dekodieren(f.format, bytes(f.datei), r), tdekodierung::gelesen) << f.datei;
        ASSERT_EQ(r.breite, 5);
        ASSERT_EQ(r.hoehe, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(r.pixel[static_cast<std::size_t>(y * 5 + x)] & 0xFFFFFF, musterfarbe(x, y)) << f.datei << x << y;
            }
        }
    }
    rraster g4;
    ASSERT_EQ(b.dekodieren(tsystembildformat::tiff, bytes("schachbrett_g4.tif"), g4), tdekodierung::gelesen);
    ASSERT_EQ(g4.breite, 16);
    EXPECT_EQ(g4.pixel[0] & 0xFFFFFF, 0u);
    EXPECT_EQ(g4.pixel[1] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(g4.pixel[16] & 0xFFFFFF, 0xFFFFFFu);
    // JPEG inside TIFF: the same two halves as the plain JPEG fixture.
    // Wine's TIFF codec has no JPEG compression: there the picture is
    // refused cleanly (the program then says it has no valid format).
    rraster jt, jpg;
    const tdekodierung d = b.dekodieren(tsystembildformat::tiff, bytes("zweifarbig_jpeg.tif"), jt);
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr) {
        EXPECT_EQ(d, tdekodierung::fehler);
        return;
    }
    ASSERT_EQ(d, tdekodierung::gelesen);
    ASSERT_EQ(b.dekodieren(tsystembildformat::jpeg, bytes("zweifarbig.jpg"), jpg), tdekodierung::gelesen);
    ASSERT_EQ(jt.breite, 16);
    ASSERT_EQ(jt.hoehe, 16);
    ASSERT_EQ(jt.pixel.size(), 256u);
    for (const std::size_t i : {std::size_t{16 * 8 + 1}, std::size_t{16 * 8 + 14}}) {
        for (int k = 0; k < 24; k += 8) {
            const int x = static_cast<int>((jt.pixel[i] >> k) & 255), y = static_cast<int>((jpg.pixel[i] >> k) & 255);
            EXPECT_LE(std::abs(x - y), 12) << i << " " << k;
        }
    }
    EXPECT_NE(jt.pixel[16 * 8 + 1] & 0xFFFFFF, jt.pixel[16 * 8 + 14] & 0xFFFFFF);
}

TEST(bilder, wicliestdiebmpvariantenwiedieanderenleser) {
    // The run-length and 32-bit BMPs of tools/bildgen.py, as the readers
    // apart from ours read them (and the fallback reader, see its tests).
    // Not the one whose escapes leave pixels out: Wine's codec fills those
    // with pixels of other places, the other readers with colour 0.
    auto ppm = [](const std::vector<std::uint8_t>& d) {
        std::size_t i = 2;
        int feld[3] = {};
        for (int& f : feld) {
            while (d.at(i) == ' ' || d.at(i) == '\n') {
                ++i;
            }
            while (d.at(i) >= '0' && d.at(i) <= '9') {
                f = f * 10 + (d[i++] - '0');
            }
        }
        std::vector<std::uint32_t> p;
        for (std::size_t q = i + 1; q + 2 < d.size(); q += 3) {
            p.push_back(d[q] | (d[q + 1] << 8) | (d[q + 2] << 16));
        }
        return p;
    };
    twin32bilder b;
    for (const char* name : {"muster_rle8", "muster_rle4", "bmp3_rle8", "muster32"}) {
        SCOPED_TRACE(name);
        rraster r;
        ASSERT_EQ(b.dekodieren(tsystembildformat::bmp, bytes(std::string(name) + ".bmp"), r), tdekodierung::gelesen);
        const std::vector<std::uint32_t> soll = ppm(bytes(std::string(name) + ".ppm"));
        ASSERT_EQ(r.pixel.size(), soll.size());
        int falsch = 0;
        for (std::size_t i = 0; i < soll.size(); ++i) {
            falsch += (r.pixel[i] & 0xFFFFFF) != soll[i];
        }
        EXPECT_EQ(falsch, 0);
    }
}

TEST(bilder, abgeschnitteneundgekipptedateienohneabsturz) {
    twin32bilder b;
    for (const char* datei : {"muster.bmp", "muster.png", "muster.tif", "muster.gif", "zweifarbig.jpg"}) {
        const std::vector<std::uint8_t> d = bytes(datei);
        for (std::size_t n = 0; n < d.size(); n += 3) {
            rraster r;
            (void)b.dekodieren(tsystembildformat::png, std::span(d).first(n), r);
        }
        for (std::size_t i = 0; i < d.size(); ++i) {
            std::vector<std::uint8_t> k = d;
            k[i] ^= 0x5A;
            rraster r;
            if (b.dekodieren(tsystembildformat::png, k, r) == tdekodierung::gelesen) {
                EXPECT_EQ(r.pixel.size(), static_cast<std::size_t>(r.breite) * static_cast<std::size_t>(r.hoehe));
            }
            EXPECT_EQ(b.metadatei(k), nullptr);
        }
    }
}

TEST(bilder, rasterundundkopiermitclip) {
    rraster r;
    r.breite = 2;
    r.hoehe = 2;
    r.pixel = {0x000000, 0xFFFFFF, 0x0000FF, 0xFFFFFF};   // black, white / red, white
    tbild bild;
    {
        tgdiflaeche f(bild.hdc());
        f.stift({0, 0, 255}, 1);
        f.linie(0, 5, 40, 5);                  // a blue line under the picture
        f.cliprechteck(0, 0, 10, 40);
        f.raster(r, 0, 0, 20, 20, true);       // 2 x 2 drawn 20 x 20, clipped at x 10
    }
    EXPECT_EQ(bild.pixel(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(bild.pixel(2, 15), RGB(255, 0, 0));
    EXPECT_EQ(bild.pixel(8, 5), RGB(0, 0, 0));            // left half black: black AND blue
    EXPECT_EQ(bild.pixel(12, 2), RGB(255, 255, 255));     // clipped away
    EXPECT_EQ(bild.pixel(15, 5), RGB(0, 0, 255));         // line stays outside the clip
    tbild kopie;
    {
        tgdiflaeche f(kopie.hdc());
        f.stift({0, 0, 255}, 1);
        f.linie(0, 5, 40, 5);
        f.raster(r, 0, 0, 20, 20, false);
    }
    EXPECT_EQ(kopie.pixel(15, 5), RGB(255, 255, 255));    // copied white covers the line
    EXPECT_EQ(kopie.pixel(25, 5), RGB(0, 0, 255));
}

TEST(bilder, rendererwirdnichtimaktuellenordnergesucht) {
    // A bare name only from the program's folder and System32: a library
    // of that name in the current folder is not loaded.
    wchar_t alt[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, alt);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + L"kruv_renderer";
    CreateDirectoryW(ordner.c_str(), nullptr);
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    ASSERT_TRUE(CopyFileW((std::wstring(system) + L"\\version.dll").c_str(),
                          (ordner + L"\\kruvtestrenderer.dll").c_str(), FALSE));
    SetCurrentDirectoryW(ordner.c_str());
    twin32bilder b;
    std::string fehler;
    EXPECT_EQ(b.bibliothekladen("kruvtestrenderer.dll", "GetFileVersionInfoW", fehler), nullptr);
    EXPECT_FALSE(fehler.empty());
    // A full path from the setting stands.
    char pfad[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, pfad);
    EXPECT_NE(b.bibliothekladen(std::string(pfad) + "\\kruvtestrenderer.dll", "GetFileVersionInfoW", fehler), nullptr);
    SetCurrentDirectoryW(alt);
}

}  // namespace bilder_win32_test
