#pragma once
#include <cstdint>
#include <string>

struct tfillpoly;

// Small math and plane geometry on doubles in user coordinates.

constexpr double fernpunkt = 1.63e16;          // where parallel lines meet

// The angle of (x, y) in (-pi, pi]; 0 for (0, 0).
double arctan2(double y, double x);
// sqrt(a² + b²) without overflow. (The name hypot is the C library's.)
double hypotsicher(double a, double b);
double ganzzahlpotenz(double x, std::int32_t n);
// x^e; not-a-number for a negative base with a fractional exponent (the
// invalid-argument case).
double potenz(double basis, double exponent);
double gradzubogen(double grad);
double tangens(double x);
int vorzeichen(double x);                      // 1 for x >= 0, else -1

double steigung(double x1, double y1, double x2, double y2);
// True when the segments meet; the crossing of their lines in any case
// (a far point for parallel lines).
bool streckenschnitt(double& sx, double& sy, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4);
// False and a far point when the lines are parallel.
bool geradenschnitt(double& sx, double& sy, double x1, double y1, double x2, double y2, double x3, double y3,
                    double x4, double y4);
void geradengleichung(double& m, double& b, double x1, double y1, double x2, double y2);

// Clips the polygon to the rectangle (edges inclusive); fewer than three
// points leave it empty.
// genau: clip the unrounded points (tfillpoly::genaupunkt) instead of the
// whole ones; the unrounded results are kept beside the rounded ones.
void polygonclippen(tfillpoly& polygon, double xmin, double ymin, double xmax, double ymax, bool genau = false);

struct rganzrechteck {                         // corners in any order
    int links = 0, oben = 0, rechts = 0, unten = 0;
};
// True when the rectangles overlap or touch.
bool rechteckeueberlappen(const rganzrechteck& a, const rganzrechteck& b);

// A world coordinate to a screen pixel of the view: x0/y0 the window's world
// origin, f its world units per pixel and p its pixel offset, both at zoom
// 1. 0 when the value does not fit.
int weltzupixelx(double x, double x0, double f, double p);
int weltzupixely(double y, double y0, double f, double p);

// The label text of x in exponent form: 1.5E+3 becomes 1.5 · 10\h+3\e.
std::string exponentformattext(double x, int stellen);
