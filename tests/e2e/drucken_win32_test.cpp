#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

constexpr int warten = 30000;

// Closes whatever dialog the program shows within a moment; true when one
// was there.
bool dialogschliessen(tprogramm& p, int millisekunden) {
    HWND d = p.dialog(L"", millisekunden);
    if (d == nullptr) {
        return false;
    }
    PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(p.dialogweg(d, warten));
    return true;
}

// The print commands on a machine that may have no printer: each ends in a
// dialog that can be closed or in nothing, and the program goes on.
TEST(drucken, befehleohnedruckerlaufendurch) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "druck.kvr";
    ASSERT_TRUE(beispieldateischreiben(rbeispielvorgabe{}, kvr));
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"druck.kvr", warten)) << utf8(fenstertext(rahmen));

    // Ctrl+P and the printer set-up.
    for (const int befehl : {199, 110, 199}) {
        SCOPED_TRACE(befehl);
        PostMessageW(rahmen, WM_COMMAND, static_cast<WPARAM>(befehl), 0);
        while (dialogschliessen(p, 2000)) {
        }
        ASSERT_NE(WaitForSingleObject(p.prozess(), 0), WAIT_OBJECT_0) << "the program ended";
    }

    // The list of multi-file printing, empty.
    PostMessageW(rahmen, WM_COMMAND, 112, 0);
    HWND liste = p.dialog(L"Mehrere Dateien drucken", warten);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(fenstertext(liste), L"Mehrere Dateien drucken (0)");
    EXPECT_NE(dialogtexte(liste).find(L"Datei-Liste:"), std::wstring::npos) << utf8(dialogtexte(liste));
    EXPECT_TRUE(bmpschreiben(ruhigesbild(liste, warten), ordner + "mehrfachdruck.bmp"));
    ASSERT_TRUE(knopfdruecken(liste, L"Abbruch"));
    ASSERT_TRUE(p.dialogweg(liste, warten));

    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    EXPECT_EQ(p.warteende(warten), 0);
    DeleteFileW(breitertext(kvr).c_str());
}

}  // namespace
