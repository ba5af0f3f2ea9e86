#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace klemmbrettschnitt_win32_test {

namespace {

constexpr int warten = 30000;

}  // namespace

// Objects go from the plan to the section's drawing by the real clipboard:
// a line drawn in the plan, "Alles markieren" and "Kopieren" there, the
// plan's drawing switched off; the section shown (411, 412), its drawing
// switched on (506) and "Einfügen" pressed: the line comes in, lying, in
// the diagram's world, kept inside it; "Rückgängig" takes it out again.
TEST(programm, zeichnungklemmbrettzumschnitt) {
    const std::string datei = tempordner() + "klemmbrettschnitt.kvr";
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
    ASSERT_TRUE(wartetitel(rahmen, L"klemmbrettschnitt.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild netz = ruhigesbild(ansicht, warten);
    int ya = 0, ye = 0, xa = 0, xe = 0;
    ASSERT_TRUE(dunkelausdehnung(netz, false, netz.breite / 3, ya, ye));
    const int ym = (ya + ye) / 2;
    ASSERT_TRUE(dunkelausdehnung(netz, true, ym, xa, xe));

    // In the plan: a line, all marked, copied; the drawing off again.
    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    HWND plan = werkzeugfenster(p, warten);
    ASSERT_NE(plan, nullptr);
    const int lx1 = xa + (xe - xa) / 4, lx2 = xa + (xe - xa) / 2, ly = ya + (ye - ya) / 4;
    ASSERT_TRUE(linieziehen(rahmen, ansicht, warten, lx1, lx2, ly));
    (void)ruhigesbild(ansicht, warten);
    tastenloslassen({VK_SHIFT});
    ASSERT_TRUE(werkzeugknopfklicken(plan, 107));
    ASSERT_TRUE(werkzeugknopfklicken(plan, 105));
    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    for (int t = 0; t <= warten && IsWindowVisible(plan); t += 100) {
        Sleep(100);
    }
    ASSERT_FALSE(IsWindowVisible(plan));

    // The section across the middle, all times.
    PostMessageW(rahmen, WM_COMMAND, 411, 0);
    ASSERT_EQ(dialogknopf(p, L"Schnitt", L"OK", warten), "");
    ansichtklick(ansicht, xa + 2, ym);
    ansichtklick(ansicht, xe - 2, ym);
    (void)ruhigesbild(ansicht, warten);
    PostMessageW(rahmen, WM_COMMAND, 412, 0);
    ASSERT_EQ(dialogknopf(p, L"Auswählen", L"Alle Zeiten", warten), "");
    ASSERT_EQ(dialogknopf(p, L"Auswählen", L"Potential", warten), "");
    ASSERT_EQ(dialogknopf(p, L"Werte im Schnitt", L"OK", warten), "");
    const rbild schnitt = ruhigesbild(ansicht, warten);
    ablegen(schnitt, "klemmbrett_schnitt.bmp");

    // The section's drawing: its own tool window, "Einfügen" free.
    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    HWND leiste = werkzeugfenster(p, warten);
    ASSERT_NE(leiste, nullptr);
    const RECT aus = bereichin(ansicht, leiste);
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild vorher = ruhigesbild(ansicht, warten);
    EXPECT_EQ(unterschied(schnitt, vorher, aus).anzahl, 0) << "the section's drawing is not empty";
    ASSERT_TRUE(werkzeugknopfklicken(leiste, 106));
    // Too wide for the diagram: fitted.
    if (HWND frage = p.dialog(L"Bestätigen", 3000)) {
        ASSERT_TRUE(knopfdruecken(frage, L"ja"));
        ASSERT_TRUE(p.dialogweg(frage, warten));
    }
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild eingefuegt = ruhigesbild(ansicht, warten);
    ablegen(eingefuegt, "klemmbrett_schnitt_eingefuegt.bmp");
    // A lying line with its selection grips (and the turning grip below):
    // a flat band, one row of it changed nearly all along.
    const rkasten k = unterschied(vorher, eingefuegt, aus);
    ASSERT_GT(k.anzahl, 0) << "nothing pasted into the section";
    EXPECT_GT(k.rechts - k.links, 30) << k.links << ".." << k.rechts;
    EXPECT_LT(k.unten - k.oben, 40) << k.oben << ".." << k.unten;
    int laengste = 0, zeile = 0;
    for (int y = k.oben; y <= k.unten; ++y) {
        int n = 0;
        for (int x = k.links; x <= k.rechts; ++x) {
            n += eingefuegt.at(x, y) != vorher.at(x, y) ? 1 : 0;
        }
        if (n > laengste) {
            laengste = n;
            zeile = y;
        }
    }
    EXPECT_GT(laengste, (k.rechts - k.links) * 8 / 10) << "no lying line";
    // The section's drawing lives in the diagram's world: the line, far
    // above the potentials there, is kept inside at the diagram's upper
    // edge, on its frame (not where it lay in the plan).
    int aufrahmen = 0;
    for (int y = zeile - 2; y <= zeile + 2; ++y) {
        int n = 0;
        for (int x = k.links + 10; x <= k.rechts - 10; ++x) {
            n += vorher.dunkel(x, y) ? 1 : 0;
        }
        aufrahmen = std::max(aufrahmen, n);
    }
    EXPECT_GE(aufrahmen, (k.rechts - k.links - 20) * 9 / 10) << "the pasted line is not on the diagram's upper edge, row " << zeile;
    EXPECT_GT(std::abs(zeile - ly), 10) << "pasted where it lay in the plan";

    ASSERT_TRUE(werkzeugknopfklicken(leiste, 108));
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild zurueck = ruhigesbild(ansicht, warten);
    ablegen(zurueck, "klemmbrett_schnitt_zurueck.bmp");
    const rkasten rest = unterschied(vorher, zurueck, aus);
    EXPECT_EQ(rest.anzahl, 0) << rest.links << "," << rest.oben << " .. " << rest.rechts << "," << rest.unten;

    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    int fragen = 0;
    for (HWND frage = p.dialog(L"", 5000); frage != nullptr; frage = p.dialog(L"", 3000)) {
        if (!knopfdruecken(frage, fragen++ == 0 ? L"ja" : L"nein")) {
            break;
        }
        (void)p.dialogweg(frage, warten);
    }
    EXPECT_EQ(p.warteende(warten), 0);
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace klemmbrettschnitt_win32_test
