#pragma once
#include <array>
#include <cstdint>
#include <span>

class tschraff;
struct tbezier_drwlet;

// Bezier curves of drawing objects: four points become three cubic
// segments (fitted through the inner points, or not) or one cubic, which
// is evaluated at a parameter and approximated by a polygon.

// x of points 0..3, then y of points 0..3.
using tucollec_bezw4 = std::array<double, 8>;

constexpr int bezmaxkontrollsegmente = 200;

// Control polygon of up to 200 segments: row 0 x, row 1 y; segment j has
// the control points 3j .. 3j + 3.
struct tkontrollpolygon {
    std::array<std::array<double, 3 * bezmaxkontrollsegmente + 1>, 2> q{};
};

// Results of the polygon routines.
constexpr std::uint8_t bezfertig = 0;
constexpr std::uint8_t bezgroessefalsch = 1;
constexpr std::uint8_t beztoleranzzuklein = 2;   // also: no fit within the sweep limit

// The points p hold dims rows of n + 1 values each (row r, point i at
// p[r * (n + 1) + i]).
std::uint8_t kontrollpolygonbilden(int n, int dims, std::span<const double> p, tkontrollpolygon& q);
bool kontrollpolygongenau(int n, std::span<const double> p, const tkontrollpolygon& q, double tol);
std::uint8_t kontrollpolygonanpassen(int n, int dims, std::span<const double> p, double tol, tkontrollpolygon& q);
std::uint8_t kurvenpunkt(int n, int dims, const tkontrollpolygon& q, double& x, double& y, double t);
void kubischerpunkt(const tucollec_bezw4& xy, double t, double& x, double& y);
// The object's curve at t; x and y unchanged when the fit is refused.
void bezierpunkt(double& x, double& y, std::int32_t bezarty, const tucollec_bezw4& xy, double t);

// The curve polygon (at most 4999 segments); false, with pyg emptied or
// holding only the first point, when the fit is refused.
bool bezierpolygon(const tbezier_drwlet& b, tschraff& pyg);
void bezierflaecheumfang(const tbezier_drwlet& b, double& flaeche, double& umfang);

// The most segments a curve polygon is drawn with: its points stay within
// the polygon limit, whatever count a record carries.
constexpr std::int32_t bezmaxpolygonsegmente = 4999;
