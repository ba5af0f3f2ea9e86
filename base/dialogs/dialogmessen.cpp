/*
 * Measures texts in the dialog's template font and converts between pixels and the builder's own
 * units. A tdialogvermessung fixes font, character size and base units once in its constructor,
 * and einheiten, pixelbreite and pixelhoehe then calculate with those stored values. On top of it,
 * listenbreite widens lists to their longest entry and zeilenteilen breaks a label that is wider
 * than the screen. When the platform can't measure the font, widths come out as 0 or false and
 * texts stay in one piece.
 */
#include <algorithm>
#include <cmath>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/diazuvointern.h"
#include "base/geraet.h"
#include "base/zuletzt.h"
#include "platform/plattform.h"
#include "platform/system.h"

namespace diazuvointern {

// Falls back to 8 by 16 when a size is zero or negative. add divides by sysx and einheiten by x,
// so a zero must not get out of here.
rbasis basiseinheiten() {
    rbasis b;
    plattform.system->dialogbasiseinheiten(b.sysx, b.sysy);
    if (b.sysx <= 0) b.sysx = 8;
    if (b.sysy <= 0) b.sysy = 16;
    b.x = geraetezustand.dialogbasisbreite > 0 ? geraetezustand.dialogbasisbreite : 8;
    b.y = geraetezustand.dialogbasishoehe > 0 ? geraetezustand.dialogbasishoehe : 16;
    return b;
}

// The units a list or combo box needs for its longest entry, its arrow and
// margins; 0 when nothing could be measured.
int listeneinheiten(const tdialogvermessung& vermessung, std::string_view eintraege) {
    // -1 keeps "nothing measured" apart from a measured width of 0. An entry counts when a '|'
    // ends it; text after the last '|' is ignored, as in wmInitDialog.
    int laengste = -1;
    size_t anfang = 0;
    for (size_t p = eintraege.find('|'); p != std::string_view::npos; p = eintraege.find('|', anfang)) {
        int w = 0;
        if (vermessung.pixel(eintraege.substr(anfang, p - anfang), w)) {
            laengste = std::max(laengste, w);
        }
        anfang = p + 1;
    }
    return laengste >= 0 ? vermessung.einheiten(laengste + vermessung.rollbalkenpixel() + feldrand) : 0;
}

}  // namespace diazuvointern

using namespace diazuvointern;

rdialogschrift dialogvorlageschrift(bool arial) {
    return arial || fremdesystemsprache() ? rdialogschrift{"arial", 9} : rdialogschrift{"ms sans serif", 8};
}

tdialogvermessung::tdialogvermessung(bool arial) : schrift_(dialogvorlageschrift(arial)) {
    rbasis bu = basiseinheiten();
    basisx_ = bu.x;
    basisy_ = bu.y;
    systemx_ = bu.sysx;
    systemy_ = bu.sysy;
    // The character size must be positive too, because einheiten divides by its width. Call
    // einheiten only when gemessen_ holds.
    gemessen_ = plattform.dialoge->schriftmessen(schrift_, mass_) && mass_.zeichenbreite > 0 && mass_.zeichenhoehe > 0;
}

// Rounds up twice so that the text never gets less room than it needs. With characters 6 wide and
// basisx_ 8, 50 pixels give (200 + 5) / 6 = 34 dialog units and then 2 * 34 = 68 builder units;
// pixelbreite turns these into 51 pixels.
int tdialogvermessung::einheiten(int pixel) const {
    const long long p = std::clamp(pixel, 0, 1 << 20);
    const long long dialogeinheiten = (4 * p + mass_.zeichenbreite - 1) / mass_.zeichenbreite;
    return static_cast<int>(2 * ((8 * dialogeinheiten + basisx_ - 1) / basisx_));
}

bool tdialogvermessung::pixel(std::string_view text, int& pixelbreite) const {
    return gemessen_ && plattform.dialoge->textbreite(text, schrift_, pixelbreite);
}

bool tdialogvermessung::breite(std::string_view text, int& einheitenbreite) const {
    int w = 0;
    if (!pixel(text, w)) {
        return false;
    }
    einheitenbreite = einheiten(w);
    return true;
}

double tdialogvermessung::pixelbreite(long long u) const {
    return static_cast<double>(u) * basisx_ * (gemessen_ ? mass_.zeichenbreite : systemx_) / 64.0;
}

double tdialogvermessung::pixelhoehe(long long v) const {
    return static_cast<double>(v) * basisy_ * (gemessen_ ? mass_.zeichenhoehe : systemy_) / 256.0;
}

void tdialogbauer::bildschirmmessen() {
    const rbildschirm b = plattform.system->bildschirm();
    diamaxscreenx = b.vollbreite;
    diamaxscreeny = b.vollhoehe;
}

int tdialogbauer::listenbreite(std::string_view eintraege, int breite) const {
    const tdialogvermessung vermessung(false);
    return std::max(breite + 8, vermessung.gemessen() ? listeneinheiten(vermessung, eintraege) : 0);
}

std::vector<std::string> tdialogbauer::zeilenteilen(std::string_view text) const {
    const tdialogvermessung vermessung(false);
    int breite = 0;
    if (diamaxscreenx <= 0 || !vermessung.gemessen() || !vermessung.pixel(text, breite)) {
        return {std::string(text)};
    }
    // The label's room: the screen less the window's frame, the dialog's
    // margins (58 units) and the 3 characters a label reaches beyond its
    // text, with a character to spare for rounding.
    const rbasis bu = basiseinheiten();
    // With a screen of 800, bu.x 8 and characters 6 wide, 90 units are 67.5 pixels, so 800 - 16 -
    // 68 = 716 remain.
    const int platz = diamaxscreenx - 16 - static_cast<int>(std::ceil(vermessung.pixelbreite(58 + 4 * bu.x)));
    if (breite <= platz || platz <= 0) {
        return {std::string(text)};
    }
    const auto passt = [&](std::string_view t) {
        int w = 0;
        return vermessung.pixel(t, w) && w <= platz;
    };
    // The character boundaries of the text, in bytes.
    std::vector<size_t> grenzen;
    for (size_t p = 0; p < text.size(); ++p) {
        if ((static_cast<unsigned char>(text[p]) & 0xC0) != 0x80) {
            grenzen.push_back(p);
        }
    }
    // The end of the text closes the table, so the search below can also pick the whole rest.
    grenzen.push_back(text.size());
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    while (anfang < text.size()) {
        if (passt(text.substr(anfang))) {
            zeilen.emplace_back(text.substr(anfang));
            break;
        }
        // The last separator or blank that ends a row which fits.
        size_t ende = 0;
        for (size_t p = anfang; p + 1 < text.size(); ++p) {
            const char c = text[p];
            if (c == '\\' || c == '/' || c == ' ') {
                if (!passt(text.substr(anfang, p + 1 - anfang))) {
                    break;
                }
                // The separator stays at the end of its row, so the rows joined together give the
                // text again.
                ende = p + 1;
            }
        }
        if (ende == 0) {
            // No such place: as many characters as fit, at least one.
            size_t unten = 0, oben = grenzen.size() - 1;
            const size_t erste =
                static_cast<size_t>(std::upper_bound(grenzen.begin(), grenzen.end(), anfang) - grenzen.begin());
            unten = erste;
            while (unten < oben) {
                // Rounding the middle up makes unten advance when two candidates are left;
                // rounding down would loop forever.
                const size_t mitte = (unten + oben + 1) / 2;
                if (passt(text.substr(anfang, grenzen[mitte] - anfang))) {
                    unten = mitte;
                } else {
                    oben = mitte - 1;
                }
            }
            ende = grenzen[unten];
        }
        zeilen.emplace_back(text.substr(anfang, ende - anfang));
        anfang = ende;
    }
    return zeilen;
}
