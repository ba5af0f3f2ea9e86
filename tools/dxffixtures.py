#!/usr/bin/env python3
"""Writes the DXF reader's fixtures into tests/data/dxf (committed; run again
only to change them). Made with Debian's python3-ezdxf and ogr2ogr
(gdal-bin), and by hand:

    ezdxf_r12.dxf      Release 12: every entity the reader takes, layers off and
                       frozen, line types, blocks nested and defined after their
                       use, attributes, a grid insert, a dimension, paper space
    ezdxf_r2000.dxf    AutoCAD 2000: light polylines, ellipses rotated and
                       partial, splines, texts escaped as \\U+XXXX
    ezdxf_r2018.dxf    AutoCAD 2018: UTF-8 texts
    ogr.dxf            ogr2ogr -f DXF of points, lines and polygons
    ohne_lf.dxf        the Release 12 file without its last line feed
    abgeschnitten.dxf  the Release 12 file cut in the middle of an entity
    binaer.dxf         a binary DXF
    leer.dxf           no byte at all

    dxffixtures.py [ZIELORDNER]"""
import json
import math
import os
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf.enums import TextEntityAlignment


def ebenen(doc):
    doc.layers.add("ROT", color=1, linetype="DASHED")
    doc.layers.add("GRUEN", color=3)
    aus = doc.layers.add("AUS", color=5)
    aus.off()
    eis = doc.layers.add("EIS", color=6)
    eis.freeze()


def texte(msp, mit_umlauten):
    msp.add_text("links", dxfattribs={"insert": (10, 200), "height": 2.5})
    t = msp.add_text("mitte", dxfattribs={"height": 3, "rotation": 30, "layer": "GRUEN"})
    t.set_placement((20, 210), align=TextEntityAlignment.CENTER)
    t = msp.add_text("rechts", dxfattribs={"height": 2})
    t.set_placement((30, 220), align=TextEntityAlignment.RIGHT)
    t = msp.add_text("ausgerichtet", dxfattribs={"height": 2})
    t.set_placement((40, 230), (80, 250), align=TextEntityAlignment.ALIGNED)
    t = msp.add_text("Mitte", dxfattribs={"height": 2, "color": 4})
    t.set_placement((50, 240), align=TextEntityAlignment.MIDDLE)
    msp.add_text("%%c50 %%d 10%%%", dxfattribs={"insert": (60, 250), "height": 2})
    if mit_umlauten:
        msp.add_text("Maße äöü ÄÖÜ", dxfattribs={"insert": (70, 260), "height": 2})
    msp.add_text("weiß", dxfattribs={"insert": (80, 270), "height": 2, "color": 7})


def bloecke(doc):
    a = doc.blocks.new("A", base_point=(1, 1))
    a.add_line((1, 1), (5, 1))
    a.add_line((1, 1), (1, 4), dxfattribs={"layer": "GRUEN"})
    a.add_circle((3, 3), 1, dxfattribs={"color": 2})
    a.add_arc((3, 3), 2, 0, 90)
    a.add_text("A-Text", dxfattribs={"insert": (2, 2), "height": 0.5})
    a.add_attdef("NR", (1, 0), dxfattribs={"height": 0.5, "layer": "ROT"})
    # B uses C before C is defined.
    b = doc.blocks.new("B")
    b.add_blockref("C", (10, 0), dxfattribs={"rotation": 90})
    b.add_line((0, 0), (0, 2))
    c = doc.blocks.new("C")
    c.add_line((0, 0), (3, 0))
    c.add_blockref("A", (5, 5))
    # Lines and a text only: scaled apart in x and y.
    s = doc.blocks.new("S", base_point=(2, 0))
    s.add_line((0, 0), (4, 0))
    s.add_line((4, 0), (4, 3), dxfattribs={"color": 1})
    s.add_text("S", dxfattribs={"insert": (1, 1), "height": 1, "rotation": 90})


def eintraege(doc, msp):
    msp.add_line((0, 0), (100, 0))
    msp.add_line((0, 5), (100, 5), dxfattribs={"layer": "ROT"})
    msp.add_line((0, 10), (100, 10), dxfattribs={"color": 5})
    msp.add_line((0, 15), (100, 15), dxfattribs={"layer": "AUS"})
    msp.add_line((0, 20), (100, 20), dxfattribs={"layer": "EIS"})
    msp.add_line((0, 25), (100, 25), dxfattribs={"linetype": "DASHDOT"})
    msp.add_point((50, 50))
    msp.add_circle((60, 60), 5, dxfattribs={"layer": "GRUEN"})
    msp.add_arc((70, 70), 5, 10, 80)
    msp.add_arc((80, 70), 5, 350, 10)
    msp.add_arc((90, 70), 5, 0, 360)
    msp.add_solid([(0, 100), (10, 100), (0, 110), (10, 110)], dxfattribs={"color": 1})
    msp.add_solid([(20, 100), (30, 100), (20, 110)])
    msp.add_trace([(40, 100), (50, 100), (40, 102), (50, 102)])
    p = msp.add_polyline2d([(0, 130), (10, 130), (10, 140)], dxfattribs={"layer": "GRUEN"})
    p.close(True)
    p = msp.add_polyline2d([(20, 130, 0, 0, 1), (30, 130, 0, 0, -0.5), (40, 140, 0, 0, 0)], format="xyseb")
    p = msp.add_polyline2d([(50, 130), (60, 130), (60, 140)], dxfattribs={"default_start_width": 0.3,
                                                                          "default_end_width": 0.3})
    p = msp.add_polyline2d([(70, 130, 1, 2, 0), (80, 130, 2, 1, 0.4), (90, 140, 0, 0, 0)], format="xyseb")
    msp.add_blockref("A", (200, 0), dxfattribs={"rotation": 30, "xscale": 2, "yscale": 2})
    ins = msp.add_blockref("A", (250, 0), dxfattribs={"layer": "ROT", "color": 3})
    ins.add_attrib("NR", "17", (251, 0), dxfattribs={"height": 1})
    ins.add_attrib("VERSTECKT", "x", (252, 0), dxfattribs={"height": 1, "flags": 1})
    m = msp.add_blockref("A", (300, 0))
    m.dxf.column_count = 3
    m.dxf.row_count = 2
    m.dxf.column_spacing = 10
    m.dxf.row_spacing = 20
    msp.add_blockref("B", (400, 0), dxfattribs={"rotation": 45})
    msp.add_blockref("S", (450, 0), dxfattribs={"xscale": 3, "yscale": 1.5, "rotation": 20})
    d = msp.add_linear_dim(base=(0, 300), p1=(0, 290), p2=(50, 290))
    d.render()
    doc.layouts.active_layout().add_line((0, 0), (10, 10))


def r12(ziel):
    doc = ezdxf.new("R12", setup=True)
    ebenen(doc)
    bloecke(doc)
    msp = doc.modelspace()
    eintraege(doc, msp)
    texte(msp, True)
    doc.saveas(ziel)
    return doc


def r2000(ziel, version):
    doc = ezdxf.new(version, setup=True)
    ebenen(doc)
    bloecke(doc)
    msp = doc.modelspace()
    eintraege(doc, msp)
    texte(msp, True)
    msp.add_lwpolyline([(0, 400), (10, 400), (10, 410)], dxfattribs={"const_width": 0.3, "closed": True})
    msp.add_lwpolyline([(20, 400), (30, 400)], dxfattribs={"const_width": 1.0})
    msp.add_lwpolyline([(40, 400, 0, 0, 1), (42, 400, 0, 0, 0), (44, 402, 0, 0, -0.3), (46, 400, 0, 0, 0)],
                       format="xyseb", dxfattribs={"color": 6})
    msp.add_lwpolyline([(50, 400, 0.5, 1.5, 0.5), (60, 400, 1, 1, 0), (60, 410, 0, 0, 0)], format="xyseb")
    msp.add_ellipse((100, 400), major_axis=(10, 10), ratio=0.4)
    msp.add_ellipse((130, 400), major_axis=(8, 0), ratio=0.5, start_param=math.pi / 2, end_param=math.pi)
    msp.add_ellipse((160, 400), major_axis=(0, 6), ratio=0.3, start_param=5, end_param=1)
    msp.add_open_spline([(0, 450), (10, 460), (20, 440), (30, 455)])
    msp.add_text("Глубина Ж", dxfattribs={"insert": (0, 500), "height": 2})
    msp.add_mtext("nicht gelesen", dxfattribs={"insert": (0, 520)})
    doc.saveas(ziel)
    return doc


def ogr(ziel):
    daten = {"type": "FeatureCollection", "features": [
        {"type": "Feature", "properties": {"Layer": "Pegel"},
         "geometry": {"type": "Point", "coordinates": [3500010.5, 5800020.25]}},
        {"type": "Feature", "properties": {"Layer": "Graben"},
         "geometry": {"type": "LineString", "coordinates": [[3500000, 5800000], [3500100, 5800050],
                                                            [3500200, 5800020]]}},
        {"type": "Feature", "properties": {"Layer": "Flaeche"},
         "geometry": {"type": "Polygon", "coordinates": [[[3500000, 5800100], [3500100, 5800100],
                                                          [3500100, 5800200], [3500000, 5800100]]]}},
    ]}
    with tempfile.TemporaryDirectory() as t:
        quelle = os.path.join(t, "lage.geojson")
        with open(quelle, "w", encoding="utf-8") as f:
            json.dump(daten, f)
        subprocess.run(["ogr2ogr", "-f", "DXF", ziel, quelle], check=True)


def main():
    ordner = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "dxf")
    os.makedirs(ordner, exist_ok=True)
    pfad = lambda n: os.path.join(ordner, n)
    r12(pfad("ezdxf_r12.dxf"))
    r2000(pfad("ezdxf_r2000.dxf"), "R2000")
    r2000(pfad("ezdxf_r2018.dxf"), "R2018")
    ogr(pfad("ogr.dxf"))
    with open(pfad("ezdxf_r12.dxf"), "rb") as f:
        ganz = f.read()
    with open(pfad("ohne_lf.dxf"), "wb") as f:
        f.write(ganz.rstrip(b"\r\n"))
    schnitt = ganz.find(b"ARC", ganz.find(b"ENTITIES"))
    with open(pfad("abgeschnitten.dxf"), "wb") as f:
        f.write(ganz[:schnitt + 12])
    doc = ezdxf.readfile(pfad("ezdxf_r12.dxf"))
    doc.saveas(pfad("binaer.dxf"), fmt="bin")
    open(pfad("leer.dxf"), "wb").close()


if __name__ == "__main__":
    main()
