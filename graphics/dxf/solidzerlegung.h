#pragma once
#include <array>
#include <span>
#include <vector>

// The inside of a polygon as DXF SOLIDs (four corners each, the fourth
// equal to the third for a triangle). Together the pieces cover exactly
// what the screen fills: the nonzero-winding inside, also of concave and
// self-crossing outlines.

struct rdxfpunkt {
    double x = 0, y = 0;
    friend bool operator==(const rdxfpunkt&, const rdxfpunkt&) = default;
};

// Corners in the file's order: the piece is 1, 2, 4, 3 around.
using tsolid = std::array<rdxfpunkt, 4>;

// The polygon closes by itself (last point back to the first).
void solidzerlegen(std::span<const rdxfpunkt> punkte, std::vector<tsolid>& solids);

// True when the polygon turns one way only and once round: it is its own
// inside and may be cut into a fan.
bool istkonvex(std::span<const rdxfpunkt> punkte);
