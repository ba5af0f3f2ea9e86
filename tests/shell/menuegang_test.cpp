#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/textcodec.h"
#include "evaluation/auswertungseinstellungen.h"
#include "base/umgebung.h"
#include "base/zahltext.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "evaluation/stromlinienpunkte.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/drucker.h"
#include "platform/headless/shelloeffnen.h"
#include "shell/befehle.h"
#include "shell/info.h"
#include "shell/laden.h"
#include "shell/maler.h"
#include "shell/dienste.h"
#include "shell/menues.h"
#include "shell/zustand.h"
#include "tests/dialoglage.h"
#include "tests/fehlerdateisystem.h"
#include "tests/pruefdialoge.h"
#include "tests/shell/shell_hilfe.h"
#include "tests/testdaten.h"
#include "tests/woerterbuch.h"

namespace menuegang_test {

namespace {

// The sample files of every menu state: flow results of the system kinds
// with their own menu items, heat and concentration results.
struct rzustand {
    const char* name;
    rbeispielvorgabe vorgabe;
};

std::vector<rzustand> zustaende() {
    std::vector<rzustand> z;
    auto fluss = [&](const char* name, std::int32_t art, std::int32_t schritte) {
        rbeispielvorgabe v;
        v.systemart = art;
        v.zeitschritte = schritte;
        v.feld = schritte > 0 ? 2 : 1;
        z.push_back({name, v});
    };
    fluss("horizontal stationaer", 1, 0);
    fluss("horizontal instationaer", 5, 3);
    fluss("leaky instationaer", 4, 3);
    fluss("vertikal stationaer", 2, 0);
    fluss("vertikal instationaer", 6, 3);
    for (bool waerme : {true, false}) {
        rbeispielvorgabe v;
        v.kennung = "WUZONEUWIN95_03";
        v.waerme = waerme;
        v.zeitschritte = 3;
        z.push_back({waerme ? "Waerme" : "Konzentration", v});
    }
    return z;
}

// Commands that end the program or load another file are left out.
bool auslassen(taktion a) { return a == taktion::beenden || a == taktion::zuletzt || a == taktion::laden; }

// The texts of tests/data/uebersetzung/texte.txt: every text the tests met
// that needs an English pair (one per line: kinds, tab, quoted text).
std::vector<std::string> gesammeltetexte() {
    std::vector<std::string> texte;
    std::ifstream f(testdaten() + "/uebersetzung/texte.txt", std::ios::binary);
    std::string zeile;
    while (std::getline(f, zeile)) {
        const size_t a = zeile.find("\t\"");
        if (zeile.empty() || zeile[0] == '#' || a == std::string::npos || zeile.back() != '"') {
            continue;
        }
        std::string t;
        for (size_t i = a + 2; i + 1 < zeile.size(); ++i) {
            char c = zeile[i];
            if (c == '\\' && i + 2 < zeile.size()) {
                const char n = zeile[++i];
                c = n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
            }
            t += c;
        }
        texte.push_back(t);
    }
    return texte;
}

// What the screen shows: every text asked of the translator and its answer,
// and every text drawn into the picture.
struct tantworten : ttextsammler {
    std::vector<std::pair<std::string, std::string>> liste;
    std::vector<std::string> gezeichnet;
    void gefragt(std::string_view text, int, int werbinich, std::string_view ergebnis) override {
        if (werbinich == 0) {
            gezeichnet.emplace_back(text);
        } else {
            liste.emplace_back(text, ergebnis);
        }
    }
};

bool buchstabe(char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

// t holds d, not as a part of a longer word.
bool enthaelt(const std::string& t, const std::string& d) {
    for (size_t p = t.find(d); p != std::string::npos; p = t.find(d, p + 1)) {
        const bool vorn = p == 0 || !buchstabe(d.front()) || !buchstabe(t[p - 1]);
        const size_t e = p + d.size();
        const bool hinten = e == t.size() || !buchstabe(d.back()) || !buchstabe(t[e]);
        if (vorn && hinten) {
            return true;
        }
    }
    return false;
}

// The words (four letters or more) of a text.
std::set<std::string> woerter(const std::string& t) {
    std::set<std::string> w;
    std::string wort;
    for (size_t i = 0; i <= t.size(); ++i) {
        const unsigned char c = i < t.size() ? static_cast<unsigned char>(t[i]) : ' ';
        if (buchstabe(static_cast<char>(c))) {
            wort += static_cast<char>(c);
        } else {
            if (utf8zeichen(wort) >= 4) {
                w.insert(wort);
            }
            wort.clear();
        }
    }
    return w;
}

// Message boxes answered with their first button as the tests' queue does,
// each noted with its texts as the program's box would show them.
struct tboxensammler : tbasisumgebung {
    std::set<std::tuple<std::string, std::string, std::string, int>> boxen;
    int meldungsbox(std::string_view t, std::string_view z, std::string_view k, int v) override {
        boxen.emplace(t, z, k, v);
        return 1;
    }
    int uebersetztemeldungsbox(std::string_view t, std::string_view z, std::string_view k, int v) override {
        return meldungsbox(uebersetze(t, 5, 2), uebersetze(z, 5, 2), uebersetze(k, 5, 2), v);
    }
    std::string uebersetzedialog(std::string_view text) override { return ::uebersetzedialog(text); }
    std::string uebersetzeteile(std::string_view text) override { return uebersetze(text, 5, 2); }
};


// Everything the program asks of the translator and draws: a text asked
// again after it came back changed from the translator was translated twice.
struct tzweimalsammler : ttextsammler {
    const std::set<std::string>* deutsch = nullptr;   // the tables' German texts
    std::vector<std::string> gezeichnet;
    std::set<std::string> antworten;                   // changed answers and their lines
    std::vector<std::string> zweimal;
    void gefragt(std::string_view text, int, int werbinich, std::string_view ergebnis) override {
        if (werbinich == 0) {
            gezeichnet.emplace_back(text);
            return;
        }
        const std::string t = ohnenamenmarken(text);
        if (antworten.count(t) != 0 && deutsch->count(t) == 0) {
            zweimal.push_back(t);
        }
        if (ergebnis == t) {
            return;
        }
        antworten.emplace(ergebnis);
        std::size_t a = 0;
        for (std::size_t e = ergebnis.find('|'); e != std::string_view::npos; a = e + 1, e = ergebnis.find('|', a)) {
            if (e > a) {
                antworten.emplace(ergebnis.substr(a, e - a));
            }
        }
    }
};

bool mitmarke(std::string_view t) {
    return t.find("\xE2\x81\xA8") != std::string_view::npos || t.find("\xE2\x81\xA9") != std::string_view::npos;
}

// The access key of a shown text ("&&" is an ampersand), lower-case; 0: none.
char32_t zugriffstaste(std::string_view t) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != '&') {
            continue;
        }
        if (t[i + 1] == '&') {
            ++i;
            continue;
        }
        std::size_t p = i + 1;
        (void)utf8lesen(t, p, tfehlerbyte::ersatzzeichen);
        const std::string k = woerterbuch::klein(t.substr(i + 1, p - i - 1));
        std::size_t q = 0;
        return utf8lesen(k, q, tfehlerbyte::ersatzzeichen);
    }
    return 0;
}

class menuegangtest : public tmalertest {
protected:
    tpruefdialoge dialoge;
    theadlessdrucker drucker;
    theadlessshelloeffnen shell;
    tdienste mitdialogen;
    std::filesystem::path vorher;
    // Runs before each command of allebefehle.
    std::function<void()> vorjedembefehl;

    void SetUp() override {
        tmalertest::SetUp();
        mitdialogen.setze(&dialoge).setze(&drucker).setze(&shell);
        // Files a command writes under its proposed name stay in the test's folder.
        vorher = std::filesystem::current_path();
        std::filesystem::current_path(ordner);
        // The shipped tables with nothing translated: the language item and
        // its dialog are offered as on a German system.
        const std::string o = laufzeitordner();
        tabellendateien.clear();
        uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{o, o, o});
        uebersetzer->lesen("Units", 0);
        sprache(false);
    }
    static void sprache(bool englisch) {
        uebersetzer->schalter_dialog_uebersetzen = englisch ? 1 : 0;
        uebersetzer->schalter_graphik_uebersetzen = englisch ? 2 : 0;
    }
    void TearDown() override {
        uebersetzer.reset();
        tabellendateien.clear();
        std::filesystem::current_path(vorher);
        mitdialogen.zuruecksetzen();
        tmalertest::TearDown();
    }

    // A section of three nodes and two hydrograph points, as a user would
    // have picked them.
    static void punktebereit() {
        auto& s = schnittobjekt;
        s.anzpotknoten = 3;
        for (std::int32_t k = 1; k <= 3; ++k) {
            s.potknoten[static_cast<size_t>(k)] = 11 + k;
        }
        auto& g = ganglinienobjekt;
        g.anzahlknoten = 2;
        g.knotennummern[1] = 12;
        g.knotennummern[2] = 30;
        g.darstellen[1] = g.darstellen[2] = schalterja;
        g.flag_knoten = schalternein;
    }

    // Every command of the menu shown, each run twice: its dialogs closed at
    // once, then its first dialogs confirmed; after each the sheet is drawn.
    // With knoepfe, once more for each further button of the command's
    // first dialog, pressed, and the next two dialogs confirmed: the
    // sub-dialogs. A section and two hydrograph points stand ready, as a
    // user would have picked them, so that their diagrams are drawn too.
    // nachher sees each run of a command (its number times ten plus the
    // dialogs confirmed).
    void allebefehle(tbefehlsstand stand, const std::function<void(int)>& nachher = {}, bool knoepfe = false) {
        punktebereit();
        for (const auto& zeile : befehlstabelle(stand, ergebnisdaten.systemart, mitwassergehalten())) {
            if (auslassen(zeile.aktion)) {
                continue;
            }
            std::vector<int> weitere;
            const auto lauf = [&](int ok, int knopf) {
                SCOPED_TRACE(zeile.nummer * 10 + ok);
                SCOPED_TRACE(knopf);
                if (vorjedembefehl) {
                    vorjedembefehl();
                }
                dialoge.antworten.clear();
                if (knopf > 0) {
                    dialoge.antworten.push_back(tdialogantwort().klick(knopf));
                }
                dialoge.vorgabeknoepfe = ok;
                dialoge.laeufe.clear();
                standarddialoge.dateiantworten.clear();
                befehlausfuehren(zeile.nummer);
                if (knopf == 0 && ok > 0 && !dialoge.laeufe.empty()) {
                    for (const rsteuerelement& e : dialoge.laeufe.front().elemente) {
                        if (e.klasse == 0x0080 && (e.stil & 0x0F) == 0x00 && e.frei) {
                            weitere.push_back(e.id);
                        }
                    }
                }
                if (nachher) {
                    nachher(zeile.nummer * 10 + ok);
                }
                programmzustand.daumenkinolaeuft = false;
                flaeche.liste.clear();
                EXPECT_TRUE(bildzeichnen("x.cad", false));
            };
            for (int ok : {0, 3}) {
                lauf(ok, 0);
            }
            for (int knopf : knoepfe ? weitere : std::vector<int>{}) {
                lauf(2, knopf);
            }
        }
        dialoge.vorgabeknoepfe = 0;
    }
};

// Nothing crashes, hangs or leaves the state it cannot draw; the texts of
// every menu and of each command's first dialogs are asked for on the way
// (the translation table's collection runs through here).
TEST_F(menuegangtest, jederbefehljedeszustands) {
    startmenue();
    befehlausfuehren(201);
    befehlausfuehren(202);
    for (const auto& z : zustaende()) {
        SCOPED_TRACE(z.name);
        ASSERT_TRUE(laden(beispiel("gang.kvr", z.vorgabe)));
        ASSERT_FALSE(projekt.keinedaten);
        allebefehle(aktuellerstand());
    }
}

// The shipped tables read with the program's reader: one pair per "D:"
// line, all from UTF-8, none with an empty English side; every text the
// tests met has its pair; every character of the English texts has a glyph
// in the program's vector font, so picture texts draw in English (a text
// that reads the same in both languages brings no new character).
TEST_F(menuegangtest, tabellen) {
    ASSERT_EQ(tabellendateien.size(), 2u);
    size_t zeilen = 0;
    for (const auto& t : tabellendateien) {
        EXPECT_TRUE(t.bunicode) << t.dname;
        std::ifstream f(t.dname, std::ios::binary);
        std::string z;
        while (std::getline(f, z)) {
            zeilen += z.rfind("D:", 0) == 0 ? 1 : 0;
        }
    }
    const ttranslate& u = *uebersetzer;
    EXPECT_EQ(u.deutsch.size(), zeilen);
    ASSERT_EQ(u.english.size(), u.deutsch.size());
    const std::set<std::string> deutsch(u.deutsch.begin(), u.deutsch.end());
    const auto texte = gesammeltetexte();
    ASSERT_GT(texte.size(), 1000u);
    for (const std::string& t : texte) {
        EXPECT_EQ(deutsch.count(t), 1u) << "no English pair: " << t;
    }
    textslotsstarten();
    ASSERT_TRUE(slotgeladen(1));
    const t_char_vec& vektor = *schriftzustand.zeichensaetze[1];
    for (size_t k = 0; k < u.english.size(); ++k) {
        const std::string& e = u.english[k];
        EXPECT_FALSE(e.empty());
        if (e == u.deutsch[k]) {
            continue;  // the same in both languages: the language list's names
        }
        size_t pos = 0;
        while (pos < e.size()) {
            const char32_t c = utf8lesen(e, pos, tfehlerbyte::ersatzzeichen);
            unsigned char b = 0;
            const bool bekannt = windows1252byte(c, b);
            EXPECT_TRUE(bekannt && (c == U' ' || c == U'\t' || vektor.c[b].anzahl > 0))
                << "no glyph for U+" << std::hex << static_cast<unsigned>(c) << " in " << e;
        }
    }
}

// The same walk in English: no German text of the collected list is left in
// what the menus, dialogs, messages and pictures show.
TEST_F(menuegangtest, englisch) {
    std::map<std::string, std::string> paare;
    for (size_t k = 0; k < uebersetzer->deutsch.size(); ++k) {
        paare.emplace(uebersetzer->deutsch[k], uebersetzer->english[k]);
    }
    std::vector<std::string> deutsch;
    for (const std::string& t : gesammeltetexte()) {
        const auto p = paare.find(t);
        if (p != paare.end() && p->second != t && textlaenge(t) >= 5) {
            deutsch.push_back(t);
        }
    }
    tantworten antworten;
    dienste.setze(textsammler, &antworten);
    sprache(true);
    startmenue();
    for (const auto& z : zustaende()) {
        SCOPED_TRACE(z.name);
        ASSERT_TRUE(laden(beispiel("gang.kvr", z.vorgabe)));
        allebefehle(aktuellerstand());
    }
    ASSERT_GT(antworten.liste.size(), 1000u);
    ASSERT_GT(antworten.gezeichnet.size(), 100u);
    // Drawn texts: no word that only the German side of the tables knows;
    // the soil names come from the result file.
    std::set<std::string> englischewoerter, deutschewoerter;
    for (const auto& [d, e] : paare) {
        const auto w = woerter(e);
        englischewoerter.insert(w.begin(), w.end());
    }
    for (const auto& [d, e] : paare) {
        for (const std::string& w : woerter(d)) {
            if (englischewoerter.count(w) == 0) {
                deutschewoerter.insert(w);
            }
        }
    }
    std::set<std::string> bodennamen;
    for (const auto& b : ergebnisdaten.boeden) {
        bodennamen.insert(b.bezei);
    }
    std::set<std::string> gemeldetegezeichnete;
    for (const std::string& t : antworten.gezeichnet) {
        if (bodennamen.count(t) != 0) {
            continue;
        }
        for (const std::string& w : woerter(t)) {
            if (deutschewoerter.count(w) != 0 && gemeldetegezeichnete.insert(t).second) {
                ADD_FAILURE() << "German word \"" << w << "\" drawn in \"" << t << "\"";
            }
        }
    }
    const std::set<std::string> programmtexte(deutsch.begin(), deutsch.end());
    std::set<std::string> gemeldet;
    for (const auto& [frage, antwort] : antworten.liste) {
        // Untouched texts that are no program text: names from the result
        // file, and item lists the menu builder then asks for item by item.
        if (frage == antwort && programmtexte.count(frage) == 0) {
            continue;
        }
        for (const std::string& d : deutsch) {
            if (enthaelt(antwort, d) && gemeldet.insert(antwort).second) {
                ADD_FAILURE() << "German \"" << d << "\" left in \"" << antwort << "\"";
            }
        }
    }
}

// Every dialog the menus open, with the sub-dialogs of their buttons, and
// every message box they show, in German and in English, as a user with a
// 1024 x 768 screen sees them: each item inside the dialog, no two items
// over each other, each frame around whole items, every label, button and
// caption as wide as its text, no dialog or frame much wider than what it
// holds, the dialog on the screen. Natively the walk runs once in each of
// the Wine rig's two font setups, the layout and the check measuring each
// character as those fonts draw it (tests/dialoglage.h); under Wine it
// measures in the real font and each dialog is drawn by Windows and checked
// there (tests/dialoglage_win32.h).
TEST_F(menuegangtest, dialogezeigenihretexte) {
    const dialoglage::tschirm schirm(*system, dialoge);
    const techtebasis basis(*system);
    dialoge.zeigen = true;
    // Two streamline start points stand ready, so that the streamline
    // dialogs open.
    vorjedembefehl = [] {
        const auto& d = ergebnisdaten;
        if (auswertungseinstellungen.startpunktanzahl == 0) {
            const double y = (d.knotenymin + d.knotenymax) / 2;
            startpunkthinzufuegen(d.knotenxmin + 0.3 * (d.knotenxmax - d.knotenxmin), y);
            startpunkthinzufuegen(d.knotenxmin + 0.7 * (d.knotenxmax - d.knotenxmin), y);
        }
    };
    std::set<std::string> titel, gemeldet;
    const auto pruefen = [&](int lauf) {
        for (const rdialoglauf& l : dialoge.laeufe) {
            titel.insert(l.titel);
            if (dialogeechtgezeigt) {
                continue;
            }
            for (const std::string& f : dialoglage::lagefehler(l, &dialoge)) {
                if (gemeldet.insert(l.titel + ": " + f).second) {
                    ADD_FAILURE() << "command " << lauf / 10 << ", dialog \"" << l.titel << "\": " << f;
                }
            }
        }
        dialoge.laeufe.clear();
    };
    // The message boxes of the walk, answered with their first button, then
    // each shown once more by the program's own box.
    tboxensammler sammler;
    tdienste mitsammler;
    mitsammler.setze(&sammler);
    const auto boxenpruefen = [&] {
        dialoge.vorgabeknoepfe = 0;
        dialoge.antworten.clear();
        for (const auto& [t, z, k, v] : sammler.boxen) {
            dialoge.laeufe.clear();
            (void)mymessagebox(t, z, k, v, true);
            pruefen(0);
        }
        sammler.boxen.clear();
    };
    for (const dialoglage::raufbau& aufbau : dialoglage::aufbauten(dialogeechtgezeigt)) {
        SCOPED_TRACE(aufbau.name);
        dialoge.schriftbilder = aufbau.schriften;
        for (const bool englisch : {false, true}) {
            SCOPED_TRACE(englisch ? "English" : "German");
            sprache(englisch);
            startmenue();
            // The menu before any file is loaded.
            dialoge.laeufe.clear();
            allebefehle(aktuellerstand(), pruefen, true);
            for (const auto& z : zustaende()) {
                SCOPED_TRACE(z.name);
                ASSERT_TRUE(laden(beispiel("gang.kvr", z.vorgabe)));
                dialoge.laeufe.clear();
                allebefehle(aktuellerstand(), pruefen, true);
            }
            // The hydrograph pens: 406, OK, "Einstellen" with the old form off,
            // "Stifte und Strichelung".
            ASSERT_TRUE(laden(beispiel("gang.kvr", zustaende()[1].vorgabe)));
            punktebereit();
            dialoge.laeufe.clear();
            dialoge.antworten.clear();
            dialoge.vorgabeknoepfe = 1;
            befehlausfuehren(406);
            ASSERT_GE(dialoge.laeufe.size(), 2u);
            int ok = 0, alt = 0, stifte = 0;
            for (const rsteuerelement& e : dialoge.laeufe[0].elemente) {
                ok = e.klasse == 0x0080 && (e.stil & 0x0F) == 0x01 ? e.id : ok;
            }
            for (const rsteuerelement& e : dialoge.laeufe[1].elemente) {
                alt = leerzeichenweg(e.text) == uebersetze("Alte Darstellungsform", 5, 2) ? e.id : alt;
                stifte = leerzeichenweg(e.text) == uebersetze("Stifte und Strichelung", 5, 2) ? e.id : stifte;
            }
            ASSERT_NE(ok * alt * stifte, 0);
            pruefen(4060);
            dialoge.vorgabeknoepfe = 0;
            dialoge.antworten.push_back(tdialogantwort().klick(ok));
            dialoge.antworten.push_back(tdialogantwort().kreuz(alt, false).klick(stifte));
            befehlausfuehren(406);
            ASSERT_GE(dialoge.laeufe.size(), 3u);
            EXPECT_GT(dialoge.laeufe[2].elemente.size(), 160u) << dialoge.laeufe[2].titel;  // 40 rows of pens
            pruefen(4061);
            // The flip-book of a transient file drawn as isolines, with the timer
            // a started program has.
            dialoge.laeufe.clear();
            dialoge.antworten.clear();
            dialoge.vorgabeknoepfe = 2;
            befehlausfuehren(205);
            ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::isolinien);
            programmzustand.zeitgeberaktiv = true;
            dialoge.vorgabeknoepfe = 0;
            dialoge.laeufe.clear();
            befehlausfuehren(705);
            programmzustand.zeitgeberaktiv = false;
            ASSERT_EQ(dialoge.laeufe.size(), 1u);
            EXPECT_EQ(dialoge.laeufe[0].titel, englisch ? "\"Flip-book\"" : "\"Daumenkino\"");
            pruefen(7050);
            // "Speichern unter" onto a file another program holds, 250
            // characters deep: its box on the 1024 x 768 screen.
            boxenpruefen();
            sicherungskopiewaehlen(projektaendern());
            ASSERT_TRUE(laden(beispiel("gang.kvr", zustaende()[1].vorgabe)));
            {
                const std::string name = "Pumpversuch Brunnen 12.kvr";
                std::filesystem::path tief = ordner;
                for (int i = 1; tief.string().size() + 25 + name.size() <= 250; ++i) {
                    tief /= "Talaue Nord Variante " + std::to_string(i);
                }
                tief /= std::string(250 - tief.string().size() - name.size() - 2, 'x');
                std::filesystem::create_directories(tief);
                const std::string pfad = (tief / name).string();
                ASSERT_EQ(pfad.size(), 250u);
                tgehaltenedatei gehalten;
                gehalten.gehalten = pfad;
                tdienste dateien;
                dateien.setze(&gehalten);
                standarddialoge.dateiantworten.push_back({true, pfad + std::string(1, '\0'), 1});
                befehlausfuehren(103);
                ASSERT_EQ(sammler.boxen.size(), 1u);
                EXPECT_NE(std::get<1>(*sammler.boxen.begin()).find(pfad), std::string::npos)
                    << std::get<1>(*sammler.boxen.begin());
                boxenpruefen();
            }
            // The quit question of unsaved data.
            projektaendern().datengesichert = false;
            (void)beendenfragen();
            boxenpruefen();
        }
    }
    for (const std::string& f : dialoge.befunde) {
        ADD_FAILURE() << f;
    }
    for (const char* t : {"Geschwindigkeiten + Gradienten", "Kreisdiagramm der Wassermengen", "Allgemein (Werte in mm)",
                          "Stromlinien mit Streckeninkrement", "Stromlinien mit Zeitinkrement", "Knoten definieren",
                          "Einstellen", "Werte im Schnitt", "Bestätigen"}) {
        EXPECT_EQ(titel.count(t), 1u) << t;
    }
    EXPECT_GT(titel.size(), 100u);
}

// What the user sees in English: the data-set info box (104) of a
// transient flow file and the exit question, each text of the boxes as the
// dialog shows it.
struct techteboxen : tbasisumgebung {
    int meldungsbox(std::string_view t, std::string_view z, std::string_view k, int v) override {
        return mymessagebox(t, z, k, v, false);
    }
    std::string uebersetzedialog(std::string_view text) override { return ::uebersetzedialog(text); }
};

TEST_F(menuegangtest, englischeinfoboxundendfrage) {
    // The program's own message box, which translates, instead of the tests' queue.
    techteboxen echt;
    struct rzurueck {
        tbasisumgebung* alt;
        ~rzurueck() { basisumgebung = alt; }
    } zurueck{basisumgebung};
    basisumgebung = &echt;
    sprache(true);
    rbeispielvorgabe v;
    v.systemart = 5;
    v.zeitschritte = 3;
    v.feld = 2;
    ASSERT_TRUE(laden(beispiel("info.kvr", v)));
    const auto texte = [this] {
        std::string t = dialoge.laeufe.back().titel;
        for (const auto& e : dialoge.laeufe.back().elemente) {
            t += "\n" + e.text;
        }
        return t;
    };
    dialoge.laeufe.clear();
    befehlausfuehren(104);
    ASSERT_FALSE(dialoge.laeufe.empty());
    const std::string info = texte();
    const auto& d = ergebnisdaten;
    for (const std::string& z :
         {std::string("Info"), std::string("Horizontal plane system (transient)"),
          "with " + ganzzahltext(d.kel, 1) + " triangular elements and " + ganzzahltext(d.kkn, 1) + " nodes",
          std::string("Time ["), ganzzahltext(projekt.zeitpositionsliste.GetCount(), 1) + " times stored"}) {
        EXPECT_NE(info.find(z), std::string::npos) << z << " in\n" << info;
    }
    projektaendern().datengesichert = false;
    dialoge.laeufe.clear();
    dialoge.vorgabeknoepfe = 0;
    EXPECT_FALSE(beendenfragen());
    ASSERT_FALSE(dialoge.laeufe.empty());
    const std::string frage = texte();
    for (const char* z : {"Confirm", "The data are not saved yet !", "Do you really want to quit ?", "Yes", "No"}) {
        EXPECT_NE(frage.find(z), std::string::npos) << z << " in\n" << frage;
    }
    for (const char* w : {"Wollen", "abbrechen", "gesichert", "ja", "nein", "Zeiten", "Knoten", "System (inst"}) {
        EXPECT_EQ(info.find(w), std::string::npos) << w << " in\n" << info;
        EXPECT_EQ(frage.find(w), std::string::npos) << w << " in\n" << frage;
    }
}

// What reaches the platform in English, read where it arrives: the dialogs
// and boxes as run (title, items, list entries, tooltips), the menus, the
// status bar and the texts drawn, over the walk's commands with a file in a
// folder named with German words and soils named with words of the table;
// then once more with every writer's file held by another program. No mark
// of a name, no German word (Debian's lists), no name translated, no access
// key twice in one dialog, box or menu, no text translated twice.
TEST_F(menuegangtest, gezeigtetexte) {
    if (dialogeechtgezeigt) {
        GTEST_SKIP() << "Windows shows the dialogs here";
    }
    const woerterbuch::twoerterbuch woerter("/usr/share/dict");
    ASSERT_FALSE(woerter.leer());
    const std::set<std::string> deutsch(uebersetzer->deutsch.begin(), uebersetzer->deutsch.end());
    tzweimalsammler sammler;
    sammler.deutsch = &deutsch;
    tshellbasisumgebung boxen;
    tshellgrafikumgebung grafikboxen;
    tshellergebnisumgebung ergebnisboxen;
    tfehlerdateisystem fs;
    tdienste programm;
    programm.setze(&boxen).setze(&grafikboxen).setze(&ergebnisboxen).setze(&fs).setze(textsammler, &sammler);
    sprache(true);
    const std::string datei = "Daten/Boden/Schnitt Süd/Knoten Boden.kvr";
    std::filesystem::create_directories(ordner / "Daten" / "Boden" / "Schnitt Süd");
    const std::vector<std::string> boeden = {"Boden", "Rest", "Sand", "Kies", "Fundament", "Kies über Ton"};
    // Names taken out before the words are judged: the folders of the path.
    std::vector<std::string> namen = {"Knoten Boden", "Schnitt Süd"};
    for (const auto& teil : ordner) {
        if (!teil.string().empty() && teil.string() != "/") {
            namen.push_back(teil.string());
        }
    }
    namen.push_back("Daten");
    // The file's path as the recent files and the file dialogs show it.
    namen.push_back((ordner / datei).string());
    namen.push_back((ordner / "Daten" / "Boden" / "Schnitt Süd").string());
    std::sort(namen.begin(), namen.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    // A name's English as the tables would make it: never shown.
    std::vector<std::pair<std::string, std::string>> uebersetzt;
    for (const std::string n : {"Knoten Boden", "Schnitt Süd", "Kies über Ton"}) {
        for (int wer : {1, 2}) {
            const std::string e = uebersetze(n, 5, wer);
            if (e != n) {
                uebersetzt.emplace_back(n, e);
            }
        }
    }
    // A soil's name in English: drawn, it was translated ("Boden" gives the
    // legend's own heading).
    std::set<std::string> englischeboeden;
    for (const std::string& b : boeden) {
        if (b != "Boden" && uebersetzegraphik(b) != b) {
            englischeboeden.insert(uebersetzegraphik(b));
        }
    }
    std::set<std::string> gemeldet;
    const auto fehler = [&](const std::string& wo, const std::string& was, const std::string& text) {
        if (gemeldet.insert(wo.substr(0, wo.find(" [")) + was + "|" + text).second) {
            ADD_FAILURE() << wo << ": " << was << " in \"" << text << "\"";
        }
    };
    // feld: the text of an edit field, a value or a name the user may change.
    const auto pruefen = [&](const std::string& wo, const std::string& text, bool feld = false) {
        if (mitmarke(text)) {
            fehler(wo, "a name's mark", text);
        }
        for (const auto& [n, e] : uebersetzt) {
            if (text.find(e) != std::string::npos) {
                fehler(wo, "the name \"" + n + "\" translated", text);
            }
        }
        // A file's name alone ("Differenz.kvr", proposed from an earlier run) is a name.
        const std::size_t punkt = text.rfind('.');
        if (feld || (text.find(' ') == std::string::npos && punkt != std::string::npos && punkt > 0 &&
                     text.size() - punkt <= 9)) {
            return;
        }
        // A soil's name is shown alone, as the file holds it.
        if (std::find(boeden.begin(), boeden.end(), text) != boeden.end()) {
            return;
        }
        std::string rest = text;
        for (const std::string& n : namen) {
            for (std::size_t p = rest.find(n); p != std::string::npos; p = rest.find(n, p)) {
                rest.replace(p, n.size(), " ");
            }
        }
        for (const std::string& w : woerterbuch::woerter(rest)) {
            if (woerter.deutsch(w)) {
                fehler(wo, "German word \"" + w + "\"", text);
            }
        }
    };
    const auto tasten = [&](const std::string& wo, const std::vector<std::string>& texte) {
        std::map<char32_t, std::string> belegt;
        for (const std::string& t : texte) {
            const char32_t k = zugriffstaste(t);
            if (k == 0) {
                continue;
            }
            const auto [p, neu] = belegt.emplace(k, t);
            if (!neu) {
                fehler(wo, "access key of \"" + p->second + "\" twice", t);
            }
        }
    };
    std::size_t gezeichnet = 0;
    const auto gezeigt = [&](int lauf) {
        const std::string befehl = "command " + std::to_string(lauf / 10);

        for (const rdialoglauf& l : dialoge.laeufe) {
            if (l.titel == "Translation") {
                continue;                      // the language dialog names its switches in both languages
            }
            const std::string wo = befehl + ", dialog \"" + l.titel + "\"";
            pruefen(wo, l.titel);
            std::vector<std::string> mittaste;
            for (const rsteuerelement& e : l.elemente) {
                pruefen(wo, e.text, e.klasse == 0x0081);
                pruefen(wo, e.tooltip);
                for (const std::string& t : e.eintraege) {
                    pruefen(wo, t);
                }
                if (e.klasse == 0x0080 || (e.klasse == 0x0082 && (e.stil & 0x80) == 0)) {   // not SS_NOPREFIX
                    mittaste.push_back(e.text);
                }
            }
            for (const std::string& m : l.meldungen) {
                pruefen(wo, m);
            }
            tasten(wo + " [" + [&] {
                std::string a;
                for (const std::string& t : mittaste) {
                    a += t + "|";
                }
                return a;
            }() + "]", mittaste);
        }
        for (; gezeichnet < sammler.gezeichnet.size(); ++gezeichnet) {
            const std::string& t = sammler.gezeichnet[gezeichnet];
            pruefen(befehl + ", picture", t);
            if (englischeboeden.count(t) != 0) {
                fehler(befehl + ", picture", "a soil's name translated", t);
            }
        }
        for (const auto& [f, st] : oberflaeche.status) {
            for (const auto& [teil, t] : st.texte) {
                pruefen(befehl + ", status bar", t);
            }
        }
        for (const std::string& t : sammler.zweimal) {
            fehler(befehl, "translated twice", t);
        }
        sammler.zweimal.clear();
    };
    const auto menuepruefen = [&] {
        for (const rmenuepopupplan& p : menue()) {
            pruefen("menu", p.titel);
            std::vector<std::string> texte;
            for (const rmenueeintrag& e : p.eintraege) {
                if (!e.trenner) {
                    pruefen("menu \"" + p.titel + "\"", e.text);
                    texte.push_back(e.text.substr(0, e.text.find('\t')));
                }
            }
            tasten("menu \"" + p.titel + "\"", texte);
        }
        std::vector<std::string> leiste;
        for (const rmenuepopupplan& p : menue()) {
            leiste.push_back(p.titel);
        }
        tasten("menu bar", leiste);
    };
    startmenue();
    menuepruefen();
    for (const std::size_t z : {std::size_t{1}, std::size_t{5}}) {
        SCOPED_TRACE(zustaende()[z].name);
        projektaendern().datengesichert = true;   // no question before the next file
        ASSERT_TRUE(laden(beispiel(datei, zustaende()[z].vorgabe)));
        auto& d = ergebnisdaten;
        for (std::size_t i = 1; i < d.boeden.size(); ++i) {
            d.boeden[i].bezei = boeden[(i - 1) % boeden.size()];
        }
        d.mitbodennamen = true;
        menuepruefen();
        allebefehle(aktuellerstand(), gezeigt);
        // Every writer's file held by another program (the first write of
        // each command fails), then a full disk.
        vorjedembefehl = [&fs] {
            fs.aufrufe = 0;
            fs.fehlerbei = 1;
            fs.ursache = tdateifehler::inbenutzung;
        };
        allebefehle(aktuellerstand(), gezeigt);
        vorjedembefehl = [&fs] {
            fs.fehlerbei = 0;
            fs.platz = 0;
        };
        allebefehle(aktuellerstand(), gezeigt);
        vorjedembefehl = {};
        fs.fehlerbei = 0;
        fs.platz = -1;
    }
}

}  // namespace

}  // namespace menuegang_test
