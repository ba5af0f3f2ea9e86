#include "drawing/model/tabellenwerte.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/umgebung.h"
#include "drawing/model/objekt_drwlet.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "tests/dienste.h"
#include "tests/drawing/model/dialogsuche.h"

namespace tabellenwerte_test {

namespace {

// The program's boxes, collected with their buttons.
struct tboxen : tbasisumgebung {
    std::vector<std::string> texte;
    int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int) override {
        texte.push_back(
            ohnenamenmarken(std::string(titel) + "|" + std::string(zeilen) + "[" + std::string(knoepfe) + "]"));
        return 1;
    }
    void einfachebox(std::string_view titel, std::string_view text, tboxsymbol) override {
        texte.push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(text)));
    }
};

// The form as the user drives it: each run plays one script on the grid
// and presses buttons through the form's own button handler until one
// closes it.
struct tgitterspieler : tgitterformen {
    std::vector<std::function<void(tgitterablauf&)>> laeufe;
    std::vector<rgitterform> formen;
    bool ausfuehren(tfensterid, const rgitterform& form, tgitterablauf& ablauf) override {
        formen.push_back(form);
        if (laeufe.empty()) {
            ADD_FAILURE() << "form shown without a script";
            return false;
        }
        auto l = laeufe.front();
        laeufe.erase(laeufe.begin());
        l(ablauf);
        return true;
    }
};

const std::string eingabefehler3 = "Fehler|Eingabefehler (Tiefe) in Zeile 3|[Abbruch|]";
const std::string gleich = "Fehler|Nichts zum Tauschen! Angegebene Spaltennumern sind gleich !|[Abbruch|]";
const std::string einespalte = "Fehler|Nichts zum tauschen! Nur eine Spalte vorhanden !|[Abbruch|]";

class tabellenwerte : public ::testing::Test {
protected:
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    tgitterspieler spieler;
    tboxen boxen;
    tdienste dienste;
    tucollectabelle t;
    TTUCollecabellenwerte& f = TUCollecabellenwerte;

    void SetUp() override {
        dienste.setze(&dialoge).setze(&standard).setze(&boxen).setze(&spieler);
        dialoge.messbar = false;
        ucollecruecksetzen();
        t.anzspalten = 4;  // depth and three value columns
        t.tabuberschrift1 = {"", "Tiefe", "Boden", "kf", "n"};
        t.tabuberschrift2 = {"", "[m]", "[-]", "[m/s]", "[-]"};
        const double tiefen[] = {0, 3, 1, 2};
        for (int r = 1; r <= 3; ++r) {
            auto& z = t.tabzeile[static_cast<std::size_t>(r)];
            z.tiefe = tiefen[r];
            for (int k = 1; k <= 3; ++k) {
                z.wert[static_cast<std::size_t>(k)] =
                    "t" + std::to_string(tiefen[r]).substr(0, 1) + "s" + std::to_string(k);
            }
        }
        f.setzeakttab(&t);
        f.FormShow();
    }
    void TearDown() override {
        f.setzeakttab(nullptr);
        f.FormShow();
        dienste.zuruecksetzen();
        ucollecruecksetzen();
    }
    // The cells of a grid row from column 1 on.
    std::vector<std::string> reihe(int zeile) {
        std::vector<std::string> r;
        for (int k = 1; k < f.spalten(); ++k) {
            r.push_back(f.zelle(k, zeile));
        }
        return r;
    }
    // The swap dialog answered: columns a and b (1-based), headings too or
    // not, then OK (or Abbruch).
    void tauschen(int a, int b, bool kopf, bool ok = true) {
        // The layout from a run closed by the close box.
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        f.SpaltentauschenClick({});
        ASSERT_FALSE(dialoge.laeufe.empty());
        const rdialoglauf l = dialoge.laeufe.back();
        EXPECT_EQ(l.titel, "Spalten tauschen");
        dialoge.antworten.push_back(tdialogantwort()
                                        .auswahl(id(l, "Spalte A", 1), a - 1)
                                        .auswahl(id(l, "Spalte B", 1), b - 1)
                                        .kreuz(id(l, "Ü&berschriften auch tauschen"), kopf)
                                        .klick(id(l, ok ? "&OK" : "&Abbruch")));
        f.SpaltentauschenClick({});
    }
};

// The grid as the form shows it: headings in the two fixed rows, row
// numbers in the fixed column, depths with three decimals.
TEST_F(tabellenwerte, fuellen) {
    EXPECT_EQ(f.zeilen(), 5);
    EXPECT_EQ(f.spalten(), 5);
    EXPECT_EQ(reihe(0), (std::vector<std::string>{"Tiefe", "Boden", "kf", "n"}));
    EXPECT_EQ(reihe(1), (std::vector<std::string>{"[m]", "[-]", "[m/s]", "[-]"}));
    EXPECT_EQ(f.zelle(0, 2), "1");
    EXPECT_EQ(f.zelle(0, 4), "3");
    EXPECT_EQ(reihe(2), (std::vector<std::string>{" 3.000", "t3s1", "t3s2", "t3s3"}));
    EXPECT_FALSE(f.changedaten);
    // Fixed cells and cells outside cannot be typed into.
    f.setzezelle(1, 0, "x");
    f.setzezelle(0, 2, "x");
    f.setzezelle(9, 9, "x");
    EXPECT_EQ(f.zelle(1, 0), "Tiefe");
    EXPECT_EQ(f.zelle(0, 2), "1");
    const rgitterform a = TTUCollecabellenwerte::formaussehen();
    EXPECT_EQ(a.titel, "Tabellenwerte");
    ASSERT_EQ(a.knoepfe.size(), 4u);
    EXPECT_EQ(a.knoepfe[0].text, "&OK");
    EXPECT_TRUE(a.knoepfe[0].vorgabe);
    EXPECT_EQ(a.knoepfe[1].text, "&Abbruch");
    EXPECT_TRUE(a.knoepfe[1].abbruch);
    EXPECT_EQ(a.knoepfe[2].text, "&Zeilen sortieren");
    EXPECT_EQ(a.knoepfe[3].text, "S&palten tauschen");
}

// OK takes depths with a comma, copies every cell and sorts the table;
// Abbruch drops the grid.
TEST_F(tabellenwerte, okundabbruch) {
    f.setzezelle(1, 2, "1,5");
    f.setzezelle(2, 3, "Kies");
    EXPECT_TRUE(f.knopf(TTUCollecabellenwerte::okknopf, {}));
    EXPECT_TRUE(boxen.texte.empty());
    EXPECT_TRUE(f.changedaten);
    EXPECT_EQ(t.tabzeile[1].tiefe, 1);
    EXPECT_EQ(t.tabzeile[1].wert[1], "Kies");
    EXPECT_EQ(t.tabzeile[2].tiefe, 1.5);
    EXPECT_EQ(t.tabzeile[2].wert[1], "t3s1");
    EXPECT_EQ(t.tabzeile[3].tiefe, 2);

    const tucollectabelle vorher = t;
    f.FormShow();
    f.setzezelle(2, 2, "verworfen");
    EXPECT_TRUE(f.knopf(TTUCollecabellenwerte::abbruchknopf, {}));
    EXPECT_TRUE(tabellengleich(t, vorher));
}

// A depth that is no number stops OK, sort and swap with the row's number
// and changes nothing.
TEST_F(tabellenwerte, tiefenfehler) {
    const tucollectabelle vorher = t;
    for (const char* falsch : {"x", "", "1.5m", "nan", "inf"}) {
        SCOPED_TRACE(falsch);
        f.FormShow();
        f.setzezelle(2, 2, "geaendert");
        f.setzezelle(1, 4, falsch);
        boxen.texte.clear();
        EXPECT_FALSE(f.knopf(TTUCollecabellenwerte::okknopf, {}));
        const auto grid = reihe(2);
        EXPECT_FALSE(f.knopf(TTUCollecabellenwerte::sortierknopf, {}));
        EXPECT_EQ(reihe(2), grid);
        EXPECT_FALSE(f.knopf(TTUCollecabellenwerte::tauschknopf, {}));
        EXPECT_EQ(boxen.texte, std::vector<std::string>(3, eingabefehler3));
        EXPECT_TRUE(dialoge.laeufe.empty());
        EXPECT_TRUE(tabellengleich(t, vorher));
    }
}

// Sorting rows 3, 1, 2 moves the cells along and keeps the row numbers.
TEST_F(tabellenwerte, sortieren) {
    f.SortButtonClick({});
    EXPECT_TRUE(f.changedaten);
    EXPECT_EQ(reihe(2), (std::vector<std::string>{" 1.000", "t1s1", "t1s2", "t1s3"}));
    EXPECT_EQ(reihe(3), (std::vector<std::string>{" 2.000", "t2s1", "t2s2", "t2s3"}));
    EXPECT_EQ(reihe(4), (std::vector<std::string>{" 3.000", "t3s1", "t3s2", "t3s3"}));
    EXPECT_EQ(f.zelle(0, 2), "1");
    EXPECT_EQ(f.zelle(0, 4), "3");
    f.FormShow();
    f.setzezelle(1, 2, "0.5");
    f.SortButtonClick({});
    EXPECT_FALSE(f.changedaten);  // already in order
}

// The swap dialog's checks: equal columns, one value column.
TEST_F(tabellenwerte, tauschpruefungen) {
    tauschen(1, 1, true);
    EXPECT_EQ(boxen.texte, std::vector<std::string>{gleich});
    EXPECT_EQ(reihe(0), (std::vector<std::string>{"Tiefe", "Boden", "kf", "n"}));
    EXPECT_FALSE(f.changedaten);

    boxen.texte.clear();
    dialoge.laeufe.clear();
    t.anzspalten = 2;
    f.FormShow();
    f.SpaltentauschenClick({});
    EXPECT_EQ(boxen.texte, std::vector<std::string>{einespalte});
    EXPECT_TRUE(dialoge.laeufe.empty());
}

// Swapping with headings, then Abbruch: the table keeps its headings and
// values together; with OK both move. Without headings only the values.
TEST_F(tabellenwerte, spaltentauschen) {
    const tucollectabelle vorher = t;
    tauschen(1, 3, true);
    EXPECT_TRUE(f.changedaten);
    EXPECT_EQ(reihe(0), (std::vector<std::string>{"Tiefe", "n", "kf", "Boden"}));
    EXPECT_EQ(reihe(1), (std::vector<std::string>{"[m]", "[-]", "[m/s]", "[-]"}));
    EXPECT_EQ(reihe(2), (std::vector<std::string>{" 3.000", "t3s3", "t3s2", "t3s1"}));
    EXPECT_TRUE(f.knopf(TTUCollecabellenwerte::abbruchknopf, {}));
    EXPECT_TRUE(tabellengleich(t, vorher));
    // The form remembers the choice.
    EXPECT_EQ(f.aktspalte1, 1);
    EXPECT_EQ(f.aktspalte2, 3);

    f.FormShow();
    tauschen(1, 3, true);
    EXPECT_TRUE(f.knopf(TTUCollecabellenwerte::okknopf, {}));
    EXPECT_EQ(t.tabuberschrift1[2], "n");
    EXPECT_EQ(t.tabuberschrift1[4], "Boden");
    EXPECT_EQ(t.tabzeile[1].wert[1], "t1s3");
    EXPECT_EQ(t.tabzeile[1].wert[3], "t1s1");

    f.FormShow();
    tauschen(2, 3, false);
    EXPECT_EQ(f.mituberschrift, 6);
    EXPECT_EQ(reihe(0), (std::vector<std::string>{"Tiefe", "n", "kf", "Boden"}));
    // The table was sorted by OK: row 1 is the depth 1 now.
    EXPECT_EQ(reihe(2), (std::vector<std::string>{" 1.000", "t1s3", "t1s1", "t1s2"}));

    // Abbruch of the swap dialog swaps nothing.
    f.FormShow();
    f.changedaten = false;
    tauschen(1, 2, true, false);
    EXPECT_FALSE(f.changedaten);
    EXPECT_EQ(reihe(0), (std::vector<std::string>{"Tiefe", "n", "kf", "Boden"}));
}

// The form through the action dialog: "&Werte ändern" shows it, cells
// typed and sorted, OK copies into the table; "&fertig" ends.
TEST_F(tabellenwerte, ueberaktionsdialog) {
    spieler.laeufe.push_back([](tgitterablauf& g) {
        g.setzezelle(1, 3, "0,25");
        g.setzezelle(2, 3, "Mutterboden");
        EXPECT_FALSE(g.knopf(TTUCollecabellenwerte::sortierknopf, {}));
        EXPECT_EQ(g.zelle(2, 2), "Mutterboden");
        EXPECT_TRUE(g.knopf(TTUCollecabellenwerte::okknopf, {}));
    });
    // The action dialog's layout first (close box: nothing changes).
    bool loeschen = false, alsstandard = false, getstandard = false;
    std::int32_t hinvor = -1;
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_TRUE(t.myedit(false, {}, "[m]", "[m]", 1, loeschen, alsstandard, getstandard, hinvor, 1, 0));
    const rdialoglauf l = dialoge.laeufe.back();
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&Werte ändern")));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&fertig")));
    EXPECT_TRUE(t.myedit(false, {}, "[m]", "[m]", 1, loeschen, alsstandard, getstandard, hinvor, 1, 0));
    EXPECT_TRUE(spieler.laeufe.empty());
    ASSERT_EQ(spieler.formen.size(), 1u);
    EXPECT_EQ(spieler.formen[0].titel, "Tabellenwerte");
    EXPECT_FALSE(loeschen);
    EXPECT_EQ(t.tabzeile[1].tiefe, 0.25);
    EXPECT_EQ(t.tabzeile[1].wert[1], "Mutterboden");
    EXPECT_EQ(t.tabzeile[2].tiefe, 2);
    EXPECT_EQ(t.tabzeile[3].tiefe, 3);
}

}  // namespace

}  // namespace tabellenwerte_test
