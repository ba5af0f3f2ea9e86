// Reads arbitrary bytes as a seepage-line trace file: every piece read has
// finite coordinates, and there are no more groups than "#" lines (plus one
// for pieces before the first) and no more pieces than "next" lines.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "evaluation/sickerlinien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto bild = sickerliniendateilesen(text);
    std::size_t rauten = 0, naechste = 0;
    for (std::size_t p = text.find('#'); p != std::string_view::npos; p = text.find('#', p + 1)) {
        ++rauten;
    }
    for (std::size_t p = text.find("next"); p != std::string_view::npos; p = text.find("next", p + 1)) {
        ++naechste;
    }
    std::size_t stuecke = 0;
    for (const auto& z : bild) {
        if (!std::isfinite(z.zeit)) {
            __builtin_trap();
        }
        for (const auto& s : z.stuecke) {
            if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2)) {
                __builtin_trap();
            }
        }
        stuecke += z.stuecke.size();
    }
    if (bild.size() > rauten + 1 || stuecke > naechste) {
        __builtin_trap();
    }
    return 0;
}
