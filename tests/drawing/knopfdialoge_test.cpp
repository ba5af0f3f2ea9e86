/*
 * Runs the tool window's dialogs without a screen and checks what they change. A test queues one
 * answer for each dialog it expects in dialoge.antworten, starts a button command, and then
 * examines the runs recorded in dialoge.laeufe. The ids used in the answers come from an earlier
 * layout run through aufbau, where controls are found by their captions. File dialogs, font
 * dialogs and plain message boxes have their own queues or records, so their answers must be ready
 * before the command starts. Results are read from the drawing d and from globals such as ucollec,
 * symbolliste and schriftzustand, which later steps of the same test build on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/dateien.h"
#include "base/dialogs/diazuvo.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/umgebung.h"
#include "drawing/editor/kopcad.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/symbolliste.h"
#include "graphics/plot.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/oberflaeche.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/drawing/dialogtest.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/exporttext.h"
#include "tests/graphics/blatt.h"

namespace knopfdialoge_test {

// The settings, information and character-set dialogs of the tool window
// and the title block's own load questions, reached through the buttons.

namespace {

class knopfdialoge : public tzeichnungsdialogtest {
protected:
    // The tool window's bar and its plan.
    const theadlessoberflaeche::rikonenleiste* leiste() const {
        // Looked up by the current window handle on each call, because a change of the column
        // count makes the window again and a kept pointer would belong to the old bar.
        const auto i = oberflaeche.ikonenleisten.find(static_cast<std::uintptr_t>(d->werkzeugfenster().fenster));
        return i == oberflaeche.ikonenleisten.end() ? nullptr : &i->second;
    }
    // Columns of the bar: buttons in its first row.
    int knopfspalten() const {
        // Reads through leiste() without a null check, so the tests assert the bar first. With 5
        // columns the buttons at y == 0 number 5, whatever the total is.
        int n = 0;
        for (const auto& k : leiste()->plan.knoepfe) {
            n += k.y == 0 ? 1 : 0;
        }
        return n;
    }
};

// ---------------------------------------------------------------- settings (139)

TEST_F(knopfdialoge, einstellungenspalten) {
    d->setversion3(true, 4, true, true);
    d->show(0);
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(139); });
    EXPECT_EQ(lauf.titel, "Einstellungen");
    // The 1 asks for the control following the caption, so this is the id of the input field and
    // not of its label.
    const int feld = id(lauf, "Anzahl Spalten =", 1);
    const int ok = id(lauf, "&OK");
    struct rfall {
        std::string eingabe;
        int spalten;                           // afterwards
        bool neu;                              // the window made again
    };
    // Up to one column a button.
    const int n = tdrwlet::maxknoepfe;
    // The rows share one drawing and depend on their order. 0, -3 and n + 1 lie outside 1 to n, so
    // the 5 of the first row stays and the window is kept. The second "1" is valid but changes
    // nothing, so the window is kept there too. The last row leaves 3, which the cancelled run
    // after the loop expects.
    const rfall faelle[] = {
        {"5", 5, true},     {"0", 5, false}, {"-3", 5, false}, {std::to_string(n + 1), 5, false},
        {std::to_string(n), n, true}, {"1", 1, true},    {"1", 1, false},  {"3", 3, true},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.eingabe);
        // Taken before the command, since the handle is the only sign of whether the window was
        // made again.
        const tfensterid vorher = d->werkzeugfenster().fenster;
        dialoge.antworten.push_back(tdialogantwort().text(feld, c.eingabe).klick(ok));
        EXPECT_TRUE(d->werkzeugbefehl(139));
        EXPECT_EQ(d->getspalten(), c.spalten);
        ASSERT_NE(leiste(), nullptr);
        EXPECT_EQ(knopfspalten(), c.spalten);
        EXPECT_EQ(leiste()->plan.knoepfe.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(d->werkzeugfenster().fenster != vorher, c.neu);
        // Making the window again must not cost the drawing its active state or its place as the
        // current drawing.
        EXPECT_TRUE(d->aktiv());
        EXPECT_EQ(aktuellezeichnung, d.get());
    }
    // Cancelled: the columns stay whatever was typed.
    dialoge.antworten.push_back(tdialogantwort().text(feld, "7").klick(id(lauf, "&Abbruch")));
    d->werkzeugbefehl(139);
    EXPECT_EQ(d->getspalten(), 3);
    EXPECT_EQ(knopfspalten(), 3);
}

TEST_F(knopfdialoge, einstellungenebenennamen) {
    d->setversion3(true, 4, true, true);
    d->show(0);
    // A copy of the whole name table, to show that cancelled runs change nothing and to put back
    // the name overwritten further down.
    const auto alt = ucollec.ebenenname;
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(139); });
    // Layers 1..10 left, 11..20 right, each its number and its name.
    ASSERT_EQ(id(lauf, "Nr") != 0, true);
    const int name2 = id(lauf, "2", 1), name4 = id(lauf, "4", 1), name12 = id(lauf, "12", 1);
    const int ok = id(lauf, "&OK"), abbruch = id(lauf, "&Abbruch");
    EXPECT_EQ(lauf.element(name2)->text, alt[2]);

    // Empty names are refused with their numbers, the dialog comes again.
    struct rfall {
        const char* name;
        std::vector<std::pair<int, std::string>> eingaben;
        std::string meldung;                   // second line, "" none
    };
    // Blanks alone count as empty. One empty name is reported as "Ebene: 4", several with the
    // plural and a semicolon between the numbers, as in "Ebenen: 4; 12".
    const rfall faelle[] = {
        {"eine leer", {{name4, "  "}}, "Ebene: 4"},
        {"zwei leer", {{name4, ""}, {name12, " "}}, "Ebenen: 4; 12"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that index 0 is the dialog, 1 the error box and 2 the dialog
        // shown again.
        dialoge.laeufe.clear();
        tdialogantwort a;
        for (const auto& [f, t] : c.eingaben) {
            a.text(f, t);
        }
        dialoge.antworten.push_back(a.klick(ok));
        dialoge.antworten.push_back(tdialogantwort());           // the error box
        dialoge.antworten.push_back(tdialogantwort().klick(abbruch));
        d->werkzeugbefehl(139);
        ASSERT_EQ(dialoge.laeufe.size(), 3u);
        EXPECT_EQ(dialoge.laeufe[1].titel, "Fehler");
        EXPECT_TRUE(hat(dialoge.laeufe[1], "Bezeichnung ist leer!"));
        EXPECT_TRUE(hat(dialoge.laeufe[1], c.meldung));
        // Shown again with what was typed; cancelled: the names as before.
        EXPECT_EQ(leerzeichenweg(dialoge.laeufe[2].element(name4)->text), "");
        EXPECT_EQ(ucollec.ebenenname, alt);
    }

    // A name too long for its field (from a layer-name file) still lets the
    // dialog come; the field holds its first 100 characters.
    ucollec.ebenenname[5] = std::string(3000, 'x');
    dialoge.laeufe.clear();
    lauf = aufbau([&] { d->werkzeugbefehl(139); });
    EXPECT_EQ(lauf.titel, "Einstellungen");
    EXPECT_EQ(lauf.element(id(lauf, "5", 1))->text, std::string(100, 'x'));
    ucollec.ebenenname[5] = alt[5];

    // A new name taken on OK, the layer text of the status bar written again.
    d->zeichenebenesetzen(2);
    // name2 and ok still come from the first layout, as the ids stay the same from one run of the
    // dialog to the next.
    dialoge.antworten.push_back(tdialogantwort().text(name2, "Grundriss").klick(ok));
    d->werkzeugbefehl(139);
    EXPECT_EQ(ucollec.ebenenname[2], "Grundriss");
    EXPECT_NE(ansicht.status.find("Grundriss"), std::string::npos);
}

TEST_F(knopfdialoge, einstellungenbezeichnungenspeichernundladen) {
    d->setversion3(true, 4, true, true);
    d->show(0);
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(139); });
    const int name3 = id(lauf, "3", 1);
    const int ok = id(lauf, "&OK"), abbruch = id(lauf, "&Abbruch");
    const std::string datei1 = ordner + "ebenen.ebene_qor";
    // Saved with the typed name, the dialog again, then cancelled.
    dialoge.antworten.push_back(tdialogantwort().text(name3, "Böschung").klick(id(lauf, "Bezeichnungen speichern")));
    // The save button opens a file dialog, which takes its answer from datei() and not from
    // dialoge.antworten. The queue therefore holds only the two runs of the settings dialog
    // itself.
    datei(true, datei1);
    dialoge.antworten.push_back(tdialogantwort().klick(abbruch));
    d->werkzeugbefehl(139);
    // The heading is at index 0, so index i holds the name of layer i, and 20 layers need at least
    // 21 lines. The umlaut is a single byte in the file, so the typed text is converted on saving.
    const auto z = zeilen(dateiinhalt(datei1));
    ASSERT_GE(z.size(), 21u);
    EXPECT_EQ(z[0], "Ebenenbezeichnung V01");
    EXPECT_EQ(z[3], "B\xF6schung");          // Windows-1252
    EXPECT_EQ(z[1], ucollec.ebenenname[1]);
    // Saving writes what stands in the fields without taking it over; the table changes only with
    // OK.
    EXPECT_NE(ucollec.ebenenname[3], "Böschung");   // cancelled afterwards

    // Loaded: the fields show the file's names; OK keeps them.
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "Bezeichnungen laden")));
    datei(true, datei1);
    dialoge.antworten.push_back(tdialogantwort().klick(ok));
    d->werkzeugbefehl(139);
    // Two runs, before and after the load; the file dialog between them is not recorded here.
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_EQ(dialoge.laeufe[1].element(name3)->text, "Böschung");
    EXPECT_EQ(ucollec.ebenenname[3], "Böschung");
}

TEST_F(knopfdialoge, einstellungenohneebenenunterstufedrei) {
    for (const int stufe : {1, 2}) {
        SCOPED_TRACE(stufe);
        // Set before the layout is taken, because the level decides which controls the dialog has.
        // The columns go back to 3 at the end of each pass, so the second level also has to change
        // them to 9 itself.
        cadversion() = stufe;
        rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(139); });
        EXPECT_FALSE(hat(lauf, "Ebenenbezeichnungen"));
        EXPECT_FALSE(hat(lauf, "Bezeichnungen laden"));
        dialoge.antworten.push_back(tdialogantwort().text(id(lauf, "Anzahl Spalten =", 1), "9").klick(id(lauf, "&OK")));
        d->werkzeugbefehl(139);
        EXPECT_EQ(d->getspalten(), 9);
        (void)d->setzespalten(3);
    }
}

// A double click on the bar's background opens the dialog too.
TEST_F(knopfdialoge, doppelklickaufdieleiste) {
    ASSERT_NE(leiste(), nullptr);
    // Queued before the double click, because the dialog opens and closes inside that call. No
    // layout was taken, so the answer is the number 2 and not an id looked up by caption.
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    leiste()->empfaenger->doppelklick();
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Einstellungen");
}

// ---------------------------------------------------------------- information (141)

TEST_F(knopfdialoge, infowerte) {
    d->setversion3(true, 4, true, true);
    d->show(0);
    // The value is a sum of bits, one for each extra shown in the status bar. 3 = 1 + 2 ticks the
    // object name and "x und y", while the angle has the bit 16 and stays off.
    d->einstellungen.mitzusatzkoordangabe = 3;
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(141); });
    EXPECT_EQ(lauf.titel, "Drawlet-CAD 3");
    for (const char* t : {"Informationen über die Bedeutung der Symbole erhalten Sie,",
                          "Shifttaste einleiten, wenn das entsprechende Symbol aktiviert ist.", "Statusleiste mit:",
                          "Neue Symbol-Datei laden", "Einstellungen", "&Laden", "&Speichern", "&Statistik"}) {
        EXPECT_TRUE(hat(lauf, t)) << t;
    }
    EXPECT_TRUE(lauf.element(id(lauf, "&Objektname"))->angekreuzt);
    EXPECT_TRUE(lauf.element(id(lauf, "&x und y"))->angekreuzt);
    EXPECT_FALSE(lauf.element(id(lauf, "&Winkel"))->angekreuzt);
    const int stellenk = id(lauf, "Anzahl Stellen (Koordinaten):", 1);
    const int stellenw = id(lauf, "Anzahl Stellen (Winkel):", 1);
    // Seven entries stand for 0 to 6 places, so the index of an entry is also the number of places
    // stored.
    EXPECT_EQ(lauf.element(stellenk)->eintraege.size(), 7u);

    // The three last fields hold 5 for a ticked box and 6 for an empty one.
    struct rfall {
        const char* name;
        std::vector<std::pair<std::string, bool>> kreuze;
        int koordinaten, winkel;               // entries, 0-based
        bool ok;
        std::int32_t zusatz, kstellen, wstellen, einfuegen, neuaufbau, suchen;
    };
    // The rows build on each other and set only the boxes they name. The cancelled row shows the
    // starting values, untouched by its choices of 5 and 5. In the second, the two boxes already
    // on from the 3 join the three ticked here: 3 + 4 + 8 + 16 = 31. Its last two values stay 5
    // because their boxes are not named. The third clears everything, which gives 0 and 6 for each
    // switch.
    const rfall faelle[] = {
        {"abgebrochen", {{"&Winkel", true}}, 5, 5, false, 3, 2, 1, 6, 5, 5},
        {"alles an", {{"&dx und dy", true}, {"&Länge", true}, {"&Winkel", true},
                      {"Nach Einfügen Objekte etwas &verschieben", true}}, 6, 0, true, 31, 6, 0, 5, 5, 5},
        {"alles aus", {{"&Objektname", false}, {"&x und y", false}, {"&dx und dy", false}, {"&Länge", false},
                       {"&Winkel", false}, {"Nach Einfügen Objekte etwas &verschieben", false},
                       {"Nach Verschieben Bildschirm neu aufbauen", false},
                       {"Verschobene Grafik-Dateien im Ordner der CAD-Datei suchen", false}}, 0, 3, true, 0, 0, 3, 6, 6, 6},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        tdialogantwort a;
        for (const auto& [t, an] : c.kreuze) {
            a.kreuz(id(lauf, t), an);
        }
        a.auswahl(stellenk, c.koordinaten).auswahl(stellenw, c.winkel);
        dialoge.antworten.push_back(a.klick(c.ok ? id(lauf, "&OK") : id(lauf, "&Abbruch")));
        d->werkzeugbefehl(141);
        EXPECT_EQ(d->einstellungen.mitzusatzkoordangabe, c.zusatz);
        EXPECT_EQ(d->einstellungen.anzkoordstellen, c.kstellen);
        EXPECT_EQ(d->einstellungen.anzwinkstellen, c.wstellen);
        EXPECT_EQ(d->einstellungen.einfuegenundverschieben, c.einfuegen);
        EXPECT_EQ(d->einstellungen.bildimmerneuaufbauen, c.neuaufbau);
        EXPECT_EQ(ucollec.verschobenegrafiksuchen, c.suchen);
    }
}

TEST_F(knopfdialoge, infostufeeinsohnedateiknoepfe) {
    // The title takes its last digit from this level, and the buttons for symbol, load and save
    // files are left out at level 1, while the statistics remain.
    cadversion() = 1;
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(141); });
    EXPECT_EQ(lauf.titel, "Drawlet-CAD 1");
    EXPECT_FALSE(hat(lauf, "Neue Symbol-Datei laden"));
    EXPECT_FALSE(hat(lauf, "&Laden"));
    EXPECT_FALSE(hat(lauf, "&Speichern"));
    EXPECT_TRUE(hat(lauf, "&Statistik"));
}

// "&Speichern " writes the settings file with the values just set, and
// "&Laden     " reads them back; the dialog comes again after each.
TEST_F(knopfdialoge, infoeinstellungsdatei) {
    d->setversion3(true, 4, true, true);
    d->show(0);
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(141); });
    const std::string name = ordner + "x.qor_dlt_ini";
    (void)d->setzespalten(30);
    // The ticked box and the chosen places are still only in the dialog when "&Speichern" is
    // pressed, so the file shows whether they are taken over before it is written.
    dialoge.antworten.push_back(tdialogantwort()
                                    .kreuz(id(lauf, "&Winkel"), true)
                                    .auswahl(id(lauf, "Anzahl Stellen (Koordinaten):", 1), 4)
                                    .klick(id(lauf, "&Speichern")));
    datei(true, name);
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "&OK")));
    d->werkzeugbefehl(141);
    const auto z = zeilen(dateiinhalt(name));
    ASSERT_GE(z.size(), 9u);
    EXPECT_EQ(z[0], "Drawlet Einstellungen 02");
    // 19 is the starting 3 plus 16 for the angle just ticked, and 30 is the column count set
    // above; each value ends with a tab.
    EXPECT_EQ(z[1], "19\t30\t");
    // stoi stops at the first character that is not a digit, so only the leading value of the line
    // is compared, the 4 coordinate places chosen.
    EXPECT_EQ(std::stoi(z[2]), 4);

    // Changed, then loaded back through the dialog: the file's values, shown again.
    d->einstellungen.mitzusatzkoordangabe = 0;
    // Different from the saved values, so that a match afterwards can only come from the file.
    d->einstellungen.anzkoordstellen = 1;
    (void)d->setzespalten(3);
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "&Laden")));
    datei(true, name);
    // Closed with "&Abbruch" on purpose: loaded values take effect at once and cancelling does not
    // bring back the earlier ones.
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "&Abbruch")));
    d->werkzeugbefehl(141);
    EXPECT_EQ(d->einstellungen.mitzusatzkoordangabe, 19);
    EXPECT_EQ(d->einstellungen.anzkoordstellen, 4);
    EXPECT_EQ(d->getspalten(), 30);              // any column count the settings dialog takes
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    EXPECT_TRUE(dialoge.laeufe[1].element(id(lauf, "&Winkel"))->angekreuzt);
}

// A chosen file that cannot be read is a read failure, whichever file the
// three load buttons ask for; nothing is taken.
TEST_F(knopfdialoge, unlesbaredateiisteinlesefehler) {
    d->setversion3(true, 4, true, true);
    d->show(0);
    const std::string name = ordner + "Einstellungen laden.qor_dlt_ini";
    const rdialoglauf info = aufbau([&] { d->werkzeugbefehl(141); });
    // A marker value: it would change if the failed load took over anything.
    d->einstellungen.anzkoordstellen = 3;
    dialoge.antworten.push_back(tdialogantwort().klick(id(info, "&Laden")));
    datei(true, name);                         // gone before it is read
    dialoge.antworten.push_back(tdialogantwort().klick(id(info, "&Abbruch")));
    d->werkzeugbefehl(141);
    EXPECT_EQ(d->einstellungen.anzkoordstellen, 3);
    // This message goes through boxen and not through the dialog queue, so no answer is queued for
    // it. The recorded text joins title and lines with bars.
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Fehler beim Lesen der Datei |" + name + " |");
}

TEST_F(knopfdialoge, infostatistik) {
    testlinie(*d, 0, 0, 1, 1);
    testlinie(*d, 0, 0, 2, 2, 1);
    const int weg = testlinie(*d, 0, 0, 3, 3);
    // Only marked as deleted, the object still has its place in the list, but the statistics must
    // leave it out. Three lines less this one plus one text give 3 objects, 2 of them lines.
    tzeichnungsprobe::objekte(*d).get(weg).geloescht = true;
    ttexte_drwlet t;
    inittext(t);
    t.s_s_t = "x";
    (void)tzeichnungsprobe::objekte(*d).addtext(t);
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(141); });
    dialoge.laeufe.clear();
    // Three answers for three runs: the dialog, the statistics box, which closes with a default
    // answer, and the dialog again. The box is therefore at index 1.
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "&Statistik")));
    dialoge.antworten.push_back(tdialogantwort());
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "&Abbruch")));
    d->werkzeugbefehl(141);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    const rdialoglauf& s = dialoge.laeufe[1];
    EXPECT_EQ(s.titel, "Statistik");
    for (const char* z : {"3 Objekte insgesamt", "2 Linien-Objekte", "1 Text-Objekte", "0 Grafik-Objekte",
                          "0 Polygon-Objekte", "0 Bezier-Objekte", "0 Tabellen-Objekte", "0 Diagramm-Objekte"}) {
        EXPECT_TRUE(hat(s, z)) << z;
    }
}

// A new symbol library: symbol hatches follow their symbol by name.
TEST_F(knopfdialoge, infoneuesymboldatei) {
    d->setversion3(true, 4, true, true);
    d->show(0);
    // Empties the global symbol list when the test ends, including when an ASSERT leaves it early,
    // so that these symbols do not reach other tests.
    struct tsymbole {
        ~tsymbole() { symbolliste.Clear(); }
    } aufraeumen;
    symbolliste.Clear();
    // Numbers count from 1, so A is 1, B is 2 and C is 3 in the old library.
    for (const char* n : {"A", "B", "C"}) {
        tcollecschraffsymbol s;
        s.name = n;
        (void)symbolliste.addsymbol(s);
    }
    const std::string name = ordner + "neu.syb";
    {
        // The inner block closes the file before the dialog reads it. Binary mode keeps the line
        // ends exactly as written. The symbols come in the order C, X, A, and the blanks after A
        // must not prevent the match by name.
        std::ofstream f(name, std::ios::binary);
        f << "Symbol V. 2\r\n3\r\nC\r\n10 10\r\n1\r\n0 0 10 10\r\nX\r\n10 10\r\n0\r\nA  \r\n10 10\r\n0\r\n";
    }
    // Hatch kind and symbol number before the load, and what both should be after it.
    struct rfall {
        bool bezier;
        std::uint8_t art;
        std::int32_t nr;
        std::uint8_t sollart;
        std::int32_t sollnr;
    };
    // Kinds 4, 5 and 6 refer to a symbol and are looked up again by its name. Where the name is
    // missing, both kind and number become 0. Kind 1 keeps its hatch and only loses the number,
    // which means nothing there. Polygons and Bezier curves keep these values in fields of
    // different names, so both are covered.
    const rfall faelle[] = {
        {false, 4, 1, 4, 3},                   // A: third in the new file
        {false, 5, 3, 5, 1},                   // C: first
        {false, 6, 2, 0, 0},                   // B: gone, no hatch
        {false, 1, 3, 1, 0},                   // line hatch: no symbol
        {true, 4, 3, 4, 1},
        {true, 5, 2, 0, 0},
    };
    // Index of the object made for each row, needed because the results are checked in a second
    // loop.
    std::vector<int> objekte;
    for (const auto& c : faelle) {
        if (c.bezier) {
            tbezier_drwlet b;
            initbezier(b);
            b.bezschraffieren = c.art;
            b.symbolnr = c.nr;
            objekte.push_back(tzeichnungsprobe::objekte(*d).addbezier(b));
        } else {
            tpolygon_drwlet p;
            initpolygon(p);
            p.schraffieren = c.art;
            p.symbolnr = c.nr;
            objekte.push_back(tzeichnungsprobe::objekte(*d).addpolygon(p));
        }
    }
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(141); });
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "Neue Symbol-Datei laden")));
    datei(true, name);
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "&OK")));
    // Reset right before the command, so that exactly one redraw for the whole load is counted,
    // however many objects change.
    ansicht.neuzeichnen = 0;
    d->werkzeugbefehl(141);
    ASSERT_EQ(symbolliste.count(), 3);
    EXPECT_EQ(ansicht.neuzeichnen, 1);
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        const auto& o = d->objekte().get(objekte[i]);
        const auto art = faelle[i].bezier ? o.bezier->bezschraffieren : o.polyg->schraffieren;
        const auto nr = faelle[i].bezier ? o.bezier->symbolnr : o.polyg->symbolnr;
        EXPECT_EQ(art, faelle[i].sollart);
        EXPECT_EQ(nr, faelle[i].sollnr);
    }
    // A refused file leaves the library and the objects alone.
    { std::ofstream(name, std::ios::binary) << "kein Symbol\r\n"; }
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "Neue Symbol-Datei laden")));
    datei(true, name);
    // This refusal does come through the dialog queue, so it needs an answer of its own between
    // the two runs of the dialog.
    dialoge.antworten.push_back(tdialogantwort());            // "Datei ungeeignet !"
    dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "&OK")));
    d->werkzeugbefehl(141);
    EXPECT_EQ(symbolliste.count(), 3);
    // Still 3, the number A was given by the first load.
    EXPECT_EQ(d->objekte().get(objekte[0]).polyg->symbolnr, 3);
}

// ---------------------------------------------------------------- character sets (122)

class zeichensatzdialog : public knopfdialoge {
protected:
    // Slot n in use as a vector set of that file name.
    static void slot(int n, const std::string& name) {
        // Sets only the name and the loaded flag; no character data is read. The assignment frees
        // whatever the slot held before.
        auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(n)];
        c = std::make_unique<t_char_vec>();
        c->charname = name;
        c->charsetgeladen = true;
    }
    // Adds a text using the given slot and returns its index in the object list. Inside this
    // function the parameter slot hides the helper of the same name.
    int text(bool markiert, std::uint8_t slot) {
        ttexte_drwlet t;
        inittext(t);
        t.s_s_t = "T";
        t.chsetnr = slot;
        const int i = tzeichnungsprobe::objekte(*d).addtext(t);
        tzeichnungsprobe::objekte(*d).get(i).janein = markiert ? 1 : 0;
        return i;
    }
    // The dialog (laid out as lauf) runs "&neu laden", its question box is
    // answered by knopf, then the dialog is cancelled; the runs from this one.
    void neuladen(const rdialoglauf& lauf, int knopf) {
        // Cleared so that afterwards index 0 is the dialog, 1 the question box and 2 the dialog
        // shown again. If knopf leads on to a file or font dialog, the caller must have queued
        // that answer beforehand.
        dialoge.laeufe.clear();
        dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "&neu laden")));
        dialoge.antworten.push_back(tdialogantwort().klick(knopf));
        dialoge.antworten.push_back(tdialogantwort().klick(id(lauf, "&Abbruch")));
        d->werkzeugbefehl(122);
    }
    // Finds the list by its control class instead of a caption; the first match counts, and 0
    // means there is none.
    static int liste(const rdialoglauf& l) {
        for (const auto& e : l.elemente) {
            if (e.klasse == 0x0085) {
                return e.id;
            }
        }
        return 0;
    }
};

TEST_F(zeichensatzdialog, aktuellersatz) {
    // Slots 2 and 5 leave a gap, so an entry's position in the list and its slot number differ.
    slot(2, "C:\\s\\ZWEI.STZ");
    slot(5, "C:\\s\\FUENF.STZ");
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(122); });
    EXPECT_EQ(lauf.titel, "Zeichensätze");
    EXPECT_TRUE(hat(lauf, "Aktueller Zeichensatz:"));
    const int l = liste(lauf);
    ASSERT_NE(l, 0);
    // Slot 0's font, then the slots in use from 2 on (the drawing loaded "Symbol" at its show).
    EXPECT_EQ(lauf.element(l)->eintraege,
              (std::vector<std::string>{dateinameohneordner(schriftzustand.zeichensaetze[0]->charname), "ZWEI.STZ",
                                        "FUENF.STZ", "Symbol"}));
    EXPECT_EQ(lauf.element(l)->auswahl, 0);
    EXPECT_TRUE(lauf.element(id(lauf, "&neu laden"))->frei);
    // The first entry cannot be deleted; the button becomes free only once a set from a later slot
    // is current, as with slot 5 below.
    EXPECT_FALSE(lauf.element(id(lauf, "&loschen"))->frei);
    struct rfall {
        int eintrag;
        bool ok;
        std::int32_t aktchsetnr;
    };
    // Entry 0 stands for set 1, entry 1 for slot 2 and entry 2 for slot 5. The second row is
    // cancelled and therefore keeps the 5 chosen by the first.
    const rfall faelle[] = {{2, true, 5}, {1, false, 5}, {1, true, 2}, {0, true, 1}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.eintrag);
        dialoge.antworten.push_back(
            tdialogantwort().auswahl(l, c.eintrag).klick(c.ok ? id(lauf, "&OK") : id(lauf, "&Abbruch")));
        d->werkzeugbefehl(122);
        EXPECT_EQ(d->vorlagen.aktchsetnr, c.aktchsetnr);
    }
    // The current set preset; deleting it: new texts take slot 1, the slot is free.
    d->vorlagen.aktchsetnr = 5;
    // A text that uses the set about to be deleted, to see what happens to existing objects.
    const int txt = text(false, 5);
    rdialoglauf zwei = aufbau([&] { d->werkzeugbefehl(122); });
    EXPECT_EQ(zwei.element(l)->auswahl, 2);
    EXPECT_TRUE(zwei.element(id(zwei, "&loschen"))->frei);
    // "nein" (the close box answers the last button): the dialog again, the slot kept.
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(id(zwei, "&loschen")));
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    dialoge.antworten.push_back(tdialogantwort().klick(id(zwei, "&Abbruch")));
    d->werkzeugbefehl(122);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    EXPECT_TRUE(slotgeladen(5));
    EXPECT_EQ(d->vorlagen.aktchsetnr, 5);
    // The id of "&ja" is known only from the question box of the run just made, which is why the
    // refusal is tested first.
    const int ja = id(dialoge.laeufe[1], "&ja");
    dialoge.antworten.push_back(tdialogantwort().klick(id(zwei, "&loschen")));
    dialoge.antworten.push_back(tdialogantwort().klick(ja));
    dialoge.antworten.push_back(tdialogantwort().klick(id(zwei, "&Abbruch")));
    d->werkzeugbefehl(122);
    EXPECT_TRUE(gemeldet("Bestätigen", "Zeichensatz löschen ?"));
    EXPECT_FALSE(slotgeladen(5));
    EXPECT_EQ(d->vorlagen.aktchsetnr, 1);
    // Deleting changes only the set for new texts; this text keeps its number 5 although the slot
    // is now empty.
    EXPECT_EQ(d->objekte().get(txt).texte->chsetnr, 5);
}

TEST_F(zeichensatzdialog, ausgewaehltetexte) {
    slot(2, "ZWEI.STZ");
    slot(3, "DREI.STZ");
    // The texts take the indexes 0 to 2 and the line below takes 3. Two texts in different sets
    // are marked and one is not, and the marked line checks that objects without a character set
    // do no harm.
    const int a = text(true, 1), b = text(false, 1), c = text(true, 2);
    testlinie(*d, 0, 0, 1, 1);
    tzeichnungsprobe::objekte(*d).get(3).janein = 1;
    d->setzeartcad(DWLbewegen_);
    // Starts from the saved state, so that the change made by OK can be seen; merely showing the
    // dialog must leave it saved.
    d->inhostdateigesichert();
    d->vorlagen.aktchsetnr = 2;
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(122); });
    EXPECT_TRUE(hat(lauf, "Neuer Zeichensatz für sel. Objekte:"));
    EXPECT_FALSE(hat(lauf, "&neu laden"));
    EXPECT_FALSE(hat(lauf, "&loschen"));
    EXPECT_TRUE(d->gesichert());
    // Entry 2 is slot 3, since the list begins with set 1 and then slot 2.
    dialoge.antworten.push_back(tdialogantwort().auswahl(liste(lauf), 2).klick(id(lauf, "&OK")));
    ansicht.neuzeichnen = 0;
    d->werkzeugbefehl(122);
    EXPECT_EQ(d->objekte().get(a).texte->chsetnr, 3);
    EXPECT_EQ(d->objekte().get(b).texte->chsetnr, 1);
    EXPECT_EQ(d->objekte().get(c).texte->chsetnr, 3);
    // The choice goes to the marked texts alone. The set for new texts does not become 3 but falls
    // from 2 to 1.
    EXPECT_EQ(d->vorlagen.aktchsetnr, 1);
    EXPECT_FALSE(d->gesichert());
    EXPECT_EQ(ansicht.neuzeichnen, 1);
    // One undo step gives both back.
    ASSERT_EQ(d->undoschritte().count(), 1);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(d->objekte().get(a).texte->chsetnr, 1);
    EXPECT_EQ(d->objekte().get(c).texte->chsetnr, 2);
}

TEST_F(zeichensatzdialog, neuladen) {
    // Every slot taken: nothing to load into.
    for (int s = 2; s < schriftslotanzahl; ++s) {
        slot(s, "S" + std::to_string(s) + ".STZ");
    }
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(122); });
    EXPECT_FALSE(lauf.element(id(lauf, "&neu laden"))->frei);
    // Frees the slots again, including the one in which the drawing had loaded "Symbol". That is
    // why the list at the end of this test has only three entries.
    for (int s = 2; s < schriftslotanzahl; ++s) {
        schriftzustand.zeichensaetze[static_cast<std::size_t>(s)].reset();
    }
    slot(2, "ZWEI.STZ");
    // A vector set from a file into the first free slot (3); a file that
    // cannot be read leaves the slot free. The answer "Abbruch" first, to
    // learn the box.
    lauf = aufbau([&] { d->werkzeugbefehl(122); });
    neuladen(lauf, 2);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    EXPECT_EQ(dialoge.laeufe[1].titel, "Bestätigen");
    const int vektor = id(dialoge.laeufe[1], "&Vektor");
    EXPECT_FALSE(slotgeladen(3));
    const std::string stz = programminfo.programmordner + "STANDARD.STZ";
    // Without this file the second case could not succeed, so its absence is reported here and not
    // as a failed load.
    ASSERT_TRUE(std::filesystem::exists(stz));
    struct rfall {
        std::string datei;
        bool geladen;
    };
    // The missing file comes first: slot 3 has to be still free after it for the second row to
    // load there. Slot 4 stays empty in both cases.
    const rfall faelle[] = {{ordner + "fehlt.STZ", false}, {stz, true}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.datei);
        // Cleared so that each case must show exactly one file dialog of its own.
        standard.dateidialoge.clear();
        datei(true, c.datei);
        neuladen(lauf, vektor);
        ASSERT_EQ(standard.dateidialoge.size(), 1u);
        EXPECT_NE(standard.dateidialoge[0].filter.find("|*.stz|"), std::string::npos);
        EXPECT_EQ(slotgeladen(3), c.geladen);
        EXPECT_FALSE(slotgeladen(4));
    }
    // The new set is listed and can be chosen.
    lauf = aufbau([&] { d->werkzeugbefehl(122); });
    // A reference into lauf, valid only while lauf is not assigned again.
    const auto& eintraege = lauf.element(liste(lauf))->eintraege;
    ASSERT_EQ(eintraege.size(), 3u);
    EXPECT_EQ(eintraege[1], "ZWEI.STZ");
    EXPECT_EQ(eintraege[2], "STANDARD.STZ");
}

// "Windows": the font dialog for the first free slot; its face name names
// the slot, italic and bold are marked in the list,
// the view is drawn again. A cancelled font dialog leaves the slot free.
TEST_F(zeichensatzdialog, windowsschrift) {
    slot(2, "ZWEI.STZ");
    rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(122); });
    // Closed without a choice, only to learn the id of the "&Windows" button from the question
    // box.
    neuladen(lauf, 2);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    EXPECT_TRUE(gemeldet("Bestätigen", "Welche Art Zeichensatz laden ?"));
    const int windows = id(dialoge.laeufe[1], "&Windows");
    const std::string lang = "Ein sehr langer Schriftname ueber 32 Zeichen";
    // An empty antwort is a cancelled font dialog; eintrag is the text expected in the list when
    // the font was loaded.
    struct rfall {
        std::optional<rlogfont> antwort;
        bool geladen;
        std::string eintrag;
    };
    rlogfont kursivfett;
    kursivfett.lfFaceName = "Times New Roman";
    kursivfett.lfItalic = 1;
    kursivfett.lfWeight = 700;
    rlogfont fett;
    fett.lfFaceName = lang;
    // Just above 400, the normal weight in Windows: 401 is already marked as bold with "f", while
    // the 400 of the next font is not.
    fett.lfWeight = 401;
    rlogfont kursiv;
    kursiv.lfFaceName = "Courier";
    kursiv.lfItalic = 1;
    kursiv.lfWeight = 400;
    const rfall faelle[] = {
        {std::nullopt, false, ""},
        {kursivfett, true, "Times New Roman (k, f)"},
        {fett, true, lang.substr(0, 31) + " (f)"},   // a face name holds 31 characters
        {kursiv, true, "Courier (k)"},
    };
    // The slot the next load should fill. It moves on only after a successful load, so the
    // cancelled first row and the second both look at slot 3.
    int slotnr = 3;
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.eintrag);
        schriften.dialogantworten.push_back(c.antwort);
        ansicht.neuzeichnen = 0;
        neuladen(lauf, windows);
        EXPECT_EQ(slotgeladen(slotnr), c.geladen);
        EXPECT_EQ(ansicht.neuzeichnen > 0, c.geladen);
        if (!c.geladen) {
            continue;
        }
        rdialoglauf neu = aufbau([&] { d->werkzeugbefehl(122); });
        const auto& eintraege = neu.element(liste(neu))->eintraege;
        // At least this many entries, because the "Symbol" set loaded by the drawing may follow in
        // a later slot.
        ASSERT_GE(eintraege.size(), static_cast<std::size_t>(slotnr));
        // Entry 0 stands for set 1 and slots 2 onwards are filled without a gap, so slot 3 is
        // entry 2.
        EXPECT_EQ(eintraege[static_cast<std::size_t>(slotnr - 1)], c.eintrag);
        ++slotnr;
    }
}

// ---------------------------------------------------------------- the title block's load questions

TEST_F(knopfdialoge, kopfladefragen) {
    // Replaces the drawing of the fixture by a title block, so the commands below reach its own
    // loading and saving.
    neu(std::make_unique<tkopcad>("Kopf", tfensterid{}, 3));
    cadversion() = 3;
    d->initgrundwerte("x", 0, 0, 0, 420, 297, 0, 0, 420.0 / 297, 1, 1.0, 297, 420, 297, 6, false);
    // The last argument is the layer: one line on 3 and one on 4. Both go into the file and also
    // stay in the drawing, so loaded copies can be told apart by their layer.
    testlinie(*d, 400, 10, 405, 20, 0, 3);
    testlinie(*d, 400, 30, 405, 40, 0, 4);
    const std::string name = ordner + "k.KPF";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    EXPECT_EQ(zeilen(dateiinhalt(name)).at(0), "KOPCAD0005");
    d->zeichenebenesetzen(7);
    // Given a name so that the dialog could show it; the caption must still read "(7)".
    ucollec.ebenenname[7] = "Name sieben";
    // The whole file: "Wie laden ?", the layer by its number, no layer names.
    standard.dateidialoge.clear();
    // Taking the layout loads nothing, and the command reports this with false.
    rdialoglauf lauf = aufbau([&] { EXPECT_FALSE(d->werkzeugbefehl(132)); });
    EXPECT_EQ(lauf.titel, "Bestätigen");
    ASSERT_FALSE(lauf.elemente.empty());
    EXPECT_EQ(leerzeichenweg(lauf.elemente.front().text), "Wie laden ?");
    EXPECT_TRUE(hat(lauf, "Auf Zeichenebene (7)"));
    EXPECT_FALSE(hat(lauf, "Ebenenbezeichnung auch laden, wenn vorhanden"));
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(lauf, "Auf Zeichenebene (7)"), true).klick(id(lauf, "Hinzu laden")));
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(132));
    ASSERT_FALSE(standard.dateidialoge.empty());
    EXPECT_NE(standard.dateidialoge.back().filter.find("|*.kpf|"), std::string::npos);
    // The layers of the objects still present, in list order; those marked as deleted are skipped.
    std::vector<int> ebenen;
    for (int i = 0; i < d->objekte().count(); ++i) {
        if (!tzeichnungsprobe::objekte(*d).get(i).geloescht) {
            ebenen.push_back(d->objekte().get(i).ebene);
        }
    }
    // The drawing's own lines on 3 and 4 stay, and the file's two, saved from 3 and 4, both land
    // on the current layer 7.
    EXPECT_EQ(ebenen, (std::vector<int>{3, 4, 7, 7}));

    // Onto a layer: "Wie laden ?", then the 20 bare layer numbers.
    lauf = aufbau([&] { EXPECT_FALSE(d->laden(false, true)); });
    EXPECT_EQ(leerzeichenweg(lauf.elemente.front().text), "Wie laden ?");
    EXPECT_TRUE(hat(lauf, "Auf welche Zeichenebene laden"));
    // The list is found by the text it shows at first. Its entries count from 0, so index 3 below
    // is "Ebene 04".
    const int l = id(lauf, "Ebene 01");
    ASSERT_EQ(lauf.element(l)->eintraege.size(), 20u);
    EXPECT_EQ(lauf.element(l)->eintraege[3], "Ebene 04");
    EXPECT_EQ(lauf.element(l)->eintraege[19], "Ebene 20");
    // "Neu laden" clears only the chosen layer: from 3, 4, 7, 7 the 4 goes, and the file's two
    // lines are added at the end on layer 4.
    dialoge.antworten.push_back(tdialogantwort().auswahl(l, 3).klick(id(lauf, "Neu laden")));
    datei(true, name);
    ASSERT_TRUE(d->laden(false, true));
    ebenen.clear();
    for (int i = 0; i < d->objekte().count(); ++i) {
        if (!tzeichnungsprobe::objekte(*d).get(i).geloescht) {
            ebenen.push_back(d->objekte().get(i).ebene);
        }
    }
    // Layer 4's object replaced by the file's two, in one undo step.
    EXPECT_EQ(ebenen, (std::vector<int>{3, 7, 7, 4, 4}));
    // The chosen layer applies to this load only; the current layer stays 7.
    EXPECT_EQ(d->aktzeichenebene(), 7);
}

}  // namespace

}  // namespace knopfdialoge_test
