/*
 * Tests the layer functions of a drawing: deleting, inverting the selection, counting, saving and
 * merging by layer, and the limits on layer numbers. The fixture fills a fresh drawing with six
 * lines on the layers 2, 5, 1, 2, 4 and 5, and the expected lists follow that order. Changes to
 * the object list go through tzeichnungsprobe, while results are read from the drawing itself.
 * Layer numbers count from 1, but arrays and bits indexed by layer start at 0. The drawing shares
 * global state with the object model, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/editor/zeichnung.h"
#include "tests/drawing/zeichnungshilfe.h"

namespace ebenen_test {

namespace {

class ebenen : public ::testing::Test {
protected:
    std::unique_ptr<tdrwlet> d;

    void SetUp() override {
        zeichnungszustandzuruecksetzen();
        d = std::make_unique<tdrwlet>("Test", tfensterid{}, 3);
        // Layers of the objects in list order.
        for (int e : {2, 5, 1, 2, 4, 5}) {
            tlinie_drwlet l;
            l.x1 = e;
            const int i = tzeichnungsprobe::objekte(*d).addline(l);
            // The layer is set on the stored object through the index addline returned, not on the
            // local line.
            tzeichnungsprobe::objekte(*d).get(i).ebene = e;
        }
    }
    void TearDown() override {
        d.reset();
        zeichnungszustandzuruecksetzen();
    }
    // Deleted objects stay in the list with a mark, so the layers are collected by that mark and
    // not by count().
    std::vector<int> sichtbar() const {
        std::vector<int> e;
        for (int i = 0; i < d->objekte().count(); ++i) {
            if (!tzeichnungsprobe::objekte(*d).get(i).geloescht) {
                e.push_back(d->objekte().get(i).ebene);
            }
        }
        return e;
    }
    // Gives one entry per list position, deleted or not, so the result lines up with the tables
    // below.
    std::vector<int> markiert() const {
        std::vector<int> m;
        for (int i = 0; i < d->objekte().count(); ++i) {
            m.push_back(d->objekte().get(i).janein);
        }
        return m;
    }
};

TEST_F(ebenen, loeschenzweierebenenisteinrueckgaengigschritt) {
    std::array<bool, ebenenanzahl> w{};
    // Index 1 is layer 2 and index 4 is layer 5, so four of the six objects go and layers 1 and 4
    // remain.
    w[1] = w[4] = true;
    // Marked as saved first, so that the later check shows the deletion itself clearing the mark.
    d->inhostdateigesichert();
    ASSERT_TRUE(d->ebenenloeschenmit(w));
    EXPECT_EQ(sichtbar(), (std::vector<int>{1, 4}));
    EXPECT_FALSE(d->gesichert());
    EXPECT_EQ(d->undoschritte().count(), 1);
    // One undo brings back the four objects in their old places and empties the undo list, which
    // the check for no new step below relies on.
    ASSERT_TRUE(tzeichnungsprobe::undo(*d).undo(1, 1, tzeichnungsprobe::objekte(*d), tzeichnungsprobe::redo(*d)));
    EXPECT_EQ(sichtbar(), (std::vector<int>{2, 5, 1, 2, 4, 5}));
    // Layers without objects: nothing deleted, no step.
    std::array<bool, ebenenanzahl> leer{};
    leer[10] = true;
    EXPECT_FALSE(d->ebenenloeschenmit(leer));
    EXPECT_EQ(d->undoschritte().count(), 0);
}

TEST_F(ebenen, aktionen) {
    struct rfall {
        const char* name;
        std::int32_t auswahlebene;
        std::vector<int> vorher, nachher;
        bool geaendert;
    };
    // Only objects on the selection layer are inverted, with 0 standing for every layer. For layer
    // 5 the positions 1 and 5 flip, while the selected object at position 2 lies on layer 1 and
    // stays selected. A layer without objects returns false.
    const rfall faelle[] = {
        {"alle Ebenen", 0, {0, 1, 0, 0, 0, 0}, {1, 0, 1, 1, 1, 1}, true},
        {"nur Ebene 5", 5, {0, 1, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 1}, true},
        {"leere Ebene 9", 9, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < d->objekte().count(); ++i) {
            tzeichnungsprobe::objekte(*d).get(i).janein =
                static_cast<std::uint8_t>(c.vorher[static_cast<std::size_t>(i)]);
        }
        d->auswahlebenesetzen(c.auswahlebene);
        EXPECT_EQ(d->auswahlumkehren(), c.geaendert);
        EXPECT_EQ(markiert(), c.nachher);
    }
    d->ebenenobjektezaehlen();
    // The counts are indexed by layer minus one: index 1 holds the two objects of layer 2, and
    // index 2 is the empty layer 3.
    EXPECT_EQ(d->ebenenwahl.anzobjekteproebene[1], 2);
    EXPECT_EQ(d->ebenenwahl.anzobjekteproebene[4], 2);
    EXPECT_EQ(d->ebenenwahl.anzobjekteproebene[2], 0);
    // One layer saved: its objects only, the drawing's state left; an empty layer writes nothing.
    d->alsungesichertmarkieren();
    tzeilenschreiber f;
    ASSERT_TRUE(d->ebenensichernin(f, 5));
    // rfind with start position 0 matches only at the beginning, so this checks that the text
    // opens with the header line.
    EXPECT_EQ(f.text().rfind("DRWLET0005\r\n", 0), 0u);
    EXPECT_EQ(d->aktzeichenebene(), 1);
    // Saving a single layer must not mark the whole drawing as saved.
    EXPECT_FALSE(d->gesichert());
    tzeilenschreiber g;
    EXPECT_FALSE(d->ebenensichernin(g, 3));
    EXPECT_TRUE(g.text().empty());
    auto zwei = std::make_unique<tdrwlet>("Zwei", tfensterid{}, 3);
    tzeilenleser l(f.text());
    ASSERT_TRUE(zwei->load(l, false, false, false, false, false, false, true));
    // The two objects of layer 5 come back when the text is loaded into a second drawing.
    EXPECT_EQ(zwei->objekte().count(), 2);
    // Reduce: every object onto one layer.
    d->ebenenreduzierenauf(7);
    // The parentheses make six entries of value 7; braces would make the two entries 6 and 7.
    EXPECT_EQ(sichtbar(), (std::vector<int>(6, 7)));
}

// The layer rules: shown bits beyond the drawing's layers are dropped, the
// drawing layer stays 1..20 and the selection layer 0..20 (0: all), and
// the object model follows both layers.
TEST_F(ebenen, ebenenregeln) {
    struct rbits {
        std::int32_t gesetzt, gezeigt;
    };
    // The setter masks rather than rejects: -1 has every bit set and comes back as allebits, and
    // bit 25 is dropped while the 4 beside it stays.
    const rbits bits[] = {
        {0x15, 0x15},
        {0, 0},
        {tdrwlet::allebits, tdrwlet::allebits},
        {tdrwlet::allebits | (1 << ebenenanzahl), tdrwlet::allebits},
        {-1, tdrwlet::allebits},
        {(1 << 25) | 4, 4},
    };
    for (const auto& c : bits) {
        SCOPED_TRACE(c.gesetzt);
        d->set_drwlet_ebenen_darstellen_bits(c.gesetzt);
        EXPECT_EQ(d->get_drwlet_ebenen_darstellen_bits(), c.gezeigt);
    }
    struct rebene {
        std::int32_t gesetzt, zeichenebene, auswahlebene;
    };
    // Values out of range are clamped to the nearest limit. The lower limits differ, so 0 and -3
    // give drawing layer 1 but selection layer 0, and one above ebenenanzahl gives ebenenanzahl
    // for both.
    const rebene lagen[] = {
        {7, 7, 7},
        {0, 1, 0},
        {-3, 1, 0},
        {ebenenanzahl, ebenenanzahl, ebenenanzahl},
        {ebenenanzahl + 1, ebenenanzahl, ebenenanzahl},
    };
    for (const auto& c : lagen) {
        SCOPED_TRACE(c.gesetzt);
        d->zeichenebenesetzen(c.gesetzt);
        d->auswahlebenesetzen(c.gesetzt);
        EXPECT_EQ(d->aktzeichenebene(), c.zeichenebene);
        EXPECT_EQ(d->aktu_auswahlebene(), c.auswahlebene);
        // ucollec is the object model's own copy of both layers and must change together with the
        // drawing's.
        EXPECT_EQ(ucollec.aktzeichenebene, c.zeichenebene);
        EXPECT_EQ(ucollec.auswahlebene, c.auswahlebene);
    }
}

}  // namespace

}  // namespace ebenen_test
