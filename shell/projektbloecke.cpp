/*
 * Makes the block set on demand, so callers of bloecke() need no null check.
 */
#include "shell/projektbloecke.h"

std::unique_ptr<rprojektbloecke> projektbloecke;

rprojektbloecke& bloecke() {
    if (!projektbloecke) {
        projektbloecke = std::make_unique<rprojektbloecke>();
    }
    return *projektbloecke;
}
