#!/usr/bin/env python3
"""The scipy side of bench_autonetz: scipy.spatial.Delaunay on the point
sets the benchmark wrote, best of five runs each. Writes "name seconds"
lines to zeiten.txt in the folder."""
import sys
import time

import numpy as np
from scipy.spatial import Delaunay


def main():
    ordner = sys.argv[1]
    zeiten = {}
    for name in ("zufall", "kreis", "gitter", "zufallgross"):
        p = np.fromfile(ordner + "/" + name + ".bin", dtype="<f8").reshape(-1, 2)
        laeufe = []
        for _ in range(5):
            a = time.perf_counter()
            d = Delaunay(p)
            laeufe.append(time.perf_counter() - a)
        zeiten[name] = min(laeufe)
        print("scipy Delaunay %-7s %d points, %d triangles, %.4f s" % (name, len(p), len(d.simplices), zeiten[name]))
    with open(ordner + "/zeiten.txt", "w") as f:
        for k, w in zeiten.items():
            f.write("%s %.6f\n" % (k, w))


if __name__ == "__main__":
    main()
