#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/schalter.h"

// Unit, number and time texts shared by every picture, legend, dialog and
// export, so that the unit and time settings apply everywhere alike.

struct rzeitanzeige {
    std::int32_t zeitstellen = -2;             // -5..5; negative: exponent form
    std::int32_t zeitalsdatum = schalternein;  // 5/6
    std::int32_t zeitdimension = 1;            // 1 s, 2 min, 3 h, 4 d, 5 months
    std::int32_t starttag = 1, startmonat = 1, startjahr = 2000;   // today's date at program start
    std::int32_t startstunde = 12;
    std::int32_t monatsbeginn = 0;             // 0..12; 0 = no month display
    std::int32_t monatsjahr = 1999;

    // The checks of the time and month format dialogs, here for them and
    // for the readers of the project files: digits -5..5, dimension 1..5,
    // month display 0..12, a start year of four digits (1999 else).
    void pruefen();
    // The start date's rule, which the dialogs that edit it and the readers
    // of the project files apply (the readers refuse a file that breaks it):
    // a day of the years 1..9999 and an hour 0..23.
    bool startdatumgueltig() const;
    // The same as a reader's cause: empty when the date passes.
    std::string_view startdatummangel() const { return startdatumgueltig() ? "" : "Datum fehlerhaft !|"; }
};
bool startdatumgueltig(std::int32_t tag, std::int32_t monat, std::int32_t jahr, std::int32_t stunde);
extern rzeitanzeige zeitanzeige;

inline constexpr std::array<std::string_view, 12> monatsnamen = {
    "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

// Sets the start date of model time 0 to today (program start).
void zeitanzeigestarten();

// Inputs of the display-mode titles that belong to other pictures.
struct rtitelangaben {
    bool pfeilegradienten = false;             // arrows show gradients
    std::int32_t wasserstandbegriff = schalternein;  // 5: "Wasserstand" for the colour fill
    std::int32_t summengueltig = schalternein;       // sums between two times are valid
    double wassermengenzeit1 = 0, wassermengenzeit2 = 86400;   // proposed: the first day
    std::string schichtname;
    std::string ganglinienwertname;            // value name of the hydrograph diagram
    std::string schnittwertname;               // value name of the section
};
extern rtitelangaben titelangaben;

std::string wertstr(double x);
std::string durchlaessigkeitseinheitstr();
std::string laengeneinheitstr(bool klammern);
std::string geschwindigkeitseinheitstr(bool klammern);
std::string zeiteinheitstr();
std::string zeiteinheitlangstr();
std::string wassermengeneinheitstr();
std::string darstellungstitelstr();
std::string zeitstr(double t);
std::string zeitdatumstr(double t);
// The date and hour of the start date plus model time t (in the time
// dimension, months by whole months), as zeitdatumstr writes it; empty for
// an invalid start date or beyond the years 1..9999.
std::string startdatumplus(double t);
// The same appended to text; false, appending nothing, where it is empty.
bool startdatumanhaengen(std::string& text, double t);
std::string zeitmonatstr(double t);
std::string zeitmonatzahlstr(double t);
// The dialogs "Zeitformat" and "Monatsformat"; false for Abbruch.
bool zeitformatdialog();
bool monatsformatdialog();
