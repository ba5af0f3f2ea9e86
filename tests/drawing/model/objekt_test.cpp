/*
 * Pins down the behaviour of drawing objects: how their flag words are read and set, how an object
 * of each kind is measured, moved, scaled, turned, compared and found by a click or rubber band. A
 * test usually takes a fresh object with fixed coordinates from one helper, changes a field or
 * two, and compares the answers with a table of cases worked out by hand. Layer selection,
 * mirroring, version level, zoom and PDF support are global state, so the fixture resets globals
 * around its tests, and the tests outside it call the reset themselves where they need it. Keys
 * come from a scripted input that the fixture installs before the test body runs.
 */
#include "drawing/model/objekt_drwlet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/graphics/blatt.h"
#include "tests/dienste.h"

namespace objekt_test {

namespace {

// What the coordinate getters answer for an object that is deleted or has no kind. The tests
// compare it with ==, so it has to be this exact value and not merely something very small.
constexpr double fehlt = -1e20;
// The 20 low bits, one for each of layers 1 to 20; layer n is bit n - 1, so layer 4 is 8. Passing
// this mask switches layer filtering off for the usable layers.
constexpr std::int32_t alleebenen = (1 << 20) - 1;

// Writes straight through o.linie, so the object must already hold a line record. tuep is
// overwritten as well: reshaping a circle or rectangle without passing its tuep again turns it
// back into a plain line with tuep 0.
void punkte(tobjekt_drwlet& o, double x1, double y1, double x2, double y2, std::int32_t tuep = 0) {
    o.linie->x1 = x1;
    o.linie->y1 = y1;
    o.linie->x2 = x2;
    o.linie->y2 = y2;
    o.linie->tuep = tuep;
}

// One object of each kind with a record that makes every query answer.
std::unique_ptr<tobjekt_drwlet> objekt(tcollecart art, std::int32_t tuep = 0) {
    // Kinds outside the switch come back with art set but no record, which the test of kinds 0 and
    // 6 relies on. tuep reaches only the line record; for other kinds it is ignored.
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = art;
    switch (art) {
    case tcollecart::cl_linie_:
        o->linie = std::make_unique<tlinie_drwlet>();
        // The differences are 30 and 40, so the length is 50. With tuep 3 the same two points give
        // a circle of radius 50 around (10, 20), with tuep 1 a rectangle from (10, 20) to (40,
        // 60).
        punkte(*o, 10, 20, 40, 60, tuep);
        break;
    case tcollecart::cl_text_:
        o->texte = std::make_unique<ttexte_drwlet>();
        o->texte->x1 = 5000;
        o->texte->y1 = 3000;
        o->texte->s_s_t = "abc";
        break;
    case tcollecart::cl_bitmap_:
        o->bittmapp = std::make_unique<tbittmap>("bild");
        // rx and ry are the upper left corner, and the height runs downwards: the opposite corner
        // is (100 + 30, 200 - 20) = (130, 180).
        o->bittmapp->rx = 100;
        o->bittmapp->ry = 200;
        o->bittmapp->rb = 30;
        o->bittmapp->rh = 20;
        break;
    case tcollecart::cl_poly_:
        o->polyg = std::make_unique<tpolygon_drwlet>();
        // Points are numbered from 1, so (50, 50) is point 3. Segment n ends at point n, which
        // makes segment 1 the closing one from point 3 back to point 1.
        o->polyg->pyg.add(0, 0);
        o->polyg->pyg.add(100, 0);
        o->polyg->pyg.add(50, 50);
        break;
    case tcollecart::cl_bezier_:
        o->bezier = std::make_unique<tbezier_drwlet>();
        // Four x values come first, then four y values: the points are (0, 0), (10, 10), (20, 0)
        // and (30, 10). Unlike polygon points, these knots count from 0.
        o->bezier->xy = {0, 10, 20, 30, 0, 10, 0, 10};
        break;
    case tcollecart::cl_tabelle_:
        o->tabelle = std::make_unique<tucollectabelle>();
        // The tests expect this table to span x from 10 to 10 + 20 = 30 and y from 50 down to 44,
        // a height of 6 that matches 4 + 2.
        o->tabelle->xleg = 10;
        o->tabelle->yleg = 50;
        o->tabelle->mybreite = 20;
        o->tabelle->mysumhoehe = 4;
        o->tabelle->mygetzeilenhoehe = 2;
        break;
    case tcollecart::cl_diagramm_:
        o->diagramm = std::make_unique<tucollecmesswert>();
        // Width and depth keep their defaults of 10, so the diagram covers x from 10 to 20 and y
        // from 40 to 50.
        o->diagramm->links = 10;
        o->diagramm->oben = 50;
        break;
    default:
        break;
    }
    return o;
}

// The kinds for which objekt() builds a record. cl_nichts_ and cl_fonts_ are left out on purpose:
// they have no record and get separate checks.
const tcollecart allearten[] = {tcollecart::cl_linie_, tcollecart::cl_text_,    tcollecart::cl_bitmap_,
                                tcollecart::cl_poly_,  tcollecart::cl_bezier_,  tcollecart::cl_tabelle_,
                                tcollecart::cl_diagramm_};

// Gives each test the same starting globals and a keyboard the test can script. Tests change
// ucollec, cadversion() and bildzustand freely, and without the reset a mirrored axis or a
// selected layer would leak into the next test.
class objekttest : public tblatttest {
protected:
    // Tests assign its gedrueckt set directly. It is declared before dienste, which is handed a
    // pointer to it, so it is also destroyed after dienste.
    theadlesseingabe eingabe;
    tdienste dienste;

    void SetUp() override {
        // The base sheet is set up first, then the globals, and the scripted input is installed
        // last. Among the things put back are cadversion() to 1 and PDF support to off, both of
        // which the tests take as their starting point.
        tblatttest::SetUp();
        geraeteblatt();
        ucollecruecksetzen();
        bildzustandzuruecksetzen();
        dienste.setze(&eingabe);
    }
    void TearDown() override {
        // Runs in the reverse order of SetUp. The input is taken out of service while eingabe
        // still exists, since members are destroyed only after TearDown has returned.
        dienste.zuruecksetzen();
        ucollecruecksetzen();
        tblatttest::TearDown();
    }
};

// ---------------------------------------------------------------- flags

TEST(objektflags, linienarten) {
    // The kind number is not simply the bit position. Bits 0 to 4 carry kinds from 1 upwards (16
    // is bit 4, kind 5), 32, 64 and 128 are separate options, and from 512 on the kind is the bit
    // position minus 1: 512 is bit 9, kind 8, and 32768 is bit 15, kind 14. istpfeillinie answers
    // true both for 4 | 128, next to kind 3, and for 512, a kind of its own. A word with only
    // option bits, or with 65536, has kind 0.
    const struct {
        std::int32_t w;
        std::int32_t art;
        bool mass, pfeil, gelaende, boeschung, symbol;
    } faelle[] = {
        {0, 0, false, false, false, false, false},   {1, 1, true, false, false, false, false},
        {16, 5, true, false, false, false, false},   {4 | 128, 3, true, true, false, false, false},
        {512, 8, false, true, false, false, false},  {1024, 9, false, false, true, false, false},
        {2048, 10, false, false, false, true, false}, {32768, 14, false, false, false, false, true},
        {32 | 64, 0, false, false, false, false, false}, {65536, 0, false, false, false, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.w);
        EXPECT_EQ(getlinienart(f.w), f.art);
        EXPECT_EQ(istmasslinie(f.w), f.mass);
        EXPECT_EQ(istpfeillinie(f.w), f.pfeil);
        EXPECT_EQ(istgelaendelinie(f.w), f.gelaende);
        EXPECT_EQ(istboeschungslinie(f.w), f.boeschung);
        EXPECT_EQ(istsymbollinie(f.w), f.symbol);
    }
    // Each value starts from an empty word. 1 to 14 must survive the round trip, while -1, 0 and
    // 15 lie outside the range and have to leave kind 0.
    for (std::int32_t art = -1; art <= 15; ++art) {
        std::int32_t w = 0;
        setzelinienart(w, art);
        EXPECT_EQ(getlinienart(w), art >= 1 && art <= 14 ? art : 0) << art;
    }
    // Both options speak in the codes 5 and 6 but with opposite polarity. Bit 32 set reads as 6
    // for getmitmasspfeilen, bit 64 set reads as 5 for getmitmassstrichen, so an empty word
    // answers 5 for the one and 6 for the other. Setting the second option must leave the first
    // alone: 32 becomes 32 + 64 = 96.
    std::int32_t w = 0;
    setzemitmasspfeilen(w, 5);
    EXPECT_EQ(w, 0);
    setzemitmasspfeilen(w, 6);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(getmitmasspfeilen(32), 6);
    EXPECT_EQ(getmitmasspfeilen(0), 5);
    setzemitmassstrichen(w, 6);
    EXPECT_EQ(w, 32);
    setzemitmassstrichen(w, 5);
    EXPECT_EQ(w, 96);
    EXPECT_EQ(getmitmassstrichen(64), 5);
    EXPECT_EQ(getmitmassstrichen(0), 6);
}

TEST(objektflags, textbits) {
    // The alignment sits in the two low bits. The unused combination 3 reads as 1, and 4 reads as
    // 0 because higher bits belong to other options.
    const std::pair<std::int32_t, std::int32_t> ausrichtung[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}};
    for (const auto& [w, a] : ausrichtung) {
        EXPECT_EQ(gettextausrichtung(w), a) << w;
    }
    std::int32_t w = 0;
    // Whatever 3 stores, setting 0 afterwards has to clear both alignment bits; a setter that only
    // ORs bits in would fail here.
    setzetextausrichtung(w, 3);
    setzetextausrichtung(w, 0);
    EXPECT_EQ(w, 0);
    // Code 6 leaves the box bit 4 and the background bit 8 clear, code 5 sets them. With alignment
    // 2 still in place the word becomes 2 + 4 + 8 = 14.
    setzetextausrichtung(w, 2);
    setzetextkasten(w, 6);
    setzetexthintergrundloeschen(w, 6);
    EXPECT_EQ(w, 2);
    setzetextkasten(w, 5);
    setzetexthintergrundloeschen(w, 5);
    EXPECT_EQ(w, 14);
    EXPECT_EQ(gettextkasten(w), 5);
    EXPECT_EQ(gettexthintergrundloeschen(w), 5);
    EXPECT_EQ(gettextkasten(2), 6);
    EXPECT_EQ(gettexthintergrundloeschen(2), 6);
}

TEST(objektflags, initialisierer) {
    tpolygon_drwlet p;
    // The init functions reset the style and leave the geometry: the point count stays 1 while
    // symbolnr and the hatch angle go back to 1 and 45. Callers can therefore use them on an
    // object that already has its points.
    p.pyg.add(1, 2);
    p.symbolnr = 9;
    p.schraffstrichelung.neig = 3;
    initpolygon(p);
    EXPECT_EQ(p.pyg.getanz(), 1);
    EXPECT_EQ(p.symbolnr, 1);
    EXPECT_EQ(p.schraffstrichelung.neig, 45);
    tbezier_drwlet b;
    // Distinct values in xy show that the coordinates come through untouched, while the segment
    // count, the closing code and the pen are set back to their defaults.
    b.xy = {1, 2, 3, 4, 5, 6, 7, 8};
    b.anzahlpunkte = 3;
    b.schliessen = 5;
    initbezier(b);
    EXPECT_EQ(b.xy[7], 8);
    EXPECT_EQ(b.anzahlpunkte, 25);
    EXPECT_EQ(b.schliessen, 6);
    EXPECT_EQ(b.myumrisstift, (rstifttype_ext{0.2f, 0, 0, 0}));
    tucollecdiagrammstyledaten d;
    d.rmag = 1;
    initdiagrammstyle(d);
    EXPECT_EQ(d.linienstift, (rstifttype_ext{0.4f, 255, 0, 0}));
    EXPECT_EQ(d.rmag, 25);
}

TEST(objektflags, ebeneinbits) {
    // This test runs without the fixture, so it sets up the layer bits itself.
    ucollecruecksetzen();
    // -1 has each bit set, so a false answer in those rows comes from the layer number: 0, 21 and
    // -3 are outside 1 to 20 and belong to no mask. {2, 1} fails because 2 is the bit of layer 2.
    const struct {
        std::int32_t bits, ebene;
        bool drin;
    } faelle[] = {{-1, 0, false}, {-1, 1, true}, {1, 1, true}, {2, 1, false},
                  {-1, 20, true}, {1 << 19, 20, true}, {-1, 21, false}, {-1, -3, false}};
    for (const auto& f : faelle) {
        EXPECT_EQ(ebeneinbits(f.bits, f.ebene), f.drin) << f.bits << " " << f.ebene;
    }
}

// ---------------------------------------------------------------- deleted objects

TEST_F(objekttest, geloeschteobjektesindabwesend) {
    // Every query and change of an object, each answering the absent form.
    using tprobe = std::function<bool(tobjekt_drwlet&)>;
    // A probe returns true when the object behaves as absent. Out parameters start with odd
    // values, so a probe can tell "left alone" from "written".
    const std::pair<const char*, tprobe> proben[] = {
        {"kind tests", [](tobjekt_drwlet& o) {
             return !o.istlinie() && !o.isttext() && !o.istbitmap() && !o.istpolygon() && !o.istbezier() &&
                    !o.isttabelle() && !o.istdiagramm() && !o.istgefuelltesobjekt();
         }},
        {"getters", [](tobjekt_drwlet& o) {
             return o.getx1() == fehlt && o.gety1() == fehlt && o.getx2() == fehlt && o.gety2() == fehlt &&
                    o.getneigunglinie() == 0;
         }},
        {"pen", [](tobjekt_drwlet& o) {
             // was is cleared to 0, but the width must keep its 7. A caller can thus pass its
             // current width in and still has it when the object has no pen.
             std::int32_t was = 9;
             float w = 7;
             rcolor_ext c{1, 2, 3};
             return !o.getstift_farbe(was, w, c) && was == 0 && w == 7;
         }},
        {"extent", [](tobjekt_drwlet& o) {
             // The two extent methods order their arguments differently: getumriss takes xmin,
             // ymin, xmax, ymax, while minmaxbestimmen takes xmin, xmax, ymin, ymax. That is why b
             // and c change places in the second call.
             double a = 1, b = 2, c = 3, d = 4;
             const bool e = o.getumriss(a, b, c, d, 1, 1);
             o.minmaxbestimmen(a, c, b, d, 0);
             return !e && a == 1 && b == 2 && c == 3 && d == 4;
         }},
        {"hit tests", [](tobjekt_drwlet& o) {
             // The limits are generous on purpose. A rubber band of +-1e9 encloses each object
             // built by objekt(), and a start distance of 1e300 rules out no end point, so
             // distance cannot be the reason for a miss there.
             std::int32_t inr = 0;
             double xn = 0, yn = 0, ab = 1e300;
             return !o.finden(20, 10, 1, 1, 1000, 1000, alleebenen) &&
                    !o.istdrin(-1e9, -1e9, 1e9, 1e9, alleebenen) &&
                    !o.polyliniefinden(inr, 50, 0, 1000, 1000, alleebenen) &&
                    !o.linienendenfinden(xn, yn, ab, 0, 0, 1, 1, alleebenen) &&
                    !o.punktfinden(inr, 0, 0, 1e9, 1e9, alleebenen);
         }},
    };
    using tveraenderung = std::function<void(tobjekt_drwlet&)>;
    // Changes that must have no effect on a deleted object. After each one the object is compared
    // with a fresh one.
    const std::pair<const char*, tveraenderung> veraenderungen[] = {
        {"move", [](tobjekt_drwlet& o) { o.add_dx_dy(3, 4); }},
        {"knots", [](tobjekt_drwlet& o) {
             // Goes one below and one above knots 1 and 2, to cover kinds that count from 0 as
             // well as those that count from 1.
             for (std::int32_t k = 0; k <= 3; ++k) {
                 o.setze_x_y_1pkt(k, 99, 99, 0);
             }
         }},
        {"putters", [](tobjekt_drwlet& o) {
             o.putx1(1);
             o.puty1(1);
             o.putx2(1);
             o.puty2(1);
         }},
        {"pen", [](tobjekt_drwlet& o) { o.aenderestift_farbe(3, 9, {9, 9, 9}); }},
        {"zoom", [](tobjekt_drwlet& o) {
             o.myzoomx(0, 2, 1);
             o.myzoomy(0, 2, 1);
             o.myzoomchar(-2, 1);
         }},
        {"rotate", [](tobjekt_drwlet& o) { o.drehen(0, 1, 0, 0, 90, 1, 1); }},
    };
    for (const tcollecart art : allearten) {
        SCOPED_TRACE(static_cast<int>(art));
        // One object goes through the whole list of changes. If one of them gets past the deleted
        // flag, the comparisons after it are likely to fail too, so the first name reported is the
        // one to look at.
        auto o = objekt(art);
        o->geloescht = true;
        for (const auto& [name, probe] : proben) {
            EXPECT_TRUE(probe(*o)) << name;
        }
        for (const auto& [name, veraendern] : veraenderungen) {
            // Not flagged as deleted, and still comparable: objektegleich does not look at
            // geloescht.
            auto vorher = objekt(art);
            veraendern(*o);
            EXPECT_TRUE(objektegleich(*o, *vorher)) << name;
        }
    }
    // Kinds 0 and 6 answer alike without being flagged.
    for (const tcollecart art : {tcollecart::cl_nichts_, tcollecart::cl_fonts_}) {
        auto o = objekt(art);
        // A line record on an object that is not a line: the answers have to follow art and not
        // the record that happens to be present.
        o->linie = std::make_unique<tlinie_drwlet>();
        for (const auto& [name, probe] : proben) {
            // The hit tests are skipped because they expect istdrin to be false, and for an object
            // of no kind it is true, as checked below.
            if (std::string(name) != "hit tests") {
                EXPECT_TRUE(probe(*o)) << name;
            }
        }
        // Without a known kind there is nothing to compare, so such an object is not even equal to
        // itself.
        EXPECT_FALSE(objektegleich(*o, *o));
        // A rubber band holds an object of no kind.
        EXPECT_TRUE(o->istdrin(0, 0, 0, 0, alleebenen));
    }
}

// ---------------------------------------------------------------- knots

TEST_F(objekttest, knotenmittasten) {
    // The separate X and Y keys and the difference between the two Shift keys are tested at level
    // 3; the end of the test drops to level 1.
    cadversion() = 3;
    // Shift holds the knot on a line of the given slope through the first point's old position
    // (10, 20), even when knot 1 itself moves. Slope 0.5 at x = 5 gives y = 20 + 0.5 * (5 - 10) =
    // 17.5; measured from the far end (40, 60) it would be 42.5. Slope 2 at y = 7 gives x = 10 -
    // 13 / 2 = 3.5. X takes over only x, Y only y, and X wins when both are down. Knot 3 does not
    // exist on a line and changes nothing.
    const struct {
        const char* name;
        std::vector<ttaste> tasten;
        std::int32_t knoten;
        double neig;
        double x1, y1, x2, y2;
    } faelle[] = {
        {"plain 1", {}, 1, 0, 5, 7, 40, 60},
        {"plain 2", {}, 2, 0, 10, 20, 5, 7},
        // Slope 2 is not below 1: x comes from y.
        {"shift 2", {ttaste::linkeshift}, 2, 2, 10, 20, 10 + (7 - 20) / 2.0, 7},
        {"shift 0.5", {ttaste::linkeshift}, 2, 0.5, 10, 20, 5, 20 + 0.5 * (5 - 10)},
        {"shift knot 1", {ttaste::linkeshift}, 1, 0.5, 5, 20 + 0.5 * (5 - 10), 40, 60},
        {"right shift at level 3", {ttaste::rechteshift}, 2, 2, 10, 20, 5, 7},
        {"x key", {ttaste::x}, 2, 0, 10, 20, 5, 60},
        {"y key", {ttaste::y}, 2, 0, 10, 20, 40, 7},
        {"both keys", {ttaste::x, ttaste::y}, 1, 0, 5, 20, 40, 60},
        {"knot 3", {}, 3, 0, 10, 20, 40, 60},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        eingabe.gedrueckt = {f.tasten.begin(), f.tasten.end()};
        // The general Shift key goes down together with a left or right one, so the set must hold
        // both; the rows name just the side.
        if (eingabe.gedrueckt.count(ttaste::linkeshift) || eingabe.gedrueckt.count(ttaste::rechteshift)) {
            eingabe.gedrueckt.insert(ttaste::shift);
        }
        auto o = objekt(tcollecart::cl_linie_);
        o->setze_x_y_1pkt(f.knoten, 5, 7, f.neig);
        EXPECT_DOUBLE_EQ(o->getx1(), f.x1);
        EXPECT_DOUBLE_EQ(o->gety1(), f.y1);
        EXPECT_DOUBLE_EQ(o->getx2(), f.x2);
        EXPECT_DOUBLE_EQ(o->gety2(), f.y2);
    }
    // Level 1: either Shift key; the X and Y keys do nothing.
    cadversion() = 1;
    // The same right Shift that was ignored at level 3 now holds the slope: x becomes 3.5. y
    // becomes 7 although X is down; at level 3 the X key would have kept it at 60.
    eingabe.gedrueckt = {ttaste::shift, ttaste::rechteshift, ttaste::x};
    auto o = objekt(tcollecart::cl_linie_);
    o->setze_x_y_1pkt(2, 5, 7, 2);
    EXPECT_DOUBLE_EQ(o->getx2(), 10 + (7 - 20) / 2.0);
    EXPECT_DOUBLE_EQ(o->gety2(), 7);
}

TEST_F(objekttest, knotenvonpolygonundbezier) {
    // At level 1 the X and Y keys would be ignored and both coordinates would change.
    cadversion() = 3;
    auto p = objekt(tcollecart::cl_poly_);
    eingabe.gedrueckt = {ttaste::x};
    // Knot 2 takes x = 7 and keeps y = 0 because X is down. Knots 4 and 0 lie outside 1 to 3 and
    // must neither change a point nor append one.
    p->setze_x_y_1pkt(2, 7, 8, 0);
    p->setze_x_y_1pkt(4, 7, 8, 0);
    p->setze_x_y_1pkt(0, 7, 8, 0);
    EXPECT_EQ(p->polyg->pyg.getanz(), 3);
    EXPECT_EQ(p->polyg->pyg.getxwert(2), 7);
    EXPECT_EQ(p->polyg->pyg.getywert(2), 0);
    auto b = objekt(tcollecart::cl_bezier_);
    eingabe.gedrueckt = {ttaste::y};
    // Bezier knots run from 0 to 3, so 3 is the last point and only its y changes, from 10 to 8.
    // Knot 4 is out of range: setting it does nothing, and getxyknot leaves the caller's values as
    // they were.
    b->setze_x_y_1pkt(3, 7, 8, 0);
    b->setze_x_y_1pkt(4, 7, 8, 0);
    EXPECT_EQ(b->bezier->xy, (tucollec_bezw4{0, 10, 20, 30, 0, 10, 0, 8}));
    double x = -5, y = -5;
    b->getxyknot(3, x, y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 8);
    b->getxyknot(4, x, y);
    EXPECT_EQ(x, 30);
}

TEST_F(objekttest, bildknotenliegenaufdergemaltenecke) {
    // Scales mx = 2, my = 1: the picture's scale mymx differs from 1, and
    // still every knot operation uses the painted corner (rx + rb, ry - rh).
    auto o = objekt(tcollecart::cl_bitmap_);
    // The argument is my / mx, here 1 / 2.
    o->bittmapp->setmxmy(0.5);
    double x = 0, y = 0;
    o->getxyknot(2, x, y);
    EXPECT_EQ(x, 130);
    EXPECT_EQ(y, 180);
    std::int32_t inr = 0;
    EXPECT_TRUE(o->punktfinden(inr, 130, 180, 1, 1, alleebenen));
    EXPECT_EQ(inr, 2);
    double xn = 0, yn = 0, ab = 3;
    EXPECT_TRUE(o->linienendenfinden(xn, yn, ab, 131, 181, 2, 1, alleebenen));
    EXPECT_EQ(xn, 130);
    EXPECT_EQ(yn, 180);
    // The right edge is at 130, so a rubber band up to 131 encloses the picture and one up to 129
    // does not. The corners are given with y from high to low.
    EXPECT_TRUE(o->istdrin(99, 201, 131, 179, alleebenen));
    EXPECT_FALSE(o->istdrin(99, 201, 129, 179, alleebenen));

    // Dragging knot 2 changes only the size: the width is 150 - 100 = 50, the height 200 - 170 =
    // 30, with the upper left corner staying put.
    o->setze_x_y_1pkt(2, 150, 170, 0);
    EXPECT_EQ(o->bittmapp->rb, 50);
    EXPECT_EQ(o->bittmapp->rh, 30);
    o->getxyknot(2, x, y);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 170);
    // Knot 1 moves the corner and keeps the opposite one.
    o->setze_x_y_1pkt(1, 110, 190, 0);
    EXPECT_EQ(o->bittmapp->rx, 110);
    EXPECT_EQ(o->bittmapp->ry, 190);
    o->getxyknot(2, x, y);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 170);
    EXPECT_EQ(o->getx2(), 40);                 // the width, not a coordinate
    // The sign is negative because the height runs downwards from ry.
    EXPECT_EQ(o->getneigunglinie(), -20.0 / 40);
}

TEST_F(objekttest, steigung) {
    auto o = objekt(tcollecart::cl_linie_);
    // A vertical line has no run to divide by, so 0.01 stands in for it: 40 / 0.01 = 4000. The
    // slope stays finite and can be used for holding a direction.
    o->linie->x2 = o->linie->x1;
    EXPECT_DOUBLE_EQ(o->getneigunglinie(), 40 / 0.01);
    EXPECT_EQ(objekt(tcollecart::cl_text_)->getneigunglinie(), 0);
}

// ---------------------------------------------------------------- equality

TEST_F(objekttest, objektegleich) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using taenderung = std::function<void(tobjekt_drwlet&)>;
    // Each row changes one thing on the second of two equal objects, and gleich says whether they
    // still count as equal. Layer, marks, the regression value and, with PDF off, the page do not
    // count. The high indexes in the table and diagram rows check that the comparison reaches far
    // into the arrays. NaN differs from each number, itself included, so a record holding it
    // cannot be equal.
    const struct {
        tcollecart art;
        const char* name;
        taenderung aendern;
        bool gleich;
    } faelle[] = {
        {tcollecart::cl_linie_, "layer", [](tobjekt_drwlet& o) { o.ebene = 7; }, true},
        {tcollecart::cl_linie_, "marks", [](tobjekt_drwlet& o) { o.janein = 1, o.undonr = 4, o.geloescht = true; }, true},
        {tcollecart::cl_linie_, "pen width", [](tobjekt_drwlet& o) { o.linie->penw = 0.5f; }, false},
        {tcollecart::cl_linie_, "dash", [](tobjekt_drwlet& o) { o.linie->strichellaenge = 2; }, false},
        {tcollecart::cl_linie_, "NaN", [nan](tobjekt_drwlet& o) { o.linie->x1 = nan; }, false},
        {tcollecart::cl_text_, "layer", [](tobjekt_drwlet& o) { o.ebene = 3; }, true},
        {tcollecart::cl_text_, "text", [](tobjekt_drwlet& o) { o.texte->s_s_t = "abd"; }, false},
        {tcollecart::cl_text_, "colour", [](tobjekt_drwlet& o) { o.texte->bl = 1; }, false},
        {tcollecart::cl_bitmap_, "file", [](tobjekt_drwlet& o) { o.bittmapp->dateiname += "x"; }, false},
        {tcollecart::cl_bitmap_, "scale", [](tobjekt_drwlet& o) { o.bittmapp->mymx = 2; }, false},
        {tcollecart::cl_bitmap_, "page while PDF is off", [](tobjekt_drwlet& o) { o.bittmapp->akt_pdf_page = 3; }, true},
        {tcollecart::cl_poly_, "outline width", [](tobjekt_drwlet& o) { o.polyg->myumrisstift.penwidth = 1; }, false},
        {tcollecart::cl_poly_, "hatch width", [](tobjekt_drwlet& o) { o.polyg->myschraffstift.penwidth = 1; }, false},
        {tcollecart::cl_poly_, "point", [](tobjekt_drwlet& o) { o.polyg->pyg.setzeywert(3, 51); }, false},
        {tcollecart::cl_poly_, "count", [](tobjekt_drwlet& o) { o.polyg->pyg.add(50, 50); }, false},
        {tcollecart::cl_poly_, "hatch offset", [](tobjekt_drwlet& o) { o.polyg->schraffstrichelung.dabstd = 1; }, false},
        {tcollecart::cl_bezier_, "pen width", [](tobjekt_drwlet& o) { o.bezier->myumrisstift.penwidth = 1; }, false},
        {tcollecart::cl_bezier_, "dash length", [](tobjekt_drwlet& o) { o.bezier->strichellaenge = 1; }, false},
        {tcollecart::cl_bezier_, "segments", [](tobjekt_drwlet& o) { o.bezier->anzahlpunkte = 1; }, false},
        {tcollecart::cl_bezier_, "NaN point", [nan](tobjekt_drwlet& o) { o.bezier->xy[5] = nan; }, false},
        {tcollecart::cl_tabelle_, "cell", [](tobjekt_drwlet& o) { o.tabelle->tabzeile[20].wert[8] = "x"; }, false},
        {tcollecart::cl_tabelle_, "scratch row", [](tobjekt_drwlet& o) { o.tabelle->tmptabzeile.tiefe = 1; }, false},
        {tcollecart::cl_tabelle_, "style", [](tobjekt_drwlet& o) { o.tabelle->a.rctab.g = 1; }, false},
        {tcollecart::cl_diagramm_, "pair 100", [](tobjekt_drwlet& o) { o.diagramm->mwx[100] = 1; }, false},
        {tcollecart::cl_diagramm_, "line pen width", [](tobjekt_drwlet& o) { o.diagramm->a.linienstift.penwidth = 1; }, false},
        {tcollecart::cl_diagramm_, "y title", [](tobjekt_drwlet& o) { o.diagramm->ymessname = "y"; }, false},
        {tcollecart::cl_diagramm_, "regression", [](tobjekt_drwlet& o) { o.diagramm->korrel = 0.5; }, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.art) << " " << f.name);
        auto a = objekt(f.art);
        auto b = objekt(f.art);
        // Checked before the change as well, so that a false answer afterwards is due to the
        // changed field and not to a difference in the defaults.
        EXPECT_TRUE(objektegleich(*a, *b));
        f.aendern(*b);
        EXPECT_EQ(objektegleich(*a, *b), f.gleich);
    }
    EXPECT_FALSE(objektegleich(*objekt(tcollecart::cl_linie_), *objekt(tcollecart::cl_text_)));
    // With PDF support on, the page number becomes part of the picture, and the same difference
    // that was ignored above now counts.
    bildzustand.pdferlaubt = true;
    auto a = objekt(tcollecart::cl_bitmap_);
    auto b = objekt(tcollecart::cl_bitmap_);
    b->bittmapp->akt_pdf_page = 3;
    EXPECT_FALSE(objektegleich(*a, *b));
}

TEST_F(objekttest, stiftundfarbe) {
    // was works as a bit mask: 1 for a width, 2 for a colour. Lines, polygons and curves report 3,
    // a text has only a colour, pictures and tables report 0.
    const struct {
        tcollecart art;
        std::int32_t was;
        bool ergebnis;
    } faelle[] = {{tcollecart::cl_linie_, 3, true},   {tcollecart::cl_text_, 2, true},
                  {tcollecart::cl_poly_, 3, true},    {tcollecart::cl_bezier_, 3, true},
                  {tcollecart::cl_bitmap_, 0, false}, {tcollecart::cl_tabelle_, 0, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        auto o = objekt(f.art);
        // Mode 2 changes the colour alone. The 0.7 is ignored: kinds with a pen still report 0.2,
        // and for a text w keeps the -1 it came in with.
        o->aenderestift_farbe(2, 0.7f, {1, 2, 3});
        std::int32_t was = -1;
        float w = -1;
        rcolor_ext c;
        EXPECT_EQ(o->getstift_farbe(was, w, c), f.ergebnis);
        EXPECT_EQ(was, f.was);
        if (f.ergebnis) {
            EXPECT_EQ(c, (rcolor_ext{1, 2, 3}));
            EXPECT_EQ(w, f.was == 3 ? 0.2f : -1.0f);
        }
        // Mode 1 is the counterpart: the width becomes 0.7 and the colour stays at the values set
        // by the first call.
        o->aenderestift_farbe(1, 0.7f, {4, 5, 6});
        if (f.was == 3) {
            EXPECT_TRUE(o->getstift_farbe(was, w, c));
            EXPECT_EQ(w, 0.7f);
            EXPECT_EQ(c, (rcolor_ext{1, 2, 3}));
        }
    }
}

// ---------------------------------------------------------------- geometry

TEST_F(objekttest, spiegelnundtextausrichtung) {
    auto l = objekt(tcollecart::cl_linie_);
    // The arguments are centre, factor and shift, and a coordinate becomes centre + factor * (x -
    // centre) + shift. Factor -1 about 0 mirrors x and leaves y alone.
    l->myzoomx(0, -1, 0);
    EXPECT_EQ(l->getx1(), -10);
    EXPECT_EQ(l->getx2(), -40);
    EXPECT_EQ(l->gety2(), 60);
    // Mirroring in x swaps left and right alignment, 0 and 2, and keeps 1. Otherwise a mirrored
    // text would run away from its anchor on the wrong side.
    const std::pair<std::int32_t, std::int32_t> ausrichtungen[] = {{0, 2}, {2, 0}, {1, 1}};
    for (const auto& [vorher, nachher] : ausrichtungen) {
        auto t = objekt(tcollecart::cl_text_);
        setzetextausrichtung(t->texte->mytbits1, vorher);
        // Sets the box bit next to the alignment, to show that swapping the alignment does not
        // disturb it.
        t->texte->mytbits1 |= 4;
        t->myzoomchar(-1, 1);
        EXPECT_EQ(gettextausrichtung(t->texte->mytbits1), nachher);
        EXPECT_EQ(gettextkasten(t->texte->mytbits1), 5);
        // The size scales with the amount of the factor, so -1 leaves it at 3 and does not make it
        // negative.
        EXPECT_EQ(t->texte->gross, 3.0f);
        t->myzoomchar(-1, 2);                  // mirrored in y: the alignment stays
        EXPECT_EQ(gettextausrichtung(t->texte->mytbits1), nachher);
    }
    auto t = objekt(tcollecart::cl_text_);
    t->myzoomchar(2, 1);
    EXPECT_EQ(t->texte->gross, 6.0f);
    auto b = objekt(tcollecart::cl_bitmap_);
    // Position and size scale differently. rx is the centre itself, so only the shift moves it:
    // 100 + 2 * 0 + 5 = 105. The width takes the factor without the shift: 30 * 2 = 60.
    b->myzoomx(100, 2, 5);
    b->myzoomy(0, 0.5, 0);
    EXPECT_EQ(b->bittmapp->rx, 105);
    EXPECT_EQ(b->bittmapp->rb, 60);
    EXPECT_EQ(b->bittmapp->ry, 100);
    EXPECT_EQ(b->bittmapp->rh, 10);
    auto d = objekt(tcollecart::cl_diagramm_);
    // The top edge goes to 2 * 50 + 1 = 101, and the default depth of 10 doubles to 20.
    d->myzoomy(0, 2, 1);
    EXPECT_EQ(d->diagramm->oben, 101);
    EXPECT_EQ(d->diagramm->tiefe, 20);
}

TEST_F(objekttest, drehen) {
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    auto t = objekt(tcollecart::cl_text_);
    t->texte->wink = 10;
    // The caller passes cosine and sine along with the angle in degrees, and they must belong
    // together: the first two turn points, the third is added to the text's own angle. The centre
    // is the text's anchor, so only the angle changes.
    t->drehen(c, s, 5000, 3000, 30, 1, 1);
    EXPECT_EQ(t->texte->wink, 40);
    // With the x axis mirrored the angle is subtracted, so the second turn takes 40 back to 10.
    ucollec.xgespiegelt = true;
    t->drehen(c, s, 5000, 3000, 30, 1, 1);
    EXPECT_EQ(t->texte->wink, 10);
    // A picture keeps its size and angle; its corner turns.
    auto b = objekt(tcollecart::cl_bitmap_);
    // A quarter turn about the origin takes (x, y) to (-y, x): (100, 200) becomes (-200, 100).
    b->drehen(0, 1, 0, 0, 90, 1, 1);
    EXPECT_NEAR(b->bittmapp->rx, -200, 1e-9);
    EXPECT_NEAR(b->bittmapp->ry, 100, 1e-9);
    EXPECT_EQ(b->bittmapp->rb, 30);
    EXPECT_EQ(b->bittmapp->winkel, 0);
    auto p = objekt(tcollecart::cl_poly_);
    p->drehen(0, 1, 0, 0, 90, 1, 1);
    EXPECT_NEAR(p->polyg->pyg.getxwert(3), -50, 1e-9);
    EXPECT_NEAR(p->polyg->pyg.getywert(3), 50, 1e-9);
}

TEST_F(objekttest, ausdehnung) {
    // The starting extent is empty, with the minimum above the maximum. minmaxbestimmen widens
    // what it is given, so several objects can be gathered in one extent, and a deleted one leaves
    // it unchanged.
    const double gross = 1e300;
    // Holds a unique_ptr, so a case can only be moved into the list; that is why the rows are
    // pushed one by one and not written as an initialiser list.
    struct rfall {
        const char* name;
        std::unique_ptr<tobjekt_drwlet> o;
        double xmin, xmax, ymin, ymax;
    };
    std::vector<rfall> faelle;
    auto kreis = objekt(tcollecart::cl_linie_, 3);
    // The second point (3, 4) lies at distance 5 from the centre, and that is the radius. The
    // extent is that of the full circle and not of the two points. tuep must be passed again here.
    punkte(*kreis, 0, 0, 3, 4, 3);
    faelle.push_back({"circle", std::move(kreis), -5, 5, -5, 5});
    faelle.push_back({"line", objekt(tcollecart::cl_linie_), 10, 40, 20, 60});
    faelle.push_back({"picture", objekt(tcollecart::cl_bitmap_), 100, 130, 180, 200});
    faelle.push_back({"text anchor", objekt(tcollecart::cl_text_), 5000, 5000, 3000, 3000});
    auto tabelle = objekt(tcollecart::cl_tabelle_);
    // With this setting the height comes from the depth stored in the rows: 50 - 12 = 38. The
    // plain table in the next row ends at 44.
    tabelle->tabelle->a.tiefenorientiert = 5;
    tabelle->tabelle->tabzeile[3].tiefe = 12;
    faelle.push_back({"depth-scaled table", std::move(tabelle), 10, 30, 38, 50});
    faelle.push_back({"table", objekt(tcollecart::cl_tabelle_), 10, 30, 44, 50});
    faelle.push_back({"diagram", objekt(tcollecart::cl_diagramm_), 10, 20, 40, 50});
    auto weg = objekt(tcollecart::cl_linie_);
    weg->geloescht = true;
    faelle.push_back({"deleted", std::move(weg), gross, -gross, gross, -gross});
    for (auto& f : faelle) {
        SCOPED_TRACE(f.name);
        double xmin = gross, xmax = -gross, ymin = gross, ymax = -gross;
        f.o->minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
        EXPECT_NEAR(xmin, f.xmin, 1e-9);
        EXPECT_NEAR(xmax, f.xmax, 1e-9);
        EXPECT_NEAR(ymin, f.ymin, 1e-9);
        EXPECT_NEAR(ymax, f.ymax, 1e-9);
    }
    // The extent of the selection frame scales the circle's x offset.
    auto k = objekt(tcollecart::cl_linie_, 3);
    punkte(*k, 0, 0, 3, 4, 3);
    double a = 0, b = 0, c = 0, d = 0;
    EXPECT_TRUE(k->getumriss(a, b, c, d, 1, 1));
    EXPECT_DOUBLE_EQ(a, -5);
    EXPECT_DOUBLE_EQ(d, 5);
    auto z = objekt(tcollecart::cl_bezier_);
    z->bezier->bezarty = 2;
    // a and b are the minima and c and d the maxima here, following the argument order of
    // getumriss.
    a = b = 1e300;
    c = d = -1e300;
    EXPECT_TRUE(z->getumriss(a, b, c, d, 1, 1));
    EXPECT_DOUBLE_EQ(a, 0);
    EXPECT_DOUBLE_EQ(c, 30);
    EXPECT_NEAR(d, 10, 1e-9);
}

TEST_F(objekttest, textmitleeremschriftslot) {
    auto t = objekt(tcollecart::cl_text_);
    t->texte->chsetnr = 7;                     // nothing loaded there
    double a = 1e300, b = 1e300, c = -1e300, d = -1e300;
    // An empty font slot still gives a usable extent on both sides of the anchor. The substitute
    // is used for measuring only: the record keeps slot 7, the current slot stays 1 and no message
    // is collected, so saving the drawing later would not lose the chosen slot.
    EXPECT_TRUE(t->getumriss(a, b, c, d, 1, 1));
    EXPECT_EQ(t->texte->chsetnr, 7);
    EXPECT_LT(a, 5000);
    EXPECT_GT(c, 5000);
    EXPECT_TRUE(t->finden((a + c) / 2, (b + d) / 2, 1, 1, 1000, 1000, alleebenen));
    // Just one unit beyond the corner is already a miss, so the text is hit by its measured extent
    // and not by the wider window used for lines.
    EXPECT_FALSE(t->finden(c + 1, d + 1, 1, 1, 1000, 1000, alleebenen));
    EXPECT_EQ(t->texte->chsetnr, 7);
    EXPECT_EQ(textzustand.aktslot, 1);
    EXPECT_TRUE(gesammeltemeldungen().empty());
    // Measured as slot 0 measures it.
    auto n = objekt(tcollecart::cl_text_);
    // Needs fresh starting values; reusing a to d would compare the earlier result with itself.
    double a0 = 1e300, b0 = 1e300, c0 = -1e300, d0 = -1e300;
    EXPECT_TRUE(n->getumriss(a0, b0, c0, d0, 1, 1));
    EXPECT_EQ(a, a0);
    EXPECT_EQ(d, d0);
}

// ---------------------------------------------------------------- hit tests

TEST_F(objekttest, fangfenster) {
    // Picture window 1000 wide at zoom 1: finden +-6, the searches +-10.
    auto l = objekt(tcollecart::cl_linie_);
    punkte(*l, 0, 0, 100, 0);
    auto p = objekt(tcollecart::cl_poly_);
    std::int32_t inr = 0;
    // The bottom edge lies at y = 0, so y is the distance of the click. It is the polygon's
    // segment 2, running from point 1 to point 2, and a miss has to set inr to -1 instead of
    // keeping the last hit.
    const struct {
        double y;
        bool linie, polygon;
    } faelle[] = {{5.9, true, true}, {6.1, false, true}, {9.9, false, true}, {10.1, false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.y);
        EXPECT_EQ(l->finden(50, f.y, 1, 1, 1000, 1000, alleebenen), f.linie);
        EXPECT_EQ(p->polyliniefinden(inr, 50, f.y, 1000, 1000, alleebenen), f.polygon);
        EXPECT_EQ(inr, f.polygon ? 2 : -1);
    }
    // Zoom 2 halves the window.
    abbildung.einheitenjepixelzoom = 0.5;
    EXPECT_FALSE(l->finden(50, 3.1, 1, 1, 1000, 1000, alleebenen));
    EXPECT_TRUE(l->finden(50, 2.9, 1, 1, 1000, 1000, alleebenen));
    // Put back by hand, because the checks that follow count on zoom 1 again.
    abbildung.einheitenjepixelzoom = 1;

    // A window below 300 units: a line shorter than one unit is hit, and a
    // click just off it misses.
    punkte(*l, 0.2, 0.2, 0.7, 0.2);
    EXPECT_TRUE(l->finden(0.45, 0.3, 1, 1, 10, 10, alleebenen));
    EXPECT_FALSE(l->finden(0.45, 0.35, 1, 1, 10, 10, alleebenen));
    // Zero length.
    punkte(*l, 0.45, 0.25, 0.45, 0.25);
    EXPECT_TRUE(l->finden(0.45, 0.3, 1, 1, 10, 10, alleebenen));

    // Too large to round: a miss, even where the segment passes the click.
    punkte(*l, -1e300, 0, 1e300, 0);
    EXPECT_FALSE(l->finden(0, 0, 1, 1, 1000, 1000, alleebenen));
    // ... and it ends the search before a later segment that would hit.
    p->polyg->pyg.setzexwert(3, 1e300);
    EXPECT_FALSE(p->polyliniefinden(inr, 50, 0, 1000, 1000, alleebenen));
    EXPECT_EQ(inr, -1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN coordinates must end in a miss as well and must not reach the rounding.
    punkte(*l, nan, 0, 1, 0);
    EXPECT_FALSE(l->finden(0, 0, 1, 1, 1000, 1000, alleebenen));
}

TEST_F(objekttest, gespiegelteachse) {
    // The host's x axis runs right to left: its window width is negative.
    auto l = objekt(tcollecart::cl_linie_);
    // A short segment around the click. A negative window width finds nothing until xgespiegelt
    // says that the axis really is mirrored; after that the reach is the usual 6, so 1 is a hit
    // and 7 a miss.
    punkte(*l, 49, 0, 51, 0);
    EXPECT_FALSE(l->finden(50, 1, 1, 1, -1000, 1000, alleebenen));
    ucollec.xgespiegelt = true;
    EXPECT_TRUE(l->finden(50, 1, 1, 1, -1000, 1000, alleebenen));
    EXPECT_FALSE(l->finden(50, 7, 1, 1, -1000, 1000, alleebenen));
}

TEST_F(objekttest, findenjeart) {
    // Points on a border do not count as inside: (10, 30) lies on the rectangle's left side and
    // (100, 190) on the picture's. The circle has radius 50 around x = 10, so 59 is in and 61 is
    // out. The polygon's right edge is at x = 60 when y = 40, which puts (90, 40) outside. (15, 5)
    // is the curve's midpoint: x = 120 / 8, y = 40 / 8.
    const struct {
        tcollecart art;
        std::int32_t tuep;
        double x, y;
        bool treffer;
    } faelle[] = {
        {tcollecart::cl_linie_, 1, 20, 30, true},   {tcollecart::cl_linie_, 1, 10, 30, false},
        {tcollecart::cl_linie_, 1, 41, 30, false},  {tcollecart::cl_linie_, 3, 10 + 49, 20, true},
        {tcollecart::cl_linie_, 3, 10 + 51, 20, false},
        {tcollecart::cl_bitmap_, 0, 110, 190, true}, {tcollecart::cl_bitmap_, 0, 100, 190, false},
        {tcollecart::cl_poly_, 0, 50, 10, true},    {tcollecart::cl_poly_, 0, 90, 40, false},
        {tcollecart::cl_bezier_, 0, 15, 5, true},   {tcollecart::cl_bezier_, 0, 15, -30, false},
        {tcollecart::cl_tabelle_, 0, 15, 52, true}, {tcollecart::cl_tabelle_, 0, 15, 43, false},
        {tcollecart::cl_diagramm_, 0, 15, 45, true}, {tcollecart::cl_diagramm_, 0, 21, 45, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.art) << " " << f.x << " " << f.y);
        auto o = objekt(f.art, f.tuep);
        EXPECT_EQ(o->finden(f.x, f.y, 1, 1, 1000, 1000, alleebenen), f.treffer);
    }
    // The circle measures x distances with my / mx: at mx = 2, my = 1 the
    // radius in x is 2 * 50.
    auto k = objekt(tcollecart::cl_linie_, 3);
    punkte(*k, 0, 0, 0, 50, 3);
    EXPECT_TRUE(k->finden(99, 0, 2, 1, 1000, 1000, alleebenen));
    EXPECT_FALSE(k->finden(101, 0, 2, 1, 1000, 1000, alleebenen));
    // A Bezier curve is also found along its control segments.
    auto b = objekt(tcollecart::cl_bezier_);
    // The points are (0, 0), (0, 100), (100, 100) and (100, 0), and the curve rises no higher than
    // y = 75. A hit at (0, 90) can therefore only come from the first control segment.
    b->bezier->xy = {0, 0, 100, 100, 0, 100, 100, 0};
    EXPECT_TRUE(b->finden(0, 90, 1, 1, 1000, 1000, alleebenen));
    EXPECT_FALSE(b->finden(-20, 90, 1, 1, 1000, 1000, alleebenen));
    // Coincident control points.
    b->bezier->xy = {5, 5, 5, 5, 5, 5, 5, 5};
    EXPECT_TRUE(b->finden(5, 5, 1, 1, 1000, 1000, alleebenen));
}

TEST_F(objekttest, ebenenfilter) {
    auto o = objekt(tcollecart::cl_linie_, 1);
    o->ebene = 4;
    // Layer 4 is bit 3, value 8.
    const std::int32_t ohne4 = alleebenen & ~8;
    EXPECT_TRUE(o->finden(20, 30, 1, 1, 1000, 1000, alleebenen));
    EXPECT_FALSE(o->finden(20, 30, 1, 1, 1000, 1000, ohne4));
    EXPECT_FALSE(o->istdrin(0, 0, 100, 100, ohne4));
    // A selected layer narrows the click searches to objects on that layer, on top of the mask.
    // istdrin ignores it: the rubber band below still takes the object on layer 4.
    ucollec.auswahlebene = 5;
    std::int32_t inr = 0;
    double xn = 0, yn = 0, ab = 1e9;
    EXPECT_FALSE(o->finden(20, 30, 1, 1, 1000, 1000, alleebenen));
    EXPECT_FALSE(o->rechteckliniefinden(inr, 10, 30, 1000, 1000, alleebenen));
    EXPECT_FALSE(o->linienendenfinden(xn, yn, ab, 0, 0, 1, 1, alleebenen));
    EXPECT_FALSE(o->punktfinden(inr, 10, 20, 1, 1, alleebenen));
    EXPECT_TRUE(o->istdrin(0, 0, 100, 100, alleebenen));
    ucollec.auswahlebene = 4;
    EXPECT_TRUE(o->finden(20, 30, 1, 1, 1000, 1000, alleebenen));
}

TEST_F(objekttest, seitenundsehnen) {
    auto r = objekt(tcollecart::cl_linie_, 1);
    std::int32_t inr = 0;
    // Sides count from the one at y1: 1 at y = 20, 2 at x = 40, 3 at y = 60, 4 at x = 10. The
    // centre is far from each of them and gives -1.
    const std::pair<std::pair<double, double>, std::int32_t> klicks[] = {
        {{25, 20}, 1}, {{40, 40}, 2}, {{25, 60}, 3}, {{10, 40}, 4}, {{25, 40}, -1}};
    for (const auto& [p, seite] : klicks) {
        EXPECT_EQ(r->rechteckliniefinden(inr, p.first, p.second, 10, 10, alleebenen), seite != -1);
        EXPECT_EQ(inr, seite);
        // A click on a side is not inside the rectangle.
        EXPECT_FALSE(r->finden(p.first, p.second, 1, 1, 10, 10, alleebenen) && seite != -1);
    }
    auto k = objekt(tcollecart::cl_linie_, 3);
    // Centre (0, 0) and radius 1, so the end points of the chords are plain cosines and sines.
    punkte(*k, 0, 0, 1, 0, 3);
    double xa = 0, ya = 0, xb = 0, yb = 0;
    // The circle is drawn as 49 chords. Chord n runs from angle (n - 1) * schritt to n * schritt,
    // so chord 49 ends where chord 1 starts.
    const double schritt = 2 * std::numbers::pi / 49;
    k->getkreisseite(1, xa, ya, xb, yb, 1, 1);
    EXPECT_DOUBLE_EQ(xa, 1);
    EXPECT_DOUBLE_EQ(ya, 0);
    EXPECT_DOUBLE_EQ(xb, std::cos(schritt));
    EXPECT_DOUBLE_EQ(yb, std::sin(schritt));
    k->getkreisseite(49, xa, ya, xb, yb, 1, 1);
    EXPECT_NEAR(xb, 1, 1e-12);
    EXPECT_NEAR(yb, 0, 1e-12);
    // 7 cannot lie on the circle, so it shows that chord 50 writes only its first point, which
    // falls back on (1, 0), and leaves the second alone.
    xb = yb = 7;
    k->getkreisseite(50, xa, ya, xb, yb, 1, 1);
    EXPECT_NEAR(xa, 1, 1e-12);
    EXPECT_EQ(xb, 7);
    // Chord 1 and chord 49 meet at (1, 0); the first in order wins.
    EXPECT_TRUE(k->kreisliniefinden(inr, 1, 0.01, 1, 1, 1, 1, alleebenen));
    EXPECT_EQ(inr, 1);
    // At y = -0.03 chord 49 is at x of about 0.998, so this click lies on it, below the point
    // where it meets chord 1.
    EXPECT_TRUE(k->kreisliniefinden(inr, 0.998, -0.03, 1, 1, 1, 1, alleebenen));
    EXPECT_EQ(inr, 49);
    // A scale of 0 in x allows no distance to be measured: a miss, with inr set to -1.
    EXPECT_FALSE(k->kreisliniefinden(inr, 1, 0, 0, 1, 10, 10, alleebenen));
    EXPECT_EQ(inr, -1);
}

TEST_F(objekttest, polygonschliessendesegment) {
    auto p = objekt(tcollecart::cl_poly_);
    std::int32_t inr = 0;
    // Between the last point (50, 50) and the first (0, 0).
    EXPECT_TRUE(p->polyliniefinden(inr, 25, 25, 100, 100, alleebenen));
    EXPECT_EQ(inr, 1);
    EXPECT_TRUE(p->polyliniefinden(inr, 75, 25, 100, 100, alleebenen));
    EXPECT_EQ(inr, 3);
}

TEST_F(objekttest, fangenbeigleichstand) {
    // Both ends at distance 5: the first candidate is kept.
    auto l = objekt(tcollecart::cl_linie_);
    punkte(*l, -5, 0, 5, 0);
    // ab goes in as the best distance so far and comes out as the new best, so a search can pass
    // it from object to object. A candidate has to be strictly closer: with ab = 5 on entry
    // neither end at distance 5 replaces the earlier find.
    double xn = 0, yn = 0, ab = 6;
    EXPECT_TRUE(l->linienendenfinden(xn, yn, ab, 0, 0, 1, 1, alleebenen));
    EXPECT_EQ(xn, -5);
    EXPECT_EQ(ab, 5);
    ab = 5;
    EXPECT_FALSE(l->linienendenfinden(xn, yn, ab, 0, 0, 1, 1, alleebenen));
    // A rectangle's other corners come after its two points.
    auto r = objekt(tcollecart::cl_linie_, 1);
    ab = 1e9;
    // (10, 60) combines x1 with y2 and is not stored in the record. It wins over the two stored
    // corners because it is closest to (11, 59).
    EXPECT_TRUE(r->linienendenfinden(xn, yn, ab, 11, 59, 1, 1, alleebenen));
    EXPECT_EQ(xn, 10);
    EXPECT_EQ(yn, 60);
    EXPECT_FALSE(objekt(tcollecart::cl_text_)->linienendenfinden(xn, yn, ab, 0, 0, 1, 1, alleebenen));
}

TEST_F(objekttest, gummiband) {
    // A circle is taken when its centre lies in the band; with the same band a plain line fails,
    // since (40, 60) is outside. The band's corners may come in any order. A point on the border
    // does not count: the band starting at (10, 20) misses the line. For polygon and curve one
    // point outside is enough to fail, such as (100, 0) against a right edge of 99.
    const struct {
        tcollecart art;
        std::int32_t tuep;
        double x1, y1, x2, y2;
        bool drin;
    } faelle[] = {
        {tcollecart::cl_linie_, 3, 9, 19, 11, 21, true},  {tcollecart::cl_linie_, 0, 9, 19, 11, 21, false},
        {tcollecart::cl_linie_, 0, 41, 61, 9, 19, true},  {tcollecart::cl_linie_, 0, 10, 20, 41, 61, false},
        {tcollecart::cl_text_, 0, 4999, 2999, 5001, 3001, true},
        {tcollecart::cl_poly_, 0, -1, -1, 101, 51, true}, {tcollecart::cl_poly_, 0, -1, -1, 99, 51, false},
        {tcollecart::cl_bezier_, 0, -1, -1, 31, 11, true}, {tcollecart::cl_bezier_, 0, -1, 1, 31, 11, false},
        {tcollecart::cl_tabelle_, 0, 9, 55, 31, 43, true}, {tcollecart::cl_diagramm_, 0, 9, 51, 21, 39, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.art) << " " << f.tuep);
        EXPECT_EQ(objekt(f.art, f.tuep)->istdrin(f.x1, f.y1, f.x2, f.y2, alleebenen), f.drin);
    }
    auto leer = objekt(tcollecart::cl_poly_);
    // With no points there is none that could lie outside, so even a band of zero size takes an
    // empty polygon.
    leer->polyg->pyg.init();
    EXPECT_TRUE(leer->istdrin(0, 0, 0, 0, alleebenen));
}

TEST_F(objekttest, entarteteobjekte) {
    std::int32_t inr = 0;
    // A circle of radius 0: nothing lies inside it, its chords meet at the centre.
    auto k = objekt(tcollecart::cl_linie_, 3);
    punkte(*k, 5, 5, 5, 5, 3);
    EXPECT_FALSE(k->finden(5, 5, 1, 1, 100, 100, alleebenen));
    EXPECT_TRUE(k->kreisliniefinden(inr, 5.1, 5, 1, 1, 100, 100, alleebenen));
    EXPECT_EQ(inr, 1);
    // Both differences are 0, and 0 / 0.01 is 0 and not NaN.
    EXPECT_EQ(k->getneigunglinie(), 0);
    // One polygon point: segment 1 runs from it to itself.
    auto p = objekt(tcollecart::cl_poly_);
    p->polyg->pyg.init();
    p->polyg->pyg.add(5, 5);
    EXPECT_FALSE(p->finden(5, 5, 1, 1, 100, 100, alleebenen));
    EXPECT_TRUE(p->polyliniefinden(inr, 5.5, 5, 100, 100, alleebenen));
    EXPECT_EQ(inr, 1);
    // Four equal Bezier points: extent, rubber band and knots all at the point.
    auto b = objekt(tcollecart::cl_bezier_);
    // The four points coincide at (5, -3).
    b->bezier->xy = {5, 5, 5, 5, -3, -3, -3, -3};
    // The same extent and the same rubber band result must hold for each of the three bezarty
    // values.
    for (std::uint8_t art = 0; art <= 2; ++art) {
        b->bezier->bezarty = art;
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        b->minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
        EXPECT_DOUBLE_EQ(xmin, 5);
        EXPECT_DOUBLE_EQ(xmax, 5);
        EXPECT_DOUBLE_EQ(ymax, -3);
        EXPECT_TRUE(b->istdrin(4, -4, 6, -2, alleebenen));
    }
    EXPECT_TRUE(b->punktfinden(inr, 5, -3, 0.1, 0.1, alleebenen));
    // The four knots are equally near, and the first one, number 0, is reported.
    EXPECT_EQ(inr, 0);
    // Huge coordinates: the extent holds them, scaling overflows without harm.
    auto l = objekt(tcollecart::cl_linie_);
    punkte(*l, -1e300, -1e300, 1e300, 1e300);
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    l->minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
    EXPECT_EQ(xmin, -1e300);
    EXPECT_EQ(ymax, 1e300);
    // 1e300 * 1e10 exceeds the range of double and becomes infinity. The searches then have to
    // answer with a miss; an infinite end is outside even the widest rubber band.
    l->myzoomx(0, 1e10, 0);
    EXPECT_TRUE(std::isinf(l->getx2()));
    EXPECT_FALSE(l->finden(0, 0, 1, 1, 1000, 1000, alleebenen));
    EXPECT_FALSE(l->istdrin(-1e308, -1e308, 1e308, 1e308, alleebenen));
}

TEST_F(objekttest, verschieben) {
    for (const tcollecart art : allearten) {
        SCOPED_TRACE(static_cast<int>(art));
        auto o = objekt(art);
        // The shift is measured on the extent before and after, so the check works for each kind
        // without knowing which fields hold its position.
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        o->minmaxbestimmen(xmin, xmax, ymin, ymax, 0);
        o->add_dx_dy(3, -4);
        double xmin2 = 1e300, xmax2 = -1e300, ymin2 = 1e300, ymax2 = -1e300;
        o->minmaxbestimmen(xmin2, xmax2, ymin2, ymax2, 0);
        EXPECT_NEAR(xmin2 - xmin, 3, 1e-9);
        EXPECT_NEAR(ymax2 - ymax, -4, 1e-9);
    }
}

TEST(objektstart, datumsformatundebenen) {
    // Runs outside the fixture, so the reset comes first; the checks up to ebenenerhalten()
    // describe the state it leaves behind.
    ucollecruecksetzen();
    EXPECT_EQ(ucollec.ebenenbit[20], 1 << 19);
    EXPECT_EQ(ucollec.ebenenname[3], "Ebene 3");
    EXPECT_EQ(cadversion(), 1);
    EXPECT_EQ(ucollec.verschobenegrafiksuchen, 5);
    EXPECT_EQ(ebenenerhalten(), 6);
    // The formats below are fields of the headless system. The ASSERT ends the test before s is
    // used if another system is installed.
    auto* s = dynamic_cast<theadlesssystem*>(plattform.system);
    ASSERT_NE(s, nullptr);
    // Both values must be set before ucollecstarten, which reads the system. Only the long time
    // format is taken over; the decimal separator stays a point although the system reports a
    // comma.
    s->zeitformat = "H.mm' Uhr'";
    s->dezimaltrenner = ",";
    ucollecstarten();
    EXPECT_EQ(ucollec.datumsformat.langzeit, "H.mm' Uhr'");
    EXPECT_EQ(ucollec.datumsformat.kurzdatum, "dd.mm.yyyy");
    EXPECT_EQ(ucollec.datumsformat.kurzzeit, "hh:mm:ss");
    EXPECT_EQ(ucollec.datumsformat.dezimaltrenner, '.');
    EXPECT_EQ(ucollec.datumstrennzeichen, '.');
    // ASSERT and not EXPECT, since the next line calls through the pointer.
    ASSERT_NE(dialogkopien.standardlinie, nullptr);
    EXPECT_TRUE(dialogkopien.standardlinie->istlinie());
    EXPECT_TRUE(dialogkopien.standardtext->isttext());
    EXPECT_EQ(dialogkopien.standarddiagramm->myname, "Diagramm");
    // The system object outlives this test, so its formats are set back to neutral values before
    // ucollec is reset.
    s->zeitformat = "HH:mm:ss";
    s->dezimaltrenner = ".";
    ucollecruecksetzen();
}

} // namespace

}  // namespace objekt_test
