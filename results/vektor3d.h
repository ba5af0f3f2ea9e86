#pragma once
#include <array>
#include <cmath>

// Points, vectors and 4 x 4 matrices of the 3D view. The operations use the
// first three components; w is 1 for points.

struct point3d {
    double x = 0, y = 0, z = 0, w = 1;
};

using matrix3d = std::array<std::array<double, 4>, 4>;   // row vectors: p' = p * m

// Twice the signed area of the triangle (x1, y1), (x2, y2), (x3, y3):
// positive when it runs counter-clockwise.
inline double flaeche2(double x1, double y1, double x2, double y2, double x3, double y3) {
    return (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
}

inline double skalarprodukt(const point3d& a, const point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline point3d kreuzprodukt(const point3d& a, const point3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 1};
}

inline point3d punktdifferenz(const point3d& a, const point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, 1}; }

// To length 1; false (a unchanged) when a has no length or is not a number.
inline bool normieren(point3d& a) {
    const double l = std::sqrt(skalarprodukt(a, a));
    if (!(l > 0) || !std::isfinite(l)) {
        return false;
    }
    a.x /= l;
    a.y /= l;
    a.z /= l;
    return true;
}

inline matrix3d einheitsmatrix() {
    matrix3d m{};
    for (int i = 0; i < 4; ++i) {
        m[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1;
    }
    return m;
}

inline matrix3d matrixprodukt(const matrix3d& a, const matrix3d& b) {
    matrix3d c{};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            double s = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                s += a[i][k] * b[k][j];
            }
            c[i][j] = s;
        }
    }
    return c;
}

inline point3d malmatrix(const point3d& p, const matrix3d& m) {
    const double v[4] = {p.x, p.y, p.z, p.w};
    double r[4] = {0, 0, 0, 0};
    for (std::size_t j = 0; j < 4; ++j) {
        for (std::size_t k = 0; k < 4; ++k) {
            r[j] += v[k] * m[k][j];
        }
    }
    return {r[0], r[1], r[2], r[3]};
}
