#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "base/dialogs/ikonenleiste.h"
#include "base/dialogs/statuszeile.h"
#include "base/umgebung.h"
#include "shell/bildkoordinaten.h"

// The frame's bars.
struct rfensterteile {
    std::unique_ptr<tsmarty> ikonenleiste;
    std::unique_ptr<tsmart2> ikonenleiste3d;
    std::unique_ptr<tstatusbar> statuszeile;
    std::unique_ptr<tbildkord> bildkoordinaten;
};
extern rfensterteile fensterteile;

// What the shell asks of its windows. The Win32 side installs its own at
// start; the default does what a program without windows can.
struct tfensterumgebung {
    tfensterumgebung() = default;
    tfensterumgebung(const tfensterumgebung&) = delete;
    tfensterumgebung& operator=(const tfensterumgebung&) = delete;
    virtual ~tfensterumgebung() = default;

    // Leaves the clipboard chain, releases the devices and posts the quit.
    virtual void beenden() {}
    virtual void mausfangen(bool /*an*/) {}    // capture of the mouse for the view
    // A command the view sends itself (keys, private messages); the
    // default runs it at once.
    virtual void befehlsenden(int n);
    // The system's box with one OK button and its icon, owned by the frame
    // window; the default shows the platform's plain message.
    virtual void einfachebox(std::string_view titel, std::string_view text, tboxsymbol symbol);
    // Runs zeichnen with the view's device context as the current surface;
    // the default draws on the current surface.
    virtual void ansichtdirekt(const std::function<void()>& zeichnen) { zeichnen(); }
};
extern tfensterumgebung* fensterumgebung;      // never null

// Status-bar text of part teil (1-based); nothing without a status bar.
void statustext(int teil, std::string_view text);
