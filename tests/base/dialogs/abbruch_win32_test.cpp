/*
 * Runs the cancel windows against real Win32 windows and messages. Each test starts a cancel
 * window over a visible view window, posts button, key or mouse messages and polls, and the poll
 * dispatches them. A confirmation runs modally inside that poll, so a thread timer has to answer
 * it. The tests then compare the poll results, the number of questions and the enabled state of
 * the view.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "base/dialogs/abbruch.h"
#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/dialoge.h"
#include "platform/win32/system.h"

namespace abbruch_win32_test {

namespace {

// Answers the confirmation dialogs from a thread timer, which the modal
// loop dispatches: first "nein" (item 3), then "ja" (item 2).
class tbestaetiger {
public:
    // A timer without a window passes no instance to its callback, so aktiv_ carries it; only one
    // object may exist at a time. The system picks the timer id, which is kept for KillTimer.
    // Ticks arrive only while this thread dispatches messages.
    tbestaetiger() {
        aktiv_ = this;
        timer_ = SetTimer(nullptr, 0, 30, tick);
    }
    // KillTimer does not remove a tick that is already queued. With aktiv_ cleared, the null check
    // in tick ignores such a late one.
    ~tbestaetiger() {
        KillTimer(nullptr, timer_);
        aktiv_ = nullptr;
    }
    // A copy would stop the same timer a second time and clear aktiv_ under the original.
    tbestaetiger(const tbestaetiger&) = delete;
    tbestaetiger& operator=(const tbestaetiger&) = delete;
    int gefragt = 0;
    bool ansichtgesperrt = false;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        tbestaetiger* b = aktiv_;
        const HWND dlg = fensterhandle(hauptdialog.gethhwnd());
        // A dialog that was already answered is skipped by its handle. Otherwise a tick that comes
        // 30 ms later, before the dialog has closed, would count as a second question.
        if (b == nullptr || dlg == nullptr || dlg == b->letzter_) {
            return;
        }
        b->letzter_ = dlg;
        ++b->gefragt;
        // Sampled while the question is open, when the view must still be locked.
        b->ansichtgesperrt = !IsWindowEnabled(fensterhandle(geraetezustand.ansichtfenster));
        // The ids are 100 plus the item number: the first question gets 103, later ones get 102.
        // Posting lets the tick return before the dialog handles the command.
        PostMessageW(dlg, WM_COMMAND, b->gefragt == 1 ? 103 : 102, 0);
    }
    static inline tbestaetiger* aktiv_ = nullptr;
    UINT_PTR timer_ = 0;
    HWND letzter_ = nullptr;
};

class abbruchwin32 : public ::testing::Test {
protected:
    twin32dialoge dialoge;
    twin32system system;
    tdienste dienste;
    HWND ansicht = nullptr;
    void SetUp() override {
        dienste.setze(&system).setze(&dialoge);
        geraetezustandzuruecksetzen();
        ansicht = CreateWindowExW(0, L"STATIC", L"Ansicht", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        geraetezustand.ansichtfenster = fensterid(ansicht);
    }
    // The dialog goes first, while its view window and the services still exist.
    void TearDown() override {
        abbruchdialog.reset();
        DestroyWindow(ansicht);
        geraetezustandzuruecksetzen();
        dienste.zuruecksetzen();
    }
};

// A long loop polls the cancel window; the button is pressed twice, the
// first confirmation declined, the second accepted: the loop stops there.
TEST_F(abbruchwin32, schleifehaeltnachderbestaetigung) {
    abbruchdialog = std::make_unique<tabbruchdialog>("", "", "");
    tabbruchdialog& a = *abbruchdialog;
    a.starten(2);
    ASSERT_TRUE(a.binaktiv());
    const HWND fenster = fensterhandle(a.hdlgwinabbr);
    ASSERT_TRUE(IsWindow(fenster));
    a.setzefenstertext("DXF-Import", 1);
    a.setzetext("Zeile eins", 1, 1);
    EXPECT_FALSE(IsWindowEnabled(ansicht));
    wchar_t titel[64] = {};
    GetWindowTextW(fenster, titel, 64);
    EXPECT_STREQ(titel, L"DXF-Import");
    wchar_t zeile[64] = {};
    GetDlgItemTextW(fenster, 1, zeile, 64);
    EXPECT_STREQ(zeile, L"Zeile eins");

    tbestaetiger b;
    const DWORD anfang = GetTickCount();
    int schritte = 0, gedrueckt = 0;
    bool beendet = false;
    // The unsigned difference stays right when the tick counter wraps. The limit of 20 seconds
    // ends a run that is never confirmed.
    while (GetTickCount() - anfang < 20000) {
        if (a.abbrechen()) {
            beendet = true;
            break;
        }
        ++schritte;
        // Presses again only after the previous press has led to a question: at step 200 both
        // counts are 0, at step 400 both are 1. After the second question the loop ends with both
        // at 2.
        if (schritte % 200 == 0 && gedrueckt == b.gefragt) {
            // The user presses the button; the poll pumps the click through.
            PostMessageW(GetDlgItem(fenster, 10), BM_CLICK, 0, 0);
            ++gedrueckt;
        }
        Sleep(1);
    }
    EXPECT_TRUE(beendet);
    EXPECT_EQ(b.gefragt, 2);
    EXPECT_EQ(gedrueckt, 2);
    EXPECT_TRUE(b.ansichtgesperrt);
    a.beenden();
    EXPECT_FALSE(IsWindow(fenster));
    EXPECT_TRUE(IsWindowEnabled(ansicht));
    EXPECT_TRUE(a.altepositionvorhanden);
    EXPECT_FALSE(dialogaktiv());
}

TEST_F(abbruchwin32, entertastebittetumabbruchescapenicht) {
    tabbruchdialog a("T", "", "");
    a.starten(3);
    const HWND fenster = fensterhandle(a.hdlgwinabbr);
    ASSERT_TRUE(IsWindow(fenster));
    SetFocus(GetDlgItem(fenster, 10));
    // The keys are posted to the control that has the focus, so they wait in the queue until the
    // next poll handles them.
    const auto taste = [&](WPARAM vk) {
        PostMessageW(GetFocus(), WM_KEYDOWN, vk, 1);
        PostMessageW(GetFocus(), WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
    };
    taste(VK_ESCAPE);
    a.abbrechen();
    EXPECT_FALSE(a.babbrechen);
    // A right click into the window asks too, even under another dialog's paint lock.
    geraetezustand.dialoglaeuft = true;
    PostMessageW(fenster, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    PostMessageW(fenster, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    // Created after the Escape check, so its count begins with the right click: that is question
    // 1, and Return brings question 2.
    tbestaetiger b;                            // declines
    EXPECT_FALSE(a.abbrechen());
    EXPECT_EQ(b.gefragt, 1);
    geraetezustand.dialoglaeuft = false;
    // The confirmation dialog has been in front meanwhile, so the button gets the focus again
    // before Return is posted.
    SetFocus(GetDlgItem(fenster, 10));
    taste(VK_RETURN);
    EXPECT_TRUE(a.abbrechen());                // the default button; the second answer is "ja"
    EXPECT_EQ(b.gefragt, 2);
    // The close box: taken at once.
    a.beenden();
    a.starten(2);
    // The restart made a new window, so the handle is read from the dialog again; fenster still
    // names the old one.
    PostMessageW(fensterhandle(a.hdlgwinabbr), WM_SYSCOMMAND, SC_CLOSE, 0);
    const int vorher = b.gefragt;
    EXPECT_TRUE(a.abbrechen());
    EXPECT_EQ(b.gefragt, vorher);
    // The view is released by the close box itself, before beenden runs.
    EXPECT_TRUE(IsWindowEnabled(ansicht));
    a.beenden();
}

TEST_F(abbruchwin32, ohnebestaetigungsofort) {
    tabbruchdialog2 a("Mehrere Dateien drucken", "Datei", "a.da3");
    a.starten();
    const HWND fenster = fensterhandle(a.hdlgwinabbr);
    ASSERT_TRUE(IsWindow(fenster));
    EXPECT_FALSE(a.abbrechenohnedia());
    // No tbestaetiger exists here, so a question would wait for an answer that never comes. The
    // click must cancel in the very next poll.
    PostMessageW(GetDlgItem(fenster, 10), BM_CLICK, 0, 0);
    EXPECT_TRUE(a.abbrechenohnedia());
    a.beenden();
    EXPECT_FALSE(IsWindow(fenster));
    EXPECT_TRUE(IsWindowEnabled(ansicht));
}

}  // namespace

}  // namespace abbruch_win32_test
