#include "legends/legendenfelder.h"

#include <cmath>

#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"

void zeilenfeld(std::string_view zeile, int n, char trenner, std::int32_t& wert, tfeldregel regel) {
    std::int32_t w = 0;
    if (ganzfeld(holefeld(zeile, n, trenner), w)) {
        wert = w;
    } else if (regel == tfeldregel::null) {
        wert = 0;
    }
}

void zeilenfeld(std::string_view zeile, int n, char trenner, std::uint8_t& wert, tfeldregel regel) {
    std::int32_t w = 0;
    if (ganzfeld(holefeld(zeile, n, trenner), w)) {
        wert = static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) & 0xFFu);
    } else if (regel == tfeldregel::null) {
        wert = 0;
    }
}

bool legendenreal(tzeilenleser& f, double& w) {
    double neu = 0;
    if (!f.real(neu)) {
        return false;
    }
    if (std::isfinite(neu)) {
        w = neu;
    }
    return true;
}

bool legendentext(tzeilenleser& f, std::string& t) {
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    t = windows1252zuutf8(z, tcp1252luecke::steuerzeichen);
    return true;
}
