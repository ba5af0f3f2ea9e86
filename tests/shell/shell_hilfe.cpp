/*
 * Gives each shell test a fresh program state on the headless platform and takes it down again.
 * SetUp installs the test's services, resets the global state, builds the plot and sheet objects
 * and makes an empty folder; TearDown releases them. Message boxes from the result code and from
 * the base code both end in boxantwort, and commands the window sends reach the running test
 * through aktuellershelltest.
 */
#include "tests/shell/shell_hilfe.h"

#include "base/dateien.h"
#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "shell/dienste.h"
#include "shell/laden.h"
#include "shell/start.h"

rboxen boxen;
tshelltest* aktuellershelltest = nullptr;

namespace {

// The box is noted before the queue is asked, so a box no test expected still shows up in gezeigt.
// With antworten = {2} the first box returns 2 and the next one 1. The last parameter is ignored.
int boxantwort(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int) {
    boxen.gezeigt.push_back(
        ohnenamenmarken(std::string(titel) + "|" + std::string(zeilen) + "|" + std::string(knoepfe)));
    if (boxen.antworten.empty()) {
        return 1;
    }
    const int a = boxen.antworten.front();
    boxen.antworten.pop_front();
    return a;
}

struct tumgebung : tergebnisumgebung {
    int meldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe) override {
        return boxantwort(titel, zeilen, knoepfe, 1);
    }
    void mauszeiger(tmauszeiger) override {}
    // The field after each step as the program fills it.
    void maechtigkeitflurabstand(bool maechtigkeit) override { shell.maechtigkeitflurabstand(maechtigkeit); }
    // The plan drawing's hooks as the program answers them.
    void zeichnunggroessevorher(double b, double h) override { shell.zeichnunggroessevorher(b, h); }
    void zeichnunggroessenachher(double b, double h, bool m) override { shell.zeichnunggroessenachher(b, h, m); }
    void zeichnungausdehnung(double& x1, double& x2, double& y1, double& y2) override {
        shell.zeichnungausdehnung(x1, x2, y1, y2);
    }
    tshellergebnisumgebung shell;
};
tumgebung umgebung;

struct tboxen : tbasisumgebung {
    int meldungsbox(std::string_view t, std::string_view z, std::string_view k, int v) override {
        return boxantwort(t, z, k, v);
    }
    // Translated as the program's box does.
    int uebersetztemeldungsbox(std::string_view t, std::string_view z, std::string_view k, int v) override {
        // Translation comes before the noting, so gezeigt holds the translated text here, but the
        // text as passed for meldungsbox.
        return boxantwort(uebersetze(t, 5, 2), uebersetze(z, 5, 2), uebersetze(k, 5, 2), v);
    }
    // The leading :: picks the free function; without it the member would call itself without end.
    std::string uebersetzedialog(std::string_view text) override { return ::uebersetzedialog(text); }
    std::string uebersetzeteile(std::string_view text) override { return uebersetze(text, 5, 2); }
};
tboxen basis;
tgrafikumgebung grafik;

// The window object lives outside any fixture, so it finds the test through the global pointer,
// which is null before SetUp and after TearDown.
void senden(int n) { aktuellershelltest->gesendet.push_back(n); }

struct tfenster : tfensterumgebung {
    void befehlsenden(int n) override { senden(n); }
};
tfenster fenster;

}  // namespace

void tshelltest::SetUp() {
    aktuellershelltest = this;
    system = static_cast<theadlesssystem*>(plattform.system);
    // The system object belongs to the platform and outlives the test, so counts and lists from an
    // earlier test must be cleared here.
    system->piepser = 0;
    system->neuzeichnungen.clear();
    system->meldungen.clear();
    dienste.setze(&registry).setze(&standarddialoge).setze(&oberflaeche);
    boxen = {};
    dienste.setze(&basis).setze(&grafik).setze(&umgebung);
    ASSERT_TRUE(ergebnisdatenanlegen());
    // These globals are shared by all tests in the process; a value left by one test would
    // otherwise reach the next.
    ergebnisdatenzuruecksetzen();
    geraetezustandzuruecksetzen();
    programminfo.programmname = "QOR-KRUV";
    planzuruecksetzen();
    allezeiten = {};
    programmzustandzuruecksetzen();
    menuezustandzuruecksetzen();
    dateilistezuruecksetzen();
    fensterteile = {};
    dienste.setze(&fenster);
    // The plotting layer as the program's start leaves it before the sheet
    // objects are made: the standard vector set loaded from the program
    // folder, no other font in a slot.
    programminfo.programmordner = laufzeitordner();
    plotzustandzuruecksetzen();
    textzustandzuruecksetzen();
    schriftzustandzuruecksetzen();
    schriftslotsinit();
    textslotsstarten();
    plotzustand.standardgeladen = true;
    hauptplot = std::make_unique<tnew3d>();
    blattobjekteanlegen();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name keep the folders apart, for example kruv_shell_malertest_waermedatei.
    ordner = std::filesystem::temp_directory_path() /
             (std::string("kruv_shell_") + info->test_suite_name() + "_" + info->name());
    // A run that ended before TearDown may have left its folder behind.
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
}

void tshelltest::TearDown() {
    sicherungskopieloeschen();
    hauptplot.reset();
    blattobjektefreigeben();
    registryspeicher.reset();
    fensterteile = {};
    // Runs while the service objects still exist, as they are destroyed with the fixture after
    // TearDown.
    dienste.zuruecksetzen();
    std::error_code f;
    // The overload with an error code does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::filesystem::remove_all(ordner, f);
    aktuellershelltest = nullptr;
}

void tshelltest::protokollobjekte() {
    auto& o = blattobjekte;
    // The table points at the owning pointers themselves, so the loop swaps each object in place
    // and the one made in SetUp is destroyed.
    const std::pair<std::unique_ptr<tblattobjekt>*, const char*> namen[] = {
        {&o.lupe, "lupe"},
        {&o.ausschnitt, "ausschnitt"},
        {&o.verschieber, "verschieber"},
        {&o.hauptzeichnung, "hauptzeichnung"},
        {&o.schnittzeichnung, "schnittzeichnung"},
        {&o.zeitzeichnung, "zeitzeichnung"},
        {&o.kopfzeichnung, "kopfzeichnung"},
        {&o.ganglinienobjekt, "ganglinienobjekt"},
        {&o.schnittobjekt, "schnittobjekt"},
        {&o.wassermengenviereck, "wassermengenviereck"},
        {&o.wassermengenschnitt, "wassermengenschnitt"},
        {&o.punktwahl, "punktwahl"},
    };
    for (const auto& [zeiger, name] : namen) {
        *zeiger = std::make_unique<tprotokollobjekt>(name, protokoll);
    }
    for (std::size_t i = 0; i < o.legenden.size(); ++i) {
        // Names count from 1 and indices from 0: legenden[4] is noted as "legende5".
        o.legenden[i] = std::make_unique<tprotokollobjekt>("legende" + std::to_string(i + 1), protokoll);
    }
}

std::string tshelltest::beispiel(const std::string& name, const rbeispielvorgabe& v) {
    const std::string pfad = (ordner / name).string();
    EXPECT_TRUE(beispieldateischreiben(v, pfad));
    return pfad;
}

bool tshelltest::laden(const std::string& datei) {
    // The answer must be queued before the load asks for it. The NUL is added as a one-character
    // string because appending the literal "\0" would add nothing.
    standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    return dateieinlesen(projektaendern(), {.mitdialog = true});
}
