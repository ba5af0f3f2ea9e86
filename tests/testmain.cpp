#include <gtest/gtest.h>

#include "platform/headless/system.h"
#include "platform/plattform.h"

// Every test executable starts on the headless platform; Win32 tests
// install the real services themselves.
int main(int argc, char** argv) {
    static theadlesssystem system;
    plattform.system = &system;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
