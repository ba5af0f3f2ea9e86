/*
 * Runs two text exports through the program's own dialogs and reads the written files back. Each
 * test writes a small sample file, starts the program with it, waits for the title, sends the
 * export command and answers the dialogs in turn. The first compares selected table rows with
 * values computed from the same sample settings; the second accepts the proposed file name and
 * checks where the file lands and how many lines it has.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"
#include "tests/exporttext.h"

namespace exporte_win32_test {

namespace {

constexpr int warten = 30000;

// Binary mode keeps the line ends as written. A file that cannot be opened gives an empty string,
// which wartedatei relies on.
std::string lesen(const std::string& pfad) {
    std::ifstream f(breitertext(pfad).c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The first bytes show that writing has begun; the extra 300 ms leave time for the rest before the
// caller reads the file.
bool wartedatei(const std::string& pfad) {
    for (int t = 0; t <= warten; t += 100) {
        if (!lesen(pfad).empty()) {
            Sleep(300);
            return true;
        }
        Sleep(100);
    }
    return false;
}

// "E&xportieren" on uniform flow: the plain ASCII table with semicolons,
// chosen in the program's dialogs as a user does, read back field by field
// and compared with the generator's values.
TEST(programm, exportiertasciitabelle) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "export_gleich.kvr", txt = ordner + "export_gleich_tabelle.txt";
    // A table left from an earlier run would satisfy wartedatei at once.
    DeleteFileW(breitertext(txt).c_str());
    rbeispielvorgabe v;
    v.nx = 4;
    v.ny = 3;
    v.boeden = 1;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"export_gleich.kvr", warten)) << utf8(fenstertext(rahmen));
    // The k = f(t) legend of the sample file would cover the plan.
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));

    PostMessageW(rahmen, WM_COMMAND, 106, 0);
    HWND wahl = p.dialog(L"Export", warten);
    ASSERT_NE(wahl, nullptr);
    const std::wstring wahltexte = dialogtexte(wahl);
    EXPECT_NE(wahltexte.find(L"Normale ASCII-Datei"), std::wstring::npos) << utf8(wahltexte);
    EXPECT_NE(wahltexte.find(L"Datei für QOR-FENDRO"), std::wstring::npos) << utf8(wahltexte);
    ASSERT_TRUE(knopfdruecken(wahl, L"Normale ASCII-Datei"));
    ASSERT_TRUE(knopfdruecken(wahl, L"OK"));
    ASSERT_TRUE(p.dialogweg(wahl, warten));

    HWND trenner = p.dialog(L"ASCII schreiben", warten);
    ASSERT_NE(trenner, nullptr);
    EXPECT_NE(dialogtexte(trenner).find(L"Trennzeichen Spalte:"), std::wstring::npos) << utf8(dialogtexte(trenner));
    ASSERT_TRUE(knopfdruecken(trenner, L"Semikolon"));
    ASSERT_TRUE(knopfdruecken(trenner, L"OK"));
    ASSERT_TRUE(p.dialogweg(trenner, warten));

    ASSERT_TRUE(dateinamegeben(p, txt, warten));
    ASSERT_TRUE(wartedatei(txt));
    // A plain table is written without a success box.
    EXPECT_EQ(p.dialog(L"", 500), nullptr);

    const auto z = zeilen(lesen(txt));
    const std::int32_t n = beispielknotenanzahl(v);
    // One heading line and one line per node, so z[k] is the row of node k, counted from 1.
    ASSERT_EQ(z.size(), static_cast<std::size_t>(n) + 1);
    EXPECT_EQ(z[0], "Punkt x y Potential Q vx vy ix iy");
    // Uniform flow along x: Darcy velocity k i over the effective porosity.
    const double i = 0.001;
    // For example, a khx of 0.002 and a neff of 0.2 would give 0.002 * 0.001 / 0.2 = 0.00001.
    const double vx = beispielboden(v, 1).khx * i / beispielboden(v, 1).neff;
    // Samples the first two rows, the middle and the last; with n = 20 these would be 1, 2, 10 and
    // 20.
    for (const std::int32_t k : {1, 2, n / 2, n}) {
        SCOPED_TRACE(k);
        const auto f = felder(z[static_cast<std::size_t>(k)], ';');
        // Nine columns give ten fields, because each row ends with a separator; the last field is
        // therefore empty.
        ASSERT_EQ(f.size(), 10u) << z[static_cast<std::size_t>(k)];
        EXPECT_EQ(f[0], "P" + std::to_string(k));
        const double x = beispielx(v, k), y = beispiely(v, k);
        // Coordinates, potential and quantity must match as text, so their number format is tested
        // too; the velocities and gradients below are compared as numbers.
        EXPECT_EQ(f[1], standard(x));
        EXPECT_EQ(f[2], standard(y));
        EXPECT_EQ(f[3], standard(beispielpotential(v, x, y, 0)));
        EXPECT_EQ(f[4], standard(beispielmenge(v, k, 0)));
        const double soll[] = {vx, 0.0, i, 0.0};
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(f[5 + j].size(), 23u) << f[5 + j];
            // The tolerance is relative, with a floor for expected zeros: for 0 and for 0.001
            // alike it is 1e-12 * 1e-3 = 1e-15.
            EXPECT_NEAR(std::strtod(f[5 + j].c_str(), nullptr), soll[j], 1e-12 * std::max(1e-3, std::fabs(soll[j])));
        }
        EXPECT_EQ(f[9], "");
    }

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(kvr).c_str());
    DeleteFileW(breitertext(txt).c_str());
}

// "ASCII-Raster" (403) as the first export after the start: "Save" with
// the name the save dialog proposes writes the raster there (the program's
// name with ".txt" in the folder it started in).
TEST(programm, asciirastervorschlag) {
    const std::string ordner = tempordner() + "kruvraster\\";
    // The result is ignored, since the folder may still exist from an earlier run.
    CreateDirectoryW(breitertext(ordner).c_str(), nullptr);
    const std::string kvr = ordner + "raster.kvr", txt = ordner + "QOR-KRUV.txt";
    DeleteFileW(breitertext(txt).c_str());
    rbeispielvorgabe v;
    v.nx = 4;
    v.ny = 3;
    v.boeden = 1;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    wchar_t alt[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, alt);
    // A new process inherits the current directory of the one that starts it, so the test switches
    // just for the start and then goes back.
    SetCurrentDirectoryW(breitertext(ordner).c_str());
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    SetCurrentDirectoryW(alt);
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"raster.kvr", warten)) << utf8(fenstertext(rahmen));

    PostMessageW(rahmen, WM_COMMAND, 403, 0);
    ASSERT_EQ(dialogknopf(p, L"ASCII", L"OK", warten), "");
    HWND dlg = p.dialog(L"", warten);
    ASSERT_NE(dlg, nullptr);
    PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    const bool weg = p.dialogweg(dlg, 5000);
    if (!weg) {
        // A dialog left open would block closing the program, so it is cancelled first and the
        // failure is reported afterwards.
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(p.dialogweg(dlg, warten));
    }
    EXPECT_TRUE(weg) << "the save dialog stayed open";
    // Without a closed dialog no file is expected, so the long wait is skipped and the line count
    // below must be 0 instead of 26.
    EXPECT_TRUE(!weg || wartedatei(txt));
    EXPECT_EQ(zeilen(lesen(txt)).size(), weg ? 26u : 0u);

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(kvr).c_str());
    DeleteFileW(breitertext(txt).c_str());
    // Removing works on an empty folder that no process uses as its current directory, so the
    // program must have ended and both files must be deleted before.
    RemoveDirectoryW(breitertext(ordner).c_str());
}

}  // namespace

}  // namespace exporte_win32_test
