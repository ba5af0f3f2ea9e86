#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "results/plan.h"
#include "shell/begleitdatei.h"
#include "shell/einstellungsdatei.h"
#include "shell/projektbloecke.h"
#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace projektdateien_win32_test {

namespace {

constexpr int warten = 30000;
// Edit fields of the coordinates dialog: items 2, 4, 6, 8.
constexpr int feldx = 102, feldy = 104, feldmsx = 106, feldmsy = 108;

void schreiben(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(breitertext(pfad).c_str(), std::ios::binary)
        .write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

std::wstring feld(HWND dialog, int id) { return fenstertext(GetDlgItem(dialog, id)); }

// The quit command; a question about unsaved work is answered yes.
bool beenden(tprogramm& p) {
    PostMessageW(p.rahmen(0), WM_COMMAND, 114, 0);
    if (HWND frage = p.dialog(L"", 2000)) {
        (void)knopfdruecken(frage, L"ja");
    }
    return p.warteende(warten) == 0;
}

rbeispielvorgabe vorgabe() {
    rbeispielvorgabe v;
    v.nx = 12;
    v.ny = 6;
    return v;
}

// The settings file of the start folder is in force after start.
TEST(projektdateien, einstellungenausdemstartordner) {
    const std::string ordner = tempordner() + "kruv_alg\\";
    CreateDirectoryW(breitertext(ordner).c_str(), nullptr);
    const std::string kvr = ordner + "a.kvr", alg = ordner + "QOR-KRUV.alg";
    ASSERT_TRUE(beispieldateischreiben(vorgabe(), kvr));
    planzuruecksetzen();
    plan.schriftgroesseachsen = 37;
    schreiben(alg, einstellungstext());
    wchar_t vorher[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, vorher);
    ASSERT_TRUE(SetCurrentDirectoryW(breitertext(ordner).c_str()));
    {
        tprogramm p(L"\"" + breitertext(kvr) + L"\"");
        SetCurrentDirectoryW(vorher);
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"a.kvr", warten));
        PostMessageW(rahmen, WM_COMMAND, 606, 0);
        HWND dialog = p.dialog(L"Schrift", warten);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(feld(dialog, 102), L"  3.7");
        ASSERT_TRUE(knopfdruecken(dialog, L"Abbruch"));
        ASSERT_TRUE(p.dialogweg(dialog, warten));
        EXPECT_TRUE(beenden(p));
    }
    SetCurrentDirectoryW(vorher);
    DeleteFileW(breitertext(alg).c_str());
    DeleteFileW(breitertext(kvr).c_str());
    RemoveDirectoryW(breitertext(ordner).c_str());
}

// A companion file beside the result file gives the world window, which the
// coordinates dialog shows; the numbers typed there set the window that the
// dialog shows the next time.
TEST(projektdateien, begleitdateiundbildkoordinaten) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "begleit.kvr", da2 = ordner + "begleit.da2";
    ASSERT_TRUE(beispieldateischreiben(vorgabe(), kvr));
    planzuruecksetzen();
    plan.xm1 = -11;
    plan.ym1 = -22;
    plan.xm2 = 1333;
    plan.ym2 = 1444;
    schreiben(da2, begleittext(1));
    {
        tprogramm p(L"\"" + breitertext(kvr) + L"\"");
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"begleit.kvr", warten));
        PostMessageW(rahmen, WM_COMMAND, 603, 0);
        HWND dialog = p.dialog(L"Bildkoordinaten", warten);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(feld(dialog, feldx), L"  -11.0000");
        EXPECT_EQ(feld(dialog, feldy), L"  -22.0000");
        SetDlgItemTextW(dialog, feldx, L"250");
        SetDlgItemTextW(dialog, feldy, L"-75,5");
        SetDlgItemTextW(dialog, feldmsx, L"5000");
        SetDlgItemTextW(dialog, feldmsy, L"2500");
        ASSERT_TRUE(knopfdruecken(dialog, L"OK"));
        ASSERT_TRUE(p.dialogweg(dialog, warten));
        PostMessageW(rahmen, WM_COMMAND, 603, 0);
        dialog = p.dialog(L"Bildkoordinaten", warten);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(feld(dialog, feldx), L"  250.0000");
        EXPECT_EQ(feld(dialog, feldy), L"  -75.5000");
        EXPECT_EQ(feld(dialog, feldmsx), L" 5000.0000");
        EXPECT_EQ(feld(dialog, feldmsy), L" 2500.0000");
        ASSERT_TRUE(knopfdruecken(dialog, L"Abbruch"));
        ASSERT_TRUE(p.dialogweg(dialog, warten));
        EXPECT_TRUE(beenden(p));
    }
    DeleteFileW(breitertext(da2).c_str());
    DeleteFileW(breitertext(kvr).c_str());
}

}  // namespace

}  // namespace projektdateien_win32_test
