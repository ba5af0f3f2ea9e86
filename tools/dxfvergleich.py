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

Chooser: the well sample's isolines written through the output chooser
must be read by ezdxf with a clean audit, in world coordinates: every
isoline vertex away from the well lies where the analytic head of the
sample is one of the levels; in the mesh written the same way every node
is a line end within 1e-6 m and every corner of an element's fill a node.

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
            rand = box(xu, yu, xo, yo)
            roh = Polygon(punkte)
            if not roh.is_valid:
                continue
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
            # Coordinates carry 8 decimals, also where the edge cut the outline.
            toleranz = soll.length * 1e-8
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


def brunnenhoehe(x, y):
    """The sample's pumping well (1000 x 500 m, well in the middle): the
    head falls by 5 m per decade of ln r relative to r = 1000 m."""
    r = max(math.hypot(x - 500, y - 250), 1.0)
    return 250 - 5 * math.log(1000 / r) / math.log(1000)


def auswahl(pruef):
    with tempfile.TemporaryDirectory() as ordner:
        r = subprocess.run([pruef, "auswahl", ordner], capture_output=True, text=True, timeout=300)
        if r.returncode != 0:
            fehler(f"chooser: dxfpruef {r.returncode}: {r.stderr[:200]}")
            return
        datei = os.path.join(ordner, "brunnen.dxf")
        doc = ezdxf.readfile(datei)
        pruef_ = doc.audit()
        if pruef_.errors or pruef_.fixes:
            fehler(f"chooser: audit {len(pruef_.errors)} errors, {len(pruef_.fixes)} fixes")
        ogr_merkmale(datei)
        netz = ezdxf.readfile(os.path.join(ordner, "netz.dxf"))
    # The mesh's edges join nodes every 25 m; isoline pieces end on edges
    # between them. Far from the well the linear elements follow the
    # logarithm within a few millimetres of head.
    def knoten(x, y):
        return abs(x / 25 - round(x / 25)) < 0.01 and abs(y / 25 - round(y / 25)) < 0.01
    stufen, abweichung, stuecke = set(), 0.0, 0
    for e in doc.modelspace():
        if e.dxftype() != "POLYLINE":
            continue
        p = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
        if not all(-1 < x < 1001 and -1 < y < 501 for x, y in p) or all(knoten(x, y) for x, y in p):
            continue
        stuecke += 1
        for x, y in p:
            if math.hypot(x - 500, y - 250) < 75:
                continue
            h = brunnenhoehe(x, y)
            stufe = round(h * 2) / 2
            stufen.add(stufe)
            abweichung = max(abweichung, abs(h - stufe))
    if abweichung > 0.01 or not {248.5, 249.0, 249.5} <= stufen:
        fehler(f"chooser: isolines off their levels by {abweichung:.4f} m, levels {sorted(stufen)}")
    print(f"chooser: {stuecke} isoline pieces, levels {sorted(stufen)} within {abweichung:.4f} m")
    knotenenden(netz)


def knotenenden(doc):
    """Every node of the sample's mesh (every 25 m over 1000 x 500 m) must
    be the end of a line within 1e-6 m: the mesh's edges are written with
    their ends in world coordinates, not rounded to the writer's device
    units (half a unit is some centimetres in the world)."""
    enden = {}
    for e in doc.modelspace():
        if e.dxftype() == "LINE":
            punkte = [e.dxf.start, e.dxf.end]
        elif e.dxftype() == "POLYLINE":
            punkte = [v.dxf.location for v in e.vertices]
        else:
            continue
        for p in punkte:
            enden.setdefault((round(p.x), round(p.y)), []).append((p.x, p.y))
    weitester, anzahl = 0.0, 0
    for i in range(41):
        for j in range(21):
            x, y = 25.0 * i, 25.0 * j
            d = min((math.hypot(px - x, py - y) for px, py in enden.get((round(x), round(y)), [])),
                    default=math.inf)
            weitester = max(weitester, d)
            anzahl += 1
    if weitester > 1e-6:
        fehler(f"chooser: a mesh node is {weitester:.6f} m from the nearest line end")
    print(f"chooser: {anzahl} mesh nodes, each a line end within {weitester:.1e} m")
    # The elements are filled in their soil's colour: every corner of a
    # SOLID on the plan is a node, as exactly as the line ends.
    ecken, fern = 0, 0.0
    for e in doc.modelspace():
        if e.dxftype() != "SOLID":
            continue
        p = [e.dxf.get(k) for k in ("vtx0", "vtx1", "vtx2", "vtx3")]
        if not all(-1 < q.x < 1001 and -1 < q.y < 501 for q in p):
            continue                           # the legends' boxes
        for q in p:
            ecken += 1
            fern = max(fern, math.hypot(q.x - 25 * round(q.x / 25), q.y - 25 * round(q.y / 25)))
    if ecken < 4 * 1600 or fern > 1e-6:
        fehler(f"chooser: {ecken} fill corners, the farthest {fern:.6f} m from a node")
    print(f"chooser: {ecken} fill corners, each on a node within {fern:.1e} m")


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    pruef, fixtures = sys.argv[1], sys.argv[2]
    palette = Palette(pruef)
    schreiber(pruef, palette)
    auswahl(pruef)
    leser(pruef, fixtures, palette)
    if FEHLER:
        print(f"{len(FEHLER)} differences")
        return 1
    print("DXF writer and reader agree with ezdxf, ogrinfo and shapely")
    return 0


# ---------------------------------------------------------------- reader

STIFT = 0.2                                    # the reader's pen width in mm


def rund(x):
    """Nearest, halves to even, as the reader's chord counts."""
    return int(round(x))


class Modell:
    """The records the reader must hand on for what ezdxf reads."""

    def __init__(self, doc, palette):
        self.doc = doc
        self.palette = palette
        self.ltypen = {}
        for lt in doc.linetypes:
            beschreibung = lt.dxf.get("description", "")
            art = 0
            if ".." in beschreibung:
                art = 3
            elif "_ _" in beschreibung or "- -" in beschreibung:
                art = 1
            elif "__ ." in beschreibung or "-- ." in beschreibung:
                art = 2
            laenge = 5.0
            for tag in lt.pattern_tags.tags:
                if tag.code == 40:
                    laenge = float(tag.value)
                    break
            self.ltypen.setdefault(lt.dxf.name, (art, min(max(laenge, 5.0), 10.0)))
        self.ebenen = {}
        for l in doc.layers:
            farbe = l.dxf.get("color", 1)
            sichtbar = farbe >= 0 and not (l.dxf.get("flags", 0) & 1)
            art, laenge = self.ltypen.get(l.dxf.get("linetype", ""), (0, 5.0))
            if l.dxf.name in self.ebenen:
                alt = self.ebenen[l.dxf.name]
                self.ebenen[l.dxf.name] = alt[:3] + (alt[3] and sichtbar,)
            else:
                self.ebenen[l.dxf.name] = (palette.farbe(farbe), art, laenge, sichtbar)

    def stil(self, e, papier=False, mitfarbe=True):
        ebene = e.dxf.get("layer", "0")
        farbe, art, laenge, sichtbar = self.ebenen.get(ebene, ((0, 0, 0), 0, 5.0, True))
        flags = 0
        if ebene != "0":
            flags |= 1
        if not sichtbar or papier or e.dxf.get("paperspace", 0) == 1:
            flags |= 2
        extrusion = e.dxf.get("extrusion", None) if e.dxf.is_supported("extrusion") else None
        if extrusion is not None and (extrusion[0] != 0 or extrusion[1] != 0):
            flags |= 2
        if e.dxf.hasattr("linetype") and e.dxf.linetype.upper() != "BYLAYER":
            art, laenge = self.ltypen.get(e.dxf.linetype, (0, 5.0))
        if mitfarbe and e.dxf.hasattr("color") and e.dxf.color != 256:
            farbe = self.palette.farbe(e.dxf.color)
            if e.dxf.color != 0:
                flags |= 1
        return {"farbe": farbe, "art": art, "laenge": laenge, "flags": flags}

    @staticmethod
    def linie(s, x1, y1, x2, y2, tuep=0, penw=STIFT, flags=None):
        return ["L", tuep, x1, y1, x2, y2, *s["farbe"], s["art"], s["laenge"], penw,
                s["flags"] if flags is None else flags]

    @staticmethod
    def polygon(punkte, fuellen, farbe, umriss, flags):
        return ["P", len(punkte), 5 if fuellen else 6, 6 if fuellen else 5, 5 if fuellen else 6,
                *(farbe if fuellen else (0, 0, 0)), *((0, 0, 0) if fuellen else umriss), flags, punkte]

    def bogen(self, s, xm, ym, r, anf, ende, penw=STIFT, flags=None):
        d = ende - anf
        spanne = math.fmod(d, 360.0)
        if spanne < 0:
            spanne += 360
        if spanne == 0 and d != 0:
            spanne = 360
        anf = math.fmod(anf, 360.0)
        n = max(3, rund(spanne * 60 / 360))
        a0, da = math.radians(anf), math.radians(spanne)
        punkte = [(xm + r * math.cos(a0 + da * i / n), ym + r * math.sin(a0 + da * i / n)) for i in range(n + 1)]
        return [self.linie(s, *punkte[i], *punkte[i + 1], penw=penw, flags=flags) for i in range(n)]

    def segmente(self, s, scheitel, zu, skala=1.0):
        """scheitel: (x, y, w1, w2, bulge, flags, eigene farbe or None). Inside
        inserts ezdxf's widths are scaled by skala; the reader decides on the
        block's own widths and keeps narrow ones as pen widths."""
        aus = []
        n = len(scheitel)
        if n < 2:
            return aus
        for i in range(n if zu else n - 1):
            x1, y1, w1, w2, b, f, eigen = scheitel[i]
            x2, y2 = scheitel[(i + 1) % n][:2]
            schluss = i + 1 == n
            flags = s["flags"] | f
            u1, u2 = w1 / skala, w2 / skala
            if u1 == 0 and u2 == 0:
                if abs(b) <= 1e-6:
                    aus.append(self.linie(s, x1, y1, x2, y2, flags=flags))
                elif (x1, y1) != (x2, y2):
                    c, a, e, r = bulge_to_arc((x1, y1), (x2, y2), b)
                    aus += self.bogen(s, c.x, c.y, r, math.degrees(a), math.degrees(e), flags=flags)
                continue
            if not schluss and u1 < 0.51 and abs(u2 - u1) <= 1e-12 * max(1.0, u1) and b == 0:
                aus.append(self.linie(s, x1, y1, x2, y2, penw=u1, flags=flags))
                continue
            if abs(b) <= 1e-6:
                laenge = math.hypot(x2 - x1, y2 - y1)
                if laenge == 0:
                    continue
                nx, ny = -(y2 - y1) / laenge, (x2 - x1) / laenge
                p = [(x1 + nx * w1 / 2, y1 + ny * w1 / 2), (x1 - nx * w1 / 2, y1 - ny * w1 / 2),
                     (x2 - nx * w2 / 2, y2 - ny * w2 / 2), (x2 + nx * w2 / 2, y2 + ny * w2 / 2)]
                aus.append(self.polygon(p, True, s["farbe"], None, flags))
                continue
            c, a, e, r = bulge_to_arc((x1, y1), (x2, y2), b)
            anf, ende = math.degrees(a), math.degrees(e)
            d = ende - anf
            spanne = math.fmod(d, 360.0)
            if spanne < 0:
                spanne += 360
            if spanne == 0 and d != 0:
                spanne = 360
            anf = math.fmod(anf, 360.0)
            teile = max(3, rund(spanne * 60 / 360))
            breite = (lambda t: w1 + (w2 - w1) * t) if b > 0 else (lambda t: w2 + (w1 - w2) * t)
            p = []
            for k in list(range(teile + 1)):
                t = k / teile
                w = math.radians(anf + spanne * t)
                p.append((c.x + (r + breite(t) / 2) * math.cos(w), c.y + (r + breite(t) / 2) * math.sin(w)))
            for k in range(teile, -1, -1):
                t = k / teile
                w = math.radians(anf + spanne * t)
                p.append((c.x + (r - breite(t) / 2) * math.cos(w), c.y + (r - breite(t) / 2) * math.sin(w)))
            farbe = eigen if eigen is not None else s["farbe"]
            aus.append(self.polygon(p, True, farbe, None, flags))
        return aus

    def text(self, e, attribut=False):
        s = self.stil(e, mitfarbe=not attribut)
        inhalt = unicode_escapes(e.dxf.get("text", ""))
        if "%%" in inhalt:
            for alt, neu in (("%%u", ""), ("%%U", ""), ("%%o", ""), ("%%O", ""), ("%%d", "°"), ("%%D", "°"),
                             ("%%p", "±"), ("%%P", "±"), ("%%c", "Ø"), ("%%C", "Ø"), ("%%%", "%")):
                inhalt = inhalt.replace(alt, neu)
        if not inhalt:
            return []
        x, y = e.dxf.insert.x, e.dxf.insert.y
        beide = e.dxf.hasattr("align_point")
        ax, ay = (e.dxf.align_point.x, e.dxf.align_point.y) if beide else (0.0, 0.0)
        winkel = e.dxf.get("rotation", 0.0)
        h = e.dxf.get("halign", 0)
        bits, px, py = 0, x, y
        if h in (1, 2):
            bits = h
            if beide:
                px, py = ax, ay
        elif h in (3, 5):
            bits = 1
            if beide:
                px, py = (x + ax) / 2, (y + ay) / 2
                if h == 3:
                    winkel = math.degrees(math.atan2(ay - y, ax - x))
        elif h == 4:
            bits, px, py = 1, ax, ay
        farbe = s["farbe"]
        if farbe == (255, 255, 255):
            farbe = (0, 0, 0)
        return [["T", px, py, winkel, e.dxf.get("height", 2.5), 0, *farbe, bits, s["flags"], inhalt]]

    def eintrag(self, e, papier=False, skala=1.0):
        """Records of one entity; skala: the scale of the inserts around it."""
        t = e.dxftype()
        if t in ("LINE", "POINT", "CIRCLE", "ARC", "ELLIPSE", "SPLINE", "POLYLINE", "LWPOLYLINE"):
            s = self.stil(e, papier)
        if t == "LINE":
            return [self.linie(s, e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)]
        if t == "POINT":
            p = e.dxf.location
            return [self.linie(s, p.x, p.y, p.x, p.y)]
        if t == "CIRCLE":
            c = e.dxf.center
            return [self.linie(s, c.x, c.y, c.x + e.dxf.radius, c.y, tuep=3)]
        if t == "ARC":
            c = e.dxf.center
            return self.bogen(s, c.x, c.y, e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle)
        if t == "ELLIPSE":
            anf, ende = e.dxf.get("start_param", 0.0), e.dxf.get("end_param", 2 * math.pi)
            spanne = math.fmod(ende - anf, 2 * math.pi)
            if not spanne > 0:
                spanne += 2 * math.pi
            p0 = math.fmod(anf, 2 * math.pi)
            el = ConstructionEllipse(center=e.dxf.center, major_axis=e.dxf.major_axis, ratio=e.dxf.ratio)
            punkte = [(v.x, v.y) for v in el.vertices([p0 + spanne * i / 49 for i in range(50)])]
            return [self.polygon(punkte, False, None, s["farbe"], s["flags"])]
        if t == "SPLINE":
            punkte = [(v[0], v[1]) for v in e.control_points]
            return [self.polygon(punkte, False, None, s["farbe"], s["flags"])] if len(punkte) > 2 else []
        if t in ("SOLID", "TRACE"):
            s = self.stil(e, papier)
            v = [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.get("vtx3", e.dxf.vtx2)]
            punkte = [(v[0].x, v[0].y), (v[1].x, v[1].y), (v[3].x, v[3].y)]
            if (v[3].x, v[3].y) != (v[2].x, v[2].y):
                punkte.append((v[2].x, v[2].y))
            return [self.polygon(punkte, True, s["farbe"], None, s["flags"])]
        if t == "TEXT":
            r = self.text(e)
            if papier and r:
                r[0][9] |= 2
            return r
        if t == "POLYLINE":
            scheitel = []
            for v in e.vertices:
                f = v.dxf.get("flags", 0)
                if f & 128 and not f & 64:
                    continue
                vs = self.stil(v)
                eigen = self.palette.farbe(v.dxf.color) if v.dxf.hasattr("color") and v.dxf.color != 256 else None
                scheitel.append((v.dxf.location.x, v.dxf.location.y,
                                 v.dxf.get("start_width", e.dxf.get("default_start_width", 0.0)),
                                 v.dxf.get("end_width", e.dxf.get("default_end_width", 0.0)),
                                 v.dxf.get("bulge", 0.0), vs["flags"] & 2, eigen))
            return self.segmente(s, scheitel, e.is_closed, skala)
        if t == "LWPOLYLINE":
            k = e.dxf.get("const_width", 0.0)
            scheitel = [(x, y, a or k, b or k, bu, 0, None) for x, y, a, b, bu in e.get_points("xyseb")]
            return self.segmente(s, scheitel, e.closed, skala)
        if t in ("INSERT", "DIMENSION"):
            return self.einfuegung(e, papier, skala)
        return []

    def einfuegung(self, e, papier, skala):
        s = self.stil(e, papier)
        innen = skala * (abs(e.dxf.get("xscale", 1.0)) if e.dxftype() == "INSERT" else 1.0)
        aus = []
        zellen = list(e.multi_insert()) if e.dxftype() == "INSERT" and e.mcount > 1 else [e]
        for zelle in zellen:
            for v in zelle.virtual_entities():
                if v.dxftype() in ("INSERT", "DIMENSION"):
                    teil = self.einfuegung(v, False, innen)
                elif v.dxftype() == "ATTDEF":
                    teil = []
                else:
                    teil = self.eintrag(v, skala=innen)
                for r in teil:
                    eigen = r[-2] if r[0] == "P" else (r[12] if r[0] == "L" else r[9])
                    if eigen & 2:
                        continue                   # hidden objects are not kept in blocks
                    if s["flags"] & 1 and not eigen & 1:
                        if r[0] == "L":
                            r[6:11] = [*s["farbe"], s["art"], s["laenge"]]
                        elif r[0] == "T":
                            r[6:9] = (0, 0, 0) if s["farbe"] == (255, 255, 255) else s["farbe"]
                        elif r[2] == 5:
                            r[5:8] = s["farbe"]
                        else:
                            r[8:11] = s["farbe"]
                    if r[0] == "L":
                        r[12] = s["flags"]
                    elif r[0] == "T":
                        r[10] = s["flags"]
                    else:
                        r[11] = s["flags"]
                    aus.append(r)
        if e.dxftype() == "INSERT" and e.attribs_follow:
            for a in e.attribs:
                if a.dxf.get("flags", 0) == 0:
                    aus += self.text(a, attribut=True)
        return aus

    def alle(self):
        aus = []
        for e in self.doc.modelspace():
            aus += self.eintrag(e)
        for e in self.doc.layouts.active_layout():
            aus += self.eintrag(e, papier=True)
        return aus


def werk_lesen(pruef, datei):
    r = subprocess.run([pruef, "lesen", datei], capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        fehler(f"{datei}: dxfpruef {r.returncode}: {r.stderr[:200]}")
        return [], None
    aus, ende = [], None
    for z in r.stdout.splitlines():
        t = z.split()
        if t[0] == "L":
            aus.append(["L", int(t[1]), *map(float, t[2:6]), *map(int, t[6:9]), int(t[9]), float(t[10]),
                        float(t[11]), int(t[12])])
        elif t[0] == "T":
            text = "" if t[11] == "-" else bytes.fromhex(t[11]).decode("utf-8")
            aus.append(["T", *map(float, t[1:5]), int(t[5]), *map(int, t[6:9]), int(t[9]), int(t[10]), text])
        elif t[0] == "P":
            n = int(t[1])
            zahlen = list(map(float, t[12:]))
            aus.append(["P", n, *map(int, t[2:12]), [(zahlen[2 * i], zahlen[2 * i + 1]) for i in range(n)]])
        elif t[0] == "E":
            ende = (int(t[1]), int(t[2]))
    return aus, ende


def gleich(a, b):
    if a[0] != b[0] or len(a) != len(b):
        return False
    for i, (x, y) in enumerate(zip(a, b)):
        if a[0] == "L" and a[1] == 3 and i in (4, 5):
            continue                               # a circle's point: compared as its radius
        if isinstance(x, list):
            if len(x) != len(y) or not all(nah(p[0], q[0], 1e-9) and nah(p[1], q[1], 1e-9) for p, q in zip(x, y)):
                return False
        elif isinstance(x, float) or isinstance(y, float):
            # Angles, heights, dash lengths and pen widths are Single fields.
            einfach = (a[0] == "T" and i in (3, 4)) or (a[0] == "L" and i in (10, 11))
            if not nah(float(x), float(y), 1e-6 if einfach else 1e-9):
                return False
        elif x != y:
            return False
    if a[0] == "L" and a[1] == 3:
        return nah(math.hypot(a[4] - a[2], a[5] - a[3]), math.hypot(b[4] - b[2], b[5] - b[3]), 1e-9)
    return True


def leser(pruef, fixtures, palette):
    vollstaendig = {"ohne_lf.dxf": 1, "abgeschnitten.dxf": 0, "binaer.dxf": 0, "leer.dxf": 0}
    for name in sorted(os.listdir(fixtures)):
        if not name.endswith(".dxf"):
            continue
        datei = os.path.join(fixtures, name)
        werk, ende = werk_lesen(pruef, datei)
        if ende is None:
            fehler(f"{name}: no end line")
            continue
        if ende[0] != vollstaendig.get(name, 1):
            fehler(f"{name}: complete {ende[0]}")
        if name in vollstaendig and name != "ohne_lf.dxf":
            print(f"{name}: {len(werk)} records, complete {ende[0]}")
            continue
        doc = ezdxf.readfile(datei)
        soll = Modell(doc, palette).alle()
        offen = list(werk)
        fehlt = []
        for s in soll:
            for i, w in enumerate(offen):
                if gleich(s, w):
                    del offen[i]
                    break
            else:
                fehlt.append(s)
        for s in fehlt[:5]:
            fehler(f"{name}: expected, not read: {s}")
        for w in offen[:5]:
            fehler(f"{name}: read, not expected: {w}")
        if fehlt or offen:
            fehler(f"{name}: {len(fehlt)} records missing, {len(offen)} too many of {len(soll)}")
        print(f"{name}: {len(werk)} records, {len(soll)} expected")


if __name__ == "__main__":
    sys.exit(main())
