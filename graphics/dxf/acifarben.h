#pragma once
#include <array>
#include <cstdint>

#include "platform/farbe.h"

// The colour-index palette of DXF files (indices 1 to 255) as the writer
// and the reader use it.

constexpr int acifarbenanzahl = 255;

// The palette colour of index n; black for any index outside 1..255.
rcolor_ext getacifarbe(int n);
void getacifarbe(int n, rcolor_ext& farbe);
