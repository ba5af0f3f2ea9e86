#include "drawing/model/bildlesen.h"

#include "base/dateien.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include "tests/testdaten.h"

// Natively the tests hold a decoder of their own to compare the PSD reader
// with (the program's decoder reads no PSD).
#if __has_include(<stb/stb_image.h>)
#define KRUV_STB_PSD 1
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_ONLY_PSD
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wtype-limits"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
#endif

namespace bildlesen_test {

// The fixtures come from tools/bildgen.py (Pillow, and by hand where Pillow
// writes no such file): the same 5 x 3 pattern in each raster format.

namespace {

std::string fixtur(const std::string& name) { return testdaten() + "/bilder/" + name; }

std::vector<std::uint8_t> bytes(const std::string& name) {
    std::ifstream f(fixtur(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A pixel of rraster, its unused byte left out.
std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r | (g << 8) | (b << 16));
}
std::uint32_t farbe(std::uint32_t p) { return p & 0xFFFFFF; }

// The pattern of tools/bildgen.py.
std::uint32_t musterfarbe(int x, int y) { return rgb(x * 50 + 5, y * 100 + 10, 250 - x * 40); }
std::uint32_t graufarbe(int x, int y) { return rgb(x * 60 + y * 5, x * 60 + y * 5, x * 60 + y * 5); }

enum class tinhalt { muster, grau, zweifarbig, schachbrett };

void pruefe(const rraster& r, tinhalt art, const std::string& name) {
    SCOPED_TRACE(name);
    switch (art) {
    case tinhalt::muster:
    case tinhalt::grau:
        ASSERT_EQ(r.breite, 5);
        ASSERT_EQ(r.hoehe, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(farbe(r.pixel[static_cast<std::size_t>(y * 5 + x)]),
                          art == tinhalt::muster ? musterfarbe(x, y) : graufarbe(x, y))
                    << x << "," << y;
            }
        }
        break;
    case tinhalt::zweifarbig: {
        ASSERT_EQ(r.breite, 16);
        ASSERT_EQ(r.hoehe, 16);
        auto nah = [](std::uint32_t p, std::uint32_t soll) {
            for (int s = 0; s < 24; s += 8) {
                const int a = static_cast<int>((p >> s) & 255), b = static_cast<int>((soll >> s) & 255);
                if (std::abs(a - b) > 12) {
                    return false;
                }
            }
            return true;
        };
        EXPECT_TRUE(nah(r.pixel[16 * 8 + 1], rgb(255, 0, 0)));
        EXPECT_TRUE(nah(r.pixel[16 * 8 + 14], rgb(0, 0, 255)));
        break;
    }
    case tinhalt::schachbrett:
        ASSERT_EQ(r.breite, 16);
        ASSERT_EQ(r.hoehe, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) {
                EXPECT_EQ(farbe(r.pixel[static_cast<std::size_t>(y * 16 + x)]), (x + y) % 2 ? 0xFFFFFFu : 0u)
                    << x << "," << y;
            }
        }
        break;
    }
}

struct rfall {
    const char* datei;
    tbildformat format;
    tinhalt inhalt;
};

// Everything but TIFF (the system's codecs only, see the Win32 tests) and
// the metafiles.
const rfall faelle[] = {
    {"muster.bmp", tbildformat::bmp, tinhalt::muster},
    {"muster_oben.bmp", tbildformat::bmp, tinhalt::muster},  // rows from the top
    {"muster.png", tbildformat::png, tinhalt::muster},
    {"muster.gif", tbildformat::gif, tinhalt::muster},
    {"muster.tga", tbildformat::targa, tinhalt::muster},
    {"muster.psd", tbildformat::psd, tinhalt::muster},
    {"muster.pcx", tbildformat::pcx, tinhalt::muster},
    {"muster8.pcx", tbildformat::pcx, tinhalt::muster},
    {"muster.sgi", tbildformat::sgi, tinhalt::muster},
    {"muster_rle.rgb", tbildformat::sgi, tinhalt::muster},
    {"muster.ppm", tbildformat::pnm, tinhalt::muster},
    {"muster16.ppm", tbildformat::pnm, tinhalt::muster},
    {"muster_text.ppm", tbildformat::pnm, tinhalt::muster},
    {"muster.pgm", tbildformat::pnm, tinhalt::grau},
    {"muster_text.pgm", tbildformat::pnm, tinhalt::grau},
    {"schachbrett.pbm", tbildformat::pnm, tinhalt::schachbrett},
    {"schachbrett_text.pbm", tbildformat::pnm, tinhalt::schachbrett},
    {"zweifarbig.jpg", tbildformat::jpeg, tinhalt::zweifarbig},
    {"zweifarbig_progressiv.jpg", tbildformat::jpeg, tinhalt::zweifarbig},
    {"png_als.jpg", tbildformat::png, tinhalt::muster},  // the content decides
};

}  // namespace

TEST(bildlesen, jedesformatmitseinemmuster) {
    for (const rfall& f : faelle) {
        const std::vector<std::uint8_t> d = bytes(f.datei);
        ASSERT_FALSE(d.empty()) << f.datei;
        const tbildformat gefunden = bildformatnachinhalt(d);
        EXPECT_EQ(gefunden == tbildformat::unbekannt ? bildformatnachendung(dateiendung(f.datei)) : gefunden, f.format)
            << f.datei;
        const std::optional<rgeladenesbild> b = bilddateilesen(fixtur(f.datei));
        ASSERT_TRUE(b) << f.datei;
        EXPECT_FALSE(b->meta);
        pruefe(b->raster, f.inhalt, f.datei);
    }
}

TEST(bildlesen, abgeschnittenedateienscheiternsauber) {
    // Every cut of every fixture runs through without harm; the formats
    // whose readers need their whole data refuse the cuts into it (a PNG
    // cut in its end chunk is whole, a text form cut in its last number
    // reads a smaller one), and so does GIF, as the system's codecs do.
    for (const rfall& f : faelle) {
        const std::vector<std::uint8_t> d = bytes(f.datei);
        const bool text = std::string(f.datei).find("_text") != std::string::npos;
        for (std::size_t n = 0; n < d.size(); ++n) {
            const std::optional<rgeladenesbild> b = bildlesen(std::span(d).first(n), dateiendung(f.datei));
            if ((f.format == tbildformat::pnm && (!text || n + 4 < d.size())) || f.format == tbildformat::sgi ||
                (f.format == tbildformat::png && n + 12 <= d.size()) || f.format == tbildformat::bmp ||
                f.format == tbildformat::gif || f.format == tbildformat::psd ||
                (f.format == tbildformat::targa && n < 18 + 5 * 3 * 3) ||
                (f.format == tbildformat::pcx && (std::string(f.datei) != "muster8.pcx" || n + 769 < d.size()))) {
                EXPECT_FALSE(b) << f.datei << " cut at " << n;
            }
        }
    }
}

namespace {

// A binary PPM as pixels of rraster.
rraster ppm(const std::vector<std::uint8_t>& d) {
    std::size_t i = 2;
    std::array<int, 3> feld{};
    for (int& f : feld) {
        while (d.at(i) == ' ' || d.at(i) == '\n') {
            ++i;
        }
        while (d.at(i) >= '0' && d.at(i) <= '9') {
            f = f * 10 + (d[i++] - '0');
        }
    }
    ++i;
    rraster r;
    r.breite = feld[0];
    r.hoehe = feld[1];
    r.pixel.assign(static_cast<std::size_t>(feld[0] * feld[1]), 0);
    for (std::size_t p = 0; p < r.pixel.size(); ++p) {
        r.pixel[p] = rgb(d.at(i + 3 * p), d.at(i + 3 * p + 1), d.at(i + 3 * p + 2));
    }
    return r;
}

// The variants of tools/bildgen.py, each with what a reader apart from
// ours made of it (ImageMagick for run-length BMPs and the bitmap PSD,
// Pillow for the others).
struct rreferenz {
    const char* datei;
    const char* referenz;
    tbildformat format;
    std::size_t nachdemletztenpixel = 0;  // bytes after the last pixel's (a cut there loses nothing)
};
const rreferenz referenzen[] = {
    {"muster_rle8.bmp", "muster_rle8.ppm", tbildformat::bmp, 2},             // the end of the picture
    {"muster_rle4.bmp", "muster_rle4.ppm", tbildformat::bmp, 2},             // runs of two taking turns
    {"muster_rle8_sprung.bmp", "muster_rle8_sprung.ppm", tbildformat::bmp, 2},  // pixels left out: colour 0
    // As ImageMagick writes a palette picture: rows filled to 40 pixels,
    // ended by a run of three, the end of the line and of the picture.
    {"bmp3_rle8.bmp", "bmp3_rle8.ppm", tbildformat::bmp, 6},
    {"muster32.bmp", "muster32.ppm", tbildformat::bmp},                      // fourth byte not used
    {"muster_grau.psd", "muster_grau.ppm", tbildformat::psd},                // and a channel not shown
    {"muster_grau_rle.psd", "muster_grau_rle.ppm", tbildformat::psd},
    {"muster_grau16.psd", "muster_grau.ppm", tbildformat::psd},              // the high bytes
    {"muster_cmyk.psd", "muster_cmyk.ppm", tbildformat::psd},                // and a channel not shown
    {"muster_cmyk_rle.psd", "muster_cmyk_rle.ppm", tbildformat::psd},
    {"muster_index.psd", "muster_index.ppm", tbildformat::psd},
    {"schachbrett_bitmap.psd", "schachbrett_bitmap.ppm", tbildformat::psd},
};

}  // namespace

TEST(bildlesen, variantenwiedasunabhaengigeprogramm) {
    for (const rreferenz& f : referenzen) {
        SCOPED_TRACE(f.datei);
        const std::vector<std::uint8_t> d = bytes(f.datei);
        ASSERT_FALSE(d.empty());
        EXPECT_EQ(bildformatnachinhalt(d), f.format);
        const rraster soll = ppm(bytes(f.referenz));
        // Under its own name and under others: the content decides.
        for (const char* e : {".bmp", ".psd", ".jpg", ".xyz"}) {
            const std::optional<rgeladenesbild> b = bildlesen(d, e);
            if (!b || b->raster.breite != soll.breite || b->raster.hoehe != soll.hoehe) {
                ADD_FAILURE() << e << ": not read, or not of the reference's size";
                continue;
            }
            int falsch = 0;
            for (std::size_t p = 0; p < soll.pixel.size(); ++p) {
                falsch += farbe(b->raster.pixel[p]) != soll.pixel[p];
            }
            EXPECT_EQ(falsch, 0) << e;
        }
        EXPECT_FALSE(bildartnichtgelesen(d));
    }
}

TEST(bildlesen, abgeschnittenevariantenwerdenabgewiesen) {
    // Every cut into the pixels is refused, also into a channel not shown;
    // a run-length BMP may lose what follows its last pixel.
    for (const rreferenz& f : referenzen) {
        const std::vector<std::uint8_t> d = bytes(f.datei);
        const std::optional<rgeladenesbild> ganz = bildlesen(d, dateiendung(f.datei));
        if (!ganz) {
            ADD_FAILURE() << f.datei << " not read whole";
            continue;
        }
        for (std::size_t n = 0; n < d.size(); ++n) {
            const std::optional<rgeladenesbild> b = bildlesen(std::span(d).first(n), dateiendung(f.datei));
            if (n + f.nachdemletztenpixel < d.size()) {
                EXPECT_FALSE(b) << f.datei << " cut at " << n;
            } else {
                ASSERT_TRUE(b) << f.datei << " cut at " << n;
                EXPECT_TRUE(std::equal(b->raster.pixel.begin(), b->raster.pixel.end(), ganz->raster.pixel.begin()))
                    << f.datei << " cut at " << n;
            }
        }
    }
}

TEST(bildlesen, lauflaengenbmpsmitfehlern) {
    // The RLE8 fixture with its header changed, or its data replaced.
    const std::vector<std::uint8_t> gut = bytes("muster_rle8.bmp");
    const std::size_t daten = gut[10] | (gut[11] << 8);
    auto palette = [&](std::size_t i) { return rgb(gut[56 + 4 * i], gut[55 + 4 * i], gut[54 + 4 * i]); };
    struct rfall {
        const char* was;
        std::size_t stelle;
        std::vector<std::uint8_t> kopf;
        std::optional<std::vector<std::uint8_t>> neu;
        bool gelesen;
        bool untenfarbe7 = false;  // the bottom row colour 7, everything else colour 0
    };
    const rfall faelle[] = {
        {"RLE8 of 4 bits", 28, {4}, {}, false},
        {"RLE4 of 8 bits", 30, {2}, {}, false},
        {"stored from the top", 22, {0xE9, 0xFF, 0xFF, 0xFF}, {}, false},
        {"data past the end", 10, {0xFF, 0xFF, 0, 0}, {}, false},
        {"no data", 0, {}, std::vector<std::uint8_t>{}, false},
        {"a line, then the data end", 0, {}, std::vector<std::uint8_t>{37, 7, 0, 0}, false},
        {"a jump cut short", 0, {}, std::vector<std::uint8_t>{0, 2, 5}, false},
        {"indices past the end", 0, {}, std::vector<std::uint8_t>{0, 255, 1, 2}, false},
        {"the picture ended at once", 0, {}, std::vector<std::uint8_t>{0, 1}, true},
        {"a jump past the picture", 0, {}, std::vector<std::uint8_t>{0, 2, 255, 255, 0, 1}, true},
        {"a run past its line: the rest dropped", 0, {}, std::vector<std::uint8_t>{200, 7, 0, 1}, true, true},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<std::uint8_t> d = gut;
        std::copy(f.kopf.begin(), f.kopf.end(), d.begin() + static_cast<std::ptrdiff_t>(f.stelle));
        if (f.neu) {
            d.resize(daten);
            d.insert(d.end(), f.neu->begin(), f.neu->end());
        }
        const std::optional<rraster> r = bmprlelesen(d);
        ASSERT_EQ(r.has_value(), f.gelesen);
        EXPECT_EQ(bildlesen(d, ".bmp").has_value(), f.gelesen);
        if (r) {
            ASSERT_EQ(r->breite, 37);
            ASSERT_EQ(r->hoehe, 23);
            for (std::size_t p = 0; p < r->pixel.size(); ++p) {
                const bool unten = p >= 22 * 37;   // rows are stored from the bottom
                EXPECT_EQ(farbe(r->pixel[p]), palette(f.untenfarbe7 && unten ? 7 : 0)) << p;
            }
        }
    }
}

TEST(bildlesen, leereidatbloeckeinpng) {
    // Empty IDAT chunks are allowed anywhere among the data chunks; one
    // before the first held a null copy in the decoder.
    const std::vector<std::uint8_t> d = bytes("muster.png");
    auto idatan = [&](std::size_t ab) {
        for (std::size_t i = ab; i + 8 <= d.size(); ++i) {
            if (std::equal(d.begin() + static_cast<std::ptrdiff_t>(i), d.begin() + static_cast<std::ptrdiff_t>(i + 4),
                           "IDAT")) {
                return i - 4;
            }
        }
        return d.size();
    };
    const std::size_t erstes = idatan(8);
    ASSERT_LT(erstes, d.size());
    const std::uint8_t leer[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    std::vector<std::uint8_t> mit(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(erstes));
    mit.insert(mit.end(), leer, leer + 12);
    mit.insert(mit.end(), d.begin() + static_cast<std::ptrdiff_t>(erstes), d.end() - 12);
    mit.insert(mit.end(), leer, leer + 12);
    mit.insert(mit.end(), d.end() - 12, d.end());
    EXPECT_EQ(pngohneleeredaten(mit), std::optional(d));
    const std::optional<rgeladenesbild> b = bildlesen(mit, ".png");
    ASSERT_TRUE(b);
    pruefe(b->raster, tinhalt::muster, "muster.png mit leeren IDAT");
    // No PNG at all: handed on unchanged.
    const std::vector<std::uint8_t> roh{'a', 'b', 'c'};
    EXPECT_EQ(pngohneleeredaten(roh), std::optional(roh));
}

TEST(bildlesen, pngblockmitfehlendenbyteswirdabgewiesen) {
    // Found by fuzzing: a last IDAT that claims 2^30 bytes (the decoder
    // asked for 2 GiB before it saw them missing), and an empty IDAT cut
    // inside its CRC (the decoder copied from a null buffer). Every chunk
    // cut short in a whole file is refused the same way, whatever its
    // type; a cut in the end chunk leaves the picture whole.
    for (const char* datei : {"idat_zu_lang.png", "leeres_idat_ohne_crc.png"}) {
        EXPECT_FALSE(pngohneleeredaten(bytes(datei))) << datei;
        EXPECT_FALSE(bilddateilesen(fixtur(datei))) << datei;
    }
    const std::vector<std::uint8_t> d = bytes("muster.png");
    for (std::size_t n = 8; n + 12 <= d.size(); ++n) {
        const std::span<const std::uint8_t> teil = std::span(d).first(n);
        std::size_t i = 8;
        while (i + 12 <= n && i + 12 + (std::size_t{d[i + 2]} << 8 | d[i + 3]) <= n) {
            i += 12 + (std::size_t{d[i + 2]} << 8 | d[i + 3]);
        }
        EXPECT_EQ(pngohneleeredaten(teil).has_value(), n - i < 8) << "cut at " << n;
    }
}

TEST(bildlesen, kurzedateienmitvielenpixelnwerdenabgewiesen) {
    // Found by fuzzing: 21 bytes that state 4096 x 12543 pixels in runs,
    // which the decoder read as zeros for many seconds. The same header
    // under another name goes the same way.
    const std::vector<std::uint8_t> d = bytes("riesig_kurz.tga");
    EXPECT_TRUE(targazukurz(d));
    for (const char* e : {".tga", ".jpg", ".png"}) {
        EXPECT_FALSE(bildlesen(d, e)) << e;
    }
    EXPECT_FALSE(targazukurz(bytes("muster.tga")));
    // And 34 bytes that state 1813 x 10851 pixels of four raw channels.
    const std::vector<std::uint8_t> p = bytes("riesig_kurz.psd");
    EXPECT_TRUE(psdzukurz(p));
    EXPECT_FALSE(bildlesen(p, ".psd"));
    EXPECT_FALSE(psdzukurz(bytes("muster.psd")));
    // And 29 bytes of grey PSD that state 524288 x 469762048 pixels and end
    // before their colour data (read before the size was checked); in a
    // buffer of their size, as the fuzzer had them.
    const std::vector<std::uint8_t> gelesen = bytes("psd_riesig_kopf_kurz.psd");
    const std::vector<std::uint8_t> genau(gelesen.begin(), gelesen.end());
    ASSERT_EQ(genau.size(), 29u);
    EXPECT_FALSE(psdlesen(genau));
    EXPECT_FALSE(bildlesen(genau, ".psd"));
    // And 136 bytes of PCX that state 6218 x 8192 pixels in runs.
    EXPECT_FALSE(bildlesen(bytes("riesig_kurz.pcx"), ".pcx"));
    EXPECT_FALSE(pcxlesen(bytes("riesig_kurz.pcx")));
    for (const char* m : {"muster.pcx", "muster8.pcx"}) {
        EXPECT_TRUE(pcxlesen(bytes(m))) << m;
    }
    // And 55 bytes of BMP that state 15365 x 3851 pixels under an unknown
    // compression, which the decoder reads as rows.
    EXPECT_FALSE(bildlesen(bytes("riesig_kurz_fremdkompression.bmp"), ".bmp"));
    // And 15 bytes of plain PPM that state 5510 x 5255 pixels; the shortest
    // plain files that hold their pixels still read.
    auto text = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    EXPECT_FALSE(pnmlesen(text("P3\n5510 5255 11")));
    EXPECT_FALSE(pnmlesen(text("P1 3 1\n01")));
    for (const char* s : {"P1 3 1\n010", "P3 1 1 9\n1 2 3", "P2 2 1 255\n1 255"}) {
        EXPECT_TRUE(pnmlesen(text(s))) << s;
    }
}

TEST(bildlesen, fehlendeleereundfremdedateien) {
    EXPECT_FALSE(bilddateilesen(fixtur("gibtesnicht.png")));
    const std::vector<std::uint8_t> leer;
    EXPECT_FALSE(bildlesen(leer, ".png"));
    // Offered entries without a reader, and a PDF (rendered elsewhere).
    const std::vector<std::uint8_t> text{'a', 'b', 'c', 'd'};
    for (const char* e : {".psp", ".eps", ".cut", ".cel", ".pic", ".rla", ".rpf", ".pcd", ".pdf", ".xyz"}) {
        EXPECT_FALSE(bildlesen(text, e)) << e;
    }
    EXPECT_EQ(bildformatnachendung(".EPS"), tbildformat::keinleser);
    EXPECT_EQ(bildformatnachendung(".Tif"), tbildformat::tiff);
    EXPECT_EQ(bildformatnachendung(".rgba"), tbildformat::sgi);
    // Natively no codec reads TIFF: refused, no crash.
    EXPECT_FALSE(bildlesen(bytes("muster.tif"), ".tif"));
}

TEST(bildlesen, groessenueberdergrenzewerdenvordemanlegenabgewiesen) {
    auto text = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    // 0 x 0, one side too long, too many pixels in all (2^28), and at the
    // cap a header without its data.
    EXPECT_FALSE(pnmlesen(text("P6 0 0 255\n")));
    EXPECT_FALSE(pnmlesen(text("P6 16385 1 255\n")));
    EXPECT_FALSE(pnmlesen(text("P6 16384 16384 255\n")));
    EXPECT_FALSE(pnmlesen(text("P5 16384 4096 255\n")));
    EXPECT_FALSE(pnmlesen(text("P2 2 1 255\n1 256\n")));                // above the maximum
    EXPECT_TRUE(pnmlesen(text("P2 2 1 255\n1 255\n")));
    std::vector<std::uint8_t> pcx = bytes("muster.pcx");
    pcx[8] = 0x20;                                                        // xmax 20000: 20001 x 3
    pcx[9] = 0x4E;
    EXPECT_FALSE(pcxlesen(pcx));
    std::vector<std::uint8_t> sgi = bytes("muster.sgi");
    sgi[6] = sgi[8] = 0x40;                                               // 16384 x 16384
    sgi[7] = sgi[9] = 0;
    EXPECT_FALSE(sgilesen(sgi));
    std::vector<std::uint8_t> rle = bytes("muster_rle.rgb");
    rle[8] = 0x40;                                                        // 16384 rows: tables past the end
    rle[9] = 0;
    EXPECT_FALSE(sgilesen(rle));
}

TEST(bildlesen, jpegmitzuvielencodeseinertabellewirdabgewiesen) {
    const std::vector<std::uint8_t> gut = bytes("zweifarbig.jpg");
    EXPECT_TRUE(jpegtabellengueltig(gut));
    // A table of 16 x 20 = 320 codes right after SOI: the decoder's table
    // holds 256.
    std::vector<std::uint8_t> schlecht(gut.begin(), gut.begin() + 2);
    const std::size_t laenge = 2 + 17 + 320;
    schlecht.insert(schlecht.end(), {0xFF, 0xC4, static_cast<std::uint8_t>(laenge >> 8),
                                     static_cast<std::uint8_t>(laenge & 255), 0x00});
    schlecht.insert(schlecht.end(), 16, 20);
    schlecht.insert(schlecht.end(), 320, 0);
    schlecht.insert(schlecht.end(), gut.begin() + 2, gut.end());
    EXPECT_FALSE(jpegtabellengueltig(schlecht));
    EXPECT_FALSE(bildlesen(schlecht, ".jpg"));
    // The decoder also takes the start marker after fill bytes.
    std::vector<std::uint8_t> gefuellt(20, 0xFF);
    gefuellt.insert(gefuellt.end(), schlecht.begin() + 1, schlecht.end());
    EXPECT_FALSE(jpegtabellengueltig(gefuellt));
    // Not recognised by its content, such a stream goes by its name, and
    // the decoder behind those names tries JPEG first.
    for (const char* e : {".jpg", ".tga", ".psd", ".bmp", ".png", ".gif"}) {
        EXPECT_FALSE(bildlesen(gefuellt, e)) << e;
    }
}

TEST(bildlesen, jpegscanmitnichtdefiniertertabellewirdabgewiesen) {
    // Found by fuzzing: a scan whose AC table the stream never defines
    // (its DHT names the DC table twice); the decoder read its own memory
    // for the table and stopped on an assertion. The AC table is the
    // standard one now, but the second DC table holds sizes past 15.
    const std::vector<std::uint8_t> d = bytes("huffmantabelle_fehlt.jpg");
    EXPECT_FALSE(jpegtabellengueltig(d));
    EXPECT_FALSE(bildlesen(d, ".jpg"));
    for (const char* datei : {"zweifarbig.jpg", "zweifarbig_progressiv.jpg"}) {
        EXPECT_TRUE(jpegtabellengueltig(bytes(datei))) << datei;
    }
}

TEST(bildlesen, artennichtgelesen) {
    // Valid files of kinds not read are told apart from broken ones by
    // their headers alone.
    auto mit = [](std::vector<std::uint8_t> d, std::size_t stelle, std::vector<std::uint8_t> neu) {
        std::copy(neu.begin(), neu.end(), d.begin() + static_cast<std::ptrdiff_t>(stelle));
        return d;
    };
    const std::vector<std::uint8_t> jpeg = bytes("farbe420_37x23.jpg");
    std::size_t rahmen = 2;                    // the frame header's marker
    while (jpeg.at(rahmen + 1) != 0xC0) {
        rahmen += 2 + static_cast<std::size_t>((jpeg[rahmen + 2] << 8) | jpeg[rahmen + 3]);
    }
    const std::vector<std::uint8_t> psd = bytes("muster.psd"), bmp = bytes("muster.bmp");
    struct rfall {
        const char* was;
        std::vector<std::uint8_t> d;
        bool nichtgelesen;
    };
    const rfall faelle[] = {
        {"arithmetic coding (jpegtran)", bytes("arithmetisch_37x23.jpg"), true},
        {"12-bit samples", mit(jpeg, rahmen + 4, {12}), true},
        {"lossless", mit(jpeg, rahmen + 1, {0xC3}), true},
        {"hierarchical", mit(jpeg, rahmen + 1, {0xC5}), true},
        {"progressive arithmetic", mit(jpeg, rahmen + 1, {0xCA}), true},
        {"baseline", jpeg, false},
        {"progressive", bytes("progressiv420_37x23.jpg"), false},
        {"JPEG cut before its frame", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 30), false},
        {"large-document PSD", mit(psd, 5, {2}), true},
        {"Lab PSD", mit(psd, 25, {9}), true},
        {"32-bit PSD", mit(psd, 23, {32}), true},
        {"RGB PSD", psd, false},
        {"PSD of version 3", mit(psd, 5, {3}), false},
        {"BMP holding a JPEG", mit(bmp, 30, {4}), true},
        {"BMP holding a PNG", mit(bmp, 30, {5}), true},
        {"BMP", bmp, false},
        {"PNG", bytes("muster.png"), false},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(bildartnichtgelesen(f.d), f.nichtgelesen);
        if (f.nichtgelesen) {
            EXPECT_FALSE(bildlesen(f.d, ".jpg"));
        }
    }
    EXPECT_TRUE(bilddateiartnichtgelesen(fixtur("arithmetisch_37x23.jpg")));
    EXPECT_FALSE(bilddateiartnichtgelesen(fixtur("farbe420_37x23.jpg")));
    EXPECT_FALSE(bilddateiartnichtgelesen(fixtur("gibtesnicht.jpg")));
}

TEST(bildlesen, jedeslesenwirdgezaehlt) {
    const std::uint64_t vorher = bilddekodierungen();
    ASSERT_TRUE(bilddateilesen(fixtur("muster.png")));
    EXPECT_EQ(bilddekodierungen(), vorher + 1);
}

namespace {

// A PSD built here: RGB planes of 8 or 16 bits (the low byte of 16 from
// niedrig), raw or PackBits rows (each row opens with a no-op packet, runs
// of three or more packed, the rest literal).
std::vector<std::uint8_t> psd(int breite, int hoehe, int kanaele, int tiefe, bool rle,
                              const std::vector<std::uint8_t>& ebenen, std::uint8_t niedrig = 0x5A) {
    std::vector<std::uint8_t> d{'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0};
    auto be = [&](std::uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i) {
            d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    be(static_cast<std::uint32_t>(kanaele), 2);
    be(static_cast<std::uint32_t>(hoehe), 4);
    be(static_cast<std::uint32_t>(breite), 4);
    be(static_cast<std::uint32_t>(tiefe), 2);
    be(3, 2);
    be(2, 4);  // colour data, two bytes skipped
    be(0xABCD, 2);
    be(0, 4);
    be(0, 4);
    be(rle ? 1 : 0, 2);
    std::vector<std::vector<std::uint8_t>> zeilen;
    for (int k = 0; k < kanaele; ++k) {
        for (int y = 0; y < hoehe; ++y) {
            std::vector<std::uint8_t> z;
            for (int x = 0; x < breite; ++x) {
                z.push_back(ebenen[static_cast<std::size_t>((k * hoehe + y) * breite + x)]);
                if (tiefe == 16) {
                    z.push_back(niedrig);
                }
            }
            zeilen.push_back(z);
        }
    }
    if (!rle) {
        for (const auto& z : zeilen) {
            d.insert(d.end(), z.begin(), z.end());
        }
        return d;
    }
    std::vector<std::vector<std::uint8_t>> gepackt;
    for (const auto& z : zeilen) {
        std::vector<std::uint8_t> g{128};
        std::size_t i = 0;
        while (i < z.size()) {
            std::size_t lauf = 1;
            while (i + lauf < z.size() && z[i + lauf] == z[i] && lauf < 128) {
                ++lauf;
            }
            if (lauf >= 3) {
                g.push_back(static_cast<std::uint8_t>(257 - lauf));
                g.push_back(z[i]);
                i += lauf;
                continue;
            }
            std::size_t n = 0;
            while (i + n < z.size() && n < 128 &&
                   !(i + n + 2 < z.size() && z[i + n] == z[i + n + 1] && z[i + n] == z[i + n + 2])) {
                ++n;
            }
            g.push_back(static_cast<std::uint8_t>(n - 1));
            g.insert(g.end(), z.begin() + static_cast<std::ptrdiff_t>(i),
                     z.begin() + static_cast<std::ptrdiff_t>(i + n));
            i += n;
        }
        be(static_cast<std::uint32_t>(g.size()), 2);
        gepackt.push_back(g);
    }
    for (const auto& g : gepackt) {
        d.insert(d.end(), g.begin(), g.end());
    }
    return d;
}

// A pixel with its alpha laid over white.
std::uint32_t aufweiss(const std::array<int, 4>& c) {
    const int a = c[3];
    auto weiss = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
    return a == 255 ? rgb(c[0], c[1], c[2]) : rgb(weiss(c[0]), weiss(c[1]), weiss(c[2]));
}

// The pixel a PSD pixel becomes: missing colours 0, missing alpha 255;
// with four channels or more the colours taken back from white (as the
// decoder of stb_image does, but kept within 0..255), then laid over white.
std::uint32_t psdpixel(std::array<int, 4> c, int kanaele) {
    for (int k = kanaele; k < 4; ++k) {
        c[static_cast<std::size_t>(k)] = k == 3 ? 255 : 0;
    }
    const int a = c[3];
    if (kanaele >= 4 && a != 0 && a != 255) {
        const float ra = 1.0f / (static_cast<float>(a) / 255.0f);
        for (int k = 0; k < 3; ++k) {
            const float v = static_cast<float>(c[static_cast<std::size_t>(k)]) * ra + 255.0f * (1 - ra);
            c[static_cast<std::size_t>(k)] = v <= 0.0f ? 0 : v >= 255.0f ? 255 : static_cast<int>(v);
        }
    }
    return aufweiss(c);
}

struct rpsdfall {
    int kanaele;
    int tiefe;
    bool rle;
};

}  // namespace

TEST(bildlesen, psdinallenformen) {
    // 7 x 3 pixels; a run of four in each plane; alpha 0, 255 and between,
    // the colours never below what their alpha leaves of white.
    const rpsdfall faelle[] = {{1, 8, false},  {3, 8, false}, {3, 8, true},   {4, 8, false},
                               {4, 8, true},   {6, 8, true},  {2, 16, false}, {3, 16, false},
                               {4, 16, false}, {4, 16, true}, {1, 16, true},  {5, 16, true}};
    const int b = 7, h = 3;
    for (const rpsdfall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.kanaele) + " channels, " + std::to_string(f.tiefe) + " bits" +
                     (f.rle ? ", PackBits" : ", raw"));
        std::vector<std::uint8_t> ebenen;
        for (int k = 0; k < f.kanaele; ++k) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < b; ++x) {
                    const int i = y * b + x;
                    const int a = i % 5 == 0 ? 255 : i % 5 == 1 ? 0 : 60 + 37 * i % 190;
                    const int v = x < 4 && y == 1 ? 250 : 255 - a * ((k * 31 + i * 17) % 100) / 100;
                    ebenen.push_back(static_cast<std::uint8_t>(k == 3 ? a : k > 3 ? 13 * i : v));
                }
            }
        }
        const std::vector<std::uint8_t> d = psd(b, h, f.kanaele, f.tiefe, f.rle, ebenen);
        for (const char* e : {".psd", ".tga", ".jpg"}) {
            const std::optional<rgeladenesbild> r = bildlesen(d, e);
            ASSERT_TRUE(r) << e;
            ASSERT_EQ(r->raster.breite, b);
            ASSERT_EQ(r->raster.hoehe, h);
            for (int i = 0; i < b * h; ++i) {
                std::array<int, 4> c{};
                for (int k = 0; k < std::min(f.kanaele, 4); ++k) {
                    c[static_cast<std::size_t>(k)] = ebenen[static_cast<std::size_t>(k * b * h + i)];
                }
                EXPECT_EQ(farbe(r->raster.pixel[static_cast<std::size_t>(i)]), psdpixel(c, f.kanaele))
                    << e << " pixel " << i;
            }
        }
#ifdef KRUV_STB_PSD
        // The same bytes as stb_image, but for 16 bits in PackBits, which it
        // reads as 8.
        if (f.tiefe == 16 && f.rle) {
            continue;
        }
        int sb = 0, sh = 0, sk = 0;
        stbi_uc* s = stbi_load_from_memory(d.data(), static_cast<int>(d.size()), &sb, &sh, &sk, 4);
        ASSERT_NE(s, nullptr);
        const std::optional<rraster> r = psdlesen(d);
        ASSERT_TRUE(r);
        for (std::size_t i = 0; i < static_cast<std::size_t>(b * h); ++i) {
            const std::array<int, 4> c{s[4 * i], s[4 * i + 1], s[4 * i + 2], s[4 * i + 3]};
            EXPECT_EQ(farbe(r->pixel[i]), aufweiss(c)) << "pixel " << i;
        }
        stbi_image_free(s);
#endif
    }
}

TEST(bildlesen, psdmitfarbenueberihremalphawirdbegrenzt) {
    // Found by fuzzing: 11 x 3 pixels of four raw planes whose colours lie
    // above their alpha; taken back from white they leave 0..255, and the
    // decoder of stb_image cast such floats to bytes.
    const std::vector<std::uint8_t> d = bytes("psd_matte_ausserhalb.psd");
    const std::optional<rraster> r = psdlesen(d);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->breite, 11);
    ASSERT_EQ(r->hoehe, 3);
    const std::size_t anfang = 26 + 3 * 4 + 2;  // no colour data, resources or layers
    int ausserhalb = 0;
    for (std::size_t i = 0; i < 33; ++i) {
        const std::array<int, 4> c{d[anfang + i], d[anfang + 33 + i], d[anfang + 66 + i], d[anfang + 99 + i]};
        if (c[3] != 0 && c[3] != 255) {
            for (int k = 0; k < 3; ++k) {
                const float ra = 255.0f / static_cast<float>(c[3]);
                const float v = static_cast<float>(c[static_cast<std::size_t>(k)]) * ra + 255.0f * (1 - ra);
                ausserhalb += v < 0.0f || v >= 256.0f;
            }
        }
        EXPECT_EQ(farbe(r->pixel[i]), psdpixel(c, 4)) << "pixel " << i;
    }
    EXPECT_GT(ausserhalb, 0);
    const std::optional<rgeladenesbild> b = bilddateilesen(fixtur("psd_matte_ausserhalb.psd"));
    ASSERT_TRUE(b);
    EXPECT_EQ(std::vector<std::uint32_t>(b->raster.pixel.begin(), b->raster.pixel.end()),
              std::vector<std::uint32_t>(r->pixel.begin(), r->pixel.end()));
}

TEST(bildlesen, psdohnelesbareformwirdabgewiesen) {
    const std::vector<std::uint8_t> ebenen(3 * 4 * 2, 200);
    const std::vector<std::uint8_t> roh = psd(4, 2, 3, 8, false, ebenen);
    const std::vector<std::uint8_t> rle = psd(4, 2, 3, 8, true, ebenen);
    ASSERT_TRUE(psdlesen(roh));
    ASSERT_TRUE(psdlesen(rle));
    struct raenderung {
        const char* was;
        std::size_t stelle;
        std::uint8_t wert;
        bool gepackt;
    };
    const std::size_t daten = 26 + 6 + 4 + 4 + 2;  // the first byte after the compression
    const raenderung faelle[] = {
        {"version 2", 5, 2, false},
        {"no channel", 13, 0, false},
        {"17 channels", 13, 17, false},
        {"depth 1", 23, 1, false},
        {"depth 32", 23, 32, false},
        {"CMYK of three channels", 25, 4, false},
        {"bitmap of 8 bits", 25, 0, false},
        {"indexed without its colours", 25, 2, false},
        {"multichannel", 25, 7, false},
        {"duotone", 25, 8, false},
        {"Lab", 25, 9, false},
        {"compression 2", daten - 1, 2, false},
        {"a literal past its plane", daten + 12 + 1, 8, true},  // nine bytes for eight
        {"a run past its plane", daten + 12 + 1, 257 - 9, true},
    };
    for (const raenderung& f : faelle) {
        std::vector<std::uint8_t> d = f.gepackt ? rle : roh;
        ASSERT_LT(f.stelle, d.size()) << f.was;
        d[f.stelle] = f.wert;
        EXPECT_FALSE(psdlesen(d)) << f.was;
        EXPECT_FALSE(bildlesen(d, ".psd")) << f.was;
    }
    for (std::size_t n = 0; n < rle.size(); ++n) {
        EXPECT_FALSE(psdlesen(std::span(rle).first(n))) << "cut at " << n;
    }
}

}  // namespace bildlesen_test
