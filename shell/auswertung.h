#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "results/projekt.h"
#include "shell/auswertungsdatei.h"
#include "shell/projektdatei.h"

// Saving the loaded result file with its evaluation file, and what opening a
// result file does with the evaluation file beside it.

// Saves the project's result file as it was loaded, ended by the end
// marker, and the evaluation file beside it; als: with the save dialog. Each
// file is written beside its target and put in its place in one step, so a
// failure leaves both files as they were. True when both were saved: the
// project names the file written, its stamp and size, and is saved.
[[nodiscard]] bool auswertungspeichern(rprojekt& p, bool als);
// The same without a dialog to the file ziel (a copy of the loaded data).
[[nodiscard]] bool auswertungkopiespeichern(rprojekt& p, const std::string& ziel);

// Before a load reads the evaluation file da3: each old one a save kept
// aside and a crash left there is offered back; "nein" deletes it. A copy
// of the same bytes as da3 goes without a question.
void beiseitegelegteanbieten(const std::string& da3);

// Reads an evaluation file into the program; the user is told when it is
// refused or unsuitable.
tauswertunglesen auswertungladen(rprojekt& p, const std::string& name, bool nureinstellungen);

// After a full load has read the evaluation file: the picture of the stored
// display mode is set up again without dialogs; a picture that cannot be set
// up gives the mesh. Then the streamline direction and the sheet
// ratio follow the settings read.
void gespeichertesbildaufbauen();
void nachauswertunglesen();
