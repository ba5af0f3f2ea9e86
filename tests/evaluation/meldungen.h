#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "results/ergebnisdaten.h"

// Message boxes noted as "titel|zeilen|knoepfe" and answered from a queue
// (then 1); the cursor kinds asked for.
struct tmeldungen : tergebnisumgebung {
    std::vector<std::string> gezeigt;
    std::deque<int> antworten;
    std::vector<int> zeiger;
    int meldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe) override {
        gezeigt.push_back(ohnenamenmarken(std::string(titel) + "|" + std::string(zeilen) + "|" + std::string(knoepfe)));
        if (antworten.empty()) {
            return 1;
        }
        const int a = antworten.front();
        antworten.pop_front();
        return a;
    }
    void mauszeiger(tmauszeiger art) override { zeiger.push_back(static_cast<int>(art)); }
};
