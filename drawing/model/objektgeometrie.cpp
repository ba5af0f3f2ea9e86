/*
 * Computes the extent of a drawing object, scales, moves and rotates it in place, and hands out
 * its knots. The methods ask the record accessors kind by kind and work on the one that is not
 * null, so a deleted object falls through every branch and stays as it is. The zoom and rotation
 * methods write straight into that record. The extent methods take the caller's frame by reference
 * and build on what it already holds, so it needs starting values before the first object.
 */
#include <algorithm>
#include <cmath>

#include "base/schrift.h"
#include "drawing/model/objekt_drwlet.h"
#include "graphics/formattext.h"
#include "graphics/text.h"

// Extent, scaling, rotation and knots of drawing objects.

namespace {

// Only widens the frame, so the minima must start high and the maxima low. A NaN coordinate leaves
// the frame as it is, because each comparison with it is false and std::min and std::max then
// return their first argument.
void erweitern(double& xsel1, double& ysel1, double& xsel2, double& ysel2, double x, double y) {
    xsel1 = std::min(xsel1, x);
    ysel1 = std::min(ysel1, y);
    xsel2 = std::max(xsel2, x);
    ysel2 = std::max(ysel2, y);
}

} // namespace

rtextrahmen textrahmenvon(const ttexte_drwlet& t) {
    // A slot that is not loaded is measured as slot 0; the record keeps its
    // number, so that a save does not store a changed object.
    const int slot = slotgeladen(t.chsetnr) ? t.chsetnr : 0;
    (void)choosecharset(slot);
    // Size and angle are set before measuring because textrahmenecken takes neither as an
    // argument. The height goes from mm to tenths of a mm: the default 3.0 becomes 30.
    ctrmag(static_cast<double>(t.gross) * 10);
    ctrori(t.wink);
    const rtextrahmen r = textrahmenecken(t.s_s_t, gettextausrichtung(t.mytbits1), t.x1, t.y1);
    if (slotgeladen(1)) {
        (void)choosecharset(1);
    }
    return r;
}

// Returns false, with the frame untouched, when the object is deleted or its kind has no record.
bool tobjekt_drwlet::getumriss(double& xsel1, double& ysel1, double& xsel2, double& ysel2, double mx,
                               double my) const {
    if (const auto* l = lin()) {
        linienumriss(*l, xsel1, ysel1, xsel2, ysel2, mx, my);
        return true;
    }
    if (const auto* t = txt()) {
        const rtextrahmen r = textrahmenvon(*t);
        for (int i = 0; i < 4; ++i) {
            erweitern(xsel1, ysel1, xsel2, ysel2, r.x[i], r.y[i]);
        }
        return true;
    }
    if (const auto* b = bld()) {
        b->getrahmen(xsel1, ysel1, xsel2, ysel2);
        return true;
    }
    if (const auto* p = pol()) {
        p->pyg.getrahmen(xsel1, ysel1, xsel2, ysel2);
        return true;
    }
    if (const auto* z = bez()) {
        // Eleven points on the curve, at parameters 0, 0.1 up to 1, stand for its extent. The
        // control points would not do, since those of a single cubic can lie well off the curve.
        for (int i = 0; i <= 10; ++i) {
            double x = 0, y = 0;
            bezierpunkt(x, y, z->bezarty, z->xy, i / 10.0);
            erweitern(xsel1, ysel1, xsel2, ysel2, x, y);
        }
        return true;
    }
    if (const auto* ta = tab()) {
        ta->umrissbestimmen(xsel1, ysel1, xsel2, ysel2);
        return true;
    }
    if (const auto* d = dia()) {
        d->umrissbestimmen(xsel1, ysel1, xsel2, ysel2);
        return true;
    }
    return false;
}

// Unlike getumriss, this needs no sheet scale and counts a text by its anchor alone. Every y is
// lowered by abshoehe: with abshoehe 100, a point at y 105 enters the range as 5.
void tobjekt_drwlet::minmaxbestimmen(double& xmin, double& xmax, double& ymin, double& ymax, double abshoehe) const {
    auto punkt = [&](double x, double y) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y - abshoehe);
        ymax = std::max(ymax, y - abshoehe);
    };
    if (const auto* l = lin()) {
        if (l->tuep == 3 || l->tuep == 4) {
            // The radius is the plain distance in world units, without the my / mx factor that
            // linienumriss applies to x. Centre (10, 10) and circle point (13, 14) give r = 5,
            // hence 5 to 15 on both axes.
            const double r = std::sqrt((l->x1 - l->x2) * (l->x1 - l->x2) + (l->y1 - l->y2) * (l->y1 - l->y2));
            punkt(l->x1 - r, l->y1 - r);
            punkt(l->x1 + r, l->y1 + r);
        } else {
            punkt(l->x1, l->y1);
            punkt(l->x2, l->y2);
        }
    } else if (const auto* t = txt()) {
        punkt(t->x1, t->y1);
    } else if (const auto* b = bld()) {
        punkt(b->getrx(), b->getry());
        punkt(b->getrx() + b->getrb(), b->getry() - b->getrh());
    } else if (const auto* p = pol()) {
        // The point list gets abshoehe itself, as its points do not pass through the lambda that
        // subtracts it.
        p->pyg.minmaxbestimmen(xmin, xmax, ymin, ymax, abshoehe);
    } else if (const auto* z = bez()) {
        for (int i = 0; i <= 10; ++i) {
            double x = 0, y = 0;
            bezierpunkt(x, y, z->bezarty, z->xy, i / 10.0);
            punkt(x, y);
        }
    } else if (const auto* ta = tab()) {
        punkt(ta->xleg, ta->yleg);
        punkt(ta->xleg + ta->mybreite, ta->yleg - ta->gettabellenhoehe());
    } else if (const auto* d = dia()) {
        punkt(d->links, d->oben);
        punkt(d->links + d->breite, d->oben - d->tiefe);
    }
}

// Scales about the fixed position zoomx, then shifts: with zoomx 10, factor 2 and xmove 5, x = 13
// becomes 10 + 6 + 5 = 21. Widths take the factor but not the shift. A table only changes
// position, and text height is left to myzoomchar.
void tobjekt_drwlet::myzoomx(double zoomx, double zoomfaktor, double xmove) {
    auto f = [&](double x) { return zoomx + zoomfaktor * (x - zoomx) + xmove; };
    if (auto* l = lin()) {
        l->x1 = f(l->x1);
        l->x2 = f(l->x2);
    } else if (auto* t = txt()) {
        t->x1 = f(t->x1);
    } else if (auto* b = bld()) {
        b->putrx(f(b->getrx()));
        b->putrb(b->getrb() * zoomfaktor);
    } else if (auto* p = pol()) {
        for (std::int32_t i = 1; i <= p->pyg.getanz(); ++i) {
            p->pyg.setzexwert(i, f(p->pyg.getxwert(i)));
        }
    } else if (auto* z = bez()) {
        // The first four entries of xy are the x values and the last four the matching y values,
        // so myzoomy runs over 4 to 7.
        for (std::size_t i = 0; i < 4; ++i) {
            z->xy[i] = f(z->xy[i]);
        }
    } else if (auto* ta = tab()) {
        ta->setxpos(f(ta->getxpos()));
    } else if (auto* d = dia()) {
        d->links = f(d->links);
        d->breite *= zoomfaktor;
    }
}

void tobjekt_drwlet::myzoomy(double zoomy, double zoomfaktor, double ymove) {
    auto f = [&](double y) { return zoomy + zoomfaktor * (y - zoomy) + ymove; };
    if (auto* l = lin()) {
        l->y1 = f(l->y1);
        l->y2 = f(l->y2);
    } else if (auto* t = txt()) {
        t->y1 = f(t->y1);
    } else if (auto* b = bld()) {
        b->putry(f(b->getry()));
        b->putrh(b->getrh() * zoomfaktor);
    } else if (auto* p = pol()) {
        for (std::int32_t i = 1; i <= p->pyg.getanz(); ++i) {
            p->pyg.setzeywert(i, f(p->pyg.getywert(i)));
        }
    } else if (auto* z = bez()) {
        for (std::size_t i = 4; i < 8; ++i) {
            z->xy[i] = f(z->xy[i]);
        }
    } else if (auto* ta = tab()) {
        ta->setypos(f(ta->getypos()));
    } else if (auto* d = dia()) {
        d->oben = f(d->oben);
        d->tiefe *= zoomfaktor;
    }
}

// Each call multiplies the height again, so zooming both axes by 2 needs one call, not two: two
// would turn 3 mm into 12. The absolute value keeps the height positive when a negative factor
// mirrors the drawing.
void tobjekt_drwlet::myzoomchar(double zoomfaktor, std::int32_t x_oder_y) {
    auto* t = txt();
    if (t == nullptr) {
        return;
    }
    t->gross = static_cast<float>(t->gross * std::fabs(zoomfaktor));
    // Mirroring in x, bit 1 of x_oder_y, swaps left and right alignment, while centred stays
    // centred. The two alignment bits are cleared first so that the old value cannot remain beside
    // the new one; the box and background bits, 4 and 8, survive.
    if (zoomfaktor < 0 && (x_oder_y & 1) != 0) {
        const std::int32_t a = gettextausrichtung(t->mytbits1);
        t->mytbits1 &= ~3;
        setzetextausrichtung(t->mytbits1, a == 0 ? 2 : (a == 2 ? 0 : 1));
    }
}

// cosn and sinn must belong to drehwinkel, which is in degrees and turns only the text angle.
// Pictures, tables and diagrams move by their anchor and keep their size.
void tobjekt_drwlet::drehen(double cosn, double sinn, double xm, double ym, double drehwinkel, double, double) {
    auto dreh = [&](double& x, double& y) {
        // Both differences are taken before x is overwritten, as the new y needs the old x. About
        // (0, 0) with cosn 0 and sinn 1, (1, 0) goes to (0, 1).
        const double dx = x - xm, dy = y - ym;
        x = xm + cosn * dx - sinn * dy;
        y = ym + sinn * dx + cosn * dy;
    };
    if (auto* l = lin()) {
        dreh(l->x1, l->y1);
        dreh(l->x2, l->y2);
    } else if (auto* t = txt()) {
        dreh(t->x1, t->y1);
        // On a mirrored x axis the same turn appears in the opposite sense, so the angle is
        // subtracted: 30 degrees turned by 90 gives -60 there and 120 otherwise. The result is not
        // wrapped into 0 to 360.
        const double w = ucollec.xgespiegelt ? t->wink - drehwinkel : t->wink + drehwinkel;
        t->wink = static_cast<float>(w);
    } else if (auto* b = bld()) {
        double x = b->getrx(), y = b->getry();
        dreh(x, y);
        b->putrx(x);
        b->putry(y);
    } else if (auto* p = pol()) {
        for (std::int32_t i = 1; i <= p->pyg.getanz(); ++i) {
            double x = p->pyg.getxwert(i), y = p->pyg.getywert(i);
            dreh(x, y);
            p->pyg.setzexwert(i, x);
            p->pyg.setzeywert(i, y);
        }
    } else if (auto* z = bez()) {
        for (std::size_t i = 0; i < 4; ++i) {
            dreh(z->xy[i], z->xy[i + 4]);
        }
    } else if (auto* ta = tab()) {
        double x = ta->getxpos(), y = ta->getypos();
        dreh(x, y);
        ta->setxpos(x);
        ta->setypos(y);
    } else if (auto* d = dia()) {
        double x = d->getxpos(), y = d->getypos();
        dreh(x, y);
        d->setxpos(x);
        d->setypos(y);
    }
}

// Knots count from 1 for lines, pictures and polygons, but from 0 to 3 for Bezier curves. A number
// out of range, or a kind without knots such as a text, leaves xsel and ysel unchanged, so the
// caller should preset them.
void tobjekt_drwlet::getxyknot(std::int32_t inr, double& xsel, double& ysel) const {
    if (const auto* l = lin()) {
        if (inr == 1) {
            xsel = l->x1;
            ysel = l->y1;
        } else if (inr == 2) {
            xsel = l->x2;
            ysel = l->y2;
        }
    } else if (const auto* b = bld()) {
        if (inr == 1) {
            xsel = b->getrx();
            ysel = b->getry();
        } else if (inr == 2) {
            // The corner diagonally opposite the anchor; the height is subtracted because y grows
            // upwards. Anchor (10, 50) with width 20 and height 15 gives (30, 35).
            xsel = b->getrx() + b->getrb();
            ysel = b->getry() - b->getrh();
        }
    } else if (const auto* p = pol()) {
        if (inr >= 1 && inr <= p->pyg.getanz()) {
            xsel = p->pyg.getxwert(inr);
            ysel = p->pyg.getywert(inr);
        }
    } else if (const auto* z = bez()) {
        if (inr >= 0 && inr <= 3) {
            xsel = z->xy[static_cast<std::size_t>(inr)];
            ysel = z->xy[static_cast<std::size_t>(inr + 4)];
        }
    }
}
