#!/usr/bin/env python3
"""Reference pieces of the seepage line for the tests: matplotlib's
TriContourGenerator (python3-matplotlib) at level 0 on the pressure head
u = h(x) - y of a Dupuit free surface h(x) = sqrt(h1^2 - (h1^2 - h2^2) x / L)
over the structured mesh of tools/beispielnetz (nx x ny cells of L x H, each
cell split into (a, b, c) and (a, c, d) from its lower left corner a, counter-
clockwise). No node lies exactly on the surface. Writes
tests/data/sickerlinien_dupuit.txt:

    nx ny L H h1 h2 anzahl
    x1 y1 x2 y2       (anzahl lines: the segments of matplotlib's lines)

Run from the repository root: /usr/bin/python3 tools/sickerreferenz/referenz.py
"""
import math

import numpy as np
import matplotlib.tri as mtri
from matplotlib import _tri

nx, ny, L, H, h1, h2 = 24, 12, 30.0, 12.0, 10.3, 3.7

x = np.array([L * (k % (nx + 1)) / nx for k in range((nx + 1) * (ny + 1))])
y = np.array([H * (k // (nx + 1)) / ny for k in range((nx + 1) * (ny + 1))])
u = np.array([math.sqrt(h1 * h1 - (h1 * h1 - h2 * h2) * xi / L) - yi for xi, yi in zip(x, y)])
assert not np.any(u == 0)
dreiecke = []
for z in range(ny):
    for i in range(nx):
        a = z * (nx + 1) + i
        b, d = a + 1, a + nx + 1
        c = b + nx + 1
        dreiecke += [[a, b, c], [a, c, d]]
tri = mtri.Triangulation(x, y, np.array(dreiecke))
gen = _tri.TriContourGenerator(tri.get_cpp_triangulation(), u)
linien = gen.create_contour(0.0)[0]
stuecke = []
for linie in linien:
    for p, q in zip(linie[:-1], linie[1:]):
        stuecke.append((p[0], p[1], q[0], q[1]))
with open("tests/data/sickerlinien_dupuit.txt", "w") as f:
    f.write("%d %d %r %r %r %r %d\n" % (nx, ny, L, H, h1, h2, len(stuecke)))
    for s in stuecke:
        f.write("%r %r %r %r\n" % s)
