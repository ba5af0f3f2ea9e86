#!/usr/bin/env python3
"""Draws the magnifier's one-step cursors (32 x 32, monochrome .cur):
a lens with a handle and a plus or a minus sign; hot spot in the lens."""
import struct
import sys

GROESSE = 32
MITTE = 12


def pixel(plus):
    schwarz = set()
    for y in range(GROESSE):
        for x in range(GROESSE):
            r2 = (x - MITTE) ** 2 + (y - MITTE) ** 2
            if 8 ** 2 <= r2 <= 10 ** 2:
                schwarz.add((x, y))
            if 19 <= x <= 29 and abs(x - y) <= 1:
                schwarz.add((x, y))
            if y == MITTE and 8 <= x <= 16:
                schwarz.add((x, y))
            if plus and x == MITTE and 8 <= y <= 16:
                schwarz.add((x, y))
    return schwarz


def maske(gesetzt):
    zeilen = b""
    for y in reversed(range(GROESSE)):          # bottom-up rows
        wert = 0
        for x in range(GROESSE):
            if gesetzt(x, y):
                wert |= 1 << (31 - x)
        zeilen += struct.pack(">I", wert)
    return zeilen


def cursor(plus):
    s = pixel(plus)
    xor = maske(lambda x, y: False)                         # drawn pixels black
    und = maske(lambda x, y: (x, y) not in s)               # the rest transparent
    kopf = struct.pack("<IiiHHIIiiII", 40, GROESSE, 2 * GROESSE, 1, 1, 0, 0, 0, 0, 2, 0)
    farben = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    daten = kopf + farben + xor + und
    verzeichnis = struct.pack("<HHH", 0, 2, 1)
    eintrag = struct.pack("<BBBBHHII", GROESSE, GROESSE, 0, 0, MITTE, MITTE, len(daten), 22)
    return verzeichnis + eintrag + daten


if __name__ == "__main__":
    ordner = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, plus in (("lupeplus.cur", True), ("lupeminus.cur", False)):
        with open(f"{ordner}/{name}", "wb") as f:
            f.write(cursor(plus))
