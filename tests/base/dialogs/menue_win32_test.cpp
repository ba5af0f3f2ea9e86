/*
 * Builds a menu bar on a real Win32 frame window and reads it back through the Windows menu
 * functions. One item is greyed before menuesetzen and another checked after it, so both the
 * stored state and the direct change of the bar are covered. lesen turns a menu entry into plain
 * values for the comparisons.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "base/dialogs/menue.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/oberflaeche.h"
#include "platform/win32/system.h"

namespace menue_win32_test {

namespace {

struct rgelesen {
    UINT id = 0;
    bool trenner = false;
    std::wstring text;
    UINT zustand = 0;
};

// Reads by position, not by command number. A separator has no string, so the zeroed buffer gives
// an empty text; a cch of 255 leaves room for the terminating zero.
rgelesen lesen(HMENU m, UINT pos) {
    wchar_t puffer[256] = {};
    MENUITEMINFOW mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STRING | MIIM_STATE;
    mi.dwTypeData = puffer;
    mi.cch = 255;
    EXPECT_TRUE(GetMenuItemInfoW(m, pos, TRUE, &mi));
    return {mi.wID, (mi.fType & MFT_SEPARATOR) != 0, puffer, mi.fState};
}

TEST(menuewin32, rahmenzeigtdiegebauteleiste) {
    WNDCLASSW k{};
    k.lpfnWndProc = DefWindowProcW;
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpszClassName = L"menuetestrahmen";
    RegisterClassW(&k);
    HWND rahmen = CreateWindowExW(0, k.lpszClassName, L"Test", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                  nullptr, k.hInstance, nullptr);
    ASSERT_NE(rahmen, nullptr);

    twin32oberflaeche oberflaeche;
    tdienste dienste;
    dienste.setze(&oberflaeche);
    menuezustandzuruecksetzen();
    tmenue menue;
    menuereset(menue);
    menuepopup(menue, " &Datei ", "&Laden|S|&Beenden|");
    menuepopup(menue, "&Netz", "&Zeigen|Koordinaten &neu \\tF9|&Gitter|");
    menuesperren(menue, 2, 3);
    menuesetzen(fensterid(rahmen), menue);
    menuehaken(menue, 2, 1, true);

    HMENU leiste = GetMenu(rahmen);
    ASSERT_NE(leiste, nullptr);
    // On Windows the stored handle is the HMENU itself.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(leiste), menuezustand.menuehandle);
    ASSERT_EQ(GetMenuItemCount(leiste), 2);
    EXPECT_EQ(lesen(leiste, 0).text, L" &Datei ");

    HMENU datei = GetSubMenu(leiste, 0);
    ASSERT_EQ(GetMenuItemCount(datei), 3);
    EXPECT_EQ(lesen(datei, 0).id, 101u);
    EXPECT_EQ(lesen(datei, 0).text, L" &Laden  ");
    EXPECT_TRUE(lesen(datei, 1).trenner);
    // The separator carries its number too, so "&Beenden" gets 103 as in the headless plan.
    EXPECT_EQ(lesen(datei, 1).id, 102u);
    EXPECT_EQ(lesen(datei, 2).id, 103u);

    HMENU netz = GetSubMenu(leiste, 1);
    ASSERT_EQ(GetMenuItemCount(netz), 3);
    EXPECT_EQ(lesen(netz, 1).id, 202u);
    EXPECT_EQ(lesen(netz, 1).text, L" Koordinaten &neu \tF9");
    EXPECT_TRUE(lesen(netz, 0).zustand & MFS_CHECKED);
    EXPECT_TRUE(lesen(netz, 2).zustand & MFS_GRAYED);
    EXPECT_FALSE(lesen(netz, 1).zustand & (MFS_GRAYED | MFS_CHECKED));

    dienste.zuruecksetzen();
    // Destroying the window also destroys the menu attached to it, so the bar needs no release of
    // its own.
    DestroyWindow(rahmen);
}

}  // namespace

}  // namespace menue_win32_test
