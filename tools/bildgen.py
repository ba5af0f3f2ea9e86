#!/usr/bin/python3
"""Writes the picture fixtures of tests/data/bilder with Pillow (python3-pil)
and, where Pillow writes no such file, by hand from the formats' documents.

Each raster fixture shows the same 5 x 3 pattern (see farbe); the lossy and
bilevel ones their own. Run: python3 tools/bildgen.py tests/data/bilder
"""
import struct
import sys
import zlib
from pathlib import Path

from PIL import Image

B, H = 5, 3


def farbe(x, y):
    return (x * 50 + 5, y * 100 + 10, 250 - x * 40)


def muster():
    im = Image.new("RGB", (B, H))
    for y in range(H):
        for x in range(B):
            im.putpixel((x, y), farbe(x, y))
    return im


def grau(x, y):
    return x * 60 + y * 5


def graumuster():
    im = Image.new("L", (B, H))
    for y in range(H):
        for x in range(B):
            im.putpixel((x, y), grau(x, y))
    return im


def zweifarbig(b=16, h=16):
    # Left half red, right half blue: blocks a JPEG keeps close.
    im = Image.new("RGB", (b, h))
    for y in range(h):
        for x in range(b):
            im.putpixel((x, y), (255, 0, 0) if x < b // 2 else (0, 0, 255))
    return im


def schachbrett(b=16, h=8):
    im = Image.new("1", (b, h))
    for y in range(h):
        for x in range(b):
            im.putpixel((x, y), 255 if (x + y) % 2 else 0)
    return im


def psd(im):
    # Photoshop, RGB, 8 bits, raw planes.
    kopf = b"8BPS" + struct.pack(">H6xHIIHH", 1, 3, im.height, im.width, 8, 3)
    daten = b"".join(bytes(im.getpixel((x, y))[k] for y in range(im.height) for x in range(im.width))
                     for k in range(3))
    return kopf + struct.pack(">I", 0) + struct.pack(">I", 0) + struct.pack(">I", 0) + struct.pack(">H", 0) + daten


def sgirle(im):
    # SGI, RLE, 3 channels, rows from the bottom; each row a literal run.
    b, h = im.size
    kopf = struct.pack(">HBBHHHH", 474, 1, 1, 3, b, h, 3) + struct.pack(">II", 0, 255) + b"\0" * 4
    kopf += b"fixture".ljust(80, b"\0") + struct.pack(">I", 0)
    kopf = kopf.ljust(512, b"\0")
    zeilen, starts, laengen = b"", [], []
    basis = 512 + 8 * h * 3
    for k in range(3):
        for y in range(h):
            werte = bytes(im.getpixel((x, h - 1 - y))[k] for x in range(b))
            z = bytes([0x80 | b]) + werte + b"\0"
            starts.append(basis + len(zeilen))
            laengen.append(len(z))
            zeilen += z
    return kopf + b"".join(struct.pack(">I", s) for s in starts) + \
        b"".join(struct.pack(">I", n) for n in laengen) + zeilen


def bmpvonoben(im):
    # Windows bitmap, 24 bits, rows from the top (a negative height).
    b, h = im.size
    zeile = (b * 3 + 3) // 4 * 4
    daten = b"".join(bytes(c for x in range(b) for c in reversed(im.getpixel((x, y)))).ljust(zeile, b"\0")
                     for y in range(h))
    info = struct.pack("<IiiHHIIiiII", 40, b, -h, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(daten), 0, 0, 14 + len(info)) + info + daten


def pngchunk(typ, daten, laenge=None):
    crc = zlib.crc32(typ + daten)
    return struct.pack(">I", len(daten) if laenge is None else laenge) + typ + daten + struct.pack(">I", crc)


def pngkopf():
    return b"\x89PNG\r\n\x1a\n" + pngchunk(b"IHDR", struct.pack(">IIBBBBB", B, H, 8, 2, 0, 0, 0))


def main(ziel):
    z = Path(ziel)
    z.mkdir(parents=True, exist_ok=True)
    m = muster()
    m.save(z / "muster.bmp")
    m.save(z / "muster.png")
    m.save(z / "muster.tga")
    m.save(z / "muster.pcx")
    m.save(z / "muster.sgi")
    m.save(z / "muster.ppm")
    m.convert("P", palette=Image.ADAPTIVE, colors=256).save(z / "muster8.pcx")
    m.save(z / "muster.tif")
    m.quantize(256).save(z / "muster.gif")
    graumuster().save(z / "muster.pgm")
    zweifarbig().save(z / "zweifarbig.jpg", quality=95)
    zweifarbig().save(z / "zweifarbig_progressiv.jpg", quality=95, progressive=True)
    zweifarbig().save(z / "zweifarbig_jpeg.tif", compression="jpeg")
    schachbrett().save(z / "schachbrett.pbm")
    schachbrett().save(z / "schachbrett_g4.tif", compression="group4")
    (z / "muster.psd").write_bytes(psd(m))
    (z / "muster_rle.rgb").write_bytes(sgirle(m))
    # Plain forms and 16-bit samples by hand.
    text = "P3\n# fixture\n%d %d\n255\n" % (B, H) + "\n".join(
        " ".join("%d %d %d" % farbe(x, y) for x in range(B)) for y in range(H)) + "\n"
    (z / "muster_text.ppm").write_text(text)
    text = "P2 %d %d 255\n" % (B, H) + " ".join(str(grau(x, y)) for y in range(H) for x in range(B)) + "\n"
    (z / "muster_text.pgm").write_text(text)
    text = "P1\n16 8\n" + "\n".join("".join("0" if (x + y) % 2 else "1" for x in range(16)) for y in range(8)) + "\n"
    (z / "schachbrett_text.pbm").write_text(text)
    daten = b"".join(struct.pack(">HHH", *(c * 257 for c in farbe(x, y))) for y in range(H) for x in range(B))
    (z / "muster16.ppm").write_bytes(b"P6\n%d %d\n65535\n" % (B, H) + daten)
    (z / "muster_oben.bmp").write_bytes(bmpvonoben(m))
    # Broken PNGs: a last IDAT that claims 2^30 bytes of the 8 there, and
    # an empty IDAT cut inside its CRC.
    (z / "idat_zu_lang.png").write_bytes(pngkopf() + pngchunk(b"IDAT", bytes(4)) +
                                         pngchunk(b"IDAT", bytes(8), 1 << 30)[:8 + 8])
    (z / "leeres_idat_ohne_crc.png").write_bytes(pngkopf() + pngchunk(b"IDAT", b"")[:9])
    # Right content, wrong extension.
    (z / "png_als.jpg").write_bytes((z / "muster.png").read_bytes())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tests/data/bilder")
