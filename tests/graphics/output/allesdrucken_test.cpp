#include "graphics/output/allesdrucken.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "base/abbildung.h"
#include "base/dialogs/abbruch.h"
#include "base/dialogs/uebersetzer.h"
#include "base/umgebung.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/drucker.h"
#include "platform/headless/standarddialoge.h"
#include "tests/graphics/blatt.h"

namespace allesdrucken_test {

namespace {

// The list dialog (item + 100) and the per-run dialog.
constexpr int iddrucken = 101, iddrucker = 102, idabbruch = 103, idhinzu = 104, idalleweg = 105, idweg = 106;
constexpr int idliste = 108;
constexpr int idauto = 104, idzoom = 106, idlaufok = 109, idlaufabbruch = 110;
constexpr int abbruchknopf = 10;              // the cancel window's button

std::vector<std::string> boxen;
struct tboxsammler : tbasisumgebung {
    int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int) override {
        boxen.push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(zeilen) + "|" + std::string(knoepfe)));
        return 1;
    }
};

struct rseite {
    std::string datei;
    double versatzx, versatzy, zoom;
};
std::vector<rseite> seiten;
std::string geladen;                           // the file whose data are loaded

bool seitezeichnen(const std::string& plotname, bool) {
    EXPECT_EQ(plotname, "");
    const auto& z = abbildung;
    seiten.push_back({geladen, z.seitenversatzx, z.seitenversatzy, z.druckzoom});
    return true;
}

// Files by name with their sheet size; loading and saving as told.
class tdateien : public tallesdrucken {
public:
    tdateien() : tallesdrucken("kvr") {}
    std::map<std::string, rblattgroesse> groessen;
    std::set<std::string> ladenscheitert;
    bool speichernok = true;
    bool gesichertwert = true;
    std::vector<std::string> ladungen, speicherungen;

    bool istgueltig(const std::string& name) override { return !name.ends_with("schlecht.kvr"); }
    void getbreitehoehe() override {
        const auto it = groessen.find(geladen);
        const rblattgroesse g = it == groessen.end() ? rblattgroesse{420, 297} : it->second;
        setbreitehoehe(g.breite, g.hoehe);
    }
    bool myeinlesen(int nr) override {
        const std::string name = getname(nr);
        ladungen.push_back(name);
        if (ladenscheitert.count(name) != 0) {
            return false;
        }
        geladen = name;
        return true;
    }
    bool myspeichern(const std::string& name) override {
        speicherungen.push_back(name);
        return speichernok;
    }
    bool gesichert() override { return gesichertwert; }
};

class allesdruckentest : public tblatttest {
protected:
    theadlessdialoge dialoge;
    theadlessdrucker drucker;
    tboxsammler boxsammler;
    theadlessstandarddialoge standarddialoge;
    std::filesystem::path ordner;
    std::string vorher;                        // the file loaded before the job
    std::int32_t welche = 0;

    void SetUp() override {
        tblatttest::SetUp();
        druckerzustandzuruecksetzen();
        dienste.setze(&dialoge).setze(&drucker).setze(&standarddialoge).setze(&boxsammler);
        boxen.clear();
        seiten.clear();
        geraetezustand.ansichtfenster = tfensterid{7};
        ordner = std::filesystem::path(::testing::TempDir()) / "kruv_allesdrucken";
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
        vorher = (ordner / "vorher.kvr").string();
        std::ofstream(vorher) << "x";
        geladen = vorher;
    }
    void TearDown() override {
        abbruchdialog2.reset();
        druckerzustandzuruecksetzen();
        std::error_code f;
        std::filesystem::remove_all(ordner, f);
        tblatttest::TearDown();
    }
    tdialogantwort& antwort() { return dialoge.antworten.emplace_back(); }
    void fuellen(tdateien& m, std::initializer_list<std::string> namen) {
        for (const auto& n : namen) {
            ASSERT_TRUE(m.hinzufuegen(n));
        }
    }
    void drucken(tdateien& m) { (void)m.editmulti(seitezeichnen, welche, "QOR-KRUVMULTIPRINT", vorher); }
    // Print pressed in the list dialog, the per-run dialog taken as it is.
    void druckendrucken(tdateien& m) {
        antwort().klick(iddrucken);
        antwort().klick(idlaufok);
        drucken(m);
    }
    std::vector<std::string> gedruckt() const {
        std::vector<std::string> d;
        for (const auto& s : seiten) {
            d.push_back(s.datei);
        }
        return d;
    }
};

TEST_F(allesdruckentest, listeaufbauenundloeschen) {
    tdateien m;
    // An empty list: print and both delete buttons are off.
    antwort().klick(idabbruch);
    drucken(m);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Mehrere Dateien drucken (0)");
    for (int id : {iddrucken, idalleweg, idweg}) {
        EXPECT_FALSE(dialoge.laeufe[0].element(id)->frei) << id;
    }
    EXPECT_TRUE(dialoge.laeufe[0].element(idhinzu)->frei);
    // Three files chosen, the unsuitable one refused with its name.
    standarddialoge.dateiantworten.push_back(
        {true, std::string("C:\\d") + '\0' + "a.kvr" + '\0' + "schlecht.kvr" + '\0' + "c.kvr" + '\0' + "d.kvr" + '\0', 1});
    antwort().klick(idhinzu);
    antwort().auswahl(idliste, 1).klick(idweg);
    antwort().klick(idweg);                    // no selection: nothing
    antwort().klick(idabbruch);
    drucken(m);
    EXPECT_EQ(boxen, std::vector<std::string>{"Fehler|Datei:|C:\\d\\schlecht.kvr|ungeeignet !||OK      |"});
    EXPECT_EQ(dialoge.laeufe.back().titel, "Mehrere Dateien drucken (2)");
    EXPECT_EQ(m.anzahl(), 2);
    EXPECT_EQ(m.getname(1), "C:\\d\\a.kvr");
    EXPECT_EQ(m.getname(2), "C:\\d\\d.kvr");
    EXPECT_EQ(m.getname(3), "");
    EXPECT_EQ(m.mydateipfad, "C:\\d\\*.kvr");
    // Esc closes the list; it does not open the printer set-up.
    antwort().klick(2);
    drucken(m);
    EXPECT_EQ(drucker.einrichtungsdialoge, 0);
    // Delete all.
    antwort().klick(idalleweg);
    antwort().klick(idabbruch);
    drucken(m);
    EXPECT_EQ(m.anzahl(), 0);
    EXPECT_TRUE(drucker.jobs.empty());
}

TEST_F(allesdruckentest, hoechstensfuenfhundert) {
    tdateien m;
    for (int i = 1; i <= 498; ++i) {
        ASSERT_TRUE(m.hinzufuegen("f" + std::to_string(i) + ".kvr"));
    }
    standarddialoge.dateiantworten.push_back(
        {true, std::string("C:\\d") + '\0' + "x.kvr" + '\0' + "y.kvr" + '\0' + "z.kvr" + '\0', 1});
    antwort().klick(idhinzu);
    antwort().klick(idabbruch);
    drucken(m);
    EXPECT_EQ(m.anzahl(), 500);
    EXPECT_EQ(m.getname(500), "C:\\d\\y.kvr");
    EXPECT_EQ(boxen, std::vector<std::string>{"Fehler|Maximale Anzahl von Dateien = 500||OK      |"});
    // Deleting entry 2 of the first three moves the third up.
    m.loeschen(2);
    EXPECT_EQ(m.getname(2), "f3.kvr");
    EXPECT_EQ(m.anzahl(), 499);
    m.loeschen(0);
    m.loeschen(501);
    EXPECT_EQ(m.anzahl(), 499);
}

TEST_F(allesdruckentest, automatischeinpassenjedeseitefuersich) {
    tdateien m;
    fuellen(m, {"a.kvr", "b.kvr", "c.kvr"});
    m.groessen = {{"a.kvr", {420, 297}}, {"b.kvr", {297, 210}}, {"c.kvr", {1000, 700}}};
    abbildung.druckzoom = 0.8;
    druckendrucken(m);
    EXPECT_EQ(gedruckt(), (std::vector<std::string>{"a.kvr", "b.kvr", "c.kvr"}));
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_NEAR(seiten[0].zoom, 200.0 / 420 * 0.995, 1e-12);
    EXPECT_NEAR(seiten[1].zoom, 200.0 / 297 * 0.995, 1e-12);
    EXPECT_NEAR(seiten[2].zoom, 200.0 / 1000 * 0.995, 1e-12);
    EXPECT_EQ(abbildung.druckzoom, 0.8) << "the dialog's zoom stays";
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].name, "QOR-KRUVMULTIPRINT");
    EXPECT_EQ(drucker.jobs[0].seiten.size(), 3u);
    EXPECT_TRUE(drucker.jobs[0].beendet);
    // The former data are loaded again, and nothing was saved.
    EXPECT_EQ(m.ladungen.back(), vorher);
    EXPECT_EQ(geladen, vorher);
    EXPECT_EQ(m.getname(1), "a.kvr");
    EXPECT_TRUE(m.speicherungen.empty());
    EXPECT_EQ(welche, geraetbildschirm);
    EXPECT_EQ(geraetezustand.ausgabegeraet, geraetbildschirm);
    EXPECT_EQ(drucker.offenedcs, 0);
    // The cancel window showed the printer and each file.
    ASSERT_EQ(dialoge.nichtmodale.size(), 1u);
    EXPECT_EQ(dialoge.nichtmodale[0].lauf.titel, "Mehrere Dateien drucken");
    EXPECT_TRUE(dialoge.nichtmodale[0].zerstoert);
}

TEST_F(allesdruckentest, festerzoomkacheltohneueberlappung) {
    tdateien m;
    fuellen(m, {"a.kvr"});
    antwort().klick(iddrucken);
    antwort().kreuz(idauto, false).text(idzoom, "1").klick(idlaufok);
    drucken(m);
    ASSERT_EQ(seiten.size(), 6u);
    EXPECT_EQ(seiten[4].versatzx, 200);
    EXPECT_EQ(seiten[4].versatzy, 287);
    EXPECT_EQ(m.zoomfaktorauto, 6);
    // The field is off while the automatic fit is ticked.
    antwort().klick(iddrucken);
    antwort().kreuz(idauto, true).klick(idlaufabbruch);
    drucken(m);
    EXPECT_EQ(dialoge.laeufe.back().element(idzoom)->frei, false);
}

TEST_F(allesdruckentest, abbruchundfehler) {
    tdateien m;
    fuellen(m, {"a.kvr", "b.kvr"});
    // The per-run dialog cancelled: told, and the former data loaded again.
    antwort().klick(iddrucken);
    antwort().klick(idlaufabbruch);
    drucken(m);
    EXPECT_EQ(boxen, std::vector<std::string>{"Hinweis|Ausgabe abgebrochen !||OK      |"});
    EXPECT_EQ(m.ladungen, std::vector<std::string>{vorher});
    EXPECT_TRUE(seiten.empty());
    // A cancel before the second page: the pages sent are ended as a job.
    boxen.clear();
    dialoge.pumpschritte = {{}, {{rfensterschritt::tart::befehl, abbruchknopf}}};
    druckendrucken(m);
    EXPECT_EQ(gedruckt(), std::vector<std::string>{"a.kvr"});
    EXPECT_TRUE(drucker.jobs.back().beendet);
    EXPECT_EQ(drucker.jobs.back().seiten.size(), 1u);
    EXPECT_EQ(geladen, vorher);
    // A file that does not load ends the job after the pages sent.
    seiten.clear();
    m.ladenscheitert = {"a.kvr"};
    fuellen(m, {"c.kvr"});
    druckendrucken(m);
    EXPECT_TRUE(seiten.empty());
    EXPECT_TRUE(drucker.jobs.back().beendet);
    EXPECT_EQ(geladen, vorher);
    // Unsaved data: the dialog does not open.
    m.gesichertwert = false;
    const auto laeufe = dialoge.laeufe.size();
    drucken(m);
    EXPECT_EQ(boxen.back(), "Fehler|Aktuelle Daten noch nicht gesichert !||&OK      |");
    EXPECT_EQ(dialoge.laeufe.size(), laeufe);
}

// The loaded file is gone from disk: its data are saved to a temporary
// copy first, and loaded from there afterwards.
TEST_F(allesdruckentest, temporaerekopie) {
    tdateien m;
    fuellen(m, {"a.kvr"});
    std::filesystem::remove(vorher);
    druckendrucken(m);
    ASSERT_EQ(m.speicherungen.size(), 1u);
    const std::string kopie = m.speicherungen[0];
    EXPECT_NE(kopie.find("Noname"), std::string::npos);
    EXPECT_EQ(m.ladungen, (std::vector<std::string>{"a.kvr", kopie}));
    EXPECT_FALSE(dateiexistiert(kopie)) << "the copy is removed";
    // A copy that cannot be saved stops before anything else is loaded.
    m.speicherungen.clear();
    m.ladungen.clear();
    m.speichernok = false;
    antwort().klick(iddrucken);
    drucken(m);
    EXPECT_EQ(boxen.back(), "Fehler|Aktuelle Daten konnten nicht gesichert werden !|Ausgabe abgebrochen !||OK      |");
    EXPECT_TRUE(m.ladungen.empty());
    ASSERT_EQ(m.speicherungen.size(), 1u);
    EXPECT_FALSE(dateiexistiert(m.speicherungen[0]));
    EXPECT_EQ(drucker.jobs.size(), 1u) << "no second job";
    // The copy does not load again: the user is told what is loaded, and
    // the copy stays.
    m.speichernok = true;
    m.speicherungen.clear();
    boxen.clear();
    m.ladenscheitert = {};
    antwort().klick(iddrucken);
    antwort().klick(idlaufok);
    // The copy's name is the first free one, as it will be chosen.
    m.ladenscheitert.insert(nonamedateiname(tempverzeichnis() + "x.kvr"));
    drucken(m);
    ASSERT_EQ(m.speicherungen.size(), 1u);
    EXPECT_EQ(boxen.back(), "Fehler|Datei kann nicht wieder geladen werden:|" + m.speicherungen[0] +
                                "|Geladen ist:|a.kvr||OK      |");
    EXPECT_TRUE(dateiexistiert(m.speicherungen[0]));
    (void)dateiloeschen(m.speicherungen[0]);
}

}  // namespace

}  // namespace allesdrucken_test
