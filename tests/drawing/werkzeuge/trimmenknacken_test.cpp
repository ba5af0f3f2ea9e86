/*
 * Checks how rtrimmenknacken keeps the chosen tool and the switch that decides whether its dialog
 * is shown.
 */
#include "drawing/editor/werkzeuge/trimmenknacken.h"

#include <gtest/gtest.h>

namespace trimmenknacken_test {

namespace {

TEST(Trimmenknacken, ChoosingTheBreakAsksAgainTrimmingKeepsTheAnswer) {
    struct rfall {
        const char* name;
        rtrimmenknacken::tart art;
        std::int32_t fragen;  // with the question turned off before
    };
    const rfall faelle[] = {
        {"trim", rtrimmenknacken::trimmen, schalternein},
        {"break", rtrimmenknacken::knacken, schalterja},
        {"neither", rtrimmenknacken::keines, schalternein},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        rtrimmenknacken t;
        EXPECT_EQ(t.beitrimmendialogzeigen(), schalterja);
        // The switch starts at schalterja, so it is turned off first; only then can the rows show
        // that choosing knacken turns it on again.
        t.dialogzeigensetzen(schalternein);
        t.waehlen(c.art);
        EXPECT_EQ(t.binintrimmenknacken(), c.art);
        EXPECT_EQ(t.beitrimmendialogzeigen(), c.fragen);
        // Leaving the tool does not touch the switch; after trimmen it stays schalternein until
        // wiederfragen.
        t.aus();
        EXPECT_EQ(t.binintrimmenknacken(), rtrimmenknacken::keines);
        EXPECT_EQ(t.beitrimmendialogzeigen(), c.fragen);
        t.wiederfragen();
        EXPECT_EQ(t.beitrimmendialogzeigen(), schalterja);
    }
}

}  // namespace

}  // namespace trimmenknacken_test
