#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace sickerlinien_win32_test {

namespace {

constexpr int warten = 30000;

// A pixel of a black line, darker than the soil colour under it.
bool strich(const rbild& b, int x, int y) {
    const std::uint32_t c = b.at(x, y);
    return (c >> 16 & 0xFF) < 0x80 && (c >> 8 & 0xFF) < 0x80 && (c & 0xFF) < 0x80;
}

// A kind-6 dam 20 x 12 m in cells of 1 m, pressure head 3 + 0.2 x + 0.05 t
// - y over 10 steps of 10: 417 with the step 20 and "Ende" draws the free
// surfaces y = 3 + n + 0.2 x of the steps 20 n read, n = 1 ... 5, each
// without a gap, also where it passes through nodes at zero head
// (x = 0, 5, 10, 15, 20).
TEST(programm, sickerliniendammfreieoberflaeche) {
    const std::string datei = tempordner() + "damm.kvr";
    rbeispielvorgabe v;
    v.systemart = 6;
    v.nx = 20, v.ny = 12, v.breite = 20, v.hoehe = 12;
    v.feld = 4, v.feldc = 3, v.feldalpha = 0.2, v.feldbeta = 0.05;
    v.zeitschritte = 10, v.zeitabstand = 10;
    v.boeden = 1;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"damm.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    // The function legends of the sample file would cover the plan.
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 514));
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 515));
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    const rbild netz = ruhigesbild(ansicht, warten);
    int xa = 0, xe = 0, ya = 0, ye = 0;
    ASSERT_TRUE(netzausdehnung(netz, true, netz.hoehe / 2, xa, xe));
    ASSERT_TRUE(netzausdehnung(netz, false, (xa + xe) / 2, ya, ye));

    PostMessageW(rahmen, WM_COMMAND, 417, 0);
    HWND dlg = p.dialog(L"Sickerlinien", warten);
    ASSERT_NE(dlg, nullptr);
    SetWindowTextW(GetDlgItem(dlg, 102), L"20");
    SendMessageW(GetDlgItem(dlg, 104), CB_SETCURSEL, 2, 0);   // "Ende"
    ASSERT_TRUE(knopfdruecken(dlg, L"Start"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    const rbild bild = ruhigesbild(ansicht, warten);
    ablegen(bild, "sickerlinien_damm.bmp");
    // Every line is met in every column inside the dam within two pixels of
    // it; a lost piece would leave a run of the element's width (about 45
    // pixels), a line end only the one column it leaves out.
    for (int n = 1; n <= 5; ++n) {
        int luecke = 0, laengste = 0;
        double wo = 0;
        for (int px = xa + 3; px <= xe - 3; ++px) {
            const double x = 20.0 * (px - xa) / (xe - xa);
            const int py = ye - static_cast<int>((3 + n + 0.2 * x) / 12 * (ye - ya) + 0.5);
            bool getroffen = py <= ya + 2;     // the last line leaves at the top
            for (int dy = -2; dy <= 2 && !getroffen; ++dy) {
                getroffen = strich(bild, px, py + dy);
            }
            luecke = getroffen ? 0 : luecke + 1;
            if (luecke > laengste) {
                laengste = luecke;
                wo = x;
            }
        }
        EXPECT_LE(laengste, 2) << "line " << n << " has a gap ending at x = " << wo;
    }

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace sickerlinien_win32_test
