// What the user reads in English, taken where it reaches the headless
// platform (the dialogs as run, the status bar, the texts drawn), after
// every layer of the program: names from the disk and the file shown as
// they are, each text translated once, no mark of a name left.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/dialogs/uebersetzer.h"
#include "base/textcodec.h"
#include "legends/bodenlegende.h"
#include "results/differenz.h"
#include "platform/headless/metadatei.h"
#include "shell/befehle.h"
#include "shell/dienste.h"
#include "tests/fehlerdateisystem.h"
#include "tests/shell/plandialoge.h"
#include "tests/shell/shell_hilfe.h"

namespace gezeigtetexte_test {

namespace {

constexpr int id(int nr) { return nr + 100; }

bool mitmarke(std::string_view t) {
    return t.find("\xE2\x81\xA8") != std::string_view::npos || t.find("\xE2\x81\xA9") != std::string_view::npos;
}

class gezeigtetextetest : public tmalertest {
protected:
    tplandialoge dialoge;
    tshellbasisumgebung programmbasis;         // the program's own boxes
    tshellgrafikumgebung programmgrafik;
    tshellergebnisumgebung programmergebnis;   // the result layer's messages in the program's box
    tfehlerdateisystem fs;
    theadlessmetadateien meta;
    tdienste programm;
    std::filesystem::path deutsch;             // a folder named with German words and blanks

    void SetUp() override {
        tmalertest::SetUp();
        dialoge.messbar = false;
        dialoge.vorgabeknoepfe = 20;           // boxes beyond the plans take their default button
        programm.setze(&dialoge).setze(&fs).setze(&meta).setze(&programmbasis).setze(&programmgrafik).setze(&programmergebnis);
        const std::string o = laufzeitordner();
        tabellendateien.clear();
        uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{o, o, o});
        uebersetzer->lesen("Units", 0);
        uebersetzer->schalter_dialog_uebersetzen = 1;
        uebersetzer->schalter_graphik_uebersetzen = 2;
        deutsch = ordner / "Daten" / "Boden" / "Schnitt Süd";
        std::filesystem::create_directories(deutsch);
    }
    void TearDown() override {
        textsammler = nullptr;
        uebersetzer.reset();
        tabellendateien.clear();
        programm.zuruecksetzen();
        tmalertest::TearDown();
    }
    // Titles and item texts of the dialogs run from the first one on.
    std::vector<std::string> gezeigt(std::size_t ab) const {
        std::vector<std::string> t;
        for (std::size_t i = ab; i < dialoge.laeufe.size(); ++i) {
            t.push_back(dialoge.laeufe[i].titel);
            for (const auto& e : dialoge.laeufe[i].elemente) {
                t.push_back(e.text);
            }
        }
        return t;
    }
};

// Flow over three stored steps: a file the difference data set takes.
rbeispielvorgabe instationaer() {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.zeitschritte = 3;
    return v;
}

std::string alle(const std::vector<std::string>& texte) {
    std::string a;
    for (const auto& t : texte) {
        a += "[" + t + "]";
    }
    return a;
}

}  // namespace

// A save onto a full disk, in a folder with German words: the box names
// the file as it is on the disk, in English around it.
TEST_F(gezeigtetextetest, schreibfehlernenntdateiwieaufplatte) {
    struct rfall {
        const char* was;
        const char* datei;
        std::function<void(tplandialoge&)> befehl;
        const char* englisch;                  // a line of the box
    };
    const rfall faelle[] = {
        {"settings", "Knoten Boden.alg", [](tplandialoge&) { befehlausfuehren(521); },
         "Error while saving the file"},
        {"metafile", "Knoten Boden.emf",
         [](tplandialoge& d) {
             d.plan([](const rdialoglauf&) { return tdialogantwort().klick(id(6)); });
             befehlausfuehren(111);
         },
         "could not be written completely !"},
        {"difference data set", "Knoten Boden.kvr",
         [this](tplandialoge& d) {
             // 108 with file 2 set (of the same mesh), the new file chosen through its button.
             differenznamen.datei2 = beispiel("zwei.kvr", instationaer());
             d.antworten.push_back(tdialogantwort().klick(id(9)));
             d.antworten.push_back(tdialogantwort().klick(id(10)));
             befehlausfuehren(108);
         },
         "The disk is full !"},
    };
    ASSERT_TRUE(laden(beispiel("brunnen.kvr", instationaer())));
    (void)zeichnen(tdarstellung::netz);
    for (const rfall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string datei = (deutsch / f.datei).string();
        std::ofstream(datei, std::ios::binary) << "alt";
        const std::size_t ab = dialoge.laeufe.size();
        standarddialoge.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
        fs.platz = 0;
        f.befehl(dialoge);
        fs.platz = -1;
        const std::vector<std::string> texte = gezeigt(ab);
        const std::string a = alle(texte);
        EXPECT_NE(a.find(f.datei), std::string::npos) << a;
        EXPECT_NE(a.find(f.englisch), std::string::npos) << a;
        EXPECT_EQ(a.find("Nodes"), std::string::npos) << a;
        EXPECT_EQ(a.find("Soil"), std::string::npos) << a;
        EXPECT_FALSE(mitmarke(a)) << a;
    }
}

// Soils named with words of the table: the soil legend draws each name as
// the file holds it.
TEST_F(gezeigtetextetest, bodennamenimbild) {
    struct rsammler : ttextsammler {
        std::vector<std::string> gezeichnet;
        void gefragt(std::string_view text, int, int werbinich, std::string_view) override {
            if (werbinich == 0) {
                gezeichnet.emplace_back(text);
            }
        }
    } sammler;
    rbeispielvorgabe v;
    v.boeden = 5;
    ASSERT_TRUE(laden(beispiel("boeden.kvr", v)));
    auto& d = ergebnisdaten;
    const std::vector<std::string> namen = {"Boden", "Rest", "Fundament", "Kies über Ton", "Schnitt Süd"};
    for (std::size_t i = 1; i <= namen.size(); ++i) {
        d.boeden[i].bezei = namen[i - 1];
    }
    d.mitbodennamen = true;
    textsammler = &sammler;
    tbodenlegende l;
    l.paint();
    textsammler = nullptr;
    const std::string a = alle(sammler.gezeichnet);
    for (const std::string& n : namen) {
        EXPECT_NE(std::find(sammler.gezeichnet.begin(), sammler.gezeichnet.end(), n), sammler.gezeichnet.end())
            << n << " in " << a;
    }
    for (const char* englisch : {"Other", "Foundation", "Section"}) {
        EXPECT_EQ(a.find(englisch), std::string::npos) << a;
    }
    EXPECT_FALSE(mitmarke(a)) << a;
}

}  // namespace gezeigtetexte_test
