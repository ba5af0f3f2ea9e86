#include "shell/wasistneu.h"

#include "platform/headless/dialoge.h"
#include "platform/headless/zwischenablage.h"
#include "shell/befehle.h"
#include "tests/shell/shell_hilfe.h"

namespace wasistneu_test {

namespace {

class wasistneutest : public tshelltest {
protected:
    theadlessdialoge dialoge;
    theadlesszwischenablage ablage;
    void SetUp() override {
        tshelltest::SetUp();
        dienste.setze(&dialoge).setze(&ablage);
        dialoge.messbar = false;
    }
    void TearDown() override {
        wasistneu.reset();
        tshelltest::TearDown();
    }
    // Texts of the items of kind text (class atom 0x82 static) of a run.
    static std::vector<std::string> texte(const rdialoglauf& l) {
        std::vector<std::string> t;
        for (const auto& e : l.elemente) {
            if (e.klasse == 0x82) {
                t.push_back(e.text);
            }
        }
        return t;
    }
    static bool frei(const rdialoglauf& l, const std::string& text) {
        for (const auto& e : l.elemente) {
            if (e.text == text) {
                return e.frei;
            }
        }
        ADD_FAILURE() << text;
        return false;
    }
};

// Button labels as the dialog shows them (trailing blanks dropped).
const std::string zurueck = "&Zurück", vor = "&Vorwärts", schliessen = "&Schliessen",
                  kopieren = "Alles ins Klemmbrett kopieren";

int knopf(const rdialoglauf& l, const std::string& text) {
    for (const auto& e : l.elemente) {
        if (e.text == text) {
            return e.id;
        }
    }
    return 0;
}

TEST_F(wasistneutest, seiten) {
    twasistneu w("QOR-KRUV", "1");
    EXPECT_EQ(w.anza, 0);
    w.whatsnew(true);
    EXPECT_TRUE(dialoge.laeufe.empty());
    w.myadd("a");                              // before any neuer: page 1
    w.myadd("  b");
    EXPECT_EQ(w.anza, 1);
    w.neuer();
    w.neuer();                                 // page 2 stays empty
    w.myadd("Kopf 3");
    ASSERT_EQ(w.anza, 3);
    EXPECT_EQ(w.liste[1], (std::vector<std::string>{"a", "  b"}));
    EXPECT_TRUE(w.liste[2].empty());
    EXPECT_EQ(w.liste[3], (std::vector<std::string>{"Kopf 3"}));
    EXPECT_TRUE(w.liste[0].empty());
}

// Opens on the newest page; the buttons at the last, a middle and the
// first page; a heading-only page and an empty one.
TEST_F(wasistneutest, blaettern) {
    twasistneu w("QOR-KRUV", "1");
    w.myadd("1.1.2000 Version 1.00");
    w.myadd(" - eins");
    w.neuer();
    w.neuer();
    w.myadd("2.2.2001 Version 1.10");
    auto& a = dialoge.antworten;
    w.whatsnew(true);                          // no answer: the script ends the dialog
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    const auto& erste = dialoge.laeufe[0];
    EXPECT_EQ(erste.titel, "Was ist neu ? (Nr 3 von 3)");
    EXPECT_EQ(texte(erste), (std::vector<std::string>{"2.2.2001 Version 1.10", "- Allgemeine Kosmetik"}));
    EXPECT_TRUE(frei(erste, zurueck));
    EXPECT_FALSE(frei(erste, vor));
    // Back once: page 2 shown; the script then ends the dialog.
    const int z3 = knopf(erste, zurueck), s3 = knopf(erste, schliessen);
    dialoge.laeufe.clear();
    a.push_back(tdialogantwort().klick(z3));
    w.whatsnew(true);
    ASSERT_EQ(dialoge.laeufe.size(), 2u);
    const auto zweite = dialoge.laeufe[1];
    EXPECT_EQ(zweite.titel, "Was ist neu ? (Nr 2 von 3)");
    EXPECT_TRUE(texte(zweite).empty());
    EXPECT_TRUE(frei(zweite, zurueck));
    EXPECT_TRUE(frei(zweite, vor));
    // Back twice, then close: pages 3, 2, 1.
    const int z2 = knopf(zweite, zurueck);
    dialoge.laeufe.clear();
    a.push_back(tdialogantwort().klick(z3));
    a.push_back(tdialogantwort().klick(z2));
    a.push_back(tdialogantwort().klick(s3));
    w.whatsnew(true);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Was ist neu ? (Nr 3 von 3)");
    EXPECT_EQ(dialoge.laeufe[1].titel, "Was ist neu ? (Nr 2 von 3)");
    EXPECT_EQ(dialoge.laeufe[2].titel, "Was ist neu ? (Nr 1 von 3)");
    const auto& dritte = dialoge.laeufe[2];
    EXPECT_EQ(texte(dritte), (std::vector<std::string>{"1.1.2000 Version 1.00", " - eins"}));
    EXPECT_FALSE(frei(dritte, zurueck));
    EXPECT_TRUE(frei(dritte, vor));
    // A single page: both disabled.
    twasistneu einzeln("QOR-KRUV", "1");
    einzeln.myadd("k");
    dialoge.laeufe.clear();
    einzeln.whatsnew(true);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_FALSE(frei(dialoge.laeufe[0], zurueck));
    EXPECT_FALSE(frei(dialoge.laeufe[0], vor));
}

// Every line oldest first, the heading-only page without the filler line.
TEST_F(wasistneutest, klemmbrett) {
    twasistneu w("QOR-KRUV", "1");
    w.myadd("1.1.2000 Version 1.00");
    w.myadd(" - eins");
    w.myadd("   weiter");
    w.neuer();
    w.myadd("2.2.2001 Version 1.10");
    w.whatsnew(true);
    const int k = knopf(dialoge.laeufe[0], kopieren);
    ASSERT_GT(k, 0);
    dialoge.laeufe.clear();
    dialoge.antworten.push_back(tdialogantwort().klick(k));
    w.whatsnew(true);
    EXPECT_EQ(dialoge.laeufe.size(), 1u);
    ASSERT_TRUE(ablage.normal.has_value());
    EXPECT_EQ(*ablage.normal, "1.1.2000 Version 1.00\r\n - eins\r\n   weiter\r\n2.2.2001 Version 1.10\r\n");
}

// The program's log through commands 804 and 704: page 51 of 51, back gives 50.
TEST_F(wasistneutest, befehle) {
    wasistneu = std::make_unique<twasistneu>("QOR-KRUV", "1");
    wasistneufuellen(*wasistneu);
    ASSERT_EQ(wasistneu->anza, 51);
    for (int p = 1; p <= 51; ++p) {
        const auto& s = wasistneu->liste[static_cast<std::size_t>(p)];
        ASSERT_GE(s.size(), 2u);
        ASSERT_LE(s.size(), 7u);
        EXPECT_NE(s[0].find(p <= 6 ? "  Version " : " Version "), std::string::npos) << p;
    }
    programmzustand.keinedaten = false;
    ergebnisdaten.ergebnisdateiname = beispiel("a.kvr", {});
    ergebnisdaten.ladedateialter = dateialter(ergebnisdaten.ergebnisdateiname);
    befehlausfuehren(804);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Was ist neu ? (Nr 51 von 51)");
    dialoge.antworten.push_back(tdialogantwort().klick(knopf(dialoge.laeufe[0], zurueck)));
    ergebnisdaten.stroemungsdaten = false;
    befehlausfuehren(704);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    EXPECT_EQ(dialoge.laeufe[2].titel, "Was ist neu ? (Nr 50 von 51)");
    EXPECT_EQ(system->piepser, 0);
}

}  // namespace

}  // namespace wasistneu_test
