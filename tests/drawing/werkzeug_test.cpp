#include "drawing/editor/werkzeug.h"

#include <gtest/gtest.h>

namespace werkzeug_test {

namespace {

// A tool in the middle of a closed polygon on the perpendicular's mode.
rwerkzeug mitten() {
    rwerkzeug w;
    w.werkzeugsetzen(DWLpolyline_);
    w.fpolyline = true;
    w.binpolygongeschlossen = true;
    w.farbpolynr = 4;
    w.AktBeziernr = 2;
    w.bininsenkrechte = 1;
    w.binintrimmenknacken = 2;
    return w;
}

TEST(Werkzeug, ChoosingAToolEndsThePolylineAndKeepsTheModes) {
    for (DWLtartcad a : {DWLnichts_, DWLsololinie_, DWLpolyline_, DWLbewegen_, DWLknotmove_, DWLKnacken_}) {
        SCOPED_TRACE(a);
        rwerkzeug w = mitten();
        w.werkzeugsetzen(a);
        EXPECT_EQ(w.artcad, a);
        EXPECT_EQ(w.getartcad(), a);
        EXPECT_EQ(w.aktiv(), a != DWLnichts_);
        EXPECT_FALSE(w.fpolyline);
        EXPECT_FALSE(w.binpolygongeschlossen);
        EXPECT_EQ(w.farbpolynr, -1);
        // The modes belong to the buttons that set them.
        EXPECT_EQ(w.AktBeziernr, 2);
        EXPECT_EQ(w.bininsenkrechte, 1);
        EXPECT_EQ(w.binintrimmenknacken, 2);
    }
}

TEST(Werkzeug, OnlyThePolygonToolDrawsAPolyline) {
    for (DWLtartcad a : {DWLpolyline_, DWLsololinie_, DWLbewegen_, DWLnichts_}) {
        rwerkzeug w;
        w.werkzeugsetzen(a);
        w.setpolyline(true);
        EXPECT_EQ(w.getpolyline(), a == DWLpolyline_) << a;
        w.setpolyline(false);
        EXPECT_FALSE(w.getpolyline());
    }
}

TEST(Werkzeug, NamePointerAndCatchOfEachTool) {
    struct rfall {
        DWLtartcad a;
        std::int32_t farbpolynr, bezier, senkrechte, trimmen, spezial;
        const char* name;
        int zeiger, zeigerfangend;
        bool fang;
    };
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
        {DWLspezial_, -1, -1, 0, 0, 6, "", 11, 10, true},
        {DWLTrimmen_, -1, -1, 0, 1, 1, "Linie trimmen", 0, 0, false},
        {DWLKnacken_, -1, -1, 0, 2, 1, "Linie knacken", 0, 0, false},
        {DWLKnacken_, -1, -1, 0, 0, 1, "", 0, 0, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        rwerkzeug w;
        w.werkzeugsetzen(c.a);
        w.farbpolynr = c.farbpolynr;
        w.AktBeziernr = c.bezier;
        w.bininsenkrechte = c.senkrechte;
        w.binintrimmenknacken = c.trimmen;
        w.welchespezialfunktion = c.spezial;
        EXPECT_EQ(w.objektname(), c.name);
        EXPECT_EQ(static_cast<int>(w.werkzeugzeiger()), c.zeiger);
        EXPECT_EQ(w.fangwerkzeug(), c.fang);
        w.einfangen = true;
        EXPECT_EQ(static_cast<int>(w.werkzeugzeiger()), c.zeigerfangend);
        w.fbinaktiv = false;                   // an inactive drawing names no tool
        EXPECT_EQ(w.objektname(), "");
    }
}

TEST(Werkzeug, ButtonsLatchInTheirGroups) {
    struct rfall {
        int id, werkzeug, stift;
    };
    const rfall faelle[] = {
        {101, 101, 134}, {110, 110, 134}, {114, 114, 134}, {102, 102, 134},
        {142, 110, 134},                       // the special figures latch after their dialog
        {135, 110, 135}, {136, 110, 136}, {134, 110, 134},
        {103, 110, 134}, {126, 110, 134}, {140, 110, 134}, {137, 110, 134}, {133, 110, 134},
    };
    for (const auto& c : faelle) {
        rwerkzeug w;
        w.stiftgedrueckt = 134;
        w.knopfeinrasten(c.id);
        EXPECT_EQ(w.werkzeugknopf(), c.werkzeug) << c.id;
        EXPECT_EQ(w.stiftknopf(), c.stift) << c.id;
    }
    rwerkzeug w;
    w.knopfeinrasten(117);
    w.knopfeinrasten(135);
    w.einfangen = true;
    for (int j = 1; j <= 45; ++j) {
        const int id = rwerkzeug::knopfid(j);
        EXPECT_EQ(w.knopfgedrueckt(j), id == 117 || id == 135 || id == 126) << j;
    }
    w = {};
    EXPECT_FALSE(w.schalterknopf(126));
    EXPECT_FALSE(w.schalterknopf(140));
    w.einfangen = true;
    w.ohneshifttaste = schalterja;
    EXPECT_TRUE(w.schalterknopf(126));
    EXPECT_TRUE(w.schalterknopf(140));
    EXPECT_FALSE(w.schalterknopf(110));
}

}  // namespace

}  // namespace werkzeug_test
