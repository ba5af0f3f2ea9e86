#pragma once
#include <cstdint>
#include <string_view>

#include "base/schalter.h"
#include "results/glatt.h"

// Dialogs and handlers that choose what the plan shows and how much of it:
// the kind of isolines, layer boundaries and thickness, difference
// isolines, the zoom factor, and the mouse wheel.

struct ransicht {
    bool isoartwaehlbar = false;
    std::int32_t schichtfarbig = schalterja, schicht3d = 6;
    double schichtmin = 0, schichtmax = 1, schichtabstand = 0.1;
    std::int32_t differenzfarbig = schalternein;
    double differenzmin = 0, differenzmax = 1, differenzabstand = 0.1;   // the accepted (old) values
    double differenzvorhermin = 0, differenzvorhermax = 1, differenzvorherabstand = 0.1;
    risoeinstellungen differenzeinstellungen;
    double bildzoom = 1.0;
};
extern ransicht ansicht;                       // the one instance
inline void ansichtzuruecksetzen() { ansicht = {}; }

// The four ends of a window the mouse wheel works on.
struct rfensterbezug {
    double* links = nullptr;
    double* rechts = nullptr;
    double* unten = nullptr;
    double* oben = nullptr;
};

[[nodiscard]] bool isolinienartdialog();
[[nodiscard]] bool schichtgrenzenisolinien();
[[nodiscard]] bool schichtdickeisolinie();
[[nodiscard]] bool differenzisolinien(tkrig& plot);
[[nodiscard]] bool zoomdialog();
bool mausrad(int delta, int x, int y);
