#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bilder.h"

// The one front of picture files: the format is found by the content,
// then by the extension; the file is decoded once, into a raster or a
// metafile, and its size checked against the cap before anything of that
// size is allocated.

enum class tbildformat {
    unbekannt,
    keinleser,                                 // an offered format this program has no reader for
    bmp, jpeg, png, gif, tiff, targa, psd, pcx, sgi, pnm, wmf, emf, pdf
};

// By the first bytes; unbekannt when none fits.
tbildformat bildformatnachinhalt(std::span<const std::uint8_t> daten);
// By the extension (with its point, any case); unbekannt when not offered.
tbildformat bildformatnachendung(std::string_view endung);

// A picture as loaded: a raster, or a metafile.
struct rgeladenesbild {
    rraster raster;
    std::shared_ptr<const tmetainhalt> meta;
    int breite() const { return meta ? meta->breite() : raster.breite; }
    int hoehe() const { return meta ? meta->hoehe() : raster.hoehe; }
};

// Decodes a file's bytes; none when the format is unknown, has no reader,
// is broken or larger than the cap (PDF is not read here).
std::optional<rgeladenesbild> bildlesen(std::span<const std::uint8_t> daten, std::string_view endung);
// The same for a file (read through the file layer); none also when the
// file cannot be read.
std::optional<rgeladenesbild> bilddateilesen(const std::string& name);

// Decodes done so far (each picture is decoded once, at loading).
std::uint64_t bilddekodierungen();

// True when the bytes are a valid picture of a kind this program knows but
// does not read (arithmetic-coded, 12-bit, lossless or hierarchical JPEG;
// a large-document, Lab, multichannel, duotone or 32-bit PSD; a BMP holding
// a JPEG or PNG): a refused file of such a kind is reported as such, not
// as broken. Only the headers are looked at.
bool bildartnichtgelesen(std::span<const std::uint8_t> daten);
// The same for the start of a file.
bool bilddateiartnichtgelesen(const std::string& name);

// Our own readers, also for the tests: none when broken or too large.
std::optional<rraster> pnmlesen(std::span<const std::uint8_t> daten);
std::optional<rraster> pcxlesen(std::span<const std::uint8_t> daten);
std::optional<rraster> sgilesen(std::span<const std::uint8_t> daten);
// Photoshop files, raw or PackBits: RGB, grey and CMYK of 8 or 16 bits,
// indexed colours, bitmaps.
std::optional<rraster> psdlesen(std::span<const std::uint8_t> daten);
// Run-length BMPs (RLE8, RLE4), stored from the bottom; pixels the escapes
// leave out take colour 0. None when the data end before the picture
// does, or are broken.
std::optional<rraster> bmprlelesen(std::span<const std::uint8_t> daten);
// False when a Huffman table of a JPEG stream holds more codes than it
// can, or a scan uses a table the stream has not defined before it (tables
// 0 and 1 are the standard ones until defined) or a DC table of sizes past
// 15 (jpeglesen refuses such streams itself).
bool jpegtabellengueltig(std::span<const std::uint8_t> daten);
// The PNG stream without its empty IDAT chunks (legal, but the decoder
// copies from a null buffer for a leading one); none when a chunk before
// IEND is cut or claims more bytes than follow (the decoder would allocate
// them before it finds them missing). Anything else as it is.
std::optional<std::vector<std::uint8_t>> pngohneleeredaten(std::span<const std::uint8_t> daten);
// True when a TGA stream holds fewer bytes than the pixels its header
// states need (the decoder would read zeros for the rest).
bool targazukurz(std::span<const std::uint8_t> daten);
// The same for a PSD stream.
bool psdzukurz(std::span<const std::uint8_t> daten);
// False when a GIF stream ends before its trailer (or holds a block of no
// known kind before it).
bool gifvollstaendig(std::span<const std::uint8_t> daten);
