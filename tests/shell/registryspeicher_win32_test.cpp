#include <windows.h>

#include <gtest/gtest.h>

#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/registry.h"
#include "shell/registryspeicher.h"

namespace registryspeicher_win32_test {

namespace {

constexpr char programm[] = "KRUV-Test-Registryspeicher";

void schluesselloeschen() {
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\QOR-Software\\KRUV-Test-Registryspeicher");
}

// The store on the real registry: 8-byte binary values, count as a DWORD,
// a value of another type or size is "not found".
TEST(registryspeicher, windowsregistry) {
    schluesselloeschen();
    twin32registry r;
    tdienste dienste;
    dienste.setze(&r);
    {
        tmyregistry neu(programm, "");
        double w = 0;
        EXPECT_FALSE(neu.getwert(1, w));
        neu.wertesetzen(6.0);
        EXPECT_TRUE(neu.schreiben());
    }
    {
        tmyregistry gelesen(programm, "");
        double w = 0;
        ASSERT_TRUE(gelesen.getwert(1, w));
        EXPECT_EQ(w, 6.0);
    }
    // Value 1 as a DWORD: not a real.
    ASSERT_TRUE(r.schreibezahl(programm, std::string(programm) + "tmyregistry1", 6));
    {
        tmyregistry falsch(programm, "");
        double w = 0;
        EXPECT_FALSE(falsch.getwert(1, w));
    }
    double w = 0;
    EXPECT_FALSE(r.liesreell(programm, "gibtesnicht", w));
    dienste.zuruecksetzen();
    schluesselloeschen();
}

}  // namespace

}  // namespace registryspeicher_win32_test
