// Reads arbitrary text as the hydrograph legend's block: no crash, and a
// block that is taken writes back as one that reads to the same bytes.
#include "legends/ganglegende.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/textzeilen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    tganglegende l;
    tzeilenleser f(text);
    if (!l.load(f, 2)) {
        return 0;
    }
    if (l.anzzeilen < 2) {
        std::abort();
    }
    tzeilenschreiber s;
    l.save(s);
    tganglegende zwei;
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
