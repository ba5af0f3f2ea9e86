#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

constexpr int ikonenbildgroesse = 26;          // pixels, square

// The pictures of the built-in icon-bar buttons, drawn by the program:
// ikonenbildgroesse × ikonenbildgroesse pixels, rows from the top, each
// pixel 0x00RRGGBB. False for a name that is not one of them.
[[nodiscard]] bool ikonenpixel(std::string_view name, std::vector<std::uint32_t>& pixel);
