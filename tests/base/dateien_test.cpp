#include "base/dateien.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/programm.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

namespace dateien_test {

namespace fs = std::filesystem;

namespace {

std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

std::string inhalt(const std::string& name) {
    std::string s;
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (f == nullptr) {
        return "<fehlt>";
    }
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) {
        s += static_cast<char>(c);
    }
    std::fclose(f);
    return s;
}

// Each test works in its own fresh folder on the host.
class dateientest : public ::testing::Test {
protected:
    void SetUp() override {
        dienste_.setze(&system).setze(&dateisystem).setze(&ohneprogramm_);
        geraetezustandzuruecksetzen();
        ordnerpfad_ = fs::temp_directory_path() /
                      ("kruv_dateien_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        aufraeumen();
        fs::create_directories(ordnerpfad_);
        ordner = utf8(ordnerpfad_) + static_cast<char>(fs::path::preferred_separator);
    }
    void TearDown() override {
        aufraeumen();
        geraetezustandzuruecksetzen();
    }
    std::string anlegen(const std::string& name, const std::string& text = "") {
        const std::string voll = ordner + name;
        std::FILE* f = std::fopen(voll.c_str(), "wb");
        EXPECT_NE(f, nullptr) << voll;
        if (f != nullptr) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
        return voll;
    }
    static void schreibschutz(const std::string& name) {
        fs::permissions(fs::path(name), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    theadlesssystem system;
    theadlessdateisystem dateisystem;
    std::string ordner;                        // with its separator

private:
    void aufraeumen() {
        std::error_code e;
        if (fs::exists(ordnerpfad_, e)) {
            for (const auto& d : fs::recursive_directory_iterator(ordnerpfad_, e)) {
                fs::permissions(d.path(), fs::perms::owner_write, fs::perm_options::add, e);
            }
        }
        fs::remove_all(ordnerpfad_, e);
    }
    fs::path ordnerpfad_;
    tbasisumgebung ohneprogramm_;
    tdienste dienste_;
};

// ---------------------------------------------------------------- names

TEST(dateinamen, ordnerundendung) {
    const struct { const char* name; const char* ordner; const char* ohne; const char* endung; } faelle[] = {
        {"C:\\Daten\\a.kvr", "C:\\Daten\\", "a.kvr", ".kvr"},
        {"C:\\Daten.x\\a", "C:\\Daten.x\\", "a", ""},
        {"/tmp/a.b.kvr", "/tmp/", "a.b.kvr", ".kvr"},
        {"C:a.kvr", "C:", "a.kvr", ".kvr"},
        {"a", "", "a", ""},
        {"", "", "", ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(dateiordner(f.name), f.ordner);
        EXPECT_EQ(dateinameohneordner(f.name), f.ohne);
        EXPECT_EQ(dateiendung(f.name), f.endung);
    }
}

TEST(dateinamen, pfadkuerzen) {
    const std::string p = "C:\\Programme\\Daten\\Netz\\test.kvr";
    const struct { std::string pfad; int n; std::string soll; } faelle[] = {
        {p, 40, p},
        {p, 32, p},
        {p, 31, "C:\\...\\Daten\\Netz\\test.kvr"},
        {p, 20, "C:\\...\\Netz\\test.kvr"},
        {p, 19, "C:\\...\\test.kvr"},
        {p, 12, "...\\test.kvr"},
        {p, 8, "test.kvr"},
        {p, 0, "test.kvr"},                    // the file name is never shortened
        {"\\a\\b\\c\\datei.txt", 15, "\\...\\datei.txt"},
        {"\\a\\b\\datei.txt", 14, "\\a\\b\\datei.txt"},
        {"\\a\\b\\datei.txt", 13, "...\\datei.txt"},
        {"C:\\datei.txt", 8, "datei.txt"},
        {"C:\\Ä\\f", 6, "C:\\Ä\\f"},           // characters, not bytes
        {"", 3, ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad + " " + std::to_string(f.n));
        EXPECT_EQ(pfadkuerzen(f.pfad, f.n), f.soll);
    }
}

TEST(dateinamen, bitsetzen) {
    const struct { std::uint32_t satz; int n; bool flag; bool ergebnis; std::uint32_t soll; } faelle[] = {
        {1, 1, false, true, 0},                // toggled off
        {0, 1, false, true, 1},                // toggled on
        {0, 1, true, true, 1},
        {1, 1, true, true, 1},                 // set stays set
        {0, 25, true, true, 1u << 24},
        {5, 26, true, false, 5},
        {5, 0, true, false, 5},
        {5, -3, false, false, 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        std::uint32_t satz = f.satz;
        EXPECT_EQ(bitsetzen(satz, f.n, f.flag), f.ergebnis);
        EXPECT_EQ(satz, f.soll);
    }
}

// ---------------------------------------------------------------- existence

TEST_F(dateientest, dateiexistiert) {
    const std::string a = anlegen("a.kvr");
    fs::create_directories(ordner + "unter");
    EXPECT_TRUE(dateiexistiert(a));
    EXPECT_FALSE(dateiexistiert(ordner + "b.kvr"));
    EXPECT_FALSE(dateiexistiert(ordner + "unter"));   // a folder is no file
    const int vorher = dateisystem.existiertaufrufe;
    EXPECT_FALSE(dateiexistiert("   "));
    EXPECT_FALSE(dateiexistiert(""));
    EXPECT_FALSE(dateiexistiert(" \t "));
    EXPECT_EQ(dateisystem.existiertaufrufe, vorher);   // blanks never reach the file system
}

TEST_F(dateientest, nonamedateiname) {
    anlegen("Noname0.kvr");
    EXPECT_EQ(nonamedateiname(ordner + "a.kvr"), ordner + "Noname1.kvr");
    EXPECT_EQ(nonamedateiname(ordner + "a.da3"), ordner + "Noname0.da3");
    anlegen("Noname1.kvr");
    EXPECT_EQ(nonamedateiname(ordner + "x.kvr"), ordner + "Noname2.kvr");
    EXPECT_EQ(nonamedateiname(ordner + "ohne"), ordner + "Noname0");
}

TEST_F(dateientest, eindeutigerdateiname) {
    EXPECT_EQ(eindeutigerdateiname(ordner + "x.kvr"), ordner + "x.kvr");
    anlegen("x.kvr");
    EXPECT_EQ(eindeutigerdateiname(ordner + "x.kvr"), ordner + "x-1.kvr");
    anlegen("x-1.kvr");
    EXPECT_EQ(eindeutigerdateiname(ordner + "x.kvr"), ordner + "x-2.kvr");
    anlegen("y");
    EXPECT_EQ(eindeutigerdateiname(ordner + "y"), ordner + "y-1");
}

TEST_F(dateientest, langerdateiname) {
    const std::string a = anlegen("a.kvr");
    fs::create_directories(ordner + "unter");
    EXPECT_EQ(langerdateiname(a), a);
    // From the first missing component on, the rest stays as given.
    const std::string fehlt = ordner + "fehlt" + static_cast<char>(fs::path::preferred_separator) + "b.kvr";
    EXPECT_EQ(langerdateiname(fehlt), fehlt);
    const std::string ordnername = ordner + "unter" + static_cast<char>(fs::path::preferred_separator);
    EXPECT_EQ(langerdateiname(ordnername), ordnername);
}

// ---------------------------------------------------------------- text files

TEST_F(dateientest, textdateischreibenundlesen) {
    const std::string name = ordner + "t.txt";
    {
        ttextdatei t;
        ASSERT_TRUE(textdateianlegen(t, name));
        EXPECT_TRUE(t.zeileschreiben("Einstellung KRUV V09"));
        EXPECT_TRUE(t.schreiben("1.5 # "));
        EXPECT_TRUE(t.zeileschreiben("2"));
        EXPECT_TRUE(t.zeileschreiben(""));
        EXPECT_TRUE(t.schliessen());
    }
    EXPECT_EQ(inhalt(name), "Einstellung KRUV V09\r\n1.5 # 2\r\n\r\n");
    ttextdatei t;
    ASSERT_TRUE(textdateioeffnen(t, name));
    EXPECT_EQ(programminfo.letzterlesepfad, ordner);
    std::vector<std::string> zeilen;
    for (std::string z; !t.ende() && t.zeilelesen(z);) {
        zeilen.push_back(z);
    }
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Einstellung KRUV V09", "1.5 # 2", ""}));
    std::string z = "x";
    EXPECT_FALSE(t.zeilelesen(z));
    EXPECT_EQ(z, "");
    EXPECT_FALSE(t.fehler());
}

TEST_F(dateientest, zeilenendenallerart) {
    const std::string name = anlegen("e.txt", "a\nb\r\nc\rd\r\r\ne");
    ttextdatei t;
    ASSERT_TRUE(textdateioeffnen(t, name));
    std::vector<std::string> zeilen;
    for (std::string z; t.zeilelesen(z);) {
        zeilen.push_back(z);
    }
    EXPECT_EQ(zeilen, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    EXPECT_TRUE(t.ende());
}

TEST_F(dateientest, textdateianlegenleertvorhandenedatei) {
    const std::string name = anlegen("v.txt", "alt\r\nalt\r\n");
    ttextdatei t;
    ASSERT_TRUE(textdateianlegen(t, name));
    EXPECT_TRUE(t.zeileschreiben("neu"));
    EXPECT_TRUE(t.schliessen());
    EXPECT_EQ(inhalt(name), "neu\r\n");
}

TEST_F(dateientest, fehlgeschlagenesoeffnenleertletztenlesepfad) {
    const std::string name = anlegen("da.txt", "x");
    ttextdatei t;
    ASSERT_TRUE(textdateioeffnen(t, name));
    EXPECT_EQ(programminfo.letzterlesepfad, ordner);
    ttextdatei u;
    EXPECT_FALSE(textdateioeffnen(u, ordner + "fehlt.txt"));
    EXPECT_EQ(programminfo.letzterlesepfad, "");
    EXPECT_FALSE(u.offen());
    std::string z;
    EXPECT_FALSE(u.zeilelesen(z));
    EXPECT_TRUE(u.ende());
    EXPECT_FALSE(u.zeileschreiben("x"));       // a closed file takes nothing
    EXPECT_TRUE(u.fehler());
}

TEST_F(dateientest, textdateianlegeninfehlendemordner) {
    ttextdatei t;
    EXPECT_FALSE(textdateianlegen(t, ordner + "fehlt" + static_cast<char>(fs::path::preferred_separator) + "a.txt"));
    EXPECT_FALSE(t.offen());
}

TEST_F(dateientest, textdateiverschieben) {
    const std::string name = ordner + "m.txt";
    ttextdatei a;
    ASSERT_TRUE(textdateianlegen(a, name));
    ttextdatei b = std::move(a);
    EXPECT_FALSE(a.offen());
    EXPECT_TRUE(b.zeileschreiben("z"));
    ttextdatei c;
    c = std::move(b);
    EXPECT_TRUE(c.schliessen());
    EXPECT_EQ(inhalt(name), "z\r\n");
}

TEST_F(dateientest, dateioeffnen) {
    tbufstream s;
    EXPECT_FALSE(dateioeffnen(s, ordner + "fehlt.stz"));
    const std::string name = anlegen("f.stz", "abc");
    tbufstream t;
    ASSERT_TRUE(dateioeffnen(t, name));
    char puffer[3] = {};
    EXPECT_EQ(t.read(puffer, 3), 3);
    EXPECT_EQ(std::string(puffer, 3), "abc");
}

// ---------------------------------------------------------------- files

TEST_F(dateientest, dateischreibbar) {
    const std::string a = anlegen("w.kvr");
    const std::string b = anlegen("r.kvr");
    schreibschutz(b);
    EXPECT_TRUE(dateischreibbar(a));
    EXPECT_FALSE(dateischreibbar(b));
    EXPECT_FALSE(dateischreibbar(ordner + "fehlt.kvr"));
    EXPECT_TRUE(dateischreibbar(a));           // written back unchanged: still writable
}

TEST_F(dateientest, dateiloeschen) {
    const std::string a = anlegen("l.kvr", "x");
    EXPECT_TRUE(dateiloeschen(a));
    EXPECT_FALSE(dateiexistiert(a));
    EXPECT_FALSE(dateiloeschen(a));
    EXPECT_FALSE(dateiloeschen("  "));
}

TEST_F(dateientest, dateikopierenueberschreibt) {
    const std::string q = anlegen("q.kvr", "neu");
    const std::string z = anlegen("z.kvr", "alter inhalt");
    EXPECT_TRUE(dateikopieren(q, z));
    EXPECT_EQ(inhalt(z), "neu");
    EXPECT_TRUE(dateikopieren(q, ordner + "z2.kvr"));
    EXPECT_EQ(inhalt(ordner + "z2.kvr"), "neu");
    EXPECT_FALSE(dateikopieren(ordner + "fehlt.kvr", z));
    EXPECT_EQ(inhalt(z), "neu");
}

TEST_F(dateientest, tempdateiname) {
    const std::string a = tempdateiname();
    const std::string b = tempdateiname();
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(dateiordner(a), tempverzeichnis());
    EXPECT_TRUE(dateinameohneordner(a).starts_with("~tm"));
    EXPECT_TRUE(dateiexistiert(a));
    EXPECT_EQ(inhalt(a), "");
    EXPECT_TRUE(dateiloeschen(a));
    EXPECT_TRUE(dateiloeschen(b));
}

TEST_F(dateientest, datumundzeit) {
    const std::string a = anlegen("d.kvr");
    rdatumzeit e, z, g;
    ASSERT_TRUE(dateizeiten(a, e, z, g));
    EXPECT_GE(g.jahr, 2020);
    EXPECT_EQ(dateidatumtext(a), dateisystem.datumtext(g));
    EXPECT_FALSE(dateizeiten(ordner + "fehlt.kvr", e, z, g));
    // Unknown file: today and now.
    dateisystem.uhr = {2024, 1, 2, 3, 4, 5, 0};
    EXPECT_EQ(dateidatumtext(ordner + "fehlt.kvr"), "02.01.2024");
    EXPECT_EQ(dateizeittext(ordner + "fehlt.kvr"), "03:04:05");
}

TEST_F(dateientest, verzeichnisse) {
    for (const std::string& v : {windowsverzeichnis(), aktuellesverzeichnis(), tempverzeichnis()}) {
        SCOPED_TRACE(v);
        ASSERT_FALSE(v.empty());
        EXPECT_TRUE(v.back() == '\\' || v.back() == '/');
    }
    system.programm = "C:\\Programme\\Kruv\\kruv.exe";
    EXPECT_EQ(programmverzeichnis(), "C:\\Programme\\Kruv\\");
    dateisystem.windows = ordner;
    EXPECT_EQ(windowsverzeichnis(), ordner);
}

// ---------------------------------------------------------------- messages

struct rbox {
    std::string titel, zeilen, knoepfe;
    int vorgabe = 0;
};
std::vector<rbox>* boxen = nullptr;

int boxaufnehmen(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int vorgabe) {
    boxen->push_back({std::string(titel), ohnenamenmarken(zeilen), std::string(knoepfe), vorgabe});
    return 1;
}

std::string englisch(std::string_view deutsch) {
    if (deutsch == "Fehler") {
        return "Error";
    }
    if (deutsch == "Zu wenig Speicher !") {
        return "Out of memory !";
    }
    return std::string(deutsch);
}

struct tboxaufnahme : tbasisumgebung {
    int uebersetztemeldungsbox(std::string_view t, std::string_view z, std::string_view k, int v) override {
        return boxaufnehmen(t, z, k, v);
    }
};

struct tenglisch : tbasisumgebung {
    std::string uebersetzedialog(std::string_view text) override { return englisch(text); }
};

TEST_F(dateientest, speicherfehlermeldung) {
    const std::string w = anlegen("w.da3");
    const std::string r = anlegen("r.da3");
    schreibschutz(r);
    std::vector<rbox> aufgenommen;
    boxen = &aufgenommen;
    tboxaufnahme aufnahme;
    tdienste dienste;
    dienste.setze(&aufnahme);
    speicherfehlermeldung(w);
    speicherfehlermeldung(r);
    speicherfehlermeldung(ordner + "fehlt.da3");   // unknown attributes: no write-protection line
    boxen = nullptr;
    ASSERT_EQ(aufgenommen.size(), 3u);
    for (const auto& b : aufgenommen) {
        EXPECT_EQ(b.titel, "Fehler");
        EXPECT_EQ(b.knoepfe, "OK      |");
        EXPECT_EQ(b.vorgabe, 1);
    }
    EXPECT_EQ(aufgenommen[0].zeilen, "Fehler beim Speichern der Datei |w.da3 |");
    EXPECT_EQ(aufgenommen[1].zeilen, "Fehler beim Speichern der Datei |r.da3 |Datei ist schreibgeschützt !|");
    EXPECT_EQ(aufgenommen[2].zeilen, "Fehler beim Speichern der Datei |fehlt.da3 |");
    EXPECT_TRUE(system.meldungen.empty());
}

TEST_F(dateientest, speicherfehlermeldungohnemeldungsbox) {
    const std::string r = anlegen("r.da3");
    schreibschutz(r);
    speicherfehlermeldung(r);
    ASSERT_EQ(system.meldungen.size(), 1u);
    EXPECT_EQ(system.meldungen[0], "Fehler|Fehler beim Speichern der Datei \nr.da3 \nDatei ist schreibgeschützt !");
}

TEST_F(dateientest, zuwenigspeicherendetmitfehlercode) {
    tenglisch uebersetzung;
    tdienste dienste;
    dienste.setze(&uebersetzung);
    try {
        zuwenigspeicher();
        FAIL() << "zuwenigspeicher came back";
    } catch (const rbeendet& b) {
        EXPECT_NE(b.code, 0);
    }
    ASSERT_EQ(system.meldungen.size(), 1u);
    EXPECT_EQ(system.meldungen[0], "|Error\nOut of memory !");
}

}  // namespace

}  // namespace dateien_test
