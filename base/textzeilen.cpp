/*
 * Splits texts into lines and fields and converts numbers to and from text. The reader takes a
 * line with zeile, erstewort cuts out its first word, and ganzganz or realganz must then consume
 * that word completely. These parsers set their result only on success. The writer appends to its
 * text; real numbers get a fixed layout of 23 characters that realfeld and ersterreal can read
 * back.
 */
#include "base/textzeilen.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/zahltext.h"

namespace {

bool leer(char c) { return c == ' ' || c == '\t'; }

std::string_view getrimmt(std::string_view t) {
    while (!t.empty() && leer(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && leer(t.back())) {
        t.remove_suffix(1);
    }
    return t;
}

// A blank line gives an empty view, which both number parsers refuse.
std::string_view erstewort(std::string_view z) {
    while (!z.empty() && leer(z.front())) {
        z.remove_prefix(1);
    }
    std::size_t n = 0;
    while (n < z.size() && !leer(z[n])) {
        ++n;
    }
    return z.substr(0, n);
}

// The first '\r' or '\n' of the n bytes at a, n when there is none;
// sixteen bytes at a time while sixteen are left.
std::size_t zeilenende(const char* a, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; i + 16 <= n; i += 16) {
        __m128i w;
        std::memcpy(&w, a + i, 16);
        // Bit k of the mask stands for byte k, so the lowest set bit is the first line end. For
        // "abc" followed by CR LF bits 3 and 4 are set and the result is 3.
        const int treffer = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(w, lf), _mm_cmpeq_epi8(w, cr)));
        if (treffer != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(treffer)));
        }
    }
#endif
    while (i < n && a[i] != '\n' && a[i] != '\r') {
        ++i;
    }
    return i;
}

bool ganzganz(std::string_view t, std::int32_t& wert) {
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        // from_chars takes a minus but no plus, hence the plus is removed above; without this test
        // "+-5" would pass as -5.
        if (!t.empty() && t.front() == '-') {
            return false;
        }
    }
    if (t.empty()) {
        return false;
    }
    // Up to nine digits and nothing else: no sign, no overflow.
    if (t.size() <= 9) {
        std::int32_t w = 0;
        std::size_t i = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            w = w * 10 + (t[i] - '0');
            ++i;
        }
        if (i == t.size()) {
            wert = w;
            return true;
        }
    }
    // Takes signed numbers and those of ten or more digits; a value beyond 32 bits, such as
    // 2147483648, is refused.
    std::int32_t w = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), w);
    if (fehler != std::errc() || ende != t.data() + t.size()) {
        return false;
    }
    wert = w;
    return true;
}

// The whole text must be the number; a leading '+' is allowed.
bool realganz(std::string_view t, double& wert) {
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
            return false;
        }
    }
    if (t.empty()) {
        return false;
    }
    double w = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), w, std::chars_format::general);
    // Comes before the range check, because from_chars also reports the end of the number when its
    // value is out of range. Trailing characters are thus refused in either case.
    if (ende != t.data() + t.size()) {
        return false;
    }
    if (fehler == std::errc::result_out_of_range) {
        // The largest doubles are written rounded to 15 digits, just beyond
        // the range: they read back as the largest. Values too small for a
        // double read as 0.
        const std::size_t e = t.find_first_of("eE");
        std::int32_t exponent = 0;
        if (e == std::string_view::npos || !ganzganz(t.substr(e + 1), exponent)) {
            return false;
        }
        // The exponent's sign tells underflow from overflow: 1E-400 becomes 0.
        if (exponent < 0) {
            w = 0.0;
        } else {
            // Reads the number again at a tenth of its size, where it fits into a double.
            // 1.79769313486232E+308 becomes 1.79769313486232e307, which is within the limit and
            // yields the largest double; 2E+308 becomes 2e307 and is refused.
            const std::string kleiner = std::string(t.substr(0, e)) + "e" + ganzzahltext(exponent - 1, 1);
            double zehntel = 0;
            const auto [e2, f2] =
                std::from_chars(kleiner.data(), kleiner.data() + kleiner.size(), zehntel, std::chars_format::general);
            // The margin of 1e-14 covers the rounding to 15 digits, by which the written value can
            // exceed the true maximum.
            const double grenze = std::numeric_limits<double>::max() / 10 * (1 + 1e-14);
            if (f2 != std::errc() || e2 != kleiner.data() + kleiner.size() || std::fabs(zehntel) > grenze) {
                return false;
            }
            w = std::copysign(std::numeric_limits<double>::max(), zehntel);
        }
    } else if (fehler != std::errc()) {
        return false;
    }
    wert = w;
    return true;
}

}  // namespace

void standardrealzeichen(double x, char* ziel) {
    if (!std::isfinite(x)) {
        const std::string_view w = std::isnan(x) ? "Nan" : (x > 0 ? "+Inf" : "-Inf");
        // These words are set flush right. realganz reads them back, since from_chars knows inf
        // and nan in either case and the plus is removed first.
        std::fill(ziel, ziel + 23 - w.size(), ' ');
        std::copy(w.begin(), w.end(), ziel + 23 - w.size());
        return;
    }
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 14);
    if (fehler != std::errc()) {
        std::fill(ziel, ziel + 23, ' ');
        return;
    }
    // puffer holds [-]d.dddddddddddddde(+|-)dd[d]: 16 characters of mantissa.
    const bool negativ = puffer[0] == '-';
    const char* m = puffer + (negativ ? 1 : 0);
    ziel[0] = negativ ? '-' : ' ';
    std::copy(m, m + 16, ziel + 1);
    ziel[17] = 'E';
    ziel[18] = m[17];
    const char* e = m + 18;
    const std::size_t n = static_cast<std::size_t>(ende - e);
    // to_chars gives two or three exponent digits; zeros on the left make them four, so e+03
    // becomes E+0003.
    std::fill(ziel + 19, ziel + 23 - n, '0');
    std::copy(e, static_cast<const char*>(ende), ziel + 23 - n);
}

std::string standardrealtext(double x) {
    std::string s(23, ' ');
    standardrealzeichen(x, s.data());
    return s;
}

bool realfeld(std::string_view text, double& wert) { return realganz(getrimmt(text), wert); }
bool ganzfeld(std::string_view text, std::int32_t& wert) {
    // Blanks, up to nine digits, blanks: the value in one pass.
    std::size_t i = 0;
    while (i < text.size() && leer(text[i])) {
        ++i;
    }
    const std::size_t anfang = i;
    std::int32_t w = 0;
    // Nine digits cannot overflow w. A tenth digit or a sign stops the scan short of the end, and
    // the text then goes to ganzganz below.
    while (i < text.size() && i - anfang < 9 && text[i] >= '0' && text[i] <= '9') {
        w = w * 10 + (text[i] - '0');
        ++i;
    }
    const std::size_t ende = i;
    while (i < text.size() && leer(text[i])) {
        ++i;
    }
    if (ende > anfang && i == text.size()) {
        wert = w;
        return true;
    }
    return ganzganz(getrimmt(text), wert);
}
// Runs of separators yield no empty words: with ';' as the separator "a;;b" gives two words. The
// views point into zeile, which must outlive them.
std::vector<std::string_view> woerter(std::string_view zeile, std::string_view trenner) {
    std::vector<std::string_view> w;
    std::size_t a = 0;
    while (a < zeile.size()) {
        const std::size_t e = std::min(zeile.find_first_of(trenner, a), zeile.size());
        if (e > a) {
            w.push_back(zeile.substr(a, e - a));
        }
        a = e + 1;
    }
    return w;
}

// Keeps empty fields, unlike woerter: "a;;b" gives three. A line without a separator, even an
// empty one, gives one field. The views point into zeile.
std::vector<std::string_view> felder(std::string_view zeile, char trenner) {
    std::vector<std::string_view> f;
    for (std::size_t a = 0;;) {
        const std::size_t e = zeile.find(trenner, a);
        if (e == std::string_view::npos) {
            f.push_back(zeile.substr(a));
            return f;
        }
        f.push_back(zeile.substr(a, e - a));
        a = e + 1;
    }
}

// Whatever follows the first word is ignored, so "12 mm" reads as 12.
bool ersterreal(std::string_view zeile, double& wert) { return realganz(erstewort(zeile), wert); }
bool erstesganz(std::string_view zeile, std::int32_t& wert) { return ganzganz(erstewort(zeile), wert); }

bool tzeilenleser::zeile(std::string_view& z) {
    if (ende()) {
        return false;
    }
    std::size_t e = pos_ + zeilenende(text_.data() + pos_, text_.size() - pos_);
    z = text_.substr(pos_, e - pos_);
    // CR, LF and CR LF each end one line. Testing CR first and LF second makes the pair count
    // once, while LF CR counts as two line ends.
    if (e < text_.size() && text_[e] == '\r') {
        ++e;
    }
    if (e < text_.size() && text_[e] == '\n') {
        ++e;
    }
    pos_ = e;
    ++zeilen_;
    return true;
}

bool tzeilenleser::text(std::string& z) {
    std::string_view v;
    if (!zeile(v)) {
        return false;
    }
    z.assign(v);
    return true;
}

// The line is consumed even when it holds no number, so after a failure the reader stands on the
// next line.
bool tzeilenleser::ganz(std::int32_t& w) {
    std::string_view z;
    return zeile(z) && erstesganz(z, w);
}

bool tzeilenleser::real(double& w) {
    std::string_view z;
    return zeile(z) && ersterreal(z, w);
}

// Gives false when the text ends early, with the lines up to there consumed. For n of 0 or less
// nothing is read and the result is true.
bool tzeilenleser::ueberspringen(std::int64_t n) {
    std::string_view z;
    for (std::int64_t i = 0; i < n; ++i) {
        if (!zeile(z)) {
            return false;
        }
    }
    return true;
}

void tzeilenschreiber::ganz(std::int32_t w) {
    // The longest value, -2147483648, needs 11 characters, so to_chars cannot run out of room.
    char puffer[16];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, w).ptr;
    zeile(std::string_view(puffer, static_cast<std::size_t>(ende - puffer)));
}

void tzeilenschreiber::real(double w) {
    const std::size_t n = text_.size();
    // Makes room for the 23 characters and CR LF at once. The pointer for standardrealzeichen is
    // taken only afterwards, because growing may move the text.
    text_.resize(n + 25);
    standardrealzeichen(w, text_.data() + n);
    text_[n + 23] = '\r';
    text_[n + 24] = '\n';
}
