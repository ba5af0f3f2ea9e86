#include <filesystem>
#include <fstream>
#include <set>

#include "base/dateien.h"
#include "graphics/output/drucken.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/drucker.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/mehrfachdruck.h"
#include "tests/dienste.h"
#include "tests/shell/shell_hilfe.h"

namespace drucken_test {

namespace {

// The print dialog of a sheet over more than one page, and the list and
// per-run dialogs of multi-file printing (item + 100).
constexpr int iddruckok = 120, iddruckok1 = 115;
constexpr int idlistedrucken = 101, idlisteabbruch = 103, idhinzu = 104, idlaufok = 109;

class druckbefehltest : public tmalertest {
protected:
    theadlessdialoge dialoge;
    theadlessdrucker drucker;

    void SetUp() override {
        tmalertest::SetUp();
        druckerzustandzuruecksetzen();
        dienste.setze(&dialoge).setze(&drucker);
        geraetezustand.ansichtfenster = tfensterid{7};
        geraetezustand.aktuellerdc = nullptr;
    }
    void TearDown() override {
        druckerzustandzuruecksetzen();
        tmalertest::TearDown();
    }
    tdialogantwort& antwort() { return dialoge.antworten.emplace_back(); }
    void hinzufuegen(const std::string& datei) {
        antwort().klick(idhinzu);
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    }
    // Lines drawn inside the printable page.
    static int linienaufseite(const rdruckseite& s) {
        int n = 0;
        for (const auto& p : s.primitive) {
            n += p.art == tprimitivart::linie && p.a >= 0 && p.a < 2000 && p.b >= 0 && p.b < 2870;
        }
        return n;
    }
};

TEST_F(druckbefehltest, strgpdrucktdasblatt) {
    ASSERT_TRUE(laden(beispiel("a.kvr", {})));
    system->neuzeichnungen.clear();
    antwort().klick(iddruckok);                // 420 x 297 on 200 x 287: 3 x 2 pages
    befehlausfuehren(199);
    EXPECT_EQ(system->piepser, 0);
    ASSERT_EQ(drucker.jobs.size(), 1u);
    const auto& job = drucker.jobs[0];
    EXPECT_EQ(job.name, "a.kvr");
    EXPECT_TRUE(job.beendet);
    ASSERT_EQ(job.seiten.size(), 6u);
    EXPECT_GT(linienaufseite(job.seiten[0]), 10) << "the mesh is on page 1";
    EXPECT_EQ(plan.planausgabegeraet, geraetbildschirm);
    EXPECT_EQ(geraetezustand.ausgabegeraet, geraetbildschirm);
    EXPECT_FALSE(system->neuzeichnungen.empty());
    // The printer set-up.
    befehlausfuehren(110);
    EXPECT_EQ(drucker.einrichtungsdialoge, 1);
    EXPECT_EQ(system->piepser, 0);
}

// The print rows of both data menus and Ctrl+P.
TEST_F(druckbefehltest, druckzeilen) {
    const struct {
        tbefehlsstand stand;
        std::vector<std::pair<int, taktion>> zeilen;
    } faelle[] = {
        {tbefehlsstand::waerme,
         {{108, taktion::druckereinrichten}, {110, taktion::mehrfachdrucken}, {199, taktion::direktdrucken}}},
        {tbefehlsstand::stroemung,
         {{110, taktion::druckereinrichten}, {112, taktion::mehrfachdrucken}, {199, taktion::direktdrucken}}},
    };
    for (const auto& f : faelle) {
        const auto tabelle = befehlstabelle(f.stand, 1, false);
        for (const auto& [n, aktion] : f.zeilen) {
            SCOPED_TRACE(n);
            const auto it = std::find_if(tabelle.begin(), tabelle.end(), [n](const auto& z) { return z.nummer == n; });
            ASSERT_NE(it, tabelle.end());
            EXPECT_EQ(it->aktion, aktion);
        }
    }
    EXPECT_NE(blattobjekte.mehrfachdrucker, nullptr);
}

// What the user is told when printing fails: without an installed printer
// the output chooser's "&Drucker" and Ctrl+P say so (nothing was
// cancelled); a job the printer refuses at its start or at a page is
// reported, also by Ctrl+P, which stays silent only on a cancel; a job
// that prints says nothing.
TEST_F(druckbefehltest, druckfehlerwerdengemeldet) {
    const std::string keindrucker = "Hinweis|Kein Drucker installiert !||OK      |";
    const std::string fehlgeschlagen = "Fehler|Drucken fehlgeschlagen !||OK      |";
    constexpr int ausgabe = 111, strgp = 199, iddrucker = 102;
    const struct {
        const char* name;
        int befehl;
        bool installiert, startdocscheitert;
        int endpagescheitertbei;
        std::vector<std::string> meldungen;
        bool beendet;                          // the job was ended (EndDoc)
    } faelle[] = {
        {"chooser, no printer", ausgabe, false, false, 0, {keindrucker}, false},
        {"Ctrl+P, no printer", strgp, false, false, 0, {keindrucker}, false},
        {"chooser, StartDoc refused", ausgabe, true, true, 0, {fehlgeschlagen}, false},
        {"Ctrl+P, StartDoc refused", strgp, true, true, 0, {fehlgeschlagen}, false},
        {"Ctrl+P, page 2 refused", strgp, true, false, 2, {fehlgeschlagen}, false},
        {"chooser prints", ausgabe, true, false, 0, {}, true},
        {"Ctrl+P prints", strgp, true, false, 0, {}, true},
    };
    ASSERT_TRUE(laden(beispiel("a.kvr", {})));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.gezeigt.clear();
        dialoge.antworten.clear();
        drucker.jobs.clear();
        drucker.installiert = f.installiert;
        drucker.namen = f.installiert;         // without a printer the system names none
        drucker.startdocscheitert = f.startdocscheitert;
        drucker.endpagescheitertbei = f.endpagescheitertbei;
        if (f.befehl == ausgabe) {
            antwort().klick(iddrucker);
        }
        if (f.installiert) {
            antwort().klick(iddruckok);        // 420 x 297 on 200 x 287: 3 x 2 pages
        }
        befehlausfuehren(f.befehl);
        EXPECT_EQ(boxen.gezeigt, f.meldungen);
        EXPECT_EQ(!drucker.jobs.empty() && drucker.jobs.back().beendet, f.beendet);
        EXPECT_TRUE(dialoge.antworten.empty()) << "every dialog asked was shown";
        EXPECT_EQ(drucker.offenedcs, 0);
        EXPECT_EQ(plan.planausgabegeraet, geraetbildschirm);
        EXPECT_EQ(geraetezustand.ausgabegeraet, geraetbildschirm);
    }
}

// Multi-file printing: without a printer it says so; a job the printer
// refuses at its start is reported; the data loaded before come back.
TEST_F(druckbefehltest, mehreredateiendruckfehler) {
    const std::string vorher = beispiel("vorher.kvr", {});
    const std::string a = beispiel("a.kvr", {});
    ASSERT_TRUE(laden(vorher));
    hinzufuegen(a);
    antwort().klick(idlisteabbruch);
    befehlausfuehren(112);
    const struct {
        const char* name;
        bool installiert;
        std::string meldung;
    } faelle[] = {
        {"no printer", false, "Hinweis|Kein Drucker installiert !||OK      |"},
        {"StartDoc refused", true, "Fehler|Drucken fehlgeschlagen !||OK      |"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.gezeigt.clear();
        dialoge.antworten.clear();
        drucker.installiert = f.installiert;
        drucker.namen = f.installiert;
        drucker.startdocscheitert = true;
        antwort().klick(idlistedrucken);
        if (f.installiert) {
            antwort().klick(idlaufok);
        }
        befehlausfuehren(112);
        EXPECT_EQ(boxen.gezeigt, std::vector<std::string>{f.meldung});
        EXPECT_TRUE(dialoge.antworten.empty()) << "every dialog asked was shown";
        EXPECT_TRUE(drucker.jobs.empty());
        EXPECT_EQ(drucker.offenedcs, 0);
        EXPECT_EQ(projekt.ergebnisdateiname, vorher);
        EXPECT_EQ(plan.planausgabegeraet, geraetbildschirm);
    }
}

// Three files listed, one of them no result file: it is refused with its
// name, the other two are printed, and the file loaded before is loaded
// again with nothing lost.
TEST_F(druckbefehltest, mehreredateieneineschlecht) {
    rbeispielvorgabe gross;
    gross.nx = 20;
    const std::string vorher = beispiel("vorher.kvr", gross);
    const std::string a = beispiel("a.kvr", {}), c = beispiel("c.kvr", {});
    const std::string schlecht = (ordner / "schlecht.kvr").string();
    std::ofstream(schlecht) << "kein Ergebnis";
    ASSERT_TRUE(laden(vorher));
    const auto knoten = ergebnisdaten.kkn;
    boxen.gezeigt.clear();
    hinzufuegen(a);
    hinzufuegen(schlecht);
    hinzufuegen(c);
    antwort().klick(idlistedrucken);
    antwort().klick(idlaufok);
    befehlausfuehren(112);
    EXPECT_EQ(system->piepser, 0);
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_EQ(boxen.gezeigt[0], "Fehler|Datei:|" + schlecht + "|ungeeignet !||OK      |");
    EXPECT_EQ(dialoge.laeufe.at(3).titel, "Mehrere Dateien drucken (2)");
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].name, "QOR-KRUVMULTIPRINT");
    ASSERT_EQ(drucker.jobs[0].seiten.size(), 2u) << "each file fitted to one page";
    EXPECT_GT(linienaufseite(drucker.jobs[0].seiten[1]), 10);
    EXPECT_TRUE(drucker.jobs[0].beendet);
    EXPECT_EQ(projekt.ergebnisdateiname, vorher);
    EXPECT_EQ(ergebnisdaten.kkn, knoten);
    EXPECT_TRUE(projekt.datengesichert);
    EXPECT_EQ(plan.planausgabegeraet, geraetbildschirm);
    // The list is kept for the next time.
    antwort().klick(idlisteabbruch);
    befehlausfuehren(112);
    EXPECT_EQ(dialoge.laeufe.back().titel, "Mehrere Dateien drucken (2)");
}

// Data whose file is gone are kept in a temporary copy for the job and
// loaded again from it: afterwards they carry their own name, not the
// copy's, and the copy is gone with the evaluation file saved beside it.
TEST_F(druckbefehltest, mehreredateienohnedatei) {
    rbeispielvorgabe gross;
    gross.nx = 20;
    const std::string vorher = beispiel("vorher.kvr", gross);
    const std::string a = beispiel("a.kvr", {});
    sicherungskopiewaehlen(projektaendern());
    ASSERT_TRUE(laden(vorher));
    const auto knoten = ergebnisdaten.kkn;
    std::filesystem::remove(vorher);
    // The job's temporary folder of its own: other test programs running
    // meanwhile put their copies into the shared one.
    struct teigenertemp : theadlessdateisystem {
        std::string ordner;
        std::string tempordner() override { return ordner; }
    } eigenes;
    const std::filesystem::path jobordner = std::filesystem::path(tempverzeichnis()) / "druckjob_ohnedatei";
    std::filesystem::remove_all(jobordner);
    std::filesystem::create_directories(jobordner);
    eigenes.ordner = jobordner.string() + "/";
    tdienste temp;
    temp.setze(&eigenes);
    const auto kopien = [&] {
        std::set<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(jobordner)) {
            n.insert(e.path().string());
        }
        return n;
    };
    hinzufuegen(a);
    antwort().klick(idlistedrucken);
    antwort().klick(idlaufok);
    befehlausfuehren(112);
    EXPECT_EQ(system->piepser, 0);
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].seiten.size(), 1u);
    EXPECT_EQ(projekt.ergebnisdateiname, vorher);
    EXPECT_EQ(ergebnisdaten.kkn, knoten);
    EXPECT_EQ(kopien(), std::set<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(vorher));
    temp.zuruecksetzen();
    std::filesystem::remove_all(jobordner);
}

// A file that turns unreadable is refused by the test without touching the
// loaded data; a reload that fails leaves the last loaded file's name on
// its data.
TEST_F(druckbefehltest, pruefungundnamenachfehlschlag) {
    const std::string vorher = beispiel("vorher.kvr", {});
    const std::string a = beispiel("a.kvr", {});
    ASSERT_TRUE(laden(vorher));
    const auto alter = projekt.ladedateialter;
    tmyallesdrucken m;
    EXPECT_TRUE(m.istgueltig(a));
    EXPECT_FALSE(m.istgueltig((ordner / "fehlt.kvr").string()));
    EXPECT_EQ(projekt.ergebnisdateiname, vorher);
    EXPECT_EQ(projekt.ladedateialter, alter);
    m.aktname = vorher;
    ASSERT_TRUE(m.hinzufuegen(a));
    ASSERT_TRUE(m.myeinlesen(1));
    EXPECT_EQ(projekt.ergebnisdateiname, vorher) << "the name is put back during the job";
    std::ofstream(vorher, std::ios::trunc) << "kaputt";
    m.ts[1] = vorher;
    EXPECT_FALSE(m.myeinlesen(1));
    EXPECT_EQ(projekt.ergebnisdateiname, a) << "a save must not write a's data over the former file";
}

}  // namespace

}  // namespace drucken_test
