/*
 * Checks how a result file gets into the program's global state, and that a refused load leaves
 * that state as it was. Sample files are built from an rbeispielvorgabe, written whole or with
 * some bytes overwritten, and then opened through laden, dateieinlesen or a menu command. What
 * happened is read back from projekt, ergebnisdaten, plan and the boxes recorded in boxen. Answers
 * to message boxes and file dialogs must be queued before the call that asks for them. The last
 * fixture puts the program's own environment and an English translator in place, so that the exact
 * wording of messages can be compared.
 */
#include "shell/laden.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "evaluation/kantenweg.h"
#include "results/knotenwerte.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "shell/info.h"
#include "tests/shell/shell_hilfe.h"

namespace laden_test {

namespace {

using ladentest = tshelltest;

// Sample with 12 x 8 cells, hence 13 x 9 = 117 nodes, and 4 time steps. The tests below rely on
// these numbers, and on systemart 5 being different from the 1 of a default sample.
rbeispielvorgabe brunnen() {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = 12;
    v.ny = 8;
    v.feld = 1;
    v.zeitschritte = 4;
    return v;
}

// What must not change when a load fails.
struct rschnappschuss {
    std::string name;
    std::int64_t alter = 0;
    std::int32_t kkn = 0, kel = 0, systemart = 0, zeiten = 0;
    std::vector<double> potential;
    tdarstellung modus = tdarstellung::nichts;
    bool keinedaten = false;
    std::vector<rmenuepopupplan> menue;
    // The menus are compared by hand, title and entries per popup. The size check must come first,
    // because the loop indexes b.menue with the positions of a.menue.
    friend bool operator==(const rschnappschuss& a, const rschnappschuss& b) {
        if (a.menue.size() != b.menue.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.menue.size(); ++i) {
            if (a.menue[i].titel != b.menue[i].titel || a.menue[i].eintraege != b.menue[i].eintraege) {
                return false;
            }
        }
        return a.name == b.name && a.alter == b.alter && a.kkn == b.kkn && a.kel == b.kel &&
               a.systemart == b.systemart && a.zeiten == b.zeiten && a.potential == b.potential &&
               a.modus == b.modus && a.keinedaten == b.keinedaten;
    }
};

// Copies everything by value, so a later load cannot change a snapshot already taken. The saved
// flag is not part of it; tests that care about the flag check it themselves.
rschnappschuss schnappschuss(const std::vector<rmenuepopupplan>& menue) {
    const auto& d = ergebnisdaten;
    rschnappschuss s;
    s.name = projekt.ergebnisdateiname;
    s.alter = projekt.ladedateialter;
    s.kkn = d.kkn;
    s.kel = d.kel;
    s.systemart = d.systemart;
    s.zeiten = projekt.zeitliste.GetCount();
    // Nodes count from 1, so kkn + 1 values are copied to reach the last node; slot 0 comes along
    // unused by the numbering.
    s.potential.assign(d.potential.begin(), d.potential.begin() + d.kkn + 1);
    s.modus = d.darstellungsmodus;
    s.keinedaten = projekt.keinedaten;
    s.menue = menue;
    return s;
}

TEST_F(ladentest, erfolg) {
    // Must come before the load: it only reserves a file name, and the load then fills that file,
    // as the size comparison further down shows.
    sicherungskopiewaehlen(projektaendern());
    const std::string datei = beispiel("brunnen.kvr", brunnen());
    ASSERT_TRUE(laden(datei));
    const auto& d = ergebnisdaten;
    EXPECT_FALSE(projekt.keinedaten);
    EXPECT_EQ(projekt.ergebnisdateiname, datei);
    EXPECT_EQ(projekt.ladedateialter, dateialter(datei));
    // 12 x 8 cells have one more node than cells in each direction.
    EXPECT_EQ(d.kkn, 13 * 9);
    EXPECT_EQ(d.darstellungsmodus, tdarstellung::netz);
    EXPECT_EQ(projekt.zeitliste.GetCount(), 4);
    EXPECT_TRUE(projekt.datengesichert);
    EXPECT_EQ(menue().size(), 8u);
    EXPECT_EQ(fenstertitel(), "brunnen.kvr");
    // The range of all times is offered to the isolines.
    EXPECT_LT(programmzustand.potentialbereich.min, programmzustand.potentialbereich.max);
    EXPECT_GT(programmzustand.potentialbereich.abstd, 0);
    // The backup copy holds the file, read-only.
    std::uint32_t a = 0;
    ASSERT_TRUE(plattform.dateisystem->attributelesen(projekt.sicherungskopie, a));
    EXPECT_NE(a & attrschreibgeschuetzt, 0u);
    EXPECT_EQ(std::filesystem::file_size(projekt.sicherungskopie), std::filesystem::file_size(datei));
    // The static part is read once: its node fields, element boxes and the
    // maxima over all times are those of the initial state.
    const std::vector<double> v0(d.knotenv.begin(), d.knotenv.begin() + d.kkn + 1);
    const std::vector<double> g0(d.knotengrad.begin(), d.knotengrad.begin() + d.kkn + 1);
    // A copy, not a reference: elementboxenberechnen below writes the same cache entry again, and
    // a reference would compare the entry with itself.
    const relementcache c0 = d.elementcache[static_cast<std::size_t>(d.kel)];
    EXPECT_EQ(allezeiten.allezeitenzustand, 15);
    EXPECT_EQ(d.aktuellezeit, 0.0);
    // Computing the node values and boxes again for the initial time must reproduce what the load
    // left behind. The comparison is exact, since the same calculation on the same input gives the
    // same doubles.
    knotenwerteberechnen(false);
    elementboxenberechnen();
    EXPECT_TRUE(std::equal(v0.begin(), v0.end(), d.knotenv.begin()));
    EXPECT_TRUE(std::equal(g0.begin(), g0.end(), d.knotengrad.begin()));
    const relementcache& c = d.elementcache[static_cast<std::size_t>(d.kel)];
    EXPECT_EQ(c0.xmax, c.xmax);
    EXPECT_EQ(c0.ymax, c.ymax);
    EXPECT_GT(c.xmax, c.xmin);
}

// Five ways for a load to end without new data: dialog cancelled, file missing, file cut short,
// wrong identification, and unsaved work kept by the user. In each case the snapshot taken before
// must equal the one taken after.
TEST_F(ladentest, fehlschlaegelassenalles) {
    const std::string gut = beispiel("brunnen.kvr", brunnen());
    const std::string anderer = beispiel("gleich.kvr", {});
    const std::string kurz = (ordner / "kurz.kvr").string();
    const std::string fremd = (ordner / "fremd.kvr").string();
    {
        auto bytes = beispieldatei({});
        // Written before the byte is changed below, so this file starts correctly and differs from
        // a good one only by ending after 200 bytes.
        std::ofstream(kurz, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 200);
        bytes[1] = 'X';
        std::ofstream(fremd, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_TRUE(laden(gut));
    // A successful load switches to the mesh display. Starting from isolines makes a display mode
    // that was reset by a failed load show up in the snapshot.
    ergebnisdaten.darstellungsmodus = tdarstellung::isolinien;
    const struct {
        const char* name;
        std::string datei;
        bool dialogok;
        bool ungesichert;
        int antwort;
    } faelle[] = {
        {"dialog abgebrochen", anderer, false, false, 1},
        {"fehlt", (ordner / "fehlt.kvr").string(), true, false, 1},
        {"abgeschnitten", kurz, true, false, 1},
        {"fremde kennung", fremd, true, false, 1},
        {"ungesichert, nein", anderer, true, true, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto vorher = schnappschuss(menue());
        // Set after the snapshot and checked separately below: the failed load must neither set
        // nor clear it.
        projektaendern().datengesichert = !f.ungesichert;
        boxen = {};
        boxen.antworten = {f.antwort};
        // The zero is appended as a string of length 1, because a "\0" literal would be taken as
        // an empty C string and add nothing. In the first case the file itself is good, so only
        // the cancelled dialog can stop the load.
        standarddialoge.dateiantworten.push_back({f.dialogok, f.datei + std::string(1, '\0'), 1});
        EXPECT_FALSE(dateieinlesen(projektaendern(), {.mitdialog = true}));
        EXPECT_TRUE(schnappschuss(menue()) == vorher);
        EXPECT_EQ(projekt.datengesichert, !f.ungesichert);
    }
}

// With nurtest the call reports success for a readable file but must not take over its data.
TEST_F(ladentest, nurtestlaesstdatenstehen) {
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", brunnen())));
    const auto vorher = schnappschuss(menue());
    projektaendern().ergebnisdateiname = beispiel("gleich.kvr", {});
    standarddialoge.dateiantworten.push_back({true, projekt.ergebnisdateiname + std::string(1, '\0'), 1});
    EXPECT_TRUE(dateieinlesen(projektaendern(), {.mitdialog = true, .ohneabfrage = true, .nurtest = true}));
    // The test itself changed the name above, and the name belongs to the snapshot, so it is put
    // back before comparing.
    projektaendern().ergebnisdateiname = vorher.name;
    EXPECT_TRUE(schnappschuss(menue()) == vorher);
}

TEST_F(ladentest, geaendertedateifragttrotzdem) {
    const std::string datei = beispiel("brunnen.kvr", brunnen());
    ASSERT_TRUE(laden(datei));
    // One less than the remembered age is enough to make it differ from that of the file on disk.
    projektaendern().ladedateialter -= 1;  // changed on disk meanwhile
    projektaendern().datengesichert = false;
    boxen.antworten = {2};
    EXPECT_FALSE(laden(beispiel("gleich.kvr", {})));
    // Exactly one box: the question about reading a new file. Answer 2 declines it, so the loaded
    // file stays.
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_NE(boxen.gezeigt[0].find("Wollen Sie eine neue Datei einlesen ?|"), std::string::npos);
    EXPECT_EQ(projekt.ergebnisdateiname, datei);
}

// The neighbours along element edges are those of the mesh loaded last,
// also when a file of the same name, age and counts replaced the one before.
TEST_F(ladentest, nachbarndeszuletztgeladenennetzes) {
    // 13 x 9 nodes, then 9 x 13: the same counts, other edges.
    rbeispielvorgabe quer = brunnen();
    // Swapping nx and ny turns 13 x 9 nodes into 9 x 13, again 117, but node numbers now meet
    // along other edges.
    rbeispielvorgabe hoch = quer;
    std::swap(hoch.nx, hoch.ny);
    // Collects the edges of all triangles as node pairs, smaller number first, so that an edge
    // shared by two triangles is entered once whichever way each runs through it.
    const auto kanten = [](const rbeispielvorgabe& v) {
        std::set<std::pair<std::int32_t, std::int32_t>> k;
        for (std::int32_t e = 1; e <= beispielelementanzahl(v); ++e) {
            for (int j = 0; j < 3; ++j) {
                // The remainder closes the triangle: j = 0, 1, 2 gives the corner pairs 0-1, 1-2
                // and 2-0.
                const std::int32_t a = beispielelementknoten(v, e, j), b = beispielelementknoten(v, e, (j + 1) % 3);
                k.insert({std::min(a, b), std::max(a, b)});
            }
        }
        return k;
    };
    // Asks knotenbenachbart for each pair a < b, 117 * 116 / 2 = 6786 pairs here, and compares
    // with the edge set. Mismatches are counted so that a failure prints one number instead of
    // thousands of lines. A failing ASSERT_EQ leaves only this lambda, not the test.
    const auto pruefen = [&](const rbeispielvorgabe& v) {
        const auto k = kanten(v);
        const std::int32_t n = beispielknotenanzahl(v);
        ASSERT_EQ(ergebnisdaten.kkn, n);
        int abweichend = 0;
        for (std::int32_t a = 1; a <= n; ++a) {
            for (std::int32_t b = a + 1; b <= n; ++b) {
                abweichend += knotenbenachbart(a, b) != k.contains({a, b}) ? 1 : 0;
            }
        }
        EXPECT_EQ(abweichend, 0);
    };
    const std::string datei = beispiel("netz.kvr", quer);
    // Kept so that the second file can be given the same time stamp; otherwise its age alone would
    // tell the two apart.
    const auto zeit = std::filesystem::last_write_time(datei);
    ASSERT_TRUE(laden(datei));
    pruefen(quer);
    const std::int64_t alter = projekt.ladedateialter;
    (void)beispiel("netz.kvr", hoch);
    std::filesystem::last_write_time(datei, zeit);
    ASSERT_EQ(dateialter(datei), alter);
    // Guards the test's premise: if both meshes had the same edges, neighbours left over from the
    // first would go unnoticed.
    ASSERT_NE(kanten(quer), kanten(hoch));
    ASSERT_TRUE(laden(datei));
    ASSERT_EQ(ergebnisdaten.kel, beispielelementanzahl(quer));
    pruefen(hoch);
}

// Choosing a name creates the file at once, which is what keeps the second call from picking the
// same name.
TEST_F(ladentest, sicherungskopiegleichreserviert) {
    sicherungskopiewaehlen(projektaendern());
    const std::string erste = projekt.sicherungskopie;
    EXPECT_TRUE(dateiexistiert(erste));
    // A second program started now picks another name.
    sicherungskopiewaehlen(projektaendern());
    const std::string zweite = projekt.sicherungskopie;
    EXPECT_NE(erste, zweite);
    EXPECT_TRUE(dateiexistiert(zweite));
    sicherungskopieloeschen();
    EXPECT_FALSE(dateiexistiert(zweite));
    // The project still holds the name of the copy just deleted, so the first one is put back.
    projektaendern().sicherungskopie = erste;
}

}  // namespace

namespace {

// Commands 116 and 117 open entries 0 and 1 of the list of recent files. A file opened this way
// moves to the front, so b, taken from entry 1, ends up in entry 0.
TEST_F(ladentest, zuletztgeoeffnet) {
    const std::string a = beispiel("a.kvr", brunnen());
    const std::string b = beispiel("b.kvr", {});
    ASSERT_TRUE(laden(a));
    dateiliste.laenge = 9;
    // A vanished file: the name of the loaded file is put back.
    dateiliste.eintraege[0] = (ordner / "weg.kvr").string();
    befehlausfuehren(116);
    EXPECT_EQ(projekt.ergebnisdateiname, a);
    EXPECT_FALSE(boxen.gezeigt.empty());
    dateiliste.eintraege[1] = b;
    befehlausfuehren(117);
    EXPECT_EQ(projekt.ergebnisdateiname, b);
    EXPECT_EQ(programmzustand.ergebnisdateimaske, b);
    EXPECT_EQ(dateiliste.eintraege[0], b);
    // 1 comes from the default sample, the well has 5: the data were replaced, not just the name.
    EXPECT_EQ(ergebnisdaten.systemart, 1);
}

// Nodes near the largest doubles: the file loads, the plan's world window
// is finite and holds the mesh, and the mesh is drawn, as at F9 (601).
using ladenmalertest = tmalertest;

// The largest double is about 1.8e308, so adding two of these coordinates, say 1.5e308 + 1.6e308,
// already gives infinity, while their differences of at most 1e307 stay finite. Window limits,
// centres and scales therefore have to be computed without such sums.
TEST_F(ladenmalertest, knotennahedemgroesstenwert) {
    rbeispielvorgabe v;
    v.systemart = 2;
    v.nx = 4;
    v.ny = 2;
    v.boeden = 1;
    std::vector<rbeispielabschnitt> abschnitte;
    std::vector<unsigned char> bytes = beispieldatei(v, &abschnitte);
    const auto knoten = std::find_if(abschnitte.begin(), abschnitte.end(),
                                     [](const rbeispielabschnitt& a) { return a.name == "knoten"; });
    ASSERT_NE(knoten, abschnitte.end());
    // x from 1.5e308 to 1.6e308, y from 1.5e308 to 1.55e308.
    for (std::int32_t k = 1; k <= beispielknotenanzahl(v); ++k) {
        const double x = 1.5e308 + beispielx(v, k) * 1e304, y = 1.5e308 + beispiely(v, k) * 1e304;
        // Each node takes 16 bytes, x and then y, and nodes count from 1: node 3 starts 32 bytes
        // into the section.
        const auto pos = static_cast<std::size_t>(knoten->anfang) + 16 * static_cast<std::size_t>(k - 1);
        std::memcpy(bytes.data() + pos, &x, 8);
        std::memcpy(bytes.data() + pos + 8, &y, 8);
    }
    const std::string datei = (ordner / "riesig.kvr").string();
    {
        std::ofstream o(datei, std::ios::binary);
        o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // 0 stands for loading the file and 601 is the command; both have to leave a usable window, so
    // the same checks run after each.
    for (const int befehl : {0, 601}) {
        SCOPED_TRACE(befehl);
        if (befehl == 0) {
            ASSERT_TRUE(laden(datei)) << (boxen.gezeigt.empty() ? "" : boxen.gezeigt.back());
        } else {
            befehlausfuehren(befehl);
        }
        const auto& d = ergebnisdaten;
        const auto& p = plan;
        // The spans are tested as well as the limits, because two finite limits can lie infinitely
        // far apart: from -1.5e308 to 1.5e308 is 3e308.
        for (const double w : {p.xm1, p.xm2, p.ym1, p.ym2, p.xm2 - p.xm1, p.ym2 - p.ym1}) {
            EXPECT_TRUE(std::isfinite(w)) << w;
        }
        EXPECT_LE(p.xm1, d.knotenxmin);
        EXPECT_GE(p.xm2, d.knotenxmax);
        EXPECT_LE(p.ym1, d.knotenymin);
        EXPECT_GE(p.ym2, d.knotenymax);
        // The mesh's edges are drawn inside the drawing area.
        const auto bild = zeichnen(tdarstellung::netz);
        // 700 pixels to the sheet's height.
        const int x1 = static_cast<int>(p.xp1 * 700) - 2, x2 = static_cast<int>(p.xp2 * 700) + 2;
        std::size_t innen = 0;
        for (const auto& q : bild) {
            // Here a and c are the x positions of a line's two ends. Vertical lines are left out,
            // and both ends must lie within the drawing area, widened by 2 pixels for rounding.
            if (q.art == tprimitivart::linie && q.a != q.c && q.a > x1 && q.a < x2 && q.c > x1 && q.c < x2) {
                ++innen;
            }
        }
        EXPECT_GE(innen, static_cast<std::size_t>(d.kel));
    }
}

// The load path's messages as an English user sees them: the program's own
// box, translated with the shipped tables, for a file in a folder named
// with German words.
class englischladentest : public tshelltest {
protected:
    // Declared before englisch, which is given its address, so that it is destroyed after it.
    tshellergebnisumgebung programmumgebung;
    tdienste englisch;
    std::string datei;

    // The base class is set up first, since ordner is needed here, and TearDown undoes the steps
    // in the opposite order with the base class last.
    void SetUp() override {
        tshelltest::SetUp();
        englisch.setze(&programmumgebung);
        const std::string o = laufzeitordner();
        tabellendateien.clear();
        uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{o, o, o});
        uebersetzer->lesen("Units", 0);
        uebersetzer->schalter_dialog_uebersetzen = 1;
        uebersetzer->schalter_graphik_uebersetzen = 2;
        std::filesystem::create_directories(ordner / "Boden");
        // Folder and file name contain German words that a translator could replace; the expected
        // messages contain this path unchanged.
        datei = (ordner / "Boden" / "Knoten Schnitt.kvr").string();
    }
    void TearDown() override {
        uebersetzer.reset();
        tabellendateien.clear();
        englisch.zuruecksetzen();
        tshelltest::TearDown();
    }
    // The sample well with one 4-byte value of the section changed.
    void schreiben(const char* abschnitt, std::int64_t versatz, std::int32_t wert) {
        std::vector<rbeispielabschnitt> a;
        auto bytes = beispieldatei(brunnen(), &a);
        const auto s = std::find_if(a.begin(), a.end(), [&](const auto& x) { return x.name == abschnitt; });
        // A failure here returns from this helper only, before anything is written; the calling
        // test carries on.
        ASSERT_NE(s, a.end()) << abschnitt;
        std::memcpy(bytes.data() + s->anfang + versatz, &wert, 4);
        std::ofstream(datei, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// Each case spoils one value of an otherwise good file and expects one refusal. In the section
// "anzahlen" the number of elements comes first and the number of nodes 4 bytes later; 300000
// exceeds the limit of 225000 for both.
TEST_F(englischladentest, meldungenzeigendennamenundganzeenglischewoerter) {
    const struct {
        const char* abschnitt;
        std::int64_t versatz;
        std::int32_t wert;
        std::string meldung;
    } faelle[] = {
        {"systemart", 0, 9, "Error|File " + datei + " |is not of a suitable kind||  OK  |"},
        {"anzahlen", 0, 300000,
         "Error|Number of elements too large !! |current = 300000  maximum = 225000 ||OK      |"},
        {"anzahlen", 4, 300000, "Error|Number of nodes too large !! |current = 300000  maximum = 225000 ||OK      |"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        schreiben(f.abschnitt, f.versatz, f.wert);
        boxen = {};
        EXPECT_FALSE(laden(datei));
        ASSERT_EQ(boxen.gezeigt.size(), 1u);
        EXPECT_EQ(boxen.gezeigt[0], f.meldung);
    }
}

TEST_F(englischladentest, geaendertedateibeimnaechstenschritt) {
    std::vector<rbeispielabschnitt> a;
    const auto bytes = beispieldatei(brunnen(), &a);
    std::ofstream(datei, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(laden(datei));
    // Written again by the groundwater program: a later time stamp.
    std::filesystem::last_write_time(datei, std::filesystem::last_write_time(datei) + std::chrono::seconds(5));
    // Forgets boxes from the load, so that the count below covers the command alone.
    boxen = {};
    // The command itself must notice that the file on disk is newer than the loaded one; nothing
    // in the test calls laden again.
    befehlausfuehren(601);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0],
              "Error|File " + datei + "|has been changed meanwhile !|The file must be loaded again !||OK      |");
}

}  // namespace

}  // namespace laden_test
