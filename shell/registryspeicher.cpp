#include "shell/registryspeicher.h"

#include <cmath>

#include "platform/plattform.h"
#include "platform/registry.h"

std::unique_ptr<tmyregistry> registryspeicher;

namespace {

std::string dezimal(std::int32_t n) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + n % 10));
        n /= 10;
    } while (n > 0);
    return s;
}

// More values than this is no count this program wrote.
constexpr std::int32_t hoechstanzahl = 10000;

}  // namespace

tmyregistry::tmyregistry(std::string_view name, std::string_view zusatz)
    : prgname(name), kennung(std::string(name) + "tmyregistry" + std::string(zusatz)) {
    lesen();
}

// Only values actually read are held: a missing value ends the list there
// and is "not found" for getwert. The store holds reals this program wrote;
// a value that is no finite number was not, and counts as missing.
bool tmyregistry::lesen() {
    werte.clear();
    anzaload = 0;
    vorhanden = false;
    tregistry& r = *plattform.registry;
    std::int32_t anzahl = 0;
    if (!r.lieszahl(prgname, kennung, anzahl) || anzahl < 0 || anzahl > hoechstanzahl) {
        return false;
    }
    anzaload = anzahl;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        double w = 0;
        if (!r.liesreell(prgname, kennung + dezimal(i), w) || !std::isfinite(w)) {
            return false;
        }
        werte.push_back(w);
    }
    vorhanden = true;
    return true;
}

bool tmyregistry::getwert(int k, double& wert) const {
    if (k < 1 || k > static_cast<int>(werte.size())) {
        return false;
    }
    wert = werte[static_cast<std::size_t>(k - 1)];
    return true;
}

void tmyregistry::wertesetzen(double wert) {
    if (anzasave == 0) {
        werte.clear();
    }
    ++anzasave;
    werte.push_back(wert);
}

bool tmyregistry::schreiben() const {
    tregistry& r = *plattform.registry;
    if (!r.schreibezahl(prgname, kennung, anzasave)) {
        return false;
    }
    for (std::int32_t i = 1; i <= anzasave; ++i) {
        if (!r.schreibereell(prgname, kennung + dezimal(i), werte[static_cast<std::size_t>(i - 1)])) {
            return false;
        }
    }
    return true;
}
