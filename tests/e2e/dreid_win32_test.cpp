#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace dreid_win32_test {

namespace {

constexpr int warten = 30000;

// The mouse-wheel mode the program reads at its start (value 1 of its
// registry number store): 5 zooms the picture, 6 belongs to the magnifier.
void mausradmodus(double wert) {
    HKEY k = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\QOR-Software\\QOR-KRUV", 0, nullptr, 0, KEY_WRITE, nullptr, &k,
                        nullptr) != ERROR_SUCCESS) {
        return;
    }
    const DWORD anzahl = 1;
    RegSetValueExW(k, L"QOR-KRUVtmyregistry", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&anzahl), sizeof anzahl);
    RegSetValueExW(k, L"QOR-KRUVtmyregistry1", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&wert), sizeof wert);
    RegCloseKey(k);
}

struct rfarben {
    long long rot = 0, blau = 0;
    double rotx = 0, blaux = 0;                // mean x of each
    long long gruenmitte = 0;                  // green and cyan in the middle half of the width
};

rfarben farben(const rbild& b) {
    rfarben f;
    for (int y = 0; y < b.hoehe; ++y) {
        for (int x = 0; x < b.breite; ++x) {
            const std::uint32_t p = b.at(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
            if (r > 200 && g < 80 && bl < 80) {
                ++f.rot;
                f.rotx += x;
            }
            if (bl > 200 && r < 80 && g < 80) {
                ++f.blau;
                f.blaux += x;
            }
            if (g > 180 && r < 100 && 4 * x > b.breite && 4 * x < 3 * b.breite) {
                ++f.gruenmitte;
            }
        }
    }
    if (f.rot > 0) {
        f.rotx /= static_cast<double>(f.rot);
    }
    if (f.blau > 0) {
        f.blaux /= static_cast<double>(f.blau);
    }
    return f;
}

// Values rising with x, shown in 3D over the triangles: colour 1 (red) on
// the low side, colour 2 (blue) on the high side.
TEST(dreid, farbenfolgendemwert) {
    const std::string datei = tempordner() + "waerme3d.kvr";
    rbeispielvorgabe v;
    v.kennung = "WUZONEUWIN95_03";
    v.waerme = true;
    v.nx = 30;
    v.ny = 12;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"waerme3d.kvr", warten));
    HWND ansicht = p.ansicht();
    ruhigesbild(ansicht, warten);
    ASSERT_TRUE(dialogebestaetigen(p, rahmen, 207, 2));
    const rbild bild = ruhigesbild(ansicht, warten);
    ablegen(bild, "dreid_waerme.bmp");
    const rfarben f = farben(bild);
    EXPECT_GT(f.rot, 200);
    EXPECT_GT(f.blau, 200);
    EXPECT_LT(f.rotx + 0.2 * bild.breite, f.blaux);
    PostMessageW(rahmen, WM_COMMAND, 112, 0);
    HWND frage = p.dialog(L"", warten);
    ASSERT_NE(frage, nullptr);
    ASSERT_TRUE(knopfdruecken(frage, L"ja"));
    EXPECT_EQ(p.warteende(warten), 0);
    DeleteFileW(breitertext(datei).c_str());
}

// A well in modes 10 and 11; Ctrl and the wheel over the view zoom the 3D
// picture.
TEST(dreid, brunnenundmausrad) {
    const std::string datei = tempordner() + "brunnen3d.kvr";
    rbeispielvorgabe v;
    v.systemart = 1;
    v.feld = 1;
    v.nx = 40;
    v.ny = 30;
    v.breite = 1000;
    v.hoehe = 800;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    mausradmodus(5);
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"brunnen3d.kvr", warten));
    HWND ansicht = p.ansicht();
    const rbild netz = ruhigesbild(ansicht, warten);

    ASSERT_TRUE(dialogebestaetigen(p, rahmen, 207, 2));
    const rbild dreiecke = ruhigesbild(ansicht, warten);
    ablegen(dreiecke, "dreid_brunnen_10.bmp");
    EXPECT_NE(dreiecke.pixel, netz.pixel);
    EXPECT_GT(farben(dreiecke).blau + farben(dreiecke).rot, 1000);

    ASSERT_TRUE(dialogebestaetigen(p, rahmen, 208, 3));
    const rbild raster = ruhigesbild(ansicht, warten);
    ablegen(raster, "dreid_brunnen_11.bmp");
    EXPECT_NE(raster.pixel, dreiecke.pixel);
    const rfarben vorher = farben(raster);

    // Ctrl held and one wheel step up over the middle of the view.
    ASSERT_TRUE(vordergrund(rahmen, warten));
    RECT r{};
    GetClientRect(ansicht, &r);
    POINT mitte{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(ansicht, &mitte);
    ASSERT_TRUE(cursorsetzen(mitte, warten));
    ASSERT_TRUE(tastenhalten({VK_CONTROL}, 5000));
    // The wheel carries the position too: the step zooms about the cursor.
    INPUT rad{};
    rad.type = INPUT_MOUSE;
    rad.mi.dx = static_cast<LONG>(mitte.x * 65535LL / (GetSystemMetrics(SM_CXSCREEN) - 1));
    rad.mi.dy = static_cast<LONG>(mitte.y * 65535LL / (GetSystemMetrics(SM_CYSCREEN) - 1));
    rad.mi.dwFlags = MOUSEEVENTF_WHEEL | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    rad.mi.mouseData = WHEEL_DELTA;
    const bool gesendet = SendInput(1, &rad, sizeof(INPUT)) == 1;
    tastenloslassen({VK_CONTROL});
    ASSERT_TRUE(gesendet);
    Sleep(1000);
    const rbild gross = ruhigesbild(ansicht, warten);
    ablegen(gross, "dreid_brunnen_11_zoom.bmp");
    // The well's middle grows by 1 / 0.9 each way.
    const rfarben nachher = farben(gross);
    EXPECT_GT(vorher.gruenmitte, 1000);
    EXPECT_GT(nachher.gruenmitte, vorher.gruenmitte * 11 / 10) << vorher.gruenmitte << " " << nachher.gruenmitte;

    EXPECT_TRUE(beenden(p, rahmen, warten));
    mausradmodus(6);
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace dreid_win32_test
