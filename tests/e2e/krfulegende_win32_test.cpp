#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace krfulegende_win32_test {

namespace {

constexpr int warten = 30000;

// A vertical plane shows the kr = f(u) legend (kept as a picture to look
// at); "Legende Funktion kr = f(u)" opens its dialog, and hiding it there
// clears a box of its proportions (60 x 40 mm) left of the nw legend.
TEST(programm, krfulegende) {
    const std::string datei = tempordner() + "krfulegende.kvr";
    rbeispielvorgabe v;
    v.systemart = 2;
    v.boeden = 2;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"krfulegende.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild vorher = ruhigesbild(ansicht, warten);
    ablegen(vorher, "krfulegende");

    PostMessageW(rahmen, WM_COMMAND, 514, 0);
    HWND dlg = p.dialog(L"Funktion kr = f(u) (Werte in mm)", warten);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(kreuzsetzen(dlg, L"Legende eintragen", false)) << utf8(dialogtexte(dlg));
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));

    rbild nachher = ruhigesbild(ansicht, warten);
    for (int t = 0; t < warten && unterschied(vorher, nachher).anzahl == 0; t += 500) {
        Sleep(500);
        nachher = ruhigesbild(ansicht, warten);
    }
    const rkasten k = unterschied(vorher, nachher);
    ASSERT_GT(k.anzahl, 100);
    const double breite = k.rechts - k.links + 1, hoehe = k.unten - k.oben + 1;
    EXPECT_NEAR(breite / hoehe, 1.5, 0.1);
    // The box lies in the lower half of the view.
    EXPECT_GT(k.oben, vorher.hoehe / 2);

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace krfulegende_win32_test
