/*
 * Walks the UTF-8 name by lead bytes and keeps whole characters while they fit the limit; an
 * incomplete last character is dropped.
 */
#include "platform/logfont.h"

std::string logfontname(std::string_view name) {
    int einheiten = 0;
    size_t i = 0;
    while (i < name.size()) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        size_t laenge = 1;
        if (c >= 0xF0) {
            laenge = 4;
        } else if (c >= 0xE0) {
            laenge = 3;
        } else if (c >= 0xC0) {
            laenge = 2;
        }
        // Four-byte characters take a surrogate pair, so after 30 units one no longer fits.
        const int utf16 = laenge == 4 ? 2 : 1;
        if (einheiten + utf16 > logfontnamelaenge || i + laenge > name.size()) {
            break;
        }
        einheiten += utf16;
        i += laenge;
    }
    return std::string(name.substr(0, i));
}
