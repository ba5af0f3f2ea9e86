#pragma once
#include <cmath>

// std::nearbyint in the default rounding mode (nearest, halves to even),
// without the library call: MinGW's saves and restores the x87 environment
// around each rounding, which costs more than drawing the line whose end
// points it rounds. Adding and taking away 2^52 rounds in the FPU itself.
inline double naechstganz(double x) {
    constexpr double zwei52 = 4503599627370496.0;   // from here on every double is whole
    const double a = std::fabs(x);
    if (!(a < zwei52)) {
        return x;                              // whole already, infinite or no number
    }
    return std::copysign(a + zwei52 - zwei52, x);
}
