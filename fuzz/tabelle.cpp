// Reads arbitrary clipboard text as a pasted number table and as typed
// clipboard lines; the first bytes pick the row limit and the columns.
#include <cstdint>
#include <string>

#include "base/klemmbrett.h"
#include "base/zahltext.h"
#include "platform/headless/zwischenablage.h"
#include "platform/plattform.h"

namespace {

// Program texts are UTF-8; the codec promises nothing for other bytes.
bool gueltigesutf8(const std::string& t) {
    for (std::size_t i = 0; i < t.size();) {
        const auto b = static_cast<unsigned char>(t[i]);
        const std::size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + n > t.size()) {
            return false;
        }
        std::uint32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto f = static_cast<unsigned char>(t[i + k]);
            if ((f & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (f & 0x3F);
        }
        constexpr std::uint32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
        if (n > 1 && (c < kleinste[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) {
            return false;
        }
        i += n;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (groesse < 2) {
        return 0;
    }
    static theadlesszwischenablage ablage;
    plattform.zwischenablage = &ablage;
    const std::string text(reinterpret_cast<const char*>(daten + 2), groesse - 2);
    ablage.normal = text;
    ablage.privat = text;
    const int maxzeilen = daten[0];
    const int spalten = daten[1] % 8;
    tklemmbrett_auslesen tabelle;
    int zeilen = 0;
    if (!tabelle.lesen(zeilen, maxzeilen, spalten) || zeilen < 0 || zeilen > (maxzeilen > 0 ? maxzeilen - 1 : 0)) {
        __builtin_trap();
    }
    for (int z = 0; z <= zeilen + 1; ++z) {
        for (int s = 0; s <= spalten + 1; ++s) {
            (void)tabelle.get_double(z, s);
        }
    }
    tklemmbrett k;
    if (!k.lesen()) {
        __builtin_trap();
    }
    std::string s;
    std::int32_t i = 0;
    double d = 0;
    float f = 0;
    std::uint8_t b = 0;
    char32_t c = 0;
    while (!k.istleer()) {
        (void)k.getstr(s);
        (void)k.getint(i);
        (void)k.getdoub(d);
        (void)k.getsing(f);
        (void)k.getbyte(b);
        (void)k.getchar(c);
    }
    // The line codec keeps any UTF-8 text whole, tabs included.
    const std::string codiert = unicodecodieren(text);
    if (gueltigesutf8(text) && text.find('\n') == std::string::npos &&
        unicodedecodieren(codiert.empty() ? text : codiert, 0) != text) {
        __builtin_trap();
    }
    return 0;
}
