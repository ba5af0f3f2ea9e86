#include "drawing/model/jpeglesen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "drawing/model/bildlesen.h"
#include "tests/testdaten.h"

namespace jpeglesen_test {

// The fixtures come from tools/jpegmuster.py: one 37 x 23 pattern (and a
// narrow crop of it) encoded
// by cjpeg (CMYK by Pillow), some with segments cut out, the references
// decoded by djpeg with the integer transform.

namespace {

using tbytes = std::vector<std::uint8_t>;

tbytes bytes(const std::string& name) {
    std::ifstream f(testdaten() + "/bilder/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A binary PGM or PPM as pixels of rraster.
rraster pnm(const tbytes& d) {
    std::size_t i = 2;
    std::array<int, 3> feld{};
    for (int& f : feld) {
        while (std::isspace(d.at(i))) {
            ++i;
        }
        while (std::isdigit(d.at(i))) {
            f = f * 10 + (d[i++] - '0');
        }
    }
    ++i;
    rraster r;
    r.breite = feld[0];
    r.hoehe = feld[1];
    r.pixel.assign(static_cast<std::size_t>(feld[0] * feld[1]), 0);
    const bool grau = d[1] == '5';
    for (std::size_t p = 0; p < r.pixel.size(); ++p) {
        const std::size_t q = i + (grau ? p : 3 * p);
        const std::uint32_t rot = d.at(q), gruen = d.at(grau ? q : q + 1), blau = d.at(grau ? q : q + 2);
        r.pixel[p] = rot | (gruen << 8) | (blau << 16);
    }
    return r;
}

// The largest difference of a channel between two rasters of one size.
int abstand(const rraster& a, const rraster& b) {
    int m = 0;
    for (std::size_t p = 0; p < a.pixel.size(); ++p) {
        for (int s = 0; s < 24; s += 8) {
            m = std::max(
                m, std::abs(static_cast<int>((a.pixel[p] >> s) & 255) - static_cast<int>((b.pixel[p] >> s) & 255)));
        }
    }
    return m;
}

struct rmuster {
    const char* name;
    const char* referenz;
};

const rmuster muster[] = {
    {"grau_37x23.jpg", "grau_37x23.pgm"},  // baseline, one component
    {"farbe444_37x23.jpg", "farbe444_37x23.ppm"},
    {"farbe422_37x23.jpg", "farbe422_37x23.ppm"},
    {"farbe440_37x23.jpg", "farbe440_37x23.ppm"},  // halved height only
    {"farbe420_37x23.jpg", "farbe420_37x23.ppm"},
    {"neustart420_37x23.jpg", "neustart420_37x23.ppm"},  // restart every two MCUs
    {"progressiv420_37x23.jpg", "progressiv420_37x23.ppm"},
    {"progressivgrau_37x23.jpg", "progressivgrau_37x23.pgm"},  // with restarts
    {"cmyk_37x23.jpg", "cmyk_37x23.ppm"},                      // Adobe CMYK, stored inverted
    {"ohnedht420_37x23.jpg", "ohnedht420_37x23.ppm"},          // no Huffman tables: the standard ones
    {"cmykohneadobe_37x23.jpg", "cmykohneadobe_37x23.ppm"},    // four components, no Adobe marker: CMYK
    {"schmal420_11x9.jpg", "schmal420_11x9.ppm"},              // chroma rows narrower than one vector
    {"schmal422_11x9.jpg", "schmal422_11x9.ppm"},
};

}  // namespace

TEST(jpeglesen, jedespixelwiedasunabhaengigeprogramm) {
    for (const rmuster& m : muster) {
        SCOPED_TRACE(m.name);
        const tbytes d = bytes(m.name);
        ASSERT_FALSE(d.empty());
        const std::optional<rraster> r = jpeglesen(d);
        ASSERT_TRUE(r);
        const rraster soll = pnm(bytes(m.referenz));
        ASSERT_EQ(r->breite, soll.breite);
        ASSERT_EQ(r->hoehe, soll.hoehe);
        EXPECT_EQ(abstand(*r, soll), 0);
        // Through the picture front, under its own name and under others.
        for (const char* e : {".jpg", ".tga", ".png", ".bmp", ".xyz"}) {
            const std::optional<rgeladenesbild> b = bildlesen(d, e);
            ASSERT_TRUE(b) << e;
            ASSERT_EQ(b->raster.pixel.size(), soll.pixel.size());
            EXPECT_EQ(abstand(b->raster, soll), 0) << e;
        }
    }
}

TEST(jpeglesen, fuellbytesvordenmarkern) {
    // Any number of 0xFF may stand before a marker, also before the start.
    const tbytes d = bytes("farbe420_37x23.jpg");
    tbytes f(5, 0xFF);
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (d[i] == 0xFF && i + 1 < d.size() && d[i + 1] != 0 && (d[i + 1] < 0xD0 || d[i + 1] > 0xD7) &&
            d[i + 1] != 0xFF) {
            f.insert(f.end(), 3, 0xFF);
        }
        f.push_back(d[i]);
    }
    const std::optional<rraster> a = jpeglesen(d), b = jpeglesen(f);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(abstand(*a, *b), 0);
    EXPECT_TRUE(jpegbeginn(f));
    EXPECT_FALSE(jpegbeginn(tbytes{0xFF, 0xFF, 0xD9}));
}

TEST(jpeglesen, abgeschnittenedateien) {
    // A cut anywhere before the end marker is refused, also between the
    // scans of a progressive picture; a missing end marker leaves the
    // picture whole.
    for (const rmuster& m : muster) {
        SCOPED_TRACE(m.name);
        const tbytes d = bytes(m.name);
        const std::optional<rraster> ganz = jpeglesen(d);
        ASSERT_TRUE(ganz);
        for (std::size_t n = 0; n < d.size(); ++n) {
            const std::optional<rraster> r = jpeglesen(std::span(d).first(n));
            if (n + 2 >= d.size()) {
                ASSERT_TRUE(r) << "cut at " << n;
                EXPECT_EQ(abstand(*r, *ganz), 0) << "cut at " << n;
            } else {
                EXPECT_FALSE(r) << "cut at " << n;
            }
        }
    }
}

TEST(jpeglesen, progressivnacheinemganzenscan) {
    // Cut after a whole scan, a progressive picture lacks the bits of the
    // scans after it (its levels were off by up to 120): refused, also
    // through the picture front. Ended there by the end marker, the stream
    // is whole as it stands and read.
    for (const char* name : {"progressiv420_37x23.jpg", "progressivgrau_37x23.jpg"}) {
        SCOPED_TRACE(name);
        const tbytes d = bytes(name);
        std::vector<std::size_t> scans;
        for (std::size_t i = 0; i + 1 < d.size(); ++i) {
            if (d[i] == 0xFF && d[i + 1] == 0xDA) {
                scans.push_back(i);
            }
        }
        ASSERT_GT(scans.size(), 2u);
        for (std::size_t i = 1; i < scans.size(); ++i) {
            SCOPED_TRACE("before scan " + std::to_string(i));
            const tbytes teil(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(scans[i]));
            EXPECT_FALSE(jpeglesen(teil));
            EXPECT_FALSE(bildlesen(teil, ".jpg"));
            tbytes beendet = teil;
            beendet.insert(beendet.end(), {0xFF, 0xD9});
            const std::optional<rraster> r = jpeglesen(beendet);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->breite, 37);
            EXPECT_EQ(r->hoehe, 23);
        }
    }
}

TEST(jpeglesen, fundedesfuzzings) {
    // The streams that drove the former decoder into undefined behaviour:
    // a marker inside a block's bits, and DC deltas of a progressive scan
    // shifted by 13 and summed past the range of int. As found they name
    // quantization tables they never define; with those tables added (and
    // an end) they are read, damaged but whole.
    struct rfund {
        const char* datei;
        int breite, hoehe;
    };
    for (const rfund& f :
         {rfund{"jpeg_marker_im_block.jpg", 0, 0}, rfund{"jpeg_dc_summe_zu_gross.jpg", 0, 0},
          rfund{"jpeg_marker_im_block_lesbar.jpg", 49, 16}, rfund{"jpeg_dc_summe_zu_gross_lesbar.jpg", 1024, 16}}) {
        SCOPED_TRACE(f.datei);
        const tbytes d = bytes(f.datei);
        ASSERT_FALSE(d.empty());
        const std::optional<rgeladenesbild> b = bildlesen(d, ".jpg");
        ASSERT_EQ(b.has_value(), f.breite > 0);
        if (b) {
            EXPECT_EQ(b->raster.breite, f.breite);
            EXPECT_EQ(b->raster.hoehe, f.hoehe);
        }
    }
}

// ---------------------------------------------------------------- built streams

namespace {

// Bits of entropy-coded data, with zero bytes stuffed after 0xFF and the
// last byte padded with ones.
struct rbitschreiber {
    tbytes aus;
    std::uint32_t puffer = 0;
    int anzahl = 0;
    void schreiben(std::uint32_t wert, int n) {
        for (int i = n - 1; i >= 0; --i) {
            puffer = (puffer << 1) | ((wert >> i) & 1);
            if (++anzahl == 8) {
                aus.push_back(static_cast<std::uint8_t>(puffer));
                if (puffer == 0xFF) {
                    aus.push_back(0);
                }
                puffer = 0;
                anzahl = 0;
            }
        }
    }
    // A value of size class n as the stream codes it.
    void wert(int v, int n) { schreiben(static_cast<std::uint32_t>(v >= 0 ? v : v + (1 << n) - 1), n); }
    tbytes fertig() {
        while (anzahl != 0) {
            schreiben(1, 1);
        }
        return aus;
    }
};

int klasse(int v) {
    int n = 0;
    for (int a = std::abs(v); a > 0; a >>= 1) {
        ++n;
    }
    return n;
}

void segment(tbytes& d, std::uint8_t marker, const tbytes& inhalt) {
    const std::size_t n = inhalt.size() + 2;
    d.insert(d.end(), {0xFF, marker, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n & 255)});
    d.insert(d.end(), inhalt.begin(), inhalt.end());
}

// A stream of flat 8 x 8 blocks: every sample of component c is wert[c].
// Quantization all 1; DC sizes coded in 4 bits (symbols 0..15), the AC
// table holds only the end of block; or with no tables in the stream,
// coded by the standard luminance tables.
struct rstrom {
    std::uint8_t sof = 0xC0;
    std::uint8_t genauigkeit = 8;
    int breite = 16, hoehe = 8;
    std::vector<std::array<std::uint8_t, 3>> komponenten{{1, 0x11, 0}};  // id, sampling, table
    int adobe = -1;
    std::vector<int> wert{128};
    tbytes extra;      // segments before the scan
    tbytes scanextra;  // and after its header (the data follows)
    bool daten = true;
    bool ohnetabellen = false;
    // Beside the DC term, coefficient (row 0, column 7) of each block, with
    // the AC table {end of block 00, 16 zeros 01, 11 zeros and a value 10}.
    int ac07 = 0;

    tbytes bauen() const {
        tbytes d{0xFF, 0xD8};
        if (adobe >= 0) {
            segment(d, 0xEE, {'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, static_cast<std::uint8_t>(adobe)});
        }
        tbytes q{0x00};
        q.insert(q.end(), 64, 1);
        segment(d, 0xDB, q);
        tbytes f{genauigkeit,
                 static_cast<std::uint8_t>(hoehe >> 8),
                 static_cast<std::uint8_t>(hoehe & 255),
                 static_cast<std::uint8_t>(breite >> 8),
                 static_cast<std::uint8_t>(breite & 255),
                 static_cast<std::uint8_t>(komponenten.size())};
        for (const auto& k : komponenten) {
            f.insert(f.end(), k.begin(), k.end());
        }
        segment(d, sof, f);
        tbytes dc{0x00, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (std::uint8_t i = 0; i < 16; ++i) {
            dc.push_back(i);
        }
        if (!ohnetabellen) {
            segment(d, 0xC4, dc);
            if (ac07 != 0) {
                segment(d, 0xC4,
                        {0x10, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0xF0,
                         static_cast<std::uint8_t>(0xB0 | klasse(ac07))});
            } else {
                segment(d, 0xC4, {0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00});
            }
        }
        d.insert(d.end(), extra.begin(), extra.end());
        tbytes s{static_cast<std::uint8_t>(komponenten.size())};
        for (const auto& k : komponenten) {
            s.insert(s.end(), {k[0], 0x00});
        }
        s.insert(s.end(), {0, 63, 0});
        segment(d, 0xDA, s);
        d.insert(d.end(), scanextra.begin(), scanextra.end());
        if (daten) {
            const tbytes b = bloecke();
            d.insert(d.end(), b.begin(), b.end());
        }
        d.insert(d.end(), {0xFF, 0xD9});
        return d;
    }
    // Every block of the picture, component by component per MCU.
    tbytes bloecke() const {
        int hmax = 1, vmax = 1;
        for (const auto& k : komponenten) {
            hmax = std::max(hmax, k[1] >> 4);
            vmax = std::max(vmax, k[1] & 15);
        }
        const int mcus = (breite + 8 * hmax - 1) / (8 * hmax) * ((hoehe + 8 * vmax - 1) / (8 * vmax));
        rbitschreiber b;
        std::vector<int> vorher(komponenten.size(), 0);
        for (int m = 0; m < mcus; ++m) {
            for (std::size_t c = 0; c < komponenten.size(); ++c) {
                for (int i = 0; i < (komponenten[c][1] >> 4) * (komponenten[c][1] & 15); ++i) {
                    const int dc = 8 * (wert[c] - 128), diff = dc - vorher[c];
                    vorher[c] = dc;
                    if (ohnetabellen) {
                        // The standard DC codes of sizes 0..11, and its end of block 1010.
                        static constexpr std::array<std::pair<std::uint32_t, int>, 12> code{
                            {{0, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {14, 4}, {30, 5}, {62, 6}, {126, 7},
                             {254, 8}, {510, 9}}};
                        const auto [bits, laenge] = code[static_cast<std::size_t>(klasse(diff))];
                        b.schreiben(bits, laenge);
                        b.wert(diff, klasse(diff));
                        b.schreiben(10, 4);
                        continue;
                    }
                    b.schreiben(static_cast<std::uint32_t>(klasse(diff)), 4);
                    b.wert(diff, klasse(diff));
                    if (ac07 != 0) {
                        b.schreiben(1, 2);  // 16 zeros
                        b.schreiben(2, 2);  // 11 zeros, then the value at zigzag place 28
                        b.wert(ac07, klasse(ac07));
                        b.schreiben(0, 2);  // end of block
                        continue;
                    }
                    b.schreiben(0, 1);  // end of block
                }
            }
        }
        return b.fertig();
    }
};

std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

}  // namespace

TEST(jpeglesen, farbraeumederkomponenten) {
    struct rfall {
        const char* was;
        std::vector<std::array<std::uint8_t, 3>> komponenten;
        int adobe;
        std::vector<int> wert;
        std::uint32_t soll;
    };
    const std::vector<std::array<std::uint8_t, 3>> drei{{1, 0x11, 0}, {2, 0x11, 0}, {3, 0x11, 0}};
    const std::vector<std::array<std::uint8_t, 3>> vier{{1, 0x11, 0}, {2, 0x11, 0}, {3, 0x11, 0}, {4, 0x11, 0}};
    const rfall faelle[] = {
        {"grey", {{1, 0x11, 0}}, -1, {77}, rgb(77, 77, 77)},
        // YCbCr: y 100, cb 150, cr 90 give 46.7, 119.6, 139.0.
        {"YCbCr", drei, -1, {100, 150, 90}, rgb(47, 120, 139)},
        {"YCbCr by Adobe's flag", drei, 1, {100, 150, 90}, rgb(47, 120, 139)},
        {"RGB by Adobe's flag", drei, 0, {100, 150, 90}, rgb(100, 150, 90)},
        {"RGB by the ids", {{'R', 0x11, 0}, {'G', 0x11, 0}, {'B', 0x11, 0}}, -1, {100, 150, 90}, rgb(100, 150, 90)},
        // Adobe's CMYK is stored inverted: each channel times K.
        {"CMYK", vier, 0, {200, 100, 50, 128}, rgb(100, 50, 25)},
        {"YCCK", vier, 2, {100, 150, 90, 200}, rgb(163, 106, 91)},
        // Without Adobe's marker four components are CMYK (100 x 200 / 255 ...).
        {"four without Adobe: CMYK", vier, -1, {100, 150, 90, 200}, rgb(78, 118, 71)},
        {"four with Adobe's flag 1: YCCK", vier, 1, {100, 150, 90, 200}, rgb(163, 106, 91)},
        {"sampled 2x2 and 1x1", {{1, 0x22, 0}, {2, 0x11, 0}, {3, 0x11, 0}}, -1, {100, 150, 90}, rgb(47, 120, 139)},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.was);
        rstrom s;
        s.breite = 21;
        s.hoehe = 11;
        s.komponenten = f.komponenten;
        s.adobe = f.adobe;
        s.wert = f.wert;
        const std::optional<rraster> r = jpeglesen(s.bauen());
        ASSERT_TRUE(r);
        ASSERT_EQ(r->breite, 21);
        ASSERT_EQ(r->hoehe, 11);
        for (std::size_t p = 0; p < r->pixel.size(); ++p) {
            ASSERT_EQ(r->pixel[p] & 0xFFFFFF, f.soll) << p;
        }
    }
}

// A block whose only coefficient besides a DC of 0 is the highest
// horizontal one is no flat block: each row is its cosine.
TEST(jpeglesen, blockmitnureinemhoechstenkoeffizienten) {
    for (const int wert : {128, 100}) {
        SCOPED_TRACE(wert);
        rstrom s;
        s.breite = 8;
        s.hoehe = 8;
        s.wert = {wert};
        s.ac07 = 64;
        const std::optional<rraster> r = jpeglesen(s.bauen());
        ASSERT_TRUE(r);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const double soll = wert + 64 / (4 * std::sqrt(2.0)) * std::cos((2 * x + 1) * 7 * std::numbers::pi / 16);
                const auto ist = static_cast<int>(r->pixel[static_cast<std::size_t>(y * 8 + x)] & 0xFF);
                EXPECT_NEAR(ist, soll, 1.0) << x << ", " << y;
            }
        }
    }
}

TEST(jpeglesen, ohnehuffmantabellendiestandardtabellen) {
    // Motion-JPEG frames store no Huffman tables: a stream without them is
    // coded by the standard ones, each sample exact.
    struct rfall {
        const char* was;
        std::vector<std::array<std::uint8_t, 3>> komponenten;
        std::vector<int> wert;
        std::uint32_t soll;
    };
    const rfall faelle[] = {
        {"grey", {{1, 0x11, 0}}, {77}, rgb(77, 77, 77)},
        {"YCbCr 4:2:0", {{1, 0x22, 0}, {2, 0x11, 0}, {3, 0x11, 0}}, {100, 150, 90}, rgb(47, 120, 139)},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.was);
        rstrom s;
        s.breite = 35;
        s.hoehe = 19;
        s.komponenten = f.komponenten;
        s.wert = f.wert;
        s.ohnetabellen = true;
        const tbytes d = s.bauen();
        const tbytes dht{0xFF, 0xC4};
        ASSERT_EQ(std::search(d.begin(), d.end(), dht.begin(), dht.end()), d.end());
        const std::optional<rraster> r = jpeglesen(d);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->pixel.size(), 35u * 19u);
        for (std::size_t p = 0; p < r->pixel.size(); ++p) {
            ASSERT_EQ(r->pixel[p] & 0xFFFFFF, f.soll) << p;
        }
    }
}

TEST(jpeglesen, beschaedigtestroeme) {
    // Each stream is refused or read to a picture of its size, never more;
    // the native build runs this under the sanitizers. A case changes the
    // built stream, then replaces bytes alt by neu.
    enum class tsoll { abgewiesen, gelesen };
    struct rfall {
        const char* was;
        void (*aendern)(rstrom&);
        tbytes alt, neu;
        tsoll soll;
    };
    const tbytes scan = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00};
    const tbytes ac = {0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01, 0x00};
    const tbytes dqt = {0xFF, 0xDB, 0x00, 0x43, 0x00};
    auto breit = [](rstrom& s) {
        s.breite = 512;
        s.wert = {200};
    };
    // Blocks whose DC deltas of sizes 14 and 15 add up far past 16 bits.
    auto dcsummen = [](rstrom& s, bool eob) {
        s.breite = 512;
        rbitschreiber b;
        for (int i = 0; i < 64; ++i) {
            b.schreiben(i % 2 ? 15 : 14, 4);
            b.wert(i % 2 ? 32767 : 16383, i % 2 ? 15 : 14);
            if (eob) {
                b.schreiben(0, 1);
            }
        }
        s.scanextra = b.fertig();
        s.scanextra.insert(s.scanextra.end(), {0xFF, 0xD9});
    };
    static decltype(dcsummen) dc = dcsummen;
    static decltype(breit) weit = breit;
    auto keins = [](rstrom&) {};
    const rfall faelle[] = {
        {"unchanged", keins, {}, {}, tsoll::gelesen},
        {"width 0", [](rstrom& s) { s.breite = 0; }, {}, {}, tsoll::abgewiesen},
        {"height 0 (left to a DNL marker)", [](rstrom& s) { s.hoehe = 0; }, {}, {}, tsoll::abgewiesen},
        {"above the cap", [](rstrom& s) { s.breite = 16385; }, {}, {}, tsoll::abgewiesen},
        {"12-bit samples", [](rstrom& s) { s.genauigkeit = 12; }, {}, {}, tsoll::abgewiesen},
        {"lossless", [](rstrom& s) { s.sof = 0xC3; }, {}, {}, tsoll::abgewiesen},
        {"hierarchical", [](rstrom& s) { s.sof = 0xC5; }, {}, {}, tsoll::abgewiesen},
        {"arithmetic coding", [](rstrom& s) { s.sof = 0xC9; }, {}, {}, tsoll::abgewiesen},
        {"extended sequential", [](rstrom& s) { s.sof = 0xC1; }, {}, {}, tsoll::gelesen},
        {"sampling factor 0", [](rstrom& s) { s.komponenten[0][1] = 0x01; }, {}, {}, tsoll::abgewiesen},
        {"sampling factor 5", [](rstrom& s) { s.komponenten[0][1] = 0x51; }, {}, {}, tsoll::abgewiesen},
        {"two components",
         [](rstrom& s) {
             s.komponenten = {{1, 0x11, 0}, {2, 0x11, 0}};
             s.wert = {128, 128};
         },
         {},
         {},
         tsoll::abgewiesen},
        {"interleaved blocks above 10",
         [](rstrom& s) {
             s.komponenten = {{1, 0x44, 0}, {2, 0x11, 0}, {3, 0x11, 0}};
             s.wert = {128, 128, 128};
         },
         {},
         {},
         tsoll::abgewiesen},
        {"five components",
         [](rstrom& s) {
             s.komponenten = {{1, 0x11, 0}, {2, 0x11, 0}, {3, 0x11, 0}, {4, 0x11, 0}, {5, 0x11, 0}};
             s.wert = {128, 128, 128, 128, 128};
         },
         {},
         {},
         tsoll::abgewiesen},
        {"one component id twice",
         [](rstrom& s) {
             s.komponenten = {{1, 0x11, 0}, {1, 0x11, 0}, {3, 0x11, 0}};
             s.wert = {128, 128, 128};
         },
         {},
         {},
         tsoll::abgewiesen},
        {"quantization table 4", [](rstrom& s) { s.komponenten[0][2] = 4; }, {}, {}, tsoll::abgewiesen},
        {"quantization table never defined", [](rstrom& s) { s.komponenten[0][2] = 2; }, {}, {}, tsoll::abgewiesen},
        {"scan names an unknown component", keins, scan, {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x07}, tsoll::abgewiesen},
        {"scan with 0 components", keins, scan, {0xFF, 0xDA, 0x00, 0x08, 0x00}, tsoll::abgewiesen},
        {"scan names DC table 4", keins, scan, {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x40}, tsoll::abgewiesen},
        {"scan names an undefined AC table",
         keins,
         scan,
         {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x02},
         tsoll::abgewiesen},
        {"scan names AC table 1, not defined: the standard one",
         keins,
         scan,
         {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x01},
         tsoll::gelesen},
        {"a DC table of sizes past 15",
         keins,
         {0xFF, 0xC4, 0x00, 0x23, 0x00},
         {0xFF, 0xC4, 0x00, 0x23, 0x00, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
          11, 12, 13, 14, 16},
         tsoll::abgewiesen},
        {"Huffman table class 2", keins, ac, {0xFF, 0xC4, 0x00, 0x14, 0x20}, tsoll::abgewiesen},
        {"Huffman table id 4", keins, ac, {0xFF, 0xC4, 0x00, 0x14, 0x14}, tsoll::abgewiesen},
        {"three codes of one bit", keins, ac, {0xFF, 0xC4, 0x00, 0x14, 0x10, 0x03}, tsoll::abgewiesen},
        {"Huffman values past the segment",
         keins,
         ac,
         {0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01, 0, 0, 0, 0, 0, 0, 5},
         tsoll::abgewiesen},
        {"quantization precision 2", keins, dqt, {0xFF, 0xDB, 0x00, 0x43, 0x20}, tsoll::abgewiesen},
        {"segment longer than the file", keins, dqt, {0xFF, 0xDB, 0x70, 0x00}, tsoll::abgewiesen},
        {"segment length 1", keins, dqt, {0xFF, 0xDB, 0x00, 0x01}, tsoll::abgewiesen},
        {"scan before the frame", keins, {0xFF, 0xC0}, {0xFF, 0xE1}, tsoll::abgewiesen},
        {"a second start marker",
         [](rstrom& s) {
             s.extra = {0xFF, 0xD8};
         },
         {},
         {},
         tsoll::abgewiesen},
        {"a marker inside a block",
         [](rstrom& s) {
             weit(s);
             s.scanextra = {0x9F, 0xFF, 0xE0, 0x00, 0x02};
         },
         {},
         {},
         tsoll::gelesen},
        {"a restart marker inside a block",
         [](rstrom& s) {
             weit(s);
             s.extra = {0xFF, 0xDD, 0x00, 0x04, 0x00, 0x02};
             s.scanextra = {0x9F, 0xFF, 0xD0};
         },
         {},
         {},
         tsoll::gelesen},
        {"nothing after the scan header",
         [](rstrom& s) {
             s.scanextra = {0xFF, 0xD9};
         },
         {},
         {},
         tsoll::gelesen},
        {"4096 x 1024 in full",
         [](rstrom& s) {
             s.breite = 4096;
             s.hoehe = 1024;
         },
         {}, {}, tsoll::gelesen},
        {"4096 x 1024 stated by a short stream",
         [](rstrom& s) {
             s.breite = 4096;
             s.hoehe = 1024;
             s.daten = false;
         },
         {}, {}, tsoll::abgewiesen},
        {"restart interval without restart markers",
         [](rstrom& s) {
             weit(s);
             s.extra = {0xFF, 0xDD, 0x00, 0x04, 0x00, 0x01};
         },
         {},
         {},
         tsoll::gelesen},
        {"restart interval of a wrong length",
         [](rstrom& s) {
             s.extra = {0xFF, 0xDD, 0x00, 0x03, 0x01};
         },
         {},
         {},
         tsoll::abgewiesen},
        {"huge DC deltas", [](rstrom& s) { dc(s, true); }, {}, {}, tsoll::gelesen},
        {"huge DC deltas, progressive, shifted by 13",
         [](rstrom& s) {
             dc(s, false);
             s.sof = 0xC2;
         },
         {0x01, 0x00, 0x00, 0x3F, 0x00},
         {0x01, 0x00, 0x00, 0x00, 0x0D},
         tsoll::gelesen},
        {"progressive AC scan past 63",
         [](rstrom& s) { s.sof = 0xC2; },
         {0x01, 0x00, 0x00, 0x3F, 0x00},
         {0x01, 0x00, 0x01, 0x40, 0x00},
         tsoll::abgewiesen},
        {"progressive scan with start after end",
         [](rstrom& s) { s.sof = 0xC2; },
         {0x01, 0x00, 0x00, 0x3F, 0x00},
         {0x01, 0x00, 0x05, 0x04, 0x00},
         tsoll::abgewiesen},
        {"progressive shift 14",
         [](rstrom& s) { s.sof = 0xC2; },
         {0x01, 0x00, 0x00, 0x3F, 0x00},
         {0x01, 0x00, 0x00, 0x00, 0x0E},
         tsoll::abgewiesen},
        {"progressive refinement skipping a bit",
         [](rstrom& s) { s.sof = 0xC2; },
         {0x01, 0x00, 0x00, 0x3F, 0x00},
         {0x01, 0x00, 0x00, 0x00, 0x31},
         tsoll::abgewiesen},
        {"progressive AC scan of two components",
         [](rstrom& s) {
             s.sof = 0xC2;
             s.komponenten = {{1, 0x11, 0}, {2, 0x11, 0}, {3, 0x11, 0}};
             s.wert = {128, 128, 128};
         },
         {0x03, 0x00, 0x00, 0x3F, 0x00},
         {0x03, 0x00, 0x01, 0x3F, 0x00},
         tsoll::abgewiesen},
        {"more scans than any encoder writes",
         [](rstrom& s) {
             for (int i = 0; i < 300; ++i) {
                 s.extra.insert(s.extra.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00});
             }
         },
         {},
         {},
         tsoll::abgewiesen},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.was);
        rstrom s;
        f.aendern(s);
        tbytes d = s.bauen();
        if (!f.alt.empty()) {
            const auto i = std::search(d.begin(), d.end(), f.alt.begin(), f.alt.end());
            ASSERT_NE(i, d.end());
            std::copy(f.neu.begin(), f.neu.end(), i);
        }
        const std::optional<rraster> r = jpeglesen(d);
        EXPECT_EQ(r.has_value(), f.soll == tsoll::gelesen);
        if (r) {
            EXPECT_EQ(r->breite, s.breite);
            EXPECT_EQ(r->hoehe, s.hoehe);
            EXPECT_EQ(r->pixel.size(), static_cast<std::size_t>(s.breite * s.hoehe));
        }
    }
}

}  // namespace jpeglesen_test
