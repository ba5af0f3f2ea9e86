#pragma once

// Start-up and shutdown of the portable part of the program, in the order
// the main program calls them.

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
// The command line's result file: true when it was loaded.
bool befehlszeileladen();
// After the message loop: recent files, objects, translator switches,
// backup copy, registry number store.
void herunterfahren();

// Order of the steps taken, for tests.
#include <string>
#include <vector>
extern std::vector<std::string>* startprotokoll;
