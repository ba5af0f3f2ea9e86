#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fensterid.h"

// Menu bars, built in one go from a plan.
struct rmenueeintrag {
    int nummer = 0;                            // command number
    bool trenner = false;
    std::string text;
    friend bool operator==(const rmenueeintrag&, const rmenueeintrag&) = default;
};

struct rmenuepopupplan {
    std::string titel;
    std::vector<rmenueeintrag> eintraege;
};

// The window-level services of menus, the status bar and the icon bars.
struct toberflaeche {
    toberflaeche() = default;
    toberflaeche(const toberflaeche&) = delete;
    toberflaeche& operator=(const toberflaeche&) = delete;
    virtual ~toberflaeche() = default;

    // Creates a menu bar from the plan, sets it on the window and redraws the
    // window's menu bar. Returns the bar's handle (0 on failure).
    virtual std::uintptr_t menueleistesetzen(tfensterid fenster, const std::vector<rmenuepopupplan>& plan) = 0;
    // Greys/enables or checks/unchecks the item with this command number.
    virtual void menueaktivieren(std::uintptr_t leiste, int nummer, bool an) = 0;
    virtual void menuehaken(std::uintptr_t leiste, int nummer, bool an) = 0;
};
