/*
 * Drives a table's dialogs through scripted answers instead of windows and checks what they write
 * back into the table. A first run closed with button 2 gives a test the dialog's layout; control
 * ids are looked up there by label and used to script the runs that follow. Answers go into
 * dialoge.antworten before the call, one per dialog in the order the dialogs open, and the layout
 * of a finished run is read from the end of dialoge.laeufe. The fixture owns the table and the
 * services, which SetUp registers and TearDown resets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/umgebung.h"
#include "drawing/model/objekt_drwlet.h"
#include "drawing/model/objektliste.h"
#include "drawing/model/tabelle.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "tests/dienste.h"
#include "tests/drawing/model/dialogsuche.h"

namespace tabellendialoge_test {

namespace {

struct tboxen : tbasisumgebung {
    std::vector<std::string> texte;
    // Keeps the text and drops the title, so a test can count the messages instead of being
    // stopped by a box.
    void einfachebox(std::string_view, std::string_view text, tboxsymbol) override { texte.emplace_back(text); }
};

class tabellendialoge : public ::testing::Test {
protected:
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    tboxen boxen;
    tdienste dienste;
    tucollectabelle t;
    // myedit reports through these; they are members so that a test can read them after edit
    // returns.
    bool loeschen = false, alsstandard = false, getstandard = false;
    // The start value differs from the index 2 chosen in the test, so the check there shows that
    // myedit wrote it.
    std::int32_t hinvor = -1;

    void SetUp() override {
        dienste.setze(&dialoge).setze(&standard).setze(&boxen);
        dialoge.messbar = false;
        ucollecruecksetzen();
        t.myname = "B1";
        t.xleg = 12.5;
        t.yleg = 40;
    }
    void TearDown() override {
        // Runs while the registered members still exist, because gtest destroys the fixture only
        // after TearDown.
        dienste.zuruecksetzen();
        ucollecruecksetzen();
    }
    bool edit(bool neu) {
        return t.myedit(neu, {}, "[m]", "[mNN]", 1, loeschen, alsstandard, getstandard, hinvor, 3, 0);
    }
    // The layout of a dialog from a run closed by the close box; the
    // action dialog then ends (a new table is removed, an existing one kept).
    rdialoglauf aktionen(bool neu) {
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        const tucollectabelle vorher = t;
        EXPECT_TRUE(edit(neu));
        EXPECT_EQ(loeschen, neu);
        EXPECT_TRUE(tabellengleich(t, vorher));
        // Clears the deletion reported for a new table, so the caller goes on with false.
        loeschen = false;
        return dialoge.laeufe.back();
    }
    rdialoglauf grunddaten() {
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        t.grunddatendialog({}, "[m]", "[mNN]", 0);
        return dialoge.laeufe.back();
    }
};

// The action dialog's endings: a new table's Abbruch removes it; an
// existing one's Abbruch restores everything changed by its sub-dialogs;
// "&löschen"; "&fertig" with the style box and the z-order.
TEST_F(tabellendialoge, aktionen) {
    const rdialoglauf neu = aktionen(true);
    EXPECT_EQ(neu.titel, "Tabelle: B1" + ebenenzusatztext(3));
    EXPECT_EQ(id(neu, "&Abbruch") != 0, true);
    dialoge.antworten.push_back(tdialogantwort().klick(id(neu, "&Abbruch")));
    EXPECT_TRUE(edit(true));
    EXPECT_TRUE(loeschen);

    // loeschen is still true here from the Abbruch above, so this run also shows that myedit
    // itself sets it to false for an existing table.
    const rdialoglauf l = aktionen(false);
    const rdialoglauf g = grunddaten();
    const tucollectabelle vorher = t;
    // Three answers for one edit call: the action dialog opens the basic data, these take the new
    // name, then the action dialog is shown again and takes Abbruch. The name is thus already
    // changed when Abbruch has to restore it.
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&Grunddaten")));
    dialoge.antworten.push_back(tdialogantwort().text(id(g, "Bezeichnung:", 1), "neu").klick(id(g, "&OK")));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&Abbruch")));
    EXPECT_TRUE(edit(false));
    EXPECT_FALSE(loeschen);
    EXPECT_TRUE(tabellengleich(t, vorher));

    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&Grunddaten")));
    dialoge.antworten.push_back(tdialogantwort().text(id(g, "Bezeichnung:", 1), "neu").klick(id(g, "&OK")));
    // The choice is a zero-based index and reaches hinvor unchanged, 2 giving 2. Ticking the
    // standard box sets alsstandard alone; getstandard must stay false.
    dialoge.antworten.push_back(tdialogantwort()
                                    .kreuz(id(l, "als Sta&ndard setzen"), true)
                                    .auswahl(id(l, "nicht bewegen"), 2)
                                    .klick(id(l, "&fertig")));
    EXPECT_TRUE(edit(false));
    EXPECT_EQ(t.myname, "neu");
    EXPECT_TRUE(alsstandard);
    EXPECT_FALSE(getstandard);
    EXPECT_EQ(hinvor, 2);

    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&löschen")));
    EXPECT_TRUE(edit(false));
    EXPECT_TRUE(loeschen);
}

// Basic data read back: clamps, counts, switches; the rows are sorted.
TEST_F(tabellendialoge, grunddaten) {
    const rdialoglauf g = grunddaten();
    EXPECT_EQ(g.titel, "Grunddaten: B1");
    // Depth 5 in the first row puts the rows out of order, so the OK below has something to sort.
    t.tabzeile[1].tiefe = 5;
    dialoge.antworten.push_back(tdialogantwort()
                                    .text(id(g, "x [m]:", 1), "7.25")
                                    .text(id(g, "y [mNN]:", 1), "-3")
                                    .text(id(g, "Schriftgröße (Bezeichnung) [mm]:", 1), "0.05")
                                    .text(id(g, "Schriftgröße (Tabelle) [mm]:", 1), "4")
                                    .kreuz(id(g, "&Zeilenhöhe tiefenabhängig"), true)
                                    .kreuz(id(g, "Tiefens&palte darstellen"), false)
                                    .auswahl(id(g, "Anzahl Zeilen:", 1), 4)
                                    .auswahl(id(g, "Anzahl Spalten:", 1), 6)
                                    .klick(id(g, "&OK")));
    t.grunddatendialog({}, "[m]", "[mNN]", 0);
    EXPECT_EQ(t.xleg, 7.25);
    EXPECT_EQ(t.yleg, -3);
    // Sizes are typed in millimetres and stored in tenths: 4 becomes 40, while 0.05 would be half
    // a unit and ends at 1.
    EXPECT_EQ(t.rmagueb, 1);
    EXPECT_EQ(t.rmagtab, 40);
    // Switches are stored as 5 for ticked and 6 for cleared, not as true and false.
    EXPECT_EQ(t.a.tiefenorientiert, 5);
    EXPECT_EQ(t.a.mittiefen, 6);
    // Both lists count from zero but map differently. Index 4 means 5 rows; index 6 means 7 value
    // columns, and the depth column makes anzspalten 8.
    EXPECT_EQ(t.anzzeilen, 5);
    EXPECT_EQ(t.anzspalten, 8);
    // The 5 set in row 1 has moved down to row 4, and 2 is now the smallest depth.
    EXPECT_EQ(t.tabzeile[1].tiefe, 2);
    EXPECT_EQ(t.tabzeile[4].tiefe, 5);

    // Abbruch reads nothing.
    const tucollectabelle vorher = t;
    dialoge.antworten.push_back(tdialogantwort().text(id(g, "Bezeichnung:", 1), "weg").klick(id(g, "&Abbruch")));
    t.grunddatendialog({}, "[m]", "[mNN]", 0);
    EXPECT_TRUE(tabellengleich(t, vorher));
}

// Lowering the value columns from 5 to 2 and raising them again brings
// back the hidden columns' texts and headings.
TEST_F(tabellendialoge, spaltenzahl) {
    // Six columns are the depth and five values. The fifth value has index 5 in wert but heading
    // index 6, because heading 1 belongs to the depth.
    t.anzspalten = 6;
    t.tabzeile[2].wert[5] = "fuenf";
    t.tabuberschrift1[6] = "Kopf 5";
    const rdialoglauf g = grunddaten();
    for (int spalten : {2, 5}) {
        // The list index is one less than the number of value columns, and anzspalten one more: 2
        // is chosen as index 1 and gives 3, 5 as index 4 and gives 6.
        dialoge.antworten.push_back(
            tdialogantwort().auswahl(id(g, "Anzahl Spalten:", 1), spalten - 1).klick(id(g, "&OK")));
        t.grunddatendialog({}, "[m]", "[mNN]", 0);
        EXPECT_EQ(t.anzspalten, spalten + 1);
    }
    EXPECT_EQ(t.tabzeile[2].wert[5], "fuenf");
    EXPECT_EQ(t.tabuberschrift1[6], "Kopf 5");
}

// A date x: a text that is no date keeps xleg and says so.
TEST_F(tabellendialoge, datum) {
    // The helper grunddaten() passes 0 as the last argument and gets a field labelled "x [m]:".
    // With 5 the label is "x:", so the layout has to come from a run with 5 as well.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    t.grunddatendialog({}, "[m]", "[mNN]", 5);
    const rdialoglauf g = dialoge.laeufe.back();
    dialoge.antworten.push_back(tdialogantwort().text(id(g, "x:", 1), "kein Datum").klick(id(g, "&OK")));
    t.grunddatendialog({}, "[m]", "[mNN]", 5);
    EXPECT_EQ(t.xleg, 12.5);
    // Exactly one message for both runs: closing the first one must not complain.
    EXPECT_EQ(boxen.texte.size(), 1u);
}

// Headings: OK stores every field, Abbruch none.
TEST_F(tabellendialoge, ueberschriften) {
    // The text also serves as a marker: the heading field is found below by its content, not by a
    // label.
    t.tabuberschrift1[2] = "Boden";
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    t.ueberschriftendialog({});
    const rdialoglauf l = dialoge.laeufe.back();
    EXPECT_EQ(l.titel, "Spaltenüberschriften");
    const int feld = id(l, "Boden");
    // The field after a heading holds the second heading line of the same column, so feld + 1 ends
    // up in tabuberschrift2[2].
    dialoge.antworten.push_back(tdialogantwort().text(feld, "").text(feld + 1, "[%]").klick(id(l, "&Abbruch")));
    t.ueberschriftendialog({});
    EXPECT_EQ(t.tabuberschrift1[2], "Boden");
    dialoge.antworten.push_back(tdialogantwort().text(feld, "").text(feld + 1, "[%]").klick(id(l, "&OK")));
    t.ueberschriftendialog({});
    EXPECT_EQ(t.tabuberschrift1[2], "");
    EXPECT_EQ(t.tabuberschrift2[2], "[%]");
    EXPECT_EQ(t.tabuberschrift1[1], "");  // the default without a translator
    EXPECT_EQ(t.tabuberschrift2[1], "[m]");
}

}  // namespace

}  // namespace tabellendialoge_test
