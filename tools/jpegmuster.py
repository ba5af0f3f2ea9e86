#!/usr/bin/python3
"""Writes the JPEG fixtures of tests/data/bilder and their references: a
37 x 23 pattern (gradients, a diagonal edge, a bright square) encoded by
cjpeg in the forms the reader takes, each decoded by djpeg with the integer
transform into the .ppm/.pgm the test compares every pixel with.
A narrow crop with halved chroma as well.
Adobe CMYK comes from Pillow (python3-pil), which cjpeg does not write.
Variants cut from these: a frame without its Huffman tables (as Motion-JPEG
frames are stored: the standard tables apply), four components without
Adobe's marker; and one recoded by jpegtran with arithmetic coding, which
the reader does not take (no reference).
Needs libjpeg-turbo-progs; the tests need only the files written.
Run: python3 tools/jpegmuster.py tests/data/bilder
"""
import subprocess
import sys
import tempfile
from pathlib import Path

B, H = 37, 23


def farbe(x, y):
    r = x * 255 // (B - 1)
    g = y * 255 // (H - 1)
    b = 230 if x + 2 * y > 40 else 40 + 3 * x
    if 10 <= x < 18 and 5 <= y < 12:
        r, g, b = 250, 250, 20
    return r, g, b


# name: cjpeg options
FORMEN = {
    "grau_37x23": ["-grayscale"],
    "farbe444_37x23": ["-sample", "1x1"],
    "farbe422_37x23": ["-sample", "2x1"],
    "farbe440_37x23": ["-sample", "1x2"],
    "farbe420_37x23": ["-sample", "2x2"],
    "neustart420_37x23": ["-sample", "2x2", "-restart", "2B"],
    "progressiv420_37x23": ["-sample", "2x2", "-progressive"],
    "progressivgrau_37x23": ["-grayscale", "-progressive", "-restart", "3B"],
}


def cmyk(ziel):
    from PIL import Image

    im = Image.new("CMYK", (B, H))
    for y in range(H):
        for x in range(B):
            r, g, b = farbe(x, y)
            im.putpixel((x, y), (255 - r, 255 - g, 255 - b, (x + y) * 4))
    jpg = ziel / "cmyk_37x23.jpg"
    im.save(jpg, quality=85)
    subprocess.run(["djpeg", "-dct", "int", "-pnm", "-outfile", str(ziel / "cmyk_37x23.ppm"), str(jpg)], check=True)


def ohnesegmente(daten, marker):
    # The stream without its segments of that marker (those before the scan).
    aus = bytearray(daten[:2])
    i = 2
    while daten[i + 1] != 0xDA:
        n = 2 + (daten[i + 2] << 8 | daten[i + 3])
        if daten[i + 1] != marker:
            aus += daten[i:i + n]
        i += n
    return bytes(aus + daten[i:])


def djpeg(jpg, ziel):
    subprocess.run(["djpeg", "-dct", "int", "-pnm", "-outfile", str(ziel), str(jpg)], check=True)


def varianten(ziel, quelle):
    # cjpeg without -optimize codes with the standard tables.
    jpg = subprocess.run(["cjpeg", "-quality", "85", "-sample", "2x2", str(quelle)], check=True,
                         capture_output=True).stdout
    ohne = ohnesegmente(jpg, 0xC4)
    assert b"\xff\xc4" not in ohne[:ohne.index(b"\xff\xda")]
    (ziel / "ohnedht420_37x23.jpg").write_bytes(ohne)
    djpeg(ziel / "ohnedht420_37x23.jpg", ziel / "ohnedht420_37x23.ppm")
    cmykohne = ohnesegmente((ziel / "cmyk_37x23.jpg").read_bytes(), 0xEE)
    (ziel / "cmykohneadobe_37x23.jpg").write_bytes(cmykohne)
    djpeg(ziel / "cmykohneadobe_37x23.jpg", ziel / "cmykohneadobe_37x23.ppm")
    subprocess.run(["jpegtran", "-arithmetic", "-outfile", str(ziel / "arithmetisch_37x23.jpg"),
                    str(ziel / "farbe420_37x23.jpg")], check=True)
    with tempfile.TemporaryDirectory() as t:
        djpeg(ziel / "arithmetisch_37x23.jpg", Path(t) / "pruefen.ppm")   # valid: djpeg reads it


def schmal(ziel):
    # The pattern's top left 11 x 9 with halved chroma: the chroma rows are
    # narrower than one vector of the reader's upsampling.
    b, h = 11, 9
    pixel = bytearray()
    for y in range(h):
        for x in range(b):
            pixel += bytes(farbe(x, y))
    with tempfile.TemporaryDirectory() as t:
        quelle = Path(t) / "schmal.ppm"
        quelle.write_bytes(b"P6\n%d %d\n255\n" % (b, h) + pixel)
        for name, probe in (("schmal420_11x9", "2x2"), ("schmal422_11x9", "2x1")):
            jpg = ziel / (name + ".jpg")
            subprocess.run(["cjpeg", "-quality", "85", "-optimize", "-sample", probe, "-outfile", str(jpg),
                            str(quelle)], check=True)
            djpeg(jpg, ziel / (name + ".ppm"))


def main(ziel):
    ziel = Path(ziel)
    pixel = bytearray()
    for y in range(H):
        for x in range(B):
            pixel += bytes(farbe(x, y))
    with tempfile.TemporaryDirectory() as t:
        quelle = Path(t) / "muster.ppm"
        quelle.write_bytes(b"P6\n%d %d\n255\n" % (B, H) + pixel)
        for name, optionen in FORMEN.items():
            jpg = ziel / (name + ".jpg")
            subprocess.run(["cjpeg", "-quality", "85", "-optimize", *optionen, "-outfile", str(jpg), str(quelle)],
                           check=True)
            endung = ".pgm" if "grau" in name else ".ppm"
            subprocess.run(["djpeg", "-dct", "int", "-pnm", "-outfile", str(ziel / (name + endung)), str(jpg)],
                           check=True)
        cmyk(ziel)
        varianten(ziel, quelle)
        schmal(ziel)


if __name__ == "__main__":
    main(sys.argv[1])
