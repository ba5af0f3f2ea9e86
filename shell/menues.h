#pragma once
#include "base/dialogs/menue.h"
#include "shell/befehle.h"

// The menu bars of the three states: no data, flow results, heat or
// transport results, built from the states' command tables: each item
// carries its command's number.
extern tmenue menueleiste;

void startmenue();
void menuestroemung();
void menuetransport();
// Builds the menu of the loaded data and sets it on the frame.
void menueerneuern();
// Before each paint: "Drawlet-&CAD zuerst zeichnen" enabled except in the
// 3D views, the check marks of the drawings.
void menuefuermalen();
// The item of an action in the state of the loaded data enabled or
// greyed, checked or not.
void befehlaktivieren(taktion aktion, bool an);
void befehlhaken(taktion aktion, bool an);
