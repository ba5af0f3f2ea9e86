/*
 * Holds the program's shared output state and carries out scrolling, pixel conversion, pen choice
 * and drawing on it. dclstart fills the state and needs the platform objects in place;
 * clientbereichmessen must have measured the window before the scroll arithmetic makes sense.
 * Scrolling turns offsets into bar positions, steps one of them and turns it back into an offset,
 * which the pixel conversions then apply. Drawing goes to aktuellerdc and is skipped while that is
 * null, though pen and mode are still remembered.
 */
#include "base/geraet.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/programm.h"
#include "base/runden.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "platform/plattform.h"
#include "platform/zeichenflaeche.h"

// One instance each for the whole program; the pixel conversions in base/geometrie.cpp read the
// first two directly.
rgeraetezustand geraetezustand;
rabbildung abbildung;
rstiftzustand stiftzustand;
rprogramminfo programminfo;

// Returns to the member defaults only. Screen size, folders and printer are not fetched again;
// that is the work of dclstart.
void geraetezustandzuruecksetzen() {
    geraetezustand = {};
    abbildung = {};
    stiftzustand = {};
    programminfo = {};
}

namespace {

// Visible fraction of the sheet in one direction, within 0..1. A client
// area of no size (a minimised view) or an unknown screen gives 0.
double sichtanteil(int client, double bezugshoehe, double blatt, double einheitenjepixelzoom,
                   double einheitenjepixel) {
    // The last factor is the reciprocal of the zoom. With a client height of 500 on a screen of
    // 1000 and blatt equal to bezugshoehe, half the sheet is visible at zoom 1 and a quarter at
    // zoom 2.
    const double t = static_cast<double>(client) / geraetezustand.bildschirmhoehe * (bezugshoehe / blatt) *
                     (einheitenjepixelzoom / einheitenjepixel);
    if (!(t > 0)) {
        return 0;
    }
    return t >= 1 ? 1 : t;
}

// A scroll position from arithmetic; 1000 when it runs away.
int rollwert(double v) {
    // NaN fails the comparison as well, so the cast to int stays defined.
    return std::fabs(v) <= 32000 ? static_cast<int>(v) : 1000;
}

struct rrolllage {
    double t = 1;                              // visible fraction of the height
    double s = 1;                              // ... of the width
    // Positions run from 0 to 1000. These two defaults remain when the whole sheet fits in that
    // direction, as rolllage computes a position only for a fraction below 1; that also avoids
    // dividing by 1 - 1.
    int vpos = 0;
    int hpos = 1000;
};

rrolllage rolllage(int hversatz, int vversatz, double bezugshoehe, double blatthoehe, double blattbreite,
                   double einheitenjepixelzoom, double einheitenjepixel) {
    const auto& z = geraetezustand;
    rrolllage l;
    l.t = sichtanteil(z.clientrechteck.unten - z.clientrechteck.oben, bezugshoehe, blatthoehe, einheitenjepixelzoom,
                      einheitenjepixel);
    if (l.t < 1) {
        // The vertical position counts from the bottom, so offset 0 is 1000. With t = 0.5, a
        // client height of 400 and an offset of 100: 0.5 * 100 / 0.5 * 1000 / 400 = 250, hence
        // 750. The horizontal position below starts at 0 and is not reversed.
        l.vpos = rollwert(1000 - std::nearbyint(l.t * vversatz / (1 - l.t) * 1000 / z.clientbereich.hoehe));
    }
    l.s = sichtanteil(z.clientrechteck.rechts - z.clientrechteck.links, bezugshoehe, blattbreite,
                      einheitenjepixelzoom, einheitenjepixel);
    if (l.s < 1) {
        l.hpos = rollwert(std::nearbyint(l.s * hversatz / (1 - l.s) * 1000 / z.clientbereich.breite));
    }
    return l;
}

// One step of a scroll position by the message's code; true when the code
// is one that moves (line, page, thumb position).
bool rollschritt(int& pos, double anteil, std::uintptr_t wparam) {
    // The low 16 bits carry the scroll code, the next 16 the thumb position.
    const int code = static_cast<int>(wparam & 0xFFFFu);
    const int daumen = static_cast<int>((wparam >> 16) & 0xFFFFu);
    // A page is the visible fraction of the scale and a line a tenth of it: at 0.25 visible they
    // are 250 and 25.
    const int zeile = geraetrunden(0.1 * anteil * 1000);
    const int seite = geraetrunden(anteil * 1000);
    bool bewegt = true;
    switch (code) {
    case rollzeileauf:       pos -= zeile;  break;
    case rollzeileab:        pos += zeile;  break;
    case rollseiteauf:       pos -= seite;  break;
    case rollseiteab:        pos += seite;  break;
    case rolldaumenposition: pos = daumen;  break;
    default:                 bewegt = false; break;
    }
    // Clamps for unknown codes too, because rolllage can deliver positions outside 0..1000.
    pos = std::clamp(pos, 0, 1000);
    return bewegt;
}

void rollen(bool vertikal, tfensterid fenster, int& hversatz, int& vversatz, double bezugshoehe, double blatthoehe,
            double blattbreite, double einheitenjepixelzoom, double einheitenjepixel, std::uintptr_t wparam) {
    auto& z = geraetezustand;
    rrolllage l = rolllage(hversatz, vversatz, bezugshoehe, blatthoehe, blattbreite, einheitenjepixelzoom,
                           einheitenjepixel);
    const int vorher = vertikal ? l.vpos : l.hpos;
    // A reference into l, so the step changes the very position that is sent to the bar below; the
    // old value has to be copied before it.
    int& pos = vertikal ? l.vpos : l.hpos;
    const bool bewegt = rollschritt(pos, vertikal ? l.t : l.s, wparam);
    // The axis that is not being scrolled has not passed through rollschritt and needs its own
    // clamp before the bars are set.
    if (!vertikal) {
        l.vpos = std::clamp(l.vpos, 0, 1000);
    } else {
        l.hpos = std::clamp(l.hpos, 0, 1000);
    }
    rollbalkensetzen(fenster, l.hpos, 1000, l.vpos, 1000);
    z.rollposition = {l.hpos, l.vpos};
    z.rollgeaendert = true;
    // With nothing of the sheet visible the offsets stay as they are
    // (the arithmetic below would divide by zero).
    if (vertikal && l.t > 0) {
        // The inverse of the formula in rolllage: position 750 with t = 0.5 and height 400 gives
        // 250 * 0.5 / 0.5 / 1000 * 400 = 100. The caller's offset and the shared rollversatz must
        // stay equal, since the pixel conversions read the shared one.
        vversatz = geraetrunden((1000 - pos) * (1 - l.t) / l.t / 1000 * z.clientbereich.hoehe);
        z.rollversatz.y = vversatz;
    } else if (!vertikal && l.s > 0) {
        hversatz = geraetrunden(pos * (1 - l.s) / l.s / 1000 * z.clientbereich.breite);
        z.rollversatz.x = hversatz;
    }
    // At the end of the range the clamp can leave the position where it was; then nothing is
    // redrawn.
    if (bewegt && pos != vorher) {
        plattform.system->neuzeichnen(fenster, true);
    }
}

}  // namespace

// Pen numbers start at 1, the table at 0. The pointer leads into the shared table, so writing
// through it changes the pen for everyone; a number outside gives null, which callers have to
// check. farbeintrag follows the same rule for colours.
rstifttype_ext* stifteintrag(int n) {
    return n >= 1 && n <= stiftanzahl ? &stiftzustand.stifttabelle[static_cast<std::size_t>(n - 1)] : nullptr;
}

rcolor_ext* farbeintrag(int n) {
    return n >= 1 && n <= farbanzahl ? &stiftzustand.farbtabelle[static_cast<std::size_t>(n - 1)] : nullptr;
}

int geraetrunden(double v) {
    const double r = naechstganz(v);
    // Only NaN differs from itself. It is caught first because it would slip past both comparisons
    // below and reach the cast.
    if (!(r == r)) {
        return 0;
    }
    // Values out of range stick to the nearest limit: 3e9 becomes 2147483647, whereas the helpers
    // in base/geometrie.cpp give 0.
    if (r >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (r <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(r);
}

namespace {

// Callers add in long long, because geraetrunden may already return INT_MAX and one more offset
// would overflow an int.
int ganzbegrenzt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

}  // namespace

int bildschirmpixelx(double geraetx) {
    const auto& z = geraetezustand;
    return ganzbegrenzt(static_cast<long long>(geraetrunden(geraetx * abbildung.pixeljeeinheit)) - z.rollversatz.x +
                        z.clientbereich.links);
}

int bildschirmpixely(double geraety) {
    const auto& z = geraetezustand;
    // Device y grows upwards and pixel rows grow downwards, hence the subtraction from the client
    // height: 100 pixels up in an area 400 high is row 300 when unscrolled and with the top at 0.
    return ganzbegrenzt(static_cast<long long>(z.clientbereich.hoehe) -
                        geraetrunden(geraety * abbildung.pixeljeeinheit) + z.rollversatz.y - z.clientbereich.oben);
}

// ---------------------------------------------------------------- start and release

void dclstart() {
    auto& z = geraetezustand;
    z.dialoglaeuft = false;
    z.systemdialogoffen = false;
    z.metadateiausgabe = false;
    // Passes hauptfenster on as the owner, so the main window should be entered in the state
    // before dclstart runs.
    standarddrucker(z.hauptfenster);
    stiftzustand.farbtabelle = weissefarbtabelle();
    stiftzustand.stifttabelle.fill(rstifttype_ext{});
    abbildung.bildbereichpixel = {};
    abbildung.zeichenbereichpixel = {};
    // Pens are numbered from 1, so this is the first entry of the table filled above.
    stiftzustand.aktuellerstift = 1;
    stiftzustand.stiftfarbe = {};
    stiftzustand.stiftbreitemm = 0.2f;
    stiftzustand.strichdicke = 0;
    stiftzustand.strichanzahl = 0;
    z.clipregion.reset();
    z.clipregionalt.reset();
    programminfo.programmordner = programmverzeichnis();
    programminfo.startordner = aktuellesverzeichnis();
    // zeichenmodus ignores a request for the mode already stored; this start value lets the first
    // request through as long as no trastermodus has the same number.
    z.rastermodus = -32000;
    dialogbasisermitteln();
    const rbildschirm b = plattform.system->bildschirm();
    z.bildschirmbreite = b.breite;
    z.bildschirmhoehe = b.hoehe;
    // Left edge and bottom, the positions that rolllage also computes for zero offsets when part
    // of the sheet is hidden.
    z.rollposition = {0, 1000};
    z.ausgabegeraet = geraetbildschirm;
    abbildung.textfaktor = 1.0;
    abbildung.druckeraspekt = 1.0;
    abbildung.druckzoom = 1.0;
    abbildung.ueberlappungx = 0;
    abbildung.ueberlappungy = 0;
    abbildung.druckversatzx = 0;
    abbildung.druckversatzy = 0;
    abbildung.zeichenbereichrechteck = {};
    schriftslotsinit();                        // the picture's default font in slot 0
}

void ansichtstartwerte() {
    auto& z = geraetezustand;
    // Relies on the screen height read by dclstart; a height of 0 counts as 1 so that the division
    // below stays defined.
    const int hoehe = std::max(z.bildschirmhoehe, 1);
    z.clientbereich.hoehe = std::max(z.bildschirmhoehe, 2);
    abbildung.einheitenjepixel = std::trunc(bildschirmeinheiten / hoehe) + 2;
    // Equal values mean zoom 1 for the world-to-pixel conversion.
    abbildung.einheitenjepixelzoom = abbildung.einheitenjepixel;
    z.rollversatz = {};
    z.ansichtversatz = {};
}

void gdifreigeben() {
    auto& z = geraetezustand;
    plattform.system->mauszeiger(tmauszeiger::pfeil);
    z.clipregion.reset();
    z.clipregionalt.reset();
    // From here on the drawing primitives do nothing until a new device context is entered.
    z.aktuellerdc = nullptr;
}

void geraetefreigeben() {
    gdifreigeben();
    plattform.drucker->einstellungenfreigeben();
}

void notausgang() {
    // Has to run before beenden, as nothing after that call is reached.
    geraetefreigeben();
    plattform.system->beenden(notausgangcode);
    std::abort();                              // beenden does not come back
}

// ---------------------------------------------------------------- window operations

void standarddrucker(tfensterid besitzer) { plattform.drucker->standardholen(besitzer); }

void dialogbasisermitteln() {
    int breite = 0;
    int hoehe = 0;
    plattform.system->dialogbasiseinheiten(breite, hoehe);
    // Larger base units are cut to 16 by 8, smaller ones are taken as they are: 10 wide and 20
    // high becomes 8 and 16.
    geraetezustand.dialogbasishoehe = hoehe > 16 ? 16 : hoehe;
    geraetezustand.dialogbasisbreite = breite > 8 ? 8 : breite;
}

void clientbereichmessen(tfensterid fenster) {
    auto& z = geraetezustand;
    z.clientrechteck = plattform.system->clientrechteck(fenster);
    z.clientbereich.links = z.clientrechteck.links;
    z.clientbereich.oben = z.clientrechteck.oben;
    // At least 2, because rolllage divides by height and width. clientrechteck keeps the true
    // size, from which sichtanteil still recognises a minimised window.
    z.clientbereich.hoehe = std::max(z.clientrechteck.unten - z.clientrechteck.oben, 2);
    z.clientbereich.breite = std::max(z.clientrechteck.rechts - z.clientrechteck.links, 2);
    const rbildschirm b = plattform.system->bildschirm();
    z.bildschirmbreite = b.breite;
    z.bildschirmhoehe = b.hoehe;
}

void rollbalkensetzen(tfensterid fenster, int hpos, int hbereich, int vpos, int vbereich) {
    plattform.system->rollbalkensetzen(fenster, hpos, hbereich, vpos, vbereich);
}

void horizontalrollen(tfensterid fenster, int& hversatz, int& vversatz, double bezugshoehe, double blatthoehe,
                      double blattbreite, double einheitenjepixelzoom, double einheitenjepixel, std::uintptr_t wparam) {
    // Only hversatz is changed here; vversatz is read to place the other bar. vertikalrollen does
    // the reverse.
    rollen(false, fenster, hversatz, vversatz, bezugshoehe, blatthoehe, blattbreite, einheitenjepixelzoom,
           einheitenjepixel, wparam);
}

void vertikalrollen(tfensterid fenster, int& hversatz, int& vversatz, double bezugshoehe, double blatthoehe,
                    double blattbreite, double einheitenjepixelzoom, double einheitenjepixel, std::uintptr_t wparam) {
    rollen(true, fenster, hversatz, vversatz, bezugshoehe, blatthoehe, blattbreite, einheitenjepixelzoom,
           einheitenjepixel, wparam);
}

void rollpositionenberechnen(tfensterid, int hversatz, int vversatz, double bezugshoehe, double blatthoehe,
                             double blattbreite, double einheitenjepixelzoom, double einheitenjepixel) {
    const rrolllage l = rolllage(hversatz, vversatz, bezugshoehe, blatthoehe, blattbreite, einheitenjepixelzoom,
                                 einheitenjepixel);
    // Goes from offsets to positions only: the result is stored and flagged, while the bars are
    // not set and nothing is redrawn.
    geraetezustand.rollposition = {l.hpos, l.vpos};
    geraetezustand.rollgeaendert = true;
}

void titelsetzen(tfensterid fenster, std::string_view text) {
    plattform.system->titelsetzen(fenster, text);
}

void mauszeigersetzen(int art) {
    // Only 0 and 1 are turned into a pointer shape; any other number leaves the pointer as it is.
    if (art == 0 || art == 1) {
        plattform.system->mauszeiger(static_cast<tmauszeiger>(art));
    }
}

// ---------------------------------------------------------------- drawing primitives

void clipbereichsetzen(int x, int y, int breite, int hoehe) {
    auto& z = geraetezustand;
    // Metafile output takes no clip region, and the stored regions stay untouched as well.
    if (z.metadateiausgabe) {
        return;
    }
    // One pixel wider on each side, but never starting below 1: x = 0 with width 100 gives 1 to
    // 101.
    const rrechteck r{std::max(x - 1, 1), std::max(y - 1, 1), x + breite + 1, y + hoehe + 1};
    // Keeps the first region set since the last reset, while clipregion follows every call.
    if (!z.clipregionalt) {
        z.clipregionalt = r;
    }
    z.clipregion = r;
    if (z.aktuellerdc != nullptr) {
        z.aktuellerdc->cliprechteck(r.links, r.oben, r.rechts, r.unten);
    }
}

void linie(int x1, int y1, int x2, int y2) {
    if (geraetezustand.aktuellerdc != nullptr) {
        geraetezustand.aktuellerdc->linie(x1, y1, x2, y2);
    }
}

void zeichenmodus(trastermodus art) {
    auto& z = geraetezustand;
    if (static_cast<int>(art) == z.rastermodus) {
        return;
    }
    z.rastermodus = static_cast<int>(art);
    if (z.aktuellerdc == nullptr) {
        return;
    }
    // Just these two modes are passed to the device context; others are only remembered.
    if (art == trastermodus::kopieren || art == trastermodus::nichtxor) {
        z.aktuellerdc->rastermodus(art);
    }
}

void setzestift(int n) {
    // A pen number outside the table changes nothing.
    const rstifttype_ext* s = stifteintrag(n);
    if (s == nullptr) {
        return;
    }
    // Remembered so that stiftbreite and stiftdaten can look the pen up in the table again.
    stiftzustand.aktuellerstift = n;
    setzestiftdirekt(s->r, s->g, s->b, s->penwidth);
}

// Leaves aktuellerstift alone, so after a direct call stiftbreite and stiftdaten still report the
// pen from the table.
void setzestiftdirekt(std::uint8_t r, std::uint8_t g, std::uint8_t b, float breite) {
    auto& z = stiftzustand;
    z.stiftfarbe = {r, g, b};
    z.stiftbreitemm = breite;
    z.strichanzahl = 0;
    z.strichdicke = 0;
    // Scales millimetres to device units and, for the screen, on to pixels. With 3000
    // geraeteeinheiten, a bezugshoehe of 300 and a blattfaktor of 1, a width of 0.2 gives 2 units,
    // and 2 units per pixel make that 1 pixel.
    double w = static_cast<double>(breite) * abbildung.geraeteeinheiten / abbildung.bezugshoehe / abbildung.blattfaktor;
    if (geraetezustand.ausgabegeraet == geraetbildschirm) {
        w /= abbildung.einheitenjepixelgrinit;
    }
    if (geraetezustand.aktuellerdc != nullptr) {
        geraetezustand.aktuellerdc->stift(z.stiftfarbe, std::max(geraetrunden(w), 0));
        geraetezustand.aktuellerdc->textfarbe(z.stiftfarbe);
    }
}

void nullstiftwaehlen() {
    if (geraetezustand.aktuellerdc != nullptr) {
        geraetezustand.aktuellerdc->nullstift();
    }
}

float stiftbreite() {
    const rstifttype_ext* s = stifteintrag(stiftzustand.aktuellerstift);
    return s != nullptr ? s->penwidth : rstifttype_ext{}.penwidth;
}

void stiftdaten(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, float& breite) {
    const rstifttype_ext* s = stifteintrag(stiftzustand.aktuellerstift);
    // Without a valid current pen the default values of the type are reported, so the four outputs
    // are set in either case.
    const rstifttype_ext p = s != nullptr ? *s : rstifttype_ext{};
    r = p.r;
    g = p.g;
    b = p.b;
    breite = p.penwidth;
}

void initpoly(tfillpoly& poly) {
    // Only the count is reset; older points stay in the arrays but lie beyond anzahl.
    poly.anzahl = 0;
}

void addpoly(tfillpoly& poly, double x, double y) {
    const auto& z = abbildung;
    // Points are collected just for these output devices; for any other the polygon stays
    // unchanged.
    switch (geraetezustand.ausgabegeraet) {
    case geraetbildschirm:
    case geraetdxf:
    case geraetcad:
    case geraetdrucker:
    case geraetzeichnung: break;
    default: return;
    }
    // Points beyond the capacity are dropped without notice, so the outline then closes from the
    // last one that fitted.
    if (poly.anzahl >= polymaxpunkte || poly.anzahl < 0) {
        return;
    }
    const auto& f = z.benutzerfenster;
    double gx = 0;
    double gy = 0;
    // On a logarithmic axis the distance from xmin is the difference of the logarithms: with xmin
    // 1 and massstabx 100, x = 10 lies about 230 units right of bildbereich.x1. Values of 0 or
    // less have no logarithm and are put on the axis minimum.
    if (z.achsenartx == 1) {
        gx = (std::log(x <= 0 ? f.xmin : x) - std::log(f.xmin)) * z.massstabx + z.bildbereich.x1;
    } else {
        gx = (x - f.xmin) * z.massstabx + z.bildbereich.x1;
    }
    if (z.achsenarty == 1) {
        gy = (std::log(y <= 0 ? f.ymin : y) - std::log(f.ymin)) * z.massstaby + z.bildbereich.y1;
    } else {
        gy = (y - f.ymin) * z.massstaby + z.bildbereich.y1;
    }
    // Too far out, or no number at all (a log axis with xmin <= 0): dropped.
    if (!(std::fabs(gx) <= 2147483647.0) || !(std::fabs(gy) <= 2147483647.0)) {
        return;
    }
    int ix = geraetrunden(gx);
    int iy = geraetrunden(gy);
    // Screen points include the current scroll offset and client position, so a polygon has to be
    // built anew after scrolling.
    if (geraetezustand.ausgabegeraet == geraetbildschirm) {
        ix = bildschirmpixelx(ix * z.bildschirmverhaeltnis);
        iy = bildschirmpixely(iy * z.bildschirmverhaeltnis);
    }
    // Raised first because punkt counts from 1, while genau is indexed from 0.
    ++poly.anzahl;
    poly.punkt(poly.anzahl) = {ix, iy};
    poly.genau[static_cast<std::size_t>(poly.anzahl - 1)] =
        geraetezustand.ausgabegeraet == geraetbildschirm ? rgenaupunkt{static_cast<double>(ix), static_cast<double>(iy)}
                                                         : rgenaupunkt{gx, gy};
}

rgenaupunkt tfillpoly::genaupunkt(int i) const {
    const rpolypunkt& p = punkt(i);
    const rgenaupunkt& g = genau[static_cast<std::size_t>(i - 1)];
    // A larger gap means that the whole point was changed without its unrounded partner, and the
    // whole one wins: 10.4 beside 10 returns 10.4, but beside 15 it returns 15.
    if (std::fabs(g.x - p.x) <= 0.5 && std::fabs(g.y - p.y) <= 0.5) {
        return g;
    }
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// Works in place, so a second call on the same variables divides again: 250 becomes 2.5, then
// 0.025.
void hundertstelumrechnen(double& a, double& b) {
    a *= 0.01;
    b *= 0.01;
}
