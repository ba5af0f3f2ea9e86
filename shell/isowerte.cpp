/*
 * Maps the chosen isoline quantity to its node values, working range, previous range and settings.
 * Data other than flow data count as quantity 1 throughout.
 */
#include "shell/isowerte.h"

#include "results/ergebnisdaten.h"
#include "shell/zustand.h"

// Returns a pointer into ergebnisdaten, not a copy; an unknown quantity falls back to the
// potentials.
const double* isolinienwerte() {
    const auto& d = ergebnisdaten;
    if (!d.stroemungsdaten) {
        return d.potential.data();
    }
    switch (d.isoliniengroesse) {
    case 2: return d.knotenv.data();
    case 3: return d.knotengrad.data();
    default: return d.potential.data();
    }
}

// Unlike the values, an unknown quantity of flow data gives null here, so callers must test.
risobereich* isolinienvorher() {
    auto& z = programmzustand;
    if (!ergebnisdaten.stroemungsdaten) {
        return &z.potentialvorher;
    }
    switch (ergebnisdaten.isoliniengroesse) {
    case 1: return &z.potentialvorher;
    case 2: return &z.geschwindigkeitvorher;
    case 3: return &z.gradientvorher;
    default: return nullptr;
    }
}

// Returns a reference, so there is always a result: unknown quantities share the potential's
// settings.
risoeinstellungen& isolinieneinstellungen() {
    auto& z = programmzustand;
    switch (ergebnisdaten.stroemungsdaten ? ergebnisdaten.isoliniengroesse : 1) {
    case 2: return z.geschwindigkeitseinstellungen;
    case 3: return z.gradienteneinstellungen;
    default: return z.potentialeinstellungen;
    }
}

// isolinienaufsetzen and farbeaufsetzen refuse to draw when this is null.
risobereich* isolinienbereich() {
    auto& z = programmzustand;
    if (!ergebnisdaten.stroemungsdaten) {
        return &z.potentialbereich;
    }
    switch (ergebnisdaten.isoliniengroesse) {
    case 1: return &z.potentialbereich;
    case 2: return &z.geschwindigkeitsbereich;
    case 3: return &z.gradientenbereich;
    default: return nullptr;
    }
}
