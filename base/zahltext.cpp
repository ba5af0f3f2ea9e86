#include "base/zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "base/textcodec.h"
#include "platform/plattform.h"
#include "platform/system.h"

rformateinstellungen formateinstellungen;

void formateinstellungenholen() {
    formateinstellungenzuruecksetzen();
    std::string dezimal;
    std::string tausender;
    if (!plattform.system->zahlformat(dezimal, tausender)) {
        return;
    }
    // The program writes and reads a point whatever the locale says.
    formateinstellungen.dezimaltrenner.assign(1, '.');
    // Typed numbers lose their thousands separator before they are read. The
    // regional settings allow any text there; one that could be part of a
    // number or a formula (a point, a digit, a letter, an operator) would
    // change the value typed, so it is not taken.
    const bool geeignet = std::none_of(tausender.begin(), tausender.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               std::string_view("+-*/^().,:$#").find(c) != std::string_view::npos;
    });
    formateinstellungen.tausendertrenner = geeignet ? tausender : std::string();
}

namespace {

// A decimal number: ziffern d0 d1 d2 ... stands for d0.d1d2... * 10^exponent.
// Zero is the single digit 0 with exponent 0.
struct rdezimal {
    bool negativ = false;
    std::string ziffern = "0";
    int exponent = 0;
    bool null() const { return ziffern == "0"; }
    char ziffer(int i) const { return (i >= 0 && i < static_cast<int>(ziffern.size())) ? ziffern[i] : '0'; }
};

void nullenweg(rdezimal& z) {
    while (z.ziffern.size() > 1 && z.ziffern.back() == '0') {
        z.ziffern.pop_back();
    }
    if (z.ziffern.empty() || z.ziffern == "0") {
        z.ziffern.assign(1, '0');
        z.exponent = 0;
    }
}

// Every rounding starts from the shortest digits that read back as x, so a
// value is rounded as it was typed (1.005 is 1.01 at two decimals).
rdezimal zerlegen(double x) {
    rdezimal z;
    z.negativ = std::signbit(x);
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(x), std::chars_format::scientific);
    if (fehler != std::errc()) {
        return z;
    }
    const std::string_view t(puffer, static_cast<std::size_t>(ende - puffer));
    const std::size_t e = t.find('e');
    if (e == std::string_view::npos || e == 0) {
        return z;
    }
    z.ziffern.assign(1, t[0]);
    if (e > 2) {
        z.ziffern.append(t.substr(2, e - 2));
    }
    const char* anfang = t.data() + e + 1;
    if (anfang < ende && *anfang == '+') {
        ++anfang;
    }
    int exponent = 0;
    std::from_chars(anfang, ende, exponent);
    z.exponent = exponent;
    nullenweg(z);
    return z;
}

// Keeps the first `stellen` digits; halves go away from zero.
void runden(rdezimal& z, int stellen) {
    if (stellen >= static_cast<int>(z.ziffern.size())) {
        return;
    }
    if (stellen < 0) {
        z.ziffern.assign(1, '0');
        z.exponent = 0;
        return;
    }
    const bool auf = z.ziffern[static_cast<std::size_t>(stellen)] >= '5';
    z.ziffern.resize(static_cast<std::size_t>(stellen));
    if (auf) {
        int i = stellen - 1;
        while (i >= 0 && z.ziffern[static_cast<std::size_t>(i)] == '9') {
            z.ziffern[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++z.ziffern[static_cast<std::size_t>(i)];
        } else {
            z.ziffern.insert(z.ziffern.begin(), '1');
            ++z.exponent;
        }
    }
    nullenweg(z);
}

std::string rechtsbuendig(std::string t, int breite) {
    if (static_cast<int>(t.size()) < breite) {
        t.insert(0, static_cast<std::size_t>(breite) - t.size(), ' ');
    }
    return t;
}

void ziffernanhaengen(std::string& t, unsigned wert, int mindestens) {
    char puffer[16];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    const int n = static_cast<int>(ende - puffer);
    if (n < mindestens) {
        t.append(static_cast<std::size_t>(mindestens - n), '0');
    }
    t.append(puffer, ende);
}

std::string sondertext(double x) {
    if (std::isnan(x)) {
        return "NAN";
    }
    return x > 0 ? "INF" : "-INF";
}

// Mantissa without trailing zeros, E and the exponent padded to `dezimalen`
// digits when that is at most 4 (2.5E20, 2.5E020).
std::string allgemeineform(const rdezimal& z, int dezimalen) {
    std::string t;
    if (z.negativ) {
        t += '-';
    }
    t += z.ziffern[0];
    if (z.ziffern.size() > 1) {
        t += '.';
        t.append(z.ziffern, 1);
    }
    t += 'E';
    if (z.exponent < 0) {
        t += '-';
    }
    ziffernanhaengen(t, static_cast<unsigned>(std::abs(z.exponent)), dezimalen <= 4 ? dezimalen : 0);
    return t;
}

// The exponent form of width w (at least 10): sign place, mantissa of
// w - 8 significant digits (at most 18), E, exponent sign and four digits.
// Appends x in exponent form to t: the shortest digits that read back as x,
// rounded to the form's digits with halves away from zero (as zerlegen and
// runden round), without a text of their own.
void exponentformanhaengen(std::string& t, double x, int breite) {
    if (std::isnan(x)) {
        t += rechtsbuendig("Nan", breite);
        return;
    }
    if (std::isinf(x)) {
        t += rechtsbuendig(x > 0 ? "+Inf" : "-Inf", breite);
        return;
    }
    const int w = std::max(breite, 10);
    const int stellen = std::min(w - 8, 18);
    char puffer[64];
    char ziffern[24] = {'0'};
    int anzahl = 1, exponent = 0;
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(x), std::chars_format::scientific);
    if (fehler == std::errc()) {
        int n = 0;
        const char* p = puffer;
        for (; p < ende && *p != 'e'; ++p) {
            if (*p != '.' && n < 24) {
                ziffern[n++] = *p;
            }
        }
        if (p < ende && n > 0 && n < 24) {
            anzahl = n;
            ++p;
            if (p < ende && *p == '+') {
                ++p;
            }
            std::from_chars(p, ende, exponent);
        } else {
            ziffern[0] = '0';
        }
    }
    if (anzahl > stellen) {
        const bool auf = ziffern[stellen] >= '5';
        anzahl = stellen;
        if (auf) {
            int i = stellen - 1;
            while (i >= 0 && ziffern[i] == '9') {
                ziffern[i] = '0';
                --i;
            }
            if (i >= 0) {
                ++ziffern[i];
            } else {
                ziffern[0] = '1';              // 9.99...95 rounds to 1.0 of the next power
                anzahl = 1;
                ++exponent;
            }
        }
    }
    if (anzahl == 1 && ziffern[0] == '0') {
        exponent = 0;
    }
    if (w > 26) {
        t.append(static_cast<std::size_t>(w - 26), ' ');
    }
    char f[48];
    char* q = f;
    *q++ = x < 0 ? '-' : ' ';                  // negative zero counts as zero
    *q++ = ziffern[0];
    *q++ = '.';
    for (int i = 1; i < stellen; ++i) {
        *q++ = i < anzahl ? ziffern[i] : '0';
    }
    *q++ = 'E';
    *q++ = exponent < 0 ? '-' : '+';
    t.append(f, static_cast<std::size_t>(q - f));
    ziffernanhaengen(t, static_cast<unsigned>(std::abs(exponent)), 4);
}

std::string exponentform(double x, int breite) {
    std::string t;
    exponentformanhaengen(t, x, breite);
    return t;
}

// E+0003 becomes E+3, E-0012 E-12 and E+0000 E+0.
void exponentaufraeumen(std::string& t) {
    for (const char* muster : {"E+0", "E-0"}) {
        for (std::size_t p = t.find(muster); p != std::string::npos; p = t.find(muster)) {
            t.erase(p + 2, 1);
        }
    }
    if (!t.empty() && (t.back() == '+' || t.back() == '-')) {
        t += '0';
    }
}

bool istziffer(char c) { return c >= '0' && c <= '9'; }

bool isthexziffer(char c) {
    return istziffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

enum class tlesen { gut, keinezahl, zugross };

// A decimal real of the whole text: [sign] digits [. digits] [E [sign] digits]
// with at least one digit in the mantissa. Overflow is reported apart.
tlesen reallesen(std::string_view t, double& wert) {
    bool negativ = false;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negativ = t[i] == '-';
        ++i;
    }
    int ganz = 0;
    int bruch = 0;
    std::string mantisse;
    while (i < t.size() && istziffer(t[i])) {
        mantisse += t[i++];
        ++ganz;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        std::string nachkomma;
        while (i < t.size() && istziffer(t[i])) {
            nachkomma += t[i++];
            ++bruch;
        }
        if (ganz == 0) {
            mantisse.assign(1, '0');
        }
        if (bruch > 0) {
            mantisse += '.';
            mantisse += nachkomma;
        }
    }
    if (ganz + bruch == 0) {
        return tlesen::keinezahl;
    }
    std::int64_t exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool expnegativ = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            expnegativ = t[i] == '-';
            ++i;
        }
        int expziffern = 0;
        while (i < t.size() && istziffer(t[i])) {
            exponent = std::min<std::int64_t>(exponent * 10 + (t[i++] - '0'), 1000000000);
            ++expziffern;
        }
        if (expziffern == 0) {
            return tlesen::keinezahl;
        }
        if (expnegativ) {
            exponent = -exponent;
        }
    }
    if (i != t.size()) {
        return tlesen::keinezahl;
    }
    auto lesen = [&mantisse](std::int64_t e, double& w) {
        const std::string n = mantisse + "e" + std::to_string(e);
        return std::from_chars(n.data(), n.data() + n.size(), w, std::chars_format::general).ec;
    };
    double w = 0;
    const std::errc fehler = lesen(exponent, w);
    if (fehler == std::errc::result_out_of_range) {
        if (exponent < 0) {
            w = 0;                             // below the smallest double
        } else {
            // The largest double written with 15 digits is a little larger;
            // it reads back as the largest double.
            double kleiner = 0;
            if (lesen(exponent - 10, kleiner) != std::errc() || kleiner > 1.79769313486232e298) {
                return tlesen::zugross;
            }
            w = std::numeric_limits<double>::max();
        }
    } else if (fehler != std::errc() || std::isinf(w)) {
        return tlesen::zugross;
    }
    wert = negativ ? -w : w;
    return tlesen::gut;
}

// The texts written for infinities and not-a-number read back as themselves.
bool sonderlesen(std::string_view t, double& wert) {
    std::string k;
    for (const char c : t) {
        k += klein(c);
    }
    if (k == "inf" || k == "+inf") {
        wert = std::numeric_limits<double>::infinity();
    } else if (k == "-inf") {
        wert = -std::numeric_limits<double>::infinity();
    } else if (k == "nan") {
        wert = std::numeric_limits<double>::quiet_NaN();
    } else {
        return false;
    }
    return true;
}

// The plain form [-]digits[.digits] the program writes, read in place:
// the same value as the general path (one correctly rounded conversion of
// the same decimal number); false leaves everything else to that path.
bool schlichtlesen(std::string_view t, double& wert) {
    std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    const std::size_t ganz = i;
    while (i < t.size() && istziffer(t[i])) {
        ++i;
    }
    if (i == ganz) {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        const std::size_t bruch = ++i;
        while (i < t.size() && istziffer(t[i])) {
            ++i;
        }
        if (i == bruch) {
            return false;
        }
    }
    if (i != t.size()) {
        return false;
    }
    double w = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), w, std::chars_format::fixed);
    if (fehler != std::errc() || ende != t.data() + t.size() || !std::isfinite(w)) {
        return false;
    }
    wert = w;
    return true;
}

// The input rules of every real field and file value: the first comma is
// a point, a bare leading or trailing point gets its zero, blanks trimmed.
bool realtextlesen(std::string_view eingabe, double& wert) {
    if (schlichtlesen(eingabe, wert)) {
        return true;
    }
    std::string t(eingabe);
    const std::size_t komma = t.find(',');
    if (komma != std::string::npos) {
        t[komma] = '.';
    }
    if (!t.empty() && t[0] == '.') {
        t.insert(t.begin(), '0');
    }
    t = leerzeichenweg(t);
    if (!t.empty() && t.back() == '.') {
        t += '0';
    }
    return reallesen(t, wert) == tlesen::gut || sonderlesen(t, wert);
}

struct rganzzahl {
    bool negativ = false;
    bool hex = false;
    std::uint64_t betrag = 0;                  // saturates far above 32 bits
};

// [sign] digits, or [sign] $hex, xhex, 0xhex; blanks around are trimmed.
bool ganzzahllesen(std::string_view eingabe, rganzzahl& z) {
    const std::string t = leerzeichenweg(eingabe);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        z.negativ = t[i] == '-';
        ++i;
    }
    if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) {
        z.hex = true;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        z.hex = true;
        i += 2;
    }
    if (i >= t.size()) {
        return false;
    }
    constexpr std::uint64_t grenze = std::uint64_t{1} << 40;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        unsigned ziffer = 0;
        if (istziffer(c)) {
            ziffer = static_cast<unsigned>(c - '0');
        } else if (z.hex && isthexziffer(c)) {
            ziffer = static_cast<unsigned>(klein(c) - 'a' + 10);
        } else {
            return false;
        }
        z.betrag = std::min(z.betrag * (z.hex ? 16 : 10) + ziffer, grenze);
    }
    return true;
}

// The 32-bit value of a read integer; a hexadecimal text is a bit pattern
// of up to 32 bits ($FFFFFFFF is -1).
bool ganzzahlwert(const rganzzahl& z, std::int32_t& wert) {
    if (z.hex) {
        if (z.betrag > 0xFFFFFFFFu) {
            return false;
        }
        std::uint32_t muster = static_cast<std::uint32_t>(z.betrag);
        if (z.negativ) {
            muster = 0u - muster;
        }
        wert = static_cast<std::int32_t>(muster);
        return true;
    }
    const std::uint64_t grenze = z.negativ ? std::uint64_t{2147483648u} : std::uint64_t{2147483647u};
    if (z.betrag > grenze) {
        return false;
    }
    wert = z.negativ ? static_cast<std::int32_t>(-static_cast<std::int64_t>(z.betrag))
                     : static_cast<std::int32_t>(z.betrag);
    return true;
}

bool ganzzahlparsen(std::string_view text, std::int32_t& wert) {
    rganzzahl z;
    return ganzzahllesen(text, z) && ganzzahlwert(z, wert);
}

int ganzzahlbereich(std::string_view text, std::int64_t grenze) {
    rganzzahl z;
    if (!ganzzahllesen(text, z)) {
        return 1;
    }
    std::int32_t wert = 0;
    if (!ganzzahlwert(z, wert)) {
        return 2;
    }
    return std::abs(static_cast<std::int64_t>(wert)) > grenze ? 2 : 0;
}

// UTF-8 to code points. A byte that starts no valid sequence stands for
// itself (Latin-1), so a one-byte text still counts a character per byte.
std::vector<char32_t> codepunkte(std::string_view t) {
    std::vector<char32_t> aus;
    for (std::size_t pos = 0; pos < t.size();) {
        aus.push_back(utf8lesen(t, pos, tfehlerbyte::eigenerwert));
    }
    return aus;
}

std::vector<std::string_view> teilen(std::string_view zeile, char trenner) {
    std::vector<std::string_view> felder;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t p = zeile.find(trenner, anfang);
        if (p == std::string_view::npos) {
            felder.push_back(zeile.substr(anfang));
            return felder;
        }
        felder.push_back(zeile.substr(anfang, p - anfang));
        anfang = p + 1;
    }
}

} // namespace

std::string ganzzahltext(std::int32_t wert, int breite) {
    char puffer[16];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    return rechtsbuendig(std::string(puffer, ende), breite);
}

void ganzzahltextvar(std::string& text, std::int32_t wert, int breite) {
    text = ganzzahltext(wert, breite);
}

std::string festtext(double x, int dezimalen, int maxstellen) {
    if (!std::isfinite(x)) {
        return sondertext(x);
    }
    dezimalen = std::clamp(dezimalen, 0, 18);
    rdezimal z = zerlegen(x);
    runden(z, maxstellen);
    if (!z.null() && z.exponent >= maxstellen) {
        return allgemeineform(z, dezimalen);
    }
    runden(z, z.exponent + dezimalen + 1);
    std::string t;
    if (z.negativ && !z.null()) {              // no minus sign on a zero
        t += '-';
    }
    if (z.exponent >= 0) {
        for (int i = 0; i <= z.exponent; ++i) {
            t += z.ziffer(i);
        }
    } else {
        t += '0';
    }
    if (dezimalen > 0) {
        t += '.';
        for (int k = 1; k <= dezimalen; ++k) {
            t += z.ziffer(z.exponent + k);
        }
    }
    return t;
}

std::string zahltext(double x, int breite, int dezimalen) {
    if (dezimalen <= 0) {
        if (breite == 0) {
            return exponentform(x, 23);
        }
        std::string t = exponentform(x, breite);
        exponentaufraeumen(t);
        return t;
    }
    std::string t = festtext(x, dezimalen, 15);
    if (!std::isfinite(x)) {
        return rechtsbuendig(t, breite);
    }
    const std::size_t punkt = t.find('.');
    if (t.find('E') == std::string::npos && punkt != std::string::npos) {
        const int stelle = static_cast<int>(punkt) + 1;
        const int ziel = breite - std::min(dezimalen, 18);
        if (stelle < ziel) {
            t.insert(0, static_cast<std::size_t>(ziel - stelle), ' ');
        }
    }
    return t;
}

void zahltextanhaengen(std::string& text, double x) {
    exponentformanhaengen(text, x, 23);   // zahltext (x, 0, 0)
}

void zahltextvar(std::string& text, int breite, int dezimalen, double x) {
    text = zahltext(x, breite, dezimalen);
}

std::string zahltextkurz(double x, int breite, int dezimalen) {
    std::string t = zahltext(x, breite, dezimalen);
    if (dezimalen > 0 && t.find('E') == std::string::npos && t.find('.') != std::string::npos) {
        while (t.back() == '0') {
            t.pop_back();
        }
        if (t.back() == '.') {
            t.pop_back();
        }
    }
    return t;
}

std::string exponenttext(double x, int stellen) {
    const int m = static_cast<int>(std::min<std::int64_t>(std::abs(static_cast<std::int64_t>(stellen)), 40));
    std::string t = exponentform(x, m + 9);
    exponentaufraeumen(t);
    if (stellen == 0) {
        const std::size_t p = t.find(".0");
        if (p != std::string::npos) {
            t.erase(p, 2);
        }
    }
    return t;
}

std::string zahltextauto(double x, int stellen) {
    if (x != 0 && std::pow(10.0, -static_cast<double>(stellen)) <= std::fabs(10 * x)) {
        return zahltext(x, 1, stellen);
    }
    return exponenttext(x, stellen);
}

namespace {

// The common end of the text-to-number routines: the value when the text was
// read, else 0 when asked for, else the target as it was.
template <class T>
bool gelesen(bool gut, T wert, T& ziel, bool nullbeifehler) {
    if (gut) {
        ziel = wert;
    } else if (nullbeifehler) {
        ziel = 0;
    }
    return gut;
}

} // namespace

bool textzuganzzahl(std::string_view text, std::int32_t& ziel, bool nullbeifehler) {
    std::int32_t wert = 0;
    const bool gut = ganzzahlparsen(text, wert);
    return gelesen(gut, wert, ziel, nullbeifehler);
}

bool textzubyte(std::string_view text, std::uint8_t& ziel, bool nullbeifehler) {
    std::int32_t wert = 0;
    // A value outside 0..255 is refused, not cut to its low byte.
    const bool gut = ganzzahlparsen(text, wert) && wert >= 0 && wert <= 255;
    return gelesen(gut, static_cast<std::uint8_t>(gut ? wert : 0), ziel, nullbeifehler);
}

bool textzulongint(std::string_view text, std::int32_t& ziel) {
    return textzuganzzahl(text, ziel, true);
}

bool textzureal(std::string_view text, double& ziel) {
    return textzuzahl(text, ziel, true);
}

bool textzuzahl(std::string_view text, double& ziel, bool nullbeifehler) {
    double wert = 0;
    const bool gut = realtextlesen(text, wert);
    return gelesen(gut, wert, ziel, nullbeifehler);
}

bool textzuextended(std::string_view text, long double& ziel, bool nullbeifehler) {
    double wert = 0;
    const bool gut = realtextlesen(text, wert);
    return gelesen<long double>(gut, wert, ziel, nullbeifehler);
}

bool textzusingle(std::string_view text, float& ziel, bool nullbeifehler) {
    double wert = 0;
    // A finite number that rounds to no finite Single is out of range; one
    // below half a step beyond the largest Single rounds to it.
    const double grenze = std::ldexp((1 << 25) - 1.0, 103);
    const bool gut = realtextlesen(text, wert) && !(std::isfinite(wert) && std::fabs(wert) >= grenze);
    constexpr float groesste = std::numeric_limits<float>::max();
    float einfach = 0;
    if (gut) {
        einfach = std::fabs(wert) > groesste && std::isfinite(wert)
                      ? std::copysign(groesste, static_cast<float>(wert < 0 ? -1 : 1))
                      : static_cast<float>(wert);
    }
    return gelesen(gut, einfach, ziel, nullbeifehler);
}

int realpruefen(std::string_view text) {
    std::string t = leerzeichenweg(text);
    std::replace(t.begin(), t.end(), ',', '.');
    double wert = 0;
    switch (reallesen(t, wert)) {
    case tlesen::zugross:   return 2;
    case tlesen::keinezahl: return 1;
    case tlesen::gut:       break;
    }
    return std::fabs(wert) > 1e38 ? 2 : 0;
}

int smallintpruefen(std::string_view text) {
    return ganzzahlbereich(text, 32767);
}

int ganzzahlpruefen(std::string_view text) {
    return ganzzahlbereich(text, 2147483646);
}

std::string ganzzahlgrenztext(bool gross) {
    return gross ? " 2147483646" : " 32767";
}

std::string leerzeichenweg(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) {
        return {};
    }
    const std::size_t ende = text.find_last_not_of(' ');
    return std::string(text.substr(anfang, ende - anfang + 1));
}

std::string aufbreitebringen(std::string_view text, int breite) {
    if (breite <= 0) {
        return {};
    }
    std::string aus;
    int n = 0;
    for (const char32_t c : codepunkte(text)) {
        if (n == breite) {
            return aus;
        }
        utf8anhaengen(aus, c);
        ++n;
    }
    aus.append(static_cast<std::size_t>(breite - n), ' ');
    return aus;
}

std::string holefeld(std::string_view zeile, int nr, char trenner) {
    if (zeile.find(trenner) == std::string_view::npos) {
        return std::string(zeile);
    }
    if (nr < 1) {
        return {};
    }
    const auto felder = teilen(zeile, trenner);
    if (static_cast<std::size_t>(nr) > felder.size()) {
        return {};
    }
    return std::string(felder[static_cast<std::size_t>(nr) - 1]);
}

std::string holefeldgetrimmt(std::string_view zeile, int nr, char trenner) {
    std::vector<std::string_view> felder;
    std::size_t anfang = 0;
    char zitat = 0;
    for (std::size_t i = 0; i <= zeile.size(); ++i) {
        const bool ende = i == zeile.size();
        const char c = ende ? '\0' : zeile[i];
        if (!ende && zitat != 0) {
            if (c == zitat) {
                zitat = 0;
            }
            continue;
        }
        if (!ende && (c == '"' || c == '\'')) {
            zitat = c;
            continue;
        }
        if (ende || c == trenner || c == '\r' || c == '\n') {
            if (i > anfang) {
                felder.push_back(zeile.substr(anfang, i - anfang));
            }
            anfang = i + 1;
        }
    }
    if (nr < 1 || static_cast<std::size_t>(nr) > felder.size()) {
        return {};
    }
    std::string_view f = felder[static_cast<std::size_t>(nr) - 1];
    auto weiss = [](char c) { return static_cast<unsigned char>(c) <= 32 || c == 127; };
    while (!f.empty() && weiss(f.front())) {
        f.remove_prefix(1);
    }
    while (!f.empty() && weiss(f.back())) {
        f.remove_suffix(1);
    }
    return std::string(f);
}

bool unicodenoetig(std::string_view text) {
    for (const char32_t c : codepunkte(text)) {
        if (c > 255) {
            return true;
        }
    }
    return false;
}

std::string unicodecodieren(std::string_view text) {
    // A plain text with a tab is encoded too: the decoder takes every line
    // with a tab for an encoded one; so is one with any other control
    // character, which a line cannot carry as it is (a line break, a NUL).
    const bool steuerzeichen = std::any_of(text.begin(), text.end(),
                                           [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (!unicodenoetig(text) && !steuerzeichen) {
        return {};
    }
    // The same reading of stray bytes as unicodenoetig; a NUL is no
    // character of a text and is left out, as the decoder leaves it out.
    std::u16string einheiten = utf8zuutf16(text, tfehlerbyte::eigenerwert);
    std::erase(einheiten, u'\0');
    std::string t;
    ziffernanhaengen(t, static_cast<unsigned>(einheiten.size()), 0);
    t += '\t';
    for (const char16_t e : einheiten) {
        ziffernanhaengen(t, e, 0);
        t += '\t';
    }
    return t;
}

std::string unicodedecodieren(std::string_view zeile, int fuehrendefelder) {
    if (zeile.find('\t') == std::string_view::npos) {
        std::string t(zeile);
        std::erase(t, '\0');
        return t;
    }
    if (fuehrendefelder < 0) {
        return {};
    }
    const auto felder = teilen(zeile, '\t');
    const std::size_t k = static_cast<std::size_t>(fuehrendefelder);
    if (k >= felder.size()) {
        return {};
    }
    std::int32_t anzahl = 0;
    (void)textzuganzzahl(felder[k], anzahl, true);
    // The count is a claim of the line: only the fields present are read,
    // up to the first that is no number (the empty one after the last tab
    // among them); a unit 0 is no character of a text.
    const std::size_t vorhanden = felder.size() - k - 1;
    const std::size_t n = anzahl < 0 ? 0 : std::min(static_cast<std::size_t>(anzahl), vorhanden);
    std::u16string einheiten;
    einheiten.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::int32_t code = 0;
        if (!textzuganzzahl(felder[k + 1 + i], code, true)) {
            break;
        }
        const auto einheit = static_cast<char16_t>(static_cast<std::uint32_t>(code) & 0xFFFFu);
        if (einheit != 0) {
            einheiten.push_back(einheit);
        }
    }
    return utf16zuutf8(einheiten);
}

double achsenschrittweite(double a, double b) {
    std::string t = leerzeichenweg(zahltext(std::fabs(b - a) / 10, 15, 0));
    const std::size_t e = t.find('E');
    if (e == std::string::npos || e < 1 || !istziffer(t[0])) {
        return 0;
    }
    if (t[0] == '1' && t.size() > 2 && t[1] == '.' && t[2] >= '5') {
        t[0] = '2';
    }
    t.erase(1, e - 1);
    if (t[0] == '3' || t[0] == '4') {
        t[0] = '2';
    } else if (t[0] >= '6') {
        t.replace(0, 1, "10");
    }
    double wert = 0;
    (void)textzureal(t, wert);
    return wert;
}

namespace {

// Puts one of the step groups before the exponent of x at six digits.
double schrittrunden(double x, bool aufwaerts) {
    const std::string t = leerzeichenweg(exponenttext(x, 5));
    const std::size_t e = t.find('E');
    double m = 1;
    if (e == std::string::npos || !textzureal(t.substr(0, e), m)) {
        m = 1;
    }
    const double betrag = std::fabs(m);
    const char* gruppe = nullptr;
    const bool positiv = x >= 0;
    if (betrag >= 2 && betrag < 5) {
        gruppe = aufwaerts ? (positiv ? "5" : "-2") : (positiv ? "2" : "-5");
    } else if (betrag >= 1 && betrag < 2) {
        gruppe = aufwaerts ? (positiv ? "2" : "-1") : (positiv ? "1" : "-2");
    } else {
        gruppe = aufwaerts ? (positiv ? "10" : "-5") : (positiv ? "5" : "-10");
    }
    const std::string exponent = e == std::string::npos ? std::string() : t.substr(e);
    double wert = 0;
    if (!textzureal(std::string(gruppe) + exponent, wert)) {
        return x;
    }
    return wert;
}

} // namespace

double rundeschrittab(double x) {
    return schrittrunden(x, false);
}

double rundeschrittauf(double x) {
    return schrittrunden(x, true);
}

int zehnerexponent(double x) {
    const std::string t = exponenttext(x, 2);
    const std::size_t e = t.find('E');
    std::int32_t wert = 0;
    if (e == std::string::npos || !textzuganzzahl(std::string_view(t).substr(e + 1), wert, true)) {
        return 0;
    }
    return wert;
}

double nachkommaanteil(double x, int dezimalen) {
    std::string t = zahltext(x, 1, dezimalen);
    const std::size_t punkt = t.find('.');
    // Exponent and general forms hold no fraction at these decimals.
    if (punkt == std::string::npos || t.find('E') != std::string::npos) {
        return 0;
    }
    std::fill(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(punkt), '0');
    double wert = 0;
    (void)textzureal(t, wert);
    return wert;
}

void tauschedouble(double& a, double& b) { std::swap(a, b); }
void tauscheextended(long double& a, long double& b) { std::swap(a, b); }
void tauscheinteger(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }
void tauschelongint(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }
void tauschestring(std::string& a, std::string& b) { std::swap(a, b); }
void tauschefarbe(rcolor_ext& a, rcolor_ext& b) { std::swap(a, b); }
