/*
 * Objects are drawn and measured through shared plot state (pens, character settings, paper and
 * world ranges), which initghost loads from bild_ and which therefore has to be set before either
 * happens. A paint runs through objektliste once per pass and picks objects by layer; the last
 * pass also measures the selected objects, stores their common box in auswahl_ and draws the grips
 * from it. The status text is built from two mouse points turned into world coordinates. Deleting
 * only flags an object and records it for undo, then either draws it once more directly or has the
 * whole view repainted.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "base/abbildung.h"
#include "base/datum.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/schrift.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/eigenschaften.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/zeichenflaeche.h"

// Painting of a drawing in its two passes, the selection frame and its
// grips, the status-bar read-out and the deletion under the cursor.

void tdrwlet::initghost(bool mittext) {
    auto& z = geraetezustand;
    // Without a device context only the background mode is skipped; the pen, the ranges and the
    // text settings are still set, so measuring can go on.
    if (z.aktuellerdc != nullptr) {
        z.aktuellerdc->hintergrunddeckend(bild_.welchegraph == 0 || bild_.welchegraph == 4 || bild_.welchegraph == 10);
    }
    abbildung.letzterendpunkt = {-32760, -32760};
    if (mittext) {
        (void)choosecharset(1);
        ctrmag(20);
        ctrori(0);
        setwindowsschriften(bild_.windschrift == 5);
    }
    newpene(1);
    (void)pspace(bild_.xpa, bild_.xpb, bild_.ypa, bild_.ypb);
    map(bild_.xma, bild_.xmb, bild_.yma, bild_.ymb);
    (void)cspace(bild_.xpa, bild_.xpb, bild_.ypa, bild_.ypb);
}

void tdrwlet::paintzuerstzuletzt(bool zuerst) {
    if (binindxfdia_) {
        return;
    }
    // Text settings are included because the pass may meet text objects, and the later selection
    // steps rely on this same set-up.
    initghost(true);
    // The right button is asked before the first object painted and then
    // every 64th: asking reads the clock, which costs as much as a line.
    int gemalt = 0;
    for (int i = 0; i < objektliste.count(); ++i) {
        auto& o = objektliste.get(i);
        // An object is painted in exactly one of the two passes: one whose layer is in
        // drwlet_zuzerst_zuletzt_bits is skipped when zuerst is true and painted when it is false,
        // and the other way round for the rest. Hidden layers drop out of both.
        if (!ebeneinbits(drwlet_ebenen_darstellen_bits_, o.ebene) ||
            ebeneinbits(drwlet_zuzerst_zuletzt_bits, o.ebene) == zuerst) {
            continue;
        }
        // Only objects that pass the layer test are counted, so the button is asked at painted
        // objects 0, 64, 128 and so on. An abort leaves just this loop; the selection below is
        // still drawn.
        if (gemalt++ % 64 == 0 && rechtemaustasteabbruch()) {
            break;
        }
        o.zeichne(bild_.mx_mx, bild_.my_my, 1);
    }
    if (!zuerst) {
        // The box must be measured before the grips are drawn, since they are placed from
        // auswahl_. Passing false measures within the running paint instead of going through
        // ansichtdirekt, and the true below skips a second initghost.
        getpaint_sel_umriss(false);
        if (etwasselektiert()) {
            paint_sel_umriss(true, trastermodus::kopieren);
        }
        if (auto* k = zeichnungsklemmbrett()) {
            k->aendereitems();
        }
    }
    ctrori(0);
}

void tdrwlet::getpaint_sel_umriss(bool mitgethdc) {
    auto rechnen = [this] {
        initghost(true);
        // The box starts inside out, with minima at 1e20 and maxima at -1e20, so that the first
        // outline replaces all four values and later ones can only widen it.
        double a = 1e20, b = 1e20, c = -1e20, d = -1e20;
        bool etwas = false;
        for (int i = 0; i < objektliste.count(); ++i) {
            const auto& o = objektliste.get(i);
            if (o.janein == 1 && !o.geloescht && o.getumriss(a, b, c, d, bild_.mx_mx, bild_.my_my)) {
                etwas = true;
            }
        }
        // With nothing selected the inside-out box must not reach auswahl_; the frame stored
        // earlier then stays as it was.
        if (etwas) {
            auswahlrahmensetzen(a, b, c, d);
        }
    };
    if (mitgethdc) {
        zeichnungsumgebung->ansichtdirekt(rechnen);
    } else {
        rechnen();
    }
}

void tdrwlet::auswahlrahmensetzen(double a, double b, double c, double d) {
    // The margins are taken as absolute values, so they stay positive even where an axis runs
    // backwards.
    auswahl_.rahmensetzen(a, b, c, d, std::fabs(0.2 * vierpixelx()), std::fabs(0.2 * vierpixely()));
}

void tdrwlet::paint_sel_umriss(bool fuerpaint, trastermodus mode) {
    if (binindxfdia_) {
        return;
    }
    if (!fuerpaint) {
        initghost(true);
    }
    zeichenmodus(mode);
    // These three tools work on the nodes of a single object, so that object paints its own grips
    // in place of the common frame. KNobjektnr counts from 1; 0 or a number past the end of the
    // list draws nothing.
    if (getartcad() != DWLknotmove_ && getartcad() != DWLTrimmen_ && getartcad() != DWLKnacken_) {
        selektionsgriffezeichnen(8, 8, auswahl_.xsel1(), auswahl_.ysel1(), auswahl_.xsel2() - auswahl_.xsel1(),
                                 auswahl_.ysel2() - auswahl_.ysel1());
    } else if (auswahl_.KNobjektnr() > 0 && auswahl_.KNobjektnr() <= objektliste.count()) {
        objektliste.get(auswahl_.KNobjektnr() - 1).paintgriffe();
    }
}

void tdrwlet::selektionsgriffezeichnen(int a, int b, double x, double y, double dx, double dy) const {
    // Takes the frame in world units and the grip size a by b in pixels. The frame goes to device
    // units, then to pixels shifted by scroll offset and client area, with y flipped because pixel
    // rows count downwards. Grips exist only on the screen, so other output devices get none.
    auto& z = geraetezustand;
    if (z.ausgabegeraet != geraetbildschirm || z.aktuellerdc == nullptr) {
        return;
    }
    dx = dx > 0 ? dx : 0;
    dy = dy > 0 ? dy : 0;
    constexpr long double grenze = 2147483647.0L;
    double x2 = x + dx, y2 = y + dy;
    long double gx = geraetx(x), gw = geraetx(x2) - gx;
    long double gy = geraety(y), gh = geraety(y2) - gy;
    // Left edge and width are swapped round so that the width is positive: gx = 300 with gw = -100
    // becomes gx = 200 with gw = 100.
    if (gw < 0) {                              // a mirrored axis
        gx += gw;
        gw = -gw;
    }
    if (gh < 0) {
        gy += gh;
        gh = -gh;
    }
    // The test is written as a negated "all within range" so that a NaN, which fails every
    // comparison, also ends here instead of reaching the integer conversion.
    if (!(std::fabs(gx) <= grenze && std::fabs(gy) <= grenze && gw <= grenze && gh <= grenze)) {
        return;
    }
    auto p = [&](long double v) {
        return static_cast<long long>(geraetrunden(static_cast<double>(v) * abbildung.pixeljeeinheit));
    };
    const long long dxv = z.rollversatz.x - z.clientbereich.links;
    const long long dyv = z.rollversatz.y - z.clientbereich.oben;
    const long long l = p(gx) - dxv;
    const long long u = z.clientbereich.hoehe - p(gy) + dyv;
    // A frame thinner than a / 4 pixels is widened to that, 2 for a = 8, so the grips on opposite
    // sides keep a gap even around a single point.
    const long long w = std::max<long long>(p(gw), a / 4);
    const long long h = std::max<long long>(p(gh), b / 4);
    const long long mx = p(gx + gw / 2) - dxv;
    const long long my = z.clientbereich.hoehe - p(gy + gh / 2) + dyv;
    const long long a2 = a / 2, b2 = b / 2;
    // The entries are top left pixels of boxes lying outside the frame; u is the lower edge and u
    // - h the upper. With l = 100, u = 200, w = 40, h = 30 and a = b = 8, the corners start at
    // (92, 200), (140, 200), (140, 162) and (92, 162). The ninth grip sits by itself below the
    // middle of the lower edge, here at (116, 216).
    const long long griffe[9][2] = {{l - a, u},           {l + w, u},          {l + w, u - h - b},
                                    {l - a, u - h - b},   {mx - a2, u},        {l + w, my - b2},
                                    {mx - a2, u - h - b}, {l - a, my - b2},    {mx - a2, u + 2 * b}};
    // All nine are checked before the first line is drawn, so the set appears whole or not at all.
    // Half the int range leaves room for adding a and b below.
    for (const auto& g : griffe) {
        for (long long v : g) {
            if (v < INT_MIN / 2 || v > INT_MAX / 2) {
                return;
            }
        }
    }
    // The pen in use is remembered and selected again at the end; a number below 1 is replaced by
    // pen 1.
    const int alt = std::max(stiftzustand.aktuellerstift, 1);
    setzestiftdirekt(0, 0, 0, 0);
    for (const auto& g : griffe) {
        const int gx0 = static_cast<int>(g[0]), gy0 = static_cast<int>(g[1]);
        linie(gx0, gy0, gx0 + a, gy0);
        linie(gx0 + a, gy0, gx0 + a, gy0 + b);
        linie(gx0 + a, gy0 + b, gx0, gy0 + b);
        linie(gx0, gy0 + b, gx0, gy0);
    }
    setzestift(alt);
}

// The view's surface offers no ellipse: the outline as 72 chords.
void tdrwlet::kreiszeichnen(int xm, int ym, int xr, int yr) const {
    // (xm, ym) is the centre and (xr, yr) a point on the circle. Converting to double before
    // subtracting keeps far apart int values from overflowing.
    const double r = std::hypot(static_cast<double>(xr) - xm, static_cast<double>(yr) - ym);
    constexpr double grenze = 2147483647.0;
    if (std::fabs(xm + r) >= grenze || std::fabs(xm - r) >= grenze || std::fabs(ym + r) >= grenze ||
        std::fabs(ym - r) >= grenze) {
        return;
    }
    // Each chord spans 5 degrees; at a radius of 100 pixels it strays from the true circle by only
    // about 0.1 pixel. The last step reaches the full turn and closes the outline.
    constexpr int n = 72;
    int xa = geraetrunden(xm + r), ya = ym;
    for (int i = 1; i <= n; ++i) {
        const double w = 2 * std::numbers::pi * i / n;
        const int xb = geraetrunden(xm + r * std::cos(w)), yb = geraetrunden(ym - r * std::sin(w));
        linie(xa, ya, xb, yb);
        xa = xb;
        ya = yb;
    }
}

void tdrwlet::showkoord(int xmo, int ymo) {
    if (!getaktiv() || (getartcad() == DWLbewegen_ && maus_.lbuttonunten && auswahl_.MoveSelKn() >= 1)) {
        return;
    }
    rahmenberechnen();
    // a is the point kept in maus_, b the one passed in; differences below are b minus a.
    double ax = pixelzuweltx(maus_.xmaus1), ay = pixelzuwelty(maus_.ymaus1);
    double bx = pixelzuweltx(xmo), by = pixelzuwelty(ymo);
    if (einstellungen.mitraster == schalterja) {
        // Rounds to the nearest multiple of the grid step: 7.3 with step 0.5 gives 14.6, then 15,
        // then 7.5. A step of 0 leaves the value alone and avoids the division.
        auto r = [](double w, double s) { return s != 0 ? std::nearbyint(w / s) * s : w; };
        ax = r(ax, einstellungen.xraster);
        bx = r(bx, einstellungen.xraster);
        ay = r(ay, einstellungen.yraster);
        by = r(by, einstellungen.yraster);
    }
    const bool spezial = getartcad() == DWLspezial_;
    // Follows the snapping so that the locked axis yields a difference of exactly 0; a horizontal
    // line then reads 0 or 180 degrees.
    if (getartcad() == DWLxlinie_ || (spezial && werkzeug_.spezial.waagerecht())) {
        ay = by;
    } else if (getartcad() == DWLylinie_ || (spezial && werkzeug_.spezial.senkrecht())) {
        ax = bx;
    }
    std::string t;
    // mitzusatzkoordangabe is a bit mask: 1 object name, 2 position, 4 the two differences, 8
    // distance, 16 angle. A value of 24 shows distance and angle only.
    if ((einstellungen.mitzusatzkoordangabe & 1) != 0) {
        t = objektname();
    }
    if ((einstellungen.mitzusatzkoordangabe & 2) != 0) {
        const std::string xt = einstellungen.x_als_datum == schalterja ? datumzeittext(bx, datumsmuster())
                                                                       : zahltext(bx, 1, einstellungen.anzkoordstellen);
        t += " x/y" + getkoordtext() + ": " + xt + " / " + zahltext(by, 1, einstellungen.anzkoordstellen);
    }
    const bool formwerkzeug = getartcad() == DWLsololinie_ || getartcad() == DWLxlinie_ || getartcad() == DWLylinie_ ||
                              getartcad() == DWLrechteck_ || getartcad() == DWLkreis_ || getartcad() == DWLpolyline_ ||
                              spezial;
    // A polyline in progress counts without a pressed button. The special tool shows its angle
    // even without bit 16, but not when the mask is 0.
    if (einstellungen.mitzusatzkoordangabe > 0 && (maus_.lbuttonunten || getpolyline()) && formwerkzeug) {
        std::string u;
        const double dx = bx - ax, dy = by - ay;
        if ((einstellungen.mitzusatzkoordangabe & 4) != 0) {
            const bool r = getartcad() == DWLrechteck_;
            u = (r ? " B:" : " dx:") + zahltext(dx, 1, einstellungen.anzkoordstellen) + (r ? " H:" : " dy:") +
                zahltext(dy, 1, einstellungen.anzkoordstellen);
        }
        if ((einstellungen.mitzusatzkoordangabe & 8) != 0) {
            u += (getartcad() == DWLkreis_ ? " D:" : " L:") +
                 zahltext(std::hypot(dx, dy), 1, einstellungen.anzkoordstellen);
        }
        if ((einstellungen.mitzusatzkoordangabe & 16) != 0 || spezial) {
            // atan2 gives -180 to 180 degrees and copes with dx = 0: dx = 0, dy = -2 reads -90.
            u += " W:" + zahltext(std::atan2(dy, dx) * 180 / std::numbers::pi, 1, einstellungen.anzwinkstellen) + "°";
        }
        t += u;
    }
    zeichnungsumgebung->statustext(1, t);
}

bool tdrwlet::objektunterzeigerloeschen(int xmo, int ymo) {
    switch (getartcad()) {
    case DWLnichts_:
    case DWLbewegen_:
    case DWLknotmove_:
    case DWLtabelle_:
    case DWLdiagramm_:
    case DWLTrimmen_:
    case DWLKnacken_: return false;
    default: break;
    }
    bool geloescht = false;
    bool gefuellt = false;
    // Takes a 0-based index. The undo entry is made before the flag is set, and the object stays
    // in the list, so the indices of the others do not shift.
    auto loeschen = [this](int i) {
        (void)undoliste.addgeloescht(false, i, objektliste, redoliste);
        objektliste.get(i).geloescht = true;
        objektesave_ = false;
        if (auto* k = zeichnungsklemmbrett()) {
            k->aendereitems();
        }
    };
    if (getartcad() == DWLtext_) {
        if (!textfinden(xmo, ymo, true)) {
            return false;
        }
        // The hit numbers in maus_ count from 1, the list from 0.
        const int i = maus_.akttext - 1;
        zeichnungsumgebung->ansichtdirekt([&] {
            initghost(true);
            objektliste.get(i).zeichne(bild_.mx_mx, bild_.my_my, 3);
        });
        loeschen(i);
        return true;
    }
    if (getartcad() == DWLbitmap_) {
        if (!bildfinden(xmo, ymo)) {
            return false;
        }
        loeschen(maus_.aktbitmap - 1);
        zeichnungsumgebung->ansichtneuzeichnen();
        return true;
    }
    // Nothing under the cursor deletes nothing.
    if (liniefinden(xmo, ymo, true)) {
        const int i = maus_.aktlinie - 1;
        auto& o = objektliste.get(i);
        // A filled object is not drawn over directly; it gets a repaint of the view, which has to
        // wait until the object is flagged as deleted.
        gefuellt = o.istgefuelltesobjekt();
        if (!gefuellt) {
            zeichnungsumgebung->ansichtdirekt([&] {
                initghost(true);
                o.zeichne(bild_.mx_mx, bild_.my_my, 3);
            });
        }
        loeschen(i);
        geloescht = true;
    }
    if (geloescht && gefuellt) {
        zeichnungsumgebung->ansichtneuzeichnen();
    }
    return geloescht;
}
