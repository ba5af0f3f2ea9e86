/*
 * Declares the Windows side of the user interface: menus, window services, status bar and icon
 * bars. Windows are passed as tfensterid, while menu bars and bitmaps travel as plain integers, so
 * this header needs no Windows types.
 */
#pragma once
#include "platform/oberflaeche.h"

// Menus, status bar and icon bars on user32 and comctl32. The parts live
// beside their components (base/dialogs/menue_win32.cpp,
// statuszeile_win32.cpp, ikonenleiste_win32.cpp); the window services here.
struct twin32oberflaeche : toberflaeche {
    std::uintptr_t menueleistesetzen(tfensterid fenster, const std::vector<rmenuepopupplan>& plan) override;
    // leiste is a menu bar handle of the kind menueleistesetzen returns, not a window.
    void menueaktivieren(std::uintptr_t leiste, int nummer, bool an) override;
    void menuehaken(std::uintptr_t leiste, int nummer, bool an) override;

    // May be called for a window that no longer exists.
    void fensterzerstoeren(tfensterid fenster) override;
    void fensterbewegen(tfensterid fenster, int x, int y, int breite, int hoehe) override;
    // Measures the inside of the window, while fensterhoehe includes title and border.
    void clientgroesse(tfensterid fenster, int& breite, int& hoehe) override;
    int fensterhoehe(tfensterid fenster) override;
    // Triggers the window's WM_SIZE handling without changing its size.
    void groessemelden(tfensterid fenster) override;
    int bildschirmbreite() override;
    int titelhoehe() override;

    tfensterid statusfenstererzeugen(tfensterid eltern) override;
    void statusteile(tfensterid status, const std::vector<int>& rechtekanten) override;
    void statustextsetzen(tfensterid status, int teil, std::string_view text) override;
    bool statustextholen(tfensterid status, int teil, std::string& text) override;

    rbild ikonenbild(std::string_view name) override;
    rbild bildmasse(std::uintptr_t bitmap) override;
    void bildfreigeben(std::uintptr_t bitmap) override;
    tfensterid leisteerzeugen(const rleistenplan& plan, tikonenleistenempfaenger& empfaenger) override;
    void knopftooltip(tfensterid leiste, int knopf, std::string_view text) override;
    void knopfneuzeichnen(tfensterid leiste, int knopf) override;
};
