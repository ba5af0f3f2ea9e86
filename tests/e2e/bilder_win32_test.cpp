#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace bilder_win32_test {

namespace {

constexpr int warten = 30000;

rbeispielvorgabe brunnen() {
    rbeispielvorgabe v;
    v.systemart = 0;
    v.nx = 60;
    v.ny = 40;
    v.breite = 1000;
    v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;                              // one neff: the pore velocity has no jumps
    return v;
}

struct rknopfsuche {
    std::wstring text;
    HWND gefunden = nullptr;
};

// A radio button or check box of a dialog by its text, clicked as the user
// would: the control changes its own state.
bool anklicken(HWND dialog, const std::wstring& text) {
    rknopfsuche s{text, nullptr};
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            auto& suche = *reinterpret_cast<rknopfsuche*>(lp);
            std::wstring t = fenstertext(w);
            t.erase(0, t.find_first_not_of(L' '));   // the builder puts a blank before box texts
            if (t == suche.text) {
                suche.gefunden = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    if (!s.gefunden) {
        return false;
    }
    DWORD_PTR r = 0;
    SendMessageTimeoutW(s.gefunden, BM_CLICK, 0, 0, SMTO_NORMAL, warten, &r);
    return true;
}

// Distances from (x0, y0) to the starts of blue runs in direction (sx, sy).
std::vector<int> kreuzungen(const rbild& b, int x0, int y0, int sx, int sy, int grenze) {
    std::vector<int> r;
    bool vorher = false;
    for (int d = 2; d < grenze; ++d) {
        const bool jetzt = blau(b, x0 + sx * d, y0 + sy * d);
        if (jetzt && !vorher) {
            r.push_back(d);
        }
        vorher = jetzt;
    }
    return r;
}

bool nahe(const std::vector<int>& liste, int d) {
    const int toleranz = std::max(3, d / 10);
    return std::any_of(liste.begin(), liste.end(), [&](int x) { return std::abs(x - d) <= toleranz; });
}

// The middle of the blue isolines: circles about the well, the outer
// ones cut by the square mesh alike on every side.
void mitte(const rbild& b, int& xm, int& ym, int& halb) {
    int links = b.breite, rechts = 0, oben = b.hoehe, unten = 0;
    for (int y = 0; y < b.hoehe; ++y) {
        for (int x = 0; x < b.breite; ++x) {
            if (blau(b, x, y)) {
                links = std::min(links, x), rechts = std::max(rechts, x);
                oben = std::min(oben, y), unten = std::max(unten, y);
            }
        }
    }
    xm = (links + rechts) / 2;
    ym = (oben + unten) / 2;
    halb = std::min(rechts - links, unten - oben) / 2;
}

// 20 loads through "&Laden": every load replaces the menu bar and frees
// the old one; the process's GUI object counts stay where they were.
// Then 205 with velocities on a well: |v| ~ 1/r, the isolines are circles.
TEST(bilder, ladenohneleckundgeschwindigkeitskreise) {
    const std::string ordner = tempordner();
    const std::string a = ordner + "bilder_a.kvr", b = ordner + "bilder_b.kvr";
    const rbeispielvorgabe v = brunnen();
    ASSERT_TRUE(beispieldateischreiben(v, a));
    rbeispielvorgabe w;
    w.nx = 20;
    w.ny = 10;
    ASSERT_TRUE(beispieldateischreiben(w, b));

    tprogramm p(L"\"" + breitertext(a) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"bilder_a.kvr", warten));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);

    DWORD gdi = 0, user = 0;
    for (int i = 0; i < 22; ++i) {
        const bool erste = i % 2 == 0;
        const HMENU vorher = GetMenu(rahmen);
        ASSERT_TRUE(dateioeffnen(p, erste ? b : a, warten)) << i;
        ASSERT_TRUE(wartetitel(rahmen, erste ? L"bilder_b.kvr" : L"bilder_a.kvr", warten)) << i;
        ruhigesbild(ansicht, warten);
        EXPECT_NE(GetMenu(rahmen), vorher) << i;
        EXPECT_FALSE(IsMenu(vorher)) << i;
        if (i == 1) {
            gdi = GetGuiResources(p.prozess(), GR_GDIOBJECTS);
            user = GetGuiResources(p.prozess(), GR_USEROBJECTS);
        }
    }
    const DWORD gdinach = GetGuiResources(p.prozess(), GR_GDIOBJECTS);
    const DWORD usernach = GetGuiResources(p.prozess(), GR_USEROBJECTS);
    std::printf("GUI objects after 2 and 22 loads: GDI %lu, %lu; USER %lu, %lu\n", gdi, gdinach, user, usernach);
    EXPECT_EQ(gdinach, gdi);
    EXPECT_EQ(usernach, user);
    ASSERT_EQ(fenstertext(rahmen), L"bilder_a.kvr");

    // 205: the kind dialog, velocities, then their isoline dialog.
    PostMessageW(rahmen, WM_COMMAND, 205, 0);
    HWND art = p.dialog(L"Art der Isolinien", warten);
    ASSERT_NE(art, nullptr);
    ASSERT_TRUE(anklicken(art, L"Geschwindigkeiten"));
    ASSERT_TRUE(knopfdruecken(art, L"OK"));
    ASSERT_TRUE(p.dialogweg(art, warten));
    HWND iso = p.dialog(L"Isolinien:  Geschwindigkeiten", warten);
    ASSERT_NE(iso, nullptr);
    ASSERT_TRUE(knopfdruecken(iso, L"OK"));
    ASSERT_TRUE(p.dialogweg(iso, warten));
    const rbild bild = ruhigesbild(ansicht, warten);
    if (const char* ziel = std::getenv("KRUV_BILD")) {
        bmpschreiben(bild, ziel);
    }

    // Around the well in the middle of the blue isolines: the crossings to
    // the right and left, and up and down, lie at the same distances. The
    // sample soils have khx != khy, so the contours of |v| are stretched
    // along x, not round.
    int xm = 0, ym = 0, halb = 0;
    mitte(bild, xm, ym, halb);
    ASSERT_GT(halb, 20);
    const auto rechts = kreuzungen(bild, xm, ym, 1, 0, halb);
    const auto links = kreuzungen(bild, xm, ym, -1, 0, halb);
    const auto hoch = kreuzungen(bild, xm, ym, 0, -1, halb);
    const auto runter = kreuzungen(bild, xm, ym, 0, 1, halb);
    int waagrecht = 0, senkrecht = 0;
    for (int d : rechts) {
        waagrecht += d >= 6 && nahe(links, d) ? 1 : 0;
    }
    for (int d : hoch) {
        senkrecht += d >= 6 && nahe(runter, d) ? 1 : 0;
    }
    EXPECT_GE(waagrecht, 3) << "right " << rechts.size() << ", left " << links.size();
    EXPECT_GE(senkrecht, 3) << "up " << hoch.size() << ", down " << runter.size();

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(a).c_str());
    DeleteFileW(breitertext(b).c_str());
}

}  // namespace

}  // namespace bilder_win32_test
