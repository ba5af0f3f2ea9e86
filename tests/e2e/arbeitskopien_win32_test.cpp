#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace arbeitskopien_win32_test {

namespace {

constexpr int warten = 30000;

// The temporary folder of the programs started in this scope.
class teigenertemp {
public:
    explicit teigenertemp(const std::wstring& ordner) {
        for (const wchar_t* name : {L"TMP", L"TEMP"}) {
            wchar_t puffer[MAX_PATH] = {};
            const DWORD n = GetEnvironmentVariableW(name, puffer, MAX_PATH);
            alt_[name] = n > 0 && n < MAX_PATH ? std::wstring(puffer, n) : std::wstring();
            SetEnvironmentVariableW(name, ordner.c_str());
        }
    }
    ~teigenertemp() {
        for (const auto& [name, wert] : alt_) {
            SetEnvironmentVariableW(name.c_str(), wert.empty() ? nullptr : wert.c_str());
        }
    }
    teigenertemp(const teigenertemp&) = delete;
    teigenertemp& operator=(const teigenertemp&) = delete;

private:
    std::map<std::wstring, std::wstring> alt_;
};

// The working copies in the folder by name, each with its size.
std::map<std::string, std::uintmax_t> kopien(const std::filesystem::path& ordner) {
    std::map<std::string, std::uintmax_t> k;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("Kruvtmp", 0) == 0) {
            k[name] = e.file_size();
        }
    }
    return k;
}

bool schreibgeschuetzt(const std::filesystem::path& datei) {
    const DWORD a = GetFileAttributesW(datei.wstring().c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY) != 0;
}

// Closed as the user closes it; a question is answered yes.
bool schliessen(tprogramm& p, HWND rahmen) {
    PostMessageW(rahmen, WM_CLOSE, 0, 0);
    if (HWND frage = p.dialog(L"", 2000)) {
        (void)(knopfdruecken(frage, L"ja") || knopfdruecken(frage, L"Yes"));
    }
    return p.warteende(warten) == 0;
}

void abschiessen(tprogramm& p) {
    TerminateProcess(p.prozess(), 99);
    (void)p.warteende(warten);
}

// Working copies of killed runs go at the next start; that of a program
// still running stays, whenever the other one starts: A loads, B starts
// and loads beside it, B is killed, C starts without a file.
TEST(arbeitskopien, startentferntdiegetoeteten) {
    const std::filesystem::path temp = std::filesystem::path(tempordner()) / "kruv_arbeitskopien";
    const std::filesystem::path daten = std::filesystem::path(tempordner()) / "kruv_arbeitskopien_daten";
    const auto leeren = [&] {
        for (const auto& o : {temp, daten}) {
            if (std::filesystem::exists(o)) {
                for (const auto& e : std::filesystem::directory_iterator(o)) {
                    SetFileAttributesW(e.path().wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
                }
            }
            std::filesystem::remove_all(o);
            std::filesystem::create_directories(o);
        }
    };
    leeren();
    const std::string a = (daten / "a.kvr").string(), b = (daten / "b.kvr").string();
    rbeispielvorgabe va;
    va.nx = 12;
    rbeispielvorgabe vb;
    vb.nx = 20;
    ASSERT_TRUE(beispieldateischreiben(va, a));
    ASSERT_TRUE(beispieldateischreiben(vb, b));
    const std::uintmax_t ga = std::filesystem::file_size(a), gb = std::filesystem::file_size(b);
    // Left by a run killed long ago.
    const std::filesystem::path alt = temp / "Kruvtmp-5.kvr";
    std::ofstream(alt, std::ios::binary) << "alt";
    ASSERT_TRUE(SetFileAttributesW(alt.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
    {
        const teigenertemp eigenes(temp.wstring() + L"\\");
        tprogramm pa(L"\"" + breitertext(a) + L"\"");
        HWND ra = pa.rahmen(warten);
        ASSERT_NE(ra, nullptr);
        ASSERT_TRUE(wartetitel(ra, L"a.kvr", warten)) << utf8(fenstertext(ra));
        EXPECT_EQ(kopien(temp), (std::map<std::string, std::uintmax_t>{{"Kruvtmp.kvr", ga}}));
        EXPECT_TRUE(schreibgeschuetzt(temp / "Kruvtmp.kvr"));
        {
            tprogramm pb(L"\"" + breitertext(b) + L"\"");
            HWND rb = pb.rahmen(warten);
            ASSERT_NE(rb, nullptr);
            ASSERT_TRUE(wartetitel(rb, L"b.kvr", warten)) << utf8(fenstertext(rb));
            EXPECT_EQ(kopien(temp), (std::map<std::string, std::uintmax_t>{{"Kruvtmp.kvr", ga}, {"Kruvtmp-1.kvr", gb}}));
            // Both held: no other program deletes them.
            EXPECT_FALSE(DeleteFileW((temp / "Kruvtmp.kvr").wstring().c_str()));
            EXPECT_FALSE(DeleteFileW((temp / "Kruvtmp-1.kvr").wstring().c_str()));
            abschiessen(pb);
        }
        EXPECT_EQ(kopien(temp), (std::map<std::string, std::uintmax_t>{{"Kruvtmp.kvr", ga}, {"Kruvtmp-1.kvr", gb}}));
        {
            tprogramm pc(L"");
            HWND rc = pc.rahmen(warten);
            ASSERT_NE(rc, nullptr);
            ASSERT_TRUE(wartetitel(rc, L"QOR-KRUV", warten)) << utf8(fenstertext(rc));
            // B's copy gone, its name taken again by C's empty one; A's stays.
            EXPECT_EQ(kopien(temp), (std::map<std::string, std::uintmax_t>{{"Kruvtmp.kvr", ga}, {"Kruvtmp-1.kvr", 0}}));
            EXPECT_TRUE(schreibgeschuetzt(temp / "Kruvtmp.kvr"));
            EXPECT_TRUE(schliessen(pc, rc));
        }
        EXPECT_EQ(kopien(temp), (std::map<std::string, std::uintmax_t>{{"Kruvtmp.kvr", ga}}));
        EXPECT_TRUE(schliessen(pa, ra));
    }
    EXPECT_TRUE(kopien(temp).empty());
    leeren();
    std::filesystem::remove_all(temp);
    std::filesystem::remove_all(daten);
}

}  // namespace

}  // namespace arbeitskopien_win32_test
