/*
 * Checks that the GDI guard types give back what they hold when their scope ends, by keeping the
 * raw handles and asking GDI about them afterwards. GetObjectType returns 0 for a handle that is
 * no longer valid, which serves as the proof of deletion, and GetCurrentObject tells which pen a
 * context has selected. The static assertions keep the guards from being copied.
 */
#include "platform/win32/gdi.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace gdi_win32_test {

namespace {

// A copy would release the handle twice.
static_assert(!std::is_copy_constructible_v<tgdiobjekt<HPEN>> && !std::is_copy_assignable_v<tgdiobjekt<HPEN>>);
static_assert(!std::is_copy_constructible_v<tauswahl> && !std::is_copy_constructible_v<tmalen>);
static_assert(!std::is_copy_constructible_v<tfensterdc> && !std::is_copy_constructible_v<tspeicherdc>);

// The owner declared before the selection: at scope exit the pen is first
// deselected, then deleted; reset deletes the object it replaces.
TEST(gdiwaechter, auswahlundbesitzer) {
    const tspeicherdc dc(nullptr);
    ASSERT_NE(dc.hdc(), nullptr);
    EXPECT_EQ(GetObjectType(dc.hdc()), static_cast<DWORD>(OBJ_MEMDC));
    const HGDIOBJ vorher = GetCurrentObject(dc.hdc(), OBJ_PEN);
    HPEN stift = nullptr;
    {
        const tgdiobjekt<HPEN> besitzer(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
        stift = besitzer.get();
        const tauswahl auswahl(dc.hdc(), stift);
        EXPECT_EQ(GetCurrentObject(dc.hdc(), OBJ_PEN), stift);
    }
    EXPECT_EQ(GetCurrentObject(dc.hdc(), OBJ_PEN), vorher);
    EXPECT_EQ(GetObjectType(stift), 0u);

    tgdiobjekt<HBRUSH> pinsel(CreateSolidBrush(RGB(1, 2, 3)));
    const HBRUSH erster = pinsel.get();
    // The argument is created before reset deletes the old brush, so both exist for a moment and
    // the new handle cannot take over the old value, which would make the next check fail.
    pinsel.reset(CreateSolidBrush(RGB(4, 5, 6)));
    EXPECT_EQ(GetObjectType(erster), 0u);
    EXPECT_EQ(GetObjectType(pinsel.get()), static_cast<DWORD>(OBJ_BRUSH));
}

TEST(gdiwaechter, speicherdcwirdgeloescht) {
    HDC dc = nullptr;
    {
        const tspeicherdc speicher(nullptr);
        dc = speicher.hdc();
        ASSERT_NE(dc, nullptr);
    }
    EXPECT_EQ(GetObjectType(dc), 0u);
}

// BeginPaint and EndPaint: the window is valid afterwards; GetDC of a window.
TEST(gdiwaechter, malenundfensterdc) {
    WNDCLASSW k{};
    k.lpfnWndProc = DefWindowProcW;
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpszClassName = L"gdiwaechtertest";
    RegisterClassW(&k);
    HWND w = CreateWindowExW(0, k.lpszClassName, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                             nullptr, k.hInstance, nullptr);
    ASSERT_NE(w, nullptr);
    // Gives the window an update region for BeginPaint to clear; without one, the check after the
    // scope would pass even if tmalen did nothing.
    InvalidateRect(w, nullptr, FALSE);
    ASSERT_TRUE(GetUpdateRect(w, nullptr, FALSE));
    {
        const tmalen malen(w);
        EXPECT_NE(malen.hdc(), nullptr);
        EXPECT_GT(malen.ps().rcPaint.right, 0);
    }
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
    {
        const tfensterdc dc(w);
        EXPECT_NE(dc.hdc(), nullptr);
    }
    DestroyWindow(w);
}

}  // namespace

}  // namespace gdi_win32_test
