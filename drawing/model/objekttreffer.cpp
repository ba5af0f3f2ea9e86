/*
 * Decides whether a click, a rubber band or a snap position meets a drawing object, and which of
 * its sides or points is meant. Each search asks findbar first, so deleted objects and those on
 * layers outside mybits drop out before any geometry is done. The object's kind then picks the
 * test: areas use a point-in-rectangle or point-in-polygon check, while strokes go through
 * tfangfenster, which rounds window and segment to integers and clips one against the other. The
 * side searches get their segments from getrechteckseite and getkreisseite. Nothing here changes
 * the object; results leave through the reference parameters.
 */
#include <climits>
#include <cmath>
#include <numbers>

#include "base/abbildung.h"
#include "drawing/model/objekt_drwlet.h"
#include "graphics/plot.h"

// Hit tests, rubber bands and snapping of drawing objects.

bool istnaeher(double x1, double y1, double xr, double yr, double x2, double y2, double f) {
    // Both distances are measured from (xr, yr), with x differences multiplied by f to bring them
    // to the y scale. Squares are compared, so no root is needed, and an equal distance does not
    // count as nearer. With centre (0, 0), f = 1 and (3, 4) as second point, (4, 2) gives 20 < 25
    // and is nearer.
    const double ax = (x1 - xr) * f, ay = y1 - yr;
    const double bx = (x2 - xr) * f, by = y2 - yr;
    return ax * ax + ay * ay < bx * bx + by * by;
}

// Takes the corners as point pairs and regroups them by axis, since punktinrechteck expects x with
// its two limits and then y with its two.
bool punktinrechteckxy(double px, double py, double xa, double ya, double xb, double yb) {
    return punktinrechteck(px, xa, xb, py, ya, yb);
}

namespace {

// The pick window round a click, in integers of s times world units.
class tfangfenster {
public:
    // w and h are hundredths of the half width at zoom 1. With w = 600 and a zoom factor of 2 the
    // window reaches 600 / 100 / 2 = 3 units to either side of the click. begrenzt caps both
    // values at 600.
    tfangfenster(double xmm1, double ymm1, double w, double h, bool begrenzt) {
        if (begrenzt) {
            w = std::min(w, 600.0);
            h = std::min(h, 600.0);
        }
        const rabbildung& g = abbildung;
        const double z = g.einheitenjepixel / g.einheitenjepixelzoom;   // the view's zoom factor
        const double dx = w / 100 / z;
        const double dy = h / 100 / z;
        // A window narrower than 300 units in x or y is enlarged 300 times before rounding; a half
        // width of 0.4 becomes 120 steps instead of rounding to 0. s_ has to be set before the
        // next statement, because runden multiplies by it.
        s_ = (2 * dx < 300 || 2 * dy < 300) ? 300 : 1;
        // If one limit cannot be rounded, gut_ stays false and trifft reports every later segment
        // as a failure.
        gut_ = runden(xmm1 - dx, xmin_) && runden(xmm1 + dx, xmax_) && runden(ymm1 - dy, ymin_) &&
               runden(ymm1 + dy, ymax_);
        if (ucollec.xgespiegelt) {
            std::swap(xmin_, xmax_);
        }
    }

    // The segment passes through the window. A value too large to round
    // sets fehler: the whole test counts as a miss.
    bool trifft(double xa, double ya, double xb, double yb, bool& fehler) const {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!gut_ || !runden(xa, x1) || !runden(ya, y1) || !runden(xb, x2) || !runden(yb, y2)) {
            fehler = true;
            return false;
        }
        return linieclippen(x1, x2, y1, y2, xmin_, xmax_, ymin_, ymax_);
    }

private:
    bool runden(double v, int& ziel) const {
        // The range test is negated so that not a number fails it too; converting such a value, or
        // one beyond int, would be undefined. With s_ = 300 coordinates up to about 7.16 million
        // still fit.
        const double r = std::nearbyint(v * s_);
        if (!(r >= INT_MIN && r <= INT_MAX)) {
            return false;
        }
        ziel = static_cast<int>(r);
        return true;
    }

    double s_ = 1;
    bool gut_ = false;
    int xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0;
};

// The painter in objektzeichnen.cpp draws its circles with 49 chords as well. Both numbers must
// stay equal, or clicks would be tested against a different polygon from the one on the screen.
constexpr int kreissehnen = 49;

} // namespace

bool tobjekt_drwlet::findbar(std::int32_t mybits, bool mitauswahlebene) const {
    if (geloescht || !ebeneinbits(mybits, ebene)) {
        return false;
    }
    // An auswahlebene of 0 or less means no restriction; with 3, objects on layer 3 alone remain.
    // The rubber band passes false and skips this condition.
    return !mitauswahlebene || ucollec.auswahlebene <= 0 || ebene == ucollec.auswahlebene;
}

bool tobjekt_drwlet::finden(double xmm1, double ymm1, double mx, double my, double xmb_xma, double ymb_yma,
                            std::int32_t mybits) const {
    if (!findbar(mybits, true)) {
        return false;
    }
    if (const auto* l = lin()) {
        // Rectangles count as hit over their whole area here; rechteckliniefinden is the search
        // for a single side.
        if (l->tuep == 1 || l->tuep == 2) {
            return punktinrechteck(xmm1, l->x1, l->x2, ymm1, l->y1, l->y2);
        }
        if (l->tuep == 3 || l->tuep == 4) {
            // (x1, y1) is the centre of the circle and (x2, y2) a point on its rim. The click hits
            // when it lies nearer to the centre than the rim point does.
            return istnaeher(xmm1, ymm1, l->x1, l->y1, l->x2, l->y2, my / mx);
        }
        const tfangfenster f(xmm1, ymm1, xmb_xma, ymb_yma, true);
        bool fehler = false;
        return f.trifft(l->x1, l->y1, l->x2, l->y2, fehler);
    }
    if (const auto* t = txt()) {
        // The four corners go through the polygon test rather than a rectangle test, so a text
        // frame turned by an angle is judged by its real outline.
        const rtextrahmen r = textrahmenvon(*t);
        tschraff kasten;
        for (int i = 0; i < 4; ++i) {
            kasten.add(r.x[i], r.y[i]);
        }
        return kasten.punktistdrin(xmm1, ymm1, true);
    }
    if (const auto* b = bld()) {
        return punktinrechteck(xmm1, b->getx1(), b->getx2(), ymm1, b->gety1(), b->gety2());
    }
    if (auto* p = pol()) {
        return p->pyg.punktistdrin(xmm1, ymm1, true);
    }
    if (const auto* z = bez()) {
        tschraff kurve;
        // Eleven points at the parameters 0, 0.1 up to 1 stand in for the curve, and a click in
        // the area they enclose is a hit.
        for (int i = 0; i <= 10; ++i) {
            double x = 0, y = 0;
            bezierpunkt(x, y, z->bezarty, z->xy, i / 10.0);
            kurve.add(x, y);
        }
        if (kurve.punktistdrin(xmm1, ymm1, true)) {
            return true;
        }
        const tfangfenster f(xmm1, ymm1, xmb_xma, ymb_yma, true);
        bool fehler = false;
        // A click outside that area can still hit one of the three segments joining the control
        // points. xy holds the four x values at 0 to 3 and the y values at 4 to 7, so i = 1 tests
        // (xy[1], xy[5]) to (xy[2], xy[6]).
        for (std::size_t i = 0; i < 3 && !fehler; ++i) {
            if (f.trifft(z->xy[i], z->xy[i + 4], z->xy[i + 1], z->xy[i + 5], fehler)) {
                return true;
            }
        }
        return false;
    }
    if (const auto* ta = tab()) {
        // The table extends from yleg upwards by mysumhoehe and downwards by gettabellenhoehe.
        return punktinrechteck(xmm1, ta->xleg, ta->xleg + ta->mybreite, ymm1, ta->yleg + ta->mysumhoehe,
                               ta->yleg - ta->gettabellenhoehe());
    }
    if (const auto* d = dia()) {
        return punktinrechteck(xmm1, d->links, d->links + d->breite, ymm1, d->oben, d->oben - d->tiefe);
    }
    return false;
}

bool tobjekt_drwlet::istdrin(double x1old, double y1old, double x2old, double y2old, std::int32_t mybits) const {
    if (!findbar(mybits, false)) {
        return false;
    }
    // Lines, the most of a drawing, here; the other kinds in istdrinsonst.
    if (const auto* l = lin()) {
        return linieimfenster(*l, x1old, y1old, x2old, y2old);
    }
    return istdrinsonst(x1old, y1old, x2old, y2old);
}

bool tobjekt_drwlet::istdrinsonst(double x1old, double y1old, double x2old, double y2old) const {
    auto drin = [&](double x, double y) { return punktinrechteck(x, x1old, x2old, y, y1old, y2old); };
    if (const auto* t = txt()) {
        // A text is judged by its anchor point alone, however far its characters reach beyond the
        // band.
        return drin(t->x1, t->y1);
    }
    if (const auto* b = bld()) {
        // Two opposite corners are enough, because picture and band both have sides parallel to
        // the axes. The picture hangs down from getry, hence the minus.
        return drin(b->getrx(), b->getry()) && drin(b->getrx() + b->getrb(), b->getry() - b->getrh());
    }
    if (const auto* p = pol()) {
        for (std::int32_t i = 1; i <= p->pyg.getanz(); ++i) {
            // One point outside rejects the polygon. With no points the loop finds none outside,
            // and the polygon counts as inside.
            if (!drin(p->pyg.getxwert(i), p->pyg.getywert(i))) {
                return false;
            }
        }
        return true;
    }
    if (const auto* z = bez()) {
        for (int i = 0; i <= 10; ++i) {
            double x = 0, y = 0;
            bezierpunkt(x, y, z->bezarty, z->xy, i / 10.0);
            if (!drin(x, y)) {
                return false;
            }
        }
        return true;
    }
    if (const auto* ta = tab()) {
        return drin(ta->xleg, ta->yleg + ta->mysumhoehe) &&
               drin(ta->xleg + ta->mybreite, ta->yleg - ta->gettabellenhoehe());
    }
    if (const auto* d = dia()) {
        return drin(d->links, d->oben) && drin(d->links + d->breite, d->oben - d->tiefe);
    }
    return true;
}

void tobjekt_drwlet::getrechteckseite(std::int32_t inr, double& xa, double& ya, double& xb, double& yb) const {
    const auto* l = lin();
    if (l == nullptr) {
        return;
    }
    // Sides 1..4 run round the rectangle from (x1, y1); any other number is side 4.
    const double xs[5] = {l->x1, l->x2, l->x2, l->x1, l->x1};
    const double ys[5] = {l->y1, l->y1, l->y2, l->y2, l->y1};
    // The first corner is repeated as fifth entry, so k + 1 stays valid for side 4. Number 2 gives
    // k = 1, the side from (x2, y1) to (x2, y2).
    const auto k = static_cast<std::size_t>(inr >= 1 && inr <= 3 ? inr - 1 : 3);
    xa = xs[k];
    ya = ys[k];
    xb = xs[k + 1];
    yb = ys[k + 1];
}

bool tobjekt_drwlet::rechteckliniefinden(std::int32_t& inr, double xmm1, double ymm1, double xmb_xma,
                                         double ymb_yma, std::int32_t mybits) const {
    inr = -1;
    if (!findbar(mybits, true) || !istrechteck()) {
        return false;
    }
    const tfangfenster f(xmm1, ymm1, xmb_xma, ymb_yma, false);
    bool fehler = false;
    // Where two sides meet in the window the lower number wins. A value that cannot be rounded
    // ends the loop, and inr keeps its -1.
    for (std::int32_t k = 1; k <= 4 && !fehler; ++k) {
        double xa = 0, ya = 0, xb = 0, yb = 0;
        getrechteckseite(k, xa, ya, xb, yb);
        if (f.trifft(xa, ya, xb, yb, fehler)) {
            inr = k;
            return true;
        }
    }
    return false;
}

void tobjekt_drwlet::getkreisseite(std::int32_t inr, double& xa, double& ya, double& xb, double& yb, double mx_mx,
                                   double my_my) const {
    const auto* l = lin();
    if (l == nullptr) {
        return;
    }
    const double schritt = 2 * std::numbers::pi / kreissehnen;
    // The x distance is brought to the y scale, the radius is taken there, and punkt stretches x
    // back. With mx_mx = 2, my_my = 1 and a rim point 4 to the right, dx and r are 2 and x reaches
    // 4 again.
    const double dx = (l->x2 - l->x1) * my_my / mx_mx;
    const double dy = l->y2 - l->y1;
    const double r = std::sqrt(dx * dx + dy * dy);
    auto punkt = [&](double a, double& x, double& y) {
        x = l->x1 + r * std::cos(a) * mx_mx / my_my;
        y = l->y1 + r * std::sin(a);
    };
    // Above 49 just the end point of the last chord is delivered; xb and yb keep what the caller
    // put in.
    if (inr > kreissehnen) {
        punkt(kreissehnen * schritt, xa, ya);
        return;
    }
    punkt((inr - 1) * schritt, xa, ya);
    punkt(inr * schritt, xb, yb);
}

bool tobjekt_drwlet::kreisliniefinden(std::int32_t& inr, double xmm1, double ymm1, double mx_mx, double my_my,
                                      double xmb_xma, double ymb_yma, std::int32_t mybits) const {
    inr = -1;
    // getkreisseite divides by mx_mx and by my_my, so a zero scale must be turned away before the
    // loop.
    if (!findbar(mybits, true) || !istkreis() || mx_mx == 0 || my_my == 0) {
        return false;
    }
    const tfangfenster f(xmm1, ymm1, xmb_xma, ymb_yma, false);
    bool fehler = false;
    for (std::int32_t k = 1; k <= kreissehnen && !fehler; ++k) {
        double xa = 0, ya = 0, xb = 0, yb = 0;
        getkreisseite(k, xa, ya, xb, yb, mx_mx, my_my);
        if (f.trifft(xa, ya, xb, yb, fehler)) {
            inr = k;
            return true;
        }
    }
    return false;
}

bool tobjekt_drwlet::polyliniefinden(std::int32_t& inr, double xmm1, double ymm1, double xmb_xma, double ymb_yma,
                                     std::int32_t mybits) const {
    inr = -1;
    const auto* p = findbar(mybits, true) ? pol() : nullptr;
    if (p == nullptr) {
        return false;
    }
    const std::int32_t n = p->pyg.getanz();
    const tfangfenster f(xmm1, ymm1, xmb_xma, ymb_yma, false);
    bool fehler = false;
    // Segment 1 closes the outline: from the last point to the first.
    for (std::int32_t i = 1; i <= n && !fehler; ++i) {
        // Segment i ends at point i. With n = 4, segment 3 runs from point 2 to point 3.
        const std::int32_t vorher = i == 1 ? n : i - 1;
        if (f.trifft(p->pyg.getxwert(vorher), p->pyg.getywert(vorher), p->pyg.getxwert(i), p->pyg.getywert(i),
                     fehler)) {
            inr = i;
            return true;
        }
    }
    return false;
}

bool tobjekt_drwlet::linienendenfinden(double& xneu, double& yneu, double& abstd, double x, double y, double,
                                       double, std::int32_t mybits) const {
    if (!findbar(mybits, true)) {
        return false;
    }
    bool gefunden = false;
    // abstd is input and output: the caller sets the largest snap distance, and each nearer point
    // lowers it. Calling this for one object after another with the same variables leaves the
    // nearest point of them all. Starting with 5, distances 7, 3 and 3 keep the second, since a
    // tie changes nothing.
    auto kandidat = [&](double px, double py) {
        const double d = std::hypot(px - x, py - y);
        if (d < abstd) {
            xneu = px;
            yneu = py;
            abstd = d;
            gefunden = true;
        }
    };
    if (const auto* l = lin()) {
        kandidat(l->x1, l->y1);
        kandidat(l->x2, l->y2);
        // A rectangle stores two opposite corners; the other two are put together from their
        // coordinates.
        if (l->tuep == 1 || l->tuep == 2) {
            kandidat(l->x1, l->y2);
            kandidat(l->x2, l->y1);
        }
    } else if (const auto* b = bld()) {
        const double xa = b->getrx(), ya = b->getry();
        const double xb = xa + b->getrb(), yb = ya - b->getrh();
        kandidat(xa, ya);
        kandidat(xb, yb);
        kandidat(xa, yb);
        kandidat(xb, ya);
    } else if (const auto* p = pol()) {
        for (std::int32_t i = 1; i <= p->pyg.getanz(); ++i) {
            kandidat(p->pyg.getxwert(i), p->pyg.getywert(i));
        }
    } else if (const auto* z = bez()) {
        for (std::size_t i = 0; i < 4; ++i) {
            kandidat(z->xy[i], z->xy[i + 4]);
        }
    }
    return gefunden;
}

bool tobjekt_drwlet::punktfinden(std::int32_t& inr, double x, double y, double dx, double dy,
                                 std::int32_t mybits) const {
    if (!findbar(mybits, true)) {
        return false;
    }
    // dx and dy are half widths round (x, y). The first point inside the window is taken, not the
    // nearest, and on a miss inr keeps the caller's value.
    auto drin = [&](double px, double py) { return punktinrechteck(px, x - dx, x + dx, py, y - dy, y + dy); };
    if (const auto* l = lin()) {
        for (std::int32_t k = 1; k <= 2; ++k) {
            if (drin(k == 1 ? l->x1 : l->x2, k == 1 ? l->y1 : l->y2)) {
                inr = k;
                return true;
            }
        }
    } else if (const auto* b = bld()) {
        if (drin(b->getrx(), b->getry())) {
            inr = 1;
            return true;
        }
        if (drin(b->getrx() + b->getrb(), b->getry() - b->getrh())) {
            inr = 2;
            return true;
        }
    } else if (const auto* p = pol()) {
        for (std::int32_t i = 1; i <= p->pyg.getanz(); ++i) {
            if (drin(p->pyg.getxwert(i), p->pyg.getywert(i))) {
                inr = i;
                return true;
            }
        }
    } else if (const auto* z = bez()) {
        // Bezier points are reported as 0 to 3, whereas lines, pictures and polygons count from 1.
        for (std::int32_t i = 0; i < 4; ++i) {
            if (drin(z->xy[static_cast<std::size_t>(i)], z->xy[static_cast<std::size_t>(i + 4)])) {
                inr = i;
                return true;
            }
        }
    }
    return false;
}
