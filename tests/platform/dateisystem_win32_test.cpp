#include "platform/win32/dateisystem.h"

#include <windows.h>

#include <cstdlib>

#include "tests/platform/dateihalt.h"
#include "tests/platform/schreibdatei.h"

namespace dateisystem_win32_test {

namespace {

// A folder a failed run may have left with read-only files, made empty.
void leeren(const std::filesystem::path& ordner) {
    if (std::filesystem::exists(ordner)) {
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            SetFileAttributesW(e.path().wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    }
    std::filesystem::remove_all(ordner);
}

// Root writes read-only files under Wine: the case is skipped here and runs
// in test_platform_ohnevorrecht (tools/wine.sh ohnevorrecht), where a skip
// would hide that a read-only file was written.
void schreibschutzunpruefbar() {
    if (std::getenv("KRUV_OHNEVORRECHT") != nullptr) {
        ADD_FAILURE() << "read-only file writable without the override capabilities";
        return;
    }
    GTEST_SKIP() << "read-only case not checked: Wine lets root write read-only files "
                    "(test_platform_ohnevorrecht checks it without that right)";
}

TEST(win32dateisystem, schreibtnebenundersetzt) {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_win32_schreiben";
    leeren(ordner);
    std::filesystem::create_directories(ordner);
    twin32dateisystem fs;
    schreibenundersetzenpruefen(fs, ordner);
    const bool pruefbar = schreibschutzpruefen(fs, ordner);
    leeren(ordner);
    if (!pruefbar) {
        schreibschutzunpruefbar();
    }
}

// Windows refuses a file another program holds (no sharing) and a read-only
// file alike; the cause tells them apart, for creating over them, putting a
// file in their place and copying onto them.
TEST(win32dateisystem, gehaltenundschreibgeschuetzt) {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_win32_ursachen";
    leeren(ordner);
    std::filesystem::create_directories(ordner);
    const std::string gehalten = (ordner / "gehalten.kvr").string(), geschuetzt = (ordner / "geschuetzt.kvr").string(),
                      neu = (ordner / "neu.kvr.~tmp").string();
    for (const std::string& d : {gehalten, geschuetzt}) {
        std::ofstream(d, std::ios::binary) << "alt";
    }
    std::ofstream(neu, std::ios::binary) << "neu";
    HANDLE h = CreateFileA(gehalten.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileAttributesA(geschuetzt.c_str(), FILE_ATTRIBUTE_READONLY));
    // Wine lets root create over a read-only file: that case waits for a run
    // where the protection holds. Replacing and copying refuse it whoever
    // asks, as Windows does.
    HANDLE probe = CreateFileA(geschuetzt.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
    const bool schutzwirkt = probe == INVALID_HANDLE_VALUE;
    if (!schutzwirkt) {
        CloseHandle(probe);
    }
    twin32dateisystem fs;
    const struct {
        const std::string& ziel;
        tdateifehler ursache;
    } faelle[] = {{gehalten, tdateifehler::inbenutzung}, {geschuetzt, tdateifehler::schreibgeschuetzt}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ziel);
        if (f.ursache != tdateifehler::schreibgeschuetzt || schutzwirkt) {
            EXPECT_EQ(fs.anlegen(f.ziel), nullptr);
            EXPECT_EQ(fs.fehlerursache(), f.ursache);
        }
        EXPECT_FALSE(fs.ersetzen(neu, f.ziel));
        EXPECT_EQ(fs.fehlerursache(), f.ursache);
        EXPECT_FALSE(fs.kopieren(neu, f.ziel));
        EXPECT_EQ(fs.fehlerursache(), f.ursache);
    }
    CloseHandle(h);
    SetFileAttributesA(geschuetzt.c_str(), FILE_ATTRIBUTE_NORMAL);
    for (const std::string& d : {gehalten, geschuetzt}) {
        std::ifstream f(d, std::ios::binary);
        std::string t;
        f >> t;
        EXPECT_EQ(t, "alt") << d;
    }
    leeren(ordner);
    if (!schutzwirkt) {
        schreibschutzunpruefbar();
    }
}

TEST(win32dateisystem, haeltdateien) {
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_win32_halten";
    leeren(ordner);
    std::filesystem::create_directories(ordner);
    twin32dateisystem fs;
    haltenpruefen(fs, ordner);
    // Another program's ways at a held file: deleting, opening it alone.
    const std::string k = (ordner / "kopie.kvr").string();
    auto halt = fs.halten(k);
    ASSERT_NE(halt, nullptr);
    EXPECT_FALSE(DeleteFileA(k.c_str()));
    EXPECT_EQ(CreateFileA(k.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
              INVALID_HANDLE_VALUE);
    halt.reset();
    leeren(ordner);
}

}  // namespace

}  // namespace dateisystem_win32_test
