#pragma once
#include <cstdint>

// The buttons of the main icon bar and of the 3D bar, the 3D bar's dialog
// and its showing at paint.

namespace ikonen {
constexpr int druckknopf = 4;                  // sends the print command of the menu
constexpr int druckereinrichtenknopf = 5;      // sends the printer set-up command of the menu
}  // namespace ikonen

void ikonenbelegen();
void ikonen3dbelegen();
// The print buttons and the number mapping for the data of the menu.
void ikonenfuerdaten(bool stroemung);
// The dialog "Symbolleiste 3D".
void symbolleiste3d();
// At paint: the 3D bar made once and shown in a 3D mode, otherwise hidden.
void leiste3dbeimalen();
