/*
 * Keeps the single settings object, builds the default pens and dashes its fields start with, and
 * checks values. pruefen corrects bad values in place, whereas the four mangel functions leave a
 * value alone and return the reason for refusing it.
 */
#include "evaluation/auswertungseinstellungen.h"

#include <algorithm>
#include <cmath>

rauswertungseinstellungen auswertungseinstellungen;

std::array<rstifttype_ext, maxganglinien> standardganglinienstifte() {
    // Three pens each of seven colours, the rest black; 0.5 mm throughout.
    constexpr rcolor_ext farben[] = {{255, 0, 0},   {0, 0, 255},   {0, 128, 64}, {127, 0, 0},
                                     {0, 0, 127},   {190, 190, 0}, {0, 127, 127}};
    std::array<rstifttype_ext, maxganglinien> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Pens 0 to 20 take the colours in runs of three: index 4 gives 4 / 3 = 1, blue. From 21
        // on the table would be exceeded, hence black.
        const rcolor_ext f = i < 21 ? farben[i / 3] : rcolor_ext{0, 0, 0};
        s[i] = {0.5f, f.r, f.g, f.b};
    }
    return s;
}

std::array<rganglinienstrich, maxganglinien> standardganglinienstriche() {
    std::array<rganglinienstrich, maxganglinien> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Neighbouring pens of equal colour differ by their dash kind, 0, 1, 2 in turn.
        s[i] = {static_cast<std::int32_t>(i % 3), 4.0};
    }
    return s;
}

void rauswertungseinstellungen::pruefen() {
    genauigkeitsklasse = std::clamp(genauigkeitsklasse, 1, 6);
    // Written as a negation so that NaN, for which each comparison is false, is replaced too.
    if (!(zeitinkrement > 0)) {
        zeitinkrement = 0.001;
    }
    sickerlinienbeschriften = std::clamp(sickerlinienbeschriften, 0, 2);
    for (double* r : {&pfeilrasterx, &pfeilrastery}) {
        *r = std::isnan(*r) ? 0.1 : std::max(*r, 0.1);
    }
    if (!(zaunmaxlaenge > 0)) {
        zaunmaxlaenge = 0.1;
    }
    // NaN and negative widths become 0; 4.7 becomes 4.
    if (!(zaunstiftbreite >= 0)) {
        zaunstiftbreite = 0;
    } else if (zaunstiftbreite > 4) {
        zaunstiftbreite = 4.0;
    }
    kreissegmente = std::clamp(kreissegmente, 3, 99);
    if (kreisdurchmesser < 0 || std::isnan(kreisdurchmesser)) {
        kreisdurchmesser = 0.01;
    }
}

std::string_view streckeninkrementmangel(double inkrement) {
    return inkrement > 0 && std::isfinite(inkrement) ? "" : "Streckeninkrement <= 0 !|";
}

std::string_view stromlinienzeitenmangel(double anfang, double ende, bool instationaer) {
    return !instationaer || anfang < ende ? "" : "Anfangszeit >= Endzeit !|";
}

std::string_view beschriftungsabstandmangel(double abstand) {
    return abstand > 0 && std::isfinite(abstand) ? "" : "Beschriftung Stromlinie: Zeit <= 0 !|";
}

std::string_view zeitschrittgroessemangel(double groesse) {
    return groesse > 0 && std::isfinite(groesse) ? "" : "Zeitschrittgröße zu klein !|";
}
