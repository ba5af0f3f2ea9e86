#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/e2e/treiber_win32.h"

namespace messung_win32_test {

namespace {

// One paint of the view, sent and waited for.
double neumalen(HWND ansicht) {
    const auto a = std::chrono::steady_clock::now();
    RedrawWindow(ansicht, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// The view's picture, also as a BMP in the folder KRUV_BILDER names, if
// any: pictures of two builds are compared byte for byte.
rbild bildablegen(HWND ansicht, const char* name) {
    rbild b = ruhigesbild(ansicht, 60000);
    if (const char* ordner = std::getenv("KRUV_BILDER")) {
        EXPECT_TRUE(bmpschreiben(b, std::string(ordner) + "/" + name + ".bmp"));
    }
    return b;
}

// Time from start to the first painted isoline picture, of one repaint of
// the isolines and of the mesh, and of quitting. Runs only when KRUV_VOLL
// names a result file (a full-capacity well of the sample generator);
// prints the times, asserts nothing about them.
TEST(messung, startbisisolinien) {
    const char* datei = std::getenv("KRUV_VOLL");
    if (!datei) {
        GTEST_SKIP() << "KRUV_VOLL names no file";
    }
    constexpr int warten = 600000;
    using uhr = std::chrono::steady_clock;
    const auto t0 = uhr::now();
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    const std::string name = std::string(datei).substr(std::string(datei).find_last_of("\\/") + 1);
    ASSERT_TRUE(wartetitel(rahmen, breitertext(name), warten));
    const auto t1 = uhr::now();
    HWND ansicht = p.ansicht();
    ruhigesbild(ansicht, warten);
    const auto t2 = uhr::now();
    DWORD_PTR r = 0;
    SendMessageTimeoutW(ansicht, WM_KEYDOWN, VK_F6, 0, SMTO_NORMAL, warten, &r);
    PostMessageW(rahmen, WM_COMMAND, 205, 0);
    HWND art = p.dialog(L"Art der Isolinien", warten);
    ASSERT_NE(art, nullptr);
    ASSERT_TRUE(knopfdruecken(art, L"OK"));
    ASSERT_TRUE(p.dialogweg(art, warten));
    HWND dlg = p.dialog(L"Isolinien:", warten);
    ASSERT_NE(dlg, nullptr);
    const auto t3 = uhr::now();
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    ruhigesbild(ansicht, warten);
    const auto t4 = uhr::now();
    auto s = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
    std::printf("start to title (loaded): %.2f s\nmesh painted: %.2f s\nnext step and isoline dialog: %.2f s\n"
                "isoline picture painted after OK: %.2f s\nstart to isoline picture, without the dialog: %.2f s\n",
                s(t0, t1), s(t0, t2), s(t2, t3), s(t3, t4), s(t0, t4));
    std::printf("one paint of the isolines: %.2f s\n", neumalen(ansicht));
    bildablegen(ansicht, "isolinien");
    PostMessageW(rahmen, WM_COMMAND, 202, 0);
    HWND netzdialog = p.dialog(L"Einstellungen FE-Netz", 30000);
    ASSERT_NE(netzdialog, nullptr);
    ASSERT_TRUE(knopfdruecken(netzdialog, L"OK"));
    ASSERT_TRUE(p.dialogweg(netzdialog, 30000));
    ruhigesbild(ansicht, warten);
    std::printf("one paint of the mesh: %.2f s\n", neumalen(ansicht));
    // The mesh at capacity covers a good part of the view in black.
    const rbild netz = bildablegen(ansicht, "netz");
    EXPECT_GT(static_cast<std::size_t>(std::count(netz.pixel.begin(), netz.pixel.end(), 0u)), netz.pixel.size() / 10);
    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    HWND frage = p.dialog(L"", 30000);
    ASSERT_NE(frage, nullptr);
    const auto t5 = uhr::now();
    knopfdruecken(frage, L"ja");
    while (IsWindow(rahmen) && IsWindowVisible(rahmen) && s(t5, uhr::now()) < 60) {
        Sleep(1);
    }
    const auto t6 = uhr::now();
    EXPECT_EQ(p.warteende(60000), 0);
    std::printf("quit, from the confirmed question to the window gone: %.2f s, to the end of the process: %.2f s\n",
                s(t5, t6), s(t5, uhr::now()));
}

}  // namespace

}  // namespace messung_win32_test
