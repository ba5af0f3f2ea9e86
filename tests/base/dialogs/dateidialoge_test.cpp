/*
 * Tests the file, image and colour dialogs together with the string helpers that split paths and
 * build filters. A headless service records every request, with its folders, name buffer and
 * filter, and plays back queued answers; without one it acts as a cancel. The dialogs take their
 * template and name by reference and write them only after an accepted, non-empty answer. Button
 * texts and the image filter index live on between calls, which is why the fixture resets that
 * state first.
 */
#include "base/dialogs/dateidialoge.h"

#include <gtest/gtest.h>

#include "base/dateien.h"
#include "base/dialogs/farben.h"
#include "base/geraet.h"
#include "platform/headless/standarddialoge.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace dateidialoge_test {

namespace {

using namespace std::string_literals;

TEST(dateidialoge, filtertexte) {
    // ASCII capitals are lowered, while the umlaut keeps its case. The extension .cd gets a
    // trailing star, and an empty one becomes five stars.
    const struct {
        const char* endung;
        const char* beschreibung;
        const char* muster;
    } faelle[] = {
        {".KVR", "(*.kvr)", "*.kvr"}, {".cd", "(*.cd*)", "*.cd*"}, {"", "(*****)", "*****"},
        {".dxf", "(*.dxf)", "*.dxf"}, {".sch_kvr", "(*.sch_kvr)", "*.sch_kvr"}, {".Äb", "(*.Äb)", "*.Äb"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.endung);
        std::string b, m;
        filtertexte(f.endung, b, m);
        EXPECT_EQ(b, f.beschreibung);
        EXPECT_EQ(m, f.muster);
    }
    // Overlong extensions are cut so that both fit their 41-character fields.
    std::string b, m;
    // The input has 101 characters. The result may have 40 bytes at most, which leaves one for the
    // terminator.
    filtertexte("." + std::string(100, 'x'), b, m);
    EXPECT_LE(b.size(), 40u);
    EXPECT_LE(m.size(), 40u);
}

TEST(dateidialoge, pfadteile) {
    // ordner keeps its closing backslash, so ordner plus name gives the path again. verzeichnis
    // drops it, except in a root such as C:\, which would otherwise turn into a bare drive. A dot
    // in a folder name, as in C:\a.b\Plan, does not start an extension.
    const struct {
        const char* pfad;
        const char* ordner;
        const char* verzeichnis;
        const char* name;
        const char* endung;
    } faelle[] = {
        {"C:\\Daten\\Plan.KVR", "C:\\Daten\\", "C:\\Daten", "Plan.KVR", ".KVR"},
        {"C:\\Plan.kvr", "C:\\", "C:\\", "Plan.kvr", ".kvr"},
        {"X:Plan.kvr", "X:", "X:", "Plan.kvr", ".kvr"},
        {"Plan", "", "", "Plan", ""},
        {"C:\\a.b\\Plan", "C:\\a.b\\", "C:\\a.b", "Plan", ""},
        {"\\\\srv\\f\\x.dxf", "\\\\srv\\f\\", "\\\\srv\\f", "x.dxf", ".dxf"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EXPECT_EQ(dateiordner(f.pfad), f.ordner);
        EXPECT_EQ(dateiverzeichnis(f.pfad), f.verzeichnis);
        EXPECT_EQ(dateinameohneordner(f.pfad), f.name);
        EXPECT_EQ(dateiendung(f.pfad), f.endung);
    }
}

class dateidialogtest : public ::testing::Test {
protected:
    theadlessstandarddialoge dialoge;
    tdienste dienste;
    void SetUp() override {
        // Clears texts and the filter index that an earlier test may have left for the next
        // dialog.
        dateidialogzustandzuruecksetzen();
        dienste.setze(&dialoge);
    }
};

TEST_F(dateidialogtest, speichernbereitetvorundnimmtdenpfad) {
    std::string vorlage = "X:Plan.kvr", name = "C:\\Ergebnis\\neu.da3";
    // The s suffix keeps the explicit null character in the string, as in a filled name buffer.
    // The dialog has to cut it off, since the paths compared below end without it.
    dialoge.dateiantworten.push_back({true, "D:\\aus\\x.da3\0"s, 1});
    // The template gives the start folder and the filter, the name gives the suggested file, the
    // default extension and the working folder. After an OK both receive the chosen path.
    ASSERT_TRUE(speicherdialog(vorlage, name));
    EXPECT_EQ(vorlage, "D:\\aus\\x.da3");
    EXPECT_EQ(name, "D:\\aus\\x.da3");
    const auto& d = dialoge.dateidialoge.at(0);
    EXPECT_EQ(d.art, tdateidialogart::speichern);
    // A bare drive is completed with a backslash: X: becomes X:\.
    EXPECT_EQ(d.startordner, "X:\\");
    EXPECT_EQ(d.puffer, "neu.da3");
    // The default extension comes without its dot and from the name, not from the template, whose
    // kvr appears in the filter.
    EXPECT_EQ(d.standardendung, "da3");
    EXPECT_EQ(d.arbeitsordner, "C:\\Ergebnis");
    // Each filter entry is a description and a pattern, both ended by a bar.
    EXPECT_EQ(d.filter, "(*.kvr)|*.kvr|Alle Dateien (*.*)|*.*|");
}

TEST_F(dateidialogtest, abbruchlaesstallesstehen) {
    std::string vorlage = "C:\\Daten\\a.kvr", name = "C:\\Daten\\a.kvr";
    std::vector<std::string> liste{"bleibt"};
    std::string muster = "C:\\Daten\\*.kvr";
    // No answer is queued, so each of the four calls sees a cancel and has to leave its arguments
    // alone.
    EXPECT_FALSE(speicherdialog(vorlage, name));
    EXPECT_FALSE(oeffnendialog(vorlage, name));
    EXPECT_FALSE(mehrdateiendialog(muster, liste));
    EXPECT_FALSE(bildoeffnendialog(vorlage, name));
    EXPECT_EQ(vorlage, "C:\\Daten\\a.kvr");
    EXPECT_EQ(name, "C:\\Daten\\a.kvr");
    EXPECT_EQ(muster, "C:\\Daten\\*.kvr");
    EXPECT_EQ(liste, std::vector<std::string>{"bleibt"});
    // An OK with an empty buffer is no file either.
    dialoge.dateiantworten.push_back({true, "", 1});
    EXPECT_FALSE(oeffnendialog(vorlage, name));
    EXPECT_EQ(name, "C:\\Daten\\a.kvr");
}

TEST_F(dateidialogtest, oeffnenbeginntimordnerohneschlussstrich) {
    // The closing backslash is dropped except in the root, and a bare C: becomes C:\. The request
    // is recorded although the dialog is cancelled, so it can be inspected afterwards.
    const struct {
        const char* vorlage;
        const char* start;
    } faelle[] = {{"C:\\Daten\\Plan.kvr", "C:\\Daten"}, {"C:\\Plan.kvr", "C:\\"}, {"C:Plan.kvr", "C:\\"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.vorlage);
        std::string vorlage = f.vorlage, name = "b.kvr";
        EXPECT_FALSE(oeffnendialog(vorlage, name));
        EXPECT_EQ(dialoge.dateidialoge.back().startordner, f.start);
        EXPECT_EQ(dialoge.dateidialoge.back().standardendung, "");
        EXPECT_EQ(dialoge.dateidialoge.back().art, tdateidialogart::oeffnen);
    }
}

TEST_F(dateidialogtest, mehreredateien) {
    // With several files the buffer holds the folder and then the names, separated by null
    // characters; a single file comes as one full path. In the root the folder already ends in a
    // backslash, so joining it with a.kvr must not add a second one.
    const struct {
        const char* name;
        const char* muster;
        std::string puffer;
        std::vector<std::string> liste;
        const char* neuesmuster;
    } faelle[] = {
        {"zwei in einem ordner", "C:\\Daten\\*.kvr", "C:\\Daten\0a.kvr\0b.kvr\0"s,
         {"C:\\Daten\\a.kvr", "C:\\Daten\\b.kvr"}, "C:\\Daten\\*.kvr"},
        {"zwei in der wurzel", "C:\\*.kvr", "C:\\\0a.kvr\0b.kvr\0"s, {"C:\\a.kvr", "C:\\b.kvr"}, "C:\\*.kvr"},
        // One file comes back as its full path; the pattern takes its folder.
        {"eine datei", "C:\\Daten\\*.kvr", "C:\\Daten\\a.kvr\0"s, {"C:\\Daten\\a.kvr"}, "C:\\Daten\\*.kvr"},
        {"eine datei in der wurzel", "C:\\*.kvr", "C:\\a.kvr\0"s, {"C:\\a.kvr"}, "C:\\*.kvr"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string muster = f.muster;
        // The old entry has to disappear: an accepted choice replaces the list and does not add to
        // it.
        std::vector<std::string> liste{"alt"};
        dialoge.dateiantworten.push_back({true, f.puffer, 1});
        ASSERT_TRUE(mehrdateiendialog(muster, liste));
        EXPECT_EQ(liste, f.liste);
        EXPECT_EQ(muster, f.neuesmuster);
        const auto& d = dialoge.dateidialoge.back();
        EXPECT_EQ(d.art, tdateidialogart::mehrere);
        // The pattern goes into the name buffer with its folder, and the start folder stays empty.
        EXPECT_EQ(d.puffer, f.muster);
        EXPECT_EQ(d.startordner, "");
    }
    // front() is the request of the first row, whose pattern lies in C:\Daten.
    EXPECT_EQ(dialoge.dateidialoge.front().arbeitsordner, "C:\\Daten");
}

TEST_F(dateidialogtest, gespeichertetextegehenandennaechstendialog) {
    // The arguments are the window title, the OK text and the cancel text. They serve one dialog
    // only: the first call shows them, the second has none.
    dateidialogtexte("", "Hinzufügen", "");
    std::string vorlage = "a.kvr", name = "a.kvr";
    EXPECT_FALSE(oeffnendialog(vorlage, name));
    EXPECT_FALSE(oeffnendialog(vorlage, name));
    ASSERT_EQ(dialoge.dateidialoge.size(), 2u);
    EXPECT_EQ(dialoge.dateidialoge[0].oktext, "Hinzufügen");
    EXPECT_EQ(dialoge.dateidialoge[0].fenstertitel, "");
    EXPECT_EQ(dialoge.dateidialoge[1].oktext, "");
    // A dialog that cannot be opened leaves them for the next one.
    dateidialogtexte("Wählen", "Hinzufügen", "Zurück");
    dialoge.dateidialogscheitert = true;
    EXPECT_FALSE(oeffnendialog(vorlage, name));
    dialoge.dateidialogscheitert = false;
    EXPECT_FALSE(oeffnendialog(vorlage, name));
    EXPECT_FALSE(oeffnendialog(vorlage, name));
    // Two calls from above and three from here; the one that failed to open is recorded too, at
    // index 2. The texts therefore appear at index 3 and are used up at index 4.
    ASSERT_EQ(dialoge.dateidialoge.size(), 5u);
    EXPECT_EQ(dialoge.dateidialoge[3].fenstertitel, "Wählen");
    EXPECT_EQ(dialoge.dateidialoge[3].abbruchtext, "Zurück");
    EXPECT_EQ(dialoge.dateidialoge[4].oktext, "");
}

TEST_F(dateidialogtest, bilddialogmerktsichdenfilter) {
    std::string vorlage = "egal", name = "C:\\gibtsnicht.png";
    // 15 is the filter chosen in the dialog. The first image dialog starts with 1, and the second
    // must open with 15.
    dialoge.dateiantworten.push_back({true, "C:\\b\\x.png\0"s, 15});
    ASSERT_TRUE(bildoeffnendialog(vorlage, name));
    EXPECT_EQ(name, "C:\\b\\x.png");
    EXPECT_EQ(vorlage, "C:\\b\\x.png");
    EXPECT_FALSE(bildoeffnendialog(vorlage, name));
    ASSERT_EQ(dialoge.dateidialoge.size(), 2u);
    EXPECT_EQ(dialoge.dateidialoge[0].filterindex, 1);
    EXPECT_EQ(dialoge.dateidialoge[0].puffer, "");   // no file system here: the name does not exist
    EXPECT_EQ(dialoge.dateidialoge[1].filterindex, 15);
    const std::string f = dialoge.dateidialoge[0].filter;
    // rfind with position 0 matches only at the start, so this checks the first entry.
    EXPECT_EQ(f.rfind("Alle Grafikformate|*.jpg;", 0), 0u);
    EXPECT_NE(f.find("|Portable Map (*.ppm;*.pbm;*.pgm)|*.pbm;*.pgm;*.ppm|"), std::string::npos);
    // The expected ending is 39 characters long, so the PDF entry must be the last one.
    EXPECT_EQ(f.substr(f.size() - 39), "Portable Document Format (*.pdf)|*.pdf|");
    // Two bars in a row would mean an empty description or pattern and would shift the pairs after
    // it.
    EXPECT_EQ(f.find("||"), std::string::npos);
    EXPECT_EQ(bildfilter(true).rfind("All images|", 0), 0u);
}

}  // namespace

namespace {

// Notes the device state's dialog flags while a dialog is open.
struct tflagsdialoge : theadlessstandarddialoge {
    std::vector<std::pair<bool, bool>> flags;  // systemdialogoffen, dialoglaeuft
    bool farbdialog(tfensterid b, rcolor_ext& f, std::array<std::uint32_t, 16>& e, std::string_view t) override {
        // Both overrides note the flags before the base class plays the dialog, so an entry shows
        // what the caller had set while it is open.
        flags.emplace_back(geraetezustand.systemdialogoffen, geraetezustand.dialoglaeuft);
        return theadlessstandarddialoge::farbdialog(b, f, e, t);
    }
    bool dateidialog(rdateidialog& d) override {
        flags.emplace_back(geraetezustand.systemdialogoffen, geraetezustand.dialoglaeuft);
        return theadlessstandarddialoge::dateidialog(d);
    }
};

TEST(dateidialogflags, dieansichtruhtnurhinteroeffnendialogen) {
    tflagsdialoge dialoge;
    tdienste dienste;
    dienste.setze(&dialoge);
    geraetezustand.ansichtfenster = tfensterid{42};
    // Starts as true, so the false noted for the save dialog cannot simply be the initial value.
    geraetezustand.dialoglaeuft = true;
    std::string v = "C:\\a.kvr", n = "C:\\a.kvr", m = "C:\\*.kvr";
    std::vector<std::string> liste;
    std::uint8_t r = 0, g = 0, b = 0;
    EXPECT_FALSE(speicherdialog(v, n));
    EXPECT_FALSE(oeffnendialog(v, n));
    EXPECT_FALSE(mehrdateiendialog(m, liste));
    EXPECT_FALSE(farbdialog(r, g, b, "Linie", false));
    using p = std::pair<bool, bool>;
    // In call order: save, open, several files, colour. The system dialog flag is set in all four,
    // while dialoglaeuft is set only for the two that open files.
    EXPECT_EQ(dialoge.flags, (std::vector<p>{{true, false}, {true, true}, {true, true}, {true, false}}));
    EXPECT_FALSE(geraetezustand.systemdialogoffen);
    // After the last dialog the flag is false, although it was true before the first one.
    EXPECT_FALSE(geraetezustand.dialoglaeuft);
    EXPECT_EQ(dialoge.dateidialoge.at(0).besitzer, tfensterid{42});
    // This test has no fixture, so it clears the global device state itself to keep the view
    // handle out of later tests.
    geraetezustandzuruecksetzen();
}

}  // namespace

}  // namespace dateidialoge_test
