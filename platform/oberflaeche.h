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

// A bitmap of the platform and its size in pixels; bitmap 0 = none.
struct rbild {
    std::uintptr_t bitmap = 0;
    int breite = 0;
    int hoehe = 0;
};

// The message a bar button sends to the view window.
struct rknopfnachricht {
    std::uint32_t msg = 0;
    std::uint32_t wparam = 0;
    std::int32_t lparam = 0;
    friend bool operator==(const rknopfnachricht&, const rknopfnachricht&) = default;
};

struct rikonenknopfplan {
    int nummer = 0;                            // control number = button number
    int x = 0, y = 0, breite = 0, hoehe = 0;
    std::string tooltip;
};

// An icon bar window: a horizontal strip (child of the frame) or a small
// floating window placed at the frame's upper right (main bar) or lower
// left (second bar).
struct rleistenplan {
    std::string klasse;
    std::string titel;
    std::string klassensymbol;                 // icon resource of the class
    bool schwebend = false;
    bool schliessfeld = false;                 // floating window with a close box
    bool zweiteleiste = false;
    bool untenrechts = false;                  // floating, at the owner's lower right
    tfensterid besitzer{};                     // the frame
    tfensterid ziel{};                         // the window the buttons' messages go to
    int breite = 0, hoehe = 0;
    std::vector<rikonenknopfplan> knoepfe;
};

// What a bar window asks of its owner in the core.
struct tikonenleistenempfaenger {
    virtual ~tikonenleistenempfaenger() = default;
    virtual bool klickgesperrt() = 0;          // a dialog is up: a click only beeps
    virtual rknopfnachricht knopfnachricht(int knopf) = 0;
    virtual std::uintptr_t knopfbild(int knopf) = 0;   // the bitmap to show now
    virtual void doppelklick() = 0;            // on the bar's background
    virtual void fensterzerstoert() = 0;
    // A click the core handles itself: true, and no message goes out.
    virtual bool knopfklick(int /*knopf*/) { return false; }
    // The button is drawn pressed (inverted) while it is not being pushed.
    virtual bool knopfgedrueckt(int /*knopf*/) { return false; }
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

    // Windows in general.
    virtual void fensterzerstoeren(tfensterid fenster) = 0;
    virtual void fensterbewegen(tfensterid fenster, int x, int y, int breite, int hoehe) = 0;
    virtual void clientgroesse(tfensterid fenster, int& breite, int& hoehe) = 0;
    virtual int fensterhoehe(tfensterid fenster) = 0;          // outer height, 0 without a window
    // A size message (restored, the client width and height) to the window.
    virtual void groessemelden(tfensterid fenster) = 0;
    virtual int bildschirmbreite() = 0;                        // pixels
    virtual int titelhoehe() = 0;                              // height of a caption

    // The status window of the common controls, control number 32000,
    // docked at the lower edge of eltern, with a size grip. {} on failure.
    virtual tfensterid statusfenstererzeugen(tfensterid eltern) = 0;
    virtual void statusteile(tfensterid status, const std::vector<int>& rechtekanten) = 0;
    // Part teil (1-based) shows text; the bar is repainted at once.
    virtual void statustextsetzen(tfensterid status, int teil, std::string_view text) = 0;
    [[nodiscard]] virtual bool statustextholen(tfensterid status, int teil, std::string& text) = 0;

    // Icon bars. ikonenbild gives a built-in picture by name (bitmap 0 when
    // there is none); the owner releases it with bildfreigeben.
    virtual rbild ikonenbild(std::string_view name) = 0;
    virtual rbild bildmasse(std::uintptr_t bitmap) = 0;
    virtual void bildfreigeben(std::uintptr_t bitmap) = 0;
    virtual tfensterid leisteerzeugen(const rleistenplan& plan, tikonenleistenempfaenger& empfaenger) = 0;
    virtual void knopftooltip(tfensterid leiste, int knopf, std::string_view text) = 0;
    // The button is drawn again (its picture or pressed state changed).
    virtual void knopfneuzeichnen(tfensterid leiste, int knopf) = 0;
};
