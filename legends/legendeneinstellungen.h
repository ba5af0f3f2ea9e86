#pragma once
#include <cstdint>

#include "base/schalter.h"

// Switches of the legends that the evaluation file keeps beside the
// legends' own blocks.
struct rlegendeneinstellungen {
    std::int32_t knotenimplan = schalternein;  // the progress legend marks its point in the plan
    std::int32_t standrohr = schalternein;
    double standrohrbreite = 1.0;              // world units, at least 0.001
    std::int32_t zeitstricheintragen = schalterja;     // the k = f(t) legend marks the current time
    std::int32_t ganglinienbuchstaben = schalternein;  // 5: the hydrograph legend marks its rows with letters

    // The progress legend dialog's check, here for it and for the readers
    // of the project files: the standpipe at least 0.001 wide (1.0 for a
    // width that is not finite).
    void pruefen();
    static double standrohrbreitegeprueft(double b);
};
extern rlegendeneinstellungen legendeneinstellungen;   // the one instance
inline void legendeneinstellungenzuruecksetzen() { legendeneinstellungen = {}; }
