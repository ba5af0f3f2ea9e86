#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace stromlinien_win32_test {

namespace {

constexpr int warten = 30000;

std::vector<HWND> editfelder(HWND dialog) {
    std::vector<HWND> felder;
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            wchar_t klasse[32] = {};
            GetClassNameW(w, klasse, 32);
            if (_wcsicmp(klasse, L"Edit") == 0) {
                reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&felder));
    return felder;
}

void setzen(HWND feld, const wchar_t* text) { SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

// The dark pixels of one row between two columns, as a fraction.
double dunkelanteil(const rbild& b, int y, int x1, int x2) {
    int n = 0, dunkel = 0;
    for (int x = x1; x <= x2; ++x, ++n) {
        dunkel += b.dunkel(x, y) || b.dunkel(x, y - 1) || b.dunkel(x, y + 1) || b.dunkel(x, y - 2) ||
                  b.dunkel(x, y + 2);
    }
    return n > 0 ? static_cast<double>(dunkel) / n : 0;
}

// A pumping well in one soil: a circle of start points clicked around the
// well, command 308, and the lines run from the circle into the well.
TEST(programm, stromlinienzumbrunnen) {
    const std::string datei = tempordner() + "stromlinienbrunnen.kvr";
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = v.ny = 40;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;
    v.isotrop = true;
    v.zeitschritte = 20;
    v.zeitabstand = 1e8;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"stromlinienbrunnen.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    // The k = f(t) legend of the sample file would cover the plan.
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    const rbild netz = ruhigesbild(ansicht, warten);

    // Circle points: "neue Punkte", a click on the well's node (snapped), 8 points at 300 m.
    PostMessageW(rahmen, WM_COMMAND, 303, 0);
    HWND einstellungen = p.dialog(L"Einstellungen", warten);
    ASSERT_NE(einstellungen, nullptr);
    ASSERT_TRUE(knopfdruecken(einstellungen, L"neue"));
    ASSERT_TRUE(p.dialogweg(einstellungen, warten));
    const rbild punktbild = ruhigesbild(ansicht, warten);
    // The well: the middle of the mesh's extent.
    int xa = 0, xe = 0, ya = 0, ye = 0;
    ASSERT_TRUE(netzausdehnung(netz, true, netz.hoehe / 2, xa, xe));
    ASSERT_TRUE(netzausdehnung(netz, false, (xa + xe) / 2, ya, ye));
    const int xm = (xa + xe) / 2, ym = (ya + ye) / 2;
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xm, ym));
    PostMessageW(ansicht, WM_LBUTTONUP, 0, MAKELPARAM(xm, ym));
    HWND kreis = p.dialog(L"Kreispunkte", warten);
    ASSERT_NE(kreis, nullptr);
    auto felder = editfelder(kreis);
    ASSERT_EQ(felder.size(), 2u);
    setzen(felder[0], L"300");
    setzen(felder[1], L"8");
    ASSERT_TRUE(knopfdruecken(kreis, L"OK"));
    ASSERT_TRUE(p.dialogweg(kreis, warten));
    const rbild mitpunkten = ruhigesbild(ansicht, warten);
    EXPECT_NE(mitpunkten.pixel, punktbild.pixel);

    // 308 to the last stored time in steps of 1e6.
    PostMessageW(rahmen, WM_COMMAND, 308, 0);
    HWND dlg = p.dialog(L"Stromlinien mit", warten);
    ASSERT_NE(dlg, nullptr);
    felder = editfelder(dlg);
    ASSERT_GE(felder.size(), 3u) << utf8(dialogtexte(dlg));
    setzen(felder[1], L"2000000000");
    setzen(felder[2], L"1000000");
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    HWND info = p.dialog(L"Info", warten);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(knopfdruecken(info, L"OK"));
    ASSERT_TRUE(p.dialogweg(info, warten));
    // The line from the point at (r, 0) runs along the row of the well into
    // it; the paint traces all lines first.
    const int r = static_cast<int>(0.3 * (xe - xa));
    rbild linien;
    for (int t = 0; t < 4 * warten; t += 500) {
        Sleep(500);
        linien = ruhigesbild(ansicht, warten);
        if (dunkelanteil(linien, ym, xm + 30, xm + r - 6) > 0.9) {
            break;
        }
    }
    if (const char* ziel = std::getenv("KRUV_BILD")) {
        bmpschreiben(linien, ziel);
    }
    // Close to the well the eight lines meet and bend a little.
    EXPECT_GT(dunkelanteil(linien, ym, xm + 30, xm + r - 6), 0.9);
    EXPECT_GT(dunkelanteil(linien, ym, xm - r + 6, xm - 30), 0.9);
    EXPECT_GT(dunkelanteil(linien, ym, xm - 3, xm + 3), 0.5);
    // Beyond the circle nothing runs outwards.
    EXPECT_LT(dunkelanteil(linien, ym, xm + r + 8, xm + r + 40), 0.3);

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace stromlinien_win32_test
