#!/usr/bin/env python3
"""Reference values of linear interpolation inside triangles for the tests
of the 3D raster: matplotlib's LinearTriInterpolator (python3-matplotlib) on
a Delaunay mesh of scattered points. Writes tests/data/lineartri.txt:

    kkn kel anzahl
    x y v            (kkn lines, nodes 1..kkn)
    a b c            (kel lines, 1-based, counter-clockwise)
    x y v | x y -    (query points; "-" where matplotlib finds no triangle)

Run from the repository root: /usr/bin/python3 tools/lineartri/referenz.py
"""
import numpy as np
import matplotlib.tri as mtri

zufall = np.random.RandomState(20240611)

# Scattered nodes over 3 km x 2 km at map coordinates, with the corners.
n = 160
x = np.concatenate([[0.0, 3000.0, 3000.0, 0.0], zufall.uniform(0, 3000, n)]) + 3_500_000.0
y = np.concatenate([[0.0, 0.0, 2000.0, 2000.0], zufall.uniform(0, 2000, n)]) + 5_800_000.0
v = 100 + 0.004 * (x - 3_500_000.0) - 0.002 * (y - 5_800_000.0) + np.sin((x - 3_500_000.0) / 400.0) * 3

tri = mtri.Triangulation(x, y)
dreiecke = tri.triangles.copy()
for t in dreiecke:
    a, b, c = t
    if (x[b] - x[a]) * (y[c] - y[a]) - (y[b] - y[a]) * (x[c] - x[a]) < 0:
        t[1], t[2] = c, b

punkte = []
# Random points in the square, vertices, edge midpoints and points at
# fractions along edges: the last ones lie on two triangles at once.
for _ in range(600):
    punkte.append((zufall.uniform(0, 3000) + 3_500_000.0, zufall.uniform(0, 2000) + 5_800_000.0))
for k in range(0, len(x), 3):
    punkte.append((x[k], y[k]))
for t in dreiecke[::2]:
    for i in range(3):
        a, b = t[i], t[(i + 1) % 3]
        f = zufall.choice([0.5, 0.25, 0.125])
        punkte.append((x[a] + f * (x[b] - x[a]), y[a] + f * (y[b] - y[a])))
# Far outside.
for _ in range(20):
    punkte.append((zufall.uniform(-5000, -100) + 3_500_000.0, zufall.uniform(0, 2000) + 5_800_000.0))

px = np.array([p[0] for p in punkte])
py = np.array([p[1] for p in punkte])
werte = mtri.LinearTriInterpolator(tri, v)(px, py)

with open("tests/data/lineartri.txt", "w") as f:
    f.write("%d %d %d\n" % (len(x), len(dreiecke), len(punkte)))
    for i in range(len(x)):
        f.write("%.17g %.17g %.17g\n" % (x[i], y[i], v[i]))
    for t in dreiecke:
        f.write("%d %d %d\n" % (t[0] + 1, t[1] + 1, t[2] + 1))
    for i in range(len(punkte)):
        if np.ma.is_masked(werte[i]):
            f.write("%.17g %.17g -\n" % (px[i], py[i]))
        else:
            f.write("%.17g %.17g %.17g\n" % (px[i], py[i], werte[i]))
