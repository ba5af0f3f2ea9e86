/*
 * Runs the diagram's dialogs without a screen: a test queues scripted answers, calls the dialog,
 * then compares the diagram's fields and the recorded runs with what is expected. Most tests first
 * make a trial run that is closed at once, and look up control numbers in its layout by label
 * text, so they need not know the numbering. The fixture holds the answer queue and the list of
 * runs for the whole test, so answers must be queued before the call that uses them, in the order
 * the dialogs open, nested boxes included.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/zahltext.h"
#include "drawing/model/messwert.h"
#include "drawing/model/objekt_drwlet.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "platform/headless/zwischenablage.h"
#include "tests/dienste.h"
#include "tests/drawing/model/dialogsuche.h"

namespace messwertdialog_test {

namespace {

// Keeps the text of each simple message box instead of showing it. These boxes do not pass through
// the scripted dialogs, so a test reads them here and not in the list of runs.
struct tboxen : tbasisumgebung {
    std::vector<std::string> texte;
    void einfachebox(std::string_view, std::string_view text, tboxsymbol) override { texte.emplace_back(text); }
};

class messwertdialog : public ::testing::Test {
protected:
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    theadlesszwischenablage ablage;
    tboxen boxen;
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&dialoge).setze(&standard).setze(&ablage).setze(&boxen);
        dialoge.messbar = false;
        ucollecruecksetzen();
    }
    // The services were registered by address and are members of this fixture, so they are taken
    // out again here, before the members are destroyed.
    void TearDown() override {
        dienste.zuruecksetzen();
        ucollecruecksetzen();
    }

    // Results that myedit writes through references. They keep their values between calls of edit
    // within a test, so a check after a second call may see what the first one left unless myedit
    // sets the value anew.
    bool loeschen = false, alsstandard = false, getstandard = false;
    std::int32_t hinvor = 0;
    // Fixes the arguments the tests do not vary. The return value does not tell fertig, Abbruch
    // and löschen apart: the tests get true for all three and read the outcome from the members
    // above.
    bool edit(tucollecmesswert& d, bool neu, std::int32_t datum = 0) {
        return d.myedit(neu, {}, "[m]", "[m]", 1, loeschen, alsstandard, getstandard, hinvor, 1, datum);
    }
    // A dialog's layout, from a run closed by the close box.
    template <class F>
    rdialoglauf erkunden(F lauf) {
        // The answer goes to the end of the queue, so the queue has to be empty here or the trial
        // run would use up an older answer. The layout is returned as a copy and outlives a later
        // clearing of the runs.
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        lauf();
        return dialoge.laeufe.back();
    }
    // The message boxes shown: the texts of their line items.
    std::vector<std::string> boxzeilen() const {
        // Picks the boxes by their title, which leaves out the runs of the diagram dialogs
        // themselves. Each box becomes one string, the title and a colon followed by its items, as
        // in "Fehler: ... &OK".
        std::vector<std::string> z;
        for (const auto& l : dialoge.laeufe) {
            if (l.titel == "Fehler" || l.titel == "Bestätigen") {
                std::string t = l.titel + ":";
                for (const auto& e : l.elemente) {
                    t += " " + e.text;
                }
                z.push_back(t);
            }
        }
        return z;
    }
};

// Makes n pairs with the depths 1 to n and the same value x throughout. Pairs count from 1, entry
// 0 is not used. As the depths already ascend, the sorting on leaving the values dialog moves
// nothing.
tucollecmesswert paare(int n, double x) {
    tucollecmesswert d;
    d.anzwerte = n;
    for (int i = 1; i <= n; ++i) {
        d.mwy[static_cast<std::size_t>(i)] = i;
        d.mwx[static_cast<std::size_t>(i)] = x;
    }
    return d;
}

// Values the fixed fields cannot show stay as they were through paging and
// "&fertig"; a typed value is taken.
TEST_F(messwertdialog, kleinewerteueberlebenblaettern) {
    // 45 pairs are more than one page holds, so both arrows can be used, and 1.2e-5 is too small
    // for a field with fixed decimals.
    tucollecmesswert d = paare(45, 1.2e-5);
    rdialoglauf l = erkunden([&] { d.wertedialog(); });
    const int vor = id(l, "&vor      "), zurueck = id(l, "&zurück   "), fertig = id(l, "&fertig   ");
    // Depth diagrams: the depth, then the value.
    const int wert2 = id(l, "2", 2);
    ASSERT_NE(l.element(wert2), nullptr);
    EXPECT_EQ(leerzeichenweg(l.element(wert2)->text), "1.200E-5");
    // Drops the trial run, so that the count below covers this call alone: each page change ends
    // one run and opens another, giving three for vor, zurück and fertig.
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(vor));
    dialoge.antworten.push_back(tdialogantwort().klick(zurueck));
    dialoge.antworten.push_back(tdialogantwort().text(wert2, "7,5").klick(fertig));
    d.wertedialog();
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    for (int i = 1; i <= 45; ++i) {
        SCOPED_TRACE(i);
        // Compared exactly, so a value that was rounded by a trip through its field's text would
        // show. The typed "7,5" also proves that a decimal comma is accepted.
        EXPECT_EQ(d.mwx[static_cast<std::size_t>(i)], i == 2 ? 7.5 : 1.2e-5);
        EXPECT_EQ(d.mwy[static_cast<std::size_t>(i)], i);
    }
}

// Pages of 40: pairs 1..21 left, 22..40 right; the second page ends with
// the last pair; the arrows offered as far as there is more.
TEST_F(messwertdialog, seiten) {
    tucollecmesswert d = paare(45, 2);
    dialoge.antworten.push_back(tdialogantwort().klick(101));  // "&vor", the first item
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    d.wertedialog();
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    auto& s1 = dialoge.laeufe[0];
    auto& s2 = dialoge.laeufe[1];
    const auto element = [](rdialoglauf& l, std::string_view text) { return l.element(id(l, text)); };
    EXPECT_EQ(element(s1, "1")->x, element(s1, "21")->x);
    EXPECT_GT(element(s1, "22")->x, element(s1, "21")->x);
    EXPECT_EQ(element(s1, "22")->y, element(s1, "1")->y);
    EXPECT_EQ(element(s1, "40")->x, element(s1, "22")->x);
    EXPECT_TRUE(element(s1, "&vor      ")->frei);
    EXPECT_FALSE(element(s1, "&zurück   ")->frei);
    EXPECT_EQ(element(s1, "45 Messwerte ändern  ")->text.substr(0, 2), "45");
    // The second page is not 41 to 45 but a full page moved down: 45 - 40 + 1 = 6, so pair 6
    // stands where pair 1 stood. The left column then holds 6 to 26, and the right one starts at
    // 27.
    EXPECT_EQ(element(s2, "6")->y, element(s1, "1")->y);
    EXPECT_EQ(element(s2, "45")->x, element(s2, "27")->x);
    EXPECT_FALSE(element(s2, "&vor      ")->frei);
    EXPECT_TRUE(element(s2, "&zurück   ")->frei);
    EXPECT_EQ(s1.titel, "Diagramm");
}

// The first column of the clipboard text is the value, the second the depth: "1 2" gives x = 1 and
// y = 2. A refused question, a single line or text without numbers leaves the two old pairs as
// they were.
TEST_F(messwertdialog, klemmbrett) {
    struct rfall {
        const char* name;
        const char* text;
        int boxknopf;  // control of the box's answer
        std::int32_t anz;
        std::vector<double> x, y;
        std::string box;
    };
    const rfall faelle[] = {
        {"drei paare",
         "1 2\r\n3 4\r\n5 6\r\n",
         103,
         3,
         {1, 3, 5},
         {2, 4, 6},
         "Bestätigen: 3 Wertepaare vorhanden. Jetzt einlesen ? &OK &Abbruch"},
        {"abgelehnt",
         "1 2\r\n3 4\r\n5 6\r\n",
         2,
         2,
         {9, 9},
         {1, 2},
         "Bestätigen: 3 Wertepaare vorhanden. Jetzt einlesen ? &OK &Abbruch"},
        {"eine zeile", "1 2\r\n", 2, 2, {9, 9}, {1, 2}, "Fehler: Klemmbrett enthält inkompatible Daten ! &OK"},
        {"kein text",
         "Zeit Wert\r\nx y\r\n",
         2,
         2,
         {9, 9},
         {1, 2},
         "Fehler: Klemmbrett enthält inkompatible Daten ! &OK"},
    };
    tucollecmesswert probe = paare(2, 9);
    // One layout serves all cases, since each starts with the same two pairs as this probe.
    const rdialoglauf l = erkunden([&] { probe.wertedialog(); });
    const int lesen = id(l, "Klemmbrett lesen"), fertig = id(l, "&fertig   ");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        dialoge.laeufe.clear();
        ablage.normal = f.text;
        tucollecmesswert d = paare(2, 9);
        // Three answers for one call: the button in the values dialog, the box it raises, then the
        // values dialog again, which has to be closed as well.
        dialoge.antworten.push_back(tdialogantwort().klick(lesen));
        dialoge.antworten.push_back(tdialogantwort().klick(f.boxknopf));
        dialoge.antworten.push_back(tdialogantwort().klick(fertig));
        d.wertedialog();
        ASSERT_EQ(d.anzwerte, f.anz);
        for (std::size_t i = 0; i < f.x.size(); ++i) {
            EXPECT_EQ(d.mwx[i + 1], f.x[i]);
            EXPECT_EQ(d.mwy[i + 1], f.y[i]);
        }
        std::string box;
        for (const auto& z : boxzeilen()) {
            box += z;
        }
        EXPECT_EQ(leerzeichenweg(box), leerzeichenweg(f.box));
        // An empty queue shows that the box did appear and that the values dialog came back after
        // it; otherwise an answer would be left over.
        EXPECT_TRUE(dialoge.antworten.empty());
    }
}

// Leaving, also by "&Abbruch  ", sorts the pairs by depth.
TEST_F(messwertdialog, sortiertnachabbruch) {
    tucollecmesswert d;
    d.anzwerte = 3;
    // Entry 0 is a filler. Each value is ten times its depth, so the check below fails if depths
    // are sorted without taking their values along.
    d.mwy = {0, 3, 1, 2};
    d.mwx = {0, 30, 10, 20};
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    d.wertedialog();
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.mwy[i], static_cast<double>(i));
        EXPECT_EQ(d.mwx[i], 10.0 * static_cast<double>(i));
    }
}

TEST_F(messwertdialog, abmessungen) {
    // One case: vorher prepares the diagram, eingaben are typed into the fields after the named
    // labels, and pruefen checks the result after OK.
    struct rfall {
        const char* name;
        std::function<void(tucollecmesswert&)> vorher;
        std::vector<std::pair<const char*, const char*>> eingaben;  // label, text
        std::function<void(const tucollecmesswert&)> pruefen;
    };
    // A maximum has to be positive and above the minimum: -5 ends as 0.001 over the minimum 0, but
    // as 6, five above it, when the minimum is 1.
    const std::vector<rfall> faelle = {
        {"maximum -5",
         [](tucollecmesswert&) {},
         {{"maximaler Messwert", "-5"}},
         [](const tucollecmesswert& d) { EXPECT_EQ(d.max_xmesswert, 0.001); }},
        {"maximum -5 unter dem minimum",
         [](tucollecmesswert&) {},
         {{"maximaler Messwert", "-5"}, {"minimaler Messwert", "1"}},
         [](const tucollecmesswert& d) { EXPECT_EQ(d.max_xmesswert, 6); }},
        {"schritte 0",
         [](tucollecmesswert&) {},
         {{"Delta Messwert", "0"}, {"Delta Tiefe [m]", "-2"}},
         [](const tucollecmesswert& d) {
             // Steps of zero or less are replaced by a small positive one, 0.001 for the values
             // and 0.1 for the depth.
             EXPECT_EQ(d.d_xmesswert, 0.001);
             EXPECT_EQ(d.dtiefe, 0.1);
         }},
        {"getippt",
         [](tucollecmesswert&) {},
         {{"Breite [m]", "12,5"}, {"y [m]:", "-3"}},
         [](const tucollecmesswert& d) {
             EXPECT_EQ(d.breite, 12.5);
             EXPECT_EQ(d.oben, -3);
             EXPECT_EQ(d.max_xmesswert, 20);
         }},
        // Unchanged fields keep values the three decimals cannot show.
        {"log unveraendert",
         [](tucollecmesswert& d) {
             d.a.logarithmisch = 1;
             d.min_xlogmesswert = 0.00001;
             d.max_xmesswert = 0.0004;
             d.dtiefe = 0.00025;
         },
         {},
         [](const tucollecmesswert& d) {
             // With three decimals 0.00001 and 0.0004 would both read back as 0, so a field that
             // was not edited must not be written to the diagram.
             EXPECT_EQ(d.min_xlogmesswert, 0.00001);
             EXPECT_EQ(d.max_xmesswert, 0.0004);
             EXPECT_EQ(d.dtiefe, 0.00025);
         }},
        {"log minimum 0",
         [](tucollecmesswert& d) { d.a.logarithmisch = 1; },
         {{"minimaler Messwert", "0"}, {"maximaler Messwert", "0,00001"}},
         [](const tucollecmesswert& d) {
             // A log axis cannot start at 0, so the minimum becomes 0.00001. The typed maximum
             // equals that and would leave no range; it ends one decade higher, at 0.0001.
             EXPECT_EQ(d.min_xlogmesswert, 0.00001);
             EXPECT_EQ(d.max_xmesswert, 0.0001);
         }},
        {"x-y",
         [](tucollecmesswert& d) { d.a.artdesdiagramms = 3; },
         {{"maximal", "-5"}, {"Delta", "0"}},
         [](const tucollecmesswert& d) {
             // The label texts lead to the fields of the x axis here; the y maximum stays at 20.
             EXPECT_EQ(d.d_xmesswert, 0.001);
             EXPECT_EQ(d.max_xmesswert, 0.001);
             EXPECT_EQ(d.max_ymesswert, 20);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tucollecmesswert d;
        f.vorher(d);
        // Explored after vorher has run, because the labels depend on the diagram: an x-y diagram
        // has "maximal" where the others have "maximaler Messwert".
        const rdialoglauf l = erkunden([&] { d.abmessungendialog("[m]", "[m]", 0); });
        tucollecmesswert unveraendert;
        f.vorher(unveraendert);
        EXPECT_TRUE(diagrammegleich(d, unveraendert));  // Abbruch reads nothing
        tdialogantwort a;
        for (const auto& [label, text] : f.eingaben) {
            a.text(id(l, label, 1), text);
        }
        dialoge.antworten.push_back(a.klick(id(l, "&OK      ")));
        d.abmessungendialog("[m]", "[m]", 0);
        f.pruefen(d);
    }
}

// With 5 instead of 0 as the last argument the x field is read as a date. Text that is no date
// brings one message and leaves the old position, fraction included.
TEST_F(messwertdialog, datumfehlerhaft) {
    tucollecmesswert d;
    d.links = 45000.5;
    const rdialoglauf l = erkunden([&] { d.abmessungendialog("[m]", "[m]", 5); });
    dialoge.antworten.push_back(tdialogantwort().text(id(l, "x [m]:", 1), "kein Datum").klick(id(l, "&OK      ")));
    d.abmessungendialog("[m]", "[m]", 5);
    EXPECT_EQ(d.links, 45000.5);
    ASSERT_EQ(boxen.texte.size(), 1u);
    EXPECT_NE(boxen.texte[0].find("Datum fehlerhaft"), std::string::npos);
}

TEST_F(messwertdialog, aktionsdialog) {
    tucollecmesswert d = paare(3, 5);
    d.a.artdesdiagramms = 2;
    const rdialoglauf l = erkunden([&] { edit(d, false); });
    EXPECT_EQ(l.titel.substr(0, 18), "Diagramm: Diagramm");
    // Clamps when read: 12 mm text gives 9 mm, a line 8 mm wide 6 mm.
    dialoge.antworten.push_back(tdialogantwort()
                                    .text(id(l, "Schriftgröße [mm]", 1), "12")
                                    .text(id(l, "Linienbreite [mm]:", 1), "8")
                                    .klick(id(l, "&fertig                 ")));
    EXPECT_TRUE(edit(d, false));
    EXPECT_FALSE(alsstandard);
    // The size is kept in tenths of a millimetre, so the limit of 9 mm is stored as 90.
    EXPECT_EQ(d.a.rmag, 90);
    EXPECT_EQ(d.a.linienstift.penwidth, 6.0f);
    EXPECT_FALSE(loeschen);

    // Abbruch puts back what the values dialog changed.
    tucollecmesswert vorher = d;
    // The layout of the inner dialog is taken from a copy, so that d meets its values dialog only
    // through the action dialog.
    tucollecmesswert probe = d;
    const rdialoglauf w = erkunden([&] { probe.wertedialog(); });
    // The queue follows the nesting: the action dialog opens the values dialog, which takes the 7
    // and is accepted, then the action dialog is shown again and cancelled. The accepted 7 must be
    // gone too.
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&Werte ändern           ")));
    dialoge.antworten.push_back(tdialogantwort().text(id(w, "1", 2), "7").klick(id(w, "&fertig   ")));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&Abbruch                ")));
    EXPECT_TRUE(edit(d, false));
    EXPECT_TRUE(diagrammegleich(d, vorher));
    EXPECT_FALSE(loeschen);

    // "&löschen" asks the editor to remove it; the style switches count only with "&fertig".
    dialoge.antworten.push_back(
        tdialogantwort().kreuz(id(l, "als Sta&ndard setzen"), true).klick(id(l, "&löschen                ")));
    EXPECT_TRUE(edit(d, false));
    EXPECT_TRUE(loeschen);
    EXPECT_FALSE(alsstandard);
    dialoge.antworten.push_back(tdialogantwort()
                                    .kreuz(id(l, "als Sta&ndard setzen"), true)
                                    .auswahl(id(l, "nicht bewegen"), 2)
                                    .klick(id(l, "&fertig                 ")));
    EXPECT_TRUE(edit(d, false));
    // Still true from the call before, so this also shows that myedit clears the request itself.
    EXPECT_FALSE(loeschen);
    EXPECT_TRUE(alsstandard);
    EXPECT_EQ(hinvor, 2);

    // A new diagram's Abbruch removes it.
    const rdialoglauf n = erkunden([&] { edit(d, true); });
    // The trial run was already a cancel, through the close box, and asks for removal just as the
    // button does.
    EXPECT_TRUE(loeschen);
    // Reset by hand so that the last check rests on the Abbruch button and not on the trial run.
    loeschen = false;
    dialoge.antworten.push_back(tdialogantwort().klick(id(n, "&Abbruch                ")));
    EXPECT_TRUE(edit(d, true));
    EXPECT_TRUE(loeschen);
}

}  // namespace

}  // namespace messwertdialog_test
