#pragma once
#include <string>
#include <string_view>
#include <vector>

// File choosers. Each caller keeps a template (folder and extension) and a
// proposed name per purpose; on OK both become the chosen full path, on
// Cancel both stay.

struct rdateidialogzustand {
    std::string fenstertitel, oktext, abbruchtext;   // for the next explorer-style dialog
    int bildfilterindex = 1;                   // the picture dialog's last filter entry
};
extern rdateidialogzustand dateidialogzustand;
inline void dateidialogzustandzuruecksetzen() { dateidialogzustand = {}; }

void dateidialogtexte(std::string_view fenstertitel, std::string_view oktext, std::string_view abbruchtext);
[[nodiscard]] bool speicherdialog(std::string& vorlage, std::string& dateiname);
[[nodiscard]] bool oeffnendialog(std::string& vorlage, std::string& dateiname);
[[nodiscard]] bool mehrdateiendialog(std::string& muster, std::vector<std::string>& liste);
[[nodiscard]] bool bildoeffnendialog(std::string& vorlage, std::string& dateiname);

// The filter of an extension (with its point): description and pattern.
void filtertexte(std::string_view endung, std::string& beschreibung, std::string& muster);

// The filter text of the picture dialog: entries and patterns, each ended by "|".
std::string bildfilter(bool englisch);

// Path parts as the dialogs use them (Windows paths).
std::string dateiordner(std::string_view pfad);      // the folder with its closing separator
std::string dateiverzeichnis(std::string_view pfad); // the folder without it; a drive root keeps it
std::string dateiname(std::string_view pfad);
std::string dateiendung(std::string_view pfad);      // with its point; empty without one
