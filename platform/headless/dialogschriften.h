#pragma once
#include <cstdint>
#include <span>

#include "platform/dialoge.h"

// A dialog font as Wine draws it on a screen of 96 dots per inch, measured
// once there (GetTextExtentPoint32W of each character alone, in the font
// the builder asks for): its base units and each character's advance in
// pixels. A line's width is the sum of its characters' advances.
struct rweiteresbreite {
    char16_t zeichen;
    std::uint8_t breite;
};

struct rdialogschriftbild {
    rdialogschrift schrift;                      // the font the builder names
    rdialogschriftmass mass;                     // as the screen gives its base units
    std::span<const std::uint8_t, 224> breiten;  // codes 32 to 255, 0 where not measured
    std::span<const rweiteresbreite> weitere;    // further codes of the program's texts, ascending
    // The advance of c; a character not measured counts as the average.
    int breite(char16_t c) const;
};

// The dialog fonts of the Wine rig's two setups: the first prefix draws
// "ms sans serif" in DejaVu Sans and "arial" in Liberation Sans, the
// Liberation prefix both in Liberation Sans.
std::span<const rdialogschriftbild> dejavudialogschriften();
std::span<const rdialogschriftbild> liberationdialogschriften();
