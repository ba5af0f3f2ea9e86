/*
 * Checks the tool state of the drawing editor: which tool is active, what the buttons change, and
 * which name, pointer and catch go with it. An rwerkzeug joins the current tool with the parts
 * polylinie, bezier, senkrechte, trimmenknacken and spezial, which keep modes of their own.
 * Latching and choosing are separate: knopfeinrasten moves the pressed button, knopfwahl changes
 * tool and modes, while spezialwaehlen and auswahlwerkzeug do both. Several tests start from
 * mitten(), where the modes are set, so that a mode lost or wrongly kept shows.
 */
#include "drawing/editor/werkzeug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "drawing/editor/werkzeugknoepfe.h"

namespace werkzeug_test {

namespace {

// A tool in the middle of a closed polygon from object 4 on, with a
// curve of two points, a perpendicular, the break mode and its question
// turned off.
rwerkzeug mitten() {
    // The order is needed: button 114 clears curve, perpendicular and break mode and turns the
    // question on, so these are set after it. setpolyline(true) must wait as well, since it takes
    // effect with the polygon tool alone.
    rwerkzeug w;
    EXPECT_TRUE(w.knopfwahl(114, 4));
    w.setpolyline(true);
    w.bezier.waehlen();
    EXPECT_TRUE(w.bezier.anfangen(1, 1, 1, 1));
    EXPECT_EQ(w.bezier.punktsetzen(2, 2, 2, 2), 2);
    w.senkrechte.mitmaus();
    w.trimmenknacken.waehlen(rtrimmenknacken::knacken);
    w.trimmenknacken.dialogzeigensetzen(schalternein);
    return w;
}

TEST(Werkzeug, ChoosingAToolEndsThePolylineAndKeepsTheModes) {
    for (DWLtartcad a : {DWLnichts_, DWLsololinie_, DWLpolyline_, DWLbewegen_, DWLknotmove_, DWLKnacken_}) {
        SCOPED_TRACE(a);
        rwerkzeug w = mitten();
        ASSERT_TRUE(w.getpolyline());
        w.werkzeugsetzen(a);
        EXPECT_EQ(w.getartcad(), a);
        EXPECT_EQ(w.aktiv(), a != DWLnichts_);
        // Setting a tool, even DWLpolyline_ again or DWLnichts_, forgets the running polyline and
        // also the polygon with its closed flag.
        EXPECT_FALSE(w.getpolyline());
        EXPECT_FALSE(w.polylinie.binpolygongeschlossen());
        EXPECT_EQ(w.polylinie.farbpolynr(), -1);
        // The modes belong to the buttons that set them.
        EXPECT_EQ(w.bezier.AktBeziernr(), 2);
        EXPECT_EQ(w.senkrechte.bininsenkrechte(), 1);
        EXPECT_EQ(w.trimmenknacken.binintrimmenknacken(), 2);
    }
}

TEST(Werkzeug, OnlyThePolygonToolDrawsAPolyline) {
    for (DWLtartcad a : {DWLpolyline_, DWLsololinie_, DWLbewegen_, DWLnichts_}) {
        rwerkzeug w;
        w.werkzeugsetzen(a);
        // With another tool the request is ignored silently, so a caller must ask getpolyline() to
        // know whether it was taken.
        w.setpolyline(true);
        EXPECT_EQ(w.getpolyline(), a == DWLpolyline_) << a;
        w.setpolyline(false);
        EXPECT_FALSE(w.getpolyline());
    }
}

TEST(Werkzeug, NamePointerAndCatchOfEachTool) {
    struct rfall {
        // -1 means no polygon or no curve, and a bezier of 0 a curve chosen but without points.
        // trimmen is 1 for trimming, 2 for breaking.
        DWLtartcad a;
        std::int32_t farbpolynr, bezier, senkrechte, trimmen, spezial;
        const char* name;
        // zeiger is the pointer with catching off, zeigerfangend with it on. The two can be equal
        // although fang is true: moving nodes keeps 11.
        int zeiger, zeigerfangend;
        bool fang;
    };
    // The DWLpolyline_ rows show which name wins. With a polygon begun at 3 it is "Polygon" even
    // if a curve is chosen; without one, a chosen curve gives "Bezierspline", and the
    // perpendicular mode goes before the curve. DWLKnacken_ without its mode has no name. Blanks
    // at the end belong to the names.
    const rfall faelle[] = {
        {DWLnichts_, -1, -1, 0, 0, 1, "", 11, 11, false},
        {DWLsololinie_, -1, -1, 0, 0, 1, "einzelne Linie  ", 11, 10, true},
        {DWLxlinie_, -1, -1, 0, 0, 1, "X-Linie  ", 11, 10, true},
        {DWLylinie_, -1, -1, 0, 0, 1, "Y-Linie  ", 11, 10, true},
        {DWLrechteck_, -1, -1, 0, 0, 1, "Rechteck  ", 11, 10, true},
        {DWLtext_, -1, -1, 0, 0, 1, "Text  ", 11, 11, false},
        {DWLbitmap_, -1, -1, 0, 0, 1, "Graphikdatei", 11, 11, false},
        {DWLkreis_, -1, -1, 0, 0, 1, "Kreis  ", 11, 10, true},
        {DWLpolyline_, 3, -1, 0, 0, 1, "Polygon  ", 11, 10, true},
        {DWLpolyline_, 3, 0, 0, 0, 1, "Polygon  ", 11, 10, true},
        {DWLpolyline_, -1, 0, 0, 0, 1, "Bezierspline   ", 11, 10, true},
        {DWLpolyline_, -1, -1, 0, 0, 1, "Polygon  ", 11, 10, true},
        {DWLpolyline_, -1, 0, 1, 0, 1, "Senkrechte  ", 11, 10, true},
        {DWLbewegen_, -1, -1, 0, 0, 1, "Objekte markieren ", 11, 11, false},
        {DWLknotmove_, -1, -1, 0, 0, 1, "Knoten verschieben ", 11, 11, true},
        {DWLtabelle_, -1, -1, 0, 0, 1, "Tabelle", 11, 11, false},
        {DWLdiagramm_, -1, -1, 0, 0, 1, "Diagramm", 11, 11, false},
        {DWLspezial_, -1, -1, 0, 0, 1, "Nordpfeil", 11, 10, true},
        {DWLspezial_, -1, -1, 0, 0, 3, "Messlatte", 11, 10, true},
        {DWLspezial_, -1, -1, 0, 0, 5, "Fundament", 11, 10, true},
        {DWLspezial_, -1, -1, 0, 0, 6, "Nordpfeil", 11, 10, true},  // no figure 6: the first stays
        {DWLTrimmen_, -1, -1, 0, 1, 1, "Linie trimmen", 0, 0, false},
        {DWLKnacken_, -1, -1, 0, 2, 1, "Linie knacken", 0, 0, false},
        {DWLKnacken_, -1, -1, 0, 0, 1, "", 0, 0, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        rwerkzeug w;
        // The tool comes first, because setting it would forget the polygon that waehlen(119, ...)
        // begins.
        w.werkzeugsetzen(c.a);
        if (c.farbpolynr >= 0) {
            w.polylinie.waehlen(119, c.farbpolynr);
        }
        if (c.bezier == 0) {
            w.bezier.waehlen();
        }
        if (c.senkrechte != 0) {
            w.senkrechte.mitmaus();
        }
        if (c.trimmen != 0) {
            w.trimmenknacken.waehlen(static_cast<rtrimmenknacken::tart>(c.trimmen));
        }
        ASSERT_EQ(w.spezial.waehlen(c.spezial), c.spezial <= 5);
        ASSERT_EQ(w.polylinie.farbpolynr(), c.farbpolynr);
        ASSERT_EQ(w.bezier.AktBeziernr(), c.bezier);
        ASSERT_EQ(w.senkrechte.bininsenkrechte(), c.senkrechte);
        ASSERT_EQ(w.trimmenknacken.binintrimmenknacken(), c.trimmen);
        EXPECT_EQ(w.objektname(), c.name);
        EXPECT_EQ(static_cast<int>(w.werkzeugzeiger()), c.zeiger);
        EXPECT_EQ(w.fangwerkzeug(), c.fang);
        w.einfangensetzen(true);
        EXPECT_EQ(static_cast<int>(w.werkzeugzeiger()), c.zeigerfangend);
        w.setaktiv(false);  // an inactive drawing names no tool
        EXPECT_EQ(w.objektname(), "");
    }
}

TEST(Werkzeug, ButtonsLatchInTheirGroups) {
    struct rfall {
        int id, werkzeug, stift;
    };
    // The start is tool 110 and pen 134. A tool button moves the first, a pen button the second,
    // and neither touches the other group. Ids such as 103, 126 or 140 leave both alone.
    const rfall faelle[] = {
        {101, 101, 134}, {110, 110, 134}, {114, 114, 134}, {102, 102, 134},
        {142, 110, 134},                       // the special figures latch after their dialog
        {135, 110, 135}, {136, 110, 136}, {134, 110, 134},
        {103, 110, 134}, {126, 110, 134}, {140, 110, 134}, {137, 110, 134}, {133, 110, 134},
    };
    for (const auto& c : faelle) {
        rwerkzeug w;
        w.stiftknopfsetzen(1);
        w.knopfeinrasten(c.id);
        EXPECT_EQ(w.werkzeugknopf(), c.werkzeug) << c.id;
        EXPECT_EQ(w.stiftknopf(), c.stift) << c.id;
    }
    rwerkzeug w;
    w.knopfeinrasten(117);
    w.knopfeinrasten(135);
    w.einfangensetzen(true);
    // One pressed button from each group, and 126, which follows einfangensetzen and not a latch.
    for (int j = 1; j <= 45; ++j) {
        const int id = rwerkzeug::knopfid(j);
        EXPECT_EQ(w.knopfgedrueckt(id), id == 117 || id == 135 || id == 126) << j;
    }
    w = {};
    EXPECT_FALSE(w.schalterknopf(126));
    EXPECT_FALSE(w.schalterknopf(140));
    w.einfangensetzen(true);
    w.ohneshifttastesetzen(schalterja);
    EXPECT_TRUE(w.schalterknopf(126));
    EXPECT_TRUE(w.schalterknopf(140));
    EXPECT_FALSE(w.schalterknopf(110));
    w.stiftknopfsetzen(3);
    w.knopfeinrasten(120);
    w.knoepfeanfang();  // a new tool window
    EXPECT_EQ(w.werkzeugknopf(), 110);
    EXPECT_EQ(w.stiftknopf(), 134);
    // knopfeinrasten(142) leaves the latched tool as it is; this call latches 142 and sets the
    // tool in one step.
    w.spezialwaehlen();  // the special figure's dialog confirmed
    EXPECT_EQ(w.werkzeugknopf(), 142);
    EXPECT_EQ(w.getartcad(), DWLspezial_);
    w.auswahlwerkzeug();
    EXPECT_EQ(w.werkzeugknopf(), 101);
    EXPECT_EQ(w.getartcad(), DWLbewegen_);
}

TEST(Werkzeug, EachToolButtonChoosesItsToolAndSetsItsOwnState) {
    constexpr std::int32_t kw = rwerkzeug::keinwechsel;
    struct rfall {
        int id;
        DWLtartcad art;
        std::int32_t farbpolynr;
        bool geschlossen;
        std::int32_t bezier, senkrechte, trimmen, fragen;
        // What knopfwahl returns. In the table kw goes with exactly those tools that leave curve,
        // perpendicular and trimming as they were.
        rwerkzeug::rwahl wahl;
    };
    // From mitten(): polygon from 4 on, closed, curve of 2 points,
    // perpendicular, break mode, its question off; 7 objects drawn.
    const rfall faelle[] = {
        {101, DWLbewegen_, -1, false, 2, 1, 2, 6, {kw, false}},
        {102, DWLknotmove_, -1, false, -1, 0, 0, 6, {0, false}},
        {110, DWLsololinie_, -1, false, 2, 1, 2, 6, {kw, false}},
        {111, DWLxlinie_, -1, false, 2, 1, 2, 6, {kw, false}},
        {112, DWLylinie_, -1, false, 2, 1, 2, 6, {kw, false}},
        {113, DWLpolyline_, -1, false, -1, 0, 0, 5, {-1, true}},
        {114, DWLpolyline_, 7, true, -1, 0, 0, 5, {-1, true}},
        {115, DWLKnacken_, -1, false, -1, 1, 2, 5, {0, false}},
        {116, DWLTrimmen_, -1, false, -1, 1, 1, 6, {0, false}},
        {117, DWLrechteck_, -1, false, 2, 1, 2, 6, {kw, false}},
        {118, DWLkreis_, -1, false, 2, 1, 2, 6, {kw, false}},
        {119, DWLpolyline_, 7, false, -1, 0, 0, 5, {-1, true}},
        {120, DWLpolyline_, -1, false, 0, 1, 2, 6, {-1, false}},
        {121, DWLtext_, -1, false, 2, 1, 2, 6, {kw, false}},
        {123, DWLbitmap_, -1, false, 2, 1, 2, 6, {kw, false}},
        {124, DWLtabelle_, -1, false, 2, 1, 2, 6, {kw, false}},
        {125, DWLdiagramm_, -1, false, 2, 1, 2, 6, {kw, false}},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.id);
        rwerkzeug w = mitten();
        const auto wahl = w.knopfwahl(c.id, 7);
        ASSERT_TRUE(wahl);
        EXPECT_EQ(*wahl, c.wahl);
        EXPECT_EQ(w.getartcad(), c.art);
        EXPECT_TRUE(w.aktiv());
        // True for the polygon buttons as well: choosing one does not yet start the drawing of
        // segments.
        EXPECT_FALSE(w.getpolyline());
        EXPECT_EQ(w.polylinie.farbpolynr(), c.farbpolynr);
        EXPECT_EQ(w.polylinie.binpolygongeschlossen(), c.geschlossen);
        EXPECT_EQ(w.bezier.AktBeziernr(), c.bezier);
        EXPECT_EQ(w.senkrechte.bininsenkrechte(), c.senkrechte);
        EXPECT_EQ(w.trimmenknacken.binintrimmenknacken(), c.trimmen);
        EXPECT_EQ(w.trimmenknacken.beitrimmendialogzeigen(), c.fragen);
        EXPECT_EQ(w.werkzeugknopf(), 110);  // latching is the click's, not the choice's
    }
    // Commands, switches, pens and the special figures choose no tool here.
    for (int id = 100; id <= 101 + hoechsteknopfnummer(); ++id) {
        if (std::any_of(std::begin(faelle), std::end(faelle), [id](const rfall& c) { return c.id == id; })) {
            continue;
        }
        SCOPED_TRACE(id);
        rwerkzeug w = mitten();
        const rwerkzeug vorher = w;
        // An id that chooses no tool gives an empty result, and the comparison of the whole tool
        // shows that no part was changed on the way.
        EXPECT_FALSE(w.knopfwahl(id, 7));
        EXPECT_EQ(w, vorher);
    }
}

TEST(Werkzeug, HidingLeavesThePolygonButEndsThePolyline) {
    rwerkzeug w = mitten();
    // Setting DWLnichts_ through werkzeugsetzen would put farbpolynr to -1; hiding keeps the start
    // at object 4 and the closed flag.
    w.ausschalten();
    EXPECT_EQ(w.getartcad(), DWLnichts_);
    EXPECT_FALSE(w.aktiv());
    EXPECT_FALSE(w.getpolyline());
    EXPECT_EQ(w.polylinie.farbpolynr(), 4);
    EXPECT_TRUE(w.polylinie.binpolygongeschlossen());
    EXPECT_EQ(w.objektname(), "");
}

}  // namespace

}  // namespace werkzeug_test
