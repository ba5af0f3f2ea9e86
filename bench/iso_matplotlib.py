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


def best(f, n=5):
    t = []
    for _ in range(n):
        a = time.perf_counter()
        f()
        t.append(time.perf_counter() - a)
    return min(t)


def main():
    ordner = sys.argv[1]
    x, y, v, dreiecke, linien, baender = lesen(ordner)
    zeiten = {}

    # One triangulation for all runs: matplotlib caches its edge tables there.
    tri = mtri.Triangulation(x, y, dreiecke)

    def rechnen(art):
        fig, ax = plt.subplots()
        if art == "tricontour":
            ax.tricontour(tri, v, levels=linien)
        else:
            ax.tricontourf(tri, v, levels=baender)
        return fig

    for art in ("tricontour", "tricontourf"):
        zeiten[art] = best(lambda: plt.close(rechnen(art)))

        def mitzeichnen():
            fig = rechnen(art)
            fig.canvas.draw()
            plt.close(fig)

        zeiten[art + "_zeichnen"] = best(mitzeichnen)
    with open(ordner + "/zeiten.txt", "w") as f:
        for k, w in zeiten.items():
            f.write("%s %.6f\n" % (k, w))
    for k, w in zeiten.items():
        print("matplotlib %-22s %.4f s" % (k, w))


if __name__ == "__main__":
    main()
