/*
 * Checks DXF imports from file to finished drawing by queueing the answers first, starting the
 * import and then comparing the live objects as a flat list of numbers. The text builders compose
 * the file content, the fixture writes it to a temporary file, and importieren uses up the answers
 * in the order question, settings, file, then message or report. Tests that start from an empty
 * drawing queue no answer for the load question. Dialog answers share one queue, so a missing or
 * surplus one shifts those that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/abbruch.h"
#include "drawing/editor/drawletdxf.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/system.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

namespace drawletdxf_test {

// DXF files into a drawing through the tool window's import button: the
// question, the reader's dialogs, the report with its fitting choices and
// the undo step. The files are written here group by group.

namespace {

struct tdxfspion : tzeichnungsumgebung {
    int neuzeichnen = 0;
    void ansichtneuzeichnen() override { ++neuzeichnen; }
};

// Each group becomes two lines, the code and then its value: {0, "LINE"} gives "0\r\nLINE\r\n".
// The order of the list is the order in the file, which matters because a group with code 0 starts
// a new entity or section.
std::string gruppen(std::initializer_list<std::pair<int, std::string>> g) {
    std::string t;
    for (const auto& [c, w] : g) {
        t += std::to_string(c) + "\r\n" + w + "\r\n";
    }
    return t;
}

// Empty content still gives a complete file with a section and an end mark, so it tests "nothing
// to read" and not a broken file.
std::string entities(const std::string& inhalt) {
    return gruppen({{0, "SECTION"}, {2, "ENTITIES"}}) + inhalt + gruppen({{0, "ENDSEC"}, {0, "EOF"}});
}

// 17 significant digits bring a double back exactly, so that tests may compare imported
// coordinates with ==. The longest result, such as a negative number with a three-digit exponent,
// stays far below 64 characters.
std::string zahl(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// Codes 10 and 20 carry the start point, 11 and 21 the end point, and 8 the layer.
std::string linie(double x1, double y1, double x2, double y2) {
    return gruppen({{0, "LINE"}, {8, "0"}, {10, zahl(x1)}, {20, zahl(y1)}, {11, zahl(x2)}, {21, zahl(y2)}});
}

// Code 40 is the height in the file's own units, which the report test and the fitting tests
// convert to millimetres for comparison.
std::string text(double x, double y, double h, const std::string& s) {
    return gruppen({{0, "TEXT"}, {8, "0"}, {10, zahl(x)}, {20, zahl(y)}, {40, zahl(h)}, {1, s}});
}

// The live objects in list order: kind, then the points (a text its anchor
// and height).
std::vector<double> geometrie(const TObjektliste& liste) {
    // A line adds five numbers and a text four, so a line followed by a text gives nine, with the
    // text's kind at index 5 and its height at index 8.
    std::vector<double> g;
    for (int i = 0; i < liste.count(); ++i) {
        const auto& o = liste.get(i);
        // Undo and import may leave objects in the list that are only marked as deleted. They are
        // skipped here, so this result can be shorter than count() suggests.
        if (o.geloescht) {
            continue;
        }
        g.push_back(static_cast<double>(o.art));
        if (o.linie) {
            g.insert(g.end(), {o.linie->x1, o.linie->y1, o.linie->x2, o.linie->y2});
        }
        if (o.texte) {
            g.insert(g.end(), {o.texte->x1, o.texte->y1, static_cast<double>(o.texte->gross)});
        }
        if (o.polyg) {
            // The points are numbered from 1 up to and including getanz().
            for (int k = 1; k <= o.polyg->pyg.getanz(); ++k) {
                g.insert(g.end(), {o.polyg->pyg.getxwert(k), o.polyg->pyg.getywert(k)});
            }
        }
    }
    return g;
}

// Item numbers of the dialogs: the reader's settings (OK 16, Abbruch 17);
// a box of one line (its buttons from 2 on); the report (10 .. 12 the
// boxes, 13 OK, 14 "A&lle löschen").
constexpr int id(int nr) { return nr + 100; }

// The picture window of the drawing: x 100 .. 300, y 50 .. 150 on a sheet
// 297 mm high, so 200 / 297 and 100 / 297 world units a millimetre.
constexpr double xma = 100, yma = 50, xmb = 300, ymb = 150;
// About 0.673 world units a millimetre. A text 4 units high is therefore expected as 4 / 0.673,
// about 5.94 mm.
constexpr double massstab = 200.0 / 297;     // the larger of the two

// Owns the answer queues, the drawing and the temporary file of one test. The drawing keeps the
// picture window defined above, on which the expected fitting results are based.
class drawletdxftest : public tblatttest {
public:
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    theadlesssystem system;
    tdxfspion spion;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;
    std::string datei;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        // Must come before neuezeichnung, so that the drawing is built and shown with the headless
        // services in place.
        eigene.setze(&dialoge).setze(&standard).setze(&system).setze(zeichnungsumgebung, &spion);
        dialoge.messbar = false;
        zeichnungsansichteinrichten();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name in the file name keeps the tests from overwriting each other's file.
        datei = (std::filesystem::temp_directory_path() / (std::string("kruv_drawletdxf_") + info->name() + ".dxf"))
                    .string();
        neuezeichnung(3);
    }
    void TearDown() override {
        // Destroyed while the services are still registered, as they are withdrawn in the next
        // step.
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        // This dialog lives outside the fixture, so it is dropped here and does not reach the next
        // test.
        abbruchdialog.reset();
        // Removing a file that does not exist is no error, so tests that never wrote one need no
        // special case.
        std::filesystem::remove(datei);
        tblatttest::TearDown();
    }
    void neuezeichnung(int stufe) {
        d.reset();
        // Set before the constructor runs, so that the drawing is built at the wanted level as
        // well as used at it.
        cadversion() = stufe;
        d = std::make_unique<tdrwlet>("Test", tfensterid{}, 3);
        d->initgrundwerte("plan", 0, xma, yma, xmb, ymb, 0, 0, 1, 1, 1.0, 1.0, 420, 297, 6, false);
        d->show(0);
    }
    // The temporary stream closes at the end of the statement, so the content is in the file
    // before the import opens it. Binary mode keeps the CR LF of gruppen unchanged, and an earlier
    // content is replaced.
    void schreiben(const std::string& inhalt) const { std::ofstream(datei, std::ios::binary) << inhalt; }
    // The question "Wie laden ?": 1 neu, 2 hinzu, 3 Abbruch.
    void frage(int knopf) { dialoge.antworten.push_back(tdialogantwort().klick(id(1 + knopf))); }
    // The reader's settings taken, the file chosen.
    void dateiwaehlen() {
        // This answer goes into the dialog queue and the file name into the chooser's own queue,
        // so only the first one has to keep its place among the other dialog answers.
        dialoge.antworten.push_back(tdialogantwort().klick(id(16)));
        standard.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    }
    // Serves boxes with a single button: the first button has number 2, so the click goes to
    // control 102.
    void ok() { dialoge.antworten.push_back(tdialogantwort().klick(id(2))); }
    // The boxes are set before the click, also when alle picks button 14 to delete instead of 13
    // to accept.
    void bericht(bool voll, bool unten, bool links, bool alle = false) {
        dialoge.antworten.push_back(
            tdialogantwort().kreuz(id(10), voll).kreuz(id(11), unten).kreuz(id(12), links).klick(id(alle ? 14 : 13)));
    }
    // The result tells whether the import went through: it is false after a cancelled dialog or
    // when nothing was taken, yet true after the report's delete button.
    bool importieren() { return d->werkzeugbefehl(131); }
    // Searches from the newest run backwards because the question, the messages and the report
    // share the title "DXF-Import". The pointer leads into laeufe, so it must not be used after
    // the log is cleared.
    rdialoglauf* lauf(std::string_view titel) {
        for (auto i = dialoge.laeufe.rbegin(); i != dialoge.laeufe.rend(); ++i) {
            if (i->titel == titel) {
                return &*i;
            }
        }
        return nullptr;
    }
    // Keeps the order of the elements, since the tests address texts by position, for instance [0]
    // for the first line.
    static std::vector<std::string> texte(const rdialoglauf& l) {
        std::vector<std::string> t;
        for (const auto& e : l.elemente) {
            t.push_back(e.text);
        }
        return t;
    }
    int linieanlegen(double x1, double y1, double x2, double y2) { return testlinie(*d, x1, y1, x2, y2); }
};

// ---------------------------------------------------------------- messages

TEST_F(drawletdxftest, meldungenohnezeichnungselemente) {
    struct rfall {
        const char* name;
        std::string inhalt;
        const char* meldung;
    };
    // The first file holds no entity at all. In the second, group 67 with value 1 puts the line
    // into paper space, so it is read but not taken, which leads to the other message.
    const rfall faelle[] = {
        {"no entity", entities(""), "Keine DXF-Befehle gelesen !"},
        {"paper space only", entities(gruppen({{0, "LINE"}, {67, "1"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "2"}})),
         "Keine Zeichnugselemente gelesen !"},
    };
    // An object already present brings up the load question and shows whether a failed import
    // touches it.
    linieanlegen(1, 2, 3, 4);
    const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben(f.inhalt);
        // Button 2 adds to the drawing: frage(2) clicks id(3), which is control 103.
        frage(2);
        dateiwaehlen();
        ok();
        // Empties only the log, so the answers queued just before stay in place and the size check
        // below counts this import alone.
        dialoge.laeufe.clear();
        EXPECT_FALSE(importieren());
        ASSERT_EQ(dialoge.laeufe.size(), 3u);    // question, settings, message
        EXPECT_EQ(dialoge.laeufe[0].titel, "DXF-Import");
        EXPECT_EQ(texte(dialoge.laeufe[0])[0], "Wie laden ?");
        EXPECT_EQ(dialoge.laeufe[2].titel, "DXF-Import");
        EXPECT_EQ(texte(dialoge.laeufe[2])[0], f.meldung);
        EXPECT_EQ(geometrie(d->objekte()), vorher);
        EXPECT_TRUE(d->gesichert());
        // linieanlegen records no undo step itself, so 0 means that the failed import left none
        // either.
        EXPECT_EQ(d->undoschritte().count(), 0);
        EXPECT_FALSE(d->binindxfdia());
    }
    // The question cancelled: nothing more is asked.
    frage(3);
    dialoge.laeufe.clear();
    EXPECT_FALSE(importieren());
    EXPECT_EQ(dialoge.laeufe.size(), 1u);
    // An empty queue proves that the cancel click was used up by the question.
    EXPECT_TRUE(dialoge.antworten.empty());
}

// A file without its end mark is reported incomplete; what was read stays
// and is fitted as usual.
TEST_F(drawletdxftest, unvollstaendigeswirdgemeldetundgenommen) {
    const std::string ganz = entities(linie(10, 20, 30, 60));
    // Cuts right before the last group, so the section is still closed and only the end mark is
    // missing.
    schreiben(ganz.substr(0, ganz.find("0\r\nEOF")));
    dateiwaehlen();
    // Answers the message about the incomplete file, which comes before the report.
    ok();
    bericht(true, true, true);
    EXPECT_TRUE(importieren());
    rdialoglauf* m = lauf("Speicherplatzmangel");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(texte(*m)[0], "DXF-Datei konnte nicht");
    EXPECT_EQ(texte(*m)[1], "vollständig geladen werden !");
    // The extent of 20 by 40 is scaled by 2.5 to 50 by 100 and moved to the corner (100, 50),
    // which gives (100, 50) to (150, 150).
    EXPECT_EQ(geometrie(d->objekte()), (std::vector<double>{1, 100, 50, 150, 150}));
}

// ---------------------------------------------------------------- report

TEST_F(drawletdxftest, berichtzeigtumfangundbehaeltdiewahl) {
    schreiben(entities(linie(10, 20, 30, 60) + text(20, 40, 4, "A")));
    dateiwaehlen();
    // Full fit off, lower edge on, left edge off: a mixed choice, so that mixed-up boxes would be
    // noticed further down.
    bericht(false, true, false);
    EXPECT_TRUE(importieren());
    rdialoglauf* b = lauf("DXF-Import");
    ASSERT_NE(b, nullptr);
    const std::vector<std::string> t = texte(*b);
    const std::vector<std::string> erwartet = {"2 Befehle gelesen",
                                               "x(min) = 10.0000", "x(max) = 30.0000",
                                               "y(min) = 20.0000", "y(max) = 60.0000",
                                               "x(min) = 100.0000", "x(max) = 300.0000",
                                               "y(min) = 50.0000", "y(max) = 150.0000",
                                               " DXF-Daten voll einpassen", " DXF-Daten an unteren Bildrand",
                                               " DXF-Daten an linken Bildrand", "&OK", "A&lle löschen"};
    // Guards the iterator range below, which would run past the end if the dialog had fewer
    // elements.
    ASSERT_GE(t.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + static_cast<long>(erwartet.size())), erwartet);
    // The frame titles are looked up anywhere in the list because the comparison above covers only
    // the leading elements.
    for (const char* rahmen : {" DXF-Datei-Daten ", " Bild-Daten ", " Veränderung DXF-Daten "}) {
        EXPECT_NE(std::find(t.begin(), t.end(), rahmen), t.end()) << rahmen;
    }
    // The next import offers the last choice.
    EXPECT_EQ(zeichnungsdxf().dxfvoll, 6);
    // A ticked box is stored as 5 and an unticked one as 6, matching the choice false, true, false
    // above.
    EXPECT_EQ(zeichnungsdxf().dxfunten, 5);
    EXPECT_EQ(zeichnungsdxf().dxflinks, 6);
    // The drawing now holds the objects of the first import, so this time the question has to be
    // answered.
    frage(2);
    dateiwaehlen();
    // Sets no box on purpose: the logged state then shows what the dialog offered by itself.
    dialoge.antworten.push_back(tdialogantwort().klick(id(13)));
    dialoge.laeufe.clear();
    EXPECT_TRUE(importieren());
    rdialoglauf* zwei = lauf("DXF-Import");
    ASSERT_NE(zwei, nullptr);
    // The question has the same title, so the first line confirms that the run found is the
    // report.
    ASSERT_EQ(texte(*zwei)[0], "2 Befehle gelesen");
    const rsteuerelement* voll = zwei->element(id(10));
    const rsteuerelement* unten = zwei->element(id(11));
    ASSERT_TRUE(voll != nullptr && unten != nullptr);
    EXPECT_FALSE(voll->angekreuzt);
    EXPECT_TRUE(unten->angekreuzt);
    EXPECT_FALSE(d->binindxfdia());
    EXPECT_FALSE(d->gesichert());
    EXPECT_GT(spion.neuzeichnen, 0);
}

// ---------------------------------------------------------------- fitting

TEST_F(drawletdxftest, einpassenundbildraender) {
    // Extent x 10 .. 30, y 20 .. 60: f = min(200 / 20, 100 / 40) = 2.5.
    const std::string inhalt = entities(linie(10, 20, 30, 60) + text(20, 40, 4, "A"));
    struct rfall {
        bool voll, unten, links;
        std::array<double, 4> linie;
        std::array<double, 3> text;           // anchor, height in mm
    };
    // Scaling keeps the lower left corner of the extent: in the second case x 30 becomes 10 + 20 *
    // 2.5 = 60 and the text's y 40 becomes 20 + 20 * 2.5 = 70. An edge choice only shifts: for the
    // lower edge y grows by 50 - 20 = 30. The text's anchor lies inside the line's extent and does
    // not widen it.
    const rfall faelle[] = {
        {false, false, false, {10, 20, 30, 60}, {20, 40, 4 / massstab}},
        {true, false, false, {10, 20, 60, 120}, {35, 70, 4 * 2.5 / massstab}},
        {false, true, false, {10, 50, 30, 90}, {20, 70, 4 / massstab}},
        {false, false, true, {100, 20, 120, 60}, {110, 40, 4 / massstab}},
        // Both edges: the lower left corner on the picture's, the size kept.
        {false, true, true, {100, 50, 120, 90}, {110, 70, 4 / massstab}},
        {true, true, true, {100, 50, 150, 150}, {125, 100, 4 * 2.5 / massstab}},
        {true, false, true, {100, 20, 150, 120}, {125, 70, 4 * 2.5 / massstab}},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.voll << f.unten << f.links);
        // A fresh drawing for each case, so that no load question comes up and no objects of the
        // previous case enter the comparison.
        neuezeichnung(3);
        schreiben(inhalt);
        dateiwaehlen();
        bericht(f.voll, f.unten, f.links);
        ASSERT_TRUE(importieren());
        const auto g = geometrie(tzeichnungsprobe::objekte(*d));
        // Five numbers for the line and four for the text. Index 5, the text's kind, is not
        // compared, and the height gets a wider tolerance than the coordinates.
        ASSERT_EQ(g.size(), 9u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(g[1 + k], f.linie[k], 1e-9) << k;
        }
        EXPECT_NEAR(g[6], f.text[0], 1e-9);
        EXPECT_NEAR(g[7], f.text[1], 1e-9);
        EXPECT_NEAR(g[8], f.text[2], 1e-5);
    }
}

// All on one vertical line: the width counts as 1, so fx is the picture's
// width (200) and smaller than fy (100 / 0.25 = 400).
TEST_F(drawletdxftest, nullbreitewirdmiteinsgerechnet) {
    struct rfall {
        bool unten, links;
        std::array<double, 4> linie;
    };
    // With the factor 200 the height 0.25 becomes 50, whereas 400 would give 100. In the second
    // case the scaled line is then moved from (5, 0) to (100, 50).
    const rfall faelle[] = {
        {false, false, {5, 0, 5, 50}},
        {true, true, {100, 50, 100, 100}},
    };
    for (const rfall& f : faelle) {
        neuezeichnung(3);
        schreiben(entities(linie(5, 0, 5, 0.25)));
        dateiwaehlen();
        bericht(true, f.unten, f.links);
        ASSERT_TRUE(importieren());
        const auto g = geometrie(tzeichnungsprobe::objekte(*d));
        ASSERT_EQ(g.size(), 5u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(g[1 + k], f.linie[k], 1e-9) << k;
        }
    }
}

// ---------------------------------------------------------------- delete all, undo

TEST_F(drawletdxftest, alleloeschen) {
    struct rfall {
        const char* name;
        int wie;                               // 1 neu, 2 hinzu
        bool altebleiben;
        int schritte;
    };
    // Loading anew marks the old objects as deleted, and this remains as one undo step even when
    // the imported ones are thrown away. Adding changes nothing that would need a step.
    const rfall faelle[] = {{"added", 2, true, 0}, {"anew", 1, false, 1}};
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        neuezeichnung(3);
        linieanlegen(1, 2, 3, 4);
        linieanlegen(5, 6, 7, 8);
        const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
        schreiben(entities(linie(10, 20, 30, 60) + text(20, 40, 4, "A")));
        frage(f.wie);
        dateiwaehlen();
        // The boxes are ticked as well, which must make no difference once everything imported is
        // deleted.
        bericht(true, true, true, true);
        EXPECT_TRUE(importieren());
        EXPECT_EQ(geometrie(d->objekte()), f.altebleiben ? vorher : std::vector<double>{});
        // Only what the import added left the list.
        EXPECT_EQ(d->objekte().count(), 2);
        EXPECT_EQ(d->undoschritte().count(), f.schritte);
        if (f.schritte > 0) {
            // Command 108 undoes the deletion of the old objects, so both lines are back with
            // their former values.
            EXPECT_TRUE(d->werkzeugbefehl(108));
            EXPECT_EQ(geometrie(d->objekte()), vorher);
        }
    }
}

TEST_F(drawletdxftest, einrueckgaengigschrittabstufezwei) {
    const std::string inhalt = entities(linie(10, 20, 30, 60) + linie(0, 0, 1, 1) + text(20, 40, 4, "A"));
    struct rfall {
        const char* name;
        int stufe;
        int wie;
        int schritte;
    };
    // Levels 2 and 3 record the import as one step, and loading anew adds a second one for the
    // deletion before it. Level 1 records none.
    const rfall faelle[] = {
        {"level 3, added", 3, 2, 1}, {"level 2, added", 2, 2, 1}, {"level 3, anew", 3, 1, 2},
        {"level 1, added", 1, 2, 0}, {"level 1, anew", 1, 1, 0},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        neuezeichnung(f.stufe);
        linieanlegen(1, 2, 3, 4);
        const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
        schreiben(inhalt);
        frage(f.wie);
        dateiwaehlen();
        bericht(false, false, false);
        ASSERT_TRUE(importieren());
        const auto nachher = geometrie(tzeichnungsprobe::objekte(*d));
        // Two lines of five numbers and a text of four make 14, plus the five of the old line if
        // it was kept.
        EXPECT_EQ(nachher.size(), (f.wie == 2 ? vorher.size() : 0) + 2 * 5 + 4);
        EXPECT_EQ(d->undoschritte().count(), f.schritte);
        EXPECT_EQ(d->redoschritte().count(), 0);
        EXPECT_FALSE(d->gesichert());
        if (f.schritte == 0) {
            // Level 1: the objects before an import anew are gone for good.
            EXPECT_EQ(d->objekte().count(), f.wie == 2 ? 4 : 3);
            continue;
        }
        // One step takes the whole import back, redo brings it again.
        EXPECT_TRUE(d->werkzeugbefehl(108));
        // After the first undo of an import anew the drawing is empty, because the deletion of the
        // old objects is a separate step that still stands.
        EXPECT_EQ(geometrie(d->objekte()), f.wie == 2 ? vorher : std::vector<double>{});
        EXPECT_TRUE(d->werkzeugbefehl(109));
        EXPECT_EQ(geometrie(d->objekte()), nachher);
        // Redo has brought the import back, so two undos are needed here: the first removes the
        // imported objects, the second restores the old line.
        if (f.wie == 1) {
            EXPECT_TRUE(d->werkzeugbefehl(108));
            EXPECT_TRUE(d->werkzeugbefehl(108));
            EXPECT_EQ(geometrie(d->objekte()), vorher);
        }
    }
}

// ---------------------------------------------------------------- faults mended

// Loading anew deletes nothing until a file has been read: a cancelled
// dialog, a missing file or a file without drawing objects leave the
// objects, the undo and redo steps and the saved mark as they were.
TEST_F(drawletdxftest, neuohneimportlaesstallesstehen) {
    struct rfall {
        const char* name;
        // Queues what follows the load question in this case. It receives the fixture because the
        // table is built before the loop prepares the drawing and the file.
        std::function<void(drawletdxftest&)> antworten;
    };
    const rfall faelle[] = {
        {"settings cancelled", [](drawletdxftest& t) { t.dialoge.antworten.push_back(tdialogantwort().klick(id(17))); }},
        {"no file chosen",
         [](drawletdxftest& t) {
             t.dialoge.antworten.push_back(tdialogantwort().klick(id(16)));
             t.standard.dateiantworten.push_back({false, "", 1});
         }},
        {"file missing",
         [](drawletdxftest& t) {
             t.dialoge.antworten.push_back(tdialogantwort().klick(id(16)));
             // The chooser succeeds with a name that does not exist, so the failure arises only on
             // opening and brings a message to confirm.
             t.standard.dateiantworten.push_back({true, t.datei + ".fehlt" + std::string(1, '\0'), 1});
             t.ok();
         }},
        {"nothing read",
         [](drawletdxftest& t) {
             t.schreiben(entities(""));
             t.dateiwaehlen();
             t.ok();
         }},
        {"nothing taken",
         [](drawletdxftest& t) {
             t.schreiben(entities(gruppen({{0, "LINE"}, {67, "1"}, {11, "2"}, {21, "2"}})));
             t.dateiwaehlen();
             t.ok();
         }},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        neuezeichnung(3);
        linieanlegen(1, 2, 3, 4);
        linieanlegen(5, 6, 7, 8);
        // The third line exists only to be undone: entered as a new object and then taken back, it
        // leaves no undo step, one redo step and two live lines.
        const int dritte = linieanlegen(9, 9, 9, 9);
        (void)tzeichnungsprobe::undo(*d).addneuesobjekt(false, dritte, tzeichnungsprobe::objekte(*d),
                                                        tzeichnungsprobe::redo(*d));
        ASSERT_TRUE(d->werkzeugbefehl(108));   // a redo step to keep
        // Sets the saved mark after the undo, so that the check below can tell whether the import
        // cleared it.
        d->inhostdateigesichert();
        const auto vorher = geometrie(tzeichnungsprobe::objekte(*d));
        // Removes what an earlier case wrote, so that each case starts without a file.
        std::filesystem::remove(datei);
        frage(1);
        f.antworten(*this);
        EXPECT_FALSE(importieren());
        // A leftover answer would mean that the import stopped earlier than the case intends.
        EXPECT_TRUE(dialoge.antworten.empty());
        EXPECT_EQ(geometrie(d->objekte()), vorher);
        EXPECT_EQ(d->undoschritte().count(), 0);
        EXPECT_EQ(d->redoschritte().count(), 1);
        EXPECT_TRUE(d->gesichert());
        for (const int nr : {0, 1}) {
            EXPECT_FALSE(d->objekte().get(nr).geloescht);
        }
        EXPECT_FALSE(d->binindxfdia());
    }
}

// Entities whose values overflow (an insert scaled beyond the range of
// numbers) are not taken; the finite ones are.
TEST_F(drawletdxftest, nichtendlicheobjektewerdennichtgenommen) {
    // The insert multiplies the block's 1e300 by another 1e300. The product 1e600 lies beyond the
    // largest double, about 1.8e308, and becomes infinite for the line as well as for the text's
    // x.
    const std::string b = gruppen({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {70, "0"}, {10, "0"},
                                   {20, "0"}, {0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1e300"}, {21, "1e300"},
                                   {0, "TEXT"}, {10, "1e300"}, {20, "1"}, {40, "1"}, {1, "T"}, {0, "ENDBLK"},
                                   {0, "ENDSEC"}});
    schreiben(b + entities(gruppen({{0, "INSERT"}, {2, "B"}, {10, "0"}, {20, "0"}, {41, "1e300"}, {42, "1e300"}}) +
                           linie(10, 20, 30, 60)));
    dateiwaehlen();
    bericht(true, true, true);
    ASSERT_TRUE(importieren());
    const auto g = geometrie(tzeichnungsprobe::objekte(*d));
    // The same result as for the line alone, so the infinite values entered neither the list nor
    // the extent used for the fit.
    EXPECT_EQ(g, (std::vector<double>{1, 100, 50, 150, 150}));
}

// Finite values whose extent overflows (a circle of radius 1e200, a line
// across the whole range) are taken but neither fitted nor moved: the fit
// would turn them into a point or into no numbers at all.
TEST_F(drawletdxftest, umfangohneendlichegroessebleibtunveraendert) {
    struct rfall {
        const char* name;
        std::string inhalt;
        std::vector<double> erwartet;
    };
    // The line's ends are finite, but its width of 2e308 exceeds the largest double. The circle is
    // listed with its centre first, then 1e200 and 0.
    const rfall faelle[] = {
        {"circle", entities(gruppen({{0, "CIRCLE"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1e200"}})),
         {1, 0, 0, 1e200, 0}},
        {"line", entities(linie(-1e308, 0, 1e308, 1)), {1, -1e308, 0, 1e308, 1}},
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.name);
        neuezeichnung(3);
        schreiben(f.inhalt);
        dateiwaehlen();
        // All three choices are ticked, so any fitting or moving that still took place would
        // change the values.
        bericht(true, true, true);
        ASSERT_TRUE(importieren());
        EXPECT_EQ(geometrie(d->objekte()), f.erwartet);
    }
}

}  // namespace

}  // namespace drawletdxf_test
