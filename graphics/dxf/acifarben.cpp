#include "graphics/dxf/acifarben.h"

#include "base/dialogs/farben.h"

namespace {

using tpalette = std::array<rcolor_ext, acifarbenanzahl + 1>;   // entry 0 unused

// Rows of the hue rule: index 10 a + k (a = 1..24) is colour a of 24
// between the two colours of row k, which step round the hue circle.
struct rfarbreihe {
    rcolor_ext erste, zweite;
};
constexpr std::array<rfarbreihe, 9> farbreihen = {{
    {{242, 0, 0}, {242, 0, 59}},
    {{245, 122, 122}, {245, 122, 152}},
    {{158, 0, 0}, {158, 0, 39}},
    {{159, 79, 79}, {159, 79, 99}},
    {{122, 0, 0}, {121, 0, 30}},
    {{122, 61, 61}, {122, 61, 76}},
    {{73, 0, 0}, {73, 0, 18}},
    {{73, 36, 36}, {73, 36, 45}},
    {{35, 17, 17}, {35, 17, 22}},
}};

tpalette paletteberechnen() {
    tpalette p{};
    for (int a = 1; a <= 24; ++a) {
        for (int k = 0; k <= 8; ++k) {
            const rfarbreihe& f = farbreihen[static_cast<std::size_t>(k)];
            farbzwischenwert(f.erste.r, f.erste.g, f.erste.b, f.zweite.r, f.zweite.g, f.zweite.b, a, 24,
                             p[static_cast<std::size_t>(10 * a + k)]);
        }
    }
    const std::array<std::pair<int, rcolor_ext>, 15> fest = {{
        {1, {255, 0, 0}},     {2, {255, 255, 0}},   {3, {0, 255, 0}},     {4, {0, 255, 255}},
        {5, {0, 0, 255}},     {6, {255, 0, 255}},   {7, {0, 0, 0}},       {8, {0, 0, 0}},
        {9, {200, 200, 200}}, {250, {0, 0, 0}},     {251, {190, 190, 190}}, {252, {205, 205, 205}},
        {253, {220, 220, 220}}, {254, {235, 235, 235}}, {255, {255, 255, 255}},
    }};
    for (const auto& [n, farbe] : fest) {
        p[static_cast<std::size_t>(n)] = farbe;
    }
    // Indices ending in 9 stay black.
    return p;
}

// Made on first use: the global writer fills its HSV table from it while
// the globals of the program are still being constructed.
const tpalette& acipalette() {
    static const tpalette p = paletteberechnen();
    return p;
}

}  // namespace

rcolor_ext getacifarbe(int n) {
    if (n < 1 || n > acifarbenanzahl) {
        return {0, 0, 0};
    }
    return acipalette()[static_cast<std::size_t>(n)];
}

void getacifarbe(int n, rcolor_ext& farbe) {
    farbe = getacifarbe(n);
}
