#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace pfeile_win32_test {

namespace {

constexpr int warten = 30000;

struct rsuche {
    std::wstring text;
    std::wstring klasse;
    std::vector<HWND> gefunden;
};

// Child windows of a class, optionally only those whose text without '&'
// and blanks starts with text.
std::vector<HWND> kinder(HWND dialog, const std::wstring& klasse, const std::wstring& text = L"") {
    rsuche s{text, klasse, {}};
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            auto& such = *reinterpret_cast<rsuche*>(lp);
            wchar_t k[32] = {};
            GetClassNameW(w, k, 32);
            if (_wcsicmp(k, such.klasse.c_str()) != 0) {
                return TRUE;
            }
            std::wstring t;
            for (wchar_t c : fenstertext(w)) {
                if (c != L'&' && c != L' ') {
                    t += c;
                }
            }
            if (t.rfind(such.text, 0) == 0) {
                such.gefunden.push_back(w);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.gefunden;
}

// A check or radio box clicked as by the mouse until it shows an; true
// when it does.
bool ankreuzen(HWND dialog, const std::wstring& text, bool an = true) {
    const std::vector<HWND> k = kinder(dialog, L"Button", text);
    if (k.empty()) {
        return false;
    }
    if ((SendMessageW(k[0], BM_GETCHECK, 0, 0) == BST_CHECKED) != an) {
        SendMessageW(k[0], BM_CLICK, 0, 0);
    }
    return (SendMessageW(k[0], BM_GETCHECK, 0, 0) == BST_CHECKED) == an;
}

// The dark share of a square of half size h around (x, y).
double dunkelanteil(const rbild& b, int x, int y, int h) {
    int n = 0, d = 0;
    for (int j = y - h; j <= y + h; ++j) {
        for (int i = x - h; i <= x + h; ++i, ++n) {
            d += b.dunkel(i, j);
        }
    }
    return static_cast<double>(d) / n;
}

// A black pixel (an outline of pen 1) within 3 pixels of (x, y) in its row.
bool schwarzbei(const rbild& b, int x, int y) {
    for (int i = x - 3; i <= x + 3; ++i) {
        const std::uint32_t p = b.at(i, y);
        if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 150) {
            return true;
        }
    }
    return false;
}

// A well in one soil: raster arrows (209), long at the well and short far
// from it, then the pie charts (211): one filled circle, at the well.
TEST(programm, pfeileundwassermengen) {
    const std::string datei = tempordner() + "pfeilebrunnen.kvr";
    rbeispielvorgabe v;
    v.nx = v.ny = 40;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;
    v.isotrop = true;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"pfeilebrunnen.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    // The k = f(t) legend of the sample file would cover the plan.
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    const rbild netz = ruhigesbild(ansicht, warten);
    int xa = 0, xe = 0, ya = 0, ye = 0;
    ASSERT_TRUE(netzausdehnung(netz, true, netz.hoehe / 2, xa, xe));
    ASSERT_TRUE(netzausdehnung(netz, false, (xa + xe) / 2, ya, ye));
    const int xm = (xa + xe) / 2, ym = (ya + ye) / 2;

    PostMessageW(rahmen, WM_COMMAND, 209, 0);
    HWND dlg = p.dialog(L"Geschwindigkeiten + Gradienten", warten);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(ankreuzen(dlg, L"imRasterdarstellen"));
    EXPECT_TRUE(ankreuzen(dlg, L"Pfeilspitzenfarbig"));
    EXPECT_TRUE(ankreuzen(dlg, L"Bodenfarbenhinterlegen", false));
    const std::vector<HWND> felder = kinder(dlg, L"Edit");
    ASSERT_GE(felder.size(), 4u) << utf8(dialogtexte(dlg));
    // Arrow length 60 m, raster 25 m.
    SendMessageW(felder[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"60"));
    SendMessageW(felder[2], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"25"));
    SendMessageW(felder[3], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"25"));
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    const rbild pfeile = ruhigesbild(ansicht, warten);
    if (const char* ziel = std::getenv("KRUV_PFEILBILD")) {
        bmpschreiben(pfeile, ziel);
    }
    EXPECT_NE(pfeile.pixel, netz.pixel);
    // The arrows next to the well are the longest: more ink there than
    // near the corners of the mesh.
    const int r = (xe - xa) / 8;
    const double nah = dunkelanteil(pfeile, xm + r / 2, ym, r / 3);
    const double fern = dunkelanteil(pfeile, xa + r, ya + r, r / 3);
    EXPECT_GT(nah, 2 * fern) << nah << " " << fern;

    PostMessageW(rahmen, WM_COMMAND, 211, 0);
    dlg = p.dialog(L"Kreisdiagramm der Wassermengen", warten);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(ankreuzen(dlg, L"Systemränder"));
    const std::vector<HWND> kreisfelder = kinder(dlg, L"Edit");
    ASSERT_GE(kreisfelder.size(), 1u) << utf8(dialogtexte(dlg));
    SendMessageW(kreisfelder[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"200"));
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    const rbild kreise = ruhigesbild(ansicht, warten);
    if (const char* ziel = std::getenv("KRUV_KREISBILD")) {
        bmpschreiben(kreise, ziel);
    }
    // The well's circle, 200 m across, is the only one: its black outline
    // crosses the row of the well a tenth of the mesh width left and right,
    // and nothing black lies between.
    const int radius = (xe - xa) / 10;
    EXPECT_TRUE(schwarzbei(kreise, xm + radius, ym));
    EXPECT_TRUE(schwarzbei(kreise, xm - radius, ym));
    EXPECT_FALSE(schwarzbei(kreise, xm + radius / 2, ym));
    EXPECT_FALSE(schwarzbei(kreise, xa + r, ya + r));

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace pfeile_win32_test
