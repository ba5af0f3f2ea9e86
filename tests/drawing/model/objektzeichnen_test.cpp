/*
 * Draws objects of each kind through their own paint calls and checks what arrives, either as
 * primitives on a recording surface or as lines of a text file. Small builders make the objects, a
 * fixture maps world 0..100 onto the sheet, and each test clears the recorded list, paints, then
 * counts or measures strokes, polygons, texts and rasters. A second fixture on top of the first
 * switches the device to drawing-file output and compares whole files with lines composed by hand.
 * Pens, dashes, fonts, the symbol list and the device are global state, so a fixture sets them up
 * before each test and the order of its calls matters. The last test paints many kinds on one
 * sheet and finds each object again by its colour and place.
 */
#include "drawing/model/objektzeichnen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/stift.h"
#include "base/zahltext.h"
#include "drawing/model/symbolliste.h"
#include "graphics/formattext.h"
#include "tests/graphics/bildinhalt.h"
#include "tests/graphics/blatt.h"
#include "tests/testdaten.h"

namespace objektzeichnen_test {

namespace {

// Colour {200, 30, 10} and character size 25 are relied on elsewhere: koepfe() counts polygons of
// exactly this colour, the last test finds its dash lines by it, and the symbol tests measure in
// symbolgroesse(25). The field art and the one matching pointer have to be set together, since the
// object carries a separate pointer for each kind.
std::unique_ptr<tobjekt_drwlet> linienobjekt(double x1, double y1, double x2, double y2, std::int32_t tuep = 0,
                                             std::int32_t bits = 0) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_linie_;
    o->linie = std::make_unique<tlinie_drwlet>();
    auto& l = *o->linie;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.tuep = tuep;
    l.mybits1 = bits;
    l.rmag = 25;
    l.myrgb = {200, 30, 10};
    return o;
}

// Slot 1 is also the slot the state tests expect to be current after a paint. Size, angle and
// colour stay at the object's own starting values; the golden case for an empty text shows that
// the size then is 3.00.
std::unique_ptr<tobjekt_drwlet> textobjekt(const std::string& s, double x, double y) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_text_;
    o->texte = std::make_unique<ttexte_drwlet>();
    o->texte->x1 = x;
    o->texte->y1 = y;
    o->texte->s_s_t = s;
    o->texte->chsetnr = 1;
    return o;
}

// The points go in as given and the ring is not closed here. A test that needs a closing point
// passes the first one again at the end, as the grip test does with {10, 10}.
std::unique_ptr<tobjekt_drwlet> polygonobjekt(const std::vector<std::pair<double, double>>& punkte) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_poly_;
    o->polyg = std::make_unique<tpolygon_drwlet>();
    o->polyg->pyg.init();  // as the list and the reader make them
    for (const auto& [x, y] : punkte) {
        o->polyg->pyg.add(x, y);
    }
    return o;
}

// The eight numbers are the four x values followed by the four y values, not pairs. {10, 20, 30,
// 40, 10, 30, 10, 30} is therefore the curve with control points (10, 10), (20, 30), (30, 10) and
// (40, 30).
std::unique_ptr<tobjekt_drwlet> bezierobjekt(const tucollec_bezw4& xy, std::uint8_t art) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_bezier_;
    o->bezier = std::make_unique<tbezier_drwlet>();
    o->bezier->xy = xy;
    o->bezier->bezarty = art;
    return o;
}

// Strokes count from 1, so element 0 of each array is only a filler and anzs is 2 although the
// arrays hold three values. Stroke 1 runs from (0, 5) to (10, 5) and stroke 2 from (5, 0) to (5,
// 10), which makes a cross in a 10 by 10 cell.
tschraffsymbol kreuzsymbol() {
    tschraffsymbol s;
    s.anzs = 2;
    s.xra = 10;
    s.yra = 10;
    s.x1 = {0, 0, 5};
    s.y1 = {0, 5, 0};
    s.x2 = {0, 10, 5};
    s.y2 = {0, 5, 10};
    return s;
}

// The recording surface under a picture of the whole sheet, world 0..100
// in both axes (about 128 pixels a unit).
class objektzeichnen : public tblatttest {
protected:
    // World-to-device scale as getmassstab reports it; the tests hand it to zeichne. It belongs to
    // the last map() call, so a test that maps anew has to fetch it again.
    double mx = 0, my = 0;

    // The base class comes first because it prepares the surface. The scale can be read only after
    // grinit, pspace and map have fixed the picture. Pen 3 and dash kind 0 with length 2.0 are the
    // baseline the state test compares with, and the list is cleared last so that nothing recorded
    // during set-up is counted.
    void SetUp() override {
        tblatttest::SetUp();
        ucollecruecksetzen();
        symbolliste.Clear();
        grinit("", geraetbildschirm, false, 297, 1);
        pspace(0, 1, 0, 1);
        map(0, 100, 0, 100);
        getmassstab(mx, my);
        setzestift(3);
        setstrichelung(0, 2.0);
        flaeche.liste.clear();
    }
    // Undoes the set-up in reverse, with the base class last. The symbol list and the collection
    // are global, so entries left in them would carry over into the next test.
    void TearDown() override {
        symbolliste.Clear();
        ucollecruecksetzen();
        tblatttest::TearDown();
    }
    std::size_t anzahl(tprimitivart art) const { return flaeche.alle(art).size(); }
    // Fills in the line colour: the arrow heads (labels lie on white).
    std::size_t koepfe() const {
        std::size_t n = 0;
        for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
            n += p.farbe == rcolor_ext{200, 30, 10} ? 1 : 0;
        }
        return n;
    }
    // Joins the recorded text primitives in painting order. Text drawn as strokes does not show up
    // here, so a test that reads labels has to turn on setwindowsschriften first.
    std::string texte() const {
        std::string s;
        for (const auto& p : flaeche.alle(tprimitivart::text)) {
            s += p.text;
        }
        return s;
    }
    // The symbol size a line of character size rmag paints with.
    static double symbolgroesse(double rmag) {
        ctrmag(rmag);
        return texthoehe();
    }
};

// ---------------------------------------------------------------- lines

TEST_F(objektzeichnen, pfeillinieistkeinebemassung) {
    // Bit 1 alone makes a dimension line with two heads and a length label, as the next test
    // shows. With 128 added the line has to turn into a plain arrow: one head and no label.
    auto o = linienobjekt(10, 10, 60, 40, 0, 1 + 128);
    o->zeichne(mx, my, 0);
    EXPECT_EQ(koepfe(), 1u);  // one head
    EXPECT_TRUE(texte().empty());
    const auto pfeil = flaeche.alle(tprimitivart::polygon)[0];
    EXPECT_EQ(pfeil.farbe, (rcolor_ext{200, 30, 10}));
    // The head sits at (x1, y1): x about 10 * 127.68 pixels.
    int xmin = 1 << 30;
    for (const auto& p : pfeil.punkte) {
        xmin = std::min(xmin, p.x);
    }
    // 10 * 127.68 is 1276.8, so the leftmost corner of the head is the line's start point; two
    // pixels are left for rounding.
    EXPECT_NEAR(xmin, 1277, 2);
}

TEST_F(objektzeichnen, bemassungsbeschriftung) {
    // Makes labels arrive as text primitives, which texte() can read. The switch is global and is
    // turned off again at the end; only EXPECT checks stand in between, so a failing one does not
    // skip that.
    setwindowsschriften(true);
    constexpr struct {
        std::int32_t bits;
        const char* text;
        std::size_t koepfe;
    } faelle[] = {
        {4, "5.000", 2},  // kind 3: three decimals
        {1, "5.0", 2},
        {4 + 32, "5.000", 0},  // without heads
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bits);
        flaeche.liste.clear();
        auto o = linienobjekt(0, 0, 30, 40, 0, f.bits);
        // The end point becomes (3, 4), so the length is that of the 3-4-5 triangle. Each expected
        // label is this 5 in another format: three decimals with bit 4, one with bit 1.
        o->linie->x2 = 3;
        o->linie->y2 = 4;
        o->zeichne(mx, my, 0);
        EXPECT_EQ(texte(), f.text);
        EXPECT_EQ(koepfe(), f.koepfe);
    }
    // Ticks only: the length in exponent form, and two end ticks more.
    flaeche.liste.clear();
    auto o = linienobjekt(0, 0, 3, 4, 0, 64);
    o->zeichne(mx, my, 0);
    // zahltext(5, 1, 0) gives the exponent form; the search for 'E' makes sure that the expected
    // value itself has that form, so the comparison cannot pass with a plain "5".
    EXPECT_EQ(texte(), zahltext(5, 1, 0));
    EXPECT_NE(texte().find('E'), std::string::npos);
    const std::size_t mitstrichen = anzahl(tprimitivart::linie);
    flaeche.liste.clear();
    // The same line as an ordinary dimension is the yardstick: whatever strokes both have in
    // common cancel out and the two end ticks remain as the difference.
    linienobjekt(0, 0, 3, 4, 0, 1)->zeichne(mx, my, 0);
    EXPECT_EQ(mitstrichen, anzahl(tprimitivart::linie) + 2);
    setwindowsschriften(false);
}

// A bit above 32768 suppresses the whole line, even its plain stroke. 65536 + 4 shows that a known
// bit beside it does not bring the dimension back.
TEST_F(objektzeichnen, unbekannteartenzeichnennichts) {
    for (std::int32_t bits : {65536, 65536 + 4, 1 << 20}) {
        SCOPED_TRACE(bits);
        flaeche.liste.clear();
        linienobjekt(10, 10, 60, 40, 0, bits)->zeichne(mx, my, 0);
        EXPECT_EQ(anzahl(tprimitivart::linie), 0u);
        EXPECT_EQ(anzahl(tprimitivart::polygon), 0u);
    }
}

TEST_F(objektzeichnen, boeschungmitelfstrichen) {
    const double s = symbolgroesse(25);
    ASSERT_GT(s, 0);
    // Ten symbol sizes long with one tick per size gives ticks at steps 0 to 10, hence eleven.
    // Starting at x = 0 lets the tick positions be compared without subtracting an offset.
    auto o = linienobjekt(0, 50, 10 * s, 50, 0, 2048);
    o->zeichne(mx, my, 0);
    const auto l = flaeche.alle(tprimitivart::linie);
    ASSERT_EQ(l.size(), 12u);  // the line and 11 ticks
    const double pixel = 12768.0 / 100;
    // Entry 0 is the line itself, so tick i stands at step i - 1. Odd entries are the long ticks
    // of 4 sizes, even ones the short ticks of 2: tick 1 at step 0 is long, tick 2 at step 1 is
    // short. Ticks are vertical, so their length is the difference in y alone.
    for (std::size_t i = 1; i < l.size(); ++i) {
        const double laenge = std::abs(l[i].d - l[i].b);
        EXPECT_NEAR(laenge, (i % 2 == 1 ? 4 : 2) * s * pixel, 2) << i;
        EXPECT_NEAR(l[i].a, static_cast<double>(i - 1) * s * pixel, 2) << i;
    }
}

TEST_F(objektzeichnen, gelaendeingruppenzufuenf) {
    const double s = symbolgroesse(25);
    // 100 steps long, which is twenty groups of five, starting at x = 5 so that the offset has to
    // be taken out again below.
    auto o = linienobjekt(5, 50, 5 + 100 * s, 50, 0, 1024);
    o->zeichne(mx, my, 0);
    const auto l = flaeche.alle(tprimitivart::linie);
    ASSERT_GT(l.size(), 1u);
    const double pixel = 12768.0 / 100;
    const int ylinie = l[0].b;
    int quer = 0, schraeg = 0;
    for (std::size_t i = 1; i < l.size(); ++i) {
        // The base line is horizontal, so strokes with equal end heights are connectors and the
        // rest are slanted. A connector has no end on the line from which a step could be read.
        if (l[i].b == l[i].d) {
            ++quer;  // the connectors of strokes 1 and 4
            continue;
        }
        ++schraeg;
        // The end on the line tells the step: strokes 1, 4 and 5 of five.
        const int x = l[i].b == ylinie ? l[i].a : l[i].c;
        const double schritt = (x / pixel - 5) / s;
        const long k = std::lround(schritt);
        EXPECT_NEAR(schritt, static_cast<double>(k), 0.05);
        EXPECT_TRUE(k % 5 == 0 || k % 5 == 3 || k % 5 == 4) << k;
    }
    // Two connectors for each of 21 groups. The slanted strokes get only a lower bound, which
    // leaves room for groups cut short at the line's end.
    EXPECT_EQ(quer, 2 * 21);
    EXPECT_GT(schraeg, 3 * 19);
}

TEST_F(objektzeichnen, kreisaus49sehnen) {
    // For a circle the first point is the centre and the second lies on the rim, so the radius
    // here is 10.
    linienobjekt(50, 50, 60, 50, 3)->zeichne(mx, my, 0);
    EXPECT_EQ(anzahl(tprimitivart::linie), 49u);
    // With a scale of zero in either axis nothing may be painted, neither the chords of kind 3 nor
    // the fill of kind 4. Both are painted into the same list, so one count covers them.
    for (const auto& [kx, ky] : {std::pair{0.0, my}, std::pair{mx, 0.0}}) {
        flaeche.liste.clear();
        linienobjekt(50, 50, 60, 50, 3)->zeichne(kx, ky, 0);
        linienobjekt(50, 50, 60, 50, 4)->zeichne(kx, ky, 0);
        EXPECT_EQ(anzahl(tprimitivart::linie), 0u);
        EXPECT_EQ(anzahl(tprimitivart::polygon), 0u);
    }
    flaeche.liste.clear();
    kreisfuellen(mx, my, 50, 60, 50, 50);
    const auto f = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].punkte.size(), 50u);  // first point again at the end
}

TEST_F(objektzeichnen, gefuelltmitfarbe100undstift101) {
    // Kind 2 is the filled rectangle, kind 4 the filled circle. A pen width of -1 leaves out the
    // outline, while 0 and above draw it: four sides for the rectangle, 49 chords for the circle.
    // The fill is expected in each case.
    struct {
        float penw;
        std::int32_t tuep;
        std::size_t umriss;
    } faelle[] = {{-1, 2, 0}, {0, 2, 4}, {0.5f, 2, 4}, {-1, 4, 0}, {0, 4, 49}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tuep * 10 + static_cast<int>(f.penw));
        flaeche.liste.clear();
        auto o = linienobjekt(20, 20, 40, 30, f.tuep);
        o->linie->penw = f.penw;
        o->linie->myrgb = {10, 200, 30};
        o->zeichne(mx, my, 0);
        const auto fuellung = flaeche.alle(tprimitivart::polygon);
        ASSERT_EQ(fuellung.size(), 1u);
        EXPECT_EQ(fuellung[0].farbe, (rcolor_ext{10, 200, 30}));
        // The colour table counts from 0, so entry 99 belongs to pen 100. The fill colour goes
        // there, while pen 101 is set to black with the object's own width, including -1.
        EXPECT_EQ(stiftzustand.farbtabelle[99], (rcolor_ext{10, 200, 30}));
        EXPECT_EQ(anzahl(tprimitivart::linie), f.umriss);
        const auto* s101 = stifteintrag(101);
        EXPECT_EQ((rcolor_ext{s101->r, s101->g, s101->b}), (rcolor_ext{0, 0, 0}));
        EXPECT_EQ(s101->penwidth, f.penw);
    }
}

// A tiny character size or a huge line: the symbols would take billions
// of steps; beyond the limit only the plain line is drawn.
TEST_F(objektzeichnen, symbolschrittebegrenzt) {
    for (std::int32_t bits : {1024, 2048, 4096, 8192}) {
        // The first pair makes the step tiny on a normal line, the second makes the line huge at a
        // normal step. The number of steps is length divided by step, so either one alone has to
        // trigger the limit.
        for (const auto& [rmag, laenge] : {std::pair{1e-30f, 50.0}, std::pair{25.0f, 1e300}}) {
            SCOPED_TRACE(bits);
            flaeche.liste.clear();
            auto o = linienobjekt(10, 10, 10 + laenge, 10, 0, bits);
            o->linie->rmag = rmag;
            o->zeichne(mx, my, 0);
            EXPECT_LE(anzahl(tprimitivart::linie), 1u);
        }
    }
    // Just under the limit the symbols are still drawn.
    const double s = symbolgroesse(25);
    // Slope ticks come one per symbol size, so this line needs about 1000 steps and has to stay
    // within the limit. A lower limit in the drawing code would break this check.
    auto o = linienobjekt(0, 10, 1000 * s, 10, 0, 2048);
    o->zeichne(mx, my, 0);
    EXPECT_GT(anzahl(tprimitivart::linie), 1u);
}

TEST_F(objektzeichnen, hoehenundgrundwasserzeichen) {
    const double s = symbolgroesse(25);
    linienobjekt(10, 50, 90, 50, 0, 16384)->zeichne(mx, my, 0);
    // One stroke for the line and three for the triangle. The groundwater sign repeats these four,
    // so its bars are entries 4 to 7.
    EXPECT_EQ(anzahl(tprimitivart::linie), 4u);  // line and triangle
    flaeche.liste.clear();
    linienobjekt(10, 50, 90, 50, 0, 32768)->zeichne(mx, my, 0);
    const auto l = flaeche.alle(tprimitivart::linie);
    ASSERT_EQ(l.size(), 8u);  // and four bars below
    const double pixel = 12768.0 / 100;
    // Bar widths shrink from 8 symbol sizes at the first bar to 0.8 at the last. Device y grows
    // downwards, so a larger b means further below the line.
    EXPECT_NEAR(std::abs(l[4].c - l[4].a), 8 * s * pixel, 2);
    EXPECT_NEAR(std::abs(l[7].c - l[7].a), 0.8 * s * pixel, 2);
    EXPECT_GT(l[7].b, l[4].b);  // further below the line
}

TEST_F(objektzeichnen, graslinieundschraffurlinieimband) {
    const double s = symbolgroesse(25);
    for (std::int32_t bits : {4096, 8192}) {
        SCOPED_TRACE(bits);
        flaeche.liste.clear();
        linienobjekt(10, 50, 10 + 30 * s, 50, 0, bits)->zeichne(mx, my, 0);
        const auto l = flaeche.alle(tprimitivart::linie);
        ASSERT_GT(l.size(), 5u);
        const double pixel = 12768.0 / 100;
        // Strokes may leave the line by at most 1.2 symbol sizes, with one per cent and two pixels
        // for rounding. The band is checked on both sides, so the side the grass or hatching falls
        // on does not matter.
        const double band = 1.01 * 1.2 * s * pixel + 2;
        for (const auto& p : l) {
            EXPECT_LE(std::abs(p.b - l[0].b), band);
            EXPECT_LE(std::abs(p.d - l[0].b), band);
            // Entry 0 is the base line, drawn from left to right, so its a and c are the limits in
            // x. Symbol strokes may pass them by two pixels only.
            EXPECT_GE(std::min(p.a, p.c), l[0].a - 2);
            EXPECT_LE(std::max(p.a, p.c), l[0].c + 2);
        }
    }
}

// ---------------------------------------------------------------- texts

TEST_F(objektzeichnen, textmitklammeraffewirdgezeichnet) {
    auto o = textobjekt("@1ab", 20, 20);
    o->zeichne(mx, my, 0);
    // A copy, because the list is cleared and filled again for the comparison below.
    const auto mitobjekt = flaeche.liste;
    ASSERT_FALSE(flaeche.alle(tprimitivart::linie).empty());
    // '@' is the control character of the plotting layer. The object has to draw it as an ordinary
    // glyph and leave the setting as it was.
    EXPECT_EQ(stiftzustand.textsteuerzeichen, '@');
    // The same as the plotting layer draws it with no control character.
    flaeche.liste.clear();
    // Builds the expected strokes by hand: control character off, black pen of width 0.2, and
    // character size 30, ten times the untouched object's 3.00. The character is put back at once
    // because the setting is global.
    stiftzustand.textsteuerzeichen = '\0';
    setzestiftdirekt(0, 0, 0, 0.2f);
    ctrmag(30);
    typecsxy("@1ab", 1, 20, 20);
    stiftzustand.textsteuerzeichen = '@';
    const auto erwartet = flaeche.alle(tprimitivart::linie);
    std::vector<rprimitiv> linien;
    // alle() works on the surface only, so the saved copy is filtered here. Whole primitives are
    // compared, so order, colour and coordinates all have to agree.
    for (const auto& p : mitobjekt) {
        if (p.art == tprimitivart::linie) {
            linien.push_back(p);
        }
    }
    EXPECT_EQ(linien, erwartet);
}

TEST_F(objektzeichnen, leererschriftslotzeichnetmitnullundbleibt) {
    auto o = textobjekt("Abc", 20, 20);
    o->texte->chsetnr = 17;  // nothing loaded there
    o->zeichne(mx, my, 0);
    // Painting may fall back to another slot but must not write that back into the object, because
    // the file output writes the slot number as stored. The fallback raises no message, and slot 1
    // is current again afterwards.
    EXPECT_EQ(o->texte->chsetnr, 17);
    EXPECT_FALSE(flaeche.liste.empty());
    EXPECT_TRUE(gesammeltemeldungen().empty());
    EXPECT_EQ(textzustand.aktslot, 1);
}

TEST_F(objektzeichnen, textkastenundhintergrund) {
    auto o = textobjekt("Kasten", 20, 20);
    // Bit 4 is the box, bit 8 the background. The background is the only polygon, a white one with
    // four corners, while the box arrives as lines; more than four lines therefore means that
    // glyph strokes are there too.
    o->texte->mytbits1 = 4 | 8;
    o->zeichne(mx, my, 0);
    const auto f = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].farbe, (rcolor_ext{255, 255, 255}));
    EXPECT_EQ(f[0].punkte.size(), 4u);
    // The outline first, then the strokes of the text.
    const auto l = flaeche.alle(tprimitivart::linie);
    ASSERT_GT(l.size(), 4u);
}

// ---------------------------------------------------------------- mode 3 and the state put back

TEST_F(objektzeichnen, modusdreiwirktnichtaufpolygone) {
    auto o = polygonobjekt({{10, 10}, {50, 10}, {30, 40}});
    o->polyg->fuellen = 5;
    o->zeichne(mx, my, 0);
    const auto normal = flaeche.liste;
    flaeche.liste.clear();
    o->zeichne(mx, my, 3);
    // The complete list is compared, so fill and outline have to be the same in mode 3, stroke for
    // stroke. The white mode flag must be off after either kind of object.
    EXPECT_EQ(flaeche.liste, normal);
    EXPECT_FALSE(stiftzustand.weissmodus);
    // A line in mode 3 draws in white mode: each segment twice, inverting.
    flaeche.liste.clear();
    linienobjekt(10, 10, 50, 50)->zeichne(mx, my, 3);
    EXPECT_EQ(anzahl(tprimitivart::linie), 2u);
    EXPECT_FALSE(stiftzustand.weissmodus);
}

// Painting has to leave the global plot state as it found it, whatever the kind. The objects carry
// values that differ from the baseline, such as dash kind 2 against 0, angle 30 against 0 and slot
// 9 against 1, so a setting that is not put back shows up. 29 objects, two modes and two settings
// of the clip flag make 116 paints.
TEST_F(objektzeichnen, plotzustandnachjederart) {
    symbolliste.addsymbol({"kreuz", kreuzsymbol()});
    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte;
    for (std::int32_t bits : {0, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 4, 64, 65536}) {
        objekte.push_back(linienobjekt(10, 10, 60, 40, 0, bits));
        objekte.back()->linie->artstrichel = 2;
    }
    for (std::int32_t tuep = 1; tuep <= 4; ++tuep) {
        objekte.push_back(linienobjekt(10, 10, 60, 40, tuep));
    }
    objekte.push_back(textobjekt("Text", 10, 10));
    objekte.back()->texte->wink = 30;
    objekte.back()->texte->mytbits1 = 1 | 4 | 8;
    objekte.push_back(textobjekt("leer", 10, 10));
    objekte.back()->texte->chsetnr = 9;
    for (std::uint8_t art = 0; art <= 6; ++art) {
        objekte.push_back(polygonobjekt({{10, 10}, {50, 10}, {30, 40}}));
        auto& p = *objekte.back()->polyg;
        p.schraffieren = art;
        p.rahmartst = 1;
        p.fuellen = 5;
        p.schraffstrichelung.abstd = 3;
        p.schraffstrichelung.neig = 30;
    }
    for (std::uint8_t art = 0; art <= 2; ++art) {
        objekte.push_back(bezierobjekt({10, 20, 30, 40, 10, 30, 10, 30}, art));
        objekte.back()->bezier->artstrichel = art == 0 ? 2 : 6;
        objekte.back()->bezier->bezschraffieren = 4;
        objekte.back()->bezier->fuellen = 5;
        objekte.back()->bezier->schliessen = 5;
    }
    for (const bool gesperrt : {true, false}) {
        for (const std::int32_t mode : {0, 3}) {
            for (std::size_t i = 0; i < objekte.size(); ++i) {
                SCOPED_TRACE(i);
                // The baseline is set anew before each object, so a setting left behind by one
                // object is reported for that one and does not spread to the following ones.
                setzestift(3);
                setstrichelung(0, 2.0);
                plotzustand.ohneclippolygon = gesperrt;
                objekte[i]->zeichne(mx, my, mode);
                const auto& z = stiftzustand;
                EXPECT_EQ(z.aktuellerstift, 3);
                EXPECT_EQ(z.strichelart, 0);
                EXPECT_EQ(z.strichellaenge, 2.0);
                EXPECT_FALSE(z.weissmodus);
                EXPECT_EQ(textzustand.textwinkel, 0);
                EXPECT_EQ(textzustand.aktslot, 1);
                EXPECT_EQ(z.textsteuerzeichen, '@');
                EXPECT_EQ(plotzustand.ohneclippolygon, gesperrt);
            }
        }
    }
    // The last round leaves this global flag false, so it is set to true before the test ends.
    plotzustand.ohneclippolygon = true;
    EXPECT_TRUE(gesammeltemeldungen().empty());
}

// The deleted mark has to stop all five paint entry points, including the drag outline and the
// grips, not just the normal paint.
TEST_F(objektzeichnen, geloeschteszeichnetundschreibtnichts) {
    auto o = linienobjekt(10, 10, 60, 40);
    o->geloescht = true;
    o->zeichne(mx, my, 0);
    o->zeichneohnealles(mx, my, 0);
    o->zeichnenurlinien(mx, my, 1, 1);
    o->paintknotmove(1);
    o->paintgriffe();
    EXPECT_TRUE(flaeche.liste.empty());
}

// ---------------------------------------------------------------- drag variants and grips

TEST_F(objektzeichnen, griffeundknotenband) {
    auto p = polygonobjekt({{10, 10}, {50, 10}, {30, 40}, {10, 10}});
    p->paintgriffe();
    // Three squares of 8 rows: the closing point has none.
    EXPECT_EQ(anzahl(tprimitivart::linie), 3u * 8u);
    flaeche.liste.clear();
    p->paintknotmove(1);
    const auto l = flaeche.alle(tprimitivart::linie);
    // Dragging a point redraws just the two edges that meet in it. The first ends at the dragged
    // point (x = 10, pixel 1277) and the second at point 2 (x = 50, pixel 6384).
    ASSERT_EQ(l.size(), 2u);
    const double pixel = 12768.0 / 100;
    EXPECT_NEAR(l[0].c, 10 * pixel, 1);  // through the dragged point to point 2
    EXPECT_NEAR(l[1].c, 50 * pixel, 1);

    flaeche.liste.clear();
    auto b = bezierobjekt({10, 20, 30, 40, 10, 30, 10, 30}, 1);
    b->paintgriffe();
    // A grip for each of the four control points, 32 strokes, plus three lines besides the grips:
    // 35 in all.
    EXPECT_EQ(anzahl(tprimitivart::linie), 4u * 8u + 3u);
}

TEST_F(objektzeichnen, bildgriffeundbandandergemaltenecke) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_bitmap_;
    o->bittmapp = std::make_unique<tbittmap>("bild");
    auto& b = *o->bittmapp;
    ASSERT_TRUE(b.ladedatei(testdaten() + "/bilder/muster.png", 1, 100));
    // rx and ry are the upper left corner while world y grows upwards, so the picture covers x 10
    // to 40 and y 40 to 60, and the lower right corner is (40, 40).
    b.rx = 10;
    b.ry = 60;
    b.rb = 30;
    b.rh = 20;
    o->zeichne(mx, my, 0);
    b.setmxmy(2.0);  // a scale other than 1 must not move the corner
    const auto r = flaeche.alle(tprimitivart::raster);
    ASSERT_EQ(r.size(), 1u);
    flaeche.liste.clear();
    o->paintgriffe();
    const auto g = flaeche.alle(tprimitivart::linie);
    // Two grips of eight strokes each, so grip 2 starts at entry 8. Its first stroke begins four
    // pixels left of and above the centre, which is why 4 is added before the comparison with the
    // raster's corner.
    ASSERT_EQ(g.size(), 16u);
    // Grip 2 centred on the painted lower right corner.
    EXPECT_NEAR(g[8].a + 4, r[0].c, 2);
    EXPECT_NEAR(g[8].b + 4, r[0].d, 2);
    flaeche.liste.clear();
    o->paintknotmove(2);
    const auto k = flaeche.alle(tprimitivart::linie);
    // The band is the four sides of the rectangle; the second side ends at the lower right corner,
    // the one being dragged.
    ASSERT_EQ(k.size(), 4u);
    EXPECT_NEAR(k[1].c, r[0].c, 2);
    EXPECT_NEAR(k[1].d, r[0].d, 2);
}

TEST_F(objektzeichnen, nurlinienverschoben) {
    auto b = bezierobjekt({10, 20, 30, 40, 10, 30, 10, 30}, 2);
    // The unshifted outline is the reference. The second call takes a world offset as its last two
    // arguments, so with (10, 0) each stroke has to move by 1276.8 pixels in x and stay exactly
    // where it was in y.
    b->zeichneohnealles(mx, my, 0);
    const auto ungeschoben = flaeche.alle(tprimitivart::linie);
    flaeche.liste.clear();
    b->zeichnenurlinien(mx, my, 10, 0);
    const auto geschoben = flaeche.alle(tprimitivart::linie);
    ASSERT_EQ(geschoben.size(), ungeschoben.size());
    ASSERT_FALSE(geschoben.empty());
    const double pixel = 12768.0 / 100;
    for (std::size_t i = 0; i < geschoben.size(); ++i) {
        // One pixel of slack, because both positions are rounded to whole pixels separately.
        EXPECT_NEAR(geschoben[i].a - ungeschoben[i].a, 10 * pixel, 1);
        EXPECT_EQ(geschoben[i].b, ungeschoben[i].b);
    }
    // Texts have no outline while moved.
    flaeche.liste.clear();
    textobjekt("x", 10, 10)->zeichnenurlinien(mx, my, 1, 1);
    EXPECT_TRUE(flaeche.liste.empty());
}

// ---------------------------------------------------------------- sheet positions

TEST_F(objektzeichnen, punktinblattmm) {
    double x = 0, y = 0;
    // The sheet is 12768 device units across and a unit is 0.01 mm, so x = 50 of 100 gives 6384
    // units or 63.84 mm, and y = 25 gives 31.92 mm.
    punktinblattmm(50, 25, x, y);
    EXPECT_NEAR(x, 12768.0 / 2 * 0.01, 1e-9);
    EXPECT_NEAR(y, 12768.0 / 4 * 0.01, 1e-9);
    // Values beyond the 32-bit range are held at its ends, and the lower end is -2147483647,
    // symmetric to the upper one. A NaN turns into 0 instead of reaching an integer conversion.
    punktinblattmm(1e300, -1e300, x, y);
    EXPECT_EQ(x, 2147483647.0 * 0.01);
    EXPECT_EQ(y, -2147483647.0 * 0.01);
    punktinblattmm(std::nan(""), 0, x, y);
    EXPECT_EQ(x, 0);
}

// ---------------------------------------------------------------- drawing-file output

std::vector<std::string> dateizeilen(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::vector<std::string> z;
    std::string l;
    while (std::getline(ein, l)) {
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
        z.push_back(l);
    }
    return z;
}

// The real-E form written apart: sign or blank, d.dddddddddddddd, E, sign,
// four exponent digits.
std::string realE(double v) {
    // Zero has no logarithm, so its form is given directly.
    if (v == 0) {
        return " 0.00000000000000E+0000";
    }
    int ex = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    double m = std::fabs(v) / std::pow(10.0, ex);
    long long ziffern = std::llround(m * 1e14);
    // Rounding to 15 digits can carry: a mantissa just below 10 becomes 1000000000000000, which
    // has 16 digits. Dividing by ten and raising the exponent brings back one digit before the
    // point.
    if (ziffern >= 1000000000000000LL) {
        ziffern /= 10;
        ++ex;
    }
    std::string z = std::to_string(ziffern);
    std::string e = std::to_string(std::abs(ex));
    // The exponent of a finite double has at most three digits, so the number of padding zeros
    // cannot become negative.
    return std::string(v < 0 ? "-" : " ") + z.substr(0, 1) + "." + z.substr(1) + "E" + (ex < 0 ? "-" : "+") +
           std::string(4 - e.size(), '0') + e;
}

// Replaces the screen picture with a drawing file. The base set-up runs first, then the text file
// is created, and only then is the device switched to it. The recording surface stays in place, so
// a test can also check that nothing was painted there.
class zeichnungsdatei : public objektzeichnen {
protected:
    std::string pfad;
    void SetUp() override {
        objektzeichnen::SetUp();
        pfad = (std::filesystem::temp_directory_path() / "kruv_objektzeichnen.dlt").string();
        ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
        grinit("", geraetzeichnung, false, 297, 1);
        pspace(0, 1, 0, 1);
        map(0, 29700, 0, 29700);  // one unit a hundredth of a millimetre
        flaeche.liste.clear();
    }
    void TearDown() override {
        (void)geraetezustand.ausgabetextdatei.schliessen();
        std::filesystem::remove(pfad);
        objektzeichnen::TearDown();
    }
    // Returns the lines that one object writes. The file has to be closed before it is read so
    // that all output is on disk, and it is then created anew, so the next call starts with an
    // empty file and never sees lines of an earlier object.
    std::vector<std::string> schreiben(tobjekt_drwlet& o) {
        o.zeichne(1, 1, 0);
        EXPECT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
        auto z = dateizeilen(pfad);
        EXPECT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
        return z;
    }
};

// One object with the lines it has to produce. objekt is a factory and not a finished object, so
// each combination of settings starts from a fresh one.
struct rgoldenfall {
    const char* name;
    std::function<std::unique_ptr<tobjekt_drwlet>()> objekt;
    std::vector<std::string> mm;    // lines between header and trailer, sheet mm
    std::vector<std::string> welt;  // the same in world metres
};

std::vector<rgoldenfall> goldenfaelle() {
    // World: 2000 (x) and 1000 (y) times, origin at sheet (10, 20) mm = (3500000, 5800000).
    auto wx = [](double mm) { return realE((mm - 10) * 2000 / 1000 + 3500000); };
    auto wy = [](double mm) { return realE((mm - 20) * 1000 / 1000 + 5800000); };
    std::vector<rgoldenfall> f;
    f.push_back({"linie",
                 [] {
                     // Object coordinates are hundredths of a millimetre, so 1000 is written as 10
                     // mm. The width 0.35f appears as 0.35000 in its short field, but the
                     // character size goes out with 15 digits and shows that the float is slightly
                     // below 0.35; the expected value is therefore widened from the float too.
                     auto o = linienobjekt(1000, 2000, 3000, 4500, 1, 2048);
                     o->linie->penw = 0.35f;
                     o->linie->strichellaenge = 2.5f;
                     o->linie->artstrichel = 3;
                     o->linie->rmag = 0.35f;
                     o->ebene = 7;
                     return o;
                 },
                 {"1", realE(10) + " " + realE(20) + " " + realE(30) + " " + realE(45) +
                           " 0.35000 200 30 10 1 2.50 3 2048 " + realE(static_cast<double>(0.35f))},
                 {"1", wx(10) + " " + wy(20) + " " + wx(30) + " " + wy(45) + " 0.35000 200 30 10 1 2.50 3 2048 " +
                           realE(static_cast<double>(0.35f))}});
    f.push_back({"text",
                 [] {
                     // x = 1234.5 is 12.3450 mm on the sheet and (12.345 - 10) * 2 + 3500000 =
                     // 3500004.6900 in the world. The text is expected in single bytes of Windows
                     // code page 1252, with F6, DF and 80 for ö, ß and the euro sign. The literal
                     // is split after \xDF because the following e would otherwise be read as
                     // another hex digit.
                     auto o = textobjekt("Größe €", 1234.5, 2000);
                     o->texte->mytbits1 = 5;
                     o->texte->gross = 2.5f;
                     o->texte->wink = 30;
                     o->texte->ro = 1;
                     o->texte->gr = 2;
                     o->texte->bl = 3;
                     o->texte->chsetnr = 19;  // empty slot: written as stored
                     o->ebene = 7;
                     return o;
                 },
                 {"2", "12.3450 20.0000 5 2.50 " + realE(30) + " 1 2 3 19",
                  "Gr\xF6\xDF"
                  "e \x80"},
                 {"2", "3500004.6900 5800000.0000 5 2.50 " + realE(30) + " 1 2 3 19",
                  "Gr\xF6\xDF"
                  "e \x80"}});
    f.push_back({"leerertext",
                 [] {
                     // An empty text still needs its line in the file, so three blanks are
                     // written. Position 0 lies left of and below the world origin on the sheet:
                     // (0 - 10) * 2 + 3500000 = 3499980.
                     auto o = textobjekt("", 0, 0);
                     o->ebene = 7;
                     return o;
                 },
                 {"2", "0.0000 0.0000 0 3.00 " + realE(0) + " 0 0 0 1", "   "},
                 {"2", "3499980.0000 5799980.0000 0 3.00 " + realE(0) + " 0 0 0 1", "   "}});
    // Takes the two coordinate formatters as parameters, so the millimetre and the world version
    // differ in the corner points only. Pens, sizes and dash lengths are expected to be the same
    // in both.
    auto polygonzeilen = [](auto px, auto py) {
        return std::vector<std::string>{"11",
                                        "1 2 3",
                                        "4 5 6 " + realE(static_cast<double>(0.35f)),
                                        "7 8 9 " + realE(1.5),
                                        "2 " + realE(4) + " ## 6",
                                        "5 4 5 " + realE(2) + " \xE4",
                                        "1 30 " + realE(2) + " " + realE(3) + " " + realE(0.5),
                                        "3",
                                        px(10) + " " + py(20),
                                        px(50) + " " + py(20),
                                        px(30) + " " + py(60),
                                        "kreuz"};
    };
    f.push_back({"polygon",
                 [] {
                     // The field values are mostly different from one another, so two fields
                     // written in the wrong order show up in the comparison. Symbol number 1 is
                     // the first entry of the symbol list and goes into the file by its name,
                     // which is why the test has to add "kreuz" before writing.
                     auto o = polygonobjekt({{1000, 2000}, {5000, 2000}, {3000, 6000}});
                     auto& p = *o->polyg;
                     p.fuellfarbe = {1, 2, 3};
                     p.myschraffstift = {0.35f, 4, 5, 6};
                     p.myumrisstift = {1.5f, 7, 8, 9};
                     p.rahmartst = 2;
                     p.rahmlstrich = 4;
                     p.schliessen = 6;
                     p.fuellen = 5;
                     p.schraffieren = 4;
                     p.mitumriss = 5;
                     p.rmag = 2;
                     p.mychar = u'ä';
                     p.schraffstrichelung = {1, 30, 2.0f, 3.0, 0.5};
                     p.symbolnr = 1;
                     o->ebene = 7;
                     return o;
                 },
                 polygonzeilen([](double v) { return realE(v); }, [](double v) { return realE(v); }),
                 polygonzeilen(wx, wy)});
    // Follows the same scheme as the polygon lines, but ends with an empty line in place of the
    // symbol name. Numbers such as 25 and 45 are set nowhere in this case, so they also pin down
    // what an untouched object writes.
    auto bezierzeilen = [](auto px, auto py) {
        return std::vector<std::string>{"12",
                                        "1 25 " + realE(2) + " x",
                                        "1 2 3",
                                        "6 5 5 6",
                                        "4 5 6 " + realE(0.5),
                                        "0 45 " + realE(5) + " " + realE(5) + " " + realE(0),
                                        "7 8 9 " + realE(1),
                                        "6 " + realE(5),
                                        px(10) + " " + py(20),
                                        px(20) + " " + py(30),
                                        px(30) + " " + py(20),
                                        px(40) + " " + py(30),
                                        ""};
    };
    f.push_back({"bezier",
                 [] {
                     auto o = bezierobjekt({1000, 2000, 3000, 4000, 2000, 3000, 2000, 3000}, 1);
                     auto& b = *o->bezier;
                     b.mychar = u'x';
                     b.fuellfarbe = {1, 2, 3};
                     b.fuellen = 6;
                     b.bezschraffieren = 5;
                     b.myschraffstift = {0.5f, 4, 5, 6};
                     b.myumrisstift = {1.0f, 7, 8, 9};
                     b.artstrichel = 6;
                     b.symbolnr = 2;  // not in the library: an empty name
                     o->ebene = 7;
                     return o;
                 },
                 bezierzeilen([](double v) { return realE(v); }, [](double v) { return realE(v); }),
                 bezierzeilen(wx, wy)});
    return f;
}

// Runs the five golden objects through two stages, two layer settings and two coordinate settings,
// 40 files in all. For the layer and world settings 5 means on and 6 means off.
TEST_F(zeichnungsdatei, goldenjeartstufeebeneundwelt) {
    symbolliste.addsymbol({"kreuz", kreuzsymbol()});
    const std::vector<rgoldenfall> faelle = goldenfaelle();
    for (const auto& f : faelle) {
        for (const std::int32_t stufe : {1, 3}) {
            for (const std::int32_t ebenen : {5, 6}) {
                for (const int welt : {5, 6}) {
                    SCOPED_TRACE(std::string(f.name) + " " + std::to_string(stufe) + std::to_string(ebenen) +
                                 std::to_string(welt));
                    cadversion() = stufe;
                    ebenenerhalten() = ebenen;
                    abbildung.mitweltkoordinaten = welt;
                    abbildung.weltumrechnung = {2000, 1000, 3500000, 5800000, 10, 20};
                    // A new object for each run, so nothing that writing might change in it can
                    // reach the next combination.
                    auto o = f.objekt();
                    const std::string art = std::to_string(static_cast<int>(o->art));
                    // The layer is written only if the stage is above 1 and layers are kept. The
                    // header then carries "& 7" and the trailer is 7; otherwise the header is the
                    // bare kind number and the trailer is 1. The lines in between do not depend on
                    // it.
                    const bool mitebene = stufe > 1 && ebenen == 5;
                    std::vector<std::string> erwartet{mitebene ? art + " & 7" : art};
                    const auto& mitte = welt == 5 ? f.welt : f.mm;
                    erwartet.insert(erwartet.end(), mitte.begin(), mitte.end());
                    erwartet.push_back(mitebene ? "7" : "1");
                    EXPECT_EQ(schreiben(*o), erwartet);
                }
            }
        }
    }
    // Nothing is drawn on the way.
    EXPECT_EQ(anzahl(tprimitivart::linie), 0u);
    EXPECT_EQ(anzahl(tprimitivart::polygon), 0u);
}

TEST_F(zeichnungsdatei, geloeschtesundgrenzpunkte) {
    auto o = linienobjekt(1000, 2000, 3000, 4000);
    o->geloescht = true;
    // A deleted object leaves no trace in the file, not even a header line.
    EXPECT_TRUE(schreiben(*o).empty());
    // A point far outside the 32-bit device range is held at its end.
    auto f = linienobjekt(-1e300, 0, 1e300, 0);
    const auto z = schreiben(*f);
    // Header, kind line, data line and trailer, so the data is entry 2. One number in exponent
    // form is 23 characters wide, and two of them with a blank between make the 47 characters
    // compared: x1 held at the range's end and y1 as zero.
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[2].substr(0, 47), zahltext(-2147483647.0 * 0.01, 0, 0) + " " + realE(0));
}

// ---------------------------------------------------------------- the sheet to look at

TEST_F(objektzeichnen, blattallerarten) {
    // Paints the objects onto one sheet and then looks for each again. The second half repeats the
    // position formulas and colours of the first half, so a change to the layout has to be made in
    // both places. Each group has its own colour because the checks pick out strokes by colour.
    auto& z = abbildung;
    geraetezustand.clientbereich = {0, 0, 760, 1100};
    z.einheitenjepixel = 12;
    z.einheitenjepixelzoom = 12;
    grinit("", geraetbildschirm, false, 297, 210.0 / 297);
    pspace(0.02, 1.39, 0.02, 0.98);
    map(0, 290, 0, 200);
    // The mapping has just been replaced by 290 by 200 units, so the scale fetched during set-up
    // no longer applies.
    getmassstab(mx, my);
    symbolliste.addsymbol({"kreuz", kreuzsymbol()});
    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte;
    // Line kinds 0..14, dimension options, dash kinds.
    const std::int32_t bits[] = {0, 1, 2, 4, 8, 16, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 32 + 4, 64};
    for (std::size_t i = 0; i < std::size(bits); ++i) {
        // 17 lines spaced 11 units apart, from y = 195 down to y = 19. The red part i * 12 differs
        // from line to line and reaches at most 192, so no line takes the default red of 200.
        const double y = 195 - static_cast<double>(i) * 11;
        objekte.push_back(linienobjekt(5, y, 75, y - 3, 0, bits[i]));
        objekte.back()->linie->myrgb = {static_cast<std::uint8_t>(i * 12), 40, 120};
        objekte.back()->linie->rmag = 20;
    }
    for (int a = 0; a < 4; ++a) {
        objekte.push_back(linienobjekt(85, 195 - a * 6, 135, 195 - a * 6));
        objekte.back()->linie->artstrichel = a;
        objekte.back()->linie->strichellaenge = 3;
    }
    for (std::int32_t tuep = 1; tuep <= 4; ++tuep) {
        // Rectangles take two opposite corners, circles a centre and a rim point. This gives boxes
        // starting at x = 85 and 98, and circles of radius 5 around x = 111 and 124.
        const double x = 85 + (tuep - 1) * 13;
        objekte.push_back(linienobjekt(x, 165, tuep >= 3 ? x + 5 : x + 10, tuep >= 3 ? 165 : 155, tuep));
        objekte.back()->linie->myrgb = {240, 180, 40};
        objekte.back()->linie->penw = 0.4f;
    }
    // Texts: alignments, box, background, angle, size, a symbol slot.
    const struct {
        const char* s;
        std::int32_t bits;
        float wink, gross;
    } texte[] = {{"links", 0, 0, 3},       {"zentriert", 1, 0, 3},      {"rechts", 2, 0, 3},
                 {"Kasten", 4, 0, 3},      {"Hintergrund Äß", 8, 0, 3}, {"Kasten + weiß", 12, 0, 4},
                 {"schräg 30°", 0, 30, 3}, {"@-Text", 0, 0, 2}};
    for (std::size_t i = 0; i < std::size(texte); ++i) {
        objekte.push_back(textobjekt(texte[i].s, 200, 192 - static_cast<double>(i) * 8));
        auto& t = *objekte.back()->texte;
        t.mytbits1 = texte[i].bits;
        t.wink = texte[i].wink;
        t.gross = texte[i].gross;
        t.ro = 20;
        t.gr = 20;
        // The blue part marks the text: i * 30 goes from 0 to 210, and the turned text at index 6
        // gets 180, the value searched for further down.
        t.bl = static_cast<std::uint8_t>(i * 30);
    }
    // Polygons with every hatch kind, filled and outlined.
    for (std::uint8_t art = 0; art <= 6; ++art) {
        // Each polygon is 24 wide and they start 28 apart, so their boxes do not overlap and a
        // stroke can be assigned to one polygon by its position. The last one ends at x = 282,
        // inside the mapped 290.
        const double x = 90 + art * 28, y = 95;
        objekte.push_back(
            polygonobjekt({{x, y}, {x + 24, y + 2}, {x + 20, y + 28}, {x + 10, y + 18}, {x + 2, y + 26}}));
        auto& p = *objekte.back()->polyg;
        p.schraffieren = art;
        p.fuellen = art % 2 == 0 ? 5 : 6;
        p.fuellfarbe = {220, 235, 255};
        p.mychar = u'+';
        p.rmag = 2.5f;
        p.schraffstrichelung = {art == 1 ? 1 : 0, 45, 2.0f, 3.0, 0};
        p.myschraffstift = {0.2f, 0, 90, 0};
        p.myumrisstift = {0.5f, 0, 0, 160};
        p.rahmartst = art == 3 ? 1 : 0;
    }
    // Bezier kinds, open and closed, with arrows.
    for (std::uint8_t art = 0; art <= 2; ++art) {
        const double x = 90 + art * 40;
        objekte.push_back(bezierobjekt({x, x + 10, x + 20, x + 30, 5, 30, 5, 25}, art));
        auto& b = *objekte.back()->bezier;
        b.artstrichel = 4 + art;
        b.myumrisstift = {0.4f, 160, 0, 0};
    }
    objekte.push_back(bezierobjekt({220, 230, 250, 260, 5, 30, 5, 25}, 1));
    objekte.back()->bezier->schliessen = 5;
    objekte.back()->bezier->fuellen = 5;
    objekte.back()->bezier->bezschraffieren = 1;
    // A picture.
    auto bild = std::make_unique<tobjekt_drwlet>();
    bild->art = tcollecart::cl_bitmap_;
    bild->bittmapp = std::make_unique<tbittmap>("bild");
    ASSERT_TRUE(bild->bittmapp->ladedatei(testdaten() + "/bilder/muster.png", 1, 100));
    bild->bittmapp->rx = 230;
    bild->bittmapp->ry = 80;
    bild->bittmapp->rb = 40;
    bild->bittmapp->rh = 30;
    bild->bittmapp->setzemitrahmen(5);
    objekte.push_back(std::move(bild));
    for (auto& o : objekte) {
        o->zeichne(mx, my, 0);
    }
    // Relies on the order of insertion: the picture is the last object and the closed curve the
    // one before it.
    objekte.back()->paintgriffe();
    objekte[objekte.size() - 2]->paintgriffe();
    // The sheet also goes out as an SVG for viewing. No check depends on it, so a failed write
    // does not fail the test.
    std::ofstream((std::filesystem::temp_directory_path() / "kruv_objektzeichnen.svg").string())
        << flaeche.svg(1100, 760);
    EXPECT_TRUE(gesammeltemeldungen().empty());

    // What the sheet must hold, kind by kind, at the objects' own places.
    const int einheit = std::abs(weltpixel(1, 0).x - weltpixel(0, 0).x);  // pixels of one world unit
    ASSERT_GT(einheit, 2);
    // Keeps the primitives whose whole bounding box lies inside k, with one pixel of slack. One
    // that merely crosses the box is dropped.
    const auto imkasten = [](const std::vector<rprimitiv>& v, const rbildkasten& k) {
        std::vector<rprimitiv> innen;
        for (const auto& p : v) {
            if (k.enthaelt(kastenvon(p), 1)) {
                innen.push_back(p);
            }
        }
        return innen;
    };
    // Each box has to contain the other when widened by rand, so all four edges agree to within
    // rand pixels.
    const auto gleich = [](const rbildkasten& a, const rbildkasten& b, int rand) {
        return a.enthaelt(b, rand) && b.enthaelt(a, rand);
    };
    // Lines of every kind: strokes in the line's own colour reach both of
    // its ends and stay near it (arrow heads, dimension texts).
    for (std::size_t i = 0; i < std::size(bits); ++i) {
        SCOPED_TRACE(testing::Message() << "line kind bits " << bits[i]);
        const double y = 195 - static_cast<double>(i) * 11;
        const auto striche = strichein(flaeche, {static_cast<std::uint8_t>(i * 12), 40, 120});
        ASSERT_FALSE(striche.empty());
        EXPECT_LE(abstand(weltpixel(5, y), striche), 1.5);
        EXPECT_LE(abstand(weltpixel(75, y - 3), striche), 1.5);
        // The box reaches 8 units up and down and so overlaps the neighbouring lines, 11 units
        // away. That does no harm because the strokes were already selected by colour.
        EXPECT_TRUE(weltkasten(5, y - 8, 75, y + 8).enthaelt(kastenvon(striche), 1)) << kastenvon(striche);
    }
    // Dash kinds 0..3 from x 85 to 135: solid is one stroke end to end, a
    // dashed line several pieces with gaps, all on the line, from its
    // start to its last dash.
    const auto rot = strichein(flaeche, {200, 30, 10});
    for (int a = 0; a < 4; ++a) {
        SCOPED_TRACE(testing::Message() << "dash kind " << a);
        // A horizontal line has a box without height, so with one pixel of slack only strokes on
        // this very line pass. The other dash kinds share the colour but lie 6 units away.
        const auto striche = imkasten(rot, weltkasten(85, 195 - a * 6, 135, 195 - a * 6));
        ASSERT_FALSE(striche.empty());
        const rbildkasten k = kastenvon(striche);
        const rbildkasten linie = weltkasten(85, 195 - a * 6, 135, 195 - a * 6);
        EXPECT_TRUE(linie.enthaelt(k, 1) && k.xmin <= linie.xmin + 1) << k;
        // The far end may fall into a gap, so only nine tenths of the length have to be spanned.
        // For dashed lines the summed stroke length has to stay below nine tenths of that span,
        // which proves that there are real gaps.
        EXPECT_GT(k.xmax - k.xmin, 0.9 * (linie.xmax - linie.xmin)) << k;
        double laenge = 0;
        for (const auto& l : striche) {
            laenge += std::hypot(l.c - l.a, l.d - l.b);
        }
        if (a == 0) {
            EXPECT_EQ(striche.size(), 1u);
        } else {
            EXPECT_GT(striche.size(), 2u);
            EXPECT_LT(laenge, 0.9 * (k.xmax - k.xmin));
        }
    }
    // Rectangle, filled rectangle, circle and filled circle.
    const rcolor_ext gelb{240, 180, 40};
    const auto gelbestriche = strichein(flaeche, gelb);
    const auto gelbeflaechen = flaechenin(flaeche, gelb);
    EXPECT_TRUE(
        gleich(kastenvon(imkasten(gelbestriche, weltkasten(85, 155, 95, 165))), weltkasten(85, 155, 95, 165), 1));
    ASSERT_EQ(imkasten(gelbeflaechen, weltkasten(98, 155, 108, 165)).size(), 1u);
    EXPECT_TRUE(
        gleich(kastenvon(imkasten(gelbeflaechen, weltkasten(98, 155, 108, 165))), weltkasten(98, 155, 108, 165), 1));
    for (const double cx : {111.0, 124.0}) {
        SCOPED_TRACE(cx);
        const rbildkasten soll = weltkasten(cx - 5, 160, cx + 5, 170);
        const auto& v = cx < 120 ? gelbestriche : gelbeflaechen;
        // The circle is made of 49 chords, and an equal division into an odd number has no two
        // corners opposite each other. It cannot touch all four sides of its box exactly, hence a
        // tenth of a unit more slack than for the rectangles.
        EXPECT_TRUE(gleich(kastenvon(imkasten(v, soll)), soll, einheit / 10 + 1)) << kastenvon(imkasten(v, soll));
    }
    // Texts at x 200: left, centred and right of it, the turned one rising
    // at 30 degrees, boxes and backgrounds around their glyphs.
    std::vector<rbildkasten> glyphen;
    for (std::size_t i = 0; i < std::size(texte); ++i) {
        glyphen.push_back(kastenvon(strichein(flaeche, {20, 20, static_cast<std::uint8_t>(i * 30)})));
        EXPECT_FALSE(glyphen.back().leer()) << texte[i].s;
    }
    const int x200 = weltpixel(200, 0).x;
    EXPECT_NEAR(glyphen[0].xmin, x200, einheit);
    // mittex2 is twice the middle, so it is halved in floating point to keep a half pixel.
    EXPECT_NEAR(glyphen[1].mittex2() / 2.0, x200, einheit);
    EXPECT_NEAR(glyphen[2].xmax, x200, einheit);
    for (std::size_t i = 0; i < std::size(texte); ++i) {
        const rpixelpunkt p = weltpixel(200, 192 - static_cast<double>(i) * 8);
        // Pixel y grows downwards, so this asks that the glyphs touch a band from four units above
        // the anchor to one unit below it. It is kept loose to suit all sizes as well as the
        // turned text.
        EXPECT_TRUE(glyphen[i].ymin <= p.y + einheit && glyphen[i].ymax >= p.y - 4 * einheit) << texte[i].s;
    }
    {
        // Finds the text's direction by fitting a straight line through all stroke ends with least
        // squares. y is negated so that a rising text has a positive slope; 30 degrees corresponds
        // to a slope of about 0.577. The strokes of the letters scatter around the line, hence the
        // five degrees of tolerance.
        const auto striche = strichein(flaeche, {20, 20, 180});
        double sx = 0, sy = 0, sxx = 0, sxy = 0, n = 0;
        for (const auto& l : striche) {
            for (const auto& [x, y] : {std::pair{l.a, l.b}, std::pair{l.c, l.d}}) {
                sx += x;
                sy += -y;  // upwards
                // The factor 1.0 moves the products into floating point, so large pixel
                // coordinates cannot overflow an int.
                sxx += 1.0 * x * x;
                sxy += -1.0 * x * y;
                n += 1;
            }
        }
        const double steigung = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        EXPECT_NEAR(std::atan(steigung) * 180 / std::numbers::pi, 30, 5) << "schräg 30°";
    }
    // The background of "Hintergrund Äß" and "Kasten + weiß" lies behind
    // their glyphs.
    for (const std::size_t i : {std::size_t{4}, std::size_t{5}}) {
        bool dahinter = false;
        for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
            dahinter = dahinter || kastenvon(p).enthaelt(glyphen[i], 0);
        }
        EXPECT_TRUE(dahinter) << texte[i].s;
    }
    // Polygons: the outline pen's strokes span each polygon's box, the
    // even kinds filled over that box, the hatch kinds with strokes of the
    // hatch pen inside it.
    const auto umrisse = strichein(flaeche, {0, 0, 160});
    const auto schraffen = strichein(flaeche, {0, 90, 0});
    const auto blau = flaechenin(flaeche, {220, 235, 255});
    for (int art = 0; art <= 6; ++art) {
        SCOPED_TRACE(testing::Message() << "hatch kind " << art);
        const double x = 90 + art * 28;
        const rbildkasten kasten = weltkasten(x, 95, x + 24, 123);
        EXPECT_TRUE(gleich(kastenvon(imkasten(umrisse, kasten)), kasten, 1)) << kastenvon(imkasten(umrisse, kasten));
        const auto fuellung = imkasten(blau, kasten);
        // Even kinds were given fill value 5 and odd ones 6, so one fill polygon is expected for
        // 0, 2, 4 and 6 and none for the others. Hatch strokes are required from kind 1 on; kind 0
        // is left unchecked.
        EXPECT_EQ(fuellung.size(), art % 2 == 0 ? 1u : 0u);
        if (!fuellung.empty()) {
            EXPECT_TRUE(gleich(kastenvon(fuellung), kasten, 1)) << kastenvon(fuellung);
        }
        if (art > 0) {
            EXPECT_FALSE(imkasten(schraffen, kasten).empty());
        }
    }
    // Bezier curves: from the first control point to the last, inside the
    // box of their control points; the closed one filled inside its box.
    const auto bezier = strichein(flaeche, {160, 0, 0});
    for (int art = 0; art <= 2; ++art) {
        SCOPED_TRACE(testing::Message() << "Bezier kind " << art);
        const double x = 90 + art * 40;
        // A Bezier curve never leaves the hull of its control points, so the box of those points
        // is enough to find its strokes. The curve also passes through the first and last control
        // point, here (x, 5) and (x + 30, 25), which the two distance checks use.
        const auto kurve = imkasten(bezier, weltkasten(x, 5, x + 30, 30));
        ASSERT_FALSE(kurve.empty());
        EXPECT_LE(abstand(weltpixel(x, 5), kurve), 1.5);
        EXPECT_LE(abstand(weltpixel(x + 30, 25), kurve), 1.5);
    }
    bool geschlossen = false;
    // Searched by place and not by colour: any polygon inside the box of the closed curve counts
    // as its fill.
    for (const auto& p : flaeche.alle(tprimitivart::polygon)) {
        geschlossen = geschlossen || weltkasten(220, 5, 260, 30).enthaelt(kastenvon(p), 1);
    }
    EXPECT_TRUE(geschlossen) << "the closed Bezier curve's fill";
    // The picture: its raster on its rectangle, upper left (230, 80), 40
    // wide and 30 high.
    const auto raster = flaeche.alle(tprimitivart::raster);
    ASSERT_EQ(raster.size(), 1u);
    // The picture hangs down from its upper left corner: 80 - 30 gives the lower edge 50, and 230
    // + 40 the right edge 270.
    EXPECT_TRUE(gleich(kastenvon(raster), weltkasten(230, 50, 270, 80), 1)) << kastenvon(raster);
}

}  // namespace

}  // namespace objektzeichnen_test
