/*
 * Tests the command that subtracts one result file from another and writes the difference as a new
 * result file. Generated files are put into a temporary folder, file 1 is loaded, and the command
 * runs with its dialog confirmed by a queued answer. Successful runs are read back with the
 * program's own reader and compared with the generator's formulas. Refusals and failures are
 * judged by the message shown and by comparing the folder's content before and after. The names of
 * the files, the loaded project and the result data are global, so the fixture sets them up anew
 * for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "ergebnis_hilfe.h"
#include "base/bufstream.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "platform/plattform.h"
#include "results/differenz.h"
#include "results/ergebnisdatei.h"
#include "results/zeitschritte.h"
#include "tests/fehlerdateisystem.h"

namespace differenz_test {

namespace {

// Item number to control id, by a fixed offset of 100: the OK button, item 10, is 110.
constexpr int id(int nr) { return nr + 100; }
// Items of the first dialog: the file buttons and OK.
constexpr int knopfdatei2 = 7, knopfneu = 9, knopfok = 10;

// Reads in binary mode so that comparisons are byte for byte. A file that cannot be opened gives
// an empty string, not an error.
std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Replaces an existing file. The temporary stream is closed at the end of the statement, so the
// bytes are written out before the caller goes on.
void schreibendatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// Owns one folder per test with file 1, file 2 and the target in it, and offers helpers to write
// and load the inputs, run the command and take a snapshot of the folder.
class differenztest : public ergebnistest {
protected:
    theadlessdialoge dialoge;
    std::filesystem::path ordner;
    std::string datei1, datei2, neu;

    void SetUp() override {
        ergebnistest::SetUp();
        dienste.setze(&dialoge);
        dialoge.messbar = false;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the folder's name, so different tests do not meet in one
        // folder. What an aborted run left behind is removed before the folder is made.
        ordner = std::filesystem::temp_directory_path() / (std::string("kruv_diff_") + info->name());
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
        datei1 = (ordner / "eins.kvr").string();
        datei2 = (ordner / "zwei.kvr").string();
        neu = (ordner / "Differenz.kvr").string();
        // The command takes its file names from this global, so pressing OK is enough and no file
        // button has to be used.
        differenznamen = {datei2, datei2, neu, neu};
    }
    void TearDown() override {
        differenznamenzuruecksetzen();
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not break the teardown. The base is torn down last, in reverse order of the setup.
        std::error_code f;
        std::filesystem::remove_all(ordner, f);
        ergebnistest::TearDown();
    }

    // File 1 loaded as the program loads it, file 2 beside it.
    void dateien(const rbeispielvorgabe& v1, const rbeispielvorgabe& v2) {
        // A failing ASSERT leaves just this helper, not the test that called it; the test would go
        // on without a loaded file 1.
        ASSERT_TRUE(beispieldateischreiben(v1, datei1));
        ASSERT_TRUE(beispieldateischreiben(v2, datei2));
        laden1();
    }
    // Loads in two stages: the static part through the open stream, then the list of times and
    // their positions once that stream is closed. The command expects file 1 in this state.
    void laden1() {
        tbufstream s;
        ASSERT_TRUE(ergebnisdateilesen(s, datei1, projektaendern(), false));
        s.schliessen();
        zeitenlesen(projektaendern());
    }
    // The command's run with OK pressed.
    bool bilden() {
        // Queues a fresh answer and uses a new tdifferenz for each run, so nothing is carried over
        // in the object when a test calls this repeatedly.
        dialoge.antworten.push_back(tdialogantwort().klick(id(knopfok)));
        tdifferenz diff;
        return diff.bildediff();
    }
    // File name to complete content. Comparing two such maps finds changed bytes as well as files
    // that were added or have disappeared, including leftover temporary files.
    std::map<std::string, std::string> inhalt() const {
        std::map<std::string, std::string> m;
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            m[e.path().filename().string()] = lesen(e.path().string());
        }
        return m;
    }
};

// Copies the bytes because the position in the string need not be aligned for a double. The caller
// must make sure that eight bytes follow pos.
double reell(const std::string& b, std::size_t pos) {
    double w;
    std::memcpy(&w, b.data() + pos, 8);
    return w;
}

struct rpaar {
    const char* name;
    rbeispielvorgabe v1, v2;
};

// The same 6 by 4 mesh, with 7 x 5 = 35 grid nodes, and three soils for all, so that two files
// differ just in the arguments given here unless a test changes the mesh.
rbeispielvorgabe vorgabe(const char* kennung, std::int32_t art, std::int32_t feld, double abstand, std::int32_t schritte) {
    rbeispielvorgabe v;
    v.kennung = kennung;
    v.systemart = art;
    v.nx = 6;
    v.ny = 4;
    v.feld = feld;
    v.zeitabstand = abstand;
    v.zeitschritte = schritte;
    v.boeden = 3;
    return v;
}

// File 1 at 10, 20 ... 60, file 2 at 15, 30, 45, 60: 30 and 60 are shared.
const rpaar paare[] = {
    {"art4 mit aktivitaet", vorgabe("KRUVNEUWIN95_T04", 4, 0, 10, 6), vorgabe("KRUVNEUWIN95_T04", 4, 2, 15, 4)},
    {"art5 v2 v3", vorgabe("KRUVNEUWIN95_T02", 5, 0, 10, 6), vorgabe("KRUVNEUWIN95_T03", 5, 1, 15, 4)},
    {"art6 v3 v4", vorgabe("KRUVNEUWIN95_T03", 6, 2, 10, 6), vorgabe("KRUVNEUWIN95_T04", 6, 0, 15, 4)},
    {"art7 v4 v2", vorgabe("KRUVNEUWIN95_T04", 7, 1, 10, 6), vorgabe("KRUVNEUWIN95_T02", 7, 2, 15, 4)},
};

// Every value of the static part and of each shared time against the
// generator: bit-equal to file 1 minus file 2.
void wertepruefen(const rbeispielvorgabe& v1, const rbeispielvorgabe& v2, double t, std::int32_t schritt2) {
    const auto& d = ergebnisdaten;
    // The second quantity per node, wassermengedeck, is checked for kind 4 alone.
    const bool leaky = v1.systemart == 4;
    // Nodes and elements count from 1, and so do the arrays that hold them.
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double x = beispielx(v1, k), y = beispiely(v1, k);
        // Exact comparison is possible because the expected value is the same subtraction of the
        // same doubles. Computing the difference in another way could change the last bits.
        ASSERT_EQ(d.potential[i], beispielpotential(v1, x, y, t) - beispielpotential(v2, x, y, t)) << k;
        ASSERT_EQ(d.wassermenge[i], beispielmenge(v1, k, t) - beispielmenge(v2, k, t)) << k;
        if (leaky) {
            ASSERT_EQ(d.wassermengedeck[i], beispielmengedeck(v1, k, t) - beispielmengedeck(v2, k, t)) << k;
        }
    }
    for (std::int32_t e = 1; e <= d.kel; ++e) {
        const auto i = static_cast<std::size_t>(e);
        double a[3], b[3];
        beispielgeschwindigkeit(v1, e, t, a);
        beispielgeschwindigkeit(v2, e, t, b);
        // Three values per element lie side by side: element 1 has the indices 1, 2, 3 and element
        // 2 has 4, 5, 6. The first two are differences, the third is not: it is taken over from
        // file 2.
        ASSERT_EQ(d.vxydicke[3 * i - 2], a[0] - b[0]) << e;
        ASSERT_EQ(d.vxydicke[3 * i - 1], a[1] - b[1]) << e;
        ASSERT_EQ(d.vxydicke[3 * i], b[2]) << e;
        // The activity too comes from file 2, at its own step number. The static part is checked
        // with schritt2 = 0, where no step exists to compare with.
        if (d.mitelementaktiv && schritt2 > 0) {
            ASSERT_EQ(d.elementaktiv[i], beispielaktiv(v2, e, schritt2)) << e;
        }
    }
}

TEST_F(differenztest, schreibtdiedifferenzdergemeinsamenzeiten) {
    for (const auto& p : paare) {
        SCOPED_TRACE(p.name);
        // The previous pair left its result here; an existing target would bring up the overwrite
        // question, and no message is expected below.
        std::filesystem::remove(neu);
        dateien(p.v1, p.v2);
        // The companions share file 1's name without its four-character extension. They are
        // expected beside the new file with unchanged content.
        schreibendatei(datei1.substr(0, datei1.size() - 4) + ".da2", "begleit\r\n");
        schreibendatei(datei1.substr(0, datei1.size() - 4) + ".da3", "KRUVDa3 V09\r\nauswertung\r\n");
        const std::string alt1 = lesen(datei1), alt2 = lesen(datei2);
        // Starts from a mode other than the mesh, so that the check after the run proves that the
        // command switched it.
        ergebnisdaten.darstellungsmodus = tdarstellung::isolinien;
        ASSERT_TRUE(bilden());
        EXPECT_TRUE(umgebung.meldungen.empty());
        EXPECT_EQ(ergebnisdaten.darstellungsmodus, tdarstellung::netz);
        // The loaded file is back at its initial state; both inputs are untouched.
        EXPECT_EQ(projekt.ergebnisdateiname, datei1);
        // No time step is selected after the run, as after loading.
        EXPECT_EQ(ergebnisdaten.aktuellezeit, 0.0);
        EXPECT_EQ(lesen(datei1), alt1);
        EXPECT_EQ(lesen(datei2), alt2);
        EXPECT_EQ(lesen((ordner / "Differenz.da2").string()), "begleit\r\n");
        EXPECT_EQ(lesen((ordner / "Differenz.da3").string()), "KRUVDa3 V09\r\nauswertung\r\n");
        // The info box: two times, the last 60.
        const auto& info = dialoge.laeufe.back();
        EXPECT_EQ(info.titel, "Info");
        ASSERT_NE(std::find_if(info.elemente.begin(), info.elemente.end(),
                               [](const rsteuerelement& e) { return e.text == "2 Zeiten erzeugt."; }),
                  info.elemente.end());
        EXPECT_NE(std::find_if(info.elemente.begin(), info.elemente.end(),
                               [](const rsteuerelement& e) { return e.text == "Maximale Zeit = 60.000"; }),
                  info.elemente.end());

        // Identifier, lists, mesh and soils are file 1's bytes; the file
        // ends with -1 and the marker.
        std::vector<rbeispielabschnitt> abschnitte;
        (void)beispieldatei(p.v1, &abschnitte);
        // The section's start in the generated file marks the end of the part that must be copied
        // unchanged; from there on the values are differences.
        const auto werte = std::find_if(abschnitte.begin(), abschnitte.end(),
                                        [](const rbeispielabschnitt& a) { return a.name == "potentiale"; });
        ASSERT_NE(werte, abschnitte.end());
        const std::string n = lesen(neu);
        const auto kopf = static_cast<std::size_t>(werte->anfang);
        // Guards the subtractions below, which would wrap around in an unsigned size if the file
        // were too short.
        ASSERT_GT(n.size(), kopf + 12);
        EXPECT_EQ(n.substr(0, kopf), alt1.substr(0, kopf));
        // The last twelve bytes are an eight-byte -1 where the next time would stand, followed by
        // a four-byte marker.
        EXPECT_EQ(reell(n, n.size() - 12), -1.0);
        std::int32_t marke = 0;
        std::memcpy(&marke, n.data() + n.size() - 4, 4);
        EXPECT_EQ(marke, 10001);

        // Read back by the program's reader.
        const auto& d = ergebnisdaten;
        tbufstream s;
        ASSERT_TRUE(ergebnisdateilesen(s, neu, projektaendern(), false));
        s.schliessen();
        ASSERT_EQ(d.kkn, beispielknotenanzahl(p.v1));
        ASSERT_EQ(d.kel, beispielelementanzahl(p.v1));
        // The static part is compared at time 0, before the list of times is read.
        wertepruefen(p.v1, p.v2, 0, 0);
        zeitenlesen(projektaendern());
        ASSERT_EQ(projekt.zeitliste.GetCount(), 2);
        EXPECT_EQ(projekt.zeitliste.MyGet(1), 30.0);
        EXPECT_EQ(projekt.zeitliste.MyGet(2), 60.0);
        for (std::int32_t k = 1; k <= 2; ++k) {
            tbufstream z(neu, stlesen);
            ASSERT_TRUE(z.setposition(projekt.zeitpositionsliste.MyGet(k)));
            ASSERT_TRUE(zeitschrittlesen(z));
            // Shared time k is 30 * k, which is step 2 * k in file 2 with its spacing of 15: k = 1
            // is time 30 and step 2, k = 2 is time 60 and step 4.
            wertepruefen(p.v1, p.v2, 30.0 * k, 2 * k);
        }
        // The last step is followed by the twelve closing bytes and nothing else, so its position
        // plus one step's size plus 12 is the file's length.
        EXPECT_EQ(static_cast<std::int64_t>(n.size()), projekt.zeitpositionsliste.MyGet(2) + zeitschrittgroesse() + 12);
    }
}

TEST_F(differenztest, dateiminussichselbstgibtnullen) {
    const rbeispielvorgabe v = vorgabe("KRUVNEUWIN95_T04", 4, 1, 10, 3);
    // Equal content under two different names; the same name twice would be refused.
    dateien(v, v);
    ASSERT_TRUE(bilden());
    tbufstream s;
    ASSERT_TRUE(ergebnisdateilesen(s, neu, projektaendern(), false));
    s.schliessen();
    zeitenlesen(projektaendern());
    const auto& d = ergebnisdaten;
    ASSERT_EQ(projekt.zeitliste.GetCount(), 3);
    for (std::int32_t k = 1; k <= 3; ++k) {
        tbufstream z(neu, stlesen);
        ASSERT_TRUE(z.setposition(projekt.zeitpositionsliste.MyGet(k)));
        ASSERT_TRUE(zeitschrittlesen(z));
        for (std::int32_t i = 1; i <= d.kkn; ++i) {
            ASSERT_EQ(d.potential[static_cast<std::size_t>(i)], 0.0);
            ASSERT_EQ(d.wassermenge[static_cast<std::size_t>(i)], 0.0);
            ASSERT_EQ(d.wassermengedeck[static_cast<std::size_t>(i)], 0.0);
        }
        for (std::int32_t e = 1; e <= d.kel; ++e) {
            // Checks the first of the three element values. The third could not be expected to be
            // 0, since it is taken over from file 2.
            ASSERT_EQ(d.vxydicke[3 * static_cast<std::size_t>(e) - 2], 0.0);
        }
    }
}

// A time of 0 ends file 2's series: nothing after it is read as a step.
TEST_F(differenztest, zeitnullbeendetdiereihe) {
    rbeispielvorgabe v1 = vorgabe("KRUVNEUWIN95_T03", 5, 0, 10, 3);
    rbeispielvorgabe v2 = v1;
    v2.feld = 2;
    v2.zeitschritte = 1;
    // Leaves out the generator's end value, so that the bytes appended below continue the series
    // directly after the step at 10.
    v2.endwert = false;
    dateien(v1, v2);
    // File 2 ends with a time 0 and then bytes that would pass for a step.
    std::string b = lesen(datei2);
    // Eight zero bytes are the double 0.0, read where the time of the next step is expected.
    const std::string null8(8, '\0');
    rstroemungsteil teil;
    teil.systemart = 5;
    teil.kel = ergebnisdaten.kel;
    teil.kkn = ergebnisdaten.kkn;
    // The filler is as long as a whole step for this kind and mesh, so a reader that went on past
    // the zero would not be stopped by the end of the file.
    b += null8 + std::string(static_cast<std::size_t>(differenzschrittgroesse(teil)), '\x01');
    schreibendatei(datei2, b);
    ASSERT_TRUE(bilden());
    tbufstream s;
    ASSERT_TRUE(ergebnisdateilesen(s, neu, projektaendern(), false));
    s.schliessen();
    zeitenlesen(projektaendern());
    // File 1 has 10, 20 and 30, file 2 just 10, so a single shared time remains.
    ASSERT_EQ(projekt.zeitliste.GetCount(), 1);
    EXPECT_EQ(projekt.zeitliste.MyGet(1), 10.0);
}

// One refused run: the two inputs, the answers to questions and the expected message. Where the
// message contains a path of the test folder, meldung stays empty and the text is put together in
// the loop, so an empty meldung alone does not mean silence.
struct rablehnung {
    const char* name;
    rbeispielvorgabe v1, v2;
    std::vector<int> antworten;                // to the message boxes
    std::string meldung;                       // the one shown; empty: none
    int vorbereitung = 0;                      // 1 new name = file 2 in capitals, 2 file 2 a link to file 1,
                                               // 3 the target exists, 4 file 2 missing
};

// Works on its own copy. Extra unconnected nodes even out the node count of a narrower mesh: nx =
// 5 with 5 extra gives 6 x 5 + 5 = 35, as many as nx = 6 with none, while the number of elements
// differs.
rbeispielvorgabe mitnetz(rbeispielvorgabe v, std::int32_t nx, std::int32_t zusatz) {
    v.nx = nx;
    v.zusatzknoten = zusatz;
    return v;
}

TEST_F(differenztest, ablehnungenaendernnichtsaufderplatte) {
    const rbeispielvorgabe a = vorgabe("KRUVNEUWIN95_T03", 5, 0, 10, 2);
    const rbeispielvorgabe b = vorgabe("KRUVNEUWIN95_T03", 5, 2, 10, 2);
    rbeispielvorgabe alt = b;
    alt.kennung = "KRUVNEUWIN95_T";
    const rablehnung faelle[] = {
        {"alte kennung", a, alt, {}, "", 0},
        {"arten ungleich", a, vorgabe("KRUVNEUWIN95_T03", 4, 0, 10, 2), {}, "Fehler|Datei passen nicht zusammen !||OK      |", 0},
        {"stationaer", vorgabe("KRUVNEUWIN95_T03", 1, 0, 10, 0), b, {}, "", 0},
        {"knoten ungleich", a, mitnetz(b, 6, 1), {},
         "Fehler|Datei passen nicht zusammen !|Anzahl Knoten ungleich||OK        |", 0},
        // 7 x 5 nodes against 6 x 5 and 5 unconnected: file 1 has more elements.
        {"e1 groesser e2", mitnetz(a, 6, 0), mitnetz(b, 5, 5), {}, "Fehler|Datei passen nicht zusammen !||OK      |", 0},
        {"e1 kleiner e2 nein", mitnetz(a, 5, 5), mitnetz(b, 6, 0), {2},
         "Fehler|Datei passen nicht zusammen !|Anzahl Dreiecke ungleich|Dennoch lesen ?||ja      |nein    |", 0},
        {"aktivitaet nur in datei 1", vorgabe("KRUVNEUWIN95_T04", 4, 0, 10, 2), vorgabe("KRUVNEUWIN95_T03", 4, 2, 10, 2),
         {}, "Fehler|Datei passen nicht zusammen !||OK      |", 0},
        {"gleicher name andere schreibung", a, b, {}, "Fehler|Gleiche Dateinamen !||OK      |", 1},
        {"eine datei zwei namen", a, b, {}, "Fehler|Gleiche Dateinamen !||OK      |", 2},
        {"ziel vorhanden nein", a, b, {2}, "", 3},
        {"datei 2 fehlt", a, b, {}, "", 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case starts with an empty folder and the default names, since the preparations
        // below change both.
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
        differenznamen = {datei2, datei2, neu, neu};
        dateien(f.v1, f.v2);
        if (f.vorbereitung == 1) {
            // Differs from file 2 in upper and lower case alone and must still count as the same
            // name.
            differenznamen.neudatei = (ordner / "ZWEI.KVR").string();
        } else if (f.vorbereitung == 2) {
            // The link cannot be created while its name is taken. Afterwards the two names are
            // different but lead to one file, which a comparison of the names would not notice.
            std::filesystem::remove(datei2);
            std::filesystem::create_hard_link(datei1, datei2);
        } else if (f.vorbereitung == 3) {
            schreibendatei(neu, "alt");
        } else if (f.vorbereitung == 4) {
            std::filesystem::remove(datei2);
        }
        // Both snapshots are taken after the preparation, so that they hold the state the command
        // finds, not the one the generator wrote.
        const auto vorher = inhalt();
        const auto fingervorher = fingerabdruck();
        umgebung.meldungen.clear();
        // The numbers count the buttons from 1: with ja and nein, 2 declines.
        umgebung.antworten.assign(f.antworten.begin(), f.antworten.end());
        EXPECT_FALSE(bilden());
        EXPECT_EQ(inhalt(), vorher);
        if (f.vorbereitung == 3) {
            ASSERT_EQ(umgebung.meldungen.size(), 1u);
            EXPECT_EQ(umgebung.meldungen[0], "Bestätigen|Neue Datei:|" + neu + "|existiert bereits !|Überschreiben ?||ja      |nein    |");
        } else if (f.vorbereitung == 4) {
            ASSERT_EQ(umgebung.meldungen.size(), 1u);
            EXPECT_EQ(umgebung.meldungen[0], "Fehler|Datei:|" + datei2 + "|existiert nicht !||OK      |");
        } else if (std::string(f.name) == "stationaer") {
            ASSERT_EQ(umgebung.meldungen.size(), 1u);
            EXPECT_EQ(umgebung.meldungen[0], "Fehler|Datei " + datei1 + " |nicht vom geeigneten Typ||  OK  |");
        } else if (f.meldung.empty()) {
            EXPECT_TRUE(umgebung.meldungen.empty());
        } else {
            ASSERT_EQ(umgebung.meldungen.size(), 1u);
            EXPECT_EQ(umgebung.meldungen[0], f.meldung);
        }
        // The loaded data are compared for the preparations 0 and 3; for the others the messages
        // and the folder are checked.
        if (f.vorbereitung == 0 || f.vorbereitung == 3) {
            EXPECT_EQ(fingerabdruck(), fingervorher);
        }
    }
}

TEST_F(differenztest, weniger_dreiecke_in_datei1_auf_wunsch) {
    // Equal node counts, but fewer elements in file 1. This is the one mismatch the command asks
    // about; more elements in file 1 are refused outright.
    const rbeispielvorgabe v1 = mitnetz(vorgabe("KRUVNEUWIN95_T03", 5, 0, 10, 2), 5, 5);
    const rbeispielvorgabe v2 = mitnetz(vorgabe("KRUVNEUWIN95_T03", 5, 2, 10, 2), 6, 0);
    dateien(v1, v2);
    // Answers ja to the question whether to read the files all the same.
    umgebung.antworten = {1};
    ASSERT_TRUE(bilden());
    tbufstream s;
    ASSERT_TRUE(ergebnisdateilesen(s, neu, projektaendern(), false));
    s.schliessen();
    zeitenlesen(projektaendern());
    // The result has the mesh of file 1, so the additional elements of file 2 do not appear in it.
    EXPECT_EQ(ergebnisdaten.kel, beispielelementanzahl(v1));
    EXPECT_EQ(projekt.zeitliste.GetCount(), 2);
}

// File 2 cut inside its second step: an error naming it, false, the old
// target as it was and no other file.
TEST_F(differenztest, abgeschnittenedatei2) {
    const rbeispielvorgabe v1 = vorgabe("KRUVNEUWIN95_T04", 4, 0, 10, 3);
    rbeispielvorgabe v2 = v1;
    v2.feld = 2;
    dateien(v1, v2);
    std::string b = lesen(datei2);
    // Takes 108 bytes off the end, so that file 2 stops partway through a step. The head is intact
    // and the fault shows up while the steps are read, after the overwrite question.
    b.resize(b.size() - 8 - 100);
    schreibendatei(datei2, b);
    // An old target with known content, so that the comparison at the end also proves that it was
    // not touched.
    schreibendatei(neu, "alt");
    const auto vorher = inhalt();
    EXPECT_FALSE(bilden());
    // The overwrite question answered yes, then the error.
    ASSERT_EQ(umgebung.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.meldungen[1], "Fehler|Datei " + datei2 + "|ist fehlerhaft !|Datei endet vorzeitig !||OK      |");
    EXPECT_EQ(inhalt(), vorher);
}

// Lets one file system call fail per round, the first, then the second and so on, until a round
// ends before reaching the chosen call. Every call the command makes is thereby failed once,
// without the test knowing how many there are.
TEST_F(differenztest, jederscheiterndeschreibaufruf) {
    const rbeispielvorgabe v1 = vorgabe("KRUVNEUWIN95_T04", 4, 0, 10, 2);
    rbeispielvorgabe v2 = v1;
    v2.feld = 2;
    dateien(v1, v2);
    schreibendatei(datei1.substr(0, datei1.size() - 4) + ".da2", "begleit");
    schreibendatei(datei1.substr(0, datei1.size() - 4) + ".da3", "auswertung");
    schreibendatei(neu, "alt");
    const auto vorher = inhalt();
    tfehlerdateisystem fs;
    tdienste mitfehlern;
    // Puts the failing file system in the place of the usual one for the rest of the test; the
    // inputs were written before that.
    mitfehlern.setze(&fs);
    for (int n = 1;; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        // Removes the companions an earlier round may have written, so that all rounds start from
        // the same files. The main target needs no such step: it holds the old content after a
        // failure and is restored after a success.
        std::filesystem::remove((ordner / "Differenz.da2"));
        std::filesystem::remove((ordner / "Differenz.da3"));
        // Counter, failing call and list of names belong to a single round and are set back before
        // it.
        fs.aufrufe = 0;
        fs.fehlerbei = n;
        fs.namen.clear();
        umgebung.meldungen.clear();
        const bool gut = bilden();
        // Fewer than n calls means that no failure was triggered: this is the undisturbed run and
        // the end of the loop.
        if (fs.aufrufe < n) {
            EXPECT_TRUE(gut);
            EXPECT_NE(lesen(neu), "alt");
            // One replacement each for the result file and its two companions.
            EXPECT_EQ(std::count(fs.namen.begin(), fs.namen.end(), "ersetzen"), 3);
            break;
        }
        // Calls count from 1 and the list from 0, so the failed call is at n - 1.
        if (fs.namen[static_cast<std::size_t>(n - 1)] == "anlegen") {
            EXPECT_TRUE(gut);                  // a failed creation is tried once more
            // The repeated attempt succeeded and wrote a real result, so the old content is put
            // back for the next round.
            schreibendatei(neu, "alt");
            continue;
        }
        EXPECT_FALSE(gut) << fs.namen.back();
        // The overwrite question comes first, then the error.
        ASSERT_EQ(umgebung.meldungen.size(), 2u);
        // Searching backwards from position 0 can match at the start alone, so this tests the
        // beginning of the message and leaves the file name after it open.
        EXPECT_EQ(umgebung.meldungen[1].rfind("Fehler|Fehler beim Speichern der Datei |", 0), 0u) << umgebung.meldungen[1];
        EXPECT_EQ(lesen(neu), "alt");
        // The snapshot taken before the loop has no companions under the new name, so erasing them
        // here makes the two maps comparable. A leftover temporary file would still be found.
        auto jetzt = inhalt();
        // A companion replaced before the failure may stay; nothing else.
        jetzt.erase("Differenz.da2");
        jetzt.erase("Differenz.da3");
        EXPECT_EQ(jetzt, vorher);
    }
}

}  // namespace

}  // namespace differenz_test
