#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The ".STZ" vector-font format: three magic words, four zone words, then
// glyphs 1 to 255 (count, advance, count segments). All 16-bit little-endian.
struct rglyphenstrich {
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // y from the base line, upwards
    friend bool operator==(const rglyphenstrich&, const rglyphenstrich&) = default;
};

struct rglyphe {
    std::int16_t breite = 0;                   // advance in glyph units
    std::vector<rglyphenstrich> striche;       // anzahl = striche.size()
    friend bool operator==(const rglyphe&, const rglyphe&) = default;
};

struct rvektorsatz {
    std::int16_t sperrung = 0;
    std::int16_t unterlaenge = 0;
    std::int16_t mittellaenge = 0;
    std::int16_t oberlaenge = 0;
    std::int16_t versalhoehe = 0;              // mittellaenge + oberlaenge
    std::int16_t maxhoehe = 0;                 // all three zones
    std::int16_t maxbreite = 0;                // largest advance of glyphs 1..255
    std::array<rglyphe, 256> c;                // entry 0 stays empty
};

enum class tstzergebnis { gut, fehlerhaft, speichermangel };

// Reads a whole ".STZ" image into a fresh record. Every count, every
// coordinate and the zone sizes are checked; the target is written only
// when the whole file is sound.
[[nodiscard]] tstzergebnis stzlesen(const std::uint8_t* daten, std::size_t groesse, rvektorsatz& ziel);

// The file image of a record (y written from the descender's lower edge).
std::vector<std::uint8_t> stzschreiben(const rvektorsatz& satz);

// The longest file that can still hold meaningful data; readers stop there.
constexpr std::size_t stzhoechstgroesse = 14 + 255 * (4 + std::size_t{32767} * 8);
