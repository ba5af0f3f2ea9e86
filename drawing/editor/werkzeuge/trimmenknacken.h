#pragma once
#include <cstdint>

#include "base/schalter.h"

// The state of the trim and break tools (buttons 116 and 115): which of
// the two runs, and whether their question is asked at the next click
// (until the user turns it off in the question itself; choosing the break
// tool, a polyline tool or loading a drawing asks again). A value: only
// its rules change it.
class rtrimmenknacken {
public:
    enum tart : std::int32_t { keines = 0, trimmen = 1, knacken = 2 };

    bool operator==(const rtrimmenknacken&) const = default;

    std::int32_t binintrimmenknacken() const { return binintrimmenknacken_; }
    // 5: the trim or break question is asked at the next click, 6 not.
    std::int32_t beitrimmendialogzeigen() const { return beitrimmendialogzeigen_; }

    // Button 116 (trimmen) or 115 (knacken): the break asks again.
    void waehlen(tart art);
    // Another tool: neither runs.
    void aus() { binintrimmenknacken_ = keines; }
    // The question's own switch (5 ask on, 6 not).
    void dialogzeigensetzen(std::int32_t schalter56) { beitrimmendialogzeigen_ = schalter56; }
    // The next click asks again.
    void wiederfragen() { beitrimmendialogzeigen_ = schalterja; }

private:
    std::int32_t binintrimmenknacken_ = keines;
    std::int32_t beitrimmendialogzeigen_ = schalterja;
};
