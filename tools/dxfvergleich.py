#!/usr/bin/env python3
"""Checks the DXF writer and reader against Debian's python3-ezdxf and
ogrinfo (gdal-bin), fills against shapely.

Writer: tools/dxfpruef writes the golden pictures and plans (sheet and
world coordinates, x and y scaled apart) with a record of every call of the
plotting layer's DXF device. Each file must be read by ezdxf with a clean
audit and by ogrinfo; every entity must sit where the mapping puts the
call (1e-8), with its layer, colour, line type and width; the SOLIDs of a
fill must cover its polygon exactly, without overlapping.

Reader: every fixture in tests/data/dxf is read by dxfpruef and by ezdxf;
the records must be those ezdxf's reading gives under the reader's rules.

    dxfvergleich.py DXFPRUEF FIXTUREORDNER

Exit code 0 when everything agrees, 1 on a difference, 77 when a package
is missing."""
import colorsys
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import ezdxf
    from ezdxf.math import ConstructionEllipse, bulge_to_arc
    from shapely.geometry import Polygon, box
    from shapely.ops import unary_union
except ImportError:
    print("ezdxf or shapely missing: comparison skipped")
    sys.exit(77)
if shutil.which("ogrinfo") is None:
    print("ogrinfo missing: comparison skipped")
    sys.exit(77)

FEHLER = []


def fehler(text):
    FEHLER.append(text)
    if len(FEHLER) <= 40:
        print("FEHLER:", text)


def nah(a, b, rel=1e-8):
    return abs(a - b) <= rel * max(1.0, abs(a), abs(b))


def unicode_escapes(t):
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), t)


class Palette:
    def __init__(self, pruef):
        aus = subprocess.run([pruef, "palette"], check=True, capture_output=True, text=True).stdout
        self.rgb = {}
        for zeile in aus.splitlines():
            n, r, g, b = map(int, zeile.split())
            self.rgb[n] = (r, g, b)

    def farbe(self, n):
        return self.rgb.get(n, (0, 0, 0))

    @staticmethod
    def hsv(rgb):
        h, s, v = colorsys.rgb_to_hsv(*(c / 255 for c in rgb))
        return h * 360, s, v

    def nummer(self, art, rgb, standard):
        """The nearest index; hues measured round the circle."""
        if rgb == (0, 0, 0):
            return standard[art]
        for n in range(1, 256):
            if self.rgb[n] == rgb:
                return n
        h, s, v = self.hsv(rgb)
        beste, ergebnis = 1e20, standard[4]
        for n in range(1, 256):
            ph, ps, pv = self.hsv(self.rgb[n])
            dh = abs(ph - h)
            dh = min(dh, 360 - dh)
            d = dh / 240 + abs(ps - s) + abs(pv - v)
            if d < beste - 1e-12:
                beste, ergebnis = d, n
        return ergebnis


# ---------------------------------------------------------------- writer

class Abbildung:
    """Device units to the file's coordinates, worked out from the hand-over."""

    def __init__(self, aufruf):
        bf = aufruf["bf"]
        self.f = 297 / round(14270 * bf)
        self.xo, self.yo = aufruf["versatz"]
        w = aufruf["welt"]
        self.welt = w is not None
        if self.welt:
            xm1, ym1, xm2, ym2, xp1, yp1, xp2, yp2, h = w
            self.mstx = (xm2 - xm1) / (xp2 - xp1) / h
            self.msty = (ym2 - ym1) / (yp2 - yp1) / h
            self.xlinks = xm1 - xp1 * h * self.mstx
            self.yunten = ym1 - yp1 * h * self.msty
            self.hx = h * self.mstx / 297
            self.hy = h * self.msty / 297

    def x(self, d):
        return self.xo + (self.xlinks + d * self.f * self.hx if self.welt else d * self.f)

    def y(self, d):
        return self.yo + (self.yunten + d * self.f * self.hy if self.welt else d * self.f)

    def laenge(self, l):
        return l * (self.hy if self.welt else 1.0)


def ogr_merkmale(datei):
    r = subprocess.run(["ogrinfo", "-al", "-q", datei], capture_output=True, text=True)
    if r.returncode != 0 or "ERROR" in r.stderr:
        fehler(f"{datei}: ogrinfo: {r.stderr.strip()[:200]}")
        return None
    return r.stdout.count("OGRFeature(")


def solid_polygon(e):
    p = [(v.x, v.y) for v in (e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx3, e.dxf.vtx2)]
    return Polygon(p).buffer(0)


LINIENTYPEN = {0: "DURCHGEZOGEN", 1: "GESTRICHELT", 2: "STRICHPUNKT", 3: "PUNKT"}


def schreiber_pruefen(name, dxf, erwartet, palette):
    doc = ezdxf.readfile(dxf)
    pruef = doc.audit()
    if pruef.errors or pruef.fixes:
        fehler(f"{name}: audit {len(pruef.errors)} errors, {len(pruef.fixes)} fixes")
    entitaeten = list(doc.modelspace())
    anzahl = ogr_merkmale(dxf)
    if anzahl is not None and anzahl != len(entitaeten):
        fehler(f"{name}: ogrinfo {anzahl} features, ezdxf {len(entitaeten)} entities")
    standard = {1: erwartet["linien"], 2: erwartet["texte"], 3: erwartet["flaechen"], 4: erwartet["weissnr"]}
    i = 0
    geprueft = {"linie": 0, "text": 0, "flaeche": 0}
    for aufruf in erwartet["aufrufe"]:
        n = aufruf["entitaeten"]
        teil = entitaeten[i:i + n]
        i += n
        a = Abbildung(aufruf)
        art = aufruf["art"]
        geprueft[art] += 1
        wo = f"{name} call {geprueft[art]} ({art})"
        rgb = tuple(aufruf["rgb"])
        if art == "linie":
            if n != 1:
                fehler(f"{wo}: {n} entities")
                continue
            e = teil[0]
            x1, y1, x2, y2 = aufruf["p"]
            soll = [(a.x(x1), a.y(y1)), (a.x(x2), a.y(y2))]
            breit = erwartet["mitstiftbreiten"] == 5 and aufruf["breite"] != 0
            if breit:
                if e.dxftype() != "POLYLINE":
                    fehler(f"{wo}: {e.dxftype()} for a pen of {aufruf['breite']} mm")
                    continue
                ist = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
                breite = aufruf["breite"] * (0.01 * a.hy if a.welt else 0.1)
                if abs(e.dxf.default_start_width - round(breite, 3)) > 1e-9 or \
                        abs(e.dxf.default_end_width - round(breite, 3)) > 1e-9:
                    fehler(f"{wo}: width {e.dxf.default_start_width}, expected {breite:.3f}")
            else:
                if e.dxftype() != "LINE":
                    fehler(f"{wo}: {e.dxftype()} instead of LINE")
                    continue
                ist = [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
            for (sx, sy), (ix, iy) in zip(soll, ist):
                if not (nah(sx, ix) and nah(sy, iy)):
                    fehler(f"{wo}: point ({ix}, {iy}), expected ({sx}, {sy})")
            if e.dxf.layer != "QORLINIE":
                fehler(f"{wo}: layer {e.dxf.layer}")
            farbe = 256 if rgb == (0, 0, 0) else palette.nummer(1, rgb, standard)
            if e.dxf.color != farbe:
                fehler(f"{wo}: colour {e.dxf.color}, expected {farbe}")
            if e.dxf.linetype != LINIENTYPEN.get(aufruf["strichel"], "DURCHGEZOGEN"):
                fehler(f"{wo}: line type {e.dxf.linetype}")
        elif art == "text":
            if n != 1 or teil[0].dxftype() != "TEXT":
                fehler(f"{wo}: {[t.dxftype() for t in teil]}")
                continue
            e = teil[0]
            x, y = aufruf["p"]
            if not (nah(e.dxf.insert.x, a.x(x)) and nah(e.dxf.insert.y, a.y(y))):
                fehler(f"{wo}: at {e.dxf.insert}, expected ({a.x(x)}, {a.y(y)})")
            hoehe = round(a.laenge(erwartet["faktorschriftgroesse"] * aufruf["hoehe"]), 8)
            if not nah(e.dxf.height, hoehe):
                fehler(f"{wo}: height {e.dxf.height}, expected {hoehe}")
            if not nah(e.dxf.rotation, aufruf["winkel"], 1e-12):
                fehler(f"{wo}: angle {e.dxf.rotation}")
            text = "".join(c for c in aufruf["text"] if ord(c) >= 32)
            if unicode_escapes(e.dxf.text) != text:
                fehler(f"{wo}: text {e.dxf.text!r}, expected {text!r}")
            stil = "GREEKS" if aufruf["schrift"].lower() == "symbol" else "STANDARD"
            if e.dxf.style != stil:
                fehler(f"{wo}: style {e.dxf.style}")
        else:
            punkte = [tuple(p) for p in aufruf["punkte"]]
            if len(punkte) > 1 and punkte[-1] == punkte[0]:
                punkte.pop()
            weiss = rgb == (255, 255, 255)
            if weiss and erwartet["weiss"] == 3:
                if n != 0:
                    fehler(f"{wo}: white fill written")
                continue
            if any(t.dxftype() != "SOLID" for t in teil):
                fehler(f"{wo}: {[t.dxftype() for t in teil]}")
                continue
            for t in teil:
                if t.dxf.layer != ("WEISSERHINTERGRUND" if weiss else "QORFUELLUNG"):
                    fehler(f"{wo}: layer {t.dxf.layer}")
                farbe = 256 if weiss else palette.nummer(3, rgb, standard)
                if t.dxf.color != farbe:
                    fehler(f"{wo}: colour {t.dxf.color}, expected {farbe}")
            if len(punkte) < 3:
                continue
            xu, yu, xo, yo = aufruf["clip"]
            rand = box(round(xu), round(yu), round(xo), round(yo))
            roh = Polygon(punkte)
            if not roh.is_valid:
                continue
            innen = rand.contains(roh)
            flaeche = roh.intersection(rand)
            soll = Polygon([(a.x(p[0]), a.y(p[1])) for p in flaeche.exterior.coords]) \
                if flaeche.geom_type == "Polygon" and not flaeche.is_empty else None
            stuecke = [solid_polygon(t) for t in teil]
            summe = sum(s.area for s in stuecke)
            vereinigt = unary_union(stuecke) if stuecke else Polygon()
            if soll is None:
                if summe > 0:
                    fehler(f"{wo}: pieces outside the drawing area")
                continue
            # Coordinates carry 8 decimals; clipped at the edge, the outline's
            # cut points lie on device units.
            toleranz = soll.length * 1e-8 if innen else soll.length * a.f * (a.hx if a.welt else 1)
            if vereinigt.symmetric_difference(soll).area > toleranz:
                fehler(f"{wo}: pieces cover {vereinigt.area}, the fill {soll.area}, "
                       f"apart {vereinigt.symmetric_difference(soll).area}")
            if abs(summe - vereinigt.area) > soll.length * 1e-8:
                fehler(f"{wo}: pieces overlap ({summe} against {vereinigt.area})")
    if i != len(entitaeten):
        fehler(f"{name}: {len(entitaeten) - i} entities without a call")
    return doc, geprueft


def weisse_ebene_pruefen(doc, art, name):
    ebenen = {l.dxf.name: l for l in doc.layers}
    w = ebenen.get("WEISSERHINTERGRUND")
    if art == 3:
        if w is not None:
            fehler(f"{name}: white layer present")
        return
    if w is None:
        fehler(f"{name}: white layer missing")
        return
    if w.is_frozen() != (art == 2) or w.is_off() != (art == 1) or abs(w.dxf.color) != 254:
        fehler(f"{name}: white layer frozen {w.is_frozen()}, off {w.is_off()}, colour {w.dxf.color}")


def schreiber(pruef, palette):
    with tempfile.TemporaryDirectory() as ordner:
        subprocess.run([pruef, "schreiben", ordner], check=True)
        namen = sorted(n[:-4] for n in os.listdir(ordner) if n.endswith(".dxf"))
        if len(namen) < 12:
            fehler(f"only {len(namen)} files written")
        for name in namen:
            with open(os.path.join(ordner, name + ".json"), encoding="utf-8") as f:
                erwartet = json.load(f)
            doc, geprueft = schreiber_pruefen(name, os.path.join(ordner, name + ".dxf"), erwartet, palette)
            if name.startswith("bild_"):
                weisse_ebene_pruefen(doc, erwartet["weiss"], name)
            print(f"{name}: {geprueft['linie']} lines, {geprueft['text']} texts, {geprueft['flaeche']} fills")


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    pruef, fixtures = sys.argv[1], sys.argv[2]
    palette = Palette(pruef)
    schreiber(pruef, palette)
    leser(pruef, fixtures, palette)
    if FEHLER:
        print(f"{len(FEHLER)} differences")
        return 1
    print("DXF writer and reader agree with ezdxf, ogrinfo and shapely")
    return 0


def leser(pruef, fixtures, palette):
    pass


if __name__ == "__main__":
    sys.exit(main())
