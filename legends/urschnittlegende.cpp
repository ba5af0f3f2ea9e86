/*
 * Keeps a framed legend box in sheet millimetres and handles its clicks, dragging, drawing and
 * storage. ubergebewerte hands in the sheet size, scale and frame pen, which must be current
 * before paint or finden runs, since both compute with them. A drag starts with
 * findenfuerverschieben, which reports what was hit, and ends with one of the setters for place,
 * width or height. paint draws the box in sheet coordinates and then opens a smaller window inside
 * it for the subclass. The load and save functions form pairs that must keep the same line order.
 */
#include "legends/urschnittlegende.h"

#include <cmath>
#include <string_view>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "base/textzeilen.h"
#include "base/zahltext.h"
#include "graphics/geraete.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "legends/legendenfelder.h"
#include "results/ergebnisdaten.h"

namespace {

constexpr rcolor_ext weiss{255, 255, 255};

std::string ganz(std::int32_t w) {
    return ganzzahltext(w, 1);
}

}  // namespace

turschnittlegende::turschnittlegende() {
    // During construction this reaches the version of this class, even when a subclass overrides
    // null().
    null();
}

void turschnittlegende::null() {
    weisstift = weiss;
    xleg = 330;
    yleg = 35;
    bleg = 60;
    hleg = 60;
    rmag = 20;
    minbleg = minhleg = 25;
    legrandlinks = legrandoben = 0;
    boollegende = schalterja;
}

bool turschnittlegende::finden(int xmo, int ymo) {
    if (boollegende == schalternein || keineaktionfuermich()) {
        return false;
    }
    const double x = pixelzublattx(xmo, myblatthoehe, myverhaeltnis);
    const double y = pixelzublatty(ymo, myblatthoehe, myverhaeltnis);
    if (!innen(x, y)) {
        return false;
    }
    if (defmitdia()) {
        ergebnisumgebung->neuzeichnen();
    }
    return true;
}

void turschnittlegende::findenfuerverschieben(std::int32_t& itab, double& x1, double& y1, double& dx, double& dy,
                                              double& dxdelta, double& dydelta, int xmo, int ymo,
                                              const rblattfenster& fenster) {
    itab = 0;
    double x = 0, y = 0;
    if (boollegende == schalternein || keineaktionfuermich() ||
        !verschiebeklick(xmo, ymo, myverhaeltnis, fenster, x, y)) {
        return;
    }
    // The edges are tried before the inside because their tolerance reaches 1 mm into the box: a
    // click 0.5 mm left of the right edge resizes instead of moving.
    if (mitiline && suchelinie(itab, x, y, x1, y1, dx, dy, dxdelta, dydelta)) {
        return;
    }
    itab = 0;
    if (!innen(x, y)) {
        return;
    }
    // The deltas run from the pointer to the lower left corner, so the grabbed point stays under
    // the pointer. With xleg 330 and a click at 340, dxdelta is -10.
    x1 = x;
    y1 = y;
    dxdelta = xleg - x;
    dydelta = yleg - y;
    dx = bleg;
    dy = hleg;
    itab = 1;
}

bool turschnittlegende::suchelinie(std::int32_t& itab, double xa, double ya, double& x1, double& y1, double& dx,
                                   double& dy, double& dxdelta, double& dydelta) const {
    constexpr double toleranz = 1.0;
    x1 = y1 = dx = dy = 0;
    // Here the deltas are the fixed left and bottom edges themselves, not offsets from the pointer
    // as for a move. They are written even on a miss, so a caller must go by the result.
    dxdelta = xleg;
    dydelta = yleg;
    if (boollegende == schalternein) {
        return false;
    }
    const double xr = xleg + bleg, yt = yleg + hleg;
    const bool beirechts = xr - toleranz <= xa && xa <= xr + toleranz;
    const bool beioben = yt - toleranz <= ya && ya <= yt + toleranz;
    // This range includes both ends of the edge, so the corner case below is left only with points
    // beyond both edges. For a box ending at 390/95, the point 390.5/94.5 gives the width and
    // 390.5/95.5 the corner.
    if (beirechts && yleg <= ya && ya <= yt) {
        itab = 2;
        x1 = xr;
        dx = 0;
        y1 = yleg;
        dy = hleg;
        return true;
    }
    if (xleg <= xa && xa <= xr && beioben) {
        itab = 3;
        x1 = xleg;
        dx = bleg;
        y1 = yt;
        dy = 0;
        return true;
    }
    if (beirechts && beioben) {
        itab = 4;
        x1 = xr;
        dx = bleg;
        y1 = yleg;
        dy = hleg;
        return true;
    }
    return false;
}

void turschnittlegende::xysetzen(double nx, double ny) {
    // The position passed in includes the margins; xleg and yleg are the frame itself.
    xleg = nx - legrandlinks;
    yleg = ny - legrandoben;
}

void turschnittlegende::breitesetzen(double nx) {
    bleg = nx - xleg;
    // The negated comparison also catches NaN. With xleg 330 and nx 340 the width would be 10 and
    // becomes 25 under the default minimum.
    if (!(bleg >= minbleg)) {
        bleg = minbleg;
    }
}

void turschnittlegende::hoehesetzen(double ny) {
    hleg = ny - yleg;
    if (!(hleg >= minhleg)) {
        hleg = minhleg;
    }
}

void turschnittlegende::kastenzeichnen(double groesse) const {
    const double h = myblatthoehe;
    ctrmag(groesse);
    setzestift(myifblk);
    // Plot spaces are measured in sheet heights, so a sheet of 420 by 297 spans 0 to 1.414 across
    // and 0 to 1 up. The height must be above zero, which paint checks first.
    pspace(0, myblattbreite / h, 0, 1);
    cspace(0, myblattbreite / h, 0, 1);
    map(0, myblattbreite, 0, h);
    const double xr = xleg + bleg, yt = yleg + hleg;
    *farbeintrag(100) = weisstift;
    // The background is filled before the frame is drawn, or it would cover the lines.
    rechteckfuellen(100, xleg, yt, xr, yleg);
    positn(xleg, yt);
    join(xr, yt);
    join(xr, yleg);
    join(xleg, yleg);
    join(xleg, yt);
}

turschnittlegende::rkastenfelder turschnittlegende::kastenfelder(tdiazuvo& dia, int titellaenge) const {
    rkastenfelder k{};
    k.tu = dia.add(0, 36,
                   "\xC3\x9C"
                   "berschrift:",
                   dialogart::text, 0);
    // The heading as it is drawn: a default heading shows in the language chosen.
    k.iu = dia.addlang(120, 32, uebersetzedialog(ueberschrift), dialogart::textfeld, 25, titellaenge, 1);
    k.tx = dia.add(0, 64, "x-Wert:", dialogart::text, 0);
    k.ix = dia.add(75, 64, zahltext(xleg, 8, 2), dialogart::zahlfeld, 0);
    k.tb = dia.add(200, 64, "Breite:", dialogart::text, 0);
    k.ib = dia.add(275, 64, zahltext(bleg, 8, 2), dialogart::zahlfeld, 0);
    k.ty = dia.add(0, 92, "y-Wert:", dialogart::text, 0);
    k.iy = dia.add(75, 92, zahltext(yleg, 8, 2), dialogart::zahlfeld, 0);
    k.th = dia.add(200, 92, "H\xC3\xB6he:", dialogart::text, 0);
    k.ih = dia.add(275, 92, zahltext(hleg, 8, 2), dialogart::zahlfeld, 0);
    return k;
}

void turschnittlegende::paint() {
    if (boollegende == schalternein || keineaktionfuermich() || !(myblatthoehe > 0)) {
        return;
    }
    // kastenzeichnen and the contents replace all three settings, so they are kept here for the
    // picture that is drawn around the box.
    const rspacewerte bild = plotzustand.gespeichertpspace, zeichen = plotzustand.gespeichertcspace,
                      welt = plotzustand.gespeichertmap;
    const double h = myblatthoehe;
    kastenzeichnen(rmag);
    const double xr = xleg + bleg, yt = yleg + hleg;
    pspace(xleg / h, xr / h, yleg / h, yt / h);
    cspace(xleg / h, xr / h, yleg / h, yt / h);
    // The subclass has to supply its window before map uses it; the base version leaves the four
    // values as they are.
    mybild_ko(xma, yma, xmb, ymb);
    map(xma, xmb, yma, ymb);
    positn((xma + xmb) / 2, ymb);
    linefd(1.5);
    if (!ueberschrift.empty()) {
        tcscen(ueberschrift, 0);
    }
    externpaint();
    pspace(bild.a, bild.b, bild.c, bild.d);
    cspace(zeichen.a, zeichen.b, zeichen.c, zeichen.d);
    map(welt.a, welt.b, welt.c, welt.d);
}

bool turschnittlegende::loadalt(tzeilenleser& f) {
    boollegende = schalterja;
    weisstift = weiss;
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    // A first line without # holds x alone, and the switch and background keep the defaults set
    // above.
    if (z.find('#') == std::string_view::npos) {
        double x = 0;
        // An unreadable or infinite x becomes 0 here, while the form with # keeps the former xleg.
        xleg = realfeld(z, x) && std::isfinite(x) ? x : 0;
    } else {
        double x = 0;
        if (realfeld(holefeld(z, 1, '#'), x) && std::isfinite(x)) {
            xleg = x;
        }
        zeilenfeld(z, 2, '#', boollegende, tfeldregel::unveraendert);
        zeilenfeld(z, 3, '#', weisstift.r, tfeldregel::unveraendert);
        zeilenfeld(z, 4, '#', weisstift.g, tfeldregel::unveraendert);
        zeilenfeld(z, 5, '#', weisstift.b, tfeldregel::unveraendert);
    }
    // The chain stops at the first read that fails; values taken before that stay changed. The
    // order is that of savealt.
    return legendenreal(f, yleg) && legendenreal(f, bleg) && legendenreal(f, hleg) && legendenreal(f, rmag) &&
           legendentext(f, ueberschrift);
}

void turschnittlegende::savealt(tzeilenschreiber& f) const {
    f.zeile(standardrealtext(xleg) + " # " + ganz(boollegende) + " # " + ganz(weisstift.r) + " # " + ganz(weisstift.g) +
            " # " + ganz(weisstift.b) + " # ");
    f.real(yleg);
    f.real(bleg);
    f.real(hleg);
    f.real(rmag);
    // The title is held in UTF-8 but stored in Windows-1252.
    f.zeile(utf8zuwindows1252(ueberschrift));
}

bool turschnittlegende::loadnew(tzeilenleser& f) {
    weisstift = weiss;
    std::string_view z;
    if (!f.zeile(z)) {
        return false;
    }
    // A line without a tab holds the switch alone and leaves the background white. Unlike loadalt,
    // nothing presets the switch to shown.
    if (z.find('\t') == std::string_view::npos) {
        zeilenfeld(z, 1, '\t', boollegende, tfeldregel::null);
    } else {
        zeilenfeld(z, 1, '\t', boollegende, tfeldregel::unveraendert);
        zeilenfeld(z, 2, '\t', weisstift.r, tfeldregel::unveraendert);
        zeilenfeld(z, 3, '\t', weisstift.g, tfeldregel::unveraendert);
        zeilenfeld(z, 4, '\t', weisstift.b, tfeldregel::unveraendert);
    }
    // In this form x has a line of its own after the switch line, so the order differs from
    // loadalt and must match savenew.
    return legendenreal(f, xleg) && legendenreal(f, yleg) && legendenreal(f, bleg) && legendenreal(f, hleg) &&
           legendenreal(f, rmag) && legendentext(f, ueberschrift);
}

void turschnittlegende::savenew(tzeilenschreiber& f) const {
    f.zeile(ganz(boollegende) + "\t" + ganz(weisstift.r) + "\t" + ganz(weisstift.g) + "\t" + ganz(weisstift.b) + "\t");
    f.real(xleg);
    f.real(yleg);
    f.real(bleg);
    f.real(hleg);
    f.real(rmag);
    f.zeile(utf8zuwindows1252(ueberschrift));
}

void turschnittlegende::ubergebewerte(double nblattbreite, double nblatthoehe, double nverhaeltnis,
                                      std::int32_t nifblk) {
    myblattbreite = nblattbreite;
    myblatthoehe = nblatthoehe;
    myverhaeltnis = nverhaeltnis;
    myifblk = nifblk;
}

void turschnittlegende::addbschalter(std::int32_t nwert, const std::string& ntxt) {
    // A fourth switch is dropped silently. The order of adding gives the number, from 1, by which
    // the other functions address it.
    if (anzbschalter < 3) {
        bschalter[static_cast<std::size_t>(anzbschalter++)].setzedaten(nwert, ntxt);
    }
}

void turschnittlegende::addfschalter(rcolor_ext nrc, const std::string& ntxt) {
    if (anzfschalter < 3) {
        fschalter[static_cast<std::size_t>(anzfschalter++)].setzedaten(nrc, ntxt);
    }
}

void turschnittlegende::chgbschalter(int nr, std::int32_t nwert) {
    // Numbers outside 1 to 3 are ignored. A slot not added yet can be changed too, but it does not
    // count as added, and a later add overwrites it.
    if (nr >= 1 && nr <= 3) {
        bschalter[static_cast<std::size_t>(nr - 1)].wert = nwert;
    }
}

void turschnittlegende::chgfschalter(int nr, rcolor_ext nrc) {
    if (nr >= 1 && nr <= 3) {
        fschalter[static_cast<std::size_t>(nr - 1)].farbe = nrc;
    }
}

std::int32_t turschnittlegende::bgetwert(int ib) const {
    // A number out of range reads as 6, the value for no.
    return ib >= 1 && ib <= 3 ? bschalter[static_cast<std::size_t>(ib - 1)].getwert() : 6;
}

rcolor_ext turschnittlegende::fgetwert(int ib) const {
    return ib >= 1 && ib <= 3 ? fschalter[static_cast<std::size_t>(ib - 1)].getwert() : rcolor_ext{0, 0, 0};
}
