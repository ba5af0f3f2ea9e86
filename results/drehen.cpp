// The eye movement of the 3D view and the node numbers in its picture.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "graphics/plot.h"
#include "graphics/text.h"
#include "platform/plattform.h"
#include "platform/system.h"
#include "results/ergebnisdaten.h"
#include "results/glatt.h"
#include "results/naechsterpunkt.h"
#include "results/netzsicht.h"
#include "results/plan.h"

namespace {

void piepen() {
    plattform.system->piepen();
}

}  // namespace

void tnew3d::defdrehwinkel() {
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Drehwinkel für 3D", 0);
    d.add(0, 0, "Drehwinkel alpha für Rotation um x, y bzw. z", dialogart::text, 0);
    const int feld = d.feldzeile(0, 100, 28, "alpha = ", zahltext(drehwinkel, 5, 3), dialogart::zahlfeld);
    const int ok = d.okabbruchzeile(64, 0, "&OK      ", 150, "&Abbruch ");
    if (d.doit(false) != ok) {
        return;
    }
    double w = drehwinkel;
    d.getreal(feld, w);
    // Written as a negation so that a NaN is caught along with 0 and negative input; all of them
    // become 1, and 400 becomes 360.
    if (!(w > 0)) {
        w = 1.0;
    } else if (w > 360) {
        w = 360.0;
    }
    drehwinkel = w;
}

// Turns the eye about the middle of the 3D box, around the x, y or z axis for richtung 1, 2 or 3,
// and then rebuilds the picture data. Any other value, such as 0, leaves the eye where it is and
// only rebuilds. It does not redraw; drehen does that.
bool tnew3d::allgemeindrehen(std::uint8_t richtung, double signum) {
    if (!ist3d()) {
        return false;
    }
    putalteaugwerte();
    // 280, not 180: the step the program has always turned by.
    const double a = signum * drehwinkel * std::numbers::pi / 280;
    // For an angle setting of 28 and signum 1, a is 28 * pi / 280 = 0.314, a turn of 18 degrees.
    const double c = std::cos(a), s = std::sin(a);
    // The offsets are taken before the eye changes, because both lines of a case need the old
    // coordinates; reading yaug again in the second would mix old and new.
    const double x = xaug - x3dmitte, y = yaug - y3dmitte, z = zaug - z3dmitte;
    switch (richtung) {
    case 1:
        yaug = y3dmitte + c * y - s * z;
        zaug = z3dmitte + c * z + s * y;
        break;
    case 2:
        xaug = x3dmitte + c * x - s * z;
        zaug = z3dmitte + c * z + s * x;
        break;
    case 3:
        xaug = x3dmitte + c * x - s * y;
        yaug = y3dmitte + c * y + s * x;
        break;
    default:
        break;
    }
    const double dx = x3dmax - x3dmin, dy = y3dmax - y3dmin, dz = z3dmax - z3dmin;
    const double diagonale = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double ax = xaug - x3dmitte, ay = yaug - y3dmitte, az = zaug - z3dmitte;
    // The eye must stay outside the sphere around the box. A box of 6 by 8 by 0 has the diagonal
    // 10, so a distance of 5 or less sends the eye to calcaugwerte. A turn keeps the distance; it
    // is the zoom that can bring the eye this close.
    if (std::sqrt(ax * ax + ay * ay + az * az) <= 0.5 * diagonale) {
        calcaugwerte();
        piepen();
    }
    const rnetzsicht n = netzsicht(ergebnisdaten);
    const double* werte = ergebnisdaten.potential.data();
    const auto& p = plan;
    if (ergebnisdaten.darstellungsmodus == tdarstellung::raster3d) {
        (void)updaterechteck("", n.kel, n.kkn, n.inz, n.x, n.y, werte, p.xp1, p.yp1, p.xp2, p.yp2);
    } else {
        (void)updatedreieck("", n.kel, n.kkn, n.inz, n.x, n.y, werte, p.xp1, p.yp1, p.xp2, p.yp2);
    }
    // The turned surface would leave its frame: it is fitted again, unless
    // the user chose the window.
    if (!fensterbehalten) {
        bild_ko_3d();
    }
    return true;
}

bool tnew3d::drehen(std::uint8_t richtung, double signum) {
    if (allgemeindrehen(richtung, signum)) {
        ergebnisumgebung->neuzeichnen();
    } else {
        piepen();
    }
    // Returns true also when there is no 3D view and only the beep was given.
    return true;
}

// The plus turns pass a negative sign because it is the eye that moves: turning it one way makes
// the surface appear to turn the other way.
bool tnew3d::rotxplus() { return drehen(1, -1.0); }
bool tnew3d::rotxminus() { return drehen(1, 1.0); }
bool tnew3d::rotyplus() { return drehen(2, -1.0); }
bool tnew3d::rotyminus() { return drehen(2, 1.0); }
bool tnew3d::rotzplus() { return drehen(3, -1.0); }
bool tnew3d::rotzminus() { return drehen(3, 1.0); }

void tnew3d::calcaugwerteplusminus(double zoom) {
    // A turn by nothing: it tells whether a 3D view is there and settles the eye before its
    // distance is scaled.
    if (!allgemeindrehen(0, 0.0)) {
        piepen();
        return;
    }
    xaug = x3dmitte + (xaug - x3dmitte) * zoom;
    yaug = y3dmitte + (yaug - y3dmitte) * zoom;
    zaug = z3dmitte + (zaug - z3dmitte) * zoom;
    // Rebuilds and redraws with the scaled eye and applies the distance limit to it. With zoom 0.5
    // a distance of 10 becomes 5, which a box with the diagonal 12 no longer allows.
    drehen(0, 0.0);
}

void tnew3d::punktebeschriften() {
    if (wertrectbeschriften != schalterja || inzdreid == nullptr || x_ == nullptr || y_ == nullptr) {
        return;
    }
    ctrmag(imag_wertrect);
    ctrori(0);
    const auto schreiben = [](double x, double y, std::int32_t knoten) {
        positn(x, y);
        tcscendirekt(ganzzahltext(knoten, 1));
    };
    if (dreideesystem == tdreideesystem::dreiecke) {
        for (std::int32_t e = 1; e <= kel; ++e) {
            for (int k = 1; k <= 3; ++k) {
                const std::int32_t n = knoten(e, k);
                double xa = 0, ya = 0;
                if (n >= 1 && n <= kknrect &&
                    perspecwerteberechnen(x_[n], y_[n], zrect[static_cast<std::size_t>(n)], xa, ya)) {
                    schreiben(xa, ya, n);
                }
                // Asked after each corner so that a long labelling can be broken off; the numbers
                // already written stay.
                if (rechtemaustasteabbruch()) {
                    return;
                }
            }
        }
        return;
    }
    if (dreideesystem != tdreideesystem::rechtecke) {
        return;
    }
    // Nodes of at least one mesh triangle, each written once at its nearest
    // raster corner.
    std::vector<std::uint8_t> imnetz(static_cast<std::size_t>(std::max(kkn, 0)) + 1, 0);
    for (std::int32_t e = 1; e <= kel; ++e) {
        for (int k = 1; k <= 3; ++k) {
            const std::int32_t n = knoten(e, k);
            if (n >= 1 && n <= kkn) {
                imnetz[static_cast<std::size_t>(n)] = 1;
            }
        }
    }
    // Entry 0 of inzrect is no corner, and each raster triangle has three: 200 triangles use
    // entries 1 to 600, hence 601. The smaller of this and the real size keeps the copy inside the
    // array.
    const std::size_t anzecken =
        std::min(inzrect.size(), 3 * static_cast<std::size_t>(std::max(kelrect, 0)) + 1);
    const std::vector<std::int32_t> ecken(inzrect.begin() + (anzecken > 0 ? 1 : 0),
                                          inzrect.begin() + static_cast<std::ptrdiff_t>(anzecken));
    // Points count from 1, so arrays of 501 entries hold at most the points 1 to 500.
    const std::int32_t punkte =
        std::min<std::int32_t>(kknrect, static_cast<std::int32_t>(std::min(xrect.size(), yrect.size())) - 1);
    tnaechsterpunkt suche;
    suche.aufbauen(xrect.data(), yrect.data(), punkte, ecken);
    for (std::int32_t n = 1; n <= kkn; ++n) {
        if (!imnetz[static_cast<std::size_t>(n)]) {
            continue;
        }
        // The search runs in the coordinates of the mesh, but the number is written at the
        // corner's place in the picture. The number is that of the mesh node n, not of the raster
        // corner p.
        const std::int32_t p = suche.suchen(x_[n], y_[n]);
        if (p > 0 && static_cast<std::size_t>(p) < xytr.x.size()) {
            schreiben(xytr.x[static_cast<std::size_t>(p)], xytr.y[static_cast<std::size_t>(p)], n);
        }
        if (rechtemaustasteabbruch()) {
            return;
        }
    }
}
