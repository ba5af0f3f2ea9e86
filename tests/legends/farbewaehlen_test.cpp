/*
 * Tests the colour set editor tfarbewaehlen: its defaults, paging, exchange with the custom
 * colours, reordering, and the files for both kinds of colours. Each test queues clicks, file
 * choices and colour choices in the headless services and then calls edit(), which uses them up in
 * order, one dialog answer per run of a dialog. Afterwards the tests compare the colours, the
 * recorded runs and the collected messages. The custom colours and the last used folder are global
 * state, so the fixture resets them before each test and gives each test a folder of its own.
 */
#include "legends/farbewaehlen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/dialogs/farben.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "tests/graphics/blatt.h"

namespace farbewaehlen_test {

namespace {

// Dialog items are addressed by their number plus 100; the constants below hold the plain numbers.
int id(int n) {
    return n + 100;
}

// Items of the editor on a 50-colour set: the colour buttons of a page
// follow six buttons, two items per colour.
constexpr int ok = 1, abbruch = 2, satzspeichern = 3, satzladen = 4, seite = 5, ordnen = 6;
// Buttons take every second number: the first colour of a page is item 8, the 25th is item 56.
constexpr int knopf(int aufderseite) {
    return 6 + 2 * aufderseite;
}
// These four items follow the last colour button, so their numbers depend on the page size: with
// 25 colours per page they are 57 to 60.
constexpr int hin = knopf(25) + 1, her = hin + 1, eigenespeichern = her + 1, eigeneladen = eigenespeichern + 1;

class farbewaehlentest : public tblatttest {
protected:
    theadlessdialoge dialoge;
    theadlessstandarddialoge standarddialoge;
    std::filesystem::path ordner;

    void SetUp() override {
        tblatttest::SetUp();
        dienste.setze(&dialoge).setze(&standarddialoge);
        farbzustandzuruecksetzen();
        farbewaehlenzustandzuruecksetzen();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the path, so tests do not share files. The folder is removed
        // before it is created because a run that was cut short may have left files behind.
        ordner = std::filesystem::temp_directory_path() / (std::string("farben_") + info->name());
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override {
        std::filesystem::remove_all(ordner);
        tblatttest::TearDown();
    }
    // Queues one answer for the next file dialog, so calls must come in the order in which the
    // clicks open those dialogs. The path carries an explicit terminating zero; adding the literal
    // "\0" would append nothing, since it counts as an empty C string.
    void datei(const std::string& name) {
        standarddialoge.dateiantworten.push_back({true, name + std::string(1, '\0'), 1});
    }
    std::string pfad(const char* name) const { return (ordner / name).string(); }
    // Colour i becomes (i, 255 - i, 7), different for each i, so a swapped or shifted colour shows
    // up. All 100 slots are filled although the set has 50 colours, because the files cover the
    // upper half too.
    static tfarbewaehlen editor() {
        tfarbewaehlen e(50, 5, "Bodenfarben");
        for (int i = 1; i <= 100; ++i) {
            const auto b = static_cast<std::uint8_t>(i);
            e.auffuellen(i, b, static_cast<std::uint8_t>(255 - i), 7);
        }
        return e;
    }
};

// An ignored number leaves c at its initial value, so this helper cannot show that holen() wrote
// nothing; the test of the defaults presets a colour of its own for that.
rcolor_ext farbe(const tfarbewaehlen& e, int i) {
    rcolor_ext c;
    e.holen(i, c.r, c.g, c.b);
    return c;
}

// Defaults: a rainbow with the first ten colours set; numbers outside
// 1..100 are ignored.
TEST_F(farbewaehlentest, vorgaben) {
    tfarbewaehlen e(50, 5, "x");
    EXPECT_EQ(farbe(e, 1), (rcolor_ext{255, 255, 210}));
    EXPECT_EQ(farbe(e, 10), (rcolor_ext{200, 250, 255}));
    std::array<rcolor_ext, 50> r{};
    regenbogenfarben(std::span<rcolor_ext>(r), false, 50);
    EXPECT_EQ(farbe(e, 11), r[10]);
    e.auffuellen(0, 1, 2, 3);
    e.auffuellen(101, 1, 2, 3);
    rcolor_ext c{9, 9, 9};
    e.holen(101, c.r, c.g, c.b);
    EXPECT_EQ(c, (rcolor_ext{9, 9, 9}));
    // As long as no folder is remembered, the proposed file name lies in the current directory.
    EXPECT_EQ(e.namebofa, aktuellesverzeichnis() + "Color.ccb_");
}

// Pages of a 50-colour set: 1 to 25, then 26 to 50 and back.
TEST_F(farbewaehlentest, seiten) {
    auto e = editor();
    dialoge.antworten.push_back(tdialogantwort().klick(id(seite)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(seite)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch)));
    EXPECT_FALSE(e.edit());
    // A page change ends one run of the dialog and starts the next, so two page clicks and Abbruch
    // make three runs.
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    const int erste[] = {1, 26, 1};
    for (std::size_t l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        auto& lauf = dialoge.laeufe[l];
        ASSERT_NE(lauf.element(id(knopf(1))), nullptr);
        // Two characters are enough for 26, but for colour 1 the comparison only holds if the
        // whole caption is "1".
        EXPECT_EQ(lauf.element(id(knopf(1)))->text.substr(0, 2), std::to_string(erste[l]).substr(0, 2));
        EXPECT_EQ(lauf.element(id(knopf(25)))->text.substr(0, 2), std::to_string(erste[l] + 24));
        // The second page offers the way back, the first the way on. The literal is split because
        // "c" is a hex digit and would otherwise be read as part of the escape \xBC.
        EXPECT_EQ(lauf.element(id(seite))->text, l == 1 ? "&zur\xC3\xBC"
                                                          "ck"
                                                        : "&vor");
        EXPECT_EQ(lauf.titel, "Bodenfarben");
    }
}

// " ==> " copies colours 1..16 to the custom colours, " <== " back; colour
// 17 is never touched. A colour button edits its colour.
TEST_F(farbewaehlentest, eigenefarbenaustausch) {
    auto e = editor();
    const auto vorher = e.bodenfarben;
    dialoge.antworten.push_back(tdialogantwort().klick(id(hin)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(her)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(ok)));
    EXPECT_TRUE(e.edit());
    // Copying to the custom colours and straight back must not lose anything.
    EXPECT_EQ(e.bodenfarben, vorher);
    // Index 2 is colour 3, which editor() set to (3, 252, 7). Red is the lowest byte, then green,
    // then blue.
    EXPECT_EQ(farbzustand.eigenefarben[2], 3u + 256u * 252u + 65536u * 7u);
    farbzustand.eigenefarben.fill(0x0000FF);  // red
    // This answer waits until the click on button 17 opens the colour dialog. The copy back runs
    // first and turns colours 1 to 16 red, so 17 shows the edited colour and 18 its old one.
    standarddialoge.farbantworten.push_back({true, {1, 2, 3}});
    dialoge.antworten.push_back(tdialogantwort().klick(id(her)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(knopf(17))));
    dialoge.antworten.push_back(tdialogantwort().klick(id(ok)));
    EXPECT_TRUE(e.edit());
    EXPECT_EQ(farbe(e, 16), (rcolor_ext{255, 0, 0}));
    EXPECT_EQ(farbe(e, 17), (rcolor_ext{1, 2, 3}));
    EXPECT_EQ(farbe(e, 18), vorher[17]);
}

// Reordering works on a copy: lists (2, 1) swap colours 1 and 2, (1, 1)
// duplicates colour 1; Abbruch changes nothing.
TEST_F(farbewaehlentest, umordnen) {
    // The list for target colour k is item 5 + 2k, so colours 1 and 2 use items 7 and 9.
    const auto liste = [](int k) { return id(5 + 2 * k); };
    // List choices count from 0, expected colours from 1: "tauschen" picks entry 1 for colour 1,
    // which is colour 2, and entry 0 for colour 2. Item 1 closes the reordering with its result,
    // item 3 discards it.
    const struct {
        const char* name;
        int erste, zweite;
        int schluss;
        int farbe1, farbe2;
    } faelle[] = {{"tauschen", 1, 0, 1, 2, 1}, {"doppelt", 0, 0, 1, 1, 1}, {"abbruch", 1, 0, 3, 1, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto e = editor();
        const auto vorher = e.bodenfarben;
        dialoge.antworten.push_back(tdialogantwort().klick(id(ordnen)));
        // Item 2 applies the chosen order to the working copy and the dialog comes up again, so a
        // second answer is needed to close it. The last answer then belongs to the editor itself.
        dialoge.antworten.push_back(
            tdialogantwort().auswahl(liste(1), f.erste).auswahl(liste(2), f.zweite).klick(id(2)));
        dialoge.antworten.push_back(tdialogantwort().klick(id(f.schluss)));
        dialoge.antworten.push_back(tdialogantwort().klick(id(ok)));
        EXPECT_TRUE(e.edit());
        EXPECT_EQ(farbe(e, 1), vorher[static_cast<std::size_t>(f.farbe1 - 1)]);
        EXPECT_EQ(farbe(e, 2), vorher[static_cast<std::size_t>(f.farbe2 - 1)]);
        EXPECT_EQ(farbe(e, 3), vorher[2]);
        EXPECT_EQ(dialoge.laeufe.back().titel, "Bodenfarben");
        dialoge.laeufe.clear();
    }
}

// Both files round trip; the folder follows a save; a set file of 100
// colours fills 51..100 of a 50-colour set; Abbruch after a load keeps
// the caller's colours.
TEST_F(farbewaehlentest, dateien) {
    auto e = editor();
    const auto vorher = e.bodenfarben;
    std::filesystem::create_directories(ordner / "unter");
    const std::string satz = (ordner / "unter" / "satz.ccb_").string();
    // The colour set is saved first and the custom colours second, so the file answers are queued
    // in the same order.
    datei(satz);
    farbzustand.eigenefarben[5] = 0x123456;
    datei(pfad("eigen.ccc_"));
    dialoge.antworten.push_back(tdialogantwort().klick(id(satzspeichern)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(eigenespeichern)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch)));
    // Abbruch discards the editing, not the files already written.
    EXPECT_FALSE(e.edit());
    // The set went to "unter" and the custom colours to the folder above; the later save decides.
    EXPECT_EQ(farbewaehlenzustand.farbordner, dateiordner(pfad("eigen.ccc_")));
    {
        // Binary mode keeps the CR, and getline removes only the LF, so the check sees the real
        // line ending. The block closes the file before it is loaded below.
        std::ifstream f(satz, std::ios::binary);
        std::string kopf;
        std::getline(f, kopf);
        EXPECT_EQ(kopf, "Bodenfarben V 1.0\r");
    }
    tfarbewaehlen neu(50, 5, "y");
    EXPECT_EQ(neu.namebofa, farbewaehlenzustand.farbordner + "Color.ccb_");
    // Cleared so that the value can only come back from the file.
    farbzustand.eigenefarben[5] = 0;
    datei(satz);
    datei(pfad("eigen.ccc_"));
    dialoge.antworten.push_back(tdialogantwort().klick(id(satzladen)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(eigeneladen)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(ok)));
    EXPECT_TRUE(neu.edit());
    EXPECT_EQ(neu.bodenfarben, vorher);  // all 100, 51..100 beyond the set's 50 too
    EXPECT_EQ(farbzustand.eigenefarben[5], 0x123456u);
    EXPECT_EQ(farbewaehlenzustand.farbordner, dateiordner(pfad("eigen.ccc_")));
}

// A save that fails is told and moves the folder nowhere.
TEST_F(farbewaehlentest, speichernscheitert) {
    auto e = editor();
    // The folder "fehlt" does not exist, so the file cannot be opened; saving must not create the
    // folder either.
    datei((ordner / "fehlt" / "satz.ccb_").string());
    dialoge.antworten.push_back(tdialogantwort().klick(id(satzspeichern)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch)));
    // Messages collect in a shared list, which has to be empty for the count below to mean
    // anything.
    gesammeltemeldungen().clear();
    EXPECT_FALSE(e.edit());
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
    EXPECT_EQ(gesammeltemeldungen().size(), 1u);
    EXPECT_TRUE(farbewaehlenzustand.farbordner.empty());
}

// The readers: wrong identifier (a leading blank), short custom block,
// damaged lines; refused files change nothing and say "Datei ungeeignet!".
TEST_F(farbewaehlentest, leser) {
    tfarbsatz farben{};
    farben.fill({5, 5, 5});
    // The second line is the number of colours. The third colour's 300 wraps to 300 - 256 = 44,
    // and entries past the count keep (5, 5, 5).
    std::string gut = "Bodenfarben V 1.0\r\n3\r\n1 2 3\r\n4 5 6\r\n300 0 1\r\n";
    ASSERT_TRUE(farbsatztextlesen(gut, farben));
    EXPECT_EQ(farben[2], (rcolor_ext{44, 0, 1}));
    EXPECT_EQ(farben[3], (rcolor_ext{5, 5, 5}));
    // In turn: a blank before the identifier, two colours declared but one present, a colour with
    // only two parts, and a count that is not a number.
    for (const char* kaputt : {" Bodenfarben V 1.0\r\n1\r\n1 2 3\r\n", "Bodenfarben V 1.0\r\n2\r\n1 2 3\r\n",
                               "Bodenfarben V 1.0\r\n1\r\n1 2\r\n", "Bodenfarben V 1.0\r\nx\r\n"}) {
        SCOPED_TRACE(kaputt);
        auto kopie = farben;
        EXPECT_FALSE(farbsatztextlesen(kaputt, kopie));
        EXPECT_EQ(kopie, farben);
    }
    // Custom colours: index 3 fills 0..3 and leaves 4..15.
    std::string eigene = "dwCustColors V 1.0\r\n3\r\n1\r\n2\r\n3\r\n4\r\n";
    // The remaining twelve lines are no numbers and are still accepted, because nothing past the
    // given index is converted.
    for (int i = 4; i < 16; ++i) {
        eigene += "x\r\n";
    }
    const auto alt = farbzustand.eigenefarben;
    ASSERT_TRUE(eigenefarbentextlesen(eigene));
    EXPECT_EQ(farbzustand.eigenefarben[3], 4u);
    EXPECT_EQ(farbzustand.eigenefarben[4], alt[4]);
    const auto jetzt = farbzustand.eigenefarben;
    // Refused in turn: a blank before the identifier, too few value lines, and index 16, which
    // lies past the last slot 15.
    for (std::string kaputt : {" " + eigene, std::string("dwCustColors V 1.0\r\n3\r\n1\r\n"),
                               std::string("dwCustColors V 1.0\r\n16\r\n") + std::string(16 * 3, '1')}) {
        EXPECT_FALSE(eigenefarbentextlesen(kaputt));
        EXPECT_EQ(farbzustand.eigenefarben, jetzt);
    }
    // Through the editor: the message, the colours as they were.
    std::ofstream(pfad("kaputt.ccb_"), std::ios::binary) << "Bodenfarben V 1.0\r\n2\r\n1 2 3\r\n";
    auto e = editor();
    const auto vorher = e.bodenfarben;
    datei(pfad("kaputt.ccb_"));
    dialoge.antworten.push_back(tdialogantwort().klick(id(satzladen)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(ok)));
    gesammeltemeldungen().clear();
    // A refused file does not end the editor: it carries on and OK still returns true, with the
    // old colours.
    EXPECT_TRUE(e.edit());
    EXPECT_EQ(e.bodenfarben, vorher);
    ASSERT_EQ(gesammeltemeldungen().size(), 1u);
    EXPECT_EQ(gesammeltemeldungen()[0], "Fehler|Datei ungeeignet!| [OK      |]");
    // A failed load does not move the remembered folder.
    EXPECT_TRUE(farbewaehlenzustand.farbordner.empty());
}

}  // namespace

}  // namespace farbewaehlen_test
