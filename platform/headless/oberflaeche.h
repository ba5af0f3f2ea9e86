#pragma once
#include <map>
#include <set>

#include "platform/oberflaeche.h"

// Records menus, bars and windows as the core hands them over. Windows are
// numbers counted from 1000; tests set client sizes and read back moves.
struct theadlessoberflaeche : toberflaeche {
    struct rleiste {
        tfensterid fenster{};
        std::vector<rmenuepopupplan> plan;
        std::map<int, bool> grau;              // command number -> greyed
        std::map<int, bool> haken;             // command number -> checked
    };
    std::vector<rleiste> leisten;              // handle n is leisten[n - 1]

    struct rrechteck {
        int x = 0, y = 0, breite = 0, hoehe = 0;
        friend bool operator==(const rrechteck&, const rrechteck&) = default;
    };
    struct rstatus {
        tfensterid eltern{};
        std::vector<int> rechtekanten;
        std::map<int, std::string> texte;
        int neuzeichnen = 0;
    };
    struct rikonenleiste {
        rleistenplan plan;
        tikonenleistenempfaenger* empfaenger = nullptr;
        std::map<int, std::string> tooltips;
    };

    std::uintptr_t naechstesfenster = 1000;
    std::set<std::uintptr_t> lebend;           // windows made and not destroyed
    std::map<std::uintptr_t, rrechteck> lage;  // last move of each window
    std::map<std::uintptr_t, rrechteck> client;   // client sizes given by the test
    std::map<std::uintptr_t, int> hoehen;      // outer heights given by the test
    std::map<std::uintptr_t, rstatus> status;
    std::map<std::uintptr_t, rikonenleiste> ikonenleisten;
    std::vector<std::uintptr_t> groessenachrichten;
    std::vector<std::pair<std::uintptr_t, int>> knoepfeneu;   // bar, button drawn again
    std::set<std::string> bildnamen;           // names ikonenbild knows; empty: every name
    std::set<std::uintptr_t> bilder;           // bitmaps not yet released
    int breite = 1920;
    int statushoehe = 22;

    std::uintptr_t menueleistesetzen(tfensterid fenster, const std::vector<rmenuepopupplan>& plan) override;
    void menueaktivieren(std::uintptr_t leiste, int nummer, bool an) override;
    void menuehaken(std::uintptr_t leiste, int nummer, bool an) override;

    void fensterzerstoeren(tfensterid fenster) override;
    void fensterbewegen(tfensterid fenster, int x, int y, int breite, int hoehe) override;
    void clientgroesse(tfensterid fenster, int& breite, int& hoehe) override;
    int fensterhoehe(tfensterid fenster) override;
    void groessemelden(tfensterid fenster) override { groessenachrichten.push_back(static_cast<std::uintptr_t>(fenster)); }
    int bildschirmbreite() override { return breite; }
    int titelhoehe() override { return 18; }

    tfensterid statusfenstererzeugen(tfensterid eltern) override;
    void statusteile(tfensterid status, const std::vector<int>& rechtekanten) override;
    void statustextsetzen(tfensterid status, int teil, std::string_view text) override;
    bool statustextholen(tfensterid status, int teil, std::string& text) override;

    rbild ikonenbild(std::string_view name) override;
    rbild bildmasse(std::uintptr_t bitmap) override;
    void bildfreigeben(std::uintptr_t bitmap) override { bilder.erase(bitmap); }
    tfensterid leisteerzeugen(const rleistenplan& plan, tikonenleistenempfaenger& empfaenger) override;
    void knopftooltip(tfensterid leiste, int knopf, std::string_view text) override;
    void knopfneuzeichnen(tfensterid leiste, int knopf) override;

    // A click on a button of a bar as the window gives it: while a dialog
    // is up it only beeps; a click the core does not handle sends the
    // button's message, kept in knopfnachrichten. False without that bar
    // or button.
    bool klicken(tfensterid leiste, int knopf);
    std::vector<rknopfnachricht> knopfnachrichten;
    // The button as drawn now: its picture and whether it is inverted.
    bool gedrueckt(tfensterid leiste, int knopf);
    std::uintptr_t knopfbild(tfensterid leiste, int knopf);

    // A new bitmap of the given size, as an application would load one.
    std::uintptr_t neuesbild(int breite, int hoehe);
private:
    std::map<std::uintptr_t, rbild> bildgroessen_;
    std::uintptr_t neuesfenster();
};
