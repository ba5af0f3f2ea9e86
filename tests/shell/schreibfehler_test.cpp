// Every writer of a user's file, made to fail half way: the old file stays
// whole and the user is told.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "evaluation/auswertungseinstellungen.h"
#include "evaluation/ganglinien.h"
#include "evaluation/knotenausgabe.h"
#include "evaluation/schnitt.h"
#include "evaluation/sickerlinien.h"
#include "evaluation/stromlinienpunkte.h"
#include "graphics/dxf/outdxf.h"
#include "graphics/zeichnungsausgabe.h"
#include "base/zielwahl.h"
#include "platform/headless/metadatei.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "shell/laden.h"
#include "shell/lupenobjekte.h"
#include "shell/routing.h"
#include "tests/fehlerdateisystem.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace schreibfehler_test {

namespace {

constexpr int id(int nr) { return nr + 100; }

std::string lesen(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

const std::string altebytes = "die alte Datei\r\nbleibt ganz\r\n";

class schreibfehlertest : public tmalertest {
protected:
    tplandialoge dialoge;
    tshellgrafikumgebung programm;             // the plotting layer's messages in the program's box
    tfehlerdateisystem fs;
    theadlessmetadateien meta;
    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dienste.setze(&dialoge).setze(&programm).setze(&fs).setze(&meta);
        auswertungseinstellungenzuruecksetzen();
        asciiexportzuruecksetzen();
        ganglinienobjekt = tkruvzeit();
        schnittobjekt.allesnullsetzen();
        sickerlinienzuruecksetzen();
        zeichnungsausgabezuruecksetzen();
        outdxf.zuruecksetzen();
        programmzustand.punktmodus = {};
        sicherungskopiewaehlen(projektaendern());
    }
    void TearDown() override {
        sickerliniendateiloeschen();
        outdxf.zuruecksetzen();
        tmalertest::TearDown();
    }
    void speicherantwort(const std::string& datei) {
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    }
    // The program's own "Fehler" dialogs run since run laeufe, each as its
    // caption and lines.
    void fehlerdialogeanhaengen(std::size_t laeufe, std::vector<std::string>& gesagt) const {
        for (std::size_t i = laeufe; i < dialoge.laeufe.size(); ++i) {
            if (dialoge.laeufe[i].titel == "Fehler") {
                std::string zeilen = "Fehler";
                for (const auto& e : dialoge.laeufe[i].elemente) {
                    zeilen += "|" + e.text;
                }
                gesagt.push_back(zeilen);
            }
        }
    }
    static tlupe& lupe() { return dynamic_cast<tlupenobjekt&>(*blattobjekte.lupe).lupe; }
    // The view pixel of node 1 as the picking maps it back.
    static std::pair<int, int> pixel() {
        {
            tzielwahl ohneflaeche(nullptr);
            planzeichnungsinit(false);
        }
        const auto& z = geraetezustand;
        const auto& d = ergebnisdaten;
        const auto umkehren = [](double ziel, const std::function<double(int)>& welt) {
            const double w0 = welt(0), w1 = welt(1000);
            return static_cast<int>(std::lround((ziel - w0) / (w1 - w0) * 1000));
        };
        const int x = umkehren(d.knotenx[1], [&](int p) {
            return pixelzuweltx(p, z.rollversatz.x, abbildung.einheitenjepixelzoom);
        });
        const int y = umkehren(d.knoteny[1], [&](int p) {
            return pixelzuwelty(p, z.rollversatz.y, abbildung.einheitenjepixelzoom);
        });
        return {x, y};
    }
};

// A well field with three stored steps.
rbeispielvorgabe brunnenfeld() {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.feld = 1;
    v.zeitschritte = 3;
    v.nx = 10;
    v.ny = 4;
    v.boeden = 1;
    return v;
}

// A dam with its seepage face moving over ten steps.
rbeispielvorgabe damm() {
    rbeispielvorgabe v;
    v.systemart = 6;
    v.nx = 10, v.ny = 6, v.breite = 20, v.hoehe = 12;
    v.feld = 4, v.feldc = 3, v.feldalpha = 0.2, v.feldbeta = 0.05;
    v.zeitschritte = 10, v.zeitabstand = 10;
    v.boeden = 1;
    return v;
}

struct rschreiber {
    const char* name;
    // Loads what the writer needs; the name of the file it writes (empty:
    // the writer chooses the name, see gewaehlt).
    std::function<std::string()> vorbereiten;
    // The command with its answers, the file dialog answered with datei.
    std::function<void(const std::string& datei)> befehl;
    // The file written when the writer names it itself.
    std::function<std::string()> gewaehlt;
    // A scratch file: closed without its bytes forced onto the disk.
    bool fluechtig = false;
};

}  // namespace

// Each writer in turn: every write call failing in turn (as for a file
// another program holds), then a disk that is full half way through the
// file. Whatever fails, the file of the same name holds its old bytes (a
// new trace file or magnifier picture is not there at all), no temporary
// file is left beside it, and one box names the file and why.
TEST_F(schreibfehlertest, altedateibleibtganz) {
    const auto ausgabe = [this](int knopf) {
        return [this, knopf](const std::string& datei) {
            dialoge.plan([knopf](const rdialoglauf&) { return tdialogantwort().klick(id(knopf)); });
            if (knopf == 3) {
                dialoge.knopf("&OK      ");        // the DXF settings
            }
            speicherantwort(datei);
            befehlausfuehren(111);
        };
    };
    const auto brunnen = [this](const char* datei) {
        return [this, datei] {
            EXPECT_TRUE(laden(beispiel("brunnen.kvr", {})));
            (void)zeichnen(tdarstellung::netz);
            return (ordner / datei).string();
        };
    };
    const rschreiber schreiber[] = {
        {"DXF", brunnen("plan.dxf"), ausgabe(3), nullptr},
        {"QOR-PLANIX", brunnen("plan.cad"), ausgabe(4), nullptr},
        {"Drawlet-CAD", brunnen("plan.dlt"), ausgabe(7), nullptr},
        {"QOR-Drawlet", brunnen("plan.qdw"), ausgabe(8), nullptr},
        {"Metadatei", brunnen("plan.emf"), ausgabe(6), nullptr},
        {"magnifier file",
         [this] {
             EXPECT_TRUE(laden(beispiel("brunnen.kvr", {})));
             (void)zeichnen(tdarstellung::netz);
             lupe().myplname = (ordner / "bild.emf").string();
             return std::string();
         },
         [this](const std::string&) {
             // 9999 with "&Datei  ", then the area dragged; "erzeugt !"
             // confirmed, a failure's "Neues Verzeichnis wählen ?" denied.
             dialoge.antworten.push_back(tdialogantwort().kreuz(id(11), true).klick(id(14)));
             dialoge.antworten.push_back(tdialogantwort().klick(id(4)));
             boxen.antworten = {2};
             befehlausfuehren(9999);
             mausnachricht(tmausart::linksab, 100, 100);
             mausnachricht(tmausart::bewegung, 300, 250);
             mausnachricht(tmausart::linksauf, 300, 250);
             dialoge.antworten.clear();
         },
         [this] { return lupe().myplname; }},
        {"hydrograph pens",
         [this] {
             EXPECT_TRUE(laden(beispiel("brunnen.kvr", brunnenfeld())));
             // 405 with its two dialogs, then node 1 picked.
             dialoge.knopf("&OK       ");
             dialoge.knopf("&OK      ");
             befehlausfuehren(405);
             const auto [x, y] = pixel();
             mausnachricht(tmausart::linksab, x, y);
             EXPECT_EQ(ganglinienobjekt.anzahlknoten, 1);
             return (ordner / "stifte.kvr_1").string();
         },
         [this](const std::string& datei) {
             dialoge.knopf("&OK      ");
             dialoge.knopf("Stifte und Strichelung");
             dialoge.knopf("speichern    ");
             dialoge.knopf("fertig       ");
             dialoge.knopf("&Abbruch    ");
             speicherantwort(datei);
             befehlausfuehren(406);
         },
         nullptr},
        {"streamline points",
         [this] {
             rbeispielvorgabe v;
             v.boeden = 1;
             EXPECT_TRUE(laden(beispiel("gleich.kvr", v)));
             auto& a = auswertungseinstellungen;
             a.startpunktanzahl = 2;
             a.startx[1] = 100, a.starty[1] = 200, a.startx[2] = 300, a.starty[2] = 400;
             return (ordner / "punkte.str").string();
         },
         [this](const std::string& datei) {
             speicherantwort(datei);
             befehlausfuehren(305);
         },
         nullptr},
        {"ASCII raster",
         [this] {
             rbeispielvorgabe v;
             v.boeden = 1;
             EXPECT_TRUE(laden(beispiel("gleich.kvr", v)));
             return (ordner / "raster.txt").string();
         },
         [this](const std::string& datei) {
             dialoge.antworten.push_back(tdialogantwort().text(id(8), "10").text(id(10), "4").klick(id(11)));
             speicherantwort(datei);
             befehlausfuehren(403);
         },
         nullptr},
        {"seepage lines",
         [this] {
             EXPECT_TRUE(laden(beispiel("damm.kvr", damm())));
             return std::string();
         },
         [this](const std::string&) {
             // Step 4, labels at the end, Start.
             dialoge.antworten.push_back(tdialogantwort().text(id(2), "4").auswahl(id(4), 2).klick(id(5)));
             befehlausfuehren(417);
         },
         [] { return sickerlinien.sickerliniendatei; },
         true},
    };
    for (const auto& s : schreiber) {
        SCOPED_TRACE(s.name);
        fs.fehlerbei = 0;
        const std::string vorgabe = s.vorbereiten();
        // What the user was told: the program's boxes, and the boxes the
        // plotting layer builds as dialogs ("titel|lines").
        std::vector<std::string> gesagt;
        const auto lauf = [&](int fehlerbei, std::int64_t platz) {
            boxen = {};
            const std::size_t laeufe = dialoge.laeufe.size();
            fs.aufrufe = 0;
            fs.fehlerbei = fehlerbei;
            fs.ursache = tdateifehler::inbenutzung;
            fs.platz = platz;
            fs.namen.clear();
            if (!vorgabe.empty()) {
                std::ofstream(vorgabe, std::ios::binary) << altebytes;
            }
            s.befehl(vorgabe);
            fs.fehlerbei = 0;
            fs.platz = -1;
            gesagt.clear();
            for (const std::string& b : boxen.gezeigt) {
                if (!b.starts_with("Hinweis|Es wird der aktuelle Bildschirminhalt")) {
                    gesagt.push_back(b);        // the notice before a metafile is no message
                }
            }
            for (std::size_t i = laeufe; i < dialoge.laeufe.size(); ++i) {
                const auto& l = dialoge.laeufe[i];
                if (l.titel == "Fehler") {
                    std::string zeilen = l.titel;
                    for (const auto& e : l.elemente) {
                        zeilen += "|" + e.text;
                    }
                    gesagt.push_back(zeilen);
                }
            }
            return vorgabe.empty() ? s.gewaehlt() : vorgabe;
        };
        // No temporary file beside the target.
        const auto zwischendateien = [](const std::string& datei) {
            const std::filesystem::path p(datei);
            const std::string name = p.filename().string();
            std::size_t n = 0;
            for (const auto& e : std::filesystem::directory_iterator(p.parent_path())) {
                const std::string f = e.path().filename().string();
                n += f.rfind(name, 0) == 0 && f.find(".~tmp") != std::string::npos ? 1 : 0;
            }
            return n;
        };
        const auto abgelehnt = [&](const std::string& datei, const char* ursache) {
            if (vorgabe.empty()) {
                EXPECT_FALSE(std::filesystem::exists(datei));
            } else {
                EXPECT_EQ(lesen(datei), altebytes);
            }
            EXPECT_EQ(zwischendateien(datei), 0u);
            ASSERT_EQ(gesagt.size(), 1u);
            EXPECT_EQ(gesagt[0].rfind("Fehler|", 0), 0u) << gesagt[0];
            EXPECT_NE(gesagt[0].find(std::filesystem::path(datei).filename().string()), std::string::npos)
                << gesagt[0];
            EXPECT_NE(gesagt[0].find(ursache), std::string::npos) << gesagt[0];
        };
        std::size_t neugroesse = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE("call " + std::to_string(n));
            const std::string datei = lauf(n, -1);
            if (fs.aufrufe < n) {
                // No call left to fail: the file is written whole.
                EXPECT_TRUE(gesagt.empty()) << gesagt.front();
                const std::string neu = lesen(datei);
                EXPECT_NE(neu, altebytes);
                EXPECT_GT(neu.size(), altebytes.size());
                EXPECT_EQ(zwischendateien(datei), 0u);
                // create, write, flush (a kept file only), close, replace
                EXPECT_GE(n, s.fluechtig ? 4 : 5);
                const auto& namen = fs.namen;
                EXPECT_EQ(std::count(namen.begin(), namen.end(), "leeren") == 0, s.fluechtig);
                EXPECT_GE(std::count(namen.begin(), namen.end(), "ersetzen"), 1);
                neugroesse = neu.size();
                break;
            }
            if (fs.namen[static_cast<std::size_t>(n - 1)] == "anlegen" && fs.namen.size() > 1 &&
                fs.namen[static_cast<std::size_t>(n)] == "anlegen") {
                continue;                          // a failed creation is tried once more
            }
            abgelehnt(datei, "|Datei wird von einem anderen Programm benutzt !|");
        }
        SCOPED_TRACE("disk full half way");
        abgelehnt(lauf(0, static_cast<std::int64_t>(neugroesse / 2)), "|Datenträger ist voll !|");
    }
}

// Each file output of the output chooser onto a read-only medium: the box
// names the file and why, and nothing is there.
TEST_F(schreibfehlertest, schreibgeschuetztesmediumnenntursache) {
    const struct {
        const char* datei;
        int knopf;
    } ausgaben[] = {{"plan.dxf", 3}, {"plan.cad", 4}, {"plan.emf", 6}, {"plan.dlt", 7}, {"plan.qdw", 8}};
    const std::filesystem::path cd = ordner / "cd";
    std::filesystem::create_directories(cd);
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    (void)zeichnen(tdarstellung::netz);
    tschreibgeschuetztesmedium medium;
    medium.ordner = cd.string();
    tdienste d;
    d.setze(&medium);
    for (const auto& a : ausgaben) {
        SCOPED_TRACE(a.datei);
        const std::string datei = (cd / a.datei).string();
        const std::size_t laeufe = dialoge.laeufe.size();
        boxen = {};
        dialoge.plan([knopf = a.knopf](const rdialoglauf&) { return tdialogantwort().klick(id(knopf)); });
        if (a.knopf == 3) {
            dialoge.knopf("&OK      ");  // the DXF settings
        }
        speicherantwort(datei);
        befehlausfuehren(111);
        std::vector<std::string> gesagt;
        for (const std::string& b : boxen.gezeigt) {
            if (!b.starts_with("Hinweis|Es wird der aktuelle Bildschirminhalt")) {
                gesagt.push_back(b);
            }
        }
        fehlerdialogeanhaengen(laeufe, gesagt);
        ASSERT_EQ(gesagt.size(), 1u);
        EXPECT_NE(gesagt[0].find(a.datei), std::string::npos) << gesagt[0];
        EXPECT_NE(gesagt[0].find("|Datei ist schreibgeschützt !|"), std::string::npos) << gesagt[0];
        EXPECT_FALSE(std::filesystem::exists(datei));
    }
}

// The difference data set and the seepage trace, each through its command
// onto a read-only medium, a file another program holds and a full disk:
// one box names the file and why, and the file is as it was.
TEST_F(schreibfehlertest, differenzundsickerliniennennenursache) {
    const std::filesystem::path cd = ordner / "cd";
    std::filesystem::create_directories(cd);
    const std::string zwei = beispiel("zwei.kvr", brunnenfeld());
    const struct {
        const char* name;
        std::function<std::string()> vorbereiten;   // loads; the file written
        std::function<void(const std::string& ziel)> befehl;
    } ausgaben[] = {
        {"difference data set",
         [&] {
             EXPECT_TRUE(laden(beispiel("eins.kvr", brunnenfeld())));
             return (cd / "neu.kvr").string();
         },
         [&](const std::string& ziel) {
             // 108: file 2 and the new file through the dialog's buttons, OK;
             // a file of that name is overwritten.
             dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
             speicherantwort(zwei);
             dialoge.antworten.push_back(tdialogantwort().klick(id(9)));
             speicherantwort(ziel);
             dialoge.antworten.push_back(tdialogantwort().klick(id(10)));
             befehlausfuehren(108);
         }},
        {"seepage trace",
         [&] {
             EXPECT_TRUE(laden(beispiel("damm.kvr", damm())));
             return fs.tempordner() + "Sickerlinien.sick_sick";
         },
         [&](const std::string&) {
             dialoge.antworten.push_back(tdialogantwort().text(id(2), "4").auswahl(id(4), 2).klick(id(5)));
             befehlausfuehren(417);
         }},
    };
    enum class tzustand { schreibgeschuetzt, gehalten, voll };
    const struct {
        tzustand zustand;
        const char* ursache;
    } zustaende[] = {
        {tzustand::schreibgeschuetzt, "|Datei ist schreibgeschützt !|"},
        {tzustand::gehalten, "|Datei wird von einem anderen Programm benutzt !|"},
        {tzustand::voll, "|Datenträger ist voll !|"},
    };
    for (const auto& a : ausgaben) {
        SCOPED_TRACE(a.name);
        for (const auto& z : zustaende) {
            SCOPED_TRACE(z.ursache);
            const std::string ziel = a.vorbereiten();
            const std::filesystem::path zielpfad(ziel);
            // Only a file the user names is there before; the trace's name
            // is one that is free.
            const bool vorher = z.zustand == tzustand::gehalten && zielpfad.parent_path() == cd;
            if (vorher) {
                std::ofstream(ziel, std::ios::binary) << altebytes;
            } else {
                std::filesystem::remove(ziel);
            }
            tschreibgeschuetztesmedium medium;
            medium.ordner = zielpfad.parent_path().string();
            tgehaltenedatei gehalten;
            gehalten.gehalten = ziel;
            tdienste d;
            if (z.zustand == tzustand::schreibgeschuetzt) {
                d.setze(&medium);
            } else if (z.zustand == tzustand::gehalten) {
                d.setze(&gehalten);
            } else {
                fs.platz = 0;
            }
            boxen = {};
            const std::size_t laeufe = dialoge.laeufe.size();
            a.befehl(ziel);
            fs.platz = -1;
            dialoge.antworten.clear();
            d.zuruecksetzen();
            std::vector<std::string> gesagt;
            for (const std::string& b : boxen.gezeigt) {
                if (b.starts_with("Fehler|")) {
                    gesagt.push_back(b);
                }
            }
            fehlerdialogeanhaengen(laeufe, gesagt);
            ASSERT_EQ(gesagt.size(), 1u);
            EXPECT_NE(gesagt[0].find(zielpfad.filename().string()), std::string::npos) << gesagt[0];
            EXPECT_NE(gesagt[0].find(z.ursache), std::string::npos) << gesagt[0];
            if (vorher) {
                EXPECT_EQ(lesen(ziel), altebytes);
            } else {
                EXPECT_FALSE(std::filesystem::exists(ziel));
            }
        }
    }
}

// The difference data set with the evaluation files beside its first file:
// each write call failing in turn (as for a file another program holds),
// then a disk full half way. One box names the file of the three that
// failed and why; the new result file keeps its old bytes and nothing is
// left beside.
TEST_F(schreibfehlertest, differenzjederaufrufnenntursache) {
    ASSERT_TRUE(laden(beispiel("eins.kvr", brunnenfeld())));
    const std::string eins = projekt.ergebnisdateiname;
    const std::string zwei = beispiel("zwei.kvr", brunnenfeld());
    std::ofstream(endungersetzen(eins, ".da2"), std::ios::binary) << "zweite Datei\r\n";
    std::ofstream(endungersetzen(eins, ".da3"), std::ios::binary) << "dritte Datei\r\n";
    const std::string neu = (ordner / "neu.kvr").string();
    const std::vector<std::string> ziele = {neu, endungersetzen(neu, ".da2"), endungersetzen(neu, ".da3")};
    std::vector<std::string> gesagt;
    const auto lauf = [&](int fehlerbei, std::int64_t platz) {
        for (const std::string& z : ziele) {
            std::ofstream(z, std::ios::binary) << altebytes;
        }
        boxen = {};
        fs.aufrufe = 0;
        fs.fehlerbei = fehlerbei;
        fs.ursache = tdateifehler::inbenutzung;
        fs.platz = platz;
        fs.namen.clear();
        // 108: file 2 and the new file through the dialog's buttons, OK;
        // "Überschreiben ?" answered yes.
        dialoge.antworten.push_back(tdialogantwort().klick(id(7)));
        speicherantwort(zwei);
        dialoge.antworten.push_back(tdialogantwort().klick(id(9)));
        speicherantwort(neu);
        dialoge.antworten.push_back(tdialogantwort().klick(id(10)));
        befehlausfuehren(108);
        dialoge.antworten.clear();
        fs.fehlerbei = 0;
        fs.platz = -1;
        gesagt.clear();
        for (const std::string& b : boxen.gezeigt) {
            if (b.starts_with("Fehler|")) {
                gesagt.push_back(b);
            }
        }
    };
    const auto zwischendateien = [&] {
        std::size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            n += e.path().filename().string().find(".~tmp") != std::string::npos ? 1 : 0;
        }
        return n;
    };
    const auto abgelehnt = [&](const char* ursache) {
        EXPECT_EQ(lesen(neu), altebytes);
        EXPECT_EQ(zwischendateien(), 0u);
        ASSERT_EQ(gesagt.size(), 1u);
        EXPECT_TRUE(std::any_of(ziele.begin(), ziele.end(), [&](const std::string& z) {
            return gesagt[0].find("|" + z + " |") != std::string::npos ||
                   gesagt[0].find("Datei " + z + "|") != std::string::npos;
        })) << gesagt[0];
        EXPECT_NE(gesagt[0].find(ursache), std::string::npos) << gesagt[0];
    };
    std::size_t neugroesse = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        lauf(n, -1);
        if (fs.aufrufe < n) {
            EXPECT_TRUE(gesagt.empty()) << gesagt.front();
            EXPECT_EQ(lesen(ziele[1]), "zweite Datei\r\n");
            EXPECT_EQ(lesen(ziele[2]), "dritte Datei\r\n");
            EXPECT_EQ(zwischendateien(), 0u);
            // Three files: create, write, flush, close and replace each.
            EXPECT_GE(n, 15);
            neugroesse = lesen(neu).size();
            break;
        }
        const auto k = static_cast<std::size_t>(n);
        if (fs.namen[k - 1] == "anlegen" && k < fs.namen.size() && fs.namen[k] == "anlegen") {
            continue;                          // a failed creation is tried once more
        }
        abgelehnt("|Datei wird von einem anderen Programm benutzt !|");
    }
    SCOPED_TRACE("disk full half way");
    lauf(0, static_cast<std::int64_t>(neugroesse / 2));
    abgelehnt("|Datenträger ist voll !|");
}

// The magnifier's picture onto a full disk, told by the program's own box
// (four lines at most): the file, why, and the question of another folder,
// answered "nein".
TEST_F(schreibfehlertest, lupenbildaufvollerplattefragtnachordner) {
    tshellbasisumgebung echt;
    struct rzurueck {
        tbasisumgebung* alt;
        ~rzurueck() { basisumgebung = alt; }
    } zurueck{basisumgebung};
    basisumgebung = &echt;
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", {})));
    (void)zeichnen(tdarstellung::netz);
    lupe().myplname = (ordner / "bild.emf").string();
    fs.platz = 100;
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(11), true).klick(id(14)));
    dialoge.antworten.push_back(tdialogantwort().klick(2));  // the close box: the last button
    const std::size_t vorher = dialoge.laeufe.size();
    befehlausfuehren(9999);
    mausnachricht(tmausart::linksab, 100, 100);
    mausnachricht(tmausart::bewegung, 300, 250);
    mausnachricht(tmausart::linksauf, 300, 250);
    fs.platz = -1;
    dialoge.antworten.clear();
    std::vector<std::string> texte;
    for (std::size_t i = vorher; i < dialoge.laeufe.size(); ++i) {
        if (dialoge.laeufe[i].titel == "Fehler") {
            for (const auto& e : dialoge.laeufe[i].elemente) {
                texte.push_back(leerzeichenweg(e.text));
            }
        }
    }
    const auto gezeigt = [&](const std::string& teil) {
        return std::any_of(texte.begin(), texte.end(),
                           [&](const std::string& t) { return t.find(teil) != std::string::npos; });
    };
    EXPECT_TRUE(gezeigt("Image0.emf"));
    EXPECT_TRUE(gezeigt("Datenträger ist voll !"));
    EXPECT_TRUE(gezeigt("Neues Verzeichnis wählen ?"));
    EXPECT_FALSE(std::filesystem::exists(ordner / "Image0.emf"));
}

}  // namespace schreibfehler_test
