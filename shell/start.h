#pragma once

// Start-up and shutdown of the portable part of the program, in the order
// the main program calls them.

#include <string>
#include <vector>

struct tfensterumgebung;

// What the layers below ask of the program (message boxes, translation,
// redraw) installed in one place, with the window side the main program
// gives; the translator and its switches.
void diensteanschliessen(tfensterumgebung& fenster);
// Start-up state: common library, result arrays (fatal when memory is
// short), view values, default file names, backup copy, pens.
void startzustand();
// The global objects of the sheet and the plot object, then the settings
// file of the current folder read into them when it is there, silently.
void objekteanlegen();
// The start menu and the recent-file list.
void startmenueaufbauen();
// The file the command line names: the parameters joined by blanks until
// they name an existing file (a path with blanks given without quotes
// arrives in pieces), in its long form; empty when they name none.
std::string befehlszeilendateiname(const std::vector<std::string>& parameter);
// The file the program's command line names, as the main program reads it
// once after the start-up state.
std::string befehlszeilendatei();
// The result file the command line named (empty: none) loaded at the
// start, with the icon bar and its folder as the current folder: true when
// it was loaded.
bool befehlszeileladen(const std::string& name);
// After the message loop: recent files, objects, translator switches,
// backup copy, registry number store.
void herunterfahren();

// Order of the steps taken, for tests.
extern std::vector<std::string>* startprotokoll;
