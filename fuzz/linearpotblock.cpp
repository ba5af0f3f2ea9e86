// Reads arbitrary bytes as the node-polyline block of the evaluation file:
// a refused block changes nothing, a read one holds a count within
// 0..56250 and is written back to a block that reads to the same bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/textzeilen.h"
#include "evaluation/linearpot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    static tlinearpot l;
    l.anzpotknoten = 1;
    l.potknoten[1] = 7;
    l.stift = {0.5f, 0, 255, 0};
    tzeilenleser f(text);
    if (!l.load(f, 2)) {
        if (l.anzpotknoten != 1 || l.potknoten[1] != 7 || !(l.stift == rstifttype_ext{0.5f, 0, 255, 0})) {
            __builtin_trap();
        }
        return 0;
    }
    if (l.anzpotknoten < 0 || l.anzpotknoten > maxpotknoten) {
        __builtin_trap();
    }
    tzeilenschreiber s;
    l.save(s);
    const std::string geschrieben = s.nehmen();
    static tlinearpot w;
    tzeilenleser g(geschrieben);
    if (!w.load(g, 2)) {
        __builtin_trap();
    }
    tzeilenschreiber t;
    w.save(t);
    if (t.text() != geschrieben) {
        __builtin_trap();
    }
    return 0;
}
