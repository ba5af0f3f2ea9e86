#include "drawing/editor/dxfdialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/dialogs/abbruch.h"
#include "base/geraet.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/standarddialoge.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace dxfdialog_test {

// The reader driven the user's way: settings dialog, file choice, the cancel
// window while reading, and the report.

namespace {

// Dialog items are numbered from 1 here but addressed with an offset of 100, so item 16 (OK) has
// the id 116.
constexpr int id(int nr) { return nr + 100; }

// Keeps a copy of each line with its flags and counts reports; texts and polygons are dropped
// because the test files hold only LINE entities.
struct tprotokoll : tdxf {
    struct rlinie {
        tlinie_drwlet l;
        std::int32_t flags;
    };
    std::vector<rlinie> linien;
    int meldungen = 0;

    void addierelinie(tlinie_drwlet& p, std::int32_t m) override { linien.push_back({p, m}); }
    void addieretext(ttexte_drwlet&, std::int32_t) override {}
    void addierepolygon(tpolygon_drwlet&, std::int32_t) override {}
    void dxfmeldung() override { ++meldungen; }
};

// A DXF group is a code on one line and its value on the next, so {0, "LINE"} becomes "0\nLINE\n".
std::string gruppen(std::initializer_list<std::pair<int, std::string>> g) {
    std::string t;
    for (const auto& [c, w] : g) {
        t += std::to_string(c) + "\n" + w + "\n";
    }
    return t;
}

std::string entities(const std::string& inhalt) {
    return gruppen({{0, "SECTION"}, {2, "ENTITIES"}}) + inhalt + gruppen({{0, "ENDSEC"}, {0, "EOF"}});
}

std::string linie(double x1, double y1, double x2, double y2) {
    return gruppen({{0, "LINE"},
                    {10, std::to_string(x1)},
                    {20, std::to_string(y1)},
                    {11, std::to_string(x2)},
                    {21, std::to_string(y2)}});
}

// ---------------------------------------------------------------- the command

class dxfdialogtest : public ::testing::Test {
protected:
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    tdienste dienste;
    tprotokoll d;
    rdxfdateiwahl wahl;
    std::string datei;
    // The device state is reset before the view window is set, so that the window belongs to this
    // test alone. The file is written in binary to keep the line ends exactly as gruppen made
    // them.
    void SetUp() override {
        geraetezustandzuruecksetzen();
        dienste.setze(&dialoge).setze(&standard);
        dialoge.messbar = false;
        geraetezustand.ansichtfenster = tfensterid{42};
        datei = (std::filesystem::temp_directory_path() / "kruv_dxfdialog.dxf").string();
        std::ofstream(datei, std::ios::binary) << entities(linie(0, 0, 1, 1) + linie(2, 2, 3, 3));
    }
    // abbruchdialog outlives the fixture, so it is released here to keep one test's cancel window
    // out of the next.
    void TearDown() override {
        dienste.zuruecksetzen();
        std::filesystem::remove(datei);
        abbruchdialog.reset();
    }
    std::vector<std::string> texte(const rdialoglauf& l) const {
        std::vector<std::string> t;
        for (const auto& e : l.elemente) {
            t.push_back(e.text);
        }
        return t;
    }
};

// Items: 1 OEM box, 2, 3 factor, 4, 5 pen width, 6 TRACE/SOLID box, 7, 8
// line colour and button, 9 its box, 10, 11, 12 text, 13, 14, 15 fill,
// 16 OK, 17 Abbruch.
TEST_F(dxfdialogtest, einstellungenunddatei) {
    dialoge.antworten.push_back(tdialogantwort().text(id(3), "-1").klick(id(16)));    // refused
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));                       // "Faktor < 0.0 !"
    // Clicking item 14 opens the colour chooser, which takes its answer from the separate queue
    // farbantworten.
    dialoge.antworten.push_back(tdialogantwort().kreuz(id(15), true).klick(id(14)));  // fill colour
    standard.farbantworten.push_back({true, {10, 20, 30}});
    dialoge.antworten.push_back(
        tdialogantwort().text(id(3), "2").text(id(5), "3").kreuz(id(1), true).kreuz(id(9), false).klick(id(16)));
    dialoge.antworten.push_back(tdialogantwort().klick(id(3)));  // "Abbruch": asked again
    // Replaces the 3 typed before, with a decimal comma: "0,5" must arrive as 0.5. The factor 2 is
    // not typed again, so it has to survive the repeated question.
    dialoge.antworten.push_back(tdialogantwort().text(id(5), "0,5").klick(id(16)));
    // The chosen name carries a trailing NUL, which must be gone from wahl.name at the end.
    standard.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));  // the report
    ASSERT_TRUE(dxfdialoglesen(d, wahl));
    EXPECT_EQ(d.meldungen, 1);
    EXPECT_EQ(d.linien.size(), 2u);
    EXPECT_EQ(d.einstellungen.faktorschriftgroesse, 2);
    EXPECT_EQ(d.einstellungen.standardstiftbreite, 0.5);
    // The switches are stored as 5 and 6. Ticked box 15 gives 5 and cleared box 9 gives 6, but
    // ticked box 1 gives 6, so the OEM box works the other way round.
    EXPECT_EQ(d.einstellungen.alsanifontlesen, 6);
    EXPECT_EQ(d.einstellungen.mitstandardfarbelinien, 6);
    EXPECT_EQ(d.einstellungen.mitstandardfarbefuellung, 5);
    EXPECT_EQ(d.einstellungen.stdpoly, (rcolor_ext{10, 20, 30}));
    // The LINE entities in the file name no width, so they take the standard pen width from the
    // dialog.
    EXPECT_EQ(d.linien[0].l.penw, 0.5f);
    ASSERT_EQ(dialoge.laeufe.size(), 6u);  // settings four times, two messages
    EXPECT_EQ(dialoge.laeufe[0].titel, "DXF-Import einstellen");
    EXPECT_EQ(dialoge.laeufe[1].titel, "Fehler");
    EXPECT_EQ(texte(dialoge.laeufe[1])[0], "Faktor < 0.0 !");
    EXPECT_EQ(standard.farbtitel.back(), "Farbe: Füllfarbe");
    // The cancel window was up while the file was read, and went.
    ASSERT_EQ(dialoge.nichtmodale.size(), 1u);
    EXPECT_TRUE(dialoge.nichtmodale[0].zerstoert);
    // The open dialog started at the proposed name; both now name the file.
    EXPECT_EQ(wahl.name, datei);
}

// Three failed attempts on the same reader and file choice; the report count is checked once at
// the end and covers them together.
TEST_F(dxfdialogtest, abbruchundfehlendedatei) {
    dialoge.antworten.push_back(tdialogantwort().text(id(3), "9").klick(id(17)));
    EXPECT_FALSE(dxfdialoglesen(d, wahl));
    // The typed 9 is discarded with the cancel, leaving the factor at 1.0.
    EXPECT_EQ(d.einstellungen.faktorschriftgroesse, 1.0);
    // No file chosen: nothing read, no report.
    dialoge.antworten.push_back(tdialogantwort().klick(id(16)));
    EXPECT_FALSE(dxfdialoglesen(d, wahl));
    // A file that cannot be opened: the error, no report.
    dialoge.antworten.push_back(tdialogantwort().klick(id(16)));
    standard.dateiantworten.push_back({true, datei + ".fehlt" + std::string(1, '\0'), 1});
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));
    EXPECT_FALSE(dxfdialoglesen(d, wahl));
    EXPECT_EQ(dialoge.laeufe.back().titel, "Fehler");
    EXPECT_EQ(d.meldungen, 0);
}

// Cancelling while reading keeps what was read so far: the call still succeeds and the report
// still comes.
TEST_F(dxfdialogtest, abbrechenimabbruchfenster) {
    std::string viele;
    for (int i = 0; i < 100; ++i) {
        viele += linie(i, 0, i, 1);
    }
    std::ofstream(datei, std::ios::binary) << entities(viele);
    dialoge.antworten.push_back(tdialogantwort().klick(id(16)));
    standard.dateiantworten.push_back({true, datei + std::string(1, '\0'), 1});
    // The user presses the window's button at the tenth poll and confirms.
    for (int i = 1; i <= 9; ++i) {
        dialoge.pumpschritte.push_back({});
    }
    dialoge.pumpschritte.push_back({{rfensterschritt::tart::befehl, 10}});
    dialoge.antworten.push_back(tdialogantwort().klick(id(2)));  // "&ja"
    ASSERT_TRUE(dxfdialoglesen(d, wahl));
    // Nine quiet polls let nine lines through; the confirmed cancel at the tenth stops the other
    // 91.
    EXPECT_EQ(d.linien.size(), 9u);
    EXPECT_TRUE(d.vollstaendiggeladen);
    EXPECT_EQ(d.meldungen, 1);
}

}  // namespace

}  // namespace dxfdialog_test
