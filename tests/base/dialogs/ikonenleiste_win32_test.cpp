/*
 * Exercises the button bar on real Win32 windows: a frame and a child view are created, the bar is
 * put on the frame, and clicks are judged by the WM_COMMAND messages that reach the view. For one
 * test the global operator new and delete keep a log, which shows whether a failed window creation
 * loses a block or deletes it twice. Window procedures, the hook and the allocation functions
 * share their state with the tests through namespace variables, so a test sets these before the
 * call that triggers the callback and reads them after it.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/dialogs/ikonenleiste.h"
#include "base/dialogs/ikonenleiste_win32.h"
#include "base/geraet.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/oberflaeche.h"
#include "platform/win32/system.h"

namespace ikonenleiste_win32_test {

// Operator new and delete of this test program note, while switched on, the
// blocks still alive and every block deleted a second time.
struct rspeicherprotokoll {
    bool an = false;
    // Fixed arrays, so that keeping the log does not itself allocate and re-enter operator new.
    // Only the first nlebend or nfrei entries count; their order means nothing.
    std::array<void*, 256> lebend{}, frei{};
    std::size_t nlebend = 0, nfrei = 0;
    int doppelt = 0;
};
rspeicherprotokoll speicherprotokoll;

namespace {

// Fills the gap with the last entry: removing A from {A, B, C} leaves {C, B} and n = 2. A pointer
// that is not listed changes nothing.
void austragen(std::array<void*, 256>& liste, std::size_t& n, void* p) {
    auto* ende = liste.data() + n;
    auto* i = std::find(liste.data(), ende, p);
    if (i != ende) {
        *i = liste[--n];
    }
}

bool enthalten(const std::array<void*, 256>& liste, std::size_t n, void* p) {
    return std::find(liste.data(), liste.data() + n, p) != liste.data() + n;
}

}  // namespace

void* anlegen(std::size_t groesse) {
    // malloc(0) may return null, which would look like a lack of memory here, so at least one byte
    // is requested.
    void* p = std::malloc(groesse ? groesse : 1);
    if (!p) {
        throw std::bad_alloc();
    }
    auto& s = speicherprotokoll;
    if (s.an) {
        // malloc may hand out an address that was freed earlier. It has to leave the free list, or
        // its next proper delete would count as a second one.
        austragen(s.frei, s.nfrei, p);
        // Once 256 blocks are listed, further ones go unrecorded; the allocation itself still
        // succeeds.
        if (s.nlebend < s.lebend.size()) {
            s.lebend[s.nlebend++] = p;
        }
    }
    return p;
}

namespace {

void freigeben(void* p) noexcept {
    auto& s = speicherprotokoll;
    if (p && s.an) {
        // An address still in this list has not been handed out again since its delete, because
        // anlegen takes reused ones out.
        if (enthalten(s.frei, s.nfrei, p)) {
            ++s.doppelt;
            return;                            // counted, not freed again
        }
        // A block allocated before recording began is not listed as alive; it still enters the
        // free list, so a second delete of it is noticed.
        austragen(s.lebend, s.nlebend, p);
        if (s.nfrei < s.frei.size()) {
            s.frei[s.nfrei++] = p;
        }
    }
    std::free(p);
}

}  // namespace

}  // namespace ikonenleiste_win32_test

// Replacing the global operators has to happen outside any namespace. The library's default array
// forms call these, so they are logged too.
void* operator new(std::size_t groesse) { return ikonenleiste_win32_test::anlegen(groesse); }
void operator delete(void* p) noexcept { ikonenleiste_win32_test::freigeben(p); }
void operator delete(void* p, std::size_t) noexcept { ikonenleiste_win32_test::freigeben(p); }

namespace ikonenleiste_win32_test {

namespace {

struct rempfangen {
    std::vector<std::pair<WPARAM, LPARAM>> befehle;
};
rempfangen empfangen;

// Records commands in order of arrival and ends their handling there; everything else gets the
// default treatment.
LRESULT CALLBACK ansichtproc(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    if (m == WM_COMMAND) {
        empfangen.befehle.emplace_back(wp, lp);
        return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}

HWND neuesfenster(const wchar_t* klasse, WNDPROC proc, DWORD stil, HWND eltern) {
    WNDCLASSW k{};
    k.lpfnWndProc = proc;
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpszClassName = klasse;
    // The class outlives the test that registered it. Later calls with the same name fail here,
    // which does no harm because CreateWindowExW finds the class already present.
    RegisterClassW(&k);
    return CreateWindowExW(0, klasse, L"Test", stil, 0, 0, 640, 480, eltern, nullptr, k.hInstance, nullptr);
}

void pumpen() {
    MSG msg;
    // PeekMessageW returns at once when the queue is empty, so this drains what is pending without
    // blocking.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Moves the cursor and waits until the system reports it there on two
// polls in a row: a late motion event of an earlier move would otherwise
// put it back after the check.
void zeigerhin(int x, int y) {
    int ruhig = 0;
    for (int t = 0; t < 200; ++t) {
        // The position is set only after a mismatch. After a first match the cursor is left alone,
        // so the second match shows that no late event moved it. 200 polls of 10 ms bound the wait
        // to roughly two seconds.
        if (ruhig == 0) {
            SetCursorPos(x, y);
        }
        pumpen();
        Sleep(10);
        POINT p{};
        GetCursorPos(&p);
        ruhig = p.x == x && p.y == y ? ruhig + 1 : 0;
        if (ruhig == 2) {
            return;
        }
    }
    ADD_FAILURE() << "cursor not moved";
}

// Presses a button as the user would: cursor over it, button down and up.
void klicken(HWND knopf) {
    RECT r{};
    GetWindowRect(knopf, &r);
    // The centre is in screen coordinates, while the messages carry client coordinates. The real
    // cursor has to be there too: knopfsendetdenbefehl releases with the same (5, 5) but the
    // cursor elsewhere, and expects no command.
    zeigerhin((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageW(knopf, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(knopf, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    pumpen();
}

class ikonenleistewin32 : public ::testing::Test {
protected:
    twin32oberflaeche oberflaeche;
    HWND rahmen = nullptr, ansicht = nullptr;
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&oberflaeche);
        rahmen = neuesfenster(L"ikonentestrahmen", DefWindowProcW, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
        ansicht = neuesfenster(L"ikonentestansicht", ansichtproc, WS_CHILD | WS_VISIBLE, rahmen);
        geraetezustand.ansichtfenster = fensterid(ansicht);
        // The record is global and would otherwise carry commands over from the previous test.
        empfangen = {};
        SetForegroundWindow(rahmen);
    }
    void TearDown() override {
        // Destroying the frame also destroys its child view and the windows it owns, so this comes
        // while the services are still set.
        DestroyWindow(rahmen);
        dienste.zuruecksetzen();
        geraetezustandzuruecksetzen();
    }
    tfensterid rahmenid() const { return fensterid(rahmen); }
};

TEST_F(ikonenleistewin32, knopfsendetdenbefehl) {
    tsmarty l("Kruv", rahmenid(), 3);
    l.setikon(2, WM_COMMAND, 101, 0);
    l.setikon(11, WM_COMMAND, 501, 0);
    // With offset -100 and limit 300, 501 is expected to arrive as 401, while 101 lies below the
    // limit and stays 101.
    l.setwparamoffset_grenze(-100, 300);
    l.createikons(12, 0);
    HWND leiste = fensterhandle(l.hhwndback);
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(GetParent(leiste), rahmen);
    // Control ids count the icons in use, not their places: place 2 becomes button 1 and place 11
    // becomes button 2.
    HWND knopf1 = GetDlgItem(leiste, 1), knopf2 = GetDlgItem(leiste, 2);
    ASSERT_NE(knopf1, nullptr);
    ASSERT_NE(knopf2, nullptr);
    RECT r{};
    GetClientRect(knopf2, &r);
    EXPECT_EQ(r.right, 26);
    EXPECT_EQ(r.bottom, 26);

    klicken(knopf1);
    klicken(knopf2);
    EXPECT_EQ(empfangen.befehle, (std::vector<std::pair<WPARAM, LPARAM>>{{101, 0}, {401, 0}}));

    // While a dialog is up a click only beeps.
    geraetezustand.systemdialogoffen = true;
    klicken(knopf1);
    // The two commands from the earlier clicks are still recorded, so an unchanged size means
    // nothing new arrived.
    EXPECT_EQ(empfangen.befehle.size(), 2u);
    geraetezustand.systemdialogoffen = false;

    // Released outside the button: no message.
    SendMessageW(knopf1, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    RECT aussen{};
    GetWindowRect(knopf1, &aussen);
    zeigerhin(aussen.right + 40, aussen.bottom + 40);
    SendMessageW(knopf1, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    pumpen();
    EXPECT_EQ(empfangen.befehle.size(), 2u);
}

TEST_F(ikonenleistewin32, tooltipsundschwebendesfenster) {
    tsmarty l("Kruv", rahmenid(), 2);
    l.symbolleiste = leisteschwebend;
    l.setikon(1, WM_COMMAND, 101, 0);
    l.setikon(10, WM_COMMAND, 102, 0);
    l.setikon(12, WM_COMMAND, 103, 0);
    l.createikons(12, 0);
    HWND leiste = fensterhandle(l.hhwndback);
    ASSERT_NE(leiste, nullptr);
    EXPECT_TRUE(GetWindowLongW(leiste, GWL_STYLE) & WS_SYSMENU);
    EXPECT_EQ(GetWindow(leiste, GW_OWNER), rahmen);
    wchar_t titel[32] = {};
    GetWindowTextW(leiste, titel, 32);
    EXPECT_STREQ(titel, L"Kruv");

    // The tooltip control lists each button with its text.
    HWND tip = nullptr;
    // Passing the last hit back in continues the search behind it. Other tooltip controls may
    // exist on the desktop, so the owner decides which one belongs to this bar.
    while ((tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) != nullptr) {
        if (GetWindow(tip, GW_OWNER) == leiste) {
            break;
        }
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 3);
    l.knoepfe[2].smarttext[0] = "Привет";
    l.dochangealltooltips();
    wchar_t text[64] = {};
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = leiste;
    // The tool is looked up by the button's window handle, not by its control id 2.
    ti.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(leiste, 2));
    ti.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&ti));
    EXPECT_STREQ(text, L"Привет");

    // Closing the floating window turns the bar off.
    SendMessageW(leiste, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(leiste));
    EXPECT_EQ(l.symbolleiste, leisteaus);
    EXPECT_EQ(l.hhwndback, tfensterid{});
}

// Neutral answers suffice, because the window creation is made to fail before any button could be
// used.
struct tleere : tikonenleistenempfaenger {
    bool klickgesperrt() override { return false; }
    rknopfnachricht knopfnachricht(int) override { return {}; }
    std::uintptr_t knopfbild(int) override { return 0; }
    void doppelklick() override {}
    void fensterzerstoert() override {}
};

// How the creation of the bar window is made to fail: refused before the
// window exists, or by WM_CREATE after WM_NCCREATE has handed it its data.
enum class tscheitern { vorher, nachher };
tscheitern scheitern = tscheitern::vorher;
WNDPROC leistenprozedur = nullptr;

LRESULT CALLBACK erzeugungablehnen(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    // Returning -1 from WM_CREATE makes the system destroy the window and CreateWindowExW return
    // null. All other messages reach the real procedure, including the WM_NCDESTROY that follows.
    return m == WM_CREATE ? -1 : CallWindowProcW(leistenprozedur, w, m, wp, lp);
}

LRESULT CALLBACK cbthaken(int code, WPARAM wp, LPARAM lp) noexcept {
    if (code == HCBT_CREATEWND) {
        HWND w = reinterpret_cast<HWND>(wp);
        wchar_t klasse[64] = {};
        GetClassNameW(w, klasse, 64);
        // The hook sees every window this thread creates; only the bar's class is interfered with.
        if (wcscmp(klasse, L"ikonentestleiste") == 0) {
            if (scheitern == tscheitern::vorher) {
                // A nonzero result refuses the window before its procedure receives WM_NCCREATE.
                return 1;
            }
            // This runs before the window's first message, so the substitute procedure is in place
            // in time for WM_CREATE.
            leistenprozedur = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(w, GWLP_WNDPROC));
            SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(erzeugungablehnen));
        }
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

// A creation that fails frees the window's data exactly once, whether it
// failed before or after the window took them over.
TEST_F(ikonenleistewin32, gescheiterteerzeugunggibtdateneinmalfrei) {
    rleistenplan p;
    p.klasse = "ikonentestleiste";
    p.titel = "Kruv";
    p.besitzer = rahmenid();
    p.breite = 100;
    p.hoehe = 40;
    for (const tscheitern s : {tscheitern::vorher, tscheitern::nachher}) {
        SCOPED_TRACE(static_cast<int>(s));
        scheitern = s;
        tleere empfaenger;
        HHOOK haken = SetWindowsHookExW(WH_CBT, cbthaken, nullptr, GetCurrentThreadId());
        ASSERT_NE(haken, nullptr);
        // Clears the log of the previous pass. Recording covers just the creation call, since the
        // assertions and the trace allocate memory of their own.
        speicherprotokoll = {};
        speicherprotokoll.an = true;
        const tfensterid f = oberflaeche.leisteerzeugen(p, empfaenger);
        speicherprotokoll.an = false;
        UnhookWindowsHookEx(haken);
        EXPECT_EQ(f, tfensterid{});
        EXPECT_EQ(speicherprotokoll.doppelt, 0);
        EXPECT_EQ(speicherprotokoll.nlebend, 0u);   // nothing left behind either
        // Guards against an empty log: with nothing recorded, the two checks above would pass
        // without proving anything.
        EXPECT_GT(speicherprotokoll.nfrei, 0u);
    }
}

TEST(tmytooltip, ohnefensterkeintool) {
    tmytooltip t;
    EXPECT_FALSE(t.DoAddTooltip(nullptr, "x"));
    EXPECT_FALSE(t.DoChangeTooltip(nullptr, "x"));
}

}  // namespace

}  // namespace ikonenleiste_win32_test
