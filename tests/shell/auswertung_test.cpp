#include "shell/auswertung.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "base/dateien.h"
#include "drawing/editor/zeichnung.h"
#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/linearpot.h"
#include "evaluation/schnitt.h"
#include "legends/legendeneinstellungen.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/eingabe.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/knotenwerte.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "shell/zustand.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/fehlerdateisystem.h"
#include "tests/shell/shell_hilfe.h"
#include "tests/testdaten.h"

namespace auswertung_test {

namespace {

// The mesh the fixtures of tests/data/auswertung were written for.
rbeispielvorgabe fixturnetz() {
    rbeispielvorgabe v;
    v.nx = 4;
    v.ny = 3;
    return v;
}

std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void schreiben(const std::string& pfad, std::string_view inhalt) {
    std::ofstream(pfad, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

std::string fixtur(const std::string& name) { return lesen(testdaten() + "/auswertung/" + name); }

const std::string marke{"\x11\x27\0\0", 4};     // 10001, little-endian

std::vector<std::string> zeilen(const std::string& t) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < t.size()) {
        const std::size_t e = t.find("\r\n", a);
        z.push_back(t.substr(a, e - a));
        a = e == std::string::npos ? t.size() : e + 2;
    }
    return z;
}

// Line by line; a line "\x01" of the expected text matches any line.
::testing::AssertionResult gleichbisaufjede(const std::string& soll, const std::string& ist) {
    const auto s = zeilen(soll), i = zeilen(ist);
    for (std::size_t k = 0; k < std::min(s.size(), i.size()); ++k) {
        if (s[k] != "\x01" && s[k] != i[k]) {
            return ::testing::AssertionFailure() << "line " << k + 1 << ": expected \"" << s[k] << "\", saved \""
                                                 << i[k] << "\"";
        }
    }
    if (s.size() != i.size()) {
        return ::testing::AssertionFailure() << s.size() << " lines expected, " << i.size() << " saved";
    }
    return ::testing::AssertionSuccess();
}

class auswertungtest : public tshelltest {
protected:
    theadlesseingabe eingabe;
    std::string kvr, da3;

    void SetUp() override {
        tshelltest::SetUp();
        dienste.setze(&eingabe);
        auswertungseinstellungenzuruecksetzen();
        legendeneinstellungenzuruecksetzen();
        zeitanzeige = {};
        titelangaben = {};
        ansichtzuruecksetzen();
        allezeiten.aktuell = {};
        sicherungskopiewaehlen(projektaendern());
        kvr = beispiel("fixtur.kvr", fixturnetz());
        da3 = (ordner / "fixtur.da3").string();
    }

    // The result file marked as saved, the evaluation file beside it.
    void mitauswertung(const std::string& text) {
        std::ofstream(kvr, std::ios::binary | std::ios::app).write(marke.data(), 4);
        schreiben(da3, text);
    }
    void speichern(bool als = false) { befehlausfuehren(als ? 103 : 102); }
    void speicherantwort(bool ok, const std::string& name) {
        standarddialoge.dateiantworten.push_back({ok, name + std::string(1, '\0'), 1});
    }
};

TEST_F(auswertungtest, gespeichertwiegelesen) {
    const std::string v9 = fixtur("v9.da3");
    ASSERT_FALSE(v9.empty());
    mitauswertung(v9);
    const std::string vorher = lesen(kvr);
    ASSERT_TRUE(laden(kvr));
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    // The stored picture comes back: isolines, with the file's ranges.
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::isolinien);
    EXPECT_EQ(ergebnisdaten.isoliniengroesse, 2);
    EXPECT_EQ(plan.blattbreite, 594);
    EXPECT_EQ(zeitanzeige.zeitdimension, 4);   // days, from the soil legend
    EXPECT_EQ(ergebnisdaten.boeden[2].bezei, "Boden 2 ü");
    EXPECT_EQ(auswertungseinstellungen.datensatzbeschreibung[0], "Beschreibung ä");
    EXPECT_EQ(auswertungseinstellungen.startpunktanzahl, 2);
    projektaendern().datengesichert = false;
    speichern();
    EXPECT_EQ(system->piepser, 0);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    EXPECT_TRUE(projekt.datengesichert);
    // The drawings write their blocks in their own form.
    EXPECT_TRUE(gleichbisaufjede(fixtur("v9_gespeichert"), lesen(da3)));
    // The result file was marked already: it is left as it was.
    EXPECT_EQ(lesen(kvr), vorher);
    EXPECT_EQ(projekt.ladedateialter, dateialter(kvr));
}

// A file of a newer build, with records appended after the last one, is
// read whole: the lines after the records are ignored, and saving writes
// what this build knows.
TEST_F(auswertungtest, angehaengtezeilenbleibenungelesen) {
    mitauswertung(fixtur("v9.da3") + "5\r\n 2.50000000000000E+0001\r\nText neu\r\n");
    ASSERT_TRUE(laden(kvr));
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::isolinien);
    projektaendern().datengesichert = false;
    speichern();
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    EXPECT_TRUE(gleichbisaufjede(fixtur("v9_gespeichert"), lesen(da3)));
}

// A file whose evaluation file predates the stored gradient maximum gets
// its own, not the one of the file loaded before.
TEST_F(auswertungtest, gradientdervorigendateibleibtnicht) {
    ASSERT_TRUE(laden(kvr));
    const double eigenes = allezeiten.gradientmax;
    rbeispielvorgabe brunnen;
    brunnen.systemart = 5;
    brunnen.nx = 12;
    brunnen.ny = 8;
    brunnen.feld = 1;
    brunnen.zeitschritte = 4;
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", brunnen)));
    ASSERT_NE(allezeiten.gradientmax, eigenes);
    mitauswertung(fixtur("v3.da3"));
    ASSERT_TRUE(laden(kvr));
    EXPECT_EQ(allezeiten.gradientmax, eigenes);
}

class versionstest : public auswertungtest, public ::testing::WithParamInterface<int> {};

// Each version is read with the defaults for what it lacks and saved whole
// as the newest version.
TEST_P(versionstest, wirdganzgespeichert) {
    const int v = GetParam();
    const std::string text = fixtur("v" + std::to_string(v) + ".da3");
    ASSERT_FALSE(text.empty());
    mitauswertung(text);
    ASSERT_TRUE(laden(kvr));
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    const auto& b = bloecke();
    const struct {
        int ab;
        bool vorhanden, standard;
    } faelle[] = {
        {6, b.ganglinienfortschrittlegende.boollegende == 5, b.ganglinienfortschrittlegende.boollegende == 6},
        {6, auswertungseinstellungen.altesverfahren == 6, auswertungseinstellungen.altesverfahren == 5},
        {5, auswertungseinstellungen.alteganglinienform == 6, auswertungseinstellungen.alteganglinienform == 5},
        {5, b.ganglegende.mitlegende == 6, b.ganglegende.mitlegende == 5 && b.ganglegende.anzzeilen == 5},
        {3, wassermengenschnitt.anzpotknoten == 3 && wassermengenschnitt.potknoten[3] == 7,
         wassermengenschnitt.anzpotknoten == 0},
        {2, allezeiten.summiertewassermengen == 5, allezeiten.summiertewassermengen == 6},
        {8, b.zeichnungen[1].darstellenbits() == 2002, b.zeichnungen[1].darstellenbits() == tzeichnunghalter::allebits},
        {7, b.duvtlegende.ueberschrift == "k = f(t) neu", b.duvtlegende.ueberschrift == "k = f(t)"},
        {9, ganglinienobjekt.knotenmitnamenkennzeichnen == 5,
         ganglinienobjekt.knotenmitnamenkennzeichnen == 6 && ganglinienobjekt.pktnamen[1].empty()},
        {4, titelangaben.pfeilegradienten, !titelangaben.pfeilegradienten},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_TRUE(v >= faelle[i].ab ? faelle[i].vorhanden : faelle[i].standard);
    }
    speichern();
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    const std::string gespeichert = lesen(da3);
    EXPECT_EQ(gespeichert.substr(0, 13), "KRUVDa3 V09\r\n");
    EXPECT_TRUE(gleichbisaufjede(fixtur("v" + std::to_string(v) + "_gespeichert"), gespeichert));
}

INSTANTIATE_TEST_SUITE_P(auswertung, versionstest, ::testing::Range(1, 10));

TEST_F(auswertungtest, nureinstellungeneinesanderennetzes) {
    // Another mesh is loaded; the file's node, element and soil values are
    // passed over by its own counts.
    rbeispielvorgabe anders;
    anders.nx = 5;
    anders.ny = 2;
    anders.systemart = 5;
    anders.zeitschritte = 2;
    ASSERT_TRUE(laden(beispiel("anders.kvr", anders)));
    const std::vector<double> potential(ergebnisdaten.potential.begin(),
                                        ergebnisdaten.potential.begin() + ergebnisdaten.kkn + 1);
    const tbod boden = ergebnisdaten.boeden[1];
    auswertungseinstellungen.startpunktanzahl = 1;
    auswertungseinstellungen.startx[1] = 77;
    ergebnisdaten.darstellungsmodus = tdarstellung::isolinien;
    schreiben(da3, fixtur("v9.da3"));
    eingabe.gedrueckt.insert(ttaste::shift);
    standarddialoge.dateiantworten.push_back({true, da3 + std::string(1, '\0'), 1});
    befehlausfuehren(104);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    EXPECT_EQ(system->piepser, 0);
    // Display settings taken, the loaded data kept, the mesh shown.
    EXPECT_EQ(plan.blattbreite, 594);
    EXPECT_EQ(schnittobjekt.anzpotknoten, 3);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
    EXPECT_EQ(std::vector<double>(ergebnisdaten.potential.begin(),
                                  ergebnisdaten.potential.begin() + ergebnisdaten.kkn + 1),
              potential);
    EXPECT_EQ(ergebnisdaten.boeden[1].bezei, boden.bezei);
    EXPECT_EQ(ergebnisdaten.boeden[1].khx, boden.khx);
    EXPECT_EQ(auswertungseinstellungen.startpunktanzahl, 1);
    EXPECT_EQ(auswertungseinstellungen.startx[1], 77);
    EXPECT_EQ(programmzustand.auswertungsdateiname, da3);

    // A line 2 without "#" is unsuitable, and so is a first line that
    // names no version: the file and the line are named.
    const std::string v9 = fixtur("v9.da3");
    std::string ohneraute = v9;
    ohneraute.replace(ohneraute.find("4 # 20 # 24 # "), 14, "4");
    const struct {
        const char* name;
        std::string text;
        int zeile;
    } faelle[] = {
        {"line 2 without #", ohneraute, 2},
        {"version 99", "KRUVDa3 V99" + v9.substr(v9.find("\r\n")), 1},
        {"empty file", "", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben(da3, f.text);
        plan.blattbreite = 420;
        boxen = {};
        standarddialoge.dateiantworten.push_back({true, da3 + std::string(1, '\0'), 1});
        befehlausfuehren(104);
        EXPECT_EQ(boxen.gezeigt, std::vector<std::string>{"Fehler|Datei ungeeignet !|" + da3 + "|Zeile " +
                                                          std::to_string(f.zeile) + "||OK      |"});
        EXPECT_EQ(plan.blattbreite, 420);
    }
}

// The stored picture is set up again where its component is built; other
// pictures give the mesh.
TEST_F(auswertungtest, gespeichertesbildwiederaufgebaut) {
    const struct {
        tdarstellung modus, danach;
    } faelle[] = {{tdarstellung::netz, tdarstellung::netz},
                  {tdarstellung::umriss, tdarstellung::umriss},
                  {tdarstellung::isolinien, tdarstellung::isolinien},
                  {tdarstellung::farbe, tdarstellung::farbe},
                  {tdarstellung::differenzisolinien, tdarstellung::differenzisolinien},
                  {tdarstellung::differenzfarbe, tdarstellung::differenzfarbe},
                  {tdarstellung::pfeile, tdarstellung::pfeile},
                  {tdarstellung::isolinienpfeile, tdarstellung::isolinienpfeile},
                  {tdarstellung::stromlinienstrecke, tdarstellung::netz},
                  {tdarstellung::dreieck3d, tdarstellung::dreieck3d},
                  {tdarstellung::raster3d, tdarstellung::raster3d},
                  {tdarstellung::ganglinien, tdarstellung::netz},
                  {tdarstellung::schnitt, tdarstellung::netz},
                  {tdarstellung::maechtigkeitisolinien, tdarstellung::maechtigkeitisolinien},
                  {tdarstellung::sickerlinienbild, tdarstellung::netz},
                  {tdarstellung::schichtgrenzefarbe, tdarstellung::netz},
                  {tdarstellung::einzelwertabfrage, tdarstellung::netz}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(darstellungsbyte(f.modus)));
        ASSERT_TRUE(laden(kvr));
        ergebnisdaten.darstellungsmodus = f.modus;
        hauptplot->xaug = 450;                 // an eye the 3D views can be seen from
        hauptplot->yaug = -1500;
        hauptplot->zaug = 800;
        speichern();
        ASSERT_TRUE(laden(kvr));
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, f.danach);
    }
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
}

// Saving and saving under another name, for flow and for transport results.
TEST_F(auswertungtest, speichernundspeichernunter) {
    for (const char* kennung : {"KRUVNEUWIN95_T04", "WUZONEUWIN95_03"}) {
        SCOPED_TRACE(kennung);
        rbeispielvorgabe v = fixturnetz();
        v.kennung = kennung;
        const std::string name = std::string(kennung) + ".kvr";
        kvr = beispiel(name, v);
        ASSERT_TRUE(laden(kvr));
        EXPECT_EQ(ergebnisdaten.stroemungsdaten, std::string_view(kennung).rfind("KRUV", 0) == 0);
        const std::string original = lesen(kvr);
        speichern();
        EXPECT_EQ(lesen(kvr), original + marke);
        EXPECT_EQ(lesen(auswertungsdateiname(kvr)).substr(0, 11), "KRUVDa3 V09");
        const std::string unter = (ordner / (std::string(kennung) + "_unter.kvr")).string();
        speicherantwort(true, unter);
        projektaendern().datengesichert = false;
        speichern(true);
        EXPECT_TRUE(projekt.datengesichert);
        EXPECT_EQ(projekt.ergebnisdateiname, unter);
        EXPECT_EQ(dateiliste.eintraege[0], unter);
        EXPECT_EQ(lesen(unter), original + marke);
        EXPECT_EQ(lesen(auswertungsdateiname(unter)), lesen(auswertungsdateiname(kvr)));
        // Cancelled: nothing written.
        speicherantwort(false, unter);
        EXPECT_FALSE(auswertungspeichern(projektaendern(), true));
    }
    EXPECT_EQ(system->piepser, 0);
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
}

// Damaged files: each is refused whole and changes nothing.
TEST_F(auswertungtest, beschaedigtedateiaendertnichts) {
    ASSERT_TRUE(laden(kvr));
    const std::string v9 = fixtur("v9.da3");
    auto ersetzt = [&](std::string_view alt, std::string_view neu, std::size_t ab = 0) {
        std::string t = v9;
        const std::size_t p = t.find(alt, ab);
        EXPECT_NE(p, std::string::npos) << alt;
        return p == std::string::npos ? t : t.replace(p, alt.size(), neu);
    };
    const std::size_t stifte = v9.find("\r\n40\r\n") + 2;
    const std::size_t farben = v9.find("\r\n100\r\n") + 2;
    const std::size_t punkte = v9.find("\r\n2\r\n 1.00000000000000E+0002") + 2;
    const std::size_t schnitt = v9.find("\r\n3\r\n4\r\n5\r\n6\r\n") + 2;
    const struct {
        const char* name;
        std::string text;
    } faelle[] = {
        {"node count of another mesh", ersetzt("4 # 20 #", "4 # 21 #")},
        {"element count of another mesh", ersetzt("# 24 # ", "# 23 # ")},
        {"not a number", ersetzt("\r\n7\r\n5\r\n6\r\n", "\r\nsieben\r\n5\r\n6\r\n")},
        {"not a number where an integer stands", ersetzt("\r\n7\r\n5\r\n6\r\n", "\r\nNan\r\n5\r\n6\r\n")},
        {"pens above 40", ersetzt("40", "41", stifte)},
        {"pens negative", ersetzt("40", "-1", stifte)},
        {"colours above 100", ersetzt("100", "101", farben)},
        {"start points above 200", ersetzt("2", "201", punkte)},
        {"start points negative", ersetzt("2", "-2", punkte)},
        {"section above 200 nodes", ersetzt("3", "201", schnitt)},
        {"missing line", ersetzt("\r\n5\r\n6\r\n", "\r\n6\r\n")},
        {"unknown drawing kind 0", ersetzt("1 & 1\r\n", "0 & 1\r\n")},
    };
    const std::string vorher = auswertungstext();
    ASSERT_FALSE(vorher.empty());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(auswertunglesen(f.text, false), tauswertunglesen::abgelehnt);
        EXPECT_EQ(auswertungstext(), vorher);
    }
    // A drawing object beyond its limits is dropped alone, as the drawing
    // drops it: the file and the rest of the plan drawing are read.
    const std::string breitetabelle =
        ersetzt("\r\n2\r\n-1\r\n-1\r\n-1\r\n-1\r\n", "\r\n9\r\n-1\r\n-1\r\n-1\r\n-1\r\n");
    ASSERT_EQ(auswertunglesen(breitetabelle, false), tauswertunglesen::gelesen);
    const tdrwlet* plan = blattobjekte.hauptzeichnung->drwlet();
    std::vector<tcollecart> arten;
    for (int i = 0; i < plan->objekte().count(); ++i) {
        arten.push_back(plan->objekte().get(i).art);
    }
    EXPECT_EQ(arten, (std::vector<tcollecart>{tcollecart::cl_linie_, tcollecart::cl_text_, tcollecart::cl_poly_,
                                              tcollecart::cl_diagramm_}));
    // The unchanged file is read.
    EXPECT_EQ(auswertunglesen(v9, false), tauswertunglesen::gelesen);
    EXPECT_NE(auswertungstext(), vorher);
}

// The pens read as in the settings file: a width or dash length that is
// not finite keeps the pen's value (counts above 40 or below 0 refuse the
// file, as above).
TEST_F(auswertungtest, stiftbreitenichtendlich) {
    ASSERT_TRUE(laden(kvr));
    std::string v9 = fixtur("v9.da3");
    const std::size_t stifte = v9.find("\r\n40\r\n") + 6;
    const std::string erste =
        "0 0 0  7.50000000000000E-0001\r\n0  2.50000000000000E+0000\r\n"
        "1 2 3  7.50000000000000E-0001\r\n";
    ASSERT_EQ(v9.substr(stifte, erste.size()), erste);
    v9.replace(stifte, erste.size(), "0 0 0 Nan\r\n0 -Inf\r\n1 2 3 1E+300\r\n");
    auto& a = auswertungseinstellungen;
    a.ganglinienstifte[0].penwidth = 0.4f;
    a.ganglinienstifte[1].penwidth = 0.3f;
    a.ganglinienstrich[0].laengestrichel = 3;
    ASSERT_EQ(auswertunglesen(v9, false), tauswertunglesen::gelesen);
    EXPECT_EQ(a.stiftemitbreite, schalterja);
    EXPECT_EQ(a.ganglinienstifte[0].penwidth, 0.4f);
    EXPECT_EQ(a.ganglinienstrich[0].laengestrichel, 3);
    EXPECT_EQ(a.ganglinienstifte[1].penwidth, 0.3f);
    EXPECT_EQ(a.ganglinienstifte[1].b, 3);
    EXPECT_EQ(a.ganglinienstifte[2].penwidth, 0.75f);
}

// The mode goes into line 2 as its byte and comes back as that byte: every
// mode, and a byte that names none.
TEST_F(auswertungtest, darstellungsbyteunveraendert) {
    for (int b = 0; b <= darstellungsbyte(letztedarstellung); ++b) {
        SCOPED_TRACE(b);
        const tdarstellung m = darstellungausbyte(static_cast<std::uint8_t>(b));
        EXPECT_EQ(darstellungsbyte(m), b);
        EXPECT_EQ(darstellungausbyte(darstellungsbyte(m)), m);
    }
    ASSERT_TRUE(laden(kvr));
    for (const std::uint8_t byte : {std::uint8_t{0}, std::uint8_t{23}, std::uint8_t{37}, std::uint8_t{200}}) {
        SCOPED_TRACE(static_cast<int>(byte));
        ergebnisdaten.darstellungsmodus = darstellungausbyte(byte);
        const std::string text = auswertungstext();
        const std::size_t zeile2 = text.find("\r\n") + 2;
        EXPECT_EQ(text.substr(zeile2, text.find(" # ", zeile2) - zeile2), std::to_string(byte));
        ergebnisdaten.darstellungsmodus = tdarstellung::umriss;
        ASSERT_EQ(auswertunglesen(text, false), tauswertunglesen::gelesen);
        EXPECT_EQ(darstellungsbyte(ergebnisdaten.darstellungsmodus), byte);
        EXPECT_EQ(auswertungstext(), text);
    }
}

TEST_F(auswertungtest, abgeschnittenandeinerzeile) {
    ASSERT_TRUE(laden(kvr));
    const std::string v9 = fixtur("v9.da3");
    const std::string vorher = auswertungstext();
    // A cut before an appended record leaves the file of an older build.
    const std::size_t ganz = zeilen(v9).size() - static_cast<std::size_t>(auswertungsnachtraege());
    std::size_t schnitte = 0;
    for (std::size_t p = v9.find("\r\n"); p != std::string::npos && p + 2 < v9.size(); p = v9.find("\r\n", p + 2)) {
        SCOPED_TRACE("cut after byte " + std::to_string(p + 2));
        ++schnitte;
        if (schnitte >= ganz) {
            EXPECT_EQ(auswertunglesen(std::string_view(v9).substr(0, p + 2), false), tauswertunglesen::gelesen);
            continue;
        }
        EXPECT_EQ(auswertunglesen(std::string_view(v9).substr(0, p + 2), false), tauswertunglesen::abgelehnt);
        ASSERT_EQ(auswertungstext(), vorher);
    }
    EXPECT_GT(schnitte, 1000u);
}

TEST_F(auswertungtest, abgelehntedateiwirdnichtungefragtersetzt) {
    std::string kaputt = fixtur("v9.da3");
    kaputt.resize(kaputt.size() / 2);
    mitauswertung(kaputt);
    ASSERT_TRUE(laden(kvr));
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_NE(boxen.gezeigt[0].find("Fehler beim Lesen der Datei |" + da3), std::string::npos);
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
    boxen = {};
    boxen.antworten = {2};
    speichern();
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_NE(boxen.gezeigt[0].find("wurde beim Laden nicht gelesen !|"), std::string::npos);
    EXPECT_EQ(lesen(da3), kaputt);
    boxen = {};
    boxen.antworten = {1};
    speichern();
    EXPECT_EQ(lesen(da3).substr(0, 11), "KRUVDa3 V09");
}

// A first line that names no version (damaged, or the file empty) is a
// damaged line like any other: the file and line 1 are named, the file is
// kept, and a save asks before it replaces it.
TEST_F(auswertungtest, beschaedigteerstezeile) {
    const std::string v9 = fixtur("v9.da3");
    const std::string rest = v9.substr(v9.find("\r\n"));
    const struct {
        const char* name;
        std::string text;
    } faelle[] = {
        {"version 99", "KRUVDa3 V99" + rest},
        {"version 0", "KRUVDa3 V00" + rest},
        {"zero byte before the identifier", std::string(1, '\0') + "KRUVDa3 V09" + rest},
        {"zero byte after the identifier", "KRUVDa3 V09" + std::string(1, '\0') + rest},
        {"first line empty", rest},
        {"empty file", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        kvr = beispiel("fixtur.kvr", fixturnetz());
        mitauswertung(f.text);
        boxen = {};
        ASSERT_TRUE(laden(kvr));
        ASSERT_EQ(boxen.gezeigt.size(), 1u);
        EXPECT_NE(boxen.gezeigt[0].find("Fehler beim Lesen der Datei |" + da3 + " |Zeile 1|"), std::string::npos)
            << boxen.gezeigt[0];
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
        boxen = {};
        boxen.antworten = {2};
        speichern();
        ASSERT_EQ(boxen.gezeigt.size(), 1u);
        EXPECT_NE(boxen.gezeigt[0].find("wurde beim Laden nicht gelesen !|"), std::string::npos);
        EXPECT_EQ(lesen(da3), f.text);
    }
}

// Every value of the file passes the check its dialog uses: a value beyond
// its range is brought into it as the dialog would, and the rest of the
// file is read (the outline stays the display mode). Each row puts one
// value into the program, saves it as the writer writes it, and loads the
// file the user's way.
TEST_F(auswertungtest, werteausserhalbihresbereichs) {
    auto& h = *hauptplot;
    auto& a = auswertungseinstellungen;
    auto& pz = programmzustand;
    const struct {
        const char* name;
        std::function<void()> setzen;
        std::function<double()> wert;
        double soll;
    } faelle[] = {
        {"label format far below", [&] { h.aaaaws = -20000000; }, [&] { return h.aaaaws; }, -5},
        {"label format at the least integer", [&] { h.aaaaws = std::numeric_limits<std::int32_t>::min(); },
         [&] { return h.aaaaws; }, -5},
        {"label format far above", [&] { h.aaaaws = 2000000000; }, [&] { return h.aaaaws; }, 5},
        {"colour bar text size 0", [&] { h.imag_farbleiste = 0; }, [&] { return h.imag_farbleiste; }, 1},
        {"colour bar text size 1 km", [&] { h.imag_farbleiste = 1e7; }, [&] { return h.imag_farbleiste; }, 60},
        {"colour bar explanation switch", [&] { h.farbbalken_text_eintragen = 3; },
         [&] { return h.farbbalken_text_eintragen; }, 6},
        {"colour count", [&] { h.anzcolfla = 1000; }, [&] { return h.anzcolfla; }, 99},
        {"colour order switch", [&] { h.startmitblau = 7; }, [&] { return h.startmitblau; }, 6},
        {"isoline labels switch", [&] { h.schr = 0; }, [&] { return h.schr; }, 6},
        {"unsaturated zone switch", [&] { h.ungesaettigt = 9; }, [&] { return h.ungesaettigt; }, 6},
        {"mesh over the fill switch", [&] { h.boolnetz = -1; }, [&] { return h.boolnetz; }, 6},
        {"dash kind above 3", [&] { h.artstrichel[1] = 7; }, [&] { return h.artstrichel[1]; }, 3},
        {"dash kind below 0", [&] { h.artstrichel[2] = -4; }, [&] { return h.artstrichel[2]; }, 0},
        {"dash length below 0: solid",
         [&] {
             h.artstrichel[3] = 2;
             h.laengestrichel[3] = -2;
         },
         [&] { return h.artstrichel[3] * 10 + h.laengestrichel[3]; }, 0},
        {"soil colour background switch", [&] { h.mitbodenfarbenhinterlegen = 0; },
         [&] { return h.mitbodenfarbenhinterlegen; }, 6},
        {"3D mesh switch", [&] { h.mitnetz = 2; }, [&] { return h.mitnetz; }, 6},
        {"isoline method", [&] { pz.potentialeinstellungen.isoverfahren = 9; },
         [&] { return pz.potentialeinstellungen.isoverfahren; }, 2},
        {"isoline support points", [&] { pz.potentialeinstellungen.zwstuetz = -1; },
         [&] { return pz.potentialeinstellungen.zwstuetz; }, 0},
        {"isoline triangles switch", [&] { pz.potentialeinstellungen.mitdreieck = 3; },
         [&] { return pz.potentialeinstellungen.mitdreieck; }, 6},
        {"element and soil numbers together",
         [&] { plan.netzelementnummern = plan.netzbodennummern = schalterja; },
         [&] { return plan.netzbodennummern; }, 6},
        {"streamline accuracy", [&] { a.genauigkeitsklasse = 9; }, [&] { return a.genauigkeitsklasse; }, 6},
        {"seepage line labels", [&] { a.sickerlinienbeschriften = 7; },
         [&] { return a.sickerlinienbeschriften; }, 2},
        {"arrow raster x", [&] { a.pfeilrasterx = 1e-300; }, [&] { return a.pfeilrasterx; }, 0.1},
        {"arrow raster y", [&] { a.pfeilrastery = -3; }, [&] { return a.pfeilrastery; }, 0.1},
        {"fence length", [&] { a.zaunmaxlaenge = -3; }, [&] { return a.zaunmaxlaenge; }, 0.1},
        {"fence pen width", [&] { a.zaunstiftbreite = 9; }, [&] { return a.zaunstiftbreite; }, 4},
        {"pie chart segments above", [&] { a.kreissegmente = 1000; }, [&] { return a.kreissegmente; }, 99},
        {"pie chart segments below", [&] { a.kreissegmente = 1; }, [&] { return a.kreissegmente; }, 3},
        {"pie chart diameter", [&] { a.kreisdurchmesser = -2; }, [&] { return a.kreisdurchmesser; }, 0.01},
        {"streamline time increment", [&] { a.zeitinkrement = -5; }, [&] { return a.zeitinkrement; }, 0.001},
        {"streamline font size", [&] { plan.schriftgroessestromlinien = -3; },
         [&] { return plan.schriftgroessestromlinien; }, 1},
        {"time dimension", [&] { zeitanzeige.zeitdimension = 9; }, [&] { return zeitanzeige.zeitdimension; }, 5},
        {"time digits at the least integer",
         [&] { zeitanzeige.zeitstellen = std::numeric_limits<std::int32_t>::min(); },
         [&] { return zeitanzeige.zeitstellen; }, -5},
        {"start month", [&] { zeitanzeige.monatsbeginn = 13; }, [&] { return zeitanzeige.monatsbeginn; }, 12},
        {"standpipe width 0", [&] { legendeneinstellungen.standrohrbreite = 0; },
         [&] { return legendeneinstellungen.standrohrbreite; }, 0.001},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(laden(kvr));
        ergebnisdaten.darstellungsmodus = tdarstellung::umriss;
        f.setzen();
        mitauswertung(auswertungstext());
        boxen = {};
        ASSERT_TRUE(laden(kvr));
        EXPECT_TRUE(boxen.gezeigt.empty());
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::umriss);
        EXPECT_EQ(f.wert(), f.soll);
    }
}

TEST_F(auswertungtest, einemarkeueberdreispeicherungen) {
    const std::string original = lesen(kvr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(laden(kvr));
        ergebnisdaten.darstellungsmodus = tdarstellung::umriss;
        speichern();
        EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
        EXPECT_EQ(lesen(kvr), original + marke);
    }
    // The third load read the evaluation file: the outline is shown again.
    ASSERT_TRUE(laden(kvr));
    EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::umriss);
}

TEST_F(auswertungtest, geaendertesergebnisbleibtunberuehrt) {
    ASSERT_TRUE(laden(kvr));
    // Another program writes new results of the same name.
    rbeispielvorgabe neu = fixturnetz();
    neu.nx = 6;
    ASSERT_TRUE(beispieldateischreiben(neu, kvr));
    const std::string neuebytes = lesen(kvr);
    const auto alter = projekt.ladedateialter;
    speicherantwort(false, kvr);
    speichern();
    ASSERT_GE(boxen.gezeigt.size(), 1u);
    EXPECT_NE(boxen.gezeigt[0].find("wurde zwischenzeitlich geändert !|"), std::string::npos);
    ASSERT_EQ(standarddialoge.dateidialoge.size(), 2u);   // the open dialog, then "Speichern unter"
    EXPECT_EQ(lesen(kvr), neuebytes);
    EXPECT_FALSE(dateiexistiert(da3));
    // The same name chosen in the dialog is refused too.
    boxen = {};
    speicherantwort(true, kvr);
    speichern();
    EXPECT_EQ(boxen.gezeigt.size(), 2u);
    EXPECT_EQ(lesen(kvr), neuebytes);
    EXPECT_EQ(projekt.ladedateialter, alter);
    // Another name takes the loaded results.
    const std::string anderer = (ordner / "kopie.kvr").string();
    boxen = {};
    speicherantwort(true, anderer);
    speichern();
    EXPECT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(projekt.ergebnisdateiname, anderer);
    EXPECT_EQ(lesen(anderer).size(), lesen(projekt.sicherungskopie).size() + 4);
    EXPECT_EQ(lesen((ordner / "kopie.da3").string()).substr(0, 11), "KRUVDa3 V09");
}

// "Speichern unter" onto a result file another program holds: the result
// file cannot be replaced, and so the evaluation file beside it (or its
// absence) stays as it was too. The loaded project keeps its name.
TEST_F(auswertungtest, speichernunteraufgehaltenedatei) {
    for (const bool mitauswertung : {true, false}) {
        SCOPED_TRACE(mitauswertung);
        const std::string a = beispiel("a.kvr", fixturnetz()), ada3 = (ordner / "a.da3").string();
        std::filesystem::remove(ada3);
        if (mitauswertung) {
            std::ofstream(a, std::ios::binary | std::ios::app).write(marke.data(), 4);
            schreiben(ada3, fixtur("v8.da3"));
        }
        const std::string altk = lesen(a), altd = lesen(ada3);
        ASSERT_TRUE(laden(kvr));
        ergebnisdaten.darstellungsmodus = tdarstellung::umriss;
        tgehaltenedatei gehalten;
        gehalten.gehalten = a;
        tdienste fs;
        fs.setze(&gehalten);
        boxen = {};
        speicherantwort(true, a);
        speichern(true);
        EXPECT_TRUE(lesen(a) == altk) << "the held result file keeps its bytes";
        EXPECT_EQ(std::filesystem::exists(ada3), mitauswertung);
        EXPECT_TRUE(lesen(ada3) == altd) << "the evaluation file beside it too";
        EXPECT_EQ(projekt.ergebnisdateiname, kvr);
        EXPECT_EQ(boxen.gezeigt, (std::vector<std::string>{"Fehler|Speichern geht nicht !|" + a +
                                                           "|Datei wird von einem anderen Programm benutzt !||OK      |"}));
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            EXPECT_EQ(e.path().string().find(".~tmp"), std::string::npos) << e.path();
        }
    }
}

// "Speichern unter" onto a read-only medium: refused, whether a file of
// that name is there or not, with the file named and why.
TEST_F(auswertungtest, speichernunteraufschreibgeschuetztesmedium) {
    const std::filesystem::path cd = ordner / "cd";
    std::filesystem::create_directories(cd);
    const std::string da = (cd / "ziel.kvr").string(), neu = (cd / "neu.kvr").string();
    schreiben(da, "alt");
    ASSERT_TRUE(laden(kvr));
    tschreibgeschuetztesmedium medium;
    medium.ordner = cd.string();
    tdienste d;
    d.setze(&medium);
    const struct {
        const std::string& ziel;
        std::string box;
    } faelle[] = {
        {da, "Fehler|Fehler beim Speichern der Datei |ziel.kvr |Datei ist schreibgeschützt !||OK      |"},
        {neu, "Fehler|Speichern geht nicht !|" + neu + "|Datei ist schreibgeschützt !||OK      |"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ziel);
        boxen = {};
        speicherantwort(true, f.ziel);
        speichern(true);
        EXPECT_EQ(boxen.gezeigt, std::vector<std::string>{f.box});
        EXPECT_EQ(projekt.ergebnisdateiname, kvr);
    }
    EXPECT_EQ(lesen(da), "alt");
    EXPECT_FALSE(std::filesystem::exists(neu));
}

// A save that writes only the evaluation file cleans what a crash left
// beside either file of the pair.
TEST_F(auswertungtest, speichernentferntreste) {
    ASSERT_TRUE(laden(kvr));
    speichern();
    const std::string original = lesen(kvr);
    const std::string reste[] = {kvr + ".~tmp", auswertungsdateiname(kvr) + ".~tmp"};
    for (const std::string& r : reste) {
        schreiben(r, "rest");
    }
    boxen = {};
    speichern();
    EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    EXPECT_EQ(lesen(kvr), original);
    for (const std::string& r : reste) {
        EXPECT_FALSE(std::filesystem::exists(r)) << r;
    }
}

// Result files whose names have 251 to 255 characters save as any other,
// under their own name and under another; their files written beside
// them keep within the limit of a folder entry.
TEST_F(auswertungtest, langenamen) {
    for (const std::size_t laenge : {251u, 253u, 255u}) {
        SCOPED_TRACE(laenge);
        const std::string name = std::string(laenge - 4, 'l') + ".kvr";
        const std::string lang = beispiel(name, fixturnetz());
        ASSERT_TRUE(laden(lang));
        const std::string original = lesen(lang);
        boxen = {};
        speichern();
        EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
        EXPECT_EQ(lesen(lang), original + marke);
        EXPECT_EQ(lesen(auswertungsdateiname(lang)).substr(0, 11), "KRUVDa3 V09");
        // Under another long name, which differs only at its end.
        const std::string unter = (ordner / (std::string(laenge - 5, 'l') + "u.kvr")).string();
        speicherantwort(true, unter);
        speichern(true);
        EXPECT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
        EXPECT_EQ(projekt.ergebnisdateiname, unter);
        EXPECT_EQ(lesen(unter), original + marke);
        EXPECT_EQ(lesen(auswertungsdateiname(unter)), lesen(auswertungsdateiname(lang)));
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            EXPECT_EQ(e.path().string().find(".~tmp"), std::string::npos) << e.path();
        }
    }
}

// "Speichern unter" of other results onto a pair with its evaluation, the
// program killed at each file call of the save in turn. Loaded again, the
// pair's old evaluation is read: left in place, or kept aside and offered
// back where the other results' evaluation took its place; a save then
// replaces it without asking. Only a "nein" to the offer removes the copy
// kept aside, and the evaluation beside is refused as a damaged one.
TEST_F(auswertungtest, absturzbeimspeichernunterverliertnichts) {
    const std::string a = beispiel("a.kvr", fixturnetz()), ada3 = (ordner / "a.da3").string();
    std::ofstream(a, std::ios::binary | std::ios::app).write(marke.data(), 4);
    const std::string altk = lesen(a), altd = fixtur("v8.da3");
    rbeispielvorgabe anders = fixturnetz();
    anders.nx = 6;
    const std::string b = beispiel("b.kvr", anders);
    tfehlerdateisystem fehlerfs;
    fehlerfs.stehenbleiben = true;
    // Saved from b onto a, killed at call n.
    const auto absturz = [&](int n) {
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            const std::string f = e.path().string();
            if (f.ends_with(".~tmp") || f.ends_with(".~alt")) {
                std::filesystem::remove(e.path());
            }
        }
        schreiben(a, altk);
        schreiben(ada3, altd);
        EXPECT_TRUE(laden(b));
        tdienste d;
        d.setze(&fehlerfs);
        fehlerfs.aufrufe = 0;
        fehlerfs.fehlerbei = n;
        fehlerfs.stehengeblieben = false;
        fehlerfs.namen.clear();
        fehlerfs.dateien.clear();
        speicherantwort(true, a);
        speichern(true);
        return fehlerfs.aufrufe < n;  // no call left: saved whole
    };
    const auto fehler = [] {
        std::vector<std::string> f;
        std::copy_if(boxen.gezeigt.begin(), boxen.gezeigt.end(), std::back_inserter(f),
                     [](const std::string& t) { return t.starts_with("Fehler|"); });
        return f;
    };
    int umbenennung = 0;  // the call that puts the result file in place
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        const bool durch = absturz(n);
        for (std::size_t i = 0; i < fehlerfs.namen.size() && static_cast<int>(i) < n; ++i) {
            if (fehlerfs.namen[i] == "ersetzen" && fehlerfs.dateien[i] == a) {
                umbenennung = static_cast<int>(i) + 1;
            }
        }
        boxen = {};
        boxen.antworten = {1};  // the offer, where it comes, answered "ja"
        ASSERT_TRUE(laden(a));
        EXPECT_EQ(fehler(), std::vector<std::string>{});
        EXPECT_TRUE(projekt.abgelehnteauswertung.empty());
        EXPECT_EQ(beiseitedateien(ada3), std::vector<std::string>{});
        if (durch) {
            EXPECT_NE(lesen(ada3), altd);
            EXPECT_GT(n, 8);
            break;
        }
        EXPECT_TRUE(lesen(ada3) == altd) << "the old evaluation stands";
        boxen = {};
        speichern();
        EXPECT_EQ(boxen.gezeigt, std::vector<std::string>{});
        EXPECT_EQ(lesen(ada3).substr(0, 11), "KRUVDa3 V09");
    }
    ASSERT_GT(umbenennung, 0);
    SCOPED_TRACE("killed before the result file's rename, the offer denied");
    EXPECT_FALSE(absturz(umbenennung));
    boxen = {};
    boxen.antworten = {2};
    ASSERT_TRUE(laden(a));
    ASSERT_EQ(boxen.gezeigt.size(), 2u);
    EXPECT_EQ(boxen.gezeigt[0], "Bestätigen|Datei " + ada3 +
                                    "|wurde beim Speichern nicht fertig ersetzt !|Vorige Auswertung zurückholen ?|"
                                    "Nein: sie wird gelöscht.||  ja   | nein  |");
    EXPECT_NE(boxen.gezeigt[1].find("Fehler beim Lesen der Datei |" + ada3 + " |Zeile 2|"), std::string::npos)
        << boxen.gezeigt[1];
    EXPECT_EQ(beiseitedateien(ada3), std::vector<std::string>{});
}

// Two copies kept aside by two crashes: one put back, the other kept for
// the next load, never written over by the second answer.
TEST_F(auswertungtest, zweibeiseitegelegteueberschreibensichnicht) {
    const std::string a = beispiel("a.kvr", fixturnetz()), ada3 = (ordner / "a.da3").string();
    std::ofstream(a, std::ios::binary | std::ios::app).write(marke.data(), 4);
    const std::string erste = fixtur("v8.da3"), zweite = erste + "\r\n";
    schreiben(beiseitename(ada3, 0), erste);
    schreiben(beiseitename(ada3, 1), zweite);
    boxen = {};
    boxen.antworten = {1, 1};
    ASSERT_TRUE(laden(a));
    ASSERT_GE(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0].rfind("Bestätigen|Datei " + ada3, 0), 0u);
    EXPECT_EQ(lesen(ada3), erste);
    EXPECT_EQ(beiseitedateien(ada3), std::vector<std::string>{beiseitename(ada3, 1)});
    EXPECT_EQ(lesen(beiseitename(ada3, 1)), zweite);
}

class speicherfehlertest : public auswertungtest {
protected:
    tfehlerdateisystem fehlerfs;
    tdienste fehlerdienste;
    std::string altkvr, altda3, neukvr;

    // An unmarked result file with an evaluation file of an earlier save
    // beside it: a save writes both anew.
    void SetUp() override {
        auswertungtest::SetUp();
        altda3 = fixtur("v8.da3");
        schreiben(da3, altda3);
        ASSERT_TRUE(laden(kvr));
        altkvr = lesen(kvr);
        neukvr = altkvr + marke;
        fehlerdienste.setze(&fehlerfs);
    }
    void TearDown() override {
        fehlerdienste.zuruecksetzen();
        auswertungtest::TearDown();
    }
    // Both files as before the save, the old one's date taken as loaded.
    void zurueck() {
        schreiben(kvr, altkvr);
        schreiben(da3, altda3);
        projektaendern().ladedateialter = dateialter(kvr);
        projektaendern().ladedateigroesse = static_cast<std::int64_t>(altkvr.size());
    }
    std::size_t zwischendateien() const {
        std::size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            n += e.path().string().find(".~tmp") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

// Each file call of a save failing in turn, for a cause in turn: the box
// names the file that failed and why.
TEST_F(speicherfehlertest, jederscheiterndeaufruflaesstbeidedateien) {
    auswertungseinstellungen.stiftemitbreite = 5;   // as the save sets it
    const std::string neuda3 = auswertungstext();
    constexpr struct {
        tdateifehler ursache;
        const char* zeile;
    } ursachen[] = {
        {tdateifehler::voll, "Datenträger ist voll !|"},
        {tdateifehler::schreibgeschuetzt, "Datei ist schreibgeschützt !|"},
        {tdateifehler::inbenutzung, "Datei wird von einem anderen Programm benutzt !|"},
        {tdateifehler::verweigert, "Zugriff verweigert !|"},
        {tdateifehler::anderer, ""},
    };
    for (int n = 1;; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        zurueck();
        const auto alter = projekt.ladedateialter;
        const auto& u = ursachen[static_cast<std::size_t>(n) % std::size(ursachen)];
        fehlerfs.ursache = u.ursache;
        fehlerfs.aufrufe = 0;
        fehlerfs.fehlerbei = n;
        fehlerfs.namen.clear();
        fehlerfs.dateien.clear();
        boxen = {};
        projektaendern().datengesichert = false;
        const bool gut = auswertungspeichern(projektaendern(), false);
        const std::string k = lesen(kvr), d = lesen(da3);
        EXPECT_EQ(zwischendateien(), 0u);
        if (fehlerfs.aufrufe < n) {
            // No call left to fail: the save went through.
            EXPECT_TRUE(gut);
            EXPECT_EQ(k, neukvr);
            EXPECT_EQ(d, neuda3);
            EXPECT_GT(n, 8);
            const auto& a = fehlerfs.namen;
            EXPECT_EQ(std::count(a.begin(), a.end(), "ersetzen"), 2);
            EXPECT_EQ(std::count(a.begin(), a.end(), "leeren"), 2);
            EXPECT_EQ(std::count(a.begin(), a.end(), "kopieren"), 1) << "the old evaluation file kept aside";
            break;
        }
        if (fehlerfs.namen[static_cast<std::size_t>(n - 1)] == "anlegen") {
            // A failed creation is tried once more.
            EXPECT_TRUE(gut);
            EXPECT_EQ(k, neukvr);
            continue;
        }
        EXPECT_FALSE(gut) << fehlerfs.namen.back();
        const std::string& datei = fehlerfs.dateien[static_cast<std::size_t>(n - 1)];
        const std::string& gescheitert = datei.rfind(kvr, 0) == 0 ? kvr : da3;
        ASSERT_EQ(boxen.gezeigt.size(), 1u);
        EXPECT_EQ(boxen.gezeigt[0], "Fehler|Speichern geht nicht !|" + gescheitert + "|" + u.zeile + "|OK      |")
            << fehlerfs.namen[static_cast<std::size_t>(n - 1)] << " " << datei;
        EXPECT_FALSE(projekt.datengesichert);
        EXPECT_EQ(projekt.ladedateialter, alter);
        // Both files change together or neither does.
        EXPECT_EQ(k, altkvr);
        EXPECT_EQ(d, altda3);
    }
}

#ifndef _WIN32
// A program ended at any file call of a save leaves each file old or new,
// never cut short.
TEST_F(speicherfehlertest, abbruchbeijedemaufruflaesstganzedateien) {
    auswertungseinstellungen.stiftemitbreite = 5;   // as the save sets it
    const std::string neuda3 = auswertungstext();
    int aufrufe = 0;
    for (int n = 1; n < 100; ++n) {
        SCOPED_TRACE("ended at call " + std::to_string(n));
        zurueck();
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            fehlerfs.aufrufe = 0;
            fehlerfs.fehlerbei = n;
            fehlerfs.abbrechen = true;
            std::_Exit(auswertungspeichern(projektaendern(), false) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        const std::string k = lesen(kvr), d = lesen(da3);
        EXPECT_TRUE(k == altkvr || k == neukvr);
        EXPECT_TRUE(d == altda3 || d == neuda3);
        if (WEXITSTATUS(status) == 0) {
            aufrufe = n - 1;
            EXPECT_EQ(k, neukvr);
            break;
        }
        EXPECT_EQ(WEXITSTATUS(status), 9);
        // What the ended save left beside the files, the next save removes.
        zurueck();
        EXPECT_TRUE(auswertungspeichern(projektaendern(), false));
        EXPECT_EQ(lesen(kvr), neukvr);
        EXPECT_EQ(zwischendateien(), 0u);
    }
    EXPECT_GT(aufrufe, 8);
}
#endif

}  // namespace

}  // namespace auswertung_test
