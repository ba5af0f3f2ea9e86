#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/farbe.h"
#include "platform/fensterid.h"

enum class tdateidialogart { speichern, oeffnen, mehrere, bild };

// One run of a file chooser. Texts are UTF-8; the result buffer holds one
// full path, or the folder followed by the chosen names, each ended by '\0'.
struct rdateidialog {
    tdateidialogart art = tdateidialogart::oeffnen;
    tfensterid besitzer{};
    bool altstil = false;                      // the old dialog style: no texts, no folder caption
    std::string filter;                        // entries and patterns, each ended by '|'
    int filterindex = 1;                       // in: preselected entry; out: the entry left chosen
    std::string puffer;                        // in: the proposed name; out: the result
    std::string startordner;                   // the dialog's initial folder; empty: none
    std::string arbeitsordner;                 // current folder while the dialog runs; empty: unchanged
    std::string standardendung;                // appended to a name typed without one (save)
    std::string fenstertitel, oktext, abbruchtext;   // empty: as the system shows it
    bool texteangezeigt = false;               // out: the dialog opened and took the texts
};

// The operating system's common dialogs.
struct tstandarddialoge {
    tstandarddialoge() = default;
    tstandarddialoge(const tstandarddialoge&) = delete;
    tstandarddialoge& operator=(const tstandarddialoge&) = delete;
    virtual ~tstandarddialoge() = default;

    // Colour dialog opened on farbe with the custom-colour part shown,
    // centred; titel empty keeps the system's caption. True on OK, with the
    // chosen colour in farbe; the custom colours follow the user's changes.
    virtual bool farbdialog(tfensterid besitzer, rcolor_ext& farbe, std::array<std::uint32_t, 16>& eigene,
                            std::string_view titel) = 0;
    // True on OK with the result in d.puffer and d.filterindex; false on
    // cancel or failure.
    virtual bool dateidialog(rdateidialog& d) = 0;
};
