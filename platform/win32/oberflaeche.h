#pragma once
#include "platform/oberflaeche.h"

// Menus, status bar and icon bars on user32 and comctl32. The parts live
// beside their components: base/dialogs/menue_win32.cpp and the others.
struct twin32oberflaeche : toberflaeche {
    std::uintptr_t menueleistesetzen(tfensterid fenster, const std::vector<rmenuepopupplan>& plan) override;
    void menueaktivieren(std::uintptr_t leiste, int nummer, bool an) override;
    void menuehaken(std::uintptr_t leiste, int nummer, bool an) override;
};
