// Reads a picture file from arbitrary bytes through the picture front (the
// first byte picks the extension the content falls back on) and through
// our own readers directly: a refused file gives nothing, a read one a
// raster within the cap whose pixels match its size.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "drawing/model/bildlesen.h"

namespace {

void pruefe(const rraster& r) {
    if (!bildgroesseerlaubt(r.breite, r.hoehe) ||
        r.pixel.size() != static_cast<std::size_t>(r.breite) * static_cast<std::size_t>(r.hoehe)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    if (groesse < 1) {
        return 0;
    }
    static constexpr std::array<std::string_view, 12> endungen{
        ".jpg", ".png", ".bmp", ".gif", ".tga", ".psd", ".pcx", ".sgi", ".ppm", ".tif", ".wmf", ".eps"};
    const std::string_view endung = endungen[daten[0] % endungen.size()];
    const std::span<const std::uint8_t> d(daten + 1, groesse - 1);
    if (const auto b = bildlesen(d, endung)) {
        if (b->meta) {
            std::abort();                      // the null service plays no metafile
        }
        pruefe(b->raster);
    }
    for (const auto& r : {pnmlesen(d), pcxlesen(d), sgilesen(d), psdlesen(d), bmprlelesen(d)}) {
        if (r) {
            pruefe(*r);
        }
    }
    (void)jpegtabellengueltig(d);
    (void)bildartnichtgelesen(d);
    return 0;
}
