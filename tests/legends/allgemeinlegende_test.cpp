/*
 * Checks a legend of text lines from four sides: the eight-line text block it is saved to and
 * loaded from, the lines it puts together for the current results, the box it paints around them,
 * and the dialog that edits it. The lines depend on global state (result data, titles, time
 * display, evaluation settings), so the fixture resets that state first and each test then changes
 * what it needs before calling the legend. Painting stores the measured box in the legend itself,
 * and hit testing and moving work from that stored box, so it must be set, by painting or by hand,
 * before they are called.
 */
#include "legends/allgemeinlegende.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/abbildung.h"
#include "base/dateien.h"
#include "base/geraet.h"
#include "base/textzeilen.h"
#include "evaluation/auswertungseinstellungen.h"
#include "graphics/geraete.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/plot3d.h"
#include "tests/graphics/blatt.h"
#include "tests/legends/legendentexte.h"

namespace allgemeinlegende_test {

namespace {

// The reader hands out views, so each line is copied into a string of its own before the next one
// is read. An empty line counts as a line, which the export block test relies on.
std::vector<std::string> zeilenvon(const std::string& t) {
    tzeilenleser f(t);
    std::vector<std::string> v;
    std::string_view z;
    while (f.zeile(z)) {
        v.emplace_back(z);
    }
    return v;
}

// Drops everything but the wording, so that a whole legend can be compared with a plain list of
// strings.
std::vector<std::string> texte(const std::vector<tallgemeinlegende::rzeile>& z) {
    std::vector<std::string> t;
    for (const auto& l : z) {
        t.push_back(l.text);
    }
    return t;
}

// Texts written to a DXF file.
struct tdxftexte : tdxfausgabe {
    std::vector<std::string> texte;
    bool getinit() const override { return true; }
    // Keeps the texts in the order of the calls and ignores position, font and colour. A text
    // written twice would appear twice, which is how the test notices duplicates.
    void dxftexte(double, double, std::string_view t, std::string_view, rcolor_ext, double, double) override {
        texte.emplace_back(t);
    }
};

class allgemeinlegendetest : public tblatttest {
protected:
    std::string dateiname;  // the result file the painter names

    // The base fixture is set up first, then the global state is reset, because earlier tests in
    // the same process may have changed it. The values set last are the common starting point:
    // flow results of systemart 1 in mesh mode. The counts 12 and 9 come back in the expected line
    // "FE-Netz mit 12 Elementen und 9 Knoten".
    void SetUp() override {
        tblatttest::SetUp();
        ASSERT_TRUE(ergebnisdatenanlegen());
        ergebnisdatenzuruecksetzen();
        planzuruecksetzen();
        auswertungseinstellungenzuruecksetzen();
        titelangaben = {};
        zeitanzeige = {};
        auto& d = ergebnisdaten;
        d.stroemungsdaten = true;
        d.systemart = 1;
        d.kel = 12;
        d.kkn = 9;
        d.darstellungsmodus = tdarstellung::netz;
    }
    // The legend on a 707-row screen as the painter draws it.
    void bildschirm() {
        auto& g = abbildung;
        geraetezustand.clientbereich = {0, 0, 707, 1000};
        g.einheitenjepixel = g.einheitenjepixelzoom = 12768.0 / 707;
        grinit("", geraetbildschirm, false, 297, 1);
        // Cleared after grinit, so that the primitives counted later come from the painting under
        // test.
        flaeche.liste.clear();
    }
};

// The block as written, byte for byte, and read back to the same bytes;
// the heading is kept in the file's code page.
TEST_F(allgemeinlegendetest, blockbytes) {
    tallgemeinlegende l;
    l.xleg = 330;
    l.yleg = -0.5;
    // The detour through float matters for the expected bytes: 0.2 in single precision is
    // 0.200000002980232 when widened to double, and that is what the first line of the block
    // shows.
    l.imag_leg = static_cast<float>(0.2);
    l.anzzeilen = 7;
    l.mitdateinamen = 2;
    l.mitdatumuhrzeit = 3;
    l.allgemeinlegende_auch_ganglinien = 5;
    l.myrgb = {1, 2, 3};
    l.ueberschrift = "Gr\xC3\xBCn";
    tzeilenschreiber f;
    l.save(f);
    // Order of the lines: imag_leg, boollegende, xleg, yleg, anzzeilen, the switches with the
    // colour, the heading, mitnormnamen. The 5 in line two and the 6 in line eight are values the
    // test never sets, so they also pin the defaults. In the heading the two UTF-8 bytes C3 BC
    // become the single byte FC.
    const std::string soll = text({" 2.00000002980232E-0001", "5", " 3.30000000000000E+0002", "-5.00000000000000E-0001",
                                   "7", "2 # 3 # 5 # 1 # 2 # 3 # ", "Gr\xFCn", "6"});
    EXPECT_EQ(f.text(), soll);
    tallgemeinlegende zwei;
    tzeilenleser leser(f.text());
    ASSERT_TRUE(zwei.load(leser, 2));
    // Loading must use up exactly the lines that saving wrote; one line too few or too many would
    // shift whatever is read after the block.
    EXPECT_TRUE(leser.ende());
    EXPECT_EQ(zwei.ueberschrift, l.ueberschrift);
    EXPECT_EQ(zwei.allgemeinlegende_auch_ganglinien, 5);
    tzeilenschreiber g;
    zwei.save(g);
    EXPECT_EQ(g.text(), soll);
    // The export block: no colour, an empty eighth line.
    tzeilenschreiber iso;
    // Here line six ends after the three switches. Asking for eight lines makes sure that the
    // empty last one is really written, so the block keeps the same length as the normal one.
    l.save_fuer_iso(iso);
    const auto z = zeilenvon(iso.text());
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[5], "2 # 3 # 5 # ");
    EXPECT_EQ(z[6], "Gr\xFCn");
    EXPECT_EQ(z[7], "");
}

// Line 6 in its older and current forms; the hydrograph switch of field 3
// is taken when it is 5 or 6; a missing line or number refuses the block.
TEST_F(allgemeinlegendetest, block) {
    struct rfall {
        const char* name;
        std::string zeile6;
        std::int32_t dateinamen, datum, gang;
        rcolor_ext farbe;
    };
    const rcolor_ext grau{9, 9, 9};
    // Fields absent from line six fall back to fixed values, not to what the legend held: "2"
    // gives 2, 0 and 6. Colour parts behave differently and keep the old value if they cannot be
    // read. In "schlechtefelder" red is "x" and stays 9, green is 300 and becomes 300 - 256 = 44,
    // and blue is absent and stays 9.
    const rfall faelle[] = {
        {"alt", "2", 2, 0, 6, grau},
        {"altkeinezahl", "x", 0, 0, 6, grau},
        {"sechs", "1 # 3 # 6 # 10 # 20 # 30 # ", 1, 3, 6, {10, 20, 30}},
        {"fuenf", "1 # 2 # 5 # 10 # 20 # 30 # ", 1, 2, 5, {10, 20, 30}},
        {"anderesfeld3", "1 # 2 # 7 # 10 # 20 # 30 # ", 1, 2, 6, {10, 20, 30}},
        {"schlechtefelder", "a # b # c # x # 300 # ", 0, 0, 6, {9, 44, 9}},
        {"kurz", "2 # ", 2, 0, 6, grau},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tallgemeinlegende l;
        // The presets differ from the fallback values 0 and 6, so a field that was reset can be
        // told from one that was left alone.
        l.myrgb = grau;
        l.mitdatumuhrzeit = 2;
        l.allgemeinlegende_auch_ganglinien = 5;
        const std::string t = text({r(25), "6", r(40), r(200), "9", f.zeile6, "Kopf", "5", "ENDE"});
        tzeilenleser leser(t);
        ASSERT_TRUE(l.load(leser, 2));
        std::string_view z;
        // The reader must stand directly behind the block, whichever form line six had.
        ASSERT_TRUE(leser.zeile(z));
        EXPECT_EQ(z, "ENDE");
        EXPECT_EQ(l.imag_leg, 25);
        EXPECT_EQ(l.boollegende, 6);
        EXPECT_EQ(l.xleg, 40);
        EXPECT_EQ(l.yleg, 200);
        EXPECT_EQ(l.anzzeilen, 9);
        EXPECT_EQ(l.mitdateinamen, f.dateinamen);
        EXPECT_EQ(l.mitdatumuhrzeit, f.datum);
        EXPECT_EQ(l.allgemeinlegende_auch_ganglinien, f.gang);
        EXPECT_EQ(l.myrgb, f.farbe);
        EXPECT_EQ(l.ueberschrift, "Kopf");
        EXPECT_EQ(l.mitnormnamen, 5);
    }
    // Three ways to fail: boollegende is no number, the last line is no number, and the text ends
    // before the heading. The "0" in the third block is a valid old form of line six, so the
    // refusal there comes from the absent heading.
    for (const auto& kaputt : {text({r(25), "x"}), text({r(25), "5", r(1), r(2), "5", "0 # 0 # 6 # ", "T", "y"}),
                               text({r(25), "5", r(1), r(2), "5", "0"})}) {
        tallgemeinlegende l;
        tzeilenleser leser(kaputt);
        EXPECT_FALSE(l.load(leser, 2));
    }
    // A real that is not finite keeps the value.
    tallgemeinlegende l;
    // Loading still succeeds and goes on with the next line: imag_leg and xleg stay at their
    // defaults 20 and 35, while the finite 2 after them is taken over as yleg.
    const std::string nichtendlich = text({"Nan", "5", "+Inf", r(2), "5", "0", "T", "6"});
    tzeilenleser leser(nichtendlich);
    ASSERT_TRUE(l.load(leser, 2));
    EXPECT_EQ(l.imag_leg, 20);
    EXPECT_EQ(l.xleg, 35);
    EXPECT_EQ(l.yleg, 2);
}

// The lines of each display mode for flow and heat results.
TEST_F(allgemeinlegendetest, moduszeilen) {
    auto& d = ergebnisdaten;
    auto& a = auswertungseinstellungen;
    titelangaben.schnittwertname = "Potential";
    t3d plot;
    plot.dreidtext1 = "Eins";
    plot.dreidtext2 = "Zwei";
    struct rfall {
        tdarstellung modus;
        bool stroemung;
        std::int32_t groesse, begriff;
        std::vector<std::string> soll;
    };
    // For flow results in the isoline modes, groesse picks the second line: 1 potentials or water
    // levels (begriff 6 or 5), 2 velocities, 3 gradients. Heat results show no such line, even
    // with groesse 2. The literal for "GW-Mächtigkeit" is split because a hex escape takes in
    // every hex digit that follows, and the "c" would become part of \xA4.
    const std::vector<rfall> faelle = {
        {tdarstellung::nichts, true, 1, 6, {}},
        {tdarstellung::startpunktefrei, true, 1, 6, {}},
        {tdarstellung::netz, true, 1, 6, {"FE-Netz mit 12 Elementen und 9 Knoten"}},
        {tdarstellung::umriss, false, 1, 6, {"System"}},
        {tdarstellung::isolinien, true, 1, 6, {"Isolinien", "Potentiale"}},
        {tdarstellung::isolinien, true, 1, 5, {"Isolinien", "Wasserst\xC3\xA4nde"}},
        {tdarstellung::farbe, true, 2, 6, {"Isolinien", "Geschwindigkeiten"}},
        {tdarstellung::isolinien, true, 3, 6, {"Isolinien", "Gradienten"}},
        {tdarstellung::isolinien, false, 2, 6, {"Isolinien"}},
        {tdarstellung::pfeile, true, 1, 6, {"Sickergeschwindigkeiten vs"}},
        {tdarstellung::isolinienpfeile, true, 1, 6, {"Isolinien und Geschwindigkeiten vs"}},
        {tdarstellung::stromlinienstrecke,
         true,
         1,
         6,
         {"Stromlinien", "Streckeninkrement =  2.500E+0", "Anfangszeit = 0", "Endzeit = 10"}},
        {tdarstellung::dreieck3d, true, 1, 6, {"Isolinien", "Eins", "Zwei"}},
        {tdarstellung::ganglinienlage, true, 1, 6, {"Lage der Ganglinienpunkte"}},
        {tdarstellung::schnittfuehrung, false, 1, 6, {"Lage des Schnitts"}},
        {tdarstellung::gespannt, true, 1, 6, {"Gespannte Bereiche"}},
        {tdarstellung::maechtigkeitfarbe,
         true,
         1,
         6,
         {"GW-M\xC3\xA4"
          "chtigkeit"}},
        {tdarstellung::sickerlinienbild, true, 1, 6, {"Sickerlinien"}},
        {tdarstellung::wassergehaltfarbe, true, 1, 6, {"Wassergehalte"}},
        {tdarstellung::differenzfarbe, false, 1, 6, {"Differenzisolinien"}},
    };
    // These values feed the streamline case: 2.5 appears as "2.500E+0", and the times 0 and 10
    // appear without decimals, as zeitstellen is 0.
    a.streckeninkrement = 2.5;
    a.pfeilegleichlang = 5;  // no arrow scale
    a.stromlinienanfangszeit = 0;
    a.stromlinienendzeit = 10;
    zeitanzeige.zeitstellen = 0;
    tallgemeinlegende l;
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(darstellungsbyte(f.modus)) << " " << f.stroemung << " "
                                        << f.groesse);
        d.darstellungsmodus = f.modus;
        d.stroemungsdaten = f.stroemung;
        d.systemart = 1;  // no time line for flow
        d.isoliniengroesse = f.groesse;
        titelangaben.wasserstandbegriff = f.begriff;
        auto z = texte(l.zeilen(&plot, dateiname));
        // Heat results carry a time line in front of the mode lines. It is removed so that one
        // table serves both kinds of result; its wording is tested in zeitzeile. The modes named
        // in the condition have no time line, so erasing there would remove a genuine mode line.
        if (!f.stroemung) {
            ASSERT_FALSE(z.empty() && f.modus != tdarstellung::nichts && f.modus != tdarstellung::startpunktefrei);
            if (!z.empty() && f.modus != tdarstellung::stromlinienstrecke && f.modus != tdarstellung::stromlinienzeit &&
                f.modus != tdarstellung::ganglinien && f.modus != tdarstellung::schnittallezeiten &&
                f.modus != tdarstellung::sickerlinienbild) {
                z.erase(z.begin());  // the time line of heat results
            }
        }
        EXPECT_EQ(z, f.soll);
    }
    // The arrow scales while all arrows have the same length.
    d.stroemungsdaten = true;
    // With 6 the arrow modes get two more lines, the scale heading and the scale itself; with 5 in
    // the table above they had one line. Of the scale only the start "1 m = " is compared, because
    // the number depends on settings this test does not fix.
    a.pfeilegleichlang = 6;
    titelangaben.pfeilegradienten = true;
    d.darstellungsmodus = tdarstellung::pfeile;
    const auto z = texte(l.zeilen(nullptr, dateiname));
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], "Gradient i");
    EXPECT_EQ(z[1], "Ma\xC3\x9Fstab:");
    EXPECT_EQ(z[2].substr(0, 6), "1 m = ");
    d.darstellungsmodus = tdarstellung::isolinienpfeile;
    titelangaben.pfeilegradienten = false;
    const auto v = texte(l.zeilen(nullptr, dateiname));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1], "Ma\xC3\x9Fstab vs:");
    // Mode lines marked for translation.
    d.darstellungsmodus = tdarstellung::isolinien;
    const auto iso = l.zeilen(nullptr, dateiname);
    ASSERT_EQ(iso.size(), 2u);
    EXPECT_EQ(iso[0].sc, 1);
}

// The time line: only for results with times, not in modes 8, 9, 12, 16
// and 23, nor in 2 and 22 while sums between two times are shown.
TEST_F(allgemeinlegendetest, zeitzeile) {
    auto& d = ergebnisdaten;
    d.aktuellezeit = 3;
    zeitanzeige.zeitstellen = 0;
    struct rfall {
        bool stroemung;
        std::int32_t art;
        tdarstellung modus;
        std::int32_t summen;
        bool zeit;
    };
    // For flow results systemart decides: 1 and 3 give no time, 4, 5 and 7 do. Heat results show
    // it even with systemart 1. A summen value of 5 hides the time in the two wassermengen modes,
    // but not in umriss, as the last case shows.
    const rfall faelle[] = {{true, 1, tdarstellung::isolinien, 6, false},
                            {true, 3, tdarstellung::isolinien, 6, false},
                            {true, 4, tdarstellung::isolinien, 6, true},
                            {true, 7, tdarstellung::netz, 6, true},
                            {false, 1, tdarstellung::isolinien, 6, true},
                            {false, 1, tdarstellung::stromlinienstrecke, 6, false},
                            {false, 1, tdarstellung::stromlinienzeit, 6, false},
                            {true, 5, tdarstellung::schnittallezeiten, 6, false},
                            {true, 5, tdarstellung::sickerlinienbild, 6, false},
                            {true, 5, tdarstellung::wassermengen, 6, true},
                            {true, 5, tdarstellung::wassermengen, 5, false},
                            {true, 5, tdarstellung::wassermengenlinie, 5, false},
                            {true, 5, tdarstellung::umriss, 5, true}};
    tallgemeinlegende l;
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.stroemung << " " << f.art << " "
                                        << static_cast<int>(darstellungsbyte(f.modus)) << " " << f.summen);
        d.stroemungsdaten = f.stroemung;
        d.systemart = f.art;
        d.darstellungsmodus = f.modus;
        titelangaben.summengueltig = f.summen;
        const auto z = texte(l.zeilen(nullptr, dateiname));
        const bool mit = std::find(z.begin(), z.end(), "Zeit = 3 " + zeiteinheitlangstr()) != z.end();
        EXPECT_EQ(mit, f.zeit);
    }
    // Month form and date form.
    d.stroemungsdaten = false;
    d.darstellungsmodus = tdarstellung::isolinien;
    zeitanzeige.zeitalsdatum = 5;
    EXPECT_EQ(texte(l.zeilen(nullptr, dateiname)).front(), "Zeit = " + zeitdatumstr(3));
    // zeitalsdatum is still 5 here, so this also checks that the month form takes precedence over
    // the date form. It replaces the whole line, including the "Zeit = " in front.
    zeitanzeige.monatsbeginn = 3;
    EXPECT_EQ(texte(l.zeilen(nullptr, dateiname)).front(), zeitmonatstr(3));
}

// Heading, description and file lines in their order; a heading of blanks
// takes no line.
TEST_F(allgemeinlegendetest, kopfzeilen) {
    dateiname = "/tmp/ordner/probe.kvr";
    // The second description is empty and takes no line. Five lines remain: one description, file,
    // date, time and the mesh line.
    auswertungseinstellungen.datensatzbeschreibung = {"Erste", ""};
    tallgemeinlegende l;
    l.ueberschrift = "   ";
    l.mitdateinamen = 1;
    l.mitdatumuhrzeit = 3;
    auto z = texte(l.zeilen(nullptr, dateiname));
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(z[0], "Erste");
    EXPECT_EQ(z[1], "Datei: probe.kvr");
    // Compared with what dateidatumtext returns for the same path, so no fixed date is needed. The
    // time of day is checked by its label alone.
    EXPECT_EQ(z[2], "Datum: " + dateidatumtext(dateiname));
    EXPECT_EQ(z[3].substr(0, 9), "Uhrzeit: ");
    EXPECT_EQ(z[4], "FE-Netz mit 12 Elementen und 9 Knoten");
    l.ueberschrift = "Kopf";
    // Value 1 showed the bare file name, 2 shows the full path. With mitdatumuhrzeit 0 both the
    // date and the time line go, which leaves heading, description, file and mesh line.
    l.mitdateinamen = 2;
    l.mitdatumuhrzeit = 0;
    z = texte(l.zeilen(nullptr, dateiname));
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0], "Kopf");
    EXPECT_EQ(z[2], "Datei: /tmp/ordner/probe.kvr");
}

// Hidden, modes outside 1..28, and the hydrograph diagram without its
// switch: nothing drawn, nothing found.
TEST_F(allgemeinlegendetest, inaktiv) {
    auto& d = ergebnisdaten;
    tallgemeinlegende l;
    // In gezeigt 5 means shown and 6 hidden. The mesh is active with gang 6, while ganglinien
    // needs gang 5. startpunktefrei counts as active although it contributes no mode line of its
    // own.
    struct {
        tdarstellung modus;
        std::int32_t gezeigt, gang;
        bool aktiv;
    } const faelle[] = {{tdarstellung::netz, 5, 6, true},           {tdarstellung::netz, 6, 6, false},
                        {tdarstellung::nichts, 5, 6, false},        {tdarstellung::schichtgrenzefarbe, 5, 6, false},
                        {tdarstellung::ganglinien, 5, 6, false},    {tdarstellung::ganglinien, 5, 5, true},
                        {tdarstellung::startpunktefrei, 5, 6, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(f.modus)));
        d.darstellungsmodus = f.modus;
        l.boollegende = f.gezeigt;
        l.allgemeinlegende_auch_ganglinien = f.gang;
        EXPECT_EQ(l.inaktiv(), !f.aktiv);
    }
}

// Seven lines at five per column: the sixth line opens a second column at
// the first one's right edge; five lines (an exact multiple) still draw a
// box; no line at all draws nothing and leaves an empty box.
TEST_F(allgemeinlegendetest, spalten) {
    auto& d = ergebnisdaten;
    bildschirm();
    tallgemeinlegende l;
    l.anzzeilen = 5;
    auswertungseinstellungen.datensatzbeschreibung = {"Zeile zwei", "Zeile drei"};
    l.ueberschrift = "Zeile eins";
    l.mitdateinamen = 1;
    l.mitdatumuhrzeit = 3;
    dateiname = "probe.kvr";
    d.darstellungsmodus = tdarstellung::isolinien;  // "Isolinien", "Potentiale": seven lines
    // Eight lines: heading, two descriptions, file, date, time and two for the mode. Setting
    // mitdatumuhrzeit to 1 drops one of date and time, which gives the seven lines wanted for the
    // wrap.
    ASSERT_EQ(l.zeilen(nullptr, dateiname).size(), 8u);
    l.mitdatumuhrzeit = 1;
    ASSERT_EQ(l.zeilen(nullptr, dateiname).size(), 7u);
    l.paint(nullptr, dateiname);
    // Copied now because the next paint overwrites the box, and the single column is compared with
    // these values.
    const double links = l.xllegende, rechts = l.xrlegende, unten = l.yulegende;
    EXPECT_LT(links, l.xleg);
    EXPECT_GT(l.yolegende, l.yleg);
    // Five lines down: 4 * 1.4 line pitches plus half a line under the anchor.
    EXPECT_LT(unten, l.yleg - 4 * 1.4 * 2);
    const auto flaechen = flaeche.alle(tprimitivart::polygon);
    ASSERT_EQ(flaechen.size(), 1u);
    // A single column: narrower than with the wrap.
    l.anzzeilen = 50;
    // All seven lines fit under each other, so the box ends further left and reaches further down
    // than the one with two columns.
    l.paint(nullptr, dateiname);
    EXPECT_LT(l.xrlegende, rechts);
    EXPECT_LT(l.yulegende, unten);
    // Exactly five lines at five per column.
    l.anzzeilen = 5;
    // Without file, date and time there remain the heading, two descriptions and two mode lines,
    // exactly one full column. This is the edge case where a column break falls together with the
    // end of the text.
    l.mitdateinamen = 0;
    l.mitdatumuhrzeit = 0;
    ASSERT_EQ(l.zeilen(nullptr, dateiname).size(), 5u);
    flaeche.liste.clear();
    l.paint(nullptr, dateiname);
    EXPECT_EQ(flaeche.alle(tprimitivart::polygon).size(), 1u);
    // Nothing to say in mode 28.
    l.ueberschrift.clear();
    auswertungseinstellungen.datensatzbeschreibung = {"", ""};
    d.darstellungsmodus = tdarstellung::startpunktefrei;
    flaeche.liste.clear();
    l.paint(nullptr, dateiname);
    EXPECT_TRUE(flaeche.liste.empty() || flaeche.alle(tprimitivart::polygon).empty());
    EXPECT_TRUE(flaeche.linien().empty());
    // The box from the previous paint must be overwritten, or a click on its old place would still
    // hit a legend that is no longer visible. With left equal to right no point lies strictly
    // inside.
    EXPECT_EQ(l.xllegende, l.xrlegende);
    EXPECT_EQ(l.yulegende, l.yolegende);
    EXPECT_FALSE(l.finden(10, 10));
}

// A DXF file and a drawing file get each text once.
TEST_F(allgemeinlegendetest, dateienjedentexteinmal) {
    auto& d = ergebnisdaten;
    d.darstellungsmodus = tdarstellung::isolinien;
    tallgemeinlegende l;
    l.ueberschrift = "Kopf";
    const std::vector<std::string> soll = {"Kopf", "Isolinien", "Potentiale"};
    tdxftexte dxf;
    // The global graphics state now points to a local object, so the pointer is cleared again
    // before the test ends. The font switch is turned back for the same reason: it would carry
    // over into the drawing file below.
    grafik.dxfziel = &dxf;
    grinit("", geraetdxf, false, 297, 1);
    setwindowsschriften(true);
    l.paint(nullptr, dateiname);
    setwindowsschriften(false);
    grafik.dxfziel = nullptr;
    EXPECT_EQ(dxf.texte, soll);
    const std::string pfad = (std::filesystem::temp_directory_path() / "kruv_allgemeinlegende.dlt").string();
    // The text file has to be open before the drawing device starts writing to it, and closed
    // before zeichnungstexte reads it, so that buffered output has reached the disk.
    ASSERT_TRUE(textdateianlegen(geraetezustand.ausgabetextdatei, pfad));
    grinit("", geraetzeichnung, false, 297, 1);
    l.paint(nullptr, dateiname);
    ASSERT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
    EXPECT_EQ(zeichnungstexte(pfad), soll);
    std::filesystem::remove(pfad);
}

// Hits: strictly inside the measured box; the mover's hit gives the grab
// offset and the box size; moving keeps the size.
TEST_F(allgemeinlegendetest, treffer) {
    // The box is entered by hand instead of being painted: 60 wide, from 30 to 90, and 30 high,
    // from 250 to 280. That makes the expected values independent of font measurement.
    tallgemeinlegende l;
    l.xllegende = 30;
    l.xrlegende = 90;
    l.yulegende = 250;
    l.yolegende = 280;
    l.legrandlinks = -5;
    l.legrandoben = 5;
    // One pixel on a 1000-row view of 297 mm at zoom 1.
    auto& g = abbildung;
    geraetezustand.clientbereich = {0, 0, 1000, 1000};
    g.einheitenjepixel = g.einheitenjepixelzoom = 12768.0 / 1000;
    // Turns millimetres into whole pixels; rows count downwards, hence the 1000 minus. For x = 60
    // this gives pixel 202, which is 59.994 mm when turned back. The grab offsets are therefore
    // checked against the returned x1 and y1, not against 60 and 265.
    const auto px = [](double x) { return static_cast<int>(std::lround(x * 1000 / 297)); };
    const auto py = [](double y) { return 1000 - static_cast<int>(std::lround(y * 1000 / 297)); };
    // Starts at -1, which is neither the 1 of a hit nor the 0 of a miss, so the call must have
    // written it.
    std::int32_t itab = -1;
    double x1 = 0, y1 = 0, dx = 0, dy = 0, dxd = 0, dyd = 0;
    const double b = 420.0 / 297;
    l.findenfuerverschieben(itab, x1, y1, dx, dy, dxd, dyd, px(60), py(265), {0, b, 0, 1, 0, 420, 0, 297});
    EXPECT_EQ(itab, 1);
    EXPECT_NEAR(dx, 60, 1e-9);
    EXPECT_NEAR(dy, 30, 1e-9);
    EXPECT_NEAR(dxd, 30 - x1, 1e-9);
    EXPECT_NEAR(dyd, 250 - y1, 1e-9);
    l.findenfuerverschieben(itab, x1, y1, dx, dy, dxd, dyd, px(95), py(265), {0, b, 0, 1, 0, 420, 0, 297});
    EXPECT_EQ(itab, 0);
    l.boollegende = 6;
    l.findenfuerverschieben(itab, x1, y1, dx, dy, dxd, dyd, px(60), py(265), {0, b, 0, 1, 0, 420, 0, 297});
    EXPECT_EQ(itab, 0);
    EXPECT_FALSE(l.finden(px(60), py(265)));
    // The arguments are the new lower left corner of the box, and the anchor follows from the
    // margins: xleg = 100 - (-5) = 105, and yleg = 50 + height 30 - upper margin 5 = 75.
    l.xysetzen(100, 50);
    EXPECT_EQ(l.xleg, 105);
    EXPECT_EQ(l.yleg, 30 + 50 - 5);
}

// The dialog: its caption and the heading typed; the lines per column
// never fall below 5; "Hintergrundfarbe" edits the background and shows
// the dialog again; Abbruch keeps everything.
TEST_F(allgemeinlegendetest, dialog) {
    theadlessdialoge dialoge;
    theadlessstandarddialoge standarddialoge;
    dienste.setze(&dialoge).setze(&standarddialoge);
    dialoge.messbar = false;
    const auto id = [](int n) { return n + 100; };
    constexpr int kopf = 4, zeilen = 12, farbe = 14, datei = 15, gang = 2, ok = 17, abbruch = 18;
    tallgemeinlegende l;
    // Answers are queued before the dialog runs, and each showing takes the next one. Cancelling
    // must return false after a single showing.
    dialoge.antworten.push_back(tdialogantwort().klick(id(abbruch)));
    EXPECT_FALSE(l.defmitdia());
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Allgemein (Werte in mm)");
    ASSERT_NE(dialoge.laeufe[0].element(id(ok)), nullptr);
    EXPECT_EQ(dialoge.laeufe[0].element(id(ok))->text, "&OK");
    ASSERT_NE(dialoge.laeufe[0].element(id(datei)), nullptr);
    EXPECT_EQ(dialoge.laeufe[0].element(id(datei))->eintraege.size(), 3u);
    standarddialoge.farbantworten.push_back({true, {1, 2, 3}});
    // The first answer leaves through the colour button, so the colour answer is used and the
    // dialog appears a second time, where the second answer picks the file entry and confirms.
    // Heading, line count and hydrograph switch were typed in the first showing and must survive
    // into the second.
    dialoge.antworten.push_back(
        tdialogantwort().text(id(kopf), "Neuer Kopf").text(id(zeilen), "3").kreuz(id(gang), true).klick(id(farbe)));
    dialoge.antworten.push_back(tdialogantwort().auswahl(id(datei), 2).klick(id(ok)));
    EXPECT_TRUE(l.defmitdia());
    EXPECT_EQ(l.ueberschrift, "Neuer Kopf");
    // The typed 3 is raised to the minimum of 5.
    EXPECT_EQ(l.anzzeilen, 5);
    EXPECT_EQ(l.allgemeinlegende_auch_ganglinien, 5);
    EXPECT_EQ(l.myrgb, (rcolor_ext{1, 2, 3}));
    EXPECT_EQ(l.mitdateinamen, 2);
}

}  // namespace

}  // namespace allgemeinlegende_test
