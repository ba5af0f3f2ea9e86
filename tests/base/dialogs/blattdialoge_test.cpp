/*
 * Checks the dialogs for sheet format, scale and sheet borders without a screen. A test queues
 * typed texts, ticks and a closing button, calls the dialog, which runs to its end within the
 * call, and then inspects the variables it passed by reference. Message boxes are diverted by a
 * second service into a shared list, so their wording and order can be compared too.
 */
#include "base/dialogs/blattdialoge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/dialoge.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace blattdialoge_test {

namespace {

// Dialog items have control ids 100 above their item number, so id(23) is 123.
constexpr int id(int nr) { return nr + 100; }

struct rmeldungen {
    std::vector<std::string> texte;
};
// Shared by all tests, so SetUp empties it, and a table loop has to do so for each row.
rmeldungen meldungen;

// Every box is checked for its title and its single button, so an unexpected box fails the test
// that raised it. The result 1 stands for pressing that button.
int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int) {
    EXPECT_EQ(titel, "Fehler");
    EXPECT_EQ(knoepfe, " OK |");
    meldungen.texte.emplace_back(zeilen);
    return 1;
}

// Passes translated message boxes on to the recorder above; everything else keeps the behaviour of
// the base class.
struct tboxen : tbasisumgebung {
    int uebersetztemeldungsbox(std::string_view t, std::string_view z, std::string_view k, int v) override {
        return blattdialoge_test::meldungsbox(t, z, k, v);
    }
};

class blattdialogtest : public ::testing::Test {
protected:
    theadlessdialoge dialoge;
    tboxen boxen;
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&dialoge).setze(&boxen);
        dialoge.messbar = false;
        meldungen = {};
    }
    void TearDown() override { dienste.zuruecksetzen(); }
};

// The start values lie within the limits, so a test alters just the field it names. geaendert
// starts as true, so a false afterwards shows that the dialog cleared it.
struct rblatt {
    double hoehe = 297, breite = 420;
    rraender blatt{10, 10, 10, 10};
    rraender plot{5, 5, 5, 5};
    double faktor = 1;
    bool geaendert = true;
    // bezug is the reference height: the factor becomes the height divided by it, so 297 / 297
    // gives 1.
    bool lauf(double bezug = 297) { return blattformatdialog(hoehe, breite, blatt, plot, faktor, geaendert, bezug); }
};

TEST_F(blattdialogtest, blattformatzeigtdiewerte) {
    rblatt b;
    tdialogantwort a;
    // Item 22 leaves without taking values and makes the call return false; item 23, used further
    // down, accepts them.
    a.klick(id(22));
    dialoge.antworten.push_back(a);
    EXPECT_FALSE(b.lauf());
    EXPECT_FALSE(b.geaendert);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    auto& l = dialoge.laeufe[0];
    EXPECT_EQ(l.titel, "Blattformat");
    EXPECT_EQ(l.element(id(3))->text, "297.00");
    EXPECT_EQ(l.element(id(5))->text, "420.00");
    // Numbers fill six characters with two decimals: 5 gets two leading blanks, while 297.00 needs
    // none.
    EXPECT_EQ(l.element(id(21))->text, "  5.00");
    EXPECT_EQ(b.hoehe, 297);
}

TEST_F(blattdialogtest, grenzenundmeldungen) {
    // A bar ends each line of the message.
    const std::string hoehezu = "Blatthöhe zu klein oder zu groß !|(min = 105)  bzw. (max = 1300 mm)|Alte Blatthöhe wird beibehalten.|";
    const std::string linkszu = "Blattrand links zu klein oder zu groß !|(min = 0) bzw. (max = 50 mm)|Alter Wert wird beibehalten.|";
    // Item 3 is the height, 7 the left sheet border and 15 the left plot border. The limits belong
    // to the valid range: 105, 1300 and 50 are taken, 104.99 and 50.01 are not. A comma works as
    // decimal sign, so "1300,0" is 1300.
    const struct {
        const char* name;
        std::vector<std::pair<int, std::string>> eingaben;
        double hoehe, links, plotlinks;
        bool geaendert;
        std::vector<std::string> meldungen;
    } faelle[] = {
        {"hoehe knapp zu klein", {{3, "104.99"}}, 297, 10, 5, false, {hoehezu}},
        {"hoehe 105", {{3, "105"}}, 105, 10, 5, true, {}},
        {"hoehe 1300 mit komma", {{3, "1300,0"}}, 1300, 10, 5, true, {}},
        {"rand 50", {{7, "50"}}, 297, 50, 5, true, {}},
        {"rand 50.01", {{7, "50.01"}}, 297, 10, 5, false, {linkszu}},
        {"hoehe falsch rand gut", {{3, "2000"}, {7, "40"}}, 297, 40, 5, true, {hoehezu}},
        {"plotrand negativ", {{15, "-3"}}, 297, 10, 0, false, {}},
        {"nur plotrand", {{15, "12"}}, 297, 10, 12, false, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen = {};
        rblatt b;
        tdialogantwort a;
        // Each field is judged on its own: with a height of 2000 and a border of 40, the height
        // stays 297 but the border is still taken.
        for (const auto& [nr, text] : f.eingaben) {
            a.text(id(nr), text);
        }
        a.klick(id(23));
        dialoge.antworten.push_back(a);
        // The call returns true even if a value was refused; only the messages and the kept values
        // show it.
        EXPECT_TRUE(b.lauf());
        EXPECT_EQ(b.hoehe, f.hoehe);
        // The factor follows the height that was kept: a refused 2000 leaves 297 / 297, an
        // accepted 105 gives 105 / 297.
        EXPECT_EQ(b.faktor, f.hoehe / 297);
        EXPECT_EQ(b.blatt[0], f.links);
        // A negative plot border becomes 0 without a message.
        EXPECT_EQ(b.plot[0], f.plotlinks);
        // Only an accepted height or sheet border sets the flag in these rows; a changed plot
        // border, such as 12, does not.
        EXPECT_EQ(b.geaendert, f.geaendert);
        EXPECT_EQ(meldungen.texte, f.meldungen);
    }
}

TEST_F(blattdialogtest, allemeldungeninihrerreihenfolge) {
    rblatt b;
    tdialogantwort a;
    // All six entries are out of range, so each brings its own message. The second must be about
    // the width and the sixth about the lower border, and since nothing was taken the flag stays
    // false.
    a.text(id(3), "1").text(id(5), "2000").text(id(7), "-1").text(id(9), "51").text(id(11), "99").text(id(13), "-0.5");
    a.klick(id(23));
    dialoge.antworten.push_back(a);
    EXPECT_TRUE(b.lauf());
    ASSERT_EQ(meldungen.texte.size(), 6u);
    EXPECT_EQ(meldungen.texte[1].substr(0, 12), "Blattbreite ");
    EXPECT_EQ(meldungen.texte[5].substr(0, 21), "Blattrand unten zu kl");
    EXPECT_EQ(b.breite, 420);
    EXPECT_EQ(b.blatt, (rraender{10, 10, 10, 10}));
    EXPECT_FALSE(b.geaendert);
}

TEST_F(blattdialogtest, massstab) {
    // The area is 10 by 10, so x 0 ... 100 against y 0 ... 50 gives a ratio of 2. Button 4 fits x
    // to the y span of 50 around its centre 50, giving 25 ... 75; button 5 fits y to 100 around
    // 25, giving -25 ... 75. A span of 99.5 is close enough to 100 that nothing is asked.
    const struct {
        const char* name;
        double xmin, xmax, ymin, ymax;
        int knopf;                             // 0: no dialog expected
        double xmin2, xmax2, ymin2, ymax2;
    } faelle[] = {
        {"x anpassen", 0, 100, 0, 50, 4, 25, 75, 0, 50},
        {"y anpassen", 0, 100, 0, 50, 5, 0, 100, -25, 75},
        {"so lassen", 0, 100, 0, 50, 6, 0, 100, 0, 50},
        {"innerhalb eines prozents", 0, 100, 0, 99.5, 0, 0, 100, 0, 99.5},
        {"umgekehrte x achse", 100, 0, 0, 50, 4, 75, 25, 0, 50},   // each axis keeps its direction
        {"umgekehrte y achse", 0, 100, 50, 0, 5, 0, 100, 75, -25},
        {"umgekehrte y achse, x anpassen", 0, 100, 50, 0, 4, 25, 75, 50, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Emptied for each row, so the size counts this call alone and index 0 is its dialog.
        dialoge.laeufe.clear();
        if (f.knopf) {
            tdialogantwort a;
            a.klick(id(f.knopf));
            dialoge.antworten.push_back(a);
        }
        double xmin = f.xmin, xmax = f.xmax, ymin = f.ymin, ymax = f.ymax;
        massstabsdialog(xmin, xmax, ymin, ymax, 0, 0, 10, 10);
        EXPECT_EQ(dialoge.laeufe.size(), f.knopf ? 1u : 0u);
        if (f.knopf) {
            EXPECT_EQ(dialoge.laeufe[0].titel, "Maßstäbe");
            // The ratio has no sign: rows with a reversed axis show 2.0000 as well.
            EXPECT_EQ(dialoge.laeufe[0].element(id(2))->text, "Maßstabsverhältnis =     2.0000");
        }
        EXPECT_EQ(xmin, f.xmin2);
        EXPECT_EQ(xmax, f.xmax2);
        EXPECT_EQ(ymin, f.ymin2);
        EXPECT_EQ(ymax, f.ymax2);
    }
}

TEST_F(blattdialogtest, massstabsonderfaelle) {
    // An empty y range is widened, and the widening stays.
    double xmin = 0, xmax = 0.01, ymin = 5, ymax = 5;
    // y grows from an empty range to 5 ... 5.01, a span of 0.01 like that of x. The scales then
    // agree, so no dialog appears.
    massstabsdialog(xmin, xmax, ymin, ymax, 0, 0, 10, 10);
    EXPECT_EQ(ymax, 5.01);
    EXPECT_TRUE(dialoge.laeufe.empty());
    // A drawing area without height: nothing to compare, nothing changes.
    double a = 0, b = 100, c = 0, d = 50;
    massstabsdialog(a, b, c, d, 0, 0, 10, 0);
    massstabsdialog(a, b, c, d, 0, 0, 0, 10);
    EXPECT_TRUE(dialoge.laeufe.empty());
    // Corners given the other way round describe the same area.
    double e = 0, f = 100, g = 0, h = 99.5;
    // The spans 100 and 99.5 are within the tolerance, so a dialog could only come from the
    // swapped corners.
    massstabsdialog(e, f, g, h, 10, 10, 0, 0);
    massstabsdialog(e, f, g, h, 10, 0, 0, 10);
    EXPECT_TRUE(dialoge.laeufe.empty());
    EXPECT_EQ(b, 100);
}

TEST_F(blattdialogtest, blattraender) {
    // 5 stands for a ticked box and 6 for an empty one. Clearing box 1 turns raender from 5 to 6,
    // ticking box 2 turns kanten from 6 to 5, and item 4 accepts both.
    int raender = 5, kanten = 6;
    tdialogantwort a;
    a.kreuz(id(1), false).kreuz(id(2), true).klick(id(4));
    dialoge.antworten.push_back(a);
    EXPECT_TRUE(blattraenderdialog(raender, kanten));
    EXPECT_EQ(raender, 6);
    EXPECT_EQ(kanten, 5);
    EXPECT_EQ(dialoge.laeufe.at(0).titel, "Blattränder und Schneidkanten");
    EXPECT_FALSE(dialoge.laeufe[0].element(id(1))->angekreuzt);

    tdialogantwort abbruch;
    // The tick would set raender back to 5, but item 3 cancels, so both values stay.
    abbruch.kreuz(id(1), true).klick(id(3));
    dialoge.antworten.push_back(abbruch);
    EXPECT_FALSE(blattraenderdialog(raender, kanten));
    EXPECT_EQ(raender, 6);
    EXPECT_EQ(kanten, 5);
}

}  // namespace

}  // namespace blattdialoge_test
