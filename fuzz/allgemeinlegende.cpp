// Reads arbitrary text as the general legend's block: no crash, and a
// block that is taken writes back as one that reads to the same bytes.
#include "legends/allgemeinlegende.h"

#include <cstdint>
#include <string_view>

#include "fuzz/blockrundreise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    tallgemeinlegende l, zwei;
    if (blockrundreise(std::string_view(reinterpret_cast<const char*>(daten), groesse), l, zwei)) {
        tzeilenschreiber iso;
        zwei.save_fuer_iso(iso);
    }
    return 0;
}
