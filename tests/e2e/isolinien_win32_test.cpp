#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace isolinien_win32_test {

namespace {

constexpr int warten = 30000;

rbeispielvorgabe brunnen() {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = 60;
    v.ny = 40;
    v.feld = 1;
    v.zeitschritte = 20;
    return v;
}

// An isoline's pixel: blue, not the cyan or grey of a soil's fill.
bool linienblau(const rbild& b, int x, int y) {
    const std::uint32_t p = b.at(x, y);
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
    return bl > r + 60 && bl > g + 60;
}

// Distances from (x0, y) to the starts of isoline runs, going in direction s.
std::vector<int> kreuzungen(const rbild& b, int x0, int y, int s, int grenze) {
    std::vector<int> r;
    bool vorher = false;
    for (int d = 2; d < grenze; ++d) {
        const bool jetzt = linienblau(b, x0 + s * d, y);
        if (jetzt && !vorher) {
            r.push_back(d);
        }
        vorher = jetzt;
    }
    return r;
}

std::vector<HWND> editfelder(HWND dialog) {
    std::vector<HWND> felder;
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            wchar_t klasse[32] = {};
            GetClassNameW(w, klasse, 32);
            if (_wcsicmp(klasse, L"Edit") == 0) {
                reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&felder));
    return felder;
}

double zahl(HWND feld) { return std::wcstod(fenstertext(feld).c_str(), nullptr); }

TEST(programm, isolinienladenundbeenden) {
    const std::string ordner = tempordner();
    // KRUV_DATEI names a well file of the sample generator made elsewhere
    // (the same well as brunnen()).
    const char* gegeben = std::getenv("KRUV_DATEI");
    const std::string datei = gegeben ? std::string(gegeben) : ordner + "brunnen.kvr";
    const std::string zweite = ordner + "gleich.kvr";
    const std::string kaputt = ordner + "kaputt.kvr";
    const rbeispielvorgabe v = brunnen();
    if (!gegeben) {
        ASSERT_TRUE(beispieldateischreiben(v, datei));
    }
    rbeispielvorgabe g;
    g.nx = 30;
    g.ny = 15;
    ASSERT_TRUE(beispieldateischreiben(g, zweite));
    {
        // Cut inside the static part: the reader must refuse it.
        auto bytes = beispieldatei(g);
        bytes.resize(bytes.size() / 3);
        std::ofstream(breitertext(kaputt).c_str(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    const std::string name = datei.substr(datei.find_last_of("\\/") + 1);
    EXPECT_TRUE(wartetitel(rahmen, breitertext(name), warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);

    // The mesh: its extent gives the well in the middle.
    const rbild netz = ruhigesbild(ansicht, warten);
    ASSERT_GT(netz.breite, 100);
    int xa = 0, xe = 0, ya = 0, ye = 0;
    ASSERT_TRUE(netzausdehnung(netz, true, netz.hoehe / 2, xa, xe));
    ASSERT_TRUE(netzausdehnung(netz, false, (xa + xe) / 2, ya, ye));
    const double proMeter = (xe - xa) / v.breite;
    EXPECT_NEAR((ye - ya) / v.hoehe, proMeter, 0.02 * proMeter);
    const int xm = (xa + xe) / 2, ym = (ya + ye) / 2;

    // To the last time step, then the isolines with the offered range.
    for (int i = 0; i < 25; ++i) {
        DWORD_PTR r = 0;
        SendMessageTimeoutW(ansicht, WM_KEYDOWN, VK_F6, 0, SMTO_NORMAL, 10000, &r);
    }
    PostMessageW(rahmen, WM_COMMAND, 205, 0);
    HWND art = p.dialog(L"Art der Isolinien", warten);
    ASSERT_NE(art, nullptr);
    ASSERT_TRUE(knopfdruecken(art, L"OK"));
    ASSERT_TRUE(p.dialogweg(art, warten));
    HWND dlg = p.dialog(L"Isolinien:", warten);
    ASSERT_NE(dlg, nullptr);
    const auto felder = editfelder(dlg);
    ASSERT_GE(felder.size(), 3u);
    const double hmin = zahl(felder[0]), hmax = zahl(felder[1]), abstand = zahl(felder[2]);
    ASSERT_GT(abstand, 0) << utf8(dialogtexte(dlg));
    ASSERT_LT(hmin, hmax);
    ASSERT_TRUE(knopfdruecken(dlg, L"OK"));
    ASSERT_TRUE(p.dialogweg(dlg, warten));
    const rbild iso = ruhigesbild(ansicht, warten);
    if (const char* ziel = std::getenv("KRUV_BILD")) {
        bmpschreiben(iso, ziel);
    }
    EXPECT_NE(iso.pixel, netz.pixel);

    // Crossings right and left of the well that mirror each other are
    // isolines; each must lie where the field has a level. Within two
    // elements of the well the linear elements cannot follow its funnel.
    const int grenze = std::min(xm - xa, xe - xm) - 4;
    const double element = proMeter * v.breite / v.nx;
    const auto rechts = kreuzungen(iso, xm, ym, 1, grenze);
    const auto links = kreuzungen(iso, xm, ym, -1, grenze);
    int gefunden = 0, aufstufe = 0;
    for (int d : rechts) {
        const bool gespiegelt =
            std::any_of(links.begin(), links.end(), [d](int l) { return std::abs(l - d) <= 3; });
        if (!gespiegelt || d < 2 * element) {
            continue;
        }
        ++gefunden;
        const double r = d / proMeter;
        const double h = beispielpotential(v, 0.5 * v.breite + r, 0.5 * v.hoehe, 200);
        // One pixel of radius moves the value by this much.
        const double schritt = std::abs(beispielpotential(v, 0.5 * v.breite + r + 1.5 / proMeter, 0.5 * v.hoehe, 200) - h);
        const double stufe = hmin + std::nearbyint((h - hmin) / abstand) * abstand;
        if (std::abs(h - stufe) <= schritt + 0.02 * abstand) {
            ++aufstufe;
        }
    }
    EXPECT_GE(gefunden, 3);
    EXPECT_GE(aufstufe, gefunden - 1) << "crossings " << gefunden;

    // A second file through the open dialog.
    ASSERT_TRUE(dateioeffnen(p, zweite, warten));
    EXPECT_TRUE(wartetitel(rahmen, L"gleich.kvr", warten)) << utf8(fenstertext(rahmen));
    const rbild vorher = ruhigesbild(ansicht, warten);

    // A damaged file: the error, and everything stays.
    ASSERT_TRUE(dateioeffnen(p, kaputt, warten));
    HWND fehler = p.dialog(L"", warten);
    ASSERT_NE(fehler, nullptr);
    EXPECT_FALSE(dialogtexte(fehler).empty());
    ASSERT_TRUE(knopfdruecken(fehler, L"OK"));
    ASSERT_TRUE(p.dialogweg(fehler, warten));
    InvalidateRect(ansicht, nullptr, TRUE);
    EXPECT_EQ(fenstertext(rahmen), L"gleich.kvr");
    const rbild nachher = ruhigesbild(ansicht, warten);
    EXPECT_EQ(nachher.pixel, vorher.pixel);

    // Quit through the menu: the confirmation, then the end.
    EXPECT_TRUE(beenden(p, rahmen, warten));
    if (!gegeben) {
        DeleteFileW(breitertext(datei).c_str());
    }
    DeleteFileW(breitertext(zweite).c_str());
    DeleteFileW(breitertext(kaputt).c_str());
}

// Saturated: a colour of the colour bar, not white, grey or black.
bool farbig(std::uint32_t p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return std::max({r, g, b}) - std::min({r, g, b}) > 60;
}

// A layer boundary spanning 0.01 m in colour (219, "OKGwl"): the labels of
// neighbouring classes of the colour bar differ (with two decimals they
// read 2.50 eight times and 2.49 eight times).
TEST(programm, schichtgrenzefarbleiste) {
    const std::string datei = tempordner() + "schichtduenn.kvr";
    rbeispielvorgabe v;
    v.systemart = 1;
    v.nx = 20;
    v.ny = 10;
    v.breite = 5;
    v.hoehe = 3;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"schichtduenn.kvr", warten));
    HWND ansicht = p.ansicht();
    ruhigesbild(ansicht, warten);
    PostMessageW(rahmen, WM_COMMAND, 219, 0);
    ASSERT_EQ(dialogknopf(p, L"Isolinien von Schichtgrenzen", L"OKGwl", warten), "");
    ASSERT_EQ(dialogknopf(p, L"OKGwl in Farbe", L"OK", warten), "");
    const rbild bild = ruhigesbild(ansicht, warten);
    ablegen(bild, "schichtgrenze_farbleiste.bmp");
    // The bar: the right-most coloured column at mid-height.
    int x = bild.breite - 1;
    while (x > 0 && !farbig(bild.at(x, bild.hoehe / 2))) {
        --x;
    }
    ASSERT_GT(x, bild.breite / 2);
    const int rechts = x + 1;
    x -= 3;
    // Its bands from the bottom up, and the label right of each.
    std::vector<int> mitten;
    for (int y = bild.hoehe - 1; y > 0;) {
        const std::uint32_t c = bild.at(x, y);
        int oben = y;
        while (oben > 0 && bild.at(x, oben - 1) == c) {
            --oben;
        }
        if (farbig(c) && y - oben > 4) {
            mitten.push_back((y + oben) / 2);
        }
        y = oben - 1;
    }
    ASSERT_EQ(mitten.size(), 16u);
    // The label's dark pixels within their own bounding box (empty: none).
    const auto marke = [&](int mitte) {
        int x1 = bild.breite, x2 = -1, y1 = bild.hoehe, y2 = -1;
        for (int yy = mitte - 10; yy <= mitte + 10; ++yy) {
            for (int xx = rechts + 2; xx < std::min(rechts + 60, bild.breite); ++xx) {
                if (bild.dunkel(xx, yy)) {
                    x1 = std::min(x1, xx), x2 = std::max(x2, xx), y1 = std::min(y1, yy), y2 = std::max(y2, yy);
                }
            }
        }
        std::vector<std::uint32_t> m;
        for (int yy = y1; yy <= y2; ++yy) {
            for (int xx = x1; xx <= x2; ++xx) {
                m.push_back(bild.at(xx, yy));
            }
            m.push_back(0xFFFFFFFF);
        }
        return m;
    };
    int beschriftet = 0;
    for (std::size_t i = 0; i < mitten.size(); ++i) {
        const auto m = marke(mitten[i]);
        if (m.empty()) {
            continue;
        }
        ++beschriftet;
        if (i > 0) {
            EXPECT_NE(m, marke(mitten[i - 1])) << "bands " << i << " and " << i + 1;
        }
    }
    EXPECT_GE(beschriftet, 8);
    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace isolinien_win32_test
