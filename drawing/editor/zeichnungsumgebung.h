#pragma once
#include <functional>
#include <string_view>

#include "platform/mauszeiger.h"

// What a drawing asks of the program around it: the status bar, the view's
// cursor and repaint, and drawing on the view outside a paint. The defaults
// do nothing (ansichtdirekt draws on the current surface); the shell
// installs its own at start.
struct tzeichnungsumgebung {
    tzeichnungsumgebung() = default;
    tzeichnungsumgebung(const tzeichnungsumgebung&) = delete;
    tzeichnungsumgebung& operator=(const tzeichnungsumgebung&) = delete;
    virtual ~tzeichnungsumgebung() = default;

    // Text into part teil (1-based) of the status bar.
    virtual void statustext(int /*teil*/, std::string_view /*text*/) {}
    // The whole view is painted again.
    virtual void ansichtneuzeichnen() {}
    // The view's mouse cursor.
    virtual void mauszeiger(tmauszeiger /*art*/) {}
    // Runs zeichnen on the view's own surface (rubber bands, selection
    // frames in XOR mode); the default draws on the current surface.
    virtual void ansichtdirekt(const std::function<void()>& zeichnen) { zeichnen(); }
    // The mouse cursor in the view's client pixels; false when unknown.
    virtual bool zeigerposition(int& /*x*/, int& /*y*/) { return false; }
    // A yes/no question with the question icon, owned by the frame.
    virtual bool janeinfrage(std::string_view titel, std::string_view text);
    // The user closed the active drawing's tool window.
    virtual void werkzeugfenstergeschlossen() {}
};

extern tzeichnungsumgebung* zeichnungsumgebung;   // never null
