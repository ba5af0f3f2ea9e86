#pragma once
#include <map>

#include "platform/oberflaeche.h"

// Records menus and bars as the core hands them over.
struct theadlessoberflaeche : toberflaeche {
    struct rleiste {
        tfensterid fenster{};
        std::vector<rmenuepopupplan> plan;
        std::map<int, bool> grau;              // command number -> greyed
        std::map<int, bool> haken;             // command number -> checked
    };
    std::vector<rleiste> leisten;              // handle n is leisten[n - 1]

    std::uintptr_t menueleistesetzen(tfensterid fenster, const std::vector<rmenuepopupplan>& plan) override;
    void menueaktivieren(std::uintptr_t leiste, int nummer, bool an) override;
    void menuehaken(std::uintptr_t leiste, int nummer, bool an) override;
};
