#!/usr/bin/env python3
"""Reads random hatch symbol files, good and damaged, with a reader of its
own and with tools/symbolpruef (the program's reader) and compares what
both took: refusal, names (Windows-1252), rasters and strokes.

    symbolvergleich.py SYMBOLPRUEF [SEED]

Exit code 0 when both agree on every file, 1 on a difference."""
import os
import random
import re
import subprocess
import sys
import tempfile

ZAHL = re.compile(rb"[ \t]*\+?(-?[0-9]+)(?=[ \t]|$)")


def zahlen(zeile, anzahl):
    werte, pos = [], 0
    for _ in range(anzahl):
        m = ZAHL.match(zeile, pos)
        if not m:
            return None
        w = int(m.group(1))
        if not -2**31 <= w < 2**31:
            return None
        werte.append(w)
        pos = m.end()
    return werte


def name_utf8(b):
    # Windows-1252; its five undefined bytes stand for the C1 controls.
    return "".join(chr(c) if c in (0x81, 0x8D, 0x8F, 0x90, 0x9D) else bytes([c]).decode("cp1252")
                   for c in b).encode("utf-8")


def lesen(daten):
    """The file as the format describes it; None when it is refused."""
    zeilen = re.split(rb"\r\n|\r|\n", daten)
    if daten.endswith((b"\r", b"\n")):
        zeilen.pop()
    it = iter(zeilen)
    try:
        if next(it) not in (b"Symbol V. 1", b"Symbol V. 2"):
            return None
        n = zahlen(next(it), 1)
        if n is None or n[0] < 0:
            return None
        symbole = []
        for _ in range(n[0]):
            name = next(it)
            raster = zahlen(next(it), 2)
            anzs = zahlen(next(it), 1)
            if raster is None or anzs is None or anzs[0] < 0:
                return None
            striche = []
            for _ in range(anzs[0]):
                s = zahlen(next(it), 4)
                if s is None:
                    return None
                striche.append(s)
            symbole.append((name_utf8(name), raster[0], raster[1], striche))
        return symbole
    except StopIteration:
        return None


def ausgabe_lesen(zeilen):
    kopf = next(zeilen)
    if kopf == "abgelehnt":
        return None
    symbole = []
    for _ in range(int(kopf.split()[1])):
        h = next(zeilen)
        name = b"" if h == "-" else bytes.fromhex(h)
        xra, yra, anzs = map(int, next(zeilen).split())
        striche = [list(map(int, next(zeilen).split())) for _ in range(anzs)]
        symbole.append((name, xra, yra, striche))
    return symbole


def datei(zufall):
    ende = zufall.choice([b"\r\n", b"\n", b"\r"])
    trenner = lambda: zufall.choice([b" ", b"  ", b"\t", b" \t"])
    zahl = lambda: str(zufall.choice([zufall.randint(-50, 50), zufall.randint(-2**31, 2**31 - 1)])).encode()
    zeilen = [zufall.choice([b"Symbol V. 1", b"Symbol V. 2"])]
    n = zufall.randint(0, 5)
    zeilen.append(str(n).encode())
    for _ in range(n):
        name = bytes(zufall.choice([c for c in range(0x20, 0x100)]) for _ in range(zufall.randint(0, 12)))
        zeilen.append(name)
        zeilen.append(zahl() + trenner() + zahl())
        anzs = zufall.randint(0, 6)
        zeilen.append(str(anzs).encode() + zufall.choice([b"", b" Striche"]))
        for _ in range(anzs):
            zeilen.append(zufall.choice([b"", b" "]) + trenner().join(zahl() for _ in range(4)))
    daten = ende.join(zeilen) + zufall.choice([ende, b""])
    schaden = zufall.random()
    b = bytearray(daten)
    if schaden < 0.15 and b:
        del b[zufall.randrange(len(b)):]
    elif schaden < 0.3 and b:
        b[zufall.randrange(len(b))] = zufall.choice(b"x+-0 \t\r\n9")
    elif schaden < 0.4 and b:
        b.insert(zufall.randrange(len(b)), zufall.choice(b"a-+ 7"))
    return bytes(b)


def main():
    pruef = sys.argv[1]
    zufall = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 36)
    with tempfile.TemporaryDirectory() as ordner:
        namen = []
        for i in range(400):
            name = os.path.join(ordner, "s%03d.syb" % i)
            with open(name, "wb") as f:
                f.write(datei(zufall))
            namen.append(name)
        aus = subprocess.run([pruef] + namen, capture_output=True, check=True).stdout.decode("ascii")
        zeilen = iter(aus.splitlines())
        fehler = 0
        gut = 0
        for name in namen:
            with open(name, "rb") as f:
                soll = lesen(f.read())
            ist = ausgabe_lesen(zeilen)
            gut += soll is not None
            if soll != ist:
                fehler += 1
                print("difference in", os.path.basename(name), "expected", soll, "read", ist)
        print("%d files, %d accepted, %d differences" % (len(namen), gut, fehler))
        return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
