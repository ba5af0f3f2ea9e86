#pragma once
#include <cstdint>

// Cubic Bezier curves through a chain of points. The point buffer holds
// the x values of points 0..9999 in entries 0..9999 and the y values in
// entries 10000..19999; the control buffer the x values of control points
// 0..29997 in entries 0..29997 and the y values in 29998..59995. A curve of
// n segments (2..9999) has the points 0..n and the control points 0..3n.

inline constexpr int bezpunkte = 10000;        // room of the point buffer per coordinate
inline constexpr int bezkontrollpunkte = 29998;
inline constexpr int bezmaxsegmente = 9999;
// Passes of the correction; it stops earlier at the tolerance or when a
// pass no longer improves the fit (double precision reached).
inline constexpr int bezmaxdurchlaeufe = 200;

// 0 success, 1 n outside 2..9999 or dim not 2.
int bezier_kontrollpunkte(int n, int dim, const double* w, double* b);
// The control polygon corrected until the curve passes through every point
// within tol: 0 success, 1 as above, 2 tol below 1.28e-14.
int bezier_anpassen(int n, int dim, const double* w, double tol, double* b);
// The curve point at t (0 first point, 1 last point): 0 success, 1 as above.
int bezier_punkt(int n, int dim, const double* b, double t, double& x, double& y);
