#!/usr/bin/python3
"""The source check against sources with known faults (tests/data/uebersetzung/quellen)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import quelltexte  # noqa: E402

FALL = os.path.join(quelltexte.WURZEL, "tests", "data", "uebersetzung", "quellen")


class Quelltexte(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.fehler, _ = quelltexte.befunde([os.path.join(FALL, "tabelle.qor")], os.path.join(FALL, "ohne.txt"),
                                           ordner=[FALL])

    def test_jeder_fehler_gefunden(self):
        erwartet = [
            "no English pair for 'Text ohne Paar'",
            "no English pair for 'Auswahl zwei'",                     # one side of a choice
            "uebersetzedialog() looks up whole texts, but 'Wert von \\x01' is put together",
            "German left in 'File \\x01|ist kaputt !|' (no pair for '|ist kaputt !|')",
            "too short for the part lookup: 'Nur '",
            "no English pair for 'Gewickelter Hinweis|'",             # through a wrapper
            "a sentence runs over separate text items ('Ein Satz, der hier' / 'nicht endet.')",
            "'Zwei Zeilen|auf Deutsch|' has 2 lines or items, its English 'Two lines in English|' 1",
            "'eins|zwei|drei|' has 3 lines or items, its English 'one|two|' 2",
            "German literal 'Ungezeigter deutscher Satz ohne Paar' reaches no call form",
            "listed as not shown but no longer in the sources: 'Nicht mehr in den Quellen'",
            "programmmeldung() shows 'Nicht übersetzt|' as given",
            "add() shows 'Ohne Übersetzung' as given",
            "German on the English side: 'Prüfung' -> 'Prüfung und Test'",
            "no English pair for 'Seitenzeile ohne Paar'",           # kept in a list, shown from it
            "no English pair for 'Wahl ohne Paar'",                  # a braced list's element
            "no English pair for 'Weitere Wahl ohne Paar'",          # an element pushed back
            "no English pair for 'Kopfzeile ohne Paar'",             # a header's table, shown in a file
        ]
        for e in erwartet:
            with self.subTest(e):
                self.assertTrue(any(e in f for f in self.fehler), "\n".join(self.fehler))
        self.assertEqual(len(self.fehler), len(erwartet), "\n".join(self.fehler))

    def test_teile_nur_ganze_woerter(self):
        ue = quelltexte.Uebersetzer([("Spalte", "Column"), ("Datei", "File"), ("Knoten 12", "Node twelve")])
        faelle = [
            ("Spalten 3", 5, "Spalten 3"),
            ("3 Spalte", 5, "3 Column"),
            ("Datei-Nr. 2", 5, "File-Nr. 2"),
            ("Knoten 12", 0, "Node twelve"),
            ("Datei 1", 0, "Datei 1"),
        ]
        for text, anz, englisch in faelle:
            with self.subTest(text):
                self.assertEqual(ue(text, anz), englisch)


if __name__ == "__main__":
    unittest.main()
