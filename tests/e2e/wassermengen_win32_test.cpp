/*
 * Drives the real program through two sessions on generated sample files and checks the water
 * quantities it reports for a well. Input goes in as messages posted to the frame and the view;
 * results come back as dialog texts and as pictures of the view. Since posting returns at once,
 * the steps wait for a dialog to come or go, or for the picture to settle, before they rely on it.
 * The first test gets one rate in two ways, by a quadrilateral and by a section; the second takes
 * sums over time and looks for the red pie.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/zahltext.h"
#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace wassermengen_win32_test {

namespace {

constexpr int warten = 30000;

// Client coordinates travel in lParam, x in the low word and y in the high word. Only the press
// reports the left button as held; moves and releases carry 0.
void maus(HWND ansicht, UINT nachricht, int x, int y) {
    PostMessageW(ansicht, nachricht, nachricht == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
}

// The three messages keep their order in the queue, so the view learns the position before the
// press arrives there.
void klick(HWND ansicht, int x, int y) {
    maus(ansicht, WM_MOUSEMOVE, x, y);
    maus(ansicht, WM_LBUTTONDOWN, x, y);
    maus(ansicht, WM_LBUTTONUP, x, y);
}

bool enthaelt(const std::wstring& texte, const std::string& text) {
    return texte.find(breitertext(text)) != std::wstring::npos;
}

// A steady well: 211, "im Viereck", four clicks around the well give its
// rate in the result box; then 211, "entlang Schnitt", a polyline through
// the well along the middle row and Return give the same rate.
TEST(programm, wassermengenvierecksschnitt) {
    const std::string datei = tempordner() + "wassermengenbrunnen.kvr";
    rbeispielvorgabe v;
    v.nx = v.ny = 20;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(wartetitel(rahmen, L"wassermengenbrunnen.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    // The k = f(t) legend of the sample file would cover the plan.
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    const rbild netz = ruhigesbild(ansicht, warten);
    int xa = 0, xe = 0, ya = 0, ye = 0;
    // The row gives the horizontal extent first, because the column measured next is its middle:
    // with xa = 100 and xe = 500 it is column 300.
    ASSERT_TRUE(netzausdehnung(netz, true, netz.hoehe / 2, xa, xe));
    ASSERT_TRUE(netzausdehnung(netz, false, (xa + xe) / 2, ya, ye));
    const int xm = (xa + xe) / 2, ym = (ya + ye) / 2;
    const std::string rate = exponenttext(-0.01, 6);

    // Posted, not sent: a sent command returns only when its handler does, and a handler running a
    // modal dialog would hold the test up before it could press OK.
    PostMessageW(rahmen, WM_COMMAND, 211, 0);
    HWND dlg = p.dialog(L"Kreisdiagramm der Wassermengen", warten);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    const rbild kreise = ruhigesbild(ansicht, warten);
    // Counter-clockwise on the screen's plan: y grows downwards.
    const int d = (xe - xa) / 8;
    // With a mesh 400 pixels wide d is 50, so the corners span 100 by 100 pixels about the centre.
    // The width serves for both directions because the sample is square.
    klick(ansicht, xm - d, ym + d);
    klick(ansicht, xm + d, ym + d);
    klick(ansicht, xm + d, ym - d);
    // The fourth corner is only approached here, so that the unfinished outline can still be
    // photographed.
    maus(ansicht, WM_MOUSEMOVE, xm - d, ym - d);
    const rbild gummiband = ruhigesbild(ansicht, warten);
    // The picture is written only when the variable is set; the checks do not depend on it.
    if (const char* ziel = std::getenv("KRUV_VIERECKBILD")) {
        bmpschreiben(gummiband, ziel);
    }
    EXPECT_NE(gummiband.at(xm, ym + d), kreise.at(xm, ym + d));   // the first edge, drawn inverted
    // The press alone must bring up the result box. Its release follows once the box is gone,
    // completing the pair before the next command.
    maus(ansicht, WM_LBUTTONDOWN, xm - d, ym - d);
    dlg = p.dialog(L"Wassermengen", warten);
    ASSERT_NE(dlg, nullptr);
    const std::wstring viereck = dialogtexte(dlg);
    EXPECT_TRUE(enthaelt(viereck, "Wassermengen innerhalb des Vierecks")) << utf8(viereck);
    EXPECT_TRUE(enthaelt(viereck, "]: " + rate)) << utf8(viereck);
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    maus(ansicht, WM_LBUTTONUP, xm - d, ym - d);

    PostMessageW(rahmen, WM_COMMAND, 211, 0);
    dlg = p.dialog(L"Kreisdiagramm der Wassermengen", warten);
    ASSERT_NE(dlg, nullptr);
    {
        // "entlang &Schnitt"
        HWND k = FindWindowExW(dlg, nullptr, L"Button", nullptr);
        // Each search resumes after the previous button and yields null past the last one, so the
        // assertion below also catches a missing choice.
        for (; k != nullptr; k = FindWindowExW(dlg, k, L"Button", nullptr)) {
            if (fenstertext(k).find(L"Schnitt") != std::wstring::npos) {
                // Sent, so the choice has been handled before OK is pressed.
                SendMessageW(k, BM_CLICK, 0, 0);
                break;
            }
        }
        ASSERT_NE(k, nullptr);
    }
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    dlg = p.dialog(L"Wassermengen im Schnitt", warten);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    klick(ansicht, xa, ym);
    klick(ansicht, xe, ym);                    // a walk along the middle row, through the well
    const rbild linie = ruhigesbild(ansicht, warten);
    if (const char* ziel = std::getenv("KRUV_SCHNITTBILD")) {
        bmpschreiben(linie, ziel);
    }
    // Two clicks leave the polyline open; Return ends it and brings the result.
    PostMessageW(ansicht, WM_KEYDOWN, VK_RETURN, 0);
    dlg = p.dialog(L"Wassermengen", warten);
    ASSERT_NE(dlg, nullptr);
    const std::wstring schnitt = dialogtexte(dlg);
    EXPECT_TRUE(enthaelt(schnitt, "Wassermengen entlang des Schnitts")) << utf8(schnitt);
    EXPECT_TRUE(enthaelt(schnitt, "negativ [L³/T]: " + rate)) << utf8(schnitt);
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

// "Wassermengen zwischen 2 Zeiten" (212) taken as proposed: the sums
// from 0 to the last stored time, drawn as pies (the well's in red, 100 m
// across).
TEST(programm, wassermengenzwischenzeitenvorschlag) {
    const std::string datei = tempordner() + "wassermengenzeiten.kvr";
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = v.ny = 20;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;
    v.zeitschritte = 3;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"wassermengenzeiten.kvr", warten));
    HWND ansicht = p.ansicht();
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    // Taken after the legend is hidden, so that its disappearance cannot pass for the change the
    // pies make.
    const rbild netz = ruhigesbild(ansicht, warten);

    PostMessageW(rahmen, WM_COMMAND, 212, 0);
    ASSERT_EQ(dialogknopf(p, L"Wassermengen zwischen 2 Zeiten", L"OK", warten), "");
    HWND info = p.dialog(L"", warten);
    ASSERT_NE(info, nullptr);
    // Read before OK, since the texts go with the box.
    const std::wstring texte = dialogtexte(info);
    ASSERT_TRUE(knopfdruecken(info, L"OK"));
    ASSERT_TRUE(p.dialogweg(info, warten));
    EXPECT_TRUE(enthaelt(texte, "korrekt ermittelt.")) << utf8(texte);
    // The expectation above has already failed in this case; cancelling the dialog still lets the
    // program be ended in the normal way below.
    if (!enthaelt(texte, "korrekt ermittelt.")) {
        ASSERT_EQ(dialogknopf(p, L"Wassermengen zwischen 2 Zeiten", L"Abbruch", warten), "");
    } else {
        HWND kreis = p.dialog(L"Kreisdiagramm der Wassermengen", warten);
        ASSERT_NE(kreis, nullptr);
        ASSERT_TRUE(feldsetzen(kreis, 0, L"100"));  // the largest circle's diameter [m]
        ASSERT_TRUE(knopfdruecken(kreis, L"OK"));
        ASSERT_TRUE(p.dialogweg(kreis, warten));
        const rbild kreise = ruhigesbild(ansicht, warten);
        ablegen(kreise, "wassermengen_zeiten.bmp");
        long long rot = 0;
        for (int y = 0; y < kreise.hoehe; ++y) {
            for (int x = 0; x < kreise.breite; ++x) {
                const std::uint32_t q = kreise.at(x, y);
                // Pixels are 0xRRGGBB: 0xFF0000 counts, white fails on green and blue, and
                // 0xC80000 just misses because its red is exactly 200.
                rot += ((q >> 16) & 0xFF) > 200 && ((q >> 8) & 0xFF) < 80 && (q & 0xFF) < 80;
            }
        }
        EXPECT_NE(kreise.pixel, netz.pixel);
        EXPECT_GT(rot, 20);
    }
    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace wassermengen_win32_test
