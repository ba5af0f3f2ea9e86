#pragma once
#include <cstdint>
#include <vector>

#include "base/schrift.h"

// The ".STZ" vector-font format: three magic words, four zone words, then
// glyphs 1 to 255 (count, advance, count segments). All 16-bit little-endian.
enum class tstzergebnis { gut, fehlerhaft, speichermangel };

// Reads a whole ".STZ" image: the zones, the derived heights, maxbreite and
// the glyph table of ziel. Every count, every coordinate and the zone sizes
// are checked; ziel is written only when the whole file is sound, and its
// slot fields (artset, charsetgeladen, charname) are never touched.
[[nodiscard]] tstzergebnis stzlesen(const std::uint8_t* daten, std::size_t groesse, t_char_vec& ziel);

// The file image of a set (y written from the descender's lower edge).
std::vector<std::uint8_t> stzschreiben(const t_char_vec& satz);

// The longest file that can still hold meaningful data; readers stop there.
constexpr std::size_t stzhoechstgroesse = 14 + 255 * (4 + std::size_t{32767} * 8);
