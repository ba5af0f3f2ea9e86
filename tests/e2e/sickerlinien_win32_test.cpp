#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

constexpr int warten = 30000;

HWND kind(HWND dialog, const wchar_t* klassename) {
    struct rsuche {
        const wchar_t* klasse;
        HWND gefunden;
    } s{klassename, nullptr};
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            auto* z = reinterpret_cast<rsuche*>(lp);
            wchar_t k[32] = {};
            GetClassNameW(w, k, 32);
            if (_wcsicmp(k, z->klasse) == 0) {
                z->gefunden = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.gefunden;
}

// The dark pixels of a column between two rows.
int dunkleinspalte(const rbild& b, int x, int y1, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        n += b.dunkel(x, y) || b.dunkel(x - 1, y) || b.dunkel(x + 1, y);
    }
    return n;
}

// A kind-6 dam whose free surface rises with time: the outline is empty
// inside; 417 with step 20 and labels at the end draws the surfaces of the
// sampled times across the dam.
TEST(programm, sickerliniendamm) {
    const std::string datei = tempordner() + "sickerdamm.kvr";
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
    EXPECT_TRUE(wartetitel(rahmen, L"sickerdamm.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild netz = ruhigesbild(ansicht, warten);
    int xa = 0, xe = 0, ya = 0, ye = 0;
    ASSERT_TRUE(netzausdehnung(netz, true, netz.hoehe / 2, xa, xe));
    ASSERT_TRUE(netzausdehnung(netz, false, (xa + xe) / 2, ya, ye));
    PostMessageW(rahmen, WM_COMMAND, 203, 0);
    const rbild umriss = geaendertesbild(ansicht, netz, warten);
    const int xm = (xa + xe) / 2;
    EXPECT_EQ(dunkleinspalte(umriss, xm, ya + 6, ye - 6), 0);

    PostMessageW(rahmen, WM_COMMAND, 417, 0);
    HWND dlg = p.dialog(L"Sickerlinien", warten);
    ASSERT_NE(dlg, nullptr);
    HWND feld = kind(dlg, L"Edit");
    HWND liste = kind(dlg, L"ComboBox");
    ASSERT_NE(feld, nullptr);
    ASSERT_NE(liste, nullptr);
    SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"20"));
    SendMessageW(liste, CB_SETCURSEL, 2, 0);
    ASSERT_TRUE(knopfdruecken(dlg, L"Start"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    const rbild linien = geaendertesbild(ansicht, umriss, warten);
    ablegen(linien, "sickerlinien.bmp");
    // Five sampled times: their lines cross the middle column of the dam.
    EXPECT_GE(dunkleinspalte(linien, xm, ya + 6, ye - 6), 4);

    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    HWND frage = p.dialog(L"", warten);
    ASSERT_NE(frage, nullptr);
    ASSERT_TRUE(knopfdruecken(frage, L"ja"));
    EXPECT_EQ(p.warteende(warten), 0);
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace
