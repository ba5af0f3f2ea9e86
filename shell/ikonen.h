#pragma once
#include <cstdint>
#include <span>

#include "base/dialogs/ikonenleiste.h"
#include "shell/befehle.h"

// The buttons of the main icon bar and of the 3D bar, the 3D bar's dialog
// and its showing at paint.

constexpr std::uint32_t knopfbefehl = 0x0111;  // WM_COMMAND
constexpr std::uint32_t knopftaste = 0x0100;   // WM_KEYDOWN

// A button of a bar: a built-in picture with its tooltip, or a picture of
// the program's own with a tooltip. A row with an action sends that
// command, by its number in the state of the loaded data; any other sends
// its message (a private message of the view, or a key) with wparam.
struct rleistenknopf {
    tikon eingebaut;
    const char* bild;  // with tikon::keins
    const char* text;  // with tikon::keins
    taktion aktion;
    std::uint32_t nachricht = knopfbefehl;
    std::uint32_t wparam = 0;
};
// The buttons in the order they stand in their bar.
std::span<const rleistenknopf> hauptleistenknoepfe();
std::span<const rleistenknopf> dreidleistenknoepfe();

void ikonenbelegen();
void ikonen3dbelegen();
// The commands the main bar's buttons send, for the state of the data.
void ikonenfuerdaten(tbefehlsstand stand);
// The dialog "Symbolleiste 3D".
void symbolleiste3d();
// At paint: the 3D bar made once and shown in a 3D mode, otherwise hidden.
void leiste3dbeimalen();
