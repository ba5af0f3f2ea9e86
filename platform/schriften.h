#pragma once
#include <string>
#include <vector>

#include "platform/fensterid.h"
#include "platform/logfont.h"

// Windows fonts: measuring a font and the font dialog.
struct rschriftmetrik {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmFirstChar = 0;
    int tmLastChar = 0;
};

constexpr int zeichenbreitenanzahl = 10001;    // character codes 0 to 10000

struct rschriftmessung {
    rschriftmetrik metrik;
    std::string gesichtsname;                  // face name the device reports
    std::vector<int> breiten;                  // advance per code 0..10000, 0 where the font has none
};

// The codes whose widths are measured: from the blank, or from the font's
// first character where that lies lower, to tmLastChar, within 0..10000. A
// font may report its first character above the blank (Liberation Sans
// under Wine reports 33) and still draw the blank with its own advance.
inline bool breitenbereich(const rschriftmetrik& m, int& von, int& bis) {
    von = m.tmFirstChar < 0 ? 0 : (m.tmFirstChar < 32 ? m.tmFirstChar : 32);
    bis = m.tmLastChar > zeichenbreitenanzahl - 1 ? zeichenbreitenanzahl - 1 : m.tmLastChar;
    return von <= bis;
}

struct tschriften {
    tschriften() = default;
    tschriften(const tschriften&) = delete;
    tschriften& operator=(const tschriften&) = delete;
    virtual ~tschriften() = default;

    // False where the platform draws no fonts of its own: the font slots
    // then keep the vector font.
    virtual bool vorhanden() { return true; }
    // Builds the font of lf and measures it: metrics and face name, with
    // mitbreiten also the width table (zeichenbreitenanzahl entries). False
    // when no device context is at hand or the metrics cannot be read.
    [[nodiscard]] virtual bool messen(const rlogfont& lf, bool mitbreiten, rschriftmessung& ziel) = 0;
    // The font dialog started from lf; true on OK with lf holding the choice,
    // false on cancel with lf unchanged.
    [[nodiscard]] virtual bool dialog(tfensterid besitzer, rlogfont& lf) = 0;
};

// Position of a window centred horizontally and at one third of the free
// height from the top of the screen.
inline void mittelposition(int schirmbreite, int schirmhoehe, int breite, int hoehe, int& x, int& y) {
    x = (schirmbreite - breite) / 2;
    y = (schirmhoehe - hoehe) / 3;
}
