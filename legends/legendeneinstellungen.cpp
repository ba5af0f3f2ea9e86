/*
 * Holds the single settings instance and the width check that pruefen applies to it in place.
 */
#include "legends/legendeneinstellungen.h"

#include <algorithm>
#include <cmath>

rlegendeneinstellungen legendeneinstellungen;

// The finite test comes first because std::max would hand a NaN through.
double rlegendeneinstellungen::standrohrbreitegeprueft(double b) { return std::isfinite(b) ? std::max(b, 0.001) : 1.0; }

void rlegendeneinstellungen::pruefen() { standrohrbreite = standrohrbreitegeprueft(standrohrbreite); }
