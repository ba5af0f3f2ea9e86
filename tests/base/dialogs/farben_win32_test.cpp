/*
 * Opens the real Windows colour dialog while a second thread plays the user. farbdialog blocks, so
 * that thread is started first; it finds the dialog, notes title and position, enters a red value
 * and presses OK. The plain variables it fills are read only after join.
 */
#include <windows.h>
#include <colordlg.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "base/dialogs/farben.h"
#include "base/geraet.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/standarddialoge.h"

namespace farben_win32_test {

namespace {

BOOL CALLBACK dialogsuchen(HWND w, LPARAM lp) {
    wchar_t klasse[16] = {};
    GetClassNameW(w, klasse, 16);
    if (std::wstring(klasse) == L"#32770" && IsWindowVisible(w)) {
        *reinterpret_cast<HWND*>(lp) = w;
        return FALSE;
    }
    return TRUE;
}

TEST(farbenwin32, farbdialogmittitelundeigenenfarben) {
    twin32standarddialoge dialoge;
    tdienste dienste;
    dienste.setze(&dialoge);
    farbzustandzuruecksetzen();
    std::wstring titel;
    RECT lage{};
    std::atomic<bool> gefunden{false};
    // Taken outside the lambda, where it would be the id of the driver thread.
    const DWORD thread = GetCurrentThreadId();
    std::thread fahrer([&] {
        // Up to 300 tries, 100 ms apart, so the search gives up after about 30 seconds.
        for (int t = 0; t < 300 && !gefunden; ++t) {
            HWND d = nullptr;
            EnumThreadWindows(thread, dialogsuchen, reinterpret_cast<LPARAM>(&d));
            if (!d) {
                Sleep(100);
                continue;
            }
            Sleep(300);
            gefunden = true;
            wchar_t puffer[128] = {};
            GetWindowTextW(d, puffer, 128);
            titel = puffer;
            GetWindowRect(d, &lage);
            // The user types a red value of 10 and confirms.
            SetDlgItemTextW(d, COLOR_RED, L"10");
            SendMessageW(GetDlgItem(d, IDOK), BM_CLICK, 0, 0);
        }
    });
    std::uint8_t r = 200, g = 100, b = 50;
    const bool ok = farbdialog(r, g, b, "Linie", false);
    fahrer.join();
    ASSERT_TRUE(gefunden);
    EXPECT_TRUE(ok);
    EXPECT_EQ(titel, L"Farbe: Linie");
    // Centred across, but with a third of the free height above: 600 spare pixels put the top at
    // 200.
    EXPECT_EQ(lage.left, (GetSystemMetrics(SM_CXSCREEN) - (lage.right - lage.left)) / 2);
    EXPECT_EQ(lage.top, (GetSystemMetrics(SM_CYSCREEN) - (lage.bottom - lage.top)) / 3);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 100);
    EXPECT_EQ(b, 50);
    EXPECT_FALSE(geraetezustand.systemdialogoffen);
    EXPECT_TRUE(farbzustand.farbdialogtitel.empty());
}

}  // namespace

}  // namespace farben_win32_test
