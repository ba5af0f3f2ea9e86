// Reads arbitrary text as the hydrograph legend's block: no crash, at
// least two rows, and a block that is taken writes back as one that reads
// to the same bytes.
#include "legends/ganglegende.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/blockrundreise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    tganglegende l, zwei;
    if (blockrundreise(std::string_view(reinterpret_cast<const char*>(daten), groesse), l, zwei) &&
        l.anzzeilen < 2) {
        std::abort();
    }
    return 0;
}
