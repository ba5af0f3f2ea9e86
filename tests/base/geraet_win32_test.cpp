/*
 * Runs the window, scroll, printer, text conversion and drawing functions against the real Win32
 * services and asks Windows itself for the outcome. The fixture registers the services, makes a
 * window that is not shown and passes its id to the functions under test. Those leave their
 * results in the shared geraetezustand, so it is reset before and after each test. The drawing
 * test goes without the window and paints into a bitmap in memory.
 */
#include "base/geraet.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "base/abbildung.h"
#include "base/stift.h"
#include "base/textcodec.h"
#include "platform/plattform.h"
#include "platform/win32/codeseiten.h"
#include "platform/win32/drucker.h"
#include "platform/win32/gdiflaeche.h"
#include "platform/win32/system.h"
#include "tests/dienste.h"

namespace geraet_win32_test {

namespace {

// The real window services on a window with both scroll bars.
class geraetwin32 : public ::testing::Test {
protected:
    void SetUp() override {
        dienste_.setze(&system).setze(&drucker).setze(&codeseiten);
        geraetezustandzuruecksetzen();
        WNDCLASSW k{};
        k.lpfnWndProc = DefWindowProcW;
        k.hInstance = GetModuleHandleW(nullptr);
        k.lpszClassName = L"KruvGeraetTest";
        // The class stays registered for the whole process, so from the second test on this call
        // fails and the window is made from the existing class.
        RegisterClassW(&k);
        // Both scroll bar styles are needed, as the tests read the bar positions back from this
        // window.
        fenster = CreateWindowExW(0, L"KruvGeraetTest", L"alt", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, 0, 0,
                                  400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(fenster, nullptr);
        id = fensterid(fenster);
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp has failed, so there may be no window.
        if (fenster != nullptr) {
            DestroyWindow(fenster);
        }
        geraetezustandzuruecksetzen();
        dienste_.zuruecksetzen();
    }

    twin32system system;
    twin32drucker drucker;
    twin32codeseiten codeseiten;
    HWND fenster = nullptr;
    tfensterid id{};

private:
    // Declared after the services, hence destroyed before the objects it was given pointers to.
    tdienste dienste_;
};

TEST_F(geraetwin32, fensterdienste) {
    titelsetzen(id, "KRUV - Prüfung");
    wchar_t titel[64] = {};
    GetWindowTextW(fenster, titel, 64);
    EXPECT_STREQ(titel, L"KRUV - Prüfung");

    clientbereichmessen(id);
    RECT r{};
    GetClientRect(fenster, &r);
    EXPECT_EQ(geraetezustand.clientrechteck, (rrechteck{r.left, r.top, r.right, r.bottom}));
    // The width has a lower limit of 2, even for a client area that is narrower.
    EXPECT_EQ(geraetezustand.clientbereich.breite, std::max<int>(r.right, 2));
    EXPECT_GT(geraetezustand.bildschirmhoehe, 0);

    rollbalkensetzen(id, 250, 1000, 750, 1000);
    EXPECT_EQ(GetScrollPos(fenster, SB_HORZ), 250);
    EXPECT_EQ(GetScrollPos(fenster, SB_VERT), 750);
    int von = -1, bis = -1;
    GetScrollRange(fenster, SB_VERT, &von, &bis);
    EXPECT_EQ(von, 0);
    EXPECT_EQ(bis, 1000);
}

TEST_F(geraetwin32, vertikalrollensetztdiebalken) {
    clientbereichmessen(id);
    // Set after measuring, which fills in the real screen height; the fixed 1000 makes the scroll
    // step independent of the monitor.
    geraetezustand.bildschirmhoehe = 1000;
    int h = 0;
    int v = 0;
    // The view starts on the sheet's lower edge (thumb at the bottom); a
    // page up on a sheet ten times the view moves it up.
    vertikalrollen(id, h, v, 297, 297 * 10, 297 * 10, 1, 1, rollseiteauf);
    const int vpos = GetScrollPos(fenster, SB_VERT);
    EXPECT_EQ(vpos, geraetezustand.rollposition.vertikal);
    EXPECT_GT(vpos, 0);
    EXPECT_LT(vpos, 1000);
    EXPECT_GT(v, 0);
    EXPECT_EQ(v, geraetezustand.rollversatz.y);
}

TEST_F(geraetwin32, oemundansi) {
    const std::string text = "Größe Ä ü";
    const std::string oem = ansizuoem(text);
    EXPECT_NE(oem, text);
    EXPECT_EQ(oemzuansi(oem), text);
    EXPECT_EQ(ansizuoem("abc 123"), "abc 123");
    EXPECT_EQ(oemzuansi(""), "");
}

TEST_F(geraetwin32, standarddruckerundfreigabe) {
    // With or without a printer installed: no failure, nothing left behind.
    standarddrucker(id);
    geraetefreigeben();
    EXPECT_EQ(drucker.druckerdevmode, nullptr);
    EXPECT_EQ(drucker.druckerdevnames, nullptr);
}

TEST_F(geraetwin32, primitiveaufeinemgeraetekontext) {
    tfensterdc schirm(nullptr);
    tspeicherdc dc(schirm.hdc());
    // Made from the screen context, because a new memory context holds a monochrome bitmap and a
    // bitmap compatible with that could not show the blue line.
    tgdiobjekt<HBITMAP> bild(CreateCompatibleBitmap(schirm.hdc(), 40, 40));
    const HGDIOBJ altbild = SelectObject(dc.hdc(), bild.get());
    RECT r{0, 0, 40, 40};
    FillRect(dc.hdc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    {
        tgdiflaeche flaeche(dc.hdc());
        // A plain pointer to a local object, so it is cleared before the block ends.
        geraetezustand.aktuellerdc = &flaeche;
        abbildung.einheitenjepixelgrinit = 1000;   // 0.2 mm: 0 pixels, a thin pen
        *stifteintrag(3) = {0.2f, 0, 0, 255};
        setzestift(3);
        zeichenmodus(trastermodus::kopieren);
        clipbereichsetzen(0, 0, 19, 40);       // pixels 1..19 are inside
        // The line runs across the clip edge: x = 5 turns blue, x = 30 keeps the white of the
        // background.
        linie(0, 10, 39, 10);
        EXPECT_EQ(GetTextColor(dc.hdc()), RGB(0, 0, 255));
        geraetezustand.aktuellerdc = nullptr;
    }
    EXPECT_EQ(GetPixel(dc.hdc(), 5, 10), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc.hdc(), 30, 10), RGB(255, 255, 255));
    // GDI does not delete a bitmap that is still selected, so the old one goes back before bild is
    // destroyed.
    SelectObject(dc.hdc(), altbild);
}

}  // namespace

}  // namespace geraet_win32_test
