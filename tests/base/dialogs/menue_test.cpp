/*
 * Checks how menu descriptions turn into numbered plans and how a built bar reacts to greying and
 * check marks. The tests fill a tmenue with popups, then either ask menueplan for the entries with
 * an explicit file list or call menuesetzen, which hands the plan to the headless surface, where
 * it shows up in leisten. The build state and the file list are shared globals, so the fixture
 * resets them before each test. Once the bar is built, the description is released and later calls
 * act on the bar itself.
 */
#include "base/dialogs/menue.h"

#include <gtest/gtest.h>

#include "base/zuletzt.h"
#include "platform/headless/oberflaeche.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace menue_test {

namespace {

class menuetest : public ::testing::Test {
protected:
    theadlessoberflaeche oberflaeche;
    tmenue menue;
    tdienste dienste;
    void SetUp() override {
        menuezustandzuruecksetzen();
        dateilistezuruecksetzen();
        dienste.setze(&oberflaeche);
        // Must follow the state reset: a menuereset that counts as the first one also empties the
        // file slots within the list's length.
        menuereset(menue);
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        dateilistezuruecksetzen();
    }
};

struct rerwartet {
    int nummer;
    bool trenner;
    const char* text;
};

// A size mismatch ends this helper before an entry is read out of range, but the ASSERT returns
// from the helper alone and the calling test goes on.
void vergleichen(const rmenuepopupplan& p, std::initializer_list<rerwartet> erwartet) {
    ASSERT_EQ(p.eintraege.size(), erwartet.size());
    std::size_t i = 0;
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.nummer);
        EXPECT_EQ(p.eintraege[i].nummer, e.nummer);
        EXPECT_EQ(p.eintraege[i].trenner, e.trenner);
        EXPECT_EQ(p.eintraege[i].text, e.text);
        ++i;
    }
}

TEST_F(menuetest, nummeriertmittrennernundzuletztgeoeffnetendateien) {
    menuepopup(menue, " &Datei ", "&Laden|S|&Beenden|");
    // "Sepa" and " S " become separators while "Sep" stays an ordinary item. Separators use up a
    // number too, so this popup runs from 201 to 205.
    menuepopup(menue, "&Ansicht", "&Netz|Sepa| S |Sep|&Isolinien|");
    const auto plan = menueplan(menue, {"C:\\a.kvr", "C:\\b.kvr", "", ""});
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].titel, " &Datei ");
    // Numbers are popup times 100 plus position. Items get a leading blank and are padded to a
    // common width: "&Beenden" has 8 characters, so "&Laden" is filled up to 9 as well. The files
    // follow the first popup, not the second.
    vergleichen(plan[0], {{101, false, " &Laden  "},
                          {102, true, ""},
                          {103, false, " &Beenden"},
                          {104, true, ""},
                          {105, false, "&1 C:\\a.kvr"},
                          {106, false, "&2 C:\\b.kvr"}});
    vergleichen(plan[1], {{201, false, " &Netz     "},
                          {202, true, ""},
                          {203, true, ""},
                          {204, false, " Sep       "},
                          {205, false, " &Isolinien"}});
}

TEST_F(menuetest, zuletztgeoeffnetedateienzaehlennurgefuellteplaetze) {
    menuepopup(menue, "Datei", "&Laden|S|&Beenden|");
    // dahinter lists what follows the popup's own three entries. An empty first slot suppresses
    // the files even when later slots are filled. With slots 1 and 3 filled, the command number
    // follows the slot (104 + 3 = 107), whereas the visible digit counts the files shown, so the
    // third slot reads "&2".
    const struct {
        const char* name;
        std::vector<std::string> dateien;
        std::vector<rerwartet> dahinter;
    } faelle[] = {
        {"erster platz leer", {"", "C:\\b.kvr", "C:\\c.kvr"}, {}},
        {"plaetze 1 und 3", {"C:\\a.kvr", "", "C:\\c.kvr", ""},
         {{104, true, ""}, {105, false, "&1 C:\\a.kvr"}, {107, false, "&2 C:\\c.kvr"}}},
        {"leere liste", {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto plan = menueplan(menue, f.dateien);
        ASSERT_EQ(plan.size(), 1u);
        ASSERT_EQ(plan[0].eintraege.size(), 3 + f.dahinter.size());
        std::size_t i = 3;
        for (const auto& e : f.dahinter) {
            EXPECT_EQ(plan[0].eintraege[i].nummer, e.nummer);
            EXPECT_EQ(plan[0].eintraege[i].trenner, e.trenner);
            EXPECT_EQ(plan[0].eintraege[i].text, e.text);
            ++i;
        }
    }
}

TEST_F(menuetest, erstesmenuebeginntmitleererdateiliste) {
    // The fixture's reset was the first of the run: the list was emptied.
    dateiliste.eintraege[0] = "C:\\a.kvr";
    dateiliste.eintraege[2] = "C:\\c.kvr";
    dateiliste.eintraege[5] = "C:\\jenseits.kvr";   // beyond the length of 4
    menuepopup(menue, " &Datei ", "&Laden|S|&Beenden|");
    menuesetzen(tfensterid{1}, menue);
    ASSERT_EQ(oberflaeche.leisten.size(), 1u);
    vergleichen(oberflaeche.leisten[0].plan[0], {{101, false, " &Laden  "},
                                                {102, true, ""},
                                                {103, false, " &Beenden"},
                                                {104, true, ""},
                                                {105, false, "&1 C:\\a.kvr"},
                                                {107, false, "&2 C:\\c.kvr"}});
    // Later resets keep the list.
    menuereset(menue);
    EXPECT_EQ(dateiliste.eintraege[0], "C:\\a.kvr");
    // Makes the next menuereset count as the first again, so it empties slots 0 and 2; slot 5 lies
    // outside the cleared range and survives.
    menuezustandzuruecksetzen();
    menuereset(menue);
    EXPECT_EQ(dateiliste.eintraege[0], "");
    EXPECT_EQ(dateiliste.eintraege[2], "");
    EXPECT_EQ(dateiliste.eintraege[5], "C:\\jenseits.kvr");
}

TEST_F(menuetest, textnachdemletztenstrichistkeinknopf) {
    // An item ends at its bar, so "zwei" without one is dropped. Popups and buttons are counted
    // from 1.
    menuepopup(menue, "A", "eins|zwei");
    ASSERT_NE(menue.popups[1], nullptr);
    EXPECT_EQ(menue.popups[1]->anzknoepfe, 1);
    EXPECT_EQ(menue.popups[1]->knoepfe[1], " eins");
}

TEST_F(menuetest, fuelltaufdielaengedestitelsauf) {
    // The title is longer than both items here, so it sets the width they are filled to.
    menuepopup(menue, "Ein sehr langer Titel", "a|bb|");
    EXPECT_EQ(menue.popups[1]->knoepfe[1], " a                   ");
    EXPECT_EQ(menue.popups[1]->knoepfe[2], " bb                  ");
    // Umlauts count as one character each.
    menuepopup(menue, "Ä", "Größe|x|");
    // "Größe" counts as 5 although it takes 7 bytes in UTF-8, so with the leading blank the items
    // are 6 wide.
    EXPECT_EQ(menue.popups[2]->knoepfe[2], " x    ");
}

TEST_F(menuetest, tastennamestehthintereinemtabulator) {
    menuepopup(menue, "Netz", "Koordinaten &neu berechnen \\tF9|Objekte &verschieben und sonst noch etwas|");
    const auto plan = menueplan(menue, {});
    ASSERT_EQ(plan[0].eintraege.size(), 2u);
    // The two characters backslash and t have become a real tab. An item with a key name gets no
    // padding, although the second item is longer.
    EXPECT_EQ(plan[0].eintraege[0].text, " Koordinaten &neu berechnen \tF9");
}

TEST_F(menuetest, sperrenvordembauengrautdennummerierteneintrag) {
    menuepopup(menue, "A", "a|b|");
    menuepopup(menue, "B", "a|S|c|");
    // Greying before the build is kept in the description and reaches the bar as 203, popup 2 and
    // item 3.
    menuesperren(menue, 2, 3);
    menuehaken(menue, 2, 1, true);             // before the build: no effect
    menuesetzen(tfensterid{7}, menue);
    ASSERT_EQ(oberflaeche.leisten.size(), 1u);
    // A reference, so the changes made after the build show up in it; no second bar is added that
    // could move the vector's elements.
    const auto& leiste = oberflaeche.leisten[0];
    EXPECT_EQ(leiste.fenster, tfensterid{7});
    EXPECT_EQ(leiste.grau, (std::map<int, bool>{{203, true}}));
    EXPECT_TRUE(leiste.haken.empty());
    EXPECT_TRUE(menuezustand.menuegebaut);
    EXPECT_FALSE(menuezustand.erstesmenue);
    for (const auto& p : menue.popups) {
        EXPECT_EQ(p, nullptr);                 // the description is released
    }

    // After the build both act on the bar; unknown numbers change nothing.
    menuehaken(menue, 1, 2, true);
    // Enabling again leaves the number in the map with false instead of removing it.
    menueaktivieren(menue, 2, 3, true);
    menuesperren(menue, 9, 9);
    EXPECT_EQ(leiste.haken, (std::map<int, bool>{{102, true}}));
    EXPECT_EQ(leiste.grau, (std::map<int, bool>{{203, false}}));
}

// Items given with their own numbers keep them wherever they stand (an
// item put between others moves no number); greying and check marks find
// an item by its number, before and after the build; the recent files
// follow the first popup's items.
TEST_F(menuetest, punktemiteigenennummern) {
    // A third value of false greys the item from the start. The recent files continue after the
    // popup's highest number, 104, not after the last item's 103, so their separator gets 105.
    menuepopupmitnummern(menue, "Datei", {{"&Laden", 101}, {"&Neu", 104}, {"S", 102}, {"&Beenden", 103}});
    menuepopupmitnummern(menue, "Info", {{"&Hilfe", 201, false}, {"&Sprache", 207}, {"&Was ist neu", 202}});
    befehlsmenueaktivieren(menue, 202, false);
    // No item has the number 999, so the plan and the greyed set below show no trace of it.
    befehlsmenueaktivieren(menue, 999, false);
    const auto plan = menueplan(menue, {"C:\\a.kvr"});
    ASSERT_EQ(plan.size(), 2u);
    vergleichen(plan[0], {{101, false, " &Laden  "},
                          {104, false, " &Neu    "},
                          {102, true, ""},
                          {103, false, " &Beenden"},
                          {105, true, ""},
                          {106, false, "&1 C:\\a.kvr"}});
    vergleichen(plan[1], {{201, false, " &Hilfe      "}, {207, false, " &Sprache    "}, {202, false, " &Was ist neu"}});
    menuesetzen(tfensterid{3}, menue);
    const auto& leiste = oberflaeche.leisten.at(0);
    EXPECT_EQ(leiste.grau, (std::map<int, bool>{{201, true}, {202, true}}));
    // The description's popups are released by now, so the item is found on the bar by its number
    // alone.
    befehlsmenueaktivieren(menue, 202, true);
    befehlsmenuehaken(menue, 207, true);
    EXPECT_EQ(leiste.grau, (std::map<int, bool>{{201, true}, {202, false}}));
    EXPECT_EQ(leiste.haken, (std::map<int, bool>{{207, true}}));
}

TEST_F(menuetest, zweitessetzenderselbenbeschreibungtutnichts) {
    menuepopup(menue, "A", "a|");
    // A built bar blocks a second build until menuereset clears menuegebaut. The next menuesetzen
    // then adds a new bar, and the stored handle moves on to it.
    menuesetzen(tfensterid{1}, menue);
    menuesetzen(tfensterid{1}, menue);
    EXPECT_EQ(oberflaeche.leisten.size(), 1u);
    menuereset(menue);
    EXPECT_FALSE(menuezustand.menuegebaut);
    menuepopup(menue, "B", "b|");
    menuesetzen(tfensterid{1}, menue);
    ASSERT_EQ(oberflaeche.leisten.size(), 2u);
    EXPECT_EQ(menuezustand.menuehandle, 2u);
}

TEST_F(menuetest, grenzenwerdennichtueberschritten) {
    // Twenty popups of forty items each run into both limits; the surplus is dropped.
    std::string viele;
    for (int i = 0; i < 40; ++i) {
        viele += "x|";
    }
    for (int k = 0; k < 20; ++k) {
        menuepopup(menue, "P", viele);
    }
    EXPECT_EQ(menue.anzahl, maxmenuepopups);
    EXPECT_EQ(menue.popups[1]->anzknoepfe, maxmenueknoepfe);
    // Popup 16 and item 31 lie one past the limits, and -1 lies below the first popup; such calls
    // must be ignored rather than reach outside the arrays.
    menuesperren(menue, 16, 1);
    menuesperren(menue, 1, 31);
    menuesperren(menue, -1, 0);
    const auto plan = menueplan(menue, {});
    EXPECT_EQ(plan.size(), 15u);
    // 15 * 100 + 30: with at most 30 items the numbers stay below the next hundred, so those of
    // different popups cannot collide.
    EXPECT_EQ(plan[14].eintraege.back().nummer, 1530);
}

}  // namespace

}  // namespace menue_test
