#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "platform/bilder.h"

// Our own JPEG reader: sequential and progressive Huffman coding (the
// standard tables where a stream defines none, as Motion-JPEG frames),
// 8-bit samples, grey, YCbCr or RGB, CMYK (Adobe's or without a marker)
// and YCCK. None when the stream is of a kind not read (arithmetic coding,
// 12 bits, lossless, hierarchical), broken, cut (inside its data, or
// before it ends with scans that have not given the whole picture) or
// larger than the cap. Damaged entropy-coded data may give a damaged
// picture, never more.
std::optional<rraster> jpeglesen(std::span<const std::uint8_t> daten);

// True when the bytes begin with the start marker (fill bytes before it
// allowed): content to be read as JPEG whatever the file's name.
bool jpegbeginn(std::span<const std::uint8_t> daten);
