#include "drawing/editor/werkzeuge/polylinie.h"

#include <gtest/gtest.h>

namespace polylinie_test {

namespace {

TEST(Polylinie, ButtonsChooseAPolylineOrAPolygonFromTheObjectsDrawn) {
    struct rfall {
        int id;
        std::int32_t farbpolynr;
        bool geschlossen;
    };
    const rfall faelle[] = {
        {113, -1, false},  // a plain polyline
        {114, 6, true},    // an outlined polygon from object 6 on
        {119, 6, false},   // a filled one
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.id);
        rpolylinie p;
        p.waehlen(114, 2);
        p.setzen(true);
        p.waehlen(c.id, 6);
        EXPECT_EQ(p.farbpolynr(), c.farbpolynr);
        EXPECT_EQ(p.polygon(), c.farbpolynr >= 0);
        EXPECT_EQ(p.binpolygongeschlossen(), c.geschlossen);
        EXPECT_TRUE(p.getpolyline());  // choosing ends nothing drawn; the tool change does
    }
    // Other buttons are no business of this tool.
    for (int id : {101, 110, 112, 115, 118, 120, 142}) {
        rpolylinie p;
        p.waehlen(119, 3);
        const rpolylinie vorher = p;
        p.waehlen(id, 9);
        EXPECT_EQ(p, vorher) << id;
    }
}

TEST(Polylinie, TheNextPolygonStartsAfterTheLastOneAndAPolylineStaysOne) {
    struct rfall {
        const char* name;
        int id;               // chosen with 2 objects
        std::int32_t danach;  // farbpolynr after the segments became 5 objects
    };
    const rfall faelle[] = {
        {"polygon", 114, 5},
        {"filled polygon", 119, 5},
        {"polyline", 113, -1},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        rpolylinie p;
        p.waehlen(c.id, 2);
        p.setzen(true);
        p.segmenteuebernommen(5);
        EXPECT_EQ(p.farbpolynr(), c.danach);
        EXPECT_TRUE(p.getpolyline());  // the drawing of segments ends on its own
        p.setzen(false);
        EXPECT_FALSE(p.getpolyline());
    }
}

TEST(Polylinie, ForgettingAndResetting) {
    rpolylinie p;
    p.waehlen(114, 4);
    p.setzen(true);
    p.polygonvergessen();  // the objects changed under it
    EXPECT_EQ(p.farbpolynr(), -1);
    EXPECT_TRUE(p.binpolygongeschlossen());
    EXPECT_TRUE(p.getpolyline());
    p.waehlen(114, 4);
    p.zuruecksetzen();  // another tool
    EXPECT_EQ(p, rpolylinie{});
}

}  // namespace

}  // namespace polylinie_test
