/*
 * Runs the program on a generated file, puts a heading into the general legend through its dialog
 * and checks that the view gains dark pixels. The count taken before the dialog opens is the
 * baseline for the later one, so that picture must be still and already show the legend.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace allgemeinlegende_win32_test {

namespace {

constexpr int warten = 30000;

// Dark pixels in the upper left quarter of the view, where the general
// legend stands on the sheet.
int dunkeloben(const rbild& b) {
    // Integer division sets the bounds: a view of 1000 x 600 is counted over x 0 to 249 and y 0 to
    // 149.
    int n = 0;
    for (int y = 0; y < b.hoehe / 4; ++y) {
        for (int x = 0; x < b.breite / 4; ++x) {
            n += b.dunkel(x, y) ? 1 : 0;
        }
    }
    return n;
}

HWND erstesedit(HWND dialog) {
    HWND gefunden = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            wchar_t klasse[16] = {};
            GetClassNameW(w, klasse, 16);
            if (lstrcmpiW(klasse, L"Edit") == 0) {
                *reinterpret_cast<HWND*>(lp) = w;
                // Ends the enumeration at the first match; going on would let a later field
                // overwrite it. Without a match the result stays null.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&gefunden));
    return gefunden;
}

// "Legende All&gemein" opens "Allgemein (Werte in mm)"; a heading typed
// into its first field is drawn as a further line of the legend.
TEST(programm, allgemeinlegendeueberschrift) {
    const std::string datei = tempordner() + "allgemeinlegende.kvr";
    rbeispielvorgabe v;
    v.boeden = 2;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"allgemeinlegende.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild vorher = ruhigesbild(ansicht, warten);
    const int dunkelvorher = dunkeloben(vorher);
    EXPECT_GT(dunkelvorher, 0);

    // Posted, not sent, so the test does not wait on the handler and can go on to fill in the
    // dialog.
    PostMessageW(rahmen, WM_COMMAND, 511, 0);
    HWND dlg = p.dialog(L"Allgemein (Werte in mm)", warten);
    ASSERT_NE(dlg, nullptr);
    HWND kopf = erstesedit(dlg);
    ASSERT_NE(kopf, nullptr);
    SetWindowTextW(kopf, L"Kopfzeile aus dem Treiber");
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));

    rbild nachher = ruhigesbild(ansicht, warten);
    // The view may be still before the legend is redrawn, so pictures are retaken up to 60 times,
    // 30000 / 500.
    for (int t = 0; t < warten && dunkeloben(nachher) <= dunkelvorher; t += 500) {
        Sleep(500);
        nachher = ruhigesbild(ansicht, warten);
    }
    ablegen(nachher, "allgemeinlegende");
    EXPECT_GT(dunkeloben(nachher), dunkelvorher + 50);

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace allgemeinlegende_win32_test
