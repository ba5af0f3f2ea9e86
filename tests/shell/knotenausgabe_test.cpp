/*
 * Runs menu commands through befehlausfuehren on small generated result files and checks what the
 * user would meet: dialog titles and item texts, message boxes, proposed file names, written files
 * and the settings kept. Dialog and file answers are queued before a command and used up while it
 * runs; the dialogs that ran are then read from dialoge.laeufe. Because settings, pens and export
 * name are global, the fixture resets part of them before each test, and several tests run one
 * command repeatedly to see what the earlier run left behind.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/dateien.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/knotenausgabe.h"
#include "evaluation/stromlinienpunkte.h"
#include "platform/headless/dialoge.h"
#include "shell/befehle.h"
#include "shell/routing.h"
#include "shell/start.h"
#include "tests/shell/shell_hilfe.h"

namespace knotenausgabe_test {

namespace {

// Turns a dialog's item number into the id that the queued answers use, so id(11) is 111.
constexpr int id(int nr) { return nr + 100; }

// Binary mode keeps each "\r\n" as two characters, which the line count and the offset check in
// asciiraster rely on. A file that cannot be opened gives an empty string.
std::string dateitext(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class knotenausgabebefehle : public tmalertest {
protected:
    theadlessdialoge dialoge;
    // The base set-up comes first, then the scripted dialogs are registered. The resets keep the
    // description lines, point mode and export name of an earlier test from leaking into this one.
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge);
        auswertungseinstellungenzuruecksetzen();
        programmzustand.punktmodus = {};
        asciiexportzuruecksetzen();
    }
    // Finds an item by its exact text, ampersand included, and takes the first match. A missing
    // text marks the test as failed but lets it run on with id 0.
    int elementid(const rdialoglauf& l, const std::string& text) {
        for (const auto& e : l.elemente) {
            if (e.text == text) {
                return e.id;
            }
        }
        ADD_FAILURE() << "no item " << text;
        return 0;
    }
};

// 401 of a flow file: the explanation, mode 37, and a click shows the box
// of the nearest node; 201 keeps the two description lines.
TEST_F(knotenausgabebefehle, einzelwerteundbeschreibung) {
    rbeispielvorgabe v;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
    befehlausfuehren(401);
    ASSERT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::einzelwertabfrage);
    // The click only means a node query while mode 37 is set, hence the ASSERT before it. Together
    // with the explanation of 401 this makes at least two runs.
    mausnachricht(tmausart::linksab, 300, 500);
    ASSERT_GE(dialoge.laeufe.size(), 2u);
    const auto& box = dialoge.laeufe.back();
    EXPECT_EQ(box.titel, "Einzelwerte");
    ASSERT_FALSE(box.elemente.empty());
    // rfind with start 0 compares the beginning only, so the node number that follows is left
    // open.
    EXPECT_EQ(box.elemente[0].text.rfind(" Werte am Knoten ", 0), 0u);
    EXPECT_EQ(box.elemente.back().text, "&OK");

    dialoge.antworten.push_back(tdialogantwort().text(id(2), "Damm Nord").klick(id(4)));
    befehlausfuehren(201);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Datensatzbeschreibung");
    EXPECT_EQ(auswertungseinstellungen.datensatzbeschreibung[0], "Damm Nord");
    // The same field is typed again but left through item 5 instead of 4, so the new text must be
    // dropped.
    dialoge.antworten.push_back(tdialogantwort().text(id(2), "anders").klick(id(5)));
    befehlausfuehren(201);
    EXPECT_EQ(auswertungseinstellungen.datensatzbeschreibung[0], "Damm Nord");
}

// 403: 10 x 4 divisions give 11 lines of 5 values in the chosen file;
// counts of 1 write nothing.
TEST_F(knotenausgabebefehle, asciiraster) {
    rbeispielvorgabe v;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    const std::string datei = (ordner / "raster.txt").string();
    dialoge.antworten.push_back(tdialogantwort().text(id(8), "10").text(id(10), "4").klick(id(11)));
    // The answer carries a closing null character after the name; asciiexportname is expected
    // without it.
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehlausfuehren(403);
    EXPECT_EQ(dialoge.laeufe.back().titel, "ASCII");
    const std::string text = dateitext(datei);
    std::size_t zeilen = 0;
    // Searching on from p + 2 steps over the pair just found, otherwise the loop would never end.
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) {
        ++zeilen;
    }
    EXPECT_EQ(zeilen, 11u);
    // The first line is 55 characters long: 4 divisions give 5 values, 11 characters for each on
    // average.
    EXPECT_EQ(text.find("\r\n"), 55u);
    EXPECT_EQ(asciiexport.asciiexportname, datei);
    // The file of the first run has to go, or its presence would hide whether the second run wrote
    // one.
    std::filesystem::remove(datei);
    dialoge.antworten.push_back(tdialogantwort().text(id(8), "1").klick(id(11)));
    befehlausfuehren(403);
    EXPECT_FALSE(std::filesystem::exists(datei));
    // A raster too large for memory: a message, no file asked for.
    const std::size_t gefragt = standarddialoge.dateiantworten.size();
    // This answer is bait: it must still be queued at the end, which gefragt + 1 proves, because
    // the save dialog was never opened.
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    dialoge.antworten.push_back(tdialogantwort().text(id(8), "10000").text(id(10), "10000").klick(id(11)));
    boxen.gezeigt.clear();
    befehlausfuehren(403);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0].rfind("Fehler|Raster zu groß !", 0), 0u) << boxen.gezeigt[0];
    EXPECT_EQ(standarddialoge.dateiantworten.size(), gefragt + 1);
    EXPECT_FALSE(std::filesystem::exists(datei));
}

// 403 as the first ASCII output after the start: the save dialog proposes
// the program's name with ".txt" in the start folder, so "Save" takes it;
// the name chosen is proposed the next time.
TEST_F(knotenausgabebefehle, asciirastervorschlag) {
    startzustand();
    const std::string start = aktuellesverzeichnis();
    rbeispielvorgabe v;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    const std::string datei = (ordner / "raster.txt").string();
    const std::size_t geoeffnet = standarddialoge.dateidialoge.size();
    dialoge.antworten.push_back(tdialogantwort().klick(id(11)));
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    befehlausfuehren(403);
    ASSERT_EQ(standarddialoge.dateidialoge.size(), geoeffnet + 1);
    const rdateidialog d = standarddialoge.dateidialoge.back();
    EXPECT_EQ(d.art, tdateidialogart::speichern);
    EXPECT_EQ(d.puffer, "QOR-KRUV.txt");
    EXPECT_EQ(d.startordner, dateiordner(start + "QOR-KRUV.txt"));
    EXPECT_EQ(d.filter.rfind("(*.txt)|*.txt|", 0), 0u) << d.filter;
    EXPECT_EQ(d.standardendung, "txt");
    EXPECT_TRUE(std::filesystem::exists(datei));
    dialoge.antworten.push_back(tdialogantwort().klick(id(11)));
    // No file answer is queued this time, since only the proposal matters: the name chosen before,
    // without its folder.
    befehlausfuehren(403);
    ASSERT_EQ(standarddialoge.dateidialoge.size(), geoeffnet + 2);
    EXPECT_EQ(standarddialoge.dateidialoge.back().puffer, "raster.txt");
}

// "Stifte": a colour chosen and a width typed are undone by Abbruch; OK
// keeps a typed width.
TEST_F(knotenausgabebefehle, stifteabbruch) {
    rbeispielvorgabe v;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    // A reference to the live table entry, while vorher is a copy; comparing the two shows whether
    // a command changed the pen.
    auto& stift = stiftzustand.stifttabelle[4];   // pen 5, "Stromlinie"
    const rstifttype_ext vorher = stift;
    // This first run only serves to learn the item ids and must leave the pen as it was.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    befehlausfuehren(503);
    const auto& erster = dialoge.laeufe.back();
    EXPECT_EQ(erster.titel, "Stifte");
    const int knopf = elementid(erster, "Stromlinie");
    int breite = 0;
    // The width field is the first item after the pen's button that shows the old width. Without
    // the id condition, an earlier pen of equal width could be taken.
    for (const auto& e : erster.elemente) {
        if (e.id > knopf && e.text == zahltext(vorher.penwidth, 1, 2)) {
            breite = e.id;
            break;
        }
    }
    ASSERT_GT(breite, 0);
    // Both ids are fetched before the next command, because erster refers into dialoge.laeufe,
    // which grows with every run.
    const int abbruch = elementid(erster, "&Abbruch");
    const int ok = elementid(erster, "&OK");
    EXPECT_EQ(stift, vorher);
    standarddialoge.farbantworten.push_back({true, {1, 2, 3}});
    // Both answers serve the one command below: the button asks for the colour, then the width is
    // typed and everything is cancelled.
    dialoge.antworten.push_back(tdialogantwort().klick(knopf));
    dialoge.antworten.push_back(tdialogantwort().text(breite, "2.5").klick(abbruch));
    befehlausfuehren(503);
    ASSERT_FALSE(standarddialoge.farbtitel.empty());
    EXPECT_NE(standarddialoge.farbtitel.back().find("Stromlinie"), std::string::npos);
    EXPECT_EQ(stift, vorher);
    dialoge.antworten.push_back(tdialogantwort().text(breite, "2.5").klick(ok));
    befehlausfuehren(503);
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(stift.penwidth, 2.5f);
    // The red part is still the old one, so the cancelled colour did not come back with the later
    // OK.
    EXPECT_EQ(stift.r, vorher.r);
}

}  // namespace

namespace {

// 214 of a horizontal flow file shows the volume box; 210 of a heat file
// the heat content, of a concentration file the mass.
TEST_F(knotenausgabebefehle, volumenundinhalt) {
    rbeispielvorgabe v;
    v.boeden = 1;
    ASSERT_TRUE(laden(beispiel("gleich.kvr", v)));
    befehlausfuehren(214);
    ASSERT_FALSE(dialoge.laeufe.empty());
    EXPECT_EQ(dialoge.laeufe.back().titel, "Volumen");
    EXPECT_EQ(dialoge.laeufe.back().elemente[0].text, "Grundwasser gefülltes Volumen");
    // Both files have the same identifier and differ only in the waerme flag, which alone decides
    // between heat content and mass.
    for (const bool waerme : {true, false}) {
        rbeispielvorgabe t;
        t.kennung = "WUZONEUWIN95_03";
        t.waerme = waerme;
        ASSERT_TRUE(laden(beispiel(waerme ? "waerme.kvr" : "stoff.kvr", t)));
        befehlausfuehren(210);
        const auto& box = dialoge.laeufe.back();
        EXPECT_EQ(box.titel, waerme ? "\"Temperaturinhalt\"" : "Schadstoffmasse");
        ASSERT_GE(box.elemente.size(), 2u);
        EXPECT_EQ(box.elemente[1].text.rfind(waerme ? "Inhalt = " : "Masse = ", 0), 0u);
    }
}

}  // namespace

}  // namespace knotenausgabe_test
