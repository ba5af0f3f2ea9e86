/*
 * Sets up an output device and sheet, then turns world coordinates into device units and draws
 * lines, frames and multiple strokes with them. The globals abbildung, plotzustand, stiftzustand
 * and geraetezustand carry the state between calls, so order matters: grinit first, then pspace,
 * then map or mapyl, then positn and join. pspace derives linear scales from the current window,
 * so a logarithmic axis needs mapyl after it. A point runs through geraetx and geraety, is
 * rounded, and reaches segmentausgeben together with the clip limits of the picture space.
 * linieclippen is a separate integer clipper that works on its arguments alone.
 */
#include "graphics/plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "graphics/geraete.h"
#include "graphics/text.h"
#include "platform/zeichenflaeche.h"

rplotzustand plotzustand;

void plotzustandzuruecksetzen() {
    plotzustand = {};
    plotzustand.clippolygon.init();
}

namespace {

// The largest 32-bit integer; device coordinates beyond it cannot be rounded to int.
constexpr double ganzgrenze = 2147483647.0;

// The comparison is negated so that a value that is not a number also counts as too far; a plain
// "greater than" would let it through to the rounding in join.
bool protokollfern(long double v) {
    return !(std::fabs(static_cast<double>(v)) <= ganzgrenze);
}

// Picture-space x or y of one corner as view pixels (screen rule on every
// device but the printer).
int bildschirmx(double x) {
    // Works from blattfaktor times bildschirmeinheiten and not from geraeteeinheiten, so the pixel
    // rectangle follows the view even when the output device has other units.
    const auto& z = abbildung;
    return bildschirmpixelx(x * z.druckeraspekt * z.blattfaktor * bildschirmeinheiten);
}
int bildschirmy(double y) {
    const auto& z = abbildung;
    return bildschirmpixely(y * z.blattfaktor * bildschirmeinheiten);
}

// The same window in three forms: bereich in device units with the corners as given, clip with the
// limits sorted, pixel as left, width, top, height.
struct rfensterergebnis {
    rrealrechteck bereich;
    rclipgrenzen clip;
    rpixelbereich pixel;
};

// Steps 2, 4, 5 and 6 shared by pspace and cspace.
rfensterergebnis fensterberechnen(double x1, double x2, double y1, double y2) {
    const auto& z = abbildung;
    rfensterergebnis e;
    const double ge = z.geraeteeinheiten;
    // Only x takes the printer aspect; grinit sets it to 1 for the other devices.
    e.bereich = {x1 * z.druckeraspekt * ge, y1 * ge, x2 * z.druckeraspekt * ge, y2 * ge};
    // Sorted limits, because a caller may pass the corners swapped; bereich keeps their order, and
    // with it the sign of the scales.
    e.clip = {std::min(e.bereich.x1, e.bereich.x2), std::max(e.bereich.x1, e.bereich.x2),
              std::min(e.bereich.y1, e.bereich.y2), std::max(e.bereich.y1, e.bereich.y2)};
    int links = 0, oben = 0, rechts = 0, unten = 0;
    int breitegrenze = 0, hoehegrenze = 0;
    if (geraetezustand.ausgabegeraet == geraetdrucker) {
        // Pixel rows count from the top while picture y grows upwards, so the top edge comes from
        // y2 and the bottom from y1. The extra 1 widens the rectangle by a pixel on each side.
        links = geraetrunden(e.bereich.x1) - z.druckversatzx - 1;
        oben = z.druckerpixely + z.druckversatzy - geraetrunden(e.bereich.y2) - 1;
        rechts = geraetrunden(e.bereich.x2) - z.druckversatzx + 1;
        unten = z.druckerpixely + z.druckversatzy - geraetrunden(e.bereich.y1) + 1;
        breitegrenze = z.druckerpixelx;
        hoehegrenze = z.druckerpixely;
    } else {
        links = bildschirmx(x1);
        oben = bildschirmy(y2);
        rechts = bildschirmx(x2);
        unten = bildschirmy(y1);
        breitegrenze = geraetezustand.clientbereich.breite;
        hoehegrenze = geraetezustand.clientbereich.hoehe;
    }
    // std::clamp requires the upper limit not to lie below the lower one, so a negative size is
    // raised to 0 first.
    links = std::clamp(links, 0, std::max(breitegrenze, 0));
    rechts = std::clamp(rechts, 0, std::max(breitegrenze, 0));
    oben = std::clamp(oben, 0, std::max(hoehegrenze, 0));
    unten = std::clamp(unten, 0, std::max(hoehegrenze, 0));
    // Both edge pixels belong to the window, hence the 1: edges 10 and 20 give a width of 11, and
    // a window clamped to nothing still has width 1.
    e.pixel = {links, std::abs(rechts - links) + 1, oben, std::abs(unten - oben) + 1};
    return e;
}

// Compares the pixel rectangles left by the last cspace and pspace; touching edges count as
// inside. Since both were clamped to the page or view, parts outside it play no role.
bool zeichenbereichliegtinnen() {
    const auto& z = abbildung;
    const auto& c = z.zeichenbereichpixel;
    const auto& b = z.bildbereichpixel;
    return c.links >= b.links && c.links + c.breite <= b.links + b.breite && c.oben >= b.oben &&
           c.oben + c.hoehe <= b.oben + b.hoehe;
}

// Expects achsenartx and achsenarty to be set already, as map and mapyl do, because they decide
// both the corrections and the scales.
void abbilden(double xmin, double xmax, double ymin, double ymax) {
    auto& z = abbildung;
    // Saved before the corrections below, so getmassstab sees the limits the caller gave.
    plotzustand.gespeichertmap = {xmin, xmax, ymin, ymax};
    // A logarithm needs a positive lower limit. geraetx and geraety also use this limit in place
    // of non-positive values.
    if (z.achsenartx == 1 && xmin <= 0) {
        xmin = 1e-9;
    }
    if (z.achsenarty == 1 && ymin <= 0) {
        ymin = 1e-9;
    }
    // Equal limits would make the scale divide by zero.
    if (xmax == xmin) {
        xmax = xmin + 0.01;
    }
    if (ymax == ymin) {
        ymax = ymin + 0.01;
    }
    z.benutzerfenster = {xmin, ymin, xmax, ymax};
    // The scale is device units per world unit, or per unit of the natural logarithm. A picture
    // 1000 units high gives 100 for the linear window 0 to 10, and 1000 / 4.605 = 217.1 for the
    // logarithmic window 1 to 100.
    auto t = [](int art, double v) { return art == 1 ? std::log(v) : v; };
    z.massstabx = (z.bildbereich.x2 - z.bildbereich.x1) / (t(z.achsenartx, xmax) - t(z.achsenartx, xmin));
    z.massstaby = (z.bildbereich.y2 - z.bildbereich.y1) / (t(z.achsenarty, ymax) - t(z.achsenarty, ymin));
}

// Dash pieces: length in dash units and whether the pen is down.
struct rstrichstueck {
    double laenge;
    bool unten;
};
constexpr rstrichstueck gestrichelt[] = {{1.3, true}, {0.7, false}};
constexpr rstrichstueck strichpunkt[] = {{0.9, true}, {0.5, false}, {0.1, true}, {0.5, false}};
constexpr rstrichstueck gepunktet[] = {{0.1, true}, {0.5, false}};

// Hands out the next piece: returns its length, sets stiftunten for it and moves the phase on.
// join moves the phase back when the piece did not fit. A strichelart other than 1 or 2 takes the
// dotted pattern.
double strichelfaktor() {
    auto& p = plotzustand;
    std::span<const rstrichstueck> muster = gepunktet;
    if (stiftzustand.strichelart == 1) {
        muster = gestrichelt;
    } else if (stiftzustand.strichelart == 2) {
        muster = strichpunkt;
    }
    const rstrichstueck& s = muster[static_cast<std::size_t>(p.strichphase) % muster.size()];
    p.stiftunten = s.unten;
    // The wrap comes after an odd phase, a gap, so that phase 0 follows with the pen down.
    p.strichphase = p.strichphase >= 32765 ? 0 : p.strichphase + 1;
    return s.laenge;
}

// Draws one segment and, if the pen asks for it, its parallel strokes. border passes true so that
// the CAD and drawing devices get these strokes too; join passes false, which leaves them a single
// line. Mind the orders: this takes x1, y1, x2, y2, but segmentausgeben wants x1, x2, y1, y2.
void segmentmitstrichen(int x1, int y1, int x2, int y2, bool mehrfachaufdateien,
                        const rgenaueenden* genau = nullptr) {
    const auto& z = geraetezustand;
    const auto& c = abbildung.bildbereichclip;
    segmentausgeben(x1, x2, y1, y2, c.xunten, c.xoben, c.yunten, c.yoben, genau);
    const bool dateigeraet = z.ausgabegeraet == geraetcad || z.ausgabegeraet == geraetzeichnung;
    if (stiftzustand.strichanzahl > 1 && (mehrfachaufdateien || !dateigeraet)) {
        mehrfachstrich(x1, y1, x2, y2);
    }
}

}  // namespace

// ---------------------------------------------------------------- device and sheet

void grinit(const std::string& dateiname, int geraet, bool fett, double bezugshoehe, double blattfaktor) {
    auto& z = abbildung;
    auto& p = plotzustand;
    // The text slots are started once, not on each new plot, until standardgeladen is cleared.
    if (!p.standardgeladen) {
        textslotsstarten();
        p.standardgeladen = true;
    }
    geraetezustand.ausgabegeraet = geraet;
    textzustand.texthintergrundweiss = schalternein;
    p.ohneclippolygon = true;
    p.nurmessenaktiv = false;
    plotzustand.clippolygon.init();
    if (geraet == geraetbildschirm) {
        z.textfaktor = 1.0;
    }
    if ((geraet == geraetbildschirm || geraet == geraetcad || geraet == geraetdrucker || geraet == geraetzeichnung) &&
        geraetezustand.aktuellerdc != nullptr) {
        geraetezustand.aktuellerdc->hintergrunddeckend(true);
    }
    // For the printer the value already set by the caller stays.
    if (geraet != geraetdrucker) {
        z.druckeraspekt = 1.0;
    }
    geraetezustand.ausgabedateiname = dateiname;
    p.fettschrift = fett;
    z.bezugshoehe = bezugshoehe;
    z.blattfaktor = blattfaktor;
    z.achsenartx = 0;
    z.achsenarty = 0;
    if (auto& slot0 = schriftzustand.zeichensaetze[0]; slot0) {
        schriftwaehlen(0, slot0->charname, -1, -1);
        if (geraetezustand.aktuellerdc != nullptr && schriftzustand.schriftslots[0]) {
            geraetezustand.aktuellerdc->schrift(*schriftzustand.schriftslots[0]);
        }
    }
    // Has to come after device, bezugshoehe and blattfaktor are set, which it reads, and before
    // pspace and cspace, which multiply by the geraeteeinheiten it sets.
    geraetvorbereiten();
    setstrichelung(0, 5.0);
    setweissmodus(false);
    zeichenmodus(trastermodus::kopieren);
    stiftzustand.glyphenstrich = false;
    z.bildschirmverhaeltnis = z.blattfaktor * bildschirmeinheiten / z.geraeteeinheiten;
    z.einheitenjepixelgrinit = z.einheitenjepixelzoom;
    z.pixeljeeinheit = 1 / z.einheitenjepixelzoom;
    // pspace below divides by the extent of this window, so it needs a valid one before map is
    // called.
    z.benutzerfenster = {0, 0, 1, 1};
    z.letzterendpunkt = {-32760, -32760};
    choosecharset(1);
    textzustand.zeichengroesse = 1.0;
    ctrmag(20);
    setwindowsschriften(false);
    // positn follows map because it converts with the new scales; its point lies outside the
    // window 0 to 1.
    pspace(0.1, 0.95, 0.1, 0.95);
    map(0, 1, 0, 1);
    positn(-10, -10);
    cspace(0, 10, 0, 10);
    ctrori(0);
    newpene(1);
    plotzustand.cadfehlergemeldet = false;
    plotzustand.dltfehlergemeldet = false;
}

// Sets geraeteeinheiten, the device units for a picture-space length of 1, from the sheet and the
// device. The printer offsets are cleared first so that those of an earlier print job do not reach
// another device.
void geraetvorbereiten() {
    auto& z = abbildung;
    z.druckversatzx = 0;
    z.druckversatzy = 0;
    switch (geraetezustand.ausgabegeraet) {
    case geraetbildschirm:
        z.geraeteeinheiten = geraetrunden(z.blattfaktor * bildschirmeinheiten);
        break;
    case geraetdxf:
        // Without getinit the units of the previous device stay in force.
        if (dxfausgabe().getinit()) {
            z.geraeteeinheiten = geraetrunden(z.blattfaktor * 14270);
            mauszeigersetzen(1);
        }
        break;
    case geraetcad:
        z.geraeteeinheiten = geraetrunden(z.blattfaktor * bildschirmeinheiten);
        mauszeigersetzen(1);
        // Further calls to grinit keep writing to the open stream; header and opening values are
        // written only when it is created.
        if (!geraetezustand.cadstromoffen) {
            geraetezustand.cadstromoffen = true;
            // Written beside the file, which it replaces only when whole.
            geraetezustand.cadstrom = std::make_unique<tbufstream>();
            geraetezustand.cadstrom->neuanlegen(geraetezustand.ausgabedateiname);
            if (geraetezustand.cadstrom->status != stok) {
                grafikmeldung("Fehler", "Datei " + alsname(geraetezustand.ausgabedateiname) + "|kann nicht geöffnet werden !|" +
                                            schreibfehlerzeile(geraetezustand.ausgabedateiname));
            } else {
                cadkopf(*geraetezustand.cadstrom);
                for (int i = 0; i < 4; ++i) {
                    geraetezustand.cadstrom->doubwrite(-1.0);
                }
                mauszeigersetzen(0);
            }
        }
        break;
    case geraetdrucker:
        if (z.druckerhoehemm != 0) {
            // Page pixels per millimetre times the sheet height and the zooms: 7016 pixels on 297
            // mm with bezugshoehe 210 and both factors 1 give 4960.8 before rounding.
            z.geraeteeinheiten = geraetrunden(z.druckerpixely * z.druckzoom * z.bezugshoehe * z.blattfaktor /
                                              z.druckerhoehemm);
        }
        if (z.druckerbreitemm != 0) {
            // Converts the page offset from millimetres to printer pixels; with an unknown page
            // size it stays 0.
            z.druckversatzx = geraetrunden(z.seitenversatzx / z.druckerbreitemm * z.druckerpixelx);
        }
        if (z.druckerhoehemm != 0) {
            z.druckversatzy = geraetrunden(z.seitenversatzy / z.druckerhoehemm * z.druckerpixely);
        }
        break;
    case geraetzeichnung:
        z.geraeteeinheiten = geraetrunden(z.blattfaktor * 100 * z.bezugshoehe);
        mauszeigersetzen(0);
        break;
    default: break;
    }
    // Every scale divides by the device units: a printer without a known
    // page or a zero sheet must not leave them at 0.
    if (z.geraeteeinheiten <= 0) {
        z.geraeteeinheiten = 1;
    }
}

// ---------------------------------------------------------------- windows

bool pspace(double x1, double x2, double y1, double y2) {
    auto& z = abbildung;
    // The raw corners are kept for bildbereicherneuern, getmassstab and the pixel conversions.
    plotzustand.gespeichertpspace = {x1, x2, y1, y2};
    const rfensterergebnis e = fensterberechnen(x1, x2, y1, y2);
    z.bildbereich = e.bereich;
    const auto& f = z.benutzerfenster;
    // The current world window is stretched over the new picture space, so a linear map stays
    // valid without another call.
    z.massstabx = (z.bildbereich.x2 - z.bildbereich.x1) / (f.xmax - f.xmin);
    z.massstaby = (z.bildbereich.y2 - z.bildbereich.y1) / (f.ymax - f.ymin);
    z.bildbereichclip = e.clip;
    z.bildbereichpixel = e.pixel;
    clipbereichsetzen(e.pixel.links, e.pixel.oben, e.pixel.breite, e.pixel.hoehe);
    // The clip polygon ends here; texts are clipped to the character space
    // again, as after grinit.
    plotzustand.clippolygon.init();
    plotzustand.ohneclippolygon = true;
    z.zeichenbereichinnen = zeichenbereichliegtinnen();
    return z.zeichenbereichinnen;
}

// Sets the character space, the area for texts. Unlike pspace it leaves the scales and the clip
// area of the device alone.
bool cspace(double x1, double x2, double y1, double y2) {
    auto& z = abbildung;
    plotzustand.gespeichertcspace = {x1, x2, y1, y2};
    const rfensterergebnis e = fensterberechnen(x1, x2, y1, y2);
    z.zeichenbereich = e.bereich;
    z.zeichenbereichclip = e.clip;
    z.zeichenbereichpixel = e.pixel;
    // Right and bottom lie one pixel past the last one, since left plus width is used.
    rrechteck r{e.pixel.links, e.pixel.oben, e.pixel.links + e.pixel.breite, e.pixel.oben + e.pixel.hoehe};
    if (r.oben > r.unten) {
        std::swap(r.oben, r.unten);
    }
    // In a metafile the rectangle takes the full width, so it limits only the height.
    if (geraetezustand.metadateiausgabe) {
        r.links = 0;
        r.rechts = geraetrunden(geraetezustand.clientbereich.breite * geraetezustand.metabreitenfaktor);
    }
    z.zeichenbereichrechteck = r;
    z.zeichenbereichinnen = zeichenbereichliegtinnen();
    return z.zeichenbereichinnen;
}

void map(double xmin, double xmax, double ymin, double ymax) {
    abbildung.achsenartx = 0;
    abbildung.achsenarty = 0;
    abbilden(xmin, xmax, ymin, ymax);
}

void mapyl(double xmin, double xmax, double ymin, double ymax) {
    abbildung.achsenartx = 0;
    abbildung.achsenarty = 1;
    abbilden(xmin, xmax, ymin, ymax);
}

// Runs pspace again with its last corners, so that the pixel rectangle and the clip area follow a
// changed view or page size.
void bildbereicherneuern() {
    const rspacewerte s = plotzustand.gespeichertpspace;
    pspace(s.a, s.b, s.c, s.d);
    plotzustand.clippolygon.init();
}

void getmassstab(double& mx, double& my) {
    const auto& p = plotzustand;
    const auto& z = abbildung;
    mx = std::fabs((p.gespeichertmap.b - p.gespeichertmap.a) / (p.gespeichertpspace.b - p.gespeichertpspace.a) /
                   z.blattfaktor / z.bezugshoehe * 1000);
    my = std::fabs((p.gespeichertmap.d - p.gespeichertmap.c) / (p.gespeichertpspace.d - p.gespeichertpspace.c) /
                   z.blattfaktor / z.bezugshoehe * 1000);
}

// Returns the unrounded device coordinate: xmin 2, scale 100 and left edge 50 put x = 5 at 350. On
// a logarithmic axis a non-positive x is replaced by the window's lower limit in the caller's
// variable too, so callers go on with the corrected value.
long double geraetx(double& x) {
    const auto& z = abbildung;
    const auto& f = z.benutzerfenster;
    if (z.achsenartx == 1) {
        if (x <= 0) {
            x = f.xmin;
        }
        return (std::log(static_cast<long double>(x)) - std::log(static_cast<long double>(f.xmin))) * z.massstabx +
               z.bildbereich.x1;
    }
    return (static_cast<long double>(x) - f.xmin) * z.massstabx + z.bildbereich.x1;
}

// As geraetx, for y. With the logarithmic window 1 to 100, y = 10 lands halfway up the picture.
long double geraety(double& y) {
    const auto& z = abbildung;
    const auto& f = z.benutzerfenster;
    if (z.achsenarty == 1) {
        if (y <= 0) {
            y = f.ymin;
        }
        return (std::log(static_cast<long double>(y)) - std::log(static_cast<long double>(f.ymin))) * z.massstaby +
               z.bildbereich.y1;
    }
    return (static_cast<long double>(y) - f.ymin) * z.massstaby + z.bildbereich.y1;
}

// ---------------------------------------------------------------- current point and lines

void positn(double x, double y) {
    auto& z = abbildung;
    // A new line begins with a whole first dash; successive joins carry the pattern on instead.
    plotzustand.strichphase = 0;
    plotzustand.strichrest = 1.0;
    plotzustand.stiftunten = true;
    z.aktgeraetx = geraetx(x);
    z.aktgeraety = geraety(y);
    z.aktpunktx = x;
    z.aktpunkty = y;
}

void join(double x, double y) {
    auto& z = abbildung;
    auto& p = plotzustand;
    // Copies, because geraetx and geraety may change their argument. The start is converted afresh
    // from world coordinates, so a map changed since the last call applies to both ends.
    double ax = z.aktpunktx, ay = z.aktpunkty;
    const long double gx1 = geraetx(ax), gy1 = geraety(ay);
    const long double gx2 = geraetx(x), gy2 = geraety(y);
    // A segment with an end too far out on a linear axis is not drawn, but the current point still
    // moves, so the next join starts from there.
    const bool zuweit = (z.achsenartx == 0 && (protokollfern(gx1) || protokollfern(gx2))) ||
                        (z.achsenarty == 0 && (protokollfern(gy1) || protokollfern(gy2)));
    if (!zuweit) {
        const int x1 = geraetrunden(static_cast<double>(gx1)), y1 = geraetrunden(static_cast<double>(gy1));
        const int x2 = geraetrunden(static_cast<double>(gx2)), y2 = geraetrunden(static_cast<double>(gy2));
        // A dash shorter than one device unit (zero, negative or not a
        // number, as files may bring) is drawn solid: its pieces would stop
        // the pattern, run backwards or be too many to draw.
        const double u = z.geraeteeinheiten / z.bezugshoehe * stiftzustand.strichellaenge;
        if (stiftzustand.strichelart == 0 || !(u >= 1.0)) {
            const rgenaueenden genau{static_cast<double>(gx1), static_cast<double>(gy1), static_cast<double>(gx2),
                                     static_cast<double>(gy2)};
            segmentmitstrichen(x1, y1, x2, y2, false, &genau);
        } else {
            // The DXF device dashes the unrounded segment, the others the
            // rounded one.
            const bool genauedxf = geraetezustand.ausgabegeraet == geraetdxf;
            const double ax1 = genauedxf ? static_cast<double>(gx1) : x1;
            const double ay1 = genauedxf ? static_cast<double>(gy1) : y1;
            const double ax2 = genauedxf ? static_cast<double>(gx2) : x2;
            const double ay2 = genauedxf ? static_cast<double>(gy2) : y2;
            const double dx = ax2 - ax1, dy = ay2 - ay1;
            const double l = std::hypot(dx, dy);
            if (l > 0) {
                // The step of one dash unit along the line; each piece is a multiple of it.
                const double ex = u * dx / l, ey = u * dy / l;
                double px = ax1, py = ay1;
                double s = 0;
                while (s < l) {
                    const double f = strichelfaktor();
                    // strichrest is below 1 only for a piece that the previous join could not
                    // finish.
                    double qx = f * ex * p.strichrest, qy = f * ey * p.strichrest;
                    const double q = std::hypot(qx, qy);
                    if (!(q > 0)) {
                        break;
                    }
                    // Adds the uncut length, so a piece running past the end also ends the loop.
                    s += q;
                    if (s <= l) {
                        p.strichrest = 1.0;
                    } else {
                        // The piece runs past the end: the rest is owed to the next join.
                        const double rx = ax2 - px, ry = ay2 - py;
                        const double voll = std::hypot(f * ex, f * ey);
                        // The share of the whole piece still owed. A fresh piece of 260 with 100
                        // left on the line gives 160 / 260 = 0.615. If the next line is only 60
                        // long, 200 / 260 - (1 - 0.615) = 0.385 remains, which is 100 units.
                        const double rest = std::hypot(f * ex - rx, f * ey - ry) / voll - (1 - p.strichrest);
                        // Rounding must not leave a piece of no length that would
                        // stop the pattern for good.
                        if (rest > 1e-9) {
                            p.strichrest = rest;
                            // strichelfaktor has already moved on; stepping back makes the next
                            // join receive the same piece.
                            p.strichphase = std::max(p.strichphase - 1, 0);
                        } else {
                            p.strichrest = 1.0;
                        }
                        // Cuts the piece so that it ends exactly on the end of the line.
                        qx = rx;
                        qy = ry;
                    }
                    if (p.stiftunten) {
                        const rgenaueenden genau{px, py, px + qx, py + qy};
                        segmentmitstrichen(geraetrunden(px), geraetrunden(py), geraetrunden(px + qx),
                                           geraetrunden(py + qy), false, &genau);
                    }
                    px += qx;
                    py += qy;
                }
            }
        }
    }
    z.aktpunktx = x;
    z.aktpunkty = y;
    z.aktgeraetx = gx2;
    z.aktgeraety = gy2;
}

// The inverse of geraetx and geraety for the stored device position, using the window and scales
// now in force. After a new map the same spot is therefore reported in the new world coordinates.
void aktposition(double& x, double& y) {
    const auto& z = abbildung;
    const auto& f = z.benutzerfenster;
    if (z.achsenartx == 1) {
        x = static_cast<double>(std::exp(std::log(static_cast<long double>(f.xmin)) +
                                         (z.aktgeraetx - z.bildbereich.x1) / z.massstabx));
    } else {
        x = static_cast<double>(f.xmin + (z.aktgeraetx - z.bildbereich.x1) / z.massstabx);
    }
    if (z.achsenarty == 1) {
        y = static_cast<double>(std::exp(std::log(static_cast<long double>(f.ymin)) +
                                         (z.aktgeraety - z.bildbereich.y1) / z.massstaby));
    } else {
        y = static_cast<double>(f.ymin + (z.aktgeraety - z.bildbereich.y1) / z.massstaby);
    }
}

// Linear only, from the saved pspace corners and the world window. The scrolled pixel is first
// brought to the unit size einheitenjepixel of abbildung. On a sheet 1000 pixels wide with corners
// 0.1 and 0.9 and window 0 to 80, pixel 500 without offsets gives (500 - 100) * 80 / 800 = 40.
double pixelzuweltx(int pixel, int versatz, double einheitenjepixel) {
    const auto& z = abbildung;
    const auto& s = plotzustand.gespeichertpspace;
    const double e1 = z.einheitenjepixel;
    const double x1 = z.blattfaktor * s.a * bildschirmeinheiten / e1;
    const double x2 = z.blattfaktor * s.b * bildschirmeinheiten / e1;
    const auto& f = z.benutzerfenster;
    const auto& c = geraetezustand.clientbereich;
    return f.xmin + (static_cast<double>(pixel + versatz - c.links) * einheitenjepixel / e1 - x1) *
                        (f.xmax - f.xmin) / (x2 - x1);
}

double pixelzuwelty(int pixel, int versatz, double einheitenjepixel) {
    const auto& z = abbildung;
    const auto& s = plotzustand.gespeichertpspace;
    const double e1 = z.einheitenjepixel;
    const double y1 = z.blattfaktor * s.c * bildschirmeinheiten / e1;
    const double y2 = z.blattfaktor * s.d * bildschirmeinheiten / e1;
    const auto& f = z.benutzerfenster;
    const auto& c = geraetezustand.clientbereich;
    // Rows count downwards from the top of the view, so the pixel is subtracted from its height.
    return f.ymin + (static_cast<double>(c.hoehe - pixel + versatz - c.oben) * einheitenjepixel / e1 - y1) *
                        (f.ymax - f.ymin) / (y2 - y1);
}

// Gives a position on the sheet in the unit of blatthoehe, independent of the world window; scroll
// offset and zoom come from the global state.
double pixelzublattx(int pixel, double blatthoehe, double verhaeltnis) {
    const auto& z = geraetezustand;
    return static_cast<double>(pixel + z.rollversatz.x - z.clientbereich.links) * abbildung.einheitenjepixelzoom *
           blatthoehe / (bildschirmeinheiten * verhaeltnis);
}

double pixelzublatty(int pixel, double blatthoehe, double verhaeltnis) {
    const auto& z = geraetezustand;
    return static_cast<double>(z.clientbereich.hoehe - pixel + z.rollversatz.y - z.clientbereich.oben) *
           abbildung.einheitenjepixelzoom * blatthoehe / (bildschirmeinheiten * verhaeltnis);
}

// Art 0 is solid, 1 dashed, 2 dash-dotted, other values dotted. The pattern restarts, since the
// old phase and remainder belong to another pattern.
void setstrichelung(int art, double laenge) {
    stiftzustand.strichelart = art;
    stiftzustand.strichellaenge = laenge;
    plotzustand.strichphase = 0;
    plotzustand.strichrest = 1.0;
    plotzustand.stiftunten = true;
}

void newpene(int n) {
    auto& z = stiftzustand;
    // Thickness is made in two ways. A pen entry of width 0 keeps its thin line and is repeated n
    // times by mehrfachstrich; other pens get the real width n and are set again only when it
    // changes.
    const rstifttype_ext* s = stifteintrag(z.aktuellerstift);
    if (s != nullptr && s->penwidth == 0) {
        z.strichanzahl = n;
        z.strichdicke = 0;
        return;
    }
    z.strichanzahl = 0;
    if (n != z.strichdicke) {
        z.strichdicke = n;
        setzestift(z.aktuellerstift);
    }
}

void newpenbreite(float breite) {
    auto& z = stiftzustand;
    z.strichanzahl = 0;
    // With 0 stored here, the next newpene with another width sees a change and sets the pen
    // again.
    z.strichdicke = 0;
    setzestiftdirekt(z.stiftfarbe.r, z.stiftfarbe.g, z.stiftfarbe.b, breite);
}

void dyp_strich(double a, double b) {
    const auto& z = abbildung;
    // Device units times 1000, as mehrfachstrich divides by 1000. Only the difference of a and b
    // counts: 0 and 2 with 10000 device units and blattfaktor 1 give strokes 10 units apart.
    // Dividing by blattfaktor takes out the sheet factor contained in geraeteeinheiten.
    stiftzustand.strichabstand = z.geraeteeinheiten * std::fabs(b - a) / 2 / z.blattfaktor;
}

void border() {
    const auto& z = abbildung;
    // The drawing device gets no frame when world coordinates are used.
    if (z.mitweltkoordinaten == schalterja && geraetezustand.ausgabegeraet == geraetzeichnung) {
        return;
    }
    const auto& b = z.bildbereich;
    const int x1 = geraetrunden(b.x1), y1 = geraetrunden(b.y1);
    const int x2 = geraetrunden(b.x2), y2 = geraetrunden(b.y2);
    const rgenaueenden unten{b.x1, b.y1, b.x2, b.y1}, rechts{b.x2, b.y1, b.x2, b.y2};
    const rgenaueenden oben{b.x2, b.y2, b.x1, b.y2}, links{b.x1, b.y2, b.x1, b.y1};
    // Four sides in one closed round, drawn past join: the frame is solid whatever the dash
    // setting, and the current point stays where it was.
    segmentmitstrichen(x1, y1, x2, y1, true, &unten);
    segmentmitstrichen(x2, y1, x2, y2, true, &rechts);
    segmentmitstrichen(x2, y2, x1, y2, true, &oben);
    segmentmitstrichen(x1, y2, x1, y1, true, &links);
}

// Returns the new state, not the former one; a caller that wants to restore it must remember it.
bool nurmessen(bool an) {
    plotzustand.nurmessenaktiv = an;
    return an;
}

// Switches between slots 0 and 1 only; another chosen slot is kept.
void setwindowsschriften(bool an) {
    plotzustand.windowsschriften = an;
    if (an && textzustand.aktslot == 1) {
        choosecharset(0);
    } else if (!an && textzustand.aktslot == 0) {
        choosecharset(1);
    }
}

std::string windowsschriftname() {
    const int n = textzustand.aktslot;
    const auto& slot = schriftzustand.zeichensaetze[static_cast<std::size_t>(n)];
    const auto& lf = schriftzustand.schriftslots[static_cast<std::size_t>(n)];
    if (slot && slot->artset == 1 && slot->charsetgeladen && lf) {
        return lf->lfFaceName;
    }
    return {};
}

// Places the strokes alternately on both sides of the line: 1, 2, 3, 4, 5 give 0, 1, -1, 2, -2.
int strichversatz(int j) {
    return j % 2 == 0 ? j / 2 : -(j / 2);
}

// Adds strokes 2 to n beside a line that segmentmitstrichen has already drawn as the first.
void mehrfachstrich(int x1, int y1, int x2, int y2) {
    const auto& z = stiftzustand;
    const int n = z.strichanzahl;
    if (n <= 1) {
        return;
    }
    const double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
    const double a = z.strichabstand / 1000;
    double ox = 0, oy = 0;
    // (ox, oy) is perpendicular to the line and has length a: dx 4, dy 3 and a 10 give k = -0.75
    // and the offset (-6, 8). Reversing the line leaves k unchanged, so the strokes fall on the
    // same sides. The second branch handles vertical lines; a single point gets no offset.
    if (dx != 0) {
        const double k = -dy / dx;
        ox = k * a / std::sqrt(k * k + 1);
        oy = a / std::sqrt(k * k + 1);
    } else if (dy != 0) {
        const double k = -dx / dy;
        ox = a / std::sqrt(1 + k * k);
        oy = k * a / std::sqrt(1 + k * k);
    }
    const auto& c = abbildung.bildbereichclip;
    auto stueck = [&](rpaar a1, rpaar a2) {
        segmentausgeben(a1.x, a2.x, a1.y, a2.y, c.xunten, c.xoben, c.yunten, c.yoben);
    };
    rpaar s{x1, y1}, e{x2, y2};
    for (int i = 2; i <= n; ++i) {
        const int m = strichversatz(i);
        const rpaar s2{geraetrunden(x1 + m * ox), geraetrunden(y1 + m * oy)};
        const rpaar e2{geraetrunden(x2 + m * ox), geraetrunden(y2 + m * oy)};
        // The strokes form one continuous path. Even ones cross over at the end and run back, odd
        // ones cross at the start and run forward, so each begins where the one before stopped.
        if (i % 2 == 0) {
            stueck(e, e2);
            stueck(e2, s2);
        } else {
            stueck(s, s2);
            stueck(s2, e2);
        }
        s = s2;
        e = e2;
    }
    // After an even count the path stands at the start; repeating the last stroke brings it back
    // to the end of the line.
    if (n % 2 == 0) {
        stueck(s, e);
    }
}

// ---------------------------------------------------------------- clipping

namespace {
// One bit per side: 1 left, 2 right, 4 below, 8 above; 0 means inside, limits included. Codes that
// share a bit lie beyond the same side.
int aussencode(long long x, long long y, long long xmin, long long xmax, long long ymin, long long ymax) {
    int c = 0;
    if (x < xmin) {
        c = 1;
    } else if (x > xmax) {
        c = 2;
    }
    if (y < ymin) {
        c += 4;
    } else if (y > ymax) {
        c += 8;
    }
    return c;
}

long long halb(long long a, long long b) {
    // Of two neighbouring numbers one is returned, which is what ends the search in linieclippen.
    // The wide type keeps the sum of two int values from overflowing.
    return (a + b) / 2;                        // truncates toward zero
}
}  // namespace

// Clips the line to the limits by halving, in integers only, and moves the ends in place. False
// means nothing is to be drawn; the ends may have been changed even then. Note the order x1, x2,
// y1, y2.
bool linieclippen(int& x1, int& x2, int& y1, int& y2, int xmin, int xmax, int ymin, int ymax) {
    auto code = [&](long long x, long long y) { return aussencode(x, y, xmin, xmax, ymin, ymax); };
    const int c1 = code(x1, y1), c2 = code(x2, y2);
    if (c1 == 0 && c2 == 0) {
        return true;
    }
    if ((c1 & c2) != 0) {
        return false;
    }
    // If the midpoint shares an outer side with each end, both halves lie outside. For limits 0 to
    // 10, the line from (-10, 5) to (5, 20) has its midpoint at (-2, 12), left and above, and is
    // dropped.
    const int cm = code(halb(x1, x2), halb(y1, y2));
    if ((cm & c1) != 0 && (cm & c2) != 0) {
        return false;
    }
    // Moves the end b towards a until it reaches the boundary.
    auto suche = [&](long long ax, long long ay, long long bx, long long by, int& zx, int& zy) {
        long long mx = halb(ax, bx), my = halb(ay, by);
        while (!(mx == ax && my == ay) && !(mx == bx && my == by)) {
            // While the midpoint shares an outer side with b, the half at b is invisible and goes;
            // otherwise a moves up. The result can stop one unit outside: with lower limit 5, a =
            // 10 and b = 0 the midpoints 5, 2, 3, 4 end at 4.
            if ((code(mx, my) & code(bx, by)) != 0) {
                bx = mx;
                by = my;
            } else {
                ax = mx;
                ay = my;
            }
            mx = halb(ax, bx);
            my = halb(ay, by);
        }
        zx = static_cast<int>(mx);
        zy = static_cast<int>(my);
    };
    if (c1 != 0) {
        suche(x2, y2, x1, y1, x1, y1);
    }
    // Starts from the first end as already moved by the search above.
    if (c2 != 0) {
        suche(x1, y1, x2, y2, x2, y2);
    }
    // A line passing a corner can survive the earlier tests; it is dropped here when both found
    // ends lie beyond the same side.
    const int n1 = code(x1, y1), n2 = code(x2, y2);
    return !((n1 != 0 || n2 != 0) && (n1 & n2) != 0);
}
