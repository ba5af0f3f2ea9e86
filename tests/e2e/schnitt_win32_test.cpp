#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

constexpr int warten = 30000;

// The first and last dark pixel of a row or column between its margins.
bool ausdehnung(const rbild& b, bool zeile, int lage, int& anfang, int& ende) {
    const int n = zeile ? b.breite : b.hoehe;
    anfang = -1;
    ende = -1;
    for (int i = 40; i < n - 40; ++i) {
        if (zeile ? b.dunkel(i, lage) : b.dunkel(lage, i)) {
            if (anfang < 0) {
                anfang = i;
            }
            ende = i;
        }
    }
    return anfang >= 0 && ende > anfang;
}

void klick(HWND ansicht, int x, int y) {
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(ansicht, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void druecken(tprogramm& p, const wchar_t* titel, const wchar_t* knopf) {
    HWND d = p.dialog(titel, warten);
    ASSERT_NE(d, nullptr) << utf8(titel);
    ASSERT_TRUE(knopfdruecken(d, knopf)) << utf8(dialogtexte(d));
    ASSERT_TRUE(p.dialogweg(d, warten));
}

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
    ASSERT_TRUE(ausdehnung(netz, false, netz.breite / 3, ya, ye));
    const int ym = (ya + ye) / 2;
    ASSERT_TRUE(ausdehnung(netz, true, ym, xa, xe));

    PostMessageW(rahmen, WM_COMMAND, 411, 0);
    druecken(p, L"Schnitt", L"OK");
    klick(ansicht, xa + 2, ym);
    klick(ansicht, xe - 2, ym);
    const rbild linie = ruhigesbild(ansicht, warten);
    EXPECT_NE(linie.pixel, netz.pixel);

    PostMessageW(rahmen, WM_COMMAND, 412, 0);
    druecken(p, L"Auswählen", L"Alle Zeiten");
    druecken(p, L"Auswählen", L"Potential");
    druecken(p, L"Werte im Schnitt", L"OK");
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
