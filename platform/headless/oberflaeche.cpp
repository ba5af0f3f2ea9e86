#include "platform/headless/oberflaeche.h"

namespace {

bool enthaelt(const std::vector<rmenuepopupplan>& plan, int nummer) {
    for (const auto& p : plan) {
        for (const auto& e : p.eintraege) {
            if (e.nummer == nummer) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::uintptr_t theadlessoberflaeche::menueleistesetzen(tfensterid fenster, const std::vector<rmenuepopupplan>& plan) {
    leisten.push_back({fenster, plan, {}, {}});
    return leisten.size();
}

// Like a real bar, a command number that the bar lacks changes nothing.
void theadlessoberflaeche::menueaktivieren(std::uintptr_t leiste, int nummer, bool an) {
    if (leiste >= 1 && leiste <= leisten.size() && enthaelt(leisten[leiste - 1].plan, nummer)) {
        leisten[leiste - 1].grau[nummer] = !an;
    }
}

void theadlessoberflaeche::menuehaken(std::uintptr_t leiste, int nummer, bool an) {
    if (leiste >= 1 && leiste <= leisten.size() && enthaelt(leisten[leiste - 1].plan, nummer)) {
        leisten[leiste - 1].haken[nummer] = an;
    }
}
