#pragma once
#include <cstdint>
#include <span>
#include <vector>

// Chaining of isoline pieces: the crossings of one level through the
// triangles, joined end to end into polylines.

// One piece, from (x1, y1) to (x2, y2).
struct rstueck {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// One chain: its points in order, and for each piece after the first, in
// the order they were added, whether it went before the first point.
struct rstueckkette {
    std::vector<double> x, y;
    std::vector<bool> vorn;
};

// End points match within 1e-5 of the largest extent of a piece.
double verkettungstoleranz(std::span<const rstueck> stuecke);

// Two coordinates match: within the tolerance and alike in 18 digits.
bool koordinategleich(double a, double b, double toleranz);

// Chains the pieces. A chain starts with the first piece not yet used and
// grows at either end by the lowest-numbered unused piece touching one of
// them; the search goes on after the piece just added, and starts again
// from the first piece until a whole pass adds nothing.
std::vector<rstueckkette> stueckeverketten(std::span<const rstueck> stuecke, double toleranz);

// The points of a chain from stueckeverketten with its segments subdivided as the chain grew:
// after each piece added, the chain's last segment is cut into
// zwischenpunkte + 1 equal parts (also when the piece went before the first
// point). x and y are filled anew.
void ketteunterteilen(const rstueckkette& kette, int zwischenpunkte, std::vector<double>& x, std::vector<double>& y);

// The number of segments ketteunterteilen gives.
std::int64_t unterteiltesegmente(const rstueckkette& kette, int zwischenpunkte);
