#include "evaluation/auswertungseinstellungen.h"

rauswertungseinstellungen auswertungseinstellungen;

std::array<rstifttype_ext, maxganglinien> standardganglinienstifte() {
    // Three pens each of seven colours, the rest black; 0.5 mm throughout.
    constexpr rcolor_ext farben[] = {{255, 0, 0},   {0, 0, 255},   {0, 128, 64}, {127, 0, 0},
                                     {0, 0, 127},   {190, 190, 0}, {0, 127, 127}};
    std::array<rstifttype_ext, maxganglinien> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const rcolor_ext f = i < 21 ? farben[i / 3] : rcolor_ext{0, 0, 0};
        s[i] = {0.5f, f.r, f.g, f.b};
    }
    return s;
}

std::array<rganglinienstrich, maxganglinien> standardganglinienstriche() {
    std::array<rganglinienstrich, maxganglinien> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = {static_cast<std::int32_t>(i % 3), 4.0};
    }
    return s;
}
