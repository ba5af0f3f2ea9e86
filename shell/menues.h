#pragma once
#include "base/dialogs/menue.h"

// The menu bars of the three states: no data, flow results, heat or
// transport results. Item numbers are the command numbers.
extern tmenue menueleiste;

void startmenue();
void menuestroemung();
void menuetransport();
// Builds the menu of the loaded data and sets it on the frame.
void menueerneuern();
// Before each paint: "Drawlet-&CAD zuerst zeichnen" enabled except in the
// 3D views, the check marks of the drawings.
void menuefuermalen();
