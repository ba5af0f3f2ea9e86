#!/usr/bin/env python3
"""Writes evaluation files (".da3") of the nine versions for the tests.

This writer stands apart from the program: it builds each file from its
own reading of the record table, with every record and block away from its
default, for the sample mesh of 4 x 3 cells (20 nodes, 24 elements, 3 soils,
a steady flow result). For every version n it writes two files:

  vN.da3           the file as a program of version n wrote it;
  vN_gespeichert   what the program saves after loading vN.da3: the newest
                   version, the records vN lacks at the program's defaults.
                   A line holding only the byte 0x01 stands for a line whose
                   value depends on the day or on values the program derives
                   afresh (any line matches there).

Usage: da3gen.py OUTPUT_FOLDER
"""

import os
import struct
import sys

KNOTEN, ELEMENTE, BOEDEN = 20, 24, 3
JEDE = "\x01"


def real(x):
    """The 23-character standard form: ' 2.50000000000000E+0001'."""
    t = "%.14E" % x
    mantisse, exponent = t.split("E")
    vorzeichen = exponent[0]
    ziffern = exponent[1:].lstrip("0") or "0"
    s = mantisse + "E" + vorzeichen + ziffern.rjust(4, "0")
    return s if s.startswith("-") else " " + s


def ganz(i):
    return str(int(i))


def byte(t):
    return t.encode("cp1252")


# Blocks of the legends, drawings, hydrographs and section (their owners'
# layouts), current form unless said otherwise.

def fortschrittlegende(anzeige=5, standard=False):
    if standard:
        return ["6\t255\t255\t255\t", real(185), real(40), real(100), real(25), real(20),
                "Ganglinienfortschritt", real(15), "255 0 0", "5", "1", "5", "5"]
    return [ganz(anzeige) + "\t250\t240\t230\t", real(150.5), real(45.25), real(90), real(30),
            real(22), "Fortschritt Knoten", real(12), "0 128 255", "6", "2", "6", "6"]


def ganglegende(standard=False):
    if standard:
        return ["5", "Ganglinien", real(42), real(30), real(45), real(80), real(25), "5", "5",
                "255  255  255", "5"]
    return ["6", "Ganglinien Brunnen", real(50), real(35.5), real(60), real(70), real(30), "6",
            "6", "200  210  220", "7"]


def linearpot(standard=False):
    if standard:
        return ["0 255 0 " + real(0.5), "0"]
    return ["10 20 30 " + real(0.75), "3", "1", "2", "7"]


def einzeln(x):
    """A pen width as the drawing keeps it: single precision."""
    return struct.unpack("f", struct.pack("f", x))[0]


def standardwerte(breite=float):
    zeilen = ["3"]
    for b in (0.2, 0.35, 0.5):
        zeilen += [real(20.0), real(5.0), "0", "0", "0 0 0 " + real(breite(b))]
    zeilen += ["222 222 222", "0 0 0 " + real(breite(0.2)), "0 0 0 " + real(breite(0.2)), "0 " + real(5.0),
               "6 1 5", "0 45 " + real(5.0) + " " + real(5.0) + " " + real(0.0)]
    return zeilen


def zeichensatzblock(gespeichert=False):
    if gespeichert:
        # The program's slots: the Windows font of slot 0, the standard set.
        return ["6", "9", "2   #", "0 Nummer des Zeichensatznamens", "", "1  Artset",
                "255 0 0 0 400 0 0 0 0 0 0 0 34", "1 Nummer des Zeichensatznamens", "STANDARD.STZ",
                "0  Artset", " "]
    return ["6", "5", "1   #", "1 Nummer des Zeichensatznamens", "STANDARD.STZ", "0  Artset", " "]


def objekte(nr, gespeichert=False):
    """Object records of several kinds, also one the drawing does not know.
    With gespeichert as the drawing writes them back: the unknown one
    dropped, pen widths in single precision, the diagram's y name added."""
    breite = einzeln if gespeichert else float
    linie = ["1 & " + ganz(nr), "1",
             real(1.5) + " " + real(2.5) + " " + real(10) + " " + real(20) + " 0.35000 0 0 255 0 5.00 1 0 "
             + real(20)]
    text = ["2 & 2", "2", "10.0000 20.0000 0 3.50 " + real(0) + " 0 0 0 1", "Text ä " + ganz(nr)]
    polygon = ["4 & 3", "11", "222 222 222", "0 0 0 " + real(breite(0.2)), "0 0 0 " + real(breite(0.2)),
               "0 " + real(5) + " ## 5", "6 1 5 " + real(2) + " -", "0 45 " + real(5) + " " + real(5)
               + " " + real(0), "3", real(0) + " " + real(0), real(10) + " " + real(0),
               real(10) + " " + real(10), ""]
    fremd = ["9 & 1", "2", "unbekannt", "noch unbekannt"]
    tabelle = ["7 & 1", ganz(2 * (1 + 2) + 19), real(5), real(6), "2", "-1", "-1", "-1", "-1", "1", "6",
               "1", "Tabelle", "2", "6", real(20), real(25), "0 0 0", "0 0 0", "0 0 0", "0 0 0", "Tiefe",
               "m", "Wert", "-", real(1.5), "7"]
    diagramm = ["8 & 1", "17" if gespeichert else "16", "-1 -1 -1 -1 25", "Diagramm", "x", real(1) + " " + real(2),
                real(30) + " " + real(20) + " " + real(1), real(0) + " " + real(0) + " " + real(10) + " "
                + real(1), real(0) + " " + real(0) + " " + real(10) + " " + real(1), "0 0 0 " + real(breite(0.2)),
                "1 6 5", "5 5", "128 128 128", "255 255 255", real(2), "2", real(1) + " " + real(2),
                real(3) + " " + real(4)]
    if gespeichert:
        return [linie, text, polygon, tabelle, diagramm + ["Messwert y"]]
    return [linie, text, polygon, fremd, tabelle, diagramm]


def zeichnung(nr, kopf, gespeichert=False):
    records = objekte(nr, gespeichert)
    breite = einzeln if gespeichert else float
    if kopf:
        zeilen = ["KOPCAD0005"] + standardwerte(breite) + [real(420)]
    else:
        # The layer names are shared by the drawings: the last read (the
        # hydrograph drawing's) stand in every one saved.
        namen = "".join("Lage %d.%d\t" % (3 if gespeichert else nr, i) for i in range(1, 21))
        zeilen = ["DRWLET0005\t" + namen] + standardwerte(breite)
    zeilen.append(ganz(len(records) + 1))
    zeilen += zeichensatzblock(gespeichert)
    for r in records:
        zeilen += r
    return zeilen


def ebenenbits(nr, standard=False, zuerst=None):
    if standard:
        bits = 1048575 if zuerst is None else zuerst
        return [ganz(bits), ganz(1048575 if zuerst is None else zuerst)] + ["-1"] * 49
    return [ganz(1000 + nr), ganz(2000 + nr)] + ["-1"] * 49


def allgemeinlegende():
    return [real(22), "6", real(40), real(280), "12", "2 # 3 # 6 # 255 # 250 # 245 # ", "Legende ö", "5"]


def schnittlegende():
    return ["6\t240\t240\t240\t", real(300), real(40), real(70), real(65), real(18), "Lage Schnitt",
            real(14)]


def funktionslegende(art, standard=False):
    titel = {"kr": "kr = f(u)", "nw": "nw = f(u)", "k": "k = f(t)"}[art]
    x = {"kr": 60, "nw": 125, "k": 190}[art]
    if standard:
        return ["5\t255\t255\t255\t", real(x), real(35), real(60), real(40), real(20), real(20),
                "5" if art == "k" else "6", real(10.01), real(0.5), "6", "-1", "-1", "-1", "-1", titel]
    return ["6\t1\t2\t3\t", real(x + 1), real(36), real(61), real(41), real(21), real(22), "5",
            real(12.5), real(0.25), "5", "-1", "-1", "-1", "-1", titel + " neu"]


def bodenlegende():
    zeilen = [real(27), "6", "6 # 2 # 6 # ", "5\t230\t231\t232\t", real(61), real(256), "50"]
    zeilen += ["%d %d %d" % (i, 2 * i, 3 * i) for i in range(1, 51)]
    return zeilen


def ganglinien(layout):
    zeilen = ["5", "5", "5", real(1.25), "6 # 5 # ", real(0), real(100), real(5), real(15), "1", "1",
              "2", "3 # 5 # ", "7 # 6 # "]
    if layout == 2:
        zeilen += ["5", "Pegel A", "Pegel B"]
    return zeilen


def schnitt():
    return ["1", "6", "6", "5", "6", "6", real(2.5), "5", "3", real(0), real(120), real(8), real(12), "3",
            "4", "5", "6"]


# The records appended after the last one, in file order: (the line of
# v9.da3, the line the program saves for a file without it).
NACHTRAEGE = []


# The records in file order: (first version, full load only, lines,
# lines the program saves when the version lacks it; None: the same).

def saetze(v, gespeichert):
    """Lines of version v, or with gespeichert those the program saves after
    reading version v."""
    z = []

    def satz(ab, werte, standard=None, voll=False):
        if v >= ab:
            z.extend(werte)
        elif gespeichert:
            z.extend(standard)

    # Without the sums (before version 2) or the highest gradient (before
    # version 4) the maxima over all times are scanned again, which reads
    # the result file's static part anew.
    scan = gespeichert and v < 4

    def jede(werte):
        return [JEDE] * len(werte) if scan else werte

    z.append("KRUVDa3 V0%d" % (9 if gespeichert else v))
    z.append("4 # %d # %d # " % (KNOTEN, ELEMENTE))
    satz(6, ["5"], ["6"])                                    # progress legend marks its point
    satz(6, ["5"], ["6"])                                    # streamline labels only crosses
    satz(6, ["5"], ["3"])                                    # streamline accuracy
    satz(6, ["6"], ["5"])                                    # old method
    satz(6, ["5"], ["6"])                                    # arrows: leave a soil out
    satz(6, ["2"], ["1"])                                    # that soil
    satz(6, [real(2.5)], [real(1.0)])                        # seepage-line and flip-book step
    satz(6, ["7"], ["5"])                                    # flip-book picture change
    satz(6, ["5"], ["6"])                                    # constant step
    satz(6, ["6"], ["5"])                                    # from the start
    satz(6, ["2"], ["0"])                                    # seepage-line labels
    satz(6, ["5"], ["6"])                                    # drawing layers before and after
    satz(6, [real(0.125)], [real(0)])                        # water contents, lowest
    satz(6, [real(0.375)], [real(0)])                        # highest
    satz(6, ["1 ; " + " ; ".join(real(w) for w in (0.5, 0.1, 0.05, 0.125, 0.375, 0.025))],
         ["1 ; " + " ; ".join(real(w) for w in (1, 0, 0.1, 0, 0, 1))])
    satz(6, ["5"], ["5"])                                    # pens carry a width (written 5)
    satz(6, ["5"], ["6"])                                    # stand pipe
    satz(6, [real(2.5)], [real(1.0)])                        # its width
    satz(6, ["5 # " + real(7.5) + " # " + real(8.5) + " # 5 # 5 # "],
         ["6 # " + real(5) + " # " + real(5) + " # 6 # 6 # "])
    satz(6, [real(0.001)], [real(0)], voll=True)            # velocity isolines, lowest
    satz(6, [real(0.002)], [real(-1)], voll=True)           # gradient isolines, lowest
    satz(6, ["2 # " + " # ".join(real(w) for w in (0.01, 0.001, 0.0025, 0.02, 0.002, 0.005)) + " # "],
         [JEDE], voll=True)                                  # rounded anew without the file's ranges
    satz(6, [" # ".join([real(-1), real(1), real(0.25), real(-2), real(2), real(0.5), "5", "5", "5",
                         real(3.5), real(0.75), "10", "20", "30"])],
         [" # ".join([real(0), real(1), real(0.1), real(0), real(1), real(0.1), "6", "6", "6",
                      real(1), real(0.5), "255", "192", "192"])])
    satz(6, ["5"], ["6"])                                    # time mark of the k legend
    satz(6, ["-1\tPotentiale ä\t[m]\t5\t"], ["-1\t\t\t5\t"])
    satz(6, ["-1"] * 15, ["-1"] * 15)
    satz(6, fortschrittlegende(), fortschrittlegende(standard=True))
    stifte = ["40"]
    stifte_alt = ["40"]
    standard_stifte = ["40"]
    farben = [(255, 0, 0), (0, 0, 255), (0, 128, 64), (127, 0, 0), (0, 0, 127), (190, 190, 0), (0, 127, 127)]
    for i in range(40):
        stifte += ["%d %d %d %s" % (i, 2 * i, 3 * i, real(0.75)), "%d %s" % (i % 4, real(2.5))]
        stifte_alt += ["%d %d %d" % (i, 2 * i, 3 * i), "%d %s" % (i % 4, real(2.5))]
        r, g, b = farben[i // 3] if i < 21 else (0, 0, 0)
        standard_stifte += ["%d %d %d %s" % (r, g, b, real(0.5)), "%d %s" % (i % 3, real(4))]
    if v >= 6:
        z.extend(stifte)
    elif v == 5 and gespeichert:
        # Without the width switch the file has no widths: those at the start stay.
        z.append("40")
        z.extend(l if k % 2 else l + " " + real(0.5) for k, l in enumerate(stifte_alt[1:]))
    elif v == 5:
        z.extend(stifte_alt)
    elif gespeichert:
        z.extend(standard_stifte)
    satz(5, ganglegende(), ganglegende(standard=True))
    satz(5, ["6"], ["5"])                                    # old display form
    satz(5, ["4"], ["4"])                                    # time dimension: the soil legend's days
    satz(5, ["3", "4", "2001", "9"], [JEDE, JEDE, JEDE, "12"])
    satz(5, ["5"], ["6"])                                    # hydrograph legend switch
    satz(3, linearpot(), linearpot(standard=True))
    d1 = [real(w) for w in (1, 9, 2, 8, 1, 1.5, 7.5, 0.5, 0.5, 4.5, 1, 4, 0.5, 0.75, 3.75, 0.25)]
    z.extend(jede(d1[:2]) + d1[2:8] + jede(d1[8:10]) + d1[10:])
    z.append(real(30))                                       # text size hydrographs and section
    z += ["5", "6", "10", "20", "30", "4", "2005", "5", real(100), real(200), "5"]
    d12 = [real(0.5), real(0.25), real(18), real(60), real(120), real(240)]
    z.extend(jede(d12[:2]) + d12[2:4] + jede(d12[4:]))
    z += ["6", "5"]                                          # sheet edges, date display
    z.extend(jede([real(1800), real(3600), "15", real(90), real(110), real(0.004)]))
    z += [real(w) for w in (0.2, 1.2, 0.15, 0.85)]            # page window
    z += [real(w) for w in (-10, 1010, -20, 520)]             # world window
    for k in range(1, KNOTEN + 1):
        z += jede([real(100 + k * 0.5), real(k * 0.25), real(-k * 0.125)])
    if v >= 2:
        z += ["5", "5"]
        for k in range(1, KNOTEN + 1):
            z += jede([real(k * 10.5), real(k * -2.25)])   # summed afresh by a scan
    elif gespeichert:
        z += ["6", "6"]
        z += [real(0)] * (2 * KNOTEN)
    for e in range(1, ELEMENTE + 1):
        z += jede([real(e * 1e-5), real(-e * 2e-5)])
    z.append("6")                                            # soil colours under the picture
    z.append("6")                                            # Windows fonts
    z += [real(w) for w in (2.5, 7200, 172800, 22, 24)]
    z += [real(w) for w in (594, 420, 20, 10, 9, 11, 30, 31, 16, 17)]
    z.append("100")
    z += ["%d %d %d" % (i, (2 * i) % 256, (3 * i) % 256) for i in range(1, 101)]
    z.append("100")
    z += ["%s %d %d %d %s" % (real(0.25), i, i, i, real(0.25)) for i in range(1, 101)]
    for nr in range(4):
        z += zeichnung(nr + 1, nr == 3, gespeichert)
    if v >= 8:
        for nr in range(4):
            z += ebenenbits(nr + 1)
    elif gespeichert:
        # Without their block every drawing shows all layers, in front.
        for nr in range(4):
            z += ebenenbits(nr + 1, True)
    # Element and soil numbers both on, which the mesh dialog does not allow:
    # the check of the mesh switches turns the soil numbers off.
    z += ["7", "6", "5", "5", "6" if gespeichert else "5", "5", "6", "6"]
    # The smoothing method 4 the isoline settings' check brings to 2.
    z += ["2" if gespeichert else "4", "2", "6", "5", "6", "5", "6", "1", "5", "6", "5", "6", "2"]
    z += ["17", "6", "5", "5", "5"]
    z += jede(["1"])                                         # seepage switch
    z += ["2", real(100), real(200), real(300), real(400)]
    z += ["1", real(500), real(250), real(10)]
    # Arrows at nodes, with and against the flow; versions without the old
    # method's switch take it as on, which keeps only the direction with the flow.
    z += ["5", "5", "6"] if gespeichert and v < 6 else ["5", "6", "5"]
    z += [real(43200), real(17)]
    z += ["1", "6"]
    z.append("3\t" + real(28) + "\t")
    z += ["2", "12"]
    z += [real(w) for w in (120, 80, 5, 85, 115, 4, 90, 110, 95, 105)]
    z += ["5", "6", "6"]
    z += ["0 128 255", "255 128 0"]
    z += ["5", "5", "6", "6", "3", "12", "6"]
    z += ["3", "1 " + real(2), "2 " + real(3), "3 " + real(4.5)]
    z += ["6", "6", "5", "5"]
    z.append("100 110 120")
    z.append(" ".join([real(100), real(200), real(300), real(0), "6"]))
    z.append(" ".join([real(110), real(210), real(310), real(1), "6"]))
    z.append(" ".join([real(0.1), real(0.9), real(0.2), real(0.8)]))
    z.append("30 20 31 21")
    z.append("1 0 2")
    z += [real(w) for w in (500, 250, 100, 1000, 0, 500, 0, 110, 90, 0, 1000, 0, 500, 90, 110, 2.5, 25, 5000)]
    z += ["Beschreibung ä", "Zweite Zeile"]
    z += ["6", "5", "24", "6", "5"]
    z.append(real(12.5))
    z.append("3")
    z += allgemeinlegende() + schnittlegende() + funktionslegende("kr") + funktionslegende("nw")
    if v >= 7:
        z += funktionslegende("k")
    elif gespeichert:
        z += funktionslegende("k", standard=True)
    z += bodenlegende()
    z += ganglinien(2 if v >= 9 else 1)
    if gespeichert and v < 9:
        z += ["6", "", ""]                                   # the older layout in the newer one
    z += schnitt()
    for s in range(1, BOEDEN + 1):
        z += jede([" ".join(real(s * w) for w in (1e-4, 2e-4, 3e-5, 1e-3, 5, 0.5, 1e-9, 0.25, 2)),
                   "Boden %d ü" % s])
    if v >= 4:
        z += ["5", real(2.5), real(0.125), real(0.0625)]
    elif gespeichert:
        z += ["6", real(0), real(0), JEDE if scan else real(0)]
    # Records appended after the last one: the identifier stays V09, so
    # only this build's v9.da3 holds them; a file without them is saved with
    # their defaults.
    for wert, standard in NACHTRAEGE:
        if v == 9:
            z.append(wert)
        elif gespeichert:
            z.append(standard)
    return z


def schreiben(pfad, zeilen):
    with open(pfad, "wb") as f:
        for z in zeilen:
            f.write(byte(z) + b"\r\n")


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(ziel, exist_ok=True)
    for v in range(1, 10):
        schreiben(os.path.join(ziel, "v%d.da3" % v), saetze(v, False))
        schreiben(os.path.join(ziel, "v%d_gespeichert" % v), saetze(v, True))


if __name__ == "__main__":
    main()
