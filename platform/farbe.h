#pragma once
#include <cstdint>

// Colour and pen records of every picture.
struct rcolor_ext {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const rcolor_ext&, const rcolor_ext&) = default;
};

struct rstifttype_ext {
    float penwidth = 0.2f;                     // millimetres on the sheet
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const rstifttype_ext&, const rstifttype_ext&) = default;
};
