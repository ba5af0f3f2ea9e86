#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace zeichnungmaus_win32_test {

namespace {

constexpr int warten = 30000;

// Columns x0..x1 in which some pixel of rows y0..y1 changed from a to b.
int geaendertespalten(const rbild& a, const rbild& b, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (a.at(x, y) != b.at(x, y)) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// How the user annotates the plan: "&Drawlet-CAD" (506) switches the
// plan's drawing on, a drag with Shift held draws a line where the mouse
// went, Delete with the cursor on it removes it again; 506 once more
// switches the drawing off: a drag draws nothing then. (The menu's check
// mark is read in the shell tests: under Wine another process cannot read
// this one's menus.)
TEST(programm, zeichnunglinieziehenundloeschen) {
    const std::string datei = tempordner() + "zeichnung_maus.kvr";
    ASSERT_TRUE(beispieldateischreiben(rbeispielvorgabe{}, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"zeichnung_maus.kvr", warten)) << utf8(fenstertext(rahmen));
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild vorher = ruhigesbild(ansicht, warten);

    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    // The tool window opens over the view's lower right; its buttons
    // change with the drawing and are not the view's picture.
    const RECT leiste = bereichin(ansicht, werkzeugfenster(p, warten));
    EXPECT_GT(leiste.right, leiste.left);
    const rbild an = ruhigesbild(ansicht, warten);

    // A horizontal line from (240, 333) to (520, 333), drawn with Shift held.
    ASSERT_TRUE(linieziehen(rahmen, ansicht, warten, 240, 520, 333));
    const rbild gezogen = ruhigesbild(ansicht, warten);
    tastenloslassen({VK_SHIFT});
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild mitlinie = ruhigesbild(ansicht, warten);
    ablegen(mitlinie, "zeichnung_linie");
    const rkasten k = unterschied(an, mitlinie, leiste);
    EXPECT_GT(k.anzahl, 0);
    EXPECT_GE(k.links, 236);
    EXPECT_LE(k.rechts, 524);
    EXPECT_GE(k.oben, 329);
    EXPECT_LE(k.unten, 337);
    // The line runs the whole way (a mesh line under it may hide a few pixels).
    EXPECT_GT(geaendertespalten(an, mitlinie, 250, 510, 330, 336), 200);
    EXPECT_EQ(unterschied(gezogen, mitlinie, leiste).anzahl, 0) << "the drag left pixels a repaint does not";

    // Delete with the cursor on the line: the picture as before the line.
    POINT aufderlinie{380, 333};
    ClientToScreen(ansicht, &aufderlinie);
    ASSERT_TRUE(cursorsetzen(aufderlinie, warten));
    PostMessageW(ansicht, WM_KEYDOWN, VK_DELETE, 0);
    PostMessageW(ansicht, WM_KEYUP, VK_DELETE, 0);
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild geloescht = ruhigesbild(ansicht, warten);
    ablegen(geloescht, "zeichnung_geloescht");
    const rkasten rest = unterschied(an, geloescht, leiste);
    EXPECT_EQ(rest.anzahl, 0) << rest.links << "," << rest.oben << " .. " << rest.rechts << "," << rest.unten;

    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    const rbild aus = ruhigesbild(ansicht, warten);
    EXPECT_EQ(unterschied(vorher, aus).anzahl, 0);
    ASSERT_TRUE(linieziehen(rahmen, ansicht, warten, 240, 520, 333));
    const rbild nichtgezogen = ruhigesbild(ansicht, warten);
    tastenloslassen({VK_SHIFT});
    InvalidateRect(ansicht, nullptr, TRUE);
    EXPECT_EQ(unterschied(vorher, ruhigesbild(ansicht, warten)).anzahl, 0) << "a line drawn with the drawing off";
    EXPECT_EQ(unterschied(vorher, nichtgezogen).anzahl, 0);

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace zeichnungmaus_win32_test
