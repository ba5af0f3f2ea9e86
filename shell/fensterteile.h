#pragma once
#include <memory>

#include "base/dialogs/ikonenleiste.h"
#include "base/dialogs/statuszeile.h"
#include "shell/bildkoordinaten.h"

// The frame's bars and what the shell asks of its windows. The Win32
// side installs the window actions; null members do nothing (tests
// install recorders).
struct rfensterteile {
    std::unique_ptr<tsmarty> ikonenleiste;
    std::unique_ptr<tsmart2> ikonenleiste3d;
    std::unique_ptr<tstatusbar> statuszeile;
    std::unique_ptr<tbildkord> bildkoordinaten;

    void (*beenden)() = nullptr;               // leave the clipboard chain, release devices, post the quit
    void (*mausfangen)(bool an) = nullptr;     // capture of the mouse for the view
    // A command the view sends itself (keys, private messages); null: dispatched at once.
    void (*befehlsenden)(int n) = nullptr;
};
extern rfensterteile fensterteile;

// Status-bar text of part teil (1-based); nothing without a status bar.
void statustext(int teil, std::string_view text);
