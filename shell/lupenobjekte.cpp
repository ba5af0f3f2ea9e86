/*
 * Passes mouse releases, wheel turns and zoom commands to the magnifier and the excerpt tool,
 * which sit in the view as sheet objects. A release first goes to the tool; when that reports a
 * result, the handler repaints and returns true, otherwise false. The free functions fetch the
 * magnifier from blattobjekte.lupe and do nothing when it is not there.
 */
#include "shell/lupenobjekte.h"

#include "platform/eingabe.h"
#include "platform/plattform.h"
#include "results/ansichtdialoge.h"
#include "results/ergebnisdaten.h"
#include "results/glatt.h"
#include "results/plan.h"
#include "shell/info.h"
#include "shell/maler.h"
#include "shell/zustand.h"

namespace {

// The slot is held by its base type, so the cast gives null for an empty slot or for another kind
// of object; callers test for that.
tlupenobjekt* lupenobjekt() {
    return dynamic_cast<tlupenobjekt*>(blattobjekte.lupe.get());
}

}  // namespace

bool tlupenobjekt::wmlbuttonup(int x, int y) {
    const auto& p = plan;
    if (lupe.wmlbuttonupfuerzwischenablage2(x, y, bildzeichnen, plan.planausgabename, ansicht.bildzoom, p.blatthoehe,
                                            p.blattbreite)) {
        ansichtneuzeichnen();
        return true;
    }
    if (lupe.wmlbuttonup(x, y, ansicht.bildzoom)) {
        ansichtneuzeichnen();
        rollbalkenneu();
        return true;
    }
    return false;
}

bool tausschnittobjekt::wmlbuttondown(int x, int y) {
    const auto& p = plan;
    const double hoehe = p.yp2 - p.yp1;
    // Width over height: a frame 10 wide and 5 high gives 2. A frame without height passes -1
    // instead of dividing by zero.
    return ausschnitt.wmlbuttondownausschn(x, y, hoehe != 0 ? (p.xp2 - p.xp1) / hoehe : -1);
}

bool tausschnittobjekt::wmlbuttonup(int x, int y) {
    auto& p = plan;
    if (ist3dansicht() && hauptplot) {
        double xm1 = 0, ym1 = 0, xm2 = 0, ym2 = 0;
        // The 3D view's window goes through locals and is stored back only on success; the plan's
        // xm and ym stay untouched.
        hauptplot->holexybild3d(xm1, ym1, xm2, ym2);
        if (!ausschnitt.wmlbuttonupextra(x, y, xm1, ym1, xm2, ym2, p.xp1, p.yp1, p.xp2, p.yp2, false)) {
            return false;
        }
        hauptplot->gebexybild3d(xm1, ym1, xm2, ym2);
        ansichtneuzeichnen();
        return true;
    }
    if (!hauptzeichnungaktiv()) {
        return false;                          // the diagrams' windows come with them
    }
    if (!ausschnitt.wmlbuttonupextra(x, y, p.xm1, p.ym1, p.xm2, p.ym2, p.xp1, p.yp1, p.xp2, p.yp2, false)) {
        return false;
    }
    // The tool has already written the new window into plan, so it is evaluated before the
    // repaint.
    blattfensterberechnen();
    ansichtneuzeichnen();
    return true;
}

void lupenrad(int delta, int x, int y) {
    auto* l = lupenobjekt();
    if (!l) {
        return;
    }
    l->lupe.domausrad(ansicht.bildzoom, x, y, delta, plattform.eingabe->unten(ttaste::strg),
                      plattform.eingabe->unten(ttaste::shift));
    rollbalkenneu();
}

void lupenkopieende() {
    if (auto* l = lupenobjekt()) {
        l->lupe.setzefuerzwischenablage(false);
    }
}

void lupenbefehl(int stufe) {
    auto* l = lupenobjekt();
    if (!l) {
        return;
    }
    if (stufe == 0) {
        (void)l->lupe.infozwischenablage();
    } else {
        // Zero is handled above, so 1 arrives here as true and -1 as false.
        l->lupe.initautolupe(ansicht.bildzoom, stufe > 0);
    }
}
