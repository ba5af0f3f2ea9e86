#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/zeichenflaeche.h"

// The polyline through the mesh nodes knoten[1..n], each node marked with
// its number, as the section and the flow-rate section are picked: in the
// plan's mapping, in the raster mode zeichenart (not-XOR while it is
// picked) with the pen stiftsetzen chooses. mitdc: on the view's own device context. A list
// with a node outside the loaded mesh draws nothing.
void knotenzugzeichnen(const std::vector<std::int32_t>& knoten, std::int32_t n, trastermodus zeichenart, bool mitdc,
                       const std::function<void()>& stiftsetzen);
