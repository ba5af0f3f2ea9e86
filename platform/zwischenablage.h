#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The system clipboard as text. The ordinary format is the text every
// program reads; the private format is one only this program reads back.
struct tzwischenablage {
    tzwischenablage() = default;
    tzwischenablage(const tzwischenablage&) = delete;
    tzwischenablage& operator=(const tzwischenablage&) = delete;
    virtual ~tzwischenablage() = default;

    // Empties the clipboard and puts the UTF-8 text on it in one format.
    [[nodiscard]] virtual bool textschreiben(std::string_view text, bool privat) = 0;
    // The block of that format with all its bytes, as another program may
    // have filled it: the private format's bytes, the ordinary format's
    // UTF-16 units (little-endian); false when the clipboard holds none.
    // The core decodes it (ablagetext, base/klemmbrett.h).
    [[nodiscard]] virtual bool blocklesen(std::string& block, bool privat) = 0;
    // The same block's first bytes, at most that many: enough to tell
    // whose block it is without copying all of it.
    [[nodiscard]] virtual bool blockanfanglesen(std::string& anfang, bool privat, std::size_t hoechstens) = 0;
};
