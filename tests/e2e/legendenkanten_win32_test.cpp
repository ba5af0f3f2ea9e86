#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace legendenkanten_win32_test {

// The object mover on the kr = f(u) legend of a vertical plane: its right
// edge dragged with the driver, and drags that a command ends before the
// release.

namespace {

constexpr int warten = 30000;

// The next calm shot that differs from vorher.
rbild neuesbild(HWND ansicht, const rbild& vorher) {
    rbild b = ruhigesbild(ansicht, warten);
    for (int t = 0; t < warten && b.pixel == vorher.pixel; t += 500) {
        Sleep(500);
        b = ruhigesbild(ansicht, warten);
    }
    return b;
}

LPARAM punkt(int x, int y) {
    return MAKELPARAM(x, y);
}

// A running program with a vertical plane of two soils and its kr legend.
class krlegende : public ::testing::Test {
protected:
    std::string datei;
    std::unique_ptr<tprogramm> p;
    HWND rahmen = nullptr, ansicht = nullptr;
    rbild gezeigt, versteckt;                  // the view with and without the legend
    rkasten kasten;                            // the legend's frame [pixels]

    void TearDown() override {
        if (p && rahmen) {
            EXPECT_TRUE(beenden(*p, rahmen, warten));
        }
        p.reset();
        DeleteFileW(breitertext(datei).c_str());
    }
    // Starts the program; the legend's frame is what hiding it through
    // its dialog clears. It is shown again afterwards.
    void starten(const char* name) {
        datei = tempordner() + name;
        rbeispielvorgabe v;
        v.systemart = 2;
        v.boeden = 2;
        ASSERT_TRUE(beispieldateischreiben(v, datei));
        p = std::make_unique<tprogramm>(L"\"" + breitertext(datei) + L"\"");
        ASSERT_TRUE(p->laeuft());
        rahmen = p->rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        EXPECT_TRUE(wartetitel(rahmen, breitertext(name), warten)) << utf8(fenstertext(rahmen));
        ansicht = p->ansicht();
        ASSERT_NE(ansicht, nullptr);
        // The nw legend stands 5 mm right of it: out of the way of the widened box.
        ASSERT_TRUE(funktionslegendeausblenden(*p, rahmen, 515));
        gezeigt = ruhigesbild(ansicht, warten);
        ASSERT_TRUE(funktionslegendeausblenden(*p, rahmen, 514));
        versteckt = neuesbild(ansicht, gezeigt);
        kasten = unterschied(gezeigt, versteckt);
        ASSERT_GT(kasten.anzahl, 100);
        PostMessageW(rahmen, WM_COMMAND, 514, 0);
        HWND dlg = p->dialog(L"Funktion kr = f(u)", warten);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(kreuzsetzen(dlg, L"Legende eintragen", true));
        ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
        ASSERT_TRUE(p->dialogweg(dlg, warten));
        const rbild wieder = neuesbild(ansicht, versteckt);
        EXPECT_EQ(unterschied(gezeigt, wieder).anzahl, 0);
    }
    // Pixels per sheet millimetre: the legend is 60 mm wide.
    double jemm() const { return (kasten.rechts - kasten.links) / 60.0; }
};

// F11, then the driver drags the legend's right edge 30 mm to the right:
// the legend keeps its left edge, top and bottom and is 90 mm wide
// (kept as a picture to look at).
TEST_F(krlegende, rechtekanteziehen) {
    starten("krkante.kvr");
    const int y = (kasten.oben + kasten.unten) / 2;
    const int x0 = kasten.rechts, weg = static_cast<int>(30 * jemm() + 0.5);
    PostMessageW(ansicht, WM_KEYDOWN, VK_F11, 0);
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, punkt(x0, y));
    for (int i = 1; i <= 4; ++i) {
        PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON, punkt(x0 + weg * i / 4, y));
    }
    PostMessageW(ansicht, WM_LBUTTONUP, 0, punkt(x0 + weg, y));
    const rbild breiter = neuesbild(ansicht, gezeigt);
    ablegen(breiter, "krfulegende_breiter");
    const rkasten k = unterschied(versteckt, breiter);
    ASSERT_GT(k.anzahl, 100);
    EXPECT_NEAR(k.links, kasten.links, 2);
    EXPECT_NEAR(k.oben, kasten.oben, 2);
    EXPECT_NEAR(k.unten, kasten.unten, 2);
    EXPECT_NEAR(k.rechts, kasten.rechts + weg, 3);
    EXPECT_NEAR((k.rechts - k.links) / jemm(), 90, 1.5);
}

// Twenty drags of the legend, each ended by a command ("aktualisieren",
// its zoom dialog left by Abbruch) after two moves and released
// afterwards: the legend stays where it was, and the program's GDI objects
// do not grow with the drags (where the system counts them: Wine's
// GetGuiResources reports none).
TEST_F(krlegende, abgebrochenezuege) {
    starten("krabbruch.kvr");
    const int x0 = (kasten.links + kasten.rechts) / 2, y0 = (kasten.oben + kasten.unten) / 2;
    const auto zuege = [&](int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            PostMessageW(ansicht, WM_KEYDOWN, VK_F11, 0);
            PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, punkt(x0, y0));
            PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON, punkt(x0 + 40, y0 + 30));
            PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON, punkt(x0 + 80, y0 + 60));
            PostMessageW(rahmen, WM_COMMAND, 501, 0);
            HWND zoom = p->dialog(L"Zoom", warten);
            ASSERT_NE(zoom, nullptr) << i;
            ASSERT_TRUE(knopfdruecken(zoom, L"Abbruch"));
            ASSERT_TRUE(p->dialogweg(zoom, warten));
            PostMessageW(ansicht, WM_LBUTTONUP, 0, punkt(x0 + 80, y0 + 60));
        }
    };
    // One round first: whatever a first drag and refresh create once.
    zuege(1);
    (void)ruhigesbild(ansicht, warten);
    const DWORD vorher = GetGuiResources(p->prozess(), GR_GDIOBJECTS);
    zuege(20);
    const rbild nachher = ruhigesbild(ansicht, warten);
    const DWORD danach = GetGuiResources(p->prozess(), GR_GDIOBJECTS);
    ablegen(nachher, "krfulegende_abbruch");
    EXPECT_EQ(unterschied(gezeigt, nachher).anzahl, 0);
    EXPECT_LE(danach, vorher + 2) << vorher;
    if (vorher == 0) {
        RecordProperty("gdiobjekte", "vom System nicht gezaehlt");
    }
}

}  // namespace

}  // namespace legendenkanten_win32_test
