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

// The folder of a path without its closing separator; a drive root (C:\)
// keeps it.
std::string dateiverzeichnis(const std::string& pfad);
