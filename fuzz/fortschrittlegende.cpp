// Reads arbitrary text as the hydrograph progress legend's block: no
// crash, and a block that is taken writes back as one that reads to the
// same bytes.
#include <cstdint>
#include <string_view>

#include "fuzz/blockrundreise.h"
#include "legends/ganglinienfortschrittlegende.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    tganglinienfortschrittlegende l, zwei;
    blockrundreise(std::string_view(reinterpret_cast<const char*>(daten), groesse), l, zwei);
    return 0;
}
