#pragma once
#include <string>
#include <string_view>

struct rprojekt;

// The companion file ".da2" that the computing program writes beside its
// result file: the picture prepared there (world window, sheet, margins,
// font sizes, streamline and pie-chart settings, the data-set description,
// the soil, general and kr = f(u) legends, the plan and section drawings
// and the title block). Read while a result file is opened, before its
// evaluation file; never written.

// The result file's name with the extension ".da2".
std::string begleitdateiname(const std::string& ergebnisdatei);

// The version 1 to 4 of an identifier line, 0 for none.
int begleitkennung(std::string_view zeile);

// Reads a companion file's text into the program. False for another
// identifier and for a damaged file (ends early, a number that does not
// parse, a block its component refuses, a value its dialog refuses), which
// leaves everything as it was; for a damaged one zeile (when given) gets
// the line where it went wrong, ursache (when given) a refused value's cause.
[[nodiscard]] bool begleitdateilesen(std::string_view text, std::int64_t* zeile = nullptr,
                                     std::string_view* ursache = nullptr);

// The text of a companion file of version 1 to 4 that holds the present
// state; the program never writes one, tests and fuzzing build theirs so.
std::string begleittext(int version);

// The companion file of the loaded result file; true when it was read, and
// then its world window stands. A damaged one is refused with a message
// naming it and the line; a missing one or another first line says nothing.
[[nodiscard]] bool da2lesen(const rprojekt& p);
