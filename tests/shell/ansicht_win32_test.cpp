#include "shell/ansicht_win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/programm.h"
#include "base/zielwahl.h"
#include "platform/win32/gdi.h"
#include "platform/win32/gdiflaeche.h"
#include "platform/win32/system.h"
#include "shell/routing.h"
#include "tests/graphics/blatt.h"
#include "tests/shell/shell_hilfe.h"

namespace ansicht_win32_test {

namespace {

constexpr COLORREF gruen = RGB(10, 200, 30);
constexpr std::uint32_t gruenpixel = 0x0AC81E;   // the same as 0x00RRGGBB

// A memory bitmap filled with one colour, to paint into.
class tspeicherbild {
public:
    tspeicherbild(int breite, int hoehe, COLORREF farbe)
        : breite_(breite), hoehe_(hoehe), dc_(nullptr), bild_(neuesbild(breite, hoehe, bits_)),
          auswahl_(dc_.hdc(), bild_.get()) {
        const RECT r{0, 0, breite, hoehe};
        const tgdiobjekt<HBRUSH> pinsel(CreateSolidBrush(farbe));
        FillRect(dc_.hdc(), &r, pinsel.get());
    }
    HDC hdc() const { return dc_.hdc(); }
    std::vector<std::uint32_t> pixel() const {
        GdiFlush();
        const auto* p = static_cast<const std::uint32_t*>(bits_);
        std::vector<std::uint32_t> v(p, p + static_cast<std::size_t>(breite_) * hoehe_);
        for (auto& x : v) {
            x &= 0xFFFFFF;
        }
        return v;
    }

private:
    static HBITMAP neuesbild(int breite, int hoehe, void*& bits) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = breite;
        bi.bmiHeader.biHeight = -hoehe;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        return CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    }
    int breite_, hoehe_;
    void* bits_ = nullptr;
    tspeicherdc dc_;
    tgdiobjekt<HBITMAP> bild_;
    tauswahl auswahl_;
};

// A sheet object that notes where the mouse went and can fail on demand.
class tmausprotokoll : public tblattobjekt {
public:
    std::vector<POINT> bewegungen;
    bool werfen = false;
    bool wmmousemove(int x, int y) override {
        if (werfen) {
            throw std::runtime_error("maus");
        }
        bewegungen.push_back({x, y});
        return true;
    }
    void zeichnen(std::string_view) override {
        if (werfen) {
            throw std::runtime_error("zeichnen");
        }
    }
};

// A sheet object that draws a red line and can first have the view
// painted once more inside its paint, as a paint message let through
// while the view paints would.
class tinnenmaler : public tblattobjekt {
public:
    HWND ansicht = nullptr;
    bool innenmalen = false;
    void zeichnen(std::string_view) override {
        if (innenmalen) {
            innenmalen = false;
            InvalidateRect(ansicht, nullptr, FALSE);
            SendMessageW(ansicht, WM_PAINT, 0, 0);
        }
        if (auto* dc = geraetezustand.aktuellerdc) {
            dc->cliprechteck(0, 0, 1000, 1000);
            dc->rastermodus(trastermodus::kopieren);
            dc->stift({255, 0, 0}, 1);
            dc->linie(100, 80, 300, 200);
        }
    }
};

void pumpen() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The mouse as the user moves and presses it, at a screen position.
void mausbewegen(int x, int y, DWORD knopf) {
    INPUT e{};
    e.type = INPUT_MOUSE;
    e.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    e.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    e.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | knopf;
    SendInput(1, &e, sizeof e);
    // The input arrives through the server: wait until the cursor is there
    // and the button is in the state the event gives it, as seen on two
    // polls in a row, so a late event cannot follow the checks.
    const bool unten = (knopf & MOUSEEVENTF_LEFTDOWN) != 0;
    const bool knopfsoll = (knopf & (MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP)) != 0;
    int ruhig = 0;
    for (int t = 0; t < 200 && ruhig < 2; ++t) {
        pumpen();
        POINT p{};
        GetCursorPos(&p);
        const bool gedrueckt = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
        if (p.x == x && p.y == y && (!knopfsoll || gedrueckt == unten)) {
            ++ruhig;
        } else {
            ruhig = 0;
        }
        Sleep(10);
    }
    pumpen();
}

HWND ansichtfuermaus = nullptr;

// The view in a frame of the test, on a plotting layer started as the
// program starts it.
class ansichtwin32 : public tshelltest {
protected:
    HWND rahmen = nullptr, ansicht = nullptr;
    theadlessschriften schriften;
    tgrafikaufnahme grafik;
    // Commands as the shell test's, the mouse captured as the program does.
    struct tfangend : tfensterumgebung {
        void befehlsenden(int n) override { aktuellershelltest->gesendet.push_back(n); }
        void mausfangen(bool an) override {
            if (an) {
                SetCapture(ansichtfuermaus);
            } else {
                ReleaseCapture();
            }
        }
    } fangend;

    void SetUp() override {
        tshelltest::SetUp();
        plotzustandzuruecksetzen();
        textzustandzuruecksetzen();
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        dienste.setze(&schriften).setze(&grafik);
        programminfo.programmordner = laufzeitordner();

        const HINSTANCE inst = GetModuleHandleW(nullptr);
        WNDCLASSW k{};
        if (!GetClassInfoW(inst, ansichtklasse, &k)) {
            ASSERT_TRUE(ansichtklasseregistrieren(inst));
        }
        k = {};
        k.lpfnWndProc = DefWindowProcW;
        k.hInstance = inst;
        k.lpszClassName = L"ansichttestrahmen";
        RegisterClassW(&k);
        rahmen = CreateWindowExW(0, k.lpszClassName, L"Test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 100,
                                 100, 500, 400, nullptr, nullptr, inst, nullptr);
        ASSERT_NE(rahmen, nullptr);
        ansicht = ansichterzeugen(rahmen);
        ASSERT_NE(ansicht, nullptr);
        ansichtfuermaus = ansicht;
        geraetezustand.ansichtfenster = fensterid(ansicht);
        RECT r{};
        GetClientRect(rahmen, &r);
        MoveWindow(ansicht, 0, 0, r.right, r.bottom, TRUE);
        GetClientRect(ansicht, &r);
        system->client = {0, 0, r.right, r.bottom};
        {
            const tfensterdc dc(ansicht);
            tgdiflaeche flaeche(dc.hdc());
            const tzielwahl ziel(&flaeche);
            grinit(plan.planausgabename, 0, true, plan.bezugshoehe, plan.blattfaktor);
        }
        dienste.setze(&fangend);
        ShowWindow(ansicht, SW_SHOW);
        SetForegroundWindow(rahmen);
        UpdateWindow(rahmen);
        pumpen();
    }
    void TearDown() override {
        ReleaseCapture();
        if (rahmen) {
            DestroyWindow(rahmen);
        }
        pumpen();                              // also takes the view's WM_QUIT
        ansichtfuermaus = nullptr;
        tshelltest::TearDown();
    }

    // The view's client area as it is on the screen.
    std::vector<std::uint32_t> bildschirm() const {
        RECT r{};
        GetClientRect(ansicht, &r);
        tspeicherbild bild(r.right, r.bottom, RGB(0, 0, 0));
        const tfensterdc dc(ansicht);
        BitBlt(bild.hdc(), 0, 0, r.right, r.bottom, dc.hdc(), 0, 0, SRCCOPY);
        return bild.pixel();
    }
    bool laden(const rbeispielvorgabe& v) { return tshelltest::laden(beispiel("ansicht.kvr", v)); }
};

// The painter covers the whole client area, so the view leaves the
// background alone: no white flash before each picture.
TEST_F(ansichtwin32, loeschtdenhintergrundnicht) {
    tspeicherbild bild(40, 30, gruen);
    EXPECT_EQ(SendMessageW(ansicht, WM_ERASEBKGND, reinterpret_cast<WPARAM>(bild.hdc()), 0), 1);
    for (const std::uint32_t p : bild.pixel()) {
        ASSERT_EQ(p, gruenpixel);
    }
}

// WM_PRINTCLIENT paints the picture WM_PAINT shows, over the whole client
// area; while a dialog runs both show white.
TEST_F(ansichtwin32, druckclientwiebildschirm) {
    rbeispielvorgabe v;
    v.nx = 12;
    v.ny = 8;
    ASSERT_TRUE(laden(v));
    RedrawWindow(ansicht, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const auto schirm = bildschirm();
    RECT r{};
    GetClientRect(ansicht, &r);
    tspeicherbild druck(r.right, r.bottom, gruen);
    SendMessageW(ansicht, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(druck.hdc()), PRF_CLIENT);
    const auto gedruckt = druck.pixel();
    EXPECT_TRUE(gedruckt == schirm);
    int gezeichnet = 0;
    for (const std::uint32_t p : gedruckt) {
        gezeichnet += p != 0xFFFFFF;
    }
    EXPECT_GT(gezeichnet, 500);                // the mesh is there

    plan.planausgabegeraet = geraetdrucker;    // the plotting layer is busy with the printer
    tspeicherbild weiss(r.right, r.bottom, gruen);
    SendMessageW(ansicht, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(weiss.hdc()), PRF_CLIENT);
    for (const std::uint32_t p : weiss.pixel()) {
        ASSERT_EQ(p, 0xFFFFFFu);
    }
    plan.planausgabegeraet = geraetbildschirm;
}

// A paint inside a paint leaves the picture of one paint on the screen,
// and the drawing state as after it.
TEST_F(ansichtwin32, malenimmalenzeigtdasganzebild) {
    rbeispielvorgabe v;
    v.nx = 12;
    v.ny = 8;
    ASSERT_TRUE(laden(v));
    auto* maler = new tinnenmaler;
    maler->ansicht = ansicht;
    blattobjekte.kopfzeichnung.reset(maler);
    RedrawWindow(ansicht, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const auto allein = bildschirm();
    ASSERT_GT(std::count(allein.begin(), allein.end(), 0xFF0000u), 150);   // the line, drawn last
    maler->innenmalen = true;
    RedrawWindow(ansicht, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_FALSE(maler->innenmalen);
    EXPECT_TRUE(bildschirm() == allein);
    EXPECT_FALSE(GetUpdateRect(ansicht, nullptr, FALSE));
    EXPECT_EQ(geraetezustand.aktuellerdc, nullptr);
    EXPECT_FALSE(programmzustand.zeichnenaktiv);
}

// A drag that leaves the view over its upper left corner, with the mouse
// captured, reaches the sheet objects with negative positions.
TEST_F(ansichtwin32, gezogenueberdieeckenegativ) {
    ASSERT_TRUE(laden({}));
    auto* aufzeichner = new tmausprotokoll;
    blattobjekte.lupe.reset(aufzeichner);
    POINT ursprung{0, 0};
    ClientToScreen(ansicht, &ursprung);
    mausbewegen(ursprung.x + 30, ursprung.y + 40, 0);
    mausbewegen(ursprung.x + 30, ursprung.y + 40, MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(GetCapture(), ansicht);
    mausbewegen(ursprung.x - 15, ursprung.y - 20, 0);
    mausbewegen(ursprung.x - 15, ursprung.y - 20, MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_FALSE(aufzeichner->bewegungen.empty());
    EXPECT_EQ(aufzeichner->bewegungen.front().x, 30);
    EXPECT_EQ(aufzeichner->bewegungen.front().y, 40);
    EXPECT_EQ(aufzeichner->bewegungen.back().x, -15);
    EXPECT_EQ(aufzeichner->bewegungen.back().y, -20);
}

// An exception in a handler stays in the view: the message is answered,
// the paint counts as done and the drawing state is as before it.
TEST_F(ansichtwin32, ausnahmenbleibenimfenster) {
    ASSERT_TRUE(laden({}));
    auto* aufzeichner = new tmausprotokoll;
    aufzeichner->werfen = true;
    blattobjekte.lupe.reset(aufzeichner);
    blattobjekte.kopfzeichnung = std::make_unique<tmausprotokoll>();
    static_cast<tmausprotokoll&>(*blattobjekte.kopfzeichnung).werfen = true;
    EXPECT_EQ(SendMessageW(ansicht, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)), 0);

    InvalidateRect(ansicht, nullptr, FALSE);
    UpdateWindow(ansicht);
    EXPECT_FALSE(GetUpdateRect(ansicht, nullptr, FALSE));
    EXPECT_EQ(geraetezustand.aktuellerdc, nullptr);
    EXPECT_FALSE(programmzustand.zeichnenaktiv);
}

}  // namespace

}  // namespace ansicht_win32_test
