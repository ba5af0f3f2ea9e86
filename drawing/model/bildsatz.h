#pragma once
#include <cstdint>

#include "base/textzeilen.h"
#include "drawing/model/bittmap.h"

// Text forms of a picture of their own: its record in drawing-file output
// and the old single-picture block.

// A picture's record in drawing-file output (device 40), with the layer
// line the drawing-file reader expects after it.
void bildzeichnungssatz(tbittmap& b, std::int32_t ebene);

// The old single-picture block.
void bildsave(tbittmap& b, tzeilenschreiber& f);
// Reads the block; with mitladen the picture takes it and loads its file
// (asking for another folder when it is missing), else it is passed over.
// False only when the text ends or a number is unreadable.
[[nodiscard]] bool bildload(tbittmap& b, tzeilenleser& f, bool mitladen, double dx);
[[nodiscard]] bool bilddummyload(tzeilenleser& f);
// The folder becomes the file name; loads the file when it exists.
bool ladefuerklemmbrett(tbittmap& b);
