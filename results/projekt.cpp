/*
 * Holds the one rprojekt instance behind projekt and projektaendern().
 */
#include "results/projekt.h"

namespace {
rprojekt instanz;
}  // namespace

const rprojekt& projekt = instanz;

rprojekt& projektaendern() { return instanz; }

void projektzuruecksetzen() { instanz = {}; }
