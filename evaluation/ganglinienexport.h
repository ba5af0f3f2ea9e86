#pragma once
#include <cstdint>
#include <string>

#include "base/schalter.h"
#include "results/glatt.h"

class tkruvzeit;

// The hydrograph exports: the ASCII table, the single hydrograph ".gng" and
// the data set ".gis" of the time-graph program. Dates are day numbers
// since 30 December 1899.

// A calendar instant: whole days since 30 December 1899 and the second of
// that day.
struct rzeitgraphdatum {
    std::int64_t tag = 0;
    std::int32_t sekunde = 0;                  // 0..86399
    // The day number with the time of day as the fraction.
    double tage() const { return static_cast<double>(tag) + sekunde / 86400.0; }
    // The minute of the day, the seconds rounded halves to even, so
    // 23:59:31 and later give 1440.
    std::int32_t minute() const;
};

// Seconds after the start date of model time t in the time unit
// zeiteinheit (0 s, 1 h, 2 d, 3 months of 30 days; others count as
// seconds), rounded halves to even.
std::int64_t zeitgraphsekunden(double t, std::int32_t zeiteinheit);
// The start date of model time 0 (zeitanzeige: day, month, year, hour);
// a date that does not exist counts as 30 December 1899.
rzeitgraphdatum zeitgraphstart();
// The date of model time t in the loaded results' time unit.
rzeitgraphdatum zeitgraphdatum(double t);
// Day number, two blanks, value, one blank, minute of the day.
std::string zeitgraphwertzeile(double t, double wert);
// "d.m.yyyy" of a day number, the parts joined by trenner.
std::string zeitgraphdatumtext(double tage, const std::string& trenner);

// The label of point nr in the files: its name with names on, else its
// node number.
std::string zeitgraphbezeichnung(const tkruvzeit& g, std::int32_t nr);

// The ASCII table of the shown points: header and one line per time.
std::string ganglinienasciitext(const tkruvzeit& g);
// The ".gng" file of point nr.
std::string zeitgraphganglinientext(const tkruvzeit& g, std::int32_t nr);

// What the data set takes from the program around the hydrographs.
struct rzeitgraphumfeld {
    std::string kopfblock;                     // the title block's lines
    std::string hauptblock;                    // the plan drawing's lines
    std::string leerblock;                     // an empty drawing's lines
    std::int32_t kopfzuerst = 0, kopfebenen = 0;     // the title block's bit sets
    std::int32_t hauptzuerst = 0, hauptebenen = 0;   // the plan drawing's bit sets
    std::int32_t ganglegendeschalter = schalternein;
    std::int32_t leistenschalter = schalterja;  // the 3D bar shown with 3D pictures
    std::int32_t einstellungswert = 1;         // the stored integer setting
    std::string trenner = ".";                 // date separator
    risoeinstellungen iso;                     // the plan's isoline settings
    const tnew3d* plot = nullptr;              // null: the defaults of the plot object
};

// The value axis of the data set: the range of every value of every point
// widened by a tenth on each side (0.1 when it is below 0.0001).
void zeitgraphwertbereich(const tkruvzeit& g, double& wmin, double& wmax);
// The ".gis" data set.
std::string zeitgraphdatensatztext(const tkruvzeit& g, const rzeitgraphumfeld& u);
