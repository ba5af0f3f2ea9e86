#!/usr/bin/env python3
"""The scipy side of bench_knotennummern: cKDTree built on the raster points
and queried with the mesh nodes, best of five runs. Writes the seconds to
zeit.txt in the folder."""
import sys
import time

import numpy as np
from scipy.spatial import cKDTree


def main():
    ordner = sys.argv[1]
    raster = np.fromfile(ordner + "/raster.bin", dtype="<f8").reshape(-1, 2)
    knoten = np.fromfile(ordner + "/knoten.bin", dtype="<f8").reshape(-1, 2)
    laeufe = []
    for _ in range(5):
        a = time.perf_counter()
        baum = cKDTree(raster)
        baum.query(knoten)
        laeufe.append(time.perf_counter() - a)
    print("scipy cKDTree %d points, %d queries, %.4f s" % (len(raster), len(knoten), min(laeufe)))
    with open(ordner + "/zeit.txt", "w") as f:
        f.write("%.6f\n" % min(laeufe))


if __name__ == "__main__":
    main()
