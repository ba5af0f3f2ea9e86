#!/usr/bin/env python3
"""Compares the hatch polygon's geometry, as tools/geopruef answers it, with
shapely (Debian's python3-shapely) on random convex, concave and star
polygons in reals and in integer pixels: area, centroid, inside tests,
distance to the outline and the pieces of a clipped segment, the latter
also for axis-parallel segments through vertices and along edges.

    schraffvergleich.py GEOPRUEF [SEED]

The hatching (schraffieren on a sheet of 1:1000) is checked the same way:
named concave polygons (a C, a comb, a star) and random combs at 0, 45, 90,
270 and -90 degrees; every hatch line the grid of the spacing and offset
puts across the polygon must give shapely's pieces, and no other line any.

Exit code 0 when everything agrees, 1 on a difference, 77 when shapely is
missing."""
import math
import random
import subprocess
import sys

try:
    from shapely.geometry import LineString, Point, Polygon
    from shapely.ops import linemerge
except ImportError:
    print("shapely missing: comparison skipped")
    sys.exit(77)


def vieleck(zufall, art, ganz):
    """A simple polygon around the origin, maybe clockwise."""
    n = zufall.randint(3, 24)
    r = zufall.uniform(50, 500) if ganz else zufall.uniform(0.5, 5000)
    winkel = sorted(zufall.uniform(0, 2 * math.pi) for _ in range(n))
    if art == "konvex":
        radien = [r] * n
    elif art == "konkav":
        radien = [zufall.uniform(0.3 * r, r) for _ in range(n)]
    else:
        winkel = [2 * math.pi * k / n + zufall.uniform(-0.1, 0.1) / n for k in range(n)]
        radien = [r if k % 2 == 0 else 0.35 * r for k in range(n)]
    cx, cy = zufall.uniform(-2 * r, 2 * r), zufall.uniform(-2 * r, 2 * r)
    punkte = [(cx + q * math.cos(w), cy + q * math.sin(w)) for q, w in zip(radien, winkel)]
    if ganz:
        punkte = [(float(round(x)), float(round(y))) for x, y in punkte]
    if zufall.random() < 0.5:
        punkte.reverse()
    return punkte


def treppe(zufall):
    """A rectilinear polygon in integer pixels: a staircase with reflex corners."""
    x, y = zufall.randint(-300, 300), zufall.randint(-300, 300)
    breite = zufall.randint(50, 400)
    stufen = sorted(zufall.sample(range(x + 1, x + breite), zufall.randint(1, 6)), reverse=True)
    punkte = [(x, y), (x + breite, y)]
    cx, cy = x + breite, y
    for sx in stufen:
        cy += zufall.randint(5, 80)
        punkte += [(cx, cy), (sx, cy)]
        cx = sx
    cy += zufall.randint(5, 80)
    punkte += [(cx, cy), (x, cy)]
    punkte = [(float(px), float(py)) for px, py in punkte]
    if zufall.random() < 0.5:
        punkte.reverse()
    return punkte


def stuecke_shapely(poly, a, b):
    schnitt = poly.intersection(LineString([a, b]))
    linien = []
    teile = getattr(schnitt, "geoms", [schnitt])
    for g in teile:
        if g.geom_type == "LineString" and g.length > 0:
            linien.append(g)
        elif g.geom_type == "MultiLineString":
            linien.extend(x for x in g.geoms if x.length > 0)
    if not linien:
        return []
    zusammen = linemerge(linien)
    zusammen = getattr(zusammen, "geoms", [zusammen])
    ergebnis = []
    for g in zusammen:
        p, q = g.coords[0], g.coords[-1]
        ergebnis.append(tuple(sorted([p, q])))
    return sorted(ergebnis)


def kamm(zufall):
    """A comb: a spine and teeth of random widths, lengths and gaps, turned
    so that the teeth point right or up, anywhere and at any size."""
    zaehne = zufall.randint(2, 8)
    ruecken = zufall.uniform(5, 20)
    y, oben = 0.0, []
    for k in range(zaehne):
        breite = zufall.uniform(3, 15)
        laenge = zufall.uniform(10, 80)
        oben.append((y, y + breite, ruecken + laenge))
        y += breite + (zufall.uniform(3, 15) if k + 1 < zaehne else 0)
    punkte = [(0.0, 0.0)]
    for unten, o, x in oben:
        punkte += [(ruecken, unten)] if punkte[-1] != (ruecken, unten) else []
        punkte += [(x, unten), (x, o), (ruecken, o)]
    punkte += [(0.0, y)]
    punkte = [p for i, p in enumerate(punkte) if i == 0 or p != punkte[i - 1]]
    f = zufall.uniform(0.5, 5)
    dx, dy = zufall.uniform(-500, 500), zufall.uniform(-500, 500)
    aufrecht = zufall.random() < 0.5
    punkte = [(dx + f * (py if aufrecht else px), dy + f * (px if aufrecht else py)) for px, py in punkte]
    if zufall.random() < 0.5:
        punkte.reverse()
    return punkte


def hatchwinkel(w):
    while w > 90:
        w -= 180
    while w < -90:
        w += 180
    return w


def hatchstuecke(poly, winkel, abstand, versatz):
    """The pieces the hatch grid must give: per line k its shapely pieces.
    A line of the grid is c = -x sin a + y cos a = k d - o in the flat range
    (|a| <= 45 degrees) and k d + o in the steep one."""
    a = math.radians(hatchwinkel(winkel))
    sn, cs = math.sin(a), math.cos(a)
    null = -versatz if abs(a) <= math.pi / 4 else versatz
    cwerte = [-x * sn + y * cs for x, y in poly.exterior.coords]
    kmin = math.ceil((min(cwerte) - null) / abstand)
    kmax = math.floor((max(cwerte) - null) / abstand)
    xs, ys = poly.exterior.xy
    weit = 2 * (max(xs) - min(xs) + max(ys) - min(ys)) + 10
    mx, my = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    soll = {}
    for k in range(kmin, kmax + 1):
        c = null + k * abstand
        # the foot of the centre on the line, and the line both ways from it
        t = -mx * sn + my * cs - c
        fx, fy = mx + t * sn, my - t * cs
        stuecke = stuecke_shapely(poly, (fx - weit * cs, fy - weit * sn), (fx + weit * cs, fy + weit * sn))
        if stuecke:
            soll[k] = laengs(stuecke, sn, cs)
    return soll, null, sn, cs


def laengs(stuecke, sn, cs):
    """Pieces along their line: each from its end of smaller x cos a + y sin a,
    in that order (the order of coordinates would turn on rounding)."""
    t = lambda p: p[0] * cs + p[1] * sn
    return sorted((tuple(sorted(s, key=t)) for s in stuecke), key=lambda s: t(s[0]))


def nah(p, q, tol):
    return abs(p[0] - q[0]) <= tol and abs(p[1] - q[1]) <= tol


class tvergleich:
    def __init__(self):
        self.befehle = []
        self.pruefungen = []

    def frage(self, zeile, pruefung):
        self.befehle.append(zeile)
        if pruefung is not None:
            self.pruefungen.append(pruefung)

    def laufen(self, programm):
        eingabe = "\n".join(self.befehle) + "\n"
        aus = subprocess.run([programm], input=eingabe, capture_output=True, text=True, check=True).stdout
        zeilen = aus.splitlines()
        if len(zeilen) != len(self.pruefungen):
            return ["answers %d, questions %d" % (len(zeilen), len(self.pruefungen))]
        fehler = []
        for zeile, pruefung in zip(zeilen, self.pruefungen):
            f = pruefung(zeile.split()[1:])
            if f:
                fehler.append(f)
        return fehler


def zahlen(teile):
    return [float(t) for t in teile]


def main():
    programm = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    zufall = random.Random(seed)
    v = tvergleich()
    anzahl = {"flaeche": 0, "drin": 0, "abstand": 0, "stuecke": 0, "ecken": 0, "schraffur": 0}

    def polygon_fragen(punkte, ganz, name):
        poly = Polygon(punkte)
        if not poly.is_valid:
            return
        xs = [p[0] for p in punkte]
        ys = [p[1] for p in punkte]
        mass = max(max(xs) - min(xs), max(ys) - min(ys))
        v.frage("P %d %s" % (len(punkte), " ".join("%.17g %.17g" % p for p in punkte)), None)
        vorzeichen = 1 if poly.exterior.is_ccw else -1
        soll_f, soll_c = vorzeichen * poly.area, poly.centroid

        def pf(t, soll_f=soll_f, soll_c=soll_c, mass=mass, name=name):
            f, ok, sx, sy = zahlen(t)
            anzahl["flaeche"] += 1
            if abs(f - soll_f) > 1e-9 * mass * mass or ok != 1 or not nah((sx, sy), (soll_c.x, soll_c.y), 1e-9 * mass):
                return "%s: area %r centroid %r %r, shapely %r %r %r" % (name, f, sx, sy, soll_f, soll_c.x, soll_c.y)
            return None

        v.frage("F", pf)
        for _ in range(30):
            x = zufall.uniform(min(xs) - 0.1 * mass, max(xs) + 0.1 * mass)
            y = zufall.uniform(min(ys) - 0.1 * mass, max(ys) + 0.1 * mass)
            if ganz:
                x += 0.5 if x == round(x) else 0.0
            pt = Point(x, y)
            if poly.exterior.distance(pt) < 1e-7 * mass:
                continue
            soll = poly.contains(pt)

            def pi(t, soll=soll, x=x, y=y, name=name):
                a, _ = (int(w) for w in t)
                anzahl["drin"] += 1
                return None if bool(a) == soll else "%s: inside (%r, %r) %d, shapely %r" % (name, x, y, a, soll)

            v.frage("I %.17g %.17g" % (x, y), pi)
            soll_d = poly.exterior.distance(pt)

            def pd(t, soll_d=soll_d, x=x, y=y, mass=mass, name=name):
                anzahl["abstand"] += 1
                d = zahlen(t)[0]
                return None if abs(d - soll_d) <= 1e-9 * mass else "%s: distance (%r, %r) %r, shapely %r" % (
                    name, x, y, d, soll_d)

            v.frage("D %.17g %.17g" % (x, y), pd)

        def strecke(a, b, befehl, zaehler):
            if a == b:
                return                         # a dot, which shapely does not give as a piece
            soll = stuecke_shapely(poly, a, b)

            def ps(t, a=a, b=b, soll=soll, mass=mass, name=name, befehl=befehl, zaehler=zaehler):
                anzahl[zaehler] += 1
                k = int(t[0])
                w = zahlen(t[1:])
                ist = [((w[4 * j], w[4 * j + 1]), (w[4 * j + 2], w[4 * j + 3])) for j in range(k)]
                # ascending pieces, each drawn from its lower end
                for j, (p, q) in enumerate(ist):
                    if (p[0], p[1]) > (q[0], q[1]) or (j > 0 and ist[j - 1][1] > p):
                        return "%s %s %r-%r: pieces not ascending %r" % (name, befehl, a, b, ist)
                tol = 1e-7 * mass
                if len(ist) != len(soll) or any(not (nah(p, s[0], tol) and nah(q, s[1], tol))
                                                for (p, q), s in zip(ist, soll)):
                    return "%s %s %r-%r: pieces %r, shapely %r" % (name, befehl, a, b, ist, soll)
                return None

            v.frage("%s %.17g %.17g %.17g %.17g" % (befehl, a[0], a[1], b[0], b[1]), ps)

        for _ in range(20):
            a = (zufall.uniform(min(xs) - 0.2 * mass, max(xs) + 0.2 * mass),
                 zufall.uniform(min(ys) - 0.2 * mass, max(ys) + 0.2 * mass))
            b = (zufall.uniform(min(xs) - 0.2 * mass, max(xs) + 0.2 * mass),
                 zufall.uniform(min(ys) - 0.2 * mass, max(ys) + 0.2 * mass))
            if ganz:
                a, b = (float(round(a[0])), float(round(a[1]))), (float(round(b[0])), float(round(b[1])))
            strecke(a, b, zufall.choice("SL"), "stuecke")
        if ganz:
            # Axis-parallel segments through every vertex and along every
            # axis-parallel edge, in both directions.
            links, rechts, unten, oben = min(xs) - 7, max(xs) + 7, min(ys) - 7, max(ys) + 7
            for i, p in enumerate(punkte):
                for a, b in (((links, p[1]), (rechts, p[1])), ((p[0], unten), (p[0], oben))):
                    if zufall.random() < 0.5:
                        a, b = b, a
                    strecke(a, b, "S", "ecken")
                q = punkte[(i + 1) % len(punkte)]
                if p[0] == q[0] or p[1] == q[1]:
                    for a, b in ((p, q), (q, p)):
                        strecke(a, b, "S", "ecken")
                        # part of the edge, and the edge lengthened
                        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
                        strecke(m, b, "S", "ecken")
                        dx, dy = (b[0] - a[0]) * 0.5, (b[1] - a[1]) * 0.5
                        strecke((a[0] - dx, a[1] - dy), (b[0] + dx, b[1] + dy), "S", "ecken")

    def schraffur_fragen(punkte, winkel, abstand, versatz, name):
        poly = Polygon(punkte)
        if not poly.is_valid:
            return
        xs = [p[0] for p in punkte]
        ys = [p[1] for p in punkte]
        mass = max(max(xs) - min(xs), max(ys) - min(ys))
        v.frage("P %d %s" % (len(punkte), " ".join("%.17g %.17g" % p for p in punkte)), None)
        soll, null, sn, cs = hatchstuecke(poly, winkel, abstand, versatz)

        def ph(t, soll=soll, null=null, sn=sn, cs=cs, mass=mass, name=name, winkel=winkel):
            anzahl["schraffur"] += 1
            k = int(t[0])
            w = zahlen(t[1:])
            tol = 1e-7 * mass
            ist = {}
            for j in range(k):
                p, q = (w[4 * j], w[4 * j + 1]), (w[4 * j + 2], w[4 * j + 3])
                c = (-(p[0] + q[0]) * sn + (p[1] + q[1]) * cs) / 2
                n = round((c - null) / abstand)
                quer = abs(-(q[0] - p[0]) * sn + (q[1] - p[1]) * cs)
                if abs(c - null - n * abstand) > tol or quer > tol:
                    return "%s at %r: piece %r-%r off the grid" % (name, winkel, p, q)
                ist.setdefault(n, []).append((p, q))
            for n in sorted(set(ist) | set(soll)):
                a, b = laengs(ist.get(n, []), sn, cs), soll.get(n, [])
                if len(a) != len(b) or any(not (nah(p, s[0], tol) and nah(q, s[1], tol)) for (p, q), s in zip(a, b)):
                    return "%s at %r, line %d: pieces %r, shapely %r" % (name, winkel, n, a, b)
            return None

        v.frage("H %.17g %.17g %.17g" % (winkel, abstand, versatz), ph)

    c_form = [(0, 0), (60, 0), (60, 20), (20, 20), (20, 40), (60, 40), (60, 60), (0, 60)]
    kammform = [(0, 0), (50, 0), (50, 10), (10, 10), (10, 20), (50, 20), (50, 30), (10, 30), (10, 40), (50, 40),
                (50, 50), (10, 50), (10, 60), (50, 60), (50, 70), (0, 70)]
    stern = [(30 + (30 if k % 2 == 0 else 11) * math.cos(math.pi * k / 7),
              30 + (30 if k % 2 == 0 else 11) * math.sin(math.pi * k / 7)) for k in range(14)]
    for winkel in (0, 45, 90, 270, -90):
        for name, form in (("C", c_form), ("comb", kammform), ("star", stern)):
            for versatz in (2.5, 1.3):
                schraffur_fragen(form, winkel, 5, versatz, "%s, offset %r" % (name, versatz))
    kammzufall = random.Random(seed + 7919)    # the other shapes' sequence stays as it was
    for fall in range(300):
        form = kamm(kammzufall)
        xs = [p[0] for p in form]
        abstand = (max(xs) - min(xs)) / kammzufall.uniform(8, 30)
        versatz = kammzufall.uniform(-abstand, abstand)
        for winkel in (0, 45, 90, 270, -90):
            schraffur_fragen(form, winkel, abstand, versatz, "comb %d" % fall)

    for fall in range(60):
        for art in ("konvex", "konkav", "stern"):
            polygon_fragen(vieleck(zufall, art, False), False, "%s %d" % (art, fall))
            polygon_fragen(vieleck(zufall, art, True), True, "%s pixels %d" % (art, fall))
        polygon_fragen(treppe(zufall), True, "staircase %d" % fall)

    fehler = v.laufen(programm)
    print("compared: %s" % ", ".join("%s %d" % kv for kv in anzahl.items()))
    for f in fehler[:20]:
        print(f)
    if fehler:
        print("%d differences" % len(fehler))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
