#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The fields of a Windows LOGFONT in our own types. The face name is UTF-8
// and holds at most 31 UTF-16 units, as the Windows record does.
struct rlogfont {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName;

    bool operator==(const rlogfont&) const = default;
};

constexpr int logfontnamelaenge = 31;          // UTF-16 units without the terminator

// The face name cut to 31 UTF-16 units, never inside a character.
std::string logfontname(std::string_view name);
