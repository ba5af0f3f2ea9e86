#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Seepage lines of vertical-plane and rotationally symmetric flow results:
// the pieces of the zero pressure-head line (potential - y = 0) of the
// sampled times, kept in a text trace file in the temporary folder and drawn
// in sickerlinienbild.

struct rsickerlinienstueck {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct rsickerlinienzeit {
    double zeit = 0;
    std::vector<rsickerlinienstueck> stuecke;
    bool abgeschlossen = false;                // a "#" or "ende" followed the group
};

struct rsickerlinien {
    double sickerlinienzeit = 0;               // the sampling time being processed
    std::string sickerliniendatei;             // full name of the trace file
    // The last run sampled fewer than three times (the file was removed).
    bool zuwenigzeiten = false;
    // The trace file as last parsed by the painter, and what it was parsed from.
    std::vector<rsickerlinienzeit> bild;
    std::string bildname;
    std::int64_t bildalter = -1, bildgroesse = -1;
};
extern rsickerlinien sickerlinien;            // the one instance
inline void sickerlinienzuruecksetzen() { sickerlinien = {}; }

// The pieces of every element for the potentials in memory, each written as
// "next" and its four reals.
void sickerlinienschnitte(std::string& datei);
// The same as a list.
std::vector<rsickerlinienstueck> sickerlinienstuecke();

// The trace file's text parsed line by line; reading stops at "ende". A
// damaged line is passed over.
std::vector<rsickerlinienzeit> sickerliniendateilesen(std::string_view text);

// The sampled time that reads step k (1-based) of the index: the first
// stored time at or after t, the last one when t lies at or beyond it.
std::int32_t sickerlinienschritt(double t);

// The sampling run that writes the trace file; false when cancelled or with
// fewer than three sampled times (the file is then deleted).
bool sickerlinienberechnen();
// mitdialog: the dialog "Sickerlinien" first. True when the trace file was
// built; the initial state is in memory afterwards.
bool sickerliniendialog(bool mitdialog);
// The painter's picture of sickerlinienbild (after the outline); the mesh
// without a trace file.
void sickerlinienzeichnen();
// Deletes the trace file (at the end of the program).
void sickerliniendateiloeschen();
