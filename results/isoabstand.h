#pragma once

// Isoline defaults from a range: the spacing is a seventh of it cut to one
// significant digit of 1, 2 or 5, and the minimum is snapped onto it. The
// isoline dialog and the time-step ranges round alike but for two rules.
struct risoabstandregel {
    // A range whose maximum lies below 0.001 is rounded in thousandths and
    // scaled back, so that it still gets a spacing below 1/32767 instead
    // of the fallback 1 (the isoline dialog).
    bool kleinintausendsteln = false;
    // The minimum becomes (r - 1) * abstand + abstand, r the nearest
    // multiple; with this rule it stays (r - 1) * abstand when rounding
    // puts that at or above the minimum (large minima, small spacings).
    bool unteresbehalten = false;
};

struct risoabstand {
    double minimum = 0;
    double maximum = 0;  // as given, but for the thousandths' round trip
    double abstand = 1;
};

risoabstand isoabstand(double minimum, double maximum, const risoabstandregel& regel);
