#include <gtest/gtest.h>

#include "base/zuletzt.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "tests/dienste.h"

// Every test executable starts on the headless system and the host's file
// system; tests that need another service install it in their fixture, and
// Win32 tests install the real services themselves.
int main(int argc, char** argv) {
    static theadlesssystem system;
    static theadlessdateisystem dateisystem;
    static tdienste grund;
    grund.setze(&system).setze(&dateisystem);
    // Tests look at the queue on every call; the spacing has its own test.
    abbruchabfrage.abstand = std::chrono::milliseconds(0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
