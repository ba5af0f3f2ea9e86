#include "drawing/model/jpeglesen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The block position of the k-th coefficient in coding order.
constexpr std::array<std::uint8_t, 64> zickzack{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                                12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                                35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                                58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

std::int32_t begrenzt16(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -32768, 32767));
}
std::uint8_t begrenzt8(std::int64_t v) { return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255)); }
std::uint8_t begrenzt8(std::int32_t v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// A Huffman table: codes of up to 9 bits by a look-up (length << 8 | value,
// 0 for longer or unused codes), longer ones by the largest code per length.
struct rhuffman {
    bool definiert = false;
    std::array<std::uint16_t, 512> schnell{};
    std::array<std::int32_t, 17> maxcode{};
    std::array<std::int32_t, 17> versatz{};  // value index minus first code, per length
    std::array<std::uint8_t, 256> werte{};
    std::int32_t anzahl = 0;
    std::uint8_t groesster = 0;  // the largest value: above 15 no DC table
};

// False when the counts hold more codes than their lengths can.
bool huffmanbauen(rhuffman& t, std::span<const std::uint8_t> laengen, std::span<const std::uint8_t> werte) {
    t = rhuffman{};
    std::int32_t code = 0, k = 0;
    for (std::int32_t l = 1; l <= 16; ++l) {
        const std::int32_t n = laengen[static_cast<std::size_t>(l - 1)];
        t.versatz[static_cast<std::size_t>(l)] = k - code;
        for (std::int32_t i = 0; i < n; ++i, ++code, ++k) {
            if (code >= (1 << l)) {
                return false;
            }
            if (l <= 9) {
                const std::int32_t anfang = code << (9 - l);
                std::fill_n(t.schnell.begin() + anfang, 1 << (9 - l),
                            static_cast<std::uint16_t>((l << 8) | werte[static_cast<std::size_t>(k)]));
            }
        }
        t.maxcode[static_cast<std::size_t>(l)] = n > 0 ? code - 1 : -1;
        code <<= 1;
    }
    std::copy(werte.begin(), werte.end(), t.werte.begin());
    t.groesster = werte.empty() ? 0 : *std::max_element(werte.begin(), werte.end());
    t.anzahl = k;
    t.definiert = true;
    return true;
}

// The bits of entropy-coded data: stuffed zero bytes dropped; at a marker
// or the end it gives zeros and counts them.
struct rbits {
    std::span<const std::uint8_t> d;
    std::size_t pos = 0;
    std::uint64_t puffer = 0;  // from the top
    std::int32_t anzahl = 0;
    std::int32_t nullen = 0;  // zero bits given since the data stopped
    bool gestoppt = false;
    bool ende = false;  // stopped at the end of the bytes, not at a marker

    void fuellen() {
        // Most bytes are plain data: those first, without the checks below.
        while (anzahl <= 56 && !gestoppt && pos + 1 < d.size() && d[pos] != 0xFF) {
            puffer |= std::uint64_t{d[pos++]} << (56 - anzahl);
            anzahl += 8;
        }
        while (anzahl <= 56) {
            std::uint64_t b = 0;
            if (!gestoppt) {
                if (pos >= d.size() || (d[pos] == 0xFF && pos + 1 >= d.size())) {
                    gestoppt = ende = true;
                } else if (d[pos] != 0xFF) {
                    b = d[pos++];
                } else if (d[pos + 1] == 0) {
                    b = 0xFF;
                    pos += 2;
                } else {
                    gestoppt = true;
                }
            }
            if (gestoppt) {
                nullen += 8;
            }
            puffer |= b << (56 - anzahl);
            anzahl += 8;
        }
    }
    // True once bits past the data were taken.
    bool trocken() const { return nullen > anzahl; }
    void weg(std::int32_t n) {
        puffer <<= n;
        anzahl -= n;
    }
    std::int32_t bits(std::int32_t n) {  // n in 1..16
        if (anzahl < n) {
            fuellen();
        }
        const auto v = static_cast<std::int32_t>(puffer >> (64 - n));
        weg(n);
        return v;
    }
    // n bits (0..16) as a signed value of that size class.
    std::int32_t wert(std::int32_t n) {
        if (n == 0) {
            return 0;
        }
        // Below half the range the value is negative: v - (2^n - 1), without
        // a branch (the signs of coefficients come at random).
        const std::int32_t v = bits(n);
        return v - (((v >> (n - 1)) - 1) & ((1 << n) - 1));
    }
    std::int32_t symbol(const rhuffman& t) {
        if (anzahl < 16) {
            fuellen();
        }
        const std::uint32_t e = t.schnell[static_cast<std::size_t>(puffer >> 55)];
        if (e != 0) {
            weg(static_cast<std::int32_t>(e >> 8));
            return static_cast<std::int32_t>(e & 255);
        }
        const auto c16 = static_cast<std::int32_t>(puffer >> 48);
        for (std::int32_t l = 10; l <= 16; ++l) {
            const std::int32_t c = c16 >> (16 - l);
            if (c <= t.maxcode[static_cast<std::size_t>(l)]) {
                weg(l);
                const std::int32_t i = c + t.versatz[static_cast<std::size_t>(l)];
                return i >= 0 && i < t.anzahl ? t.werte[static_cast<std::size_t>(i)] : 0;
            }
        }
        weg(16);  // no such code: damaged data
        return 0;
    }
    // After a restart interval: on past its marker (bytes before it skipped).
    void neustart() {
        puffer = 0;
        anzahl = nullen = 0;
        gestoppt = ende = false;
        while (pos + 1 < d.size() && !(d[pos] == 0xFF && d[pos + 1] != 0 && d[pos + 1] != 0xFF)) {
            ++pos;
        }
        if (pos + 1 < d.size() && d[pos + 1] >= 0xD0 && d[pos + 1] <= 0xD7) {
            pos += 2;
        }
    }
    bool amrestart() const { return pos + 1 < d.size() && d[pos] == 0xFF && d[pos + 1] >= 0xD0 && d[pos + 1] <= 0xD7; }
};

// One 8-point pass of the integer inverse DCT (the common islow form):
// inputs x[0], x[d], ... x[7d], outputs unscaled in the order 0..7.
template <typename T>
std::array<std::int64_t, 8> idct8(const T* x, std::size_t d) {
    std::int64_t z2 = x[2 * d], z3 = x[6 * d];
    std::int64_t z1 = (z2 + z3) * 4433;
    std::int64_t t2 = z1 - z3 * 15137, t3 = z1 + z2 * 6270;
    std::int64_t t0 = (std::int64_t{x[0]} + x[4 * d]) * 8192, t1 = (std::int64_t{x[0]} - x[4 * d]) * 8192;
    const std::int64_t t10 = t0 + t3, t13 = t0 - t3, t11 = t1 + t2, t12 = t1 - t2;
    t0 = x[7 * d];
    t1 = x[5 * d];
    t2 = x[3 * d];
    t3 = x[d];
    z1 = t0 + t3;
    z2 = t1 + t2;
    z3 = t0 + t2;
    std::int64_t z4 = t1 + t3;
    const std::int64_t z5 = (z3 + z4) * 9633;
    t0 *= 2446;
    t1 *= 16819;
    t2 *= 25172;
    t3 *= 12299;
    z1 *= -7373;
    z2 *= -20995;
    z3 = z3 * -16069 + z5;
    z4 = z4 * -3196 + z5;
    t0 += z1 + z3;
    t1 += z2 + z4;
    t2 += z2 + z3;
    t3 += z1 + z4;
    return {t10 + t3, t11 + t2, t12 + t1, t13 + t0, t13 - t0, t12 - t1, t11 - t2, t10 - t3};
}

#if defined(__SSE2__)

// The same transform on eight lanes of 16 bits at once (x86-64 has SSE2
// always). Every product is half of a pmaddwd pair, the sums of the
// 8-point pass multiplied out to one constant per input:
//   odd part (a, b, c, d = x7, x5, x3, x1), each row the factors of a, b, c, d:
//     t0 = -11363 9633 -6436 2260    t1 = 9633 2261 -11362 6437
//     t2 = -6436 -11362 -2259 9633   t3 = 2260 6437 9633 11363
//   even part: t2 = 4433 x2 - 10704 x6, t3 = 10703 x2 + 4433 x6.
// For inputs of 16 bits no sum leaves 32 bits (the largest is below 2^31 by
// 7 %), so the results are those of the 64-bit pass.

// v[k]: input k of each lane; lo, hi: output k of lanes 0..3 and 4..7.
[[gnu::always_inline]] inline void idct8sse(const __m128i* v, __m128i* lo, __m128i* hi) {
    struct rpaar {
        __m128i l, h;
    };
    auto mal = [](__m128i p, __m128i q, std::int16_t kp, std::int16_t kq) {
        const __m128i k = _mm_set_epi16(kq, kp, kq, kp, kq, kp, kq, kp);
        return rpaar{_mm_madd_epi16(_mm_unpacklo_epi16(p, q), k), _mm_madd_epi16(_mm_unpackhi_epi16(p, q), k)};
    };
    auto plus = [](rpaar a, rpaar b) { return rpaar{_mm_add_epi32(a.l, b.l), _mm_add_epi32(a.h, b.h)}; };
    auto minus = [](rpaar a, rpaar b) { return rpaar{_mm_sub_epi32(a.l, b.l), _mm_sub_epi32(a.h, b.h)}; };
    const rpaar t0 = mal(v[0], v[4], 8192, 8192), t1 = mal(v[0], v[4], 8192, -8192);
    const rpaar t2 = mal(v[2], v[6], 4433, -10704), t3 = mal(v[2], v[6], 10703, 4433);
    const rpaar t10 = plus(t0, t3), t13 = minus(t0, t3), t11 = plus(t1, t2), t12 = minus(t1, t2);
    const rpaar o0 = plus(mal(v[7], v[5], -11363, 9633), mal(v[3], v[1], -6436, 2260));
    const rpaar o1 = plus(mal(v[7], v[5], 9633, 2261), mal(v[3], v[1], -11362, 6437));
    const rpaar o2 = plus(mal(v[7], v[5], -6436, -11362), mal(v[3], v[1], -2259, 9633));
    const rpaar o3 = plus(mal(v[7], v[5], 2260, 6437), mal(v[3], v[1], 9633, 11363));
    const rpaar aus[8] = {plus(t10, o3),  plus(t11, o2),  plus(t12, o1),  plus(t13, o0),
                          minus(t13, o0), minus(t12, o1), minus(t11, o2), minus(t10, o3)};
    for (int k = 0; k < 8; ++k) {
        lo[k] = aus[k].l;
        hi[k] = aus[k].h;
    }
}

[[gnu::always_inline]] inline void transponieren(__m128i* r) {
    const __m128i t0 = _mm_unpacklo_epi16(r[0], r[1]), t1 = _mm_unpackhi_epi16(r[0], r[1]);
    const __m128i t2 = _mm_unpacklo_epi16(r[2], r[3]), t3 = _mm_unpackhi_epi16(r[2], r[3]);
    const __m128i t4 = _mm_unpacklo_epi16(r[4], r[5]), t5 = _mm_unpackhi_epi16(r[4], r[5]);
    const __m128i t6 = _mm_unpacklo_epi16(r[6], r[7]), t7 = _mm_unpackhi_epi16(r[6], r[7]);
    const __m128i u0 = _mm_unpacklo_epi32(t0, t2), u1 = _mm_unpackhi_epi32(t0, t2);
    const __m128i u2 = _mm_unpacklo_epi32(t1, t3), u3 = _mm_unpackhi_epi32(t1, t3);
    const __m128i u4 = _mm_unpacklo_epi32(t4, t6), u5 = _mm_unpackhi_epi32(t4, t6);
    const __m128i u6 = _mm_unpacklo_epi32(t5, t7), u7 = _mm_unpackhi_epi32(t5, t7);
    r[0] = _mm_unpacklo_epi64(u0, u4);
    r[1] = _mm_unpackhi_epi64(u0, u4);
    r[2] = _mm_unpacklo_epi64(u1, u5);
    r[3] = _mm_unpackhi_epi64(u1, u5);
    r[4] = _mm_unpacklo_epi64(u2, u6);
    r[5] = _mm_unpackhi_epi64(u2, u6);
    r[6] = _mm_unpacklo_epi64(u3, u7);
    r[7] = _mm_unpackhi_epi64(u3, u7);
}

// 32-bit lanes packed to 16 bits; weit collects whether a value did not fit.
[[gnu::always_inline]] inline __m128i gepackt(__m128i a, __m128i b, __m128i& weit) {
    const __m128i mitte = _mm_set1_epi32(32768);
    weit = _mm_or_si128(weit, _mm_or_si128(_mm_srli_epi32(_mm_add_epi32(a, mitte), 16),
                                            _mm_srli_epi32(_mm_add_epi32(b, mitte), 16)));
    return _mm_packs_epi32(a, b);
}

bool null(__m128i v) { return _mm_movemask_epi8(_mm_cmpeq_epi32(v, _mm_setzero_si128())) == 0xFFFF; }

// False when a coefficient or a value between the passes does not fit 16
// bits (only damaged data): the 64-bit transform takes the block.
bool idctsse(const std::int32_t* ein, std::uint8_t* aus, std::size_t schritt) {
    __m128i x[8];
    __m128i weit = _mm_setzero_si128(), ac = _mm_setzero_si128();
    for (int r = 0; r < 8; ++r) {
        __m128i a, b;
        std::memcpy(&a, ein + 8 * r, sizeof a);
        std::memcpy(&b, ein + 8 * r + 4, sizeof b);
        x[r] = gepackt(a, b, weit);
        ac = _mm_or_si128(ac, r == 0 ? _mm_srli_si128(x[r], 2) : x[r]);  // row 0 without its DC term
    }
    if (!null(weit)) {
        return false;
    }
    if (null(ac)) {
        // Only the DC term: a flat block.
        const std::uint8_t wert = begrenzt8(((ein[0] * 4 + 16) >> 5) + 128);
        for (std::size_t r = 0; r < 8; ++r) {
            std::memset(aus + r * schritt, wert, 8);
        }
        return true;
    }
    __m128i lo[8], hi[8];
    idct8sse(x, lo, hi);
    const __m128i rund1 = _mm_set1_epi32(1024);
    for (int r = 0; r < 8; ++r) {
        x[r] = gepackt(_mm_srai_epi32(_mm_add_epi32(lo[r], rund1), 11), _mm_srai_epi32(_mm_add_epi32(hi[r], rund1), 11),
                       weit);
    }
    if (!null(weit)) {
        return false;
    }
    transponieren(x);
    idct8sse(x, lo, hi);
    // Rounded, shifted by 18 and moved by 128 at once; 0..255 by the packing.
    const __m128i rund2 = _mm_set1_epi32((1 << 17) + (128 << 18));
    for (int k = 0; k < 8; ++k) {
        x[k] = _mm_packs_epi32(_mm_srai_epi32(_mm_add_epi32(lo[k], rund2), 18),
                               _mm_srai_epi32(_mm_add_epi32(hi[k], rund2), 18));
    }
    transponieren(x);
    for (std::size_t r = 0; r < 8; ++r) {
        const __m128i z = _mm_packus_epi16(x[r], x[r]);
        std::memcpy(aus + r * schritt, &z, 8);
    }
    return true;
}

#endif

// The integer inverse DCT of one block of dequantized coefficients into
// 8 x 8 samples (64-bit sums cannot overflow).
void idct(const std::int32_t* ein, std::uint8_t* aus, std::size_t schritt) {
#if defined(__SSE2__)
    if (idctsse(ein, aus, schritt)) {
        return;
    }
#endif
    std::array<std::int64_t, 64> w{};
    for (std::size_t c = 0; c < 8; ++c) {
        const std::int32_t* s = ein + c;
        if ((s[8] | s[16] | s[24] | s[32] | s[40] | s[48] | s[56]) == 0) {
            for (std::size_t r = 0; r < 8; ++r) {
                w[r * 8 + c] = std::int64_t{s[0]} * 4;
            }
            continue;
        }
        const std::array<std::int64_t, 8> y = idct8(s, 8);
        for (std::size_t r = 0; r < 8; ++r) {
            w[r * 8 + c] = (y[r] + 1024) >> 11;
        }
    }
    for (std::size_t r = 0; r < 8; ++r) {
        const std::int64_t* s = &w[r * 8];
        std::uint8_t* z = aus + r * schritt;
        if ((s[1] | s[2] | s[3] | s[4] | s[5] | s[6] | s[7]) == 0) {
            std::fill_n(z, 8, begrenzt8(((s[0] + 16) >> 5) + 128));
            continue;
        }
        const std::array<std::int64_t, 8> y = idct8(s, 1);
        for (std::size_t c = 0; c < 8; ++c) {
            z[c] = begrenzt8(((y[c] + (std::int64_t{1} << 17)) >> 18) + 128);
        }
    }
}

// The tables of the standard's annex, which a stream that defines no
// Huffman tables (as Motion-JPEG frames) is coded with: DC and AC of the
// luminance (0) and of the chrominance (1), as counts per length and values.
struct rstandardtabelle {
    std::size_t platz;  // DC 0..3, AC 4..7
    std::array<std::uint8_t, 16> laengen;
    std::span<const std::uint8_t> werte;
};
constexpr std::array<std::uint8_t, 12> dcwerte{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<std::uint8_t, 162> acwerte0{
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14,
    0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09,
    0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A,
    0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65,
    0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
    0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9,
    0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA,
    0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA,
    0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA};
constexpr std::array<std::uint8_t, 162> acwerte1{
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22, 0x32,
    0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33, 0x52, 0xF0, 0x15, 0x62, 0x72, 0xD1, 0x0A, 0x16,
    0x24, 0x34, 0xE1, 0x25, 0xF1, 0x17, 0x18, 0x19, 0x1A, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x35, 0x36, 0x37, 0x38, 0x39,
    0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64,
    0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x82, 0x83, 0x84, 0x85, 0x86,
    0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
    0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8,
    0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9,
    0xEA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA};
const std::array<rstandardtabelle, 4> standardtabellen{{
    {0, {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, dcwerte},
    {1, {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, dcwerte},
    {4, {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125}, acwerte0},
    {5, {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 119}, acwerte1},
}};

struct rkomponente {
    std::int32_t id = 0, h = 1, v = 1, tq = 0;
    std::size_t bx = 0, by = 0;            // blocks per row and column, whole MCUs
    std::size_t breite = 0, hoehe = 0;     // samples that are part of the picture
    std::vector<std::uint8_t> ebene;       // bx * 8 samples per row
    std::size_t ringzeilen = 0;            // rows ebene holds: row q at q % ringzeilen
    std::size_t fertig = 0;                // progressive: rows transformed so far
    std::vector<std::int16_t> koeff;       // progressive: 64 per block
    std::vector<std::uint8_t> letzter;     // and per block the last place (coding order) not 0
    std::array<std::int32_t, 64> quant{};  // in block order, fixed at the first scan
    bool quantfest = false;
    std::int32_t dcvorher = 0;
    std::size_t dc = 0, ac = 0;  // tables of the current scan
    // Per coefficient the lowest bit the scans so far gave, 99 for none:
    // the picture is whole when every one has its bit 0.
    std::array<std::int32_t, 64> tiefstesbit = [] {
        std::array<std::int32_t, 64> a{};
        a.fill(99);
        return a;
    }();
};

struct rjpeg {
    std::span<const std::uint8_t> d;
    bool rahmen = false, progressiv = false;
    std::size_t breite = 0, hoehe = 0;
    std::int32_t hmax = 1, vmax = 1;
    std::size_t mcux = 0, mcuy = 0;
    std::vector<rkomponente> k;
    std::array<std::array<std::int32_t, 64>, 4> quant{};
    std::array<bool, 4> quantda{};
    std::array<rhuffman, 8> huffman;  // DC 0..3, AC 4..7
    std::size_t intervall = 0;
    std::int32_t adobe = -1;  // transform flag of APP14, -1 none
    bool gescannt = false;
    std::int32_t scans = 0;
    // Each scan passes over the whole picture: more than any encoder writes
    // is refused.
    static constexpr std::int32_t maxscans = 256;

    // The picture, written a row at a time as soon as the samples it needs
    // are there: during its scan for a sequential picture of one scan
    // (direkt: samples of two MCU rows only), else at the end.
    rraster aus;
    bool direkterlaubt = true, direkt = false, nochmal = false;
    std::size_t naechstezeile = 0;
    std::array<std::vector<std::uint8_t>, 4> puffer;
    std::vector<std::int16_t> summen;
    std::array<std::int32_t, 64> block{};
    bool ohnewandlung = false;
    void ausgabeanlegen();
    // The rows whose samples are there once u rows of units (U rows of
    // samples each, per component) are decoded; all of them when u is past the last.
    void zeilenausgeben(std::size_t u, std::size_t einheitenzeilen, bool einzeln);
    void zeileausgeben(std::size_t y);
    // Progressive: transforms MCU rows of c until its sample row bis is there.
    void nachfuellen(rkomponente& c, std::size_t bis);
    // True when the scans gave every bit of every coefficient.
    bool vollstaendig() const;
    bool rahmenlesen(std::span<const std::uint8_t> s, bool prog);
    bool tabellenlesen(std::span<const std::uint8_t> s);
    bool quantlesen(std::span<const std::uint8_t> s);
    // False when the scan header is broken or the stream is cut inside the
    // scan's data.
    bool scan(std::span<const std::uint8_t> s, std::size_t& pos);
    std::optional<rraster> bild();
};

bool rjpeg::vollstaendig() const {
    return std::all_of(k.begin(), k.end(), [](const rkomponente& c) {
        return std::all_of(c.tiefstesbit.begin(), c.tiefstesbit.end(), [](std::int32_t b) { return b == 0; });
    });
}

bool rjpeg::rahmenlesen(std::span<const std::uint8_t> s, bool prog) {
    if (rahmen || s.size() < 6) {
        return false;
    }
    const std::size_t n = s[5];
    if (s[0] != 8 || (n != 1 && n != 3 && n != 4) || s.size() != 6 + 3 * n) {
        return false;  // 12-bit, or a count the reader does not take
    }
    hoehe = static_cast<std::size_t>((s[1] << 8) | s[2]);
    breite = static_cast<std::size_t>((s[3] << 8) | s[4]);
    if (!bildgroesseerlaubt(static_cast<std::int64_t>(breite), static_cast<std::int64_t>(hoehe))) {
        return false;  // also a height left to a later marker
    }
    k.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        rkomponente& c = k[i];
        c.id = s[6 + 3 * i];
        c.h = s[7 + 3 * i] >> 4;
        c.v = s[7 + 3 * i] & 15;
        c.tq = s[8 + 3 * i];
        if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4 || c.tq > 3) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (k[j].id == c.id) {
                return false;
            }
        }
        hmax = std::max(hmax, c.h);
        vmax = std::max(vmax, c.v);
    }
    const auto hm = static_cast<std::size_t>(hmax), vm = static_cast<std::size_t>(vmax);
    mcux = (breite + 8 * hm - 1) / (8 * hm);
    mcuy = (hoehe + 8 * vm - 1) / (8 * vm);
    std::size_t bloecke = 0;
    for (rkomponente& c : k) {
        const auto h = static_cast<std::size_t>(c.h), v = static_cast<std::size_t>(c.v);
        c.bx = mcux * h;
        c.by = mcuy * v;
        c.breite = (breite * h + hm - 1) / hm;
        c.hoehe = (hoehe * v + vm - 1) / vm;
        bloecke += (c.breite + 7) / 8 * ((c.hoehe + 7) / 8);
    }
    // Each block takes at least a bit of the first scan that holds it: a
    // shorter stream states more picture than it can hold.
    if (d.size() < bloecke / 8) {
        return false;
    }
    for (rkomponente& c : k) {
        if (prog) {
            c.koeff.assign(c.bx * c.by * 64, 0);
            c.letzter.assign(c.bx * c.by, 0);
        }
    }
    rahmen = true;
    progressiv = prog;
    return true;
}

bool rjpeg::tabellenlesen(std::span<const std::uint8_t> s) {
    std::size_t p = 0;
    while (p < s.size()) {
        if (s.size() - p < 17) {
            return false;
        }
        const std::uint32_t klasse = s[p] >> 4, nummer = s[p] & 15;
        std::size_t summe = 0;
        for (std::size_t i = 1; i <= 16; ++i) {
            summe += s[p + i];
        }
        if (klasse > 1 || nummer > 3 || summe > 256 || s.size() - p - 17 < summe) {
            return false;
        }
        if (!huffmanbauen(huffman[klasse * 4 + nummer], s.subspan(p + 1, 16), s.subspan(p + 17, summe))) {
            return false;
        }
        p += 17 + summe;
    }
    return true;
}

bool rjpeg::quantlesen(std::span<const std::uint8_t> s) {
    std::size_t p = 0;
    while (p < s.size()) {
        const std::uint32_t genau = s[p] >> 4, nummer = s[p] & 15;
        const std::size_t groesse = genau == 0 ? 64 : 128;
        if (genau > 1 || nummer > 3 || s.size() - p - 1 < groesse) {
            return false;
        }
        for (std::size_t i = 0; i < 64; ++i) {
            quant[nummer][zickzack[i]] =
                genau == 0 ? s[p + 1 + i] : static_cast<std::int32_t>((s[p + 1 + 2 * i] << 8) | s[p + 2 + 2 * i]);
        }
        quantda[nummer] = true;
        p += 1 + groesse;
    }
    return true;
}

bool rjpeg::scan(std::span<const std::uint8_t> s, std::size_t& pos) {
    if (!rahmen || s.empty() || ++scans > maxscans) {
        return false;
    }
    if (scans == 1) {
        // Tables 0 and 1 the stream has not defined by its first scan are
        // the standard ones.
        for (const rstandardtabelle& t : standardtabellen) {
            if (!huffman[t.platz].definiert && !huffmanbauen(huffman[t.platz], t.laengen, t.werte)) {
                return false;
            }
        }
    }
    const std::size_t n = s[0];
    if (n < 1 || n > k.size() || s.size() != 4 + 2 * n) {
        return false;
    }
    std::array<rkomponente*, 4> teil{};
    std::int32_t bloecke = 0;
    const std::int32_t ss = s[1 + 2 * n], se = s[2 + 2 * n], ah = s[3 + 2 * n] >> 4, al = s[3 + 2 * n] & 15;
    const bool dcteil = !progressiv || ss == 0, acteil = !progressiv || ss > 0;
    if (progressiv &&
        (se < ss || se > 63 || (ss == 0) != (se == 0) || (ss > 0 && n != 1) || al > 13 || (ah != 0 && ah != al + 1))) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t id = s[1 + 2 * i], td = s[2 + 2 * i] >> 4, ta = s[2 + 2 * i] & 15;
        auto c = std::find_if(k.begin(), k.end(), [id](const rkomponente& x) { return x.id == id; });
        if (c == k.end() || std::find(teil.begin(), teil.begin() + static_cast<std::ptrdiff_t>(i), &*c) !=
                                teil.begin() + static_cast<std::ptrdiff_t>(i)) {
            return false;
        }
        if (td > 3 || ta > 3 ||
            (dcteil && (ah == 0 || !progressiv) &&
             (!huffman[static_cast<std::size_t>(td)].definiert || huffman[static_cast<std::size_t>(td)].groesster > 15)) ||
            (acteil && !huffman[static_cast<std::size_t>(4 + ta)].definiert)) {
            return false;  // a table the stream has not defined, or a DC table of sizes past 15
        }
        if (!c->quantfest) {
            if (!quantda[static_cast<std::size_t>(c->tq)]) {
                return false;
            }
            c->quant = quant[static_cast<std::size_t>(c->tq)];
            c->quantfest = true;
        }
        c->dc = static_cast<std::size_t>(td);
        c->ac = static_cast<std::size_t>(4 + ta);
        c->dcvorher = 0;
        teil[i] = &*c;
        bloecke += c->h * c->v;
    }
    if (n > 1 && bloecke > 10) {
        return false;
    }
    if (direkt) {
        // A sequential picture holds no scan after one of all its
        // components; such a stream is read again with whole planes.
        nochmal = true;
        return false;
    }
    if (!progressiv && !gescannt) {
        direkt = direkterlaubt && n == k.size();
        for (rkomponente& c : k) {
            c.ringzeilen = direkt ? 16 * static_cast<std::size_t>(c.v) : c.by * 8;
            c.ebene.assign(c.bx * 8 * c.ringzeilen, 128);
        }
        if (direkt) {
            ausgabeanlegen();
        }
    }
    // One block per unit when the scan holds one component, else whole MCUs.
    std::size_t einheitenx = mcux, einheiteny = mcuy;
    if (n == 1) {
        einheitenx = (teil[0]->breite + 7) / 8;
        einheiteny = (teil[0]->hoehe + 7) / 8;
    }
    rbits b;
    b.d = d;
    b.pos = pos;
    std::int32_t eobrun = 0;
    auto einblock = [&](rkomponente& c, std::size_t x, std::size_t y) {
        if (!progressiv) {
            block.fill(0);
            const std::int32_t kat = std::min(b.symbol(huffman[c.dc]), 16);
            c.dcvorher = begrenzt16(std::int64_t{c.dcvorher} + b.wert(kat));
            block[0] = c.dcvorher * c.quant[0];
            for (std::int32_t i = 1; i < 64;) {
                const std::int32_t rs = b.symbol(huffman[c.ac]), r = rs >> 4, g = rs & 15;
                if (g == 0) {
                    if (r != 15) {
                        break;
                    }
                    i += 16;
                    continue;
                }
                i += r;
                if (i > 63) {
                    break;
                }
                const std::size_t z = zickzack[static_cast<std::size_t>(i)];
                block[z] = b.wert(g) * c.quant[z];
                ++i;
            }
            idct(block.data(), &c.ebene[((y * 8) % c.ringzeilen) * (c.bx * 8) + x * 8], c.bx * 8);
            return;
        }
        std::int16_t* q = &c.koeff[(y * c.bx + x) * 64];
        std::uint8_t& letzter = c.letzter[y * c.bx + x];
        auto setzen = [q](std::size_t z, std::int64_t v) { q[z] = static_cast<std::int16_t>(begrenzt16(v)); };
        if (ss == 0) {
            if (ah == 0) {
                const std::int32_t kat = std::min(b.symbol(huffman[c.dc]), 16);
                c.dcvorher = begrenzt16(std::int64_t{c.dcvorher} + b.wert(kat));
                setzen(0, std::int64_t{c.dcvorher} * (1 << al));
            } else if (b.bits(1) != 0) {
                q[0] = static_cast<std::int16_t>(q[0] | (1 << al));
            }
            return;
        }
        if (ah == 0) {
            if (eobrun > 0) {
                --eobrun;
                return;
            }
            for (std::int32_t i = ss; i <= se;) {
                const std::int32_t rs = b.symbol(huffman[c.ac]), r = rs >> 4, g = rs & 15;
                if (g == 0) {
                    if (r < 15) {
                        eobrun = (1 << r) - 1 + (r > 0 ? b.bits(r) : 0);
                        break;
                    }
                    i += 16;
                    continue;
                }
                i += r;
                if (i > se) {
                    break;
                }
                setzen(zickzack[static_cast<std::size_t>(i)], std::int64_t{b.wert(g)} * (1 << al));
                letzter = std::max(letzter, static_cast<std::uint8_t>(i));
                ++i;
            }
            return;
        }
        // Refinement: one more bit of each coefficient already set, and new
        // coefficients of magnitude 1 << al among those still zero.
        const std::int32_t eins = 1 << al;
        auto korrigieren = [&](std::size_t z) {
            if (b.bits(1) != 0 && (q[z] & eins) == 0) {
                setzen(z, std::int64_t{q[z]} + (q[z] >= 0 ? eins : -eins));
            }
        };
        std::int32_t i = ss;
        if (eobrun == 0) {
            for (; i <= se; ++i) {
                const std::int32_t rs = b.symbol(huffman[c.ac]), g = rs & 15;
                std::int32_t r = rs >> 4, neu = 0;
                if (g != 0) {
                    neu = b.bits(1) != 0 ? eins : -eins;
                } else if (r != 15) {
                    eobrun = (1 << r) + (r > 0 ? b.bits(r) : 0);
                    break;
                }
                for (; i <= se; ++i) {
                    const std::size_t z = zickzack[static_cast<std::size_t>(i)];
                    if (q[z] != 0) {
                        korrigieren(z);
                    } else if (r-- == 0) {
                        break;
                    }
                }
                if (neu != 0 && i <= se) {
                    q[zickzack[static_cast<std::size_t>(i)]] = static_cast<std::int16_t>(neu);
                    letzter = std::max(letzter, static_cast<std::uint8_t>(i));
                }
            }
        }
        if (eobrun > 0) {
            // Past the last coefficient not 0 there is nothing to refine
            // (a coefficient once set never returns to 0).
            for (const std::int32_t ende = std::min<std::int32_t>(se, letzter); i <= ende; ++i) {
                if (q[zickzack[static_cast<std::size_t>(i)]] != 0) {
                    korrigieren(zickzack[static_cast<std::size_t>(i)]);
                }
            }
            --eobrun;
        }
    };
    // A block not decoded (after damage) is grey.
    auto grau = [&](rkomponente& c, std::size_t x, std::size_t y) {
        for (std::size_t r = 0; r < 8; ++r) {
            std::fill_n(&c.ebene[((y * 8 + r) % c.ringzeilen) * (c.bx * 8) + x * 8], 8, std::uint8_t{128});
        }
    };
    auto einheit = [&](std::size_t e, bool lesen) {
        const std::size_t ex = e % einheitenx, ey = e / einheitenx;
        for (std::size_t i = 0; i < n; ++i) {
            rkomponente& c = *teil[i];
            const std::size_t h = n == 1 ? 1 : static_cast<std::size_t>(c.h), v = n == 1 ? 1 : static_cast<std::size_t>(c.v);
            for (std::size_t y = 0; y < v; ++y) {
                for (std::size_t x = 0; x < h; ++x) {
                    if (lesen) {
                        einblock(c, ex * h + x, ey * v + y);
                    } else if (direkt) {
                        grau(c, ex * h + x, ey * v + y);
                    }
                }
            }
        }
        if (direkt && (e + 1) % einheitenx == 0) {
            zeilenausgeben((e + 1) / einheitenx, einheiteny, n == 1);
        }
    };
    const std::size_t einheiten = einheitenx * einheiteny;
    for (std::size_t e = 0; e < einheiten; ++e) {
        if (intervall > 0 && e > 0 && e % intervall == 0) {
            b.neustart();
            eobrun = 0;
            for (std::size_t i = 0; i < n; ++i) {
                teil[i]->dcvorher = 0;
            }
        }
        einheit(e, true);
        if (b.trocken()) {
            if (b.ende) {
                return false;  // cut inside the scan
            }
            // A marker inside the data: the rest of its interval stays as
            // it is; without a restart marker next, the rest of the scan.
            const std::size_t bis =
                intervall == 0 || !b.amrestart() ? einheiten : std::min((e / intervall + 1) * intervall, einheiten);
            while (e + 1 < bis) {
                einheit(++e, false);
            }
            if (bis == einheiten) {
                break;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::int32_t z = progressiv ? ss : 0; z <= (progressiv ? se : 63); ++z) {
            teil[i]->tiefstesbit[static_cast<std::size_t>(z)] = progressiv ? al : 0;
        }
    }
    pos = b.pos;
    gescannt = true;
    return true;
}

// libjpeg's YCbCr tables, 16 fraction bits.
struct rfarbtabellen {
    std::array<std::int32_t, 256> crr{}, cbb{}, crg{}, cbg{};
    rfarbtabellen() {
        for (std::int32_t i = 0; i < 256; ++i) {
            const std::int32_t x = i - 128;
            const auto u = static_cast<std::size_t>(i);
            crr[u] = (91881 * x + 32768) >> 16;
            cbb[u] = (116130 * x + 32768) >> 16;
            crg[u] = -46802 * x;
            cbg[u] = -22554 * x + 32768;
        }
    }
};

// A component's samples of picture row y, brought to the full width:
// triangle filters for halved width and height, else repeated samples.
const std::uint8_t* zeileholen(const rkomponente& c, std::int32_t hmax, std::int32_t vmax, std::size_t breite,
                               std::size_t y, std::vector<std::uint8_t>& aus, std::vector<std::int16_t>& summen) {
    const std::size_t schritt = c.bx * 8, w = c.breite;
    const bool h2 = c.h * 2 == hmax && w > 2, v2 = c.v * 2 == vmax;
    if (c.h == hmax && c.v == vmax) {
        return &c.ebene[(y % c.ringzeilen) * schritt];
    }
    if ((h2 && (c.v == vmax || v2)) || (c.h == hmax && v2)) {
        const std::size_t zy = c.v == vmax ? y : y / 2;
        const std::uint8_t* a = &c.ebene[(zy % c.ringzeilen) * schritt];
        const std::uint8_t* n = a;
        if (c.v != vmax) {
            const std::size_t ny = y % 2 == 0 ? (zy == 0 ? 0 : zy - 1) : std::min(zy + 1, c.hoehe - 1);
            n = &c.ebene[(ny % c.ringzeilen) * schritt];
        }
        if (!h2) {
            const std::int32_t rund = y % 2 == 0 ? 1 : 2;
            for (std::size_t x = 0; x < breite; ++x) {
                aus[x] = static_cast<std::uint8_t>((a[x] * 3 + n[x] + rund) >> 2);
            }
            return aus.data();
        }
        // Each output pixel three parts its sample, one part the next one
        // out: over the column sums of the row (3 parts this row, 1 part the
        // next one out) when the height is halved too. The sums carry the
        // edge samples once more on each side.
        const bool halbhoch = c.v != vmax;
        const std::int32_t gerade = halbhoch ? 8 : 1, ungerade = halbhoch ? 7 : 2, schieben = halbhoch ? 4 : 2;
        std::int16_t* s = summen.data() + 1;
        for (std::size_t x = 0; x < w; ++x) {
            s[x] = static_cast<std::int16_t>(halbhoch ? a[x] * 3 + n[x] : a[x]);
        }
        s[-1] = s[0];
        s[w] = s[w - 1];
        std::size_t x = 0;
#if defined(__SSE2__)
        const __m128i drei = _mm_set1_epi16(3), rg = _mm_set1_epi16(static_cast<std::int16_t>(gerade)),
                      ru = _mm_set1_epi16(static_cast<std::int16_t>(ungerade));
        for (; x + 8 <= w; x += 8) {
            __m128i links, mitte, rechts;
            std::memcpy(&links, s + x - 1, sizeof links);
            std::memcpy(&mitte, s + x, sizeof mitte);
            std::memcpy(&rechts, s + x + 1, sizeof rechts);
            const __m128i m3 = _mm_mullo_epi16(mitte, drei);
            const __m128i g = _mm_srai_epi16(_mm_add_epi16(_mm_add_epi16(m3, links), rg), schieben);
            const __m128i u = _mm_srai_epi16(_mm_add_epi16(_mm_add_epi16(m3, rechts), ru), schieben);
            const __m128i paare = _mm_unpacklo_epi8(_mm_packus_epi16(g, g), _mm_packus_epi16(u, u));
            std::memcpy(&aus[2 * x], &paare, sizeof paare);
        }
#endif
        for (; x < w; ++x) {
            const std::int16_t* p = s + x;     // p[-1] is the edge sample again at x = 0
            aus[2 * x] = static_cast<std::uint8_t>((p[0] * 3 + p[-1] + gerade) >> schieben);
            aus[2 * x + 1] = static_cast<std::uint8_t>((p[0] * 3 + p[1] + ungerade) >> schieben);
        }
        return aus.data();
    }
    const std::uint8_t* a =
        &c.ebene[(std::min(y * static_cast<std::size_t>(c.v) / static_cast<std::size_t>(vmax), c.hoehe - 1) %
                  c.ringzeilen) *
                 schritt];
    for (std::size_t x = 0; x < breite; ++x) {
        aus[x] = a[std::min(x * static_cast<std::size_t>(c.h) / static_cast<std::size_t>(hmax), w - 1)];
    }
    return aus.data();
}

#if defined(__SSE2__)

// YCbCr rows to pixels eight at a time by the tables' own sums, each
// product of a constant above 16 bits split into a shift and a pmaddwd
// pair: crr = ((d << 16) + 26345 d + 32768) >> 16, cbb = ((d << 17) -
// 14942 d + 32768) >> 16, green = (-22554 db + 18734 dr - (dr << 16) +
// 32768) >> 16. Returns how many pixels it did.
std::size_t ycbcrsse(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr, std::uint32_t* ziel,
                     std::size_t n) {
    const __m128i null = _mm_setzero_si128(), mitte = _mm_set1_epi16(128), eins = _mm_set1_epi16(1);
    const __m128i krot = _mm_set_epi16(-32768, 26345, -32768, 26345, -32768, 26345, -32768, 26345);
    const __m128i kblau = _mm_set_epi16(-32768, -14942, -32768, -14942, -32768, -14942, -32768, -14942);
    const __m128i kgruen = _mm_set_epi16(18734, -22554, 18734, -22554, 18734, -22554, 18734, -22554);
    const __m128i rund = _mm_set1_epi32(32768);
    auto laden = [&](const std::uint8_t* q) {
        __m128i v = null;
        std::memcpy(&v, q, 8);
        return _mm_unpacklo_epi8(v, null);
    };
    auto kanal = [&](__m128i l, __m128i summelo, __m128i summehi) {
        const __m128i lo = _mm_add_epi32(_mm_unpacklo_epi16(l, null), _mm_srai_epi32(summelo, 16));
        const __m128i hi = _mm_add_epi32(_mm_unpackhi_epi16(l, null), _mm_srai_epi32(summehi, 16));
        const __m128i w = _mm_packs_epi32(lo, hi);
        return _mm_packus_epi16(w, w);
    };
    std::size_t x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m128i l = laden(y + x), db = _mm_sub_epi16(laden(cb + x), mitte), dr = _mm_sub_epi16(laden(cr + x), mitte);
        // (d, 1) pairs: the 1 times -32768 and the shifted d make up the
        // rounding and the part of the factor above 16 bits; the rounding
        // 32768 is -32768 + 65536, the 65536 added to the shifted d.
        const __m128i dre = _mm_unpacklo_epi16(dr, eins), drz = _mm_unpackhi_epi16(dr, eins);
        const __m128i dbe = _mm_unpacklo_epi16(db, eins), dbz = _mm_unpackhi_epi16(db, eins);
        const __m128i drlo = _mm_unpacklo_epi16(null, dr), drhi = _mm_unpackhi_epi16(null, dr);  // dr << 16
        const __m128i dblo = _mm_unpacklo_epi16(null, db), dbhi = _mm_unpackhi_epi16(null, db);  // db << 16
        const __m128i extra = _mm_set1_epi32(65536);
        const __m128i r = kanal(l, _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(dre, krot), drlo), extra),
                                _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(drz, krot), drhi), extra));
        const __m128i b = kanal(l, _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(dbe, kblau), _mm_slli_epi32(dblo, 1)), extra),
                                _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(dbz, kblau), _mm_slli_epi32(dbhi, 1)), extra));
        const __m128i gl = _mm_madd_epi16(_mm_unpacklo_epi16(db, dr), kgruen);
        const __m128i gh = _mm_madd_epi16(_mm_unpackhi_epi16(db, dr), kgruen);
        const __m128i g = kanal(l, _mm_add_epi32(_mm_sub_epi32(gl, drlo), rund), _mm_add_epi32(_mm_sub_epi32(gh, drhi), rund));
        const __m128i rg = _mm_unpacklo_epi8(r, g), b0 = _mm_unpacklo_epi8(b, null);
        const __m128i p0 = _mm_unpacklo_epi16(rg, b0), p1 = _mm_unpackhi_epi16(rg, b0);
        std::memcpy(ziel + x, &p0, sizeof p0);
        std::memcpy(ziel + x + 4, &p1, sizeof p1);
    }
    return x;
}

#endif

std::uint32_t mal255(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

void rjpeg::ausgabeanlegen() {
    aus.breite = static_cast<int>(breite);
    aus.hoehe = static_cast<int>(hoehe);
    // Every pixel is written: no need to fill them first.
    auto* pixel = static_cast<std::uint32_t*>(std::malloc(breite * hoehe * sizeof(std::uint32_t)));
    if (pixel == nullptr) {
        throw std::bad_alloc();
    }
    aus.pixel = tpixelfeld(pixel, breite * hoehe, &std::free);
    for (std::size_t i = 0; i < k.size(); ++i) {
        puffer[i].assign(std::max(breite, 2 * k[i].breite), 0);
    }
    summen.assign(breite + 2, 0);
    // Three components are RGB by Adobe's flag 0 or by the ids R, G, B,
    // else YCbCr; four are CMYK (stored inverted) by Adobe's flag 0 or
    // without Adobe's marker, else YCCK.
    const bool rgbids = k.size() == 3 && k[0].id == 'R' && k[1].id == 'G' && k[2].id == 'B';
    ohnewandlung = k.size() == 4 ? adobe <= 0 : adobe == 0 || (adobe < 0 && rgbids);
}

// The last sample row of c the filters read for picture row y: at most one
// past the row of y.
std::size_t letztezeile(const rkomponente& c, std::int32_t vmax, std::size_t y) {
    return std::min(y * static_cast<std::size_t>(c.v) / static_cast<std::size_t>(vmax) + 1, c.hoehe - 1);
}

void rjpeg::zeilenausgeben(std::size_t u, std::size_t einheitenzeilen, bool einzeln) {
    for (; naechstezeile < hoehe; ++naechstezeile) {
        for (const rkomponente& c : k) {
            const std::size_t da = (einzeln ? 8 : 8 * static_cast<std::size_t>(c.v)) * u;
            if (u < einheitenzeilen && letztezeile(c, vmax, naechstezeile) >= da) {
                return;
            }
        }
        zeileausgeben(naechstezeile);
    }
}

void rjpeg::nachfuellen(rkomponente& c, std::size_t bis) {
    const std::size_t schritt = c.bx * 8, mcuzeile = 8 * static_cast<std::size_t>(c.v);
    while (c.fertig <= bis && c.fertig < c.by * 8) {
        for (std::size_t y = c.fertig / 8; y < (c.fertig + mcuzeile) / 8; ++y) {
            std::uint8_t* ziel = &c.ebene[((y * 8) % c.ringzeilen) * schritt];
            for (std::size_t x = 0; x < c.bx && c.quantfest; ++x) {  // in no scan: stays grey
                const std::int16_t* q = &c.koeff[(y * c.bx + x) * 64];
                for (std::size_t i = 0; i < 64; ++i) {
                    block[i] = q[i] * c.quant[i];
                }
                idct(block.data(), ziel + x * 8, schritt);
            }
        }
        c.fertig += mcuzeile;
    }
}

void rjpeg::zeileausgeben(std::size_t y) {
    static const rfarbtabellen t;
    std::array<const std::uint8_t*, 4> z{};
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (progressiv) {
            nachfuellen(k[i], letztezeile(k[i], vmax, y));
        }
        z[i] = zeileholen(k[i], hmax, vmax, breite, y, puffer[i], summen);
    }
    std::uint32_t* ziel = &aus.pixel[y * breite];
    if (k.size() == 1) {
        for (std::size_t x = 0; x < breite; ++x) {
            ziel[x] = z[0][x] * 0x010101u;
        }
        return;
    }
    if (k.size() == 3 && !ohnewandlung) {
        std::size_t x = 0;
#if defined(__SSE2__)
        x = ycbcrsse(z[0], z[1], z[2], ziel, breite);
#endif
        for (; x < breite; ++x) {
            const std::int32_t l = z[0][x];
            const std::size_t cb = z[1][x], cr = z[2][x];
            ziel[x] = begrenzt8(l + t.crr[cr]) | (std::uint32_t{begrenzt8(l + ((t.cbg[cb] + t.crg[cr]) >> 16))} << 8) |
                      (std::uint32_t{begrenzt8(l + t.cbb[cb])} << 16);
        }
        return;
    }
    for (std::size_t x = 0; x < breite; ++x) {
        const std::uint32_t y0 = z[0][x];
        std::uint32_t rot = y0, gruen = z[1][x], blau = z[2][x];
        if (!ohnewandlung) {
            const std::int32_t l = static_cast<std::int32_t>(y0);
            const std::size_t cb = z[1][x], cr = z[2][x];
            rot = begrenzt8(l + t.crr[cr]);
            gruen = begrenzt8(l + ((t.cbg[cb] + t.crg[cr]) >> 16));
            blau = begrenzt8(l + t.cbb[cb]);
        }
        if (k.size() == 4) {
            const std::uint32_t schwarz = z[3][x];
            if (!ohnewandlung) {
                rot = 255 - rot;
                gruen = 255 - gruen;
                blau = 255 - blau;
            }
            rot = mal255(rot, schwarz);
            gruen = mal255(gruen, schwarz);
            blau = mal255(blau, schwarz);
        }
        ziel[x] = rot | (gruen << 8) | (blau << 16);
    }
}

std::optional<rraster> rjpeg::bild() {
    if (!rahmen || !gescannt) {
        return std::nullopt;
    }
    if (!direkt) {
        // A progressive picture's coefficients are transformed one MCU row
        // at a time, as the rows need them, into two MCU rows of samples
        // (the filters reach one row beyond their own).
        if (progressiv) {
            for (rkomponente& c : k) {
                c.ringzeilen = 16 * static_cast<std::size_t>(c.v);
                c.ebene.assign(c.bx * 8 * c.ringzeilen, 128);
            }
        }
        ausgabeanlegen();
        for (std::size_t y = 0; y < hoehe; ++y) {
            zeileausgeben(y);
        }
    }
    return std::move(aus);
}

std::size_t beginnnach(std::span<const std::uint8_t> d) {
    std::size_t i = 1;
    while (i < d.size() && d[i] == 0xFF) {
        ++i;
    }
    return d.size() >= 2 && d[0] == 0xFF && i < d.size() && d[i] == 0xD8 ? i + 1 : 0;
}


// nochmal: the stream must be read again without direkterlaubt.
std::optional<rraster> lesen(std::span<const std::uint8_t> d, bool direkterlaubt, bool& nochmal) {
    std::size_t p = beginnnach(d);
    if (p == 0) {
        return std::nullopt;
    }
    rjpeg j;
    j.d = d;
    j.direkterlaubt = direkterlaubt;
    bool ende = false;
    while (true) {
        // The next marker, past fill bytes and anything between markers.
        while (p + 1 < d.size() && !(d[p] == 0xFF && d[p + 1] != 0 && d[p + 1] != 0xFF)) {
            ++p;
        }
        if (p + 1 >= d.size()) {
            break;  // no end marker
        }
        const std::uint8_t m = d[p + 1];
        p += 2;
        if (m == 0xD9) {
            ende = true;
            break;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            continue;
        }
        if (m == 0xD8 || d.size() - p < 2) {
            return std::nullopt;
        }
        const std::size_t laenge = static_cast<std::size_t>((d[p] << 8) | d[p + 1]);
        if (laenge < 2 || d.size() - p < laenge) {
            return std::nullopt;
        }
        const std::span<const std::uint8_t> s = d.subspan(p + 2, laenge - 2);
        p += laenge;
        bool gut = true;
        switch (m) {
        case 0xC0:
        case 0xC1: gut = j.rahmenlesen(s, false); break;
        case 0xC2: gut = j.rahmenlesen(s, true); break;
        case 0xC4: gut = j.tabellenlesen(s); break;
        case 0xDB: gut = j.quantlesen(s); break;
        case 0xDD:
            gut = s.size() == 2;
            j.intervall = gut ? static_cast<std::size_t>((s[0] << 8) | s[1]) : 0;
            break;
        case 0xDA: gut = j.scan(s, p); break;
        case 0xEE:
            if (s.size() >= 12 && s[0] == 'A' && s[1] == 'd' && s[2] == 'o' && s[3] == 'b' && s[4] == 'e') {
                j.adobe = s[11];
            }
            break;
        default:
            // Other frame kinds (lossless, hierarchical, arithmetic coding)
            // are refused; anything else is skipped.
            gut = !((m >= 0xC3 && m <= 0xCF && m != 0xC4 && m != 0xCC) || m == 0xDE || m == 0xDF);
            break;
        }
        if (!gut) {
            nochmal = j.nochmal;
            return std::nullopt;
        }
    }
    // Without its end marker a stream whose scans have not given the whole
    // picture was cut (after a scan of a progressive picture, or before
    // the scan of a component): refused as a cut inside a scan is.
    if (!ende && !j.vollstaendig()) {
        return std::nullopt;
    }
    return j.bild();
}

}  // namespace

std::optional<rraster> jpeglesen(std::span<const std::uint8_t> d) {
    bool nochmal = false;
    std::optional<rraster> r = lesen(d, true, nochmal);
    return nochmal ? lesen(d, false, nochmal) : std::move(r);
}

bool jpegbeginn(std::span<const std::uint8_t> daten) { return beginnnach(daten) != 0; }
