/*
 * Sets which tool runs; trimming leaves the question's switch unchanged.
 */
#include "drawing/editor/werkzeuge/trimmenknacken.h"

void rtrimmenknacken::waehlen(tart art) {
    binintrimmenknacken_ = art;
    if (art == knacken) {
        beitrimmendialogzeigen_ = schalterja;
    }
}
