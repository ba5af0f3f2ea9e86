/*
 * Opens the colour dialog for a colour or a pen, writes and reads the custom colours as lines of
 * text, and fills colour tables with scales. The dialog functions go through dialogoeffnen, which
 * marks the device state while the system dialog is open and lends it the custom colours in
 * farbzustand; the caller's colour changes only after a confirmed choice. A gradient is worked out
 * in HSV: rgbzuhsv converts the two end colours, stufe interpolates, and hsvzurgb turns the steps
 * back into bytes.
 */
#include "base/dialogs/farben.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "platform/plattform.h"
#include "platform/standarddialoge.h"

rfarbzustand farbzustand;

namespace {

std::string dialogtext(std::string_view s) {
    return uebersetzedialog(s);
}

// Blanks on both sides and a carriage return at the end are dropped first, so a line such as "
// 255\r" reaches textzuganzzahl as "255".
bool ganzzahl(std::string_view t, std::int32_t& wert) {
    while (!t.empty() && t.front() == ' ') {
        t.remove_prefix(1);
    }
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r')) {
        t.remove_suffix(1);
    }
    return textzuganzzahl(t, wert, false);
}

// Rounds to the nearest step instead of cutting off: 0.999 gives 254.745 and so 255. The clamp
// keeps a value slightly outside 0..1 from wrapping in the cast.
std::uint8_t byte(double x) {
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(255 * x), 0.0, 255.0));
}

rcolor_ext aushsv(double h, double s, double v) {
    rcolor_ext f;
    hsvzurgb(f.r, f.g, f.b, h, s, v);
    return f;
}

struct rhsv {
    double h = 0, s = 0, v = 0;
};

rhsv hsv(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    rhsv f;
    rgbzuhsv(r, g, b, f.h, f.s, f.v);
    return f;
}

// Step k from a (k = 0) to b (k = n - 1); n must be at least 2, or the division is by zero. Hues 0
// and 240 with n = 5 give 60 at k = 1. min holds back s and v that rounding lifts above 1.
rcolor_ext stufe(const rhsv& a, const rhsv& b, int k, int n) {
    return aushsv(a.h + k * (b.h - a.h) / (n - 1), std::min(1.0, a.s + k * (b.s - a.s) / (n - 1)),
                  std::min(1.0, a.v + k * (b.v - a.v) / (n - 1)));
}

void umkehren(std::span<rcolor_ext> tabelle, int n) {
    std::reverse(tabelle.begin(), tabelle.begin() + n);
}

// Raises n to 2 first and then cuts it to the table's size, so a result below 2 means that the
// table itself is too short for a scale; the callers then leave it alone.
int anzahl(std::span<rcolor_ext> tabelle, int n) {
    return std::min(std::max(n, 2), static_cast<int>(tabelle.size()));
}

// An empty titel gives an empty caption, without the "Farbe: " prefix. The title and the open mark
// are taken back whether or not a colour was chosen.
bool dialogoeffnen(rcolor_ext& farbe, std::string titel) {
    geraetezustand.dialoglaeuft = false;
    geraetezustand.systemdialogoffen = true;
    farbzustand.farbdialogtitel = std::move(titel);
    std::string caption;
    if (!farbzustand.farbdialogtitel.empty()) {
        caption = dialogtext("Farbe: ");
        caption += farbzustand.farbdialogtitel;
    }
    const bool ok = plattform.standarddialoge->farbdialog(geraetezustand.ansichtfenster, farbe,
                                                          farbzustand.eigenefarben, caption);
    farbzustand.farbdialogtitel.clear();
    geraetezustand.systemdialogoffen = false;
    geraetezustand.dialoglaeuft = false;
    return ok;
}

}  // namespace

bool farbdialog(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::string_view name, bool ohnetitel) {
    rcolor_ext f{r, g, b};
    if (!dialogoeffnen(f, ohnetitel ? std::string() : dialogtext(name))) {
        return false;
    }
    r = f.r;
    g = f.g;
    b = f.b;
    return true;
}

// Unlike farbdialog, an empty name gives no caption at all here and is not looked up for
// translation.
bool farbdialogname(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::string_view name, bool ohnetitel) {
    rcolor_ext f{r, g, b};
    if (!dialogoeffnen(f, ohnetitel || name.empty() ? std::string() : dialogtext(name))) {
        return false;
    }
    r = f.r;
    g = f.g;
    b = f.b;
    return true;
}

// unuebersetzt keeps the caption and only skips the translation of name, whereas ohnetitel in the
// functions above drops the caption.
bool stiftfarbdialog(rstifttype_ext& stift, std::string_view name, bool unuebersetzt) {
    rcolor_ext f{stift.r, stift.g, stift.b};
    if (!dialogoeffnen(f, unuebersetzt ? std::string(name) : dialogtext(name))) {
        return false;
    }
    stift.r = f.r;
    stift.g = f.g;
    stift.b = f.b;
    return true;
}

void eigenefarbenschreiben(std::vector<std::string>& zeilen) {
    zeilen.emplace_back("15");
    for (const auto wert : farbzustand.eigenefarben) {
        zeilen.push_back(ganzzahltext(static_cast<std::int32_t>(wert), 0));
    }
}

// zeile is compared with the size before the subtraction, because the unsigned difference would
// wrap to a huge number if zeile lay past the end.
bool eigenefarbenlesen(const std::vector<std::string>& zeilen, std::size_t& zeile) {
    // The block always spans 17 lines; the first names the highest entry
    // stored, at most 15, and only that many values must be numbers.
    if (zeile > zeilen.size() || zeilen.size() - zeile < 17) {
        return false;
    }
    std::int32_t k = 0;
    if (!ganzzahl(zeilen[zeile], k) || k > 15) {
        return false;
    }
    // Values go into a copy that replaces the state only after the last one has passed. With k =
    // 3, entries 0 to 3 are new, 4 to 15 keep their colours, and zeile still moves by 17.
    auto neu = farbzustand.eigenefarben;
    for (std::int32_t i = 0; i <= k; ++i) {
        std::int32_t wert = 0;
        if (!ganzzahl(zeilen[zeile + 1 + static_cast<std::size_t>(i)], wert) || wert < 0 || wert > 0xFFFFFF) {
            return false;
        }
        neu[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(wert);
    }
    farbzustand.eigenefarben = neu;
    zeile += 17;
    return true;
}

void rgbzuhsv(std::uint8_t r, std::uint8_t g, std::uint8_t b, double& h, double& s, double& v) {
    const double rr = r / 255.0, gg = g / 255.0, bb = b / 255.0;
    v = std::max({rr, gg, bb});
    const double m = std::min({rr, gg, bb});
    const double d = v - m;
    s = v > 0 ? d / v : 0;
    // Greys and black have no hue and get 0. Leaving here also keeps d = 0 out of the divisions
    // below.
    if (s == 0) {
        h = 0;
        return;
    }
    const double r1 = (v - rr) / d, g1 = (v - gg) / d, b1 = (v - bb) / d;
    double k = 0;
    // k is the hue in sixths of a turn, chosen by the largest and the smallest channel. For 255,
    // 128, 0 red is largest and blue smallest: g1 is about 0.498, k about 0.502, the hue about 30
    // degrees. The exact comparisons hold because v and m are copies of the channels.
    if (rr == v) {
        k = gg == m ? 5 + b1 : 1 - g1;
    } else if (gg == v) {
        k = bb == m ? 1 + r1 : 3 - b1;
    } else {
        k = rr == m ? 3 + g1 : 5 - r1;
    }
    // Pure red comes out as 5 + 1 = 6, a full turn, and is brought back to 0.
    h = k < 6 ? 60 * k : 0;
}

// A value that is not finite leaves r, g and b as they were.
void hsvzurgb(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, double h, double s, double v) {
    if (!std::isfinite(h) || !std::isfinite(s) || !std::isfinite(v)) {
        return;
    }
    s = std::clamp(s, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    if (s == 0) {
        r = g = b = byte(v);
        return;
    }
    // A full turn is red again: hues wrap into 0 .. 360.
    h = std::fmod(h, 360.0);
    // fmod keeps the sign, so -30 has to become 330.
    if (h < 0) {
        h += 360;
    }
    const double hh = h / 60;
    // Adding 360 to a tiny negative hue can round to exactly 360, which would be sector 6. Held at
    // 5 it gives f = 1 and q = p, and that is red, as it should be.
    const int sektor = std::min(5, static_cast<int>(std::trunc(hh)));
    const double f = hh - sektor;
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double x = 0, y = 0, z = 0;
    switch (sektor) {
    case 0: x = v; y = t; z = p; break;
    case 1: x = q; y = v; z = p; break;
    case 2: x = p; y = v; z = t; break;
    case 3: x = p; y = q; z = v; break;
    case 4: x = t; y = p; z = v; break;
    default: x = v; y = p; z = q; break;
    }
    r = byte(x);
    g = byte(y);
    b = byte(z);
}

// Hues run from 0 to 240, red to blue: n = 5 gives red, yellow, green, cyan, blue. Entries after
// the n-th stay untouched.
void regenbogenfarben(std::span<rcolor_ext> tabelle, bool umgekehrt, int n) {
    n = anzahl(tabelle, n);
    if (n < 2) {
        return;
    }
    for (int i = 1; i <= n; ++i) {
        tabelle[i - 1] = aushsv((i - 1) * 240.0 / (n - 1), 1, 1);
    }
    if (umgekehrt) {
        umkehren(tabelle, n);
    }
}

// The hue runs between the two numbers without crossing 0: magenta (300) to yellow (60) with n = 3
// has cyan (180) in the middle.
void farbverlauf(std::span<rcolor_ext> tabelle, bool umgekehrt, std::uint8_t r1, std::uint8_t g1, std::uint8_t b1,
                 std::uint8_t r2, std::uint8_t g2, std::uint8_t b2, int n) {
    n = anzahl(tabelle, n);
    if (n < 2) {
        return;
    }
    rhsv a = hsv(r1, g1, b1), b = hsv(r2, g2, b2);
    const bool getauscht = b.h < a.h;
    if (getauscht) {
        std::swap(a, b);
    }
    for (int i = 1; i <= n; ++i) {
        tabelle[i - 1] = stufe(a, b, i - 1, n);
    }
    // The swap has already turned the scale round once, so a swap and umgekehrt together cancel
    // out.
    if (getauscht != umgekehrt) {
        umkehren(tabelle, n);
    }
}

// Gives the colour that farbverlauf, not reversed, puts at entry i, without a table. At and beyond
// both ends the given colours are returned exactly, with no rounding through HSV.
void farbzwischenwert(std::uint8_t r1, std::uint8_t g1, std::uint8_t b1, std::uint8_t r2, std::uint8_t g2,
                      std::uint8_t b2, int i, int n, rcolor_ext& farbe) {
    n = std::max(n, 2);
    if (i <= 1) {
        farbe = {r1, g1, b1};
        return;
    }
    if (i >= n) {
        farbe = {r2, g2, b2};
        return;
    }
    rhsv a = hsv(r1, g1, b1), b = hsv(r2, g2, b2);
    int k = i - 1;
    if (b.h < a.h) {
        std::swap(a, b);
        // After the swap the steps count from the other end: n = 5 and i = 2 give k = 3.
        k = n - i;
    }
    farbe = stufe(a, b, k, n);
}

// Pens count from 1; a number outside the table returns false without opening a dialog.
bool stiftfarbdialog(int n, std::string_view name, bool unuebersetzt) {
    if (n < 1 || n > static_cast<int>(stiftzustand.stifttabelle.size())) {
        return false;
    }
    return stiftfarbdialog(stiftzustand.stifttabelle[static_cast<std::size_t>(n - 1)], name, unuebersetzt);
}

void regenbogenfarben(bool umgekehrt, int n) {
    regenbogenfarben(stiftzustand.farbtabelle, umgekehrt, n);
}

void farbverlauf(bool umgekehrt, std::uint8_t r1, std::uint8_t g1, std::uint8_t b1, std::uint8_t r2, std::uint8_t g2,
                 std::uint8_t b2, int n) {
    farbverlauf(stiftzustand.farbtabelle, umgekehrt, r1, g1, b1, r2, g2, b2, n);
}

void farbtabelletauschen(int i, int j) {
    farbtabelletauschen(stiftzustand.farbtabelle, i, j);
}

// A position outside the table leaves it unchanged, without a report to the caller.
void farbtabelletauschen(std::span<rcolor_ext> tabelle, int i, int j) {
    const auto n = static_cast<int>(tabelle.size());
    if (i >= 1 && i <= n && j >= 1 && j <= n) {
        std::swap(tabelle[i - 1], tabelle[j - 1]);
    }
}
