/*
 * Keeps what is selected in a drawing and how its frame is being dragged. The marks live in the
 * objects of the list passed in, while the frame, the working object and the drag are held here,
 * so marking functions update both sides. A grip drag runs from griffbei, which finds the grip and
 * its fixed point, through griffdruecken, which stores them, to skalierfaktoren and
 * rahmenskalieren for each move, and ends with griffloslassen. The grip numbers 1 to 9 tie the
 * table of grips, the sides they move and the pointer shapes together, so they must agree in all
 * three.
 */
#include "drawing/editor/auswahl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "drawing/model/objektliste.h"

namespace {

// A grip at (px, py), caught when it lies strictly inside the box xa..xb,
// ya..yb around the cursor, and its fixed point.
struct rgriffzeile {
    double px, py, xa, xb, ya, yb, fx, fy;
};

// The catch boxes sit beside the cursor as the grip squares sit outside
// the frame's corners and sides.
std::array<rgriffzeile, rauswahl::griffzahl> griffzeilen(const rauswahl& s, double x, double y, double w, double h) {
    const double xsel1 = s.xsel1(), ysel1 = s.ysel1(), xsel2 = s.xsel2(), ysel2 = s.ysel2();
    const double xm = (xsel1 + xsel2) / 2, ym = (ysel1 + ysel2) / 2;
    // Row k holds grip k + 1. With w = h = 1 and a corner at (0, 0), a cursor at (-0.5, -0.5)
    // catches grip 1, as its box runs from -0.5 to 0.5; from (0.5, 0.5) it misses. The last row
    // shares its point with grip 5 but is caught 2 to 3 box heights further down.
    return {{
        {xsel1, ysel1, x, x + w, y, y + h, xsel2, ysel2},
        {xsel1, ysel2, x, x + w, y - h, y, xsel2, ysel1},
        {xsel2, ysel2, x - w, x, y - h, y, xsel1, ysel1},
        {xsel2, ysel1, x - w, x, y, y + h, xsel1, ysel2},
        {xm, ysel1, x - w / 2, x + w / 2, y, y + h, xm, ysel2},
        {xsel1, ym, x, x + w, y - h / 2, y + h / 2, xsel2, ym},
        {xm, ysel2, x - w / 2, x + w / 2, y - h, y, xm, ysel1},
        {xsel2, ym, x - w, x, y - h / 2, y + h / 2, xsel1, ym},
        {xm, ysel1, x - w / 2, x + w / 2, y + 2 * h, y + 3 * h, xm, ym},
    }};
}

}  // namespace

bool rauswahl::etwasgewaehlt(const TObjektliste& l) {
    for (int i = 0; i < l.count(); ++i) {
        const auto& o = l.get(i);
        // A deleted object stays in the list and may still carry its mark, so both fields are
        // tested.
        if (!o.geloescht && o.janein == 1) {
            return true;
        }
    }
    return false;
}

// The range is tested first, so get is not called with a place outside the list.
bool rauswahl::waehlbar(const TObjektliste& l, int i) { return i >= 0 && i < l.count() && !l.get(i).geloescht; }

bool rauswahl::waehlen(TObjektliste& l, int i) {
    if (!waehlbar(l, i)) {
        return false;
    }
    l.get(i).janein = 1;
    KNobjektnr_ = i + 1;
    fes_ist_was_selektiert = true;
    return true;
}

// Unlike waehlen this accepts a deleted object too, so that its mark can be taken off. Whether the
// selection is still shown is worked out again from the marks left.
bool rauswahl::abwaehlen(TObjektliste& l, int i) {
    if (i < 0 || i >= l.count()) {
        return false;
    }
    l.get(i).janein = 0;
    KNobjektnr_ = 0;
    MoveSelKn_ = MoveSelKn_Move_ = -1;
    fes_ist_was_selektiert = etwasgewaehlt(l);
    return true;
}

rauswahl::tumschaltung rauswahl::umschalten(TObjektliste& l, int i) {
    if (!waehlbar(l, i)) {
        return tumschaltung::abgelehnt;
    }
    if (l.get(i).janein != 1) {
        (void)waehlen(l, i);
        return tumschaltung::gewaehlt;
    }
    (void)abwaehlen(l, i);
    return tumschaltung::abgewaehlt;
}

void rauswahl::leeren(TObjektliste& l) {
    for (int i = 0; i < l.count(); ++i) {
        l.get(i).janein = 0;
    }
    KNobjektnr_ = 0;
    fes_ist_was_selektiert = false;
}

// No list is passed, so marks are not touched; leeren is the one that clears them.
void rauswahl::vergessen() {
    fes_ist_was_selektiert = false;
    KNobjektnr_ = -1;
}

void rauswahl::knotensuchen() {
    KNobjektnr_ = 0;
    KNknotnr_ = -1;
    MoveSelKn_ = MoveSelKn_Move_ = -1;
}

void rauswahl::knotenwaehlen(int i, std::int32_t k) {
    KNobjektnr_ = i + 1;
    KNknotnr_ = k;
}

void rauswahl::rahmensetzen(double a, double b, double c, double d, double mindestx, double mindesty) {
    xsel1_ = std::min(a, c);
    xsel2_ = std::max(a, c);
    ysel1_ = std::min(b, d);
    ysel2_ = std::max(b, d);
    // The minimum is added on both sides, not filled up to: with mindestx 2, a frame from 10 to 11
    // becomes 8 to 13.
    if (xsel2_ - xsel1_ < mindestx) {
        xsel1_ -= mindestx;
        xsel2_ += mindestx;
    }
    if (ysel2_ - ysel1_ < mindesty) {
        ysel1_ -= mindesty;
        ysel2_ += mindesty;
    }
}

void rauswahl::rahmenverschieben(double dx, double dy) {
    xsel1_ += dx;
    xsel2_ += dx;
    ysel1_ += dy;
    ysel2_ += dy;
}

bool rauswahl::imrahmen(double x, double y) const {
    return std::min(xsel1_, xsel2_) < x && x < std::max(xsel1_, xsel2_) && ysel1_ < y && y < ysel2_;
}

rauswahl::rgriff rauswahl::griff(int k) const {
    if (k < 1 || k > griffzahl) {
        return {};
    }
    // The grip points and fixed points do not depend on the cursor or the box size, so zeros will
    // do here.
    const auto g = griffzeilen(*this, 0, 0, 0, 0)[static_cast<std::size_t>(k - 1)];
    return {g.px, g.py, g.fx, g.fy};
}

int rauswahl::griffbei(double x, double y, double w, double h, double& festx, double& festy) const {
    // Strictly inside the open range between a and b, in either order.
    auto in = [](double v, double a, double b) { return std::min(a, b) < v && v < std::max(a, b); };
    const auto zeilen = griffzeilen(*this, x, y, w, h);
    // The first match wins, so on a small frame where boxes overlap a corner goes before a side.
    // festx and festy keep their values when nothing is caught.
    for (int k = 0; k < griffzahl; ++k) {
        const auto& g = zeilen[static_cast<std::size_t>(k)];
        if (in(g.px, g.xa, g.xb) && in(g.py, g.ya, g.yb)) {
            festx = g.fx;
            festy = g.fy;
            return k + 1;
        }
    }
    return 0;
}

void rauswahl::druckbeginn() {
    horizontalverschieben_ = vertikalverschieben_ = false;
    griffschrittoffen_ = false;
}

void rauswahl::achsensetzen(bool horizontal, bool vertikal) {
    horizontalverschieben_ = horizontal;
    vertikalverschieben_ = vertikal;
}

bool rauswahl::griffdruecken(int griff, double festx, double festy) {
    // The grip is stored before the test, so a press beside all grips (0) also replaces an earlier
    // one.
    MoveSelKn_ = griff;
    if (griff < 1 || griff > griffzahl) {
        return false;
    }
    MoveSelKnX_ = festx;
    MoveSelKnY_ = festy;
    Seldxundo_ = xsel2_ - xsel1_;
    Seldyundo_ = ysel2_ - ysel1_;
    MoveSelZoomFaktorX_ = MoveSelZoomFaktorY_ = 1;
    // The turn measures its angle from the grip below the centre.
    if (MoveSelKn_ == 9) {
        MoveSelZoomFaktorX_ = std::numbers::pi / 2;
        MoveSelZoomFaktorY_ = -std::numbers::pi / 2;
    }
    return true;
}

namespace {

// The sides a corner or side grip moves: grips 1, 2, 6 the left, 3, 4, 8
// the right, 1, 4, 5 the lower, 2, 3, 7 the upper.
struct rseiten {
    bool links, rechts, unten, oben;
};
// Grip 9 gets no side, so for it skalierfaktoren hands back the stored factors and rahmenskalieren
// moves no edge.
rseiten seitenvon(int g) {
    return {g == 1 || g == 2 || g == 6, g == 3 || g == 4 || g == 8, g == 1 || g == 4 || g == 5,
            g == 2 || g == 3 || g == 7};
}

}  // namespace

bool rauswahl::skalierfaktoren(double x, double y, bool shift, double& fx, double& fy) {
    if (xsel2_ == xsel1_) {
        xsel2_ = xsel1_ + 1;
    }
    if (ysel2_ == ysel1_) {
        ysel2_ = ysel1_ + 1;
    }
    // Factors compare the cursor's distance from the fixed point with the present frame, so each
    // is a step since the last move. With a frame from 10 to 30, the right side dragged to 40
    // gives 30 / 20 = 1.5.
    const rseiten s = seitenvon(MoveSelKn_);
    // The axis that a side grip leaves alone keeps its stored factor, which griffdruecken set to
    // 1.
    fx = MoveSelZoomFaktorX_;
    fy = MoveSelZoomFaktorY_;
    if (s.links) {
        fx = (MoveSelKnX_ - x) / (xsel2_ - xsel1_);
    } else if (s.rechts) {
        fx = (x - MoveSelKnX_) / (xsel2_ - xsel1_);
    }
    if (s.unten) {
        fy = (MoveSelKnY_ - y) / (ysel2_ - ysel1_);
    } else if (s.oben) {
        fy = (y - MoveSelKnY_) / (ysel2_ - ysel1_);
    }
    if (shift && MoveSelKn_ <= 4) {
        fy = fx;
    }
    return std::isfinite(fx) && std::isfinite(fy);
}

void rauswahl::rahmenskalieren(double fx, double fy, bool shift) {
    const rseiten s = seitenvon(MoveSelKn_);
    // Continuing that example, the right edge becomes 10 + (30 - 10) * 1.5 = 40 and so lies under
    // the cursor again.
    auto neu = [](double v, double fest, double f) { return fest + (v - fest) * f; };
    if (s.links) {
        xsel1_ = neu(xsel1_, MoveSelKnX_, fx);
    } else if (s.rechts) {
        xsel2_ = neu(xsel2_, MoveSelKnX_, fx);
    }
    if (s.unten || (shift && MoveSelKn_ <= 4 && !s.oben)) {
        ysel1_ = neu(ysel1_, MoveSelKnY_, fy);
    } else if (s.oben) {
        ysel2_ = neu(ysel2_, MoveSelKnY_, fy);
    }
    MoveSelZoomFaktorX_ = fx;
    MoveSelZoomFaktorY_ = fy;
}

void rauswahl::groessezumdruck(bool shift, double& gx, double& gy) const {
    // This is the total over all steps: two steps of 1.5 take a width of 20 to 45, which gives
    // 2.25. A size of zero at the press yields 1 instead of a division by zero.
    gx = Seldxundo_ != 0 ? (xsel2_ - xsel1_) / Seldxundo_ : 1;
    gy = Seldyundo_ != 0 ? (ysel2_ - ysel1_) / Seldyundo_ : 1;
    if (shift && MoveSelKn_ <= 4) {
        gy = gx;
    }
}

void rauswahl::griffloslassen() {
    griffschrittoffen_ = false;
    MoveSelKn_ = MoveSelKn_Move_ = -1;
}

tmauszeiger rauswahl::griffzeiger(int griff, bool shift) const {
    using enum tmauszeiger;
    switch (griff) {
    case 1:
    case 3: return shift ? nordostsuedwest : vierwege;
    case 2:
    case 4: return shift ? nordwestsuedost : vierwege;
    case 5:
    case 7: return senkrecht;
    case 6:
    case 8: return waagerecht;
    case 9: return vierwege;
    default: return horizontalverschieben_ ? waagerecht : (vertikalverschieben_ ? senkrecht : vierwege);
    }
}
