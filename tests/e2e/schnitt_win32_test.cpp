#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace schnitt_win32_test {

namespace {

constexpr int warten = 30000;

// A pumping well: the section picked by two clicks across the mesh (the
// second reached by a walk along the row), 412 with all times: one
// drawdown curve per stored time.
TEST(programm, schnittallezeiten) {
    const std::string datei = tempordner() + "schnittbrunnen.kvr";
    rbeispielvorgabe v;
    v.systemart = 6;
    v.nx = v.ny = 20;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;
    v.zeitschritte = 4;
    v.zeitabstand = 1e6;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"schnittbrunnen.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild netz = ruhigesbild(ansicht, warten);
    int ya = 0, ye = 0, xa = 0, xe = 0;
    ASSERT_TRUE(dunkelausdehnung(netz, false, netz.breite / 3, ya, ye));
    const int ym = (ya + ye) / 2;
    ASSERT_TRUE(dunkelausdehnung(netz, true, ym, xa, xe));

    PostMessageW(rahmen, WM_COMMAND, 411, 0);
    ASSERT_EQ(dialogknopf(p, L"Schnitt", L"OK", warten), "");
    ansichtklick(ansicht, xa + 2, ym);
    ansichtklick(ansicht, xe - 2, ym);
    const rbild linie = ruhigesbild(ansicht, warten);
    EXPECT_NE(linie.pixel, netz.pixel);

    PostMessageW(rahmen, WM_COMMAND, 412, 0);
    ASSERT_EQ(dialogknopf(p, L"Auswählen", L"Alle Zeiten", warten), "");
    ASSERT_EQ(dialogknopf(p, L"Auswählen", L"Potential", warten), "");
    ASSERT_EQ(dialogknopf(p, L"Werte im Schnitt", L"OK", warten), "");
    const rbild kurven = ruhigesbild(ansicht, warten);
    if (const char* ziel = std::getenv("KRUV_BILD")) {
        bmpschreiben(kurven, ziel);
    }
    EXPECT_NE(kurven.pixel, linie.pixel);
    // Five curves (the initial state and four steps) cross the middle of
    // the diagram: at least five dark runs down its centre column.
    int laeufe = 0;
    bool vorher = false;
    const int xmitte = (xa + xe) / 2 + (xe - xa) / 5;
    for (int y = 40; y < kurven.hoehe - 40; ++y) {
        const bool d = kurven.dunkel(xmitte, y);
        laeufe += d && !vorher;
        vorher = d;
    }
    EXPECT_GE(laeufe, 5);

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace schnitt_win32_test
