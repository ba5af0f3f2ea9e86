#pragma once
#include <cstdint>
#include <span>
#include <utility>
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

// The room the chaining works in: kept by a caller that chains many sets
// of pieces, so that a set does not allocate anew.
struct rverkettungspuffer {
    struct rzelle {
        std::int64_t cx = 0, cy = 0;
        std::int32_t erstes = -1;              // the last end entered, -1 for a free place
    };
    std::vector<rzelle> zellen;                // a hash of the grid cells holding ends
    std::vector<std::int32_t> naechstes;       // the next end of the same cell, -1 at the last
    std::vector<std::size_t> belegt;
    std::vector<std::pair<std::int32_t, std::int32_t>> paare;
    std::vector<std::size_t> anfang, stelle;
    std::vector<std::int32_t> partner;
    std::vector<std::uint8_t> frei;
    std::vector<double> vornx, vorny, hintenx, hinteny;
};

// Chains the pieces. A chain starts with the first piece not yet used and
// grows at either end by the lowest-numbered unused piece touching one of
// them; the search goes on after the piece just added, and starts again
// from the first piece until a whole pass adds nothing.
std::vector<rstueckkette> stueckeverketten(std::span<const rstueck> stuecke, double toleranz,
                                           rverkettungspuffer& puffer);
std::vector<rstueckkette> stueckeverketten(std::span<const rstueck> stuecke, double toleranz);

// The points of a chain from stueckeverketten with its segments subdivided as the chain grew:
// after each piece added, the chain's last segment is cut into
// zwischenpunkte + 1 equal parts (also when the piece went before the first
// point). x and y are filled anew.
void ketteunterteilen(const rstueckkette& kette, int zwischenpunkte, std::vector<double>& x, std::vector<double>& y);

// The number of segments ketteunterteilen gives.
std::int64_t unterteiltesegmente(const rstueckkette& kette, int zwischenpunkte);
