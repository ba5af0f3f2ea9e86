#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The evaluation file ".da3" beside a result file: every display and
// evaluation setting, the values evaluations computed, the sheet, the colour
// and pen tables, and the blocks of the legends, drawings, hydrographs and
// section. Written as the newest version, read in all nine.

constexpr int auswertungsversion = 9;

// The result file's name with the extension ".da3".
std::string auswertungsdateiname(const std::string& ergebnisdatei);

// The version of an identifier line, 0 for none of the nine.
int auswertungskennung(std::string_view zeile);
// The records appended after the last one of the newest version, each a
// line; a file that ends before them is one of an older build.
int auswertungsnachtraege();

enum class tauswertunglesen {
    gelesen,
    fremd,                                     // first line names no version: left unread (zeile 1)
    ungeeignet,                                // settings only: line 2 holds no "#"
    abgelehnt,                                 // damaged: nothing taken over
};

// Reads an evaluation file's text into the program. nureinstellungen: the
// display settings only, the file's node and element values passed over.
// A file that is refused (ends early, a number that does not parse, a count
// beyond capacity or, in the full load, node or element counts other than
// the loaded file's, a value its dialog refuses) leaves every setting as it
// was before the call; zeile (when given) then gets the line where it went
// wrong, ursache (when given) the refused value's cause.
tauswertunglesen auswertunglesen(std::string_view text, bool nureinstellungen, std::int64_t* zeile = nullptr,
                                 std::string_view* ursache = nullptr);

// The file of the program's present state, as saving writes it.
std::string auswertungstext();

// The defaults that stay where a record is absent.
void auswertungsvorgaben(bool voll);
// The resets of the components and settings before a result file's
// evaluation file is read (voll: the full load, else the settings alone).
void auswertungzuruecksetzen(bool voll);
