#!/usr/bin/python3
"""Writes the picture fixtures of tests/data/bilder with Pillow (python3-pil)
and, where Pillow writes no such file, by hand from the formats' documents.

Each raster fixture shows the same 5 x 3 pattern (see farbe); the lossy and
bilevel ones their own. The BMP and PSD variants (run-length BMPs, 32-bit
BMP, grey, CMYK, indexed and bitmap PSDs) come with a reference, a .ppm
decoded by a reader apart from ours: Pillow, and ImageMagick (convert) for
the run-length BMPs, whose escapes Pillow does not all read, and for the
bitmap PSD, whose bits Pillow reads inverted; the tool checks that the two
readers agree where both read right.
Run: python3 tools/bildgen.py tests/data/bilder
"""
import struct
import subprocess
import sys
import tempfile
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


# ---------------------------------------------------------------- run-length BMPs

RB, RH = 37, 23   # odd width: rows of RLE4 end inside a byte


def rleindex(x, y, farben):
    # Rows of long runs, runs of two, no runs at all, alternating pairs.
    art = y % 5
    if art == 0:
        return (x // 6 + y) % farben
    if art == 1:
        return (x * 7 + y) % farben if x < 30 + y % 4 else 5
    if art == 2:
        return 3 if x < 20 + y % 2 else (x * 5 + y) % farben
    if art == 3:
        return (x // 2 + y) % farben
    return (1 if x % 2 else 2) if x < 15 else (x // 9) % farben


def rlepalette(farben):
    return [((i * 67 + 40) % 256, (i * 151 + 90) % 256, (255 - i * 13) % 256) for i in range(farben)]


def rle8zeile(z, absolut=True):
    # Runs of two or more as pairs, other stretches of three or more in the
    # absolute mode (padded to a word), single pixels as runs of one.
    aus = bytearray()
    i = 0
    while i < len(z):
        lauf = 1
        while i + lauf < len(z) and z[i + lauf] == z[i] and lauf < 255:
            lauf += 1
        if lauf >= 2 or not absolut:
            aus += bytes([lauf, z[i]])
            i += lauf
            continue
        j = i
        while j < len(z) and j - i < 255 and not (j + 1 < len(z) and z[j] == z[j + 1]):
            j += 1
        if j - i < 3:
            for v in z[i:j]:
                aus += bytes([1, v])
        else:
            aus += bytes([0, j - i]) + bytes(z[i:j]) + (b"\0" if (j - i) % 2 else b"")
        i = j
    return aus


def rle4zeile(z):
    # Runs of one value or of two alternating values as pairs; other
    # stretches of three or more nibbles in the absolute mode.
    aus = bytearray()
    i = 0
    while i < len(z):
        lauf = 1
        while i + lauf < len(z) and z[i + lauf] == z[i + lauf % 2] and lauf < 255:
            lauf += 1
        if lauf >= 3 or i + lauf == len(z):
            zweite = z[i + 1] if lauf > 1 else 0
            aus += bytes([lauf, z[i] << 4 | zweite])
            i += lauf
            continue
        j = i + 1
        while j < len(z) and j - i < 255:
            k = 1
            while j + k < len(z) and z[j + k] == z[j + k % 2] and k < 3:
                k += 1
            if k >= 3:
                break
            j += 1
        n = j - i
        if n < 3:
            aus += bytes([n, z[i] << 4 | (z[i + 1] if n > 1 else 0)])
        else:
            gepackt = bytes((z[k] << 4) | (z[k + 1] if k + 1 < j else 0) for k in range(i, j, 2))
            aus += bytes([0, n]) + gepackt + (b"\0" if len(gepackt) % 2 else b"")
        i = j
    return aus


def bmpdatei(b, h, bits, kompression, palette, daten):
    tabelle = b"".join(bytes([bl, g, r, 0]) for r, g, bl in palette)
    info = struct.pack("<IiiHHIIiiII", 40, b, h, 1, bits, kompression, len(daten), 2835, 2835, len(palette), 0)
    anfang = 14 + len(info) + len(tabelle)
    return b"BM" + struct.pack("<IHHI", anfang + len(daten), 0, 0, anfang) + info + tabelle + daten


def rlebmp(bits):
    farben = 256 if bits == 8 else 16
    daten = bytearray()
    for y in reversed(range(RH)):            # rows from the bottom
        z = [rleindex(x, y, 16 if bits == 4 else 40) for x in range(RB)]
        daten += rle8zeile(z) if bits == 8 else rle4zeile(z)
        daten += b"\0\0"                     # end of line
    daten[-2:] = b"\0\1"                     # the last one ends the picture
    return bmpdatei(RB, RH, bits, 1 if bits == 8 else 2, rlepalette(farben), bytes(daten))


def rlebmpsprung():
    # RLE8 with the escapes that leave pixels out (they take colour 0): a
    # jump right and up, lines ended early.
    daten = bytearray()
    zeilen = [[rleindex(x, y, 40) for x in range(RB)] for y in reversed(range(RH))]
    y = 0
    while y < RH:
        z = zeilen[y]
        if y == 4:
            daten += rle8zeile(z[:10]) + b"\0\2" + bytes([7, 3])   # 7 right, 3 rows on
            daten += rle8zeile(z[17:]) + b"\0\0"
            y += 4
            continue
        if y % 6 == 1:
            daten += rle8zeile(z[:RB - 9]) + b"\0\0"                 # 9 pixels left out
        else:
            daten += rle8zeile(z) + b"\0\0"
        y += 1
    daten[-2:] = b"\0\1"
    palette = rlepalette(256)
    palette[0] = (200, 30, 60)
    return bmpdatei(RB, RH, 8, 1, palette, bytes(daten))


def imreferenz(datei, ziel):
    # ImageMagick's reading as a binary PPM.
    subprocess.run(["convert", str(datei), "-depth", "8", "ppm:" + str(ziel)], check=True)


def pilreferenz(datei, ziel):
    with Image.open(datei) as im:
        im.convert("RGB").save(ziel)


def gleich(a, b):
    with Image.open(a) as x, Image.open(b) as y:
        return x.convert("RGB").tobytes() == y.convert("RGB").tobytes()


def bmpvarianten(z):
    (z / "muster_rle8.bmp").write_bytes(rlebmp(8))
    (z / "muster_rle4.bmp").write_bytes(rlebmp(4))
    (z / "muster_rle8_sprung.bmp").write_bytes(rlebmpsprung())
    with tempfile.TemporaryDirectory() as t:
        quelle = Path(t) / "quelle.ppm"
        Image.frombytes("RGB", (RB, RH), bytes(c for y in range(RH) for x in range(RB)
                                                for c in rlepalette(40)[rleindex(x, y, 40)])).save(quelle)
        # The common 8-bit BMP3 as ImageMagick writes a palette picture: RLE8.
        subprocess.run(["convert", str(quelle), "-type", "Palette", "BMP3:" + str(z / "bmp3_rle8.bmp")], check=True)
    assert (z / "bmp3_rle8.bmp").read_bytes()[28:31] == bytes([8, 0, 1])
    for name in ("muster_rle8", "muster_rle4", "muster_rle8_sprung", "bmp3_rle8"):
        imreferenz(z / (name + ".bmp"), z / (name + ".ppm"))
    for name in ("muster_rle8", "bmp3_rle8"):
        # No escapes Pillow misreads in these: both readers agree.
        assert gleich(z / (name + ".bmp"), z / (name + ".ppm")), name
    for name, farben in (("muster_rle8", 40), ("muster_rle4", 16)):
        # And the encoder here wrote the pattern.
        with Image.open(z / (name + ".ppm")) as im:
            assert all(im.getpixel((x, y)) == rlepalette(farben)[rleindex(x, y, farben)]
                       for y in range(RH) for x in range(RB)), name
    # 32 bits a pixel, no masks: the fourth byte is not used (Pillow writes
    # the alpha of RGBA there).
    im = Image.new("RGBA", (B, H))
    for y in range(H):
        for x in range(B):
            im.putpixel((x, y), farbe(x, y) + ((x * 60 + y * 17) % 256,))
    im.save(z / "muster32.bmp")
    assert (z / "muster32.bmp").read_bytes()[28] == 32
    pilreferenz(z / "muster32.bmp", z / "muster32.ppm")


# ---------------------------------------------------------------- PSD colour modes

def psddatei(modus, tiefe, ebenen, b, h, rle=False, farbdaten=b""):
    # Planes of bytes (rows of (b + 7) // 8 bytes at depth 1, of 2 b at 16).
    kopf = b"8BPS" + struct.pack(">H6xHIIHH", 1, len(ebenen), h, b, tiefe, modus)
    kopf += struct.pack(">I", len(farbdaten)) + farbdaten + struct.pack(">II", 0, 0)
    zeile = (b + 7) // 8 if tiefe == 1 else b * tiefe // 8
    zeilen = [e[y * zeile:(y + 1) * zeile] for e in ebenen for y in range(h)]
    if not rle:
        return kopf + struct.pack(">H", 0) + b"".join(zeilen)
    gepackt = [packbits(z) for z in zeilen]
    return kopf + struct.pack(">H", 1) + b"".join(struct.pack(">H", len(g)) for g in gepackt) + b"".join(gepackt)


def packbits(z):
    aus = bytearray()
    i = 0
    while i < len(z):
        lauf = 1
        while i + lauf < len(z) and z[i + lauf] == z[i] and lauf < 128:
            lauf += 1
        if lauf >= 2:
            aus += bytes([257 - lauf, z[i]])
            i += lauf
            continue
        j = i
        while j < len(z) and j - i < 128 and not (j + 1 < len(z) and z[j] == z[j + 1]):
            j += 1
        aus += bytes([j - i - 1]) + z[i:j]
        i = j
    return bytes(aus)


def psdvarianten(z):
    grauebene = bytes(grau(x, y) for y in range(H) for x in range(B))
    alpha = bytes((x * 80 + y * 30) % 256 for y in range(H) for x in range(B))
    # CMYK of the pattern with some black; stored inverted (0 is full ink).
    cmyk = [[], [], [], []]
    for y in range(H):
        for x in range(B):
            r, g, bl = farbe(x, y)
            k = (x * 37 + y * 50) % 120
            for i, v in enumerate((255 - r, 255 - g, 255 - bl, k)):
                cmyk[i].append(255 - v)
    cmyk = [bytes(e) for e in cmyk]
    farben = [(i * 40 % 256, (255 - i * 20) % 256, i * 90 % 256) for i in range(256)]
    palette = bytes(f[0] for f in farben) + bytes(f[1] for f in farben) + bytes(f[2] for f in farben)
    index = bytes((x * 3 + y * 11) % 256 for y in range(H) for x in range(B))
    bild = bytes(sum(((x + y) % 2) << (7 - x % 8) for x in range(k, min(k + 8, 16))) for y in range(8)
                 for k in range(0, 16, 8))
    faelle = {
        # A channel more than the mode has is not shown (raw only: Pillow
        # reads the row lengths of PackBits data only for the mode's channels).
        "muster_grau.psd": psddatei(1, 8, [grauebene, alpha], B, H),
        "muster_grau_rle.psd": psddatei(1, 8, [grauebene], B, H, rle=True),
        "muster_cmyk.psd": psddatei(4, 8, cmyk + [alpha], B, H),
        "muster_cmyk_rle.psd": psddatei(4, 8, cmyk, B, H, rle=True),
        "muster_index.psd": psddatei(2, 8, [index], B, H, farbdaten=palette),
        "schachbrett_bitmap.psd": psddatei(0, 1, [bild], 16, 8, rle=True),
    }
    for name, daten in faelle.items():
        (z / name).write_bytes(daten)
        ref = z / name.replace(".psd", ".ppm")
        if "bitmap" in name:
            # A set bit is black (ink); Pillow reads it as white.
            imreferenz(z / name, ref)
        else:
            pilreferenz(z / name, ref)
        if "index" not in name:
            # ImageMagick reads no indexed PSD; the others it reads alike.
            with tempfile.TemporaryDirectory() as t:
                imreferenz(z / name, Path(t) / "im.ppm")
                assert gleich(Path(t) / "im.ppm", ref), name
    # 16 bits: the high bytes are those of the 8-bit file.
    sechzehn = bytes(v for g in grauebene for v in (g, 0xA5))
    (z / "muster_grau16.psd").write_bytes(psddatei(1, 16, [sechzehn], B, H))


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
    bmpvarianten(z)
    psdvarianten(z)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tests/data/bilder")
