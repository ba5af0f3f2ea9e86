// Every text the sources hand to the translator, collected by
// tools/uebersetzung/quelltexte.py --sammlung, put together with realistic
// run-time pieces and translated by the program's own translator with the
// shipped tables in English. Fails on a run-time piece the translation
// changed, on a German word left (Debian's German word list, less the words
// that are English too) and on an access key used twice in one dialog, menu
// or message box where the German texts had distinct ones.
//
// Run by ctest as "uebersetzungspruefung" with KRUV_QUELLTEXTE naming the
// collection, KRUV_TABELLEN the folder of the tables and KRUV_WOERTER the
// folder of the word lists; skipped without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "base/textcodec.h"
#include "platform/headless/dateisystem.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "tests/woerterbuch.h"

namespace uebersetzer_quelltexte_test {

namespace {

struct rteil {
    bool literal = true;
    std::string text;  // the literal, or the expression of a run-time piece
};

// One text of a call form, as the collection writes it.
struct rtext {
    std::string ort;
    std::string form;
    int anz = 0;  // part length; -1: shown as given
    int wer = 2;
    std::string gruppe;  // the dialog or menu
    char art = 'd';      // k buttons, m menu items, l other list, d item
    std::vector<rteil> teile;
};

std::string unmaskiert(std::string_view s) {
    std::string a;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            a += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            a += s[i];
        }
    }
    return a;
}

std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::size_t a = 0;
    for (std::size_t e = zeile.find('\t'); e != std::string::npos; a = e + 1, e = zeile.find('\t', a)) {
        f.push_back(zeile.substr(a, e - a));
    }
    f.push_back(zeile.substr(a));
    return f;
}

std::vector<rtext> sammlunglesen(const std::string& datei) {
    std::vector<rtext> texte;
    std::ifstream f(datei, std::ios::binary);
    std::string zeile;
    while (std::getline(f, zeile)) {
        const std::vector<std::string> z = felder(zeile);
        if (z.size() < 6 || z[5].size() != 1) {
            continue;
        }
        rtext t{z[0], z[1], std::atoi(z[2].c_str()), std::atoi(z[3].c_str()), z[4], z[5][0], {}};
        for (std::size_t i = 6; i < z.size(); ++i) {
            if (!z[i].empty()) {
                t.teile.push_back({z[i][0] == 'L', unmaskiert(std::string_view(z[i]).substr(1))});
            }
        }
        texte.push_back(std::move(t));
    }
    return texte;
}

using woerterbuch::buchstabe;
using woerterbuch::klein;
using woerterbuch::twoerterbuch;
using woerterbuch::woerter;

bool enthaelt(std::string_view s, std::string_view teil) { return s.find(teil) != std::string_view::npos; }

// Translated texts put in by the code before the call.
bool uebersetzterruf(std::string_view wer) {
    for (const char* n :
         {"ruf:uebersetz", "ruf:tr", "ruf:dialogtext", "ruf:menuetext", "ruf:zeittext", "ruf:einheit", "ruf:groesse"}) {
        if (wer.substr(0, std::string_view(n).size()) == n) {
            return true;
        }
    }
    return false;
}

// The value a run-time piece stands for: what the program puts there, and
// what the user must see of it. Names from outside keep their German words.
struct rwert {
    std::string eingesetzt;
    std::string gezeigt;
};

rwert fuellwert(std::string_view wer, int n) {
    static const char* const zahlen[] = {"300000", "225000", "41", "12.5", "7"};
    const std::string pfad = "C:\\Daten\\Boden\\Knoten Schnitt.kvr";
    const std::string boden = "Schluff über Kies";
    const std::string k = klein(wer);
    if (enthaelt(k, "ruf:alsname")) {
        return {alsname(pfad), pfad};
    }
    if (uebersetzterruf(wer)) {
        return {"Hydraulic head [m]", "Hydraulic head [m]"};
    }
    for (const char* z : {"zahl", "to_string", "nummer", "anzahl", "zeitstr", "ganz", "wert"}) {
        if (enthaelt(k, z)) {
            const std::string v = zahlen[static_cast<std::size_t>(n) % std::size(zahlen)];
            return {v, v};
        }
    }
    if (enthaelt(k, "bod")) {
        return {boden, boden};
    }
    for (const char* z : {"name", "datei", "pfad", "ordner", "verzeichnis"}) {
        if (enthaelt(k, z)) {
            return {pfad, pfad};
        }
    }
    return {"Hydraulic head [m]", "Hydraulic head [m]"};
}

// A list looked up whole, else item by item (menus).
std::string listeuebersetzen(const std::string& text, int wer) {
    std::string ganz = uebersetze(text, 0, wer);
    if (ganz != text) {
        return ganz;
    }
    std::string a;
    std::size_t anfang = 0;
    for (std::size_t e = text.find('|'); e != std::string::npos; anfang = e + 1, e = text.find('|', anfang)) {
        std::string t = uebersetze(text.substr(anfang, e - anfang + 1), 0, wer);
        if (const std::size_t s = t.find('|'); s != std::string::npos) {
            t.erase(s, 1);
        }
        a += t + "|";
    }
    return a;
}

// The access key of a text: the character after a single "&", in lower
// case; empty when there is none. A message box's button without "&" has
// its first letter.
std::string zugriffstaste(std::string_view t, bool knopf) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == '&') {
            if (t[i + 1] == '&') {
                ++i;
                continue;
            }
            std::size_t p = i + 1;
            (void)utf8lesen(t, p, tfehlerbyte::ersatzzeichen);
            return klein(t.substr(i + 1, p - i - 1));
        }
    }
    if (knopf) {
        const std::size_t a = t.find_first_not_of(' ');
        if (a != std::string_view::npos) {
            std::size_t p = a;
            (void)utf8lesen(t, p, tfehlerbyte::ersatzzeichen);
            return klein(t.substr(a, p - a));
        }
    }
    return {};
}

std::vector<std::string> posten(std::string_view t) {
    std::vector<std::string> p;
    std::size_t a = 0;
    for (std::size_t e = t.find('|'); e != std::string_view::npos; a = e + 1, e = t.find('|', a)) {
        const std::string x(t.substr(a, e - a));
        const std::size_t b = x.find_first_not_of(' ');
        const std::string g = b == std::string::npos ? std::string() : x.substr(b, x.find_last_not_of(' ') - b + 1);
        if (!g.empty() && g != "S" && g != "Sepa") {
            p.push_back(x);
        }
    }
    return p;
}

// Keys used twice among the items of one list or box: "key: German keys".
std::vector<std::string> doppeltetasten(const std::vector<std::string>& de, const std::vector<std::string>& en,
                                        bool knopf) {
    std::vector<std::string> aus;
    if (de.size() != en.size()) {
        return aus;
    }
    for (std::size_t i = 0; i < en.size(); ++i) {
        for (std::size_t j = i + 1; j < en.size(); ++j) {
            const std::string a = zugriffstaste(en[i], knopf), b = zugriffstaste(en[j], knopf);
            if (!a.empty() && a == b && zugriffstaste(de[i], knopf) != zugriffstaste(de[j], knopf)) {
                aus.push_back("\"" + en[i] + "\" and \"" + en[j] + "\"");
            }
        }
    }
    return aus;
}

class tpruefung {
public:
    explicit tpruefung(const twoerterbuch& w) : woerter_(w) {}

    void pruefen(const rtext& t) {
        std::string deutsch;
        std::vector<std::string> gezeigt;
        bool mitwort = false;
        int n = 0;
        for (const rteil& s : t.teile) {
            if (s.literal) {
                deutsch += s.text;
                mitwort = mitwort || !woerter(s.text).empty();
            } else if (t.art == 'm') {
                // A menu's item list grown piece by piece: what it held before.
                continue;
            } else {
                const rwert w = fuellwert(s.text, n++);
                deutsch += w.eingesetzt;
                gezeigt.push_back(w.gezeigt);
            }
        }
        // Nothing of the program's own to judge; the language dialog names
        // every language in its own words on purpose.
        if (!mitwort || t.ort.rfind("base/dialogs/uebersetzer.cpp:", 0) == 0) {
            return;
        }
        std::string englisch;
        if (t.anz < 0) {
            englisch = deutsch;
        } else if (t.art == 'm' && t.anz == 0) {
            englisch = listeuebersetzen(deutsch, t.wer);
        } else {
            englisch = uebersetze(deutsch, t.anz, t.wer);
        }
        const std::string wo = t.ort + " " + t.form + "(): ";
        // The run-time pieces as they are, in their order.
        std::string rest = englisch;
        std::size_t ab = 0;
        for (const std::string& g : gezeigt) {
            const std::size_t p = rest.find(g, ab);
            if (p == std::string::npos) {
                melden(wo + "a run-time piece changed: \"" + g + "\" not in \"" + englisch + "\"");
                break;
            }
            rest.replace(p, g.size(), " ");
            ab = p + 1;
        }
        std::set<std::string> gefunden;
        for (const std::string& w : woerter(rest)) {
            if (woerter_.deutsch(w)) {
                gefunden.insert(w);
            }
        }
        if (!gefunden.empty()) {
            std::string liste;
            for (const std::string& w : gefunden) {
                liste += (liste.empty() ? "" : ", ") + w;
            }
            melden(wo + "German (" + liste + ") in \"" + englisch + "\"");
        }
        if (t.art == 'k' || t.art == 'm') {
            for (const std::string& d : doppeltetasten(posten(deutsch), posten(englisch), t.art == 'k')) {
                melden(wo + "access key twice: " + d);
            }
        } else if (t.art == 'd') {
            tasten_[t.gruppe].push_back(
                {t.ort + t.form, zugriffstaste(deutsch, false), zugriffstaste(englisch, false), englisch});
        }
    }

    // Items of one dialog or menu bar: one English key for two calls whose
    // German keys differ.
    void gruppenpruefen() {
        for (const auto& [gruppe, liste] : tasten_) {
            for (std::size_t i = 0; i < liste.size(); ++i) {
                for (std::size_t j = i + 1; j < liste.size(); ++j) {
                    const rtaste& a = liste[i];
                    const rtaste& b = liste[j];
                    if (a.ruf != b.ruf && !a.englisch.empty() && a.englisch == b.englisch && a.deutsch != b.deutsch) {
                        melden(gruppe + ": access key twice: \"" + a.text + "\" and \"" + b.text + "\"");
                    }
                }
            }
        }
    }

    const std::vector<std::string>& befunde() const { return befunde_; }

private:
    struct rtaste {
        std::string ruf, deutsch, englisch, text;
    };
    void melden(const std::string& m) {
        if (gemeldet_.insert(m).second) {
            befunde_.push_back(m);
        }
    }
    const twoerterbuch& woerter_;
    std::map<std::string, std::vector<rtaste>> tasten_;
    std::vector<std::string> befunde_;
    std::set<std::string> gemeldet_;
};

std::string umgebung(const char* name) {
    const char* w = std::getenv(name);
    return w == nullptr ? std::string() : std::string(w);
}

}  // namespace

TEST(uebersetzungspruefung, jedertextenglischmitnamenwiesiesind) {
    const std::string sammlung = umgebung("KRUV_QUELLTEXTE");
    const std::string tabellen = umgebung("KRUV_TABELLEN");
    const std::string woerterordner = umgebung("KRUV_WOERTER");
    if (sammlung.empty() || tabellen.empty() || woerterordner.empty()) {
        GTEST_SKIP() << "KRUV_QUELLTEXTE, KRUV_TABELLEN or KRUV_WOERTER not set";
    }
    const std::vector<rtext> texte = sammlunglesen(sammlung);
    ASSERT_GT(texte.size(), 1000u) << sammlung;
    const twoerterbuch woerter(woerterordner);
    ASSERT_FALSE(woerter.leer()) << "word lists of wngerman, wamerican and wbritish in " << woerterordner;
    theadlessdateisystem dateisystem;
    tdienste dienste;
    dienste.setze(&dateisystem);
    tabellendateien.clear();
    uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{tabellen + "/", "", ""});
    ASSERT_TRUE(uebersetzer->vorhanden());
    ASSERT_TRUE(uebersetzer->lesen("Units", 0));
    uebersetzer->schalter_dialog_uebersetzen = 1;
    uebersetzer->schalter_graphik_uebersetzen = 2;
    uebersetzer->allesuebersetzen_de_uk_es_ru = 2;
    tpruefung p(woerter);
    for (const rtext& t : texte) {
        p.pruefen(t);
    }
    p.gruppenpruefen();
    uebersetzer.reset();
    tabellendateien.clear();
    std::ostringstream s;
    for (const std::string& b : p.befunde()) {
        s << b << "\n";
    }
    EXPECT_TRUE(p.befunde().empty()) << p.befunde().size() << " faults:\n" << s.str();
}

}  // namespace uebersetzer_quelltexte_test
