#pragma once
#include <cstdint>

// Keys and mouse messages of the view, offered to the objects on the sheet
// in a fixed order; the first that takes a message ends its routing.

// Virtual-key codes of the keys the view knows.
namespace taste {
constexpr int escape = 0x1B, f1 = 0x70, f2 = 0x71, f3 = 0x72, f6 = 0x75, f7 = 0x76, f9 = 0x78, f11 = 0x7A;
}

void tastegedrueckt(int taste, bool strg);

enum class tmausart { bewegung, linksab, linksauf, linksdoppel, rechtsab, rechtsauf, rechtsdoppel };
void mausnachricht(tmausart art, int x, int y);
// The wheel forwarded by the frame; false before data are loaded.
bool mausrad(int delta, int x, int y, bool);
