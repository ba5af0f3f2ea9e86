// Reads arbitrary clipboard text as a pasted number table and as typed
// clipboard lines; the first bytes pick the row limit and the columns.
#include <cstdint>
#include <string>

#include "base/klemmbrett.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "platform/headless/zwischenablage.h"
#include "platform/plattform.h"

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
    // Program texts are UTF-8; the codec promises nothing for other bytes.
    if (utf8gueltig(text) && text.find('\n') == std::string::npos &&
        unicodedecodieren(codiert.empty() ? text : codiert, 0) != text) {
        __builtin_trap();
    }
    return 0;
}
