/*
 * Exercises the list of recently used files along with message boxes, manual and web pages, key
 * and language queries and the right-click abort. The fixture registers headless services; a test
 * puts its input into them, calls the free functions and reads the outcome from the same objects,
 * the global list or boxen. List, device state, translator and boxen are global, so SetUp brings
 * them to a known start.
 */
#include "base/zuletzt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/registry.h"
#include "platform/headless/shelloeffnen.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace zuletzt_test {

namespace {

namespace fs = std::filesystem;

// One recorded box of either kind. A simple box leaves knoepfe empty and vorgabe 0; a message box
// passes no symbol, so its fehler says nothing.
struct rbox {
    std::string titel, text, knoepfe;
    int vorgabe = 0;
    tboxsymbol symbol = tboxsymbol::fehler;
};
std::vector<rbox> boxen;

void einfachebox(std::string_view titel, std::string_view text, tboxsymbol symbol) {
    boxen.push_back({std::string(titel), std::string(text), "", 0, symbol});
}

int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int vorgabe) {
    boxen.push_back({std::string(titel), std::string(zeilen), std::string(knoepfe), vorgabe, tboxsymbol::fehler});
    return 1;
}

// The calls are qualified because inside the class the plain name finds the member itself, which
// would then call itself without end.
struct tboxen : tbasisumgebung {
    void einfachebox(std::string_view t, std::string_view x, tboxsymbol s) override { zuletzt_test::einfachebox(t, x, s); }
    int meldungsbox(std::string_view t, std::string_view z, std::string_view k, int v) override {
        return zuletzt_test::meldungsbox(t, z, k, v);
    }
};

class zuletzt : public ::testing::Test {
protected:
    void SetUp() override {
        dienste.setze(&system).setze(&dateisystem).setze(&eingabe).setze(&registry).setze(&shell).setze(&boxen_);
        geraetezustandzuruecksetzen();
        dateilistezuruecksetzen();
        boxen.clear();
        uebersetzer.reset();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the test, for example kruv_zuletzt_eintragen, so tests do not share files;
        // leftovers of an aborted run are deleted first.
        ordner_ = fs::temp_directory_path() / (std::string("kruv_zuletzt_") + info->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override {
        uebersetzer.reset();
        dateilistezuruecksetzen();
        geraetezustandzuruecksetzen();
        dienste.zuruecksetzen();
        std::error_code e;
        fs::remove_all(ordner_, e);
    }
    // The name of a file in the test folder; created unless fehlt.
    std::string datei(const std::string& name, bool fehlt = false) const {
        const std::u8string n = (ordner_ / name).u8string();
        std::string s(n.begin(), n.end());
        if (!fehlt) {
            std::FILE* f = std::fopen(s.c_str(), "wb");
            if (f == nullptr) {
                ADD_FAILURE() << "cannot create " << s;
            } else {
                std::fclose(f);
            }
        }
        return s;
    }
    // Overwrites entries from the first on and leaves the later ones and laenge as they are. A
    // test that passes nine names calls dateilisteneun first.
    void liste(std::initializer_list<std::string> e) {
        int i = 0;
        for (const auto& s : e) {
            dateiliste.eintraege[static_cast<size_t>(i++)] = s;
        }
    }
    std::vector<std::string> eintraege() const {
        return {dateiliste.eintraege.begin(), dateiliste.eintraege.begin() + dateiliste.laenge};
    }

    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlesseingabe eingabe;
    theadlessregistry registry;
    theadlessshelloeffnen shell;
    tboxen boxen_;
    tbasisumgebung ohneprogramm;
    tdienste dienste;

    fs::path ordner_;
};

// Each row fills a fresh list of four, adds one name and compares all four places. A dash is an
// empty entry; x is a path never created.
TEST_F(zuletzt, eintragen) {
    const std::map<char, std::string> n = {
        {'a', datei("a.kvr")}, {'b', datei("b.kvr")}, {'c', datei("c.kvr")}, {'d', datei("d.kvr")},
        {'e', datei("e.kvr")}, {'x', datei("x.kvr", true)}};
    auto name = [&n](char c) {
        if (c == 'C') {                        // entry c in other letter case
            std::string s = n.at('c');
            s.replace(s.size() - 5, 5, "C.KVR");
            return s;
        }
        return c == '-' ? std::string() : n.at(c);
    };
    // A name already listed moves only the entries in front of it; an accepted new one moves all,
    // and the fourth drops out. Gaps move like names: a-c- plus e gives ea-c, c going from third
    // to fourth place.
    const struct {
        const char* vorher;
        char neu;
        const char* nachher;
    } faelle[] = {
        {"abcd", 'e', "eabc"},                 // a new file pushes the last one out
        {"abcd", 'C', "Cabd"},                 // found in any case: moves up, new spelling
        {"abcd", 'a', "abcd"},
        {"abcd", 'd', "dabc"},
        {"abcd", 'x', "abcd"},                 // neither listed nor on disk
        {"abxd", 'x', "xabd"},                 // listed: moves up though it is gone
        {"----", 'a', "a---"},
        {"a-c-", 'e', "ea-c"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.vorher) + " + " + f.neu);
        dateilistezuruecksetzen();
        for (int i = 0; i < 4; ++i) {
            dateiliste.eintraege[static_cast<size_t>(i)] = name(f.vorher[i]);
        }
        dateilisteeintragen(name(f.neu));
        std::vector<std::string> erwartet;
        for (int i = 0; i < 4; ++i) {
            erwartet.push_back(name(f.nachher[i]));
        }
        EXPECT_EQ(eintraege(), erwartet);
    }
}

TEST_F(zuletzt, lesenundschreiben) {
    const std::string a = datei("a.kvr"), b = datei("b.kvr"), c = datei("c.kvr"), d = datei("d.kvr");
    liste({a, b, c, d});
    dateilisteschreiben("KRUV");
    // The mark is the program name and a row of # that depends on the list's length: four for a
    // list of four.
    EXPECT_EQ(std::get<std::string>(registry.werte.at("KRUV\\Kennung")), "KRUV####");
    EXPECT_EQ(std::get<std::string>(registry.werte.at("KRUV\\Datei4")), d);
    EXPECT_EQ(registry.werte.count("KRUV\\Datei5"), 0u);
    dateilistezuruecksetzen();
    dateilistelesen("KRUV");
    EXPECT_EQ(eintraege(), (std::vector<std::string>{a, b, c, d}));

    // Nine entries written, read by a list of four: nine long afterwards.
    dateilisteneun();
    liste({d, c, b, a, "", "", "", "", a});
    dateilisteschreiben("KRUV");
    // Nine entries give five #, so the row tells the two lengths apart but does not count the
    // entries.
    EXPECT_EQ(std::get<std::string>(registry.werte.at("KRUV\\Kennung")), "KRUV#####");
    dateilistezuruecksetzen();
    dateilistelesen("KRUV");
    EXPECT_EQ(dateiliste.laenge, 9);
    // Reading closes gaps, so a from the ninth place comes fifth; the same name standing twice is
    // not merged.
    EXPECT_EQ(eintraege(), (std::vector<std::string>{d, c, b, a, a, "", "", "", ""}));

    // Four written, read by a list of nine: entries 5 to 9 are not read.
    liste({a, b, "", d});
    dateiliste.laenge = 4;
    dateilisteschreiben("KRUV");
    dateilistezuruecksetzen();
    dateilisteneun();
    liste({"", "", "", "", c, "", "", "", ""});
    dateilistelesen("KRUV");
    // a, b and d were read, c is the list's own fifth entry and survives. Closing the gap at the
    // third place moves d from fourth to third and c from fifth to fourth.
    EXPECT_EQ(eintraege(), (std::vector<std::string>{a, b, d, c, "", "", "", "", ""}));

    // Another program's mark leaves the list as it was.
    registry.werte["KRUV\\Kennung"] = std::string("ANDERS####");
    dateilistezuruecksetzen();
    liste({c});
    dateilistelesen("KRUV");
    // Datei1 still holds a from the last write, so accepting the foreign mark would show a in
    // first place.
    EXPECT_EQ(eintraege(), (std::vector<std::string>{c, "", "", ""}));
}

TEST_F(zuletzt, aufraeumenlaesstnurvorhandene) {
    // Names relative to the test folder: a host path starting with "/" is
    // below "B" and would never be tested.
    struct rordnerwechsel {
        // The destructor goes back even if the test body is left early, and before TearDown
        // deletes the folder, which some systems refuse for a current directory.
        fs::path alt = fs::current_path();
        ~rordnerwechsel() { fs::current_path(alt); }
    } wechsel;
    (void)datei("a.kvr");
    (void)datei("d.kvr");
    fs::current_path(ordner_);
    const std::string a = "a.kvr", d = "d.kvr", weg1 = "weg1.kvr", weg2 = "weg2.kvr";
    registry.werte["KRUV\\Kennung"] = std::string("KRUV####");
    registry.werte["KRUV\\Datei1"] = a;
    registry.werte["KRUV\\Datei2"] = weg1;
    registry.werte["KRUV\\Datei3"] = weg2;
    registry.werte["KRUV\\Datei4"] = d;
    dateilistelesen("KRUV");
    EXPECT_EQ(eintraege(), (std::vector<std::string>{a, d, "", ""}));

    // Names whose first character is at most "B" are never tested; a
    // lower-case drive letter is.
    dateisystem.existiertaufrufe = 0;
    registry.werte["KRUV\\Datei1"] = std::string("A:\\netz.kvr");
    registry.werte["KRUV\\Datei2"] = std::string("");
    registry.werte["KRUV\\Datei3"] = std::string("b:\\alt.kvr");
    registry.werte["KRUV\\Datei4"] = std::string("2005\\netz.kvr");
    dateilistelesen("KRUV");
    // 'A' (65) and '2' (50) are not above 'B' (66), so these names stay unasked. 'b' (98) is above
    // it, is asked for and dropped; the empty name is dropped without asking.
    EXPECT_EQ(eintraege(), (std::vector<std::string>{"A:\\netz.kvr", "2005\\netz.kvr", "", ""}));
    EXPECT_EQ(dateisystem.existiertaufrufe, 1);   // only b:\alt.kvr was asked for
}

TEST_F(zuletzt, registryfehlerwerdenverschluckt) {
    const std::string a = datei("a.kvr");
    liste({a});
    // With the registry locked, writing must leave no value and reading must leave the list alone;
    // an exception from either would fail the test.
    registry.gesperrt = true;
    dateilisteschreiben("KRUV");
    EXPECT_TRUE(registry.werte.empty());
    dateilistelesen("KRUV");
    EXPECT_EQ(eintraege(), (std::vector<std::string>{a, "", "", ""}));
    // A program name that would reach another key is refused.
    registry.gesperrt = false;
    dateilisteschreiben("KRUV\\..\\Anders");
    EXPECT_TRUE(registry.werte.empty());
}

TEST_F(zuletzt, tasten) {
    EXPECT_FALSE(shiftgedrueckt());
    eingabe.gedrueckt = {ttaste::shift, ttaste::rechteshift, ttaste::x};
    EXPECT_TRUE(shiftgedrueckt());
    EXPECT_FALSE(linkeshiftgedrueckt());
    EXPECT_TRUE(rechteshiftgedrueckt());
    EXPECT_FALSE(strggedrueckt());
    EXPECT_FALSE(altgedrueckt());
    EXPECT_TRUE(tastexunten());
    EXPECT_FALSE(tasteyunten());
    dienste.setze(&nulldienste.eingabe);
    EXPECT_FALSE(shiftgedrueckt());
}

// The low ten bits of a Windows language id are the primary language: 1031, 2055, 3079, 4103 and
// 5127 all leave 7, German. -1 would leave 1023, above 55, so a failed query has to be told apart
// first.
TEST_F(zuletzt, systemsprache) {
    const struct {
        int kennung;
        bool deutsch;
        bool fremd;
    } faelle[] = {
        {1031, true, false}, {2055, true, false}, {3079, true, false}, {4103, true, false}, {5127, true, false},
        {1033, false, false},   // English
        {1036, false, false},   // French
        {1053, false, false},   // Swedish
        {1078, false, false},   // Afrikaans
        {1049, false, true},    // Russian
        {1041, false, true},    // Japanese
        {1080, false, true},    // primary language 56, above 55
        {-1, false, false},     // the query failed
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kennung);
        eingabe.sprache = f.kennung;
        EXPECT_EQ(deutschesystemsprache(), f.deutsch);
        EXPECT_EQ(fremdesystemsprache(), f.fremd);
    }
}

// With false as second argument the text is looked up in the translator, with true it is shown as
// given. Until uebersetzer is set below, German texts come out untranslated.
TEST_F(zuletzt, einfacheboxen) {
    EXPECT_TRUE(fehlerbox(std::string(60, 'x'), false));
    EXPECT_TRUE(fehlerbox("Kaputt|neu", false));
    EXPECT_TRUE(bestaetigenbox("Gut", true));
    ASSERT_EQ(boxen.size(), 3u);
    // Sixty characters exceed the error box's padding width of 51, so nothing is added or cut.
    EXPECT_EQ(boxen[0].text, std::string(60, 'x'));
    EXPECT_EQ(boxen[0].titel, "Fehler");
    // The bar becomes a carriage return. The text has 10 characters, and 41 blanks bring it to 51.
    EXPECT_EQ(boxen[1].text, "Kaputt\rneu" + std::string(41, ' '));
    EXPECT_EQ(boxen[1].symbol, tboxsymbol::fehler);
    EXPECT_EQ(boxen[2].titel, "Bestätigen");
    EXPECT_EQ(boxen[2].text, "Gut" + std::string(68, ' '));
    EXPECT_EQ(boxen[2].symbol, tboxsymbol::information);

    // Translated text, padded by the length of the German one.
    const fs::path tabellen = fs::temp_directory_path() / "kruv_zuletzt_tabellen";
    fs::create_directories(tabellen);
    std::FILE* f = std::fopen((tabellen / "KRUV.qor").string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("D:Fehler\nF:Error\nD:Kaputt\nF:Broken down\n", f);
    std::fclose(f);
    const std::u8string o = tabellen.u8string();
    uebersetzer = std::make_unique<ttranslate>("KRUV", rtabellenordner{std::string(o.begin(), o.end()) + "/", "", ""});
    boxen.clear();
    fehlerbox("Kaputt", false);
    fehlerbox("Kaputt", true);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].titel, "Error");
    // 51 less the 6 characters of Kaputt is 45 blanks, so with the 11 characters of Broken down
    // the line is 56 long, not 51.
    EXPECT_EQ(boxen[0].text, "Broken down" + std::string(45, ' '));
    EXPECT_EQ(boxen[1].titel, "Error");
    EXPECT_EQ(boxen[1].text, "Kaputt" + std::string(45, ' '));
    fs::remove_all(tabellen);

    // Without the hook the platform's plain message shows it.
    dienste.setze(&ohneprogramm);
    fehlerbox("Kaputt", true);
    ASSERT_EQ(system.meldungen.size(), 1u);
    // Title and text are joined by a bar; 5 + 1 + 6 characters and the first 3 blanks make the 15
    // compared.
    EXPECT_EQ(system.meldungen[0].substr(0, 15), "Error|Kaputt   ");
}

// The result keeps its closing backslash. A drive root is its own parent and an empty name stays
// empty, so going up repeatedly comes to rest there.
TEST(elternordner, faelle) {
    const struct {
        const char* ordner;
        const char* eltern;
    } faelle[] = {
        {"C:\\Programme\\QOR\\Kruv\\", "C:\\Programme\\QOR\\"},
        {"C:\\Kruv\\", "C:\\"},
        {"C:\\", "C:\\"},
        {"\\\\srv\\share\\kruv\\", "\\\\srv\\share\\"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ordner);
        EXPECT_EQ(elternordner(f.ordner), f.eltern);
    }
}

TEST_F(zuletzt, handbuch) {
    system.programm = "C:\\Programme\\QOR\\Kruv\\kruv.exe";
    const std::string deutsch = "C:\\Programme\\QOR\\Manuals\\kruv_man-d.pdf";
    shell.vorhandenehandbuecher = {deutsch};
    // The help file's extension is dropped and its name put in lower case: KRUV.HLP and kruv lead
    // to the same manual.
    EXPECT_TRUE(hilfeoeffnen(tfensterid{}, "KRUV.HLP", "", true, hilfeinhalt));
    EXPECT_EQ(shell.geoeffnet, (std::vector<std::string>{deutsch}));
    EXPECT_TRUE(boxen.empty());

    // The help-quit command opens nothing.
    EXPECT_TRUE(hilfeoeffnen(tfensterid{}, "kruv", "", true, hilfeende));
    EXPECT_EQ(shell.geoeffnet.size(), 1u);

    // A manual that is not there is reported with its full name.
    shell.vorhandenehandbuecher.clear();
    EXPECT_TRUE(hilfeoeffnen(tfensterid{}, "kruv", "", true, hilfeinhalt));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].titel, "Fehler");
    EXPECT_EQ(boxen[0].text, "Datei|" + deutsch + "|nicht gefunden!|");
    EXPECT_EQ(boxen[0].knoepfe, "OK      |");
    EXPECT_EQ(boxen[0].vorgabe, 1);

    // The manual's name cannot leave the Manuals folder.
    EXPECT_EQ(handbuchdatei("C:\\Kruv\\", "..\\..\\Windows\\x", 1), "");
    EXPECT_EQ(handbuchdatei("C:\\Kruv\\", "C:evil", 1), "");
    EXPECT_EQ(handbuchdatei("C:\\Q\\Kruv\\", "kruv", 2), "C:\\Q\\Manuals\\kruv_man-e.pdf");
    EXPECT_EQ(handbuchdatei("C:\\Q\\Kruv\\", "kruv", 3), "C:\\Q\\Manuals\\kruv_man-esp.pdf");
    EXPECT_EQ(shell.geoeffnet.size(), 1u);
}

// A name must start with a drive or a server share and end in .pdf in any letter case. A step up
// with .., a quotation mark, a line break or a missing server name rules it out.
TEST(handbuchname, nurabsolutepdfnamen) {
    const struct {
        const char* name;
        bool gut;
    } faelle[] = {
        {"C:\\Q\\Manuals\\kruv_man-d.pdf", true},
        {"c:\\q\\KRUV.PDF", true},
        {"\\\\srv\\share\\kruv_man-e.pdf", true},
        {"kruv_man-d.pdf", false},
        {"C:\\Q\\kruv.exe", false},
        {"https://example.org/x.pdf", false},
        {"C:\\Q\\..\\kruv.pdf", false},
        {"C:\\Q\\\"x\".pdf", false},
        {"C:\\Q\\x.pdf\n", false},
        {"\\\\\\x.pdf", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(handbuchnamegueltig(f.name), f.gut);
    }
}

TEST_F(zuletzt, webseiten) {
    homepageoeffnen();
    supportportaloeffnen();
    ASSERT_EQ(shell.geoeffnet.size(), 2u);
    EXPECT_EQ(shell.geoeffnet[0], webadresse(twebseite::homepage));
    EXPECT_NE(shell.geoeffnet[1].find("servicedesk/customer/user/login?destination=portals"), std::string::npos);
}

TEST_F(zuletzt, rechtemaustaste) {
    eingabe.rechteklicks = 1;
    // While output goes to the printer, the queue is looked at but the click is left in it; the
    // first screen call below consumes that same click, so the second finds nothing.
    geraetezustand.ausgabegeraet = geraetdrucker;
    EXPECT_FALSE(rechtemaustasteabbruch());
    EXPECT_EQ(eingabe.rechteklicks, 1);
    EXPECT_EQ(eingabe.angesehen, 1);
    geraetezustand.ausgabegeraet = geraetbildschirm;
    EXPECT_TRUE(rechtemaustasteabbruch());
    EXPECT_FALSE(rechtemaustasteabbruch());
}

// Between two looks at the queue a pending click waits for the next look.
TEST_F(zuletzt, rechtemaustastehoechstensjeabstand) {
    // abbruchabfrage is global and is put back at the end. The checks are EXPECT, since the early
    // return of an ASSERT would skip that.
    const rabbruchabfrage alt = abbruchabfrage;
    abbruchabfrage.naechste = {};
    // The first look sets the next one an hour ahead, far longer than the test runs, so the second
    // call surely comes too early.
    abbruchabfrage.abstand = std::chrono::hours(1);
    geraetezustand.ausgabegeraet = geraetbildschirm;
    EXPECT_FALSE(rechtemaustasteabbruch());    // looked: nothing pending
    eingabe.rechteklicks = 1;
    EXPECT_FALSE(rechtemaustasteabbruch());    // too early to look again
    EXPECT_EQ(eingabe.rechteklicks, 1);
    abbruchabfrage.naechste = {};
    EXPECT_TRUE(rechtemaustasteabbruch());
    abbruchabfrage = alt;
}

}  // namespace

}  // namespace zuletzt_test
