#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/abbildung.h"
#include "base/programm.h"
#include "base/zielwahl.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/headless/eingabe.h"
#include "platform/win32/gdi.h"
#include "platform/win32/gdiflaeche.h"
#include "platform/win32/system.h"
#include "shell/ansicht_win32.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"
#include "tests/shell/shell_hilfe.h"

namespace zeichnungsmaus_win32_test {

// The plan's drawing in the program's view window: the mouse messages go
// to the view's window procedure, the drawing's feedback goes in XOR onto
// the view's own device context, the cursors are the system's.

namespace {

void pumpen() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

HWND zeichnungsansicht = nullptr;

// The picture as a BMP file in the folder KRUV_BILDER names (to look at);
// nothing without it.
void ablegen(const std::vector<std::uint32_t>& v, int breite, int hoehe, const char* name) {
    const char* ordner = std::getenv("KRUV_BILDER");
    if (ordner == nullptr || breite <= 0 || hoehe <= 0) {
        return;
    }
    std::FILE* f = std::fopen((std::string(ordner) + name + ".bmp").c_str(), "wb");
    if (f == nullptr) {
        return;
    }
    const std::uint32_t zeile = static_cast<std::uint32_t>(breite) * 4;
    const std::uint32_t groesse = 54 + zeile * static_cast<std::uint32_t>(hoehe);
    std::uint8_t kopf[54] = {'B', 'M'};
    auto setze = [&](int o, std::uint32_t w, int n) {
        for (int i = 0; i < n; ++i) {
            kopf[o + i] = static_cast<std::uint8_t>(w >> (8 * i));
        }
    };
    setze(2, groesse, 4);
    setze(10, 54, 4);
    setze(14, 40, 4);
    setze(18, static_cast<std::uint32_t>(breite), 4);
    setze(22, static_cast<std::uint32_t>(-hoehe), 4);   // rows from the top
    setze(26, 1, 2);
    setze(28, 32, 2);
    std::fwrite(kopf, 1, sizeof kopf, f);
    std::fwrite(v.data(), 4, v.size(), f);
    std::fclose(f);
}

// The drawing's feedback straight onto the view, as the program draws it;
// a repaint is only noted: the tests look at the view before it.
struct tansichtzeichnung : tzeichnungsumgebung {
    twin32system zeiger;
    int neuzeichnen = 0, direkt = 0;
    void ansichtneuzeichnen() override { ++neuzeichnen; }
    void ansichtdirekt(const std::function<void()>& zeichnen) override {
        ++direkt;
        const tfensterdc dc(zeichnungsansicht);
        {
            tgdiflaeche flaeche(dc.hdc());
            const tzielwahl ziel(&flaeche);
            zeichnen();
        }
        gdifreigeben();
    }
    void mauszeiger(tmauszeiger art) override { zeiger.mauszeiger(art); }
};

class zeichnungsmauswin32 : public tshelltest {
protected:
    HWND rahmen = nullptr, ansicht = nullptr;
    theadlessschriften schriften;
    tgrafikaufnahme grafik;
    theadlesseingabe tasten;
    tansichtzeichnung umgebung;
    tdrwlet* d = nullptr;

    void SetUp() override {
        tshelltest::SetUp();
        plotzustandzuruecksetzen();
        textzustandzuruecksetzen();
        schriftzustandzuruecksetzen();
        schriftslotsinit();
        dienste.setze(&schriften).setze(&grafik).setze(&tasten).setze(zeichnungsumgebung, &umgebung);
        programminfo.programmordner = laufzeitordner();

        const HINSTANCE inst = GetModuleHandleW(nullptr);
        WNDCLASSW k{};
        if (!GetClassInfoW(inst, ansichtklasse, &k)) {
            ASSERT_TRUE(ansichtklasseregistrieren(inst));
        }
        k = {};
        k.lpfnWndProc = DefWindowProcW;
        k.hInstance = inst;
        k.lpszClassName = L"zeichnungsmaustestrahmen";
        RegisterClassW(&k);
        // A view of fixed size.
        rahmen = CreateWindowExW(0, k.lpszClassName, L"Test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 50,
                                 50, 640, 480, nullptr, nullptr, inst, nullptr);
        ASSERT_NE(rahmen, nullptr);
        ansicht = ansichterzeugen(rahmen);
        ASSERT_NE(ansicht, nullptr);
        zeichnungsansicht = ansicht;
        geraetezustand.ansichtfenster = fensterid(ansicht);
        RECT r{};
        GetClientRect(rahmen, &r);
        MoveWindow(ansicht, 0, 0, r.right, r.bottom, TRUE);
        GetClientRect(ansicht, &r);
        system->client = {0, 0, r.right, r.bottom};
        // The sheet's height over the view's height, as the view's sizing sets it.
        auto& z = abbildung;
        geraetezustand.clientbereich = {0, 0, r.bottom, r.right};
        z.einheitenjepixel = z.einheitenjepixelzoom = 12768.0 / r.bottom;
        z.pixeljeeinheit = r.bottom / 12768.0;
        {
            const tfensterdc dc(ansicht);
            tgdiflaeche flaeche(dc.hdc());
            const tzielwahl ziel(&flaeche);
            grinit(plan.planausgabename, 0, true, plan.bezugshoehe, plan.blattfaktor);
        }
        ShowWindow(ansicht, SW_SHOW);
        SetForegroundWindow(rahmen);
        UpdateWindow(rahmen);
        pumpen();
        ASSERT_TRUE(laden(beispiel("zeichnungsmaus.kvr", {})));
        d = blattobjekte.hauptzeichnung->drwlet();
        ASSERT_NE(d, nullptr);
        d->show(0);
        tzeichnungsprobe::werkzeug(*d).ohneshifttastesetzen(5);
        malen();
        // A frame over most of the sheet, world 0..100 in both axes.
        d->initgrundwerte("plan", 0, 0, 0, 100, 100, 0.05, 0.05, 0.95, 0.95, 1.0, 1.0, 420, 297, 6, false);
    }
    void TearDown() override {
        ReleaseCapture();
        if (rahmen) {
            DestroyWindow(rahmen);
        }
        pumpen();
        zeichnungsansicht = nullptr;
        tshelltest::TearDown();
    }

    // The view painted through WM_PAINT: the drawing learns its frame there.
    void malen() {
        RedrawWindow(ansicht, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pumpen();
    }
    // The view's client area as it is on the screen.
    std::vector<std::uint32_t> bildschirm() const {
        RECT r{};
        GetClientRect(ansicht, &r);
        const tfensterdc dc(ansicht);
        const tspeicherdc speicher(dc.hdc());
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = r.right;
        bi.bmiHeader.biHeight = -r.bottom;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        const tgdiobjekt<HBITMAP> bild(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
        {
            const tauswahl auswahl(speicher.hdc(), bild.get());
            BitBlt(speicher.hdc(), 0, 0, r.right, r.bottom, dc.hdc(), 0, 0, SRCCOPY);
            GdiFlush();
        }
        const auto* p = static_cast<const std::uint32_t*>(bits);
        std::vector<std::uint32_t> v(p, p + static_cast<std::size_t>(r.right) * r.bottom);
        for (auto& x : v) {
            x &= 0xFFFFFF;
        }
        return v;
    }
    static int anders(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int n = a.size() == b.size() ? 0 : 1;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            n += a[i] != b[i] ? 1 : 0;
        }
        return n;
    }
    LRESULT senden(UINT nachricht, WPARAM w, int x, int y) { return SendMessageW(ansicht, nachricht, w, MAKELPARAM(x, y)); }
    void bewegen(int x, int y, WPARAM w = 0) { senden(WM_MOUSEMOVE, w, x, y); }
    void druecken(int x, int y) { senden(WM_LBUTTONDOWN, MK_LBUTTON, x, y); }
    void loslassen(int x, int y) { senden(WM_LBUTTONUP, 0, x, y); }
    void ziehen(int x1, int y1, int x2, int y2) {
        bewegen(x1, y1);
        druecken(x1, y1);
        bewegen((x1 + x2) / 2, (y1 + y2) / 2, MK_LBUTTON);
        bewegen(x2, y2, MK_LBUTTON);
        loslassen(x2, y2);
    }
};

// Feedback drawn in XOR on the view and taken off again leaves the view
// as it was, before any repaint: the rubber band of the select tool, a
// line being drawn with the Shift key held (from the key state), and a
// Bezier curve placed to its last point and abandoned by the right button.
TEST_F(zeichnungsmauswin32, rueckmeldunghinterlaesstnichts) {
    const auto vorher = bildschirm();
    {
        const auto xorlinie = [] {
            zeichenmodus(trastermodus::nichtxor);
            linie(10, 10, 300, 200);
            zeichenmodus(trastermodus::kopieren);
        };
        zeichnungsumgebung->ansichtdirekt(xorlinie);
        EXPECT_GT(anders(vorher, bildschirm()), 100) << "an XOR line on the view";
        zeichnungsumgebung->ansichtdirekt(xorlinie);
        ASSERT_EQ(anders(vorher, bildschirm()), 0) << "the XOR line drawn twice";
    }
    int gezeichnet = 0;
    for (const std::uint32_t p : vorher) {
        gezeichnet += p != 0xFFFFFF ? 1 : 0;
    }
    ASSERT_GT(gezeichnet, 500) << "the plan is on the view";

    d->setzeartcad(DWLbewegen_);
    bewegen(120, 100);
    druecken(120, 100);
    bewegen(200, 160, MK_LBUTTON);
    const auto mitband = bildschirm();
    EXPECT_TRUE(d->lbuttondown());
    EXPECT_GT(umgebung.direkt, 0);
    EXPECT_GT(anders(vorher, mitband), 100) << "the rubber band is shown";
    bewegen(300, 220, MK_LBUTTON);
    loslassen(300, 220);
    EXPECT_EQ(anders(vorher, bildschirm()), 0) << "after the rubber band";
    EXPECT_FALSE(d->getes_ist_was_selektiert());

    // The line tool in the Shift mode, Shift held: its rubber band, and a
    // release back at the press makes no line.
    d->setzeartcad(DWLsololinie_);
    tzeichnungsprobe::werkzeug(*d).ohneshifttastesetzen(6);
    tasten.gedrueckt = {ttaste::shift, ttaste::linkeshift};   // level 3 asks for the left one
    bewegen(100, 300, MK_SHIFT);
    druecken(100, 300);
    bewegen(180, 330, MK_LBUTTON | MK_SHIFT);
    EXPECT_GT(anders(vorher, bildschirm()), 50) << "the line's rubber band is shown";
    bewegen(100, 300, MK_LBUTTON | MK_SHIFT);  // back to the press: nothing to draw
    loslassen(100, 300);
    tasten.gedrueckt.clear();
    EXPECT_EQ(d->objekte().count(), 0);
    EXPECT_EQ(anders(vorher, bildschirm()), 0) << "after a line of no length";
    tzeichnungsprobe::werkzeug(*d).ohneshifttastesetzen(5);

    // A Bezier curve: three points placed, the fourth follows the mouse,
    // then the right button abandons it.
    d->setzeartcad(DWLpolyline_);
    tzeichnungsprobe::werkzeug(*d).bezier.waehlen();
    ziehen(100, 300, 180, 200);
    ziehen(180, 200, 300, 200);
    bewegen(360, 320);
    bewegen(380, 300);
    const auto mitkurve = bildschirm();
    EXPECT_GT(anders(vorher, mitkurve), 200) << "guide lines and the curve are shown";
    senden(WM_RBUTTONDOWN, MK_RBUTTON, 380, 300);
    senden(WM_RBUTTONUP, 0, 380, 300);
    EXPECT_EQ(d->objekte().count(), 0);
    EXPECT_EQ(anders(vorher, bildschirm()), 0) << "after the abandoned curve";
    RECT r{};
    GetClientRect(ansicht, &r);
    ablegen(mitband, r.right, r.bottom, "zeichnungsmaus_band");
    ablegen(mitkurve, r.right, r.bottom, "zeichnungsmaus_kurve");
}

// Hovering over the selection's grips, the cursor follows the table: four
// arrows inside the frame, up-down on the lower edge's middle, left-right
// on the left edge's middle, the arrow outside; the drawing tools show the
// drawing cursor, with catching on the catch cursor.
TEST_F(zeichnungsmauswin32, zeigerbeimschweben) {
    tlinie_drwlet l;
    l.x1 = d->pixelzuweltx(150);
    l.y1 = d->pixelzuwelty(250);
    l.x2 = d->pixelzuweltx(350);
    l.y2 = d->pixelzuwelty(150);
    (void)tzeichnungsprobe::objekte(*d).addline(l);
    d->setzeartcad(DWLbewegen_);
    bewegen(250, 200);
    druecken(250, 200);
    loslassen(250, 200);
    ASSERT_TRUE(d->getes_ist_was_selektiert());
    const int links = d->weltzupixelx(d->auswahl().xsel1()), rechts = d->weltzupixelx(d->auswahl().xsel2());
    const int unten = d->weltzupixely(d->auswahl().ysel1()), oben = d->weltzupixely(d->auswahl().ysel2());
    const int mx = (links + rechts) / 2, my = (unten + oben) / 2;
    const struct {
        const char* name;
        int x, y;
        LPCWSTR zeiger;
    } faelle[] = {
        {"inside the frame", mx, my, IDC_SIZEALL},
        {"outside", rechts + 60, oben - 60, IDC_ARROW},
        {"lower edge's middle", mx, unten + 2, IDC_SIZENS},
        {"left edge's middle", links - 2, my, IDC_SIZEWE},
        {"rotation grip", mx, unten + 20, IDC_SIZEALL},
    };
    for (const auto& c : faelle) {
        bewegen(c.x, c.y);
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, c.zeiger)) << c.name;
    }
    d->allesabwaehlen();
    d->setzeartcad(DWLsololinie_);
    tzeichnungsprobe::werkzeug(*d).einfangensetzen(false);
    bewegen(400, 300);
    const HCURSOR zeichnen = GetCursor();
    tzeichnungsprobe::werkzeug(*d).einfangensetzen(true);
    bewegen(401, 300);
    const HCURSOR fangen = GetCursor();
    EXPECT_NE(zeichnen, fangen);
    for (const HCURSOR h : {zeichnen, fangen}) {
        EXPECT_NE(h, nullptr);
        EXPECT_NE(h, LoadCursorW(nullptr, IDC_ARROW));
        EXPECT_NE(h, LoadCursorW(nullptr, IDC_CROSS));
    }
}

}  // namespace

}  // namespace zeichnungsmaus_win32_test
