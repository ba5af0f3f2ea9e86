// Reads arbitrary text as the block of the soil-function legends: no
// crash, and a block that is taken writes back as one that reads to the
// same bytes, alike for each of the three legends.
#include "legends/krfulegende.h"

#include <cstdint>
#include <string_view>

#include "fuzz/blockrundreise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    tduvtlegende l;
    tkrfulegende zwei;
    blockrundreise(std::string_view(reinterpret_cast<const char*>(daten), groesse), l, zwei);
    return 0;
}
