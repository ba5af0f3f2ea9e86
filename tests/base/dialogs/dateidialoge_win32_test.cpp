/*
 * Drives the real Windows file dialogs from a second thread and checks what oeffnendialog and
 * mehrdateiendialog hand back. The fixture installs the Win32 dialog service and puts two empty
 * files into a folder under the temp path. A tfahrer is started just before the blocking dialog
 * call. It looks for a dialog window on the test's own thread, reads its texts, types a name and
 * clicks OK, which lets the call return. Its texts are stored before that click, so the test can
 * read them once the dialog has closed.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "base/dialogs/dateidialoge.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/standarddialoge.h"
#include "platform/win32/text.h"

namespace dateidialoge_win32_test {

namespace {

struct rgefunden {
    HWND dialog = nullptr;
};

// "#32770" is the window class of standard Windows dialogs. FALSE ends the enumeration at the
// first visible match, TRUE goes on to the next window.
BOOL CALLBACK dialogsuchen(HWND w, LPARAM lp) {
    wchar_t klasse[16] = {};
    GetClassNameW(w, klasse, 16);
    if (std::wstring(klasse) == L"#32770" && IsWindowVisible(w)) {
        reinterpret_cast<rgefunden*>(lp)->dialog = w;
        return FALSE;
    }
    return TRUE;
}

// Polls up to 300 times with a pause of 100 ms, so it gives up with nullptr after about 30
// seconds.
HWND wartenaufdialog(DWORD thread) {
    for (int t = 0; t < 300; ++t) {
        rgefunden g;
        EnumThreadWindows(thread, dialogsuchen, reinterpret_cast<LPARAM>(&g));
        if (g.dialog) {
            Sleep(300);                        // let the dialog finish its set-up
            return g.dialog;
        }
        Sleep(100);
    }
    return nullptr;
}

std::wstring fenstertext(HWND w) {
    wchar_t t[512] = {};
    GetWindowTextW(w, t, 512);
    return t;
}

// Plays the user: types a name into the dialog's name box and presses OK.
struct tfahrer {
    std::wstring eingabe;
    std::wstring titel, oktext;
    std::atomic<bool> gefunden{false};
    std::thread faden;

    tfahrer(DWORD thread, std::wstring name) : eingabe(std::move(name)) {
        // The thread starts in the constructor body, when the members it writes are already
        // initialised.
        faden = std::thread([this, thread] {
            HWND d = wartenaufdialog(thread);
            if (!d) {
                return;
            }
            gefunden = true;
            titel = fenstertext(d);
            oktext = fenstertext(GetDlgItem(d, IDOK));
            // The name box is either a combo box (cmb13) or a plain edit field (edt1), so both ids
            // are tried.
            HWND feld = GetDlgItem(d, cmb13);
            if (!feld) {
                feld = GetDlgItem(d, edt1);
            }
            SetWindowTextW(feld, eingabe.c_str());
            SendMessageW(GetDlgItem(d, IDOK), BM_CLICK, 0, 0);
        });
    }
    ~tfahrer() { faden.join(); }
};

class dateidialogwin32 : public ::testing::Test {
protected:
    twin32standarddialoge dialoge;
    tdienste dienste;
    std::string ordner;
    void SetUp() override {
        dienste.setze(&dialoge);
        dateidialogzustandzuruecksetzen();
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        const std::wstring o = std::wstring(temp) + L"kruvdateidialog";
        CreateDirectoryW(o.c_str(), nullptr);
        for (const wchar_t* n : {L"\\a.kvr", L"\\b.kvr"}) {
            HANDLE h = CreateFileW((o + n).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            CloseHandle(h);
        }
        ordner = schmal(o);
        // A known current directory lets the tests notice a dialog that changes it while browsing.
        SetCurrentDirectoryW(temp);
    }
};

std::wstring aktuellerordner() {
    wchar_t p[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, p);
    return p;
}

TEST_F(dateidialogwin32, oeffnendialoggibtdiegewaehltedatei) {
    std::string vorlage = ordner + "\\a.kvr", name = ordner + "\\a.kvr";
    const std::wstring vorher = aktuellerordner();
    dateidialogtexte("", "Nehmen", "");
    bool ok = false;
    {
        tfahrer fahrer(GetCurrentThreadId(), L"b.kvr");
        ok = oeffnendialog(vorlage, name);
        ASSERT_TRUE(fahrer.gefunden);
        EXPECT_EQ(fahrer.oktext, L"Nehmen");
        // The caption shows the folder on display.
        EXPECT_NE(fahrer.titel.find(L"kruvdateidialog"), std::wstring::npos) << schmal(fahrer.titel);
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(name, ordner + "\\b.kvr");
    EXPECT_EQ(vorlage, name);
    EXPECT_EQ(aktuellerordner(), vorher);
}

TEST_F(dateidialogwin32, mehrfachauswahlliefertalledateien) {
    std::string muster = ordner + "\\*.kvr";
    std::vector<std::string> liste;
    const std::wstring vorher = aktuellerordner();
    bool ok = false;
    {
        // Several names go into the name box as one text, each in double quotes.
        tfahrer fahrer(GetCurrentThreadId(), L"\"a.kvr\" \"b.kvr\"");
        ok = mehrdateiendialog(muster, liste);
        ASSERT_TRUE(fahrer.gefunden);
    }
    ASSERT_TRUE(ok);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0], ordner + "\\a.kvr");
    EXPECT_EQ(liste[1], ordner + "\\b.kvr");
    EXPECT_EQ(muster, ordner + "\\*.kvr");
    EXPECT_EQ(aktuellerordner(), vorher);
}

}  // namespace

}  // namespace dateidialoge_win32_test
