/*
 * Carries out one mouse drag that moves or resizes a legend. info switches the mover on, a press
 * picks the legend and keeps its geometry, moves redraw the rubber box, and the release hands the
 * result to the legend and switches the mover off. Until the release the legend itself stays
 * unchanged. The box is erased by drawing it a second time from the same members, so these may
 * change only while no box is shown.
 */
#include "legends/verschieb.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/abbildung.h"
#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "base/zahltext.h"
#include "legends/legendenfelder.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "platform/zeichenflaeche.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"

namespace {

// The smallest width and height of a rubber box [mm].
constexpr double mindestmass = 25;

// A sheet millimetre as a client pixel, the inverse of the legends' click
// mapping.
int pixelx(double x) {
    const auto& z = geraetezustand;
    const auto& p = plan;
    return geraetrunden(x * bildschirmeinheiten * p.blattfaktor / (abbildung.einheitenjepixelzoom * p.blatthoehe) -
                        z.rollversatz.x + z.clientbereich.links);
}

int pixely(double y) {
    const auto& z = geraetezustand;
    const auto& p = plan;
    // Sheet y runs upwards and pixel rows run downwards, so the scaled height is subtracted from
    // the bottom of the client area.
    return geraetrunden(z.clientbereich.hoehe + z.rollversatz.y - z.clientbereich.oben -
                        y * bildschirmeinheiten * p.blattfaktor / (abbildung.einheitenjepixelzoom * p.blatthoehe));
}

}  // namespace

tverschieb::~tverschieb() {
    ziehenbeenden();
}

bool tverschieb::info(bool mit) {
    if (mit) {
        auto& dia = hauptdialog;
        (void)dia.init(geraetezustand.ansichtfenster, "Objekte verschieben", 0);
        (void)dia.textzeilen(0, 0, 20,
                             "Bei gedr\xC3\xBC"
                             "ckter linker Maustaste Objekte|"
                             "verschieben.|"
                             "Ohne diese Infobox aktivieren Sie diese|"
                             "Programmfunktion mit der Taste [F11].|",
                             0);
        const int ok = dia.okabbruchzeile(96, 0, "&OK      ", 150, "&Abbruch ");
        // Cancelling returns before any state is touched.
        if (dia.doit(false) != ok) {
            return false;
        }
    }
    ziehenbeenden();
    aktiv = true;
    calcxppyppinmillimeter();
    blimausunten = false;
    return true;
}

void tverschieb::reset() {
    ziehenbeenden();
    aktiv = false;
}

void tverschieb::ziehenbeenden() {
    // The box has to go first, because plotkasten needs the surface that is released below.
    if (kastengezeigt) {
        plotkasten();
        kastengezeigt = false;
    }
    if (flaeche) {
        flaeche.reset();
        plattform.system->mauszeiger(tmauszeiger::pfeil);
    }
    blimausunten = false;
}

void tverschieb::calcxppyppinmillimeter() {
    const auto& p = plan;
    const double h = p.blatthoehe > 0 ? p.blatthoehe : 1.0;
    const double xp2 = p.blattbreite > 0 ? p.blattbreite / h : 1.0;
    // The frame spans sheet heights on the plot side and millimetres on the other: a sheet of 420
    // by 297 gives xpb 1.414 and xmb 420.
    fenster = {.xpa = 0, .xpb = xp2, .ypa = 0, .ypb = 1, .xma = 0, .xmb = xp2 * h, .yma = 0, .ymb = h};
    const auto& f = fenster;
    const auto& z = abbildung;
    const double jepixel = z.einheitenjepixel > 0 ? z.einheitenjepixel : 1.0;
    const double faktor = p.blattfaktor * bildschirmeinheiten / jepixel;
    xpp1 = f.xpa * faktor;
    xpp2 = f.xpb * faktor;
    ypp1 = f.ypa * faktor;
    ypp2 = f.ypb * faktor;
    // Millimetres per pixel; with faktor 1000 and a sheet height of 297, ypp2 is 1000 and faky
    // 0.297. An empty span gives 1 instead of a division by zero.
    fakx = xpp2 > xpp1 ? (f.xmb - f.xma) / (xpp2 - xpp1) : 1.0;
    faky = ypp2 > ypp1 ? (f.ymb - f.yma) / (ypp2 - ypp1) : 1.0;
}

bool tverschieb::millimeter(int xmo, int ymo, double& x, double& y) const {
    return verschiebeklick(xmo, ymo, plan.blattfaktor, fenster, x, y);
}

bool tverschieb::legendefinden(int xmo, int ymo) {
    itab.fill(0);
    for (std::size_t i = 0; i < anzziele; ++i) {
        if (!ziele[i]) {
            continue;
        }
        // A miss may leave its scratch values; only a hit's are taken.
        double nx1 = 0, ny1 = 0, ndx = 0, ndy = 0, ndxdelta = 0, ndydelta = 0;
        std::int32_t art = 0;
        ziele[i]->findenfuerverschieben(art, nx1, ny1, ndx, ndy, ndxdelta, ndydelta, xmo, ymo, fenster);
        // An edge hit on a legend that cannot be resized counts as a miss, and the search goes on
        // with the next one.
        if (art < 1 || art > 4 || (art > 1 && !ziele[i]->groesseaenderbar())) {
            continue;
        }
        itab[i] = art;
        x1 = nx1;
        y1 = ny1;
        dx = ndx;
        dy = ndy;
        dxdelta = ndxdelta;
        dydelta = ndydelta;
        myart = art;
        treffer = i;
        return true;
    }
    return false;
}

void tverschieb::zeigerwaehlen() const {
    // The corner shares the vertical cursor with the top edge, since dragging it changes only the
    // height.
    plattform.system->mauszeiger(myart == 1   ? tmauszeiger::vierwege
                                 : myart == 2 ? tmauszeiger::waagerecht
                                              : tmauszeiger::senkrecht);
}

void tverschieb::graphinit() {
    flaeche = plattform.system->fensterflaeche(geraetezustand.ansichtfenster);
    kastengezeigt = false;
    zeigerwaehlen();
}

void tverschieb::plotkasten() {
    if (!flaeche) {
        return;
    }
    // The outline from its first corner, in sheet millimetres.
    double px[5] = {}, py[5] = {};
    int n = 0;
    const auto ecke = [&](double x, double y) {
        px[n] = x;
        py[n] = y;
        ++n;
    };
    switch (myart) {
        case 1:
            // x1 and y1 are the pointer and the deltas lead to the lower left corner: pointer
            // 340/50 with deltas -10/-15 puts that corner at 330/35.
            ecke(x1 + dxdelta, y1 + dydelta);
            ecke(x1 + dxdelta, y1 + dydelta + dy);
            ecke(x1 + dxdelta + dx, y1 + dydelta + dy);
            ecke(x1 + dxdelta + dx, y1 + dydelta);
            ecke(x1 + dxdelta, y1 + dydelta);
            break;
        case 2:
            // dxdelta is the fixed left edge and x1 the moving right one. The left side is not
            // drawn.
            ecke(dxdelta, y1 + dy);
            ecke(x1, y1 + dy);
            ecke(x1, y1);
            ecke(dxdelta, y1);
            break;
        case 3:
            // dydelta is the fixed bottom edge and y1 the moving top. The bottom side is not
            // drawn.
            ecke(x1 + dx, dydelta);
            ecke(x1 + dx, y1);
            ecke(x1, y1);
            ecke(x1, dydelta);
            break;
        case 4:
            // The whole box, its top edge following the pointer.
            ecke(dxdelta, dydelta);
            ecke(dxdelta, y1);
            ecke(dxdelta + dx, y1);
            ecke(dxdelta + dx, dydelta);
            ecke(dxdelta, dydelta);
            break;
        default: return;
    }
    // Not-xor with a black pen inverts the pixels below, so the same lines drawn again restore
    // them.
    flaeche->rastermodus(trastermodus::nichtxor);
    flaeche->stift({0, 0, 0}, 1);
    for (int i = 1; i < n; ++i) {
        flaeche->linie(pixelx(px[i - 1]), pixely(py[i - 1]), pixelx(px[i]), pixely(py[i]));
    }
    flaeche->rastermodus(trastermodus::kopieren);
}

bool tverschieb::wmlbuttondown(int xmo, int ymo) {
    if (!aktiv) {
        return false;
    }
    dxdelta = dydelta = 0;
    // The frame is rebuilt at each press, as the plan may have changed since the mover was
    // switched on.
    calcxppyppinmillimeter();
    if (!legendefinden(xmo, ymo)) {
        return false;
    }
    // This also clears blimausunten, so the flag can only be set afterwards.
    ziehenbeenden();
    blimausunten = true;
    graphinit();
    return true;
}

bool tverschieb::wmmousemove(int xmo, int ymo) {
    if (!aktiv) {
        return false;
    }
    // With no button down a move only previews the cursor for what lies under the pointer.
    if (!blimausunten) {
        if (legendefinden(xmo, ymo)) {
            zeigerwaehlen();
        } else {
            plattform.system->mauszeiger(tmauszeiger::pfeil);
        }
        return true;
    }
    zeigerwaehlen();
    // The first move of a drag has no box to erase.
    if (kastengezeigt) {
        // Erased before x1 and y1 take new values, or the second drawing would miss the first.
        plotkasten();
        kastengezeigt = false;
    }
    double x = 0, y = 0;
    // When the pointer has no sheet position the drag goes on without a box until a later move
    // succeeds.
    if (!millimeter(xmo, ymo, x, y)) {
        return true;
    }
    std::string text;
    if (myart == 1) {
        x1 = x;
        y1 = y;
        text = "x/y = " + zahltext(x, 10, 3) + " / " + zahltext(y, 10, 3);
    } else if (myart == 2) {
        // With the left edge at 330 and the pointer at 340, x1 stops at 355, a width of 25.
        x1 = std::max(x, dxdelta + mindestmass);
        text = "b = " + zahltext(x1 - dxdelta, 10, 3);
    } else {
        y1 = std::max(y, dydelta + mindestmass);
        text = "h = " + zahltext(y1 - dydelta, 10, 3);
    }
    ergebnisumgebung->statustext(1, text);
    plotkasten();
    kastengezeigt = flaeche != nullptr;
    return true;
}

bool tverschieb::wmlbuttonup(int xmo, int ymo) {
    if (!aktiv || !blimausunten) {
        return false;
    }
    // The repaint below covers the box.
    kastengezeigt = false;
    // treffer, myart and the deltas survive this call and are used below.
    ziehenbeenden();
    double x = 0, y = 0;
    // If the position cannot be determined the legend keeps its place, but the mover is still
    // switched off.
    if (millimeter(xmo, ymo, x, y) && ziele[treffer]) {
        x1 = x;
        y1 = y;
        tverschiebziel& l = *ziele[treffer];
        if (myart == 1 || !l.groesseaenderbar()) {
            l.xysetzen(x + dxdelta, y + dydelta);
        } else if (myart == 2) {
            // The raw pointer position is passed on, so a minimum size is up to the legend's own
            // setter.
            l.breitesetzen(x);
        } else {
            l.hoehesetzen(y);
        }
    }
    reset();
    ergebnisumgebung->neuzeichnen();
    ergebnisumgebung->auswertunggeaendert();
    return true;
}
