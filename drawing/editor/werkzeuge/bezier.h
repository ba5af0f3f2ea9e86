#pragma once
#include <array>
#include <cstdint>

#include "drawing/model/bezier.h"

// The state of the Bezier tool (button 120): the points of the curve being
// placed, in view pixels for its guide lines and in world coordinates for
// the curve. A value: only its rules change it.
class rbezier {
public:
    bool operator==(const rbezier&) const = default;

    // The points placed so far; 0 the tool is chosen and none is placed
    // yet, -1 the polyline tool draws no curve.
    std::int32_t AktBeziernr() const { return AktBeziernr_; }
    bool aktiv() const { return AktBeziernr_ >= 0; }
    // Pixels: x of points 1..5 at [0..4], y at [5..9].
    const std::array<std::int32_t, 10>& bezwi4() const { return bezwi4_; }
    // World: x of points 1..4 at [0..3], y at [4..7].
    const tucollec_bezw4& bezierpunkte() const { return bezierpunkte_; }

    // Button 120: a curve is to be placed.
    void waehlen() { AktBeziernr_ = 0; }
    // Another mode of the polyline tool: no curve.
    void aus() { AktBeziernr_ = -1; }
    // The press that places the first point at pixel (px, py), world (wx,
    // wy); false (nothing changed) unless the tool waits for it.
    bool anfangen(int px, int py, double wx, double wy);
    // The release that places the next point; the number of points placed
    // then (2 or 3: the point is kept, on 3 also as the curve's end so far;
    // 4: the curve is complete, its world end set). Nothing changes when
    // no curve is being placed.
    int punktsetzen(int px, int py, double wx, double wy);
    // The curve is done or dropped: the tool waits for the next one.
    void beenden();

private:
    std::int32_t AktBeziernr_ = -1;
    std::array<std::int32_t, 10> bezwi4_{};
    tucollec_bezw4 bezierpunkte_{};
};
