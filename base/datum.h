#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dateisystem.h"  // rdatumzeit

// Dates as day numbers: whole days since 1899-12-30 with the time of day as
// the fraction (before the epoch the fraction counts forward from the
// day's start, as the date-time values of the Windows run-time do).

// The day number of a date and time; false for a date that does not exist
// (milliseconds left out; month 1..12, day within the month, years 1..9999, time within a day).
bool datumzutagen(const rdatumzeit& d, double& tage);
// The date and time of a day number, rounded to the second (a time that
// rounds up to 24:00 is the next day's 00:00:00); false when the value is
// not finite or outside the years 1..9999.
bool tagezudatum(double tage, rdatumzeit& d);

// A date and time format: a date pattern of "dd", "mm" and "yy" or "yyyy"
// parts in any order, a time pattern of "hh" (or "h"), "mm" (or "nn") and
// optional "ss" parts, and the two separators.
struct rdatumsmuster {
    std::string datum = "dd.mm.yyyy";
    std::string zeit = "hh:mm:ss";
    char datumstrenner = '.';
    char zeittrenner = ':';
};

// "dd.mm.yyyy hh:mm:ss" in the pattern; empty when tagezudatum fails.
std::string datumzeittext(double tage, const rdatumsmuster& m);
// A date, optionally followed by a blank and a time, in the pattern's
// order and separators; two-digit years are 1950..2049. False (tage
// unchanged) when the text is not such a date.
bool textzudatumzeit(std::string_view text, const rdatumsmuster& m, double& tage);
