// Reads arbitrary text as the hydrograph progress legend's block: no
// crash, and a block that is taken writes back as one that reads to the
// same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/textzeilen.h"
#include "legends/ganglinienfortschrittlegende.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    tganglinienfortschrittlegende l;
    tzeilenleser f(text);
    if (!l.load(f, 2)) {
        return 0;
    }
    tzeilenschreiber s;
    l.save(s);
    tganglinienfortschrittlegende zwei;
    tzeilenleser g(s.text());
    if (!zwei.load(g, 2)) {
        std::abort();
    }
    tzeilenschreiber t;
    zwei.save(t);
    if (t.text() != s.text()) {
        std::abort();
    }
    return 0;
}
