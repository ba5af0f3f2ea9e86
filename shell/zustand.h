#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "results/glatt.h"

// The shell's own state between start and end of the program.

// One isoline range: lowest value, highest value, spacing.
struct risobereich {
    double min = 0, max = 1, abstd = 0.1;
};

struct rprogrammzustand {
    bool keinedaten = true;
    bool datengesichert = true;
    bool daumenkinolaeuft = false;
    bool zeitgeberaktiv = false;
    bool zeichnenaktiv = false;
    bool leiste3derzeugt = false;
    std::int32_t leiste3dzeigen = 5;
    std::int32_t mausradmodus = 6;
    std::string ergebnisdateimaske;
    std::string sicherungskopie;
    std::string auswertungsdateiname, auswertungsdateimaske;
    std::string cadausgabename;

    // Isoline ranges and settings of the quantities.
    risobereich potentialbereich, geschwindigkeitsbereich, gradientenbereich;
    risoeinstellungen potentialeinstellungen, geschwindigkeitseinstellungen, gradienteneinstellungen;
    risoeinstellungen schichteinstellungen;
    bool bereichgesetzt = false;
};
extern rprogrammzustand programmzustand;      // the one instance
inline void programmzustandzuruecksetzen() { programmzustand = {}; }

// The plot object of the plan.
extern std::unique_ptr<tnew3d> hauptplot;
