// Reads arbitrary bytes as a picture coordinates file; four numbers read
// are finite, and the file written of them reads back to the same file.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/bildkoordinaten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    double x = 0, y = 0, msx = 0, msy = 0;
    if (!koordinatentextlesen(text, x, y, msx, msy)) {
        return 0;
    }
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(msx) || !std::isfinite(msy)) {
        __builtin_trap();
    }
    const std::string geschrieben = koordinatentext(x, y, msx, msy);
    double a = 0, b = 0, c = 0, d = 0;
    if (!koordinatentextlesen(geschrieben, a, b, c, d) || koordinatentext(a, b, c, d) != geschrieben) {
        __builtin_trap();
    }
    return 0;
}
