#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace bodenlegende_win32_test {

namespace {

constexpr int warten = 30000;

// The own default colours of soils 1 and 3, and colour 3 of the custom
// colours of the colour dialog (0x00C0C0FF as a Windows colour).
constexpr std::uint32_t boden1 = 0xFFFF80, boden3 = 0x80FFFF, eigene3 = 0xFFC0C0;

struct rtreffer {
    int anzahl = 0, x = -1, y = -1;            // the topmost pixel of the colour
};

struct rknopf {
    std::wstring text;
    HWND gefunden = nullptr;
};

// Presses the dialog's button whose text without '&' and blanks is text
// exactly ("Bodenfarben", not the box "Bodenfarben automatisch").
bool genaudruecken(HWND dialog, const std::wstring& text) {
    rknopf k{text, nullptr};
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            auto& such = *reinterpret_cast<rknopf*>(lp);
            std::wstring t;
            for (wchar_t c : fenstertext(w)) {
                if (c != L'&' && c != L' ') {
                    t += c;
                }
            }
            if (t == such.text) {
                such.gefunden = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&k));
    if (!k.gefunden) {
        return false;
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(k.gefunden), BN_CLICKED),
                 reinterpret_cast<LPARAM>(k.gefunden));
    return true;
}

rtreffer suchen(const rbild& b, std::uint32_t farbe) {
    rtreffer t;
    for (int y = 0; y < b.hoehe; ++y) {
        for (int x = 0; x < b.breite; ++x) {
            if ((b.at(x, y) & 0xFFFFFF) == farbe) {
                if (t.anzahl++ == 0) {
                    t.x = x;
                    t.y = y;
                }
            }
        }
    }
    return t;
}

// Three soils: the legend stands above the mesh with a swatch per soil. A
// double click on it opens "Bodenlegende", "&Bodenfarben  " the editor;
// colours 1 to 16 taken from the colour dialog's custom colours give soil
// 3 a new colour, which after OK fills the plan's soil-3 triangles and the
// legend's swatch.
TEST(programm, bodenlegendeundbodenfarben) {
    const std::string datei = tempordner() + "bodenlegende.kvr";
    rbeispielvorgabe v;
    v.boeden = 3;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"bodenlegende.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild vorher = ruhigesbild(ansicht, warten);
    if (const char* ziel = std::getenv("KRUV_BODENLEGENDEBILD")) {
        bmpschreiben(vorher, ziel);
    }
    const rtreffer eins = suchen(vorher, boden1), drei = suchen(vorher, boden3);
    ASSERT_GT(eins.anzahl, 0);
    ASSERT_GT(drei.anzahl, 0);
    EXPECT_EQ(suchen(vorher, eigene3).anzahl, 0);

    // The topmost pixel of soil 1 is in the legend's first swatch.
    PostMessageW(ansicht, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(eins.x + 2, eins.y + 2));
    HWND dlg = p.dialog(L"Bodenlegende", warten);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(genaudruecken(dlg, L"Bodenfarben"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    HWND editor = p.dialog(L"Bodenfarben", warten);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(knopfdruecken(editor, L"Farben1-16<==")) << utf8(dialogtexte(editor));
    ASSERT_TRUE(p.dialogweg(editor, warten));
    editor = p.dialog(L"Bodenfarben", warten);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(knopfdruecken(editor, L"OK"));
    ASSERT_TRUE(p.dialogweg(editor, warten));
    dlg = p.dialog(L"Bodenlegende", warten);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));

    // The view paints again once the dialog has gone: wait for that picture.
    rbild nachher = ruhigesbild(ansicht, warten);
    for (int t = 0; t < warten && suchen(nachher, boden3).anzahl > 0; t += 500) {
        Sleep(500);
        nachher = ruhigesbild(ansicht, warten);
    }
    if (const char* ziel = std::getenv("KRUV_BODENFARBENBILD")) {
        bmpschreiben(nachher, ziel);
    }
    // Soil 3's pixels, triangles and swatch, now in the new colour.
    EXPECT_EQ(suchen(nachher, boden3).anzahl, 0);
    EXPECT_GE(suchen(nachher, eigene3).anzahl, drei.anzahl * 9 / 10);

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace bodenlegende_win32_test
