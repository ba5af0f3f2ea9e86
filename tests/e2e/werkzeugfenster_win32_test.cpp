#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

constexpr int warten = 30000;

// A click on a button of the tool window: the cursor over it, the press
// and release as the mouse gives them (sent, so the cursor stays until
// the click is handled).
bool klicken(HWND leiste, int nummer) {
    HWND k = GetDlgItem(leiste, nummer);
    if (!k) {
        return false;
    }
    const DWORD faden = GetWindowThreadProcessId(leiste, nullptr);
    HWND tip = nullptr;
    while ((tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) != nullptr) {
        if (GetWindowThreadProcessId(tip, nullptr) == faden) {
            SendMessageTimeoutW(tip, TTM_ACTIVATE, FALSE, 0, SMTO_NORMAL, 1000, nullptr);
        }
    }
    RECT r{};
    GetWindowRect(k, &r);
    if (!cursorsetzen({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 1000)) {
        return false;
    }
    DWORD_PTR ergebnis = 0;
    SendMessageTimeoutW(k, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), SMTO_NORMAL, 5000, &ergebnis);
    SendMessageTimeoutW(k, WM_LBUTTONUP, 0, MAKELPARAM(5, 5), SMTO_NORMAL, 5000, &ergebnis);
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    Sleep(300);
    return true;
}

// The tool window as the user meets it: "&Drawlet-CAD" (506) opens it at
// the view's lower right with the single-line tool pressed (drawn
// inverted); a click on "Kreis" presses that one instead; a line drawn in
// the view goes with "Rückgängig" and comes back with "Wiederherstellen";
// the close box closes the window and switches the drawing off.
TEST(programm, zeichnungswerkzeugfenster) {
    const std::string datei = tempordner() + "zeichnung_werkzeug.kvr";
    ASSERT_TRUE(beispieldateischreiben(rbeispielvorgabe{}, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"zeichnung_werkzeug.kvr", warten)) << utf8(fenstertext(rahmen));
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);

    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    HWND w = werkzeugfenster(p, warten);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(fenstertext(w), L"CAD");
    for (int id = 101; id <= 145; ++id) {
        EXPECT_NE(GetDlgItem(w, id), nullptr) << id;
    }
    EXPECT_EQ(GetDlgItem(w, 146), nullptr);
    // At the view's lower right, inside it.
    RECT a{}, r{};
    GetWindowRect(ansicht, &a);
    GetWindowRect(w, &r);
    EXPECT_LE(r.right, a.right);
    EXPECT_GT(r.right, a.right - 60);
    EXPECT_LE(r.bottom, a.bottom);
    EXPECT_GT(r.bottom, a.bottom - 60);
    EXPECT_GE(r.left, a.left);
    EXPECT_GE(r.top, a.top);

    // Pressed buttons are inverted: the grey background becomes dark.
    auto hintergrund = [w](int id) {
        HWND k = GetDlgItem(w, id);
        POINT o{3, 3};
        MapWindowPoints(k, w, &o, 1);
        const rbild b = ruhigesbild(w, warten);
        return b.at(o.x, o.y);
    };
    EXPECT_EQ(hintergrund(110), 0x3F3F3Fu);
    EXPECT_EQ(hintergrund(118), 0xC0C0C0u);
    ablegen(ruhigesbild(w, warten), "werkzeugfenster");
    ASSERT_TRUE(klicken(w, 118));
    EXPECT_EQ(hintergrund(118), 0x3F3F3Fu);
    EXPECT_EQ(hintergrund(110), 0xC0C0C0u);
    ablegen(ruhigesbild(w, warten), "werkzeugfenster_kreis");
    ASSERT_TRUE(klicken(w, 110));
    EXPECT_EQ(hintergrund(110), 0x3F3F3Fu);

    // A line, taken back and given again through the buttons (which
    // change in the tool window over the view: not counted there).
    const RECT leiste = bereichin(ansicht, w);
    const rbild an = ruhigesbild(ansicht, warten);
    ASSERT_TRUE(linieziehen(rahmen, ansicht, warten, 240, 400, 333));
    (void)ruhigesbild(ansicht, warten);
    tastenloslassen({VK_SHIFT});
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild mitlinie = ruhigesbild(ansicht, warten);
    const rkasten k = unterschied(an, mitlinie, leiste);
    EXPECT_GT(k.anzahl, 0);
    EXPECT_GE(k.links, 236);
    EXPECT_LE(k.rechts, 404);
    ASSERT_TRUE(klicken(w, 108));
    InvalidateRect(ansicht, nullptr, TRUE);
    EXPECT_EQ(unterschied(an, ruhigesbild(ansicht, warten), leiste).anzahl, 0) << "Undo left the line";
    ASSERT_TRUE(klicken(w, 109));
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild wieder = ruhigesbild(ansicht, warten);
    EXPECT_EQ(unterschied(mitlinie, wieder, leiste).anzahl, 0) << "Redo did not give the line back";
    ablegen(wieder, "werkzeugfenster_linie");

    // The close box: the window goes, a drag draws nothing.
    PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0);
    for (int t = 0; t <= warten && IsWindow(w); t += 100) {
        Sleep(100);
    }
    EXPECT_FALSE(IsWindow(w));
    const rbild zu = ruhigesbild(ansicht, warten);
    ASSERT_TRUE(linieziehen(rahmen, ansicht, warten, 240, 400, 400));
    (void)ruhigesbild(ansicht, warten);
    tastenloslassen({VK_SHIFT});
    InvalidateRect(ansicht, nullptr, TRUE);
    EXPECT_EQ(unterschied(zu, ruhigesbild(ansicht, warten)).anzahl, 0) << "a line drawn with the drawing off";

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace
