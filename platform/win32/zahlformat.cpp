/*
 * Reads number, time and date formats from the user's locale, with a fixed substitute for each
 * when the locale gives none.
 */
#include "platform/win32/system.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace {

std::string gebietswert(LCTYPE art, const char* ersatz) {
    wchar_t puffer[80] = {};   // the locale's formats hold at most 80 characters
    // The returned count includes the terminating zero and is 0 on failure: "," gives 2, while 1
    // means an empty entry, which takes the substitute too.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, art, puffer, 80) <= 1) {
        return ersatz;
    }
    return schmal(puffer);
}

} // namespace

bool twin32system::zahlformat(std::string& dezimaltrenner, std::string& tausendertrenner) {
    dezimaltrenner = gebietswert(LOCALE_SDECIMAL, ".");
    tausendertrenner = gebietswert(LOCALE_STHOUSAND, "");
    return true;
}

std::string twin32system::langeszeitformat() {
    return gebietswert(LOCALE_STIMEFORMAT, "HH:mm:ss");
}

std::string twin32system::datumstrennzeichen() {
    return gebietswert(LOCALE_SDATE, ".");
}
