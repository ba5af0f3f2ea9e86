/*
 * Drives the property dialogs of drawing objects without a screen and checks what they write back.
 * Answers are queued in dialoge.antworten, one per dialog run, and each run leaves its layout in
 * dialoge.laeufe. Most tests therefore start with a cancelled run, look up control ids by their
 * labels in that layout, queue the real answers with those ids and then compare the object. The
 * fixture resets the shared global state before and after each test, because some tests change the
 * date separator or the font slots.
 */
#include "drawing/model/eigenschaften.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/schrift.h"
#include "base/zahltext.h"
#include "drawing/model/objektliste.h"
#include "drawing/model/undo.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "tests/dienste.h"
#include "tests/drawing/model/dialogsuche.h"

namespace eigenschaften_test {

namespace {

// Collects the message box texts instead of showing them, so a test can count the boxes and read
// what was told. The list grows over the whole test.
struct tboxen : tbasisumgebung {
    std::vector<std::string> texte;
    void einfachebox(std::string_view, std::string_view text, tboxsymbol) override { texte.emplace_back(text); }
};

// Registers its own members as the dialog services for the length of one test. TearDown takes them
// out again while the members still exist, so no service is left pointing at a destroyed object.
class eigenschaften : public ::testing::Test {
protected:
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    tboxen boxen;
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&dialoge).setze(&standard).setze(&boxen);
        dialoge.messbar = false;
        ucollecruecksetzen();
    }
    void TearDown() override {
        dienste.zuruecksetzen();
        ucollecruecksetzen();
        schriftzustandzuruecksetzen();
    }

    // These stand in for the caller's variables that edit takes as arguments. GoogleTest builds a
    // new fixture per test, so each test starts with these values.
    bool loeschen = false, alsstandard = false, getstandard = false, inpolywand = false;
    std::int32_t hinvor = 0;
    // Scale that a typed radius is divided by: 5 typed at 2 gives 2.5 in the record. At 0 the
    // radius is taken as typed.
    double my_mx = 1;
    // Zero shows x as a number; the date tests set 5 and then get x as a date text.
    std::int32_t datum = 0;

    // Returns true when the dialog was left with OK and false after Abbruch or the close box. The
    // answers must be queued before the call, since the dialog runs to its end inside it.
    bool edit(tobjekt_drwlet& o) {
        return o.edit({}, "[m]", "[m]", my_mx, loeschen, alsstandard, getstandard, inpolywand, hinvor, datum);
    }
    // The dialog's layout, taken from a run closed by the close box (which
    // restores the object).
    rdialoglauf erkunden(tobjekt_drwlet& o) {
        // Control id 2 stands for the close box, so this works before any layout is known.
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        EXPECT_FALSE(edit(o));
        // The layout is returned by value, so it stays usable while later runs are appended to
        // laeufe.
        return dialoge.laeufe.back();
    }
};

// Makes a line record from (1,2) to (4,6), so dx is 3, dy is 4 and the length is 5. tuep picks the
// shape: 0 gives the plain line, 1 the one titled "Rechteck ", and with 3 the dialog has a radius
// field.
std::unique_ptr<tobjekt_drwlet> linienobjekt(std::int32_t tuep) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_linie_;
    o->linie = std::make_unique<tlinie_drwlet>();
    o->linie->x1 = 1, o->linie->y1 = 2, o->linie->x2 = 4, o->linie->y2 = 6;
    o->linie->tuep = tuep;
    return o;
}

std::unique_ptr<tobjekt_drwlet> textobjekt(std::string s) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_text_;
    o->texte = std::make_unique<ttexte_drwlet>();
    o->texte->x1 = 10, o->texte->y1 = 20;
    o->texte->s_s_t = std::move(s);
    return o;
}

// Point i gets x = i and y = 10 * i, counted from 1. Because x equals the point's own number, a
// value stored at the wrong point shows up at once in getxwert.
std::unique_ptr<tobjekt_drwlet> polygonobjekt(int n) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_poly_;
    o->polyg = std::make_unique<tpolygon_drwlet>();
    for (int i = 1; i <= n; ++i) {
        o->polyg->pyg.add(i, i * 10.0);
    }
    return o;
}

std::unique_ptr<tobjekt_drwlet> bezierobjekt() {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_bezier_;
    o->bezier = std::make_unique<tbezier_drwlet>();
    // The array holds the four x values first and then the four y values: the points are (0,0),
    // (10,5), (20,5) and (30,0). The y of the fourth point is therefore at index 7.
    o->bezier->xy = {0, 10, 20, 30, 0, 5, 5, 0};
    return o;
}

// Every clamp of reading a dialog back, as a table: each case makes its
// object, types into the controls found by their labels and presses OK.
TEST_F(eigenschaften, klemmen) {
    // One row of the table: how to make the object, what to type once the layout is known, and
    // what must be in the record afterwards. The scale stands last with a default, so only the
    // radius rows need to give it.
    struct rfall {
        const char* name;
        std::function<std::unique_ptr<tobjekt_drwlet>()> objekt;
        std::function<tdialogantwort(const rdialoglauf&)> eingabe;
        std::function<void(const tobjekt_drwlet&)> pruefen;
        double my_mx = 1;
    };
    // Builds the input step for the pen width rows. The last argument of id is the distance from
    // the label to the wanted control, so 1 means the edit field right after its label. Only the
    // pointer w is captured, which is enough because the rows pass string literals.
    const auto breite = [](const char* w) {
        return [w](const rdialoglauf& l) {
            return tdialogantwort().text(id(l, "Stiftbreite [mm]:", 1), w).klick(id(l, "&OK        "));
        };
    };
    // The first four rows show that the pen width limit depends on the shape. 20 is cut to 10.
    // With tuep 2 the value -3 stays, with tuep 4 the value -8 becomes -1, and on a plain line -3
    // becomes 0.
    const std::vector<rfall> faelle = {
        {"breite 20", [] { return linienobjekt(0); }, breite("20"),
         [](const tobjekt_drwlet& o) { EXPECT_EQ(o.linie->penw, 10); }},
        {"gefuellt -3", [] { return linienobjekt(2); }, breite("-3"),
         [](const tobjekt_drwlet& o) { EXPECT_EQ(o.linie->penw, -3); }},
        {"gefuellt -8", [] { return linienobjekt(4); }, breite("-8"),
         [](const tobjekt_drwlet& o) { EXPECT_EQ(o.linie->penw, -1); }},
        {"linie -3", [] { return linienobjekt(0); }, breite("-3"),
         [](const tobjekt_drwlet& o) { EXPECT_EQ(o.linie->penw, 0); }},
        {"strichlaenge 0",
         [] {
             auto o = linienobjekt(0);
             // The line must start out dashed, otherwise the check that a zero length turns
             // dashing off would prove nothing.
             o->linie->artstrichel = 2;
             return o;
         },
         [](const rdialoglauf& l) {
             return tdialogantwort().text(id(l, "Länge [mm]:", 1), "0").klick(id(l, "&OK        "));
         },
         [](const tobjekt_drwlet& o) {
             // A dash length of 0 is not raised to a smallest value; the line falls back to dash
             // kind 0 with length 0.
             EXPECT_EQ(o.linie->artstrichel, 0);
             EXPECT_EQ(o.linie->strichellaenge, 0);
         }},
        {"masslinie 150 mm", [] { return linienobjekt(0); },
         [](const rdialoglauf& l) {
             // The list is found by the entry it shows at that moment, "normale Linie", and then
             // set to entry 3. The size typed with it is cut from 150 to 100, while the chosen
             // kind is read back out of mybits1.
             return tdialogantwort()
                 .auswahl(id(l, "normale Linie"), 3)
                 .text(id(l, "Größe [mm]", 1), "150")
                 .klick(id(l, "&OK        "));
         },
         [](const tobjekt_drwlet& o) {
             EXPECT_EQ(o.linie->rmag, 100);
             EXPECT_EQ(getlinienart(o.linie->mybits1), 3);
         }},
        {"texthoehe 50", [] { return textobjekt("Brunnen"); },
         [](const rdialoglauf& l) {
             // Text height ends at 33, so 50 comes back as 33.
             return tdialogantwort().text(id(l, "Schriftgröße [mm]:", 1), "50").klick(id(l, "&OK        "));
         },
         [](const tobjekt_drwlet& o) { EXPECT_EQ(o.texte->gross, 33); }},
        {"aufpunkte 3", bezierobjekt,
         [](const rdialoglauf& l) {
             // The number of curve points is kept between 6 and 200. This row tests the lower end,
             // where 3 becomes 6, and the next one the upper end, where 500 becomes 200.
             return tdialogantwort().text(id(l, "Anzahl Aufpunkte:", 1), "3").klick(id(l, "&OK        "));
         },
         [](const tobjekt_drwlet& o) { EXPECT_EQ(o.bezier->anzahlpunkte, 6); }},
        {"aufpunkte 500", bezierobjekt,
         [](const rdialoglauf& l) {
             return tdialogantwort().text(id(l, "Anzahl Aufpunkte:", 1), "500").klick(id(l, "&OK        "));
         },
         [](const tobjekt_drwlet& o) { EXPECT_EQ(o.bezier->anzahlpunkte, 200); }},
        {"schraffurabstand 0", [] { return polygonobjekt(4); },
         [](const rdialoglauf& l) {
             // The hatch kind is switched on in the same answer as the spacing, so both are read
             // back from one OK. A spacing of 0 is raised to 0.1.
             return tdialogantwort()
                 .auswahl(id(l, "ohne Schraffur"), 1)
                 .text(id(l, "Abstand [mm]:", 1), "0")
                 .klick(id(l, "&OK        "));
         },
         [](const tobjekt_drwlet& o) {
             EXPECT_EQ(o.polyg->schraffieren, 1);
             EXPECT_EQ(o.polyg->schraffstrichelung.abstd, 0.1);
         }},
        {"leerer buchstabe", [] { return polygonobjekt(4); },
         [](const rdialoglauf& l) {
             // Entry 2 hatches with a letter. An empty field has no character to take, so the
             // record gets a blank.
             return tdialogantwort()
                 .auswahl(id(l, "ohne Schraffur"), 2)
                 .text(id(l, "Buchstabe:", 1), "")
                 .klick(id(l, "&OK        "));
         },
         [](const tobjekt_drwlet& o) {
             EXPECT_EQ(o.polyg->schraffieren, 2);
             EXPECT_EQ(o.polyg->mychar, u' ');
         }},
        {"radius 5 bei my_mx 2", [] { return linienobjekt(3); },
         [](const rdialoglauf& l) {
             return tdialogantwort().text(id(l, "Radius [m] :", 1), "5").klick(id(l, "&OK        "));
         },
         [](const tobjekt_drwlet& o) {
             // The record starts with its second point at (4,6). The radius puts it level with the
             // first point and to the right of it: x2 = 1 + 5 / 2 = 3.5 and y2 = y1 = 2.
             EXPECT_EQ(o.linie->x2, 1 + 2.5);
             EXPECT_EQ(o.linie->y2, 2);
         },
         2},
        {"radius bei my_mx 0", [] { return linienobjekt(3); },
         [](const rdialoglauf& l) {
             // A scale of 0 cannot be divided by, so the 5 is used unscaled and x2 becomes 6.
             return tdialogantwort().text(id(l, "Radius [m] :", 1), "5").klick(id(l, "&OK        "));
         },
         [](const tobjekt_drwlet& o) { EXPECT_EQ(o.linie->x2, 1 + 5); }, 0},
    };
    // The scale is set before the exploring run, because edit reads it from the fixture. The
    // exploring run must leave the record unchanged: the ids taken from its layout are used on a
    // second dialog built from the same record.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        my_mx = f.my_mx;
        auto o = f.objekt();
        const auto vorher = objektsatzkopie(*o);
        rdialoglauf l = erkunden(*o);
        EXPECT_TRUE(objektegleich(*o, *vorher));
        dialoge.antworten.push_back(f.eingabe(l));
        // A failed assertion here leaves the whole test, so the rows after it do not run.
        ASSERT_TRUE(edit(*o));
        f.pruefen(*o);
    }
}

// Abbruch after the colour and coordinate sub-dialogs gives back the record
// as it was before the first pass.
TEST_F(eigenschaften, abbruchstelltwiederher) {
    auto p = polygonobjekt(4);
    const auto vorher = objektsatzkopie(*p);
    rdialoglauf l = erkunden(*p);
    // Find the point dialog's layout with a run of its own first.
    {
        // The point dialog is explored on a separate polygon, so p is touched by nothing except
        // the edit call under test.
        auto q = polygonobjekt(4);
        dialoge.antworten.push_back(tdialogantwort().klick(2));
        q->polygonkoordinatendialog("[m]", "[m]");
    }
    rdialoglauf pl = dialoge.laeufe.back();
    // Clicking a sub-dialog button ends the current pass. What was set in it, here the fill box,
    // must be kept for the next pass, or the user would lose input by opening the coordinates.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(l, "Polygon &füllen"), true).klick(id(l, "&Koordinaten ")));
    dialoge.antworten.push_back(tdialogantwort().text(id(pl, "1", 1), "99").klick(id(pl, "&OK        ")));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "Fü&llfarbe")));
    // The colour dialog takes its answer from the standard dialogs' own queue. It is used up after
    // the "Fü&llfarbe" click of the second pass.
    standard.farbantworten.push_back({true, {1, 2, 3}});
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&Abbruch   ")));
    // Counting from here skips the exploring runs. The four runs expected below are the first
    // pass, the point dialog, the second pass and the third pass; the colour choice is not among
    // them.
    const std::size_t vorlaeufe = dialoge.laeufe.size();
    EXPECT_FALSE(edit(*p));
    ASSERT_EQ(dialoge.laeufe.size(), vorlaeufe + 4);
    // The second pass showed the changed point, the third the fill.
    EXPECT_EQ(dialoge.laeufe[vorlaeufe + 2].element(id(l, "Polygon &füllen"))->angekreuzt, true);
    EXPECT_TRUE(objektegleich(*p, *vorher));
    // Names the one value that the point dialog had already confirmed with its own OK: the 99 must
    // be gone as well, so Abbruch of the outer dialog outranks OK of the inner one.
    EXPECT_EQ(p->polyg->pyg.getxwert(1), 1);

    // The same rule for a line: the typed width 3 and the chosen colour both belong to the pass
    // before, and Abbruch in the second pass drops them.
    auto li = linienobjekt(0);
    const auto lvorher = objektsatzkopie(*li);
    rdialoglauf ll = erkunden(*li);
    standard.farbantworten.push_back({true, {9, 9, 9}});
    dialoge.antworten.push_back(
        tdialogantwort().text(id(ll, "Stiftbreite [mm]:", 1), "3").klick(id(ll, "Far&be     ")));
    dialoge.antworten.push_back(tdialogantwort().klick(id(ll, "&Abbruch   ")));
    EXPECT_FALSE(edit(*li));
    EXPECT_TRUE(objektegleich(*li, *lvorher));
}

// Dates: the line dialog shows the date text, a bad date is told and the
// dialog shown again with nothing stored; the text dialog keeps x and
// stores the rest.
TEST_F(eigenschaften, datumsmodus) {
    datum = 5;
    auto li = linienobjekt(0);
    // The whole part counts days and the fraction is the time of day, so .5 is noon.
    li->linie->x1 = 45351.5;  // 29.02.2024 12:00:00
    rdialoglauf l = erkunden(*li);
    ASSERT_NE(l.element(id(l, "x1:", 1)), nullptr);
    EXPECT_EQ(l.element(id(l, "x1:", 1))->text, "29.02.2024 12:00:00");
    // 2024 is a leap year, but February still ends at 29, so this date is refused. The y of 77 is
    // typed in the same pass to show that a refused pass stores none of its values.
    dialoge.antworten.push_back(tdialogantwort()
                                    .text(id(l, "x1:", 1), "30.02.2024")
                                    .text(id(l, "y1 [m] :", 1), "77")
                                    .klick(id(l, "&OK        ")));
    // The second answer is needed because the dialog opens again after the message. It also shows
    // that dashes are accepted as separators and that the seconds may be left out.
    dialoge.antworten.push_back(tdialogantwort().text(id(l, "x1:", 1), "1-3-2024 06:00").klick(id(l, "&OK        ")));
    ASSERT_TRUE(edit(*li));
    ASSERT_EQ(boxen.texte.size(), 1u);
    // Only the first 16 characters are compared, the length of "Datum fehlerhaft", so the rest of
    // the message may vary.
    EXPECT_EQ(boxen.texte[0].substr(0, 16), "Datum fehlerhaft");
    // The second pass was built from the record: y was not stored.
    EXPECT_EQ(dialoge.laeufe.back().element(id(l, "y1 [m] :", 1))->text, zahltext(2, 10, 4));
    // 1 March 2024 is day 45352, and 06:00 is 6 / 24 = 0.25 of a day.
    EXPECT_EQ(li->linie->x1, 45352.25);
    EXPECT_EQ(li->linie->y1, 2);

    auto t = textobjekt("Pegel");
    t->texte->x1 = 45000;
    rdialoglauf tl = erkunden(*t);
    // Unlike the line dialog, the text dialog closes on this OK although the date cannot be read.
    // One queued answer is therefore enough.
    dialoge.antworten.push_back(tdialogantwort()
                                    .text(id(tl, "x:", 1), "kein Datum")
                                    .text(id(tl, "Schriftgröße [mm]:", 1), "7")
                                    .klick(id(tl, "&OK        ")));
    ASSERT_TRUE(edit(*t));
    EXPECT_EQ(t->texte->x1, 45000);
    EXPECT_EQ(t->texte->gross, 7);
    // The count is 2 because the box from the line dialog above is still in the list.
    EXPECT_EQ(boxen.texte.size(), 2u);
}

TEST_F(eigenschaften, datumstextnormieren) {
    // Dash and comma both turn into the configured separator, which is a dot after the reset in
    // SetUp. The last dot stays a dot.
    EXPECT_EQ(datumstextnormieren("1-3,2024.5"), "1.3.2024.5");
    // Changes global state for the rest of this test; TearDown resets it.
    ucollec.datumsformat.datumstrenner = '-';
    EXPECT_EQ(datumstextnormieren("1.3,2024-5"), "1-3-2024-5");
    // Equal units are shown once, different ones are joined with a slash.
    EXPECT_EQ(einheitentext("[m]", "[m]"), "[m]");
    EXPECT_EQ(einheitentext("[m]", "[d]"), "[m]/[d]");
}

// Pages of 12 rows: 30 points show 1-12, 13-24, then 19-30; a value typed
// on an earlier page is stored on OK, and Abbruch drops every page.
TEST_F(eigenschaften, polygonseiten) {
    auto p = polygonobjekt(30);
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    p->polygonkoordinatendialog("[m]", "[m]");
    rdialoglauf l = dialoge.laeufe.back();
    // Picks the row number labels out of a layout by their ids. The heading uses three ids from
    // "Nr." on, and then each row takes three: number, x and y. The number labels are thus at nr +
    // 3, nr + 6 and so on, up to the OK button. The ids come from the first page, so this relies
    // on later pages being numbered alike.
    const auto zeilen = [&](const rdialoglauf& r) {
        std::vector<std::string> n;
        const int nr = id(l, "Nr.");
        for (const auto& e : r.elemente) {
            if (e.id > nr + 2 && (e.id - nr - 3) % 3 == 0 && e.id < id(l, "&OK        ")) {
                n.push_back(e.text);
            }
        }
        return n;
    };
    ASSERT_EQ(zeilen(l).size(), 12u);
    EXPECT_EQ(zeilen(l).front(), "1");
    // Point 2 is changed on the first page and the dialog is then paged on twice, so the value has
    // to survive two page changes before OK stores it.
    dialoge.antworten.push_back(tdialogantwort().text(id(l, "2", 1), "-5").klick(id(l, "&vor     ")));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&vor     ")));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&OK        ")));
    const std::size_t n0 = dialoge.laeufe.size();
    p->polygonkoordinatendialog("[m]", "[m]");
    ASSERT_EQ(dialoge.laeufe.size(), n0 + 3);
    EXPECT_EQ(zeilen(dialoge.laeufe[n0]).front(), "1");
    EXPECT_EQ(zeilen(dialoge.laeufe[n0 + 1]).front(), "13");
    EXPECT_EQ(zeilen(dialoge.laeufe[n0 + 1]).back(), "24");
    // The last page is filled up rather than left short: it starts at 30 - 12 + 1 = 19 and repeats
    // points 19 to 24 from the page before.
    EXPECT_EQ(zeilen(dialoge.laeufe[n0 + 2]).front(), "19");
    EXPECT_EQ(zeilen(dialoge.laeufe[n0 + 2]).back(), "30");
    EXPECT_EQ(p->polyg->pyg.getxwert(2), -5);
    EXPECT_EQ(p->polyg->pyg.getxwert(3), 3);

    // This time the 8 is typed on page one and Abbruch is clicked on page two. The -5 from the
    // earlier OK must remain.
    dialoge.antworten.push_back(tdialogantwort().text(id(l, "2", 1), "8").klick(id(l, "&vor     ")));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&Abbruch   ")));
    p->polygonkoordinatendialog("[m]", "[m]");
    EXPECT_EQ(p->polyg->pyg.getxwert(2), -5);
}

// Results of the knot dialog per kind and component level.
TEST_F(eigenschaften, editknot) {
    // Queues one answer and opens the dialog for knot inr. The results seen below are 1 for
    // nothing changed, 2 for a changed value, 3 for an inserted point and 4 for a deleted one.
    const auto lauf = [&](tobjekt_drwlet& o, int inr, tdialogantwort a) {
        dialoge.antworten.push_back(std::move(a));
        return o.editknot({}, inr, "[m]", "[m]", 0);
    };
    auto li = linienobjekt(0);
    EXPECT_EQ(lauf(*li, 2, tdialogantwort().klick(2)), 1);
    rdialoglauf l = dialoge.laeufe.back();
    // OK without a change counts as unchanged, so it gives the same 1 as closing the dialog.
    EXPECT_EQ(lauf(*li, 2, tdialogantwort().klick(id(l, "&OK        "))), 1);
    EXPECT_EQ(lauf(*li, 2, tdialogantwort().text(id(l, "x [m]:", 1), "8").klick(id(l, "&OK        "))), 2);
    EXPECT_EQ(li->linie->x2, 8);
    auto re = linienobjekt(1);
    // A rectangle gives 0 when cancelled, where the line above gives 1.
    EXPECT_EQ(lauf(*re, 1, tdialogantwort().klick(2)), 0);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Rechteck ");

    // Bezier points are counted from 0 here: knot 3 is titled number 4, and its y is at index 4 +
    // 3 = 7.
    auto z = bezierobjekt();
    EXPECT_EQ(lauf(*z, 3, tdialogantwort().klick(2)), 1);
    rdialoglauf bl = dialoge.laeufe.back();
    EXPECT_EQ(bl.titel, "Bezier-Nr. 4");
    EXPECT_EQ(lauf(*z, 3, tdialogantwort().text(id(bl, "y [m]:", 1), "1").klick(id(bl, "&OK        "))), 2);
    EXPECT_EQ(z->bezier->xy[7], 1);

    // Level 1: no insert or delete; level 2: delete disabled at 3 points.
    auto p = polygonobjekt(3);
    // cadversion() gives access to the level itself, so this assignment decides which buttons the
    // next dialogs get.
    cadversion() = 1;
    EXPECT_EQ(lauf(*p, 2, tdialogantwort().klick(2)), 1);
    for (const auto& e : dialoge.laeufe.back().elemente) {
        EXPECT_NE(e.text, " einfügen ");
    }
    cadversion() = 2;
    EXPECT_EQ(lauf(*p, 2, tdialogantwort().klick(2)), 1);
    rdialoglauf pl = dialoge.laeufe.back();
    EXPECT_EQ(pl.titel, "Polygonpunkt-Nr. 2   #1");
    // At level 2 the button is present but disabled; both are checked, since a missing button
    // would be a different result.
    ASSERT_NE(pl.element(id(pl, " löschen ")), nullptr);
    EXPECT_FALSE(pl.element(id(pl, " löschen "))->frei);
    EXPECT_EQ(lauf(*p, 2, tdialogantwort().klick(id(pl, " einfügen "))), 3);
    EXPECT_EQ(p->polyg->pyg.getanz(), 4);
    // After the insertion there are four points, so the delete button can be used, and the polygon
    // is back at three.
    EXPECT_EQ(lauf(*p, 2, tdialogantwort().klick(id(pl, " löschen "))), 4);
    EXPECT_EQ(p->polyg->pyg.getanz(), 3);
    EXPECT_FALSE(p->deleteknot(1));  // three points are the least
    // A line has two fixed ends, so inserting a knot is refused.
    EXPECT_FALSE(li->insertknot(1));
    // An object marked as deleted gives 0. No answer is queued for this call.
    p->geloescht = true;
    EXPECT_EQ(p->editknot({}, 1, "[m]", "[m]", 0), 0);
}

// The character-set list: suffixes of the Windows fonts, and OK without
// touching the list keeps the slot (a slot-0 text stays in slot 0).
TEST_F(eigenschaften, zeichensaetze) {
    // Fills the character set and the Windows font of the same slot number, since the list entry
    // needs both: the name from one, bold and italic from the other.
    const auto slot = [](int n, const char* name, int artset, int gewicht, int kursiv) {
        auto& z = schriftzustand.zeichensaetze[static_cast<std::size_t>(n)];
        z = std::make_unique<t_char_vec>();
        z->charsetgeladen = true;
        z->artset = static_cast<std::uint8_t>(artset);
        z->charname = name;
        auto& f = schriftzustand.schriftslots[static_cast<std::size_t>(n)];
        f = std::make_unique<rlogfont>();
        f->lfWeight = gewicht;
        f->lfItalic = static_cast<std::uint8_t>(kursiv);
    };
    slot(0, "C:\\kruv\\normal.chr", 0, 400, 0);
    // Slots 1 and 4 are left empty on purpose, so that list positions and slot numbers differ.
    // Weight 700 adds the "f" and italic the "k" to the entry.
    slot(2, "Arial", 1, 700, 1);
    slot(3, "Times", 1, 700, 0);
    slot(5, "Courier", 1, 400, 1);
    slot(6, "Verdana", 1, 400, 0);
    auto t = textobjekt("Brunnen");
    t->texte->chsetnr = 0;
    rdialoglauf l = erkunden(*t);
    // The list is found by the entry it shows, which for slot 0 is the file name without its path.
    const auto* liste = l.element(id(l, "normal.chr"));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->eintraege,
              (std::vector<std::string>{"normal.chr", "Arial (k, f)", "Times (f)", "Courier (k)", "Verdana"}));
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&OK        ")));
    ASSERT_TRUE(edit(*t));
    EXPECT_EQ(t->texte->chsetnr, 0);
    // List positions 0 to 4 stand for slots 0, 2, 3, 5 and 6. Choosing position 3 must therefore
    // store slot 5, not 3.
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(l, "normal.chr"), 3).klick(id(l, "&OK        ")));
    ASSERT_TRUE(edit(*t));
    EXPECT_EQ(t->texte->chsetnr, 5);
}

// A text longer than the field's 200 characters stays whole on OK unless
// the field is changed.
TEST_F(eigenschaften, langertext) {
    // 260 characters are 60 more than the field takes, so writing the field's content back
    // unconditionally would shorten the text.
    const std::string lang(260, 'a');
    auto t = textobjekt(lang);
    rdialoglauf l = erkunden(*t);
    dialoge.antworten.push_back(tdialogantwort().klick(id(l, "&OK        ")));
    ASSERT_TRUE(edit(*t));
    EXPECT_EQ(t->texte->s_s_t, lang);
    // The text field is addressed directly by its control id 101, not through a label.
    dialoge.antworten.push_back(tdialogantwort().text(101, "kurz").klick(id(l, "&OK        ")));
    ASSERT_TRUE(edit(*t));
    EXPECT_EQ(t->texte->s_s_t, "kurz");
}

// The editor's protocol around the dialog: a cancelled dialog leaves no
// step and keeps the redo list.
TEST_F(eigenschaften, abbruchbehaeltredoliste) {
    TObjektliste a;
    TUndoliste u(true), r(false);
    a.addline(*linienobjekt(0)->linie);
    // The step is recorded before the move, because it has to hold the old place. The move takes
    // x1 from 1 to 4, and the undo brings it back and leaves one step in r.
    u.addbewegt(false, 0, a, r);
    a.get(0).add_dx_dy(3, 0);
    ASSERT_TRUE(u.undo(1, 1, a, r));
    rdialoglauf l = erkunden(a.get(0));
    tobjekt_drwlet vergleich;
    (void)TUndoliste::holeeditorwert(0, a, vergleich);
    // The step for the editor is put in before the dialog opens, since afterwards the old values
    // would be gone. geholt remembers whether that worked, and the branch below needs it to take
    // back or keep the step.
    bool geholt = u.addeditorwerte(false, 0, a, r) >= 0;
    dialoge.antworten.push_back(tdialogantwort().text(id(l, "Stiftbreite [mm]:", 1), "2").klick(id(l, "&Abbruch   ")));
    // Two cases count as no edit: the dialog was cancelled, or it was confirmed with the object
    // equal to the copy taken before.
    if (!edit(a.get(0)) || objektegleich(a.get(0), vergleich)) {
        u.undonr_ruecksetzen(geholt, a.get(0));
    } else {
        u.editorwertebehalten(geholt, a, r);
    }
    EXPECT_EQ(u.count(), 0);
    EXPECT_EQ(r.count(), 1);
    // The redo must still work after the cancelled dialog: it repeats the move and x1 is 1 + 3 = 4
    // again.
    ASSERT_TRUE(r.redo(1, 1, a, u));
    EXPECT_EQ(a.get(0).linie->x1, 4);
}

// The polar and delta dialogs change the end points on OK only; the Bezier
// point dialog stores all four points.
TEST_F(eigenschaften, koordinatendialoge) {
    double x1 = 1, x2 = 4, y1 = 2, y2 = 6;
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    polarkoordinatendialog(x1, x2, y1, y2, "[m]");
    rdialoglauf p = dialoge.laeufe.back();
    EXPECT_EQ(p.titel, "Polarkoordinaten");
    // The differences are 3 and 4, so the radius shown is 5.
    EXPECT_EQ(p.element(id(p, "Radius [m]", 1))->text, zahltext(5, 8, 3));
    EXPECT_EQ(x2, 4);
    dialoge.antworten.push_back(tdialogantwort()
                                    .text(id(p, "Winkel [°]:", 1), "90")
                                    .text(id(p, "x [m]:", 1), "10")
                                    .klick(id(p, "&OK        ")));
    polarkoordinatendialog(x1, x2, y1, y2, "[m]");
    EXPECT_EQ(x1, 10);
    // The radius of 5 was not touched. At 90 degrees from (10,2) the end point is (10, 2 + 5) =
    // (10,7). The comparison has a tolerance because the cosine of 90 degrees does not come out as
    // exactly 0.
    EXPECT_NEAR(x2, 10, 1e-12);
    EXPECT_NEAR(y2, 7, 1e-12);

    // The polar dialog has changed the four values, so they are set again for the delta dialog.
    x1 = 1, x2 = 4, y1 = 2, y2 = 6;
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    deltakoordinatendialog(x1, x2, y1, y2, "[m]");
    rdialoglauf d = dialoge.laeufe.back();
    EXPECT_EQ(d.element(id(d, "dx [m]:", 1))->text, zahltext(3, 10, 4));
    dialoge.antworten.push_back(
        tdialogantwort().text(id(d, "dy [m]:", 1), "-1").text(id(d, "y [m]:", 1), "0").klick(id(d, "&OK        ")));
    deltakoordinatendialog(x1, x2, y1, y2, "[m]");
    EXPECT_EQ(y1, 0);
    // The end point follows from the new start: y2 = 0 + (-1) = -1. dx stays 3, so x2 is still 1 +
    // 3 = 4.
    EXPECT_EQ(y2, -1);
    EXPECT_EQ(x2, 4);

    auto z = bezierobjekt();
    dialoge.antworten.push_back(tdialogantwort().klick(2));
    z->bezierkoordinatendialog("[m]", "[m]");
    rdialoglauf b = dialoge.laeufe.back();
    // Each row is a number label followed by its x and y fields, so the distances 1 and 2 from "4"
    // reach both values of the last point.
    dialoge.antworten.push_back(
        tdialogantwort().text(id(b, "4", 1), "31").text(id(b, "4", 2), "-2").klick(id(b, "&OK        ")));
    z->bezierkoordinatendialog("[m]", "[m]");
    EXPECT_EQ(z->bezier->xy, (tucollec_bezw4{0, 10, 20, 31, 0, 5, 5, -2}));
}

}  // namespace

}  // namespace eigenschaften_test
