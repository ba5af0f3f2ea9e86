#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Pictures placed on a drawing: what the system decodes itself (its image
// codecs and metafiles) and the PDF renderer library loaded at run time.

// The largest picture held: per side and in all. Every reader checks the
// size it reads against these before it allocates anything.
inline constexpr std::int64_t bildmaxseite = 16384;
inline constexpr std::int64_t bildmaxpixel = std::int64_t{1} << 26;
inline bool bildgroesseerlaubt(std::int64_t breite, std::int64_t hoehe) {
    return breite > 0 && hoehe > 0 && breite <= bildmaxseite && hoehe <= bildmaxseite &&
           breite * hoehe <= bildmaxpixel;
}

// A decoded raster: rows from the top, each pixel 0x00RRGGBB (the bytes
// blue, green, red, 0 in memory), opaque.
struct rraster {
    int breite = 0;
    int hoehe = 0;
    std::vector<std::uint32_t> pixel;
};

// A Windows or enhanced metafile held by the system, played into a
// rectangle of a surface.
struct tmetainhalt {
    tmetainhalt() = default;
    tmetainhalt(const tmetainhalt&) = delete;
    tmetainhalt& operator=(const tmetainhalt&) = delete;
    virtual ~tmetainhalt() = default;
    // Its size in pixels of the screen.
    virtual int breite() const = 0;
    virtual int hoehe() const = 0;
};

// The formats the system's codecs may be asked for.
enum class tsystembildformat { bmp, jpeg, png, tiff, gif };

// What became of a question to the system's codecs.
enum class tdekodierung {
    nichtzustaendig,                           // the system has no codec for it: the caller decodes
    fehler,                                    // broken, or larger than the cap
    gelesen
};

// The renderer of PDF pages: one library with its function.
struct tpdfbibliothek {
    tpdfbibliothek() = default;
    tpdfbibliothek(const tpdfbibliothek&) = delete;
    tpdfbibliothek& operator=(const tpdfbibliothek&) = delete;
    virtual ~tpdfbibliothek() = default;
    // Page seite of the PDF at pfad rendered at dpi into bmp (a BMP file's
    // bytes); seitenzahl receives the file's page count. The function's
    // result: negative on failure (also when it raised).
    virtual int seite(const std::string& pfad, int seite, int dpi, int& seitenzahl, std::vector<std::uint8_t>& bmp) = 0;
};

struct tbilder {
    tbilder() = default;
    tbilder(const tbilder&) = delete;
    tbilder& operator=(const tbilder&) = delete;
    virtual ~tbilder() = default;

    // Decodes a file's bytes of that format by the system's codecs into
    // bild (at most the cap in size).
    virtual tdekodierung dekodieren(tsystembildformat format, std::span<const std::uint8_t> daten, rraster& bild) = 0;
    // A Windows (placeable or plain) or enhanced metafile from its bytes;
    // null when it is none or cannot be played here.
    virtual std::shared_ptr<const tmetainhalt> metadatei(std::span<const std::uint8_t> daten) = 0;
    // The renderer library at name (a bare name is searched only in the
    // program's and the system's folders) with its function; null and
    // fehlertext the system's text for the failure when it cannot be loaded.
    virtual std::unique_ptr<tpdfbibliothek> bibliothekladen(const std::string& name, const std::string& funktion,
                                                            std::string& fehlertext) = 0;
};
