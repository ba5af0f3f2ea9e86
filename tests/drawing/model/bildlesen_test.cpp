#include "drawing/model/bildlesen.h"

#include "base/dateien.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include "tests/testdaten.h"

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
    // And 136 bytes of PCX that state 6218 x 8192 pixels in runs.
    EXPECT_FALSE(bildlesen(bytes("riesig_kurz.pcx"), ".pcx"));
    EXPECT_FALSE(pcxlesen(bytes("riesig_kurz.pcx")));
    for (const char* m : {"muster.pcx", "muster8.pcx"}) {
        EXPECT_TRUE(pcxlesen(bytes(m))) << m;
    }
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
    // for the table and stopped on an assertion.
    const std::vector<std::uint8_t> d = bytes("huffmantabelle_fehlt.jpg");
    EXPECT_FALSE(jpegtabellengueltig(d));
    EXPECT_FALSE(bildlesen(d, ".jpg"));
    for (const char* datei : {"zweifarbig.jpg", "zweifarbig_progressiv.jpg"}) {
        EXPECT_TRUE(jpegtabellengueltig(bytes(datei))) << datei;
    }
}

TEST(bildlesen, jedeslesenwirdgezaehlt) {
    const std::uint64_t vorher = bilddekodierungen();
    ASSERT_TRUE(bilddateilesen(fixtur("muster.png")));
    EXPECT_EQ(bilddekodierungen(), vorher + 1);
}

}  // namespace bildlesen_test
