#pragma once
#include <cstdint>

#include "base/schalter.h"

// Settings of the drawing component that the output chooser reads before
// it writes a drawing file; the drawing model sets them (its cadversion
// and ebenenerhalten are these two).
struct rzeichnungsausgabe {
    std::int32_t ausbaustufe = 1;              // component level 1, 2 or 3
    std::int32_t ebenenerhalten = schalternein;  // 5: objects written keep their layer
};
extern rzeichnungsausgabe zeichnungsausgabe;   // the one instance
inline void zeichnungsausgabezuruecksetzen() { zeichnungsausgabe = {}; }
