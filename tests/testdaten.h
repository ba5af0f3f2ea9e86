#pragma once
#include <string>

// The folder of the test fixtures (tests/data of the source tree), without
// a trailing slash.
std::string testdaten();
