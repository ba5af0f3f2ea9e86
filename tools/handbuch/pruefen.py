#!/usr/bin/python3
"""Checks the built manuals against their sources with Debian's poppler-utils.

For each language: the PDF exists where Help looks for it, pdfinfo reads its
page count (at least one page per chapter beyond the title and contents
pages), pdftotext finds every chapter and section heading of the source with
its number, and pdfimages finds as many pictures as the source places.

Usage: pruefen.py <folder Manuals> <folder of the sources>
"""

import os
import re
import subprocess
import sys

SPRACHEN = {"d": "qor-kruv_man-d.pdf", "e": "qor-kruv_man-e.pdf"}


def ueberschriften(quelle):
    """The numbered headings of levels 1 and 2 as the PDF shows them."""
    nummer = [0, 0, 0]
    liste = []
    bilder = 0
    with open(quelle, encoding="utf-8") as f:
        for zeile in f:
            if zeile.startswith("!["):
                bilder += 1
            m = re.match(r"^(#{1,3}) (.+)$", zeile.rstrip())
            if not m:
                continue
            ebene = len(m.group(1)) - 1
            nummer[ebene] += 1
            for k in range(ebene + 1, 3):
                nummer[k] = 0
            if ebene <= 1:
                text = re.sub(r"[*`]", "", m.group(2))
                liste.append((ebene, ".".join(str(n) for n in nummer[: ebene + 1]) + " " + text))
    return liste, bilder


def normal(text):
    return re.sub(r"\s+", " ", text).strip()


def ausgabe(befehl):
    return subprocess.run(befehl, check=True, capture_output=True, text=True).stdout


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    handbuecher, quellen = sys.argv[1], sys.argv[2]
    fehler = []
    for sprache, name in SPRACHEN.items():
        pdf = os.path.join(handbuecher, name)
        if not os.path.isfile(pdf):
            fehler.append(f"{pdf} is missing")
            continue
        erwartet, bilder = ueberschriften(os.path.join(quellen, f"handbuch-{sprache}.md"))
        info = ausgabe(["pdfinfo", pdf])
        m = re.search(r"^Pages:\s+(\d+)", info, re.M)
        seiten = int(m.group(1)) if m else 0
        kapitel = sum(1 for e, _ in erwartet if e == 0)
        if seiten < kapitel + 2:
            fehler.append(f"{name}: {seiten} pages for {kapitel} chapters")
        text = normal(ausgabe(["pdftotext", "-enc", "UTF-8", pdf, "-"]))
        for _, u in erwartet:
            # Twice: once in the contents, once above its text.
            if text.count(normal(u)) < 2:
                fehler.append(f"{name}: heading '{u}' not found in the contents and the text")
        zeilen = ausgabe(["pdfimages", "-list", pdf]).splitlines()[2:]
        if len(zeilen) != bilder:
            fehler.append(f"{name}: {len(zeilen)} pictures, the source places {bilder}")
        print(f"{name}: {seiten} pages, {len(erwartet)} headings, {len(zeilen)} pictures")
    for f in fehler:
        print("error:", f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
