#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace gespannt_win32_test {

namespace {

constexpr int warten = 30000;
constexpr std::uint32_t fuellfarbe = 0x00009B;   // the default fill colour (0, 0, 155)

// A horizontal aquifer 40 x 40 m in cells of 2 m whose potential rises
// above the top of the aquifer beyond x = 22.7 m: 215 with "&einfärben"
// ticked fills the fully confined elements, from x = 24 m to the right edge
// of the mesh.
TEST(programm, gespanntgefuellteelemente) {
    const std::string datei = tempordner() + "gespannt.kvr";
    rbeispielvorgabe v;
    v.nx = v.ny = 20;
    v.breite = v.hoehe = 40;
    v.feld = 4, v.feldc = 20.5, v.feldalpha = 0.02;
    v.boeden = 1;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"gespannt.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    // The k = f(t) legend of the sample file would cover the plan.
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    const rbild netz = ruhigesbild(ansicht, warten);
    ablegen(netz, "gespannt_netz.bmp");
    int xa = 0, xe = 0, ya = 0, ye = 0;
    ASSERT_TRUE(netzausdehnung(netz, true, netz.hoehe / 2, xa, xe));
    ASSERT_TRUE(netzausdehnung(netz, false, (xa + xe) / 2, ya, ye));

    PostMessageW(rahmen, WM_COMMAND, 215, 0);
    HWND dlg = p.dialog(L"Gespannte Bereiche", warten);
    ASSERT_NE(dlg, nullptr);
    const std::wstring texte = dialogtexte(dlg);
    EXPECT_NE(texte.find(L"einfärben"), std::wstring::npos) << utf8(texte);
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    const rbild bild = ruhigesbild(ansicht, warten);
    ablegen(bild, "gespannt.bmp");
    // A point of a cell off both its diagonals: 0.6 m right of the cell's
    // left edge, 1.2 m above its lower edge.
    const auto punkt = [&](double x0, double y0, int& px, int& py) {
        px = xa + static_cast<int>((x0 + 0.6) / 40 * (xe - xa));
        py = ye - static_cast<int>((y0 + 1.2) / 40 * (ye - ya));
    };
    for (const double y0 : {0.0, 16.0, 38.0}) {
        for (const double x0 : {0.0, 14.0, 20.0, 22.0, 24.0, 30.0, 38.0}) {
            int px = 0, py = 0;
            punkt(x0, y0, px, py);
            EXPECT_EQ(bild.at(px, py) == fuellfarbe, x0 >= 24) << x0 << " " << y0;
        }
    }

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace gespannt_win32_test
