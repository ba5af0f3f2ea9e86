#pragma once
#include <windows.h>

#include <string_view>

#include "base/umgebung.h"

// Key messages of the frame window passed on to the view window (its child
// of class "AKRUV"). Each answers whether the frame's message is fully handled.

// Key down: sent on to the view with the same parameters; true.
bool tasteweiterleiten(HWND rahmen, WPARAM wp, LPARAM lp);
// System key down (a key with Alt): only Backspace is sent on, as a key
// down; false, so the frame's default processing (menu keys) still runs.
bool ruecktasteweiterleiten(HWND rahmen, WPARAM wp, LPARAM lp);

// The system's message box with one OK button and its icon, owned by the
// frame window: the simple boxes (fehlerbox, bestaetigenbox) of the program.
void systembox(std::string_view titel, std::string_view text, tboxsymbol symbol);
