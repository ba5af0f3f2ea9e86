#include "results/isoabstand.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "base/zahltext.h"

risoabstand isoabstand(double minimum, double maximum, const risoabstandregel& regel) {
    const double f = !regel.kleinintausendsteln || maximum >= 0.001 ? 1.0 : 1000.0;
    const double mn = minimum * f, mx = maximum * f;
    // The step in exponent form with two significant digits; the digit
    // after the point becomes 0 and the leading digit 1, 2 or 5. Rounding
    // the text, not the binary value, makes 0.595 a 6 and so 0.5.
    std::string text = zahltext((mx - mn) / 7, 10, 0);
    const std::size_t punkt = text.find('.');
    if (punkt != std::string::npos && punkt >= 1 && punkt + 1 < text.size()) {
        text[punkt + 1] = '0';
        char& ziffer = text[punkt - 1];
        if (ziffer >= '6' && ziffer <= '9') {
            ziffer = '5';
        } else if (ziffer >= '2' && ziffer <= '5') {
            ziffer = '2';
        }
    }
    double schritt = 0;
    if (!textzuzahl(text, schritt, true) || !(schritt > 1.0 / 32767)) {
        schritt = 1;
    }
    const double unten = (std::nearbyint(mn / schritt) - 1) * schritt;
    const double snap = regel.unteresbehalten && !(unten < mn) ? unten : unten + schritt;
    return {snap / f, mx / f, schritt / f};
}
