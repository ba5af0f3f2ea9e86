#include "shell/start.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <type_traits>
#include <variant>

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "platform/headless/dateisystem.h"
#include "shell/laden.h"
#include "shell/maler.h"
#include "shell/projektbloecke.h"
#include "shell/routing.h"
#include "base/zahltext.h"
#include "drawing/model/symbolliste.h"
#include "graphics/dxf/outdxf.h"
#include "tests/graphics/blatt.h"
#include "results/differenz.h"
#include "tests/shell/shell_hilfe.h"

namespace start_test {

namespace {

using starttest = tshelltest;

// Start-up, loading from the command line and shutdown in the order of the
// main program, on the headless platform.
TEST_F(starttest, startundende) {
    std::vector<std::string> schritte;
    startprotokoll = &schritte;
    const std::string datei = beispiel("brunnen.kvr", {});
    system->parameter = {datei};
    diensteanschliessen(*fensterumgebung);
    EXPECT_EQ(programmzustand.mausradmodus, 6);       // no registry value yet
    startzustand();
    const std::string kopie = projekt.sicherungskopie;
    // Soils a file does not describe have their start values.
    const auto& boden = ergebnisdaten.boeden[maxboeden];
    EXPECT_EQ(boden.khx, 1e-4);
    EXPECT_EQ(boden.kv, 1e-8);
    EXPECT_EQ(boden.ss, 1e-5);
    EXPECT_EQ(boden.alph_l, 10);
    EXPECT_EQ(boden.neff, 0.2);
    EXPECT_EQ(boden.fkr[maxtabellenpunkte], 1);
    EXPECT_EQ(boden.fnw[1], 1);
    EXPECT_EQ(boden.kpktkr, 0);
    EXPECT_TRUE(dateiexistiert(kopie));              // reserved at once
    EXPECT_EQ(differenznamen.datei2, aktuellesverzeichnis() + "QOR-KRUV2.kvr");
    EXPECT_EQ(differenznamen.neudatei, aktuellesverzeichnis() + "Differenz.kvr");
    objekteanlegen();
    ASSERT_NE(hauptplot, nullptr);
    EXPECT_EQ(hauptplot->mitstrichel, 5);
    startmenueaufbauen();
    ASSERT_FALSE(menue().empty());
    EXPECT_EQ(menue()[0].titel, " &Datei ");
    EXPECT_TRUE(projekt.keinedaten);
    ASSERT_EQ(befehlszeilendatei(), datei);
    EXPECT_TRUE(befehlszeileladen(datei));
    EXPECT_FALSE(projekt.keinedaten);
    // The file's folder is the current folder now.
    EXPECT_EQ(aktuellesverzeichnis(), dateiordner(datei));
    static_cast<theadlessdateisystem*>(plattform.dateisystem)->gesetzterordner.clear();
    EXPECT_EQ(menue()[0].titel, "&Datei");
    EXPECT_EQ(dateiliste.eintraege[0], datei);
    herunterfahren();
    startprotokoll = nullptr;
    EXPECT_EQ(schritte, (std::vector<std::string>{"dienste", "startzustand", "objekte", "startmenue", "befehlszeile",
                                                  "herunterfahren"}));
    EXPECT_FALSE(dateiexistiert(kopie));
    EXPECT_EQ(hauptplot, nullptr);
    // The mouse-wheel mode is always written as the store's only value.
    std::int32_t anzahl = 0;
    ASSERT_TRUE(registry.lieszahl("QOR-KRUV", "QOR-KRUVtmyregistry", anzahl));
    EXPECT_EQ(anzahl, 1);
    double wert = 0;
    ASSERT_TRUE(registry.liesreell("QOR-KRUV", "QOR-KRUVtmyregistry1", wert));
    EXPECT_EQ(wert, 6.0);
    uebersetzer.reset();
}

// The backup copies killed runs left in the temporary folder go at the next
// start, read-only as they are; a copy another running program holds stays,
// and so does the program's own through its whole run, as a second program
// starting meanwhile sees it. Other files stay.
TEST_F(starttest, startentferntverwaistekopien) {
    struct teigenertemp : theadlessdateisystem {
        std::string ordner;
        std::string tempordner() override { return ordner; }
    } eigenes;
    const std::filesystem::path temp = ordner / "temp";
    std::filesystem::create_directories(temp / "Kruvtmp-3.kvr");
    eigenes.ordner = (temp / "").string();
    // Writable again at the end: Windows deletes no read-only file with its folder.
    struct tschreibbar {
        std::filesystem::path ordner;
        ~tschreibbar() {
            std::error_code f;
            for (const auto& e : std::filesystem::directory_iterator(ordner, f)) {
                std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add, f);
            }
        }
    } schreibbar{temp};
    tdienste d;
    d.setze(&eigenes);
    const auto pfad = [&](const char* n) { return (temp / n).string(); };
    const struct {
        const char* name;
        bool bleibt;
    } faelle[] = {{"Kruvtmp.kvr", false},   {"Kruvtmp-5.kvr", false},  {"Kruvtmp-12.kvr", false},
                  {"Kruvtmp.txt", true},    {"AKruvtmp-1.kvr", true},  {"Kruvtmp5.kvr", true},
                  {"Kruvtmp-.kvr", true},   {"Kruvtmp-1a.kvr", true},  {"Kruvtmp-1.kvr.~tmp", true}};
    for (const auto& f : faelle) {
        std::ofstream(pfad(f.name), std::ios::binary) << "alt";
        std::filesystem::permissions(pfad(f.name), std::filesystem::perms::owner_write |
                                                       std::filesystem::perms::group_write |
                                                       std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    }
    const auto fremd = eigenes.halten(pfad("Kruvtmp-7.kvr"));   // another program running
    ASSERT_NE(fremd, nullptr);
    const auto bleibenda = [&](const std::string& wann) {
        SCOPED_TRACE(wann);
        for (const auto& f : faelle) {
            if (pfad(f.name) != projekt.sicherungskopie) {
                EXPECT_EQ(std::filesystem::exists(pfad(f.name)), f.bleibt) << f.name;
            }
        }
        EXPECT_TRUE(std::filesystem::exists(pfad("Kruvtmp-7.kvr")));
        EXPECT_TRUE(std::filesystem::is_directory(temp / "Kruvtmp-3.kvr"));
    };
    const auto eigenekopie = [&](std::int64_t groesse) {
        EXPECT_EQ(dateigroesse(projekt.sicherungskopie), groesse);
        verwaistekopienentfernen();             // a second program starts
        EXPECT_EQ(dateigroesse(projekt.sicherungskopie), groesse);
    };
    system->parameter = {};
    startzustand();
    bleibenda("start");
    EXPECT_EQ(projekt.sicherungskopie, pfad("Kruvtmp.kvr"));   // the name is free again
    eigenekopie(0);
    objekteanlegen();
    startmenueaufbauen();
    const std::string klein = beispiel("klein.kvr", {});
    rbeispielvorgabe v;
    v.nx = 20;
    const std::string gross = beispiel("gross.kvr", v);
    for (const std::string& datei : {gross, klein}) {
        SCOPED_TRACE(datei);
        ASSERT_TRUE(befehlszeileladen(datei));
        std::uint32_t a = 0;
        ASSERT_TRUE(plattform.dateisystem->attributelesen(projekt.sicherungskopie, a));
        EXPECT_NE(a & attrschreibgeschuetzt, 0u);
        eigenekopie(dateigroesse(datei));
    }
    herunterfahren();
    const std::string kopie = projekt.sicherungskopie;
    projektaendern().sicherungskopie.clear();
    EXPECT_FALSE(std::filesystem::exists(kopie));
    bleibenda("end");
}

TEST_F(starttest, befehlszeilenfehlerbleibtimstart) {
    const std::string datei = (ordner / "kaputt.kvr").string();
    std::ofstream(datei) << "kein Ergebnis";
    system->parameter = {datei};
    startzustand();
    ASSERT_EQ(befehlszeilendatei(), datei);
    objekteanlegen();
    startmenueaufbauen();
    EXPECT_FALSE(befehlszeileladen(datei));
    EXPECT_TRUE(projekt.keinedaten);
    EXPECT_EQ(menue().size(), 2u);
    EXPECT_NE(projekt.ergebnisdateiname, datei);
}

// Without a parameter the command line names no file, and the start loads
// none.
TEST_F(starttest, ohnebefehlszeilekeinedatei) {
    system->parameter = {};
    startzustand();
    EXPECT_EQ(befehlszeilendatei(), "");
    EXPECT_FALSE(befehlszeileladen(""));
    EXPECT_TRUE(projekt.keinedaten);
}

TEST_F(starttest, teilewerdenzumvorhandenennamenverbunden) {
    const auto utf8 = [](const std::filesystem::path& p) {
        const std::u8string s = p.u8string();
        return std::string(s.begin(), s.end());
    };
    std::FILE* d = std::fopen(utf8(ordner / "mit blank.kvr").c_str(), "wb");
    ASSERT_NE(d, nullptr);
    std::fclose(d);
    const std::string datei = utf8(ordner / "mit blank.kvr");
    const std::string teil1 = utf8(ordner / "mit");
    const std::string fehlt = utf8(ordner / "fehlt.kvr");
    const struct { std::vector<std::string> parameter; std::string soll; } faelle[] = {
        {{}, ""},
        {{teil1, "blank.kvr"}, datei},           // a blank in the path, given without quotes
        {{datei}, datei},
        {{datei, "-x"}, datei},                  // joining stops at the first existing name
        {{teil1, "blank.kvr", "rest"}, datei},
        {{fehlt}, ""},
        {{teil1, "nichts"}, ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.soll);
        system->parameter = f.parameter;
        const std::string name = befehlszeilendatei();
        EXPECT_EQ(name, f.soll.empty() ? "" : langerdateiname(f.soll));
        if (!f.soll.empty()) {
            EXPECT_TRUE(dateiexistiert(name));
        }
    }
}

// The hatch symbols are read at start from the program folder; a damaged
// file leaves the library empty without a word, and the program goes on.
TEST_F(starttest, symbolbibliothekbeimstart) {
    const std::string altesprogramm = system->programm;
    system->programm = (ordner / "kruv.exe").string();
    const auto datei = ordner / "DrawletSymbols.syb";
    const std::pair<const char*, int> faelle[] = {
        {"Symbol V. 2\r\n1\r\nKreuz\r\n10 10\r\n1\r\n0 0 10 10\r\n", 1},
        {"Symbol V. 2\r\n1\r\nKreuz\r\n10 10\r\nzwei\r\n", 0},
        {"Symbol V. 2\r\n5\r\nKreuz\r\n10 10\r\n1\r\n", 0},
    };
    for (const auto& [inhalt, anzahl] : faelle) {
        std::ofstream(datei, std::ios::binary) << inhalt;
        boxen.gezeigt.clear();
        startzustand();
        EXPECT_EQ(symbolliste.count(), anzahl);
        EXPECT_EQ(symbolliste.dataname, datei.string());
        EXPECT_TRUE(boxen.gezeigt.empty());
    }
    system->programm = altesprogramm;
    symbolliste.Clear();
}

TEST_F(starttest, registryspeicher) {
    const struct {
        const char* name;
        bool zahl;
        std::int32_t anzahl;
        bool wert1;
        bool gefunden;
    } faelle[] = {
        {"erster start", false, 0, false, false},
        {"anzahl ohne wert", true, 1, false, false},   // missing is not found, never 0.0
        {"vollstaendig", true, 1, true, true},
        {"unsinnige anzahl", true, -3, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        registry.werte.clear();
        if (f.zahl) {
            ASSERT_TRUE(registry.schreibezahl("QOR-KRUV", "QOR-KRUVtmyregistry", f.anzahl));
        }
        if (f.wert1) {
            ASSERT_TRUE(registry.schreibereell("QOR-KRUV", "QOR-KRUVtmyregistry1", 5.0));
        }
        tmyregistry r("QOR-KRUV", "");
        double w = -1;
        EXPECT_EQ(r.getwert(1, w), f.gefunden);
        EXPECT_EQ(r.wasvorhanden(), f.gefunden);
        if (f.gefunden) {
            EXPECT_EQ(w, 5.0);
        }
        // Values set replace those read.
        r.wertesetzen(6.0);
        EXPECT_TRUE(r.getwert(1, w));
        EXPECT_EQ(w, 6.0);
        EXPECT_FALSE(r.getwert(2, w));
        EXPECT_TRUE(r.schreiben());
    }
    registry.gesperrt = true;
    tmyregistry r("QOR-KRUV", "");
    r.wertesetzen(1.0);
    EXPECT_FALSE(r.schreiben());
}

// Registry values are outside input (a user, another program or a damaged
// profile may change them): each setting takes only a value it may hold, and
// anything else leaves its default. The program reads them at start.
TEST_F(starttest, registrywerte) {
    using twert = std::variant<std::monostate, std::string, std::int32_t, double>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unendlich = std::numeric_limits<double>::infinity();
    const std::int32_t gross = std::numeric_limits<std::int32_t>::max();
    const std::int32_t klein = std::numeric_limits<std::int32_t>::min();
    const std::string vorhanden = beispiel("vorhanden.kvr", {});
    const std::string altesprogramm = system->programm;
    system->programm = (ordner / "kruv.exe").string();
    std::ofstream((ordner / "KRUV.qor").string()) << "D:Knoten\nF:node\n";
    const struct {
        const char* einstellung;
        twert roh;
        std::variant<std::int32_t, std::string> genommen;
    } faelle[] = {
        // The mouse-wheel mode, value 1 of the number store: 5 or 6.
        {"mausrad", {}, 6}, {"mausrad", std::string("5"), 6}, {"mausrad", std::int32_t{5}, 6},
        {"mausrad", nan, 6}, {"mausrad", unendlich, 6}, {"mausrad", 1e300, 6}, {"mausrad", -1e300, 6},
        {"mausrad", 5.0, 5}, {"mausrad", 6.0, 6}, {"mausrad", 4.0, 6}, {"mausrad", 7.0, 6}, {"mausrad", 3.0, 6},
        {"mausrad", 5.4, 5}, {"mausrad", 4.5, 6}, {"mausrad", 6.5, 6},
        // The translator's switches: dialogs 0 or 1, pictures 0 or 2, language 0 to 4.
        {"schalter_dialog_uebersetzen", {}, 1}, {"schalter_dialog_uebersetzen", std::string("0"), 1},
        {"schalter_dialog_uebersetzen", 0.0, 1}, {"schalter_dialog_uebersetzen", std::int32_t{0}, 0},
        {"schalter_dialog_uebersetzen", std::int32_t{1}, 1}, {"schalter_dialog_uebersetzen", std::int32_t{-1}, 1},
        {"schalter_dialog_uebersetzen", std::int32_t{2}, 1}, {"schalter_dialog_uebersetzen", gross, 1},
        {"schalter_dialog_uebersetzen", klein, 1},
        {"schalter_graphik_uebersetzen", {}, 2}, {"schalter_graphik_uebersetzen", std::int32_t{0}, 0},
        {"schalter_graphik_uebersetzen", std::int32_t{2}, 2}, {"schalter_graphik_uebersetzen", std::int32_t{1}, 2},
        {"schalter_graphik_uebersetzen", std::int32_t{3}, 2}, {"schalter_graphik_uebersetzen", std::int32_t{-2}, 2},
        {"schalter_graphik_uebersetzen", gross, 2},
        {"allesuebersetzen_de_uk_es_ru", {}, 0}, {"allesuebersetzen_de_uk_es_ru", std::int32_t{0}, 0},
        {"allesuebersetzen_de_uk_es_ru", std::int32_t{1}, 1}, {"allesuebersetzen_de_uk_es_ru", std::int32_t{2}, 2},
        {"allesuebersetzen_de_uk_es_ru", std::int32_t{3}, 3}, {"allesuebersetzen_de_uk_es_ru", std::int32_t{4}, 4},
        {"allesuebersetzen_de_uk_es_ru", std::int32_t{-1}, 0}, {"allesuebersetzen_de_uk_es_ru", std::int32_t{5}, 0},
        {"allesuebersetzen_de_uk_es_ru", klein, 0},
        // The first recent file: the name of a file; names on A: and B: are not tested.
        {"Datei1", {}, ""}, {"Datei1", std::int32_t{1}, ""}, {"Datei1", vorhanden, vorhanden},
        {"Datei1", std::string("A:\\netz.kvr"), "A:\\netz.kvr"}, {"Datei1", vorhanden + "\t", ""},
        {"Datei1", std::string("A:\\a|b.kvr"), ""}, {"Datei1", std::string("A:\\a\x01.kvr"), ""},
        {"Datei1", std::string("A:\\\xC3.kvr"), ""},
        {"Datei1", "A:\\" + std::string(252, 'x') + ".kvr", "A:\\" + std::string(252, 'x') + ".kvr"},   // 259 long
        {"Datei1", "A:\\" + std::string(253, 'x') + ".kvr", ""},
    };
    for (const auto& f : faelle) {
        const std::string name = f.einstellung;
        SCOPED_TRACE(name + " " + testing::PrintToString(f.roh.index()));
        registry.werte.clear();
        registry.werte["QOR-KRUV\\Kennung"] = std::string("QOR-KRUV####");
        const std::string schluessel =
            "QOR-KRUV\\" + (name == "mausrad" ? std::string("QOR-KRUVtmyregistry1") : name);
        // The switches are read in order and the reading ends at a missing
        // one: the others hold their defaults.
        registry.werte["QOR-KRUV\\schalter_dialog_uebersetzen"] = std::int32_t{1};
        registry.werte["QOR-KRUV\\schalter_graphik_uebersetzen"] = std::int32_t{2};
        registry.werte["QOR-KRUV\\allesuebersetzen_de_uk_es_ru"] = std::int32_t{0};
        registry.werte["QOR-KRUV\\QOR-KRUVtmyregistry"] = std::int32_t{1};
        registry.werte.erase(schluessel);
        std::visit(
            [&](const auto& w) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(w)>, std::monostate>) {
                    registry.werte[schluessel] = w;
                }
            },
            f.roh);
        programmzustandzuruecksetzen();
        dateilistezuruecksetzen();
        diensteanschliessen(*fensterumgebung);
        startmenueaufbauen();
        ASSERT_NE(uebersetzer, nullptr);
        ASSERT_TRUE(uebersetzer->vorhanden());
        const auto& u = *uebersetzer;
        const std::map<std::string, std::variant<std::int32_t, std::string>> ist = {
            {"mausrad", programmzustand.mausradmodus},
            {"schalter_dialog_uebersetzen", u.schalter_dialog_uebersetzen},
            {"schalter_graphik_uebersetzen", u.schalter_graphik_uebersetzen},
            {"allesuebersetzen_de_uk_es_ru", u.allesuebersetzen_de_uk_es_ru},
            {"Datei1", dateiliste.eintraege[0]},
        };
        EXPECT_EQ(ist.at(name), f.genommen);
        uebersetzer.reset();
    }
    system->programm = altesprogramm;
}

using malertest = tmalertest;

TEST_F(malertest, modiundunbekannte) {
    // Nothing before data are loaded.
    EXPECT_TRUE(zeichnen(tdarstellung::netz).empty());
    rbeispielvorgabe v;
    v.feld = 1;
    v.nx = 10;
    v.ny = 6;
    ASSERT_TRUE(laden(beispiel("b.kvr", v)));
    bloecke().allgemeinlegende.boollegende = 6;   // it names the mesh only
    zeichnen(tdarstellung::netz);
    const auto netz = zeichnen(tdarstellung::netz);
    EXPECT_FALSE(netz.empty());
    EXPECT_TRUE(zeichnen(tdarstellung::einzelwertabfrage) == netz);
    EXPECT_EQ(system->piepser, 0);
    // A mode without its picture: three beeps and the mesh.
    EXPECT_TRUE(zeichnen(darstellungausbyte(99)) == netz);
    EXPECT_EQ(system->piepser, 3);
    // Isolines of a quantity outside 1..3 draw no picture, but the sheet.
    ergebnisdaten.isoliniengroesse = 7;
    const auto ohne = zeichnen(tdarstellung::isolinien);
    EXPECT_LT(ohne.size(), netz.size());
    ergebnisdaten.isoliniengroesse = 1;
    const auto iso = zeichnen(tdarstellung::isolinien);
    EXPECT_GT(iso.size(), ohne.size());
}

}  // namespace

namespace {

// The legends in their fixed order, then the drawings of the picture and
// the title block.
TEST_F(malertest, legendenfolge) {
    ASSERT_TRUE(laden(beispiel("b.kvr", {})));
    protokollobjekte();
    zeichnen(tdarstellung::netz);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"legende5:zeichnen", "legende4:zeichnen", "legende7:zeichnen",
                                                   "legende6:zeichnen", "legende3:zeichnen", "legende8:zeichnen",
                                                   "legende2:zeichnen", "legende1:zeichnen",
                                                   "hauptzeichnung:zeichnen", "kopfzeichnung:zeichnen"}));
}

TEST_F(malertest, waermedatei) {
    rbeispielvorgabe v;
    v.kennung = "WUZONEUWIN95_03";
    v.systemart = 4;
    v.zeitschritte = 2;
    v.waerme = true;
    ASSERT_TRUE(laden(beispiel("w.kvr", v)));
    EXPECT_FALSE(ergebnisdaten.stroemungsdaten);
    ASSERT_EQ(menue().size(), 7u);
    EXPECT_EQ(menue()[1].eintraege[4].text.substr(0, 14), " &Temperaturen");
    zeichnen(tdarstellung::netz);
    const auto netz = zeichnen(tdarstellung::netz);
    ASSERT_TRUE(isolinienaufsetzen(false));
    EXPECT_GT(zeichnen(tdarstellung::isolinien).size(), netz.size() / 4);
    // The heat menu's quit command is 112.
    boxen.antworten = {2};
    tastegedrueckt('Q', true);
    EXPECT_EQ(gesendet, std::vector<int>{112});
}

}  // namespace

namespace {

// The sheet written as DXF the way the output chooser will: the writer is
// the installed device 2, the painter hands it the plan's world.
TEST_F(malertest, dxfausgabe) {
    rbeispielvorgabe v;
    v.nx = 4;
    v.ny = 2;
    ASSERT_TRUE(laden(beispiel("d.kvr", v)));
    diensteanschliessen(*fensterumgebung);
    EXPECT_EQ(&dxfausgabe(), &outdxf);
    grafik.dxfziel = &outdxf;
    dienste.setze(&grafik);
    uebersetzer.reset();
    const std::string datei = (ordner / "plan.dxf").string();
    const auto schreiben = [&](tdarstellung modus) {
        EXPECT_TRUE(outdxf.Initplot(datei, plan.blattbreite, plan.blatthoehe));
        plan.planausgabegeraet = geraetdxf;
        geraetezustand.ausgabegeraet = geraetdxf;
        ergebnisdaten.darstellungsmodus = modus;
        EXPECT_TRUE(bildzeichnen("x.cad", false));
        plan.planausgabegeraet = geraetbildschirm;
        geraetezustand.ausgabegeraet = geraetbildschirm;
        EXPECT_TRUE(outdxf.closeplot());
        // The x and y of every LINE and VERTEX.
        std::ifstream f(datei, std::ios::binary);
        std::vector<std::pair<double, double>> punkte;
        std::string code, wert, x;
        bool linie = false;
        while (std::getline(f, code) && std::getline(f, wert)) {
            code = leerzeichenweg(code.substr(0, code.size() - 1));
            wert = wert.substr(0, wert.size() - 1);
            if (code == "0") {
                linie = wert == "LINE" || wert == "VERTEX";
            } else if (linie && (code == "10" || code == "11")) {
                x = wert;
            } else if (linie && (code == "20" || code == "21")) {
                punkte.emplace_back(std::stod(x), std::stod(wert));
            }
        }
        return punkte;
    };
    // The mesh lies in the world window: its corner nodes are line ends.
    const auto welt = schreiben(tdarstellung::netz);
    ASSERT_FALSE(welt.empty());
    const double toleranz = (plan.xm2 - plan.xm1) / 1000;
    for (const auto& [wx, wy] : {std::pair{0.0, 0.0}, std::pair{1000.0, 500.0}}) {
        const bool gefunden = std::any_of(welt.begin(), welt.end(), [&](const auto& p) {
            return std::fabs(p.first - wx) < toleranz && std::fabs(p.second - wy) < toleranz;
        });
        EXPECT_TRUE(gefunden) << wx << " " << wy;
    }
    // A picture without a world (the hydrograph mode) is written on the sheet.
    const auto blatt = schreiben(tdarstellung::ganglinien);
    ASSERT_FALSE(blatt.empty());
    const double einheit = 297.0 / 14270;      // one device unit on the sheet
    for (const auto& [bx, by] : blatt) {
        EXPECT_GE(bx, -einheit);
        EXPECT_LE(bx, plan.blattbreite + einheit);
        EXPECT_LE(by, plan.blatthoehe + einheit);
    }
    outdxf.zuruecksetzen();
}

}  // namespace

}  // namespace start_test
