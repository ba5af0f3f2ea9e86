#pragma once
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/schriften.h"

// A fixed, deterministic metric table instead of a font engine, and a font
// dialog that plays back queued answers (nullopt = cancel; an empty queue
// cancels as well).
struct theadlessschriften : tschriften {
    bool messfehler = false;                   // every measurement fails
    int messungen = 0;                         // calls with width tables
    int abfragen = 0;                          // all calls
    std::deque<std::optional<rlogfont>> dialogantworten;
    std::vector<rlogfont> dialogstarts;        // the font each dialog started from
    // Faces with metrics of their own, given at cell height 255 and scaled
    // to the height asked; their widths are the table's for a cell as high
    // as their em (tmHeight - tmInternalLeading). A face with a last
    // character reports its own first and last character too.
    std::map<std::string, rschriftmetrik> gesichter;

    bool messen(const rlogfont& lf, bool mitbreiten, rschriftmessung& ziel) override;
    bool dialog(tfensterid besitzer, rlogfont& lf) override;
};

// The table: for a font of cell height h (|lfHeight|, 16 when 0) the ascent
// is 4h/5, the descent the rest, internal leading h/10, external leading h/20;
// codes 32 to 255 are covered, each (4 + code mod 5) * h / 10 wide, one pixel
// more at weight 600 and above.
rschriftmetrik headlessmetrik(const rlogfont& lf);
int headlessbreite(const rlogfont& lf, int code);
