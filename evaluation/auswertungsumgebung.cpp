/*
 * Points the shared environment at a default object until another is installed.
 */
#include "evaluation/auswertungsumgebung.h"

namespace {
tauswertungsumgebung standardumgebung;
}

tauswertungsumgebung* auswertungsumgebung = &standardumgebung;
