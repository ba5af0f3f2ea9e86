#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/schrift.h"
#include "base/textzeilen.h"
#include "platform/logfont.h"

// The font-slot block of drawing files: which character set each slot in
// use holds, so that a reader can map the stored slot numbers of texts
// onto the slots of the running program.

// For every stored slot s (-1 .. 25) the slot its set occupies now.
struct tucollec_zkazkb {
    std::array<std::int32_t, 27> w{};
    std::int32_t& operator[](int s) { return w[static_cast<std::size_t>(s + 1)]; }
    std::int32_t operator[](int s) const { return w[static_cast<std::size_t>(s + 1)]; }
    // Every slot onto itself.
    static tucollec_zkazkb identitaet();
};

enum class tzeichensatzergebnis {
    gut,
    keinplatz,   // no free slot, or a vector set not loaded
    abgelehnt,   // damaged: no slot changed, the block passed over
    fehlerhaft,  // the text ended inside the block
};

// Appends the block for the slots in use.
void zeichensaetzeschreiben(tzeilenschreiber& f);
// Reads a block: loads the sets the running program lacks (vector sets
// from the program folder, the start folder or the folder of datname) and
// fills zkazkb. anzzeilen: the lines of the block (1 + 4 per entry), all
// of them read unless the text ends. Slots mapped before a keinplatz stay
// mapped.
[[nodiscard]] tzeichensatzergebnis zeichensaetzelesen(tzeilenleser& f, const std::string& datname,
                                                      tucollec_zkazkb& zkazkb, std::int32_t& anzzeilen);

// The font slots as they were before a file was read: a read that is
// refused in the end puts every slot back as it was (its set with name and
// glyphs, its Windows font and metrics), so that the next save lists the
// slots as before. behalten() keeps what the read changed.
class tzeichensatzsicherung {
public:
    tzeichensatzsicherung();
    ~tzeichensatzsicherung();
    tzeichensatzsicherung(const tzeichensatzsicherung&) = delete;
    tzeichensatzsicherung& operator=(const tzeichensatzsicherung&) = delete;
    void behalten() { zuruecknehmen = false; }

private:
    struct rslot {
        std::optional<t_char_vec> satz;  // none: no set object
        std::optional<rlogfont> lf;
        bool breitengemessen = false;
        std::vector<int> zeichenbreiten;
        double hoehenfaktor = 0, breitendivisor = 0, schriftoberlaenge = 0;
        int schriftascent = 0;
    };
    std::array<rslot, schriftslotanzahl> slots;
    bool zuruecknehmen = true;
};
