#include "base/dateien.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/bufstream.h"
#include "base/geraet.h"
#include "platform/headless/system.h"
#include "platform/cdatei.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/dateisystem.h"
#include "platform/win32/text.h"

namespace dateien_win32_test {

namespace {

// Lowers A to Z only and leaves every other byte alone, so umlauts in a path keep their case. The
// tests use it where two spellings of one folder may differ in case.
std::string klein(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// The real Win32 file system, in a fresh folder below the temporary folder.
class dateienwin32 : public ::testing::Test {
protected:
    void SetUp() override {
        // The services are set first, because the code under test is reached through them.
        dienste_.setze(&system).setze(&dateisystem).setze(&ohneprogramm_);
        geraetezustandzuruecksetzen();
        ordner = dateisystem.tempordner() + "KruvW32_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "\\";
        // CreateDirectoryW fails on a folder that already exists, so remains of an aborted run
        // must go first. If the ASSERT fails, the test body is skipped.
        aufraeumen();
        ASSERT_TRUE(CreateDirectoryW(breit(ordner).c_str(), nullptr));
    }
    void TearDown() override {
        aufraeumen();
        geraetezustandzuruecksetzen();
    }
    // Creates or replaces a file below the test folder and returns its full path. The handle is
    // opened without sharing and closed before the return, so the test can open the file at once.
    // Just the bytes of text are written, without a terminator: "neu" makes a file of 3 bytes.
    std::string anlegen(const std::string& name, const std::string& text = "") {
        const std::string voll = ordner + name;
        const HANDLE h = CreateFileW(breit(voll).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(h, INVALID_HANDLE_VALUE) << voll;
        DWORD n = 0;
        WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &n, nullptr);
        CloseHandle(h);
        return voll;
    }

    theadlesssystem system;
    twin32dateisystem dateisystem;
    std::string ordner;

private:
    // Removes the test folder with everything in it, read-only files too.
    void aufraeumen() {
        // RemoveDirectoryW takes only empty folders, so the contents go first. The walk covers the
        // test folder and one level of subfolders; a test that nests deeper needs a deeper walk
        // here.
        const std::wstring basis = breit(ordner);
        WIN32_FIND_DATAW d{};
        const HANDLE h = FindFirstFileW((basis + L"*").c_str(), &d);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring n = d.cFileName;
                if (n == L"." || n == L"..") {
                    // In a do-while loop this jumps to the condition, so the search still moves
                    // on.
                    continue;
                }
                const std::wstring voll = basis + n;
                if ((d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                    // The inner search may overwrite d, because name and attributes of the outer
                    // entry have been used by now and the next outer step fills d anew.
                    const HANDLE h2 = FindFirstFileW((voll + L"\\*").c_str(), &d);
                    if (h2 != INVALID_HANDLE_VALUE) {
                        do {
                            const std::wstring n2 = d.cFileName;
                            if (n2 != L"." && n2 != L"..") {
                                // DeleteFileW refuses read-only files, so the attribute is cleared
                                // first.
                                SetFileAttributesW((voll + L"\\" + n2).c_str(), FILE_ATTRIBUTE_NORMAL);
                                DeleteFileW((voll + L"\\" + n2).c_str());
                            }
                        } while (FindNextFileW(h2, &d));
                        // The search handle must be closed before the folder is removed, since an
                        // open one keeps it in use.
                        FindClose(h2);
                    }
                    RemoveDirectoryW(voll.c_str());
                } else {
                    SetFileAttributesW(voll.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(voll.c_str());
                }
            } while (FindNextFileW(h, &d));
            FindClose(h);
        }
        RemoveDirectoryW(basis.c_str());
    }
    tbasisumgebung ohneprogramm_;
    // Declared last and therefore destroyed first, while the objects whose addresses it was given
    // still exist.
    tdienste dienste_;
};

TEST_F(dateienwin32, langerdateinamerichtetgrossundkleinschreibung) {
    ASSERT_TRUE(CreateDirectoryW(breit(ordner + "Ordner Mit Blank").c_str(), nullptr));
    anlegen("Ordner Mit Blank\\Datei.KVR");
    // The test folder as langerdateiname itself spells it. The expected values build on it, so
    // they don't depend on how the temporary folder was written.
    const std::string basis = langerdateiname(ordner);
    ASSERT_FALSE(basis.empty());
    EXPECT_EQ(klein(basis), klein(ordner));
    // The drive part stays as it stands; only folders and file names are looked up.
    std::string kleinerordner = klein(ordner);
    kleinerordner[0] = ordner[0];
    std::string kleinlaufwerk = basis + "Ordner Mit Blank\\Datei.KVR";
    // Setting bit 0x20 turns an ASCII capital into its small letter, 'C' (0x43) into 'c' (0x63).
    // The rest is already spelled as on disk, so this name must come back unchanged.
    kleinlaufwerk[0] = static_cast<char>(kleinlaufwerk[0] | 0x20);
    const struct { std::string name; std::string soll; } faelle[] = {
        {kleinerordner + "ordner mit blank\\datei.kvr", basis + "Ordner Mit Blank\\Datei.KVR"},
        {ordner + "ORDNER MIT BLANK\\", basis + "Ordner Mit Blank\\"},
        // From the first missing component on, the rest stays as given.
        {kleinerordner + "fehlt\\datei.kvr", basis + "fehlt\\datei.kvr"},
        {ordner + "ordner mit blank\\fehlt.kvr", basis + "Ordner Mit Blank\\fehlt.kvr"},
        // A wildcard never stands for another file's name.
        {ordner + "ordner mit blank\\D*.kvr", basis + "Ordner Mit Blank\\D*.kvr"},
        {ordner + "ordner mit blank\\..\\ordner mit blank\\datei.kvr", basis + "Ordner Mit Blank\\Datei.KVR"},
        // Two separators in a row: the system's full name has one, the component after it is looked up.
        {ordner + "ordner mit blank\\\\datei.kvr", basis + "Ordner Mit Blank\\Datei.KVR"},
        {kleinlaufwerk, kleinlaufwerk},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(langerdateiname(f.name), f.soll);
    }
}

TEST_F(dateienwin32, langerdateinamerelativzumaktuellenordner) {
    anlegen("Rel.kvr");
    wchar_t alt[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, alt);
    ASSERT_TRUE(SetCurrentDirectoryW(breit(ordner).c_str()));
    const std::string lang = langerdateiname("rel.kvr");
    const std::string aktuell = aktuellesverzeichnis();
    // The current folder belongs to the whole process, and Windows doesn't remove a folder that is
    // current. So it is set back before the checks and before TearDown; both results were fetched
    // while it still applied.
    SetCurrentDirectoryW(alt);
    EXPECT_EQ(lang, langerdateiname(ordner) + "Rel.kvr");
    EXPECT_EQ(klein(aktuell), klein(ordner));
}

TEST_F(dateienwin32, tempdateinamemitpraefix) {
    const std::string a = tempdateiname();
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(klein(dateiordner(a)), klein(tempverzeichnis()));
    EXPECT_TRUE(dateinameohneordner(a).starts_with("~tm"));
    // The name comes with a file already created, which is why the second call has to find another
    // one.
    EXPECT_TRUE(dateiexistiert(a));
    const std::string b = tempdateiname();
    EXPECT_NE(a, b);
    // Both files lie directly in the temporary folder, out of reach of the fixture's cleanup, so
    // the test deletes them itself.
    EXPECT_TRUE(dateiloeschen(a));
    EXPECT_TRUE(dateiloeschen(b));
    EXPECT_FALSE(dateiexistiert(a));
}

TEST_F(dateienwin32, eindeutigerundnonamedateiname) {
    anlegen("x.kvr");
    anlegen("x-1.kvr");
    anlegen("Noname0.kvr");
    // x.kvr and x-1.kvr are taken, so the count goes on to x-2.kvr; the free y.kvr comes back as
    // given. For nonamedateiname only the folder of a.kvr matters here: Noname0.kvr exists, so
    // Noname1.kvr follows.
    EXPECT_EQ(eindeutigerdateiname(ordner + "x.kvr"), ordner + "x-2.kvr");
    EXPECT_EQ(eindeutigerdateiname(ordner + "y.kvr"), ordner + "y.kvr");
    EXPECT_EQ(nonamedateiname(ordner + "a.kvr"), ordner + "Noname1.kvr");
}

TEST_F(dateienwin32, schreibgeschuetztedatei) {
    const std::string w = anlegen("w.da3");
    const std::string r = anlegen("r.da3");
    ASSERT_TRUE(SetFileAttributesW(breit(r).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(dateischreibbar(w));
    EXPECT_FALSE(dateischreibbar(r));
    EXPECT_FALSE(dateischreibbar(ordner + "fehlt.da3"));
    EXPECT_EQ(GetFileAttributesW(breit(r).c_str()) & FILE_ATTRIBUTE_READONLY,
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));   // untouched
    speicherfehlermeldung(r);
    // Exactly one message also shows that the dateischreibbar calls above reported nothing. The
    // text names the file without its folder and gives the read-only attribute as the cause, so r
    // must still carry it.
    ASSERT_EQ(system.meldungen.size(), 1u);
    EXPECT_EQ(system.meldungen[0], "Fehler|Fehler beim Speichern der Datei \nr.da3 \nDatei ist schreibgeschützt !");
}

TEST_F(dateienwin32, existiertloeschenkopieren) {
    const std::string q = anlegen("q.kvr", "neu");
    const std::string z = anlegen("z.kvr", "alter inhalt");
    EXPECT_TRUE(dateiexistiert(q));
    EXPECT_FALSE(dateiexistiert(ordner));      // a folder is no file
    EXPECT_FALSE(dateiexistiert("  "));
    EXPECT_TRUE(dateikopieren(q, z));
    tbufstream s(z, stlesen);
    char puffer[8] = {};
    // Asking for 8 bytes yields 3, so the copy replaced the 12 bytes of old content completely
    // instead of writing over their start.
    EXPECT_EQ(s.read(puffer, 8), 3);
    // The stream keeps others out of the file while open, so it must be closed before z is copied
    // to or deleted.
    s.schliessen();
    EXPECT_EQ(std::string(puffer), "neu");
    EXPECT_FALSE(dateikopieren(ordner + "fehlt.kvr", z));
    EXPECT_TRUE(dateiloeschen(z));
    EXPECT_FALSE(dateiexistiert(z));
    EXPECT_FALSE(dateiloeschen(z));
}

// The binary stream holds its file alone: no other handle reads or writes it
// meanwhile, as the other users of C files may.
TEST_F(dateienwin32, binaerstromteiltseinedateinicht) {
    const std::string q = anlegen("q.kvr", "inhalt");
    // Tries to open the file as a second user. It shares reading and writing itself, so a refusal
    // can only stem from the share mode of the handle already open. OPEN_EXISTING leaves the
    // content alone.
    const auto fremdoeffnen = [&](DWORD zugriff) {
        const HANDLE h = CreateFileW(breit(q).c_str(), zugriff, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        const bool gut = h != INVALID_HANDLE_VALUE;
        if (gut) {
            CloseHandle(h);
        }
        return gut;
    };
    for (const std::uint16_t art : {stlesen, stschreiben}) {
        SCOPED_TRACE(art);
        tbufstream s(q, art);
        ASSERT_EQ(s.status, stok);
        EXPECT_FALSE(fremdoeffnen(GENERIC_READ));
        EXPECT_FALSE(fremdoeffnen(GENERIC_WRITE));
        s.schliessen();
        EXPECT_TRUE(fremdoeffnen(GENERIC_READ));
    }
    std::FILE* f = cdateioeffnen(q, "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(fremdoeffnen(GENERIC_READ));
    std::fclose(f);
}

TEST_F(dateienwin32, dateizeiteninortszeit) {
    const std::string a = anlegen("t.kvr");
    // 15 June 2020 12:00 UTC as the last write time.
    SYSTEMTIME st{};
    st.wYear = 2020;
    st.wMonth = 6;
    st.wDay = 15;
    st.wHour = 12;
    FILETIME ft{};
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    {
        const HANDLE h = CreateFileW(breit(a).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        // The null arguments leave creation and access time as they are; only the last write time
        // changes.
        EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &ft));
        CloseHandle(h);
    }
    rdatumzeit e, z, g;
    // The last write time arrives in the third output, g. Its hour isn't checked, because it
    // shifts with the local time zone.
    ASSERT_TRUE(dateizeiten(a, e, z, g));
    EXPECT_EQ(g.jahr, 2020);
    EXPECT_EQ(g.monat, 6);
    EXPECT_EQ(g.tag, 15);                      // any time zone keeps noon UTC on that day
    EXPECT_EQ(g.minute, 0);
    EXPECT_NE(dateidatumtext(a).find("2020"), std::string::npos);
    EXPECT_FALSE(dateizeittext(a).empty());
    EXPECT_FALSE(dateizeiten(ordner + "fehlt.kvr", e, z, g));
    EXPECT_FALSE(dateidatumtext(ordner + "fehlt.kvr").empty());   // today
}

TEST_F(dateienwin32, ordner) {
    const std::string w = windowsverzeichnis();
    // More than 3 characters means more than a bare drive root such as "C:\". The closing
    // backslash matters because file names are appended directly, as anlegen does.
    ASSERT_GT(w.size(), 3u);
    EXPECT_EQ(w.back(), '\\');
    EXPECT_NE(GetFileAttributesW(breit(w).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(tempverzeichnis().back(), '\\');
    EXPECT_EQ(aktuellesverzeichnis().back(), '\\');
}

}  // namespace

}  // namespace dateien_win32_test
