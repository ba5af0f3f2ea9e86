#include "platform/headless/system.h"

void theadlesssystem::einfachemeldung(std::string_view ueberschrift, std::string_view text) {
    meldungen.push_back(std::string(ueberschrift) + "|" + std::string(text));
}
