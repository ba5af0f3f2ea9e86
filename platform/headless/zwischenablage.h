#pragma once
#include <optional>

#include "platform/zwischenablage.h"

// The clipboard in memory: what was written is read back; a test can put
// any text there or make every call fail.
struct theadlesszwischenablage : tzwischenablage {
    std::optional<std::string> normal;         // the ordinary text (UTF-8), if any
    std::optional<std::string> privat;         // the private format, if any
    bool gesperrt = false;                     // every call fails (clipboard busy)
    int schreibvorgaenge = 0;
    int lesevorgaenge = 0;                     // blocks read, counted
    std::size_t gelesenebytes = 0;             // bytes handed out by them

    bool textschreiben(std::string_view text, bool eigen) override;
    // The text with its terminating zero, the ordinary one in UTF-16 units.
    bool blocklesen(std::string& inhalt, bool eigen) override;
    bool blockanfanglesen(std::string& anfang, bool eigen, std::size_t hoechstens) override;
};
