#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <new>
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

// The pixels of a raster: its own memory, or a decoder's buffer taken over
// as it is (a picture of 2^26 pixels is not copied once more).
class tpixelfeld {
public:
    tpixelfeld() = default;
    tpixelfeld(std::size_t n, std::uint32_t wert) { assign(n, wert); }
    tpixelfeld(std::initializer_list<std::uint32_t> werte) {
        assign(werte.size(), 0);
        std::size_t i = 0;
        for (const std::uint32_t w : werte) {
            (*this)[i++] = w;
        }
    }
    // Takes over n pixels at daten, released by frei.
    tpixelfeld(std::uint32_t* daten, std::size_t n, void (*frei)(void*)) : daten_(daten, frei), n_(n) {}

    void assign(std::size_t n, std::uint32_t wert) {
        daten_.reset();
        n_ = 0;
        if (n == 0) {
            return;
        }
        auto* p = static_cast<std::uint32_t*>(std::malloc(n * sizeof(std::uint32_t)));
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        daten_ = {p, &std::free};
        n_ = n;
        std::fill(p, p + n, wert);
    }
    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    std::uint32_t* data() { return daten_.get(); }
    const std::uint32_t* data() const { return daten_.get(); }
    std::uint32_t& operator[](std::size_t i) { return daten_.get()[i]; }
    const std::uint32_t& operator[](std::size_t i) const { return daten_.get()[i]; }
    std::uint32_t* begin() { return data(); }
    std::uint32_t* end() { return data() + n_; }
    const std::uint32_t* begin() const { return data(); }
    const std::uint32_t* end() const { return data() + n_; }

private:
    std::unique_ptr<std::uint32_t, void (*)(void*)> daten_{nullptr, &std::free};
    std::size_t n_ = 0;
};

// A decoded raster: rows from the top, each pixel the bytes red, green,
// blue and one not used (0x..BBGGRR), opaque: the order the decoders give,
// so that no pass over the pixels is needed after them.
struct rraster {
    int breite = 0;
    int hoehe = 0;
    tpixelfeld pixel;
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
