#include <fstream>
#include <iterator>
#include <memory>

#include "base/programm.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/model/objektsatz.h"
#include "evaluation/auswertungseinstellungen.h"
#include "legends/legendeneinstellungen.h"
#include "platform/headless/eingabe.h"
#include "results/ansichtdialoge.h"
#include "results/einheitentexte.h"
#include "results/knotenwerte.h"
#include "shell/auswertung.h"
#include "shell/befehle.h"
#include "shell/laden.h"
#include "shell/projektbloecke.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"
#include "tests/shell/shell_hilfe.h"
#include "tests/testdaten.h"

namespace zeichnungsbloecke_test {

namespace {

std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

const std::string marke{"\x11\x27\0\0", 4};     // the result file marked as saved

std::string fixtur(const std::string& name) { return lesen(testdaten() + "/auswertung/" + name); }

// One Windows font of a font-slot block.
std::string schrifteintrag(int slot, const std::string& name, int gewicht, int kursiv) {
    return std::to_string(slot) + " Nummer des Zeichensatznamens\r\n" + name + "\r\n1  Artset\r\n-16 0 0 0 " +
           std::to_string(gewicht) + " " + std::to_string(kursiv) + " 0 0 0 0 0 0 34\r\n";
}

// Every font slot: its set's name, kind and glyph strokes, its Windows font.
std::string schriftslots() {
    std::string t;
    for (int s = 0; s < schriftslotanzahl; ++s) {
        const auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
        const auto& lf = schriftzustand.schriftslots[static_cast<std::size_t>(s)];
        t += std::to_string(s) + ":";
        if (c) {
            int striche = 0;
            for (const rglyphe& g : c->c) {
                striche += g.anzahl;
            }
            t += " " + c->charname + (c->charsetgeladen ? " geladen " : " leer ") + std::to_string(striche);
        }
        if (lf) {
            t += " | " + lf->lfFaceName + " " + std::to_string(lf->lfWeight) + " " + std::to_string(lf->lfItalic);
        }
        t += "\n";
    }
    return t;
}

// The evaluation file's drawing blocks read and written by the plan's
// drawing itself.
class zeichnungsbloecke : public tshelltest {
protected:
    theadlesseingabe eingabe;
    std::string kvr, da3;
    std::unique_ptr<tdrwlet> plan;

    void SetUp() override {
        tshelltest::SetUp();
        dienste.setze(&eingabe);
        auswertungseinstellungenzuruecksetzen();
        legendeneinstellungenzuruecksetzen();
        vorherzeit_ = zeitanzeige;
        zeitanzeige = {};
        titelangaben = {};
        ansichtzuruecksetzen();
        allezeiten.aktuell = {};
        sicherungskopiewaehlen(projektaendern());
        // The font-slot block of a drawing loads its sets from the program folder.
        programminfo.programmordner = laufzeitordner();
        // Fonts other tests loaded (a shown drawing keeps "Symbol" at hand)
        // would move the sets of the block to other slots.
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        rbeispielvorgabe v;
        v.nx = 4;
        v.ny = 3;
        kvr = beispiel("fixtur.kvr", v);
        da3 = (ordner / "fixtur.da3").string();
        plan = std::make_unique<tdrwlet>("Plan", tfensterid{}, 3);
        plan->setversion3(true, 4, true, true);
        bloecke().zeichnungen[0].anschliessen(plan.get());
    }
    void TearDown() override {
        bloecke().zeichnungen[0].anschliessen(nullptr);
        plan.reset();
        zeitanzeige = vorherzeit_;
        tshelltest::TearDown();
    }
    rzeitanzeige vorherzeit_;
    void mitauswertung(const std::string& text) {
        std::ofstream(kvr, std::ios::binary | std::ios::app).write(marke.data(), 4);
        std::ofstream(da3, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::vector<std::string> saetze() const {
        std::vector<std::string> s;
        for (int i = 0; i < plan->objekte().count(); ++i) {
            tzeilenschreiber f;
            mywrite(plan->objekte().get(i), f);
            s.push_back(f.nehmen());
        }
        return s;
    }
};

TEST_F(zeichnungsbloecke, dieplanzeichnunghaeltihrenblock) {
    mitauswertung(fixtur("v9.da3"));
    ASSERT_TRUE(laden(kvr));
    ASSERT_GT(plan->objekte().count(), 0);
    const auto gelesen = saetze();
    // A selection in the select tool: the evaluation file still gets every
    // object, and the drawing's undo stays.
    plan->setzeartcad(DWLbewegen_);
    tzeichnungsprobe::objekte(*plan).get(0).janein = 1;
    (void)tzeichnungsprobe::undo(*plan).addbewegt(false, 0, tzeichnungsprobe::objekte(*plan),
                                                  tzeichnungsprobe::redo(*plan));
    befehlausfuehren(102);
    EXPECT_EQ(plan->undoschritte().count(), 1);
    plan->nullsetzen();
    ASSERT_TRUE(laden(kvr));
    EXPECT_EQ(saetze(), gelesen);
}

// Files of versions 6 and 7 set the drawing in front and behind, yet carry
// no layer bit sets: every layer stays shown, in front.
TEST_F(zeichnungsbloecke, ohnebitsblockallesichtbar) {
    for (const char* name : {"v6.da3", "v7.da3"}) {
        SCOPED_TRACE(name);
        plan->set_drwlet_zuzerst_zuletzt_bits(3);
        plan->set_drwlet_ebenen_darstellen_bits(3);
        mitauswertung(fixtur(name));
        ASSERT_TRUE(laden(kvr));
        EXPECT_TRUE(bloecke().hauptzeichnung().getmitdrwletzuerstzuletzt());
        EXPECT_EQ(plan->get_drwlet_zuzerst_zuletzt_bits(), tdrwlet::allebits);
        EXPECT_EQ(plan->get_drwlet_ebenen_darstellen_bits(), tdrwlet::allebits);
    }
}

// A refused evaluation file leaves every font slot as the file before left
// it, though its plan drawing's block was read whole and had put its font
// into a slot: one of the two that share the name "Arial".
TEST_F(zeichnungsbloecke, abgelehntedateiaendertkeinenschriftslot) {
    const std::string v9 = fixtur("v9.da3");
    const std::string block = "5\r\n1   #\r\n1 Nummer des Zeichensatznamens\r\nSTANDARD.STZ\r\n0  Artset\r\n \r\n";
    const std::size_t p = v9.find(block);
    ASSERT_NE(p, std::string::npos);
    const auto mit = [&](const std::string& neu) { return v9.substr(0, p) + neu + v9.substr(p + block.size()); };
    textslotsstarten();  // the slots as the program's start leaves them
    mitauswertung(mit("9\r\n2   #\r\n" + schrifteintrag(0, "Arial", 400, 0) + schrifteintrag(1, "Arial", 400, 1)));
    ASSERT_TRUE(laden(kvr));
    ASSERT_TRUE(boxen.gezeigt.empty()) << boxen.gezeigt.front();
    const std::string nachher = schriftslots();
    ASSERT_NE(nachher.find("Arial geladen 0 | Arial 400 1"), std::string::npos) << nachher;
    // The second file names Times New Roman and is cut in its soils, after
    // every drawing block.
    std::string zweite = mit("5\r\n1   #\r\n" + schrifteintrag(1, "Times New Roman", 700, 0));
    zweite.resize(zweite.rfind("Boden 1"));
    std::ofstream(da3, std::ios::binary).write(zweite.data(), static_cast<std::streamsize>(zweite.size()));
    ASSERT_TRUE(laden(kvr));
    ASSERT_EQ(boxen.gezeigt.size(), 1u);
    EXPECT_NE(boxen.gezeigt[0].find("Fehler beim Lesen der Datei |" + da3), std::string::npos);
    EXPECT_EQ(schriftslots(), nachher);
}

}  // namespace

}  // namespace zeichnungsbloecke_test
