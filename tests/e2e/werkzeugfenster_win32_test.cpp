#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace werkzeugfenster_win32_test {

namespace {

constexpr int warten = 30000;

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
    ASSERT_TRUE(werkzeugknopfklicken(w, 118));
    EXPECT_EQ(hintergrund(118), 0x3F3F3Fu);
    EXPECT_EQ(hintergrund(110), 0xC0C0C0u);
    ablegen(ruhigesbild(w, warten), "werkzeugfenster_kreis");
    ASSERT_TRUE(werkzeugknopfklicken(w, 110));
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
    ASSERT_TRUE(werkzeugknopfklicken(w, 108));
    InvalidateRect(ansicht, nullptr, TRUE);
    EXPECT_EQ(unterschied(an, ruhigesbild(ansicht, warten), leiste).anzahl, 0) << "Undo left the line";
    ASSERT_TRUE(werkzeugknopfklicken(w, 109));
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

namespace {

// The pixels of one button of the tool window.
std::vector<std::uint32_t> knopfpixel(HWND leiste, int nummer) {
    const rbild b = ruhigesbild(leiste, warten);
    RECT r{};
    GetWindowRect(GetDlgItem(leiste, nummer), &r);
    MapWindowPoints(HWND_DESKTOP, leiste, reinterpret_cast<POINT*>(&r), 2);
    std::vector<std::uint32_t> p;
    for (int y = std::max(0, static_cast<int>(r.top)); y < std::min(b.hoehe, static_cast<int>(r.bottom)); ++y) {
        for (int x = std::max(0, static_cast<int>(r.left)); x < std::min(b.breite, static_cast<int>(r.right)); ++x) {
            p.push_back(b.at(x, y));
        }
    }
    return p;
}

bool klartextablegen(const wchar_t* text) {
    if (!OpenClipboard(nullptr)) {
        return false;
    }
    EmptyClipboard();
    const std::size_t n = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, n);
    bool gut = false;
    if (g) {
        std::memcpy(GlobalLock(g), text, n);
        GlobalUnlock(g);
        gut = SetClipboardData(CF_UNICODETEXT, g) != nullptr;
        if (!gut) {
            GlobalFree(g);
        }
    }
    CloseClipboard();
    return gut;
}

}  // namespace

// Objects go from the plan to the title block by the real clipboard: a
// line drawn in the plan, "Alles markieren" and "Kopieren" there; the
// title block's drawing (507) has "Einfügen" free and pastes the line;
// plain text put on the clipboard by another program greys "Einfügen".
TEST(programm, zeichnungklemmbrettzumkopf) {
    const std::string datei = tempordner() + "zeichnung_klemmbrett.kvr";
    ASSERT_TRUE(beispieldateischreiben(rbeispielvorgabe{}, datei));
    ASSERT_TRUE(klartextablegen(L"nur Text"));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"zeichnung_klemmbrett.kvr", warten)) << utf8(fenstertext(rahmen));
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);

    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    HWND plan = werkzeugfenster(p, warten);
    ASSERT_NE(plan, nullptr);
    const std::vector<std::uint32_t> grau = knopfpixel(plan, 106);
    ASSERT_TRUE(linieziehen(rahmen, ansicht, warten, 240, 400, 333));
    (void)ruhigesbild(ansicht, warten);
    tastenloslassen({VK_SHIFT});
    ASSERT_TRUE(werkzeugknopfklicken(plan, 107));
    ASSERT_TRUE(werkzeugknopfklicken(plan, 105));
    const std::vector<std::uint32_t> frei = knopfpixel(plan, 106);
    EXPECT_NE(frei, grau) << "Einfügen stays grey after Kopieren";

    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    for (int t = 0; t <= warten && IsWindowVisible(plan); t += 100) {
        Sleep(100);
    }
    ASSERT_FALSE(IsWindowVisible(plan));
    PostMessageW(rahmen, WM_COMMAND, 507, 0);
    HWND kopf = werkzeugfenster(p, warten);
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(knopfpixel(kopf, 106), frei);
    const RECT leiste = bereichin(ansicht, kopf);
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild vorher = ruhigesbild(ansicht, warten);
    ASSERT_TRUE(werkzeugknopfklicken(kopf, 106));
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild eingefuegt = ruhigesbild(ansicht, warten);
    ablegen(eingefuegt, "kopf_eingefuegt");
    EXPECT_GT(unterschied(vorher, eingefuegt, leiste).anzahl, 0) << "nothing pasted into the title block";

    ASSERT_TRUE(klartextablegen(L"nur Text"));
    std::vector<std::uint32_t> danach;
    for (int t = 0; t <= 10000; t += 200) {
        danach = knopfpixel(kopf, 106);
        if (danach == grau) {
            break;
        }
        Sleep(200);
    }
    EXPECT_EQ(danach, grau) << "plain text left Einfügen free";

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace werkzeugfenster_win32_test
