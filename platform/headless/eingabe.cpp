/*
 * Hands out pending right clicks, one per call, until none remain.
 */
#include "platform/headless/eingabe.h"

bool theadlesseingabe::rechtemaustasteentnehmen(tfensterid) {
    if (rechteklicks == 0) {
        return false;
    }
    --rechteklicks;
    return true;
}
