#include "base/geraet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/programm.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "platform/headless/aufzeichnung.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/drucker.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace geraet_test {

namespace {

// The fields of a recorded primitive that these primitives fill.
rprimitiv prim(tprimitivart art, int a, int b, int c, int d, rcolor_ext farbe = {}) {
    // Fields not set here keep their defaults. What a to d mean depends on the kind: end points
    // for a line, the width in a for a pen, the mode number in a for a raster mode.
    rprimitiv p;
    p.art = art;
    p.a = a;
    p.b = b;
    p.c = c;
    p.d = d;
    p.farbe = farbe;
    return p;
}

// The services must be registered before code under test runs, because it reaches them through
// globals. The surface is assigned after the reset, so the reset cannot undo it. dienste_ is
// declared last and is therefore destroyed before the objects it was given.
class geraettest : public ::testing::Test {
protected:
    void SetUp() override {
        dienste_.setze(&system).setze(&dateisystem).setze(&drucker);
        geraetezustandzuruecksetzen();
        geraetezustand.aktuellerdc = &flaeche;
    }
    void TearDown() override {
        geraetezustandzuruecksetzen();
        dienste_.zuruecksetzen();
    }

    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlessdrucker drucker;
    taufzeichnung flaeche;

private:
    tdienste dienste_;
};

// ---------------------------------------------------------------- start and release

TEST_F(geraettest, dclstartsetztdiestartwerte) {
    system.masse = {1270, 950};
    system.basisbreite = 7;
    system.basishoehe = 15;
    // Values that differ from the start values are planted first, so the checks below fail if
    // dclstart skips one of them.
    stiftzustand.stifttabelle[4].penwidth = 1.0f;
    stiftzustand.farbtabelle[7] = {1, 2, 3};
    geraetezustand.rastermodus = 3;
    geraetezustand.ausgabegeraet = geraetdrucker;
    geraetezustand.rollposition = {500, 500};
    dclstart();
    const auto& z = geraetezustand;
    EXPECT_EQ(drucker.holungen, 1);
    // The loops cover the whole tables, not only the entries changed above.
    for (const auto& s : stiftzustand.stifttabelle) {
        EXPECT_EQ(s, (rstifttype_ext{0.2f, 0, 0, 0}));
    }
    for (const auto& f : stiftzustand.farbtabelle) {
        EXPECT_EQ(f, (rcolor_ext{255, 255, 255}));
    }
    EXPECT_EQ(stiftzustand.aktuellerstift, 1);
    EXPECT_FLOAT_EQ(stiftzustand.stiftbreitemm, 0.2f);
    // This number matches no real mode. zeichenmodus skips a mode it already remembers, so with
    // this start value the first real choice does reach the surface.
    EXPECT_EQ(z.rastermodus, -32000);
    EXPECT_EQ(z.ausgabegeraet, geraetbildschirm);
    EXPECT_EQ(z.rollposition.horizontal, 0);
    // The vertical bar starts at its lower end, 1000, which stands for the offset 0; the
    // horizontal bar has its offset 0 at position 0.
    EXPECT_EQ(z.rollposition.vertikal, 1000);
    EXPECT_EQ(z.bildschirmbreite, 1270);
    EXPECT_EQ(z.bildschirmhoehe, 950);
    EXPECT_EQ(z.dialogbasisbreite, 7);
    EXPECT_EQ(z.dialogbasishoehe, 15);
    EXPECT_EQ(programminfo.startordner, dateisystem.aktuellerordner());
    ASSERT_FALSE(programminfo.startordner.empty());
    // The folder ends in a separator, so a file name can be appended directly.
    EXPECT_TRUE(programminfo.startordner.back() == '/' || programminfo.startordner.back() == '\\');
}

TEST_F(geraettest, dialogbasiseinheitenhabenobergrenzen) {
    // Width is capped at 8 and height at 16, each on its own. Smaller values such as 6 x 13 pass
    // through unchanged.
    constexpr struct { int breite, hoehe, sollbreite, sollhoehe; } faelle[] = {
        {8, 16, 8, 16}, {9, 17, 8, 16}, {6, 13, 6, 13}, {20, 40, 8, 16}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.breite);
        system.basisbreite = f.breite;
        system.basishoehe = f.hoehe;
        dialogbasisermitteln();
        EXPECT_EQ(geraetezustand.dialogbasisbreite, f.sollbreite);
        EXPECT_EQ(geraetezustand.dialogbasishoehe, f.sollhoehe);
    }
}

TEST_F(geraettest, programmordneristderordnerderprogrammdatei) {
    // The cut comes after the last separator of either kind and keeps it. A bare file name has no
    // folder and gives an empty string.
    const struct { const char* datei; const char* ordner; } faelle[] = {
        {"C:\\Programme\\Kruv\\kruv.exe", "C:\\Programme\\Kruv\\"},
        {"/opt/kruv/kruv.exe", "/opt/kruv/"},
        {"kruv.exe", ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        system.programm = f.datei;
        dclstart();
        EXPECT_EQ(programminfo.programmordner, f.ordner);
    }
}

TEST_F(geraettest, ansichtstartwerte) {
    geraetezustand.bildschirmhoehe = 960;
    // The offsets are set to something else first, so that zero afterwards shows a real reset.
    geraetezustand.rollversatz = {5, 6};
    geraetezustand.ansichtversatz = {7, 8};
    ansichtstartwerte();
    EXPECT_EQ(geraetezustand.clientbereich.hoehe, 960);
    EXPECT_EQ(abbildung.einheitenjepixel, 15.0);   // Trunc(12768 / 960) + 2
    EXPECT_EQ(abbildung.einheitenjepixelzoom, 15.0);
    EXPECT_EQ(geraetezustand.rollversatz, (rpaar{0, 0}));
    EXPECT_EQ(geraetezustand.ansichtversatz, (rpaar{0, 0}));
}

TEST_F(geraettest, notausgangendetmitfehlercode) {
    system.zeiger = 1;
    // The headless system ends the program by throwing rbeendet, which lets the test look at the
    // state left behind. A normal return would reach FAIL.
    try {
        notausgang();
        FAIL() << "notausgang came back";
    } catch (const rbeendet& b) {
        EXPECT_NE(b.code, 0);
    }
    EXPECT_EQ(drucker.freigaben, 1);
    EXPECT_EQ(system.zeiger, 0);               // arrow cursor
    EXPECT_EQ(geraetezustand.aktuellerdc, nullptr);
}

TEST_F(geraettest, geraetefreigebenloeschtclipundflaeche) {
    // A clip region has to exist first, or its absence after the release would prove nothing.
    clipbereichsetzen(10, 10, 5, 5);
    geraetefreigeben();
    EXPECT_FALSE(geraetezustand.clipregion.has_value());
    EXPECT_FALSE(geraetezustand.clipregionalt.has_value());
    EXPECT_EQ(geraetezustand.aktuellerdc, nullptr);
    EXPECT_EQ(drucker.freigaben, 1);
    // Counted after the release, because setting the clip region has already recorded a primitive.
    const std::size_t vorher = flaeche.liste.size();
    linie(0, 0, 1, 1);                         // no surface: nothing happens
    EXPECT_EQ(flaeche.liste.size(), vorher);
}

TEST_F(geraettest, zuruecksetzenstelltallesher) {
    // One field from each of several globals is changed, since a single call has to reset pens,
    // colours, paths and the open stream. Colours return to white, not to the zero colour.
    stiftzustand.stifttabelle[0].r = 9;
    stiftzustand.farbtabelle[99] = {};
    programminfo.letzterlesepfad = "x";
    geraetezustand.cadstrom = std::make_unique<tbufstream>();
    geraetezustandzuruecksetzen();
    EXPECT_EQ(stiftzustand.stifttabelle[0], rstifttype_ext{});
    EXPECT_EQ(stiftzustand.farbtabelle[99], (rcolor_ext{255, 255, 255}));
    EXPECT_TRUE(programminfo.letzterlesepfad.empty());
    EXPECT_EQ(geraetezustand.cadstrom, nullptr);
    // A point far outside the drawing, so it does not match the start of an ordinary line.
    EXPECT_EQ(abbildung.letzterendpunkt, (rpaar{-32760, -32760}));
}

// ---------------------------------------------------------------- window operations

TEST_F(geraettest, clientbereichmindestenszweipixel) {
    // The measured rectangle is stored as it is, even when empty; only clientbereich is raised to
    // at least 2 pixels each way. Code that needs the true size must read clientrechteck.
    const struct { rrechteck r; int hoehe, breite; } faelle[] = {
        {{0, 0, 640, 480}, 480, 640}, {{0, 0, 0, 0}, 2, 2}, {{0, 0, 1, 1}, 2, 2}};
    for (const auto& f : faelle) {
        system.client = f.r;
        clientbereichmessen(tfensterid{7});
        EXPECT_EQ(geraetezustand.clientrechteck, f.r);
        EXPECT_EQ(geraetezustand.clientbereich.hoehe, f.hoehe);
        EXPECT_EQ(geraetezustand.clientbereich.breite, f.breite);
        EXPECT_EQ(geraetezustand.bildschirmhoehe, system.masse.hoehe);
    }
}

TEST_F(geraettest, mauszeigernurpfeilundsanduhr) {
    mauszeigersetzen(1);
    EXPECT_EQ(system.zeiger, 1);
    // An unknown number leaves the current pointer in place instead of falling back to the arrow.
    mauszeigersetzen(2);
    EXPECT_EQ(system.zeiger, 1);
    mauszeigersetzen(0);
    EXPECT_EQ(system.zeiger, 0);
}

TEST_F(geraettest, fensterdienste) {
    titelsetzen(tfensterid{3}, "KRUV - a.kvr");
    ASSERT_EQ(system.titel.size(), 1u);
    EXPECT_EQ(system.titel[0], "KRUV - a.kvr");
    EXPECT_EQ(oemzuansi("Ä"), "Ä");            // headless: no code pages
    EXPECT_EQ(ansizuoem("ß"), "ß");
}

// ---------------------------------------------------------------- scrolling

// Screen height 1000, client 500 x 400, sheet 297 mm high and wide at zoom
// 1: the view shows t = 0.4 of the height and s = 0.5 of the width.
class rolltest : public geraettest {
protected:
    // The base fixture must run first: it registers the system service that clientbereichmessen
    // asks. The measurement comes last because it copies the sizes set above it into the global
    // state.
    void SetUp() override {
        geraettest::SetUp();
        geraetezustand.bildschirmhoehe = 1000;
        system.client = {0, 0, 500, 400};
        system.masse = {1000, 1000};
        clientbereichmessen(fenster);
    }
    // Packs the scroll code into the low 16 bits and the thumb position into the high 16 bits, the
    // layout of a Windows scroll message. h and v are the offsets in pixels and are updated in
    // place; a zoom above 1 shows more of the sheet.
    void rolle(bool vertikal, int code, int daumen, int& h, int& v, double zoom = 1) {
        const std::uintptr_t wp = static_cast<std::uintptr_t>(code) | (static_cast<std::uintptr_t>(daumen) << 16);
        if (vertikal) {
            vertikalrollen(fenster, h, v, 297, 297, 297, 1.0 * zoom, 1, wp);
        } else {
            horizontalrollen(fenster, h, v, 297, 297, 297, 1.0 * zoom, 1, wp);
        }
    }
    const tfensterid fenster{42};
};

TEST_F(rolltest, schritteundversaetze) {
    // Positions run from 0 to 1000 over the hidden part of the sheet. Vertically that part is 1000
    // * (1 - 0.4) = 600 pixels, so position 600 means (1000 - 600) * 0.6 = 240. Horizontally it is
    // 500 pixels, so position 50 means 25. A page moves by the visible share, 400 or 500, and a
    // line by a tenth of that.
    const struct {
        const char* name;
        bool vertikal;
        int code, daumen, h, v;
        int hpos, vpos, sollh, sollv;
        bool neugezeichnet;
    } faelle[] = {
        {"zeile auf", true, rollzeileauf, 0, 0, 0, 0, 960, 0, 24, true},
        {"zeile ab am ende", true, rollzeileab, 0, 0, 0, 0, 1000, 0, 0, false},
        {"seite auf", true, rollseiteauf, 0, 0, 0, 0, 600, 0, 240, true},
        {"seite ab", true, rollseiteab, 0, 0, 240, 0, 1000, 0, 0, true},
        {"daumen", true, rolldaumenposition, 500, 0, 0, 0, 500, 0, 300, true},
        {"daumen ziehen", true, rolldaumenziehen, 100, 0, 240, 0, 600, 0, 240, false},
        {"ende", true, rollende, 0, 0, 240, 0, 600, 0, 240, false},
        {"zeile rechts", false, rollzeileab, 0, 0, 0, 50, 1000, 25, 0, true},
        {"seite rechts", false, rollseiteab, 0, 0, 0, 500, 1000, 250, 0, true},
        {"zeile links am anfang", false, rollzeileauf, 0, 0, 0, 0, 1000, 0, 0, false},
        {"daumen waagerecht", false, rolldaumenposition, 1000, 0, 0, 1000, 1000, 500, 0, true},
        {"seite links", false, rollseiteauf, 0, 250, 0, 0, 1000, 0, 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The recordings are cleared for each case, so the counts below belong to a single scroll
        // call.
        system.rollbalken.clear();
        system.neuzeichnungen.clear();
        geraetezustand.rollgeaendert = false;
        int h = f.h;
        int v = f.v;
        rolle(f.vertikal, f.code, f.daumen, h, v);
        ASSERT_EQ(system.rollbalken.size(), 1u);
        // Both bars are set in one call, even though only one axis was scrolled.
        EXPECT_EQ(system.rollbalken[0], (rrollbalkenaufruf{fenster, f.hpos, 1000, f.vpos, 1000}));
        EXPECT_EQ(h, f.sollh);
        EXPECT_EQ(v, f.sollv);
        EXPECT_EQ(f.vertikal ? geraetezustand.rollversatz.y : geraetezustand.rollversatz.x,
                  f.vertikal ? f.sollv : f.sollh);
        // The flag is set even when nothing moved, while a redraw is requested only if the offset
        // changed. Dragging the thumb changes nothing until it is released, so it requests none.
        EXPECT_TRUE(geraetezustand.rollgeaendert);
        EXPECT_EQ(system.neuzeichnungen.size(), f.neugezeichnet ? 1u : 0u);
        if (f.neugezeichnet && !system.neuzeichnungen.empty()) {
            EXPECT_EQ(system.neuzeichnungen[0], (rneuzeichnung{fenster, true}));
        }
    }
}

TEST_F(rolltest, passendesblattzeigtdaumenbei0und1000ohneversatz) {
    for (const bool vertikal : {true, false}) {
        SCOPED_TRACE(vertikal);
        system.rollbalken.clear();
        int h = 33;
        int v = 17;
        // With more than the whole sheet in view, the hidden part 1 - t would be negative, so the
        // offset is forced to 0. The thumbs then rest at 0 vertically and 1000 horizontally, the
        // opposite ends from the start values.
        rolle(vertikal, rollende, 0, h, v, 3.0);   // zoomed out: t = 1.2, s = 1.5
        ASSERT_EQ(system.rollbalken.size(), 1u);
        EXPECT_EQ(system.rollbalken[0].vpos, 0);
        EXPECT_EQ(system.rollbalken[0].hpos, 1000);
        EXPECT_EQ(vertikal ? v : h, 0);
    }
}

TEST_F(rolltest, keinclientbereichteiltnichtdurchnull) {
    // A minimised view: the client rectangle has no height and no width.
    system.client = {0, 0, 0, 0};
    clientbereichmessen(fenster);
    const int codes[] = {rollzeileauf, rollzeileab, rollseiteauf, rollseiteab, rolldaumenposition, rollende};
    for (const int code : codes) {
        SCOPED_TRACE(code);
        int h = 77;
        int v = 88;
        // The global offset gets the same values as h and v, so a change to either copy would
        // show.
        geraetezustand.rollversatz = {77, 88};
        rolle(true, code, 300, h, v);
        rolle(false, code, 300, h, v);
        EXPECT_EQ(h, 77);
        EXPECT_EQ(v, 88);
        EXPECT_EQ(geraetezustand.rollversatz, (rpaar{77, 88}));
    }
    // Computing positions from offsets would divide by the missing size too, so it falls back to
    // the start positions 0 and 1000.
    rollpositionenberechnen(fenster, 77, 88, 297, 297, 297, 1, 1);
    EXPECT_EQ(geraetezustand.rollposition.horizontal, 0);
    EXPECT_EQ(geraetezustand.rollposition.vertikal, 1000);
}

TEST_F(rolltest, positionenausversaetzen) {
    geraetezustand.rollgeaendert = false;
    // This is the reverse of scrolling: 250 / 0.5 = 500 horizontally, and 1000 - 240 / 0.6 = 600
    // vertically. The result goes into rollposition only.
    rollpositionenberechnen(fenster, 250, 240, 297, 297, 297, 1, 1);
    EXPECT_EQ(geraetezustand.rollposition.horizontal, 500);
    EXPECT_EQ(geraetezustand.rollposition.vertikal, 600);
    EXPECT_TRUE(geraetezustand.rollgeaendert);
    EXPECT_TRUE(system.rollbalken.empty());    // the bars are not touched
    // A runaway offset gives position 1000.
    rollpositionenberechnen(fenster, 10000000, -10000000, 297, 297, 297, 1, 1);
    EXPECT_EQ(geraetezustand.rollposition.horizontal, 1000);
    EXPECT_EQ(geraetezustand.rollposition.vertikal, 1000);
}

// ---------------------------------------------------------------- primitives

TEST_F(geraettest, zeichenmodusmerktsichauchunbekanntewerte) {
    zeichenmodus(static_cast<trastermodus>(2));  // no raster mode, but remembered
    zeichenmodus(static_cast<trastermodus>(2));
    EXPECT_TRUE(flaeche.liste.empty());
    EXPECT_EQ(geraetezustand.rastermodus, 2);
    // Asking twice for the same mode records it once; the later change to kopieren is recorded
    // again.
    zeichenmodus(trastermodus::nichtxor);
    zeichenmodus(trastermodus::nichtxor);
    zeichenmodus(trastermodus::kopieren);
    ASSERT_EQ(flaeche.liste.size(), 2u);
    EXPECT_EQ(flaeche.liste[0], prim(tprimitivart::rastermodus, 1, 0, 0, 0));
    EXPECT_EQ(flaeche.liste[1], prim(tprimitivart::rastermodus, 0, 0, 0, 0));
}

TEST_F(geraettest, clipbereichumeinpixelgroesser) {
    // The arguments are left, top, width and height, while the stored region holds left, top,
    // right and bottom. For the second call that gives 5 - 1, 6 - 1, 5 + 10 + 1 and 6 + 20 + 1. A
    // left or top of 0 gives 1, not -1.
    clipbereichsetzen(0, 0, 10, 20);
    clipbereichsetzen(5, 6, 10, 20);
    ASSERT_EQ(flaeche.liste.size(), 2u);
    EXPECT_EQ(flaeche.liste[0], prim(tprimitivart::cliprechteck, 1, 1, 11, 21));
    EXPECT_EQ(flaeche.liste[1], prim(tprimitivart::cliprechteck, 4, 5, 16, 27));
    // The previous region moves into clipregionalt each time a new one is set.
    EXPECT_EQ(geraetezustand.clipregionalt, (rrechteck{1, 1, 11, 21}));
    EXPECT_EQ(geraetezustand.clipregion, (rrechteck{4, 5, 16, 27}));
    // During metafile output the call does nothing: no primitive is recorded and the stored region
    // stays.
    geraetezustand.metadateiausgabe = true;
    clipbereichsetzen(50, 50, 10, 10);
    EXPECT_EQ(flaeche.liste.size(), 2u);
    EXPECT_EQ(geraetezustand.clipregion, (rrechteck{4, 5, 16, 27}));
}

TEST_F(geraettest, linie) {
    linie(1, 2, 3, 4);
    ASSERT_EQ(flaeche.liste.size(), 1u);
    EXPECT_EQ(flaeche.liste[0], prim(tprimitivart::linie, 1, 2, 3, 4));
}

TEST_F(geraettest, stiftbreiteingeraetepixeln) {
    // 0.5 mm on a 297 mm sheet: screen 0.5 * 12768 / 297 = 21.49 units, at 10
    // units per pixel 2 pixels; printer 0.5 * 3508 / 297 = 5.9 pixels.
    const struct { std::int32_t geraet, einheiten; double blattfaktor; float breite; int pixel; } faelle[] = {
        {geraetbildschirm, 12768, 1, 0.5f, 2},
        {geraetdrucker, 3508, 1, 0.5f, 6},
        {geraetbildschirm, 12768 * 2, 2, 0.5f, 2},
        {geraetbildschirm, 12768, 1, 0.0f, 0},
        {geraetdrucker, 297, 1, 2.5f, 2},          // 2.5 halves to even
        {geraetdrucker, 297, 1, 3.5f, 4}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pixel);
        flaeche.liste.clear();
        geraetezustand.ausgabegeraet = f.geraet;
        abbildung.geraeteeinheiten = f.einheiten;
        abbildung.blattfaktor = f.blattfaktor;
        abbildung.einheitenjepixelgrinit = 10;
        // Non-zero values, to show that choosing a pen also clears the running dash state.
        stiftzustand.strichanzahl = 3;
        stiftzustand.strichdicke = 2;
        setzestiftdirekt(10, 20, 30, f.breite);
        ASSERT_EQ(flaeche.liste.size(), 2u);
        EXPECT_EQ(flaeche.liste[0], prim(tprimitivart::stift, f.pixel, 0, 0, 0, {10, 20, 30}));
        // The text colour follows the pen colour, so text drawn next matches the lines.
        EXPECT_EQ(flaeche.liste[1], prim(tprimitivart::textfarbe, 0, 0, 0, 0, {10, 20, 30}));
        EXPECT_EQ(stiftzustand.stiftfarbe, (rcolor_ext{10, 20, 30}));
        EXPECT_EQ(stiftzustand.stiftbreitemm, f.breite);
        EXPECT_EQ(stiftzustand.strichanzahl, 0);
        EXPECT_EQ(stiftzustand.strichdicke, 0);
    }
}

TEST_F(geraettest, setzestiftausdertabelle) {
    *stifteintrag(5) = {0.3f, 1, 2, 3};
    *stifteintrag(101) = {0.7f, 4, 5, 6};
    // The pen table is numbered from 1, and setzestift copies the entry into the current pen.
    // stiftbreite and stiftdaten then report that current pen.
    setzestift(5);
    EXPECT_EQ(stiftzustand.aktuellerstift, 5);
    EXPECT_EQ(stiftzustand.stiftfarbe, (rcolor_ext{1, 2, 3}));
    EXPECT_FLOAT_EQ(stiftbreite(), 0.3f);
    setzestift(101);
    std::uint8_t r = 0, g = 0, b = 0;
    float w = 0;
    stiftdaten(r, g, b, w);
    EXPECT_EQ(r, 4);
    EXPECT_EQ(g, 5);
    EXPECT_EQ(b, 6);
    EXPECT_FLOAT_EQ(w, 0.7f);
    // Numbers outside 1..101 change nothing.
    const std::size_t vorher = flaeche.liste.size();
    setzestift(0);
    setzestift(102);
    EXPECT_EQ(stiftzustand.aktuellerstift, 101);
    EXPECT_EQ(flaeche.liste.size(), vorher);
    // The pen table goes up to 101, one entry further than the colour table, which ends at 100. An
    // invalid number gives a null pointer, so callers must test the result before writing.
    EXPECT_EQ(stifteintrag(0), nullptr);
    EXPECT_EQ(stifteintrag(102), nullptr);
    EXPECT_EQ(farbeintrag(0), nullptr);
    EXPECT_EQ(farbeintrag(101), nullptr);
    EXPECT_NE(farbeintrag(100), nullptr);
}

TEST_F(geraettest, nullstift) {
    nullstiftwaehlen();
    ASSERT_EQ(flaeche.liste.size(), 1u);
    EXPECT_EQ(flaeche.liste[0].art, tprimitivart::nullstift);
}

TEST_F(geraettest, hundertstel) {
    double a = 12345;
    double b = -50;
    // Both arguments are divided by 100 in place.
    hundertstelumrechnen(a, b);
    EXPECT_DOUBLE_EQ(a, 123.45);
    EXPECT_DOUBLE_EQ(b, -0.5);
}

TEST_F(geraettest, bildschirmpixel) {
    abbildung.pixeljeeinheit = 0.25;
    geraetezustand.rollversatz = {3, 4};
    geraetezustand.clientbereich = {1, 2, 100, 200};
    // For x the pixel value is 20 * 0.25 = 5, less the scroll offset, plus the left edge. For y it
    // is subtracted from the client height, because device y points up and pixel y points down.
    EXPECT_EQ(bildschirmpixelx(20), 5 - 3 + 1);
    EXPECT_EQ(bildschirmpixely(40), 100 - 10 + 4 - 2);
    EXPECT_EQ(bildschirmpixelx(10), 2 - 3 + 1);   // 2.5 halves to even
    EXPECT_EQ(bildschirmpixelx(14), 4 - 3 + 1);   // 3.5 halves to even
}

// ---------------------------------------------------------------- addpoly

// User window 0..100 linear on both axes, one device unit per user unit,
// picture space from device 0.5 / 1000 (so x = n gives n + 0.5).
class polytest : public geraettest {
protected:
    // The minimum of y is 1, so on a log axis ln 1 = 0 and the lower edge lands exactly on device
    // 1000. The half unit in x makes whole inputs fall on a rounding tie.
    void SetUp() override {
        geraettest::SetUp();
        auto& z = abbildung;
        geraetezustand.ausgabegeraet = geraetdrucker;
        z.benutzerfenster = {0, 1, 100, 100};
        z.massstabx = 1;
        z.massstaby = 1;
        z.bildbereich = {0.5, 1000, 0, 0};
    }
    tfillpoly poly;
};

TEST_F(polytest, punkteingeraeteeinheiten) {
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A log y that is
    // zero or negative is replaced by the minimum instead of being dropped. Points beyond the
    // 32-bit range are dropped: 2147483647.5 does not fit, while 2147483646.5 rounds to the even
    // 2147483646 and does.
    const struct { const char* name; int achsex, achsey; double x, y; bool genommen; rpolypunkt p; } faelle[] = {
        {"halbe zur geraden", 0, 0, 2, 1, true, {2, 1000}},
        {"halbe zur geraden aufwaerts", 0, 0, 3, 1, true, {4, 1000}},
        {"negativ", 0, 0, -3, 1, true, {-2, 1000}},
        {"log y von 0 nimmt ymin", 0, 1, 2, 0, true, {2, 1000}},
        {"log y negativ nimmt ymin", 0, 1, 2, -5, true, {2, 1000}},
        {"log y", 0, 1, 2, std::exp(3.0), true, {2, 1003}},
        {"zu gross", 0, 0, 2147483647.0, 1, false, {}},
        {"gerade noch", 0, 0, 2147483646.0, 1, true, {2147483646, 1000}},
        {"zu klein", 0, 0, 2, -3e9, false, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        abbildung.achsenartx = f.achsex;
        abbildung.achsenarty = f.achsey;
        // Empties the polygon, so each case starts from no points and the count shows whether its
        // own point was taken.
        initpoly(poly);
        addpoly(poly, f.x, f.y);
        ASSERT_EQ(poly.anzahl, f.genommen ? 1 : 0);
        if (f.genommen) {
            EXPECT_EQ(poly.punkt(1), f.p);
        }
    }
}

TEST_F(polytest, logachseohnepositivesminimumverwirftpunkt) {
    // On x a log axis with an unusable minimum has no finite scale, so the point is dropped.
    // Nothing invalid enters the polygon, and the count stays 0.
    abbildung.achsenartx = 1;
    abbildung.benutzerfenster.xmin = -1;  // ln of a negative number is no number
    addpoly(poly, 5, 5);
    abbildung.benutzerfenster.xmin = 0;   // ln 0 is minus infinity
    addpoly(poly, 5, 5);
    EXPECT_EQ(poly.anzahl, 0);
}

TEST_F(polytest, hoechstensfuenftausendpunkte) {
    // One call more than the limit: the last point is ignored and the earlier ones stay. Entry
    // 5000 comes from i = 4999, whose x is 4999 % 90 = 49, so 49.5 rounds to 50.
    for (int i = 0; i < 5001; ++i) {
        addpoly(poly, i % 90, 2);
    }
    EXPECT_EQ(poly.anzahl, 5000);
    EXPECT_EQ(poly.punkt(5000).x, geraetrunden(4999 % 90 + 0.5));
}

TEST_F(polytest, nurbekanntegeraete) {
    // The polygon is not emptied in between. Each of these five device numbers adds one point and
    // the numbers in the second loop add none, so the final count is 5.
    for (const std::int32_t g : {0, 2, 4, 10, 40}) {
        geraetezustand.ausgabegeraet = g;
        addpoly(poly, 1, 1);
    }
    for (const std::int32_t g : {1, 3, 20, -1}) {
        geraetezustand.ausgabegeraet = g;
        addpoly(poly, 1, 1);
    }
    EXPECT_EQ(poly.anzahl, 5);
}

TEST_F(polytest, bildschirmwirdpixel) {
    auto& z = abbildung;
    geraetezustand.ausgabegeraet = geraetbildschirm;
    z.bildschirmverhaeltnis = 2;
    z.pixeljeeinheit = 0.25;
    geraetezustand.rollversatz = {3, 4};
    geraetezustand.clientbereich = {1, 2, 100, 200};
    // With the picture origin and both minimums at 0, only the screen conversion is left to check.
    // It ends in the same offsets as bildschirmpixelx and bildschirmpixely, giving (3, 92).
    z.bildbereich = {0, 0, 0, 0};
    z.benutzerfenster = {0, 0, 100, 100};
    addpoly(poly, 10, 20);                     // device 10 / 20, times 2, a quarter pixel per unit
    ASSERT_EQ(poly.anzahl, 1);
    EXPECT_EQ(poly.punkt(1), (rpolypunkt{5 - 3 + 1, 100 - 10 + 4 - 2}));
}

}  // namespace

}  // namespace geraet_test
