#include "drawing/editor/auswahl.h"

#include <algorithm>
#include <array>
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
    const double xsel1 = s.xsel1, ysel1 = s.ysel1, xsel2 = s.xsel2, ysel2 = s.ysel2;
    const double xm = (xsel1 + xsel2) / 2, ym = (ysel1 + ysel2) / 2;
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
        if (!o.geloescht && o.janein == 1) {
            return true;
        }
    }
    return false;
}

bool rauswahl::waehlbar(const TObjektliste& l, int i) { return i >= 0 && i < l.count() && !l.get(i).geloescht; }

bool rauswahl::waehlen(TObjektliste& l, int i) {
    if (!waehlbar(l, i)) {
        return false;
    }
    l.get(i).janein = 1;
    KNobjektnr = i + 1;
    fes_ist_was_selektiert = true;
    return true;
}

bool rauswahl::abwaehlen(TObjektliste& l, int i) {
    if (i < 0 || i >= l.count()) {
        return false;
    }
    l.get(i).janein = 0;
    KNobjektnr = 0;
    MoveSelKn = MoveSelKn_Move = -1;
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
    KNobjektnr = 0;
    fes_ist_was_selektiert = false;
}

void rauswahl::rahmensetzen(double a, double b, double c, double d, double mindestx, double mindesty) {
    xsel1 = std::min(a, c);
    xsel2 = std::max(a, c);
    ysel1 = std::min(b, d);
    ysel2 = std::max(b, d);
    if (xsel2 - xsel1 < mindestx) {
        xsel1 -= mindestx;
        xsel2 += mindestx;
    }
    if (ysel2 - ysel1 < mindesty) {
        ysel1 -= mindesty;
        ysel2 += mindesty;
    }
}

bool rauswahl::imrahmen(double x, double y) const {
    return std::min(xsel1, xsel2) < x && x < std::max(xsel1, xsel2) && ysel1 < y && y < ysel2;
}

rauswahl::rgriff rauswahl::griff(int k) const {
    if (k < 1 || k > griffzahl) {
        return {};
    }
    const auto g = griffzeilen(*this, 0, 0, 0, 0)[static_cast<std::size_t>(k - 1)];
    return {g.px, g.py, g.fx, g.fy};
}

int rauswahl::griffbei(double x, double y, double w, double h, double& festx, double& festy) const {
    // Strictly inside the open range between a and b, in either order.
    auto in = [](double v, double a, double b) { return std::min(a, b) < v && v < std::max(a, b); };
    const auto zeilen = griffzeilen(*this, x, y, w, h);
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

bool rauswahl::griffdruecken(int griff, double festx, double festy) {
    MoveSelKn = griff;
    if (griff < 1 || griff > griffzahl) {
        return false;
    }
    MoveSelKnX = festx;
    MoveSelKnY = festy;
    Seldxundo = xsel2 - xsel1;
    Seldyundo = ysel2 - ysel1;
    MoveSelZoomFaktorX = MoveSelZoomFaktorY = 1;
    // The turn measures its angle from the grip below the centre.
    if (MoveSelKn == 9) {
        MoveSelZoomFaktorX = std::numbers::pi / 2;
        MoveSelZoomFaktorY = -std::numbers::pi / 2;
    }
    return true;
}

void rauswahl::griffloslassen() {
    griffschrittoffen = false;
    MoveSelKn = MoveSelKn_Move = -1;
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
    default: return horizontalverschieben ? waagerecht : (vertikalverschieben ? senkrecht : vierwege);
    }
}
