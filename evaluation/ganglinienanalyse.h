#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "evaluation/auswertungsumgebung.h"

class tkruvzeit;

// Analyses of the hydrographs from the diagram's settings dialog: two
// points compared (regression, largest differences), the time integral of
// the flow through the section, and one hydrograph with calendar dates.
// All work on the values of all times (columns 1..anzahlzeiten).

// The partner point of the analyses back to the first point.
void korrelationspartnerzuruecksetzen();

struct rkorrelation {
    std::int32_t n = 0;
    double xm = 0, ym = 0;  // means
    double a = 0, b = 0;    // f(x) = a x + b
    double r = 0;           // correlation coefficient
};
// x and y 1-based, columns 1..n; a sum of squares of exactly 0 counts as 1e-10.
rkorrelation korrelationswerte(const std::vector<double>& x, const std::vector<double>& y, std::int32_t n);

struct rdifferenz {
    double dpos = 0, tpos = 0;        // largest x - y (at least 0) and its time
    double dneg = 0, tneg = 0;        // largest y - x (at least 0) and its time
    std::int32_t kpos = 0, kneg = 0;  // their columns; 0 none
};
// Ties go to the later column.
rdifferenz differenzwerte(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& t,
                          std::int32_t n);

struct rintegral {
    double positiv = 0, negativ = 0;
};
// The trapezoids of q over t, an interval with a sign change split at its
// zero crossing; equal times contribute nothing.
rintegral schnittintegral(const std::vector<double>& t, const std::vector<double>& q, std::int32_t n);

// The dated text of point punkt (0: all points, one block after the other):
// row k is the start date plus t(k) - t(1), rounded once.
std::string asciidatumtext(const tkruvzeit& g, std::int32_t punkt);

// The analyses with their dialogs.
void korrelation(std::int32_t punkt);
void differenz(std::int32_t punkt);
void integralschnitt();
void asciimitdatum(std::int32_t punkt);

// Runs the analysis of aktion for point punkt; false when aktion is none
// of the analyses (an export).
bool ganglinienanalyse(tganglinienaktion aktion, std::int32_t punkt);
