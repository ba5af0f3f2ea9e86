#pragma once
#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "platform/fensterid.h"

// Small services of the common library: the recent-file list in the
// registry, key state, system language, two plain message boxes, the manual
// and web openers and the right-button cancel test.

// The recent-file list: entry 1 the most recent. Entries beyond the length
// are not used; an entry may be empty.
struct rdateiliste {
    std::array<std::string, 9> eintraege;      // entry i at [i - 1]
    int laenge = 4;                            // 4, or 9 after dateilisteneun
};
extern rdateiliste dateiliste;                 // the one instance
inline void dateilistezuruecksetzen() { dateiliste = {}; }

void dateilisteneun();
// Reads the list from the program's registry key ("Kennung", "Datei1" ...);
// afterwards the list holds only entries whose files exist (names on the
// drives A: and B: are not tested), in their order, without gaps.
void dateilistelesen(std::string_view programm);
// Writes "Kennung" and "Datei1" to "Datei<laenge>"; errors are ignored.
void dateilisteschreiben(std::string_view programm);
// Puts the name at the top: an entry of the same name (in any letter case)
// moves up, otherwise an existing file pushes the last entry out.
void dateilisteeintragen(const std::string& name);

// Keys: the key state of the current message, for X and Y the state at the
// moment of the call.
bool shiftgedrueckt();
bool linkeshiftgedrueckt();
bool rechteshiftgedrueckt();
bool strggedrueckt();
bool altgedrueckt();
bool tastexunten();
bool tasteyunten();

// German in Germany, Switzerland, Austria, Luxembourg or Liechtenstein.
bool deutschesystemsprache();
// A language whose dialogs need Arial: not Danish, German, English, Spanish,
// French, Icelandic, Italian, Dutch, Norwegian, Swedish or Afrikaans.
bool fremdesystemsprache();

// The program-wide message box (basisumgebung), texts as given; the
// 1-based button.
int programmmeldung(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int vorgabe);
// The same box with caption, lines and buttons translated first, each with
// the part replacement of the dialog builder's box.
int programmmeldunguebersetzt(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int vorgabe);

// Lower case of ASCII and the Latin-1 letters of UTF-8 (file names).
std::string kleinbuchstaben(std::string_view s);

// The message translated unless nichtuebersetzen, "|" as line breaks,
// widened with blanks to 51 (error) or 71 (information) characters.
bool fehlerbox(std::string_view meldung, bool nichtuebersetzen);
bool bestaetigenbox(std::string_view meldung, bool nichtuebersetzen);

// Help commands.
constexpr int hilfeende = 2;
constexpr int hilfeinhalt = 3;

// The folder above the program folder (a name shorter than four characters
// is its own parent).
std::string elternordner(std::string_view ordner);
// The manual of the help name for the language (1 German, 2 English, else
// Spanish) below the folder above the program folder; empty when the help
// name could leave the folder "Manuals".
std::string handbuchdatei(std::string_view programmordner, std::string_view hilfename, int sprache);
// Opens the user manual in the language the translator shows; a missing
// manual is reported in the program-wide message box. Always true.
bool hilfeoeffnen(tfensterid besitzer, std::string_view hilfename, std::string_view schluesselwort, bool handbuch,
                  int befehl);
void homepageoeffnen();
void supportportaloeffnen();

// Long drawing loops call this between items: on the screen a pending right
// button press of the view is taken and answers true; for other devices the
// queue is only looked at and the answer is false. The queue is asked at
// most once per `abstand`: a loop over a quarter of a million elements would
// otherwise spend its time in the system (seconds under Wine).
struct rabbruchabfrage {
    std::chrono::steady_clock::time_point naechste{};
    std::chrono::milliseconds abstand{20};
};
extern rabbruchabfrage abbruchabfrage;         // the one instance
bool rechtemaustasteabbruch();
