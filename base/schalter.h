#pragma once
#include <cstdint>

// The yes/no switches of the settings, dialogs and files: 5 yes, 6 no.
constexpr std::int32_t schalterja = 5;
constexpr std::int32_t schalternein = 6;
constexpr std::int32_t schalter(bool ja) { return ja ? schalterja : schalternein; }
