#!/usr/bin/python3
"""Builds the user manual PDF from its text source (Debian's python3-reportlab).

The source is a small subset of Markdown, one file per language:

    % title line            (first lines: title page; one line each)
    # Chapter               (new page, numbered, in the contents and the outline)
    ## Section / ### Sub-section
    paragraphs, separated by blank lines
    - bullet item           (continuation lines indented)
    1. numbered item
    | table | row |         (first row the header, then a |---| line)
    ![caption](picture.png) (a picture across the text width, with its caption)
    **bold**, *italic*, `keys and program texts`

Usage: handbuch.py source.md output.pdf [picture folder]
The PDF is the same for the same source (no date or random identifier inside).
"""

import os
import re
import sys

from reportlab import rl_config

rl_config.invariant = 1  # reproducible output

from reportlab.lib import colors  # noqa: E402
from reportlab.lib.enums import TA_CENTER  # noqa: E402
from reportlab.lib.pagesizes import A4  # noqa: E402
from reportlab.lib.styles import ParagraphStyle, getSampleStyleSheet  # noqa: E402
from reportlab.lib.units import mm  # noqa: E402
from reportlab.platypus import (  # noqa: E402
    BaseDocTemplate,
    Frame,
    Image,
    KeepTogether,
    ListFlowable,
    ListItem,
    PageBreak,
    PageTemplate,
    Paragraph,
    Spacer,
    Table,
    TableStyle,
)
from reportlab.platypus.tableofcontents import TableOfContents  # noqa: E402


class Fehler(Exception):
    pass


def stile():
    s = getSampleStyleSheet()
    basis = ParagraphStyle("basis", parent=s["BodyText"], fontName="Helvetica", fontSize=10, leading=13.5,
                           spaceAfter=5)
    return {
        "basis": basis,
        "titel": ParagraphStyle("titel", parent=basis, fontName="Helvetica-Bold", fontSize=26, leading=32,
                                alignment=TA_CENTER, spaceAfter=14),
        "untertitel": ParagraphStyle("untertitel", parent=basis, fontSize=14, leading=19, alignment=TA_CENTER,
                                     spaceAfter=8),
        "h1": ParagraphStyle("h1", parent=basis, fontName="Helvetica-Bold", fontSize=18, leading=23, spaceBefore=0,
                             spaceAfter=10, keepWithNext=1),
        "h2": ParagraphStyle("h2", parent=basis, fontName="Helvetica-Bold", fontSize=13, leading=17, spaceBefore=10,
                             spaceAfter=5, keepWithNext=1),
        "h3": ParagraphStyle("h3", parent=basis, fontName="Helvetica-BoldOblique", fontSize=11, leading=14,
                             spaceBefore=7, spaceAfter=3, keepWithNext=1),
        "zelle": ParagraphStyle("zelle", parent=basis, fontSize=9, leading=11.5, spaceAfter=0),
        "kopfzelle": ParagraphStyle("kopfzelle", parent=basis, fontName="Helvetica-Bold", fontSize=9, leading=11.5,
                                    spaceAfter=0),
        "unterschrift": ParagraphStyle("unterschrift", parent=basis, fontName="Helvetica-Oblique", fontSize=9,
                                       leading=11.5, alignment=TA_CENTER, spaceAfter=10),
        "toc1": ParagraphStyle("toc1", parent=basis, fontName="Helvetica-Bold", fontSize=10.5, leftIndent=0,
                               spaceBefore=4, spaceAfter=1),
        "toc2": ParagraphStyle("toc2", parent=basis, fontSize=9.5, leftIndent=14, spaceAfter=0, leading=12),
    }


def inline(text, zeile):
    """Markdown inline marks to reportlab's paragraph mark-up."""
    try:
        text.encode("cp1252")
    except UnicodeEncodeError as e:
        raise Fehler(f"line {zeile}: character {text[e.start]!r} is not in the PDF's standard fonts")
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    teile = re.split(r"(`[^`]*`)", text)
    aus = []
    for t in teile:
        if t.startswith("`") and t.endswith("`") and len(t) >= 2:
            aus.append('<font face="Courier-Bold">' + t[1:-1] + "</font>")
            continue
        t = re.sub(r"\*\*(.+?)\*\*", r"<b>\1</b>", t)
        t = re.sub(r"(?<![\w*])\*(?!\s)(.+?)(?<!\s)\*(?![\w*])", r"<i>\1</i>", t)
        aus.append(t)
    return "".join(aus)


class Dokument(BaseDocTemplate):
    def __init__(self, datei, titel, sprache, **kw):
        super().__init__(datei, pagesize=A4, leftMargin=22 * mm, rightMargin=22 * mm, topMargin=20 * mm,
                         bottomMargin=20 * mm, title=titel, author="QOR-KRUV", subject=titel, lang=sprache, **kw)
        rahmen = Frame(self.leftMargin, self.bottomMargin, self.width, self.height, id="text")
        self.kopftitel = titel
        self.addPageTemplates([PageTemplate(id="seite", frames=[rahmen], onPage=self.seitenrand)])
        self.kapitel = 0

    def seitenrand(self, c, doc):
        if doc.page == 1:
            return
        c.saveState()
        c.setFont("Helvetica", 8)
        c.setFillColor(colors.grey)
        c.drawString(self.leftMargin, 12 * mm, self.kopftitel)
        c.drawRightString(self.leftMargin + self.width, 12 * mm, str(doc.page))
        c.setStrokeColor(colors.lightgrey)
        c.line(self.leftMargin, 15 * mm, self.leftMargin + self.width, 15 * mm)
        c.restoreState()

    def afterFlowable(self, f):
        ebene = getattr(f, "gliederung", None)
        if ebene is None:
            return
        text = f.getPlainText()
        schluessel = f.schluessel
        self.canv.bookmarkPage(schluessel)
        self.canv.addOutlineEntry(text, schluessel, level=ebene, closed=ebene > 0)
        if ebene <= 1:
            self.notify("TOCEntry", (ebene, text, self.page, schluessel))


def ueberschrift(text, stil, ebene, nummer):
    p = Paragraph(text, stil)
    p.gliederung = ebene
    p.schluessel = "abschnitt" + nummer
    return p


def bauen(quelle, ziel, bilderordner):
    st = stile()
    with open(quelle, encoding="utf-8") as f:
        zeilen = f.read().split("\n")
    titel = []
    i = 0
    while i < len(zeilen) and zeilen[i].startswith("% "):
        titel.append(zeilen[i][2:].strip())
        i += 1
    if not titel:
        raise Fehler("the source starts with its title lines (% ...)")
    sprache = "de-DE" if os.path.basename(quelle).endswith("-d.md") else "en-GB"
    inhalt = "Inhalt" if sprache == "de-DE" else "Contents"
    fluss = [Spacer(1, 60 * mm), Paragraph(inline(titel[0], 1), st["titel"])]
    for t in titel[1:]:
        fluss.append(Paragraph(inline(t, 1), st["untertitel"]))
    fluss.append(PageBreak())
    fluss.append(Paragraph(inhalt, st["h1"]))
    toc = TableOfContents()
    toc.levelStyles = [st["toc1"], st["toc2"]]
    toc.dotsMinLevel = 0
    fluss.append(toc)
    kapitel = [0, 0, 0]
    absatz = []
    erstes = True

    def absatzende():
        if absatz:
            fluss.append(Paragraph(inline(" ".join(absatz), i), st["basis"]))
            absatz.clear()

    while i < len(zeilen):
        z = zeilen[i].rstrip()
        if not z.strip():
            absatzende()
            i += 1
            continue
        m = re.match(r"^(#{1,3}) (.+)$", z)
        if m:
            absatzende()
            ebene = len(m.group(1)) - 1
            if ebene > 0 and kapitel[ebene - 1] == 0:
                raise Fehler(f"line {i + 1}: heading level {ebene + 1} without one of level {ebene} before it")
            kapitel[ebene] += 1
            for k in range(ebene + 1, 3):
                kapitel[k] = 0
            nummer = ".".join(str(n) for n in kapitel[: ebene + 1])
            text = nummer + "  " + inline(m.group(2), i + 1)
            if ebene == 0:
                fluss.append(PageBreak())
                erstes = False
            fluss.append(ueberschrift(text, st["h%d" % (ebene + 1)], ebene, nummer))
            i += 1
            continue
        m = re.match(r"^!\[(.*)\]\((.+)\)$", z)
        if m:
            absatzende()
            pfad = os.path.join(bilderordner, m.group(2))
            if not os.path.isfile(pfad):
                raise Fehler(f"line {i + 1}: picture {pfad} not found")
            bild = Image(pfad)
            faktor = min(150 * mm / bild.imageWidth, 115 * mm / bild.imageHeight)
            bild.drawWidth = bild.imageWidth * faktor
            bild.drawHeight = bild.imageHeight * faktor
            bild.hAlign = "CENTER"
            fluss.append(KeepTogether([Spacer(1, 3), bild, Spacer(1, 3),
                                       Paragraph(inline(m.group(1), i + 1), st["unterschrift"])]))
            i += 1
            continue
        if z.startswith("|"):
            absatzende()
            reihen = []
            while i < len(zeilen) and zeilen[i].startswith("|"):
                r = zeilen[i].strip()
                if not re.match(r"^\|[\s:|-]+\|$", r):
                    zellen = [c.strip() for c in r.strip("|").split("|")]
                    reihen.append((i + 1, zellen))
                i += 1
            spalten = max(len(r) for _, r in reihen)
            daten = []
            for k, (nr, r) in enumerate(reihen):
                stil = st["kopfzelle"] if k == 0 else st["zelle"]
                daten.append([Paragraph(inline(c, nr), stil) for c in r] + [""] * (spalten - len(r)))
            t = Table(daten, repeatRows=1, hAlign="LEFT",
                      colWidths=spaltenbreiten(reihen, spalten, 166 * mm))
            t.setStyle(TableStyle([
                ("GRID", (0, 0), (-1, -1), 0.4, colors.grey),
                ("BACKGROUND", (0, 0), (-1, 0), colors.HexColor("#e4e8ee")),
                ("VALIGN", (0, 0), (-1, -1), "TOP"),
                ("TOPPADDING", (0, 0), (-1, -1), 2),
                ("BOTTOMPADDING", (0, 0), (-1, -1), 3),
            ]))
            fluss.append(t)
            fluss.append(Spacer(1, 6))
            continue
        m = re.match(r"^(- |\d+\. )(.*)$", z)
        if m:
            absatzende()
            nummeriert = m.group(1)[0].isdigit()
            punkte = []
            while i < len(zeilen):
                m = re.match(r"^(- |\d+\. )(.*)$", zeilen[i].rstrip())
                if not m or m.group(1)[0].isdigit() != nummeriert:
                    break
                text = [m.group(2)]
                i += 1
                while i < len(zeilen) and zeilen[i].startswith("  ") and zeilen[i].strip():
                    text.append(zeilen[i].strip())
                    i += 1
                punkte.append(ListItem(Paragraph(inline(" ".join(text), i), st["basis"]), leftIndent=14))
            if nummeriert:
                liste = ListFlowable(punkte, bulletType="1", bulletFormat="%s.", start="1", leftIndent=16,
                                     bulletFontSize=10)
            else:
                liste = ListFlowable(punkte, bulletType="bullet", leftIndent=14, bulletFontSize=7)
            fluss.append(liste)
            continue
        absatz.append(z.strip())
        i += 1
    absatzende()
    if erstes:
        raise Fehler("the source has no chapter (# ...)")
    doc = Dokument(ziel, titel[0], sprache)
    doc.multiBuild(fluss)


def spaltenbreiten(reihen, spalten, gesamt):
    """Columns in proportion to their longest text, none under 14 %."""
    laengen = [1] * spalten
    for _, r in reihen:
        for k, c in enumerate(r):
            laengen[k] = max(laengen[k], min(len(c), 60))
    summe = sum(laengen)
    anteile = [max(x / summe, 0.14) for x in laengen]
    s = sum(anteile)
    return [gesamt * a / s for a in anteile]


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    quelle, ziel = sys.argv[1], sys.argv[2]
    bilder = sys.argv[3] if len(sys.argv) > 3 else os.path.dirname(quelle)
    try:
        os.makedirs(os.path.dirname(os.path.abspath(ziel)), exist_ok=True)
        neu = ziel + ".neu"
        bauen(quelle, neu, bilder)
        os.replace(neu, ziel)
    except Fehler as e:
        print(f"{quelle}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
