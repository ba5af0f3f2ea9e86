/*
 * Checks how a symbol library is parsed, found at start-up, replaced through the file dialog and
 * edited as a list. Parsing is tested on plain strings and list editing on a local object; the
 * remaining tests share the global symbolliste and run in a scratch directory with separate
 * program, current and Windows folders. There, headless services stand in for the file system and
 * dialogs, and message boxes are collected as text, so a test can tell a silent failure from a
 * reported one. Because the list and the program path are global, each fixture run resets them
 * before and after.
 */
#include "drawing/model/symbolliste.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "base/zuletzt.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "tests/testdaten.h"

namespace symbolliste_test {

namespace fs = std::filesystem;

namespace {

// Ends in a slash because file names are appended to it directly.
const std::string daten = testdaten() + "/symbole/";

std::vector<std::string>& meldungen() {
    static std::vector<std::string> m;
    return m;
}

// Records the box as "title/lines" and returns 1 at once, so a test never waits for a click. The
// recorded texts outlive this object, which is why SetUp empties them.
struct tmeldungmerken : tbasisumgebung {
    int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view, int) override {
        meldungen().push_back(ohnenamenmarken(std::string(titel) + "/" + std::string(zeilen)));
        return 1;
    }
};

struct rsymbolfall {
    const char* name;
    std::string text;
    int anzahl;                                // -1: refused
};

// A text holds the identifier line, the symbol count, then for each symbol its name, a raster
// pair, a stroke count and that many lines of four numbers. CR, LF and CR LF all end a line.
TEST(symboltext, lesen) {
    const rsymbolfall faelle[] = {
        {"empty library", "Symbol V. 1\n0\n", 0},
        {"version 2, CR LF", "Symbol V. 2\r\n1\r\nA\r\n1 1\r\n1\r\n0 0 1 1\r\n", 1},
        {"lone CR", "Symbol V. 2\r1\rA\r1 1\r0\r", 1},
        {"surplus after the symbols", "Symbol V. 1\n1\nA\n1 1\n0\nwhatever\n", 1},
        {"third version", "Symbol V. 3\n0\n", -1},
        {"identifier with a blank", "Symbol V. 1 \n0\n", -1},
        {"no count", "Symbol V. 1\n", -1},
        {"negative count", "Symbol V. 1\n-1\n", -1},
        {"count beyond the file", "Symbol V. 1\n2147483647\nA\n1 1\n0\n", -1},
        {"count not a number", "Symbol V. 1\nzwei\n", -1},
        {"count too large for an integer", "Symbol V. 1\n99999999999\n", -1},
        {"raster with one number", "Symbol V. 1\n1\nA\n1\n0\n", -1},
        {"negative stroke count", "Symbol V. 1\n1\nA\n1 1\n-2\n", -1},
        {"stroke with three numbers", "Symbol V. 1\n1\nA\n1 1\n1\n0 0 1\n", -1},
        {"number glued to text", "Symbol V. 1\n1\nA\n1 1\n1\n0 0 1 1x\n", -1},
        {"missing stroke", "Symbol V. 1\n1\nA\n1 1\n2\n0 0 1 1\n", -1},
        {"missing name", "Symbol V. 1\n1\n", -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Starts with one entry so that both outcomes show: a refused text must leave that entry
        // alone (size 1), while an accepted one must replace it, so the empty library ends at size
        // 0 and not 1.
        std::vector<tcollecschraffsymbol> s(1);
        const bool gut = symboltextlesen(f.text, s);
        EXPECT_EQ(gut, f.anzahl >= 0);
        EXPECT_EQ(static_cast<int>(s.size()), gut ? f.anzahl : 1);
    }
}

class symbollistetest : public ::testing::Test {
protected:
    theadlessdateisystem dateisystem;
    theadlessstandarddialoge dialoge;
    tmeldungmerken umgebung;
    tdienste dienste;
    fs::path wurzel;
    std::string altprogramm;

    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        wurzel = fs::path(tmp != nullptr ? tmp : "/tmp") / "symbolliste";
        // The directory name is fixed, so leftovers of an aborted run are removed first; a stray
        // library file would change what the search finds.
        fs::remove_all(wurzel);
        for (const char* o : {"programm", "aktuell", "windows"}) {
            fs::create_directories(wurzel / o);
        }
        dienste.setze(&dateisystem).setze(&dialoge).setze(&umgebung);
        dateisystem.windows = ordner("windows");
        (void)dateisystem.aktuellerordnersetzen(ordner("aktuell"));
        // The cast to a reference throws std::bad_cast if another system service is installed, so
        // the test fails here instead of running with the wrong program path.
        auto& s = dynamic_cast<theadlesssystem&>(*plattform.system);
        altprogramm = s.programm;
        s.programm = ordner("programm") + "kruv.exe";
        meldungen().clear();
        symbolliste.Clear();
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        dynamic_cast<theadlesssystem&>(*plattform.system).programm = altprogramm;
        symbolliste.Clear();
        fs::remove_all(wurzel);
    }
    std::string ordner(const char* o) const { return (wurzel / o).string() + "/"; }
    // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end of
    // the statement, so the file is complete when the method returns.
    void schreiben(const char* o, const std::string& text) const {
        std::ofstream(ordner(o) + TSymbolliste::symboldatei, std::ios::binary) << text;
    }
    void kopieren(const std::string& quelle, const std::string& ziel) const {
        // Removed first: MinGW's copy refuses an existing target even when told to overwrite.
        fs::remove(ziel);
        fs::copy_file(daten + quelle, ziel);
    }
    // The smallest library with content: one symbol, raster 1 by 1, no strokes.
    static std::string einsymbol(const std::string& name) { return "Symbol V. 1\n1\n" + name + "\n1 1\n0\n"; }
};

TEST_F(symbollistetest, suchreihenfolge) {
    schreiben("programm", einsymbol("Programm"));
    schreiben("aktuell", einsymbol("Aktuell"));
    schreiben("windows", einsymbol("Windows"));
    const struct {
        const char* entfernen;
        const char* erwartet;
    } schritte[] = {{nullptr, "Programm"}, {"programm", "Aktuell"}, {"aktuell", "Windows"}, {"windows", nullptr}};
    // Deletions add up from step to step: with all three files present the program folder wins,
    // then the current folder, then the Windows folder. After the last deletion the list is empty,
    // yet dataname still names the file in the Windows folder.
    for (const auto& s : schritte) {
        if (s.entfernen != nullptr) {
            fs::remove(ordner(s.entfernen) + TSymbolliste::symboldatei);
        }
        symbolliste.beistartlesen();
        if (s.erwartet == nullptr) {
            EXPECT_EQ(symbolliste.count(), 0);
            EXPECT_EQ(symbolliste.dataname, ordner("windows") + TSymbolliste::symboldatei);
        } else {
            ASSERT_EQ(symbolliste.count(), 1);
            EXPECT_EQ(symbolliste.get(0).name, s.erwartet);
            EXPECT_EQ(symbolliste.datapfad, symbolliste.dataname);
        }
    }
    EXPECT_TRUE(meldungen().empty());
}

TEST_F(symbollistetest, dateiinhalt) {
    kopieren("DrawletSymbols.syb", ordner("programm") + TSymbolliste::symboldatei);
    symbolliste.beistartlesen();
    ASSERT_EQ(symbolliste.count(), 4);
    const auto& kreuz = symbolliste.get(0);
    EXPECT_EQ(kreuz.name, "Kreuz  ");          // kept as it stands
    EXPECT_EQ(kreuz.sym.anzs, 2);
    // Strokes count from 1 and index 0 is an unused zero, so two strokes give three elements; a
    // symbol without strokes still has one.
    EXPECT_EQ(kreuz.sym.x2, (std::vector<std::int32_t>{0, 10, 10}));
    EXPECT_EQ(kreuz.sym.y2, (std::vector<std::int32_t>{0, 10, 0}));
    const auto& leer = symbolliste.get(1);
    EXPECT_EQ(leer.sym.anzs, 0);
    EXPECT_EQ(leer.sym.xra, 5);
    EXPECT_EQ(leer.sym.x1.size(), 1u);
    const auto& loess = symbolliste.get(3);
    EXPECT_EQ(loess.name, "L\xc3\xb6ss");
    EXPECT_EQ(loess.sym.xra, 20);
    EXPECT_EQ(loess.sym.yra, 10);
    EXPECT_EQ(loess.sym.x1, (std::vector<std::int32_t>{0, 0, -5, 0}));
    EXPECT_EQ(loess.sym.y1, (std::vector<std::int32_t>{0, 0, 3, 5}));
    EXPECT_EQ(loess.sym.y2, (std::vector<std::int32_t>{0, 0, 2, 5}));
    // Names read back from drawings are trimmed; the first equal name wins.
    const std::pair<const char*, int> namen[] = {
        {"Kreuz", 1}, {"Kreuz  ", 1}, {"Leer", 2}, {"L\xc3\xb6ss", 4}, {"kreuz", 0}, {"", 0}, {"Leer ", 2}};
    // Numbers returned here are 1-based, with 0 for not found. Upper and lower case differ, and
    // trailing blanks are ignored.
    for (const auto& [name, nr] : namen) {
        EXPECT_EQ(symbolliste.symbolnummer(name), nr) << name;
    }
}

TEST_F(symbollistetest, beschaedigtedateienbeistart) {
    for (const char* name : {"abgeschnitten.syb", "keinezahl.syb", "version3.syb"}) {
        SCOPED_TRACE(name);
        kopieren(name, ordner("programm") + TSymbolliste::symboldatei);
        // Gives the list something to lose: a damaged file at start must empty it, and without
        // this entry a count of 0 would prove nothing.
        symbolliste.addsymbol({"alt", {}});
        symbolliste.beistartlesen();
        EXPECT_EQ(symbolliste.count(), 0);
    }
    EXPECT_TRUE(meldungen().empty());
}

TEST_F(symbollistetest, anderedateiladen) {
    kopieren("DrawletSymbols.syb", ordner("programm") + TSymbolliste::symboldatei);
    symbolliste.beistartlesen();
    ASSERT_EQ(symbolliste.count(), 4);
    auto antwort = [this](const std::string& datei) {
        const std::string ziel = ordner("aktuell") + datei;
        kopieren(datei, ziel);
        // One queued answer serves one dialog call; the chosen path is passed with a closing NUL
        // character.
        dialoge.dateiantworten.push_back({true, ziel + std::string(1, '\0'), 1});
        return ziel;
    };
    for (const char* datei : {"version3.syb", "abgeschnitten.syb", "keinezahl.syb"}) {
        SCOPED_TRACE(datei);
        meldungen().clear();
        const std::string ziel = antwort(datei);
        EXPECT_FALSE(symbolliste.laodnew());
        // Unlike at start-up, a refused file keeps the four loaded symbols and brings up a
        // message. dataname nevertheless moves on to the refused file.
        EXPECT_EQ(symbolliste.count(), 4);
        EXPECT_EQ(symbolliste.dataname, ziel);
        EXPECT_EQ(meldungen(), (std::vector<std::string>{"Fehler/Datei ungeeignet !|"}));
    }
    // Cancelled: nothing changes.
    meldungen().clear();
    const std::string vorher = symbolliste.dataname;
    EXPECT_FALSE(symbolliste.laodnew());
    EXPECT_EQ(symbolliste.dataname, vorher);
    EXPECT_TRUE(meldungen().empty());
    // Both identifiers are read alike.
    const std::string v1 = ordner("aktuell") + "v1.syb";
    std::ofstream(v1, std::ios::binary) << einsymbol("Eins");
    dialoge.dateiantworten.push_back({true, v1 + std::string(1, '\0'), 1});
    EXPECT_TRUE(symbolliste.laodnew());
    ASSERT_EQ(symbolliste.count(), 1);
    EXPECT_EQ(symbolliste.get(0).name, "Eins");
    antwort("DrawletSymbols.syb");
    EXPECT_TRUE(symbolliste.laodnew());
    EXPECT_EQ(symbolliste.count(), 4);
    ASSERT_FALSE(dialoge.dateidialoge.empty());
}

// The list runs a; a b; a c b; d c b; and after the deletion c b. symbolnummer then gives 2 for
// "b", counting from 1, while Indexof gives 1 for the same entry, counting from 0.
TEST(symbolliste, listenoperationen) {
    TSymbolliste l;
    EXPECT_EQ(l.addsymbol({"a", {}}), 0);
    EXPECT_EQ(l.addsymbol({"b", {}}), 1);
    l.Insert(1, {"c", {}});
    l.put(0, {"d", {}});
    EXPECT_EQ(l.get(1).name, "c");
    l.deletesymbol(0);
    EXPECT_EQ(l.count(), 2);
    EXPECT_EQ(l.get(0).name, "c");
    EXPECT_EQ(l.symbolnummer("b"), 2);
    EXPECT_EQ(l.Indexof(&l.last()), 1);
    // Entries are matched by address: this one has the same name as a stored symbol but is not in
    // the list, so remove returns -1. For a stored entry it returns the index it had.
    const tcollecschraffsymbol fremd{"b", {}};
    EXPECT_EQ(l.remove(&fremd), -1);
    EXPECT_EQ(l.remove(&l.first()), 0);
    EXPECT_EQ(l.count(), 1);
    EXPECT_EQ(l.first().name, "b");
}

} // namespace

}  // namespace symbolliste_test
