#!/usr/bin/env python3
"""The anchors of bench_dxf on the file it wrote: ezdxf's readfile and
saveas of that document (one run each: the file is some hundred MB) and
`ogrinfo -al -so` on it (best of three). Writes "name seconds" lines to
zeiten.txt in the folder."""
import os
import subprocess
import sys
import time

import ezdxf


def bestzeit(f, laeufe=3):
    beste = float("inf")
    for _ in range(laeufe):
        t0 = time.perf_counter()
        f()
        beste = min(beste, time.perf_counter() - t0)
    return beste


def main():
    ordner = sys.argv[1]
    datei = os.path.join(ordner, "plan.dxf")
    kopie = os.path.join(ordner, "plan_ezdxf.dxf")
    zeiten = {}
    doc = [None]

    def lesen():
        doc[0] = ezdxf.readfile(datei)

    zeiten["ezdxf_readfile"] = bestzeit(lesen, 1)
    zeiten["ezdxf_saveas"] = bestzeit(lambda: doc[0].saveas(kopie), 1)
    os.remove(kopie)

    def ogrinfo():
        subprocess.run(["ogrinfo", "-al", "-so", datei], check=True, stdout=subprocess.DEVNULL)

    try:
        zeiten["ogrinfo"] = bestzeit(ogrinfo)
    except (OSError, subprocess.CalledProcessError):
        pass
    with open(os.path.join(ordner, "zeiten.txt"), "w") as f:
        for name, s in zeiten.items():
            f.write(f"{name} {s:.6f}\n")


if __name__ == "__main__":
    main()
