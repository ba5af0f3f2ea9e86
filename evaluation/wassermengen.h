#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "results/ergebnisdaten.h"

// Water quantities of the nodes: pie charts whose areas follow |Q|, and the
// quantities summed over the stored steps between two times.

// The node quantities the pictures and evaluations use now: summed or of
// the current step, of the covering layer (kinds 0 and 4) or normal.
const tkapazitaetsfeld<double>& wassermengenfeld();
// The largest |Q| of that array, zeros ignored; 1 when all are zero.
double aktuellewassermengemaximum();

struct rwassermengenkreis {
    double x = 0, y = 0, r = 0, q = 0;
};
// One circle per node with a non-zero quantity, the largest |Q| with the
// chosen diameter.
std::vector<rwassermengenkreis> wassermengenkreise();
// The label of a circle; formatiert: the text is in exponent form with
// raised digits.
std::string wassermengenbeschriftung(double q, std::int32_t nachkomma, bool& formatiert);

bool wassermengendialog();
void wassermengenkreisezeichnen();
bool wassermengenzwischenzeiten();

// Sums the node quantities of the stored steps from zeit1 to zeit2 by the
// trapezoid rule; zeit1 becomes the first included time (0 for the initial
// state) and zeit2 the last. The initial state is read again at the end.
bool wassermengenaufsummieren(bool& abgebrochen, double& zeit1, double& zeit2);
