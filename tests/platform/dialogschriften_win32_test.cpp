#include "platform/headless/dialogschriften.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/headless/dialoge.h"
#include "platform/win32/dialoge.h"
#include "tests/testdaten.h"

namespace dialogschriften_win32_test {

namespace {

// The face this prefix puts in the place of "MS Sans Serif"; empty where
// none is set.
std::wstring vorlagenersatz() {
    wchar_t wert[LF_FACESIZE] = {};
    DWORD groesse = sizeof wert;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes",
                     L"MS Sans Serif", RRF_RT_REG_SZ, nullptr, wert, &groesse) != ERROR_SUCCESS) {
        return {};
    }
    return wert;
}

// The recorder's tables of the dialog fonts give every text of the
// program, German and English, the width the screen gives it in this
// setup: base units and each line's width in pixels.
TEST(dialogschriftenwin32, tabellenwiederbildschirm) {
    const std::wstring ersatz = vorlagenersatz();
    theadlessdialoge tabelle;
    if (ersatz == L"DejaVu Sans") {
        tabelle.schriftbilder = dejavudialogschriften();
    } else if (ersatz == L"Liberation Sans") {
        tabelle.schriftbilder = liberationdialogschriften();
    } else {
        GTEST_SKIP() << "not a prefix of the rig";
    }
    twin32dialoge bildschirm;
    const std::string pfad = testdaten();
    std::ifstream ein(pfad.substr(0, pfad.rfind("tests/data")) + "resources/laufzeit/KRUV.qor");
    ASSERT_TRUE(ein);
    for (const rdialogschriftbild& b : tabelle.schriftbilder) {
        SCOPED_TRACE(b.schrift.name);
        rdialogschriftmass soll, ist;
        ASSERT_TRUE(bildschirm.schriftmessen(b.schrift, soll));
        ASSERT_TRUE(tabelle.schriftmessen(b.schrift, ist));
        EXPECT_EQ(ist.zeichenbreite, soll.zeichenbreite);
        EXPECT_EQ(ist.zeichenhoehe, soll.zeichenhoehe);
        EXPECT_EQ(ist.rollbalken, soll.rollbalken);
    }
    int zeilen = 0;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if ((zeile.rfind("D:", 0) != 0 && zeile.rfind("F:", 0) != 0) || zeile.find('\t') != std::string::npos) {
            continue;
        }
        const std::string text = zeile.substr(2);
        ++zeilen;
        for (const rdialogschriftbild& b : tabelle.schriftbilder) {
            int soll = 0, ist = 0;
            ASSERT_TRUE(bildschirm.textbreite(text, b.schrift, soll));
            ASSERT_TRUE(tabelle.textbreite(text, b.schrift, ist));
            EXPECT_EQ(ist, soll) << b.schrift.name << ": " << text;
        }
    }
    EXPECT_GT(zeilen, 1000);
}

}  // namespace

}  // namespace dialogschriften_win32_test
