/*
 * Exercises the translator from raw table bytes up to its language dialog. Plain tests check the
 * parsing, measuring and sorting of pairs; the fixture tests write small .qor files into three
 * temporary folders, build a translator that reads them in its constructor, and look texts up
 * directly or through the wrapper functions. The translator and the list of table files are
 * global, so the fixture empties both before and after each test. Tables must be written before
 * erzeugen() or lesen() runs. The dialog tests queue their answers first, then call edit() and
 * inspect the recorded run.
 */
#include "base/dialogs/uebersetzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/geraet.h"
#include "base/programm.h"
#include "base/zuletzt.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/registry.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace uebersetzer_test {

namespace {

namespace fs = std::filesystem;

// u8string() gives char8_t units, which do not convert to std::string by themselves; the bytes are
// copied one to one.
std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// Gives each test headless services, empty table folders and no translator. Tests reach the
// folders through ordner, whose names end in a separator, so a file name can simply be appended.
class uebersetzer_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        dienste.setze(&dateisystem).setze(&eingabe).setze(&registry);
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the folder, so tests do not share tables. Removing it first
        // clears what an aborted run left behind, which would otherwise be found as a table.
        basis_ = fs::temp_directory_path() / (std::string("kruv_uebersetzer_") + info->name());
        fs::remove_all(basis_);
        for (const char* o : {"programm", "aktuell", "windows"}) {
            fs::create_directories(basis_ / o);
        }
        ordner.programm = ordnername("programm");
        ordner.aktuell = ordnername("aktuell");
        ordner.windows = ordnername("windows");
        tabellendateien.clear();
        uebersetzer.reset();
        geraetezustandzuruecksetzen();
        programminfo.programmname = "KRUV";
    }
    void TearDown() override {
        // The translator goes while the services are still set; they are taken away only
        // afterwards.
        uebersetzer.reset();
        tabellendateien.clear();
        geraetezustandzuruecksetzen();
        dienste.zuruecksetzen();
        // With an error code, a folder that cannot be removed does not throw and so does not fail
        // the test.
        std::error_code e;
        fs::remove_all(basis_, e);
    }
    std::string ordnername(const char* o) const {
        return utf8(basis_ / o) + static_cast<char>(fs::path::preferred_separator);
    }
    void schreibe(const std::string& datei, std::string_view inhalt) const {
        // Binary mode keeps the line ends and odd bytes exactly as the test gives them. The ASSERT
        // below leaves only this helper on failure, not the calling test.
        std::FILE* f = std::fopen(datei.c_str(), "wb");
        ASSERT_NE(f, nullptr) << datei;
        std::fwrite(inhalt.data(), 1, inhalt.size(), f);
        std::fclose(f);
    }
    // Replaces the global translator and returns a reference to the new one. The former object is
    // destroyed by the assignment, so a reference from an earlier call must not be used
    // afterwards.
    ttranslate& erzeugen(std::string_view name = "KRUV") {
        uebersetzer = std::make_unique<ttranslate>(name, ordner);
        return *uebersetzer;
    }

    theadlessdateisystem dateisystem;
    theadlesseingabe eingabe;
    theadlessregistry registry;
    rtabellenordner ordner;
    tdienste dienste;

private:
    fs::path basis_;
};

using tabelle = uebersetzer_fixture;

// Starts from an empty list on each call, so a result holds the pairs of these bytes alone; the
// encoding found comes back in unicode.
tpaarliste zerlege(std::string_view bytes, bool& unicode) {
    tpaarliste p;
    tabellezerlegen(bytes, p, unicode);
    return p;
}

TEST(tabellezerlegen, paare) {
    // A D line takes the line after it as its F line, whatever that is. In "zweites D verschluckt"
    // Eins takes "D:Zwei", which is no F line, so both are lost, "F:Two" stands alone and only
    // Drei remains. A comment in that place costs the pair in the same way. The end mark cuts the
    // text: "OK      :Ende String#" keeps its six blanks, and "abc" behind the mark is dropped.
    const struct {
        const char* name;
        std::string_view bytes;
        tpaarliste paare;
    } faelle[] = {
        {"paar", "D:Ja\nF:Yes\n", {{"Ja", "Yes"}}},
        {"crlf und bom", "\xEF\xBB\xBF" "D:Ja\r\nF:Yes\r\nD:Nein\rF:No", {{"Ja", "Yes"}, {"Nein", "No"}}},
        {"zweites D verschluckt", "D:Eins\nD:Zwei\nF:Two\nD:Drei\nF:Three\n", {{"Drei", "Three"}}},
        {"leeres F", "D:Ja\nF:\nD:Nein\nF:No\n", {{"Nein", "No"}}},
        {"leeres D", "D:\nF:x\nD:Ja\nF:Yes\n", {{"Ja", "Yes"}}},
        {"kommentar als F", "D:Ja\n// F:Yes\nF:Yes\n", {}},
        {"kommentare", "// D:Ja\n\nxy\nD:Ja\nF:Yes\n", {{"Ja", "Yes"}}},
        {"endemarke", "D:OK:Ende String#abc\nF:OK      :Ende String#\n", {{"OK", "OK      "}}},
        {"blanks gehoeren dazu", "D: Knoten \nF: node \n", {{" Knoten ", " node "}}},
        {"D am ende", "D:Ja\nF:Yes\nD:Nein", {{"Ja", "Yes"}}},
        {"kleines d", "d:Ja\nF:Yes\n", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bool unicode = false;
        EXPECT_EQ(zerlege(f.bytes, unicode), f.paare);
    }
}

TEST(tabellezerlegen, kodierung) {
    bool unicode = false;
    // Valid UTF-8 is read as such.
    EXPECT_EQ(zerlege("D:Gr\xC3\xB6\xC3\x9F" "e\nF:Size\n", unicode), (tpaarliste{{"Größe", "Size"}}));
    // The flag tells the encoding the bytes were read in: true for UTF-8, false for Windows-1252.
    EXPECT_TRUE(unicode);
    // Not UTF-8: Windows-1252, with the letters of 0x80..0x9F.
    EXPECT_EQ(zerlege("D:Gr\xF6\xDF" "e \x80\nF:Size \x93x\x94\n", unicode),
              (tpaarliste{{"Größe €", "Size \xE2\x80\x9Cx\xE2\x80\x9D"}}));
    // In Windows-1252 the byte 0x80 is the euro sign and 0x93 and 0x94 are the curly quotes;
    // Latin-1 would give control characters there.
    EXPECT_FALSE(unicode);
    // Overlong forms and surrogates are not UTF-8.
    zerlege("D:\xC0\xAF\nF:x\n", unicode);
    // C0 AF would be a two-byte form of "/", which UTF-8 allows only as the single byte 2F.
    EXPECT_FALSE(unicode);
    // ED A0 80 would decode to U+D800, half of a UTF-16 pair and no character of its own.
    zerlege("D:\xED\xA0\x80\nF:x\n", unicode);
    EXPECT_FALSE(unicode);
    // A file without lines counts as Ansi.
    EXPECT_TRUE(zerlege("", unicode).empty());
    EXPECT_FALSE(unicode);
}

TEST(tabellezerlegen, textlaenge) {
    // Length is counted in UTF-16 units, not bytes: "Größe" has seven bytes in UTF-8 but counts as
    // 5.
    EXPECT_EQ(textlaenge("abc"), 3);
    EXPECT_EQ(textlaenge("Größe"), 5);
    EXPECT_EQ(textlaenge("\xF0\x9F\x98\x80"), 2);   // outside the BMP: two UTF-16 units
    // The Russian "Яз" is two characters, though four bytes: a line "D:Я"
    // has three characters and is a pair line.
    bool unicode = false;
    EXPECT_EQ(zerlege("D:\xD0\xAF\nF:\xD0\xAF\n", unicode), (tpaarliste{{"Я", "Я"}}));
}

TEST(paaresortieren, laengsteszuerstundgleichlangewiedasverfahren) {
    std::vector<std::string> d = {"ab", "abcd", "a", "abc"};
    std::vector<std::string> f = {"2", "4", "1", "3"};
    // Orders the German texts by falling length and moves each translation along with its text.
    // Longer entries come first so that a lookup can try them before the shorter ones they
    // contain.
    paaresortieren(d, f);
    EXPECT_EQ(d, (std::vector<std::string>{"abcd", "abc", "ab", "a"}));
    EXPECT_EQ(f, (std::vector<std::string>{"4", "3", "2", "1"}));
    // Two equally long entries are exchanged by the partition step.
    d = {"Haus", "Haus"};
    // The sort is not stable, and the exact order of equals matters: the first of two equal German
    // texts supplies the translation, as doppeltepaareeinmal checks.
    f = {"house", "home"};
    paaresortieren(d, f);
    EXPECT_EQ(f, (std::vector<std::string>{"home", "house"}));
    // A long table of equal and mixed lengths: ordered, pairs kept together.
    d.clear();
    f.clear();
    // Lengths run from 1 to 7, and from 40 to 46 where i is divisible by 3: i = 0 gives 40, i = 1
    // gives 2. With 20000 entries on 14 lengths, equal keys are the rule.
    for (int i = 0; i < 20000; ++i) {
        d.push_back(std::string(static_cast<size_t>(i % 7 + (i % 3 == 0 ? 40 : 1)), 'x'));
        // The partner holds the length of its text, so a pair torn apart by the sort shows at
        // once.
        f.push_back(std::to_string(d.back().size()));
    }
    paaresortieren(d, f);
    for (size_t i = 0; i < d.size(); ++i) {
        ASSERT_EQ(f[i], std::to_string(d[i].size()));
        if (i > 0) {
            ASSERT_GE(d[i - 1].size(), d[i].size());
        }
    }
}

TEST_F(tabelle, fehlendetabellelaesstdeutsch) {
    ttranslate& u = erzeugen();
    EXPECT_FALSE(u.vorhanden());
    EXPECT_FALSE(u.mytranslate);
    EXPECT_TRUE(u.gelesenetabellen.empty());
    EXPECT_EQ(uebersetzedialog("Knoten"), "Knoten");
    // 1 stands for German here, 2 for English, 3 for Spanish and 4 for Russian, as the later tests
    // show.
    EXPECT_EQ(u.welchespracheistaktiv(), 1);
    // Without a table the switches are neither read nor written.
    registry.werte["KRUV\\schalter_dialog_uebersetzen"] = 0;
    u.autoeinstlesen();
    EXPECT_EQ(u.schalter_dialog_uebersetzen, 1);
    u.autoeinstspeichern();
    // The single entry is the one this test put in; saving added none.
    EXPECT_EQ(registry.werte.size(), 1u);
}

// Folders are searched in the order programm, aktuell, windows, and the first hit wins. Each
// language file is searched for by itself, so the English table may come from one folder and the
// Spanish one from another.
TEST_F(tabelle, ordnerreihenfolgeunddateiliste) {
    schreibe(ordner.aktuell + "KRUV.qor", "D:Knoten\nF:node (aktuell)\n");
    schreibe(ordner.windows + "KRUV.qor", "D:Knoten\nF:node (windows)\n");
    schreibe(ordner.windows + "KRUV_es.qor", "D:Knoten\nF:nudo\n");
    ttranslate& u = erzeugen();
    EXPECT_TRUE(u.vorhanden());
    EXPECT_EQ(uebersetzeenglisch("Knoten"), "node (aktuell)");
    EXPECT_TRUE(u.spanishavailable());
    EXPECT_FALSE(u.russianavailable());
    EXPECT_EQ(u.dateiname_es, ordner.windows + "KRUV_es.qor");
    // The English table in the windows folder is not listed, because the search had ended in
    // aktuell.
    ASSERT_EQ(tabellendateien.size(), 2u);
    EXPECT_EQ(tabellendateien[0].dname, ordner.aktuell + "KRUV.qor");
    EXPECT_EQ(tabellendateien[1].dname, ordner.windows + "KRUV_es.qor");
    // Only main tables are noted here; the Spanish file shows up in dateiname_es and
    // tabellendateien instead.
    EXPECT_EQ(u.gelesenetabellen, (std::vector<std::string>{ordner.aktuell + "KRUV.qor"}));
    // A table in the programm folder goes before the other two, but it takes a new translator to
    // find it.
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node (programm)\n");
    ttranslate& v = erzeugen();
    EXPECT_EQ(v.uebersetzen("Knoten", 0, 2), "node (programm)");
}

TEST_F(tabelle, doppeltepaareeinmal) {
    schreibe(ordner.programm + "KRUV.qor", "D:Ja\nF:Yes\nD:Ja\nF:Yes\nD:Haus\nF:house\nD:Haus\nF:home\n");
    schreibe(ordner.programm + "Units.qor", "D:Ja\nF:Yes\nD:Tage\nF:days\n");
    ttranslate& u = erzeugen();
    // lesen() adds to the tables already held and does not replace them.
    ASSERT_TRUE(u.lesen("Units", 0));
    // Ja/Yes counts once although it stands three times in two files; with the two different pairs
    // for Haus and the one for Tage that makes 4.
    EXPECT_EQ(u.deutsch.size(), 4u);
    EXPECT_EQ(std::count(u.deutsch.begin(), u.deutsch.end(), "Ja"), 1);
    EXPECT_EQ(std::count(u.deutsch.begin(), u.deutsch.end(), "Haus"), 2);
    // Both translations are kept; the one the sort leaves first wins.
    const auto haus = std::find(u.deutsch.begin(), u.deutsch.end(), "Haus") - u.deutsch.begin();
    // deutsch and english are parallel lists: the same index gives text and translation.
    EXPECT_EQ(u.uebersetzen("Haus", 0, 2), u.english[static_cast<size_t>(haus)]);
    EXPECT_EQ(u.uebersetzen("Tage", 0, 2), "days");
    EXPECT_EQ(u.gelesenetabellen.size(), 2u);
}

TEST_F(tabelle, teiltexte) {
    schreibe(ordner.programm + "KRUV.qor",
             "D:Knoten\nF:node\nD:Knotennummer\nF:node number\nD:in\nF:IN\nD:Zeit\nF:time\nD:Knoten 12\nF:Node twelve\n"
             "D:Spalte\nF:Column\nD:Datei\nF:File\nD:Ganglinien\nF:Hydrographs\nD:Datei \nF:File \nD:Böden\nF:soils\n"
             "D: Zeiten vorhanden|\nF: times stored|\n"
             "D:Anzahl der :Ende String#\nF:Number of :Ende String#\nD:Elemente\nF:elements\n"
             "D: zu groß !! |\nF: too large !! |\nD:aktuell = :Ende String#\nF:current = :Ende String#\n"
             "D:maximal = :Ende String#\nF:maximum = :Ende String#\nD:|ist fehlerhaft !|\nF:|is faulty !|\n"
             "D:Datei muß neu geladen werden !|\nF:The file must be loaded again !|\n"
             "D:|wurde geändert !|\nF:|has been changed !|\n");
    // The entries overlap on purpose: Knoten lies within Knotennummer and Knoten 12, and "Datei"
    // exists with and without a closing blank.
    ttranslate& u = erzeugen();
    const std::string pfad = "C:\\Boden\\Knoten 12.kvr";
    // U+2068 and U+2069 are the Unicode isolate characters with which alsname() encloses a name.
    const std::string anfang = "\u2068", ende = "\u2069";
    // anz is the least length an entry needs to replace a part of a text; 0 allows whole texts
    // only. With 5, "Zeit in Knoten" changes only Knoten (6 characters); with 4, Zeit is replaced
    // as well. The third argument of uebersetzen() stays 2 for all cases.
    const struct {
        std::string text;
        int anz;
        std::string ergebnis;
    } faelle[] = {
        {"Knoten 12", 5, "Node twelve"},  // the whole text wins
        {"Knoten 13", 5, "node 13"},
        {"Knoten 13", 0, "Knoten 13"},           // 0: whole texts only
        {"Knotennummer 7", 5, "node number 7"},  // the longer entry takes its part first
        {"Zeit in Knoten", 5, "Zeit in node"},   // 4 characters: too short for 5
        {"Zeit in Knoten", 4, "time in node"},   // the 2-character entry is never used
        {"Knoten", 5, "node"},
        {"", 5, ""},
        // A part stands for whole words: no hybrids of a longer word.
        {"Spalten 3", 5, "Spalten 3"},
        {"3 Spalte", 5, "3 Column"},
        {"Knotennummern", 5, "Knotennummern"},
        {"Ganglinienpunkte", 5, "Ganglinienpunkte"},
        {"Dateien", 5, "Dateien"},
        {"Anzahl Böden: 2", 5, "Anzahl soils: 2"},
        {"BödenX", 5, "BödenX"},           // an umlaut word is a word as well
        {"Datei-Nr. 2", 5, "File-Nr. 2"},  // a hyphen ends a word
        {"Datei 7.kvr", 5, "File 7.kvr"},  // the entry ends in a blank
        {"12 Zeiten vorhanden|", 5, "12 times stored|"},
        // A part taken leaves a gap, not glued neighbours: the words beside
        // it are still whole words.
        {"Anzahl der Elemente zu groß !! |aktuell = 300000  maximal = 225000 |", 5,
         "Number of elements too large !! |current = 300000  maximum = 225000 |"},
        {"Datei a.kvr|wurde geändert !|Datei muß neu geladen werden !|", 5,
         "File a.kvr|has been changed !|The file must be loaded again !|"},
        // A marked name stays as it is, whatever entries it holds.
        {"Datei " + alsname(pfad) + "|ist fehlerhaft !|", 5, "File " + pfad + "|is faulty !|"},
        {alsname("Knoten 12"), 5, "Knoten 12"},
        {"Knoten " + alsname("Knoten"), 5, "node Knoten"},
        {alsname("Knoten"), 0, "Knoten"},
        // A name holding the marks itself (Windows allows them in a file
        // name) is kept whole, its marks with it.
        {"Datei " + alsname("C:\\x\\" + ende + "Knoten.kvr"), 5, "File C:\\x\\" + ende + "Knoten.kvr"},
        {alsname(anfang + "Knoten" + ende + " Knoten"), 5, anfang + "Knoten" + ende + " Knoten"},
        {"Knoten " + alsname("Knoten" + anfang) + " Datei", 5, "node Knoten" + anfang + " File"},
        {alsname(ende + ende + "Knoten"), 0, ende + ende + "Knoten"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(u.uebersetzen(f.text, f.anz, 2), f.ergebnis);
    }
    // Untranslated, the marks go all the same: with German chosen, and
    // without a translator.
    u.schalter_dialog_uebersetzen = 0;
    EXPECT_EQ(uebersetzedialog("Datei " + alsname(pfad)), "Datei " + pfad);
    uebersetzer.reset();
    // The marks must not reach the screen, so the free function strips them even when there is no
    // translator to ask.
    EXPECT_EQ(uebersetze(alsname(pfad), 5, 2), pfad);
    EXPECT_EQ(ohnenamenmarken("a" + alsname("b") + "c"), "abc");
    // Only the outer pair goes. Marks that belong to the name come back, even when they stand in
    // the wrong order.
    EXPECT_EQ(ohnenamenmarken("a" + alsname(ende + "b" + anfang) + "c"), "a" + ende + "b" + anfang + "c");
    // U+2074 is E2 81 B4 in UTF-8 and shares its first two bytes with both marks, so all three
    // bytes must be compared.
    EXPECT_EQ(ohnenamenmarken("m\u2074"), "m\u2074");
}

TEST_F(tabelle, schalterfuerdialogundgraphik) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    ttranslate& u = erzeugen();
    EXPECT_EQ(uebersetzedialog("Knoten"), "node");
    EXPECT_EQ(uebersetzegraphik("Knoten"), "node");
    // The active language is reported by the dialog switch: it drops to 1 below although graphics
    // are still translated.
    EXPECT_EQ(u.welchespracheistaktiv(), 2);
    u.schalter_dialog_uebersetzen = 0;
    EXPECT_EQ(uebersetzedialog("Knoten"), "Knoten");
    EXPECT_EQ(uebersetzegraphik("Knoten"), "node");
    EXPECT_EQ(uebersetze("Knoten", 0, 3), "node");   // neither kind asks a switch
    EXPECT_EQ(u.welchespracheistaktiv(), 1);
    // The wrapper for a fixed language translates even with the dialog switch off.
    EXPECT_EQ(uebersetzeenglisch("Knoten"), "node");
    EXPECT_EQ(u.schalter_dialog_uebersetzen, 0);     // restored after the call
    u.schalter_dialog_uebersetzen = 1;
    u.schalter_graphik_uebersetzen = 0;
    EXPECT_EQ(uebersetzedialog("Knoten"), "node");
    EXPECT_EQ(uebersetzegraphik("Knoten"), "Knoten");
}

TEST_F(tabelle, sprachenhinundher) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    schreibe(ordner.programm + "KRUV_es.qor", "D:Knoten\nF:nudo\n");
    schreibe(ordner.programm + "KRUV_ru.qor", "D:Knoten\nF:\xD1\x83\xD0\xB7\xD0\xB5\xD0\xBB\n");
    ttranslate& u = erzeugen();
    ASSERT_TRUE(u.spanishavailable());
    ASSERT_TRUE(u.russianavailable());
    // wert is the chosen language, where 0 means none chosen yet. The rows go back and forth
    // between languages, so a language left over from the row before would show as a wrong text.
    const struct {
        int wert;
        int dialogschalter;
        const char* text;
        int sprache;
    } faelle[] = {
        {0, 1, "node", 2},     // not chosen yet: shown and reported alike
        {0, 0, "Knoten", 1},
        {1, 1, "Knoten", 1},
        {2, 0, "node", 2},     // the language value rules, not the switch
        {3, 1, "nudo", 3},
        {4, 1, "узел", 4},
        {2, 1, "node", 2},
        {1, 1, "Knoten", 1},
        {9, 1, "node", 2},     // an unknown value counts as not chosen
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        u.allesuebersetzen_de_uk_es_ru = f.wert;
        u.schalter_dialog_uebersetzen = f.dialogschalter;
        EXPECT_EQ(uebersetzedialog("Knoten"), f.text);
        // In the row {0, 0} graphics stay German as well. With an English table alone they still
        // came out as "node" in schalterfuerdialogundgraphik.
        EXPECT_EQ(uebersetzegraphik("Knoten"), f.text);
        EXPECT_EQ(u.welchespracheistaktiv(), f.sprache);
        // This answers by the language in effect, not by the raw switch: the row {2, 0} expects
        // true although the switch is 0.
        EXPECT_EQ(u.schalter_dialog_uebersetzengesetzt(), f.sprache > 1);
    }
    // With German chosen, each wrapper still gives its own language, and the choice must be German
    // again afterwards.
    u.allesuebersetzen_de_uk_es_ru = 1;
    EXPECT_EQ(uebersetzeenglisch("Knoten"), "node");
    EXPECT_EQ(uebersetzespanisch("Knoten"), "nudo");
    EXPECT_EQ(uebersetzerussisch("Knoten"), "узел");
    EXPECT_EQ(u.allesuebersetzen_de_uk_es_ru, 1);
    EXPECT_EQ(uebersetzedialog("Knoten"), "Knoten");
}

TEST_F(tabelle, fehlendespanischzeigtwasesmeldet) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    schreibe(ordner.programm + "KRUV_ru.qor", "D:Knoten\nF:\xD1\x83\xD0\xB7\xD0\xB5\xD0\xBB\n");
    ttranslate& u = erzeugen();
    u.allesuebersetzen_de_uk_es_ru = 3;            // Spanish, but there is no Spanish table
    EXPECT_EQ(uebersetzedialog("Knoten"), "node");
    // Report and text must agree: the missing Spanish falls back to English, and 2 is reported,
    // not the 3 that was set.
    EXPECT_EQ(u.welchespracheistaktiv(), 2);
    // Without a Spanish table the tooltip wrapper gives the current language.
    u.allesuebersetzen_de_uk_es_ru = 4;
    EXPECT_EQ(uebersetzespanisch("Knoten"), "узел");
}

// Reading Units, which has no Spanish file, must not take away the Spanish table found with KRUV.
TEST_F(tabelle, zweitertabellensatzlaesstspanisch) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    schreibe(ordner.programm + "KRUV_es.qor", "D:Knoten\nF:nudo\n");
    schreibe(ordner.programm + "Units.qor", "D:Tage\nF:days\n");
    ttranslate& u = erzeugen();
    ASSERT_TRUE(u.lesen("Units", 0));
    EXPECT_TRUE(u.spanishavailable());
    EXPECT_EQ(u.dateiname_es, ordner.programm + "KRUV_es.qor");
    u.allesuebersetzen_de_uk_es_ru = 3;
    EXPECT_EQ(uebersetzedialog("Knoten"), "nudo");
    EXPECT_EQ(uebersetzedialog("Tage"), "Tage");   // no Spanish unit table
    EXPECT_EQ(u.welchespracheistaktiv(), 3);
    // The three are KRUV.qor, KRUV_es.qor and Units.qor.
    EXPECT_EQ(tabellendateien.size(), 3u);         // the Spanish file is not read twice
}

TEST_F(tabelle, beideshifttastenlesennichts) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    // The keys are asked at the moment of reading, so they must be set before the translator is
    // built.
    eingabe.gedrueckt = {ttaste::linkeshift, ttaste::rechteshift};
    ttranslate& u = erzeugen();
    EXPECT_FALSE(u.vorhanden());
    EXPECT_EQ(uebersetzedialog("Knoten"), "Knoten");
    eingabe.gedrueckt = {ttaste::linkeshift};
    // One shift key alone does not stop the reading, and a translator that started empty can be
    // filled later.
    EXPECT_TRUE(u.lesen("KRUV", 0));
}

TEST_F(tabelle, beschaedigtetabelle) {
    // Binary rubbish: read as Windows-1252, no pairs, German stays.
    schreibe(ordner.programm + "KRUV.qor", std::string("\x00\xFF\xFE\x01" "D:\x81\x00\n\xC3", 11));
    ttranslate& u = erzeugen();
    // A file that was opened but gave no pairs is listed in tabellendateien, yet does not count as
    // a table at hand.
    EXPECT_FALSE(u.vorhanden());
    ASSERT_EQ(tabellendateien.size(), 1u);
    EXPECT_FALSE(tabellendateien[0].bunicode);
    EXPECT_EQ(uebersetzedialog("Knoten"), "Knoten");
    // A table that cannot be read changes nothing and says why.
    schreibe(ordner.programm + "Units.qor", "D:Tage\nF:days\n");
    schreibe(ordner.programm + "Gross.qor", "D:Tage\nF:days\n");
    const std::string gross = ordner.programm + "Gross.qor";
    // Grown to one byte more than 64 MiB, the file is refused as a whole, though a good pair
    // stands at its start.
    fs::resize_file(fs::path(std::u8string(gross.begin(), gross.end())), 64 * 1024 * 1024 + 1);
    EXPECT_FALSE(u.lesen("Gross", 0));
    EXPECT_NE(u.fehler().find("Gross.qor"), std::string::npos);
    EXPECT_FALSE(u.vorhanden());
    // The one name is that of KRUV.qor, which was read without yielding pairs; the refused file is
    // not added.
    EXPECT_EQ(u.gelesenetabellen.size(), 1u);
    EXPECT_TRUE(u.lesen("Units", 0));
    // A successful read clears the message of the failed one before it.
    EXPECT_TRUE(u.fehler().empty());
    EXPECT_EQ(uebersetzedialog("Tage"), "days");
}

TEST_F(tabelle, registryschalter) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    {
        // Nothing stored on a German system: nothing is translated.
        ttranslate& u = erzeugen();
        // The low ten bits of a Windows language id give the language: 2055 leaves 7, German, so
        // Swiss German counts as a German system too.
        eingabe.sprache = 2055;
        u.autoeinstlesen();
        EXPECT_EQ(u.schalter_dialog_uebersetzen, 0);
        EXPECT_EQ(u.schalter_graphik_uebersetzen, 0);
        EXPECT_EQ(u.allesuebersetzen_de_uk_es_ru, 1);
        EXPECT_EQ(uebersetzedialog("Knoten"), "Knoten");
    }
    {
        // An English system keeps the defaults.
        ttranslate& u = erzeugen();
        // 1033 leaves 9, English. Nothing is stored at this point either, so 1 and 0 are the
        // values a new translator starts with.
        eingabe.sprache = 1033;
        u.autoeinstlesen();
        EXPECT_EQ(u.schalter_dialog_uebersetzen, 1);
        EXPECT_EQ(u.allesuebersetzen_de_uk_es_ru, 0);
    }
    {
        // Round trip; a value of another type stops the reading there.
        ttranslate& u = erzeugen();
        u.schalter_dialog_uebersetzen = 0;
        u.schalter_graphik_uebersetzen = 2;
        u.allesuebersetzen_de_uk_es_ru = 3;
        u.autoeinstspeichern();
        // The new translator starts from its defaults, so the three values below can only come
        // from the registry.
        ttranslate& v = erzeugen();
        v.autoeinstlesen();
        EXPECT_EQ(v.schalter_dialog_uebersetzen, 0);
        EXPECT_EQ(v.schalter_graphik_uebersetzen, 2);
        EXPECT_EQ(v.allesuebersetzen_de_uk_es_ru, 3);
        // The values are read in the order dialog, graphics, language. The text stops the reading
        // at the second: dialog is 0 as stored, graphics stays at its default 2, and language
        // stays 0 although 3 is stored.
        registry.werte["KRUV\\schalter_graphik_uebersetzen"] = std::string("2");
        ttranslate& w = erzeugen();
        w.autoeinstlesen();
        EXPECT_EQ(w.schalter_dialog_uebersetzen, 0);
        EXPECT_EQ(w.schalter_graphik_uebersetzen, 2);
        EXPECT_EQ(w.allesuebersetzen_de_uk_es_ru, 0);
    }
}

TEST_F(tabelle, hilfename) {
    ttranslate& ohne = erzeugen();
    // Without a table only a missing extension is added; folder and name stay as they are.
    EXPECT_EQ(ohne.gethelpname("kruv"), "kruv.hlp");
    EXPECT_EQ(ohne.gethelpname("C:\\Hilfe\\kruv.chm"), "C:\\Hilfe\\kruv.chm");
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    ttranslate& u = erzeugen();
    // With a table the folder is dropped and the language appended, -e for English and -d for
    // German, before the extension.
    EXPECT_EQ(u.gethelpname("C:\\Hilfe\\prog.chm"), "prog-e.chm");
    EXPECT_EQ(u.gethelpname("prog"), "prog-e.hlp");
    u.schalter_dialog_uebersetzen = 0;
    // The dot in the folder x.y must not be taken for the start of an extension, or .hlp would not
    // be added.
    EXPECT_EQ(u.gethelpname("D:\\x.y\\prog"), "prog-d.hlp");
}

// Reloading is enabled by a marker file in the windows folder whose first line is the expected
// sentence; further lines do no harm. The marker is looked at when the translator is built, hence
// a new one after each change.
TEST_F(tabelle, wartungsnachladen) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    schreibe(ordner.programm + "KRUV_es.qor", "D:Knoten\nF:nudo\n");
    schreibe(ordner.programm + "Units.qor", "D:Tage\nF:days\n");
    EXPECT_FALSE(erzeugen().nachlademodus);
    schreibe(ordner.windows + std::string(nachlademarke), "Frau Lena malt den Bogen neunmal grau. \r\n");
    EXPECT_FALSE(erzeugen().nachlademodus);
    schreibe(ordner.windows + std::string(nachlademarke), std::string(nachladesatz) + "\r\nweiter\r\n");
    ttranslate& u = erzeugen();
    ASSERT_TRUE(u.nachlademodus);
    ASSERT_TRUE(u.lesen("Units", 0));
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:knot\nD:Element\nF:element\n");
    schreibe(ordner.programm + "KRUV_es.qor", "D:Knoten\nF:nodo\n");
    // Counted are the pairs of the main tables: Knoten and Element from KRUV.qor and Tage from
    // Units.qor. The Spanish pair is not included.
    EXPECT_EQ(u.neueinlesen(), 3);
    // The old pair is gone, not kept beside the new one, since otherwise "node" could still win.
    EXPECT_EQ(uebersetzedialog("Knoten"), "knot");
    EXPECT_EQ(uebersetzedialog("Tage"), "days");
    EXPECT_EQ(uebersetzespanisch("Knoten"), "nodo");
    // Reading again leaves both lists at their former length; no file is entered twice.
    EXPECT_EQ(tabellendateien.size(), 3u);
    EXPECT_EQ(u.gelesenetabellen.size(), 2u);
}

// Controls are numbered from 1 in the order they are added. A table file takes two numbers, so
// after two leading controls and two files OK is 2 + 2 * 2 + 1 = 7, id 107; with one file it is 5.
constexpr int id(int nr) { return nr + 100; }

int tooltipwechsel = 0;
std::vector<std::string> meldungen;

// The tooltip switch and the program's box, noted.
struct tsprachprogramm : tbasisumgebung {
    void tooltipswechseln() override { ++tooltipwechsel; }
    int meldungsbox(std::string_view t, std::string_view z, std::string_view k, int) override {
        // Only one bar is added here, after the first text; further bars in a noted message come
        // from the texts themselves.
        meldungen.push_back(std::string(t) + "|" + std::string(z) + std::string(k));
        return 1;
    }
};

// Adds recorded dialogs and a program that notes its calls. The base SetUp must run first, as it
// installs the other services; the inherited TearDown takes all of them away again.
class sprachdialog : public uebersetzer_fixture {
protected:
    void SetUp() override {
        uebersetzer_fixture::SetUp();
        dienste.setze(&dialoge).setze(&programm);
        dialoge.messbar = false;
        tooltipwechsel = 0;
        meldungen.clear();
    }
    // Searches the latest run only and gives null when no control has exactly this text. At least
    // one dialog must have been run before.
    const rsteuerelement* mittext(const std::string& text) {
        for (const auto& e : dialoge.laeufe.back().elemente) {
            if (e.text == text) {
                return &e;
            }
        }
        return nullptr;
    }
    theadlessdialoge dialoge;
    tsprachprogramm programm;
};

TEST_F(sprachdialog, schalterohnefremdsprachen) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    schreibe(ordner.programm + "Units.qor", "D:Tage\nF:days\n");
    ttranslate& u = erzeugen();
    ASSERT_TRUE(u.lesen("Units", 0));
    // Items: two check boxes, two rows of table files, OK (7), Cancel (8).
    dialoge.antworten.push_back(tdialogantwort().klick(id(8)));
    // The answers are used up in order, one for each edit() call: the first run is cancelled, the
    // second clears the first box and confirms.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(1), false).klick(id(7)));
    EXPECT_FALSE(u.edit(tfensterid{}));
    // Cancel leaves both the switches and the tooltips alone; edit() returns true only for a
    // confirmed dialog.
    EXPECT_EQ(tooltipwechsel, 0);
    EXPECT_EQ(u.schalter_dialog_uebersetzen, 1);
    const rdialoglauf& lauf = dialoge.laeufe.back();
    EXPECT_EQ(lauf.titel, "Translation");
    ASSERT_NE(mittext("units.qor"), nullptr);
    ASSERT_NE(mittext("kruv.qor"), nullptr);
    EXPECT_EQ(mittext("kruv.qor")->y + 11, mittext("units.qor")->y);   // 22 builder units apart
    EXPECT_NE(mittext("Unicode"), nullptr);
    EXPECT_NE(mittext("&OK"), nullptr);
    // The reload button appears only in reload mode, which needs the marker file.
    EXPECT_EQ(mittext("Wiedereinlesen (Reload)"), nullptr);
    EXPECT_TRUE(u.edit(tfensterid{}));
    EXPECT_EQ(tooltipwechsel, 1);
    EXPECT_EQ(u.schalter_dialog_uebersetzen, 0);
    // The graphics box was left ticked, and its value 2 is kept, not flattened to 1.
    EXPECT_EQ(u.schalter_graphik_uebersetzen, 2);
    EXPECT_EQ(uebersetzedialog("Knoten"), "Knoten");
    // A dialog that cannot be shown confirms nothing.
    dialoge.erzeugenscheitert = true;
    // No answer is queued for this call, as the dialog never opens.
    EXPECT_FALSE(u.edit(tfensterid{}));
    EXPECT_EQ(tooltipwechsel, 1);
}

// As soon as a Spanish or Russian table exists, the dialog offers a list of languages in place of
// the two check boxes.
TEST_F(sprachdialog, sprachliste) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    schreibe(ordner.programm + "KRUV_es.qor", "D:Knoten\nF:nudo\n");
    ttranslate& u = erzeugen();
    // Items: text, list, two rows of table files, OK (7), Cancel (8).
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(2), 2).klick(id(7)));
    EXPECT_TRUE(u.edit(tfensterid{}));
    const rdialoglauf& lauf = dialoge.laeufe.back();
    EXPECT_EQ(lauf.titel, "?");
    EXPECT_NE(mittext("Sprache / Language / Idioma:"), nullptr);
    // The list is the second control; the size is checked first so that a missing one fails the
    // test without reading past the end.
    const rsteuerelement* liste = lauf.elemente.size() > 1 ? &lauf.elemente[1] : nullptr;
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->eintraege, (std::vector<std::string>{"Deutsch", "English", "Español"}));
    // List positions count from 0 and language values from 1: position 2, Español, gives 3.
    EXPECT_EQ(u.allesuebersetzen_de_uk_es_ru, 3);
    EXPECT_EQ(uebersetzedialog("Knoten"), "nudo");
    EXPECT_EQ(tooltipwechsel, 1);
}

TEST_F(sprachdialog, nochnichtgewaehltwirdenglisch) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    schreibe(ordner.programm + "KRUV_ru.qor", "D:Knoten\nF:\xD1\x83\xD0\xB7\xD0\xB5\xD0\xBB\n");
    ttranslate& u = erzeugen();
    dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
    EXPECT_TRUE(u.edit(tfensterid{}));
    const rdialoglauf& lauf = dialoge.laeufe.back();
    ASSERT_GT(lauf.elemente.size(), 1u);
    // Without a Spanish table Russian moves up to the third place, so the position alone does not
    // give its language value 4.
    EXPECT_EQ(lauf.elemente[1].eintraege, (std::vector<std::string>{"Deutsch", "English", "Русский"}));
    EXPECT_EQ(lauf.elemente[1].auswahl, 1);       // English preselected
    EXPECT_EQ(kleinbuchstaben(lauf.schrift), "arial");
    // Confirming without touching the list turns "not chosen", 0, into a firm choice of the
    // preselected English.
    EXPECT_EQ(u.allesuebersetzen_de_uk_es_ru, 2);
}

TEST_F(sprachdialog, wartungsknopfliestneu) {
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:node\n");
    schreibe(ordner.windows + std::string(nachlademarke), std::string(nachladesatz) + "\n");
    ttranslate& u = erzeugen();
    ASSERT_TRUE(u.nachlademodus);
    schreibe(ordner.programm + "KRUV.qor", "D:Knoten\nF:knot\nD:Tage\nF:days\n");
    // Items: two check boxes, one table file, OK (5), Cancel (6), Reload (7).
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(2), false).klick(id(7)));
    // The reload button confirms as well: the cleared graphics box is taken over before the dialog
    // returns.
    EXPECT_TRUE(u.edit(tfensterid{}));
    EXPECT_EQ(u.schalter_graphik_uebersetzen, 0);
    EXPECT_EQ(uebersetzedialog("Knoten"), "knot");
    // The table now has two pairs, and the box counts pairs, not the four lines of the file.
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Info|2 Zeilen neu gelesen !|OK      |"}));
    EXPECT_EQ(tabellendateien.size(), 1u);
}

TEST(uebersetzerhuelle, ohneuebersetzerbleibtdertext) {
    // The wrappers must work before a translator exists, also the three that ask for a fixed
    // language; each hands the text back.
    uebersetzer.reset();
    EXPECT_EQ(uebersetzedialog("Knoten"), "Knoten");
    EXPECT_EQ(uebersetzegraphik("Knoten"), "Knoten");
    EXPECT_EQ(uebersetzeenglisch("Knoten"), "Knoten");
    EXPECT_EQ(uebersetzespanisch("Knoten"), "Knoten");
    EXPECT_EQ(uebersetzerussisch("Knoten"), "Knoten");
}

}  // namespace

}  // namespace uebersetzer_test
