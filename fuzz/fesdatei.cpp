// Reads arbitrary bytes as a ".fes" node-polyline file: a refused file
// leaves the list alone, a read one holds a count within 0..56250, and its
// file reads back to the same list and bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/linearpot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    static std::vector<std::int32_t> knoten(maxpotknoten + 1, 0);
    knoten[1] = 7;
    std::int32_t n = -1;
    if (!fesdateilesen(text, knoten, n)) {
        if (n != -1 || knoten[1] != 7) {
            __builtin_trap();
        }
        return 0;
    }
    if (n < 0 || n > maxpotknoten) {
        __builtin_trap();
    }
    const std::string geschrieben = fesdateitext(knoten, n);
    static std::vector<std::int32_t> wieder(maxpotknoten + 1, 0);
    std::int32_t m = -1;
    if (!fesdateilesen(geschrieben, wieder, m) || m != n || fesdateitext(wieder, m) != geschrieben) {
        __builtin_trap();
    }
    return 0;
}
