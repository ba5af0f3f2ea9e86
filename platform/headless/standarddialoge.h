#pragma once
#include <deque>
#include <vector>

#include "platform/standarddialoge.h"

// Plays back answers queued by the test and records every request.
struct theadlessstandarddialoge : tstandarddialoge {
    struct rfarbantwort {
        bool ok = false;
        rcolor_ext farbe;
    };
    struct rdateiantwort {
        bool ok = false;
        std::string puffer;                    // strings each ended by '\0'
        int filterindex = 1;
    };
    std::deque<rfarbantwort> farbantworten;    // none queued: cancel
    std::deque<rdateiantwort> dateiantworten;
    std::vector<std::string> farbtitel;        // caption asked for each colour dialog
    std::vector<rcolor_ext> farbstart;         // colour each colour dialog opened on
    std::vector<rdateidialog> dateidialoge;    // each file dialog as asked
    bool dateidialogscheitert = false;         // the next file dialogs cannot be opened

    bool farbdialog(tfensterid besitzer, rcolor_ext& farbe, std::array<std::uint32_t, 16>& eigene,
                    std::string_view titel) override;
    bool dateidialog(rdateidialog& d) override;
};
