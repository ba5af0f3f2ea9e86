#pragma once
#include <string>

// The painter: the whole sheet for the current display mode through the
// plotting layer, onto the current target. Always true.
bool bildzeichnen(const std::string& plotname, bool fettdarst);
// Hands the sheet size and ratio to the soil-function legends.
void funktionslegendenblattwerte();

bool ist3dansicht();
bool hauptzeichnungaktiv();
bool schnittzeichnungaktiv();
bool zeitzeichnungaktiv();
