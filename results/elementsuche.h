#pragma once
#include <cstdint>
#include <vector>

// Which element holds a point: a grid over the element boxes of
// ergebnisdaten gives the few elements worth testing, and the caller's
// rule picks among the holders the first in the order e, e + 1, e - 1,
// e + 2, e - 2, ... from a given element e.

// True when (x, y) lies in element e: inside its box and on the left of
// (or on) each edge of its stored node order.
bool elemententhaelt(std::int32_t e, double x, double y);

class telementsuche {
public:
    // From the boxes of elements 1..kel (elementboxenberechnen has run).
    void aufbauen();
    // The holder of (x, y) first in the order from e; 0 when none holds it.
    std::int32_t finden(double x, double y, std::int32_t e) const;
    // The lowest-numbered element e near (x, y) for which halt(e, x, y)
    // holds; 0 when none. halt must imply that e's box holds the point.
    std::int32_t erstes(double x, double y, bool (*halt)(std::int32_t, double, double)) const;
    // The same with the highest number.
    std::int32_t letztes(double x, double y, bool (*halt)(std::int32_t, double, double)) const;

private:
    std::int32_t zellex(double x) const;
    std::int32_t zelley(double y) const;
    std::int32_t nx_ = 0, ny_ = 0;
    double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0, wx_ = 1, wy_ = 1;
    std::vector<std::int32_t> anfang_;         // per cell, into elemente_
    std::vector<std::int32_t> elemente_;
};
