// Reads arbitrary text as the object records of a drawing-file body: no
// crash, a record refused leaves kind 0, and every record taken writes back
// as one that reads whole and, written once more, to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/textzeilen.h"
#include "drawing/model/objektsatz.h"

namespace {

std::unique_ptr<tobjekt_drwlet> objektvon(std::string_view kopf) {
    std::int32_t art = 0;
    if (!erstesganz(kopf.substr(0, kopf.find('&')), art) || art < 1 || art > 8 || art == 6) {
        return nullptr;
    }
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = static_cast<tcollecart>(art);
    return o;
}

std::string geschrieben(const tobjekt_drwlet& o) {
    tzeilenschreiber s;
    mywrite(o, s);
    return s.nehmen();
}

// A record written reads back whole; written again it may lose what the
// running program lacks (a hatch symbol), and from then on stays the same.
std::string wiederlesen(const std::string& s) {
    tzeilenleser g(s);
    std::string_view kopf;
    if (!g.zeile(kopf)) {
        std::abort();
    }
    auto zwei = objektvon(kopf);
    if (!zwei || myread(*zwei, g) == tsatzergebnis::fehlerhaft || !g.ende()) {
        std::abort();
    }
    return geschrieben(*zwei);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    tzeilenleser f(text);
    std::string_view kopf;
    for (int i = 0; i < 64 && f.zeile(kopf); ++i) {
        auto o = objektvon(kopf);
        if (!o) {
            return 0;
        }
        const tsatzergebnis e = myread(*o, f);
        if (e == tsatzergebnis::fehlerhaft) {
            return 0;
        }
        if (e == tsatzergebnis::abgelehnt && o->art != tcollecart::cl_nichts_) {
            std::abort();
        }
        const std::string s = geschrieben(*o);
        if (!s.empty()) {
            const std::string t = wiederlesen(s);
            if (!t.empty() && wiederlesen(t) != t) {
                std::abort();
            }
        }
    }
    return 0;
}
