/*
 * Tests the file helpers: splitting and shortening names, temporary names, text files, copying,
 * replacing and error messages. Most tests work on real files in a folder of their own, with the
 * headless system and file system installed through tdienste; where a test needs other behaviour,
 * it installs a small substitute that overrides single calls. The pure name tests are tables of
 * cases and need no files. Messages are recorded and compared, in boxen or in system.meldungen.
 */
#include "base/dateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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
#include "tests/fehlerdateisystem.h"

namespace dateien_test {

namespace fs = std::filesystem;

namespace {

// Copies the UTF-8 bytes one by one, since u8string gives char8_t. The path's string() would use
// the system's own code page on Windows and could change umlauts.
std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// Opened as binary so that CR LF arrives as it stands in the file. The marker for a file that is
// not there keeps it apart from an empty one, which gives an empty string.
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
    // The folder is cleared before it is made, so files left by an aborted run do not take part in
    // the test.
    void SetUp() override {
        dienste_.setze(&system).setze(&dateisystem).setze(&ohneprogramm_);
        geraetezustandzuruecksetzen();
        ordnerpfad_ = fs::temp_directory_path() /
                      ("kruv_dateien_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        aufraeumen();
        fs::create_directories(ordnerpfad_);
        // Ends with the separator, so tests can append a file name directly.
        ordner = utf8(ordnerpfad_) + static_cast<char>(fs::path::preferred_separator);
    }
    void TearDown() override {
        aufraeumen();
        geraetezustandzuruecksetzen();
    }
    // Writes the text byte for byte, replacing a file of that name, and returns the full path.
    // Without a text it makes an empty file.
    std::string anlegen(const std::string& name, const std::string& text = "") {
        const std::string voll = ordner + name;
        std::FILE* f = std::fopen(voll.c_str(), "wb");
        // EXPECT instead of ASSERT, because ASSERT leaves with a plain return and this method
        // returns a value; hence the separate test for null.
        EXPECT_NE(f, nullptr) << voll;
        if (f != nullptr) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
        return voll;
    }
    // Takes away all write bits, which on Windows sets the read-only attribute. aufraeumen gives
    // the owner's bit back.
    static void schreibschutz(const std::string& name) {
        fs::permissions(fs::path(name), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    theadlesssystem system;
    theadlessdateisystem dateisystem;
    std::string ordner;                        // with its separator

private:
    // Gives write permission back first, because Windows does not delete read-only files. The
    // error code variants keep a failure here from throwing out of SetUp or TearDown.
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
    // Declared last and so destroyed first, while the objects whose addresses it was given still
    // exist.
    tdienste dienste_;
};

// ---------------------------------------------------------------- names

TEST(dateinamen, ordnerundendung) {
    // Backslash, slash and the drive's colon all end the folder. A dot counts as the start of an
    // ending just behind the last of them: "C:\Daten.x\a" has none, so ".da3" is appended, while
    // "a.b.kvr" loses its last part alone. A lone dot at the end is an ending too, and ".kvr" is
    // nothing but an ending.
    const struct {
        const char* name;
        const char* ordner;
        const char* ohne;
        const char* endung;
        const char* da3;  // endungersetzen(name, ".da3")
    } faelle[] = {
        {"C:\\Daten\\a.kvr", "C:\\Daten\\", "a.kvr", ".kvr", "C:\\Daten\\a.da3"},
        {"C:\\Daten.x\\a", "C:\\Daten.x\\", "a", "", "C:\\Daten.x\\a.da3"},
        {"/tmp/a.b.kvr", "/tmp/", "a.b.kvr", ".kvr", "/tmp/a.b.da3"},
        {"/tmp/v1.2/netz", "/tmp/v1.2/", "netz", "", "/tmp/v1.2/netz.da3"},
        {"C:\\Netz.alt/Lauf.3\\netz.kvr", "C:\\Netz.alt/Lauf.3\\", "netz.kvr", ".kvr", "C:\\Netz.alt/Lauf.3\\netz.da3"},
        {"D:/Daten.x\\ohne", "D:/Daten.x\\", "ohne", "", "D:/Daten.x\\ohne.da3"},
        {"C:a.kvr", "C:", "a.kvr", ".kvr", "C:a.da3"},
        {"a.", "", "a.", ".", "a.da3"},
        {".kvr", "", ".kvr", ".kvr", ".da3"},
        {"a", "", "a", "", "a.da3"},
        {"", "", "", "", ".da3"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(dateiordner(f.name), f.ordner);
        EXPECT_EQ(dateinameohneordner(f.name), f.ohne);
        EXPECT_EQ(dateiendung(f.name), f.endung);
        EXPECT_EQ(endungersetzen(f.name, ".da3"), f.da3);
    }
}

// The path has 32 characters and stays whole from 32 on. At 31 the first folder gives way to
// "...". "C:\...\Netz\test.kvr" has exactly 20 characters, so 19 costs the next folder. At 12 the
// drive goes as well, and at 8 just the file name is left.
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

// Whole UTF-8 characters only (no lead byte without its followers).
bool ganzeutf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length: below 0x80 one byte, from 0xC0 two, from 0xE0 three,
        // from 0xF0 four. A byte from 0x80 to 0xBF cannot start a character and gives 0.
        const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        // Also catches a character cut off at the end: 0xC3 alone announces 2 bytes where 1 is
        // left.
        if (n == 0 || i + n > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            // Follower bytes have the form 10xxxxxx, so the top two bits must be 0x80.
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

// Names of files written beside a target: the target's name and the ending
// while they fit in a folder entry of 255 bytes; past that the name's start,
// cut between characters, and a mark that keeps apart two targets of the
// same start (the result and evaluation files of one long name), but not
// two spellings of one name.
TEST(dateinamen, zwischendateiname) {
    EXPECT_EQ(zwischendateiname("C:\\d\\a.kvr", 0), "C:\\d\\a.kvr.~tmp");
    EXPECT_EQ(zwischendateiname("C:\\d\\a.kvr", 12), "C:\\d\\a.kvr-12.~tmp");
    // 246 + 4 bytes and the 5 of ".~tmp" make 255, the longest entry that still fits unchanged.
    EXPECT_EQ(zwischendateiname(std::string(246, 'a') + ".kvr", 0), std::string(246, 'a') + ".kvr.~tmp");
    // A folder of 200 letters shows that the limit applies to the last entry and not to the whole
    // path.
    const std::string ordner = "C:\\" + std::string(200, 'o') + "\\";
    for (const char* zeichen : {"l", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {   // 1 to 4 bytes
        // The lengths lie on both sides of the limit for every k: the added part has 5 bytes for
        // 0, 7 for 1 and 8 for 12, so names up to 250, 248 and 247 bytes still fit.
        for (std::size_t laenge = 240; laenge <= 256; ++laenge) {
            for (const std::int32_t k : {0, 1, 12}) {
                std::string stamm;
                // Whole characters are added until stem and ending reach laenge, so a character of
                // 4 bytes can go past it by up to 3.
                while (stamm.size() + 4 < laenge) {
                    stamm += zeichen;
                }
                SCOPED_TRACE(std::to_string(stamm.size()) + " " + std::to_string(k));
                const std::string kvr = ordner + stamm + ".kvr", da3 = ordner + stamm + ".da3";
                const std::string z = zwischendateiname(kvr, k);
                ASSERT_EQ(z.rfind(ordner, 0), 0u);
                const std::string name = z.substr(ordner.size());
                EXPECT_LE(name.size(), 255u);
                EXPECT_TRUE(ganzeutf8(name));
                EXPECT_TRUE(name.ends_with(k > 0 ? "-" + std::to_string(k) + ".~tmp" : std::string(".~tmp")));
                // Even a shortened name keeps the first 200 bytes of its target.
                EXPECT_EQ(name.substr(0, 200), (stamm + ".kvr").substr(0, 200));
                // The two names differ in the ending alone, the part a cut at the end takes away
                // first; the mark has to keep them apart.
                EXPECT_NE(z, zwischendateiname(da3, k));
                // The plain form, target name plus number plus ending, must be used exactly when
                // it fits.
                const std::string schlicht = kvr + (k > 0 ? "-" + std::to_string(k) : std::string()) + ".~tmp";
                const bool passt = schlicht.size() - ordner.size() <= 255;
                EXPECT_EQ(z == schlicht, passt);
                if (!passt) {
                    // The mark disregards letter case, so ".kvr" and ".KVR" of one file lead to
                    // one temporary name.
                    std::string gross = kvr;
                    gross.replace(gross.size() - 4, 4, ".KVR");
                    EXPECT_EQ(z, zwischendateiname(gross, k)) << "one name whatever its letter case";
                }
            }
        }
    }
}

TEST(dateinamen, bitsetzen) {
    // Bits count from 1, so number 25 is 1 << 24. Without the flag the bit is toggled, with it the
    // bit is set. Numbers outside 1 to 25 return false and leave the set as it was.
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
    // The number of calls is taken before the blank names and compared after them.
    const int vorher = dateisystem.existiertaufrufe;
    EXPECT_FALSE(dateiexistiert("   "));
    EXPECT_FALSE(dateiexistiert(""));
    EXPECT_FALSE(dateiexistiert(" \t "));
    EXPECT_EQ(dateisystem.existiertaufrufe, vorher);   // blanks never reach the file system
}

TEST_F(dateientest, nonamedateiname) {
    // The folder and the ending come from the given name, and the number is the first free one
    // from 0. Noname0.kvr does not stop Noname0.da3, because the ending is part of the name looked
    // for.
    anlegen("Noname0.kvr");
    EXPECT_EQ(nonamedateiname(ordner + "a.kvr"), ordner + "Noname1.kvr");
    EXPECT_EQ(nonamedateiname(ordner + "a.da3"), ordner + "Noname0.da3");
    anlegen("Noname1.kvr");
    EXPECT_EQ(nonamedateiname(ordner + "x.kvr"), ordner + "Noname2.kvr");
    EXPECT_EQ(nonamedateiname(ordner + "ohne"), ordner + "Noname0");
}

TEST_F(dateientest, eindeutigerdateiname) {
    // A free name comes back unchanged. A taken one gets -1, -2 and so on in front of the ending,
    // or at the end when it has none.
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
    // The separator at the end of a folder name must not get lost.
    const std::string ordnername = ordner + "unter" + static_cast<char>(fs::path::preferred_separator);
    EXPECT_EQ(langerdateiname(ordnername), ordnername);
}

// Stored names that differ from the given ones in letter case, as on
// Windows: every component after the drive is looked up, also after two
// separators in a row (which left the rest as given before).
TEST(langerdateinamefall, zweitrennerhintereinander) {
    // Acts as a drive with one stored file whose names are found in any letter case, so the test
    // runs the same on every host. vollerpfad returns its input, since the host could not resolve
    // a path with a drive letter everywhere.
    struct tgrossklein : theadlessdateisystem {
        std::vector<std::string> dateien{"C:\\Daten\\Brunnen.KVR"};
        std::string vollerpfad(const std::string& n) override { return n; }
        // Brings a path into the form used for comparing: ASCII letters in lower case and doubled
        // backslashes as one.
        static std::string klein(std::string t) {
            std::string k;
            for (const char c : t) {
                // the doubled separators of a name count once
                if (!(c == '\\' && !k.empty() && k.back() == '\\')) {
                    k += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
                }
            }
            return k;
        }
        bool gespeichertername(const std::string& pfad, std::string& name) override {
            const std::string k = klein(pfad);
            for (const std::string& d : dateien) {
                // Tries the stored path up to each separator and up to its end. For "c:\daten" the
                // part "C:\Daten" matches at e = 8, and its last component "Daten" is returned in
                // the stored spelling.
                for (std::size_t e = 0; e <= d.size(); ++e) {
                    if ((e == d.size() || d[e] == '\\') && klein(d.substr(0, e)) == k) {
                        // When no separator stands before e, as for "C:", rfind gives npos and
                        // npos + 1 wraps to 0, so the name starts at the front.
                        const std::size_t a = d.rfind('\\', e - 1) + 1;
                        name = d.substr(a, e - a);
                        return true;
                    }
                }
            }
            return false;
        }
    } dateisystem;
    tdienste dienste;
    dienste.setze(&dateisystem);
    // The folder and the file take the stored spelling, while the drive letter stays as given.
    EXPECT_EQ(langerdateiname("c:\\daten\\brunnen.kvr"), "c:\\Daten\\Brunnen.KVR");
    EXPECT_EQ(langerdateiname("c:\\daten\\\\brunnen.kvr"), "c:\\Daten\\\\Brunnen.KVR");
    EXPECT_EQ(langerdateiname("c:\\\\daten\\brunnen.kvr"), "c:\\\\Daten\\Brunnen.KVR");
    // The folder is still corrected when the file in it is not found.
    EXPECT_EQ(langerdateiname("c:\\daten\\fehlt.kvr"), "c:\\Daten\\fehlt.kvr");
}

// ---------------------------------------------------------------- text files

TEST_F(dateientest, textdateischreibenundlesen) {
    const std::string name = ordner + "t.txt";
    {
        ttextdatei t;
        ASSERT_TRUE(textdateianlegen(t, name));
        EXPECT_TRUE(t.zeileschreiben("Einstellung KRUV V09"));
        // schreiben adds no line end, so this text and the "2" after it become one line.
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
    // The last CR LF ends the third line and does not start a fourth, so ende() has to be true
    // right after it.
    for (std::string z; !t.ende() && t.zeilelesen(z);) {
        zeilen.push_back(z);
    }
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Einstellung KRUV V09", "1.5 # 2", ""}));
    std::string z = "x";
    // Reading past the end returns false and clears the string, but it does not count as an error.
    EXPECT_FALSE(t.zeilelesen(z));
    EXPECT_EQ(z, "");
    EXPECT_FALSE(t.fehler());
}

TEST_F(dateientest, zeilenendenallerart) {
    // LF, CR LF and a single CR each end a line. In "d\r\r\ne" the first CR ends "d" and the CR LF
    // after it ends an empty line. The last line counts although it has no line end.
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
    // Nothing of the longer old text may remain behind the new line.
    EXPECT_EQ(inhalt(name), "neu\r\n");
}

TEST_F(dateientest, fehlgeschlagenesoeffnenleertletztenlesepfad) {
    const std::string name = anlegen("da.txt", "x");
    ttextdatei t;
    ASSERT_TRUE(textdateioeffnen(t, name));
    EXPECT_EQ(programminfo.letzterlesepfad, ordner);
    ttextdatei u;
    // A failed open clears the last read path instead of leaving the folder of the file opened
    // before.
    EXPECT_FALSE(textdateioeffnen(u, ordner + "fehlt.txt"));
    EXPECT_EQ(programminfo.letzterlesepfad, "");
    EXPECT_FALSE(u.offen());
    std::string z;
    EXPECT_FALSE(u.zeilelesen(z));
    // A file that is not open reports its end, so a loop that reads until the end stops at once.
    EXPECT_TRUE(u.ende());
    EXPECT_FALSE(u.zeileschreiben("x"));       // a closed file takes nothing
    EXPECT_TRUE(u.fehler());
}

TEST_F(dateientest, textdateianlegeninfehlendemordner) {
    ttextdatei t;
    // The folder is not created along the way; the call fails and the object stays closed.
    EXPECT_FALSE(textdateianlegen(t, ordner + "fehlt" + static_cast<char>(fs::path::preferred_separator) + "a.txt"));
    EXPECT_FALSE(t.offen());
}

TEST_F(dateientest, textdateiverschieben) {
    const std::string name = ordner + "m.txt";
    ttextdatei a;
    ASSERT_TRUE(textdateianlegen(a, name));
    // The open file moves with the object: a is closed afterwards, b goes on writing to the same
    // file and c, by assignment, closes it. The text written in between must arrive.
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
    // Opening for reading does not create the file.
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
    // A file that is not there gives false, so the answer says nothing about whether it could be
    // created.
    EXPECT_FALSE(dateischreibbar(ordner + "fehlt.kvr"));
    EXPECT_TRUE(dateischreibbar(a));           // written back unchanged: still writable
}

TEST_F(dateientest, dateiloeschen) {
    const std::string a = anlegen("l.kvr", "x");
    EXPECT_TRUE(dateiloeschen(a));
    EXPECT_FALSE(dateiexistiert(a));
    // Deleting the same file a second time fails, as does a blank name.
    EXPECT_FALSE(dateiloeschen(a));
    EXPECT_FALSE(dateiloeschen("  "));
}

TEST_F(dateientest, dateikopierenueberschreibt) {
    // The new text is shorter than the one it replaces, so a copy that did not empty the target
    // would leave a rest of it.
    const std::string q = anlegen("q.kvr", "neu");
    const std::string z = anlegen("z.kvr", "alter inhalt");
    EXPECT_TRUE(dateikopieren(q, z));
    EXPECT_EQ(inhalt(z), "neu");
    EXPECT_TRUE(dateikopieren(q, ordner + "z2.kvr"));
    EXPECT_EQ(inhalt(ordner + "z2.kvr"), "neu");
    EXPECT_FALSE(dateikopieren(ordner + "fehlt.kvr", z));
    // A source that cannot be found must not cost the target its contents.
    EXPECT_EQ(inhalt(z), "neu");
}

// What earlier writes of a target left beside it (a killed program) goes
// with the next write of that target; files of other names stay.
TEST_F(dateientest, zwischendateienfruehererlaeufe) {
    const std::string ziel = ordner + "x.da3";
    // The numbers 1 and 3 leave a gap at 2, so a clean-up that stopped at the first free number
    // would miss one. The last two names resemble the target's temporary files but are not among
    // them.
    for (const char* rest : {"x.da3.~tmp", "x.da3-1.~tmp", "x.da3-3.~tmp", "y.da3.~tmp", "x.da3.~tmp.bak"}) {
        anlegen(rest, "alt");
    }
    tneuedatei d(ziel);
    ASSERT_TRUE(d.anlegen());
    // The plain temporary name is taken again although an old file had it.
    EXPECT_EQ(d.name(), ordner + "x.da3.~tmp");
    // The order matters: the contents are written and finished under the temporary name, and
    // ersetzen then puts them in the target's place. The chain stops at the first step that fails.
    ASSERT_TRUE(d.schreiben("neu", 3) && d.abschliessen() && d.ersetzen());
    EXPECT_EQ(inhalt(ziel), "neu");
    std::vector<std::string> da;
    for (const auto& e : fs::directory_iterator(fs::path(ordner))) {
        da.push_back(e.path().filename().string());
    }
    // The directory iterator gives no fixed order.
    std::sort(da.begin(), da.end());
    EXPECT_EQ(da, (std::vector<std::string>{"x.da3", "x.da3.~tmp.bak", "y.da3.~tmp"}));
}

// A file renamed onto another drive is copied beside its new name and put
// in place whole: each call of that failing in turn leaves the file at the
// new name and the file renamed as they were, and notes why.
TEST_F(dateientest, umbenennenaufeinanderesLaufwerk) {
    // Lets two folders act as two drives: replacing across folders is refused as another drive,
    // while within one folder it goes through to the base class and can be made to fail there.
    struct tzweilaufwerke : tfehlerdateisystem {
        bool ersetzen(const std::string& quelle, const std::string& ziel) override {
            if (fs::path(quelle).parent_path() != fs::path(ziel).parent_path()) {
                return !melden(tdateifehler::andereslaufwerk);
            }
            return tfehlerdateisystem::ersetzen(quelle, ziel);
        }
    } laufwerke;
    tdienste d;
    d.setze(&laufwerke);
    fs::create_directories(fs::path(ordner + "b"));
    const std::string quelle = ordner + "Image0.emf",
                      ziel = ordner + "b" + static_cast<char>(fs::path::preferred_separator) + "ziel.emf";
    // The reason reported for the call made to fail; it decides the message compared at the end of
    // the loop.
    laufwerke.ursache = tdateifehler::voll;
    // Round n makes the n-th file system call fail. The loop ends with the first n that is larger
    // than the number of calls needed, so every call has had its turn.
    for (int n = 1;; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        // Both files are written anew in each round, because a rename that succeeds uses up the
        // source and changes the target.
        anlegen("Image0.emf", "das Bild");
        anlegen("b/ziel.emf", "alt");
        laufwerke.aufrufe = 0;
        laufwerke.fehlerbei = n;
        laufwerke.namen.clear();
        const bool gut = dateiumbenennen(quelle, ziel);
        // Switched off before the checks, so that they do not run into the failure themselves.
        laufwerke.fehlerbei = 0;
        std::size_t zwischen = 0;
        for (const auto& e : fs::directory_iterator(fs::path(ordner + "b"))) {
            zwischen += e.path().filename().string().find(".~tmp") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(zwischen, 0u);
        // Fewer than n calls were made, so no failure took place and this is the undisturbed run:
        // the target has the new contents and the source is gone.
        if (laufwerke.aufrufe < n) {
            EXPECT_TRUE(gut);
            EXPECT_EQ(inhalt(ziel), "das Bild");
            EXPECT_FALSE(dateiexistiert(quelle));
            EXPECT_GE(n, 6);                   // create, write, flush, close, replace
            break;
        }
        // The list counts from 0, so entry n - 1 is the call that failed and entry n the one after
        // it. Two creations in a row mean the second attempt was made, and the rename may then
        // succeed.
        if (laufwerke.namen[static_cast<std::size_t>(n - 1)] == "anlegen" && laufwerke.namen.size() > 1 &&
            laufwerke.namen[static_cast<std::size_t>(n)] == "anlegen") {
            continue;                          // a failed creation is tried once more
        }
        EXPECT_FALSE(gut);
        EXPECT_EQ(inhalt(ziel), "alt");
        EXPECT_EQ(inhalt(quelle), "das Bild");
        EXPECT_EQ(schreibfehlerzeile(ziel), "Datenträger ist voll !|");
    }
}

TEST_F(dateientest, tempdateiname) {
    // The call creates the file as well as naming it, which reserves the name; the second call
    // therefore has to find another one. Both are deleted at the end, since they lie outside the
    // test's folder.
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
    // Day and month are filled up to two digits, as are the parts of the time.
    EXPECT_EQ(dateidatumtext(ordner + "fehlt.kvr"), "02.01.2024");
    EXPECT_EQ(dateizeittext(ordner + "fehlt.kvr"), "03:04:05");
}

// Size and write stamp; a missing file has -1 bytes and stamp 0.
TEST_F(dateientest, groesseundalter) {
    const std::string a = anlegen("g.kvr", "abc");
    EXPECT_EQ(dateigroesse(a), 3);
    EXPECT_EQ(dateigroesse(ordner + "fehlt.kvr"), -1);
    EXPECT_EQ(dateialter(ordner + "fehlt.kvr"), 0);
    const std::int64_t alt = dateialter(a);
    EXPECT_NE(alt, 0);
    // Two seconds, because some file systems store write times coarsely; FAT, for one, keeps them
    // in steps of 2 seconds.
    fs::last_write_time(fs::path(a), fs::last_write_time(fs::path(a)) + std::chrono::seconds(2));
    EXPECT_NE(dateialter(a), alt);
}

TEST_F(dateientest, verzeichnisse) {
    // All three end with a separator, so a file name can be appended directly.
    for (const std::string& v : {windowsverzeichnis(), aktuellesverzeichnis(), tempverzeichnis()}) {
        SCOPED_TRACE(v);
        ASSERT_FALSE(v.empty());
        EXPECT_TRUE(v.back() == '\\' || v.back() == '/');
    }
    system.programm = "C:\\Programme\\Kruv\\kruv.exe";
    // Taken from the path of the running program, cut behind the last backslash whatever separator
    // the host uses.
    EXPECT_EQ(programmverzeichnis(), "C:\\Programme\\Kruv\\");
    dateisystem.windows = ordner;
    EXPECT_EQ(windowsverzeichnis(), ordner);
}

// ---------------------------------------------------------------- messages

struct rbox {
    std::string titel, zeilen, knoepfe;
    int vorgabe = 0;
};
// Where boxaufnehmen puts its records. A test points it at a vector of its own before the first
// message and sets it back to null before that vector goes away.
std::vector<rbox>* boxen = nullptr;

// Records a message box instead of showing it and answers 1, so the caller goes on without waiting
// for anyone.
int boxaufnehmen(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int vorgabe) {
    boxen->push_back({std::string(titel), ohnenamenmarken(zeilen), std::string(knoepfe), vorgabe});
    return 1;
}

// Knows just the two texts of the memory message and returns any other text unchanged.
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
    // Three cases: a writable file, a write-protected one and one that is not there. The line
    // about write protection is expected for the second alone.
    speicherfehlermeldung(w);
    speicherfehlermeldung(r);
    speicherfehlermeldung(ordner + "fehlt.da3");   // unknown attributes: no write-protection line
    boxen = nullptr;
    // ASSERT, because the entries are indexed below.
    ASSERT_EQ(aufgenommen.size(), 3u);
    for (const auto& b : aufgenommen) {
        EXPECT_EQ(b.titel, "Fehler");
        EXPECT_EQ(b.knoepfe, "OK      |");
        EXPECT_EQ(b.vorgabe, 1);
    }
    EXPECT_EQ(aufgenommen[0].zeilen, "Fehler beim Speichern der Datei |w.da3 |");
    EXPECT_EQ(aufgenommen[1].zeilen, "Fehler beim Speichern der Datei |r.da3 |Datei ist schreibgeschützt !|");
    EXPECT_EQ(aufgenommen[2].zeilen, "Fehler beim Speichern der Datei |fehlt.da3 |");
    // With a message box installed, nothing may go to the system's own message as well.
    EXPECT_TRUE(system.meldungen.empty());
}

TEST_F(dateientest, speicherfehlermeldungohnemeldungsbox) {
    const std::string r = anlegen("r.da3");
    schreibschutz(r);
    // The fixture's plain tbasisumgebung has no box of its own, so the message goes to the system.
    // The bars between the lines become line breaks and the last one is dropped.
    speicherfehlermeldung(r);
    ASSERT_EQ(system.meldungen.size(), 1u);
    EXPECT_EQ(system.meldungen[0], "Fehler|Fehler beim Speichern der Datei \nr.da3 \nDatei ist schreibgeschützt !");
}

TEST_F(dateientest, zuwenigspeicherendetmitfehlercode) {
    tenglisch uebersetzung;
    tdienste dienste;
    dienste.setze(&uebersetzung);
    // zuwenigspeicher does not return: the headless system turns the end of the program into an
    // exception, which carries the exit code. Coming back normally is the failure.
    try {
        zuwenigspeicher();
        FAIL() << "zuwenigspeicher came back";
    } catch (const rbeendet& b) {
        EXPECT_NE(b.code, 0);
    }
    ASSERT_EQ(system.meldungen.size(), 1u);
    // The part before the bar, the title, is empty, and both text lines come from the installed
    // translation.
    EXPECT_EQ(system.meldungen[0], "|Error\nOut of memory !");
}

}  // namespace

}  // namespace dateien_test
