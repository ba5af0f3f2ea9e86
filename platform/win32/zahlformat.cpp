#include "platform/win32/system.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace {

std::string gebietswert(LCTYPE art, const char* ersatz) {
    wchar_t puffer[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, art, puffer, 16) <= 1) {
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
