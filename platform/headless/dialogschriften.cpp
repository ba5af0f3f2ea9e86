/*
 * Gives the advance of single characters from fixed tables, so dialog text can be measured with no
 * screen or font at hand. Each font joins a table for the codes 32 to 255 with a sorted list of
 * higher codes; breite tries the table, then the list, then falls back to the font's average
 * width. Two sets of these fonts are handed out as views of constant arrays. Both sets use the 12
 * pixel tables, so a change there shows in both.
 */
#include "platform/headless/dialogschriften.h"

#include <algorithm>

namespace {

// Measured under Wine 8 with Debian's fonts-dejavu-core and fonts-liberation.
// DejaVu Sans at 11 pixels: "ms sans serif" 8 in the rig's first prefix.
constexpr std::uint8_t dejavubreiten[224] = {
    4,  4, 5, 9, 7, 10, 9,  3, 4, 4,  6, 9, 4, 4,  4,  4, 7, 7, 7, 7, 7, 7, 7, 7,  7, 7, 4, 4, 9,  9,  9,  6,
    11, 8, 8, 8, 8, 7,  6,  9, 8, 3,  3, 7, 6, 9,  8,  9, 7, 9, 8, 7, 7, 8, 8, 11, 8, 7, 8, 4, 4,  4,  9,  6,
    6,  7, 7, 6, 7, 7,  4,  7, 7, 3,  3, 6, 3, 11, 7,  7, 7, 7, 5, 6, 4, 7, 7, 9,  7, 7, 6, 7, 4,  7,  9,  0,
    0,  0, 0, 0, 0, 0,  0,  0, 0, 0,  0, 0, 0, 0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0,  0,  0,  0,
    4,  4, 7, 7, 7, 7,  4,  6, 6, 11, 5, 7, 9, 4,  11, 6, 6, 9, 4, 4, 6, 7, 7, 4,  6, 4, 5, 7, 11, 11, 11, 6,
    8,  8, 8, 8, 8, 8,  11, 8, 7, 7,  7, 7, 3, 3,  3,  3, 9, 8, 9, 9, 9, 9, 9, 9,  9, 8, 8, 8, 8,  7,  7,  7,
    7,  7, 7, 7, 7, 7,  11, 6, 7, 7,  7, 7, 3, 3,  3,  3, 7, 7, 7, 7, 7, 7, 7, 9,  7, 7, 7, 7, 7,  7,  7,  7};
// breite finds entries here by bisection, so the codes must stay ascending. An entry out of place
// can hide itself or others, which then silently measure as the average width.
constexpr rweiteresbreite dejavuweitere[] = {
    {0x0152, 12}, {0x0153, 11}, {0x0160, 7},  {0x0161, 6}, {0x0178, 7},  {0x017D, 8},  {0x017E, 6}, {0x0192, 4},
    {0x02C6, 6},  {0x02DC, 6},  {0x0413, 7},  {0x0420, 7}, {0x042F, 8},  {0x0430, 7},  {0x0431, 7}, {0x0437, 6},
    {0x0438, 7},  {0x0439, 7},  {0x043A, 7},  {0x043B, 7}, {0x043C, 8},  {0x043D, 7},  {0x0441, 6}, {0x0443, 7},
    {0x044B, 9},  {0x2013, 6},  {0x2014, 11}, {0x2018, 4}, {0x2019, 4},  {0x201A, 4},  {0x201C, 6}, {0x201D, 6},
    {0x201E, 6},  {0x2020, 6},  {0x2021, 6},  {0x2022, 6}, {0x2026, 11}, {0x2030, 15}, {0x2039, 4}, {0x203A, 4},
    {0x20AC, 7},  {0x2122, 11}, {0x2192, 9}};

// Liberation Sans at 11 pixels: "ms sans serif" 8 in the Liberation prefix.
constexpr std::uint8_t liberation11breiten[224] = {
    3,  3, 4, 6, 6, 10, 7,  2, 4, 4, 4, 6, 3, 4, 3, 3, 6, 6, 6, 6, 6, 6, 6, 6,  6, 6, 3, 3, 6, 6, 6, 6,
    11, 7, 7, 8, 8, 7,  7,  9, 8, 3, 6, 7, 6, 9, 8, 9, 7, 9, 8, 7, 7, 8, 7, 10, 7, 7, 7, 3, 3, 3, 5, 6,
    4,  6, 6, 6, 6, 6,  3,  6, 6, 2, 2, 6, 2, 9, 6, 6, 6, 6, 4, 6, 3, 6, 6, 8,  6, 6, 6, 4, 3, 4, 6, 0,
    0,  0, 0, 0, 0, 0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,
    3,  4, 6, 6, 6, 6,  3,  6, 4, 8, 4, 6, 6, 4, 8, 6, 4, 6, 4, 4, 4, 6, 6, 3,  4, 4, 4, 6, 9, 9, 9, 7,
    7,  7, 7, 7, 7, 7,  11, 8, 7, 7, 7, 7, 3, 3, 3, 3, 8, 8, 9, 9, 9, 9, 9, 6,  9, 8, 8, 8, 8, 7, 7, 7,
    6,  6, 6, 6, 6, 6,  10, 6, 6, 6, 6, 6, 3, 3, 3, 3, 6, 6, 6, 6, 6, 6, 6, 6,  7, 6, 6, 6, 6, 6, 6, 6};
// Holds the same codes as dejavuweitere; a code added to one list alone would get the average
// width in the other fonts.
constexpr rweiteresbreite liberation11weitere[] = {
    {0x0152, 11}, {0x0153, 10}, {0x0160, 7},  {0x0161, 6}, {0x0178, 7},  {0x017D, 7},  {0x017E, 6}, {0x0192, 6},
    {0x02C6, 4},  {0x02DC, 4},  {0x0413, 6},  {0x0420, 7}, {0x042F, 8},  {0x0430, 6},  {0x0431, 6}, {0x0437, 5},
    {0x0438, 6},  {0x0439, 6},  {0x043A, 5},  {0x043B, 6}, {0x043C, 8},  {0x043D, 6},  {0x0441, 6}, {0x0443, 6},
    {0x044B, 8},  {0x2013, 6},  {0x2014, 11}, {0x2018, 2}, {0x2019, 2},  {0x201A, 2},  {0x201C, 4}, {0x201D, 4},
    {0x201E, 4},  {0x2020, 6},  {0x2021, 6},  {0x2022, 4}, {0x2026, 11}, {0x2030, 11}, {0x2039, 4}, {0x203A, 4},
    {0x20AC, 6},  {0x2122, 11}, {0x2192, 11}};

// Liberation Sans at 12 pixels: "arial" 9 in both prefixes.
constexpr std::uint8_t liberation12breiten[224] = {
    3,  3, 4, 7, 7, 11, 8,  2, 4, 4, 5, 7, 3, 4,  3, 3, 7, 7, 7, 7, 7, 7, 7, 7,  7, 7, 3, 3, 7,  7,  7,  7,
    12, 8, 8, 9, 9, 8,  7,  9, 9, 3, 6, 8, 7, 10, 9, 9, 8, 9, 9, 8, 7, 9, 8, 11, 8, 8, 7, 3, 3,  3,  6,  7,
    4,  7, 7, 6, 7, 7,  3,  7, 7, 3, 3, 6, 3, 10, 7, 7, 7, 7, 4, 6, 3, 7, 6, 9,  6, 6, 6, 4, 3,  4,  7,  0,
    0,  0, 0, 0, 0, 0,  0,  0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0,  0,  0,  0,
    3,  4, 7, 7, 7, 7,  3,  7, 4, 9, 4, 7, 7, 4,  9, 7, 5, 7, 4, 4, 4, 7, 6, 3,  4, 4, 4, 7, 10, 10, 10, 7,
    8,  8, 8, 8, 8, 8,  12, 9, 8, 8, 8, 8, 3, 3,  3, 3, 9, 9, 9, 9, 9, 9, 9, 7,  9, 9, 9, 9, 9,  8,  8,  7,
    7,  7, 7, 7, 7, 7,  11, 6, 7, 7, 7, 7, 3, 3,  3, 3, 7, 7, 7, 7, 7, 7, 7, 7,  7, 7, 7, 7, 7,  6,  7,  6};
constexpr rweiteresbreite liberation12weitere[] = {
    {0x0152, 12}, {0x0153, 11}, {0x0160, 8},  {0x0161, 6}, {0x0178, 8},  {0x017D, 7},  {0x017E, 6}, {0x0192, 7},
    {0x02C6, 4},  {0x02DC, 4},  {0x0413, 7},  {0x0420, 8}, {0x042F, 9},  {0x0430, 7},  {0x0431, 7}, {0x0437, 6},
    {0x0438, 7},  {0x0439, 7},  {0x043A, 5},  {0x043B, 7}, {0x043C, 8},  {0x043D, 7},  {0x0441, 6}, {0x0443, 6},
    {0x044B, 9},  {0x2013, 7},  {0x2014, 12}, {0x2018, 3}, {0x2019, 3},  {0x201A, 3},  {0x201C, 4}, {0x201D, 4},
    {0x201E, 4},  {0x2020, 7},  {0x2021, 7},  {0x2022, 4}, {0x2026, 12}, {0x2030, 12}, {0x2039, 4}, {0x203A, 4},
    {0x20AC, 7},  {0x2122, 12}, {0x2192, 12}};

// The scroll bar's width: Wine's SM_CXVSCROLL.
constexpr int rollbalken = 17;

// The braces hold average character width, height and scroll bar width. The order counts for
// callers that take the first font of a set, as the caption measurement in dialoge.h is said to
// do.
const rdialogschriftbild dejavubilder[] = {
    {{"ms sans serif", 8}, {7, 13, rollbalken}, dejavubreiten, dejavuweitere},
    {{"arial", 9}, {7, 14, rollbalken}, liberation12breiten, liberation12weitere},
};

// Differs from dejavubilder in the first font only.
const rdialogschriftbild liberationbilder[] = {
    {{"ms sans serif", 8}, {6, 12, rollbalken}, liberation11breiten, liberation11weitere},
    {{"arial", 9}, {7, 14, rollbalken}, liberation12breiten, liberation12weitere},
};

}  // namespace

// A 0 in the table means not measured rather than zero width. In the first font of dejavubilder,
// code 65 reads index 33 and gives 8, 0x20AC is past the table and gives 7 from the list, and code
// 127 has a 0 and no list entry, so it gives the average, 7.
int rdialogschriftbild::breite(char16_t c) const {
    // The range test must come before the subtraction is used: 32 to 255 map to 0 to 223, while a
    // smaller code would wrap round to a huge index.
    if (c >= 32 && c <= 255 && breiten[c - 32u] != 0) {
        return breiten[c - 32u];
    }
    const auto w = std::lower_bound(weitere.begin(), weitere.end(), c,
                                    [](const rweiteresbreite& e, char16_t z) { return e.zeichen < z; });
    // lower_bound may stop at the end or at a larger code, so both are ruled out first: 0x2015
    // lands on 0x2018 and gets the average.
    return w != weitere.end() && w->zeichen == c ? w->breite : mass.zeichenbreite;
}

// The array lasts as long as the program, so the returned view does not expire.
std::span<const rdialogschriftbild> dejavudialogschriften() { return dejavubilder; }

std::span<const rdialogschriftbild> liberationdialogschriften() { return liberationbilder; }
