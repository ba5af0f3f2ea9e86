#!/usr/bin/env python3
"""Compares the triangulation of scattered points, as tools/geopruef answers
it, with scipy.spatial.Delaunay (Debian's python3-scipy) on seeded random
point sets: the same triangles as unordered triples, each counter-clockwise.

    autonetzvergleich.py GEOPRUEF [SEED]

Exit code 0 when everything agrees, 1 on a difference, 77 when scipy is
missing."""
import random
import subprocess
import sys

try:
    import numpy as np
    from scipy.spatial import Delaunay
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


def main():
    programm = sys.argv[1]
    zufall = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    mengen = list(punktmengen(zufall))
    eingabe = "".join("T %d %s\n" % (len(p), " ".join("%.17g %.17g" % q for q in p)) for _, p in mengen)
    aus = subprocess.run([programm], input=eingabe, capture_output=True, text=True, check=True).stdout.splitlines()
    fehler = []
    dreiecke = 0
    for (name, punkte), zeile in zip(mengen, aus):
        t = zeile.split()
        ok, k = int(t[1]), int(t[2])
        ist = [tuple(int(w) for w in t[3 + 3 * j:6 + 3 * j]) for j in range(k)]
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
