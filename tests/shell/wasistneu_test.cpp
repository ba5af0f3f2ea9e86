#include "shell/wasistneu.h"

#include <regex>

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

// The program's log, one page per version, oldest first: a heading of the
// date and "Version" with two decimals (two blanks after the date on the
// first six pages, one later), dates in order, versions rising, then one
// to six entries ("- " after one or two blanks, a continuation after
// three). Through commands 804 and 704: the newest page, back gives the one
// before.
TEST_F(wasistneutest, befehle) {
    constexpr int seiten = 17;
    wasistneu = std::make_unique<twasistneu>("QOR-KRUV", "1");
    wasistneufuellen(*wasistneu);
    ASSERT_EQ(wasistneu->anza, seiten);
    const std::regex kopf(R"(([0-9]{1,2})\.([0-9]{1,2})\.([0-9]{4})( +)Version ([0-9]+\.[0-9]{2}))");
    const std::regex eintrag(R"( {1,2}- \S.*)"), weiter(R"(   \S.*)");
    int datum = 0;
    double version = -1;
    for (int p = 1; p <= seiten; ++p) {
        SCOPED_TRACE(p);
        const auto& s = wasistneu->liste[static_cast<std::size_t>(p)];
        ASSERT_GE(s.size(), 2u);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(s[0], m, kopf)) << s[0];
        EXPECT_EQ(m[4].str(), p <= 6 ? "  " : " ");
        const int tag = std::stoi(m[1]), monat = std::stoi(m[2]), jahr = std::stoi(m[3]);
        EXPECT_TRUE(tag >= 1 && tag <= 31 && monat >= 1 && monat <= 12) << s[0];
        EXPECT_GE(jahr * 10000 + monat * 100 + tag, datum) << "dates in order";
        datum = jahr * 10000 + monat * 100 + tag;
        EXPECT_GT(std::stod(m[5]), version) << "versions rise";
        version = std::stod(m[5]);
        int eintraege = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            const bool neu = std::regex_match(s[i], eintrag);
            EXPECT_TRUE(neu || (i > 1 && std::regex_match(s[i], weiter))) << s[i];
            eintraege += neu ? 1 : 0;
        }
        EXPECT_GE(eintraege, 1);
        EXPECT_LE(eintraege, 6);
    }
    projektaendern().keinedaten = false;
    projektaendern().ergebnisdateiname = beispiel("a.kvr", {});
    projektaendern().ladedateialter = dateialter(projektaendern().ergebnisdateiname);
    befehlausfuehren(804);
    ASSERT_EQ(dialoge.laeufe.size(), 1u);
    EXPECT_EQ(dialoge.laeufe[0].titel, "Was ist neu ? (Nr 17 von 17)");
    EXPECT_EQ(texte(dialoge.laeufe[0]).front(), wasistneu->liste[seiten].front());
    dialoge.antworten.push_back(tdialogantwort().klick(knopf(dialoge.laeufe[0], zurueck)));
    ergebnisdaten.stroemungsdaten = false;
    befehlausfuehren(704);
    ASSERT_EQ(dialoge.laeufe.size(), 3u);
    EXPECT_EQ(dialoge.laeufe[2].titel, "Was ist neu ? (Nr 16 von 17)");
    EXPECT_EQ(system->piepser, 0);
}

}  // namespace

}  // namespace wasistneu_test
