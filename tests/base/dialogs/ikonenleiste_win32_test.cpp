#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <vector>

#include "base/dialogs/ikonenleiste.h"
#include "base/dialogs/ikonenleiste_win32.h"
#include "base/geraet.h"
#include "platform/plattform.h"
#include "platform/win32/oberflaeche.h"
#include "platform/win32/system.h"

namespace {

struct rempfangen {
    std::vector<std::pair<WPARAM, LPARAM>> befehle;
};
rempfangen empfangen;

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
    RegisterClassW(&k);
    return CreateWindowExW(0, klasse, L"Test", stil, 0, 0, 640, 480, eltern, nullptr, k.hInstance, nullptr);
}

void pumpen() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Moves the cursor and waits until the system reports it there.
void zeigerhin(int x, int y) {
    for (int t = 0; t < 100; ++t) {
        SetCursorPos(x, y);
        pumpen();
        Sleep(10);
        POINT p{};
        GetCursorPos(&p);
        if (p.x == x && p.y == y) {
            return;
        }
    }
    ADD_FAILURE() << "cursor not moved";
}

// Presses a button as the user would: cursor over it, button down and up.
void klicken(HWND knopf) {
    RECT r{};
    GetWindowRect(knopf, &r);
    zeigerhin((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageW(knopf, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(knopf, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    pumpen();
}

class ikonenleistewin32 : public ::testing::Test {
protected:
    twin32oberflaeche oberflaeche;
    HWND rahmen = nullptr, ansicht = nullptr;
    void SetUp() override {
        plattform.oberflaeche = &oberflaeche;
        rahmen = neuesfenster(L"ikonentestrahmen", DefWindowProcW, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
        ansicht = neuesfenster(L"ikonentestansicht", ansichtproc, WS_CHILD | WS_VISIBLE, rahmen);
        geraetezustand.ansichtfenster = fensterid(ansicht);
        empfangen = {};
        SetForegroundWindow(rahmen);
    }
    void TearDown() override {
        DestroyWindow(rahmen);
        plattform.oberflaeche = nullptr;
        geraetezustand = {};
    }
    tfensterid rahmenid() const { return fensterid(rahmen); }
};

TEST_F(ikonenleistewin32, knopfsendetdenbefehl) {
    tsmarty l("Kruv", rahmenid(), 3);
    l.setikon(2, WM_COMMAND, 101, 0);
    l.setikon(11, WM_COMMAND, 501, 0);
    l.setwparamoffset_grenze(-100, 300);
    l.createikons(12, 0);
    HWND leiste = fensterhandle(l.hhwndback);
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(GetParent(leiste), rahmen);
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

TEST(tmytooltip, ohnefensterkeintool) {
    tmytooltip t;
    EXPECT_FALSE(t.DoAddTooltip(nullptr, "x"));
    EXPECT_FALSE(t.DoChangeTooltip(nullptr, "x"));
}

}  // namespace
