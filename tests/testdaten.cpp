#include "tests/testdaten.h"

// The path comes from the build on this file's command line only, so the
// other test files compile the same in every checkout.
std::string testdaten() { return KRUV_TESTDATEN; }
