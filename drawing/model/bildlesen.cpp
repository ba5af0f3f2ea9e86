#include "drawing/model/bildlesen.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <vector>

#include <stb_image.h>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "drawing/model/jpeglesen.h"
#include "platform/plattform.h"

namespace {

std::atomic<std::uint64_t> dekodierungen{0};

// Files above this are no picture the cap allows (a raw BMP at the cap is
// a quarter of it).
constexpr std::int64_t maxdateigroesse = std::int64_t{1} << 30;

bool beginntmit(std::span<const std::uint8_t> d, std::string_view kopf) {
    return d.size() >= kopf.size() && std::memcmp(d.data(), kopf.data(), kopf.size()) == 0;
}

std::uint32_t le16(std::span<const std::uint8_t> d, std::size_t i) {
    return static_cast<std::uint32_t>(d[i] | (d[i + 1] << 8));
}
std::uint32_t be16(std::span<const std::uint8_t> d, std::size_t i) {
    return static_cast<std::uint32_t>((d[i] << 8) | d[i + 1]);
}
std::uint32_t le32(std::span<const std::uint8_t> d, std::size_t i) { return le16(d, i) | (le16(d, i + 2) << 16); }
std::uint32_t be32(std::span<const std::uint8_t> d, std::size_t i) { return (be16(d, i) << 16) | be16(d, i + 2); }

// A pixel of rraster.
std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

// A channel value with its coverage a laid over white.
std::uint32_t aufweiss(std::uint32_t v, std::uint32_t a) { return (v * a + 255 * (255 - a) + 127) / 255; }

// x * y / 255, rounded: a share of white times another.
std::uint32_t mal255(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Pixels with their alpha in the top byte: those not opaque are laid over
// white (and lose their alpha).
void aufweisslegen(tpixelfeld& pixel) {
    for (std::uint32_t& p : pixel) {
        const std::uint32_t a = p >> 24;
        if (a != 255) {
            p = rgb(aufweiss(p & 255, a), aufweiss((p >> 8) & 255, a), aufweiss((p >> 16) & 255, a));
        }
    }
}

std::optional<rraster> leeresraster(std::int64_t breite, std::int64_t hoehe) {
    if (!bildgroesseerlaubt(breite, hoehe)) {
        return std::nullopt;
    }
    rraster r;
    r.breite = static_cast<int>(breite);
    r.hoehe = static_cast<int>(hoehe);
    r.pixel.assign(static_cast<std::size_t>(breite * hoehe), 0xFFFFFF);
    return r;
}

bool pcxkopf(std::span<const std::uint8_t> d) {
    if (d.size() < 128 || d[0] != 0x0A || d[2] > 1) {
        return false;
    }
    const std::uint8_t v = d[1];
    const std::uint8_t bpp = d[3];
    return (v == 0 || v == 2 || v == 3 || v == 4 || v == 5) && (bpp == 1 || bpp == 2 || bpp == 4 || bpp == 8) &&
           d[65] >= 1 && d[65] <= 4;
}

}  // namespace

std::uint64_t bilddekodierungen() { return dekodierungen.load(); }

tbildformat bildformatnachinhalt(std::span<const std::uint8_t> d) {
    if (beginntmit(d, "\x89PNG\r\n\x1a\n")) {
        return tbildformat::png;
    }
    if (d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) {
        return tbildformat::jpeg;
    }
    if (beginntmit(d, "GIF87a") || beginntmit(d, "GIF89a")) {
        return tbildformat::gif;
    }
    if (beginntmit(d, "BM")) {
        return tbildformat::bmp;
    }
    if (beginntmit(d, std::string_view("II*\0", 4)) || beginntmit(d, std::string_view("MM\0*", 4))) {
        return tbildformat::tiff;
    }
    if (beginntmit(d, "8BPS")) {
        return tbildformat::psd;
    }
    if (beginntmit(d, "%PDF-")) {
        return tbildformat::pdf;
    }
    if (beginntmit(d, "\xD7\xCD\xC6\x9A")) {
        return tbildformat::wmf;               // placeable metafile
    }
    if (d.size() >= 44 && le32(d, 0) == 1 && beginntmit(d.subspan(40), " EMF")) {
        return tbildformat::emf;
    }
    if (d.size() >= 18 && (le16(d, 0) == 1 || le16(d, 0) == 2) && le16(d, 2) == 9 &&
        (le16(d, 4) == 0x100 || le16(d, 4) == 0x300)) {
        return tbildformat::wmf;               // plain metafile header
    }
    if (d.size() >= 512 && be16(d, 0) == 474) {
        return tbildformat::sgi;
    }
    if (d.size() >= 3 && d[0] == 'P' && d[1] >= '1' && d[1] <= '6' &&
        (d[2] == ' ' || d[2] == '\t' || d[2] == '\r' || d[2] == '\n' || d[2] == '#')) {
        return tbildformat::pnm;
    }
    if (pcxkopf(d)) {
        return tbildformat::pcx;
    }
    return tbildformat::unbekannt;
}

tbildformat bildformatnachendung(std::string_view endung) {
    std::string e(endung);
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    struct rendung {
        std::string_view endung;
        tbildformat format;
    };
    static constexpr std::array<rendung, 37> tabelle{{
        {".jpg", tbildformat::jpeg},  {".jpeg", tbildformat::jpeg},    {".jfif", tbildformat::jpeg},
        {".jpe", tbildformat::jpeg},  {".bmp", tbildformat::bmp},      {".dib", tbildformat::bmp},
        {".rle", tbildformat::bmp},   {".tif", tbildformat::tiff},     {".tiff", tbildformat::tiff},
        {".fax", tbildformat::tiff},  {".wmf", tbildformat::wmf},      {".emf", tbildformat::emf},
        {".pcx", tbildformat::pcx},   {".pcc", tbildformat::pcx},      {".scr", tbildformat::pcx},
        {".psp", tbildformat::keinleser}, {".pdd", tbildformat::psd},  {".psd", tbildformat::psd},
        {".tga", tbildformat::targa}, {".icb", tbildformat::targa},    {".vda", tbildformat::targa},
        {".vst", tbildformat::targa}, {".win", tbildformat::targa},    {".eps", tbildformat::keinleser},
        {".cut", tbildformat::keinleser}, {".cel", tbildformat::keinleser}, {".pic", tbildformat::keinleser},
        {".rla", tbildformat::keinleser}, {".rpf", tbildformat::keinleser}, {".pbm", tbildformat::pnm},
        {".pgm", tbildformat::pnm},   {".ppm", tbildformat::pnm},      {".pcd", tbildformat::keinleser},
        {".png", tbildformat::png},   {".bw", tbildformat::sgi},       {".rgb", tbildformat::sgi},
        {".sgi", tbildformat::sgi},
    }};
    if (e == ".rgba") {
        return tbildformat::sgi;
    }
    if (e == ".pdf") {
        return tbildformat::pdf;
    }
    for (const rendung& r : tabelle) {
        if (r.endung == e) {
            return r.format;
        }
    }
    return tbildformat::unbekannt;
}

// ---------------------------------------------------------------- JPEG

bool jpegtabellengueltig(std::span<const std::uint8_t> d) {
    const std::size_t n = d.size();
    auto byte = [&](std::size_t i) -> std::uint32_t { return i < n ? d[i] : 0; };   // the decoder reads 0 past the end
    // The start marker, which the decoder also takes after fill bytes.
    std::size_t i = 1;
    while (i < n && d[i] == 0xFF) {
        ++i;
    }
    if (n < 2 || d[0] != 0xFF || i >= n || d[i] != 0xD8) {
        return true;                           // no JPEG stream: the decoder refuses it itself
    }
    ++i;
    bool definiert[2][4] = {};
    bool dcgross[4] = {};                      // a DC table with sizes past 15
    bool progressiv = false, gescannt = false;
    while (i + 1 < n) {
        if (d[i] != 0xFF) {
            ++i;                               // entropy-coded data or bytes between markers
            continue;
        }
        const std::uint8_t m = d[i + 1];
        if (m == 0xFF) {
            ++i;                               // fill byte
            continue;
        }
        if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;                            // stuffed byte, markers without a length
            continue;
        }
        if (m == 0xD9) {
            return true;
        }
        const std::int64_t laenge = static_cast<std::int64_t>((byte(i + 2) << 8) | byte(i + 3));
        if (m == 0xC4) {
            // As the decoder reads it: tables while length is left, each
            // with its 16 counts and then that many values.
            std::int64_t rest = laenge - 2;
            std::size_t p = i + 4;
            while (rest > 0) {
                std::uint32_t summe = 0;
                for (std::size_t k = 0; k < 16; ++k) {
                    summe += byte(p + 1 + k);
                }
                if (summe > 256) {
                    return false;
                }
                if (byte(p) >> 4 <= 1 && (byte(p) & 15) <= 3) {
                    definiert[byte(p) >> 4][byte(p) & 15] = true;
                    if (byte(p) >> 4 == 0) {
                        dcgross[byte(p) & 15] = false;
                        for (std::size_t k = 0; k < summe; ++k) {
                            dcgross[byte(p) & 15] = dcgross[byte(p) & 15] || byte(p + 17 + k) > 15;
                        }
                    }
                }
                rest -= 17 + static_cast<std::int64_t>(summe);
                p += 17 + summe;
            }
        } else if (m == 0xC2) {
            progressiv = true;
        } else if (m == 0xDA) {
            // A scan decodes with tables the stream defined before it (the
            // decoder would read its own memory for one it never got): DC
            // tables unless it is an AC or a refining progressive scan, AC
            // tables unless it is a DC scan.
            if (!gescannt) {
                // Tables 0 and 1 not defined by then are the standard ones.
                definiert[0][0] = definiert[0][1] = definiert[1][0] = definiert[1][1] = true;
                gescannt = true;
            }
            const std::size_t komponenten = byte(i + 4);
            const std::uint32_t ss = byte(i + 5 + 2 * komponenten), ah = byte(i + 7 + 2 * komponenten) >> 4;
            for (std::size_t k = 0; k < komponenten; ++k) {
                const std::uint32_t wahl = byte(i + 6 + 2 * k);
                const bool dc = !progressiv || (ss == 0 && ah == 0), ac = !progressiv || ss != 0;
                if ((wahl >> 4) > 3 || (wahl & 15) > 3) {
                    continue;  // refused by the decoder itself
                }
                if ((dc && (!definiert[0][wahl >> 4] || dcgross[wahl >> 4])) || (ac && !definiert[1][wahl & 15])) {
                    return false;
                }
            }
        }
        i += 2 + static_cast<std::size_t>(laenge < 2 ? 2 : laenge);
    }
    return true;
}

// ---------------------------------------------------------------- PNG

std::optional<std::vector<std::uint8_t>> pngohneleeredaten(std::span<const std::uint8_t> d) {
    std::vector<std::uint8_t> r(d.begin(), d.end());
    static constexpr std::uint8_t signatur[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (d.size() < 8 || !std::equal(signatur, signatur + 8, d.begin())) {
        return r;
    }
    auto typ = [&](std::size_t i, std::string_view t) {
        return std::equal(t.begin(), t.end(), d.begin() + static_cast<std::ptrdiff_t>(i + 4));
    };
    // Chunks: length (big-endian), type, data, CRC; the decoder stops at IEND.
    std::size_t i = 8;
    std::size_t ziel = 8;
    while (d.size() - i >= 8 && !typ(i, "IEND")) {
        const std::uint64_t laenge = be32(d, i);
        if (laenge > d.size() - i - 8 || d.size() - i - 8 - laenge < 4) {
            return std::nullopt;  // cut, or longer than the file: the decoder would allocate it first
        }
        const std::size_t ganz = 12 + static_cast<std::size_t>(laenge);
        if (laenge != 0 || !typ(i, "IDAT")) {
            std::copy(d.begin() + static_cast<std::ptrdiff_t>(i), d.begin() + static_cast<std::ptrdiff_t>(i + ganz),
                      r.begin() + static_cast<std::ptrdiff_t>(ziel));
            ziel += ganz;
        }
        i += ganz;
    }
    std::copy(d.begin() + static_cast<std::ptrdiff_t>(i), d.end(), r.begin() + static_cast<std::ptrdiff_t>(ziel));
    r.resize(ziel + (d.size() - i));
    return r;
}

// ---------------------------------------------------------------- GIF

bool gifvollstaendig(std::span<const std::uint8_t> d) {
    const std::size_t n = d.size();
    std::size_t p = 13;  // signature and screen descriptor
    auto tabelle = [&](std::uint8_t flags) {
        if (flags & 0x80) {
            p += std::min<std::size_t>(n - p, 3u << ((flags & 7) + 1));
        }
    };
    // Data sub-blocks up to their empty one.
    auto bloecke = [&] {
        while (p < n) {
            const std::size_t k = d[p++];
            if (k == 0) {
                return true;
            }
            if (n - p < k) {
                return false;
            }
            p += k;
        }
        return false;
    };
    if (n < p) {
        return false;
    }
    tabelle(d[10]);
    while (p < n) {
        switch (d[p++]) {
        case 0x3B: return true;  // the trailer
        case 0x21:               // extension: its label, then its blocks
            if (p++ >= n || !bloecke()) {
                return false;
            }
            break;
        case 0x2C:  // image: descriptor, local table, code size, data
            if (n - p < 9) {
                return false;
            }
            p += 9;
            tabelle(d[p - 1]);
            if (p++ >= n || !bloecke()) {
                return false;
            }
            break;
        default: return false;
        }
    }
    return false;
}

// ---------------------------------------------------------------- TGA

bool targazukurz(std::span<const std::uint8_t> d) {
    // No other format the decoder reads has a colour-map type of 0 or 1 in
    // its second byte.
    if (d.size() < 3 || d[1] > 1) {
        return false;
    }
    const bool lauflaengen = d[2] >= 9 && d[2] <= 11;
    if (!lauflaengen && (d[2] < 1 || d[2] > 3)) {
        return false;
    }
    if (d.size() < 18) {
        return true;  // a header cut short
    }
    const std::uint64_t pixel = std::uint64_t{le16(d, 12)} * le16(d, 14);
    const std::uint64_t bytes = (d[16] + 7u) / 8;
    const std::uint64_t anfang = 18 + std::uint64_t{d[0]} + (d[1] == 1 ? le16(d, 5) * ((d[7] + 7u) / 8) : 0);
    // A packet of the run-length form gives at most 128 pixels.
    const std::uint64_t mindestens = lauflaengen ? (pixel + 127) / 128 * (1 + bytes) : pixel * bytes;
    return anfang > d.size() || d.size() - anfang < mindestens;
}

namespace {

// The colour modes of a Photoshop file.
enum tpsdmodus : std::uint32_t { psdbitmap = 0, psdgrau = 1, psdindex = 2, psdrgb = 3, psdcmyk = 4 };

// The planes a mode shows (any more are not shown) and the bytes of a row.
struct rpsdform {
    std::uint32_t ebenen = 0;
    std::size_t zeile = 0;
};

// None for a mode, depth or channel count not read.
std::optional<rpsdform> psdform(std::uint32_t modus, std::uint32_t tiefe, std::uint32_t kanaele, std::uint64_t breite) {
    const bool achtodersechzehn = tiefe == 8 || tiefe == 16;
    rpsdform f;
    f.zeile = static_cast<std::size_t>(tiefe == 1 ? (breite + 7) / 8 : breite * (tiefe / 8));
    switch (modus) {
    case psdbitmap: f.ebenen = 1; return tiefe == 1 ? std::optional(f) : std::nullopt;
    case psdgrau: f.ebenen = 1; return achtodersechzehn ? std::optional(f) : std::nullopt;
    case psdindex: f.ebenen = 1; return tiefe == 8 ? std::optional(f) : std::nullopt;
    case psdrgb: f.ebenen = std::min<std::uint32_t>(kanaele, 4); return achtodersechzehn ? std::optional(f) : std::nullopt;
    case psdcmyk: f.ebenen = 4; return achtodersechzehn && kanaele >= 4 ? std::optional(f) : std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

bool psdzukurz(std::span<const std::uint8_t> d) {
    if (!beginntmit(d, "8BPS")) {
        return false;
    }
    const std::size_t n = d.size();
    if (n < 26) {
        return true;
    }
    const std::uint64_t kanaele = be16(d, 12), hoehe = be32(d, 14), breite = be32(d, 18);
    if (!bildgroesseerlaubt(static_cast<std::int64_t>(breite), static_cast<std::int64_t>(hoehe))) {
        return false;  // refused by its size
    }
    // Colour data, resources, layers: each its length and then its bytes.
    std::size_t p = 26;
    for (int i = 0; i < 3; ++i) {
        if (n - p < 4 || be32(d, p) > n - p - 4) {
            return true;
        }
        p += 4 + be32(d, p);
    }
    if (n - p < 2) {
        return true;
    }
    const std::uint32_t kompression = be16(d, p);
    p += 2;
    // Every channel, also those not shown, raw; or the row lengths of
    // every channel and as many bytes as they state, at least two for the
    // 128 bytes a run packet gives at most.
    const std::optional<rpsdform> form =
        psdform(be16(d, 24), be16(d, 22), static_cast<std::uint32_t>(kanaele), breite);
    const std::uint64_t ebene = (form ? form->zeile : breite * (be16(d, 22) == 16 ? 2 : 1)) * hoehe;
    if (kompression == 0) {
        return n - p < kanaele * ebene;
    }
    if (kompression != 1) {
        return false;
    }
    const std::uint64_t zeilen = hoehe * kanaele;
    if ((n - p) / 2 < zeilen) {
        return true;
    }
    std::uint64_t gepackt = 0;
    for (std::uint64_t i = 0; i < zeilen; ++i) {
        gepackt += be16(d, p + 2 * static_cast<std::size_t>(i));
    }
    const std::uint64_t rest = n - p - 2 * zeilen;
    return rest < gepackt || rest < kanaele * ((ebene + 127) / 128 * 2);
}

std::optional<rraster> psdlesen(std::span<const std::uint8_t> d) {
    if (psdzukurz(d) || !beginntmit(d, "8BPS") || be16(d, 4) != 1) {
        return std::nullopt;
    }
    const std::uint32_t kanaele = be16(d, 12), hoehe = be32(d, 14), breite = be32(d, 18), tiefe = be16(d, 22);
    const std::uint32_t modus = be16(d, 24);
    const std::optional<rpsdform> form = psdform(modus, tiefe, kanaele, breite);
    if (kanaele < 1 || kanaele > 16 || !form) {
        return std::nullopt;
    }
    std::optional<rraster> r = leeresraster(breite, hoehe);
    if (!r) {
        return std::nullopt;
    }
    // An indexed picture's colours: 256 reds, 256 greens, 256 blues (of a
    // picture of allowed size psdzukurz has checked the lengths).
    const std::size_t farbdaten = be32(d, 26);
    if ((modus == psdindex) != (farbdaten == 768)) {
        return std::nullopt;
    }
    // Past colour data, resources and layers (psdzukurz has checked their lengths).
    std::size_t p = 26;
    for (int i = 0; i < 3; ++i) {
        p += 4 + std::size_t{be32(d, p)};
    }
    const std::uint32_t kompression = be16(d, p);
    p += 2;
    if (kompression > 1) {
        return std::nullopt;
    }
    if (kompression == 1) {
        p += std::size_t{hoehe} * kanaele * 2;  // the byte counts of the rows
    }
    const std::size_t pixel = r->pixel.size();
    const std::size_t bytes = tiefe == 16 ? 2 : 1;
    // One plane raw, or in PackBits: n + 1 bytes as they are, or one byte
    // 257 - n times; 128 is no packet. A packet may not go past the plane.
    std::vector<std::uint8_t> ebene(form->zeile * hoehe);
    auto ebenelesen = [&]() -> bool {
        if (kompression == 0) {
            if (p > d.size() || d.size() - p < ebene.size()) {
                return false;
            }
            std::copy_n(d.begin() + static_cast<std::ptrdiff_t>(p), ebene.size(), ebene.begin());
            p += ebene.size();
            return true;
        }
        std::size_t z = 0;
        while (z < ebene.size()) {
            if (p >= d.size()) {
                return false;
            }
            const std::uint32_t n = d[p++];
            if (n == 128) {
                continue;
            }
            const std::size_t lauf = n < 128 ? n + 1 : 257 - n;
            const std::size_t quelle = n < 128 ? lauf : 1;
            if (lauf > ebene.size() - z || p > d.size() || d.size() - p < quelle) {
                return false;
            }
            if (n < 128) {
                std::copy_n(d.begin() + static_cast<std::ptrdiff_t>(p), lauf, ebene.begin() + static_cast<std::ptrdiff_t>(z));
            } else {
                std::fill_n(ebene.begin() + static_cast<std::ptrdiff_t>(z), lauf, d[p]);
            }
            p += quelle;
            z += lauf;
        }
        return true;
    };
    if (modus != psdrgb) {
        // Grey, an index, a bit (set for black) or the four inks, stored
        // inverted (0 is full ink), each times the black.
        std::array<std::uint32_t, 256> palette{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            palette[i] = modus == psdindex ? rgb(d[30 + i], d[30 + 256 + i], d[30 + 512 + i]) : rgb(i, i, i);
        }
        const std::size_t b = breite;
        for (std::uint32_t k = 0; k < form->ebenen; ++k) {
            if (!ebenelesen()) {
                return std::nullopt;
            }
            for (std::size_t y = 0; y < hoehe; ++y) {
                const std::uint8_t* q = &ebene[y * form->zeile];
                std::uint32_t* ziel = &r->pixel[y * b];
                for (std::size_t x = 0; x < b; ++x) {
                    if (modus == psdbitmap) {
                        ziel[x] = (q[x / 8] >> (7 - x % 8)) & 1 ? 0 : 0xFFFFFF;
                    } else if (modus != psdcmyk) {
                        ziel[x] = palette[q[x * bytes]];
                    } else if (k < 3) {
                        ziel[x] = (ziel[x] & ~(255u << (8 * k))) | (std::uint32_t{q[x * bytes]} << (8 * k));
                    } else {
                        const std::uint32_t schwarz = q[x * bytes], c = ziel[x];
                        ziel[x] = rgb(mal255(c & 255, schwarz), mal255((c >> 8) & 255, schwarz),
                                      mal255((c >> 16) & 255, schwarz));
                    }
                }
            }
        }
        return r;
    }
    // Planes red, green, blue, alpha (any more are not shown); a missing
    // colour is 0, a missing alpha 255. Of 16 bits the high byte is kept.
    for (std::uint32_t k = 0; k < 4; ++k) {
        const std::uint32_t verschiebung = 8 * k;
        if (k >= kanaele) {
            const std::uint32_t wert = k == 3 ? 255u << 24 : 0;
            for (std::uint32_t& q : r->pixel) {
                q = (q & ~(255u << verschiebung)) | wert;
            }
            continue;
        }
        if (!ebenelesen()) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < pixel; ++i) {
            r->pixel[i] = (r->pixel[i] & ~(255u << verschiebung)) | (std::uint32_t{ebene[i * bytes]} << verschiebung);
        }
    }
    // Colours stored premultiplied against white are brought back; the sum
    // can leave 0..255 where the colour was above its alpha.
    if (kanaele >= 4) {
        for (std::uint32_t& q : r->pixel) {
            const std::uint32_t a8 = q >> 24;
            if (a8 == 0 || a8 == 255) {
                continue;
            }
            const float a = static_cast<float>(a8) / 255.0f;
            const float ra = 1.0f / a;
            const float inv_a = 255.0f * (1 - ra);
            std::uint32_t c[3];
            for (std::uint32_t j = 0; j < 3; ++j) {
                const float v = static_cast<float>((q >> (8 * j)) & 255) * ra + inv_a;
                c[j] = v <= 0.0f ? 0 : v >= 255.0f ? 255 : static_cast<std::uint32_t>(v);
            }
            q = rgb(c[0], c[1], c[2]) | (a8 << 24);
        }
    }
    aufweisslegen(r->pixel);
    return r;
}

// ---------------------------------------------------------------- stb_image

namespace {

// alpha: false for a BMP whose fourth byte of a pixel is not used.
std::optional<rraster> stblesen(std::span<const std::uint8_t> d, bool alpha = true) {
    if (d.empty() || d.size() > static_cast<std::size_t>(maxdateigroesse)) {
        return std::nullopt;
    }
    // JPEG content is read as JPEG whatever the name says, by our own reader.
    if (jpegbeginn(d)) {
        return jpeglesen(d);
    }
    // The decoder reads zeros past the end of a TGA, for as many pixels as
    // its header states. A PSD (whatever its name) is read by psdlesen.
    if (targazukurz(d) || beginntmit(d, "8BPS")) {
        return std::nullopt;
    }
    const int laenge = static_cast<int>(d.size());
    int b = 0, h = 0, k = 0;
    if (stbi_info_from_memory(d.data(), laenge, &b, &h, &k) == 0) {
        return std::nullopt;
    }
    // A BMP stored from the top states a negative height.
    if (h < 0 && h >= -bildmaxseite) {
        h = -h;
    }
    if (!bildgroesseerlaubt(b, h)) {
        return std::nullopt;
    }
    int b2 = 0, h2 = 0;
    stbi_uc* px = stbi_load_from_memory(d.data(), laenge, &b2, &h2, &k, 4);
    if (px == nullptr) {
        return std::nullopt;
    }
    // The decoder's buffer (bytes red, green, blue, alpha) becomes the
    // raster as it is; with alpha, pixels that are not opaque are laid over
    // white where they are.
    const std::size_t n = static_cast<std::size_t>(b2) * static_cast<std::size_t>(h2);
    rraster r;
    r.pixel = tpixelfeld(reinterpret_cast<std::uint32_t*>(px), n, stbi_image_free);
    if (b2 != b || h2 != h) {
        return std::nullopt;
    }
    r.breite = b;
    r.hoehe = h;
    if (alpha && (k == 2 || k == 4)) {
        aufweisslegen(r.pixel);
    }
    return r;
}

// ---------------------------------------------------------------- PNM

class tpnmkopf {
public:
    explicit tpnmkopf(std::span<const std::uint8_t> d) : d_(d) {}
    std::size_t pos = 2;

    void leerraum() {
        while (pos < d_.size()) {
            if (d_[pos] == '#') {
                while (pos < d_.size() && d_[pos] != '\n' && d_[pos] != '\r') {
                    ++pos;
                }
            } else if (d_[pos] == ' ' || d_[pos] == '\t' || d_[pos] == '\r' || d_[pos] == '\n' ||
                       d_[pos] == '\v' || d_[pos] == '\f') {
                ++pos;
            } else {
                return;
            }
        }
    }
    // A decimal number after white space and comments; none above grenze.
    std::optional<std::int64_t> zahl(std::int64_t grenze) {
        leerraum();
        std::int64_t z = 0;
        const std::size_t anfang = pos;
        while (pos < d_.size() && d_[pos] >= '0' && d_[pos] <= '9') {
            z = z * 10 + (d_[pos] - '0');
            if (z > grenze) {
                return std::nullopt;
            }
            ++pos;
        }
        if (pos == anfang) {
            return std::nullopt;
        }
        return z;
    }
    // One digit 0 or 1 of a plain bitmap (they need no space between them).
    std::optional<int> bit() {
        leerraum();
        if (pos < d_.size() && (d_[pos] == '0' || d_[pos] == '1')) {
            return d_[pos++] - '0';
        }
        return std::nullopt;
    }

private:
    std::span<const std::uint8_t> d_;
};

}  // namespace

std::optional<rraster> pnmlesen(std::span<const std::uint8_t> d) {
    if (d.size() < 3 || d[0] != 'P' || d[1] < '1' || d[1] > '6') {
        return std::nullopt;
    }
    const int art = d[1] - '0';
    tpnmkopf k(d);
    const auto b = k.zahl(bildmaxseite);
    const auto h = k.zahl(bildmaxseite);
    if (!b || !h || !bildgroesseerlaubt(*b, *h)) {
        return std::nullopt;
    }
    std::int64_t maxwert = 1;
    if (art != 1 && art != 4) {
        const auto m = k.zahl(65535);
        if (!m || *m < 1) {
            return std::nullopt;
        }
        maxwert = *m;
    }
    const int kanaele = (art == 3 || art == 6) ? 3 : 1;
    // The fewest bytes the stated pixels take: a digit and a blank per plain
    // number, a digit per plain bit, the raw bytes of the binary forms.
    const std::uint64_t werte = static_cast<std::uint64_t>(*b) * static_cast<std::uint64_t>(*h) *
                                static_cast<std::uint64_t>(kanaele);
    const std::uint64_t mindestens = art == 1   ? werte
                                     : art <= 3 ? 2 * werte - 1
                                     : art == 4 ? (static_cast<std::uint64_t>(*b) + 7) / 8 * static_cast<std::uint64_t>(*h)
                                                : werte * (maxwert > 255 ? 2 : 1);
    if (d.size() - k.pos < mindestens) {
        return std::nullopt;
    }
    std::optional<rraster> r = leeresraster(*b, *h);
    const std::size_t pixel = r->pixel.size();
    auto skaliert = [maxwert](std::int64_t v) {
        return static_cast<std::uint32_t>((v * 255 + maxwert / 2) / maxwert);
    };
    if (art <= 3) {
        for (std::size_t i = 0; i < pixel; ++i) {
            std::array<std::uint32_t, 3> c{};
            for (int j = 0; j < kanaele; ++j) {
                if (art == 1) {
                    const auto v = k.bit();
                    if (!v) {
                        return std::nullopt;
                    }
                    c[0] = *v ? 0 : 255;
                } else {
                    const auto v = k.zahl(maxwert);
                    if (!v) {
                        return std::nullopt;
                    }
                    c[static_cast<std::size_t>(j)] = skaliert(*v);
                }
            }
            r->pixel[i] = kanaele == 3 ? rgb(c[0], c[1], c[2]) : rgb(c[0], c[0], c[0]);
        }
        return r;
    }
    // Binary forms: exactly one white-space byte after the header.
    if (k.pos >= d.size()) {
        return std::nullopt;
    }
    const std::size_t start = k.pos + 1;
    const std::size_t breite = static_cast<std::size_t>(*b);
    const std::size_t hoehe = static_cast<std::size_t>(*h);
    if (art == 4) {
        const std::size_t zeile = (breite + 7) / 8;
        if (d.size() - start < zeile * hoehe) {
            return std::nullopt;
        }
        for (std::size_t y = 0; y < hoehe; ++y) {
            for (std::size_t x = 0; x < breite; ++x) {
                const bool schwarz = (d[start + y * zeile + x / 8] >> (7 - x % 8)) & 1;
                r->pixel[y * breite + x] = schwarz ? 0 : 0xFFFFFF;
            }
        }
        return r;
    }
    const std::size_t bytes = maxwert > 255 ? 2 : 1;
    if (d.size() - start < pixel * static_cast<std::size_t>(kanaele) * bytes) {
        return std::nullopt;
    }
    std::size_t p = start;
    for (std::size_t i = 0; i < pixel; ++i) {
        std::array<std::uint32_t, 3> c{};
        for (std::size_t j = 0; j < static_cast<std::size_t>(kanaele); ++j) {
            const std::int64_t v = bytes == 2 ? static_cast<std::int64_t>(be16(d, p)) : d[p];
            p += bytes;
            c[j] = skaliert(std::min(v, maxwert));
        }
        r->pixel[i] = kanaele == 3 ? rgb(c[0], c[1], c[2]) : rgb(c[0], c[0], c[0]);
    }
    return r;
}

// ---------------------------------------------------------------- PCX

std::optional<rraster> pcxlesen(std::span<const std::uint8_t> d) {
    if (!pcxkopf(d)) {
        return std::nullopt;
    }
    const std::int64_t xmin = le16(d, 4), ymin = le16(d, 6), xmax = le16(d, 8), ymax = le16(d, 10);
    const std::uint32_t bpp = d[3];
    const std::uint32_t ebenen = d[65];
    const std::size_t zeilenbytes = le16(d, 66);
    const bool rle = d[2] == 1;
    if (xmax < xmin || ymax < ymin) {
        return std::nullopt;
    }
    const std::int64_t breite = xmax - xmin + 1, hoehe = ymax - ymin + 1;
    // Supported: monochrome, 16 colours in planes or nibbles, 256 colours, RGB(A) planes.
    const bool art1 = bpp == 1 && (ebenen == 1 || ebenen == 4);
    const bool art4 = bpp == 4 && ebenen == 1;
    const bool art8 = bpp == 8 && (ebenen == 1 || ebenen == 3 || ebenen == 4);
    if (!(art1 || art4 || art8) || zeilenbytes * 8 < static_cast<std::size_t>(breite) * bpp ||
        !bildgroesseerlaubt(breite, hoehe)) {
        return std::nullopt;
    }
    std::array<std::uint32_t, 256> palette{};
    for (std::size_t i = 0; i < 16; ++i) {
        palette[i] = rgb(d[16 + 3 * i], d[17 + 3 * i], d[18 + 3 * i]);
    }
    if (bpp == 1 && ebenen == 1) {
        palette[0] = 0;
        palette[1] = 0xFFFFFF;
    }
    if (bpp == 8 && ebenen == 1) {
        const bool mitpalette = d.size() >= 128 + 769 && d[d.size() - 769] == 0x0C;
        for (std::size_t i = 0; i < 256; ++i) {
            const std::size_t q = d.size() - 768 + 3 * i;
            palette[i] = mitpalette ? rgb(d[q], d[q + 1], d[q + 2]) : rgb(static_cast<std::uint32_t>(i),
                                                                          static_cast<std::uint32_t>(i),
                                                                          static_cast<std::uint32_t>(i));
        }
    }
    // A run of the run-length form gives at most 63 bytes for two.
    const std::uint64_t gesamt = std::uint64_t{zeilenbytes} * ebenen * static_cast<std::uint64_t>(hoehe);
    if (d.size() - 128 < (rle ? (gesamt + 62) / 63 * 2 : gesamt)) {
        return std::nullopt;
    }
    std::optional<rraster> r = leeresraster(breite, hoehe);
    std::vector<std::uint8_t> zeile(zeilenbytes * ebenen);
    std::size_t p = 128;
    std::uint32_t lauf = 0;                    // a run may go on into the next line
    std::uint8_t wert = 0;
    const std::size_t b = static_cast<std::size_t>(breite);
    for (std::size_t y = 0; y < static_cast<std::size_t>(hoehe); ++y) {
        for (std::uint8_t& z : zeile) {
            if (lauf == 0) {
                if (p >= d.size()) {
                    return std::nullopt;
                }
                wert = d[p++];
                lauf = 1;
                if (rle && wert >= 0xC0) {
                    lauf = wert & 0x3Fu;
                    if (p >= d.size()) {
                        return std::nullopt;
                    }
                    wert = d[p++];
                }
                if (lauf == 0) {
                    continue;                  // an empty run: the byte stays as it was
                }
            }
            z = wert;
            --lauf;
        }
        std::uint32_t* ziel = &r->pixel[y * b];
        for (std::size_t x = 0; x < b; ++x) {
            if (bpp == 8 && ebenen >= 3) {
                ziel[x] = rgb(zeile[x], zeile[zeilenbytes + x], zeile[2 * zeilenbytes + x]);
            } else if (bpp == 8) {
                ziel[x] = palette[zeile[x]];
            } else if (bpp == 4) {
                ziel[x] = palette[(zeile[x / 2] >> (x % 2 ? 0 : 4)) & 15u];
            } else {
                std::uint32_t index = 0;
                for (std::size_t e = 0; e < ebenen; ++e) {
                    index |= ((zeile[e * zeilenbytes + x / 8] >> (7 - x % 8)) & 1u) << e;
                }
                ziel[x] = palette[index];
            }
        }
    }
    return r;
}

// ---------------------------------------------------------------- SGI

std::optional<rraster> sgilesen(std::span<const std::uint8_t> d) {
    if (d.size() < 512 || be16(d, 0) != 474) {
        return std::nullopt;
    }
    const bool rle = d[2] == 1;
    const std::size_t bpc = d[3];
    const std::uint32_t dim = be16(d, 4);
    const std::int64_t breite = be16(d, 6);
    const std::int64_t hoehe = dim == 1 ? 1 : be16(d, 8);
    const std::size_t z = dim <= 2 ? 1 : be16(d, 10);
    if (d[2] > 1 || (bpc != 1 && bpc != 2) || dim < 1 || dim > 3 || z < 1 || be32(d, 104) != 0 ||
        !bildgroesseerlaubt(breite, hoehe)) {
        return std::nullopt;
    }
    const std::size_t b = static_cast<std::size_t>(breite), h = static_cast<std::size_t>(hoehe);
    const std::size_t kanaele = std::min<std::size_t>(z, 4);
    if (rle && (d.size() - 512) / 8 < h * z) {
        return std::nullopt;                   // the offset and length tables must be there
    }
    if (!rle && (d.size() - 512) / bpc / b / h < kanaele) {
        return std::nullopt;
    }
    std::optional<rraster> r = leeresraster(breite, hoehe);
    std::vector<std::uint8_t> ebene(b * h * kanaele);
    std::vector<std::uint8_t> zeile(b);
    auto wert = [&](std::size_t i) -> std::uint8_t { return d[i]; };   // the high byte of 16-bit samples
    for (std::size_t c = 0; c < kanaele; ++c) {
        for (std::size_t y = 0; y < h; ++y) {
            std::uint8_t* ziel = &ebene[(c * h + y) * b];
            if (!rle) {
                const std::size_t q = 512 + ((c * h + y) * b) * bpc;
                for (std::size_t x = 0; x < b; ++x) {
                    ziel[x] = wert(q + x * bpc);
                }
                continue;
            }
            const std::size_t anfang = be32(d, 512 + 4 * (y + c * h));
            const std::size_t laenge = be32(d, 512 + 4 * h * z + 4 * (y + c * h));
            if (anfang > d.size() || laenge > d.size() - anfang) {
                return std::nullopt;
            }
            const std::size_t ende = anfang + laenge;
            std::size_t p = anfang;
            std::size_t x = 0;
            while (true) {
                if (p + bpc > ende) {
                    return std::nullopt;
                }
                const std::uint32_t paket = bpc == 2 ? be16(d, p) : d[p];
                p += bpc;
                std::size_t n = paket & 0x7Fu;
                if (n == 0) {
                    break;
                }
                if (n > b - x) {
                    return std::nullopt;
                }
                if (paket & 0x80u) {
                    if (n > (ende - p) / bpc) {
                        return std::nullopt;
                    }
                    for (; n > 0; --n, p += bpc) {
                        ziel[x++] = wert(p);
                    }
                } else {
                    if (p + bpc > ende) {
                        return std::nullopt;
                    }
                    const std::uint8_t v = wert(p);
                    p += bpc;
                    std::fill_n(ziel + x, n, v);
                    x += n;
                }
            }
        }
    }
    for (std::size_t y = 0; y < h; ++y) {
        const std::size_t quelle = h - 1 - y;  // rows are stored from the bottom
        for (std::size_t x = 0; x < b; ++x) {
            auto k = [&](std::size_t c) -> std::uint32_t { return ebene[(c * h + quelle) * b + x]; };
            std::uint32_t rot = k(0), gruen = k(0), blau = k(0), alpha = 255;
            if (kanaele >= 3) {
                gruen = k(1);
                blau = k(2);
            }
            if (kanaele == 2) {
                alpha = k(1);
            } else if (kanaele == 4) {
                alpha = k(3);
            }
            r->pixel[y * b + x] = rgb(aufweiss(rot, alpha), aufweiss(gruen, alpha), aufweiss(blau, alpha));
        }
    }
    return r;
}

// ---------------------------------------------------------------- BMP

namespace {

// What the readers need of a BMP's headers.
struct rbmpkopf {
    std::uint32_t kopf = 0;                    // size of the info header
    std::int64_t breite = 0, hoehe = 0;        // a negative height: rows from the top
    std::uint32_t bits = 0, kompression = 0, farben = 0;
    std::uint64_t daten = 0;                   // where the pixels start
};

std::optional<rbmpkopf> bmpkopf(std::span<const std::uint8_t> d) {
    if (d.size() < 30 || !beginntmit(d, "BM")) {
        return std::nullopt;
    }
    rbmpkopf k;
    k.kopf = le32(d, 14);
    k.daten = le32(d, 10);
    if (k.kopf == 12) {
        k.breite = le16(d, 18);
        k.hoehe = le16(d, 20);
        k.bits = le16(d, 24);
        return k;
    }
    if (k.kopf < 40 || d.size() < 50) {
        return std::nullopt;
    }
    k.breite = static_cast<std::int32_t>(le32(d, 18));
    k.hoehe = static_cast<std::int32_t>(le32(d, 22));
    k.bits = le16(d, 28);
    k.kompression = le32(d, 30);
    k.farben = le32(d, 46);
    return k;
}

constexpr std::uint32_t bmprle8 = 1, bmprle4 = 2;

bool bmplauflaengen(std::span<const std::uint8_t> d) {
    const std::optional<rbmpkopf> k = bmpkopf(d);
    return k && k->kopf != 12 && (k->kompression == bmprle8 || k->kompression == bmprle4);
}

// 32 bits a pixel without masks: the fourth byte is not used.
bool bmpohnealpha(std::span<const std::uint8_t> d) {
    const std::optional<rbmpkopf> k = bmpkopf(d);
    return k && k->kopf != 12 && k->bits == 32 && k->kompression == 0;
}

}  // namespace

std::optional<rraster> bmprlelesen(std::span<const std::uint8_t> d) {
    const std::optional<rbmpkopf> k = bmpkopf(d);
    // Run-length data are stored from the bottom; RLE8 codes 8 bits a pixel, RLE4 4.
    if (!k || k->kopf == 12 || !((k->kompression == bmprle8 && k->bits == 8) ||
                                 (k->kompression == bmprle4 && k->bits == 4)) ||
        !bildgroesseerlaubt(k->breite, k->hoehe) || k->daten > d.size()) {
        return std::nullopt;
    }
    // The colour table after the info header: as many entries as stated,
    // all the bits can name when none is; entries not there are black.
    const std::uint64_t moeglich = std::uint64_t{1} << k->bits;
    const std::uint64_t tabelle = 14 + std::uint64_t{k->kopf};
    const std::uint64_t farben = k->farben == 0 ? moeglich : std::min<std::uint64_t>(k->farben, moeglich);
    if (tabelle > d.size() || (d.size() - tabelle) / 4 < farben) {
        return std::nullopt;
    }
    std::array<std::uint32_t, 256> palette{};
    for (std::size_t i = 0; i < farben; ++i) {
        const std::size_t q = static_cast<std::size_t>(tabelle) + 4 * i;
        palette[i] = rgb(d[q + 2], d[q + 1], d[q]);
    }
    std::optional<rraster> r = leeresraster(k->breite, k->hoehe);
    std::fill(r->pixel.begin(), r->pixel.end(), palette[0]);
    const std::size_t b = static_cast<std::size_t>(k->breite), h = static_cast<std::size_t>(k->hoehe);
    const bool vier = k->kompression == bmprle4;
    // x and y (counted from the bottom row) may run past the picture: such
    // pixels are dropped. Each step takes at least two bytes.
    std::size_t p = static_cast<std::size_t>(k->daten), x = 0, y = 0;
    auto setzen = [&](std::uint32_t index) {
        if (x < b && y < h) {
            r->pixel[(h - 1 - y) * b + x] = palette[index];
        }
        ++x;
    };
    while (true) {
        if (d.size() - p < 2) {
            // No end of the picture: whole only when its last pixel was given.
            if (y >= h || (y == h - 1 && x >= b)) {
                return r;
            }
            return std::nullopt;
        }
        const std::uint32_t n = d[p], wert = d[p + 1];
        p += 2;
        if (n > 0) {
            // A run: one index, or in RLE4 two taking turns.
            for (std::uint32_t i = 0; i < n && x < b; ++i) {
                setzen(vier ? (i % 2 == 0 ? wert >> 4 : wert & 15) : wert);
            }
            continue;
        }
        if (wert == 0) {                       // end of the line
            x = 0;
            ++y;
        } else if (wert == 1) {                // end of the picture
            return r;
        } else if (wert == 2) {                // on by so many pixels right and rows up
            if (d.size() - p < 2) {
                return std::nullopt;
            }
            x += d[p];
            y += d[p + 1];
            p += 2;
        } else {                               // so many indices as they are, to a whole word
            const std::size_t bytes = vier ? (wert + 1) / 2 : wert;
            if (d.size() - p < bytes) {
                return std::nullopt;
            }
            for (std::uint32_t i = 0; i < wert; ++i) {
                const std::uint32_t q = d[p + (vier ? i / 2 : i)];
                setzen(vier ? (i % 2 == 0 ? q >> 4 : q & 15) : q);
            }
            p += std::min(bytes + bytes % 2, d.size() - p);
        }
    }
}

// ---------------------------------------------------------------- the front

namespace {

std::optional<rraster> systemoderstb(tsystembildformat f, std::span<const std::uint8_t> d) {
    std::optional<std::vector<std::uint8_t>> png;
    if (f == tsystembildformat::png) {
        png = pngohneleeredaten(d);
        if (!png) {
            return std::nullopt;
        }
    }
    // A cut GIF is refused as the system's codecs refuse it (the decoder
    // would give the part that is there).
    if (f == tsystembildformat::gif && bildformatnachinhalt(d) == tbildformat::gif && !gifvollstaendig(d)) {
        return std::nullopt;
    }
    rraster r;
    switch (plattform.bilder->dekodieren(f, d, r)) {
    case tdekodierung::gelesen:
        if (!bildgroesseerlaubt(r.breite, r.hoehe) ||
            r.pixel.size() != static_cast<std::size_t>(r.breite) * static_cast<std::size_t>(r.hoehe)) {
            return std::nullopt;
        }
        return r;
    case tdekodierung::fehler:
        return std::nullopt;
    case tdekodierung::nichtzustaendig:
        break;
    }
    if (f == tsystembildformat::tiff) {
        return std::nullopt;
    }
    if (f == tsystembildformat::bmp && bmplauflaengen(d)) {
        return bmprlelesen(d);
    }
    return stblesen(png ? std::span<const std::uint8_t>(*png) : d,
                    !(f == tsystembildformat::bmp && bmpohnealpha(d)));
}

// A BMP read as rows must hold all of them (the decoder would fill the
// missing ones with black).
bool bmpvollstaendig(std::span<const std::uint8_t> d) {
    if (d.size() < 30) {
        return false;
    }
    const std::uint32_t kopf = le32(d, 14);
    std::int64_t b = 0, h = 0, bits = 0, kompression = 0;
    if (kopf == 12) {
        b = le16(d, 18);
        h = le16(d, 20);
        bits = le16(d, 24);
    } else {
        if (d.size() < 34) {
            return false;
        }
        b = static_cast<std::int32_t>(le32(d, 18));
        h = static_cast<std::int32_t>(le32(d, 22));
        bits = le16(d, 28);
        kompression = le32(d, 30);
    }
    // Run-length and embedded forms are checked by the decoder; every other
    // value, named or not, is read as rows of pixels.
    if (kompression == 1 || kompression == 2 || kompression == 4 || kompression == 5) {
        return true;
    }
    h = h < 0 ? -h : h;
    if (!bildgroesseerlaubt(b, h) || bits < 1 || bits > 32) {
        return false;
    }
    const std::int64_t zeile = (b * bits + 31) / 32 * 4;
    return static_cast<std::int64_t>(le32(d, 10)) + zeile * h <= static_cast<std::int64_t>(d.size());
}

}  // namespace

std::optional<rgeladenesbild> bildlesen(std::span<const std::uint8_t> daten, std::string_view endung) {
    ++dekodierungen;
    tbildformat f = bildformatnachinhalt(daten);
    if (f == tbildformat::unbekannt) {
        f = bildformatnachendung(endung);
    }
    std::optional<rraster> r;
    switch (f) {
    case tbildformat::bmp:
        if (bmpvollstaendig(daten)) {
            r = systemoderstb(tsystembildformat::bmp, daten);
        }
        break;
    case tbildformat::jpeg: r = systemoderstb(tsystembildformat::jpeg, daten); break;
    case tbildformat::png: r = systemoderstb(tsystembildformat::png, daten); break;
    case tbildformat::gif: r = systemoderstb(tsystembildformat::gif, daten); break;
    case tbildformat::tiff: r = systemoderstb(tsystembildformat::tiff, daten); break;
    case tbildformat::targa: r = stblesen(daten); break;
    case tbildformat::psd: r = psdlesen(daten); break;
    case tbildformat::pcx: r = pcxlesen(daten); break;
    case tbildformat::sgi: r = sgilesen(daten); break;
    case tbildformat::pnm: r = pnmlesen(daten); break;
    case tbildformat::wmf:
    case tbildformat::emf: {
        std::shared_ptr<const tmetainhalt> m = plattform.bilder->metadatei(daten);
        if (!m || m->breite() <= 0 || m->hoehe() <= 0) {
            return std::nullopt;
        }
        rgeladenesbild b;
        b.meta = std::move(m);
        return b;
    }
    case tbildformat::pdf:
    case tbildformat::keinleser:
    case tbildformat::unbekannt: return std::nullopt;
    }
    if (!r) {
        return std::nullopt;
    }
    rgeladenesbild b;
    b.raster = std::move(*r);
    return b;
}

std::optional<rgeladenesbild> bilddateilesen(const std::string& name) {
    tbufstream datei;
    if (!dateioeffnen(datei, name)) {
        return std::nullopt;
    }
    const std::int64_t groesse = datei.groesse();
    if (groesse <= 0 || groesse > maxdateigroesse) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> daten(static_cast<std::size_t>(groesse));
    if (datei.read(daten.data(), static_cast<std::int32_t>(groesse)) != static_cast<std::int32_t>(groesse) ||
        datei.status != stok) {
        return std::nullopt;
    }
    return bildlesen(daten, dateiendung(name));
}

bool bildartnichtgelesen(std::span<const std::uint8_t> d) {
    switch (bildformatnachinhalt(d)) {
    case tbildformat::jpeg: {
        // The frame header names the coding and the sample precision.
        std::size_t i = 2;
        while (i + 4 <= d.size()) {
            if (d[i] != 0xFF) {
                return false;
            }
            const std::uint8_t m = d[i + 1];
            if (m == 0xFF) {
                ++i;
                continue;
            }
            if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                return !(m <= 0xC2) || (i + 4 < d.size() && d[i + 4] != 8);
            }
            if (m == 0xDA || m == 0xD9) {
                return false;
            }
            i += 2 + be16(d, i + 2);
        }
        return false;
    }
    case tbildformat::psd: {
        if (d.size() < 26) {
            return false;
        }
        const std::uint32_t version = be16(d, 4), tiefe = be16(d, 22), modus = be16(d, 24);
        return version == 2 || (version == 1 && (modus == 7 || modus == 8 || modus == 9 || tiefe == 32));
    }
    case tbildformat::bmp: {
        const std::optional<rbmpkopf> k = bmpkopf(d);
        return k && k->kopf != 12 && (k->kompression == 4 || k->kompression == 5);
    }
    default: return false;
    }
}

bool bilddateiartnichtgelesen(const std::string& name) {
    tbufstream datei;
    if (!dateioeffnen(datei, name)) {
        return false;
    }
    // The headers stand in the first bytes (a JPEG's frame after its
    // application segments).
    const std::int64_t groesse = std::min<std::int64_t>(datei.groesse(), std::int64_t{1} << 20);
    if (groesse <= 0) {
        return false;
    }
    std::vector<std::uint8_t> daten(static_cast<std::size_t>(groesse));
    if (datei.read(daten.data(), static_cast<std::int32_t>(groesse)) != static_cast<std::int32_t>(groesse)) {
        return false;
    }
    return bildartnichtgelesen(daten);
}
