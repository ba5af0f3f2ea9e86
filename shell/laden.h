#pragma once
#include <string>

struct rprojekt;

// How dateieinlesen loads; the defaults load the file named last, asking
// about unsaved changes first.
struct rladeart {
    bool mitdialog = false;         // the open dialog chooses the file
    bool ohneabfrage = false;       // no question about unsaved changes, the reader silent
    bool nurtest = false;           // only whether the file reads: the loaded data stay
    bool nureinstellungen = false;  // a settings file instead of a result file
};

// Loads a result file into the project p (its model, names, time index and
// the evaluation kept beside it) and what the shell keeps beside it. True
// when the file was read. A refused or failed load leaves the project, the
// loaded data and the display as they were.
[[nodiscard]] bool dateieinlesen(rprojekt& p, const rladeart& art);
// The same for a named file, without the dialog (command line, recent files).
[[nodiscard]] bool benanntedateieinlesen(rprojekt& p, const std::string& name, bool ohneabfrage);
// Whether the named file reads, silently; the project and its data stay.
[[nodiscard]] bool benanntedateitesten(const std::string& name);

// The maxima of all times taken for the isolines: the isoline defaults of
// the quantities and the colour range of the potentials.
void maximalwertefuerbilder();

// Sets the smoothed isolines (mit dialog) or the colour fill up for the
// quantity of isoliniengroesse; true on success.
[[nodiscard]] bool isolinienaufsetzen(bool mitdialog);
[[nodiscard]] bool farbeaufsetzen(bool mitdialog);

// The colour range of a new picture: mn and mx when bekannt (the extremes
// of all times), else the extremes of werte over the triangles' nodes.
// Without the first two the extremes of all times of the isoline quantity.
void farbbereichvorgeben(const double* werte, double mn, double mx, bool bekannt);
void farbbereichvorgeben(const double* werte);

// Water contents (kinds 6 and 7): the maxima of all times when not yet
// determined, the contents of the step shown, then the isolines or the
// colour fill with their dialog; true on success.
[[nodiscard]] bool wassergehaltaufsetzen(bool farbig);

// Groundwater thickness (maechtigkeit) or depth to water of horizontal
// flow files: the field of the step shown, then the isolines or the colour
// fill, with their dialog or (mitdialog false) as an evaluation file keeps
// them; true on success. The command rounds the working range first and
// gives the colour range the same two values.
[[nodiscard]] bool maechtigkeitflurabstandaufsetzen(bool maechtigkeit, bool farbig, bool mitdialog);

// The same over the layer field (schichtwert) with the layer range.
[[nodiscard]] bool schichtisolinienaufsetzen();
[[nodiscard]] bool schichtfarbeaufsetzen();


// The backup copy's name in the temporary folder, reserved by creating it
// at once so a second running program picks another name.
void sicherungskopiewaehlen(rprojekt& p);
void sicherungskopieloeschen();
// Deletes the backup copies in the temporary folder that no running program
// holds: what killed runs left behind.
void verwaistekopienentfernen();
