#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace leisten_win32_test {

namespace {

constexpr int warten = 30000;

// A bar window of the program by its class: floating, or a child of the frame.
HWND leiste(const tprogramm& p, HWND rahmen, const wchar_t* klasse) {
    for (int t = 0; t <= warten; t += 100) {
        for (HWND eltern : {static_cast<HWND>(nullptr), rahmen}) {
            HWND w = nullptr;
            while ((w = FindWindowExW(eltern, w, klasse, nullptr)) != nullptr) {
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                if (pid == p.pid() && IsWindowVisible(w)) {
                    return w;
                }
            }
        }
        Sleep(100);
    }
    return nullptr;
}

// A click that turns or moves the 3D picture, and the picture after it. A
// synthetic click that a loaded machine lets fall (the button saw no focus
// at the release) changes nothing within ten seconds and is given again;
// a click that lands changes the picture within a second.
rbild klickenundwarten(HWND bar, int nummer, HWND ansicht, const rbild& vorher) {
    for (int versuch = 0; versuch < 3; ++versuch) {
        if (!werkzeugknopfklicken(bar, nummer)) {
            break;
        }
        for (int t = 0; t <= 10000; t += 100) {
            if (bildschirmfoto(ansicht).pixel != vorher.pixel) {
                return ruhigesbild(ansicht, warten);
            }
            Sleep(100);
        }
    }
    return vorher;
}

// A floating bar as the user sees it: on the screen inside the frame, on
// top at its centre, and its grey in the screen's pixels there.
::testing::AssertionResult obenauf(HWND bar, HWND rahmen) {
    RECT b{}, r{};
    GetWindowRect(bar, &b);
    GetWindowRect(rahmen, &r);
    const RECT schirm{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT innen{};
    if (IsRectEmpty(&b) || !IntersectRect(&innen, &b, &schirm) || !EqualRect(&innen, &b) ||
        !IntersectRect(&innen, &b, &r) || !EqualRect(&innen, &b)) {
        return ::testing::AssertionFailure() << "bar " << b.left << "," << b.top << "-" << b.right << ","
                                             << b.bottom << " frame " << r.left << "," << r.top << "-" << r.right
                                             << "," << r.bottom;
    }
    const POINT mitte{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    HWND oben = WindowFromPoint(mitte);
    if (GetAncestor(oben, GA_ROOT) != bar) {
        return ::testing::AssertionFailure() << "another window at the bar's centre"
                                             << (GetAncestor(oben, GA_ROOT) == rahmen ? ": the frame" : "");
    }
    const rbild schirmbild = bildschirmfoto(GetDesktopWindow());
    long long grau = 0;
    for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x) {
            grau += schirmbild.at(x, y) == 0xC0C0C0;
        }
    }
    const long long flaeche = static_cast<long long>(b.right - b.left) * (b.bottom - b.top);
    if (grau * 3 < flaeche) {
        return ::testing::AssertionFailure() << "grey pixels of the bar on screen: " << grau << " of " << flaeche;
    }
    return ::testing::AssertionSuccess();
}

double anteilverschieden(const rbild& a, const rbild& b) {
    if (a.pixel.size() != b.pixel.size() || a.pixel.empty()) {
        return 1;
    }
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.pixel.size(); ++i) {
        n += a.pixel[i] != b.pixel[i];
    }
    return static_cast<double>(n) / static_cast<double>(a.pixel.size());
}

// Part teil (0-based) of the frame's status bar, read through memory of
// the program's process.
std::wstring statustext(const tprogramm& p, HWND rahmen, int teil) {
    HWND status = FindWindowExW(rahmen, nullptr, STATUSCLASSNAMEW, nullptr);
    if (!status) {
        return {};
    }
    constexpr SIZE_T groesse = 512 * sizeof(wchar_t);
    void* fremd = VirtualAllocEx(p.prozess(), nullptr, groesse, MEM_COMMIT, PAGE_READWRITE);
    if (!fremd) {
        return {};
    }
    wchar_t puffer[512] = {};
    DWORD_PTR n = 0;
    if (SendMessageTimeoutW(status, SB_GETTEXTW, static_cast<WPARAM>(teil), reinterpret_cast<LPARAM>(fremd),
                            SMTO_NORMAL, 5000, &n)) {
        ReadProcessMemory(p.prozess(), fremd, puffer, groesse - sizeof(wchar_t), nullptr);
    }
    VirtualFreeEx(p.prozess(), fremd, 0, MEM_RELEASE);
    return puffer;
}

void beenden(tprogramm& p, HWND rahmen) {
    EXPECT_TRUE(beenden(p, rahmen, warten));
}

// The picture after F9 (the picture coordinates computed anew).
rbild mitf9(HWND ansicht, const rbild& vorher) {
    DWORD_PTR r = 0;
    SendMessageTimeoutW(ansicht, WM_KEYDOWN, VK_F9, 0, SMTO_NORMAL, 10000, &r);
    for (int t = 0; t <= 2000; t += 100) {
        if (bildschirmfoto(ansicht).pixel != vorher.pixel) {
            break;
        }
        Sleep(100);
    }
    return ruhigesbild(ansicht, warten);
}

// A well field in mode 10 turned with the 3D bar: every rotation changes
// the picture, plus then minus gives it back, "entfernen" changes it; each
// picture fits its frame as F9 fits it.
TEST(leisten, dreidleistedreht) {
    const std::string datei = tempordner() + "brunnendreh.kvr";
    rbeispielvorgabe v;
    v.systemart = 1;
    v.feld = 1;
    v.nx = 30;
    v.ny = 20;
    v.breite = 1000;
    v.hoehe = 800;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"brunnendreh.kvr", warten));
    HWND ansicht = p.ansicht();
    ruhigesbild(ansicht, warten);
    ASSERT_TRUE(dialogebestaetigen(p, rahmen, 207, 2));
    HWND bar = leiste(p, rahmen, L"KOLVSMICLASS23D");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(leiste(p, rahmen, L"KOLVSMICLASSQOR-KRUV"), nullptr);
    const rbild erstes = ruhigesbild(ansicht, warten);
    ablegen(bildschirmfoto(GetDesktopWindow()), "leisten_schirm.bmp");
    EXPECT_TRUE(obenauf(bar, rahmen));
    ablegen(erstes, "leiste3d_erstes.bmp");
    rbild zuletzt = erstes;
    for (int knopf : {2, 4, 6}) {
        SCOPED_TRACE(knopf);
        const rbild gedreht = klickenundwarten(bar, knopf, ansicht, zuletzt);
        if (knopf == 2) {
            ablegen(gedreht, "leiste3d_xplus.bmp");
            // Once more: the surface stays inside its frame.
            const rbild zweimal = klickenundwarten(bar, knopf, ansicht, gedreht);
            ablegen(zweimal, "leiste3d_xplus2.bmp");
            EXPECT_EQ(anteilverschieden(mitf9(ansicht, zweimal), zweimal), 0.0);
            EXPECT_LE(anteilverschieden(klickenundwarten(bar, knopf + 1, ansicht, zweimal), gedreht), 0.001);
        }
        EXPECT_GT(anteilverschieden(gedreht, erstes), 0.01);
        EXPECT_TRUE(obenauf(bar, rahmen));
        const rbild zurueck = klickenundwarten(bar, knopf + 1, ansicht, gedreht);
        EXPECT_LE(anteilverschieden(zurueck, erstes), 0.001);
        zuletzt = zurueck;
    }
    // Further away: less perspective, the picture fitted to its frame again.
    const rbild weiter = klickenundwarten(bar, 8, ansicht, zuletzt);
    ablegen(weiter, "leiste3d_entfernt.bmp");
    EXPECT_GT(anteilverschieden(weiter, zuletzt), 0.001);
    EXPECT_EQ(anteilverschieden(mitf9(ansicht, weiter), weiter), 0.0);
    beenden(p, rahmen);
    DeleteFileW(breitertext(datei).c_str());
}

// The flip-book from the main bar: every time in the status bar, stopped at
// the last; a key stops it earlier.
TEST(leisten, daumenkino) {
    const std::string datei = tempordner() + "daumen.kvr";
    rbeispielvorgabe v;
    v.systemart = 5;
    v.feld = 2;
    v.zeitschritte = 4;
    v.nx = 12;
    v.ny = 8;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"daumen.kvr", warten));
    HWND ansicht = p.ansicht();
    ruhigesbild(ansicht, warten);
    ASSERT_TRUE(dialogebestaetigen(p, rahmen, 207, 2));
    ruhigesbild(ansicht, warten);
    HWND bar = leiste(p, rahmen, L"KOLVSMICLASSQOR-KRUV");
    ASSERT_NE(bar, nullptr);

    const auto starten = [&](const wchar_t* intervall) {
        EXPECT_TRUE(werkzeugknopfklicken(bar, 22));
        HWND dlg = p.dialog(L"Daumenkino", warten);
        ASSERT_NE(dlg, nullptr);
        SetDlgItemTextW(dlg, 103, intervall);
        ASSERT_TRUE(knopfdruecken(dlg, L"Start"));
        ASSERT_TRUE(p.dialogweg(dlg, warten));
    };
    starten(L"2");
    std::set<std::wstring> zeiten;
    std::wstring letzter;
    for (int t = 0; t < 15000; t += 50) {
        const std::wstring s = statustext(p, rahmen, 2);
        if (!s.empty()) {
            zeiten.insert(s);
        }
        if (s == letzter && zeiten.size() >= 4 && t > 4000) {
            break;
        }
        letzter = s;
        Sleep(50);
    }
    EXPECT_GE(zeiten.size(), 4u);
    const rbild ende = ruhigesbild(ansicht, warten);
    ablegen(ende, "daumenkino_ende.bmp");
    Sleep(1500);
    EXPECT_EQ(statustext(p, rahmen, 2), letzter);

    // Slowly, and a key after the first change.
    starten(L"20");
    const std::wstring anfang = statustext(p, rahmen, 2);
    std::wstring erster;
    for (int t = 0; t < 10000 && (erster.empty() || erster == anfang); t += 100) {
        Sleep(100);
        erster = statustext(p, rahmen, 2);
    }
    PostMessageW(rahmen, WM_KEYDOWN, VK_SHIFT, 0);
    Sleep(3000);
    EXPECT_EQ(statustext(p, rahmen, 2), erster);
    beenden(p, rahmen);
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace leisten_win32_test
