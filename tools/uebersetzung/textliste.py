#!/usr/bin/python3
"""The program's texts that need an English pair, found by running the program's paths.

The test programs, started with KRUV_TEXTE naming a file, write every text the
program asked the translator for (tests/testmain.cpp). This tool takes those
collections and the string literals of the program's sources, and finds the
translation units: a collected text that stands in the sources as it is (or as
a part of a literal, like a menu item of an item list) is one unit; a text put
together at run time from literals and numbers or names is split into the
literals it holds, which the translator replaces as parts.

    textliste.py --schreiben LISTE SAMMLUNG...   write the list of units
    textliste.py LISTE TABELLE... -- SAMMLUNG... check: every collected unit is
        in the list, every unit of the list has a pair in the tables, no pair
        has an empty foreign side, and an English round over the collected
        texts leaves no German unit on screen.
"""

import os
import re
import sys

WURZEL = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ORDNER = ["base", "graphics", "results", "evaluation", "legends", "drawing", "shell"]
ENDEMARKE = ":Ende String#"
BUCHSTABEN = re.compile(r"[A-Za-zÄÖÜäöüß]{2,}")


def unmaskiert(s):
    """A C++ literal's or a list line's escapes undone (\\xHH are UTF-8 bytes)."""
    aus = bytearray()
    i = 0
    while i < len(s):
        c = s[i]
        if c == "\\" and i + 1 < len(s):
            n = s[i + 1]
            m = re.match(r"x([0-9A-Fa-f]{1,2})", s[i + 1:])
            if m:
                aus.append(int(m.group(1), 16))
                i += 1 + len(m.group(0))
                continue
            aus += {"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(n, n).encode("utf-8")
            i += 2
            continue
        aus += c.encode("utf-8")
        i += 1
    return aus.decode("utf-8", errors="replace")


def maskiert(s):
    return s.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def literale():
    """Every string literal of the program's sources, adjacent literals joined."""
    gefunden = set()
    token = re.compile(r'//[^\n]*|/\*.*?\*/|R"\((.*?)\)"|"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\'|(\S)',
                       re.S)
    for ordner in ORDNER:
        for wurzel, _, dateien in os.walk(os.path.join(WURZEL, ordner)):
            for d in dateien:
                if not d.endswith((".cpp", ".h")):
                    continue
                with open(os.path.join(wurzel, d), encoding="utf-8") as f:
                    text = f.read()
                kette = None
                for m in token.finditer(text):
                    if m.group(0).startswith(("//", "/*")):
                        continue
                    if m.group(1) is not None or m.group(2) is not None:
                        teil = m.group(1) if m.group(1) is not None else unmaskiert(m.group(2))
                        kette = teil if kette is None else kette + teil
                        continue
                    if kette is not None:
                        gefunden.add(kette)
                        kette = None
                if kette is not None:
                    gefunden.add(kette)
    return {l for l in gefunden if BUCHSTABEN.search(l)}


def sammlungen(namen):
    """(werbinich, anz_c_sub, text) of every collected call; a folder stands for its files."""
    dateien = []
    for n in namen:
        if os.path.isdir(n):
            dateien += sorted(os.path.join(n, d) for d in os.listdir(n) if d.endswith(".txt"))
        else:
            dateien.append(n)
    texte = set()
    for datei in dateien:
        with open(datei, encoding="utf-8") as f:
            for zeile in f:
                teile = zeile.rstrip("\n").split("\t")
                if len(teile) != 4:
                    continue
                # a name marked for the translator (a file, a soil) is no text of the program
                text = re.sub("\u2068[^\u2069]*\u2069?", "", unmaskiert(teile[2]))
                texte.add((int(teile[0]), int(teile[1]), text))
    return texte


class Literalindex:
    def __init__(self, lit):
        self.lit = lit
        self.verbunden = "\x00".join(sorted(lit))
        # The pieces a text can be put together from: the literals and the
        # items of "|"-separated literals (lines of messages, list entries).
        teile = set()
        for l in lit:
            teile.add(l)
            for t in l.split("|"):
                if BUCHSTABEN.search(t):
                    teile.add(t)
                    teile.add(t + "|")
        self.teile = sorted(teile, key=len, reverse=True)

    def enthalten(self, text):
        return text in self.verbunden


def menueliste(text):
    """An item list of a menu or a choice box: several '|'-ended items."""
    return text.endswith("|") and text.count("|") >= 2


def einheiten(texte, index):
    """Units that need a pair, and the collected texts no literal explains."""
    gesammelt = {t for _, _, t in texte}
    units = {}
    rest = set()
    schirm = set()                           # (anz, wer, text) of the program's own texts

    def merke(t, wer):
        units.setdefault(t, set()).add("B" if wer == 1 else "D")

    for wer, anz, t in sorted(texte):
        if wer == 0 or not BUCHSTABEN.search(t):
            continue                         # drawn as it stands, or no words
        if menueliste(t):
            posten = [p + "|" for p in t[:-1].split("|")]
            if all(p.strip(" |") in ("S", "Sepa") or p in gesammelt for p in posten):
                continue                     # looked up item by item as well
        if "\r" in t or "\n" in t:
            # A table line cannot hold a line break: the lines are parts.
            zeilen = [z for z in re.split(r"[\r\n]+", t) if BUCHSTABEN.search(z)]
            if anz > 0 and all(index.enthalten(z) for z in zeilen):
                for z in zeilen:
                    merke(z, wer)
                schirm.add((anz, wer, t))
            else:
                rest.add(t)
            continue
        schirm.add((anz, wer, t))
        if index.enthalten(t):
            merke(t, wer)
            continue
        # Put together at run time: the literals it holds, longest first.
        frei = t
        stuecke = []
        for teil in index.teile:
            # a part of whole words, as the translator replaces them
            if len(teil) >= 2 and wortstelle(frei, teil) >= 0:
                stuecke.append(teil)
                frei = frei.replace(teil, "\x00")
        uebrig = frei.replace("\x00", " ")
        if BUCHSTABEN.search(uebrig) and stuecke:
            # A literal with its unit in brackets: one text.
            ohne = re.sub(r"\[[^\]]*\]", "[]", t)
            for teil in index.teile:
                if len(teil) >= 2 and teil in ohne:
                    ohne = ohne.replace(teil, " ")
            if not BUCHSTABEN.search(ohne):
                merke(t, wer)
                continue
        if anz == 0:
            if BUCHSTABEN.search(uebrig) or not stuecke:
                rest.add(t)
            else:
                merke(t, wer)
            continue
        for teil in stuecke:
            merke(teil, wer)
        if BUCHSTABEN.search(uebrig):
            rest.add(t)
    schirm = {x for x in schirm if x[2] not in rest}
    return units, rest, schirm


def liste_lesen(datei):
    units = {}
    with open(datei, encoding="utf-8") as f:
        for nr, zeile in enumerate(f, 1):
            zeile = zeile.rstrip("\n")
            if not zeile or zeile.startswith("#"):
                continue
            m = re.match(r'^([BD]+)\t"(.*)"$', zeile)
            if not m:
                raise SystemExit(f"{datei}:{nr}: not a list line")
            units[unmaskiert(m.group(2))] = set(m.group(1))
    return units


def liste_schreiben(datei, units):
    with open(datei, "w", encoding="utf-8", newline="\n") as f:
        f.write("# The program's texts that need an English pair, collected while the tests walk the\n")
        f.write("# program's menus and dialogs (tools/uebersetzung/textliste.py). B: drawn into the\n")
        f.write("# picture, D: dialog, menu or message text. Written by the tool; do not edit by hand.\n")
        for t in sorted(units, key=lambda s: (s.lower(), s)):
            f.write("".join(sorted(units[t])) + '\t"' + maskiert(t) + '"\n')


def tabelle_lesen(datei, fehler):
    """The pairs of a table file, read apart from the program's reader."""
    with open(datei, "rb") as f:
        roh = f.read()
    if roh.startswith(b"\xef\xbb\xbf"):
        roh = roh[3:]
    try:
        text = roh.decode("utf-8")
    except UnicodeDecodeError as e:
        fehler.append(f"{datei}: not UTF-8 ({e})")
        return []
    zeilen = re.split(r"\r\n|\n|\r", text)
    paare = []
    i = 0
    while i < len(zeilen):
        z = zeilen[i]
        if len(z) < 3 or z.startswith("//") or not z.startswith("D:"):
            if z.startswith("F:"):
                fehler.append(f"{datei}:{i + 1}: F: line without its D: line")
            i += 1
            continue
        f_ = zeilen[i + 1] if i + 1 < len(zeilen) else ""
        if len(f_) < 3 or not f_.startswith("F:"):
            fehler.append(f"{datei}:{i + 1}: D: line without an F: line with text after it")
            i += 1
            continue
        d = z[2:].split(ENDEMARKE)[0]
        e = f_[2:].split(ENDEMARKE)[0]
        if not e:
            fehler.append(f"{datei}:{i + 2}: empty foreign side")
        if (d.endswith(" ") and ENDEMARKE not in z) or (e.endswith(" ") and ENDEMARKE not in f_):
            fehler.append(f"{datei}:{i + 1}: a text ending in blanks needs the end marker")
        paare.append((d, e))
        i += 2
    return paare


def wortstelle(text, d):
    """The first place of d in text that neither begins nor ends inside a word, or -1."""
    p = text.find(d)
    while p >= 0:
        vorn = not (d[:1].isalpha() and p > 0 and text[p - 1].isalpha())
        e = p + len(d)
        hinten = not (d[-1:].isalpha() and e < len(text) and text[e].isalpha())
        if vorn and hinten:
            return p
        p = text.find(d, p + 1)
    return -1


def uebersetzen(text, anz, paare, exakt, sortiert):
    """The English text as the program's translator gives it: a part stands for whole words."""
    if text in exakt:
        return exakt[text]
    if anz <= 0:
        return text
    rest = text
    ergebnis = text
    for d, e in sortiert:
        if len(d.encode("utf-16-le")) // 2 < anz:
            continue
        p = wortstelle(rest, d)
        if p < 0:
            continue
        rest = rest[:p] + rest[p + len(d):]
        q = wortstelle(ergebnis, d)
        if q >= 0:
            ergebnis = ergebnis[:q] + e + ergebnis[q + len(d):]
    return ergebnis


def pruefen(liste, tabellen, dateien):
    fehler = []
    paare = []
    for t in tabellen:
        paare += tabelle_lesen(t, fehler)
    exakt = {}
    for d, e in paare:
        if d in exakt and exakt[d] != e:
            fehler.append(f"two translations of {d!r}: {exakt[d]!r} and {e!r}")
        exakt.setdefault(d, e)
    units = liste_lesen(liste)
    for u in sorted(units):
        if u not in exakt:
            fehler.append(f"no English pair: {u!r}")
    index = Literalindex(literale())
    texte = sammlungen(dateien)
    if not texte:
        fehler.append("nothing collected: the test programs ran without KRUV_TEXTE")
    gesammelt, _, schirm = einheiten(texte, index)
    neu = sorted(set(gesammelt) - set(units))
    for u in neu:
        fehler.append(f"collected text not in {os.path.basename(liste)}: {u!r} (run textliste.py --schreiben)")
    # English round: no German unit left in what the screen shows.
    sortiert = sorted(((d, e) for d, e in exakt.items()), key=lambda p: -len(p[0].encode("utf-16-le")))
    deutsch = [u for u in units if u in exakt and exakt[u] != u and len(u) >= 5 and BUCHSTABEN.search(u)]
    englisch = set(exakt.values())
    for anz, wer, t in sorted(schirm):
        aus = uebersetzen(t, anz, paare, exakt, sortiert)
        for u in deutsch:
            if u in aus and not any(u in e for e in englisch if e in aus):
                fehler.append(f"German left on screen: {u!r} in {aus!r}")
                break
    for f in fehler[:200]:
        print("error:", f)
    if len(fehler) > 200:
        print(f"... and {len(fehler) - 200} more")
    print(f"{len(paare)} pairs, {len(units)} listed texts, {len(texte)} collected calls")
    return 1 if fehler else 0


def main():
    args = sys.argv[1:]
    if len(args) >= 2 and args[0] == "--schreiben":
        units, rest, _ = einheiten(sammlungen(args[2:]), Literalindex(literale()))
        liste_schreiben(args[1], units)
        for t in sorted(rest):
            print("not from the sources:", repr(t))
        print(f"{len(units)} texts")
        return 0
    if "--" in args:
        k = args.index("--")
        return pruefen(args[0], args[1:k], args[k + 1:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
