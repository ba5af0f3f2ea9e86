/*
 * Runs the record dialog on real Win32 services and operates it from a timer. dialogausfuehren
 * does not return until the dialog closes, so the test cannot click in between; the dialog's own
 * message loop dispatches the timer callback, which finds the window by its title and sends it
 * input. What the callbacks saw is passed through globals and compared after the dialog has
 * closed.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "base/dialogs/satzdialog.h"
#include "base/geraet.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/dialoge.h"
#include "platform/win32/system.h"

namespace satzdialog_win32_test {

namespace {

// Finds the running record dialog: the enabled top-level dialog of this
// thread with the given title.
HWND satzfenster(const wchar_t* titel) {
    // The callback cannot capture anything, so the title going in and the window coming out travel
    // together through the LPARAM.
    struct rsuche { const wchar_t* titel; HWND w; } s{titel, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM lp) -> BOOL {
            auto* z = reinterpret_cast<rsuche*>(lp);
            wchar_t t[64] = {};
            GetWindowTextW(w, t, 64);
            if (lstrcmpW(t, z->titel) == 0) {
                z->w = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.w;
}

struct rschritte {
    int tick = 0;
    HWND fokus = nullptr, knopf = nullptr;
    std::wstring feld;
};
// A timer callback has no parameter for data of its own. This points at a local of the test while
// the timer runs and is null otherwise, in which case takt does nothing.
rschritte* schritte = nullptr;

void CALLBACK takt(HWND, UINT, UINT_PTR, DWORD) {
    rschritte* s = schritte;
    const HWND dlg = satzfenster(L"Netz");
    if (s == nullptr || dlg == nullptr) {
        return;
    }
    ++s->tick;
    if (s->tick == 1) {
        // Read before the first click, because clicking a button moves the focus.
        s->fokus = GetFocus();
        s->knopf = GetDlgItem(dlg, 103);
        SetDlgItemTextW(dlg, 101, L"2+3");
        SendMessageW(GetDlgItem(dlg, 103), BM_CLICK, 0, 0);   // the formula is replaced, the dialog stays
    } else if (s->tick == 2) {
        wchar_t t[32] = {};
        GetDlgItemTextW(dlg, 101, t, 32);
        s->feld = t;
        // SendMessageW returns after the click has been handled, so the box is ticked before OK
        // reads it.
        SendMessageW(GetDlgItem(dlg, 102), BM_CLICK, 0, 0);
        SendMessageW(GetDlgItem(dlg, 103), BM_CLICK, 0, 0);
    } else if (s->tick > 100) {
        // 100 ticks of 40 ms are about 4 seconds. The result 999 then fails the comparison with 3
        // instead of leaving the test hanging.
        EndDialog(dlg, 999);                   // watchdog
    }
}

TEST(satzdialogwin32, formelundkaestchenwerdengelesen) {
    twin32dialoge dialoge;
    twin32system system;
    tdienste dienste;
    dienste.setze(&system).setze(&dialoge);
    geraetezustandzuruecksetzen();
    satzdialogzustand = {};
    rschritte s;
    schritte = &s;
    // Without a window the timer messages go to the thread's queue, where the dialog's loop picks
    // them up. The returned id is needed to stop the timer.
    const UINT_PTR timer = SetTimer(nullptr, 0, 40, takt);

    tdialog& d = satzdialog;
    dialoginit(d);
    dialogtitel(d, "Netz", true);
    dialogelement(d, 40, 80, true, 2, "1");
    dialogelement(d, 40, 120, true, 6, "Knoten");
    dialogelement(d, 40, 160, true, 8, "OK");
    dialoglayout(d, 0);
    int r = 0;
    dialogausfuehren(d, r, false);

    KillTimer(nullptr, timer);
    schritte = nullptr;
    dienste.zuruecksetzen();
    EXPECT_EQ(r, 3);
    EXPECT_EQ(s.feld, L"5");
    EXPECT_EQ(d.a[1].stri, "5");
    EXPECT_TRUE(d.a[2].sch);
    EXPECT_NE(s.fokus, s.knopf);               // a field exists: the focus is on it, not on OK
    EXPECT_FALSE(geraetezustand.dialoglaeuft);
}

// nurknopfok also marks the work as done: once it is set, later ticks do nothing.
HWND nurknopffokus = nullptr, nurknopfok = nullptr;

void CALLBACK nurknoepfetakt(HWND, UINT, UINT_PTR, DWORD) {
    const HWND dlg = satzfenster(L"Knoepfe");
    if (dlg != nullptr && nurknopfok == nullptr) {
        nurknopffokus = GetFocus();
        nurknopfok = GetDlgItem(dlg, 102);
        // The command that Esc produces. It is posted, not sent, so it is handled after the
        // callback has returned.
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    }
}

TEST(satzdialogwin32, nurknoepfe_fokusaufdemstandardknopf) {
    twin32dialoge dialoge;
    twin32system system;
    tdienste dienste;
    dienste.setze(&system).setze(&dialoge);
    geraetezustandzuruecksetzen();
    satzdialogzustand = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 40, nurknoepfetakt);
    tdialog& d = satzdialog;
    dialoginit(d);
    dialogtitel(d, "Knoepfe", true);
    dialogelement(d, 40, 80, true, 5, "an");
    dialogelement(d, 40, 120, true, 8, "OK");
    dialoglayout(d, 0);
    int r = 0;
    dialogausfuehren(d, r, false);
    KillTimer(nullptr, timer);
    dienste.zuruecksetzen();
    EXPECT_EQ(r, 1);                           // Esc without a kind-7 button
    EXPECT_TRUE(d.keincancelbutton);
    ASSERT_NE(nurknopfok, nullptr);
    EXPECT_EQ(nurknopffokus, nurknopfok);
}

}  // namespace

}  // namespace satzdialog_win32_test
