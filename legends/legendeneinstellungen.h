#pragma once
#include <cstdint>

// Switches of the legends that the evaluation file keeps beside the
// legends' own blocks.
struct rlegendeneinstellungen {
    std::int32_t knotenimplan = 6;             // the progress legend marks its point in the plan
    std::int32_t standrohr = 6;
    double standrohrbreite = 1.0;              // world units, at least 0.001
    std::int32_t zeitstricheintragen = 5;      // the k = f(t) legend marks the current time
    std::int32_t ganglinienbuchstaben = 6;     // 5: the hydrograph legend marks its rows with letters
};
extern rlegendeneinstellungen legendeneinstellungen;   // the one instance
inline void legendeneinstellungenzuruecksetzen() { legendeneinstellungen = {}; }
