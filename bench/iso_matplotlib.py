#!/usr/bin/env python3
"""The matplotlib side of bench_iso: its C++ contour generator
(TriContourGenerator, the core under tricontour and tricontourf) on the
mesh and levels the benchmark wrote. The triangulation and the generator
are made, and one line computed, before the timing, as our side keeps its
mesh indexes; then the lines of all levels and the bands between them,
best of five runs. Writes "name seconds" lines to zeiten.txt in the
folder."""
import sys
import time

import numpy as np
import matplotlib.tri as mtri
from matplotlib import _tri


def lesen(ordner):
    with open(ordner + "/netz.bin", "rb") as f:
        kkn, kel, anzlinien = np.frombuffer(f.read(12), dtype="<i4")
        x = np.frombuffer(f.read(8 * kkn), dtype="<f8")
        y = np.frombuffer(f.read(8 * kkn), dtype="<f8")
        v = np.frombuffer(f.read(8 * kkn), dtype="<f8")
        dreiecke = np.frombuffer(f.read(12 * kel), dtype="<i4").reshape(kel, 3)
        linien = np.frombuffer(f.read(8 * anzlinien), dtype="<f8")
        baender = np.frombuffer(f.read(8 * (anzlinien + 1)), dtype="<f8")
    return x, y, v, dreiecke, linien, baender


def bestzeit(f):
    laeufe = []
    for _ in range(5):
        a = time.perf_counter()
        f()
        laeufe.append(time.perf_counter() - a)
    return min(laeufe)


def main():
    ordner = sys.argv[1]
    x, y, v, dreiecke, linien, baender = lesen(ordner)
    tri = mtri.Triangulation(x, y, dreiecke)
    gen = _tri.TriContourGenerator(tri.get_cpp_triangulation(), v)
    gen.create_contour(linien[0])
    gen.create_filled_contour(baender[0], baender[1])

    def alle_linien():
        for h in linien:
            gen.create_contour(h)

    def alle_baender():
        for i in range(len(baender) - 1):
            gen.create_filled_contour(baender[i], baender[i + 1])

    zeiten = {"linien": bestzeit(alle_linien), "baender": bestzeit(alle_baender)}
    with open(ordner + "/zeiten.txt", "w") as f:
        for k, w in zeiten.items():
            f.write("%s %.6f\n" % (k, w))


if __name__ == "__main__":
    main()
