#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/schalter.h"
#include "evaluation/stromlinienpunkte.h"
#include "results/einzelwerte.h"
#include "results/glatt.h"

// The shell's own state between start and end of the program. What the
// loaded result file brings (its names, time index and the evaluation's
// state) is the project (results/projekt.h).

// One isoline range: lowest value, highest value, spacing.
struct risobereich {
    double min = 0, max = 1, abstd = 0.1;
};

struct rprogrammzustand {
    bool daumenkinolaeuft = false;
    bool zeitgeberaktiv = false;
    bool zeichnenaktiv = false;
    bool leiste3derzeugt = false;
    std::int32_t leiste3dzeigen = schalterja;
    std::int32_t mausradmodus = 6;
    std::string ergebnisdateimaske;
    std::string auswertungsdateiname, auswertungsdateimaske;
    std::string einstellungsdateiname, einstellungsdateimaske;
    std::string cadausgabename;
    std::string ausgabepfad;                   // the last file output, for the next save dialog
    // The point picking of the view: streamline points and single values.
    rpunktmodus punktmodus;
    reinzelwerte einzelwerte;

    // Isoline ranges and settings of the quantities.
    risobereich potentialbereich, geschwindigkeitsbereich, gradientenbereich;
    risoeinstellungen potentialeinstellungen, geschwindigkeitseinstellungen, gradienteneinstellungen;
    risoeinstellungen schichteinstellungen, wassergehalteinstellungen;
    bool bereichgesetzt = false;
    // The ranges offered again as the old values, and the reference range
    // of the potentials.
    risobereich potentialvorher, geschwindigkeitvorher, gradientvorher, wassergehaltvorher;
    double potentialbezugmin = 0, potentialbezugmax = 0;
    double geschwindigkeitisomin = 0, gradientisomin = -1.0;

    // Flip-book: picture change in tenths of a second, constant step (5) or
    // every step (6), from the start (5).
    std::int32_t daumenkinobildwechsel = 5, daumenkinokonstant = 6, daumenkinovonanfang = schalterja;

    // Values the evaluation file carries without a use in the program.
    std::array<std::int32_t, 7> reservewerte{6, 6, 5, 16, 5, 0, 1};
};
extern rprogrammzustand programmzustand;      // the one instance
inline void programmzustandzuruecksetzen() { programmzustand = {}; }

// The plot object of the plan.
extern std::unique_ptr<tnew3d> hauptplot;
