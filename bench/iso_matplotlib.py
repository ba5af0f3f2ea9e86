#!/usr/bin/env python3
"""The matplotlib side of bench_iso: tricontour and tricontourf on the mesh
and levels the benchmark wrote, best of five runs, with and without drawing
on the Agg canvas. Writes "name seconds" lines to zeiten.txt in the folder."""
import sys
import time

import numpy as np
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import matplotlib.tri as mtri  # noqa: E402


def lesen(ordner):
    with open(ordner + "/netz.bin", "rb") as f:
        kkn, kel = np.frombuffer(f.read(8), dtype="<i4")
        x = np.frombuffer(f.read(8 * kkn), dtype="<f8")
        y = np.frombuffer(f.read(8 * kkn), dtype="<f8")
        v = np.frombuffer(f.read(8 * kkn), dtype="<f8")
        dreiecke = np.frombuffer(f.read(12 * kel), dtype="<i4").reshape(kel, 3)
        linien = np.frombuffer(f.read(8 * 20), dtype="<f8")
        baender = np.frombuffer(f.read(8 * 21), dtype="<f8")
    return x, y, v, dreiecke, linien, baender


def main():
    ordner = sys.argv[1]
    x, y, v, dreiecke, linien, baender = lesen(ordner)
    zeiten = {}

    # One triangulation, figure and axes for all runs: only the contour
    # call is timed (and, separately, the call with drawing on Agg).
    tri = mtri.Triangulation(x, y, dreiecke)
    fig, ax = plt.subplots()

    def rechnen(art):
        if art == "tricontour":
            return ax.tricontour(tri, v, levels=linien)
        return ax.tricontourf(tri, v, levels=baender)

    def weg(cs):
        for c in cs.collections:
            c.remove()

    for art in ("tricontour", "tricontourf"):
        laeufe = []
        for _ in range(5):
            a = time.perf_counter()
            cs = rechnen(art)
            laeufe.append(time.perf_counter() - a)
            weg(cs)
        zeiten[art] = min(laeufe)
        laeufe = []
        for _ in range(5):
            a = time.perf_counter()
            cs = rechnen(art)
            fig.canvas.draw()
            laeufe.append(time.perf_counter() - a)
            weg(cs)
        zeiten[art + "_zeichnen"] = min(laeufe)
    plt.close(fig)
    with open(ordner + "/zeiten.txt", "w") as f:
        for k, w in zeiten.items():
            f.write("%s %.6f\n" % (k, w))
    for k, w in zeiten.items():
        print("matplotlib %-22s %.4f s" % (k, w))


if __name__ == "__main__":
    main()
