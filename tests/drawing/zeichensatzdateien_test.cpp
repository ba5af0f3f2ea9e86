#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/schrift.h"
#include "drawing/editor/kopcad.h"
#include "drawing/editor/zeichnung.h"
#include "graphics/plot.h"
#include "platform/headless/system.h"
#include "tests/drawing/dialogtest.h"
#include "tests/testdaten.h"

namespace zeichensatzdateien_test {

// Drawing and title-block files whose font-slot blocks name sets, loaded
// through the tool window's load command.

namespace {

std::string fixtur(const std::string& name) { return testdaten() + "/zeichnungen/" + name; }

// Every font slot as the program holds it: the set's name, kind and glyph
// strokes, and the Windows font.
std::string slots() {
    std::string t;
    for (int s = 0; s < schriftslotanzahl; ++s) {
        const auto& c = schriftzustand.zeichensaetze[static_cast<std::size_t>(s)];
        const auto& lf = schriftzustand.schriftslots[static_cast<std::size_t>(s)];
        t += std::to_string(s) + ": ";
        if (c) {
            t += c->charname + (c->charsetgeladen ? " geladen" : " leer") + " art " + std::to_string(c->artset);
            int striche = 0;
            for (const rglyphe& g : c->c) {
                striche += g.anzahl;
            }
            t += " striche " + std::to_string(striche);
        }
        if (lf) {
            t += " | " + lf->lfFaceName + " " + std::to_string(lf->lfHeight) + " " + std::to_string(lf->lfWeight) +
                 " " + std::to_string(lf->lfItalic) + " " + std::to_string(lf->lfPitchAndFamily);
        }
        t += "\n";
    }
    return t;
}

class zeichensatzdateien : public tzeichnungsdialogtest {
protected:
    // The tool window's load command on the file name, in place of what
    // the drawing holds ("Wie laden ?" answered "neu").
    bool laden(const std::string& name) {
        datei(true, name);
        return d->werkzeugbefehl(132);
    }
    // The saved file's lines from the font set's kind line "6" to the first record.
    std::string gespeicherteschriften() {
        const std::string name = ordner + "gespeichert.dlt";
        datei(true, name);
        EXPECT_TRUE(d->werkzeugbefehl(133));
        const std::string t = dateiinhalt(name);
        const std::size_t a = t.find("\r\n6\r\n");
        const std::size_t e = t.find(" & ", a);
        return a == std::string::npos || e == std::string::npos ? t : t.substr(a, t.rfind("\r\n", e) - a);
    }
};

}  // namespace

// A second file that names another font and is then refused leaves every
// slot as the first file left it: two slots of the same name count as free,
// and the refused file had put its font into one of them.
TEST_F(zeichensatzdateien, abgelehntedateiaendertkeinenslot) {
    struct rfall {
        const char* name;
        bool kopf;
        const char* endung;
    };
    for (const rfall& f : {rfall{"Zeichnung", false, ".dlt"}, rfall{"Schriftkopf", true, ".kpf"}}) {
        SCOPED_TRACE(f.name);
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        textslotsstarten();
        if (f.kopf) {
            neu(std::make_unique<tkopcad>("Kopf", tfensterid{}, 3));
        } else {
            neu(std::make_unique<tdrwlet>("Test", tfensterid{}, 3));
        }
        ASSERT_TRUE(laden(fixtur(std::string("arial_kursiv") + f.endung)));
        ASSERT_EQ(d->objekte().count(), 2);
        const std::string nachher = slots(), datei = gespeicherteschriften();
        EXPECT_NE(nachher.find("2: Arial geladen art 1 striche 0 | Arial -16 400 0 34"), std::string::npos) << nachher;
        EXPECT_NE(nachher.find("3: Arial geladen art 1 striche 0 | Arial -16 400 1 34"), std::string::npos) << nachher;
        boxen.gezeigt.clear();
        EXPECT_FALSE(laden(fixtur(std::string("times_beschaedigt") + f.endung)));
        EXPECT_EQ(boxen.gezeigt, (std::vector<std::string>{"Bestätigen|Wie laden ?|", "Fehler|Datei ungeeignet !|"}));
        EXPECT_EQ(slots(), nachher);
        EXPECT_EQ(d->objekte().count(), 2);
        EXPECT_EQ(gespeicherteschriften(), datei);
    }
}

// A drawing that names a vector set no folder holds loads with its texts
// in the set at hand and a message, before the standard set is loaded as
// after it: a reader never ends the program.
TEST_F(zeichensatzdateien, fehlendervektorsatzbeendetdasprogrammnicht) {
    for (const bool standardgeladen : {true, false}) {
        SCOPED_TRACE(standardgeladen);
        neu(std::make_unique<tdrwlet>("Test", tfensterid{}, 3));
        plotzustand.standardgeladen = standardgeladen;
        gesammeltemeldungen().clear();
        bool geladen = false;
        EXPECT_NO_THROW(geladen = laden(fixtur("fehlender_zeichensatz.dlt")));
        EXPECT_TRUE(geladen);
        EXPECT_EQ(gesammeltemeldungen(),
                  std::vector<std::string>{fixtur("FEHLT.STZ") + "|Zeichensatz nicht gefunden ! [Datei]"});
        ASSERT_EQ(d->objekte().count(), 1);
        ASSERT_TRUE(d->objekte().get(0).texte);
        EXPECT_EQ(d->objekte().get(0).texte->s_s_t, "Vektor");
        EXPECT_FALSE(slotgeladen(d->objekte().get(0).texte->chsetnr));
    }
}

}  // namespace zeichensatzdateien_test
