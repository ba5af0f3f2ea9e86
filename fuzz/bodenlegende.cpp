// Reads arbitrary text as the soil legend's block: no crash, and a block
// that is taken writes back as one that reads to the same bytes.
#include "legends/bodenlegende.h"

#include <cstdint>
#include <string_view>

#include "fuzz/blockrundreise.h"
#include "results/ergebnisdaten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    ergebnisdaten.zeiteinheit = 0;
    ergebnisdaten.dimensionmeter = 5;
    tbodenlegende l, zwei;
    blockrundreise(std::string_view(reinterpret_cast<const char*>(daten), groesse), l, zwei);
    return 0;
}
