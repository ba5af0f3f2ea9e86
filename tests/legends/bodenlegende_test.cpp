/*
 * Tests the soil legend end to end: the colour picked for a soil, the text block it loads and
 * saves, the table it fills by system kind, its drawing and its settings dialog. Much of the
 * legend's input sits in the global ergebnisdaten, and loading or confirming the dialog writes the
 * time unit back there, so the fixture resets that state before each test and several loops set it
 * again per case. Results are read from the saved text, from the cells of a tbodleg, or from the
 * primitives recorded in flaeche. Dialogs run on headless services, whose answers must be queued
 * before the call that opens them.
 */
#include "legends/bodenlegende.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>

#include "base/abbildung.h"
#include "base/dialogs/farben.h"
#include "base/geraet.h"
#include "base/stift.h"
#include "base/textzeilen.h"
#include "legends/bodleg.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "tests/graphics/blatt.h"
#include "tests/legends/legendentexte.h"

namespace bodenlegende_test {

namespace {

// Copies each line out of the reader's view into a string of its own, so the result stays valid
// after the local reader is gone.
std::vector<std::string> zeilenvon(const std::string& t) {
    tzeilenleser f(t);
    std::vector<std::string> v;
    std::string_view z;
    while (f.zeile(z)) {
        v.emplace_back(z);
    }
    return v;
}

// A mesh of n elements, element e of soil boden[e - 1].
void netz(std::initializer_list<std::int32_t> boeden) {
    auto& d = ergebnisdaten;
    d.kel = static_cast<std::int32_t>(boeden.size());
    // Elements count from 1 and entry 0 stays untouched. netz({1, 13}) sets kel = 2,
    // elementboden[1] = 1 and elementboden[2] = 13; entries above kel keep what an earlier call
    // left, so readers have to stop at kel.
    std::size_t e = 1;
    for (auto b : boeden) {
        d.elementboden[e++] = b;
    }
}

class bodenlegendetest : public tblatttest {
protected:
    // The base sheet comes up first, then the result arrays are allocated and only then reset. A
    // failed allocation is fatal here, and googletest then skips the test body, so no test indexes
    // missing arrays.
    void SetUp() override {
        tblatttest::SetUp();
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        planzuruecksetzen();
    }
};

// n is both the number of entries and the number of rainbow steps. The same index therefore has a
// different colour for a different n, which is how the tests tell a 16-step rainbow from a 50-step
// one.
std::vector<rcolor_ext> regenbogen(int n) {
    std::vector<rcolor_ext> v(static_cast<std::size_t>(n));
    regenbogenfarben(std::span<rcolor_ext>(v), false, n);
    return v;
}

// Own colours: the defaults over a 50-step rainbow; automatic colours: a
// rainbow over the soil count rounded up to a multiple of 4. Soils outside
// 1..50 are white either way.
TEST_F(bodenlegendetest, bodenfarben) {
    tbodenlegende l;
    const auto r50 = regenbogen(50);
    const rcolor_ext weiss{255, 255, 255};
    // Soil b sits at index b - 1. Soils 1, 2 and 10 have colours set by hand, while 8, 11 and 50
    // must come straight from the rainbow; 0, 51 and -3 probe both sides of the valid range.
    struct {
        std::int32_t boden;
        rcolor_ext farbe;
    } const eigene[] = {{1, {255, 255, 128}}, {2, {254, 238, 10}}, {8, r50[7]}, {10, {255, 64, 128}}, {11, r50[10]},
                        {50, r50[49]},        {0, weiss},          {51, weiss}, {-3, weiss}};
    for (const auto& f : eigene) {
        SCOPED_TRACE(f.boden);
        EXPECT_EQ(l.getfarbestift(f.boden), f.farbe);
    }
    // From here on the colours are derived from the mesh, so initfarben() has to run after each
    // change of the mesh and before a colour is asked for.
    l.bodenfarbenautomatisch = 5;
    struct {
        std::int32_t hoechster;
        int schritte;
    } const automatisch[] = {{13, 16}, {12, 12}, {1, 4}};
    for (const auto& f : automatisch) {
        SCOPED_TRACE(f.hoechster);
        // Two elements with soils 1 and 13 must give anzbod = 13: the highest soil number counts,
        // not the number of different soils.
        netz({1, f.hoechster});
        l.initfarben();
        EXPECT_EQ(l.anzbod, f.hoechster);
        const auto rb = regenbogen(f.schritte);
        EXPECT_EQ(l.getfarbestift(f.hoechster), rb[static_cast<std::size_t>(f.hoechster - 1)]);
        EXPECT_EQ(l.getfarbestift(1), rb[0]);
        EXPECT_EQ(l.getfarbestift(51), weiss);
        // getfarbe() delivers its result through entry 100 of the colour table instead of
        // returning it, so the entry is read right after the call.
        l.getfarbe(f.hoechster);
        EXPECT_EQ(*farbeintrag(100), rb[static_cast<std::size_t>(f.hoechster - 1)]);
    }
    // Soil numbers above 50 give 50 rows.
    netz({3, 77});
    l.calcanzbod();
    EXPECT_EQ(l.anzbod, 50);
}

// The block's older and current forms, counts beyond 50 and below 0; the
// reader stands at the next block's first line afterwards.
TEST_F(bodenlegendetest, block) {
    auto& d = ergebnisdaten;
    // zeile3 and zeile4 are the two lines whose form varies. anzahl is the colour count the block
    // declares and zeilen the number of colour lines really written, so the two can disagree. The
    // fields after gut are the values expected once the block is loaded.
    struct rfall {
        const char* name;
        std::string zeile3, zeile4;
        std::int32_t anzahl, zeilen;
        bool gut;
        std::int32_t mitfarbe, zeiteinheit, dimension, automatisch;
        rcolor_ext hintergrund;
    };
    const rcolor_ext grau{9, 9, 9};
    const rfall faelle[] = {
        {"alt", "5", "6", 0, 0, true, 5, 0, 5, 6, grau},
        {"leeresdrittesfeld", "5 # 2 #  # ", "5\t0\t0\t255\t", 0, 0, true, 5, 2, 6, 5, {0, 0, 255}},
        {"unlesbarefelder", "6 # 0 # 0 # ", "x\t1\ty\t300\t", 0, 0, true, 6, 0, 5, 4, {1, 9, 44}},
        {"monate", "5 # 3 # 6 # ", "6", 2, 2, true, 5, 3, 6, 6, grau},
        {"unlesbar", "a # b # ", "6", 0, 0, true, 0, 0, 5, 6, grau},
        {"sechzig", "5", "6", 60, 60, true, 5, 0, 5, 6, grau},
        {"negativ", "5", "6", -1, 0, true, 5, 0, 5, 6, grau},
        {"zuwenigfarben", "5", "6", 3, 2, false, 5, 0, 5, 6, grau},
        {"farbzeilekurz", "5", "6", 1, 0, false, 5, 0, 5, 6, grau},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tbodenlegende l;
        // Presets that differ from the legend's defaults or from the expected results show whether
        // load() wrote a field or kept it. The unit starts at 1, so an expected 0 proves that a
        // missing unit field is stored as 0.
        l.myrgb = grau;
        l.bodenfarbenautomatisch = 4;
        d.zeiteinheit = 1;
        std::string t = text({r(20), "5", f.zeile3, f.zeile4, r(70), r(250), std::to_string(f.anzahl)});
        // Colour i is written as (i, i, i), so the last stored colour tells how many lines were
        // taken over.
        for (int i = 1; i <= f.zeilen; ++i) {
            const std::string c = std::to_string(i);
            t += c + " " + c + " " + c + "\r\n";
        }
        if (std::string_view(f.name) == "farbzeilekurz") {
            t += "1 2\r\n";
        }
        t += "ENDE\r\n";
        tzeilenleser leser(t);
        ASSERT_EQ(l.load(leser, 2), f.gut);
        if (!f.gut) {
            continue;
        }
        std::string_view z;
        // Fails if load() read too few or too many lines. With 60 declared colours the ten surplus
        // lines must be consumed as well, although only 50 are stored.
        ASSERT_TRUE(leser.zeile(z));
        EXPECT_EQ(z, "ENDE");
        EXPECT_EQ(l.mitfarbe, f.mitfarbe);
        EXPECT_EQ(d.zeiteinheit, f.zeiteinheit);
        EXPECT_EQ(d.dimensionmeter, f.dimension);
        EXPECT_EQ(l.monatanbieten, f.zeiteinheit == 3);
        EXPECT_EQ(l.bodenfarbenautomatisch, f.automatisch);
        EXPECT_EQ(l.myrgb, f.hintergrund);
        EXPECT_EQ(l.imag_leg, 20);
        EXPECT_EQ(l.xleg, 70);
        EXPECT_EQ(l.yleg, 250);
        // Declared counts are limited to 0..50: 60 leaves (50, 50, 50) in the last slot, and -1
        // behaves like 0.
        const int gelesen = std::clamp(f.anzahl, 0, 50);
        if (gelesen > 0) {
            EXPECT_EQ(l.bodenfarben[static_cast<std::size_t>(gelesen - 1)],
                      (rcolor_ext{static_cast<std::uint8_t>(gelesen), static_cast<std::uint8_t>(gelesen),
                                  static_cast<std::uint8_t>(gelesen)}));
        }
        // With no colour read, the default of soil 1 has to survive the load.
        if (gelesen < 1) {
            EXPECT_EQ(l.bodenfarben[0], (rcolor_ext{255, 255, 128}));
        }
    }
}

// A real that is not finite keeps the value; a line that is not a number
// where one is read refuses the block.
TEST_F(bodenlegendetest, blockzahlen) {
    tbodenlegende l;
    // Fifty valid colour lines rule out the colour part as the reason for a refusal.
    const std::string farben = [] {
        std::string t;
        for (int i = 0; i < 50; ++i) {
            t += "0 0 0\r\n";
        }
        return t;
    }();
    // "Nan" stands in the place of the size and "+Inf" in that of xleg, so the defaults 25 and 60
    // remain. The 12 that follows is still taken, so a value that is not finite does not stop the
    // reading.
    const std::string nichtendlich = text({"Nan", "5", "5", "6", "+Inf", r(12), "50"}) + farben;
    tzeilenleser a(nichtendlich);
    ASSERT_TRUE(l.load(a, 2));
    EXPECT_EQ(l.imag_leg, 25);
    EXPECT_EQ(l.xleg, 60);
    EXPECT_EQ(l.yleg, 12);
    // An empty line counts as unreadable just like "x"; neither is replaced by a default.
    for (const auto* kaputt : {"x", ""}) {
        const std::string t = text({r(25), kaputt, "5", "6", r(1), r(2), "50"}) + farben;
        tzeilenleser b(t);
        EXPECT_FALSE(l.load(b, 2)) << kaputt;
    }
    // The text ends after the third line, so running out of lines is a refusal too.
    const std::string kurz = text({r(25), "5", "5"});
    tzeilenleser c(kurz);
    EXPECT_FALSE(l.load(c, 2));
}

// The block as written, byte for byte: always 50 colour lines.
TEST_F(bodenlegendetest, blockbytes) {
    tbodenlegende l;
    // The values assigned after null() are the ones the file must show, so the reset has to come
    // first.
    l.null();
    ergebnisdaten.zeiteinheit = 2;
    ergebnisdaten.dimensionmeter = 6;
    l.myrgb = {1, 2, 3};
    tzeilenschreiber f;
    l.save(f);
    const auto z = zeilenvon(f.text());
    // Seven head lines and 50 colour lines make 57.
    ASSERT_EQ(z.size(), 57u);
    const std::vector<std::string> anfang = {
        " 2.50000000000000E+0001", "6",  "5 # 2 # 6 # ", "6\t1\t2\t3\t", " 6.00000000000000E+0001",
        " 2.55000000000000E+0002", "50", "255 255 128",  "254 238 10"};
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 9), anfang);
    // The first line has 23 characters, CR LF makes 25, and "6" with its CR makes 27. This pins
    // the line ending, which the split lines above no longer show.
    EXPECT_EQ(f.text().substr(0, 27), " 2.50000000000000E+0001\r\n6\r");
    // Read back: the same bytes.
    tbodenlegende zwei;
    tzeilenleser leser(f.text());
    ASSERT_TRUE(zwei.load(leser, 2));
    tzeilenschreiber g;
    zwei.save(g);
    EXPECT_EQ(g.text(), f.text());
}

// The rows by system kind and file content.
TEST_F(bodenlegendetest, zeilen) {
    auto& d = ergebnisdaten;
    // Four elements but three soils, so the table gets two heading rows and three soil rows. Soil
    // 2 has a single element, which the activity flags further down rely on.
    netz({1, 2, 3, 3});
    for (std::size_t i = 1; i <= 3; ++i) {
        auto& b = d.boeden[i];
        // Conductivities are stored per time unit and shown per second: with days, 4.32 / 86400 =
        // 5.000 · 10^-5 for k_v.
        b.khx = b.khy = 8.64;
        b.kv = 4.32;
        b.neff = 0.25;
        b.ss = 1e-4;
        b.vol_waermekapazitaet_c_boden = 2.5e6;
        b.waermeleitfaehigkeit_lambda = 2.0;
        b.waermedispersion = 0.5;
        b.alph_l = 10;
        b.alph_t = 1;
        b.dm = 1e-9;
        b.sorp = 0;
        b.lambda = 0.01;
    }
    d.zeiteinheit = 2;  // days: 8.64 shows as 1.000 . 10^-4
    // Exponent form with the sign place of the number texts.
    const std::string k = " 1.000 \xC2\xB7 10\\h-4\\e";
    const std::string kv = " 5.000 \xC2\xB7 10\\h-5\\e";
    const std::string einheit = "[m/s]";
    struct rfall {
        const char* name;
        std::int32_t art;
        bool erweitert, stroemung;
        std::int32_t waerme;
        std::vector<std::string> kopf, einheiten, boden1;
    };
    // Kinds 0 and 4 have a k_v column, kind 1 does not. Heat data (waerme 5, no flow) add heat
    // capacity, conductivity and dispersion; solute data of kind 7 add dispersion lengths,
    // diffusion, sorption and decay. Without the extended flag the kind 6 row stops at n_eff, and
    // kind 9 has no cells. Texts carry the formatting escapes and sign blanks exactly as they
    // reach the table, so 2.5e6 is expected as " 2.500 · 10\h+6\e".
    const std::vector<rfall> faelle = {
        {"leaky",
         0,
         false,
         true,
         6,
         {"k\\thx", "k\\thy", "k\\tv", "n\\teff"},
         {einheit, einheit, einheit, "[-]"},
         {k, k, kv, "0.25"}},
        {"leakyinstationaer",
         4,
         true,
         true,
         6,
         {"k\\thx", "k\\thy", "k\\tv", "n\\teff", "S\\ts"},
         {einheit, einheit, einheit, "[-]", "[1/m]"},
         {k, k, kv, "0.25", " 1.000 \xC2\xB7 10\\h-4\\e"}},
        {"horizontal",
         1,
         true,
         true,
         6,
         {"k\\thx", "k\\thy", "n\\teff", "S\\ts"},
         {einheit, einheit, "[-]", "[1/m ]"},
         {k, k, "0.25", " 1.000 \xC2\xB7 10\\h-4\\e"}},
        {"vertikalwaerme",
         2,
         true,
         false,
         5,
         {"k\\tx", "k\\ty", "n\\teff",
          "(\\2r\\e\xC2\xB7"
          "c)\\ts",
          "\\2l\\e", "D\\t\\2l"},
         {einheit, einheit, "[-]", "[J/(m\xC2\xB3\xC2\xB7K)]", "[W/(m\xC2\xB7K)]", "[W/(m\xC2\xB7K)]"},
         {k, k, "0.25", " 2.500 \xC2\xB7 10\\h+6\\e", "2.000", "0.500"}},
        {"rotationsstoff",
         7,
         true,
         false,
         6,
         {"k\\tx", "k\\ty", "n\\teff", "\\2a\\e\\tL", "\\2a\\e\\tT", "D", "Sorp", "\\2l"},
         {einheit, einheit, "[-]", "[m ]", "[m ]", "[M/T\xC2\xB2]", "[-]", "[1/T]"},
         {k, k, "0.25", " 1.000 \xC2\xB7 10\\h+1\\e", " 1.000", " 1.000 \xC2\xB7 10\\h-9\\e", " 0.000",
          " 1.000 \xC2\xB7 10\\h-2\\e"}},
        {"ohneerweiterung",
         6,
         false,
         false,
         6,
         {"k\\tx", "k\\ty", "n\\teff"},
         {einheit, einheit, "[-]"},
         {k, k, "0.25"}},
        {"alttransport", 9, true, false, 6, {}, {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        d.systemart = f.art;
        d.mitbodennamen = f.erweitert;
        d.stroemungsdaten = f.stroemung;
        d.waermedaten = f.waerme;
        tbodenlegende l;
        tbodleg t;
        l.tabellefuellen(t);
        // Rows are created even where a kind fills no cells, so "alttransport" also reports five.
        ASSERT_EQ(t.anza(), 5);
        EXPECT_EQ(t.zelltexte(1), f.kopf);
        EXPECT_EQ(t.zelltexte(2), f.einheiten);
        EXPECT_EQ(t.zelltexte(3), f.boden1);
        // Only heat data without flow put a line of text below the table.
        EXPECT_EQ(t.textunter().size(), f.waerme == 5 && !f.stroemung ? 1u : 0u);
    }
    // Flags of the step: soil 2 has no active element, so its k_v is "-".
    d.systemart = 0;
    d.mitbodennamen = false;
    d.stroemungsdaten = true;
    // Index 0 is unused, as in elementboden: elements 1, 3 and 4 are active, element 2 is not.
    // Soil 3 keeps its value because it has active elements.
    d.elementaktiv = {0, 1, 0, 1, 1};
    tbodenlegende l;
    tbodleg t;
    l.tabellefuellen(t);
    EXPECT_EQ(t.zelltexte(3)[2], kv);
    // Table rows count from 1 and start with two headings, so soil 2 is row 4; the cells of a row
    // count from 0, so [2] is k_v.
    EXPECT_EQ(t.zelltexte(4)[2], "-");
    EXPECT_EQ(t.zelltexte(5)[2], kv);
    // A soil name puts "Bezeichnung" into the unit row and the names last.
    d.elementaktiv.clear();
    d.boeden[2].bezei = "Kies";
    tbodleg mitnamen;
    l.tabellefuellen(mitnamen);
    EXPECT_EQ(mitnamen.zelltexte(2).back(), "Bezeichnung");
    EXPECT_EQ(mitnamen.zelltexte(4).back(), "Kies");
    // Soil 1 has no name but still gets an empty last cell, which keeps the name column aligned
    // across the rows.
    EXPECT_EQ(mitnamen.zelltexte(3).back(), "");
}

// The legend on the sheet as SVG, for a kind-0 flow file and a heat file;
// the box the table reported is where it was drawn and holds its reference
// point.
TEST_F(bodenlegendetest, bild) {
    auto& d = ergebnisdaten;
    // One element per soil makes all five soils appear as rows.
    netz({1, 2, 3, 4, 5});
    for (std::size_t i = 1; i <= 5; ++i) {
        d.boeden[i].khx = d.boeden[i].khy = 1e-4 * static_cast<double>(i);
        d.boeden[i].kv = 1e-6;
        d.boeden[i].neff = 0.2;
    }
    d.boeden[2].bezei = "Sand";
    d.mitbodennamen = true;
    const struct {
        const char* name;
        bool stroemung;
    } faelle[] = {{"bodenlegende_stroemung", true}, {"bodenlegende_waerme", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        d.systemart = 0;
        d.stroemungsdaten = f.stroemung;
        d.waermedaten = f.stroemung ? 6 : 5;
        d.waermekapazitaetwasser = 4.0e6;
        auto& g = abbildung;
        geraetezustand.clientbereich = {0, 0, 707, 1000};  // the sheet on a screen of 707 rows
        g.einheitenjepixel = g.einheitenjepixelzoom = 12768.0 / 707;
        grinit("", geraetbildschirm, false, 297, 1);
        // Drops whatever has been recorded so far, including the previous case's legend, so that
        // the polygon count below covers one legend only.
        flaeche.liste.clear();
        tbodenlegende l;
        l.paint();
        // y grows upwards. Five rows of at least 1.1 * 2.5 each put the lower edge more than 13.75
        // below the reference point. legrandlinks is the signed distance from the reference point
        // to the left edge, hence negative here.
        EXPECT_LT(l.xllegende, l.xleg);
        EXPECT_GT(l.xrlegende, l.xleg + 50);
        EXPECT_GT(l.yolegende, l.yleg);
        EXPECT_LT(l.yulegende, l.yleg - 5 * 1.1 * 2.5);
        EXPECT_NEAR(l.legrandlinks, l.xllegende - l.xleg, 1e-9);
        // Background, then one swatch per soil in its colour.
        const auto fuellungen = flaeche.alle(tprimitivart::polygon);
        // Index 0 is the background, so fill i belongs to soil i.
        ASSERT_EQ(fuellungen.size(), 6u);
        for (std::size_t i = 1; i <= 5; ++i) {
            EXPECT_EQ(fuellungen[i].farbe, l.getfarbestift(static_cast<std::int32_t>(i)));
        }
        // The picture goes to the temporary directory; no expectation reads it back. The unnamed
        // stream closes the file at the end of its statement.
        const auto ziel = std::filesystem::temp_directory_path() / (std::string(f.name) + ".svg");
        std::ofstream(ziel) << flaeche.svg(1000, 707);
    }
}

// The months entry is offered when the block's unit is months or Shift is
// held; with the legend switched off OK keeps position, size and colours.
TEST_F(bodenlegendetest, dialog) {
    theadlessdialoge dialoge;
    theadlesseingabe eingabe;
    // The services are registered by address, so both objects have to outlive every dialog run of
    // this test.
    dienste.setze(&dialoge).setze(&eingabe);
    auto& d = ergebnisdaten;
    // Dialog items are addressed by their number plus 100. In this dialog 1 is the tick box that
    // shows the legend, 3 the xleg field, 13 the list of time units, 16 takes the input over and
    // 18 leaves without it.
    const auto id = [](int n) { return n + 100; };
    struct {
        bool monate, shift;
        std::size_t eintraege;
    } const faelle[] = {{false, false, 3}, {true, false, 4}, {false, true, 4}};
    for (const auto& f : faelle) {
        tbodenlegende l;
        l.monatanbieten = f.monate;
        if (f.shift) {
            eingabe.gedrueckt.insert(ttaste::shift);
        }
        dialoge.antworten.push_back(tdialogantwort().klick(id(18)));
        EXPECT_FALSE(l.defmitdia());
        eingabe.gedrueckt.clear();
        ASSERT_FALSE(dialoge.laeufe.empty());
        const auto* liste = dialoge.laeufe.back().element(id(13));
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->eintraege.size(), f.eintraege);
        EXPECT_EQ(dialoge.laeufe.back().titel, "Bodenlegende");
    }
    tbodenlegende l;
    // 5 means shown and 6 switched off. The answer edits xleg and the unit but also clears the
    // tick, so only boollegende may change: xleg stays 11 and the unit 0.
    l.boollegende = 5;
    l.xleg = 11;
    d.zeiteinheit = 0;
    dialoge.antworten.push_back(
        tdialogantwort().text(id(3), "99").auswahl(id(13), 2).kreuz(id(1), false).klick(id(16)));
    EXPECT_TRUE(l.defmitdia());
    EXPECT_EQ(l.boollegende, 6);
    EXPECT_EQ(l.xleg, 11);
    EXPECT_EQ(d.zeiteinheit, 0);
    // Shown: the fields are taken, the time unit from the list.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(1), true).text(id(3), "99").auswahl(id(13), 2).klick(id(16)));
    EXPECT_TRUE(l.defmitdia());
    EXPECT_EQ(l.boollegende, 5);
    EXPECT_EQ(l.xleg, 99);
    EXPECT_EQ(d.zeiteinheit, 2);
}

}  // namespace

}  // namespace bodenlegende_test
