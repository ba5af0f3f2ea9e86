/*
 * Drives the hydrograph export of command 406 through scripted dialogs and compares the written
 * files with the values in memory. The fixture loads a small transient example, sets a start date
 * and picks two points through command 405. A test then queues its dialog and file-name answers in
 * the order in which the command will ask for them, and runs the command after that. Results come
 * back through the files, the recorded boxes and the global objects for hydrographs, results and
 * time display, which the tests share and SetUp therefore prepares anew.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/schnitt.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "results/einheitentexte.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/routing.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"
#include "tests/fehlerdateisystem.h"

namespace ganglinienexport_test {

namespace {

// Binary mode keeps the carriage returns that the line checks depend on. A file that can't be
// opened gives an empty string, not an error.
std::string lesen(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Splits at the line feed and expects a carriage return before it. A line without one is reported
// but still stored, so the indexes used by the callers don't shift. Text ending in a line break
// gives no extra empty line at the end.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) {
        EXPECT_TRUE(!l.empty() && l.back() == '\r') << l;
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
        z.push_back(l);
    }
    return z;
}

// Leaves two picked points behind, so index 1 stands for node 1 and index 2 for node b in the
// hydrograph arrays.
class ganglinienexportbefehle : public tmalertest {
protected:
    tplandialoge dialoge;
    rbeispielvorgabe v;
    std::int32_t b = 0;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        // The settings and the two objects below are global; without the reset, points from an
        // earlier test would add to the count checked at the end of SetUp.
        auswertungseinstellungenzuruecksetzen();
        ganglinienobjekt = tkruvzeit();
        schnittobjekt.allesnullsetzen();
        sicherungskopiewaehlen(projektaendern());
        v.systemart = 5;
        v.feld = 1;
        v.zeitschritte = 3;
        v.nx = 10;
        v.ny = 4;
        v.boeden = 1;
        ASSERT_TRUE(laden(beispiel("brunnen.kvr", v)));
        ergebnisdaten.zeiteinheit = 2;
        zeitanzeige.starttag = 15;
        zeitanzeige.startmonat = 6;
        zeitanzeige.startjahr = 2010;
        zeitanzeige.startstunde = 0;
        // Two points, nodes 1 and b, picked as the user picks them.
        dialoge.knopf("&OK       ");
        dialoge.plan([](const rdialoglauf& l) { return tdialogantwort().klick(tplandialoge::id(l, "&OK      ")); });
        befehlausfuehren(405);
        // Node in the middle of the grid, counted from 1 with nx + 1 nodes to a row: 4 / 2 * 11 +
        // 10 / 2 + 1 = 28.
        b = (v.ny / 2) * (v.nx + 1) + v.nx / 2 + 1;
        for (const std::int32_t k : {std::int32_t{1}, b}) {
            ganglinienobjekt.knotenhinzufuegen(ergebnisdaten.knotenx[static_cast<std::size_t>(k)],
                                               ergebnisdaten.knoteny[static_cast<std::size_t>(k)]);
        }
        ASSERT_EQ(ganglinienobjekt.anzahlknoten, 2);
        // Drops the boxes recorded during the set-up, so that a test sees just those of its own
        // commands.
        boxen = {};
    }
    void speicherantwort(const std::filesystem::path& p) {
        // The name ends in an explicit null character that counts towards the string's length.
        standarddialoge.dateiantworten.push_back({true, p.string() + std::string(1, '\0'), 1});
    }
    // The start-date dialog: OK with the values shown.
    void startdatumok() { dialoge.knopf("&OK       "); }
    std::filesystem::path datei(const std::string& name) const { return ordner / name; }
};

// 406 as the user goes: "ASCII  " and "QOR-LUMISTA  " of the point dialog,
// then one point shown and "QOR-LUMISTA  " of the diagram dialog.
TEST_F(ganglinienexportbefehle, knoepfeschreibendateien) {
    auto& g = ganglinienobjekt;
    dialoge.knopf("ASCII  ");
    speicherantwort(datei("tabelle.txt"));
    dialoge.knopf("QOR-LUMISTA  ");
    startdatumok();
    speicherantwort(datei("satz.gis"));
    // Only point 2 shown, OK; the diagram dialog's export, then OK.
    dialoge.plan([](const rdialoglauf& l) {
        // Clearing the box of point 1 leaves node b, which is why the title and the file below are
        // checked against index 2.
        return tdialogantwort().kreuz(tplandialoge::id(l, "1"), false).klick(tplandialoge::id(l, "&OK      "));
    });
    dialoge.knopf("QOR-LUMISTA  ");
    dialoge.plan([](const rdialoglauf& l) {
        EXPECT_EQ(l.titel, "Export QOR-LUMISTA");
        EXPECT_EQ(l.elemente.at(0).text, "Export einer Ganglinie: " + std::to_string(ganglinienobjekt.knotennummern[2]));
        return tdialogantwort().klick(tplandialoge::id(l, "&OK       "));
    });
    speicherantwort(datei("punkt.gng"));
    dialoge.knopf("&OK         ");
    befehlausfuehren(406);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    // An entry left here would mean that a planned dialog never opened.
    EXPECT_TRUE(dialoge.plaene.empty());
    // The initial state plus three time steps, stored from index 1 to 4.
    ASSERT_EQ(g.anzahlzeiten, 4);
    // The table: the two points as shown at the button.
    const auto tabelle = zeilen(lesen(datei("tabelle.txt")));
    // A heading and four times, so tabelle[4] belongs to rzeit[4].
    ASSERT_EQ(tabelle.size(), 5u);
    EXPECT_EQ(tabelle[0], "Zeit\t1\t" + std::to_string(b));
    std::istringstream z(tabelle[4]);
    double t = 0, w1 = 0, w2 = 0;
    char tab1 = 0, tab2 = 0;
    // Skipping of blanks is switched off before each separator, or the tab would be swallowed and
    // the next digit read in its place.
    z >> t >> std::noskipws >> tab1 >> std::skipws >> w1 >> std::noskipws >> tab2 >> std::skipws >> w2;
    EXPECT_EQ(tab1, '\t');
    EXPECT_NEAR(t, g.rzeit[4], 0.0005);
    EXPECT_NEAR(w2, g.werte[2][4], 0.0005);
    // The single hydrograph: point b, days from 15 June 2010 (40344).
    const auto gng = zeilen(lesen(datei("punkt.gng")));
    // Thirteen heading lines, the last holding the count of values, and then four value lines at
    // indexes 13 to 16.
    ASSERT_EQ(gng.size(), 17u);
    EXPECT_EQ(gng[0], "MORVENAGANG V 5.0");
    EXPECT_EQ(gng[11], std::to_string(b));
    EXPECT_EQ(gng[12], "4");
    EXPECT_EQ(std::stod(gng[5]), ergebnisdaten.knotenx[static_cast<std::size_t>(b)]);
    for (std::size_t i = 1; i <= 4; ++i) {
        std::istringstream s(gng[12 + i]);
        long tag = 0;
        double w = 0;
        // Stays at -1 when the line ends before its third column, which the check below then
        // catches.
        int minute = -1;
        s >> tag >> w >> minute;
        // Rounded to whole seconds before the day is cut off: 0.9999999999 days becomes 86400 s
        // and counts as day 1, where a plain floor would give day 0.
        const double sek = std::nearbyint(g.rzeit[i] * 86400);
        EXPECT_EQ(tag, 40344 + static_cast<long>(std::floor(sek / 86400))) << gng[12 + i];
        EXPECT_NEAR(w, g.werte[2][i], 0.00005);
        EXPECT_GE(minute, 0);
    }
    // The data set: both curves, the first line and the curve count.
    const std::string gis = lesen(datei("satz.gis"));
    EXPECT_EQ(gis.substr(0, 19), "MORVENA DtstzV 27\r\n");
    // The line breaks on both sides make this match a whole line, so a count of 12 would not pass
    // as 2.
    EXPECT_NE(gis.find("\r\n2   Anzahl Ganglinien\r\n"), std::string::npos);
    EXPECT_NE(gis.find("\r\n14.6.2010\r\n"), std::string::npos);
}

// The start-date dialog refuses 31 February and repeats; cancel keeps the
// date as it was and writes nothing.
TEST_F(ganglinienexportbefehle, startdatumpruefenundabbrechen) {
    // Forgets file dialogs opened earlier, so the final check speaks for this export alone.
    standarddialoge.dateidialoge.clear();
    dialoge.knopf("QOR-LUMISTA  ");
    dialoge.plan([](const rdialoglauf& l) {
        return tdialogantwort()
            .text(tplandialoge::id(l, "Tag", 1), "31")
            .text(tplandialoge::id(l, "Monat", 1), "2")
            .klick(tplandialoge::id(l, "&OK       "));
    });
    // The repeated dialog must still show the refused day.
    dialoge.plan([](const rdialoglauf& l) {
        const auto& e = l.elemente;
        const int tag = tplandialoge::id(l, "Tag", 1);
        const auto feld = std::find_if(e.begin(), e.end(), [&](const auto& x) { return x.id == tag; });
        EXPECT_EQ(ohneblanks(feld->text), "31");
        return tdialogantwort().klick(tplandialoge::id(l, "&Abbruch  "));
    });
    // After the cancelled export the point dialog is still open and needs its own answer.
    dialoge.knopf("&Abbruch ");
    befehlausfuehren(406);
    EXPECT_TRUE(boxen.gezeigt.empty());
    // The date error arrives as a system message, not as one of the recorded boxes, so both lists
    // are checked.
    ASSERT_EQ(system->meldungen.size(), 1u);
    EXPECT_EQ(system->meldungen[0].rfind("Fehler|Fehlerhaftes Datum !", 0), 0u) << system->meldungen[0];
    EXPECT_EQ(zeitanzeige.starttag, 15);
    EXPECT_EQ(zeitanzeige.startmonat, 6);
    EXPECT_TRUE(standarddialoge.dateidialoge.empty());
}

// The table's first row is the initial state, whatever the arrays held
// before: saved with its points, loaded again, F6 three times, the display
// settings alone of its evaluation file (Shift + 104), then 406 "ASCII  ".
TEST_F(ganglinienexportbefehle, anfangszeilenacheinstellungsladen) {
    theadlesseingabe eingabe;
    dienste.setze(&eingabe);
    const std::string kvr = projekt.ergebnisdateiname;
    const std::string da3 = std::filesystem::path(kvr).replace_extension(".da3").string();
    // Writes the evaluation file with the two points; it has to exist before the project is loaded
    // again.
    befehlausfuehren(102);
    ASSERT_TRUE(std::filesystem::exists(da3));
    const auto tabelle = [&](const std::string& name) {
        dialoge.knopf("ASCII  ");
        speicherantwort(datei(name));
        dialoge.knopf("&Abbruch ");
        befehlausfuehren(406);
        return zeilen(lesen(datei(name)));
    };
    ASSERT_TRUE(laden(kvr));
    // Reference table, taken before any step is read.
    const auto soll = tabelle("vorher.txt");
    ASSERT_EQ(soll.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        befehlausfuehren(701);
    }
    // Makes sure memory really holds the third step; otherwise the comparison at the end would
    // prove nothing.
    ASSERT_EQ(ergebnisdaten.aktuellezeit, projekt.zeitliste.MyGet(3));
    eingabe.gedrueckt.insert(ttaste::shift);
    standarddialoge.dateiantworten.push_back({true, da3 + std::string(1, '\0'), 1});
    befehlausfuehren(104);
    // Shift is held for command 104 alone and released before the next export.
    eingabe.gedrueckt.clear();
    ASSERT_EQ(ganglinienobjekt.anzahlknoten, 2);
    EXPECT_EQ(tabelle("nachher.txt"), soll);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
}

// Each write call failing in turn: the save-error box naming the file,
// no other box, and no file left behind.
TEST_F(ganglinienexportbefehle, schreibfehler) {
    tfehlerdateisystem fs;
    tdienste fehler;
    fehler.setze(&fs);
    for (const std::string name : {"tabelle.txt", "satz.gis"}) {
        // No upper bound: n grows until the export finishes with fewer than n calls. An export of
        // five calls fails at n = 1 to 5 and ends the loop at n = 6.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(name + " call " + std::to_string(n));
            fs.aufrufe = 0;
            fs.fehlerbei = n;
            fs.namen.clear();
            boxen = {};
            // Removes what the previous round may have left, so the existence checks refer to this
            // run.
            std::filesystem::remove(datei(name));
            if (name == "tabelle.txt") {
                dialoge.knopf("ASCII  ");
            } else {
                dialoge.knopf("QOR-LUMISTA  ");
                startdatumok();
            }
            speicherantwort(datei(name));
            dialoge.knopf("&Abbruch ");
            befehlausfuehren(406);
            // The planned failure was never reached, so this run must succeed. If aufrufe equals
            // n, the last call was the failing one and the error checks below apply.
            if (fs.aufrufe < n) {
                EXPECT_TRUE(boxen.gezeigt.empty());
                EXPECT_FALSE(lesen(datei(name)).empty());
                // At least three calls must have been counted, which shows that the export really
                // goes through the failing file system.
                EXPECT_GT(n, 3);
                break;
            }
            if (fs.namen[static_cast<std::size_t>(n - 1)] == "anlegen" && std::filesystem::exists(datei(name))) {
                EXPECT_TRUE(boxen.gezeigt.empty());   // a failed creation is tried once more
                continue;
            }
            ASSERT_EQ(boxen.gezeigt.size(), 1u) << fs.namen.back();
            EXPECT_EQ(boxen.gezeigt[0], "Fehler|Fehler beim Speichern der Datei |" + name + " ||OK      |");
            EXPECT_FALSE(std::filesystem::exists(datei(name)));
        }
    }
}

}  // namespace

}  // namespace ganglinienexport_test
