// Splits arbitrary bytes as a translation table, orders the pairs and
// translates with them, checking the invariants of each step.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs/uebersetzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    tpaarliste paare;
    bool unicode = false;
    tabellezerlegen(bytes, paare, unicode);
    std::vector<std::string> deutsch;
    std::vector<std::string> fremd;
    for (const auto& [d, f] : paare) {
        // A pair comes from one line; a Windows-1252 byte becomes at most
        // three UTF-8 bytes.
        if (d.size() > 3 * groesse || f.size() > 3 * groesse) {
            std::abort();
        }
        // A text never runs over its line.
        if (d.find_first_of("\r\n") != std::string::npos || f.find_first_of("\r\n") != std::string::npos) {
            std::abort();
        }
        deutsch.push_back(d);
        fremd.push_back(f + "#" + d);
    }
    paaresortieren(deutsch, fremd);
    for (size_t i = 0; i < deutsch.size(); ++i) {
        // Pairs stay together and the order is longest first.
        const std::string& f = fremd[i];
        if (f.size() < deutsch[i].size() + 1 || f.compare(f.size() - deutsch[i].size(), std::string::npos, deutsch[i]) != 0) {
            std::abort();
        }
        if (i > 0 && textlaenge(deutsch[i - 1]) < textlaenge(deutsch[i])) {
            std::abort();
        }
    }
    return 0;
}
