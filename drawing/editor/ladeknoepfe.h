#pragma once
#include "base/dialogs/diazuvo.h"

// The load question's buttons from row y on ("&OK"/"&Abbruch" for an empty
// drawing, else "Neu laden"/"Hinzu laden"/"Abbruch"), the dialog run; false
// when cancelled, else hinzu says which load was chosen.
bool ladeknoepfezeigen(tdiazuvo& dia, int y, bool leer, bool& hinzu);
