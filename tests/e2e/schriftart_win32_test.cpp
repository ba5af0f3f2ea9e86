#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace schriftart_win32_test {

namespace {

constexpr int warten = 30000;

bool schwarz(const rbild& b, int x, int y) { return x >= 0 && y >= 0 && x < b.breite && y < b.hoehe && b.dunkel(x, y); }

// Dark pixels of the texts: those on no straight run of 12 dark pixels
// along a row, a column or a diagonal (frames, outline and mesh lines).
long long textpixel(const rbild& b) {
    constexpr int richtungen[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    long long n = 0;
    for (int y = 0; y < b.hoehe; ++y) {
        for (int x = 0; x < b.breite; ++x) {
            if (!schwarz(b, x, y)) {
                continue;
            }
            bool linie = false;
            for (const auto& r : richtungen) {
                int lauf = 1;
                for (int k = 1; k < 12 && schwarz(b, x + k * r[0], y + k * r[1]); ++k) {
                    ++lauf;
                }
                for (int k = 1; k < 12 && schwarz(b, x - k * r[0], y - k * r[1]); ++k) {
                    ++lauf;
                }
                linie = linie || lauf >= 12;
            }
            n += !linie;
        }
    }
    return n;
}

// The family the screen draws the program's own font with: "Arial", or
// the family the system took for it where Arial is not installed (a font
// substitute answers GetTextFace with the name asked for, "Arial", which
// the dialog's list of families lacks).
std::wstring gezeichnetesgesicht() {
    LOGFONTW lf{};
    lf.lfHeight = 20;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpyW(lf.lfFaceName, L"Arial");
    HDC dc = GetDC(nullptr);
    HFONT f = CreateFontIndirectW(&lf);
    HGDIOBJ alt = SelectObject(dc, f);
    std::wstring gesicht;
    const UINT n = GetOutlineTextMetricsW(dc, 0, nullptr);
    std::vector<unsigned char> puffer(n);
    if (n >= sizeof(OUTLINETEXTMETRICW) &&
        GetOutlineTextMetricsW(dc, n, reinterpret_cast<OUTLINETEXTMETRICW*>(puffer.data())) != 0) {
        const auto* m = reinterpret_cast<const OUTLINETEXTMETRICW*>(puffer.data());
        const auto versatz = reinterpret_cast<std::uintptr_t>(m->otmpFamilyName);
        if (versatz < n) {
            gesicht = reinterpret_cast<const wchar_t*>(puffer.data() + versatz);
        }
    }
    SelectObject(dc, alt);
    DeleteObject(f);
    ReleaseDC(nullptr, dc);
    return gesicht;
}

// "S&chriftart" (504) and OK at once: the font dialog starts on the face
// the sheet is drawn with (on a system without Arial not the first of its
// list, a symbol font here; where Arial is a font substitute the family put
// in its place), so the sheet stays as it was and its texts keep their dark
// pixels.
TEST(schriftart, ersteschriftbleibtlesbar) {
    const std::string datei = tempordner() + "schriftart.kvr";
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = v.ny = 20;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;
    v.zeitschritte = 2;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"schriftart.kvr", warten));
    HWND ansicht = p.ansicht();
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    PostMessageW(rahmen, WM_COMMAND, 203, 0);
    Sleep(500);
    const rbild vorher = ruhigesbild(ansicht, warten);
    ablegen(vorher, "schriftart_vorher.bmp");
    PostMessageW(rahmen, WM_COMMAND, 504, 0);
    HWND dlg = p.dialog(L"", warten);
    ASSERT_NE(dlg, nullptr);
    Sleep(300);
    constexpr int gesichtsliste = 0x470;  // the face list of the font dialog
    wchar_t gewaehlt[LF_FACESIZE] = {};
    GetDlgItemTextW(dlg, gesichtsliste, gewaehlt, LF_FACESIZE);
    EXPECT_EQ(utf8(gewaehlt), utf8(gezeichnetesgesicht()));
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    Sleep(500);
    const rbild nachher = ruhigesbild(ansicht, warten);
    ablegen(nachher, "schriftart_nachher.bmp");
    EXPECT_EQ(nachher.pixel, vorher.pixel);
    const long long t0 = textpixel(vorher), t1 = textpixel(nachher);
    EXPECT_GT(t0, 200);
    EXPECT_GE(t1 * 10, t0 * 7) << t0 << " " << t1;
    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace schriftart_win32_test
