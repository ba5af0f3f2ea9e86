#pragma once
#include <string>

// Loads a result file and what the shell keeps beside it. True when the
// file was read. A refused or failed load leaves the loaded data, the file
// name and the display as they were.
[[nodiscard]] bool dateieinlesen(bool mitdialog, bool ohneabfrage, bool nurtest, bool nureinstellungen);
// The same for a named file, without the dialog (command line, recent files).
[[nodiscard]] bool benanntedateieinlesen(const std::string& name, bool ohneabfrage);

// Sets the smoothed isolines (mit dialog) or the colour fill up for the
// quantity of isoliniengroesse; true on success.
[[nodiscard]] bool isolinienaufsetzen(bool mitdialog);
[[nodiscard]] bool farbeaufsetzen(bool mitdialog);

// The same over the layer field (schichtwert) with the layer range.
[[nodiscard]] bool schichtisolinienaufsetzen();
[[nodiscard]] bool schichtfarbeaufsetzen();


// The backup copy's name in the temporary folder, reserved by creating it
// at once so a second running program picks another name.
void sicherungskopiewaehlen();
void sicherungskopieloeschen();
