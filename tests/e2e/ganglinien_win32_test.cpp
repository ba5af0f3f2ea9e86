#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace ganglinien_win32_test {

namespace {

constexpr int warten = 30000;

// Clicks a check box of a dialog as the user would (BM_CLICK toggles it).
BOOL CALLBACK kastenklicken(HWND w, LPARAM lp) {
    const auto& text = *reinterpret_cast<const std::wstring*>(lp);
    if (fenstertext(w).find(text) != std::wstring::npos) {
        SendMessageW(w, BM_CLICK, 0, 0);
        return FALSE;
    }
    return TRUE;
}

bool rot(const rbild& b, int x, int y) {
    const std::uint32_t p = b.at(x, y);
    return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
}

// A pumping well: three points picked on the middle row (at the well, a
// quarter and half the way out), 406: three drawdown curves in the red
// pens of points 1 to 3, apart from each other at the late times.
TEST(programm, ganglinienbrunnen) {
    const std::string datei = tempordner() + "gangbrunnen.kvr";
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = v.ny = 20;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;
    v.zeitschritte = 6;
    v.zeitabstand = 1e5;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"gangbrunnen.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild netz = ruhigesbild(ansicht, warten);
    int ya = 0, ye = 0, xa = 0, xe = 0;
    ASSERT_TRUE(netzausdehnung(netz, false, netz.breite / 3, ya, ye));
    const int ym = (ya + ye) / 2;
    ASSERT_TRUE(netzausdehnung(netz, true, ym, xa, xe));

    PostMessageW(rahmen, WM_COMMAND, 405, 0);
    ASSERT_EQ(dialogknopf(p, L"Info Ganglinien", L"OK", warten), "");
    ASSERT_EQ(dialogknopf(p, L"Knoten definieren", L"OK", warten), "");
    const int xm = (xa + xe) / 2;
    for (int x : {xm, xm + (xe - xa) / 4, xe - 1}) {
        ansichtklick(ansicht, x, ym);
    }
    const rbild punkte = ruhigesbild(ansicht, warten);
    EXPECT_NE(punkte.pixel, netz.pixel);

    PostMessageW(rahmen, WM_COMMAND, 406, 0);
    ASSERT_EQ(dialogknopf(p, L"an welchen Knoten darstellen", L"OK", warten), "");
    // The old form (one pen for all) is on after loading: off, to see each point's pen.
    HWND einstellen = p.dialog(L"Einstellen", warten);
    ASSERT_NE(einstellen, nullptr);
    const std::wstring alt = L"Alte Darstellungsform";
    EnumChildWindows(einstellen, kastenklicken, reinterpret_cast<LPARAM>(&alt));
    ASSERT_TRUE(knopfdruecken(einstellen, L"OK"));
    ASSERT_TRUE(p.dialogweg(einstellen, warten));
    const rbild kurven = ruhigesbild(ansicht, warten);
    if (const char* ziel = std::getenv("KRUV_BILD")) {
        bmpschreiben(kurven, ziel);
    }
    // The red columns of the diagram; in its last fifth the three curves
    // run apart: three red runs in some column (dashes leave gaps in others).
    int links = kurven.breite, rechts = -1;
    for (int y = 0; y < kurven.hoehe; ++y) {
        for (int x = 0; x < kurven.breite; ++x) {
            if (rot(kurven, x, y)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
        }
    }
    ASSERT_GT(rechts, links + 100);
    int meiste = 0;
    for (int x = rechts - (rechts - links) / 5; x < rechts - 10; ++x) {
        int laeufe = 0;
        bool vorher = false;
        for (int y = 0; y < kurven.hoehe; ++y) {
            const bool r = rot(kurven, x, y);
            laeufe += r && !vorher;
            vorher = r;
        }
        meiste = std::max(meiste, laeufe);
    }
    EXPECT_GE(meiste, 3);

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace ganglinien_win32_test
