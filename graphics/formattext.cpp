/*
 * Draws labels with backslash escapes at the plotting layer's current point, and sets them
 * centred, right-aligned or on a filled box by moving that point first. The outer methods
 * translate once and pass the result on with translation switched off. Size, character-set slot
 * and base line are shared state of that layer: a label changes them as it goes and puts them back
 * at its end. The frame corners and the dimension line rest on the same point moves.
 */
#include "graphics/formattext.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/abbildung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geometrie.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "graphics/geraete.h"
#include "graphics/linienmarken.h"
#include "graphics/plot.h"
#include "graphics/text.h"

namespace {

enum class tlage { normal, hoch, tief };

std::string uebersetzt(std::string_view text, bool nichtuebersetzen) {
    return nichtuebersetzen ? std::string(text) : uebersetzegraphik(text);
}

// Size, slot and base line back to those of the label's start.
void zuruecksetzen(double s0, int k0, tlage& lage) {
    // The size comes back before the line moves, as a shift away from the normal line is also made
    // before the text shrinks.
    if (std::fabs(getctrmag() - s0) > 0.1) {
        ctrmag(s0);
    }
    if (textzustand.aktslot != k0) {
        choosecharset(k0);
    }
    if (lage == tlage::hoch) {
        linefd(0.5);
    } else if (lage == tlage::tief) {
        linefd(-0.15);
    }
    lage = tlage::normal;
}

// Length in bytes of the first character, at least 1, so that the caller's loop moves on even
// where naechsteszeichen does not.
std::size_t zeichenlaenge(std::string_view t) {
    std::size_t pos = 0;
    naechsteszeichen(t, pos);
    return pos == 0 ? 1 : pos;
}

} // namespace

void formattextausgeben(std::string_view text, bool nichtuebersetzen) {
    const std::string t = uebersetzt(text, nichtuebersetzen);
    if (t.find('\\') == std::string::npos) {
        typecs(t, 1);
        return;
    }
    const double s0 = getctrmag();
    const int k0 = textzustand.aktslot;
    tlage lage = tlage::normal;
    std::string_view rest = t;
    while (!rest.empty()) {
        // A lone backslash at the end has no second byte, gives zero here and is drawn as text.
        const char e = rest.size() >= 2 && rest[0] == '\\' ? rest[1] : '\0';
        if (e == 'h') {
            if (lage == tlage::tief) {
                linefd(-0.15);
            }
            linefd(-0.5);
            // Taken from the start size, not the current one: at 100 a raised text is 65, and a
            // lowered one after it is 65 again.
            ctrmag(0.65 * s0);
            lage = tlage::hoch;
        } else if (e == 't') {
            if (lage == tlage::hoch) {
                linefd(0.5);
            }
            linefd(0.15);
            ctrmag(0.65 * s0);
            lage = tlage::tief;
        } else if (e == 'e') {
            zuruecksetzen(s0, k0, lage);
        } else if (e >= '1' && e <= '9') {
            choosecharset(e - '0');
        } else if (rest.find('\\') == std::string_view::npos) {
            typecs(rest, 1);
            break;
        } else {
            // A backslash is still ahead or right here, so only one character goes out before the
            // next look. Of \x the backslash is drawn now and the x on the next pass.
            const std::size_t n = zeichenlaenge(rest);
            typecs(rest.substr(0, n), 1);
            rest.remove_prefix(n);
            continue;
        }
        rest.remove_prefix(2);
    }
    // A text may end without \e; the next label must still find the old state.
    zuruecksetzen(s0, k0, lage);
}

void formattext(std::string_view text) {
    formattextausgeben(text, true);
}

void formattextzentriert(std::string_view text, bool nichtuebersetzen) {
    const std::string t = uebersetzt(text, nichtuebersetzen);
    gspaceformattext(t, -0.5);
    formattextausgeben(t, true);
}

void formattextrechts(std::string_view text, bool nichtuebersetzen) {
    const std::string t = uebersetzt(text, nichtuebersetzen);
    gspaceformattext(t, -1);
    formattextausgeben(t, true);
}

void formattextmitbox(std::string_view text, bool nichtuebersetzen) {
    const std::string t = uebersetzt(text, nichtuebersetzen);
    double x0 = 0, y0 = 0;
    aktposition(x0, y0);
    double x[4] = {}, y[4] = {};
    // The point walks round the box: 0.28 lines down and a quarter w left for the lower left
    // corner, 1.45 lines up, across the text, and down again. The top thus lies 1.17 lines above
    // the base line.
    linefd(0.28);
    gspaceprop("w", -0.25);
    aktposition(x[0], y[0]);
    linefd(-1.45);
    aktposition(x[1], y[1]);
    gspaceprop("w", 0.25);
    gspaceformattext(t, 1);
    gspaceprop("w", 0.5);
    aktposition(x[2], y[2]);
    linefd(1.45);
    aktposition(x[3], y[3]);
    tfillpoly kasten;
    initpoly(kasten);
    for (int i = 0; i <= 4; ++i) {
        addpoly(kasten, x[i % 4], y[i % 4]);
    }
    // Colour 1 is white for the box and gets its old value back.
    rcolor_ext* farbe = farbeintrag(1);
    const rcolor_ext alt = farbe ? *farbe : rcolor_ext{};
    if (farbe) {
        *farbe = {255, 255, 255};
    }
    // fuellepoly looks colour 1 up by its number, so the changed entry must stand until it
    // returns. Without an entry it falls back to white by itself.
    fuellepoly(kasten, 1);
    if (farbe) {
        *farbe = alt;
    }
    positn(x0, y0);
    formattextausgeben(t, true);
}

void formattextboxzentriert(std::string_view text, bool nichtuebersetzen) {
    const std::string t = uebersetzt(text, nichtuebersetzen);
    gspaceformattext(t, -0.5);
    formattextmitbox(t, true);
}

void formattextbox(std::string_view text) {
    formattextboxzentriert(text, true);
}

double texthoehe() {
    const auto& z = abbildung;
    const auto& t = textzustand;
    const int slot = std::clamp(t.aktslot, 0, schriftslotanzahl - 1);
    const auto& satz = schriftzustand.zeichensaetze[static_cast<std::size_t>(slot)];
    const int g = geraetezustand.ausgabegeraet;
    const bool windowsgeraet =
        g == geraetbildschirm || g == geraetdxf || g == geraetcad || g == geraetdrucker || g == geraetzeichnung;
    double h = t.zeilenhoehe;
    if (satz && satz->artset == 1 && windowsgeraet) {
        const double teiler = schriftzustand.breitendivisor[static_cast<std::size_t>(slot)];
        h = teiler == 0 ? 0
                        : z.geraeteeinheiten * 0.1 * t.zeichengroesse / z.bezugshoehe / z.blattfaktor / 72 / teiler *
                              schriftzustand.schriftascent[static_cast<std::size_t>(slot)];
    }
    // The absolute value keeps the height positive for a negative scale; a zero scale gives 0
    // instead of a division.
    return z.massstaby == 0 ? 0 : z.textfaktor * h / std::fabs(z.massstaby);
}

rtextrahmen textrahmenecken(std::string_view text, int ausrichtung, double x, double y) {
    positn(x, y);
    auto zeichenweise = [text](double f) {
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t anfang = pos;
            naechsteszeichen(text, pos);
            if (pos == anfang) {
                ++pos;
            }
            gspaceprop(text.substr(anfang, pos - anfang), f);
        }
    };
    if (ausrichtung == 1) {
        zeichenweise(-0.5);
    } else if (ausrichtung == 2) {
        zeichenweise(-1);
    }
    rtextrahmen r;
    // Taken after the alignment but before the margins, half a w on either side. The box reaches
    // from 0.3 lines below the base line to 1.1 above.
    aktposition(r.startx, r.starty);
    linefd(0.3);
    gspaceprop("w", -0.5);
    aktposition(r.x[0], r.y[0]);
    linefd(-1.4);
    aktposition(r.x[1], r.y[1]);
    gspaceprop("w", 0.5);
    zeichenweise(1);
    gspaceprop("w", 0.5);
    aktposition(r.x[2], r.y[2]);
    linefd(1.4);
    aktposition(r.x[3], r.y[3]);
    return r;
}

void bemassungzeichnen(bool umriss, bool begrenzen, bool mitendstrichen, double x1, double y1, double x2, double y2,
                       double pfeillaenge, double pfeilbreite, int modus, std::uint8_t r, std::uint8_t g,
                       std::uint8_t b, std::string_view text) {
    double mx = 0, my = 0;
    getmassstab(mx, my);
    const double verhaeltnis = mx != 0 ? my / mx : 1;
    const double l = hypotsicher((x2 - x1) * verhaeltnis, y2 - y1);
    // Negated so that a length that is no number ends here too, like a length of zero.
    if (!(l / 4 > 0)) {
        return;
    }
    double a = std::fabs(pfeillaenge);
    if (begrenzen) {
        // With l = 100 a head is at most 25 long, so both together leave half the line.
        a = std::min(a, l / 4);
    }
    const double xm = (x1 + x2) / 2;
    const double ym = (y1 + y2) / 2;
    positn(xm, ym);
    joinmitpfeil(x1, y1, a, pfeilbreite, umriss, begrenzen, r, g, b, false);
    positn(xm, ym);
    joinmitpfeil(x2, y2, a, pfeilbreite, umriss, begrenzen, r, g, b, false);
    if (mitendstrichen) {
        endstriche(x1, y1, x2, y2, 0.5 * texthoehe());
    }
    if (text.empty()) {
        return;
    }
    const double s0 = getctrmag();
    const double w = textbreite(text);
    double f = modus == 1 ? l - 2.8 * a : l - 1.4 * a;
    double drehung = 0;
    bool aufgeben = false;
    if (f < w) {
        // The size shrinks in proportion but must stay above 10: at size 100, width 50 and room 20
        // it becomes 40, while room 4 would give 8 and is refused.
        if (f / w * s0 > 10) {
            ctrmag(f / w * s0);
        } else if (modus == 1) {
            // Second try with the wider room before the text is turned at size 10; it is dropped
            // if a line's height takes 0.8 of the length or more.
            f = l - 1.4 * a;
            if (f < w) {
                if (f / w * s0 > 10) {
                    ctrmag(f / w * s0);
                } else {
                    ctrmag(10);
                    if (0.8 * l <= texthoehe()) {
                        aufgeben = true;
                    } else {
                        drehung = -90;
                    }
                }
            }
        } else {
            const double h = texthoehe();
            // Turned text needs only its height along the line, so h takes the place of the width
            // in the same test.
            if (!(f / h > 1)) {
                if (f / h * s0 > 10) {
                    ctrmag(f / h * s0);
                } else {
                    aufgeben = true;
                }
            }
            if (!aufgeben) {
                drehung = 90;
            }
        }
    }
    if (!aufgeben) {
        if (drehung != 0) {
            ctrori(getctrori() + drehung);
        }
        positn(xm, ym);
        if (drehung != 0) {
            linefd(0.5);
        } else {
            linefd(modus == 0 ? -0.35 : modus == 1 ? 0.5 : 1.5);
        }
        const int hintergrund = textzustand.texthintergrundweiss;
        textzustand.texthintergrundweiss = schalterja;
        if (drehung != 0) {
            gspaceprop("w", 1);
            typecshintergrund(text, 1);
        } else {
            tcscenhintergrund(text, 1);
        }
        textzustand.texthintergrundweiss = hintergrund;
        if (drehung != 0) {
            ctrori(getctrori() - drehung);
        }
    }
    ctrmag(s0);
}
