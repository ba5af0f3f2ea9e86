#!/usr/bin/env python3
"""Compares the triangulation of scattered points, as tools/geopruef answers
it, with scipy.spatial.Delaunay (Debian's python3-scipy). Seeded random
point sets (general position): the same triangles as unordered triples,
each counter-clockwise. Symmetric sets (rings, stars, grids, a circle,
points given twice), whose Delaunay triangulation is not unique: a sound
one, that is as many triangles as scipy's, each counter-clockwise, no edge
twice in one direction, together the area of scipy's convex hull, and no
point inside a triangle's circumcircle.

    autonetzvergleich.py GEOPRUEF [SEED]

Exit code 0 when everything agrees, 1 on a difference, 77 when scipy is
missing."""
import math
import random
import subprocess
import sys

try:
    import numpy as np
    from scipy.spatial import ConvexHull, Delaunay
except ImportError:
    print("scipy missing: comparison skipped")
    sys.exit(77)


def punktmengen(zufall):
    """(name, points) of several kinds and sizes."""
    for n in (3, 4, 5, 10, 30, 100, 300, 1000, 2000):
        for k in range(3):
            yield "uniform %d/%d" % (n, k), [(zufall.uniform(0, 1000), zufall.uniform(0, 1000)) for _ in range(n)]
    for k in range(4):
        haufen = []
        for _ in range(5):
            cx, cy, s = zufall.uniform(0, 1000), zufall.uniform(0, 1000), zufall.uniform(5, 80)
            haufen += [(zufall.gauss(cx, s), zufall.gauss(cy, s)) for _ in range(120)]
        yield "clusters %d" % k, haufen
        yield "thin strip %d" % k, [(zufall.uniform(0, 5000), zufall.uniform(0, 40)) for _ in range(400)]
        yield "jittered grid %d" % k, [(i * 10 + zufall.uniform(-3, 3), j * 10 + zufall.uniform(-3, 3))
                                      for i in range(25) for j in range(25)]
        yield "far from the origin %d" % k, [(500000 + zufall.uniform(0, 1000), 5600000 + zufall.uniform(0, 1000))
                                             for _ in range(300)]


def ring(n, r, grad, mx=0.0, my=0.0):
    return [(mx + r * math.cos(math.radians(grad + 360.0 * k / n)), my + r * math.sin(math.radians(grad + 360.0 * k / n)))
            for k in range(n)]


def symmetrisch():
    """(name, points) whose points lie by fours and more on one circle."""
    gitter = [(10.0 * i, 10.0 * j) for i in range(7) for j in range(5)]
    yield "16-point star", ring(8, 100, 0) + ring(8, 40, 22.5)
    yield "two aligned rings of 8", ring(8, 100, 0) + ring(8, 50, 0)
    yield "two aligned rings and the centre", ring(8, 100, 0) + ring(8, 50, 0) + [(0.0, 0.0)]
    yield "four rings of 16", ring(16, 100, 0) + ring(16, 75, 11.25) + ring(16, 50, 0) + ring(16, 25, 11.25)
    yield "circle of 200 far from the origin", ring(200, 1000, 0, 5e5, 5.6e6)
    yield "7 x 5 grid", gitter
    yield "grid, every point twice", gitter + gitter
    yield "hexagonal lattice", [(i + 0.5 * (j % 2), j * math.sqrt(3.0) / 2) for j in range(8) for i in range(8)]
    yield "square and centre", [(0.0, 0.0), (2.0, 0.0), (2.0, 2.0), (0.0, 2.0), (1.0, 1.0)]


def soundpruefen(name, punkte, ist, fehler):
    """A sound triangulation of the points, Delaunay up to rounding."""
    p = np.array(punkte)
    d = Delaunay(p)
    huelle = ConvexHull(p).volume
    if len(ist) != len(d.simplices):
        fehler.append("%s: %d triangles, scipy %d" % (name, len(ist), len(d.simplices)))
        return
    kanten = set()
    summe = 0.0
    for a, b, c in ist:
        pa, pb, pc = p[a - 1], p[b - 1], p[c - 1]
        f = (pb[0] - pa[0]) * (pc[1] - pa[1]) - (pc[0] - pa[0]) * (pb[1] - pa[1])
        if f <= 0:
            fehler.append("%s: triangle %d %d %d not counter-clockwise" % (name, a, b, c))
            return
        summe += f / 2
        for k in ((a, b), (b, c), (c, a)):
            if k in kanten:
                fehler.append("%s: edge %d %d twice" % (name, k[0], k[1]))
                return
            kanten.add(k)
        # No point inside the circumcircle, beyond rounding.
        m = np.array([[q[0] - pa[0], q[1] - pa[1]] for q in (pb, pc)])
        rhs = np.array([(m[0] ** 2).sum() / 2, (m[1] ** 2).sum() / 2])
        mitte = np.linalg.solve(m, rhs)
        r2 = (mitte ** 2).sum()
        naeher = ((p - pa - mitte) ** 2).sum(axis=1) < r2 * (1 - 1e-9)
        if naeher.any():
            fehler.append("%s: point %d inside the circle of %d %d %d" % (name, int(np.argmax(naeher)) + 1, a, b, c))
            return
    if abs(summe - huelle) > 1e-9 * huelle:
        fehler.append("%s: area %.12g, hull %.12g" % (name, summe, huelle))


def main():
    programm = sys.argv[1]
    zufall = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    mengen = list(punktmengen(zufall))
    allgemein = len(mengen)
    mengen += list(symmetrisch())
    eingabe = "".join("T %d %s\n" % (len(p), " ".join("%.17g %.17g" % q for q in p)) for _, p in mengen)
    aus = subprocess.run([programm], input=eingabe, capture_output=True, text=True, check=True).stdout.splitlines()
    fehler = []
    dreiecke = 0
    for nummer, ((name, punkte), zeile) in enumerate(zip(mengen, aus)):
        t = zeile.split()
        ok, k = int(t[1]), int(t[2])
        ist = [tuple(int(w) for w in t[3 + 3 * j:6 + 3 * j]) for j in range(k)]
        if nummer >= allgemein:
            dreiecke += k
            if not ok:
                fehler.append("%s: autonetz failed" % name)
            else:
                soundpruefen(name, punkte, ist, fehler)
            continue
        p = np.array(punkte)
        soll = {frozenset(int(i) + 1 for i in s) for s in Delaunay(p).simplices}
        dreiecke += k
        if not ok:
            fehler.append("%s: autonetz failed" % name)
            continue
        for a, b, c in ist:
            pa, pb, pc = p[a - 1], p[b - 1], p[c - 1]
            if (pb[0] - pa[0]) * (pc[1] - pa[1]) - (pc[0] - pa[0]) * (pb[1] - pa[1]) <= 0:
                fehler.append("%s: triangle %d %d %d not counter-clockwise" % (name, a, b, c))
                break
        menge = {frozenset(d) for d in ist}
        if len(menge) != len(ist) or menge != soll:
            fehler.append("%s: %d triangles (%d distinct), scipy %d; %d missing, %d extra" % (
                name, len(ist), len(menge), len(soll), len(soll - menge), len(menge - soll)))
    if len(aus) != len(mengen):
        fehler.append("answers %d, point sets %d" % (len(aus), len(mengen)))
    print("compared %d point sets, %d triangles" % (len(mengen), dreiecke))
    for f in fehler[:20]:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
