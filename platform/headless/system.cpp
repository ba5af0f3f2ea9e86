#include "platform/headless/system.h"

void theadlesssystem::einfachemeldung(std::string_view titel, std::string_view text) {
    meldungen.push_back(std::string(titel) + "|" + std::string(text));
}
