// Reads arbitrary text as the section location legend's block in its new
// form (evaluation file) and its old form (settings file): no crash, and a
// block that is taken writes back as one that reads to the same bytes.
#include "legends/schnittlegende.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/textzeilen.h"

namespace {

void pruefen(std::string_view text, bool alt) {
    tschnittlegende l;
    tzeilenleser f(text);
    const auto lesen = [alt](tschnittlegende& x, tzeilenleser& r) {
        return alt ? x.altform().load(r, 2) : x.load(r, 2);
    };
    const auto schreiben = [alt](tschnittlegende& x, tzeilenschreiber& s) {
        if (alt) {
            x.altform().save(s);
        } else {
            x.save(s);
        }
    };
    if (!lesen(l, f)) {
        return;
    }
    tzeilenschreiber s;
    schreiben(l, s);
    tschnittlegende zwei;
    tzeilenleser g(s.text());
    if (!lesen(zwei, g)) {
        std::abort();
    }
    tzeilenschreiber t;
    schreiben(zwei, t);
    if (t.text() != s.text()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    pruefen(text, false);
    pruefen(text, true);
    return 0;
}
