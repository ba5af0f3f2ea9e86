/*
 * Shows a four-part status bar in a real window and checks it through the Win32 messages of the
 * control itself. A visible plain frame is created first, then the bar gets its weights, init()
 * builds the control, and texts, part edges and position are compared with what the control
 * reports. The services object must know the Win32 surface before the bar exists, and deinit()
 * comes before the services are reset and the frame is destroyed.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/dialogs/statuszeile.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/oberflaeche.h"
#include "platform/win32/system.h"

namespace statuszeile_win32_test {

namespace {

TEST(statuszeilewin32, viertexteinviertteilen) {
    WNDCLASSW k{};
    k.lpfnWndProc = DefWindowProcW;
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpszClassName = L"statustestrahmen";
    RegisterClassW(&k);
    HWND rahmen = CreateWindowExW(0, k.lpszClassName, L"Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                                  nullptr, nullptr, k.hInstance, nullptr);
    ASSERT_NE(rahmen, nullptr);
    twin32oberflaeche oberflaeche;
    tdienste dienste;
    dienste.setze(&oberflaeche);
    {
        tstatusbar s(fensterid(rahmen), 4, "Status");
        const int gewichte[] = {150, 100, 100, 60};
        for (int i = 0; i < 4; ++i) {
            s.setzebreite(i + 1, gewichte[i]);
        }
        s.init();
        ASSERT_TRUE(s.aktiv());
        HWND w = GetDlgItem(rahmen, 32000);
        ASSERT_EQ(w, fensterhandle(s.hwndstatusbar));
        wchar_t klasse[64] = {};
        GetClassNameW(w, klasse, 64);
        EXPECT_STREQ(klasse, STATUSCLASSNAMEW);

        int kanten[10] = {};
        // SB_GETPARTS returns the number of parts the control has, so room for ten edges would
        // also reveal a fifth part.
        ASSERT_EQ(SendMessageW(w, SB_GETPARTS, 10, reinterpret_cast<LPARAM>(kanten)), 4);
        // The edges are reckoned from the screen width, not from the 640-pixel frame.
        const auto erwartet = statusrechtekanten(s.breiten, 4, GetSystemMetrics(SM_CXSCREEN));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(kanten[i], erwartet[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(kanten[3], GetSystemMetrics(SM_CXSCREEN) - 1);

        const char* texte[] = {"Lese Knoten", "Größe", "Ebene 3", "Привет"};
        for (int i = 0; i < 4; ++i) {
            s.setzetext(texte[i], i + 1, 1);
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.holetext(i + 1), texte[i]);
        }
        // Reading the fourth part as UTF-16 checks the conversion independently of holetext().
        wchar_t puffer[64] = {};
        SendMessageW(w, SB_GETTEXTW, 3, reinterpret_cast<LPARAM>(puffer));
        EXPECT_STREQ(puffer, L"Привет");

        // The frame's size handling puts the bar at the lower edge.
        RECT r{};
        GetClientRect(rahmen, &r);
        s.wmsize(s.hwndmain, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
        RECT b{};
        GetWindowRect(w, &b);
        // A RECT is two POINTs in a row; null as source means screen coordinates.
        MapWindowPoints(nullptr, rahmen, reinterpret_cast<POINT*>(&b), 2);
        EXPECT_EQ(b.bottom, r.bottom);
        EXPECT_EQ(b.left, 0);

        s.deinit();
        EXPECT_EQ(GetDlgItem(rahmen, 32000), nullptr);
    }
    dienste.zuruecksetzen();
    DestroyWindow(rahmen);
}

}  // namespace

}  // namespace statuszeile_win32_test
