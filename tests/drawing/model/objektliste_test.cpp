/*
 * Exercises a list of drawing objects from outside: adding, counting, numbering, reordering,
 * cleaning up and removing, and then the functions that build the layer texts. The calls that get,
 * swap or remove objects work with indexes from 0, where index 0 lies at the back of the drawing,
 * while the number queries count from 1 and answer 0 for none. Every test starts with an empty
 * list. The global ucollec is reset before and after it, because tests change its drawing layer
 * and its layer names.
 */
#include "drawing/model/objektliste.h"

#include "base/umgebung.h"
#include "tests/dienste.h"

namespace objektliste_test {

namespace {

class objektliste : public ::testing::Test {
protected:
    void SetUp() override { ucollecruecksetzen(); }
    void TearDown() override { ucollecruecksetzen(); }
    TObjektliste liste;

    // Adds texts and lines as the letters say ("t" text, "l" line, "L"
    // deleted line) and returns their indexes.
    void fuelle(const std::string& arten) {
        // Any letter but "t" adds a line, and only "L" sets geloescht, so "tLt" gives indexes 0 to
        // 2 with a deleted line at 1.
        for (const char c : arten) {
            const int i = c == 't' ? liste.addtext(ttexte_drwlet{}) : liste.addline(tlinie_drwlet{});
            liste.get(i).geloescht = c == 'L';
        }
    }
    // Runs from the back of the drawing to the front. Deleted objects are not left out, and an
    // object that is neither text nor line shows as "?".
    std::string reihenfolge() const {
        std::string s;
        for (int i = 0; i < liste.count(); ++i) {
            s += liste.get(i).isttext() ? liste.get(i).texte->s_s_t : liste.get(i).linie ? "l" : "?";
        }
        return s;
    }
    void texte(const std::string& namen) {
        for (const char c : namen) {
            ttexte_drwlet t;
            t.s_s_t = std::string(1, c);
            liste.addtext(t);
        }
    }
};

}  // namespace

TEST_F(objektliste, zaehlenundnummernueberspringengeloeschte) {
    fuelle("tLt");
    EXPECT_EQ(liste.gettextcount(), 2);
    EXPECT_EQ(liste.getlinecount(), 0);
    // Object 3 is the second text, so its number among the texts is 2.
    EXPECT_EQ(liste.getnummer(3, tcollecart::cl_text_), 2);
    EXPECT_EQ(liste.getlastnummer(tcollecart::cl_linie_), 0);
    EXPECT_EQ(liste.getfirstnummer(tcollecart::cl_text_), 1);
    EXPECT_EQ(liste.getlastnummer(tcollecart::cl_text_), 3);
    struct rfall {
        int nr;
        int naechste, vorige;
    };
    for (const rfall f : {rfall{0, 0, 0}, {1, 3, 0}, {2, 3, 1}, {3, 0, 1}, {4, 0, 0}}) {
        EXPECT_EQ(liste.getnextnummer(f.nr, tcollecart::cl_text_), f.naechste) << f.nr;
        EXPECT_EQ(liste.getprevnummer(f.nr, tcollecart::cl_text_), f.vorige) << f.nr;
    }
}

TEST_F(objektliste, zreihenfolgeundihreraender) {
    texte("abcd");
    // Index 2 moves to index 0 and the objects before it shift up by one, while swapvor and
    // swapzur below exchange two neighbours only.
    liste.swapnachhinten(2);
    EXPECT_EQ(reihenfolge(), "cabd");
    liste.swapnachvorne(1);
    EXPECT_EQ(reihenfolge(), "cbda");
    liste.swapvor(0);
    EXPECT_EQ(reihenfolge(), "bcda");
    liste.swapzur(3);
    EXPECT_EQ(reihenfolge(), "bcad");
    liste.swapvor(3);                          // already in front
    liste.swapzur(0);                          // already at the back
    EXPECT_EQ(reihenfolge(), "bcad");
}

TEST_F(objektliste, ebenenwahl) {
    texte("a");
    tobjekt_drwlet& o = liste.get(0);
    o.ebene = 7;
    // Only 5 to 24 choose a layer, which is the number less 4. Anything outside leaves the
    // object's layer as it was.
    for (const int nr : {0, 4, 25, -1}) {
        TObjektliste::handleswapebene(nr, o);
        EXPECT_EQ(o.ebene, 7) << nr;
    }
    TObjektliste::handleswapebene(5, o);
    EXPECT_EQ(o.ebene, 1);
    TObjektliste::handleswapebene(24, o);
    EXPECT_EQ(o.ebene, 20);
}

TEST_F(objektliste, aufraeumenentferntgeloeschteundundomarken) {
    fuelle("LL");
    liste.Undo_Infos_aufraeumen();
    EXPECT_EQ(liste.count(), 0);
    fuelle("tLt");
    // The marks sit on both texts. Once the deleted line is gone, the second text moves from index
    // 2 to 1, and its redonr must be 0 there.
    liste.get(0).undonr = 3;
    liste.get(2).redonr = 4;
    liste.Undo_Infos_aufraeumen();
    ASSERT_EQ(liste.count(), 2);
    EXPECT_EQ(liste.get(0).undonr, 0);
    EXPECT_EQ(liste.get(1).redonr, 0);
}

TEST_F(objektliste, neueobjekteaufderzeichenebeneundeigenekopien) {
    ucollec.aktzeichenebene = 9;
    tpolygon_drwlet p;
    p.pyg.init();
    p.pyg.add(1, 2);
    p.pyg.add(3, 4);
    const int i = liste.addpolygon(p);
    // Refilling p after the call must not reach the list: the stored polygon keeps two points, and
    // its first x, read with index 1, stays 1 and not 9.
    p.pyg.init();
    p.pyg.add(9, 9);
    const tobjekt_drwlet& o = liste.get(i);
    EXPECT_EQ(o.ebene, 9);
    ASSERT_TRUE(o.istpolygon());
    EXPECT_EQ(o.polyg->pyg.getanz(), 2);
    EXPECT_EQ(o.polyg->pyg.getxwert(1), 1);
    tucollecmesswert d;
    d.anzwerte = 3;
    d.aregre = 7;                              // worked out when painted, not copied
    const int k = liste.adddiagrammmit(d);
    EXPECT_EQ(liste.get(k).diagramm->anzwerte, 3);
    EXPECT_EQ(liste.get(k).diagramm->aregre, 0);
    tucollectabelle t;
    t.anzzeilen = 5;
    EXPECT_EQ(liste.get(liste.addtabellemit(t)).tabelle->anzzeilen, 5);
}

TEST_F(objektliste, bilderhinzufuegenundentfernen) {
    const int b = liste.addbitmap();
    ASSERT_EQ(b, 0);
    EXPECT_EQ(liste.get(b).art, tcollecart::cl_bitmap_);
    EXPECT_EQ(liste.get(b).bittmapp->selek, true);
    // A picture whose file cannot be loaded is not added.
    tbittmap fehlt("gibtesnicht");
    EXPECT_EQ(liste.addbitmapmit(fehlt), -1);
    EXPECT_EQ(liste.count(), 1);
    texte("a");
    liste.get(0).geloescht = true;
    liste.deletebitmaps();                     // deleted ones too
    EXPECT_EQ(reihenfolge(), "a");
    const tobjekt_drwlet* a = &liste.get(0);
    // The object is found by its address. The first call gives the index it had, and -1 means that
    // the list does not hold it.
    EXPECT_EQ(liste.remove(a), 0);
    EXPECT_EQ(liste.remove(a), -1);
    EXPECT_EQ(liste.count(), 0);
}

TEST_F(objektliste, ebenentexte) {
    struct rfall {
        int stufe;
        std::string zusatz;
        int hoehe, breite;
    };
    // Stage 1 has no layers and so no suffix. Stages 2 and 3 share text and height but differ in
    // width.
    for (const rfall& f : {rfall{1, "", 100, 150}, {2, "   #7", 300, 150}, {3, "   #7", 300, 200}}) {
        cadversion() = f.stufe;
        EXPECT_EQ(ebenenzusatztext(7), f.zusatz);
        EXPECT_EQ(ebenencombohoehe(), f.hoehe);
        EXPECT_EQ(ebenencombobreite(), f.breite);
    }
    cadversion() = 1;
    EXPECT_EQ(ebenenlistentext(), "");
    cadversion() = 2;
    const std::string zwei = ebenenlistentext();
    EXPECT_EQ(zwei.substr(0, 17), "Ebene 1|Ebene 2|E");
    EXPECT_EQ(zwei.substr(zwei.size() - 9), "Ebene 20|");
    cadversion() = 3;
    // Entry 2 is the second name in the list. At stage 3 each name fills 22 characters plus "|",
    // so it starts at 23, is cut after "Ebenen", and 20 layers give 460 characters.
    ucollec.ebenenname[2] = "Eine sehr lange Ebenenbezeichnung";
    const std::string drei = ebenenlistentext();
    EXPECT_EQ(drei.substr(23, 23), "Eine sehr lange Ebenen|");
    EXPECT_EQ(drei.size(), 20u * 23u);
}

}  // namespace objektliste_test
