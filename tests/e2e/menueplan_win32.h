#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The flow menu bar of the system kind as the program builds it, with the
// recent files after the first popup: each popup's title and its items
// (an empty text for a separator). Wine keeps a menu in the process that
// made it, so the driver builds its own.
struct rmenuepopupliste {
    std::wstring titel;
    std::vector<std::wstring> eintraege;
};
std::vector<rmenuepopupliste> stroemungsmenue(std::int32_t systemart, const std::vector<std::string>& dateien);
// The same for heat (waerme) or concentration results.
std::vector<rmenuepopupliste> transportmenue(bool waerme);
