/*
 * Checks the dialogs of a drawing by answering them in advance and then looking at the objects,
 * settings, files and undo steps that result. The fixtures build a small drawing d from lines
 * whose layer numbers tell them apart afterwards. Where a dialog's controls are needed, a test
 * runs it once through aufbau, looks up control ids by label or position, queues its answers and
 * runs the command for real. Answers have to be queued before the command and in the order the
 * questions come up. Some tests also change global state such as cadversion(), ucollec and
 * uebersetzer, which the drawing reads as well.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/umgebung.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/objektliste.h"
#include "graphics/plot.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/drawing/dialogtest.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/fehlerdateisystem.h"
#include "tests/graphics/blatt.h"

namespace zeichnungsdialoge_test {

// The save and load questions, the pens, grid and layer dialogs of a
// drawing, driven through the tool window's commands as the user reaches them.

namespace {

// The count line of a drawing file, read apart from the drawing: the
// 24th line (identifier, 22 lines of defaults, count).
int anzahlzeile(const std::string& t) {
    std::size_t a = 0;
    for (int i = 0; i < 23; ++i) {
        a = t.find("\r\n", a);
        if (a == std::string::npos) {
            return -1;
        }
        a += 2;
    }
    return std::stoi(t.substr(a, t.find("\r\n", a) - a));
}

// Shared base of the tests: it adds helpers for filling the drawing with objects on chosen layers,
// selecting them and reading back which layers are left.
class zeichnungsdialoge : public tzeichnungsdialogtest {
protected:
    // Adds one line object per number, with that number as its layer and also as its x position.
    // The return value counts everything in the list, so objects from earlier calls are included.
    int ebenen(std::initializer_list<int> e) {
        for (int x : e) {
            testlinie(*d, x, 0, x + 1, 1, 0, x);
        }
        return d->objekte().count();
    }
    // The n-th combo box of a dialog run (0-based), 0 when none.
    static int kombi(const rdialoglauf& l, int n) {
        for (const auto& e : l.elemente) {
            // The class test comes first so that n counts down on combo boxes alone; other
            // controls in between don't shift the index.
            if (e.klasse == 0x0085 && n-- == 0) {
                return e.id;
            }
        }
        return 0;
    }
    // Gives the layers of the live objects in list order. Deleted objects stay in the list with
    // geloescht set, so this can be shorter than objekte().count() and shows the effect of a
    // deletion or an undo that the count alone would hide.
    std::vector<int> ebenenliste() const {
        std::vector<int> e;
        for (int i = 0; i < d->objekte().count(); ++i) {
            if (!tzeichnungsprobe::objekte(*d).get(i).geloescht) {
                e.push_back(d->objekte().get(i).ebene);
            }
        }
        return e;
    }
    // Sets janein directly instead of going through a selection command, so no tool change or
    // question comes with it. The indices are 0-based list positions and count deleted objects
    // too.
    void markieren(std::initializer_list<int> i) {
        for (int x : i) {
            tzeichnungsprobe::objekte(*d).get(x).janein = 1;
        }
    }
};

// ---------------------------------------------------------------- saving

// "speichern" with a selection in the select tool asks first: "ja" writes
// the selection alone and deselects it, "nein" the whole drawing.
TEST_F(zeichnungsdialoge, sichernschreibtundmarkiertnachauswahl) {
    struct rfall {
        const char* name;
        DWLtartcad werkzeug;
        bool auswahl;
        int antwort;  // 0: no question
        int geschrieben;
        bool gesichert;
        int undo;
        bool nochausgewaehlt;
    };
    // The question depends on both the selection and the tool: a selection made under
    // DWLsololinie_ is ignored and everything is written. Only the "ja" row keeps the drawing
    // unsaved and its undo step alive, since a file holding part of the drawing is no save of the
    // whole.
    const rfall faelle[] = {
        {"alles", DWLbewegen_, false, 0, 3, true, 0, false},
        {"Auswahl im Wahlwerkzeug, ja", DWLbewegen_, true, 1, 1, false, 1, false},
        {"Auswahl im Wahlwerkzeug, nein", DWLbewegen_, true, 2, 3, true, 0, true},
        {"Auswahl in anderem Werkzeug", DWLsololinie_, true, 0, 3, true, 0, true},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        tzeichnungsprobe::objekte(*d).Clear();
        tzeichnungsprobe::undo(*d).Clear();
        ebenen({1, 2, 3});
        std::array<bool, ebenenanzahl> weg{};
        // The array is indexed from 0, so entry 4 stands for layer 5, where the next line object
        // is put. Layers 1, 2 and 3 remain, which is why a full save is expected to write 3
        // objects and not 4.
        weg[4] = true;
        testlinie(*d, 0, 0, 1, 1, 0, 5);
        ASSERT_TRUE(d->ebenenloeschenmit(weg));   // a deleted object and one undo step
        d->setzeartcad(c.werkzeug);
        if (c.auswahl) {
            markieren({1});
        }
        // Boxes shown and answers left from the previous case are dropped, so the comparison below
        // sees the questions of this save alone.
        boxen.gezeigt.clear();
        boxen.antworten.clear();
        if (c.antwort != 0) {
            boxen.antworten.push_back(c.antwort);
        }
        const std::string name = ordner + c.name + ".dlt";
        datei(true, name);
        ASSERT_TRUE(d->werkzeugbefehl(133));
        EXPECT_EQ(boxen.gezeigt, c.antwort == 0
                                     ? std::vector<std::string>{}
                                     : std::vector<std::string>{"Bestätigen|Alle ausgewählten Objekte speichern ?|"});
        const std::string t = dateiinhalt(name);
        // The deleted line on layer 5 must not be counted: the full save gives 3 + 1 = 4, the
        // selection alone 1 + 1 = 2.
        EXPECT_EQ(anzahlzeile(t), c.geschrieben + 1);
        // A tab follows the identifier here; the file of a single layer, checked in the last test,
        // ends its first line straight after it.
        EXPECT_EQ(t.find("DRWLET0005\t"), 0u);
        EXPECT_EQ(d->gesichert(), c.gesichert);
        // A full save empties the undo list, while saving the selection leaves the one step from
        // the layer deletion.
        EXPECT_EQ(d->undoschritte().count(), c.undo);
        EXPECT_EQ(d->etwasselektiert(), c.nochausgewaehlt);
        d->allesabwaehlen();
    }
    // Cancelled: nothing written.
    datei(false, ordner + "nie.dlt");
    EXPECT_FALSE(d->werkzeugbefehl(133));
    EXPECT_FALSE(std::filesystem::exists(ordner + "nie.dlt"));
}

// A failed save has to leave the old file, the unsaved mark and the undo step as they were. The
// test makes a later file call fail on each pass until a save gets through, so every stage from
// the second call on is covered without knowing how many there are.
TEST_F(zeichnungsdialoge, schreibfehlerlaesstaltedateiunddiezeichnung) {
    ebenen({1, 2});
    std::array<bool, ebenenanzahl> weg{};
    // Entry 1 is layer 2, so one object stays and one undo step exists for a failed save to
    // preserve.
    weg[1] = true;
    ASSERT_TRUE(d->ebenenloeschenmit(weg));
    const std::string name = ordner + "alt.dlt";
    { std::ofstream(name, std::ios::binary) << "ALT"; }
    tfehlerdateisystem fs;
    tdienste f;
    f.setze(&fs);
    // Each write call failing in turn (the first is tried twice).
    int fehler = 0;
    for (int n = 2;; ++n) {
        SCOPED_TRACE(n);
        // The call counter restarts with each save, so fehlerbei names a call within this save and
        // not one counted over the whole loop.
        fs.aufrufe = 0;
        fs.fehlerbei = n;
        boxen.gezeigt.clear();
        datei(true, name);
        const bool gesichert = d->sichern();
        // Fewer calls than n means the failure was never reached, so this save must have succeeded
        // and the loop ends. If a save made 5 calls, n = 2 to 5 would fail and n = 6 would get
        // through, leaving fehler at 4.
        if (fs.aufrufe < n) {
            EXPECT_TRUE(gesichert);
            break;
        }
        ++fehler;
        EXPECT_FALSE(gesichert);
        // The earlier content must still be there in full, so a save may not empty or overwrite
        // the target before its new content is complete.
        EXPECT_EQ(dateiinhalt(name), "ALT");
        EXPECT_FALSE(d->gesichert());
        EXPECT_EQ(d->undoschritte().count(), 1);
        EXPECT_EQ(boxen.gezeigt, (std::vector<std::string>{"Fehler|Fehler beim Speichern der Datei |alt.dlt |"}));
    }
    // Guards against a loop that ends at once and so proves nothing about failures.
    EXPECT_GE(fehler, 3);
    EXPECT_TRUE(d->gesichert());
    EXPECT_EQ(d->undoschritte().count(), 0);
    // One live object plus one: the file now holds the drawing, and the object on layer 2 is not
    // in it.
    EXPECT_EQ(anzahlzeile(dateiinhalt(name)), 2);
}

// ---------------------------------------------------------------- loading

TEST_F(zeichnungsdialoge, ladenneuundhinzuaufstufeeins) {
    // The file gets two objects and the drawing later three, so the object count alone tells
    // whether a load replaced, added or did nothing.
    ebenen({1, 1});
    const std::string name = ordner + "q.dlt";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    tzeichnungsprobe::objekte(*d).Clear();
    ebenen({1, 1, 1});
    struct rfall {
        const char* name;
        bool gesichert;
        std::vector<int> antworten;            // unsaved question, then "Wie laden ?"
        bool geladen;
        int objekte;
    };
    // The cases build on each other. The drawing starts with 3 objects; cancelling keeps 3, "neu"
    // replaces them with the file's 2, "hinzu" adds 2 to make 4, and the last cancel keeps 4. A
    // saved drawing skips the first question, so its rows hold one answer; changing the order of
    // the rows changes the expected counts.
    const rfall faelle[] = {
        {"ungesichert abgebrochen", false, {2}, false, 3},
        {"neu", false, {1, 1}, true, 2},
        {"hinzu", true, {2}, true, 4},
        {"Wie laden abgebrochen", true, {3}, false, 4},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        if (c.gesichert) {
            d->inhostdateigesichert();
        } else {
            d->alsungesichertmarkieren();
        }
        boxen.antworten.assign(c.antworten.begin(), c.antworten.end());
        datei(true, name);
        EXPECT_EQ(d->werkzeugbefehl(132), c.geladen);
        EXPECT_EQ(static_cast<int>(d->objekte().count()), c.objekte);
        if (c.geladen) {
            EXPECT_TRUE(d->gesichert());
            EXPECT_FALSE(tzeichnungsprobe::kommeausladen(*d));
        }
        // A cancelled case may leave its file answer unused; without clearing, the next case could
        // take it in place of its own.
        standard.dateiantworten.clear();
    }
}

// A load must not touch the drawing until the file has proved complete. Cutting the file after
// each line tries this at every stage: in the defaults, at the count and within the object
// records.
TEST_F(zeichnungsdialoge, beschaedigtedateiaendertnichts) {
    ebenen({1, 2, 3});
    const std::string name = ordner + "q.dlt";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    const std::string ganz = dateiinhalt(name);
    tzeichnungsprobe::objekte(*d).Clear();
    // Two objects on layer 4, which the file does not use, so anything that slips in from a cut
    // file shows up in the layer list.
    ebenen({4, 4});
    d->inhostdateigesichert();
    // Cut after every line: refused with a message, the drawing stays.
    int schnitte = 0;
    for (std::size_t p = ganz.find("\r\n"); p != std::string::npos; p = ganz.find("\r\n", p + 2)) {
        // The last line end closes the whole file; cutting there would leave it intact and it
        // would load.
        if (p + 2 == ganz.size()) {
            break;
        }
        { std::ofstream(name, std::ios::binary) << ganz.substr(0, p + 2); }
        boxen.gezeigt.clear();
        boxen.antworten = {1};                 // "neu"
        datei(true, name);
        EXPECT_FALSE(d->laden(false, false)) << p;
        ++schnitte;
        // Stops at the first cut that changes the drawing, because later passes would start from a
        // drawing that is already wrong.
        ASSERT_EQ(ebenenliste(), (std::vector<int>{4, 4})) << p;
        ASSERT_FALSE(boxen.gezeigt.empty());
        EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Datei ungeeignet !|");
        EXPECT_FALSE(tzeichnungsprobe::kommeausladen(*d));
    }
    EXPECT_GT(schnitte, 20);
    // A missing file: told, nothing changed.
    boxen.antworten = {1};
    datei(true, ordner + "fehlt.dlt");
    EXPECT_FALSE(d->laden(false, false));
    EXPECT_EQ(ebenenliste(), (std::vector<int>{4, 4}));
}

// A record with one number that cannot be read ends the load: the box
// names the file and the line, the drawing stays as it was, and a save
// afterwards writes it as it was.
TEST_F(zeichnungsdialoge, unlesbarezahlbeendetdasladen) {
    ebenen({1, 2, 3});
    const std::string name = ordner + "q.dlt";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    const std::string ganz = dateiinhalt(name);
    // Where each line starts; a line record's values follow "1 & e" and "1".
    std::vector<std::size_t> anfang;
    // Relies on the file ending with a line end: after the last line p lands exactly on
    // ganz.size() and the loop stops.
    for (std::size_t p = 0; p < ganz.size(); p = ganz.find("\r\n", p) + 2) {
        anfang.push_back(p);
    }
    const auto zeilentext = [&](std::size_t i) {
        return ganz.substr(anfang[i], ganz.find("\r\n", anfang[i]) - anfang[i]);
    };
    std::vector<std::size_t> werte;
    // A line object is recognised by two lines in a row, and the line after them holds its
    // numbers. The bound i + 2 keeps that third line inside the file.
    for (std::size_t i = 0; i + 2 < anfang.size(); ++i) {
        if (zeilentext(i).starts_with("1 & ") && zeilentext(i + 1) == "1") {
            werte.push_back(i + 2);
        }
    }
    // One hit for each of the three saved objects; with another number the positions tried below
    // would no longer match the records.
    ASSERT_EQ(werte.size(), 3u);
    tzeichnungsprobe::objekte(*d).Clear();
    ebenen({4, 4});
    const std::string vorher = ordner + "vorher.dlt";
    datei(true, vorher);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    // Character offsets within the value line. Record k is damaged at offset k, so the first
    // object is hit near the start of its line, the second in the middle and the third further
    // back.
    const std::size_t stellen[] = {1, 49, 96};  // the first value, the third, the pen width
    for (std::size_t k = 0; k < werte.size(); ++k) {
        const std::size_t i = werte[k];
        // "hinzu" matters as much as "neu": with it, records read before the bad one could be left
        // behind in the drawing.
        for (const bool hinzu : {false, true}) {
            SCOPED_TRACE(testing::Message() << "line " << i + 1 << (hinzu ? ", added" : ", new"));
            std::string kaputt = ganz;
            // The offset has to hit a character of a number. An x in the blanks between two values
            // would test something else.
            ASSERT_NE(kaputt[anfang[i] + stellen[k]], ' ');
            kaputt[anfang[i] + stellen[k]] = 'x';
            { std::ofstream(name, std::ios::binary) << kaputt; }
            boxen.gezeigt.clear();
            boxen.antworten = {hinzu ? 2 : 1};  // "Wie laden ?": "neu" or "hinzu"
            datei(true, name);
            EXPECT_FALSE(d->werkzeugbefehl(132));
            EXPECT_EQ(ebenenliste(), (std::vector<int>{4, 4}));
            EXPECT_TRUE(d->gesichert());
            ASSERT_FALSE(boxen.gezeigt.empty());
            // The message counts lines from 1 while anfang counts from 0, hence i + 1. The line
            // named is the one with the bad value, not the first line of its record.
            EXPECT_EQ(boxen.gezeigt.back(),
                      "Fehler|Datei ungeeignet !|" + name + "|Zeile " + std::to_string(i + 1) + "|");
            EXPECT_EQ(dateiinhalt(name), kaputt);
        }
    }
    // Saved again, the drawing is the one from before.
    const std::string wieder = ordner + "wieder.dlt";
    datei(true, wieder);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    // Comparing whole files also catches changes that the layer list can't show, such as defaults
    // overwritten by a load that failed later on.
    EXPECT_EQ(dateiinhalt(wieder), dateiinhalt(vorher));
}

TEST_F(zeichnungsdialoge, ladenaufstufezweimitzeichenebene) {
    // At this level the load question is a dialog of its own with check boxes, not a box with
    // numbered answers, so its answers go into dialoge and not into boxen.
    d->setversion2(true, 2, true, true);
    ebenen({2, 5});
    const std::string name = ordner + "q.dlt";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    d->zeichenebenesetzen(7);
    // With no answer queued the dialog ends as cancelled and laden returns false. The run still
    // records the controls, whose ids the real answers below need.
    const rdialoglauf lauf = aufbau([&] { EXPECT_FALSE(d->laden(false, false)); });
    EXPECT_EQ(lauf.titel, "Bestätigen");
    // Added onto the drawing layer.
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(lauf, "Auf Zeichenebene (7)"), true).klick(id(lauf, "Hinzu laden")));
    datei(true, name);
    ASSERT_TRUE(d->laden(false, false));
    // The file's objects from layers 2 and 5 both end up on drawing layer 7, and the objects
    // already there keep their layers.
    EXPECT_EQ(ebenenliste(), (std::vector<int>{2, 5, 7, 7}));
    EXPECT_EQ(d->aktzeichenebene(), 7);
    // New, layers taken from the file.
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(lauf, "Ebenen übernehmen"), true).klick(id(lauf, "Neu laden")));
    datei(true, name);
    ASSERT_TRUE(d->laden(false, false));
    EXPECT_EQ(ebenenliste(), (std::vector<int>{2, 5}));
}

// ---------------------------------------------------------------- layers: delete and load are one undo

TEST_F(zeichnungsdialoge, ebeneladenisteinrueckgaengigschritt) {
    d->setversion2(true, 2, true, true);
    // The file's objects lie on layer 3 and are later loaded onto layer 4, so the result shows
    // that the chosen layer counts and not the one in the file.
    ebenen({3, 3});
    const std::string name = ordner + "q.dlt";
    datei(true, name);
    ASSERT_TRUE(d->werkzeugbefehl(133));
    tzeichnungsprobe::objekte(*d).Clear();
    ebenen({1, 4, 4, 4});
    d->inhostdateigesichert();
    const rdialoglauf haupt = aufbau([&] { d->werkzeugbefehl(143); });
    EXPECT_EQ(haupt.titel, "Ebenen ");
    rdialoglauf wahl = aufbau([&] { EXPECT_FALSE(d->laden(false, true)); });
    EXPECT_EQ(wahl.titel, "Bestätigen");
    const int liste = kombi(wahl, 0);
    ASSERT_NE(liste, 0);
    // List entries count from 0, so entry 3 is layer 4. The same index is chosen in the answers
    // below.
    EXPECT_EQ(wahl.element(liste)->eintraege.at(3), "Ebene  4  (3 Objekte)");
    // Layer dialog "laden", onto layer 4, new: layer 4's objects replaced.
    dialoge.antworten.push_back(tdialogantwort().klick(id(haupt, "laden")));
    dialoge.antworten.push_back(tdialogantwort().auswahl(liste, 3).klick(id(wahl, "Neu laden")));
    datei(true, name);
    EXPECT_TRUE(d->werkzeugbefehl(143));
    // The three objects of layer 4 give way to the two from the file, and layer 1 is not touched.
    EXPECT_EQ(ebenenliste(), (std::vector<int>{1, 4, 4}));
    EXPECT_FALSE(d->gesichert());
    // Replacing deletes three objects and adds two. Both must lie in one step, or a single undo
    // would leave the layer half restored.
    ASSERT_EQ(d->undoschritte().count(), 1);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(ebenenliste(), (std::vector<int>{1, 4, 4, 4}));
    // An old format is refused onto a layer.
    { std::ofstream(name, std::ios::binary) << "0 DRWLET0001\r\n0\r\n"; }
    dialoge.antworten.push_back(tdialogantwort().auswahl(liste, 3).klick(id(wahl, "Neu laden")));
    datei(true, name);
    EXPECT_FALSE(d->laden(false, true));
    EXPECT_EQ(boxen.gezeigt.back(), "Fehler|Datei ungeeignet !|");
    EXPECT_EQ(ebenenliste(), (std::vector<int>{1, 4, 4, 4}));
}


// ---------------------------------------------------------------- pens

class stiftdialog : public zeichnungsdialoge {
protected:
    // The n-th edit field of a dialog run (0-based).
    static int feld(const rdialoglauf& l, int n) {
        for (const auto& e : l.elemente) {
            if (e.klasse == 0x0081 && n-- == 0) {
                return e.id;
            }
        }
        return 0;
    }
};

// Sets the pens through the dialog and checks what is stored after the limits have been applied.
// The controls repeat for each pen: pen z has combo boxes 2z (dash kind) and 2z + 1 (line kind)
// and edit fields 3z (width), 3z + 1 (dash length) and 3z + 2 (size). For z = 1 these are combo
// boxes 2 and 3 and fields 3, 4 and 5.
TEST_F(stiftdialog, korrekturenderstifte) {
    const rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(137); });
    EXPECT_EQ(lauf.titel, "Stifte ändern");
    struct rfall {
        const char* name;
        std::size_t stift;
        int art;                               // line-kind entry, -1 left
        int strichel;                          // dash-kind entry, -1 left
        const char *breite, *laenge, *groesse; // null: left
        bool pfeil, strich;
        float sollbreite, solllaenge, sollgroesse;
        std::int32_t sollstrichel, sollart, sollpfeile, sollstriche;
    };
    // The size is typed in millimetres and stored in tenths: "3" gives 30, and "15" is limited to
    // 10 mm and gives 100. For line kind 0 the typed size is ignored and 20 stays. A dash length
    // of 0 also sets the dash kind back to 0. For arrows and dashes 5 means on and 6 off.
    const rfall faelle[] = {
        {"Strichlänge 0 wird durchgezogen", 0, -1, 1, nullptr, "0", nullptr, true, false, 0.2f, 0.0f, 20.0f, 0, 0, 5, 6},
        {"Strichlänge 2 bleibt gestrichelt", 0, -1, 1, nullptr, "2", nullptr, true, false, 0.2f, 2.0f, 20.0f, 1, 0, 5, 6},
        {"Pfeil mit 15 mm wird 10 mm", 1, 7, -1, nullptr, nullptr, "15", true, false, 0.35f, 5.0f, 100.0f, 0, 7, 5, 6},
        {"negative Breite wird 0", 2, -1, -1, "-1", nullptr, nullptr, true, false, 0.0f, 5.0f, 20.0f, 0, 0, 5, 6},
        {"Maßlinie ohne Pfeile mit Strichen", 0, 2, -1, nullptr, nullptr, "3", false, true, 0.2f, 5.0f, 30.0f, 0, 2, 6, 5},
        {"normale Linie behält die Größe", 0, 0, -1, nullptr, nullptr, "15", true, false, 0.2f, 5.0f, 20.0f, 0, 0, 5, 6},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        // The pen values of a new drawing are copied in before each case, so a row starts from the
        // defaults and not from what the row before it stored.
        const tdrwlet frisch("F", tfensterid{}, 3);
        d->vorlagen.stifte = frisch.vorlagen.stifte;
        d->vorlagen.aktstrichellaenge = frisch.vorlagen.aktstrichellaenge;
        d->vorlagen.aktartstrichel = frisch.vorlagen.aktartstrichel;
        d->vorlagen.aktmybits1 = frisch.vorlagen.aktmybits1;
        d->vorlagen.aktrmag = frisch.vorlagen.aktrmag;
        const int z = static_cast<int>(c.stift);
        tdialogantwort a;
        if (c.art >= 0) {
            a.auswahl(kombi(lauf, 2 * z + 1), c.art);
        }
        if (c.strichel >= 0) {
            a.auswahl(kombi(lauf, 2 * z), c.strichel);
        }
        const int fgroesse = feld(lauf, 3 * z + 2);
        for (const auto& [nr, text] : {std::pair{feld(lauf, 3 * z), c.breite}, std::pair{feld(lauf, 3 * z + 1), c.laenge},
                                        std::pair{fgroesse, c.groesse}}) {
            if (text != nullptr) {
                a.text(nr, text);
            }
        }
        // The two check boxes are answered for line kinds 1 to 5 alone, and their ids follow
        // directly on that of the size field. The row with kind 7 therefore leaves them as they
        // are.
        if (c.art >= 1 && c.art <= 5) {
            a.kreuz(fgroesse + 1, c.pfeil).kreuz(fgroesse + 2, c.strich);
        }
        dialoge.antworten.push_back(a.klick(id(lauf, "&OK")));
        d->werkzeugbefehl(137);
        EXPECT_FLOAT_EQ(d->vorlagen.stifte[c.stift].penwidth, c.sollbreite);
        EXPECT_FLOAT_EQ(d->vorlagen.aktstrichellaenge[c.stift], c.solllaenge);
        EXPECT_FLOAT_EQ(d->vorlagen.aktrmag[c.stift], c.sollgroesse);
        EXPECT_EQ(d->vorlagen.aktartstrichel[c.stift], c.sollstrichel);
        EXPECT_EQ(getlinienart(d->vorlagen.aktmybits1[c.stift]), c.sollart);
        EXPECT_EQ(getmitmasspfeilen(d->vorlagen.aktmybits1[c.stift]), c.sollpfeile);
        EXPECT_EQ(getmitmassstrichen(d->vorlagen.aktmybits1[c.stift]), c.sollstriche);
    }
    // A colour chosen and a width typed, then cancelled: the pens as before.
    const auto vorher = d->vorlagen.stifte;
    standard.farbantworten.push_back({true, {1, 2, 3}});
    // The button "1" opens the colour choice and ends this run of the dialog; the dialog then runs
    // again and takes the second answer, which cancels. The colour and the width must both be
    // dropped, though the colour was already confirmed in its own dialog.
    dialoge.antworten.push_back(tdialogantwort().text(feld(lauf, 0), "4").klick(id(lauf, "1")));
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    d->werkzeugbefehl(137);
    EXPECT_EQ(standard.farbstart.size(), 1u);
    EXPECT_EQ(d->vorlagen.stifte, vorher);
}

TEST_F(stiftdialog, aktuellerstiftdrueckterdenknopf) {
    d->setversion2(true, 2, true, true);
    const rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(137); });
    // Three pens with two combo boxes each take indices 0 to 5, so index 6 is the box for the
    // current pen.
    const int aktuell = kombi(lauf, 6);
    ASSERT_NE(aktuell, 0);
    dialoge.antworten.push_back(tdialogantwort().auswahl(aktuell, 2).klick(id(lauf, "&OK")));
    d->werkzeugbefehl(137);
    // Entry 2 is pen 3. Its button is 136, as the buttons for pens 1 to 3 run from 134 to 136, and
    // both have to change together.
    EXPECT_EQ(d->vorlagen.aktstift, 3);
    EXPECT_EQ(d->werkzeug().stiftknopf(), 136);
}

// With objects selected, a pen button first offers to change those objects, and the pen itself
// changes only once that dialog is confirmed. With nothing selected the button just switches the
// pen.
TEST_F(stiftdialog, stiftknopfmitauswahl) {
    const int a = testlinie(*d, 0, 0, 10, 10);
    testlinie(*d, 0, 5, 10, 5);
    tzeichnungsprobe::objekte(*d).get(a).linie->penw = 0.5f;
    tzeichnungsprobe::objekte(*d).get(a).janein = 1;
    const rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(135); });
    EXPECT_EQ(lauf.titel, "Farbe und Linien für selektierte Objekte");
    // Cancelled: the pen and the button stay the old ones.
    EXPECT_EQ(d->vorlagen.aktstift, 1);
    EXPECT_EQ(d->werkzeug().stiftknopf(), 134);
    EXPECT_EQ(d->objekte().get(a).janein, 1);
    // A negative width asks again with 0; then 0.7 for the selected line only.
    const int breite = feld(lauf, 0);
    dialoge.antworten.push_back(tdialogantwort().text(breite, "-2").klick(id(lauf, "&OK")));
    dialoge.antworten.push_back(tdialogantwort().text(breite, "0.7").klick(id(lauf, "&OK")));
    const std::size_t vorher = dialoge.laeufe.size();
    const float andere = d->objekte().get(a + 1).linie->penw;
    d->werkzeugbefehl(135);
    // Exactly two runs: the negative width was refused and the dialog came back, and the second
    // answer ended it.
    EXPECT_EQ(dialoge.laeufe.size(), vorher + 2);
    EXPECT_FLOAT_EQ(d->objekte().get(a).linie->penw, 0.7f);
    EXPECT_FLOAT_EQ(d->objekte().get(a + 1).linie->penw, andere);
    EXPECT_EQ(d->vorlagen.aktstift, 2);
    EXPECT_EQ(d->werkzeug().stiftknopf(), 135);
    EXPECT_FALSE(d->etwasselektiert());
    EXPECT_FALSE(d->gesichert());
    ASSERT_TRUE(d->undobefehl());
    // The undo leads back to the width from before the command, so the refused first try has left
    // no step or value of its own.
    EXPECT_FLOAT_EQ(d->objekte().get(a).linie->penw, 0.5f);
    // Nothing selected: no question, the pen changes.
    const std::size_t laeufe = dialoge.laeufe.size();
    d->werkzeugbefehl(136);
    EXPECT_EQ(dialoge.laeufe.size(), laeufe);
    EXPECT_EQ(d->vorlagen.aktstift, 3);
}

// ---------------------------------------------------------------- grid, select all, text sizes, layer text

TEST_F(zeichnungsdialoge, raster) {
    const rdialoglauf lauf = aufbau([&] { d->werkzeugbefehl(127); });
    EXPECT_EQ(lauf.titel, "Raster einstellen");
    EXPECT_EQ(d->einstellungen.mitraster, 6);
    EXPECT_EQ(d->einstellungen.xraster, 2.0);
    const int x = id(lauf, "x [m]", 1), y = id(lauf, "y [m]", 1);
    EXPECT_FALSE(lauf.elemente.empty());
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(lauf, "Raster &verwenden"), true).text(x, "0").text(y, "2.5").klick(id(lauf, "&OK")));
    d->werkzeugbefehl(127);
    // 5 means the grid is on and 6 off. The typed 0 for x is raised to 0.1, since a grid needs a
    // spacing above zero, while 2.5 for y is taken as typed.
    EXPECT_EQ(d->einstellungen.mitraster, 5);
    EXPECT_EQ(d->einstellungen.xraster, 0.1);
    EXPECT_EQ(d->einstellungen.yraster, 2.5);
}

TEST_F(zeichnungsdialoge, allesmarkieren) {
    d->setversion2(true, 2, true, true);
    struct rfall {
        const char* name;
        std::int32_t auswahlebene, verborgen;
        std::vector<int> soll;
    };
    const rfall faelle[] = {
        {"alle", 0, 0, {1, 1, 1, 1, 0}},
        {"Auswahlebene 3", 3, 0, {0, 1, 1, 0, 0}},
        {"Ebene 5 ausgeblendet", 0, 5, {1, 1, 1, 0, 0}},
    };
    ebenen({1, 3, 3, 5, 1});
    // The last object lies on layer 1 and would match the first case, but a deleted object must
    // stay unselected in every row.
    tzeichnungsprobe::objekte(*d).get(4).geloescht = true;
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        d->allesabwaehlen();
        d->auswahlebenesetzen(c.auswahlebene);
        // Layer n is shown by bit n - 1, so hiding layer 5 clears 1 << 4. With verborgen at 0
        // nothing is cleared and all layers are visible.
        d->set_drwlet_ebenen_darstellen_bits(tdrwlet::allebits & ~(c.verborgen ? 1 << (c.verborgen - 1) : 0));
        // Starting each case in the line tool shows that the command itself changes to the select
        // tool and its button.
        d->setzeartcad(DWLsololinie_);
        d->werkzeugbefehl(107);
        std::vector<int> ist;
        for (int i = 0; i < d->objekte().count(); ++i) {
            ist.push_back(d->objekte().get(i).janein);
        }
        EXPECT_EQ(ist, c.soll);
        EXPECT_EQ(d->getartcad(), DWLbewegen_);
        EXPECT_EQ(d->werkzeug().werkzeugknopf(), 101);
        EXPECT_TRUE(d->getes_ist_was_selektiert());
    }
}

// Text sizes follow the picture's scale by old extent divided by new extent. Horizontal text goes
// by x and text turned by 90 degrees by y, so one text of each kind shows which axis was used.
TEST_F(zeichnungsdialoge, schriftgroessennachneuenbildkoordinaten) {
    ttexte_drwlet t;
    inittext(t);
    t.s_s_t = "A";
    t.gross = 3.0f;
    const int waagrecht = tzeichnungsprobe::objekte(*d).addtext(t);
    t.wink = 90.0f;
    t.gross = 2.0f;
    const int senkrecht = tzeichnungsprobe::objekte(*d).addtext(t);
    const auto gross = [&](int i) { return tzeichnungsprobe::objekte(*d).get(i).texte->gross; };
    // A wheel zoom halving x: horizontal texts double, asked nothing.
    d->getschriftgroessenanpassen(100, 50);
    d->schriftgroessenanpassen(50, 50, true);
    EXPECT_FLOAT_EQ(gross(waagrecht), 6.0f);
    EXPECT_NEAR(gross(senkrecht), 2.0f, 1e-6);
    EXPECT_TRUE(dialoge.laeufe.empty());
    EXPECT_EQ(d->einstellungen.neuebildkoordinatenabfragen, 6);
    // New coordinates by the dialog, the question off and no adapting: nothing.
    d->einstellungen.DrawletSchriftgroessenanpassen = 6;
    // Ends the state left by the wheel zoom, so the next change counts as one made in the dialog
    // and follows the settings.
    tzeichnungsprobe::war_in_domausrad(*d) = false;
    d->getschriftgroessenanpassen(100, 100);
    d->schriftgroessenanpassen(100, 25, false);
    EXPECT_FLOAT_EQ(gross(waagrecht), 6.0f);
    // Asked: adapt; y a quarter: the vertical text four times.
    d->einstellungen.neuebildkoordinatenabfragen = 5;
    const rdialoglauf lauf = aufbau([&] { d->schriftgroessenanpassen(100, 25, false); });
    EXPECT_EQ(lauf.titel, "Neue Bild-Koordinaten");
    EXPECT_FLOAT_EQ(gross(waagrecht), 6.0f);
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(lauf, "Drawlet-CAD-Schriftgrößen anpassen"), true).klick(id(lauf, "&OK")));
    // The old extents 100 and 100 stored further up still apply. The factor for x is 1, so 6
    // stays; for y it is 100 / 25 = 4, and 2 becomes 8.
    d->schriftgroessenanpassen(100, 25, false);
    EXPECT_FLOAT_EQ(gross(waagrecht), 6.0f);
    EXPECT_NEAR(gross(senkrecht), 8.0f, 1e-5);
}

TEST_F(zeichnungsdialoge, ausdehnungallerobjekte) {
    testlinie(*d, -5, 2, 3, 40);
    const int weg = testlinie(*d, 500, 500, 600, 600);
    tzeichnungsprobe::objekte(*d).get(weg).geloescht = true;
    // The limits passed in count as a starting range that the objects can only widen. The line
    // reaches from y = 2 to 40, yet y1 stays 0 because 0 is already lower; x2 grows from 1 to 3.
    // The deleted line at 500 to 600 must not widen anything.
    double x1 = 0, x2 = 1, y1 = 0, y2 = 1;
    d->minmaxbestimmen(x1, x2, y1, y2, 0);
    EXPECT_EQ(std::vector<double>({x1, x2, y1, y2}), std::vector<double>({-5, 3, 0, 40}));
}

TEST_F(zeichnungsdialoge, ebenentext) {
    struct rfall {
        const char* name;
        int stufe;
        bool gleich;
        std::int32_t zeichen, auswahl;
        const char* soll;
    };
    // Selection layer 0 reads "Alle". When the selection follows the drawing layer, the text shows
    // 4 / 4 although 7 was set. Level 3 uses the layer's name without its leading blanks and cut
    // after 22 characters, which ends it at "lange".
    const rfall faelle[] = {
        {"Stufe 2, alle", 2, false, 4, 0, "CAD-Ebenen: 4 / Alle "},
        {"Stufe 2, Auswahlebene", 2, false, 4, 7, "CAD-Ebenen: 4 / 7"},
        {"Stufe 2, gleich", 2, true, 4, 7, "CAD-Ebenen: 4 / 4"},
        {"Stufe 3, Name", 3, false, 2, 0, "Ebenen: Brunnen mit sehr lange / Alle "},
    };
    ucollec.ebenenname[2] = "  Brunnen mit sehr langem Namen und mehr  ";
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        cadversion() = c.stufe;
        ucollec.auswahlgleichzeichenebene = c.gleich;
        d->zeichenebenesetzen(c.zeichen);
        d->auswahlebenesetzen(c.auswahl);
        EXPECT_EQ(ohnenamenmarken(d->getebenentext()), c.soll);
    }
    // A hidden drawing gives an empty text, whatever layers are set.
    d->hide();
    EXPECT_EQ(d->getebenentext(), "");
}

// In English the layers keep the names they start with in English, where
// the status bar, the lists and the dialogs show them; a name the user gave
// stays as typed, and what is stored stays German.
TEST_F(zeichnungsdialoge, ebenennameninderspracheundwiegegeben) {
    const auto tabellen = std::filesystem::temp_directory_path() / "kruv_ebenennamen";
    std::filesystem::create_directories(tabellen);
    {
        std::FILE* f = std::fopen((tabellen / "KRUV.qor").string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // Each pair holds the German text after D: and its English form after F:, one for the
        // layer word and one for the label in front of the status text.
        const std::string tabelle = "D:Ebene :Ende String#\nF:Layer :Ende String#\nD:Ebenen:\nF:Layers:\n";
        std::fwrite(tabelle.data(), 1, tabelle.size(), f);
        std::fclose(f);
    }
    tabellendateien.clear();
    uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{tabellen.string() + "/", "", ""});
    cadversion() = 3;
    ucollec.ebenenname[5] = "Ton";
    // The status bar translates the layer text once, the name kept.
    const auto status = [this] { return uebersetze(d->getebenentext(), 5, 2); };
    d->zeichenebenesetzen(3);
    EXPECT_EQ(status().rfind("Layers: Layer 3 / ", 0), 0u) << status();
    d->zeichenebenesetzen(5);
    EXPECT_EQ(status().rfind("Layers: Ton / ", 0), 0u) << status();
    const std::string liste = ebenenlistentext();
    EXPECT_NE(liste.find("Layer 20"), std::string::npos) << liste;
    EXPECT_NE(liste.find("Ton"), std::string::npos) << liste;
    // This holds only while no user-given name contains the word, so the name "Meine Ebene Süd"
    // has to be set after this check.
    EXPECT_EQ(liste.find("Ebene"), std::string::npos) << liste;
    EXPECT_EQ(ucollec.ebenenname[3], "Ebene 3");
    // The name contains a word that the table translates. It must come through unchanged, which a
    // translation of the finished text as a whole would not manage.
    ucollec.ebenenname[6] = "Meine Ebene Süd";
    d->zeichenebenesetzen(6);
    EXPECT_EQ(status().rfind("Layers: Meine Ebene Süd / ", 0), 0u) << status();
    // The translator and the loaded tables are global. Both are dropped here so that the next line
    // sees the German name again and later tests don't run in English.
    uebersetzer.reset();
    tabellendateien.clear();
    EXPECT_EQ(ebenennamezeigen(3), "Ebene 3");
    std::filesystem::remove_all(tabellen);
}

// ---------------------------------------------------------------- layer dialog

class ebenendialog : public zeichnungsdialoge {
protected:
    // The layer dialog as first built, kept so that the tests can look up its control ids without
    // opening it again.
    rdialoglauf haupt;
    void SetUp() override {
        zeichnungsdialoge::SetUp();
        d->setversion2(true, 2, true, true);
        // Layer 2 gets two objects and layer 4 none, which the deletion, the new order and the
        // saving of a layer below depend on.
        ebenen({1, 2, 2, 3, 5});
        haupt = aufbau([&] { d->werkzeugbefehl(143); });
        // Drops the record of the run made for the layout, so the tests start with an empty list
        // of runs.
        dialoge.laeufe.clear();
    }
    // The layer dialog once with antwort, then cancelled.
    void ebenendialogmit(tdialogantwort a, std::initializer_list<tdialogantwort> weitere = {}) {
        dialoge.antworten.push_back(std::move(a));
        for (const auto& w : weitere) {
            dialoge.antworten.push_back(w);
        }
        d->werkzeugbefehl(143);
        // Answers that were not used are thrown away, so a dialog that ended early can't pass them
        // on to the next one.
        dialoge.antworten.clear();
    }
};

TEST_F(ebenendialog, ebenenwahl) {
    EXPECT_EQ(haupt.titel, "Ebenen ");
    // The two lists count differently: in the drawing layer list entry 0 is layer 1, while in the
    // selection list entry 0 means all layers and entry 3 is layer 3.
    const int zliste = kombi(haupt, 0), aliste = kombi(haupt, 1);
    const int gleich = id(haupt, "Auswahlebene = Zeichenebene");
    // Cancelled: all as before.
    ebenendialogmit(tdialogantwort().auswahl(zliste, 4).kreuz(gleich, true).klick(2));
    EXPECT_EQ(d->aktzeichenebene(), 1);
    EXPECT_FALSE(ucollec.auswahlgleichzeichenebene);
    // Selection layer 3 with a selection: deselected on OK, status written.
    tzeichnungsprobe::objekte(*d).get(0).janein = 1;
    ebenendialogmit(tdialogantwort().auswahl(zliste, 1).auswahl(aliste, 3).klick(id(haupt, "&OK")));
    EXPECT_EQ(d->aktzeichenebene(), 2);
    // The layers are held both in the drawing and in ucollec, so each change is checked in both
    // places.
    EXPECT_EQ(ucollec.aktzeichenebene, 2);
    EXPECT_EQ(d->aktu_auswahlebene(), 3);
    EXPECT_EQ(ucollec.auswahlebene, 3);
    EXPECT_FALSE(d->etwasselektiert());
    EXPECT_EQ(ansicht.status, "CAD-Ebenen: 2 / 3");
    // Selection layer = drawing layer.
    ebenendialogmit(tdialogantwort().auswahl(zliste, 5).kreuz(gleich, true).klick(id(haupt, "&OK")));
    EXPECT_TRUE(ucollec.auswahlgleichzeichenebene);
    // Entry 5 is drawing layer 6, and the selection layer follows it, replacing the 3 chosen
    // before.
    EXPECT_EQ(d->aktu_auswahlebene(), 6);
    // With the switch on, its second box "all layers" appears: untick the first.
    const rdialoglauf zwei = aufbau([&] { d->werkzeugbefehl(143); });
    const int alle = id(zwei, "Neue Auswahlebene = Alle Ebenen");
    ebenendialogmit(tdialogantwort().kreuz(id(zwei, "Auswahlebene = Zeichenebene"), false).klick(id(zwei, "&OK")));
    (void)alle;
    EXPECT_FALSE(ucollec.auswahlgleichzeichenebene);
    EXPECT_EQ(d->aktu_auswahlebene(), 0);
}

TEST_F(ebenendialog, ausgeblendeteebene) {
    const int zliste = kombi(haupt, 0);
    d->set_drwlet_ebenen_darstellen_bits(d->get_drwlet_ebenen_darstellen_bits() & ~(1 << 6));
    // "No" has to come first: it leaves layer 7 hidden and the drawing layer at 1, so the question
    // comes up again. "Yes" shows the layer, after which there would be nothing left to ask.
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja);
        ansicht.antworten = {ja};
        ebenendialogmit(tdialogantwort().auswahl(zliste, 6).klick(id(haupt, "&OK")));
        EXPECT_EQ(d->aktzeichenebene(), ja ? 7 : 1);
        EXPECT_EQ(ebeneinbits(d->get_drwlet_ebenen_darstellen_bits(), 7), ja);
        ASSERT_FALSE(ansicht.fragen.empty());
        EXPECT_EQ(ansicht.fragen.back(), "Hinweis|Ebene 7 ist ausgeblendet\nEbene einblenden?");
    }
}

TEST_F(ebenendialog, aktionen) {
    // Delete layers 2 and 5 in one step.
    rdialoglauf loeschen = aufbau([&] { EXPECT_FALSE(d->ebeneloeschen()); });
    EXPECT_EQ(loeschen.titel, "Ebenen löschen");
    // Layer 4 holds no objects, so its box can't be ticked.
    EXPECT_FALSE(loeschen.element(id(loeschen, "Ebene 4"))->frei);
    // The answers run through four dialogs: "löschen" in the layer dialog, OK with nothing ticked,
    // the hint that this brings up, and the deletion dialog again with layers 2 and 5 ticked.
    ebenendialogmit(tdialogantwort().klick(id(haupt, "löschen")),
                    {tdialogantwort().klick(id(loeschen, "&OK")), tdialogantwort(),
                     tdialogantwort().kreuz(id(loeschen, "Ebene 2"), true).kreuz(id(loeschen, "Ebene 5"), true).klick(
                         id(loeschen, "&OK"))});
    EXPECT_TRUE(gemeldet("Hinweis", "Nichts selektiert!"));
    EXPECT_EQ(ebenenliste(), (std::vector<int>{1, 3}));
    ASSERT_EQ(d->undoschritte().count(), 1);
    ASSERT_TRUE(d->undobefehl());
    EXPECT_EQ(ebenenliste(), (std::vector<int>{1, 2, 2, 3, 5}));

    // Reorder layer 3 onto layer 3: refused; then layer 2 to the back.
    const rdialoglauf reihe = aufbau([&] { EXPECT_FALSE(d->ebenenreihenfolge()); });
    // The lists are counted differently: in the first, entry 2 is layer 3, while in the second
    // layer 3 is entry 4 and entry 0 stands for the very back.
    const int l1 = kombi(reihe, 0), l2 = kombi(reihe, 1);
    dialoge.antworten.push_back(tdialogantwort().auswahl(l1, 2).auswahl(l2, 4).klick(id(reihe, "&OK")));
    dialoge.antworten.push_back(tdialogantwort());
    dialoge.antworten.push_back(tdialogantwort().auswahl(l1, 1).auswahl(l2, 0).klick(id(reihe, "&OK")));
    EXPECT_TRUE(d->ebenenreihenfolge());
    EXPECT_TRUE(gemeldet("Hinweis", "Ebenen sind gleich!"));
    // The back is the start of the object list, so both objects of layer 2 move ahead of layer 1
    // and the others keep their order.
    EXPECT_EQ(ebenenliste(), (std::vector<int>{2, 2, 1, 3, 5}));

    // Show and hide: "Auswahl umkehren " toggles all 20 boxes.
    d->set_drwlet_ebenen_darstellen_bits(tdrwlet::allebits & ~(1 << 3));
    const rdialoglauf zeigen = aufbau([&] { EXPECT_FALSE(d->ebenenauseinblenden()); });
    EXPECT_EQ(zeigen.titel, "Ebenen aus- / einblenden");
    // The button ends one run and the dialog opens again with the boxes turned over, so OK needs
    // an answer of its own. Before, just layer 4 was hidden; afterwards it is the one layer shown,
    // which leaves 1 << 3.
    dialoge.antworten.push_back(tdialogantwort().klick(id(zeigen, "Auswahl umkehren")));
    dialoge.antworten.push_back(tdialogantwort().klick(id(zeigen, "&OK")));
    EXPECT_TRUE(d->ebenenauseinblenden());
    EXPECT_EQ(d->get_drwlet_ebenen_darstellen_bits(), 1 << 3);
    EXPECT_FALSE(d->gesichert());

    // Saving a layer without objects: told, nothing written.
    const rdialoglauf sichern = aufbau([&] { EXPECT_FALSE(d->ebenensichern()); });
    // Entry 8 is layer 9, which is empty. The hint takes the second answer, then the dialog comes
    // back and the third answer cancels it, before any file name is asked for.
    dialoge.antworten.push_back(tdialogantwort().auswahl(kombi(sichern, 0), 8).klick(id(sichern, "&OK")));
    dialoge.antworten.push_back(tdialogantwort());
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    EXPECT_FALSE(d->ebenensichern());
    EXPECT_TRUE(gemeldet("Hinweis", "Keine Objekte auf Ebene 9"));
    EXPECT_TRUE(standard.dateidialoge.empty());
    // Layer 2 saved: two records, no layer names, the drawing's state alone.
    d->alsungesichertmarkieren();
    dialoge.antworten.push_back(tdialogantwort().auswahl(kombi(sichern, 0), 1).klick(id(sichern, "&OK")));
    datei(true, ordner + "e2.dlt");
    EXPECT_TRUE(d->ebenensichern());
    const std::string t = dateiinhalt(ordner + "e2.dlt");
    EXPECT_EQ(t.substr(0, 12), "DRWLET0005\r\n");
    // The two objects of layer 2 plus one.
    EXPECT_EQ(anzahlzeile(t), 3);
    // Saving one layer doesn't count as saving the drawing, so the unsaved mark set above has to
    // remain.
    EXPECT_FALSE(d->gesichert());
}

}  // namespace

}  // namespace zeichnungsdialoge_test
