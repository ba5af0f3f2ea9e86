/*
 * Converts texts between UTF-8, UTF-16 and Windows-1252. Decoding of UTF-8 runs through utf8lesen
 * and encoding through utf8anhaengen, so both directions share one set of rules for malformed
 * input. The length and cut functions do not decode; they look only at which bytes start a
 * character. Windows-1252 uses one table for both directions, and the OEM conversions are handed
 * to the platform.
 */
#include "base/textcodec.h"

#include <cstdint>
#include <cstring>

#include "platform/plattform.h"

namespace {

constexpr char32_t ersatz = 0xFFFD;

// Continuation bytes have the top bits 10, which no ASCII or lead byte has; this is what lets the
// functions below find character starts without decoding.
bool folgebyte(unsigned char b) { return (b & 0xC0) == 0x80; }

bool surrogat(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Windows-1252 0x80..0x9F; 0 marks the five bytes the code page leaves out.
constexpr char16_t cp1252oben[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// The lead byte carries the top bits and each further byte six more: U+20AC takes the third form
// and becomes E2 82 AC.
void utf8anhaengen(std::string& t, char32_t c) {
    if (c > 0x10FFFF || surrogat(c)) {
        c = ersatz;
    }
    if (c < 0x80) {
        t += static_cast<char>(c);
    } else if (c < 0x800) {
        t += static_cast<char>(0xC0 | (c >> 6));
        t += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        t += static_cast<char>(0xE0 | (c >> 12));
        t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        t += static_cast<char>(0xF0 | (c >> 18));
        t += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads t[pos] unchecked, so pos must lie inside the text. pos moves by at least one byte, which
// guarantees that the callers' loops end.
char32_t utf8lesen(std::string_view t, std::size_t& pos, tfehlerbyte fehler) {
    const auto b = static_cast<unsigned char>(t[pos]);
    if (b < 0x80) {
        ++pos;
        return b;
    }
    std::size_t laenge = 0;
    char32_t c = 0;
    char32_t kleinste = 0;                     // below it the form is overlong
    // A stray continuation byte or one from 0xF8 up matches no branch and leaves laenge at 0,
    // which makes it invalid.
    if ((b & 0xE0) == 0xC0) {
        laenge = 2, c = b & 0x1F, kleinste = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        laenge = 3, c = b & 0x0F, kleinste = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        laenge = 4, c = b & 0x07, kleinste = 0x10000;
    }
    // Tests the remaining length before any further byte is read, so a sequence cut off by the end
    // of the text is not read past it.
    bool gut = laenge > 0 && laenge <= t.size() - pos;
    for (std::size_t k = 1; gut && k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(t[pos + k]);
        gut = folgebyte(f);
        c = (c << 6) | (f & 0x3F);
    }
    // kleinste catches overlong forms: C0 80 decodes to 0, below 0x80. On an error only the lead
    // byte is consumed, so E2 82 41 gives two invalid characters and then 'A'.
    if (!gut || c < kleinste || c > 0x10FFFF || surrogat(c)) {
        ++pos;
        return fehler == tfehlerbyte::ersatzzeichen ? ersatz : char32_t{b};
    }
    pos += laenge;
    return c;
}

bool utf8gueltig(std::string_view t) {
    std::size_t pos = 0;
    while (pos < t.size()) {
        const auto b = static_cast<unsigned char>(t[pos]);
        const std::size_t vorher = pos;
        // A byte of 0x80 or above is good only as the start of a longer sequence.
        (void)utf8lesen(t, pos, tfehlerbyte::ersatzzeichen);
        // Judged by the distance moved and not by the result, because a genuine U+FFFD in the text
        // (EF BF BD) decodes to the same value as an error.
        if (b >= 0x80 && pos == vorher + 1) {
            return false;
        }
    }
    return true;
}

int utf8zeichen(std::string_view t) {
    int n = 0;
    for (const char b : t) {
        if (!folgebyte(static_cast<unsigned char>(b))) {
            ++n;
        }
    }
    return n;
}

std::string_view utf8anfang(std::string_view t, std::size_t zeichen) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // n counts the characters begun before i, so the cut falls on the lead byte of the first
        // one too many. For the bytes 61 C3 A4 62 and zeichen 2 that is i = 3. The result is a
        // view into t.
        if (!folgebyte(static_cast<unsigned char>(t[i])) && n++ == zeichen) {
            return t.substr(0, i);
        }
    }
    return t;
}

std::string utf8feld(std::string_view t, std::size_t zeichen) {
    std::string feld(utf8anfang(t, zeichen));
    const auto n = static_cast<std::size_t>(utf8zeichen(feld));
    // n is at most zeichen after the cut, so the difference cannot wrap. The field is exact in
    // characters; in bytes it may be longer.
    feld.append(zeichen - n, ' ');
    return feld;
}

// Agrees with the length of utf8zuutf16 for valid text. Stray continuation bytes count nothing
// here but become a unit each there.
int utf16laenge(std::string_view t) {
    int n = 0;
    for (const char z : t) {
        const auto b = static_cast<unsigned char>(z);
        if (!folgebyte(b)) {
            n += b >= 0xF0 ? 2 : 1;
        }
    }
    return n;
}

std::string_view utf16anfang(std::string_view t, int einheiten) {
    int n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto b = static_cast<unsigned char>(t[i]);
        if (!folgebyte(b)) {
            n += b >= 0xF0 ? 2 : 1;
            // A character that needs two units is dropped whole when only one is left.
            if (n > einheiten) {
                return t.substr(0, i);
            }
        }
    }
    return t;
}

std::u16string utf8zuutf16(std::string_view t, tfehlerbyte fehler) {
    std::u16string aus;
    // Enough for the whole result, since no sequence yields more units than it has bytes.
    aus.reserve(t.size());
    std::size_t pos = 0;
    while (pos < t.size()) {
        const char32_t c = utf8lesen(t, pos, fehler);
        if (c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00.
            aus += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            aus += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            aus += static_cast<char16_t>(c);
        }
    }
    return aus;
}

std::string utf16zuutf8(std::u16string_view einheiten) {
    std::string t;
    t.reserve(einheiten.size());
    for (std::size_t i = 0; i < einheiten.size(); ++i) {
        const char32_t c = einheiten[i];
        // Only a high surrogate directly followed by a low one is joined, and the low one is then
        // skipped.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < einheiten.size() && einheiten[i + 1] >= 0xDC00 &&
            einheiten[i + 1] <= 0xDFFF) {
            utf8anhaengen(t, 0x10000 + ((c - 0xD800) << 10) + (einheiten[i + 1] - 0xDC00));
            ++i;
        } else {
            utf8anhaengen(t, c);               // a lone surrogate becomes U+FFFD
        }
    }
    return t;
}

char32_t windows1252zeichen(unsigned char b, tcp1252luecke luecke) {
    if (b < 0x80 || b >= 0xA0) {
        return b;
    }
    const char32_t c = cp1252oben[b - 0x80];
    if (c != 0) {
        return c;
    }
    return luecke == tcp1252luecke::steuerzeichen ? char32_t{b} : ersatz;
}

namespace {

// The length of the run of ASCII bytes at the start of t, eight at a time.
std::size_t asciilauf(std::string_view t) {
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, t.data() + i, 8);
        // The mask tests the top bit of all eight bytes at once, so the machine's byte order does
        // not matter.
        if ((w & 0x8080808080808080u) != 0) {
            break;
        }
    }
    // Finds the exact byte within the word that ended the loop above, and handles the last bytes
    // that fill no word.
    while (i < t.size() && static_cast<unsigned char>(t[i]) < 0x80) {
        ++i;
    }
    return i;
}

}  // namespace

// bytes must not view ziel, which is emptied before bytes is read.
void windows1252zuutf8(std::string_view bytes, tcp1252luecke luecke, std::string& ziel) {
    ziel.clear();
    ziel.reserve(bytes.size());
    while (!bytes.empty()) {
        // ASCII stands for itself.
        const std::size_t n = asciilauf(bytes);
        ziel.append(bytes.data(), n);
        if (n == bytes.size()) {
            break;
        }
        utf8anhaengen(ziel, windows1252zeichen(static_cast<unsigned char>(bytes[n]), luecke));
        bytes.remove_prefix(n + 1);
    }
}

std::string windows1252zuutf8(std::string_view bytes, tcp1252luecke luecke) {
    std::string s;
    windows1252zuutf8(bytes, luecke, s);
    return s;
}

// Between U+0080 and U+009F there is no match, because the table holds no value from that range. b
// stays unchanged on false.
bool windows1252byte(char32_t c, unsigned char& b) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        b = static_cast<unsigned char>(c);
        return true;
    }
    for (unsigned i = 0; i < 32; ++i) {
        if (cp1252oben[i] != 0 && cp1252oben[i] == c) {
            b = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string utf8zuwindows1252(std::string_view t) {
    std::string s;
    s.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        // An invalid byte keeps its own value, so a single E4 that is no UTF-8 comes out as E4
        // again.
        const char32_t c = utf8lesen(t, i, tfehlerbyte::eigenerwert);
        unsigned char b = 0;
        if (windows1252byte(c, b)) {
            s += static_cast<char>(b);
        } else if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
            s += static_cast<char>(c);
        } else {
            s += '?';
        }
    }
    return s;
}

std::string oemzuansi(std::string_view text) { return plattform.codeseiten->oemzuansi(text); }

std::string ansizuoem(std::string_view text) { return plattform.codeseiten->ansizuoem(text); }
