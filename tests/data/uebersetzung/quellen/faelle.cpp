// Sources that hand texts to the translator, each case a fault the check
// must find or a form it must accept (tools/uebersetzung/quelltexte_test.py).
#include "base/dialogs/diazuvo.h"
#include "tests/data/uebersetzung/quellen/faelle.h"

namespace {

// A wrapper: its parameter reaches the translator whole.
void hinweis(std::string_view text) { programmmeldunguebersetzt("Hinweis", text, "OK      |", 1); }

const char* const art = "Grundwasser";

}  // namespace

void faelle(int n, const std::string& name) {
    tdiazuvo& d = hauptdialog;
    d.init(w, "Titel mit Paar", 0);
    d.add(0, 0, "Text ohne Paar", dialogart::text, 0);
    d.add(0, 20, n > 1 ? "Auswahl eins" : "Auswahl zwei", dialogart::text, 0);
    d.add(0, 40, "12.5", dialogart::zahlfeld, 0);  // a field's value, no text
    d.add(0, 60, uebersetzedialog("Menge ") + name, dialogart::text, 1);
    d.add(0, 80, uebersetzedialog("Wert von " + name), dialogart::text, 1);
    programmmeldunguebersetzt("Fehler", "Datei " + name + "|ist kaputt !|", "OK      |", 1);
    programmmeldunguebersetzt("Fehler", "Nur " + name + " Knoten|", "OK      |", 1);
    programmmeldung("Fehler", "Nicht übersetzt|", "OK      |", 1);  // shows its lines as given
    d.add(0, 180, "Ohne Übersetzung", dialogart::text, 1);
    hinweis("Gewickelter Hinweis|");
    d.add(0, 100, art, dialogart::text, 0);
    d.add(0, 120, "Ein Satz, der hier", dialogart::text, 0);
    d.add(0, 140, "nicht endet.", dialogart::text, 0);
    d.textzeilen(0, 160, 20, "Zwei Zeilen|auf Deutsch|", 0);
    d.addcombo(0, 200, "eins|zwei|drei|", 100, 100, 1, 0);
    const std::string s = "Nicht gezeigte Kennung V01";
    const std::string t = "Ungezeigter deutscher Satz ohne Paar";
}

// Pages of lines: a table of the file, handed line by line to a function
// that keeps them in a list, shown from that list line by line.
const std::vector<std::vector<const char*>> seitentabelle = {{"Titel mit Paar", "Seitenzeile ohne Paar"}};

class tseiten {
public:
    void zeile(std::string_view z) { liste[0].emplace_back(z); }
    void zeigen() {
        for (const auto& seite : liste) {
            for (const auto& z : seite) {
                hauptdialog.add(0, 0, z, dialogart::text, 0);
            }
        }
    }
    std::vector<std::vector<std::string>> liste;
};

void seitenfuellen(tseiten& s) {
    for (const auto& seite : seitentabelle) {
        for (const char* z : seite) {
            s.zeile(z);
        }
    }
}

// A choice of texts given as a braced list and as a list filled in turn;
// a text in English words needs no pair.
int wahl(const std::vector<const char*>& texte) {
    for (const char* t : texte) {
        hauptdialog.add(0, 0, t, dialogart::text, 0);
    }
    return 0;
}

void waehlen(bool mehr) {
    (void)wahl({"Titel mit Paar", "Wahl ohne Paar"});
    std::vector<const char*> texte{"Titel mit Paar"};
    if (mehr) {
        texte.push_back("Weitere Wahl ohne Paar");
    }
    (void)wahl(texte);
    hauptdialog.add(0, 0, "Title with a pair", dialogart::text, 0);
}

void meldungenzeigen() {
    for (const rmeldungszeile& m : meldungstabelle) {
        hauptdialog.add(0, 0, m.text, dialogart::text, 0);
    }
}
