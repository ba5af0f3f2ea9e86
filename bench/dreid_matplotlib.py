#!/usr/bin/env python3
"""The matplotlib side of bench_dreid: LinearTriInterpolator on the mesh and
raster points the benchmark wrote, best of five runs; once with the
triangulation and its trapezoid-map finder made inside the timing, once
with them made beforehand. Writes "name seconds" lines to zeiten.txt."""
import sys
import time

import numpy as np
import matplotlib.tri as mtri


def main():
    ordner = sys.argv[1]
    with open(ordner + "/netz.bin", "rb") as f:
        kkn, kel, npunkte = np.frombuffer(f.read(12), dtype="<i4")
        x = np.frombuffer(f.read(8 * kkn), dtype="<f8")
        y = np.frombuffer(f.read(8 * kkn), dtype="<f8")
        v = np.frombuffer(f.read(8 * kkn), dtype="<f8")
        dreiecke = np.frombuffer(f.read(12 * kel), dtype="<i4").reshape(kel, 3)
        px = np.frombuffer(f.read(8 * npunkte), dtype="<f8")
        py = np.frombuffer(f.read(8 * npunkte), dtype="<f8")
    zeiten = {}
    laeufe = []
    for _ in range(5):
        a = time.perf_counter()
        tri = mtri.Triangulation(x, y, dreiecke)
        werte = mtri.LinearTriInterpolator(tri, v)(px, py)
        laeufe.append(time.perf_counter() - a)
    zeiten["gesamt"] = min(laeufe)
    tri = mtri.Triangulation(x, y, dreiecke)
    finder = tri.get_trifinder()
    interpolator = mtri.LinearTriInterpolator(tri, v, trifinder=finder)
    laeufe = []
    for _ in range(5):
        a = time.perf_counter()
        werte = interpolator(px, py)
        laeufe.append(time.perf_counter() - a)
    zeiten["nurwerte"] = min(laeufe)
    zeiten["innen"] = float(np.count_nonzero(~np.ma.getmaskarray(werte)))
    with open(ordner + "/zeiten.txt", "w") as f:
        for k, w in zeiten.items():
            f.write("%s %.6f\n" % (k, w))


if __name__ == "__main__":
    main()
