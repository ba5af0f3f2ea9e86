#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The settings file ".alg": the preferred display settings apart from any
// result file (font sizes, margins, streamline and time settings, the
// flip-book, the legends and the 40 hydrograph pens). Written as version 9,
// read in versions 8 and 9.

// The version 8 or 9 of an identifier line, 0 for none.
int einstellungskennung(std::string_view zeile);

enum class teinstellunglesen {
    gelesen,
    fremd,                                     // another identifier: nothing read
    abgelehnt,                                 // damaged: nothing taken over
};

// Reads a settings file's text into the program; a file that is refused
// leaves every setting as it was, and zeile (when given) tells the line
// where it went wrong and ursache the cause a value's rule names. Nothing is recomputed: the next paint uses the
// settings read.
teinstellunglesen einstellungentextlesen(std::string_view text, std::int64_t* zeile = nullptr,
                                         std::string_view* ursache = nullptr);

// The file of the present settings.
std::string einstellungstext();

// The save dialog, then the file (replaced in one step); a failed write is
// reported.
void einstellungenspeichern();
// ohnedialog: the default file einstellungsdateiname when it exists, with
// no message at all; else the open dialog first, and a file that is not
// read is reported with its name and the line where it went wrong. True
// when the file was read.
bool einstellunglesen(bool ohnedialog);
