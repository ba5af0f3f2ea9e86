/*
 * Counts a Bezier curve through its points: waiting at 0, anfangen makes it 1, punktsetzen leads
 * to 4, and beenden goes back to 0.
 */
#include "drawing/editor/werkzeuge/bezier.h"

bool rbezier::anfangen(int px, int py, double wx, double wy) {
    if (AktBeziernr_ != 0) {
        return false;
    }
    AktBeziernr_ = 1;
    bezwi4_[0] = px;
    bezwi4_[5] = py;
    bezierpunkte_[0] = wx;
    bezierpunkte_[4] = wy;
    return true;
}

int rbezier::punktsetzen(int px, int py, double wx, double wy) {
    if (AktBeziernr_ <= 0 || AktBeziernr_ >= 4) {
        return AktBeziernr_;
    }
    // The second point goes to index 1 (y at 6 in pixels, 5 in world), the third to index 2. The
    // fourth replaces only the world end at 3 and 7.
    ++AktBeziernr_;
    if (AktBeziernr_ < 4) {
        const auto k = static_cast<std::size_t>(AktBeziernr_ - 1);
        bezwi4_[k] = px;
        bezwi4_[k + 5] = py;
        bezierpunkte_[k] = wx;
        bezierpunkte_[k + 4] = wy;
        // The third point is the curve's end until the fourth comes.
        if (AktBeziernr_ == 3) {
            bezwi4_[3] = px;
            bezwi4_[8] = py;
            bezierpunkte_[3] = wx;
            bezierpunkte_[7] = wy;
        }
        return AktBeziernr_;
    }
    bezierpunkte_[3] = wx;
    bezierpunkte_[7] = wy;
    return AktBeziernr_;
}

void rbezier::beenden() {
    // A tool that is off (-1) must not become a waiting one.
    if (AktBeziernr_ > 0) {
        AktBeziernr_ = 0;
    }
}
