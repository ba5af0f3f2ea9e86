#include "shell/isowerte.h"

#include "results/ergebnisdaten.h"
#include "shell/zustand.h"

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
