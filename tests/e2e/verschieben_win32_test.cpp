#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace verschieben_win32_test {

namespace {

constexpr int warten = 30000;

// The top line of the general legend's frame: the highest horizontal run
// of at least 60 dark pixels that starts in the left third of the view and
// spans less than half of it (the sheet's and the picture's frames span
// more), of the given length within 3 pixels unless it is 0. False when
// there is none.
bool obenlinie(const rbild& b, int& links, int& rechts, int& oben, int laenge = 0) {
    for (int y = 4; y < b.hoehe / 2; ++y) {
        int lauf = 0;
        for (int x = 4; x < b.breite; ++x) {
            if (b.dunkel(x, y) && !blau(b, x, y)) {
                ++lauf;
                continue;
            }
            if (lauf >= 60 && lauf < b.breite / 2 && x - lauf < b.breite / 3 &&
                (laenge == 0 || std::abs(lauf - laenge) <= 3)) {
                links = x - lauf;
                rechts = x - 1;
                oben = y;
                return true;
            }
            lauf = 0;
        }
    }
    return false;
}

LPARAM punkt(int x, int y) {
    return MAKELPARAM(x, y);
}

// F11, then the driver drags the general legend by its inside: the legend
// stands where it was let go, and nothing is left at its old place.
TEST(programm, f11verschiebtallgemeinlegende) {
    const std::string datei = tempordner() + "verschieben.kvr";
    rbeispielvorgabe v;
    v.boeden = 1;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"verschieben.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild vorher = ruhigesbild(ansicht, warten);
    ablegen(vorher, "verschieben_vorher");
    int links = 0, rechts = 0, oben = 0;
    ASSERT_TRUE(obenlinie(vorher, links, rechts, oben));

    const int dx = 240, dy = 160;
    const int x0 = links + 8, y0 = oben + 10;
    PostMessageW(ansicht, WM_KEYDOWN, VK_F11, 0);
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, punkt(x0, y0));
    for (int i = 1; i <= 4; ++i) {
        PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON, punkt(x0 + dx * i / 4, y0 + dy * i / 4));
    }
    PostMessageW(ansicht, WM_LBUTTONUP, 0, punkt(x0 + dx, y0 + dy));

    rbild nachher = ruhigesbild(ansicht, warten);
    int l2 = 0, r2 = 0, o2 = 0;
    const int laenge = rechts - links + 1;
    for (int t = 0; t < warten && (!obenlinie(nachher, l2, r2, o2, laenge) || o2 == oben); t += 500) {
        Sleep(500);
        nachher = ruhigesbild(ansicht, warten);
    }
    ablegen(nachher, "verschieben_nachher");
    ASSERT_TRUE(obenlinie(nachher, l2, r2, o2, laenge));
    EXPECT_NEAR(l2, links + dx, 3);
    EXPECT_NEAR(o2, oben + dy, 3);
    EXPECT_NEAR(r2 - l2, rechts - links, 3);
    // Nothing of the frame at the old place.
    int alt = 0;
    for (int x = links; x <= rechts; ++x) {
        alt += nachher.dunkel(x, oben) ? 1 : 0;
    }
    EXPECT_LT(alt, (rechts - links) / 2);

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace verschieben_win32_test
