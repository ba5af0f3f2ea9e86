#pragma once
#include <string>
#include <string_view>

// UTF-8 inside, UTF-16 only at the W calls.
std::wstring breit(std::string_view utf8);
std::string schmal(std::wstring_view utf16);
