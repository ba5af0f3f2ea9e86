#!/usr/bin/python3
"""The texts the program hands to its translator, read from the sources.

In the manner of xgettext: the program's own call forms (messages, dialog
items and titles, status texts, menus and tooltips, picture texts, and the
small wrappers around them) are listed below; every literal that reaches one
of them, as the whole argument, as one side of a choice, through a variable of
the same function, as an element of a list the loop over it takes (a table of
the file, a braced list, a list the file fills through a function's parameter:
the texts its callers pass), or as a part of a text put together from pieces,
is taken.

    quelltexte.py TABELLE... [--ohne LISTE] [--texte] [--quellen ORDNER]
    quelltexte.py --sammlung DATEI


checks that
- every whole text that reaches the translator has a pair;
- a text put together from pieces leaves no German word between English ones:
  an exact lookup (uebersetzedialog, uebersetzegraphik, menus) needs whole
  texts, a part lookup needs every German piece in the table and long enough
  for the part replacement (the translator's rule is simulated);
- a literal with German words that no call form reaches has a pair or is listed
  in LISTE (a literal that never reaches the screen: file identifiers,
  registry names; one per line, quoted as in a C++ source, a comment after #);
- no pair has an empty English side or German words on it.
--texte prints every text found with where it is, for a look by hand;
--quellen reads the sources of another folder (the tool's own tests).
--sammlung writes every text with its pieces for the check through the
program's own translator (tests/base/dialogs/uebersetzer_quelltexte_test.cpp).
"""

import os
import re
import sys

WURZEL = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ORDNER = ["base", "graphics", "results", "evaluation", "legends", "drawing", "shell"]
ENDEMARKE = ":Ende String#"
WORT = re.compile(r"[A-Za-zÄÖÜäöüß]{2,}")
LEER = "\x01"                      # stands for a piece known only at run time

# Words that are German whatever the tables say; the rest of the German
# vocabulary is learnt from the tables' German sides.
DEUTSCH = set("""
    aber alle allen aller alles als auch auf aus bei beim bitte damit dann das dass dem den der des dies
    diese diesem diesen dieser dieses doch durch ein eine einem einen einer eines für gibt haben ist im ins ja
    kann kein keine keinen keiner mit muss muß nach nein nicht noch nur oder ohne sich sie sind soll sollen
    über und unter vom von werden wird wie wurde zu zum zur zwischen
    Abbruch Anzahl Achse Achsen Ansicht Auswertung Bereich Beschriftung Bild Boden Böden Datei Dateien Drucken
    Drucker Ebene Ebenen Einstellung Einstellungen Elemente Farbe Farben Fehler Fenster Ganglinie Ganglinien
    Geschwindigkeit Geschwindigkeiten Grafik Höhe Knoten Legende Linie Linien Maßstab Menge Mengen Punkt Punkte
    Schnitt Schrift Seite Speichern Spalte Spalten Stift Stifte Strömung Symbolleiste Statusleiste Temperatur
    Temperaturen Wert Werte Zahl Zeile Zeilen Zeit Zeiten Wassermenge Wassermengen Potential Potentiale
    laden lesen schreiben speichern zeichnen drucken löschen festlegen definieren darstellen eintragen
    Sickergeschwindigkeit Mächtigkeit Flurabstand Deckschicht Ausschnitt Höhenlinien Isolinien
""".split())


# ---------------------------------------------------------------- lexer

class Tok:
    __slots__ = ("art", "text", "zeile")

    def __init__(self, art, text, zeile):
        self.art, self.text, self.zeile = art, text, zeile

    def __repr__(self):
        return f"{self.art}:{self.text!r}"


def unmaskiert(s):
    """A C++ literal's escapes undone (\\xHH are UTF-8 bytes)."""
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


LEXEM = re.compile(r"""
    (?P<kommentar>//[^\n]*|/\*.*?\*/)
  | (?P<vor>^[ \t]*\#(?:[^\n\\]|\\.)*)
  | (?P<roh>(?:u8|u|U|L)?R"(?P<trenner>[^(\s]*)\((?P<rohtext>.*?)\)(?P=trenner)")
  | (?P<str>(?:u8|u|U|L)?"(?P<strtext>(?:[^"\\\n]|\\.)*)")
  | (?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<id>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<num>\.?[0-9](?:[0-9A-Za-z_.']|[eEpP][+-])*)
  | (?P<op>::|->|\+\+|--|\+=|-=|==|!=|<=|>=|&&|\|\||<<|>>|[-+*/%<>=!&|^~?:;,.(){}\[\]])
  | (?P<leer>\s+)
  | (?P<sonst>.)
""", re.S | re.M | re.X)


def zerlegen(text):
    toks = []
    zeile = 1
    for m in LEXEM.finditer(text):
        art = m.lastgroup
        if art in ("roh", "str"):
            wert = m.group("rohtext") if art == "roh" else unmaskiert(m.group("strtext"))
            if toks and toks[-1].art == "str":          # adjacent literals are one
                toks[-1].text += wert
            else:
                toks.append(Tok("str", wert, zeile))
        elif art in ("id", "num", "op", "chr", "sonst"):
            toks.append(Tok(art, m.group(0), zeile))
        zeile += m.group(0).count("\n")
    return toks


def klammerpaare(toks):
    paar = {}
    stapel = []
    for i, t in enumerate(toks):
        if t.art != "op":
            continue
        if t.text in "([{":
            stapel.append(i)
        elif t.text in ")]}" and stapel:
            j = stapel.pop()
            paar[j] = i
            paar[i] = j
    return paar


# ---------------------------------------------------------------- the call forms

class Form:
    """A call that translates some of its arguments.

    texte: {argument index: part length (0 exact lookup, 5 part replacement)}
    anzahl: the number of arguments this form of the name takes (None: any)
    schalter: (index, rule) where rule tells from the literal argument whether
    the call translates: "null" (0 translates), "nichtnull", "falsch" (false
    translates); an argument that is not a literal counts as translating
    art: index of a dialog item kind; the field kinds take values, not texts
    """

    def __init__(self, texte, anzahl=None, schalter=None, vorgabe=None, art=None, liste=False, datei=None,
                 zeilen=(), roh=(), immer=(), knoepfe=(), weglassbar=0):
        self.texte = texte
        self.weglassbar = weglassbar  # trailing arguments with a default: a call may leave them out
        self.knoepfe = set(knoepfe)  # arguments holding a message box's buttons
        self.immer = set(immer)    # arguments translated whatever the switch says
        self.roh = list(roh)       # arguments shown as given: a German literal there stays German
        self.zeilen = set(zeilen)  # arguments whose "|"-ended lines, items or buttons keep their number
        self.datei = datei         # a wrapper local to its file: that file's name
        self.anzahl = anzahl
        self.schalter = schalter
        self.vorgabe = vorgabe     # value of a left-out switch argument
        self.art = art
        self.liste = liste         # item lists, looked up whole or item by item


FELDARTEN = {"ganzzahlfeld", "zahlfeld", "textfeld", "farbe"}

FORMEN = {
    # the translator and its wrappers
    "uebersetze": [Form({0: None})],                # part length from argument 1
    "uebersetzedialog": [Form({0: 0}, 1)],
    "uebersetzegraphik": [Form({0: 0}, 1)],
    "uebersetzeenglisch": [Form({0: 0}, 1)],
    "uebersetzeteile": [Form({0: 5}, 1)],
    "uebersetzen5": [Form({0: 5}, 1)],
    # dialog builders
    "init": [Form({1: 5}, 3, (2, "null"))],
    "trinit": [Form({1: 0}, 2)],
    "add": [Form({2: 5}, 5, (4, "null"), art=3), Form({0: 0}, 2, (1, "nichtnull"))],
    "tradd": [Form({2: 0}, 4, art=3)],
    "addlang": [Form({2: 5}, 7, (6, "null"), art=3)],
    "addmulti": [Form({2: 5}, 8, (7, "null"), art=3)],
    "addfarbbutton": [Form({2: 5}, 9, (8, "null"), art=3)],
    "addcombo": [Form({2: 5}, 7, (6, "null"), liste=True, zeilen=[2])],
    "addcomboedit": [Form({2: 5}, 8, (7, "null"), liste=True, zeilen=[2])],
    "addlistbox": [Form({2: 5}, 7, (6, "null"), liste=True, zeilen=[2])],
    "addlistbox_ohne": [Form({2: 5}, 7, (6, "null"), liste=True, zeilen=[2])],
    "addinfomessage": [Form({2: 5, 3: 5}, 5, (4, "null"))],
    "adderrormessage": [Form({2: 5, 3: 5}, 5, (4, "null"))],
    "addwarningmessage": [Form({2: 5, 3: 5}, 5, (4, "null"))],
    "addtooltiptxt": [Form({1: 5}, 3, (2, "null"))],
    "textzeilen": [Form({3: 5}, 5, (4, "null"), zeilen=[3])],
    "feldzeile": [Form({3: 5}, None, (6, "null"), vorgabe="0")],
    "okabbruchzeile": [Form({2: 5, 4: 5}, None, (5, "null"), vorgabe="0")],
    "addumrahmung": [Form({4: 5}, 6, (5, "null"))],
    "traddumrahmung": [Form({4: 0}, 5)],
    "getdoub_groessergleich_null": [Form({2: 0}, 3)],
    "getdoub_groesser_null": [Form({2: 0}, 3)],
    "getdoub_groessergleich_min": [Form({3: 0}, 4)],
    "getdoub_grenzen": [Form({4: 0}, 5)],
    "getsing_grenzen": [Form({4: 0}, 5)],
    "dialogtitel": [Form({1: 5}, 3, (2, "falsch"))],
    "dialogelement": [Form({5: 5}, 6, (3, "falsch"), art=4)],
    # message boxes
    "programmmeldung": [Form({0: 5}, 4, roh=[1, 2], knoepfe=[2])],
    "programmmeldunguebersetzt": [Form({0: 5, 1: 5, 2: 5}, 4, zeilen=[1, 2], knoepfe=[2])],
    "meldungsbox": [Form({}, 4, roh=[1, 2], knoepfe=[2])],
    "meldung": [Form({0: 5, 1: 5, 2: 5}, 3, zeilen=[1, 2], knoepfe=[2]), Form({0: 5, 1: 5}, 2, zeilen=[1])],
    # the caption passes through the builder's title translation in every case
    "mymessagebox": [Form({0: 5, 1: 5, 2: 5}, 5, (4, "falsch"), zeilen=[1, 2], immer=[0], knoepfe=[2])],
    "mymessageboxdirekt": [Form({0: 5, 1: 5, 2: 5}, 5, (4, "falsch"), zeilen=[1, 2], immer=[0], knoepfe=[2])],
    "meldungok": [Form({0: 5, 1: 5}, 2, zeilen=[1])],
    "intabfrage": [Form({1: 5, 2: 5}, None)],
    "uebersetztemeldungsbox": [Form({0: 0, 1: 5, 2: 5}, 4, zeilen=[1, 2], knoepfe=[2])],
    "fehlerbox": [Form({0: 0}, 2, (1, "falsch"))],
    "einfachebox": [Form({}, 3, roh=[0, 1])],
    "bestaetigenbox": [Form({0: 0}, 2, (1, "falsch"))],
    # status bar, cancel windows
    "statustext": [Form({1: 5}, 2)],
    "setzetext": [Form({0: 5}, 3, (2, "null"))],
    "setzefenstertext": [Form({0: 0}, 2, (1, "null"))],
    "setzefragetext": [Form({0: 0}, 2, (1, "null"))],
    # menus and tooltips
    "menuepopup": [Form({1: 0, 2: 0}, 3, liste=True, zeilen=[2])],
    "setownikontxt": [Form({4: 0}, 6)],
    # picture texts
    "typecs": [Form({0: 5}, 2, (1, "null"))],
    "tcscen": [Form({0: 0}, 2, (1, "null"))],
    "tcsend": [Form({0: 0}, 2, (1, "null"))],
    "typecsxy": [Form({0: 5}, 4, (1, "null"))],
    "tcscenxy": [Form({0: 0}, 4, (1, "null"))],
    "tcsendxy": [Form({0: 0}, 4, (1, "null"))],
    "typecsweiss": [Form({0: 0}, 3, (1, "null"))],
    "tcscenweiss": [Form({0: 0}, 3, (1, "null"))],
    "tcsendweiss": [Form({0: 0}, 3, (1, "null"))],
    "typecshintergrund": [Form({0: 0}, 2, (1, "null"))],
    "tcscenhintergrund": [Form({0: 0}, 2, (1, "null"))],
    "tcsendhintergrund": [Form({0: 0}, 2, (1, "null"))],
    "formattextausgeben": [Form({0: 0}, 2, (1, "falsch"))],
    "formattextzentriert": [Form({0: 0}, 2, (1, "falsch"))],
    "formattextrechts": [Form({0: 0}, 2, (1, "falsch"))],
    "formattextmitbox": [Form({0: 0}, 2, (1, "falsch"))],
    "formattextboxzentriert": [Form({0: 0}, 2, (1, "falsch"))],
    # colour dialogs
    "stiftfarbdialog": [Form({1: 0}, 3, (2, "falsch"))],
    # clipboard lines
    "nadd": [Form({0: 5}, 1)],
}

# Names that are no call forms though a wrapper of that name translates
# (their own texts are looked at where they are called).
KEINEFORMEN = {"main", "if", "for", "while", "switch", "return", "sizeof"}


def schalterwert(toks):
    """The literal value of a switch argument, or None."""
    t = " ".join(x.text for x in toks)
    return t if re.fullmatch(r"-?\d+|true|false|\w+::\w+|schalterja|schalternein", t) else None


def uebersetzt(form, args):
    if form.schalter is None:
        return True
    i, regel = form.schalter
    wert = schalterwert(args[i]) if i < len(args) else form.vorgabe
    if wert is None:
        return True
    if regel == "null":
        return wert == "0"
    if regel == "nichtnull":
        return wert != "0"
    return wert == "false"


# ---------------------------------------------------------------- expressions

class Quelle:
    def __init__(self, pfad):
        self.pfad = pfad
        self.name = os.path.relpath(pfad, WURZEL).replace(os.sep, "/")
        with open(pfad, encoding="utf-8") as f:
            text = f.read()
        self.toks = zerlegen(text)
        self.kopfdateien = set(re.findall(r'^#include "([^"]+)"', text, re.M))
        self.eigenefelder = set()                    # fields of the structs the file declares
        self.paar = klammerpaare(self.toks)
        self.koerper = self.funktionskoerper()
        self.bereichsfor = self.bereichsschleifen()
        self.gefuettert = self.fuetterungen()

    def bereichsschleifen(self):
        """{token of the variable of "for (... name : range)": (start, end) of the range's tokens}."""
        toks, paar = self.toks, self.paar
        aus = {}
        for i, t in enumerate(toks):
            if t.text != "for" or i + 1 >= len(toks) or toks[i + 1].text != "(" or (i + 1) not in paar:
                continue
            auf, zu = i + 1, paar[i + 1]
            for k in oberste(toks[auf + 1:zu], ":"):
                j = auf + 1 + k
                if toks[j - 1].art == "id":
                    aus[j - 1] = (j + 1, zu)
                break
        return aus

    def fuetterungen(self):
        """{container: [(function, number of parameters, parameter)]} of the file's functions that put a
        parameter of theirs into a list of the file ("liste[n].emplace_back(text)", "liste.push_back(text)")."""
        toks, paar = self.toks, self.paar
        aus = {}
        for a, e, param, name, lambda_, _ in self.koerper:
            if not name or lambda_:
                continue
            for i in range(a, e - 3):
                if toks[i].text != "." or toks[i + 1].text not in ("emplace_back", "push_back") or \
                        toks[i + 2].text != "(" or (i + 2) not in paar:
                    continue
                arg = toks[i + 3:paar[i + 2]]
                if len(arg) != 1 or arg[0].text not in param:
                    continue
                j = i - 1
                while j >= 0 and toks[j].text == "]" and j in paar:
                    j = paar[j] - 1
                if j >= 0 and toks[j].art == "id":
                    eintrag = (name, len(param), param.index(arg[0].text))
                    if eintrag not in aus.setdefault(toks[j].text, []):
                        aus[toks[j].text].append(eintrag)
        return aus

    def aufrufe(self, fname, n):
        """(call token, arguments) of every call of fname with n arguments in the file."""
        toks, paar = self.toks, self.paar
        for i in range(len(toks) - 1):
            if toks[i].text != fname or toks[i + 1].text != "(" or (i + 1) not in paar or deklaration(toks, i):
                continue
            zu = paar[i + 1]
            if zu + 1 < len(toks) and toks[zu + 1].text in ("{", "const", "noexcept", "override"):
                continue                               # the function's own definition
            args = self.argumente(i + 1, zu)
            if len(args) == n:
                yield i, args

    def funktionskoerper(self):
        """(start, end, parameter names) of every function body at namespace or class level."""
        toks, paar = self.toks, self.paar
        koerper = []
        i = 0
        while i < len(toks):
            t = toks[i]
            if t.art == "op" and t.text == "{" and i in paar:
                # a body follows ")" [const|noexcept|override|-> type ...] or a constructor's init list
                j = i - 1
                while j >= 0 and toks[j].art == "id" and toks[j].text in ("const", "noexcept", "override", "final",
                                                                            "mutable"):
                    j -= 1
                kopf = None
                if j >= 0 and toks[j].text == ")" and j in paar:
                    kopf = paar[j]
                    # constructor initialisers: name(args), name{args} ... ":" before them
                    k = kopf - 1
                    if k >= 0 and toks[k].art == "id":
                        vor = toks[k - 1].text if k >= 1 else ""
                        if vor == "," or vor == ":":
                            kopf = self.konstruktorkopf(k)
                if kopf is not None and kopf > 0 and toks[kopf - 1].art == "id" and \
                        toks[kopf - 1].text not in ("if", "for", "while", "switch", "catch", "return"):
                    koerper.append((i, paar[i], self.parameter(kopf), toks[kopf - 1].text, False, self.vorgaben(kopf)))
                    i = paar[i] + 1
                    continue
            i += 1
        # lambdas: "[captures](parameters) ... {", named after "auto name ="
        for i, t in enumerate(toks):
            if t.text != "[" or i not in paar or i == 0 or toks[i - 1].text not in ("=", "(", ",", "return"):
                continue
            j = paar[i] + 1
            if j >= len(toks) or toks[j].text != "(" or j not in paar:
                continue
            k = paar[j] + 1
            while k < len(toks) and toks[k].text not in ("{", ";"):
                k += 1
            if k >= len(toks) or toks[k].text != "{" or k not in paar:
                continue
            name = toks[i - 2].text if toks[i - 1].text == "=" and i >= 2 and toks[i - 2].art == "id" else None
            koerper.append((k, paar[k], self.parameter(j), name, True, self.vorgaben(j)))
        return koerper

    def konstruktorkopf(self, k):
        toks, paar = self.toks, self.paar
        while k >= 1 and toks[k - 1].text in (",", ":"):
            if toks[k - 1].text == ":" and k >= 2 and toks[k - 2].text == ")" and (k - 2) in paar:
                return paar[k - 2]
            j = k - 2
            if j >= 0 and toks[j].text in (")", "}") and j in paar:
                k = paar[j] - 1
            else:
                return None
        return None

    def parameter(self, auf):
        toks = self.toks
        zu = self.paar[auf]
        namen = []
        for arg in self.argumente(auf, zu):
            # the parameter's name: the last identifier before "=" or the end
            ende = len(arg)
            for k, t in enumerate(arg):
                if t.text == "=":
                    ende = k
                    break
            ids = [t.text for t in arg[:ende] if t.art == "id"]
            namen.append(ids[-1] if ids else "")
        del toks
        return namen

    def vorgaben(self, auf):
        """The number of parameters with a default value."""
        return sum(1 for arg in self.argumente(auf, self.paar[auf]) if any(t.text == "=" for t in arg))

    def argumente(self, auf, zu):
        toks, paar = self.toks, self.paar
        args = []
        cur = []
        i = auf + 1
        while i < zu:
            t = toks[i]
            if t.art == "op" and t.text in "([{" and i in paar:
                cur.extend(toks[i:paar[i] + 1])
                i = paar[i] + 1
                continue
            if t.art == "op" and t.text == ",":
                args.append(cur)
                cur = []
            else:
                cur.append(t)
            i += 1
        if cur or args:
            args.append(cur)
        return args

    def koerperbei(self, pos):
        """The innermost function or lambda body around pos: (start, end, parameters, name)."""
        best = None
        for k in self.koerper:
            if k[0] < pos < k[1] and (best is None or k[1] - k[0] < best[1] - best[0]):
                best = k
        return best


def ohneklammern(toks):
    while len(toks) >= 2 and toks[0].text == "(" and toks[-1].text == ")" and klammerpaare(toks).get(0) == len(toks) - 1:
        toks = toks[1:-1]
    return toks


def oberste(toks, zeichen):
    """Indexes of the tokens of zeichen outside any bracket."""
    tiefe = 0
    aus = []
    for i, t in enumerate(toks):
        if t.art == "op":
            if t.text in "([{":
                tiefe += 1
            elif t.text in ")]}":
                tiefe -= 1
            elif tiefe == 0 and t.text in zeichen:
                aus.append(i)
    return aus


class Stueck:
    """A piece of a text: a literal, or something known only at run time."""

    def __init__(self, text=None, wer=None):
        self.text = text           # None: run time
        self.wer = wer             # for a run-time piece: what it is


class Analyse:
    def __init__(self, quelle, formen, felder, rueckgaben):
        self.q = quelle
        self.formen = formen
        self.felder = felder
        self.rueckgaben = rueckgaben
        self.tiefe = 0

    def ausdruck(self, toks, pos):
        """Alternatives, each a list of pieces."""
        toks = ohneklammern(toks)
        if not toks:
            return [[]]
        frage = oberste(toks, "?")
        if frage:
            f = frage[0]
            # the ":" that belongs to this "?"
            tiefe = 0
            rest = toks[f + 1:]
            for k in oberste(rest, "?:"):
                if rest[k].text == "?":
                    tiefe += 1
                elif tiefe == 0:
                    return self.ausdruck(rest[:k], pos) + self.ausdruck(rest[k + 1:], pos)
                else:
                    tiefe -= 1
            return [[Stueck(wer="?")]]
        plus = oberste(toks, "+")
        if plus:
            teile = []
            a = 0
            for p in plus + [len(toks)]:
                teile.append(toks[a:p])
                a = p + 1
            alternativen = [[]]
            for t in teile:
                neu = []
                for alt in self.stueck(t, pos):
                    for vorher in alternativen:
                        neu.append(vorher + alt)
                alternativen = neu[:64]
            return alternativen
        return self.stueck(toks, pos)

    def elemente(self, toks, pos):
        """The alternatives of each element of a list "a, b, c"."""
        alt = []
        a = 0
        for k in oberste(toks, ",") + [len(toks)]:
            if toks[a:k]:
                alt.extend(self.ausdruck(toks[a:k], pos))
            a = k + 1
        return alt

    def stueck(self, toks, pos):
        toks = ohneklammern(toks)
        if len(toks) == 1 and toks[0].art == "str":
            return [[Stueck(toks[0].text)]]
        if len(toks) >= 2 and toks[0].text == "{" and klammerpaare(toks).get(0) == len(toks) - 1:
            # a braced list: each element
            return self.elemente(toks[1:-1], pos) or [[Stueck(wer="{}")]]
        if oberste(toks, "?+"):
            return self.ausdruck(toks, pos)
        # std::string("..."), std::string_view{...}, std::string(n, c)
        namen = [t.text for t in toks[:4]]
        if namen[:3] in (["std", "::", "string"], ["std", "::", "string_view"]) and len(toks) > 4 and \
                toks[3].text in "({" and toks[-1].text in ")}":
            innen = toks[4:-1]
            if not oberste(innen, ","):
                return self.ausdruck(innen, pos)
            return [[Stueck(wer="std::string")]]
        # a call: of a translating form, its result is translated already; of
        # a function of ours that returns texts, what it returns
        if len(toks) >= 3 and toks[-1].text == ")":
            k = len(toks) - 2
            tiefe = 1
            while k >= 0 and tiefe:
                if toks[k].text == ")":
                    tiefe += 1
                elif toks[k].text == "(":
                    tiefe -= 1
                k -= 1
            if k >= 0 and toks[k].art == "id":
                name = toks[k].text
                if name not in self.formen and self.tiefe <= 3:
                    rueck = self.rueckgaben.get((self.q.name, name)) or self.rueckgaben.get((None, name))
                    if rueck:
                        q, stellen = rueck
                        an = Analyse(q, self.formen, self.felder, self.rueckgaben)
                        an.tiefe = self.tiefe + 1
                        alt = []
                        for pos, ausdruck in stellen:
                            alt.extend(an.ausdruck(ausdruck, pos))
                        if any(any(s.text is not None for s in a) for a in alt):
                            return alt[:64]
                return [[Stueck(wer="ruf:" + name)]]
        # a variable of the function or the file
        if toks and toks[0].art == "id" and (len(toks) == 1 or (toks[1].text == "[" and toks[-1].text == "]")):
            return self.variable(toks[0].text, pos)
        # a field of a table's row: what the tables of its struct hold there
        feld = (self.q.name, toks[-1].text)
        for kopf in sorted(self.q.kopfdateien):
            if feld not in self.felder and feld[1] not in self.q.eigenefelder:
                feld = (kopf, toks[-1].text)             # the table of a header the file includes
        if len(toks) >= 3 and toks[-1].art == "id" and toks[-2].text in (".", "->") and feld in self.felder:
            return [[Stueck(t)] for t in sorted(set(self.felder[feld]))]
        return [[Stueck(wer=" ".join(t.text for t in toks))]]

    def variable(self, name, pos):
        if self.tiefe > 6:
            return [[Stueck(wer=name)]]
        q = self.q
        koerper = q.koerperbei(pos)
        bereiche = []
        if koerper:
            a, e, param = koerper[:3]
            if name in param:
                return [[Stueck(wer="param:" + name)]]
            bereiche.append((a, e))
        bereiche.append((0, len(q.toks)))
        self.tiefe += 1
        try:
            for n, (a, e) in enumerate(bereiche):
                # the file's own variables stand outside every function
                alt, angehaengt = self.zuweisungen(name, a, e, n == len(bereiche) - 1)
                if alt:
                    if angehaengt:
                        # built up with +=: each first value, then the pieces appended in turn
                        hinten = [s for x in angehaengt for s in x]
                        return [x + hinten for x in alt][:64] if alt else [[Stueck(wer=name)] + hinten]
                    return alt
            # a list of the file filled through a function's parameter: what its callers pass
            alt = []
            for fname, n, k in q.gefuettert.get(name, []):
                for ai, args in q.aufrufe(fname, n):
                    alt.extend(self.ausdruck(args[k], ai))
            if alt:
                return alt
        finally:
            self.tiefe -= 1
        return [[Stueck(wer=name)]]

    def zuweisungen(self, name, a, e, draussen=False):
        toks = self.q.toks
        paar = self.q.paar
        alt = []
        angehaengt = []
        i = a
        while i < e:
            t = toks[i]
            if t.art == "id" and t.text == name and (i == 0 or toks[i - 1].text not in (".", "->", "::")) and \
                    not (draussen and self.q.koerperbei(i)):
                if i in self.q.bereichsfor:
                    # "for (... name : range)": each element of the range
                    von, bis = self.q.bereichsfor[i]
                    alt.extend(self.ausdruck(toks[von:bis], i))
                    i = bis
                    continue
                j = i + 1
                if j < e and toks[j].text == "[" and j in paar:
                    j = paar[j] + 1
                if j < e:
                    op = toks[j].text
                    if op == "." and j + 2 < e and toks[j + 1].text in ("push_back", "emplace_back") and \
                            toks[j + 2].text == "(" and (j + 2) in paar:
                        # a list's element more (a character pushed back goes on a string)
                        ende = paar[j + 2]
                        arg = toks[j + 3:ende]
                        if not (len(arg) == 1 and arg[0].art == "chr"):
                            alt.extend(self.ausdruck(arg, i))
                        i = ende
                        continue
                    if op in ("=", "+=") or (op in ("(", "{") and j in paar and
                                             (toks[i - 1].art == "id" or toks[i - 1].text == ">")):
                        if op == "{":
                            # "T name{a, b}": each element
                            ende = paar[j]
                            alt.extend(self.elemente(toks[j + 1:ende], i))
                            i = ende
                            continue
                        if op == "(":
                            ende = paar[j]
                            rechts = toks[j + 1:ende]
                        else:
                            ende = j + 1
                            tiefe = 0
                            while ende < e:
                                x = toks[ende]
                                if x.text in "([{":
                                    tiefe += 1
                                elif x.text in ")]}":
                                    if tiefe == 0:
                                        break
                                    tiefe -= 1
                                elif x.text in (";", ",") and tiefe == 0:
                                    break
                                ende += 1
                            rechts = toks[j + 1:ende]
                        ziel = angehaengt if op == "+=" else alt
                        if rechts and rechts[0].text == "{" and rechts[-1].text == "}":
                            # a table: every literal in it
                            for x in rechts:
                                if x.art == "str":
                                    ziel.append([Stueck(x.text)])
                        elif rechts:
                            ziel.extend(self.ausdruck(rechts, i))
                        i = ende
                        continue
            i += 1
        return alt, angehaengt


# ---------------------------------------------------------------- finding the texts

class Fund:
    def __init__(self, quelle, zeile, name, anz, stuecke, liste, zeilen=False, pos=0, knoepfe=False):
        self.quelle, self.zeile, self.name = quelle, zeile, name
        self.anz, self.stuecke, self.liste = anz, stuecke, liste
        self.zeilen = zeilen
        self.pos = pos             # token of the call
        self.knoepfe = knoepfe     # a message box's buttons

    def ort(self):
        return f"{self.quelle}:{self.zeile}"

    def literale(self):
        return [s.text for s in self.stuecke if s.text is not None]

    def ganz(self):
        return all(s.text is not None for s in self.stuecke)

    def text(self):
        return "".join(s.text if s.text is not None else LEER for s in self.stuecke)


def feldtabellen(alle):
    """(file, field name) -> literals at that field's place in the rows of that file's tables of its struct."""
    felder = {}                                  # struct name -> field names in order
    for q in alle:
        toks, paar = q.toks, q.paar
        for i in range(len(toks) - 2):
            if toks[i].text in ("struct", "class") and toks[i + 1].art == "id":
                j = i + 2
                while j < len(toks) and toks[j].text not in ("{", ";"):
                    j += 1
                if j >= len(toks) or toks[j].text != "{" or j not in paar:
                    continue
                namen = []
                k = j + 1
                letzte = None
                while k < paar[j]:
                    t = toks[k]
                    if t.text in "({[" and k in paar:
                        if t.text == "(":
                            letzte = None          # a method: no field
                            k = paar[k] + 1
                            while k < paar[j] and toks[k].text not in (";", "{"):
                                k += 1
                            if k < paar[j] and toks[k].text == "{":
                                k = paar[k]
                            k += 1
                            continue
                        if t.text == "{" and letzte:
                            namen.append(letzte)
                            letzte = None
                        k = paar[k] + 1
                        continue
                    if t.art == "id":
                        letzte = t.text
                    elif t.text in (";", ",", "="):
                        if letzte and letzte not in ("public", "private", "protected"):
                            namen.append(letzte)
                        letzte = None
                        if t.text == "=":
                            while k < paar[j] and toks[k].text not in (";", ","):
                                if toks[k].text in "({[" and k in paar:
                                    k = paar[k]
                                k += 1
                            continue
                    elif t.text == ":":
                        letzte = None
                    k += 1
                felder[toks[i + 1].text] = namen
                q.eigenefelder.update(namen)
    werte = {}
    for q in alle:
        toks, paar = q.toks, q.paar
        for i in range(len(toks) - 2):
            name = toks[i].text
            if name not in felder or toks[i].art != "id":
                continue
            # "S name[] = {", "S name[] {", "std::vector<S> name = {", "std::array<S, n> name{"
            j = i + 1
            while j < len(toks) and toks[j].text in (">", ",") or (j < len(toks) and toks[j].art == "num"):
                j += 1
            if j >= len(toks) or toks[j].art != "id":
                continue
            j += 1
            if j < len(toks) and toks[j].text == "[" and j in paar:
                j = paar[j] + 1
            if j < len(toks) and toks[j].text == "=":
                j += 1
            if j >= len(toks) or toks[j].text != "{" or j not in paar:
                continue
            k = j + 1
            ende = paar[j]
            if toks[k].text == "{" and k in paar and paar[k] + 1 < ende and toks[paar[k] + 1].text == "}":
                k += 1                             # std::array's double braces
            while k < ende:
                if toks[k].text == "{" and k in paar:
                    zeile = q.argumente(k, paar[k])
                    for n, feld in enumerate(felder[name]):
                        if n < len(zeile) and len(zeile[n]) == 1 and zeile[n][0].art == "str":
                            werte.setdefault((q.name, feld), []).append(zeile[n][0].text)
                    k = paar[k]
                k += 1
    return werte


def rueckgabetexte(alle, global_):
    """(file or None, function name) -> (source, [(position, returned expression)]) of functions returning texts."""
    aus = {}
    for q in alle:
        toks = q.toks
        for a, e, _, name, lambda_, _ in q.koerper:
            if not name or lambda_:
                continue
            stellen = []
            i = a
            while i < e:
                if toks[i].text == "return":
                    j = i + 1
                    tiefe = 0
                    while j < e and not (toks[j].text == ";" and tiefe == 0):
                        if toks[j].text in "([{":
                            tiefe += 1
                        elif toks[j].text in ")]}":
                            tiefe -= 1
                        j += 1
                    ausdruck = toks[i + 1:j]
                    if any(t.art == "str" for t in ausdruck):
                        stellen.append((i, ausdruck))
                    i = j
                i += 1
            if stellen:
                schluessel = (None if name in global_ else q.name, name)
                if schluessel in aus:
                    aus[schluessel][1].extend(stellen) if aus[schluessel][0] is q else None
                else:
                    aus[schluessel] = (q, stellen)
    return aus


def quellen(ordner=None):
    """The program's sources, or every source under the folders given."""
    for o in ordner or [os.path.join(WURZEL, o) for o in ORDNER]:
        for wurzel, _, dateien in sorted(os.walk(o)):
            for d in sorted(dateien):
                if d.endswith((".cpp", ".h")):
                    yield Quelle(os.path.join(wurzel, d))


def formfuer(formen, name, args, datei, eigene=()):
    # a form of the file itself first: it hides one of the same name
    for f in sorted(formen.get(name, []), key=lambda f: f.datei is None):
        if f.datei is None and (name, len(args)) in eigene:
            continue                               # a lambda of the file hides the form of that name
        passt = f.anzahl is None or f.anzahl - f.weglassbar <= len(args) <= f.anzahl
        if passt and (f.datei is None or f.datei == datei):
            return f
    return None


# Words before a name that make "name(...)" a declaration, not a call.
KEINTYP = {"return", "else", "case", "throw", "new", "delete", "co_return", "co_yield", "do", "sizeof"}


def deklaration(toks, i):
    if i == 0:
        return False
    v = toks[i - 1]
    if v.art == "id" and v.text not in KEINTYP:
        return True
    if v.text in ("*", "&", "&&") and i >= 2 and toks[i - 2].art == "id" and toks[i - 2].text not in KEINTYP:
        # "T* name(" and "T& name(" declare; "a * b(" is rare in text code
        return i >= 3 and toks[i - 3].text in (";", "{", "}", "(", ",", "const", "static")
    if v.text == ">" :
        return True
    return False


def inkopf(alle):
    """Names declared in a header: their wrappers serve every file."""
    namen = set()
    for q in alle:
        if q.name.endswith(".h"):
            for i in range(len(q.toks) - 1):
                if q.toks[i].art == "id" and q.toks[i + 1].text == "(":
                    namen.add(q.toks[i].text)
    return namen


def finden(alle):
    """Every text that reaches a call form, and the wrappers found on the way."""
    formen = {k: list(v) for k, v in FORMEN.items()}
    global_ = inkopf(alle)
    felder = feldtabellen(alle)
    rueckgaben = rueckgabetexte(alle, global_)
    for _ in range(6):
        funde = []
        neu = {}
        vorgaben = {}
        for q in alle:
            an = Analyse(q, formen, felder, rueckgaben)
            toks = q.toks
            eigene = {(k[3], len(k[2])) for k in q.koerper if k[4] and k[3]}
            for i in range(len(toks) - 1):
                t = toks[i]
                if t.art != "id" or toks[i + 1].text != "(" or (i + 1) not in q.paar:
                    continue
                if t.text in KEINEFORMEN or deklaration(toks, i):
                    continue
                args = q.argumente(i + 1, q.paar[i + 1])
                form = formfuer(formen, t.text, args, q.name, eigene)
                if form is None:
                    continue
                if form.art is not None and form.art < len(args):
                    artname = args[form.art][-1].text if args[form.art] else ""
                    if artname in FELDARTEN:
                        continue
                # texts shown as given: by the form itself, or by its switch
                ja = uebersetzt(form, args)
                roh = list(form.roh) if ja else [k for k in form.texte if k not in form.immer] + list(form.roh)
                for idx in roh:
                    if idx < len(args):
                        for alt in an.ausdruck(args[idx], i):
                            funde.append(Fund(q.name, t.zeile, t.text, -1, alt, False, pos=i,
                                              knoepfe=idx in form.knoepfe))
                for idx, anz in form.texte.items():
                    if not ja and idx not in form.immer:
                        continue
                    if idx >= len(args):
                        continue
                    if anz is None:
                        w = schalterwert(args[1]) if len(args) > 1 else "0"
                        anz = int(w) if w and w.lstrip("-").isdigit() else 5
                    for alt in an.ausdruck(args[idx], i):
                        param = [s.wer[6:] for s in alt if s.wer and s.wer.startswith("param:")]
                        if param:
                            koerper = q.koerperbei(i)
                            fname = funktionsname(q, koerper)
                            # only a parameter that is the whole text makes a wrapper: a
                            # file name glued into a message does not
                            if fname and fname not in KEINEFORMEN and param[0] in koerper[2] and len(alt) == 1:
                                pidx = koerper[2].index(param[0])
                                ganz = len(alt) == 1
                                # a function of a form's name stands for that file only
                                datei = None if fname in global_ and not koerper[4] and fname not in FORMEN \
                                    else q.name
                                vorgaben[(fname, len(koerper[2]), datei)] = koerper[5]
                                neu.setdefault((fname, len(koerper[2]), datei), {})[pidx] = (
                                    anz if ganz else 5, idx in form.zeilen, idx in form.knoepfe)
                            if len(alt) == 1:
                                continue
                        funde.append(Fund(q.name, t.zeile, t.text, anz, alt, form.liste, idx in form.zeilen,
                                          pos=i, knoepfe=idx in form.knoepfe))
        geaendert = False
        for (fname, n, datei), texte in neu.items():
            liste = formen.setdefault(fname, [])
            if not any(f.anzahl == n and f.datei == datei for f in liste):
                liste.append(Form({i: a for i, (a, _, _) in texte.items()}, n, datei=datei,
                                  weglassbar=vorgaben.get((fname, n, datei), 0),
                                  zeilen=[i for i, (_, z, _) in texte.items() if z],
                                  knoepfe=[i for i, (_, _, k) in texte.items() if k]))
                geaendert = True
        if not geaendert:
            return funde, formen
    return funde, formen


def funktionsname(q, koerper):
    return koerper[3] if koerper else None


FUELLWOERTER = set("""der die das den dem des ein eine einen einem einer und oder mit von zu zur zum in im
    an am auf aus bei nach für über unter durch diese dieser diesen dieses wird werden ist sind kann können Sie""".split())


def satzzeilen(alle):
    """Sentences that run over separate text items of a dialog: (where, first line, next line).

    Consecutive add(x, y, "...", dialogart::text, 0) calls at one x, the next
    at most 30 below, where a line ends without a full stop, question or
    exclamation mark or colon: each item would be translated on its own."""
    funde = []
    for q in alle:
        toks = q.toks
        zeilen = []
        for i in range(len(toks) - 1):
            if toks[i].text != "add" or toks[i + 1].text != "(" or (i + 1) not in q.paar:
                continue
            args = q.argumente(i + 1, q.paar[i + 1])
            if len(args) != 5 or len(args[2]) != 1 or args[2][0].art != "str":
                continue
            if [t.text for t in args[3]][-1:] != ["text"] or schalterwert(args[4]) != "0":
                continue
            x, y = " ".join(t.text for t in args[0]), " ".join(t.text for t in args[1])
            zeilen.append((i, x, y, args[2][0].text, toks[i].zeile))
        for (i1, x1, y1, t1, z1), (i2, x2, y2, t2, z2) in zip(zeilen, zeilen[1:]):
            if x1 != x2 or not (y1.isdigit() and y2.isdigit()) or not 0 < int(y2) - int(y1) <= 30:
                continue
            if q.koerperbei(i1) != q.koerperbei(i2):
                continue
            if not WORT.search(t1) or not WORT.search(t2) or re.search(r"[.!?:]\s*$", t1) or t2[:1].isspace():
                continue
            # the next line goes on with the sentence: it begins in lower case,
            # or this one ends with a comma, a hyphen or a word that ends no sentence
            letztes = t1.split()[-1] if t1.split() else ""
            if t2[:1].islower() or letztes[-1:] in ",-" or letztes in FUELLWOERTER:
                funde.append((f"{q.name}:{z1}", t1, t2))
    return funde


def alleliterale(alle):
    """(text, where) of every literal of the program."""
    for q in alle:
        for t in q.toks:
            if t.art == "str":
                yield t.text, f"{q.name}:{t.zeile}"


# ---------------------------------------------------------------- tables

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
            i += 1
            continue
        f_ = zeilen[i + 1] if i + 1 < len(zeilen) else ""
        if len(f_) < 3 or not f_.startswith("F:"):
            i += 1
            continue
        paare.append((z[2:].split(ENDEMARKE)[0], f_[2:].split(ENDEMARKE)[0]))
        i += 2
    return paare


def laenge(s):
    return len(s.encode("utf-16-le")) // 2


def buchstabe(c):
    return c.isalpha()


def wortgrenzen(text, p, d):
    """d found at p in text does not begin or end inside a word."""
    if d and buchstabe(d[0]) and p > 0 and buchstabe(text[p - 1]):
        return False
    e = p + len(d)
    if d and buchstabe(d[-1]) and e < len(text) and buchstabe(text[e]):
        return False
    return True


def finde(text, d):
    p = text.find(d)
    while p >= 0 and not wortgrenzen(text, p, d):
        p = text.find(d, p + 1)
    return p


class Uebersetzer:
    """The program's lookup: the whole text, else the parts, longest first, whole words only."""

    def __init__(self, paare):
        self.exakt = {}
        for d, e in paare:
            self.exakt.setdefault(d, e)
        self.sortiert = sorted(self.exakt.items(), key=lambda p: -laenge(p[0]))

    def __call__(self, text, anz):
        if text in self.exakt:
            return self.exakt[text]
        if anz <= 0:
            return text
        rest = text
        ergebnis = text
        for d, e in self.sortiert:
            if laenge(d) < anz or d not in rest:
                continue
            p = finde(rest, d)
            if p < 0:
                continue
            rest = rest[:p] + rest[p + len(d):]
            q = finde(ergebnis, d)
            if q >= 0:
                ergebnis = ergebnis[:q] + e + ergebnis[q + len(d):]
        return ergebnis


def woerter(text):
    return set(WORT.findall(text))


# ---------------------------------------------------------------- the check

def befunde(tabellen, ohneliste=None, zeigen=False, ordner=None):
    """The faults found, and (pairs, texts of call forms) counted."""
    fehler = []
    paare = []
    for t in tabellen:
        paare += tabelle_lesen(t, fehler)
    ue = Uebersetzer(paare)
    # The German vocabulary: the words of the German sides that no English
    # side uses (in any case), and the words that are German anyway.
    englisch = set()
    for d, e in paare:
        englisch |= {w.lower() for w in woerter(e)}
    deutsch = {w for d, _ in paare for w in woerter(d) if w.lower() not in englisch}
    deutsch |= DEUTSCH

    def deutschewoerter(text):
        return sorted(w for w in woerter(text) if w in deutsch or re.search("[äöüÄÖÜß]", w))

    for d, e in paare:
        if not e:
            fehler.append(f"empty English side: {d!r}")
        elif any(w in DEUTSCH or re.search("[äöüÄÖÜß]", w) for w in woerter(re.sub(r"\([^)]*\)", "", e))) and e != d:
            fehler.append(f"German on the English side: {d!r} -> {e!r}")

    alle = list(quellen(ordner))
    funde, _ = finden(alle)
    erreicht = set()
    gemeldet = set()

    def melden(text, schluessel=None):
        schluessel = schluessel or text
        if schluessel not in gemeldet:
            gemeldet.add(schluessel)
            fehler.append(text)

    def posten(t):
        return [p for p in t.split("|") if p.strip() not in ("", "S", "Sepa")]

    for f in sorted(funde, key=lambda f: (f.quelle, f.zeile)):
        texte = f.literale()
        if zeigen:
            print(f"{f.ort()}\t{f.name}\t{f.anz}\t{f.text()!r}")
        if f.anz < 0:
            # shown as given: German words in a literal stay on screen
            erreicht.update(texte)
            for t in texte:
                if deutschewoerter(t):
                    melden(f"{f.ort()}: {f.name}() shows {t!r} as given: translate it first", (f.ort(), t))
            continue
        erreicht.update(texte)
        if not any(WORT.search(t) for t in texte):
            continue
        if f.ganz():
            t = f.text()
            if t in ue.exakt:
                e = ue.exakt[t]
                if f.zeilen and t.count("|") != e.count("|"):
                    melden(f"{f.ort()}: {t!r} has {t.count('|')} lines or items, its English {e!r} {e.count('|')}")
                continue
            if f.liste and "|" in t:
                # an item list: looked up whole, then item by item
                if all(p in ue.exakt or p + "|" in ue.exakt or not WORT.search(p) for p in posten(t)):
                    continue
            if not deutschewoerter(t) and all(w.lower() in englisch for w in woerter(t)):
                continue                               # English as it stands ("12.1.2026 Version 1.01")
            melden(f"{f.ort()}: no English pair for {t!r}")
            continue
        if f.liste:
            # a list put together from lists: each literal's items are looked up
            for t in texte:
                for p in posten(t):
                    if WORT.search(p) and p not in ue.exakt and p + "|" not in ue.exakt:
                        melden(f"{f.ort()}: no English pair for the item {p!r}")
            continue
        # put together at run time
        aus = ue(f.text(), f.anz)
        rest = deutschewoerter(aus.replace(LEER, " "))
        if f.anz > 0 and not rest:
            # a piece with a word of four letters or more that no pair covers
            # stays as it is: German whatever the vocabulary knows
            for t in texte:
                if re.search(r"[A-Za-zÄÖÜäöüß]{4,}", t) and t not in ue.exakt and t in aus:
                    rest = [t]
                    break
        if rest:
            if f.anz == 0:
                melden(f"{f.ort()}: {f.name}() looks up whole texts, but {f.text()!r} is put together: "
                       f"translate its parts before (German left: {', '.join(rest)})", (f.ort(), "ganz"))
            else:
                kurz = [t for t in texte if deutschewoerter(t) and laenge(t) < f.anz]
                fehlt = [t for t in texte if deutschewoerter(t) and t not in ue.exakt
                         and set(deutschewoerter(t)) & set(rest)]
                grund = []
                if fehlt:
                    grund.append("no pair for " + ", ".join(repr(t) for t in fehlt))
                if kurz:
                    grund.append("too short for the part lookup: " + ", ".join(repr(t) for t in kurz))
                melden(f"{f.ort()}: German left in {aus!r} ({'; '.join(grund) or ', '.join(rest)})",
                       (f.ort(), "teile", tuple(fehlt), tuple(kurz)))

    for ort, a, b in satzzeilen(alle):
        melden(f"{ort}: a sentence runs over separate text items ({a!r} / {b!r}): "
               f"give them to textzeilen as one text")

    ohne = set()
    if ohneliste:
        with open(ohneliste, encoding="utf-8") as fl:
            for nr, zeile in enumerate(fl, 1):
                zeile = zeile.strip()
                if not zeile or zeile.startswith("#"):
                    continue
                texte = [t.text for t in zerlegen(zeile.split(" #")[0]) if t.art == "str"]
                if len(texte) != 1:
                    fehler.append(f"{ohneliste}:{nr}: not a quoted text")
                    continue
                ohne.add(texte[0])
    gesehen = set()
    for text, ort in alleliterale(alle):
        if text in erreicht or text in ue.exakt or text in gesehen:
            continue
        gesehen.add(text)
        if text in ohne:
            continue
        rest = deutschewoerter(text)
        if rest:
            melden(f"{ort}: German literal {text!r} reaches no call form and has no pair; "
                   f"give it one, or list it in {os.path.basename(ohneliste or 'the list of texts not shown')}")
    for t in sorted(ohne - gesehen - {x for x, _ in alleliterale(alle)}):
        fehler.append(f"listed as not shown but no longer in the sources: {t!r}")

    return fehler, (len(paare), len(funde))


# ---------------------------------------------------------------- the collection for the native check

# Forms whose texts are drawn into the picture (the translator's werbinich 1).
BILDFORMEN = {"typecs", "tcscen", "tcsend", "typecsxy", "tcscenxy", "tcsendxy", "typecsweiss", "tcscenweiss",
              "tcsendweiss", "typecshintergrund", "tcscenhintergrund", "tcsendhintergrund", "formattextausgeben",
              "formattextzentriert", "formattextrechts", "formattextmitbox", "formattextboxzentriert"}
DIALOGANFANG = {"init", "trinit"}


def maskiert(s):
    return s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def gruppe(q, pos):
    """The dialog or menu a call belongs to: its function, from the last dialog start before it."""
    best = None
    for k in q.koerper:
        if not k[4] and k[0] < pos < k[1] and (best is None or k[1] - k[0] < best[1] - best[0]):
            best = k
    if best is None:
        return q.name
    toks = q.toks
    teil = sum(1 for i in range(best[0], pos + 1)
               if toks[i].text in DIALOGANFANG and i + 1 < len(toks) and toks[i + 1].text == "(")
    return f"{q.name}:{toks[best[0]].zeile}:{teil}"


def sammlung(datei, ordner=None):
    """Writes every text that reaches a call form, one line a text: where, the form, the part length
    (-1 shown as given), the translator's kind of text, the dialog or menu it belongs to, what its
    access keys are (k: a message box's buttons, m: a menu's items, l: another list, d: an item),
    then its pieces: L and a literal, R and the expression of a piece known only at run time."""
    alle = list(quellen(ordner))
    nach_name = {q.name: q for q in alle}
    funde, formen = finden(alle)
    global_ = inkopf(alle)
    felder = feldtabellen(alle)
    rueckgaben = rueckgabetexte(alle, global_)
    aufrufe = {}                              # function name -> [(source, call token, arguments)]
    for q in alle:
        toks = q.toks
        for i in range(len(toks) - 1):
            if toks[i].art == "id" and toks[i + 1].text == "(" and (i + 1) in q.paar and not deklaration(toks, i):
                aufrufe.setdefault(toks[i].text, []).append((q, i, q.argumente(i + 1, q.paar[i + 1])))

    def parameterwerte(q, fname, n, k, tiefe):
        """The literal texts the callers of fname (n parameters) pass as its parameter k."""
        werte = []
        for aq, ai, args in aufrufe.get(fname, []):
            # callers in the function's own file: a name of another file may be another function
            if len(args) != n or aq is not q:
                continue
            for alt in Analyse(aq, formen, felder, rueckgaben).ausdruck(args[k], ai):
                if alt and all(x.text is not None for x in alt):
                    werte.append("".join(x.text for x in alt))
                elif len(alt) == 1 and alt[0].wer and alt[0].wer.startswith("param:") and tiefe < 3:
                    koerper = aq.koerperbei(ai)
                    if koerper and koerper[3] and not koerper[4] and alt[0].wer[6:] in koerper[2]:
                        werte += parameterwerte(aq, koerper[3], len(koerper[2]), koerper[2].index(alt[0].wer[6:]),
                                                tiefe + 1)
        return werte

    def eingesetzt(f):
        """The alternatives of f with each parameter of its function replaced by what its callers pass."""
        q = nach_name[f.quelle]
        koerper = q.koerperbei(f.pos)
        ergebnis = [f.stuecke]
        # a text shown as given may have been translated on its way: only a
        # parameter that goes straight into a translating form is filled in
        if f.anz < 0 or not koerper or not koerper[3] or koerper[4]:
            return ergebnis
        fname, param = koerper[3], koerper[2]
        for s in [s for s in f.stuecke if s.wer and s.wer.startswith("param:")]:
            k = param.index(s.wer[6:]) if s.wer[6:] in param else -1
            if k < 0:
                continue
            werte = parameterwerte(q, fname, len(param), k, 0)
            if not werte:
                continue
            neu = []
            for a in ergebnis:
                for w in sorted(set(werte)):
                    neu.append([Stueck(w) if x is s else x for x in a])
            ergebnis = neu[:32]
        return ergebnis

    zeilen = set()
    for f in funde:
        q = nach_name[f.quelle]
        if f.knoepfe:
            art = "k"
        elif f.liste:
            art = "m" if f.name == "menuepopup" else "l"
        else:
            art = "d"
        wer = 1 if f.name in BILDFORMEN else 2
        for stuecke in eingesetzt(f):
            teile = ["L" + maskiert(s.text) if s.text is not None else "R" + maskiert(s.wer or "") for s in stuecke]
            zeilen.add("\t".join([f.ort(), f.name, str(f.anz), str(wer), gruppe(q, f.pos), art] + teile))
    with open(datei, "w", encoding="utf-8", newline="\n") as aus:
        for z in sorted(zeilen):
            aus.write(z + "\n")
    return len(zeilen)


def pruefen(tabellen, ohneliste, zeigen, ordner=None):
    fehler, (paare, funde) = befunde(tabellen, ohneliste, zeigen, ordner)
    for f in fehler:
        print("error:", f)
    print(f"{paare} pairs, {funde} texts of call forms, {len(fehler)} errors")
    return 1 if fehler else 0


def main():
    args = sys.argv[1:]
    zeigen = "--texte" in args
    args = [a for a in args if a != "--texte"]
    ohne = None
    ordner = None
    if "--ohne" in args:
        k = args.index("--ohne")
        ohne = args[k + 1]
        del args[k:k + 2]
    if "--sammlung" in args:
        k = args.index("--sammlung")
        n = sammlung(args[k + 1])
        print(f"{n} texts of call forms written to {args[k + 1]}")
        return 0
    if "--quellen" in args:
        k = args.index("--quellen")
        ordner = [args[k + 1]]
        del args[k:k + 2]
    if not args:
        print(__doc__)
        return 2
    return pruefen(args, ohne, zeigen, ordner)


if __name__ == "__main__":
    sys.exit(main())
