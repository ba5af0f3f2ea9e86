// Menus, status bar texts and tooltips in the chosen language.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/ikonenleiste.h"
#include "base/dialogs/menue.h"
#include "base/dialogs/statuszeile.h"
#include "base/dialogs/uebersetzer.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/oberflaeche.h"
#include "platform/headless/registry.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace menue_uebersetzung_test {

namespace {

namespace fs = std::filesystem;

// Runs menus and bars against a translator fed from small tables in a temporary folder. In each
// table a D: line holds the German text and the F: line below it the translation; KRUV.qor gives
// English, KRUV_es.qor Spanish. The translator, tabellendateien and the menu state are global, so
// without the resets one test's leftovers would reach the next.
class uebersetzungtest : public ::testing::Test {
protected:
    theadlessdateisystem dateisystem;
    theadlesseingabe eingabe;
    theadlessregistry registry;
    theadlessoberflaeche oberflaeche;
    fs::path ordner = fs::temp_directory_path() / "kruv_menue_uebersetzung";

    void SetUp() override {
        dienste_.setze(&dateisystem).setze(&eingabe).setze(&registry).setze(&oberflaeche);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        schreibe("KRUV.qor",
                 "D:&Datei\nF:&File\nD:&Laden|\nF:&Load|\nD:&Beenden|\nF:&Exit|\n"
                 "D:&Netz|&Gitter|\nF:&Mesh|&Grid|\nD:Lese Datei\nF:Reading file\nD:Knoten\nF:Nodes\n"
                 "D:Datei laden\nF:Load file\n");
        schreibe("KRUV_es.qor", "D:Datei laden\nF:Cargar archivo\n");
        const std::string o = ordner.string() + "/";
        // The three folder fields name the same folder, which already holds both tables at this
        // point.
        uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{o, o, o});
        tabellendateien.clear();
        menuezustandzuruecksetzen();
    }
    void TearDown() override {
        uebersetzer.reset();
        tabellendateien.clear();
        dienste_.zuruecksetzen();
        // The error_code overload keeps a failed removal from throwing during the clean-up.
        std::error_code e;
        fs::remove_all(ordner, e);
    }
    void schreibe(const char* name, std::string_view inhalt) {
        // Binary mode keeps the line ends as written; text mode on Windows would turn each into
        // two characters.
        std::FILE* f = std::fopen((ordner / name).string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(inhalt.data(), 1, inhalt.size(), f);
        std::fclose(f);
    }

private:
    // Declared last and therefore destroyed first, before the service objects it was given.
    tdienste dienste_;
};

TEST_F(uebersetzungtest, menuetexte) {
    ASSERT_TRUE(uebersetzer->vorhanden());
    uebersetzer->allesuebersetzen_de_uk_es_ru = 2;
    tmenue m;
    menuereset(m);
    // The table has no key for this whole list, so the items are looked up singly, with their bar
    // as part of the key. The separator keeps its place, which is why "&Exit" is entry 2.
    menuepopup(m, "&Datei", "&Laden|S|&Beenden|");   // item by item
    menuepopup(m, "&Netz", "&Netz|&Gitter|");          // the whole list has a translation
    menuepopup(m, "&Hilfe", "&Info|");                 // none at all
    const auto plan = menueplan(m, {});
    EXPECT_EQ(plan[0].titel, "&File");
    EXPECT_EQ(plan[0].eintraege[0].text, " &Load");
    EXPECT_EQ(plan[0].eintraege[2].text, " &Exit");
    EXPECT_EQ(plan[1].eintraege[0].text, " &Mesh");
    EXPECT_EQ(plan[1].eintraege[1].text, " &Grid");
    EXPECT_EQ(plan[2].titel, "&Hilfe");
    EXPECT_EQ(plan[2].eintraege[0].text, " &Info");
}

TEST_F(uebersetzungtest, statustexte) {
    uebersetzer->allesuebersetzen_de_uk_es_ru = 2;
    tstatusbar s(tfensterid{7}, 4, "Status");
    s.init();
    s.setzetext("Lese Datei", 1, 0);
    // A last argument of 1 keeps the text untranslated; 0 sends it through the table.
    s.setzetext("Lese Datei", 2, 1);
    s.setzetext("Knoten 12", 3, 0);            // part-text replacement
    EXPECT_EQ(s.holetext(1), "Reading file");
    EXPECT_EQ(s.holetext(2), "Lese Datei");
    EXPECT_EQ(s.holetext(3), "Nodes 12");
}

TEST_F(uebersetzungtest, tooltipsinderaktivensprache) {
    ASSERT_TRUE(uebersetzer->spanishavailable());
    tsmarty l("Kruv", tfensterid{7}, 3);
    // One call fills the text for several languages: index 1 is English, 2 Spanish and 3 Russian.
    l.setikon(2, 273, 101, 0);
    EXPECT_EQ(l.knoepfe[1].smarttext[1], "Load file");
    EXPECT_EQ(l.knoepfe[1].smarttext[2], "Cargar archivo");
    // No Russian table: the current language's text (value 0 counts as English).
    EXPECT_EQ(l.knoepfe[1].smarttext[3], "Load file");
    // Switched to German before the buttons are created, so the surface receives the German text,
    // which is not among the stored translations checked above.
    uebersetzer->allesuebersetzen_de_uk_es_ru = 1;
    l.createikons(12, 0);
    const auto f = static_cast<std::uintptr_t>(l.hhwndback);
    EXPECT_EQ(oberflaeche.ikonenleisten.at(f).tooltips[1], "Datei laden");
    // The language dialog switches the main bar's tooltips.
    ikonenleiste = &l;
    uebersetzer->allesuebersetzen_de_uk_es_ru = 3;
    ASSERT_NE(basisumgebung, nullptr);
    // Works on the bar in the global ikonenleiste. That pointer refers to the local l, so it is
    // set back to null before l ends.
    basisumgebung->tooltipswechseln();
    EXPECT_EQ(oberflaeche.ikonenleisten.at(f).tooltips[1], "Cargar archivo");
    ikonenleiste = nullptr;

    // Without a Spanish table the dialog switch chooses English or German.
    uebersetzer->spanischvorhanden = 6;
    // The language value is still 3, Spanish, but the table now counts as absent, so 0 gives
    // German and 1 gives English.
    uebersetzer->schalter_dialog_uebersetzen = 0;
    EXPECT_EQ(l.tooltip(1), "Datei laden");
    uebersetzer->schalter_dialog_uebersetzen = 1;
    EXPECT_EQ(l.tooltip(1), "Load file");
}

TEST_F(uebersetzungtest, bildfilterenglisch) {
    uebersetzer->allesuebersetzen_de_uk_es_ru = 2;
    // With start position 0 rfind can match nowhere but at the beginning, so this tests for a
    // prefix.
    EXPECT_EQ(bildfilter(uebersetzer->schalter_dialog_uebersetzengesetzt()).rfind("All images|", 0), 0u);
}

}  // namespace

}  // namespace menue_uebersetzung_test
